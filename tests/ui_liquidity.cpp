// The three liquidity screens: their formulas, clear buttons, focus and the chain between them.
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "support/cases.h"
#include "support/driver.h"
#include "support/testmain.h"

using namespace Qt::Literals::StringLiterals;

// Drives screens 5, 13 and 14 through their fields and buttons and checks what each click makes
// the runtime record: a result or an error. Qt Test calls a slot ending in _data first, then runs
// its partner once per row, and the comparison for those rows sits in shared check functions. The
// other slots build a screen or a whole program of their own, so no figures pass from one test to
// the next. Where the way to a screen may have recorded something, take() empties the recording
// before the clicks that count.
class LiquidityTest : public QObject {
    Q_OBJECT
  private slots:
    // A row gives the screen, the fields to fill, the button to click and the outcome; a field not
    // named stays empty. Results are expected with 15 significant digits, so 60000 / 45000 reads
    // 1.33333333333333.
    void formulas_data() {
        formulaColumns();
        const auto row = formulaRow;
        using E = Expect;
        // Form5
        row("CNT negative", 5, {"Text2=45000", "Text3=60000"}, "Command2", E::result("-15000"));
        row("CNT swapped", 5, {"Text2=60000", "Text3=45000"}, "Command2", E::result("15000"));
        // 1e308 - (-1e308) is 2e308, above the largest double of about 1.8e308. The next row goes
        // past the limit on the negative side and expects the same error.
        row("CNT overflow", 5, {"Text2=1e308", "Text3=-1e308"}, "Command2", E::overflow());
        row("CNT negative overflow", 5, {"Text2=-1e308", "Text3=1e308"}, "Command2", E::overflow());
        row("IS", 5, {"Text5=60000", "Text6=45000"}, "Command3", E::result("1.33333333333333"));
        row("IS zero divisor", 5, {"Text5=60000", "Text6=0"}, "Command3", E::divisionByZero());
        // Zero over zero has an error of its own, distinct from a nonzero number over zero in the
        // row above.
        row("IS zero by zero", 5, {"Text5=0", "Text6=0"}, "Command3", E::zeroByZero());
        // An empty divisor does not count as 0: it gives a type mismatch, not a division by zero.
        row("IS divisor empty", 5, {"Text5=60000"}, "Command3", E::typeMismatch());
        // (60000 - 24000) / 45000 = 0.8. Dividing before subtracting would give about 59999.47.
        row("ACIDO subtracts first", 5, {"Text8=60000", "Text9=24000", "Text13=45000"}, "Command4",
            E::result("0.8"));
        row("ACIDO zero divisor", 5, {"Text8=60000", "Text9=24000", "Text13=0"}, "Command4",
            E::divisionByZero());
        // The dividend becomes zero only through the subtraction, 500 - 500, so this row shows
        // that the error is chosen from the difference and not from the fields.
        row("ACIDO zero by zero", 5, {"Text8=500", "Text9=500", "Text13=0"}, "Command4",
            E::zeroByZero());
        row("RI", 5, {"Text11=90000", "Text12=24000"}, "Command5", E::result("3.75"));
        // Blanks before or after a number are accepted, while letters after it, as in the last row
        // of this block, make the whole text a type mismatch.
        row("RI blanks around", 5, {"Text11= 90000 ", "Text12=24000 "}, "Command5",
            E::result("3.75"));
        row("RI zero divisor", 5, {"Text11=90000", "Text12=0"}, "Command5", E::divisionByZero());
        row("RI letters", 5, {"Text11=90000abc", "Text12=24000"}, "Command5", E::typeMismatch());
        // Form13
        row("PPI", 13, {"Text2=8"}, "Command2", E::result("45"));
        // The dividend is a fixed 360: 360 / 8 = 45 above and 360 / 7 = 51.4285714285714 here.
        // PPCC and PPCP divide the same 360 by their single field.
        row("PPI repeating", 13, {"Text2=7"}, "Command2", E::result("51.4285714285714"));
        row("PPI zero", 13, {"Text2=0"}, "Command2", E::divisionByZero());
        // 360 / 1e-307 is 3.6e309, too large for a double although the divisor is not zero.
        row("PPI overflow", 13, {"Text2=1e-307"}, "Command2", E::overflow());
        row("PPI negative overflow", 13, {"Text2=-1e-307"}, "Command2", E::overflow());
        row("RCC", 13, {"Text5=960", "Text6=120"}, "Command3", E::result("8"));
        // Exchanging the figures gives 120 / 960 = 0.125 instead of 8, which pins Text5 as the
        // dividend and Text6 as the divisor.
        row("RCC exchanged", 13, {"Text5=120", "Text6=960"}, "Command3", E::result("0.125"));
        row("RCC zero by zero", 13, {"Text5=0", "Text6=0"}, "Command3", E::zeroByZero());
        row("PPCC", 13, {"Text8=6.5"}, "Command4", E::result("55.3846153846154"));
        row("PPCC zero", 13, {"Text8=0"}, "Command4", E::divisionByZero());
        row("PPCC empty", 13, {}, "Command4", E::typeMismatch());
        // Text9 is divided by Text3, 900 / 120 = 7.5; the field with the higher number is the
        // dividend here.
        row("RCP", 13, {"Text9=900", "Text3=120"}, "Command5", E::result("7.5"));
        row("RCP exchanged", 13, {"Text9=120", "Text3=900"}, "Command5",
            E::result("0.133333333333333"));
        row("RCP zero divisor", 13, {"Text9=900", "Text3=0"}, "Command5", E::divisionByZero());
        row("PPCP negative", 13, {"Text11=-12"}, "Command6", E::result("-30"));
        row("PPCP zero", 13, {"Text11=0"}, "Command6", E::divisionByZero());
        // Form14: each button reads only its own block, the other left empty.
        row("work in process", 14, {"Text1=480", "Text2=60"}, "Command1", E::result("8"));
        row("work in process repeating", 14, {"Text1=100", "Text2=7"}, "Command1",
            E::result("14.2857142857143"));
        row("work in process negative", 14, {"Text1=-480", "Text2=60"}, "Command1",
            E::result("-8"));
        row("work in process zero", 14, {"Text1=480", "Text2=0"}, "Command1", E::divisionByZero());
        row("work in process zero by zero", 14, {"Text1=0", "Text2=0"}, "Command1",
            E::zeroByZero());
        row("materials", 14, {"Text5=250", "Text6=40"}, "Command3", E::result("6.25"));
        row("materials repeating", 14, {"Text5=2", "Text6=3"}, "Command3",
            E::result("0.666666666666667"));
        row("materials zero", 14, {"Text5=0", "Text6=0"}, "Command3", E::zeroByZero());
        // The reverse case: the figures stand in the block of Command1, so Command3 finds its own
        // Text5 and Text6 empty and must not fall back on the others.
        row("materials other block only", 14, {"Text1=480", "Text2=60"}, "Command3",
            E::typeMismatch());
    }
    void formulas() { checkFormulaRow(); }

