/*
 * Carries the behaviour shared by the companion table applications, with the rule set m_regole
 * doing much of the cell work. RicalcolaRiga fills descriptions, runs the checks and reports the
 * first error of a row; Ricalcola does this for whole tables inside one batch of the rules and
 * then refreshes the key indexes. The information pane, macros, cell formats and suggestions
 * consult the same rules and add content for particular tables or columns. The rules are built in
 * CollegaTabelle, so those methods depend on it having run. Archiving works apart from the rules
 * and moves rows between two lists of a table.
 */
#include "korapp/companions/flex/flex.h"

#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/document/listainfo.h"
#include "base/document/listaoperazioniundo.h"
#include "base/document/storiaundo.h"
#include "base/document/strustampaetichette.h"
#include "base/model/smartfillbase.h"
#include "base/model/smartlistmodel.h"
#include "base/services/flexmsg.h"
#include "base/services/flextext.h"
#include "base/services/infomessages.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittoolguard.h"
#include "base/table/basecolumns.h"
#include "base/table/formatotesto.h"
#include "base/table/kdtabdati.h"
#include "base/table/strueseguimacro.h"
#include "base/table/tipodefcampo.h"
#include "korapp/companions/flex/flexcolumns.h"
#include "system/appmsg.h"
#include "system/apptext.h"
#include "system/cstringnumero.h"
#include "system/struccampichiavisort.h"

#include <QSet>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <iterator>

namespace {

// The columns that compete for the single phone marker. Fax and e-mail are not among them, so a
// leading ">" there is left alone.
constexpr int kTelefoni[] = {FlexColumns::CD_COMMUNICATION_PHONE_MAIN,
                             FlexColumns::CD_COMMUNICATION_PHONE_HOME,
                             FlexColumns::CD_COMMUNICATION_PHONE_WORK,
                             FlexColumns::CD_COMMUNICATION_PHONE_MOBILE,
                             FlexColumns::CD_COMMUNICATION_PHONE_OTHER};

bool IsTelefono(int ncd)
{
    return std::find(std::begin(kTelefoni), std::end(kTelefoni), ncd) != std::end(kTelefoni);
}

// The marker is part of the stored text: ">555" is the marked phone 555.
const QChar kMarcaTelefono = QLatin1Char('>');

// The operation code of the rows of a whole recalculation.
constexpr int kOperazioneRicalcolo = 8;

// Keeps the table's all-data change open while it lives.
class ModificaTabelle
{
public:
    // The pointers are used again in the destructor, so the tables must outlive this object and
    // none may be null.
    explicit ModificaTabelle(const QList<KDTabDati *> &tabelle)
        : m_tabelle(tabelle)
    {
        for (KDTabDati *tabella : m_tabelle)
            tabella->NotifyViewBeginAllDataChange();
    }
    // Runs on each way out of the owning scope, so an interrupted recalculation also closes the
    // change it opened.
    ~ModificaTabelle()
    {
        for (KDTabDati *tabella : m_tabelle)
            tabella->NotifyViewEndAllDataChange(false);
    }
    // A copy would send the end notification a second time for the same begin.
    ModificaTabelle(const ModificaTabelle &) = delete;
    ModificaTabelle &operator=(const ModificaTabelle &) = delete;

private:
    QList<KDTabDati *> m_tabelle;
};

// Advances one progress level. False tells the caller to stop; without a wait tool there is
// nothing to interrupt and the work goes on.
bool Passo(WaitToolGuard &livello)
{
    WaitTool *tool = livello.GetWaitTool();
    return !tool || tool->Step();
}

} // namespace

Flex::Flex(KorCartella *cartella, const ParametriNuovaCartella *parametri)
    : KorAction(cartella, parametri)
{}

Flex::~Flex()
{
    m_regole.Svuota();
}

bool Flex::CreaTabelle(const ParametriNuovaCartella &)
{
    return true;
}

bool Flex::CollegaTabelle()
{
    // The rules follow the tables present, so they can be built only once the tables exist.
    AggiornaRegole();
    return true;
}

