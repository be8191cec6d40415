#include "base/document/korcartella.h"
#include "base/model/smartlistmodel.h"
#include "base/services/indicechiavi.h"
#include "base/services/msgmgr.h"
#include "base/services/ricalcolotabella.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/formatotesto.h"
#include "base/table/kdtabdati.h"
#include "base/table/posizionecella.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/funzionirighe.h"
#include "korapp/contbase/parametrireport.h"
#include "korapp/contbase/tiporigacodiva.h"
#include "korapp/contbase/tiporigaitems.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/tipoconticassa.h"
#include "korapp/doppiaba/tipomovcassa.h"
#include "system/appmsg.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"
#include "system/contcampo.h"
#include "system/cstringnumero.h"
#include "system/tipocampoconparti.h"

#include <initializer_list>

namespace {

constexpr int kModoRicalcolo = 8;
constexpr int kTabMovimentiMemorizzati = 1001;

constexpr int kConto = 1011;
constexpr int kSaldoCassa = 1353;
constexpr int kApertura = 1024;

// Summed columns of the group totals.
constexpr int kColonneTotali[] = {
    1024, 1026, 1027, 1025, 1035, 1036, 1037, 1038, 1039, 1030, 1031, 1032, 1033, 1034};
constexpr int kColonneTotaliDivisa2[] = {1055, 1056, 1057, 1058};

// Emptied by the full recalculation, rebuilt by the postings.
constexpr int kColonneRegistrate[] = {1026, 1027, 1025, 1036};
constexpr int kColonnePeriodo[] = {1030, 1031, 1032, 1033, 1034};

bool TabellaMovimenti(int id)
{
    return id == 103 || id == 106 || id == 111 || id == 120 || id == 160
           || id == kTabMovimentiMemorizzati;
}

} // namespace

void ContCassa::ScartaCache()
{
    SvuotaCacheJournal();
    righeClientiFornitoriValide = false;
    mappaClientiFornitoriValida = false;
}

void ContCassa::AzzeraPeriodo()
{
    for (KDTabDati *tabella : {tabConti, tabCategorie}) {
        if (tabella == nullptr)
            continue;
        RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
        for (const int ncd : kColonnePeriodo)
            righe.RimuoviCampo(ncd);
    }
}

void ContCassa::NotificaModifica(int idTabella, int riga)
{
    if (idTabella != ID_TAB_MOVIMENTI || !datiBaseConta.conIva || tabMovimenti == nullptr
        || !tabMovimenti->GetRighe().IsIndiceValido(riga))
        return;
    RigaList &righe = tabMovimenti->GetRigaList(RigaList::IdListaBase);
    TipoRiga copia = righe.At(riga);
    if (CompletaDaConto(copia, PosizioneCella(ID_TAB_MOVIMENTI, 1, -1, 0, 0), false)) {
        righe.SetRiga(riga, copia);
        tabMovimenti->SetModificato(true);
        tabMovimenti->NotifyViewRowsDataChanged(riga);
    }
}

void ContCassa::AggiornaApplicazione(bool strutturaModificata)
{
    if (!strutturaModificata)
        return;
    ScartaCache();
    if (!datiBaseConta.aggiornamentoSospeso)
        RicalcoloDifferito(true);
}

void ContCassa::RicalcolaRigaCodiceIva(const PosizioneCella &posizione, bool applica)
{
    if (tabCodiciIva == nullptr || !tabCodiciIva->GetRighe().IsIndiceValido(posizione.riga))
        return;
    TipoRigaCodIva record;
    CompilaRigaCodIva(posizione.riga, tabCodiciIva->GetRighe().At(posizione.riga), &record);
    if (!applica)
        return;
    // A changed code asks for a check of the whole accounting; the full
    // recalculation is that check.
    if (!ricalcoloInCorso)
        datiBaseConta.codiciIvaModificati = true;
    MessaggiRigaCodIva(record);
    if (tabCodiciIva->GetMarcatoreRiga(posizione.riga) != record.stato)
        tabCodiciIva->SetMarcatoreRiga(posizione.riga, record.stato);
}

