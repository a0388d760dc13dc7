#include "support/xsession.h"

#include <signal.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include "harness/childprocess.h"
#include "support/xdisplay.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The window manager's settings, fixed so that nothing on the machine changes them: no edge
// resistance, so that a drag moves a window by exactly the distance dragged, and no animation of
// a minimised window, so that its frame is whole again once it is viewable.
constexpr char kOpenboxSettings[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <resistance><strength>0</strength><screen_edge_strength>0</screen_edge_strength></resistance>
  <placement><policy>Smart</policy><center>yes</center></placement>
  <theme><titleLayout>NLIMC</titleLayout><animateIconify>no</animateIconify></theme>
  <desktops><number>1</number></desktops>
  <mouse>
    <dragThreshold>1</dragThreshold>
    <context name="Titlebar">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Left" action="Drag"><action name="Move"/></mousebind>
    </context>
  </mouse>
</openbox_config>
)";

// A process that dies with the test, should the test itself die before it stops it.
std::unique_ptr<QProcess> makeProcess(const QString& program, const QStringList& arguments) {
    auto p = std::make_unique<QProcess>();
    p->setProgram(program);
    p->setArguments(arguments);
    harness::dieWithParent(*p, SIGTERM);
    return p;
}

// Starts a process; false, saying which package provides it, when it cannot be run.
bool started(QProcess& p, const char* package, QString* error) {
    p.start();
    if (p.waitForStarted(10000)) return true;
    *error =
        u"%1 could not be started (%2); scripts/install-deps.sh installs it "
        "(package %3)"_s.arg(p.program(), p.errorString(), QString::fromLatin1(package));
    return false;
}

void stopProcess(std::unique_ptr<QProcess>& p) {
    if (!p) return;
    if (p->state() != QProcess::NotRunning) {
        p->terminate();  // SIGTERM to its process id
        if (!p->waitForFinished(3000)) {
            p->kill();
            p->waitForFinished(3000);
        }
    }
    p.reset();
}

// The end of a log, for a message saying why a program did not come up.
QString lastLines(const QString& log) {
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
    return QString::fromLocal8Bit(lines.mid(qMax(0, int(lines.size()) - 5)).join('\n'));
}

}  // namespace

XSession::~XSession() {
    stop();
}

void XSession::stop() {
    stopProcess(m_windowManager);
    stopProcess(m_server);
}

QProcessEnvironment XSession::environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"DISPLAY"_s, m_display);
    env.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    env.insert(u"XDG_RUNTIME_DIR"_s, m_home.path());
    env.insert(u"XDG_CONFIG_HOME"_s, m_home.filePath(u"config"_s));
    env.insert(u"XDG_CACHE_HOME"_s, m_home.filePath(u"cache"_s));
    env.remove(u"XAUTHORITY"_s);
    env.remove(u"WAYLAND_DISPLAY"_s);
    env.remove(u"SESSION_MANAGER"_s);
    return env;
}

bool XSession::start(QString* error, bool windowManager) {
    if (!m_home.isValid()) {
        *error = u"no temporary folder for the X session"_s;
        return false;
    }
    QFile::setPermissions(m_home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return startServer(error) && (!windowManager || startWindowManager(error));
}

bool XSession::startServer(QString* error) {
    // -displayfd 1: the server picks a free display and writes its number once it accepts
    // connections.
    m_server = makeProcess(u"Xvfb"_s, {u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s,
                                       u"1024x768x24"_s, u"-nolisten"_s, u"tcp"_s, u"-noreset"_s});
    m_server->setStandardErrorFile(m_home.filePath(u"xvfb.log"_s));
    if (!started(*m_server, "xvfb", error)) return false;
    QByteArray number;
    QDeadlineTimer deadline(20000);
    while (!number.contains('\n') && !deadline.hasExpired() &&
           m_server->state() == QProcess::Running) {
        m_server->waitForReadyRead(200);
        number += m_server->readAllStandardOutput();
    }
    if (!number.contains('\n')) {
        *error = m_server->state() == QProcess::Running
                     ? u"Xvfb did not report a display within 20 s"_s
                     : u"Xvfb ended before it reported a display: "_s +
                           lastLines(m_home.filePath(u"xvfb.log"_s));
        return false;
    }
    m_display = u":"_s + QString::fromLatin1(number.trimmed());
    return true;
}

bool XSession::startWindowManager(QString* error) {
    QDir(m_home.path()).mkpath(u"config"_s);
    QDir(m_home.path()).mkpath(u"cache"_s);
    const QString settings = m_home.filePath(u"openbox.xml"_s);
    QFile file(settings);
    if (!file.open(QIODevice::WriteOnly) || file.write(kOpenboxSettings) < 0) {
        *error = u"cannot write the window manager's settings"_s;
        return false;
    }
    file.close();
    m_windowManager = makeProcess(u"openbox"_s, {u"--config-file"_s, settings});
    m_windowManager->setProcessEnvironment(environment());
    m_windowManager->setStandardOutputFile(QProcess::nullDevice());
    m_windowManager->setStandardErrorFile(m_home.filePath(u"openbox.log"_s));
    if (!started(*m_windowManager, "openbox", error)) return false;
    XDisplay x(m_display);
    if (!x.isConnected()) {
        *error = u"cannot connect to the Xvfb display %1"_s.arg(m_display);
        return false;
    }
    QDeadlineTimer deadline(20000);
    while (!x.windowManagerRunning()) {
        if (deadline.hasExpired() || m_windowManager->state() != QProcess::Running) {
            *error = u"openbox did not take over the display within 20 s: %1"_s.arg(
                lastLines(m_home.filePath(u"openbox.log"_s)));
            return false;
        }
        QThread::msleep(10);
    }
    // It announces itself before it has stated all it supports; once it answers a request,
    // its start is over and a program asking about it now gets the whole answer.
    if (!x.windowManagerSync(20000)) {
        *error = u"openbox did not answer within 20 s"_s;
        return false;
    }
    return true;
}
