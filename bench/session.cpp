/*
 * Drives the program through its own buttons and times how long the wanted window takes to be
 * painted. A measurement names the window to m_watch, starts the clock, acts, waits for the paint
 * and reads the clock before it settles what is left. m_current holds the screen shown last, 0
 * before any; navigation starts from it, so each method that changes the screen must update it.
 * startUp() comes before any click, since it makes the first screen.
 */
#include "bench/session.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QTimer>
#include <stdexcept>

#include "bench/callgrind.h"

using namespace Qt::Literals::StringLiterals;

namespace bench {

QString Session::windowName(int screen) {
    return u"Form%1"_s.arg(screen);
}

// The watch goes by window name, because the target may not exist until the click makes it. It is
// set before the click so that no paint is missed, and settle() follows the reading so that
// left-over work stays out of the figure.
double Session::clickAndWait(const Link& link, bool counted) {
    widgets::ScreenWindow* from = m_program.screen(link.from);
    auto* button = from ? qobject_cast<QAbstractButton*>(from->control(link.button)) : nullptr;
    if (!button) throw std::runtime_error("no button to click: " + link.button.toStdString());
    m_watch.watch(windowName(link.to));
    if (counted) startCounting();
    const Clock::time_point start = Clock::now();
    harness::click(button);
    waitForPaint(m_watch);
    const double ms = msSince(start);
    if (counted) stopCounting();
    m_current = link.to;
    settle();
    return ms;
}

void Session::showOnly(int screen) {
    if (m_current == screen) return;
    m_watch.watch(windowName(screen));
    // With a screen shown, the change runs as a Navigate action of that screen; with none, there
    // is nothing to navigate from and the screen is opened directly.
    if (m_current)
        m_program.registry().run(m_current, description::Navigate{QString(), screen, false});
    else
        m_program.open(screen);
    waitForPaint(m_watch);
    m_current = screen;
    settle();
}

void Session::pause() {
    QEventLoop loop;
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    loop.exec();
    // Under valgrind a second holds a fraction of the work: the pause lasts until it is done.
    const Clock::time_point start = Clock::now();
    // Waits for the preparer in slices of at most 100 ms, and gives up after 300 seconds. Outside
    // valgrind the loop never runs.
    while (underValgrind() && !m_program.preparer()->done() && msSince(start) < 300000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
}

// Needs a fresh Session, as it does the start-up itself. Only the last click is timed for the
// result.
double Session::firstVisit(int screen, bool afterPause) {
    if (m_program.screen(screen)) throw std::runtime_error("the screen exists already");
    if (screen == 1) {
        // The welcome screen is made at start-up: from the start of the registry to its paint.
        return startUp(true);
    }
    const std::optional<Link> way = wayTo(screen);
    if (!way) throw std::runtime_error("no screen leads to this one");
    // As a student comes to it: start-up, the shortest way to the screen before it, one click.
    startUp();
    for (const Link& step : route(1, way->from)) {
        // Passing through the target would already make it, and the click below would then be a
        // repeat visit.
        if (step.to == screen) throw std::runtime_error("the way passes the screen itself");
        clickAndWait(step);
    }
    if (afterPause) pause();
    return clickAndWait(*way, true);
}

double Session::startUp(bool counted) {
    m_watch.watch(windowName(1));
    if (counted) startCounting();
    const Clock::time_point start = Clock::now();
    m_program.start();
    waitForPaint(m_watch);
    const double ms = msSince(start);
    if (counted) stopCounting();
    m_current = 1;
    settle();
    return ms;
}

void Session::tour() {
    startUp();
    for (int n = 2; n <= description::kScreenCount; ++n) {
        if (m_program.screen(n)) continue;
        // The route is worked out once, before its clicks move m_current. Screens passed on the
        // way to another exist by then and are skipped above.
        for (const Link& step : route(m_current, n)) clickAndWait(step);
    }
}

double Session::repeatVisit(int screen) {
    const std::optional<Link> way = wayTo(screen);
    if (!way || !m_program.screen(screen)) throw std::runtime_error("no repeat visit");
    showOnly(way->from);
    return clickAndWait(*way);
}

double Session::repaint(int screen) {
    showOnly(screen);
    widgets::ScreenWindow* w = m_program.screen(screen);
    m_watch.watch(windowName(screen));
    const Clock::time_point start = Clock::now();
    w->repaint();
    // QWidget::repaint() normally paints before it returns, so the event loop is needed only if no
    // paint was seen.
    if (!m_watch.painted()) waitForPaint(m_watch);
    return msSince(start);
}

double Session::resizeAndPaint(int screen, int step) {
    showOnly(screen);
    widgets::ScreenWindow* w = m_program.screen(screen);
    // The step applies to both sides: 400 × 300 with step 8 becomes 408 × 308.
    const QSize target = w->size() + QSize(step, step);
    m_watch.watch(windowName(screen));
    const Clock::time_point start = Clock::now();
    w->resize(target);
    waitForPaint(m_watch);
    const double ms = msSince(start);
    settle();
    return ms;
}

void Session::prepareFormula(int screen, const engine::Formula& formula) {
    showOnly(screen);
    widgets::ScreenWindow* w = m_program.screen(screen);
    // Distinct whole figures, so that no difference in a divisor comes out zero.
    int figure = 1500;
    // Each field gets 235 less than the one before: 1500, 1265, 1030, 795.
    for (const QString& name : formula.inputs) {
        QLineEdit* f = w->field(name);
        if (!f) throw std::runtime_error("no field " + name.toStdString());
        m_program.runtime.setText(f, QString::number(figure));
        figure -= 235;
    }
}

double Session::formula(int screen, const engine::Formula& formula) {
    widgets::ScreenWindow* w = m_program.screen(screen);
    auto* button = qobject_cast<QAbstractButton*>(w->control(formula.button));
    if (!button) throw std::runtime_error("no formula button " + formula.button.toStdString());
    // Clears the events of earlier clicks, so that lastFormulaGaveResult() judges this click
    // alone.
    m_program.runtime.take();
    const Clock::time_point start = Clock::now();
    harness::click(button);
    return msSince(start);
}

// A result is exactly one recorded event, and that a message; no event, several, or another kind
// count as failure.
bool Session::lastFormulaGaveResult() const {
    const auto& events = m_program.runtime.events;
    return events.size() == 1 && events[0].kind == harness::RecordingRuntime::Event::Kind::Message;
}

}  // namespace bench
