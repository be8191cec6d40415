/*
 * Reads, edits and calculates a JSON invoice whose amounts are stored as decimal text. The classes
 * for items, discounts and addresses are JSON objects with typed access, and the item list is a
 * JSON array. Calculating an invoice first runs every item through one calculation, which gives
 * rounded totals and a summary per item, and then builds discount, VAT and payment totals from
 * those summaries. Items and lists work with a pointer to a rounding rule, which the invoice
 * derives from its document information. Without a rule, old results are cleared and nothing is
 * calculated. Getters read what is stored, so calculate after a change and before reading totals.
 */
#include "korapp/invoices/jsoninvoice.h"

#include <QJsonParseError>
#include <QVariant>

#include "system/jsontesto.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The member names of the JSON structure, shared by the code that reads and the code that writes
// them, so a changed spelling changes the stored format.
const QString K_UNIT_PRICE = QStringLiteral("unit_price");
const QString K_DISCOUNT = QStringLiteral("discount");
const QString K_PERCENT = QStringLiteral("percent");
const QString K_AMOUNT = QStringLiteral("amount");
const QString K_VAT_RATE = QStringLiteral("vat_rate");
const QString K_VAT_CODE = QStringLiteral("vat_code");
const QString K_EXCL = QStringLiteral("amount_vat_exclusive");
const QString K_INCL = QStringLiteral("amount_vat_inclusive");
const QString K_TOT_EXCL = QStringLiteral("total_amount_vat_exclusive");
const QString K_TOT_INCL = QStringLiteral("total_amount_vat_inclusive");
const QString K_TOT_VAT = QStringLiteral("total_vat_amount");
const QString K_CALC_EXCL = QStringLiteral("calculated_amount_vat_exclusive");
const QString K_CALC_INCL = QStringLiteral("calculated_amount_vat_inclusive");
const QString K_CALC_VAT = QStringLiteral("calculated_vat_amount");
const QString K_DISC_EXCL = QStringLiteral("discounted_amount_vat_exclusive");
const QString K_DISC_INCL = QStringLiteral("discounted_amount_vat_inclusive");
const QString K_CATEGORIES = QStringLiteral("categories");
const QString K_DOCUMENT_INFO = QStringLiteral("document_info");
const QString K_BILLING_INFO = QStringLiteral("billing_info");
const QString K_CUSTOMER_INFO = QStringLiteral("customer_info");
const QString K_DECIMALS = QStringLiteral("decimals_amounts");
const QString K_ITEMS = QStringLiteral("items");

// A sign, digits and at most one point, with at least one digit: a text the decimal
// parser always accepts, so it need not be checked first.
bool NumeroSemplice(const QString &testo)
{
    // Empty text, a lone sign and a lone point end with no digit seen and are refused; "-.5" and
    // "5." pass. Exponents and inner spaces fail here and go through the full check in Decimale.
    int i = 0;
    if (!testo.isEmpty() && (testo.at(0) == QLatin1Char('-') || testo.at(0) == QLatin1Char('+')))
        ++i;
    bool cifre = false;
    bool punto = false;
    for (; i < testo.size(); ++i) {
        const QChar c = testo.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            cifre = true;
        else if (c == QLatin1Char('.') && !punto)
            punto = true;
        else
            return false;
    }
    return cifre;
}

// A decimal from a value that should be decimal text. A JSON number reads as
// that number; anything else that is not a number text is zero.
CDecimal Decimale(const QJsonValue &valore)
{
    // Stays empty for a missing member, a boolean, an array or an object, so each of these ends as
    // zero below.
    QString testo;
    if (valore.isString())
        testo = valore.toString().trimmed();
    else if (valore.isDouble())
        testo = valore.toVariant().toString();
    // The cheap test comes first because most amounts are plain digits and a point, and these can
    // skip the validity check.
    if (NumeroSemplice(testo))
        return CDecimal(testo);
    if (testo.isEmpty() || !CDecimal::IsStringNumberValid(testo))
        return CDecimal();
    CDecimal numero(testo);
    // A text can be valid for the parser and still stand for no finite number. It becomes zero
    // here, so that it cannot spread through the sums.
    if (numero.IsNaN() || numero.IsInfinite())
        return CDecimal();
    return numero;
}

// Plain decimal text; zero (and what cannot be written) as an empty string.
QString Testo(const CDecimal &valore)
{
    // Zero and empty text are the same amount in this structure: Decimale turns the empty text
    // back into zero.
    if (valore.IsZero() || valore.IsNaN() || valore.IsInfinite())
        return QString();
    return valore.GetAsQString();
}

// Text rounded to the rule with its decimals kept; zero as an empty string.
QString TestoArrotondato(const CDecimal &valore, const CArrotonda &arrotonda)
{
    // GetAsQString writes zero as the empty text.
    return valore.Arrotonda(arrotonda).GetAsQString(arrotonda);
}

// The key stays in the object even for zero, with an empty text. That matters where the
// calculation tells a missing member from an empty one, as it does for the quantity.
void ImpostaTesto(QJsonObject &oggetto, const QString &chiave, const CDecimal &valore)
{
    oggetto.insert(chiave, Testo(valore));
}

// The text under the key, left as it is when it is that text already: an
// insertion copies a shared object and reallocates it.
void ImpostaSeDiverso(QJsonObject &oggetto, const QString &chiave, const QString &testo)
{
    const QJsonValue attuale = oggetto.value(chiave);
    if (!attuale.isString() || attuale.toString() != testo)
        oggetto.insert(chiave, testo);
}

} // namespace

// ---------------------------------------------------------------------------

JsonVatAmounts::JsonVatAmounts(const CDecimal &esclusa, const CDecimal &iva, const CDecimal &inclusa)
    : m_esclusa(esclusa)
    , m_iva(iva)
    , m_inclusa(inclusa)
{}

// The order is without VAT, VAT, with VAT, and the three texts are taken as given: nothing checks
// that the first two add up to the third.
JsonVatAmounts::JsonVatAmounts(const QString &esclusa, const QString &iva, const QString &inclusa)
    : JsonVatAmounts(Decimale(esclusa), Decimale(iva), Decimale(inclusa))
{}

JsonVatAmounts::JsonVatAmounts(const char *esclusa, const char *iva, const char *inclusa)
    : JsonVatAmounts(QString::fromLatin1(esclusa), QString::fromLatin1(iva), QString::fromLatin1(inclusa))
{}

// Derives the amount with VAT as the sum of the other two, so 100 and 7.7 give 107.7.
JsonVatAmounts::JsonVatAmounts(const CDecimal &esclusa, const CDecimal &iva)
    : JsonVatAmounts(esclusa, iva, esclusa + iva)
{}

JsonVatAmounts::JsonVatAmounts(const QString &esclusa, const QString &iva)
    : JsonVatAmounts(Decimale(esclusa), Decimale(iva))
{}

JsonVatAmounts::JsonVatAmounts(const char *esclusa, const char *iva)
    : JsonVatAmounts(QString::fromLatin1(esclusa), QString::fromLatin1(iva))
{}

// Copies the three amounts and starts with an empty JSON base, because the values live in the
// members and not in the object.
JsonVatAmounts::JsonVatAmounts(const JsonVatAmounts &other)
    : QJsonObject()
    , m_esclusa(other.m_esclusa)
    , m_iva(other.m_iva)
    , m_inclusa(other.m_inclusa)
{}

// Assigns the three amounts and leaves the JSON base of the target untouched.
JsonVatAmounts &JsonVatAmounts::operator=(const JsonVatAmounts &other)
{
    m_esclusa = other.m_esclusa;
    m_iva = other.m_iva;
    m_inclusa = other.m_inclusa;
    return *this;
}

JsonVatAmounts::~JsonVatAmounts() = default;

void JsonVatAmounts::Clear()
{
    m_esclusa.SetZero();
    m_iva.SetZero();
    m_inclusa.SetZero();
}

// Compares the three amounts; the JSON base takes no part.
bool JsonVatAmounts::operator==(const JsonVatAmounts &other) const
{
    return m_esclusa == other.m_esclusa && m_iva == other.m_iva && m_inclusa == other.m_inclusa;
}

