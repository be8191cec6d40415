/*
 * Builds and runs a lending-library document made of groups, contacts, items, loans and a diary,
 * on top of the behaviour inherited from Flex. The tables belong to the document; the object keeps
 * plain pointers to three of them, set either by creating the tables or by linking to those
 * already present. Whether a loan is open decides most of the rest: recalculating a loan row
 * copies its due date to the item, and the info panels and the overdue table are drawn from the
 * open loans. The ISBN macro works in two halves, a request that leaves its context as properties
 * on the GoogleBooks object and a later callback that reads them back to find the row and fill it
 * in.
 */
#include "base/document/fabbricaapplicazioni.h"
#include "base/document/korcartella.h"
#include "base/document/tabellecartella.h"
#include "base/document/tipofileapp.h"
#include "base/services/flexmsg.h"
#include "base/services/flextext.h"
#include "base/services/infomessages.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittoolguard.h"
#include "base/table/basecolumns.h"
#include "base/table/kdtabdati.h"
#include "base/table/strueseguimacro.h"
#include "base/table/vista.h"
#include "cloud/google/googlebooks.h"
#include "korapp/companions/flex/flex.h"
#include "korapp/companions/flex/flexcolumns.h"
#include "system/appmsg.h"
#include "system/cdate.h"
#include "system/cstringnumero.h"
#include "system/struccampichiavisort.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace {

using C = FlexColumns;
using B = BaseColumns;

constexpr int kOperazioneRicalcolo = 8;

// A loan counts as open only with a due date and no return date. One entered without a due date is
// therefore not open: it gives the item no date and appears in none of the lists built by
// PrestitiAperti.
bool PrestitoAperto(const TipoRiga &riga)
{
    return !riga.CampoDatiGetRef(C::CD_DATE_EXPIRATION).isEmpty()
           && riga.CampoDatiGetRef(C::CD_DATE_RETURN).isEmpty();
}

// An empty date stays empty instead of going through the conversion, so that Unisci can drop it
// from the joined text.
QString DataLunga(const QString &data)
{
    return data.isEmpty() ? QString() : CStringNumero::ConvSNumToDateLongYear(data);
}

// Empty parts are skipped, so no doubled or trailing separator appears: "a", "" and "b" joined
// with a space give "a b".
QString Unisci(const QStringList &parti, QChar separatore)
{
    QStringList piene;
    for (const QString &parte : parti) {
        if (!parte.isEmpty())
            piene << parte;
    }
    return piene.join(separatore);
}

// Turns a JSON array of strings into one multi-value cell text, so ["A","B"] becomes "A;B". A
// missing key or a value that is not an array reads as an empty array and gives an empty string.
QString UnisciArray(const QJsonValue &valore)
{
    QStringList parti;
    for (const QJsonValue &elemento : valore.toArray())
        parti << elemento.toString();
    return parti.join(QLatin1Char(';'));
}

// The request properties a lookup carries to its reply.
const char *const kRowId = "rowId";

} // namespace

FBiblio::FBiblio(KorCartella *cartella, const ParametriNuovaCartella *parametri)
    : Flex(cartella, parametri)
    , m_libri(new GoogleBooks(this))
{
    // The reply arrives through this signal after CercaIsbn has returned, so nothing local to the
    // request survives; whatever the callback needs has to travel as properties of m_libri.
    connect(m_libri,
            &GoogleBooks::sigResponse,
            this,
            &FBiblio::EseguiMacro_GetDataFromISBNCode_Callback);
    // The document opens on the loans table. The test is needed because the constructor may be
    // given no document.
    if (cartella)
        cartella->SetIdTabellaIniziale(ID_TAB_PRESTITI);
}

FBiblio::~FBiblio() = default;

bool FBiblio::Registra()
{
    // The factory returns a bare pointer, so whoever calls it takes over the new object. The
    // result tells whether the registration was accepted.
    return FabbricaApplicazioni::Registra(
        {TipoFileApp(400, 140, TipoFileApp::VERSIONE_CORRENTE)},
        [](KorCartella *cartella, const ParametriNuovaCartella &parametri) {
            return new FBiblio(cartella, &parametri);
        });
}

