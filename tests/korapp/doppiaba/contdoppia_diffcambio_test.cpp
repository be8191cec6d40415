/*
 * Books exchange rate differences into a small two-currency document and compares the new
 * transactions, the dialogs, the undo steps and the saved bytes with expected values.
 * DocumentoDiffCambio is the common ground: a test changes rates, accounts or rows through it,
 * runs CreaRegistrazioniDiffCambio and reads the result with Registrazioni. The amounts come from
 * the GBP account 1010, which holds 1400 GBP carried at 1575.00 in base currency; at 1.20 it is
 * worth 1680.00, so 105.00 is booked. The last test needs no document and covers the XML form of
 * the parameters.
 */
#include "base/services/idialoghi.h"
#include "base/document/korcartella.h"
#include "base/document/storiaundo.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/contbase/contatext.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/contbase/doppiamsg.h"
#include "korapp/doppiaba/parametri_calcoladiffcambio.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/korapp/doppiaba/docduedivise.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/testenvironment.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <memory>

namespace {

using contbasetest::Riga;
using contdoppiatest::StrumentiProva;
using S = StoricoCambi;

QString U(const char *testo)
{
    return QString::fromUtf8(testo);
}

constexpr int CONTI = ContBase::ID_TAB_CONTI;
constexpr int MOVIMENTI = ContBase::ID_TAB_MOVIMENTI;
constexpr int CONTO = 1011;
constexpr int SALDO = 1025;
// Counter accounts for the differences of one account, as "loss;profit": with 7100;7200 a loss
// goes to 7100 and a profit to 7200. A single code also takes the profit, an empty field falls
// back to the accounts of the settings, and 0;0 leaves the account out.
constexpr int DIFF_CAMBIO_CONTO = 1062;

// Answers the Yes/No/Cancel question and counts the boxes.
class DialoghiDiffCambio : public DialoghiNulli
{
public:
    QMessageBox::StandardButton questionYesNoCancel(const QString &testo) override
    {
        // Kept so that a test can check how often the question came, or that it did not come at
        // all.
        domande << testo;
        return risposta;
    }
    void informationMsg(const TextMsgBase &item) override { informazioni << item.GetText(); }

    // With Cancel as the default, a question a test did not plan for books nothing and shows up as
    // missing rows.
    QMessageBox::StandardButton risposta = QMessageBox::Cancel;
    QStringList domande;
    QStringList informazioni;
};

// The two-currency document, recalculated, with undo and the dialogs.
struct DocumentoDiffCambio
{
    DocumentoDiffCambio()
        : cartella(contdoppiatest::CreaDocDueDivise())
        , app(static_cast<ContDoppia *>(cartella->GetApplicazione()))
    {
        ToolMgr::SetDialoghi(&dialoghi);
        // The tests compare the number of undo steps before and after a command, so the limit has
        // to stay above the steps one test makes.
        cartella->GetStoriaUndo()->SetMassimoPassi(20);
        app->Ricalcola();
        // This date is both the date of the booked rows and the filter in Registrazioni; the
        // document number ends up in column 1011 of the new row.
        parametri.csData = U("20261231");
        parametri.csDocNumber = U("R1");
    }
    // ToolMgr was given the address of a member. The destructor body runs before the members are
    // destroyed, so the registration is gone while dialoghi still exists.
    ~DocumentoDiffCambio() { ToolMgr::SetDialoghi(nullptr); }
    // A copy would have its own dialoghi while ToolMgr still points to the first one, and its
    // destructor would remove that registration.
    DocumentoDiffCambio(const DocumentoDiffCambio &) = delete;
    DocumentoDiffCambio &operator=(const DocumentoDiffCambio &) = delete;

