// The plan page: the assumptions as the person set them (with their
// validation), the projection for the chart, its milestones, financial
// independence, the goals on track and the emergency fund's runway.
#pragma once

#include "plan_figures.h"
#include "state_client.h"

#include <QMap>
#include <QVariantList>
#include <QVariantMap>

namespace aurelo {

// What the projection chart draws: net worth by month (history, then the
// projection), the band around the projection, all in one money.
struct PlanChart {
    QStringList months;        // every month from the first shown to the projection's end
    QList<double> history;     // NaN where a month has no net worth, and after the start
    QList<double> projection;  // NaN before the start month
    QList<double> low, high;   // the band, NaN before the start month
    int startIndex = -1;       // the start month's place in `months`
    double minY = 0, maxY = 0; // the axis range, from 0 or below
    QList<double> axis;        // values of the horizontal grid lines
};

// The chart of `projection` after `history` (up to kChartHistoryMonths months before the start).
inline constexpr int kChartHistoryMonths = 60;
PlanChart planChart(const QList<PlanMonth>& history, const Projection& projection, bool real);

class PlanPage : public StateClient {
    Q_OBJECT
    Q_PROPERTY(bool hasProjection READ hasProjection NOTIFY changed FINAL)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT FINAL)
    Q_PROPERTY(QString notAdviceText READ notAdviceText CONSTANT FINAL)
    // The assumptions as they stand, for the fields.
    Q_PROPERTY(QString returnText READ returnText NOTIFY changed FINAL)
    Q_PROPERTY(QString inflationText READ inflationText NOTIFY changed FINAL)
    Q_PROPERTY(QString withdrawalText READ withdrawalText NOTIFY changed FINAL)
    Q_PROPERTY(QString savingText READ savingText NOTIFY changed FINAL)
    Q_PROPERTY(QString savingNote READ savingNote NOTIFY changed FINAL)
    Q_PROPERTY(bool savingTyped READ savingTyped NOTIFY changed FINAL)
    // Field key ("return", "inflation", "withdrawal", "saving") to its error.
    Q_PROPERTY(QVariantMap errors READ errors NOTIFY changed FINAL)
    // Stored values that could not stand, each naming its settings row.
    Q_PROPERTY(QStringList problems READ problems NOTIFY changed FINAL)
    // Today's money (inflation taken out) or nominal.
    Q_PROPERTY(bool real READ real WRITE setReal NOTIFY changed FINAL)
    Q_PROPERTY(QString startText READ startText NOTIFY changed FINAL)
    // label, month, value, range
    Q_PROPERTY(QVariantList milestones READ milestones NOTIFY changed FINAL)
    Q_PROPERTY(QString fiNumberText READ fiNumberText NOTIFY changed FINAL)
    Q_PROPERTY(QString fiBasisText READ fiBasisText NOTIFY changed FINAL)
    Q_PROPERTY(double fiProgress READ fiProgress NOTIFY changed FINAL)
    Q_PROPERTY(QString fiProgressText READ fiProgressText NOTIFY changed FINAL)
    Q_PROPERTY(QString fiMonthText READ fiMonthText NOTIFY changed FINAL)
    Q_PROPERTY(QString fiWhenText READ fiWhenText NOTIFY changed FINAL)
    Q_PROPERTY(QString fiSentence READ fiSentence NOTIFY changed FINAL)
    Q_PROPERTY(QString zeroText READ zeroText NOTIFY changed FINAL)
    // id, name, color, text, onTrack, reached
    Q_PROPERTY(QVariantList goals READ goals NOTIFY changed FINAL)
    Q_PROPERTY(QString goalsEmptyText READ goalsEmptyText CONSTANT FINAL)
    Q_PROPERTY(QString fundText READ fundText NOTIFY changed FINAL)
    Q_PROPERTY(QString legendText READ legendText CONSTANT FINAL)
    Q_PROPERTY(QString realSwitchText READ realSwitchText CONSTANT FINAL)
    // What the chart draws, in words, for assistive technology.
    Q_PROPERTY(QString chartDescription READ chartDescription NOTIFY changed FINAL)

public:
    using StateClient::StateClient;

