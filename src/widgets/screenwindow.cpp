#include "widgets/screenwindow.h"

#include <QAccessibleWidget>
#include <QBackingStore>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHash>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "widgets/pictures.h"

namespace widgets {

using namespace description;

namespace {

// The frame the window manager gave each kind of window, once it has framed one of that kind.
QHash<Qt::WindowType, QMargins>& knownFrames() {
    static QHash<Qt::WindowType, QMargins> frames;
    return frames;
}

Qt::WindowFlags flagsFor(const WindowDesc& w) {
    Qt::WindowFlags f = (w.frame == Frame::SizableTool || !w.taskbarButton) ? Qt::Tool : Qt::Window;
    f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (w.closeBox) {
        f |= Qt::WindowCloseButtonHint;
        if (w.minMaxBoxes) f |= Qt::WindowMinMaxButtonsHint;
    }
    return f;
}

// Qt gives a plain QWidget the role of a client area (a "filler" to a screen reader), whether it
// is a top-level window or not; a screen is a window, so that a change of screen is announced.
QAccessibleInterface* accessibleScreen(const QString& className, QObject* object) {
    if (className == QLatin1String(ScreenWindow::staticMetaObject.className()) &&
        object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

}  // namespace

ScreenWindow::ScreenWindow(const WindowDesc& window)
    : QWidget(nullptr, flagsFor(window)), m_closeBox(window.closeBox), m_movable(window.movable) {
    // Installed before any screen can be asked for its interface, once for the program.
    static const bool spokenAsWindows = (QAccessible::installFactory(accessibleScreen), true);
    Q_UNUSED(spokenAsWindows);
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
    if (!visible && isVisible()) {
        // Qt moves the focus on to the next control when a window is hidden; a screen shown
        // again gives it back to the control that had it.
        m_focusWhenHidden = focusWidget();
        // Qt asks for a window's place on its next show only once that place was set: the place
        // the window system chose, and the user dragged it to, is set as the screen goes.
        if (!m_placed && windowHandle()) windowHandle()->setPosition(windowHandle()->position());
    }
    // Centred with the frame the window manager gave an earlier screen, so that it maps where it
    // settles: one of another kind stands in until a frame of its own kind is known.
    if (visible && m_centring) {
        const QHash<Qt::WindowType, QMargins>& frames = knownFrames();
        const auto frame = frames.constFind(windowType());
        if (frame != frames.cend())
            placeClientArea(centredPlace(*frame));
        else if (!frames.isEmpty())
            placeClientArea(centredPlace(*frames.cbegin()));
    }
    QWidget::setVisible(visible);
}

void ScreenWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_focusWhenHidden) m_focusWhenHidden->setFocus(Qt::OtherFocusReason);
    // The native window's events tell when the window system has framed it.
    if (windowHandle() && (m_centring || !knownFrames().contains(windowType())))
        windowHandle()->installEventFilter(this);
}

void ScreenWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A hidden screen gives back its window's pixels; Qt makes and paints them anew, whole,
    // when the screen is shown again, so only the visible screen holds a window's worth.
    if (QBackingStore* pixels = backingStore(); pixels && !isVisible()) pixels->resize(QSize(1, 1));
}

void ScreenWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A window manager may minimise a screen that has no minimise box, and it has no taskbar
    // button to come back by: it is restored at once, where it was.
    if (event->type() != QEvent::WindowStateChange || !isMinimized() ||
        windowFlags().testFlag(Qt::WindowMinimizeButtonHint))
        return;
    QTimer::singleShot(0, this, [this] {
        if (!isMinimized() || !isVisible()) return;
        setWindowState(windowState() & ~Qt::WindowMinimized);
        activateWindow();
    });
}

void ScreenWindow::placeClientArea(const QPoint& place) {
    m_place = place;
    m_placed = true;
    setGeometry(QRect(place, size()));
}

void ScreenWindow::centreOnDesktop() {
    m_centring = true;
    placeClientArea(centredPlace(QMargins()));
}

QPoint ScreenWindow::centredPlace(const QMargins& frame) const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desk = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    QRect whole(QPoint(0, 0), size().grownBy(frame));
    whole.moveCenter(desk.center());
    return whole.topLeft() + QPoint(frame.left(), frame.top());
}

void ScreenWindow::frameIsKnown() {
    if (!windowHandle()) return;
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull()) return;  // not framed yet, or never: a centred client area stays so
    knownFrames().insert(windowType(), frame);
    windowHandle()->removeEventFilter(this);
    if (!m_centring) return;
    m_centring = false;
    // Placed once the native window has taken the event that told of the frame; a screen
    // centred with the right frame already stands there.
    QTimer::singleShot(0, this, [this, frame] {
        if (const QPoint place = centredPlace(frame); place != m_place) placeClientArea(place);
    });
}

bool ScreenWindow::eventFilter(QObject* watched, QEvent* event) {
    // A window manager frames a window before it maps it, so the first expose knows the frame;
    // one that states the frame later does so by a move or resize.
    const QEvent::Type t = event->type();
    QWindow* native = windowHandle();
    if (watched == native && (t == QEvent::Expose ||
                              ((t == QEvent::Move || t == QEvent::Resize) && native->isExposed())))
        frameIsKnown();
    return QWidget::eventFilter(watched, event);
}

void ScreenWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // The client area is compared, not the frame: a frame arriving around it is no move.
    if (m_movable || !m_placed || !isVisible() || geometry().topLeft() == m_place) return;
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && geometry().topLeft() != m_place) setGeometry(QRect(m_place, size()));
    });
}

}  // namespace widgets
