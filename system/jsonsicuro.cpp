/*
 * Scans JSON bytes for a member name repeated within one object before handing them to Qt's
 * parser. DaTesto runs the scan first and parses only if it finds no repeat. The scan keeps a
 * stack with one Livello per open object or array, and LeggiStringa decodes each string so that
 * names are compared by content. It is no validator: on text it cannot follow it returns -1 and
 * the parser decides.
 */
#include "system/jsonsicuro.h"

#include <QSet>
#include <QString>

#include <vector>

namespace {

int Esadecimale(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The string starting at the quote at i, decoded; fine is the index after
// its closing quote, or -1 when it does not end.
QString LeggiStringa(const QByteArray &json, int i, int &fine)
{
    QString testo;
    // Start of the pending run without escapes. Runs are cut only at a quote or backslash, bytes
    // that never occur inside a multi-byte UTF-8 character, so fromUtf8 gets no character split by
    // the scan.
    int inizioTratto = i + 1;
    const int n = json.size();
    for (int k = i + 1; k < n; ++k) {
        const char c = json.at(k);
        if (c == '"') {
            testo += QString::fromUtf8(json.constData() + inizioTratto, k - inizioTratto);
            fine = k + 1;
            return testo;
        }
        if (c != '\\')
            continue;
        testo += QString::fromUtf8(json.constData() + inizioTratto, k - inizioTratto);
        if (k + 1 >= n)
            break;
        const char e = json.at(k + 1);
        int salto = 2;
        switch (e) {
        case 'b': testo += QLatin1Char('\b'); break;
        case 'f': testo += QLatin1Char('\f'); break;
        case 'n': testo += QLatin1Char('\n'); break;
        case 'r': testo += QLatin1Char('\r'); break;
        case 't': testo += QLatin1Char('\t'); break;
        case 'u': {
            int valore = 0;
            for (int h = 0; h < 4; ++h) {
                const int cifra = k + 2 + h < n ? Esadecimale(json.at(k + 2 + h)) : -1;
                if (cifra < 0) {
                    fine = -1;
                    return testo;
                }
                valore = valore * 16 + cifra;
            }
            // Each escape adds one UTF-16 unit, so a surrogate pair written as two escapes joins
            // up in testo by itself.
            testo += QChar(ushort(valore));
            salto = 6;
            break;
        }
        // Covers the escaped quote, backslash and slash, which stand for themselves.
        default: testo += QLatin1Char(e); break;
        }
        k += salto - 1;
        inizioTratto = k + 1;
    }
    fine = -1;
    return testo;
}

// One open object or array. attesaNome is true while the next string in an object would be a
// member name; nomi holds the names already seen there.
struct Livello
{
    bool oggetto = false;
    bool attesaNome = false;
    QSet<QString> nomi;
};

} // namespace

namespace JsonSicuro {

int PrimoMembroRipetuto(const QByteArray &json)
{
    std::vector<Livello> pila;
    const int n = json.size();
    int i = 0;
    while (i < n) {
        const char c = json.at(i);
        switch (c) {
        case '{':
            pila.push_back(Livello{true, true, {}});
            ++i;
            break;
        case '[':
            pila.push_back(Livello{false, false, {}});
            ++i;
            break;
        case '}':
        case ']':
            if (pila.empty())
                return -1;
            pila.pop_back();
            ++i;
            break;
        case ',':
            // Only a comma directly inside an object announces a name; in an array the next string
            // is a value.
            if (!pila.empty() && pila.back().oggetto)
                pila.back().attesaNome = true;
            ++i;
            break;
        case '"': {
            int fine = -1;
            const QString testo = LeggiStringa(json, i, fine);
            if (fine < 0)
                return -1;
            if (!pila.empty() && pila.back().oggetto && pila.back().attesaNome) {
                Livello &livello = pila.back();
                // Cleared until the next comma, so a string value is not taken for a name. In
                // {"a":1,"b":{"a":2},"a":3} the inner "a" has its own level, and the result is 19,
                // the opening quote of the last "a".
                livello.attesaNome = false;
                if (livello.nomi.contains(testo))
                    return i;
                livello.nomi.insert(testo);
            }
            i = fine;
            break;
        }
        default:
            ++i;
            break;
        }
    }
    return -1;
}

QJsonDocument DaTesto(const QByteArray &json, QJsonParseError *errore)
{
    const int ripetuto = PrimoMembroRipetuto(json);
    if (ripetuto >= 0) {
        if (errore != nullptr) {
            errore->error = QJsonParseError::IllegalValue;
            errore->offset = ripetuto;
        }
        return QJsonDocument();
    }
    return QJsonDocument::fromJson(json, errore);
}

} // namespace JsonSicuro
