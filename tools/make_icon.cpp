// Draws the application icon: three rising bars, the last one gold, on a slate-to-teal tile.
// Run once to refresh the icons in assets/:
//   make_icon assets/app_icon.png [size]    one PNG, 512 pixels unless told otherwise
//   make_icon assets/app_icon.ico           the Windows icon, each size drawn at its size
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>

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

    // Three bars rising left to right.
    const double barWidth = s * 0.15;
    const double gap = s * 0.075;
    const double left = (s - (3 * barWidth + 2 * gap)) / 2;
    const double base = s * 0.76;
    const double heights[] = {0.24, 0.38, 0.52};
    const QColor colors[] = {QColor(255, 255, 255, 170), QColor(255, 255, 255, 235),
                             QColor(0xFF, 0xC1, 0x07)};
    for (int i = 0; i < 3; ++i) {
        const double h = s * heights[i];
        QPainterPath bar;
        bar.addRoundedRect(QRectF(left + i * (barWidth + gap), base - h, barWidth, h), barWidth * 0.32,
                           barWidth * 0.32);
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
    QGuiApplication app(argc, argv);
    const QString output = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("app_icon.png");
    if (output.endsWith(QLatin1String(".ico"))) {
        QList<QImage> images;
        for (const int size : {16, 20, 24, 32, 40, 48, 64, 128, 256})
            images.append(drawIcon(size));
        QFile file(output);
        return file.open(QIODevice::WriteOnly) && file.write(icoFile(images)) >= 0 && file.flush() ? 0 : 1;
    }
    const int size = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 512;
    return drawIcon(size).save(output) ? 0 : 1;
}
