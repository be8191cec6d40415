#pragma once

#include "base/services/msgmgr.h"
#include "base/table/rigalist.h"
#include "korapp/invoices/journal/invoicemarkup.h"
#include "system/carrotonda.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QHash>
#include <QList>
#include <QVector>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

class ClientiFornitori_Parametri;
class ContBase;
class KDTabDati;
class KorCartella;
class TipoRiga;

// The journal of invoices of one side of an accounting document: typed rows
// per counterparty (the counterparty, each invoice document with its line
// items, total and other transactions), each with one JSON object in the
// structure of the JSON invoice.
class JournalInvoices : public QObject
{
    Q_OBJECT

public:
    enum RowType { Counterparty = 0, InvoiceDocument, InvoiceLineItem, InvoiceTotal, Transaction };
    Q_ENUM(RowType)

    explicit JournalInvoices(KorCartella *cartella);
    ~JournalInvoices() override;

    void Clear();
    void LoadCompanyAddress();

    // The journal of the customers (suppliers), with an account and an
    // invoice filter each taking effect when not empty: the rows until the
    // next build.
    const RigaList &InvoicesCustomers(const QString &conto, const QString &fattura);
    const RigaList &InvoicesSuppliers(const QString &conto, const QString &fattura);
    // The rows as the document's table 163; null without document.
    KDTabDati *CreateTable();

    static QString RowTypeToText(int tipo);
    static QString JsonToText(const QJsonObject &oggetto);
    QJsonObject TextToJson(const QString &testo);
    static bool IsInvoiceDocType(const QString &tipo);
    static QString CounterpartyNumber(const QString &conto);
    // A message of the document with that text, on no row or column.
    static MsgItem MessaggioCartella(KorCartella *cartella, const QString &testo);

    int FindRow(const QString &controparte, const QString &fattura, const QString &tipo, const QString &indice) const;
    int FindRowJson(const QString &controparte,
                    const QString &fattura,
                    const QString &tipo,
                    const QString &indice,
                    QString &json);
    QStringList GetCounterparties() const;
    QSet<QString> GetInvoices() const;
    QSet<QString> GetOpeningBalanceCounterparties() const;
    QJsonArray GetItems(const QString &controparte, const QString &fattura);
    QJsonArray GetTransactions(const QString &controparte, const QString &fattura);
    QJsonObject GetBillingInfo(const QString &controparte, const QString &fattura) const;
    QJsonObject GetCustomerInfo(const QString &controparte, const QString &fattura);
    QJsonObject GetShippingInfo(const QString &controparte, const QString &fattura) const;
    QJsonArray GetNotes(const QString &fattura) const;
    QJsonObject GetParameters(const QString &fattura) const;
    QJsonObject GetSupplierInfo() const;
    QString GetLocale() const;
    // The amount rounding of the last build.
    const CArrotonda &GetRounding() const { return m_arrotonda; }
    QList<MsgItem> GetMessages() const { return m_messaggi; }
    bool HasMessages() const { return !m_messaggi.isEmpty(); }
    const RigaList &GetRows() const { return m_righe; }

    // Marks the first transaction row of each listed invoice printed and
    // clears the flag of its later rows, as one undo step.
    bool SetInvoicesPrinted(const QStringList &fatture);

    // The build steps, in the order the entries run them.
    void LoadRoundings(const ClientiFornitori_Parametri &parametri);
    void Build(ContBase *conta, ClientiFornitori_Parametri &parametri);
    void AddInvoiceDocument(const TipoRiga &riga);
    void AddInvoiceTotal(const TipoRiga &riga);
    void AddTransaction(ContBase *conta, const TipoRiga &riga);
    void AddInvoiceLineItems(ContBase *conta, const ClientiFornitori_Parametri &parametri, const RigaList &righe);
    void AddCounterparties(ContBase *conta);
    void CompleteInvoiceDocuments();
    // The texts of the line items the calculation did not write.
    void ScriviTestiVoci();
    void CalculateTotals();
    void CheckInvoiceCounterparties();

private:
    const RigaList &Invoices(bool fornitori, const QString &conto, const QString &fattura);
    void AggiungiMessaggio(const QString &testo);
    QJsonArray Oggetti(const QString &controparte, const QString &fattura, int tipo);
    // The VAT values of a row; false when it has none. The amount may change.
    struct Iva
    {
        QString codice, aliquota, imponibile, importoIva, conto;
        int tipoImporto = 0;
    };
    bool IvaRiga(ContBase *conta, const TipoRiga &riga, QString &importo, Iva &iva) const;
    QString ValutaConto(ContBase *conta, const QString &conto) const;
    // Appends a row and keeps the index of the rows up to date.
    void Appendi(const TipoRiga &riga, const QJsonObject &oggetto = QJsonObject());
    // The object of the row's kind, from the cache or its JSON text.
    QJsonObject Oggetto(int riga, const QString &tipo);
    // The rows of one counterparty, invoice and kind, in row order.
    const QVector<int> &Indici(const QString &controparte, const QString &fattura, const QString &tipo) const;

    KorCartella *m_cartella;
    InvoiceMarkup m_markup;
    CArrotonda m_arrotonda;
    bool m_multiDivisa = false;
    QString m_divisaBase;
    QMap<QString, QString> m_arrotondamenti;
    QStringList m_indirizzo;
    QList<MsgItem> m_messaggi;
    RigaList m_righe;
    QString m_dataRiferimento;
    // Counterparty, invoice and kind -> row numbers; rebuilt after a sort.
    mutable QHash<QString, QVector<int>> m_indice;
    mutable bool m_indiceValido = false;
    // Row number -> the object under the row's kind, as written; until the
    // documents are completed (a line item's until its text is written).
    QHash<int, QJsonObject> m_oggetti;
    // Line items whose text waits for the calculation of their invoice.
    QSet<int> m_vociSenzaTesto;
};
