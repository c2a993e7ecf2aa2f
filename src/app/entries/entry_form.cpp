#include "entry_form.h"

#include "amount_input.h"
#include "app_constants.h"
#include "clock.h"
#include "form_errors.h"
#include "formatters.h"
#include "numbers.h"

#include <cmath>

namespace aurelo {
namespace {

using namespace entrykeys;

const QString kRequired = QStringLiteral("Required");

QString titleWord(TransactionType kind)
{
    switch (kind) {
    case TransactionType::networth:
        return QStringLiteral("Net Worth");
    case TransactionType::income:
        return QStringLiteral("Income");
    case TransactionType::expense:
        return QStringLiteral("Expense");
    }
    return {};
}

bool isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

// An edited record holds the stored double until the user types; its text is
// the shortest one that reads back as that double, so an untouched field
// saves the amount unchanged.
QString amountTextOf(const QVariant& value)
{
    if (!entryValuePresent(value))
        return {};
    if (isNumber(value))
        return editableDouble(value.toDouble());
    return value.toString();
}

QString textOf(const EntryRecord& record, const QString& key)
{
    return entryOptionalText(record, key).value_or(QString());
}

QVariantMap item(const QVariant& value, const QString& text)
{
    return {{QStringLiteral("value"), value}, {QStringLiteral("text"), text}};
}

} // namespace

std::optional<double> entryAmountOf(const QString& text)
{
    return readAmount(text, activeCurrency()).value;
}

EntryForm::EntryForm(QObject* parent) : QObject(parent)
{
    start();
}

EntryForm::EntryForm(TransactionType kind, const QStringList& categories, const QList<Goal>& goals,
                     const std::optional<EntryRecord>& existing, QObject* parent)
    : QObject(parent), m_kind(kind), m_existing(existing), m_categories(categories), m_goals(goals)
{
    start();
}

void EntryForm::start()
{
    m_errors.clear();
    m_handedOver = false;
    m_addingCategory = false;
    m_newCategoryText.clear();
    if (m_existing) {
        m_form = *m_existing;
        return;
    }
    m_form = {{kType, typesFor(m_kind).value(0)},
              {kCategory, QString()},
              {kDescription, QString()},
              {kAmount, QString()},
              {kMonthYear, kMonths().value(0)},
              {kIsEmergencyFund, false},
              {kGoal, QVariant()}};
}

QString EntryForm::kind() const
{
    return transactionTypeKey(m_kind);
}

void EntryForm::setKind(const QString& kind)
{
    const auto parsed = transactionTypeOf(kind);
    if (!parsed || *parsed == m_kind)
        return;
    m_kind = *parsed;
    start();
    Q_EMIT changed();
}

void EntryForm::setExisting(const QVariantMap& existing)
{
    m_existing = existing.isEmpty() ? std::nullopt : std::optional<EntryRecord>(existing);
    start();
    Q_EMIT changed();
}

void EntryForm::setCategories(const QStringList& categories)
{
    m_categories = categories;
    Q_EMIT changed();
}

void EntryForm::setMonths(const QStringList& months)
{
    if (months == m_months)
        return;
    m_months = months;
    Q_EMIT changed();
}

void EntryForm::setGoals(const QVariantList& goals)
{
    setGoalList(entryGoalsFrom(goals));
}

void EntryForm::setGoalList(const QList<Goal>& goals)
{
    m_goals = goals;
    Q_EMIT changed();
}

QString EntryForm::title() const
{
    return (isEdit() ? QStringLiteral("Edit ") : QStringLiteral("Add ")) + titleWord(m_kind);
}

QString EntryForm::saveActionLabel() const
{
    return isEdit() ? QStringLiteral("Save") : QStringLiteral("Add");
}

QString EntryForm::submitLabel() const
{
    return isEdit() ? QStringLiteral("Save Changes") : QStringLiteral("Add Entry");
}

QStringList EntryForm::typeOptions() const
{
    return typesFor(m_kind);
}

QString EntryForm::type() const
{
    return textOf(m_form, kType);
}

void EntryForm::setType(const QString& type)
{
    set(kType, type);
}

QString EntryForm::category() const
{
    return textOf(m_form, kCategory);
}

QStringList EntryForm::effectiveCategories() const
{
    QStringList cats = m_categories;
    const QString current = category().trimmed();
    if (!current.isEmpty() && !cats.contains(current))
        cats.prepend(current);
    return cats;
}

QVariantList EntryForm::categoryItems() const
{
    QVariantList items;
    for (const QString& cat : effectiveCategories()) {
        QVariantMap entry = item(cat, cat);
        entry.insert(QStringLiteral("isAdd"), false);
        items.append(entry);
    }
    QVariantMap add = item(kAddCategoryValue, QStringLiteral("Add category"));
    add.insert(QStringLiteral("isAdd"), true);
    items.append(add);
    return items;
}

int EntryForm::categoryIndex() const
{
    return int(effectiveCategories().indexOf(category()));
}

void EntryForm::setAddingCategory(bool adding)
{
    if (adding == m_addingCategory)
        return;
    m_addingCategory = adding;
    if (!adding)
        m_newCategoryText.clear();
    Q_EMIT changed();
}

void EntryForm::setNewCategoryText(const QString& text)
{
    if (text == m_newCategoryText)
        return;
    m_newCategoryText = text;
    clearFixedErrors();
    Q_EMIT changed();
}

QString EntryForm::description() const
{
    return textOf(m_form, kDescription);
}

void EntryForm::setDescription(const QString& text)
{
    set(kDescription, text);
}

QString EntryForm::amountText() const
{
    return amountTextOf(m_form.value(kAmount));
}

void EntryForm::setAmountText(const QString& text)
{
    set(kAmount, text);
}

QString EntryForm::amountLabel() const
{
    return QStringLiteral("Amount (") + currencySymbol() + QStringLiteral(") *");
}

QString EntryForm::amountPreview() const
{
    const auto amount = entryAmountOf(amountText());
    return amount ? formatAmount(*amount) : QString();
}

QString EntryForm::monthYear() const
{
    return textOf(m_form, kMonthYear);
}

QStringList EntryForm::monthOptions() const
{
    QStringList options = months();
    const QString current = monthYear();
    if (!current.isEmpty() && !options.contains(current))
        options.prepend(current);
    return options;
}

QVariantList EntryForm::monthItems() const
{
    QVariantList items;
    for (const QString& month : monthOptions())
        items.append(item(month, monthShortWithYear(month)));
    return items;
}

int EntryForm::monthIndex() const
{
    return std::max(0, int(monthOptions().indexOf(monthYear())));
}

bool EntryForm::optionControlsVisible() const
{
    return showOptions() && type() == QLatin1String("Asset");
}

bool EntryForm::isEmergencyFund() const
{
    return entryFlag(m_form, kIsEmergencyFund);
}

void EntryForm::setEmergencyFund(bool on)
{
    set(kIsEmergencyFund, on);
}

std::optional<QString> EntryForm::goalValue() const
{
    const QString link = textOf(m_form, kGoal).trimmed();
    if (link.isEmpty())
        return std::nullopt;
    if (const auto goal = goalFor(link, m_goals))
        return goal->name;
    return link;
}

std::optional<QString> EntryForm::unmatchedGoal() const
{
    const auto value = goalValue();
    if (!value || goalFor(value, m_goals))
        return std::nullopt;
    return value;
}

QVariant EntryForm::goalValueVariant() const
{
    const auto value = goalValue();
    return value ? QVariant(*value) : QVariant();
}

QVariant EntryForm::unmatchedGoalVariant() const
{
    const auto value = unmatchedGoal();
    return value ? QVariant(*value) : QVariant();
}

QVariantList EntryForm::goalItems() const
{
    QVariantList items{item(QVariant(), QStringLiteral("None"))};
    for (const Goal& goal : m_goals)
        items.append(item(goal.name, goal.name));
    if (const auto unmatched = unmatchedGoal())
        items.append(item(*unmatched, *unmatched + QStringLiteral(" (not a goal yet)")));
    return items;
}

int EntryForm::goalIndex() const
{
    const auto value = goalValue();
    if (!value)
        return 0;
    for (qsizetype i = 0; i < m_goals.size(); ++i) {
        if (m_goals[i].name == *value)
            return int(i) + 1;
    }
    return int(m_goals.size()) + 1;
}

QString EntryForm::errorText(const QString& key) const
{
    return m_errors.value(key).toString();
}

void EntryForm::set(const QString& key, const QVariant& value)
{
    m_form.insert(key, value);
    clearFixedErrors();
    Q_EMIT changed();
}

QVariantMap EntryForm::currentErrors() const
{
    QVariantMap errors;
    const QString typedCategory = m_addingCategory ? m_newCategoryText.trimmed() : QString();
    if (category().isEmpty() && typedCategory.isEmpty())
        errors.insert(kCategory, kRequired);
    if (description().trimmed().isEmpty())
        errors.insert(kDescription, kRequired);
    const AmountInput amount = readAmount(amountText(), activeCurrency());
    if (!amount.value)
        errors.insert(kAmount, amount.error);
    if (monthYear().isEmpty())
        errors.insert(kMonthYear, kRequired);
    return errors;
}

void EntryForm::clearFixedErrors()
{
    if (!m_errors.isEmpty())
        m_errors = keepFixedErrors(m_errors, currentErrors());
}

void EntryForm::chooseCategory(const QVariant& value)
{
    if (!entryValuePresent(value))
        return;
    if (value.toString() == kAddCategoryValue) {
        setAddingCategory(true);
        return;
    }
    set(kCategory, value.toString());
}

void EntryForm::confirmNewCategory()
{
    const QString name = m_newCategoryText.trimmed();
    if (!name.isEmpty())
        m_form.insert(kCategory, name);
    m_addingCategory = false;
    m_newCategoryText.clear();
    Q_EMIT changed();
}

void EntryForm::cancelNewCategory()
{
    setAddingCategory(false);
}

void EntryForm::chooseMonth(const QVariant& month)
{
    const QString text = entryValuePresent(month) ? month.toString() : QString();
    set(kMonthYear, text.isEmpty() ? kMonths().value(0) : text);
}

void EntryForm::toggleEmergencyFund()
{
    set(kIsEmergencyFund, !isEmergencyFund());
}

void EntryForm::chooseGoal(const QVariant& goalName)
{
    set(kGoal, entryValuePresent(goalName) ? QVariant(goalName.toString()) : QVariant());
}

bool EntryForm::validate()
{
    m_errors = currentErrors();
    // A typed new category counts as chosen, whether or not it was confirmed.
    if (m_errors.isEmpty() && m_addingCategory && !m_newCategoryText.trimmed().isEmpty()) {
        m_form.insert(kCategory, m_newCategoryText.trimmed());
        m_addingCategory = false;
        m_newCategoryText.clear();
    }
    Q_EMIT changed();
    return m_errors.isEmpty();
}

bool EntryForm::handleSave()
{
    if (m_handedOver || !validate())
        return false;
    EntryRecord result = m_form;
    result.insert(kAmount, *entryAmountOf(amountText()));
    const QVariant id = m_form.value(kId);
    result.insert(kId, entryValuePresent(id) ? id.toLongLong() : clock::nextId());
    m_handedOver = true;
    Q_EMIT saved(result);
    return true;
}

} // namespace aurelo
