// Feeds arbitrary bytes to the JSON invoice: parsed, calculated and written;
// a document that parsed is read back from its own text and calculated
// again, which must give the same text.
#include "korapp/invoices/jsoninvoice.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QSet>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// True when an object of the JSON text names a member twice. Qt's parser leaks
// the earlier value of such a member, so these texts do not go to it.
bool HaMembriDoppi(const QString &json)
{
    std::vector<std::pair<bool, QSet<QString>>> pila; // (object, names seen)
    const int n = json.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = json.at(i);
        if (c == QLatin1Char('{') || c == QLatin1Char('[')) {
            pila.emplace_back(c == QLatin1Char('{'), QSet<QString>());
        } else if (c == QLatin1Char('}') || c == QLatin1Char(']')) {
            if (!pila.empty())
                pila.pop_back();
        } else if (c == QLatin1Char('"')) {
            QString testo;
            int k = i + 1;
            for (; k < n && json.at(k) != QLatin1Char('"'); ++k) {
                if (json.at(k) != QLatin1Char('\\') || k + 1 >= n) {
                    testo += json.at(k);
                    continue;
                }
                const QChar e = json.at(++k);
                if (e == QLatin1Char('u') && k + 4 < n) {
                    testo += QChar(json.midRef(k + 1, 4).toUShort(nullptr, 16));
                    k += 4;
                } else {
                    static const QString kDa = QStringLiteral("bfnrt");
                    static const QString kA = QStringLiteral("\b\f\n\r\t");
                    const int j = kDa.indexOf(e);
                    testo += j >= 0 ? kA.at(j) : e;
                }
            }
            i = k;
            int dopo = k + 1;
            while (dopo < n && json.at(dopo).isSpace())
                ++dopo;
            if (dopo < n && json.at(dopo) == QLatin1Char(':') && !pila.empty()
                && pila.back().first) {
                if (pila.back().second.contains(testo))
                    return true;
                pila.back().second.insert(testo);
            }
        }
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    // Every byte: a NUL does not end the text the parser reads.
    if (HaMembriDoppi(QString::fromUtf8(bytes.constData(), bytes.size())))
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
