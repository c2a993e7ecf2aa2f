// The bar that steps the selected month through the offered months (see
// AppState::months), on the entry list pages and the dashboard, a month or a
// year at a time. The selection is the store's.
#pragma once

#include "state_client.h"

namespace aurelo {

class MonthPicker : public StateClient {
    Q_OBJECT
    // The selected month's name and year, for example "April 2026".
    Q_PROPERTY(QString label READ label NOTIFY changed FINAL)
    // The selected month ("2026-04") and the offered months, for the month
    // picker its label opens.
    Q_PROPERTY(QString month READ month NOTIFY changed FINAL)
    Q_PROPERTY(QStringList months READ months NOTIFY changed FINAL)
    // The left arrow: an older month exists.
    Q_PROPERTY(bool canGoOlder READ canGoOlder NOTIFY changed FINAL)
    // The right arrow: a newer month exists.
    Q_PROPERTY(bool canGoNewer READ canGoNewer NOTIFY changed FINAL)
    Q_PROPERTY(QString olderArrowColor READ olderArrowColor NOTIFY changed FINAL)
    Q_PROPERTY(QString newerArrowColor READ newerArrowColor NOTIFY changed FINAL)

public:
    using StateClient::StateClient;

    [[nodiscard]] QString label() const;
    [[nodiscard]] QString month() const;
    [[nodiscard]] QStringList months() const;
    [[nodiscard]] bool canGoOlder() const;
    [[nodiscard]] bool canGoNewer() const;
    [[nodiscard]] QString olderArrowColor() const;
    [[nodiscard]] QString newerArrowColor() const;

    Q_INVOKABLE void goOlder();
    Q_INVOKABLE void goNewer();
    // Twelve months back or ahead, stopping at the oldest or newest offered month.
    Q_INVOKABLE void goOlderYear();
    Q_INVOKABLE void goNewerYear();
    // Selects a month picked from the offered ones ("yyyy-MM"); any other text changes nothing.
    Q_INVOKABLE void goTo(const QString& month);

Q_SIGNALS:
    void changed();

protected:
    void refresh() override { Q_EMIT changed(); }
};

} // namespace aurelo
