/*
 * Checks how ContDoppia keeps account rows, the Totals table and the running differences in
 * datiBaseConta in step. Most tests build a Documento, add account rows with Conto, then post a
 * Movimento or call Ricalcola and read the cells back as text. Posting and recalculating work in
 * pairs: a call with true adds a contribution and the same call with false takes it out, and the
 * tests rely on the sums returning to empty. Further tests cover reading an account into a
 * TipoContiDoppia record, revaluation, messages and the conversion to multi-currency.
 */
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/contbase/tipocontidoppia.h"
#include "korapp/contbase/tipomovdoppia.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/carrotonda.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using contbasetest::Aggiungi;
using contbasetest::AggiungiTabella;
using contbasetest::Riga;

QString U(const char *testo)
{
    return QString::fromUtf8(testo);
}

// Columns of the accounts table; the opening and balance columns are read from the Totals table
// too.
constexpr int kApertura = 1024;
constexpr int kSaldo = 1025;
constexpr int kDare = 1026;
constexpr int kAvere = 1027;
constexpr int kSaldoDivisa = 1052;
constexpr int kDareDivisa = 1060;

// A double-entry document with Accounts, Transactions, Budget, the twelve
// Totals rows and, multi-currency, the Exchange rates in CHF; 2 decimals.
struct Documento
{
    explicit Documento(int numero = 100)
    {
        ParametriNuovaCartella parametri(contbasetest::T(100, numero));
        cartella = std::make_unique<KorCartella>(parametri);
        cartella->GetParametri().arrotonda = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
        app = new ContDoppia(cartella.get(), parametri);
        cartella->SetApplicazione(app);
        for (const int id : {ContBase::ID_TAB_CONTI,
                             ContBase::ID_TAB_MOVIMENTI,
                             ContBase::ID_TAB_BUDGET,
                             ContBase::ID_TAB_TOTALI,
                             ContBase::ID_TAB_CAMBI})
            AggiungiTabella(cartella.get(), id);
        // Column 1011 holds the account number and serves as the first key of the table.
        cartella->GetDataUnit(ContBase::ID_TAB_CONTI)->SetNcdChiave1(1011);
        // The order fixes the row numbers that the tests expect. Rows with an empty class are
        // sums: row 2 takes classes 1 and 2, row 5 classes 3 and 4, row 6 all four. Classes 5 to 9
        // are in rows 7 to 11.
        for (const char *classe : {"1", "2", "", "3", "4", "", "", "5", "6", "7", "8", "9"})
            Aggiungi(cartella.get(), ContBase::ID_TAB_TOTALI, Riga({{1010, classe}}));
        app->CollegaTabelle();
        app->datiBaseConta.divisaBase = U("CHF");
        app->datiBaseConta.arrotondaDivisaBase = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    }
    KDTabDati *Tabella(int id) const { return cartella->GetDataUnit(id); }
    // Appends the account and returns its row index, which the tests use as the account reference
    // in a TipoMovDoppia.
    int Conto(const TipoRiga &riga)
    {
        Aggiungi(cartella.get(), ContBase::ID_TAB_CONTI, riga);
        return Tabella(ContBase::ID_TAB_CONTI)->GetNumeroRighe() - 1;
    }
    QString Campo(int id, int riga, int ncd) const
    {
        QString testo;
        Tabella(id)->CampoDatiGet(riga, ncd, testo);
        return testo;
    }
    // The Totals rows holding a value in the column.
    std::vector<int> RigheTotali(int ncd) const
    {
        // Looks for non-empty text, so a sum that returned to zero counts as absent only because
        // the application clears the cell.
        std::vector<int> righe;
        for (int i = 0; i < 12; ++i)
            if (!Campo(ContBase::ID_TAB_TOTALI, i, ncd).isEmpty())
                righe.push_back(i);
        return righe;
    }
    // aggiungi false takes the row's contribution out of the sums, true puts it in. An edit needs
    // false with the old value, then true with the new one.
    bool Ricalcola(bool aggiungi, int riga, int campo)
    {
        return app->RicalcolaConto(aggiungi,
                                   PosizioneCella(ContBase::ID_TAB_CONTI, 1, riga, campo, 0));
    }

    std::unique_ptr<KorCartella> cartella;
    ContDoppia *app = nullptr;
};

