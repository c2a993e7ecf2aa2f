// The small persistent key-value store that remembers the data folder, the
// file suffix and whether the onboarding was seen.
#pragma once

#include "data_storage.h"

#include <QString>

#include <memory>
#include <optional>

class QSettings;

namespace aurelo {

class Preferences {
public:
    virtual ~Preferences() = default;

    // Absent when the key was never written.
    [[nodiscard]] virtual std::optional<QString> text(const QString& key) const = 0;
    [[nodiscard]] virtual std::optional<bool> flag(const QString& key) const = 0;
    [[nodiscard]] virtual StorageError setText(const QString& key, const QString& value) = 0;
    [[nodiscard]] virtual StorageError setFlag(const QString& key, bool value) = 0;
    [[nodiscard]] virtual StorageError remove(const QString& key) = 0;
};

// Preferences kept by QSettings: the platform's store for the program, or an
// INI file of one's own choosing.
class SettingsPreferences : public Preferences {
public:
    SettingsPreferences();
    explicit SettingsPreferences(const QString& iniFile);
    ~SettingsPreferences() override;

    [[nodiscard]] std::optional<QString> text(const QString& key) const override;
    [[nodiscard]] std::optional<bool> flag(const QString& key) const override;
    [[nodiscard]] StorageError setText(const QString& key, const QString& value) override;
    [[nodiscard]] StorageError setFlag(const QString& key, bool value) override;
    [[nodiscard]] StorageError remove(const QString& key) override;

private:
    StorageError write(const QString& key, const std::optional<QVariant>& value);

    std::unique_ptr<QSettings> m_settings;
};

} // namespace aurelo
