/*
 * Checks the fixed 100-byte header that IntestazioneParsec writes and reads, with its integers in
 * little-endian order and its checksum at offset 76. Esempio supplies known field values, and
 * Valida turns them into bytes with a matching checksum, which ConChecksum and ConByte then spoil
 * for the refusal cases. The Leggi helper wraps bytes in a QBuffer and a TipoFileParsec so that
 * tests can read a header straight from memory.
 */
#include "base/file/intestazioneparsec.h"

#include "base/file/tipofileparsec.h"

#include <QBuffer>
#include <QByteArray>
#include <QLocale>
#include <QtEndian>

#include <gtest/gtest.h>
#include "tests/support/casename.h"

namespace {

IntestazioneParsec Esempio()
{
    IntestazioneParsec h;
    h.tipoGruppo = 100;
    h.tipoNumero = 110;
    h.tipoVersione = 100;
    h.versioneSistema = 0;
    // Set explicitly because the default is the language of the system, which would make the bytes
    // and the checksum depend on the machine.
    h.linguaSistema = 31;
    return h;
}

// Decodes the four bytes at offset whatever the byte order of the host; offset + 4 must not exceed
// the size of b.
qint32 Int32(const QByteArray &b, int offset)
{
    return qFromLittleEndian<qint32>(reinterpret_cast<const uchar *>(b.constData() + offset));
}

// Stores the device position whether or not the header was accepted, so a caller can see how far
// the read went.
bool Leggi(const QByteArray &dati, IntestazioneParsec &h, qint64 *posizione = nullptr)
{
    QBuffer buffer;
    buffer.setData(dati);
    buffer.open(QIODevice::ReadOnly);
    TipoFileParsec file(&buffer);
    const bool ok = h.Leggi(file);
    if (posizione)
        *posizione = buffer.pos();
    return ok;
}

TEST(IntestazioneParsec, default_header)
{
    const IntestazioneParsec h;
    EXPECT_EQ(h.tipoGruppo, 0);
    EXPECT_EQ(h.tipoNumero, 0);
    EXPECT_EQ(h.tipoVersione, 0);
    EXPECT_EQ(h.versioneFormato, 500);
    EXPECT_EQ(h.sottoVersioneFormato, 0);
    EXPECT_EQ(h.linguaSistema, int(QLocale::system().language()));
}

TEST(IntestazioneParsec, written_layout)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TipoFileParsec file(&buffer);
    IntestazioneParsec h = Esempio();
    ASSERT_TRUE(h.Scrivi(file));
    EXPECT_EQ(buffer.pos(), 100);
    const QByteArray b = buffer.data();
    ASSERT_EQ(b.size(), 100);
    // The first seven integers fill bytes 0 to 27. After them come 40 reserved bytes, two integers
    // at 68 and 72, the checksum at 76 and 20 bytes of padding from 80.
    const qint32 attesi[] = {100, 110, 100, 500, 0, 0, 31};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Int32(b, 4 * i), attesi[i]) << "offset " << 4 * i;
    EXPECT_EQ(b.mid(28, 40), QByteArray(40, '\0'));
    EXPECT_EQ(Int32(b, 68), 0);
    EXPECT_EQ(Int32(b, 72), 0);
    // 100 + 110 + 100 + 500 + 0 + 0 + 31 + 0 + 0 + 17.
    EXPECT_EQ(Int32(b, 76), 858);
    // Scrivi also stores the computed checksum in the object, so h cannot be const.
    EXPECT_EQ(h.checksum, 858);
    EXPECT_EQ(b.mid(80), QByteArray(20, '\0'));
    // Pins the byte order independently of Int32: 500 is 0x01F4 and appears as f4 01 00 00.
    EXPECT_EQ(b.left(16).toHex(' '), QByteArray("64 00 00 00 6e 00 00 00 64 00 00 00 f4 01 00 00"));
}

struct ChecksumCase
{
    const char *nome;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*modifica)(IntestazioneParsec &);
    qint32 atteso;
};

class IntestazioneParsecChecksum : public ::testing::TestWithParam<ChecksumCase>
{};

TEST_P(IntestazioneParsecChecksum, sums_fields_bytes_and_17)
{
    const ChecksumCase &c = GetParam();
    IntestazioneParsec h = Esempio();
    c.modifica(h);
    EXPECT_EQ(h.CalcolaChecksum(), c.atteso) << c.nome;
}

