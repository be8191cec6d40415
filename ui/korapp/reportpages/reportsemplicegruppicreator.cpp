/*
 * Edits, loads and prints the grouped statement over a single parameter record. The section report
 * is built on that record and can keep the columns of its last build; SetColonneInvariate(false)
 * withdraws this and follows a cancelled dialog, a load and a build. An accepted dialog is the
 * step here that can leave the flag on for the next CreaReport.
 */
#include "ui/korapp/reportpages/reportsemplicegruppicreator.h"

#include "korapp/contbase/import/idialoghiconta.h"
#include "korapp/doppiaba/creareportbilancio.h"
#include "korapp/doppiaba/reportsezionisemplicegruppi.h"
#include "ui/korapp/reportpages/copiaparametri.h"

namespace {

// Passed to both the record and the section report, so that they work with the same value.
constexpr int kColonnaOpzioni = 24000;

} // namespace

ReportSempliceGruppiCreator::ReportSempliceGruppiCreator(ContBase *conta)
    : conta(conta)
    , parametri(conta, kColonnaOpzioni)
    , sezioni(std::make_unique<ReportSezioniSempliceGruppi>(conta, &parametri, kColonnaOpzioni))
{}

ReportSempliceGruppiCreator::~ReportSempliceGruppiCreator()
{
    sezioni.reset();
}

bool ReportSempliceGruppiCreator::ModificaParametriConNome(IPreferiti &preferiti,
                                                           QString &nome,
                                                           QWidget *parent)
{
    if (!conta)
        return false;
    const bool modificato
        = ModificaRecordConNome(preferiti, nome, parametri, [&](QString &nomeDialogo) {
            return IDialoghiConta::Get()->StampaSempliceGruppi(
                conta, parametri, *sezioni, &preferiti, nomeDialogo, this, parent);
        });
    // The dialog works directly on sezioni, so a refusal must undo a flag it may have set.
    if (!modificato)
        sezioni->SetColonneInvariate(false);
    return modificato;
}

bool ReportSempliceGruppiCreator::CaricaParametri(IPreferiti &preferiti, const QString &nome)
{
    const bool caricato = IReportCreator::CaricaParametri(preferiti, nome);
    // The loaded record may differ from the one last built, so the kept columns cannot stand for
    // it.
    sezioni->SetColonneInvariate(false);
    return caricato;
}

bool ReportSempliceGruppiCreator::CreaReport(Report::DocumentNode *documento,
                                             Report::CssStyleSheet *stili,
                                             const QSizeF &,
                                             const QMarginsF &margini)
{
    const bool creato = CreaReportBilancio::SempliceGruppi(*sezioni, documento, stili, margini);
    // Only the build right after an unchanged dialog keeps the last one.
    sezioni->SetColonneInvariate(false);
    return creato;
}

int ReportSempliceGruppiCreator::GetTipoReport()
{
    // An "auto" orientation is first replaced by csOrientamentoAuto; then landscape gives 1 and
    // other values give 2.
    QString orientamento = parametri.parametriStile.csOrientamento;
    if (orientamento == QLatin1String("auto"))
        orientamento = parametri.parametriStile.csOrientamentoAuto;
    return orientamento == QLatin1String("landscape") ? 1 : 2;
}

QString ReportSempliceGruppiCreator::GetNomeFile()
{
    return NomeFileConta(conta);
}
