#include "onboarding.h"

#include "amount_input.h"
#include "formatters.h"

#include <QVariantMap>

namespace aurelo {

QVariantMap Onboarding::fundDemo()
{
    // The example's months covered follow from its own figures: 1,44,200 saved
    // against 41,200 of monthly expenses is 3.5 months of the 6 aimed at.
    constexpr qint64 kSaved = 144200;
    constexpr qint64 kMonthlyExpenses = 41200;
    constexpr int kTargetMonths = 6;
    const double months = double(kSaved) / double(kMonthlyExpenses);
    const QString currency = QStringLiteral("INR");
    return {{QStringLiteral("savedText"), QStringLiteral("Saved: ") + groupedWhole(kSaved, currency)},
            {QStringLiteral("expensesText"),
             QStringLiteral("Monthly expenses: ") + groupedWhole(kMonthlyExpenses, currency)},
            {QStringLiteral("monthsText"), stripZeros(1, months)},
            {QStringLiteral("targetText"), QStringLiteral("/ %1 months").arg(kTargetMonths)},
            {QStringLiteral("fraction"), months / kTargetMonths}};
}

QVariantList Onboarding::slides()
{
    const auto slide = [](const char* hero, const char* color, const QString& title, const QString& body,
                          const char* demo) {
        return QVariantMap{{QStringLiteral("hero"), QString::fromLatin1(hero)},
                           {QStringLiteral("color"), QString::fromLatin1(color)},
                           {QStringLiteral("title"), title},
                           {QStringLiteral("body"), body},
                           {QStringLiteral("demo"), QString::fromLatin1(demo)}};
    };
    return {
        slide("logo", "#ff546e7a", QStringLiteral("Your complete\nfinancial picture"),
              QStringLiteral(
                  "Track net worth, income, expenses, goals, and emergency funds — all in one private, "
                  "offline app."),
              "welcome"),
        slide("account_balance", "#ff26a69a", QStringLiteral("Net Worth\nat a glance"),
              QStringLiteral(
                  "Log every asset and liability by category. Copy last month's entries in one tap and "
                  "update what changed."),
              "networth"),
        slide("swap_vert", "#ff039be5", QStringLiteral("Monitor your\ncash flow"),
              QStringLiteral(
                  "Categorise income and expenses. Get instant summaries and see your savings rate at a "
                  "glance."),
              "cashflow"),
        slide("flag", "#ffffa726", QStringLiteral("Set financial\ngoals"),
              QStringLiteral(
                  "Link net worth items to a goal and watch progress auto-compute as your assets grow — "
                  "no manual updates needed."),
              "goals"),
        slide("shield", "#ff7e57c2", QStringLiteral("Build your\nsafety net"),
              QStringLiteral(
                  "Dedicate fund entries as Emergency Fund and always know exactly how many months of "
                  "expenses you have covered."),
              "emergency"),
    };
}

} // namespace aurelo
