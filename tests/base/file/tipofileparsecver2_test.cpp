/*
 * Checks the reading of older files at three depths: single records through TipoFileParsecVer2,
 * the number and field conversions on their own, and whole documents opened through KorCartMgr.
 * The conversion tests work on small row lists made by Lista and Campi. The file tests share the
 * fixture Ver2File, which registers AppVer2 for a few document types, writes old bytes to a
 * temporary directory and opens them, so that one call runs through reading, type mapping, dialogs
 * and conversion. Registrations, the dialog callback and the counters of AppVer2 are global, so
 * the fixture sets them up for each test.
 */
#include "base/file/tipofileparsecver2.h"

#include "base/document/fabbricaapplicazioni.h"
#include "base/services/idialoghi.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/file/conversionever2.h"
#include "base/file/lettorealberover2.h"
#include "base/file/tipofileparsec.h"
#include "base/services/koraction.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/stileriga.h"
#include "base/table/tiporiga.h"
#include "tests/base/file/scrittorever2.h"
#include "tests/support/casename.h"
#include "tests/support/strumentiprogramma.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>

namespace {

QString S(const char *testo)
{
    return QString::fromLatin1(testo);
}

// Reads the first record and leaves file and buffer with the caller, who can go on calling
// LeggiRecord as long as the buffer lives. setData has to come before open, because QBuffer
// ignores it once open; for the same reason an open buffer cannot be passed in again.
bool LeggiUno(const QByteArray &dati, TipoFileParsecVer2 &file, QBuffer &buffer)
{
    buffer.setData(dati);
    buffer.open(QIODevice::ReadOnly);
    file.SetDevice(&buffer);
    return file.LeggiRecord();
}

TEST(TipoFileParsecVer2Test, RecordAssembledByHandReadsBack)
{
    // Type 1103, level 5, 8 payload bytes: {2: "AB", 512: "x"} and a trailing 0x01.
    const char grezzo[] = {'\x4F',
                           '\x04',
                           '\x05',
                           '\x00',
                           '\x08',
                           '\x00',
                           '\x01',
                           '\x03',
                           'A',
                           'B',
                           '\x01',
                           '\x81',
                           'x',
                           '\x01'};
    // The size is given because the data hold zero bytes and no terminator: 14 bytes, of which 6
    // are the header with type, level and length.
    const QByteArray dati(grezzo, int(sizeof grezzo));
    QBuffer buffer;
    TipoFileParsecVer2 file;
    ASSERT_TRUE(LeggiUno(dati, file, buffer));
    EXPECT_EQ(file.GetTipoRecord(), 1103);
    EXPECT_EQ(file.GetLivello(), 5);
    EXPECT_EQ(file.GetLunghezza(), 8);
    // Code byte 3 gives key 2, one lower. 0x81 is 129 and gives 512, because codes above 128 go on
    // from there instead of at 128.
    EXPECT_EQ(file.GetCampi().GetValore(2), S("AB"));
    EXPECT_EQ(file.GetCampi().GetValore(512), S("x"));
    // The 0x01 at the end opens an entry without code or text, so it must not count as a third
    // one.
    EXPECT_EQ(file.GetCampi().Voci().size(), 2);
    EXPECT_FALSE(file.LeggiRecord());
}

TEST(TipoFileParsecVer2Test, ScrambledPayloadIsUnscrambledAnd900901NeverSeen)
{
    ScrittoreVer2 s;
    ContCampo campi;
    campi.SetValore(1, S("Hello"));
    // Record 7 is written while scrambling is on and record 8 after it is off, with the same
    // fields, so both must read back alike from different bytes.
    s.Scrambling(true);
    s.Record(7, 1, campi);
    s.Scrambling(false);
    s.Record(8, 1, campi);
    // The scrambled payload differs from the plain one in every byte.
    EXPECT_FALSE(s.Dati().contains("Hello") && s.Dati().indexOf("Hello") < 20);
    QBuffer buffer;
    TipoFileParsecVer2 file;
    ASSERT_TRUE(LeggiUno(s.Dati(), file, buffer));
    EXPECT_EQ(file.GetTipoRecord(), 7);
    EXPECT_EQ(file.GetCampi().GetValore(1), S("Hello"));
    // Still on, because what switches it off lies between the two records. It is taken inside the
    // next LeggiRecord, which then returns type 8 directly.
    EXPECT_TRUE(file.IsScramblingByte());
    ASSERT_TRUE(file.LeggiRecord());
    EXPECT_EQ(file.GetTipoRecord(), 8);
    EXPECT_EQ(file.GetCampi().GetValore(1), S("Hello"));
    EXPECT_FALSE(file.IsScramblingByte());
}

// letto is the expected result of the first LeggiRecord and tipo the type held afterwards. A
// refused read must leave 0, not the type found in the header: length_past_end has 5 there and
// expects 0.
struct RecordCase
{
    const char *nome;
    QByteArray dati;
    bool letto;
    int tipo;
};

// lunghezza is separate from payload, so that a header can announce a length that the bytes behind
// it do not match.
QByteArray Grezzo(int tipo, int livello, int lunghezza, const QByteArray &payload)
{
    ScrittoreVer2 s;
    s.RecordGrezzo(tipo, livello, lunghezza, payload);
    return s.Dati();
}

class TipoFileParsecVer2Record : public ::testing::TestWithParam<RecordCase>
{};

TEST_P(TipoFileParsecVer2Record, ReadsOrRefuses)
{
    QBuffer buffer;
    TipoFileParsecVer2 file;
    EXPECT_EQ(LeggiUno(GetParam().dati, file, buffer), GetParam().letto);
    EXPECT_EQ(file.GetTipoRecord(), GetParam().tipo);
    if (!GetParam().letto) {
        EXPECT_TRUE(file.GetCampi().IsEmpty());
    }
}

// A header with length -3 is accepted and returned as type 5, without going on to the 6 behind it.
// In scrambling_on_then_end the 900 is taken but not returned, and with no record after it the
// read fails. In control_payload_dropped the two bytes of 901 must be stepped over, or the header
// of record 9 would be read two bytes too early.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    TipoFileParsecVer2Record,
    ::testing::Values(
        RecordCase{"negative_length_no_payload",
                   Grezzo(5, 0, -3, QByteArray()) + Grezzo(6, 0, 0, {}),
                   true,
                   5},
        RecordCase{"length_past_end", Grezzo(5, 0, 30, QByteArray("\x01\x02xy", 4)), false, 0},
        RecordCase{"short_header", QByteArray("\x05\x00\x00", 3), false, 0},
        RecordCase{"scrambling_on_then_end", Grezzo(900, 0, 0, {}), false, 0},
        RecordCase{"control_payload_dropped",
                   Grezzo(901, 0, 2, QByteArray("zz")) + Grezzo(9, 0, 0, {}),
                   true,
                   9},
        RecordCase{"length_zero", Grezzo(1114, 0, 0, {}), true, 1114}),
    korvel::NomiCasi(&RecordCase::nome));

