// The simple table's whole recalculation on 250,000 rows with a RowId (the
// duplicate check) and a linked description (ItemsId -> Items), and the
// recheck of one row after a cell is written through the table's write road.
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/tipofileapp.h"
#include "base/table/basecolumns.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/vista.h"
#include "korapp/companions/flex/flexcolumns.h"
#include "korapp/companions/tables/fgeneral.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int kRighe = 250000;
// Each item is linked from 250 rows: 250,000 / 1,000.
constexpr int kArticoli = 1000;
constexpr int kTabella = 20000;

// Builds an empty table with one view holding the given columns and adds it to the document. The
// returned pointer is for filling it; nothing here deletes the table.
KDTabDati *Tabella(KorCartella &documento, int id, const QString &nome, const QVector<int> &colonne)
{
    const ParametriColonne parametri(documento.GetParametri().arrotonda, documento.GetLangModule());
    auto *tabella = new KDTabDati(&documento, id);
    tabella->SetTesti(ColumnTexts(nome, nome, nome, QString()));
    Vista vista;
    vista.SetNrVista(1);
    for (int ncd : colonne) {
        // The base columns are tried first. A number for which they give no positive field number
        // is created as a flex column instead.
        const TipoColonna base = BaseColumns::createBaseColumn(ncd, parametri);
        vista.AggiungiColonna(
            base.GetNrCampoDati() > 0 ? base : FlexColumns::createFlexColumn(ncd, parametri, 0x5));
    }
    ListaViste viste;
    viste.SetVista(vista);
    viste.SetVistaCorrente(1);
    tabella->SetListaViste(viste);
    tabella->SetNcdChiave1(BaseColumns::CD_BASE_ROW_ID);
    tabella->SetSalvaDati(true);
    documento.AggiungiDataUnit(tabella);
    return tabella;
}

struct Ambiente
{
    // The application is attached before the tables are added, and the rules are updated last,
    // when both tables and their rows exist.
    Ambiente()
        : parametri(TipoFileApp(400, 100, TipoFileApp::VERSIONE_CORRENTE))
    {
        app = new FGeneral(&documento, parametri);
        documento.SetApplicazione(app);
        KDTabDati *articoli =
            Tabella(documento,
                    110,
                    QStringLiteral("Items"),
                    {BaseColumns::CD_BASE_ROW_ID, BaseColumns::CD_BASE_DESCRIPTION});
        for (int i = 0; i < kArticoli; ++i) {
            TipoRiga riga;
            riga.CampoDatiSetString(BaseColumns::CD_BASE_ROW_ID, QStringLiteral("I%1").arg(i));
            riga.CampoDatiSetString(BaseColumns::CD_BASE_DESCRIPTION,
                                    QStringLiteral("Item %1").arg(i));
            articoli->GetRigaList(1).AppendRiga(riga, true);
        }
        dati = Tabella(documento,
                       kTabella,
                       QStringLiteral("Table1"),
                       {BaseColumns::CD_BASE_ROW_ID,
                        BaseColumns::CD_BASE_DESCRIPTION,
                        FlexColumns::CD_JOIN_ITEM_ID,
                        FlexColumns::CD_JOIN_ITEM_DESCRIPTION});
        // Row i = 1234 gets RowId 1235 and item I234. The linked description is left unset, so
        // that the recalculation has to fill it with Item 234.
        for (int i = 0; i < kRighe; ++i) {
            TipoRiga riga;
            riga.CampoDatiSetString(BaseColumns::CD_BASE_ROW_ID, QString::number(i + 1));
            riga.CampoDatiSetString(BaseColumns::CD_BASE_DESCRIPTION,
                                    QStringLiteral("row %1").arg(i));
            riga.CampoDatiSetString(FlexColumns::CD_JOIN_ITEM_ID,
                                    QStringLiteral("I%1").arg(i % kArticoli));
            dati->GetRigaList(1).AppendRiga(riga, true);
        }
        app->AggiornaRegole();
    }

    ParametriNuovaCartella parametri;
    KorCartella documento;
    FGeneral *app = nullptr;
    KDTabDati *dati = nullptr;
};

// Built on the first call and shared by the three benchmarks, so the cost of filling the tables
// stays out of their loops. Edits made by one remain for the next.
Ambiente &Documento()
{
    static Ambiente ambiente;
    return ambiente;
}

void BM_RicalcolaTabellaSemplice(benchmark::State &state)
{
    Ambiente &ambiente = Documento();
    for (auto _ : state)
        ambiente.app->Ricalcola();
    QString descrizione;
    // The last row, i = 249,999, links to I999, the last item. An empty description there means
    // the recalculation did not resolve the link, and its time would say nothing.
    ambiente.dati->CampoDatiGet(kRighe - 1, FlexColumns::CD_JOIN_ITEM_DESCRIPTION, descrizione);
    if (descrizione.isEmpty())
        state.SkipWithError("descriptions not filled");
}
// Registered first, so in a full run it measures the table before the two edit benchmarks change
// it.
BENCHMARK(BM_RicalcolaTabellaSemplice)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ModificaUnaRiga(benchmark::State &state)
{
    Ambiente &ambiente = Documento();
    int n = 0;
    for (auto _ : state) {
        // The step 7919 shares no factor with 250,000, so the edits jump about the table and do
        // not return to a row until all have been visited: rows 0, 7919, 15838, and after 31 steps
        // 245,489, then 3,408.
        const PosizioneCella cella(
            kTabella, 1, (n * 7919) % kRighe, FlexColumns::CD_JOIN_ITEM_ID, 0);
        // As built, row 7919 links to I919; the edit n = 1 writes I1, an item that exists.
        ambiente.dati->CampoDatiSet(cella, QStringLiteral("I%1").arg(n % kArticoli));
        ++n;
    }
}
BENCHMARK(BM_ModificaUnaRiga)->Unit(benchmark::kMillisecond);

// A RowId edit: the key index of the table is rebuilt for the duplicate check.
void BM_ModificaRowId(benchmark::State &state)
{
    Ambiente &ambiente = Documento();
    int n = 0;
    for (auto _ : state) {
        const int riga = (n * 7919) % kRighe;
        const PosizioneCella cella(kTabella, 1, riga, BaseColumns::CD_BASE_ROW_ID, 0);
        // Even n writes the row's original id and odd n the same id plus 250,000, so no edit
        // creates a duplicate. For n = 1, row 7919 gets 257920; for n = 2, row 15838 gets 15839.
        ambiente.dati->CampoDatiSet(cella, QString::number(riga + 1 + (n % 2) * kRighe));
        ++n;
    }
}
BENCHMARK(BM_ModificaRowId)->Unit(benchmark::kMillisecond);

} // namespace

// The application object is created before the benchmarks run, and so before Documento builds the
// shared document.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
