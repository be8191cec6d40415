#include "korapp/doppiaba/report/contprosp1.h"

#include "base/document/fabbricaapplicazioni.h"
#include "base/document/korcartella.h"
#include "base/table/korpairmodel.h"
#include "base/model/smartlistmodel.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittoolguard.h"
#include "base/table/columndef.h"
#include "base/table/columntexts.h"
#include "base/table/formatotesto.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/services/posizionecella.h"
#include "base/table/rigalist.h"
#include "base/model/smartfillbase.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/datirinomina.h"
#include "korapp/contbase/report/parametrireportsezionidoppia.h"
#include "system/appmsg.h"
#include "system/apptext.h"
#include "system/contcampo.h"

#include <QHash>
#include <QSet>

namespace {

// The completion list of Gr skips the rows with a text here.
constexpr int kColonnaDisabilitaGr = 1021;

bool IsColonnaGruppi(int campo)
{
    return campo == ContProsp1::CD_GRUPPO || campo == ContProsp1::CD_GR || campo == -1
           || campo == -2;
}

} // namespace

ContProsp1::ContProsp1(KorCartella *cartella, const ParametriNuovaCartella &parametri)
    : KorAction(cartella, &parametri)
{
    if (cartella != nullptr)
        cartella->SetIdTabellaIniziale(ID_TAB_PROSPETTO);
}

ContProsp1::~ContProsp1() = default;

bool ContProsp1::Registra()
{
    return FabbricaApplicazioni::Registra(
        {TIPOFILE}, [](KorCartella *cartella, const ParametriNuovaCartella &parametri) {
            return new ContProsp1(cartella, parametri);
        });
}

KDTabDati *ContProsp1::CreaTabellaProspetto()
{
    KorCartella *cartella = GetCartella();
    if (cartella == nullptr)
        return nullptr;
    const LangModule *lingua = cartella->GetLangModule();
    auto tabella = std::make_unique<KDTabDati>(cartella, ID_TAB_PROSPETTO);
    tabella->SetTesti(ColumnTexts(ContaText(ContaText::PROSP_NOMETAB), lingua));

    const ParametriColonne parametri(cartella->GetParametri().arrotonda, lingua);
    Vista prospetto(ColumnTexts(ContaText(ContaText::PROSP_NOMETAB), lingua));
    ContBase::CreaColonneProspetto(prospetto, parametri);
    prospetto.SetColonnaVisibile(CD_SEZIONE, true);
    prospetto.SetNrVista(VISTA_PROSPETTO);
    prospetto.SetDiSistema(true);
    Vista completa(prospetto);
    completa.SetNomi(ColumnTexts(AppText(AppText::NOMEVISTACOMPLETA), lingua), true);
    completa.SetNrVista(VISTA_COMPLETA);
    completa.SetColonnaVisibile(CD_CONTO, true);

    ListaViste viste;
    viste.SetVista(prospetto);
    viste.AggiungiVista(completa);
    viste.SetVistaCorrente(VISTA_PROSPETTO);
    tabella->SetListaViste(viste);
    tabella->SetNcdChiave1(CD_GRUPPO);
    tabella->SetSalvaDati(true);
    tabella->SetSalvaStruttura(true);
    tabella->SetVisibile(true);
    tabella->SetOrdine(1);
    tabella->AggiungiRigaVuota();
    return tabella.release();
}

bool ContProsp1::CreaTabelle(const ParametriNuovaCartella &)
{
    KorCartella *cartella = GetCartella();
    if (cartella == nullptr)
        return false;
    KDTabDati *tabella = CreaTabellaProspetto();
    tabella->SetOrdine(1);
    tabProspetto = tabella;
    cartella->AggiungiDataUnit(tabella);
    return true;
}

bool ContProsp1::CollegaTabelle()
{
    KorCartella *cartella = GetCartella();
    tabProspetto = cartella != nullptr ? cartella->GetDataUnit(ID_TAB_PROSPETTO) : nullptr;
    return tabProspetto != nullptr;
}

