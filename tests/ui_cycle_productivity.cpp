// The economic cycle and productivity screens: their formulas, clear buttons and Form10's close
// box.
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "screens/catalogue.h"
#include "support/cases.h"
#include "support/driver.h"
#include "support/testmain.h"

using namespace Qt::Literals::StringLiterals;

// Covers screens 10 and 11 in two ways: tables of rows that fill fields and click a button, and
// single tests for what a table cannot express, such as the exact grouping of a sum or the life of
// a window. Closing is where the two screens differ: Form10 is destroyed and built anew, while
// Form11 refuses to close.
class CycleProductivityTest : public QObject {
    Q_OBJECT
  private slots:
    void formulas_data() {
        formulaColumns();
        const auto row = formulaRow;
        using E = Expect;
        // Form10: three turnovers, three day counts of 360 over a turnover, and the cycle.
        row("receivables turnover", 10, {"Text1=1200000", "Text2=150000"}, "Command2",
            E::result("8"));
        // The same figures exchanged give 150000 / 1200000 = 0.125 instead of 8, which fixes Text1
        // as the dividend.
        row("receivables turnover exchanged", 10, {"Text1=150000", "Text2=1200000"}, "Command2",
            E::result("0.125"));
        row("receivables turnover zero", 10, {"Text1=1200000", "Text2=0"}, "Command2",
            E::divisionByZero());
        row("receivables turnover zero by zero", 10, {"Text1=0", "Text2=0"}, "Command2",
            E::zeroByZero());
        // 360 / 8 is 45. The day count comes from the turnover typed in Text4, not from the
        // turnover calculated above it.
        row("receivables days", 10, {"Text4=8"}, "Command3", E::result("45"));
        row("receivables days repeating", 10, {"Text4=7"}, "Command3",
            E::result("51.4285714285714"));
        row("receivables days zero", 10, {"Text4=0"}, "Command3", E::divisionByZero());
        // 360 / 1e-307 is 3.6e309, beyond the largest double of about 1.8e308, although the
        // divisor itself is an ordinary nonzero number.
        row("receivables days overflow", 10, {"Text4=1e-307"}, "Command3", E::overflow());
        row("receivables days negative overflow", 10, {"Text4=-1e-307"}, "Command3", E::overflow());
        // Text4 is empty here. The figures of the turnover block would give 8 and then 45 days,
        // but nothing is carried over, so the click ends in a type mismatch.
        row("receivables days ignore the turnover fields", 10, {"Text1=1200000", "Text2=150000"},
            "Command3", E::typeMismatch());
        row("inventory turnover", 10, {"Text5=900000", "Text7=120000"}, "Command4",
            E::result("7.5"));
        row("inventory turnover zero", 10, {"Text5=900000", "Text7=0"}, "Command4",
            E::divisionByZero());
        row("inventory days", 10, {"Text8=7.5"}, "Command5", E::result("48"));
        row("inventory days negative", 10, {"Text8=-8"}, "Command5", E::result("-45"));
        row("inventory days zero", 10, {"Text8=0"}, "Command5", E::divisionByZero());
        row("payables turnover", 10, {"Text11=480000", "Text12=80000"}, "Command6", E::result("6"));
        row("payables turnover zero", 10, {"Text11=480000", "Text12=0"}, "Command6",
            E::divisionByZero());
        row("payables days", 10, {"Text14=6"}, "Command7", E::result("60"));
        row("payables days zero", 10, {"Text14=0"}, "Command7", E::divisionByZero());
        // 45 + 48 + 60 is 153, the three day counts found in the rows above, typed in again by
        // hand.
        row("cycle adds all three", 10, {"Text19=45", "Text18=48", "Text16=60"}, "Command8",
            E::result("153"));
        // In doubles this sum is slightly more than 0.6; rounding to fifteen digits hides the
        // excess. cycleSumIsLeftToRight looks at the bits that this row cannot see.
        row("cycle of tenths", 10, {"Text19=0.1", "Text18=0.2", "Text16=0.3"}, "Command8",
            E::result("0.6"));
        // Only (Text19 + Text18) + Text16 keeps the 1: any other grouping or order loses it.
        row("cycle adds in order", 10, {"Text19=1e16", "Text18=-1e16", "Text16=1"}, "Command8",
            E::result("1"));
        // Zeros are ordinary input for a sum. Unlike the quotients, nothing here divides, so the
        // result is 0 and no failure.
        row("cycle of zeros", 10, {"Text19=0", "Text18=0", "Text16=0"}, "Command8", E::result("0"));
        // Each term fits a double but 1e308 + 1e308 does not. The first addition already
        // overflows, so the zero in Text16 makes no difference.
        row("cycle overflow", 10, {"Text19=1e308", "Text18=1e308", "Text16=0"}, "Command8",
            E::overflow());
        row("cycle negative overflow", 10, {"Text19=-1e308", "Text18=-1e308", "Text16=0"},
            "Command8", E::overflow());
        // The empty Text16 is not counted as zero, which would give 93.
        row("cycle missing a day count", 10, {"Text19=45", "Text18=48"}, "Command8",
            E::typeMismatch());
        // Form11: the sales study, then the profit study.
        row("sales over equity", 11, {"Text1=500", "Text2=200"}, "Command2", E::result("2.5"));
        row("sales over equity repeating", 11, {"Text1=100", "Text2=3"}, "Command2",
            E::result("33.3333333333333"));
        row("sales over equity zero", 11, {"Text1=500", "Text2=0"}, "Command2",
            E::divisionByZero());
        // Shares the sales in Text1 with Command2 but divides by Text4: 500 / 125 = 4. Text2 is
        // empty, so this button must not read it.
        row("sales over working capital", 11, {"Text1=500", "Text4=125"}, "Command3",
            E::result("4"));
        row("sales over working capital zero", 11, {"Text1=500", "Text4=0"}, "Command3",
            E::divisionByZero());
        row("profit over equity", 11, {"Text5=60", "Text7=200"}, "Command4", E::result("0.3"));
        row("profit over equity negative", 11, {"Text5=60", "Text7=-60"}, "Command4",
            E::result("-1"));
        row("profit over equity zero", 11, {"Text5=60", "Text7=0"}, "Command4",
            E::divisionByZero());
        // The divisor is the sum of two fields: 60 / (200 + 100) = 0.2.
        row("profit over the sum", 11, {"Text5=60", "Text7=200", "Text8=100"}, "Command5",
            E::result("0.2"));
        // Neither field of the divisor is zero, but -100 + 100 is. The check for zero therefore
        // has to look at the finished sum and not at the single fields.
        row("profit over a sum of zero", 11, {"Text5=60", "Text7=-100", "Text8=100"}, "Command5",
            E::divisionByZero());
        row("zero over a sum of zero", 11, {"Text5=0", "Text7=-100", "Text8=100"}, "Command5",
            E::zeroByZero());
        // Without Text8 the click fails; it does not fall back to 60 / 200 = 0.3.
        row("profit over the sum lacks liabilities", 11, {"Text5=60", "Text7=200"}, "Command5",
            E::typeMismatch());
        row("profit over sales", 11, {"Text5=60", "Text9=500"}, "Command6", E::result("0.12"));
        row("profit over sales zero", 11, {"Text5=60", "Text9=0"}, "Command6", E::divisionByZero());
        // Form11 has two sales fields. This formula uses Text9, which is empty here, and does not
        // borrow the 500 in Text1.
        row("profit over sales reads its own sales", 11, {"Text1=500", "Text5=60"}, "Command6",
            E::typeMismatch());
    }
    void formulas() { checkFormulaRow(); }

