/*
 * Checks what ContBase does around an edited cell: normalising the typed text, protecting cells,
 * filling a new item from the rows above, and keeping item quantities, row markers, messages and
 * recheck flags up to date. Documento builds one of three kinds of document behind the same
 * cartella and app pointers, so a test can loop over the applications. Rows are seeded directly
 * with Aggiungi, while Scrivi sends text through the table engine and reads back what was stored.
 * Settings in datiBaseConta must be in place before the write that depends on them.
 */
#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/services/posizionecella.h"
#include "base/table/rigalist.h"
#include "base/table/tipocolonna.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/cdecimal.h"
#include "system/textdef.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/contcassatestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

using contbasetest::Riga;
using contbasetest::T;

constexpr int CONTI = ContBase::ID_TAB_CONTI;
constexpr int MOVIMENTI = ContBase::ID_TAB_MOVIMENTI;
constexpr int BUDGET = ContBase::ID_TAB_BUDGET;
constexpr int ITEMS = ContBase::ID_TAB_ITEMS;
constexpr int CODICIIVA = ContBase::ID_TAB_CODICIIVA;

enum Tipo { DOPPIA, ENTRATE_USCITE, LIBRO_CASSA };

// A document of either application with budget and items tables, and the
// program's message list and progress tool.
struct Documento
{
    explicit Documento(Tipo tipo)
    {
        // Just one of doppia and cassa is built and owns the document; the other stays null. Tests
        // therefore go through cartella and app, which are plain pointers into the one that was
        // built. Two of the three kinds share DocCassa and differ only in the file type: T(110,
        // 100) or T(130, 100).
        if (tipo == DOPPIA) {
            doppia = std::make_unique<contdoppiatest::DocumentoDoppia>(T(100, 110), true, true);
            cartella = doppia->cartella.get();
            app = doppia->app;
        } else {
            cassa = std::make_unique<contcassatest::DocCassa>(
                tipo == ENTRATE_USCITE ? T(110, 100) : T(130, 100), true, true);
            cartella = cassa->cartella.get();
            app = cassa->app;
        }
    }
    // Null when the document has no such table, which is why the parameterised text test asserts
    // on it before adding a row.
    KDTabDati *Tab(int id) const { return cartella->GetDataUnit(id); }
    // Seeds a row straight into the base list, without the edit that Scrivi performs, and returns
    // its index: the count after appending, less one.
    int Aggiungi(int id, const TipoRiga &riga)
    {
        RigaList &righe = Tab(id)->GetRigaList(RigaList::IdListaBase);
        righe.AppendRiga(riga, true);
        return righe.Count() - 1;
    }
    // Stores the text through the table engine and answers the stored value.
    QString Scrivi(int id, int riga, int campo, const QString &testo)
    {
        const PosizioneCella posizione(
            id, RigaList::IdListaBase, riga, campo, PosizioneCella::OP_MODIFICA_CELLA);
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
        // returning void and this one returns the stored text.
        EXPECT_TRUE(Tab(id)->CampoDatiSet(posizione, testo));
        return Campo(id, riga, campo);
    }
    QString Campo(int id, int riga, int campo) const
    {
        return Tab(id)->GetRighe().At(riga).CampoDatiGetString(campo);
    }

    // Declared first, so it is constructed before the documents and destroyed after them; moving
    // it below doppia or cassa would reverse that.
    contdoppiatest::StrumentiProva strumenti;
    std::unique_ptr<contdoppiatest::DocumentoDoppia> doppia;
    std::unique_ptr<contcassatest::DocCassa> cassa;
    KorCartella *cartella = nullptr;
    ContBase *app = nullptr;
};

// One typed text and the text expected in the cell afterwards, for a given application, flag,
// table and column.
struct CasoTesto
{
    const char *nome;
    Tipo tipo;
    bool segnoCC; // segnoCCisSegnoImporto
    int tabella;
    int campo;
    const char *testo;
    const char *atteso;
};

