// Draws the application icon: three rising bars, the last one gold, on a slate-to-teal tile.
// Run once to refresh assets/app_icon.png: make_icon <output.png> [size]
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString output = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("app_icon.png");
    const int size = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 512;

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
    return image.save(output) ? 0 : 1;
}