bool Flex::AggiornaDopoLettura()
{
    return KorAction::AggiornaDopoLettura();
}

bool Flex::ConsentiAggiungi(KDTabDati *, TipoRiga &)
{
    return true;
}

// Row recalculation: descriptions, the one marked phone, checks and the
// row-header marker; the first error becomes the row's message.
bool Flex::RicalcolaRiga(const PosizioneCella &posizione)
{
    KorCartella *cartella = GetCartella();
    KDTabDati *tabella = cartella ? cartella->GetDataUnit(posizione.idTabella) : nullptr;
    if (!tabella)
        return true;
    RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    // A missing table or row counts as nothing to do, not as a failure, hence true.
    if (!righe.IsIndiceValido(posizione.riga))
        return true;
    // The table marks an edited key stale only after this hook: the checks
    // must not count with the value the cell had before.
    if (posizione.campo > 0
        && (posizione.campo == tabella->GetNcdChiave1()
            || posizione.campo == tabella->GetNcdChiave2()))
        tabella->SetModificatoCampo(posizione.campo);
    // The row is edited as a copy. Nothing reaches the table before SetRiga at the end, and
    // modificata must be set by each step that changes the copy or the change is lost.
    TipoRiga riga = righe.At(posizione.riga);
    bool modificata = m_regole.CompilaDescrizioni(cartella, posizione, riga);

    // The marker last typed wins: if the main phone holds ">111" and the mobile is edited to
    // ">222", the main phone becomes "111". An edit without the marker leaves the other phones as
    // they are.
    if (IsTelefono(posizione.campo)
        && riga.CampoDatiGetRef(posizione.campo).startsWith(kMarcaTelefono)) {
        for (int ncd : kTelefoni) {
            if (ncd == posizione.campo)
                continue;
            const QString &valore = riga.CampoDatiGetRef(ncd);
            if (valore.startsWith(kMarcaTelefono)) {
                // mid(1) builds a new string before the field is written, so the reference into
                // the same row is no longer needed by then.
                riga.CampoDatiSetString(ncd, valore.mid(1));
                modificata = true;
            }
        }
    }

    QList<ErroreRegola> errori;
    // Checks run after the descriptions and phones are settled, so they see the row as it will be
    // stored.
    m_regole.ControllaRiga(cartella, posizione, riga, errori);
    if (!errori.isEmpty()) {
        // Comparing first keeps an unchanged row from being written back and redrawn. Marker 2
        // stands for a row with errors; without errors any other non-zero marker is reset to 0
        // too.
        if (riga.marcatore != 2) {
            riga.SetMarcatore(2);
            modificata = true;
        }
    } else if (riga.marcatore != 0) {
        riga.SetMarcatore(0);
        modificata = true;
    }

    if (MsgMgr *messaggi = ToolMgr::GetMsgMgr()) {
        // A recalculation of the document has cleared every message already.
        if (posizione.operazione != kOperazioneRicalcolo)
            messaggi->ClearList(cartella, tabella, posizione.riga, false);
        // Further errors are not listed: with three errors the row gets one message, placed on the
        // column of the first, which need not be the edited one.
        if (!errori.isEmpty()) {
            const ErroreRegola &primo = errori.first();
            FlexMsg msg(primo.IdMessaggio());
            msg.Arg(primo.valore);
            messaggi->AggiungiMsgRecord(msg, tabella, posizione.riga, primo.colonna);
        }
    }

    if (modificata) {
        righe.SetRiga(posizione.riga, riga);
        tabella->NotifyViewRowsDataChanged(posizione.riga, 1);
    }
    return true;
}

void Flex::CampoModificato(const PosizioneCella &posizione, QString &testo)
{
    m_regole.NormalizzaValore(GetCartella(), posizione, testo);
}

