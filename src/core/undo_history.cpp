#include "undo_history.h"

#include <algorithm>

namespace aurelo {
namespace {

bool takeStep(QList<UndoHistory::Step>& from, QList<UndoHistory::Step>& to, StorageData& data)
{
    if (from.isEmpty())
        return false;
    UndoHistory::Step step = from.takeLast();
    to.append({data, step.label});
    data = step.data;
    return true;
}

} // namespace

QString UndoHistory::undoText() const
{
    return m_undo.isEmpty() ? QString() : QStringLiteral("Undo: ") + m_undo.last().label;
}

QString UndoHistory::redoText() const
{
    return m_redo.isEmpty() ? QString() : QStringLiteral("Redo: ") + m_redo.last().label;
}

void UndoHistory::remember(const StorageData& before, const QString& label)
{
    if (m_groupDepth > 0)
        return;
    m_undo.append({before, label});
    if (m_undo.size() > kLimit)
        m_undo.removeFirst();
    m_redo.clear();
}

void UndoHistory::beginGroup(const StorageData& before, const QString& label)
{
    if (m_groupDepth == 0)
        remember(before, label);
    ++m_groupDepth;
}

void UndoHistory::endGroup()
{
    m_groupDepth = std::max(0, m_groupDepth - 1);
}

bool UndoHistory::undo(StorageData& data)
{
    return takeStep(m_undo, m_redo, data);
}

bool UndoHistory::redo(StorageData& data)
{
    return takeStep(m_redo, m_undo, data);
}

void UndoHistory::clear()
{
    m_undo.clear();
    m_redo.clear();
}

void UndoHistory::replaceUndoSteps(QList<Step> steps)
{
    while (steps.size() > kLimit)
        steps.removeFirst();
    m_undo = std::move(steps);
    m_redo.clear();
}

} // namespace aurelo
