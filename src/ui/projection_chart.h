// The plan page's chart as a painted item: the net worth trend as a solid
// line, its projection as a dashed continuation and the band of lower and
// higher returns around it, over the grid and titles the other charts use.
#pragma once

#include "plan_page.h"

#include <QColor>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace aurelo {

class ProjectionChart : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(aurelo::PlanPage* page READ page WRITE setPage NOTIFY pageChanged FINAL)
    Q_PROPERTY(QColor lineColor MEMBER m_lineColor NOTIFY styleChanged FINAL)
    Q_PROPERTY(QColor gridColor MEMBER m_gridColor NOTIFY styleChanged FINAL)
    Q_PROPERTY(QColor titleColor MEMBER m_titleColor NOTIFY styleChanged FINAL)
    // Bound to the hidden-amounts switch, so the amount titles are painted again.
    Q_PROPERTY(bool amountsHidden MEMBER m_amountsHidden NOTIFY styleChanged FINAL)

public:
    explicit ProjectionChart(QQuickItem* parent = nullptr);

    [[nodiscard]] PlanPage* page() const { return m_page; }
    void setPage(PlanPage* page);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void pageChanged();
    void styleChanged();

private:
    QPointer<PlanPage> m_page;
    QMetaObject::Connection m_connection;
    QColor m_lineColor = QColor(0x54, 0x6e, 0x7a);
    QColor m_gridColor = QColor(0xec, 0xef, 0xf1);
    QColor m_titleColor = QColor(0x90, 0xa4, 0xae);
    bool m_amountsHidden = false;
};

} // namespace aurelo
