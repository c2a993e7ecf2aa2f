// A synced folder: the notice about a conflict copy a sync client left beside
// the expense file, its review sheet, and the setup screen when another
// computer holds the folder.
#include "render_scenarios.h"

#include "folder_lock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTest>

using namespace aurelo;

namespace {

const QString kCopyName = QStringLiteral("expense_20260101_090000 (Ana's conflicted copy 2026-12-01).csv");

// The other computer's version of the expense file: three entries changed,
// two removed, two added; this computer changed one of the same entries.
void writeConflictCopy(ViewHarness& h)
{
    AppState& state = h.session().state();
    state.setPage(QStringLiteral("expense"));
    QFile set(h.dataFolder() + QStringLiteral("/expense_20260101_090000.csv"));
    if (!set.open(QIODevice::ReadOnly))
        return;
    QList<QByteArray> lines = set.readAll().split('\n');
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    const qsizetype last = lines.size() - 1;
    for (qsizetype i : {last, last - 1, last - 2}) {
        QList<QByteArray> cells = lines[i].split(',');
        cells[cells.size() - 2] = QByteArray::number(cells[cells.size() - 2].toDouble() + 125.5);
        lines[i] = cells.join(',');
    }
    lines.remove(last - 4, 2);
    lines.append("9100000000001,Essential,Groceries,Market on Saturday,84.2,2026-04");
    lines.append("9100000000002,Non Essential,Books,Second-hand novels,23.0,2026-04");
    QFile copy(h.dataFolder() + u'/' + kCopyName);
    if (copy.open(QIODevice::WriteOnly))
        copy.write(lines.join('\n') + '\n');
    copy.close();
    const std::optional<ExpenseItem> mine =
        state.snapshot().expItems.findById(lines[last].split(',')[0].toLongLong());
    if (mine) {
        ExpenseItem changed = *mine;
        changed.amount += 10;
        state.updateExpItem(changed);
    }
    (void)QTest::qWaitFor([&] { return !h.session().conflicts().notice().isEmpty(); }, 5000);
    h.settle(300);
}

const bool registered = [] {
    registerScenario({QStringLiteral("sync-conflict-notice"), writeConflictCopy});
    registerScenario({QStringLiteral("sync-conflict-review"),
                      [](ViewHarness& h) {
                          writeConflictCopy(h);
                          h.session().conflicts().openReview();
                          h.settle(500);
                      },
                      false, QStringLiteral("conflictMerge")});
    registerScenario({QStringLiteral("setup-other-computer"),
                      [](ViewHarness& h) {
                          h.session().shell().dismissOnboarding();
                          const QString folder = h.dataFolder() + QStringLiteral("/Sync/Aurelo");
                          QDir().mkpath(folder);
                          QFile lock(folder + QStringLiteral("/.aurelo.lock"));
                          if (lock.open(QIODevice::WriteOnly)) {
                              lock.write("4242\nAurelo\nDESKTOP-ANA\n");
                              lock.setFileTime(QDateTime(QDate(2026, 12, 1), QTime(10, 10)),
                                               QFileDevice::FileModificationTime);
                          }
                          lock.close();
                          h.session().shell().setSetupError(FolderLock::heldElsewhereMessage(folder));
                          h.session().shell().setHeldFolder(folder);
                          h.settle(300);
                      },
                      true, QStringLiteral("openAnywayButton")});
    return true;
}();

} // namespace
