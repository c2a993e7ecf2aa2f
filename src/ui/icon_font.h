// Names of the bundled icon font's glyphs, as QML asks for them.
#pragma once

#include <QFont>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace aurelo {

class IconFont : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString family READ family CONSTANT FINAL)

public:
    explicit IconFont(QObject* parent = nullptr);
    [[nodiscard]] QString family() const { return QStringLiteral("Material Icons"); }
    // The glyph of a named icon, or an empty text for an unknown name.
    Q_INVOKABLE QString glyph(const QString& name) const;

private:
    QHash<QString, QString> m_glyphs;
};

// Loads the bundled DM Sans, its Greek and Cyrillic companion and the icon
// font, and makes DM Sans the default font.
void loadBundledFonts();
// The families every text is drawn in: DM Sans, then Inter for the Greek and
// Cyrillic letters DM Sans lacks, so those names match the rest of the text
// instead of falling back to whatever wider font the system has.
QStringList textFontFamilies();
// A font of those families.
QFont textFont();

} // namespace aurelo
