#include "goal_editor.h"

#include "colour_names.h"
#include "goal_records.h"

#include "amount_input.h"
#include "app_constants.h"
#include "app_state.h"
#include "chart_data.h"
#include "clock.h"
#include "formatters.h"
#include "numbers.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace aurelo {
namespace {

constexpr Argb kDefaultGoalColor = 0xFF039BE5;
constexpr Argb kLinkedNoteColor = 0xFF039BE5;
constexpr int kSwatchCount = 8;

std::optional<QString> nonEmpty(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// A target as typed: above 0, up to the largest amount, with the currency's
// digit grouping; its error says what is wrong.
AmountInput readTarget(const QString& text)
{
    return readAmount(text, activeCurrency(), AmountRule::positive);
}

} // namespace

QString deadlineDisplay(const QString& deadline)
{
    if (deadline.isEmpty())
        return {};
    const QStringList parts = deadline.split(QLatin1Char('-'));
    const QString month = monthShort(deadline);
    // A month that does not read as 1 to 12 comes back unchanged; the
    // deadline as typed then says more than the year glued to it twice.
    if (parts.size() != 2 || month == deadline)
        return deadline;
    return parts[0] + QLatin1Char('-') + month;
}

QString deadlineFromDate(const QDate& date)
{
    return QStringLiteral("%1-%2")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'));
}

QDate deadlinePickerFirstDate()
{
    return {2000, 1, 1};
}

QDate deadlinePickerLastDate(const QDate& today)
{
    return {today.year() + 50, 1, 1};
}

QDate deadlinePickerInitialDate(const QString& deadline, const QDate& today)
{
    QDate initial = today;
    const QStringList parts = deadline.split(QLatin1Char('-'));
    if (parts.size() == 2) {
        const auto year = parseInteger(parts[0]);
        const auto month = parseInteger(parts[1]);
        if (year && month && *month >= 1 && *month <= 12 && *year > -100000 && *year < 100000)
            initial = QDate(int(*year), int(*month), 1);
    }
    return std::clamp(initial, deadlinePickerFirstDate(), deadlinePickerLastDate(today));
}

GoalEditor::GoalEditor(QObject* parent) : QObject(parent), m_color(kDefaultGoalColor) {}

void GoalEditor::open(const std::optional<Goal>& existing, int linkedCount, double autoComputedCurrent)
{
    m_existing = existing;
    m_handedOver = false;
    m_linkedCount = linkedCount;
    m_autoComputedCurrent = autoComputedCurrent;
    m_name = existing ? existing->name : QString();
    // The shortest text that reads back as the stored target, so that saving
    // untouched keeps the target exactly as it was.
    m_target = existing ? editableDouble(existing->target) : QString();
    m_deadline = existing ? existing->deadline.value_or(QString()) : QString();
    m_description = existing ? existing->description.value_or(QString()) : QString();
    m_color = existing ? existing->color : kDefaultGoalColor;
    m_errors.clear();
    Q_EMIT inputsChanged();
    Q_EMIT nameChanged();
    Q_EMIT targetChanged();
    Q_EMIT deadlineChanged();
    Q_EMIT descriptionChanged();
    Q_EMIT colorChanged();
    Q_EMIT errorsChanged();
}

void GoalEditor::open(const QVariantMap& existing, int linkedCount, double autoComputedCurrent)
{
    open(existing.isEmpty() ? std::nullopt : std::optional<Goal>(goalFromVariant(existing)), linkedCount,
         autoComputedCurrent);
}

QString GoalEditor::title() const
{
    return isNew() ? QStringLiteral("New Goal") : QStringLiteral("Edit Goal");
}

QString GoalEditor::saveLabel() const
{
    return isNew() ? QStringLiteral("Add Goal") : QStringLiteral("Save Changes");
}

QString GoalEditor::targetLabel() const
{
    return QStringLiteral("Target Amount (%1) *").arg(currencySymbol());
}

QString GoalEditor::currentLabel() const
{
    return QStringLiteral("Current Amount (%1)").arg(currencySymbol());
}

double GoalEditor::currentValue() const
{
    if (isLinked())
        return m_autoComputedCurrent;
    return m_existing ? m_existing->current : 0.0;
}

QString GoalEditor::currentText() const
{
    return formatAmount(currentValue());
}

QString GoalEditor::linkNote() const
{
    if (m_linkedCount < 1)
        return QStringLiteral("Auto-fills once linked to an asset");
    return QStringLiteral("Auto · %1 item%2 linked")
        .arg(m_linkedCount)
        .arg(m_linkedCount == 1 ? QString() : QStringLiteral("s"));
}

QString GoalEditor::linkNoteColor() const
{
    return argbName(m_linkedCount < 1 ? kGrey : kLinkedNoteColor);
}

void GoalEditor::setName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT nameChanged();
    clearFixedErrors();
}