JsonVatAmounts JsonVatAmounts::operator+(const JsonVatAmounts &other) const
{
    JsonVatAmounts r(*this);
    r += other;
    return r;
}

JsonVatAmounts JsonVatAmounts::operator-(const JsonVatAmounts &other) const
{
    JsonVatAmounts r(*this);
    r -= other;
    return r;
}

JsonVatAmounts JsonVatAmounts::operator*(const CDecimal &fattore) const
{
    JsonVatAmounts r(*this);
    r *= fattore;
    return r;
}

JsonVatAmounts JsonVatAmounts::operator/(const CDecimal &divisore) const
{
    JsonVatAmounts r(*this);
    r /= divisore;
    return r;
}

// Each of the three amounts is added on its own. The amount with VAT is not derived again, so a
// sum of consistent triples stays consistent. The other operators work the same way.
JsonVatAmounts &JsonVatAmounts::operator+=(const JsonVatAmounts &other)
{
    m_esclusa += other.m_esclusa;
    m_iva += other.m_iva;
    m_inclusa += other.m_inclusa;
    return *this;
}

JsonVatAmounts &JsonVatAmounts::operator-=(const JsonVatAmounts &other)
{
    m_esclusa -= other.m_esclusa;
    m_iva -= other.m_iva;
    m_inclusa -= other.m_inclusa;
    return *this;
}

JsonVatAmounts &JsonVatAmounts::operator*=(const CDecimal &fattore)
{
    m_esclusa *= fattore;
    m_iva *= fattore;
    m_inclusa *= fattore;
    return *this;
}

JsonVatAmounts &JsonVatAmounts::operator/=(const CDecimal &divisore)
{
    m_esclusa /= divisore;
    m_iva /= divisore;
    m_inclusa /= divisore;
    return *this;
}

JsonVatAmounts JsonVatAmounts::Rounded(const CArrotonda *arrotonda) const
{
    JsonVatAmounts r(*this);
    r.Round(arrotonda);
    return r;
}

// Rounds each amount by itself, so the parts may stop adding up: 0.125 + 0.025 = 0.15 becomes
// 0.13, 0.03 and 0.15 with two decimals, half up. The item calculation derives one side from the
// other for that reason.
void JsonVatAmounts::Round(const CArrotonda *arrotonda)
{
    // Without a rule the amounts keep their full precision.
    if (!arrotonda)
        return;
    m_esclusa = m_esclusa.Arrotonda(*arrotonda);
    m_iva = m_iva.Arrotonda(*arrotonda);
    m_inclusa = m_inclusa.Arrotonda(*arrotonda);
}

// ---------------------------------------------------------------------------

bool JsonDiscount::IsValid() const
{
    // An amount and a percentage exclude each other, so the discount is invalid just when both are
    // non-zero. An empty object, or a zero next to a value, is valid.
    return isEmpty() || GetAmount().IsZero() || GetPercent().IsZero();
}

CDecimal JsonDiscount::GetAmount() const
{
    return Decimale(value(K_AMOUNT));
}

CDecimal JsonDiscount::GetPercent() const
{
    return Decimale(value(K_PERCENT));
}

// Removes the percentage first, so the object holds one kind of discount at most. Zero removes the
// amount as well and leaves neither key behind.
void JsonDiscount::SetAmount(const CDecimal &importo)
{
    remove(K_PERCENT);
    if (importo.IsZero())
        remove(K_AMOUNT);
    else
        ImpostaTesto(*this, K_AMOUNT, importo);
}

void JsonDiscount::SetPercent(const CDecimal &percento)
{
    remove(K_AMOUNT);
    if (percento.IsZero())
        remove(K_PERCENT);
    else
        ImpostaTesto(*this, K_PERCENT, percento);
}

QString JsonAddress::GetCity() const
{
    return value(QStringLiteral("city")).toString();
}

// ---------------------------------------------------------------------------

JsonInvoiceItem::JsonInvoiceItem(const CArrotonda *arrotonda)
    : m_arrotonda(arrotonda)
{}

// Takes the JSON object over as it is, without calculating. The rule is kept as a pointer and read
// in Calculate, so it must live as long as the item is calculated.
JsonInvoiceItem::JsonInvoiceItem(const QJsonObject &voce, const CArrotonda *arrotonda)
    : QJsonObject(voce)
    , m_arrotonda(arrotonda)
{}

QString JsonInvoiceItem::GetNumber() const
{
    return value(QStringLiteral("number")).toString();
}

// Matches by prefix, so "total" and "total2" are both totals; a missing type is an ordinary item.
bool JsonInvoiceItem::IsTotal() const
{
    return value(QStringLiteral("item_type")).toString().startsWith(QLatin1String("total"));
}

// Skips the five letters of "total" and reads the rest: "total2" gives 2, while "total" and
// "totalx" give 0. The prefix itself is not checked, so ask IsTotal first, as the list does.
int JsonInvoiceItem::GetTotalLevel() const
{
    const QString tipo = value(QStringLiteral("item_type")).toString();
    bool numero = false;
    const int livello = tipo.mid(5).toInt(&numero);
    return numero ? livello : 0;
}

// The rate keeps its stored sign. The calculation works with the absolute value, but the summaries
// group by the rate as returned here.
CDecimal JsonInvoiceItem::GetVatRate() const
{
    return Decimale(value(K_UNIT_PRICE).toObject().value(K_VAT_RATE));
}

QString JsonInvoiceItem::GetVatCode() const
{
    return value(K_UNIT_PRICE).toObject().value(K_VAT_CODE).toString();
}

// An entry that is not a string comes back as an empty text; the list of groups skips those.
QStringList JsonInvoiceItem::GetCategories() const
{
    QStringList categorie;
    const QJsonArray array = value(K_CATEGORIES).toArray();
    for (const QJsonValue &v : array)
        categorie.append(v.toString());
    return categorie;
}

CDecimal JsonInvoiceItem::GetTotalAmountVatExclusive() const
{
    return Decimale(value(K_TOT_EXCL));
}

CDecimal JsonInvoiceItem::GetTotalAmountVatInclusive() const
{
    return Decimale(value(K_TOT_INCL));
}

CDecimal JsonInvoiceItem::GetTotalVatAmount() const
{
    return Decimale(value(K_TOT_VAT));
}

// Reads the three stored texts and calculates nothing, so the result is as old as the last
// calculation of the item.
JsonVatAmounts JsonInvoiceItem::GetTotalAmounts() const
{
    return JsonVatAmounts(GetTotalAmountVatExclusive(), GetTotalVatAmount(), GetTotalAmountVatInclusive());
}

CDecimal JsonInvoiceItem::GetCalculatedAmountVatExclusive() const
{
    return Decimale(value(K_UNIT_PRICE).toObject().value(K_CALC_EXCL));
}

CDecimal JsonInvoiceItem::GetCalculatedAmountVatInclusive() const
{
    return Decimale(value(K_UNIT_PRICE).toObject().value(K_CALC_INCL));
}

// A "percent" key decides by its mere presence: with an empty percent next to an amount of 5 there
// is no discount. ApplyDiscount looks at the keys in the same order, and the two must stay in
// step.
bool JsonInvoiceItem::HasDiscount() const
{
    if (!contains(K_DISCOUNT))
        return false;
    const QJsonObject sconto = value(K_DISCOUNT).toObject();
    if (sconto.contains(K_PERCENT))
        return !Decimale(sconto.value(K_PERCENT)).IsZero();
    if (sconto.contains(K_AMOUNT))
        return !Decimale(sconto.value(K_AMOUNT)).IsZero();
    return false;
}

void JsonInvoiceItem::SetNumber(const QString &numero)
{
    insert(QStringLiteral("number"), numero);
}

void JsonInvoiceItem::SetItemType(const QString &tipo)
{
    insert(QStringLiteral("item_type"), tipo);
}

void JsonInvoiceItem::SetName(const QString &nome)
{
    insert(QStringLiteral("name"), nome);
}

