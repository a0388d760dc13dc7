#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "runtime/runtime.h"

namespace harness {

// A runtime whose message boxes and ending are recorded instead of blocking or quitting, and
// that logs, when asked, each read and write of an input field.
class RecordingRuntime : public runtime::Runtime {
  public:
    // One recorded entry. It is made only by the three factories, so that each says what it
    // was: a message box and its prompt, a failure report and its kind, or the end.
    class Event {
      public:
        enum class Kind { Message, Failure, End };

        static Event message(const QString& prompt);
        static Event failureReport(const engine::Failure& failure, const QString& report);
        static Event end();

        Kind kind;
        QString text;  // the prompt exactly as the box showed it, or the failure report's wording
        std::optional<engine::FailureKind> failure;  // the kind of a failure report, else none
        QString field;  // the field a failure report blames, by control name; else empty

        // The entry written out for a failed check: `message "0,625"`, `type mismatch`, `end`.
        QString describe() const;

      private:
        Event(Kind kind, QString text, std::optional<engine::FailureKind> failure,
              QString field = {});
    };

    void end() override;
    void messageBox(const QString& prompt) override;
    void failureReport(const engine::Failure& failure, const QString& report) override;
    QString text(const QLineEdit* field) const override;
    void setText(QLineEdit* field, const QString& text) override;

    QList<Event> events;
    bool ended = false;
    // Runs while a message box would be up (a test can look at the screens then).
    std::function<void()> whileBoxIsUp;
    // While true, each read ("read Text2") and write ("write Text2") of a field goes into `log`.
    bool logFields = false;
    mutable QStringList log;

    QList<Event> take();
    // The names of the fields read, in order, the writes left out.
    QStringList reads() const;
};

// The name of a failure kind, for the messages of failed checks.
QString failureName(engine::FailureKind kind);
// Several entries written out, in order.
QString describe(const QList<RecordingRuntime::Event>& events);

}  // namespace harness
