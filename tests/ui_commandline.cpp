// The program takes no command line: Qt's own options given to the real executable leave the
// first screen exactly as it renders without them.
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "support/programcopy.h"
#include "support/testmain.h"

namespace {

// Starts the program with the arguments and returns the picture of its first screen.
QImage firstScreen(const QTemporaryDir& dir, const QString& name, const QStringList& arguments) {
    const QString png = dir.filePath(name + QStringLiteral(".png"));
    ProgramCopy program(arguments);
    const QString shown = program.ask(QStringLiteral("wait-window"), 30000);
    if (shown != QStringLiteral("Form1")) {
        qWarning("the first screen: %s", qPrintable(shown));
        return {};
    }
    const QString saved = program.ask(QStringLiteral("grab ") + png);
    if (saved != QStringLiteral("saved")) {
        qWarning("the grab: %s", qPrintable(saved));
        return {};
    }
    return QImage(png).convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // A style sheet that would restyle every control of every screen.
        QFile sheet(m_dir.filePath(QStringLiteral("look.qss")));
        QVERIFY(sheet.open(QIODevice::WriteOnly));
        sheet.write(
            "* { font: bold 24pt \"DejaVu Serif\"; color: red; background: yellow; "
            "border: 3px solid green; }\n");
        sheet.close();
        m_plain = firstScreen(m_dir, QStringLiteral("plain"), {});
        QVERIFY(!m_plain.isNull());
        QCOMPARE(m_plain.size(), QSize(10560 / 15, 9045 / 15));  // the welcome screen
    }

    void qtOptionsLeaveTheScreenAsItIs_data() {
        const QString sheet = m_dir.filePath(QStringLiteral("look.qss"));
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("reverse and style sheet") << QStringList{"-reverse", "-stylesheet", sheet};
        QTest::newRow("style sheet joined") << QStringList{"-stylesheet=" + sheet};
        QTest::newRow("style") << QStringList{"-style", "Windows"};
    }
    void qtOptionsLeaveTheScreenAsItIs() {
        QFETCH(QStringList, arguments);
        const QImage shown =
            firstScreen(m_dir, QString::fromLatin1(QTest::currentDataTag()), arguments);
        QVERIFY(!shown.isNull());
        QCOMPARE(shown, m_plain);
    }

  private:
    QTemporaryDir m_dir;
    QImage m_plain;
};

QUELBRIN_TEST_MAIN(CommandLineTest)
#include "ui_commandline.moc"