std::unique_ptr<KDTabDati> FBiblio::CreaTabellaContatti() const
{
    const KorCartella *cartella = GetCartella();
    std::unique_ptr<KDTabDati> tabella =
        CreaTabella(ID_TAB_CONTATTI, FlexText(FlexText::TAB_CONTACTS));
    // The Vista serves here only to collect the columns in order; ImpostaColonne then gives them
    // to the table. The columns must be set before the views, which refer to them by number.
    Vista colonne;
    colonne.AggiungiColonna(ColonnaBase(B::CD_BASE_ROW_ID));
    AggiungiColonneCatalogo({C::CD_ROW_KIND,
                             C::CD_GENERAL_LANGUAGE,
                             C::CD_JOIN_CONTACTS_GROUPS,
                             C::CD_GROUPING_BELONGTO1},
                            colonne);
    AggiungiColonneCatalogo(ColonneGruppo(GRUPPO_NOME), colonne);
    AggiungiColonneCatalogo(ColonneGruppo(GRUPPO_INDIRIZZO), colonne);
    AggiungiColonneCatalogo(ColonneGruppo(GRUPPO_COMUNICAZIONE), colonne);
    AggiungiColonneCatalogo(ColonneGruppo(GRUPPO_ASSOCIAZIONE), colonne);
    for (int ncd : {B::CD_BASE_NOTES, B::CD_BASE_ARCHIVED_DATE, B::CD_BASE_ARCHIVED_NOTES})
        colonne.AggiungiColonna(ColonnaBase(ncd));
    Q_UNUSED(cartella);
    ImpostaColonne(*tabella, colonne);
    const QList<int> nome = {C::CD_NAME_FIRSTNAME, C::CD_NAME_FAMILYNAME};
    AggiungiVista(tabella.get(),
                  VISTA_BASE,
                  {B::CD_BASE_ROW_ID,
                   C::CD_NAME_FIRSTNAME,
                   C::CD_NAME_FAMILYNAME,
                   C::CD_ADDRESS_STREET,
                   C::CD_ADDRESS_POSTALCODE,
                   C::CD_ADDRESS_LOCALITY,
                   B::CD_BASE_NOTES,
                   C::CD_COMMUNICATION_PHONE_HOME,
                   C::CD_COMMUNICATION_PHONE_MOBILE,
                   C::CD_COMMUNICATION_EMAIL_HOME},
                  0);
    AggiungiVista(tabella.get(), VISTA_NOME, nome, 0);
    AggiungiVista(tabella.get(), VISTA_COMUNICAZIONE, nome, 0);
    AggiungiVista(tabella.get(), VISTA_INDIRIZZO, nome, 0);
    AggiungiVista(tabella.get(), VISTA_ARCHIVIO, nome, 0);
    AggiungiVista(tabella.get(), VISTA_COMPLETA, {}, 0);
    // The order values run 1 for groups, 3 for contacts, 6 for items, 9 for loans and 12 for the
    // diary. A new table needs a number of its own between or after these.
    tabella->SetOrdine(3);
    return tabella;
}

std::unique_ptr<KDTabDati> FBiblio::CreaTabellaArticoli() const
{
    std::unique_ptr<KDTabDati> tabella =
        CreaTabella(ID_TAB_ARTICOLI, FlexText(FlexText::TAB_ITEMS));
    Vista colonne;
    colonne.AggiungiColonna(ColonnaBase(B::CD_BASE_ROW_ID));
    AggiungiColonneCatalogo({C::CD_ROW_KIND, C::CD_GENERAL_LANGUAGE, C::CD_GROUPING_BELONGTO1},
                            colonne);
    AggiungiColonneCatalogo(ColonneGruppo(GRUPPO_OPERE), colonne);
    AggiungiColonneCatalogo(ColonneGruppo(GRUPPO_OPERE_COMPLETO), colonne);
    AggiungiColonneCatalogo({C::CD_PRODUCT_DATE_ENTRY}, colonne);
    colonne.AggiungiColonna(ColonnaBase(B::CD_BASE_NOTES));
    // In the items table this column does not record a past return: AggiornaPrestito keeps it
    // equal to the due date of the item's open loan, and empties it when the loan is closed.
    AggiungiColonneCatalogo({C::CD_PRODUCT_DATE_RETURN}, colonne);
    colonne.AggiungiColonna(ColonnaBase(B::CD_BASE_ARCHIVED_DATE));
    colonne.AggiungiColonna(ColonnaBase(B::CD_BASE_ARCHIVED_NOTES));
    ImpostaColonne(*tabella, colonne);
    AggiungiVista(tabella.get(),
                  VISTA_BASE,
                  {B::CD_BASE_ROW_ID,
                   C::CD_OPERA_ISBN,
                   C::CD_OPERA_TITLE,
                   C::CD_OPERA_AUTHOR,
                   C::CD_OPERA_PUBLISHER,
                   C::CD_OPERA_CATEGORY,
                   C::CD_OPERA_PAGECOUNT,
                   C::CD_OPERA_PUBLICATION_YEAR,
                   C::CD_OPERA_GENRE,
                   C::CD_OPERA_SUMMARY,
                   C::CD_GENERAL_LOCATION,
                   C::CD_PRODUCT_DATE_ENTRY,
                   B::CD_BASE_NOTES,
                   C::CD_PRODUCT_DATE_RETURN},
                  0);
    AggiungiVista(tabella.get(),
                  VISTA_ARCHIVIO,
                  {B::CD_BASE_ROW_ID, C::CD_OPERA_TITLE, C::CD_OPERA_AUTHOR},
                  0);
    AggiungiVista(tabella.get(), VISTA_COMPLETA, {}, 0);
    tabella->SetOrdine(6);
    return tabella;
}

