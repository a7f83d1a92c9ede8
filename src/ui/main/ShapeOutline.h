#pragma once

#include <QWidget>

namespace korvalin {

// A one-pixel rectangle outline along the edges of its box, in the window-text
// colour of the user's scheme. No fill, so what lies behind shows through, and
// no mouse input: presses go to whatever lies behind it.
class ShapeOutline final : public QWidget {
  Q_OBJECT

public:
  ShapeOutline(const QString& objectName, const QRect& box, QWidget* parent);

protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace korvalin
