/*
 * Builds small tar archives in memory with TarWriter, writes them into a temporary folder and
 * checks what QtTarArchive makes of them. A test goes through the same steps: create the bytes,
 * Write them, construct the archive on that path, Open it, then list, read or extract entries.
 * Open has to come first because it builds the index that the later calls look names up in. The
 * parameterized tests run twice, on plain and on gzip bytes, and the rest cover name handling,
 * damaged input and the limits on where extraction may write.
 */
#include "qtrelated/qttararchive.h"

#include "tarwriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace {

// The pattern repeats after 251 bytes, which does not divide 512, so a block read twice or skipped
// shows up. Byte 0 is 3, while byte 512, the first of the second block, is (3584 + 3) % 251 = 73.
QByteArray Bytes(int size)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 7 + 3) % 251);
    return data;
}

class TarArchiveTest : public ::testing::Test
{
protected:
    // Uses EXPECT because a gtest ASSERT cannot be used in a function that returns a value. A
    // failed write is reported, and the path is still returned.
    QString Write(const QString &fileName, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(fileName);
        EXPECT_TRUE(WriteBytes(path, bytes)) << qPrintable(path);
        return path;
    }

    // Each test gets a fresh folder that is deleted with the fixture, so fixed file names such as
    // "a.tar" cannot clash between tests.
    QTemporaryDir m_dir;
};

// The entries are stored in an order that differs from name order. The empty file has a header and
// no data block, so the entry after it is found only if the reader moves on by zero blocks. The
// 1300-byte file takes three data blocks, the last one partly padding.
QByteArray FoldersArchive()
{
    TarWriter tar;
    tar.AddDirectory("Folder/");
    tar.AddFile("Folder/Esempio in cartella.txt", "in a folder\n");
    tar.AddFile("Top.txt", Bytes(1300));
    tar.AddFile("Empty.txt", QByteArray());
    tar.AddFile("After empty.txt", "after");
    return tar.Archive();
}

// The parameter is true for gzip and false for plain tar.
class TarArchiveKinds : public TarArchiveTest, public ::testing::WithParamInterface<bool>
{};

TEST_P(TarArchiveKinds, ListsAndReadsEntriesOfPlainAndCompressedArchives)
{
    const bool compressed = GetParam();
    const QByteArray tar = FoldersArchive();
    const QString path = Write(compressed ? QStringLiteral("a.tar.gz") : QStringLiteral("a.tar"),
                               compressed ? TarWriter::Gzip(tar) : tar);
    QtTarArchive archive(path);
    ASSERT_TRUE(archive.Open()) << qPrintable(archive.ErrorString());

    const QStringList expected = {QStringLiteral("After empty.txt"),
                                  QStringLiteral("Empty.txt"),
                                  QStringLiteral("Folder/Esempio in cartella.txt"),
                                  QStringLiteral("Top.txt")};
    // The list is sorted by name, not by position in the archive, and the directory entry is left
    // out of both the list and the count.
    EXPECT_EQ(archive.GetEntryList(), expected);
    EXPECT_EQ(archive.EntryCount(), 4);

    QByteArray data;
    // The entry is stored with a slash and asked for with a backslash.
    ASSERT_TRUE(archive.ReadEntry(QStringLiteral("Folder\\Esempio in cartella.txt"), data));
    EXPECT_EQ(data, QByteArray("in a folder\n"));
    ASSERT_TRUE(archive.ReadEntry(QStringLiteral("Top.txt"), data));
    EXPECT_EQ(data, Bytes(1300));
    // The buffer still holds the 1300 bytes of the previous read, so this also checks that reading
    // an empty entry clears it.
    ASSERT_TRUE(archive.ReadEntry(QStringLiteral("Empty.txt"), data));
    EXPECT_TRUE(data.isEmpty());
    ASSERT_TRUE(archive.ReadEntry(QStringLiteral("After empty.txt"), data));
    EXPECT_EQ(data, QByteArray("after"));
}

