/*
 * Exercises TipoFile from pure path text up to saving, locking and backing up real files. Path and
 * decoding rules are tables of cases run through one parameterised test each. The disk tests get a
 * temporary folder of their own and prepare and inspect files with plain QFile, so that a mistake
 * in TipoFile can't hide itself. Writing follows one path throughout: open, write, then close to
 * commit or cancel to drop, with the old file intact until the commit. A second fixture removes
 * write permission from the folder to make the opening or the commit fail.
 */
#include "base/services/tipofile.h"

#include "system/contcampo.h"
#include "tests/support/testenvironment.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <ostream>
#include "tests/support/casename.h"

namespace {

// The literals in this file are UTF-8, accented letters included, so they are converted
// explicitly.
QString S(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// ---- Path helpers -------------------------------------------------------

using DuePath = QString (*)(const QString &, const QString &);

// One row of the path table. The function pointer fixes a single signature, two strings in and one
// out; functions of another shape go through the small wrappers below, and a row that needs no
// second argument leaves it empty.
struct PathCase
{
    const char *nome;
    DuePath funzione;
    const char *file;
    const char *secondo;
    const char *atteso;
};

QString EstraiPath(const QString &f, const QString &)
{
    return TipoFile::EstraiPath(f);
}
QString EstraiNome(const QString &f, const QString &)
{
    return TipoFile::EstraiNomeFile(f, false);
}
QString EstraiNomeSenzaEstensione(const QString &f, const QString &)
{
    return TipoFile::EstraiNomeFile(f, true);
}
QString EstraiEstensione(const QString &f, const QString &)
{
    return TipoFile::EstraiEstensione(f);
}
QString GetFilePath(const QString &f, const QString &)
{
    return TipoFile::GetFilePath(f);
}
QString NomeFileValido(const QString &f, const QString &)
{
    return TipoFile::NomeFileValido(f);
}
// TipoFile changes its argument in place and reports success separately. The wrapper folds both
// into one string: "a.b.txt" with "ac2" gives "a.b.ac2", while an empty name, which is refused,
// gives "<false>".
QString CambiaEstensione(const QString &f, const QString &estensione)
{
    QString r = f;
    return TipoFile::CambiaEstensione(r, estensione) ? r : QStringLiteral("<false>");
}

// GoogleTest finds this function through the namespace of its argument, so it must stay beside
// PathCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const PathCase &c, std::ostream *os)
{
    *os << c.nome;
}

class TipoFilePath : public ::testing::TestWithParam<PathCase>
{};

// Expected paths use forward slashes whatever the input used. Folder matches end at a separator:
// removing "C:/Temp" from "C:/Temp2/a.ac2" changes nothing, although the text begins the same way.
// RimuoviPath ignores letter case, whereas PercorsoRelativo treats "/Base" and "/base" as
// different folders.
TEST_P(TipoFilePath, gives_the_expected_path)
{
    const PathCase &c = GetParam();
    EXPECT_EQ(c.funzione(S(c.file), S(c.secondo)), S(c.atteso)) << c.nome;
}

// clang-format off
const PathCase kPathCases[] = {
    {"AggiungiPath slash folder", &TipoFile::AggiungiPath, "temp.ac2", "C:/Temp/", "C:/Temp/temp.ac2"},
    {"AggiungiPath backslash folder", &TipoFile::AggiungiPath, "temp.ac2", "C:\\Temp", "C:/Temp/temp.ac2"},
    {"AggiungiPath no folder", &TipoFile::AggiungiPath, "test.ac2", "", "test.ac2"},
    {"AggiungiPath no file", &TipoFile::AggiungiPath, "", "C:/Temp/", "C:/Temp"},
    {"AggiungiPath absolute file", &TipoFile::AggiungiPath, "/data/a.ac2", "C:/Temp", "/data/a.ac2"},
    {"AggiungiPath relative sub-folder", &TipoFile::AggiungiPath, "sub\\a.ac2", "/data", "/data/sub/a.ac2"},
    {"CambiaPath empty", &TipoFile::CambiaPath, "", "", ""},
    {"CambiaPath slash", &TipoFile::CambiaPath, "C:/Temp/temp.ac2", "C:/Test", "C:/Test/temp.ac2"},
    {"CambiaPath mixed", &TipoFile::CambiaPath, "C:/Temp\\temp.ac2", "C:\\Test", "C:/Test/temp.ac2"},
    {"CambiaPath no folder", &TipoFile::CambiaPath, "C:\\Temp\\temp.ac2", "", "C:/Temp/temp.ac2"},
    {"EstraiPath empty", &EstraiPath, "", "", ""},
    {"EstraiPath bare name", &EstraiPath, "temp.ac2", "", ""},
    {"EstraiPath space", &EstraiPath, "C:/Temp x1/temp.ac2", "", "C:/Temp x1/"},
    {"EstraiPath backslash", &EstraiPath, "C:\\Temp\\temp.ac2", "", "C:/Temp/"},
    {"EstraiPath root", &EstraiPath, "/temp.ac2", "", "/"},
    {"EstraiNomeFile", &EstraiNome, "C:\\x\\archive.tar.gz", "", "archive.tar.gz"},
    {"EstraiNomeFile without extension", &EstraiNomeSenzaEstensione, "C:\\x\\archive.tar.gz", "", "archive.tar"},
    {"EstraiNomeFile empty", &EstraiNome, "", "", ""},
    {"EstraiEstensione two extensions", &EstraiEstensione, "C:/x/archive.tar.gz", "", "tar.gz"},
    {"EstraiEstensione point in folder", &EstraiEstensione, "C:\\my.dir\\readme", "", ""},
    {"GetFilePath backslash", &GetFilePath, "C:\\a\\b.ac2", "", "C:/a/b.ac2"},
    {"GetFilePath empty", &GetFilePath, "", "", ""},
    {"RimuoviPath slash", &TipoFile::RimuoviPath, "C:/Temp/temp.ac2", "C:/Temp", "temp.ac2"},
    {"RimuoviPath backslash", &TipoFile::RimuoviPath, "C:\\Temp\\temp.ac2", "C:\\Temp", "temp.ac2"},
    {"RimuoviPath other folder", &TipoFile::RimuoviPath, "C:/Temp/temp.ac2", "C:/Test", "C:/Temp/temp.ac2"},
    {"RimuoviPath letter case", &TipoFile::RimuoviPath, "c:/temp/temp.ac2", "C:/TEMP/", "temp.ac2"},
    {"RimuoviPath sub-folder kept", &TipoFile::RimuoviPath, "C:/Temp/sub/a.ac2/", "C:/Temp", "sub/a.ac2"},
    {"RimuoviPath partial folder name", &TipoFile::RimuoviPath, "C:/Temp2/a.ac2", "C:/Temp", "C:/Temp2/a.ac2"},
    {"RimuoviPath no folder", &TipoFile::RimuoviPath, "C:\\Temp\\a.ac2", "", "C:/Temp/a.ac2"},
    {"PercorsoAssoluto relative", &TipoFile::PercorsoAssoluto, " sub/a.ac2 ", "/base/doc.ac2", "/base/sub/a.ac2"},
    {"PercorsoAssoluto drive", &TipoFile::PercorsoAssoluto, "C:\\x\\a.ac2", "/base/doc.ac2", "C:/x/a.ac2"},
    {"PercorsoAssoluto share", &TipoFile::PercorsoAssoluto, "\\\\srv\\share\\a.ac2", "/base/doc.ac2", "//srv/share/a.ac2"},
    {"PercorsoAssoluto from root", &TipoFile::PercorsoAssoluto, "/abs/a.ac2", "/base/doc.ac2", "/abs/a.ac2"},
    {"PercorsoAssoluto base without folder", &TipoFile::PercorsoAssoluto, "sub\\a.ac2", "doc.ac2", "sub/a.ac2"},
    {"PercorsoRelativo inside", &TipoFile::PercorsoRelativo, "/base/sub/a.ac2", "/base/doc.ac2", "sub/a.ac2"},
    {"PercorsoRelativo same folder", &TipoFile::PercorsoRelativo, "/base/a.ac2", "/base/doc.ac2", "a.ac2"},
    {"PercorsoRelativo outside", &TipoFile::PercorsoRelativo, "/other/a.ac2", "/base/doc.ac2", "/other/a.ac2"},
    {"PercorsoRelativo letter case", &TipoFile::PercorsoRelativo, "/Base/a.ac2", "/base/doc.ac2", "/Base/a.ac2"},
    {"NomeFileValido three", &NomeFileValido, "a/b:c?d", "", "a-b-c-d"},
    {"NomeFileValido all", &NomeFileValido, "/\\:*?\"<>|x", "", "---------x"},
    {"CambiaEstensione no point", &CambiaEstensione, "doc", "ac2", "doc.ac2"},
    {"CambiaEstensione two points", &CambiaEstensione, "a.b.txt", "ac2", "a.b.ac2"},
    {"CambiaEstensione point in folder", &CambiaEstensione, "C:\\my.dir\\readme", "ac2", "C:/my.dir/readme.ac2"},
    {"CambiaEstensione empty", &CambiaEstensione, "", "ac2", "<false>"},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Casi, TipoFilePath, ::testing::ValuesIn(kPathCases),
                         korvel::NomiValori());

TEST(TipoFileAbbreviaPath, shortens_by_leading_folders)
{
    const QString path = QStringLiteral("/srv/accounts/2024/customers/north/ledger.ac2");
    // A limit of 0 means no limit, and a path already within the limit comes back unchanged.
    EXPECT_EQ(TipoFile::AbbreviaPath(path, 0), path);
    EXPECT_EQ(TipoFile::AbbreviaPath(path, 200), path);

    const QString corto = TipoFile::AbbreviaPath(path, 30);
    // The result is the first three characters, "...", and as many trailing parts as fit. With
    // "north/ledger.ac2" that makes 3 + 3 + 16 = 22; keeping "customers/" as well would make 32,
    // over the limit of 30.
    EXPECT_EQ(corto, QStringLiteral("/sr...north/ledger.ac2"));
    EXPECT_LE(corto.size(), 30);

    // Below 10 the limit is 20.
    EXPECT_EQ(TipoFile::AbbreviaPath(path, 5), TipoFile::AbbreviaPath(path, 20));
    // The 22 characters of the previous result are too many here, so a further folder has to go.
    EXPECT_LE(TipoFile::AbbreviaPath(path, 20).size(), 20);
    // A name without separators is cut one character at a time.
    EXPECT_EQ(TipoFile::AbbreviaPath(QString(40, QLatin1Char('x')), 20),
              QString(3, QLatin1Char('x')) + QStringLiteral("...") + QString(14, QLatin1Char('x')));
}

TEST(TipoFileAbbreviaPath, removes_the_home_folder)
{
    const QString home = QDir::homePath();
    EXPECT_EQ(TipoFile::AbbreviaPath(home + QStringLiteral("/docs/a.ac2"), 0),
              QStringLiteral("/docs/a.ac2"));
    // This folder's name merely begins with the home folder's text. It is a different folder, so
    // nothing may be removed.
    const QString simile = home + QStringLiteral("x/docs/a.ac2");
    EXPECT_EQ(TipoFile::AbbreviaPath(simile, 0), simile);
}

TEST(TipoFileBackup, long_names_are_cut_to_250_characters)
{
    EXPECT_EQ(TipoFile::NomeBackup(QStringLiteral("/d/doc.ac2")), QStringLiteral("/d/doc.ac2.bak"));
    const QString lungo(300, QLatin1Char('n'));
    // The length that triggers the cut and the length that is kept differ. 300 characters are cut
    // to 250 and marked with "~", giving 255 with ".bak"; 252 characters still pass whole.
    EXPECT_EQ(TipoFile::NomeBackup(lungo), lungo.left(250) + QStringLiteral("~.bak"));
    const QString limite(252, QLatin1Char('n'));
    EXPECT_EQ(TipoFile::NomeBackup(limite), limite + QStringLiteral(".bak"));
}

// ---- Files on disk --------------------------------------------------------

class TipoFileDisco : public ::testing::Test
{
protected:
    // QTemporaryDir replaces the XXXXXX with a unique text and deletes the folder with the
    // fixture, so tests can reuse names such as doc.ac2.
    TipoFileDisco()
        : m_dir(TestEnvironment::TempFolder() + QStringLiteral("/tipofile-XXXXXX"))
    {}

    QString Path(const QString &nome) const { return m_dir.filePath(nome); }

    // Returns void because ASSERT_TRUE needs that. A failed open ends this helper but not the
    // calling test, which then goes on with the file missing.
    static void Scrivi(const QString &path, const QByteArray &dati)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dati);
    }

