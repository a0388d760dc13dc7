#include "engine/formula.h"

#include <stdexcept>

namespace engine {

namespace {

Formula makeFormula(const char* button, QStringList inputs, const char* expression,
                    ResultForm form) {
    auto parsed = std::make_shared<const Expression>(QString::fromLatin1(expression));
    // A formula reads exactly the fields its expression names, each once.
    QStringList named = parsed->names();
    QStringList read = inputs;
    named.sort();
    read.sort();
    if (named != read || read.removeDuplicates() != 0)
        throw std::invalid_argument(std::string("inputs do not match the expression of ") + button);
    return {QString::fromLatin1(button), std::move(inputs), std::move(parsed), form};
}

}  // namespace

Formula numberFormula(const char* button, QStringList inputs, const char* expression) {
    return makeFormula(button, std::move(inputs), expression, ResultForm::Number);
}

Formula percentFormula(const char* button, QStringList inputs, const char* expression) {
    return makeFormula(button, std::move(inputs), expression, ResultForm::Percentage);
}

FormulaOutcome runFormula(const Formula& formula, const ReadField& read, const ToFigure& toFigure,
                          const ToText& toText) {
    QHash<QString, double> figures;
    for (const QString& name : formula.inputs) {
        const std::optional<double> figure = toFigure(read(name));
        if (!figure) return {{}, engine::FailureKind::TypeMismatch};
        figures.insert(name, *figure);
    }
    const Expression::Outcome result = formula.expression->evaluate(figures);
    if (result.failure) return {{}, result.failure};
    QString prompt = toText(result.value);
    if (formula.form == ResultForm::Percentage) prompt += u'%';
    return {prompt, std::nullopt};
}

}  // namespace engine
