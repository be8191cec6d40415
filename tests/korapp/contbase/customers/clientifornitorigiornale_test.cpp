// The open-invoice journal: marking the side, openings of this and earlier
// years, paid invoices, settled openings, reminders, due dates, aging and
// the balance check, over double-entry documents with customers 1100/1101
// (group CUST) and supplier 2000 (group SUPP).
#include "korapp/contbase/customers/clientifornitorigiornale.h"

#include "base/services/programshortcuts.h"
#include "base/table/kdtabdati.h"
#include "base/table/tipocolonna.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/clientifornitori_parametri.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/journal/journaltransactionsparam.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/clock.h"
#include "tests/korapp/contbase/fatturetestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/qstringprinter.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using fatturetest::DocFatture;
using journaltest::Campi;
using J = JournalTransactions;

constexpr int kData = 1010;
constexpr int kDescrizione = 1012;
constexpr int kDataDocumento = 1015;
constexpr int kScadenza = 1016;
constexpr int kPagamento = 1017;
constexpr int kTipoDoc = 1030;
constexpr int kFattura = 1031;
constexpr int kApertura = 1024;
constexpr int kStato = 2050;
constexpr int kDataScadenza = 2051;
constexpr int kGiorni = 2052;
constexpr int kRichiamo = 2053;
constexpr int kDataRichiamo = 2054;
constexpr int kEmissione = 2055;
constexpr int kDataPagata = 2056;
constexpr int kPeriodo = 2057;
constexpr int kLato = 2058;
constexpr int kContoFattura = 2061;
constexpr int kTermine = 4100;

QString U(const char *testo)
{
    return QString::fromUtf8(testo);
}

// The journal of the record computed on a freshly loaded copy.
struct Calcolo
{
    Calcolo(ContBase *app,
            const ClientiFornitori_Parametri &parametri,
            const char *riferimento = "")
        : giornale(app)
    {
        giornale.SetDataRiferimento(U(riferimento));
        giornale.CaricaGiornale(parametri);
        giornale.Calcola(parametri);
    }
    const RigaList &Righe() const { return giornale.GetJournal()->GetRighe(); }
    // The rows of the side with the invoice number, in journal order.
    std::vector<const TipoRiga *> Fattura(const char *numero, int lato = 1) const
    {
        std::vector<const TipoRiga *> trovate;
        for (int i = 0; i < Righe().Count(); ++i) {
            const TipoRiga &r = Righe().At(i);
            if (r.CampoDatiGetInt(kLato) == lato && r.CampoDatiGetRef(kFattura) == U(numero))
                trovate.push_back(&r);
        }
        return trovate;
    }
    // The fields of the rows of the side, one text per row.
    QStringList Campi(const std::vector<int> &ncd, int lato = 1) const
    {
        QStringList testi;
        for (int i = 0; i < Righe().Count(); ++i) {
            const TipoRiga &r = Righe().At(i);
            if (r.CampoDatiGetInt(kLato) != lato)
                continue;
            QStringList campi;
            for (int n : ncd)
                campi << r.CampoDatiGetString(n);
            testi << campi.join(QLatin1Char('|'));
        }
        return testi;
    }
    ClientiFornitoriGiornale giornale;
};

std::string Testo(const QStringList &righe)
{
    return righe.join(QLatin1Char('\n')).toStdString();
}

// The side's group: a whole account id or a whole element of the group chain.

struct CasoLato
{
    const char *nome;
    const char *gruppo;
    const char *conti; // marked accounts, sorted, "|" between them
};

class MarcaLato : public ::testing::TestWithParam<CasoLato>
{};

