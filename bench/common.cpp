/*
 * Finds the ways between screens from the navigation actions in their descriptions, and brings the
 * event loop to rest between measurements. links() collects the Navigate actions; wayTo() picks
 * one link from that list and route() searches it for a chain of clicks. formulasOf() filters the
 * same descriptions for formulas.
 */
#include "bench/common.h"

#include <QApplication>
#include <deque>
#include <map>
#include <stdexcept>

#include "bench/callgrind.h"
#include "description/units.h"
#include "screens/catalogue.h"

namespace bench {

// Valgrind slows a program many times over, so there the limit is 300 seconds in place of 5.
void waitForPaint(harness::PaintWatch& watch) {
    if (!watch.waitForPaint(underValgrind() ? 300000 : 5000))
        throw std::runtime_error("window never painted: " + watch.watched().toStdString());
}

// One event can post another, hence five passes. Deferred deletes are sent by hand because
// processEvents() alone can leave them waiting.
void settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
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

// Breadth-first search: cameBy keeps the link by which each screen was first reached, and the path
// is read back from the target. With links 1→2, 1→3 and 3→4, route(1, 4) gives 1→3, 3→4.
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
