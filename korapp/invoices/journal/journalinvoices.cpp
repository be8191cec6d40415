/*
 * Turns the calculated journal of the accounting application into a flat list of typed rows:
 * counterparties, invoice documents, line items, totals and transactions, with plain columns and,
 * except for totals, a JSON text. Invoices() resets the state, loads currencies and roundings and
 * lets Build() add the rows in stages, where later stages read what earlier ones added. Meanwhile
 * m_oggetti keeps JSON objects by row number and m_indice row numbers by counterparty, invoice and
 * kind, so both are dropped once the sort moves the rows. The queries and CreateTable() then read
 * the finished list.
 */
#include "korapp/invoices/journal/journalinvoices.h"

#include "base/document/korcartella.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "korapp/contbase/clientifornitoritext.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/customers/clientifornitoridati.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/tipocalciva.h"
#include "korapp/invoices/clientifornitori_parametri.h"
#include "korapp/invoices/clientifornitorimsg.h"
#include "korapp/invoices/journal/invoicecolumns.h"
#include "korapp/invoices/jsoninvoice.h"
#include "system/cdate.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"
#include "system/jsontesto.h"
#include "system/langmodule.h"
#include "system/lavoroparallelo.h"
#include "system/struccampichiavisort.h"
#include "system/tipocampoconparti.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QMetaEnum>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {

using J = JournalTransactions;
using C = InvoiceColumns;

// Fields read from the rows of the journal. kTipoDocumento may hold further parts, as in
// "10:tot:1", while kInvoiceDocType below is compared as a whole with "10" and "12".
constexpr int kData = 1010;
constexpr int kDescrizione = 1012;
constexpr int kTipoDocumento = 1030;
constexpr int kFattura = 1031;
constexpr int kStampata = 1033;
constexpr int kQuantita = 1035;
constexpr int kUnita = 1036;
constexpr int kPrezzo = 1037;
constexpr int kNumeroVoce = 1038;
constexpr int kCodiceIva = 1111;
constexpr int kContoRiga = 1350;

// Invoice values that the calculated journal already carries on its rows. The methods that add
// rows copy them and do not work them out again.
constexpr int kInvoiceStatus = 2050;
constexpr int kInvoiceDueDate = 2051;
constexpr int kInvoiceDaysPastDue = 2052;
constexpr int kInvoiceLastReminder = 2053;
constexpr int kInvoiceLastReminderDate = 2054;
constexpr int kInvoiceIssueDate = 2055;
constexpr int kInvoicePaymentDate = 2056;
constexpr int kInvoiceDuePeriod = 2057;
constexpr int kInvoiceRowSide = 2058;
constexpr int kInvoiceExpectedDate = 2059;
constexpr int kInvoiceDocType = 2060;
constexpr int kInvoiceAccountId = 2061;
constexpr int kInvoiceCurrency = 2062;

// Fields of the accounts table. kContoSaldo is written as "balance_base_currency";
// kContoSaldoValuta takes its place as "balance" only with multi-currency accounting.
constexpr int kContoId = 1011;
constexpr int kContoValuta = 1050;
constexpr int kContoSaldo = 1025;
constexpr int kContoSaldoValuta = 1052;

constexpr int kIdTabella = 163;
constexpr int kTipoTabella = 990;
constexpr int kStileTotale = 120 | 1024;
constexpr int kStileControparte = 140 | 1024;

// Stands in place of an invoice number, and as status, on the transactions that carry an opening
// balance. Such rows get no total row of their own but count in the sums of their counterparty.
const QString kApertura = QStringLiteral("openBalance");

// An empty date stays an empty text in the JSON and is not handed to the conversion.
QString Iso(const QString &data)
{
    if (data.isEmpty())
        return QString();
    return CDate::ToIsoDate(data);
}

// The kind's text, made once: the loops over the rows compare with it.
const QString &Tipo(int tipo)
{
    // The enum value is the index into this array, so the order here must follow RowType starting
    // at 0. A kind added to the enum needs its entry at the same place and the upper bound below
    // moved.
    static const QString testi[] = {JournalInvoices::RowTypeToText(JournalInvoices::Counterparty),
                                    JournalInvoices::RowTypeToText(JournalInvoices::InvoiceDocument),
                                    JournalInvoices::RowTypeToText(JournalInvoices::InvoiceLineItem),
                                    JournalInvoices::RowTypeToText(JournalInvoices::InvoiceTotal),
                                    JournalInvoices::RowTypeToText(JournalInvoices::Transaction)};
    static const QString nessuno;
    return tipo >= JournalInvoices::Counterparty && tipo <= JournalInvoices::Transaction ? testi[tipo] : nessuno;
}

// Account and number apart: "110" + "1F9" and "1101" + "F9" are two invoices.
QString Chiave(const QString &conto, const QString &fattura)
{
    return conto + QChar(0x1f) + fattura;
}

// Keeps the three amount columns in step: the balance has the signed amount, and either debit or
// credit has it without sign. "108.00" gives debit "108.00"; "-50.00" gives balance "-50.00" and
// credit "50.00". The other column is removed first, so a row that is written a second time cannot
// keep the side of its former sign. An empty amount leaves debit and credit absent.
void ImpostaImporto(TipoRiga &riga, const QString &importo)
{
    riga.CampoDatiSetString(C::CD_BALANCECURRENCY, importo);
    riga.CampoDatiRemove(C::CD_DEBITCURRENCY);
    riga.CampoDatiRemove(C::CD_CREDITCURRENCY);
    if (importo.isEmpty())
        return;
    if (CStringNumero::ImportoGetSign(importo) < 0)
        riga.CampoDatiSetString(C::CD_CREDITCURRENCY, CStringNumero::ImportoInvertiSegno(importo));
    else
        riga.CampoDatiSetString(C::CD_DEBITCURRENCY, importo);
}

// A sum of amount texts that gives what adding them one by one with
// CStringNumero::ImportoAddiziona gives. Plain texts with no more decimals
// than the rounding keep every step exact, so they are added as decimals and
// the text is written once; from the first other text on, step by step.
class SommaTesti
{
public:
    // Tells whether a text may be added as a decimal without a rounding step. With two decimals
    // "-12.50" passes, "12.345" does not because its third decimal would be rounded, and "12." or
    // "-" do not because digits are missing. The empty text passes.
    static bool Semplice(const QString &testo, const CArrotonda &arrotonda)
    {
        const QChar *c = testo.constData();
        const int n = testo.size();
        int i = n > 0 && c[0] == QLatin1Char('-') ? 1 : 0;
        const int inizio = i;
        while (i < n && c[i] >= QLatin1Char('0') && c[i] <= QLatin1Char('9'))
            ++i;
        // Digits before the point, without the sign. More than 15 of them send the text to the
        // step-by-step way.
        const int cifre = i - inizio;
        if (i == n)
            return n == 0 || (cifre > 0 && cifre <= 15);
        if (cifre == 0 || cifre > 15 || c[i] != QLatin1Char('.'))
            return false;
        const int punto = ++i;
        while (i < n && c[i] >= QLatin1Char('0') && c[i] <= QLatin1Char('9'))
            ++i;
        // Roundings to more decimals than this go step by step, as do all of
        // another kind.
        const int decimali = arrotonda.GetDecimals() >= 1 && arrotonda.GetDecimals() <= 10 ? arrotonda.GetDecimals() : 0;
        return i == n && i > punto && i - punto <= decimali;
    }
    // The caller gives the decimal along with its text, so that one conversion serves both the
    // invoice's sum and the counterparty's.
    void Aggiungi(const QString &testo, bool semplice, const CDecimal &valore, const CArrotonda &arrotonda)
    {
        if (!m_passi && semplice) {
            m_valore += valore;
            return;
        }
        // The first text that is not plain ends the decimal way for good: the sum so far is
        // written as text, and from then on plain texts are added to that text too. Going back to
        // decimals would lose the rounding after each step.
        if (!m_passi) {
            m_testo = m_valore.GetAsQString(arrotonda);
            m_passi = true;
        }
        m_testo = CStringNumero::ImportoAddiziona(m_testo, testo, arrotonda);
    }
    QString Testo(const CArrotonda &arrotonda) const { return m_passi ? m_testo : m_valore.GetAsQString(arrotonda); }

private:
    CDecimal m_valore;
    QString m_testo;
    bool m_passi = false;
};

// Debit, credit and balance of an invoice or a counterparty.
struct Somme
{
    SommaTesti somme[3];
};

// (JSON key, accounts column) of the counterparty's "customer_info".
const struct
{
    const char *chiave;
    int colonna;
} kCampiCliente[] = {
    {"currency", 1050},  {"courtesy", 1100},      {"first_name", 1101},        {"last_name", 1116},
    {"business_name", 1102}, {"address1", 1104}, {"address2", 1105},         {"address3", 1106},
    {"postal_code", 1107}, {"city", 1108},        {"state", 1109},             {"country", 1110},
    {"country_code", 1117}, {"lang", 1118},       {"phone", 1111},             {"mobile", 1113},
    {"fax", 1112},          {"email", 1114},      {"web", 1115},               {"payment_term_days", 1134},
    {"credit_limit", 1126}, {"member_fee", 1127}, {"bank_name", 1130},         {"iban_number", 1133},
    {"bank_account", 1131}, {"bank_clearing", 1132}, {"vat_number", 1040},     {"fiscal_number", 1041},
};

// (JSON key, markup sub-key) of an address.
const struct
{
    const char *chiave;
    const char *sottoChiave;
} kIndirizzo[] = {
    {"first_name", "fna"}, {"last_name", "lna"},   {"business_name", "bna"}, {"address1", "str1"},
    {"address2", "str2"},  {"address3", "str3"},   {"postal_code", "cod"},   {"city", "cit"},
    {"state", "sta"},      {"country", "cou"},
};

// Parallel to the list made in LoadCompanyAddress(): the key at position 6, "postal_code", takes
// the value at position 6, csAddressZip. Inserting or moving an entry in one list only shifts the
// values under wrong keys from there on.
const char *const kChiaviFornitore[] = {"courtesy", "business_name", "first_name", "last_name", "address1",
                                        "address2", "postal_code",   "city",       "state",     "country",
                                        "web",      "email",         "phone",      "mobile",    "fax",
                                        "fiscal_number", "vat_number"};

} // namespace

JournalInvoices::JournalInvoices(KorCartella *cartella)
    : m_cartella(cartella)
    , m_markup(cartella)
{
    Clear();
}

JournalInvoices::~JournalInvoices() = default;

