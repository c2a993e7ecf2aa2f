#include "appearance.h"

#include <array>

namespace aurelo {

namespace {

const std::array<QString, 3> kChoices{QStringLiteral("system"), QStringLiteral("light"),
                                      QStringLiteral("dark")};

QString knownChoice(const std::optional<QString>& choice)
{
    for (const QString& known : kChoices) {
        if (choice == known)
            return known;
    }
    return kChoices[0];
}

} // namespace

ColorScheme schemeFromPortal(quint32 value)
{
    switch (value) {
    case 1:
        return ColorScheme::Dark;
    case 2:
        return ColorScheme::Light;
    default:
        return ColorScheme::Unknown;
    }
}

ColorScheme schemeFromAppsUseLightTheme(std::optional<quint32> value)
{
    if (!value)
        return ColorScheme::Unknown;
    return *value == 0 ? ColorScheme::Dark : ColorScheme::Light;
}

void FixedColorScheme::setScheme(ColorScheme scheme)
{
    if (scheme == m_scheme)
        return;
    m_scheme = scheme;
    Q_EMIT schemeChanged();
}

Appearance::Appearance(SystemColorScheme* system, Read read, Write write, QObject* parent)
    : QObject(parent), m_system(system), m_write(std::move(write)), m_choice(knownChoice(read(kChoiceKey))),
      m_startHidden(read(kStartHiddenKey) == QStringLiteral("true"))
{
    if (m_system)
        connect(m_system, &SystemColorScheme::schemeChanged, this, [this] {
            if (m_choice == kChoices[0])
                Q_EMIT changed();
        });
}

void Appearance::setChoice(const QString& choice)
{
    const QString known = knownChoice(choice);
    if (known == m_choice)
        return;
    m_choice = known;
    m_write(kChoiceKey, m_choice);
    Q_EMIT changed();
}

QStringList Appearance::choiceLabels()
{
    return {QStringLiteral("System"), QStringLiteral("Light"), QStringLiteral("Dark")};
}

int Appearance::choiceIndex() const
{
    for (int i = 0; i < int(kChoices.size()); ++i) {
        if (kChoices[size_t(i)] == m_choice)
            return i;
    }
    return 0;
}

void Appearance::setChoiceIndex(int index)
{
    if (index >= 0 && index < int(kChoices.size()))
        setChoice(kChoices[size_t(index)]);
}

bool Appearance::dark() const
{
    return isDark(m_choice, m_system ? m_system->scheme() : ColorScheme::Unknown);
}

void Appearance::setStartHidden(bool hidden)
{
    if (hidden == m_startHidden)
        return;
    m_startHidden = hidden;
    m_write(kStartHiddenKey, hidden ? QStringLiteral("true") : QStringLiteral("false"));
    Q_EMIT changed();
}

bool Appearance::isDark(const QString& choice, ColorScheme system)
{
    if (choice == kChoices[2])
        return true;
    if (choice == kChoices[1])
        return false;
    return system == ColorScheme::Dark;
}

} // namespace aurelo