class CampoModificatoCasi : public ::testing::TestWithParam<CasoTesto>
{};

TEST_P(CampoModificatoCasi, stores_the_normalised_text)
{
    const CasoTesto &c = GetParam();
    Documento doc(c.tipo);
    ASSERT_NE(doc.Tab(c.tabella), nullptr);
    // Set before the write, since the same "-5" in column 1020 of the transactions is stored as
    // "-5" without the flag and as "5" with it.
    doc.app->datiBaseConta.segnoCCisSegnoImporto = c.segnoCC;
    // The row already holds text in 1012, so the edit never falls on an empty row; in the
    // description case the typed text replaces "row".
    const int riga = doc.Aggiungi(c.tabella, Riga({{1012, "row"}}));
    // Inputs are UTF-8 bytes because several cases use full-width or ideographic characters that
    // must be converted first.
    EXPECT_EQ(doc.Scrivi(c.tabella, riga, c.campo, QString::fromUtf8(c.testo)),
              QString::fromUtf8(c.atteso));
}

// The cases show that the rules depend on table and column. A leading minus goes from column 1020
// only with the flag and only in the transactions, not in the budget; amounts keep it. In the
// accounts ".-1000" becomes ".1000", so the minus is dropped but the stop stays, whereas ".3000"
// as a transaction category loses its stop. Some literals are split in two because a hex escape
// would otherwise swallow the digits that follow it.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    CampoModificatoCasi,
    ::testing::Values(
        // Full-width full stop and digits: converted, then the stop is a prefix.
        CasoTesto{"cc1_full_width",
                  DOPPIA,
                  false,
                  MOVIMENTI,
                  1020,
                  "\xEF\xBC\x8E\xEF\xBC\x91\xEF\xBC\x92",
                  "12"},
        CasoTesto{"cc1_ideographic_stop_and_spaces",
                  DOPPIA,
                  false,
                  MOVIMENTI,
                  1020,
                  " \xE3\x80\x82"
                  "7 ",
                  "7"},
        CasoTesto{"cc1_minus_kept_without_flag", DOPPIA, false, MOVIMENTI, 1020, "-5", "-5"},
        CasoTesto{"cc1_minus_stripped_with_flag", DOPPIA, true, MOVIMENTI, 1020, "-5", "5"},
        CasoTesto{"budget_cc1_keeps_minus_with_flag", DOPPIA, true, BUDGET, 1020, "-5", "-5"},
        CasoTesto{"debit_account_prefixes", DOPPIA, false, MOVIMENTI, 1350, " ;,1000 ", "1000"},
        CasoTesto{"credit_account_full_width_comma",
                  DOPPIA,
                  false,
                  MOVIMENTI,
                  1351,
                  "\xEF\xBC\x8C"
                  "1000",
                  "1000"},
        CasoTesto{"amount_keeps_its_minus", DOPPIA, false, MOVIMENTI, 1352, "-100.00", "-100.00"},
        CasoTesto{"amount_in_currency_keeps_its_minus", DOPPIA, false, MOVIMENTI, 1371, "-7.50", "-7.50"},
        CasoTesto{"description_as_typed", DOPPIA, false, MOVIMENTI, 1012, " .-x ", " .-x "},
        CasoTesto{"account_minus_and_bracket", DOPPIA, false, CONTI, 1011, "-[1000", "1000"},
        CasoTesto{"account_stop_then_minus", DOPPIA, false, CONTI, 1011, ".-1000", ".1000"},
        CasoTesto{"account_gr_colon", DOPPIA, false, CONTI, 1014, "1:2", "12"},
        CasoTesto{"account_full_width_colon_in_gr",
                  DOPPIA,
                  false,
                  CONTI,
                  1014,
                  "1\xEF\xBC\x9A"
                  "2",
                  "12"},
        CasoTesto{"vat_code_brackets", DOPPIA, false, CODICIIVA, 1011, "-[V1]", "V1"},
        CasoTesto{"vat_gr_colon", DOPPIA, false, CODICIIVA, 1013, "A:B", "AB"},
        CasoTesto{
            "income_expense_category", ENTRATE_USCITE, false, MOVIMENTI, 1350, ".3000", "3000"},
        CasoTesto{"income_expense_amount_keeps_minus",
                  ENTRATE_USCITE,
                  false,
                  MOVIMENTI,
                  1352,
                  "-8",
                  "-8.00"},
        CasoTesto{
            "income_expense_account", ENTRATE_USCITE, false, MOVIMENTI, 1357, ";1000", "1000"},
        CasoTesto{"cash_book_category", LIBRO_CASSA, false, MOVIMENTI, 1350, ",3000", "3000"},
        CasoTesto{"cash_book_cc1_minus_with_flag", LIBRO_CASSA, true, MOVIMENTI, 1020, "-5", "5"}),
    korvel::NomiCasi(&CasoTesto::nome));

