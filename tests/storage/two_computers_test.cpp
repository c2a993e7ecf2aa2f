// Two computers share a data folder through a sync client: each has its own
// copy of the folder and its own window, both change the data, and the
// client passes files between them now and then. When both changed a file
// in between, the client keeps one version and writes the other beside it
// as a conflict copy, which the windows then review and merge.
#include "app_state.h"
#include "csv_storage.h"
#include "data_files.h"
#include "sync_conflicts.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

using namespace Qt::Literals::StringLiterals;

namespace aurelo {
namespace {

const QString kSuffix = u"_20260101_090000"_s;

// A stand-in for a sync client between two folders. Files whose name starts
// with a dot (the lock, the saver's temporary and commit files) stay on their
// computer, as the lock is tested on its own.
class TestSyncClient {
public:
    TestSyncClient(QString a, QString b, std::mt19937& random)
        : m_a(std::move(a)), m_b(std::move(b)), m_random(random)
    {
    }

    int conflicts = 0;

    void sync()
    {
        QSet<QString> names;
        for (const QString& folder : {m_a, m_b}) {
            for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot))
                if (!name.startsWith(u'.'))
                    names.insert(name);
        }
        names.unite(QSet<QString>(m_synced.keyBegin(), m_synced.keyEnd()));
        for (const QString& name : std::as_const(names)) {
            const std::optional<QByteArray> a = read(m_a, name);
            const std::optional<QByteArray> b = read(m_b, name);
            const std::optional<QByteArray> last = m_synced.value(name);
            if (a == b) {
                remember(name, a);
            } else if (a == last) {
                put(m_a, name, b);
            } else if (b == last) {
                put(m_b, name, a);
            } else if (!a || !b) {
                // Removed on one side, changed on the other: the change stays.
                put(a ? m_b : m_a, name, a ? a : b);
            } else {
                // Changed on both: one version keeps the name on both sides, the other becomes a copy.
                ++conflicts;
                const bool keepA = m_random() % 2 == 0;
                const QString loserFolder = keepA ? m_b : m_a;
                const QDateTime loserTime = QFileInfo(loserFolder + u'/' + name).lastModified();
                const QString copy = copyName(name);
                for (const QString& folder : {m_a, m_b}) {
                    test::writeFile(folder + u'/' + copy, keepA ? *b : *a);
                    QFile file(folder + u'/' + copy);
                    if (file.open(QIODevice::ReadWrite))
                        file.setFileTime(loserTime, QFileDevice::FileModificationTime);
                }
                m_synced.insert(copy, keepA ? *b : *a);
                put(keepA ? m_b : m_a, name, keepA ? a : b);
            }
        }
    }

private:
    static std::optional<QByteArray> read(const QString& folder, const QString& name)
    {
        const QString path = folder + u'/' + name;
        if (!QFileInfo::exists(path))
            return std::nullopt;
        return test::readFile(path);
    }
    void remember(const QString& name, const std::optional<QByteArray>& bytes)
    {
        if (bytes)
            m_synced.insert(name, *bytes);
        else
            m_synced.remove(name);
    }
    void put(const QString& folder, const QString& name, const std::optional<QByteArray>& bytes)
    {
        if (bytes)
            test::writeFile(folder + u'/' + name, *bytes);
        else
            QFile::remove(folder + u'/' + name);
        remember(name, bytes);
    }
    QString copyName(const QString& name)
    {
        const QString stem = name.chopped(4);
        const int n = ++m_copies;
        if (m_random() % 2 == 0)
            return u"%1.sync-conflict-20261201-10%2-ABCDEFG.csv"_s.arg(stem).arg(qlonglong(n), 4, 10,
                                                                                 QChar(u'0'));
        return u"%1 (conflicted copy 2026-12-01 10%2).csv"_s.arg(stem).arg(qlonglong(n), 4, 10, QChar(u'0'));
    }

    QString m_a;
    QString m_b;
    std::mt19937& m_random;
    QHash<QString, QByteArray> m_synced;
    int m_copies = 0;
};

// One computer: its folder, its storage and its window's store.
struct Computer {
    QString folder;
    std::unique_ptr<CsvStorage> storage;
    std::unique_ptr<AppState> state;
    std::unique_ptr<SyncConflicts> conflicts;

