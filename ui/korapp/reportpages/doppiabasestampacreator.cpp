#include "ui/korapp/reportpages/doppiabasestampacreator.h"

#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/services/tipofile.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/import/idialoghiconta.h"
#include "korapp/doppiaba/creareportbilancio.h"
#include "korapp/doppiaba/reportbilancio.h"
#include "ui/korapp/reportpages/copiaparametri.h"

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
    if (!conta)
        return false;
    preferiti.LeggiPreferito(nome, opzioni);
    const CopiaParametri caricato(opzioni);
    QString nomeDialogo = nome;
    if (!IDialoghiConta::Get()->StampaBilancio(
            conta, opzioni, &preferiti, nomeDialogo, this, parent)) {
        caricato.Ripristina(opzioni);
        return false;
    }
    nome = nomeDialogo;
    return true;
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
    const KorCartella *cartella = conta ? conta->GetCartella() : nullptr;
    return cartella ? TipoFile::EstraiNomeFile(cartella->GetNomeFile()) : QString();
}
