#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <vector>

#include "widgets/preparation.h"

namespace shell {

class ScreenRegistry;

// While the program waits for the user, prepares what the next clicks need: once the visible
// screen has painted, the screens one click away have their pictures decoded on a worker thread
// and their fonts and glyphs loaded in short slices of the GUI thread, and are then built ahead,
// a control a slice step, outside their slots. A click never waits for a slice; whatever is not
// ready when it comes, the build does itself.
class Preparer : public QObject {
  public:
    explicit Preparer(ScreenRegistry& registry);
    ~Preparer() override;

    // Nothing is left to prepare for the visible screen's neighbours.
    bool done() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void shown(int number);
    void slice();

    ScreenRegistry& m_registry;
    QTimer m_timer;
    QPointer<QWidget> m_awaitingPaint;
    bool m_picturesStarted = false;  // the preparations made and their pictures handed over
    int m_shown = 0;
    std::vector<std::unique_ptr<widgets::ScreenPreparation>> m_queue;
    size_t m_turn = 0;  // the preparation whose step comes next
};

}  // namespace shell
