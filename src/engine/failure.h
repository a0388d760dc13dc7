#pragma once

#include <QString>

namespace engine {

// The three ways a formula can fail; each is reported to the user by name.
enum class FailureKind { TypeMismatch, DivisionByZero, Overflow };

// The Spanish wording of the failure report for a kind.
QString failureMessage(FailureKind kind);

}  // namespace engine