// A zero quantity is stored as an empty text and calculates as 0, whereas an item without the key
// calculates as 1.
void JsonInvoiceItem::SetQuantity(const CDecimal &quantita)
{
    ImpostaTesto(*this, QStringLiteral("quantity"), quantita);
}

void JsonInvoiceItem::SetMesureUnit(const QString &unita)
{
    insert(QStringLiteral("mesure_unit"), unita);
}

// The value read from the item is a copy, so the changed price object has to be inserted again to
// take effect. The other price setters follow the same pattern.
void JsonInvoiceItem::SetUnitPriceValue(const QString &chiave, const QString &valore)
{
    QJsonObject prezzo = value(K_UNIT_PRICE).toObject();
    prezzo.insert(chiave, valore);
    insert(K_UNIT_PRICE, prezzo);
}

// Removes the price with VAT because the key that is present tells the calculation which side the
// price is on, and the one without VAT wins if both are there.
void JsonInvoiceItem::SetUnitPriceVatExclusive(const CDecimal &prezzo)
{
    QJsonObject oggetto = value(K_UNIT_PRICE).toObject();
    ImpostaTesto(oggetto, K_EXCL, prezzo);
    oggetto.remove(K_INCL);
    insert(K_UNIT_PRICE, oggetto);
}

void JsonInvoiceItem::SetUnitPriceVatInclusive(const CDecimal &prezzo)
{
    QJsonObject oggetto = value(K_UNIT_PRICE).toObject();
    ImpostaTesto(oggetto, K_INCL, prezzo);
    oggetto.remove(K_EXCL);
    insert(K_UNIT_PRICE, oggetto);
}

// A zero rate leaves the key with an empty text; RemoveVatRate takes the key away. Both calculate
// as no VAT.
void JsonInvoiceItem::SetVatRate(const CDecimal &aliquota)
{
    SetUnitPriceValue(K_VAT_RATE, Testo(aliquota));
}

void JsonInvoiceItem::SetVatCode(const QString &codice)
{
    SetUnitPriceValue(K_VAT_CODE, codice);
}

void JsonInvoiceItem::RemoveVatRate()
{
    QJsonObject prezzo = value(K_UNIT_PRICE).toObject();
    prezzo.remove(K_VAT_RATE);
    insert(K_UNIT_PRICE, prezzo);
}

void JsonInvoiceItem::RemoveVatCode()
{
    QJsonObject prezzo = value(K_UNIT_PRICE).toObject();
    prezzo.remove(K_VAT_CODE);
    insert(K_UNIT_PRICE, prezzo);
}

// A category is added once; adding it again changes nothing.
void JsonInvoiceItem::AddCategory(const QString &categoria)
{
    QJsonArray categorie = value(K_CATEGORIES).toArray();
    if (categorie.contains(categoria))
        return;
    categorie.append(categoria);
    insert(K_CATEGORIES, categorie);
}

void JsonInvoiceItem::RemoveCategories()
{
    remove(K_CATEGORIES);
}

// Unlike JsonDiscount, zero keeps the discount object with an empty amount. HasDiscount reads that
// as no discount.
void JsonInvoiceItem::SetDiscountAmount(const CDecimal &importo)
{
    QJsonObject sconto = value(K_DISCOUNT).toObject();
    ImpostaTesto(sconto, K_AMOUNT, importo);
    sconto.remove(K_PERCENT);
    insert(K_DISCOUNT, sconto);
}

void JsonInvoiceItem::SetDiscountPercent(const CDecimal &percento)
{
    QJsonObject sconto = value(K_DISCOUNT).toObject();
    ImpostaTesto(sconto, K_PERCENT, percento);
    sconto.remove(K_AMOUNT);
    insert(K_DISCOUNT, sconto);
}

void JsonInvoiceItem::RemoveDiscount()
{
    remove(K_DISCOUNT);
}

void JsonInvoiceItem::SetTotalAmountVatExclusive(const CDecimal &importo)
{
    ImpostaTesto(*this, K_TOT_EXCL, importo);
}

void JsonInvoiceItem::SetTotalAmountVatInclusive(const CDecimal &importo)
{
    ImpostaTesto(*this, K_TOT_INCL, importo);
}

void JsonInvoiceItem::SetTotalVatAmount(const CDecimal &importo)
{
    ImpostaTesto(*this, K_TOT_VAT, importo);
}

void JsonInvoiceItem::SetTotalAmounts(const JsonVatAmounts &importi)
{
    SetTotalAmountVatExclusive(importi.GetAmountVatExclusive());
    SetTotalVatAmount(importi.GetAmountVat());
    SetTotalAmountVatInclusive(importi.GetAmountVatInclusive());
}

// Drops the results and keeps the inputs: price, rate, code, quantity and discount. The price is
// written back in any case, so an item without a "unit_price" ends with an empty object there.
void JsonInvoiceItem::ClearCalculatedValues()
{
    remove(K_TOT_INCL);
    remove(K_TOT_EXCL);
    remove(K_TOT_VAT);
    QJsonObject prezzo = value(K_UNIT_PRICE).toObject();
    prezzo.remove(K_CALC_EXCL);
    prezzo.remove(K_CALC_INCL);
    prezzo.remove(K_CALC_VAT);
    prezzo.remove(K_DISC_EXCL);
    prezzo.remove(K_DISC_INCL);
    insert(K_UNIT_PRICE, prezzo);
}

// Takes the sign off the discount, so "-10" and "10" reduce alike. Ten percent off 200 gives 180
// and an amount of 5 off 20 gives 15. A percentage of 100 or more, or an amount that reaches the
// price, gives zero rather than a negative price.
CDecimal JsonInvoiceItem::ApplyDiscount(const CDecimal &importo) const
{
    if (!HasDiscount())
        return importo;
    const QJsonObject sconto = value(K_DISCOUNT).toObject();
    if (sconto.contains(K_PERCENT)) {
        const CDecimal p = Decimale(sconto.value(K_PERCENT)).Abs();
        if (p < CDecimal(100))
            return importo * (CDecimal(1) - p / CDecimal(100));
        return CDecimal();
    }
    const CDecimal d = Decimale(sconto.value(K_AMOUNT)).Abs();
    if (d < importo)
        return importo - d;
    return CDecimal();
}

namespace {

// An amount already rounded to the rule as the item writes it: zero and what cannot be
// written as the empty text.
QString TestoDiArrotondato(const CDecimal &valore, const CArrotonda &arrotonda)
{
    return valore.GetAsQString(arrotonda, false);
}

// What an amount written as that text reads back as.
CDecimal Riletto(const CDecimal &valore, const QString &testo)
{
    // An amount written as the empty text must count as zero in the sums too. Otherwise the list's
    // running sums would differ from a later reading of the stored item.
    return testo.isEmpty() ? CDecimal() : valore;
}

// What the calculation of one item sets: the members of its "unit_price"
// (a text, or none: removed) and its three totals, with the totals as their
// texts read back, so that a list adds them up without reading them again.
struct VoceCalcolata
{
    // Changes to the price in the order they were noted. No value means the key is removed, which
    // is different from an empty text, which is written.
    std::vector<std::pair<QString, std::optional<QString>>> prezzo;
    QString totali[3]; // K_TOT_INCL, K_TOT_EXCL, K_TOT_VAT
    // The arguments here go without VAT, VAT, with VAT, while the texts above start with the total
    // with VAT. Mind the difference when passing one to the other.
    JsonVatAmounts importi;
    // The VAT rate and code the item keeps.
    CDecimal aliquota;
    // Kept with the results so that the list can fill its summary without parsing the price again.
    QString codice;

