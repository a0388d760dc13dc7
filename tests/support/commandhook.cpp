// Linked only into the tests' copy of the program start: when the first window has been painted,
// the process saves that window's picture to the PNG named by QUELBRIN_GRAB_PNG and ends at once.
#include <QCoreApplication>
#include <QEvent>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <cstdlib>

namespace {

class FirstScreenGrab : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_window && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            m_window = static_cast<QWidget*>(watched);
            // Queued: it runs once this paint and its controls' paints are done.
            QMetaObject::invokeMethod(this, &FirstScreenGrab::save, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    void save() {
        const QString path = qEnvironmentVariable("QUELBRIN_GRAB_PNG");
        const bool saved = m_window && m_window->grab().save(path, "PNG");
        std::_Exit(saved ? 0 : 1);
    }
    QPointer<QWidget> m_window;
};

void installGrab() {
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new FirstScreenGrab(app));
}

}  // namespace

// Runs inside the QApplication constructor, before main shows anything.
Q_COREAPP_STARTUP_FUNCTION(installGrab)
