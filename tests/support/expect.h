#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include "engine/failure.h"
#include "harness/recordingruntime.h"

// What a click is expected to end in: one Result message with its prompt, or one failure report
// of a named kind. Each names itself, and matches only an entry of its own kind.
class Expect {
  public:
    // A Result message; its prompt written with a decimal point ("0.625", "-1.5E+16", "25%") and
    // expected exactly in the user's notation.
    static Expect result(const QString& pointed);
    static Expect failure(engine::FailureKind kind);
    static Expect typeMismatch() { return failure(engine::FailureKind::TypeMismatch); }
    static Expect divisionByZero() { return failure(engine::FailureKind::DivisionByZero); }
    static Expect overflow() { return failure(engine::FailureKind::Overflow); }
    // Zero divided by zero: the program reports it as a division by zero.
    static Expect zeroByZero() { return divisionByZero(); }

    // Expects nothing and matches no entry; only for the test tables' column type.
    Expect() = default;

    bool matches(const harness::RecordingRuntime::Event& event) const;
    // The prompt the user is shown, in the user's notation; empty for a failure.
    QString prompt() const { return m_prompt; }
    // `message "0,625"`, `division by zero`.
    QString describe() const;

  private:
    enum class What { Nothing, Result, Failure };
    What m_what = What::Nothing;
    QString m_prompt;
    engine::FailureKind m_failure = engine::FailureKind::TypeMismatch;
};
Q_DECLARE_METATYPE(Expect)

// Checks that the entries are exactly the expected ones, in order; a failed check says where
// (the screen, the button and the fields typed), what was expected and what came.
void expectEvents(const QList<harness::RecordingRuntime::Event>& events,
                  const QList<Expect>& expected, const QString& where);
