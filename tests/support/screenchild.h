#pragma once

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>

#include "shell/registry.h"
#include "support/recordingruntime.h"

// The program's screens in a process of their own, on the real window system, driven one
// command a line on standard input and answering one line each on standard output:
//   start | show N       shows Form1 by start-up, or screen N as the first window -> "window ID"
//   click N BUTTON       clicks a button of screen N -> "visible M ID", the one screen shown
//   sync                 handles everything the window system has sent -> "synced"
//   state                -> "state ended=0|1 existing=1,2,... visible=M"
//   quit                 -> "bye", and the process ends
class ScreenChild : public QObject {
    Q_OBJECT
  public:
    ScreenChild();

    // Runs a child: the program's screens on the platform its environment names.
    static int run(int argc, char** argv);

  private:
    void readCommands();
    QByteArray answer(const QList<QByteArray>& words);
    QByteArray visible() const;

    RecordingRuntime m_runtime;
    shell::ScreenRegistry m_registry;
    QSocketNotifier m_input;
    QByteArray m_pending;
};
