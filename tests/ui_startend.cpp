// The program's own start and end: the executable's start-up, driven in a child process, and
// what ends that process and what leaves it running.
#include <QTest>

#include "shell/notice.h"
#include "support/cases.h"
#include "support/programcopy.h"
#include "support/testmain.h"

using namespace Qt::Literals::StringLiterals;

using namespace Qt::StringLiterals;

namespace {

// The step that clicks OK of a box with this text; the answer writes its line breaks \n.
QString dismissed(const QString& text) {
    return u"dismiss => dismissed "_s + QString(text).replace(u'\n', u"\\n"_s);
}

// The report that Form10's receivables days give with their field empty, as this process shows it:
// the copy of the program must show the same.
QString emptyReceivablesDaysReport() {
    LoggedScreen form10(10);
    form10.click(u"Command3"_s);
    const auto events = form10.runtime.take();
    return events.isEmpty() ? QString() : events.first().text;
}

}  // namespace

class StartEndTest : public QObject {
    Q_OBJECT
  private slots:
    void startAndEnd_data() {
        // A script is steps parted by "; ", each a command and the answer it must get,
        // "command => answer", or the command alone for "clicked". The outcome: the copy has
        // ended with code 0 ("ended"), or runs with exactly the named screens visible.
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("outcome");

        // ENTER, and its notice dismissed with a click on OK.
        const QString enter = u"click Form1 Command1; "_s + dismissed(shell::resolutionNotice());
        const QString mismatch = dismissed(emptyReceivablesDaysReport());

        QTest::newRow("start-up shows the welcome screen alone") << u""_s << u"Form1"_s;
        QTest::newRow("EXIT at start") << u"click Form1 Command2"_s << u"ended"_s;
        QTest::newRow("EXIT with hidden screens holding figures")
            << enter +
                   "; click Form2 Command1; type Form3 Text2 45000 => typed; "
                   u"click Form3 Command1; click Form2 Command10; click Form1 Command2"_s
            << u"ended"_s;
        QTest::newRow("the notice dismissed") << enter << u"Form2"_s;
        QTest::newRow("the notice three times") << enter + u"; click Form2 Command10; "_s + enter +
                                                       u"; click Form2 Command10; "_s + enter
                                                << u"Form2"_s;
        QTest::newRow("every screen but one hidden")
            << u"click Form1 Command3; click Form15 Command1; "_s + enter +
                   "; click Form2 Command2; click Form4 Command6; click Form12 Command1; "
                   u"click Form2 Command3; click Form5 Command7; click Form13 Command8"_s
            << u"Form14"_s;
        // Form10 has a close box: a program that quit when a box closes would close it too.
        QTest::newRow("a result box dismissed")
            << enter +
                   "; click Form2 Command8; type Form10 Text4 90 => typed; "
                   u"click Form10 Command3; dismiss => dismissed 4"_s
            << u"Form10"_s;
        QTest::newRow("a failure report dismissed")
            << enter + u"; click Form2 Command8; click Form10 Command3; "_s + mismatch
            << u"Form10"_s;
        QTest::newRow("welcome close box at start") << u"close Form1 => closing"_s << u"ended"_s;
        QTest::newRow("welcome close box, the index hidden")
            << enter + u"; click Form2 Command10; close Form1 => closing"_s << u"ended"_s;
        QTest::newRow("Form10 close box, the others hidden")
            << enter + u"; click Form2 Command8; close Form10 => closing"_s << u"ended"_s;
        QTest::newRow("Form14 close box, the others hidden")
            << enter +
                   "; click Form2 Command3; click Form5 Command7; click Form13 Command8; "
                   u"close Form14 => closing"_s
            << u"ended"_s;
        QTest::newRow("the index has no close box")
            << enter + u"; close Form2 => closing"_s << u"Form2"_s;
        QTest::newRow("the credits have no close box")
            << u"click Form1 Command3; close Form15 => closing"_s << u"Form15"_s;
    }
    void startAndEnd() {
        QFETCH(QString, script);
        QFETCH(QString, outcome);

        ProgramCopy copy;
        QCOMPARE(copy.ask(u"wait-window"_s, 30000), u"Form1"_s);
        for (const QString& step : script.split(u"; "_s, Qt::SkipEmptyParts)) {
            const QString command = step.section(u" => "_s, 0, 0);
            const QString expected =
                step.contains(u" => "_s) ? step.section(u" => "_s, 1) : u"clicked"_s;
            const QString answer = copy.ask(command);
            if (answer != expected)
                QFAIL(qPrintable(
                    u"\"%1\" answered \"%2\", not \"%3\""_s.arg(command, answer, expected)));
        }
        if (outcome == u"ended") {
            if (!copy.waitForEnd(5000))
                QFAIL(qPrintable(u"still running after 5 s, showing: "_s + copy.ask(u"windows"_s)));
            QCOMPARE(copy.exitStatus(), QProcess::NormalExit);
            QCOMPARE(copy.exitCode(), 0);
        } else {
            QCOMPARE(copy.ask(u"windows"_s), outcome);
            // Still there a moment later: nothing on its way ends it.
            if (copy.waitForEnd(300))
                QFAIL(qPrintable(u"the program ended, exit code %1"_s.arg(copy.exitCode())));
            QCOMPARE(copy.ask(u"windows"_s), outcome);
        }
    }
};

QUELBRIN_TEST_MAIN(StartEndTest)
#include "ui_startend.moc"
