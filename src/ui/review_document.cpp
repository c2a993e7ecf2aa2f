/*
 * Lays the year in review out on pages measured in points and paints it. layOut moves a Layout
 * cursor down each page, placing the header, figures, charts, tables and fund line, and starts a
 * page whenever the next block would cross into the foot. The same pass runs twice. The first has
 * no painter and only counts pages, and the second paints with that total so each foot can show
 * the page number against it. writeReviewPdf paints onto a PDF writer over a save file that is
 * committed only when painting succeeded.
 */
#include "review_document.h"

#include "icon_font.h"
#include "line_chart.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>

namespace aurelo {
namespace {

// Sizes in points: the painter is scaled so that one unit is a point on any device.
constexpr double kMargin = 42;
// Room kept above the bottom margin for the foot. On A4 (about 595 by 842 points) content stops at
// 842 − 42 − 26 = 774.
constexpr double kFootRoom = 26;
constexpr double kChartHeight = 150;
constexpr double kRowHeight = 17;
// The paper's ink is the colour the review gives a figure with no sign to show.
constexpr Argb kInk = kReviewNeutralColor;
constexpr Argb kMuted = 0xFF607D8B;
constexpr Argb kFaint = 0xFF90A4AE;
constexpr Argb kRule = 0xFFE3E9EC;
constexpr Argb kStripe = 0xFFF5F7FA;

// The pixel size equals points because the painter is scaled to points. Hinting is off so glyph
// shapes follow the outline at every resolution.
QFont font(int size, QFont::Weight weight = QFont::Normal)
{
    QFont f = textFont();
    f.setPixelSize(size);
    f.setWeight(weight);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QColor color(Argb argb)
{
    return QColor::fromRgba(argb);
}

} // namespace

// Where the layout stands: the page, the height used on it, and the painter
// when it paints (none while it only counts the pages).
struct ReviewDocument::Layout {
    // Null on the counting pass. The device is used only when a painter is set.
    QPainter* painter = nullptr;
    QPagedPaintDevice* device = nullptr;
    QSizeF page;
    // 0 on the counting pass, which runs before the total is known.
    int pageTotal = 0;
    QString footText;
    int pageNumber = 1;
    // Cursor from the top of the current page, in points.
    double y = kMargin;

    [[nodiscard]] double left() const { return kMargin; }
    [[nodiscard]] double width() const { return page.width() - 2 * kMargin; }
    [[nodiscard]] double bottom() const { return page.height() - kMargin - kFootRoom; }

    // The rule sits 10 points below bottom(), with the left text and the page text on one line
    // under it.
    void foot() const
    {
        if (!painter)
            return;
        const double top = page.height() - kMargin - kFootRoom + 10;
        painter->setPen(QPen(color(kRule), 0.75));
        painter->drawLine(QPointF(left(), top), QPointF(left() + width(), top));
        painter->setFont(font(8));
        painter->setPen(color(kFaint));
        const QRectF line(left(), top + 4, width(), 12);
        painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter, footText);
        painter->drawText(line, Qt::AlignRight | Qt::AlignVCenter, reviewPageText(pageNumber, pageTotal));
    }

    // The foot goes on the page being left. pageNumber advances on both passes, so counting yields
    // the same total that painting uses.
    void newPage()
    {
        foot();
        if (painter)
            device->newPage();
        ++pageNumber;
        y = kMargin;
    }

    // Starts a new page unless `height` more fits on this one.
    void keep(double height)
    {
        // The y > kMargin check keeps a block taller than a page on a fresh page instead of
        // breaking again before anything is drawn.
        if (y + height > bottom() && y > kMargin)
            newPage();
    }

    void text(const QRectF& box, const QString& s, const QFont& f, Argb ink, int flags = Qt::AlignLeft) const
    {
        if (!painter)
            return;
        painter->setFont(f);
        painter->setPen(color(ink));
        // Text too wide for its box ends with an ellipsis rather than running into the next cell.
        const QString shown = QFontMetricsF(f).elidedText(s, Qt::ElideRight, box.width());
        painter->drawText(box, flags | Qt::AlignVCenter, shown);
    }

    void heading(const QString& s, double below = 6)
    {
        // Keeps the heading with about 40 points of what follows so it never ends a page alone.
        keep(22 + 40);
        text(QRectF(left(), y, width(), 18), s, font(13, QFont::Bold), kInk);
        y += 18 + below;
    }