// Works in two passes: every row is recalculated first, then the key indexes are refreshed table
// by table. An interruption undoes nothing: rows already recalculated keep their new values, and
// the tables not yet reached in the second pass keep their indexes as they were.
void Flex::Ricalcola()
{
    KorCartella *cartella = GetCartella();
    if (!cartella)
        return;
    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    if (messaggi) {
        // Clearing everything here is what lets RicalcolaRiga skip its own clearing for
        // kOperazioneRicalcolo.
        messaggi->ClearList(cartella, false);
        messaggi->SetMsgDisplay(true);
    }
    const QList<KDTabDati *> tabelle = cartella->GetListaDataUnit(false, false);
    ModificaTabelle modifica(tabelle);
    // The outer level allows two steps per table, one for each pass: 5 tables give 10 steps.
    WaitToolGuard attesa(AppMsg(AppMsg::RICALCOLOINCORSO), 2 * tabelle.size());
    const auto interrompi = [&] {
        if (messaggi)
            messaggi->AggiungiMsgCartella(AppMsg(AppMsg::RICALCOLOINTER), cartella);
    };

    // From here to FineLotto each early return must close the batch itself, since no guard object
    // does it.
    m_regole.IniziaLotto();
    for (KDTabDati *tabella : tabelle) {
        if (tabella->GetId() == KorCartella::IdTabellaSyskey)
            continue;
        // The count is taken once, so rows added to this table during its own loop are not
        // visited.
        const int numero = tabella->GetNumeroRighe();
        WaitToolGuard livello(numero);
        for (int i = 0; i < numero; ++i) {
            // The step comes before the row, so a stop leaves the next row untouched. A false
            // result from the row ends the whole recalculation in the same way.
            if (!Passo(livello)
                || !RicalcolaRigaTabella(tabella->GetId(), i, kOperazioneRicalcolo)) {
                m_regole.FineLotto();
                interrompi();
                return;
            }
        }
        // The inner level is released before the outer one advances, so that the two do not
        // overlap.
        livello.Rilascia();
        if (!Passo(attesa)) {
            m_regole.FineLotto();
            interrompi();
            return;
        }
    }
    m_regole.FineLotto();

    for (KDTabDati *tabella : tabelle) {
        const int numero = tabella->GetNumeroRighe();
        {
            // This guard ends with its block, again before the outer level steps.
            WaitToolGuard livello(numero);
            for (int i = 0; i < numero; ++i) {
                if (!Passo(livello)) {
                    interrompi();
                    return;
                }
            }
        }
        // Done only after the first pass has finished with all tables, because a rule may have
        // changed rows. The Syskey table, left out above, is included here.
        tabella->AggiornaIndiciChiave(true);
        if (!Passo(attesa)) {
            interrompi();
            return;
        }
    }
}

void Flex::AggiungiInfoFile(ListaInfo &info)
{
    KorCartella *cartella = GetCartella();
    if (!cartella)
        return;
    for (KDTabDati *tabella : cartella->GetListaDataUnit(false, false)) {
        if (tabella->GetId() != KorCartella::IdTabellaSyskey)
            cartella->AggiungiInfoTabella(&info, tabella, ContCampo());
    }
}

// Entries of the rules come first, followed by those of the contact or loan tables. Other tables
// get the rules' entries alone.
void Flex::RecuperaInfo(InfoMessages &info, const PosizioneCella &posizione)
{
    KorCartella *cartella = GetCartella();
    if (!cartella || !cartella->GetDataUnit(posizione.idTabella))
        return;
    m_regole.InfoRegole(cartella, info, posizione);
    if (posizione.idTabella == ID_TAB_CONTATTI)
        InfoContatto(info, posizione);
    else if (posizione.idTabella == ID_TAB_PRESTITI_FLEX || posizione.idTabella == ID_TAB_SCADENZE)
        InfoPrestito(info, posizione);
}

