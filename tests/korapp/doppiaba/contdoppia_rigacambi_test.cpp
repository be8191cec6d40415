/*
 * Drives ContDoppia::RicalcolaRigaCambi on exchange-rate rows and checks what it leaves behind:
 * the completed multiplier and description, the row marker, the message list, two flags in
 * datiBaseConta and the change signals of the table. One set of cases fills a document in memory
 * through Documento; the other saves a two-currency document, reopens it and adds a row to the
 * result. The parameterized tests add their rows first, then clear the flags or messages, and only
 * then recalculate, so that the setup does not show up in the results. Messages go through a
 * manager installed globally before the document is created.
 */
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/services/posizionecella.h"
#include "base/table/tiporiga.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/doppiaba/contdoppia.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/docduedivise.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using S = StoricoCambi;

constexpr int DIV = S::CD_CAMBI_ID_SIGLA_DIVISA;
constexpr int DES = S::CD_CAMBI_DES;
constexpr int RIF = S::CD_CAMBI_DIVISARIF;
constexpr int MOLT = S::CD_CAMBI_MOLT;
constexpr int CAMBIO = S::CD_CAMBI_CAMBIO;
constexpr int APER = S::CD_CAMBI_APER;
constexpr int DATA = S::CD_CAMBI_DATA;
// Takes the place of a column when the row as a whole was put in. The cases expect the same flags
// as for an edited multiplier: a full recheck for an undated row, only the totals for a dated one.
constexpr int INSERITA = PosizioneCella::CAMPO_RIGA_SOSTITUITA;

// Qt compares a null and an empty QString as equal, so an expected "" also matches a cell text
// that comes back null.
QString U(const char *testo)
{
    return QString::fromUtf8(testo);
}

// One exchange-rate row; empty texts stay out of the row.
struct RigaCambio
{
    const char *divisa;
    const char *riferimento;
    const char *data;
    const char *moltiplicatore;
    const char *cambio;
    const char *descrizione;
    // Marker the row carries before the recalculation. Starting at 2 lets a case tell a marker
    // that stays from one that changes; initializers may leave it out and get 0.
    int marcatore = 0;

    // Builds the record without the marker, which Aggiungi sets on the table afterwards. An empty
    // date leaves the DATA field out altogether, and that is how a case makes an undated row.
    TipoRiga Record() const
    {
        TipoRiga riga;
        const std::pair<int, const char *> campi[] = {{DIV, divisa},
                                                      {RIF, riferimento},
                                                      {DATA, data},
                                                      {MOLT, moltiplicatore},
                                                      {CAMBIO, cambio},
                                                      {DES, descrizione}};
        for (const auto &[ncd, testo] : campi)
            if (testo != nullptr && *testo != '\0')
                riga.CampoDatiSetString(ncd, U(testo));
        return riga;
    }
};

// A new multi-currency double-entry document (100.120) with its tables and
// an empty Exchange rates table.
struct Documento
{
    // File number 120 brings a rate table and 100 does not. The application is registered with the
    // folder before its tables are created and linked, and Cambi() can find the rate table only
    // after that.
    explicit Documento(int numero = 120)
    {
        ParametriNuovaCartella parametri(contbasetest::T(100, numero));
        // A fixed language keeps the results independent of the machine's locale; one test
        // compares an English message text.
        parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
        cartella = std::make_unique<KorCartella>(parametri);
        app = new ContDoppia(cartella.get(), parametri);
        cartella->SetApplicazione(app);
        app->CreaTabelle(parametri);
        app->CollegaTabelle();
        // A new rate table starts with one empty row.
        if (Cambi() != nullptr)
            Cambi()->GetRigaList(RigaList::IdListaBase).ClearRighe();
    }
    // Null for a document type without a rate table, so a caller that passes another file number
    // must check it first.
    KDTabDati *Cambi() const { return cartella->GetDataUnit(ContBase::ID_TAB_CAMBI); }
    // Needs a rate table. The marker goes to the last row, which is the one just appended.
    void Aggiungi(const RigaCambio &riga)
    {
        contbasetest::Aggiungi(cartella.get(), ContBase::ID_TAB_CAMBI, riga.Record());
        Cambi()->SetMarcatoreRiga(Cambi()->GetNumeroRighe() - 1, riga.marcatore);
    }
    void Ricalcola(bool ricalcola, int riga, int campo)
    {
        app->RicalcolaRigaCambi(
            ricalcola,
            PosizioneCella(ContBase::ID_TAB_CAMBI, RigaList::IdListaBase, riga, campo, 0));
    }
    std::unique_ptr<KorCartella> cartella;
    // Plain pointer with no delete here; the folder receives the object through SetApplicazione,
    // and only the folder is owned by this struct.
    ContDoppia *app = nullptr;
};

