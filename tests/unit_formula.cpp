// Formula actions over typed texts: reading order, double evaluation, failures, result forms.
#include <QTest>

#include "engine/clear.h"
#include "engine/figures.h"
#include "engine/formula.h"

using namespace Qt::Literals::StringLiterals;

using engine::Failure;
using engine::FailureKind;
using engine::Formula;
using engine::NoFigure;
using Fields = QHash<QString, QString>;
// The alias is what the macro can take: written out, the comma in QHash<QString, QString> would
// split it into two macro arguments.
Q_DECLARE_METATYPE(Fields)
Q_DECLARE_METATYPE(std::optional<FailureKind>)
Q_DECLARE_METATYPE(Failure)

namespace {

// The eight shapes the screens' formulas take.
Formula shape(const QString& name) {
    // The list of inputs sets the order in which fields are read, and the expression sets the
    // arithmetic. "C" stands for the formula's own name, which the fault texts further down quote.
    if (name == "a/b") return engine::numberFormula("C", {"a", "b"}, "a / b");
    if (name == "a-b") return engine::numberFormula("C", {"a", "b"}, "a - b");
    if (name == "(a-b)/c") return engine::numberFormula("C", {"a", "b", "c"}, "(a - b) / c");
    if (name == "a/(b+c)") return engine::numberFormula("C", {"a", "b", "c"}, "a / (b + c)");
    if (name == "(a-b)/(c-d)")
        return engine::numberFormula("C", {"a", "b", "c", "d"}, "(a - b) / (c - d)");
    if (name == "(a+b)+c") return engine::numberFormula("C", {"a", "b", "c"}, "(a + b) + c");
    if (name == "360/a") return engine::numberFormula("C", {"a"}, "360 / a");
    // A percentFormula differs in its result form: the prompt ends in "%". The factor 100 is part
    // of the expression, so it counts as the last step when an overflow is reported.
    if (name == "MB") return engine::percentFormula("C", {"a", "b"}, "((a - b) / a) * 100");
    // Steps no screen takes, where one failure's infinity meets another step.
    if (name == "(a/b)-(c*d)")
        return engine::numberFormula("C", {"a", "b", "c", "d"}, "(a / b) - (c * d)");
    if (name == "(a*b)*c") return engine::numberFormula("C", {"a", "b", "c"}, "(a * b) * c");
    if (name == "1/(a*b)") return engine::numberFormula("C", {"a", "b"}, "1 / (a * b)");
    // A misspelled shape name in a row ends the program here, so it cannot pass as some other
    // formula. As qFatal does not return, no value is needed after it.
    qFatal("no shape %s", qPrintable(name));
}

// What a run gave, together with the field names it asked for, in order and with any repeats, so
// tests can check which fields were touched.
struct Run {
    engine::FormulaOutcome outcome;
    QStringList read;
};

// Runs a formula with a hash in place of the screen's fields. The C locale is the default so that
// rows can be typed with a decimal point whatever the machine's settings are.
Run run(const Formula& f, const Fields& fields, const QLocale& locale = QLocale(QLocale::C)) {
    Run r;
    // runFormula gets its surroundings as three functions: one fetches a field's text, one turns
    // text into a figure, one turns the result into text. Reading and showing use the same locale,
    // as they would for one user.
    r.outcome = engine::runFormula(
        f,
        [&](const QString& name) {
            r.read << name;
            // A name the row leaves out yields an empty string, which reads as blank. A forgotten
            // field thus turns up as a type mismatch, not as a zero.
            return fields.value(name);
        },
        [&](const QString& text) { return engine::readFigure(text, locale); },
        [&](double figure) { return engine::figureToText(figure, locale); });
    return r;
}

}  // namespace