void GoalEditor::setTarget(const QString& target)
{
    if (m_target == target)
        return;
    m_target = target;
    Q_EMIT targetChanged();
    clearFixedErrors();
}

QString GoalEditor::targetPreview() const
{
    const auto value = readTarget(m_target).value;
    return value ? formatAmount(*value) : QString();
}

void GoalEditor::setDeadline(const QString& deadline)
{
    if (m_deadline == deadline)
        return;
    m_deadline = deadline;
    Q_EMIT deadlineChanged();
}

QDate GoalEditor::pickerInitialDate() const
{
    return deadlinePickerInitialDate(m_deadline, clock::now().date());
}

QDate GoalEditor::pickerLastDate() const
{
    return deadlinePickerLastDate(clock::now().date());
}

void GoalEditor::setDescription(const QString& description)
{
    if (m_description == description)
        return;
    m_description = description;
    Q_EMIT descriptionChanged();
}

void GoalEditor::setColor(Argb color)
{
    if (m_color == color)
        return;
    m_color = color;
    Q_EMIT colorChanged();
}

QString GoalEditor::colorName() const
{
    return argbName(m_color);
}

void GoalEditor::setColorName(const QString& name)
{
    setColor(argbFromVariant(name));
}

QVariantList GoalEditor::swatches() const
{
    QVariantList list;
    for (int i = 0; i < kSwatchCount; ++i) {
        list.append(QVariantMap{
            {QStringLiteral("color"), argbName(kPalette[std::size_t(i)])},
            {QStringLiteral("selected"), kPalette[std::size_t(i)] == m_color},
            {QStringLiteral("name"), QStringLiteral("Goal colour ") + colourName(kPalette[std::size_t(i)])}});
    }
    return list;
}

QSet<QString> GoalEditor::currentErrors() const
{
    QSet<QString> errors;
    if (m_name.trimmed().isEmpty())
        errors.insert(QStringLiteral("name"));
    if (!readTarget(m_target).value)
        errors.insert(QStringLiteral("target"));
    return errors;
}

void GoalEditor::clearFixedErrors()
{
    // A marked field loses its mark once it passes, and says its new fault if
    // it fails differently; an unmarked one waits for the next save.
    if (m_errors.isEmpty())
        return;
    const QSet<QString> kept = m_errors & currentErrors();
    const QString targetText = readTarget(m_target).error;
    if (kept == m_errors && targetText == m_targetErrorText)
        return;
    m_errors = kept;
    m_targetErrorText = targetText;
    Q_EMIT errorsChanged();
}

bool GoalEditor::validate()
{
    m_errors = currentErrors();
    m_targetErrorText = readTarget(m_target).error;
    Q_EMIT errorsChanged();
    return m_errors.isEmpty();
}

std::optional<Goal> GoalEditor::handleSave()
{
    if (m_handedOver || !validate())
        return std::nullopt;
    const Goal goal{m_existing ? m_existing->id : clock::nextId(),
                    m_name.trimmed(),
                    *readTarget(m_target).value,
                    currentValue(),
                    nonEmpty(m_deadline),
                    nonEmpty(m_description),
                    m_color};
    m_handedOver = true;
    Q_EMIT saved(goalToVariant(goal));
    return goal;
}

} // namespace aurelo
