/*
 * Turns the rebuilt journal into one JSON statement per customer. CreaJson walks the
 * counterparties, asks SelezionaFatture which invoices to list, turns each chosen row into an item
 * through Riga and adds its amounts to running totals, which become the last item. The balance is
 * then compared with that of the account and tested against the exclusion limits. Prepara must
 * have filled the journal first, since it is only searched here; messages about differing balances
 * gather in the base class.
 */
#include "korapp/invoices/printing/stampaestratti.h"

#include "base/document/korcartella.h"
#include "korapp/invoices/clientifornitorimsg.h"
#include "korapp/invoices/journal/invoicecolumns.h"
#include "korapp/invoices/printing/stampeclienti_parametri.h"
#include "system/cdate.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"

#include <QSet>

namespace {

using C = InvoiceColumns;

const QString kApertura = QStringLiteral("openBalance");
const QString kTotaleFattura = QStringLiteral("InvoiceTotal");
const QString kTransazione = QStringLiteral("Transaction");
const QString kControparte = QStringLiteral("Counterparty");

// The amounts stay texts, as in the journal, and start empty for each customer.
struct Somme
{
    QString dare, avere, saldo;
};

} // namespace

StampaEstratti::StampaEstratti(KorCartella *cartella, const StampaEstratti_Parametri *parametri)
    : StampaClientiDati(cartella, parametri)
    , m_parametri(parametri)
{}

StampaEstratti::~StampaEstratti() = default;

// Takes only rows of type InvoiceTotal, so that an invoice is listed through its total and not
// through its other rows. An empty customer or a missing record gives an empty list.
QStringList StampaEstratti::SelezionaFatture(const QString &cliente) const
{
    QStringList fatture;
    if (cliente.isEmpty() || !m_parametri)
        return fatture;
    const bool soloAperte = m_parametri->includiSoloFattureAperte;
    const bool soloScadute = m_parametri->includiSoloFattureScadute;
    const QString &giorniMinimi = m_parametri->csGiorniFattureScadute;
    const RigaList &righe = m_journal.GetRows();
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        if (riga.CampoDatiGetString(C::CD_REFCOUNTERPARTY) != cliente
            || riga.CampoDatiGetString(C::CD_OBJECTTYPE) != kTotaleFattura)
            continue;
        // Both overdue tests sit inside this branch, so they count only together with
        // includiSoloFattureAperte.
        if (soloAperte) {
            if (riga.CampoDatiGetString(C::CD_STATUS) == QLatin1String("paidInvoice"))
                continue;
            const int giorni = CStringNumero::ConvToi(riga.CampoDatiGetString(C::CD_INVOICEDAYSPASTDUE));
            if (soloScadute && giorni <= 0)
                continue;
            // The minimum is inclusive: with "10" an invoice 9 days past due is dropped and one at
            // 10 days stays. With an empty minimum 1 day is enough.
            if (soloScadute && !giorniMinimi.isEmpty() && giorni < CStringNumero::ConvToi(giorniMinimi))
                continue;
        }
        fatture << riga.CampoDatiGetString(C::CD_REFINVOICE);
    }
    return fatture;
}

// The index must be a valid row: a negative result of FindRow is not tested here, so CreaJson
// tests it before calling.
QJsonObject StampaEstratti::Riga(int indice, const QString &numero, const QString &tipo) const
{
    const TipoRiga &riga = m_journal.GetRows().At(indice);
    auto campo = [&](int id) { return riga.CampoDatiGetString(id); };
    QJsonObject voce{{QStringLiteral("number"), numero},
                     {QStringLiteral("item_type"), tipo},
                     {QStringLiteral("date"), campo(C::CD_DATE)},
                     {QStringLiteral("currency"), campo(C::CD_CURRENCY)},
                     {QStringLiteral("debit"), campo(C::CD_DEBITCURRENCY)},
                     {QStringLiteral("credit"), campo(C::CD_CREDITCURRENCY)},
                     {QStringLiteral("balance"), campo(C::CD_BALANCECURRENCY)},
                     {QStringLiteral("status"), campo(C::CD_STATUS)}};
    // An opening item lacks these keys, and so does the total line, so a layout script can rely on
    // them only for invoices.
    if (tipo != QLatin1String("opening")) {
        voce.insert(QStringLiteral("due_days"), campo(C::CD_INVOICEDAYSPASTDUE));
        voce.insert(QStringLiteral("due_date"), campo(C::CD_INVOICEDUEDATE));
        voce.insert(QStringLiteral("due_period"), campo(C::CD_INVOICEDUEPERIOD));
        voce.insert(QStringLiteral("last_reminder"), campo(C::CD_INVOICELASTREMINDER));
        voce.insert(QStringLiteral("last_reminder_date"), campo(C::CD_INVOICELASTREMINDERDATE));
        voce.insert(QStringLiteral("payment_date"), campo(C::CD_INVOICEPAYMENTDATE));
        voce.insert(QStringLiteral("expected_date"), campo(C::CD_INVOICEEXPECTEDDATE));
    }
    return voce;
}

