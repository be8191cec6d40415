// Subdivision title, description and numbered properties of a computed table.
#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "korapp/contbase/report/calcolaserieperiodi.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/selection/crealistaserie_parametri.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using journaltest::Campi;
using journaltest::Riga;
using J = JournalTransactions;
using Serie = CalcolaSeriePeriodi;
using P = CreaListaSerie_Parametri;

constexpr int kConto = 1011;
constexpr int kDescrizione = 1012;

// Working tables built from the journal's account rows: an account, a
// segment ":A" and the header account of level 2.
class SerieTitoli : public ::testing::Test
{
protected:
    // No series is added, yet Calcola still builds the accounts table, which is enough for testing
    // titles and properties.
    SerieTitoli()
        : journal(QSharedPointer<J>::create(doc.app))
    {
        doc.app->CollegaTabelle();
        // GetRigheConti gives read-only access, and the cast lets the fixture put its own rows in
        // place of the journal's. This has to happen before Calcola, or the working table would
        // not contain them.
        RigaList &righe = const_cast<RigaList &>(journal->GetRigheConti());
        righe.ClearRighe();
        for (const Campi &c : {Campi{{kConto, "1000"}, {kDescrizione, "Cash"}},
                               Campi{{kConto, ":A"}, {kDescrizione, "Shop A"}},
                               Campi{{kConto, "::"}, {kDescrizione, "Departments"}}})
            righe.AppendRiga(Riga(c), true);
        calcolo.ImpostaJournal(journal);
        calcolo.Calcola();
        // Fetched after Calcola, because the table does not exist earlier. The tests do not run
        // Calcola again, so the stored pointer keeps referring to the current table.
        tabella = calcolo.GetTabellaConti();
    }

    // With anno2024 false the period keeps its default state, and then the descriptions have no
    // leading "2024; " and property 3 stays empty.
    static P Impostazioni(int tipo, bool anno2024)
    {
        P impostazioni;
        impostazioni.tipoSuddivisione = tipo;
        if (anno2024)
            impostazioni.periodo.ImpostaPeriodo(QStringLiteral("20240101"),
                                                QStringLiteral("20241231"));
        return impostazioni;
    }

    // The two page texts of every stored view, when they are the same on all.
    QStringList TestiPagina() const
    {
        const ListaViste &viste = tabella->GetListaViste();
        QStringList testi;
        for (const Vista &v : viste.GetViste()) {
            const QStringList questi{v.GetDefStampa().csTestoProgr1,
                                     v.GetDefStampa().csTestoProgr2};
            // The list is empty just for the first view, since every view puts two texts in it.
            // The marker has a single entry, so it can never equal the two texts a test expects.
            if (!testi.isEmpty() && testi != questi)
                return {QStringLiteral("views differ")};
            testi = questi;
        }
        return testi;
    }

    // The order of these members matters: journal and calcolo are both initialized from doc.app,
    // so doc has to come before them.
    contdoppiatest::StrumentiProva strumenti;
    journaltest::DocDoppia doc;
    QSharedPointer<J> journal;
    Serie calcolo{doc.app};
    KDTabDati *tabella = nullptr;
};

TEST_F(SerieTitoli, without_subdivision_and_period_the_header_is_the_table_name)
{
    ASSERT_NE(tabella, nullptr);
    // With a single view, TestiPagina would have nothing to compare and could not show that the
    // texts reach every view.
    ASSERT_GT(tabella->GetListaViste().Count(), 1);
    // Old values are planted first, so the empty results below prove that the call clears them and
    // does not merely leave them unset.
    tabella->SetProprieta(17, QStringLiteral("old"));
    tabella->SetProprieta(9, QStringLiteral("1"));
    tabella->SetProprieta(14, QStringLiteral("old"));
    calcolo.ImpostaTitoloSuddivisione(tabella, Impostazioni(P::SuddivisioneUnPeriodo, false));
    EXPECT_EQ(tabella->GetIntestazione(), QStringLiteral("Accounts Report"));
    EXPECT_EQ(tabella->GetProprieta(17), QString());
    EXPECT_EQ(tabella->GetProprieta(9), QString());
    EXPECT_EQ(tabella->GetProprieta(3), QString());
    EXPECT_EQ(tabella->GetProprieta(14), QString());
    EXPECT_EQ(TestiPagina(), QStringList({"Accounts Report", ""}));
}

