// The records handed to the charts: one slice or ranked row of a category
// breakdown, one line of a month-trend chart, and their forms for QML.
#pragma once

#include "models.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

namespace aurelo {

struct DonutChartData {
    QString label;
    double value = 0;
    Argb color = 0;

    bool operator==(const DonutChartData&) const = default;
};

struct LineSeriesData {
    QString name;
    Argb color = 0;
    QHash<QString, double> values; // month "YYYY-MM" to value; a missing month counts as 0

    [[nodiscard]] double valueAt(const QString& month) const { return values.value(month, 0.0); }

    bool operator==(const LineSeriesData&) const = default;
};

// `color` with its alpha byte replaced by `alpha` (0 to 255).
Argb withAlpha(Argb color, int alpha);

// A share of a total as a percentage with one decimal and "%"; 0.0% when the
// total is not above 0.
QString shareText(double value, double total);

// Rows for QML: label, value, valueText, color, highlightColor (alpha 20),
// badgeColor (alpha 24) and shareText (share of the sum of all values).
QVariantList toVariantList(const QList<DonutChartData>& items);
QList<DonutChartData> donutItemsFromVariant(const QVariantList& list);

// name, color and values (a map from month to value).
QVariantMap toVariant(const LineSeriesData& series);
QVariantList toVariantList(const QList<LineSeriesData>& series);
QList<LineSeriesData> seriesFromVariant(const QVariantList& list);

// Reads "#aarrggbb" or "#rrggbb" (opaque) or a number; 0 for anything else.
Argb argbFromVariant(const QVariant& value);

} // namespace aurelo
