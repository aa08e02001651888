// SPDX-License-Identifier: GPL-3.0-or-later
// picture_maker run on small drawings: what it makes, and how it refuses bad input.
#include "icon_reader.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs the picture_maker program as a child process on drawings from TEST_DATA_DIR and judges it
// by exit code, error output and the files it writes. runPictureMaker folds a run into a Run,
// which the tests examine before they open any result. Output goes to a fresh temporary directory
// for each run, so nothing carries over between rows and leftovers can be detected. Icons are read
// back with readIconDirectory and decodeIconImage.
QString data(const QString &name)
{
    return QStringLiteral(TEST_DATA_DIR "/") + name;
}

struct Run {
    // Stays -1 when the program did not start, crashed or took too long. That is neither 0 nor
    // positive, so it passes neither as success nor as a proper refusal.
    int exitCode = -1;
    QString errors;
};

Run runPictureMaker(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(PICTURE_MAKER), arguments);
    // waitForFinished also returns false when the program could not be started, and gives up after
    // its default time limit.
    if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardError())};
}

} // namespace

class PictureMakerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void badInputStopsWithOneMessage_data();
    void badInputStopsWithOneMessage();
    void portraitUsesSharedPartsOnWhite();
    void smallSizesComeFromTheSmallDrawing_data();
    void smallSizesComeFromTheSmallDrawing();
};

void PictureMakerTest::badInputStopsWithOneMessage_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QStringList>("arguments"); // after the output
    QTest::addColumn<QString>("namedFile"); // empty: the output itself

    const QString jpeg = QStringLiteral("portrait.jpg");
    // Becomes an empty argument on the command line, so the number of arguments stays the same
    // with or without a parts directory.
    const QString noParts = QString();
    QTest::newRow("missing source")
        << jpeg << QStringList{"16x16", "4:4:4", data("missing.svg"), noParts} << data("missing.svg");
    QTest::newRow("malformed source")
        << jpeg << QStringList{"16x16", "4:4:4", data("broken.svg"), noParts} << data("broken.svg");
    QTest::newRow("source that is no SVG")
        << jpeg << QStringList{"16x16", "4:2:0", data("not-svg.txt"), noParts} << data("not-svg.txt");
    // The argument is the directory, but the message must name the broken file inside it.
    QTest::newRow("malformed shared part")
        << jpeg << QStringList{"16x16", "4:4:4", data("red.svg"), data("bad-parts")} << data("bad-parts/marks.svg");
    // Nothing is wrong with an input file here, so the message must name the output.
    QTest::newRow("no pixels")
        << jpeg << QStringList{"0x16", "4:4:4", data("red.svg"), noParts} << QString();
    QTest::newRow("too wide for JPEG")
        << jpeg << QStringList{"70000x16", "4:4:4", data("red.svg"), noParts} << QString();
    // The collage drawing itself exists; the message must name the portrait that is absent from
    // the directory.
    QTest::newRow("collage without its portrait")
        << QStringLiteral("collage.jpg") << QStringList{"16x16", "4:4:4", data("collage.svg"), QStringLiteral(TEST_DATA_DIR)}
        << data("portrait01.svg");
    QTest::newRow("missing icon source")
        << QStringLiteral("icon.ico") << QStringList{data("missing.svg")} << data("missing.svg");
    QTest::newRow("missing small icon source")
        << QStringLiteral("icon.ico") << QStringList{data("red.svg"), data("missing-small.svg")}
        << data("missing-small.svg");
    // The source exists but is an SVG where an icon file is wanted.
    QTest::newRow("desktop icon from no icon file")
        << QStringLiteral("icon.png") << QStringList{"16", data("red.svg")} << data("red.svg");
}

