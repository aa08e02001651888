// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows resource script, compiled by the MinGW tools into a resource-only
// DLL and read back with wrestool; and compiled by llvm-rc, the resource
// compiler of clang-cl builds, into the same resources.
#include "icon_reader.h"

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds the resource script twice and checks that both results hold the same icon and version
// data. initTestCase has to come first: it finds the tools, makes the DLL and loads magnifier.ico,
// and the tests then share these through the members. They fetch resources from the DLL with
// wrestool and compare them with the icon file or, for the version, parse them with
// readVersionBlock. The llvm-rc test reads its .res file with readResFile and compares entry by
// entry with the DLL. Resources are named throughout by type, number and language.
constexpr int rtIcon = 3;
constexpr int rtGroupIcon = 14;
constexpr int rtVersion = 16;

// One node of a VS_VERSIONINFO tree.
struct VersionBlock {
    QString key;
    int type = 0; // 1: the value is text
    // Raw bytes as they stand in the resource; for text these are UTF-16 units.
    QByteArray value;
    QList<VersionBlock> children;

    // Cuts the value at its first zero unit. Without one, indexOf gives -1, and left(-1) returns
    // the whole string.
    QString text() const
    {
        const auto *units = reinterpret_cast<const char16_t *>(value.constData());
        QString result = QString::fromUtf16(units, value.size() / 2);
        return result.left(result.indexOf(QChar(0)));
    }
};

// Rounds up to a multiple of four: 5 becomes 8, and 8 stays 8. Offsets count from the start of the
// data, not of the block.
qsizetype aligned(qsizetype at)
{
    return (at + 3) & ~qsizetype(3);
}

// Returns false when the block does not fit `data`.
bool readVersionBlock(const QByteArray &data, qsizetype at, VersionBlock *block, qsizetype *end)
{
    // A block opens with three 16-bit words: its length, the length of its value, and its type.
    if (at + 6 > data.size())
        return false;
    const qsizetype length = word(data, at);
    const qsizetype valueLength = word(data, at + 2);
    block->type = word(data, at + 4);
    *end = at + length;
    // The minimum of 6 also keeps the child loop moving forward, as a block of length 0 would end
    // where it began.
    if (length < 6 || *end > data.size())
        return false;
    qsizetype cursor = at + 6;
    // The key is UTF-16 text ended by a zero unit, without a length of its own.
    while (cursor + 2 <= *end && word(data, cursor) != 0) {
        block->key += QChar(word(data, cursor));
        cursor += 2;
    }
    // Skips the zero unit and the padding. The 15 letters of VS_VERSION_INFO end at 6 + 30 + 2 =
    // 38, so its value starts at 40.
    cursor = aligned(cursor + 2);
    // The value length counts UTF-16 units for text and bytes otherwise: 5 units of text take 10
    // bytes.
    const qsizetype valueBytes = block->type == 1 ? 2 * valueLength : valueLength;
    if (cursor + valueBytes > *end)
        return false;
    block->value = data.mid(cursor, valueBytes);
    cursor = aligned(cursor + valueBytes);
    // Whatever is left of the block is children, one after another. One that does not fit makes
    // the whole tree fail, up to the root.
    while (cursor < *end) {
        VersionBlock child;
        qsizetype childEnd = 0;
        if (!readVersionBlock(data, cursor, &child, &childEnd))
            return false;
        block->children.append(child);
        // A block's length leaves out the padding after it, so the next sibling starts at the
        // rounded offset.
        cursor = aligned(childEnd);
    }
    return true;
}

// The resources of a .res file by "type name language", numbered ones only.
// Empty when the file does not hold whole entries.
QMap<QString, QByteArray> readResFile(const QByteArray &file)
{
    QMap<QString, QByteArray> resources;
    qsizetype at = 0;
    // Two 32-bit sizes open an entry; with fewer than 8 bytes left there is no further entry to
    // read.
    while (at + 8 <= file.size()) {
        const qsizetype dataSize = dword(file, at);
        const qsizetype headerSize = dword(file, at + 4);
        // With a numbered type and name a header takes 32 bytes: 8 for the sizes, 4 for the type,
        // 4 for the name and 16 for the fixed fields after them.
        if (headerSize < 32 || at + headerSize + dataSize > file.size())
            return {};
        // Type and name as 0xFFFF and a number; the language after the data version and the memory flags.
        if (word(file, at + 8) != 0xFFFF || word(file, at + 12) != 0xFFFF)
            return {};
        const int type = word(file, at + 10);
        const int name = word(file, at + 14);
        const int language = word(file, at + 16 + 6);
        // A .res file starts with an empty entry of type 0, which marks the format and is no
        // resource.
        if (type != 0)
            resources.insert(
                QStringLiteral("%1 %2 %3").arg(type).arg(name).arg(language), file.mid(at + headerSize, dataSize));
        at = aligned(at + headerSize + dataSize);
    }
    // The walk must end exactly at the end of the file. Stray bytes after the last entry, or
    // padding missing from it, give an empty map.
    return at == file.size() ? resources : QMap<QString, QByteArray>();
}

} // namespace

class WindowsResourcesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void resourcesAreTheIconAndVersionOnly();
    void iconImageIsWindowIconImage_data();
    void iconImageIsWindowIconImage();
    void iconGroupRebuildsWindowIcon();
    void versionResource();
    void llvmRcMakesTheSameResources_data();
    void llvmRcMakesTheSameResources();

private:
    QByteArray wrestool(const QStringList &arguments);

    // Holds the object file, the DLL and the .res file, and is deleted together with the test
    // object.
    QTemporaryDir m_work;
    QString m_wrestool;
    QString m_dll;
    // The whole of magnifier.ico, the reference for the icon tests.
    QByteArray m_windowIcon;
};

// Runs wrestool on the DLL, whose path goes last. Every failure gives an empty array, so callers
// have to check the size or compare the content before they index.
QByteArray WindowsResourcesTest::wrestool(const QStringList &arguments)
{
    QProcess process;
    process.start(m_wrestool, arguments + QStringList{m_dll});
    if (!process.waitForFinished() || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

// Qt Test calls this once before the other tests. A skip or a failure here keeps them from
// running, so they can rely on the members being set.
void WindowsResourcesTest::initTestCase()
{
    const QString windres = QStandardPaths::findExecutable(QStringLiteral("x86_64-w64-mingw32-windres"));
    const QString linker = QStandardPaths::findExecutable(QStringLiteral("x86_64-w64-mingw32-ld"));
    const QString preprocessor = QStandardPaths::findExecutable(QStringLiteral("cpp"));
    m_wrestool = QStandardPaths::findExecutable(QStringLiteral("wrestool"));
    if (windres.isEmpty() || linker.isEmpty() || preprocessor.isEmpty() || m_wrestool.isEmpty())
        QSKIP("needs x86_64-w64-mingw32-windres and -ld (binutils-mingw-w64-x86-64), cpp and wrestool (icoutils)");

    QVERIFY(m_work.isValid());
    const QString object = m_work.filePath(QStringLiteral("resources.o"));
    m_dll = m_work.filePath(QStringLiteral("resources.dll"));
    QProcess compile;
    // windres turns the script into a COFF object, which the linker then wraps into a DLL for
    // wrestool to read. Naming cpp as the preprocessor means that no MinGW compiler is needed.
    compile.start(windres,
        {QStringLiteral("--preprocessor=") + preprocessor, QStringLiteral("-O"), QStringLiteral("coff"),
            QStringLiteral(RESOURCE_SCRIPT), object});
    QVERIFY(compile.waitForFinished());
    QVERIFY2(compile.exitCode() == 0, compile.readAllStandardError().constData());
    QProcess link;
    // The DLL holds only resources and no code, hence the entry point of 0.
    link.start(linker,
        {QStringLiteral("--dll"), QStringLiteral("--entry=0"), QStringLiteral("-s"), QStringLiteral("-o"), m_dll,
            object});
    QVERIFY(link.waitForFinished());
    QVERIFY2(link.exitCode() == 0, link.readAllStandardError().constData());

    QFile icon(QStringLiteral(PICTURES_DIR "/magnifier.ico"));
    QVERIFY(icon.open(QIODevice::ReadOnly));
    m_windowIcon = icon.readAll();
    // The tests index the entries up to 10, so their number is settled here.
    QCOMPARE(readIconDirectory(m_windowIcon).size(), 11);
}

void WindowsResourcesTest::resourcesAreTheIconAndVersionOnly()
{
    QStringList expected;
    // One icon resource for each of the eleven images in the icon file, all with language 0.
    for (int id = 30001; id <= 30011; ++id)
        expected << QStringLiteral("%1 %2 0").arg(rtIcon).arg(id);
    expected << QStringLiteral("%1 1 0").arg(rtGroupIcon) << QStringLiteral("%1 1 1033").arg(rtVersion);

    QStringList found;
    // A name may be any text without blanks, so a resource named by a string is found too and
    // fails the comparison instead of going unnoticed.
    static const QRegularExpression resource(
        QStringLiteral("^--type=(\\d+) --name=(\\S+) --language=(\\d+) "), QRegularExpression::MultilineOption);
    auto matches = resource.globalMatch(QString::fromLocal8Bit(wrestool({QStringLiteral("-l")})));
    while (matches.hasNext()) {
        const auto match = matches.next();
        found << match.captured(1) + QLatin1Char(' ') + match.captured(2) + QLatin1Char(' ') + match.captured(3);
    }
    // Sorting both lists makes the order of the listing irrelevant, while missing, extra and
    // repeated resources still show.
    found.sort();
    expected.sort();
    QCOMPARE(found, expected);
}

void WindowsResourcesTest::iconImageIsWindowIconImage_data()
{
    QTest::addColumn<int>("index");
    for (int k = 0; k < 11; ++k)
        QTest::addRow("%d", 30001 + k) << k;
}

void WindowsResourcesTest::iconImageIsWindowIconImage()
{
    QFETCH(int, index);
    // The resource numbers follow the directory order of the icon file: index 0 is 30001, index 10
    // is 30011.
    const IconEntry entry = readIconDirectory(m_windowIcon).at(index);
    const int id = 30001 + index;

    const QByteArray image = wrestool({QStringLiteral("-x"), QStringLiteral("--raw"),
        QStringLiteral("--type=%1").arg(rtIcon), QStringLiteral("--name=%1").arg(id)});
    QVERIFY(image == entry.image);

    const QByteArray group = wrestool({QStringLiteral("-x"), QStringLiteral("--raw"),
        QStringLiteral("--type=%1").arg(rtGroupIcon), QStringLiteral("--name=1")});
    // A group entry has 14 bytes where the icon file has 16, because it ends in a 16-bit resource
    // number instead of a 32-bit offset: 6 + 14 * 11 = 160.
    QCOMPARE(group.size(), 6 + 14 * 11);
    QCOMPARE(word(group, 0), 0);
    QCOMPARE(word(group, 2), 1);
    QCOMPARE(word(group, 4), 11);
    // For index 2 the entry starts at 6 + 28 = 34.
    const qsizetype at = 6 + 14 * index;
    QCOMPARE(int(quint8(group[at])), entry.width);
    QCOMPARE(int(quint8(group[at + 1])), entry.height);
    QCOMPARE(int(quint8(group[at + 2])), entry.colourCount);
    QCOMPARE(int(quint8(group[at + 3])), entry.reserved);
    QCOMPARE(int(word(group, at + 4)), entry.planes);
    QCOMPARE(int(word(group, at + 6)), entry.bitCount);
    QCOMPARE(dword(group, at + 8), entry.bytes);
    // This number ties the group to its images: Windows loads the icon resource that carries it.
    QCOMPARE(int(word(group, at + 12)), id);
}

void WindowsResourcesTest::iconGroupRebuildsWindowIcon()
{
    // Without --raw, wrestool puts the group and its images together into an icon file again.
    const QByteArray icon
        = wrestool({QStringLiteral("-x"), QStringLiteral("--type=%1").arg(rtGroupIcon), QStringLiteral("--name=1")});
    // wrestool 0.32 sizes its output as if the group's own bytes were part
    // of the file too, and leaves that much zeroed at the end.
    const QByteArray group = wrestool({QStringLiteral("-x"), QStringLiteral("--raw"),
        QStringLiteral("--type=%1").arg(rtGroupIcon), QStringLiteral("--name=1")});
    // Accepts the exact size or the size with the surplus. With a group of 160 bytes, an icon of
    // 381678 bytes may come back as 381838.
    QVERIFY(icon.size() == m_windowIcon.size() || icon.size() == m_windowIcon.size() + group.size());
    QVERIFY(icon.left(m_windowIcon.size()) == m_windowIcon);
    // Every surplus byte must be zero. Without a surplus this compares 0 with 0.
    QCOMPARE(icon.mid(m_windowIcon.size()).count('\0'), icon.size() - m_windowIcon.size());
}

void WindowsResourcesTest::versionResource()
{
    const QByteArray raw = wrestool({QStringLiteral("-x"), QStringLiteral("--raw"),
        QStringLiteral("--type=%1").arg(rtVersion), QStringLiteral("--name=1")});
    VersionBlock root;
    qsizetype end = 0;
    // Also fails when wrestool returned nothing, as the six-byte header then does not fit.
    QVERIFY(readVersionBlock(raw, 0, &root, &end));
    QCOMPARE(root.key, QStringLiteral("VS_VERSION_INFO"));

    const QByteArray &fixed = root.value;
    // The fixed part consists of thirteen 32-bit fields.
    QCOMPARE(fixed.size(), 52);
    // The signature that marks the fixed version data.
    QCOMPARE(dword(fixed, 0), 0xfeef04bdu);
    // The high half is the major number, the low half the minor one.
    QCOMPARE(dword(fixed, 8), 0x00010000u); // file version 1.0
    QCOMPARE(dword(fixed, 12), 0u); // .0.0
    QCOMPARE(dword(fixed, 16), 0x00010000u); // product version
    QCOMPARE(dword(fixed, 20), 0u);
    QCOMPARE(dword(fixed, 24), 0u); // flags mask
    QCOMPARE(dword(fixed, 28), 0u); // flags
    QCOMPARE(dword(fixed, 32), 4u); // VOS__WINDOWS32
    QCOMPARE(dword(fixed, 36), 1u); // VFT_APP
    QCOMPARE(dword(fixed, 40), 0u); // subtype
    QCOMPARE(dword(fixed, 44), 0u); // date
    QCOMPARE(dword(fixed, 48), 0u);

    QStringList children;
    for (const VersionBlock &child : root.children)
        children << child.key;
    QCOMPARE(children, (QStringList{"StringFileInfo", "VarFileInfo"}));

    const VersionBlock &stringInfo = root.children[0];
    QCOMPARE(stringInfo.children.size(), 1);
    const VersionBlock &table = stringInfo.children[0];
    // The key is hexadecimal: language 0409 and code page 04B0, which is 1200, UTF-16.
    QCOMPARE(table.key, QStringLiteral("040904B0"));
    QStringList strings;
    for (const VersionBlock &string : table.children) {
        // Type 1 makes readVersionBlock count the value in UTF-16 units, so text() depends on it.
        QCOMPARE(string.type, 1);
        strings << string.key + QLatin1Char('=') + string.text();
    }
    const QStringList expected{
        QStringLiteral("ProductName=Тавролин"),
        QStringLiteral("FileVersion=1.00"),
        QStringLiteral("ProductVersion=1.00"),
        QStringLiteral("InternalName=Брондели"),
        QStringLiteral("OriginalFilename=Брондели.exe"),
    };
    // The order of the strings counts as well as their content.
    QCOMPARE(strings, expected);

    const VersionBlock &varInfo = root.children[1];
    QCOMPARE(varInfo.children.size(), 1);
    QCOMPARE(varInfo.children[0].key, QStringLiteral("Translation"));
    // Two little-endian words that name the same language and code page as the key of the string
    // table, which is found through this pair.
    QCOMPARE(varInfo.children[0].value, QByteArray("\x09\x04\xb0\x04", 4)); // 0x0409, code page 1200
}

void WindowsResourcesTest::llvmRcMakesTheSameResources_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("name");
    QTest::addColumn<int>("language");
    QTest::addRow("version block") << rtVersion << 1 << 1033;
    QTest::addRow("icon group") << rtGroupIcon << 1 << 0;
    // The same thirteen resources that resourcesAreTheIconAndVersionOnly expects in the DLL.
    for (int id = 30001; id <= 30011; ++id)
        QTest::addRow("icon %d", id) << rtIcon << id << 0;
}

void WindowsResourcesTest::llvmRcMakesTheSameResources()
{
    QFETCH(int, type);
    QFETCH(int, name);
    QFETCH(int, language);
    const QString llvmRc = QStandardPaths::findExecutable(QStringLiteral("llvm-rc"));
    if (llvmRc.isEmpty())
        QSKIP("needs llvm-rc (llvm)");

    // Static, so llvm-rc runs for the first row only and the others reuse its result. A failed run
    // is kept as well: the empty map then fails the count below for each row.
    static const QMap<QString, QByteArray> resources = [&] {
        const QString output = m_work.filePath(QStringLiteral("llvm.res"));
        QProcess compile;
        // llvm-rc takes any argument that starts with "/" for an option: a
        // script under "/c..." would be read as /C (code page). "--" ends them.
        compile.start(llvmRc, {QStringLiteral("/FO"), output, QStringLiteral("--"), QStringLiteral(RESOURCE_SCRIPT)});
        if (!compile.waitForFinished() || compile.exitCode() != 0) {
            qWarning("llvm-rc: %s", compile.readAllStandardError().constData());
            return QMap<QString, QByteArray>();
        }
        QFile file(output);
        return file.open(QIODevice::ReadOnly) ? readResFile(file.readAll()) : QMap<QString, QByteArray>();
    }();
    // Eleven images, the group and the version block; a surplus resource would fail here.
    QCOMPARE(resources.size(), 13);

    const QByteArray fromWindres
        = wrestool({QStringLiteral("-x"), QStringLiteral("--raw"), QStringLiteral("--type=%1").arg(type),
            QStringLiteral("--name=%1").arg(name), QStringLiteral("--language=%1").arg(language)});
    // An empty array means that wrestool failed, which should not be taken for a difference
    // between the compilers.
    QVERIFY(!fromWindres.isEmpty());
    const QString key = QStringLiteral("%1 %2 %3").arg(type).arg(name).arg(language);
    QVERIFY2(resources.contains(key), qPrintable(QStringLiteral("llvm-rc made no resource %1").arg(key)));
    QVERIFY(resources.value(key) == fromWindres);
}

QTEST_GUILESS_MAIN(WindowsResourcesTest)
#include "windows_resources_test.moc"