    // A row lists the fields in the order in which they must be read. With 3 everywhere the
    // results are 3 + 3 + 3 = 9, 3 / 3 = 1 and 3 / (3 + 3) = 0.5. They would be the same in any
    // reading order, so the order needs this check of its own.
    void formulasReadTheirFieldsInOrder_data() {
        readOrderColumns();
        // Every field holds 3.
        QTest::newRow("cycle") << 10 << "Command8" << QStringList{"Text19", "Text18", "Text16"}
                               << Expect::result("9");
        QTest::newRow("inventory turnover")
            << 10 << "Command4" << QStringList{"Text5", "Text7"} << Expect::result("1");
        // Equity is read before liabilities, although the sum names liabilities first.
        QTest::newRow("profit over the sum")
            << 11 << "Command5" << QStringList{"Text5", "Text7", "Text8"} << Expect::result("0.5");
        QTest::newRow("sales over working capital")
            << 11 << "Command3" << QStringList{"Text1", "Text4"} << Expect::result("1");
    }
    void formulasReadTheirFieldsInOrder() { checkReadOrderRow(Fill::Threes); }

    // Evaluates the cycle formula directly from the screen's description, without window or text.
    // On the screen both groupings would read 0.6.
    void cycleSumIsLeftToRight() {
        // The tenths tell the two groupings apart only beyond the fifteen digits shown.
        const double leftFirst = (0.1 + 0.2) + 0.3;
        // Makes sure that the two groupings really differ in double arithmetic. If they were
        // equal, the comparison below would pass for either one and prove nothing.
        QVERIFY(leftFirst != 0.1 + (0.2 + 0.3));
        for (const description::Action& action : screens::form10().actions) {
            // The actions are of several kinds; get_if gives null for those that are not formulas,
            // and the next line passes over them and over the formulas of other buttons.
            const auto* f = std::get_if<engine::Formula>(&action);
            if (!f || f->button != u"Command8") continue;
            const auto outcome = f->expression->evaluate(
                {{u"Text19"_s, 0.1}, {u"Text18"_s, 0.2}, {u"Text16"_s, 0.3}});
            QVERIFY(outcome.value == leftFirst);  // exactly: QCOMPARE would forgive the last bit
            return;
        }
        // Reached when no formula belongs to Command8. Without it the loop would end quietly and
        // the test would pass with nothing checked.
        QFAIL("Form10 has no cycle formula");
    }