// Most tests here send typed texts through run() and look at the outcome, which has three parts: a
// prompt, a failure of the figures, or faults of the formula itself. The others check the pieces
// around it: parsing, declaration faults, the wording of reports and clearing.
class FormulaTest : public QObject {
    Q_OBJECT
  private slots:
    void evaluate_data() {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<std::optional<FailureKind>>("failure");
        // An empty optional means that no failure is expected, and it is compared as such with the
        // outcome.
        const std::optional<FailureKind> ok;
        const auto mismatch = std::optional(FailureKind::TypeMismatch);
        const auto byZero = std::optional(FailureKind::DivisionByZero);
        const auto overflow = std::optional(FailureKind::Overflow);
        // The typed parameter is what lets rows give their fields as a braced list, since such a
        // list cannot be an operand of <<.
        auto row = [&](const char* name, const char* s, Fields f, const char* prompt,
                       std::optional<FailureKind> failure) {
            QTest::newRow(name) << s << f << prompt << failure;
        };
        row("1/3", "a/b", {{"a", "1"}, {"b", "3"}}, "0.333333333333333", ok);
        row("2/3", "a/b", {{"a", "2"}, {"b", "3"}}, "0.666666666666667", ok);
        row("10/4", "a/b", {{"a", "10"}, {"b", "4"}}, "2.5", ok);
        row("blanks around", "a/b", {{"a", " 80"}, {"b", "80 "}}, "1", ok);
        row("negative difference", "a-b", {{"a", "100"}, {"b", "250"}}, "-150", ok);
        row("sum of three", "(a+b)+c", {{"a", "45"}, {"b", "60"}, {"c", "30"}}, "135", ok);
        // 0.1 + 0.2 is held as about 0.30000000000000004; the prompt shows 0.3 because of the
        // rounding to 15 digits.
        row("sum of tenths", "(a+b)+c", {{"a", "0.1"}, {"b", "0.2"}, {"c", "0"}}, "0.3", ok);
        // Added left to right: a + (b + c) would lose the 1 and show 0.
        row("sum order", "(a+b)+c", {{"a", "1e16"}, {"b", "-1e16"}, {"c", "1"}}, "1", ok);
        row("difference over", "(a-b)/c", {{"a", "500"}, {"b", "100"}, {"c", "200"}}, "2", ok);
        row("over a sum", "a/(b+c)", {{"a", "600"}, {"b", "100"}, {"c", "200"}}, "2", ok);
        row("two differences", "(a-b)/(c-d)",
            {{"a", "900"}, {"b", "300"}, {"c", "500"}, {"d", "200"}}, "2", ok);
        row("days", "360/a", {{"a", "8"}}, "45", ok);
        row("MB 25%", "MB", {{"a", "200"}, {"b", "150"}}, "25%", ok);
        // (3 - 2) / 3 * 100 shown at 15 significant digits: two before the point and thirteen
        // after it. The "%" is added after the rounding.
        row("MB third", "MB", {{"a", "3"}, {"b", "2"}}, "33.3333333333333%", ok);
        row("MB negative", "MB", {{"a", "100"}, {"b", "150"}}, "-50%", ok);
        row("MB whole", "MB", {{"a", "200"}, {"b", "0"}}, "100%", ok);
        // 1e-300 / 1e200 would be 1e-500, which a double rounds to 0. A result that small is
        // accepted as 0, whereas a typed text that small is refused.
        row("underflow shows 0", "a/b", {{"a", "1e-300"}, {"b", "1e200"}}, "0", ok);
        row("5/0", "a/b", {{"a", "5"}, {"b", "0"}}, "", byZero);
        row("360/0", "360/a", {{"a", "0"}}, "", byZero);
        // In floating point 0/0 gives NaN, not infinity, so the kind must come from the divisor
        // being zero and not from the look of the quotient.
        row("0/0", "a/b", {{"a", "0"}, {"b", "0"}}, "", byZero);
        // The divisor becomes zero only after 5 + -5 is worked out, so checking the typed fields
        // for zero would miss it.
        row("zero sum divisor", "a/(b+c)", {{"a", "1"}, {"b", "5"}, {"c", "-5"}}, "", byZero);
        row("MB a=0", "MB", {{"a", "0"}, {"b", "5"}}, "", byZero);
        row("MB a=b=0", "MB", {{"a", "0"}, {"b", "0"}}, "", byZero);
        row("overflow", "a/b", {{"a", "1e300"}, {"b", "1e-300"}}, "", overflow);
        // a - b is 3.4e308, beyond the double's limit of about 1.8e308, although each typed figure
        // fits and the true quotient, about 3.4, would fit too.
        row("overflow in a step", "(a-b)/(c-d)",
            {{"a", "1.7e308"}, {"b", "-1.7e308"}, {"c", "1e308"}, {"d", "1"}}, "", overflow);
        // The quotient already leaves the range here: 1e307 / 1e-300 is 1e607, before the
        // multiplication by 100 is reached.
        row("MB times 100 overflows", "MB", {{"a", "1e-300"}, {"b", "-1e307"}}, "", overflow);
        // Below the range too: each shape's result or step at minus infinity.
        row("negative overflow", "a/b", {{"a", "-1e300"}, {"b", "1e-300"}}, "", overflow);
        row("negative overflow over a negative", "a/b", {{"a", "1e300"}, {"b", "-1e-300"}}, "",
            overflow);
        row("negative difference overflows", "a-b", {{"a", "-1.7e308"}, {"b", "1.7e308"}}, "",
            overflow);
        row("negative sum overflows", "(a+b)+c", {{"a", "-1e308"}, {"b", "-1e308"}, {"c", "5"}}, "",
            overflow);
        // 360 / -1e-307 is -3.6e309. The divisor is tiny but not zero, so this is an overflow and
        // not a division by zero.
        row("negative days overflow", "360/a", {{"a", "-1e-307"}}, "", overflow);
        row("negative overflow in a step", "(a-b)/(c-d)",
            {{"a", "-1.7e308"}, {"b", "1.7e308"}, {"c", "1e308"}, {"d", "1"}}, "", overflow);
        row("negative product overflows", "(a*b)*c", {{"a", "-1e308"}, {"b", "1e308"}, {"c", "1"}},
            "", overflow);
        // The quotient -1e307 still fits; multiplying by 100 makes it -1e309, so this row fails in
        // the last step.
        row("MB times 100 overflows negative", "MB", {{"a", "1"}, {"b", "1e307"}}, "", overflow);
        // The first step that fails names the kind, whatever its infinity meets later.
        row("overflowed operands divided", "(a-b)/(c-d)",
            {{"a", "1e308"}, {"b", "-1e308"}, {"c", "1e308"}, {"d", "-1e308"}}, "", overflow);
        // The divisor 5 - 5 is zero as well, but a - b overflowed before it, and the earlier
        // failure gives the kind.
        row("overflow then zero divisor", "(a-b)/(c-d)",
            {{"a", "1e308"}, {"b", "-1e308"}, {"c", "5"}, {"d", "5"}}, "", overflow);
        // The mirror of the row above: 1 / 0 comes first, so the later overflow of 1e308 * 1e308
        // does not change the kind.
        row("zero divisor then overflow", "(a/b)-(c*d)",
            {{"a", "1"}, {"b", "0"}, {"c", "1e308"}, {"d", "1e308"}}, "", byZero);
        row("infinity minus infinity", "(a/b)-(c*d)",
            {{"a", "1e308"}, {"b", "1e-300"}, {"c", "1e308"}, {"d", "1e308"}}, "", overflow);
        // 1e308 * 1e308 overflows, and infinity times 0 is NaN. The zero in c must not hide the
        // first failure.
        row("infinity times zero", "(a*b)*c", {{"a", "1e308"}, {"b", "1e308"}, {"c", "0"}}, "",
            overflow);
        row("empty", "a/b", {{"a", ""}, {"b", "3"}}, "", mismatch);
        row("blank", "a/b", {{"a", " "}, {"b", "3"}}, "", mismatch);
        row("letters", "a/b", {{"a", "abc"}, {"b", "3"}}, "", mismatch);
        row("digits then letters", "a/b", {{"a", "12x"}, {"b", "3"}}, "", mismatch);
        row("second field", "a/b", {{"a", "12"}, {"b", "tres"}}, "", mismatch);
        // An empty divisor is not taken as 0. The fields are turned into figures before any
        // arithmetic, so the mismatch is what gets reported.
        row("mismatch before zero divisor", "a/b", {{"a", "5"}, {"b", ""}}, "", mismatch);
    }
    void evaluate() {
        QFETCH(QString, shape);
        QFETCH(Fields, fields);
        QFETCH(QString, prompt);
        QFETCH(std::optional<FailureKind>, failure);
        // The leading :: is needed because QFETCH has just declared a local variable named shape,
        // which hides the function.
        const Run r = run(::shape(shape), fields);
        // Only the kind is compared here, and a run without failure maps to an empty optional. The
        // other members of a failure are checked in failureNamesItsFieldAndStep().
        QCOMPARE(r.outcome.failure ? std::optional(r.outcome.failure->kind) : std::nullopt,
                 failure);
        // A failed run leaves the prompt empty, so no partial or infinite figure is shown.
        QCOMPARE(r.outcome.prompt, prompt);
        // Faults concern the formula's declaration. Bad input in a well-formed formula must not
        // produce any.
        QCOMPARE(r.outcome.faults, QStringList());
    }

