#include "widgets/screenwindow.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

#include "widgets/pictures.h"

namespace widgets {

using namespace description;

namespace {

Qt::WindowFlags flagsFor(const WindowDesc& w) {
    Qt::WindowFlags f = (w.frame == Frame::SizableTool || !w.taskbarButton) ? Qt::Tool : Qt::Window;
    f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (w.closeBox) {
        f |= Qt::WindowCloseButtonHint;
        if (w.minMaxBoxes) f |= Qt::WindowMinMaxButtonsHint;
    }
    return f;
}

}  // namespace

ScreenWindow::ScreenWindow(const WindowDesc& window)
    : QWidget(nullptr, flagsFor(window)), m_closeBox(window.closeBox), m_movable(window.movable) {
    setObjectName(window.name);
    setWindowTitle(window.caption);
    if (!window.backgroundPicture.isEmpty())
        m_backgroundPicture = Pictures::get(window.backgroundPicture);
}

QLineEdit* ScreenWindow::field(const QString& name) const {
    return findChild<QLineEdit*>(name, Qt::FindDirectChildrenOnly);
}

QWidget* ScreenWindow::control(const QString& name) const {
    return findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

void ScreenWindow::closeEvent(QCloseEvent* event) {
    // Whatever closes a screen, the shell decides; a screen without a close box stays.
    event->ignore();
    if (m_closeBox) emit closeBoxUsed();
}

void ScreenWindow::paintEvent(QPaintEvent*) {
    if (m_backgroundPicture.isNull()) return;
    QPainter p(this);
    p.drawPixmap(0, 0, m_backgroundPicture);  // natural size, neither stretched nor tiled
}

void ScreenWindow::setVisible(bool visible) {
    // Qt moves the focus on to the next control when a window is hidden; a screen shown again
    // gives it back to the control that had it.
    if (!visible && isVisible()) m_focusWhenHidden = focusWidget();
    QWidget::setVisible(visible);
}

void ScreenWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_focusWhenHidden) m_focusWhenHidden->setFocus(Qt::OtherFocusReason);
    if (m_movable) return;
    // Pin the place once the window system has settled it, so a drag cannot move it.
    QTimer::singleShot(0, this, [this] {
        m_pinnedAt = pos();
        m_pinned = true;
    });
}

void ScreenWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A hidden screen gives back its window's pixels; Qt makes and paints them anew, whole,
    // when the screen is shown again, so only the visible screen holds a window's worth.
    if (QBackingStore* pixels = backingStore(); pixels && !isVisible()) pixels->resize(QSize(1, 1));
}

void ScreenWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (m_movable || !m_pinned || !isVisible() || pos() == m_pinnedAt) return;
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && pos() != m_pinnedAt) move(m_pinnedAt);
    });
}

}  // namespace widgets
