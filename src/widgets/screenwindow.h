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

  signals:
    void closeBoxUsed();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    QPixmap m_backgroundPicture;
    bool m_closeBox;
    bool m_movable;
    bool m_pinned = false;
    QPoint m_pinnedAt;
    QPointer<QWidget> m_focusWhenHidden;
};

}  // namespace widgets
