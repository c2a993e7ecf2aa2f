#include "entry_card.h"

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

QVariantMap entryCardView(const EntryRecord& record, Argb color)
{
    const auto goalName = entryOptionalText(record, kGoalName);
    return {{QStringLiteral("id"), record.value(kId).toLongLong()},
            {QStringLiteral("record"), record},
            {QStringLiteral("description"), shownText(record.value(kDescription).toString())},
            {QStringLiteral("category"), shownText(record.value(kCategory).toString())},
            {QStringLiteral("type"), shownText(record.value(kType).toString())},
            {QStringLiteral("amountText"), formatAmount(record.value(kAmount).toDouble())},
            {QStringLiteral("color"), argbName(color)},
            {QStringLiteral("borderColor"), argbName(entryColorWithAlpha(color, 64))},
            {QStringLiteral("showEf"), entryFlag(record, kIsEmergencyFund)},
            {QStringLiteral("showGoal"), goalName.has_value()},
            {QStringLiteral("goalName"), shownText(goalName.value_or(QString()))}};
}

namespace {

const QString kCardId = QStringLiteral("id");

// More rows inserted or removed than this, and the list is reset instead.
constexpr qsizetype kMaxRowMoves = 64;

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

QString cardKey(int role)
{
    switch (role) {
    case EntryCardModel::IdRole:
        return kCardId;
    case EntryCardModel::RecordRole:
        return QStringLiteral("record");
    case EntryCardModel::DescriptionRole:
        return QStringLiteral("description");
    case EntryCardModel::CategoryRole:
        return QStringLiteral("category");
    case EntryCardModel::TypeRole:
        return QStringLiteral("type");
    case EntryCardModel::AmountTextRole:
        return QStringLiteral("amountText");
    case EntryCardModel::ColorRole:
        return QStringLiteral("color");
    case EntryCardModel::BorderColorRole:
        return QStringLiteral("borderColor");
    case EntryCardModel::ShowEfRole:
        return QStringLiteral("showEf");
    case EntryCardModel::ShowGoalRole:
        return QStringLiteral("showGoal");
    case EntryCardModel::GoalNameRole:
        return QStringLiteral("goalName");
    default:
        return {};
    }
}

qint64 cardId(const QVariant& card)
{
    return card.toMap().value(kCardId).toLongLong();
}

} // namespace

int EntryCardModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_cards.size());
}

QVariant EntryCardModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const QString key = cardKey(role);
    return key.isEmpty() ? QVariant() : m_cards.at(index.row()).toMap().value(key);
}

QHash<int, QByteArray> EntryCardModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (const auto& [role, name] : cardRoles())
        names.insert(role, name);
    return names;
}

void EntryCardModel::setCards(const QVariantList& cards)
{
    QSet<qint64> newIds;
    for (const QVariant& card : cards)
        newIds.insert(cardId(card));
    const qsizetype kept = std::count_if(m_cards.cbegin(), m_cards.cend(), [&newIds](const QVariant& card) {
        return newIds.contains(cardId(card));
    });
    const qsizetype moves = (m_cards.size() - kept) + (cards.size() - kept);
    if (newIds.size() != cards.size() || (kept == 0 && !m_cards.isEmpty()) || moves > kMaxRowMoves) {
        // Ids that repeat cannot be matched row by row; a list where nothing
        // stays (another month) or much moves is drawn afresh, which is
        // quicker than moving its rows one by one.
        beginResetModel();
        m_cards = cards;
        endResetModel();
        return;
    }

    for (qsizetype row = m_cards.size() - 1; row >= 0; --row) {
        if (!newIds.contains(cardId(m_cards.at(row)))) {
            beginRemoveRows({}, int(row), int(row));
            m_cards.removeAt(row);
            endRemoveRows();
        }
    }

    QSet<qint64> oldIds;
    for (const QVariant& card : std::as_const(m_cards))
        oldIds.insert(cardId(card));
    for (qsizetype row = 0; row < cards.size(); ++row) {
        const qint64 id = cardId(cards.at(row));
        if (row < m_cards.size() && cardId(m_cards.at(row)) == id) {
            if (m_cards.at(row) != cards.at(row)) {
                m_cards[row] = cards.at(row);
                Q_EMIT dataChanged(index(int(row)), index(int(row)));
            }
        } else if (!oldIds.contains(id)) {
            beginInsertRows({}, int(row), int(row));
            m_cards.insert(row, cards.at(row));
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
