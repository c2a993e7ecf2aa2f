// Publishes the rules of the goals, accounts and auto transfers pages to QML.
#pragma once

#include "account_editor.h"
#include "accounts_page.h"
#include "auto_transfers_page.h"
#include "goals_page.h"
#include "transfer_rule_editor.h"

#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

namespace aurelo {

struct GoalsPageForeign {
    Q_GADGET
    QML_FOREIGN(aurelo::GoalsPage)
    QML_NAMED_ELEMENT(GoalsPage)
};

struct AccountsPageForeign {
    Q_GADGET
    QML_FOREIGN(aurelo::AccountsPage)
    QML_NAMED_ELEMENT(AccountsPage)
};

struct AccountEditorForeign {
    Q_GADGET
    QML_FOREIGN(aurelo::AccountEditor)
    QML_NAMED_ELEMENT(AccountEditor)
};

struct AutoTransfersPageForeign {
    Q_GADGET
    QML_FOREIGN(aurelo::AutoTransfersPage)
    QML_NAMED_ELEMENT(AutoTransfersPage)
};

struct TransferRuleEditorForeign {
    Q_GADGET
    QML_FOREIGN(aurelo::TransferRuleEditor)
    QML_NAMED_ELEMENT(TransferRuleEditor)
};

} // namespace aurelo
