/*
 * Tests how a double-entry application assembles account cards: several cards joined into one
 * table of sections, the texts for title and period, and the totals with their balance check. A
 * test application counts the cards it is asked for and can take their rows from a function, so
 * the section tests decide exactly which accounts have transactions. Without that function the
 * call goes on to the real implementation. The tests for titles, periods and totals call the
 * application's methods directly on the document's card table, which is also the table that the
 * joined cards end up in.
 */
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/selection/schedaconto_parametri.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/carrotonda.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/contcassatestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/casename.h"

#include <QMap>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

using contbasetest::T;
using J = JournalTransactions;

// Number of the field with the print code. Card rows leave it empty, which is how Sezioni() tells
// them from section headers and separators.
constexpr int kCodiceStampa = 3;

// A double-entry application whose single card can come from a table of
// rows per account instead of the journal.
class SchedaProva : public ContDoppia
{
public:
    using ContDoppia::ContDoppia;

    // Replaces only the rows of the card. Preparation and title remain the application's own, so a
    // caller gets a titled table and a movement flag, as it needs to decide whether the card is
    // kept.
    KDTabDati *CreaSchedaConto(SchedaConto_Parametri &params, KDTabDati *tabella) override
    {
        // Counted before the choice below, so cards built by the base class are included.
        ++schedeCostruite;
        if (!righePerConto)
            return ContDoppia::CreaSchedaConto(params, tabella);
        PreparaSchedaConto(params, tabella);
        AggiornaIntestazioneScheda(params, tabella);
        const RigaList righe = righePerConto(params.csConto);
        // A row of type 3 counts as a movement. Rows 3 and 6 raise the flag, while a lone totals
        // row 6 leaves it as it was: the loop never lowers it.
        for (int i = 0; i < righe.Count(); ++i) {
            if (righe.At(i).CampoDatiGetRef(J::J_OPERATION_TYPE) == QLatin1String("3"))
                params.lastIsConMovimento = true;
        }
        tabella->SetRighe(righe);
        return tabella;
    }

    // Gets the account of the card and returns its rows. While it is unset, the base class builds
    // the card.
    std::function<RigaList(const QString &)> righePerConto;
    int schedeCostruite = 0;
};

// Fills only the account and the row type, which is all the section tests look at: 3 for a
// transaction, 6 for the totals row.
TipoRiga RigaScheda(const QString &conto, int tipo)
{
    TipoRiga riga;
    riga.CampoDatiSetString(J::J_ACCOUNT, conto);
    riga.CampoDatiSetString(J::J_OPERATION_TYPE, QString::number(tipo));
    return riga;
}

// A document with accounts 1000, 2000 and 3000 in group 10, period 2024.
struct DocScheda : contdoppiatest::DocumentoDoppia
{
    explicit DocScheda(const TipoFileApp &tipo = T(100, 100))
        : DocumentoDoppia(
            tipo, false, false, [](KorCartella *cartella, const ParametriNuovaCartella &parametri) {
                return new SchedaProva(cartella, parametri);
            })
    {
        app->CollegaTabelle();
        ImpostaDivisaBase(QStringLiteral("EUR"));
        // The year end set here matters to the budget balance cases: a total dated 20241231 is
        // compared with the account, one dated 20240630 is not.
        app->datiBaseConta.dataInizio = QStringLiteral("20240101");
        app->datiBaseConta.dataFine = QStringLiteral("20241231");
        // Only account 1000 gets a balance in field 1025. For 2000 and 3000 it stays empty, which
        // the case zero_agrees_with_empty depends on.
        Aggiungi(ContBase::ID_TAB_CONTI,
                 contbasetest::Riga({{1011, "1000"}, {1012, "Cash"}, {1025, "90.00"}}));
        Aggiungi(ContBase::ID_TAB_CONTI, contbasetest::Riga({{1011, "2000"}, {1012, "Bank"}}));
        Aggiungi(ContBase::ID_TAB_CONTI, contbasetest::Riga({{1011, "3000"}, {1012, "Sales"}}));
        // A group row carries its code in field 1010 and has no account number in 1011. The title
        // tests address it as "Gr=10".
        Aggiungi(ContBase::ID_TAB_CONTI,
                 contbasetest::Riga({{1010, "10"}, {1012, "Current assets"}}));
    }