    // The marker text keeps a file that can't be opened apart from an empty one.
    static QByteArray Leggi(const QString &path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray("<missing>");
        return f.readAll();
    }

    // Hidden files are listed too, so a temporary file left behind by a save shows up whatever its
    // name.
    QStringList Voci() const
    {
        return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    QTemporaryDir m_dir;
};

// One row of the decoding table. The length is given separately because the bytes may contain
// zeros, where a plain C string would end.
struct TestoCase
{
    const char *nome;
    const char *byte;
    int lunghezza;
    bool utf8;
    const char *atteso;
};

void PrintTo(const TestoCase &c, std::ostream *os)
{
    *os << c.nome;
}

class TipoFileTesto : public TipoFileDisco, public ::testing::WithParamInterface<TestoCase>
{};

TEST_P(TipoFileTesto, decodes_by_mark_and_flag)
{
    const TestoCase &c = GetParam();
    const QString path = Path(QStringLiteral("testo.txt"));
    Scrivi(path, QByteArray(c.byte, c.lunghezza));
    // Filled beforehand so that the empty file and the file holding just a mark prove that the old
    // text is replaced and not left standing.
    QString testo = QStringLiteral("stale");
    ASSERT_TRUE(TipoFile::LeggiFileTesto(path, testo, c.utf8)) << c.nome;
    EXPECT_EQ(testo, S(c.atteso)) << c.nome;
}

// A byte order mark wins over the flag, as in the big-endian row, which passes true and is still
// read as UTF-16. Without a mark the flag decides: the bytes C3 A9 become one letter as UTF-8 and
// two as Latin-1. In the odd-length row the last byte, 42, has no partner and still becomes "B".
const TestoCase kTestoCases[] = {
    {"UTF-16 LE mark", "\xFF\xFE\xE9\x00", 4, false, "é"},
    {"UTF-16 BE mark", "\xFE\xFF\x00\xE9\x00\x41", 6, true, "éA"},
    {"UTF-16 odd trailing byte", "\xFF\xFE\x41\x00\x42", 5, false, "AB"},
    {"UTF-8 mark", "\xEF\xBB\xBF\x41\xC3\xA9", 6, false, "Aé"},
    {"UTF-8 without mark", "\x41\xC3\xA9", 3, true, "Aé"},
    {"invalid UTF-8 falls back to Latin-1", "\x41\xE9", 2, true, "Aé"},
    {"Latin-1", "\x41\xC3\xA9", 3, false, "AÃ©"},
    {"empty", "", 0, true, ""},
    {"mark only", "\xEF\xBB\xBF", 3, true, ""},
};
INSTANTIATE_TEST_SUITE_P(Casi, TipoFileTesto, ::testing::ValuesIn(kTestoCases),
                         korvel::NomiValori());

TEST_F(TipoFileDisco, text_file_round_trip_and_missing_file)
{
    const QString path = Path(QStringLiteral("nota.txt"));
    ASSERT_TRUE(TipoFile::ScriviFileTesto(path, S("Città\r\n"), true));
    // No mark is written in front of the UTF-8 text and the line ending is stored as given. With
    // the flag off, the same letter takes the single Latin-1 byte E0.
    EXPECT_EQ(Leggi(path), QByteArray("Citt\xC3\xA0\r\n"));
    ASSERT_TRUE(TipoFile::ScriviFileTesto(path, S("Città"), false));
    EXPECT_EQ(Leggi(path), QByteArray("Citt\xE0"));
    QString testo;
    EXPECT_TRUE(TipoFile::LeggiFile(path, testo));
    EXPECT_FALSE(TipoFile::LeggiFileTesto(Path(QStringLiteral("none.txt")), testo, true));
    EXPECT_FALSE(TipoFile::LeggiFile(Path(QStringLiteral("none.txt")), testo));
}

TEST_F(TipoFileDisco, integers_are_little_endian_and_read_back)
{
    const QString path = Path(QStringLiteral("dati.bin"));
    {
        TipoFile file(path);
        ASSERT_TRUE(file.ApriFile(true));
        EXPECT_TRUE(file.ScriviInt8(-5));
        EXPECT_TRUE(file.ScriviInt16(-2));
        EXPECT_TRUE(file.ScriviInt32(0x12345678));
        const ushort unita[] = {0x00E9, 0x4241};
        EXPECT_TRUE(file.ScriviUtf16(unita, 2));
        EXPECT_TRUE(file.ScriviACapo());
        EXPECT_TRUE(file.ScriviTestoUtf8(QByteArray("\xC3\xA9"), true));
        EXPECT_TRUE(file.ScriviDati(nullptr, 0));
        // The sizes add up to 1 + 2 + 4 + 4 + 2 + 2 = 15. Writing zero bytes from a null pointer
        // succeeds and adds nothing.
        EXPECT_EQ(file.GetPosizione(), 15);
        ASSERT_TRUE(file.ChiudiFile());
    }
    // Low bytes come first: -2 is stored as FE FF and 0x12345678 as 78 56 34 12. The explicit
    // length is needed because of the zero byte in the middle.
    EXPECT_EQ(Leggi(path),
              QByteArray("\xFB\xFE\xFF\x78\x56\x34\x12\xE9\x00\x41\x42\r\n\xC3\xA9", 15));

    TipoFile file(path);
    ASSERT_TRUE(file.ApriFile(false));
    qint8 i8 = 0;
    qint16 i16 = 0;
    qint32 i32 = 0;
    EXPECT_TRUE(file.LeggiInt8(i8));
    EXPECT_TRUE(file.LeggiInt16(i16));
    EXPECT_TRUE(file.LeggiInt32(i32));
    EXPECT_EQ(i8, -5);
    EXPECT_EQ(i16, -2);
    EXPECT_EQ(i32, 0x12345678);
    char c = 0;
    // The three integers took 7 bytes, so this reads the low half of the unit 0x00E9. Its zero
    // high byte opens the next read, whose 7 bytes end exactly at the end of the file, 8 + 7 = 15.
    EXPECT_TRUE(file.LeggiCarattere(&c));
    EXPECT_EQ(uchar(c), 0xE9);
    QByteArray resto;
    EXPECT_TRUE(file.LeggiDati(resto, 0));
    EXPECT_TRUE(file.LeggiDati(resto, 7));
    EXPECT_EQ(resto, QByteArray("\x00\x41\x42\r\n\xC3\xA9", 7));

    // Past the end: the read fails and leaves an error for the message.
    EXPECT_FALSE(file.LeggiInt32(i32));
    EXPECT_NE(file.GetCodiceErrore(), 0);
    EXPECT_FALSE(file.GetTestoErrore().isEmpty());
    EXPECT_FALSE(file.LeggiCarattere(&c));
    EXPECT_FALSE(file.LeggiBuffer(nullptr, 1));
    EXPECT_TRUE(file.LeggiBuffer(nullptr, 0));
    // A failed read doesn't block the object: after a seek it reads normally, and offset 1 holds
    // the -2 written after the first byte.
    EXPECT_TRUE(file.Seek(1));
    EXPECT_TRUE(file.LeggiInt16(i16));
    EXPECT_EQ(i16, -2);
}

TEST_F(TipoFileDisco, reads_and_writes_fail_without_a_device)
{
    TipoFile file(Path(QStringLiteral("x.bin")));
    char c = 'z';
    // Even when the read fails, the output is overwritten with 0, so callers don't see the old
    // 'z'.
    EXPECT_FALSE(file.LeggiCarattere(&c));
    EXPECT_EQ(c, 0);
    qint32 v = 0;
    EXPECT_FALSE(file.LeggiInt32(v));
    EXPECT_FALSE(file.ScriviInt8(1));
    // Without an open file even an empty write fails, unlike the empty ScriviDati on an open file,
    // which succeeds.
    EXPECT_FALSE(file.ScriviByteArray(QByteArray()));
    EXPECT_FALSE(file.Seek(0));
    EXPECT_EQ(file.GetPosizione(), -1);
    // Closing what was never opened counts as success, so cleanup code may call it without
    // checking first.
    EXPECT_TRUE(file.ChiudiFile());

    TipoFile senzaNome;
    EXPECT_FALSE(senzaNome.ApriFile(false));
    EXPECT_FALSE(senzaNome.ApriFile(true));
}

TEST_F(TipoFileDisco, fields_are_read_from_scrambled_units)
{
    // Entries: key 5 "ab", key 7 "x", key 5 again empty (removes it), key 9 "é".
    const ushort unita[] = {5, 2, 0, 'a', 'b', 7, 1, 0, 'x', 5, 0, 0, 9, 1, 0, 0xE9};
    // The count is in 16-bit units, not bytes or entries. Each entry is a key, two units for the
    // length and then the text: 5 + 4 + 3 + 4 = 16.
    const int n = int(sizeof unita / sizeof unita[0]);
    const QString path = Path(QStringLiteral("campi.bin"));
    {
        TipoFile file(path);
        ASSERT_TRUE(file.ApriFile(true));
        for (ushort u : unita)
            ASSERT_TRUE(file.ScriviInt16(qint16(u ^ TipoFile::MascheraUnita)));
        // The same units follow a second time without the mask. The first LeggiCampi must
        // therefore stop exactly after its 16 units, or the second one would start in the wrong
        // place.
        for (ushort u : unita)
            ASSERT_TRUE(file.ScriviInt16(qint16(u)));
        ASSERT_TRUE(file.ChiudiFile());
    }
    TipoFile file(path);
    ASSERT_TRUE(file.ApriFile(false));
    ContCampo campi;
    campi.SetValore(3, QStringLiteral("stale"));
    ASSERT_TRUE(file.LeggiCampi(campi, n, true));
    // The two entries left are 7 and 9. Key 5 was set and then removed by its empty repeat, and
    // the "stale" value under key 3 is gone because the container is emptied before loading.
    EXPECT_EQ(campi.Count(), 2);
    EXPECT_EQ(campi.GetValore(7), QStringLiteral("x"));
    EXPECT_EQ(campi.GetValore(9), S("é"));
    EXPECT_FALSE(campi.HasValore(5));

    ContCampo chiaro;
    ASSERT_TRUE(file.LeggiCampi(chiaro, n, false));
    EXPECT_EQ(chiaro, campi);
    // Zero units is a valid, empty set of fields: the call succeeds and clears what the container
    // held.
    EXPECT_TRUE(file.LeggiCampi(chiaro, 0, false));
    EXPECT_TRUE(chiaro.IsEmpty());
}

TEST_F(TipoFileDisco, malformed_fields_fail)
{
    const QString path = Path(QStringLiteral("rotto.bin"));
    {
        TipoFile file(path);
        ASSERT_TRUE(file.ApriFile(true));
        // Key 5 claims four text units but only one follows.
        for (ushort u : {ushort(5), ushort(4), ushort(0), ushort('a')})
            ASSERT_TRUE(file.ScriviInt16(qint16(u)));
        ASSERT_TRUE(file.ChiudiFile());
    }
    TipoFile file(path);
    ASSERT_TRUE(file.ApriFile(false));
    ContCampo campi;
    EXPECT_FALSE(file.LeggiCampi(campi, 4, false));
    // The first attempt has already consumed units, so the position goes back to the start. Asking
    // for 5 units then fails because the file holds 4.
    EXPECT_TRUE(file.Seek(0));
    EXPECT_FALSE(file.LeggiCampi(campi, 5, false)); // past the end of the file
}

TEST_F(TipoFileDisco, file_name_is_kept_while_open)
{
    const QString path = Path(QStringLiteral("a.ac2"));
    Scrivi(path, "a");
    TipoFile file(path);
    ASSERT_TRUE(file.ApriFile(false));
    // The name can't change under an open file, since the commit at close has to reach the file
    // that was opened. After closing, a new name is accepted and its backslashes are turned round.
    EXPECT_FALSE(file.SetNomeFile(Path(QStringLiteral("b.ac2"))));
    EXPECT_EQ(file.GetNomeFile(), path);
    ASSERT_TRUE(file.ChiudiFile());
    EXPECT_TRUE(file.SetNomeFile(QStringLiteral("C:\\x\\b.ac2")));
    EXPECT_EQ(file.GetNomeFile(), QStringLiteral("C:/x/b.ac2"));
}

// ---- Save files -----------------------------------------------------------

TEST_F(TipoFileDisco, commit_replaces_the_file_only_at_close)
{
    const QString path = Path(QStringLiteral("doc.ac2"));
    Scrivi(path, "old content");
    TipoFile file(path);
    ASSERT_TRUE(file.ApriFile(true));
    ASSERT_TRUE(file.ScriviByteArray("new"));
    // What has been written so far isn't visible under the real name; a reader sees the old
    // content until ChiudiFile puts the new one in place.
    EXPECT_EQ(Leggi(path), QByteArray("old content"));
    ASSERT_TRUE(file.ChiudiFile());
    EXPECT_EQ(Leggi(path), QByteArray("new"));
    EXPECT_EQ(Voci(), QStringList{QStringLiteral("doc.ac2")});
}

TEST_F(TipoFileDisco, cancelled_write_keeps_the_old_file)
{
    const QString path = Path(QStringLiteral("doc.ac2"));
    const QByteArray vecchio("\x00\x01old\xFF content", 13);
    Scrivi(path, vecchio);
    {
        TipoFile file(path);
        ASSERT_TRUE(file.ApriFile(true));
        ASSERT_TRUE(file.ScriviByteArray("partial"));
        // Cancelling also closes the file. The later ChiudiFile finds nothing to commit and
        // returns true, so true from it doesn't by itself mean that data was saved.
        file.AnnullaScrittura();
        EXPECT_FALSE(file.IsAperto());
        EXPECT_TRUE(file.ChiudiFile());
    }
    EXPECT_EQ(Leggi(path), vecchio);
    EXPECT_EQ(Voci(), QStringList{QStringLiteral("doc.ac2")});
}

TEST_F(TipoFileDisco, destruction_commits_a_pending_write)
{
    const QString path = Path(QStringLiteral("doc.ac2"));
    {
        TipoFile file(path);
        ASSERT_TRUE(file.ApriFile(true));
        ASSERT_TRUE(file.ScriviByteArray("written"));
    }
    // Going out of scope saves just as ChiudiFile does. Code that gives up halfway must call
    // AnnullaScrittura, or the partial content replaces the old file.
    EXPECT_EQ(Leggi(path), QByteArray("written"));
}

// Runs the body with the folder read-only for the code under test. A
// super-user ignores permissions, so then the body runs as "nobody".
class TipoFileCartellaSolaLettura : public ::testing::Test
{
protected:
    // The tested folder lies one level below the temporary one, so that its permissions can change
    // while the parent stays writable.
    TipoFileCartellaSolaLettura()
        : m_radice(QDir::tempPath() + QStringLiteral("/tipofile-ro-XXXXXX"))
    {
        m_cartella = m_radice.filePath(QStringLiteral("ro"));
        m_path = m_cartella + QStringLiteral("/doc.ac2");
        QDir().mkpath(m_cartella);
        QFile f(m_path);
        f.open(QIODevice::WriteOnly);
        f.write(m_vecchio);
        f.close();
        m_root = ::geteuid() == 0;
        // QTemporaryDir creates its folder for the owner alone. Without this, "nobody" couldn't
        // even pass through it to reach the file inside.
        QFile::setPermissions(m_radice.path(), QFile::Permissions(0x7755));
        if (m_root) {
            // Folder and file must belong to "nobody" when the body runs under that user: an owner
            // may write here and may change the folder's permissions, which the commit test does
            // from inside the body.
            for (const QString &p : {m_cartella, m_path}) {
                const int esito = ::chown(QFile::encodeName(p).constData(), kNobody, kNobody);
                Q_UNUSED(esito);
            }
        }
        QFile::setPermissions(
            m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }

    // The body of the destructor runs before the members are destroyed, so the folder is writable
    // again when QTemporaryDir deletes its content.
    ~TipoFileCartellaSolaLettura() override { RendiScrivibile(); }

    // The folder loses write permission and the file keeps its own. Creating or renaming an entry
    // depends on the folder, and that is what a save needs.
    void RendiSolaLettura() { QFile::setPermissions(m_cartella, QFile::Permissions(0x5555)); }
    void RendiScrivibile() { QFile::setPermissions(m_cartella, QFile::Permissions(0x7755)); }

    // False when the privileges cannot be dropped here.
    bool ComeUtente(const std::function<void()> &corpo)
    {
        if (m_root && ::seteuid(kNobody) != 0)
            return false;
        // The guard gives the privileges back even if the body leaves by an exception. If that
        // fails the process ends, because the remaining tests would otherwise run as the wrong
        // user.
        const auto ripristina = qScopeGuard([this] {
            if (m_root && ::seteuid(0) != 0)
                std::abort();
        });
        corpo();
        return true;
    }

    QByteArray Contenuto() const
    {
        QFile f(m_path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

    static constexpr uid_t kNobody = 65534;
    const QByteArray m_vecchio = QByteArray("previous version\x00\x7F", 18);
    QTemporaryDir m_radice;
    QString m_cartella;
    QString m_path;
    bool m_root = false;
};

TEST_F(TipoFileCartellaSolaLettura, open_for_writing_fails_and_keeps_the_file)
{
    RendiSolaLettura();
    // The values start as the opposite of what is expected, so a body that never sets them fails
    // the test. The checks themselves wait until the body is over and the original user is back.
    bool aperto = true;
    int codice = 0;
    QString testo;
    bool scritto = true;
    const bool eseguito = ComeUtente([&] {
        TipoFile file(m_path);
        aperto = file.ApriFile(true);
        codice = file.GetCodiceErrore();
        testo = file.GetTestoErrore();
        scritto = TipoFile::ScriviFileTesto(m_path, QStringLiteral("text"), true);
    });
    if (!eseguito)
        GTEST_SKIP() << "cannot drop privileges";
    EXPECT_FALSE(aperto);
    EXPECT_NE(codice, 0);
    EXPECT_FALSE(testo.isEmpty());
    EXPECT_FALSE(scritto);
    EXPECT_EQ(Contenuto(), m_vecchio);
    // No temporary file may remain either, hidden ones included.
    EXPECT_EQ(QDir(m_cartella).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("doc.ac2")});
}

TEST_F(TipoFileCartellaSolaLettura, failing_commit_reports_and_keeps_the_file)
{
    bool aperto = false;
    bool chiuso = true;
    int codice = 0;
    const bool eseguito = ComeUtente([&] {
        TipoFile file(m_path);
        // Opening and writing happen while the folder is still writable. This leaves the commit as
        // the one step that can fail.
        aperto = file.ApriFile(true) && file.ScriviByteArray("new version");
        // The rename of the commit needs a writable folder.
        RendiSolaLettura();
        chiuso = file.ChiudiFile();
        codice = file.GetCodiceErrore();
    });
    RendiScrivibile();
    if (!eseguito)
        GTEST_SKIP() << "cannot drop privileges";
    EXPECT_TRUE(aperto);
    EXPECT_FALSE(chiuso);
    // The error is read after ChiudiFile has returned false, so a failed commit must leave its
    // code available to the caller.
    EXPECT_NE(codice, 0);
    EXPECT_EQ(Contenuto(), m_vecchio);
}

// ---- Locks ----------------------------------------------------------------

TEST_F(TipoFileDisco, lock_keeps_other_handlers_from_locking_and_writing)
{
    const QString path = Path(QStringLiteral("doc.ac2"));
    Scrivi(path, "held");
    TipoFile documento(path);
    ASSERT_TRUE(documento.BloccaFile());
    EXPECT_TRUE(documento.IsBloccato());
    // A lock isn't counted: asking again through the object that already holds it is refused, and
    // one SbloccaFile releases it.
    EXPECT_FALSE(documento.BloccaFile());
    EXPECT_TRUE(TipoFile::IsFileBloccato(path));

    TipoFile altro(path);
    EXPECT_FALSE(altro.BloccaFile());
    EXPECT_FALSE(altro.ApriFile(true));
    EXPECT_NE(altro.GetCodiceErrore(), 0);
    // A null string means that the copy failed. An empty but non-null one means that there was
    // nothing to copy, so callers must tell the two apart with isNull().
    EXPECT_TRUE(TipoFile::CopiaBackup(path).isNull());
    EXPECT_FALSE(TipoFile::ScriviFileTesto(path, QStringLiteral("other"), true));
    // Reading stays open to everyone.
    ASSERT_TRUE(altro.ApriFile(false));
    QByteArray dati;
    EXPECT_TRUE(altro.LeggiDati(dati, 4));
    EXPECT_EQ(dati, QByteArray("held"));
    EXPECT_TRUE(altro.ChiudiFile());
    EXPECT_EQ(Leggi(path), QByteArray("held"));

    // The holder's own save keeps the lock through the write and the rename,
    // and then holds it on the new file.
    ASSERT_TRUE(documento.ApriFile(true));
    EXPECT_TRUE(TipoFile::IsFileBloccato(path));
    // The other handler is shut out during the holder's save too, when the new content isn't yet
    // under the real name.
    EXPECT_FALSE(altro.ApriFile(true));
    ASSERT_TRUE(documento.ScriviByteArray("saved"));
    ASSERT_TRUE(documento.ChiudiFile());
    EXPECT_TRUE(documento.IsBloccato());
    EXPECT_TRUE(TipoFile::IsFileBloccato(path));
    EXPECT_TRUE(documento.SbloccaFile());
    EXPECT_FALSE(TipoFile::IsFileBloccato(path));
    EXPECT_EQ(Leggi(path), QByteArray("saved"));
}

TEST_F(TipoFileDisco, lock_needs_an_existing_file)
{
    TipoFile file(Path(QStringLiteral("missing.ac2")));
    EXPECT_FALSE(file.BloccaFile());
    // The failed attempt must not create the file as a side effect.
    EXPECT_FALSE(QFileInfo::exists(file.GetNomeFile()));
    EXPECT_FALSE(TipoFile::IsFileBloccato(file.GetNomeFile()));
    EXPECT_FALSE(TipoFile::IsFileBloccato(QString()));
}

TEST_F(TipoFileDisco, read_only_file_counts_as_locked)
{
    const QString path = Path(QStringLiteral("ro.ac2"));
    Scrivi(path, "ro");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    // Nobody holds a lock here; the missing write permission is enough for the file to be reported
    // as locked and for the backup copy to be refused. Once the permission is back, so is the
    // normal answer.
    EXPECT_TRUE(TipoFile::IsFileBloccato(path));
    EXPECT_TRUE(TipoFile::CopiaBackup(path).isNull());
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_FALSE(TipoFile::IsFileBloccato(path));
}

// ---- Backups, temporary names, folders --------------------------------------

TEST_F(TipoFileDisco, backup_copy_becomes_the_bak_file)
{
    const QString path = Path(QStringLiteral("doc.ac2"));
    // With no file there is nothing to back up. That is the empty, non-null result, which a first
    // save can treat as fine.
    EXPECT_TRUE(TipoFile::CopiaBackup(path).isEmpty());
    EXPECT_FALSE(TipoFile::CopiaBackup(path).isNull());

    Scrivi(path, "version 1");
    Scrivi(path + QStringLiteral(".bak"), "version 0");
    // The order matters: copy the old content, save the new one, then rename the copy to the .bak
    // name. Until that last step the previous backup, "version 0", still exists, so a save that
    // fails in between costs nothing.
    const QString copia = TipoFile::CopiaBackup(path);
    ASSERT_FALSE(copia.isEmpty());
    EXPECT_EQ(QFileInfo(copia).path(), QFileInfo(path).path());
    EXPECT_EQ(Leggi(copia), QByteArray("version 1"));

    ASSERT_TRUE(TipoFile::ScriviFileTesto(path, QStringLiteral("version 2"), true));
    TipoFile::RinominaBackup(copia, path);
    EXPECT_EQ(Leggi(path + QStringLiteral(".bak")), QByteArray("version 1"));
    EXPECT_FALSE(QFileInfo::exists(copia));
    EXPECT_EQ(Voci(), (QStringList{QStringLiteral("doc.ac2"), QStringLiteral("doc.ac2.bak")}));

    // An empty name, as returned when there was nothing to copy, and a copy that no longer exists
    // are both ignored, and the existing backup survives.
    TipoFile::RinominaBackup(QString(), path);
    TipoFile::RinominaBackup(Path(QStringLiteral("gone")), path);
    EXPECT_EQ(Leggi(path + QStringLiteral(".bak")), QByteArray("version 1"));
}

TEST_F(TipoFileDisco, temporary_names_carry_the_prefix_and_leave_no_file)
{
    const QString primo = TipoFile::CreaFileTemporaneo(m_dir.path());
    // A folder given with a trailing slash yields the same form of name, without a doubled
    // separator.
    const QString secondo = TipoFile::CreaFileTemporaneo(m_dir.path() + QStringLiteral("/"));
    EXPECT_TRUE(primo.startsWith(m_dir.path() + QStringLiteral("/kortemp"))) << primo.toStdString();
    EXPECT_TRUE(secondo.startsWith(m_dir.path() + QStringLiteral("/kortemp")));
    EXPECT_NE(primo, secondo);
    // The result is a name and not a file: nothing exists under it until the caller creates it.
    EXPECT_FALSE(QFileInfo::exists(primo));
    EXPECT_TRUE(Voci().isEmpty());

    EXPECT_TRUE(TipoFile::CreaFileTemporaneo(m_dir.path(), QStringLiteral("exp"))
                    .startsWith(m_dir.path() + QStringLiteral("/exp")));
    EXPECT_TRUE(
        TipoFile::CreaFileTemporaneo().startsWith(QDir::tempPath() + QStringLiteral("/kortemp")));
    // A missing folder isn't created; the empty result reports the failure.
    EXPECT_TRUE(
        TipoFile::CreaFileTemporaneo(m_dir.filePath(QStringLiteral("none/deeper"))).isEmpty());
}

TEST_F(TipoFileDisco, file_facts)
{
    const QString path = Path(QStringLiteral("f.ac2"));
    EXPECT_FALSE(TipoFile::EsisteFile(QString()));
    EXPECT_FALSE(TipoFile::EsisteFile(path));
    // A size of 0 may mean an empty file or none at all, so EsisteFile is needed to tell them
    // apart.
    EXPECT_EQ(TipoFile::DimensioneFile(path), 0);
    EXPECT_TRUE(TipoFile::DataModifica(path).isEmpty());
    // Deleting a file that isn't there succeeds, because the wanted state is already reached.
    EXPECT_TRUE(TipoFile::CancellaFile(path));
    EXPECT_TRUE(TipoFile::CancellaFile(QString()));

    Scrivi(path, "12345");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)),
                              QFileDevice::FileModificationTime));
    f.close();
    EXPECT_TRUE(TipoFile::EsisteFile(path));
    EXPECT_EQ(TipoFile::DimensioneFile(path), 5);
    // The time is written as year, month, day, hour, minute and second with leading zeros, so 5
    // March 2024, 14:07:09 becomes 20240305140709 and such texts sort by date.
    EXPECT_EQ(TipoFile::DataModifica(path), QStringLiteral("20240305140709"));
    EXPECT_TRUE(TipoFile(path).EsisteFileCorrente());

    EXPECT_TRUE(TipoFile::RinominaFile(path, Path(QStringLiteral("g.ac2"))));
    EXPECT_TRUE(TipoFile::CancellaFile(Path(QStringLiteral("g.ac2"))));
    EXPECT_TRUE(Voci().isEmpty());
}

