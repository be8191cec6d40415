// The lock, check lock and unlock commands and the accounting copy of the file.
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/listainfo.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/import/idialoghiconta.h"
#include "korapp/contbase/statoblocco.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/korapp/accounting/contabasewindow.h"
#include "ui/tablepage/tabdatiview.h"

#include <QAction>

namespace {

constexpr int kData = 1010;
constexpr int kNumeroBlocco = 1050;

// The document's messages removed and the message pane switched on.
void PreparaMessaggi(KorCartella *cartella)
{
    if (MsgMgr *messaggi = ToolMgr::GetMsgMgr()) {
        messaggi->ClearList(cartella);
        messaggi->SetMsgDisplay(true);
    }
}

// One step of the progress; true when the user cancelled.
bool Annullato(WaitToolGuard &attesa)
{
    WaitTool *tool = attesa.GetWaitTool();
    if (!tool)
        return false;
    tool->Step();
    return tool->IsCanceled();
}

bool Annullato(const WaitToolGuard &attesa)
{
    const WaitTool *tool = attesa.GetWaitTool();
    return tool && tool->IsCanceled();
}

// The lock state: the transaction check first when asked, then the chain
// verified. The date of a lock in use is kept also when its chain fails,
// so that the dialogs show it.
StatoBlocco LeggiStato(ContBase *conta, bool conControllo)
{
    StatoBlocco stato;
    if (conControllo)
        conta->ControllaErroriRegistrazioni(stato);
    conta->VerificaBlocco(stato);
    if (stato.bloccoUsato && stato.dataBlocco.isEmpty())
        stato.dataBlocco = conta->GetDatiBaseConta().bloccoRegistrazioniData;
    return stato;
}

// The earliest non-empty transaction date, empty when there is none.
QString DataMinima(const KDTabDati *tabella)
{
    QString minima;
    if (!tabella)
        return minima;
    const RigaList &righe = tabella->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const QString &data = righe.At(i).CampoDatiGetRef(kData);
        if (!data.isEmpty() && (minima.isEmpty() || data < minima))
            minima = data;
    }
    return minima;
}

// The first lock number that fails the check: the one after the last that
// verified (lock 1 when none did).
int NumeroNonValido(const StatoBlocco &stato)
{
    return stato.ultimoNumero > 0 ? stato.ultimoNumero + 1 : 1;
}

} // namespace

void ContaBaseWindow::BloccaMovimenti()
{
    ContBase *conta = GetContBase();
    if (!m_cartella || !conta)
        return;
    ChiudiEditor();
    PreparaMessaggi(m_cartella);
    WaitToolGuard attesa(TestoAttesa(m_azioneBlocca), 2);
    const StatoBlocco stato = LeggiStato(conta, true);
    if (Annullato(attesa))
        return;
    m_cartella->ScriviDatiBase();

    KDTabDati *movimenti = m_cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    QString proposta;
    TabDatiView *pagina = currentTabDatiView();
    if (movimenti && pagina && pagina->GetTabDati() == movimenti) {
        const QList<QPair<int, int>> celle = pagina->GetCelleSelezionate();
        const RigaList &righe = movimenti->GetRighe();
        if (!celle.isEmpty() && righe.IsIndiceValido(celle.first().first)
            && righe.IsIndiceValido(celle.last().first)) {
            const QString &prima = righe.At(celle.first().first).CampoDatiGetRef(kData);
            const QString &ultima = righe.At(celle.last().first).CampoDatiGetRef(kData);
            proposta = prima < ultima ? ultima : prima;
        }
    }
    if (!stato.dataBlocco.isEmpty() && proposta < stato.dataBlocco)
        proposta = stato.dataBlocco;

    QString data = proposta;
    QString password;
    if (!IDialoghiConta::Get()->BloccaRegistrazioni(
            conta, stato, DataMinima(movimenti), data, password, this))
        return;
    // The same date without a password changes nothing; the accounting would
    // otherwise take the empty text as the new password.
    if (!(data == stato.dataBlocco && password.isEmpty()))
        conta->BloccaRegistrazioni(data, password);
    password.clear();
    if (!Annullato(static_cast<const WaitToolGuard &>(attesa))) {
        // The rows' errors were checked above and a lock does not change them.
        MostraInfoBlocco(false);
        Annullato(attesa);
    }
}

void ContaBaseWindow::BloccoInfoVisualizza()
{
    MostraInfoBlocco(true);
}

void ContaBaseWindow::MostraInfoBlocco(bool controllaMovimenti)
{
    ContBase *conta = GetContBase();
    if (!m_cartella || !conta)
        return;
    ChiudiEditor();
    WaitToolGuard attesa(TestoAttesa(m_azioneBloccoInfo), 0);
    PreparaMessaggi(m_cartella);
    const StatoBlocco stato = LeggiStato(conta, controllaMovimenti);
    if (Annullato(static_cast<const WaitToolGuard &>(attesa)))
        return;
    if (!stato.bloccoValido) {
        const int numero = NumeroNonValido(stato);
        KDTabDati *movimenti = m_cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
        int riga = -1;
        if (movimenti && !movimenti->TrovaRiga(kNumeroBlocco, QString::number(numero), riga))
            riga = -1;
        if (MsgMgr *messaggi = ToolMgr::GetMsgMgr())
            messaggi->AggiungiMsgRecord(
                ContaMsg(ContaMsg::BLOCCO_NONVALIDO).ArgNumber(numero), movimenti, riga);
    }
    ListaInfo info(m_cartella);
    info.SetTitolo(ContaText(ContaText::CAPTION_BLOCCO));
    info.SetPerVisualizzazione(true);
    conta->AggiungiInfoBlocco(&info, stato, true);
    m_cartella->AggiornaTabellaInfo(&info);
    if (KDTabDati *tabella = info.GetTabella())
        ShowKorDataUnit(tabella, -1, 0);
}

void ContaBaseWindow::SbloccaMovimenti()
{
    ContBase *conta = GetContBase();
    if (!m_cartella || !conta || conta->GetDatiBaseConta().bloccoRegistrazioniData.isEmpty())
        return;
    ChiudiEditor();
    const StatoBlocco stato = LeggiStato(conta, false);
    QString data;
    if (!IDialoghiConta::Get()->SbloccaRegistrazioni(conta, stato, data, this))
        return;
    conta->EseguiSbloccoRegistrazioni(data);
    BloccoInfoVisualizza();
}

KorCartella *ContaBaseWindow::CreaCopiaFile()
{
    if (!m_cartella)
        return nullptr;
    bool aperture = false;
    bool registrazioni = false;
    bool ricorrenti = false;
    if (!IDialoghiConta::Get()->ContaCopia(
            GetContBase(), aperture, registrazioni, ricorrenti, this))
        return nullptr;
    KorCartella *copia = m_cartella->CreaCartellaSimileAzzera(aperture, registrazioni, ricorrenti);
    if (!copia)
        return nullptr;
    copia->SetCartellaDefault(m_cartella->GetCartellaFile());
    auto *finestre = qobject_cast<KDWindowMangager *>(ToolMgr::GetWindowManager());
    // The window is the copy's only user from here.
    KorCartMgr *documenti = ToolMgr::GetCartMgr();
    if (finestre && finestre->showKorWindow(copia) && documenti)
        documenti->RilasciaCartella(copia, false);
    return copia;
}
