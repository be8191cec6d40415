/*
 * Holds the common behaviour of accounting documents: kind flags, table links, settings, merge
 * rules and the entries of the structure commands. Nearly every method reads or fills
 * datiBaseConta, whose flags decide which tables are required, which commands are offered and
 * which version text is returned. CollegaTabelle must run before the methods that use the table
 * pointers, among them AggiornaDopoLettura, which corrects a flag from the columns actually
 * present. Subclasses set the kind through ImpostaTipoContabilita and replace the methods that do
 * nothing here.
 */
#include "korapp/contbase/contbase.h"

#include "base/document/controllopassword.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/tipofileapp.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/listacontcampo.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/contatext.h"
#include "system/langmodule.h"

#include <algorithm>
#include <initializer_list>

namespace {

constexpr int kGruppoDoppia = 100;
constexpr int kGruppoEntrateUscite = 110;
constexpr int kGruppoLibroCassa = 130;

constexpr int kCampoGruppo = 1010;
// Field numbers count per table: 1011 is the account in Accounts and the code in VAT codes, so a
// number means nothing without its table.
constexpr int kCampoConto = 1011;
constexpr int kCampoCodiceIva = 1011;
constexpr int kCampiIvaConfrontati[] = {1016, 1017, 1015};
// Lock data of a locked transaction.
constexpr int kCampiBlocco[] = {1050, 1052, 1051, 1053};
constexpr int kProtezioneBloccata = 2;
constexpr int kCampoTipoImportoIva = 1131;

const char *const kVersioneIvaModificabile = "7.0.6";
const char *const kVersioneOttoZero = "8.0.0";

bool In(int valore, std::initializer_list<int> valori)
{
    return std::find(valori.begin(), valori.end(), valore) != valori.end();
}

// The first row of the table whose field holds the text, also among the rows
// added so far by the same merge.
const TipoRiga *TrovaRigaConValore(const KDTabDati *tabella, int ncd, const QString &testo)
{
    // A linear scan on the exact, case-sensitive text. The merge rules skip empty texts before
    // calling, since an empty one would be compared like any other value.
    const RigaList &righe = tabella->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        if (righe.At(i).CampoDatiGetRef(ncd) == testo)
            return &righe.At(i);
    }
    return nullptr;
}

bool HaRigaConValore(const KDTabDati *tabella, int ncd, const QString &testo)
{
    return TrovaRigaConValore(tabella, ncd, testo) != nullptr;
}

void AggiungiAvviso(ListaContCampo &avvisi, const char *comando, int idTesto, int codice)
{
    ContCampo voce;
    voce.SetValore(1, QLatin1String(comando));
    voce.SetValore(3, ContaText(idTesto).GetTextProgramma());
    voce.SetInt(4, codice);
    avvisi.Aggiungi(voce);
}

// The order is shared with the record arrays in LeggiImpostazioni and ScriviImpostazioni: index 0
// pairs "Margini" with marginiReport. Reordering one list alone would load a record under
// another's key.
const char *const kReport[] = {"Margini", "Testi", "Variabili", "Stile"};

} // namespace

ContBase::ContBase(KorCartella *cartella, const ParametriNuovaCartella &parametri)
    : KorAction(cartella, &parametri)
    , datiBaseConta(parametri)
{
    if (cartella)
        cartella->SetIdTabellaIniziale(ID_TAB_MOVIMENTI);
}

ContBase::~ContBase()
{
    // One release per list entry, since each entry stands for one use. Without a document manager
    // there is nobody to give the documents back to, and the list is simply dropped.
    KorCartMgr *mgr = ToolMgr::GetCartMgr();
    if (mgr && !cartelleAperte.isEmpty()) {
        for (KorCartella *cartella : qAsConst(cartelleAperte))
            mgr->RilasciaCartella(cartella);
    }
}

