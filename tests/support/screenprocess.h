#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

// The test's side of a ScreenChild: starts the child by its process id, sends it one command
// at a time and waits, bounded, for its one-line answer.
class ScreenProcess {
  public:
    ScreenProcess(const QString& program, const QStringList& arguments,
                  const QProcessEnvironment& environment);
    ~ScreenProcess();
    ScreenProcess(const ScreenProcess&) = delete;
    ScreenProcess& operator=(const ScreenProcess&) = delete;

    bool isRunning() const { return m_process.state() == QProcess::Running; }
    qint64 processId() const { return m_process.processId(); }
    // The answer to a command, or an empty text when none came in time (see error()).
    QByteArray ask(const QByteArray& command, int timeoutMs = 20000);
    // The window id in an answer "window ID", or 0.
    static quint32 windowIn(const QByteArray& answer);
    // What went wrong with the last command, for a failure message.
    QString error() const { return m_error; }

  private:
    QProcess m_process;
    QByteArray m_read;
    QString m_error;
};
