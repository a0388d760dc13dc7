#include "support/programcopy.h"

#include <QDeadlineTimer>

ProgramCopy::ProgramCopy(const QStringList& arguments, const CopyStart& start) {
    QProcessEnvironment env = start.base;
    if (env.isEmpty()) {
        env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    for (const QString& setting : start.environment)
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    m_process.setProcessEnvironment(env);
    // The copy's warnings and sanitizer reports show in the test's output, unless kept apart.
    if (start.errorLog.isEmpty())
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    else
        m_process.setStandardErrorFile(start.errorLog);
    m_process.start(start.program.isEmpty() ? QStringLiteral(QUELBRIN_DRIVEN) : start.program,
                    arguments);
    m_process.waitForStarted(30000);
}

ProgramCopy::~ProgramCopy() {
    if (!isRunning()) return;
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(10000)) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

QString ProgramCopy::ended() const {
    return QStringLiteral("(the program ended, %1, exit code %2)")
        .arg(m_process.exitStatus() == QProcess::NormalExit ? u"normal exit" : u"crashed")
        .arg(m_process.exitCode());
}

QString ProgramCopy::ask(const QString& command, int timeoutMs) {
    if (!isRunning()) return ended();
    m_process.write(command.toUtf8() + '\n');
    const QDeadlineTimer deadline(timeoutMs);
    while (!m_process.canReadLine()) {
        if (!isRunning()) return ended();
        if (deadline.hasExpired())
            return QStringLiteral("(no answer to \"%1\" within %2 ms)").arg(command).arg(timeoutMs);
        m_process.waitForReadyRead(int(deadline.remainingTime()));
    }
    return QString::fromUtf8(m_process.readLine()).chopped(1);
}

bool ProgramCopy::waitForEnd(int timeoutMs) {
    return !isRunning() || m_process.waitForFinished(timeoutMs);
}
