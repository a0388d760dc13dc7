/*
 * Turns what a runtime would show or do into a list of events that can be compared, and field
 * traffic into a log of strings while logFields is set. Boxes, failure reports and the end are
 * appended to `events` in call order, and take() empties that list but leaves `log` and `ended` as
 * they are. Field reads and writes still go through to Runtime; reads() later picks the reads out
 * of `log`.
 */
#include "harness/recordingruntime.h"

#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

namespace harness {

RecordingRuntime::Event::Event(Kind kind, QString text, std::optional<engine::FailureKind> failure,
                               QString field)
    : kind(kind), text(std::move(text)), failure(failure), field(std::move(field)) {}

RecordingRuntime::Event RecordingRuntime::Event::message(const QString& prompt) {
    return Event(Kind::Message, prompt, std::nullopt);
}

RecordingRuntime::Event RecordingRuntime::Event::failureReport(const engine::Failure& failure,
                                                               const QString& report) {
    return Event(Kind::Failure, report, failure.kind, failure.field);
}

RecordingRuntime::Event RecordingRuntime::Event::end() {
    return Event(Kind::End, QString(), std::nullopt);
}

QString RecordingRuntime::Event::describe() const {
    switch (kind) {
        case Kind::Message:
            return u"message \"%1\""_s.arg(text);
        case Kind::Failure:
            return failure ? failureName(*failure) : u"failure of no kind"_s;
        case Kind::End:
            return u"end"_s;
    }
    // Reached only if kind holds a value outside the enumeration.
    return {};
}

QString failureName(engine::FailureKind kind) {
    switch (kind) {
        case engine::FailureKind::TypeMismatch:
            return u"type mismatch"_s;
        case engine::FailureKind::DivisionByZero:
            return u"division by zero"_s;
        case engine::FailureKind::Overflow:
            return u"overflow"_s;
    }
    return {};
}

QString describe(const QList<RecordingRuntime::Event>& events) {
    if (events.isEmpty()) return u"nothing"_s;
    QStringList parts;
    for (const auto& e : events) parts << e.describe();
    return parts.join(u", "_s);
}

void RecordingRuntime::end() {
    ended = true;
    events.push_back(Event::end());
}

void RecordingRuntime::messageBox(const QString& prompt) {
    // Recorded before the callback runs, so that code looking at `events` while the box is up
    // already finds this entry. An unset callback is skipped, because calling an empty
    // std::function throws.
    events.push_back(Event::message(prompt));
    if (whileBoxIsUp) whileBoxIsUp();
}

void RecordingRuntime::failureReport(const engine::Failure& failure, const QString& report) {
    events.push_back(Event::failureReport(failure, report));
    if (whileBoxIsUp) whileBoxIsUp();
}

QString RecordingRuntime::text(const QLineEdit* field) const {
    if (logFields) log << u"read "_s + field->objectName();
    return Runtime::text(field);
}

void RecordingRuntime::setText(QLineEdit* field, const QString& text) {
    if (logFields) log << u"write "_s + field->objectName();
    Runtime::setText(field, text);
}

QList<RecordingRuntime::Event> RecordingRuntime::take() {
    // Swapping with a fresh list leaves `events` empty, so each call gives only what was recorded
    // since the last one.
    QList<Event> taken;
    taken.swap(events);
    return taken;
}

QStringList RecordingRuntime::reads() const {
    // Must match the prefix text() writes: "read Text2" gives "Text2". A field read twice is
    // listed twice.
    const QString prefix = u"read "_s;
    QStringList names;
    for (const QString& entry : log)
        if (entry.startsWith(prefix)) names << entry.mid(prefix.size());
    return names;
}

}  // namespace harness
