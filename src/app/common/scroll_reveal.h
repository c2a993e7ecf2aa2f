// Where a scrolling view moves so that a focused item inside it can be seen.
#pragma once

namespace aurelo {

struct ScrollReveal {
    double contentY = 0;      // the view's scroll position
    double viewHeight = 0;    // the height of its visible part
    double contentHeight = 0; // the height of all it scrolls
    double contentTop = 0;    // where that starts: above 0 in a list with a header
    double itemTop = 0;       // the item's top and bottom, in content coordinates
    double itemBottom = 0;
    double margin = 0; // room kept between the item and the view's edges
};

// The scroll position that shows the item with its margin while moving as
// little as possible: unchanged when it is already in view, its top at the
// top when it is taller than the view, and never past either end.
double revealedContentY(const ScrollReveal& reveal);

} // namespace aurelo
