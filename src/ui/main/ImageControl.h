#pragma once

#include <QPixmap>
#include <QWidget>

namespace korvalin {

// A picture in a fixed box: stretched to the box, or at its natural size from
// the box's top-left corner. Without a picture it draws nothing.
class ImageControl final : public QWidget {
  Q_OBJECT

public:
  enum class Fit { Stretch, NaturalSize };
  // Whether a mouse press on the picture is handed on to the window behind it
  // (the window's drag handle) or ends at the picture.
  enum class Mouse { PassToWindow, Keep };

  ImageControl(const QString& objectName, const QRect& box, Fit fit, Mouse mouse, QWidget* parent);

  void SetPicture(const QPixmap& picture);
  const QPixmap& Picture() const { return picture_; }

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  QPixmap picture_;
  Fit fit_;
  Mouse mouse_;
};

}  // namespace korvalin