    // A later entry for a key replaces the earlier one. The calculation relies on it: it first
    // notes the removal of an old result and then overwrites that note if there is a new one.
    void Prezzo(const QString &chiave, const std::optional<QString> &testo)
    {
        for (auto &m : prezzo) {
            if (m.first == chiave) {
                m.second = testo;
                return;
            }
        }
        prezzo.emplace_back(chiave, testo);
    }
};

// In the same order as the three texts in VoceCalcolata; the loops pair the two by index.
const QString *const kChiaviTotali[3] = {&K_TOT_INCL, &K_TOT_EXCL, &K_TOT_VAT};

// The calculation of JsonInvoiceItem::Calculate with a rounding, reading the item only.
VoceCalcolata CalcolaValori(const JsonInvoiceItem &voce, const CArrotonda &arr)
{
    static const CDecimal cento(100);
    static const CDecimal uno(1);
    VoceCalcolata c;

    // The previous results go: the three totals are written again at the end, the
    // price's own results where they apply.
    const QJsonObject prezzo = voce.value(K_UNIT_PRICE).toObject();
    // Notes a removal just for keys that exist. An item with no old results and a price already in
    // its final text keeps the change list empty, and its price object need not be rewritten.
    for (const QString *chiave : {&K_CALC_EXCL, &K_CALC_INCL, &K_CALC_VAT, &K_DISC_EXCL, &K_DISC_INCL}) {
        if (prezzo.contains(*chiave))
            c.Prezzo(*chiave, std::nullopt);
    }

    // A missing quantity counts as one; a quantity that is present but empty or no number counts
    // as zero.
    CDecimal q(1);
    if (voce.contains(QStringLiteral("quantity")))
        q = Decimale(voce.value(QStringLiteral("quantity")));
    c.aliquota = Decimale(prezzo.value(K_VAT_RATE));
    c.codice = prezzo.value(K_VAT_CODE).toString();
    // The VAT is worked out with the absolute rate, while the signed one stays in the result for
    // grouping.
    const CDecimal r = c.aliquota.Abs();
    // The totals of the line, in order: without VAT, VAT, with VAT. What no branch below sets
    // stays zero, as for an item without a price.
    CDecimal tx, v, ti;

    QString chiave;
    if (prezzo.contains(K_EXCL))
        chiave = K_EXCL;
    else if (prezzo.contains(K_INCL))
        chiave = K_INCL;
    const bool esclusa = chiave == K_EXCL;
    if (!chiave.isEmpty()) {
        const QJsonValue prima = prezzo.value(chiave);
        CDecimal p = Decimale(prima).Arrotonda(arr);
        // A price with more digits than the invoice's decimals leave room for
        // is written as an empty text: it counts as zero now as it will when read again.
        const QString testoPrezzo = TestoDiArrotondato(p, arr);
        // Also turns a price given as a JSON number into text. An equal text is left alone, which
        // saves rewriting the price object.
        if (!prima.isString() || prima.toString() != testoPrezzo)
            c.Prezzo(chiave, testoPrezzo);
        // With a price of zero the results inside the price stay removed and the three totals come
        // out as empty texts.
        if (!testoPrezzo.isEmpty()) {
            CDecimal pd = p;
            // The text of the price used, the rounded price itself without a discount.
            QString testoPd = testoPrezzo;
            const bool conIva = !r.IsZero();
            if (voce.HasDiscount()) {
                // The discount applies to the unit price, before the quantity. The reduced price
                // is not rounded for the line: 9.99 less 15 % is 8.4915, and ten of them give
                // 84.915, thus 84.92. With the price shown, 8.49, it would be 84.90.
                pd = voce.ApplyDiscount(p);
                testoPd = TestoArrotondato(pd, arr);
                // The reduced price on both sides of the VAT. One of the two is the price itself,
                // the other is converted when there is a rate; without VAT they are equal.
                CDecimal de = pd, di = pd;
                if (conIva && esclusa)
                    di = pd * (uno + r / cento);
                else if (conIva)
                    de = pd / (uno + r / cento);
                c.Prezzo(K_DISC_EXCL, TestoArrotondato(de, arr));
                c.Prezzo(K_DISC_INCL, TestoArrotondato(di, arr));
            }
            // The price is without VAT, so the VAT goes on top: 100 at 7.7 % gives 7.70. The total
            // with VAT is left open here and formed after rounding.
            if (conIva && esclusa) {
                tx = pd * q;
                v = tx * r / cento;
                c.Prezzo(K_CALC_EXCL, testoPd);
                c.Prezzo(K_CALC_INCL, TestoArrotondato(pd * (uno + r / cento), arr));
            } else if (conIva) {
                // The price contains the VAT, so its share is rate / (100 + rate): 107.70 at 7.7 %
                // holds 7.70 of VAT. The total without VAT follows after rounding.
                ti = pd * q;
                v = ti * r / (cento + r);
                const CDecimal u = pd * r / (cento + r);
                c.Prezzo(K_CALC_EXCL, TestoArrotondato(pd - u, arr));
                c.Prezzo(K_CALC_INCL, testoPd);
                c.Prezzo(K_CALC_VAT, TestoArrotondato(u, arr));
            } else {
                // Without a rate both totals are the same. The results inside the price are
                // written just for a price given with VAT, where the VAT text is empty.
                tx = pd * q;
                ti = tx;
                if (!esclusa) {
                    c.Prezzo(K_CALC_EXCL, testoPd);
                    c.Prezzo(K_CALC_INCL, testoPd);
                    c.Prezzo(K_CALC_VAT, QString());
                }
            }
        }
    }
    // The computed total is made of the two rounded parts, so that without VAT plus VAT is
    // always the total with VAT: 0.125 at 20 % gives 0.13 + 0.03 = 0.16, where rounding the
    // total 0.15 by itself would not add up.
    v = v.Arrotonda(arr);
    // The side the price was given on is rounded and kept, and the other is derived from it. For
    // 10.00 with VAT at 7.7 % the VAT 0.7149 becomes 0.71 and the amount without VAT 9.29.
    if (esclusa) {
        tx = tx.Arrotonda(arr);
        ti = tx + v;
    } else {
        ti = ti.Arrotonda(arr);
        tx = ti - v;
    }
    c.totali[0] = TestoDiArrotondato(ti, arr);
    c.totali[1] = TestoDiArrotondato(tx, arr);
    c.totali[2] = TestoDiArrotondato(v, arr);
    c.importi = JsonVatAmounts(Riletto(tx, c.totali[1]), Riletto(v, c.totali[2]), Riletto(ti, c.totali[0]));
    return c;
}

// The calculated values written into the item.
void Applica(JsonInvoiceItem &voce, const VoceCalcolata &c)
{
    // Mirrors ClearCalculatedValues: an item whose "unit_price" is missing or no object gets an
    // empty one even when there is nothing to change.
    if (!c.prezzo.empty() || !voce.value(K_UNIT_PRICE).isObject()) {
        QJsonObject prezzo = voce.value(K_UNIT_PRICE).toObject();
        for (const auto &m : c.prezzo) {
            if (m.second)
                prezzo.insert(m.first, *m.second);
            else
                prezzo.remove(m.first);
        }
        voce.insert(K_UNIT_PRICE, prezzo);
    }
    for (int i = 0; i < 3; ++i)
        ImpostaSeDiverso(voce, *kChiaviTotali[i], c.totali[i]);
}

// The text of the item as Applica leaves it, without changing it.
void ScriviCalcolata(QString &testo, const QJsonObject &voce, const VoceCalcolata &c)
{
    // Collects just the members that differ from the item and lets the writer merge them with the
    // rest. The item is not modified, which avoids copying its JSON object.
    std::vector<JsonTesto::MembroScritto> membri;
    membri.reserve(4);
    for (int i = 0; i < 3; ++i)
        membri.push_back({*kChiaviTotali[i], JsonTesto::Stringa(c.totali[i])});
    const QJsonValue prezzo = voce.value(K_UNIT_PRICE);
    // The same condition as in Applica. If the two drift apart, the text no longer equals the item
    // that a plain calculation would store.
    if (!c.prezzo.empty() || !prezzo.isObject()) {
        std::vector<JsonTesto::MembroScritto> membriPrezzo;
        membriPrezzo.reserve(c.prezzo.size());
        // A change without a value is passed on with the third field set, as a member to leave
        // out.
        for (const auto &m : c.prezzo)
            membriPrezzo.push_back({m.first, m.second ? JsonTesto::Stringa(*m.second) : QString(), !m.second});
        std::sort(membriPrezzo.begin(), membriPrezzo.end(),
                  [](const JsonTesto::MembroScritto &a, const JsonTesto::MembroScritto &b) { return a.chiave < b.chiave; });
        QString testoPrezzo;
        JsonTesto::AggiungiCompatto(testoPrezzo, prezzo.toObject(), membriPrezzo);
        membri.push_back({K_UNIT_PRICE, testoPrezzo});
    }
    // The changes are handed over sorted by key, the order in which a QJsonObject keeps its
    // members. The index order above does not match it: the total with VAT comes first there.
    std::sort(membri.begin(), membri.end(),
              [](const JsonTesto::MembroScritto &a, const JsonTesto::MembroScritto &b) { return a.chiave < b.chiave; });
    JsonTesto::AggiungiCompatto(testo, voce, membri);
}

// The calculation of JsonInvoiceItem::Calculate. Gives the three totals as the item's texts
// read back, so that a list adds them up without reading them again.
JsonVatAmounts CalcolaVoce(JsonInvoiceItem &voce)
{
    // Without a rule there is nothing to round to: old results are removed and the item counts as
    // zero.
    if (!voce.GetRounding()) {
        voce.ClearCalculatedValues();
        return JsonVatAmounts();
    }
    const VoceCalcolata c = CalcolaValori(voce, *voce.GetRounding());
    Applica(voce, c);
    return c.importi;
}

} // namespace