    KDTabDati *Tabella(int id) const { return cartella->GetDataUnit(id); }
    int RigaConto(const char *conto) const
    {
        int riga = -1;
        Tabella(CONTI)->TrovaRiga(CONTO, U(conto), riga);
        return riga;
    }
    QString Conto(const char *conto, int ncd) const
    {
        const int riga = RigaConto(conto);
        return riga < 0 ? U("<none>") : Tabella(CONTI)->GetRighe().At(riga).CampoDatiGetString(ncd);
    }
    // The account must exist, since the row index goes on unchecked. Nothing is recalculated here;
    // call ImpostaCambio or Ricalcola afterwards.
    void ImpostaConto(const char *conto, int ncd, const char *valore) const
    {
        Tabella(CONTI)->CampoDatiSet(RigaConto(conto), ncd, U(valore));
    }
    // Changes the GBP row that TrovaRiga finds by currency code alone and recalculates, so the
    // next booking starts from current balances. Rows appended before the call are taken into the
    // same recalculation.
    void ImpostaCambio(const char *cambio) const
    {
        int riga = -1;
        Tabella(ContBase::ID_TAB_CAMBI)->TrovaRiga(S::CD_CAMBI_ID_SIGLA_DIVISA, U("GBP"), riga);
        Tabella(ContBase::ID_TAB_CAMBI)->CampoDatiSet(riga, S::CD_CAMBI_CAMBIO, U(cambio));
        app->Ricalcola();
    }
    // The difference transactions as "debit/credit amount description".
    QStringList Registrazioni() const
    {
        QStringList righe;
        const RigaList &movimenti = Tabella(MOVIMENTI)->GetRighe();
        for (int i = 0; i < movimenti.Count(); ++i) {
            const TipoRiga &r = movimenti.At(i);
            // Selected by date only, so a user's row of the same date is listed too. The list
            // keeps the table order, which makes the expected lists sensitive to the position of
            // the rows.
            if (r.CampoDatiGetString(1010) != parametri.csData)
                continue;
            righe << QStringLiteral("%1/%2 %3 %4")
                         .arg(r.CampoDatiGetString(1350),
                              r.CampoDatiGetString(1351),
                              r.CampoDatiGetString(1352),
                              r.CampoDatiGetString(1012));
        }
        return righe;
    }
    int Passi() const { return cartella->GetStoriaUndo()->GetNumeroUndo(); }
    // Undo of the last step, then the deferred update that follows every change.
    void Annulla() const
    {
        // ASSERT_TRUE returns from this method only. The calling test goes on after a failed undo
        // and fails at its own comparison.
        ASSERT_TRUE(cartella->GetStoriaUndo()->Annulla());
        cartella->AggiornaApplicazione();
    }
    // The document as saved.
    QByteArray Salvato(const QString &nome) const
    {
        // Goes through a real file, which is read back and removed. An empty array means that
        // saving or opening failed; callers assert that their first copy is not empty, because two
        // failures would otherwise compare as equal.
        const QString percorso = QDir(TestEnvironment::TempFolder()).filePath(nome);
        if (!cartella->SalvaFile(percorso, false, false))
            return QByteArray();
        QFile file(percorso);
        const QByteArray dati = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        // Closed before the removal, as Windows does not delete a file that is still open.
        file.close();
        QFile::remove(percorso);
        return dati;
    }

