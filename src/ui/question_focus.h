// The focus around a question a page asks in place (a delete or a restore to
// confirm): when the question shows, its first answer takes the focus from
// the control that asked; when it goes, the focus goes back to that control,
// or, when the answer removed it, to the control now nearest to where it was.
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace aurelo {

class QuestionFocus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The item that holds the question and its answers; shown while it asks.
    Q_PROPERTY(QQuickItem* question READ question WRITE setQuestion NOTIFY questionChanged FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] QQuickItem* question() const { return m_question; }
    void setQuestion(QQuickItem* question);

Q_SIGNALS:
    void questionChanged();

private:
    void shownChanged();
    void takeFocus();
    void giveBack();
    [[nodiscard]] bool holds(const QQuickItem* item) const;

    QPointer<QQuickItem> m_question;
    QMetaObject::Connection m_visible;
    bool m_shown = false;
    bool m_answered = false;
    int m_giveBackTries = 0;
    static constexpr int kGiveBackTries = 10;
    static constexpr int kGiveBackPauseMs = 30;
    // The control that asked, where it was and the items around it (innermost first).
    QPointer<QQuickItem> m_asker;
    QString m_askerName;
    QString m_askerKind;
    QRectF m_askerPlace;
    std::vector<QPointer<QQuickItem>> m_askerAncestors;
};

} // namespace aurelo