    // The cast holds because the factory in the constructor creates a SchedaProva; a document made
    // with another factory would break it.
    SchedaProva *App() const { return static_cast<SchedaProva *>(app); }
    KDTabDati *Scheda() const { return Tabella(ContBase::ID_TAB_SCHEDACONTO); }
};

ContCampo Voce(const QString &conto)
{
    ContCampo voce;
    voce.SetValore(1, conto);
    return voce;
}

// The order of the list is the order of the cards: {"1000", "2000"} puts the section of 1000
// first.
SchedaConto_Parametri Parametri(const QStringList &conti)
{
    SchedaConto_Parametri params;
    for (const QString &conto : conti)
        params.listaConti.lista.Aggiungi(Voce(conto));
    return params;
}

// Field 3 of a print-code row, else the account of a card row.
QStringList Sezioni(const KDTabDati *tabella)
{
    QStringList testi;
    const RigaList &righe = tabella->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        const QString codice = riga.CampoDatiGetString(kCodiceStampa);
        // An account therefore appears once for each of its card rows: SH, "1000", "1000" is one
        // section with a transaction and a totals row.
        testi.append(codice.isEmpty() ? riga.CampoDatiGetString(J::J_ACCOUNT) : codice);
    }
    return testi;
}

struct CasoSezioni
{
    const char *nome;
    QStringList conti;
    // Accounts named here get a totals row only; the others get a transaction row before it.
    QStringList senzaMovimenti;
    bool ancheSenzaMovimento;
    QStringList attese;
};

class SchedeContiSezioni : public ::testing::TestWithParam<CasoSezioni>
{};

// The row function gives an account either rows 3 and 6 or row 6 alone, and the test reads back
// which cards survived and where headers and separators were put.
TEST_P(SchedeContiSezioni, keeps_the_cards_with_rows_in_sections_split_by_a_separator)
{
    const CasoSezioni &caso = GetParam();
    DocScheda doc;
    doc.App()->righePerConto = [&caso](const QString &conto) {
        RigaList righe;
        if (!caso.senzaMovimenti.contains(conto))
            righe.AppendRiga(RigaScheda(conto, 3), true);
        righe.AppendRiga(RigaScheda(conto, 6), true);
        return righe;
    };
    SchedaConto_Parametri params = Parametri(caso.conti);
    params.ancheSenzaMovimento = caso.ancheSenzaMovimento;

    KDTabDati *tabella = doc.App()->CreaSchedeConti(params);

    // The joined cards must end up in the document's own card table, not in the temporary one used
    // while building.
    ASSERT_EQ(tabella, doc.Scheda());
    EXPECT_EQ(Sezioni(tabella), caso.attese);
    // The temporary table is gone.
    EXPECT_EQ(doc.cartella->GetDataUnit(22000), nullptr);
}

const QString SH = QStringLiteral("SECTION_HEADER");
const QString NP = QStringLiteral("NOPRINT");

// With one account the rows come out bare, without a header, and the card stays even if it has no
// movements. With several, an account without movements is dropped unless ancheSenzaMovimento is
// set. In second_without_movements, 2000 disappears together with its header, and one separator
// remains between 1000 and 3000. No separator stands before the first card kept or after the last,
// and if no card is kept the table is empty.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    SchedeContiSezioni,
    ::testing::Values(CasoSezioni{"single_without_movements", {"1000"}, {"1000"}, false, {"1000"}},
                      CasoSezioni{"single_with_movements", {"1000"}, {}, false, {"1000", "1000"}},
                      CasoSezioni{"second_without_movements",
                                  {"1000", "2000", "3000"},
                                  {"2000"},
                                  false,
                                  {SH, "1000", "1000", NP, SH, "3000", "3000"}},
                      CasoSezioni{"first_without_movements",
                                  {"1000", "2000", "3000"},
                                  {"1000"},
                                  false,
                                  {SH, "2000", "2000", NP, SH, "3000", "3000"}},
                      CasoSezioni{"also_without_movements",
                                  {"1000", "2000"},
                                  {"2000"},
                                  true,
                                  {SH, "1000", "1000", NP, SH, "2000"}},
                      CasoSezioni{
                          "none_with_movements", {"1000", "2000"}, {"1000", "2000"}, false, {}}),
    korvel::NomiCasi(&CasoSezioni::nome));

