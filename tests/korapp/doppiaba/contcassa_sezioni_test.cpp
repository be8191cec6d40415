/*
 * Checks the command that writes section marks into column 4 of the accounts and categories tables
 * and inserts a title row where a chart lacks one. A test builds a fresh document with DocCassa,
 * fills the chart, calls AggiungiSezioni and compares the rows as text lines made by Righe. Two
 * parameterised suites cover the row patterns and the answers to the question, and single tests
 * cover the cash book, the view, a chart that already has a section, a missing table and undo.
 */
#include "base/document/korcartella.h"
#include "base/document/storiaundo.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/rigalist.h"
#include "base/table/stileriga.h"
#include "base/table/tipocolonna.h"
#include "base/table/tiporiga.h"
#include "korapp/doppiaba/contcassa.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/comanditestsupport.h"
#include "tests/korapp/doppiaba/contcassatestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <QMessageBox>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace {

using comanditest::DialoghiRisposta;
using contbasetest::Riga;
using contbasetest::T;
using contcassatest::DocCassa;

constexpr int CONTI = ContBase::ID_TAB_CONTI;
constexpr int CATEGORIE = ContBase::ID_TAB_CATEGORIE;

QString U(const char *testo)
{
    return QString::fromUtf8(testo);
}

// Only the account number is set, so a section found later in such a row was written by the
// command.
TipoRiga Conto(const char *conto)
{
    return Riga({{1011, conto}});
}

TipoRiga Titolo(const char *descrizione)
{
    return Riga({{1012, descrizione}});
}

TipoRiga Gruppo(const char *gruppo)
{
    return Riga({{1010, gruppo}});
}

// Each row as "section|description|account or group", with "|b" and the
// size for a styled row.
QStringList Righe(const KDTabDati *tabella)
{
    QStringList righe;
    const RigaList &lista = tabella->GetRighe();
    for (int i = 0; i < lista.Count(); ++i) {
        const TipoRiga &r = lista.At(i);
        QString codice = r.CampoDatiGetString(1011);
        // The group stands in only when the account is empty; a row with both would show just its
        // account.
        if (codice.isEmpty())
            codice = r.CampoDatiGetString(1010);
        // One call with three arguments fills the places in a single pass, so a percent sign in a
        // description is not taken for a place marker.
        QString testo = QStringLiteral("%1|%2|%3")
                            .arg(r.CampoDatiGetString(4), r.CampoDatiGetString(1012), codice);
        // An inserted title reads *|ESTATE||b100: section *, description ESTATE, no code, then
        // bold and size 100. A row without style ends after the code, so ||1000 also states that
        // the account stayed unstyled.
        if (r.stile != 0)
            testo += QStringLiteral("|%1%2")
                         .arg(StileRiga::IsGrassetto(r.stile) ? QStringLiteral("b") : QString())
                         .arg(StileRiga::GetDimensione(r.stile));
        righe << testo;
    }
    return righe;
}

QStringList Attese(std::initializer_list<const char *> righe)
{
    QStringList lista;
    for (const char *riga : righe)
        lista << U(riga);
    return lista;
}

// piano holds the rows before the command and attese the lines expected after it. nome ends up in
// the test name, so it must be unique within the suite and use only letters, digits and
// underscores.
struct CasoSezioni
{
    const char *nome;
    int tabella;
    std::vector<TipoRiga> piano;
    QStringList attese;
};

class ContCassaAggiungiSezioni : public ::testing::TestWithParam<CasoSezioni>
{};

TEST_P(ContCassaAggiungiSezioni, gives_each_kind_of_chart_row_its_section)
{
    const CasoSezioni &c = GetParam();
    // Type 110 matters here: in a cash book (130) the accounts table gets a mark on its first row
    // only.
    DocCassa doc(T(110, 100));
    // ImpostaRighe takes an initializer list and cannot be given the vector of a case, so the list
    // is built here.
    RigaList lista;
    for (const TipoRiga &riga : c.piano)
        lista.AppendRiga(riga, true);
    doc.Tab(c.tabella)->SetRighe(lista);
    bool chiedi = false;
    // True is expected for the empty table as well: having nothing to mark is not a failure.
    EXPECT_TRUE(doc.app->AggiungiSezioni(doc.Tab(c.tabella), chiedi));
    EXPECT_EQ(Righe(doc.Tab(c.tabella)), c.attese);
}

