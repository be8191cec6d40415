/*
 * Checks how VAT is worked out for a single row and what the result does to balances, journal, VAT
 * reports, saved files and locked rows. The first tests put VAT codes into a DocIva document, run
 * TipoCalcIva::CalcolaRiga on a row and compare the object's results with the texts written to
 * that row; a code has to be in the table before a row naming it is calculated. The later tests
 * work on whole documents and gather their figures with FigureDoppia. Their common subject is the
 * sign of the posted VAT in field 1117.
 */
#include "korapp/contbase/tipocalciva.h"

#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/selection/accountingcalc.h"
#include "korapp/contbase/statoblocco.h"
#include "korapp/contbase/tipomovcassa.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/contbase/docivatestsupport.h"
#include "tests/korapp/doppiaba/contcassatestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

using namespace contbasetest;

namespace {

// 8 % of a gross amount as a rate on the net amount: of 100 gross, 8 is VAT and 92 is net, and 8 /
// 92 is 8.6956... %, written here with 34 significant digits.
const char *const kPerc8 = "8.695652173913043478260869565217391";

// A document with VAT, amounts with 0 decimals rounded half up, the amount
// type taken from the code.
struct DocIva
{
    DocIva()
        : doc(T(100, 110), {ContBase::ID_TAB_CODICIIVA})
    {
        doc.cartella->GetParametri().arrotonda = CArrotonda(0, CArrotonda::ARROT_HALF_UP);
        // While this is false the amount type comes from the VAT code. The test on the user-edited
        // type sets it to true and gets the type from field 1131 of the row.
        doc.app->datiBaseConta.utenteModificaIvaImportoBaseIs = false;
        // The calculation copies this account into field 1114 of the row, where the table test
        // expects it.
        doc.app->datiBaseConta.contoIva = QStringLiteral("2200");
    }
    // May be called again after a calculation: the test of the refused amount adds a second code
    // and calculates the same row with it.
    void Codice(const TipoRiga &riga)
    {
        Aggiungi(doc.cartella.get(), ContBase::ID_TAB_CODICIIVA, riga);
    }
    DocumentoProva doc;
};

// tipo says what the entered amount is: "0" includes the VAT, "1" is net, "2" is the VAT itself,
// and "3" computes no VAT. alLordo marks perc as a rate on the gross amount, and passo is the
// rounding step, empty for none.
TipoRiga CodiceIva(const char *codice,
                   const char *perc,
                   bool dovuta,
                   const char *tipo,
                   bool alLordo,
                   const char *passo)
{
    TipoRiga r = Riga({{1011, codice}, {1016, perc}, {1018, tipo}, {1021, passo}});
    // A flag that is off leaves its field unset instead of storing a "0".
    if (dovuta)
        r.CampoDatiSetString(1015, QStringLiteral("1"));
    if (alLordo)
        r.CampoDatiSetString(1019, QStringLiteral("1"));
    return r;
}

// Expected values are compared as text, so "108" and "108.00" differ. An amount taken over as
// entered keeps its decimals, while a computed one has none here.
struct CasoTabella
{
    const char *nome;
    bool dovuta;
    const char *tipo;
    bool alLordo;
    const char *passo;
    const char *nonDed;
    const char *importo;
    const char *percPerCalcolo;
    const char *percEffettiva;
    const char *contoCompleto;
    const char *contoSenzaIva;
};

class TipoCalcIvaTabella : public ::testing::TestWithParam<CasoTabella>
{};

TEST_P(TipoCalcIvaTabella, row_results_follow_the_code)
{
    const CasoTabella &c = GetParam();
    DocIva d;
    d.Codice(CodiceIva("V", "8.00", c.dovuta, c.tipo, c.alLordo, c.passo));
    TipoRiga mov = Riga({{1111, "V"}, {1116, c.nonDed}});

    TipoCalcIva calc(d.doc.app);
    ASSERT_TRUE(calc.CalcolaRiga(mov, QString::fromUtf8(c.importo)));

    EXPECT_EQ(calc.csPercIvaPerCalcolo, c.percPerCalcolo);
    EXPECT_EQ(calc.csPercivaEffettiva, c.percEffettiva);
    EXPECT_EQ(calc.csImportoRegContoCompleto, c.contoCompleto);
    EXPECT_EQ(calc.csImportoRegContoSenzaIva, c.contoSenzaIva);
    EXPECT_TRUE(calc.rigaModificata);
    // The row has to hold the same texts as the result fields of the object.
    EXPECT_EQ(mov.CampoDatiGetString(1119), c.percEffettiva);
    EXPECT_EQ(mov.CampoDatiGetString(1121), c.contoCompleto);
    EXPECT_EQ(mov.CampoDatiGetString(1122), c.contoSenzaIva);
    EXPECT_EQ(mov.CampoDatiGetString(1114), "2200");
    // Field 1112 keeps the rate of the code, signed by the due flag. It stays at 8.00 even where
    // the calculation uses the longer rate on the net amount.
    EXPECT_EQ(mov.CampoDatiGetString(1112), c.dovuta ? "-8.00" : "8.00");
    EXPECT_EQ(mov.CampoDatiGetString(1124), c.dovuta ? "1" : "");
    EXPECT_EQ(mov.CampoDatiGetString(1125), "");

    // A credit-card percentage changes nothing on a net or VAT amount.
    if (QLatin1String(c.tipo) != QLatin1String("0")) {
        // The row already holds the results of the first run, so rigaModificata staying false
        // below proves that the percentage altered none of the stored results.
        mov.CampoDatiSetString(1113, QStringLiteral("11.00"));
        TipoCalcIva conCc(d.doc.app);
        ASSERT_TRUE(conCc.CalcolaRiga(mov, QString::fromUtf8(c.importo)));
        EXPECT_FALSE(conCc.rigaModificata);
        EXPECT_EQ(conCc.csImportoTrattCC, "");
    }
}

// In gross_with_vat 8 % of 108.70 is 8.696, rounded to 9; against a net amount of 100 that is an
// effective rate of 9.00. In due_net_nonded 100 net carries 8 of VAT, of which 13 %, 1.04 rounded
// to 1, is not deductible, so the amount without VAT is 101. In gross_step_negative the entered
// amount is negative, yet the account amounts come out positive.
const CasoTabella kTabella[] = {
    {"due_with_vat", true, "0", false, "", "", "108.00", "8.00", "-8.00", "108.00", "100"},
    {"net", false, "1", false, "", "", "100.00", "8.00", "8.00", "108", "100"},
    {"vat_amount", false, "2", false, "", "", "8.00", "8.00", "8.00", "8.00", ""},
    {"gross_with_vat", false, "0", true, "", "", "108.70", kPerc8, "9.00", "108.70", "100"},
    {"gross_net", false, "1", true, "", "", "100.00", kPerc8, "9.00", "109", "100"},
    {"gross_vat_amount", false, "2", true, "", "", "8.70", kPerc8, "8.70", "8.70", ""},
    {"vat_amount_nonded", false, "2", false, "", "13.00", "8.00", "8.00", "8.00", "8.00", "1"},
    {"gross_step_negative",
     false,
     "0",
     true,
     "0.05",
     "",
     "-108.70",
     kPerc8,
     "9.00",
     "108.70",
     "100"},
    {"due_net_nonded", true, "1", false, "", "13.00", "100.00", "8.00", "-8.00", "108", "101"},
    {"due_gross_step_nonded",
     true,
     "0",
     true,
     "0.05",
     "13.00",
     "108.70",
     kPerc8,
     "-9.00",
     "108.70",
     "101"},
    {"due_gross_vat_step_nonded",
     true,
     "2",
     true,
     "0.05",
     "13.00",
     "-8.70",
     kPerc8,
     "-8.70",
     "8.70",
     "1"},
};

INSTANTIATE_TEST_SUITE_P(Tabella,
                         TipoCalcIvaTabella,
                         ::testing::ValuesIn(kTabella),
                         korvel::NomiCasi(&CasoTabella::nome));

struct CasoSegno
{
    const char *nome;
    bool dovuta;
    const char *codice;
    const char *iva;
    const char *imponibile;
    const char *percRiga;
};

class TipoCalcIvaSegno : public ::testing::TestWithParam<CasoSegno>
{};

// Two switches act on the signs. The due flag turns the VAT and the rate but not the taxable
// amount; a minus before the code turns all three. With both set, as in due_minus, the VAT is back
// at 8 while the taxable amount is -100.
TEST_P(TipoCalcIvaSegno, due_flag_and_minus_sign_give_the_signs)
{
    const CasoSegno &c = GetParam();
    DocIva d;
    d.Codice(CodiceIva("V", "8.00", c.dovuta, "1", false, ""));
    TipoRiga mov = Riga({{1111, c.codice}});
    TipoCalcIva calc(d.doc.app);
    ASSERT_TRUE(calc.CalcolaRiga(mov, QStringLiteral("100")));
    EXPECT_EQ(mov.CampoDatiGetString(1115), c.iva);
    // No non-deductible percentage is set, so the posted VAT equals the computed VAT, sign
    // included.
    EXPECT_EQ(mov.CampoDatiGetString(1117), c.iva);
    EXPECT_EQ(mov.CampoDatiGetString(1100), c.imponibile);
    EXPECT_EQ(mov.CampoDatiGetString(1112), c.percRiga);
    // The amounts on the account are never signed.
    EXPECT_EQ(mov.CampoDatiGetString(1121), "108");
    EXPECT_EQ(mov.CampoDatiGetString(1122), "100");
}

// In "-[V]" the bracket comes after the minus and V is still used as the code. A text that starts
// with the bracket counts as no code, as the bracketed case in kCodici shows.
const CasoSegno kSegni[] = {
    {"due_minus", true, "-V", "8", "-100", "8.00"},
    {"not_due_minus", false, "-V", "-8", "-100", "-8.00"},
    {"due", true, "V", "-8", "100", "-8.00"},
    {"not_due", false, "V", "8", "100", "8.00"},
    {"due_minus_in_brackets_inside", true, "-[V]", "8", "-100", "8.00"},
};

INSTANTIATE_TEST_SUITE_P(Segni,
                         TipoCalcIvaSegno,
                         ::testing::ValuesIn(kSegni),
                         korvel::NomiCasi(&CasoSegno::nome));

TEST(TipoCalcIva, rate_on_gross_gives_the_rate_on_net_at_full_precision)
{
    QString perc;
    // The default rounding and the empty step leave the quotient unrounded, so it can be compared
    // with kPerc8 digit by digit.
    CalcolaPercAlLordo(QStringLiteral("1"), QStringLiteral("8"), perc, CArrotonda(), QString());
    EXPECT_EQ(perc, kPerc8);
    // 100 % and more, zero and negative rates have no rate on the net amount.
    for (const char *r : {"100", "150", "0", "-8"}) {
        CalcolaPercAlLordo(
            QStringLiteral("1"), QString::fromUtf8(r), perc, CArrotonda(), QString());
        // In the first round perc still holds kPerc8, so an empty text here also shows that the
        // function clears its output when there is no rate.
        EXPECT_EQ(perc, "") << r;
    }
    // With an empty first argument the rate is not on the gross amount and passes through as it
    // is, so 100 is allowed here.
    CalcolaPercAlLordo(QString(), QStringLiteral("100"), perc, CArrotonda(), QString());
    EXPECT_EQ(perc, "100");
}

TEST(TipoCalcIva, amount_type_3_and_a_100_percent_rate_on_gross_compute_no_vat)
{
    DocIva d;
    d.Codice(CodiceIva("T3", "8.00", false, "3", false, ""));
    d.Codice(CodiceIva("G100", "100", false, "0", true, ""));

    TipoRiga mov = Riga({{1111, "T3"}});
    TipoCalcIva tipo3(d.doc.app);
    ASSERT_TRUE(tipo3.CalcolaRiga(mov, QStringLiteral("100")));
    EXPECT_EQ(tipo3.importoBaseIs, 3);
    EXPECT_EQ(tipo3.csImportoIva, "");
    EXPECT_EQ(tipo3.csImponibile, "");
    EXPECT_EQ(tipo3.csImportoRegContoCompleto, "");
    // Type 3 leaves the amounts empty, but the row still records the type and the rate.
    EXPECT_EQ(mov.CampoDatiGetString(1131), "3");
    EXPECT_EQ(mov.CampoDatiGetString(1112), "8.00");

    TipoRiga lordo = Riga({{1111, "G100"}});
    TipoCalcIva cento(d.doc.app);
    ASSERT_TRUE(cento.CalcolaRiga(lordo, QStringLiteral("100")));
    // A rate of 100 % on the gross amount would leave a net amount of zero to divide by. No rate
    // is given, no VAT is computed, and the entered 100 stays as the taxable amount.
    EXPECT_EQ(cento.csPercIvaPerCalcolo, "");
    EXPECT_EQ(cento.csImportoIva, "");
    EXPECT_EQ(cento.csImponibile, "100");
    EXPECT_EQ(lordo.CampoDatiGetString(1115), "");
    EXPECT_EQ(lordo.CampoDatiGetString(1122), "100");
}

TEST(TipoCalcIva, a_repeated_write_leaves_the_row_unchanged)
{
    DocIva d;
    d.Codice(CodiceIva("V", "8.00", false, "0", false, ""));
    TipoRiga mov = Riga({{1111, "V"}});
    TipoCalcIva primo(d.doc.app);
    ASSERT_TRUE(primo.CalcolaRiga(mov, QStringLiteral("108")));
    EXPECT_TRUE(primo.rigaModificata);
    // A new object makes sure that the flag set by the first run cannot show up in the second
    // check.
    TipoCalcIva secondo(d.doc.app);
    ASSERT_TRUE(secondo.CalcolaRiga(mov, QStringLiteral("108")));
    EXPECT_FALSE(secondo.rigaModificata);

    // Clearing a row without results changes nothing.
    TipoRiga vuota = Riga({{1010, "20260101"}});
    TipoCalcIva cancella(d.doc.app);
    EXPECT_FALSE(cancella.CancellaRisultatiInRiga(vuota));
}

TEST(TipoCalcIva, vat_above_the_amount_is_refused_and_marks_the_row)
{
    DocIva d;
    d.Codice(CodiceIva("X", "150", false, "1", false, ""));
    // Fields 1115 and 1100 start with old results, so the test can see them removed. At 150 % the
    // VAT on 100 would be 150, more than the amount itself.
    TipoRiga mov = Riga({{1111, "X"}, {1115, "5"}, {1100, "3"}});
    TipoCalcIva calc(d.doc.app);
    EXPECT_FALSE(calc.CalcolaRiga(mov, QStringLiteral("100")));
    EXPECT_TRUE(calc.errIvaMaggioreImportoReg);
    EXPECT_TRUE(calc.rigaModificata);
    // Field 1125 is the marker of this refusal. The code in 1111 stays, so that the user can still
    // see and correct it.
    EXPECT_EQ(mov.CampoDatiGetString(1125), "1");
    EXPECT_EQ(mov.CampoDatiGetString(1115), "");
    EXPECT_EQ(mov.CampoDatiGetString(1100), "");
    EXPECT_EQ(mov.CampoDatiGetString(1111), "X");

    // Refused again: the marker is already there, nothing changes.
    TipoCalcIva ancora(d.doc.app);
    EXPECT_FALSE(ancora.CalcolaRiga(mov, QStringLiteral("100")));
    EXPECT_FALSE(ancora.rigaModificata);

    // Corrected: the results replace the marker.
    d.Codice(CodiceIva("Y", "50", false, "1", false, ""));
    mov.CampoDatiSetString(1111, QStringLiteral("Y"));
    TipoCalcIva corretto(d.doc.app);
    // At 50 % the VAT on 100 is 50, which does not exceed the amount, so the row is calculated.
    EXPECT_TRUE(corretto.CalcolaRiga(mov, QStringLiteral("100")));
    EXPECT_EQ(mov.CampoDatiGetString(1125), "");
    EXPECT_EQ(mov.CampoDatiGetString(1115), "50");
}

// When both flags are false the row is taken as having no code, which is not an error of the code.
struct CasoCodice
{
    const char *nome;
    const char *codice;
    bool nonTrovato;
    bool disabilitato;
};

class TipoCalcIvaCodice : public ::testing::TestWithParam<CasoCodice>
{};

TEST_P(TipoCalcIvaCodice, a_code_without_usable_row_removes_the_results)
{
    const CasoCodice &c = GetParam();
    DocIva d;
    d.Codice(CodiceIva("V", "8.00", false, "0", false, ""));
    TipoRiga off = CodiceIva("OFF", "8.00", false, "0", false, "");
    // This value in field 1027 makes the code disabled: it is found in the table but may not be
    // used.
    off.CampoDatiSetString(1027, QStringLiteral("2"));
    d.Codice(off);
    // The row starts with results from an earlier calculation, to show which fields a failed one
    // empties. Field 1116 is different, being an entry of the user.
    TipoRiga mov = Riga({{1111, c.codice}, {1115, "8"}, {1112, "8.00"}, {1116, "10"}, {1131, "1"}});

    TipoCalcIva calc(d.doc.app);
    EXPECT_FALSE(calc.CalcolaRiga(mov, QStringLiteral("108")));
    EXPECT_EQ(calc.errCodiceIvaNonTrovato, c.nonTrovato);
    EXPECT_EQ(calc.errCodiceIvaDisabilitato, c.disabilitato);
    EXPECT_TRUE(calc.rigaModificata);
    EXPECT_EQ(mov.CampoDatiGetString(1115), "");
    EXPECT_EQ(mov.CampoDatiGetString(1112), "");
    EXPECT_EQ(mov.CampoDatiGetString(1125), "");
    EXPECT_EQ(mov.CampoDatiGetString(1131), "");
    // The non-deductible percentage is the user's while the row has a code.
    const bool senzaCodice = QString::fromUtf8(c.codice).isEmpty()
                             || QString::fromUtf8(c.codice).startsWith(QLatin1Char('['));
    EXPECT_EQ(mov.CampoDatiGetString(1116), senzaCodice ? "" : "10");
}

// V exists in the table, yet "[V]" behaves like an empty code: neither error is set and the
// results are removed. W is missing from the table, and OFF is there but disabled.
const CasoCodice kCodici[] = {
    {"empty", "", false, false},
    {"bracketed", "[V]", false, false},
    {"unknown", "W", true, false},
    {"disabled", "OFF", false, true},
};

INSTANTIATE_TEST_SUITE_P(Codici,
                         TipoCalcIvaCodice,
                         ::testing::ValuesIn(kCodici),
                         korvel::NomiCasi(&CasoCodice::nome));

TEST(TipoCalcIva, without_vat_codes_table_the_row_is_untouched)
{
    DocumentoProva doc(T(100, 100), {});
    TipoRiga mov = Riga({{1111, "V"}, {1115, "8"}});
    TipoCalcIva calc(doc.app);
    // With no table of VAT codes the old 8 stays in the row. This differs from an unknown code in
    // an existing table, where the results are removed.
    EXPECT_FALSE(calc.CalcolaRiga(mov, QStringLiteral("108")));
    EXPECT_EQ(mov.CampoDatiGetString(1115), "8");

    // A null application is accepted: the calculation returns false and leaves the row as it was.
    TipoCalcIva senzaApp(nullptr);
    EXPECT_FALSE(senzaApp.CalcolaRiga(mov, QStringLiteral("108")));
    EXPECT_EQ(mov.CampoDatiGetString(1115), "8");
}

TEST(TipoCalcIva, credit_card_percentage_grosses_the_amount_up)
{
    DocIva d;
    d.Codice(CodiceIva("V", "25", false, "0", false, ""));
    // 20 % goes to the card, so 100 is the remaining 80 % of a gross 125 and the card share is 25.
    // At 25 % VAT included, 125 splits into 100 taxable and 25 VAT. The entered amount is
    // negative, but the results are positive.
    TipoRiga mov = Riga({{1111, "V"}, {1113, "20"}});
    TipoCalcIva calc(d.doc.app);
    ASSERT_TRUE(calc.CalcolaRiga(mov, QStringLiteral("-100")));
    EXPECT_EQ(mov.CampoDatiGetString(1142), "25");
    EXPECT_EQ(calc.csImportoLordo, "125");
    EXPECT_EQ(mov.CampoDatiGetString(1115), "25");
    EXPECT_EQ(mov.CampoDatiGetString(1100), "100");
}

TEST(TipoCalcIva, credit_card_percentage_of_100_or_more_computes_nothing)
{
    DocIva d;
    d.Codice(CodiceIva("V", "8.00", false, "0", false, ""));
    // At 100 % nothing would remain to gross up, and above that the remainder would be negative.
    // The old VAT is removed, but marker 1125 stays empty because it belongs to the refusal of VAT
    // above the amount.
    for (const char *perc : {"100", "120.5"}) {
        TipoRiga mov = Riga({{1111, "V"}, {1113, perc}, {1115, "8"}});
        TipoCalcIva calc(d.doc.app);
        EXPECT_FALSE(calc.CalcolaRiga(mov, QStringLiteral("108"))) << perc;
        EXPECT_TRUE(calc.errImpossibileCalcolare) << perc;
        EXPECT_EQ(calc.csImportoLordo, "") << perc;
        EXPECT_EQ(calc.csImportoTrattCC, "") << perc;
        EXPECT_EQ(mov.CampoDatiGetString(1115), "") << perc;
        EXPECT_EQ(mov.CampoDatiGetString(1142), "") << perc;
        EXPECT_EQ(mov.CampoDatiGetString(1125), "") << perc;
    }
}

TEST(TipoCalcIva, zero_non_deductible_percentage_posts_the_whole_vat)
{
    QString contab;
    CalcolaIvaContabilizzata(
        QStringLiteral("8"), QStringLiteral("0"), contab, CArrotonda(0, 3), QString());
    EXPECT_EQ(contab, "8");
    CalcolaIvaContabilizzata(
        QStringLiteral("8.00"), QStringLiteral("-50"), contab, CArrotonda(2, 3), QString());
    // Half of 8.00 remains. Subtracting a negative share as it stands would have given 12.00.
    EXPECT_EQ(contab, "4.00");
}

TEST(TipoCalcIva, user_edited_amount_type_comes_from_the_row)
{
    DocIva d;
    d.doc.app->datiBaseConta.utenteModificaIvaImportoBaseIs = true;
    d.Codice(CodiceIva("V", "8.00", false, "0", false, ""));
    // The two types give different VAT, so the source of the type shows in the result: type 1 from
    // the row makes 100 net and the VAT 8, while type 0 from the code would take 100 as gross and
    // give 7.41, rounded to 7.
    TipoRiga mov = Riga({{1111, "V"}, {1131, "1"}});
    TipoCalcIva calc(d.doc.app);
    ASSERT_TRUE(calc.CalcolaRiga(mov, QStringLiteral("100")));
    EXPECT_EQ(mov.CampoDatiGetString(1115), "8");
    EXPECT_EQ(mov.CampoDatiGetString(1131), "1");

    // From text the code's type holds.
    TipoCalcIva daTesto(d.doc.app);
    ASSERT_TRUE(daTesto.LeggiCodiceIvaDaTesto(QStringLiteral("-V")));
    EXPECT_TRUE(daTesto.codIvaInverti);
    EXPECT_EQ(daTesto.importoBaseIs, 0);
    EXPECT_EQ(daTesto.nrRigaCodIva, 0);
}

TEST(TipoCalcIva, results_read_back_from_the_row)
{
    DocIva d;
    d.Codice(CodiceIva("V", "8.00", true, "0", true, "0.05"));
    // The code is due and has a minus before it, so the VAT is positive again while the taxable
    // amount is negative. Both signs have to survive the way through the row.
    TipoRiga mov = Riga({{1111, "-V"}});
    TipoCalcIva calc(d.doc.app);
    ASSERT_TRUE(calc.CalcolaRiga(mov, QStringLiteral("108.70")));

    // A second object that has calculated nothing itself. It splits "-V" into the plain code and
    // the inversion flag.
    TipoCalcIva letto(d.doc.app);
    ASSERT_TRUE(letto.LeggiRisultatiDaRiga(mov));
    EXPECT_EQ(letto.csCodIva, "V");
    EXPECT_TRUE(letto.codIvaInverti);
    EXPECT_TRUE(letto.codIvaDovuta);
    EXPECT_EQ(letto.csImportoIva, calc.csImportoIva);
    EXPECT_EQ(letto.csImponibile, "-100");
    EXPECT_EQ(letto.csArrotMinimo, "0.05");
    EXPECT_EQ(letto.csPercIvaPerCalcolo, kPerc8);
    EXPECT_EQ(letto.csImportoRegContoSenzaIva, calc.csImportoRegContoSenzaIva);
}

// What a double-entry row posts and what the VAT reports read from it: the
// account balances, the journal lines (account, amount, posted VAT), the VAT
// balance of the code and the VAT report's detail row.
QStringList FigureDoppia(ContBase *app, const QString &codice)
{
    QStringList figure;
    const KDTabDati *conti = app->GetCartella()->GetDataUnit(ContBase::ID_TAB_CONTI);
    for (int i = 0; i < conti->GetRighe().Count(); ++i) {
        const TipoRiga &r = conti->GetRighe().At(i);
        if (!r.CampoDatiGetRef(1011).isEmpty())
            figure.append(r.CampoDatiGetString(1011) + QLatin1Char('=')
                          + r.CampoDatiGetString(1025));
    }
    JournalTransactionsParam param = JournalTransactionsParam::ParametriCompleti();
    // The VAT information is asked for because the J lines below read field 1117 and the VAT
    // balance is taken from the same journal.
    param.addVatInfo = true;
    const QSharedPointer<JournalTransactions> journal = app->GetJournal(param, true);
    const RigaList &righe = journal->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &r = righe.At(i);
        if (!r.CampoDatiGetRef(JournalTransactions::J_ACCOUNT).isEmpty())
            figure.append(QStringLiteral("J %1 %2 %3")
                              .arg(r.CampoDatiGetString(JournalTransactions::J_ACCOUNT),
                                   r.CampoDatiGetString(JournalTransactions::J_AMOUNT),
                                   r.CampoDatiGetString(1117)));
    }
    AccountingCalcParam saldoIva;
    // The filter is the plain code. Callers with a minus before the code have to take it off
    // first.
    saldoIva.filter = codice;
    figure.append(
        QStringLiteral("vatBalance ")
        + AccountingCalc(journal).vatBalance(saldoIva).GetValore(AccountingCalc::VatPosted));
    RiassuntoIva riassunto(app, RiassuntoIva_Parametri());
    // If the report cannot be calculated no report line is added, and a list that expects one no
    // longer matches.
    if (riassunto.Calcola()) {
        const KDTabDati *tabella = app->GetCartella()->GetDataUnit(ContBase::ID_TAB_RIASSUNTOIVA);
        for (int i = 0; i < tabella->GetRighe().Count(); ++i) {
            const TipoRiga &r = tabella->GetRighe().At(i);
            // Rows of type 2 and rows with an empty field 1010 are passed over, which leaves the
            // detail rows.
            if (r.tipoRiga != 2 && !r.CampoDatiGetRef(1010).isEmpty())
                figure.append(QStringLiteral("report %1 %2 %3 %4")
                                  .arg(r.CampoDatiGetString(1100),
                                       r.CampoDatiGetString(1117),
                                       r.CampoDatiGetString(1132),
                                       r.CampoDatiGetString(1133)));
        }
    }
    return figure;
}