// The pair gruppo and numero as an old file stores it, and the pair it has to become.
struct TipoCase
{
    const char *nome;
    int gruppo;
    int numero;
    int gruppoNuovo;
    int numeroNuovo;
};

class TipoFileParsecVer2Tipo : public ::testing::TestWithParam<TipoCase>
{};

// The version goes in as 0 and must come out as 100 in each case, also in cash_book, where the
// pair itself does not change.
TEST_P(TipoFileParsecVer2Tipo, MapsTheOldCode)
{
    const TipoFileApp tipo =
        TipoFileParsecVer2::MappaTipoFile(TipoFileApp(GetParam().gruppo, GetParam().numero, 0));
    EXPECT_EQ(tipo.gruppo, GetParam().gruppoNuovo);
    EXPECT_EQ(tipo.numero, GetParam().numeroNuovo);
    EXPECT_EQ(tipo.versione, 100);
}

// The result depends on the pair, not on one half of it: 100/100 becomes 100/110, but 100/120
// becomes 100/500. Different old pairs may meet in one new pair, as 100/120 and 105/120 do, so the
// old type cannot be worked out from the new one.
INSTANTIATE_TEST_SUITE_P(Casi,
                         TipoFileParsecVer2Tipo,
                         ::testing::Values(TipoCase{"double_entry", 100, 100, 100, 110},
                                           TipoCase{"multi_currency", 105, 100, 100, 130},
                                           TipoCase{"income_expense", 110, 100, 110, 110},
                                           TipoCase{"report", 100, 120, 100, 500},
                                           TipoCase{"report_currency", 105, 120, 100, 500},
                                           TipoCase{"group_400", 400, 123, 400, 100},
                                           TipoCase{"group_200", 200, 200, 410, 100},
                                           TipoCase{"cash_book", 130, 100, 130, 100}),
                         korvel::NomiCasi(&TipoCase::nome));

// converti is a plain function pointer, so one test body serves the column, view and style
// conversions, which share the signature from int to int.
struct NumeroCase
{
    const char *nome;
    int vecchio;
    int atteso;
    int (*converti)(int);
};

class LettoreAlberoVer2Numeri : public ::testing::TestWithParam<NumeroCase>
{};

TEST_P(LettoreAlberoVer2Numeri, Converts)
{
    EXPECT_EQ(GetParam().converti(GetParam().vecchio), GetParam().atteso);
}

// Column 127 keeps its number, 130 becomes 130 + 384 = 514, and 0, -5 and 65535 are answered with
// -1, which callers have to treat as a refusal. View 5 moves to 15 while 1 and 30 stay. A style
// number becomes a composed value: 4 gives size 120 with bold, and 12 falls back to 0.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    LettoreAlberoVer2Numeri,
    ::testing::Values(
        NumeroCase{"column_127", 127, 127, &LettoreAlberoVer2::ConvertiNcdColonna},
        NumeroCase{"column_130_gets_384", 130, 514, &LettoreAlberoVer2::ConvertiNcdColonna},
        NumeroCase{"column_65535_refused", 65535, -1, &LettoreAlberoVer2::ConvertiNcdColonna},
        NumeroCase{"column_negative_refused", -5, -1, &LettoreAlberoVer2::ConvertiNcdColonna},
        NumeroCase{"column_0_refused", 0, -1, &LettoreAlberoVer2::ConvertiNcdColonna},
        NumeroCase{"view_1", 1, 1, &LettoreAlberoVer2::ConvertiNrVista},
        NumeroCase{"view_5", 5, 15, &LettoreAlberoVer2::ConvertiNrVista},
        NumeroCase{"view_30", 30, 30, &LettoreAlberoVer2::ConvertiNrVista},
        NumeroCase{"style_4_bold_120",
                   4,
                   StileRiga::Componi(120, true, false),
                   &LettoreAlberoVer2::ConvertiStile},
        NumeroCase{"style_8_italic_140",
                   8,
                   StileRiga::Componi(140, false, true),
                   &LettoreAlberoVer2::ConvertiStile},
        NumeroCase{"style_9_size_80",
                   9,
                   StileRiga::Componi(80, false, false),
                   &LettoreAlberoVer2::ConvertiStile},
        NumeroCase{"style_12_default", 12, 0, &LettoreAlberoVer2::ConvertiStile}),
    korvel::NomiCasi(&NumeroCase::nome));

