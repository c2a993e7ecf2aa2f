#include "system_font.h"

#include "text_scale.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace aurelo {

SystemFont::SystemFont()
{
    update();
    // A change of the desktop's font settings reaches the running program.
    connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, this, &SystemFont::update);
}

SystemFont* SystemFont::instance()
{
    static auto* font = new SystemFont; // lives as long as the program
    return font;
}

SystemFont* SystemFont::create(QQmlEngine*, QJSEngine*)
{
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

void SystemFont::setFixedScale(double scale)
{
    m_fixed = scale;
    update();
}

void SystemFont::update()
{
    // The platform's general font: the program's own font (set to the bundled
    // family) does not tell the size the person chose.
    const double scale =
        m_fixed > 0 ? m_fixed : textScale(QFontDatabase::systemFont(QFontDatabase::GeneralFont).pointSizeF());
    QFont font = QGuiApplication::font();
    font.setPixelSize(scaledTextSize(kBaseTextPixels, scale));
    QGuiApplication::setFont(font);
    if (qFuzzyCompare(scale, m_scale))
        return;
    m_scale = scale;
    Q_EMIT scaleChanged();
}

} // namespace aurelo