// figure lists its texts in the order FigureDoppia adds them: accounts, journal lines, VAT
// balance, report. The lists are compared with their order, so a new line has to go into its
// proper place.
struct CasoSegnoImporto
{
    const char *nome;
    const char *codice;
    const char *dare;
    const char *avere;
    const char *importo;
    const char *ivaContab; // the stored posted VAT
    std::vector<const char *> figure;
};

class TipoCalcIvaSegnoImporto : public ::testing::TestWithParam<CasoSegnoImporto>
{};

// A negative amount posts its VAT the other way: the stored posted VAT carries
// that sign, while postings and VAT reports keep their figures.
TEST_P(TipoCalcIvaSegnoImporto, posted_vat_carries_the_posting_sign)
{
    const CasoSegnoImporto &c = GetParam();
    ivatest::DocIva d;
    const int riga = d.Movimento(
        {{1010, "20240105"}, {1350, c.dare}, {1351, c.avere}, {1352, c.importo}, {1111, c.codice}});
    d.app->Ricalcola();
    EXPECT_EQ(d.Campo(ContBase::ID_TAB_MOVIMENTI, riga, 1117), c.ivaContab);
    QString codice = QString::fromUtf8(c.codice);
    // The minus belongs to the way the row uses the code, not to the name of the code, and
    // FigureDoppia filters by name.
    if (codice.startsWith(QLatin1Char('-')))
        codice.remove(0, 1);
    QStringList attese;
    for (const char *f : c.figure)
        attese.append(QString::fromUtf8(f));
    EXPECT_EQ(FigureDoppia(d.app, codice), attese);
}

