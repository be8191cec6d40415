#include "korapp/contbase/selection/accountingreport.h"

#include "base/document/korcartella.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittoolguard.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/selection/crealistaserie_parametri.h"
#include "korapp/doppiaba/journal/journaltransactions.h"
#include "korapp/doppiaba/journal/journaltransactionsparam.h"
#include "system/appmsg.h"

namespace {

// False once the user cancelled.
bool Avanza(const WaitToolGuard &attesa)
{
    WaitTool *tool = attesa.GetWaitTool();
    return tool == nullptr || (tool->Step() && !tool->IsCanceled());
}

} // namespace

AccountingReport::AccountingReport(ContBase *contabilita, const ProspettoParam &parametri)
    : contabilita(contabilita)
    , parametri(parametri)
    , calcolo(contabilita)
{
    const KorCartella *cartella = contabilita ? contabilita->GetCartella() : nullptr;
    if (cartella == nullptr)
        return;
    const LangModule *lingua = cartella->GetLangModule();
    const auto aggiungi = [&](const char *id, const char *gruppo) {
        colonneDefault.append(ColonnaReport::CreaColonnaPredefinita(
            QString::fromLatin1(id), QString::fromLatin1(gruppo), lingua, true));
    };
    aggiungi("VIRTUAL_DESCRIPTION", "BALANCE");
    if (contabilita->datiBaseConta.conMultiDivisa) {
        aggiungi("VIRTUAL_CURRENCY", "BALANCE");
        aggiungi("ACTUAL_FOREIGNCURRENCY", "BALANCE");
    }
    aggiungi("ACTUAL", "BALANCE");
    aggiungi("VIRTUAL_DESCRIPTION", "PL");
    aggiungi("ACTUAL", "PL");
    aggiungi("BUDGET", "PL");
    aggiungi("VIRTUAL_DESCRIPTION", "NOTES");
}

AccountingReport::~AccountingReport() = default;

void AccountingReport::SegnaRighePerTipo(KDTabDati *tabella,
                                         bool righeTesto,
                                         bool righeConti,
                                         bool righeGruppi,
                                         bool righeVuote,
                                         bool righeSezioni)
{
    Q_UNUSED(tabella);
    Q_UNUSED(righeTesto);
    Q_UNUSED(righeConti);
    Q_UNUSED(righeGruppi);
    Q_UNUSED(righeVuote);
    Q_UNUSED(righeSezioni);
}

const ParserRighe *AccountingReport::Condizione() const
{
    // A condition without a column would refuse every journal row.
    return condizioneRighe.campoChiave > 0 ? &condizioneRighe : nullptr;
}

bool AccountingReport::CalcolaSerie()
{
    WaitToolGuard attesa(AppMsg(AppMsg::RICALCOLOINCORSO), 3);
    calcolo.Azzera();

    calcolo.ImpostaJournal(
        JournalTransactionsParam::ParametriSerie(parametri.paramContiPeriodo.periodo));
    if (!Avanza(attesa))
        return false;

    CreaListaSerie_Parametri impostazioni = parametri.paramContiPeriodo;
    const bool preparato =
        calcolo.CreaSerieSuddivisione(impostazioni, colonneDefault, Condizione(), true);
    if (!preparato || !Avanza(attesa))
        return false;

    calcolo.Calcola();
    Avanza(attesa);
    if (GetTabella() && parametri.tabIdVisibile == ContBase::ID_TAB_CONTI)
        calcolo.ImpostaTitoloSuddivisione(GetTabella(), impostazioni);
    if (GetTabellaCategorie() && parametri.tabIdVisibile == ContBase::ID_TAB_CATEGORIE)
        calcolo.ImpostaTitoloSuddivisione(GetTabellaCategorie(), impostazioni);
    parametri.paramContiPeriodo.periodoComplessivo = impostazioni.periodoComplessivo;
    AvvisaRegistrazioniSenzaData();
    return true;
}

void AccountingReport::AvvisaRegistrazioniSenzaData()
{
    KorCartella *cartella = contabilita ? contabilita->GetCartella() : nullptr;
    const QSharedPointer<JournalTransactions> &journal = calcolo.GetJournal();
    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    if (cartella == nullptr || !journal || messaggi == nullptr)
        return;
    const QMap<QString, JournalTransactions::InfoFile> &files = journal->GetInfoFiles();
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (it.value().movimentiSenzaData && it.key() == QLatin1String("C")) {
            messaggi->AggiungiMsgCartella(
                ContaMsg(ContaMsg::wrnRegistrazioneSenzaDataNonInclusaInStampa), cartella);
            return;
        }
    }
}

bool AccountingReport::HaValoriSerie(const KDTabDati *tabella,
                                     int riga,
                                     const QList<int> &posizioni) const
{
    if (tabella == nullptr || riga < 0 || riga >= tabella->GetNumeroRighe())
        return false;
    const TipoRiga &dati = tabella->GetRighe().At(riga);
    for (int posizione : posizioni) {
        for (int ncd : calcolo.GetListaNcd(posizione, 0)) {
            if (!dati.CampoDatiGetRef(ncd).isEmpty())
                return true;
        }
    }
    return false;
}