// Collects the message list for the lifetime of a test.
struct Messaggi
{
    // Declare it before the Documento in a test: locals are destroyed in reverse order, so the
    // manager then stays installed until the document is gone. The empty beep function keeps error
    // messages silent.
    Messaggi()
    {
        msgMgr.SetFunzioneBeep([] {});
        ToolMgr::SetMsgMgr(&msgMgr);
    }
    // The body runs before msgMgr is destroyed, so the global pointer never refers to a dead
    // manager.
    ~Messaggi() { ToolMgr::SetMsgMgr(nullptr); }
    // "row:column" of each message, oldest first.
    QStringList Celle() const
    {
        // Rows count from zero: a message on the second row, column 1013, becomes "1:1013".
        QStringList celle;
        for (qulonglong id : msgMgr.GetListaMessaggi()) {
            const MsgItem item = msgMgr.GetMessaggio(id);
            celle.append(QStringLiteral("%1:%2").arg(item.riga).arg(item.colonna));
        }
        return celle;
    }
    MsgMgr msgMgr;
};

struct CasoRigaCambi
{
    const char *nome;
    // Rows in table order. The pair is matched by exact text: "usd" is not "USD", and an empty
    // reference matches only an empty one. With both a USD row without reference (-1) and kUsd
    // (100) present, a USD row without reference takes -1.
    std::vector<RigaCambio> righe;
    int riga;  // the recalculated row
    int campo; // the changed column, or INSERITA
    // Expected value of codiciIvaModificati. It is true when an undated row gets a new multiplier
    // or opening rate or is inserted; a changed rate on an undated row leaves it false.
    bool ricontrolloTotale;
    const char *moltiplicatore; // of the row afterwards
    const char *descrizione;
    // 0 for a row in order, 1 for a duplicate of pair and date, 2 for a multiplier that differs
    // from the undated row or for no matching undated row at all.
    int marcatore;
    QStringList messaggi; // "row:column"
    int righeNotificate;  // row data announcements
    // One when the marker changes and zero when it keeps its value: from 2 to 2 nothing is
    // announced, from 2 to 0 or from 0 to 1 the header is.
    int intestazioniNotificate;
};

class ContDoppiaRigaCambiCasi : public ::testing::TestWithParam<CasoRigaCambi>
{};

// Runs one recalculation on a fresh document and compares the row, marker, messages, flags and
// signal counts. The groups flag must come out true in each case, whichever column changed and
// whatever the marker.
TEST_P(ContDoppiaRigaCambiCasi, flags_completes_and_marks_the_row)
{
    const CasoRigaCambi &c = GetParam();
    Messaggi messaggi;
    Documento doc;
    ASSERT_NE(doc.Cambi(), nullptr);
    for (const RigaCambio &r : c.righe)
        doc.Aggiungi(r);
    // Cleared after the rows are in, so a flag that is true at the end was raised by the
    // recalculation.
    doc.app->datiBaseConta.gruppiDaRicalcolare = false;
    doc.app->datiBaseConta.codiciIvaModificati = false;
    int righeNotificate = 0;
    int intestazioniNotificate = 0;
    // Connected after the rows are added, so the insertions are not counted. A completion has to
    // announce exactly the recalculated row and no wider range.
    QObject::connect(doc.Cambi(), &KDTabDati::RowDataChanged, [&](int riga, int numero) {
        EXPECT_EQ(riga, c.riga);
        EXPECT_EQ(numero, 1);
        ++righeNotificate;
    });
    QObject::connect(doc.Cambi(), &KDTabDati::HeaderDataChanged, [&](Qt::Orientation, int, int) {
        ++intestazioniNotificate;
    });

    doc.Ricalcola(true, c.riga, c.campo);

    EXPECT_TRUE(doc.app->datiBaseConta.gruppiDaRicalcolare);
    EXPECT_EQ(doc.app->datiBaseConta.codiciIvaModificati, c.ricontrolloTotale);
    TipoRiga riga;
    ASSERT_TRUE(doc.Cambi()->GetRiga(c.riga, riga));
    EXPECT_EQ(riga.CampoDatiGetString(MOLT), U(c.moltiplicatore));
    EXPECT_EQ(riga.CampoDatiGetString(DES), U(c.descrizione));
    EXPECT_EQ(doc.Cambi()->GetMarcatoreRiga(c.riga), c.marcatore);
    EXPECT_EQ(messaggi.Celle(), c.messaggi);
    EXPECT_EQ(righeNotificate, c.righeNotificate);
    EXPECT_EQ(intestazioniNotificate, c.intestazioniNotificate);
}

