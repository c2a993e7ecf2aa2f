// Saves a PNG of every page at a desktop and a phone width, plus the tour and
// the setup screen: render_pages <fixture folder> <output folder> [page...]
#include "view_harness.h"

#include <QApplication>
#include <QDir>
#include <QMetaObject>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(AureloPlugin)

using namespace aurelo;

namespace {

const QList<QSize> kSizes{{1280, 800}, {400, 800}};

bool save(const QImage& image, const QString& path)
{
    if (image.isNull() || !image.save(path)) {
        std::fprintf(stderr, "could not save %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    prepareApplication();
    useFixtureClock();
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: render_pages <fixture folder> <output folder> [page...]\n");
        return 2;
    }
    const QString fixture = args[1];
    const QDir out(args[2]);
    QDir().mkpath(out.path());
    QStringList pages = args.mid(3);
    if (pages.isEmpty())
        pages = {QStringLiteral("dashboard"),  QStringLiteral("networth"),  QStringLiteral("income"),
                 QStringLiteral("expense"),    QStringLiteral("goals"),     QStringLiteral("accounts"),
                 QStringLiteral("transfers"),  QStringLiteral("emergency"), QStringLiteral("settings"),
                 QStringLiteral("onboarding"), QStringLiteral("setup")};

    bool ok = true;
    for (const QString& page : pages) {
        const bool tour = page == QLatin1String("onboarding");
        const bool setup = page == QLatin1String("setup");
        ViewHarness harness({tour || setup ? QString() : fixture, !tour});
        for (const QSize& size : kSizes) {
            harness.resize(size.width(), size.height());
            if (tour) {
                QObject* pager = harness.find(QStringLiteral("onboardingPager"));
                for (int i = 0; pager && i < 5; ++i) {
                    pager->setProperty("currentIndex", i);
                    harness.settle(600);
                    ok &= save(harness.grab(),
                               out.filePath(QStringLiteral("onboarding-%1-%2.png").arg(i).arg(size.width())));
                }
                continue;
            }
            if (!setup)
                harness.session().state().setPage(page);
            harness.settle(500);
            ok &= save(harness.grab(), out.filePath(QStringLiteral("%1-%2.png").arg(page).arg(size.width())));
        }
        for (const QString& warning : harness.warnings())
            std::fprintf(stderr, "QML: %s\n", qPrintable(warning));
    }
    return ok ? 0 : 1;
}