    // Members are built in this order and destroyed in reverse, so the test tools and the dialogs
    // outlive the document that may use them.
    StrumentiProva strumenti;
    DialoghiDiffCambio dialoghi;
    std::unique_ptr<KorCartella> cartella;
    // Not owned here; it comes from cartella and must not be used after it.
    ContDoppia *app;
    Parametri_CalcolaDiffCambio parametri;
};

TEST(ContDoppiaDiffCambio, books_the_gbp_account_against_the_profit_account)
{
    DocumentoDiffCambio doc;
    const int righe = doc.Tabella(MOVIMENTI)->GetNumeroRighe();
    const int passi = doc.Passi();
    ASSERT_TRUE(doc.app->CreaRegistrazioniDiffCambio(doc.parametri));

    EXPECT_EQ(doc.Registrazioni(), QStringList({U("1010/4900 105.00 Exchange rate profit 1010")}));
    ASSERT_EQ(doc.Tabella(MOVIMENTI)->GetNumeroRighe(), righe + 1);
    // The old row count is the index of the new row, because a first booking is appended at the
    // end.
    const TipoRiga &nuova = doc.Tabella(MOVIMENTI)->GetRighe().At(righe);
    EXPECT_EQ(nuova.CampoDatiGetString(1011), U("R1"));
    EXPECT_EQ(nuova.CampoDatiGetString(1370), U("EUR"));
    // The row corrects the base amount only. It carries EUR and no currency amount, so the 1400
    // GBP of the account stay as they are.
    EXPECT_EQ(nuova.CampoDatiGetString(1371), QString());
    EXPECT_NE(nuova.id, 0);
    // 1575.00 + 105.00, which is 1400 GBP at 1.20. The test does not recalculate after the
    // command, so the command has to leave the balances up to date.
    EXPECT_EQ(doc.Conto("1010", SALDO), U("1680.00"));
    // The row and the balances that follow from it are taken back together, in one step.
    EXPECT_EQ(doc.Passi(), passi + 1);
    EXPECT_EQ(doc.cartella->GetStoriaUndo()->GetTestoUndo(),
              doc.cartella->GetTesto(ContaText(ContaText::UNDO_CREAREGDIFFCAMBI)));
    EXPECT_TRUE(doc.dialoghi.domande.isEmpty());
    EXPECT_FALSE(doc.app->Verifica_CiSonoDifferenzeCambio());

    // Nothing left to book.
    ASSERT_TRUE(doc.app->CreaRegistrazioniDiffCambio(doc.parametri));
    // A run without differences still returns true but only shows the notice: no row, no undo
    // step. The replace question is not asked either, although a booked row of that date exists.
    EXPECT_EQ(doc.dialoghi.informazioni, QStringList({U("No exchange rate differences")}));
    EXPECT_EQ(doc.Tabella(MOVIMENTI)->GetNumeroRighe(), righe + 1);
    EXPECT_EQ(doc.Passi(), passi + 1);
    EXPECT_TRUE(doc.dialoghi.domande.isEmpty());
}

// A second run at a new rate, by the answer to the replace question.
struct CasoRisposta
{
    const char *nome;
    QMessageBox::StandardButton risposta;
    // All rows of the booking date in table order, the user's own row included.
    QStringList attese;
    // Zero for the answers that leave the document alone; the test then skips the undo.
    int passiAggiunti;
};

// Runs the same preparation for Yes, No, Cancel and a box closed without an answer.
class ContDoppiaDiffCambioRisposta : public ::testing::TestWithParam<CasoRisposta>
{};

// The first run books 105.00 at 1.20. At 1.25 the account is worth 1750.00, so the whole
// difference is 175.00: Yes puts 175.00 in place of the 105.00, No adds the missing 70.00, Cancel
// changes nothing.
TEST_P(ContDoppiaDiffCambioRisposta, earlier_transactions_of_the_date_by_the_answer)
{
    const CasoRisposta &caso = GetParam();
    DocumentoDiffCambio doc;
    // The user's own row of the date stays whatever the answer.
    doc.Tabella(MOVIMENTI)
        ->GetRigaList(RigaList::IdListaBase)
        .AppendRiga(Riga({{1010, "20261231"},
                          {1350, "1000"},
                          {1351, "4900"},
                          {1352, "10.00"},
                          {1370, "EUR"},
                          {1012, "Exchange rate profit on shares"}}),
                    true);
    doc.app->Ricalcola();
    ASSERT_TRUE(doc.app->CreaRegistrazioniDiffCambio(doc.parametri));
    // The row just booked is the last one at this point; its index is needed after another row has
    // been appended behind it.
    const int primaRiga = doc.Tabella(MOVIMENTI)->GetNumeroRighe() - 1;
    // A row after the booked one: Yes puts the new row back in the old place.
    doc.Tabella(MOVIMENTI)
        ->GetRigaList(RigaList::IdListaBase)
        .AppendRiga(Riga({{1010, "20261230"}, {1350, "1000"}, {1351, "2000"}, {1352, "1.00"}}),
                    true);
    doc.ImpostaCambio("1.25");
    const int passi = doc.Passi();
    // Taken after all preparation, new rate included, because one undo must lead back to exactly
    // this state.
    const QByteArray prima = doc.Salvato(U("diffcambio_prima.ac2"));
    ASSERT_FALSE(prima.isEmpty());

    doc.dialoghi.risposta = caso.risposta;
    ASSERT_TRUE(doc.app->CreaRegistrazioniDiffCambio(doc.parametri));
    // One question for the whole command, whatever the answer.
    EXPECT_EQ(doc.dialoghi.domande.size(), 1);
    EXPECT_EQ(doc.Registrazioni(), caso.attese);
    EXPECT_EQ(doc.Passi(), passi + caso.passiAggiunti);
    // Registrazioni filters by date and cannot show where the row stands among rows of other
    // dates, so the old index is checked directly.
    if (caso.risposta == QMessageBox::Yes) {
        EXPECT_EQ(doc.Tabella(MOVIMENTI)->GetRighe().At(primaRiga).CampoDatiGetString(1352),
                  U("175.00"));
    }
    // After Cancel there is no new step, and an undo here would take back an earlier one, such as
    // the first booking.
    if (caso.passiAggiunti > 0) {
        doc.Annulla();
    }
    // Covers both ways: the undo restored the document, or the cancelled command did not touch it.
    // EXPECT_TRUE keeps a failure from printing two whole files.
    EXPECT_TRUE(doc.Salvato(U("diffcambio_dopo.ac2")) == prima);
}

// The user's description starts with the same words as the booked ones, so a removal that went by
// this beginning alone would lose the row in the Yes case. A closed box counts as Cancel.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    ContDoppiaDiffCambioRisposta,
    ::testing::Values(CasoRisposta{"yes_replaces_in_place",
                                   QMessageBox::Yes,
                                   {U("1000/4900 10.00 Exchange rate profit on shares"),
                                    U("1010/4900 175.00 Exchange rate profit 1010")},
                                   1},
                      CasoRisposta{"no_adds_the_remaining_difference",
                                   QMessageBox::No,
                                   {U("1000/4900 10.00 Exchange rate profit on shares"),
                                    U("1010/4900 105.00 Exchange rate profit 1010"),
                                    U("1010/4900 70.00 Exchange rate profit 1010")},
                                   1},
                      CasoRisposta{"cancel_books_nothing",
                                   QMessageBox::Cancel,
                                   {U("1000/4900 10.00 Exchange rate profit on shares"),
                                    U("1010/4900 105.00 Exchange rate profit 1010")},
                                   0},
                      CasoRisposta{"closed_box_books_nothing",
                                   QMessageBox::NoButton,
                                   {U("1000/4900 10.00 Exchange rate profit on shares"),
                                    U("1010/4900 105.00 Exchange rate profit 1010")},
                                   0}),
    korvel::NomiCasi(&CasoRisposta::nome));