// Brings the object back to the state before a calculation, so that a second call of Invoices()
// cannot mix the rows of two runs. The index, the cached objects and the set of items without text
// hold numbers of rows in m_righe and must be emptied with it. m_dataRiferimento is left alone: a
// reference date set before still reaches the journal in Build().
void JournalInvoices::Clear()
{
    m_messaggi.clear();
    m_righe.Clear();
    m_indice.clear();
    m_indiceValido = false;
    m_oggetti.clear();
    m_vociSenzaTesto.clear();
    m_arrotonda = CArrotonda();
    m_multiDivisa = false;
    m_divisaBase.clear();
    m_arrotondamenti.clear();
    m_indirizzo = QStringList();
    for (int i = 0; i < 17; ++i)
        m_indirizzo.append(QString());
}

// Without a document the seventeen empty texts from Clear() remain, and GetSupplierInfo() then
// gives an empty object.
void JournalInvoices::LoadCompanyAddress()
{
    if (!m_cartella)
        return;
    const ParametriCartella &p = m_cartella->GetParametri();
    m_indirizzo = QStringList{p.csAddressCourtesy, p.csAddressCompany, p.csAddressName, p.csAddressFamilyName,
                              p.csAddressStreet1,  p.csAddressStreet2, p.csAddressZip,  p.csAddressCity,
                              p.csAddressRegion,   p.csAddressCountry, p.csAddressWeb,  p.csAddressEmail,
                              p.csAddressPhone,    p.csAddressMobile,  p.csAddressFax,  p.csAddressFiscalNumber,
                              p.csAddressVatNumber};
}

// The text is the name of the enumerator itself. It is written both in the object type column and
// as the outer key of the JSON, so renaming an enumerator changes the data the rows carry.
QString JournalInvoices::RowTypeToText(int tipo)
{
    if (tipo < Counterparty || tipo > Transaction)
        return QString();
    return QString::fromLatin1(QMetaEnum::fromType<RowType>().valueToKey(tipo));
}

// An empty object gives an empty text and not "{}". CompleteInvoiceDocuments() relies on an empty
// text meaning that there is nothing to complete.
QString JournalInvoices::JsonToText(const QJsonObject &oggetto)
{
    if (oggetto.isEmpty())
        return QString();
    return JsonTesto::Compatto(oggetto);
}

// Empty text, text that does not parse and JSON that is no object all give an empty object. Only
// the latter two leave a message, so a caller that must tell them apart has to look at m_messaggi.
QJsonObject JournalInvoices::TextToJson(const QString &testo)
{
    if (testo.isEmpty())
        return QJsonObject();
    QJsonParseError errore;
    const QJsonDocument documento = QJsonDocument::fromJson(testo.toUtf8(), &errore);
    if (errore.error != QJsonParseError::NoError) {
        AggiungiMessaggio(errore.errorString());
        return QJsonObject();
    }
    if (!documento.isObject()) {
        AggiungiMessaggio(QStringLiteral("json is not an object"));
        return QJsonObject();
    }
    return documento.object();
}

// The message names the document and no row: row -1, column 0.
MsgItem JournalInvoices::MessaggioCartella(KorCartella *cartella, const QString &testo)
{
    MsgItem msg;
    msg.cartella = cartella;
    msg.riga = -1;
    msg.colonna = 0;
    msg.testo = testo;
    return msg;
}

void JournalInvoices::AggiungiMessaggio(const QString &testo)
{
    m_messaggi.append(MessaggioCartella(m_cartella, testo));
}

bool JournalInvoices::IsInvoiceDocType(const QString &tipo)
{
    return InvoiceMarkup::IsInvoiceDocType(tipo);
}

// Drops one leading full stop, comma or semicolon: ".1100" gives "1100", while "1100" stays as it
// is. Only the "number" of the customer is shortened; the rows keep the full account id, which the
// look-ups compare.
QString JournalInvoices::CounterpartyNumber(const QString &conto)
{
    if (conto.isEmpty())
        return QString();
    const QChar c = conto.at(0);
    if (c == QLatin1Char('.') || c == QLatin1Char(',') || c == QLatin1Char(';'))
        return conto.mid(1);
    return conto;
}

QString JournalInvoices::GetLocale() const
{
    const LangModule *lingua = m_cartella ? m_cartella->GetLangModule() : nullptr;
    if (!lingua)
        return QStringLiteral("en");
    QString nome = lingua->LocaleName();
    // A name such as "de_CH" is cut to "de"; names of up to three characters are kept whole.
    if (nome.size() > 3)
        nome = nome.left(2);
    return nome;
}

// ---------------------------------------------------------------------------

const RigaList &JournalInvoices::InvoicesCustomers(const QString &conto, const QString &fattura)
{
    return Invoices(false, conto, fattura);
}

const RigaList &JournalInvoices::InvoicesSuppliers(const QString &conto, const QString &fattura)
{
    return Invoices(true, conto, fattura);
}

// Common way of both public queries. The result is a reference to the member list, which the next
// call empties and fills again, so a caller that needs two results must copy the first. An empty
// account or invoice means no filter. Without the accounting application or its accounts table the
// list comes back empty.
const RigaList &JournalInvoices::Invoices(bool fornitori, const QString &conto, const QString &fattura)
{
    Clear();
    auto *conta = m_cartella ? qobject_cast<ContBase *>(m_cartella->GetApplicazione()) : nullptr;
    if (!conta || !m_cartella->GetDataUnit(ContBase::ID_TAB_CONTI))
        return m_righe;
    // These come after Clear(), which has just emptied them, and before LoadRoundings() and
    // Build(), which read them.
    m_arrotonda = m_cartella->GetParametri().arrotonda;
    m_multiDivisa = conta->GetDatiBaseConta().conMultiDivisa;
    m_divisaBase = conta->GetDatiBaseConta().divisaBase;
    LoadCompanyAddress();

    // Local copies: the filters set below hold for this call only and do not reach the settings
    // kept by the application. Both are made, and the reference picks one of them through the
    // common base.
    Clienti_Parametri clienti = conta->GetDatiBaseConta().parametriClienti;
    Fornitori_Parametri fornitoriParam = conta->GetDatiBaseConta().parametriFornitori;
    ClientiFornitori_Parametri &parametri = fornitori ? static_cast<ClientiFornitori_Parametri &>(fornitoriParam)
                                                      : static_cast<ClientiFornitori_Parametri &>(clienti);
    parametri.filtraSingoloConto = !conto.isEmpty();
    parametri.csSingoloConto = conto;
    parametri.filtraSingoloDocumento = !fattura.isEmpty();
    parametri.csSingoloDocumento = fattura;

    LoadRoundings(parametri);
    Build(conta, parametri);
    // Runs before the sort, so the first account met for an invoice number is the first one in the
    // order the documents were added.
    CheckInvoiceCounterparties();

    // Counterparty, then invoice, then kind. A counterparty's own row has no invoice number.
    StruCampiChiaviSort chiavi;
    chiavi.campoChiave[0] = C::CD_REFCOUNTERPARTY;
    chiavi.ascendente[0] = true;
    chiavi.campoChiave[1] = C::CD_REFINVOICE;
    chiavi.ascendente[1] = true;
    chiavi.campoChiave[2] = C::CD_OBJECTTYPE;
    chiavi.ascendente[2] = true;
    m_righe.Sort(chiavi);
    // The sort has moved the rows, and both the index and the cached objects are by row number.
    // Dropping them makes the next query build the index afresh and read the objects from the JSON
    // texts, which are complete by now.
    m_indiceValido = false;
    m_oggetti.clear();
    return m_righe;
}

// Fills the map from currency to rounding of the invoice total, which goes out as "rounding_total"
// of each document. A currency the map lacks gives an empty text there.
void JournalInvoices::LoadRoundings(const ClientiFornitori_Parametri &parametri)
{
    m_arrotondamenti.clear();
    auto *conta = m_cartella ? qobject_cast<ContBase *>(m_cartella->GetApplicazione()) : nullptr;
    // Invoices() has set the base currency already; it is fetched here only when it is still
    // empty.
    if (m_divisaBase.isEmpty() && conta)
        m_divisaBase = conta->GetDatiBaseConta().divisaBase;
    if (!m_divisaBase.isEmpty())
        m_arrotondamenti.insert(m_divisaBase, parametri.csArrotondamentoFatturaDivisaBase);
    const KDTabDati *cambi = m_cartella ? m_cartella->GetDataUnit(ContBase::ID_TAB_CAMBI) : nullptr;
    if (m_multiDivisa && cambi) {
        // The exchange rate table comes second and insert() replaces, so a row with the base
        // currency takes the place of the value from the parameters. Of several rows with one
        // currency the last counts.
        for (int i = 0; i < cambi->GetNumeroRighe(); ++i) {
            QString valuta, arrotondamento;
            cambi->CampoDatiGet(i, 1010, valuta);
            cambi->CampoDatiGet(i, 1012, arrotondamento);
            if (!valuta.isEmpty())
                m_arrotondamenti.insert(valuta, arrotondamento);
        }
    }
    // Runs last, over what both sources gave: an empty rounding for CHF becomes 0.05, a given one
    // is kept. No entry is made for CHF when neither source names it.
    for (auto it = m_arrotondamenti.begin(); it != m_arrotondamenti.end(); ++it) {
        if (it.key() == QLatin1String("CHF") && it.value().isEmpty())
            it.value() = QStringLiteral("0.05");
    }
}

