/*
 * Checks the record handler TipoFileParsec against bytes laid out by hand. Record and RecordByte
 * build the two stored forms, a 10-byte header followed by 16-bit units and an 8-byte header
 * followed by a byte payload, while Mappa builds the field map to compare with. Two tables drive
 * the writing and reading cases; a reading case also carries the format version that selects the
 * form. The single tests after them cover what spans several calls: scrambling state, depth,
 * read-ahead position and errors. The device, and for the byte form the version, must be set
 * before the first LeggiRecord.
 */
#include "base/file/tipofileparsec.h"

#include <QBuffer>
#include <QByteArray>
#include <QTemporaryFile>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <utility>
#include <vector>
#include "tests/support/casename.h"

namespace {

using Units = std::vector<quint16>;
using Campi = std::vector<std::pair<int, const char *>>;

// Takes int so that values above 0x7F can be listed as they read in a dump; the cast keeps the low
// byte, so 0xFE becomes the single byte FE.
QByteArray Bytes(std::initializer_list<int> valori)
{
    QByteArray b;
    for (int v : valori)
        b.append(char(v));
    return b;
}

// Header of a record in the 16-bit form; the units are scrambled when invertito is 1.
QByteArray Record(int tipo,
                  int livello,
                  int invertito,
                  const Units &unita,
                  int riservato = 0,
                  qint32 lunghezza = -1)
{
    // Ten bytes, integers little-endian: type at 0, level at 2, inverted flag at 3, length at 4,
    // reserved at 8. The writes below replace the zero fill in full.
    QByteArray b(10, '\0');
    uchar *p = reinterpret_cast<uchar *>(b.data());
    qToLittleEndian<quint16>(quint16(tipo), p);
    p[2] = uchar(livello);
    p[3] = uchar(invertito);
    // The length counts units, not bytes: {1, 1, 0, 'A'} gives 4 although 8 bytes follow. A length
    // passed as zero or more is stored as it is, so huge_length can announce 0x7FFFFFFF units and
    // supply none.
    qToLittleEndian<qint32>(lunghezza < 0 ? qint32(unita.size()) : lunghezza, p + 4);
    qToLittleEndian<quint16>(quint16(riservato), p + 8);
    for (quint16 u : unita) {
        // The header stays plain and just the units are masked. 'A' is 0x0041 and becomes 0xFFBE,
        // so BE FF in the data, the same bytes that the writing case one_entry_A expects.
        const quint16 v = invertito == 1 ? quint16(u ^ TipoFileParsec::kMascheraUnita) : u;
        b.append(char(v & 0xFF)).append(char(v >> 8));
    }
    return b;
}

// Builds the byte form: four little-endian 16-bit fields for type, level, payload length in bytes
// and reserved, then the payload untouched. Nothing is scrambled here, so a case that puts a
// record after a 900 has to pass bytes already inverted. The length field describes payloads of up
// to 65535 bytes.
QByteArray RecordByte(int tipo, int livello, const QByteArray &payload, int riservato = 0)
{
    QByteArray b(8, '\0');
    uchar *p = reinterpret_cast<uchar *>(b.data());
    qToLittleEndian<quint16>(quint16(tipo), p);
    qToLittleEndian<quint16>(quint16(livello), p + 2);
    qToLittleEndian<quint16>(quint16(payload.size()), p + 4);
    qToLittleEndian<quint16>(quint16(riservato), p + 6);
    return b + payload;
}

// Values are UTF-8, so an expected text outside ASCII is given as its encoded bytes: C3 A9 in
// byte_form_latin1 is the one character that the record stores as E9.
ContCampo Mappa(const Campi &campi)
{
    ContCampo c;
    for (const auto &campo : campi)
        c.SetValore(campo.first, QString::fromUtf8(campo.second));
    return c;
}

// Writes through a fresh handler at the given depth and returns the bytes.
QByteArray Scritto(const std::function<bool(TipoFileParsec &)> &scrivi, int profondita = 0)
{
    // Declared before the handler, so it outlives it. The bytes are taken without closing or
    // flushing, so a write has to reach the device before scrivi returns.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TipoFileParsec file(&buffer);
    file.SetProfondita(profondita);
    EXPECT_TRUE(scrivi(file));
    return buffer.data();
}

// One write on a new handler: profondita is the depth set beforehand and attesi the whole output,
// header included. nome is handed to NomiCasi for the test name, where GoogleTest accepts ASCII
// letters, digits and underscores and no duplicates.
struct ScritturaCase
{
    const char *nome;
    std::function<bool(TipoFileParsec &)> scrivi;
    int profondita;
    QByteArray attesi;
};

class TipoFileParsecScrittura : public ::testing::TestWithParam<ScritturaCase>
{};

TEST_P(TipoFileParsecScrittura, writes_the_exact_bytes)
{
    const ScritturaCase &c = GetParam();
    // Compared as spaced hex, so a mismatch prints readable bytes instead of raw binary.
    EXPECT_EQ(Scritto(c.scrivi, c.profondita).toHex(' '), c.attesi.toHex(' ')) << c.nome;
}

// clang-format off
const ScritturaCase kScritture[] = {
    {"one_entry_A",
     [](TipoFileParsec &f) { return f.ScriviRecord(Mappa({{1, "A"}}), 5); },
     0,
     // type 5, level 0, inverted 1, length 4, reserved 0; units 1, 1, 0, 'A' inverted.
     Bytes({0x05, 0x00, 0x00, 0x01, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00,
            0xFE, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xBE, 0xFF})},
    {"empty_map",
     [](TipoFileParsec &f) { return f.ScriviRecord(ContCampo(), 9999); },
     0,
     Bytes({0x0F, 0x27, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00})},
    {"empty_record_at_depth_1",
     [](TipoFileParsec &f) { return f.ScriviRecordVuoto(1115); },
     1,
     Bytes({0x5B, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00})},
    {"section_1102",
     [](TipoFileParsec &f) { return f.ScriviInizioSezione(1102); },
     0,
     // {9999: "1102"}: units 0x270F, 4, 0, '1', '1', '0', '2', each inverted.
     Bytes({0x4E, 0x04, 0x00, 0x01, 0x07, 0x00, 0x00, 0x00, 0x00, 0x00,
            0xF0, 0xD8, 0xFB, 0xFF, 0xFF, 0xFF, 0xCE, 0xFF, 0xCE, 0xFF, 0xCF, 0xFF, 0xCD, 0xFF})},
    {"level_is_low_byte_of_depth",
     [](TipoFileParsec &f) { return f.ScriviRecordVuoto(1); },
     258,
     Bytes({0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00})},
    {"non_latin_text_as_utf16",
     [](TipoFileParsec &f) { return f.ScriviRecord(Mappa({{300, "\xE2\x82\xAC"}}), 2); },
     0,
     // Key 300 = 0x012C, length 1, U+20AC.
     Bytes({0x02, 0x00, 0x00, 0x01, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00,
            0xD3, 0xFE, 0xFE, 0xFF, 0xFF, 0xFF, 0x53, 0xDF})},
};

// clang-format on

INSTANTIATE_TEST_SUITE_P(Record, TipoFileParsecScrittura, ::testing::ValuesIn(kScritture),
                         korvel::NomiCasi(&ScritturaCase::nome));

// One stored record and what LeggiRecord must make of it. campi, tipo and livello are looked at
// just when riuscita is true; refused cases fill them with empty and zero values.
struct LetturaCase
{
    const char *nome;
    int versioneFormato;
    QByteArray dati;
    bool riuscita;
    Campi campi;
    int tipo;
    int livello;
};

class TipoFileParsecLettura : public ::testing::TestWithParam<LetturaCase>
{};

// In the unit form an entry is key, low and high word of the text length, then the text. In
// keys_0_and_40000_skipped the keys 0 and 40000 are out of range, but their text is still stepped
// over, so {3: "z"} is found behind them. In high_length_word the words 1 and 1 make 65537, far
// past the payload, and the record is refused.
TEST_P(TipoFileParsecLettura, reads_or_refuses)
{
    const LetturaCase &c = GetParam();
    QBuffer buffer;
    buffer.setData(c.dati);
    buffer.open(QIODevice::ReadOnly);
    TipoFileParsec file(&buffer);
    // Decides which header and payload layout is expected: 500 goes with the unit form, 300 with
    // the byte form.
    file.SetVersioneFormato(c.versioneFormato);
    ASSERT_EQ(file.LeggiRecord(), c.riuscita) << c.nome;
    if (!c.riuscita) {
        // Running out of data gives the same error as a damaged record, as nothing_left shows.
        // Entries decoded before the damage must not remain either: second_entry_short starts with
        // a good {1: "A"} and still ends with an empty map.
        EXPECT_TRUE(file.IsFormatoNonValido()) << c.nome;
        EXPECT_EQ(file.GetTestoErrore(), QStringLiteral("Invalid file format")) << c.nome;
        EXPECT_TRUE(file.GetCampi().IsEmpty()) << c.nome;
        return;
    }
    EXPECT_EQ(file.GetCampi(), Mappa(c.campi)) << c.nome;
    EXPECT_EQ(file.GetTipoRecord(), c.tipo) << c.nome;
    EXPECT_EQ(file.GetLivello(), c.livello) << c.nome;
    // 0 also for records whose header held 1, such as one_entry, so this value does not tell how
    // the record was stored.
    EXPECT_EQ(file.GetInvertito(), 0) << c.nome;
}

// clang-format off
const LetturaCase kLetture[] = {
    {"one_entry", 500, Record(5, 2, 1, {1, 1, 0, 'A'}), true, {{1, "A"}}, 5, 2},
    {"stored_as_is", 500, Record(5, 0, 0, {7, 2, 0, 'h', 'i'}), true, {{7, "hi"}}, 5, 0},
    {"keys_0_and_40000_skipped",
     500,
     Record(1, 1, 1, {0, 1, 0, 'x', 40000, 1, 0, 'y', 3, 1, 0, 'z'}),
     true,
     {{3, "z"}},
     1,
     1},
    {"keys_32700_and_32701",
     500,
     Record(1, 0, 1, {32700, 1, 0, 'a', 32701, 1, 0, 'b'}),
     true,
     {{32700, "a"}},
     1,
     0},
    {"later_entry_wins", 500, Record(1, 0, 1, {4, 1, 0, 'a', 4, 1, 0, 'b'}), true, {{4, "b"}}, 1, 0},
    {"later_empty_removes", 500, Record(1, 0, 1, {4, 1, 0, 'a', 4, 0, 0}), true, {}, 1, 0},
    {"empty_text_skipped", 500, Record(1, 0, 1, {4, 0, 0, 5, 1, 0, 'q'}), true, {{5, "q"}}, 1, 0},
    {"any_order", 500, Record(1, 0, 1, {9, 1, 0, 'b', 2, 1, 0, 'a'}), true, {{2, "a"}, {9, "b"}}, 1, 0},
    {"length_zero", 500, Record(9999, 1, 0, {}), true, {}, 9999, 1},
    {"negative_length_is_empty", 500, Record(3, 0, 0, {}, 0, -5), true, {}, 3, 0},
    {"level_is_signed_byte", 500, Record(3, 255, 0, {}), true, {}, 3, -1},
    {"one_unit", 500, Record(1, 0, 1, {1}), false, {}, 0, 0},
    {"two_units", 500, Record(1, 0, 1, {1, 1}), false, {}, 0, 0},
    {"text_past_payload", 500, Record(1, 0, 1, {1, 2, 0, 'A'}), false, {}, 0, 0},
    {"high_length_word", 500, Record(1, 0, 1, {1, 1, 1, 'A'}), false, {}, 0, 0},
    {"second_entry_short", 500, Record(1, 0, 1, {1, 1, 0, 'A', 2, 1}), false, {}, 0, 0},
    {"reserved_1_with_valid_payload", 500, Record(1, 0, 1, {1, 1, 0, 'A'}, 1), false, {}, 0, 0},
    {"payload_past_end", 500, Record(1, 0, 1, {1, 1, 0, 'A'}).left(16), false, {}, 0, 0},
    {"huge_length", 500, Record(1, 0, 1, {}, 0, 0x7FFFFFFF), false, {}, 0, 0},
    {"short_header", 500, Record(1, 0, 0, {}).left(9), false, {}, 0, 0},
    {"nothing_left", 500, QByteArray(), false, {}, 0, 0},
    // Byte form: codes 1, 128, 129 and 255 give keys 0 (skipped), 127, 512 and 638.
    {"byte_form_key_codes",
     300,
     RecordByte(7, 2, QByteArray("\x01\x01z\x01\x80" "a\x01\x81" "b\x01\xFF" "c", 12)),
     true,
     {{127, "a"}, {512, "b"}, {638, "c"}},
     7,
     2},
    {"byte_form_leading_bytes_and_trailing_marker",
     300,
     RecordByte(1, 0, QByteArray("xx\x01\x03" "hi\x01", 7)),
     true,
     {{2, "hi"}},
     1,
     0},
    {"byte_form_latin1", 300, RecordByte(1, 0, QByteArray("\x01\x02\xE9", 3)), true, {{1, "\xC3\xA9"}}, 1, 0},
    {"byte_form_control_records_skipped",
     300,
     RecordByte(900, 0, {}) + RecordByte(901, 0, QByteArray("\x01\x02zz", 4))
         + RecordByte(4, 1, QByteArray("\x01\x02ok", 4)),
     true,
     {{1, "ok"}},
     4,
     1},
    {"byte_form_scrambled",
     300,
     RecordByte(900, 0, {}) + RecordByte(4, 1, QByteArray("\xFE\xFD\x9E\x94", 4)),
     true,
     {{1, "ak"}},
     4,
     1},
    {"byte_form_only_control_records", 300, RecordByte(900, 0, {}) + RecordByte(901, 0, {}), false, {}, 0, 0},
    {"byte_form_reserved", 300, RecordByte(4, 1, QByteArray("\x01\x02ok", 4), 2), false, {}, 0, 0},
    {"byte_form_payload_past_end", 300, RecordByte(4, 1, QByteArray("\x01\x02ok", 4)).left(10), false, {}, 0, 0},
};

// clang-format on

INSTANTIATE_TEST_SUITE_P(Record, TipoFileParsecLettura, ::testing::ValuesIn(kLetture),
                         korvel::NomiCasi(&LetturaCase::nome));

// 900 switches scrambling on and 901 switches it off, and LeggiRecord returns neither. The first
// payload FE FD 9E is 01 02 61 with its bits inverted: entry marker, code 2 for key 1, and 'a'.
// The second is stored plain after 901 and must be read as it is.
TEST(TipoFileParsec, scrambling_state_carries_over_records_and_ends_with_901)
{
    const QByteArray dati = RecordByte(900, 0, {}) + RecordByte(1, 0, QByteArray("\xFE\xFD\x9E", 3))
                            + RecordByte(901, 0, {}) + RecordByte(2, 0, QByteArray("\x01\x02p", 3));
    QBuffer buffer;
    buffer.setData(dati);
    buffer.open(QIODevice::ReadOnly);
    TipoFileParsec file(&buffer);
    file.SetVersioneFormato(300);
    ASSERT_TRUE(file.LeggiRecord());
    // Still on after an ordinary record. The 901 is taken inside the next LeggiRecord, on the way
    // to record 2.
    EXPECT_TRUE(file.IsScramblingByte());
    EXPECT_EQ(file.GetCampi().GetValore(1), QStringLiteral("a"));
    ASSERT_TRUE(file.LeggiRecord());
    EXPECT_FALSE(file.IsScramblingByte());
    EXPECT_EQ(file.GetTipoRecord(), 2);
    EXPECT_EQ(file.GetCampi().GetValore(1), QStringLiteral("p"));
    EXPECT_FALSE(file.LeggiRecord());
}

// Writes and reads through the same handler. SetVersioneFormato is not called, so this also shows
// that a new handler reads the form it writes.
TEST(TipoFileParsec, written_records_read_back_in_order)
{
    ContCampo grande;
    // 70000 is 1 * 65536 + 4464. A reader that took the low word alone would stop after 4464
    // characters and read text as the next key.
    grande.SetValore(1, QString(70000, QLatin1Char('x'))); // length needs the high word
    // 32700 is the highest key accepted in the reading cases; 32701 is skipped there.
    grande.SetValore(32700, QStringLiteral("last"));
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    TipoFileParsec file(&buffer);
    ASSERT_TRUE(file.ScriviInizioSezione(1102));
    // The level stored is the depth at the time of the call, so the next two records get 1 while
    // the section record has 0.
    file.AumentaProfondita();
    ASSERT_TRUE(file.ScriviRecord(grande, 2));
    ASSERT_TRUE(file.ScriviRecordVuoto(9999));
    file.DiminuisciProfondita();
    EXPECT_EQ(file.GetProfondita(), 0);

    // Writing left the device at its end. It is moved to byte 0 first and then handed over again,
    // so that reading starts with the section record.
    ASSERT_TRUE(buffer.seek(0));
    file.SetDevice(&buffer);
    ASSERT_TRUE(file.LeggiRecord());
    EXPECT_EQ(file.GetTipoRecord(), 1102);
    EXPECT_EQ(file.GetCampi().GetValore(9999), QStringLiteral("1102"));
    ASSERT_TRUE(file.LeggiRecord());
    EXPECT_EQ(file.GetLivello(), 1);
    EXPECT_EQ(file.GetCampi(), grande);
    ASSERT_TRUE(file.LeggiRecord());
    EXPECT_EQ(file.GetTipoRecord(), 9999);
    EXPECT_TRUE(file.GetCampi().IsEmpty());
    EXPECT_FALSE(file.LeggiRecord());
}

// Records are read ahead of the device: the position, seeks, byte reads and
// the device handed back all stand at the first byte not yet taken.
TEST(TipoFileParsec, read_ahead_keeps_the_position_of_the_next_record)
{
    // With a 10-byte header and two bytes a unit, a takes 18 bytes, b 20 and c 10, so the records
    // start at 0, 18, 38 and 48.
    const QByteArray a = Record(5, 1, 1, {1, 1, 0, 'A'});
    const QByteArray b = Record(6, 1, 1, {2, 2, 0, 'B', 'b'});
    const QByteArray c = Record(7, 1, 0, {});
    QBuffer buffer;
    buffer.setData(a + b + c + a);
    buffer.open(QIODevice::ReadOnly);
    TipoFileParsec file(&buffer);
    ASSERT_TRUE(file.LeggiRecord());
    EXPECT_EQ(file.GetPosizione(), a.size());
    QByteArray dati;
    // Takes b as raw bytes, header included and units still inverted. The position moves from 18
    // to 38, so the next record is c.
    ASSERT_TRUE(file.LeggiDati(b.size(), dati));
    EXPECT_EQ(dati, b);
    ASSERT_TRUE(file.LeggiRecord());
    EXPECT_EQ(file.GetTipoRecord(), 7);
    EXPECT_EQ(file.GetPosizione(), a.size() + b.size() + c.size());
    // Goes back to 18, behind data already taken; b, fetched as bytes before, is now decoded as a
    // record.
    ASSERT_TRUE(file.Seek(a.size()));
    ASSERT_TRUE(file.LeggiRecord());
    EXPECT_EQ(file.GetCampi().GetValore(2), QStringLiteral("Bb"));
    // Detaching moves the device back from wherever the read-ahead had got to, here to byte 38, so
    // another reader can continue with c.
    file.SetDevice(nullptr);
    EXPECT_EQ(buffer.pos(), a.size() + b.size());
}

// Records of a large list taken straight from the read-ahead: a device
// closed between two of them ends the read with the device's error, as when
// it was asked at each record; opened again, the records go on.
TEST(TipoFileParsec, device_closed_between_records_in_the_read_ahead_ends_the_read)
{
    QByteArray dati;
    for (int i = 0; i < 4; ++i)
        dati += Record(20 + i, 1, 1, {1, 1, 0, quint16('A' + i)});
    QBuffer buffer;
    buffer.setData(dati);
    QTemporaryFile temporaneo;
    ASSERT_TRUE(temporaneo.open());
    ASSERT_EQ(temporaneo.write(dati), dati.size());
    // Closed so that a separate QFile can open the path; the file stays on disk as long as
    // temporaneo exists.
    temporaneo.close();
    QFile file(temporaneo.fileName());
    for (QIODevice *device : {static_cast<QIODevice *>(&buffer), static_cast<QIODevice *>(&file)}) {
        ASSERT_TRUE(device->open(QIODevice::ReadOnly));
        TipoFileParsec lettore(device);
        // With this setting the records here offer their raw data through GetDatiGrezzi, which
        // must be null again after the failed read.
        lettore.SetGrezziSotto(0);
        ASSERT_TRUE(lettore.LeggiRecord());
        ASSERT_TRUE(lettore.LeggiRecord());
        EXPECT_EQ(lettore.GetTipoRecord(), 21);
        ASSERT_NE(lettore.GetDatiGrezzi(), nullptr);
        device->close();
        EXPECT_FALSE(lettore.LeggiRecord());
        // A closed device counts as a device error, not as a format error: code -1, the device's
        // own text, and the previous record cleared.
        EXPECT_EQ(lettore.GetCodiceErrore(), -1);
        EXPECT_EQ(lettore.GetTestoErrore(), device->errorString());
        EXPECT_FALSE(lettore.IsFormatoNonValido());
        EXPECT_EQ(lettore.GetTipoRecord(), 0);
        EXPECT_EQ(lettore.GetDatiGrezzi(), nullptr);
        // Opening puts the device at byte 0, yet type 22, the third record, has to follow: the
        // handler goes on from its own place, not from the device's position.
        ASSERT_TRUE(device->open(QIODevice::ReadOnly));
        ASSERT_TRUE(lettore.LeggiRecord());
        EXPECT_EQ(lettore.GetTipoRecord(), 22);
        ASSERT_TRUE(lettore.LeggiRecord());
        EXPECT_EQ(lettore.GetTipoRecord(), 23);
        // Detached while the device is still open, because detaching sets its position.
        lettore.SetDevice(nullptr);
        device->close();
    }
}

// Failure shows in the return value alone, for the empty record as well as for one with fields. A
// handler without a device must refuse reading and writing in the same way.
TEST(TipoFileParsec, writing_without_a_writable_device_fails)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadOnly);
    TipoFileParsec file(&buffer);
    EXPECT_FALSE(file.ScriviRecordVuoto(1));
    EXPECT_FALSE(file.ScriviRecord(Mappa({{1, "A"}}), 1));
    TipoFileParsec senzaDevice;
    EXPECT_FALSE(senzaDevice.ScriviRecordVuoto(1));
    EXPECT_FALSE(senzaDevice.LeggiRecord());
}