    // The list in each row is the order in which the fields must be read. It matters when several
    // fields are faulty, because the first one read decides the error. With 3 everywhere a
    // quotient is 1, and ACIDO gives (3 - 3) / 3 = 0.
    void formulasReadTheirFieldsInOrder_data() {
        readOrderColumns();
        // Every field holds 3.
        QTest::newRow("IS divisor first")
            << 5 << "Command3" << QStringList{"Text6", "Text5"} << Expect::result("1");
        QTest::newRow("ACIDO") << 5 << "Command4" << QStringList{"Text8", "Text9", "Text13"}
                               << Expect::result("0");
        QTest::newRow("RCP") << 13 << "Command5" << QStringList{"Text9", "Text3"}
                             << Expect::result("1");
        QTest::newRow("work in process")
            << 14 << "Command1" << QStringList{"Text1", "Text2"} << Expect::result("1");
    }
    void formulasReadTheirFieldsInOrder() { checkReadOrderRow(Fill::Threes); }

    // Text5 holds a valid number, yet the log must show Text6 alone: the divisor is read first and
    // its type mismatch ends the handler before Text5 is touched.
    void isStopsAtItsEmptyDivisor() {
        LoggedScreen s(5);
        s.type(u"Text5"_s, u"60000"_s);
        s.click(u"Command3"_s);
        QCOMPARE(s.runtime.log, QStringList{"read Text6"});
        expectEvents(s.runtime.take(), {Expect::typeMismatch()}, clickOn(s.window, "Command3"));
    }

