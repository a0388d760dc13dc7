/*
 * Starts a child process, trades one line for one line with it over its standard input and output,
 * and ends it in the destructor. ask() blocks until a whole line has come, the time is up or the
 * child has ended.
 */
#include "support/screenprocess.h"

#include <signal.h>
#include <sys/prctl.h>

#include <QDeadlineTimer>

ScreenProcess::ScreenProcess(const QString& program, const QStringList& arguments,
                             const QProcessEnvironment& environment) {
    m_process.setProgram(program);
    m_process.setArguments(arguments);
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Runs in the child before the program is loaded: the kernel sends it SIGTERM when the thread
    // that started it dies.
    m_process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_process.start();
    if (!m_process.waitForStarted(10000))
        m_error = QStringLiteral("the screen process did not start: ") + m_process.errorString();
}

ScreenProcess::~ScreenProcess() {
    if (m_process.state() == QProcess::NotRunning) return;
    // The waits add up to at most about 11 seconds: 5 after "quit", 3 after SIGTERM and 3 after
    // SIGKILL.
    m_process.write("quit\n");
    if (m_process.waitForFinished(5000)) return;
    m_process.terminate();  // SIGTERM to its process id
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

QByteArray ScreenProcess::ask(const QByteArray& command, int timeoutMs) {
    m_error.clear();
    if (m_process.state() != QProcess::Running) {
        m_error = QStringLiteral("the screen process is not running (exit code %1)")
                      .arg(m_process.exitCode());
        return {};
    }
    m_process.write(command + '\n');
    QDeadlineTimer deadline(timeoutMs);
    while (!m_read.contains('\n')) {
        if (deadline.hasExpired() || m_process.state() != QProcess::Running) {
            m_error = QStringLiteral("no answer to \"%1\" within %2 ms%3")
                          .arg(QString::fromLatin1(command))
                          .arg(timeoutMs)
                          .arg(m_process.state() == QProcess::Running
                                   ? QString()
                                   : QStringLiteral("; the screen process ended"));
            return {};
        }
        // Never below 1 ms: a negative wait would mean no time limit to QProcess.
        m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
        m_read += m_process.readAllStandardOutput();
    }
    const qsizetype end = m_read.indexOf('\n');
    const QByteArray line = m_read.left(end).trimmed();
    // Bytes after the newline stay for the next call.
    m_read.remove(0, end + 1);
    return line;
}

quint32 ScreenProcess::windowIn(const QByteArray& answer) {
    const QList<QByteArray> words = answer.split(' ');
    // "window 4194311" gives 4194311; a single word, or a last word that is no number, gives 0.
    return words.size() >= 2 ? words.last().toUInt() : 0;
}
