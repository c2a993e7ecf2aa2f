// Where the person is: the page shown, the month selected (counted back from
// the current month) and the filters a jump to a list page hands over to it.
// Showing another place changes no data and is no step to undo.
#pragma once

#include <QString>

#include <optional>
#include <utility>

namespace aurelo {

class NavigationState {
public:
    [[nodiscard]] const QString& page() const { return m_page; }
    // False when `key` is already the page.
    bool setPage(const QString& key);
    [[nodiscard]] int monthIdx() const { return m_monthIdx; }
    void setMonthIdx(int index) { m_monthIdx = index; }

    // The filters waiting for a list page; each is handed over once.
    void setPendingNetWorthFilter(const QString& category, const QString& type);
    void setPendingIncomeFilter(const QString& category) { m_pendingIncFilter = category; }
    void setPendingExpenseFilter(const QString& category) { m_pendingExpFilter = category; }
    [[nodiscard]] const std::optional<QString>& pendingNwCategory() const { return m_pendingNwCategory; }
    [[nodiscard]] const std::optional<QString>& pendingNwType() const { return m_pendingNwType; }
    [[nodiscard]] const std::optional<QString>& pendingIncFilter() const { return m_pendingIncFilter; }
    [[nodiscard]] const std::optional<QString>& pendingExpFilter() const { return m_pendingExpFilter; }
    std::pair<std::optional<QString>, std::optional<QString>> takePendingNetWorthFilter();
    std::optional<QString> takePendingIncomeFilter();
    std::optional<QString> takePendingExpenseFilter();

private:
    QString m_page = QStringLiteral("dashboard");
    int m_monthIdx = 0;
    std::optional<QString> m_pendingNwCategory;
    std::optional<QString> m_pendingNwType;
    std::optional<QString> m_pendingIncFilter;
    std::optional<QString> m_pendingExpFilter;
};

} // namespace aurelo
