// The year in review in the real views and as a document: the page opened by
// its shortcut with its figures named for a screen reader, the PDF file
// written whole (its pages, text and fonts read back with the system's PDF
// tools), a failed save that leaves nothing behind, and the printer's pages.
#include "keyboard_shortcuts.h"
#include "navigation.h"
#include "review_document.h"
#include "ui_test_support.h"
#include "year_review.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace aurelo;
using namespace aurelo::testing;

namespace {

// The output of one of the PDF tools (poppler-utils, installed by scripts/setup).
QString pdfTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << process.errorString().toStdString()
                      << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pdfPages(const QString& path)
{
    for (const QString& line : pdfTool(QStringLiteral("pdfinfo"), {path}).split(u'\n')) {
        if (line.startsWith(QLatin1String("Pages:")))
            return line.sliced(6).trimmed().toInt();
    }
    return 0;
}

// Every font the file uses, as pdffonts lists them: name and whether it is embedded.
QStringList notEmbeddedFonts(const QString& path)
{
    QStringList missing;
    const QStringList lines = pdfTool(QStringLiteral("pdffonts"), {path}).split(u'\n', Qt::SkipEmptyParts);
    for (qsizetype i = 2; i < lines.size(); ++i) { // after the heading and its rule
        const QStringList columns = lines[i].split(u' ', Qt::SkipEmptyParts);
        // name type [type] encoding emb sub uni object generation
        if (columns.size() < 7 || columns.at(columns.size() - 5) != QLatin1String("yes"))
            missing.append(lines[i]);
    }
    return missing;
}

QString pdfText(const QString& path, int page = 0)
{
    QStringList arguments{QStringLiteral("-layout")};
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                  << QString::number(page);
    return pdfTool(QStringLiteral("pdftotext"), arguments << path << QStringLiteral("-"));
}

QString accessibleName(QObject* object)
{
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(object);
    return node ? node->text(QAccessible::Name) : QString();
}

class Report : public ::testing::Test {
protected:
    void SetUp() override
    {
        QAccessible::setActive(true);
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override { QAccessible::setActive(false); }

    QTemporaryDir dir;
};

TEST_F(Report, ItsShortcutOpensItAndItsFiguresAreNamed)
{
    ViewHarness harness({fixtureDir()});
    harness.session().state().setPage(QStringLiteral("dashboard"));
    harness.waitUntilStill();
    const int digit = int(navItems().size());
    ASSERT_EQ(pageForDigit(digit), QStringLiteral("reports"));
    QTest::keyClick(harness.window(), Qt::Key(Qt::Key_0 + digit), Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return isShown(harness.find(QStringLiteral("reportTitle"))); }, 3000));
    EXPECT_EQ(harness.find(QStringLiteral("reportTitle"))->property("text").toString(),
              QStringLiteral("2026 in review")); // the fixture's month is in 2026
    // The page takes the focus on its first control, the year's arrow or a button.
    ASSERT_TRUE(QTest::qWaitFor([&] { return harness.window()->activeFocusItem() != nullptr; }, 3000));

    const QString end = accessibleName(harness.find(QStringLiteral("reviewNetWorthCard_figure1")));
    EXPECT_TRUE(end.startsWith(QStringLiteral("At the end: "))) << end.toStdString();
    EXPECT_TRUE(end.endsWith(QStringLiteral("2026"))) << end.toStdString();
    const QString row = accessibleName(
        findIn(harness, QStringLiteral("reviewTable_expense"), QStringLiteral("reviewTable_expense_row0")));
    EXPECT_TRUE(row.contains(QStringLiteral("of the year"))) << row.toStdString();
    EXPECT_FALSE(isShown(harness.find(QStringLiteral("reportEmptyText"))));
}

