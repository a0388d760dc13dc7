// The coverage, solvency, origin-of-capital and capital-investment screens: their formulas,
// failures, clear buttons, captions and focus order, driven by real clicks and keys.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "support/cases.h"
#include "support/driver.h"
#include "support/testmain.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Finds a button by its object name and returns its caption. A name that belongs to no button
// yields an empty string, so a comparison fails with a readable message instead of reading through
// a null pointer.
QString buttonText(Driver& d, int screen, const char* name) {
    auto* b = qobject_cast<QAbstractButton*>(d.control(screen, QString::fromLatin1(name)));
    return b ? b->text() : QString();
}

}  // namespace

// Drives screens 6 to 9 mostly by tables. Qt Test calls a slot's _data function first and then the
// slot once for each row it added, so a new case is normally one more row. The tests that need
// several steps build their own Driver, which gives them a fresh start independent of the rows
// before.
class CoverageSolvencyTest : public QObject {
    Q_OBJECT
  private slots:
    // A row holds a title, the screen number, the fields to fill as "name=text", the button to
    // click and the expected outcome. Fields not listed stay empty, and several rows rely on that.
    // The columns have to be declared before the first row is added.
    void formulaShowsItsResult_data() {
        formulaColumns();
        const auto row = formulaRow;
        using E = Expect;
        // Coverage: each section reads only its own two fields.
        row("VGI", 6, {"Text8=250", "Text9=50", "Text5=9", "Text6=3"}, "Command4", E::result("5"));
        row("VGI negative", 6, {"Text8=-40", "Text9=20"}, "Command4", E::result("-2"));
        // The order of the operands shows in the result: 180 / 120 is 1.5, while the exchanged
        // division would give 0.666666666666667.
        row("CTP upper over lower", 6, {"Text2=180", "Text1=120"}, "Command2", E::result("1.5"));
        // Results are shown with fifteen significant digits: two before the point and thirteen
        // after it here, one and fourteen for 60000 / 45000 further down.
        row("CTP 15 digits", 6, {"Text2=100", "Text1=3"}, "Command2",
            E::result("33.3333333333333"));
        // Both pairs are filled so that the quotient tells which one was read: 9 / 3 is 3, whereas
        // 250 / 50 would give 5.
        row("CT own fields", 6, {"Text8=250", "Text9=50", "Text5=9", "Text6=3"}, "Command3",
            E::result("3"));
        row("CT same as VGI", 6, {"Text5=250", "Text6=50"}, "Command3", E::result("5"));
        row("CT fractions", 6, {"Text5=2.5", "Text6=-0.4"}, "Command3", E::result("-6.25"));

        // Solvency: immediate solvency subtracts before it divides.
        row("current", 7, {"Text2=60000", "Text3=45000"}, "Command2",
            E::result("1.33333333333333"));
        // (60000 - 24000) / 45000 is 36000 / 45000, or 0.8. Dividing first would leave 60000 -
        // 0.533, close to 60000.
        row("immediate", 7, {"Text5=60000", "Text4=24000", "Text7=45000"}, "Command3",
            E::result("0.8"));
        row("immediate negative", 7, {"Text5=10000", "Text4=25000", "Text7=5000"}, "Command3",
            E::result("-3"));
        // The two blocks would give different answers, 3 / 4 = 0.75 against (100 - 1) / 2 = 49.5,
        // so reading from the wrong block cannot pass.
        row("current with second block filled", 7,
            {"Text2=3", "Text3=4", "Text5=100", "Text4=1", "Text7=2"}, "Command2",
            E::result("0.75"));

        // Origin of capital: three liabilities over the one equity field.
        const QStringList all{"Text2=50", "Text3=100", "Text5=500", "Text4=400"};
        // The three buttons share the divisor Text4=400 but take different numerators: 50 / 400,
        // 100 / 400 and 500 / 400. Since the quotients differ, a button wired to a neighbour's
        // field fails.
        row("total liability", 8, all, "Command2", E::result("0.125"));
        row("short-term liability", 8, all, "Command3", E::result("0.25"));
        row("long-term liability", 8, all, "Command4", E::result("1.25"));
        row("negative equity", 8, {"Text2=300", "Text4=-150"}, "Command2", E::result("-2"));
        // Text2 and Text5 stay empty on purpose. An empty field that is read gives a type
        // mismatch, so a plain result shows that this button needs neither.
        row("only short-term filled", 8, {"Text3=100", "Text4=300"}, "Command3",
            E::result("0.333333333333333"));

        // Capital investment.
        row("investment", 9, {"Text2=350", "Text3=500"}, "Command2", E::result("0.7"));
        row("investment above one", 9, {"Text2=800", "Text3=600"}, "Command2",
            E::result("1.33333333333333"));
        row("investment negative equity", 9, {"Text2=350", "Text3=-500"}, "Command2",
            E::result("-0.7"));
        // Blanks before and after a figure are ignored when it is read: " 350 " over "500 " is
        // still 0.7.
        row("blanks around figures", 9, {"Text2= 350 ", "Text3=500 "}, "Command2",
            E::result("0.7"));
        row("investment shown with an exponent", 9, {"Text2=1E+20", "Text3=0.5"}, "Command2",
            E::result("2E+20"));
    }
    void formulaShowsItsResult() { checkFormulaRow(); }

