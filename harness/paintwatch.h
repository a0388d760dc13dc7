#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace harness {

// Sees every paint event of the application and tells when a window, one named or any, has
// been painted. Without Qt Test, so that a start-up probe can carry it.
class PaintWatch : public QObject {
  public:
    // Watches the application's events from now on; `parent` may own it.
    explicit PaintWatch(QObject* parent = nullptr);
    ~PaintWatch() override;

    // Watches the window with this object name, or any window when empty; forgets what was seen.
    void watch(const QString& windowName = {});
    const QString& watched() const { return m_name; }
    bool painted() const { return m_painted; }
    // Runs once, from the event loop, when the watched window and its controls are painted.
    void whenPainted(std::function<void()> done) { m_done = std::move(done); }
    // Runs the event loop, without sleeping, until the watched window has been painted and the
    // paint is done; false when that took longer than the time.
    bool waitForPaint(int timeoutMs = 5000);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QString m_name;
    bool m_painted = false;
    std::function<void()> m_done;
};

}  // namespace harness
