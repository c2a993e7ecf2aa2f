// The window's content under its sheets and dialogs: while one of them dims
// the window, assistive technology reaches none of the content behind it (a
// screen reader reads the sheet alone, as a person sees it), and the content
// comes back as it was when the last one closes.
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace aurelo {

class CoveredContent : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // True while a sheet, dialog or drawer dims the window.
    Q_PROPERTY(bool covered READ covered NOTIFY coveredChanged FINAL)

public:
    explicit CoveredContent(QQuickItem* parent = nullptr);
    ~CoveredContent() override;

    [[nodiscard]] bool covered() const { return m_covered; }

Q_SIGNALS:
    void coveredChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void watchOverlay();
    void updateCovered();

    bool m_covered = false;
    QPointer<QQuickItem> m_overlay;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace aurelo