// Adds one button per group, titled in the document's language, with the filled values joined by
// ";". Street "Main 1" and locality "Rome" give "Main 1;Rome"; empty values leave no gap, and a
// group without values gets no button.
void Flex::InfoContatto(InfoMessages &info, const PosizioneCella &posizione)
{
    KorCartella *cartella = GetCartella();
    KDTabDati *tabella = cartella ? cartella->GetDataUnit(posizione.idTabella) : nullptr;
    TipoRiga riga;
    if (!tabella || !tabella->GetRiga(posizione.riga, riga))
        return;
    using C = FlexColumns;
    // Values of these columns are converted to a readable date below. A date column added to the
    // groups must be added here as well, or its stored form is shown.
    const QSet<int> date = {
        C::CD_CONTACT_DATE_BIRTH, C::CD_CONTACT_DATE_DEATH, C::CD_CONTACT_DATE_ANNIVERSARY};
    // The order of the entries is the order of the buttons, and the order of the columns is the
    // order within the text.
    const struct
    {
        int titolo;
        QVector<int> colonne;
    } righe[] = {
        {FlexText::TEXT_INFO_CONTACTS,
         {C::CD_NAME_PREFIX,
          C::CD_NAME_FIRSTNAME,
          C::CD_NAME_MIDDLENAME,
          C::CD_NAME_FAMILYNAME,
          C::CD_NAME_NICKNAME,
          C::CD_NAME_INITIALS,
          C::CD_GENERAL_LANGUAGE,
          C::CD_CONTACT_FAMILYSTATUS,
          C::CD_CONTACT_PARTNER,
          C::CD_CONTACT_PATERNITY,
          C::CD_CONTACT_NATIONALITY,
          C::CD_CONTACT_ORIGIN,
          C::CD_TAX_FISCALNUMBER,
          C::CD_GENERAL_ACCOUNT,
          C::CD_CONTACT_DATE_BIRTH,
          C::CD_CONTACT_DATE_DEATH,
          C::CD_CONTACT_DATE_ANNIVERSARY}},
        {FlexText::TEXT_INFO_ADDRESS,
         {C::CD_ADDRESS_TYPE,
          C::CD_ADDRESS_POBOX,
          C::CD_ADDRESS_EXTRA,
          C::CD_ADDRESS_STREET,
          C::CD_ADDRESS_LOCALITY,
          C::CD_ADDRESS_REGION,
          C::CD_ADDRESS_POSTALCODE,
          C::CD_ADDRESS_COUNTRY,
          C::CD_ADDRESS_COUNTRY_CODE}},
        {FlexText::TEXT_INFO_COMMUNICATION,
         {C::CD_COMMUNICATION_PHONE_MAIN,
          C::CD_COMMUNICATION_PHONE_HOME,
          C::CD_COMMUNICATION_PHONE_WORK,
          C::CD_COMMUNICATION_PHONE_MOBILE,
          C::CD_COMMUNICATION_PHONE_OTHER,
          C::CD_COMMUNICATION_FAX,
          C::CD_COMMUNICATION_EMAIL_HOME,
          C::CD_COMMUNICATION_EMAIL_WORK,
          C::CD_COMMUNICATION_EMAIL_OTHER}},
        {FlexText::TEXT_INFO_NOTES, {BaseColumns::CD_BASE_NOTES}},
    };
    for (const auto &voce : righe) {
        QStringList valori;
        for (int ncd : voce.colonne) {
            QString valore = riga.CampoDatiGetString(ncd);
            if (valore.isEmpty())
                continue;
            if (date.contains(ncd))
                valore = CStringNumero::ConvSNumToDateLongYear(valore);
            valori << valore;
        }
        if (!valori.isEmpty())
            info.AggiungiBottoneComando(FlexText(voce.titolo).GetText(cartella->GetLangModule()),
                                        valori.join(QLatin1Char(';')));
    }
}

// RecuperaInfo calls this for the loan and due-date tables; FBiblio overrides it with its own
// content.
void Flex::InfoPrestito(InfoMessages &, const PosizioneCella &) {}