TEST_F(TipoFileDisco, folders_are_created_along_the_path)
{
    EXPECT_FALSE(TipoFile::CreaCartella(QString()));
    EXPECT_FALSE(TipoFile::CreaPercorso(QString()));
    // A folder that already exists counts as created, so callers needn't check beforehand. The
    // same goes for a whole path, with or without a trailing slash.
    EXPECT_TRUE(TipoFile::CreaCartella(m_dir.path()));
    const QString percorso = m_dir.path() + QStringLiteral("\\a\\b/c");
    EXPECT_TRUE(TipoFile::CreaPercorso(percorso));
    EXPECT_TRUE(QFileInfo(m_dir.filePath(QStringLiteral("a/b/c"))).isDir());
    EXPECT_TRUE(TipoFile::CreaPercorso(percorso + QStringLiteral("/")));
    Scrivi(Path(QStringLiteral("file")), "x");
    // "file" is an ordinary file, so no folder can be made below it.
    EXPECT_FALSE(TipoFile::CreaPercorso(Path(QStringLiteral("file/sub"))));

    const QString prima = TipoFile::GetCartellaCorrente();
    // The current folder belongs to the whole process. It is put back before the fixture deletes
    // the folder that the test moved into.
    const auto ripristina = qScopeGuard([&prima] { QDir::setCurrent(prima); });
    EXPECT_FALSE(TipoFile::ImpostaCartellaCorrente(QString()));
    ASSERT_TRUE(TipoFile::ImpostaCartellaCorrente(m_dir.filePath(QStringLiteral("a"))));
    // Both sides are resolved to canonical paths because the temporary folder may be reached
    // through a symbolic link, and the two texts could then differ.
    EXPECT_EQ(QFileInfo(TipoFile::GetCartellaCorrente()).canonicalFilePath(),
              QFileInfo(m_dir.filePath(QStringLiteral("a"))).canonicalFilePath());
    EXPECT_EQ(TipoFile::GetCartellaTemp(), QDir::tempPath());
}

