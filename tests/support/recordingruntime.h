#pragma once

#include <QString>
#include <QVector>

#include "runtime/runtime.h"

// Tests write figures with a decimal point whatever the user's locale: a shown figure's text
// with the point in place of the user's separator, and a typed figure with the user's one.
QString pointed(const QString& shown);
QString localized(const QString& typed);

// A runtime whose message boxes and ending are recorded instead of blocking or quitting.
class RecordingRuntime : public runtime::Runtime {
  public:
    struct Event {
        enum Kind { Message, Failure, End } kind;
        QString text;  // the prompt (a figure with a decimal point), or the failure's wording
        engine::FailureKind failure = engine::FailureKind::TypeMismatch;
        QString shown;  // the prompt exactly as the box showed it
    };

    void end() override;
    void messageBox(const QString& prompt) override;
    void failureReport(engine::FailureKind kind) override;

    QVector<Event> events;
    bool ended = false;
    // Runs while a message box would be up (a test can look at the screens then).
    std::function<void()> whileBoxIsUp;

    QVector<Event> take();
};
