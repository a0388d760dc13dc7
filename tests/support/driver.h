#pragma once

#include <QString>
#include <QWidget>
#include <memory>

#include "shell/registry.h"
#include "support/recordingruntime.h"

class QLineEdit;

// The program as a test sees it: the real screens and registry over a recording runtime,
// driven by real mouse clicks and key presses.
class Driver {
  public:
    Driver();
    ~Driver();

    RecordingRuntime runtime;
    shell::ScreenRegistry& registry() { return *m_registry; }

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
};

// Shows a screen's window, waits until it is exposed and returns a picture of its client area.
QImage grabScreen(QWidget* window);
