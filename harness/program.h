#pragma once

#include <QImage>
#include <QString>
#include <memory>

#include "harness/recordingruntime.h"
#include "screens/catalogue.h"
#include "shell/preparer.h"
#include "shell/registry.h"

class QWidget;

namespace harness {

// The program held in this process: the real registry over the program's screens or a given
// catalogue, with the recording runtime (or another one), not yet started.
class Program {
  public:
    explicit Program(shell::Catalogue catalogue = screens::screen);
    // Over another runtime, e.g. the real one with its modal message boxes; `runtime` then
    // records nothing.
    Program(runtime::Runtime& other, shell::Catalogue catalogue = screens::screen);
    // Over the program's screens with the program's preparation of the next clicks running, as
    // the program's start makes it.
    struct Preparing {};
    explicit Program(Preparing);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    RecordingRuntime runtime;
    shell::ScreenRegistry& registry() const { return *m_registry; }
    // The preparation of the next clicks, when the program runs one.
    shell::Preparer* preparer() const { return m_preparer.get(); }

    // Start-up: the welcome screen shown; false when its description is faulty.
    bool start() { return m_registry->start(); }
    // A screen opened straight from its description as the first window, not by start-up; null
    // when its description is faulty (the report then went to the runtime).
    widgets::ScreenWindow* open(int number);

    widgets::ScreenWindow* screen(int number) const { return m_registry->instance(number); }
    // The one visible screen's number, or 0 when none or several are visible.
    int visibleScreen() const;
    int visibleCount() const;
    // A control of an existing screen; a screen or a name that is not there stops the process.
    QWidget* control(int screen, const QString& name) const;
    // A click in the middle of a control of a screen (see harness::click).
    void click(int screen, const QString& name);

  private:
    runtime::Runtime& m_runtime;  // the one the registry uses
    std::unique_ptr<shell::ScreenRegistry> m_registry;
    std::unique_ptr<shell::Preparer> m_preparer;
};

// A left click in the middle of a widget, pressed and released, delivered to it as the window
// system delivers one: the press gives the focus by the widget's policy.
void click(QWidget* widget);

// Runs the event loop until the window is exposed; false when it was not within the time.
bool waitForExposed(QWidget* window, int timeoutMs = 5000);
// Shows a window, waits until it is exposed and returns a picture of its client area.
QImage grabScreen(QWidget* window);

}  // namespace harness