std::unique_ptr<KDTabDati> FBiblio::CreaTabellaPrestiti() const
{
    const KorCartella *cartella = GetCartella();
    std::unique_ptr<KDTabDati> tabella =
        CreaTabella(ID_TAB_PRESTITI, FlexText(FlexText::TAB_LOANS));
    Vista colonne;
    colonne.AggiungiColonna(ColonnaBase(B::CD_BASE_ROW_ID));
    colonne.AggiungiColonna(CreaColonnaCatalogo(C::CD_DATE, cartella, 0, 0, QString()));
    colonne.AggiungiColonna(ColonnaBase(B::CD_BASE_TYPE));
    // A loan stores the ids of its item and contact, each followed by a description column. The
    // ids are what the lookups in this class compare; the descriptions are only shown.
    colonne.AggiungiColonna(CreaColonnaCatalogo(C::CD_JOIN_ITEM_ID, cartella, 0, 0, QString()));
    colonne.AggiungiColonna(
        CreaColonnaCatalogo(C::CD_JOIN_ITEM_DESCRIPTION, cartella, 0x5, 0, QString()));
    colonne.AggiungiColonna(CreaColonnaCatalogo(C::CD_JOIN_CONTACT_ID, cartella, 0, 0, QString()));
    colonne.AggiungiColonna(
        CreaColonnaCatalogo(C::CD_JOIN_CONTACT_DESCRIPTION, cartella, 0x5, 0, QString()));
    colonne.AggiungiColonna(CreaColonnaCatalogo(C::CD_DATE_EXPIRATION, cartella, 0, 0, QString()));
    colonne.AggiungiColonna(CreaColonnaCatalogo(C::CD_DATE_RETURN, cartella, 0, 0, QString()));
    colonne.AggiungiColonna(ColonnaBase(B::CD_BASE_NOTES));
    colonne.AggiungiColonna(ColonnaBase(B::CD_BASE_ARCHIVED_DATE));
    colonne.AggiungiColonna(ColonnaBase(B::CD_BASE_ARCHIVED_NOTES));
    ImpostaColonne(*tabella, colonne);
    tabella->SetNcdChiave1(0);
    AggiungiVista(tabella.get(),
                  VISTA_BASE,
                  {C::CD_DATE,
                   C::CD_JOIN_ITEM_ID,
                   C::CD_JOIN_ITEM_DESCRIPTION,
                   C::CD_JOIN_CONTACT_ID,
                   C::CD_JOIN_CONTACT_DESCRIPTION,
                   C::CD_DATE_EXPIRATION,
                   C::CD_DATE_RETURN,
                   B::CD_BASE_NOTES},
                  0);
    tabella->SetOrdine(9);
    return tabella;
}

// Used for a new document; CollegaTabelle is the counterpart for one whose tables are already
// there. Both end by refreshing the rules, once the table pointers are set.
bool FBiblio::CreaTabelle(const ParametriNuovaCartella &)
{
    KorCartella *cartella = GetCartella();
    if (!cartella)
        return false;
    std::unique_ptr<KDTabDati> gruppi = CreaTabellaGruppi();
    gruppi->SetOrdine(1);
    cartella->AggiungiDataUnit(gruppi.release());
    std::unique_ptr<KDTabDati> contatti = CreaTabellaContatti();
    // The pointer is taken before release(), which empties the unique_ptr. From then on the table
    // is the document's, and m_contatti, like m_articoli and m_prestiti, must never be deleted
    // here.
    m_contatti = contatti.get();
    cartella->AggiungiDataUnit(contatti.release());
    std::unique_ptr<KDTabDati> articoli = CreaTabellaArticoli();
    m_articoli = articoli.get();
    cartella->AggiungiDataUnit(articoli.release());
    std::unique_ptr<KDTabDati> prestiti = CreaTabellaPrestiti();
    m_prestiti = prestiti.get();
    cartella->AggiungiDataUnit(prestiti.release());
    std::unique_ptr<KDTabDati> diario =
        CreaTabellaDiario(ID_TAB_DIARIO, FlexText(FlexText::TAB_DIARY));
    diario->SetOrdine(12);
    cartella->AggiungiDataUnit(diario.release());
    AggiornaRegole();
    return true;
}

// Fetches the three tables again from the document. If one of them is missing it returns false and
// leaves the rules unrefreshed, though the pointers that were found stay set.
bool FBiblio::CollegaTabelle()
{
    KorCartella *cartella = GetCartella();
    m_prestiti = cartella ? cartella->GetDataUnit(ID_TAB_PRESTITI) : nullptr;
    m_contatti = cartella ? cartella->GetDataUnit(ID_TAB_CONTATTI) : nullptr;
    m_articoli = cartella ? cartella->GetDataUnit(ID_TAB_ARTICOLI) : nullptr;
    if (!m_prestiti || !m_contatti || !m_articoli)
        return false;
    AggiornaRegole();
    return true;
}

void FBiblio::AggiornaApplicazione(bool strutturaModificata)
{
    if (strutturaModificata)
        AggiornaRegole();
}

