#pragma once

#include <QString>
#include <QWidget>
#include <memory>

#include "screens/catalogue.h"
#include "shell/preparer.h"
#include "shell/registry.h"
#include "support/recordingruntime.h"

class QLineEdit;

// The program as a test sees it: the real registry, started, over the program's screens or a
// test's own catalogue, driven by real mouse clicks and key presses.
class Driver {
  public:
    // Over the recording runtime below.
    explicit Driver(shell::Catalogue catalogue = screens::screen);
    // Over another runtime, e.g. the real one with its modal message boxes; `runtime` then
    // records nothing.
    Driver(runtime::Runtime& other, shell::Catalogue catalogue);
    // Over the program's screens with the program's preparation of the next clicks running.
    struct Preparing {};
    explicit Driver(Preparing);
    ~Driver();

    RecordingRuntime runtime;
    shell::ScreenRegistry& registry() { return *m_registry; }
    // What the start returned: false when the welcome screen's description is faulty.
    bool started() const { return m_started; }
    // The preparation of the next clicks, when the driver runs one.
    shell::Preparer* preparer() const { return m_preparer.get(); }

    widgets::ScreenWindow* screen(int number) const { return m_registry->instance(number); }
    // The one visible screen's number, or 0 when none or several are visible.
    int visibleScreen() const;
    int visibleCount() const;

    // Clicks a button of a screen with the mouse, in the middle of its face.
    void click(int screen, const QString& button);
    // Focuses a field by a click and types the text key by key; a figure written with a
    // decimal point is typed in the user's notation (userNotation).
    void type(int screen, const QString& field, const QString& text);
    // The same, typing exactly the given keys.
    void typeKeys(int screen, const QString& field, const QString& keys);
    QString text(int screen, const QString& field) const;
    QLineEdit* field(int screen, const QString& name) const;
    QWidget* control(int screen, const QString& name) const;

  private:
    std::unique_ptr<shell::ScreenRegistry> m_registry;
    std::unique_ptr<shell::Preparer> m_preparer;
    bool m_started;
};

// Shows a screen's window, waits until it is exposed and returns a picture of its client area.
QImage grabScreen(QWidget* window);
