/*
 * Builds an invoicing document of contacts, products and invoices, and keeps the JSON text of each
 * invoice row in step with the columns that show parts of it. An edit of number, description or
 * date goes into the JSON through ScriviDocumentInfo; a change of the JSON or of the whole row
 * goes the other way through RefreshInvoiceRow. RicalcolaRiga chooses the direction from the
 * edited field. While a JSON does not read, edits of those three fields are refused, so that the
 * text is not lost. CreaTabelle makes the tables and CollegaTabelle finds existing ones; both then
 * build the rules.
 */
#include "korapp/invoices/invoices.h"

#include "base/document/fabbricaapplicazioni.h"
#include "base/document/korcartella.h"
#include "base/document/tipofileapp.h"
#include "base/services/flextext.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/basecolumns.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "korapp/companions/flex/flexcolumns.h"
#include "korapp/invoices/invoicestext.h"
#include "system/cdate.h"
#include "system/cdecimal.h"

#include <QJsonObject>

namespace {

using B = BaseColumns;
using C = FlexColumns;

constexpr TipoFileApp kTipoInvoices{400, 400, TipoFileApp::VERSIONE_CORRENTE};

// The columns whose edit is written back into the JSON. Keep them in step with ScriviDocumentInfo,
// whose last branch takes whatever is not number or description as the date: a column added only
// here would end up in the invoice date.
bool IsDocumentInfo(int ncd)
{
    return ncd == B::CD_BASE_ROW_ID || ncd == B::CD_BASE_DESCRIPTION || ncd == C::CD_INVOICE_DATE;
}

// The reason of an invoice text that did not read; empty for one that read.
QString MotivoNonValida(const JsonInvoice &fattura)
{
    if (!fattura.HasErrors())
        return QString();
    // For an invoice with errors ToJson gives an object that carries the reason, so the reason is
    // read back from that text. Callers look only at whether the result is empty.
    const QJsonObject errore =
        QJsonDocument::fromJson(fattura.ToJson(QJsonDocument::Compact).toUtf8()).object();
    return errore.value(QStringLiteral("reason")).toString();
}

// The same for a stored text; empty for no text.
QString MotivoNonValida(const QString &json)
{
    // A row without text simply has no invoice yet. It is answered before any parsing, so that it
    // does not count as an error.
    return json.isEmpty() ? QString() : MotivoNonValida(JsonInvoice(json));
}

// The message is tied to the JSON column even when the user edited another field, because that is
// the text to be corrected. Without a message manager nothing is reported.
void AvvisoNonValida(KDTabDati *tabella, int riga, const QString &motivo)
{
    if (MsgMgr *messaggi = ToolMgr::GetMsgMgr()) {
        InvoicesText msg(InvoicesText::ERR_FATTURA_NONVALIDA);
        msg.Arg(motivo);
        messaggi->AggiungiMsgRecord(msg, tabella, riga, C::CD_INVOICE_JSON);
    }
}

} // namespace

Invoices::Invoices(KorCartella *cartella, const ParametriNuovaCartella *parametri)
    : Flex(cartella, parametri)
{
    // Only the id of the table to open first is set here; the table itself comes later, from
    // CreaTabelle or CollegaTabelle.
    if (cartella)
        cartella->SetIdTabellaIniziale(ID_TAB_FATTURE);
}

Invoices::~Invoices() = default;

bool Invoices::Registra()
{
    // The factory gets the parameters by reference and passes their address on, so the pointer is
    // not null for documents made this way.
    return FabbricaApplicazioni::Registra(
        {kTipoInvoices}, [](KorCartella *cartella, const ParametriNuovaCartella &parametri) {
            return new Invoices(cartella, &parametri);
        });
}