void ContCassa::RicalcolaRigaItem(const PosizioneCella &posizione, bool applica)
{
    if (tabItems == nullptr || !tabItems->GetRighe().IsIndiceValido(posizione.riga))
        return;
    TipoRigaItems record;
    CompilaRigaItems(posizione.riga, tabItems->GetRighe().At(posizione.riga), &record);
    if (!applica)
        return;
    MessaggiRigaItems(record);
    if (tabItems->GetMarcatoreRiga(posizione.riga) != record.stato)
        tabItems->SetMarcatoreRiga(posizione.riga, record.stato);
}

bool ContCassa::RicalcolaRiga(const PosizioneCella &posizione)
{
    KorCartella *cartella = GetCartella();
    if (cartella == nullptr || cartella->GetDataUnit(posizione.idTabella) == nullptr)
        return true;
    switch (posizione.idTabella) {
    case ID_TAB_CONTI:
    case ID_TAB_CATEGORIE:
        RicalcolaRigaConto(posizione, true);
        break;
    case ID_TAB_MOVIMENTI:
        RicalcolaRigaMovimento(posizione, true);
        break;
    case ID_TAB_BUDGET:
        RicalcolaRigaBudget(posizione, true);
        break;
    case ID_TAB_ITEMS:
        RicalcolaRigaItem(posizione, true);
        break;
    case ID_TAB_CODICIIVA:
        RicalcolaRigaCodiceIva(posizione, true);
        break;
    case kTabMovimentiMemorizzati:
        AzzeraCampiProtettiRiga(posizione);
        break;
    default:
        break;
    }
    return true;
}

bool ContCassa::ControllaModificaRiga(const PosizioneCella &posizione)
{
    KorCartella *cartella = GetCartella();
    if (cartella == nullptr || cartella->GetDataUnit(posizione.idTabella) == nullptr)
        return true;
    switch (posizione.idTabella) {
    case ID_TAB_CONTI:
    case ID_TAB_CATEGORIE:
        RicalcolaRigaConto(posizione, false);
        break;
    case ID_TAB_MOVIMENTI:
        RicalcolaRigaMovimento(posizione, false);
        break;
    case ID_TAB_BUDGET:
        RicalcolaRigaBudget(posizione, false);
        break;
    case ID_TAB_ITEMS:
        RicalcolaRigaItem(posizione, false);
        break;
    case ID_TAB_CODICIIVA:
        RicalcolaRigaCodiceIva(posizione, false);
        break;
    default:
        break;
    }
    return true;
}

void ContCassa::CompletaFormatoTesto(const PosizioneCella &posizione, FormatoTesto &formato)
{
    const int id = posizione.idTabella;
    const bool movimenti = TabellaMovimenti(id) || IsTabellaMovimentiMemorizzati(id);
    if (movimenti && (posizione.campo == 1357 || posizione.campo == 1350)) {
        formato.conParti = true;
        formato.completamento = true;
        formato.chiaveIntera = true;
    }
    ContBase::CompletaFormatoTesto(posizione, formato);
}

void ContCassa::AggiornaRigaModificata(const FormatoTesto &richiesta,
                                       const QString &testo,
                                       int posizioneCursore,
                                       int modo,
                                       SmartListModel *modello)
{
    const int id = richiesta.idTabella;
    const bool movimenti = TabellaMovimenti(id) || IsTabellaMovimentiMemorizzati(id);
    if (movimenti && (richiesta.campo == 1357 || richiesta.campo == 1350)) {
        const QString maiuscolo = testo.toUpper();
        if (richiesta.campo == 1350) {
            CompletaConti(maiuscolo, true, true, modello);
            return;
        }
        TipoConPartiInfo info;
        const QString parte =
            GetTipoCampoConParti().GetPartAtPos(maiuscolo, posizioneCursore, &info);
        CompletaConti(parte, true, info.id > 0, modello);
        return;
    }
    if ((id == ID_TAB_CONTI || id == ID_TAB_CATEGORIE) && richiesta.campo == 4) {
        CompletaListaSezioni(
            modo != 0 ? testo.toUpper() : QString(), posizioneCursore, richiesta.riga, modello);
        return;
    }
    KorAction::AggiornaRigaModificata(richiesta, testo, posizioneCursore, modo, modello);
}

