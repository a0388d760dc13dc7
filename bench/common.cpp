#include "bench/common.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QWidget>
#include <deque>
#include <map>
#include <stdexcept>

#include "bench/callgrind.h"
#include "description/units.h"
#include "screens/catalogue.h"

namespace bench {

PaintWatch::PaintWatch() {
    qApp->installEventFilter(this);
}

PaintWatch::~PaintWatch() {
    qApp->removeEventFilter(this);
}

void PaintWatch::watch(const QString& windowName) {
    m_name = windowName;
    m_painted = false;
}

bool PaintWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && !m_painted && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        if (w->isWindow() && w->objectName() == m_name) m_painted = true;
    }
    return false;
}

void PaintWatch::waitForPaint() {
    // The filter sees the paint event before the window handles it; the processEvents call that
    // delivered it returns only once the window and its controls are painted and flushed.
    const Clock::time_point start = Clock::now();
    while (!m_painted) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (!m_painted && msSince(start) > (underValgrind() ? 300000 : 5000))
            throw std::runtime_error("window never painted: " + m_name.toStdString());
    }
}

void settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

void click(QAbstractButton* button) {
    const QPointF at = QRectF(button->rect()).center();
    const QPointF global = button->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(button, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(button, &release);
}

std::vector<Link> links() {
    std::vector<Link> found;
    for (int n = 1; n <= description::kScreenCount; ++n)
        for (const description::Action& a : screens::screen(n).actions)
            if (const auto* nav = std::get_if<description::Navigate>(&a))
                found.push_back({n, nav->button, nav->target});
    return found;
}

std::optional<Link> wayTo(int screen) {
    for (const Link& l : links())
        if (l.to == screen && l.from != screen) return l;
    return std::nullopt;
}

std::vector<Link> route(int from, int to) {
    const std::vector<Link> all = links();
    std::map<int, Link> cameBy;
    std::deque<int> queue{from};
    while (!queue.empty() && !cameBy.count(to)) {
        const int at = queue.front();
        queue.pop_front();
        for (const Link& l : all)
            if (l.from == at && l.to != from && !cameBy.count(l.to)) {
                cameBy[l.to] = l;
                queue.push_back(l.to);
            }
    }
    std::vector<Link> path;
    if (from == to || !cameBy.count(to)) return path;
    for (int at = to; at != from; at = cameBy[at].from) path.insert(path.begin(), cameBy[at]);
    return path;
}

std::vector<engine::Formula> formulasOf(int screen) {
    std::vector<engine::Formula> found;
    for (const description::Action& a : screens::screen(screen).actions)
        if (const auto* f = std::get_if<engine::Formula>(&a)) found.push_back(*f);
    return found;
}

QSize welcomeClientSize() {
    const description::WindowDesc w = screens::screen(1).desc.window;
    return {description::px(w.clientWidth), description::px(w.clientHeight)};
}

void preparePlatform() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

}  // namespace bench
