/*
 * Exercises the tables and stores that ContBase builds on request: the journal of a period, the
 * transactions sorted by date, the VAT summary and the composition store chosen by a command id.
 * The journal and sorting tests start from a fixture that fills a fresh document with
 * transactions, so no test sees the rows of another. The journal is a computed copy, so those
 * tests look at the new table and at the transactions it came from. Sorting works on the
 * transactions themselves and is checked through the undo history as well.
 */
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/document/storiaundo.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "korapp/contbase/report/riassuntoiva_parametri.h"
#include "system/apptext.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

namespace {

using journaltest::Campi;

// Column ids of the transactions table. The date and amount ids also serve as sort keys in the
// period.
constexpr int kData = 1010;
constexpr int kDescrizione = 1012;
constexpr int kImporto = 1352;

// Dates are year, month and day as eight digits. With ordina 0 the journal keeps the table order,
// otherwise ordina is the id of the column to sort by.
DatiSelezionaPeriodo Periodo(const char *inizio, const char *fine, int ordina)
{
    DatiSelezionaPeriodo periodo;
    periodo.ImpostaPeriodo(QString::fromLatin1(inizio), QString::fromLatin1(fine));
    periodo.ncdCampoPerSort = ordina;
    return periodo;
}

// A double-entry document of 2024 with five transactions.
class TabelleCalcolate : public ::testing::Test
{
protected:
    TabelleCalcolate()
    {
        // Start from an empty list, so that a to e take row indexes 0 to 4, which the origin
        // checks rely on.
        Movimenti()->GetRigaList(RigaList::IdListaBase).ClearRighe();
        // Neither dates nor amounts are in table order. Rows c and d share the amount 10.00, and d
        // has the earlier date though it comes later in the table, so a tie broken by date would
        // give d before c.
        for (const Campi &riga :
             {Campi{{kData, "20240310"}, {kDescrizione, "a"}, {kImporto, "30.00"}},
              Campi{{kData, "20240105"}, {kDescrizione, "b"}, {kImporto, "5.00"}},
              Campi{{kData, "20240320"}, {kDescrizione, "c"}, {kImporto, "10.00"}},
              Campi{{kData, "20240215"}, {kDescrizione, "d"}, {kImporto, "10.00"}},
              Campi{{kData, "20240601"}, {kDescrizione, "e"}, {kImporto, "1.00"}}})
            doc.Aggiungi(ContBase::ID_TAB_MOVIMENTI, riga);
    }

    KDTabDati *Movimenti() const { return doc.Tabella(ContBase::ID_TAB_MOVIMENTI); }
    // The descriptions identify the rows, so this list shows which rows a table holds and in what
    // order.
    static QStringList Descrizioni(const KDTabDati *tabella)
    {
        return journaltest::Colonna(tabella->GetRighe(), kDescrizione);
    }

