#pragma once

#include <QLabel>

namespace korvalin {

// An invisible label over a part of the artwork that acts as a link: it draws
// nothing and reports a left click (press and release inside it).
class LinkRegion final : public QLabel {
  Q_OBJECT

public:
  explicit LinkRegion(QWidget* parent);

Q_SIGNALS:
  void clicked();

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  bool pressed_ = false;
};

}  // namespace korvalin
