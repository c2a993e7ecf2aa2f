#include "settings_page.h"

#include "app_constants.h"
#include "formatters.h"

namespace aurelo {
namespace {

constexpr Argb kCopiedColor = 0xFF37474F;
constexpr int kCopiedMessageMs = 3000;

QString linkUrl(const QString& page)
{
    return QStringLiteral("https://") + QString::fromUtf16(kWebsiteHost) + page;
}

} // namespace

std::optional<SettingsMessage> folderChangeMessage(const FolderChange& change)
{
    if (change.error)
        return SettingsMessage{QStringLiteral("Could not change the data folder: ") + *change.error, kRed,
                               kFolderMessageMs};
    if (!change.result)
        return std::nullopt;
    if (*change.result == FolderChangeResult::loaded)
        return SettingsMessage{QStringLiteral("Data loaded from new folder"), kGreen, kFolderMessageMs};
    return SettingsMessage{QStringLiteral("New folder ready — no existing data found"), kFreshFolderColor,
                           kFolderMessageMs};
}

QString LegalLink::shownUrl() const
{
    QString shown = url;
    return shown.remove(0, url.startsWith(QStringLiteral("https://")) ? 8 : 0);
}

QString LegalLink::copiedMessage() const
{
    return title + QStringLiteral(" link copied: ") + url;
}

const QList<LegalLink>& legalLinks()
{
    static const QList<LegalLink> links{
        {QStringLiteral("Terms and Conditions"), linkUrl(QStringLiteral("/terms.html"))},
        {QStringLiteral("Privacy Policy"), linkUrl(QStringLiteral("/privacy.html"))},
    };
    return links;
}

QString versionText()
{
    return QStringLiteral("v") + QStringLiteral(AURELO_VERSION);
}

QVariantList SettingsPage::currencies() const
{
    const QString current = state() ? state()->currency() : emptyStorageData.tweaks.currency;
    QVariantList list;
    for (const Currency& currency : kCurrencies()) {
        list.append(QVariantMap{
            {QStringLiteral("code"), currency.code},
            {QStringLiteral("name"), currency.name},
            {QStringLiteral("symbol"), currencySymbol(currency.code)},
            {QStringLiteral("selected"), currency.code == current},
        });
    }
    return list;
}

QVariantList SettingsPage::accents() const
{
    const Argb current = state() ? state()->tweaks().accentColor : kDefaultAccentColor;
    QVariantList list;
    for (const Argb color : kAccentChoices) {
        list.append(QVariantMap{
            {QStringLiteral("color"), argbName(color)},
            {QStringLiteral("selected"), color == current},
        });
    }
    return list;
}

QVariantList SettingsPage::links() const
{
    QVariantList list;
    for (const LegalLink& link : legalLinks()) {
        list.append(QVariantMap{
            {QStringLiteral("title"), link.title},
            {QStringLiteral("subtitle"), link.shownUrl()},
            {QStringLiteral("url"), link.url},
        });
    }
    return list;
}

void SettingsPage::chooseCurrency(const QString& code)
{
    if (AppState* s = state())
        s->setTweaks(s->tweaks().copyWith(std::nullopt, code));
}

void SettingsPage::chooseAccent(int index)
{
    AppState* s = state();
    if (!s || index < 0 || index >= int(kAccentChoices.size()))
        return;
    s->setTweaks(s->tweaks().copyWith(kAccentChoices[std::size_t(index)]));
}

void SettingsPage::changeFolder()
{
    AppState* s = state();
    if (!s)
        return;
    if (const auto shown = folderChangeMessage(s->pickAndChangeFolder()))
        Q_EMIT message(shown->text, argbName(shown->color), shown->durationMs);
}

void SettingsPage::copyLink(int index)
{
    if (index < 0 || index >= legalLinks().size())
        return;
    const LegalLink& link = legalLinks().at(index);
    Q_EMIT copyRequested(link.url);
    Q_EMIT message(link.copiedMessage(), argbName(kCopiedColor), kCopiedMessageMs);
}

} // namespace aurelo
