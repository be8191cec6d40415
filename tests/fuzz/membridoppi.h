/*
 * Scans the text once with a stack of open brackets, comparing member names after decoding their
 * escapes; it does not check that the text is well-formed JSON, so arbitrary input can go through
 * it.
 */
#pragma once

#include <QSet>
#include <QString>

#include <utility>
#include <vector>

namespace fuzz {

// True when an object of the JSON text names a member twice. Qt's parser leaks
// the earlier value of such a member, so these texts do not go to it.
inline bool HaMembriDoppi(const QString &json)
{
    std::vector<std::pair<bool, QSet<QString>>> pila; // (object, names seen)
    const int n = json.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = json.at(i);
        if (c == QLatin1Char('{') || c == QLatin1Char('[')) {
            pila.emplace_back(c == QLatin1Char('{'), QSet<QString>());
        } else if (c == QLatin1Char('}') || c == QLatin1Char(']')) {
            // A closing bracket pops whatever is on top, of either kind; a surplus one is ignored.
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
            // Continuing from the closing quote keeps brackets inside strings off the stack.
            i = k;
            int dopo = k + 1;
            while (dopo < n && json.at(dopo).isSpace())
                ++dopo;
            // Only a string followed by a colon directly inside an object is a name; values and
            // array elements may repeat.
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

} // namespace fuzz
