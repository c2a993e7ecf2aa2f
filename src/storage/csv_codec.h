// Cells and rows of the data files: writing them, splitting a file into rows
// and reading typed values out of cells. Works on UTF-8 bytes; QStrings are
// built only for the text fields that need them.
#pragma once

#include "models.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace aurelo::csv {

// Where a writer hands its bytes on, a piece of whole rows at a time.
using PieceSink = std::function<void(QByteArrayView piece)>;

// Builds the bytes of one file: cells joined by ",", rows by "\n", no line
// break after the last row.
class Writer {
public:
    explicit Writer(qsizetype reserveBytes = 0);
    // Hands the bytes to `piece` whenever a row ends and about kPieceBytes
    // are written, and the rest at take(), so a file of any length holds
    // only a piece in memory.
    explicit Writer(PieceSink piece);

    static constexpr qsizetype kPieceBytes = qsizetype(1) << 20;

    // Room for about `bytes` in all, made at once; nothing when the bytes go out in pieces.
    void reserve(qsizetype bytes);

    // A text cell, quoted only when it holds a comma, a double quote or a line feed.
    Writer& text(QStringView value);
    Writer& optText(const std::optional<QString>& value);
    Writer& integer(qint64 value);
    Writer& number(double value);
    Writer& optNumber(const std::optional<double>& value);
    Writer& flag(bool value);
    Writer& color(Argb value);
    // A row of literal names.
    Writer& header(std::initializer_list<const char*> names);
    void endRow();

    // What is written; empty when the bytes went to a sink (the rest is handed over then).
    [[nodiscard]] QByteArray take();

private:
    void beginCell();
    // Room for `bytes` more bytes at the end of what is written.
    char* room(qsizetype bytes)
    {
        if (m_size + bytes > m_out.size())
            grow(bytes);
        return m_out.data() + m_size;
    }
    void grow(qsizetype bytes);
    void appendTextSlowly(QStringView value);

    PieceSink m_piece;
    QByteArray m_out; // written bytes, then spare room
    qsizetype m_size = 0;
    bool m_rowOpen = false;
    bool m_anyRow = false;
};

// The shortest text that reads back as the same double, appended without
// building a string; the same text as aurelo::shortestDouble.
void appendDouble(QByteArray& out, double value);

// One cell as it stood in the file: its bytes with quotes removed and
// doubled quotes undone, and whether it was quoted (a quoted cell is always text).
struct Cell {
    const char* data = nullptr;
    qsizetype size = 0;
    bool quoted = false;

    [[nodiscard]] QByteArrayView bytes() const { return {data, size}; }
};

using Row = std::vector<Cell>;

// How the text of a file was encoded.
enum class TextEncoding {
    Utf8,
    Utf8WithMark,
    Utf16LE, // with its byte-order mark
    Utf16BE, // with its byte-order mark
    // Not valid UTF-8: each byte that is not part of a valid UTF-8 sequence
    // was read as the Windows-1252 character it stands for.
    Windows1252,
};

struct DecodedText {
    QByteArray utf8; // valid UTF-8, without a byte-order mark
    TextEncoding encoding = TextEncoding::Utf8;
};

// A file's bytes as UTF-8 text. Every byte stands for a character, so
// nothing becomes U+FFFD that was not in the file; valid UTF-8 without a
// mark, by far the most common, is passed through as it is.
DecodedText decodeText(QByteArray bytes);

// Splits a whole file into rows. The header row is kept apart and every
// row whose first cell is empty is skipped; what is left are the records.
class Reader {
public:
    // Takes the file's bytes; "\r\n" is read as "\n" and a leading byte-order mark is ignored.
    explicit Reader(QByteArray bytes);

