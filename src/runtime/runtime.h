#pragma once

#include <QString>

#include "engine/failure.h"

class QLineEdit;
class QWidget;

namespace runtime {

// The services that actions take from the platform: windows, fields, message boxes, ending.
// Tests replace the blocking parts (message boxes, ending) with recording ones.
class Runtime {
  public:
    virtual ~Runtime() = default;

    // Shows a screen with no owner and returns at once; it becomes the active window.
    virtual void show(QWidget* screen);
    // Hides a screen; it keeps its controls, texts and place.
    virtual void hide(QWidget* screen);
    // Ends the program at once.
    virtual void end() = 0;

    virtual QString text(const QLineEdit* field) const;
    virtual void setText(QLineEdit* field, const QString& text);

    // A modal box with the prompt, an OK button only, no icon and the caption "Quelbrin".
    virtual void messageBox(const QString& prompt) = 0;
    // A modal box captioned "Quelbrin" that shows the report of a failure; the program then goes
    // on.
    virtual void failureReport(const engine::Failure& failure, const QString& report) = 0;
};

// The application title, the caption of every message box.
inline constexpr char16_t kApplicationTitle[] = u"Quelbrin";

}  // namespace runtime