    // Figures side by side: label, value, and where the value comes from.
    void figures(const QList<ReviewFigure>& list)
    {
        if (list.isEmpty())
            return;
        keep(46);
        // Equal shares of the width: on A4, 511 points for three figures gives about 170 each,
        // less 8 between them.
        const double cell = width() / double(list.size());
        for (qsizetype i = 0; i < list.size(); ++i) {
            const ReviewFigure& f = list[i];
            const double x = left() + double(i) * cell;
            text(QRectF(x, y, cell - 8, 12), f.label, font(9), kMuted);
            text(QRectF(x, y + 13, cell - 8, 18), f.value, font(14, QFont::Bold), f.color);
            text(QRectF(x, y + 32, cell - 8, 11), f.detail, font(8), kFaint);
        }
        // Past the detail line, which ends at y + 43, plus a gap.
        y += 52;
    }

    void chart(const QString& title, const QList<LineSeriesData>& series, const QStringList& months)
    {
        keep(kChartHeight + 34);
        text(QRectF(left(), y, width() / 2, 14), title, font(9, QFont::DemiBold), kMuted);
        // The names of the series at the right of the title, each after a bar in its colour.
        double x = left() + width();
        // A legend appears only with two or more series. Walking from the last series to the
        // first, right to left, leaves them in their own order ending at the right edge. Each gets
        // its name, a 12-point bar 4 points before it, and a 12-point gap before the next name.
        for (auto it = series.crbegin(); it != series.crend() && series.size() > 1; ++it) {
            const double w = QFontMetricsF(font(9)).horizontalAdvance(it->name);
            x -= w;
            text(QRectF(x, y, w + 1, 14), it->name, font(9), kMuted);
            x -= 16;
            if (painter)
                painter->fillRect(QRectF(x, y + 6, 12, 2.5), color(it->color));
            x -= 12;
        }
        y += 18;
        // The chart is built only when painting; counting only needs its height.
        if (painter) {
            LineChartModel model;
            model.setSeries(series);
            model.setLabels(months);
            model.setRange(ChartRange::y1);
            LineChart plot;
            plot.setSize(QSizeF(width(), kChartHeight));
            plot.setModel(&model);
            painter->save();
            painter->translate(left(), y);
            // Keeps the plot from drawing outside its box.
            painter->setClipRect(QRectF(0, 0, width(), kChartHeight));
            plot.paint(painter);
            painter->restore();
        }
        y += kChartHeight + 14;
    }

    void tableHead(const ReviewTable& table, const QList<double>& widths)
    {
        double x = left() + 14;
        for (qsizetype c = 0; c < table.columns.size(); ++c) {
            // Rows start 14 points in to leave room for the colour mark, so the first column gives
            // up those 14 and the last column ends at the right edge.
            const double w = widths[c] - (c == 0 ? 14 : 0);
            text(QRectF(x, y, w - 6, 14), table.columns[c], font(8, QFont::DemiBold), kFaint,
                 c == 0 ? Qt::AlignLeft : Qt::AlignRight);
            x += w;
        }
        y += 15;
    }