std::unique_ptr<KDTabDati> Invoices::CreaTabellaContatti() const
{
    std::unique_ptr<KDTabDati> tabella =
        CreaTabella(ID_TAB_CONTATTI, FlexText(FlexText::TAB_CONTACTS));
    // The columns are first gathered in a Vista, which can be asked what it already holds, and
    // then given to the table in one step.
    Vista colonne;
    colonne.AggiungiColonna(ColonnaBase(B::CD_BASE_ROW_ID));
    AggiungiColonneCatalogo({C::CD_ROW_KIND,
                             C::CD_GOOGLE_NOTSYNCRONIZED,
                             C::CD_JOIN_CONTACTS_GROUPS,
                             C::CD_GROUPING_BELONGTO1},
                            colonne);
    for (int gruppo : {GRUPPO_NOME,
                       GRUPPO_INDIRIZZO,
                       GRUPPO_ORGANIZZAZIONE,
                       GRUPPO_COMUNICAZIONE,
                       GRUPPO_CONTATTO,
                       GRUPPO_INDIRIZZO2,
                       GRUPPO_ASSOCIAZIONE})
        AggiungiColonneCatalogo(ColonneGruppo(gruppo), colonne);
    for (int ncd : {B::CD_BASE_ARCHIVED_DATE, B::CD_BASE_ARCHIVED_NOTES}) {
        // The column groups added above may already have brought in the archive columns; the test
        // keeps them from being added twice.
        if (!colonne.NcdExist(ncd))
            colonne.AggiungiColonna(ColonnaBase(ncd));
    }
    // The columns are set before the views, which refer to them by id.
    ImpostaColonne(*tabella, colonne);
    AggiungiVista(tabella.get(),
                  VISTA_BASE,
                  {C::CD_GOOGLE_NOTSYNCRONIZED,
                   B::CD_BASE_ROW_ID,
                   C::CD_NAME_PREFIX,
                   C::CD_NAME_FIRSTNAME,
                   C::CD_NAME_FAMILYNAME,
                   C::CD_ADDRESS_STREET,
                   C::CD_ADDRESS_EXTRA,
                   C::CD_ADDRESS_POSTALCODE,
                   C::CD_ADDRESS_LOCALITY,
                   C::CD_COMMUNICATION_PHONE_WORK,
                   B::CD_BASE_NOTES},
                  0);
    const QList<int> nome = {B::CD_BASE_ROW_ID, C::CD_NAME_FIRSTNAME, C::CD_NAME_FAMILYNAME};
    for (int tipo : {VISTA_NOME,
                     VISTA_CONTATTO,
                     VISTA_ORGANIZZAZIONE,
                     VISTA_COMUNICAZIONE,
                     VISTA_INDIRIZZO,
                     VISTA_INDIRIZZO2,
                     VISTA_ARCHIVIO})
        AggiungiVista(tabella.get(), tipo, nome, 0);
    AggiungiVista(tabella.get(), VISTA_COMPLETA, {}, 0);
    // The three tables take the orders 1, 2 and 3: contacts, products, invoices, the same sequence
    // in which CreaTabelle adds them.
    tabella->SetOrdine(1);
    return tabella;
}

