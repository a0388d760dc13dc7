/*
 * Declares formulas, checks them and runs them. The two public makers parse the expression once,
 * so later runs only evaluate it; a failed parse is stored in the formula rather than thrown.
 * formulaFaults compares the declared fields with the names in the expression, and has to come
 * back empty before runFormula is used. runFormula takes its reading and writing steps as
 * functions, so it touches no widget itself.
 */
#include "engine/formula.h"

#include "engine/repeats.h"

using namespace Qt::Literals::StringLiterals;

namespace engine {

namespace {

Formula makeFormula(const char* button, QStringList inputs, const char* expression,
                    ResultForm form) {
    Formula f{.button = QString::fromLatin1(button),
              .inputs = std::move(inputs),
              .text = QString::fromLatin1(expression),
              .form = form};
    Expression::Parsed parsed = Expression::parse(f.text);
    f.expression = std::move(parsed.expression);
    f.parseFault = std::move(parsed.fault);
    return f;
}

}  // namespace

Formula numberFormula(const char* button, QStringList inputs, const char* expression) {
    return makeFormula(button, std::move(inputs), expression, ResultForm::Number);
}

Formula percentFormula(const char* button, QStringList inputs, const char* expression) {
    return makeFormula(button, std::move(inputs), expression, ResultForm::Percentage);
}

QStringList formulaFaults(const Formula& formula) {
    if (!formula.expression)
        return {u"la expresión «%1» de %2 no se puede leer: %3."_s.arg(formula.text, formula.button,
                                                                       formula.parseFault)};
    // A formula reads exactly the fields its expression names, each once.
    QStringList faults;
    const QStringList named = formula.expression->names();
    // Inputs A, A with the expression A / B give two faults: the second A is told as a repeat,
    // then the loop below finds B as a name that is not read. A third A would add nothing.
    forEachOccurrence(
        formula.inputs, std::identity{},
        [&](const QString& input, Occurrence occurrence, const QString&) {
            if (occurrence == Occurrence::Second)
                faults << u"la fórmula de %1 lee %2 más de una vez."_s.arg(formula.button, input);
            else if (occurrence == Occurrence::First && !named.contains(input))
                faults << u"la fórmula de %1 lee %2, que su expresión no nombra."_s.arg(
                    formula.button, input);
        });
    for (const QString& name : named)
        if (!formula.inputs.contains(name))
            faults << u"la expresión «%1» de %2 nombra %3, que la fórmula no lee."_s.arg(
                formula.text, formula.button, name);
    return faults;
}

FormulaOutcome runFormula(const Formula& formula, const ReadField& read, const ToFigure& toFigure,
                          const ToText& toText) {
    // Only a missing expression is caught here; whether inputs and names agree is left to
    // formulaFaults.
    if (!formula.expression) return {{}, std::nullopt, formulaFaults(formula)};
    QHash<QString, double> figures;
    for (const QString& name : formula.inputs) {
        const Reading reading = toFigure(read(name));
        if (!reading.figure)
            return {
                {},
                Failure{.kind = FailureKind::TypeMismatch, .field = name, .noFigure = reading.why}};
        figures.insert(name, *reading.figure);
    }
    const Expression::Outcome result = formula.expression->evaluate(figures);
    if (result.failure)
        return {
            {},
            Failure{.kind = *result.failure, .field = result.divisor, .inAStep = result.inAStep}};
    QString prompt = toText(result.value);
    // The sign is only appended: a text of 12.5 becomes 12.5%, so a percentage expression has to
    // multiply by 100 itself.
    if (formula.form == ResultForm::Percentage) prompt += u'%';
    return {prompt, std::nullopt};
}

}  // namespace engine