// In sale 108.00 holds 8.00 of VAT, due and therefore stored as -8.00. In sale_reversed the stored
// VAT and the balances turn round, while the journal's VAT and the report still show -8.00. In
// minus_code_reversed the minus makes the VAT positive and the negative amount turns it back to
// -8.00. The double space or trailing space in a report line is an empty field, so it has to stay.
const CasoSegnoImporto kSegniImporto[] = {
    {"sale",
     "V8",
     "1000",
     "3000",
     "108.00",
     "-8.00",
     {"1000=108.00",
      "2200=-8.00",
      "3000=-100.00",
      "4000=",
      ";P=",
      "J 1000 108.00 -8.00",
      "J 3000 -100.00 -8.00",
      "J 2200 -8.00 -8.00",
      "vatBalance -8.00",
      "report -100.00 -8.00  8.00"}},
    {"sale_reversed",
     "V8",
     "1000",
     "3000",
     "-108.00",
     "8.00",
     {"1000=-108.00",
      "2200=8.00",
      "3000=100.00",
      "4000=",
      ";P=",
      "J 1000 -108.00 -8.00",
      "J 3000 100.00 -8.00",
      "J 2200 8.00 -8.00",
      "vatBalance -8.00",
      "report -100.00 -8.00  8.00"}},
    {"purchase_reversed",
     "I25",
     "4000",
     "1000",
     "-102.50",
     "-2.50",
     {"1000=102.50",
      "2200=-2.50",
      "3000=",
      "4000=-100.00",
      ";P=",
      "J 4000 -100.00 2.50",
      "J 1000 102.50 2.50",
      "J 2200 -2.50 2.50",
      "vatBalance 2.50",
      "report 100.00 2.50 2.50 "}},
    {"minus_code_reversed",
     "-V8",
     "3000",
     "1000",
     "-108.00",
     "-8.00",
     {"1000=108.00",
      "2200=-8.00",
      "3000=-100.00",
      "4000=",
      ";P=",
      "J 3000 -100.00 8.00",
      "J 1000 108.00 8.00",
      "J 2200 -8.00 8.00",
      "vatBalance 8.00",
      "report 100.00 8.00  -8.00"}},
};