std::unique_ptr<KDTabDati> Invoices::CreaTabellaProdotti() const
{
    std::unique_ptr<KDTabDati> tabella =
        CreaTabella(ID_TAB_PRODOTTI, FlexText(FlexText::TAB_PRODUCTS));
    Vista colonne;
    colonne.AggiungiColonna(ColonnaBase(B::CD_BASE_ROW_ID));
    // Kept as one list because it is used twice, for the table's columns and for the stock view,
    // so a quantity added here reaches both.
    const QList<int> quantita = {C::CD_QUANTITY_ACTUAL,
                                 C::CD_QUANTITY_BEGIN,
                                 C::CD_QUANTITY_CHANGE,
                                 C::CD_QUANTITY_PLUS,
                                 C::CD_QUANTITY_MINUS,
                                 C::CD_QUANTITY_DIFFERENCE,
                                 C::CD_QUANTITY_BALANCE};
    AggiungiColonneCatalogo({C::CD_ROW_KIND,
                             C::CD_GROUPING_BELONGTO1,
                             C::CD_GROUPING_BELONGTO1_DESCRIPTION,
                             C::CD_ADDRESS_COUNTRY,
                             C::CD_ADDRESS_REGION,
                             C::CD_GENERAL_LANGUAGE,
                             C::CD_GENERAL_URL,
                             C::CD_GENERAL_LOCATION,
                             C::CD_PRODUCT_SIGNATURE,
                             C::CD_ITEM_UNIT_VOLUME_CBM,
                             C::CD_ITEM_UNIT_WEIGHT_KG,
                             C::CD_PRODUCT_DATE_ENTRY,
                             C::CD_PRODUCT_DATE_EXIT,
                             C::CD_PRODUCT_DATE_RETURN,
                             C::CD_GENERAL_CURRENCY},
                            colonne);
    AggiungiColonneCatalogo(quantita, colonne);
    AggiungiColonneCatalogo({C::CD_PRICING_COST_UNIT,
                             C::CD_ITEM_UNIT,
                             C::CD_ITEM_UNIT_PRICE,
                             C::CD_ITEM_UNIT_PRICE_TOTAL,
                             C::CD_ITEM_DISCOUNT_PERCENTAGE,
                             C::CD_ITEM_DISCOUNT_AMOUNT,
                             C::CD_ITEM_AMOUNT_TOTAL,
                             C::CD_PRICING_COST_TOTAL,
                             C::CD_GENERAL_ACCOUNT,
                             C::CD_TAX_CODE,
                             C::CD_TAX_PERCENTAGE,
                             C::CD_TAX_EXTRA},
                            colonne);
    ImpostaColonne(*tabella, colonne);
    AggiungiVista(tabella.get(),
                  VISTA_BASE,
                  {B::CD_BASE_ROW_ID,
                   C::CD_ITEM_UNIT,
                   C::CD_ITEM_UNIT_PRICE,
                   C::CD_ITEM_DISCOUNT_PERCENTAGE,
                   C::CD_GENERAL_ACCOUNT,
                   C::CD_TAX_CODE,
                   C::CD_TAX_PERCENTAGE,
                   B::CD_BASE_NOTES},
                  0);
    AggiungiVista(tabella.get(),
                  VISTA_DETTAGLI,
                  {B::CD_BASE_ROW_ID,
                   C::CD_ITEM_UNIT_WEIGHT_KG,
                   C::CD_GENERAL_URL,
                   C::CD_GENERAL_LANGUAGE,
                   C::CD_PRICING_COST_UNIT,
                   C::CD_ITEM_UNIT_VOLUME_CBM},
                  0);
    // The row id is put in front of the seven quantities, which gives a view of eight columns.
    AggiungiVista(tabella.get(), VISTA_MAGAZZINO, QList<int>{B::CD_BASE_ROW_ID} + quantita, 0);
    AggiungiVista(tabella.get(), VISTA_COMPLETA, {}, 0);
    tabella->SetOrdine(2);
    return tabella;
}