void JsonInvoiceItem::Calculate()
{
    CalcolaVoce(*this);
}

// ---------------------------------------------------------------------------

JsonInvoiceItemList::JsonInvoiceItemList(const CArrotonda *arrotonda)
    : m_arrotonda(arrotonda)
{}

// Holds the array and a pointer to the rule, which every item taken from the list receives. The
// rule must outlive the list and those items.
JsonInvoiceItemList::JsonInvoiceItemList(const QJsonArray &voci, const CArrotonda *arrotonda)
    : QJsonArray(voci)
    , m_arrotonda(arrotonda)
{}

// Returns a copy: a change to it reaches the list when it is put back with replace. An element
// that is not an object reads as an empty item.
JsonInvoiceItem JsonInvoiceItemList::Voce(int i) const
{
    return JsonInvoiceItem(at(i).toObject(), m_arrotonda);
}

// Finds the first item whose "number" is a string equal to the one asked for; a number stored as a
// JSON number does not match. Without a match the item is empty but carries the rule, so it can be
// filled and calculated.
JsonInvoiceItem JsonInvoiceItemList::GetItem(const QString &numero) const
{
    for (int i = 0; i < size(); ++i) {
        const QJsonValue v = at(i);
        if (v.isObject() && v.toObject().value(QStringLiteral("number")).isString()
            && v.toObject().value(QStringLiteral("number")).toString() == numero)
            return Voce(i);
    }
    return JsonInvoiceItem(m_arrotonda);
}

void JsonInvoiceItemList::Calculate()
{
    Calcola(nullptr, nullptr);
}

// One pass over the items, with two optional outputs that are emptied first and then get one entry
// per item, in the same order. With texts requested, the results go into those texts and the array
// stays as it was; otherwise each calculated item replaces its old one.
void JsonInvoiceItemList::Calcola(Riepiloghi *riepilogo, std::vector<JsonInvoiceItemText> *testi)
{
    struct Livello
    {
        JsonVatAmounts importi;
        int livello;
    };
    // The totals met so far that no outer total has absorbed. Levels do not decrease from bottom
    // to top, since a new total first removes those with a higher level.
    QList<Livello> pila;
    // The sum of the items since the last total. Totals are not added to it, so no item counts
    // twice.
    JsonVatAmounts somma;
    if (riepilogo) {
        riepilogo->clear();
        riepilogo->reserve(size_t(size()));
    }
    if (testi) {
        testi->clear();
        testi->reserve(size_t(size()));
    }
    for (int i = 0; i < size(); ++i) {
        JsonInvoiceItem voce = Voce(i);
        Riepilogo letto;
        VoceCalcolata c;
        const bool calcolata = m_arrotonda != nullptr;
        if (calcolata)
            c = CalcolaValori(voce, *m_arrotonda);
        else
            voce.ClearCalculatedValues();
        if (!testi && calcolata)
            Applica(voce, c);
        // A total goes through the item calculation as well, which clears old results in its
        // price; its three amounts are then replaced by the sums below.
        letto.totale = voce.IsTotal();
        if (!letto.totale) {
            somma += c.importi;
            letto.importi = c.importi;
        } else {
            Livello nuovo{somma, voce.GetTotalLevel()};
            somma.Clear();
            // A total takes in the totals above it on the stack that have a higher level. With an
            // item of 10, "total2", an item of 20, "total2" and then "total1", the results are 10,
            // 20 and 0 + 20 + 10 = 30. A total of the same level is left alone, so equal levels
            // stand side by side.
            while (!pila.isEmpty() && nuovo.livello < pila.last().livello)
                nuovo.importi += pila.takeLast().importi;
            // These are sums of amounts already rounded, so they are written without rounding
            // again.
            c.totali[0] = Testo(nuovo.importi.GetAmountVatInclusive());
            c.totali[1] = Testo(nuovo.importi.GetAmountVatExclusive());
            c.totali[2] = Testo(nuovo.importi.GetAmountVat());
            // Needed when the item itself carries the result. When a text is made from calculated
            // values, ScriviCalcolata takes the sums from the texts above, and touching the item
            // would just copy it.
            for (int t = 0; (!testi || !calcolata) && t < 3; ++t)
                voce.insert(*kChiaviTotali[t], c.totali[t]);
            // The texts of a total are read back as the getters read them.
            letto.importi = JsonVatAmounts(c.totali[1], c.totali[2], c.totali[0]);
            pila.append(nuovo);
        }
        // The values in the summary must equal what Riepiloga reads from the finished items,
        // because the same sum functions work on both.
        if (riepilogo) {
            if (calcolata) {
                letto.aliquota = c.aliquota;
                letto.codice = c.codice;
            } else {
                letto.aliquota = voce.GetVatRate();
                letto.codice = voce.GetVatCode();
            }
            letto.categorie = voce.GetCategories();
            riepilogo->push_back(std::move(letto));
        }
        if (!testi) {
            // The working item is a copy, so its results are lost unless it is put back here.
            replace(i, QJsonObject(voce));
        } else {
            JsonInvoiceItemText scritta;
            if (calcolata) {
                ScriviCalcolata(scritta.text, voce, c);
                scritta.totalAmountVatInclusive = c.totali[0];
            } else {
                scritta.text = JsonTesto::Compatto(voce);
                scritta.totalAmountVatInclusive = voce.value(K_TOT_INCL).toString();
            }
            testi->push_back(std::move(scritta));
        }
    }
}

// Reads the stored totals without calculating. Each public sum below builds this summary anew, so
// for several sums over one list build it once and pass it to the static functions, as
// JsonInvoice::Calcola does.
JsonInvoiceItemList::Riepiloghi JsonInvoiceItemList::Riepiloga() const
{
    Riepiloghi riepilogo;
    riepilogo.reserve(size_t(size()));
    for (int i = 0; i < size(); ++i) {
        const JsonInvoiceItem voce = Voce(i);
        Riepilogo letto;
        letto.importi = voce.GetTotalAmounts();
        letto.aliquota = voce.GetVatRate();
        letto.codice = voce.GetVatCode();
        letto.categorie = voce.GetCategories();
        letto.totale = voce.IsTotal();
        riepilogo.push_back(std::move(letto));
    }
    return riepilogo;
}

namespace {

// Adds up the entries the condition accepts. The sums by rate, code and group differ in the
// condition alone.
template<typename Riepiloghi, typename Conta>
JsonVatAmounts SommaSe(const Riepiloghi &riepilogo, const Conta &conta)
{
    JsonVatAmounts somma;
    for (const auto &v : riepilogo) {
        if (conta(v))
            somma += v.importi;
    }
    return somma;
}

} // namespace

// Totals are left out because they repeat the items they sum.
JsonVatAmounts JsonInvoiceItemList::SommaVoci(const Riepiloghi &riepilogo)
{
    return SommaSe(riepilogo, [](const Riepilogo &v) { return !v.totale; });
}

