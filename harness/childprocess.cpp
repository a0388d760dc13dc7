/*
 * Starts a child process and talks to it in lines: ask() writes a command, then collects output
 * until a newline arrives. Bytes after that newline stay in m_read for the next call, so answers
 * are paired with commands by order alone. The destructor ends the child in steps of growing
 * force.
 */
#include "harness/childprocess.h"

#include <signal.h>
#include <sys/prctl.h>

#include <QDeadlineTimer>

using namespace Qt::Literals::StringLiterals;

namespace harness {

void dieWithParent(QProcess& process, int signal) {
    // Must be set before start(), as it runs in the child between fork and exec. Linux ties this
    // signal to the thread that started the child, so that thread must outlive the child's work.
    process.setChildProcessModifier([signal] { prctl(PR_SET_PDEATHSIG, signal); });
}

ChildProcess::ChildProcess(const QString& program, const QStringList& arguments,
                           const QProcessEnvironment& environment, const QString& errorLog) {
    m_process.setProgram(program);
    m_process.setArguments(arguments);
    m_process.setProcessEnvironment(environment);
    // The child's warnings and sanitizer reports show in the test's output, unless kept apart.
    if (errorLog.isEmpty())
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    else
        m_process.setStandardErrorFile(errorLog);
    dieWithParent(m_process, SIGTERM);
    m_process.start();
    if (!m_process.waitForStarted(30000))
        m_error = u"%1 did not start: %2"_s.arg(program, m_process.errorString());
}

ChildProcess::~ChildProcess() {
    if (!isRunning()) return;
    // Closing the input lets the child finish by itself; with the later steps, destruction can
    // block for 10 + 3 + 3 = 16 seconds.
    m_process.closeWriteChannel();
    if (m_process.waitForFinished(10000)) return;
    m_process.terminate();  // SIGTERM to its process id
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

QString ChildProcess::ended() const {
    return u"the process ended, %1, exit code %2"_s
        .arg(m_process.exitStatus() == QProcess::NormalExit ? u"normal exit" : u"crashed")
        .arg(m_process.exitCode());
}

QByteArray ChildProcess::failed(const QString& why) {
    m_error = why;
    return '(' + why.toUtf8() + ')';
}

QByteArray ChildProcess::ask(const QByteArray& command, int timeoutMs) {
    if (!isRunning())
        return failed(m_process.error() == QProcess::FailedToStart ? m_error : ended());
    m_error.clear();
    m_process.write(command + '\n');
    const QDeadlineTimer deadline(timeoutMs);
    while (!m_read.contains('\n')) {
        // A child may answer and end at once, so output still buffered is read before giving up.
        if (!isRunning() && m_process.bytesAvailable() == 0) return failed(ended());
        if (deadline.hasExpired())
            return failed(u"no answer to \"%1\" within %2 ms"_s.arg(QString::fromUtf8(command))
                              .arg(timeoutMs));
        // The floor of 1 keeps the argument positive, since -1 would wait without limit.
        m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
        m_read += m_process.readAllStandardOutput();
    }
    const qsizetype end = m_read.indexOf('\n');
    const QByteArray line = m_read.left(end);
    m_read.remove(0, end + 1);
    return line;
}

bool ChildProcess::waitForEnd(int timeoutMs) {
    return !isRunning() || m_process.waitForFinished(timeoutMs);
}

}  // namespace harness
