#pragma once

#include <QString>

#include "bench/common.h"
#include "harness/paintwatch.h"
#include "harness/program.h"

namespace bench {

// The program in this process, the harness's, its message boxes recorded and returning at once,
// driven by real clicks. Every figure is in milliseconds.
class Session {
  public:
    // Starts, follows the shortest way from the welcome screen to the screen that leads to the
    // given one, clicks its button and waits until the target screen is painted; the target must
    // not exist yet. The welcome screen's first visit is the registry's start until its paint.
    // After a pause, the screen before it stays shown for a second first, as a person reads it.
    // Under callgrind only the timed part is counted.
    double firstVisit(int screen, bool afterPause = false);
    // Start-up, then every screen in turn, each reached by clicks and painted.
    void tour();
    // From the screen that leads to it, a click until the existing screen is painted.
    double repeatVisit(int screen);
    // One repaint of the visible screen at its stored size.
    double repaint(int screen);
    // One resize of the visible screen by the step, until it is painted at the new size.
    double resizeAndPaint(int screen, int step);
    // Fills the formula's fields with figures once, then one click on its button.
    void prepareFormula(int screen, const engine::Formula& formula);
    double formula(int screen, const engine::Formula& formula);
    // Whether the last formula gave a result (not a failure report).
    bool lastFormulaGaveResult() const;

    // Shows the screen (it must exist) the way a navigation does, and waits until it is painted.
    void showOnly(int screen);

  private:
    // The registry's start: the welcome screen made, shown and painted; until its paint.
    double startUp(bool counted = false);
    double clickAndWait(const Link& link, bool counted = false);
    // The visible screen stays shown a second while the program waits for the user.
    void pause();
    static QString windowName(int screen);

    harness::Program m_program{harness::Program::Preparing{}};  // as the program's start makes it
    harness::PaintWatch m_watch;
    int m_current = 0;
};

}  // namespace bench
