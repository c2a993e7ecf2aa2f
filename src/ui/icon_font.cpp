#include "icon_font.h"

#include "system_font.h"
#include "text_scale.h"

#include <QDebug>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace aurelo {

IconFont::IconFont(QObject* parent) : QObject(parent)
{
    QFile file(QStringLiteral(":/assets/fonts/MaterialIcons-codepoints.txt"));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("AURELO icon names could not be read");
        return;
    }
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines) {
        const qsizetype space = line.indexOf(' ');
        if (space <= 0)
            continue;
        bool ok = false;
        const char32_t code = line.mid(space + 1).trimmed().toUInt(&ok, 16);
        if (ok)
            m_glyphs.insert(QString::fromLatin1(line.left(space)), QString::fromUcs4(&code, 1));
    }
}

QString IconFont::glyph(const QString& name) const
{
    return m_glyphs.value(name);
}

void loadBundledFonts()
{
    const char* files[] = {"DMSans_400Regular.ttf",
                           "DMSans_500Medium.ttf",
                           "DMSans_600SemiBold.ttf",
                           "DMSans_700Bold.ttf",
                           "Inter-GreekCyrillic_400Regular.ttf",
                           "Inter-GreekCyrillic_500Medium.ttf",
                           "Inter-GreekCyrillic_600SemiBold.ttf",
                           "Inter-GreekCyrillic_700Bold.ttf",
                           "MaterialIcons-Regular.ttf"};
    for (const char* name : files) {
        if (QFontDatabase::addApplicationFont(QStringLiteral(":/assets/fonts/") + QLatin1String(name)) < 0)
            qWarning("AURELO font could not be loaded: %s", name);
    }
    // Views name "DM Sans" alone (QML's font has no list of families), so
    // Inter stands in for the glyphs DM Sans lacks wherever DM Sans is asked for.
    QFont::insertSubstitutions(QStringLiteral("DM Sans"), textFontFamilies().mid(1));
    QFont font = textFont();
    font.setPixelSize(scaledTextSize(SystemFont::kBaseTextPixels, SystemFont::instance()->scale()));
    QGuiApplication::setFont(font);
}

QStringList textFontFamilies()
{
    return {QStringLiteral("DM Sans"), QStringLiteral("Inter")};
}

QFont textFont()
{
    QFont font;
    font.setFamilies(textFontFamilies());
    return font;
}

} // namespace aurelo
