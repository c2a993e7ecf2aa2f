/*
 * Stores entry-form results in the store by page kind and supplies the form's categories and
 * goals. The QuickAdd object reads the store's current page through state() and returns empty
 * results when there is no state or when the key names none of the three entry kinds. saveEntry
 * stores a new or edited entry, then compares the entry's month with the shown month. When they
 * differ, it remembers that month for showSavedMonth and emits savedElsewhere with the message.
 */
#include "quick_add.h"

#include "app_constants.h"
#include "formatters.h"
#include "navigation.h"

namespace aurelo {

void saveQuickAddItem(AppState& state, const QString& pageKey, const EntryRecord& record)
{
    const auto pageType = transactionTypeOf(pageKey);
    if (!pageType)
        return;
    switch (*pageType) {
    case TransactionType::networth:
        state.addNwItem(netWorthItemOf(record));
        break;
    case TransactionType::income:
        state.addIncItem(incomeItemOf(record));
        break;
    case TransactionType::expense:
        state.addExpItem(expenseItemOf(record));
        break;
    }
}

void saveEditedItem(AppState& state, const QString& pageKey, const EntryRecord& record)
{
    const auto pageType = transactionTypeOf(pageKey);
    if (!pageType)
        return;
    switch (*pageType) {
    case TransactionType::networth:
        state.updateNwItem(netWorthItemOf(record));
        break;
    case TransactionType::income:
        state.updateIncItem(incomeItemOf(record));
        break;
    case TransactionType::expense:
        state.updateExpItem(expenseItemOf(record));
        break;
    }
}

QStringList entryFormCategories(const AppState& state, TransactionType pageType)
{
    switch (pageType) {
    case TransactionType::networth:
        return state.nwCategories();
    case TransactionType::income:
        return state.incCategories();
    case TransactionType::expense:
        return state.expCategories();
    }
    // Reached only when pageType holds a value outside the three enumerators the switch handles.
    return {};
}

QVariantList entryFormGoals(const AppState& state, TransactionType pageType)
{
    return pageType == TransactionType::networth ? entryGoalChoices(state.goals()) : QVariantList();
}

QString QuickAdd::pageKey() const
{
    return state() ? state()->page() : QString();
}

bool QuickAdd::visible() const
{
    return transactionTypeOf(pageKey()).has_value();
}

QString QuickAdd::label() const
{
    return quickAddLabel(pageKey());
}

QStringList QuickAdd::categories() const
{
    return categoriesFor(pageKey());
}

QVariantList QuickAdd::goals() const
{
    return goalsFor(pageKey());
}

QStringList QuickAdd::categoriesFor(const QString& kind) const
{
    const auto pageType = transactionTypeOf(kind);
    // Needs both a state and a recognised kind; missing either gives an empty list, as the form
    // does off the entry pages.
    return state() && pageType ? entryFormCategories(*state(), *pageType) : QStringList();
}

QVariantList QuickAdd::goalsFor(const QString& kind) const
{
    const auto pageType = transactionTypeOf(kind);
    return state() && pageType ? entryFormGoals(*state(), *pageType) : QVariantList();
}

QString savedToMonthText(const QString& savedMonth, const QString& shownMonth)
{
    // An empty saved month is treated like the shown one, so no message is made for it.
    if (savedMonth.isEmpty() || savedMonth == shownMonth)
        return {};
    return QStringLiteral("Saved to ") + monthLabel(savedMonth);
}

void QuickAdd::saveEntry(const QString& kind, const QVariantMap& record, bool isEdit)
{
    if (!state())
        return;
    if (isEdit)
        saveEditedItem(*state(), kind, record);
    else
        saveQuickAddItem(*state(), kind, record);
    // The month comes from the record's "monthYear" field, whether the entry is new or edited.
    const QString month = record.value(QStringLiteral("monthYear")).toString();
    const QString text = savedToMonthText(month, state()->curMonth());
    if (text.isEmpty())
        return;
    // m_savedMonth changes only when a message is sent, so the "Show" action goes to the month
    // last reported, not simply the last one saved.
    m_savedMonth = month;
    Q_EMIT savedElsewhere(text);
}

void QuickAdd::showSavedMonth()
{
    AppState* s = state();
    const QDate saved = monthStart(m_savedMonth);
    // Does nothing without a state, or when the remembered month gives no valid date.
    if (!s || !saved.isValid())
        return;
    const QDate current = monthStart(kMonths().first());
    // The index is the number of months from the first entry of kMonths() back to the saved month.
    // For example, a first month of March 2026 and a saved November 2025 give 1*12 + 3 - 11 = 4.
    s->setMonthIdx((current.year() - saved.year()) * 12 + current.month() - saved.month());
}

} // namespace aurelo
