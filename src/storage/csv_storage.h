// The data set on disk: the folder the user chose, the file suffix of the
// data set in use there, the remembered preferences, and the nine CSV files.
#pragma once

#include "data_storage.h"
#include "folder_picker.h"
#include "preferences.h"
#include "saver.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace aurelo {

class CsvStorage : public QObject, public DataStorage {
    Q_OBJECT
    Q_PROPERTY(QString folder READ folder NOTIFY changed FINAL)
    Q_PROPERTY(QString suffix READ suffix NOTIFY changed FINAL)
    Q_PROPERTY(bool needsSetup READ needsSetup NOTIFY changed FINAL)
    Q_PROPERTY(bool onboardingDone READ onboardingDone NOTIFY changed FINAL)
    Q_PROPERTY(QString folderDisplay READ folderDisplay NOTIFY changed FINAL)

public:
    static inline const QString kFolderKey = QStringLiteral("aurelo_data_folder");
    static inline const QString kSuffixKey = QStringLiteral("aurelo_file_suffix");
    static inline const QString kOnboardingKey = QStringLiteral("aurelo_onboarding_done");
    static inline const QString kPickerTitle = QStringLiteral("Choose data folder for Aurelo");

    // `picker` may be left out and set later; it is not owned.
    explicit CsvStorage(std::unique_ptr<Preferences> preferences, FolderPicker* picker = nullptr,
                        QObject* parent = nullptr);
    ~CsvStorage() override;

    void setFolderPicker(FolderPicker* picker) { m_picker = picker; }
    [[nodiscard]] Preferences& preferences() const { return *m_preferences; }

    [[nodiscard]] QString folder() const { return m_folder; }
    [[nodiscard]] QString suffix() const { return m_suffix; }
    [[nodiscard]] bool needsSetup() const { return m_needsSetup; }
    [[nodiscard]] bool onboardingDone() const { return m_onboardingDone; }

    // Reads the preferences and settles the folder and suffix: the remembered
    // ones when still there, else needsSetup or a found or new suffix, which
    // is then remembered. The error of remembering it, if any.
    StorageError init();
    [[nodiscard]] StorageError setFolder(const QString& path) override;
    void forgetFolder() override;
    [[nodiscard]] std::optional<QString> pickFolder() override;
    [[nodiscard]] bool hasData() const override;
    [[nodiscard]] QString folderDisplay() const override;
    [[nodiscard]] StorageError markOnboardingDone();

    // Finishes pending saves, then reads the data set of the current folder and suffix.
    [[nodiscard]] StorageData load() override;
    void save(const StorageData& data) override;
    [[nodiscard]] StorageError saveAndWait(const StorageData& data) override;
    bool flush(int timeoutMs) override;
    void setSaveFailureHandler(std::function<void(const QString&)> handler) override;

    // A new suffix from the current local time: "_YYYYMMDD_HHMMSS".
    [[nodiscard]] static QString timestamp();
    // The suffix of a data set already in `folder`, taken from the first
    // networth_*.csv file listed; nothing when there is none.
    [[nodiscard]] static std::optional<QString> scanForSuffix(const QString& folder);

Q_SIGNALS:
    void changed();

private:
    [[nodiscard]] QString filePath(const char* baseName) const;

    std::unique_ptr<Preferences> m_preferences;
    FolderPicker* m_picker = nullptr;
    Saver m_saver;
    QString m_folder;
    QString m_suffix;
    // What was remembered before the last setFolder, for forgetFolder.
    struct Remembered {
        QString folder;
        QString suffix;
        bool needsSetup = false;
        std::optional<QString> folderKey;
        std::optional<QString> suffixKey;
    };
    std::optional<Remembered> m_beforeSetFolder;
    bool m_needsSetup = false;
    bool m_onboardingDone = false;
};

} // namespace aurelo