TEST_P(MarcaLato, the_group_names_a_whole_account_or_a_whole_group)
{
    const CasoLato &c = GetParam();
    DocFatture doc;
    // 101 and 1011 in group 10, group 10 alone at the top, 1500 in group 1.
    doc.Aggiungi(ContBase::ID_TAB_CONTI, {{1011, "101"}, {1012, "A"}, {1013, "1"}, {1014, "10"}});
    doc.Aggiungi(ContBase::ID_TAB_CONTI, {{1011, "1011"}, {1012, "B"}, {1013, "1"}, {1014, "10"}});
    doc.Aggiungi(ContBase::ID_TAB_CONTI, {{1011, "1500"}, {1012, "C"}, {1013, "1"}, {1014, "1"}});
    doc.Aggiungi(ContBase::ID_TAB_CONTI, {{1010, "10"}, {1012, "Ten"}});
    doc.Aggiungi(ContBase::ID_TAB_CONTI, {{1010, "1"}, {1012, "One"}});
    for (const char *conto : {"101", "1011", "1500", "1100", "2000"})
        doc.Movimento({{kFattura, "F"}, {1350, conto}, {1351, "3000"}, {1352, "10.00"}});
    doc.app->Ricalcola();
    Clienti_Parametri clienti;
    clienti.csGruppo = U(c.gruppo);
    Calcolo calcolo(doc.app, clienti);
    QStringList conti = calcolo.Campi({J::J_ACCOUNT});
    conti.removeDuplicates();
    std::sort(conti.begin(), conti.end());
    EXPECT_EQ(conti.join(QLatin1Char('|')), U(c.conti));
    EXPECT_EQ(calcolo.giornale.IsGruppoConto(),
              QStringList({U("101"), U("1011"), U("1500")}).contains(U(c.gruppo)));
}

const CasoLato kLati[] = {
    {"account_101_is_not_account_1011", "101", "101"},
    {"account_1011_alone", "1011", "1011"},
    {"group_10_holds_both_accounts", "10", "101|1011"},
    {"group_1_is_not_group_10", "1", "1500"},
    {"group_through_its_row", "CUST", "1100"},
    {"empty_group_marks_nothing", "", ""},
    {"unknown_group_marks_nothing", "CUS", ""},
};
INSTANTIATE_TEST_SUITE_P(Casi, MarcaLato, ::testing::ValuesIn(kLati), [](const auto &info) {
    return std::string(info.param.nome);
});

TEST(MarcaLato, the_suppliers_run_marks_its_rows_with_side_2)
{
    DocFatture doc;
    doc.Movimento({{kFattura, "F"}, {1350, "1100"}, {1351, "3000"}, {1352, "10.00"}});
    doc.Movimento({{kFattura, "S"}, {1350, "4000"}, {1351, "2000"}, {1352, "20.00"}});
    doc.app->Ricalcola();
    Fornitori_Parametri fornitori;
    fornitori.csGruppo = U("SUPP");
    Calcolo calcolo(doc.app, fornitori);
    EXPECT_EQ(calcolo.Campi({J::J_ACCOUNT, kFattura}, 2), QStringList{U("2000|S")});
    EXPECT_TRUE(calcolo.Campi({J::J_ACCOUNT}, 1).isEmpty());
}

TEST(Giornale, the_documents_journal_is_left_as_it_was)
{
    contdoppiatest::StrumentiProva strumenti;
    DocFatture doc;
    doc.Aggiungi(ContBase::ID_TAB_CONTI,
                 {{1011, "1102"}, {1012, "C"}, {1013, "1"}, {1014, "CUST"}, {kApertura, "10.00"}});
    doc.Movimento({{kFattura, "F"}, {1350, "1100"}, {1351, "3000"}, {1352, "10.00"}});
    doc.Movimento({{kFattura, "A"}, {1350, "1000"}, {1351, "1102"}, {1352, "10.00"}});
    doc.app->Ricalcola();
    Clienti_Parametri clienti;
    clienti.csGruppo = U("CUST");
    Calcolo calcolo(doc.app, clienti);
    JournalTransactionsParam param = clienti.journalParam;
    param.addAccountInfo = true;
    param.addOpeningAmounts = true;
    param.addTransactions = true;
    param.addSeparateLineForCostCenters = true;
    param.includiAnnoPrecedenteDaConti = false;
    const QSharedPointer<JournalTransactions> documento = doc.app->GetJournal(param);
    ASSERT_TRUE(documento);
    ASSERT_NE(documento.data(), calcolo.giornale.GetJournal().data());
    // The copy got the settlement rows and the invoice columns; the
    // document's journal none of them.
    EXPECT_GT(calcolo.Righe().Count(), documento->GetRighe().Count());
    for (int i = 0; i < documento->GetRighe().Count(); ++i) {
        const TipoRiga &r = documento->GetRighe().At(i);
        EXPECT_TRUE(r.CampoDatiGetRef(kLato).isEmpty());
        EXPECT_TRUE(r.CampoDatiGetRef(kStato).isEmpty());
        EXPECT_NE(r.CampoDatiGetInt(J::J_OPERATION_TYPE), 21);
    }
    EXPECT_EQ(documento->GetDatiRighe().size(), size_t(documento->GetRighe().Count()));
}

