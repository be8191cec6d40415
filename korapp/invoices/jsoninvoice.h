#pragma once

#include "system/carrotonda.h"
#include "system/cdecimal.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// Three amounts of an invoice: without VAT, VAT, with VAT. The object part of
// the base stays empty.
class JsonVatAmounts : public QJsonObject
{
public:
    JsonVatAmounts() = default;
    JsonVatAmounts(const CDecimal &esclusa, const CDecimal &iva, const CDecimal &inclusa);
    JsonVatAmounts(const QString &esclusa, const QString &iva, const QString &inclusa);
    JsonVatAmounts(const char *esclusa, const char *iva, const char *inclusa);
    // The amount with VAT is without + VAT.
    JsonVatAmounts(const CDecimal &esclusa, const CDecimal &iva);
    JsonVatAmounts(const QString &esclusa, const QString &iva);
    JsonVatAmounts(const char *esclusa, const char *iva);
    JsonVatAmounts(const JsonVatAmounts &other);
    JsonVatAmounts &operator=(const JsonVatAmounts &other);
    virtual ~JsonVatAmounts();

    const CDecimal &GetAmountVatExclusive() const { return m_esclusa; }
    const CDecimal &GetAmountVat() const { return m_iva; }
    const CDecimal &GetAmountVatInclusive() const { return m_inclusa; }
    void Clear();

    bool operator==(const JsonVatAmounts &other) const;
    bool operator!=(const JsonVatAmounts &other) const { return !(*this == other); }
    JsonVatAmounts operator+(const JsonVatAmounts &other) const;
    JsonVatAmounts operator-(const JsonVatAmounts &other) const;
    JsonVatAmounts operator*(const CDecimal &fattore) const;
    JsonVatAmounts operator/(const CDecimal &divisore) const;
    JsonVatAmounts &operator+=(const JsonVatAmounts &other);
    JsonVatAmounts &operator-=(const JsonVatAmounts &other);
    JsonVatAmounts &operator*=(const CDecimal &fattore);
    JsonVatAmounts &operator/=(const CDecimal &divisore);

    JsonVatAmounts Rounded(const CArrotonda *arrotonda) const;
    void Round(const CArrotonda *arrotonda);

private:
    CDecimal m_esclusa;
    CDecimal m_iva;
    CDecimal m_inclusa;
};

// A discount object: {"percent": text} or {"amount": text}.
class JsonDiscount : public QJsonObject
{
public:
    JsonDiscount() = default;
    JsonDiscount(const QJsonObject &oggetto)
        : QJsonObject(oggetto)
    {}

    // False only when both amount and percent are non-zero.
    bool IsValid() const;
    CDecimal GetAmount() const;
    CDecimal GetPercent() const;
    void SetAmount(const CDecimal &importo);
    void SetPercent(const CDecimal &percento);
};

class JsonAddress : public QJsonObject
{
public:
    JsonAddress() = default;
    JsonAddress(const QJsonObject &oggetto)
        : QJsonObject(oggetto)
    {}

    QString GetCity() const;
};

// One item row of an invoice. The rounding belongs to the invoice and must
// outlive the item; without one the item is not calculated.
class JsonInvoiceItem : public QJsonObject
{
public:
    explicit JsonInvoiceItem(const CArrotonda *arrotonda = nullptr);
    JsonInvoiceItem(const QJsonObject &voce, const CArrotonda *arrotonda);

    void SetRounding(const CArrotonda *arrotonda) { m_arrotonda = arrotonda; }
    const CArrotonda *GetRounding() const { return m_arrotonda; }

    QString GetNumber() const;
    bool IsTotal() const;
    // "total" is 0, "total1" 1 ...; no digits or no number after "total": 0.
    int GetTotalLevel() const;
    CDecimal GetVatRate() const;
    QString GetVatCode() const;
    QStringList GetCategories() const;
    CDecimal GetTotalAmountVatExclusive() const;
    CDecimal GetTotalAmountVatInclusive() const;
    CDecimal GetTotalVatAmount() const;
    JsonVatAmounts GetTotalAmounts() const;
    CDecimal GetCalculatedAmountVatExclusive() const;
    CDecimal GetCalculatedAmountVatInclusive() const;
    bool HasDiscount() const;

    void SetNumber(const QString &numero);
    void SetItemType(const QString &tipo);
    void SetName(const QString &nome);
    void SetQuantity(const CDecimal &quantita);
    void SetMesureUnit(const QString &unita);
    void SetUnitPriceVatExclusive(const CDecimal &prezzo);
    void SetUnitPriceVatInclusive(const CDecimal &prezzo);
    void SetVatRate(const CDecimal &aliquota);
    void SetVatCode(const QString &codice);
    void RemoveVatRate();
    void RemoveVatCode();
    void AddCategory(const QString &categoria);
    void RemoveCategories();
    void SetDiscountAmount(const CDecimal &importo);
    void SetDiscountPercent(const CDecimal &percento);
    void RemoveDiscount();
    void SetTotalAmountVatExclusive(const CDecimal &importo);
    void SetTotalAmountVatInclusive(const CDecimal &importo);
    void SetTotalVatAmount(const CDecimal &importo);
    void SetTotalAmounts(const JsonVatAmounts &importi);

    void Calculate();
    void ClearCalculatedValues();
    CDecimal ApplyDiscount(const CDecimal &importo) const;

private:
    void SetUnitPriceValue(const QString &chiave, const QString &valore);

    const CArrotonda *m_arrotonda = nullptr;
};

