#pragma once

#include <QRect>

#include <functional>

namespace korvalin {

// The screen a window is placed on: what `given` answers, or the primary
// screen when it is empty (an empty rectangle without any screen).
QRect ScreenGeometry(const std::function<QRect()>& given);

}  // namespace korvalin
