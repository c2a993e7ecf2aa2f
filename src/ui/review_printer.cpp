/*
 * Connects the report page to ReviewDocument. Each action builds a document from the page's review
 * and accent, dated today. It then either writes the document as a PDF at a path chosen in a file
 * dialog or paints it on a printer chosen in the print dialog, and reports through finished.
 */
#include "review_printer.h"

#include "clock.h"
#include "review_document.h"

#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace aurelo {
namespace {

// Built anew for each use, so it shows the page's review as it stands at that moment.
ReviewDocument documentOf(const YearReviewPage& page)
{
    return ReviewDocument(page.review(), page.accent(), clock::now().date());
}

} // namespace

void ReviewPrinter::setPage(YearReviewPage* page)
{
    if (m_page == page)
        return;
    m_page = page;
    Q_EMIT pageChanged();
}

void ReviewPrinter::saveAsPdf()
{
    if (!m_page)
        return;
    // The documents folder, or home when the platform gives none.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    const QString path = QFileDialog::getSaveFileName(nullptr, QStringLiteral("Save the year in review"),
                                                      QDir(folder).filePath(reviewFileName(m_page->year())),
                                                      QStringLiteral("PDF files (*.pdf)"));
    // An empty path means the dialog was cancelled.
    if (!path.isEmpty())
        writePdf(path);
}

void ReviewPrinter::writePdf(const QString& path)
{
    if (!m_page)
        return;
    if (const auto error = writeReviewPdf(documentOf(*m_page), path))
        Q_EMIT finished(reviewSaveFailedMessage(path, *error), argbName(reviewMessageColor(true)));
    else
        Q_EMIT finished(reviewSavedMessage(path), argbName(reviewMessageColor(false)));
}

void ReviewPrinter::printReview()
{
    if (!m_page)
        return;
    // The document scales itself from the printer's resolution to points.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(ReviewDocument::systemPageSize());
    printer.setDocName(documentOf(*m_page).title());
    QPrintDialog dialog(&printer);
    dialog.setWindowTitle(QStringLiteral("Print the year in review"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Only a failure to begin painting is reported; a print that goes through emits nothing.
    if (!documentOf(*m_page).paint(&printer))
        Q_EMIT finished(reviewPrintFailedMessage(), argbName(reviewMessageColor(true)));
}

} // namespace aurelo
