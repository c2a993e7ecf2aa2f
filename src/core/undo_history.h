// The history of data changes (not navigation): each step is the data set as
// it was before a change, with the label the undo and redo actions show. The
// steps share everything a change left alone, so a step costs what it changed.
#pragma once

#include "models.h"

#include <QList>
#include <QString>

namespace aurelo {

class UndoHistory {
public:
    // How many changes can be taken back.
    static constexpr int kLimit = 100;

    struct Step {
        StorageData data;
        QString label;
    };

    [[nodiscard]] bool canUndo() const { return !m_undo.isEmpty(); }
    [[nodiscard]] bool canRedo() const { return !m_redo.isEmpty(); }
    // "Undo: delete Groceries"; empty when there is nothing to undo.
    [[nodiscard]] QString undoText() const;
    [[nodiscard]] QString redoText() const;
    // The steps that undo, oldest first.
    [[nodiscard]] const QList<Step>& undoSteps() const { return m_undo; }

    // Keeps `before` as the step that undoes the coming change, named
    // `label`, and forgets what was undone; inside a group the group's
    // first step stands for all its changes.
    void remember(const StorageData& before, const QString& label);
    // The changes until the matching endGroup are one step, named `label`.
    void beginGroup(const StorageData& before, const QString& label);
    void endGroup();

    // Takes back the last change: `data` becomes the data set before it and
    // the data set it was becomes the step to redo. False when there is none.
    bool undo(StorageData& data);
    // Makes the last undone change again, the other way round.
    bool redo(StorageData& data);

    // Forgets every step (data read anew; a change refused).
    void clear();
    // Puts `steps` in place of the steps that undo, the oldest beyond the
    // limit dropped, and forgets what was undone.
    void replaceUndoSteps(QList<Step> steps);

private:
    QList<Step> m_undo;
    QList<Step> m_redo;
    int m_groupDepth = 0;
};

} // namespace aurelo
