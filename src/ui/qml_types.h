// Publishes the store, the shell flow and the page rules to QML.
#pragma once

#include "app_state.h"
#include "appearance.h"
#include "focus_ring.h"
#include "keyboard_shortcuts.h"
#include "navigation.h"
#include "onboarding.h"
#include "palette.h"
#include "privacy.h"
#include "quit_flow.h"
#include "shell_flow.h"
#include "sync_conflicts.h"
#include "window_size.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

namespace aurelo {

class Preferences;

// The objects made once in main and handed to QML as singletons.
struct Instances {
    static inline AppState* appState = nullptr;
    static inline ShellFlow* shellFlow = nullptr;
    static inline QuitFlow* quitFlow = nullptr;
    // This computer's preferences, for what the window itself remembers.
    static inline Preferences* preferences = nullptr;
    static inline SyncConflicts* syncConflicts = nullptr;
    static inline Appearance* appearance = nullptr;
    static inline ThemePalette* themePalette = nullptr;
    static inline Privacy* privacy = nullptr;
};

template <typename T> T* cppOwned(T* object)
{
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
}

struct AppStateForeign {
    Q_GADGET
    QML_FOREIGN(aurelo::AppState)
    QML_NAMED_ELEMENT(AppState)
    QML_SINGLETON
public:
    static AppState* create(QQmlEngine*, QJSEngine*) { return cppOwned(Instances::appState); }
};

struct ShellFlowForeign {
    Q_GADGET
    QML_FOREIGN(aurelo::ShellFlow)
    QML_NAMED_ELEMENT(Shell)
    QML_SINGLETON
public:
    static ShellFlow* create(QQmlEngine*, QJSEngine*) { return cppOwned(Instances::shellFlow); }
};

struct SyncConflictsForeign {
    Q_GADGET
    QML_FOREIGN(aurelo::SyncConflicts)
    QML_NAMED_ELEMENT(SyncConflicts)
    QML_SINGLETON
public:
    static SyncConflicts* create(QQmlEngine*, QJSEngine*) { return cppOwned(Instances::syncConflicts); }
};

struct QuitFlowForeign {
    Q_GADGET
    QML_FOREIGN(aurelo::QuitFlow)
    QML_NAMED_ELEMENT(QuitFlow)
    QML_SINGLETON
public:
    static QuitFlow* create(QQmlEngine*, QJSEngine*) { return cppOwned(Instances::quitFlow); }
};

struct NavigationForeign {
    Q_GADGET
    QML_FOREIGN(aurelo::Navigation)
    QML_NAMED_ELEMENT(Navigation)
    QML_SINGLETON
};

struct KeyboardShortcutsForeign {
    Q_GADGET
    QML_FOREIGN(aurelo::KeyboardShortcuts)
    QML_NAMED_ELEMENT(KeyboardShortcuts)
    QML_SINGLETON
};

struct AppearanceForeign {
    Q_GADGET
    QML_FOREIGN(aurelo::Appearance)
    QML_NAMED_ELEMENT(Appearance)
    QML_SINGLETON
public:
    static Appearance* create(QQmlEngine*, QJSEngine*) { return cppOwned(Instances::appearance); }
};

struct PrivacyForeign {
    Q_GADGET
    QML_FOREIGN(aurelo::Privacy)
    QML_NAMED_ELEMENT(Privacy)
    QML_SINGLETON
public:
    static Privacy* create(QQmlEngine*, QJSEngine*) { return cppOwned(Instances::privacy); }
};

// The colours of the theme in force (Theme reads them).
struct ThemePaletteForeign {
    Q_GADGET
    QML_FOREIGN(aurelo::ThemePalette)
    QML_NAMED_ELEMENT(ThemeColors)
    QML_SINGLETON
public:
    static ThemePalette* create(QQmlEngine*, QJSEngine*)
    {
        // A view loaded without a session draws in the light theme.
        static ThemePalette light;
        return cppOwned(Instances::themePalette ? Instances::themePalette : &light);
    }
};

struct FocusRingColorsForeign {
    Q_GADGET
    QML_FOREIGN(aurelo::FocusRingColors)
    QML_NAMED_ELEMENT(FocusRingColors)
    QML_SINGLETON
};

struct WindowSizeForeign {
    Q_GADGET
    QML_FOREIGN(aurelo::WindowSize)
    QML_NAMED_ELEMENT(WindowSize)
    QML_SINGLETON
};

struct OnboardingForeign {
    Q_GADGET
    QML_FOREIGN(aurelo::Onboarding)
    QML_NAMED_ELEMENT(Onboarding)
    QML_SINGLETON
};

} // namespace aurelo
