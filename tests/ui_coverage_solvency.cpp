// The coverage, solvency, origin-of-capital and capital-investment screens: their formulas,
// failures, clear buttons, captions and focus order, driven by real clicks and keys.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include "support/cases.h"
#include "support/driver.h"
#include "support/testmain.h"

namespace {

enum class Expect { TypeMismatch, DivisionByZero, Overflow, AnyFailure };

QString buttonText(Driver& d, int screen, const char* name) {
    auto* b = qobject_cast<QAbstractButton*>(d.control(screen, QString::fromLatin1(name)));
    return b ? b->text() : QString();
}

}  // namespace

Q_DECLARE_METATYPE(Expect)

class CoverageSolvencyTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }  // results read with a point

    void formulaShowsItsResult_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("expected");

        // Coverage: each section reads only its own two fields.
        QTest::newRow("VGI") << 6 << QStringList{"Text8=250", "Text9=50", "Text5=9", "Text6=3"}
                             << "Command4"
                             << "5";
        QTest::newRow("VGI negative") << 6 << QStringList{"Text8=-40", "Text9=20"} << "Command4"
                                      << "-2";
        QTest::newRow("CTP upper over lower")
            << 6 << QStringList{"Text2=180", "Text1=120"} << "Command2"
            << "1.5";
        QTest::newRow("CTP 15 digits") << 6 << QStringList{"Text2=100", "Text1=3"} << "Command2"
                                       << "33.3333333333333";
        QTest::newRow("CT own fields")
            << 6 << QStringList{"Text8=250", "Text9=50", "Text5=9", "Text6=3"} << "Command3"
            << "3";
        QTest::newRow("CT same as VGI") << 6 << QStringList{"Text5=250", "Text6=50"} << "Command3"
                                        << "5";

        // Solvency: immediate solvency subtracts before it divides.
        QTest::newRow("current") << 7 << QStringList{"Text2=60000", "Text3=45000"} << "Command2"
                                 << "1.33333333333333";
        QTest::newRow("immediate")
            << 7 << QStringList{"Text5=60000", "Text4=24000", "Text7=45000"} << "Command3"
            << "0.8";
        QTest::newRow("immediate negative")
            << 7 << QStringList{"Text5=10000", "Text4=25000", "Text7=5000"} << "Command3"
            << "-3";
        QTest::newRow("current with second block filled")
            << 7 << QStringList{"Text2=3", "Text3=4", "Text5=100", "Text4=1", "Text7=2"}
            << "Command2"
            << "0.75";

        // Origin of capital: three liabilities over the one equity field.
        const QStringList all{"Text2=50", "Text3=100", "Text5=500", "Text4=400"};
        QTest::newRow("total liability") << 8 << all << "Command2"
                                         << "0.125";
        QTest::newRow("short-term liability") << 8 << all << "Command3"
                                              << "0.25";
        QTest::newRow("long-term liability") << 8 << all << "Command4"
                                             << "1.25";
        QTest::newRow("negative equity")
            << 8 << QStringList{"Text2=300", "Text4=-150"} << "Command2"
            << "-2";
        QTest::newRow("only short-term filled")
            << 8 << QStringList{"Text3=100", "Text4=300"} << "Command3"
            << "0.333333333333333";

        // Capital investment.
        QTest::newRow("investment") << 9 << QStringList{"Text2=350", "Text3=500"} << "Command2"
                                    << "0.7";
        QTest::newRow("investment above one")
            << 9 << QStringList{"Text2=800", "Text3=600"} << "Command2"
            << "1.33333333333333";
        QTest::newRow("investment negative equity")
            << 9 << QStringList{"Text2=350", "Text3=-500"} << "Command2"
            << "-0.7";
        QTest::newRow("blanks around figures")
            << 9 << QStringList{"Text2= 350 ", "Text3=500 "} << "Command2"
            << "0.7";
    }
    void formulaShowsItsResult() {
        QFETCH(int, screen);
        QFETCH(QStringList, typed);
        QFETCH(QString, button);
        QFETCH(QString, expected);
        Driver d;
        open(d, screen);
        typeAll(d, screen, typed);
        d.click(screen, button);
        const auto events = d.runtime.take();
        QCOMPARE(events.size(), 1);
        QCOMPARE(events[0].kind, RecordingRuntime::Event::Message);
        QCOMPARE(events[0].text, expected);
    }

    void formulaReportsItsFailure_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("button");
        QTest::addColumn<Expect>("expected");

        QTest::newRow("VGI zero divisor")
            << 6 << QStringList{"Text8=250", "Text9=0"} << "Command4" << Expect::DivisionByZero;
        QTest::newRow("CTP zero divisor")
            << 6 << QStringList{"Text2=180", "Text1=0"} << "Command2" << Expect::DivisionByZero;
        QTest::newRow("CT zero divisor")
            << 6 << QStringList{"Text5=250", "Text6=0"} << "Command3" << Expect::DivisionByZero;
        QTest::newRow("CT 0/0") << 6 << QStringList{"Text5=0", "Text6=0"} << "Command3"
                                << Expect::AnyFailure;
        QTest::newRow("CT empty while VGI filled")
            << 6 << QStringList{"Text8=250", "Text9=50"} << "Command3" << Expect::TypeMismatch;

        QTest::newRow("current zero divisor")
            << 7 << QStringList{"Text2=60000", "Text3=0"} << "Command2" << Expect::DivisionByZero;
        QTest::newRow("current 0/0")
            << 7 << QStringList{"Text2=0", "Text3=0"} << "Command2" << Expect::AnyFailure;
        QTest::newRow("immediate zero divisor")
            << 7 << QStringList{"Text5=60000", "Text4=24000", "Text7=0"} << "Command3"
            << Expect::DivisionByZero;
        QTest::newRow("immediate empty first field")
            << 7 << QStringList{"Text4=24000", "Text7=45000"} << "Command3" << Expect::TypeMismatch;

        const QStringList liabilities{"Text2=600", "Text3=100", "Text5=500"};
        for (const char* button : {"Command2", "Command3", "Command4"}) {
            QTest::addRow("origin %s equity empty", button)
                << 8 << liabilities << button << Expect::TypeMismatch;
            QTest::addRow("origin %s equity zero", button)
                << 8 << liabilities + QStringList{"Text4=0"} << button << Expect::DivisionByZero;
        }
        QTest::newRow("origin long-term empty")
            << 8 << QStringList{"Text3=100", "Text4=400"} << "Command4" << Expect::TypeMismatch;

        QTest::newRow("investment zero divisor")
            << 9 << QStringList{"Text2=350", "Text3=0"} << "Command2" << Expect::DivisionByZero;
        QTest::newRow("investment 0/0")
            << 9 << QStringList{"Text2=0", "Text3=0"} << "Command2" << Expect::AnyFailure;
        QTest::newRow("investment letters")
            << 9 << QStringList{"Text2=abc", "Text3=500"} << "Command2" << Expect::TypeMismatch;
        QTest::newRow("investment digits then letters")
            << 9 << QStringList{"Text2=350", "Text3=500x"} << "Command2" << Expect::TypeMismatch;
        QTest::newRow("investment overflow")
            << 9 << QStringList{QStringLiteral("Text2=1") + QString(308, u'0'), "Text3=0.1"}
            << "Command2" << Expect::Overflow;
    }
    void formulaReportsItsFailure() {
        QFETCH(int, screen);
        QFETCH(QStringList, typed);
        QFETCH(QString, button);
        QFETCH(Expect, expected);
        Driver d;
        open(d, screen);
        typeAll(d, screen, typed);
        QStringList before;
        for (QLineEdit* f : fieldsOf(d.screen(screen))) before << f->text();

        d.click(screen, button);
        const auto events = d.runtime.take();
        QCOMPARE(events.size(), 1);
        QCOMPARE(events[0].kind, RecordingRuntime::Event::Failure);
        switch (expected) {
            case Expect::TypeMismatch:
                QCOMPARE(events[0].failure, engine::FailureKind::TypeMismatch);
                break;
            case Expect::DivisionByZero:
                QCOMPARE(events[0].failure, engine::FailureKind::DivisionByZero);
                break;
            case Expect::Overflow:
                QCOMPARE(events[0].failure, engine::FailureKind::Overflow);
                break;
            case Expect::AnyFailure:
                QVERIFY(events[0].failure != engine::FailureKind::TypeMismatch);
                break;
        }
        QStringList after;
        for (QLineEdit* f : fieldsOf(d.screen(screen))) after << f->text();
        QCOMPARE(after, before);
        QVERIFY(!d.runtime.ended);
        QCOMPARE(d.visibleScreen(), screen);
    }

    void clearBlanksEveryFieldAndKeepsTheExplanations_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QStringList>("retyped");
        QTest::addColumn<QString>("expected");
        QTest::newRow("coverage") << 6 << "Command6"
                                  << "Command4" << QStringList{"Text8=250", "Text9=50"} << "5";
        QTest::newRow("solvency") << 7 << "Command6"
                                  << "Command3"
                                  << QStringList{"Text5=60000", "Text4=24000", "Text7=45000"}
                                  << "0.8";
        QTest::newRow("origin") << 8 << "Command6"
                                << "Command4" << QStringList{"Text5=500", "Text4=400"} << "1.25";
        QTest::newRow("investment") << 9 << "Command6"
                                    << "Command2" << QStringList{"Text2=350", "Text3=500"} << "0.7";
    }
    void clearBlanksEveryFieldAndKeepsTheExplanations() {
        QFETCH(int, screen);
        QFETCH(QString, button);
        QFETCH(QString, formula);
        QFETCH(QStringList, retyped);
        QFETCH(QString, expected);
        Driver d;
        open(d, screen);
        const QList<QLineEdit*> fields = fieldsOf(d.screen(screen));
        QVERIFY(!fields.isEmpty());
        for (QLineEdit* f : fields) d.type(screen, f->objectName(), "123");
        const QStringList before = explanations(d.screen(screen));
        QVERIFY(!before.isEmpty());

        d.click(screen, button);
        QVERIFY(d.runtime.take().isEmpty());  // no message
        for (QLineEdit* f : fields) QCOMPARE(f->text(), QStringLiteral(" "));
        QCOMPARE(explanations(d.screen(screen)), before);

        // A single blank is no number.
        d.click(screen, formula);
        auto events = d.runtime.take();
        QCOMPARE(events.size(), 1);
        QCOMPARE(events[0].failure, engine::FailureKind::TypeMismatch);

        // Figures typed after the blank join it and still read.
        typeAll(d, screen, retyped);
        QCOMPARE(d.text(screen, fieldOf(retyped.first())), u' ' + textOf(retyped.first()));
        d.click(screen, formula);
        events = d.runtime.take();
        QCOMPARE(events.size(), 1);
        QCOMPARE(events[0].kind, RecordingRuntime::Event::Message);
        QCOMPARE(events[0].text, expected);
    }

    void captionsKeepTheirRunsOfBlanks() {
        Driver d;
        open(d, 7);
        const QString sp = QStringLiteral(" ");
        QCOMPARE(buttonText(d, 7, "Command2"), sp.repeated(12) + "Solvencia circulante" +
                                                   sp.repeated(8) + "=" + sp.repeated(13) +
                                                   "Activo Circulante / Pasivo Circulante");
        QCOMPARE(buttonText(d, 7, "Command3"),
                 sp.repeated(12) + "Solvencia inmediata" + sp.repeated(8) + "=" + sp.repeated(11) +
                     "Activo Circulante - Inventario /" + sp.repeated(4) + "Pasivo Circulante");
        d.click(7, "Command1");
        d.click(2, indexButtonFor(8));
        QCOMPARE(buttonText(d, 8, "Command2"),
                 sp.repeated(8) + QStringLiteral("Pasivo total / Capital contable"));
        QCOMPARE(buttonText(d, 8, "Command3").size(), 39);
        QCOMPARE(buttonText(d, 8, "Command4").size(), 39);
    }

    // Tab walks the focusable controls in their focus order, explanation boxes included, and
    // wraps round from the last to the first.
    void tabWalksTheFocusOrder_data() {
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
        QVERIFY(QTest::qWaitForWindowActive(window));
        QStringList walked;
        for (int i = 0; i <= order.size(); ++i) {
            walked << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(walked, order + QStringList{order.first()});
    }

    void figuresStayAfterAVisitToTheIndex() {
        Driver d;
        open(d, 9);
        typeAll(d, 9, {"Text2=350", "Text3=500"});
        d.click(9, "Command1");
        d.click(2, indexButtonFor(9));
        d.click(9, "Command2");
        const auto events = d.runtime.take();
        QCOMPARE(events.size(), 1);
        QCOMPARE(events[0].text, QStringLiteral("0.7"));
    }
};

QUELBRIN_TEST_MAIN(CoverageSolvencyTest)
#include "ui_coverage_solvency.moc"
