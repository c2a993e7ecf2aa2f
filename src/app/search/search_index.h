// Search over every record of every month: an index of the entry lists that
// a change updates chunk by chunk, and the matching, ordering and totals of
// one query.
#pragma once

#include "models.h"
#include "search_query.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace aurelo {

// In the order a month's results are listed.
enum class SearchKind { networth, income, expense, fund, goal, account, rule };

struct SearchHit {
    SearchKind kind = SearchKind::networth;
    qint64 id = 0;
    QString month;    // "YYYY-MM"; empty for goals, accounts and rules
    QString type;     // an entry's type
    QString category; // an entry's category
    QString title;    // description, name, note or "From → To"
    std::optional<double> amount;

    bool operator==(const SearchHit&) const = default;
};

struct SearchResults {
    // The first matches in order: goals, accounts and rules (they hold no
    // month), then newest month first, in a month net worth, income, expense
    // and fund lines, each in list order; at most as many as were asked for.
    QList<SearchHit> hits;
    qsizetype count = 0;  // every match
    qsizetype months = 0; // the months holding a match
    // The amounts of the matching net worth, income and expense entries.
    double total = 0;
    qsizetype totalled = 0; // how many entries the total adds up

    bool operator==(const SearchResults&) const = default;
};

// What search reads besides the three entry lists.
struct SearchRecords {
    QList<Goal> goals;
    QList<Account> accounts;
    QList<TransferRule> rules;
    QList<EFEntry> fund;
};

class SearchIndex {
public:
    // Brings the index up to the lists: chunks it has seen are kept, new ones
    // indexed, so an edit costs the month chunk it touched.
    void update(const EntryList<NetWorthItem>& nw, const EntryList<IncomeItem>& inc,
                const EntryList<ExpenseItem>& exp);
    // Every record matching `query`, with up to `limit` of them listed.
    [[nodiscard]] SearchResults search(const SearchQuery& query, const SearchRecords& records,
                                       qsizetype limit) const;
    // The distinct texts held (for the memory figures).
    [[nodiscard]] qsizetype textCount() const { return qsizetype(m_starts.size()); }

private:
    struct Refs {
        double amount; // beside the texts, so a match reads one small record
        quint32 type;
        quint32 category;
        quint32 description;
    };
    struct Indexed {
        std::shared_ptr<const void> chunk; // keeps the chunk, and so its address, alive
        std::vector<Refs> refs;
    };
    struct Slot {
        QString month;
        SearchKind kind;
        qint64 firstKey;
        const void* chunk;
        const std::vector<Refs>* refs;
    };

    quint32 textId(const QString& text);
    template <typename T>
    void updateKind(const EntryList<T>& list, QHash<const void*, Indexed>& indexed, SearchKind kind);
    // The ids of the texts holding `term`, each marked in `masks` with `bit`.
    void markHolders(const QString& term, quint32 bit, std::vector<quint32>& masks) const;

    QHash<QString, quint32> m_ids;
    // Every distinct text folded, each followed by a null character, so a term
    // is found in one pass over one block rather than a call per text.
    QString m_text;
    std::vector<qsizetype> m_starts; // where each text starts in m_text
    QHash<const void*, Indexed> m_nw;
    QHash<const void*, Indexed> m_inc;
    QHash<const void*, Indexed> m_exp;
    std::vector<Slot> m_slots; // newest month first
};

} // namespace aurelo
