// Realistic data sets for the storage benchmarks: twenty years of monthly
// entries with goals, an emergency-fund log, accounts and transfer rules.
#pragma once

#include "models.h"

#include <QDate>

namespace aurelo::bench {

// About `entries` net worth, income and expense entries in all, spread over
// the 240 months ending with `lastMonth` (only its year and month count);
// texts include commas, quotes and non-ASCII letters.
StorageData generateDataSet(qsizetype entries, quint64 seed = 20240412, QDate lastMonth = QDate(2025, 12, 1));

} // namespace aurelo::bench
