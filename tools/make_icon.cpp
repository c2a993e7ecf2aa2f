// Draws the application icon: three rising bars, the last one gold, on a slate-to-teal tile.
//   make_icon <output.png> [size]           one PNG, 512 pixels unless told otherwise
//                                           (assets/app_icon.png is the 512-pixel one)
//   make_icon <output.ico>                  the Windows icon (assets/app_icon.ico)
//   make_icon --hicolor <folder> <name> <N>...
//                                           <folder>/<N>x<N>/apps/<name>.png for each size N,
//                                           the icon theme's layout (the build does this)
// Each size is drawn at its size, with the bars on whole pixels, so that small icons stay sharp.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>

#include <cmath>
#include <cstdio>

namespace {

QImage drawIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;

    QLinearGradient tile(0, 0, s, s);
    tile.setColorAt(0, QColor(0x54, 0x6E, 0x7A));
    tile.setColorAt(1, QColor(0x26, 0xA6, 0x9A));
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(0, 0, s, s), s * 0.22, s * 0.22);
    p.fillPath(rounded, tile);

    // Three bars rising left to right: widths, gaps and heights in whole pixels,
    // and the group centred exactly (its width has the parity of the tile's).
    const double idealWidth = s * 0.15;
    int barWidth = std::max(2, int(std::lround(idealWidth)));
    const int gap = std::max(1, int(std::lround(s * 0.075)));
    if ((size - (3 * barWidth + 2 * gap)) % 2 != 0)
        barWidth += (idealWidth > barWidth || barWidth == 2) ? 1 : -1;
    const int left = (size - (3 * barWidth + 2 * gap)) / 2;
    const int base = int(std::lround(s * 0.76));
    const double heights[] = {0.24, 0.38, 0.52};
    const QColor colors[] = {QColor(255, 255, 255, 170), QColor(255, 255, 255, 235),
                             QColor(0xFF, 0xC1, 0x07)};
    // Corners under a pixel and a half only blur the bars: small sizes get square ones.
    const double radius = barWidth * 0.32 >= 1.5 ? barWidth * 0.32 : 0;
    for (int i = 0; i < 3; ++i) {
        const int h = int(std::lround(s * heights[i]));
        QPainterPath bar;
        bar.addRoundedRect(QRectF(left + i * (barWidth + gap), base - h, barWidth, h), radius, radius);
        p.fillPath(bar, colors[i]);
    }
    p.end();
    return image;
}

template <typename T> void append(QByteArray& bytes, T value)
{
    const T little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
}

// An .ico file: a directory of images followed by the images, each stored as
// a PNG (which Windows reads in icons since Vista).
QByteArray icoFile(const QList<QImage>& images)
{
    QList<QByteArray> pngs;
    for (const QImage& image : images) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
        pngs.append(png);
    }
    QByteArray bytes;
    append<quint16>(bytes, 0); // reserved
    append<quint16>(bytes, 1); // an icon, not a cursor
    append<quint16>(bytes, quint16(images.size()));
    quint32 offset = 6 + 16 * quint32(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        // 256 pixels is written as 0.
        bytes.append(char(images[i].width() % 256));
        bytes.append(char(images[i].height() % 256));
        bytes.append(char(0));      // no palette
        bytes.append(char(0));      // reserved
        append<quint16>(bytes, 1);  // colour planes
        append<quint16>(bytes, 32); // bits per pixel
        append<quint32>(bytes, quint32(pngs[i].size()));
        append<quint32>(bytes, offset);
        offset += quint32(pngs[i].size());
    }
    for (const QByteArray& png : pngs)
        bytes.append(png);
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    // The tool draws into images only and runs where there is no screen (a build).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);

    if (args.value(0) == QLatin1String("--hicolor")) {
        if (args.size() < 4) {
            std::fprintf(stderr, "usage: make_icon --hicolor <folder> <name> <size>...\n");
            return 2;
        }
        for (const QString& sizeText : args.mid(3)) {
            const int size = sizeText.toInt();
            if (size <= 0)
                return 2;
            const QString dir = QStringLiteral("%1/%2x%2/apps").arg(args[1]).arg(size);
            if (!QDir().mkpath(dir) ||
                !drawIcon(size).save(dir + QLatin1Char('/') + args[2] + QLatin1String(".png")))
                return 1;
        }
        return 0;
    }
    const QString output = args.value(0, QStringLiteral("app_icon.png"));
    if (output.endsWith(QLatin1String(".ico"))) {
        QList<QImage> images;
        for (const int size : {16, 20, 24, 32, 40, 48, 64, 128, 256})
            images.append(drawIcon(size));
        QFile file(output);
        return file.open(QIODevice::WriteOnly) && file.write(icoFile(images)) >= 0 && file.flush() ? 0 : 1;
    }
    const int size = args.size() > 1 ? args[1].toInt() : 512;
    return size > 0 && drawIcon(size).save(output) ? 0 : 1;
}