    // Four failures are told apart: a nonzero number over zero, zero over zero, text that is not a
    // number (an empty field included), and a result too large for a double.
    void formulaReportsItsFailure_data() {
        formulaColumns();
        const auto row = formulaRow;
        using E = Expect;
        row("VGI zero divisor", 6, {"Text8=250", "Text9=0"}, "Command4", E::divisionByZero());
        row("CTP zero divisor", 6, {"Text2=180", "Text1=0"}, "Command2", E::divisionByZero());
        row("CT zero divisor", 6, {"Text5=250", "Text6=0"}, "Command3", E::divisionByZero());
        row("CT 0/0", 6, {"Text5=0", "Text6=0"}, "Command3", E::zeroByZero());
        row("CT empty while VGI filled", 6, {"Text8=250", "Text9=50"}, "Command3",
            E::typeMismatch());

        row("current zero divisor", 7, {"Text2=60000", "Text3=0"}, "Command2", E::divisionByZero());
        row("current 0/0", 7, {"Text2=0", "Text3=0"}, "Command2", E::zeroByZero());
        row("immediate zero divisor", 7, {"Text5=60000", "Text4=24000", "Text7=0"}, "Command3",
            E::divisionByZero());
        // An empty field is not taken as zero. If it were, this row would give (0 - 24000) /
        // 45000, a negative result, instead of a type mismatch.
        row("immediate empty first field", 7, {"Text4=24000", "Text7=45000"}, "Command3",
            E::typeMismatch());

        const QStringList liabilities{"Text2=600", "Text3=100", "Text5=500"};
        // Adds two rows for each button. The liabilities are all filled, so the outcome depends on
        // Text4 alone: left out of the list it is empty and mismatches, and as "0" it makes the
        // divisor zero.
        for (const char* button : {"Command2", "Command3", "Command4"}) {
            const QString name = u"origin %1 equity "_s.arg(button);
            row(qPrintable(name + "empty"), 8, liabilities, button, E::typeMismatch());
            row(qPrintable(name + "zero"), 8, liabilities + QStringList{"Text4=0"}, button,
                E::divisionByZero());
        }
        row("origin long-term empty", 8, {"Text3=100", "Text4=400"}, "Command4", E::typeMismatch());

        row("investment zero divisor", 9, {"Text2=350", "Text3=0"}, "Command2",
            E::divisionByZero());
        row("investment 0/0", 9, {"Text2=0", "Text3=0"}, "Command2", E::zeroByZero());
        row("investment letters", 9, {"Text2=abc", "Text3=500"}, "Command2", E::typeMismatch());
        // The whole text must be a number. Reading just the leading digits of "500x" would give
        // 350 / 500 = 0.7 and hide the typing error.
        row("investment digits then letters", 9, {"Text2=350", "Text3=500x"}, "Command2",
            E::typeMismatch());
        // A 1 followed by 308 zeros is 1E+308, which still fits a double (the largest is about
        // 1.8E+308). Dividing by 0.1 makes it 1E+309, so the overflow comes from the division and
        // not from reading the field.
        row("investment overflow", 9, {u"Text2=1"_s + QString(308, u'0'), "Text3=0.1"}, "Command2",
            E::overflow());
        row("investment negative overflow", 9, {u"Text2=-1"_s + QString(308, u'0'), "Text3=0.1"},
            "Command2", E::overflow());
    }
    void formulaReportsItsFailure() { checkFormulaRow(); }

    // The first button named in a row clears the screen, the second calculates. The fields and the
    // result belong to the calculation, so a row also shows that the formula still works after a
    // clear.
    void clearThenFormula_data() {
        clearThenFormulaColumns();
        clearThenFormulaRow("coverage", 6, "Command6", "Command4", {"Text8=250", "Text9=50"},
                            Expect::result("5"));
        clearThenFormulaRow("solvency", 7, "Command6", "Command3",
                            {"Text5=60000", "Text4=24000", "Text7=45000"}, Expect::result("0.8"));
        clearThenFormulaRow("origin", 8, "Command6", "Command4", {"Text5=500", "Text4=400"},
                            Expect::result("1.25"));
        clearThenFormulaRow("investment", 9, "Command6", "Command2", {"Text2=350", "Text3=500"},
                            Expect::result("0.7"));
    }
    void clearThenFormula() { checkClearThenFormulaRow(); }