// Carries the state of one loan over to its item. The loan is read by row index alone, so the
// caller must have checked that the position lies in the base list of the loans table.
void FBiblio::AggiornaPrestito(const PosizioneCella &posizione)
{
    KorCartella *cartella = GetCartella();
    KDTabDati *prestiti = cartella ? cartella->GetDataUnit(ID_TAB_PRESTITI) : nullptr;
    KDTabDati *articoli = cartella ? cartella->GetDataUnit(ID_TAB_ARTICOLI) : nullptr;
    TipoRiga riga;
    if (!prestiti || !articoli || !prestiti->GetRiga(posizione.riga, riga))
        return;
    const QString idArticolo = riga.CampoDatiGetString(C::CD_JOIN_ITEM_ID);
    // Without this exit an empty id would match the first item whose own row id is empty, and the
    // date would be written there.
    if (idArticolo.isEmpty())
        return;
    // A closed loan gives an empty date, so entering the return date on a loan also clears the
    // date shown on the item.
    const QString scadenza =
        PrestitoAperto(riga) ? riga.CampoDatiGetString(C::CD_DATE_EXPIRATION) : QString();
    const RigaList &righe = articoli->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        if (righe.At(i).CampoDatiGetRef(B::CD_BASE_ROW_ID) != idArticolo)
            continue;
        // The write and the view notification happen only when the date really changes, so
        // recalculating an unchanged loan leaves the item row untouched.
        if (righe.At(i).CampoDatiGetRef(C::CD_PRODUCT_DATE_RETURN) != scadenza) {
            articoli->CampoDatiSet(i, C::CD_PRODUCT_DATE_RETURN, scadenza);
            articoli->NotifyViewRowsDataChanged(i, 1);
        }
        // Row ids are taken as unique: the search ends at the first match, changed or not.
        return;
    }
}

bool FBiblio::RicalcolaRiga(const PosizioneCella &posizione)
{
    // The list is tested as well as the table, because AggiornaPrestito ignores idLista: row 3 of
    // the archive would otherwise be read as row 3 of the current loans.
    if (posizione.idTabella == ID_TAB_PRESTITI && posizione.idLista == RigaList::IdListaBase)
        AggiornaPrestito(posizione);
    return Flex::RicalcolaRiga(posizione);
}

// Returns copies of the open loans, filtered by item, by contact or by both. An empty id switches
// its filter off, so two empty ids give every open loan; callers that want the loans of one item
// or contact must rule out an empty id first. Ids are compared without regard to case.
RigaList FBiblio::PrestitiAperti(const QString &idOggetto, const QString &idContatto)
{
    RigaList aperti;
    const KorCartella *cartella = GetCartella();
    const KDTabDati *prestiti = cartella ? cartella->GetDataUnit(ID_TAB_PRESTITI) : nullptr;
    if (!prestiti)
        return aperti;
    const RigaList &righe = prestiti->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        if (!PrestitoAperto(riga))
            continue;
        if (!idOggetto.isEmpty()
            && riga.CampoDatiGetRef(C::CD_JOIN_ITEM_ID).compare(idOggetto, Qt::CaseInsensitive)
                   != 0)
            continue;
        if (!idContatto.isEmpty()
            && riga.CampoDatiGetRef(C::CD_JOIN_CONTACT_ID).compare(idContatto, Qt::CaseInsensitive)
                   != 0)
            continue;
        TipoRiga copia(riga);
        // Each copy remembers the index of the loan it came from. That index is right only while
        // the rows of the loans table keep their places.
        copia.SetOrigine(PosizioneCella(
            ID_TAB_PRESTITI, RigaList::IdListaBase, i, PosizioneCella::CAMPO_RIGA, 0));
        aperti.AppendRiga(copia, false);
    }
    return aperti;
}

