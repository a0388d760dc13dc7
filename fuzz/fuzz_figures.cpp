// Any typed texts, under a decimal-point or decimal-comma locale, through every expression shape:
// the formula ends in a finite figure whose text reads back as that figure at 15 digits, or in
// one of the three failures. Anything else aborts.
#include <QLocale>
#include <QString>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/figures.h"
#include "engine/formula.h"

using namespace Qt::Literals::StringLiterals;

namespace {

[[noreturn]] void fault(const char* what, const QString& detail) {
    std::fprintf(stderr, "%s: %s\n", what, qPrintable(detail));
    std::abort();
}

const engine::Formula& shape(int n) {
    static const std::vector<engine::Formula> shapes = [] {
        std::vector<engine::Formula> declared = {
            engine::numberFormula("C", {"a", "b"}, "a / b"),
            engine::numberFormula("C", {"a", "b"}, "a - b"),
            engine::numberFormula("C", {"a", "b", "c"}, "(a - b) / c"),
            engine::numberFormula("C", {"a", "b", "c"}, "a / (b + c)"),
            engine::numberFormula("C", {"a", "b", "c", "d"}, "(a - b) / (c - d)"),
            engine::numberFormula("C", {"a", "b", "c"}, "(a + b) + c"),
            engine::numberFormula("C", {"a"}, "360 / a"),
            engine::percentFormula("C", {"a", "b"}, "((a - b) / a) * 100"),
        };
        // Only whole formulas are run, here as in the program.
        for (const engine::Formula& f : declared)
            if (const QStringList faults = engine::formulaFaults(f); !faults.isEmpty())
                fault("faulty shape", faults.join(u'\n'));
        return declared;
    }();
    return shapes[n % shapes.size()];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static const QLocale point(QLocale::English, QLocale::UnitedStates);
    static const QLocale comma(QLocale::Spanish, QLocale::Spain);
    const QLocale& locale = (data[0] & 0x80) ? comma : point;
    const engine::Formula& formula = shape(data[0] & 0x7F);
    const QStringList texts =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1))
            .split(QLatin1Char('\n'));

    // Every text on its own: a figure is finite, and a text is blank exactly when told so.
    for (const QString& t : texts) {
        const engine::Reading r = engine::readFigure(t, locale);
        if (r.figure && !std::isfinite(*r.figure)) fault("non-finite figure", t);
        if (!r.figure && (r.why == engine::NoFigure::Blank) != t.trimmed().isEmpty())
            fault("blank told wrongly", t);
    }

    double result = 0;
    bool evaluated = false;
    const engine::FormulaOutcome outcome = engine::runFormula(
        formula,
        [&](const QString& name) {
            const int i = int(name.at(0).unicode() - u'a');
            return i < texts.size() ? texts[i] : QString();
        },
        [&](const QString& t) { return engine::readFigure(t, locale); },
        [&](double f) {
            evaluated = true;
            result = f;
            return engine::figureToText(f, locale);
        });
    if (outcome.failure) {
        if (!outcome.prompt.isEmpty()) fault("failure with a prompt", outcome.prompt);
        // The report names its kind first, whatever the failure holds.
        static const QString kinds[] = {u"No coinciden los tipos: "_s, u"División por cero: "_s,
                                        u"Desbordamiento: "_s};
        const QString report = engine::failureMessage(*outcome.failure, QString(), locale);
        if (!report.startsWith(kinds[int(outcome.failure->kind)]))
            fault("report without its kind first", report);
        return 0;
    }
    if (!evaluated || !std::isfinite(result)) fault("non-finite result shown", outcome.prompt);
    QString shown = outcome.prompt;
    if (formula.form == engine::ResultForm::Percentage) {
        if (!shown.endsWith(QLatin1Char('%'))) fault("percentage without %", shown);
        shown.chop(1);
    }
    const auto back = engine::textToFigure(shown, locale);
    const double expected = std::strtod(QByteArray::number(result, 'g', 15).constData(), nullptr);
    if (!back || *back != expected) fault("shown text does not read back", shown);
    return 0;
}