// A table and column together with the answer IsCellaProtetta must give; a column of -1 addresses
// the whole row.
struct CasoProtezione
{
    const char *nome;
    int tabella;
    int campo;
    bool protetta;
};

class IsCellaProtettaCasi : public ::testing::TestWithParam<CasoProtezione>
{};

TEST_P(IsCellaProtettaCasi, protects_quantities_and_items)
{
    const CasoProtezione &c = GetParam();
    // Both applications must give the same answer, so one expected value serves the two passes and
    // tipo is printed to tell them apart.
    for (const Tipo tipo : {DOPPIA, ENTRATE_USCITE}) {
        Documento doc(tipo);
        TextDef motivo;
        // The question is put for row 0 with operation 0 and no row is added beforehand; the
        // expected answers differ by table and column alone.
        EXPECT_EQ(doc.app->IsCellaProtetta(
                      PosizioneCella(c.tabella, RigaList::IdListaBase, 0, c.campo, 0), motivo),
                  c.protetta)
            << tipo;
    }
}

// Columns 1035 to 1037 are protected in the transactions, yet 1035 stays free in the budget. In
// the items table the answer is true for both columns tried and for the whole row.
INSTANTIATE_TEST_SUITE_P(Casi,
                         IsCellaProtettaCasi,
                         ::testing::Values(CasoProtezione{"quantity", MOVIMENTI, 1035, true},
                                           CasoProtezione{"reference_unit", MOVIMENTI, 1036, true},
                                           CasoProtezione{"unit_price", MOVIMENTI, 1037, true},
                                           CasoProtezione{"amount", MOVIMENTI, 1352, false},
                                           CasoProtezione{"cc1", MOVIMENTI, 1020, false},
                                           CasoProtezione{"budget_quantity", BUDGET, 1035, false},
                                           CasoProtezione{"items_id", ITEMS, 1011, true},
                                           CasoProtezione{"items_description", ITEMS, 1012, true},
                                           CasoProtezione{"items_whole_row", ITEMS, -1, true},
                                           CasoProtezione{"account", CONTI, 1011, false}),
                         korvel::NomiCasi(&CasoProtezione::nome));

struct CasoCopia
{
    const char *nome;
    // Content of the row placed above the new item, from which the group and currency may be
    // taken.
    std::vector<std::pair<int, const char *>> sopra;
    std::vector<std::pair<int, const char *>> riga; // before the id is typed
    // Expected content of columns 1013 and 1017 after the id is typed; "" means nothing was
    // copied.
    const char *gr;
    const char *divisa;
};

// Builds a row from column and text pairs; an empty list gives a row with no fields set.
TipoRiga RigaDi(const std::vector<std::pair<int, const char *>> &campi)
{
    TipoRiga riga;
    for (const auto &campo : campi)
        riga.CampoDatiSetString(campo.first, QString::fromUtf8(campo.second));
    return riga;
}

class CopiaItemsCasi : public ::testing::TestWithParam<CasoCopia>
{};

