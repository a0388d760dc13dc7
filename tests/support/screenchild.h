#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPoint>

#include "harness/linecommands.h"
#include "harness/program.h"

// The program's screens in a process of their own, on the real window system, driven one
// command a line on standard input and answering one line each on standard output:
//   start | show N       shows Form1 by start-up, or screen N as the first window -> "window ID"
//   click N BUTTON       clicks a button of screen N -> "visible M ID", the one screen shown
//   sync                 handles everything the X server sent before it -> "synced"
//   mapped N             where screen N's client area lay when its window was last mapped
//                        -> "mapped X,Y", or "mapped none"
//   state                -> "state ended=0|1 existing=1,2,... visible=M"
//   quit                 -> "bye", and the process ends
class ScreenChild : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
  public:
    ScreenChild();
    ~ScreenChild() override;

    // Runs a child: the program's screens on the platform its environment names.
    static int run(int argc, char** argv);
    // The window id in an answer "window ID", or 0.
    static quint32 windowIn(const QByteArray& answer);

  private:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;
    bool sync();
    QByteArray answer(const QList<QByteArray>& words);
    QByteArray visible() const;

    harness::Program m_program;
    harness::LineCommands m_commands;
    quint32 m_marker = 0;  // an unmapped window of ours whose property changes mark the queue
    quint32 m_markerAtom = 0;
    quint32 m_marks = 0;
    quint32 m_seen = 0;
    QHash<quint32, QPoint> m_mappedAt;  // by window, the client area's place as it was mapped
};
