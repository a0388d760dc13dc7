#include "harness/program.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QMouseEvent>
#include <QStyleHints>
#include <QThread>
#include <QWindow>

#include "widgets/screenwindow.h"

// QEvent lets only this friend mark an event as the window system's; Qt Test defines it the same
// way, token for token, so the two definitions are one.
QT_BEGIN_NAMESPACE
class QSpontaneKeyEvent {
  public:
    static inline void setSpontaneous(QEvent* ev) { ev->setSpontaneous(); }
};
QT_END_NAMESPACE

namespace harness {

Program::Program(shell::Catalogue catalogue) : Program(runtime, std::move(catalogue)) {}

Program::Program(runtime::Runtime& other, shell::Catalogue catalogue)
    : m_runtime(other),
      m_registry(std::make_unique<shell::ScreenRegistry>(other, std::move(catalogue))) {}

Program::Program(Preparing) : Program() {
    m_preparer = std::make_unique<shell::Preparer>(*m_registry);
}

Program::~Program() = default;

widgets::ScreenWindow* Program::open(int number) {
    widgets::ScreenWindow* window = m_registry->ensure(number);
    if (window) m_runtime.show(window);
    return window;
}

int Program::visibleCount() const {
    int count = 0;
    for (int n : m_registry->existing())
        if (screen(n)->isVisible()) ++count;
    return count;
}

int Program::visibleScreen() const {
    int found = 0;
    for (int n : m_registry->existing()) {
        if (!screen(n)->isVisible()) continue;
        if (found) return 0;
        found = n;
    }
    return found;
}

QWidget* Program::control(int number, const QString& name) const {
    widgets::ScreenWindow* s = screen(number);
    if (!s) qFatal("screen %d does not exist", number);
    QWidget* c = s->control(name);
    if (!c) qFatal("Form%d has no control %s", number, qPrintable(name));
    return c;
}

void Program::click(int number, const QString& name) {
    harness::click(control(number, name));
}

void click(QWidget* widget) {
    // Each press far from the last, so that no two clicks ever make a double click.
    static ulong timestamp = 0;
    timestamp += ulong(QGuiApplication::styleHints()->mouseDoubleClickInterval()) + 1;
    const QPointF at = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    press.setTimestamp(timestamp);
    release.setTimestamp(timestamp + 1);
    // Sent straight to the widget's handler chain: sendEvent would mark the event as the program's.
    QSpontaneKeyEvent::setSpontaneous(&press);
    QApplication::instance()->notify(widget, &press);
    QSpontaneKeyEvent::setSpontaneous(&release);
    QApplication::instance()->notify(widget, &release);
}

bool waitForExposed(QWidget* window, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!(window->windowHandle() && window->windowHandle()->isExposed())) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

QImage grabScreen(QWidget* window) {
    window->show();
    if (!waitForExposed(window)) qWarning("%s was never exposed", qPrintable(window->objectName()));
    return window->grab().toImage();
}

}  // namespace harness
