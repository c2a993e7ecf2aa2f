// One entry card of a list page: what it shows and its fold and
// delete-confirmation state, which the page keeps per entry id.
#pragma once

#include "entry_record.h"

namespace aurelo {

struct EntryCardState {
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

// What a card shows: "id", "record" (the entry record for the form),
// "description", "category", "type", "amountText", "color" and "borderColor"
// (the type colour, and at a quarter opacity while unfolded), "showEf",
// "showGoal" and "goalName".
QVariantMap entryCardView(const EntryRecord& record, Argb color);

} // namespace aurelo