void ContCassa::CompletaConti(const QString &testo,
                              bool conti,
                              bool categorie,
                              SmartListModel *modello)
{
    if (modello == nullptr)
        return;
    const auto aggiungi = [&testo, modello](const KDTabDati *tabella) {
        if (tabella == nullptr)
            return;
        const RigaList &righe = tabella->GetRighe();
        for (int i = 0; i < righe.Count(); ++i) {
            const QString &id = righe.At(i).CampoDatiGetRef(kConto);
            if (id.isEmpty() || !id.startsWith(testo, Qt::CaseInsensitive))
                continue;
            modello->korAddPair(id, id + QLatin1Char('\t') + righe.At(i).CampoDatiGetRef(1012));
        }
    };
    if (conti && datiBaseConta.conEntrateUscite)
        aggiungi(tabConti);
    if (categorie)
        aggiungi(tabCategorie);
}

void ContCassa::CompletaListaSezioni(const QString &testo,
                                     int posizioneCursore,
                                     int riga,
                                     SmartListModel *modello)
{
    Q_UNUSED(posizioneCursore)
    Q_UNUSED(riga)
    if (modello == nullptr)
        return;
    const ListaContCampo tipi =
        ParametriReport().GetTipiSezione(GetCartella() ? GetCartella()->GetLangModule() : nullptr);
    for (int i = 0; i < tipi.Count(); ++i) {
        const ContCampo &voce = tipi.At(i);
        const QString codice = voce.GetValore(2);
        if (!codice.startsWith(testo, Qt::CaseSensitive))
            continue;
        modello->korAddPair(codice, codice + QLatin1Char('\t') + voce.GetValore(3));
    }
}

void ContCassa::RicalcoloDifferito(bool soloPendenti)
{
    DatiBaseConta &d = datiBaseConta;
    std::unique_ptr<WaitToolBloccaSegnali> blocco;
    if (soloPendenti) {
        if (d.aggiornamentoSospeso || (!d.gruppiDaRicalcolare && !d.budgetDaRicalcolare))
            return;
        blocco = std::make_unique<WaitToolBloccaSegnali>();
    }
    RicalcolaSaldiCassa(false);
    // The budget amounts come from the budget journal, built by ContBase.
    if (!soloPendenti || d.gruppiDaRicalcolare) {
        RicalcolaGruppi(tabCategorie);
        RicalcolaGruppi(tabConti);
        AggiornaTipiRiga(tabCategorie, true);
        AggiornaTipiRiga(tabConti, true);
    }
    d.gruppiDaRicalcolare = false;
    d.budgetDaRicalcolare = false;
}

void ContCassa::AggiornaDopoComando()
{
    RicalcolaSaldiCassa(false);
    RicalcolaGruppi(tabCategorie);
    RicalcolaGruppi(tabConti);
    AggiornaTipiRiga(tabCategorie, true);
    AggiornaTipiRiga(tabConti, true);
    datiBaseConta.gruppiDaRicalcolare = false;
    datiBaseConta.budgetDaRicalcolare = false;
}