    // On these two screens the clearing button is Command9.
    void clearThenFormula_data() {
        clearThenFormulaColumns();
        clearThenFormulaRow("Form10", 10, "Command9", "Command8",
                            {"Text19=45", "Text18=48", "Text16=60"}, Expect::result("153"));
        clearThenFormulaRow("Form11", 11, "Command9", "Command2", {"Text1=500", "Text2=200"},
                            Expect::result("2.5"));
    }
    void clearThenFormula() { checkClearThenFormulaRow(); }

    void keyboardRightAfterOpening_data() {
        keyboardColumns();
        QTest::newRow("Form10 back button") << 10 << "Command1" << QList<Expect>{} << 2;
        QTest::newRow("Form11 back button") << 11 << "Command1" << QList<Expect>{} << 2;
    }
    void keyboardRightAfterOpening() { checkKeyboardRow(); }

    // The stored place is in twips, 15 to the pixel here: -570 / 15 = -38 and 180 / 15 = 12. The
    // negative x must be kept, not moved back onto the desktop.
    void cycleScreenOpensAtItsStoredPlace() {
        Driver d;
        open(d, 10);
        // The client area's corner at -570, 180 twips, partly off the desktop.
        QCOMPARE(d.screen(10)->geometry(), QRect(-38, 12, 1150, 654));
    }

    // Closing Form10 must destroy its window, not just hide it, so that the next visit starts with
    // a new one: empty fields, at the stored place.
    void cycleCloseBoxDiscardsTheScreen() {
        Driver d;
        open(d, 10);
        widgets::ScreenWindow* first = d.screen(10);
        // Turns null by itself when the window is deleted. The plain pointer first would then
        // dangle, so it is not used after the close.
        QPointer<QWidget> watch(first);
        d.type(10, "Text1", "1200000");
        first->close();
        // Deletion asked for with deleteLater waits for the event loop, which is not running here.
        // Delivering those events now lets the next line see the window gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(watch.isNull());
        QCOMPARE(d.registry().instance(10), nullptr);
        QVERIFY(d.runtime.ended);  // every other screen was hidden

        d.screen(2)->show();  // as if the program had shown the index instead of ending
        d.click(2, "Command8");
        widgets::ScreenWindow* again = d.screen(10);
        QVERIFY(again != nullptr);
        QCOMPARE(d.visibleScreen(), 10);
        // The 1200000 typed before the close must not come back; a window that had merely been
        // hidden would still show it.
        for (QLineEdit* f : fieldsOf(again)) QVERIFY(f->text().isEmpty());
        QCOMPARE(again->geometry().topLeft(), QPoint(-38, 12));
    }

    void productivityScreenHasNoCloseBox() {
        Driver d;
        open(d, 11);
        d.type(11, "Text1", "500");
        // QWidget::close() returns false when the window ignores the close event. The lines after
        // it check that the refusal had no side effect: the screen is still shown, its text is
        // kept and the program has not ended.
        QVERIFY(!d.screen(11)->close());
        QCOMPARE(d.visibleScreen(), 11);
        QCOMPARE(d.text(11, "Text1"), u"500"_s);
        QVERIFY(!d.runtime.ended);
    }
};

QUELBRIN_TEST_MAIN(CycleProductivityTest)
#include "ui_cycle_productivity.moc"
