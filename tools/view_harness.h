// Starts the real views offscreen on a data folder of the caller's choosing,
// with preferences in a temporary place, for the page renderer and the view tests.
#pragma once

#include "session.h"

#include <QElapsedTimer>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QStringList>
#include <QTemporaryDir>

#include <atomic>
#include <memory>
#include <optional>

namespace aurelo {

// Answers the folder dialog with a path set beforehand.
class ScriptedFolderPicker : public FolderPicker {
public:
    std::optional<QString> answer;
    std::optional<QString> pickFolder(const QString&) override { return answer; }
};

class ViewHarness {
public:
    struct Options {
        QString fixtureFolder; // copied into a temporary data folder; empty for a first run
        bool onboardingDone = true;
        // The texts' scale, as a system font that much larger than the design's would give.
        double textScale = 1;
        // "system", "light" or "dark", as the settings keep it.
        QString appearance = QStringLiteral("light");
    };

    explicit ViewHarness(const Options& options);
    ~ViewHarness();

    [[nodiscard]] Session& session() { return *m_session; }
    [[nodiscard]] QQuickWindow* window() const { return m_window; }
    [[nodiscard]] QString dataFolder() const { return m_data.path(); }
    [[nodiscard]] ScriptedFolderPicker& picker() { return m_picker; }
    // What the desktop says about light and dark, for the "System" appearance.
    [[nodiscard]] FixedColorScheme& desktopScheme() { return *m_desktopScheme; }
    [[nodiscard]] QQmlApplicationEngine& engine() { return *m_engine; }

    void resize(int width, int height);
    // Lets bindings, layouts and animations finish.
    void settle(int milliseconds = 400);
    // Waits until the window is still: no frame drawn for a few frame times,
    // so the bindings, layouts and transitions a change started have run
    // their course. Gives up after `timeoutMs` (an endless animation).
    void waitUntilStill(int timeoutMs = 2000);
    // Waits until the window has drawn a frame, or `timeoutMs` when nothing
    // asks for one: enough for a focus move, which shows in the next frame.
    void waitForFrame(int timeoutMs = 50);
    [[nodiscard]] QImage grab();
    // The first object named `objectName` outside hidden pages; a miss is noted.
    [[nodiscard]] QObject* find(const QString& objectName) const;
    // Whether the object named `objectName` is on screen: an open popup or a visible item.
    [[nodiscard]] bool showing(const QString& objectName) const;
    // The names looked for and not found since the harness started.
    [[nodiscard]] QStringList misses() const { return m_misses; }

    // Every QML warning and error seen since the harness started.
    [[nodiscard]] QStringList warnings() const { return m_warnings; }

private:
    QTemporaryDir m_config;
    QTemporaryDir m_data;
    ScriptedFolderPicker m_picker;
    std::unique_ptr<Session> m_session;
    FixedColorScheme* m_desktopScheme = nullptr;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow* m_window = nullptr;
    QStringList m_warnings;
    mutable QStringList m_misses;
    QElapsedTimer m_clock;
    std::atomic<qint64> m_lastFrameAt{0}; // on m_clock; set where the frames are drawn
    std::atomic<int> m_frames{0};
};

// The first object named `objectName` below `root`, in the object or the item tree.
QObject* findNamed(QObject* root, const QString& objectName);

// Fixes the clock at a day in the fixture's year, so the fixture's months are the selectable ones.
void useFixtureClock();

} // namespace aurelo
