#include "question_focus.h"

#include <QTimer>

#include "keyboard_focus.h"

#include <QQuickWindow>

namespace aurelo {

namespace {

Qt::FocusReason reasonFor(const QQuickItem* item)
{
    const KeyboardFocus* keeper = KeyboardFocus::of(item);
    return keeper ? keeper->focusReason() : Qt::OtherFocusReason;
}

bool inPopup(const QQuickItem* item)
{
    for (const QQuickItem* up = item; up; up = up->parentItem()) {
        if (up->inherits("QQuickPopupItem"))
            return true;
    }
    return false;
}

} // namespace

void QuestionFocus::setQuestion(QQuickItem* question)
{
    if (m_question == question)
        return;
    disconnect(m_visible);
    m_question = question;
    m_shown = question && question->isVisible();
    if (question)
        m_visible = connect(question, &QQuickItem::visibleChanged, this, &QuestionFocus::shownChanged);
    Q_EMIT questionChanged();
}

bool QuestionFocus::holds(const QQuickItem* item) const
{
    return item && m_question && (item == m_question || m_question->isAncestorOf(item));
}

void QuestionFocus::shownChanged()
{
    const bool shown = m_question && m_question->isVisible();
    if (shown == m_shown)
        return;
    m_shown = shown;
    QQuickItem* current =
        m_question && m_question->window() ? m_question->window()->activeFocusItem() : nullptr;
    if (shown) {
        if (current && !holds(current)) {
            m_asker = current;
            m_askerName = current->objectName();
            m_askerPlace = current->mapRectToScene(QRectF(0, 0, current->width(), current->height()));
            m_askerKind = KeyboardFocus::rowKindOf(current);
            m_askerAncestors.clear();
            for (QQuickItem* up = current->parentItem(); up; up = up->parentItem())
                m_askerAncestors.emplace_back(up);
        }
    } else {
        // Answered, when the question went with the focus on it; a page left
        // or a sheet closed takes the question along, and the focus is theirs.
        const QQuickItem* around = m_question ? m_question->parentItem() : nullptr;
        m_answered = around && around->isVisible() &&
                     (!current || holds(current) || !current->isVisible() || !current->activeFocusOnTab());
    }
    // Once the change that showed or hid the question has been laid out.
    QMetaObject::invokeMethod(this, shown ? &QuestionFocus::takeFocus : &QuestionFocus::giveBack,
                              Qt::QueuedConnection);
}

void QuestionFocus::takeFocus()
{
    if (!m_question || !m_question->isVisible() || !m_question->window())
        return;
    const QQuickItem* current = m_question->window()->activeFocusItem();
    if ((holds(current) && current->activeFocusOnTab()) || (inPopup(current) && !inPopup(m_question)))
        return;
    if (QQuickItem* first = KeyboardFocus::firstControlIn(m_question))
        first->forceActiveFocus(reasonFor(m_question));
}

void QuestionFocus::giveBack()
{
    if (!m_answered || !m_question || m_question->isVisible() || !m_question->window())
        return;
    m_answered = false;
    QQuickWindow* window = m_question->window();
    // A sheet opened meanwhile keeps the focus.
    if (inPopup(window->activeFocusItem()) && !inPopup(m_question))
        return;
    const Qt::FocusReason reason = reasonFor(m_question);
    if (m_asker && m_asker->isVisible() && m_asker->isEnabled() && m_asker->window() == window) {
        m_asker->forceActiveFocus(reason);
        return;
    }
    // A row of the asker's kind is waited for a few frames (a list whose rows
    // are made anew has only its header for a moment), then any control near.
    const bool sameKindOnly = m_giveBackTries < kGiveBackTries && !m_askerKind.isEmpty();
    for (const QPointer<QQuickItem>& around : m_askerAncestors) {
        if (!around || around->window() != window || !around->isVisible())
            continue;
        if (QQuickItem* target = KeyboardFocus::nearestControlIn(around, m_askerPlace, m_askerName,
                                                                 m_askerKind, sameKindOnly)) {
            m_giveBackTries = 0;
            target->forceActiveFocus(reason);
            return;
        }
    }
    if (sameKindOnly) {
        ++m_giveBackTries;
        m_answered = true;
        QTimer::singleShot(kGiveBackPauseMs, this, &QuestionFocus::giveBack);
        return;
    }
    m_giveBackTries = 0;
}

} // namespace aurelo
