// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the build made, read back from the files.
#include "icon_reader.h"

#include <QFile>
#include <QImageReader>
#include <QTest>

namespace {

// Checks the JPEG and icon files in PICTURES_DIR, first by their raw bytes and then through
// decoding. The JPEG rows pass through readJpegLayout, which walks the markers into a JpegLayout
// that the test compares part by part; the icon rows go through readIconDirectory and
// decodeIconImage. The tests read their files anew and share no state, so they may run in any
// order. An unreadable file arrives as an empty array, so emptiness or size has to be checked
// before indexing. The entry numbers in the later tables rely on the directory order that
// iconLayout pins down: 8-bit images at 0 to 3, 32-bit images at 4 to 10.
QByteArray readPicture(const QString &name)
{
    QFile file(QStringLiteral(PICTURES_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// JPEG stores 16-bit numbers high byte first. The casts to quint8 keep a byte of 0x80 or more from
// being sign-extended: 0x01 0x28 gives 296. The caller must make sure that at + 1 lies inside the
// data.
quint16 bigEndianWord(const QByteArray &data, qsizetype at)
{
    return quint16(quint8(data[at]) << 8 | quint8(data[at + 1]));
}

// The defaults are those of a file with none of these parts, so whatever the walk does not reach
// fails the comparison in jpegLayout.
struct JpegLayout {
    bool startsWithSoi = false;
    bool jfifFirst = false;
    QList<int> frameMarkers; // every SOFn found
    int precision = 0;
    int width = 0;
    int height = 0;
    QList<QByteArray> components; // id, horizontal and vertical sampling
    // One number per scan, so a picture split over several scans shows as a longer list.
    QList<int> scanComponentCounts;
    bool endsWithEoi = false;
};

// Steps from marker to marker, starting after the two-byte start marker. The walk stops at the end
// marker, at a byte other than 0xff where a marker is due, or when no length field fits any more;
// what was gathered until then is returned.
JpegLayout readJpegLayout(const QByteArray &jpeg)
{
    JpegLayout layout;
    layout.startsWithSoi = jpeg.startsWith("\xff\xd8");
    qsizetype at = 2;
    bool first = true;
    while (at + 2 <= jpeg.size() && quint8(jpeg[at]) == 0xff) {
        const int marker = quint8(jpeg[at + 1]);
        if (marker == 0xd9) {
            // True only when nothing follows the end marker, so stray bytes after the picture
            // count as a failure.
            layout.endsWithEoi = at + 2 == jpeg.size();
            break;
        }
        if (at + 4 > jpeg.size())
            break;
        const int length = bigEndianWord(jpeg, at + 2);
        // The length field counts its own two bytes but not the marker's. A segment at 2 with
        // length 16 has 14 bytes of content from 6 on, and the next marker is at 20.
        const QByteArray segment = jpeg.mid(at + 4, length - 2);
        // The explicit 5 takes in the literal's terminating zero, which belongs to the JFIF
        // identifier. Only the segment right after the start marker counts.
        if (first)
            layout.jfifFirst = marker == 0xe0 && segment.startsWith(QByteArray("JFIF", 5));
        first = false;
        // 0xc0 to 0xcf are frame headers except for three: 0xc4 holds Huffman tables, 0xc8 is
        // reserved and 0xcc holds arithmetic coding conditions.
        const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) {
            layout.frameMarkers.append(marker);
            layout.precision = quint8(segment[0]);
            // The frame header puts height before width: precision in byte 0, height in 1 and 2,
            // width in 3 and 4, the component count in 5.
            layout.height = bigEndianWord(segment, 1);
            layout.width = bigEndianWord(segment, 3);
            for (int c = 0; c < quint8(segment[5]); ++c) {
                // A component takes three bytes from byte 6 on; the third, its quantisation table,
                // is not kept.
                const int id = quint8(segment[6 + 3 * c]);
                const int factors = quint8(segment[7 + 3 * c]);
                // Both factors share a byte, the horizontal one in the upper four bits: id 1 with
                // 0x22 becomes "1 2x2".
                layout.components.append(QByteArray::number(id) + ' ' + QByteArray::number(factors >> 4)
                                         + 'x' + QByteArray::number(factors & 15));
            }
        }
        at += 2 + length;
        // A scan header is followed by data that has no length field, so the next marker must be
        // searched for. The mask 0xf8 lets the restart markers 0xd0 to 0xd7 pass as data.
        if (marker == 0xda) {
            layout.scanComponentCounts.append(quint8(segment[0]));
            // Skip the entropy-coded data: up to the next marker that is not a
            // stuffed 0xff00 or a restart marker.
            while (at + 1 < jpeg.size()
                   && !(quint8(jpeg[at]) == 0xff && jpeg[at + 1] != 0 && (quint8(jpeg[at + 1]) & 0xf8) != 0xd0))
                ++at;
        }
    }
    return layout;
}

} // namespace

class PictureFilesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void jpegLayout_data();
    void jpegLayout();
    void iconLayout_data();
    void iconLayout();
    void indexedIconImagesMatchTrueColour_data();
    void indexedIconImagesMatchTrueColour();
    void iconsDiffer();
    void desktopIconsAreTheWindowIconImages_data();
    void desktopIconsAreTheWindowIconImages();
};

void PictureFilesTest::jpegLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("halfChroma");