std::unique_ptr<KDTabDati> Invoices::CreaTabellaFatture() const
{
    std::unique_ptr<KDTabDati> tabella =
        CreaTabella(ID_TAB_FATTURE, FlexText(FlexText::TAB_INVOICES));
    Vista colonne;
    // Adds a single catalogue column, so that base columns such as description, type and notes can
    // be placed between catalogue ones in the wanted order.
    const auto catalogo = [&](int ncd) {
        colonne.AggiungiColonna(CreaColonnaCatalogo(ncd, GetCartella(), 0, 0, QString()));
    };
    colonne.AggiungiColonna(ColonnaBase(B::CD_BASE_ROW_ID));
    catalogo(C::CD_INVOICE_DATE);
    catalogo(C::CD_INVOICE_DATE_DOCUMENT);
    colonne.AggiungiColonna(ColonnaBase(B::CD_BASE_DESCRIPTION));
    for (int ncd : {C::CD_JOIN_CONTACT_ID,
                    C::CD_JOIN_CONTACT_DESCRIPTION,
                    C::CD_INVOICE_DATE_EXPIRATION,
                    C::CD_INVOICE_DATE_PAYMENT,
                    C::CD_INVOICE_DOCUMENT,
                    C::CD_INVOICE_PRODUCTS,
                    C::CD_INVOICE_AMOUNT_TOTAL,
                    C::CD_INVOICE_STATUS,
                    C::CD_INVOICE_STATUS_CHANGE_DATE})
        catalogo(ncd);
    colonne.AggiungiColonna(ColonnaBase(B::CD_BASE_TYPE));
    catalogo(C::CD_INVOICE_JSON);
    catalogo(C::CD_JOURNAL_SOURCE_REF);
    colonne.AggiungiColonna(ColonnaBase(B::CD_BASE_NOTES));
    ImpostaColonne(*tabella, colonne);
    // The JSON column is part of this view too; it is the one to which AvvisoNonValida ties its
    // messages.
    AggiungiVista(tabella.get(),
                  VISTA_BASE,
                  {B::CD_BASE_ROW_ID,
                   C::CD_INVOICE_DATE,
                   B::CD_BASE_DESCRIPTION,
                   C::CD_JOIN_CONTACT_ID,
                   C::CD_JOIN_CONTACT_DESCRIPTION,
                   C::CD_INVOICE_AMOUNT_TOTAL,
                   C::CD_INVOICE_STATUS,
                   C::CD_INVOICE_DATE_EXPIRATION,
                   C::CD_INVOICE_DATE_PAYMENT,
                   B::CD_BASE_NOTES,
                   C::CD_INVOICE_JSON},
                  0);
    AggiungiVista(tabella.get(), VISTA_COMPLETA, {}, 0);
    tabella->SetOrdine(3);
    return tabella;
}

bool Invoices::CreaTabelle(const ParametriNuovaCartella &)
{
    KorCartella *cartella = GetCartella();
    if (!cartella)
        return false;
    // For each table the plain pointer is saved before release(), which empties the unique_ptr.
    // From then on the document holds the table and the member only refers to it.
    std::unique_ptr<KDTabDati> contatti = CreaTabellaContatti();
    m_contatti = contatti.get();
    cartella->AggiungiDataUnit(contatti.release());
    std::unique_ptr<KDTabDati> prodotti = CreaTabellaProdotti();
    m_prodotti = prodotti.get();
    cartella->AggiungiDataUnit(prodotti.release());
    std::unique_ptr<KDTabDati> fatture = CreaTabellaFatture();
    m_fatture = fatture.get();
    cartella->AggiungiDataUnit(fatture.release());
    AggiornaRegole();
    return true;
}

bool Invoices::CollegaTabelle()
{
    KorCartella *cartella = GetCartella();
    m_fatture = cartella ? cartella->GetDataUnit(ID_TAB_FATTURE) : nullptr;
    m_contatti = cartella ? cartella->GetDataUnit(ID_TAB_CONTATTI) : nullptr;
    m_prodotti = cartella ? cartella->GetDataUnit(ID_TAB_PRODOTTI) : nullptr;
    // All three tables are required. On failure the rules are not rebuilt, and the pointers of the
    // tables that were found stay set, so the result must be checked before using them.
    if (!m_fatture || !m_contatti || !m_prodotti)
        return false;
    AggiornaRegole();
    return true;
}

void Invoices::AggiornaRegole()
{
    // Emptied first because the rules are built again from the start at each call; those of an
    // earlier call would otherwise remain beside the new ones.
    m_regole.Svuota();
    RegoleContatti(ID_TAB_CONTATTI);
    RegoleArticoli(ID_TAB_PRODOTTI);
    RegoleGeneriche();
}

