// The item tree of a section report over a 5,000-account chart: 10 sections,
// each with one top group, 5 subgroups and 25 groups below them holding 20
// accounts each, and 6 series amount columns. Times linking the items, asking
// IsIncluso of every item, and building the report elements into a document.
#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/report/colonnareport.h"
#include "korapp/contbase/report/parametrireport.h"
#include "korapp/contbase/report/reportdatibase.h"
#include "korapp/contbase/report/reportdatisemplicegruppi.h"
#include "korapp/contbase/report/reportitembase.h"
#include "korapp/contbase/report/reportitemriga.h"
#include "korapp/contbase/report/reportitemsezione.h"
#include "korapp/contbase/report/reportitemtitolo.h"
#include "report/documentnode.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A generated chart of accounts is turned into a tree of report items, and the steps of a report
// over it are timed one by one and then together. Piano holds the document with the chart, Dati
// the providers that read its table, and Collega makes one pass over the rows to link the items.
// The items point to the providers and the providers to the table, so each benchmark creates
// chart, providers and tree in that order, and they are released in reverse. The two counting
// functions walk the item tree and the finished report.
constexpr int kSezione = 4;
constexpr int kFlags = 24000;
constexpr int kGruppo = 1010;
constexpr int kConto = 1011;
constexpr int kDescrizione = 1012;
constexpr int kGr = 1014;
// First of six consecutive amount columns, 25001 to 25006, one for each series.
constexpr int kPrimaSerie = 25001;
constexpr int kSerie = 6;
constexpr int kSezioni = 10;
constexpr int kSottogruppi = 5;
constexpr int kGruppiPerSottogruppo = 5;
constexpr int kContiPerGruppo = 20;

// Appends one row; empty strings mark the columns that do not apply to its kind. A section marker,
// a group id or an account number tells the kinds apart, and gr names the group the row adds up
// into.
void Aggiungi(RigaList &righe,
              const QString &sezione,
              const QString &gruppo,
              const QString &conto,
              const QString &descrizione,
              const QString &gr,
              bool importi)
{
    TipoRiga riga;
    riga.CampoDatiSetString(kSezione, sezione);
    riga.CampoDatiSetString(kGruppo, gruppo);
    riga.CampoDatiSetString(kConto, conto);
    riga.CampoDatiSetString(kDescrizione, descrizione);
    riga.CampoDatiSetString(kGr, gr);
    if (importi) {
        // The row is not appended yet, so Count() is its own index. Account 1001 has index 3 and
        // gets 30.50 to 35.50; index 100 gives the same, since 100 % 97 is 3. The .50 keeps every
        // amount above zero.
        for (int s = 0; s < kSerie; ++s)
            riga.CampoDatiSetString(kPrimaSerie + s,
                                    QString::number((righe.Count() % 97) * 10 + s)
                                        + QStringLiteral(".50"));
    }
    righe.AppendRiga(riga, true);
}

// Members before their group, as charts are usually laid out. Every fifth
// account has no amounts.
void CreaPiano(KDTabDati &tabella)
{
    // A reference to the table's own list, so the appended rows go straight into the table. The
    // result is 5,331 rows: one title and, for each section, 533 rows including its opening and
    // closing ones.
    RigaList &righe = tabella.GetRigaList(RigaList::IdListaBase);
    // Declared outside the loops so that numbers run on from group to group, 1000 to 5999, and no
    // account repeats.
    int conto = 1000;
    Aggiungi(righe,
             QStringLiteral("*"),
             QString(),
             QString(),
             QStringLiteral("Report"),
             QString(),
             false);
    for (int s = 0; s < kSezioni; ++s) {
        const QString top = QStringLiteral("S%1").arg(s);
        Aggiungi(righe,
                 QString::number(s + 1),
                 QString(),
                 QString(),
                 QStringLiteral("Section %1").arg(s),
                 QString(),
                 false);
        for (int g2 = 0; g2 < kSottogruppi; ++g2) {
            // Ids grow by level, such as S0, S0_1 and S0_1_2, which keeps them unique over the
            // whole chart.
            const QString sotto = QStringLiteral("%1_%2").arg(top).arg(g2);
            for (int g3 = 0; g3 < kGruppiPerSottogruppo; ++g3) {
                const QString gruppo = QStringLiteral("%1_%2").arg(sotto).arg(g3);
                for (int c = 0; c < kContiPerGruppo; ++c, ++conto)
                    Aggiungi(righe,
                             QString(),
                             QString(),
                             QString::number(conto),
                             QStringLiteral("Account %1").arg(conto),
                             gruppo,
                             conto % 5 != 0);
                // The group's row carries in its group column the id its 20 accounts name as their
                // group, and itself names the subgroup above.
                Aggiungi(righe,
                         QString(),
                         gruppo,
                         QString(),
                         QStringLiteral("Group ") + gruppo,
                         sotto,
                         true);
            }
            Aggiungi(
                righe, QString(), sotto, QString(), QStringLiteral("Group ") + sotto, top, true);
        }
        // An empty parent ends the chain of groups at the top one.
        Aggiungi(righe, QString(), top, QString(), QStringLiteral("Total ") + top, QString(), true);
        // Closes the section: Collega makes no item of this row and forgets the current section.
        Aggiungi(righe, QStringLiteral("#X"), QString(), QString(), QString(), QString(), false);
    }
}