JsonVatAmounts JsonInvoiceItemList::SommaPerAliquota(const Riepiloghi &riepilogo,
                                                     const CDecimal &aliquota)
{
    return SommaSe(riepilogo,
                   [&](const Riepilogo &v) { return !v.totale && v.aliquota == aliquota; });
}

JsonVatAmounts JsonInvoiceItemList::SommaPerCodice(const Riepiloghi &riepilogo,
                                                   const QString &codice)
{
    return SommaSe(riepilogo, [&](const Riepilogo &v) { return !v.totale && v.codice == codice; });
}

// A category sums the totals that name it too.
JsonVatAmounts JsonInvoiceItemList::SommaPerGruppo(const Riepiloghi &riepilogo,
                                                   const QString &gruppo)
{
    return SommaSe(riepilogo, [&](const Riepilogo &v) { return v.categorie.contains(gruppo); });
}

// Rates, codes and categories in the order the items first name them.
QList<CDecimal> JsonInvoiceItemList::Aliquote(const Riepiloghi &riepilogo)
{
    // Items without a rate get no entry, so they are missing from the breakdown by rate while
    // still counting in the invoice total. The order found here is the order of the breakdown in
    // the JSON.
    QList<CDecimal> aliquote;
    for (const Riepilogo &v : riepilogo) {
        if (!v.totale && !v.aliquota.IsZero() && !aliquote.contains(v.aliquota))
            aliquote.append(v.aliquota);
    }
    return aliquote;
}

QStringList JsonInvoiceItemList::Codici(const Riepiloghi &riepilogo)
{
    QStringList codici;
    for (const Riepilogo &v : riepilogo) {
        if (!v.totale && !v.codice.isEmpty() && !codici.contains(v.codice))
            codici.append(v.codice);
    }
    return codici;
}

// Names come from ordinary items. A category that just a total names gets no entry, although
// SommaPerGruppo would count that total for it.
QStringList JsonInvoiceItemList::Gruppi(const Riepiloghi &riepilogo)
{
    QStringList gruppi;
    for (const Riepilogo &v : riepilogo) {
        if (v.totale)
            continue;
        for (const QString &g : v.categorie) {
            if (!g.isEmpty() && !gruppi.contains(g))
                gruppi.append(g);
        }
    }
    return gruppi;
}

// Sums the items' stored totals; the three getters that follow pick one amount each. The getters
// by rate, code and group are built in the same way.
JsonVatAmounts JsonInvoiceItemList::GetVatAmounts() const
{
    return SommaVoci(Riepiloga());
}

CDecimal JsonInvoiceItemList::GetVatExclusive() const
{
    return GetVatAmounts().GetAmountVatExclusive();
}

CDecimal JsonInvoiceItemList::GetVatInclusive() const
{
    return GetVatAmounts().GetAmountVatInclusive();
}

CDecimal JsonInvoiceItemList::GetVatAmount() const
{
    return GetVatAmounts().GetAmountVat();
}

JsonVatAmounts JsonInvoiceItemList::GetVatAmountsByVatRate(const CDecimal &aliquota) const
{
    return SommaPerAliquota(Riepiloga(), aliquota);
}

CDecimal JsonInvoiceItemList::GetVatExclusiveByVatRate(const CDecimal &aliquota) const
{
    return GetVatAmountsByVatRate(aliquota).GetAmountVatExclusive();
}

CDecimal JsonInvoiceItemList::GetVatInclusiveByVatRate(const CDecimal &aliquota) const
{
    return GetVatAmountsByVatRate(aliquota).GetAmountVatInclusive();
}

CDecimal JsonInvoiceItemList::GetVatAmountByVatRate(const CDecimal &aliquota) const
{
    return GetVatAmountsByVatRate(aliquota).GetAmountVat();
}

JsonVatAmounts JsonInvoiceItemList::GetVatAmountsByVatCode(const QString &codice) const
{
    return SommaPerCodice(Riepiloga(), codice);
}

CDecimal JsonInvoiceItemList::GetVatExclusiveByVatCode(const QString &codice) const
{
    return GetVatAmountsByVatCode(codice).GetAmountVatExclusive();
}

CDecimal JsonInvoiceItemList::GetVatInclusiveByVatCode(const QString &codice) const
{
    return GetVatAmountsByVatCode(codice).GetAmountVatInclusive();
}

CDecimal JsonInvoiceItemList::GetVatAmountByVatCode(const QString &codice) const
{
    return GetVatAmountsByVatCode(codice).GetAmountVat();
}

JsonVatAmounts JsonInvoiceItemList::GetVatAmountsByGroup(const QString &gruppo) const
{
    return SommaPerGruppo(Riepiloga(), gruppo);
}

CDecimal JsonInvoiceItemList::GetVatExclusiveByGroup(const QString &gruppo) const
{
    return GetVatAmountsByGroup(gruppo).GetAmountVatExclusive();
}

CDecimal JsonInvoiceItemList::GetVatInclusiveByGroup(const QString &gruppo) const
{
    return GetVatAmountsByGroup(gruppo).GetAmountVatInclusive();
}

CDecimal JsonInvoiceItemList::GetVatAmountByGroup(const QString &gruppo) const
{
    return GetVatAmountsByGroup(gruppo).GetAmountVat();
}

QList<CDecimal> JsonInvoiceItemList::GetVatRates() const
{
    return Aliquote(Riepiloga());
}

QStringList JsonInvoiceItemList::GetVatCodes() const
{
    return Codici(Riepiloga());
}

QStringList JsonInvoiceItemList::GetGroups() const
{
    return Gruppi(Riepiloga());
}

// ---------------------------------------------------------------------------

namespace {

// The rounding a root object asks for: "decimals_amounts" (a whole JSON number,
// anything else counts as 0), 2 without it, the default for an empty root.
CArrotonda ArrotondaDa(const QJsonObject &radice)
{
    // Checked before the version and type are written, since with those two members the root would
    // no longer be empty and the rule would be two decimals.
    if (radice.isEmpty())
        return CArrotonda();
    const QJsonObject info = radice.value(K_DOCUMENT_INFO).toObject();
    if (!info.contains(K_DECIMALS))
        return CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    const QJsonValue valore = info.value(K_DECIMALS);
    int decimali = 0;
    if (valore.isDouble()) {
        const double d = valore.toDouble();
        // Accepts whole numbers within the range of int: 2.5 falls back to 0, and the range check
        // keeps the conversion to int defined for very large values.
        if (std::floor(d) == d && d >= std::numeric_limits<int>::min()
            && d <= std::numeric_limits<int>::max())
            decimali = static_cast<int>(d);
    }
    return CArrotonda(decimali, CArrotonda::ARROT_HALF_UP);
}

QJsonObject Errore(const QString &codice, const QString &motivo)
{
    QJsonObject errore;
    errore.insert(QStringLiteral("error"), codice);
    errore.insert(QStringLiteral("reason"), motivo);
    return errore;
}

} // namespace

JsonInvoice::JsonInvoice()
{
    SetVersione();
}

// The outcome of the parsing is not returned here: after a failure the root is empty and ToJson
// gives the error instead of an invoice.
JsonInvoice::JsonInvoice(const QString &json)
{
    Parse(json);
}

// The rule is taken from the object as passed in, before SetVersione adds members, so an empty
// object still gets the default rule.
JsonInvoice::JsonInvoice(const QJsonObject &fattura)
    : m_radice(fattura)
    , m_arrotonda(ArrotondaDa(fattura))
{
    SetVersione();
}

// Overwrites whatever version and type the source had.
void JsonInvoice::SetVersione()
{
    m_radice.insert(QStringLiteral("version"), QStringLiteral("1.0"));
    m_radice.insert(QStringLiteral("type"), QStringLiteral("invoice"));
}

bool JsonInvoice::Parse(const QString &json)
{
    return Parse(json.toUtf8());
}