// The file group must fit the kind, then the file number selects the features. A tipo other than
// the two handled is stored, but the three feature flags keep their earlier values.
void ContBase::ImpostaTipoContabilita(int tipo, const TipoFileApp &tipoFile)
{
    const int gruppo = tipoFile.gruppo;
    const int numero = tipoFile.numero;
    DatiBaseConta &d = datiBaseConta;
    d.tipoContabilita = tipo;
    if (tipo == TIPO_DOPPIA) {
        const bool doppia = gruppo == kGruppoDoppia;
        // In group 100, number 110 gives VAT alone, 120 currencies alone, and 130 or 150 both; 140
        // gives currencies without VAT.
        d.conIva = doppia && In(numero, {110, 130, 150});
        d.conMultiDivisa = doppia && In(numero, {120, 130, 140, 150});
        d.conEntrateUscite = false;
    } else if (tipo == TIPO_CASSA) {
        // Both cash groups share the VAT and currency numbers, but only group 110 can set
        // conEntrateUscite: number 110 in group 130 gives VAT with that flag false.
        const bool cassa = gruppo == kGruppoEntrateUscite || gruppo == kGruppoLibroCassa;
        d.conIva = cassa && In(numero, {110, 150});
        d.conMultiDivisa = cassa && In(numero, {140, 150});
        d.conEntrateUscite = gruppo == kGruppoEntrateUscite && In(numero, {100, 110, 140, 150});
    }
}

// True when either the language the document was created in or its present one begins with "de",
// in any case, so "de_CH" counts. Without a present language module the answer is false, whatever
// the creation language.
bool ContBase::IsLinguaTedesca() const
{
    const KorCartella *cartella = GetCartella();
    if (!cartella || !cartella->GetLangModule())
        return false;
    const auto tedesca = [](const LangModule *modulo) {
        return modulo && modulo->LocaleName().startsWith(QLatin1String("de"), Qt::CaseInsensitive);
    };
    return tedesca(cartella->GetLangModuleCreazione()) || tedesca(cartella->GetLangModule());
}

void ContBase::GetListaAvvisi(ListaContCampo &avvisi)
{
    const DatiBaseConta &d = datiBaseConta;
    const KorCartella *cartella = GetCartella();
    // The command is also offered when the flag is set but the columns are missing. Without an
    // Accounts table the flag alone decides.
    if (!d.conIndirizziInTabConti || (tabConti && !HaColonneIndirizzi()))
        AggiungiAvviso(
            avvisi, "indirizziInTabContiAdd", ContaText::TXT_ADD_INDIRIZZIINTABCONTI, 100);
    if (!cartella || !cartella->GetDataUnit(ID_TAB_BUDGET))
        AggiungiAvviso(avvisi, "tabBudgetAdd", ContaText::TXT_ADD_BUDGETTABLE, 102);
    // Not offered once a lock date exists, because the change is not meant for a document with
    // locked transactions.
    if (d.conIva && !d.utenteModificaIvaImportoBaseIs && d.bloccoRegistrazioniData.isEmpty())
        AggiungiAvviso(avvisi,
                       "utenteModificaIvaImportoBaseIs",
                       ContaText::TXT_ADD_IVAIMPORTOBASEIS_MODIFICABILE,
                       103);
    if (!d.conColonneDatev && IsContDoppia() && IsLinguaTedesca())
        AggiungiAvviso(avvisi, "addColDatev", ContaText::TXT_ADD_COLONNEDATEV, 110);
    if (d.conTabBudget)
        AggiungiAvviso(avvisi, "tabBudgetRimuovi", ContaText::TXT_RMOVE_BUDGETTABLE, 200);
    if (cartella && cartella->GetDataUnit(ID_TAB_ITEMS))
        AggiungiAvviso(avvisi, "tabItemsRimuovi", ContaText::TXT_REMOVE_ITEMSTABLE, 201);
}

void ContBase::GetCaratteristiche(ParametriNuovaCartella &parametri)
{
    const DatiBaseConta &d = datiBaseConta;
    parametri.indirizziInTabConti = d.conIndirizziInTabConti;
    parametri.centriCosto = d.conCentriDiCosto;
    parametri.colonneDatev = d.conColonneDatev;
    parametri.divisa2 = d.conDivisa2;
    parametri.decimaliImporto = d.arrotondaDivisaBase.GetDecimals();
    parametri.tabBudget = d.conTabBudget;
    // Taken from the linked pointer rather than a flag, so it reflects the document as
    // CollegaTabelle last saw it.
    parametri.tabItems = tabItems != nullptr;
    parametri.utenteModificaIvaImportoBaseIs = d.utenteModificaIvaImportoBaseIs;
    parametri.contiMinuscolo = d.conContiMinuscolo;
    parametri.colonneQuantita = d.conColonneQuantita;
}

