// The debt ratios screen and the two profitability screens: formulas, clear buttons, focus,
// and the figures that stay on a screen while the user is away.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "support/cases.h"
#include "support/driver.h"
#include "support/testmain.h"

using namespace Qt::Literals::StringLiterals;

// Drives screens 3, 4 and 12 through their fields and buttons and compares the results or errors
// they report with expected ones. Most tests are tables: a _data function lists screen, fields,
// button and outcome, and shared helpers play each row. LoggedScreen is used where the order of
// field reads matters, Driver where the test walks between screens as a user would. Events pile up
// in the runtime until take() collects them, so tests drain it before the step they want to judge.
class ProfitabilityDebtTest : public QObject {
    Q_OBJECT
  private slots:
    // A field that a row doesn't list stays empty, which the rows expecting a type mismatch rely
    // on.
    void formulas_data() {
        formulaColumns();
        const auto row = formulaRow;
        using E = Expect;
        // Form3
        row("RE", 3, {"Text2=250", "Text3=400"}, "Command2", E::result("0.625"));
        row("RE equal figures", 3, {"Text2=400", "Text3=400"}, "Command2", E::result("1"));
        // A zero divisor has two outcomes: 250 / 0 is a division by zero, while 0 / 0 in the next
        // row is reported as an error of its own.
        row("RE zero divisor", 3, {"Text2=250", "Text3=0"}, "Command2", E::divisionByZero());
        row("RE zero by zero", 3, {"Text2=0", "Text3=0"}, "Command2", E::zeroByZero());
        // Text2 is empty and Text3 is 0, so two errors are possible. The type mismatch must win,
        // because the fields are converted before anything is divided.
        row("RE empty dividend before zero divisor", 3, {"Text3=0"}, "Command2", E::typeMismatch());
        // 120 / 300 = 0.4. Taking the fields in the order of their numbers would give 300 / 120 =
        // 2.5.
        row("RPC upper field is the dividend", 3, {"Text6=120", "Text5=300"}, "Command3",
            E::result("0.4"));
        // The figures belong to RE. RPC must read its own empty fields and not borrow from the
        // block above.
        row("RPC other block filled only", 3, {"Text2=250", "Text3=400"}, "Command3",
            E::typeMismatch());
        // 120 / 420 = 0.28571428571428571..., rounded to 15 significant digits, so the last one
        // shown is 6.
        row("RPCT fifteen digits", 3, {"Text7=120", "Text8=420"}, "Command5",
            E::result("0.285714285714286"));
        row("RPCT other block filled only", 3, {"Text2=250", "Text3=400"}, "Command5",
            E::typeMismatch());
        row("RPCT blanks around", 3, {"Text7= 80 ", "Text8=160 "}, "Command5", E::result("0.5"));
        // Form4: MB alone shows a percentage, the quotient taken before the factor 100.
        row("MB", 4, {"Text2=800", "Text3=600"}, "Command2", E::result("25%"));
        // (3 - 2) / 3 * 100. The 15 digits include those before the decimal point, so 13 threes
        // follow it.
        row("MB repeating", 4, {"Text2=3", "Text3=2"}, "Command2", E::result("33.3333333333333%"));
        // The order shows in the last digit. 15 / 199 * 100 is exactly 7.53768844221105527...,
        // which rounds to ...106, and multiplying first gives just that. Dividing first rounds the
        // quotient slightly down, the factor 100 enlarges the error, and the result falls to
        // ...105.
        row("MB divides before multiplying", 4, {"Text2=199", "Text3=184"}, "Command2",
            E::result("7.53768844221105%"));
        // Costs above sales are allowed: (100 - 150) / 100 = -0.5.
        row("MB negative", 4, {"Text2=100", "Text3=150"}, "Command2", E::result("-50%"));
        row("MB no costs", 4, {"Text2=100", "Text3=0"}, "Command2", E::result("100%"));
        row("MB fractions", 4, {"Text2=2.5", "Text3=0.5"}, "Command2", E::result("80%"));
        // The dividend is 0 - 600, so this is a plain division by zero; only when the costs are 0
        // too does it become zero by zero.
        row("MB zero sales", 4, {"Text2=0", "Text3=600"}, "Command2", E::divisionByZero());
        row("MB zero by zero", 4, {"Text2=0", "Text3=0"}, "Command2", E::zeroByZero());
        row("MB costs empty before zero sales", 4, {"Text2=0"}, "Command2", E::typeMismatch());
        row("RAT", 4, {"Text7=900", "Text8=600"}, "Command3", E::result("1.5"));
        row("RAT zero divisor", 4, {"Text7=900", "Text8=0"}, "Command3", E::divisionByZero());
        row("REI", 4, {"Text10=45", "Text11=300"}, "Command4", E::result("0.15"));
        // The whole text must be a number: the leading 45 is not accepted on its own.
        row("REI digits then letters", 4, {"Text10=45abc", "Text11=300"}, "Command4",
            E::typeMismatch());
        row("REI zero divisor", 4, {"Text10=45", "Text11=0"}, "Command4", E::divisionByZero());
        // Form12
        row("CC", 12, {"Text2=120", "Text3=20", "Text4=600", "Text5=100"}, "Command2",
            E::result("0.2"));
        // (20 - 50) / (600 - 100) = -30 / 500 = -0.06. Both operands are differences of two
        // fields.
        row("CC negative", 12, {"Text2=20", "Text3=50", "Text4=600", "Text5=100"}, "Command2",
            E::result("-0.06"));
        // No field holds 0 here; the divisor becomes 0 through 500 - 500.
        row("CC zero divisor", 12, {"Text2=120", "Text3=20", "Text4=500", "Text5=500"}, "Command2",
            E::divisionByZero());
        row("CC zero by zero", 12, {"Text2=100", "Text3=100", "Text4=500", "Text5=500"}, "Command2",
            E::zeroByZero());
        // Each difference is 2e308, beyond the largest double of about 1.8e308. The overflow must
        // be reported, not the quotient of two infinities.
        row("CC overflowed operands", 12,
            {"Text2=1e308", "Text3=-1e308", "Text4=1e308", "Text5=-1e308"}, "Command2",
            E::overflow());
        // Here only the dividend overflows, to -2e308, and the divisor is 1: the negative
        // direction counts as overflow too.
        row("CC negative overflow", 12, {"Text2=-1e308", "Text3=1e308", "Text4=2", "Text5=1"},
            "Command2", E::overflow());
        // Text3 is empty while Text4 - Text5 is 0; as with RE, the failed conversion comes before
        // the division.
        row("CC empty field before zero divisor", 12, {"Text2=120", "Text4=500", "Text5=500"},
            "Command2", E::typeMismatch());
        row("UA upper field is the dividend", 12, {"Text7=90", "Text6=30"}, "Command3",
            E::result("3"));
        row("UA swapped", 12, {"Text7=30", "Text6=90"}, "Command3", E::result("0.333333333333333"));
        row("UA zero divisor", 12, {"Text7=90", "Text6=0"}, "Command3", E::divisionByZero());
        row("DA", 12, {"Text10=50", "Text11=20"}, "Command4", E::result("2.5"));
        row("DA zero divisor", 12, {"Text10=50", "Text11=0"}, "Command4", E::divisionByZero());
        row("DA letters", 12, {"Text10=abc", "Text11=20"}, "Command4", E::typeMismatch());
    }
    void formulas() { checkFormulaRow(); }