INSTANTIATE_TEST_SUITE_P(Righe,
                         TipoCalcIvaSegnoImporto,
                         ::testing::ValuesIn(kSegniImporto),
                         korvel::NomiCasi(&CasoSegnoImporto::nome));

// A file saved before the posted VAT carried the amount's sign gives the same
// figures, read as it is and once recalculated.
TEST(TipoCalcIvaSegnoImporto, file_with_unsigned_posted_vat_keeps_its_figures)
{
    journaltest::AmbienteFile amb;
    KorCartella *documento = amb.Nuovo(contbasetest::T(100, 110));
    ASSERT_NE(documento, nullptr);
    ContDoppia *app = journaltest::AmbienteFile::App(documento);
    app->datiBaseConta.contoIva = QStringLiteral("2200");
    for (const char *conto : {"1000", "2200", "3000"})
        journaltest::AmbienteFile::Aggiungi(documento, ContBase::ID_TAB_CONTI, {{1011, conto}});
    journaltest::AmbienteFile::Aggiungi(
        documento,
        ContBase::ID_TAB_CODICIIVA,
        {{1011, "V8"}, {1012, "Sales 8%"}, {1015, "1"}, {1016, "8.00"}});
    const int riga = journaltest::AmbienteFile::Aggiungi(
        documento,
        ContBase::ID_TAB_MOVIMENTI,
        {{1010, "20240105"}, {1350, "1000"}, {1351, "3000"}, {1352, "-108.00"}, {1111, "V8"}});
    app->Ricalcola();
    // These figures are the reference for both comparisons after the document has been opened
    // again.
    const QStringList figure = FigureDoppia(app, QStringLiteral("V8"));
    KDTabDati *movimenti = documento->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    // Makes sure that the calculation stored the signed text, so that writing -8.00 below really
    // changes the row.
    ASSERT_EQ(movimenti->GetRighe().At(riga).CampoDatiGetString(1117), QStringLiteral("8.00"));
    // The posted VAT as it was stored before: signed by the code alone.
    TipoRiga vecchia = movimenti->GetRighe().At(riga);
    vecchia.CampoDatiSetString(1117, QStringLiteral("-8.00"));
    // The row goes back without another Ricalcola, which would restore the new sign before the
    // document is saved.
    movimenti->GetRigaList(RigaList::IdListaBase).SetRiga(riga, vecchia);
    ASSERT_TRUE(amb.Salva(documento, QStringLiteral("vecchio.ac2")));
    // From here on the test uses the reopened document. What it keeps of the first one is the row
    // number and the texts in figure.
    amb.mgr.RilasciaCartella(documento, false);

    KorCartella *riaperto = amb.Apri(QStringLiteral("vecchio.ac2"));
    ASSERT_NE(riaperto, nullptr);
    ContDoppia *appRiaperta = journaltest::AmbienteFile::App(riaperto);
    const KDTabDati *letti = riaperto->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    EXPECT_EQ(letti->GetRighe().At(riga).CampoDatiGetString(1117), QStringLiteral("-8.00"));
    // Compared before any recalculation, while the row still holds -8.00: the readers themselves
    // have to allow for the old sign.
    EXPECT_EQ(FigureDoppia(appRiaperta, QStringLiteral("V8")), figure);
    appRiaperta->Ricalcola();
    // The recalculation brings the stored text to the new sign, and the figures below must not
    // move.
    EXPECT_EQ(letti->GetRighe().At(riga).CampoDatiGetString(1117), QStringLiteral("8.00"));
    EXPECT_EQ(FigureDoppia(appRiaperta, QStringLiteral("V8")), figure);
    amb.mgr.RilasciaCartella(riaperto, false);
}