// Reads go on from where the last one stopped, backwards too, and return the
// same bytes in any order, also for an entry read a second time.
TEST_P(TarArchiveKinds, EntriesReadInAnyOrderKeepTheirBytes)
{
    const bool compressed = GetParam();
    // Sizes around the block limit of 512, some empty ones and one that spans many blocks. Except
    // for entry 6, the name is appended to the data, so the stored length is a few bytes more:
    // entry 1 holds 1 + 6 = 7 bytes, and entry 2 holds 511 + 6 = 517 and needs a second block.
    const int sizes[] = {0, 1, 511, 512, 513, 3000, 100, 0, 70000, 7};
    TarWriter tar;
    QList<QByteArray> names;
    for (int i = 0; i < int(std::size(sizes)); ++i) {
        const QByteArray name = "entry" + QByteArray::number(i);
        if (i == 4)
            tar.AddDirectory("folder/");
        // This name has 126 characters, more than the 100 of the header field, so it needs a
        // long-name entry. Its data carries no name, and expected() below makes the same
        // exception.
        if (i == 6) {
            names.append(QByteArray(120, 'n') + name);
            tar.AddLongNameFile(names.last(), Bytes(sizes[i]));
            continue;
        }
        names.append(name);
        tar.AddFile(name, Bytes(sizes[i]) + name);
    }
    // The gzip run uses the ".tar" name as well, so the reader has to recognize compression by
    // content and not by file extension.
    const QString path = Write(QStringLiteral("order.tar"),
                               compressed ? TarWriter::Gzip(tar.Archive()) : tar.Archive());
    QtTarArchive archive(path);
    ASSERT_TRUE(archive.Open()) << qPrintable(archive.ErrorString());
    ASSERT_EQ(archive.EntryCount(), names.size());

    const auto expected = [&](int i) {
        return i == 6 ? Bytes(sizes[i]) : Bytes(sizes[i]) + names.at(i);
    };
    // Starts with a full backward run, then repeats entry 5 twice in a row and jumps both ways.
    // Each index from 0 to 9 occurs at least twice.
    const int order[] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 5, 5, 0, 9, 2, 6, 1, 3, 4, 7, 8};
    for (int i : order) {
        QByteArray data;
        ASSERT_TRUE(archive.ReadEntry(QString::fromLatin1(names.at(i)), data))
            << i << ": " << qPrintable(archive.ErrorString());
        EXPECT_EQ(data, expected(i)) << i;
    }
}

// 10,000 small entries read in name order, which is the reverse of archive
// order: one pass over the archive, not one per entry. The blocks read are
// counted, so a busy machine cannot change the result.
TEST_P(TarArchiveKinds, ReadingEveryEntryTakesOnePass)
{
    const bool compressed = GetParam();
    // The names run from "110000" down to "100001". All have six digits, so sorting them as text
    // gives the numeric order, the exact reverse of the order in the archive.
    const int entries = 10000;
    TarWriter tar;
    for (int i = entries; i > 0; --i)
        tar.AddFile(QByteArray::number(100000 + i), Bytes(100));
    const QByteArray plain = tar.Archive();
    const QString path = Write(QStringLiteral("many.tar"), compressed ? TarWriter::Gzip(plain) : plain);
    // Counted on the uncompressed bytes for both kinds: 10,000 entries of one header and one data
    // block each, plus two end blocks, make 20,002.
    const qint64 archiveBlocks = plain.size() / 512;

    QtTarArchive archive(path);
    ASSERT_TRUE(archive.Open()) << qPrintable(archive.ErrorString());
    // The counter keeps growing over the life of the archive, so the blocks used by Open are taken
    // off before the reads are judged. Open itself may use one pass at most.
    const qint64 afterIndex = archive.BlocksRead();
    EXPECT_LE(afterIndex, archiveBlocks);
    QByteArray data;
    for (const QString &name : archive.GetEntryList()) {
        ASSERT_TRUE(archive.ReadEntry(name, data)) << qPrintable(name);
        EXPECT_EQ(data.size(), 100);
    }
    // A rewind per entry would read about entries * archiveBlocks / 2.
    EXPECT_LE(archive.BlocksRead() - afterIndex, archiveBlocks);
}

