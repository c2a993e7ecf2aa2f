#include "colour_names.h"

#include <array>
#include <utility>

namespace aurelo {

QString colourName(Argb color)
{
    static constexpr std::array<std::pair<Argb, const char*>, 13> kNames{{
        {0xFF039BE5, "blue"},
        {0xFF26A69A, "teal"},
        {0xFF7E57C2, "purple"},
        {0xFFFFA726, "orange"},
        {0xFF26C6DA, "cyan"},
        {0xFF66BB6A, "green"},
        {0xFFEC407A, "pink"},
        {0xFF8D6E63, "brown"},
        {0xFF78909C, "grey blue"},
        {0xFF42A5F5, "light blue"},
        {0xFFAB47BC, "violet"},
        {0xFFEF5350, "red"},
        {0xFF546E7A, "slate"},
    }};
    const Argb opaque = color | 0xFF000000U;
    for (const auto& [value, name] : kNames) {
        if (value == opaque)
            return QString::fromLatin1(name);
    }
    return QStringLiteral("#%1").arg(opaque & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

} // namespace aurelo
