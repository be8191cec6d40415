/*
 * Checks how a transaction row is read, judged and turned into amounts to post. The calls build on
 * each other: Inizializza empties the record and gives it its row number, LeggiRiga takes texts
 * and references from the row, ImpostaRegistrazioni prepares the postings, and CalcolaStato sums
 * the flags up in stato and escluso; the GetImporti methods are asked last. The fixture supplies a
 * small document in which accounts, VAT codes and items are looked up, and some tests change its
 * settings to reach single rules. RiferimentoConto and the VAT defaults of the document are
 * checked on the same data.
 */
#include "korapp/contbase/tipomovbase.h"

#include "base/services/posizionecella.h"
#include "korapp/contbase/riferimentoconto.h"
#include "tests/korapp/contbase/docmovimentiprova.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

using movprova::Campi;
using movprova::DocMovimenti;

namespace {

constexpr int kConti = ContBase::ID_TAB_CONTI;
constexpr int kMov = ContBase::ID_TAB_MOVIMENTI;
constexpr int kIva = ContBase::ID_TAB_CODICIIVA;
constexpr int kItems = ContBase::ID_TAB_ITEMS;

// Accounts, cost centres, a segment, VAT codes and items of a VAT document.
class TipoMovBaseTest : public ::testing::Test
{
protected:
    TipoMovBaseTest()
    {
        // The order of the rows is part of the test data, since lookups are checked by row index:
        // 1000 is row 0, 2200 row 1, 9000 row 2 and .P1 row 3. New accounts belong at the end. The
        // value 2 in column 1021 disables 9000 and ;P3.
        d.Aggiungi(kConti, {{1011, "1000"}, {1013, "1"}});
        d.Aggiungi(kConti, {{1011, "2200"}, {1013, "2"}});
        d.Aggiungi(kConti, {{1011, "9000"}, {1021, "2"}});
        d.Aggiungi(kConti, {{1011, ".P1"}});
        d.Aggiungi(kConti, {{1011, ",P2"}});
        d.Aggiungi(kConti, {{1011, ";P3"}, {1021, "2"}});
        d.Aggiungi(kConti, {{1011, ":A"}});
        d.Aggiungi(
            kIva,
            {{1011, "V8"}, {1016, "8.00"}, {1015, "1"}, {1017, "2200"}, {1026, "20"}, {1018, "1"}});
        d.Aggiungi(kIva, {{1011, "OFF"}, {1016, "8.00"}, {1027, "2"}, {1020, "1"}});
        d.Aggiungi(kItems, {{1011, "W1"}});
        d.Aggiungi(kItems, {{1011, "W2"}, {1014, "2"}});
        // Dates are texts in year, month, day order. Rows up to and including 31 January are
        // locked, which leaves February to December as the part of the period where a test row
        // meets neither rule.
        d.Dati().bloccoRegistrazioniData = QStringLiteral("20260131");
        d.Dati().dataInizio = QStringLiteral("20260101");
        d.Dati().dataFine = QStringLiteral("20261231");
    }

    // The base check of a transaction row.
    TipoMovBase Leggi(Campi campi)
    {
        const TipoRiga riga = contbasetest::Riga(campi);
        TipoMovBase m;
        m.Inizializza(0);
        m.LeggiRiga(riga, d.App());
        m.ImpostaRegistrazioni(d.Dati().conIva);
        // The position names the table, the list and the row. The table decides whether the period
        // and lock rules are applied, so it has to be the transactions table here.
        m.CalcolaStato(PosizioneCella(kMov, 1, 0, 0, 0), riga, d.App());
        return m;
    }
    // A row whose VAT columns agree with code V8 (VAT 8 due on 108).
    static TipoRiga RigaV8()
    {
        return contbasetest::Riga({{1010, "20260301"},
                                   {1111, "V8"},
                                   {1112, "-8.00"},
                                   {1130, "1"},
                                   {1114, "2200"},
                                   {1117, "-8"},
                                   {1124, "1"}});
    }

