#pragma once

#include <QSize>
#include <QString>
#include <chrono>
#include <optional>
#include <vector>

#include "description/screen.h"
#include "harness/paintwatch.h"
#include "peakmemory.h"

namespace bench {

using Clock = std::chrono::steady_clock;
inline double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Runs the event loop until the watched window has been painted; one never painted stops the run.
void waitForPaint(harness::PaintWatch& watch);

// Handles everything already pending (paints, timers at zero, deferred deletes).
void settle();

// A navigation the screens offer: the button of one screen that shows another.
struct Link {
    int from = 0;
    QString button;
    int to = 0;
};
// Every Navigate action of the fifteen screens, in screen order.
std::vector<Link> links();
// The first link that leads to the screen from another one: the way a student comes to it.
std::optional<Link> wayTo(int screen);
// The links to follow, shortest first, from one screen to another (empty when none leads there).
std::vector<Link> route(int from, int to);

// The formula actions of one screen, in the order its file lists them.
std::vector<engine::Formula> formulasOf(int screen);

// The window size that the welcome screen's client area has.
QSize welcomeClientSize();

// Sets the offscreen platform and the program's fonts; call before QApplication.
void preparePlatform();

}  // namespace bench
