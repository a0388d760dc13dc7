#pragma once

#include <QObject>
#include <QSize>
#include <QString>
#include <chrono>
#include <optional>
#include <vector>

#include "description/screen.h"
#include "peakmemory.h"
#include "runtime/runtime.h"

class QAbstractButton;
class QWidget;

namespace bench {

using Clock = std::chrono::steady_clock;
inline double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A runtime whose message boxes return at once, so that a click is timed without a person.
class ImmediateRuntime : public runtime::Runtime {
  public:
    void end() override { ended = true; }
    void messageBox(const QString& prompt) override { lastPrompt = prompt, lastFailed = false; }
    void failureReport(const engine::Failure&, const QString&) override {
        lastPrompt.clear(), lastFailed = true;
    }

    QString lastPrompt;
    bool lastFailed = false;
    bool ended = false;
};

// Sees every paint event of the application and tells when a given window has been painted.
class PaintWatch : public QObject {
  public:
    PaintWatch();
    ~PaintWatch() override;
    // Watches the window with this object name; clears what was seen before.
    void watch(const QString& windowName);
    bool painted() const { return m_painted; }
    // Runs the event loop until the watched window has been painted (after the paint is done).
    void waitForPaint();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QString m_name;
    bool m_painted = false;
};

// Handles everything already pending (paints, timers at zero, deferred deletes).
void settle();

// A real left click in the middle of the button, pressed and released.
void click(QAbstractButton* button);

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
