#include "keyboard_shortcuts.h"

#include "navigation.h"

#include <QVariantMap>

namespace aurelo {

const QList<KeyboardShortcut>& keyboardShortcuts()
{
    static const QList<KeyboardShortcut> shortcuts{
        {QStringLiteral("new"),
         {QStringLiteral("Ctrl+N")},
         QStringLiteral("Ctrl+N"),
         QStringLiteral("Add an entry, goal, account or transfer rule on the current page")},
        {QStringLiteral("pages"),
         {QStringLiteral("Ctrl+1"), QStringLiteral("Ctrl+2"), QStringLiteral("Ctrl+3"),
          QStringLiteral("Ctrl+4"), QStringLiteral("Ctrl+5"), QStringLiteral("Ctrl+6"),
          QStringLiteral("Ctrl+7")},
         QStringLiteral("Ctrl+1 … Ctrl+7"),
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
    if (pageKey == QLatin1String("networth") || pageKey == QLatin1String("income") ||
        pageKey == QLatin1String("expense"))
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
    if (digit < 1 || digit > items.size())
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