// ---------------------------------------------------------------------------
// Conversion steps.

RigaList Lista(std::initializer_list<ContCampo> righe)
{
    // NuovoId is asked before the row is appended, so a row enters the list with its id already
    // set. Fields other than campiDati and id keep the defaults of TipoRiga.
    RigaList lista;
    for (const ContCampo &campi : righe) {
        TipoRiga riga;
        riga.campiDati = campi;
        riga.id = lista.NuovoId();
        lista.AppendRiga(riga, false);
    }
    return lista;
}

ContCampo Campi(std::initializer_list<std::pair<int, QString>> voci)
{
    ContCampo c;
    for (const auto &v : voci)
        c.SetValore(v.first, v.second);
    return c;
}

// The first rule for the pair wins. Without a match a reference to an empty static rule is
// returned, which stays valid after the call, so a wrong table number shows up as a failed
// comparison in the test. The rule found is returned by reference too, which relies on GetRegole
// giving a list that outlives the call.
const ConversioneVer2::Regola &TrovaRegola(ConversioneVer2::Applicazione app, int vecchia)
{
    for (const ConversioneVer2::Regola &r : ConversioneVer2::GetRegole()) {
        if (r.applicazione == app && r.tabellaVecchia == vecchia)
            return r;
    }
    static const ConversioneVer2::Regola nessuna{};
    return nessuna;
}

// One old row and the fields that should arrive in the new one. applicazione and tabella choose
// the rule; valuta, iva and listaBase go to MappaColonne and decide which of its columns apply.
struct CopiaCase
{
    const char *nome;
    ConversioneVer2::Applicazione applicazione;
    int tabella;
    bool valuta;
    bool iva;
    bool listaBase;
    ContCampo vecchi;
    ContCampo attesi;
};

class ConversioneVer2Copia : public ::testing::TestWithParam<CopiaCase>
{};

TEST_P(ConversioneVer2Copia, CopiesMappedAndUserFields)
{
    const CopiaCase &c = GetParam();
    // The row gets a protection and a style besides its fields, because the copy treats them
    // differently: protezione must fall back to 0 while stile stays 1024.
    RigaList da = Lista({c.vecchi});
    da.At(0).protezione = 2;
    da.At(0).stile = 1024;
    RigaList a;
    ConversioneVer2::CopiaRighe(
        da,
        a,
        ConversioneVer2::MappaColonne(
            TrovaRegola(c.applicazione, c.tabella), c.valuta, c.iva, c.listaBase));
    // ASSERT, since the checks below read row 0, which an empty result does not have.
    ASSERT_EQ(a.Count(), 1);
    EXPECT_EQ(a.At(0).campiDati, c.attesi);
    EXPECT_EQ(a.At(0).protezione, 0);
    EXPECT_EQ(a.At(0).stile, 1024);
    EXPECT_EQ(a.At(0).id, 1);
}

using App = ConversioneVer2::Applicazione;

// Fields without a target are dropped, such as 5 in the account case and 600 in the user field
// case, while user field 5000 keeps its number. In double entry the currency switch decides:
// without it 7 goes to 1024 and 40 and 41 are dropped; with it 7 is dropped and 40 and 41 go to
// 1050 and 1051. The rate in field 9 reaches 1112 for the base list alone; the code in 13 reaches
// 1111 either way.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    ConversioneVer2Copia,
    ::testing::Values(CopiaCase{"cash_book_account_fields_1_to_9",
                                App::LibroCassa,
                                100,
                                false,
                                false,
                                true,
                                Campi({{1, S("a1")},
                                       {2, S("a2")},
                                       {3, S("a3")},
                                       {4, S("a4")},
                                       {5, S("a5")},
                                       {6, S("a6")},
                                       {7, S("a7")},
                                       {8, S("a8")},
                                       {9, S("a9")}}),
                                Campi({{1010, S("a1")},
                                       {1011, S("a2")},
                                       {1014, S("a3")},
                                       {1012, S("a4")},
                                       {1026, S("a6")},
                                       {1027, S("a7")},
                                       {1025, S("a8")},
                                       {1035, S("a9")}})},
                      CopiaCase{"double_entry_field_7_without_currencies",
                                App::PartitaDoppia,
                                100,
                                false,
                                true,
                                true,
                                Campi({{1, S("1000")}, {7, S("5")}, {40, S("USD")}, {41, S("9")}}),
                                Campi({{1011, S("1000")}, {1024, S("5")}})},
                      CopiaCase{"double_entry_field_7_with_currencies",
                                App::PartitaDoppia,
                                100,
                                true,
                                true,
                                true,
                                Campi({{1, S("1000")}, {7, S("5")}, {40, S("USD")}, {41, S("9")}}),
                                Campi({{1011, S("1000")}, {1050, S("USD")}, {1051, S("9")}})},
                      CopiaCase{"user_field_5000_kept",
                                App::LibroCassa,
                                101,
                                false,
                                false,
                                true,
                                Campi({{1, S("d")}, {5000, S("user")}, {600, S("dropped")}}),
                                Campi({{1010, S("d")}, {5000, S("user")}})},
                      CopiaCase{"vat_rate_main_list_only",
                                App::PartitaDoppia,
                                101,
                                false,
                                true,
                                false,
                                Campi({{9, S("7.6")}, {13, S("V")}}),
                                Campi({{1111, S("V")}})},
                      CopiaCase{"vat_rate_main_list",
                                App::PartitaDoppia,
                                101,
                                false,
                                true,
                                true,
                                Campi({{9, S("7.6")}, {13, S("V")}}),
                                Campi({{1111, S("V")}, {1112, S("7.6")}})}),
    korvel::NomiCasi(&CopiaCase::nome));

