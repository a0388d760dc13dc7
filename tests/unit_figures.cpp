// Typed text to figure and figure to text, under a decimal-point and decimal-comma locale.
#include <QTest>
#include <cmath>
#include <limits>

#include "engine/figures.h"

using engine::figureToText;
using engine::textToFigure;
// Makes the enum known to Qt's meta-type system, through which the "why" column below stores its
// values and QFETCH gets them back. The macro has to stand at global scope, outside any namespace.
Q_DECLARE_METATYPE(engine::NoFigure)

class FiguresTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test pairs this slot with textToFigure() by the _data suffix and runs that test once for
    // each row added here. The column names and types must match the QFETCH lines there.
    void textToFigure_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<double>("figure");
        // For a refused text the figure is a filler 0, which the test does not compare. A blank
        // field must therefore come back as no figure, not as 0.
        const struct {
            const char* locale;
            const char* text;
            bool isNumber;
            double figure;
        } cases[] = {
            {"en_US", "80", true, 80},
            {"en_US", " 80", true, 80},
            {"en_US", "80 ", true, 80},
            {"en_US", " 80 ", true, 80},
            {"en_US", "-150", true, -150},
            {"en_US", "2.5", true, 2.5},
            {"en_US", "0.1", true, 0.1},
            {"en_US", "1e5", true, 1e5},
            {"C", "2.5", true, 2.5},
            {"es_ES", "2,5", true, 2.5},
            {"es_ES", " -0,25 ", true, -0.25},
            {"fr_FR", "2,5", true, 2.5},
            // No number at all.
            {"en_US", "", false, 0},
            {"en_US", " ", false, 0},
            {"en_US", "   ", false, 0},
            {"en_US", "abc", false, 0},
            {"en_US", "12abc", false, 0},
            {"en_US", "- 5", false, 0},
            // Not finite figures.
            {"en_US", "inf", false, 0},
            {"en_US", "nan", false, 0},
            {"en_US", "1e400", false, 0},
            {"en_US", "-1e400", false, 0},
            // Another locale's decimal mark, or a group separator, never reads as another figure.
            {"en_US", "2,5", false, 0},
            {"en_US", "1,234", false, 0},
            {"C", "1,5", false, 0},
            {"es_ES", "2.5", false, 0},
            {"es_ES", "1.234", false, 0},
            {"es_ES", "1.234,5", false, 0},
            {"fr_FR", "2.5", false, 0},
            {"fr_FR", "1\u202f234", false, 0},
        };
        // Locale and text together form the row name, so a failure shows which pair broke. The
        // text goes through fromUtf8 because the fr_FR row holds U+202F, a narrow no-break space,
        // which is more than one byte long.
        for (const auto& c : cases)
            QTest::addRow("%s '%s'", c.locale, c.text)
                << c.locale << QString::fromUtf8(c.text) << c.isNumber << c.figure;
    }
    // This slot hides the using-declared function of the same name inside the class, so the call
    // below has to be spelled engine::textToFigure.
    void textToFigure() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(double, figure);
        const auto read = engine::textToFigure(text, QLocale(locale));
        // QCOMPARE leaves the test when it fails, so the dereference on the next line is reached
        // only with a value present.
        QCOMPARE(read.has_value(), isNumber);
        if (isNumber) QCOMPARE(*read, figure);
    }

    // Why a text gives no figure: nothing typed, no number, or one beyond a double's range.
    void readFigureTellsWhyThereIsNone_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<engine::NoFigure>("why");
        using W = engine::NoFigure;
        // The reason turns on form first and size second: "1e-400x" is no number, while "1e-400"
        // is one that a double cannot tell from 0. The limit shows at 2e-324: the smallest
        // positive double is about 4.9e-324, and less than half of that rounds to 0.
        const struct {
            const char* locale;
            const char* text;
            W why;
        } cases[] = {
            {"es_ES", "", W::Blank},
            {"es_ES", "   ", W::Blank},
            {"es_ES", "abc", W::NotANumber},
            {"es_ES", "1.500,5", W::NotANumber},  // a thousands separator typed by habit
            {"es_ES", "1500.5", W::NotANumber},   // the other notation's decimal mark
            {"en_US", "1,500.5", W::NotANumber},
            {"fr_FR", "1 500,5", W::NotANumber},
            {"en_US", "inf", W::NotANumber},
            {"en_US", "nan", W::NotANumber},
            {"en_US", "1e400", W::TooLarge},
            {"en_US", "-1e400", W::TooLarge},
            {"es_ES", "1,5E400", W::TooLarge},
            {"C", "1e400", W::TooLarge},
            {"en_US", "1e-400", W::TooSmall},
            {"en_US", " -1e-400 ", W::TooSmall},
            {"es_ES", "1,5e-400", W::TooSmall},
            {"C", "2e-324", W::TooSmall},
            // Near the look of a tiny figure, but no number.
            {"en_US", "1e-4.5", W::NotANumber},
            {"en_US", "1e-400x", W::NotANumber},
            {"en_US", "1 e-400", W::NotANumber},
            {"en_US", "e-400", W::NotANumber},
            {"es_ES", "1.5e-400", W::NotANumber},
        };
        for (const auto& c : cases)
            QTest::addRow("%s '%s'", c.locale, c.text)
                << c.locale << QString::fromUtf8(c.text) << c.why;
    }
    void readFigureTellsWhyThereIsNone() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(engine::NoFigure, why);
        // readFigure is the fuller form of textToFigure: beside the figure it hands back the
        // reason for its absence, which the report to the user is built from.
        const engine::Reading read = engine::readFigure(text, QLocale(locale));
        QVERIFY(!read.figure);
        QCOMPARE(read.why, why);
    }

    // A figure down to the smallest a double holds reads, and so does a zero of any exponent.
    void tinyFiguresAndZeroRead() {
        // 1e-320 lies below the smallest normal double, about 2.2e-308, but is still held with
        // fewer digits, so it must not count as too small.
        QCOMPARE(engine::readFigure("1e-320", QLocale(QLocale::C)).figure, 1e-320);
        // Zero with a huge negative exponent is truly zero. A check that refused whatever converts
        // to 0 would wrongly refuse it along with 1e-400.
        QCOMPARE(engine::readFigure("0e-400", QLocale(QLocale::C)).figure, 0.0);
        QCOMPARE(engine::readFigure("1,5e-300", QLocale("es_ES")).figure, 1.5e-300);
    }

    void figureToText_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("figure");
        QTest::addColumn<QString>("text");
        // Figures are shown with at most 15 significant digits, hence fifteen 3s here and a final
        // 7 in the next row.
        QTest::newRow("1/3") << "en_US" << 1.0 / 3 << "0.333333333333333";
        QTest::newRow("2/3") << "en_US" << 2.0 / 3 << "0.666666666666667";
        QTest::newRow("10/4") << "en_US" << 10.0 / 4 << "2.5";
        QTest::newRow("10/4 comma") << "es_ES" << 10.0 / 4 << "2,5";
        QTest::newRow("whole") << "en_US" << 25.0 << "25";
        QTest::newRow("below one") << "en_US" << 0.25 << "0.25";
        QTest::newRow("negative") << "en_US" << -0.5 << "-0.5";
        QTest::newRow("no group separators") << "en_US" << 1234567.0 << "1234567";
        QTest::newRow("no group separators comma") << "es_ES" << 1234567.5 << "1234567,5";
        QTest::newRow("fifteen digits") << "en_US" << 123456789012345.0 << "123456789012345";
        // The sum is stored as about 0.30000000000000004; rounding to 15 digits drops the tail and
        // leaves 0.3.
        QTest::newRow("sum of tenths") << "en_US" << (0.1 + 0.2) + 0.0 << "0.3";
        QTest::newRow("zero") << "en_US" << 0.0 << "0";
        // The sign of a negative zero must be dropped, or a user would see "-0".
        QTest::newRow("negative zero") << "en_US" << -0.0 << "0";
        QTest::newRow("very small") << "en_US" << 1e-300 << "1E-300";
        QTest::newRow("very large comma") << "es_ES" << 1.5e300 << "1,5E+300";
    }
    void figureToText() {
        QFETCH(QString, locale);
        QFETCH(double, figure);
        QFETCH(QString, text);
        QCOMPARE(engine::figureToText(figure, QLocale(locale)), text);
    }

    // What the program shows reads back as the same figure at 15 digits, in either locale.
    void shownTextReadsBack() {
        // Both ends of the range are covered. The largest double itself would not fit in this
        // list: at 15 digits it becomes 1.79769313486232e308, which rounds up out of range and
        // would not read back.
        const double figures[] = {1.0 / 3, -2.0 / 7, 1e-7, 6.02e23, 360.0 / 7, 1e308, 4.9e-324};
        for (const char* name : {"en_US", "es_ES"}) {
            const QLocale locale(QString::fromLatin1(name));
            for (double f : figures) {
                const auto back = engine::textToFigure(engine::figureToText(f, locale), locale);
                QVERIFY(back.has_value());
                // The expected figure is f rounded to 15 digits, not f itself, since 1/3 is shown
                // as 0.333333333333333 and the lost digits cannot return.
                QCOMPARE(*back,
                         std::strtod(QString::number(f, 'g', 15).toLatin1().constData(), nullptr));
            }
        }
    }
};

// Supplies a main() with a QCoreApplication and no GUI. The .moc include after it is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(FiguresTest)
#include "unit_figures.moc"
