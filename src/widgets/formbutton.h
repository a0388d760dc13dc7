#pragma once

#include <QColor>
#include <QPixmap>
#include <QPushButton>
#include <QStyleOptionButton>
#include <optional>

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
    // Makes what the first paint needs ahead of it: the caption measured, and a standard face
    // drawn once as it is drawn in an active window, which the style then keeps.
    void prepareFirstPaint();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    static void drawDottedFocusRect(QPainter& p, const QRect& r);
    // The face inside its margins, where the caption wraps.
    QRect captionArea() const;
    // The box the wrapped caption takes within the caption area, measured once for each area,
    // font and caption.
    QRect captionBox();
    QStyleOptionButton faceOption() const;

    bool m_graphical = false;
    QColor m_face;
    QPixmap m_picture;
    struct Measured {
        QRect inner;
        QFont font;
        int dpi = 0;
        QString caption;
        QRect box;
    };
    std::optional<Measured> m_measured;
};

}  // namespace widgets
