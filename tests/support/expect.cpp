/*
 * Turns expected outcomes into values to compare with a runtime's recorded entries, and fails the
 * running test when the two lists differ. The factories fix the kind and its one detail, matches
 * checks them against a single entry, and expectEvents pairs the lists by position and words its
 * failure with describe.
 */
#include "support/expect.h"

#include <QStringList>
#include <QTest>

#include "support/notation.h"

using namespace Qt::Literals::StringLiterals;

Expect Expect::result(const QString& pointed) {
    Expect e;
    e.m_what = What::Result;
    // Converted once here, so matches is a plain text comparison: with a decimal comma, 0.625 is
    // stored as 0,625.
    e.m_prompt = userNotation(pointed);
    return e;
}

Expect Expect::failure(engine::FailureKind kind) {
    Expect e;
    e.m_what = What::Failure;
    e.m_failure = kind;
    return e;
}

bool Expect::matches(const harness::RecordingRuntime::Event& event) const {
    using Kind = harness::RecordingRuntime::Event::Kind;
    switch (m_what) {
        case What::Nothing:
            return false;
        case What::Result:
            return event.kind == Kind::Message && !event.failure && event.text == m_prompt;
        case What::Failure:
            return event.kind == Kind::Failure && event.failure == m_failure;
    }
    return false;
}

QString Expect::describe() const {
    switch (m_what) {
        case What::Nothing:
            return u"nothing"_s;
        case What::Result:
            return u"message \"%1\""_s.arg(m_prompt);
        case What::Failure:
            return harness::failureName(m_failure);
    }
    return {};
}

void expectEvents(const QList<harness::RecordingRuntime::Event>& events,
                  const QList<Expect>& expected, const QString& where) {
    bool same = events.size() == expected.size();
    // Equal sizes are established first, so expected[i] is in range; the loop ends at the first
    // mismatch.
    for (qsizetype i = 0; same && i < events.size(); ++i) same = expected[i].matches(events[i]);
    if (same) return;
    QStringList wanted;
    for (const Expect& e : expected) wanted << e.describe();
    const QString wantedText = wanted.isEmpty() ? u"nothing"_s : wanted.join(u", ");
    QFAIL(qPrintable(u"%1: expected %2, got %3"_s.arg(where, wantedText, describe(events))));
}