// Follows the item id of the row to the item table, where it is matched against RowId, and shows
// the description found there. An unknown id or an empty description adds nothing.
void Flex::InfoArticolo(InfoMessages &info, const PosizioneCella &posizione)
{
    KorCartella *cartella = GetCartella();
    KDTabDati *tabella = cartella ? cartella->GetDataUnit(posizione.idTabella) : nullptr;
    KDTabDati *articoli = cartella ? cartella->GetDataUnit(ID_TAB_ARTICOLI) : nullptr;
    TipoRiga riga;
    if (!tabella || !articoli || !tabella->GetRiga(posizione.riga, riga))
        return;
    const QString id = riga.CampoDatiGetString(FlexColumns::CD_JOIN_ITEM_ID);
    int indice = -1;
    if (!articoli->TrovaRiga(BaseColumns::CD_BASE_ROW_ID, id, indice))
        return;
    QString descrizione;
    articoli->CampoDatiGet(indice, FlexColumns::CD_JOIN_ITEM_DESCRIPTION, descrizione);
    if (!descrizione.isEmpty())
        info.AggiungiBottoneComando(id, descrizione);
}

bool Flex::EseguiMacro(StruEseguiMacro &macro)
{
    KorCartella *cartella = GetCartella();
    if (!cartella || !cartella->GetDataUnit(macro.idTabella))
        return false;
    return m_regole.EseguiMacroCella(cartella, macro);
}

// Has the same table condition as EseguiMacro, so a macro on a missing table is neither enabled
// nor run.
bool Flex::EseguiMacroEnabled(StruEseguiMacro &macro)
{
    KorCartella *cartella = GetCartella();
    if (!cartella || !cartella->GetDataUnit(macro.idTabella))
        return false;
    return m_regole.TestoMacroCella(macro);
}

// The order sets the precedence: defaults first, then the rules, then the base class, each able to
// change what the earlier ones set.
void Flex::CompletaFormatoTesto(const PosizioneCella &posizione, FormatoTesto &formato)
{
    formato.separatore = QLatin1Char(';');
    KorCartella *cartella = GetCartella();
    KDTabDati *tabella = cartella ? cartella->GetDataUnit(posizione.idTabella) : nullptr;
    // The column is looked up only after NcdExist confirms it. Types other than text and date
    // leave the completion flag as it came in.
    if (tabella && tabella->NcdExist(posizione.campo)) {
        const int tipo = tabella->GetColonnaByNcd(posizione.campo).GetTipoCampo();
        if (tipo == TipoDefCampo::TESTO || tipo == TipoDefCampo::DATA)
            formato.completamento = true;
    }
    m_regole.FormatoCella(posizione, formato);
    KorAction::CompletaFormatoTesto(posizione, formato);
}

void Flex::AggiornaRigaModificata(const FormatoTesto &richiesta,
                                  const QString &testo,
                                  int posizioneCursore,
                                  int modo,
                                  SmartListModel *modello)
{
    KorCartella *cartella = GetCartella();
    if (!modello || !cartella || !cartella->GetDataUnit(richiesta.idTabella))
        return;
    const PosizioneCella posizione = richiesta.Posizione();
    // Three columns have lists of their own and return at once. For the others the rules are asked
    // first, and the generic fill runs only if they answer false.
    switch (richiesta.campo) {
    case FlexColumns::CD_CONTACT_GENDER:
        modello->korClear();
        modello->korSetKeyOnly(false);
        // Only the labels are translated. The keys are the same in every language, so gender
        // values can be compared as plain text by the suggestions below.
        modello->korAddPair(QStringLiteral("m"), tr("Male"));
        modello->korAddPair(QStringLiteral("f"), tr("Female"));
        return;
    case FlexColumns::CD_NAME_PREFIX:
        SuggerimentiPrefisso(posizione, modello);
        return;
    case FlexColumns::CD_LETTER_START:
        SuggerimentiInizioLettera(posizione, modello);
        return;
    default:
        break;
    }
    if (!m_regole.SuggerimentiCella(
            cartella, posizione, testo, posizioneCursore, modo != 0, modello))
        SmartFillBase::SmartFillCella(cartella, posizione, modo != 0 ? testo : QString(), modello);
}

