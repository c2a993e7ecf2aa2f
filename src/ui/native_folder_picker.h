// The platform's folder dialog.
#pragma once

#include "folder_picker.h"

namespace aurelo {

class NativeFolderPicker : public FolderPicker {
public:
    [[nodiscard]] std::optional<QString> pickFolder(const QString& title) override;
};

} // namespace aurelo
