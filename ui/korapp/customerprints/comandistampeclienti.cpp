/*
 * Runs the customer print commands through one sequence: pick a composition name, show the
 * creator's dialog, refuse a layout that cannot run, open the preview. Each command builds its
 * creator and hands it to one of the two Mostra overloads; the shorter one takes the id, the title
 * and the layout check from a StampaScriptCreator. The reminder letters use the longer one
 * directly and without a layout check, because their report is built in C++. A false result can
 * mean no document, Cancel, a refused layout or a preview that did not open.
 */
#include "ui/korapp/customerprints/comandistampeclienti.h"

#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/services/idialoghi.h"
#include "base/services/toolmgr.h"
#include "korapp/contbase/contbase.h"
#include "ui/korapp/customerprints/richiami_creator.h"
#include "ui/korapp/customerprints/stampaestratti_creator.h"
#include "ui/korapp/customerprints/stampafatture_creator.h"
#include "ui/korapp/customerprints/stamparichiami_creator.h"
#include "ui/preview/dlgprintpreview2.h"

#include <QSharedPointer>

#include <functional>

namespace {

// mancante, when given, says after the dialog why the report cannot be made;
// then the preview is not opened.
bool Mostra(const QSharedPointer<IReportCreator> &creatore,
            ContBase *conta,
            const QString &id,
            const QString &titolo,
            QWidget *finestra,
            const std::function<QString()> &mancante = nullptr)
{
    KorCartella *cartella = conta ? conta->GetCartella() : nullptr;
    if (!cartella)
        return false;
    auto preferiti = QSharedPointer<IPreferiti>::create(cartella, id, titolo);
    QString nome = preferiti->GetUltimoSelezionato();
    // With no last selection recorded, the default name is what the dialog starts from.
    if (nome.isEmpty())
        nome = preferiti->GetNomePredefinito();
    if (!creatore->ModificaParametriConNome(*preferiti, nome, finestra))
        return false;
    // Set only now, because the dialog receives nome by reference and may leave another name in
    // it.
    preferiti->SetNomeInUso(nome);
    // The layout is chosen in the dialog, so it can be judged only afterwards. The accepted
    // settings are already stored by then, so a refusal does not lose them.
    if (mancante) {
        const QString motivo = mancante();
        if (!motivo.isEmpty()) {
            ToolMgr::GetDialoghi()->critical(motivo);
            return false;
        }
    }
    return DlgPrintPreview2::showPreview(creatore, preferiti, cartella->GetCartellaFile())
           != nullptr;
}

bool Mostra(const QSharedPointer<StampaScriptCreator> &creatore, QWidget *finestra)
{
    // Capturing creatore by reference holds because the called overload runs the lambda before it
    // returns and does not keep it.
    return Mostra(creatore,
                  creatore->GetContBase(),
                  creatore->GetIdParametri(),
                  creatore->GetTitoloParametri(),
                  finestra,
                  [&creatore] { return creatore->LayoutMancante(); });
}

} // namespace

bool ComandiStampeClienti::StampaEstratti(ContBase *conta, QWidget *finestra)
{
    if (!conta)
        return false;
    return Mostra(QSharedPointer<StampaScriptCreator>(new StampaEstratti_Creator(conta)), finestra);
}

bool ComandiStampeClienti::StampaFatture(ContBase *conta,
                                         const QStringList &fatture,
                                         QWidget *finestra)
{
    if (!conta)
        return false;
    return Mostra(QSharedPointer<StampaScriptCreator>(new StampaFatture_Creator(conta, fatture)),
                  finestra);
}

bool ComandiStampeClienti::Richiami(ContBase *conta, QWidget *finestra)
{
    if (!conta)
        return false;
    auto creatore = QSharedPointer<Richiami_Creator>::create(conta);
    return Mostra(
        creatore, conta, Richiami_Creator::IdPreferiti(), creatore->GetNomeReport(), finestra);
}

bool ComandiStampeClienti::StampaRichiami(ContBase *conta, QWidget *finestra)
{
    // This test has to come before the creator is built, which does not accept null.
    if (!conta)
        return false;
    return Mostra(QSharedPointer<StampaScriptCreator>(new StampaRichiami_Creator(conta)), finestra);
}