QJsonArray StampaEstratti::CreaJson()
{
    QJsonArray risultato;
    if (!m_parametri)
        return risultato;
    const CArrotonda &arrotonda = m_journal.GetRounding();
    const RigaList &righe = m_journal.GetRows();
    const QSet<QString> conApertura = m_journal.GetOpeningBalanceCounterparties();
    for (const QString &cliente : m_journal.GetCounterparties()) {
        // True only if openings are asked for and the customer has one; it decides both what is
        // listed and how the balance is checked below.
        const bool apertura = m_parametri->includiAperture && conApertura.contains(cliente);
        const QStringList fatture = SelezionaFatture(cliente);
        // With openings included, a customer without any chosen invoice still gets a statement for
        // the opening balance alone.
        if (fatture.isEmpty() && !apertura)
            continue;

        QJsonObject estratto;
        estratto.insert(QStringLiteral("document_info"),
                        QJsonObject{{QStringLiteral("date"), CDate::ToIsoDate(m_parametri->csDataEstratto)},
                                    {QStringLiteral("decimals_amounts"), arrotonda.GetDecimals()},
                                    {QStringLiteral("description"), QString()},
                                    {QStringLiteral("locale"), m_journal.GetLocale()},
                                    {QStringLiteral("number"), QString()},
                                    {QStringLiteral("type"), QStringLiteral("statement")}});
        estratto.insert(QStringLiteral("billing_info"), m_journal.GetBillingInfo(cliente, QString()));
        estratto.insert(QStringLiteral("customer_info"), m_journal.GetCustomerInfo(cliente, QString()));
        estratto.insert(QStringLiteral("shipping_info"), m_journal.GetShippingInfo(cliente, QString()));
        estratto.insert(QStringLiteral("supplier_info"), m_journal.GetSupplierInfo());

        QJsonArray voci;
        Somme somme;
        // Called beside each append of a row, so that the total line is the sum of exactly the
        // items listed. A row appended without this call would make the two disagree.
        auto somma = [&](int indice) {
            const TipoRiga &riga = righe.At(indice);
            somme.dare = CStringNumero::ImportoAddiziona(
                somme.dare, riga.CampoDatiGetString(C::CD_DEBITCURRENCY), arrotonda);
            somme.avere = CStringNumero::ImportoAddiziona(
                somme.avere, riga.CampoDatiGetString(C::CD_CREDITCURRENCY), arrotonda);
            somme.saldo = CStringNumero::ImportoAddiziona(
                somme.saldo, riga.CampoDatiGetString(C::CD_BALANCECURRENCY), arrotonda);
        };
        // Looked up even when openings are not listed, because the balance check below needs the
        // row in that case.
        const int rigaApertura = conApertura.contains(cliente)
                                     ? m_journal.FindRow(cliente, kApertura, kTransazione, QString())
                                     : -1;
        if (apertura && rigaApertura >= 0) {
            voci.append(Riga(rigaApertura, QString(), QStringLiteral("opening")));
            somma(rigaApertura);
        }
        for (const QString &numero : fatture) {
            const int indice = m_journal.FindRow(cliente, numero, kTotaleFattura, QString());
            if (indice < 0)
                continue;
            voci.append(Riga(indice, numero, righe.At(indice).CampoDatiGetString(C::CD_OBJECTTYPE)));
            somma(indice);
        }
        // Has the same eight keys as an opening item, so both can be read alike; the fields that
        // mean nothing for a sum are empty.
        voci.append(QJsonObject{{QStringLiteral("number"), QString()},
                                {QStringLiteral("item_type"), QStringLiteral("total")},
                                {QStringLiteral("date"), QString()},
                                {QStringLiteral("currency"), QString()},
                                {QStringLiteral("debit"), somme.dare},
                                {QStringLiteral("credit"), somme.avere},
                                {QStringLiteral("balance"), somme.saldo},
                                {QStringLiteral("status"), QString()}});
        estratto.insert(QStringLiteral("items"), voci);

        // With only overdue invoices listed, the total can lack open ones not yet due and need not
        // match the account, so the check is left out.
        if (!m_parametri->includiSoloFattureScadute) {
            QString calcolato = somme.saldo;
            // An opening balance that is not listed still belongs to the account, so it is added
            // for the comparison only. With invoices of 300.00 and an opening of 50.00 the check
            // uses 350.00, while the total line stays at 300.00.
            if (!apertura && rigaApertura >= 0)
                calcolato = CStringNumero::ImportoAddiziona(
                    calcolato, righe.At(rigaApertura).CampoDatiGetString(C::CD_BALANCECURRENCY), arrotonda);
            const int rigaConto = m_journal.FindRow(cliente, QString(), kControparte, QString());
            const QString saldoConto =
                rigaConto >= 0 ? righe.At(rigaConto).CampoDatiGetString(C::CD_BALANCECURRENCY) : QString();
            // This comes before the exclusions below, so a difference is reported even for a
            // customer whose statement is then left out.
            if (calcolato != saldoConto)
                AggiungiMessaggio(
                    ClientiFornitoriMsg(ClientiFornitoriMsg::wrnSaldoEstrattoDiversoSaldoCliente)
                        .Arg(calcolato)
                        .Arg(saldoConto)
                        .GetText(m_cartella ? m_cartella->GetLangModule() : nullptr));
        }

        // The limits apply to the total of the listed items, without an opening balance that is
        // not listed.
        const CDecimal saldo(somme.saldo);
        const CDecimal minimo(m_parametri->csImportoMinimoSaldo);
        // A balance equal to the minimum stays: with 50, a balance of 49.95 is left out and 50 is
        // kept. A credit balance such as -20 is below the minimum too. A zero minimum counts as no
        // limit, otherwise it would drop every negative balance.
        if (m_parametri->escludiSaldiInferiori && !minimo.IsZero() && saldo < minimo)
            continue;
        if (m_parametri->escludiSaldiZero && saldo.IsZero())
            continue;
        risultato.append(estratto);
    }
    return risultato;
}
