#include "view_harness.h"

#include "app_constants.h"
#include "clock.h"
#include "preferences.h"
#include "system_font.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlError>
#include <QQuickItem>
#include <QSettings>
#include <QTest>

namespace aurelo {

void useFixtureClock()
{
    const QDateTime now(QDate(2026, 12, 16), QTime(9, 30));
    clock::setNowForTesting([now] { return now; });
    setMonthsTodayForTesting(now.date());
}

ViewHarness::ViewHarness(const Options& options)
{
    // The same layout on every machine, whatever its system font.
    SystemFont::instance()->setFixedScale(options.textScale);
    const QString iniFile = m_config.filePath(QStringLiteral("Aurelo.conf"));
    {
        QSettings settings(iniFile, QSettings::IniFormat);
        settings.setValue(CsvStorage::kOnboardingKey, options.onboardingDone);
        settings.setValue(Appearance::kChoiceKey, options.appearance);
        if (!options.fixtureFolder.isEmpty())
            settings.setValue(CsvStorage::kFolderKey, m_data.path());
    }
    if (!options.fixtureFolder.isEmpty()) {
        const QDir source(options.fixtureFolder);
        for (const QString& name : source.entryList(QDir::Files))
            QFile::copy(source.filePath(name), m_data.filePath(name));
    }

    m_session = std::make_unique<Session>(std::make_unique<SettingsPreferences>(iniFile), &m_picker);
    auto desktopScheme = std::make_unique<FixedColorScheme>();
    m_desktopScheme = desktopScheme.get();
    m_session->setSystemColorScheme(std::move(desktopScheme));
    m_session->storage().setBackupFolder(m_config.filePath(QStringLiteral("backups")));
    m_session->storage().setRecoveryFolder(m_config.filePath(QStringLiteral("recovery")));
    m_session->start();

    m_engine = std::make_unique<QQmlApplicationEngine>();
    QObject::connect(m_engine.get(), &QQmlEngine::warnings, m_engine.get(),
                     [this](const QList<QQmlError>& errors) {
                         for (const QQmlError& error : errors)
                             m_warnings.append(error.toString());
                     });
    m_clock.start();
    m_window = m_session->loadViews(*m_engine);
    if (!m_window)
        m_warnings.append(QStringLiteral("the root window could not be created"));
    else
        QObject::connect(
            m_window, &QQuickWindow::frameSwapped, m_window,
            [this] {
                m_lastFrameAt = m_clock.elapsed();
                ++m_frames;
            },
            Qt::DirectConnection);
}

ViewHarness::~ViewHarness()
{
    if (m_session)
        m_session->storage().flush(5000);
    m_engine.reset();
}

void ViewHarness::resize(int width, int height)
{
    if (!m_window)
        return;
    m_window->resize(width, height);
    m_window->setMinimumSize(QSize(width, height));
    m_window->setMaximumSize(QSize(width, height));
    waitUntilStill();
}

void ViewHarness::settle(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QTest::qWait(20);
}

void ViewHarness::waitUntilStill(int timeoutMs)
{
    // Three frame times of a 60 Hz display. A frame asked for is drawn while
    // the events are processed, so a busy machine only makes the wait longer.
    constexpr qint64 kQuietMs = 50;
    const qint64 start = m_clock.elapsed();
    // What was asked for before the call is drawn after it.
    m_lastFrameAt = start;
    while (m_clock.elapsed() - start < timeoutMs) {
        QTest::qWait(10);
        if (m_clock.elapsed() - m_lastFrameAt >= kQuietMs)
            return;
    }
}

void ViewHarness::waitForFrame(int timeoutMs)
{
    const int before = m_frames;
    const qint64 start = m_clock.elapsed();
    while (m_frames == before && m_clock.elapsed() - start < timeoutMs)
        QTest::qWait(5);
}

QImage ViewHarness::grab()
{
    return m_window ? m_window->grabWindow() : QImage();
}

QObject* findNamed(QObject* root, const QString& objectName)
{
    if (!root)
        return nullptr;
    if (QObject* child = root->findChild<QObject*>(objectName))
        return child;
    // Items made by repeaters and views are children in the item tree only.
    if (auto* item = qobject_cast<QQuickItem*>(root)) {
        for (QQuickItem* child : item->childItems()) {
            if (child->objectName() == objectName)
                return child;
            if (QObject* found = findNamed(child, objectName))
                return found;
        }
    }
    return nullptr;
}

namespace {

// Pages are built once and kept; a hidden page's objects are not what a test looks for.
bool inHiddenPage(QObject* object)
{
    while (object) {
        auto* item = qobject_cast<QQuickItem*>(object);
        if (item && item->objectName().startsWith(QLatin1String("page_")) && !item->isVisible())
            return true;
        object = item && item->parentItem() ? item->parentItem() : object->parent();
    }
    return false;
}

void collectNamed(QObject* root, const QString& objectName, QList<QObject*>& found)
{
    if (!root)
        return;
    for (QObject* child : root->findChildren<QObject*>(objectName)) {
        if (!found.contains(child))
            found.append(child);
    }
    if (auto* item = qobject_cast<QQuickItem*>(root)) {
        for (QQuickItem* child : item->childItems()) {
            if (child->objectName() == objectName && !found.contains(child))
                found.append(child);
            collectNamed(child, objectName, found);
        }
    }
}

} // namespace

QObject* ViewHarness::find(const QString& objectName) const
{
    if (!m_window)
        return nullptr;
    QList<QObject*> found;
    collectNamed(m_window, objectName, found);
    collectNamed(m_window->contentItem(), objectName, found);
    for (QObject* object : std::as_const(found)) {
        if (!inHiddenPage(object))
            return object;
    }
    if (found.isEmpty())
        m_misses.append(objectName);
    return found.isEmpty() ? nullptr : found.first();
}

bool ViewHarness::showing(const QString& objectName) const
{
    QObject* object = find(objectName);
    if (!object)
        return false;
    const QVariant opened = object->property("opened");
    if (opened.isValid())
        return opened.toBool();
    auto* item = qobject_cast<QQuickItem*>(object);
    return item ? item->isVisible() : object->property("visible").toBool();
}

} // namespace aurelo
