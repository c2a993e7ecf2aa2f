// The person's system font size, as the scale the views draw their texts at
// (Theme.textScale): a larger system font makes every text larger.
#pragma once

#include <QJSEngine>
#include <QObject>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

namespace aurelo {

class SystemFont : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double scale READ scale NOTIFY scaleChanged FINAL)

public:
    // The size the controls' own texts are designed at, in pixels.
    static constexpr double kBaseTextPixels = 14;

    static SystemFont* instance();
    static SystemFont* create(QQmlEngine*, QJSEngine*);

    [[nodiscard]] double scale() const { return m_scale; }

    // A fixed scale in place of the system's, for the page renderer and the
    // view tests (which lay out the same on every machine); 0 follows the system.
    void setFixedScale(double scale);

Q_SIGNALS:
    void scaleChanged();

private:
    SystemFont();
    void update();

    double m_fixed = 0;
    double m_scale = 1;
};

} // namespace aurelo