TEST(ContDoppiaDiffCambio, undo_of_a_first_run_saves_the_same_bytes)
{
    DocumentoDiffCambio doc;
    const QByteArray prima = doc.Salvato(U("diffcambio_undo_prima.ac2"));
    ASSERT_FALSE(prima.isEmpty());
    ASSERT_TRUE(doc.app->CreaRegistrazioniDiffCambio(doc.parametri));
    doc.Annulla();
    EXPECT_TRUE(doc.Salvato(U("diffcambio_undo_dopo.ac2")) == prima);
    // Back from 1680.00 without a call to Ricalcola in the test; the update inside Annulla is
    // enough.
    EXPECT_EQ(doc.Conto("1010", SALDO), U("1575.00"));
}

// The counter accounts of one account, at a rate that gives a loss or a profit.
struct CasoContropartita
{
    const char *nome;
    // Written to column 1062 of account 1010.
    const char *differenzaCambio;
    const char *cambio;
    QStringList attese;
};

// Varies the counter accounts and the rate, with one booking per case.
class ContDoppiaDiffCambioConti : public ::testing::TestWithParam<CasoContropartita>
{};

TEST_P(ContDoppiaDiffCambioConti, loss_and_profit_go_to_the_accounts_of_the_account)
{
    const CasoContropartita &caso = GetParam();
    DocumentoDiffCambio doc;
    // Set before the rate, since ImpostaCambio does the recalculation for both changes.
    doc.ImpostaConto("1010", DIFF_CAMBIO_CONTO, caso.differenzaCambio);
    doc.ImpostaCambio(caso.cambio);
    ASSERT_TRUE(doc.app->CreaRegistrazioniDiffCambio(doc.parametri));
    EXPECT_EQ(doc.Registrazioni(), caso.attese);
}

