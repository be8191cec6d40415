// Feeds arbitrary bytes to the JSON invoice: parsed, calculated and written;
// a document that parsed is read back from its own text and calculated
// again, which must give the same text.
#include "korapp/invoices/jsoninvoice.h"
#include "tests/fuzz/membridoppi.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    // Every byte: a NUL does not end the text the parser reads.
    if (fuzz::HaMembriDoppi(QString::fromUtf8(bytes.constData(), bytes.size())))
        return 0;
    // Qt's parser does not always read its own text back alike (member names
    // holding NUL characters come back in another order): such a text says
    // nothing of the invoice's own round trip.
    const QByteArray qt = QJsonDocument::fromJson(bytes).toJson(QJsonDocument::Compact);
    if (QJsonDocument::fromJson(qt).toJson(QJsonDocument::Compact) != qt)
        return 0;
    JsonInvoice fattura;
    const bool letta = fattura.Parse(bytes);
    fattura.Calculate();
    const QString testo = fattura.ToJson(QJsonDocument::Compact);
    fattura.GetTotalToPay();
    fattura.GetCustomerDescription();
    if (!letta)
        return 0;
    JsonInvoice ancora;
    if (!ancora.Parse(testo))
        std::abort();
    ancora.Calculate();
    if (ancora.ToJson(QJsonDocument::Compact) != testo)
        std::abort();
    return 0;
}
