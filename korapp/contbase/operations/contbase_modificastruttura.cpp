/*
 * Runs the commands that change the structure of an accounting document: extra columns, extra
 * tables, upper-case codes and an editable VAT amount type. A command string arrives at one
 * dispatcher, which hands it to a method that first checks whether there is anything to do. Column
 * changes take a snapshot for undo, alter the view lists and base-data flags, then store the
 * snapshot in the history; adding or removing a table asks the user for confirmation instead,
 * because no undo step is made. A new budget table is filled with rows derived from the budgets
 * typed in the accounts. The table pointers and the flags in datiBaseConta are the state these
 * methods share, so they must change together.
 */
#include "base/document/korcartella.h"
#include "base/document/listaoperazioniundo.h"
#include "base/document/operazioneundo.h"
#include "base/document/storiaundo.h"
#include "base/services/idialoghi.h"
#include "base/services/toolmgr.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/rigalist.h"
#include "base/table/tipocolonna.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/codiceconto.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/contcolumns.h"
#include "korapp/contbase/tipomovdoppia.h"
#include "system/appmsg.h"
#include "system/cstringnumero.h"

#include <QMetaObject>
#include <QWidget>

#include <initializer_list>
#include <iterator>
#include <memory>

namespace {

constexpr int kAttrCalcolato = TipoColonna::ATTR_SISTEMAPROTETTO;
constexpr int kAttrMaiuscolo = TipoColonna::ATTR_MAIUSCOLO;

// Fields of accounts and transaction-like rows.
constexpr int kDescrizione = 1012;
constexpr int kApertura = 1024;
constexpr int kBudget = 1035;
constexpr int kDivisaConto = 1050;
constexpr int kData = 1010;
constexpr int kCc1 = 1020;
constexpr int kDoppiaDare = 1350;
constexpr int kDoppiaAvere = 1351;
constexpr int kDoppiaImporto = 1352;
constexpr int kDoppiaDivisa = 1370;
constexpr int kDoppiaImportoDivisa = 1371;
// The cash constants reuse numbers of the double-entry ones with another meaning: 1350 is the
// debit account in one kind and the category in the other. Choose the set through IsContDoppia
// before writing a row.
constexpr int kCassaCategoria = 1350;
constexpr int kCassaEntrate = 1351;
constexpr int kCassaUscite = 1352;
constexpr int kCassaConto = 1357;
constexpr int kTipoImportoIva = 1131;
constexpr int kCodiceIva = 1111;
// Same number as kBudget, but this one belongs to transaction rows and kBudget to account rows.
constexpr int kQuantita = 1035;

constexpr int kVistaBase = 1;
constexpr int kVistaIndirizzi = 21;
constexpr int kVistaIvaCompleta = 14;

// Columns held in upper case, by table kind.
// clang-format off
constexpr int kMaiuscoloConti[] = {1011, 1010, 1014, 1050, 1028, 1062};
constexpr int kMaiuscoloMovDoppia[] = {1350, 1351, 1364, 1355, 1370, 1114, 1111, 1110, 1020, 1021, 1022};
constexpr int kMaiuscoloMovCassa[] = {1357, 1350, 1364, 1114, 1111, 1020, 1021, 1022};
constexpr int kMaiuscoloCodiciIva[] = {1011, 1010, 1013, 1017};
constexpr int kMaiuscoloCambi[] = {1010, 1018};

// Points at one of the static arrays above without owning it. It lets lists of different lengths
// sit in one array of table and field pairs.
struct Campi
{
    const int *primo;
    int numero;
};

// The length is deduced from the array, so adding a column to a list needs no second edit;
// kMaiuscoloCambi gives 2.
template<int N>
constexpr Campi C(const int (&campi)[N])
{
    return {campi, N};
}

void NotificaIntestazioni(KDTabDati *tabella)
{
    if (tabella)
        tabella->NotifyViewHeaderDataChanged(
            Qt::Horizontal, 0, tabella->GetListaViste().GetCampi().Count());
}

// Works on a copy of the view list and writes it back, since changing the copy alone leaves the
// table as it was. Callers pass "1" to set an attribute and an empty text to clear it. A null
// table or an absent column is skipped, so optional tables can be passed directly.
void ImpostaAttributo(KDTabDati *tabella, int ncd, int attributo, const QString &testo)
{
    if (!tabella || !tabella->NcdExist(ncd))
        return;
    ListaViste viste = tabella->GetListaViste();
    viste.SetAttributoColonna(ncd, attributo, testo);
    tabella->SetListaViste(viste);
}

// Unlike ImpostaAttributo this does not accept a null table; callers test it first. The list is
// written back only when the call reports success.
void MostraInVista(KDTabDati *tabella, int nrVista, int ncd)
{
    ListaViste viste = tabella->GetListaViste();
    if (viste.SetColonnaVisibileVista(nrVista, ncd, true))
        tabella->SetListaViste(viste);
}

void ResetViste(std::initializer_list<KDTabDati *> tabelle)
{
    for (KDTabDati *t : tabelle) {
        if (t)
            t->NotifyViewResetTable();
    }
}

// A character that upper case changes; most codes have none, and are left
// without a copy.
bool HaMinuscola(const QString &valore)
{
    for (const QChar c : valore) {
        // ASCII is decided by range without a Unicode lookup. The sharp s (0xDF) needs its own
        // test: QChar::toUpper leaves it as it is, while QString::toUpper turns it into "SS", so a
        // code such as "STRAß" would otherwise be passed over.
        if (c.unicode() < 0x80 ? (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
                               : c.toUpper() != c || c.unicode() == 0xDF)
            return true;
    }
    return false;
}

// Whether the columns of the table present carry the upper-case attribute as asked.
bool AttributiMaiuscolo(const KDTabDati *tabella, const Campi &campi, bool maiuscolo)
{
    // Columns the table does not have are ignored, so a table with none of them counts as already
    // set.
    const ListaViste &viste = tabella->GetListaViste();
    for (int k = 0; k < campi.numero; ++k) {
        if (viste.NcdExist(campi.primo[k])
            && viste.GetColonnaByNcd(campi.primo[k]).GetDefCampo().maiuscolo != maiuscolo)
            return false;
    }
    return true;
}

bool HaMinuscole(KDTabDati *tabella, const Campi &campi)
{
    // Stops at the first value found. It must look at the same lists and fields as
    // ConvertiMaiuscolo, because its answer decides whether that conversion runs and what the undo
    // step records.
    for (const int idLista : tabella->GetListeIds()) {
        const RigaList &righe = tabella->GetRigaList(idLista);
        for (int i = 0; i < righe.Count(); ++i) {
            for (int k = 0; k < campi.numero; ++k) {
                const QString &valore = righe.At(i).CampoDatiGetRef(campi.primo[k]);
                if (HaMinuscola(valore))
                    return true;
            }
        }
    }
    return false;
}

// Upper case for every value of the fields, in every row list; true when any changed.
bool ConvertiMaiuscolo(KDTabDati *tabella, const Campi &campi)
{
    bool modificata = false;
    for (const int idLista : tabella->GetListeIds()) {
        RigaList &righe = tabella->GetRigaList(idLista);
        for (int i = 0; i < righe.Count(); ++i) {
            TipoRiga &riga = righe.At(i);
            for (int k = 0; k < campi.numero; ++k) {
                const QString &valore = riga.CampoDatiGetRef(campi.primo[k]);
                if (!HaMinuscola(valore))
                    continue;
                // The upper-case text is a separate string, made before the field that valore
                // refers to is overwritten.
                const QString maiuscolo = valore.toUpper();
                if (maiuscolo != valore) {
                    riga.CampoDatiSetString(campi.primo[k], maiuscolo);
                    modificata = true;
                }
            }
        }
    }
    return modificata;
}

} // namespace

// The result says whether the command is known, not whether anything changed: a refused
// confirmation or a table that already exists still gives true.
bool ContBase::EseguiModificaStruttura(const QString &comando)
{
    if (comando == QLatin1String("indirizziInTabContiAdd")) {
        AggiungiColonneIndirizzi();
    } else if (comando == QLatin1String("tabBudgetAdd")) {
        AggiungiTabellaBudget();
        // Null here when the user refused or the table could not be made. If it existed before the
        // command, it is simply shown.
        if (tabBudget)
            MostraTabellaFinestra(tabBudget);
    } else if (comando == QLatin1String("tabBudgetRimuovi")) {
        RimuoviTabellaBudget();
    } else if (comando == QLatin1String("tabItemsAggiungi")) {
        AggiungiTabellaItems();
        if (tabItems)
            MostraTabellaFinestra(tabItems);
    } else if (comando == QLatin1String("tabItemsRimuovi")) {
        RimuoviTabellaItems();
    } else if (comando == QLatin1String("utenteModificaIvaImportoBaseIs")) {
        ConsentiModificaTipoImportoIva();
    } else if (comando == QLatin1String("addColDatev")) {
        AggiungiColonneDatev();
    } else if (comando == QLatin1String("conContiMaiuscolo")) {
        // Only the change to upper case rewrites codes in the rows, so only this branch
        // recalculates; the opposite command changes column attributes and the flag.
        ImpostaContiMaiuscolo(true, true);
        Ricalcola();
    } else if (comando == QLatin1String("conContiMinuscolo")) {
        ImpostaContiMaiuscolo(true, false);
    } else if (comando == QLatin1String("colonnaQuantitaAggiungi")) {
        AggiungiColonneQuantita();
    } else {
        return false;
    }
    return true;
}

bool ContBase::ConfermaSenzaUndo()
{
    return ToolMgr::GetDialoghi()->questionMsg(AppMsg(AppMsg::NESSUNUNDODOPO));
}

// Call this before changing anything, since it copies the view lists and settings as they are at
// that moment. Returns null when there is no document or undo is disabled; AggiungiUndo accepts
// that, so callers need no test. Null tables in the list are skipped.
std::unique_ptr<ListaOperazioniUndo>
ContBase::CreaUndoStruttura(std::initializer_list<KDTabDati *> tabelle, bool conImpostazioni)
{
    KorCartella *cartella = GetCartella();
    if (!cartella || !cartella->GetStoriaUndo()->IsAbilitato())
        return nullptr;
    // Must precede the copy of the settings rows below, so that the copy is taken after the base
    // data has been written.
    cartella->ScriviDatiBase();
    auto passo = std::make_unique<ListaOperazioniUndo>(
        cartella, AppMsg(AppMsg::TXT_AGGIUNGINUOVAFUNZIONALITA));
    for (KDTabDati *tabella : tabelle) {
        if (tabella)
            passo->AggiungiOperazione(OperazioneUndo::DOCUMENTO, tabella)
                ->SetListaVisteSalvata(tabella->GetListaViste());
    }
    if (conImpostazioni) {
        KDTabDati *impostazioni = cartella->TabellaImpostazioni();
        passo->AggiungiOperazioneDocumento(OperazioneUndo::DOCUMENTO, cartella)
            ->SetImpostazioniSalvate(impostazioni ? impostazioni->GetRighe() : RigaList());
    }
    return passo;
}

// Takes ownership of the step and stores it once the change is complete. With a null step, or
// without a document, nothing is recorded.
void ContBase::AggiungiUndo(std::unique_ptr<ListaOperazioniUndo> passo)
{
    if (passo && GetCartella())
        GetCartella()->GetStoriaUndo()->AggiungiPasso(std::move(passo));
}

void ContBase::MostraTabellaFinestra(KDTabDati *tabella)
{
    // The window manager and the document windows live in the user interface
    // layer: both are asked by method name, and one without it counts as none.
    QObject *finestre = ToolMgr::GetWindowManager();
    KorCartella *cartella = GetCartella();
    if (!finestre || !cartella || !tabella
        || finestre->metaObject()->indexOfMethod("showKorWindow(KorCartella*)") < 0)
        return;
    QWidget *finestra = nullptr;
    // The direct connection runs the method at once, which is what makes the returned window
    // available on the next test. The text given to indexOfMethod must match the normalized
    // signature, without spaces after the commas.
    if (!QMetaObject::invokeMethod(finestre,
                                   "showKorWindow",
                                   Qt::DirectConnection,
                                   Q_RETURN_ARG(QWidget *, finestra),
                                   Q_ARG(KorCartella *, cartella))
        || !finestra
        || finestra->metaObject()->indexOfMethod("ShowKorDataUnit(KDTabDati*,int,int)") < 0)
        return;
    QMetaObject::invokeMethod(finestra,
                              "ShowKorDataUnit",
                              Qt::DirectConnection,
                              Q_ARG(KDTabDati *, tabella),
                              Q_ARG(int, -1),
                              Q_ARG(int, 0));
}

void ContBase::AggiungiColonneIndirizzi()
{
    // The columns decide, not the flag: a file may have the flag without them.
    if (!tabConti || HaColonneIndirizzi())
        return;
    // The snapshot comes before the flag is set, otherwise undo would restore the settings with
    // the flag already on.
    std::unique_ptr<ListaOperazioniUndo> passo = CreaUndoStruttura({tabConti}, true);
    datiBaseConta.conIndirizziInTabConti = true;
    // The change to the columns stays between the begin and end notifications, so attached views
    // do not read a half-changed layout.
    tabConti->NotifyViewBeginResetTable();
    InserisciColonneIndirizzi();
    tabConti->SetModificato(true);
    tabConti->NotifyViewEndResetTable();
    AggiungiUndo(std::move(passo));
    AggiornaApplicazione(false);
}

// True only if both the address view and every one of its columns exist. The column set comes from
// CreaColonneIndirizzi, the same source the insertion uses, so the test and the insertion cannot
// drift apart.
bool ContBase::HaColonneIndirizzi() const
{
    if (!tabConti || !tabConti->GetListaViste().EsisteVista(kVistaIndirizzi))
        return false;
    Vista colonne;
    CreaColonneIndirizzi(colonne);
    for (const TipoColonna &colonna : colonne.GetColonne())
        if (!tabConti->NcdExist(colonna.GetNrCampoDati()))
            return false;
    return true;
}

void ContBase::InserisciColonneIndirizzi()
{
    if (!tabConti)
        return;
    Vista colonne;
    CreaColonneIndirizzi(colonne);
    ListaViste viste = tabConti->GetListaViste();
    for (const TipoColonna &colonna : colonne.GetColonne()) {
        // Columns already present are kept, so a table that has only some of them is completed
        // without duplicates.
        if (!viste.NcdExist(colonna.GetNrCampoDati()))
            viste.InserisciCampo(colonna, -1);
    }
    // The address view starts as a copy of the base view, taken after the loop so that it follows
    // the insertions, and is then renumbered, renamed and adjusted.
    Vista indirizzi = viste.GetVista(kVistaBase);
    indirizzi.SetNrVista(kVistaIndirizzi);
    indirizzi.SetNomi(
        ColumnTexts(ContaText(ContaText::CONTI_VISTA_INDIRIZZI), GetCartella()->GetLangModule()),
        true);
    ImpostaVistaIndirizzi(indirizzi);
    viste.SetVista(indirizzi);
    tabConti->SetListaViste(viste);
}

void ContBase::AggiungiTabellaBudget()
{
    KorCartella *cartella = GetCartella();
    // The question comes last in the chain: the user is asked only when the table can really be
    // added.
    if (!cartella || tabBudget || cartella->GetDataUnit(ID_TAB_BUDGET) || !ConfermaSenzaUndo())
        return;
    ContBase *app = GetApplicazioneContabile();
    std::unique_ptr<KDTabDati> nuova = app ? app->CreaTabBudget() : nullptr;
    if (!nuova)
        return;
    // The pointer must be set before ConvertiBudgetConti runs, because that method returns at once
    // without tabBudget and adds its rows to it.
    tabBudget = AggiungiTabellaDocumento(std::move(nuova));
    for (KDTabDati *conti : {tabConti, tabCategorie}) {
        // With a budget table in place the budget column of accounts and categories becomes
        // protected; RimuoviTabellaBudget clears the attribute again.
        ImpostaAttributo(conti, kBudget, kAttrCalcolato, QStringLiteral("1"));
        NotificaIntestazioni(conti);
    }
    datiBaseConta.conTabBudget = true;
    // The conversion reads the budgets still held in the account rows, so it has to come before
    // Ricalcola, which then works with the new rows present.
    if (tabConti)
        ConvertiBudgetConti(tabConti->GetRighe(), false);
    if (tabCategorie)
        ConvertiBudgetConti(tabCategorie->GetRighe(), true);
    cartella->SetModificata(true);
    Ricalcola();
    AggiornaIntestazioniDivisa(nullptr);
}

void ContBase::RimuoviTabellaBudget()
{
    KorCartella *cartella = GetCartella();
    if (!cartella || !tabBudget || !ConfermaSenzaUndo())
        return;
    // The member is cleared first, so code reached during the removal does not find the table
    // through it. The undo history is told while the table is still in the document, and only then
    // is it taken out. The local pointer must not be used afterwards.
    KDTabDati *tabella = tabBudget;
    tabBudget = nullptr;
    cartella->GetStoriaUndo()->RimuoviDataUnit(tabella);
    cartella->RimuoviDataUnit(tabella, true);
    datiBaseConta.conTabBudget = false;
    for (KDTabDati *conti : {tabConti, tabCategorie}) {
        ImpostaAttributo(conti, kBudget, kAttrCalcolato, QString());
        NotificaIntestazioni(conti);
    }
    cartella->SetModificata(true);
    Ricalcola();
    AggiornaIntestazioniDivisa(nullptr);
}

void ContBase::AggiungiTabellaItems()
{
    KorCartella *cartella = GetCartella();
    // As for the budget table, the checks come before the question, so an existing table causes no
    // prompt.
    if (!cartella || tabItems || cartella->GetDataUnit(ID_TAB_ITEMS) || !ConfermaSenzaUndo())
        return;
    tabItems = AggiungiTabellaDocumento(CreaTabItems());
    if (tabItems)
        tabItems->SetModificato(true);
}

void ContBase::RimuoviTabellaItems()
{
    KorCartella *cartella = GetCartella();
    if (!cartella || !tabItems || !ConfermaSenzaUndo())
        return;
    // Same order as in RimuoviTabellaBudget: member, undo history, document.
    KDTabDati *tabella = tabItems;
    tabItems = nullptr;
    cartella->GetStoriaUndo()->RimuoviDataUnit(tabella);
    cartella->RimuoviDataUnit(tabella, true);
    cartella->SetModificata(true);
    Ricalcola();
}

void ContBase::ConsentiModificaTipoImportoIva()
{
    // These three tables are required, while the budget and account card tables may be null and
    // are skipped below. Once the flag is on the command does nothing.
    if (!datiBaseConta.conIva || !tabCodiciIva || !tabRiassuntoIva || !tabMovimenti
        || datiBaseConta.utenteModificaIvaImportoBaseIs)
        return;
    const std::initializer_list<KDTabDati *> tabelle = {
        tabMovimenti, tabBudget, tabRiassuntoIva, tabSchedaConto};
    std::unique_ptr<ListaOperazioniUndo> passo = CreaUndoStruttura(tabelle, true);
    // If the column exists it only has to be shown in the base view and have its protection
    // cleared; otherwise it is built and inserted after the VAT code.
    if (tabMovimenti->NcdExist(kTipoImportoIva)) {
        for (KDTabDati *t : {tabMovimenti, tabBudget}) {
            if (t)
                MostraInVista(t, kVistaBase, kTipoImportoIva);
        }
        for (KDTabDati *t : tabelle)
            ImpostaAttributo(t, kTipoImportoIva, kAttrCalcolato, QString());
    } else {
        // The column as the transactions table makes it once the user may change it.
        datiBaseConta.utenteModificaIvaImportoBaseIs = true;
        // CreaColonneIvaMovimenti depends on the flag, so it is on just for this call and off
        // again straight after. It is set for good at the end of the method.
        Vista iva;
        CreaColonneIvaMovimenti(iva);
        datiBaseConta.utenteModificaIvaImportoBaseIs = false;
        const TipoColonna colonna = iva.GetColonnaByNcd(kTipoImportoIva);
        for (KDTabDati *t : tabelle)
            InserisciColonnaDopo(t, colonna, kCodiceIva);
    }
    // Done after both branches, since by now the column is expected in either case.
    for (KDTabDati *t : {tabMovimenti, tabBudget}) {
        if (t)
            MostraInVista(t, kVistaIvaCompleta, kTipoImportoIva);
    }
    ResetViste(tabelle);
    for (KDTabDati *t : {tabMovimenti, tabRiassuntoIva, tabSchedaConto}) {
        if (t)
            t->SetModificato(true);
    }
    datiBaseConta.utenteModificaIvaImportoBaseIs = true;
    AggiungiUndo(std::move(passo));
}

// Sets or clears the upper-case attribute on the code columns and, when setting it, converts the
// existing values. Going back does not restore the earlier spelling: "abc" turned into "ABC" stays
// so unless the step is undone.
void ContBase::ImpostaContiMaiuscolo(bool registraUndo, bool maiuscolo)
{
    KorCartella *cartella = GetCartella();
    // A non-empty lock date blocks the whole change, because it could rewrite codes in locked
    // transactions.
    if (!cartella || !datiBaseConta.bloccoRegistrazioniData.isEmpty())
        return;
    const bool doppia = IsContDoppia();
    // The field list follows the accounting kind, as the same number can be a code in one and an
    // amount in the other: 1351 is the credit account in double entry but the income amount in the
    // cash kind.
    const Campi movimenti = doppia ? C(kMaiuscoloMovDoppia) : C(kMaiuscoloMovCassa);
    const std::pair<KDTabDati *, Campi> tabelle[] = {
        {tabConti, C(kMaiuscoloConti)},
        {tabCategorie, C(kMaiuscoloConti)},
        {tabCambi, C(kMaiuscoloCambi)},
        {tabCodiciIva, C(kMaiuscoloCodiciIva)},
        {tabMovimenti, movimenti},
        {tabBudget, movimenti},
        {tabSchedaConto, movimenti},
        {tabRiassuntoIva, movimenti},
    };

    // The tables whose values change; the others keep their rows.
    bool cambiaValori[std::size(tabelle)] = {};
    // The scan runs before anything is altered, because its result selects the kind of undo
    // record, the conversion and the early return. For lower case each entry stays false.
    for (size_t i = 0; i < std::size(tabelle); ++i)
        cambiaValori[i] =
            maiuscolo && tabelle[i].first && HaMinuscole(tabelle[i].first, tabelle[i].second);

    // A command that finds everything as asked changes nothing and leaves no step.
    bool fatto = datiBaseConta.conContiMinuscolo == !maiuscolo;
    // The flag alone is not enough: columns may lack the attribute or values may still hold lower
    // case. The loop ends at the first table that needs work.
    for (size_t i = 0; i < std::size(tabelle) && fatto; ++i) {
        if (tabelle[i].first)
            fatto = !cambiaValori[i]
                    && AttributiMaiuscolo(tabelle[i].first, tabelle[i].second, maiuscolo);
    }
    if (fatto)
        return;

    if (registraUndo && cartella->GetStoriaUndo()->IsAbilitato()) {
        cartella->ScriviDatiBase();
        auto passo = std::make_unique<ListaOperazioniUndo>(
            cartella, AppMsg(AppMsg::TXT_AGGIUNGINUOVAFUNZIONALITA));
        KDTabDati *impostazioni = cartella->TabellaImpostazioni();
        passo->AggiungiOperazioneDocumento(OperazioneUndo::DOCUMENTO, cartella)
            ->SetImpostazioniSalvate(impostazioni ? impostazioni->GetRighe() : RigaList());
        for (size_t i = 0; i < std::size(tabelle); ++i) {
            KDTabDati *tabella = tabelle[i].first;
            if (!tabella)
                continue;
            // Tables whose values will change are recorded through RegistraUndoTabella; for the
            // others the view list is enough, which spares a record of rows that stay the same.
            if (cambiaValori[i])
                cartella->RegistraUndoTabella(passo.get(), tabella, false, true);
            else
                passo->AggiungiOperazione(OperazioneUndo::DOCUMENTO, tabella)
                    ->SetListaVisteSalvata(tabella->GetListaViste());
        }
        cartella->GetStoriaUndo()->AggiungiPasso(std::move(passo));
    }

    // The flag has the opposite sense of the parameter: asking for upper case stores false.
    datiBaseConta.conContiMinuscolo = !maiuscolo;
    cartella->SetModificata(true);
    const QString attributo = maiuscolo ? QStringLiteral("1") : QString();
    for (size_t i = 0; i < std::size(tabelle); ++i) {
        KDTabDati *tabella = tabelle[i].first;
        if (!tabella)
            continue;
        const Campi &campi = tabelle[i].second;
        ListaViste viste = tabella->GetListaViste();
        for (int k = 0; k < campi.numero; ++k) {
            if (viste.NcdExist(campi.primo[k]))
                viste.SetAttributoColonna(campi.primo[k], kAttrMaiuscolo, attributo);
        }
        tabella->SetListaViste(viste);
        // The conversion runs only where the scan found lower case, and the table is marked as
        // modified only if a value really changed. The document itself is marked in either case.
        if (cambiaValori[i] && ConvertiMaiuscolo(tabella, campi))
            tabella->SetModificato(true);
        tabella->NotifyViewResetTable();
    }
}

void ContBase::AggiungiColonneQuantita()
{
    // The columns decide, not the flag: a file may have the flag without them.
    if (!tabMovimenti || HaColonneQuantita())
        return;
    // Taken before the flag and the columns change, so that undo restores both.
    std::unique_ptr<ListaOperazioniUndo> passo =
        CreaUndoStruttura({tabMovimenti, tabSchedaConto}, true);
    datiBaseConta.conColonneQuantita = true;
    InserisciColonneQuantita();
    ResetViste({tabMovimenti, tabSchedaConto});
    AggiungiUndo(std::move(passo));
}

// A missing account card table does not matter, but a missing transactions table gives false. One
// absent column in either existing table is enough for false.
bool ContBase::HaColonneQuantita() const
{
    for (KDTabDati *tabella : {tabMovimenti, tabSchedaConto}) {
        for (int ncd : {1038, kQuantita, 1036, 1037})
            if (tabella && !tabella->NcdExist(ncd))
                return false;
    }
    return tabMovimenti != nullptr;
}

void ContBase::InserisciColonneQuantita()
{
    const ParametriColonne parametri = GetParametriColonne();
    // The quantity column follows a different neighbour in each accounting kind.
    const int dopoQuantita = IsContDoppia() ? 1357 : 1026;
    // The order of the entries matters: 1036 is placed after 1035 and 1037 after 1036, so each
    // anchor must be inserted before the column that refers to it.
    const struct
    {
        int ncd;
        int voce;
        int dopo;
    } colonne[] = {
        {1038, ContColumns::CD_GENERAL_ITEM_ID, 1032},
        {kQuantita, ContColumns::CD_GENERAL_ITEM_QUANTITY, dopoQuantita},
        {1036, ContColumns::CD_GENERAL_ITEM_UNITREF, kQuantita},
        {1037, ContColumns::CD_GENERAL_ITEM_UNITPRICE, 1036},
    };
    for (KDTabDati *tabella : {tabMovimenti, tabSchedaConto}) {
        for (const auto &c : colonne)
            InserisciColonnaDopo(
                tabella, ContColumns::GetTipoColonna(c.ncd, c.voce, parametri), c.dopo);
    }
}

// Turns budgets typed in account or category rows into opening rows of the budget table. The
// parameter categorie matters only in the cash kind, where it selects the field that receives the
// code. The source rows are not changed.
void ContBase::ConvertiBudgetConti(const RigaList &righe, bool categorie)
{
    KorCartella *cartella = GetCartella();
    if (!cartella || !tabBudget)
        return;
    const bool doppia = IsContDoppia();
    // Stays null outside double entry, and then the currency part below is skipped.
    const ContBase *contDoppia = doppia && GetContDoppia() ? GetApplicazioneContabile() : nullptr;
    const CArrotonda &arrotonda = cartella->GetParametri().arrotonda;
    RigaList nuove;
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &conto = righe.At(i);
        const QString codice = conto.CampoDatiGetString(CampiConti::Account);
        const QString budget = conto.CampoDatiGetString(kBudget);
        // Rows without a code, such as titles or blank lines, and accounts without a budget
        // produce nothing.
        if (codice.isEmpty() || budget.isEmpty())
            continue;
        // The amount is the budget less the opening balance. Budget 1500 with opening 1000 gives
        // 500; budget -300 with opening 200 gives -500. A difference of zero still makes a row, on
        // the positive side.
        QString importo =
            CStringNumero::ImportoSottrae(budget, conto.CampoDatiGetString(kApertura), arrotonda);
        // The sign is kept in negativo and the amount made positive, because the row expresses the
        // sign by the field it fills.
        const bool negativo = CStringNumero::ImportoGetSign(importo) < 0;
        if (negativo)
            importo = CStringNumero::ImportoSetSegnoPositivo(importo);
        const int tipo = GetTipoContoDaCodice(codice);
        const bool centroCosto = tipo >= CODICE_CENTRO_COSTO1 && tipo <= CODICE_CENTRO_COSTO3;
        if (tipo != CODICE_CONTO && !centroCosto)
            continue;
        // Meaningful only for cost centres, where the first type gives 1020 and the following ones
        // the next fields. For a plain account the value is not used.
        const int campoCc = kCc1 + (tipo - CODICE_CENTRO_COSTO1);
        TipoRiga riga;
        if (doppia) {
            // An account goes to debit when positive and to credit when negative: -500 becomes 500
            // with the code in kDoppiaAvere. A cost centre has a single field, so the sign is
            // handed to TogliPrefissoCodice along with the code.
            if (tipo == CODICE_CONTO)
                riga.CampoDatiSetString(negativo ? kDoppiaAvere : kDoppiaDare, codice);
            else
                riga.CampoDatiSetString(campoCc, TogliPrefissoCodice(codice, negativo));
            riga.CampoDatiSetString(kDoppiaImporto, importo);
            if (datiBaseConta.conMultiDivisa && contDoppia) {
                const QString divisa = conto.CampoDatiGetString(kDivisaConto);
                riga.CampoDatiSetString(kDoppiaDivisa, divisa);
                // An account without a currency, or in the base currency, needs no exchange rate:
                // both amounts are equal.
                if (divisa.isEmpty() || divisa == datiBaseConta.divisaBase) {
                    riga.CampoDatiSetString(kDoppiaImportoDivisa, importo);
                } else {
                    TipoRiga cambio;
                    // If no rate is found, the currency amount is left unset here.
                    if (contDoppia->CambioTrovaRiga(divisa, cambio)) {
                        // The CD_CAMBI_APER value replaces the rate in this local row, so the
                        // conversion uses it instead of the one found in CD_CAMBI_CAMBIO.
                        cambio.CampoDatiSetString(
                            StoricoCambi::CD_CAMBI_CAMBIO,
                            cambio.CampoDatiGetString(StoricoCambi::CD_CAMBI_APER));
                        QString importoDivisa;
                        contDoppia->CambioConvertiInDivisa(cambio, importo, importoDivisa);
                        riga.CampoDatiSetString(kDoppiaImportoDivisa, importoDivisa);
                    }
                }
                // The date goes in through mov because the row receives its own date only further
                // down. The call comes after both amounts have been filled in.
                TipoMovDoppia mov;
                mov.data = datiBaseConta.dataInizio;
                mov.divisa = divisa;
                contDoppia->CompletaDivisaNuovaRiga(riga, mov);
            }
        } else {
            if (tipo == CODICE_CONTO)
                riga.CampoDatiSetString(categorie ? kCassaCategoria : kCassaConto, codice);
            else
                riga.CampoDatiSetString(campoCc, codice);
            // In the cash kind the sign selects the amount column: 500 goes to income, -500
            // becomes 500 under expenses.
            riga.CampoDatiSetString(negativo ? kCassaUscite : kCassaEntrate, importo);
        }
        // The rows are dated at the start of the accounting period, in line with amounts measured
        // from the opening balance.
        riga.CampoDatiSetString(kData, datiBaseConta.dataInizio);
        // Code and description are joined by a space, for example "1000 Cash", so the row shows
        // which account it came from.
        riga.CampoDatiSetString(CampiMov::Description,
                                codice + QLatin1Char(' ') + conto.CampoDatiGetString(kDescrizione));
        nuove.AppendRiga(riga, true);
    }
    // Rows are added together in one call, and the call is skipped when no account had a budget.
    if (nuove.Count() > 0)
        cartella->AggiungiRighe(
            tabBudget, nuove, false, AppMsg(AppMsg::TXT_AGGIUNGINUOVAFUNZIONALITA));
}
