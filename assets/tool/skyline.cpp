#include "Skyline.h"