    void table(const ReviewTable& table)
    {
        // Keeps the title, the head and two rows together.
        keep(24 + 15 + 2 * kRowHeight);
        text(QRectF(left(), y, width(), 16), table.title, font(11, QFont::Bold), kInk);
        y += 20;
        if (table.rows.isEmpty()) {
            text(QRectF(left(), y, width(), 14), table.emptyText, font(9), kFaint);
            y += 26;
            return;
        }
        // The first column takes what the others leave; a wide column takes two of their widths.
        const qsizetype others = table.columns.size() - 1;
        const qsizetype units = others + (table.wideColumn > 0 ? 1 : 0);
        // Each other column is capped at 96 points, and all units together at 55% of the width. On
        // A4 (511) with three other columns, one of them wide, there are 4 units of 70.26. That
        // gives 140.5 for the wide column and 229.9 for the first.
        const double other = units > 0 ? std::min(96.0, width() * 0.55 / double(units)) : 0;
        QList<double> widths{width() - double(units) * other};
        for (qsizetype c = 1; c <= others; ++c)
            widths.append(c == table.wideColumn ? 2 * other : other);
        tableHead(table, widths);
        for (qsizetype r = 0; r < table.rows.size(); ++r) {
            // On each new page the column head is repeated before the row.
            if (y + kRowHeight > bottom()) {
                newPage();
                tableHead(table, widths);
            }
            if (painter) {
                if (r % 2 == 1)
                    painter->fillRect(QRectF(left(), y, width(), kRowHeight), color(kStripe));
                // value() yields a default Argb when there is no colour for row r, rather than
                // indexing past the list.
                painter->fillRect(QRectF(left() + 4, y + kRowHeight / 2 - 3, 6, 6),
                                  color(table.rowColors.value(r)));
            }
            double x = left() + 14;
            const QStringList& cells = table.rows[r];
            // Cells beyond the column count are dropped.
            for (qsizetype c = 0; c < cells.size() && c < widths.size(); ++c) {
                const double w = widths[c] - (c == 0 ? 14 : 0);
                text(QRectF(x, y, w - 6, kRowHeight), cells[c], c == 0 ? font(10) : font(10, QFont::DemiBold),
                     c == 0 ? kMuted : kInk, c == 0 ? Qt::AlignLeft : Qt::AlignRight);
                x += w;
            }
            y += kRowHeight;
        }
        y += 16;
    }
};

ReviewDocument::ReviewDocument(YearReview review, Argb accent, QDate made)
    : m_review(std::move(review)), m_texts(reviewTexts(m_review)), m_accent(accent), m_made(made)
{
}

QPageSize ReviewDocument::systemPageSize()
{
    return QPageSize(usesLetterPaper(QLocale::system().territory()) ? QPageSize::Letter : QPageSize::A4);
}

// Returns the number of the last page, which is the page count.
int ReviewDocument::layOut(QPainter* painter, QPagedPaintDevice* device, QSizeF pageSize, int pageTotal) const
{
    Layout at{painter, device, pageSize, pageTotal,
              QStringLiteral("Aurelo · %1 · %2").arg(m_texts.title, reviewMadeText(m_made))};
    at.text(QRectF(at.left(), at.y, at.width(), 12), QStringLiteral("Aurelo"), font(9, QFont::DemiBold),
            m_accent);
    at.y += 14;
    at.text(QRectF(at.left(), at.y, at.width(), 28), m_texts.title, font(22, QFont::Bold), kInk);
    at.y += 30;
    at.text(QRectF(at.left(), at.y, at.width(), 12), reviewMadeText(m_made), font(9), kFaint);
    at.y += 26;

    // Without data the document is its header and the empty text on a single page.
    if (!m_review.hasData) {
        at.text(QRectF(at.left(), at.y, at.width(), 16), m_texts.emptyText, font(11), kMuted);
        at.foot();
        return at.pageNumber;
    }

    const QStringList months = reviewMonths(m_review);
    at.heading(QStringLiteral("Net worth"));
    at.figures(m_texts.netWorth);
    at.chart(QStringLiteral("Net worth by month"), {reviewNetWorthSeries(m_review, m_accent)}, months);

    at.heading(QStringLiteral("Savings"));
    at.figures(m_texts.savings);
    at.chart(QStringLiteral("Income and expenses by month"), reviewIncomeExpenseSeries(m_review), months);

    for (const ReviewTable& table : m_texts.tables)
        at.table(table);

    // Keeps the fund heading, value and detail on one page.
    at.keep(60);
    at.heading(m_texts.fund.label, 2);
    at.text(QRectF(at.left(), at.y, at.width(), 18), m_texts.fund.value, font(14, QFont::Bold),
            m_texts.fund.color);
    at.y += 20;
    at.text(QRectF(at.left(), at.y, at.width(), 12), m_texts.fund.detail, font(9), kFaint);
    at.foot();
    return at.pageNumber;
}

int ReviewDocument::pageCount(const QPageSize& size) const
{
    return layOut(nullptr, nullptr, size.sizePoints(), 0);
}

bool ReviewDocument::paint(QPagedPaintDevice* device) const
{
    QPainter painter;
    if (!painter.begin(device))
        return false;
    // One unit a point, whatever the device's resolution.
    const double scale = device->logicalDpiX() / 72.0;
    // A PDF writer at 72 dpi gets a scale of 1. A 1200 dpi printer gets about 16.7.
    painter.scale(scale, scale);
    // The area inside the device's own margins; for the PDF these are zero, so it is the whole
    // page.
    const QSizeF page = device->pageLayout().paintRectPoints().size();
    // Two passes: the first counts the pages, and the second paints with that total in each foot.
    const int total = layOut(nullptr, nullptr, page, 0);
    layOut(&painter, device, page, total);
    return painter.end();
}

std::optional<QString> writeReviewPdf(const ReviewDocument& document, const QString& path,
                                      const QPageSize& pageSize)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    bool painted = false;
    {
        QPdfWriter writer(&file);
        // At 72 dpi, logicalDpiX is 72, so paint's scale is 1.
        writer.setResolution(72);
        writer.setPageSize(pageSize);
        // With zero margins, only kMargin sets the white edge of the page.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
        writer.setCreator(QStringLiteral("Aurelo"));
        writer.setTitle(document.title());
        painted = document.paint(&writer);
    }
    if (!painted) {
        // Drops the temporary file and leaves any existing file at path untouched.
        file.cancelWriting();
        return QStringLiteral("the document could not be drawn");
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace aurelo
