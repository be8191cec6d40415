#include "ui/korapp/customerprints/comandistampeclienti.h"

#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "korapp/contbase/contbase.h"
#include "ui/korapp/customerprints/stampaestratti_creator.h"
#include "ui/korapp/customerprints/stampafatture_creator.h"
#include "ui/preview/dlgprintpreview2.h"

#include <QSharedPointer>

namespace {

bool Mostra(const QSharedPointer<StampaScriptCreator> &creatore, QWidget *finestra)
{
    KorCartella *cartella = creatore->GetContBase() ? creatore->GetContBase()->GetCartella() : nullptr;
    if (!cartella)
        return false;
    auto preferiti = QSharedPointer<IPreferiti>::create(
        cartella, creatore->GetIdParametri(), creatore->GetTitoloParametri());
    QString nome = preferiti->GetUltimoSelezionato();
    if (nome.isEmpty())
        nome = preferiti->GetNomePredefinito();
    if (!creatore->ModificaParametriConNome(*preferiti, nome, finestra))
        return false;
    preferiti->SetNomeInUso(nome);
    return DlgPrintPreview2::showPreview(creatore, preferiti, cartella->GetCartellaFile()) != nullptr;
}

} // namespace

bool ComandiStampeClienti::StampaEstratti(ContBase *conta, QWidget *finestra)
{
    if (!conta)
        return false;
    return Mostra(QSharedPointer<StampaScriptCreator>(new StampaEstratti_Creator(conta)), finestra);
}

bool ComandiStampeClienti::StampaFatture(ContBase *conta, const QStringList &fatture, QWidget *finestra)
{
    if (!conta)
        return false;
    return Mostra(QSharedPointer<StampaScriptCreator>(new StampaFatture_Creator(conta, fatture)),
                  finestra);
}
