#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace harness {

// Makes a process end by the signal when the process that started it ends, however that ends.
void dieWithParent(QProcess& process, int signal);

// A child process of a test, started by its process id so that it dies with the test, and driven
// one command a line, each answered by one line within a bound.
class ChildProcess {
  public:
    // Its error output goes into the test's, or into the file `errorLog` names.
    ChildProcess(const QString& program, const QStringList& arguments,
                 const QProcessEnvironment& environment, const QString& errorLog = {});
    // A child still running is told to go (its input closes), then stopped if it stays.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Sends one command and returns its one-line answer without the line's end; when none comes
    // in time, error() says why and the answer is that reason in brackets.
    QByteArray ask(const QByteArray& command, int timeoutMs = 20000);
    // What went wrong with the last command, or with the start; empty when nothing did.
    QString error() const { return m_error; }

    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    // Whether the process ended within the time.
    bool waitForEnd(int timeoutMs);
    QProcess::ExitStatus exitStatus() const { return m_process.exitStatus(); }
    int exitCode() const { return m_process.exitCode(); }
    qint64 processId() const { return m_process.processId(); }

  private:
    QByteArray failed(const QString& why);
    QString ended() const;

    QProcess m_process;
    QByteArray m_read;
    QString m_error;
};

}  // namespace harness
