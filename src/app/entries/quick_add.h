// The shell's floating "add" button on the three entry list pages: whether it
// shows, what it says, what the entry form is opened with, and storing the
// form's result as a new entry.
#pragma once

#include "entry_record.h"
#include "state_client.h"

namespace aurelo {

// Adds the entry form's result as a new entry of the page's kind; any page
// key other than "networth", "income" and "expense" stores nothing.
void saveQuickAddItem(AppState& state, const QString& pageKey, const EntryRecord& record);
// Replaces the stored entry that has the record's id with the entry form's
// result, keeping its place; any other page key stores nothing.
void saveEditedItem(AppState& state, const QString& pageKey, const EntryRecord& record);

// What the entry form offers for a kind: the kind's categories, and the stored
// goals (not their resolved progress) for net worth, none for the other kinds.
QStringList entryFormCategories(const AppState& state, TransactionType pageType);
QVariantList entryFormGoals(const AppState& state, TransactionType pageType);

// "Saved to November 2026" when an entry went into another month than the
// one shown, so that it does not seem lost; empty when it went into the shown month.
QString savedToMonthText(const QString& savedMonth, const QString& shownMonth);

class QuickAdd : public StateClient {
    Q_OBJECT
    // The store's page key; the view keeps the key it read when the form opened.
    Q_PROPERTY(QString pageKey READ pageKey NOTIFY changed FINAL)
    Q_PROPERTY(bool visible READ visible NOTIFY changed FINAL)
    Q_PROPERTY(QString label READ label NOTIFY changed FINAL)
    // The entry form's inputs for a new entry of the page's kind.
    Q_PROPERTY(QString kind READ kind NOTIFY changed FINAL)
    Q_PROPERTY(QStringList categories READ categories NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList goals READ goals NOTIFY changed FINAL)

public:
    using StateClient::StateClient;

    [[nodiscard]] QString pageKey() const;
    [[nodiscard]] bool visible() const;
    [[nodiscard]] QString label() const;
    // The entry form's kind: the page key on a list page, empty elsewhere.
    [[nodiscard]] QString kind() const { return visible() ? pageKey() : QString(); }
    [[nodiscard]] QStringList categories() const;
    // The stored goals (not their resolved progress) on the net worth page; none elsewhere.
    [[nodiscard]] QVariantList goals() const;

    // The entry form opened for any kind, also off the list pages (the
    // dashboard's add buttons, a card's Edit): its inputs, and storing its
    // result as a new entry or in place of the edited one.
    Q_INVOKABLE QStringList categoriesFor(const QString& kind) const;
    Q_INVOKABLE QVariantList goalsFor(const QString& kind) const;
    // Says where the entry went when that is not the shown month (savedElsewhere).
    Q_INVOKABLE void saveEntry(const QString& kind, const QVariantMap& record, bool isEdit);
    // The "Show" action of that message: selects the month the last entry went into.
    Q_INVOKABLE void showSavedMonth();

Q_SIGNALS:
    void savedElsewhere(const QString& text);
    void changed();

protected:
    void refresh() override { Q_EMIT changed(); }
    [[nodiscard]] bool followsPage() const override { return true; }

private:
    QString m_savedMonth;
};

} // namespace aurelo