    // Each row gives the exact sequence of reads. The result confirms which value went where,
    // since no two fields of a screen hold the same number.
    void formulasReadEachFieldOnceInOrder_data() {
        readOrderColumns();
        // The fields hold 2, 3, 4 ... in the order of their numbers.
        QTest::newRow("RE") << 3 << "Command2" << QStringList{"Text2", "Text3"}
                            << Expect::result("0.666666666666667");
        // Form3 has no input Text4, so Text5 holds 4 and Text6 holds 5: 5 / 4 = 1.25.
        QTest::newRow("RPC upper field first")
            << 3 << "Command3" << QStringList{"Text6", "Text5"} << Expect::result("1.25");
        QTest::newRow("RPCT") << 3 << "Command5" << QStringList{"Text7", "Text8"}
                              << Expect::result("0.857142857142857");
        // The formula needs sales twice, (2 - 3) / 2, yet Text2 may appear only once in the reads.
        QTest::newRow("MB reads sales once")
            << 4 << "Command2" << QStringList{"Text2", "Text3"} << Expect::result("-50%");
        QTest::newRow("REI") << 4 << "Command4" << QStringList{"Text10", "Text11"}
                             << Expect::result("0.857142857142857");
        // (2 - 3) / (4 - 5) = 1.
        QTest::newRow("CC four fields")
            << 12 << "Command2" << QStringList{"Text2", "Text3", "Text4", "Text5"}
            << Expect::result("1");
        // Text6 holds 6 and Text7 holds 7, so 7 / 6 shows that the field with the higher number is
        // the dividend.
        QTest::newRow("UA upper field first") << 12 << "Command3" << QStringList{"Text7", "Text6"}
                                              << Expect::result("1.16666666666667");
    }
    void formulasReadEachFieldOnceInOrder() { checkReadOrderRow(Fill::Counting); }