// Calculates the journal and turns its rows into the list. The first loop adds documents, totals
// and transactions; the stages after it complete them. If the journal cannot be calculated the
// list stays empty.
void JournalInvoices::Build(ContBase *conta, ClientiFornitori_Parametri &parametri)
{
    if (!conta || !m_cartella->GetDataUnit(ContBase::ID_TAB_CONTI))
        return;
    ClientiFornitoriDati dati(conta, &parametri);
    dati.GetGiornale().SetDataRiferimento(m_dataRiferimento);
    if (!dati.CalcolaGiornale())
        return;
    // Held by shared pointer until the end of the method, because the loop and
    // AddInvoiceLineItems() read the rows by reference.
    const QSharedPointer<JournalTransactions> journal = dati.GetGiornale().GetJournal();
    if (!journal)
        return;
    const RigaList &righe = journal->GetRighe();
    const QString filtro = parametri.filtraSingoloDocumento ? parametri.csSingoloDocumento : QString();
    // The result is not needed: after a failed load there are no items, and notes, addresses and
    // terms stay empty.
    m_markup.Load(righe, filtro);
    const int lato = parametri.GetLato();
    QSet<QString> fattureViste;
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        // The journal has rows of both customers and suppliers; only those of the side asked for
        // go on.
        if (riga.CampoDatiGetInt(kInvoiceRowSide) != lato)
            continue;
        const QString conto = riga.CampoDatiGetString(kInvoiceAccountId);
        if (conto.isEmpty())
            continue;
        if (parametri.filtraSingoloConto && conto != parametri.csSingoloConto)
            continue;
        const QString fattura = riga.CampoDatiGetString(kFattura);
        if (!filtro.isEmpty() && filtro != fattura)
            continue;
        // A row of an invoice or credit note leads to the document, any other row is a transaction
        // such as a payment. Further rows of the same invoice are not lost here:
        // AddInvoiceLineItems() goes through the journal again for them.
        if (IsInvoiceDocType(riga.CampoDatiGetString(kInvoiceDocType))) {
            const QString chiave = Chiave(conto, fattura);
            // The key joins account and number, so the same number under two accounts gives two
            // documents, which CheckInvoiceCounterparties() then reports.
            if (!fattureViste.contains(chiave)) {
                fattureViste.insert(chiave);
                AddInvoiceDocument(riga);
                AddInvoiceTotal(riga);
            }
        } else {
            AddTransaction(conta, riga);
            AddInvoiceTotal(riga);
        }
    }
    // The order of these stages is fixed. AddCounterparties() collects the accounts from the rows
    // added so far. A document is completed from its items, its transactions and its counterparty.
    // ScriviTestiVoci() writes the items which that completion left without text, and the totals
    // need the amounts it puts in the item rows.
    AddInvoiceLineItems(conta, parametri, righe);
    AddCounterparties(conta);
    CompleteInvoiceDocuments();
    ScriviTestiVoci();
    CalculateTotals();
}

// Adds the row of the document with the first two parts of its JSON, "document_info" and
// "payment_info"; CompleteInvoiceDocuments() adds the others. A row without account or invoice
// number gives no document.
void JournalInvoices::AddInvoiceDocument(const TipoRiga &riga)
{
    // The document refers to J_ACCOUNT, while its items and transactions refer to
    // kInvoiceAccountId. It finds them only where both fields hold the same account.
    const QString conto = riga.CampoDatiGetString(J::J_ACCOUNT);
    const QString fattura = riga.CampoDatiGetString(kFattura);
    if (conto.isEmpty() || fattura.isEmpty())
        return;
    const QString valuta = riga.CampoDatiGetString(kInvoiceCurrency);
    TipoRiga nuova;
    nuova.CampoDatiSetString(C::CD_REFCOUNTERPARTY, conto);
    nuova.CampoDatiSetString(C::CD_REFINVOICE, fattura);
    nuova.CampoDatiSetString(C::CD_OBJECTTYPE, Tipo(InvoiceDocument));
    nuova.CampoDatiSetString(C::CD_DATE, riga.CampoDatiGetString(kInvoiceIssueDate));
    nuova.CampoDatiSetString(C::CD_CURRENCY, valuta);
    // Pairs of target and source field. The dates go into the columns as the journal has them, and
    // into the JSON below through Iso().
    const int colonne[][2] = {{C::CD_INVOICEEXPECTEDDATE, kInvoiceExpectedDate},
                              {C::CD_INVOICEDUEDATE, kInvoiceDueDate},
                              {C::CD_INVOICEDUEPERIOD, kInvoiceDuePeriod},
                              {C::CD_INVOICEDAYSPASTDUE, kInvoiceDaysPastDue},
                              {C::CD_INVOICEPAYMENTDATE, kInvoicePaymentDate},
                              {C::CD_INVOICELASTREMINDER, kInvoiceLastReminder},
                              {C::CD_INVOICELASTREMINDERDATE, kInvoiceLastReminderDate},
                              {C::CD_STATUS, kInvoiceStatus},
                              {J::J_TABLE_ORIGIN, J::J_TABLE_ORIGIN},
                              {J::J_ROW_ORIGIN, J::J_ROW_ORIGIN}};
    for (const auto &c : colonne)
        nuova.CampoDatiSetString(c[0], riga.CampoDatiGetString(c[1]));

    std::vector<JsonTesto::MembroTesto> membriInfo = {
        {QStringLiteral("currency"), valuta},
        {QStringLiteral("date"), Iso(riga.CampoDatiGetString(kInvoiceIssueDate))},
        {QStringLiteral("description"), QString()},
        {QStringLiteral("doc_type"), riga.CampoDatiGetString(kInvoiceDocType)},
        {QStringLiteral("locale"), GetLocale()},
        {QStringLiteral("number"), fattura},
        {QStringLiteral("origin_row"), riga.CampoDatiGetString(J::J_ROW_ORIGIN)},
        {QStringLiteral("origin_table"), riga.CampoDatiGetString(J::J_TABLE_ORIGIN)},
        {QStringLiteral("printed"), riga.CampoDatiGetString(kStampata)},
        {QStringLiteral("rounding_total"), m_arrotondamenti.value(valuta)},
        {QStringLiteral("type"), QStringLiteral("invoice")}};
    // Greetings and title become members only when the invoice has such markup rows; several of
    // them are joined with a comma.
    const QStringList saluti = m_markup.Find(fattura, QStringLiteral("gre"));
    if (!saluti.isEmpty())
        membriInfo.push_back({QStringLiteral("greetings"), saluti.join(QLatin1String(", "))});
    const QStringList titolo = m_markup.Find(fattura, QStringLiteral("tit"));
    if (!titolo.isEmpty())
        membriInfo.push_back({QStringLiteral("title"), titolo.join(QLatin1String(", "))});
    QJsonObject info = JsonTesto::OggettoDiTesti(membriInfo);
    // Added apart from the others because it is a number in the JSON, not a text.
    info.insert(QStringLiteral("decimals_amounts"), m_arrotonda.GetDecimals());

    const QJsonObject pagamento = JsonTesto::OggettoDiTesti(
        {{QStringLiteral("date_expected"), Iso(riga.CampoDatiGetString(kInvoiceExpectedDate))},
         {QStringLiteral("due_date"), Iso(riga.CampoDatiGetString(kInvoiceDueDate))},
         {QStringLiteral("payment_date"), Iso(riga.CampoDatiGetString(kInvoicePaymentDate))},
         {QStringLiteral("last_reminder_date"), Iso(riga.CampoDatiGetString(kInvoiceLastReminderDate))},
         {QStringLiteral("due_days"), riga.CampoDatiGetString(kInvoiceDaysPastDue)},
         {QStringLiteral("last_reminder"), riga.CampoDatiGetString(kInvoiceLastReminder)},
         {QStringLiteral("due_period"), riga.CampoDatiGetString(kInvoiceDuePeriod)}});

    QJsonObject documento;
    documento.insert(QStringLiteral("document_info"), info);
    documento.insert(QStringLiteral("payment_info"), pagamento);
    QJsonObject json;
    // The text has the document under its kind, whereas Appendi() is given the inner object.
    // Oggetto() returns that inner object in both cases, from the cache or from the text.
    json.insert(Tipo(InvoiceDocument), documento);
    nuova.CampoDatiSetString(C::CD_JSONDATA, JsonToText(json));
    Appendi(nuova, documento);
}

// Adds an empty total row, whose amounts CalculateTotals() fills in. It is called for documents
// and transactions alike, so a payment whose invoice is not in the journal still gets a total.
// Rows without invoice number share one total per account.
void JournalInvoices::AddInvoiceTotal(const TipoRiga &riga)
{
    const QString conto = riga.CampoDatiGetString(J::J_ACCOUNT);
    const QString fattura = riga.CampoDatiGetString(kFattura);
    if (conto.isEmpty() || fattura == kApertura)
        return;
    // One total for an account and invoice: the first row gives the dates and the status, later
    // ones add nothing. This look-up builds the index while rows are still being added, which is
    // why Appendi() has to keep it up to date.
    if (FindRow(conto, fattura, Tipo(InvoiceTotal), QString()) >= 0)
        return;
    TipoRiga nuova;
    nuova.CampoDatiSetString(C::CD_REFCOUNTERPARTY, conto);
    nuova.CampoDatiSetString(C::CD_REFINVOICE, fattura);
    nuova.CampoDatiSetString(C::CD_OBJECTTYPE, Tipo(InvoiceTotal));
    nuova.CampoDatiSetString(C::CD_CURRENCY, riga.CampoDatiGetString(kInvoiceCurrency));
    nuova.CampoDatiSetString(C::CD_DATE, riga.CampoDatiGetString(kInvoiceIssueDate));
    const int colonne[][2] = {{C::CD_INVOICEEXPECTEDDATE, kInvoiceExpectedDate},
                              {C::CD_INVOICEDUEDATE, kInvoiceDueDate},
                              {C::CD_INVOICEDUEPERIOD, kInvoiceDuePeriod},
                              {C::CD_INVOICEDAYSPASTDUE, kInvoiceDaysPastDue},
                              {C::CD_INVOICEPAYMENTDATE, kInvoicePaymentDate},
                              {C::CD_INVOICELASTREMINDER, kInvoiceLastReminder},
                              {C::CD_INVOICELASTREMINDERDATE, kInvoiceLastReminderDate},
                              {C::CD_STATUS, kInvoiceStatus},
                              {J::J_TABLE_ORIGIN, J::J_TABLE_ORIGIN},
                              {J::J_ROW_ORIGIN, J::J_ROW_ORIGIN}};
    for (const auto &c : colonne)
        nuova.CampoDatiSetString(c[0], riga.CampoDatiGetString(c[1]));
    Appendi(nuova);
}

// Goes through the accounts table on each call and takes the first row with that id. Empty means
// either an unknown account or an account without currency; callers treat both as no difference.
QString JournalInvoices::ValutaConto(ContBase *conta, const QString &conto) const
{
    const KDTabDati *conti = conta && m_cartella ? m_cartella->GetDataUnit(ContBase::ID_TAB_CONTI) : nullptr;
    if (!conti || conto.isEmpty())
        return QString();
    for (int i = 0; i < conti->GetNumeroRighe(); ++i) {
        QString id;
        conti->CampoDatiGet(i, kContoId, id);
        if (id == conto) {
            QString valuta;
            conti->CampoDatiGet(i, kContoValuta, valuta);
            return valuta;
        }
    }
    return QString();
}

