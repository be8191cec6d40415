/*
 * Produces the simple statement from one options record that is loaded, edited and printed through
 * this object. ModificaParametriConNome changes opzioni, and CreaReport passes on only the report,
 * which was given a pointer to that same record at construction.
 */
#include "ui/korapp/reportpages/reportsemplicecreator.h"

#include "korapp/contbase/import/idialoghiconta.h"
#include "korapp/doppiaba/creareportbilancio.h"
#include "korapp/doppiaba/reportsemplice.h"
#include "ui/korapp/reportpages/copiaparametri.h"

// Construction follows the declaration order, so opzioni exists before the report receives its
// address.
ReportSempliceCreator::ReportSempliceCreator(ContBase *conta, KorCartella *cartella)
    : conta(conta)
    , cartella(cartella)
    , opzioni(cartella)
    , report(std::make_unique<ReportSemplice>(conta, &opzioni))
{}

ReportSempliceCreator::~ReportSempliceCreator()
{
    report.reset();
}

bool ReportSempliceCreator::ModificaParametriConNome(IPreferiti &preferiti,
                                                     QString &nome,
                                                     QWidget *parent)
{
    // Returns before preferiti is used or a dialog opens.
    if (!conta)
        return false;
    return ModificaRecordConNome(preferiti, nome, opzioni, [&](QString &nomeDialogo) {
        return IDialoghiConta::Get()->StampaSemplice(
            conta, opzioni, &preferiti, nomeDialogo, this, parent);
    });
}

bool ReportSempliceCreator::CreaReport(Report::DocumentNode *documento,
                                       Report::CssStyleSheet *stili,
                                       const QSizeF &,
                                       const QMarginsF &margini)
{
    return CreaReportBilancio::Semplice(*report, documento, stili, margini);
}

QString ReportSempliceCreator::GetNomeFile()
{
    return NomeFileConta(conta);
}
