#include "native_folder_picker.h"

#include <QDir>
#include <QFileDialog>

namespace aurelo {

std::optional<QString> NativeFolderPicker::pickFolder(const QString& title)
{
    const QString path = QFileDialog::getExistingDirectory(nullptr, title, QDir::homePath());
    if (path.isEmpty())
        return std::nullopt;
    return QDir(path).absolutePath();
}

} // namespace aurelo
