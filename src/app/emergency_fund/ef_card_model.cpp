#include "ef_card_model.h"

#include "app_constants.h"
#include "chart_data.h"
#include "emergency_fund.h"
#include "formatters.h"
#include "goals_summary_model.h"
#include "linked_assets.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace aurelo {
namespace {

constexpr int kRecentMonths = 3;
constexpr double kNearlyThere = 0.6;

} // namespace

EfFigures efFigures(const QList<NetWorthItem>& curNwItems, const EntryList<ExpenseItem>& expItems,
                    int efTargetMonths)
{
    EfFigures f;
    for (const NetWorthItem& item : curNwItems) {
        if (item.isEmergencyFund) {
            f.fundItems.append(item);
            f.fundTotal += item.amount;
        }
    }
    const QStringList recent = kMonths().mid(0, kRecentMonths);
    QHash<QString, double> sums;
    for (const QString& month : recent)
        sums.insert(month, monthTotal(expItems, month));
    double sum = 0;
    int counted = 0;
    for (const QString& month : recent) {
        if (sums.value(month) > 0) {
            sum += sums.value(month);
            ++counted;
        }
    }
    f.average = counted > 0 ? sum / counted : 0.0;
    f.targetMonths = efTargetMonths;
    f.targetAmount = f.average > 0 ? efTargetMonths * f.average : 0.0;
    if (f.targetAmount > 0) {
        const double ratio = f.fundTotal / f.targetAmount;
        f.progress = std::isnan(ratio) ? 0.0 : std::clamp(ratio, 0.0, 1.0);
    }
    f.percent = percentOf(f.progress);
    if (f.fundTotal == 0 || f.average == 0)
        f.statusColor = kGrey;
    else if (f.progress >= 1)
        f.statusColor = kGreen;
    else if (f.progress >= kNearlyThere)
        f.statusColor = kOrange;
    else
        f.statusColor = kRed;
    return f;
}

void EfCardModel::refresh()
{
    const AppState* s = state();
    m_figures = s ? efFigures(s->curNwItems(), s->expItems(), s->efTargetMonths()) : efFigures({}, {}, 0);
    Q_EMIT changed();
}

QString EfCardModel::fundTotalText() const
{
    return fundTotalMuted() ? QStringLiteral("—") : formatAmount(m_figures.fundTotal);
}

QString EfCardModel::sourcesText() const
{
    const AppState* s = state();
    return s ? efSourcesText(s->curNwItems(), s->efEntries()) : QString();
}

QString EfCardModel::progressText() const
{
    const double remaining = m_figures.targetAmount - m_figures.fundTotal;
    if (remaining > 0) {
        return formatAmount(remaining) + QStringLiteral(" left for ") +
               QString::number(m_figures.targetMonths) + QStringLiteral("m target");
    }
    return QStringLiteral("Target reached");
}

QString EfCardModel::percentText() const
{
    return QString::number(m_figures.percent) + QLatin1Char('%');
}

QString EfCardModel::statusColor() const
{
    return argbName(m_figures.statusColor);
}

QString EfCardModel::pillColor() const
{
    return argbName(withAlpha(m_figures.statusColor, 26));
}

QVariantMap EfCardModel::linkedAssets() const
{
    return linkedAssetsSheet(kSheetTitle, m_figures.statusColor, m_figures.fundItems);
}

} // namespace aurelo
