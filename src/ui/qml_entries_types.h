// Publishes the rules of the monthly entry pages to QML: the entry form, the
// list page, the copy-month dialog, the quick-add button, the month picker and
// the date picker every form shares.
#pragma once

#include "copy_month.h"
#include "date_pick.h"
#include "entry_form.h"
#include "filter_bar.h"
#include "month_picker.h"
#include "quick_add.h"
#include "transaction_page.h"

#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

namespace aurelo {

struct EntryFormForeign {
    Q_GADGET
    QML_FOREIGN(aurelo::EntryForm)
    QML_NAMED_ELEMENT(EntryForm)
};

struct TransactionPageForeign {
    Q_GADGET
    QML_FOREIGN(aurelo::TransactionPage)
    QML_NAMED_ELEMENT(TransactionPage)
};

// Named apart from the dialog view CopyMonthDialog.qml, which holds one.
struct CopyMonthForeign {
    Q_GADGET
    QML_FOREIGN(aurelo::CopyMonthDialog)
    QML_NAMED_ELEMENT(CopyMonth)
};

struct QuickAddForeign {
    Q_GADGET
    QML_FOREIGN(aurelo::QuickAdd)
    QML_NAMED_ELEMENT(QuickAdd)
};

// The list page's typed values, so the views' tools know their properties.
struct FilterChipDataForeign {
    Q_GADGET
    QML_FOREIGN(aurelo::FilterChipData)
    QML_VALUE_TYPE(filterChipData)
};

struct TypeTotalDataForeign {
    Q_GADGET
    QML_FOREIGN(aurelo::TypeTotalData)
    QML_VALUE_TYPE(typeTotalData)
};

struct MonthPickerForeign {
    Q_GADGET
    QML_FOREIGN(aurelo::MonthPicker)
    QML_NAMED_ELEMENT(MonthPicker)
};

struct ChipOverflowForeign {
    Q_GADGET
    QML_FOREIGN(aurelo::ChipOverflow)
    QML_NAMED_ELEMENT(ChipOverflow)
};

struct DatePickForeign {
    Q_GADGET
    QML_FOREIGN(aurelo::DatePick)
    QML_NAMED_ELEMENT(DatePick)
};

} // namespace aurelo
