#include "support/recordingruntime.h"

void RecordingRuntime::end() {
    ended = true;
    events.push_back({Event::End, {}});
}

void RecordingRuntime::messageBox(const QString& prompt) {
    events.push_back({Event::Message, prompt});
    if (whileBoxIsUp) whileBoxIsUp();
}

void RecordingRuntime::failureReport(runtime::FailureKind kind) {
    events.push_back({Event::Failure, runtime::failureMessage(kind), kind});
    if (whileBoxIsUp) whileBoxIsUp();
}

QVector<RecordingRuntime::Event> RecordingRuntime::take() {
    QVector<Event> taken;
    taken.swap(events);
    return taken;
}