// A calculated item's compact text, with its "total_amount_vat_inclusive".
struct JsonInvoiceItemText
{
    QString text;
    QString totalAmountVatInclusive;
};

// The "items" array of an invoice; every item taken from it carries its rounding.
class JsonInvoiceItemList : public QJsonArray
{
public:
    explicit JsonInvoiceItemList(const CArrotonda *arrotonda = nullptr);
    JsonInvoiceItemList(const QJsonArray &voci, const CArrotonda *arrotonda);

    JsonInvoiceItem GetItem(const QString &numero) const;
    void Calculate();

    JsonVatAmounts GetVatAmounts() const;
    CDecimal GetVatExclusive() const;
    CDecimal GetVatInclusive() const;
    CDecimal GetVatAmount() const;
    JsonVatAmounts GetVatAmountsByVatRate(const CDecimal &aliquota) const;
    CDecimal GetVatExclusiveByVatRate(const CDecimal &aliquota) const;
    CDecimal GetVatInclusiveByVatRate(const CDecimal &aliquota) const;
    CDecimal GetVatAmountByVatRate(const CDecimal &aliquota) const;
    JsonVatAmounts GetVatAmountsByVatCode(const QString &codice) const;
    CDecimal GetVatExclusiveByVatCode(const QString &codice) const;
    CDecimal GetVatInclusiveByVatCode(const QString &codice) const;
    CDecimal GetVatAmountByVatCode(const QString &codice) const;
    JsonVatAmounts GetVatAmountsByGroup(const QString &gruppo) const;
    CDecimal GetVatExclusiveByGroup(const QString &gruppo) const;
    CDecimal GetVatInclusiveByGroup(const QString &gruppo) const;
    CDecimal GetVatAmountByGroup(const QString &gruppo) const;

    QList<CDecimal> GetVatRates() const;
    QStringList GetVatCodes() const;
    QStringList GetGroups() const;

private:
    friend class JsonInvoice;
    // What the sums of an invoice read of one item, as the getters read it
    // from the calculated item.
    struct Riepilogo
    {
        JsonVatAmounts importi;
        CDecimal aliquota;
        QString codice;
        QStringList categorie;
        bool totale = false;
    };
    using Riepiloghi = std::vector<Riepilogo>;
    // Calculate, with the items' summary when asked for; with testi the list
    // stays as it is and the calculated items' texts (JsonTesto::Compatto) are given.
    void Calcola(Riepiloghi *riepilogo, std::vector<JsonInvoiceItemText> *testi);
    // The summary of the items as they stand.
    Riepiloghi Riepiloga() const;
    // The sums and lists of the getters, over a summary.
    static JsonVatAmounts SommaVoci(const Riepiloghi &riepilogo);
    static JsonVatAmounts SommaPerAliquota(const Riepiloghi &riepilogo, const CDecimal &aliquota);
    static JsonVatAmounts SommaPerCodice(const Riepiloghi &riepilogo, const QString &codice);
    static JsonVatAmounts SommaPerGruppo(const Riepiloghi &riepilogo, const QString &gruppo);
    static QList<CDecimal> Aliquote(const Riepiloghi &riepilogo);
    static QStringList Codici(const Riepiloghi &riepilogo);
    static QStringList Gruppi(const Riepiloghi &riepilogo);
    JsonInvoiceItem Voce(int i) const;

    const CArrotonda *m_arrotonda = nullptr;
};

// The JSON invoice document. Amounts are decimal texts; only
// "document_info"/"decimals_amounts" is a JSON number.
class JsonInvoice
{
public:
    JsonInvoice();
    explicit JsonInvoice(const QString &json);
    explicit JsonInvoice(const QJsonObject &fattura);

    bool Parse(const QString &json);
    bool Parse(const QByteArray &json);
    // The invoice, or its error object (several: their array), errors indented.
    QString ToJson(QJsonDocument::JsonFormat formato) const;
    bool HasErrors() const { return !m_errori.isEmpty(); }
    QJsonObject GetJsonObject() const { return m_radice; }
    const CArrotonda &GetRounding() const { return m_arrotonda; }

    void AddItem(JsonInvoiceItem &voce);
    void UpdateRounding();
    void SetDecimalsAmounts(const CArrotonda &arrotonda);

    QString GetVersion() const;
    QString GetNumber() const;
    QString GetDate() const;
    QString GetDescription() const;
    QString GetStatus() const;
    void SetNumber(const QString &testo);
    void SetDate(const QString &testo);
    void SetDescription(const QString &testo);
    void SetStatus(const QString &testo);
    QString GetCustomerNumber() const;
    QString GetCustomerDescription() const;
    CDecimal GetTotalAmountVatExclusive() const;
    CDecimal GetTotalAmountVatInclusive() const;
    CDecimal GetTotalToPay() const;
    CDecimal GetRoundingTotal() const;
    QJsonObject GetDiscount() const;
    CDecimal GetDiscountAmount() const;
    CDecimal GetDiscountPercent() const;
    bool IsDiscountValid() const;

    void Calculate();
    // Calculate, with the calculated items as texts in their order in place
    // of the calculated items: "items" stays as it was.
    void CalculateItemTexts(std::vector<JsonInvoiceItemText> &testiVoci);

private:
    void Calcola(std::vector<JsonInvoiceItemText> *testiVoci);
    void SetVersione();
    void SetDocumentInfo(const QString &chiave, const QString &valore);
    QString DocumentInfo(const QString &chiave) const;

    QJsonObject m_radice;
    CArrotonda m_arrotonda;
    QJsonArray m_errori;
    QJsonArray m_avvisi; // emptied with the errors; nothing reads it
};
