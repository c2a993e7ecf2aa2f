#include "search_index.h"

#include <QSet>

#include <algorithm>
#include <initializer_list>

namespace aurelo {
namespace {

using Mask = quint32;
static_assert(SearchQuery::kMaxTerms <= int(sizeof(Mask) * 8));

// Which terms (the words, then the numbers' texts) each text holds.
Mask termsHeld(const QString& folded, const QStringList& terms)
{
    Mask mask = 0;
    for (int i = 0; i < terms.size(); ++i) {
        if (folded.contains(terms[i]))
            mask |= Mask(1) << i;
    }
    return mask;
}

struct Matcher {
    const SearchQuery& query;
    QStringList terms;
    Mask wordsMask = 0;

    explicit Matcher(const SearchQuery& q) : query(q)
    {
        terms = q.words;
        for (const SearchNumber& number : q.numbers)
            terms.append(number.text);
        wordsMask = q.words.isEmpty() ? 0 : (Mask(1) << q.words.size()) - 1;
    }

    [[nodiscard]] bool monthAllowed(const QString& month) const
    {
        return query.months.isEmpty() || query.months.contains(month);
    }

    // `held`: the terms the record's texts hold.
    [[nodiscard]] bool matches(Mask held, std::optional<double> amount, const QString& month) const
    {
        if ((held & wordsMask) != wordsMask)
            return false;
        for (int j = 0; j < query.numbers.size(); ++j) {
            if (!(held & (Mask(1) << (query.words.size() + j))) &&
                !SearchQuery::numberMatchesValue(query.numbers[j], amount, month))
                return false;
        }
        return monthAllowed(month) && query.amountInBounds(amount);
    }