// The list still holds 1000 and 2000, so the single entry 3000 in costruiti shows that the typed
// text is used in place of the list and not added to it.
TEST(SchedeConti, typed_account_text_replaces_the_list)
{
    DocScheda doc;
    QStringList costruiti;
    doc.App()->righePerConto = [&costruiti](const QString &conto) {
        costruiti.append(conto);
        RigaList righe;
        righe.AppendRiga(RigaScheda(conto, 3), true);
        return righe;
    };
    SchedaConto_Parametri params = Parametri({"1000", "2000"});
    params.usaTestoInputConti = true;
    params.csTestoInputConti = QStringLiteral("3000");

    doc.App()->CreaSchedeConti(params);

    EXPECT_EQ(costruiti, QStringList{"3000"});
}

// The wait is cancelled while the second card is being built. That card is still finished and
// added, and the third is never started, hence two cards built out of three.
TEST(SchedeConti, cancelling_keeps_the_cards_built_so_far)
{
    DocScheda doc;
    contdoppiatest::StrumentiProva strumenti;
    doc.App()->righePerConto = [&strumenti](const QString &conto) {
        // Cancelling from inside the row function fixes the moment exactly, with no dependence on
        // timing.
        if (conto == QLatin1String("2000"))
            strumenti.attesa.Cancel();
        RigaList righe;
        righe.AppendRiga(RigaScheda(conto, 3), true);
        return righe;
    };
    SchedaConto_Parametri params = Parametri({"1000", "2000", "3000"});

    KDTabDati *tabella = doc.App()->CreaSchedeConti(params);

    EXPECT_EQ(Sezioni(tabella), (QStringList{SH, "1000", NP, SH, "2000"}));
    EXPECT_EQ(doc.App()->schedeCostruite, 2);
    // Several cards: the table is titled for no particular account.
    EXPECT_EQ(tabella->GetIntestazione(), QStringLiteral("Account card"));
}

// Pairs the layout options with the texts they leave in fields 904 and 905 of the section header.
struct CasoIntestazione
{
    const char *nome;
    bool stIntColSez;
    int lineeMinSez;
    bool conFinePagina;
    QString campo904;
    QString campo905;
};

class SchedeContiIntestazioneSezione : public ::testing::TestWithParam<CasoIntestazione>
{};

// Each card has a single row, so the table reads header, row, separator, header, row. That gives
// the count of 5 and puts the separator at index 2 and the second header at index 3.
TEST_P(SchedeContiIntestazioneSezione, carries_the_layout_options)
{
    const CasoIntestazione &caso = GetParam();
    DocScheda doc;
    doc.App()->righePerConto = [](const QString &conto) {
        RigaList righe;
        righe.AppendRiga(RigaScheda(conto, 3), true);
        return righe;
    };
    SchedaConto_Parametri params = Parametri({"1000", "2000"});
    params.stIntColSez = caso.stIntColSez;
    params.lineeMinSez = caso.lineeMinSez;
    params.conFinePagina = caso.conFinePagina;

    const RigaList &righe = doc.App()->CreaSchedeConti(params)->GetRighe();

    ASSERT_EQ(righe.Count(), 5);
    const TipoRiga &sezione = righe.At(0);
    EXPECT_EQ(sezione.CampoDatiGetString(kCodiceStampa), SH);
    // The same title goes into field 903 and into the description column 1012.
    EXPECT_EQ(sezione.CampoDatiGetString(903), QStringLiteral("1000 Cash"));
    EXPECT_EQ(sezione.CampoDatiGetString(1012), QStringLiteral("1000 Cash"));
    EXPECT_EQ(sezione.CampoDatiGetString(904), caso.campo904);
    EXPECT_EQ(sezione.CampoDatiGetString(905), caso.campo905);
    EXPECT_EQ(sezione.interruzionePagina, caso.conFinePagina);
    EXPECT_EQ(sezione.tipoRiga, 2);
    EXPECT_EQ(sezione.protezione, 1);
    EXPECT_EQ(sezione.stile, 1024);
    EXPECT_EQ(righe.At(3).CampoDatiGetString(903), QStringLiteral("2000 Bank"));
    // The separator shares row type and protection with the header but has no style of its own.
    const TipoRiga &separatore = righe.At(2);
    EXPECT_EQ(separatore.CampoDatiGetString(kCodiceStampa), NP);
    EXPECT_EQ(separatore.tipoRiga, 2);
    EXPECT_EQ(separatore.protezione, 1);
    EXPECT_EQ(separatore.stile, 0);
}