    // The order matters: the position in this table becomes the number in the file name.
    const struct {
        int width;
        int height;
        bool halfChroma;
    } portraits[] = {
        {235, 296, true}, {218, 298, false}, {233, 235, true}, {200, 240, true}, {379, 510, false},
        {310, 394, false}, {307, 400, false}, {530, 715, false}, {395, 517, false}, {520, 567, false},
        {586, 611, false}, {212, 300, false}, {297, 412, false}, {385, 518, false}, {551, 614, false},
    };
    int number = 1;
    for (const auto &portrait : portraits) {
        // Pads to two digits, so the first row is portrait01.jpg and the last portrait15.jpg.
        const QString name = QStringLiteral("portrait%1.jpg").arg(number++, 2, 10, QLatin1Char('0'));
        QTest::newRow(qPrintable(name)) << name << QSize(portrait.width, portrait.height) << portrait.halfChroma;
    }
    QTest::newRow("collage.jpg") << QStringLiteral("collage.jpg") << QSize(587, 341) << false;
}

void PictureFilesTest::jpegLayout()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(bool, halfChroma);

    const QByteArray jpeg = readPicture(name);
    QVERIFY2(!jpeg.isEmpty(), qPrintable(name));
    const JpegLayout layout = readJpegLayout(jpeg);
    QVERIFY(layout.startsWithSoi);
    QVERIFY(layout.jfifFirst);
    QCOMPARE(layout.frameMarkers, QList<int>{0xc0}); // baseline only, never progressive
    QCOMPARE(layout.precision, 8);
    QCOMPARE(QSize(layout.width, layout.height), size);
    // Factors of 2x2 for the first component against 1x1 for the others mean that colour is stored
    // at half the width and height; equal factors mean full colour resolution.
    const QList<QByteArray> components = halfChroma ? QList<QByteArray>{"1 2x2", "2 1x1", "3 1x1"}
                                                    : QList<QByteArray>{"1 1x1", "2 1x1", "3 1x1"};
    QCOMPARE(layout.components, components);
    QCOMPARE(layout.scanComponentCounts, QList<int>{3});
    QVERIFY(layout.endsWithEoi);

    // The walk above looks at headers only. Decoding also exercises the compressed data; a failed
    // read gives a null image, whose size does not match.
    QImageReader reader(QStringLiteral(PICTURES_DIR "/") + name);
    QCOMPARE(reader.read().size(), size);
}

void PictureFilesTest::iconLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("backpack") << QStringLiteral("backpack.ico");
    QTest::newRow("magnifier") << QStringLiteral("magnifier.ico");
    QTest::newRow("calendar") << QStringLiteral("calendar.ico");
}

