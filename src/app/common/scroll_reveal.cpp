#include "scroll_reveal.h"

#include <algorithm>

namespace aurelo {

double revealedContentY(const ScrollReveal& r)
{
    const double top = r.itemTop - r.margin;
    const double bottom = r.itemBottom + r.margin;
    double y = r.contentY;
    if (bottom - top >= r.viewHeight || top < y)
        y = top;
    else if (bottom > y + r.viewHeight)
        y = bottom - r.viewHeight;
    const double last = r.contentTop + std::max(0.0, r.contentHeight - r.viewHeight);
    return std::clamp(y, r.contentTop, last);
}

} // namespace aurelo
