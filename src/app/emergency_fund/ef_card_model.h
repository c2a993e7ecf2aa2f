// The dashboard's emergency-fund card: the month's fund against a target of
// so many months of recent expenses, with a status colour.
#pragma once

#include "models.h"
#include "state_client.h"

#include <QVariantMap>

namespace aurelo {

struct EfFigures {
    QList<NetWorthItem> fundItems; // the month's entries counted toward the fund
    double fundTotal = 0;
    double average = 0; // mean of the last three calendar months' expenses above 0
    int targetMonths = 0;
    double targetAmount = 0;
    double progress = 0; // 0 … 1
    int percent = 0;
    Argb statusColor = 0;

    // The bar, its caption and the percentage pill show only with a fund and a target.
    [[nodiscard]] bool showsProgress() const { return fundTotal > 0 && targetAmount > 0; }
};

EfFigures efFigures(const QList<NetWorthItem>& curNwItems, const EntryList<ExpenseItem>& expItems,
                    int efTargetMonths);

class EfCardModel : public StateClient {
    Q_OBJECT
    Q_PROPERTY(QString fundTotalText READ fundTotalText NOTIFY changed FINAL)
    // Both sources of the fund: see efSourcesText.
    Q_PROPERTY(QString sourcesText READ sourcesText NOTIFY changed FINAL)
    // The fund total is 0 and shows as a grey dash.
    Q_PROPERTY(bool fundTotalMuted READ fundTotalMuted NOTIFY changed FINAL)
    Q_PROPERTY(bool showsProgress READ showsProgress NOTIFY changed FINAL)
    Q_PROPERTY(double progress READ progress NOTIFY changed FINAL)
    Q_PROPERTY(QString progressText READ progressText NOTIFY changed FINAL)
    Q_PROPERTY(QString percentText READ percentText NOTIFY changed FINAL)
    Q_PROPERTY(QString statusColor READ statusColor NOTIFY changed FINAL)
    Q_PROPERTY(QString pillColor READ pillColor NOTIFY changed FINAL)
    Q_PROPERTY(QString title READ cardTitle CONSTANT FINAL)
    // The sheet's last step leads to the fund's own page.
    Q_PROPERTY(QString logButtonText READ logButtonLabel CONSTANT FINAL)

public:
    using StateClient::StateClient;

    static inline const QString kTitle = QStringLiteral("Emergency Fund");
    static inline const QString kSheetTitle = QStringLiteral("Emergency Fund Assets");
    static inline const QString kLogButtonText = QStringLiteral("Open Emergency Fund log");
    static inline const QString kLogPage = QStringLiteral("emergency");

    [[nodiscard]] static QString cardTitle() { return kTitle; }
    [[nodiscard]] static QString logButtonLabel() { return kLogButtonText; }

    // Leaves the dashboard for the fund's own page.
    Q_INVOKABLE void openLog() const
    {
        if (state())
            state()->setPage(kLogPage);
    }

    [[nodiscard]] const EfFigures& figures() const { return m_figures; }
    [[nodiscard]] QString fundTotalText() const;
    [[nodiscard]] QString sourcesText() const;
    [[nodiscard]] bool fundTotalMuted() const { return m_figures.fundTotal == 0; }
    [[nodiscard]] bool showsProgress() const { return m_figures.showsProgress(); }
    [[nodiscard]] double progress() const { return m_figures.progress; }
    // "₹40K left for 6m target" or "Target reached".
    [[nodiscard]] QString progressText() const;
    [[nodiscard]] QString percentText() const;
    [[nodiscard]] QString statusColor() const;
    [[nodiscard]] QString pillColor() const;

    // The sheet the card opens: the fund's entries of the month.
    Q_INVOKABLE QVariantMap linkedAssets() const;

Q_SIGNALS:
    void changed();

protected:
    void refresh() override;

private:
    EfFigures m_figures;
};

} // namespace aurelo
