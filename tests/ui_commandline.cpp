// The program takes no command line: Qt's own options given to the real executable leave every
// screen exactly as it renders without them.
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "description/units.h"
#include "screens/catalogue.h"
#include "support/programcopy.h"
#include "support/testmain.h"

using namespace Qt::StringLiterals;

namespace {

using Renders = QList<QImage>;  // one for each screen, Form1 first

// One click of a tour through every screen, and the screen it shows.
struct Stop {
    const char* click;  // "SCREEN BUTTON"
    int shows;
    bool notice = false;  // a notice comes first, dismissed by its OK
};

// From the welcome screen through each of the others by the program's own buttons; ENTER's
// notice is dismissed on the way.
const Stop kTour[] = {
    {"Form1 Command3", 15}, {"Form15 Command1", 1},  {"Form1 Command1", 2, true},
    {"Form2 Command1", 3},  {"Form3 Command1", 2},   {"Form2 Command2", 4},
    {"Form4 Command6", 12}, {"Form12 Command1", 2},  {"Form2 Command3", 5},
    {"Form5 Command7", 13}, {"Form13 Command8", 14}, {"Form14 Command2", 13},
    {"Form13 Command1", 5}, {"Form5 Command1", 2},   {"Form2 Command4", 6},
    {"Form6 Command1", 2},  {"Form2 Command5", 7},   {"Form7 Command1", 2},
    {"Form2 Command6", 8},  {"Form8 Command1", 2},   {"Form2 Command7", 9},
    {"Form9 Command1", 2},  {"Form2 Command8", 10},  {"Form10 Command1", 2},
    {"Form2 Command9", 11},
};

// The picture of the one visible screen, which must be Form<number>; null, with a warning, when
// it is not.
QImage grabScreen(ProgramCopy& program, const QString& png, int number) {
    const QString expected = u"Form%1"_s.arg(number);
    const QString shown = program.ask(u"windows"_s);
    if (shown != expected) {
        qWarning("%s was to be shown, not %s", qPrintable(expected), qPrintable(shown));
        return {};
    }
    const QString saved = program.ask(u"grab "_s + png);
    if (saved != u"saved"_s) {
        qWarning("the grab of %s: %s", qPrintable(expected), qPrintable(saved));
        return {};
    }
    return QImage(png).convertToFormat(QImage::Format_ARGB32);
}

// Starts the program with the arguments, tours every screen and returns each one's picture as
// first shown; empty, with a warning, when the tour goes astray.
Renders everyScreen(const QTemporaryDir& dir, const QString& name, const QStringList& arguments) {
    Renders renders(description::kScreenCount);
    ProgramCopy program(arguments);
    const QString first = program.ask(u"wait-window"_s, 30000);
    if (first != u"Form1"_s) {
        qWarning("the first screen: %s", qPrintable(first));
        return {};
    }
    const auto grab = [&](int number) {
        renders[number - 1] =
            grabScreen(program, dir.filePath(u"%1-Form%2.png"_s.arg(name).arg(number)), number);
        return !renders[number - 1].isNull();
    };
    if (!grab(1)) return {};
    for (const Stop& stop : kTour) {
        const QString click = u"click "_s + QLatin1StringView(stop.click);
        if (const QString answer = program.ask(click); answer != u"clicked"_s) {
            qWarning("%s: %s", qPrintable(click), qPrintable(answer));
            return {};
        }
        if (stop.notice) {
            if (const QString answer = program.ask(u"dismiss"_s);
                !answer.startsWith(u"dismissed")) {
                qWarning("the notice after %s: %s", qPrintable(click), qPrintable(answer));
                return {};
            }
        }
        if (renders[stop.shows - 1].isNull() && !grab(stop.shows)) return {};
    }
    for (int n = 1; n <= description::kScreenCount; ++n)
        if (renders[n - 1].isNull()) {
            qWarning("the tour never showed Form%d", n);
            return {};
        }
    return renders;
}

// How many pixels of two renders differ; every pixel of the larger when their sizes differ.
qint64 differingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return qint64(std::max(a.width(), b.width())) * std::max(a.height(), b.height());
    qint64 pixels = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) pixels += p[x] != q[x];
    }
    return pixels;
}

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // A style sheet that would restyle every control of every screen.
        QFile sheet(m_dir.filePath(u"look.qss"_s));
        QVERIFY(sheet.open(QIODevice::WriteOnly));
        sheet.write(
            "* { font: bold 24pt \"DejaVu Serif\"; color: red; background: yellow; "
            "border: 3px solid green; }\n");
        sheet.close();
        m_plain = everyScreen(m_dir, u"plain"_s, {});
        QCOMPARE(m_plain.size(), description::kScreenCount);
        // The tour reached each screen: every render has its screen's client size.
        for (int n = 1; n <= description::kScreenCount; ++n) {
            const description::WindowDesc w = screens::screen(n).desc.window;
            QCOMPARE(m_plain[n - 1].size(),
                     QSize(description::px(w.clientWidth), description::px(w.clientHeight)));
        }
    }

    void qtOptionsLeaveEveryScreenAsItIs_data() {
        const QString sheet = m_dir.filePath(u"look.qss"_s);
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("reverse") << QStringList{"-reverse"};
        QTest::newRow("reverse and style sheet") << QStringList{"-reverse", "-stylesheet", sheet};
        QTest::newRow("style sheet joined") << QStringList{"-stylesheet=" + sheet};
        QTest::newRow("style") << QStringList{"-style", "Windows"};
    }
    void qtOptionsLeaveEveryScreenAsItIs() {
        QFETCH(QStringList, arguments);
        const Renders shown =
            everyScreen(m_dir, QString::fromLatin1(QTest::currentDataTag()), arguments);
        QCOMPARE(shown.size(), description::kScreenCount);
        QStringList changed;
        for (int n = 1; n <= description::kScreenCount; ++n)
            if (const qint64 pixels = differingPixels(m_plain[n - 1], shown[n - 1]))
                changed << u"Form%1 by %2 pixels"_s.arg(n).arg(pixels);
        QVERIFY2(changed.isEmpty(), qPrintable(u"changed: "_s + changed.join(u", "_s)));
    }

  private:
    QTemporaryDir m_dir;
    Renders m_plain;
};

QUELBRIN_TEST_MAIN(CommandLineTest)
#include "ui_commandline.moc"
