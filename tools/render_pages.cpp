// Saves PNGs of the views at a desktop and a phone width:
//   render_pages <fixture folder> <output folder> [name...]
// A name is a page key ("dashboard", "networth", ...), "onboarding", "setup",
// or a registered scenario; without names every page, the tour, the setup
// screen and every scenario are drawn.
#include "render_scenarios.h"

#include <QApplication>
#include <QDir>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(AureloPlugin)

using namespace aurelo;

namespace {

const QList<QSize> kSizes{{1280, 800}, {400, 800}};
const QStringList kPages{
    QStringLiteral("dashboard"), QStringLiteral("networth"),  QStringLiteral("income"),
    QStringLiteral("expense"),   QStringLiteral("goals"),     QStringLiteral("accounts"),
    QStringLiteral("transfers"), QStringLiteral("emergency"), QStringLiteral("settings")};

bool save(const QImage& image, const QString& path)
{
    if (image.isNull() || !image.save(path)) {
        std::fprintf(stderr, "could not save %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

void registerBuiltIns()
{
    for (const QString& page : kPages)
        registerScenario({page, [page](ViewHarness& h) { h.session().state().setPage(page); }});
    registerScenario(
        {QStringLiteral("setup"), [](ViewHarness& h) { h.session().shell().dismissOnboarding(); }, true});
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    prepareApplication();
    useFixtureClock();
    registerBuiltIns();
    QStringList args = app.arguments();
    // --text-scale=1.5 renders as with a system font one and a half times the usual size.
    double textScale = 1;
    // --theme=dark renders in the dark theme (light by default).
    QString theme = QStringLiteral("light");
    for (auto it = args.begin(); it != args.end();) {
        if (it->startsWith(QLatin1String("--text-scale="))) {
            textScale = it->mid(13).toDouble();
            it = args.erase(it);
        } else if (it->startsWith(QLatin1String("--theme="))) {
            theme = it->mid(8);
            it = args.erase(it);
        } else {
            ++it;
        }
    }
    if (args.size() < 3 || textScale <= 0 ||
        (theme != QLatin1String("light") && theme != QLatin1String("dark"))) {
        std::fprintf(stderr, "usage: render_pages [--text-scale=N] [--theme=light|dark] <fixture folder> "
                             "<output folder> [name...]\n");
        return 2;
    }
    const QString fixture = args[1];
    const QDir out(args[2]);
    QDir().mkpath(out.path());
    QStringList names = args.mid(3);
    if (names.isEmpty()) {
        names.append(QStringLiteral("onboarding"));
        for (const RenderScenario& scenario : scenarios())
            names.append(scenario.name);
    }

    bool ok = true;
    for (const QString& name : names) {
        if (name == QLatin1String("onboarding")) {
            ViewHarness harness({QString(), false, textScale, theme});
            for (const QSize& size : kSizes) {
                harness.resize(size.width(), size.height());
                QObject* pager = harness.find(QStringLiteral("onboardingPager"));
                for (int i = 0; pager && i < 5; ++i) {
                    pager->setProperty("currentIndex", i);
                    harness.settle(600);
                    // A jump back over several slides takes longer than one step.
                    harness.waitUntilStill(3000);
                    ok &= save(harness.grab(),
                               out.filePath(QStringLiteral("onboarding-%1-%2.png").arg(i).arg(size.width())));
                }
            }
            continue;
        }
        const auto found = std::find_if(scenarios().cbegin(), scenarios().cend(),
                                        [&](const RenderScenario& s) { return s.name == name; });
        if (found == scenarios().cend()) {
            std::fprintf(stderr, "unknown name: %s\n", qPrintable(name));
            ok = false;
            continue;
        }
        for (const QSize& size : kSizes) {
            ViewHarness harness({found->firstRun ? QString() : fixture, true, textScale, theme});
            harness.resize(size.width(), size.height());
            found->prepare(harness);
            harness.settle(600);
            ok &= save(harness.grab(), out.filePath(QStringLiteral("%1-%2.png").arg(name).arg(size.width())));
            // A click that missed draws the wrong state; that must not pass as a picture of it.
            for (const QString& miss : scenarioMisses(*found, harness)) {
                std::fprintf(stderr, "%s at %d px did not reach its state: %s\n", qPrintable(name),
                             size.width(), qPrintable(miss));
                ok = false;
            }
            for (const QString& warning : harness.warnings())
                std::fprintf(stderr, "QML: %s\n", qPrintable(warning));
        }
    }
    return ok ? 0 : 1;
}