// Fills the VAT data of a row and returns false, with both outputs as they were, when the row has
// no code or the bracketed code cannot be read.
bool JournalInvoices::IvaRiga(ContBase *conta, const TipoRiga &riga, QString &importo, Iva &iva) const
{
    const QString codice = riga.CampoDatiGetString(kCodiceIva);
    if (codice.isEmpty())
        return false;
    TipoCalcIva calcolo(conta);
    // A code in brackets, such as "[V80]", is calculated here from the amount, on a copy of the
    // row with the code "V80". The amount then becomes the taxable amount. For a code without
    // brackets the results stored in the row are read and the amount stays.
    if (codice.startsWith(QLatin1Char('[')) && codice.endsWith(QLatin1Char(']'))) {
        TipoRiga copia(riga);
        copia.CampoDatiSetString(kCodiceIva, codice.mid(1, codice.size() - 2));
        if (!calcolo.LeggiCodiceIva(copia))
            return false;
        calcolo.CalcolaRiga(copia, importo);
        importo = calcolo.csImponibile;
    } else {
        calcolo.LeggiRisultatiDaRiga(riga);
    }
    iva.codice = calcolo.csCodIva;
    iva.aliquota = calcolo.csPercIva;
    iva.imponibile = calcolo.csImponibile;
    iva.importoIva = calcolo.csImportoIva;
    iva.conto = calcolo.csContoIva;
    iva.tipoImporto = calcolo.importoBaseIs;
    return true;
}

// Adds a row for a payment or another entry that is no invoice, and also for an invoice row
// without number, which AddInvoiceLineItems() hands over.
void JournalInvoices::AddTransaction(ContBase *conta, const TipoRiga &riga)
{
    const QString conto = riga.CampoDatiGetString(kInvoiceAccountId);
    if (conto.isEmpty())
        return;
    TipoRiga nuova;
    nuova.CampoDatiSetString(C::CD_REFINVOICE, riga.CampoDatiGetString(kFattura));
    nuova.CampoDatiSetString(C::CD_REFCOUNTERPARTY, conto);
    nuova.CampoDatiSetString(C::CD_OBJECTTYPE, Tipo(Transaction));
    nuova.CampoDatiSetString(J::J_TABLE_ORIGIN, riga.CampoDatiGetString(J::J_TABLE_ORIGIN));
    nuova.CampoDatiSetString(J::J_ROW_ORIGIN, riga.CampoDatiGetString(J::J_ROW_ORIGIN));
    nuova.CampoDatiSetString(C::CD_STATUS, riga.CampoDatiGetString(kInvoiceStatus));
    nuova.CampoDatiSetString(C::CD_DATE, riga.CampoDatiGetString(J::J_DATE));
    nuova.CampoDatiSetString(C::CD_DESCRIPTION, riga.CampoDatiGetString(J::J_DESCRIPTION));

    QString valuta = riga.CampoDatiGetString(J::J_TRANSACTION_CURRENCY);
    if (valuta.isEmpty())
        valuta = m_divisaBase;
    QString importo = riga.CampoDatiGetString(J::J_AMOUNT_TRANSACTION_CURRENCY);
    const QString valutaFattura = riga.CampoDatiGetString(kInvoiceCurrency);
    // With an invoice in base currency and an entry in another one, the entry counts with its
    // J_AMOUNT in the invoice currency. A payment of 100 EUR with a J_AMOUNT of 95 on a CHF
    // invoice becomes 95 CHF. Otherwise the sums of the invoice would mix currencies.
    if (m_multiDivisa && !m_divisaBase.isEmpty() && valutaFattura == m_divisaBase && valutaFattura != valuta) {
        importo = riga.CampoDatiGetString(J::J_AMOUNT);
        valuta = valutaFattura;
    }
    // The sign is turned only in double-entry accounting, for account type 1 with a row side below
    // 1. It must come before the sign is noted, because the VAT step restores the noted one.
    if (riga.CampoDatiGetInt(kInvoiceRowSide) < 1 && riga.CampoDatiGetInt(J::J_ACCOUNT_TYPE) == 1 && conta
        && conta->IsContDoppia())
        importo = CStringNumero::ImportoInvertiSegno(importo);
    // Noted before the VAT step, which may replace the amount and works with positive values.
    const bool negativo = CStringNumero::ImportoGetSign(importo) < 0;
    Iva iva;
    if (IvaRiga(conta, riga, importo, iva) && !iva.aliquota.isEmpty()) {
        // The amount is put together again from taxable amount and VAT, both without sign. For
        // -100 and -8 this gives 108, and the sign noted above makes it -108.
        if (iva.tipoImporto != 0)
            importo = CStringNumero::ImportoAddiziona(CStringNumero::ImportoSetSegnoPositivo(iva.imponibile),
                                                      CStringNumero::ImportoSetSegnoPositivo(iva.importoIva),
                                                      m_arrotonda);
        if (negativo)
            importo = CStringNumero::ImportoInvertiSegno(importo);
        // When the VAT account is kept in another currency the transaction takes that currency and
        // its amount is emptied, since the figure at hand is not in it.
        if (m_multiDivisa && !iva.conto.isEmpty()) {
            const QString valutaConto = ValutaConto(conta, iva.conto);
            if (!valutaConto.isEmpty() && valutaConto != valuta) {
                valuta = valutaConto;
                importo.clear();
            }
        }
    }
    nuova.CampoDatiSetString(C::CD_CURRENCY, valuta);
    // The column and the "balance" in the JSON below come from the same text, so they agree.
    ImpostaImporto(nuova, importo);

    QJsonObject oggetto;
    oggetto.insert(QStringLiteral("date"), riga.CampoDatiGetString(J::J_DATE));
    oggetto.insert(QStringLiteral("description"), riga.CampoDatiGetString(J::J_DESCRIPTION));
    oggetto.insert(QStringLiteral("balance"), importo);
    oggetto.insert(QStringLiteral("balance_base_currency"), QString());
    oggetto.insert(QStringLiteral("currency"), valuta);
    oggetto.insert(QStringLiteral("origin_row"), riga.CampoDatiGetString(J::J_ROW_ORIGIN));
    oggetto.insert(QStringLiteral("origin_table"), riga.CampoDatiGetString(J::J_TABLE_ORIGIN));
    QJsonObject json;
    json.insert(Tipo(Transaction), oggetto);
    nuova.CampoDatiSetString(C::CD_JSONDATA, JsonToText(json));
    Appendi(nuova, oggetto);
}