    void open(const QString& root, const QString& name)
    {
        folder = root + u'/' + name;
        storage = std::make_unique<CsvStorage>(
            std::make_unique<SettingsPreferences>(root + u"/"_s + name + u".ini"_s));
        storage->setBackupFolder(root + u"/backups-"_s + name);
        storage->setRecoveryFolder(root + u"/recovery-"_s + name);
        ASSERT_EQ(storage->setFolder(folder), std::nullopt);
        ASSERT_EQ(storage->suffix(), kSuffix);
        state = std::make_unique<AppState>();
        ASSERT_EQ(state->init(storage.get()), std::nullopt);
        conflicts = std::make_unique<SyncConflicts>(state.get(), storage.get());
        storage->setConflictCopiesHandler([this] { conflicts->refresh(); });
    }
    void settle()
    {
        ASSERT_TRUE(storage->flush(10000));
        storage->checkForOutsideChanges();
        ASSERT_TRUE(storage->flush(10000));
    }
};

// Every record of the data set by kind and id, with its content.
QHash<QString, QString> recordsOf(const StorageData& data)
{
    QHash<QString, QString> records;
    for (const char* baseName : {"networth", "income", "expense", "goals", "accounts", "transfer_rules"}) {
        const QByteArray bytes = encodeDataFile(data, baseName);
        const QList<QByteArray> lines = bytes.split('\n');
        for (qsizetype i = 1; i < lines.size(); ++i) {
            if (!lines[i].isEmpty())
                records.insert(QLatin1String(baseName) + u':' +
                                   QString::fromUtf8(lines[i].left(lines[i].indexOf(','))),
                               QString::fromUtf8(lines[i]));
        }
    }
    return records;
}

StorageData seed()
{
    StorageData data;
    QList<ExpenseItem> expenses;
    for (qint64 id = 1; id <= 6; ++id)
        expenses.append({id, u"Essential"_s, u"Rent"_s, {}, double(100 * id), u"2026-04"_s});
    data.expItems = EntryList<ExpenseItem>(expenses);
    data.goals = {{50, u"Car"_s, 5000, 0, {}, {}, 0xFF26A69A}};
    data.nwItems = EntryList<NetWorthItem>(
        QList<NetWorthItem>{{60, u"Asset"_s, u"Savings"_s, {}, 1000, u"2026-04"_s, false, u"Car"_s}});
    data.accounts = {{70, u"Checking"_s, 100.0, {}, {}, {}, {}, {}, {}},
                     {71, u"Savings"_s, 200.0, {}, {}, {}, {}, {}, {}}};
    data.transferRules = {{80, 70, 71, 50, 1, {}}};
    return data;
}

// One change of a random kind on `state`; fresh ids come from `nextId`.
void changeSomething(AppState& state, std::mt19937& random, qint64& nextId)
{
    const StorageData data = state.snapshot();
    const QList<ExpenseItem> expenses = data.expItems.toList();
    switch (random() % 6) {
    case 0:
    case 1:
        state.addExpItem({nextId++, u"Essential"_s, u"Food"_s, {}, double(random() % 500), u"2026-04"_s});
        break;
    case 2:
        if (!expenses.isEmpty()) {
            ExpenseItem edited = expenses[qsizetype(random() % expenses.size())];
            edited.amount += 1 + random() % 50;
            state.updateExpItem(edited);
        }
        break;
    case 3:
        if (!expenses.isEmpty())
            state.deleteExpItem(expenses[qsizetype(random() % expenses.size())].id);
        break;
    case 4:
        if (!data.goals.isEmpty()) {
            Goal renamed = data.goals.first();
            renamed.name = u"Goal %1"_s.arg(nextId++);
            state.updateGoal(renamed); // the linked entries follow the new name
        }
        break;
    case 5:
        if (random() % 2 == 0 && data.accounts.size() > 1) {
            state.deleteAccount(
                data.accounts[qsizetype(random() % data.accounts.size())].id); // and its rules
        } else {
            const qint64 id = nextId++;
            state.addAccount({id, u"Account %1"_s.arg(id), 10.0, {}, {}, {}, {}, {}, {}});
            if (!data.accounts.isEmpty())
                state.addTransferRule({nextId++, data.accounts.first().id, id, 5, 2, {}});
        }
        break;
    }
}

// Which records each side added, changed and removed, from snapshots around each change.
struct History {
    QSet<QString> added;
    QSet<QString> removed;
    QSet<QString> changed;

