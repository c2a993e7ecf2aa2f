// The year in review as a document: laid out on A4 or Letter pages, its
// charts drawn as vectors, the page numbers, the year and the day it was made
// at the foot of each page. One layout serves the PDF file and the printer.
#pragma once

#include "review_texts.h"

#include <QDate>
#include <QPageSize>
#include <QString>

#include <optional>

class QPagedPaintDevice;
class QPainter;

namespace aurelo {

class ReviewDocument {
public:
    ReviewDocument(YearReview review, Argb accent, QDate made);

    // Paints every page on `device`; false when no painter could begin on it.
    bool paint(QPagedPaintDevice* device) const;
    [[nodiscard]] QString title() const { return m_texts.title; }
    // How many pages it takes on a page of `size`.
    [[nodiscard]] int pageCount(const QPageSize& size) const;

    // A4, or Letter where the system's territory prints on Letter.
    static QPageSize systemPageSize();

private:
    struct Layout;
    // Lays the document out on pages of `pageSize` points; paints it when `painter` is given.
    int layOut(QPainter* painter, QPagedPaintDevice* device, QSizeF pageSize, int pageTotal) const;

    YearReview m_review;
    ReviewTexts m_texts;
    Argb m_accent;
    QDate m_made;
};

// Writes the document to `path` as a PDF file: into a temporary file beside it
// that takes its name once whole, so a failed write leaves no half a file and
// keeps a file of that name as it was. The reason when it failed.
std::optional<QString> writeReviewPdf(const ReviewDocument& document, const QString& path,
                                      const QPageSize& pageSize = ReviewDocument::systemPageSize());

} // namespace aurelo
