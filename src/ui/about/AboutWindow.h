#pragma once

#include "ui/about/AboutDependencies.h"

namespace korvalin {

class frmAbout;

// Opens the about window, or brings it to the front when it is already open.
// There is never more than one; closing it destroys it, and the next call
// builds and centres a new one.
frmAbout* ShowAboutWindow(const AboutDependencies& dependencies);

}  // namespace korvalin