// codice is the code already stored with a transaction, empty if it has none; valore is the rate
// as text, sign included.
struct CodiceCase
{
    const char *nome;
    QString codice;
    QString valore;
    QString atteso;
};

class ConversioneVer2Codice : public ::testing::TestWithParam<CodiceCase>
{};

TEST_P(ConversioneVer2Codice, RebuildsTheVatCode)
{
    EXPECT_EQ(ConversioneVer2::CodiceIva(GetParam().codice, GetParam().valore), GetParam().atteso);
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         ConversioneVer2Codice,
                         ::testing::Values(CodiceCase{"negative_no_code", {}, S("-7.6"), S("V7.6")},
                                           CodiceCase{"positive_no_code", {}, S("7.6"), S("A7.6")},
                                           CodiceCase{
                                               "code_and_value", S("I"), S("2.4"), S("I2.4")}),
                         korvel::NomiCasi(&CodiceCase::nome));

TEST(ConversioneVer2Test, VatCodesAppendedOnceWithTheirTexts)
{
    // Rows 0 and 1 share a rate, so one code has to serve both. Row 2 brings a second rate. Row 3
    // already has the code X1, which joins with 3 to X13. Row 4 has no rate and must stay without
    // a code.
    RigaList movimenti = Lista({Campi({{1112, S("-7.6")}}),
                                Campi({{1112, S("-7.6")}}),
                                Campi({{1112, S("2.4")}}),
                                Campi({{
                                           1111,
                                           S("X1"),
                                       },
                                       {1112, S("3")}}),
                                Campi({{1010, S("no rate")}})});
    // X13 exists beforehand, so row 3 must not add it again; the list grows from 1 to 3 through
    // V7.6 and A2.4 alone.
    RigaList codici = Lista({Campi({{1011, S("X13")}})});
    const ContCampo proprieta = Campi({{10, S("Input")}, {11, S("Output")}, {12, S("1")}});
    // Both lists are changed in place: rebuilt codes go into field 1111 of the transactions, and
    // codes not yet known are appended to codici.
    ConversioneVer2::RicostruisciCodiciIva(movimenti, &codici, proprieta);
    EXPECT_EQ(movimenti.At(0).CampoDatiGetString(1111), S("V7.6"));
    EXPECT_EQ(movimenti.At(2).CampoDatiGetString(1111), S("A2.4"));
    EXPECT_EQ(movimenti.At(3).CampoDatiGetString(1111), S("X13"));
    EXPECT_FALSE(movimenti.At(4).campiDati.HasValore(1111));
    ASSERT_EQ(codici.Count(), 3);
    // The rate is stored without its sign. The sign lives on in the text, taken from property 11
    // for the V code and from property 10 for the A code.
    EXPECT_EQ(codici.At(1).campiDati,
              Campi({{1011, S("V7.6")}, {1016, S("7.6")}, {1017, S("Output")}, {1015, S("X")}}));
    EXPECT_EQ(codici.At(2).campiDati,
              Campi({{1011, S("A2.4")}, {1016, S("2.4")}, {1017, S("Input")}}));
}

TEST(ConversioneVer2Test, IncomeAndExpenseAndDeclarationSteps)
{
    // The rows cover 1022 without 1357, both together, and 1357 alone.
    RigaList movimenti = Lista({Campi({{1351, S("10.00")}, {1022, S("400")}}),
                                Campi({{1351, S("5.00")}, {1357, S("1000")}, {1022, S("400")}}),
                                Campi({{1351, S("5.00")}, {1357, S("1000")}})});
    ConversioneVer2::CompletaEntrateUscite(movimenti);
    // With 1357 empty, 1022 moves there and the amount changes sign, from 10.00 to -10.00. With
    // 1357 taken, 1022 moves to 1350 and the amount stays. Either way 1022 is gone afterwards, and
    // a row without it is not touched.
    EXPECT_EQ(movimenti.At(0).campiDati, Campi({{1351, S("-10.00")}, {1357, S("400")}}));
    EXPECT_EQ(movimenti.At(1).campiDati,
              Campi({{1351, S("5.00")}, {1357, S("1000")}, {1350, S("400")}}));
    EXPECT_EQ(movimenti.At(2).campiDati, Campi({{1351, S("5.00")}, {1357, S("1000")}}));

    // A negative rate loses its sign and gets 1 in field 1015 instead; a positive one stays as it
    // was, without 1015.
    RigaList codici = Lista({Campi({{1016, S("-7.6")}}), Campi({{1016, S("7.6")}})});
    ConversioneVer2::CompletaDichIva(codici);
    EXPECT_EQ(codici.At(0).campiDati, Campi({{1016, S("7.6")}, {1015, S("1")}}));
    EXPECT_EQ(codici.At(1).campiDati, Campi({{1016, S("7.6")}}));
}

// ---------------------------------------------------------------------------
// Whole files through the document manager, with a small application.

