/*
 * Joins the balance sheet options, their dialog and the report object built on them. The dialog
 * edits opzioni in place and the report was given that record's address, so CreaReport needs to
 * pass on only the report.
 */
#include "ui/korapp/reportpages/doppiabasestampacreator.h"

#include "korapp/contbase/import/idialoghiconta.h"
#include "korapp/doppiaba/creareportbilancio.h"
#include "korapp/doppiaba/reportbilancio.h"
#include "ui/korapp/reportpages/copiaparametri.h"

// The report takes the address of opzioni, so opzioni must stay declared ahead of it.
DoppiaBaseStampaCreator::DoppiaBaseStampaCreator(ContBase *conta, KorCartella *cartella)
    : conta(conta)
    , opzioni(cartella)
    , report(std::make_unique<ReportBilancio>(conta, &opzioni))
{}

DoppiaBaseStampaCreator::~DoppiaBaseStampaCreator()
{
    report.reset();
}

bool DoppiaBaseStampaCreator::ModificaParametriConNome(IPreferiti &preferiti,
                                                       QString &nome,
                                                       QWidget *parent)
{
    // Without a document the name and the record are left untouched.
    if (!conta)
        return false;
    return ModificaRecordConNome(preferiti, nome, opzioni, [&](QString &nomeDialogo) {
        return IDialoghiConta::Get()->StampaBilancio(
            conta, opzioni, &preferiti, nomeDialogo, this, parent);
    });
}

bool DoppiaBaseStampaCreator::CreaReport(Report::DocumentNode *documento,
                                         Report::CssStyleSheet *stili,
                                         const QSizeF &,
                                         const QMarginsF &margini)
{
    return CreaReportBilancio::Bilancio(*report, documento, stili, margini);
}

QString DoppiaBaseStampaCreator::GetNomeFile()
{
    return NomeFileConta(conta);
}
