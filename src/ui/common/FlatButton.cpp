/*
 * Paints the whole button from two stored colours instead of leaving it to the style. The
 * constructor takes both from the palette; the setters replace them and ask for a repaint. text_
 * colours the border, the caption and the focus line alike.
 */
#include "ui/common/FlatButton.h"

#include <QPainter>

namespace korvalin {

FlatButton::FlatButton(const QString& objectName, const QString& text, const QRect& box,
                       QWidget* parent)
    : QPushButton(text, parent),
      face_(palette().color(QPalette::Button)),
      text_(palette().color(QPalette::ButtonText)) {
  setObjectName(objectName);
  setGeometry(box);
  setAutoDefault(false);
  setDefault(false);
  setFlat(true);
}

void FlatButton::SetFaceColour(const QColor& face) {
  face_ = face;
  QPalette p = palette();
  p.setColor(QPalette::Button, face);
  setPalette(p);
  update();
}

void FlatButton::SetTextColour(const QColor& text) {
  text_ = text;
  update();
}

void FlatButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect box = rect();
  painter.fillRect(box, face_);
  painter.setPen(QPen(text_, 0));
  // drawRect strokes one pixel beyond the given size: a box 100 wide is passed as 99 and covers
  // pixels 0 to 99.
  painter.drawRect(box.adjusted(0, 0, -1, -1));

  // Pressed, the caption sinks one pixel to the lower right.
  const QRect caption = isDown() ? box.translated(1, 1) : box;
  painter.setFont(font());
  painter.drawText(caption, Qt::AlignCenter | Qt::TextShowMnemonic, text());

  if (hasFocus()) {
    QPen dotted(text_, 0, Qt::DotLine);
    painter.setPen(dotted);
    // Leaves three pixels free on each side: at width 100 the line runs from 3 to 96.
    painter.drawRect(box.adjusted(3, 3, -4, -4));
  }
}

}  // namespace korvalin
