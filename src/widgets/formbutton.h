#pragma once

#include <QColor>
#include <QPixmap>
#include <QPushButton>

class QPainter;

namespace widgets {

// A command button. A standard one shows its wrapped caption on the button face; a graphical
// one fills its face with its own colour, shows its picture centred (cut at the edges) and its
// caption at the bottom. Enter or Space on a focused button presses it; it is never a default.
class FormButton : public QPushButton {
    Q_OBJECT
  public:
    FormButton(const QString& caption, QWidget* parent);
    void setGraphical(const QColor& face, const QPixmap& picture);
    bool isGraphical() const { return m_graphical; }
    const QColor& face() const { return m_face; }
    const QPixmap& picture() const { return m_picture; }
    QSize sizeHint() const override { return size(); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    static void drawDottedFocusRect(QPainter& p, const QRect& r);

    bool m_graphical = false;
    QColor m_face;
    QPixmap m_picture;
};

}  // namespace widgets
