#include "preferences.h"

#include <QSettings>

namespace aurelo {

SettingsPreferences::SettingsPreferences()
    : m_settings(std::make_unique<QSettings>(QStringLiteral("Aurelo"), QStringLiteral("Aurelo")))
{
}

SettingsPreferences::SettingsPreferences(const QString& iniFile)
    : m_settings(std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
{
}

SettingsPreferences::~SettingsPreferences() = default;

std::optional<QString> SettingsPreferences::text(const QString& key) const
{
    const QVariant value = m_settings->value(key);
    if (!value.isValid())
        return std::nullopt;
    return value.toString();
}

std::optional<bool> SettingsPreferences::flag(const QString& key) const
{
    const QVariant value = m_settings->value(key);
    if (!value.isValid())
        return std::nullopt;
    return value.toBool();
}

StorageError SettingsPreferences::setText(const QString& key, const QString& value)
{
    return write(key, value);
}

StorageError SettingsPreferences::setFlag(const QString& key, bool value)
{
    return write(key, value);
}

StorageError SettingsPreferences::remove(const QString& key)
{
    return write(key, std::nullopt);
}

StorageError SettingsPreferences::write(const QString& key, const std::optional<QVariant>& value)
{
    if (value)
        m_settings->setValue(key, *value);
    else
        m_settings->remove(key);
    m_settings->sync();
    switch (m_settings->status()) {
    case QSettings::NoError:
        return std::nullopt;
    case QSettings::AccessError:
        return QStringLiteral("cannot write the preferences file %1").arg(m_settings->fileName());
    case QSettings::FormatError:
        return QStringLiteral("the preferences file %1 is damaged").arg(m_settings->fileName());
    }
    return QStringLiteral("cannot write the preferences");
}

} // namespace aurelo