    [[nodiscard]] Mask held(std::initializer_list<const QString*> texts) const
    {
        Mask mask = 0;
        for (const QString* text : texts) {
            if (!text->isEmpty())
                mask |= termsHeld(foldForSearch(*text), terms);
        }
        return mask;
    }
};

template <typename T> const T& itemOf(const void* chunk, qsizetype i)
{
    return static_cast<const typename EntryList<T>::Chunk*>(chunk)->items[i];
}

template <typename T> SearchHit entryHit(SearchKind kind, const T& item)
{
    return {kind, item.id, item.monthYear, item.type, item.category, item.description, item.amount};
}

const QString& orEmpty(const std::optional<QString>& text)
{
    static const QString empty;
    return text ? *text : empty;
}

} // namespace

quint32 SearchIndex::textId(const QString& text)
{
    const auto found = m_ids.constFind(text);
    if (found != m_ids.cend())
        return *found;
    const auto id = quint32(m_starts.size());
    m_starts.push_back(m_text.size());
    m_text += foldForSearch(text);
    m_text += QChar(0);
    m_ids.insert(text, id);
    return id;
}

void SearchIndex::markHolders(const QString& term, quint32 bit, std::vector<quint32>& masks) const
{
    const QStringView text(m_text);
    qsizetype from = 0;
    while ((from = text.indexOf(term, from)) >= 0) {
        const auto next = std::upper_bound(m_starts.cbegin(), m_starts.cend(), from);
        const auto id = size_t(next - m_starts.cbegin() - 1);
        masks[id] |= bit;
        // One mark per text is enough: go on from the next text.
        if (next == m_starts.cend())
            break;
        from = *next;
    }
}

template <typename T>
void SearchIndex::updateKind(const EntryList<T>& list, QHash<const void*, Indexed>& indexed, SearchKind kind)
{
    QHash<const void*, Indexed> next;
    next.reserve(list.chunks().size());
    for (const auto& chunk : list.chunks()) {
        const void* key = chunk.get();
        auto kept = indexed.find(key);
        Indexed entry;
        if (kept != indexed.end()) {
            entry = std::move(*kept);
        } else {
            entry.chunk = chunk;
            entry.refs.reserve(size_t(chunk->items.size()));
            for (const T& item : chunk->items)
                entry.refs.push_back(
                    {item.amount, textId(item.type), textId(item.category), textId(item.description)});
        }
        next.insert(key, std::move(entry));
    }
    indexed = std::move(next);
    for (const auto& chunk : list.chunks())
        m_slots.push_back({chunk->month, kind, chunk->firstKey, chunk.get(), &indexed[chunk.get()].refs});
}

void SearchIndex::update(const EntryList<NetWorthItem>& nw, const EntryList<IncomeItem>& inc,
                         const EntryList<ExpenseItem>& exp)
{
    // Texts no entry uses any more are dropped with a fresh start once they outnumber the entries.
    const qsizetype entries = nw.size() + inc.size() + exp.size();
    if (qsizetype(m_starts.size()) > 3 * entries + 4096) {
        m_ids.clear();
        m_text.clear();
        m_starts.clear();
        m_nw.clear();
        m_inc.clear();
        m_exp.clear();
    }
    if (m_starts.empty())
        textId(QString()); // id 0, the empty text
    m_slots.clear();
    updateKind(nw, m_nw, SearchKind::networth);
    updateKind(inc, m_inc, SearchKind::income);
    updateKind(exp, m_exp, SearchKind::expense);
    std::sort(m_slots.begin(), m_slots.end(), [](const Slot& a, const Slot& b) {
        if (a.month != b.month)
            return a.month > b.month;
        if (a.kind != b.kind)
            return a.kind < b.kind;
        return a.firstKey < b.firstKey;
    });
}

SearchResults SearchIndex::search(const SearchQuery& query, const SearchRecords& records,
                                  qsizetype limit) const
{
    SearchResults results;
    if (query.isEmpty())
        return results;
    const Matcher matcher(query);

    std::vector<Mask> masks;
    if (!matcher.terms.isEmpty()) {
        masks.resize(m_starts.size());
        for (int i = 0; i < matcher.terms.size(); ++i)
            markHolders(matcher.terms[i], Mask(1) << i, masks);
    }
    auto heldBy = [&](const Refs& refs) -> Mask {
        if (masks.empty())
            return 0;
        return masks[refs.type] | masks[refs.category] | masks[refs.description];
    };

    // Goals, accounts and rules are few and hold no month: they lead.
    QList<SearchHit> listed;
    auto add = [&](SearchHit hit, Mask held) {
        if (!matcher.matches(held, hit.amount, QString()))
            return;
        ++results.count;
        if (listed.size() < limit)
            listed.append(std::move(hit));
    };
    for (const Goal& goal : records.goals)
        add({SearchKind::goal, goal.id, QString(), QString(), QString(), goal.name, goal.target},
            matcher.held({&goal.name, &orEmpty(goal.description)}));
    for (const Account& account : records.accounts)
        add({SearchKind::account, account.id, QString(), QString(), QString(), account.name, account.balance},
            matcher.held({&account.name, &orEmpty(account.note), &orEmpty(account.comments),
                          &orEmpty(account.nominee)}));
    QHash<qint64, QString> accountNames;
    for (const Account& account : records.accounts)
        accountNames.insert(account.id, account.name);
    for (const TransferRule& rule : records.rules) {
        const QString from = accountNames.value(rule.fromAccountId);
        const QString to = accountNames.value(rule.toAccountId);
        add({SearchKind::rule, rule.id, QString(), QString(), QString(), from + QStringLiteral(" → ") + to,
             rule.amount},
            matcher.held({&from, &to, &orEmpty(rule.note)}));
    }

    QSet<QString> months;
    QList<SearchHit> entryHits;
    for (const Slot& slot : m_slots) {
        if (!matcher.monthAllowed(slot.month))
            continue;
        qsizetype found = 0;
        const std::vector<Refs>& refs = *slot.refs;
        for (size_t i = 0; i < refs.size(); ++i) {
            const double amount = refs[i].amount;
            if (!matcher.matches(heldBy(refs[i]), amount, slot.month))
                continue;
            ++found;
            results.total += amount;
            if (listed.size() + entryHits.size() < limit) {
                switch (slot.kind) {
                case SearchKind::networth:
                    entryHits.append(entryHit(slot.kind, itemOf<NetWorthItem>(slot.chunk, qsizetype(i))));
                    break;
                case SearchKind::income:
                    entryHits.append(entryHit(slot.kind, itemOf<IncomeItem>(slot.chunk, qsizetype(i))));
                    break;
                default:
                    entryHits.append(entryHit(slot.kind, itemOf<ExpenseItem>(slot.chunk, qsizetype(i))));
                    break;
                }
            }
        }
        if (found > 0) {
            results.count += found;
            results.totalled += found;
            months.insert(slot.month);
        }
    }

    // The fund's lines join their months.
    QList<SearchHit> fundHits;
    for (const EFEntry& line : records.fund) {
        if (matcher.matches(matcher.held({&orEmpty(line.note)}), line.contribution, line.monthYear)) {
            ++results.count;
            months.insert(line.monthYear);
            fundHits.append({SearchKind::fund, line.id, line.monthYear, QString(), QString(),
                             orEmpty(line.note), line.contribution});
        }
    }
    std::stable_sort(fundHits.begin(), fundHits.end(),
                     [](const SearchHit& a, const SearchHit& b) { return a.month > b.month; });
    QList<SearchHit>& merged = listed;
    auto e = entryHits.cbegin();
    auto f = fundHits.cbegin();
    while (merged.size() < limit && (e != entryHits.cend() || f != fundHits.cend())) {
        // In one month the entries come before the fund's lines.
        if (f == fundHits.cend() || (e != entryHits.cend() && e->month >= f->month))
            merged.append(*e++);
        else
            merged.append(*f++);
    }

    results.hits = std::move(listed);
    results.months = months.size();
    return results;
}

} // namespace aurelo