// An existing title is matched without regard to case: Estate is marked in place and keeps its
// style, while Liquidity is no match, so ESTATE and an empty row go above it. Cost centres
// starting with a dot or a comma share one section and those with a colon open another. Their mark
// goes on a title or empty row above them if there is one; otherwise a row is inserted, as between
// group 1 and .P1.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    ContCassaAggiungiSezioni,
    ::testing::Values(
        CasoSezioni{"accounts_get_the_title_above",
                    CONTI,
                    {Conto("1000"), Conto("1020")},
                    Attese({"*|ESTATE||b100", "||", "||1000", "||1020"})},
        CasoSezioni{"own_title_row_is_marked",
                    CONTI,
                    {Titolo("Estate"), Conto("1000"), Conto("1020")},
                    Attese({"*|Estate|", "||1000", "||1020"})},
        CasoSezioni{"other_title_keeps_its_place_below_the_title",
                    CONTI,
                    {Titolo("Liquidity"), Conto("1000")},
                    Attese({"*|ESTATE||b100", "||", "|Liquidity|", "||1000"})},
        CasoSezioni{"empty_first_row_gets_no_second_empty_row",
                    CONTI,
                    {TipoRiga(), Gruppo("G"), Conto("1000")},
                    Attese({"*|ESTATE||b100", "||", "||G", "||1000"})},
        CasoSezioni{"cost_centres_after_an_empty_row",
                    CONTI,
                    {Conto("1000"), TipoRiga(), Conto(".P1")},
                    Attese({"*|ESTATE||b100", "||", "||1000", "*||", "||.P1"})},
        CasoSezioni{"cost_centres_under_their_title",
                    CONTI,
                    {Conto("1000"), Titolo("Projects"), TipoRiga(), Conto(".P1")},
                    Attese({"*|ESTATE||b100", "||", "||1000", "*|Projects|", "||", "||.P1"})},
        CasoSezioni{"cost_centres_right_below_get_a_section_row",
                    CONTI,
                    {Conto("1000"), Gruppo("1"), Conto(".P1"), Conto(",Q1"), Conto(":S1")},
                    Attese({"*|ESTATE||b100",
                            "||",
                            "||1000",
                            "||1",
                            "*||",
                            "||.P1",
                            "||,Q1",
                            "*||",
                            "||:S1"})},
        CasoSezioni{"categories_get_the_operating_result",
                    CATEGORIE,
                    {Conto("3000"), Conto("4000")},
                    Attese({"*|OPERATING RESULT||b100", "||", "||3000", "||4000"})},
        CasoSezioni{"without_ids_the_title_row_is_found",
                    CATEGORIE,
                    {Titolo("Notes"), Titolo("Operating result")},
                    Attese({"|Notes|", "*|Operating result|"})},
        CasoSezioni{"without_ids_the_title_is_inserted",
                    CATEGORIE,
                    {Titolo("Notes")},
                    Attese({"*|OPERATING RESULT||b100", "||", "|Notes|"})},
        CasoSezioni{"empty_table_stays_empty", CATEGORIE, {}, Attese({})}),
    korvel::NomiCasi(&CasoSezioni::nome));

TEST(ContCassaAggiungiSezioniComando, cash_book_accounts_mark_only_the_first_row)
{
    DocCassa doc(T(130, 100));
    KDTabDati *conti = doc.Tab(CONTI);
    // The first row is changed by index below, and at least one more row is needed to show that
    // the others stay unmarked.
    ASSERT_GE(conti->GetNumeroRighe(), 2);
    QStringList attese = Righe(conti);
    // The section is the first field of the line and still empty, so putting the star in front
    // turns || into *||. The equal length of both lists also shows that no title row was inserted.
    attese[0] = U("*") + attese[0];
    bool chiedi = false;
    EXPECT_TRUE(doc.app->AggiungiSezioni(conti, chiedi));
    EXPECT_EQ(Righe(conti), attese);
}

TEST(ContCassaAggiungiSezioniComando, section_column_is_shown_in_the_current_view)
{
    DocCassa doc(T(110, 100));
    KDTabDati *conti = doc.Tab(CONTI);
    contcassatest::ImpostaRighe(conti, {Conto("1000")});
    // The views are edited on a copy, so the hidden column takes effect only once SetListaViste
    // puts the copy back.
    ListaViste viste = conti->GetListaViste();
    int vista = viste.GetNrVistaCorrente();
    if (!viste.EsisteVista(vista))
        vista = viste.GetNrVistaAt(0);
    viste.SetColonnaVisibileVista(vista, 4, false);
    conti->SetListaViste(viste);
    // Without this the final check could pass on a column that had never been hidden.
    ASSERT_FALSE(conti->GetListaViste().GetVista().GetColonnaByNcd(4).IsVisible());
    bool chiedi = false;
    EXPECT_TRUE(doc.app->AggiungiSezioni(conti, chiedi));
    EXPECT_TRUE(conti->GetListaViste().GetVista().GetColonnaByNcd(4).IsVisible());
    EXPECT_TRUE(doc.cartella->IsModificata());
}

// chiedi and risposta are the input; aggiunte is both the expected return value and whether the
// rows change, and domande is the expected number of questions.
struct CasoRisposta
{
    const char *nome;
    bool chiedi;
    QMessageBox::StandardButton risposta;
    bool aggiunte;
    int domande;
};

