// The state of the form that adds or edits one entry. It never touches the
// store: a successful save hands the finished record to whoever opened it.
#pragma once

#include "app_constants.h"
#include "entry_record.h"

#include <QObject>
#include <QStringList>

namespace aurelo {

class EntryForm : public QObject {
    Q_OBJECT
    // "networth", "income" or "expense".
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY changed FINAL)
    // The record to edit; an empty map opens the form for a new entry.
    Q_PROPERTY(QVariantMap existing READ existing WRITE setExisting NOTIFY changed FINAL)
    Q_PROPERTY(QStringList categories READ categories WRITE setCategories NOTIFY changed FINAL)
    // Goals offered for linking, each a map with "id", "name" and "color".
    Q_PROPERTY(QVariantList goals READ goals WRITE setGoals NOTIFY changed FINAL)

    Q_PROPERTY(bool isEdit READ isEdit NOTIFY changed FINAL)
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(QString saveActionLabel READ saveActionLabel NOTIFY changed FINAL)
    Q_PROPERTY(QString submitLabel READ submitLabel NOTIFY changed FINAL)
    Q_PROPERTY(QVariantMap form READ form NOTIFY changed FINAL)

    Q_PROPERTY(QStringList typeOptions READ typeOptions NOTIFY changed FINAL)
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY changed FINAL)

    Q_PROPERTY(QString category READ category NOTIFY changed FINAL)
    Q_PROPERTY(QStringList effectiveCategories READ effectiveCategories NOTIFY changed FINAL)
    // The drop-down items: {"value", "text", "isAdd"}; the last one is "Add category".
    Q_PROPERTY(QVariantList categoryItems READ categoryItems NOTIFY changed FINAL)
    // Index of the shown category in categoryItems, or -1 for the hint.
    Q_PROPERTY(int categoryIndex READ categoryIndex NOTIFY changed FINAL)
    Q_PROPERTY(bool addingCategory READ addingCategory WRITE setAddingCategory NOTIFY changed FINAL)
    Q_PROPERTY(QString newCategoryText READ newCategoryText WRITE setNewCategoryText NOTIFY changed FINAL)

    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY changed FINAL)

    Q_PROPERTY(QString amountText READ amountText WRITE setAmountText NOTIFY changed FINAL)
    Q_PROPERTY(QString amountLabel READ amountLabel NOTIFY changed FINAL)
    // formatAmount of the typed amount while it reads as a number above 0; empty otherwise.
    Q_PROPERTY(QString amountPreview READ amountPreview NOTIFY changed FINAL)

    Q_PROPERTY(QString monthYear READ monthYear NOTIFY changed FINAL)
    // The months offered, newest first (the store's months); the last twelve when not set.
    Q_PROPERTY(QStringList months READ months WRITE setMonths NOTIFY changed FINAL)
    Q_PROPERTY(QStringList monthOptions READ monthOptions NOTIFY changed FINAL)
    // The drop-down items: {"value", "text"} with text like "Dec 2025".
    Q_PROPERTY(QVariantList monthItems READ monthItems NOTIFY changed FINAL)
    Q_PROPERTY(int monthIndex READ monthIndex NOTIFY changed FINAL)

    // The OPTIONS section: shown for net worth; its controls only for an asset.
    Q_PROPERTY(bool showOptions READ showOptions NOTIFY changed FINAL)
    Q_PROPERTY(bool optionControlsVisible READ optionControlsVisible NOTIFY changed FINAL)
    Q_PROPERTY(bool isEmergencyFund READ isEmergencyFund WRITE setEmergencyFund NOTIFY changed FINAL)
    // The drop-down items: {"value", "text"}; "None" carries no value.
    Q_PROPERTY(QVariantList goalItems READ goalItems NOTIFY changed FINAL)
    Q_PROPERTY(int goalIndex READ goalIndex NOTIFY changed FINAL)
    Q_PROPERTY(QVariant goalValue READ goalValueVariant NOTIFY changed FINAL)
    Q_PROPERTY(QVariant unmatchedGoal READ unmatchedGoalVariant NOTIFY changed FINAL)

    // Field key to error text, for the fields that failed the last save attempt.
    Q_PROPERTY(QVariantMap errors READ errors NOTIFY changed FINAL)

