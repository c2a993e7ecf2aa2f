// Realistic data sets for the storage benchmarks: twenty years of monthly
// entries with goals, an emergency-fund log, accounts and transfer rules.
#pragma once

#include "models.h"

namespace aurelo::bench {

// About `entries` net worth, income and expense entries in all, spread over
// 240 months; texts include commas, quotes and non-ASCII letters.
StorageData generateDataSet(qsizetype entries, quint64 seed = 20240412);

} // namespace aurelo::bench
