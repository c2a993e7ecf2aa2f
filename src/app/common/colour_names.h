// What a colour of the program's palettes is called, for a screen reader to
// say ("Accent colour teal") where a sighted person sees a swatch.
#pragma once

#include "models.h"

#include <QString>

namespace aurelo {

// The name of a palette colour ("blue", "teal", …); for any other colour its
// hex code ("#123456").
QString colourName(Argb color);

} // namespace aurelo
