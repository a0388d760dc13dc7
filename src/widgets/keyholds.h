#pragma once

#include <QEvent>
#include <QHash>
#include <QObject>

class QKeyEvent;

namespace widgets {

// Follows each key of the program from the moment it goes down until it comes up, across every
// window, so that a held key presses a button once however its repeats reach the program: the
// X server's repeat pairs share one time stamp, and a repeat that lands late loses Qt's mark.
class KeyHolds : public QObject {
  public:
    // The one follower, watching the application's events from its first use on.
    static KeyHolds& instance();

    // True for the press that put the key down, once, while it is being delivered; false for
    // its repeats, marked or not, wherever they land.
    bool takePress(const QKeyEvent* event);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit KeyHolds(QObject* parent);
    void note(const QKeyEvent* event);

    struct Hold {
        bool down = false;
        bool taken = false;
        quint64 pressedAt = 0;
        quint64 releasedAt = 0;
        quint64 startedBy = 0;  // the number of the event that put the key down
    };
    QHash<int, Hold> m_holds;
    quint64 m_events = 0;  // key events seen, each counted once
    QEvent::Type m_lastType = QEvent::None;
    int m_lastKey = 0;
    quint64 m_lastTime = 0;
};

}  // namespace widgets