// An option leaves a text only when it has something to say: column headers switched off give
// "NO_INTCOLSEZ" and switched on give nothing, while a minimum of 3 lines gives "3" and a minimum
// of 0 an empty field.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    SchedeContiIntestazioneSezione,
    ::testing::Values(CasoIntestazione{"defaults", true, 3, true, QString(), "3"},
                      CasoIntestazione{"no_column_headers", false, 3, true, "NO_INTCOLSEZ", "3"},
                      CasoIntestazione{"no_minimum_lines", true, 0, false, QString(), QString()}),
    korvel::NomiCasi(&CasoIntestazione::nome));

struct CasoTitolo
{
    const char *nome;
    TipoFileApp tipo;
    const char *conto;
    // In the cases below 1 gives the plain title, 2 the [Budget] prefix and 3 the [Projection]
    // prefix.
    int originType;
    QString atteso;
};

class AggiornaIntestazioneScheda : public ::testing::TestWithParam<CasoTitolo>
{};

// The title is built from the account text and the description found for it, while property 10
// keeps the account text exactly as given, even when nothing was found.
TEST_P(AggiornaIntestazioneScheda, titles_the_card_by_what_it_is_for)
{
    const CasoTitolo &caso = GetParam();
    DocScheda doc(caso.tipo);
    KDTabDati *tabella = doc.Scheda();
    ASSERT_NE(tabella, nullptr);
    SchedaConto_Parametri params;
    params.csConto = QString::fromUtf8(caso.conto);
    params.originType = caso.originType;

    doc.app->AggiornaIntestazioneScheda(params, tabella);

    EXPECT_EQ(tabella->GetIntestazione(), caso.atteso);
    EXPECT_EQ(tabella->GetProprieta(10), params.csConto);
}

// A missing account is reported in the title, but a missing group leaves just its code: "9999
// [Account not found]" against "Gr=99". A lone ":" is treated like an unknown account. An empty
// account gives the general title, and the budget prefix is still put before it.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    AggiornaIntestazioneScheda,
    ::testing::Values(CasoTitolo{"account", T(100, 100), "1000", 1, "1000 Cash"},
                      CasoTitolo{"budget", T(100, 100), "1000", 2, "[Budget] 1000 Cash"},
                      CasoTitolo{"projection", T(100, 100), "1000", 3, "[Projection] 1000 Cash"},
                      CasoTitolo{"group", T(100, 100), "Gr=10", 1, "Gr=10 Current assets"},
                      CasoTitolo{"group_missing", T(100, 100), "Gr=99", 1, "Gr=99"},
                      CasoTitolo{"base_class", T(100, 100), "BClass=1", 1, "BClass=1 Total Assets"},
                      CasoTitolo{
                          "account_missing", T(100, 100), "9999", 1, "9999 [Account not found]"},
                      CasoTitolo{"unknown_kind", T(100, 100), ":", 1, ": [Account not found]"},
                      CasoTitolo{"empty", T(100, 100), "", 1, "Account card"},
                      CasoTitolo{"empty_budget", T(100, 100), "", 2, "[Budget] Account card"}),
    korvel::NomiCasi(&CasoTitolo::nome));

// The account is left empty on purpose. These two document types then use a title of their own,
// where a document of type T(100, 100) has "Account card".
TEST(AggiornaIntestazioneSchedaCassa, an_empty_account_takes_the_category_card_title)
{
    for (const TipoFileApp &tipo : {T(110, 100), T(130, 100)}) {
        contcassatest::DocCassa doc(tipo);
        KDTabDati *tabella = doc.Tab(ContBase::ID_TAB_SCHEDACONTO);
        ASSERT_NE(tabella, nullptr);
        SchedaConto_Parametri params;
        params.originType = SchedaConto_Parametri::OrigineBudget;

        doc.app->AggiornaIntestazioneScheda(params, tabella);

        EXPECT_EQ(tabella->GetIntestazione(), QStringLiteral("[Budget] Account/Category card"));
    }
}