TEST_P(CopiaItemsCasi, new_item_takes_gr_and_currency_from_above)
{
    const CasoCopia &c = GetParam();
    for (const Tipo tipo : {DOPPIA, ENTRATE_USCITE}) {
        Documento doc(tipo);
        doc.Aggiungi(ITEMS, RigaDi(c.sopra));
        // An empty row stands between the source and the new item, so the copy has to look past
        // its direct neighbour.
        doc.Aggiungi(ITEMS, TipoRiga());
        const int riga = doc.Aggiungi(ITEMS, RigaDi(c.riga));
        // Typing the id in 1011 is what triggers the copy; the id itself must be stored as typed.
        EXPECT_EQ(doc.Scrivi(ITEMS, riga, 1011, QStringLiteral("B")), QStringLiteral("B"));
        EXPECT_EQ(doc.Campo(ITEMS, riga, 1013), QString::fromUtf8(c.gr)) << tipo;
        EXPECT_EQ(doc.Campo(ITEMS, riga, 1017), QString::fromUtf8(c.divisa)) << tipo;
    }
}

// Values are copied only from a row with an id: with "G1" above but no 1011, the result stays
// empty. They are also copied only into a row that was otherwise blank: once 1012 holds "mine",
// the "G1" above is ignored. Group and currency are independent, as "CHF" arrives without a group.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    CopiaItemsCasi,
    ::testing::Values(
        CasoCopia{"gr_and_currency", {{1011, "A"}, {1013, "G1"}, {1017, "USD"}}, {}, "G1", "USD"},
        CasoCopia{"currency_only", {{1011, "A"}, {1017, "CHF"}}, {}, "", "CHF"},
        CasoCopia{"above_without_id", {{1012, "title"}, {1013, "G1"}}, {}, "", ""},
        CasoCopia{"above_without_gr_or_currency", {{1011, "A"}, {1012, "x"}}, {}, "", ""},
        CasoCopia{"row_with_other_data", {{1011, "A"}, {1013, "G1"}}, {{1012, "mine"}}, "", ""}),
    korvel::NomiCasi(&CasoCopia::nome));

TEST(AggiornaRigaItems, quantity_begin_moves_quantity_current_in_both_applications)
{
    for (const Tipo tipo : {DOPPIA, ENTRATE_USCITE, LIBRO_CASSA}) {
        Documento doc(tipo);
        // 3 booked by transactions.
        const int riga = doc.Aggiungi(ITEMS, Riga({{1011, "A"}, {1050, "3"}}));
        doc.Scrivi(ITEMS, riga, 1040, QStringLiteral("10"));
        // Compared as decimals, so the number of stored decimals does not matter. The first entry
        // adds its full amount: 3 + 10 = 13.
        EXPECT_EQ(CDecimal(doc.Campo(ITEMS, riga, 1050)), CDecimal(13)) << tipo;
        doc.Scrivi(ITEMS, riga, 1040, QStringLiteral("12"));
        // Only the difference from the previous opening quantity is added: 13 + (12 - 10) = 15.
        // Adding the full 12 again would give 25.
        EXPECT_EQ(CDecimal(doc.Campo(ITEMS, riga, 1050)), CDecimal(15)) << tipo;
        doc.Scrivi(ITEMS, riga, 1040, QString());
        // Clearing the cell counts as zero, so 15 - 12 leaves the 3 that was there before any
        // opening quantity.
        EXPECT_EQ(CDecimal(doc.Campo(ITEMS, riga, 1050)), CDecimal(3)) << tipo;
        EXPECT_TRUE(doc.app->datiBaseConta.gruppiDaRicalcolare);
    }
}