// At 1.10 the 1400 GBP are worth 1540.00, 35.00 less than the 1575.00 carried: a loss debits the
// loss account and credits 1010. A profit debits 1010 and credits the profit account. Without own
// accounts the settings give 3900 for losses and 4900 for profits.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    ContDoppiaDiffCambioConti,
    ::testing::Values(
        CasoContropartita{
            "settings_profit", "", "1.20", {U("1010/4900 105.00 Exchange rate profit 1010")}},
        CasoContropartita{
            "settings_loss", "", "1.10", {U("3900/1010 35.00 Exchange rate loss 1010")}},
        CasoContropartita{"own_loss_account",
                          "7100;7200",
                          "1.10",
                          {U("7100/1010 35.00 Exchange rate loss 1010")}},
        CasoContropartita{"own_profit_account",
                          "7100;7200",
                          "1.20",
                          {U("1010/7200 105.00 Exchange rate profit 1010")}},
        CasoContropartita{"one_account_for_both",
                          "7100",
                          "1.20",
                          {U("1010/7100 105.00 Exchange rate profit 1010")}},
        CasoContropartita{"excluded_from_revaluation", "0;0", "1.20", {}}),
    korvel::NomiCasi(&CasoContropartita::nome));

// Next to the rate 1.20 the document gets one of 1.25 dated a month before the booking date. With
// usaCambiStorici the dated one counts: 1750.00 - 1575.00 = 175.00 instead of 105.00.
TEST(ContDoppiaDiffCambio, historical_rate_of_the_date_when_asked)
{
    DocumentoDiffCambio doc;
    doc.Tabella(ContBase::ID_TAB_CAMBI)
        ->GetRigaList(RigaList::IdListaBase)
        .AppendRiga(Riga({{S::CD_CAMBI_ID_SIGLA_DIVISA, "GBP"},
                          {S::CD_CAMBI_DIVISARIF, "EUR"},
                          {S::CD_CAMBI_MOLT, "-1"},
                          {S::CD_CAMBI_CAMBIO, "1.25"},
                          {S::CD_CAMBI_DATA, "20261130"}}),
                    true);
    doc.parametri.usaCambiStorici = true;
    ASSERT_TRUE(doc.app->CreaRegistrazioniDiffCambio(doc.parametri));
    EXPECT_EQ(doc.Registrazioni(), QStringList({U("1010/4900 175.00 Exchange rate profit 1010")}));
}

TEST(ContDoppiaDiffCambio, account_without_a_rate_is_reported_and_the_others_are_booked)
{
    DocumentoDiffCambio doc;
    doc.Tabella(CONTI)
        ->GetRigaList(RigaList::IdListaBase)
        .AppendRiga(Riga({{1011, "1020"}, {1012, "1020"}, {1050, "USD"}, {1013, "1"}}), true);
    doc.app->Ricalcola();
    // Emptied after the recalculation, so that the message found below comes from the booking
    // itself.
    doc.strumenti.messaggi.ClearList();
    ASSERT_TRUE(doc.app->CreaRegistrazioniDiffCambio(doc.parametri));
    EXPECT_EQ(doc.Registrazioni(), QStringList({U("1010/4900 105.00 Exchange rate profit 1010")}));
    EXPECT_TRUE(doc.strumenti.Messaggi().contains(
        U("For this currency the opening or current exchange rate is missing|USD")))
        << doc.strumenti.Messaggi().join(U("\n")).toStdString();
}

TEST(ContDoppiaDiffCambio, missing_profit_account_still_books_the_row)
{
    DocumentoDiffCambio doc;
    // The code is written into the transaction as it stands in the settings, even without such an
    // account; the amount does not change.
    doc.app->datiBaseConta.contoUtiliDiCambio = U("4999");
    ASSERT_TRUE(doc.app->CreaRegistrazioniDiffCambio(doc.parametri));
    EXPECT_EQ(doc.Registrazioni(), QStringList({U("1010/4999 105.00 Exchange rate profit 1010")}));
}

TEST(ContDoppiaDiffCambio, nothing_without_currencies_or_a_date)
{
    DocumentoDiffCambio doc;
    const int righe = doc.Tabella(MOVIMENTI)->GetNumeroRighe();
    // The two conditions are tried one after the other: first no date with currencies on, then a
    // date with currencies off. Both runs end with true and without a notice.
    Parametri_CalcolaDiffCambio senzaData = doc.parametri;
    senzaData.csData.clear();
    EXPECT_TRUE(doc.app->CreaRegistrazioniDiffCambio(senzaData));
    doc.app->datiBaseConta.conMultiDivisa = false;
    EXPECT_TRUE(doc.app->CreaRegistrazioniDiffCambio(doc.parametri));
    EXPECT_EQ(doc.Tabella(MOVIMENTI)->GetNumeroRighe(), righe);
    EXPECT_TRUE(doc.dialoghi.informazioni.isEmpty());
}