TEST_F(SerieTitoli, by_periods_of_three_months_over_a_year)
{
    P impostazioni = Impostazioni(P::SuddivisionePeriodi, true);
    impostazioni.contiPeriodiNrMesi = 3;
    calcolo.ImpostaTitoloSuddivisione(tabella, impostazioni);
    // Property 9 holds the kind of subdivision, "1" for periods and "2" for segments. Property 2
    // depends on it: months per period here, the segment level in the other case. Property 3 is
    // "1" when a period is set.
    EXPECT_EQ(tabella->GetProprieta(9), QStringLiteral("1"));
    EXPECT_EQ(tabella->GetProprieta(2), QStringLiteral("3"));
    EXPECT_EQ(tabella->GetProprieta(3), QStringLiteral("1"));
    EXPECT_FALSE(tabella->GetProprieta(7).isEmpty());
    // Filled when the periods are restricted to a segment, which is not the case here.
    EXPECT_EQ(tabella->GetProprieta(11), QString());
    // The two forms differ in more than length: the long one writes "Columns" in full and closes
    // with a semicolon, the short one does not end with it.
    const QString breve = calcolo.DescrizioneSuddivisione(impostazioni, true);
    const QString lunga = calcolo.DescrizioneSuddivisione(impostazioni, false);
    EXPECT_TRUE(breve.startsWith(QStringLiteral("2024; "))) << breve.toStdString();
    EXPECT_FALSE(breve.endsWith(QLatin1Char(';')));
    EXPECT_TRUE(lunga.startsWith(QStringLiteral("2024; Columns "))) << lunga.toStdString();
    EXPECT_TRUE(lunga.endsWith(QLatin1Char(';'))) << lunga.toStdString();
    // The short form goes in brackets after the table name, the long one into property 17 and the
    // second page text. The first page text keeps the bare name.
    EXPECT_EQ(tabella->GetIntestazione(), QStringLiteral("Accounts Report [%1]").arg(breve));
    EXPECT_EQ(tabella->GetProprieta(17), lunga);
    EXPECT_EQ(TestiPagina(), QStringList({QStringLiteral("Accounts Report"), lunga}));
    // The period writes itself too.
    EXPECT_EQ(tabella->GetProprieta(DatiSelezionaPeriodo::ProprietaDataInizio),
              QStringLiteral("20240101"));
}

struct CasoSegmenti
{
    const char *nome;
    int livello;
    bool periodo;
    const char *breve;
    const char *lunga;
    // The bare name of the level, without the "Col." or "Columns" that the descriptions put before
    // it.
    const char *proprieta7;
};

// SerieTitoli is already a test fixture, so just the parameter interface is added; TestWithParam
// would bring in a second Test base.
class SerieTitoliSegmenti : public SerieTitoli, public ::testing::WithParamInterface<CasoSegmenti>
{};

TEST_P(SerieTitoliSegmenti, by_segments_of_a_level)
{
    const CasoSegmenti &c = GetParam();
    P impostazioni = Impostazioni(P::SuddivisioneSegmenti, c.periodo);
    // The level equals the number of colons in its header account. Level 2 finds "::" and takes
    // its description "Departments"; level 3 would need ":::", which the fixture lacks, so the
    // text becomes "Segment 3".
    impostazioni.nrLivelloSegmento = c.livello;
    calcolo.ImpostaTitoloSuddivisione(tabella, impostazioni);
    EXPECT_EQ(calcolo.DescrizioneSuddivisione(impostazioni, true), QString::fromUtf8(c.breve));
    EXPECT_EQ(calcolo.DescrizioneSuddivisione(impostazioni, false), QString::fromUtf8(c.lunga));
    EXPECT_EQ(tabella->GetProprieta(7), QString::fromUtf8(c.proprieta7));
    EXPECT_EQ(tabella->GetProprieta(9), QStringLiteral("2"));
    EXPECT_EQ(tabella->GetProprieta(2), QString::number(c.livello));
    EXPECT_EQ(tabella->GetProprieta(3), c.periodo ? QStringLiteral("1") : QString());
}

