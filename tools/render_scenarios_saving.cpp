// The shell around saving and taking changes back: the lasting notice while
// saving fails, the "Saving…" state of a quit and its question, and the
// message of a delete with its Undo action, and the backups in settings with
// the question before one is restored.
#include "render_scenarios.h"

#include "folder_lock.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <algorithm>

using namespace aurelo;

namespace {

// A folder in place of the expense file makes every save fail until it goes.
void failSaving(ViewHarness& h)
{
    const QString expense = h.dataFolder() + QStringLiteral("/expense_20260101_090000.csv");
    QFile::remove(expense);
    QDir().mkpath(expense);
    h.session().state().addExpItem({1, QStringLiteral("Essential"), QStringLiteral("Rent"),
                                    QStringLiteral("May"), 900, h.session().state().curMonth()});
    (void)QTest::qWaitFor([&] { return h.session().state().saveStatus().error.has_value(); }, 5000);
    h.settle(300);
}

const bool registered = [] {
    registerScenario({QStringLiteral("save-failing"), [](ViewHarness& h) {
                          failSaving(h);
                          h.session().state().setPage(QStringLiteral("expense"));
                          h.settle(300);
                      }});
    registerScenario({QStringLiteral("quit-asking"), [](ViewHarness& h) {
                          failSaving(h);
                          h.window()->close();
                          (void)QTest::qWaitFor([&] { return h.session().quitFlow().asking(); }, 10000);
                          h.settle(400);
                      }});
    registerScenario({QStringLiteral("undo-delete"), [](ViewHarness& h) {
                          AppState& state = h.session().state();
                          state.setPage(QStringLiteral("expense"));
                          if (!state.curExpItems().isEmpty())
                              state.deleteExpItem(state.curExpItems().first().id);
                          h.settle(400);
                      }});
    registerScenario({QStringLiteral("settings-backups"), [](ViewHarness& h) {
                          AppState& state = h.session().state();
                          state.setEfTargetMonths(state.efTargetMonths());
                          h.session().storage().flush(5000);
                          state.setPage(QStringLiteral("settings"));
                          h.settle(300);
                          auto* screen = h.find(QStringLiteral("settingsScreen"));
                          if (screen)
                              screen->setProperty("contentY", 260);
                          h.settle(200);
                      }});
    // The question before a backup replaces the data, on the backups card.
    registerScenario({QStringLiteral("settings-restore-question"),
                      [](ViewHarness& h) {
                          AppState& state = h.session().state();
                          state.setEfTargetMonths(state.efTargetMonths());
                          h.session().storage().flush(5000);
                          state.setPage(QStringLiteral("settings"));
                          h.settle(300);
                          if (QObject* page = h.find(QStringLiteral("settingsPage")))
                              QMetaObject::invokeMethod(page, "askRestore", Q_ARG(int, 0));
                          h.settle(200);
                          if (auto* screen = h.find(QStringLiteral("settingsScreen")))
                              screen->setProperty("contentY",
                                                  std::max(0.0, screen->property("contentHeight").toDouble() -
                                                                    screen->property("height").toDouble()));
                      },
                      false, QStringLiteral("restoreQuestion")});
    registerScenario({QStringLiteral("setup-folder-held"),
                      [](ViewHarness& h) {
                          h.session().shell().dismissOnboarding();
                          h.session().shell().setSetupError(FolderLock::heldElsewhereMessage(
                              QStringLiteral("/home/ann/Documents/Finances/Aurelo data")));
                          h.settle(300);
                      },
                      true});
    registerScenario({QStringLiteral("quit-saving"), [](ViewHarness& h) {
                          failSaving(h);
                          h.window()->close();
                          h.settle(300);
                      }});
    return true;
}();

} // namespace