// Goes through the journal a second time and adds the lines of the invoices. The JSON object of a
// line is cached with its row and its text left for later, because the calculation of the invoice
// changes it. Rows of other document types have become transactions in the first loop and are
// passed over.
void JournalInvoices::AddInvoiceLineItems(ContBase *conta,
                                          const ClientiFornitori_Parametri &parametri,
                                          const RigaList &righe)
{
    QHash<QString, int> indici;
    const int lato = parametri.GetLato();
    const TipoCampoConParti parti(QLatin1Char(':'));
    const QString filtro = parametri.filtraSingoloDocumento ? parametri.csSingoloDocumento : QString();
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        const int tipoConto = riga.CampoDatiGetInt(J::J_ACCOUNT_TYPE);
        QString importo = riga.CampoDatiGetString(J::J_AMOUNT_TRANSACTION_CURRENCY);
        // Rows of account type 8 pass whatever their side, as they belong to an invoice without
        // lying on the customer's or supplier's account.
        if (tipoConto != 8 && riga.CampoDatiGetInt(kInvoiceRowSide) != lato)
            continue;
        const QString conto = riga.CampoDatiGetString(kInvoiceAccountId);
        if (conto.isEmpty() || (parametri.filtraSingoloConto && conto != parametri.csSingoloConto))
            continue;
        const QString fattura = riga.CampoDatiGetString(kFattura);
        if (!filtro.isEmpty() && filtro != fattura)
            continue;
        if (!IsInvoiceDocType(riga.CampoDatiGetString(kInvoiceDocType)))
            continue;
        // Without a number there is no document to hold the line. The first loop of Build() gave
        // such a row a total but no transaction, so it is added as one here.
        if (fattura.isEmpty()) {
            AddTransaction(conta, riga);
            continue;
        }
        const QString chiave = Chiave(conto, fattura);
        const auto ultimo = indici.constFind(chiave);
        // The next index within the invoice, from 0. It is stored at the end of the loop, only
        // when a line was really added, so skipped rows leave no gap: line, address row, line
        // gives 0 and 1.
        const int indice = ultimo != indici.constEnd() ? ultimo.value() + 1 : 0;

        QString valuta = riga.CampoDatiGetString(J::J_TRANSACTION_CURRENCY);
        if (valuta.isEmpty())
            valuta = m_divisaBase;
        const QString valutaFattura = riga.CampoDatiGetString(kInvoiceCurrency);
        // Same change to base currency as in AddTransaction(), so that lines and payments of one
        // invoice can be summed.
        if (m_multiDivisa && !m_divisaBase.isEmpty() && valutaFattura == m_divisaBase && valutaFattura != valuta) {
            importo = riga.CampoDatiGetString(J::J_AMOUNT);
            valuta = valutaFattura;
        }
        // The side's own rows already carry the customer's sign; only rows
        // reached through the invoice (cost centres) are seen from the other side.
        if (tipoConto == 1 && riga.CampoDatiGetInt(kInvoiceRowSide) < 1) {
            // Double-entry accounting turns the sign of each row that gets here; income and
            // expense accounting only where the row's account field is filled and names the
            // journal account itself.
            if (conta && conta->IsContDoppia())
                importo = CStringNumero::ImportoInvertiSegno(importo);
            else if (conta && conta->IsEntrateUscite() && !riga.CampoDatiGetString(kContoRiga).isEmpty()
                     && riga.CampoDatiGetString(kContoRiga) == riga.CampoDatiGetString(J::J_ACCOUNT))
                importo = CStringNumero::ImportoInvertiSegno(importo);
        }
        // Decides under which names the amounts are written below: with VAT included, also for
        // rows without VAT, or excluded.
        bool ivaInclusa = true;
        const bool negativo = CStringNumero::ImportoGetSign(importo) < 0;
        Iva iva;
        const bool conIva = IvaRiga(conta, riga, importo, iva);
        if (conIva && !iva.aliquota.isEmpty()) {
            // The line is given by its taxable amount: with 100 taxable and 8 VAT it goes out as
            // "total_amount_vat_exclusive" 100, and the calculation of the invoice adds the VAT
            // from code and rate.
            if (iva.tipoImporto != 0) {
                ivaInclusa = false;
                importo = CStringNumero::ImportoSetSegnoPositivo(iva.imponibile);
            } else {
                importo = CStringNumero::ImportoSetSegnoPositivo(importo);
            }
            // Both branches above leave the amount without sign; a credit line gets its minus back
            // here.
            if (negativo)
                importo = CStringNumero::ImportoInvertiSegno(importo);
            if (m_multiDivisa && !iva.conto.isEmpty()) {
                // Unlike AddTransaction(), the amount stays for now. Whether it can be used is
                // decided below, by comparing the currency with the invoice's.
                const QString valutaConto = ValutaConto(conta, iva.conto);
                if (!valutaConto.isEmpty() && valutaConto != valuta)
                    valuta = valutaConto;
            }
        }
        QString quantita = riga.CampoDatiGetString(kQuantita);
        // A row with an amount but no quantity counts as one piece. After this an empty quantity
        // means that the amount is empty too, which makes the row a note.
        if (quantita.isEmpty() && !importo.isEmpty())
            quantita = QStringLiteral("1");
        const QString numeroVoce = CStringNumero::ImportoSetSegnoPositivo(riga.CampoDatiGetString(kNumeroVoce));
        quantita = CStringNumero::ImportoSetSegnoPositivo(quantita);
        QString prezzo = riga.CampoDatiGetString(kPrezzo);
        const CDecimal q(quantita);
        // The price is worked out from amount and quantity so that the two give the line's amount
        // again, up to rounding: 100 for 3 pieces gives 33.33 with two decimals. The quantity has
        // lost its sign above, so -50 for -2 pieces gives 2 at -25. The price in the row is kept
        // only where the quantity is empty, zero or not a number, which also avoids a division by
        // zero.
        if (!quantita.isEmpty() && !q.IsZero() && !q.IsNaN())
            prezzo = (CDecimal(importo) / q).GetAsQString(m_arrotonda);

        QString tipoVoce = QStringLiteral("item");
        const QString tipoDoc = riga.CampoDatiGetString(kTipoDocumento);
        const int numeroParti = parti.GetPartCount(tipoDoc);
        // A document type with parts is markup. Only "tot" is a line of the invoice, "10:tot:1" as
        // kind "total1"; addresses, notes and the like are read through m_markup and would
        // otherwise appear twice.
        if (numeroParti > 1 && IsInvoiceDocType(parti.GetPartByIndex(tipoDoc, 0))) {
            if (parti.GetPartByIndex(tipoDoc, 1) != QLatin1String("tot"))
                continue;
            tipoVoce = QStringLiteral("total") + parti.GetPartByIndex(tipoDoc, 2);
        } else if (tipoConto == 16 || quantita.isEmpty()) {
            tipoVoce = QStringLiteral("note");
        }
        // An invoice can hold one currency only. A line in another one is reported and stays in
        // the invoice with empty amount and price, so that its figure is not added to the others.
        // Lines without quantity have no amount and are not checked.
        if (m_multiDivisa && valutaFattura != valuta && !quantita.isEmpty()) {
            AggiungiMessaggio(ClientiFornitoriMsg(ClientiFornitoriMsg::ERRORE_FATTURA_DIVERSE_MONETE)
                                  .Arg(fattura)
                                  .Arg(valutaFattura)
                                  .Arg(valuta)
                                  .GetText(m_cartella ? m_cartella->GetLangModule() : nullptr));
            importo.clear();
            prezzo.clear();
        }
        // The amount goes out under one of two names, and so does the price within "unit_price";
        // both depend on the same flag, so a line cannot mix a price with VAT and a total without.
        const QJsonObject voce = JsonTesto::OggettoDiTesti(
            {{QStringLiteral("account_assignment"), conto},
             {QStringLiteral("description"), riga.CampoDatiGetString(J::J_DESCRIPTION)},
             {QStringLiteral("details"), QString()},
             {QStringLiteral("item_type"), tipoVoce},
             {QStringLiteral("mesure_unit"), riga.CampoDatiGetString(kUnita)},
             {QStringLiteral("number"), numeroVoce},
             {QStringLiteral("origin_row"), riga.CampoDatiGetString(J::J_ROW_ORIGIN)},
             {QStringLiteral("origin_table"), riga.CampoDatiGetString(J::J_TABLE_ORIGIN)},
             {QStringLiteral("quantity"), quantita},
             {QStringLiteral("index"), QString::number(indice)},
             {ivaInclusa ? QStringLiteral("total_amount_vat_inclusive") : QStringLiteral("total_amount_vat_exclusive"),
              importo}},
            QStringLiteral("unit_price"),
            {{ivaInclusa ? QStringLiteral("amount_vat_inclusive") : QStringLiteral("amount_vat_exclusive"), prezzo},
             {QStringLiteral("currency"), valuta},
             {QStringLiteral("vat_code"), iva.codice},
             {QStringLiteral("vat_rate"), CStringNumero::ImportoSetSegnoPositivo(iva.aliquota)}});
        // The text is written once the invoice is calculated (ScriviTestiVoci).
        TipoRiga nuova;
        // The row has no amount yet. CompleteInvoiceDocuments() writes the calculated total with
        // VAT, and CalculateTotals() sums that.
        nuova.CampoDatiSetString(C::CD_REFCOUNTERPARTY, conto);
        nuova.CampoDatiSetString(C::CD_REFINVOICE, fattura);
        nuova.CampoDatiSetString(C::CD_OBJECTTYPE, Tipo(InvoiceLineItem));
        nuova.CampoDatiSetString(C::CD_OBJECTINDEX, QString::number(indice));
        nuova.CampoDatiSetString(C::CD_DATE, riga.CampoDatiGetString(kInvoiceIssueDate));
        nuova.CampoDatiSetString(C::CD_DESCRIPTION, riga.CampoDatiGetString(J::J_DESCRIPTION));
        nuova.CampoDatiSetString(C::CD_CURRENCY, valuta);
        nuova.CampoDatiSetString(J::J_TABLE_ORIGIN, riga.CampoDatiGetString(J::J_TABLE_ORIGIN));
        nuova.CampoDatiSetString(J::J_ROW_ORIGIN, riga.CampoDatiGetString(J::J_ROW_ORIGIN));
        Appendi(nuova, voce);
        // Marks the row just added as one without text. The row number holds because nothing is
        // removed or sorted before ScriviTestiVoci().
        m_vociSenzaTesto.insert(m_righe.Count() - 1);
        indici.insert(chiave, indice);
    }
}

// Adds one row for each account named by the rows so far, with the address and balance data of the
// accounts table.
void JournalInvoices::AddCounterparties(ContBase *conta)
{
    const KDTabDati *conti = m_cartella ? m_cartella->GetDataUnit(ContBase::ID_TAB_CONTI) : nullptr;
    if (!conti)
        return;
    const bool multi = conta && conta->GetDatiBaseConta().conMultiDivisa;
    // The list is complete before the loop appends its own rows.
    const QStringList controparti = GetCounterparties();
    for (const QString &id : controparti) {
        // The first account with that id is taken; the search stops there. An id the table lacks
        // still gets its row, with an empty "customer_info" and "-1" as origin row, so that its
        // sums have a place.
        int trovata = -1;
        for (int i = 0; i < conti->GetNumeroRighe() && trovata < 0; ++i) {
            QString testo;
            conti->CampoDatiGet(i, kContoId, testo);
            if (testo == id)
                trovata = i;
        }
        QJsonObject cliente;
        QString saldo, valuta;
        if (trovata >= 0) {
            cliente.insert(QStringLiteral("number"), CounterpartyNumber(id));
            // Empty columns give no member at all, so a reader of the JSON must expect keys to be
            // absent.
            for (const auto &c : kCampiCliente) {
                QString testo;
                conti->CampoDatiGet(trovata, c.colonna, testo);
                if (!testo.isEmpty())
                    cliente.insert(QLatin1String(c.chiave), testo);
            }
            QString nascita;
            conti->CampoDatiGet(trovata, 1124, nascita);
            if (!nascita.isEmpty())
                cliente.insert(QStringLiteral("date_birth"), Iso(nascita));
            QString saldoBase;
            conti->CampoDatiGet(trovata, kContoSaldo, saldoBase);
            // The balance is first the one in base currency, and with multi-currency accounting
            // the one in the account's currency replaces it.
            saldo = saldoBase;
            if (multi)
                conti->CampoDatiGet(trovata, kContoSaldoValuta, saldo);
            if (!saldoBase.isEmpty())
                cliente.insert(QStringLiteral("balance_base_currency"), saldoBase);
            if (!saldo.isEmpty())
                cliente.insert(QStringLiteral("balance"), saldo);
            conti->CampoDatiGet(trovata, kContoValuta, valuta);
            cliente.insert(QStringLiteral("origin_row"), QString::number(trovata));
            cliente.insert(QStringLiteral("origin_table"), conti->GetNomeXml());
        }
        QJsonObject interno;
        interno.insert(QStringLiteral("customer_info"), cliente);
        QJsonObject json;
        json.insert(Tipo(Counterparty), interno);
        TipoRiga nuova;
        nuova.CampoDatiSetString(C::CD_REFCOUNTERPARTY, id);
        nuova.CampoDatiSetString(C::CD_OBJECTTYPE, Tipo(Counterparty));
        nuova.CampoDatiSetString(C::CD_JSONDATA, JsonToText(json));
        // Holds the balance of the accounts table only until CalculateTotals(), which compares it
        // with the sum of the rows and then overwrites it.
        nuova.CampoDatiSetString(C::CD_BALANCECURRENCY, saldo);
        nuova.CampoDatiSetString(C::CD_CURRENCY, valuta);
        nuova.CampoDatiSetString(J::J_TABLE_ORIGIN, conti->GetNomeXml());
        nuova.CampoDatiSetString(J::J_ROW_ORIGIN, QString::number(trovata));
        Appendi(nuova, interno);
    }
}

