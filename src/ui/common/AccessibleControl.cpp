/*
 * Gives marked widgets a face of their own for screen readers. Mark() stores the kind as a dynamic
 * property on the widget; when Qt asks for an interface, Factory reads that property back and
 * builds an AccessibleControl from it. The kind then decides the role, the name, the state and
 * whether there is a press action. What the kind doesn't settle goes to QAccessibleWidget.
 */
#include "ui/common/AccessibleControl.h"

#include "ui/common/TransparentLabel.h"

#include <QVariant>

namespace korvalin {
namespace {

constexpr char kKindProperty[] = "korvalinAccessibleKind";

QAccessible::Role RoleOf(AccessibleKind kind) {
  switch (kind) {
    case AccessibleKind::Button:
      return QAccessible::Button;
    case AccessibleKind::Link:
      return QAccessible::Link;
    case AccessibleKind::Decoration:
      return QAccessible::Graphic;
    case AccessibleKind::Frame:
      return QAccessible::Window;
  }
  return QAccessible::Client;
}

QAccessibleInterface* Factory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr) return nullptr;
  const QVariant kind = widget->property(kKindProperty);
  // The factory is asked about unmarked objects too; null leaves those to Qt's own choice.
  if (!kind.isValid()) return nullptr;
  return new AccessibleControl(widget, static_cast<AccessibleKind>(kind.toInt()));
}

TransparentLabel* Pressable(QWidget* widget, AccessibleKind kind) {
  // A Decoration or Frame has no press, even when the widget is a TransparentLabel.
  if (kind != AccessibleKind::Button && kind != AccessibleKind::Link) return nullptr;
  return qobject_cast<TransparentLabel*>(widget);
}

}  // namespace

AccessibleControl::AccessibleControl(QWidget* widget, AccessibleKind kind)
    : QAccessibleWidget(widget, RoleOf(kind)), kind_(kind) {}

void AccessibleControl::Mark(QWidget& widget, AccessibleKind kind) {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  Q_UNUSED(installed);
  // Must come before the query below: Factory reads this property, and without it the query would
  // create and cache Qt's guess.
  widget.setProperty(kKindProperty, static_cast<int>(kind));
  // A face made before the mark (a reader was listening while the control got
  // its text) is Qt's guess: dropped, so the next question gets this one.
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&widget);
  // The query creates a face where none existed, normally already an AccessibleControl, which
  // stays.
  if (face != nullptr && dynamic_cast<AccessibleControl*>(face) == nullptr)
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
}

// A button says its caption unless given a name of its own; a frame its title.
QString AccessibleControl::text(QAccessible::Text t) const {
  if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
    if (kind_ == AccessibleKind::Frame) return widget()->windowTitle();
    if (const auto* label = qobject_cast<const QLabel*>(widget())) return label->text();
  }
  return QAccessibleWidget::text(t);
}

QAccessible::State AccessibleControl::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  if (kind_ == AccessibleKind::Decoration) state.invisible = true;
  return state;
}

QStringList AccessibleControl::actionNames() const {
  // Replaces the base class's list, so a pressable label offers the press alone.
  if (Pressable(widget(), kind_)) return {pressAction()};
  return QAccessibleWidget::actionNames();
}

void AccessibleControl::doAction(const QString& actionName) {
  if (TransparentLabel* label = Pressable(widget(), kind_); label && actionName == pressAction()) {
    label->Press();
    return;
  }
  QAccessibleWidget::doAction(actionName);
}

}  // namespace korvalin
