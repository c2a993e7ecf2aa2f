// The window's keyboard shortcuts, written once: the window registers their
// key sequences and the settings page lists them with what they do.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace aurelo {

struct KeyboardShortcut {
    QString id;            // how the window asks for the sequences; empty for keys it does not register
    QStringList sequences; // as QKeySequence reads them, first one shown
    QString keys;          // as the list shows them
    QString description;
};

// Every shortcut in the order the list shows them.
const QList<KeyboardShortcut>& keyboardShortcuts();

// The key sequences of the shortcut with this id; empty for an unknown id.
QStringList shortcutSequences(const QString& id);

// What Ctrl+N makes on a page: "networth", "income" or "expense" for a new
// entry of that kind (the dashboard makes a net worth entry), "goal",
// "account" or "rule"; empty on pages where nothing is new.
QString newItemKind(const QString& pageKey);

// The page Ctrl+1, Ctrl+2 … opens: the navigation items in order; empty for a digit without one.
QString pageForDigit(int digit);

// The same, for QML.
class KeyboardShortcuts : public QObject {
    Q_OBJECT
    // Maps of keys and description, in the list's order.
    Q_PROPERTY(QVariantList items READ items CONSTANT FINAL)

public:
    using QObject::QObject;
    [[nodiscard]] static QVariantList items();
    // As a list a Shortcut's `sequences` takes.
    Q_INVOKABLE static QVariantList sequences(const QString& id);
    Q_INVOKABLE static QString newItemKind(const QString& pageKey) { return aurelo::newItemKind(pageKey); }
    Q_INVOKABLE static QString pageForDigit(int digit) { return aurelo::pageForDigit(digit); }
};

} // namespace aurelo
