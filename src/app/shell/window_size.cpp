#include "window_size.h"

#include <algorithm>
#include <cmath>

namespace aurelo {

QSizeF initialWindowSize(QSizeF available, QSizeF preferred)
{
    if (available.width() <= 0 || available.height() <= 0)
        return preferred;
    return {std::floor(std::min(preferred.width(), available.width() * kMaxScreenShare)),
            std::floor(std::min(preferred.height(), available.height() * kMaxScreenShare))};
}

} // namespace aurelo