    void note(const QHash<QString, QString>& before, const QHash<QString, QString>& after)
    {
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            if (!before.contains(it.key()))
                added.insert(it.key());
            else if (before.value(it.key()) != it.value())
                changed.insert(it.key());
        }
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            if (!after.contains(it.key()))
                removed.insert(it.key());
        }
    }
};

// The number of interleavings tried: a few by default, more when
// AURELO_INTERLEAVINGS asks for them.
int interleavings()
{
    bool ok = false;
    const int asked = qEnvironmentVariableIntValue("AURELO_INTERLEAVINGS", &ok);
    return ok && asked > 0 ? asked : 8;
}

TEST(TwoComputers, AfterReviewAndMergeNoRowIsLostAndNoRemovedRowComesBack)
{
    test::ensureApp();
    const int runs = interleavings();
    int conflicts = 0;
    for (int run = 0; run < runs; ++run) {
        SCOPED_TRACE(run);
        std::mt19937 random(unsigned(run) * 7919u + 1u);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        for (const QString& name : {u"a"_s, u"b"_s}) {
            ASSERT_TRUE(QDir().mkpath(root.path() + u'/' + name));
            const StorageData data = seed();
            for (const char* baseName : kDataFileBaseNames)
                test::writeFile(dataFilePath(root.path() + u'/' + name, baseName, kSuffix),
                                encodeDataFile(data, baseName));
        }
        std::array<Computer, 2> computers;
        computers[0].open(root.path(), u"a"_s);
        computers[1].open(root.path(), u"b"_s);
        TestSyncClient client(computers[0].folder, computers[1].folder, random);
        client.sync();
        std::array<History, 2> history;
        qint64 nextId = 1000;

        const auto syncAll = [&] {
            client.sync();
            for (Computer& computer : computers)
                computer.settle();
        };
        for (int step = 0; step < 12; ++step) {
            const size_t side = random() % 2;
            Computer& computer = computers[side];
            const QHash<QString, QString> before = recordsOf(computer.state->snapshot());
            changeSomething(*computer.state, random, nextId);
            history[side].note(before, recordsOf(computer.state->snapshot()));
            ASSERT_TRUE(computer.storage->flush(10000));
            if (random() % 3 == 0)
                syncAll();
        }
        syncAll();
        // Each computer deals with the copies it sees; a copy moved away on one goes on the other too.
        for (int pass = 0; pass < 6; ++pass) {
            for (size_t side = 0; side < 2; ++side) {
                SyncConflicts& review = *computers[side].conflicts;
                review.refresh();
                while (review.canReview()) {
                    review.openReview();
                    for (const QVariant& row : review.rows()) {
                        if (row.toMap().value(u"ask"_s).toBool())
                            review.choose(row.toMap().value(u"id"_s).toString(), random() % 2 == 0);
                    }
                    const QHash<QString, QString> before = recordsOf(computers[side].state->snapshot());
                    review.merge();
                    ASSERT_FALSE(review.reviewing());
                    // What the merge took counts as this side's change.
                    history[side].note(before, recordsOf(computers[side].state->snapshot()));
                }
                ASSERT_TRUE(review.notice().isEmpty() || review.notice().contains(u"moved to"_s))
                    << review.notice().toStdString();
                syncAll();
            }
        }
        conflicts += client.conflicts;

        const QHash<QString, QString> a = recordsOf(computers[0].state->snapshot());
        const QHash<QString, QString> b = recordsOf(computers[1].state->snapshot());
        ASSERT_EQ(QSet<QString>(a.keyBegin(), a.keyEnd()), QSet<QString>(b.keyBegin(), b.keyEnd()));
        const QSet<QString> removed = history[0].removed + history[1].removed;
        const QSet<QString> changed = history[0].changed + history[1].changed;
        for (const QString& key : history[0].added + history[1].added) {
            if (!removed.contains(key)) {
                EXPECT_TRUE(a.contains(key)) << "lost: " << key.toStdString();
            }
        }
        for (const QString& key : removed) {
            if (!changed.contains(key)) {
                EXPECT_FALSE(a.contains(key)) << "came back: " << key.toStdString();
            }
        }
        for (const QString& name : QDir(computers[0].folder).entryList({u"*conflict*"_s}, QDir::Files))
            ADD_FAILURE() << "left in the folder: " << name.toStdString();
    }
    // The interleavings made conflict copies to merge, not only clean syncs.
    EXPECT_GT(conflicts, runs / 2);
}

} // namespace
} // namespace aurelo