// Paid invoices and their payment date.

struct CasoPagamento
{
    const char *nome;
    std::vector<Campi> movimenti; // of customer 1100, invoice F
    const char *attese;           // status and payment date per row, ";" between rows
};

class SaldiFatture : public ::testing::TestWithParam<CasoPagamento>
{};

TEST_P(SaldiFatture, an_invoice_netting_to_zero_is_paid_at_its_payment_date)
{
    const CasoPagamento &c = GetParam();
    DocFatture doc;
    for (Campi campi : c.movimenti) {
        campi.push_back({kFattura, "F"});
        doc.Movimento(campi);
    }
    doc.app->Ricalcola();
    Clienti_Parametri clienti;
    clienti.csGruppo = U("CUST");
    Calcolo calcolo(doc.app, clienti);
    EXPECT_EQ(calcolo.Campi({kStato, kDataPagata}).join(QLatin1Char(';')), U(c.attese));
}

const CasoPagamento kPagamenti[] = {
    {"paid_at_the_payments_document_date",
     {{{kData, "20240301"}, {1350, "1100"}, {1351, "3000"}, {1352, "100.00"}},
      {{kData, "20240315"},
       {kDataDocumento, "20240316"},
       {1350, "1000"},
       {1351, "1100"},
       {1352, "100.00"}}},
     "paidInvoice|20240316;paidInvoice|20240316"},
    {"two_part_payments_date_of_the_second",
     {{{kData, "20240301"}, {1350, "1100"}, {1351, "3000"}, {1352, "100.00"}},
      {{kData, "20240310"}, {1350, "1000"}, {1351, "1100"}, {1352, "60.00"}},
      {{kData, "20240320"}, {1350, "1000"}, {1351, "1100"}, {1352, "40.00"}}},
     "paidInvoice|20240320;paidInvoice|20240320;paidInvoice|20240320"},
    {"part_paid_stays_open_with_its_explicit_date",
     {{{kData, "20240301"}, {1350, "1100"}, {1351, "3000"}, {1352, "100.00"}},
      {{kData, "20240310"},
       {kPagamento, "20240312"},
       {1350, "1000"},
       {1351, "1100"},
       {1352, "60.00"}}},
     "|20240312;|20240312"},
    {"the_explicit_date_wins_over_the_balance",
     {{{kData, "20240301"}, {1350, "1100"}, {1351, "3000"}, {1352, "100.00"}},
      {{kData, "20240310"},
       {kPagamento, "20240330"},
       {1350, "1000"},
       {1351, "1100"},
       {1352, "100.00"}}},
     "paidInvoice|20240330;paidInvoice|20240330"},
};
INSTANTIATE_TEST_SUITE_P(Casi, SaldiFatture, ::testing::ValuesIn(kPagamenti), [](const auto &info) {
    return std::string(info.param.nome);
});

// Opening balances settled against old invoices paid this year.

class Aperture : public ::testing::Test
{
protected:
    Aperture()
    {
        doc.Aggiungi(ContBase::ID_TAB_CONTI,
                     {{1011, "1102"},
                      {1012, "Customer C"},
                      {1013, "1"},
                      {1014, "CUST"},
                      {kApertura, "300.00"}});
        clienti.csGruppo = U("CUST");
    }
    void Pagamento(const char *data, const char *fattura, const char *importo)
    {
        doc.Movimento({{kData, data},
                       {kFattura, fattura},
                       {kDescrizione, "Payment"},
                       {1350, "1000"},
                       {1351, "1102"},
                       {1352, importo}});
    }
    DocFatture doc;
    contdoppiatest::StrumentiProva strumenti;
    Clienti_Parametri clienti;
};

