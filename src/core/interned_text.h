// A text of few values (an entry's type, category or month) kept once for the
// whole program: a handle of one pointer in place of a QString of three words.
#pragma once

#include <QHashFunctions>
#include <QString>

namespace aurelo {

// Equal texts share one copy, kept until the program ends, so two handles are
// equal exactly when they point to the same copy. Making one takes a lock (the
// loading thread and the user-interface thread both make them); reading one
// takes none. A handle reads as the QString it stands for.
class InternedText {
public:
    InternedText() noexcept : m_text(&kEmpty) {}
    InternedText(const QString& text); // NOLINT: a text converts freely

    // NOLINTNEXTLINE: reads as its text wherever a QString is read
    operator const QString&() const noexcept { return *m_text; }
    [[nodiscard]] const QString& text() const noexcept { return *m_text; }
    [[nodiscard]] bool isEmpty() const noexcept { return m_text->isEmpty(); }
    [[nodiscard]] qsizetype size() const noexcept { return m_text->size(); }

    friend bool operator==(InternedText a, InternedText b) noexcept { return a.m_text == b.m_text; }
    friend bool operator==(InternedText a, const QString& b) noexcept { return *a.m_text == b; }
    friend bool operator==(InternedText a, QStringView b) noexcept { return QStringView(*a.m_text) == b; }
    friend bool operator==(InternedText a, QLatin1StringView b) noexcept { return *a.m_text == b; }
    // The order of the texts, as QString orders them.
    friend bool operator<(InternedText a, InternedText b) noexcept { return *a.m_text < *b.m_text; }
    friend bool operator>(InternedText a, InternedText b) noexcept { return *b.m_text < *a.m_text; }
    friend bool operator<=(InternedText a, InternedText b) noexcept { return !(*b.m_text < *a.m_text); }
    friend bool operator>=(InternedText a, InternedText b) noexcept { return !(*a.m_text < *b.m_text); }
    friend size_t qHash(InternedText t, size_t seed = 0) noexcept { return qHash(*t.m_text, seed); }

private:
    static const QString kEmpty;

    const QString* m_text;
};

} // namespace aurelo
