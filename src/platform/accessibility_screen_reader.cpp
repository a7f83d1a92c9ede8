/*
 * Tells assistive technology, through a Qt accessibility event, that a control's name has changed.
 */
#include "platform/ScreenReader.h"

#include <QAccessible>

namespace korvalin {

void AccessibilityScreenReader::NameChanged(QObject& control) {
  QAccessibleEvent changed(&control, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
}

}  // namespace korvalin
