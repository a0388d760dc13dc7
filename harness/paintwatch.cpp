#include "harness/paintwatch.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QWidget>

namespace harness {

PaintWatch::PaintWatch(QObject* parent) : QObject(parent) {
    QCoreApplication::instance()->installEventFilter(this);
}

PaintWatch::~PaintWatch() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

void PaintWatch::watch(const QString& windowName) {
    m_name = windowName;
    m_painted = false;
}

bool PaintWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && !m_painted && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        if (w->isWindow() && (m_name.isEmpty() || w->objectName() == m_name)) {
            m_painted = true;
            // Queued: it runs once this paint, its controls' paints and the flush are done.
            if (m_done)
                QMetaObject::invokeMethod(
                    this, [this] { m_done(); }, Qt::QueuedConnection);
        }
    }
    return false;
}

bool PaintWatch::waitForPaint(int timeoutMs) {
    // The filter sees the paint event before the window handles it; the processEvents call that
    // delivered it returns only once the window and its controls are painted and flushed.
    const QDeadlineTimer deadline(timeoutMs);
    while (!m_painted) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (!m_painted && deadline.hasExpired()) return false;
    }
    return true;
}

}  // namespace harness
