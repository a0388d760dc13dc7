// Formula and clear buttons on a built screen, with recorded and with real message boxes.
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "runtime/qtruntime.h"
#include "support/cases.h"
#include "support/driver.h"
#include "support/expect.h"
#include "support/testmain.h"

using namespace Qt::Literals::StringLiterals;

using namespace description;

namespace {

// A small calculator screen: two labelled fields, a quotient, a percentage and a clear button.
description::Screen calculator(int) {
    WindowDesc window{.name = "Form1",
                      .caption = "Prueba",
                      .clientWidth = 6000,
                      .clientHeight = 3000,
                      .closeBox = true};
    // Each label ends where its field begins (60 + 240 = 300, 660 + 240 = 900). The link made by
    // withNamedField lets a report name a field by its label; without it the report falls back on
    // general words.
    std::vector<ControlDesc> controls = {
        button("Command1", {3000, 300, 2400, 495}, 0, "Q = Text1 / Text2"),
        button("Command2", {3000, 900, 2400, 495}, 1, "P"),
        button("Command3", {3000, 1500, 2400, 495}, 2, "Borrar"),
        field("Text1", {300, 300, 1455, 375}, 3),
        field("Text2", {300, 900, 1455, 375}, 4),
        label("Label1", {300, 60, 1455, 240}, 5, "Dividendo").withNamedField("Text1"),
        label("Label2", {300, 660, 1455, 240}, 6, "Divisor").withNamedField("Text2"),
    };
    // The names here must match the controls above. The two formulas divide by different fields:
    // Command1 by Text2, Command2 by Text1, so a zero in Text1 is a division by zero for the
    // percentage but a plain 0 for the quotient.
    std::vector<description::Action> actions = {
        engine::numberFormula("Command1", {"Text1", "Text2"}, "Text1 / Text2"),
        engine::percentFormula("Command2", {"Text1", "Text2"}, "((Text1 - Text2) / Text1) * 100"),
        engine::clearList("Command3", {"Text2", "Text1"}),
    };
    return {{window, std::move(controls)}, std::move(actions)};
}

// The language the environment names (LC_ALL, then LC_NUMERIC, then LANG, as Qt reads them):
// "es" for es_ES.UTF-8, "C" for none.
QString startingLanguage() {
    // An unset variable and one set to nothing both come back empty, so an empty LC_ALL falls
    // through to LC_NUMERIC and then to LANG.
    QString name = qEnvironmentVariable("LC_ALL");
    if (name.isEmpty()) name = qEnvironmentVariable("LC_NUMERIC");
    if (name.isEmpty()) name = qEnvironmentVariable("LANG");
    // Cuts the encoding first, then the region: "es_ES.UTF-8" becomes "es_ES", then "es";
    // "C.UTF-8" becomes "C". POSIX is another name for the C locale and is folded into it.
    const QString language = name.section(u'.', 0, 0).section(u'_', 0, 0);
    return language.isEmpty() || language == u"POSIX" ? u"C"_s : language;
}

// The decimal separator of the language the environment names, for the languages the tests are
// run in; empty for any other.
QString separatorOfStartingLanguage() {
    // Worked out from the environment and not from QLocale, so that the tests can hold QLocale
    // against an independent answer. Callers must take the empty result as a reason to skip, not
    // as a separator.
    const QString language = startingLanguage();
    if (language == u"es" || language == u"fr") return u","_s;
    if (language == u"C" || language == u"en") return u"."_s;
    return {};
}

// Clicks OK on each real message box as it comes up, noting its caption, text and icon.
struct BoxWatcher {
    // Two entries for each box, caption then text, so box n (from 0) has its caption at 2n and its
    // text at 2n + 1, while its icon is at n in the list below.
    QStringList seen;
    QList<QMessageBox::Icon> icons;
    // The tests read the lists straight after a click without waiting, so the timer must be
    // running before the click that brings a box up; it ticks inside the box's own event loop.
    QTimer poll;
    explicit BoxWatcher(QObject* context) {
        // The lambda holds this watcher's address. The timer is a member and dies with the
        // watcher, so no tick can reach a watcher that is gone.
        QObject::connect(&poll, &QTimer::timeout, context, [this] {
            // Null when no modal widget is up or when it is not a message box; that tick does
            // nothing and the next one looks again.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            // Noted before the click below, since that click dismisses the box.
            seen << box->windowTitle() << box->text();
            icons << box->icon();
            // Checked ahead of the next line, which takes the first button and needs the list not
            // to be empty.
            QCOMPARE(box->buttons().size(), 1);
            QCOMPARE(box->standardButton(box->buttons().first()), QMessageBox::Ok);
            harness::click(box->button(QMessageBox::Ok));
        });
        poll.start(20);
    }
};

}  // namespace

