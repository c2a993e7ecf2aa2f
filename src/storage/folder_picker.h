// Asks the user for a folder. The view layer supplies a native dialog; tests
// supply their own answer.
#pragma once

#include <QString>

#include <optional>

namespace aurelo {

class FolderPicker {
public:
    virtual ~FolderPicker() = default;

    // An absolute folder path, or nothing when the user cancels.
    [[nodiscard]] virtual std::optional<QString> pickFolder(const QString& title) = 0;
};

} // namespace aurelo
