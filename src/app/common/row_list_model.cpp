#include "row_list_model.h"

#include <algorithm>

namespace aurelo {

void RowListModel::setRows(const QVariantList& rows)
{
    const qsizetype kept = std::min(m_rows.size(), rows.size());
    if (m_rows.size() > kept) {
        beginRemoveRows({}, int(kept), int(m_rows.size() - 1));
        m_rows.resize(kept);
        endRemoveRows();
    }
    for (qsizetype i = 0; i < kept; ++i) {
        if (m_rows[i] == rows[i])
            continue;
        m_rows[i] = rows[i];
        Q_EMIT dataChanged(index(int(i)), index(int(i)), {kRowRole});
    }
    if (rows.size() > kept) {
        beginInsertRows({}, int(kept), int(rows.size() - 1));
        m_rows.append(rows.mid(kept));
        endInsertRows();
    }
}

int RowListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant RowListModel::data(const QModelIndex& index, int role) const
{
    if (role != kRowRole ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return m_rows[index.row()];
}

QHash<int, QByteArray> RowListModel::roleNames() const
{
    return {{kRowRole, QByteArrayLiteral("modelData")}};
}

} // namespace aurelo