TEST_F(Aperture, payments_making_up_the_opening_settle_it_and_are_cancelled_at_the_opening_date)
{
    Pagamento("20240115", "A-1", "100.00");
    Pagamento("20240210", "A-2", "200.00");
    doc.app->Ricalcola();
    Calcolo calcolo(doc.app, clienti);
    const std::vector<int> campi = {J::J_OPERATION_TYPE,
                                    kFattura,
                                    kStato,
                                    kData,
                                    kDescrizione,
                                    J::J_AMOUNT,
                                    J::J_DEBIT_AMOUNT,
                                    J::J_CREDIT_AMOUNT};
    const QStringList righe = calcolo.Campi(campi);
    // The opening cancelled by a row of its own, no carry forward; the
    // payments settled, each taken back on the opening date.
    EXPECT_EQ(
        righe,
        (QStringList{
            U("1|openBalance|canceledRow|20240101|Opening amount|300.00|300.00|"),
            U("3|A-1|paidOpening|20240115|Payment|-100.00||100.00"),
            U("3|A-2|paidOpening|20240210|Payment|-200.00||200.00"),
            U("21|openBalance|canceledRow|20240101|Opening amount cancellation|-300.00||300.00"),
            U("21|A-1|paidOpening|20240101|Automatic settlement|100.00|100.00|"),
            U("21|A-2|paidOpening|20240101|Automatic settlement|200.00|200.00|"),
        }))
        << Testo(righe);
    EXPECT_TRUE(strumenti.Messaggi().isEmpty()) << Testo(strumenti.Messaggi());
}

TEST_F(Aperture, a_payment_short_of_the_opening_settles_nothing)
{
    Pagamento("20240115", "A-1", "100.00");
    doc.app->Ricalcola();
    Calcolo calcolo(doc.app, clienti);
    const QStringList righe = calcolo.Campi({J::J_OPERATION_TYPE, kFattura, kStato});
    EXPECT_EQ(righe, (QStringList{U("1|openBalance|openBalance"), U("3|A-1|")})) << Testo(righe);
}

TEST_F(Aperture, a_later_invoice_does_not_block_the_payments_of_the_opening)
{
    // The first walk takes the new invoice and misses; the second takes only
    // what goes against the opening.
    doc.Movimento(
        {{kData, "20240105"}, {kFattura, "N-1"}, {1350, "1102"}, {1351, "3000"}, {1352, "50.00"}});
    Pagamento("20240115", "A-1", "100.00");
    Pagamento("20240210", "A-2", "200.00");
    doc.app->Ricalcola();
    Calcolo calcolo(doc.app, clienti);
    const QStringList righe = calcolo.Campi({J::J_OPERATION_TYPE, kFattura, kStato});
    EXPECT_TRUE(righe.contains(U("3|N-1|"))) << Testo(righe);
    EXPECT_TRUE(righe.contains(U("1|openBalance|canceledRow"))) << Testo(righe);
    EXPECT_EQ(righe.filter(U("paidOpening")).size(), 4) << Testo(righe);
}

// The openings of the years included: the oldest stays, the later ones are
// cancelled.