    DocMovimenti d;
};

TEST_F(TipoMovBaseTest, a_row_matching_its_code_posts_the_vat_with_its_sign)
{
    const TipoRiga riga = RigaV8();
    TipoMovBase m;
    m.Inizializza(4);
    m.LeggiRiga(riga, d.App());
    m.ImpostaRegistrazioni(true);
    m.CalcolaStato(PosizioneCella(kMov, 1, 4, 0, 0), riga, d.App());
    EXPECT_EQ(m.riga, 4);
    EXPECT_EQ(m.stato, 0);
    EXPECT_EQ(m.codiceIva, "V8");
    EXPECT_EQ(m.rigaCodiceIva, 0);
    EXPECT_FALSE(m.ivaDatiDiversi);
    EXPECT_EQ(m.contoIva.riga, 1);
    EXPECT_EQ(m.contoIva.tipoTabella, kConti);
    EXPECT_EQ(m.contoIva.classe, 2);
    EXPECT_TRUE(m.ivaSegnoNegativo);
    QString importo, divisa;
    // The return value says whether there is anything to post; the texts are filled through the
    // arguments. The negative sign of the row's VAT amount is kept, so -8 is posted to 2200.
    ASSERT_TRUE(m.GetImportiContoIva(importo, divisa));
    EXPECT_EQ(importo, "-8");
    EXPECT_EQ(divisa, "");
    EXPECT_EQ(m.contoIva.importoRegistrato, "-8");
}

struct CasoStato
{
    const char *nome;
    Campi campi;
    int stato;
    bool escluso;
};

// WithParamInterface and not TestWithParam, because the fixture already derives from testing::Test
// and a second Test base would make its members ambiguous.
class TipoMovBaseStato : public TipoMovBaseTest, public ::testing::WithParamInterface<CasoStato>
{};

TEST_P(TipoMovBaseStato, flags_give_state_and_exclusion)
{
    const CasoStato &c = GetParam();
    const TipoMovBase m = Leggi(c.campi);
    EXPECT_EQ(m.stato, c.stato);
    EXPECT_EQ(m.escluso, c.escluso);
}

// State 0 is no finding, 1 a warning and 2 an error. Exclusion is separate: an unknown VAT code is
// an error, but the row is not excluded. The lock includes its own date: 20260131 is refused with
// lock date 20260131, and passes once column 1050 holds 7. The period is not symmetric: a date
// before it excludes the row, one after it just warns. A bracketed VAT account becomes an error as
// soon as the row has a VAT amount.
const CasoStato kStati[] = {
    {"plain", {{1010, "20260301"}}, 0, false},
    {"on_lock_date", {{1010, "20260131"}, {1020, "P1"}}, 2, true},
    {"on_lock_date_locked", {{1010, "20260131"}, {1020, "P1"}, {1050, "7"}}, 0, false},
    {"no_date_without_accounting_data", {{1012, "note"}}, 0, false},
    {"no_date_with_cost_centre", {{1020, "P1"}}, 2, true},
    {"before_period", {{1010, "20251231"}}, 2, true},
    {"after_period", {{1010, "20270101"}}, 1, false},
    {"vat_code_unknown", {{1010, "20260301"}, {1111, "X"}}, 2, false},
    {"vat_code_bracketed", {{1010, "20260301"}, {1111, "[X]"}}, 0, false},
    {"vat_code_unusable", {{1010, "20260301"}, {1111, "OFF"}, {1112, "8.00"}}, 2, false},
    {"vat_refused", {{1010, "20260301"}, {1125, "1"}}, 2, false},
    {"credit_card", {{1010, "20260301"}, {1113, "2"}}, 1, false},
    {"cost_centre_unknown", {{1010, "20260301"}, {1021, "NONE"}}, 2, false},
    {"cost_centre_disabled", {{1010, "20260301"}, {1022, "P3"}}, 2, false},
    {"item_unknown", {{1010, "20260301"}, {1038, "W9"}}, 2, false},
    {"item_disabled", {{1010, "20260301"}, {1038, "W2"}}, 2, false},
    {"vat_account_disabled", {{1010, "20260301"}, {1114, "9000"}}, 2, false},
    {"vat_account_segment_missing", {{1010, "20260301"}, {1114, "1000:B"}}, 2, false},
    {"vat_account_segment", {{1010, "20260301"}, {1114, "1000:A"}}, 0, false},
    {"bracketed_vat_account", {{1010, "20260301"}, {1114, "[2200]"}}, 0, false},
    {"bracketed_vat_account_with_vat",
     {{1010, "20260301"}, {1114, "[2200]"}, {1117, "8"}},
     2,
     false},
};

INSTANTIATE_TEST_SUITE_P(Stati,
                         TipoMovBaseStato,
                         ::testing::ValuesIn(kStati),
                         korvel::NomiCasi(&CasoStato::nome));

TEST_F(TipoMovBaseTest, a_bracketed_vat_account_keeps_its_code_but_is_not_looked_up)
{
    // From [2200:A] the brackets and the segment are removed for codiceSenzaParentesi. codice
    // stays empty, so no row is found, and the VAT amount of 8 is left without an account to post
    // it to.
    const TipoMovBase m = Leggi({{1010, "20260301"}, {1114, "[2200:A]"}, {1117, "8"}});
    EXPECT_EQ(m.contoIva.codiceSenzaParentesi, "2200");
    EXPECT_EQ(m.contoIva.codice, "");
    EXPECT_EQ(m.contoIva.codiceCompleto, "");
    EXPECT_TRUE(m.contoIva.nonTrovato);
    EXPECT_FALSE(m.contoIva.registra);
    QString importo, divisa;
    EXPECT_FALSE(m.GetImportiContoIva(importo, divisa));
}

TEST_F(TipoMovBaseTest, a_generated_row_is_read_no_further_than_date_and_code)
{
    TipoRiga riga = contbasetest::Riga({{1010, "20260301"}, {2, "S1"}, {1111, "X"}, {1020, "P1"}});
    // Row type 2 ends the reading early. X would otherwise be reported as an unknown VAT code and
    // P1 would become .P1, so the empty texts below show that neither column was reached.
    riga.tipoRiga = 2;
    TipoMovBase m;
    m.Inizializza(0);
    m.LeggiRiga(riga, d.App());
    EXPECT_EQ(m.data, "20260301");
    EXPECT_EQ(m.sysCod, "S1");
    EXPECT_EQ(m.codiceIvaTesto, "");
    EXPECT_FALSE(m.ivaNonTrovato);
    EXPECT_EQ(m.cc1.codice, "");
}

TEST_F(TipoMovBaseTest, a_minus_cost_centre_takes_its_prefix_and_posts_negative)
{
    TipoRiga riga = contbasetest::Riga({{1010, "20260301"}, {1020, "-P1"}, {1021, "P2"}});
    TipoMovBase m;
    m.Inizializza(0);
    m.LeggiRiga(riga, d.App());
    // The row holds no cost centre amounts, so they are set by hand between reading and posting.
    // The prefix depends on the column: -P1 in 1020 becomes .P1 with negativo set, and P2 in 1021
    // becomes ,P2. The minus then turns 50.00 into -50.00.
    m.cc1.importo = QStringLiteral("50.00");
    m.cc2.importo = QStringLiteral("50.00");
    m.cc3.importo = QStringLiteral("50.00"); // no cost centre 3: nothing to post to
    m.ImpostaRegistrazioni(true);
    m.CalcolaStato(PosizioneCella(kMov, 1, 0, 0, 0), riga, d.App());
    EXPECT_EQ(m.cc1.codice, ".P1");
    EXPECT_TRUE(m.cc1.negativo);
    EXPECT_EQ(m.cc1.riga, 3);
    EXPECT_EQ(m.cc2.codice, ",P2");
    EXPECT_FALSE(m.cc2.negativo);
    EXPECT_TRUE(m.conDatiContabili);
    EXPECT_FALSE(m.ccSegnoMeno);
    EXPECT_EQ(m.stato, 0);
    QString importo, divisa;
    ASSERT_TRUE(m.GetImportiCc1(importo, divisa));
    EXPECT_EQ(importo, "-50.00");
    ASSERT_TRUE(m.GetImportiCc2(importo, divisa));
    EXPECT_EQ(importo, "50.00");
    EXPECT_FALSE(m.GetImportiCc3(importo, divisa));
}

TEST(TipoMovBaseCassa, a_minus_cost_centre_warns_where_the_sign_is_the_amounts)
{
    DocMovimenti d(contbasetest::T(110, 110));
    // With this setting the same -P1 raises ccSegnoMeno and state 1. It is a warning and no
    // refusal: 20.00 is still registered as -20.00.
    d.Dati().segnoCCisSegnoImporto = true;
    d.Aggiungi(ContBase::ID_TAB_CONTI, {{1011, ".P1"}});
    const TipoRiga riga = contbasetest::Riga({{1010, "20260301"}, {1020, "-P1"}});
    TipoMovBase m;
    m.Inizializza(0);
    m.LeggiRiga(riga, d.App());
    m.cc1.importo = QStringLiteral("20.00");
    m.ImpostaRegistrazioni(true);
    m.CalcolaStato(PosizioneCella(kMov, 1, 0, 0, 0), riga, d.App());
    EXPECT_TRUE(m.ccSegnoMeno);
    EXPECT_EQ(m.stato, 1);
    EXPECT_EQ(m.cc1.importoRegistrato, "-20.00");
}

TEST_F(TipoMovBaseTest, vat_data_that_differ_from_the_code_are_an_error)
{
    TipoRiga riga = RigaV8();
    d.Dati().utenteModificaIvaImportoBaseIs = false;
    riga.CampoDatiSetString(1131, QStringLiteral("1"));
    TipoMovBase uguale;
    uguale.LeggiRiga(riga, d.App());
    EXPECT_FALSE(uguale.ivaDatiDiversi);

    // The code's rate changed after the row was calculated.
    d.Imposta(kIva, 0, 1016, "10.00");
    TipoMovBase diverso;
    diverso.LeggiRiga(riga, d.App());
    EXPECT_TRUE(diverso.ivaDatiDiversi);
    // The rate is put back to 8.00, so that the next difference can come from the amount type
    // alone.
    d.Imposta(kIva, 0, 1016, "8.00");

    // A different amount type counts only when the user may not change it.
    riga.CampoDatiSetString(1131, QStringLiteral("0"));
    TipoMovBase tipo;
    tipo.LeggiRiga(riga, d.App());
    EXPECT_TRUE(tipo.ivaDatiDiversi);
    d.Dati().utenteModificaIvaImportoBaseIs = true;
    TipoMovBase tipoUtente;
    tipoUtente.LeggiRiga(riga, d.App());
    EXPECT_FALSE(tipoUtente.ivaDatiDiversi);

    // An empty VAT account of the code is the document's default.
    d.Imposta(kIva, 0, 1017, "");
    d.Dati().contoIva = QStringLiteral("2200");
    TipoMovBase predefinito;
    predefinito.LeggiRiga(riga, d.App());
    EXPECT_FALSE(predefinito.ivaDatiDiversi);
}

TEST_F(TipoMovBaseTest, credit_card_percentage_with_a_net_amount_type_warns_twice)
{
    const TipoMovBase m = Leggi({{1010, "20260301"}, {1111, "V8"}, {1113, "2"}, {1131, "1"}});
    EXPECT_TRUE(m.percCcPresente);
    EXPECT_TRUE(m.percCcConTipoImporto);
    const TipoMovBase inutilizzabile =
        Leggi({{1010, "20260301"}, {1111, "OFF"}, {1113, "2"}, {1131, "1"}});
    EXPECT_FALSE(inutilizzabile.percCcConTipoImporto);
    EXPECT_TRUE(inutilizzabile.ivaNonAvvisare);
}

TEST_F(TipoMovBaseTest, disabled_references_are_not_posted)
{
    TipoRiga riga =
        contbasetest::Riga({{1010, "20260301"}, {1022, "P3"}, {1114, "9000"}, {1117, "5"}});
    TipoMovBase m;
    m.LeggiRiga(riga, d.App());
    m.cc3.importo = QStringLiteral("5");
    m.ImpostaRegistrazioni(true);
    m.CalcolaStato(PosizioneCella(kMov, 1, 0, 0, 0), riga, d.App());
    EXPECT_TRUE(m.cc3.disabilitato);
    EXPECT_TRUE(m.cc3.erroreRiassunto);
    EXPECT_TRUE(m.contoIva.disabilitato);
    EXPECT_TRUE(m.contoIvaNonRegistrabile);
    EXPECT_EQ(m.stato, 2);
    QString importo, divisa;
    EXPECT_FALSE(m.GetImportiCc3(importo, divisa));
    EXPECT_FALSE(m.GetImportiContoIva(importo, divisa));
}

TEST_F(TipoMovBaseTest, an_excluded_row_posts_nothing)
{
    TipoRiga riga = RigaV8();
    // 15 January lies inside the period but before the lock date, so the exclusion tested here
    // comes from the lock.
    riga.CampoDatiSetString(1010, QStringLiteral("20260115"));
    riga.CampoDatiSetString(1020, QStringLiteral("P1"));
    TipoMovBase m;
    m.LeggiRiga(riga, d.App());
    m.cc1.importo = QStringLiteral("108");
    m.ImpostaRegistrazioni(true);
    m.CalcolaStato(PosizioneCella(kMov, 1, 0, 0, 0), riga, d.App());
    EXPECT_TRUE(m.dataBloccata);
    EXPECT_TRUE(m.escluso);
    // The texts start as x to show that a refused call empties them and does not leave the
    // caller's old values.
    QString importo = QStringLiteral("x"), divisa = QStringLiteral("x");
    EXPECT_FALSE(m.GetImportiContoIva(importo, divisa));
    EXPECT_EQ(importo, "");
    EXPECT_EQ(divisa, "");
    EXPECT_FALSE(m.GetImportiCc1(importo, divisa));
    EXPECT_EQ(m.cc1.importoRegistrato, "");
}

TEST_F(TipoMovBaseTest, period_and_lock_apply_to_transaction_rows_only)
{
    const TipoRiga riga = contbasetest::Riga({{1010, "20250101"}, {1020, "P1"}});
    TipoMovBase m;
    m.LeggiRiga(riga, d.App());
    // On 1 January 2025 a transaction row would be before the period and locked; the same row in
    // the budget table gets state 0.
    m.CalcolaStato(PosizioneCella(ContBase::ID_TAB_BUDGET, 1, 0, 0, 0), riga, d.App());
    EXPECT_FALSE(m.primaDelPeriodo);
    EXPECT_FALSE(m.dataBloccata);
    EXPECT_EQ(m.stato, 0);
}

TEST_F(TipoMovBaseTest, item_quantity_takes_the_sign_of_the_item_code)
{
    const TipoMovBase m = Leggi({{1010, "20260301"}, {1038, "-W1"}, {1035, "3.5"}});
    EXPECT_EQ(m.item.codice, "W1");
    EXPECT_TRUE(m.item.negativo);
    EXPECT_EQ(m.item.riga, 0);
    EXPECT_EQ(m.item.importo, "-3.5");
    // The sign of the code replaces the sign of the quantity and is not multiplied with it: -W1
    // with 3.5 gives -3.5, and W1 with -3.5 gives 3.5.
    const TipoMovBase positivo = Leggi({{1010, "20260301"}, {1038, "W1"}, {1035, "-3.5"}});
    EXPECT_EQ(positivo.item.importo, "3.5");
}

TEST_F(TipoMovBaseTest, reinitialising_clears_every_flag_and_reference)
{
    TipoMovBase m = Leggi({{1111, "X"}, {1020, "NONE"}, {1038, "W9"}, {1113, "1"}});
    ASSERT_EQ(m.stato, 2);
    m.Inizializza(3);
    EXPECT_EQ(m.stato, 0);
    EXPECT_EQ(m.riga, 3);
    EXPECT_FALSE(m.ivaNonTrovato);
    EXPECT_FALSE(m.percCcPresente);
    EXPECT_FALSE(m.cc1.nonTrovato);
    EXPECT_EQ(m.cc1.riga, -1);
    EXPECT_EQ(m.item.testo, "");
    EXPECT_EQ(m.rigaCodiceIva, -1);
    EXPECT_TRUE(m.importo.IsZero());
}

struct CasoImposta
{
    const char *nome;
    const char *testo;
    int riga;
    bool registra;
    bool nonTrovato;
    bool disabilitato;
    bool erroreSegmenti;
};

class RiferimentoContoImposta : public TipoMovBaseTest,
                                public ::testing::WithParamInterface<CasoImposta>
{};

TEST_P(RiferimentoContoImposta, account_of_an_account_card)
{
    const CasoImposta &c = GetParam();
    RiferimentoConto r;
    r.Imposta(d.App(), QString::fromUtf8(c.testo));
    EXPECT_EQ(r.testo, c.testo);
    EXPECT_EQ(r.riga, c.riga);
    EXPECT_EQ(r.registra, c.registra);
    EXPECT_EQ(r.nonTrovato, c.nonTrovato);
    EXPECT_EQ(r.disabilitato, c.disabilitato);
    EXPECT_EQ(r.erroreSegmenti, c.erroreSegmenti);
}

// registra tells whether the account may be posted to: a missing segment keeps it true and sets
// erroreSegmenti, while the disabled 9000 is found at row 2 and gets false. A bracketed text is
// not looked up and, unlike an unknown account, is not reported as not found.
const CasoImposta kImposta[] = {
    {"found", "1000", 0, true, false, false, false},
    {"with_segment", "1000:A", 0, true, false, false, false},
    {"missing_segment", "1000:B", 0, true, false, false, true},
    {"disabled", "9000", 2, false, false, true, false},
    // Not found: no row whose Disable could be read.
    {"not_found", "4711", -1, false, true, false, false},
    {"bracketed", "[1000]", -1, false, false, false, false},
    {"empty", "", -1, false, false, false, false},
};

INSTANTIATE_TEST_SUITE_P(Testi,
                         RiferimentoContoImposta,
                         ::testing::ValuesIn(kImposta),
                         korvel::NomiCasi(&CasoImposta::nome));

TEST_F(TipoMovBaseTest, vat_defaults_come_from_the_code)
{
    TipoRiga riga = contbasetest::Riga({{1111, "-[V8]"}});
    d.Dati().utenteModificaIvaImportoBaseIs = true;
    EXPECT_TRUE(d.App()->CompletaDaCodiceIva(riga, true, true));
    EXPECT_EQ(riga.CampoDatiGetString(1116), "20");
    EXPECT_EQ(riga.CampoDatiGetString(1131), "1");

    TipoRiga soloPerc = contbasetest::Riga({{1111, "V8"}});
    // This setting decides whether the amount type in column 1131 is filled: with true the row
    // above gets 1, with false the column stays empty and just the percentage 20 is copied.
    d.Dati().utenteModificaIvaImportoBaseIs = false;
    EXPECT_TRUE(d.App()->CompletaDaCodiceIva(soloPerc, true, true));
    EXPECT_EQ(soloPerc.CampoDatiGetString(1116), "20");
    EXPECT_EQ(soloPerc.CampoDatiGetString(1131), "");

    // A percentage already in the row wins: 5 stays and the code's 20 is not copied.
    TipoRiga tra = contbasetest::Riga({{1111, "[V8]"}, {1116, "5"}});
    EXPECT_TRUE(d.App()->CompletaDaCodiceIva(tra, true, true));
    EXPECT_EQ(tra.CampoDatiGetString(1116), "5");

    // On a document of type 100, 100 the call returns false for a row that it completed in the VAT
    // document above.
    contbasetest::DocumentoProva senzaIva(contbasetest::T(100, 100), {});
    EXPECT_FALSE(senzaIva.app->CompletaDaCodiceIva(riga, true, true));
}

} // namespace
