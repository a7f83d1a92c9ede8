#pragma once

#include <QColor>
#include <QPushButton>

namespace korvalin {

// A flat push button whose whole face is painted in one colour, with a
// one-pixel border; an access key ("&S") shows underlined. It clicks with the
// mouse or Space; Enter presses it only where its window makes it a default.
class FlatButton final : public QPushButton {
  Q_OBJECT

public:
  FlatButton(const QString& objectName, const QString& text, const QRect& box, QWidget* parent);

  void SetFaceColour(const QColor& face);
  void SetTextColour(const QColor& text);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QColor face_;
  QColor text_;
};

}  // namespace korvalin
