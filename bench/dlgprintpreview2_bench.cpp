// The print preview of a 100,000-row, 6-column table report: the time until the shared
// window shows its first page, until every page is laid out, the repaint of a jump to the last
// page once laid out, and the process's peak memory. Wall times depend on the machine's load;
// CPU seconds are given too.
#include "bench/benchsupport.h"
#include "base/document/korcartella.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/table/intervallotabella.h"
#include "base/table/kdtabdati.h"
#include "base/table/stileriga.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "report/documentnode.h"
#include "report/reporttabdati.h"
#include "system/carrotonda.h"
#include "ui/dlgprintpreview2.h"
#include "ui/printpreviewview.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

enum Campo : int { Data = 10, Documento, Descrizione, Dare, Avere, Saldo };

// Text, date and amount columns; a bold row every 50 rows and a section every 1,000 rows.
KDTabDati *CreaTabella(KorCartella &cartella, int righe)
{
    auto *tabella = new KDTabDati(&cartella, 101);
    cartella.AggiungiDataUnit(tabella);
    tabella->SetNome(QStringLiteral("Transactions"));
    TipoDefCampo importo(TipoDefCampo::IMPORTO);
    importo.arrotondamento = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    tabella->AggiungiCampo(
        TipoColonna(QStringLiteral("Date"), Data, TipoDefCampo(TipoDefCampo::DATA)));
    tabella->AggiungiCampo(
        TipoColonna(QStringLiteral("Doc"), Documento, TipoDefCampo(TipoDefCampo::TESTO)));
    TipoColonna descrizione(QStringLiteral("Description"), Descrizione,
                            TipoDefCampo(TipoDefCampo::TESTO));
    descrizione.SetWordWrap(true);
    tabella->AggiungiCampo(descrizione);
    for (auto [nome, ncd] : {std::pair{"Debit", Dare}, {"Credit", Avere}, {"Balance", Saldo}}) {
        TipoColonna colonna(QString::fromLatin1(nome), ncd, importo);
        colonna.SetAllineamento(TipoColonna::DESTRA);
        tabella->AggiungiCampo(colonna);
    }

    const int sezioni = righe / 1000;
    tabella->InserisciRigheVuote(0, righe + sezioni);
    RigaList &lista = tabella->GetRigaList(1);
    int indice = 0;
    for (int i = 0; i < righe; ++i) {
        if (i % 1000 == 0) {
            TipoRiga &sezione = lista.At(indice++);
            sezione.CampoDatiSetString(3, QStringLiteral("SECTION_HEADER"));
            sezione.CampoDatiSetString(903, QStringLiteral("Section %1").arg(i / 1000 + 1));
        }
        TipoRiga &riga = lista.At(indice++);
        riga.CampoDatiSetString(Data, QStringLiteral("2026%1%2")
                                          .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                                          .arg(1 + i % 28, 2, 10, QLatin1Char('0')));
        riga.CampoDatiSetString(Documento, QString::number(1000 + i));
        riga.CampoDatiSetString(Descrizione,
                                QStringLiteral("Transaction number %1 of the journal").arg(i));
        riga.CampoDatiSetString(Dare, QStringLiteral("%1.50").arg(1000 + i % 97));
        riga.CampoDatiSetString(Avere, QStringLiteral("%1.25").arg(2000 + i % 89));
        riga.CampoDatiSetString(Saldo, QStringLiteral("%1.%2").arg(i * 3 - 150000).arg(
                                           i % 100, 2, 10, QLatin1Char('0')));
        if (i % 50 == 0)
            riga.stile = 100 | StileRiga::Grassetto;
    }
    return tabella;
}

void BM_PrintPreview(benchmark::State &state)
{
    ImpostazioniBase impostazioni;
    impostazioni.FontName = QStringLiteral("Helvetica");
    ToolMgr::SetImpostazioniBase(&impostazioni);
    WaitTool attesa;
    WaitTool::SetInstance(&attesa);
    KorCartella cartella;
    KDTabDati *tabella = CreaTabella(cartella, int(state.range(0)));
    const Vista vista = tabella->GetListaViste().GetCampi();

    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const double cpu = SecondiCpu();
        auto doc = QSharedPointer<Report::DocumentNode>::create();
        auto sheet = QSharedPointer<Report::CssStyleSheet>::create();
        Report::ReportTabDati report(
            tabella, IntervalloTabella(vista, 0, IntervalloTabella::Fine, 0, IntervalloTabella::Fine),
            QStringLiteral("Company"), QStringLiteral("2026"), nullptr);
        report.SetDefStampa(vista.GetDefStampa());
        report.Crea(doc.get(), sheet.get(), QSizeF(), QMarginsF());
        state.counters["crea_ms"] = double(timer.elapsed());

        const qint64 mostra = timer.elapsed();
        DlgPrintPreview2 *w = DlgPrintPreview2::showPreview(doc, sheet, QString());
        PrintPreviewView *anteprima = w->GetPreviewWidget();
        while (anteprima->pageCount() == 0 && timer.elapsed() < 600000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::processEvents();
        state.counters["first_page_ms"] = double(timer.elapsed());
        state.counters["shown_first_page_ms"] = double(timer.elapsed() - mostra);
        state.counters["first_page_cpu_s"] = SecondiCpu() - cpu;
        state.counters["rss_MB"] = PeakRssMb();
        // The other pages follow on the event loop.
        while (!w->IsLayoutComplete() && timer.elapsed() < 600000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        state.counters["all_pages_ms"] = double(timer.elapsed());
        state.counters["pages"] = anteprima->pageCount();

        // A jump to the last page, repainted.
        timer.restart();
        anteprima->setCurrentPage(anteprima->pageCount());
        anteprima->viewport()->repaint();
        QCoreApplication::processEvents();
        state.counters["jump_last_ms"] = double(timer.elapsed());
        state.counters["peak_rss_MB"] = PeakRssMb();
        DlgPrintPreview2::closePreview();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    WaitTool::SetInstance(nullptr);
    ToolMgr::SetImpostazioniBase(nullptr);
}
BENCHMARK(BM_PrintPreview)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkWidget(argc, argv);
}