// Completes and calculates the documents in three steps: gather what each needs, calculate them in
// parts on several threads, write the results back in document order. Only the middle step runs on
// the threads, and it reads and writes the objects of its own document. Rows, messages, index and
// caches belong to the first and the last step.
void JournalInvoices::CompleteInvoiceDocuments()
{
    const QString tipoDoc = Tipo(InvoiceDocument);
    const QString tipoVoce = Tipo(InvoiceLineItem);
    const LangModule *lingua = m_cartella ? m_cartella->GetLangModule() : nullptr;
    // The documents with what they are completed from, gathered here, where
    // the queries may read the rows and build their index; the messages of a
    // text that does not read wait for their document's turn.
    struct Documento
    {
        int riga;
        QString conto, fattura;
        QJsonObject oggetto;
        QList<MsgItem> messaggi;
    };
    std::vector<Documento> documenti;
    for (int i = 0; i < m_righe.Count(); ++i) {
        if (m_righe.At(i).CampoDatiGetRef(C::CD_OBJECTTYPE) != tipoDoc)
            continue;
        if (m_righe.At(i).CampoDatiGetRef(C::CD_JSONDATA).isEmpty())
            continue;
        // Remembers how many messages there were, so that those added by the queries below can be
        // told apart.
        const int messaggi = m_messaggi.size();
        Documento d{i, m_righe.At(i).CampoDatiGetString(C::CD_REFCOUNTERPARTY),
                    m_righe.At(i).CampoDatiGetString(C::CD_REFINVOICE), Oggetto(i, tipoDoc), {}};
        d.oggetto.insert(QStringLiteral("billing_info"), GetBillingInfo(d.conto, d.fattura));
        d.oggetto.insert(QStringLiteral("customer_info"), GetCustomerInfo(d.conto, d.fattura));
        d.oggetto.insert(QStringLiteral("items"), GetItems(d.conto, d.fattura));
        d.oggetto.insert(QStringLiteral("transactions"), GetTransactions(d.conto, d.fattura));
        d.oggetto.insert(QStringLiteral("note"), GetNotes(d.fattura));
        d.oggetto.insert(QStringLiteral("parameters"), GetParameters(d.fattura));
        d.oggetto.insert(QStringLiteral("shipping_info"), GetShippingInfo(d.conto, d.fattura));
        d.oggetto.insert(QStringLiteral("supplier_info"), GetSupplierInfo());
        // Takes the new messages off the common list from the end and puts each in front, which
        // keeps their order. They return in the writing step, ahead of the document's own
        // warnings, so the list reads document by document.
        while (m_messaggi.size() > messaggi)
            d.messaggi.prepend(m_messaggi.takeLast());
        documenti.push_back(std::move(d));
    }
    // Index the queries below read, built before the threads start.
    Indici(QString(), QString(), tipoDoc);
    // The documents hold what they read; of the objects only those of the
    // line items that keep their text until ScriviTestiVoci are read again.
    // The calculated objects are not kept either (a query reads the row's
    // text), so that each document's memory is reused by the next.
    for (auto it = m_oggetti.begin(); it != m_oggetti.end();) {
        if (m_vociSenzaTesto.contains(it.key()))
            ++it;
        else
            it = m_oggetti.erase(it);
    }

    // What the calculation of one document gives, with its texts written.
    struct Voce
    {
        // The text is the row's: the item under its kind.
        QString indice, totale, testo;
    };
    struct Calcolato
    {
        QJsonObject fattura;
        QString testo, totale, differenza;
        std::vector<Voce> voci;
    };
    // Calculating and writing a document reads its own objects only, so the
    // documents are calculated side by side and written back in their order.
    const auto calcola = [&tipoDoc, &tipoVoce](const Documento &d, Calcolato &c) {
        JsonInvoice calcolo(d.oggetto);
        // The calculated items are wanted as texts only: written once, within
        // the document, and each item row's text (the item under its kind)
        // made from that.
        std::vector<JsonInvoiceItemText> testi;
        calcolo.CalculateItemTexts(testi);
        c.fattura = calcolo.GetJsonObject();
        c.voci.clear();
        const QString chiaveVoci = QStringLiteral("items");
        const QJsonArray voci = c.fattura.value(chiaveVoci).toArray();
        // Room for the two brackets, each text and a comma: texts of 10 and 20 characters reserve
        // 2 + 11 + 21 = 34, one more than the 33 that are needed.
        int lunghezza = 2;
        for (const JsonInvoiceItemText &t : testi)
            lunghezza += t.text.size() + 1;
        QString testoVoci;
        testoVoci.reserve(lunghezza);
        testoVoci += QLatin1Char('[');
        // The texts and the "items" of the calculated document go by the same position: text i
        // belongs to item i.
        for (size_t i = 0; i < testi.size(); ++i) {
            if (i > 0)
                testoVoci += QLatin1Char(',');
            testoVoci += testi[i].text;
            // The calculation leaves the kind and the index of an item as they were.
            const QJsonObject voce = voci.at(int(i)).toObject();
            const QString &totale = testi[i].totalAmountVatInclusive;
            // Only lines of kind "item" with a total are sent back to their rows. Notes and
            // "total" lines keep an empty amount column; a total line with an amount would be
            // counted a second time in the sums.
            if (voce.value(QStringLiteral("item_type")).toString() == QLatin1String("item") && !totale.isEmpty())
                c.voci.push_back({voce.value(QStringLiteral("index")).toString(), totale,
                                  JsonTesto::Oggetto(tipoVoce, testi[i].text)});
        }
        testoVoci += QLatin1Char(']');
        QString testo;
        // The text of the items is put in as it stands instead of being written again from the
        // objects.
        JsonTesto::AggiungiCompatto(testo, c.fattura, {{chiaveVoci, testoVoci}});
        c.testo = JsonTesto::Oggetto(tipoDoc, testo);
        const QJsonObject fatturazione = c.fattura.value(QStringLiteral("billing_info")).toObject();
        c.totale = fatturazione.value(QStringLiteral("total_amount_vat_inclusive")).toString();
        c.differenza = fatturazione.value(QStringLiteral("total_rounding_difference")).toString();
    };
    const auto scrivi = [&](const Documento &d, Calcolato &c) {
        m_messaggi.append(d.messaggi);
        // The item rows of the document, each found by its index as FindRow finds it.
        const QVector<int> &righeVoci = Indici(d.conto, d.fattura, tipoVoce);
        for (Voce &v : c.voci) {
            // An item without index takes the first item row of the invoice, as an empty index
            // does in FindRow().
            const auto trovata = std::find_if(righeVoci.cbegin(), righeVoci.cend(), [this, &v](int r) {
                return v.indice.isEmpty() || m_righe.At(r).CampoDatiGetRef(C::CD_OBJECTINDEX) == v.indice;
            });
            if (trovata == righeVoci.cend())
                continue;
            const int r = *trovata;
            m_righe.At(r).CampoDatiSetString(C::CD_JSONDATA, v.testo);
            // The cached object is the one from before the calculation. With it gone, Oggetto()
            // reads the new text. Taking the row out of the set as well keeps ScriviTestiVoci()
            // from writing over that text.
            m_oggetti.remove(r);
            m_vociSenzaTesto.remove(r);
            ImpostaImporto(m_righe.At(r), v.totale);
        }
        m_righe.At(d.riga).CampoDatiSetString(C::CD_JSONDATA, c.testo);
        // The document row shows its total as well. CalculateTotals() passes over rows of this
        // kind, so the amount is not counted on top of the items.
        if (!c.totale.isEmpty()) {
            const int r = FindRow(d.conto, d.fattura, tipoDoc, QString());
            if (r >= 0)
                ImpostaImporto(m_righe.At(r), c.totale);
        }
        // A difference from rounding the total is a warning for the user; the invoice is kept.
        if (!c.differenza.isEmpty())
            AggiungiMessaggio(ClientiFornitoriMsg(ClientiFornitoriMsg::wrnFatturaConArrotondamenti)
                                  .Arg(d.fattura)
                                  .Arg(c.differenza)
                                  .GetText(lingua));
        // Frees the objects and texts of this document at once, so that only the documents in work
        // take up memory.
        c = Calcolato();
    };
    // The number of parts is rounded up. With 32 documents a part, 70 documents give (70 + 31) /
    // 32 = 3 parts, the last one with 6.
    const int perParte = LavoroParallelo::Minimo(32);
    const int numero = int(documenti.size());
    const int parti = (numero + perParte - 1) / perParte;
    const int thread = LavoroParallelo::ThreadPer(parti);
    const int finestra = 2 * thread;
    // One place for each part that may be in work. Part p uses place p % finestra, so with a
    // window of 8 part 9 uses the place of part 1. This holds only as long as part 1 is written
    // before part 9 is calculated.
    std::vector<std::vector<Calcolato>> posti(size_t(std::max(1, finestra)));
    LavoroParallelo::InOrdine(
        parti,
        thread - 1,
        finestra,
        0,
        [&](int p) {
            std::vector<Calcolato> &posto = posti[size_t(p % finestra)];
            const int inizio = p * perParte;
            const int fine = std::min(numero, inizio + perParte);
            // The size is exactly the number of documents in this part, also when the place was
            // used by a longer one before; the writing step takes its count from it.
            posto.resize(size_t(fine - inizio));
            for (int k = inizio; k < fine; ++k)
                calcola(documenti[size_t(k)], posto[size_t(k - inizio)]);
        },
        [&](int p) {
            std::vector<Calcolato> &posto = posti[size_t(p % finestra)];
            const int inizio = p * perParte;
            for (size_t k = 0; k < posto.size(); ++k)
                scrivi(documenti[size_t(inizio) + k], posto[k]);
            return true;
        });
}

// Writes the text of the lines whose calculation gave nothing to write back: notes, total lines,
// items without total and items that have no document. Their text is the object as
// AddInvoiceLineItems() made it.
void JournalInvoices::ScriviTestiVoci()
{
    const QString tipo = Tipo(InvoiceLineItem);
    for (int r : qAsConst(m_vociSenzaTesto)) {
        QJsonObject json;
        json.insert(tipo, m_oggetti.value(r));
        m_righe.At(r).CampoDatiSetString(C::CD_JSONDATA, JsonToText(json));
    }
    // Emptied before the sort in Invoices(), after which the row numbers in the set would point to
    // other rows.
    m_vociSenzaTesto.clear();
}

