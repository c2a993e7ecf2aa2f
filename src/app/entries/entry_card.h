// One entry card of a list page: what it shows and its fold and
// delete-confirmation state, which the page keeps per entry id.
#pragma once

#include "entry_record.h"

#include <QAbstractListModel>

#include <optional>

namespace aurelo {

struct EntryCardState {
    Q_GADGET
    Q_PROPERTY(bool expanded MEMBER expanded CONSTANT FINAL)
    Q_PROPERTY(bool confirming MEMBER confirming CONSTANT FINAL)

public:
    bool expanded = false;
    bool confirming = false;

    bool operator==(const EntryCardState&) const = default;
};

// A tap anywhere on the card folds or unfolds it and ends a confirmation.
EntryCardState entryCardTapped(EntryCardState state);
// "Delete" in the action row asks for confirmation inside the card.
EntryCardState entryCardDeleteAsked(EntryCardState state);
// "Cancel" in the confirmation returns to the action row.
EntryCardState entryCardDeleteCancelled(EntryCardState state);

// One shown entry: the stored entry, a net worth entry's goal link resolved,
// and the colour of its type. The texts a card shows are made from it only
// when a delegate asks for them, so a list of a few hundred entries costs a
// copy of its entries and no formatting.
struct EntryCard {
    // An income or expense entry has the fields of a net worth entry but the
    // flag and the link, which stay unset.
    NetWorthItem entry;
    bool netWorth = false;
    EntryGoalLink link; // net worth entries only: what the stored link resolves to
    Argb color = 0;

    bool operator==(const EntryCard&) const = default;
};

EntryCard entryCardOf(const NetWorthItem& item, const QList<Goal>& goals, Argb accent);
EntryCard entryCardOf(const CashFlowItem& item, Argb accent);

// The entry record of a card, as entryRecordOf gives it for the stored entry:
// what the entry form is opened with.
EntryRecord entryCardRecord(const EntryCard& card);

// The shown cards as a list model that changes row by row: an added, removed
// or edited entry inserts, removes or updates its own row, so the other
// delegates and the list's scroll position stay where they are.
class EntryCardModel : public QAbstractListModel {
    Q_OBJECT

public:
    // What a card shows: its id, the entry record the form is opened with,
    // its texts, the type colour and the border colour (the type colour at a
    // quarter opacity, for an unfolded card), and its badges. The role names
    // do not shadow the properties of a delegate ("entryId", "entryType",
    // "typeColor", ...).
    enum Role {
        IdRole = Qt::UserRole + 1,
        RecordRole,
        DescriptionRole,
        CategoryRole,
        TypeRole,
        AmountTextRole,
        ColorRole,
        BorderColorRole,
        ShowEfRole,
        ShowGoalRole,
        GoalNameRole,
    };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // Takes the new cards, matched to the rows by id.
    void setCards(const QList<EntryCard>& cards);
    // Takes another month's cards row for row, whatever their ids: the rows
    // both lists have take their new card in place and only the rest are
    // inserted or removed, so a view keeps its delegates rather than making
    // every one of them anew.
    void replaceCards(const QList<EntryCard>& cards);
    [[nodiscard]] const QList<EntryCard>& cards() const { return m_cards; }

private:
    QList<EntryCard> m_cards;
    // Whether amounts were hidden when the rows' texts were last handed out:
    // the texts are made as they are read, so a switch draws every row anew.
    bool m_amountsHidden = false;
};

} // namespace aurelo
