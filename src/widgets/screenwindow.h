#pragma once

#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include "description/description.h"

class QLineEdit;

namespace widgets {

// The window of one screen instance, built from its description. It never closes itself:
// its close box, where it has one, only reports that it was used.
class ScreenWindow : public QWidget {
    Q_OBJECT
  public:
    explicit ScreenWindow(const description::WindowDesc& window);

    QLineEdit* field(const QString& name) const;
    QWidget* control(const QString& name) const;
    bool hasCloseBox() const { return m_closeBox; }
    bool isMovable() const { return m_movable; }
    void setVisible(bool visible) override;

    // Puts the client area's top-left corner at a place on the desktop; a screen that may not
    // be moved is held there.
    void placeClientArea(const QPoint& place);
    // Centres the window on the desktop: the whole window, frame included, with the frame the
    // window manager gave an earlier screen, else the client area until its own frame is known.
    void centreOnDesktop();

  signals:
    void closeBoxUsed();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPoint centredPlace(const QMargins& frame) const;
    // Keeps the frame the window manager gave, for this kind of window, and centres with it.
    void frameIsKnown();

    QPixmap m_backgroundPicture;
    bool m_closeBox;
    bool m_movable;
    bool m_placed = false;    // a place is set, and an unmovable screen is held at it
    QPoint m_place;           // where the client area's corner belongs
    bool m_centring = false;  // centred, but its own frame is not yet known
    QPointer<QWidget> m_focusWhenHidden;
};

}  // namespace widgets
