// Publishes the year in review's page rules to QML.
#pragma once

#include "year_review_page.h"

#include <QtQml/qqmlregistration.h>

namespace aurelo {

struct YearReviewPageForeign {
    Q_GADGET
    QML_FOREIGN(aurelo::YearReviewPage)
    QML_NAMED_ELEMENT(YearReviewPage)
};

} // namespace aurelo