// Drives the calculator screen through its buttons. Each test that needs a screen builds its own
// Driver, so no field text or event carries over between tests. A Driver given just the screen
// records what a click reports, to be read with take(); one given a QtRuntime puts up real message
// boxes, which a BoxWatcher must dismiss.
class ActionsTest : public QObject {
    Q_OBJECT
  private slots:
    // The suites run under the locale they are started in; the comma languages must give it.
    void suiteRunsUnderTheLocaleItWasStartedIn() {
        // The default locale must be the system's; the separator is then checked against the
        // environment, so a language that was named but not honoured fails here.
        QCOMPARE(QLocale(), QLocale::system());
        const QString separator = separatorOfStartingLanguage();
        if (separator.isEmpty()) QSKIP("a language these tests know no separator for");
        QCOMPARE(QLocale().decimalPoint(), separator);
    }

    // 250 / 400 = 0.625. The fields are compared afterwards because a formula must read its inputs
    // without rewriting them.
    void formulaClickShowsOneResultAndChangesNothing() {
        Driver d(calculator);
        d.type(1, "Text1", "250");
        d.type(1, "Text2", "400");
        d.click(1, "Command1");
        expectEvents(d.runtime.take(), {Expect::result("0.625")}, clickOn(d.screen(1), "Command1"));
        QCOMPARE(d.text(1, "Text1"), u"250"_s);
        QCOMPARE(d.text(1, "Text2"), u"400"_s);
    }

    // Goes through two failures and then a success on one screen, to show that a report neither
    // ends the program nor disturbs what was typed. Each take() hands over what came since the
    // last one, so one expected event per click also proves that nothing was reported twice.
    void failureIsReportedOnceAndTheProgramGoesOn() {
        Driver d(calculator);
        d.click(1, "Command1");  // both fields empty: still one report
        expectEvents(d.runtime.take(), {Expect::typeMismatch()}, clickOn(d.screen(1), "Command1"));
        d.type(1, "Text1", "5");
        d.type(1, "Text2", "0");
        d.click(1, "Command1");
        expectEvents(d.runtime.take(), {Expect::divisionByZero()},
                     clickOn(d.screen(1), "Command1"));
        QVERIFY(!d.runtime.ended);
        QCOMPARE(d.text(1, "Text1"), u"5"_s);  // typed figures survive the report
        QVERIFY(d.screen(1)->isVisible());
        // Typing adds to what the field holds, so Text2 now reads "02". The percentage is ((5 - 2)
        // / 5) * 100 = 60.
        d.type(1, "Text2", "2");
        d.click(1, "Command2");  // "0" then "2" reads 2
        expectEvents(d.runtime.take(), {Expect::result("60%")}, clickOn(d.screen(1), "Command2"));
    }

    // Clearing puts a single blank in each field, not an empty text. A blank alone is a type
    // mismatch and not a zero, while a blank before figures is passed over: " 500" / " 125" gives
    // 4.
    void clearLeavesOneBlankAndFiguresTypedAfterItRead() {
        Driver d(calculator);
        d.type(1, "Text1", "200");
        d.type(1, "Text2", "150");
        d.click(1, "Command3");
        QCOMPARE(d.text(1, "Text1"), u" "_s);
        QCOMPARE(d.text(1, "Text2"), u" "_s);
        // Clearing is silent: it leaves no event behind, so the report taken next belongs to
        // Command2 alone.
        QVERIFY(d.runtime.events.isEmpty());
        d.click(1, "Command2");
        expectEvents(d.runtime.take(), {Expect::typeMismatch()}, clickOn(d.screen(1), "Command2"));
        d.type(1, "Text1", "500");  // joins the blank
        d.type(1, "Text2", "125");
        QCOMPARE(d.text(1, "Text1"), u" 500"_s);
        d.click(1, "Command1");
        expectEvents(d.runtime.take(), {Expect::result("4")}, clickOn(d.screen(1), "Command1"));
    }

    // A figure typed with the user's separator reads, the result shows it, and the other
    // separator is no number.
    void userDecimalSeparatorIsReadAndShown() {
        // 10 / 4 = 2.5 checks the separator in the output; 10 / 2.5 = 4 then checks it in the
        // input.
        Driver d(calculator);
        d.type(1, "Text1", "10");
        d.type(1, "Text2", "4");
        d.click(1, "Command1");
        expectEvents(d.runtime.take(), {Expect::result("2.5")}, clickOn(d.screen(1), "Command1"));
        // Without clearing first, the new figure would be added to the "4" already there.
        d.field(1, "Text2")->clear();
        d.type(1, "Text2", "2.5");
        // type() takes figures written with a point and enters the user's separator: "2.5" arrives
        // as "2,5" in a comma language.
        QCOMPARE(d.text(1, "Text2"), u"2"_s + QLocale().decimalPoint() + u'5');
        d.click(1, "Command1");
        expectEvents(d.runtime.take(), {Expect::result("4")}, clickOn(d.screen(1), "Command1"));
        d.field(1, "Text2")->clear();
        // The sign that is not the user's: a point in a comma language, otherwise a comma. The
        // keys go straight to the field on the next line, because type() would turn a point into
        // the user's own separator.
        const QChar other = QLocale().decimalPoint() == u"," ? u'.' : u',';
        QTest::keyClicks(d.field(1, "Text2"), u"2"_s + other + u'5');
        d.click(1, "Command1");
        expectEvents(d.runtime.take(), {Expect::typeMismatch()}, clickOn(d.screen(1), "Command1"));
    }