// A checked transaction posting the amount from one account row to another.
TipoMovDoppia Movimento(int rigaDare, int rigaAvere, const char *importo, int classe = 1)
{
    // The importo of both sides is positive; negativo on the credit side turns it into a negative
    // contribution. The caller may pass the same row twice when only one side is of interest.
    TipoMovDoppia mov;
    mov.Inizializza(0);
    for (RiferimentoConto *ref : {&mov.contoDare, &mov.contoAvere}) {
        ref->importo = U(importo);
        ref->registra = true;
        ref->classe = classe;
    }
    mov.contoDare.riga = rigaDare;
    mov.contoAvere.riga = rigaAvere;
    mov.contoAvere.negativo = true;
    return mov;
}

TEST(ContDoppiaConti, opening_change_gives_balance_and_totals)
{
    Documento doc;
    const int r = doc.Conto(
        Riga({{1011, "1000"}, {1013, "1"}, {1024, "100.00"}, {1026, "30.00"}, {1027, "50.00"}}));
    ASSERT_TRUE(doc.Ricalcola(true, r, kApertura));

    // 100.00 + 30.00 - 50.00 = 80.00. The Totals balance below is 100.00 instead, because only the
    // opening is added there; the debit and credit typed into the row were not posted.
    EXPECT_EQ(doc.Campo(100, r, kSaldo), U("80.00"));
    EXPECT_EQ(doc.RigheTotali(kApertura), (std::vector<int>{0, 2, 6}));
    EXPECT_EQ(doc.Campo(150, 0, kApertura), U("100.00"));
    EXPECT_EQ(doc.Campo(150, 0, kSaldo), U("100.00"));
    EXPECT_EQ(doc.app->datiBaseConta.differenzaSaldiIniziali, CDecimal(100));

    // Before the next edit the opening leaves the sums again.
    doc.Ricalcola(false, r, kApertura);
    EXPECT_TRUE(doc.RigheTotali(kApertura).empty());
    EXPECT_TRUE(doc.app->datiBaseConta.differenzaSaldiIniziali.IsZero());
}

TEST(ContDoppiaConti, posting_and_taking_out_leaves_debit_and_credit_empty)
{
    Documento doc;
    const int dare = doc.Conto(Riga({{1011, "1000"}, {1013, "1"}}));
    const int avere = doc.Conto(Riga({{1011, "2000"}, {1013, "1"}}));
    const TipoMovDoppia mov = Movimento(dare, avere, "100.00");

    EXPECT_TRUE(doc.app->RegistraContoDare(mov, true, ContBase::REGISTRA_DARE_AVERE));
    EXPECT_TRUE(doc.app->RegistraContoAvere(mov, true, ContBase::REGISTRA_DARE_AVERE));
    EXPECT_EQ(doc.Campo(100, dare, kDare), U("100.00"));
    EXPECT_EQ(doc.Campo(100, avere, kAvere), U("100.00"));
    EXPECT_EQ(doc.Campo(100, avere, kSaldo), U("-100.00"));
    // Debit +100.00 and credit -100.00 cancel out, so a difference other than zero would mean that
    // one side was not posted.
    EXPECT_TRUE(doc.app->datiBaseConta.differenzaDareAvere.IsZero());

    doc.app->RegistraContoDare(mov, false, ContBase::REGISTRA_DARE_AVERE);
    doc.app->RegistraContoAvere(mov, false, ContBase::REGISTRA_DARE_AVERE);
    // Cells that go back to zero become empty, not "0.00".
    for (const int r : {dare, avere})
        for (const int ncd : {kDare, kAvere, kSaldo})
            EXPECT_TRUE(doc.Campo(100, r, ncd).isEmpty()) << r << " " << ncd;
    EXPECT_TRUE(doc.RigheTotali(kSaldo).empty());
}

TEST(ContDoppiaConti, excluded_or_unposted_side_posts_nothing)
{
    Documento doc;
    const int r = doc.Conto(Riga({{1011, "1000"}}));
    TipoMovDoppia mov = Movimento(r, r, "100.00");
    QString importo, divisa;
    EXPECT_TRUE(mov.GetImportiContoAvere(importo, divisa));
    EXPECT_EQ(importo, U("-100.00"));
    // Excluding the transaction overrides registra, which is still true on both sides. The getter
    // also empties its outputs, which held -100.00 from the call above.
    mov.escluso = true;
    EXPECT_FALSE(mov.GetImportiContoAvere(importo, divisa));
    EXPECT_TRUE(importo.isEmpty());
    EXPECT_TRUE(divisa.isEmpty());
    EXPECT_FALSE(doc.app->RegistraContoDare(mov, true, ContBase::REGISTRA_DARE_AVERE));
    EXPECT_TRUE(doc.Campo(100, r, kDare).isEmpty());
}

