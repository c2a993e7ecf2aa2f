// The tour shown before first use: its five slides and what the main button does.
#pragma once

#include <QObject>
#include <QVariantList>
#include <QVariantMap>

namespace aurelo {

class Onboarding : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList slides READ slides CONSTANT FINAL)
    Q_PROPERTY(int count READ count CONSTANT FINAL)
    // The figures of the fund slide, one consistent example: "savedText",
    // "expensesText", "monthsText", "targetText" and the bar's "fraction".
    Q_PROPERTY(QVariantMap fundDemo READ fundDemo CONSTANT FINAL)

public:
    using QObject::QObject;

    // Each slide: "hero" ("logo" or an icon name), "color", "title", "body", "demo".
    [[nodiscard]] static QVariantList slides();
    [[nodiscard]] static int count() { return 5; }
    [[nodiscard]] static QVariantMap fundDemo();
    // Past the fourth slide the main button finishes the tour.
    Q_INVOKABLE static bool finishes(int index) { return index > 3; }
    Q_INVOKABLE static QString buttonLabel(int index)
    {
        return finishes(index) ? QStringLiteral("Get Started") : QStringLiteral("Next");
    }
    Q_INVOKABLE static QString buttonIcon(int index)
    {
        return finishes(index) ? QStringLiteral("arrow_forward") : QStringLiteral("chevron_right");
    }
    Q_INVOKABLE static bool showSkip(int index) { return !finishes(index); }
    // Where the tour is, for a screen reader: "Slide 2 of 5".
    Q_INVOKABLE static QString positionText(int index)
    {
        return QStringLiteral("Slide %1 of %2").arg(index + 1).arg(count());
    }
};

} // namespace aurelo