    // The real boxes: modal, captioned Quelbrin, OK only; dismissed with a click on OK.
    void realMessageBoxesAreShownAndDismissed() {
        // Declared before the driver that is given it, so it is destroyed after the driver.
        runtime::QtRuntime rt;
        Driver d(rt, calculator);
        d.type(1, "Text1", "1");
        d.type(1, "Text2", "3");
        BoxWatcher boxes(this);
        d.click(1, "Command1");
        // Replaces the text; typing would add to the "3" and make "30", which divides without a
        // failure.
        d.field(1, "Text2")->setText("0");
        d.click(1, "Command1");
        boxes.poll.stop();
        // Two boxes at two entries each: the result of 1 / 3, then the division by zero.
        QCOMPARE(boxes.seen.size(), 4);
        QCOMPARE(boxes.seen[0], u"Quelbrin"_s);
        QCOMPARE(boxes.seen[1], Expect::result("0.333333333333333").prompt());
        // A result comes without an icon; failure reports carry the warning icon, as the
        // table-driven test below checks.
        QCOMPARE(boxes.icons[0], QMessageBox::NoIcon);
        QCOMPARE(boxes.seen[2], u"Quelbrin"_s);
        QCOMPARE(boxes.seen[3],
                 u"División por cero: el divisor de la fórmula, el campo «Divisor», "
                 "vale cero."_s);
        QVERIFY(d.screen(1)->isVisible());
    }

