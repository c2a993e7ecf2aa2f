// The emergency fund page's ring: a pale full circle with the covered share
// of the target drawn over it clockwise from the top in the status colour.
#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace aurelo {

class EfRing : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // Share of the full circle, clamped to 0 … 1 when drawn.
    Q_PROPERTY(double fraction READ fraction WRITE setFraction NOTIFY fractionChanged FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)
    Q_PROPERTY(QColor trackColor READ trackColor WRITE setTrackColor NOTIFY colorChanged FINAL)

public:
    static constexpr double kRadius = 44;
    static constexpr double kStroke = 10;

    explicit EfRing(QQuickItem* parent = nullptr);

    [[nodiscard]] double fraction() const { return m_fraction; }
    void setFraction(double fraction);
    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor& color);
    [[nodiscard]] QColor trackColor() const { return m_trackColor; }
    void setTrackColor(const QColor& color);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void fractionChanged();
    void colorChanged();

private:
    double m_fraction = 0;
    QColor m_color;
    QColor m_trackColor{0xEC, 0xEF, 0xF1};
};

} // namespace aurelo
