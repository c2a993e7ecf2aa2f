// Light or dark: the person's choice ("System", "Light", "Dark", kept on this
// computer), what the desktop says it prefers, and the theme that follows from
// both; with the choice to start with amounts hidden.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace aurelo {

enum class ColorScheme { Unknown, Light, Dark };

// The desktop portal's org.freedesktop.appearance color-scheme value:
// 1 prefers dark, 2 prefers light, 0 (no preference) and anything else unknown.
ColorScheme schemeFromPortal(quint32 value);
// The Windows registry's AppsUseLightTheme: 0 is dark, any other value light.
ColorScheme schemeFromAppsUseLightTheme(std::optional<quint32> value);

// Where the desktop's preference comes from: the portal on Linux, the registry
// on Windows; a test feeds its own.
class SystemColorScheme : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    [[nodiscard]] virtual ColorScheme scheme() const = 0;

Q_SIGNALS:
    void schemeChanged();
};

// A source whose answer is set from outside: where the desktop says nothing,
// and in tests.
class FixedColorScheme : public SystemColorScheme {
    Q_OBJECT

public:
    using SystemColorScheme::SystemColorScheme;
    [[nodiscard]] ColorScheme scheme() const override { return m_scheme; }
    void setScheme(ColorScheme scheme);

private:
    ColorScheme m_scheme = ColorScheme::Unknown;
};

class Appearance : public QObject {
    Q_OBJECT
    // "system", "light" or "dark".
    Q_PROPERTY(QString choice READ choice WRITE setChoice NOTIFY changed FINAL)
    Q_PROPERTY(QStringList choiceLabels READ choiceLabels CONSTANT FINAL)
    Q_PROPERTY(int choiceIndex READ choiceIndex WRITE setChoiceIndex NOTIFY changed FINAL)
    Q_PROPERTY(bool dark READ dark NOTIFY changed FINAL)
    Q_PROPERTY(bool startHidden READ startHidden WRITE setStartHidden NOTIFY changed FINAL)

public:
    static inline const QString kChoiceKey = QStringLiteral("aurelo_appearance");
    static inline const QString kStartHiddenKey = QStringLiteral("aurelo_start_amounts_hidden");

    // Reads and writes this computer's preferences by key; a failed write is
    // logged by the writer, and the choice still holds for this run.
    using Read = std::function<std::optional<QString>(const QString& key)>;
    using Write = std::function<void(const QString& key, const QString& value)>;

    Appearance(SystemColorScheme* system, Read read, Write write, QObject* parent = nullptr);

    [[nodiscard]] QString choice() const { return m_choice; }
    void setChoice(const QString& choice);
    [[nodiscard]] static QStringList choiceLabels();
    [[nodiscard]] int choiceIndex() const;
    void setChoiceIndex(int index);
    [[nodiscard]] bool dark() const;
    [[nodiscard]] bool startHidden() const { return m_startHidden; }
    void setStartHidden(bool hidden);

    // The rule: "dark" and "light" are kept; "system" is dark only when the
    // desktop says so.
    [[nodiscard]] static bool isDark(const QString& choice, ColorScheme system);

Q_SIGNALS:
    void changed();

private:
    SystemColorScheme* m_system;
    Write m_write;
    QString m_choice;
    bool m_startHidden = false;
};

} // namespace aurelo