// Offers the distinct prefixes already used in the table, in row order. A current row of gender
// "f" sees prefixes of "f" rows only, so rows without a gender are left out too; a current row
// without a gender sees them all.
void Flex::SuggerimentiPrefisso(const PosizioneCella &posizione, KorPairModel *modello)
{
    KorCartella *cartella = GetCartella();
    KDTabDati *tabella = cartella ? cartella->GetDataUnit(posizione.idTabella) : nullptr;
    if (!tabella || !modello)
        return;
    modello->korClear();
    modello->korSetKeyOnly(true);
    QString genere;
    tabella->CampoDatiGet(posizione.riga, FlexColumns::CD_CONTACT_GENDER, genere);
    const RigaList &righe = tabella->GetRighe();
    QSet<QString> visti;
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        const QString &prefisso = riga.CampoDatiGetRef(FlexColumns::CD_NAME_PREFIX);
        if (prefisso.isEmpty() || visti.contains(prefisso))
            continue;
        if (!genere.isEmpty() && riga.CampoDatiGetRef(FlexColumns::CD_CONTACT_GENDER) != genere)
            continue;
        visti.insert(prefisso);
        modello->korAddKey(prefisso);
    }
}

// Reuses the salutations of other rows by swapping names. "Dear Ann" in a row with first name Ann
// becomes "Dear Eve" for a current row with first name Eve. The gender filter works as in
// SuggerimentiPrefisso.
void Flex::SuggerimentiInizioLettera(const PosizioneCella &posizione, KorPairModel *modello)
{
    KorCartella *cartella = GetCartella();
    KDTabDati *tabella = cartella ? cartella->GetDataUnit(posizione.idTabella) : nullptr;
    if (!tabella || !modello)
        return;
    modello->korClear();
    modello->korSetKeyOnly(true);
    TipoRiga corrente;
    tabella->GetRiga(posizione.riga, corrente);
    const QString genere = corrente.CampoDatiGetString(FlexColumns::CD_CONTACT_GENDER);
    const int colonne[] = {FlexColumns::CD_NAME_FIRSTNAME,
                           FlexColumns::CD_NAME_FAMILYNAME,
                           FlexColumns::CD_NAME_NICKNAME};
    const RigaList &righe = tabella->GetRighe();
    QSet<QString> visti;
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        if (!genere.isEmpty() && riga.CampoDatiGetRef(FlexColumns::CD_CONTACT_GENDER) != genere)
            continue;
        QString testo = riga.CampoDatiGetString(FlexColumns::CD_LETTER_START);
        bool sostituito = false;
        for (int ncd : colonne) {
            const QString &suo = riga.CampoDatiGetRef(ncd);
            const QString &mio = corrente.CampoDatiGetRef(ncd);
            // Both rows need the name: an empty search text cannot be matched sensibly, and an
            // empty replacement would leave a hole in the salutation.
            if (suo.isEmpty() || mio.isEmpty() || !testo.contains(suo))
                continue;
            testo.replace(suo, mio);
            sostituito = true;
        }
        // A text in which no name was swapped, such as "Dear all", is not offered. Duplicates are
        // judged after the swap, so "Dear Ann" and "Dear Bob" can both end as one "Dear Eve".
        if (!sostituito || visti.contains(testo))
            continue;
        visti.insert(testo);
        modello->korAddKey(testo);
    }
}

// Only the two label commands are handled here; any other id goes to the base class.
void Flex::CreaPreferiti(IPreferiti &preferiti, const QString &idComando)
{
    if (idComando == QLatin1String("RubricaStampaEtichette")) {
        KorCartella *cartella = GetCartella();
        preferiti = IPreferiti(
            cartella,
            idComando,
            FlexText(FlexText::MENUITEM).GetText(cartella ? cartella->GetLangModule() : nullptr));
    } else if (idComando == QLatin1String("RubricaFormatiEtichette")) {
        InitPreferitiFormatiEtichette(preferiti);
    } else {
        KorAction::CreaPreferiti(preferiti, idComando);
    }
}