TEST(ContDoppiaDiffCambio, a_failed_removal_cancels_the_command)
{
    DocumentoDiffCambio doc;
    ASSERT_TRUE(doc.app->CreaRegistrazioniDiffCambio(doc.parametri));
    doc.ImpostaCambio("1.25");
    // No leaves two booked rows, 105.00 and 70.00, so that a later Yes has more than one row to
    // remove.
    doc.dialoghi.risposta = QMessageBox::No;
    ASSERT_TRUE(doc.app->CreaRegistrazioniDiffCambio(doc.parametri));
    // A protected row between the two booked ones blocks their removal.
    KDTabDati *movimenti = doc.Tabella(MOVIMENTI);
    // Index of the 70.00 row. Inserting here pushes that row down and puts the protected one
    // between the two.
    const int ultima = movimenti->GetNumeroRighe() - 1;
    TipoRiga protetta = Riga({{1010, "20261231"}, {1350, "1000"}, {1351, "2000"}, {1352, "1.00"}});
    protetta.protezione = 1;
    movimenti->GetRigaList(RigaList::IdListaBase).InserisciRiga(ultima, protetta, true);
    // A new difference is needed, otherwise the command would stop at the notice and not reach the
    // question.
    doc.ImpostaCambio("1.30");
    const QStringList prima = doc.Registrazioni();
    const int passi = doc.Passi();
    doc.dialoghi.risposta = QMessageBox::Yes;
    // False, unlike Cancel, which returns true. The rows and the undo count below show that no
    // partial removal is left behind.
    EXPECT_FALSE(doc.app->CreaRegistrazioniDiffCambio(doc.parametri));
    EXPECT_EQ(doc.Registrazioni(), prima);
    EXPECT_EQ(doc.Passi(), passi);
}

TEST(ParametriCalcolaDiffCambio, xml_round_trip_and_initialisation)
{
    Parametri_CalcolaDiffCambio scritto;
    scritto.usaCambiStorici = true;
    scritto.csData = U("20261231");
    scritto.csDocNumber = U("R7");
    scritto.csDataTransactionMax = U("20261215");
    scritto.csDescrizioneParametri = U("year end");
    const QDomElement elemento = scritto.ScriviXml();
    EXPECT_EQ(elemento.tagName(), U("Parametri_CalcolaDiffCambio"));
    QStringList figli;
    for (QDomElement e = elemento.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        figli << e.tagName();
    // Both the names and the order of the children are fixed here.
    EXPECT_EQ(figli,
              QStringList({U("usaCambiStorici"),
                           U("csData"),
                           U("csDocNumber"),
                           U("csDataTransactionMax"),
                           U("ParametriDlgCC_default")}));

    // Read from the record element itself and from a parent holding it.
    QDomDocument doc;
    // The record belongs to another QDomDocument, so it is imported before it can be appended.
    QDomElement padre = doc.createElement(U("padre"));
    padre.appendChild(doc.importNode(elemento, true));
    for (const QDomNode &nodo : {QDomNode(elemento), QDomNode(padre)}) {
        Parametri_CalcolaDiffCambio letto;
        letto.LeggiXml(nodo);
        EXPECT_TRUE(letto.usaCambiStorici);
        EXPECT_EQ(letto.csData, U("20261231"));
        EXPECT_EQ(letto.csDocNumber, U("R7"));
        EXPECT_EQ(letto.csDataTransactionMax, U("20261215"));
        EXPECT_EQ(letto.csDescrizioneParametri, U("year end"));
    }

    // A null node leaves the values already there in place instead of clearing them.
    Parametri_CalcolaDiffCambio nullo = scritto;
    nullo.LeggiXml(QDomNode());
    EXPECT_EQ(nullo.csDocNumber, U("R7"));

    scritto.rigaInserimento = 4;
    // Clears the historical rate choice and the date, while the document number and the last
    // transaction date survive.
    scritto.Inizializza();
    EXPECT_FALSE(scritto.usaCambiStorici);
    EXPECT_TRUE(scritto.csData.isEmpty());
    EXPECT_EQ(scritto.csDocNumber, U("R7"));
    EXPECT_EQ(scritto.csDataTransactionMax, U("20261215"));
}

} // namespace