class ContCassaRispostaSezioni : public ::testing::TestWithParam<CasoRisposta>
{};

// Only Yes goes on; the question is asked once and only when asked for.
TEST_P(ContCassaRispostaSezioni, only_yes_adds_the_sections)
{
    const CasoRisposta &c = GetParam();
    DocCassa doc(T(110, 100));
    contcassatest::ImpostaRighe(doc.Tab(CONTI), {Conto("1000")});
    const QStringList prima = Righe(doc.Tab(CONTI));
    StoriaUndo *storia = doc.cartella->GetStoriaUndo();
    // The counter is compared with its value before the command, so steps left by the setup do not
    // matter. Title row, empty row and mark together must count as one step.
    const int passi = storia->GetNumeroUndo();
    DialoghiRisposta dialoghi(c.risposta);
    bool chiedi = c.chiedi;
    EXPECT_EQ(doc.app->AggiungiSezioni(doc.Tab(CONTI), chiedi), c.aggiunte);
    // The flag is cleared after a refusal too, so a caller that passes it on for a second table
    // does not ask again.
    EXPECT_FALSE(chiedi);
    EXPECT_EQ(dialoghi.domande, c.domande);
    EXPECT_EQ(storia->GetNumeroUndo(), passi + (c.aggiunte ? 1 : 0));
    EXPECT_EQ(Righe(doc.Tab(CONTI)) == prima, !c.aggiunte);
}

// not_asked has No ready as its answer and still expects the sections, which shows that the answer
// is not consulted. A dialog closed without a button counts as a refusal.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    ContCassaRispostaSezioni,
    ::testing::Values(CasoRisposta{"yes", true, QMessageBox::Yes, true, 1},
                      CasoRisposta{"no", true, QMessageBox::No, false, 1},
                      CasoRisposta{"cancel", true, QMessageBox::Cancel, false, 1},
                      CasoRisposta{"closed", true, QMessageBox::NoButton, false, 1},
                      CasoRisposta{"not_asked", false, QMessageBox::No, true, 0}),
    korvel::NomiCasi(&CasoRisposta::nome));

TEST(ContCassaAggiungiSezioniComando, chart_with_a_section_changes_nothing_and_asks_nothing)
{
    DocCassa doc(T(110, 100));
    // The section sits in the second row and is 2 rather than a star: a single section anywhere in
    // the chart is enough to leave it alone.
    contcassatest::ImpostaRighe(doc.Tab(CONTI), {Conto("1000"), Riga({{1011, "1020"}, {4, "2"}})});
    const QStringList prima = Righe(doc.Tab(CONTI));
    const int passi = doc.cartella->GetStoriaUndo()->GetNumeroUndo();
    DialoghiRisposta dialoghi(QMessageBox::Yes);
    bool chiedi = true;
    EXPECT_TRUE(doc.app->AggiungiSezioni(doc.Tab(CONTI), chiedi));
    EXPECT_EQ(dialoghi.domande, 0);
    EXPECT_EQ(Righe(doc.Tab(CONTI)), prima);
    EXPECT_EQ(doc.cartella->GetStoriaUndo()->GetNumeroUndo(), passi);
}

TEST(ContCassaAggiungiSezioniComando, missing_table_gives_false)
{
    DocCassa doc(T(110, 100));
    bool chiedi = true;
    // A missing table gives false, unlike a chart with nothing to do, which gives true.
    EXPECT_FALSE(doc.app->AggiungiSezioni(nullptr, chiedi));
}

TEST(ContCassaAggiungiSezioniComando, undo_gives_the_chart_back_byte_identical)
{
    DocCassa doc(T(110, 100));
    doc.cartella->SetTabellaImpostazioni(
        contbasetest::AggiungiTabella(doc.cartella.get(), KorCartella::IdTabellaSyskey));
    // This chart makes the command insert a title above 1000 and also mark the existing empty row,
    // so undo has to remove rows and restore one. The column hidden below adds a view change to
    // the same step.
    contcassatest::ImpostaRighe(doc.Tab(CONTI), {Conto("1000"), TipoRiga(), Conto(".P1")});
    KDTabDati *conti = doc.Tab(CONTI);
    ListaViste viste = conti->GetListaViste();
    int vista = viste.GetNrVistaCorrente();
    if (!viste.EsisteVista(vista))
        vista = viste.GetNrVistaAt(0);
    viste.SetColonnaVisibileVista(vista, 4, false);
    conti->SetListaViste(viste);
    comanditest::VerificaUndo(
        doc.cartella.get(),
        [&doc] {
            // Declared inside the lambda so that a run of the command starts with the question
            // switched off.
            bool chiedi = false;
            EXPECT_TRUE(doc.app->AggiungiSezioni(doc.Tab(CONTI), chiedi));
        },
        U("Change sections"));
}

} // namespace