// clang-format off
const ChecksumCase kChecksum[] = {
    {"example", [](IntestazioneParsec &) {}, 858},
    {"reserved_bytes_are_signed",
     [](IntestazioneParsec &h) {
         // As signed bytes these add -1 + 5 = 4, giving 862; read as unsigned, 255 + 5 would give
         // 1118.
         h.riservati[0] = -1;
         h.riservati[39] = 5;
     },
     862},
    {"integers_68_and_72", [](IntestazioneParsec &h) { h.riservato68 = 1000, h.riservato72 = -2; }, 1856},
    {"checksum_itself_not_counted", [](IntestazioneParsec &h) { h.checksum = 12345; }, 858},
    {"wraps_on_overflow",
     [](IntestazioneParsec &h) {
         // Twice 0x7FFFFFFF is -2 modulo 2^32, so the expected sum wraps to -2 + 500 + 17 = 515.
         h.tipoGruppo = 0x7FFFFFFF;
         h.tipoNumero = 0x7FFFFFFF;
         h.tipoVersione = 0;
         h.linguaSistema = 0;
     },
     qint32(quint32(0x7FFFFFFF) * 2u + 500u + 17u)},
};

// clang-format on

INSTANTIATE_TEST_SUITE_P(Intestazione, IntestazioneParsecChecksum, ::testing::ValuesIn(kChecksum),
                         korvel::NomiCasi(&ChecksumCase::nome));

TEST(IntestazioneParsec, round_trip_leaves_device_after_header)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TipoFileParsec file(&buffer);
    IntestazioneParsec scritta = Esempio();
    scritta.riservati[3] = -100;
    scritta.sottoVersioneFormato = 2;
    ASSERT_TRUE(scritta.Scrivi(file));

    IntestazioneParsec letta;
    qint64 posizione = 0;
    // The extra bytes make reading past the header visible: the position must be 100, not 104.
    ASSERT_TRUE(Leggi(buffer.data() + QByteArray("tail"), letta, &posizione));
    EXPECT_EQ(posizione, 100);
    EXPECT_EQ(letta.ToByteArray(), scritta.ToByteArray());
}

struct RifiutoCase
{
    const char *nome;
    QByteArray dati;
};

QByteArray Valida()
{
    IntestazioneParsec h = Esempio();
    // The checksum does not count itself, so it can be computed and then stored before the bytes
    // are produced.
    h.checksum = h.CalcolaChecksum();
    return h.ToByteArray();
}

// Shifts only the stored checksum, 858 to 859 for a delta of 1, while the summed fields stay as
// they were.
QByteArray ConChecksum(qint32 delta)
{
    QByteArray b = Valida();
    uchar checksum[4];
    qToLittleEndian<qint32>(Int32(b, 76) + delta, checksum);
    return b.replace(76, 4, reinterpret_cast<const char *>(checksum), 4);
}

// Leaves the stored checksum as it was, so changing a summed byte breaks the match: byte 40 set to
// 1 makes the sum 859 against a stored 858.
QByteArray ConByte(int offset, char valore)
{
    QByteArray b = Valida();
    b[offset] = valore;
    return b;
}

class IntestazioneParsecRifiuto : public ::testing::TestWithParam<RifiutoCase>
{};

TEST_P(IntestazioneParsecRifiuto, refused_and_fields_unchanged)
{
    const RifiutoCase &c = GetParam();
    IntestazioneParsec h;
    // 7 is neither the default 0 nor the 100 in the valid bytes, so a refused read that had
    // already assigned fields would show. The all-zero case is refused too, since the constant 17
    // makes its sum differ from the stored 0.
    h.tipoGruppo = 7;
    EXPECT_FALSE(Leggi(c.dati, h)) << c.nome;
    EXPECT_EQ(h.tipoGruppo, 7) << c.nome;
}

// clang-format off
const RifiutoCase kRifiuti[] = {
    {"checksum_plus_one", ConChecksum(1)},
    {"checksum_minus_one", ConChecksum(-1)},
    {"reserved_byte_changed", ConByte(40, 1)},
    {"format_version_changed", ConByte(12, char(0xF5))},
    {"empty_file", QByteArray()},
    {"shorter_than_checksum", Valida().left(79)},
    {"shorter_than_header", Valida().left(99)},
    // A version-2.02 file starts with a 6-byte record header (type 1102, level 0, length).
    {"version_2_02_stream",
     QByteArray("\x4E\x04\x00\x00\x06\x00\x01\x02" "abcd", 12) + QByteArray(120, 'x')},
    {"all_zero", QByteArray(100, '\0')},
};

// clang-format on

INSTANTIATE_TEST_SUITE_P(Intestazione, IntestazioneParsecRifiuto, ::testing::ValuesIn(kRifiuti),
                         korvel::NomiCasi(&RifiutoCase::nome));

TEST(IntestazioneParsec, padding_is_not_checked)
{
    IntestazioneParsec h;
    QByteArray b = Valida();
    // Byte 90 lies in the padding from 80 to 99, outside the checksum, so the header is still
    // accepted.
    b[90] = 'p';
    EXPECT_TRUE(Leggi(b, h));
    EXPECT_EQ(h.tipoNumero, 110);
}

} // namespace