TEST(AggiornaRigaItems, marker_and_messages_follow_the_row)
{
    Documento doc(DOPPIA);
    const int riga = doc.Aggiungi(ITEMS, Riga({{1011, "A"}}));
    doc.Scrivi(ITEMS, riga, 1016, QStringLiteral("ZZ"));
    // The text "ZZ" in 1016 must both mark the row with 2 and leave a message.
    EXPECT_EQ(doc.Tab(ITEMS)->GetMarcatoreRiga(riga), 2);
    EXPECT_FALSE(doc.strumenti.Messaggi().isEmpty());
    doc.Scrivi(ITEMS, riga, 1016, QString());
    // Emptying the cell has to undo both effects; a message left behind would describe a row that
    // no longer has the problem.
    EXPECT_EQ(doc.Tab(ITEMS)->GetMarcatoreRiga(riga), 0);
    EXPECT_TRUE(doc.strumenti.Messaggi().isEmpty())
        << doc.strumenti.Messaggi().join('\n').toStdString();
}

TEST(AggiornaRigaCodIva, only_vat_parameters_of_a_code_flag_the_recheck)
{
    Documento doc(DOPPIA);
    const int conCodice = doc.Aggiungi(CODICIIVA, Riga({{1011, "V1"}, {1015, "8.0"}}));
    const int senzaCodice = doc.Aggiungi(CODICIIVA, Riga({{1012, "header"}}));
    // A reference, so the loop resets and reads the application's own flag and not a copy.
    auto &dati = doc.app->datiBaseConta;
    const struct
    {
        int riga;
        int campo;
        const char *testo;
        // Expected flag after the write. It needs both conditions: 1012 on the row with a code
        // leaves it false, 1016 on the row without a code leaves it false, and only 1016 on the
        // row with a code sets it.
        bool verifica;
    } casi[] = {{conCodice, 1012, "text", false},
                {senzaCodice, 1016, "1", false},
                {conCodice, 1016, "1", true}};
    for (const auto &c : casi) {
        // Reset before each write, otherwise a flag set by one case would carry over into the
        // next.
        dati.codiciIvaModificati = false;
        doc.Scrivi(CODICIIVA, c.riga, c.campo, QString::fromUtf8(c.testo));
        EXPECT_EQ(dati.codiciIvaModificati, c.verifica) << c.campo;
    }
}

TEST(AzzeraColonneCalcolate, clears_only_on_a_whole_row)
{
    Documento doc(DOPPIA);
    KDTabDati *mov = doc.Tab(MOVIMENTI);
    const int riga = doc.Aggiungi(MOVIMENTI, Riga({{1012, "row"}}));
    int calcolato = -1;
    // Takes the first protected system column numbered 1000 to 1999 from the working copy, so the
    // test is not tied to one particular column.
    for (const TipoColonna &colonna : mov->GetListaViste().GetCampi().GetColonne())
        if (colonna.IsDiSistemaProtetto() && colonna.GetNrCampoDati() >= 1000
            && colonna.GetNrCampoDati() <= 1999) {
            calcolato = colonna.GetNrCampoDati();
            break;
        }
    // Stops here if no such column exists, because -1 would otherwise be used as a column number
    // below.
    ASSERT_GE(calcolato, 0);
    TipoRiga dati = mov->GetRighe().At(riga);
    dati.CampoDatiSetString(calcolato, QStringLiteral("1.00"));
    // The value is put in by replacing the row in the list, not through Scrivi, as the column is
    // protected.
    mov->GetRigaList(RigaList::IdListaBase).SetRiga(riga, dati);

    // The position names column 1012, a single cell, so the computed value must survive.
    doc.app->AzzeraColonneCalcolate(
        PosizioneCella(MOVIMENTI, RigaList::IdListaBase, riga, 1012, 0));
    EXPECT_EQ(doc.Campo(MOVIMENTI, riga, calcolato), QStringLiteral("1.00"));
    // Column -1 addresses the whole row: now the computed "1.00" is cleared, while the text typed
    // in 1012 remains.
    doc.app->AzzeraColonneCalcolate(PosizioneCella(MOVIMENTI, RigaList::IdListaBase, riga, -1, 0));
    EXPECT_EQ(doc.Campo(MOVIMENTI, riga, calcolato), QString());
    EXPECT_EQ(doc.Campo(MOVIMENTI, riga, 1012), QStringLiteral("row"));
}

} // namespace
