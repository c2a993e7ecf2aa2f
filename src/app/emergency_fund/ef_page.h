// The emergency fund page: its figures and texts from the store, the target
// slider, the balance history, the log rows and the add-entry form.
#pragma once

#include "emergency_fund.h"
#include "state_client.h"

#include <QVariantList>

namespace aurelo {

class EfPage : public StateClient {
    Q_OBJECT
    Q_PROPERTY(QString balanceText READ balanceAmountText NOTIFY changed FINAL)
    // Both sources of the fund: see efSourcesText.
    Q_PROPERTY(QString sourcesText READ sourcesText NOTIFY changed FINAL)
    // The offer to log the amount marked in net worth for the month shown; empty when there is none.
    Q_PROPERTY(QString markedOfferText READ markedOfferText NOTIFY changed FINAL)
    Q_PROPERTY(QString targetCaption READ targetCaption NOTIFY changed FINAL)
    Q_PROPERTY(QString targetAmountText READ targetAmountText NOTIFY changed FINAL)
    Q_PROPERTY(QString targetMonthsText READ targetMonthsText NOTIFY changed FINAL)
    Q_PROPERTY(int sliderValue READ sliderValue NOTIFY changed FINAL)
    Q_PROPERTY(QString monthsCoveredText READ monthsCoveredText NOTIFY changed FINAL)
    Q_PROPERTY(QString statusColor READ statusColor NOTIFY changed FINAL)
    Q_PROPERTY(double ringFraction READ ringFraction NOTIFY changed FINAL)
    Q_PROPERTY(double progress READ progress NOTIFY changed FINAL)
    Q_PROPERTY(QString progressText READ progressText NOTIFY changed FINAL)
    Q_PROPERTY(QString averageText READ averageText NOTIFY changed FINAL)
    Q_PROPERTY(bool showsNeed READ showsNeed NOTIFY changed FINAL)
    Q_PROPERTY(QString needText READ needText NOTIFY changed FINAL)
    Q_PROPERTY(bool hasHistory READ hasHistory NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList historySeries READ historySeries NOTIFY changed FINAL)
    Q_PROPERTY(QStringList historyLabels READ historyLabels NOTIFY changed FINAL)
    // Per entry, newest month first: id, month, note, balance and contribution
    // (empty when nothing was contributed).
    Q_PROPERTY(QVariantList logRows READ logRows NOTIFY changed FINAL)
    Q_PROPERTY(QString balanceCaption READ balanceCaption NOTIFY changed FINAL)
    Q_PROPERTY(QString contributionCaption READ contributionCaption NOTIFY changed FINAL)

    Q_PROPERTY(bool showForm READ showForm WRITE setShowForm NOTIFY formChanged FINAL)
    Q_PROPERTY(QString monthText READ monthText WRITE setMonthText NOTIFY formChanged FINAL)
    Q_PROPERTY(QString balanceInput READ balanceInput WRITE setBalanceInput NOTIFY formChanged FINAL)
    Q_PROPERTY(
        QString contributionInput READ contributionInput WRITE setContributionInput NOTIFY formChanged FINAL)
    Q_PROPERTY(QString noteText READ noteText WRITE setNoteText NOTIFY formChanged FINAL)
    // The error text of each amount field after the last save attempt; empty when it passed.
    Q_PROPERTY(QString balanceError READ balanceError NOTIFY formChanged FINAL)
    Q_PROPERTY(QString contributionError READ contributionError NOTIFY formChanged FINAL)
    // Asked when the form's month has a line already; empty otherwise.
    Q_PROPERTY(QString replaceQuestion READ replaceQuestion NOTIFY formChanged FINAL)

public:
    explicit EfPage(QObject* parent = nullptr);