constexpr int kTabelle[] = {100, 101, 103, 105, 110};

// A minimal application for documents opened by the manager: it creates a handful of tables and
// counts the calls it receives. The factory creates the object during the opening and the tests do
// not hold it, so what they need to see or steer is static.
class AppVer2 : public KorAction
{
public:
    using KorAction::KorAction;
    bool CreaTabelle(const ParametriNuovaCartella &) override
    {
        for (int id : kTabelle) {
            auto *t = new KDTabDati(GetCartella(), id);
            // The conversion test saves the document and compares the rows read back, so the
            // tables have to take part in saving, with data and structure.
            t->SetSalvaDati(true);
            t->SetSalvaStruttura(true);
            if (!GetCartella()->AggiungiDataUnit(t))
                return false;
        }
        return true;
    }
    // Succeeds once table 103 is in the document, which CreaTabelle sees to; linking before
    // creating would fail.
    bool CollegaTabelle() override { return GetCartella()->GetDataUnit(103) != nullptr; }
    void Ricalcola() override { ++s_ricalcoli; }
    // Counts the question and gives the answer a test has set, so a refusal can be told apart from
    // an application that was not asked.
    bool ConsentiLettura(bool) override
    {
        ++s_domandeLettura;
        return s_consentiLettura;
    }
    // These outlive the documents and the tests; the constructor of Ver2File puts them back to 0,
    // 0 and true.
    static int s_ricalcoli;
    static int s_domandeLettura;
    static bool s_consentiLettura;
};
int AppVer2::s_ricalcoli = 0;
int AppVer2::s_domandeLettura = 0;
bool AppVer2::s_consentiLettura = true;

// Types as they are after MappaTipoFile, not as old files store them. 100/500 is absent, which is
// why the accounting report counts as unknown. Constructor and destructor of Ver2File both go
// through this list, so a type added here is also removed again.
const TipoFileApp kTipiProva[] = {
    {100, 110, 100}, {100, 130, 100}, {110, 110, 100}, {130, 100, 100}, {130, 110, 100}};

class DialoghiScript : public DialoghiNulli
{
public:
    bool getPassword(QString &password) override
    {
        ++domande;
        // An empty queue acts as a cancelled dialog: false is returned and password is left alone.
        // The question has been counted by then, so domande includes cancelled ones.
        if (risposte.empty())
            return false;
        password = risposte.front();
        risposte.pop_front();
        return true;
    }
    std::deque<QString> risposte;
    int domande = 0;
};

// Surroundings of the file tests: a private directory, the program's tools with scripted dialogs,
// and the global registrations, valid for the life of one test.
class Ver2File : public ::testing::Test
{
protected:
    Ver2File()
        : cartella(QDir::homePath() + QStringLiteral("/ver2-XXXXXX"))
    {
        // The lambda captures nothing, so it does not depend on the fixture. The object it creates
        // goes to the caller of the factory; nothing here deletes it.
        for (const TipoFileApp &t : kTipiProva)
            FabbricaApplicazioni::Registra(
                {t},
                [](KorCartella *c, const ParametriNuovaCartella &p) { return new AppVer2(c, &p); });
        // The callback holds the address of this fixture, so the destructor has to remove it, or a
        // later opening would call into a destroyed object.
        KorCartMgr::SetDialogoNuovaCartella([this](ParametriNuovaCartella &) {
            ++dialoghiMostrati;
            return accetta;
        });
        AppVer2::s_ricalcoli = 0;
        AppVer2::s_domandeLettura = 0;
        AppVer2::s_consentiLettura = true;
    }
    ~Ver2File() override
    {
        KorCartMgr::SetDialogoNuovaCartella(nullptr);
        for (const TipoFileApp &t : kTipiProva)
            FabbricaApplicazioni::Rimuovi(t);
    }

    // The destructor of f closes the file on return, so the content is complete on disk before a
    // test opens the path.
    QString Scrivi(const QString &nome, const QByteArray &dati)
    {
        const QString percorso = cartella.filePath(nome);
        QFile f(percorso);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dati);
        return percorso;
    }

    // Returns null when the file is refused. A document that is returned stays registered with the
    // manager until the test gives it back with RilasciaCartella.
    KorCartella *Apri(const QString &percorso)
    {
        return mgr.LeggiDaFile(percorso, QString(), false, true, false, false, true);
    }

    // Looks for the message by its text, since the list holds finished messages. Comparing the
    // first 12 characters is enough and leaves out later parts that may be filled in with a name
    // or number.
    bool HaMessaggio(int id) const
    {
        const QString testo = AppMsg(id).GetTextProgramma();
        for (qulonglong msg : msgMgr.GetListaMessaggi()) {
            if (msgMgr.GetMessaggio(msg).testo.contains(testo.left(12)))
                return true;
        }
        return false;
    }

    // Members are destroyed in reverse order, so the directory goes last, after the manager.
    // strumenti has to stand before the three references, which are bound to its parts.
    QTemporaryDir cartella;
    korvel::StrumentiProgramma<DialoghiScript> strumenti;
    MsgMgr &msgMgr = strumenti.msgMgr;
    DialoghiScript &dialoghi = strumenti.dialoghi;
    KorCartMgr &mgr = strumenti.mgr;
    // The answer of the new document dialog; a test that wants it cancelled sets false before
    // calling Apri.
    bool accetta = true;
    // Stays 0 if a file is refused before the dialog would be shown, which the refusal tests
    // check.
    int dialoghiMostrati = 0;
};