    // Command1 heads the focus order of these four screens, so it is the button a key reaches
    // without any Tab. The empty list means that no event is expected, and 2 is the index screen
    // it leads back to.
    void keyboardRightAfterOpening_data() {
        keyboardColumns();
        for (int screen : {6, 7, 8, 9})
            QTest::addRow("Form%d back button", screen)
                << screen << "Command1" << QList<Expect>{} << 2;
    }
    void keyboardRightAfterOpening() { checkKeyboardRow(); }

    // Compares captions with their blanks counted, since a collapsed or trimmed run would shift
    // the text on the button. Writing the runs as repeated(n) keeps the counts legible in the
    // source.
    void captionsKeepTheirRunsOfBlanks() {
        Driver d;
        open(d, 7);
        const QString sp = u" "_s;
        QCOMPARE(buttonText(d, 7, "Command2"), sp.repeated(12) + "Solvencia circulante" +
                                                   sp.repeated(8) + "=" + sp.repeated(13) +
                                                   "Activo Circulante / Pasivo Circulante");
        QCOMPARE(buttonText(d, 7, "Command3"),
                 sp.repeated(12) + "Solvencia inmediata" + sp.repeated(8) + "=" + sp.repeated(11) +
                     "Activo Circulante - Inventario /" + sp.repeated(4) + "Pasivo Circulante");
        // Moves on to screen 8 as a user would, through the back button and the index, so one
        // Driver serves both halves of the test.
        d.click(7, "Command1");
        d.click(2, indexButtonFor(8));
        QCOMPARE(buttonText(d, 8, "Command2"),
                 sp.repeated(8) + u"Pasivo total / Capital contable"_s);
        // 39 is also the length of Command2's caption: 8 blanks and the 31 characters of "Pasivo
        // total / Capital contable".
        QCOMPARE(buttonText(d, 8, "Command3").size(), 39);
        QCOMPARE(buttonText(d, 8, "Command4").size(), 39);
    }

    // Tab walks the focusable controls in their focus order, explanation boxes included, and
    // wraps round from the last to the first.
    void tabWalksTheFocusOrder_data() {
        // The lists follow the focus order and not the numbers in the names: on the coverage
        // screen Text9 comes before Text8, and Command4 before Command2.
        QTest::addColumn<int>("screen");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("coverage") << 6 << QStringList{"Command1", "Command4", "Text9", "Text8",
                                                      "Text7",    "Command2", "Text1", "Text2",
                                                      "Text3",    "Text4",    "Text5", "Text6",
                                                      "Command3", "Command6"};
        QTest::newRow("solvency") << 7 << QStringList{"Command1", "Text1",    "Text2",   "Text3",
                                                      "Command2", "Command3", "Text4",   "Text5",
                                                      "Text6",    "Text7",    "Command6"};
        QTest::newRow("origin") << 8 << QStringList{"Command1", "Text5",   "Text4", "Command3",
                                                    "Command2", "Text3",   "Text2", "Text1",
                                                    "Command4", "Command6"};
        QTest::newRow("investment")
            << 9 << QStringList{"Command1", "Text1", "Text2", "Text3", "Command2", "Command6"};
    }
    void tabWalksTheFocusOrder() {
        QFETCH(int, screen);
        QFETCH(QStringList, order);
        Driver d;
        open(d, screen);
        QWidget* window = d.screen(screen);
        // Qt reports a focus widget only while one of the program's windows is active. Without
        // this wait focusWidget() could be null in the loop below, which dereferences it.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QStringList walked;
        // Runs once more than there are controls, noting the focus before each Tab. With the six
        // controls of the investment screen it notes seven names, the last being the one reached
        // by wrapping round. A control that swallowed the Tab would appear twice in a row.
        for (int i = 0; i <= order.size(); ++i) {
            walked << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(walked, order + QStringList{order.first()});
    }

    // Going back to the index must leave the screen's fields as they were. The formula is clicked
    // after the return without typing again: 350 / 500 gives 0.7 only if both texts survived, and
    // emptied fields would report a type mismatch.
    void figuresStayAfterAVisitToTheIndex() {
        Driver d;
        open(d, 9);
        typeAll(d, 9, {"Text2=350", "Text3=500"});
        d.click(9, "Command1");
        d.click(2, indexButtonFor(9));
        d.click(9, "Command2");
        expectEvents(d.runtime.take(), {Expect::result("0.7")}, clickOn(d.screen(9), "Command2"));
    }
};

// The .moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file.
// It has to come after the class, whose definition the generated code uses.
QUELBRIN_TEST_MAIN(CoverageSolvencyTest)
#include "ui_coverage_solvency.moc"