    // Declared before doc, so it is constructed first and destroyed after the document. The tests
    // without this fixture keep the same order.
    contdoppiatest::StrumentiProva strumenti;
    journaltest::DocDoppia doc;
};

// One journal request with the descriptions expected from it, in row order.
struct CasoGiornale
{
    const char *nome;
    const char *inizio;
    const char *fine;
    int ordina;
    QStringList descrizioni;
};

class GiornalePeriodo : public TabelleCalcolate, public ::testing::WithParamInterface<CasoGiornale>
{};

TEST_P(GiornalePeriodo, copies_the_transactions_of_the_period)
{
    const CasoGiornale &c = GetParam();
    // Taken before the journal is created, to show at the end that sorting the journal does not
    // reorder the transactions.
    const QStringList prima = Descrizioni(Movimenti());
    KDTabDati *giornale =
        doc.app->CreaGiornalePerPeriodo(Periodo(c.inizio, c.fine, c.ordina), false);
    ASSERT_NE(giornale, nullptr);
    EXPECT_EQ(giornale->GetId(), ContBase::ID_TAB_GIORNALE);
    EXPECT_EQ(Descrizioni(giornale), c.descrizioni);
    EXPECT_EQ(Descrizioni(Movimenti()), prima);
}

// February to March drops b (January) and e (June), leaving a, c, d as they stand in the table.
// Sorting by amount must compare numbers: 1.00, 5.00, 10.00, 10.00, 30.00 gives e, b, c, d, a,
// whereas a comparison as text would put 5.00 last.
INSTANTIATE_TEST_SUITE_P(
    Giornale,
    GiornalePeriodo,
    ::testing::Values(
        CasoGiornale{"table_order_without_sort", "20240201", "20240331", 0, {"a", "c", "d"}},
        CasoGiornale{"by_date", "20240101", "20240331", kData, {"b", "d", "a", "c"}},
        // Equal amounts keep their table order.
        CasoGiornale{
            "by_amount_stable", "20240101", "20241231", kImporto, {"e", "b", "c", "d", "a"}},
        CasoGiornale{"empty_period_gives_one_empty_row", "20250101", "20251231", 0, {""}}),
    korvel::NomiCasi(&CasoGiornale::nome));

TEST_F(TabelleCalcolate, journal_rows_are_protected_and_point_back_to_their_source)
{
    const DatiSelezionaPeriodo periodo = Periodo("20240201", "20240331", 0);
    KDTabDati *giornale = doc.app->CreaGiornalePerPeriodo(periodo, false);
    ASSERT_NE(giornale, nullptr);
    const RigaList &righe = giornale->GetRighe();
    ASSERT_EQ(righe.Count(), 3);
    // Rows a, c and d of the transactions fall in the period; b at index 1 and e at index 4 do
    // not.
    const int sorgenti[] = {0, 2, 3};
    for (int i = 0; i < righe.Count(); ++i) {
        EXPECT_EQ(righe.At(i).protezione, 1);
        EXPECT_EQ(righe.At(i).GetOrigine().idTabella, ContBase::ID_TAB_MOVIMENTI);
        EXPECT_EQ(righe.At(i).GetOrigine().riga, sorgenti[i]);
    }
    // Protection and origin belong to the copies. The source rows stay editable, and their origin
    // row equals that of a default position, meaning none is set.
    for (int i = 0; i < Movimenti()->GetNumeroRighe(); ++i) {
        EXPECT_EQ(Movimenti()->GetRighe().At(i).protezione, 0);
        EXPECT_EQ(Movimenti()->GetRighe().At(i).GetOrigine().riga, PosizioneCella().riga);
    }
    EXPECT_EQ(giornale->GetTabellaOrigine(), ContBase::ID_TAB_MOVIMENTI);
    EXPECT_EQ(giornale->GetOrdine(), 97);
    EXPECT_EQ(giornale->GetNome(), "Journal");
    // The header is the name with the period that has no name of its own.
    EXPECT_EQ(giornale->GetIntestazione(),
              giornale->GetNome() + QStringLiteral(" [") + periodo.GetTestoPeriodo()
                  + QStringLiteral("]"));
}

TEST_F(TabelleCalcolate, a_second_journal_holds_only_the_second_period)
{
    // January holds just b and June just e, so a row left over from the first call would show up
    // in the second result.
    KDTabDati *primo = doc.app->CreaGiornalePerPeriodo(Periodo("20240101", "20240131", 0), false);
    KDTabDati *secondo = doc.app->CreaGiornalePerPeriodo(Periodo("20240601", "20240630", 0), false);
    // The journal table is reused, so a pointer from an earlier call shows the latest period. As
    // the two are equal, the null check that follows covers both.
    EXPECT_EQ(primo, secondo);
    ASSERT_NE(secondo, nullptr);
    EXPECT_EQ(Descrizioni(secondo), QStringList({"e"}));
}

TEST(GiornaleSenzaMovimenti, a_document_without_transactions_gives_no_journal)
{
    contdoppiatest::StrumentiProva strumenti;
    journaltest::DocDoppia doc;
    // The whole table is removed, not just its rows. A period without transactions still gives a
    // journal with one empty row, while a missing table gives nullptr.
    doc.cartella->RimuoviDataUnit(doc.Tabella(ContBase::ID_TAB_MOVIMENTI), false);
    EXPECT_EQ(doc.app->CreaGiornalePerPeriodo(Periodo("20240101", "20241231", 0), false), nullptr);
}

// --- Sorting the transactions by date ---

TEST_F(TabelleCalcolate, sorting_by_date_drops_the_leading_empty_rows_as_one_undo_step)
{
    // The new rows cover an empty row at the top, an empty row in the middle, and a filled row
    // without a date. Just the top one is dropped. The rows without a date then come first in
    // their old order, followed by the dated ones: undated, empty, early, late.
    RigaList &righe = Movimenti()->GetRigaList(RigaList::IdListaBase);
    righe.ClearRighe();
    for (const Campi &riga : {Campi{},
                              Campi{{kData, "20240305"}, {kDescrizione, "late"}},
                              Campi{{kDescrizione, "undated"}},
                              Campi{},
                              Campi{{kData, "20240101"}, {kDescrizione, "early"}}})
        doc.Aggiungi(ContBase::ID_TAB_MOVIMENTI, riga);
    StoriaUndo *storia = doc.cartella->GetStoriaUndo();
    ASSERT_TRUE(storia->IsAbilitato());
    // Counted after the rows are in place, so that the difference is due to the sort alone.
    const int passiPrima = storia->GetNumeroUndo();

    EXPECT_TRUE(doc.app->OrdinaMovimentiPerData());
    EXPECT_EQ(Descrizioni(Movimenti()), QStringList({"undated", "", "early", "late"}));
    EXPECT_EQ(storia->GetNumeroUndo(), passiPrima + 1);
    EXPECT_EQ(storia->GetTestoUndo(), AppText(AppText::UNDO_RIGHESORT).GetTextProgramma());

    // A single undo has to bring back both the old order and the dropped empty row, since removal
    // and sort were recorded together.
    ASSERT_TRUE(storia->Annulla());
    EXPECT_EQ(Descrizioni(Movimenti()), QStringList({"", "late", "undated", "", "early"}));
}

// --- VAT summary ---

TEST(RiassuntoIvaSpeciale, the_vat_parameters_give_the_vat_report_table)
{
    contdoppiatest::StrumentiProva strumenti;
    journaltest::DocDoppia conIva(contbasetest::T(100, 110));
    RiassuntoIva_Parametri parametri;
    // The kind of parameter object selects the table. The result is the table held by the document
    // itself, as the comparison with Tabella shows.
    KDTabDati *tabella = conIva.app->CreaDataUnitSpeciale(&parametri);
    ASSERT_NE(tabella, nullptr);
    EXPECT_EQ(tabella, conIva.Tabella(ContBase::ID_TAB_RIASSUNTOIVA));
    // Other parameters have no computed table.
    DatiSelezionaPeriodo altri;
    EXPECT_EQ(conIva.app->CreaDataUnitSpeciale(&altri), nullptr);
    EXPECT_EQ(conIva.app->CreaDataUnitSpeciale(nullptr), nullptr);

    // The document type counts too: the same parameters that gave a table above give nullptr here.
    journaltest::DocDoppia senzaIva(contbasetest::T(100, 100));
    EXPECT_EQ(senzaIva.app->CreaDataUnitSpeciale(&parametri), nullptr);
}

// --- Composition stores ---

struct CasoPreferiti
{
    // The command, also used as the test name. An empty id means that no store matches the
    // command, and a null descrizione skips the description check.
    const char *comando;
    const char *id;
    const char *descrizione;
};

class PreferitiContBase : public ::testing::TestWithParam<CasoPreferiti>
{};

TEST_P(PreferitiContBase, the_command_id_selects_the_store)
{
    const CasoPreferiti &c = GetParam();
    contdoppiatest::StrumentiProva strumenti;
    journaltest::DocDoppia doc;
    IPreferiti preferiti;
    doc.app->CreaPreferiti(preferiti, QString::fromLatin1(c.comando));
    EXPECT_EQ(preferiti.GetId(), c.id);
    if (c.descrizione != nullptr) {
        EXPECT_EQ(preferiti.GetDescrizione(), c.descrizione);
    }
    // For an unknown command the store stays unbound: its id is empty and it has no document.
    EXPECT_EQ(preferiti.GetCartella(), c.id[0] ? doc.cartella.get() : nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Preferiti,
    PreferitiContBase,
    ::testing::Values(
        CasoPreferiti{"SingleEntryJournal", "SingleEntryJournal", "Single entry journal"},
        CasoPreferiti{"AccountingReport", "AccountingReport", "Report"},
        CasoPreferiti{"RiassuntoIva", "RiassuntoIva", "Report"},
        CasoPreferiti{"SchedaConto", "SchedaConto", "Account card"},
        CasoPreferiti{"ArchiviaExcel", "ArchiviaExcel", nullptr},
        CasoPreferiti{"ArchiviaHtml", "ArchiviaHtml", nullptr},
        CasoPreferiti{"ArchiviaPdf", "ArchiviaPdf", nullptr},
        CasoPreferiti{"ArchiviaXml", "ArchiviaXml", nullptr},
        // Exact comparison: the lower-case id is not the VAT summary's.
        CasoPreferiti{"riassuntoiva", "", nullptr}),
    korvel::NomiCasi(&CasoPreferiti::comando));

} // namespace