// Errors, warnings and the rule of an earlier document are dropped first, so a reused object
// carries nothing over. On failure the root is empty and one error is stored.
bool JsonInvoice::Parse(const QByteArray &json)
{
    m_errori = QJsonArray();
    m_avvisi = QJsonArray();
    m_arrotonda = CArrotonda();
    QJsonParseError errore;
    const QJsonDocument documento = QJsonDocument::fromJson(json, &errore);
    if (errore.error != QJsonParseError::NoError) {
        m_radice = QJsonObject();
        // Keeps the reported offset within the bytes, because the text before it is cut out of the
        // buffer.
        const int offset = qBound(0, errore.offset, json.size());
        // The offset counts bytes. Decoding the part before it makes the column count characters,
        // so an accented letter is one column and not two.
        const QString prima = QString::fromUtf8(json.constData(), offset);
        int riga = 1;
        int colonna = 1;
        for (int i = 0; i < prima.size(); ++i) {
            const QChar c = prima.at(i);
            // A character outside the basic plane takes two UTF-16 units; skipping the second
            // keeps it at one column.
            if (c.isHighSurrogate() && i + 1 < prima.size() && prima.at(i + 1).isLowSurrogate())
                ++i;
            if (c == QLatin1Char('\n')) {
                ++riga;
                colonna = 1;
            } else {
                ++colonna;
            }
        }
        m_errori.append(Errore(QStringLiteral("json_parse_error"),
                               QStringLiteral("%1, line %2, column %3")
                                   .arg(errore.errorString())
                                   .arg(riga)
                                   .arg(colonna)));
        return false;
    }
    if (documento.isObject()) {
        m_radice = documento.object();
        // Must come before SetVersione, for the same reason as in the constructor: "{}" keeps the
        // default rule.
        m_arrotonda = ArrotondaDa(m_radice);
        SetVersione();
        return true;
    }
    // An array is well-formed JSON but no invoice. The position in the message is fixed, not
    // measured.
    m_radice = QJsonObject();
    m_errori.append(Errore(QStringLiteral("json_missing_object"),
                           QStringLiteral("json is not an object, line 1, column 1")));
    return false;
}

// Stored errors take the place of the invoice: one as an object, several as an array, both
// indented whatever format is asked for. Calculate empties the errors, so ask for the JSON before
// it to see why parsing failed.
QString JsonInvoice::ToJson(QJsonDocument::JsonFormat formato) const
{
    if (m_errori.isEmpty())
        return QString::fromUtf8(QJsonDocument(m_radice).toJson(formato));
    if (m_errori.size() == 1)
        return QString::fromUtf8(QJsonDocument(m_errori.at(0).toObject()).toJson(QJsonDocument::Indented));
    return QString::fromUtf8(QJsonDocument(m_errori).toJson(QJsonDocument::Indented));
}

// Stores a copy of the item as it is now; later changes to the caller's item do not reach the
// invoice, and its totals wait for Calculate. The caller's item then points to this invoice's
// rule, so the invoice must outlive its use in calculations.
void JsonInvoice::AddItem(JsonInvoiceItem &voce)
{
    voce.SetRounding(&m_arrotonda);
    QJsonArray voci = m_radice.value(K_ITEMS).toArray();
    voci.append(QJsonObject(voce));
    m_radice.insert(K_ITEMS, voci);
}

// The rule is a copy of what the JSON says and does not follow changes to "decimals_amounts" by
// itself. The rounding mode becomes half up again, as the JSON holds just the decimals.
void JsonInvoice::UpdateRounding()
{
    m_arrotonda = ArrotondaDa(m_radice);
}

// Sets the rule and the JSON together so that they agree. The mode lives in the rule alone: after
// UpdateRounding, or after parsing the written JSON, it is half up.
void JsonInvoice::SetDecimalsAmounts(const CArrotonda &arrotonda)
{
    m_arrotonda = arrotonda;
    QJsonObject info = m_radice.value(K_DOCUMENT_INFO).toObject();
    info.insert(K_DECIMALS, arrotonda.GetDecimals());
    m_radice.insert(K_DOCUMENT_INFO, info);
}

// A missing version counts as 1.0; one that is not a string gives an empty text.
QString JsonInvoice::GetVersion() const
{
    const QJsonValue v = m_radice.value(QStringLiteral("version"));
    return v.isUndefined() ? QStringLiteral("1.0") : v.toString();
}

QString JsonInvoice::DocumentInfo(const QString &chiave) const
{
    return m_radice.value(K_DOCUMENT_INFO).toObject().value(chiave).toString();
}

// Other members of "document_info" are kept, because the object is read, changed in one key and
// inserted again.
void JsonInvoice::SetDocumentInfo(const QString &chiave, const QString &valore)
{
    QJsonObject info = m_radice.value(K_DOCUMENT_INFO).toObject();
    info.insert(chiave, valore);
    m_radice.insert(K_DOCUMENT_INFO, info);
}

QString JsonInvoice::GetNumber() const
{
    return DocumentInfo(QStringLiteral("number"));
}

QString JsonInvoice::GetDate() const
{
    return DocumentInfo(QStringLiteral("date"));
}

QString JsonInvoice::GetDescription() const
{
    return DocumentInfo(QStringLiteral("description"));
}

QString JsonInvoice::GetStatus() const
{
    return DocumentInfo(QStringLiteral("status"));
}

void JsonInvoice::SetNumber(const QString &testo)
{
    SetDocumentInfo(QStringLiteral("number"), testo);
}

void JsonInvoice::SetDate(const QString &testo)
{
    SetDocumentInfo(QStringLiteral("date"), testo);
}

void JsonInvoice::SetDescription(const QString &testo)
{
    SetDocumentInfo(QStringLiteral("description"), testo);
}

void JsonInvoice::SetStatus(const QString &testo)
{
    SetDocumentInfo(QStringLiteral("status"), testo);
}

QString JsonInvoice::GetCustomerNumber() const
{
    return m_radice.value(K_CUSTOMER_INFO).toObject().value(QStringLiteral("number")).toString();
}

// Joins the names and the city that are present with single spaces, for one line of display;
// without customer information the text is empty.
QString JsonInvoice::GetCustomerDescription() const
{
    if (!m_radice.contains(K_CUSTOMER_INFO))
        return QString();
    const QJsonObject cliente = m_radice.value(K_CUSTOMER_INFO).toObject();
    QStringList parti;
    for (const char *chiave : {"first_name", "last_name", "business_name"}) {
        const QString k = QLatin1String(chiave);
        if (cliente.contains(k))
            parti.append(cliente.value(k).toString());
    }
    const QJsonObject indirizzo = cliente.value(QStringLiteral("address")).toObject();
    if (indirizzo.contains(QStringLiteral("city")))
        parti.append(JsonAddress(indirizzo).GetCity());
    // Empty parts go before the others are joined, otherwise each would leave a double space.
    parti.removeAll(QString());
    QString testo = parti.join(QLatin1Char(' '));
    // Done on the joined text, so a line break inside any part turns into a comma: "a", break, "b"
    // reads "a, b".
    testo.replace(QLatin1Char('\n'), QLatin1String(", "));
    return testo;
}

// Comes from "billing_info" as last written, by a calculation or by the source document; changed
// items show up after Calculate.
CDecimal JsonInvoice::GetTotalAmountVatExclusive() const
{
    return Decimale(m_radice.value(K_BILLING_INFO).toObject().value(K_TOT_EXCL));
}

CDecimal JsonInvoice::GetTotalAmountVatInclusive() const
{
    return Decimale(m_radice.value(K_BILLING_INFO).toObject().value(K_TOT_INCL));
}

// Falls back to the total with VAT when the key is missing. A key with an empty text counts as
// zero to pay and does not fall back.
CDecimal JsonInvoice::GetTotalToPay() const
{
    const QJsonObject info = m_radice.value(K_BILLING_INFO).toObject();
    if (!info.contains(QStringLiteral("total_to_pay")))
        return GetTotalAmountVatInclusive();
    return Decimale(info.value(QStringLiteral("total_to_pay")));
}