// Sums debit, credit and balance of items and transactions by invoice and by counterparty, then
// writes the sums in the total and counterparty rows. An item of 108 and a payment of -108 give
// debit 108, credit 108 and a balance of zero.
void JournalInvoices::CalculateTotals()
{
    // The sums stay where they are as others are added, so the rows of one
    // invoice that follow one another look theirs up once.
    std::unordered_map<QString, Somme> perFattura;
    std::unordered_map<QString, Somme> perControparte;
    const QString tipoVoce = Tipo(InvoiceLineItem);
    const QString tipoMov = Tipo(Transaction);
    // This order is also that of Somme: 0 is debit, 1 credit and 2 balance, as the second loop
    // reads them.
    const int colonne[3] = {C::CD_DEBITCURRENCY, C::CD_CREDITCURRENCY, C::CD_BALANCECURRENCY};
    const TipoRiga *precedente = nullptr;
    Somme *fattura = nullptr;
    Somme *controparte = nullptr;
    for (int i = 0; i < m_righe.Count(); ++i) {
        const TipoRiga &riga = m_righe.At(i);
        const QString &tipo = riga.CampoDatiGetRef(C::CD_OBJECTTYPE);
        if (tipo != tipoVoce && tipo != tipoMov)
            continue;
        const QString &conto = riga.CampoDatiGetRef(C::CD_REFCOUNTERPARTY);
        const QString &numero = riga.CampoDatiGetRef(C::CD_REFINVOICE);
        // Only a change of account or invoice costs a look-up. The pointers stay valid because an
        // unordered_map does not move its elements when it grows, and the row remembered here
        // stays in place because no row is added in this loop.
        if (!precedente || conto != precedente->CampoDatiGetRef(C::CD_REFCOUNTERPARTY)
            || numero != precedente->CampoDatiGetRef(C::CD_REFINVOICE)) {
            fattura = &perFattura[Chiave(conto, numero)];
            controparte = &perControparte[conto];
        }
        precedente = &riga;
        for (int c = 0; c < 3; ++c) {
            const QString &testo = riga.CampoDatiGetRef(colonne[c]);
            // The text is checked and converted once for the two sums it goes into.
            const bool semplice = SommaTesti::Semplice(testo, m_arrotonda);
            const CDecimal valore = semplice ? CDecimal(testo) : CDecimal();
            fattura->somme[c].Aggiungi(testo, semplice, valore, m_arrotonda);
            controparte->somme[c].Aggiungi(testo, semplice, valore, m_arrotonda);
        }
    }
    const LangModule *lingua = m_cartella ? m_cartella->GetLangModule() : nullptr;
    for (int i = 0; i < m_righe.Count(); ++i) {
        TipoRiga &riga = m_righe.At(i);
        if (riga.CampoDatiGetRef(C::CD_OBJECTTYPE) != Tipo(InvoiceTotal)
            && riga.CampoDatiGetRef(C::CD_OBJECTTYPE) != Tipo(Counterparty))
            continue;
        const QString tipo = riga.CampoDatiGetString(C::CD_OBJECTTYPE);
        const QString conto = riga.CampoDatiGetString(C::CD_REFCOUNTERPARTY);
        if (tipo == Tipo(InvoiceTotal)) {
            const auto it = perFattura.find(Chiave(conto, riga.CampoDatiGetString(C::CD_REFINVOICE)));
            // A total without any item or transaction keeps its amounts empty.
            if (it != perFattura.end()) {
                riga.CampoDatiSetString(C::CD_DEBITCURRENCY, it->second.somme[0].Testo(m_arrotonda));
                riga.CampoDatiSetString(C::CD_CREDITCURRENCY, it->second.somme[1].Testo(m_arrotonda));
                riga.CampoDatiSetString(C::CD_BALANCECURRENCY, it->second.somme[2].Testo(m_arrotonda));
            }
            riga.stile = kStileTotale;
        } else if (tipo == Tipo(Counterparty)) {
            const auto it = perControparte.find(conto);
            if (it != perControparte.end()) {
                riga.CampoDatiSetString(C::CD_DEBITCURRENCY, it->second.somme[0].Testo(m_arrotonda));
                riga.CampoDatiSetString(C::CD_CREDITCURRENCY, it->second.somme[1].Testo(m_arrotonda));
                const QString saldo = it->second.somme[2].Testo(m_arrotonda);
                const QString saldoConto = riga.CampoDatiGetString(C::CD_BALANCECURRENCY);
                // The balance of the accounts table is still in the row at this point. If its text
                // differs from the sum of the entries the user gets a message with account, both
                // balances and the account's balance minus the sum; after that the sum is what the
                // row shows.
                if (saldo != saldoConto)
                    AggiungiMessaggio(
                        ClientiFornitoriMsg(ClientiFornitoriMsg::ERRORE_FATTURA_SALDI_CALCOLATI_DIVERSI)
                            .Arg(conto)
                            .Arg(saldo)
                            .Arg(saldoConto)
                            .Arg(CStringNumero::ImportoSottrae(saldoConto, saldo, m_arrotonda))
                            .GetText(lingua));
                riga.CampoDatiSetString(C::CD_BALANCECURRENCY, saldo);
            }
            riga.stile = kStileControparte;
        }
    }
}

// Reports an invoice number used for more than one account. The first account met is the
// reference: with a number on accounts A, B and C, two messages come, A with B and A with C. The
// rows themselves stay unchanged.
void JournalInvoices::CheckInvoiceCounterparties()
{
    QHash<QString, QString> prime;
    const LangModule *lingua = m_cartella ? m_cartella->GetLangModule() : nullptr;
    for (int i = 0; i < m_righe.Count(); ++i) {
        const TipoRiga &riga = m_righe.At(i);
        if (riga.CampoDatiGetRef(C::CD_OBJECTTYPE) != Tipo(InvoiceDocument))
            continue;
        const QString fattura = riga.CampoDatiGetString(C::CD_REFINVOICE);
        const QString conto = riga.CampoDatiGetString(C::CD_REFCOUNTERPARTY);
        if (!prime.contains(fattura)) {
            prime.insert(fattura, conto);
        } else if (prime.value(fattura) != conto) {
            AggiungiMessaggio(ClientiFornitoriMsg(ClientiFornitoriMsg::ERRORE_FATTURA_APPARTIENE_DIVERSI_CLIENTI)
                                  .Arg(fattura)
                                  .Arg(prime.value(fattura))
                                  .Arg(conto)
                                  .GetText(lingua));
        }
    }
}

// ---------------------------------------------------------------------------

namespace {
// The separator keeps the parts apart, as in Chiave(). A counterparty's row has an empty middle
// part.
QString ChiaveIndice(const QString &controparte, const QString &fattura, const QString &tipo)
{
    return controparte + QChar(0x1f) + fattura + QChar(0x1f) + tipo;
}
} // namespace

// The only way rows are added to m_righe, so that list, cache and index stay in step. An empty
// object is not cached; Oggetto() then goes by the row's text.
void JournalInvoices::Appendi(const TipoRiga &riga, const QJsonObject &oggetto)
{
    m_righe.AppendRiga(riga, true);
    if (!oggetto.isEmpty())
        m_oggetti.insert(m_righe.Count() - 1, oggetto);
    // An index not yet built is left alone, since Indici() will read the rows from the start. One
    // that exists must learn of the new row, or AddInvoiceTotal() would add the same total twice.
    if (m_indiceValido)
        m_indice[ChiaveIndice(riga.CampoDatiGetString(C::CD_REFCOUNTERPARTY),
                              riga.CampoDatiGetString(C::CD_REFINVOICE),
                              riga.CampoDatiGetString(C::CD_OBJECTTYPE))]
            .append(m_righe.Count() - 1);
}

// The object of a row, without the outer key of its kind. The cached one comes first, because
// during the build a line item has no text yet. A text that does not read gives an empty object
// and leaves a message, which is why the queries using this are not const.
QJsonObject JournalInvoices::Oggetto(int riga, const QString &tipo)
{
    const auto it = m_oggetti.constFind(riga);
    if (it != m_oggetti.constEnd())
        return it.value();
    return TextToJson(m_righe.At(riga).CampoDatiGetString(C::CD_JSONDATA)).value(tipo).toObject();
}

// The numbers of the rows with exactly this counterparty, invoice and kind, in ascending order.
// The index is built at the first question after it was marked invalid. Whoever sorts the rows or
// changes one of the three columns must mark it so again. The reference is into the index and
// should not be kept while rows are added.
const QVector<int> &
JournalInvoices::Indici(const QString &controparte, const QString &fattura, const QString &tipo) const
{
    if (!m_indiceValido) {
        m_indice.clear();
        for (int i = 0; i < m_righe.Count(); ++i) {
            const TipoRiga &riga = m_righe.At(i);
            m_indice[ChiaveIndice(riga.CampoDatiGetString(C::CD_REFCOUNTERPARTY),
                                  riga.CampoDatiGetString(C::CD_REFINVOICE),
                                  riga.CampoDatiGetString(C::CD_OBJECTTYPE))]
                .append(i);
        }
        m_indiceValido = true;
    }
    // Static, because a reference to it is returned when the key is not found.
    static const QVector<int> nessuna;
    const auto it = m_indice.constFind(ChiaveIndice(controparte, fattura, tipo));
    return it == m_indice.constEnd() ? nessuna : it.value();
}

// Counterparty and invoice must match exactly, and empty is a value here, not a wildcard: a
// counterparty's row is found with an empty invoice. Only an empty index matches any row and gives
// the first. An empty kind finds nothing.
int JournalInvoices::FindRow(const QString &controparte,
                             const QString &fattura,
                             const QString &tipo,
                             const QString &indice) const
{
    if (tipo.isEmpty())
        return -1;
    for (int i : Indici(controparte, fattura, tipo)) {
        const TipoRiga &riga = m_righe.At(i);
        if (indice.isEmpty() || riga.CampoDatiGetRef(C::CD_OBJECTINDEX) == indice
            || (riga.CampoDatiGetRef(C::CD_OBJECTTYPE) == kApertura && riga.CampoDatiGetRef(C::CD_STATUS) == kApertura))
            return i;
    }
    return -1;
}

// The text is that of the inner object and so differs from the column, which has it under its
// kind. It is empty when no row is found or the object is empty; the returned row number tells
// which.
int JournalInvoices::FindRowJson(const QString &controparte,
                                 const QString &fattura,
                                 const QString &tipo,
                                 const QString &indice,
                                 QString &json)
{
    json.clear();
    const int r = FindRow(controparte, fattura, tipo, indice);
    if (r >= 0) {
        json = JsonToText(Oggetto(r, tipo));
    }
    return r;
}

// In the order of first appearance. AddCounterparties() appends its rows in this order.
QStringList JournalInvoices::GetCounterparties() const
{
    QStringList controparti;
    QSet<QString> viste;
    for (int i = 0; i < m_righe.Count(); ++i) {
        const QString id = m_righe.At(i).CampoDatiGetString(C::CD_REFCOUNTERPARTY);
        if (!id.isEmpty() && !viste.contains(id)) {
            viste.insert(id);
            controparti.append(id);
        }
    }
    return controparti;
}

// Takes the numbers from rows of every kind, so the marker of the opening balance is among them
// when a transaction carries it. The set has no order.
QSet<QString> JournalInvoices::GetInvoices() const
{
    QSet<QString> fatture;
    for (int i = 0; i < m_righe.Count(); ++i) {
        const QString f = m_righe.At(i).CampoDatiGetString(C::CD_REFINVOICE);
        if (!f.isEmpty())
            fatture.insert(f);
    }
    return fatture;
}