// Answers whether the row may be added, and may change the row itself on the way. Tables without a
// rule here, and a null table, accept every row.
bool ContBase::ConsentiAggiungi(KDTabDati *tabella, TipoRiga &riga)
{
    if (!tabella)
        return true;
    const int id = tabella->GetId();
    if (id == ID_TAB_MOVIMENTI) {
        // Only protection 2 is lifted; a row with another protection value keeps it and its
        // fields. The lock data goes too, because it belongs to the numbering and hashes of the
        // source document.
        if (riga.protezione == kProtezioneBloccata) {
            riga.protezione = 0;
            for (const int ncd : kCampiBlocco)
                riga.CampoDatiRemove(ncd);
        }
        return true;
    }
    if (id == ID_TAB_CONTI || id == ID_TAB_CATEGORIE) {
        const QString conto = riga.CampoDatiGetString(kCampoConto);
        const QString gruppo = riga.CampoDatiGetString(kCampoGruppo);
        // An account already present refuses the row before its group is looked at. A row with a
        // new account is still refused if its group exists, while a row with neither is accepted.
        if (!conto.isEmpty() && HaRigaConValore(tabella, kCampoConto, conto))
            return false;
        return gruppo.isEmpty() || !HaRigaConValore(tabella, kCampoGruppo, gruppo);
    }
    if (id == ID_TAB_CODICIIVA) {
        const QString codice = riga.CampoDatiGetString(kCampoCodiceIva);
        if (codice.isEmpty())
            return true;
        const TipoRiga *esistente = TrovaRigaConValore(tabella, kCampoCodiceIva, codice);
        if (!esistente)
            return true;
        const bool uguali = std::all_of(
            std::begin(kCampiIvaConfrontati), std::end(kCampiIvaConfrontati), [&](int ncd) {
                return esistente->CampoDatiGetRef(ncd) == riga.CampoDatiGetRef(ncd);
            });
        // Equal in all three compared fields, the row adds nothing and is skipped. If one differs,
        // it is added although the code then stands twice, and the message tells the user; a
        // missing message manager does not stop the addition.
        if (uguali)
            return false;
        if (MsgMgr *msgMgr = ToolMgr::GetMsgMgr())
            msgMgr->AggiungiMsgRecord(ContaMsg(ContaMsg::MERGE_CODIVAUGUALEVALORIDIVERSI), tabella);
        return true;
    }
    return true;
}

void ContBase::Chiudi() {}

void ContBase::SetVersioneDati(int versione)
{
    KorAction::SetVersioneDati(versione);
    datiBaseConta.arrotondaDivisaBase.SetMode(versione);
    datiBaseConta.arrotondaDivisa2.SetMode(versione);
}

void ContBase::LeggiImpostazioni()
{
    KorAction::LeggiImpostazioni();
    const KorCartella *cartella = GetCartella();
    const KDTabDati *tabella = cartella ? cartella->TabellaImpostazioni() : nullptr;
    // Without a settings table the accounting data and report records keep the values they already
    // have.
    if (!tabella)
        return;
    const RigaList &righe = tabella->GetRighe();
    datiBaseConta.LeggiImpostazioni(righe);
    ContCampo *const record[] = {&marginiReport, &testiReport, &variabiliReport, &stileReport};
    for (int i = 0; i < 4; ++i)
        righe.GetContCampoChiavi(
            *record[i], SezioneReport(), SottosezioneReport(), QLatin1String(kReport[i]));
}

void ContBase::ScriviImpostazioni()
{
    KorAction::ScriviImpostazioni();
    KorCartella *cartella = GetCartella();
    KDTabDati *tabella = cartella ? cartella->TabellaImpostazioni() : nullptr;
    if (!tabella)
        return;
    RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    // An older plain lock password becomes its verifier.
    datiBaseConta.bloccoRegistrazioniPw =
        ControlloPassword::ConvertiEsatta(datiBaseConta.bloccoRegistrazioniPw);
    // Must follow the conversion above: written earlier, the rows would still receive the old
    // password text.
    datiBaseConta.ScriviImpostazioni(righe);
    const ContCampo *const record[] = {
        &marginiReport, &testiReport, &variabiliReport, &stileReport};
    for (int i = 0; i < 4; ++i)
        righe.ScriviContCampoChiavi(
            *record[i], SezioneReport(), SottosezioneReport(), QLatin1String(kReport[i]));
}

