// Linked only into the benchmark's start-up probes: when the first window has been painted, the
// process writes "painted <peak resident KiB>" on standard output and ends at once.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "peakmemory.h"

namespace {

class FirstPaint : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            m_seen = true;
            // Queued: it runs once this paint, its controls' paints and the flush are done.
            QMetaObject::invokeMethod(this, &FirstPaint::report, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    void report() {
        std::printf("painted %ld\n", peakResidentKiB());
        std::fflush(stdout);
        std::_Exit(0);
    }
    bool m_seen = false;
};

void installProbe() {
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new FirstPaint(app));
}

}  // namespace

// Runs inside the QApplication constructor, before main shows anything.
Q_COREAPP_STARTUP_FUNCTION(installProbe)
