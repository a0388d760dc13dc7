#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "engine/expression.h"
#include "engine/failure.h"
#include "engine/figures.h"

namespace engine {

enum class ResultForm { Number, Percentage };

// One formula button as a screen declares it: the fields it reads in their fixed order (each
// once), the expression exactly as it is evaluated, and how the result is shown.
struct Formula {
    QString button;
    QStringList inputs;
    QString text;                                  // the expression as written
    std::shared_ptr<const Expression> expression;  // null when the text does not parse
    QString parseFault;                            // why it does not parse
    ResultForm form = ResultForm::Number;
};

// Declaring never fails: what is wrong with a formula is told by formulaFaults.
Formula numberFormula(const char* button, QStringList inputs, const char* expression);
Formula percentFormula(const char* button, QStringList inputs, const char* expression);

// What keeps a formula from running, one Spanish sentence each naming its button: an expression
// that does not parse, a field read twice, and any difference between the fields it reads and
// those its expression names. Empty for a whole formula.
QStringList formulaFaults(const Formula& formula);

// What a formula action ends in: the prompt of its Result message, a failure, or, for a formula
// that cannot run at all, its faults.
struct FormulaOutcome {
    QString prompt;
    std::optional<engine::Failure> failure;
    QStringList faults;  // as formulaFaults tells them; then no field was read
};

using ReadField = std::function<QString(const QString& name)>;
using ToFigure = std::function<Reading(const QString& text)>;
using ToText = std::function<QString(double figure)>;

// Reads each input in order and turns it into a figure before the next is read (stopping at the
// first text that is no number), evaluates, tests once for a failure, and makes the prompt.
// The shell builds no screen whose formulas have faults; a caller that skipped that check and
// passes an expression that does not parse gets its faults back, and nothing is read.
FormulaOutcome runFormula(const Formula& formula, const ReadField& read, const ToFigure& toFigure,
                          const ToText& toText);

}  // namespace engine