INSTANTIATE_TEST_SUITE_P(PlainAndGzip,
                         TarArchiveKinds,
                         ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "gzip" : "plain");
                         });

// Data of exactly one block gets no padding. A reader that always skipped a padding block would
// lose its place here.
TEST_F(TarArchiveTest, OneFileArchiveGivesItsExactBytes)
{
    TarWriter tar;
    tar.AddFile("Esempio.txt", Bytes(512));
    QtTarArchive archive(Write(QStringLiteral("one.tar"), tar.Archive()));
    ASSERT_TRUE(archive.Open()) << qPrintable(archive.ErrorString());
    EXPECT_EQ(archive.GetEntryList(), QStringList{QStringLiteral("Esempio.txt")});
    QByteArray data;
    ASSERT_TRUE(archive.ReadEntry(QStringLiteral("Esempio.txt"), data));
    EXPECT_EQ(data, Bytes(512));
}

// A stored name may hold a backslash: it is found as stored, and a name given
// with backslashes still finds the entry stored with slashes.
TEST_F(TarArchiveTest, NamesWithBackslashesAreFoundAsStored)
{
    TarWriter tar;
    tar.AddFile("win\\report.txt", "backslash");
    tar.AddFile("unix/report.txt", "slash");
    QtTarArchive archive(Write(QStringLiteral("slashes.tar"), tar.Archive()));
    ASSERT_TRUE(archive.Open()) << qPrintable(archive.ErrorString());
    const struct
    {
        const char *name;
        const char *data;
    } cases[] = {{"win\\report.txt", "backslash"},
                 {"unix/report.txt", "slash"},
                 {"unix\\report.txt", "slash"}};
    for (const auto &c : cases) {
        QByteArray data;
        ASSERT_TRUE(archive.ReadEntry(QString::fromLatin1(c.name), data))
            << c.name << ": " << qPrintable(archive.ErrorString());
        EXPECT_EQ(data, QByteArray(c.data)) << c.name;
    }
    // The conversion goes one way only: a slash in the requested name does not match a backslash
    // in the stored one.
    QByteArray data;
    EXPECT_FALSE(archive.ReadEntry(QStringLiteral("win/report.txt"), data));
}

// Covers the ways a name can be stored: code page 850 bytes, a long-name entry and a split prefix.
// The hard link has to be missing from the list.
TEST_F(TarArchiveTest, NamesAreDecodedAndJoined)
{
    // 5 + 140 + 4 = 149 characters, so the header field alone would cut it.
    const QByteArray longName = QByteArray("deep/") + QByteArray(140, 'n') + ".xml";
    TarWriter tar;
    tar.AddFile("Caf\x82 \x84.txt", "cp850"); // é and ä in code page 850
    tar.AddLongNameFile(longName, "long");
    tar.AddPrefixedFile("statements/2026", "march.xml", "prefixed");
    tar.AddLink("link-to-top", "Top.txt", '1');
    // Extended headers carry data blocks that are skipped, not read as headers.
    const QByteArray pax = QByteArray("30 path=ignored/long/name.txt\n").repeated(20);
    // The records total 600 bytes and fill two blocks, so the skip must round the size up. The
    // path they carry is not applied: the entry that follows keeps the name "last.txt" from its
    // own header.
    tar.AddEntry(TarWriter::Header("PaxHeaders/last.txt", pax.size(), 'x'), pax);
    tar.AddEntry(TarWriter::Header("GlobalHead", pax.size(), 'g'), pax);
    tar.AddFile("last.txt", "last");
    QtTarArchive archive(Write(QStringLiteral("names.tar"), tar.Archive()));
    ASSERT_TRUE(archive.Open()) << qPrintable(archive.ErrorString());

    const QStringList expected = {QString::fromUtf8("Café ä.txt"),
                                  QString::fromLatin1(longName),
                                  QStringLiteral("last.txt"),
                                  QStringLiteral("statements/2026/march.xml")};
    EXPECT_EQ(archive.GetEntryList(), expected);
    QByteArray data;
    ASSERT_TRUE(archive.ReadEntry(QString::fromLatin1(longName), data));
    EXPECT_EQ(data, QByteArray("long"));
    ASSERT_TRUE(archive.ReadEntry(QStringLiteral("statements/2026/march.xml"), data));
    EXPECT_EQ(data, QByteArray("prefixed"));
}