    // The failure reports as the user reads them, word for word, in the notation of the locale
    // the suite runs in: the field by its label, else in general words, and how to type a figure.
    void failureReportsSayWhatWentWrongInSpanish_data() {
        // The columns must stay in the order in which the row helper streams its values, and their
        // names must match the QFETCH calls of the test.
        QTest::addColumn<QString>("dividend");
        QTest::addColumn<QString>("divisor");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("commaReport");
        QTest::addColumn<QString>("pointReport");
        QTest::addColumn<QString>("cReport");  // the C locale writes a small e before an exponent
        // A missing point text falls back on the comma text, and a missing C text on the point
        // text. A report without figures is therefore given once, and one that differs just in its
        // exponent passes nullptr for the point text and then its C wording.
        auto row = [](const char* name, const char* dividend, const char* divisor,
                      const char* button, const char* comma, const char* point = nullptr,
                      const char* c = nullptr) {
            const QString pointed = QString::fromUtf8(point ? point : comma);
            QTest::newRow(name) << QString::fromUtf8(dividend) << QString::fromUtf8(divisor)
                                << QString::fromLatin1(button) << QString::fromUtf8(comma)
                                << pointed << (c ? QString::fromUtf8(c) : pointed);
        };
        row("empty, named by its label", "", "3", "Command1",
            "No coinciden los tipos: el campo «Dividendo» está vacío. Escriba cada cifra con coma "
            "decimal y sin separador de miles, por ejemplo 1500,5.",
            "No coinciden los tipos: el campo «Dividendo» está vacío. Escriba cada cifra con punto "
            "decimal y sin separador de miles, por ejemplo 1500.5.");
        // The figure is typed as it stands. A thousands separator makes it no number in a comma
        // language, and the mix of signs makes it none in a point language either.
        row("thousands separator, named by its label", "1.500,5", "3", "Command1",
            "No coinciden los tipos: el campo «Dividendo» no contiene un número. Escriba cada "
            "cifra con coma decimal y sin separador de miles, por ejemplo 1500,5.",
            "No coinciden los tipos: el campo «Dividendo» no contiene un número. Escriba cada "
            "cifra con punto decimal y sin separador de miles, por ejemplo 1500.5.");
        // A lone blank is reported as an empty field, in the same words as no text at all.
        row("blank, no label", "5", " ", "Command1",
            "No coinciden los tipos: uno de los campos está vacío. Escriba cada cifra con coma "
            "decimal y sin separador de miles, por ejemplo 1500,5.",
            "No coinciden los tipos: uno de los campos está vacío. Escriba cada cifra con punto "
            "decimal y sin separador de miles, por ejemplo 1500.5.");
        row("letters, no label", "5", "12x", "Command1",
            "No coinciden los tipos: uno de los campos no contiene un número. Escriba cada cifra "
            "con coma decimal y sin separador de miles, por ejemplo 1500,5.",
            "No coinciden los tipos: uno de los campos no contiene un número. Escriba cada cifra "
            "con punto decimal y sin separador de miles, por ejemplo 1500.5.");
        // Beyond the range of a double, which ends near 1.8E+308. The sign makes no difference,
        // hence the limit given as an absolute value.
        row("too large, named by its label", "-1e400", "3", "Command1",
            "No coinciden los tipos: la cifra del campo «Dividendo» es demasiado grande para el "
            "programa. Escriba una cifra de hasta 1E+308 en valor absoluto.",
            nullptr,
            "No coinciden los tipos: la cifra del campo «Dividendo» es demasiado grande para el "
            "programa. Escriba una cifra de hasta 1e+308 en valor absoluto.");
        // Below the smallest double above zero, about 4.9E-324. It is reported as a figure that
        // cannot be told from 0, not as a division by zero, although it stands in the divisor.
        row("too near zero, no label", "5", "1e-400", "Command1",
            "No coinciden los tipos: la cifra de uno de los campos está tan cerca de cero que el "
            "programa no la distingue del 0. Escriba 0 o una cifra de al menos 1E-300 en valor "
            "absoluto.",
            nullptr,
            "No coinciden los tipos: la cifra de uno de los campos está tan cerca de cero que el "
            "programa no la distingue del 0. Escriba 0 o una cifra de al menos 1e-300 en valor "
            "absoluto.");
        // Command2 divides by Text1, so the divisor here is the field labelled «Dividendo».
        row("division by zero, the divisor named by its label", "0", "5", "Command2",
            "División por cero: el divisor de la fórmula, el campo «Dividendo», vale cero.");
        row("division by zero, no label", "5", "0", "Command1",
            "División por cero: el divisor de la fórmula vale cero.");
        // Both figures fit a double, but their quotient, 1E+600, does not.
        row("overflow of the result", "1E+300", "1E-300", "Command1",
            "Desbordamiento: el resultado es demasiado grande para calcularlo. Compruebe las "
            "cifras de la fórmula.");
        row("negative overflow of the result", "-1E+300", "1E-300", "Command1",
            "Desbordamiento: el resultado es demasiado grande para calcularlo. Compruebe las "
            "cifras de la fórmula.");
        // Text1 - Text2 is 2E+308, already too large before the division, so the report speaks of
        // a step and not of the result.
        row("overflow in a step", "1E+308", "-1E+308", "Command2",
            "Desbordamiento: un paso del cálculo da una cifra demasiado grande para el programa. "
            "Compruebe las cifras de la fórmula.");
    }
    void failureReportsSayWhatWentWrongInSpanish() {
        QFETCH(QString, dividend);
        QFETCH(QString, divisor);
        QFETCH(QString, button);
        QFETCH(QString, commaReport);
        QFETCH(QString, pointReport);
        QFETCH(QString, cReport);
        const QString separator = separatorOfStartingLanguage();
        // Skipped before a screen is built: without a known separator there is no telling which of
        // the three wordings to expect.
        if (separator.isEmpty()) QSKIP("a language these tests know no separator for");
        runtime::QtRuntime rt;
        Driver d(rt, calculator);
        // The dividend's label shows a colon and a blank after its name; the divisor's label is
        // unlinked, so the divisor has no name.
        qobject_cast<QLabel*>(d.control(1, "Label1"))->setText(u"Dividendo: "_s);
        // With the link gone, reports about Text2 must use general words; the test above, which
        // keeps the link, expects «Divisor» by name.
        qobject_cast<QLabel*>(d.control(1, "Label2"))->setBuddy(nullptr);
        // Enters the text exactly as the row has it; type() would put the user's separator in
        // place of a point and spoil rows such as "1.500,5".
        d.typeKeys(1, "Text1", dividend);
        d.typeKeys(1, "Text2", divisor);
        BoxWatcher boxes(this);
        d.click(1, button);
        boxes.poll.stop();
        // The comma is tested first, so the C wording is picked just among the point languages:
        // "es" takes the comma text, "C" the C text and "en" the point text.
        const QString report = separator == u","            ? commaReport
                               : startingLanguage() == u"C" ? cReport
                                                            : pointReport;
        // Comparing the whole list also proves that a single box came up; a second one would add
        // two more entries.
        QCOMPARE(boxes.seen, (QStringList{u"Quelbrin"_s, report}));
        QCOMPARE(boxes.icons, QList<QMessageBox::Icon>{QMessageBox::Warning});
    }
};

// The class has Q_OBJECT and is defined in a .cpp file, so the moc output included below must come
// after it in this same file.
QUELBRIN_TEST_MAIN(ActionsTest)
#include "ui_actions.moc"
