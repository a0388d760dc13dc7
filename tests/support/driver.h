#pragma once

#include <QString>

#include "harness/program.h"

class QLineEdit;

// The program as a test sees it: the harness's program, started, driven by real mouse clicks
// and key presses.
class Driver : public harness::Program {
  public:
    // Over the recording runtime.
    explicit Driver(shell::Catalogue catalogue = screens::screen);
    // Over another runtime, e.g. the real one with its modal message boxes; `runtime` then
    // records nothing.
    Driver(runtime::Runtime& other, shell::Catalogue catalogue);
    // Over the program's screens with the program's preparation of the next clicks running.
    explicit Driver(Preparing);

    // What the start returned: false when the welcome screen's description is faulty.
    bool started() const { return m_started; }

    // Focuses a field by a click and types the text key by key; a figure written with a
    // decimal point is typed in the user's notation (userNotation).
    void type(int screen, const QString& field, const QString& text);
    // The same, typing exactly the given keys.
    void typeKeys(int screen, const QString& field, const QString& keys);
    QString text(int screen, const QString& field) const;
    QLineEdit* field(int screen, const QString& name) const;

  private:
    bool m_started;
};