TEST_F(TarArchiveTest, ReadEntryFailures)
{
    TarWriter tar;
    tar.AddFile("a.txt", "a");
    QtTarArchive archive(Write(QStringLiteral("a.tar"), tar.Archive()));
    ASSERT_TRUE(archive.Open());
    // Filled beforehand to show that a failed read empties the buffer and does not leave old bytes
    // in it.
    QByteArray data("stale");
    EXPECT_FALSE(archive.ReadEntry(QString(), data));
    EXPECT_EQ(archive.ErrorString(), QStringLiteral("invalid or empty file name"));
    EXPECT_TRUE(data.isEmpty());
    // Lookup is case-sensitive: only "a.txt" is stored.
    EXPECT_FALSE(archive.ReadEntry(QStringLiteral("A.txt"), data));
    EXPECT_EQ(archive.ErrorString(), QStringLiteral("entry 'A.txt' not found in archive"));
    // After Close even a name that was in the index can no longer be read.
    archive.Close();
    EXPECT_FALSE(archive.ReadEntry(QStringLiteral("a.txt"), data));
}

struct BadArchiveCase
{
    const char *label;
    QByteArray bytes;
    const char *error; // nullptr: whatever zlib reports
};

// Each case starts from an intact archive of 4608 bytes, nine blocks, and damages one thing, so
// that the expected message points to a single check in the reader.
std::vector<BadArchiveCase> BadArchiveCases()
{
    TarWriter good;
    good.AddFile("first.txt", Bytes(2000));
    good.AddFile("second.txt", "second");
    const QByteArray tar = good.Archive();
    const QByteArray gz = TarWriter::Gzip(tar);

    QByteArray badChecksum = tar;
    // Changes the first letter of the name without sealing again, so the stored sum is 32 too
    // high.
    badChecksum[0] = 'F';
    QByteArray badSize = tar;
    {
        QByteArray header = TarWriter::Header("x.txt", 0, '0');
        header.replace(124, 11, "0000000009Z");
        // Sealed again after the edit. Otherwise the checksum test would reject the header before
        // the size field is looked at.
        TarWriter::Seal(header);
        badSize = header + tar;
    }
    QByteArray badCrc = gz;
    // A gzip stream ends with four bytes of CRC and four of length, so the sixth byte from the end
    // belongs to the CRC. The XOR with a nonzero value is certain to change it.
    badCrc[badCrc.size() - 6] = char(badCrc.at(badCrc.size() - 6) ^ 0x55);
    // zlib writes a 10-byte gzip header here, so bytes 20 to 39 lie in the compressed data.
    QByteArray badDeflate = gz;
    for (int i = 20; i < 40; ++i)
        badDeflate[i] = char(0xff);

    // 40 lines of 43 characters give 1720 bytes, enough for a full first block. The reader
    // therefore gets as far as the checksum, unlike with the 15-byte text, which ends inside the
    // first block.
    QByteArray text;
    for (int i = 0; i < 40; ++i)
        text += "This is a plain text file, not an archive.\n";

    // Cutting at 1200 bytes leaves 176 bytes of a third block. Cutting off the last 1024 bytes
    // leaves whole blocks with complete entries, yet Open still fails because the end blocks are
    // required.
    return {
        {"short text", QByteArray("not an archive\n"), "invalid block size"},
        {"long text", text, "invalid header checksum"},
        {"bad header checksum", badChecksum, "invalid header checksum"},
        {"bad size field", badSize, "invalid size field"},
        {"truncated data", tar.left(1200), "invalid block size"},
        {"truncated before end blocks", tar.left(tar.size() - 1024), "invalid block size"},
        {"truncated gzip", gz.left(gz.size() / 2), nullptr},
        {"bad gzip checksum", badCrc, nullptr},
        {"bad gzip data", badDeflate, nullptr},
    };
}

