#include "csv_codec.h"

#include "number_grammar.h"
#include "numbers.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace aurelo::csv {
namespace {

bool isAsciiSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isAscii(QByteArrayView bytes)
{
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

QByteArrayView trimAscii(QByteArrayView bytes)
{
    qsizetype begin = 0;
    qsizetype end = bytes.size();
    while (begin < end && isAsciiSpace(bytes[begin]))
        ++begin;
    while (end > begin && isAsciiSpace(bytes[end - 1]))
        --end;
    return bytes.sliced(begin, end - begin);
}

// The text of UTF-8 bytes. QString::fromUtf8 drops a leading U+FEFF as a
// byte-order mark; inside a cell it is a character the user typed.
QString utf8Text(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QChar(0xFEFF) + QString::fromUtf8(bytes.sliced(3));
    return QString::fromUtf8(bytes);
}

// Numbers straight from a cell's bytes. Cells with non-ASCII bytes (which
// might hold Unicode blanks) go the long way.
std::optional<qint64> parseIntegerBytes(QByteArrayView raw)
{
    if (!isAscii(raw))
        return parseInteger(QString::fromUtf8(raw));
    return parseIntegerAscii({raw.data(), size_t(raw.size())});
}

std::optional<double> parseDoubleBytes(QByteArrayView raw)
{
    if (!isAscii(raw))
        return parseStoredDouble(QString::fromUtf8(raw));
    return parseStoredDoubleAscii({raw.data(), size_t(raw.size())});
}

constexpr qsizetype kMaxNumberBytes = 32;

char* writeDigits(char* out, qint64 value)
{
    return std::to_chars(out, out + kMaxNumberBytes, value).ptr;
}

// The first ',' or '\n' at or after `p`, or `end`; eight bytes at a time.
char* findSeparator(char* p, char* end)
{
    constexpr quint64 kCommas = 0x2C2C2C2C2C2C2C2Cull;
    constexpr quint64 kLineFeeds = 0x0A0A0A0A0A0A0A0Aull;
    constexpr quint64 kLow7 = 0x7F7F7F7F7F7F7F7Full;
    // The top bit of each byte that is zero, exactly (no carries between bytes).
    const auto zeroBytes = [](quint64 x) { return ~(((x & kLow7) + kLow7) | x | kLow7); };
    for (; end - p >= 8; p += 8) {
        quint64 word;
        std::memcpy(&word, p, 8);
        const quint64 found = zeroBytes(word ^ kCommas) | zeroBytes(word ^ kLineFeeds);
        if (found != 0)
            return p + std::countr_zero(found) / 8;
    }
    while (p < end && *p != ',' && *p != '\n')
        ++p;
    return p;
}

// Splits one row starting at `pos`, undoing quotes in place (the unquoted
// text is never longer than the quoted one). Returns where the next row starts.
char* splitRow(char* pos, char* end, Row& row)
{
    row.clear();
    char* p = pos;
    for (;;) {
        Cell cell;
        if (p < end && *p == '"') {
            ++p;
            char* write = p;
            cell.data = p;
            cell.quoted = true;
            for (;;) {
                char* quote = static_cast<char*>(std::memchr(p, '"', size_t(end - p)));
                if (!quote) {
                    // An unbalanced quote runs to the end of the text.
                    std::memmove(write, p, size_t(end - p));
                    write += end - p;
                    p = end;
                    break;
                }
                if (write != p)
                    std::memmove(write, p, size_t(quote - p));
                write += quote - p;
                p = quote + 1;
                if (p < end && *p == '"') {
                    *write++ = '"';
                    ++p;
                    continue;
                }
                break;
            }
            // Text between the closing quote and the next separator stays part of the cell.
            while (p < end && *p != ',' && *p != '\n')
                *write++ = *p++;
            cell.size = write - cell.data;
        } else {
            cell.data = p;
            p = findSeparator(p, end);
            cell.size = p - cell.data;
        }
        row.push_back(cell);
        if (p >= end)
            return end;
        if (*p == '\n')
            return p + 1;
        ++p; // the comma
    }
}

bool isBlankText(QByteArrayView bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (isAsciiSpace(bytes[i]))
            continue;
        if (static_cast<unsigned char>(bytes[i]) < 0x80)
            return false;
        return QString::fromUtf8(bytes.sliced(i)).trimmed().isEmpty();
    }
    return true;
}

QByteArray withoutByteOrderMark(QByteArray bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    return bytes;
}

// Turns every record end outside quotes into one line feed: "\r\n", a lone
// "\r" (older spreadsheets) and "\r\r\n" read like "\n". Inside a quoted cell
// every byte stays, so a typed "\r\n" comes back as it was. Quotes are told
// apart as splitRow tells them: only a quote that begins a cell opens one.
void normalizeLineEnds(QByteArray& bytes)
{
    char* read = bytes.data();
    char* const end = read + bytes.size();
    char* write = read;
    bool cellStart = true;
    while (read < end) {
        const char c = *read;
        if (cellStart && c == '"') {
            *write++ = *read++;
            for (;;) {
                char* quote = static_cast<char*>(std::memchr(read, '"', size_t(end - read)));
                char* const stop = quote ? quote + 1 : end;
                std::memmove(write, read, size_t(stop - read));
                write += stop - read;
                read = stop;
                if (!quote || read >= end || *read != '"')
                    break;
                *write++ = *read++; // a doubled quote
            }
            cellStart = false;
            continue;
        }
        if (c == '\r') {
            read += (read + 1 < end && read[1] == '\n')                      ? 2
                    : (read + 2 < end && read[1] == '\r' && read[2] == '\n') ? 3
                                                                             : 1;
            *write++ = '\n';
            cellStart = true;
            continue;
        }
        *write++ = *read++;
        cellStart = c == ',' || c == '\n';
    }
    bytes.truncate(write - bytes.data());
}

// The length of the valid UTF-8 sequence at `p`, or 0 when `p` starts none
// (a stray continuation byte, an overlong form, a surrogate, beyond U+10FFFF
// or cut short by the end).
int utf8SequenceLength(const unsigned char* p, const unsigned char* end)
{
    const unsigned c = p[0];
    if (c < 0x80)
        return 1;
    int length = 0;
    unsigned low = 0x80;
    unsigned high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c == 0xE0) {
        length = 3;
        low = 0xA0;
    } else if (c == 0xED) {
        length = 3;
        high = 0x9F;
    } else if (c >= 0xE1 && c <= 0xEF) {
        length = 3;
    } else if (c == 0xF0) {
        length = 4;
        low = 0x90;
    } else if (c >= 0xF1 && c <= 0xF3) {
        length = 4;
    } else if (c == 0xF4) {
        length = 4;
        high = 0x8F;
    } else {
        return 0;
    }
    if (end - p < length || p[1] < low || p[1] > high)
        return 0;
    for (int i = 2; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

// The position of the first byte that starts no valid UTF-8 sequence, or -1.
qsizetype firstInvalidUtf8(QByteArrayView bytes)
{
    const auto* const begin = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = begin + bytes.size();
    const auto* p = begin;
    while (p < end) {
        // Plain ASCII eight bytes at a time.
        if (end - p >= 8) {
            quint64 word;
            std::memcpy(&word, p, 8);
            if ((word & 0x8080808080808080ull) == 0) {
                p += 8;
                continue;
            }
        }
        const int length = utf8SequenceLength(p, end);
        if (length == 0)
            return p - begin;
        p += length;
    }
    return -1;
}

void appendCodePoint(QByteArray& out, char32_t c)
{
    if (c < 0x80) {
        out.append(char(c));
    } else if (c < 0x800) {
        out.append(char(0xC0 | (c >> 6)));
        out.append(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.append(char(0xE0 | (c >> 12)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    } else {
        out.append(char(0xF0 | (c >> 18)));
        out.append(char(0x80 | ((c >> 12) & 0x3F)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    }
}

// The characters of Windows-1252 from 0x80 to 0x9F. The five bytes it leaves
// undefined stand for the control characters of the same value, as Windows
// reads them, so every byte maps to a character and back.
constexpr char16_t kWindows1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                           0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Valid UTF-8 sequences as they are, every other byte as its Windows-1252
// character: a file written in that encoding, or one where a program of that
// encoding added a few rows to a UTF-8 file, keeps every character.
QByteArray fromWindows1252(QByteArrayView bytes, qsizetype firstInvalid)
{
    QByteArray out;
    out.reserve(bytes.size() + bytes.size() / 8 + 16);
    out.append(bytes.first(firstInvalid));
    const auto* const end = reinterpret_cast<const unsigned char*>(bytes.data()) + bytes.size();
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + firstInvalid;
    while (p < end) {
        const int length = utf8SequenceLength(p, end);
        if (length > 0) {
            out.append(reinterpret_cast<const char*>(p), length);
            p += length;
            continue;
        }
        const unsigned char c = *p++;
        appendCodePoint(out, c >= 0x80 && c < 0xA0 ? char32_t(kWindows1252High[c - 0x80]) : char32_t(c));
    }
    return out;
}

// UTF-16 after its byte-order mark. A lone surrogate becomes "?", as the
// writer writes one; an odd last byte is no character and is left out.
QByteArray fromUtf16(QByteArrayView bytes, bool bigEndian)
{
    const qsizetype units = bytes.size() / 2;
    const auto* const p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto unit = [&](qsizetype i) -> char32_t {
        return bigEndian ? char32_t((p[2 * i] << 8) | p[2 * i + 1])
                         : char32_t(p[2 * i] | (p[2 * i + 1] << 8));
    };
    QByteArray out;
    out.reserve(units + units / 4 + 16);
    for (qsizetype i = 0; i < units; ++i) {
        const char32_t c = unit(i);
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units && unit(i + 1) >= 0xDC00 && unit(i + 1) <= 0xDFFF) {
            appendCodePoint(out, 0x10000 + ((c - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            out.append('?');
        } else {
            appendCodePoint(out, c);
        }
    }
    return out;
}

} // namespace

DecodedText decodeText(QByteArray bytes)
{
    DecodedText result;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const bool bigEndian = bytes.startsWith("\xFE\xFF");
        result.encoding = bigEndian ? TextEncoding::Utf16BE : TextEncoding::Utf16LE;
        result.utf8 = fromUtf16(QByteArrayView(bytes).sliced(2), bigEndian);
        return result;
    }
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes.remove(0, 3);
        result.encoding = TextEncoding::Utf8WithMark;
    }
    const qsizetype invalid = firstInvalidUtf8(bytes);
    if (invalid < 0) {
        result.utf8 = std::move(bytes);
        return result;
    }
    result.encoding = TextEncoding::Windows1252;
    result.utf8 = fromWindows1252(bytes, invalid);
    return result;
}

namespace {
} // namespace

Writer::Writer(qsizetype reserveBytes)
{
    if (reserveBytes > 0)
        m_out.resize(reserveBytes);
}

Writer::Writer(PieceSink piece) : m_piece(std::move(piece))
{
    m_out.resize(kPieceBytes + 4096);
}

void Writer::reserve(qsizetype bytes)
{
    if (!m_piece && bytes > m_out.size())
        m_out.resize(bytes);
}

void Writer::grow(qsizetype bytes)
{
    m_out.resize(std::max(m_out.size() * 2, m_size + bytes + 4096));
}

void Writer::beginCell()
{
    char* out = room(1);
    if (m_rowOpen) {
        *out = ',';
        ++m_size;
        return;
    }
    if (m_anyRow) {
        *out = '\n';
        ++m_size;
    }
    m_rowOpen = true;
    m_anyRow = true;
}

Writer& Writer::text(QStringView value)
{
    beginCell();
    // Plain ASCII, by far the most common, is copied in one pass.
    const qsizetype n = value.size();
    char* out = room(n);
    const char16_t* source = value.utf16();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = source[i];
        if (c >= 0x80 || c == u',' || c == u'"' || c == u'\n' || c == u'\r') {
            appendTextSlowly(value);
            return *this;
        }
        out[i] = char(c);
    }
    m_size += n;
    return *this;
}

void Writer::appendTextSlowly(QStringView value)
{
    bool special = false;
    for (const QChar c : value) {
        // A carriage return ends a record in files from older spreadsheets, so
        // a cell holding one is quoted like one holding a line feed.
        if (c == u',' || c == u'"' || c == u'\n' || c == u'\r') {
            special = true;
            break;
        }
    }
    // At most three bytes per UTF-16 unit, plus the two enclosing quotes.
    const qsizetype n = value.size();
    char* out = room(n * 3 + 2);
    char* const begin = out;
    if (special)
        *out++ = '"';
    const char16_t* source = value.utf16();
    for (qsizetype i = 0; i < n; ++i) {
        const char32_t c = source[i];
        if (c < 0x80) {
            if (c == u'"')
                *out++ = '"';
            *out++ = char(c);
        } else if (c < 0x800) {
            *out++ = char(0xC0 | (c >> 6));
            *out++ = char(0x80 | (c & 0x3F));
        } else if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && source[i + 1] >= 0xDC00 &&
                   source[i + 1] <= 0xDFFF) {
            const char32_t code = 0x10000 + ((c - 0xD800) << 10) + (source[i + 1] - 0xDC00);
            ++i;
            *out++ = char(0xF0 | (code >> 18));
            *out++ = char(0x80 | ((code >> 12) & 0x3F));
            *out++ = char(0x80 | ((code >> 6) & 0x3F));
            *out++ = char(0x80 | (code & 0x3F));
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            *out++ = '?'; // a lone surrogate, written as QString::toUtf8 writes it
        } else {
            *out++ = char(0xE0 | (c >> 12));
            *out++ = char(0x80 | ((c >> 6) & 0x3F));
            *out++ = char(0x80 | (c & 0x3F));
        }
    }
    if (special)
        *out++ = '"';
    m_size += out - begin;
}

Writer& Writer::optText(const std::optional<QString>& value)
{
    return value ? text(*value) : text(QStringView());
}

Writer& Writer::integer(qint64 value)
{
    beginCell();
    char* out = room(kMaxNumberBytes);
    m_size += writeDigits(out, value) - out;
    return *this;
}

Writer& Writer::number(double value)
{
    beginCell();
    char* out = room(kMaxDoubleChars);
    m_size += writeShortestDouble(out, value) - out;
    return *this;
}

Writer& Writer::optNumber(const std::optional<double>& value)
{
    if (value)
        return number(*value);
    beginCell();
    return *this;
}

Writer& Writer::flag(bool value)
{
    beginCell();
    *room(1) = value ? '1' : '0';
    ++m_size;
    return *this;
}

Writer& Writer::color(Argb value)
{
    return integer(qint64(value));
}

Writer& Writer::header(std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        beginCell();
        const qsizetype length = qsizetype(std::strlen(name));
        std::memcpy(room(length), name, size_t(length));
        m_size += length;
    }
    endRow();
    return *this;
}

void Writer::endRow()
{
    if (!m_rowOpen) {
        // A row without cells still counts, as one empty cell.
        beginCell();
    }
    m_rowOpen = false;
    if (m_piece && m_size >= kPieceBytes) {
        // The next row's line break goes at the start of the next piece.
        m_piece(QByteArrayView(m_out.constData(), m_size));
        m_size = 0;
    }
}

QByteArray Writer::take()
{
    if (m_piece) {
        if (m_size > 0)
            m_piece(QByteArrayView(m_out.constData(), m_size));
        m_size = 0;
        m_rowOpen = false;
        m_anyRow = false;
        return {};
    }
    m_out.truncate(m_size);
    m_size = 0;
    m_rowOpen = false;
    m_anyRow = false;
    return std::exchange(m_out, QByteArray());
}

void appendDouble(QByteArray& out, double value)
{
    char buffer[kMaxDoubleChars];
    out.append(buffer, writeShortestDouble(buffer, value) - buffer);
}

Reader::Reader(QByteArray bytes) : m_bytes(withoutByteOrderMark(std::move(bytes)))
{
    if (m_bytes.contains('\r'))
        normalizeLineEnds(m_bytes);
    if (isBlankText(m_bytes))
        return;
    m_pos = m_bytes.data();
    m_end = m_pos + m_bytes.size();
    m_released = m_pos;
    if (m_pos < m_end) {
        m_pos = splitRow(m_pos, m_end, m_row);
        m_rowNumber = 1;
        m_header.reserve(qsizetype(m_row.size()));
        for (const Cell& cell : m_row)
            m_header.append(utf8Text(cell.bytes()));
    }
}

bool Reader::readRow()
{
    if (m_pos >= m_end)
        return false;
    m_pos = splitRow(m_pos, m_end, m_row);
    ++m_rowNumber;
    return true;
}

bool Reader::next()
{
    releaseReadPart(m_pos); // the rows before this one are read and never looked at again
    while (readRow()) {
        if (m_row.front().size > 0)
            return true;
    }
    m_row.clear();
    return false;
}

bool Reader::nextRow()
{
    releaseReadPart(m_pos);
    if (readRow())
        return true;
    m_row.clear();
    return false;
}

void Reader::releaseReadPart(const char* upTo)
{
#ifdef __linux__
    // Hands the pages of the rows read so far back to the system, some
    // megabytes at a time, so that a large file is not held whole beside the
    // records made of it. The buffer is this reader's own (data() detached
    // it); what is released reads as zeros, and nothing reads it again.
    constexpr qsizetype kReleaseStep = 4 * 1024 * 1024;
    if (!upTo || upTo - m_released < kReleaseStep)
        return;
    static const auto pageSize = uintptr_t(sysconf(_SC_PAGESIZE));
    const uintptr_t from = (uintptr_t(m_released) + pageSize - 1) & ~(pageSize - 1);
    const uintptr_t to = uintptr_t(upTo) & ~(pageSize - 1);
    if (to > from)
        madvise(reinterpret_cast<void*>(from), size_t(to - from), MADV_DONTNEED);
    m_released = upTo;
#else
    Q_UNUSED(upTo);
#endif
}

qsizetype Reader::estimatedRows() const
{
    if (!m_pos || m_pos >= m_end)
        return 0;
    // Counts the record ends of a sample and scales up: a pass over a large
    // file costs more than the few list growths a low estimate causes.
    constexpr qsizetype kSampleBytes = 256 * 1024;
    const qsizetype total = m_end - m_pos;
    const char* const sampleEnd = m_pos + std::min(total, kSampleBytes);
    qsizetype lines = 1;
    if (std::memchr(m_pos, '"', size_t(sampleEnd - m_pos))) {
        // Line feeds inside quoted cells end no record; a file that is one
        // long quoted cell must not reserve a record per line of it.
        bool quoted = false;
        for (const char* p = m_pos; p < sampleEnd; ++p) {
            if (*p == '"')
                quoted = !quoted;
            else if (*p == '\n' && !quoted)
                ++lines;
        }
    } else {
        // Eight bytes at a time: a byte of the word XOR "\n\n..." is zero exactly at a line feed.
        constexpr quint64 kLineFeeds = 0x0A0A0A0A0A0A0A0Aull;
        constexpr quint64 kLow7 = 0x7F7F7F7F7F7F7F7Full;
        const char* p = m_pos;
        for (; p + 8 <= sampleEnd; p += 8) {
            quint64 word;
            std::memcpy(&word, p, 8);
            const quint64 x = word ^ kLineFeeds;
            const quint64 zeroBytes = ~(((x & kLow7) + kLow7) | x | kLow7);
            // One bit per line feed at the top of its byte; the multiplication adds them up.
            lines += qsizetype(((zeroBytes >> 7) * 0x0101010101010101ull) >> 56);
        }
        for (; p < sampleEnd; ++p)
            lines += *p == '\n' ? 1 : 0;
    }
    if (total <= kSampleBytes)
        return lines;
    const qsizetype scaled = qsizetype(double(lines) * double(total) / double(kSampleBytes) * 1.05) + 16;
    // A record takes at least a first cell and a line feed.
    return std::min(scaled, total / 2 + 1);
}

QStringList headerCells(const QByteArray& fileBytes)
{
    QByteArray line = withoutByteOrderMark(fileBytes);
    const auto lineEnd =
        std::find_if(line.cbegin(), line.cend(), [](char c) { return c == '\n' || c == '\r'; });
    line.truncate(lineEnd - line.cbegin());
    if (isBlankText(line))
        return {};
    Row row;
    splitRow(line.data(), line.data() + line.size(), row);
    QStringList cells;
    cells.reserve(qsizetype(row.size()));
    for (const Cell& cell : row)
        cells.append(utf8Text(cell.bytes()).trimmed());
    return cells;
}

struct TextPool::Entry {
    QByteArray key;
    QString value;
    quint32 hash;
    std::optional<InternedText> interned; // made the first time it is asked for
};

namespace {
constexpr qsizetype kPoolFirstSlots = 64;
constexpr qsizetype kPoolMaxSlots = 8192;
constexpr qsizetype kPoolMaxKey = 48;

bool sameBytes(const QByteArray& key, QByteArrayView bytes)
{
    return key.size() == bytes.size() &&
           std::memcmp(key.constData(), bytes.data(), size_t(bytes.size())) == 0;
}

quint32 hashBytes(QByteArrayView bytes)
{
    constexpr quint64 kMultiplier = 0x9E3779B97F4A7C15ull;
    quint64 hash = quint64(bytes.size()) * kMultiplier;
    const char* p = bytes.data();
    qsizetype left = bytes.size();
    for (; left >= 8; left -= 8, p += 8) {
        quint64 word;
        std::memcpy(&word, p, 8);
        hash = (hash ^ word) * kMultiplier;
        hash ^= hash >> 29;
    }
    if (left > 0) {
        quint64 word = 0;
        std::memcpy(&word, p, size_t(left));
        hash = (hash ^ word) * kMultiplier;
        hash ^= hash >> 29;
    }
    return quint32(hash >> 32) | 1u; // never 0, which marks a free slot
}
} // namespace

TextPool::TextPool() : m_slots(kPoolFirstSlots, 0) {}

TextPool::~TextPool() = default;

void TextPool::rehash(qsizetype slotCount)
{
    m_slots.assign(size_t(slotCount), 0);
    const qsizetype mask = slotCount - 1;
    for (size_t e = 0; e < m_entries.size(); ++e) {
        qsizetype i = m_entries[e].hash & mask;
        while (m_slots[size_t(i)] != 0)
            i = (i + 1) & mask;
        m_slots[size_t(i)] = (quint64(m_entries[e].hash) << 32) | quint64(e + 1);
    }
}

QString TextPool::text(QByteArrayView bytes)
{
    const qsizetype at = entryOf(bytes);
    return at < 0 ? utf8Text(bytes) : m_entries[size_t(at)].value;
}

InternedText TextPool::interned(QByteArrayView bytes)
{
    const qsizetype at = entryOf(bytes);
    if (at < 0)
        return InternedText(utf8Text(bytes));
    Entry& entry = m_entries[size_t(at)];
    if (!entry.interned)
        entry.interned = InternedText(entry.value);
    return *entry.interned;
}

qsizetype TextPool::entryOf(QByteArrayView bytes)
{
    if (bytes.size() > kPoolMaxKey)
        return -1;
    if (m_last >= 0 && sameBytes(m_entries[size_t(m_last)].key, bytes))
        return m_last;
    const quint32 hash = hashBytes(bytes);
    const qsizetype mask = qsizetype(m_slots.size()) - 1;
    for (qsizetype i = hash & mask;; i = (i + 1) & mask) {
        const quint64 slot = m_slots[size_t(i)];
        if (slot == 0) {
            // Kept at most half full, so that a new text is told apart in a probe or two.
            const qsizetype count = qsizetype(m_entries.size());
            if (count * 2 >= qsizetype(m_slots.size()) && qsizetype(m_slots.size()) >= kPoolMaxSlots)
                return -1;
            m_entries.push_back({bytes.toByteArray(), utf8Text(bytes), hash, std::nullopt});
            m_last = count;
            if ((count + 1) * 2 > qsizetype(m_slots.size()))
                rehash(qsizetype(m_slots.size()) * 2);
            else
                m_slots[size_t(i)] = (quint64(hash) << 32) | quint64(count + 1);
            return count;
        }
        if (quint32(slot >> 32) == hash) {
            const qsizetype index = qsizetype(quint32(slot)) - 1;
            if (sameBytes(m_entries[size_t(index)].key, bytes)) {
                m_last = index;
                return index;
            }
        }
    }
}

namespace {

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The common shapes, as the writer writes them: an optional sign, at most 18
// digits (an integer), or at most 15 digits around a decimal point (a double,
// exact because both the digits and the power of ten are exact doubles and
// the one division rounds correctly). Anything else takes the full parsers.
bool readSimpleNumber(QByteArrayView bytes, NumberCell& result)
{
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    const bool negative = p < end && *p == '-';
    if (p < end && (*p == '-' || *p == '+'))
        ++p;
    quint64 mantissa = 0;
    int digits = 0;
    int fractionDigits = -1; // -1: no decimal point
    for (; p < end; ++p) {
        const char c = *p;
        if (c >= '0' && c <= '9') {
            mantissa = mantissa * 10 + quint64(c - '0');
            ++digits;
            if (fractionDigits >= 0)
                ++fractionDigits;
        } else if (c == '.' && fractionDigits < 0) {
            fractionDigits = 0;
        } else {
            return false;
        }
        if (digits > 18)
            return false;
    }
    if (digits == 0)
        return false;
    if (fractionDigits < 0) {
        result.kind = NumberCell::Kind::Integer;
        result.integer = negative ? -qint64(mantissa) : qint64(mantissa);
        return true;
    }
    if (digits > 15)
        return false;
    const double value = double(mantissa) / kPowersOfTen[fractionDigits];
    result.kind = NumberCell::Kind::Double;
    result.real = negative ? -value : value;
    return true;
}

} // namespace

NumberCell typeCell(const Cell& cell)
{
    NumberCell result;
    if (cell.quoted)
        return result;
    if (readSimpleNumber(cell.bytes(), result))
        return result;
    if (const auto integer = parseIntegerBytes(cell.bytes())) {
        result.kind = NumberCell::Kind::Integer;
        result.integer = *integer;
    } else if (const auto real = parseDoubleBytes(cell.bytes())) {
        result.kind = NumberCell::Kind::Double;
        result.real = *real;
    }
    return result;
}

qint64 truncateToInteger(double value)
{
    if (!std::isfinite(value))
        return 0;
    // 2^63 is exact as a double; anything at or beyond it does not fit.
    constexpr double kLimit = 9223372036854775808.0;
    if (value >= kLimit)
        return std::numeric_limits<qint64>::max();
    if (value <= -kLimit)
        return std::numeric_limits<qint64>::min();
    return qint64(value);
}

QString cellBytesText(QByteArrayView bytes)
{
    return utf8Text(bytes);
}

bool isBlankCell(const Cell& cell)
{
    return isBlankText(cell.bytes());
}

std::optional<double> cellNumber(const Cell& cell)
{
    if (cell.quoted)
        return parseDoubleBytes(cell.bytes());
    const NumberCell number = typeCell(cell);
    switch (number.kind) {
    case NumberCell::Kind::Integer:
        return double(number.integer);
    case NumberCell::Kind::Double:
        return number.real;
    case NumberCell::Kind::None:
        break;
    }
    return std::nullopt;
}

std::optional<qint64> cellWholeNumber(const Cell& cell)
{
    if (cell.quoted) {
        if (const auto integer = parseIntegerBytes(cell.bytes()))
            return integer;
    } else if (const NumberCell number = typeCell(cell); number.kind == NumberCell::Kind::Integer) {
        return number.integer;
    }
    // A whole number written as a double ("12.0", "1.714E+12") reads as one too.
    const auto real = cellNumber(cell);
    constexpr double kLimit = 9223372036854775808.0; // 2^63, exact as a double
    if (real && std::isfinite(*real) && *real == std::trunc(*real) && *real < kLimit && *real >= -kLimit)
        return qint64(*real);
    return std::nullopt;
}

QString cellText(const Row& row, qsizetype index, TextPool* pool)
{
    if (index >= qsizetype(row.size()))
        return {};
    const QByteArrayView bytes = row[size_t(index)].bytes();
    return pool ? pool->text(bytes) : utf8Text(bytes);
}

InternedText cellInterned(const Row& row, qsizetype index, TextPool& pool)
{
    if (index >= qsizetype(row.size()))
        return {};
    return pool.interned(row[size_t(index)].bytes());
}

std::optional<QString> cellOptText(const Row& row, qsizetype index, TextPool* pool)
{
    if (index >= qsizetype(row.size()))
        return std::nullopt;
    const QByteArrayView bytes = trimAscii(row[size_t(index)].bytes());
    if (bytes.isEmpty())
        return std::nullopt;
    QString text = pool ? pool->text(bytes) : utf8Text(bytes);
    if (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace()))
        text = text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

double cellDouble(const Row& row, qsizetype index)
{
    return cellOptDouble(row, index).value_or(0.0);
}

std::optional<double> cellOptDouble(const Row& row, qsizetype index)
{
    if (index >= qsizetype(row.size()))
        return std::nullopt;
    const Cell& cell = row[size_t(index)];
    if (cell.quoted)
        return parseDoubleBytes(cell.bytes());
    const NumberCell number = typeCell(cell);
    switch (number.kind) {
    case NumberCell::Kind::Integer:
        return double(number.integer);
    case NumberCell::Kind::Double:
        return number.real;
    case NumberCell::Kind::None:
        break;
    }
    return std::nullopt;
}

qint64 cellInt(const Row& row, qsizetype index)
{
    if (index >= qsizetype(row.size()))
        return 0;
    const Cell& cell = row[size_t(index)];
    if (cell.quoted)
        return parseIntegerBytes(cell.bytes()).value_or(0);
    const NumberCell number = typeCell(cell);
    switch (number.kind) {
    case NumberCell::Kind::Integer:
        return number.integer;
    case NumberCell::Kind::Double:
        return truncateToInteger(number.real);
    case NumberCell::Kind::None:
        break;
    }
    return 0;
}

std::optional<qint64> cellOptInt(const Row& row, qsizetype index)
{
    if (index >= qsizetype(row.size()))
        return std::nullopt;
    const auto value = parseIntegerBytes(row[size_t(index)].bytes());
    if (!value || *value == 0)
        return std::nullopt;
    return value;
}

bool cellIsOne(const Row& row, qsizetype index)
{
    if (index >= qsizetype(row.size()))
        return false;
    const Cell& cell = row[size_t(index)];
    if (cell.bytes() == "1")
        return true;
    const NumberCell number = typeCell(cell);
    return number.kind == NumberCell::Kind::Integer && number.integer == 1;
}

} // namespace aurelo::csv