// righe lists the Totals rows that a debit posting to the class must reach, in ascending order.
struct CasoClasse
{
    const char *nome;
    int classe;
    std::vector<int> righe;
};

class ContDoppiaTotaliClasse : public ::testing::TestWithParam<CasoClasse>
{};

TEST_P(ContDoppiaTotaliClasse, debit_posting_reaches_the_class_rows)
{
    const CasoClasse &caso = GetParam();
    Documento doc;
    const int r = doc.Conto(Riga({{1011, "1000"}}));
    // Only the debit side is posted below. Posting the credit too would cancel the balance in the
    // same Totals rows and leave nothing to check.
    const TipoMovDoppia mov = Movimento(r, r, "10.00", caso.classe);
    doc.app->RegistraContoDare(mov, true, ContBase::REGISTRA_DARE_AVERE);
    EXPECT_EQ(doc.RigheTotali(kSaldo), caso.righe);
    // The period modes leave the Totals alone.
    doc.app->RegistraContoDare(mov, false, ContBase::REGISTRA_DARE_AVERE);
    // The ordinary posting is taken out first, so anything found in the Totals could only come
    // from the period posting.
    doc.app->RegistraContoDare(mov, true, ContBase::REGISTRA_PERIODO_DARE_AVERE);
    EXPECT_TRUE(doc.RigheTotali(kSaldo).empty());
}

// Classes 1 to 4 reach their own row and the sums above it, class 3 for example rows 3, 5 and 6.
// Classes 5 to 9 reach a single row, and class 0 none.
INSTANTIATE_TEST_SUITE_P(Classi,
                         ContDoppiaTotaliClasse,
                         ::testing::Values(CasoClasse{"class1", 1, {0, 2, 6}},
                                           CasoClasse{"class2", 2, {1, 2, 6}},
                                           CasoClasse{"class3", 3, {3, 5, 6}},
                                           CasoClasse{"class4", 4, {4, 5, 6}},
                                           CasoClasse{"class5", 5, {7}},
                                           CasoClasse{"class6", 6, {8}},
                                           CasoClasse{"class7", 7, {9}},
                                           CasoClasse{"class8", 8, {10}},
                                           CasoClasse{"class9", 9, {11}},
                                           CasoClasse{"none", 0, {}}),
                         korvel::NomiCasi(&CasoClasse::nome));

// A cost centre repeats an amount already posted on accounts, so it must change neither the Totals
// nor the debit and credit difference.
TEST(ContDoppiaConti, cost_centre_posts_only_its_own_row)
{
    Documento doc;
    const int cc = doc.Conto(Riga({{1011, ".P1"}}));
    TipoMovDoppia mov;
    mov.Inizializza(0);
    mov.cc1.riga = cc;
    mov.cc1.registra = true;
    mov.cc1.importoRegistrato = U("25.00");
    mov.cc1.importo = U("25.00");
    EXPECT_TRUE(doc.app->RegistraCc1(mov, true, ContBase::REGISTRA_DARE_AVERE));
    EXPECT_EQ(doc.Campo(100, cc, kDare), U("25.00"));
    EXPECT_TRUE(doc.RigheTotali(kSaldo).empty());
    EXPECT_TRUE(doc.app->datiBaseConta.differenzaDareAvere.IsZero());
}

TEST(ContDoppiaConti, converting_to_multi_currency_puts_amounts_in_the_basic_currency)
{
    Documento doc;
    doc.Conto(Riga({{1011, "1000"}, {1024, "5.00"}}));
    Aggiungi(doc.cartella.get(), 103, Riga({{1352, "10.00"}}));
    Aggiungi(doc.cartella.get(), 106, Riga({{1352, "3.00"}, {1066, "x*2"}}));
    ASSERT_TRUE(doc.app->ConvertiInMultiDivisa());

    // Each amount is copied into its currency counterpart with currency CHF and rate 1.00: 5.00
    // from 1024 to 1051, 10.00 from 1352 to 1371. The budget formula is moved, not copied, from
    // 1066 to 1067.
    EXPECT_EQ(doc.Campo(100, 0, 1050), U("CHF"));
    EXPECT_EQ(doc.Campo(100, 0, 1051), U("5.00"));
    EXPECT_EQ(doc.Campo(103, 0, 1370), U("CHF"));
    EXPECT_EQ(doc.Campo(103, 0, 1372), U("1.00"));
    EXPECT_EQ(doc.Campo(103, 0, 1371), U("10.00"));
    EXPECT_EQ(doc.Campo(106, 0, 1067), U("x*2"));
    EXPECT_TRUE(doc.Campo(106, 0, 1066).isEmpty());

    // And back: the currency formula returns to the basic one.
    ASSERT_TRUE(doc.app->RimuoviDatiDivisa());
    EXPECT_TRUE(doc.Campo(100, 0, 1050).isEmpty());
    EXPECT_TRUE(doc.Campo(103, 0, 1371).isEmpty());
    EXPECT_EQ(doc.Campo(106, 0, 1066), U("x*2"));
    EXPECT_TRUE(doc.Campo(106, 0, 1067).isEmpty());
}

