#pragma once

#include <QColor>
#include <QLabel>

namespace korvalin {

// A label with a transparent background: it draws its text only (or nothing,
// as a link region over a picture), yet takes the mouse over its whole box,
// so a press on it never reaches what lies behind. The box is fixed; text
// wider than the box wraps at blanks, and lines below the box are cut off.
// A left press and release inside the box emits Click().
class TransparentLabel final : public QLabel {
  Q_OBJECT

public:
  TransparentLabel(const QString& objectName, const QRect& box, QWidget* parent);

  void SetTextColour(const QColor& colour);

  // What a click does, for a screen reader's press action.
  void Press() { Q_EMIT Click(); }

Q_SIGNALS:
  void Click();

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
  bool pressed_ = false;
};

}  // namespace korvalin
