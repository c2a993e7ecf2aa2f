#include "interned_text.h"

#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

using namespace aurelo;
using namespace Qt::StringLiterals;

TEST(InternedText, EqualTextsShareOneCopyAndCompareAsTheirTexts)
{
    // Built apart, so that only the pool can make them share.
    const QString built = u"Essen"_s + u"tial"_s;
    const InternedText a(u"Essential"_s);
    const InternedText b(built);
    EXPECT_EQ(a, b);
    EXPECT_EQ(&a.text(), &b.text());
    EXPECT_EQ(a, u"Essential"_s);
    EXPECT_EQ(u"Essential"_s, a);
    EXPECT_NE(a, InternedText(u"essential"_s));

    // Null and empty are one text, as QString compares them.
    EXPECT_EQ(InternedText(), InternedText(QString()));
    EXPECT_EQ(InternedText(), InternedText(u""_s));
    EXPECT_TRUE(InternedText().isEmpty());

    // Order and hash are the texts' own, whatever order the texts were first made in.
    const QStringList texts{u"b"_s, u"\u00e9t\u00e9"_s, u"A"_s, u"a"_s, u""_s, u"Zeta"_s, u"ab"_s};
    std::vector<InternedText> handles(texts.cbegin(), texts.cend());
    QStringList sortedTexts = texts;
    std::sort(sortedTexts.begin(), sortedTexts.end());
    std::sort(handles.begin(), handles.end());
    ASSERT_EQ(qsizetype(handles.size()), sortedTexts.size());
    for (qsizetype i = 0; i < sortedTexts.size(); ++i) {
        EXPECT_EQ(handles[size_t(i)].text(), sortedTexts[i]);
        EXPECT_EQ(qHash(handles[size_t(i)], 7), qHash(sortedTexts[i], 7));
    }
    EXPECT_TRUE(InternedText(u"A"_s) < InternedText(u"a"_s));
    EXPECT_FALSE(InternedText(u"a"_s) < InternedText(u"a"_s));
    EXPECT_TRUE(InternedText(u"a"_s) <= InternedText(u"a"_s));
    EXPECT_TRUE(InternedText(u"b"_s) > InternedText(u"ab"_s));
}

TEST(InternedText, KeepsItsTextWhenTheSourceChangesOrGoes)
{
    QString source = u"Rent"_s;
    source.reserve(4096);
    const InternedText handle(source);
    source.append(u" and more"_s);
    source.clear();
    source.squeeze();
    EXPECT_EQ(handle.text(), u"Rent"_s);
    EXPECT_LT(handle.text().capacity(), 4096);
}

TEST(InternedText, ThreadsMakingTheSameTextsGetTheSameCopies)
{
    constexpr int kTexts = 2000;
    const auto textOf = [](int i) { return u"category %1"_s.arg(i); };
    std::vector<std::vector<InternedText>> made(4);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < made.size(); ++t) {
        threads.emplace_back([&, t] {
            // Each thread walks the texts from its own starting point, so that
            // they race to make the same new text.
            for (int n = 0; n < kTexts; ++n)
                made[t].push_back(InternedText(textOf((n + int(t) * 500) % kTexts)));
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (size_t t = 0; t < made.size(); ++t) {
        for (int n = 0; n < kTexts; ++n) {
            const int i = (n + int(t) * 500) % kTexts;
            const InternedText& handle = made[t][size_t(n)];
            ASSERT_EQ(handle.text(), textOf(i));
            ASSERT_EQ(&handle.text(), &made[0][size_t(i)].text()) << "text " << i << " of thread " << t;
        }
    }
}
