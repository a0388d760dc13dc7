#pragma once

#include <QPixmap>
#include <QWidget>

namespace widgets {

// An image control: no border, its picture still, stretched to the frame or at natural size
// from the top-left corner; transparent parts show what lies behind. One image may take
// pictures dropped onto it from other programs.
class ImageView : public QWidget {
    Q_OBJECT
  public:
    ImageView(const QPixmap& picture, bool stretched, QWidget* parent);
    void setAcceptsPictures(bool accepts) { setAcceptDrops(accepts); }
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return m_picture; }
    bool isStretched() const { return m_stretched; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    QPixmap m_picture;
    bool m_stretched;
};

}  // namespace widgets
