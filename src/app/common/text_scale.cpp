#include "text_scale.h"

#include <algorithm>
#include <cmath>

namespace aurelo {

double textScale(double systemPointSize)
{
    if (!(systemPointSize > 0) || !std::isfinite(systemPointSize))
        return 1;
    return std::clamp(systemPointSize / kDesignPointSize, 1.0, kLargestTextScale);
}

int scaledTextSize(double designPixels, double scale)
{
    return std::max(1, int(std::lround(designPixels * scale)));
}

} // namespace aurelo