INSTANTIATE_TEST_SUITE_P(
    Serie,
    SerieTitoliSegmenti,
    ::testing::Values(CasoSegmenti{"level_2_header_account",
                                   2,
                                   false,
                                   "Col. Departments",
                                   "Columns Departments;",
                                   "Departments"},
                      CasoSegmenti{"period_part_first",
                                   2,
                                   true,
                                   "2024; Col. Departments",
                                   "2024; Columns Departments;",
                                   "Departments"},
                      // Without a header account the level number fills the placeholder.
                      CasoSegmenti{"level_without_header_account",
                                   3,
                                   false,
                                   "Col. Segment 3",
                                   "Columns Segment 3;",
                                   "Segment 3"}),
    korvel::NomiCasi(&CasoSegmenti::nome));

struct CasoSegmentoPeriodi
{
    const char *nome;
    const char *segmento;
    // The period comes first when one is set, so level 2 changes from "Col. Departments" to "2024;
    // Col. Departments".
    const char *descrizione;
    const char *proprieta12;
    const char *proprieta13;
};

class SerieTitoliSegmentoPeriodi : public SerieTitoli,
                                   public ::testing::WithParamInterface<CasoSegmentoPeriodi>
{};

TEST_P(SerieTitoliSegmentoPeriodi, periods_restricted_to_a_segment)
{
    const CasoSegmentoPeriodi &c = GetParam();
    // No period is set, so the segment text is what opens the description.
    P impostazioni = Impostazioni(P::SuddivisionePeriodi, false);
    impostazioni.contiPeriodiNrMesi = 1;
    impostazioni.csSegmentoPeriodi = QString::fromLatin1(c.segmento);
    calcolo.ImpostaTitoloSuddivisione(tabella, impostazioni);
    const QString breve = calcolo.DescrizioneSuddivisione(impostazioni, true);
    EXPECT_TRUE(breve.startsWith(QString::fromLatin1(c.descrizione) + QStringLiteral("; ")))
        << breve.toStdString();
    // Property 11 keeps the segment as it was entered, even when no account row matches it.
    EXPECT_EQ(tabella->GetProprieta(11), QString::fromLatin1(c.segmento));
    // Property 12 is the description found for the segment: "Shop A" for ":A", and empty for ":Z",
    // which has no row. In that case the title shows the code alone.
    EXPECT_EQ(tabella->GetProprieta(12), QString::fromLatin1(c.proprieta12));
    EXPECT_EQ(tabella->GetProprieta(13), QString::fromLatin1(c.proprieta13));
}

// The "::" case separates title from properties: the title reads ":: Void", while properties 12
// and 13 both take "Departments" from the header account.
INSTANTIATE_TEST_SUITE_P(
    Serie,
    SerieTitoliSegmentoPeriodi,
    ::testing::Values(
        CasoSegmentoPeriodi{"segment_with_description", ":A", ":A Shop A", "Shop A", ""},
        CasoSegmentoPeriodi{"segment_not_in_the_tables", ":Z", ":Z", "", ""},
        CasoSegmentoPeriodi{"void_segment", "::", ":: Void", "Departments", "Departments"}),
    korvel::NomiCasi(&CasoSegmentoPeriodi::nome));

TEST_F(SerieTitoli, a_categories_table_is_named_categories_report)
{
    // Built by hand under the categories id, with no rows added. The local pointer releases it
    // before the fixture's document is destroyed.
    auto categorie = std::make_unique<KDTabDati>(doc.cartella.get(), Serie::ID_TAB_CATEGORIE);
    P impostazioni = Impostazioni(P::SuddivisioneSegmenti, false);
    impostazioni.nrLivelloSegmento = 2;
    // The id of the table passed in selects the name, while "Departments" has to come from the
    // data calcolo holds, as this table has no accounts.
    calcolo.ImpostaTitoloSuddivisione(categorie.get(), impostazioni);
    EXPECT_EQ(categorie->GetIntestazione(), QStringLiteral("Categories Report [Col. Departments]"));
    // A second call replaces the heading as a whole, so the bracketed part of the first one must
    // be gone.
    calcolo.ImpostaTitoloSuddivisione(categorie.get(),
                                      Impostazioni(P::SuddivisioneUnPeriodo, false));
    EXPECT_EQ(categorie->GetIntestazione(), QStringLiteral("Categories Report"));
}

} // namespace
