#pragma once

#include <QString>
#include <QVector>

#include "runtime/runtime.h"

// A runtime whose message boxes and ending are recorded instead of blocking or quitting.
class RecordingRuntime : public runtime::Runtime {
public:
    struct Event {
        enum Kind { Message, Failure, End } kind;
        QString text;  // the prompt, or the failure's wording
        runtime::FailureKind failure = runtime::FailureKind::TypeMismatch;
    };

    void end() override;
    void messageBox(const QString& prompt) override;
    void failureReport(runtime::FailureKind kind) override;

    QVector<Event> events;
    bool ended = false;
    // Runs while a message box would be up (a test can look at the screens then).
    std::function<void()> whileBoxIsUp;

    QVector<Event> take();
};