TEST_F(Report, SavedPdfHoldsTheFiguresOnNumberedPagesWithItsFontsEmbedded)
{
    ViewHarness harness({fixtureDir()});
    harness.session().state().setPage(QStringLiteral("reports"));
    harness.waitUntilStill();
    QObject* printer = harness.find(QStringLiteral("reviewPrinter"));
    ASSERT_TRUE(printer);
    QSignalSpy finished(printer, SIGNAL(finished(QString,QString)));
    const QString path = dir.filePath(QStringLiteral("Aurelo 2026 review.pdf"));
    QMetaObject::invokeMethod(printer, "writePdf", Q_ARG(QString, path));
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.first().first().toString(), QStringLiteral("Saved Aurelo 2026 review.pdf"));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF-"));
    const YearReview review = yearReview(harness.session().state().snapshot(), 2026);
    const ReviewTexts texts = reviewTexts(review);
    const int pages = pdfPages(path);
    EXPECT_GE(pages, 2);
    EXPECT_EQ(pages, ReviewDocument(review, 0, QDate()).pageCount(ReviewDocument::systemPageSize()));

    const QString text = pdfText(path).simplified();
    const QString first = pdfText(path, 1);
    EXPECT_TRUE(first.contains(QStringLiteral("2026 in review")));
    EXPECT_TRUE(first.contains(QStringLiteral("Made on 16 December 2026"))); // the harness's today
    EXPECT_TRUE(pdfText(path, pages).contains(QStringLiteral("Page %1 of %1").arg(pages)));
    for (const ReviewFigure& figure : texts.netWorth + texts.savings)
        EXPECT_TRUE(text.contains(figure.value)) << figure.label.toStdString();
    for (const ReviewTable& table : texts.tables) {
        EXPECT_TRUE(text.contains(table.title)) << table.title.toStdString();
        for (const QStringList& cells : table.rows)
            EXPECT_TRUE(text.contains(cells.at(1))) << cells.join(u' ').toStdString();
    }
    EXPECT_TRUE(notEmbeddedFonts(path).isEmpty()) << notEmbeddedFonts(path).join(u'\n').toStdString();
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(path).fileName()});
}

TEST_F(Report, AFailedSaveLeavesNothingAndAWholeSaveReplacesTheOldFile)
{
    ViewHarness harness({fixtureDir()});
    const ReviewDocument document(yearReview(harness.session().state().snapshot(), 2026), 0xFF00897B,
                                  QDate(2026, 12, 16));
    // A folder where the file would go: nothing is written, nothing is left beside it.
    const QString taken = dir.filePath(QStringLiteral("taken.pdf"));
    ASSERT_TRUE(QDir().mkpath(taken));
    EXPECT_TRUE(writeReviewPdf(document, taken).has_value());
    EXPECT_TRUE(writeReviewPdf(document, dir.filePath(QStringLiteral("missing/a.pdf"))).has_value());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("taken.pdf")});

    const QString path = dir.filePath(QStringLiteral("review.pdf"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older file");
    old.close();
    EXPECT_FALSE(writeReviewPdf(document, path).has_value());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_TRUE(old.readAll().startsWith("%PDF-"));
}

TEST_F(Report, AYearWithoutEntriesSaysSoAndThePrinterGetsTheSamePages)
{
    ViewHarness harness({fixtureDir()});
    const QString empty = dir.filePath(QStringLiteral("empty.pdf"));
    ASSERT_FALSE(
        writeReviewPdf(ReviewDocument(yearReview(StorageData{}, 2019), 0xFF00897B, QDate(2026, 12, 16)),
                       empty, QPageSize(QPageSize::A4)));
    EXPECT_EQ(pdfPages(empty), 1);
    EXPECT_TRUE(pdfText(empty).simplified().contains(QStringLiteral("Nothing was recorded in 2019")));

    // The printer draws at its own resolution on Letter; the pages are the document's all the same.
    const ReviewDocument document(yearReview(harness.session().state().snapshot(), 2026), 0xFF00897B,
                                  QDate(2026, 12, 16));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFileName(printed);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    ASSERT_TRUE(document.paint(&printer));
    EXPECT_EQ(pdfPages(printed), document.pageCount(QPageSize(QPageSize::Letter)));
    EXPECT_TRUE(pdfText(printed, 1).contains(QStringLiteral("2026 in review")));
}

} // namespace