// The providers of the income and expense report by groups: the plain one for
// the root and the titles, the groups provider with the 6 series columns (and
// the account and description columns) for sections and rows.
struct Dati
{
    explicit Dati(KDTabDati *tabella)
    {
        base.SetTabella(tabella);
        serie.SetTabella(tabella);
        serie.SetClasseSezione(QStringLiteral("sectionBalance"));
        // These two columns have no amount field and no series, hence -1 for both.
        QList<ColonnaReport> colonne{Colonna("VIRTUAL_ACCOUNT", "COLVIRTUAL", -1, -1),
                                     Colonna("VIRTUAL_DESCRIPTION", "COLVIRTUAL", -1, -1)};
        // The six columns share the id ACTUAL, so the field and the series number distinguish
        // them: 25001 with series 1, up to 25006 with series 6.
        for (int s = 0; s < kSerie; ++s)
            colonne.append(Colonna("ACTUAL", "ACTUAL", kPrimaSerie + s, s + 1));
        serie.SetColonne(colonne);
    }

    static ColonnaReport Colonna(const char *id, const char *gr2, int ncd, int idSerie)
    {
        ColonnaReport colonna;
        colonna.idColonna = QString::fromLatin1(id);
        colonna.gr2Colonna = QString::fromLatin1(gr2);
        colonna.ncd = ncd;
        colonna.idSerie = idSerie;
        colonna.intestazione1 = ColonnaReport::IntestazioneNessuna();
        colonna.intestazione2 = QStringLiteral("<period>");
        colonna.intestazione3 = ColonnaReport::IntestazioneNessuna();
        colonna.intestazionePeriodo = QStringLiteral("2026");
        colonna.listaClassi = QStringList{QStringLiteral("c-") + colonna.idColonna.toLower()};
        return colonna;
    }

    ReportDatiBase base;
    ReportDatiSempliceGruppi serie;
};

// The chart in a table of a document, as the groups provider needs one.
struct Piano
{
    Piano()
        : tabella(new KDTabDati(&documento, 100))
    {
        documento.AggiungiDataUnit(tabella);
        CreaPiano(*tabella);
    }

    // Must stay declared before the table pointer, because the table is constructed with this
    // document's address.
    KorCartella documento;
    KDTabDati *tabella; // owned by the document
};

// Links the items of the chart as a section report does.
std::unique_ptr<ReportItemBase> Collega(KDTabDati &tabella, Dati &dati)
{
    // The root stands for no row, hence the id -1.
    auto radice = std::make_unique<ReportItemBase>(&dati.base, -1, new ParametriReport(), nullptr);
    const RigaList &righe = tabella.GetRighe();
    IReportItem *titolo = nullptr;
    IReportItem *sezione = nullptr;
    for (int id = 0; id < righe.Count(); ++id) {
        const TipoRiga &riga = righe.At(id);
        const QString marcatore = riga.CampoDatiGetString(kSezione);
        // Tested before the other markers, since "#X" is not empty and would otherwise open a
        // section. Skipping here also means that no parameters are allocated for the row.
        if (marcatore == QLatin1String("#X")) {
            sezione = nullptr;
            continue;
        }
        auto *parametri = new ParametriReport(riga.CampoDatiGetString(kFlags), marcatore);
        // The chart's only title is its first row, so no section is open yet when it is reached.
        if (marcatore.startsWith(QLatin1Char('*'))) {
            titolo = new ReportItemTitolo(&dati.base, id, parametri, radice.get());
            radice->AggiungiFiglio(titolo);
        } else if (!marcatore.isEmpty()) {
            IReportItem *padre = titolo ? titolo : radice.get();
            sezione = new ReportItemSezione(&dati.serie, id, parametri, padre);
            padre->AggiungiFiglio(sezione);
        } else {
            // Rows hang directly from the open section, or from the title or the root when there
            // is none. Accounts and groups are therefore siblings, 531 in each section; the group
            // levels remain only in the table's columns.
            IReportItem *padre = sezione ? sezione : (titolo ? titolo : radice.get());
            padre->AggiungiFiglio(new ReportItemRiga(&dati.serie, id, parametri, padre));
        }
    }
    return radice;
}

