// The shell's navigation: the items of the sidebar and drawer, page titles and
// the quick-add button's label.
#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

namespace aurelo {

struct NavItem {
    QString key;
    QString label;
    QString icon; // a name of the bundled icon font
};

// The navigation items in order; the settings item stands apart.
const QList<NavItem>& navItems();
const NavItem& settingsNavItem();

// "Settings", "Emergency Fund", the label of the item with that key, or "Dashboard".
QString pageTitle(const QString& key);

// The shell's quick add: "Add Net Worth", "Add Income" or "Add Expense"; empty on other pages.
QString quickAddLabel(const QString& key);
// The label of the floating add button of the page with that key: the
// shell's quick add on the three list pages, the page's own on the goals,
// accounts and auto transfers pages ("Add Goal"); empty on pages without one.
QString pageAddLabel(const QString& key);

// The same, for QML bindings.
class Navigation : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList items READ items CONSTANT FINAL)
    Q_PROPERTY(QVariantMap settingsItem READ settingsItem CONSTANT FINAL)

public:
    using QObject::QObject;
    [[nodiscard]] static QVariantList items();
    [[nodiscard]] static QVariantMap settingsItem();
    Q_INVOKABLE static QString pageTitle(const QString& key) { return aurelo::pageTitle(key); }
    Q_INVOKABLE static QString quickAddLabel(const QString& key) { return aurelo::quickAddLabel(key); }
    Q_INVOKABLE static QString pageAddLabel(const QString& key) { return aurelo::pageAddLabel(key); }
    // Whether the page shows the floating add button, which a message at the
    // window's foot then stands above.
    Q_INVOKABLE static bool hasAddButton(const QString& key) { return !aurelo::pageAddLabel(key).isEmpty(); }
    // The quick-add button is extended from this window width on, round below it.
    Q_INVOKABLE static bool quickAddExtended(double windowWidth) { return windowWidth >= 420; }
    // The desktop arrangement from this shell width on, the narrow one below it.
    Q_INVOKABLE static bool isDesktopWidth(double width) { return width >= 900; }
};

} // namespace aurelo