KDTabDati *ContProsp1::TabellaPosizione(const PosizioneCella &posizione) const
{
    KorCartella *cartella = GetCartella();
    if (cartella == nullptr || posizione.idTabella != ID_TAB_PROSPETTO)
        return nullptr;
    return cartella->GetDataUnit(posizione.idTabella);
}

bool ContProsp1::RicalcolaRiga(const PosizioneCella &posizione)
{
    if (KDTabDati *tabella = TabellaPosizione(posizione)) {
        if (IsColonnaGruppi(posizione.campo))
            ControllaGruppi(tabella, CD_GRUPPO, CD_GR);
    }
    return true;
}

bool ContProsp1::ControllaModificaRiga(const PosizioneCella &)
{
    return true;
}

void ContProsp1::CampoModificato(const PosizioneCella &posizione, QString &testo)
{
    if (posizione.idTabella == ID_TAB_PROSPETTO
        && (posizione.campo == CD_GRUPPO || posizione.campo == CD_GR))
        testo = testo.trimmed();
}

void ContProsp1::CreaColonne() {}

void ContProsp1::CompletaFormatoTesto(const PosizioneCella &posizione, FormatoTesto &formato)
{
    if (posizione.idTabella == ID_TAB_PROSPETTO
        && (posizione.campo == CD_GR || posizione.campo == CD_SEZIONE))
        formato.completamento = true;
    KorAction::CompletaFormatoTesto(posizione, formato);
}

void ContProsp1::AggiornaRigaModificata(
    const FormatoTesto &richiesta, const QString &testo, int, int modo, SmartListModel *modello)
{
    KorCartella *cartella = GetCartella();
    if (modello == nullptr || cartella == nullptr || richiesta.idTabella != ID_TAB_PROSPETTO)
        return;
    KDTabDati *tabella = cartella->GetDataUnit(ID_TAB_PROSPETTO);
    if (tabella == nullptr)
        return;
    const QString filtro = modo != 0 ? testo.toUpper() : QString();
    if (richiesta.campo == CD_GR) {
        modello->korClear();
        SmartFillBase fill(&tabella->GetRighe(), filtro, CD_GRUPPO, CD_DESCRIZIONE);
        fill.bOrdina = true;
        fill.nrColonnaDisabilita = kColonnaDisabilitaGr;
        fill.TrovaRighe(modello);
    } else if (richiesta.campo == CD_SEZIONE) {
        CompletaSezioni(filtro, testo, richiesta.riga, modello);
    }
}

void ContProsp1::CompletaSezioni(const QString &filtro, const QString &, int, KorPairModel *modello)
{
    if (modello == nullptr)
        return;
    modello->korClear();
    const KorCartella *cartella = GetCartella();
    const ParametriReportSezioniDoppia sezioni;
    const IElementiReport &elementi = sezioni;
    const ListaContCampo tipi =
        elementi.GetTipiSezione(cartella ? cartella->GetLangModule() : nullptr);
    for (int i = 0; i < tipi.Count(); ++i) {
        const QString codice = tipi.At(i).GetValore(2);
        if (filtro.isEmpty() || codice.startsWith(filtro))
            modello->korAddPair(codice, tipi.At(i).GetValore(3));
    }
}

void ContProsp1::Ricalcola()
{
    if (MsgMgr *messaggi = ToolMgr::GetMsgMgr()) {
        messaggi->ClearList(GetCartella(), false);
        messaggi->SetMsgDisplay(true);
    }
    ControllaGruppiProspetto();
}

void ContProsp1::ControllaGruppiProspetto()
{
    KorCartella *cartella = GetCartella();
    if (KDTabDati *tabella = cartella ? cartella->GetDataUnit(ID_TAB_PROSPETTO) : nullptr)
        ControllaGruppi(tabella, CD_GRUPPO, CD_GR);
}

