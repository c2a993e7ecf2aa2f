// Saves the report page's year in review as a PDF file the person names, and
// prints it through the system's print dialog.
#pragma once

#include "year_review_page.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace aurelo {

class ReviewPrinter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(aurelo::YearReviewPage* page READ page WRITE setPage NOTIFY pageChanged FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] YearReviewPage* page() const { return m_page; }
    void setPage(YearReviewPage* page);

    // Asks where to save, proposing "Aurelo <year> review.pdf" in the documents
    // folder, and writes the file there.
    Q_INVOKABLE void saveAsPdf();
    // Writes the file to `path`; the message says how it went.
    Q_INVOKABLE void writePdf(const QString& path);
    // Opens the system's print dialog and prints what it was given.
    Q_INVOKABLE void printReview();

Q_SIGNALS:
    void pageChanged();
    // What to tell the person once a save or print is over, in the colour of
    // a message that went well or of one that failed.
    void finished(const QString& message, const QString& color);

private:
    QPointer<YearReviewPage> m_page;
};

} // namespace aurelo