TEST_F(TarArchiveTest, DamagedArchivesFailToOpen)
{
    for (const BadArchiveCase &c : BadArchiveCases()) {
        // The same path is overwritten in each round; the previous archive object is gone by then.
        QtTarArchive archive(Write(QStringLiteral("bad.tar"), c.bytes));
        EXPECT_FALSE(archive.Open()) << c.label;
        if (c.error)
            EXPECT_EQ(archive.ErrorString(), QString::fromLatin1(c.error))
                << c.label << ": " << qPrintable(archive.ErrorString());
        else
            EXPECT_FALSE(archive.ErrorString().isEmpty()) << c.label;
    }
}

TEST_F(TarArchiveTest, MissingFileFailsToOpen)
{
    const QString path = m_dir.filePath(QStringLiteral("missing.tar"));
    QtTarArchive archive(path);
    EXPECT_FALSE(archive.Open());
    EXPECT_EQ(archive.ErrorString(), QStringLiteral("failed to open file '%1'").arg(path));
}

// Only the target folder is created beforehand, so extraction has to create "Folder" itself.
TEST_F(TarArchiveTest, ExtractEntryWritesBelowTargetFolder)
{
    QtTarArchive archive(Write(QStringLiteral("a.tar.gz"), TarWriter::Gzip(FoldersArchive())));
    ASSERT_TRUE(archive.Open());
    const QString target = m_dir.filePath(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(target));
    ASSERT_TRUE(archive.ExtractEntry(QStringLiteral("Folder/Esempio in cartella.txt"), target))
        << qPrintable(archive.ErrorString());
    QFile file(target + QStringLiteral("/Folder/Esempio in cartella.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("in a folder\n"));
}

TEST_F(TarArchiveTest, ExtractRefusesNamesLeavingTargetFolder)
{
    TarWriter tar;
    tar.AddFile("../x", "escaped");
    tar.AddFile("sub/../../y", "escaped");
    tar.AddFile("/tmp/absolute-korvel-test", "escaped");
    tar.AddFile("C:/evil.txt", "escaped");
    tar.AddLink("outside", "../../etc/passwd", '2');
    tar.AddLink("hard", "/etc/passwd", '1');
    QtTarArchive archive(Write(QStringLiteral("evil.tar"), tar.Archive()));
    // Opening and indexing such names succeeds; they are refused only when extracted.
    ASSERT_TRUE(archive.Open()) << qPrintable(archive.ErrorString());
    // Two levels deep, so that "../x" would end up as a/x, still within the temporary folder,
    // where its absence can be checked.
    const QString target = m_dir.filePath(QStringLiteral("a/b"));
    ASSERT_TRUE(QDir().mkpath(target));

    for (const char *name : {"../x", "sub/../../y", "/tmp/absolute-korvel-test", "C:\\evil.txt"}) {
        EXPECT_FALSE(archive.ExtractEntry(QString::fromLatin1(name), target)) << name;
        // The message matters: it shows that the entry was found and then refused. For
        // "C:\\evil.txt" this means the lookup matched the stored "C:/evil.txt" first.
        EXPECT_TRUE(archive.ErrorString().contains(QLatin1String("outside the target folder")))
            << qPrintable(archive.ErrorString());
    }
    // Links are never indexed, so they cannot be written anywhere.
    EXPECT_FALSE(archive.ExtractEntry(QStringLiteral("outside"), target));
    EXPECT_FALSE(archive.ExtractEntry(QStringLiteral("hard"), target));

    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("a/x"))));
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("y"))));
    EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/absolute-korvel-test")));
    // A refused entry must not leave a subfolder such as "sub" behind either.
    EXPECT_TRUE(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

// The entry name looks harmless, with no dots and no root. Only the symbolic link already on disk
// leads out of the target, so checking the name as text is not enough.
TEST_F(TarArchiveTest, ExtractRefusesFolderLinkedOutsideTarget)
{
    TarWriter tar;
    tar.AddFile("linked/file.txt", "data");
    QtTarArchive archive(Write(QStringLiteral("a.tar"), tar.Archive()));
    ASSERT_TRUE(archive.Open());
    const QString target = m_dir.filePath(QStringLiteral("out"));
    const QString elsewhere = m_dir.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(target));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    // QFile::link takes the existing folder first and the name of the new link second.
    ASSERT_TRUE(QFile::link(elsewhere, target + QStringLiteral("/linked")));
    EXPECT_FALSE(archive.ExtractEntry(QStringLiteral("linked/file.txt"), target));
    EXPECT_FALSE(QFile::exists(elsewhere + QStringLiteral("/file.txt")));
}

