#include "search_query.h"

#include <QRegularExpression>

#include <cmath>

namespace aurelo {
namespace {

bool isPlainAscii(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

// A number as typed: an optional minus, digits with commas between them, an optional fraction.
std::optional<SearchNumber> readNumber(const QString& token)
{
    static const QRegularExpression pattern(QStringLiteral("^-?[0-9][0-9,]*(\\.[0-9]+)?$"));
    if (!pattern.match(token).hasMatch() || token.endsWith(QLatin1Char(',')))
        return std::nullopt;
    QString plain = token;
    plain.remove(QLatin1Char(','));
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    SearchNumber number{value, plain, std::nullopt};
    static const QRegularExpression yearPattern(QStringLiteral("^(19|2[01])[0-9]{2}$"));
    if (yearPattern.match(token).hasMatch())
        number.year = token.toInt();
    return number;
}

bool isMonthToken(const QString& token)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9]{4}-(0[1-9]|1[0-2])$"));
    return pattern.match(token).hasMatch();
}

} // namespace

QString foldForSearch(const QString& text)
{
    // The index keeps a null character between texts, so none is kept in a text or a term.
    if (text.contains(QChar(0)))
        return foldForSearch(QString(text).remove(QChar(0)));
    if (isPlainAscii(text))
        return text.toLower();
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString bare;
    bare.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing && c.category() != QChar::Mark_Enclosing)
            bare.append(c);
    }
    return bare.toCaseFolded();
}

bool SearchQuery::amountInBounds(std::optional<double> amount) const
{
    if (!above && !below)
        return true;
    if (!amount)
        return false;
    if (above && (aboveOrEqual ? *amount < *above : *amount <= *above))
        return false;
    if (below && (belowOrEqual ? *amount > *below : *amount >= *below))
        return false;
    return true;
}

bool SearchQuery::numberMatchesValue(const SearchNumber& n, std::optional<double> amount,
                                     const QString& month)
{
    // Compared in whole cents, so 1200 meets 1200.00 and 1200.004 but not 1200.5.
    if (amount && std::llround(*amount * 100) == std::llround(n.value * 100))
        return true;
    return n.year && month.size() >= 4 && month.first(4).toInt() == *n.year;
}

SearchQuery parseSearchQuery(const QString& text)
{
    SearchQuery query;
    int terms = 0;
    // Quoted phrases are words whatever they hold.
    QStringList phrases;
    QString unquoted;
    {
        bool quoted = false;
        QString current;
        for (const QChar c : text) {
            if (c == QLatin1Char('"')) {
                if (quoted && !current.trimmed().isEmpty())
                    phrases.append(current.trimmed());
                current.clear();
                quoted = !quoted;
                unquoted.append(QLatin1Char(' '));
            } else if (quoted) {
                current.append(c);
            } else {
                unquoted.append(c);
            }
        }
        if (quoted && !current.trimmed().isEmpty()) // a phrase still being typed
            phrases.append(current.trimmed());
    }
    for (const QString& phrase : phrases) {
        if (terms >= SearchQuery::kMaxTerms)
            break;
        const QString folded = foldForSearch(phrase.simplified());
        if (!folded.isEmpty() && !query.words.contains(folded)) {
            query.words.append(folded);
            ++terms;
        }
    }
    static const QRegularExpression space(QStringLiteral("\\s+"));
    for (const QString& token : unquoted.split(space, Qt::SkipEmptyParts)) {
        const QChar first = token.front();
        if (first == QLatin1Char('>') || first == QLatin1Char('<')) {
            const bool orEqual = token.size() > 1 && token[1] == QLatin1Char('=');
            const auto bound = readNumber(token.mid(orEqual ? 2 : 1));
            if (bound) {
                if (first == QLatin1Char('>')) {
                    query.above = bound->value;
                    query.aboveOrEqual = orEqual;
                } else {
                    query.below = bound->value;
                    query.belowOrEqual = orEqual;
                }
                continue;
            }
            if (token.size() <= (orEqual ? 2 : 1))
                continue; // a bound still being typed narrows nothing yet
        }
        if (isMonthToken(token)) {
            if (!query.months.contains(token))
                query.months.append(token);
            continue;
        }
        if (terms >= SearchQuery::kMaxTerms)
            continue;
        if (const auto number = readNumber(token)) {
            if (!query.numbers.contains(*number)) {
                query.numbers.append(*number);
                ++terms;
            }
            continue;
        }
        const QString folded = foldForSearch(token);
        if (!folded.isEmpty() && !query.words.contains(folded)) {
            query.words.append(folded);
            ++terms;
        }
    }
    return query;
}

} // namespace aurelo
