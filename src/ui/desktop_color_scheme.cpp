#include "desktop_color_scheme.h"

#ifdef AURELO_HAS_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#endif

#ifdef Q_OS_WIN
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QSettings>
#include <qt_windows.h>
#endif

namespace aurelo {

namespace {

#ifdef AURELO_HAS_DBUS
const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kPortalSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString kColorSchemeKey = QStringLiteral("color-scheme");

// The portal wraps the value in one or two variants, depending on its version.
ColorScheme schemeOf(QVariant value)
{
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    bool ok = false;
    const quint32 number = value.toUInt(&ok);
    return ok ? schemeFromPortal(number) : ColorScheme::Unknown;
}
#endif

} // namespace

#ifdef AURELO_HAS_DBUS
// Receives the portal's SettingChanged signal (a D-Bus connection needs a slot by name).
class PortalListener : public QObject {
    Q_OBJECT

public:
    explicit PortalListener(DesktopColorScheme* owner) : QObject(owner), m_owner(owner) {}

public Q_SLOTS:
    void settingChanged(const QString& group, const QString& key, const QDBusVariant& value)
    {
        if (group == kAppearanceGroup && key == kColorSchemeKey)
            m_owner->update(schemeOf(value.variant()));
    }

private:
    DesktopColorScheme* m_owner;
};
#endif

#ifdef Q_OS_WIN
namespace {

std::optional<quint32> appsUseLightTheme()
{
    const QSettings personalize(
        QStringLiteral(
            "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize"),
        QSettings::NativeFormat);
    const QVariant value = personalize.value(QStringLiteral("AppsUseLightTheme"));
    bool ok = false;
    const quint32 number = value.toUInt(&ok);
    return value.isValid() && ok ? std::optional<quint32>(number) : std::nullopt;
}

// Reads the registry again when Windows says a setting changed.
class SettingChangeFilter : public QAbstractNativeEventFilter {
public:
    explicit SettingChangeFilter(DesktopColorScheme* owner) : m_owner(owner) {}
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type == "windows_generic_MSG" && static_cast<MSG*>(message)->message == WM_SETTINGCHANGE)
            m_owner->update(schemeFromAppsUseLightTheme(appsUseLightTheme()));
        return false;
    }

private:
    DesktopColorScheme* m_owner;
};

} // namespace
#endif

struct DesktopColorScheme::Platform {
#ifdef Q_OS_WIN
    std::unique_ptr<SettingChangeFilter> filter;
#endif
};

DesktopColorScheme::DesktopColorScheme(QObject* parent)
    : SystemColorScheme(parent), m_platform(std::make_unique<Platform>())
{
#ifdef AURELO_HAS_DBUS
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    auto* listener = new PortalListener(this);
    bus.connect(kPortalService, kPortalPath, kPortalSettings, QStringLiteral("SettingChanged"), listener,
                SLOT(settingChanged(QString, QString, QDBusVariant)));
    QDBusMessage read =
        QDBusMessage::createMethodCall(kPortalService, kPortalPath, kPortalSettings, QStringLiteral("Read"));
    read << kAppearanceGroup << kColorSchemeKey;
    // Asked without waiting: a desktop without the portal answers late or never.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(read), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        const QDBusPendingReply<QVariant> reply = *call;
        if (!reply.isError())
            update(schemeOf(reply.value()));
        call->deleteLater();
    });
#endif
#ifdef Q_OS_WIN
    m_scheme = schemeFromAppsUseLightTheme(appsUseLightTheme());
    m_platform->filter = std::make_unique<SettingChangeFilter>(this);
    QCoreApplication::instance()->installNativeEventFilter(m_platform->filter.get());
#endif
}

DesktopColorScheme::~DesktopColorScheme()
{
#ifdef Q_OS_WIN
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(m_platform->filter.get());
#endif
}

void DesktopColorScheme::update(ColorScheme scheme)
{
    if (scheme == m_scheme)
        return;
    m_scheme = scheme;
    Q_EMIT schemeChanged();
}

} // namespace aurelo

#ifdef AURELO_HAS_DBUS
#include "desktop_color_scheme.moc"
#endif