// The undated USD/CHF row with multiplier 100 and a description.
const RigaCambio kUsd{"USD", "CHF", "", "100", "1.10", "US Dollar"};

// In the first case the dated row has neither multiplier nor rate, so it takes 100 and "US Dollar"
// from kUsd and one row change is announced. With a rate of 1.20 nothing is filled in; the empty
// multiplier then differs from 100, which gives marker 2 and a message on column 1013. A row that
// already has multiplier 100 passes with marker 0 but keeps its empty description. Completion
// needs the currency column as the changed one: the same empty row edited in CAMBIO stays empty
// and is marked.
const std::vector<CasoRigaCambi> kCasi = {
    {"currency_completes_multiplier_and_description",
     {kUsd, {"USD", "CHF", "20250101", "", "", ""}},
     1,
     DIV,
     false,
     "100",
     "US Dollar",
     0,
     {},
     1,
     0},
    {"own_description_is_kept",
     {kUsd, {"USD", "CHF", "20250101", "", "", "Mine"}},
     1,
     DIV,
     false,
     "100",
     "Mine",
     0,
     {},
     1,
     0},
    {"row_with_a_rate_is_not_completed_but_marked",
     {kUsd, {"USD", "CHF", "20250101", "", "1.20", ""}},
     1,
     DIV,
     false,
     "",
     "",
     2,
     {U("1:1013")},
     0,
     1},
    {"row_with_a_multiplier_is_not_completed",
     {kUsd, {"USD", "CHF", "20250101", "100", "", ""}},
     1,
     DIV,
     false,
     "100",
     "",
     0,
     {},
     0,
     0},
    {"completion_without_undated_row_finds_nothing",
     {{"USD", "CHF", "20250101", "", "", ""}},
     0,
     DIV,
     false,
     "",
     "",
     2,
     {U("0:1019")},
     0,
     1},
    {"other_column_does_not_complete",
     {kUsd, {"USD", "CHF", "20250101", "", "", ""}},
     1,
     CAMBIO,
     false,
     "",
     "",
     2,
     {U("1:1013")},
     0,
     1},
    {"undated_multiplier_asks_for_full_recheck",
     {kUsd},
     0,
     MOLT,
     true,
     "100",
     "US Dollar",
     0,
     {},
     0,
     0},
    {"undated_opening_rate_asks_for_full_recheck",
     {kUsd},
     0,
     APER,
     true,
     "100",
     "US Dollar",
     0,
     {},
     0,
     0},
    {"dated_multiplier_flags_only_the_totals",
     {kUsd, {"USD", "CHF", "20250101", "100", "1.20", ""}},
     1,
     MOLT,
     false,
     "100",
     "",
     0,
     {},
     0,
     0},
    {"inserted_undated_row_asks_for_full_recheck",
     {kUsd},
     0,
     INSERITA,
     true,
     "100",
     "US Dollar",
     0,
     {},
     0,
     0},
    {"inserted_dated_row_flags_only_the_totals",
     {kUsd, {"USD", "CHF", "20250101", "100", "1.20", ""}},
     1,
     INSERITA,
     false,
     "100",
     "",
     0,
     {},
     0,
     0},
    {"same_date_and_pair_is_a_warning_without_message",
     {kUsd,
      {"USD", "CHF", "20250101", "100", "1.20", ""},
      {"USD", "CHF", "20250101", "100", "1.30", ""}},
     2,
     CAMBIO,
     false,
     "100",
     "",
     1,
     {},
     0,
     1},
    {"two_undated_rows_of_a_pair_are_a_warning",
     {kUsd, {"USD", "CHF", "", "100", "1.30", ""}},
     1,
     CAMBIO,
     false,
     "100",
     "",
     1,
     {},
     0,
     1},
    {"other_multiplier_than_the_undated_row_is_an_error",
     {kUsd, {"USD", "CHF", "20250101", "1", "1.20", ""}},
     1,
     MOLT,
     false,
     "1",
     "",
     2,
     {U("1:1013")},
     0,
     1},
    {"unchanged_marker_announces_no_header",
     {kUsd, {"USD", "CHF", "20250101", "1", "1.20", "", 2}},
     1,
     CAMBIO,
     false,
     "1",
     "",
     2,
     {U("1:1013")},
     0,
     0},
    {"cleared_marker_announces_the_header",
     {kUsd, {"USD", "CHF", "20250101", "100", "1.20", "", 2}},
     1,
     CAMBIO,
     false,
     "100",
     "",
     0,
     {},
     0,
     1},
    {"currency_case_differs",
     {{"usd", "CHF", "", "100", "1.10", "Lower"}, {"USD", "CHF", "20250101", "", "", ""}},
     1,
     DIV,
     false,
     "",
     "",
     2,
     {U("1:1019")},
     0,
     1},
    {"empty_reference_does_not_match_a_reference",
     {kUsd, {"USD", "", "20250101", "", "", ""}},
     1,
     DIV,
     false,
     "",
     "",
     2,
     {U("1:1019")},
     0,
     1},
    {"empty_reference_matches_an_empty_reference",
     {{"USD", "", "", "-1", "1.10", "No reference"}, kUsd, {"USD", "", "20250101", "", "", ""}},
     2,
     DIV,
     false,
     "-1",
     "No reference",
     0,
     {},
     1,
     0},
};

