// `cmake --install` into a temporary prefix: the program, its desktop entry and
// metainfo (valid for the desktop's and the software centres' validators, under
// one desktop id), the icon at each size of the icon theme and the licences.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kAppId = QStringLiteral(AURELO_APP_ID);

struct Finished {
    int exitCode = -1;
    QString output;
};

// Runs a program to its end; its standard output and error together.
Finished run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"DESTDIR"_s); // the install goes into the prefix itself
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return {-1, u"%1 did not finish: %2"_s.arg(program, process.errorString())};
    return {process.exitCode(), QString::fromLocal8Bit(process.readAll())};
}

// A validator that scripts/setup installs.
QString validator(const QString& name)
{
    const QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        ADD_FAILURE() << qPrintable(name) << " is missing: scripts/setup installs it";
    return path;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class InstallTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        prefix = new QTemporaryDir();
        const Finished install =
            run(QStringLiteral(AURELO_CMAKE_COMMAND),
                {u"--install"_s, QStringLiteral(AURELO_BUILD_DIR), u"--prefix"_s, prefix->path()});
        installOutput = install.output;
        installed = install.exitCode == 0;
    }
    static void TearDownTestSuite()
    {
        delete prefix;
        prefix = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(installed) << qPrintable(installOutput); }

    static QString path(const QString& relative) { return prefix->filePath(relative); }

    static inline QTemporaryDir* prefix = nullptr;
    static inline QString installOutput;
    static inline bool installed = false;
};

TEST_F(InstallTest, InstallsTheProgramAndTheLicences)
{
    const QFileInfo program(path(u"bin/aurelo"_s));
    EXPECT_TRUE(program.isFile() && program.isExecutable());
    for (const QString& licence :
         {u"LICENSE"_s, u"assets/fonts/DMSans-OFL.txt"_s, u"assets/fonts/Inter-OFL.txt"_s,
          u"assets/fonts/MaterialIcons-LICENSE.txt"_s}) {
        SCOPED_TRACE(qPrintable(licence));
        const QByteArray text = readAll(path(u"share/doc/aurelo/"_s + QFileInfo(licence).fileName()));
        EXPECT_FALSE(text.isEmpty());
        EXPECT_EQ(text, readAll(QStringLiteral(AURELO_SOURCE_DIR "/") + licence));
    }
    // The licence the metainfo names is the one shipped.
    EXPECT_TRUE(readAll(path(u"share/doc/aurelo/LICENSE"_s))
                    .contains("GNU GENERAL PUBLIC LICENSE\n                       Version 3"));
}

TEST_F(InstallTest, DesktopEntryIsValidAndStartsTheProgramWithItsIcon)
{
    const QString entry = path(u"share/applications/"_s + kAppId + u".desktop"_s);
    ASSERT_TRUE(QFileInfo::exists(entry));
    const QString validate = validator(u"desktop-file-validate"_s);
    if (!validate.isEmpty()) {
        const Finished result = run(validate, {entry});
        EXPECT_EQ(result.exitCode, 0) << qPrintable(result.output);
        EXPECT_EQ(result.output.trimmed(), QString()); // not even a hint
    }
    // The entry starts the installed program by its full path, whether or not the
    // prefix's bin folder is on PATH.
    const QStringList lines = QString::fromUtf8(readAll(entry)).split(u'\n');
    EXPECT_TRUE(lines.contains(u"Exec=\"%1\""_s.arg(path(u"bin/aurelo"_s)))) << qPrintable(lines.join(u'\n'));
    EXPECT_TRUE(lines.contains(u"Icon="_s + kAppId));
}