void ContCassa::Ricalcola()
{
    KorCartella *cartella = GetCartella();
    if (cartella == nullptr)
        return;
    DatiBaseConta &d = datiBaseConta;
    KDTabDati *const avvisate[] = {tabCategorie, tabConti, tabMovimenti, tabCodiciIva};
    for (KDTabDati *t : avvisate)
        if (t)
            t->NotifyViewBeginAllDataChange();
    MsgMgr *msg = ToolMgr::GetMsgMgr();
    if (msg) {
        msg->ClearList(cartella, false);
        msg->SetMsgDisplay(true);
    }
    for (KDTabDati *t : {tabConti, tabCategorie, tabCodiciIva})
        if (t)
            t->AggiornaIndiciChiave(true);
    d.codiciIvaModificati = false;
    d.differenzaContiCategorie = CDecimal();

    const auto conta = [](const KDTabDati *t) {
        return t ? qlonglong(t->GetNumeroRighe()) : 0;
    };
    WaitToolGuard progresso(AppMsg(AppMsg::RICALCOLOINCORSO),
                            conta(tabMovimenti) + conta(tabCategorie) + conta(tabConti)
                                + conta(tabCodiciIva));
    WaitTool *tool = progresso.GetWaitTool();
    ricalcoloInCorso = true;

    AzzeraPeriodo();
    for (KDTabDati *t : {tabCategorie, tabConti}) {
        if (!t)
            continue;
        RigaList &righe = t->GetRigaList(RigaList::IdListaBase);
        for (const int ncd : kColonneRegistrate)
            righe.RimuoviCampo(ncd);
        if (tabBudget)
            righe.RimuoviCampo(1035);
    }

    bool interrotto = false;
    somme = std::make_unique<SommeRegistrazioni>();
    KDTabDati *const tabelle[] = {tabCategorie, tabConti, tabCodiciIva, tabMovimenti, tabBudget};
    for (KDTabDati *t : tabelle) {
        if (t == nullptr || interrotto)
            continue;
        const int id = t->GetId();
        const int righe = t->GetNumeroRighe();
        for (int r = 0; r < righe; ++r) {
            const bool annullato = tool != nullptr && (!tool->Step() || tool->IsCanceled());
            if (annullato || !RicalcolaRigaTabella(id, r, kModoRicalcolo)) {
                interrotto = true;
                break;
            }
        }
    }
    ricalcoloInCorso = false;
    // Also the rows visited before an interruption keep their postings.
    ScriviSomme();

    if (interrotto) {
        if (msg)
            msg->AggiungiMsgCartella(AppMsg(AppMsg::RICALCOLOINTER), cartella);
        // The totals are out of date until a recalculation runs to its end.
        d.gruppiDaRicalcolare = true;
        d.budgetDaRicalcolare = true;
        d.codiciIvaModificati = true;
    } else {
        RicalcolaSaldiCassa(false);
        RicalcolaGruppi(tabCategorie);
        RicalcolaGruppi(tabConti);
        AggiornaTipiRiga(tabCategorie, true);
        AggiornaTipiRiga(tabConti, true);
        d.gruppiDaRicalcolare = false;
        d.budgetDaRicalcolare = false;
        ScartaCache();
    }

    for (KDTabDati *t : avvisate) {
        if (t) {
            t->SetModificato(true);
            t->NotifyViewEndAllDataChange(false);
        }
    }
    if (msg)
        msg->SetMsgDisplay(true);
}

void ContCassa::RicalcolaSaldiCassa(bool conMessaggi)
{
    if (datiBaseConta.conEntrateUscite || tabMovimenti == nullptr)
        return;
    KorCartella *cartella = GetCartella();
    const CArrotonda arrotonda = cartella->GetParametri().arrotonda;
    CDecimal saldo;
    const QString apertura = GetCampoContoCassa(kApertura);
    if (!apertura.isEmpty())
        saldo = CDecimal(apertura);
    RigaList &righe = tabMovimenti->GetRigaList(RigaList::IdListaBase);
    WaitToolGuard progresso(AppMsg(AppMsg::RICALCOLOINCORSO), righe.Count());
    TipoMovCassa mov;
    for (int i = 0; i < righe.Count(); ++i) {
        if (WaitTool *tool = progresso.GetWaitTool())
            tool->Step();
        TipoRiga &riga = righe.At(i);
        ControllaMovimento(
            PosizioneCella(ID_TAB_MOVIMENTI, 1, i, PosizioneCella::CAMPO_RIGA, 0), riga, mov);
        if (conMessaggi)
            MessaggiMovimento(tabMovimenti, mov);
        riga.SetMarcatore(mov.stato);
        riga.CampoDatiRemove(kSaldoCassa);
        // The amount counts even without a cash account to post it to.
        if (!mov.escluso && !mov.importoConto.isEmpty()) {
            const CDecimal importo(mov.importoConto);
            saldo = (mov.conto.negativo ? saldo - importo : saldo + importo).Arrotonda(arrotonda);
        }
        if (!riga.IsVuota())
            riga.CampoDatiSetString(kSaldoCassa, saldo.GetAsQString(arrotonda));
    }
    tabMovimenti->SetModificato(true);
    tabMovimenti->NotifyViewColumnDataChanged(kSaldoCassa);
    if (righe.Count() > 0)
        tabMovimenti->NotifyViewHeaderDataChanged(Qt::Vertical, 0, righe.Count());
}