    // What a failure tells beside its kind: the field at fault, why its text is no figure,
    // the divisor where it is one field, and whether the overflow came before the last step.
    void failureNamesItsFieldAndStep_data() {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<Failure>("failure");
        // Members not named in these initialisers keep their defaults, so a row states just what
        // its kind of failure has to tell.
        auto mismatch = [](const char* field, NoFigure why) {
            return Failure{.kind = FailureKind::TypeMismatch, .field = field, .noFigure = why};
        };
        // An empty divisor name stands for a divisor that is worked out from several fields, where
        // no single field can be blamed.
        auto byZero = [](const char* divisor) {
            return Failure{.kind = FailureKind::DivisionByZero, .field = divisor};
        };
        auto overflow = [](bool inAStep) {
            return Failure{.kind = FailureKind::Overflow, .inAStep = inAStep};
        };
        auto row = [](const char* name, const char* s, Fields f, Failure failure) {
            QTest::newRow(name) << s << f << failure;
        };
        // Both fields are empty, and the first in reading order is the one named.
        row("first empty", "a/b", {{"a", ""}, {"b", ""}}, mismatch("a", NoFigure::Blank));
        row("a blank", "a/b", {{"a", "5"}, {"b", " "}}, mismatch("b", NoFigure::Blank));
        row("letters", "a/b", {{"a", "5"}, {"b", "tres"}}, mismatch("b", NoFigure::NotANumber));
        // c is empty too, but reading stops at b, so the report concerns the figure that is too
        // large.
        row("too large", "(a-b)/c", {{"a", "1"}, {"b", "1e400"}, {"c", ""}},
            mismatch("b", NoFigure::TooLarge));
        row("too large negative", "360/a", {{"a", "-1e400"}}, mismatch("a", NoFigure::TooLarge));
        row("too near zero", "a/b", {{"a", "1e-400"}, {"b", "2"}},
            mismatch("a", NoFigure::TooSmall));
        row("divisor field", "a/b", {{"a", "5"}, {"b", "0"}}, byZero("b"));
        row("0/0", "a/b", {{"a", "0"}, {"b", "0"}}, byZero("b"));
        row("360 over a field", "360/a", {{"a", "0"}}, byZero("a"));
        // In ((a - b) / a) * 100 the divisor is a alone, so it can be named although the field
        // also appears in the dividend.
        row("MB a=0", "MB", {{"a", "0"}, {"b", "5"}}, byZero("a"));
        row("divisor a sum", "a/(b+c)", {{"a", "1"}, {"b", "5"}, {"c", "-5"}}, byZero(""));
        row("divisor a difference", "(a-b)/(c-d)", {{"a", "1"}, {"b", "2"}, {"c", "5"}, {"d", "5"}},
            byZero(""));
        row("quotient overflows", "a/b", {{"a", "1e300"}, {"b", "1e-300"}}, overflow(false));
        // (1 + 1e307) / 1 fits, and the multiplication by 100, the last step, brings it to 1e309.
        // That is the result itself, hence false.
        row("MB times 100 overflows", "MB", {{"a", "1"}, {"b", "-1e307"}}, overflow(false));
        // Here the quotient, 1e607, overflows with the multiplication still to come, so the
        // failure lies in a step.
        row("MB quotient overflows", "MB", {{"a", "1e-300"}, {"b", "-1e307"}}, overflow(true));
        // a + b is 2e308 and overflows before c is added, so the first addition counts as a step.
        row("sum overflows", "(a+b)+c", {{"a", "1e308"}, {"b", "1e308"}, {"c", "1"}},
            overflow(true));
        // 1 / (a * b) ends in 0 after a * b overflowed: only a step did.
        row("product under the divisor", "1/(a*b)", {{"a", "1e200"}, {"b", "1e200"}},
            overflow(true));
        row("difference over", "(a-b)/(c-d)",
            {{"a", "1.7e308"}, {"b", "-1.7e308"}, {"c", "1e308"}, {"d", "1"}}, overflow(true));
    }
    void failureNamesItsFieldAndStep() {
        QFETCH(QString, shape);
        QFETCH(Fields, fields);
        QFETCH(Failure, failure);
        const Run r = run(::shape(shape), fields);
        // Has to come before the lines below, which reach through the optional.
        QVERIFY(r.outcome.failure);
        QCOMPARE(r.outcome.failure->kind, failure.kind);
        QCOMPARE(r.outcome.failure->field, failure.field);
        // The reason for a missing figure has meaning for a mismatch alone, and the rows of the
        // other kinds do not set it.
        if (failure.kind == FailureKind::TypeMismatch)
            QCOMPARE(r.outcome.failure->noFigure, failure.noFigure);
        QCOMPARE(r.outcome.failure->inAStep, failure.inAStep);
    }