// Reads the second header line of a column in the view that GetVista() returns without an
// argument.
QString Intestazione2(const KDTabDati *tabella, int ncd)
{
    return tabella->GetListaViste().GetVista().GetColonnaByNcd(ncd).GetIntestazione2();
}

struct CasoPeriodo
{
    const char *nome;
    const char *inizio;
    const char *fine;
    // When false, the dates are still filled in but must have no effect.
    bool specificato;
    QString intestazione;
    QString sottotitolo;
};

class ImpostaPeriodoTabella : public ::testing::TestWithParam<CasoPeriodo>
{};

// The period is added in brackets to the title already on the table, so "1000 Cash" becomes "1000
// Cash [2024]". The print titles of the views keep the two apart: the first line has the title
// without the period, the second has the period alone.
TEST_P(ImpostaPeriodoTabella, puts_the_period_into_title_views_and_column)
{
    const CasoPeriodo &caso = GetParam();
    DocScheda doc;
    KDTabDati *tabella = doc.Scheda();
    // Has to be set before the call, because the method extends the existing title.
    tabella->SetIntestazione(QStringLiteral("1000 Cash"));
    DatiSelezionaPeriodo periodo;
    periodo.csPeriodo_DataInizio = QString::fromLatin1(caso.inizio);
    periodo.csPeriodo_DataFine = QString::fromLatin1(caso.fine);
    periodo.periodoSpecificato = caso.specificato;

    doc.app->ImpostaPeriodoTabella(periodo, tabella, true);

    EXPECT_EQ(tabella->GetIntestazione(), caso.intestazione);
    EXPECT_EQ(tabella->GetProprieta(17), caso.sottotitolo);
    const ListaViste &viste = tabella->GetListaViste();
    // With a single view the loop could not show that the texts reach every view.
    ASSERT_GT(viste.Count(), 1);
    for (int i = 0; i < viste.Count(); ++i) {
        EXPECT_EQ(viste.GetVistaAt(i).GetDefStampa().csIntestTab1, QStringLiteral("1000 Cash"));
        EXPECT_EQ(viste.GetVistaAt(i).GetDefStampa().csIntestTab2, caso.sottotitolo);
    }
    EXPECT_EQ(Intestazione2(tabella, 1012),
              caso.specificato ? QStringLiteral(" [") + caso.sottotitolo + QLatin1Char(']')
                               : QString());
    // Without a specified period the start date is not stored either, although the selection holds
    // one.
    EXPECT_EQ(tabella->GetProprieta(DatiSelezionaPeriodo::ProprietaDataInizio),
              caso.specificato ? QString::fromLatin1(caso.inizio) : QString());
}

INSTANTIATE_TEST_SUITE_P(
    Casi,
    ImpostaPeriodoTabella,
    ::testing::Values(CasoPeriodo{"year", "20240101", "20241231", true, "1000 Cash [2024]", "2024"},
                      CasoPeriodo{"none", "20240101", "20241231", false, "1000 Cash", QString()}),
    korvel::NomiCasi(&CasoPeriodo::nome));

// The range from 5 January to 10 February has no description such as "2024" for a whole year, so
// title and property 17 fall back to the text made from the dates.
TEST(ImpostaPeriodoTabella, a_period_without_description_takes_its_dates)
{
    DocScheda doc;
    KDTabDati *tabella = doc.Scheda();
    tabella->SetIntestazione(QStringLiteral("Card"));
    DatiSelezionaPeriodo periodo;
    periodo.ImpostaPeriodo(QStringLiteral("20240105"), QStringLiteral("20240210"));
    const QString testo = periodo.GetTestoPeriodo();
    // The two ASSERTs secure the starting point: there is a text from the dates and no
    // description. Otherwise the test would not reach the fallback.
    ASSERT_FALSE(testo.isEmpty());
    ASSERT_TRUE(periodo.DescrizionePeriodo(false).isEmpty());

    doc.app->ImpostaPeriodoTabella(periodo, tabella, false);

    EXPECT_EQ(tabella->GetIntestazione(), QStringLiteral("Card [") + testo + QLatin1Char(']'));
    EXPECT_EQ(tabella->GetProprieta(17), testo);
    // Without the column header the Description column keeps its own.
    EXPECT_EQ(Intestazione2(tabella, 1012), QString());
}