// Fills a separate table, copied from the loans table, with the loans past their due date. Its
// rows are copies made at this moment and do not follow later changes to the loans.
bool FBiblio::CreaTabellaNonRestituiti()
{
    KorCartella *cartella = GetCartella();
    if (!cartella || !cartella->GetDataUnit(ID_TAB_PRESTITI))
        return false;
    KDTabDati *tabella =
        TabelleCartella::AggiungiTabDatiCopia(*cartella, ID_TAB_NON_RESTITUITI, ID_TAB_PRESTITI);
    if (!tabella)
        return false;
    // RecuperaInfo checks this origin before it shows loan details for the table, so without it
    // the overdue rows would have no info.
    tabella->SetTabellaOrigine(ID_TAB_PRESTITI);
    const QString oggi = CDate::Oggi();
    const RigaList aperti = PrestitiAperti(QString(), QString());
    RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    for (int i = 0; i < aperti.Count(); ++i) {
        const TipoRiga &riga = aperti.At(i);
        // The dates are compared as text, which works only while the stored dates and
        // CDate::Oggi() share a format whose text order is also date order. A loan due today is
        // not overdue yet and is left out.
        if (riga.CampoDatiGetRef(C::CD_DATE_EXPIRATION) >= oggi)
            continue;
        // The begin call must come before the append and name the index the new row will get,
        // which is the current count; the end call follows once the row exists.
        tabella->NotifyViewBeginInsertRows(righe.Count(), 1);
        righe.AppendRiga(riga, true);
        tabella->NotifyViewEndInsertRows();
    }
    // With nothing overdue the table still gets one blank row, so it never ends up without rows.
    if (righe.Count() == 0) {
        tabella->NotifyViewBeginInsertRows(0, 1);
        righe.AppendRiga(TipoRiga(), true);
        tabella->NotifyViewEndInsertRows();
    }
    StruCampiChiaviSort chiavi;
    for (int i = 0; i < StruCampiChiaviSort::NumeroChiavi; ++i) {
        // Only the first key is used, the due date in ascending order, which puts the loan that
        // has been overdue longest at the top. The other keys are set to 0.
        chiavi.campoChiave[i] = i == 0 ? C::CD_DATE_EXPIRATION : 0;
        chiavi.ascendente[i] = true;
    }
    tabella->RigheSort(chiavi);
    return true;
}

void FBiblio::RecuperaInfo(InfoMessages &info, const PosizioneCella &posizione)
{
    KorCartella *cartella = GetCartella();
    KDTabDati *tabella = cartella ? cartella->GetDataUnit(posizione.idTabella) : nullptr;
    if (!tabella)
        return;
    // The overdue table is handled entirely here and returns before the Flex call. Contacts and
    // items get the inherited info first and their open loans after it.
    if (posizione.idTabella == ID_TAB_NON_RESTITUITI) {
        if (tabella->GetTabellaOrigine() == ID_TAB_PRESTITI)
            InfoPrestito(info, posizione);
        return;
    }
    Flex::RecuperaInfo(info, posizione);
    if (posizione.idTabella == ID_TAB_CONTATTI)
        InfoContattoPrestiti(info, posizione);
    else if (posizione.idTabella == ID_TAB_ARTICOLI)
        InfoArticoloPrestiti(info, posizione);
}

void FBiblio::InfoContattoPrestiti(InfoMessages &info, const PosizioneCella &posizione)
{
    TipoRiga riga;
    if (!m_contatti || !GetCartella()->GetDataUnit(ID_TAB_CONTATTI)->GetRiga(posizione.riga, riga))
        return;
    const QString id = riga.CampoDatiGetString(B::CD_BASE_ROW_ID);
    // An empty id passed to PrestitiAperti would mean no filter, and a contact without an id would
    // be shown with everybody's open loans.
    if (id.isEmpty())
        return;
    const RigaList aperti = PrestitiAperti(QString(), id);
    for (int i = 0; i < aperti.Count(); ++i) {
        const TipoRiga &p = aperti.At(i);
        info.AggiungiBottoneComando(Unisci({DataLunga(p.CampoDatiGetString(C::CD_DATE)),
                                            DataLunga(p.CampoDatiGetString(C::CD_DATE_EXPIRATION)),
                                            p.CampoDatiGetString(C::CD_JOIN_ITEM_ID),
                                            p.CampoDatiGetString(C::CD_JOIN_ITEM_DESCRIPTION)},
                                           QLatin1Char(' ')),
                                    QString());
    }
}

void FBiblio::InfoArticoloPrestiti(InfoMessages &info, const PosizioneCella &posizione)
{
    KDTabDati *articoli = GetCartella()->GetDataUnit(ID_TAB_ARTICOLI);
    TipoRiga riga;
    if (!articoli || !articoli->GetRiga(posizione.riga, riga))
        return;
    // The item's details go into a single button text. Its last part is the due date of the open
    // loan, so an item that is not lent out simply ends earlier.
    const QString dati = Unisci({riga.CampoDatiGetString(C::CD_OPERA_TITLE),
                                 riga.CampoDatiGetString(C::CD_OPERA_AUTHOR),
                                 riga.CampoDatiGetString(C::CD_OPERA_PUBLISHER),
                                 riga.CampoDatiGetString(C::CD_OPERA_CATEGORY),
                                 riga.CampoDatiGetString(C::CD_OPERA_GENRE),
                                 riga.CampoDatiGetString(B::CD_BASE_NOTES),
                                 DataLunga(riga.CampoDatiGetString(C::CD_PRODUCT_DATE_RETURN))},
                                QLatin1Char(';'));
    if (!dati.isEmpty())
        info.AggiungiBottoneComando(dati, QString());
    const QString id = riga.CampoDatiGetString(B::CD_BASE_ROW_ID);
    // The same guard as for contacts: an item without an id would otherwise list the open loans of
    // all items.
    if (id.isEmpty())
        return;
    const RigaList aperti = PrestitiAperti(id, QString());
    for (int i = 0; i < aperti.Count(); ++i) {
        const TipoRiga &p = aperti.At(i);
        info.AggiungiBottoneComando(Unisci({DataLunga(p.CampoDatiGetString(C::CD_DATE)),
                                            DataLunga(p.CampoDatiGetString(C::CD_DATE_EXPIRATION)),
                                            p.CampoDatiGetString(C::CD_JOIN_CONTACT_ID),
                                            p.CampoDatiGetString(C::CD_JOIN_CONTACT_DESCRIPTION)},
                                           QLatin1Char(';')),
                                    QString());
    }
}