TEST(TipoFileParsec, failed_read_clears_the_previous_record)
{
    QBuffer buffer;
    // The second header is correct, but its entry announces 5 units of text with one left, so the
    // failure comes after the header has been read, and its type 6 must not remain.
    buffer.setData(Record(5, 1, 1, {1, 1, 0, 'A'}) + Record(6, 1, 1, {1, 5, 0, 'A'}));
    buffer.open(QIODevice::ReadOnly);
    TipoFileParsec file(&buffer);
    ASSERT_TRUE(file.LeggiRecord());
    EXPECT_FALSE(file.GetCampi().IsEmpty());
    EXPECT_FALSE(file.LeggiRecord());
    EXPECT_TRUE(file.GetCampi().IsEmpty());
    EXPECT_EQ(file.GetTipoRecord(), 0);
    file.ResetErrore();
    EXPECT_FALSE(file.IsFormatoNonValido());
}

// Payload units unmasked apart or in place, of every length around the wide
// steps, equal those taken one by one from the little-endian bytes.
TEST(TipoFileParsec, unmasked_units_equal_those_taken_one_by_one)
{
    // 0 leaves the units as they are, kMascheraUnita inverts them as in a record, and 0x00FF
    // changes the low byte alone, so a mask applied to the wrong byte would show.
    for (const quint16 maschera : {quint16(0), TipoFileParsec::kMascheraUnita, quint16(0x00FF)}) {
        for (int unita = 0; unita <= 40; ++unita) {
            // Odd start: payloads lie at any byte of the read-ahead.
            QByteArray byte(1 + 2 * unita, Qt::Uninitialized);
            // 37 is odd, so no value repeats within the 81 bytes at most, and a unit taken from
            // the wrong place cannot match by chance.
            for (int b = 0; b < byte.size(); ++b)
                byte[b] = char((b * 37 + unita) & 0xFF);
            const char *dati = byte.constData() + 1;
            std::vector<quint16> attese(static_cast<size_t>(unita));
            for (int i = 0; i < unita; ++i)
                attese[size_t(i)] =
                    quint16(uchar(dati[2 * i]) | (uchar(dati[2 * i + 1]) << 8)) ^ maschera;

            // One unit past the end shows a write beyond it.
            std::vector<quint16> apart(size_t(unita) + 1, 0xABCD);
            TipoFileParsec::Smaschera(dati, unita, maschera, apart.data());
            EXPECT_EQ(std::vector<quint16>(apart.begin(), apart.end() - 1), attese) << unita;
            EXPECT_EQ(apart.back(), 0xABCD) << unita;

            // Source and destination are the same memory here, so a unit has to be read before its
            // place is overwritten.
            std::vector<quint16> inPosto(size_t(unita) + 1, 0xABCD);
            std::memcpy(inPosto.data(), dati, size_t(unita) * 2);
            TipoFileParsec::Smaschera(
                reinterpret_cast<const char *>(inPosto.data()), unita, maschera, inPosto.data());
            EXPECT_EQ(std::vector<quint16>(inPosto.begin(), inPosto.end() - 1), attese) << unita;
            EXPECT_EQ(inPosto.back(), 0xABCD) << unita;
        }
    }
}

} // namespace
