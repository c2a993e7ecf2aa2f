#include "sync_conflicts.h"

#include <QDebug>
#include <QVariantMap>

namespace aurelo {
namespace {

QString sectionOf(RowDifference difference)
{
    switch (difference) {
    case RowDifference::BothChanged:
        return QStringLiteral("Changed on both computers");
    case RowDifference::CopyAdded:
        return QStringLiteral("Only in the other computer's version");
    case RowDifference::CopyRemoved:
        return QStringLiteral("Removed on the other computer");
    case RowDifference::SetOnly:
        return QStringLiteral("Only in this computer's version");
    }
    return {};
}

// The order the sheet shows them in: what asks for a choice first.
int rankOf(RowDifference difference)
{
    switch (difference) {
    case RowDifference::BothChanged:
        return 0;
    case RowDifference::CopyAdded:
        return 1;
    case RowDifference::CopyRemoved:
        return 2;
    case RowDifference::SetOnly:
        return 3;
    }
    return 4;
}

} // namespace

QString conflictNoticeText(const QString& fileTitle, const QString& from, int differing, int otherCopies)
{
    const QString who = from.isEmpty() ? QStringLiteral("Another computer")
                                       : QStringLiteral("Another computer (%1)").arg(from);
    QString text =
        differing == 0
            ? QStringLiteral("%1 saved %2 at the same time as this one; its version holds the same entries.")
                  .arg(who, fileTitle)
            : QStringLiteral("%1 changed %2 at the same time: %3 %4 differ%5.")
                  .arg(who, fileTitle)
                  .arg(differing)
                  .arg(differing == 1 ? QStringLiteral("entry") : QStringLiteral("entries"),
                       differing == 1 ? QStringLiteral("s") : QString());
    if (otherCopies > 0)
        text += QStringLiteral(" %1 more conflict %2 wait%3 after this one.")
                    .arg(otherCopies)
                    .arg(otherCopies == 1 ? QStringLiteral("copy") : QStringLiteral("copies"),
                         otherCopies == 1 ? QStringLiteral("s") : QString());
    return text;
}

QString unreadableCopyText(const QString& fileName, const QString& reason)
{
    return QStringLiteral(
               "A sync client left a conflict copy, %1, that Aurelo cannot merge: %2. It is left in the "
               "data folder as it is.")
        .arg(fileName, reason);
}

QString copyMovedText(bool merged, int taken, const QString& movedTo)
{
    const QString done = merged ? QStringLiteral("Merged %1 %2 from the conflict copy.")
                                      .arg(taken)
                                      .arg(taken == 1 ? QStringLiteral("change") : QStringLiteral("changes"))
                                : QStringLiteral("Kept this computer's version.");
    return QStringLiteral("%1 The copy was moved to %2.").arg(done, movedTo);
}

SyncConflicts::SyncConflicts(AppState* state, DataStorage* storage, QObject* parent)
    : QObject(parent), m_state(state), m_storage(storage)
{
    refresh();
}

QString SyncConflicts::notice() const
{
    if (!m_done.isEmpty())
        return m_done;
    if (!m_copy)
        return {};
    if (!m_unreadable.isEmpty())
        return unreadableCopyText(m_copy->fileName, m_unreadable);
    if (!m_review)
        return {};
    return conflictNoticeText(dataFileTitle(m_copy->baseName), m_copy->from, int(m_review->rows.size()),
                              m_count - 1);
}

QString SyncConflicts::reviewTitle() const
{
    return m_copy ? QStringLiteral("%1: this computer and the other").arg(dataFileTitle(m_copy->baseName))
                  : QString();
}

QString SyncConflicts::reviewSummary() const
{
    if (!m_review || !m_copy)
        return {};
    const QString compared =
        m_review->byHistory
            ? QStringLiteral("Compared with what this computer held of each entry.")
            : QStringLiteral("The copy is older than this window's history: entries only in the copy are "
                             "taken, entries only here are kept.");
    return QStringLiteral(
               "%1 Merge takes every entry only the other computer added, changed or removed, and asks "
               "about entries changed on both. The copy: %2.")
        .arg(compared, m_copy->fileName);
}

QVariantList SyncConflicts::rows() const
{
    if (!m_review || !m_reviewing)
        return {};
    QList<ReviewRow> sorted = m_review->rows;
    std::stable_sort(sorted.begin(), sorted.end(), [](const ReviewRow& a, const ReviewRow& b) {
        return rankOf(a.difference) < rankOf(b.difference);
    });
    QVariantList result;
    result.reserve(sorted.size());
    for (qsizetype i = 0; i < sorted.size(); ++i) {
        const ReviewRow& row = sorted[i];
        result.append(QVariantMap{
            {QStringLiteral("id"), QString::number(row.id)},
            {QStringLiteral("section"), sectionOf(row.difference)},
            {QStringLiteral("firstInSection"), i == 0 || sorted[i - 1].difference != row.difference},
            {QStringLiteral("mine"), row.mine.isEmpty() ? QStringLiteral("(none)") : row.mine},
            {QStringLiteral("theirs"), row.theirs.isEmpty() ? QStringLiteral("(none)") : row.theirs},
            {QStringLiteral("ask"), row.difference == RowDifference::BothChanged},
            {QStringLiteral("takeTheirs"), m_takeTheirs.contains(row.id)},
        });
    }
    return result;
}

int SyncConflicts::undecided() const
{
    return m_review ? m_review->count(RowDifference::BothChanged) : 0;
}

void SyncConflicts::refresh()
{
    const QList<ConflictCopy> copies = m_storage->conflictCopies();
    m_count = 0;
    std::optional<ConflictCopy> first;
    for (const ConflictCopy& copy : copies) {
        if (m_leftAlone.contains(copy.fileName))
            continue;
        ++m_count;
        if (!first)
            first = copy;
    }
    const bool notCompared = m_copy && !m_review && m_unreadable.isEmpty();
    if (first != m_copy || notCompared) {
        m_copy = first;
        m_reviewing = false;
        m_takeTheirs.clear();
        compare();
    }
    Q_EMIT changed();
}

void SyncConflicts::compare()
{
    m_contents.reset();
    m_review.reset();
    m_unreadable.clear();
    if (!m_copy || !m_state->ready())
        return;
    ConflictCopyContents contents = m_storage->readConflictCopy(m_copy->fileName);
    if (contents.error) {
        m_unreadable = *contents.error;
        return;
    }
    m_review = reviewConflictCopy(m_copy->baseName, m_state->snapshot(), contents.theirs, contents.origin);
    m_contents = std::move(contents);
}

void SyncConflicts::openReview()
{
    if (!m_copy || !m_unreadable.isEmpty())
        return;
    compare(); // the data set may have changed since the notice came
    m_reviewing = m_review.has_value();
    Q_EMIT changed();
}

void SyncConflicts::closeReview()
{
    m_reviewing = false;
    Q_EMIT changed();
}

void SyncConflicts::choose(const QString& id, bool theirs)
{
    const qint64 key = id.toLongLong();
    if (theirs)
        m_takeTheirs.insert(key);
    else
        m_takeTheirs.remove(key);
    Q_EMIT changed();
}

void SyncConflicts::chooseAll(bool theirs)
{
    m_takeTheirs.clear();
    if (theirs && m_review) {
        for (const ReviewRow& row : std::as_const(m_review->rows)) {
            if (row.difference == RowDifference::BothChanged)
                m_takeTheirs.insert(row.id);
        }
    }
    Q_EMIT changed();
}

void SyncConflicts::merge()
{
    if (!m_reviewing || !m_review || !m_contents)
        return;
    // What the sheet showed is what is merged: a change made since is compared again first.
    const FileReview shown = *m_review;
    compare();
    if (!m_review || m_review->rows != shown.rows) {
        Q_EMIT changed();
        return;
    }
    int taken = 0;
    for (const ReviewRow& row : std::as_const(m_review->rows)) {
        if (row.difference == RowDifference::CopyAdded || row.difference == RowDifference::CopyRemoved ||
            (row.difference == RowDifference::BothChanged && m_takeTheirs.contains(row.id)))
            ++taken;
    }
    if (taken > 0) {
        const StorageData merged =
            mergeConflictCopy(*m_review, m_state->snapshot(), m_contents->theirs, m_takeTheirs);
        m_state->replaceData(merged, QStringLiteral("merge the conflict copy"));
    }
    moveAway(true, taken);
}

void SyncConflicts::keepMine()
{
    if (!m_copy || !m_unreadable.isEmpty())
        return;
    moveAway(false, 0);
}

void SyncConflicts::moveAway(bool merged, int taken)
{
    const QString fileName = m_copy->fileName;
    QString movedTo;
    m_reviewing = false;
    if (StorageError error = m_storage->moveConflictCopyAway(fileName, movedTo)) {
        qWarning().noquote() << "AURELO conflict copy error:" << *error;
        m_done =
            QStringLiteral("%1 The copy %2 could not be moved out of the data folder (%3).")
                .arg(merged ? QStringLiteral("Merged.") : QStringLiteral("Kept this computer's version."),
                     fileName, *error);
        m_leftAlone.insert(fileName);
    } else {
        m_done = copyMovedText(merged, taken, movedTo);
    }
    m_copy.reset();
    refresh();
}

void SyncConflicts::dismiss()
{
    if (!m_done.isEmpty()) {
        m_done.clear();
    } else if (m_copy && !m_unreadable.isEmpty()) {
        m_leftAlone.insert(m_copy->fileName);
        m_copy.reset();
    }
    refresh();
}

} // namespace aurelo