// Shows what matters about one loan: warnings about the item, the item's notes, the contact, and
// all that the contact still has on loan. The row is read from the table of the position, which
// may be the overdue copy, while the counts use the real loans table.
void FBiblio::InfoPrestito(InfoMessages &info, const PosizioneCella &posizione)
{
    KorCartella *cartella = GetCartella();
    KDTabDati *tabella = cartella ? cartella->GetDataUnit(posizione.idTabella) : nullptr;
    KDTabDati *prestiti = cartella ? cartella->GetDataUnit(ID_TAB_PRESTITI) : nullptr;
    TipoRiga riga;
    if (!tabella || !prestiti || !tabella->GetRiga(posizione.riga, riga))
        return;
    const QString idArticolo = riga.CampoDatiGetString(C::CD_JOIN_ITEM_ID);
    const QString idContatto = riga.CampoDatiGetString(C::CD_JOIN_CONTACT_ID);
    // An open loan is itself among those counted, so one is normal and two mean that the item is
    // lent out twice at the same time.
    if (!idArticolo.isEmpty() && PrestitiAperti(idArticolo, QString()).Count() >= 2) {
        FlexMsg msg(FlexMsg::ERR_DUPLICATEVALUE);
        msg.Arg(idArticolo);
        info.AggiungiLink2(msg);
    }
    if (!idArticolo.isEmpty() && !idContatto.isEmpty()) {
        int conta = 0;
        // Earlier loans of the same item to the same contact may have been archived, so both lists
        // are searched. The archive may not exist and has to be tested before it is read.
        for (int lista : {int(RigaList::IdListaBase), int(RigaList::IdListaArchivio)}) {
            if (!prestiti->ListaEsiste(lista))
                continue;
            const RigaList &righe = prestiti->GetRigaList(lista);
            for (int i = 0; i < righe.Count(); ++i) {
                if (righe.At(i).CampoDatiGetRef(C::CD_JOIN_ITEM_ID) == idArticolo
                    && righe.At(i).CampoDatiGetRef(C::CD_JOIN_CONTACT_ID) == idContatto)
                    ++conta;
            }
        }
        // The current loan counts as one. With one open loan and one archived loan for the same
        // pair the count is 2 and the warning appears; with the open one alone it is 1 and nothing
        // is shown.
        if (conta > 1) {
            FlexMsg msg(FlexMsg::WRN_ITEM_PRESTITOPRECEDENTE);
            msg.Arg(idArticolo);
            info.AggiungiLink1(msg);
        }
    }
    KDTabDati *articoli = cartella->GetDataUnit(ID_TAB_ARTICOLI);
    int indice = -1;
    if (articoli && !idArticolo.isEmpty()
        && articoli->TrovaRiga(B::CD_BASE_ROW_ID, idArticolo, indice)) {
        QString note;
        articoli->CampoDatiGet(indice, B::CD_BASE_NOTES, note);
        if (!note.isEmpty())
            info.AggiungiBottoneComando(
                FlexText(FlexText::TEXT_INFO_NOTES).GetText(cartella->GetLangModule()), note);
    }
    KDTabDati *contatti = cartella->GetDataUnit(ID_TAB_CONTATTI);
    // The search reuses indice, which until now held the item's row; it is the contact's row only
    // when TrovaRiga succeeds, hence the use inside the same condition.
    if (contatti && !idContatto.isEmpty()
        && contatti->TrovaRiga(B::CD_BASE_ROW_ID, idContatto, indice))
        InfoContatto(info, PosizioneCella(ID_TAB_CONTATTI, RigaList::IdListaBase, indice, 0, 0));
    if (!idContatto.isEmpty()) {
        const RigaList aperti = PrestitiAperti(QString(), idContatto);
        for (int i = 0; i < aperti.Count(); ++i) {
            const TipoRiga &p = aperti.At(i);
            info.AggiungiBottoneComando(
                Unisci({DataLunga(p.CampoDatiGetString(C::CD_DATE)),
                        DataLunga(p.CampoDatiGetString(C::CD_DATE_EXPIRATION)),
                        p.CampoDatiGetString(C::CD_JOIN_ITEM_ID),
                        p.CampoDatiGetString(C::CD_JOIN_ITEM_DESCRIPTION)},
                       QLatin1Char(';')),
                QString());
        }
    }
}

// The rules are refreshed first so that the inherited recalculation does not run on outdated ones.
void FBiblio::Ricalcola()
{
    AggiornaRegole();
    Flex::Ricalcola();
}

