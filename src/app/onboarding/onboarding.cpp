#include "onboarding.h"

#include <QVariantMap>

namespace aurelo {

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