    // Each report word for word, under a decimal-comma and a decimal-point locale: the kind first,
    // the field by its name or in general words, and how a figure is typed there.
    void failureReportsWordForWord_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("report");
        // The field is "Text2", yet no expected report contains that word: the report uses the
        // name passed beside the failure, or general words when that name is empty.
        const auto mismatch = [](NoFigure why) {
            return Failure{.kind = FailureKind::TypeMismatch, .field = "Text2", .noFigure = why};
        };
        const Failure byZero{.kind = FailureKind::DivisionByZero, .field = "Text3"};
        const Failure overflow{.kind = FailureKind::Overflow};
        const Failure overflowInAStep{.kind = FailureKind::Overflow, .inAStep = true};
        // The names and reports hold accents and « » marks, so they are decoded as UTF-8. The
        // locale goes into the row name because the same case is repeated under several locales.
        auto row = [](const char* locale, const char* what, Failure f, const char* name,
                      const char* report) {
            QTest::addRow("%s %s", locale, what)
                << QString::fromLatin1(locale) << f << QString::fromUtf8(name)
                << QString::fromUtf8(report);
        };
        // Advice and example follow the locale's decimal mark, not the language: fr_FR gets the
        // same Spanish sentence as es_ES, with the comma and 1500,5.
        for (const char* locale : {"es_ES", "fr_FR"}) {
            row(locale, "empty", mismatch(NoFigure::Blank), "Total Pasivo",
                "No coinciden los tipos: el campo «Total Pasivo» está vacío. Escriba cada cifra "
                "con coma decimal y sin separador de miles, por ejemplo 1500,5.");
            row(locale, "not a number", mismatch(NoFigure::NotANumber), "Total Pasivo",
                "No coinciden los tipos: el campo «Total Pasivo» no contiene un número. Escriba "
                "cada cifra con coma decimal y sin separador de miles, por ejemplo 1500,5.");
        }
        row("es_ES", "empty, no name", mismatch(NoFigure::Blank), "",
            "No coinciden los tipos: uno de los campos está vacío. Escriba cada cifra con coma "
            "decimal y sin separador de miles, por ejemplo 1500,5.");
        row("es_ES", "not a number, no name", mismatch(NoFigure::NotANumber), "",
            "No coinciden los tipos: uno de los campos no contiene un número. Escriba cada cifra "
            "con coma decimal y sin separador de miles, por ejemplo 1500,5.");
        // A figure that is too large gets advice about its size in place of the advice on decimal
        // marks, since its notation was right. The sentence also changes its build to speak of the
        // figure, not the field.
        row("es_ES", "too large", mismatch(NoFigure::TooLarge), "Total Pasivo",
            "No coinciden los tipos: la cifra del campo «Total Pasivo» es demasiado grande para "
            "el programa. Escriba una cifra de hasta 1E+308 en valor absoluto.");
        row("es_ES", "too large, no name", mismatch(NoFigure::TooLarge), "",
            "No coinciden los tipos: la cifra de uno de los campos es demasiado grande para el "
            "programa. Escriba una cifra de hasta 1E+308 en valor absoluto.");
        // The advice offers 0 as well as a lower bound, since the program will not turn such a
        // figure into 0 by itself.
        row("es_ES", "too near zero", mismatch(NoFigure::TooSmall), "Total Pasivo",
            "No coinciden los tipos: la cifra del campo «Total Pasivo» está tan cerca de cero que "
            "el programa no la distingue del 0. Escriba 0 o una cifra de al menos 1E-300 en "
            "valor absoluto.");
        row("es_ES", "too near zero, no name", mismatch(NoFigure::TooSmall), "",
            "No coinciden los tipos: la cifra de uno de los campos está tan cerca de cero que el "
            "programa no la distingue del 0. Escriba 0 o una cifra de al menos 1E-300 en valor "
            "absoluto.");
        for (const char* locale : {"C", "en_US"}) {
            row(locale, "empty", mismatch(NoFigure::Blank), "Total Pasivo",
                "No coinciden los tipos: el campo «Total Pasivo» está vacío. Escriba cada cifra "
                "con punto decimal y sin separador de miles, por ejemplo 1500.5.");
            row(locale, "not a number, no name", mismatch(NoFigure::NotANumber), "",
                "No coinciden los tipos: uno de los campos no contiene un número. Escriba cada "
                "cifra con punto decimal y sin separador de miles, por ejemplo 1500.5.");
        }
        // The bound is written as the locale shows figures: a small "e" under C, a capital "E"
        // under es_ES.
        row("C", "too large", mismatch(NoFigure::TooLarge), "Total Pasivo",
            "No coinciden los tipos: la cifra del campo «Total Pasivo» es demasiado grande para "
            "el programa. Escriba una cifra de hasta 1e+308 en valor absoluto.");
        row("C", "too near zero, no name", mismatch(NoFigure::TooSmall), "",
            "No coinciden los tipos: la cifra de uno de los campos está tan cerca de cero que el "
            "programa no la distingue del 0. Escriba 0 o una cifra de al menos 1e-300 en valor "
            "absoluto.");
        row("es_ES", "division by zero", byZero, "Total Activo",
            "División por cero: el divisor de la fórmula, el campo «Total Activo», vale cero.");
        // byZero still carries the field "Text3", but without a name to show the whole clause
        // about the field is dropped.
        row("es_ES", "division by zero, no name", byZero, "",
            "División por cero: el divisor de la fórmula vale cero.");
        row("es_ES", "overflow", overflow, "",
            "Desbordamiento: el resultado es demasiado grande para calcularlo. Compruebe las "
            "cifras de la fórmula.");
        // The same kind as the row above, told apart by inAStep: the user learns that an
        // intermediate figure, not the result, went out of range.
        row("es_ES", "overflow in a step", overflowInAStep, "",
            "Desbordamiento: un paso del cálculo da una cifra demasiado grande para el programa. "
            "Compruebe las cifras de la fórmula.");
    }
    void failureReportsWordForWord() {
        QFETCH(QString, locale);
        QFETCH(Failure, failure);
        QFETCH(QString, name);
        QFETCH(QString, report);
        QCOMPARE(engine::failureMessage(failure, name, QLocale(locale)), report);
    }

    void decimalCommaReadsAndShowsTheComma() {
        // 2,5 / 0,5 is 5. Had the comma been dropped as a separator, 25 / 05 would also give 5, so
        // the next case checks the comma in the output as well.
        const Run r = run(shape("a/b"), {{"a", "2,5"}, {"b", "0,5"}}, QLocale("es_ES"));
        QCOMPARE(r.outcome.prompt, u"5"_s);
        const Run r2 = run(shape("a/b"), {{"a", "10"}, {"b", "4"}}, QLocale("es_ES"));
        QCOMPARE(r2.outcome.prompt, u"2,5"_s);
        const Run mb = run(shape("MB"), {{"a", "3"}, {"b", "2"}}, QLocale("es_ES"));
        QCOMPARE(mb.outcome.prompt, u"33,3333333333333%"_s);
    }

    void fieldsAreReadInOrderAndStopAtTheFirstMismatch() {
        // The inputs are listed against the order of the expression, so the test can tell that
        // reading follows the list and not the arithmetic.
        const Formula f = engine::numberFormula("C", {"b", "a"}, "a / b");
        QCOMPARE(run(f, {{"a", "1"}, {"b", "4"}}).read, QStringList({"b", "a"}));
        QCOMPARE(run(f, {{"a", "1"}, {"b", ""}}).read, QStringList({"b"}));  // a is never read
        // A field used twice is read once.
        QCOMPARE(run(shape("MB"), {{"a", "200"}, {"b", "150"}}).read, QStringList({"a", "b"}));
    }

    void expressionsNameExactlyTheirInputs() {
        for (const char* s :
             {"a/b", "a-b", "(a-b)/c", "a/(b+c)", "(a-b)/(c-d)", "(a+b)+c", "360/a", "MB"}) {
            const Formula f = shape(QString::fromLatin1(s));
            // Both lists are sorted because their orders may rightly differ. The shape "MB" uses a
            // twice but lists it once as input, so names() has to give each name once for the
            // comparison to hold.
            QStringList names = f.expression->names();
            QStringList inputs = f.inputs;
            names.sort();
            inputs.sort();
            QCOMPARE(names, inputs);
        }
    }

    void malformedExpressionsTellWhy_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fault");
        QTest::newRow("empty") << ""
                               << "falta un operando al final";
        QTest::newRow("no right operand") << "a /"
                                          << "falta un operando al final";
        // After the first "/" an operand is due, and the fault quotes the rest of the text from
        // the point where it is lacking: "/ b".
        QTest::newRow("two operators") << "a / / b"
                                       << "falta un operando antes de «/ b»";
        QTest::newRow("unclosed") << "(a - b"
                                  << "falta «)» al final";
        QTest::newRow("closed twice") << "(a - b))"
                                      << "sobra «)»";
        // "a" is a whole expression by itself, so what follows is reported as left over. The "%"
        // row ends the same way, because that sign is not an operator here.
        QTest::newRow("no operator") << "a b"
                                     << "sobra «b»";
        QTest::newRow("unknown operator") << "a % b"
                                          << "sobra «% b»";
    }
    void malformedExpressionsTellWhy() {
        QFETCH(QString, text);
        QFETCH(QString, fault);
        const engine::Expression::Parsed parsed = engine::Expression::parse(text);
        // A failed parse gives no expression at all, not a partial one, and the fault tells why.
        QVERIFY(!parsed.expression);
        QCOMPARE(parsed.fault, fault);
    }

    void formulaFaults_data() {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QStringList>("faults");
        QTest::newRow("whole, read in another order")
            << QStringList{"b", "a"} << "a / b" << QStringList{};
        // Using a field twice in the expression is fine. What counts as a fault is listing it
        // twice among the inputs, as the "read twice" row does.
        QTest::newRow("a field used twice, read once")
            << QStringList{"a", "b"} << "((a - b) / a) * 100" << QStringList{};
        QTest::newRow("named, not read")
            << QStringList{"a"} << "a / b"
            << QStringList{"la expresión «a / b» de C nombra b, que la fórmula no lee."};
        QTest::newRow("read, not named")
            << QStringList{"a", "b", "c"} << "a / b"
            << QStringList{"la fórmula de C lee c, que su expresión no nombra."};
        QTest::newRow("read twice") << QStringList{"a", "a", "b"} << "a / b"
                                    << QStringList{"la fórmula de C lee a más de una vez."};
        // Two surplus entries for a still give one message, so a fault is told per field and not
        // per repetition.
        QTest::newRow("read three times, told once")
            << QStringList{"a", "b", "a", "a"} << "a / b"
            << QStringList{"la fórmula de C lee a más de una vez."};
        // Only the parse fault is reported. Without an expression there are no names to hold
        // against the inputs, so a and b are not called unused.
        QTest::newRow("does not parse")
            << QStringList{"a", "b"} << "a / (b"
            << QStringList{"la expresión «a / (b» de C no se puede leer: falta «)» al final."};
    }
    void formulaFaults() {
        QFETCH(QStringList, inputs);
        QFETCH(QString, expression);
        QFETCH(QStringList, faults);
        // Declaring never throws; the formula keeps what it was given.
        const Formula f = engine::numberFormula("C", inputs, qPrintable(expression));
        QCOMPARE(f.inputs, inputs);
        QCOMPARE(f.text, expression);
        // The two members exclude each other: there is an expression exactly when the parse fault
        // is empty. Code that holds a formula may test either one.
        QCOMPARE(bool(f.expression), f.parseFault.isEmpty());
        QCOMPARE(engine::formulaFaults(f), faults);
    }

    // A formula whose expression does not parse, run without asking formulaFaults first, fails
    // with its faults: no field is read, no prompt is made and no failure kind is claimed.
    void aFormulaThatDoesNotParseFailsWithItsFaults_data() {
        QTest::addColumn<QString>("expression");
        QTest::newRow("unclosed") << "(a - b";
        QTest::newRow("empty") << "";
        QTest::newRow("no right operand") << "a /";
    }
    void aFormulaThatDoesNotParseFailsWithItsFaults() {
        QFETCH(QString, expression);
        const Formula f = engine::numberFormula("C", {"a", "b"}, qPrintable(expression));
        QVERIFY(!f.expression);
        // Both fields hold good figures, so nothing but the expression can stop this run.
        const Run r = run(f, {{"a", "1"}, {"b", "2"}});
        QCOMPARE(r.outcome.faults, engine::formulaFaults(f));
        // Needed beside the comparison above, which would also hold if both lists were empty.
        QVERIFY(!r.outcome.faults.isEmpty());
        QCOMPARE(r.outcome.failure, std::nullopt);
        QCOMPARE(r.outcome.prompt, QString());
        // The parse is checked before any field is asked for, so a broken formula does not touch
        // the screen.
        QCOMPARE(r.read, QStringList());
    }

    void clearWritesOneBlankIntoEachFieldInOrder() {
        QStringList written;
        // The names are out of alphabetical order on purpose of the check: a list that got sorted
        // on the way would fail the last comparison.
        engine::runClear(engine::clearList("C", {"Text3", "Text1", "Text2"}),
                         [&](const QString& field, const QString& text) {
                             // What is written is one space, not an empty text. A failed QCOMPARE
                             // returns from this lambda alone, but the field is then not recorded,
                             // so the final comparison fails too.
                             QCOMPARE(text, u" "_s);
                             written << field;
                         });
        QCOMPARE(written, QStringList({"Text3", "Text1", "Text2"}));
    }
};

// Like the figures test, this needs no GUI: the fields are a hash and the prompt is a string.
QTEST_GUILESS_MAIN(FormulaTest)
#include "unit_formula.moc"