bool FBiblio::EseguiMacro(StruEseguiMacro &macro)
{
    // Flex gets the first chance at the macro. The ISBN lookup runs only if Flex reports it as not
    // handled, so a Flex action that returns true for that cell would replace it.
    if (Flex::EseguiMacro(macro))
        return true;
    if (macro.idTabella == ID_TAB_ARTICOLI && macro.campo == C::CD_OPERA_ISBN)
        return CercaIsbn(macro);
    return false;
}

// Starts the lookup and returns without waiting for the answer. It returns true, meaning handled,
// even when the service is not configured; in that case a message is attached to the cell instead.
bool FBiblio::CercaIsbn(StruEseguiMacro &macro)
{
    KorCartella *cartella = GetCartella();
    KDTabDati *articoli = cartella ? cartella->GetDataUnit(ID_TAB_ARTICOLI) : nullptr;
    if (!articoli)
        return false;
    // Without an edited text the stored one is looked up (and kept).
    if (macro.testo.isEmpty())
        articoli->CampoDatiGet(macro.riga, macro.campo, macro.testo);
    QString isbn = macro.testo;
    // Hyphens are removed only from the text that is searched. The cell keeps them as typed, which
    // is why the callback strips them again before comparing.
    isbn.remove(QLatin1Char('-'));
    QString rowId;
    articoli->CampoDatiGet(macro.riga, B::CD_BASE_ROW_ID, rowId);
    m_libri->clearQuery();
    m_libri->addSearchTerm(GoogleBooks::ISBN, isbn);
    // These must be set before sendQuery(), since the callback has no other link to the request.
    // The row id is sent along with the index because rows can move before the reply comes.
    m_libri->setProperty("nrRiga", macro.riga);
    m_libri->setProperty("isbn", isbn);
    m_libri->setProperty("ncd", macro.campo);
    m_libri->setProperty(kRowId, rowId);
    if (m_libri->IsConfigurato()) {
        m_libri->sendQuery();
    } else if (MsgMgr *messaggi = ToolMgr::GetMsgMgr()) {
        messaggi->AggiungiMsgRecord(
            FlexMsg(FlexMsg::ERR_BOOKS_NOT_CONFIGURED), articoli, macro.riga, macro.campo);
    }
    QString salvato;
    articoli->CampoDatiGet(macro.riga, macro.campo, salvato);
    TipoRiga riga;
    // The edited text is saved whether or not a query was sent, and only if it differs from the
    // stored one. Saving it also lets the callback recognise the row by its ISBN when there is no
    // row id.
    if (salvato != macro.testo && articoli->GetRiga(macro.riga, riga)) {
        riga.CampoDatiSetString(macro.campo, macro.testo);
        cartella->ModificaRiga(articoli, macro.riga, riga);
    }
    return true;
}

// Checks length and check digit only, on text already freed of hyphens. It does not hold back a
// search: the callback uses it to choose between "not found" and "not valid".
bool FBiblio::IsbnValido(const QString &isbn)
{
    if (isbn.size() == 10) {
        int somma = 0;
        for (int i = 0; i < 10; ++i) {
            const QChar c = isbn.at(i);
            int cifra;
            // isDigit() also accepts digits of other scripts, so the code point is limited to
            // ASCII.
            if (c.isDigit() && c.unicode() < 128)
                cifra = c.digitValue();
            else if (i == 9 && (c == QLatin1Char('X') || c == QLatin1Char('x')))
                cifra = 10;
            else
                return false;
            // The weights fall from 10 to 1 and the sum must divide by 11. For 0306406152 it is
            // 27+42+24+24+3+10+2 = 132, which is 12 times 11, so the number is valid.
            somma += cifra * (10 - i);
        }
        return somma % 11 == 0;
    }
    if (isbn.size() == 13) {
        int somma = 0;
        for (int i = 0; i < 13; ++i) {
            const QChar c = isbn.at(i);
            if (!c.isDigit() || c.unicode() >= 128)
                return false;
            // The weights alternate 1 and 3, starting with 1, and the sum must divide by 10. For
            // 9780306406157 the sum is 100, so the number is valid.
            somma += c.digitValue() * (i % 2 == 0 ? 1 : 3);
        }
        return somma % 10 == 0;
    }
    return false;
}