void PictureMakerTest::badInputStopsWithOneMessage()
{
    QFETCH(QString, output);
    QFETCH(QStringList, arguments);
    QFETCH(QString, namedFile);

    // The output name picks the subcommand: .ico gives icon, .png gives icon-png, a name starting
    // with "collage" gives collage and anything else portrait.
    const QString command = output.endsWith(QLatin1String(".ico")) ? QStringLiteral("icon")
        : output.endsWith(QLatin1String(".png"))                    ? QStringLiteral("icon-png")
        : output.startsWith(QLatin1String("collage"))               ? QStringLiteral("collage")
                                                                    : QStringLiteral("portrait");
    QTemporaryDir outDir;
    QVERIFY(outDir.isValid());
    const QString outPath = outDir.filePath(output);
    const Run run = runPictureMaker(QStringList{command, outPath} + arguments);

    // Greater than zero, not just different from it, so that a crash or a timeout, which gives -1,
    // does not count as a refusal.
    QVERIFY(run.exitCode > 0);
    const QStringList lines = run.errors.trimmed().split(QLatin1Char('\n'));
    // Splitting an empty text also yields one line, so silence passes here; the check for the file
    // name below is what catches it.
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].contains(QDir::toNativeSeparators(namedFile.isEmpty() ? outPath : namedFile)),
             qPrintable(lines[0]));
    // Hidden files count too, so a temporary file left beside the output fails the test as much as
    // a half-written picture.
    QVERIFY2(QDir(outDir.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             "something was left behind");
}

void PictureMakerTest::portraitUsesSharedPartsOnWhite()
{
    QTemporaryDir outDir;
    QVERIFY(outDir.isValid());
    const QString out = outDir.filePath(QStringLiteral("portrait.jpg"));
    const Run run = runPictureMaker(
        {"portrait", out, "16x16", "4:4:4", data("uses-part.svg"), data("parts")});
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));

    const QImage picture(out);
    QCOMPARE(picture.size(), QSize(16, 16));
    // JPEG does not keep colours exactly, so a channel may be off by up to 15.
    const auto near = [](QRgb colour, QRgb expected) {
        return std::abs(qRed(colour) - qRed(expected)) < 16 && std::abs(qGreen(colour) - qGreen(expected)) < 16
            && std::abs(qBlue(colour) - qBlue(expected)) < 16;
    };
    // One pixel from the left and one from the right of the 16-pixel row: the part covers the
    // first but not the second, where the background must be white because JPEG has no
    // transparency.
    QVERIFY(near(picture.pixel(2, 8), qRgb(0, 255, 0))); // the shared part
    QVERIFY(near(picture.pixel(13, 8), qRgb(255, 255, 255))); // nothing drawn there
}

void PictureMakerTest::smallSizesComeFromTheSmallDrawing_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QRgb>("colour");
    // The colours tell the sources apart: red is the first drawing given to the program, blue the
    // second. Sizes 24 and 16 must be blue at both depths, 32 and up red.
    const QRgb red = qRgb(255, 0, 0);
    const QRgb blue = qRgb(0, 0, 255);
    QTest::newRow("48 8-bit") << 0 << red;
    QTest::newRow("32 8-bit") << 1 << red;
    QTest::newRow("24 8-bit") << 2 << blue;
    QTest::newRow("16 8-bit") << 3 << blue;
    QTest::newRow("256") << 4 << red;
    QTest::newRow("64") << 6 << red;
    QTest::newRow("32") << 8 << red;
    QTest::newRow("24") << 9 << blue;
    QTest::newRow("16") << 10 << blue;
}

void PictureMakerTest::smallSizesComeFromTheSmallDrawing()
{
    QFETCH(int, entry);
    QFETCH(QRgb, colour);

    QTemporaryDir outDir;
    QVERIFY(outDir.isValid());
    const QString out = outDir.filePath(QStringLiteral("icon.ico"));
    const Run run = runPictureMaker({"icon", out, data("red.svg"), data("blue.svg")});
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    QFile icon(out);
    QVERIFY(icon.open(QIODevice::ReadOnly));
    const QList<IconEntry> entries = readIconDirectory(icon.readAll());
    QCOMPARE(entries.size(), 11);
    const QImage image = decodeIconImage(entries[entry]);
    // The centre pixel must match exactly, alpha included, since qRgb yields an opaque colour. For
    // the 16 image it is (8, 8).
    QCOMPARE(image.pixel(image.width() / 2, image.height() / 2), colour);
}

QTEST_GUILESS_MAIN(PictureMakerTest)
#include "picture_maker_test.moc"