TEST_F(InstallTest, MetainfoIsValidAndDescribesThisDesktopEntryAndVersion)
{
    const QString metainfo = path(u"share/metainfo/"_s + kAppId + u".metainfo.xml"_s);
    ASSERT_TRUE(QFileInfo::exists(metainfo));
    const QString validate = validator(u"appstreamcli"_s);
    if (!validate.isEmpty()) {
        const Finished result =
            run(validate, {u"validate"_s, u"--pedantic"_s, u"--no-net"_s, u"--no-color"_s, metainfo});
        EXPECT_EQ(result.exitCode, 0) << qPrintable(result.output);
        // Warnings fail a store's review even when the exit code is 0.
        EXPECT_FALSE(result.output.contains(u"\nW: "_s) || result.output.startsWith(u"W: "_s))
            << qPrintable(result.output);
    }
    // The software centres' older validator, as distributions run it.
    const QString appstreamUtil = validator(u"appstream-util"_s);
    if (!appstreamUtil.isEmpty()) {
        for (const QString& mode : {u"validate-relax"_s, u"validate"_s}) {
            const Finished result = run(appstreamUtil, {mode, u"--nonet"_s, metainfo});
            EXPECT_EQ(result.exitCode, 0) << qPrintable(mode) << ": " << qPrintable(result.output);
        }
    }

    QString id, launchable, newestRelease, projectLicense, homepage, developerId, releaseNotes;
    int screenshots = 0;
    QXmlStreamReader xml(readAll(metainfo));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"id")
            id = xml.readElementText();
        else if (xml.name() == u"launchable")
            launchable = xml.readElementText();
        else if (xml.name() == u"release" && newestRelease.isEmpty())
            newestRelease = xml.attributes().value(u"version"_s).toString();
        else if (xml.name() == u"project_license")
            projectLicense = xml.readElementText();
        else if (xml.name() == u"url" && xml.attributes().value(u"type"_s) == u"homepage")
            homepage = xml.readElementText();
        else if (xml.name() == u"developer")
            developerId = xml.attributes().value(u"id"_s).toString();
        else if (xml.name() == u"image")
            ++screenshots;
        else if (xml.name() == u"li" && !newestRelease.isEmpty() && releaseNotes.isEmpty())
            releaseNotes = xml.readElementText();
    }
    EXPECT_FALSE(xml.hasError()) << qPrintable(xml.errorString());
    EXPECT_EQ(id, kAppId);
    EXPECT_EQ(launchable, kAppId + u".desktop"_s);
    // The newest release listed first is the version being built.
    EXPECT_EQ(newestRelease, QStringLiteral(AURELO_VERSION));
    EXPECT_EQ(projectLicense, u"GPL-3.0-or-later"_s);
    EXPECT_TRUE(homepage.startsWith(u"https://"_s)) << qPrintable(homepage);
    EXPECT_FALSE(developerId.isEmpty());
    EXPECT_GE(screenshots, 1);
    EXPECT_FALSE(releaseNotes.isEmpty()); // the newest release says what it brings
}

// Each screenshot the metainfo shows is one the repository holds, so the
// published address serves it.
TEST_F(InstallTest, MetainfoScreenshotsAreTheRepositorysOwn)
{
    QXmlStreamReader xml(readAll(path(u"share/metainfo/"_s + kAppId + u".metainfo.xml"_s)));
    int found = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"image")
            continue;
        const QString url = xml.readElementText();
        const qsizetype at = url.indexOf(u"/docs/screenshots/"_s);
        ASSERT_GE(at, 0) << qPrintable(url);
        EXPECT_FALSE(QImage(QStringLiteral(AURELO_SOURCE_DIR) + url.mid(at)).isNull()) << qPrintable(url);
        ++found;
    }
    EXPECT_GT(found, 0);
}

TEST_F(InstallTest, IconIsInstalledAtEachSizeOfTheIconTheme)
{
    for (const int size : {16, 32, 48, 64, 128, 256, 512}) {
        SCOPED_TRACE(size);
        const QImage icon(path(u"share/icons/hicolor/%1x%1/apps/"_s.arg(size) + kAppId + u".png"_s));
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.size(), QSize(size, size));
        // The tile fills the middle; the rounded corners leave the corner pixel clear.
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    }
}

} // namespace
