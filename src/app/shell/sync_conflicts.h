// Conflict copies of the data files that a sync client left in the data
// folder: the notice that says so, the review sheet that shows how a copy
// differs from the data set, and its merge into the data set as one change.
#pragma once

#include "app_state.h"
#include "conflict_review.h"
#include "data_storage.h"

#include <QObject>
#include <QSet>
#include <QVariantList>

#include <optional>

namespace aurelo {

class SyncConflicts : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString notice READ notice NOTIFY changed FINAL)
    Q_PROPERTY(bool canReview READ canReview NOTIFY changed FINAL)
    Q_PROPERTY(bool reviewing READ reviewing NOTIFY changed FINAL)
    Q_PROPERTY(QString reviewTitle READ reviewTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString reviewSummary READ reviewSummary NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed FINAL)
    Q_PROPERTY(int undecided READ undecided NOTIFY changed FINAL)

public:
    SyncConflicts(AppState* state, DataStorage* storage, QObject* parent = nullptr);

    // Shown over every page while a copy waits to be dealt with, or after one
    // was (where it went), until dismissed; empty otherwise.
    [[nodiscard]] QString notice() const;
    [[nodiscard]] bool canReview() const { return m_review.has_value() && m_state->ready(); }
    [[nodiscard]] bool reviewing() const { return m_reviewing; }
    [[nodiscard]] QString reviewTitle() const;
    [[nodiscard]] QString reviewSummary() const;
    // The differing records, grouped: each a map of "id", "section", "firstInSection", "mine",
    // "theirs", "ask" (changed on both sides) and "takeTheirs".
    [[nodiscard]] QVariantList rows() const;
    // Rows changed on both sides: Merge keeps mine for them unless told otherwise.
    [[nodiscard]] int undecided() const;

    // Looks at the copies the storage lists now (it calls this when they change).
    void refresh();
    Q_INVOKABLE void openReview();
    Q_INVOKABLE void closeReview();
    // For a record changed on both sides: take the copy's version or keep the set's.
    Q_INVOKABLE void choose(const QString& id, bool theirs);
    Q_INVOKABLE void chooseAll(bool theirs);
    // Takes the copy's changes as one change that Undo takes back, then moves the copy away.
    Q_INVOKABLE void merge();
    // Takes nothing from the copy and moves it away.
    Q_INVOKABLE void keepMine();
    Q_INVOKABLE void dismiss();

Q_SIGNALS:
    void changed();

private:
    void compare();
    void moveAway(bool merged, int taken);

    AppState* m_state;
    DataStorage* m_storage;
    std::optional<ConflictCopy> m_copy; // the copy the notice is about
    std::optional<ConflictCopyContents> m_contents;
    std::optional<FileReview> m_review;
    QString m_unreadable;      // why m_copy cannot be merged
    QSet<QString> m_leftAlone; // unreadable copies whose notice was dismissed
    QSet<qint64> m_takeTheirs;
    QString m_done; // where the last copy went
    bool m_reviewing = false;
    int m_count = 0; // copies in the folder
};

// "Another computer changed Expenses at the same time: 14 entries differ."
QString conflictNoticeText(const QString& fileTitle, const QString& from, int differing, int otherCopies);
// Said when a copy cannot be merged; it stays where it is.
QString unreadableCopyText(const QString& fileName, const QString& reason);
// Said once a copy was dealt with.
QString copyMovedText(bool merged, int taken, const QString& movedTo);

} // namespace aurelo