// The step the amount to pay is rounded to, such as 0.05. It is an input of the calculation, not a
// result.
CDecimal JsonInvoice::GetRoundingTotal() const
{
    return Decimale(m_radice.value(K_DOCUMENT_INFO).toObject().value(QStringLiteral("rounding_total")));
}

QJsonObject JsonInvoice::GetDiscount() const
{
    return m_radice.value(K_BILLING_INFO).toObject().value(K_DISCOUNT).toObject();
}

CDecimal JsonInvoice::GetDiscountAmount() const
{
    return JsonDiscount(GetDiscount()).GetAmount();
}

CDecimal JsonInvoice::GetDiscountPercent() const
{
    return JsonDiscount(GetDiscount()).GetPercent();
}

// With both an amount and a percentage the discount is invalid, and the calculation then leaves it
// out altogether.
bool JsonInvoice::IsDiscountValid() const
{
    return JsonDiscount(GetDiscount()).IsValid();
}

void JsonInvoice::Calculate()
{
    Calcola(nullptr);
}

// Gives one text per item in the order of the items. The items inside the invoice keep their old
// values, while "billing_info" is updated as in Calculate.
void JsonInvoice::CalculateItemTexts(std::vector<JsonInvoiceItemText> &testiVoci)
{
    Calcola(&testiVoci);
}

void JsonInvoice::Calcola(std::vector<JsonInvoiceItemText> *testiVoci)
{
    m_errori = QJsonArray();
    m_avvisi = QJsonArray();
    const CArrotonda &arr = m_arrotonda;
    JsonInvoiceItemList voci(m_radice.value(K_ITEMS).toArray(), &arr);
    // The sums below read the items' summary, in the items' order, as the
    // list's getters would read the calculated items.
    JsonInvoiceItemList::Riepiloghi riepilogo;
    voci.Calcola(&riepilogo, testiVoci);
    if (!testiVoci)
        m_radice.insert(K_ITEMS, QJsonArray(voci));

    // Starts from the existing object, so the discount and the advance payment, which are inputs,
    // survive; the results are overwritten key by key.
    QJsonObject fattura = m_radice.value(K_BILLING_INFO).toObject();
    const CDecimal uno(1);
    const CDecimal cento(100);
    CDecimal scontoIncl;
    // The share of the amounts that remains after the invoice discount; 1 means no discount.
    CDecimal f(1);
    // The items' sums, read once for the discount and the totals.
    const JsonVatAmounts a = JsonInvoiceItemList::SommaVoci(riepilogo);
    const CDecimal i0 = a.GetAmountVatInclusive();
    const CDecimal x0 = a.GetAmountVatExclusive();
    if (IsDiscountValid()) {
        const CDecimal d = GetDiscountAmount();
        const CDecimal p = GetDiscountPercent();
        if (!d.IsZero()) {
            // Nothing to share an amount discount over: the totals stay as they are.
            if (!i0.IsZero()) {
                // An amount discount refers to the total with VAT and is spread over everything in
                // proportion: 10 off 200 gives a factor of 0.95. This way each VAT rate bears its
                // share.
                scontoIncl = d;
                f = (i0 - d) / i0;
            }
        } else if (!p.IsZero()) {
            scontoIncl = i0 * (p / cento);
            f = uno - p / cento;
        }
    }
    // The part of the discount without VAT, by the same factor: with 0.95 and 185 without VAT it
    // is 9.25.
    const CDecimal scontoEscl = (uno - f) * x0;

    // Scales one group's sums by the discount and rounds each on its own. The rounded groups can
    // therefore differ by a small amount from the rounded invoice total, which is computed from
    // the unrounded sums.
    auto riparto = [&](const JsonVatAmounts &importi, QJsonObject &oggetto) {
        const JsonVatAmounts scontati = importi * f;
        oggetto.insert(K_TOT_EXCL, TestoArrotondato(scontati.GetAmountVatExclusive(), arr));
        oggetto.insert(K_TOT_VAT, TestoArrotondato(scontati.GetAmountVat(), arr));
        oggetto.insert(K_TOT_INCL, TestoArrotondato(scontati.GetAmountVatInclusive(), arr));
    };
    QJsonArray perAliquota;
    for (const CDecimal &r : JsonInvoiceItemList::Aliquote(riepilogo)) {
        QJsonObject o;
        o.insert(K_VAT_RATE, Testo(r));
        riparto(JsonInvoiceItemList::SommaPerAliquota(riepilogo, r), o);
        perAliquota.append(o);
    }
    QJsonArray perCodice;
    for (const QString &c : JsonInvoiceItemList::Codici(riepilogo)) {
        QJsonObject o;
        o.insert(K_VAT_CODE, c);
        riparto(JsonInvoiceItemList::SommaPerCodice(riepilogo, c), o);
        perCodice.append(o);
    }
    QJsonArray perCategoria;
    for (const QString &g : JsonInvoiceItemList::Gruppi(riepilogo)) {
        QJsonObject o;
        o.insert(QStringLiteral("category"), g);
        riparto(JsonInvoiceItemList::SommaPerGruppo(riepilogo, g), o);
        perCategoria.append(o);
    }
    fattura.insert(QStringLiteral("total_vat_rates"), perAliquota);
    fattura.insert(QStringLiteral("total_vat_codes"), perCodice);
    fattura.insert(QStringLiteral("total_categories"), perCategoria);

    const JsonVatAmounts b = a * f;
    const CDecimal passo = GetRoundingTotal().Abs();
    CDecimal t;
    if (passo.IsZero()) {
        t = b.GetAmountVatInclusive().Arrotonda(arr);
    } else {
        // Rounds the number of steps to a whole number and multiplies back: 12.33 with a step of
        // 0.05 is 246.6 steps, thus 247 and 12.35. The last rounding brings the product to the
        // invoice's decimals.
        const CArrotonda intero(0, arr.GetMode());
        t = ((b.GetAmountVatInclusive() / passo).Arrotonda(intero) * passo).Arrotonda(arr);
    }
    const CArrotonda intero(0, arr.GetMode());
    // The percentage is worked back from the factor and rounded to a whole number: 10 off 130 is
    // 7.69 %, shown as 8. The amounts above use the exact factor.
    fattura.insert(QStringLiteral("total_discount_percent"),
                   TestoArrotondato(((uno - f) * cento).Arrotonda(intero), arr));
    fattura.insert(QStringLiteral("total_discount_vat_exclusive"), TestoArrotondato(scontoEscl, arr));
    fattura.insert(QStringLiteral("total_discount_vat_inclusive"), TestoArrotondato(scontoIncl, arr));
    fattura.insert(K_TOT_EXCL, TestoArrotondato(b.GetAmountVatExclusive(), arr));
    fattura.insert(QStringLiteral("total_amount_vat_exclusive_before_discount"),
                   TestoArrotondato(a.GetAmountVatExclusive(), arr));
    fattura.insert(K_TOT_VAT, TestoArrotondato(b.GetAmountVat(), arr));
    fattura.insert(QStringLiteral("total_vat_amount_before_discount"), TestoArrotondato(a.GetAmountVat(), arr));
    fattura.insert(QStringLiteral("total_rounding_difference"),
                   TestoArrotondato(t - b.GetAmountVatInclusive(), arr));
    // Does not include the step rounding. That shows in the rounding difference and in the amount
    // to pay: with 12.33 and a step of 0.05, this stays 12.33, the difference is 0.02 and 12.35 is
    // to pay.
    fattura.insert(K_TOT_INCL, TestoArrotondato(b.GetAmountVatInclusive(), arr));
    fattura.insert(QStringLiteral("total_amount_vat_inclusive_before_discount"),
                   TestoArrotondato(a.GetAmountVatInclusive(), arr));
    // The advance is added with its sign, so one stored as -50 lowers 200 to 150. Without the key
    // the rounded total is what is to pay.
    CDecimal daPagare = t;
    if (fattura.contains(QStringLiteral("total_advance_payment")))
        daPagare += Decimale(fattura.value(QStringLiteral("total_advance_payment")));
    fattura.insert(QStringLiteral("total_to_pay"), TestoArrotondato(daPagare, arr));
    m_radice.insert(K_BILLING_INFO, fattura);
}
