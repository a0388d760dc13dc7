#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// A private X session for a test: its own Xvfb at 1024 x 768 x 24 and an openbox window
// manager, each started and stopped by its process id.
class XSession {
  public:
    XSession() = default;
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // Starts the server and, unless told not to, the window manager; false, with the reason,
    // when either fails.
    bool start(QString* error, bool windowManager = true);
    void stop();

    QString display() const { return m_display; }
    // The environment for a program of this session: its display and Qt's X11 platform.
    QProcessEnvironment environment() const;

  private:
    bool startServer(QString* error);
    bool startWindowManager(QString* error);

    QTemporaryDir m_home;
    std::unique_ptr<QProcess> m_server;
    std::unique_ptr<QProcess> m_windowManager;
    QString m_display;
};
