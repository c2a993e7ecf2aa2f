// Rows of maps for a Repeater or ListView that change in place: a new list
// leaves equal rows alone, hands a changed row its new map and adds or removes
// rows only at the end, so a view keeps its delegates where a new list given
// as a plain model would remake every one of them.
#pragma once

#include <QAbstractListModel>
#include <QVariantList>

namespace aurelo {

class RowListModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    // Each row's map, as the delegate's `modelData`.
    static constexpr int kRowRole = Qt::UserRole + 1;

    void setRows(const QVariantList& rows);
    [[nodiscard]] const QVariantList& rows() const { return m_rows; }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    QVariantList m_rows;
};

} // namespace aurelo
