#include "widgets/keyholds.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

namespace widgets {

namespace {
// A key held down repeats many times a second; a press that long after the last one while the
// key seems down means its release went to no window of ours.
constexpr quint64 kRepeatGapMs = 1000;
}  // namespace

KeyHolds::KeyHolds(QObject* parent) : QObject(parent) {
    QCoreApplication::instance()->installEventFilter(this);
}

KeyHolds& KeyHolds::instance() {
    static QPointer<KeyHolds> holds;
    if (!holds) holds = new KeyHolds(QCoreApplication::instance());
    return *holds;
}

bool KeyHolds::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        note(static_cast<const QKeyEvent*>(event));
    return false;
}

void KeyHolds::note(const QKeyEvent* event) {
    const quint64 time = event->timestamp();
    // One event passes its window, then its widget: the second sighting is no new event.
    if (time != 0 && time == m_lastTime && event->type() == m_lastType && event->key() == m_lastKey)
        return;
    m_lastTime = time;
    m_lastType = event->type();
    m_lastKey = event->key();
    ++m_events;

    Hold& hold = m_holds[event->key()];
    if (event->type() == QEvent::KeyRelease) {
        if (event->isAutoRepeat()) return;
        hold.down = false;
        hold.releasedAt = time;
        return;
    }
    // Without time stamps (events made by the program itself) only Qt's mark tells a repeat.
    const bool pairedWithRelease = time != 0 && !hold.down && time == hold.releasedAt;
    const bool stillDown = time != 0 && hold.down && time - hold.pressedAt < kRepeatGapMs;
    if (!event->isAutoRepeat() && !pairedWithRelease && !stillDown) {
        hold.startedBy = m_events;
        hold.taken = false;
    }
    hold.down = true;
    hold.pressedAt = time;
}

bool KeyHolds::takePress(const QKeyEvent* event) {
    Hold& hold = m_holds[event->key()];
    if (event->isAutoRepeat() || hold.taken || hold.startedBy != m_events) return false;
    hold.taken = true;
    return true;
}

}  // namespace widgets
