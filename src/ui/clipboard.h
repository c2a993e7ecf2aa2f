// Puts a text on the system clipboard for the views.
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace aurelo {

class Clipboard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE void setText(const QString& text);
    [[nodiscard]] Q_INVOKABLE QString text() const;
};

} // namespace aurelo
