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
// What a data set holds, for weighing a restore: "1,204 entries, 3 goals".
QString dataCountsText(const StorageData& data);
// The question before a restore: the backup's date and counts against today's.
QString restoreQuestionText(const QString& label, const StorageData& backup, const StorageData& today);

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
    // Where the backups are, as a person reads it ("~/.local/share/…/backups").
    Q_PROPERTY(QString backupFolderText READ backupFolderText NOTIFY changed FINAL)
    // The backup row asking whether to restore, or -1; and its question.
    Q_PROPERTY(int askingRestore READ askingRestore NOTIFY changed FINAL)
    Q_PROPERTY(QString restoreQuestion READ restoreQuestion NOTIFY changed FINAL)

public:
    using StateClient::StateClient;

    [[nodiscard]] QVariantList currencies() const;
    [[nodiscard]] QVariantList accents() const;
    [[nodiscard]] QString versionTextProperty() const { return versionText(); }
    [[nodiscard]] QVariantList links() const;
    [[nodiscard]] QString lastBackupTextProperty() const;
    [[nodiscard]] QVariantList backupList() const;
    [[nodiscard]] QUrl backupFolderUrl() const;
    [[nodiscard]] QString backupFolderText() const;
    [[nodiscard]] int askingRestore() const { return m_pendingRestore ? m_pendingRestore->index : -1; }
    [[nodiscard]] QString restoreQuestion() const;

    Q_INVOKABLE void chooseCurrency(const QString& code);
    Q_INVOKABLE void chooseAccent(int index);
    // Lets the user pick another data folder and says how it went.
    Q_INVOKABLE void changeFolder();
    // Asks for the link to be put on the clipboard and says so.
    Q_INVOKABLE void copyLink(int index);
    // Reads a backup and asks whether to put it in place, naming its date and
    // counts against today's; a backup that cannot be read says why instead.
    Q_INVOKABLE void askRestore(int index);
    // Puts the asked-about backup in place as one change that can be undone;
    // a second press does nothing.
    Q_INVOKABLE void confirmRestore();
    Q_INVOKABLE void cancelRestore();
    // Reads and restores a backup without asking.
    Q_INVOKABLE void restoreBackup(int index);
    // Puts the backups folder's path on the clipboard and says so.
    Q_INVOKABLE void copyBackupFolder();

Q_SIGNALS:
    void changed();
    // Floating message, its background as "#aarrggbb" and how long it stays.
    void message(const QString& text, const QString& color, int durationMs);
    void copyRequested(const QString& text);
    // A message with an Undo action, as after a delete.
    void undoableMessage(const QString& text, int durationMs);

protected:
    void refresh() override;

private:
    struct PendingRestore {
        int index = -1;
        QString label;
        StorageData data;
    };
    // The backup at `index`, read; nothing (and a message) when it cannot be.
    std::optional<PendingRestore> readBackup(int index);
    void restore(const PendingRestore& pending);

    QMetaObject::Connection m_watchingSaves;
    std::optional<PendingRestore> m_pendingRestore;
};

} // namespace aurelo