void PictureFilesTest::iconLayout()
{
    QFETCH(QString, name);
    // In directory order. A size is the 40-byte header, a 1024-byte palette for 8-bit images, the
    // pixels and the mask, with rows padded to four bytes. For 48 at 8 bits: 40 + 1024 + 2304 +
    // 384 = 3752.
    const struct {
        int size;
        int bitCount;
        quint32 bytes;
    } expected[] = {
        {48, 8, 3752}, {32, 8, 2216}, {24, 8, 1736}, {16, 8, 1384},
        {256, 32, 270376}, {128, 32, 67624}, {64, 32, 16936}, {48, 32, 9640},
        {32, 32, 4264}, {24, 32, 2440}, {16, 32, 1128},
    };

    const QByteArray file = readPicture(name);
    // Checked first, because an unreadable file is empty and the reads below need the header.
    QCOMPARE(file.size(), 381678);
    QCOMPARE(word(file, 0), 0);
    QCOMPARE(word(file, 2), 1);
    QCOMPARE(word(file, 4), 11);
    const QList<IconEntry> entries = readIconDirectory(file);
    QCOMPARE(entries.size(), 11);
    // The first image follows the 6-byte header and eleven 16-byte directory entries: 6 + 11 * 16
    // = 182.
    quint32 offset = 182;
    for (int i = 0; i < 11; ++i) {
        const IconEntry &entry = entries[i];
        const int size = expected[i].size;
        const int bitCount = expected[i].bitCount;
        const QByteArray where = name.toLatin1() + " entry " + QByteArray::number(i + 1);
        // The directory has one byte for each dimension, so 256 is stored as 0.
        QVERIFY2(entry.width == size % 256 && entry.height == size % 256, where);
        QVERIFY2(entry.colourCount == 0 && entry.reserved == 0 && entry.planes == 1, where);
        QVERIFY2(entry.bitCount == bitCount, where);
        QVERIFY2(entry.bytes == expected[i].bytes, where);
        // Images must lie back to back in directory order, without gaps or sharing.
        QVERIFY2(entry.offset == offset, where);
        offset += entry.bytes;

        const QByteArray &bitmap = entry.image;
        QVERIFY2(!bitmap.startsWith("\x89PNG"), where);
        QVERIFY2(dword(bitmap, 0) == 40, where);
        // The height in the bitmap header covers the colour rows and the mask rows together, so
        // the 256 image says 512.
        QVERIFY2(qint32(dword(bitmap, 4)) == size && qint32(dword(bitmap, 8)) == 2 * size, where);
        QVERIFY2(word(bitmap, 12) == 1 && word(bitmap, 14) == bitCount, where);
        QVERIFY2(dword(bitmap, 16) == 0, where); // BI_RGB
        // Pixels and mask without header or palette. For 16 at 32 bits: (64 + 4) * 16 = 1088, and
        // with the 40-byte header the 1128 of the table.
        const quint32 pixelBytes = quint32(rowBytes(size, bitCount) + rowBytes(size, 1)) * size;
        QVERIFY2(dword(bitmap, 20) == pixelBytes, where);

        if (bitCount == 32) {
            // The mask agrees with the alpha channel, for programs that ignore alpha.
            const QImage pixels = decodeIconImage(entry);
            for (int y = 0; y < size; ++y) {
                // A set mask bit means transparent. The limit is exact: alpha 127 must be masked,
                // alpha 128 must not.
                for (int x = 0; x < size; ++x)
                    QVERIFY2(maskBit(entry, x, y) == (qAlpha(pixels.pixel(x, y)) < 128), where);
            }
        }
    }
    // The last image must end where the file ends.
    QCOMPARE(offset, quint32(file.size()));
}