// The tests run from the highest version down, so the first match covers the lower one: a file
// with quantity columns and a changeable VAT amount type answers 8.0.0, not 7.0.6. With none of
// these features the text is empty.
QString ContBase::GetTestoApplicazione()
{
    const DatiBaseConta &d = datiBaseConta;
    const KorCartella *cartella = GetCartella();
    const bool conTabelleNuove = cartella
                                 && (cartella->GetDataUnit(KorCartella::IdTabellaDocumenti)
                                     || cartella->GetDataUnit(ID_TAB_ITEMS));
    if (d.conContiMinuscolo || d.conColonneQuantita || d.conTabBudget || conTabelleNuove)
        return QLatin1String(kVersioneOttoZero);
    if (d.utenteModificaIvaImportoBaseIs)
        return QLatin1String(kVersioneIvaModificabile);
    return QString();
}

bool ContBase::ConsentiLettura(bool)
{
    return true;
}

// Overwrites every pointer, with null for an absent table, so a link to a table that has left the
// document does not survive a new call. The pointers are set even when the result is false.
bool ContBase::CollegaTabelle()
{
    const KorCartella *cartella = GetCartella();
    if (!cartella)
        return false;
    tabBudget = cartella->GetDataUnit(ID_TAB_BUDGET);
    tabConti = cartella->GetDataUnit(ID_TAB_CONTI);
    tabCategorie = cartella->GetDataUnit(ID_TAB_CATEGORIE);
    tabMovimenti = cartella->GetDataUnit(ID_TAB_MOVIMENTI);
    tabCodiciIva = cartella->GetDataUnit(ID_TAB_CODICIIVA);
    tabSchedaConto = cartella->GetDataUnit(ID_TAB_SCHEDACONTO);
    tabRiassuntoIva = cartella->GetDataUnit(ID_TAB_RIASSUNTOIVA);
    tabTotali = cartella->GetDataUnit(ID_TAB_TOTALI);
    tabCambi = cartella->GetDataUnit(ID_TAB_CAMBI);
    tabItems = cartella->GetDataUnit(ID_TAB_ITEMS);
    // Makes Group the second key of both tables, next to their account key.
    for (KDTabDati *conti : {tabConti, tabCategorie}) {
        if (conti)
            conti->SetNcdChiave2(kCampoGruppo);
    }

    const DatiBaseConta &d = datiBaseConta;
    // The required set grows with the flags: a double-entry file with VAT and currencies needs
    // Accounts, Transactions, the account card, VAT codes, VAT report, totals and exchange rates.
    // Items is never required.
    bool completo = tabConti && tabMovimenti && tabSchedaConto;
    if (d.conTabBudget)
        completo = completo && tabBudget;
    if (d.conIva)
        completo = completo && tabCodiciIva && tabRiassuntoIva;
    if (IsContCassa())
        completo = completo && tabCategorie;
    if (IsContDoppia()) {
        completo = completo && tabTotali;
        if (d.conMultiDivisa)
            completo = completo && tabCambi;
    }
    Chiudi();
    // The exchange-rate check is skipped when a table is missing.
    return completo && ControllaCambiIndiretti();
}

// The conversions run in ascending version order and their results are not used; the answer is
// always true. It relies on the links made by CollegaTabelle.
bool ContBase::AggiornaDopoLettura()
{
    ConvertiVersione590();
    ConvertiVersione690();
    ConvertiVersione805();
    DecimaliTassiMovimenti();
    // Tested after the conversions, on the columns as they left them. Clearing the flag makes
    // GetListaAvvisi able to offer the command again and keeps GetTestoApplicazione from asking
    // for 7.0.6 on its account.
    if (!tabMovimenti || !tabMovimenti->NcdExist(kCampoTipoImportoIva))
        datiBaseConta.utenteModificaIvaImportoBaseIs = false;
    return true;
}

// The base checks nothing and leaves the caller's error flag as it was, so callers should
// initialise it.
bool ContBase::VerificaMovimenti(bool &)
{
    return false;
}

void ContBase::RicalcolaMovimenti() {}

bool ContBase::CompletaRigaDaTesto(const PosizioneCella &, const QString &, const QString &)
{
    return false;
}

TipoRiga ContBase::RigaAlIndice(const RigaList &righe, int indice)
{
    if (indice < 0 || indice >= righe.Count())
        return TipoRiga();
    return righe.At(indice);
}

// The default answers only for a missing key: a key stored with two empty texts returns those. The
// lookup does not insert the key into the map.
QPair<QString, QString>
ContBase::CercaClienteFornitore(const QMap<QString, QPair<QString, QString>> &mappa,
                                const QString &chiave,
                                const QPair<QString, QString> &predefinito)
{
    return mappa.value(chiave, predefinito);
}
