// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures reach a program that links them only through a static library.
#include "picture_library.h"

#include <QFile>
#include <QImageReader>
#include <QTest>

class EmbeddedPicturesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pictureIsEmbedded_data();
    void pictureIsEmbedded();
};

void EmbeddedPicturesTest::pictureIsEmbedded_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    // In portrait order: the position in this list decides the file number, so the first size
    // belongs to portrait01.jpg and the fifteenth to portrait15.jpg.
    const QSize portraitSizes[] = {
        {235, 296}, {218, 298}, {233, 235}, {200, 240}, {379, 510}, {310, 394}, {307, 400}, {530, 715},
        {395, 517}, {520, 567}, {586, 611}, {212, 300}, {297, 412}, {385, 518}, {551, 614},
    };
    int number = 1;
    for (const QSize &size : portraitSizes) {
        // Pads the number to two digits with zeros, and counts on for the next size.
        const QString name = QStringLiteral("portrait%1.jpg").arg(number++, 2, 10, QLatin1Char('0'));
        QTest::newRow(qPrintable(name)) << name << size;
    }
    QTest::newRow("collage.jpg") << QStringLiteral("collage.jpg") << QSize(587, 341);
    // Qt reads an icon file's first image: the 48 x 48 one.
    QTest::newRow("backpack.ico") << QStringLiteral("backpack.ico") << QSize(48, 48);
    QTest::newRow("magnifier.ico") << QStringLiteral("magnifier.ico") << QSize(48, 48);
    QTest::newRow("calendar.ico") << QStringLiteral("calendar.ico") << QSize(48, 48);
}

void EmbeddedPicturesTest::pictureIsEmbedded()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);

    QFile embedded(picturePath(name));
    QVERIFY2(embedded.open(QIODevice::ReadOnly), qPrintable(embedded.fileName()));
    // PICTURES_DIR has to be a string literal, because it is joined to the slash at compile time.
    QFile built(QStringLiteral(PICTURES_DIR "/") + name);
    QVERIFY(built.open(QIODevice::ReadOnly));
    // The contents must agree byte for byte; a picture that merely looks the same fails.
    QVERIFY(embedded.readAll() == built.readAll());

    // Equal bytes do not show that the picture can be decoded. This needs Qt's reader for the
    // format, and the reader's own error text is reported when it fails.
    QImageReader reader(picturePath(name));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
}

// Decoding into a QImage needs no window system, so a core application is enough.
QTEST_GUILESS_MAIN(EmbeddedPicturesTest)
#include "embedded_pictures_test.moc"