TEST(ContDoppiaConti, foreign_account_uses_opening_rate_only_for_the_opening)
{
    Documento doc(130);
    Aggiungi(doc.cartella.get(),
             105,
             Riga({{StoricoCambi::CD_CAMBI_ID_SIGLA_DIVISA, "USD"},
                   {StoricoCambi::CD_CAMBI_MOLT, "-1"},
                   {StoricoCambi::CD_CAMBI_CAMBIO, "1.20"},
                   {StoricoCambi::CD_CAMBI_APER, "1.10"}}));
    const int r = doc.Conto(Riga({{1011, "1000"},
                                  {1013, "1"},
                                  {1050, "USD"},
                                  {1051, "1000.00"},
                                  {1052, "1400.00"},
                                  {1060, "400.00"}}));
    TipoContiDoppia conto;
    KDTabDati *conti = doc.Tabella(100);
    ASSERT_TRUE(doc.app->LeggiConto(conti, r, conti->GetRighe().At(r), conto));
    // 1000.00 * 1.10 for the opening, 1400.00 * 1.20 for the balance.
    EXPECT_EQ(conto.aperturaBase, U("1100.00"));
    EXPECT_EQ(conto.saldoBase, U("1680.00")); // not 1540.00 at the opening rate
    EXPECT_EQ(conto.cambio, U("1.20"));
    // The rate table still holds the current rate after the read, so the opening rate was not
    // written into it.
    EXPECT_EQ(doc.Campo(105, 0, StoricoCambi::CD_CAMBI_CAMBIO), U("1.20"));
    EXPECT_EQ(conto.valoreApplicazione, 0);

    // Recalculating from the opening in currency, 1051, fills the basic opening: 1000.00 * 1.10 =
    // 1100.00. The basic balance equals it as there are no basic debits or credits, while the
    // balance in currency is 1000.00 + 400.00 = 1400.00.
    doc.Ricalcola(true, r, 1051);
    EXPECT_EQ(doc.Campo(100, r, kApertura), U("1100.00"));
    EXPECT_EQ(doc.Campo(100, r, kSaldo), U("1100.00"));
    EXPECT_EQ(doc.Campo(100, r, kSaldoDivisa), U("1400.00"));
    EXPECT_EQ(doc.Campo(150, 0, kApertura), U("1100.00"));

    // Posting in currency goes into the currency columns too.
    TipoMovDoppia mov = Movimento(r, r, "12.00");
    mov.contoDare.importoDivisa = U("10.00");
    doc.app->RegistraContoDare(mov, true, ContBase::REGISTRA_DARE_AVERE);
    // 400.00 + 10.00, and the balance in currency follows from 1400.00 to 1410.00. The basic 12.00
    // does not enter these columns.
    EXPECT_EQ(doc.Campo(100, r, kDareDivisa), U("410.00"));
    EXPECT_EQ(doc.Campo(100, r, kSaldoDivisa), U("1410.00"));
}

TEST(ContDoppiaConti, unknown_currency_and_class_are_errors)
{
    Documento doc(130);
    // The rate table is empty, so EUR cannot be found, and "x" is no class. Such a class is read
    // as number 0, which is not a balance sheet class; valoreApplicazione becomes 2 where a
    // correct account has 0.
    const int r = doc.Conto(Riga({{1011, "1000"}, {1013, "x"}, {1050, "EUR"}}));
    TipoContiDoppia conto;
    KDTabDati *conti = doc.Tabella(100);
    doc.app->LeggiConto(conti, r, conti->GetRighe().At(r), conto);
    EXPECT_TRUE(conto.divisaNonTrovata);
    EXPECT_TRUE(conto.classeNonTrovata);
    EXPECT_EQ(conto.classeNumero, 0);
    EXPECT_FALSE(TipoContiDoppia::IsClasseBilancio(conto.classeNumero));
    EXPECT_EQ(conto.valoreApplicazione, 2);
}