    // The order column lists the fields exactly as they must be written. It skips the numbers that
    // no formula reads, such as Text4 on Form3.
    void clearWritesOneBlankIntoEachFieldInOrder_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("Form3") << 3 << "Command4"
                               << QStringList{"Text2", "Text3", "Text5", "Text6", "Text7", "Text8"};
        QTest::newRow("Form4") << 4 << "Command5" << QStringList{"Text2", "Text3",  "Text7",
                                                                 "Text8", "Text10", "Text11"};
        // Text4 comes between Text7 and Text10 here, so sorting this list by number would break
        // the row.
        QTest::newRow("Form12 Text4 after Text7")
            << 12 << "Command5" << QStringList{"Text2", "Text3", "Text5",  "Text6",
                                               "Text7", "Text4", "Text10", "Text11"};
    }
    void clearWritesOneBlankIntoEachFieldInOrder() {
        QFETCH(int, screen);
        QFETCH(QString, button);
        QFETCH(QStringList, order);
        checkClearOrder(screen, button, order, u"12 x"_s);
    }

    // The last column is the field each formula reads first, which is its dividend or the first
    // part of it. For RPC and UA that is the field with the higher number, Text6 and Text7.
    void afterClearAFormulaStopsAtItsFirstField_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("clear");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("first");
        QTest::newRow("RE") << 3 << "Command4"
                            << "Command2"
                            << "Text2";
        QTest::newRow("RPC") << 3 << "Command4"
                             << "Command3"
                             << "Text6";
        QTest::newRow("RPCT") << 3 << "Command4"
                              << "Command5"
                              << "Text7";
        QTest::newRow("MB") << 4 << "Command5"
                            << "Command2"
                            << "Text2";
        QTest::newRow("RAT") << 4 << "Command5"
                             << "Command3"
                             << "Text7";
        QTest::newRow("REI") << 4 << "Command5"
                             << "Command4"
                             << "Text10";
        QTest::newRow("CC") << 12 << "Command5"
                            << "Command2"
                            << "Text2";
        QTest::newRow("UA") << 12 << "Command5"
                            << "Command3"
                            << "Text7";
        QTest::newRow("DA") << 12 << "Command5"
                            << "Command4"
                            << "Text10";
    }
    void afterClearAFormulaStopsAtItsFirstField() {
        QFETCH(int, screen);
        QFETCH(QString, clear);
        QFETCH(QString, button);
        QFETCH(QString, first);
        LoggedScreen s(screen);
        // Every field gets a valid number first, so a type mismatch later can only come from the
        // clear button's blanks.
        for (const QString& name : inputFields(screen)) s.type(name, u"5"_s);
        s.click(clear);
        // Typing and clearing are done; emptying the log leaves only what the formula itself
        // reads.
        s.runtime.log.clear();
        s.click(button);
        // The whole log is compared: a second read would mean that the formula went on after its
        // first field failed to convert.
        QCOMPARE(s.runtime.log, QStringList{u"read "_s + first});
        expectEvents(s.runtime.take(), {Expect::typeMismatch()}, clickOn(s.window, button));
    }

    // The figures and results are those of the formulas test, so a clear beforehand must make no
    // difference once the fields are filled again.
    void clearThenFormula_data() {
        clearThenFormulaColumns();
        clearThenFormulaRow("RE", 3, "Command4", "Command2", {"Text2=250", "Text3=400"},
                            Expect::result("0.625"));
        clearThenFormulaRow("MB", 4, "Command5", "Command2", {"Text2=800", "Text3=600"},
                            Expect::result("25%"));
        clearThenFormulaRow("DA", 12, "Command5", "Command4", {"Text10=50", "Text11=20"},
                            Expect::result("2.5"));
    }
    void clearThenFormula() { checkClearThenFormulaRow(); }

    void moAndMnOfferNothingToTypeOrPress() {
        Driver d;
        walk(d, roadTo(4));
        QWidget* form4 = d.screen(4);
        const QStringList before = explanations(form4);
        // The band between the divider under MB and the one under MN holds no field and no button.
        const int top = d.control(4, u"Image5"_s)->geometry().bottom();
        const int bottom = d.control(4, u"Image2"_s)->geometry().top();
        // With the edges swapped, nearly every widget would count as outside the band and the loop
        // below would prove nothing.
        QVERIFY(top < bottom);
        for (auto* w : form4->findChildren<QWidget*>()) {
            if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractButton*>(w)) continue;
            const QRect g = w->geometry();
            // A widget must lie wholly above or wholly below the band; one that only touches an
            // edge row fails.
            QVERIFY2(g.bottom() < top || g.top() > bottom, qPrintable(w->objectName()));
        }
        // Their explanation boxes take no typing, and clicks there start nothing.
        d.runtime.take();
        // Return is pressed after the digits, so a press that reaches a button through the
        // keyboard would be noticed as well.
        for (const char* name : {"Text4", "Text5", "Image4", "Label2", "Label6"}) {
            QWidget* w = d.control(4, QString::fromLatin1(name));
            harness::click(w);
            QTest::keyClicks(w, u"99"_s);
            QTest::keyClick(w, Qt::Key_Return);
        }
        QCOMPARE(explanations(form4), before);
        QVERIFY(d.runtime.take().isEmpty());
        QCOMPARE(d.visibleScreen(), 4);
    }

    // The last column is the screen expected afterwards: the back buttons lead to 2, while
    // Form12's clear button stays on 12. The empty lists mean that no result or error may be
    // reported.
    void keyboardRightAfterOpening_data() {
        keyboardColumns();
        QTest::newRow("Form3 back button") << 3 << "Command1" << QList<Expect>{} << 2;
        QTest::newRow("Form4 back button") << 4 << "Command1" << QList<Expect>{} << 2;
        QTest::newRow("Form12 clear button") << 12 << "Command5" << QList<Expect>{} << 12;
    }
    void keyboardRightAfterOpening() { checkKeyboardRow(); }

    // Tab order differs from reading order: on Form3 it reaches the divisor Text5 before the
    // dividend Text6, and on Form4 the costs in Text3 before the sales in Text2.
    void focusVisitsTheLowerFieldFirst_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QStringList>("next");
        QTest::newRow("Form3 RPC")
            << 3 << "Text4" << QStringList{"Command3", "Text5", "Text6", "Command4"};
        QTest::newRow("Form4 MB") << 4 << "Command1"
                                  << QStringList{"Command2", "Text3", "Text2", "Text1", "Text4"};
        QTest::newRow("Form12 CC and UA")
            << 12 << "Text3" << QStringList{"Command2", "Command1", "Text4", "Text5",
                                            "Command3", "Text6",    "Text7", "Text8"};
    }
    void focusVisitsTheLowerFieldFirst() {
        QFETCH(int, screen);
        QFETCH(QString, from);
        QFETCH(QStringList, next);
        Driver d;
        walk(d, roadTo(screen));
        // Key presses go to the active window, so it has to be active before focus is set and Tab
        // is pressed.
        QVERIFY(activated(d.screen(screen)));
        d.control(screen, from)->setFocus(Qt::MouseFocusReason);
        // The length of the list decides how many steps are taken, so a longer list in a row
        // checks further along the chain.
        QCOMPARE(tabbed(int(next.size())), next);
    }

    void figuresStayWhileTheUserIsAway() {
        Driver d;
        walk(d, roadTo(3));
        typeAll(d, 3,
                {"Text2=250", "Text3=400", "Text6=120", "Text5=300", "Text7=120", "Text8=420"});
        walk(d, {{3, "Command1"}});
        QCOMPARE(d.visibleScreen(), 2);
        walk(d, {{2, "Command1"}});  // "Razones de endeudamiento" again
        QCOMPARE(d.visibleScreen(), 3);
        QCOMPARE(d.text(3, u"Text6"_s), u"120"_s);
        QCOMPARE(d.text(3, u"Text8"_s), u"420"_s);
        d.runtime.take();
        // Nothing has been typed since the return, so these results can only come from the figures
        // that stayed.
        walk(d, {{3, "Command2"}, {3, "Command3"}, {3, "Command5"}});
        expectEvents(
            d.runtime.take(),
            {Expect::result("0.625"), Expect::result("0.4"), Expect::result("0.285714285714286")},
            clickOn(d.screen(3), "Command2, Command3 and Command5"));

        // Both profitability screens keep theirs, although Form12's back button leads to the index.
        walk(d, {{3, "Command1"}, {2, "Command2"}});
        // Form4 is filled before Command6 moves on to Form12. Form12's Command1 then leads to
        // screen 2, so Form4 has to be opened anew from there.
        typeAll(d, 4, {"Text2=800", "Text3=600"});
        walk(d, {{4, "Command6"}});
        typeAll(d, 12, {"Text10=50", "Text11=20"});
        walk(d, {{12, "Command1"}});
        QCOMPARE(d.visibleScreen(), 2);
        walk(d, {{2, "Command2"}});
        d.click(4, u"Command2"_s);
        walk(d, {{4, "Command6"}});
        d.click(12, u"Command4"_s);
        // Both results are collected in one take(), so they must come in the order of the clicks,
        // Form4 first, with no other event between them.
        expectEvents(
            d.runtime.take(), {Expect::result("25%"), Expect::result("2.5")},
            clickOn(d.screen(4), "Command2") + " then " + clickOn(d.screen(12), "Command4"));
    }
};

// The .moc file is included after the class because Q_OBJECT stands in a .cpp file: the generated
// code needs the full class definition.
QUELBRIN_TEST_MAIN(ProfitabilityDebtTest)
#include "ui_profitability_debt.moc"