TEST_F(TarArchiveTest, ExtractOfDataCutAfterOpenLeavesNoFile)
{
    TarWriter tar;
    tar.AddFile("big.bin", Bytes(200000));
    const QString path = Write(QStringLiteral("big.tar"), tar.Archive());
    QtTarArchive archive(path);
    ASSERT_TRUE(archive.Open());
    const QString target = m_dir.filePath(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(target));
    const QString extracted = target + QStringLiteral("/big.bin");
    ASSERT_TRUE(WriteBytes(extracted, "previous"));

    // The index was built from the full file, so the entry is still found and the failure comes in
    // the middle of its data: 100000 bytes are 195 whole blocks and 160 bytes of the next.
    ASSERT_TRUE(QFile::resize(path, 100000));
    EXPECT_FALSE(archive.ExtractEntry(QStringLiteral("big.bin"), target));
    EXPECT_EQ(archive.ErrorString(), QStringLiteral("invalid block size"));
    QByteArray data("stale");
    EXPECT_FALSE(archive.ReadEntry(QStringLiteral("big.bin"), data));
    EXPECT_TRUE(data.isEmpty());

    QFile file(extracted);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The earlier file survives, so extraction may replace it only once all the data has been
    // read.
    EXPECT_EQ(file.readAll(), QByteArray("previous"));
    // QDir::Hidden is included so that a temporary file left behind with a leading dot would show
    // up too.
    EXPECT_EQ(QDir(target).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("big.bin")});
}

// Leading blanks are skipped, a NUL or blank ends the number, an empty field counts as 0 and any
// other character gives -1. For example, 1750 in octal is 512 + 448 + 40 = 1000.
TEST(TarArchiveOctal, LeggiOttale)
{
    struct Case
    {
        const char *field;
        // Passed separately because a field may contain a NUL. In "12\0009" the escape is \000, so
        // the field is '1', '2', NUL, '9', and the 9 after the NUL is ignored.
        int length;
        // 64 bits wide because eleven sevens are 2^33 - 1, beyond a 32-bit integer.
        qint64 expected;
    };
    const Case cases[] = {
        {"0000644\0", 8, 420},
        {"00000001750 ", 12, 1000},
        {"  12 ", 5, 10},
        {"12\0009", 4, 10},
        {"", 0, 0},
        {"0009", 4, -1},
        {"1a", 2, -1},
        {"77777777777", 11, 8589934591LL},
    };
    for (const Case &c : cases)
        EXPECT_EQ(QtTarArchive::LeggiOttale(c.field, c.length), c.expected) << c.field;
}

} // namespace
