// Saves one linked data set after another into a folder until it is killed:
// each generation renames the goal its entries link to and replaces the
// account its transfer rule starts from. Started and killed by the tests.
#include "data_files.h"
#include "kill_test_data.h"
#include "saver.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <thread>

using namespace aurelo;

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    int generation = std::atoi(argv[2]);

    // As a start does: what is on disk is what the program last read.
    FileLedger ledger;
    for (const char* baseName : kDataFileBaseNames) {
        const QString path = dataFilePath(folder, baseName, killtest::kSuffix);
        QByteArray bytes;
        if (QFileInfo::exists(path) && !FileSystem::real().read(path, bytes))
            ledger.record(path, bytes);
    }

    Saver saver(FileSystem::real(), ledger);
    if (const auto error = saver.saveAndWait(folder, killtest::kSuffix, killtest::generation(generation))) {
        std::fprintf(stderr, "%s\n", qPrintable(*error));
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        saver.save(folder, killtest::kSuffix, killtest::generation(++generation));
        std::this_thread::sleep_for(std::chrono::microseconds(200 * (generation % 7)));
    }
}