public:
    explicit EntryForm(QObject* parent = nullptr);
    EntryForm(TransactionType kind, const QStringList& categories, const QList<Goal>& goals,
              const std::optional<EntryRecord>& existing = std::nullopt, QObject* parent = nullptr);

    [[nodiscard]] QString kind() const;
    void setKind(const QString& kind);
    [[nodiscard]] QVariantMap existing() const { return m_existing.value_or(QVariantMap()); }
    void setExisting(const QVariantMap& existing);
    [[nodiscard]] QStringList categories() const { return m_categories; }
    void setCategories(const QStringList& categories);
    [[nodiscard]] QVariantList goals() const { return entryGoalChoices(m_goals); }
    void setGoals(const QVariantList& goals);
    void setGoalList(const QList<Goal>& goals);

    [[nodiscard]] bool isEdit() const { return m_existing.has_value(); }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString saveActionLabel() const;
    [[nodiscard]] QString submitLabel() const;
    [[nodiscard]] QVariantMap form() const { return m_form; }

    [[nodiscard]] QStringList typeOptions() const;
    [[nodiscard]] QString type() const;
    void setType(const QString& type);

    [[nodiscard]] QString category() const;
    [[nodiscard]] QStringList effectiveCategories() const;
    [[nodiscard]] QVariantList categoryItems() const;
    [[nodiscard]] int categoryIndex() const;
    [[nodiscard]] bool addingCategory() const { return m_addingCategory; }
    void setAddingCategory(bool adding);
    [[nodiscard]] QString newCategoryText() const { return m_newCategoryText; }
    void setNewCategoryText(const QString& text);

    [[nodiscard]] QString description() const;
    void setDescription(const QString& text);

    [[nodiscard]] QString amountText() const;
    void setAmountText(const QString& text);
    [[nodiscard]] QString amountLabel() const;
    [[nodiscard]] QString amountPreview() const;

    [[nodiscard]] QString monthYear() const;
    [[nodiscard]] QStringList months() const { return m_months.isEmpty() ? kMonths() : m_months; }
    void setMonths(const QStringList& months);
    [[nodiscard]] QStringList monthOptions() const;
    [[nodiscard]] QVariantList monthItems() const;
    [[nodiscard]] int monthIndex() const;

    [[nodiscard]] bool showOptions() const { return m_kind == TransactionType::networth; }
    [[nodiscard]] bool optionControlsVisible() const;
    [[nodiscard]] bool isEmergencyFund() const;
    void setEmergencyFund(bool on);
    [[nodiscard]] QVariantList goalItems() const;
    [[nodiscard]] int goalIndex() const;
    [[nodiscard]] std::optional<QString> goalValue() const;
    [[nodiscard]] std::optional<QString> unmatchedGoal() const;
    [[nodiscard]] QVariant goalValueVariant() const;
    [[nodiscard]] QVariant unmatchedGoalVariant() const;

    [[nodiscard]] QVariantMap errors() const { return m_errors; }
    Q_INVOKABLE QString errorText(const QString& key) const;

    // Stores one value of the form.
    Q_INVOKABLE void set(const QString& key, const QVariant& value);
    // A category item was picked; the "Add category" item opens the new-category field.
    Q_INVOKABLE void chooseCategory(const QVariant& value);
    Q_INVOKABLE void confirmNewCategory();
    Q_INVOKABLE void cancelNewCategory();
    // A choice without a value falls back to the current month.
    Q_INVOKABLE void chooseMonth(const QVariant& month);
    Q_INVOKABLE void toggleEmergencyFund();
    // No value unlinks the entry.
    Q_INVOKABLE void chooseGoal(const QVariant& goalName);

    // Marks the failing fields; true when every field passed.
    Q_INVOKABLE bool validate();
    // Checks the form and, when it passes, emits `saved` with the finished
    // record; the page closes after a true result. After that it hands over
    // nothing more until it is set up again (a new kind or record).
    Q_INVOKABLE bool handleSave();

    static inline const QString kAddCategoryValue = QStringLiteral("__add__");

Q_SIGNALS:
    void changed();
    void saved(const QVariantMap& record);

private:
    // The faults of the form as it stands, by field key.
    [[nodiscard]] QVariantMap currentErrors() const;
    void clearFixedErrors();
    void start();

    TransactionType m_kind = TransactionType::networth;
    std::optional<EntryRecord> m_existing;
    QStringList m_categories;
    QStringList m_months;
    QList<Goal> m_goals;
    EntryRecord m_form;
    QVariantMap m_errors;
    bool m_handedOver = false;
    bool m_addingCategory = false;
    QString m_newCategoryText;
};

// The typed amount when it is a usable amount: a finite number above 0.
std::optional<double> entryAmountOf(const QString& text);

} // namespace aurelo
