/*
 * Records message boxes, failures and the program's end as entries in one list, and converts
 * figures between the user's decimal separator and a point.
 */
#include "support/recordingruntime.h"

#include <QLocale>

#include "engine/figures.h"

QString pointed(const QString& shown) {
    QString figure = shown;
    // Dropped only for the check: with a decimal comma, 12,5% is tested as 12,5 and returned as
    // 12.5%.
    if (figure.endsWith(QLatin1Char('%'))) figure.chop(1);
    if (!engine::textToFigure(figure)) return shown;  // not a figure, e.g. the notice
    QString text = shown;
    return text.replace(QLocale().decimalPoint(), QStringLiteral("."));
}

QString localized(const QString& typed) {
    if (!engine::textToFigure(typed, QLocale::c())) return typed;
    QString text = typed;
    return text.replace(QStringLiteral("."), QLocale().decimalPoint());
}

void RecordingRuntime::end() {
    ended = true;
    events.push_back({Event::End, {}, {}, {}});
}

void RecordingRuntime::messageBox(const QString& prompt) {
    events.push_back({Event::Message, pointed(prompt), {}, prompt});
    // Called after the entry is added, so the callback already finds it in events.
    if (whileBoxIsUp) whileBoxIsUp();
}

void RecordingRuntime::failureReport(engine::FailureKind kind) {
    events.push_back(
        {Event::Failure, engine::failureMessage(kind), kind, engine::failureMessage(kind)});
    if (whileBoxIsUp) whileBoxIsUp();
}

QVector<RecordingRuntime::Event> RecordingRuntime::take() {
    QVector<Event> taken;
    // Leaves events empty, so the next call returns only later entries; ended is untouched.
    taken.swap(events);
    return taken;
}
