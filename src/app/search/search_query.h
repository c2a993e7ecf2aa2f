// What the search field asks for: words, numbers, amount bounds and months,
// read from the typed text, and the text folding both sides are compared in.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace aurelo {

// `text` as search compares it: accents taken off ("Café" gives "cafe") and
// case folded, so "CAFE", "café" and "Cafe" meet.
QString foldForSearch(const QString& text);

// A number typed in the query. A record matches it when its amount is that
// number to the cent ("1200" finds 1,200.00, not 1,200.50), when one of its
// texts holds the number as typed, or, for a year (a four-digit whole number
// from 1900 to 2199), when the record belongs to a month of that year.
struct SearchNumber {
    double value = 0;
    QString text; // as typed, without digit grouping: "1200" for "1,200"
    std::optional<int> year;

    bool operator==(const SearchNumber&) const = default;
};

// The parsed query; every part must hold for a record to match.
struct SearchQuery {
    // At most this many words and numbers count; the rest of a longer query is left out.
    static constexpr int kMaxTerms = 32;

    QStringList words; // folded; each appears somewhere in one of the record's texts
    QList<SearchNumber> numbers;
    std::optional<double> above; // ">500": the amount is more than this ("≥" with aboveOrEqual)
    bool aboveOrEqual = false;
    std::optional<double> below; // "<20": the amount is less than this
    bool belowOrEqual = false;
    QStringList months; // "2025-03": the record belongs to one of these months

    [[nodiscard]] bool isEmpty() const
    {
        return words.isEmpty() && numbers.isEmpty() && !above && !below && months.isEmpty();
    }
    // Whether `amount` passes the bounds; a record without an amount passes none.
    [[nodiscard]] bool amountInBounds(std::optional<double> amount) const;
    // Whether the record's `amount` and `month` ("YYYY-MM", or empty) satisfy number `n`
    // without looking at its texts.
    [[nodiscard]] static bool numberMatchesValue(const SearchNumber& n, std::optional<double> amount,
                                                 const QString& month);

    bool operator==(const SearchQuery&) const = default;
};

// Reads the typed text. Terms are separated by spaces; "double quotes" keep a
// phrase together as one word. ">500", ">=500", "<20" and "<=20" bound the
// amount; "2025-03" asks for a month; a number (digit grouping with commas
// allowed, "1,20,000") asks for an amount, a text or a year; anything else is
// a word.
SearchQuery parseSearchQuery(const QString& text);

} // namespace aurelo
