#include "csv_storage.h"

#include "formatters.h"

#include "clock.h"
#include "data_files.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace aurelo {
namespace {

// A remembered suffix is a part of a file name; anything that could point
// elsewhere counts as not remembered.
bool isPlainSuffix(const QString& suffix)
{
    return !suffix.contains(u'/') && !suffix.contains(u'\\') && !suffix.contains(QLatin1String(".."));
}

std::optional<QByteArray> readWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace

CsvStorage::CsvStorage(std::unique_ptr<Preferences> preferences, FolderPicker* picker, QObject* parent)
    : QObject(parent), m_preferences(std::move(preferences)), m_picker(picker), m_saver(this)
{
}

CsvStorage::~CsvStorage() = default;

StorageError CsvStorage::init()
{
    m_onboardingDone = m_preferences->flag(kOnboardingKey).value_or(false);
    const std::optional<QString> remembered = m_preferences->text(kFolderKey);
    if (!remembered || !QFileInfo(*remembered).isDir()) {
        m_needsSetup = true;
        Q_EMIT changed();
        return std::nullopt;
    }
    m_folder = *remembered;
    m_needsSetup = false;

    const std::optional<QString> suffix = m_preferences->text(kSuffixKey);
    if (suffix && isPlainSuffix(*suffix) && QFileInfo(dataFilePath(m_folder, "networth", *suffix)).isFile()) {
        m_suffix = *suffix;
        Q_EMIT changed();
        return std::nullopt;
    }
    m_suffix = scanForSuffix(m_folder).value_or(timestamp());
    Q_EMIT changed();
    return m_preferences->setText(kSuffixKey, m_suffix);
}

StorageError CsvStorage::setFolder(const QString& path)
{
    m_beforeSetFolder = Remembered{m_folder, m_suffix, m_needsSetup, m_preferences->text(kFolderKey),
                                   m_preferences->text(kSuffixKey)};
    m_folder = path;
    m_needsSetup = false;
    if (!QDir().mkpath(path)) {
        Q_EMIT changed();
        return QStringLiteral("cannot create the folder %1").arg(path);
    }
    m_suffix = scanForSuffix(path).value_or(timestamp());
    Q_EMIT changed();
    if (StorageError error = m_preferences->setText(kFolderKey, path))
        return error;
    return m_preferences->setText(kSuffixKey, m_suffix);
}

void CsvStorage::forgetFolder()
{
    if (!m_beforeSetFolder)
        return;
    const Remembered before = *std::exchange(m_beforeSetFolder, std::nullopt);
    m_folder = before.folder;
    m_suffix = before.suffix;
    m_needsSetup = before.needsSetup;
    const auto restore = [this](const QString& key, const std::optional<QString>& value) {
        const StorageError error = value ? m_preferences->setText(key, *value) : m_preferences->remove(key);
        if (error)
            qWarning().noquote() << "AURELO preferences error:" << *error;
    };
    restore(kFolderKey, before.folderKey);
    restore(kSuffixKey, before.suffixKey);
    Q_EMIT changed();
}

std::optional<QString> CsvStorage::pickFolder()
{
    if (!m_picker)
        return std::nullopt;
    return m_picker->pickFolder(kPickerTitle);
}

bool CsvStorage::hasData() const
{
    return !m_folder.isEmpty() && QFileInfo(filePath("networth")).isFile();
}

QString CsvStorage::folderDisplay() const
{
    return homeShortened(m_folder);
}

StorageError CsvStorage::markOnboardingDone()
{
    if (!m_onboardingDone) {
        m_onboardingDone = true;
        Q_EMIT changed();
    }
    return m_preferences->setFlag(kOnboardingKey, true);
}

StorageData CsvStorage::load()
{
    // A save still queued for these files would otherwise be read over.
    m_saver.flush(-1);
    if (m_folder.isEmpty())
        return decodeDataFiles([](const char*) { return std::nullopt; });
    return decodeDataFiles([this](const char* baseName) { return readWholeFile(filePath(baseName)); });
}

void CsvStorage::save(const StorageData& data)
{
    m_saver.save(m_folder, m_suffix, data);
}

StorageError CsvStorage::saveAndWait(const StorageData& data)
{
    return m_saver.saveAndWait(m_folder, m_suffix, data);
}

bool CsvStorage::flush(int timeoutMs)
{
    return m_saver.flush(timeoutMs);
}

void CsvStorage::setSaveFailureHandler(std::function<void(const QString&)> handler)
{
    m_saver.setFailureHandler(std::move(handler));
}

QString CsvStorage::timestamp()
{
    return clock::now().toString(QStringLiteral("_yyyyMMdd_HHmmss"));
}

std::optional<QString> CsvStorage::scanForSuffix(const QString& folder)
{
    namespace fs = std::filesystem;
    const fs::path path(folder.toStdU16String());
    std::error_code error;
    if (!fs::is_directory(path, error))
        return std::nullopt;

    const auto logError = [](const std::error_code& code) {
        qWarning().noquote() << QStringLiteral("AURELO _scanForSuffix error: ") +
                                    QString::fromStdString(code.message());
    };
    fs::directory_iterator it(path, error);
    if (error) {
        logError(error);
        return std::nullopt;
    }
    for (; it != fs::directory_iterator(); it.increment(error)) {
        // Folders and links are not data files.
        std::error_code statusError;
        if (it->is_symlink(statusError) || !it->is_regular_file(statusError))
            continue;
        const QString name = QString::fromStdU16String(it->path().filename().u16string());
        if (name.startsWith(QLatin1String("networth_")) && name.endsWith(QLatin1String(".csv")))
            return name.sliced(8, name.size() - 8 - 4);
    }
    if (error)
        logError(error);
    return std::nullopt;
}

QString CsvStorage::filePath(const char* baseName) const
{
    return dataFilePath(m_folder, baseName, m_suffix);
}

} // namespace aurelo
