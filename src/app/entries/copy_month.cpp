#include "copy_month.h"

#include "app_constants.h"
#include "clock.h"
#include "entry_record.h"
#include "formatters.h"
#include "numbers.h"

namespace aurelo {
namespace {

template <typename T> int countInMonth(const EntryList<T>& items, const QString& month)
{
    return int(items.countInMonth(month));
}

template <typename T>
QList<T> copiesOf(const EntryList<T>& items, const QString& fromMonth, const QString& toMonth)
{
    QList<T> source = items.ofMonth(fromMonth);
    if (source.isEmpty())
        return {};
    // One base for the batch keeps the copies' ids consecutive and unique.
    const qint64 base = clock::reserveIds(source.size());
    for (qsizetype i = 0; i < source.size(); ++i) {
        source[i].id = base + i;
        source[i].monthYear = toMonth;
    }
    return source;
}

QString counted(int n)
{
    return QString::number(n) + QLatin1Char(' ') + entriesWord(n);
}

} // namespace

int entriesInMonth(const AppState& state, TransactionType pageType, const QString& month)
{
    switch (pageType) {
    case TransactionType::networth:
        return countInMonth(state.nwItems(), month);
    case TransactionType::income:
        return countInMonth(state.incItems(), month);
    case TransactionType::expense:
        return countInMonth(state.expItems(), month);
    }
    return 0;
}

int copyMonthEntries(AppState& state, TransactionType pageType, const QString& fromMonth,
                     const QString& toMonth)
{
    switch (pageType) {
    case TransactionType::networth: {
        const auto copies = copiesOf(state.nwItems(), fromMonth, toMonth);
        if (!copies.isEmpty())
            state.addNwItems(copies);
        return int(copies.size());
    }
    case TransactionType::income: {
        const auto copies = copiesOf(state.incItems(), fromMonth, toMonth);
        if (!copies.isEmpty())
            state.addIncItems(copies);
        return int(copies.size());
    }
    case TransactionType::expense: {
        const auto copies = copiesOf(state.expItems(), fromMonth, toMonth);
        if (!copies.isEmpty())
            state.addExpItems(copies);
        return int(copies.size());
    }
    }
    return 0;
}

QStringList copyMonthChoices(const AppState& state)
{
    QStringList months = state.months();
    const QString next = monthKey(monthStart(kMonths().first()).addMonths(1));
    if (months.value(0) != next)
        months.prepend(next);
    return months;
}

CopyMonthDialog::CopyMonthDialog(QObject* parent) : StateClient(parent) {}

CopyMonthDialog::CopyMonthDialog(AppState* state, TransactionType pageType, QObject* parent)
    : StateClient(parent), m_pageType(pageType)
{
    setState(state);
}

QString CopyMonthDialog::pageKey() const
{
    return transactionTypeKey(m_pageType);
}

void CopyMonthDialog::setPageKey(const QString& key)
{
    const auto pageType = transactionTypeOf(key);
    if (!pageType || *pageType == m_pageType)
        return;
    m_pageType = *pageType;
    Q_EMIT changed();
}

QVariantList CopyMonthDialog::months() const
{
    QVariantList items;
    if (!state())
        return items;
    for (const QString& month : copyMonthChoices(*state()))
        items.append(
            QVariantMap{{QStringLiteral("value"), month}, {QStringLiteral("text"), monthLabel(month)}});
    return items;
}

void CopyMonthDialog::setFromMonth(const QString& month)
{
    if (month.isEmpty() || month == m_fromMonth)
        return;
    m_fromMonth = month;
    Q_EMIT changed();
}

void CopyMonthDialog::setToMonth(const QString& month)
{
    if (month.isEmpty() || month == m_toMonth)
        return;
    m_toMonth = month;
    Q_EMIT changed();
}

int CopyMonthDialog::fromIndex() const
{
    return state() ? int(copyMonthChoices(*state()).indexOf(m_fromMonth)) : -1;
}

int CopyMonthDialog::toIndex() const
{
    return state() ? int(copyMonthChoices(*state()).indexOf(m_toMonth)) : -1;
}

int CopyMonthDialog::fromCount() const
{
    return state() ? entriesInMonth(*state(), m_pageType, m_fromMonth) : 0;
}

int CopyMonthDialog::toCount() const
{
    return state() ? entriesInMonth(*state(), m_pageType, m_toMonth) : 0;
}

CopyMonthDialog::Notice CopyMonthDialog::notice() const
{
    if (m_fromMonth == m_toMonth)
        return Notice::same;
    if (fromCount() == 0)
        return Notice::emptySource;
    if (toCount() == 0)
        return Notice::willCopy;
    return Notice::targetHasEntries;
}

bool CopyMonthDialog::canCopy() const
{
    const Notice n = notice();
    return n == Notice::willCopy || n == Notice::targetHasEntries;
}

QString CopyMonthDialog::noticeText() const
{
    switch (notice()) {
    case Notice::same:
        return QStringLiteral("From and To must be different months.");
    case Notice::emptySource:
        return QStringLiteral("No entries in the selected From month.");
    case Notice::willCopy:
        return counted(fromCount()) + QStringLiteral(" will be copied.");
    case Notice::targetHasEntries:
        return QStringLiteral("To month already has ") + counted(toCount()) +
               QStringLiteral(". New entries will be added alongside them.");
    }
    return {};
}

QString CopyMonthDialog::noticeIcon() const
{
    switch (notice()) {
    case Notice::same:
    case Notice::emptySource:
        return QStringLiteral("info");
    case Notice::willCopy:
        return QStringLiteral("copy");
    case Notice::targetHasEntries:
        return QStringLiteral("warning");
    }
    return {};
}

QString CopyMonthDialog::noticeColor() const
{
    switch (notice()) {
    case Notice::same:
    case Notice::emptySource:
        return argbName(kGrey);
    case Notice::willCopy:
        return argbName(state() ? state()->tweaks().accentColor : kDefaultAccentColor);
    case Notice::targetHasEntries:
        return argbName(kOrange);
    }
    return {};
}

QString CopyMonthDialog::copyButtonLabel() const
{
    return canCopy() ? QStringLiteral("Copy ") + counted(fromCount()) : QStringLiteral("Copy");
}

void CopyMonthDialog::proposeMonths()
{
    const int idx = state() ? state()->monthIdx() : 0;
    const QDate selected = monthStart(kMonths().first()).addMonths(-idx);
    m_fromMonth = monthKey(selected);
    m_toMonth = monthKey(selected.addMonths(idx == 0 ? -1 : 1));
    m_copied = false;
}

void CopyMonthDialog::open()
{
    proposeMonths();
    Q_EMIT changed();
}

QString CopyMonthDialog::copy()
{
    if (!state() || m_copied || !canCopy())
        return {};
    const int copied = copyMonthEntries(*state(), m_pageType, m_fromMonth, m_toMonth);
    m_copied = true;
    return QStringLiteral("Copied ") + counted(copied) + QStringLiteral(" to ") + monthLabel(m_toMonth);
}

} // namespace aurelo
