#pragma once

#include <QLocale>
#include <QString>

namespace engine {

// The three ways a formula can fail; each is reported to the user by name.
enum class FailureKind { TypeMismatch, DivisionByZero, Overflow };

// Why a typed text gives no figure: blanks alone, no number, or a number a double cannot hold,
// too large or too near zero.
enum class NoFigure { Blank, NotANumber, TooLarge, TooSmall };

// A formula's failure with what the student can act on.
struct Failure {
    FailureKind kind = FailureKind::TypeMismatch;
    // The field at fault, by control name: for a type mismatch the first that holds no figure,
    // for a division by zero the divisor where it is one field alone; empty otherwise.
    QString field;
    NoFigure noFigure = NoFigure::NotANumber;  // a type mismatch: what is wrong with the text
    bool inAStep = false;  // an overflow: a step before the last operation overflowed
    friend bool operator==(const Failure&, const Failure&) = default;
};

// The Spanish report of a failure: its kind first, then the field by the name a student sees
// beside it (empty when it has none) and how to mend it, figures in the locale's notation.
QString failureMessage(const Failure& failure, const QString& fieldName,
                       const QLocale& locale = QLocale());

}  // namespace engine
