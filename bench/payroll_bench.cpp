// The runs of a payroll document: 200 formula lines, every second one a
// script that sums the line above it, recalculated over 50 runs of one group.
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/tipofileapp.h"
#include "base/services/idialoghi.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "bench/benchsupport.h"
#include "korapp/invoices/payroll/payroll.h"

#include <benchmark/benchmark.h>

namespace {

// With kEsecuzioni this fixes the expected result: 200 lines for 50 runs are 10,000 rows.
constexpr int kLinee = 200;
constexpr int kEsecuzioni = 50;

// The user who allows the document's scripts.
class Ammette : public DialoghiNulli
{
public:
    // Answers Yes whatever the text and the buttons, so a run does not wait for anyone.
    QMessageBox::StandardButton
    question(const QString &, QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        return QMessageBox::Yes;
    }
};

struct Documento
{
    Documento()
        : parametri(TipoFileApp(400, 200, TipoFileApp::VERSIONE_CORRENTE))
    {
        // Installed before the application exists, so that a question asked at any later step
        // finds this answer.
        ToolMgr::SetDialoghi(&risposta);
        app = new Payroll(&documento, &parametri);
        documento.SetApplicazione(app);
        app->CreaTabelle(parametri);
        RigaList &linee = app->GetTabFormula()->GetRigaList(RigaList::IdListaBase);
        // Drops whatever rows CreaTabelle may have put there, since the final check counts on
        // exactly kLinee formulas.
        linee.ClearRighe();
        // L0 has the base amount 100, L1 the script SumById('L0','TotalAmount') * 2, L2 the amount
        // 102. A script refers only to an even line, which holds a plain amount, so scripts never
        // depend on one another.
        for (int i = 0; i < kLinee; ++i) {
            TipoRiga riga;
            riga.CampoDatiSetString(Payroll::CD_ID, QStringLiteral("L%1").arg(i));
            if (i % 2)
                riga.CampoDatiSetString(
                    Payroll::CD_BASE_SCRIPT,
                    QStringLiteral("SumById('L%1','TotalAmount') * 2").arg(i - 1));
            else
                riga.CampoDatiSetString(Payroll::CD_BASE_AMOUNT, QString::number(100 + i));
            riga.CampoDatiSetString(Payroll::CD_QUANTITY_OPERATOR, QStringLiteral("*"));
            riga.CampoDatiSetString(Payroll::CD_QUANTITY_NUMBER, QStringLiteral("1"));
            riga.CampoDatiSetString(Payroll::CD_FACTOR_OPERATOR, QStringLiteral("%"));
            riga.CampoDatiSetString(Payroll::CD_FACTOR_NUMBER, QStringLiteral("50"));
            linee.AppendRiga(riga, true);
        }
        RigaList &movimenti = app->GetTabMovimenti()->GetRigaList(RigaList::IdListaBase);
        movimenti.ClearRighe();
        // One "Create" command per run, all for group "A", told apart by the numbers 1 to 50.
        for (int r = 1; r <= kEsecuzioni; ++r) {
            TipoRiga crea;
            crea.CampoDatiSetString(Payroll::CD_COMMAND, QStringLiteral("Create"));
            crea.CampoDatiSetString(Payroll::CD_GROUP_ID, QStringLiteral("A"));
            crea.CampoDatiSetString(Payroll::CD_PROGRESSIVE_ID, QString::number(r));
            movimenti.AppendRiga(crea, true);
        }
    }
    // Runs before the members are destroyed, so ToolMgr never keeps a pointer to a destroyed
    // risposta.
    ~Documento() { ToolMgr::SetDialoghi(nullptr); }

    // Declared first and therefore destroyed last, after the document that may ask it.
    Ammette risposta;
    KorCartella documento;
    ParametriNuovaCartella parametri;
    Payroll *app = nullptr;
};

void BM_PayrollRuns(benchmark::State &state)
{
    Documento doc;
    for (auto _ : state) {
        doc.app->RicalcolaMovimenti();
        benchmark::DoNotOptimize(doc.app->GetTabCompleto()->GetNumeroRighe());
    }
    // Checked once, after the last pass. It also shows that a recalculation replaces its result:
    // rows added by each of three passes would give 30,000 instead of 10,000.
    if (doc.app->GetTabCompleto()->GetNumeroRighe() != kLinee * kEsecuzioni)
        state.SkipWithError("wrong number of result lines");
}
BENCHMARK(BM_PayrollRuns)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkGui(argc, argv);
}