TEST(ApertureAnni, with_two_previous_files_the_oldest_opening_stays_and_the_others_are_cancelled)
{
    journaltest::AmbienteFile amb;
    QString precedente;
    const char *aperture[] = {"50.00", "70.00", "90.00"};
    for (int anno = 2022; anno <= 2024; ++anno) {
        KorCartella *doc = amb.Nuovo();
        ContDoppia *app = journaltest::AmbienteFile::App(doc);
        app->datiBaseConta.dataInizio = QStringLiteral("%10101").arg(anno);
        app->datiBaseConta.dataFine = QStringLiteral("%11231").arg(anno);
        app->datiBaseConta.nomeFileAnnoPrecedente = precedente;
        using A = journaltest::AmbienteFile;
        A::Aggiungi(doc, ContBase::ID_TAB_CONTI, {{1011, "1000"}, {1012, "Bank"}, {1013, "1"}});
        A::Aggiungi(doc,
                    ContBase::ID_TAB_CONTI,
                    {{1011, "1100"},
                     {1012, "Customer A"},
                     {1013, "1"},
                     {1014, "CUST"},
                     {kApertura, aperture[anno - 2022]}});
        A::Aggiungi(doc, ContBase::ID_TAB_CONTI, {{1010, "CUST"}, {1012, "Customers"}});
        app->Ricalcola();
        if (anno < 2024) {
            precedente = QStringLiteral("y%1.ac2").arg(anno);
            ASSERT_TRUE(amb.Salva(doc, precedente));
            amb.mgr.RilasciaCartella(doc, false);
            continue;
        }
        ASSERT_TRUE(amb.Salva(doc, QStringLiteral("y2024.ac2")));
        Clienti_Parametri clienti;
        clienti.csGruppo = U("CUST");
        clienti.journalParam.includiAnnoPrecedente = true;
        clienti.journalParam.maxNrAnniPrecedenti = 2;
        {
            Calcolo calcolo(app, clienti);
            const QStringList righe = calcolo.Campi(
                {J::J_OPERATION_TYPE, J::J_ORIGIN_FILE, kFattura, kStato, J::J_AMOUNT});
            EXPECT_EQ(righe,
                      (QStringList{U("1|P2|openBalance|openBalance|50.00"),
                                   U("1|P1|openBalance|canceledRow|70.00"),
                                   U("21|P1|openBalance|canceledRow|-70.00"),
                                   U("1|C|openBalance|canceledRow|90.00"),
                                   U("21|C|openBalance|canceledRow|-90.00")}))
                << Testo(righe);
        }
        // Without the earlier years only this file's opening counts, though
        // the document's journal still holds them.
        clienti.journalParam.includiAnnoPrecedente = false;
        {
            Calcolo calcolo(app, clienti);
            EXPECT_EQ(calcolo.Campi({J::J_ORIGIN_FILE, kStato}), QStringList{U("C|openBalance")});
        }
        amb.mgr.RilasciaCartella(doc, false);
    }
}

// Reminders.

struct CasoRichiamo
{
    const char *nome;
    std::vector<std::pair<const char *, const char *>> richiami; // date, DocType
    const char *livello;
    const char *data;
};

class Richiami : public ::testing::TestWithParam<CasoRichiamo>
{};

TEST_P(Richiami, the_highest_reminder_level_and_its_date)
{
    const CasoRichiamo &c = GetParam();
    DocFatture doc;
    doc.Movimento(
        {{kData, "20240201"}, {kFattura, "F"}, {1350, "1100"}, {1351, "3000"}, {1352, "100.00"}});
    for (const auto &r : c.richiami)
        doc.Movimento({{kData, r.first},
                       {kFattura, "F"},
                       {kTipoDoc, r.second},
                       {1350, "1100"},
                       {1351, "3000"}});
    doc.app->Ricalcola();
    Clienti_Parametri clienti;
    clienti.csGruppo = U("CUST");
    Calcolo calcolo(doc.app, clienti);
    const auto righe = calcolo.Fattura("F");
    ASSERT_FALSE(righe.empty());
    for (const TipoRiga *r : righe) {
        EXPECT_EQ(r->CampoDatiGetString(kRichiamo), U(c.livello));
        EXPECT_EQ(r->CampoDatiGetString(kDataRichiamo), U(c.data));
    }
}

const CasoRichiamo kRichiami[] = {
    {"level_2_after_level_1", {{"20240305", "16:1"}, {"20240320", "16:2"}}, "2", "20240320"},
    {"a_later_level_1_does_not_lower_it",
     {{"20240305", "16:1"}, {"20240320", "16:2"}, {"20240401", "16:1"}},
     "2",
     "20240320"},
    // The next interval runs from the latest reminder of the level: an
    // invoice at the last level is not reminded again on every run.
    {"equal_levels_keep_the_latest", {{"20240305", "16:1"}, {"20240310", "16:1"}}, "1", "20240310"},
    {"the_last_level_again_keeps_its_latest_date",
     {{"20240105", "16:3"}, {"20240305", "16:3"}, {"20240320", "16:3"}},
     "3",
     "20240320"},
    {"two_digits_give_their_first", {{"20240305", "16:12"}}, "1", "20240305"},
    {"code_alone_gives_none", {{"20240305", "16"}}, "", ""},
    {"code_and_colon_give_none", {{"20240305", "16:"}}, "", ""},
    {"another_code_gives_none", {{"20240305", "10:2"}}, "", ""},
};
INSTANTIATE_TEST_SUITE_P(Casi, Richiami, ::testing::ValuesIn(kRichiami), [](const auto &info) {
    return std::string(info.param.nome);
});