    void clearWritesOneBlankIntoEachFieldInOrder_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("order");
        // The order follows the formulas, not the field numbers: Text13 comes right after Text8
        // and Text9, with which ACIDO uses it, and before the two fields of RI.
        QTest::newRow("Form5") << 5 << "Command6"
                               << QStringList{"Text2", "Text3",  "Text5",  "Text6", "Text8",
                                              "Text9", "Text13", "Text11", "Text12"};
        QTest::newRow("Form13") << 13 << "Command7"
                                << QStringList{"Text2", "Text5", "Text6", "Text8",
                                               "Text9", "Text3", "Text11"};
        QTest::newRow("Form14") << 14 << "Command7"
                                << QStringList{"Text1", "Text2", "Text5", "Text6"};
    }
    void clearWritesOneBlankIntoEachFieldInOrder() {
        QFETCH(int, screen);
        QFETCH(QString, button);
        QFETCH(QStringList, order);
        checkClearOrder(screen, button, order, u"12,5 x"_s);
    }

    // Clearing writes a blank rather than empty text, so a cleared screen differs from a fresh
    // one. Figures entered afterwards must still give the results of the plain formula rows.
    void clearThenFormula_data() {
        clearThenFormulaColumns();
        clearThenFormulaRow("CNT", 5, "Command6", "Command2", {"Text2=45000", "Text3=60000"},
                            Expect::result("-15000"));
        clearThenFormulaRow("ACIDO", 5, "Command6", "Command4",
                            {"Text8=60000", "Text9=24000", "Text13=45000"}, Expect::result("0.8"));
        clearThenFormulaRow("PPI", 13, "Command7", "Command2", {"Text2=8"}, Expect::result("45"));
        clearThenFormulaRow("work in process", 14, "Command7", "Command1",
                            {"Text1=480", "Text2=60"}, Expect::result("8"));
    }
    void clearThenFormula() { checkClearThenFormulaRow(); }

    void text13FollowsTheRiBlockInFocus() {
        Driver d;
        walk(d, roadTo(5));
        // QApplication::focusWidget() is null while no window of the program is active, so
        // activation has to succeed before the next line dereferences it.
        QVERIFY(activated(d.screen(5)));
        QCOMPARE(QApplication::focusWidget()->objectName(), u"Command1"_s);
        // This is done for the focus, not the text: the tab walk below sets out from Text12.
        d.type(5, u"Text12"_s, QString());
        // Text13 is reached after Command5, although Command4 is the button that reads it, and
        // from Command7 the focus wraps round to Command1.
        QCOMPARE(tabbed(5),
                 (QStringList{"Command5", "Text13", "Command6", "Command7", "Command1"}));
    }

    void keyboardRightAfterOpening_data() {
        keyboardColumns();
        QTest::newRow("Form5 back button") << 5 << "Command1" << QList<Expect>{} << 2;
        // The last column is the screen expected afterwards: the back button leads from 5 to 2,
        // while a formula or clear button stays on its own screen.
        QTest::newRow("Form13 PPCC button, its field empty")
            << 13 << "Command4" << QList<Expect>{Expect::typeMismatch()} << 13;
        QTest::newRow("Form14 clear button") << 14 << "Command7" << QList<Expect>{} << 14;
    }
    void keyboardRightAfterOpening() { checkKeyboardRow(); }

    // Fills one block on each screen while going back from 14 to the index, then comes forward
    // again. The screens are hidden on the way, not discarded, so the figures must still be there
    // for the formulas.
    void figuresStayAlongTheChain() {
        Driver d;
        walk(d, roadTo(14));
        d.type(14, u"Text5"_s, u"250"_s);
        d.type(14, u"Text6"_s, u"40"_s);
        walk(d, {{14, "Command2"}});
        d.type(13, u"Text2"_s, u"8"_s);
        walk(d, {{13, "Command1"}});
        d.type(5, u"Text11"_s, u"90000"_s);
        d.type(5, u"Text12"_s, u"24000"_s);
        walk(d, {{5, "Command1"}, {2, "Command3"}, {5, "Command7"}, {13, "Command8"}});
        QCOMPARE(d.visibleScreen(), 14);
        // Drops whatever the walking recorded, so that the three results are the only events
        // compared below.
        d.runtime.take();
        d.click(14, u"Command3"_s);
        walk(d, {{14, "Command2"}});
        d.click(13, u"Command2"_s);
        walk(d, {{13, "Command1"}});
        d.click(5, u"Command5"_s);
        // 250 / 40 = 6.25, 360 / 8 = 45 and 90000 / 24000 = 3.75, in click order; the navigation
        // between the clicks must add no event.
        expectEvents(d.runtime.take(),
                     {Expect::result("6.25"), Expect::result("45"), Expect::result("3.75")},
                     clickOn(d.screen(14), "Command3") + ", " + clickOn(d.screen(13), "Command2") +
                         ", " + clickOn(d.screen(5), "Command5"));
    }

    void closingForm14DiscardsItAndTheNextShowIsFresh() {
        Driver d;
        walk(d, roadTo(14));
        widgets::ScreenWindow* first = d.screen(14);
        QPointer<QWidget> watch(first);
        d.type(14, u"Text1"_s, u"480"_s);
        d.type(14, u"Text5"_s, u"250"_s);
        // Emptied before closing, so that the count of one below covers the close alone.
        d.runtime.take();
        first->close();  // the close box
        QCOMPARE(d.registry().instance(14), nullptr);
        // Every other screen was hidden, so the program ends.
        const auto events = d.runtime.take();
        QCOMPARE(events.size(), 1);
        QCOMPARE(events[0].kind, harness::RecordingRuntime::Event::Kind::End);
        // The registry drops the window at once, but the object lives on until its deferred delete
        // is handled. No event loop runs here to do that, so it is forced; afterwards first
        // dangles and only watch may be asked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(watch.isNull());

        d.screen(13)->show();  // as if the program had gone on from the screen before
        d.click(13, u"Command8"_s);
        QVERIFY(d.screen(14) != nullptr);
        QCOMPARE(d.visibleScreen(), 14);
        // The new instance must not show the 480 and 250 typed into the closed one.
        for (const QString& name : inputFields(14)) QCOMPARE(d.text(14, name), QString());
        d.click(14, u"Command1"_s);
        expectEvents(d.runtime.take(), {Expect::typeMismatch()}, clickOn(d.screen(14), "Command1"));
    }
};

// The Q_OBJECT class is defined in a .cpp, so the moc output has to be included after it, or its
// meta-object code would be missing at link time.
QUELBRIN_TEST_MAIN(LiquidityTest)
#include "ui_liquidity.moc"
