/*
 * Lets a caller's function take precedence over the primary screen; its answer is returned as it
 * is, even when empty.
 */
#include "ui/common/ScreenGeometry.h"

#include <QGuiApplication>
#include <QScreen>

namespace korvalin {

QRect ScreenGeometry(const std::function<QRect()>& given) {
  if (given) return given();
  if (const QScreen* primary = QGuiApplication::primaryScreen()) return primary->geometry();
  return {};
}

}  // namespace korvalin
