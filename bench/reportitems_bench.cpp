// The item tree of a section report over a 5,000-account chart: 10 sections,
// each with one top group, 5 subgroups and 25 groups below them holding 20
// accounts each, and 6 series amount columns. Times linking the items, asking
// IsIncluso of every item, and building the report elements into a document.
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/ireportdati.h"
#include "korapp/contbase/parametrireport.h"
#include "korapp/contbase/reportitembase.h"
#include "korapp/contbase/reportitemriga.h"
#include "korapp/contbase/reportitemsezione.h"
#include "korapp/contbase/reportitemtitolo.h"
#include "report/documentnode.h"
#include "report/paragraphnode.h"
#include "report/sectionnode.h"
#include "report/tablecellnode.h"
#include "report/tablerownode.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kSezione = 4;
constexpr int kFlags = 24000;
constexpr int kGruppo = 1010;
constexpr int kConto = 1011;
constexpr int kDescrizione = 1012;
constexpr int kGr = 1014;
constexpr int kPrimaSerie = 25001;
constexpr int kSerie = 6;
constexpr int kSezioni = 10;
constexpr int kSottogruppi = 5;
constexpr int kGruppiPerSottogruppo = 5;
constexpr int kContiPerGruppo = 20;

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
    RigaList &righe = tabella.GetRigaList(RigaList::IdListaBase);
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
        Aggiungi(righe, QString(), top, QString(), QStringLiteral("Total ") + top, QString(), true);
        Aggiungi(righe, QStringLiteral("#X"), QString(), QString(), QString(), QString(), false);
    }
}

// A provider that makes what a series provider makes: a section node per
// section, a table row per row with a description cell and one amount cell
// per series column.
class DatiBench : public IReportDati
{
public:
    explicit DatiBench(KDTabDati *tabella)
        : m_tabella(tabella)
    {}

    QString GetConto(int id) const override { return GetTestoColonna(id, kConto); }
    QString GetDescrizioneRiga(int id) const override { return GetTestoColonna(id, kDescrizione); }
    QString GetGruppo(int id) const override { return GetTestoColonna(id, kGruppo); }
    QString GetGr(int id) const override { return GetTestoColonna(id, kGr); }
    QString GetBudget(int id) const override { return GetTestoColonna(id, 1025); }
    bool HaImporti(int id) const override
    {
        for (int s = 0; s < kSerie; ++s) {
            if (!GetTestoColonna(id, kPrimaSerie + s).isEmpty())
                return true;
        }
        return false;
    }
    bool HaColonneSaldo(int) const override { return true; }
    bool HaMovimenti(int) const override { return false; }
    bool IsConto(int id) const override { return !IsGruppo(id) && !GetConto(id).isEmpty(); }
    bool IsGruppo(int id) const override { return !GetGruppo(id).isEmpty(); }
    bool IsTitoloGruppo(int id) const override
    {
        return GetGruppo(id).isEmpty() && GetConto(id).isEmpty() && !GetGr(id).isEmpty()
               && !GetDescrizioneRiga(id).isEmpty();
    }
    bool IsRigaVuota(int id) const override
    {
        return !IsConto(id) && !IsGruppo(id) && GetDescrizioneRiga(id).isEmpty();
    }
    Report::BaseNode *
    CreaElementoRiga(Report::BaseNode *nodo, const IReportItem *item, bool) override
    {
        auto *riga = new Report::TableRowNode();
        if (nodo)
            nodo->AddChild(riga);
        DecoraElemento(riga, item);
        riga->AddCell(item->GetDescrizione(), QStringLiteral("description"));
        for (int s = 0; s < kSerie; ++s)
            CreaCellaImporto(riga, GetTestoColonna(item->GetId(), kPrimaSerie + s));
        return riga;
    }
    Report::BaseNode *
    CreaElementoSezione(Report::BaseNode *nodo, const IReportItem *item, int livello) override
    {
        auto *sezione = new Report::SectionNode(QStringLiteral("sectionBalance"));
        if (nodo)
            nodo->AddChild(sezione);
        sezione->AddParagraph(item->GetDescrizione(), QString())->SetOutlineLevel(livello);
        return sezione;
    }
    QString GetSaldoCalcolato(int id) const override { return GetTestoColonna(id, 1050); }
    void SetTabella(KDTabDati *tabella) override { m_tabella = tabella; }
    void SetClasseSezione(const QString &) override {}
    void DecoraElemento(Report::BaseNode *elemento, const IReportItem *item) const override
    {
        const int id = item->GetId();
        if (IsGruppo(id)) {
            elemento->AddClasses(QStringLiteral("group"));
            elemento->SetTestSection(QStringLiteral("GRUPPO_") + GetGruppo(id));
        } else if (IsConto(id)) {
            elemento->AddClasses(QStringLiteral("account"));
            elemento->SetTestSection(QStringLiteral("CONTO_") + GetConto(id));
        }
    }
    QString GetTestoColonna(int id, int colonna) const override
    {
        const RigaList &righe = m_tabella->GetRighe();
        return righe.IsIndiceValido(id) ? righe.At(id).CampoDatiGetString(colonna) : QString();
    }
    QString GetPercentuale(int, int, int) const override { return QString(); }
    QString GetTestoVuoto() const override { return QString(); }
    Report::TableCellNode *CreaCellaImporto(Report::BaseNode *riga, const QString &valore) override
    {
        auto *cella = new Report::TableCellNode(
            valore, valore.isEmpty() ? QStringLiteral("amount zero") : QStringLiteral("amount"), 1);
        riga->AddChild(cella);
        return cella;
    }
    Report::TableCellNode *CreaCellaPercentuale(Report::BaseNode *riga,
                                                const QString &valore) override
    {
        return CreaCellaImporto(riga, valore);
    }

private:
    KDTabDati *m_tabella;
};

