// The settings page: currency and accent colour choices, the data folder
// change with its outcome message, the version and the legal links.
#pragma once

#include "state_client.h"

#include <QUrl>
#include <QVariantList>

#include <array>
#include <optional>

namespace aurelo {

inline constexpr std::array<Argb, 5> kAccentChoices{0xFF546E7A, 0xFF039BE5, 0xFF26A69A, 0xFF7E57C2,
                                                    0xFFEF5350};

// The product's own web site, home of the legal pages.
inline constexpr char16_t kWebsiteHost[] = u"aurelo.app";

// A floating message the page asks the shell to show.
struct SettingsMessage {
    QString text;
    Argb color = 0;
    int durationMs = 0;

    bool operator==(const SettingsMessage&) const = default;
};

inline constexpr int kFolderMessageMs = 3000;
inline constexpr Argb kFreshFolderColor = 0xFF546E7A;

// What the user is told after a folder change; nothing when the picker was cancelled.
std::optional<SettingsMessage> folderChangeMessage(const FolderChange& change);

struct LegalLink {
    QString title;
    QString url;

    // The link as the row shows it, without "https://".
    [[nodiscard]] QString shownUrl() const;
    // "Terms and Conditions link copied: https://…".
    [[nodiscard]] QString copiedMessage() const;
};

const QList<LegalLink>& legalLinks();

// "v" and the program's version.
QString versionText();

// "Last backup: 16 Dec 2026, 09:30", or that there is none yet.
QString lastBackupText(const QList<BackupInfo>& backups);
// How a backup is named in the list and in messages: "16 Dec 2026, 09:30".
QString backupLabel(const BackupInfo& backup);

class SettingsPage : public StateClient {
    Q_OBJECT
    // Per currency, in table order: code, name, symbol, selected.
    Q_PROPERTY(QVariantList currencies READ currencies NOTIFY changed FINAL)
    // Per swatch: color ("#aarrggbb"), selected.
    Q_PROPERTY(QVariantList accents READ accents NOTIFY changed FINAL)
    Q_PROPERTY(QString versionText READ versionTextProperty CONSTANT FINAL)
    // Per link: title, subtitle (the link without "https://"), url.
    Q_PROPERTY(QVariantList links READ links CONSTANT FINAL)
    Q_PROPERTY(QString lastBackupText READ lastBackupTextProperty NOTIFY changed FINAL)
    // Per backup, newest first: label.
    Q_PROPERTY(QVariantList backups READ backupList NOTIFY changed FINAL)
    Q_PROPERTY(QUrl backupFolderUrl READ backupFolderUrl NOTIFY changed FINAL)

public:
    using StateClient::StateClient;

    [[nodiscard]] QVariantList currencies() const;
    [[nodiscard]] QVariantList accents() const;
    [[nodiscard]] QString versionTextProperty() const { return versionText(); }
    [[nodiscard]] QVariantList links() const;
    [[nodiscard]] QString lastBackupTextProperty() const;
    [[nodiscard]] QVariantList backupList() const;
    [[nodiscard]] QUrl backupFolderUrl() const;

    Q_INVOKABLE void chooseCurrency(const QString& code);
    Q_INVOKABLE void chooseAccent(int index);
    // Lets the user pick another data folder and says how it went.
    Q_INVOKABLE void changeFolder();
    // Asks for the link to be put on the clipboard and says so.
    Q_INVOKABLE void copyLink(int index);
    // Puts the data of a backup in place as one change that can be undone;
    // the current data is backed up first.
    Q_INVOKABLE void restoreBackup(int index);

Q_SIGNALS:
    void changed();
    // Floating message, its background as "#aarrggbb" and how long it stays.
    void message(const QString& text, const QString& color, int durationMs);
    void copyRequested(const QString& text);

protected:
    void refresh() override;

private:
    QMetaObject::Connection m_watchingSaves;
};

} // namespace aurelo