// No row function is set, so this runs the application's own card building. The parameters start
// with values that the call has to replace: sort field 0 must become 1010, and the movement flag
// must go from true to false because the document has no transactions.
TEST(CreaSchedaConto, sets_the_row_kind_and_the_budget_title)
{
    DocScheda doc;
    SchedaConto_Parametri params;
    params.csConto = QStringLiteral("1000");
    params.originType = SchedaConto_Parametri::OrigineBudget;
    params.periodo.periodoSpecificato = true;
    params.periodo.ncdCampoPerSort = 0;
    params.lastIsConMovimento = true;

    KDTabDati *tabella = doc.App()->CreaSchedaContoTabella(params);

    ASSERT_EQ(tabella, doc.Scheda());
    EXPECT_EQ(tabella->GetTabellaOrigine(), 106);
    // Only the first 18 characters, the length of "[Budget] 1000 Cash", are compared, so a period
    // text after them does not matter.
    EXPECT_EQ(tabella->GetIntestazione().left(18), QStringLiteral("[Budget] 1000 Cash"));
    EXPECT_EQ(params.periodo.ncdCampoPerSort, 1010);
    EXPECT_FALSE(params.lastIsConMovimento);

    // The same table is built again with the other origin, so 103 also shows that the earlier 106
    // is overwritten.
    params.originType = SchedaConto_Parametri::OrigineMovimenti;
    doc.App()->CreaSchedaContoTabella(params);
    EXPECT_EQ(tabella->GetTabellaOrigine(), 103);
}

// Totals and the balance check of a card's rows.
class TotaliScheda : public ::testing::Test
{
protected:
    // Adds three columns to the card table to show which kinds are summed: a number with two
    // decimals, an amount with one decimal, and a column of the default type that must be left
    // alone.
    TotaliScheda()
    {
        KDTabDati *tabella = doc.Scheda();
        TipoDefCampo quantita(TipoDefCampo::NUMERO);
        quantita.arrotondamento = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
        tabella->AggiungiCampo(TipoColonna(QStringLiteral("Quantity"), 1035, quantita));
        TipoDefCampo importo(TipoDefCampo::IMPORTO);
        importo.arrotondamento = CArrotonda(1, CArrotonda::ARROT_HALF_UP);
        tabella->AggiungiCampo(TipoColonna(QStringLiteral("Extra"), 4100, importo));
        tabella->AggiungiCampo(TipoColonna(QStringLiteral("Text"), 4101, TipoDefCampo()));
    }

    // Two transaction rows and the totals row with the balance.
    static RigaList Righe(const char *saldo, const char *data = "20241231")
    {
        // The totals row starts without values in the added columns, so anything found there later
        // was put in by TotaliScheda.
        RigaList righe;
        righe.AppendRiga(
            contbasetest::Riga(
                {{J::J_OPERATION_TYPE, "3"}, {1035, "1.255"}, {4100, "2.04"}, {4101, "1"}}),
            true);
        righe.AppendRiga(
            contbasetest::Riga(
                {{J::J_OPERATION_TYPE, "3"}, {1035, "2.5"}, {4100, "3.04"}, {4101, "2"}}),
            true);
        righe.AppendRiga(
            contbasetest::Riga(
                {{J::J_OPERATION_TYPE, "6"}, {J::J_BALANCE, saldo}, {J::J_DATE, data}}),
            true);
        return righe;
    }

    DocScheda doc;
    contdoppiatest::StrumentiProva strumenti;
};

// The sum is rounded, not its parts. For 4100, 2.04 + 3.04 = 5.08 gives 5.1, while rounding each
// row first would give 2.0 + 3.0 = 5.0. The quantity is 1.255 + 2.5 = 3.755, which half up makes
// 3.76. Column 4101 holds digits too, but its type keeps it out of the totals.
TEST_F(TotaliScheda, sums_quantity_and_user_amounts_into_the_last_row)
{
    SchedaConto_Parametri params;
    params.csConto = QStringLiteral("1000");
    RigaList righe = Righe("90.00");

    doc.app->TotaliScheda(params, righe, doc.Scheda());

    const TipoRiga &totale = righe.At(2);
    EXPECT_EQ(totale.CampoDatiGetString(1035), QStringLiteral("3.76"));
    EXPECT_EQ(totale.CampoDatiGetString(4100), QStringLiteral("5.1"));
    EXPECT_EQ(totale.CampoDatiGetString(4101), QString());
    // The account has 90.00 as well, so the balance check stays silent.
    EXPECT_TRUE(strumenti.Messaggi().isEmpty());
    EXPECT_FALSE(doc.app->datiBaseConta.codiciIvaModificati);
}

