/*
 * Runs the grouped balance sheet from parameters to finished document: a record is loaded or
 * edited in a dialog, then CreaReport builds from it. The record and the section report are tied
 * together, as sezioni is constructed with the address of parametri. A flag set through
 * SetColonneInvariate links the steps: an accepted dialog can leave it on, while cancelling,
 * loading and building turn it off, so that series of an older record are not reused.
 */
#include "ui/korapp/reportpages/doppiabasestampa2jccreator.h"

#include "korapp/contbase/import/idialoghiconta.h"
#include "korapp/doppiaba/creareportbilancio.h"
#include "korapp/doppiaba/reportsezionidoppiagruppi.h"
#include "ui/korapp/reportpages/copiaparametri.h"

namespace {

constexpr int kColonnaOpzioni = 24000;

} // namespace

// parametri has to be declared before sezioni in the class, because members are built in
// declaration order and sezioni receives its address.
DoppiaBaseStampa2JCCreator::DoppiaBaseStampa2JCCreator(ContBase *conta)
    : conta(conta)
    , parametri(conta, kColonnaOpzioni)
    , sezioni(std::make_unique<ReportSezioniDoppiaGruppi>(conta, &parametri, kColonnaOpzioni))
{}

// Needs the complete ReportSezioniDoppiaGruppi, which the header only forward-declares.
DoppiaBaseStampa2JCCreator::~DoppiaBaseStampa2JCCreator()
{
    sezioni.reset();
}

bool DoppiaBaseStampa2JCCreator::ModificaParametriConNome(IPreferiti &preferiti,
                                                          QString &nome,
                                                          QWidget *parent)
{
    if (!conta || !conta->GetTabellaConti(ContBase::ID_TAB_CONTI))
        return false;
    const bool modificato
        = ModificaRecordConNome(preferiti, nome, parametri, [&](QString &nomeDialogo) {
            return IDialoghiConta::Get()->StampaBilancioGruppi(
                conta, parametri, *sezioni, &preferiti, nomeDialogo, this, parent);
        });
    // After an accepted dialog the flag stays as the dialog left it.
    if (!modificato)
        sezioni->SetColonneInvariate(false);
    return modificato;
}

bool DoppiaBaseStampa2JCCreator::CaricaParametri(IPreferiti &preferiti, const QString &nome)
{
    const bool caricato = IReportCreator::CaricaParametri(preferiti, nome);
    // Cleared also when loading fails.
    sezioni->SetColonneInvariate(false);
    return caricato;
}

bool DoppiaBaseStampa2JCCreator::CreaReport(Report::DocumentNode *documento,
                                            Report::CssStyleSheet *stili,
                                            const QSizeF &,
                                            const QMarginsF &margini)
{
    listaRisultato.clear();
    const bool creato
        = CreaReportBilancio::BilancioPerGruppi(*sezioni, parametri, documento, stili, margini);
    // The series are spared only for the build right after an unchanged
    // dialog; a later build (a refresh, perhaps after an edit) computes them.
    sezioni->SetColonneInvariate(false);
    return creato;
}

int DoppiaBaseStampa2JCCreator::GetTipoReport()
{
    // Orientation "auto" with csOrientamentoAuto "landscape" gives 1; a value that is neither word
    // gives 2.
    QString orientamento = parametri.parametriStile.csOrientamento;
    if (orientamento == QLatin1String("auto"))
        orientamento = parametri.parametriStile.csOrientamentoAuto;
    return orientamento == QLatin1String("landscape") ? 1 : 2;
}

QString DoppiaBaseStampa2JCCreator::GetNomeFile()
{
    return NomeFileConta(conta);
}

DatiSelezionaPeriodo DoppiaBaseStampa2JCCreator::GetPeriodo() const
{
    return parametri.paramContiPeriodo.periodo;
}

void DoppiaBaseStampa2JCCreator::SetPeriodo(const DatiSelezionaPeriodo &periodo)
{
    parametri.paramContiPeriodo.periodo = periodo;
}
