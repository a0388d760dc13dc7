#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <memory>

#include "bench/common.h"

namespace bench {

// The same measurements on the least Qt Widgets program: empty windows of the welcome screen's
// size; a button that shows a second empty window; a button that divides two typed figures.
class Yardstick {
  public:
    Yardstick();
    ~Yardstick();

    // A click on the first window's button creates the second window (if it does not exist yet),
    // shows it and hides the first; until the second window is painted.
    double visit();
    // The first window shown again and painted, the second one hidden.
    void back();
    double repaint();
    double resizeAndPaint(int step);
    // Shows the window with two fields and a button, as a formula screen is shown.
    void showCalculator();
    // Reads two fields, turns them into figures, divides and makes the text, on a click.
    double formula();
    const QString& lastPrompt() const { return m_prompt; }

  private:
    harness::PaintWatch m_watch;
    QWidget m_first;
    QPushButton* m_go;
    std::unique_ptr<QWidget> m_second;
    QWidget m_calculator;
    QLineEdit* m_x;
    QLineEdit* m_y;
    QPushButton* m_divide;
    QString m_prompt;
};

}  // namespace bench
