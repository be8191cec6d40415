/*
 * Builds an options dialog of two pages that edit the caller's XbrlDocumentParam directly, with no
 * copy in between. The period page works on a part of the same subdivision record that the second
 * page receives whole, so parametri must not be null.
 */
#include "ui/korapp/xbrl/dlgxbrlprosp.h"

#include "base/document/korcartella.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "korapp/xbrl/xbrldocumentparam.h"
#include "ui/korapp/reportpages/tabselezionaperiodo.h"
#include "ui/korapp/reportpages/tabselezionasuddivisioneperiodo.h"

DlgXbrlProsp::DlgXbrlProsp(KorCartella *cartella, XbrlDocumentParam *parametri, QWidget *parent)
    : DlgTabBase(parent)
    , m_parametri(parametri)
{
    setWindowTitle(TitoloDialog());
    // A null cartella, or an application that is not a ContBase, gives a null conta, which is
    // passed on as it is.
    auto *conta = cartella ? qobject_cast<ContBase *>(cartella->GetApplicazione()) : nullptr;
    const DatiSelezionaPeriodo periodo = DatiSelezionaPeriodo::CreaDaDocumento(conta);
    AggiungiTab(new TabSelezionaPeriodo(&m_parametri->subdivision.periodo, periodo, this));
    auto *suddivisione =
        new TabSelezionaSuddivisionePeriodo(conta, &m_parametri->subdivision, this);
    suddivisione->CreaListaTipiIntestazioneSegmentoBase();
    AggiungiTab(suddivisione);
}

DlgXbrlProsp::~DlgXbrlProsp() = default;

QString DlgXbrlProsp::TitoloDialog()
{
    return tr("Options");
}