struct CasoSaldo
{
    const char *nome;
    const char *conto;
    int originType;
    bool periodo;
    const char *saldo;
    // Date of the totals row; it matters only to the budget cases.
    const char *data;
    bool segnala;
};

// WithParamInterface adds the parameter to the existing fixture. TestWithParam would bring in a
// second ::testing::Test base beside the one from TotaliScheda.
class TotaliSchedaSaldo : public TotaliScheda, public ::testing::WithParamInterface<CasoSaldo>
{};

TEST_P(TotaliSchedaSaldo, flags_a_recheck_when_the_account_disagrees)
{
    const CasoSaldo &caso = GetParam();
    // Account 4000 has its amount in field 1035, which the budget cases are compared with. In the
    // card table the same number belongs to the quantity column.
    doc.Aggiungi(ContBase::ID_TAB_CONTI,
                 contbasetest::Riga({{1011, "4000"}, {1012, "Costs"}, {1035, "500.00"}}));
    SchedaConto_Parametri params;
    params.csConto = QString::fromUtf8(caso.conto);
    params.originType = caso.originType;
    params.periodo.periodoSpecificato = caso.periodo;
    RigaList righe = Righe(caso.saldo, caso.data);

    doc.app->TotaliScheda(params, righe, doc.Scheda());

    EXPECT_EQ(doc.app->datiBaseConta.codiciIvaModificati, caso.segnala);
    // The flag and the message go together: a case that is not flagged must also leave the message
    // list empty.
    const QStringList attesi =
        caso.segnala ? QStringList{QStringLiteral("Account balance and account card total don't "
                                                  "match: Recheck accounting (Shift+F9)|")
                                   + params.csConto}
                     : QStringList();
    EXPECT_EQ(strumenti.Messaggi(), attesi);
}

// The check needs a known single account and no period. Account 1000 has 90.00, so 95.00 is
// flagged, but not with a period, for a group, for the unknown 9999 or for a projection. An empty
// balance equals 0.00. A budget total is compared only at the year end: 450.00 against 500.00 is
// flagged on 20241231 and ignored on 20240630.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    TotaliSchedaSaldo,
    ::testing::Values(CasoSaldo{"agrees", "1000", 1, false, "90.00", "20241231", false},
                      CasoSaldo{"disagrees", "1000", 1, false, "95.00", "20241231", true},
                      CasoSaldo{"period_specified", "1000", 1, true, "95.00", "20241231", false},
                      CasoSaldo{"group", "Gr=10", 1, false, "95.00", "20241231", false},
                      CasoSaldo{"zero_agrees_with_empty", "2000", 1, false, "0.00", "", false},
                      CasoSaldo{"unknown_account", "9999", 1, false, "95.00", "", false},
                      CasoSaldo{"budget_at_year_end", "4000", 2, false, "450.00", "20241231", true},
                      CasoSaldo{
                          "budget_before_year_end", "4000", 2, false, "450.00", "20240630", false},
                      CasoSaldo{"budget_agrees", "4000", 2, false, "500.00", "20241231", false},
                      CasoSaldo{"projection", "1000", 3, false, "95.00", "20241231", false}),
    korvel::NomiCasi(&CasoSaldo::nome));

// The total of 95.00 differs from the account's 90.00 and would be flagged in a row of type 6.
// Changing the type to 3 is the only difference, so it must be the row type that stops the check.
TEST_F(TotaliScheda, a_last_row_that_is_no_totals_row_is_not_checked)
{
    SchedaConto_Parametri params;
    params.csConto = QStringLiteral("1000");
    RigaList righe = Righe("95.00");
    righe.At(2).CampoDatiSetString(J::J_OPERATION_TYPE, QStringLiteral("3"));

    doc.app->TotaliScheda(params, righe, doc.Scheda());

    EXPECT_FALSE(doc.app->datiBaseConta.codiciIvaModificati);
    // The sums still go into the last row, its own values included.
    EXPECT_EQ(righe.At(2).CampoDatiGetString(1035), QStringLiteral("3.76"));
}

} // namespace