TEST(ContDoppiaConti, messages_follow_the_table_order_and_point_bclass_at_1072)
{
    MsgMgr msgMgr;
    msgMgr.SetFunzioneBeep([] {});
    // The manager is a local object reached through a global pointer. The inner block destroys the
    // document while the manager is still registered, and the pointer is cleared before msgMgr
    // goes out of scope.
    ToolMgr::SetMsgMgr(&msgMgr);
    {
        Documento doc(130);
        doc.Conto(Riga({{1011, "1000"}}));
        // Three errors on one row: an unknown currency (1050), an account number already used by
        // the first row (1011) and an unknown class, entered in 1013 but reported at 1072.
        const int r = doc.Conto(Riga({{1011, "1000"}, {1013, "x"}, {1050, "EUR"}}));
        doc.Ricalcola(true, r, 1013);
        QStringList colonne;
        for (qulonglong id : msgMgr.GetListaMessaggi())
            colonne.append(QString::number(msgMgr.GetMessaggio(id).colonna));
        EXPECT_EQ(colonne, QStringList({U("1050"), U("1011"), U("1072")}));
        EXPECT_EQ(doc.Tabella(100)->GetMarcatoreRiga(r), 2);

        // A corrected row leaves no message behind.
        KDTabDati *conti = doc.Tabella(100);
        // Writing to the row directly does not recalculate anything; the Ricalcola call below is
        // what withdraws the messages and sets the row marker back to 0.
        conti->GetRigaList(RigaList::IdListaBase).At(r).CampoDatiSetString(1011, U("1001"));
        conti->GetRigaList(RigaList::IdListaBase).At(r).CampoDatiSetString(1013, U("1"));
        conti->GetRigaList(RigaList::IdListaBase).At(r).CampoDatiRemove(1050);
        doc.Ricalcola(true, r, 1013);
        EXPECT_TRUE(msgMgr.GetListaMessaggi().isEmpty());
        EXPECT_EQ(conti->GetMarcatoreRiga(r), 0);
    }
    ToolMgr::SetMsgMgr(nullptr);
}

struct CasoRivaluta
{
    const char *nome;
    const char *classe;
    const char *differenza;
    bool atteso;
};

class TipoContiDoppiaRivaluta : public ::testing::TestWithParam<CasoRivaluta>
{};

// Column 1062 reverses the default of the class. Class 5 is revalued unless it holds "0;0"; class
// 3 is revalued only when it holds something, and there "0;0" counts as set.
TEST_P(TipoContiDoppiaRivaluta, balance_classes_unless_0_0_others_when_set)
{
    const CasoRivaluta &caso = GetParam();
    TipoContiDoppia conto;
    conto.Azzera(0);
    conto.conto = U("1000");
    conto.isConto = true;
    conto.divisa = U("USD");
    conto.classe = U(caso.classe);
    conto.classeNumero = conto.classe.toInt();
    const TipoRiga riga = Riga({{1062, caso.differenza}});
    EXPECT_EQ(conto.DaRivalutare(U("CHF"), riga), caso.atteso);
    // An account in the basic currency is not revalued, whatever its class or column 1062 say.
    conto.divisa = U("CHF");
    EXPECT_FALSE(conto.DaRivalutare(U("CHF"), riga));
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         TipoContiDoppiaRivaluta,
                         ::testing::Values(CasoRivaluta{"class5_empty", "5", "", true},
                                           CasoRivaluta{"class5_zero", "5", "0;0", false},
                                           CasoRivaluta{"class3_empty", "3", "", false},
                                           CasoRivaluta{"class3_zero", "3", "0;0", true}),
                         korvel::NomiCasi(&CasoRivaluta::nome));

// CompilaTipoConto chooses by the type of the record behind the pointer. A TipoContiDoppia is
// filled and gives true; a plain TipoContiBase is left with an empty account and gives false, as
// does a null pointer.
TEST(ContDoppiaConti, dispatcher_fills_a_double_entry_record_and_resets_others)
{
    Documento doc;
    const int r = doc.Conto(Riga({{1011, "1000"}, {1013, "4"}}));
    KDTabDati *conti = doc.Tabella(100);
    TipoContiDoppia conto;
    EXPECT_TRUE(doc.app->CompilaTipoConto(conti, r, conti->GetRighe().At(r), &conto));
    EXPECT_EQ(conto.classeNumero, 4);
    EXPECT_TRUE(conto.IsClasseValida());
    TipoContiBase base;
    EXPECT_FALSE(doc.app->CompilaTipoConto(conti, r, conti->GetRighe().At(r), &base));
    EXPECT_TRUE(base.conto.isEmpty());
    EXPECT_FALSE(doc.app->CompilaTipoConto(conti, r, conti->GetRighe().At(r), nullptr));
}

} // namespace
