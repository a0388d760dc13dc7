#include "harness/recordingruntime.h"

#include <QLineEdit>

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
            return QStringLiteral("message \"%1\"").arg(text);
        case Kind::Failure:
            return failure ? failureName(*failure) : QStringLiteral("failure of no kind");
        case Kind::End:
            return QStringLiteral("end");
    }
    return {};
}

QString failureName(engine::FailureKind kind) {
    switch (kind) {
        case engine::FailureKind::TypeMismatch:
            return QStringLiteral("type mismatch");
        case engine::FailureKind::DivisionByZero:
            return QStringLiteral("division by zero");
        case engine::FailureKind::Overflow:
            return QStringLiteral("overflow");
    }
    return {};
}

QString describe(const QList<RecordingRuntime::Event>& events) {
    if (events.isEmpty()) return QStringLiteral("nothing");
    QStringList parts;
    for (const auto& e : events) parts << e.describe();
    return parts.join(QStringLiteral(", "));
}

void RecordingRuntime::end() {
    ended = true;
    events.push_back(Event::end());
}

void RecordingRuntime::messageBox(const QString& prompt) {
    events.push_back(Event::message(prompt));
    if (whileBoxIsUp) whileBoxIsUp();
}

void RecordingRuntime::failureReport(const engine::Failure& failure, const QString& report) {
    events.push_back(Event::failureReport(failure, report));
    if (whileBoxIsUp) whileBoxIsUp();
}

QString RecordingRuntime::text(const QLineEdit* field) const {
    if (logFields) log << QStringLiteral("read ") + field->objectName();
    return Runtime::text(field);
}

void RecordingRuntime::setText(QLineEdit* field, const QString& text) {
    if (logFields) log << QStringLiteral("write ") + field->objectName();
    Runtime::setText(field, text);
}

QList<RecordingRuntime::Event> RecordingRuntime::take() {
    QList<Event> taken;
    taken.swap(events);
    return taken;
}

QStringList RecordingRuntime::reads() const {
    const QString prefix = QStringLiteral("read ");
    QStringList names;
    for (const QString& entry : log)
        if (entry.startsWith(prefix)) names << entry.mid(prefix.size());
    return names;
}

}  // namespace harness