void ContCassa::RegistraColonneTotali(IndiceChiavi &indice) const
{
    const CArrotonda arrotonda =
        GetCartella() ? GetCartella()->GetParametri().arrotonda : datiBaseConta.arrotondaDivisaBase;
    for (const int ncd : kColonneTotali)
        indice.AggiungiValori(ncd, arrotonda.GetDecimals(), arrotonda.GetMode());
    if (datiBaseConta.conMultiDivisa) {
        const CArrotonda &divisa2 = datiBaseConta.arrotondaDivisa2;
        for (const int ncd : kColonneTotaliDivisa2)
            indice.AggiungiValori(ncd, divisa2.GetDecimals(), arrotonda.GetMode());
    }
}

void ContCassa::RicalcolaGruppi(KDTabDati *tabella, const IndiceChiavi *chiaviExtra)
{
    if (tabella == nullptr)
        return;
    if (datiBaseConta.conMultiDivisa)
        RicalcolaDivisa2(tabella);
    const CArrotonda arrotonda = GetCartella()->GetParametri().arrotonda;
    IndiceChiavi indice(arrotonda);
    indice.colonnaGruppo = 1010;
    indice.colonnaSommaIn = 1014;
    RegistraColonneTotali(indice);
    if (chiaviExtra)
        indice.Unisci(chiaviExtra->GetColonneTotali());
    RicalcoloTabella::RicalcolaDataUnit(indice, tabella);
    CalcolaDifferenzaColonne(tabella, 1025, 1035, 1036, arrotonda);
    CalcolaDifferenzaColonne(tabella, 1025, 1037, 1038, arrotonda);
    for (const int ncd : indice.GetListaChiavi())
        tabella->NotifyViewColumnDataChanged(ncd);
    tabella->NotifyViewColumnDataChanged(1036);
    tabella->NotifyViewColumnDataChanged(1038);
    if (tabella->GetNumeroRighe() > 0)
        tabella->NotifyViewHeaderDataChanged(Qt::Vertical, 0, tabella->GetNumeroRighe());
}

void ContCassa::RicalcolaDivisa2(KDTabDati *tabella)
{
    if (tabella == nullptr || !datiBaseConta.conMultiDivisa)
        return;
    RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    for (const int ncd : kColonneTotaliDivisa2)
        righe.RimuoviCampo(ncd);
    const struct
    {
        int da;
        int a;
    } colonne[] = {{1024, 1055}, {1025, 1058}, {1026, 1056}, {1027, 1057}};
    for (int i = 0; i < righe.Count(); ++i) {
        TipoRiga &riga = righe.At(i);
        if (riga.CampoDatiGetRef(kConto).isEmpty())
            continue;
        for (const auto &c : colonne) {
            QString convertito;
            ConvertiInDivisa2(riga.CampoDatiGetString(c.da), convertito);
            if (!convertito.isEmpty())
                riga.CampoDatiSetString(c.a, convertito);
        }
    }
}

void ContCassa::AggiornaTipiRiga(KDTabDati *tabella, bool conMessaggi)
{
    if (tabella == nullptr)
        return;
    const RigaList &righe = tabella->GetRighe();
    TipoContiCassa conto;
    for (int i = 0; i < righe.Count(); ++i) {
        ControllaConto(tabella, i, righe.At(i), conto);
        if (conMessaggi)
            MessaggiConto(tabella, conto);
        if (tabella->GetMarcatoreRiga(i) != conto.valoreApplicazione) {
            tabella->GetRigaList(RigaList::IdListaBase).SetMarcatore(i, conto.valoreApplicazione);
            tabella->NotifyViewHeaderDataChanged(Qt::Vertical, i);
        }
    }
}
