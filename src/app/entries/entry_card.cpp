#include "entry_card.h"

#include "hidden_amounts.h"

#include "app_state.h"
#include "formatters.h"

#include <QSet>

#include <algorithm>

namespace aurelo {

using namespace entrykeys;

EntryCardState entryCardTapped(EntryCardState state)
{
    return {!state.expanded, false};
}

EntryCardState entryCardDeleteAsked(EntryCardState state)
{
    return {state.expanded, state.expanded};
}

EntryCardState entryCardDeleteCancelled(EntryCardState state)
{
    return {state.expanded, false};
}

namespace {

QVariant optionalValue(const auto& value)
{
    return value ? QVariant(*value) : QVariant();
}

} // namespace

EntryCard entryCardOf(const NetWorthItem& item, const QList<Goal>& goals, Argb accent)
{
    return {item, true, entryGoalLinkOf(item.goal, goals), entryTypeColor(item.type, accent)};
}

EntryCard entryCardOf(const CashFlowItem& item, Argb accent)
{
    NetWorthItem entry{item.id,     item.type,      item.category, item.description,
                       item.amount, item.monthYear, false,         std::nullopt};
    return {std::move(entry), false, {}, entryTypeColor(item.type, accent)};
}

EntryRecord entryCardRecord(const EntryCard& card)
{
    EntryRecord record{{kId, card.entry.id},
                       {kType, card.entry.type.text()},
                       {kCategory, card.entry.category.text()},
                       {kDescription, card.entry.description},
                       {kAmount, card.entry.amount},
                       {kMonthYear, card.entry.monthYear.text()}};
    if (card.netWorth) {
        record.insert(kIsEmergencyFund, card.entry.isEmergencyFund);
        record.insert(kGoal, optionalValue(card.entry.goal));
        record.insert(kGoalId, optionalValue(card.link.goalId));
        record.insert(kGoalName, optionalValue(card.link.goalName));
    }
    return record;
}

namespace {

const QList<QPair<int, QByteArray>>& cardRoles()
{
    static const QList<QPair<int, QByteArray>> roles{
        {EntryCardModel::IdRole, "entryId"},
        {EntryCardModel::RecordRole, "record"},
        {EntryCardModel::DescriptionRole, "description"},
        {EntryCardModel::CategoryRole, "category"},
        {EntryCardModel::TypeRole, "entryType"},
        {EntryCardModel::AmountTextRole, "amountText"},
        {EntryCardModel::ColorRole, "typeColor"},
        {EntryCardModel::BorderColorRole, "borderColor"},
        {EntryCardModel::ShowEfRole, "showEf"},
        {EntryCardModel::ShowGoalRole, "showGoal"},
        {EntryCardModel::GoalNameRole, "goalName"},
    };
    return roles;
}

QVariant cardValue(const EntryCard& card, int role)
{
    switch (role) {
    case EntryCardModel::IdRole:
        return card.entry.id;
    case EntryCardModel::RecordRole:
        return entryCardRecord(card);
    case EntryCardModel::DescriptionRole:
        return shownText(card.entry.description);
    case EntryCardModel::CategoryRole:
        return shownText(card.entry.category);
    case EntryCardModel::TypeRole:
        return shownText(card.entry.type);
    case EntryCardModel::AmountTextRole:
        return formatAmount(card.entry.amount);
    case EntryCardModel::ColorRole:
        return argbName(card.color);
    case EntryCardModel::BorderColorRole:
        return argbName(entryColorWithAlpha(card.color, 64));
    case EntryCardModel::ShowEfRole:
        return card.entry.isEmergencyFund;
    case EntryCardModel::ShowGoalRole:
        return card.link.goalName.has_value();
    case EntryCardModel::GoalNameRole:
        return shownText(card.link.goalName.value_or(QString()));
    default:
        return {};
    }
}

// More rows inserted or removed than this, and the list is reset instead.
constexpr qsizetype kMaxRowMoves = 64;

} // namespace

void EntryCardModel::replaceCards(const QList<EntryCard>& cards)
{
    m_amountsHidden = amountsHidden();
    const qsizetype common = std::min(m_cards.size(), cards.size());
    if (m_cards.size() > common) {
        beginRemoveRows({}, int(common), int(m_cards.size() - 1));
        m_cards.resize(common);
        endRemoveRows();
    }
    if (common > 0) {
        std::copy(cards.cbegin(), cards.cbegin() + common, m_cards.begin());
        Q_EMIT dataChanged(index(0), index(int(common - 1)));
    }
    if (cards.size() > common) {
        beginInsertRows({}, int(common), int(cards.size() - 1));
        m_cards.append(cards.mid(common));
        endInsertRows();
    }
}

int EntryCardModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_cards.size());
}

QVariant EntryCardModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return cardValue(m_cards.at(index.row()), role);
}

QHash<int, QByteArray> EntryCardModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (const auto& [role, name] : cardRoles())
        names.insert(role, name);
    return names;
}

void EntryCardModel::setCards(const QList<EntryCard>& cards)
{
    QSet<qint64> newIds;
    newIds.reserve(cards.size());
    for (const EntryCard& card : cards)
        newIds.insert(card.entry.id);
    const qsizetype kept = std::count_if(m_cards.cbegin(), m_cards.cend(), [&newIds](const EntryCard& card) {
        return newIds.contains(card.entry.id);
    });
    const qsizetype moves = (m_cards.size() - kept) + (cards.size() - kept);
    const bool hiddenSwitched = m_amountsHidden != amountsHidden();
    m_amountsHidden = amountsHidden();
    if (hiddenSwitched || newIds.size() != cards.size() || (kept == 0 && !m_cards.isEmpty()) ||
        moves > kMaxRowMoves) {
        // Ids that repeat cannot be matched row by row; a list where nothing
        // stays (another month) or much moves is drawn afresh, which is
        // quicker than moving its rows one by one.
        beginResetModel();
        m_cards = cards;
        endResetModel();
        return;
    }

    for (qsizetype row = m_cards.size() - 1; row >= 0; --row) {
        if (!newIds.contains(m_cards.at(row).entry.id)) {
            beginRemoveRows({}, int(row), int(row));
            m_cards.removeAt(row);
            endRemoveRows();
        }
    }

    QSet<qint64> oldIds;
    oldIds.reserve(m_cards.size());
    for (const EntryCard& card : std::as_const(m_cards))
        oldIds.insert(card.entry.id);
    for (qsizetype row = 0; row < cards.size(); ++row) {
        const EntryCard& card = cards.at(row);
        if (row < m_cards.size() && m_cards.at(row).entry.id == card.entry.id) {
            if (!(m_cards.at(row) == card)) {
                m_cards[row] = card;
                Q_EMIT dataChanged(index(int(row)), index(int(row)));
            }
        } else if (!oldIds.contains(card.entry.id)) {
            beginInsertRows({}, int(row), int(row));
            m_cards.insert(row, card);
            endInsertRows();
        } else {
            // The kept entries changed their order: start the list afresh.
            beginResetModel();
            m_cards = cards;
            endResetModel();
            return;
        }
    }
}

} // namespace aurelo