// documento builds the old document; the other members are in new numbers: the type pair after
// mapping, the table and list to look at, and the fields expected in the first row of that list.
struct FileCase
{
    const char *nome;
    DocumentoVer2 (*documento)();
    int gruppo;
    int numero;
    int tabella;
    int idLista;
    ContCampo primaRiga;
};

// Ver2File derives from plain Test, so the parameter access has to be added through
// WithParamInterface.
class Ver2FileConversione : public Ver2File, public ::testing::WithParamInterface<FileCase>
{};

TEST_P(Ver2FileConversione, OpensConvertedSavesAndReopens)
{
    const FileCase &c = GetParam();
    // Scrambling concerns the bytes in the file alone, so both runs expect the same document. The
    // bool enters the file names as 0 or 1, which keeps the files of the two runs apart.
    for (const bool scrambling : {false, true}) {
        DocumentoVer2 d = c.documento();
        d.scrambling = scrambling;
        const QString percorso =
            Scrivi(QStringLiteral("old%1.ac2").arg(scrambling), ScriviDocumentoVer2(d));
        KorCartella *doc = Apri(percorso);
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(doc->GetParametri().tipoFileGruppo, c.gruppo);
        EXPECT_EQ(doc->GetParametri().tipoFileNumero, c.numero);
        // After a conversion the document differs from the file it came from, so it has to count
        // as modified although nobody has edited it.
        EXPECT_TRUE(doc->IsModificata());
        EXPECT_TRUE(doc->IsConvertita());
        EXPECT_EQ(doc->GetNomeFile(), TipoFile::GetFilePath(percorso));
        EXPECT_EQ(mgr.GetNumeroCartelle(), 1);
        EXPECT_EQ(doc->GetParametri().Intestazione1, d.intestazione1);
        EXPECT_GE(AppVer2::s_ricalcoli, 1);
        EXPECT_TRUE(HaMessaggio(AppMsg::CONVERSIONE_VER));
        KDTabDati *t = doc->GetDataUnit(c.tabella);
        ASSERT_NE(t, nullptr);
        ASSERT_GE(t->GetRigaList(c.idLista).Count(), 1);
        EXPECT_EQ(t->GetRigaList(c.idLista).At(0).campiDati, c.primaRiga);

        // Saved as 5.00 and read back: the same rows.
        const QString nuovo = cartella.filePath(QStringLiteral("new%1.ac2").arg(scrambling));
        ASSERT_TRUE(doc->SalvaFile(nuovo, false, false));
        // A copy, not a reference: the document is released on the next line, and t and its lists
        // must not be used after that.
        const RigaList prima = t->GetRigaList(c.idLista);
        mgr.RilasciaCartella(doc, false);
        KorCartella *riaperto = Apri(nuovo);
        ASSERT_NE(riaperto, nullptr);
        // The saved file is in the new format, so opening it must not convert again.
        EXPECT_FALSE(riaperto->IsConvertita());
        KDTabDati *t2 = riaperto->GetDataUnit(c.tabella);
        ASSERT_NE(t2, nullptr);
        const RigaList &dopo = t2->GetRigaList(c.idLista);
        ASSERT_EQ(dopo.Count(), prima.Count());
        for (int i = 0; i < dopo.Count(); ++i)
            EXPECT_EQ(dopo.At(i).campiDati, prima.At(i).campiDati) << i;
        // Released so that the second run starts with an empty manager and finds one document, not
        // two.
        mgr.RilasciaCartella(riaperto, false);
        EXPECT_EQ(mgr.GetNumeroCartelle(), 0);
    }
}

// The rows show several conversion steps at once. In double_entry_vat_transactions the rate keeps
// its sign in 1112, while 1111 holds the code rebuilt from it, V7.6, as in the VAT code cases
// above. Cases that share a document look at different tables of it.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    Ver2FileConversione,
    ::testing::Values(
        FileCase{
            "double_entry_vat",
            &DocumentoPartitaDoppia,
            100,
            110,
            100,
            RigaList::IdListaBase,
            Campi({{1011, S("1000")}, {1012, S("Cash")}, {1015, S("10")}, {1024, S("100.00")}})},
        FileCase{"double_entry_vat_transactions",
                 &DocumentoPartitaDoppia,
                 100,
                 110,
                 103,
                 RigaList::IdListaBase,
                 Campi({{1010, S("19980105")},
                        {1011, S("1")},
                        {1012, S("Sale")},
                        {1350, S("1000")},
                        {1351, S("3000")},
                        {1352, S("50.00")},
                        {1112, S("-7.6")},
                        {1111, S("V7.6")}})},
        FileCase{"multi_currency",
                 &DocumentoMultiValuta,
                 100,
                 130,
                 100,
                 RigaList::IdListaBase,
                 Campi({{1011, S("1000")},
                        {1012, S("Cash")},
                        {1015, S("10")},
                        {1050, S("USD")},
                        {1051, S("80.00")}})},
        FileCase{"multi_currency_rates",
                 &DocumentoMultiValuta,
                 100,
                 130,
                 105,
                 RigaList::IdListaBase,
                 Campi({{1010, S("USD")}, {1011, S("Dollar")}, {1013, S("-1.25")}})},
        FileCase{"income_expense",
                 &DocumentoEntrateUscite,
                 110,
                 110,
                 103,
                 RigaList::IdListaBase,
                 Campi({{1010, S("19980105")},
                        {1012, S("Income")},
                        {1351, S("10.00")},
                        {1357, S("1000")}})},
        FileCase{"income_expense_user_column",
                 &DocumentoEntrateUscite,
                 110,
                 110,
                 101,
                 RigaList::IdListaBase,
                 Campi({{1010, S("400")}, {1011, S("Office")}})},
        FileCase{"cash_book",
                 &DocumentoLibroCassa,
                 130,
                 100,
                 101,
                 RigaList::IdListaBase,
                 Campi({{1010, S("1000")},
                        {1011, S("Cash")},
                        {1014, S("1")},
                        {1012, S("10")},
                        {1026, S("a")},
                        {1027, S("b")},
                        {1025, S("c")},
                        {1035, S("d")}})},
        FileCase{
            "cash_book_declaration",
            &DocumentoLibroCassaDichIva,
            130,
            110,
            110,
            RigaList::IdListaBase,
            Campi({{1011, S("V76")}, {1012, S("Sales 7.6%")}, {1016, S("7.6")}, {1015, S("1")}})}),
    korvel::NomiCasi(&FileCase::nome));

