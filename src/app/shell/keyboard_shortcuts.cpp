#include "keyboard_shortcuts.h"

#include "models.h"
#include "navigation.h"

#include <QVariantMap>

#include <algorithm>

namespace aurelo {
namespace {

// Ctrl+1 onwards, one for each navigation item (up to nine).
QStringList pageSequences()
{
    QStringList sequences;
    for (qsizetype digit = 1; digit <= std::min<qsizetype>(navItems().size(), 9); ++digit)
        sequences.append(QStringLiteral("Ctrl+%1").arg(digit));
    return sequences;
}

} // namespace

const QList<KeyboardShortcut>& keyboardShortcuts()
{
    static const QList<KeyboardShortcut> shortcuts{
        {QStringLiteral("new"),
         {QStringLiteral("Ctrl+N")},
         QStringLiteral("Ctrl+N"),
         QStringLiteral("Add an entry, goal, account or transfer rule on the current page")},
        {QStringLiteral("pages"), pageSequences(),
         QStringLiteral("Ctrl+1 … Ctrl+%1").arg(pageSequences().size()),
         QStringLiteral("Open the pages in the order of the navigation")},
        {QStringLiteral("search"),
         {QStringLiteral("Ctrl+F")},
         QStringLiteral("Ctrl+F"),
         QStringLiteral("Search every month; Enter opens the chosen result, Escape goes back")},
        {QStringLiteral("privacy"),
         {QStringLiteral("Ctrl+Shift+H")},
         QStringLiteral("Ctrl+Shift+H"),
         QStringLiteral("Hide or show every amount")},
        {QStringLiteral("settings"),
         {QStringLiteral("Ctrl+,")},
         QStringLiteral("Ctrl+,"),
         QStringLiteral("Open settings")},
        {QStringLiteral("undo"),
         {QStringLiteral("Ctrl+Z")},
         QStringLiteral("Ctrl+Z"),
         QStringLiteral("Undo the last change")},
        {QStringLiteral("redo"),
         {QStringLiteral("Ctrl+Shift+Z"), QStringLiteral("Ctrl+Y")},
         QStringLiteral("Ctrl+Shift+Z, Ctrl+Y"),
         QStringLiteral("Redo the change undone last")},
        {QStringLiteral("quit"),
         {QStringLiteral("Ctrl+Q"), QStringLiteral("Ctrl+W")},
         QStringLiteral("Ctrl+Q, Ctrl+W"),
         QStringLiteral("Quit once everything is saved")},
        {QString(),
         {},
         QStringLiteral("Tab, Shift+Tab"),
         QStringLiteral("Move to the next or previous control")},
        {QString(), {}, QStringLiteral("Space, Enter"), QStringLiteral("Press the focused button")},
        {QString(), {}, QStringLiteral("Enter"), QStringLiteral("Save the open form")},
        {QString(), {}, QStringLiteral("Escape"), QStringLiteral("Close the open sheet or dialog")},
        {QString(), {}, QStringLiteral("Up, Down"), QStringLiteral("Move between the navigation items")},
    };
    return shortcuts;
}

QStringList shortcutSequences(const QString& id)
{
    if (id.isEmpty())
        return {};
    for (const KeyboardShortcut& shortcut : keyboardShortcuts()) {
        if (shortcut.id == id)
            return shortcut.sequences;
    }
    return {};
}

QString newItemKind(const QString& pageKey)
{
    if (transactionTypeOf(pageKey))
        return pageKey;
    if (pageKey == QLatin1String("dashboard"))
        return QStringLiteral("networth");
    if (pageKey == QLatin1String("goals"))
        return QStringLiteral("goal");
    if (pageKey == QLatin1String("accounts"))
        return QStringLiteral("account");
    if (pageKey == QLatin1String("transfers"))
        return QStringLiteral("rule");
    return {};
}

QString pageForDigit(int digit)
{
    const QList<NavItem>& items = navItems();
    if (digit < 1 || digit > std::min<qsizetype>(items.size(), 9))
        return {};
    return items.at(digit - 1).key;
}

QVariantList KeyboardShortcuts::sequences(const QString& id)
{
    QVariantList list;
    for (const QString& sequence : shortcutSequences(id))
        list.append(sequence);
    return list;
}

QVariantList KeyboardShortcuts::items()
{
    QVariantList list;
    for (const KeyboardShortcut& shortcut : keyboardShortcuts())
        list.append(QVariantMap{{QStringLiteral("keys"), shortcut.keys},
                                {QStringLiteral("description"), shortcut.description}});
    return list;
}

} // namespace aurelo