void PictureFilesTest::indexedIconImagesMatchTrueColour_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("indexed");
    QTest::addColumn<int>("trueColour");
    // Both numbers are directory indexes. The 8-bit image and the 32-bit image of the same size
    // are seven entries apart.
    for (const char *name : {"backpack", "magnifier", "calendar"}) {
        const QString file = QLatin1String(name) + QLatin1String(".ico");
        QTest::addRow("%s 48", name) << file << 0 << 7;
        QTest::addRow("%s 32", name) << file << 1 << 8;
        QTest::addRow("%s 24", name) << file << 2 << 9;
        QTest::addRow("%s 16", name) << file << 3 << 10;
    }
}

void PictureFilesTest::indexedIconImagesMatchTrueColour()
{
    QFETCH(QString, name);
    QFETCH(int, indexed);
    QFETCH(int, trueColour);
    // Reducing to 256 colours may move a colour a little, not to another hue.
    constexpr int tolerance = 24;

    const QList<IconEntry> entries = readIconDirectory(readPicture(name));
    QCOMPARE(entries.size(), 11);
    const QImage reduced = decodeIconImage(entries[indexed]);
    const QImage full = decodeIconImage(entries[trueColour]);
    QCOMPARE(reduced.size(), full.size());
    int worst = 0;
    for (int y = 0; y < full.height(); ++y) {
        for (int x = 0; x < full.width(); ++x) {
            const QRgb a = reduced.pixel(x, y);
            const QRgb b = full.pixel(x, y);
            QCOMPARE(maskBit(entries[indexed], x, y), maskBit(entries[trueColour], x, y));
            // Icons drawn by mask keep the screen where the mask is set and then XOR the colour
            // in, so anything but black would show there. Such a pixel has no colour worth
            // comparing with the full image.
            if (qAlpha(a) == 0) {
                QCOMPARE(qRgb(qRed(a), qGreen(a), qBlue(a)), qRgb(0, 0, 0)); // draws nothing over the mask
                continue;
            }
            // The largest difference of any channel over the whole image is kept, so that a
            // failure reports the worst one; 24 still passes, 25 does not.
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    }
    QVERIFY2(worst <= tolerance, qPrintable(QStringLiteral("colour off by %1").arg(worst)));
}

void PictureFilesTest::iconsDiffer()
{
    const QByteArray backpack = readPicture(QStringLiteral("backpack.ico"));
    const QByteArray magnifier = readPicture(QStringLiteral("magnifier.ico"));
    const QByteArray calendar = readPicture(QStringLiteral("calendar.ico"));
    // Without this, one unreadable file would count as different from the other two and pass.
    QVERIFY(!backpack.isEmpty() && !magnifier.isEmpty() && !calendar.isEmpty());
    QVERIFY(backpack != magnifier);
    QVERIFY(magnifier != calendar);
    QVERIFY(calendar != backpack);
}

void PictureFilesTest::desktopIconsAreTheWindowIconImages_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("entry");
    // Entries 4 to 10 are the 32-bit images, from the largest to the smallest.
    QTest::newRow("256") << 256 << 4;
    QTest::newRow("128") << 128 << 5;
    QTest::newRow("64") << 64 << 6;
    QTest::newRow("48") << 48 << 7;
    QTest::newRow("32") << 32 << 8;
    QTest::newRow("24") << 24 << 9;
    QTest::newRow("16") << 16 << 10;
}

void PictureFilesTest::desktopIconsAreTheWindowIconImages()
{
    QFETCH(int, size);
    QFETCH(int, entry);

    const QList<IconEntry> entries = readIconDirectory(readPicture(QStringLiteral("magnifier.ico")));
    QCOMPARE(entries.size(), 11);
    const QImage png(QStringLiteral(DESKTOP_ICONS_DIR "/tavrolin-%1.png").arg(size));
    // Also catches a PNG that did not load, since a null image has no size.
    QCOMPARE(png.size(), QSize(size, size));
    // QImages of different formats compare unequal, so the loaded PNG is brought to ARGB32 first.
    QCOMPARE(png.convertToFormat(QImage::Format_ARGB32), decodeIconImage(entries[entry]));
}

// Images are decoded without a window system here, so a core application is enough.
QTEST_GUILESS_MAIN(PictureFilesTest)
#include "picture_files_test.moc"