    // The cells of the header row as they stand (unquoted, untrimmed); empty for a blank file.
    [[nodiscard]] const QStringList& header() const { return m_header; }
    // Moves to the next record; false when there is none left.
    bool next();
    // Moves to the next row, whatever its first cell holds; false when there is none left.
    bool nextRow();
    [[nodiscard]] const Row& row() const { return m_row; }
    // The number of the current record's row in the file, the header being row 1.
    [[nodiscard]] qsizetype rowNumber() const { return m_rowNumber; }
    // A quick estimate of the number of records, to reserve lists: exact for
    // small files, from a sample for large ones.
    [[nodiscard]] qsizetype estimatedRows() const;

private:
    bool readRow();
    void releaseReadPart(const char* upTo);

    QByteArray m_bytes;
    const char* m_released = nullptr; // the bytes before this are handed back
    char* m_pos = nullptr;
    char* m_end = nullptr;
    Row m_row;
    QStringList m_header;
    qsizetype m_rowNumber = 0;
};

// The cells of the first line of a file (the text before the first line
// feed), unquoted, untyped and trimmed. Empty for a missing file or a blank line.
QStringList headerCells(const QByteArray& fileBytes);

// Shares one QString among equal short cells of a column (types, categories,
// months), so a large file does not hold a copy of "Essential" per row. Keeps
// a bounded number of distinct texts; the rest are built each time.
class TextPool {
public:
    TextPool();
    ~TextPool();
    TextPool(const TextPool&) = delete;
    TextPool& operator=(const TextPool&) = delete;

    QString text(QByteArrayView bytes);
    // The same text as one of the program's few-valued texts; the pool keeps
    // the handle, so a repeated cell costs no lock.
    InternedText interned(QByteArrayView bytes);

private:
    struct Entry;
    void rehash(qsizetype slotCount);
    // The entry of the text, added if there is room; -1 when it is not kept.
    qsizetype entryOf(QByteArrayView bytes);

    std::vector<quint64> m_slots; // hash in the high half, entry index + 1 in the low half
    std::vector<Entry> m_entries;
    qsizetype m_last = -1; // the entry found last: sorted files repeat a month row after row
};

// What an unquoted cell holds as a number: an integer when it reads as one,
// else a double when it reads as one. Quoted cells are never numbers.
struct NumberCell {
    enum class Kind { None, Integer, Double };
    Kind kind = Kind::None;
    qint64 integer = 0;
    double real = 0;
};
NumberCell typeCell(const Cell& cell);

// The integer a double stands for: truncated toward zero, limited to the
// 64-bit range, 0 for NaN and the infinities.
qint64 truncateToInteger(double value);

// The text of a cell's UTF-8 bytes, a leading U+FEFF included.
QString cellBytesText(QByteArrayView bytes);
// Whether the cell holds nothing but white space.
bool isBlankCell(const Cell& cell);
// The cell as a double: a number cell, or a text cell parsed as one; absent when it is neither.
std::optional<double> cellNumber(const Cell& cell);
// The cell as an integer: an integer cell, a double cell with a whole value
// in range, or a text cell parsed as an integer; absent otherwise.
std::optional<qint64> cellWholeNumber(const Cell& cell);

// Readers of the cell at `index` of a row; an index past the end is a missing cell.

// The cell's exact text; "" when missing.
QString cellText(const Row& row, qsizetype index, TextPool* pool = nullptr);
// The same text as one of the program's few-valued texts.
InternedText cellInterned(const Row& row, qsizetype index, TextPool& pool);
// The text trimmed; absent when missing or blank.
std::optional<QString> cellOptText(const Row& row, qsizetype index, TextPool* pool = nullptr);
// A number cell as a double, a text cell parsed as one; 0 when missing or not a number.
double cellDouble(const Row& row, qsizetype index);
// As cellDouble, but absent when missing, blank or not a number.
std::optional<double> cellOptDouble(const Row& row, qsizetype index);
// An integer cell, a double cell truncated, a text cell parsed as an integer; 0 otherwise.
qint64 cellInt(const Row& row, qsizetype index);
// The text parsed as an integer; absent when missing, blank, not an integer, or 0.
std::optional<qint64> cellOptInt(const Row& row, qsizetype index);
// Whether the cell holds the flag value 1 (the text "1", or an unquoted integer 1).
bool cellIsOne(const Row& row, qsizetype index);

} // namespace aurelo::csv