// Due dates and aging.

struct CasoScadenza
{
    const char *nome;
    Campi fattura;        // of customer 1100, invoice F
    const char *termine;  // the account's PaymentTermInDays
    int termineSettings;  // the settings' term
    const char *scadenza; // due date
    const char *giorni;
    const char *periodo;
};

class Scadenze : public ::testing::TestWithParam<CasoScadenza>
{};

TEST_P(Scadenze, due_date_days_past_due_and_bucket_from_the_reference_date)
{
    const CasoScadenza &c = GetParam();
    DocFatture doc;
    KDTabDati *conti = doc.Tabella(ContBase::ID_TAB_CONTI);
    conti->AggiungiCampo(TipoColonna(
        QStringLiteral("PaymentTermInDays"), kTermine, TipoDefCampo(TipoDefCampo::NUMERO)));
    int riga = -1;
    ASSERT_TRUE(conti->TrovaRiga(1011, QStringLiteral("1100"), riga));
    conti->GetRigaList(RigaList::IdListaBase).CampoDatiSet(riga, kTermine, U(c.termine));
    Campi campi = c.fattura;
    campi.insert(campi.end(), {{kFattura, "F"}, {1350, "1100"}, {1351, "3000"}, {1352, "100.00"}});
    doc.Movimento(campi);
    doc.app->Ricalcola();
    Clienti_Parametri clienti;
    clienti.csGruppo = U("CUST");
    clienti.csScadenzaFattureInGiorni = c.termineSettings;
    Calcolo calcolo(doc.app, clienti, "20240501");
    EXPECT_EQ(calcolo.Campi({kDataScadenza, kGiorni, kPeriodo}),
              QStringList{U(c.scadenza) + '|' + U(c.giorni) + '|' + U(c.periodo)});
}

const CasoScadenza kScadenze[] = {
    {"settings_term_30_from_the_document_date",
     {{kData, "20240305"}, {kDataDocumento, "20240301"}},
     "0",
     30,
     "20240331",
     "31",
     "2_31-60"},
    {"the_accounts_term_first", {{kData, "20240301"}}, "10", 30, "20240311", "51", "2_31-60"},
    {"no_term_due_on_the_issue_date", {{kData, "20240301"}}, "", 0, "20240301", "61", "1_61-90"},
    {"expiration_given",
     {{kData, "20240101"}, {kScadenza, "20240430"}},
     "",
     30,
     "20240430",
     "1",
     "3_1-30"},
    {"due_on_the_reference_date",
     {{kData, "20240101"}, {kScadenza, "20240501"}},
     "",
     30,
     "20240501",
     "",
     "4_Current"},
    {"due_later",
     {{kData, "20240101"}, {kScadenza, "20240601"}},
     "",
     30,
     "20240601",
     "",
     "4_Current"},
    {"n_30", {{kData, "20240101"}, {kScadenza, "20240401"}}, "", 30, "20240401", "30", "3_1-30"},
    {"n_60", {{kData, "20240101"}, {kScadenza, "20240302"}}, "", 30, "20240302", "60", "2_31-60"},
    {"n_90", {{kData, "20240101"}, {kScadenza, "20240201"}}, "", 30, "20240201", "90", "1_61-90"},
    {"n_91", {{kData, "20240101"}, {kScadenza, "20240131"}}, "", 30, "20240131", "91", "0_>90"},
};
INSTANTIATE_TEST_SUITE_P(Casi, Scadenze, ::testing::ValuesIn(kScadenze), [](const auto &info) {
    return std::string(info.param.nome);
});

TEST(Scadenze, a_reference_date_that_is_no_date_counts_from_today)
{
    CClock::SetFixed(QDate(2024, 5, 1));
    DocFatture doc;
    doc.Movimento({{kData, "20240101"},
                   {kScadenza, "20240331"},
                   {kFattura, "F"},
                   {1350, "1100"},
                   {1351, "3000"},
                   {1352, "100.00"}});
    doc.app->Ricalcola();
    Clienti_Parametri clienti;
    clienti.csGruppo = U("CUST");
    Calcolo calcolo(doc.app, clienti, "2024-05-01");
    CClock::Reset();
    EXPECT_EQ(calcolo.Campi({kGiorni, kPeriodo}), QStringList{U("31|2_31-60")});
}

