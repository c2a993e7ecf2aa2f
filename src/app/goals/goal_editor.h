// The goal editor's form state: the texts as typed, the derived display
// texts, validation on save, and the finished goal it hands to its caller.
#pragma once

#include "models.h"

#include <QDate>
#include <QObject>
#include <QSet>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace aurelo {

// "2027-Mar" for "2027-03"; the text itself when it is not two pieces around
// "-"; empty for an empty deadline.
QString deadlineDisplay(const QString& deadline);

// The month a date falls in, "YYYY-MM" with at least four year digits.
QString deadlineFromDate(const QDate& date);

// The picker's range: 1 January 2000 to 1 January fifty years after `today`'s year.
QDate deadlinePickerFirstDate();
QDate deadlinePickerLastDate(const QDate& today);
// The first day of the deadline's month when it reads as year and month 1 to
// 12, else `today`; clamped into the picker's range.
QDate deadlinePickerInitialDate(const QString& deadline, const QDate& today);

class GoalEditor : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isNew READ isNew NOTIFY inputsChanged FINAL)
    Q_PROPERTY(QString title READ title NOTIFY inputsChanged FINAL)
    Q_PROPERTY(QString saveLabel READ saveLabel NOTIFY inputsChanged FINAL)
    Q_PROPERTY(QString targetLabel READ targetLabel NOTIFY inputsChanged FINAL)
    Q_PROPERTY(QString currentLabel READ currentLabel NOTIFY inputsChanged FINAL)
    Q_PROPERTY(QString currentText READ currentText NOTIFY inputsChanged FINAL)
    Q_PROPERTY(QString linkNote READ linkNote NOTIFY inputsChanged FINAL)
    Q_PROPERTY(QString linkNoteColor READ linkNoteColor NOTIFY inputsChanged FINAL)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged FINAL)
    Q_PROPERTY(QString target READ target WRITE setTarget NOTIFY targetChanged FINAL)
    Q_PROPERTY(QString targetPreview READ targetPreview NOTIFY targetChanged FINAL)
    Q_PROPERTY(QString deadline READ deadline WRITE setDeadline NOTIFY deadlineChanged FINAL)
    Q_PROPERTY(QString deadlineDisplay READ deadlineDisplayText NOTIFY deadlineChanged FINAL)
    Q_PROPERTY(bool hasDeadline READ hasDeadline NOTIFY deadlineChanged FINAL)
    Q_PROPERTY(QDate pickerInitialDate READ pickerInitialDate NOTIFY deadlineChanged FINAL)
    // The months the deadline's picker offers, as "yyyy-MM".
    Q_PROPERTY(QString pickerFirstMonth READ pickerFirstMonth CONSTANT FINAL)
    Q_PROPERTY(QString pickerLastMonth READ pickerLastMonth NOTIFY inputsChanged FINAL)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged FINAL)
    Q_PROPERTY(QString color READ colorName WRITE setColorName NOTIFY colorChanged FINAL)
    Q_PROPERTY(QVariantList swatches READ swatches NOTIFY colorChanged FINAL)
    Q_PROPERTY(bool nameError READ nameError NOTIFY errorsChanged FINAL)
    Q_PROPERTY(bool targetError READ targetError NOTIFY errorsChanged FINAL)
    // What is wrong with the target while it is marked: "Required", "Not a number", ….
    Q_PROPERTY(QString targetErrorText READ targetErrorText NOTIFY errorsChanged FINAL)

public:
    explicit GoalEditor(QObject* parent = nullptr);

    // Sets the inputs, read once when the sheet opens, and resets every field.
    void open(const std::optional<Goal>& existing, int linkedCount = 0, double autoComputedCurrent = 0);
    // The same for QML: an empty map opens the editor for a new goal.
    Q_INVOKABLE void open(const QVariantMap& existing, int linkedCount = 0, double autoComputedCurrent = 0);

    [[nodiscard]] bool isNew() const { return !m_existing.has_value(); }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString saveLabel() const;
    [[nodiscard]] QString targetLabel() const;
    [[nodiscard]] QString currentLabel() const;
    [[nodiscard]] bool isLinked() const { return m_linkedCount > 0; }
    [[nodiscard]] double currentValue() const;
    [[nodiscard]] QString currentText() const;
    [[nodiscard]] QString linkNote() const;
    [[nodiscard]] QString linkNoteColor() const;

    [[nodiscard]] QString name() const { return m_name; }
    void setName(const QString& name);
    [[nodiscard]] QString target() const { return m_target; }
    void setTarget(const QString& target);
    [[nodiscard]] QString targetPreview() const;
    [[nodiscard]] QString deadline() const { return m_deadline; }
    void setDeadline(const QString& deadline);
    Q_INVOKABLE void clearDeadline() { setDeadline({}); }
    [[nodiscard]] QString deadlineDisplayText() const { return deadlineDisplay(m_deadline); }
    [[nodiscard]] bool hasDeadline() const { return !m_deadline.isEmpty(); }
    [[nodiscard]] QDate pickerInitialDate() const;
    [[nodiscard]] static QDate pickerFirstDate() { return deadlinePickerFirstDate(); }
    [[nodiscard]] QDate pickerLastDate() const;
    [[nodiscard]] static QString pickerFirstMonth() { return deadlineFromDate(pickerFirstDate()); }
    [[nodiscard]] QString pickerLastMonth() const { return deadlineFromDate(pickerLastDate()); }
    // A date chosen in the picker; the day is dropped.
    Q_INVOKABLE void pickDeadline(const QDate& date) { setDeadline(deadlineFromDate(date)); }
    [[nodiscard]] QString description() const { return m_description; }
    void setDescription(const QString& description);
    [[nodiscard]] Argb color() const { return m_color; }
    void setColor(Argb color);
    [[nodiscard]] QString colorName() const;
    void setColorName(const QString& name);
    // The first eight palette colours: color and selected.
    [[nodiscard]] QVariantList swatches() const;

    [[nodiscard]] bool nameError() const { return m_errors.contains(QStringLiteral("name")); }
    [[nodiscard]] bool targetError() const { return m_errors.contains(QStringLiteral("target")); }
    [[nodiscard]] QString targetErrorText() const { return targetError() ? m_targetErrorText : QString(); }
    [[nodiscard]] const QSet<QString>& errors() const { return m_errors; }

    // Marks exactly the fields in error; true when there are none.
    Q_INVOKABLE bool validate();
    // Validates; on success builds the goal, emits `saved` with it and returns it.
    // Once it has handed over a goal it does nothing until opened again.
    std::optional<Goal> handleSave();
    // The same for QML: true when the goal was handed over and the sheet may close.
    Q_INVOKABLE bool save() { return handleSave().has_value(); }

Q_SIGNALS:
    void inputsChanged();
    void nameChanged();
    void targetChanged();
    void deadlineChanged();
    void descriptionChanged();
    void colorChanged();
    void errorsChanged();
    void saved(const QVariantMap& goal);

private:
    [[nodiscard]] QSet<QString> currentErrors() const;
    void clearFixedErrors();
    std::optional<Goal> m_existing;
    int m_linkedCount = 0;
    double m_autoComputedCurrent = 0;
    QString m_name;
    QString m_target;
    QString m_deadline;
    QString m_description;
    Argb m_color = 0;
    QSet<QString> m_errors;
    QString m_targetErrorText;
    bool m_handedOver = false;
};

} // namespace aurelo