// Copies one edited column into the row's JSON. It starts from the stored invoice, so the other
// contents are kept, or from a new one when the row has no text yet. The result tells whether the
// row was changed; storing the row is up to the caller.
bool Invoices::ScriviDocumentInfo(TipoRiga &riga, int ncd, QString &motivo) const
{
    const QString stored = riga.CampoDatiGetString(C::CD_INVOICE_JSON);
    JsonInvoice fattura;
    // A text that does not read is left untouched: writing the new value would replace what the
    // user typed with a nearly empty invoice. The caller gets the reason instead.
    if (!stored.isEmpty() && !fattura.Parse(stored)) {
        motivo = MotivoNonValida(fattura);
        return false;
    }
    const QString valore = riga.CampoDatiGetString(ncd);
    // Expects a column accepted by IsDocumentInfo, since the last branch makes no further test.
    if (ncd == B::CD_BASE_ROW_ID)
        fattura.SetNumber(valore);
    else if (ncd == B::CD_BASE_DESCRIPTION)
        fattura.SetDescription(valore);
    else
        fattura.SetDate(valore);
    return riga.CampoDatiSetSeDiverso(C::CD_INVOICE_JSON, fattura.ToJson(QJsonDocument::Compact));
}

// Fills the visible columns from the row's JSON and puts the calculated JSON back. It works on the
// given row only, which lets SaveInvoice use it on a row that is not in the table yet. False means
// that nothing changed or that there was no readable invoice; motivo, which may be null, is set
// only in the case of a parse error.
bool Invoices::RefreshInvoiceRow(TipoRiga &riga, QString *motivo) const
{
    const QString stored = riga.CampoDatiGetString(C::CD_INVOICE_JSON);
    // No invoice yet, or one that does not read: the user's text stays.
    if (stored.isEmpty())
        return false;
    JsonInvoice fattura(stored);
    // Must come before Calculate, which clears the parse error: the lines below would then
    // overwrite the columns and the user's text with those of an empty invoice.
    if (fattura.HasErrors()) {
        if (motivo)
            *motivo = MotivoNonValida(fattura);
        return false;
    }
    fattura.Calculate();
    const CDecimal totale = fattura.GetTotalAmountVatInclusive();
    // The |= operator evaluates its right side even when the flag is already true. With || the
    // first changed column would keep the later ones from being written.
    bool modificata = false;
    modificata |= riga.CampoDatiSetSeDiverso(B::CD_BASE_ROW_ID, fattura.GetNumber());
    modificata |= riga.CampoDatiSetSeDiverso(B::CD_BASE_DESCRIPTION, fattura.GetDescription());
    modificata |= riga.CampoDatiSetSeDiverso(C::CD_JOIN_CONTACT_ID, fattura.GetCustomerNumber());
    modificata |= riga.CampoDatiSetSeDiverso(C::CD_JOIN_CONTACT_DESCRIPTION,
                                             fattura.GetCustomerDescription());
    // The JSON holds the date as ISO text, so it is converted for the date column.
    modificata |=
        riga.CampoDatiSetSeDiverso(C::CD_INVOICE_DATE, CDate::FromIsoDate(fattura.GetDate()));
    // A zero total leaves the cell empty instead of showing a zero.
    modificata |= riga.CampoDatiSetSeDiverso(C::CD_INVOICE_AMOUNT_TOTAL,
                                             totale.IsZero() ? QString() : totale.GetAsQString());
    // The text is written back after the calculation, so the stored JSON agrees with the total
    // shown in the row.
    modificata |=
        riga.CampoDatiSetSeDiverso(C::CD_INVOICE_JSON, fattura.ToJson(QJsonDocument::Compact));
    return modificata;
}

// Shared by the two checks below. It refuses only an edit of number, description or date in a row
// whose JSON does not read. The JSON column itself stays editable, otherwise the user could not
// correct the text.
bool Invoices::IsModificaFatturaConsentita(const PosizioneCella &posizione)
{
    if (posizione.idTabella != ID_TAB_FATTURE || !IsDocumentInfo(posizione.campo))
        return true;
    KorCartella *cartella = GetCartella();
    KDTabDati *tabella = cartella ? cartella->GetDataUnit(ID_TAB_FATTURE) : nullptr;
    TipoRiga riga;
    // With no row to look at there is nothing to refuse here, and the decision is left to Flex.
    if (!tabella || !tabella->GetRiga(posizione, riga))
        return true;
    const QString motivo = MotivoNonValida(riga.CampoDatiGetString(C::CD_INVOICE_JSON));
    if (motivo.isEmpty())
        return true;
    AvvisoNonValida(tabella, posizione.riga, motivo);
    return false;
}