TEST(Scadenze, the_payment_and_the_revenue_row_get_the_invoices_dates_and_aging)
{
    DocFatture doc;
    doc.Movimento({{kData, "20240301"},
                   {kFattura, "F"},
                   {kTipoDoc, "10"},
                   {1350, "1100"},
                   {1351, "3000"},
                   {1352, "100.00"}});
    doc.Movimento({{kData, "20240310"},
                   {kFattura, "F"},
                   {kTipoDoc, "11"},
                   {1350, "1000"},
                   {1351, "1100"},
                   {1352, "40.00"}});
    doc.app->Ricalcola();
    Clienti_Parametri clienti;
    clienti.csGruppo = U("CUST");
    Calcolo calcolo(doc.app, clienti, "20240501");
    const std::vector<int> campi = {
        J::J_ACCOUNT, kDataScadenza, kGiorni, kPeriodo, kEmissione, kContoFattura, 2060};
    const auto testo = [&](const TipoRiga &r) {
        QStringList v;
        for (int n : campi)
            v << r.CampoDatiGetString(n);
        return v.join(QLatin1Char('|'));
    };
    QStringList righe;
    for (int i = 0; i < calcolo.Righe().Count(); ++i) {
        const TipoRiga &r = calcolo.Righe().At(i);
        if (r.CampoDatiGetRef(kFattura) == U("F"))
            righe << testo(r);
    }
    std::sort(righe.begin(), righe.end());
    // The payment ("11") through its account and number, the revenue and
    // bank rows through their contra account.
    EXPECT_EQ(righe,
              (QStringList{U("1000|20240331|31|2_31-60|20240301|1100|11"),
                           U("1100|20240331|31|2_31-60|20240301|1100|10"),
                           U("1100|20240331|31|2_31-60|20240301|1100|11"),
                           U("3000|20240331|31|2_31-60|20240301|1100|10")}))
        << Testo(righe);
}

// The balance check.

TEST(SaldiConti, each_difference_asks_for_a_recheck_with_its_own_message)
{
    contdoppiatest::StrumentiProva strumenti;
    DocFatture doc(contbasetest::T(100, 120));
    doc.Movimento({{kFattura, "F"}, {1350, "1100"}, {1351, "3000"}, {1352, "100.00"}});
    doc.app->Ricalcola();
    strumenti.messaggi.ClearList(true);
    Clienti_Parametri clienti;
    clienti.csGruppo = U("CUST");
    {
        Calcolo calcolo(doc.app, clienti);
        EXPECT_TRUE(strumenti.Messaggi().isEmpty()) << Testo(strumenti.Messaggi());
        EXPECT_FALSE(doc.app->datiBaseConta.codiciIvaModificati);
    }
    // Both balances changed behind the journal.
    KDTabDati *conti = doc.Tabella(ContBase::ID_TAB_CONTI);
    int riga = -1;
    ASSERT_TRUE(conti->TrovaRiga(1011, QStringLiteral("1100"), riga));
    RigaList &righe = conti->GetRigaList(RigaList::IdListaBase);
    righe.CampoDatiSet(riga, 1025, U("90.00"));
    righe.CampoDatiSet(riga, 1052, U("90.00"));
    doc.app->SvuotaCacheCalcolate();
    Calcolo calcolo(doc.app, clienti);
    const QString atteso = U("Account balance and account card total don't match: Recheck "
                             "accounting (%1)|1100")
                               .arg(shortcutText(1));
    EXPECT_EQ(strumenti.Messaggi(), QStringList({atteso, atteso}));
    EXPECT_TRUE(doc.app->datiBaseConta.codiciIvaModificati);
}

// The side computed on its own rows.

// Every data field of the rows as "column=value", one text per row.
QStringList Righe(const RigaList &righe)
{
    QStringList testi;
    for (int i = 0; i < righe.Count(); ++i) {
        const ContCampo campi = righe.At(i).GetCampiDati();
        QStringList valori;
        for (int c = campi.GetColonnaSuccessiva(0); c > 0; c = campi.GetColonnaSuccessiva(c))
            valori << QString::number(c) + QLatin1Char('=') + campi.GetValore(c);
        testi << valori.join(QLatin1Char('|'));
    }
    return testi;
}

