#include "ef_page.h"

#include "app_constants.h"
#include "formatters.h"
#include "numbers.h"

namespace aurelo {
namespace {

QVariantMap logRow(const EFEntry& entry)
{
    return {
        {QStringLiteral("id"), entry.id},
        {QStringLiteral("month"), monthLabel(entry.monthYear)},
        {QStringLiteral("note"), shownText(entry.note.value_or(QString()))},
        {QStringLiteral("balance"), formatAmount(entry.balance)},
        {QStringLiteral("contribution"),
         entry.contribution > 0 ? QStringLiteral("+") + formatAmount(entry.contribution) : QString()},
    };
}

} // namespace

EfPage::EfPage(QObject* parent) : StateClient(parent)
{
    // Opening the page starts the form at the current calendar month.
    m_form.monthText = kMonths().value(0);
    refresh();
}

void EfPage::refresh()
{
    const AppState* s = state();
    const QList<EFEntry> entries = s ? s->efEntries() : QList<EFEntry>();
    m_figures = efPageFigures(entries, s ? s->expItems() : EntryList<ExpenseItem>(),
                              s ? s->efTargetMonths() : emptyStorageData.efTargetMonths, kMonths());
    m_history = efBalanceHistory(entries);
    m_logRows.clear();
    for (const EFEntry& entry : efLogOrder(entries))
        m_logRows.append(logRow(entry));
    Q_EMIT changed();
}

QString EfPage::balanceAmountText() const
{
    return formatAmount(m_figures.balance);
}

QString EfPage::sourcesText() const
{
    const AppState* s = state();
    return s ? efSourcesText(s->curNwItems(), s->efEntries()) : QString();
}

QString EfPage::markedOfferText() const
{
    const AppState* s = state();
    return s ? efMarkedOfferText(s->curMonth(), s->curNwItems(), s->efEntries()) : QString();
}

void EfPage::logMarkedAmount()
{
    const AppState* s = state();
    if (!s)
        return;
    setShowForm(true);
    m_form.monthText = s->curMonth();
    m_form.balanceText = editableDouble(efMarkedAmount(s->curNwItems()));
    m_form.contributionText.clear();
    m_replaceQuestion.clear();
    Q_EMIT formChanged();
}

QString EfPage::targetCaption() const
{
    return QStringLiteral("Target (%1m)").arg(m_figures.targetMonths);
}

QString EfPage::targetAmountText() const
{
    return formatAmount(m_figures.targetAmount);
}

QString EfPage::targetMonthsText() const
{
    return QStringLiteral("%1 months").arg(m_figures.targetMonths);
}

QString EfPage::monthsCoveredText() const
{
    return fixedDecimals(m_figures.monthsCovered, 1);
}

QString EfPage::statusColor() const
{
    return argbName(m_figures.statusColor);
}

QString EfPage::progressText() const
{
    return QString::number(m_figures.progressPercent()) + QLatin1Char('%');
}

QString EfPage::averageText() const
{
    return formatAmount(m_figures.averageExpense);
}

QString EfPage::needText() const
{
    return formatAmount(m_figures.shortfall());
}

QVariantList EfPage::historySeries() const
{
    return m_history ? QVariantList{toVariant(m_history->series)} : QVariantList();
}

QStringList EfPage::historyLabels() const
{
    return m_history ? m_history->labels : QStringList();
}

QString EfPage::balanceCaption() const
{
    return QStringLiteral("Balance (%1)").arg(currencySymbol());
}

QString EfPage::contributionCaption() const
{
    return QStringLiteral("Contribution (%1)").arg(currencySymbol());
}

void EfPage::setShowForm(bool show)
{
    if (m_showForm == show)
        return;
    m_showForm = show;
    m_formErrors.clear();
    m_replaceQuestion.clear();
    if (show) {
        // A fresh log line goes to the newest month without one.
        const AppState* s = state();
        m_form.monthText =
            efFirstUnloggedMonth(s ? s->months() : kMonths(), s ? s->efEntries() : QList<EFEntry>());
    }
    Q_EMIT formChanged();
}

void EfPage::setMonthText(const QString& text)
{
    if (m_form.monthText == text)
        return;
    m_form.monthText = text;
    m_replaceQuestion.clear();
    Q_EMIT formChanged();
}

void EfPage::setBalanceInput(const QString& text)
{
    if (m_form.balanceText == text)
        return;
    m_form.balanceText = text;
    Q_EMIT formChanged();
}

void EfPage::setContributionInput(const QString& text)
{
    if (m_form.contributionText == text)
        return;
    m_form.contributionText = text;
    Q_EMIT formChanged();
}

void EfPage::setNoteText(const QString& text)
{
    if (m_form.noteText == text)
        return;
    m_form.noteText = text;
    Q_EMIT formChanged();
}

void EfPage::setTargetFromSlider(double value)
{
    if (AppState* s = state())
        s->setEfTargetMonths(efTargetFromSlider(value));
}

bool EfPage::saveEntry()
{
    AppState* s = state();
    if (!s || !m_showForm)
        return false;
    m_formErrors = efFormErrors(m_form);
    const auto entry = efEntryFromForm(m_form);
    if (!entry) {
        Q_EMIT formChanged();
        return false;
    }
    if (const EFEntry* logged = efLogLine(s->efEntries(), entry->monthYear)) {
        m_replaceQuestion = efReplaceQuestion(*logged);
        Q_EMIT formChanged();
        return false;
    }
    s->addEfEntry(*entry);
    closeSavedForm();
    return true;
}

bool EfPage::confirmReplace()
{
    AppState* s = state();
    if (!s || !m_showForm || m_replaceQuestion.isEmpty())
        return false;
    const auto entry = efEntryFromForm(m_form);
    m_replaceQuestion.clear();
    if (!entry) {
        Q_EMIT formChanged();
        return false;
    }
    s->replaceEfLine(*entry);
    closeSavedForm();
    return true;
}

// The form's line is in the log: the form closes and starts empty next time.
void EfPage::closeSavedForm()
{
    m_showForm = false;
    m_form.balanceText.clear();
    m_form.contributionText.clear();
    m_form.noteText.clear();
    Q_EMIT formChanged();
}

void EfPage::keepLoggedLine()
{
    if (m_replaceQuestion.isEmpty())
        return;
    m_replaceQuestion.clear();
    Q_EMIT formChanged();
}

} // namespace aurelo