// The test names come from nome, so it must be unique within the table and hold only letters,
// digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Casi,
                         ContDoppiaRigaCambiCasi,
                         ::testing::ValuesIn(kCasi),
                         korvel::NomiCasi(&CasoRigaCambi::nome));

// Covers the two early exits. The row has no undated partner, so a real recalculation would set
// marker 2 and add a message; marker 0 and an empty list show that the call stopped at once. The
// second document has no rate table to work on.
TEST(ContDoppiaRigaCambi, does_nothing_when_asked_not_to_recalculate_or_without_rate_table)
{
    Messaggi messaggi;
    Documento doc;
    doc.Aggiungi({"USD", "CHF", "20250101", "", "", ""});
    doc.app->datiBaseConta.gruppiDaRicalcolare = false;
    doc.Ricalcola(false, 0, DIV);
    EXPECT_FALSE(doc.app->datiBaseConta.gruppiDaRicalcolare);
    EXPECT_EQ(doc.Cambi()->GetMarcatoreRiga(0), 0);
    EXPECT_TRUE(messaggi.Celle().isEmpty());

    Documento semplice(100);
    ASSERT_EQ(semplice.Cambi(), nullptr);
    semplice.app->datiBaseConta.gruppiDaRicalcolare = false;
    semplice.Ricalcola(true, 0, DIV);
    EXPECT_FALSE(semplice.app->datiBaseConta.gruppiDaRicalcolare);
}

TEST(ContDoppiaRigaCambi, missing_undated_row_message_names_the_date_cell)
{
    Messaggi messaggi;
    Documento doc;
    doc.Aggiungi({"USD", "CHF", "20250101", "", "", ""});
    doc.Ricalcola(true, 0, DIV);
    const QList<qulonglong> ids = messaggi.msgMgr.GetListaMessaggi();
    // Must stop the test on a wrong count, because first() needs a list that is not empty.
    ASSERT_EQ(ids.size(), 1);
    const MsgItem item = messaggi.msgMgr.GetMessaggio(ids.first());
    EXPECT_EQ(item.testo, U("Exchange rate without date not found"));
    EXPECT_EQ(item.tipo, 3);
    EXPECT_EQ(item.dataUnit, doc.Cambi());
}

// A row of the saved two-currency file (GBP against EUR, undated multiplier
// -1) typed in, checked twice as the table does after two edits, then
// corrected and checked once more.
struct CasoRigaFile
{
    const char *nome;
    RigaCambio riga;
    int campo;           // the column typed first
    int marcatore;       // after the first two checks
    // The check runs twice, so a single column here also states that the second run replaces the
    // message instead of adding another.
    QList<int> celle;    // columns of the row's messages then
    // With 0 the correction step is skipped, and valore and marcatoreDopo are not looked at.
    int campoCorretto;   // the column corrected, 0 for none
    const char *valore;  // its new text
    int marcatoreDopo;   // after the correction
    const char *moltiplicatore; // of the row at the end
    const char *descrizione;
};

class ContDoppiaRigaCambiFile : public ::testing::TestWithParam<CasoRigaFile>
{};