TEST(GiornaleLato, each_side_gets_the_rows_it_gets_on_the_whole_journal)
{
    DocFatture doc;
    // An opening settled by two payments, a partly paid invoice with a
    // reminder, a paid one, a supplier's invoice and a transaction of other
    // accounts.
    doc.Aggiungi(
        ContBase::ID_TAB_CONTI,
        {{1011, "1102"}, {1012, "Customer C"}, {1013, "1"}, {1014, "CUST"}, {kApertura, "300.00"}});
    const std::vector<Campi> movimenti = {
        {{kData, "20240115"}, {kFattura, "A-1"}, {1350, "1000"}, {1351, "1102"}, {1352, "100.00"}},
        {{kData, "20240210"}, {kFattura, "A-2"}, {1350, "1000"}, {1351, "1102"}, {1352, "200.00"}},
        {{kData, "20240301"},
         {kFattura, "F"},
         {kTipoDoc, "10"},
         {kDataDocumento, "20240228"},
         {1350, "1100"},
         {1351, "3000"},
         {1352, "100.00"}},
        {{kData, "20240310"},
         {kFattura, "F"},
         {kTipoDoc, "11"},
         {1350, "1000"},
         {1351, "1100"},
         {1352, "40.00"}},
        {{kData, "20240405"}, {kFattura, "F"}, {kTipoDoc, "16.1"}, {1350, "1100"}, {1351, "3000"}},
        {{kData, "20240302"},
         {kFattura, "G"},
         {kScadenza, "20240320"},
         {1350, "1101"},
         {1351, "3001"},
         {1352, "80.00"}},
        {{kData, "20240315"},
         {kFattura, "G"},
         {kPagamento, "20240316"},
         {1350, "1000"},
         {1351, "1101"},
         {1352, "80.00"}},
        {{kData, "20240320"},
         {kFattura, "H"},
         {kTipoDoc, "20"},
         {1350, "4000"},
         {1351, "2000"},
         {1352, "55.00"}},
        {{kData, "20240321"}, {1350, "4000"}, {1351, "1000"}, {1352, "12.00"}},
    };
    for (const Campi &campi : movimenti)
        doc.Movimento(campi);
    doc.app->Ricalcola();

    struct Caso
    {
        const char *gruppo;
        bool fornitori;
        int righe; // rows of the side, at least
    };
    for (const Caso &c : {Caso{"CUST", false, 6},
                          Caso{"1100", false, 3},
                          Caso{"SUPP", true, 1},
                          Caso{"", false, 0}}) {
        SCOPED_TRACE(c.gruppo);
        Clienti_Parametri clienti;
        Fornitori_Parametri fornitori;
        ClientiFornitori_Parametri &parametri =
            c.fornitori ? static_cast<ClientiFornitori_Parametri &>(fornitori) : clienti;
        parametri.csGruppo = U(c.gruppo);
        const int lato = parametri.GetLato();
        ClientiFornitoriGiornale intero(doc.app);
        intero.SetDataRiferimento(U("20240501"));
        intero.CaricaGiornale(parametri);
        intero.Calcola(parametri);
        ClientiFornitoriGiornale soloLato(doc.app);
        soloLato.SetDataRiferimento(U("20240501"));
        soloLato.CaricaGiornaleLato(parametri);
        soloLato.Calcola(parametri);

        const QStringList scelte = Righe(intero.SelezionaRighe(parametri, false));
        EXPECT_GE(scelte.size(), c.righe);
        EXPECT_EQ(Righe(soloLato.SelezionaRighe(parametri, false)), scelte);
        // The side's journal rows, field by field and in order; no other row.
        RigaList delLato;
        const RigaList &tutte = intero.GetJournal()->GetRighe();
        for (int i = 0; i < tutte.Count(); ++i) {
            if (tutte.At(i).CampoDatiGetInt(kLato) == lato)
                delLato.AppendRiga(tutte.At(i), false);
        }
        EXPECT_EQ(Righe(soloLato.GetJournal()->GetRighe()), Righe(delLato));
        EXPECT_EQ(soloLato.IsGruppoConto(), intero.IsGruppoConto());
    }
}

} // namespace