TEST_F(Ver2File, ApplicationAskedWhetherTheDocumentMayOpen)
{
    const QString percorso = Scrivi(S("ask.ac2"), ScriviDocumentoVer2(DocumentoEntrateUscite()));
    AppVer2::s_consentiLettura = false;
    EXPECT_EQ(Apri(percorso), nullptr);
    // A refusal by the application comes after one question. It leaves no document behind and is
    // not reported as an invalid file.
    EXPECT_EQ(AppVer2::s_domandeLettura, 1);
    EXPECT_EQ(mgr.GetNumeroCartelle(), 0);
    EXPECT_FALSE(HaMessaggio(AppMsg::ERR_FILENONVALIDO));

    AppVer2::s_consentiLettura = true;
    KorCartella *doc = Apri(percorso);
    ASSERT_NE(doc, nullptr);
    // The counter is not reset in between, so 2 means one question for each opening.
    EXPECT_EQ(AppVer2::s_domandeLettura, 2);
    mgr.RilasciaCartella(doc, false);
}

TEST_F(Ver2File, UserColumnGoesToTheTableOfItsRows)
{
    // 4616 + 384 is the 5000 looked for below, by the same shift that turns column 130 into 514.
    KorCartella *doc = Apri(Scrivi(S("ie.ac2"), ScriviDocumentoVer2(DocumentoEntrateUscite())));
    ASSERT_NE(doc, nullptr);
    // Old table 101's user column (4616, read as 5000) goes where its rows go: table 101.
    EXPECT_TRUE(doc->GetDataUnit(101)->NcdExist(5000));
    EXPECT_FALSE(doc->GetDataUnit(100)->NcdExist(5000));
    mgr.RilasciaCartella(doc, false);
}

TEST_F(Ver2File, PasswordAskedAndKeptAsSaltedCheck)
{
    DocumentoVer2 d = DocumentoLibroCassa();
    d.controlloPassword = S("SECRET");
    const QString percorso = Scrivi(S("pw.ac2"), ScriviDocumentoVer2(d));
    // The first answer fails and the question comes again. The second differs from the stored
    // SECRET in case alone and must be accepted, so two questions are counted.
    dialoghi.risposte = {S("wrong"), S("secret")};
    KorCartella *doc = Apri(percorso);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(dialoghi.domande, 2);
    EXPECT_TRUE(doc->GetParametri().HasPassword());
    // The old file holds the word itself, whereas the open document must hold another value in its
    // place.
    EXPECT_NE(doc->GetParametri().GetPasswordControllo(), S("SECRET"));
    const QString nuovo = cartella.filePath(S("pw500.ac2"));
    ASSERT_TRUE(doc->SalvaFile(nuovo, false, false));
    mgr.RilasciaCartella(doc, false);
    QFile salvato(nuovo);
    ASSERT_TRUE(salvato.open(QIODevice::ReadOnly));
    const QByteArray byte = salvato.readAll();
    EXPECT_FALSE(byte.contains("SECRET"));
    // The length is given because the literal contains zero bytes: six letters at two bytes each
    // make 12.
    EXPECT_FALSE(byte.contains(QByteArray("S\0E\0C\0R\0E\0T\0", 12)));
}

// Ways in which the user ends an opening: risposte holds the password answers and accetta the
// answer of the new document dialog.
struct StopCase
{
    const char *nome;
    bool password;
    std::deque<QString> risposte;
    bool accetta;
};

class Ver2FileStop : public Ver2File, public ::testing::WithParamInterface<StopCase>
{};

// A stop by the user is not a fault of the file: null comes back and nothing is registered, but
// the invalid file message must not appear.
TEST_P(Ver2FileStop, NoDocumentNothingRegisteredNoInvalidFormat)
{
    DocumentoVer2 d = DocumentoPartitaDoppia();
    if (GetParam().password)
        d.controlloPassword = S("SECRET");
    dialoghi.risposte = GetParam().risposte;
    accetta = GetParam().accetta;
    const QString percorso = Scrivi(S("stop.ac2"), ScriviDocumentoVer2(d));
    EXPECT_EQ(Apri(percorso), nullptr);
    EXPECT_EQ(mgr.GetNumeroCartelle(), 0);
    EXPECT_FALSE(HaMessaggio(AppMsg::ERR_FILENONVALIDO));
}

