#include "widgets/imageview.h"

#include <QDropEvent>
#include <QPainter>

#include "widgets/dropimage.h"

namespace widgets {

ImageView::ImageView(const QPixmap& picture, bool stretched, QWidget* parent)
    : QWidget(parent), m_picture(picture), m_stretched(stretched) {
    setFocusPolicy(Qt::NoFocus);
}

void ImageView::setPicture(const QPixmap& picture) {
    m_picture = picture;
    update();
}

void ImageView::paintEvent(QPaintEvent*) {
    if (m_picture.isNull()) return;
    QPainter p(this);
    if (!m_stretched) {
        p.drawPixmap(0, 0, m_picture);
        return;
    }
    // Scaled while drawn, only where the paint reaches: no screen-sized copy kept per image.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), m_picture);
}

namespace {

// A drop only ever copies: accepting a move would let the source program delete its file.
void acceptAsCopy(QDropEvent* event) {
    if (!(event->possibleActions() & Qt::CopyAction) || !mayCarryPicture(event->mimeData())) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

}  // namespace

void ImageView::dragEnterEvent(QDragEnterEvent* event) {
    acceptAsCopy(event);
}

void ImageView::dragMoveEvent(QDragMoveEvent* event) {
    acceptAsCopy(event);
}

void ImageView::dropEvent(QDropEvent* event) {
    const auto dropped = (event->possibleActions() & Qt::CopyAction)
                             ? pictureFromDrop(event->mimeData())
                             : std::nullopt;
    if (!dropped) {
        event->ignore();  // no picture: the image keeps what it showed
        return;
    }
    // Already in a form painted as it is: no second copy, no conversion on Qt's worker threads.
    setPicture(QPixmap::fromImage(std::move(*dropped), Qt::NoFormatConversion));
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

}  // namespace widgets
