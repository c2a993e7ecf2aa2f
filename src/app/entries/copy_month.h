// The copy-month dialog of an entry list page: copies every entry of the
// page's kind from one month into another, as new entries beside any already there.
#pragma once

#include "app_state.h"
#include "state_client.h"

namespace aurelo {

// The number of stored entries of the kind in `month`, all of them, unfiltered.
int entriesInMonth(const AppState& state, TransactionType pageType, const QString& month);
// Adds a copy of each entry of `fromMonth` to `toMonth`, numbered with
// consecutive ids from one base; returns how many were copied.
int copyMonthEntries(AppState& state, TransactionType pageType, const QString& fromMonth,
                     const QString& toMonth);
// The months either side of a copy may be, newest first: the store's offered months, led by the next month.
QStringList copyMonthChoices(const AppState& state);

class CopyMonthDialog : public StateClient {
    Q_OBJECT
    // "networth", "income" or "expense".
    Q_PROPERTY(QString pageKey READ pageKey WRITE setPageKey NOTIFY changed FINAL)
    // The offered months and the next month, newest first: {"value", "text"}
    // with text like "April 2026". Copying ahead into the next month crosses a year end too.
    Q_PROPERTY(QVariantList months READ months NOTIFY changed FINAL)
    // The same months as "yyyy-MM" keys, for the month pickers.
    Q_PROPERTY(QStringList monthKeys READ monthKeys NOTIFY changed FINAL)
    Q_PROPERTY(QString fromMonth READ fromMonth WRITE setFromMonth NOTIFY changed FINAL)
    Q_PROPERTY(QString toMonth READ toMonth WRITE setToMonth NOTIFY changed FINAL)
    Q_PROPERTY(int fromIndex READ fromIndex NOTIFY changed FINAL)
    Q_PROPERTY(int toIndex READ toIndex NOTIFY changed FINAL)
    Q_PROPERTY(bool canCopy READ canCopy NOTIFY changed FINAL)
    Q_PROPERTY(QString noticeText READ noticeText NOTIFY changed FINAL)
    // "info", "copy" or "warning".
    Q_PROPERTY(QString noticeIcon READ noticeIcon NOTIFY changed FINAL)
    Q_PROPERTY(QString noticeColor READ noticeColor NOTIFY changed FINAL)
    Q_PROPERTY(QString copyButtonLabel READ copyButtonLabel NOTIFY changed FINAL)

public:
    explicit CopyMonthDialog(QObject* parent = nullptr);
    CopyMonthDialog(AppState* state, TransactionType pageType, QObject* parent = nullptr);

    [[nodiscard]] QString pageKey() const;
    void setPageKey(const QString& key);

    [[nodiscard]] QVariantList months() const;
    [[nodiscard]] QStringList monthKeys() const
    {
        return state() ? copyMonthChoices(*state()) : QStringList();
    }
    [[nodiscard]] QString fromMonth() const { return m_fromMonth; }
    // An empty choice keeps the previous month.
    void setFromMonth(const QString& month);
    [[nodiscard]] QString toMonth() const { return m_toMonth; }
    void setToMonth(const QString& month);
    [[nodiscard]] int fromIndex() const;
    [[nodiscard]] int toIndex() const;
    [[nodiscard]] int fromCount() const;
    [[nodiscard]] int toCount() const;
    [[nodiscard]] bool canCopy() const;
    [[nodiscard]] QString noticeText() const;
    [[nodiscard]] QString noticeIcon() const;
    [[nodiscard]] QString noticeColor() const;
    [[nodiscard]] QString copyButtonLabel() const;

    // Proposes the selected month as source and the next newer month as
    // target, or the previous month when the current month is selected.
    Q_INVOKABLE void open();
    // Copies when possible and returns the snack-bar text; empty when nothing was
    // copied. One opening copies once: a second press before the next `open` does nothing.
    Q_INVOKABLE QString copy();

Q_SIGNALS:
    void changed();

protected:
    void refresh() override { Q_EMIT changed(); }
    // Another store: the dialog proposes its months afresh.
    void stateReplaced() override { proposeMonths(); }

private:
    enum class Notice { same, emptySource, willCopy, targetHasEntries };
    [[nodiscard]] Notice notice() const;
    void proposeMonths();

    TransactionType m_pageType = TransactionType::networth;
    QString m_fromMonth;
    QString m_toMonth;
    bool m_copied = false;
};

} // namespace aurelo