void FBiblio::EseguiMacro_GetDataFromISBNCode_Callback(const QString &replayJson)
{
    KorCartella *cartella = GetCartella();
    KDTabDati *articoli = cartella ? cartella->GetDataUnit(ID_TAB_ARTICOLI) : nullptr;
    if (!articoli)
        return;
    const int errore = m_libri->property("error").toInt();
    int nrRiga = m_libri->property("nrRiga").toInt();
    const int ncd = m_libri->property("ncd").toInt();
    const QString isbn = m_libri->property("isbn").toString();
    const QString url = m_libri->property("url").toString();
    const QString rowId = m_libri->property(kRowId).toString();
    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    // Attaches a message to a row of the items table. If the request left no column number, ncd
    // reads as 0 and the ISBN column is used.
    const auto Messaggio = [&](int id, const QString &argomento, int riga) {
        if (!messaggi)
            return;
        FlexMsg msg(id);
        msg.Arg(argomento);
        messaggi->AggiungiMsgRecord(msg, articoli, riga, ncd ? ncd : int(C::CD_OPERA_ISBN));
    };
    // The row of this request: by its row id, else the row it was asked from
    // while it still holds the same ISBN.
    int riga = -1;
    // If the id is no longer in the table, riga stays -1 and the reply is not written anywhere;
    // the old index is not tried, because another book may be in that place by now.
    if (!rowId.isEmpty()) {
        const RigaList &righe = articoli->GetRighe();
        for (int i = 0; i < righe.Count(); ++i) {
            if (righe.At(i).CampoDatiGetRef(B::CD_BASE_ROW_ID) == rowId) {
                riga = i;
                break;
            }
        }
    } else {
        QString testo;
        if (articoli->CampoDatiGet(nrRiga, C::CD_OPERA_ISBN, testo)
            && QString(testo).remove(QLatin1Char('-')) == isbn)
            riga = nrRiga;
    }
    // Connection errors are reported before the row is checked, so the user hears of them even if
    // the row is gone; the message then goes to the index the request started from.
    if (errore != 0) {
        FlexMsg msg(FlexMsg::ERR_HTTP_CONNECTION_ERROR);
        msg.Arg(QString::number(errore));
        msg.Arg(url);
        if (messaggi)
            messaggi->AggiungiMsgRecord(
                msg, articoli, riga >= 0 ? riga : nrRiga, ncd ? ncd : int(C::CD_OPERA_ISBN));
        return;
    }
    TipoRiga dati;
    // The row is read afresh here rather than kept from the request, so edits made to its other
    // columns in the meantime survive.
    if (riga < 0 || !articoli->GetRiga(riga, dati))
        return;
    QJsonParseError analisi;
    const QJsonDocument documento = QJsonDocument::fromJson(replayJson.toUtf8(), &analisi);
    if (analisi.error != QJsonParseError::NoError)
        return;
    const QJsonObject radice = documento.object();
    // A missing count reads as 0, so a valid reply without totalItems ends at the message below,
    // like a search with no results.
    if (radice.value(QLatin1String("totalItems")).toInt() != 0) {
        const QJsonArray voci = radice.value(QLatin1String("items")).toArray();
        if (voci.isEmpty())
            return;
        // Only the first volume of the reply is used, even when several match.
        const QJsonObject volume =
            voci.at(0).toObject().value(QLatin1String("volumeInfo")).toObject();
        const auto Testo = [&](const char *chiave) {
            return volume.value(QLatin1String(chiave)).toString();
        };
        // The columns filled from the reply are overwritten without looking at what they hold. A
        // key that the reply lacks gives an empty string and so clears its column.
        dati.CampoDatiSetString(C::CD_OPERA_TITLE, Testo("title"));
        dati.CampoDatiSetString(C::CD_OPERA_SUBTITLE, Testo("subtitle"));
        dati.CampoDatiSetString(C::CD_OPERA_PUBLISHER, Testo("publisher"));
        dati.CampoDatiSetString(C::CD_OPERA_AUTHOR,
                                UnisciArray(volume.value(QLatin1String("authors"))));
        dati.CampoDatiSetString(C::CD_OPERA_CATEGORY,
                                UnisciArray(volume.value(QLatin1String("categories"))));
        const QJsonValue pagine = volume.value(QLatin1String("pageCount"));
        // The type test keeps a missing page count empty; toInt() alone would turn it into "0".
        dati.CampoDatiSetString(C::CD_OPERA_PAGECOUNT,
                                pagine.isDouble() ? QString::number(pagine.toInt()) : QString());
        QString anno = Testo("publishedDate");
        // Only a full date is cut down to its year: "2004-05-17" becomes "2004", while "2004" and
        // "2004-05" are stored as received, and so is a ten-character text that is not a valid
        // date.
        if (anno.size() == 10) {
            const QDate data = QDate::fromString(anno, Qt::ISODate);
            if (data.isValid())
                anno = QString::number(data.year());
        }
        dati.CampoDatiSetString(C::CD_OPERA_PUBLICATION_YEAR, anno);
        dati.CampoDatiSetString(C::CD_GENERAL_LANGUAGE, Testo("language"));
        dati.CampoDatiSetString(C::CD_OPERA_SUMMARY, Testo("description"));
        // All columns are gathered in the copy and handed over in one call, so the document sees a
        // single change of the row.
        cartella->ModificaRiga(articoli, riga, dati);
        return;
    }
    // Reached when the search found nothing. A number with a correct check digit is reported as
    // not found, any other as not valid.
    Messaggio(
        IsbnValido(isbn) ? FlexMsg::ERR_ISBN_NONTROVATO : FlexMsg::ERR_ISBN_NONVALIDO, isbn, riga);
}