// Each case fills either entrate or uscite and leaves the other empty. The last three fields are
// the texts expected in 1117, 1354 and 1355.
struct CasoCassa
{
    const char *nome;
    const char *entrate;
    const char *uscite;
    const char *categoria;
    const char *codice;
    const char *ivaContab;
    const char *importoConto;
    const char *importoCategoria;
};

class TipoCalcIvaCassa : public ::testing::TestWithParam<CasoCassa>
{};

// In a cash book the VAT posts by its code whatever the row's sign: the
// posted VAT keeps the code's sign, and the account and category amounts
// stay on their sides.
TEST_P(TipoCalcIvaCassa, posted_vat_keeps_the_code_sign)
{
    const CasoCassa &c = GetParam();
    contcassatest::DocCassa doc(contbasetest::T(130, 110));
    contcassatest::FixtureLibroCassa(doc.cartella.get());
    doc.app->datiBaseConta.contoIva = QStringLiteral("2200");
    // V8 has the due flag in field 1015 and I8 does not, which is where the different signs of
    // their posted VAT come from.
    contcassatest::ImpostaRighe(doc.Tab(ContBase::ID_TAB_CODICIIVA),
                                {contbasetest::Riga({{1011, "V8"}, {1015, "1"}, {1016, "8.00"}}),
                                 contbasetest::Riga({{1011, "I8"}, {1016, "8.00"}})});
    KDTabDati *conti = doc.Tab(ContBase::ID_TAB_CONTI);
    TipoRiga iva = contbasetest::Riga({{1011, "2200"}, {1012, "VAT"}});
    conti->GetRigaList(RigaList::IdListaBase).AppendRiga(iva, false);
    // The tables are linked after the codes and the VAT account have been added and before a row
    // that uses them is calculated.
    doc.app->CollegaTabelle();
    TipoRiga riga = contbasetest::Riga({{1010, "20260110"},
                                        {1351, c.entrate},
                                        {1352, c.uscite},
                                        {1350, c.categoria},
                                        {1111, c.codice}});
    doc.app->CalcolaImportiMovimento(riga);
    EXPECT_EQ(riga.CampoDatiGetString(1117), c.ivaContab);
    EXPECT_EQ(riga.CampoDatiGetString(1354), c.importoConto);
    EXPECT_EQ(riga.CampoDatiGetString(1355), c.importoCategoria);
    TipoMovCassa mov;
    ASSERT_TRUE(doc.app->ControllaMovimento(PosizioneCella(103, 1, 0, -1, 0), riga, mov));
    // The check of the movement keeps amount and sign apart: importo is unsigned and negativo
    // carries the sign, which the test reads from the first character of the expected text.
    EXPECT_EQ(mov.contoIva.importo, QStringLiteral("8.00"));
    EXPECT_EQ(mov.contoIva.negativo, c.ivaContab[0] == '-');
}