// Both the invoice column and the status must hold the marker; a transaction with only one of them
// does not count.
QSet<QString> JournalInvoices::GetOpeningBalanceCounterparties() const
{
    QSet<QString> controparti;
    for (int i = 0; i < m_righe.Count(); ++i) {
        const TipoRiga &riga = m_righe.At(i);
        if (riga.CampoDatiGetRef(C::CD_OBJECTTYPE) == Tipo(Transaction) && riga.CampoDatiGetRef(C::CD_REFINVOICE) == kApertura
            && riga.CampoDatiGetRef(C::CD_STATUS) == kApertura && !riga.CampoDatiGetRef(C::CD_REFCOUNTERPARTY).isEmpty())
            controparti.insert(riga.CampoDatiGetString(C::CD_REFCOUNTERPARTY));
    }
    return controparti;
}

// Shared by items and transactions. The array follows the order of the rows, on which the position
// of the items in a document depends.
QJsonArray JournalInvoices::Oggetti(const QString &controparte, const QString &fattura, int tipo)
{
    QJsonArray oggetti;
    if (controparte.isEmpty())
        return oggetti;
    const QString nome = Tipo(tipo);
    for (int i : Indici(controparte, fattura, nome))
        oggetti.append(Oggetto(i, nome));
    return oggetti;
}

QJsonArray JournalInvoices::GetItems(const QString &controparte, const QString &fattura)
{
    return Oggetti(controparte, fattura, InvoiceLineItem);
}

QJsonArray JournalInvoices::GetTransactions(const QString &controparte, const QString &fattura)
{
    return Oggetti(controparte, fattura, Transaction);
}

// Only the payment terms from the markup are known at this point. The totals that
// CompleteInvoiceDocuments() reads from "billing_info" are the result of the calculation.
QJsonObject JournalInvoices::GetBillingInfo(const QString &, const QString &fattura) const
{
    QJsonObject info;
    info.insert(QStringLiteral("payment_term"), m_markup.Find(fattura, QStringLiteral("ter")).join(QLatin1String(", ")));
    return info;
}

QJsonObject JournalInvoices::GetCustomerInfo(const QString &controparte, const QString &fattura)
{
    if (controparte.isEmpty())
        return QJsonObject();
    // The counterparty's row has no invoice number, hence the empty one here. AddCounterparties()
    // must have run, otherwise the customer stays empty.
    const int riga = FindRow(controparte, QString(), Tipo(Counterparty), QString());
    QJsonObject cliente;
    if (riga >= 0)
        cliente = Oggetto(riga, Tipo(Counterparty)).value(QStringLiteral("customer_info")).toObject();
    // Address markup replaces single fields and leaves the others from the account: an invoice
    // with only "10:adr:cit" gets another city and keeps name and street.
    if (!fattura.isEmpty() && !m_markup.Find(fattura, QStringLiteral("adr")).isEmpty()) {
        for (const auto &c : kIndirizzo) {
            const QStringList trovate = m_markup.Find(fattura, QStringLiteral("adr"), QLatin1String(c.sottoChiave));
            if (!trovate.isEmpty())
                cliente.insert(QLatin1String(c.chiave), trovate.join(QLatin1String(", ")));
        }
    }
    return cliente;
}

// Unlike the customer's address this one is not mixed with the account's data: it has just the
// fields of the "sadr" markup. Without such rows only the flag is there, as false.
QJsonObject JournalInvoices::GetShippingInfo(const QString &, const QString &fattura) const
{
    QJsonObject info;
    info.insert(QStringLiteral("different_shipping_address"), false);
    if (fattura.isEmpty() || m_markup.Find(fattura, QStringLiteral("sadr")).isEmpty())
        return info;
    info.insert(QStringLiteral("different_shipping_address"), true);
    for (const auto &c : kIndirizzo) {
        const QStringList trovate = m_markup.Find(fattura, QStringLiteral("sadr"), QLatin1String(c.sottoChiave));
        if (!trovate.isEmpty())
            info.insert(QLatin1String(c.chiave), trovate.join(QLatin1String(", ")));
    }
    return info;
}

QJsonArray JournalInvoices::GetNotes(const QString &fattura) const
{
    QJsonArray note;
    if (fattura.isEmpty())
        return note;
    // Goes through the items directly, because Find() gives descriptions only and a note also
    // needs its date and origin.
    for (const InvoiceMarkupItem &item : m_markup.GetItems()) {
        if (item.fattura != fattura || item.Parte(1) != QLatin1String("not"))
            continue;
        QJsonObject nota;
        nota.insert(QStringLiteral("description"), item.descrizione);
        nota.insert(QStringLiteral("date"), Iso(item.data));
        nota.insert(QStringLiteral("origin_row"), item.rigaOrigine);
        nota.insert(QStringLiteral("origin_table"), item.tabellaOrigine);
        note.append(nota);
    }
    return note;
}

QJsonObject JournalInvoices::GetParameters(const QString &fattura) const
{
    QJsonObject parametri;
    if (fattura.isEmpty())
        return parametri;
    for (const InvoiceMarkupItem &item : m_markup.GetItems()) {
        // The second part is the name and the description the value. When a name comes twice in an
        // invoice the later row wins, since insert() replaces.
        if (item.fattura == fattura && item.Parte(1) == QLatin1String("par") && !item.Parte(2).isEmpty())
            parametri.insert(item.Parte(2), item.descrizione);
    }
    return parametri;
}

QJsonObject JournalInvoices::GetSupplierInfo() const
{
    QJsonObject fornitore;
    // Stops at the shorter of the two lists, which go by the same position. Empty values give no
    // member.
    for (int i = 0; i < int(std::size(kChiaviFornitore)) && i < m_indirizzo.size(); ++i) {
        if (!m_indirizzo.at(i).isEmpty())
            fornitore.insert(QLatin1String(kChiaviFornitore[i]), m_indirizzo.at(i));
    }
    return fornitore;
}

// ---------------------------------------------------------------------------

KDTabDati *JournalInvoices::CreateTable()
{
    if (!m_cartella)
        return nullptr;
    // The table is made at the first call and reused afterwards, so a repeated call refreshes the
    // same table.
    KDTabDati *tabella = m_cartella->GetDataUnit(kIdTabella);
    if (!tabella) {
        tabella = new KDTabDati(m_cartella, kIdTabella);
        m_cartella->AggiungiDataUnit(tabella);
    }
    // The matching end call is at the bottom. There is no return in between, and one added there
    // would leave the views waiting.
    tabella->NotifyViewBeginAllDataChange();
    // The old rows go first, so that type, texts and columns change on an empty table.
    RigaList vuota;
    vuota.idLista = RigaList::IdListaBase;
    tabella->SetRighe(vuota);
    tabella->SetAttributo21(kTipoTabella);
    tabella->SetTesti(ColumnTexts(ClientiFornitoriText(ClientiFornitoriText::CAPTION_TABCOUNTERPARTY),
                                  m_cartella->GetLangModule()));
    tabella->SetSolaLettura(false);
    tabella->SetAttributoNonSalvato(0);

    auto *conta = qobject_cast<ContBase *>(m_cartella->GetApplicazione());
    const ParametriColonne parametri = conta ? conta->GetParametriColonne()
                                             : ParametriColonne(m_cartella->GetParametri().arrotonda,
                                                                m_cartella->GetLangModule());
    // The columns are added to a local view, which takes effect only when it is set in the list
    // and the list in the table further down.
    Vista vista = tabella->GetListaViste().GetVista();
    for (int id = C::CD_REFCOUNTERPARTY; id <= C::CD_STATUS; ++id) {
        // On a reused table the columns are there already and keep the form they have; only
        // missing ones are added.
        if (!vista.NcdExist(id))
            vista.AggiungiColonna(InvoiceColumns(id).createColumn(parametri));
    }
    // The two origin columns belong to the journal and are not in the catalogue of InvoiceColumns,
    // so they are made by hand.
    const int origini[][2] = {{J::J_TABLE_ORIGIN, ContaText::CD_MOV_JOURNALCALC_TABLE_ORIGINE}, {J::J_ROW_ORIGIN, ContaText::CD_MOV_JOURNALCALC_NRRIGAORIGINE}};
    for (const auto &o : origini) {
        if (vista.NcdExist(o[0]))
            continue;
        TipoColonna colonna(ColumnTexts(ContaText(o[1]), m_cartella->GetLangModule()), o[0], TipoDefCampo(TipoDefCampo::TESTO), 220);
        colonna.SetDiSistemaProtetto(true);
        vista.AggiungiColonna(colonna);
    }
    ListaViste viste = tabella->GetListaViste();
    viste.SetVista(vista);
    tabella->SetListaViste(viste);
    // The table gets rows of its own. Without a preceding call of Invoices() that found something
    // it ends up empty.
    RigaList righe;
    righe.idLista = RigaList::IdListaBase;
    for (int i = 0; i < m_righe.Count(); ++i)
        righe.AppendRiga(m_righe.At(i), true);
    tabella->SetRighe(righe);
    tabella->NotifyViewEndAllDataChange();
    return tabella;
}

// Marks the invoices as printed in the transactions table itself, not in the list of this object;
// the list shows it only after a new calculation. False means that there was nothing to work on,
// and true also covers the case that no row had to change.
bool JournalInvoices::SetInvoicesPrinted(const QStringList &fatture)
{
    auto *conta = m_cartella ? qobject_cast<ContBase *>(m_cartella->GetApplicazione()) : nullptr;
    KDTabDati *movimenti = conta ? m_cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI) : nullptr;
    if (fatture.isEmpty() || !movimenti || movimenti->GetNumeroRighe() == 0)
        return false;
    movimenti->NotifyViewBeginAllDataChange();
    QSet<QString> viste;
    RigaList cambiate;
    for (int i = 0; i < movimenti->GetNumeroRighe(); ++i) {
        TipoRiga riga;
        // Protected rows are passed over entirely: they are not changed and do not count as the
        // invoice's first row.
        if (!movimenti->GetRiga(i, riga) || riga.protezione != 0)
            continue;
        const QString fattura = riga.CampoDatiGetString(kFattura);
        if (!fatture.contains(fattura))
            continue;
        // One row of an invoice carries the mark, the first that can be changed; the others are
        // emptied. With an invoice on rows 3, 7 and 9, row 3 gets "1" and the marks on 7 and 9 are
        // removed.
        const QString valore = viste.contains(fattura) ? QString() : QStringLiteral("1");
        viste.insert(fattura);
        // Only rows with another value are collected, so marking the same invoices twice changes
        // nothing the second time.
        if (riga.CampoDatiGetString(kStampata) != valore) {
            riga.CampoDatiSetString(kStampata, valore);
            cambiate.AppendRiga(riga, false);
        }
    }
    // Nothing to write: the document stays as it was.
    if (!cambiate.IsEmpty())
        m_cartella->SostituisciRighe(movimenti, cambiate, false, true);
    movimenti->NotifyViewEndAllDataChange();
    return true;
}
