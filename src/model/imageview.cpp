/*
 * Paints a picture as it is or stretched to the widget, and replaces it when another is dropped.
 * Dragging is judged by mayCarryPicture alone, the drop by a real decode. Drops arrive only once
 * setAcceptDrops(true) has been called on the view, which its constructor does not do.
 */
#include "model/imageview.h"

#include <QDropEvent>
#include <QPainter>

#include "model/dropimage.h"

namespace model {

ImageView::ImageView(const QPixmap& picture, bool stretched, QWidget* parent)
    : QWidget(parent), m_picture(picture), m_stretched(stretched) {
    setFocusPolicy(Qt::NoFocus);
}

void ImageView::setPicture(const QPixmap& picture) {
    m_picture = picture;
    // The cache is compared by size alone, so without this a stretched view would keep the old
    // picture until its next resize.
    m_scaled = QPixmap();
    update();
}

void ImageView::paintEvent(QPaintEvent*) {
    if (m_picture.isNull()) return;
    QPainter p(this);
    if (!m_stretched) {
        p.drawPixmap(0, 0, m_picture);
        return;
    }
    // Scaling starts from m_picture each time, so repeated resizing does not blur the result step
    // by step.
    if (m_scaled.size() != size())
        m_scaled = m_picture.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    p.drawPixmap(0, 0, m_scaled);
}

void ImageView::dragEnterEvent(QDragEnterEvent* event) {
    if (mayCarryPicture(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ImageView::dragMoveEvent(QDragMoveEvent* event) {
    if (mayCarryPicture(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ImageView::dropEvent(QDropEvent* event) {
    const auto dropped = pictureFromDrop(event->mimeData());
    if (!dropped) {
        event->ignore();  // not a picture: the image keeps what it showed
        return;
    }
    setPicture(QPixmap::fromImage(*dropped));
    event->acceptProposedAction();
}

}  // namespace model
