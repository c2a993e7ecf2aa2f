// How much larger the texts are drawn than the pages were laid out for,
// following the person's system font size.
#pragma once

namespace aurelo {

// The system font size (points) the pages' text sizes were chosen for.
inline constexpr double kDesignPointSize = 10;
inline constexpr double kLargestTextScale = 2.5;

// The scale for a system font of `systemPointSize` points: larger fonts scale
// the texts up (to at most kLargestTextScale); a smaller font keeps the sizes
// chosen, which are already the smallest that read well; an unknown size (0
// or less) is 1.
double textScale(double systemPointSize);

// A text size of `designPixels` at `scale`, in whole pixels.
int scaledTextSize(double designPixels, double scale);

} // namespace aurelo
