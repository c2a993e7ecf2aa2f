// The number grammars and the shortest-double writer on plain ASCII text,
// shared by the QString readers of numbers.h and the data files, which read
// numbers straight from their bytes and write them without building strings.
#pragma once

#include <QtGlobal>

#include <optional>
#include <string_view>

namespace aurelo {

// The grammars of parseDecimal, parseStoredDouble and parseInteger
// (numbers.h): white space around the text is ignored, any other byte that
// is not part of the grammar makes the text no number.
std::optional<double> parseDecimalAscii(std::string_view text);
std::optional<double> parseStoredDoubleAscii(std::string_view text);
std::optional<qint64> parseIntegerAscii(std::string_view text);

// The most characters writeShortestDouble writes.
inline constexpr int kMaxDoubleChars = 32;

// Writes the text of shortestDouble at `out`; returns the end of what it wrote.
char* writeShortestDouble(char* out, double value);

} // namespace aurelo
