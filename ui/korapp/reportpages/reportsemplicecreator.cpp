#include "ui/korapp/reportpages/reportsemplicecreator.h"

#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/services/tipofile.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/import/idialoghiconta.h"
#include "korapp/doppiaba/creareportbilancio.h"
#include "korapp/doppiaba/reportsemplice.h"
#include "ui/korapp/reportpages/copiaparametri.h"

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
    if (!conta)
        return false;
    preferiti.LeggiPreferito(nome, opzioni);
    const CopiaParametri caricato(opzioni);
    QString nomeDialogo = nome;
    if (!IDialoghiConta::Get()->StampaSemplice(
            conta, opzioni, &preferiti, nomeDialogo, this, parent)) {
        caricato.Ripristina(opzioni);
        return false;
    }
    nome = nomeDialogo;
    return true;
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
    const KorCartella *documento = conta ? conta->GetCartella() : nullptr;
    return documento ? TipoFile::EstraiNomeFile(documento->GetNomeFile()) : QString();
}
