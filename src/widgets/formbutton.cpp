#include "widgets/formbutton.h"

#include <qdrawutil.h>

#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>

#include "widgets/keyholds.h"

namespace widgets {

namespace {
constexpr int kCaptionMargin = 3;
constexpr int kCaptionFlags = Qt::AlignHCenter | Qt::TextWordWrap;
}  // namespace

FormButton::FormButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    KeyHolds::instance();  // follows the keys from before any of them reaches a button
}

void FormButton::setGraphical(const QColor& face, const QPixmap& picture) {
    m_graphical = true;
    m_face = face;
    m_picture = picture;
    update();
}

void FormButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect face = rect();
    const int shift = isDown() ? 1 : 0;
    if (m_graphical) {
        QPalette pal = palette();
        pal.setColor(QPalette::Button, m_face);
        const QBrush fill(m_face);
        qDrawWinButton(&p, face, pal, isDown(), &fill);
    } else {
        const QStyleOptionButton opt = faceOption();
        style()->drawControl(QStyle::CE_PushButtonBevel, &opt, &p, this);
    }

    const QRect inner = captionArea();
    const QString caption = text();
    const QRect captionBox = caption.isEmpty() ? QRect() : this->captionBox();

    p.save();
    p.setClipRect(face.adjusted(2, 2, -2, -2));
    if (m_graphical && !m_picture.isNull()) {
        const QSize pic = m_picture.deviceIndependentSize().toSize();
        // Centred above the caption when there is room for both, else centred on the face.
        const int room =
            face.height() - (captionBox.isNull() ? 0 : captionBox.height() + kCaptionMargin);
        const int top =
            pic.height() <= room ? (room - pic.height()) / 2 : (face.height() - pic.height()) / 2;
        p.drawPixmap((face.width() - pic.width()) / 2 + shift, top + shift, m_picture);
    }
    if (!caption.isEmpty()) {
        QRect box = captionBox;
        if (m_graphical && !m_picture.isNull())
            box.moveBottom(inner.bottom());  // at the bottom of the face, over or below the picture
        else
            box.moveTop(face.top() + (face.height() - box.height()) / 2);
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(box.translated(shift, shift), kCaptionFlags, caption);
    }
    p.restore();

    if (!hasFocus()) return;
    const QRect focusRect = face.adjusted(4, 4, -4, -4);
    if (m_graphical) {
        drawDottedFocusRect(p, focusRect);
        return;
    }
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = focusRect;
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
}

QStyleOptionButton FormButton::faceOption() const {
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.text.clear();
    opt.icon = QIcon();
    return opt;
}

QRect FormButton::captionArea() const {
    return rect().adjusted(kCaptionMargin, kCaptionMargin, -kCaptionMargin, -kCaptionMargin);
}

QRect FormButton::captionBox() {
    const QRect inner = captionArea();
    const QString caption = text();
    if (!m_measured || m_measured->inner != inner || m_measured->font != font() ||
        m_measured->dpi != logicalDpiY() || m_measured->caption != caption) {
        QRect box = fontMetrics().boundingRect(inner, kCaptionFlags, caption);
        box.setLeft(inner.left());
        box.setRight(inner.right());
        m_measured = Measured{inner, font(), logicalDpiY(), caption, box};
    }
    return m_measured->box;
}

void FormButton::prepareFirstPaint() {
    ensurePolished();
    if (!text().isEmpty()) captionBox();
    if (m_graphical) return;  // its face is two rectangles, drawn at once
    QStyleOptionButton opt = faceOption();
    opt.state |= QStyle::State_Active;
    QImage scratch(size(), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&scratch);
    style()->drawControl(QStyle::CE_PushButtonBevel, &opt, &p, this);
}

void FormButton::drawDottedFocusRect(QPainter& p, const QRect& r) {
    // The classic dotted focus rectangle, its dots black and the pixels between them white, so
    // that it shows on every face colour and over every picture.
    QPolygon dots[2];
    int n = 0;
    for (int x = r.left(); x < r.right(); ++x) dots[n++ % 2] << QPoint(x, r.top());
    for (int y = r.top(); y < r.bottom(); ++y) dots[n++ % 2] << QPoint(r.right(), y);
    for (int x = r.right(); x > r.left(); --x) dots[n++ % 2] << QPoint(x, r.bottom());
    for (int y = r.bottom(); y > r.top(); --y) dots[n++ % 2] << QPoint(r.left(), y);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 0));
    p.drawPoints(dots[0]);
    p.setPen(QPen(Qt::white, 0));
    p.drawPoints(dots[1]);
    p.restore();
}

void FormButton::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space ||
        key == Qt::Key_Select) {
        // Only the press that put the key down while this button had the focus counts: a held
        // key presses once, never again here nor on the screen or box that the press opened.
        const bool fresh = KeyHolds::instance().takePress(event);
        event->accept();
        if (!fresh) return;
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            click();
            return;
        }
    }
    QPushButton::keyPressEvent(event);  // Space goes down here and clicks when it comes up
}

}  // namespace widgets