void ContProsp1::AggiornaDopoModifica(bool modificato, const PosizioneCella &posizione)
{
    if (modificato && IsColonnaGruppi(posizione.campo))
        ControllaGruppiProspetto();
}

void ContProsp1::ControllaGruppi(KDTabDati *tabella, int colonnaGruppo, int colonnaGr)
{
    if (tabella == nullptr)
        return;
    // The levels go into a copy: the table itself stays as it is.
    RigaList righe = tabella->GetRighe();
    const int n = righe.Count();
    QHash<QString, int> gruppi;
    for (int i = 0; i < n; ++i) {
        const QString &gruppo = righe.At(i).CampoDatiGetRef(colonnaGruppo);
        if (!gruppo.isEmpty() && !gruppi.contains(gruppo))
            gruppi.insert(gruppo, i);
    }
    for (int i = 0; i < n; ++i)
        righe.CampoDatiRemove(i, CD_LIVELLO);

    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    WaitToolGuard attesa(AppMsg(AppMsg::RICALCOLOINCORSO), n);
    // A row raised to a further level would report its missing Gr again.
    QSet<int> segnalate;
    int ultimaRiga = -1;
    QString ultimoGr;
    int livello = 0;
    for (; livello < LivelloMassimo; ++livello) {
        bool alzata = false;
        for (int i = 0; i < n; ++i) {
            const TipoRiga &riga = righe.At(i);
            if (riga.CampoDatiGetRef(CD_LIVELLO).toInt() != livello)
                continue;
            const QString gr = riga.CampoDatiGetString(colonnaGr);
            const auto trovato = gruppi.constFind(gr);
            if (trovato != gruppi.constEnd()) {
                righe.CampoDatiSet(trovato.value(), CD_LIVELLO, QString::number(livello + 1));
                ultimaRiga = trovato.value();
                ultimoGr = gr;
                alzata = true;
            } else if (!gr.isEmpty() && messaggi != nullptr && !segnalate.contains(i)) {
                segnalate.insert(i);
                messaggi->AggiungiMsgRiga(AppMsg(AppMsg::GRUPPOTOTNONTR), gr, tabella, i, 0);
            }
        }
        if (!alzata)
            return;
    }
    if (messaggi != nullptr)
        messaggi->AggiungiMsgRiga(
            AppMsg(AppMsg::ERR_RICORSIONEINF), ultimoGr, tabella, ultimaRiga, colonnaGr);
}

bool ContProsp1::ConsentiRinominaValore(const PosizioneCella &posizione)
{
    if (posizione.campo != CD_GRUPPO || TabellaPosizione(posizione) == nullptr)
        return false;
    const DatiRinomina dati(GetCartella(), posizione.idTabella, posizione.riga, posizione.campo);
    return !dati.testoCella.isEmpty();
}

bool ContProsp1::RinominaValore(const PosizioneCella &posizione, const QString &nuovo)
{
    if (posizione.campo != CD_GRUPPO || TabellaPosizione(posizione) == nullptr)
        return false;
    DatiRinomina dati(GetCartella(), ID_TAB_PROSPETTO, posizione.riga, CD_GRUPPO);
    dati.valoreIntero = true;
    dati.SetNuovoValore(nuovo);
    return RinominaGruppo(dati);
}

bool ContProsp1::RinominaGruppo(DatiRinomina &dati)
{
    if (dati.vecchioValore.isEmpty() || dati.nuovoValore.isEmpty())
        return false;
    KorCartella *cartella = dati.cartella;
    if (cartella == nullptr)
        return false;
    cartella->ScriviDatiBase();
    KDTabDati *tabella = cartella->GetDataUnit(dati.idTabella);
    if (tabella == nullptr)
        return false;
    dati.SetValoriCorrenti(dati.vecchioValore, dati.nuovoValore);
    const bool cambiato = dati.RinominaChiaveTabella(tabella, CD_GR);
    if (!dati.ControllaErrore())
        return false;
    return cambiato;
}