QList<int> Flex::RigheDaArchiviare(const KDTabDati *tabella)
{
    QList<int> righe;
    if (!tabella)
        return righe;
    const RigaList &lista = tabella->GetRighe();
    for (int i = 0; i < lista.Count(); ++i) {
        const TipoRiga &riga = lista.At(i);
        const bool archiviata = !riga.CampoDatiGetRef(BaseColumns::CD_BASE_ARCHIVED_DATE).isEmpty();
        // A return date alone is not enough: without a due date the row stays in the main list.
        const bool restituita = !riga.CampoDatiGetRef(FlexColumns::CD_DATE_EXPIRATION).isEmpty()
                                && !riga.CampoDatiGetRef(FlexColumns::CD_DATE_RETURN).isEmpty();
        // One test for both reasons keeps each index single, and the loop leaves the list in
        // ascending order.
        if (archiviata || restituita)
            righe << i;
    }
    return righe;
}

bool Flex::ArchiviaTabelle(const QList<KDTabDati *> &tabelle)
{
    KorCartella *cartella = GetCartella();
    if (!cartella)
        return false;
    cartella->GetTabelleModificate();
    StoriaUndo *storia = cartella->GetStoriaUndo();
    // Stays null while undo is disabled; the later steps test it, and the rows are then moved
    // without an undo record.
    std::unique_ptr<ListaOperazioniUndo> passo;
    if (storia->IsAbilitato())
        passo = std::make_unique<ListaOperazioniUndo>(AppText(AppText::UNDO_RIGHECOPIA));

    for (KDTabDati *tabella : tabelle) {
        if (!tabella)
            continue;
        const QList<int> indici = RigheDaArchiviare(tabella);
        if (indici.isEmpty())
            continue;
        // The rows are copied before the deletion, since afterwards the indexes no longer point to
        // them.
        RigaList spostate;
        const RigaList &principale = tabella->GetRighe();
        for (int i : indici)
            spostate.AppendRiga(principale.At(i), false);
        // If the deletion fails, the copies are dropped; appending them would leave the same rows
        // in both lists.
        if (!cartella->EliminaRigheSelezionate(tabella, indici, passo != nullptr, passo.get()))
            continue;
        // The archive list is recorded before the append, so that undo brings back the list
        // without the moved rows.
        if (passo)
            passo->AggiungiCopiaLista(tabella, RigaList::IdListaArchivio);
        tabella->GetRigaList(RigaList::IdListaArchivio).AppendRighe(spostate, true);
        tabella->SetModificato(true);
    }
    // The history takes ownership of the step, which now covers all the tables together.
    if (passo)
        storia->AggiungiPasso(std::move(passo));
    cartella->AggiornaTabelleDerivate(0, 0);
    AggiornaApplicazione(true);
    // True tells that a document was there, not that any row was moved.
    return true;
}

bool Flex::OrdinaContatti(KDTabDati *tabella)
{
    if (!tabella)
        return false;
    StruCampiChiaviSort chiavi;
    const int colonne[] = {FlexColumns::CD_NAME_FAMILYNAME,
                           FlexColumns::CD_NAME_FIRSTNAME,
                           FlexColumns::CD_NAME_MIDDLENAME,
                           FlexColumns::CD_ORGANISATION_NAME,
                           FlexColumns::CD_ADDRESS2_LOCALITY};
    // Every slot of the key structure is filled: those after the fifth get column 0, so none keeps
    // an undefined value.
    for (int i = 0; i < StruCampiChiaviSort::NumeroChiavi; ++i) {
        chiavi.campoChiave[i] = i < 5 ? colonne[i] : 0;
        chiavi.ascendente[i] = true;
    }
    tabella->RigheSort(chiavi);
    return true;
}

void FContacts::InitStampaEtichette(StruStampaEtichette &parametri) const
{
    // Each line feed starts a new label line. The second and the seventh line hold two
    // placeholders separated by a space.
    parametri.testoLabel = QStringLiteral("<3100>\n<3101> <3103>\n<3155>\n<3243>\n<3242>\n"
                                          "<3241>\n<3246> <3244>\n<3247>");
    // The layout comes from the template alone, so numbered fields left from earlier settings are
    // emptied.
    parametri.SvuotaCampiLabel();
    parametri.preservaLineFeeds = false;
}