TEST_F(TipoFileDisco, file_lists_append_after_the_highest_key)
{
    QDir(m_dir.path()).mkpath(QStringLiteral("sub/deep"));
    QDir(m_dir.path()).mkpath(QStringLiteral("altro.cfg.d"));
    Scrivi(Path(QStringLiteral("a.cfg")), "");
    Scrivi(Path(QStringLiteral("b.txt")), "");
    Scrivi(Path(QStringLiteral("sub/c.cfg")), "");
    Scrivi(Path(QStringLiteral("sub/deep/d.CFG")), "");
    Scrivi(Path(QStringLiteral("sub/deep/e.cfg")), "");

    ContCampo lista;
    lista.SetValore(7, QStringLiteral("kept"));
    ASSERT_TRUE(TipoFile::ListaFile(m_dir.path(), {QStringLiteral("*.cfg")}, lista, false));
    // The entry under key 7 is kept and the one match follows under key 8. Without recursion the
    // files below "sub" are left out, and b.txt doesn't fit the pattern.
    EXPECT_EQ(lista.Count(), 2);
    EXPECT_EQ(lista.GetValore(8), QFileInfo(Path(QStringLiteral("a.cfg"))).absoluteFilePath());

    ContCampo tutti;
    ASSERT_TRUE(TipoFile::ListaFile(m_dir.path(), {QStringLiteral("*.cfg")}, tutti, true));
    QStringList nomi;
    tutti.GetListaValori(nomi);
    // Sorted so that the comparison doesn't depend on the order in which the folders are visited.
    // d.CFG is among the results, so the pattern ignores letter case.
    nomi.sort();
    const QString base = QFileInfo(m_dir.path()).absoluteFilePath();
    EXPECT_EQ(nomi,
              (QStringList{base + QStringLiteral("/a.cfg"),
                           base + QStringLiteral("/sub/c.cfg"),
                           base + QStringLiteral("/sub/deep/d.CFG"),
                           base + QStringLiteral("/sub/deep/e.cfg")}));
    // An empty container starts at key 1, so four files take the keys 1 to 4 without gaps.
    EXPECT_EQ(tutti.GetUltimaColonna(), 4);

    ContCampo cartelle;
    ASSERT_TRUE(TipoFile::ListaCartelle(m_dir.path(), QStringLiteral("s*"), cartelle));
    // Just the direct subfolders are considered: "sub" fits the pattern, "altro.cfg.d" doesn't,
    // and "sub/deep" isn't visited.
    EXPECT_EQ(cartelle.Count(), 1);
    EXPECT_EQ(cartelle.GetValore(1), base + QStringLiteral("/sub"));
    // A missing folder is a failure and not an empty list.
    EXPECT_FALSE(TipoFile::ListaFile(Path(QStringLiteral("none")), {}, tutti, true));
    EXPECT_FALSE(TipoFile::ListaCartelle(Path(QStringLiteral("none")), QString(), cartelle));
}

} // namespace
