// What the desktop says about light and dark: on Linux the desktop portal's
// org.freedesktop.appearance color-scheme, read once and followed as it
// changes; on Windows the registry's AppsUseLightTheme, read again when the
// system announces a changed setting. Elsewhere, and where neither answers,
// nothing (the theme is then light).
#pragma once

#include "appearance.h"

#include <memory>

namespace aurelo {

class DesktopColorScheme : public SystemColorScheme {
    Q_OBJECT

public:
    explicit DesktopColorScheme(QObject* parent = nullptr);
    ~DesktopColorScheme() override;

    [[nodiscard]] ColorScheme scheme() const override { return m_scheme; }

    // The answer changed (from the portal's signal or a re-read of the registry).
    void update(ColorScheme scheme);

private:
    ColorScheme m_scheme = ColorScheme::Unknown;
    struct Platform;
    std::unique_ptr<Platform> m_platform;
};

} // namespace aurelo