bool Invoices::ControllaModificaRiga(const PosizioneCella &posizione)
{
    // The own check comes first: when it refuses, the user already has the message and Flex is not
    // asked.
    return IsModificaFatturaConsentita(posizione) && Flex::ControllaModificaRiga(posizione);
}

bool Invoices::ConsentiRinominaCampo(const PosizioneCella &posizione, const QString &testo)
{
    return IsModificaFatturaConsentita(posizione) && Flex::ConsentiRinominaCampo(posizione, testo);
}

// Runs in three steps whose order matters: the JSON and the columns are brought in step, Flex does
// its own pass on the updated row, and the message about an unreadable JSON is added last. For
// example, when the number is changed from 14 to 15, ScriviDocumentInfo puts 15 into the JSON and
// the row is stored before Flex sees it.
bool Invoices::RicalcolaRiga(const PosizioneCella &posizione)
{
    KorCartella *cartella = GetCartella();
    KDTabDati *tabella = cartella ? cartella->GetDataUnit(posizione.idTabella) : nullptr;
    if (!tabella)
        return true;
    // The reason of a text that does not read, once the row's text was read
    // here: Flex's pass leaves that text as it is.
    bool letta = false;
    QString motivo;
    if (posizione.idTabella == ID_TAB_FATTURE && posizione.idLista == RigaList::IdListaBase) {
        RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
        if (righe.IsIndiceValido(posizione.riga)) {
            // The work is done on a copy, which goes back into the list only if something changed;
            // the views are then told to redraw just this row.
            TipoRiga riga = righe.At(posizione.riga);
            bool modificata = false;
            if (IsDocumentInfo(posizione.campo)) {
                modificata = ScriviDocumentInfo(riga, posizione.campo, motivo);
                // Set even when the text read well, so that an empty motivo counts as an answer
                // and the JSON is not parsed again below.
                letta = true;
            } else if (posizione.campo == C::CD_INVOICE_JSON
                       || posizione.campo == PosizioneCella::CAMPO_RIGA
                       || posizione.campo == PosizioneCella::CAMPO_RIGA_SOSTITUITA) {
                modificata = RefreshInvoiceRow(riga, &motivo);
                letta = true;
            }
            if (modificata) {
                righe.SetRiga(posizione.riga, riga);
                tabella->NotifyViewRowsDataChanged(posizione.riga, 1);
            }
        }
    }
    Flex::RicalcolaRiga(posizione);
    // After Flex's pass, which clears the row's messages.
    if (posizione.idTabella == ID_TAB_FATTURE) {
        TipoRiga riga;
        // Reached for the other fields, such as the notes. Flex's pass has cleared the message of
        // an unreadable JSON, so the text is checked again to put the message back.
        if (!letta && tabella->GetRiga(posizione, riga))
            motivo = MotivoNonValida(riga.CampoDatiGetString(C::CD_INVOICE_JSON));
        if (!motivo.isEmpty())
            AvvisoNonValida(tabella, posizione.riga, motivo);
    }
    return true;
}

// Works on text alone and touches no row. A text that does not read comes back as the error object
// from which MotivoNonValida takes the reason.
QString Invoices::CalculateInvoiceJson(const QString &json)
{
    JsonInvoice fattura(json);
    // The calculation would clear the parse error and answer an empty invoice.
    if (!fattura.HasErrors())
        fattura.Calculate();
    return fattura.ToJson(QJsonDocument::Compact);
}

