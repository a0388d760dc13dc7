#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "engine/expression.h"
#include "engine/failure.h"

namespace engine {

enum class ResultForm { Number, Percentage };

// One formula button: the fields it reads in their fixed order (each once), the expression
// exactly as it is evaluated, and how the result is shown.
struct Formula {
    QString button;
    QStringList inputs;
    std::shared_ptr<const Expression> expression;
    ResultForm form = ResultForm::Number;
};

Formula numberFormula(const char* button, QStringList inputs, const char* expression);
Formula percentFormula(const char* button, QStringList inputs, const char* expression);

// What a formula action ends in: the prompt of its Result message, or a failure.
struct FormulaOutcome {
    QString prompt;
    std::optional<engine::FailureKind> failure;
};

using ReadField = std::function<QString(const QString& name)>;
using ToFigure = std::function<std::optional<double>(const QString& text)>;
using ToText = std::function<QString(double figure)>;

// Reads each input in order and turns it into a figure before the next is read (stopping at the
// first text that is no number), evaluates, tests once for a failure, and makes the prompt.
FormulaOutcome runFormula(const Formula& formula, const ReadField& read, const ToFigure& toFigure,
                          const ToText& toText);

}  // namespace engine