    [[nodiscard]] const EfPageFigures& figures() const { return m_figures; }
    [[nodiscard]] QString balanceAmountText() const;
    [[nodiscard]] QString sourcesText() const;
    [[nodiscard]] QString markedOfferText() const;
    [[nodiscard]] QString replaceQuestion() const { return m_replaceQuestion; }
    // "Target (6m)".
    [[nodiscard]] QString targetCaption() const;
    [[nodiscard]] QString targetAmountText() const;
    // "6 months".
    [[nodiscard]] QString targetMonthsText() const;
    [[nodiscard]] int sliderValue() const { return efSliderValue(m_figures.targetMonths); }
    // One decimal, "3.5".
    [[nodiscard]] QString monthsCoveredText() const;
    [[nodiscard]] QString statusColor() const;
    [[nodiscard]] double ringFraction() const { return m_figures.ringFraction; }
    [[nodiscard]] double progress() const { return m_figures.progress; }
    // "52%".
    [[nodiscard]] QString progressText() const;
    [[nodiscard]] QString averageText() const;
    [[nodiscard]] bool showsNeed() const { return m_figures.needsMore(); }
    [[nodiscard]] QString needText() const;
    [[nodiscard]] bool hasHistory() const { return m_history.has_value(); }
    [[nodiscard]] const std::optional<EfHistory>& history() const { return m_history; }
    [[nodiscard]] QVariantList historySeries() const;
    [[nodiscard]] QStringList historyLabels() const;
    [[nodiscard]] QVariantList logRows() const { return m_logRows; }
    // "Balance (₹)" and "Contribution (₹)" with the symbol of the chosen currency.
    [[nodiscard]] QString balanceCaption() const;
    [[nodiscard]] QString contributionCaption() const;

    [[nodiscard]] bool showForm() const { return m_showForm; }
    void setShowForm(bool show);
    [[nodiscard]] QString monthText() const { return m_form.monthText; }
    void setMonthText(const QString& text);
    [[nodiscard]] QString balanceInput() const { return m_form.balanceText; }
    void setBalanceInput(const QString& text);
    [[nodiscard]] QString contributionInput() const { return m_form.contributionText; }
    void setContributionInput(const QString& text);
    [[nodiscard]] QString noteText() const { return m_form.noteText; }
    void setNoteText(const QString& text);
    // Field key ("balance", "contribution") to the error text of the last save attempt.
    [[nodiscard]] const QMap<QString, QString>& formErrors() const { return m_formErrors; }
    [[nodiscard]] QString balanceError() const { return m_formErrors.value(QStringLiteral("balance")); }
    [[nodiscard]] QString contributionError() const
    {
        return m_formErrors.value(QStringLiteral("contribution"));
    }

    // The "+ Add Entry" button: shows or hides the form.
    Q_INVOKABLE void toggleForm() { setShowForm(!m_showForm); }
    // Every step of the slider is stored at once.
    Q_INVOKABLE void setTargetFromSlider(double value);
    // Stores the form's entry and closes the form; does nothing while the
    // balance is empty, an amount is in error or the form is closed (so a
    // second press stores nothing). A month that has a line already is not
    // stored: the page asks first (replaceQuestion). Whether an entry was stored.
    Q_INVOKABLE bool saveEntry();
    // The answers to replaceQuestion: the form's entry takes the place of the
    // month's line, or the form stays open as it was.
    Q_INVOKABLE bool confirmReplace();
    Q_INVOKABLE void keepLoggedLine();
    // Opens the form on the month shown with the amount marked in net worth as its balance.
    Q_INVOKABLE void logMarkedAmount();

Q_SIGNALS:
    void changed();
    void formChanged();

protected:
    void refresh() override;
    void shownAgain() override { setShowForm(false); }

private:
    void closeSavedForm();
    EfPageFigures m_figures;
    std::optional<EfHistory> m_history;
    QVariantList m_logRows;
    bool m_showForm = false;
    EfEntryForm m_form;
    QMap<QString, QString> m_formErrors;
    QString m_replaceQuestion;
};

} // namespace aurelo