QString Invoices::GetInvoiceJson(int riga)
{
    const KorCartella *cartella = GetCartella();
    const KDTabDati *fatture = cartella ? cartella->GetDataUnit(ID_TAB_FATTURE) : nullptr;
    QString testo;
    // An index out of range gives an empty text, which the caller cannot tell from a row without
    // an invoice.
    if (fatture && riga >= 0 && riga < fatture->GetNumeroRighe())
        fatture->CampoDatiGet(riga, C::CD_INVOICE_JSON, testo);
    return testo;
}

QString Invoices::GetInvoiceNewId() const
{
    const KorCartella *cartella = GetCartella();
    const KDTabDati *fatture = cartella ? cartella->GetDataUnit(ID_TAB_FATTURE) : nullptr;
    // The new id is one more than the highest numeric id; gaps are not filled. With the ids "7", "
    // 12 " and "A-20" the last is skipped and the result is "13"; with no rows it is "1".
    qlonglong massimo = 0;
    const int righe = fatture ? fatture->GetNumeroRighe() : 0;
    for (int riga = 0; riga < righe; ++riga) {
        QString testo;
        fatture->CampoDatiGet(riga, B::CD_BASE_ROW_ID, testo);
        bool numero = false;
        // The conversion also fails for numbers too large for 64 bits, so such ids are skipped
        // like those with letters.
        const qlonglong id = testo.trimmed().toLongLong(&numero);
        if (numero && id > massimo)
            massimo = id;
    }
    return QString::number(massimo + 1);
}

int Invoices::GetInvoiceRow(const QString &id) const
{
    const KorCartella *cartella = GetCartella();
    const KDTabDati *fatture = cartella ? cartella->GetDataUnit(ID_TAB_FATTURE) : nullptr;
    const int righe = fatture ? fatture->GetNumeroRighe() : 0;
    for (int riga = 0; riga < righe; ++riga) {
        QString testo;
        fatture->CampoDatiGet(riga, B::CD_BASE_ROW_ID, testo);
        // The ids are compared as plain text, without the trimming done in GetInvoiceNewId: "7"
        // does not find "007" or " 7". If an id occurs twice, the first row is returned.
        if (testo == id)
            return riga;
    }
    return -1;
}

// Returns the row that holds the invoice, or -1 when there is no invoices table or the row could
// not be added.
int Invoices::SaveInvoice(int riga, const QString &json)
{
    KorCartella *cartella = GetCartella();
    KDTabDati *fatture = cartella ? cartella->GetDataUnit(ID_TAB_FATTURE) : nullptr;
    if (!fatture)
        return -1;
    // Every index outside the table asks for a new invoice, so a -1 from GetInvoiceRow can be
    // passed on directly.
    if (riga < 0 || riga >= fatture->GetNumeroRighe()) {
        TipoRiga nuova;
        nuova.CampoDatiSetString(C::CD_INVOICE_JSON, json);
        // Fills the columns before the row is added, so it enters the table complete and in one
        // undo step. A JSON that does not read is kept as given, with the columns left empty.
        RefreshInvoiceRow(nuova);
        RigaList righe;
        righe.AppendRiga(nuova, false);
        if (!cartella->AggiungiRighe(
                fatture, righe, true, InvoicesText(InvoicesText::UNDO_AGGIUNGIFATTURA)))
            return -1;
        // Counted after the addition: with 4 rows before, there are now 5 and the new one has
        // index 4.
        return fatture->GetNumeroRighe() - 1;
    }
    TipoRiga copia;
    fatture->GetRiga(riga, copia);
    // Only the JSON is replaced in the copy. The columns taken from it are refreshed in
    // RicalcolaRiga, when it is called for the JSON field or for the whole row.
    copia.CampoDatiSetString(C::CD_INVOICE_JSON, json);
    cartella->ModificaRiga(fatture, riga, copia);
    return riga;
}

QString Invoices::TestiTemplates()
{
    return FlexText(FlexText::TAB_INVOICES_TEMPLATES).GetTextProgramma();
}