    static inline const QString kEmptyText =
        QStringLiteral("Add net worth entries to see where your net worth is heading.");
    static inline const QString kNotAdvice =
        QStringLiteral("Arithmetic on your records at the assumptions above, not advice: returns, prices "
                       "and savings will differ.");
    static inline const QString kGoalsEmpty = QStringLiteral("No goals yet");
    static inline const QString kLegend =
        QStringLiteral("Solid: recorded net worth · dashed: projected · shaded: the return 2 points "
                       "lower and higher");
    // How the undo button names a change of an assumption.
    static inline const QString kChangeLabel = QStringLiteral("change the plan's assumptions");
    static inline const QString kRealSwitch = QStringLiteral("In today's money");

    [[nodiscard]] bool hasProjection() const { return m_projection.has_value(); }
    [[nodiscard]] static QString emptyText() { return kEmptyText; }
    [[nodiscard]] static QString notAdviceText() { return kNotAdvice; }
    [[nodiscard]] static QString goalsEmptyText() { return kGoalsEmpty; }
    [[nodiscard]] static QString legendText() { return kLegend; }
    [[nodiscard]] static QString realSwitchText() { return kRealSwitch; }
    // The caption of the field `key`: "Expected return (% a year)".
    Q_INVOKABLE static QString fieldLabel(const QString& key);
    // Whether the field `key` holds an amount (the monthly saving), which is
    // hidden with the others until the field has the focus.
    Q_INVOKABLE static bool fieldIsAmount(const QString& key);
    [[nodiscard]] QString returnText() const;
    [[nodiscard]] QString inflationText() const;
    [[nodiscard]] QString withdrawalText() const;
    [[nodiscard]] QString savingText() const;
    [[nodiscard]] QString savingNote() const;
    [[nodiscard]] bool savingTyped() const { return !m_assumptions.savingFromHistory; }
    [[nodiscard]] QVariantMap errors() const;
    [[nodiscard]] QStringList problems() const { return m_problems; }
    [[nodiscard]] bool real() const { return m_real; }
    void setReal(bool real);
    [[nodiscard]] QString startText() const;
    [[nodiscard]] QVariantList milestones() const;
    [[nodiscard]] QString fiNumberText() const;
    [[nodiscard]] QString fiBasisText() const;
    [[nodiscard]] double fiProgress() const;
    [[nodiscard]] QString fiProgressText() const;
    [[nodiscard]] QString fiMonthText() const { return m_fi.monthText; }
    // "Reached in Mar 2031 at this pace", "Reached already", "Not reached within 50 years at this pace".
    [[nodiscard]] QString fiWhenText() const;
    [[nodiscard]] QString fiSentence() const { return m_fi.sentence; }
    [[nodiscard]] QString zeroText() const { return m_fi.zeroText; }
    [[nodiscard]] QVariantList goals() const;
    [[nodiscard]] QString fundText() const { return m_fund.text; }
    [[nodiscard]] QString chartDescription() const;

    [[nodiscard]] const PlanAssumptions& assumptions() const { return m_assumptions; }
    [[nodiscard]] const PlanChart& chart() const { return m_chart; }

    // Reads `text` for the field `key` and stores it when it stands; an empty
    // text goes back to the default (for the saving, the records' average).
    // False, with the field's error, when it does not.
    Q_INVOKABLE bool setAssumption(const QString& key, const QString& text);

Q_SIGNALS:
    void changed();

protected:
    void refresh() override;

private:
    PlanAssumptions m_assumptions;
    std::optional<double> m_historySaving;
    std::optional<double> m_yearlyExpenses;
    QStringList m_problems;
    QMap<QString, QString> m_errors;
    bool m_real = true;
    QList<PlanMonth> m_history;
    std::optional<Projection> m_projection;
    Independence m_fi;
    QList<GoalOnTrack> m_goals;
    QList<Goal> m_goalRecords;
    FundRunway m_fund;
    PlanChart m_chart;
};

} // namespace aurelo