// The VAT makes up the difference between the two amounts, and the code decides which is larger.
// For expense_recoverable the account moves by 108 and the category by 100; for expense_due it is
// the reverse, 100 on the account and 108 on the category.
const CasoCassa kCassa[] = {
    {"income_due", "108.00", "", "3000", "V8", "-8.00", "108.00", "100.00"},
    {"expense_recoverable", "", "108.00", "4000", "I8", "8.00", "-108.00", "-100.00"},
    {"expense_due", "", "108.00", "4000", "V8", "-8.00", "-100.00", "-108.00"},
};

INSTANTIATE_TEST_SUITE_P(Righe,
                         TipoCalcIvaCassa,
                         ::testing::ValuesIn(kCassa),
                         korvel::NomiCasi(&CasoCassa::nome));

// Rows locked before the posted VAT took the amount's sign keep it as they
// were locked: the lock's hash covers the stored texts.
TEST(TipoCalcIvaSegnoImporto, locked_rows_keep_their_posted_vat)
{
    // Declared before the document, so it is destroyed after it.
    contdoppiatest::StrumentiProva strumenti;
    ivatest::DocIva d;
    d.cartella->GetParametri().hashMethod = 1;
    const journaltest::Campi storno{
        {1010, "20240105"}, {1350, "1000"}, {1351, "3000"}, {1352, "-108.00"}, {1111, "V8"}};
    // Two identical rows: the first is given the old text of the posted VAT below, the second
    // keeps the calculated one, so both forms stand side by side under one lock.
    const int vecchia = d.Movimento(storno);
    const int nuova = d.Movimento(storno);
    KDTabDati *movimenti = d.Tabella(ContBase::ID_TAB_MOVIMENTI);
    TipoRiga senzaSegno = movimenti->GetRighe().At(vecchia);
    senzaSegno.CampoDatiSetString(1117, QStringLiteral("-8.00"));
    // This has to happen before the lock, because a later change of the stored text would no
    // longer match the hash.
    movimenti->GetRigaList(RigaList::IdListaBase).SetRiga(vecchia, senzaSegno);
    const QStringList figure = FigureDoppia(d.app, QStringLiteral("V8"));
    // Both rows are dated 5 January 2024, so a lock up to 31 January covers them both.
    ASSERT_TRUE(d.app->EseguiBloccoRegistrazioni(QStringLiteral("20240131"), QString()));

    // On an unlocked row this would replace -8.00 with 8.00, as the test with the saved file
    // shows. Here the locked text has to win.
    d.app->Ricalcola();
    EXPECT_EQ(d.Campo(ContBase::ID_TAB_MOVIMENTI, vecchia, 1117), QStringLiteral("-8.00"));
    EXPECT_EQ(d.Campo(ContBase::ID_TAB_MOVIMENTI, nuova, 1117), QStringLiteral("8.00"));
    StatoBlocco stato;
    d.app->VerificaBlocco(stato);
    EXPECT_TRUE(stato.bloccoValido);
    // Both rows are counted in the lock, and it is still valid after the recalculation.
    EXPECT_EQ(stato.ultimoNumero, 2);
    EXPECT_EQ(FigureDoppia(d.app, QStringLiteral("V8")), figure);
}

} // namespace
