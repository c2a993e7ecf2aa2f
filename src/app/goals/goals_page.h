// The goals page: the overall progress of every goal, the active and the
// completed goals as cards, and the store calls behind the editor and the
// cards' delete buttons, with the cards asking to confirm a delete. Goals are
// shown as resolved for the selected month.
#pragma once

#include "models.h"
#include "plan_figures.h"
#include "state_client.h"

#include <QHash>
#include <QSet>
#include <QVariantList>

namespace aurelo {

struct GoalsTotals {
    double target = 0;
    double current = 0; // nothing capped: a goal beyond its target adds all of it
    // current over target when the target sum is above 0, else 0; not capped.
    double ratio = 0;
};

GoalsTotals goalsTotals(const QList<Goal>& goals);

// Reached: current at or above target. Every other goal is active, so a goal
// whose amounts do not compare (hand-edited data) still shows.
bool isCompletedGoal(const Goal& goal);

class GoalsPage : public StateClient {
    Q_OBJECT
    Q_PROPERTY(QString overallPercentText READ overallPercentText NOTIFY changed FINAL)
    Q_PROPERTY(QString sumsText READ sumsText NOTIFY changed FINAL)
    Q_PROPERTY(double overallProgress READ overallProgress NOTIFY changed FINAL)
    Q_PROPERTY(int goalCount READ goalCount NOTIFY changed FINAL)
    Q_PROPERTY(bool hasGoals READ hasGoals NOTIFY changed FINAL)
    // What stands in place of the active cards: no goals at all, none active, or nothing.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed FINAL)
    // Cards as goalCardToVariant gives them, in stored order.
    Q_PROPERTY(QVariantList activeCards READ activeCards NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList completedCards READ completedCards NOTIFY changed FINAL)
    Q_PROPERTY(QString completedHeading READ completedHeading NOTIFY changed FINAL)
    // Keys (keyOf) of the cards asking to confirm a delete, each mapped to true.
    Q_PROPERTY(QVariantMap confirming READ confirming NOTIFY flagsChanged FINAL)
    Q_PROPERTY(QString confirmText READ confirmText CONSTANT FINAL)

public:
    using StateClient::StateClient;

    static inline const QString kEmptyText = QStringLiteral("No goals yet. Add your first goal!");
    static inline const QString kNoActiveText = QStringLiteral("No active goals");
    static inline const QString kConfirmText = QStringLiteral("Delete this goal?");

    [[nodiscard]] const GoalsTotals& totals() const { return m_totals; }
    [[nodiscard]] QString overallPercentText() const;
    [[nodiscard]] QString sumsText() const;
    [[nodiscard]] double overallProgress() const;
    [[nodiscard]] int goalCount() const { return int(m_goals.size()); }
    [[nodiscard]] bool hasGoals() const { return !m_goals.isEmpty(); }
    [[nodiscard]] QString emptyText() const;
    [[nodiscard]] QList<Goal> activeGoals() const;
    [[nodiscard]] QList<Goal> completedGoals() const;
    [[nodiscard]] QVariantList activeCards() const { return cardsOf(activeGoals()); }
    [[nodiscard]] QVariantList completedCards() const { return cardsOf(completedGoals()); }
    [[nodiscard]] QString completedHeading() const;

    [[nodiscard]] QVariantMap confirming() const;
    [[nodiscard]] static QString confirmText() { return kConfirmText; }
    [[nodiscard]] bool isConfirming(qint64 id) const { return m_confirming.contains(id); }
    // The card's delete button asks; the question's answers cancel or delete.
    Q_INVOKABLE void askDelete(qint64 id);
    Q_INVOKABLE void cancelDelete(qint64 id);
    // Deletes the goal (its links go with it) and drops its question.
    Q_INVOKABLE void deleteGoal(qint64 id);
    // The key a card's question is published under.
    Q_INVOKABLE static QString keyOf(qint64 id) { return QString::number(id); }
    // What the goal editor hands back.
    Q_INVOKABLE void addGoal(const QVariantMap& goal);
    Q_INVOKABLE void updateGoal(const QVariantMap& goal);

Q_SIGNALS:
    void changed();
    void flagsChanged();

protected:
    void refresh() override;

private:
    [[nodiscard]] QVariantList cardsOf(const QList<Goal>& goals) const;

    QList<Goal> m_goals;
    QHash<qint64, int> m_linkCounts;
    GoalTrackTexts m_trackTexts; // where each goal stands against its pace and deadline
    GoalsTotals m_totals;
    QSet<qint64> m_confirming;
};

} // namespace aurelo
