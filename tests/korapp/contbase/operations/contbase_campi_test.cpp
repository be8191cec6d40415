/*
 * Checks ContBase's field lookup by table kind, the record types its applications create, and the
 * currency labels it writes into column headers. The label tests share one path: set
 * datiBaseConta, call AggiornaIntestazioniDivisa, then read the header back through Etichetta,
 * which also demands that the stored views agree with the working copy. The last test hands an
 * undo step to the same call, and that step must be added to the history before Annulla can take
 * it back.
 */
#include "base/document/korcartella.h"
#include "base/document/listaoperazioniundo.h"
#include "base/document/storiaundo.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/vista.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/tipocontibase.h"
#include "korapp/contbase/tipomovbase.h"
#include "korapp/contbase/tipoconticassa.h"
#include "korapp/contbase/tipocontidoppia.h"
#include "korapp/contbase/tipomovcassa.h"
#include "korapp/contbase/tipomovdoppia.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/korapp/doppiaba/contcassatestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

namespace {

using journaltest::DocDoppia;

// The second header line of the column in the working copy and in every
// stored view; "" when they disagree.
QString Etichetta(const KDTabDati *tabella, int ncd)
{
    const ListaViste &viste = tabella->GetListaViste();
    const QString testo = viste.GetColonnaByNcd(ncd).GetIntestazione2();
    for (const Vista &vista : viste.GetViste()) {
        // A view without the column is skipped, so leaving a column out of a view does not count
        // as a disagreement.
        if (vista.NcdExist(ncd) && vista.GetColonnaByNcd(ncd).GetIntestazione2() != testo)
            return QStringLiteral("<views differ>");
    }
    return testo;
}

struct CampoCase
{
    const char *nome;
    int tipoTabella;
    // A negative row stands for the row the test adds itself, whose index is known only once
    // Aggiungi returns; 9999 is passed on unchanged.
    int riga;
    bool riuscito;
    const char *testo;
};

const CampoCase kCampoCases[] = {
    {"account_row", 100, -1, true, "Bank"},
    {"row_outside", 100, 9999, false, ""},
    {"categories_missing_in_double_entry", 101, 0, false, ""},
    {"transactions_kind", 103, 0, false, ""},
};

class GetCampoConto : public ::testing::TestWithParam<CampoCase>
{};

TEST_P(GetCampoConto, reads_accounts_and_categories_only)
{
    const CampoCase &c = GetParam();
    DocDoppia doc;
    const int banca = doc.Aggiungi(ContBase::ID_TAB_CONTI, {{1011, "1000"}, {1012, "Bank"}});
    doc.app->CollegaTabelle();
    // Starting from a non-empty text proves that a failed lookup empties its output: for row 9999
    // the call returns false and "stale" must become "".
    QString testo = QStringLiteral("stale");
    const int riga = c.riga < 0 ? banca : c.riga;
    EXPECT_EQ(doc.app->GetCampoConto(c.tipoTabella, riga, 1012, testo), c.riuscito);
    EXPECT_EQ(testo, QLatin1String(c.testo));
}

INSTANTIATE_TEST_SUITE_P(ContBase,
                         GetCampoConto,
                         ::testing::ValuesIn(kCampoCases),
                         korvel::NomiCasi(&CampoCase::nome));

TEST(ContBaseCampi, records_of_the_application_kind)
{
    DocDoppia doppia;
    // The created record is owned by a temporary, so the cast pointer is valid only within this
    // statement and is merely compared with null.
    EXPECT_NE(dynamic_cast<TipoContiDoppia *>(doppia.app->CreaTipoConti().get()), nullptr);
    EXPECT_NE(dynamic_cast<TipoMovDoppia *>(doppia.app->CreaTipoMov().get()), nullptr);

    contcassatest::DocCassa cassa(contbasetest::T(110, 100));
    EXPECT_NE(dynamic_cast<TipoContiCassa *>(cassa.app->CreaTipoConti().get()), nullptr);
    EXPECT_NE(dynamic_cast<TipoMovCassa *>(cassa.app->CreaTipoMov().get()), nullptr);
}

TEST(ContBaseCampi, currency_labels_with_a_basic_currency)
{
    DocDoppia doc;
    doc.app->datiBaseConta.divisaBase = QStringLiteral("CHF");
    doc.app->datiBaseConta.divisa2.clear();
    doc.app->datiBaseConta.conMultiDivisa = true;
    doc.app->AggiornaIntestazioniDivisa(nullptr);
    KDTabDati *conti = doc.Tabella(ContBase::ID_TAB_CONTI);
    EXPECT_EQ(Etichetta(conti, 1025), QStringLiteral("CHF"));
    // With divisa2 empty, column 1057 falls back to "Currency 2", while 1025 and 1352 carry "CHF".
    EXPECT_EQ(Etichetta(conti, 1057), QStringLiteral("Currency 2"));
    EXPECT_EQ(Etichetta(doc.Tabella(ContBase::ID_TAB_MOVIMENTI), 1352), QStringLiteral("CHF"));
}

TEST(ContBaseCampi, currency_labels_without_a_basic_currency)
{
    DocDoppia doc;
    doc.app->datiBaseConta.divisaBase.clear();
    doc.app->AggiornaIntestazioniDivisa(nullptr);
    // Without a basic currency the tables differ: 1352 gets an empty label, 1025 falls back to
    // "Basic Currency".
    EXPECT_EQ(Etichetta(doc.Tabella(ContBase::ID_TAB_MOVIMENTI), 1352), QString());
    EXPECT_EQ(Etichetta(doc.Tabella(ContBase::ID_TAB_CONTI), 1025),
              QStringLiteral("Basic Currency"));
}

TEST(ContBaseCampi, second_currency_label_carries_a_star)
{
    DocDoppia doc;
    doc.app->datiBaseConta.divisa2 = QStringLiteral("EUR");
    doc.app->datiBaseConta.conMultiDivisa = true;
    doc.app->AggiornaIntestazioniDivisa(nullptr);
    KDTabDati *conti = doc.Tabella(ContBase::ID_TAB_CONTI);
    EXPECT_EQ(Etichetta(conti, 1057), QStringLiteral("EUR*"));
}

TEST(ContBaseCampi, undo_restores_each_tables_own_columns)
{
    contdoppiatest::DocumentoDoppia doc(contbasetest::T(100, 100), true);
    doc.app->CollegaTabelle();
    KorCartella *cartella = doc.cartella.get();
    ASSERT_NE(cartella->GetStoriaUndo(), nullptr);
    std::vector<int> ids;
    std::vector<ListaViste> prima;
    for (const int id : {ContBase::ID_TAB_CONTI,
                         ContBase::ID_TAB_MOVIMENTI,
                         ContBase::ID_TAB_BUDGET,
                         ContBase::ID_TAB_TOTALI}) {
        // Tables the document does not hold are skipped; ids and prima grow together, so prima[i]
        // belongs to ids[i].
        if (KDTabDati *t = doc.Tabella(id)) {
            ids.push_back(id);
            prima.push_back(t->GetListaViste());
        }
    }
    doc.app->datiBaseConta.divisaBase = QStringLiteral("XYZ");
    auto passo = std::make_unique<ListaOperazioniUndo>(TextDef());
    // The step has to be filled before it is moved into the history, because passo is null
    // afterwards.
    doc.app->AggiornaIntestazioniDivisa(passo.get());
    ASSERT_TRUE(cartella->GetStoriaUndo()->AggiungiPasso(std::move(passo)));
    // Proves that the label really changed; otherwise the comparison after Annulla could succeed
    // with nothing undone.
    ASSERT_EQ(Etichetta(doc.Tabella(ContBase::ID_TAB_CONTI), 1025), QStringLiteral("XYZ"));

    ASSERT_TRUE(cartella->GetStoriaUndo()->Annulla());
    // Whole view lists are compared, so columns restored into the wrong table would show up here,
    // with the table id in the message.
    for (size_t i = 0; i < ids.size(); ++i)
        EXPECT_EQ(doc.Tabella(ids[i])->GetListaViste(), prima[i]) << ids[i];
}

} // namespace