// Goes on into the children even when the item itself is not included, so each of the tree's 5,322
// items is asked once.
int ContaInclusi(const IReportItem *item)
{
    int inclusi = item->IsIncluso() ? 1 : 0;
    for (int i = 0; i < item->GetNumeroFigli(); ++i)
        inclusi += ContaInclusi(item->GetFiglio(i));
    return inclusi;
}

// Counts the given node too, so a leaf gives 1; the pointer must not be null.
int ContaNodi(const Report::INode *nodo)
{
    int nodi = 1;
    for (const Report::INode *figlio : nodo->GetChildren())
        nodi += ContaNodi(figlio);
    return nodi;
}

void BM_ReportItems_Collega(benchmark::State &state)
{
    Piano piano;
    KDTabDati &tabella = *piano.tabella;
    Dati dati(&tabella);
    for (auto _ : state) {
        auto radice = Collega(tabella, dati);
        benchmark::DoNotOptimize(radice.get());
        // Destroying thousands of items would otherwise count as linking time.
        state.PauseTiming();
        radice.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = tabella.GetRighe().Count();
}

void BM_ReportItems_IsIncluso(benchmark::State &state)
{
    Piano piano;
    KDTabDati &tabella = *piano.tabella;
    Dati dati(&tabella);
    // One tree serves all iterations, so linking is not measured and the items are asked again and
    // again in the same state of the table.
    auto radice = Collega(tabella, dati);
    int inclusi = 0;
    for (auto _ : state) {
        inclusi = ContaInclusi(radice.get());
        benchmark::DoNotOptimize(inclusi);
    }
    state.counters["included"] = inclusi;
}

void BM_ReportItems_CreaElementoReport(benchmark::State &state)
{
    Piano piano;
    KDTabDati &tabella = *piano.tabella;
    Dati dati(&tabella);
    auto radice = Collega(tabella, dati);
    int nodi = 0;
    for (auto _ : state) {
        // Each iteration builds into an empty document, as a reused one would keep growing. Its
        // creation is timed; counting and destroying it are not.
        auto documento = std::make_unique<Report::DocumentNode>();
        benchmark::DoNotOptimize(radice->CreaElementoReport(documento.get(), 0));
        state.PauseTiming();
        nodi = ContaNodi(documento.get());
        documento.reset();
        state.ResumeTiming();
    }
    state.counters["nodes"] = nodi;
}

// The three steps one after the other, as one run of the report does them.
void BM_ReportItems_Tutto(benchmark::State &state)
{
    Piano piano;
    KDTabDati &tabella = *piano.tabella;
    Dati dati(&tabella);
    for (auto _ : state) {
        // Unlike in the two benchmarks before, the tree is new in every iteration, so nothing an
        // item may keep from an earlier run can shorten this one.
        auto radice = Collega(tabella, dati);
        benchmark::DoNotOptimize(ContaInclusi(radice.get()));
        auto documento = std::make_unique<Report::DocumentNode>();
        benchmark::DoNotOptimize(radice->CreaElementoReport(documento.get(), 0));
        state.PauseTiming();
        // The document goes before the tree it was built from, both with the timer stopped.
        documento.reset();
        radice.reset();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_ReportItems_Collega)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportItems_IsIncluso)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportItems_CreaElementoReport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportItems_Tutto)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // The application object keeps a reference to argc, so both arguments must outlive it, as
    // those of main do.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