// In wrong_password none of the three answers fits, and a further question would find the queue
// empty and count as cancelled. cancelled_password has no answers, so the first question already
// returns false. cancelled_dialog has no password and stops at the dialog instead.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    Ver2FileStop,
    ::testing::Values(StopCase{"wrong_password", true, {S("a"), S("b"), S("c")}, true},
                      StopCase{"cancelled_password", true, {}, true},
                      StopCase{"cancelled_dialog", false, {}, false}),
    korvel::NomiCasi(&StopCase::nome));

TEST_F(Ver2File, UnknownApplicationRefusedWithItsMessage)
{
    DocumentoVer2 d = DocumentoPartitaDoppia();
    // MappaTipoFile turns 100/120 into 100/500, for which the fixture has registered no
    // application.
    d.gruppo = 100;
    d.numero = 120; // the accounting report
    EXPECT_EQ(Apri(Scrivi(S("rep.ac2"), ScriviDocumentoVer2(d))), nullptr);
    // The data are well formed, so the message is about the application and not the format, and
    // the refusal comes before the dialog is shown.
    EXPECT_TRUE(HaMessaggio(AppMsg::ERR_APPNONSUPPORTATA));
    EXPECT_FALSE(HaMessaggio(AppMsg::ERR_FILENONVALIDO));
    EXPECT_EQ(dialoghiMostrati, 0);
}

struct RifiutoCase
{
    const char *nome;
    QByteArray dati;
};

QByteArray ConUnaLista()
{
    DocumentoVer2 d = DocumentoLibroCassa();
    // A table announced with a single row list must make the whole file invalid.
    d.tabelle[1].numeroListe = 1;
    return ScriviDocumentoVer2(d);
}

QByteArray ConColonna65535()
{
    DocumentoVer2 d = DocumentoLibroCassa();
    // ConvertiNcdColonna answers 65535 with -1, and one such column has to refuse the document,
    // not just drop the column.
    d.tabelle[0].colonne.append({65535, S("big")});
    return ScriviDocumentoVer2(d);
}

QByteArray SenzaFine()
{
    QByteArray dati = ScriviDocumentoVer2(DocumentoLibroCassa());
    // Removes the end record, 6 bytes of header and 6 of payload. The data then stop exactly
    // between two records, so the missing end is the one reason left for a refusal.
    dati.chop(6 + 6);
    return dati;
}

// Scrambling switched on and never off: the plain end record reads as noise.
QByteArray SenzaScramblingOff()
{
    DocumentoVer2 d = DocumentoLibroCassa();
    d.scrambling = true;
    QByteArray dati = ScriviDocumentoVer2(d);
    const int fine = dati.size() - 12; // the end record: header and 6 payload bytes
    // 901 is 0x0385, stored low byte first. The check makes sure that the six bytes removed next
    // are that header, which has no payload.
    EXPECT_EQ(dati.mid(fine - 6, 2), QByteArray("\x85\x03", 2)); // record 901
    dati.remove(fine - 6, 6);
    return dati;
}

class Ver2FileRifiuto : public Ver2File, public ::testing::WithParamInterface<RifiutoCase>
{};

// Unlike a stop by the user, this does leave the invalid file message, and the file has to be
// refused before the dialog is shown.
TEST_P(Ver2FileRifiuto, InvalidFormatNothingLeft)
{
    EXPECT_EQ(Apri(Scrivi(S("bad.ac2"), GetParam().dati)), nullptr);
    EXPECT_EQ(mgr.GetNumeroCartelle(), 0);
    EXPECT_TRUE(HaMessaggio(AppMsg::ERR_FILENONVALIDO));
    EXPECT_EQ(dialoghiMostrati, 0);
}

// no_1114 cuts off the first 6 bytes, a header without payload, so the data begin with what was
// the second record.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    Ver2FileRifiuto,
    ::testing::Values(RifiutoCase{"one_row_list", ConUnaLista()},
                      RifiutoCase{"field_number_65535", ConColonna65535()},
                      RifiutoCase{"no_end_record", SenzaFine()},
                      RifiutoCase{"900_without_901", SenzaScramblingOff()},
                      RifiutoCase{"no_1114", ScriviDocumentoVer2(DocumentoLibroCassa()).mid(6)}),
    korvel::NomiCasi(&RifiutoCase::nome));

// Every prefix and every byte inverted in turn, read from memory: a document
// or nothing, never a crash, and a refused read leaves nothing registered.
TEST_F(Ver2File, HostileInputNeverCrashes)
{
    const QByteArray dati = ScriviDocumentoVer2(DocumentoLibroCassa());
    // Calls the reader directly instead of going through Apri. The document it returns belongs to
    // the caller and is not registered with the manager, hence the delete and the count of 0 in
    // both outcomes; deleting null does nothing.
    const auto leggi = [this](const QByteArray &byte) {
        QBuffer buffer;
        buffer.setData(byte);
        buffer.open(QIODevice::ReadOnly);
        delete TipoFileParsecVer2::LeggiCartella(&buffer, S("mem.ac2"), &mgr);
        EXPECT_EQ(mgr.GetNumeroCartelle(), 0);
    };
    // Lengths run from 0 to one byte short of the whole.
    for (int n = 0; n < dati.size(); ++n)
        leggi(dati.left(n));
    for (int i = 0; i < dati.size(); ++i) {
        QByteArray copia = dati;
        // copia is made anew in each round, so exactly one byte differs from the good data. The ~
        // works on int and the cast keeps the low byte, so 0x0F becomes 0xF0.
        copia[i] = char(~quint8(copia[i]));
        leggi(copia);
    }
}

} // namespace
