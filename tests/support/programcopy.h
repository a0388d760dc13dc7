#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The program start as the executable has it, run as a child process (on the offscreen platform
// unless told otherwise) and driven one command a line through the hook linked into the tests' copy
// of it.
// How a copy starts when not as built and beside the test.
struct CopyStart {
    QString program;           // the executable; empty: the tests' copy as built
    QProcessEnvironment base;  // the environment, e.g. a test's own X display; empty: the test's
                               // own on the offscreen platform
    QStringList environment;   // NAME=value, over the base
    QString errorLog;          // where its error output goes; empty: into the test's
};

class ProgramCopy {
  public:
    explicit ProgramCopy(const QStringList& arguments = {}, const CopyStart& start = {});
    // A copy still running is told to go (its input closes), then killed if it stays.
    ~ProgramCopy();

    // Sends one command and returns its one-line answer; when none comes in time, a text that
    // says why ("(no answer ...)", "(the program ended ...)").
    QString ask(const QString& command, int timeoutMs = 10000);
    // Whether the process ended within the time.
    bool waitForEnd(int timeoutMs);
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    QProcess::ExitStatus exitStatus() const { return m_process.exitStatus(); }
    int exitCode() const { return m_process.exitCode(); }
    qint64 processId() const { return m_process.processId(); }

  private:
    QString ended() const;
    QProcess m_process;
};
