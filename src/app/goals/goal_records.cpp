#include "goal_records.h"

#include "app_state.h"
#include "chart_data.h"

namespace aurelo {
namespace {

QVariant optionalText(const std::optional<QString>& text)
{
    return text ? QVariant(*text) : QVariant();
}

std::optional<QString> textOrAbsent(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return std::nullopt;
    return value.toString();
}

} // namespace

QVariantMap goalToVariant(const Goal& goal)
{
    return {{QStringLiteral("id"), goal.id},
            {QStringLiteral("name"), goal.name},
            {QStringLiteral("target"), goal.target},
            {QStringLiteral("current"), goal.current},
            {QStringLiteral("deadline"), optionalText(goal.deadline)},
            {QStringLiteral("description"), optionalText(goal.description)},
            {QStringLiteral("color"), argbName(goal.color)}};
}

Goal goalFromVariant(const QVariantMap& map)
{
    return {map.value(QStringLiteral("id")).toLongLong(),
            map.value(QStringLiteral("name")).toString(),
            map.value(QStringLiteral("target")).toDouble(),
            map.value(QStringLiteral("current")).toDouble(),
            textOrAbsent(map.value(QStringLiteral("deadline"))),
            textOrAbsent(map.value(QStringLiteral("description"))),
            argbFromVariant(map.value(QStringLiteral("color")))};
}

} // namespace aurelo
