#pragma once

#include <QAccessibleWidget>

namespace korvalin {

// What a control of the skinned windows is to a screen reader, where Qt's
// own guess from the widget's class would be wrong: a transparent label that
// acts as a button or a link, a picture that only decorates, a borderless
// top-level window.
enum class AccessibleKind {
  Button,      // a label pressed like a button ("Kapat", "Hazırlayan")
  Link,        // a link region; its accessible name says where it goes
  Decoration,  // carries no meaning: hidden from the reader
  Frame,       // a top-level window, named by its title
};

// The accessible face of a widget marked with Mark(). A Button or Link is a
// TransparentLabel, whose press action clicks it.
class AccessibleControl final : public QAccessibleWidget {
public:
  AccessibleControl(QWidget* widget, AccessibleKind kind);

  // Gives `widget` this face for readers from now on. The first call installs
  // the factory that hands out these faces.
  static void Mark(QWidget& widget, AccessibleKind kind);

  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;

private:
  AccessibleKind kind_;
};

}  // namespace korvalin