// Links the items of the chart as a section report does.
std::unique_ptr<ReportItemBase> Collega(KDTabDati &tabella, IReportDati *dati)
{
    auto radice = std::make_unique<ReportItemBase>(dati, -1, new ParametriReport(), nullptr);
    const RigaList &righe = tabella.GetRighe();
    IReportItem *titolo = nullptr;
    IReportItem *sezione = nullptr;
    for (int id = 0; id < righe.Count(); ++id) {
        const TipoRiga &riga = righe.At(id);
        const QString marcatore = riga.CampoDatiGetString(kSezione);
        if (marcatore == QLatin1String("#X")) {
            sezione = nullptr;
            continue;
        }
        auto *parametri = new ParametriReport(riga.CampoDatiGetString(kFlags), marcatore);
        if (marcatore.startsWith(QLatin1Char('*'))) {
            titolo = new ReportItemTitolo(dati, id, parametri, radice.get());
            radice->AggiungiFiglio(titolo);
        } else if (!marcatore.isEmpty()) {
            IReportItem *padre = titolo ? titolo : radice.get();
            sezione = new ReportItemSezione(dati, id, parametri, padre);
            padre->AggiungiFiglio(sezione);
        } else {
            IReportItem *padre = sezione ? sezione : (titolo ? titolo : radice.get());
            padre->AggiungiFiglio(new ReportItemRiga(dati, id, parametri, padre));
        }
    }
    return radice;
}

int ContaInclusi(const IReportItem *item)
{
    int inclusi = item->IsIncluso() ? 1 : 0;
    for (int i = 0; i < item->GetNumeroFigli(); ++i)
        inclusi += ContaInclusi(item->GetFiglio(i));
    return inclusi;
}

void BM_ReportItems_Collega(benchmark::State &state)
{
    KDTabDati tabella(nullptr, 100);
    CreaPiano(tabella);
    DatiBench dati(&tabella);
    for (auto _ : state) {
        auto radice = Collega(tabella, &dati);
        benchmark::DoNotOptimize(radice.get());
        state.PauseTiming();
        radice.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = tabella.GetRighe().Count();
}

void BM_ReportItems_IsIncluso(benchmark::State &state)
{
    KDTabDati tabella(nullptr, 100);
    CreaPiano(tabella);
    DatiBench dati(&tabella);
    auto radice = Collega(tabella, &dati);
    int inclusi = 0;
    for (auto _ : state) {
        inclusi = ContaInclusi(radice.get());
        benchmark::DoNotOptimize(inclusi);
    }
    state.counters["included"] = inclusi;
}

void BM_ReportItems_CreaElementoReport(benchmark::State &state)
{
    KDTabDati tabella(nullptr, 100);
    CreaPiano(tabella);
    DatiBench dati(&tabella);
    auto radice = Collega(tabella, &dati);
    for (auto _ : state) {
        auto documento = std::make_unique<Report::DocumentNode>();
        benchmark::DoNotOptimize(radice->CreaElementoReport(documento.get(), 0));
        state.PauseTiming();
        documento.reset();
        state.ResumeTiming();
    }
}

// The three steps one after the other, as one run of the report does them.
void BM_ReportItems_Tutto(benchmark::State &state)
{
    KDTabDati tabella(nullptr, 100);
    CreaPiano(tabella);
    DatiBench dati(&tabella);
    for (auto _ : state) {
        auto radice = Collega(tabella, &dati);
        benchmark::DoNotOptimize(ContaInclusi(radice.get()));
        auto documento = std::make_unique<Report::DocumentNode>();
        benchmark::DoNotOptimize(radice->CreaElementoReport(documento.get(), 0));
        state.PauseTiming();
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
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
