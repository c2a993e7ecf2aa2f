// The dashboard's goals card: overall progress of the goals not yet reached,
// one row per such goal with its progress and time left, and each goal's
// linked entries of the month.
#pragma once

#include "models.h"
#include "plan_figures.h"
#include "row_list_model.h"
#include "state_client.h"

#include <QDateTime>
#include <QHash>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace aurelo {

// Not yet reached: current below target (never for a value that is not a number).
bool isActiveGoal(const Goal& goal);
QList<Goal> activeGoals(const QList<Goal>& goals);

struct GoalsOverview {
    double currentSum = 0;
    double targetSum = 0;
    double overall = 0; // current sum over target sum, 0 when the target sum is not above 0
    int count = 0;
};

GoalsOverview goalsOverview(const QList<Goal>& active);

// current over target, clamped to 0 … 1.
double goalRatio(const Goal& goal);
// A ratio as a whole percent, halves away from zero.
int percentOf(double ratio);

// The month's entries linked to the goal by name.
QList<NetWorthItem> linkedItems(const Goal& goal, const QList<NetWorthItem>& nwItems);

// "Overdue" or "3m left" for a deadline of year and month ("YYYY-MM", a month
// outside 1 to 12 carrying over into the year); nothing for any other text.
std::optional<QString> timeLeft(const QString& deadline, const QDateTime& now);

class GoalsSummaryModel : public StateClient {
    Q_OBJECT
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed FINAL)
    Q_PROPERTY(int count READ count NOTIFY changed FINAL)
    Q_PROPERTY(QString overallText READ overallText NOTIFY changed FINAL)
    Q_PROPERTY(double overallProgress READ overallProgress NOTIFY changed FINAL)
    Q_PROPERTY(QString sumsText READ sumsText NOTIFY changed FINAL)
    // Per active goal: id, key, name, color, percentText, ratio, amountsText,
    // timeLeft (empty for none), timeLeftColor and trackText (see goalTrackTexts).
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed FINAL)
    // The same rows as a model that changes them in place, for the card's rows.
    Q_PROPERTY(QAbstractItemModel* rowModel READ rowModel CONSTANT FINAL)
    Q_PROPERTY(QString title READ cardTitle CONSTANT FINAL)
    Q_PROPERTY(QString emptyText READ emptyMessage CONSTANT FINAL)
    Q_PROPERTY(QString countCaption READ countCaptionLabel CONSTANT FINAL)

public:
    using StateClient::StateClient;

    static inline const QString kTitle = QStringLiteral("Goals");
    static inline const QString kEmptyText = QStringLiteral("No active goals");
    static inline const QString kCountCaption = QStringLiteral("GOALS");
    static inline const QString kNoLinkedText = QStringLiteral("No assets linked to this goal yet");

    [[nodiscard]] static QString cardTitle() { return kTitle; }
    [[nodiscard]] static QString emptyMessage() { return kEmptyText; }
    [[nodiscard]] static QString countCaptionLabel() { return kCountCaption; }

    [[nodiscard]] const QList<Goal>& active() const { return m_active; }
    [[nodiscard]] bool isEmpty() const { return m_active.isEmpty(); }
    [[nodiscard]] int count() const { return int(m_active.size()); }
    [[nodiscard]] QString overallText() const;
    [[nodiscard]] double overallProgress() const;
    [[nodiscard]] QString sumsText() const;
    [[nodiscard]] QVariantList rows() const;
    [[nodiscard]] QAbstractItemModel* rowModel() { return &m_rowModel; }

    // The sheet of a goal row: its linked entries under the goal's name.
    Q_INVOKABLE QVariantMap linkedAssets(qint64 goalId) const;
    // Two rows share a line from this width on.
    Q_INVOKABLE static bool twoColumns(double width) { return width >= 560; }

Q_SIGNALS:
    void changed();

protected:
    void refresh() override;

private:
    QList<Goal> m_active;
    QList<NetWorthItem> m_nwItems;
    GoalTrackTexts m_trackTexts; // where each goal stands against its pace and deadline
    GoalsOverview m_overview;
    RowListModel m_rowModel{this};
};

} // namespace aurelo