// Prepares and saves the document, reopens it, adds the row, checks it twice and, if the case says
// so, corrects one cell and checks again. The marker and messages must reflect the latest check,
// with nothing left from earlier ones.
TEST_P(ContDoppiaRigaCambiFile, marks_and_messages_follow_the_last_check)
{
    const CasoRigaFile &c = GetParam();
    journaltest::AmbienteFile amb;
    {
        // The inner block destroys the new document before the file is opened, so the rows used
        // below come from the file.
        std::unique_ptr<KorCartella> nuovo = contdoppiatest::CreaDocDueDivise();
        KDTabDati *cambi = nuovo->GetDataUnit(ContBase::ID_TAB_CAMBI);
        RigaList &righe = cambi->GetRigaList(RigaList::IdListaBase);
        int gbp = -1;
        ASSERT_TRUE(cambi->TrovaRiga(DIV, U("GBP"), gbp));
        // Works on a copy and writes it back with SetRiga. The description "Pound" is what the
        // first case later expects to find copied into its own row.
        TipoRiga apertura = righe.At(gbp);
        apertura.CampoDatiSetString(DES, U("Pound"));
        righe.SetRiga(gbp, apertura);
        ASSERT_TRUE(amb.Salva(nuovo.get(), U("cambi.ac2")));
    }
    KorCartella *cartella = amb.Apri(U("cambi.ac2"));
    ASSERT_NE(cartella, nullptr) << amb.Messaggi().join(U("\n")).toStdString();
    ContDoppia *app = journaltest::AmbienteFile::App(cartella);
    KDTabDati *cambi = cartella->GetDataUnit(ContBase::ID_TAB_CAMBI);
    // Drops whatever opening the file reported, since the cases count the messages in the whole
    // list.
    amb.msgMgr.ClearList();
    contbasetest::Aggiungi(cartella, ContBase::ID_TAB_CAMBI, c.riga.Record());
    const int r = cambi->GetNumeroRighe() - 1;
    const auto ricalcola = [&](int campo) {
        app->RicalcolaRigaCambi(
            true, PosizioneCella(ContBase::ID_TAB_CAMBI, RigaList::IdListaBase, r, campo, 0));
    };
    // Also verifies that each message belongs to the added row, so a complaint about another row
    // fails the test even if its column fits.
    const auto celle = [&] {
        QList<int> colonne;
        for (qulonglong id : amb.msgMgr.GetListaMessaggi()) {
            const MsgItem item = amb.msgMgr.GetMessaggio(id);
            EXPECT_EQ(item.riga, r);
            colonne.append(item.colonna);
        }
        return colonne;
    };
    ricalcola(c.campo);
    ricalcola(c.campo);
    EXPECT_EQ(cambi->GetMarcatoreRiga(r), c.marcatore);
    EXPECT_EQ(celle(), c.celle);
    if (c.campoCorretto != 0) {
        // Writes straight into the stored row, which triggers no check by itself; the
        // recalculation that follows has to clear the old message.
        cambi->GetRigaList(RigaList::IdListaBase)
            .At(r)
            .CampoDatiSetString(c.campoCorretto, U(c.valore));
        ricalcola(c.campoCorretto);
        EXPECT_EQ(cambi->GetMarcatoreRiga(r), c.marcatoreDopo);
        EXPECT_TRUE(celle().isEmpty());
    }
    QString testo;
    cambi->CampoDatiGet(r, MOLT, testo);
    EXPECT_EQ(testo, U(c.moltiplicatore));
    cambi->CampoDatiGet(r, DES, testo);
    EXPECT_EQ(testo, U(c.descrizione));
    // The folder was opened through the environment, so it goes back to its manager instead of
    // being deleted here.
    amb.mgr.RilasciaCartella(cartella, false);
}

// Multiplier 100 against the saved -1 gives marker 2 and one message; writing -1 clears both. An
// undated GBP/EUR row duplicates the saved one and gets marker 1, until the date 20260401 sets it
// apart. The file has no undated USD row, so the USD row is reported on its date cell.
const CasoRigaFile kCasiFile[] = {
    {"typed_currency_completes_from_the_undated_row",
     {"GBP", "EUR", "20260301", "", "", ""},
     DIV, 0, {}, 0, "", 0, "-1", "Pound"},
    {"other_multiplier_reports_once_and_not_after_the_correction",
     {"GBP", "EUR", "20260301", "100", "1.3", ""},
     MOLT, 2, {MOLT}, MOLT, "-1", 0, "-1", ""},
    {"no_undated_row_reports_once_on_the_date",
     {"USD", "EUR", "20260301", "", "1.1", "Dollar"},
     DIV, 2, {DATA}, 0, "", 2, "", "Dollar"},
    {"letter_case_names_another_currency",
     {"gbp", "EUR", "20260301", "-1", "1.3", ""},
     CAMBIO, 2, {DATA}, DIV, "GBP", 0, "-1", ""},
    {"a_duplicate_is_marked_without_message",
     {"GBP", "EUR", "", "-1", "1.20", ""},
     MOLT, 1, {}, DATA, "20260401", 0, "-1", ""},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         ContDoppiaRigaCambiFile,
                         ::testing::ValuesIn(kCasiFile),
                         korvel::NomiCasi(&CasoRigaFile::nome));

} // namespace
