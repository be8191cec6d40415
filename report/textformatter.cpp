/*
 * Prepares stored text for printing in two stages: ParseFormat turns the option string into flags
 * and a length, and Format applies them without changing the object. Format first picks what to
 * show (the whole text, the file name or a fixed symbol) and then cuts that to the length.
 */
#include "report/textformatter.h"

#include <QStringList>

#include <algorithm>

TextFormatter::TextFormatter(const QString &formato)
{
    ParseFormat(formato);
}

bool TextFormatter::ParseFormat(const QString &formato)
{
    m_format = formato;
    m_link = false;
    m_file = false;
    m_hasLength = false;
    m_ellipsisOn = false;
    m_symbol = false;
    m_length = 0;
    const QStringList parti = formato.split(QLatin1Char(':'));
    for (const QString &grezza : parti) {
        const QString parte = grezza.trimmed();
        if (parte.isEmpty())
            continue;
        if (parte == QLatin1String("link")) {
            m_link = true;
        } else if (parte == QLatin1String("file")) {
            m_file = true;
        } else if (parte == QLatin1String("ellipsis")) {
            m_ellipsisOn = true;
        } else if (parte == QLatin1String("symbol")) {
            m_symbol = true;
        } else {
            // toInt gives 0 for a text that is not a number, so unknown options and a length of 0
            // are both ignored. Of several lengths the last one counts.
            const int lunghezza = parte.toInt();
            if (lunghezza != 0) {
                m_hasLength = true;
                m_length = lunghezza;
            }
        }
    }
    return true;
}

QString TextFormatter::Format(const QString &testo) const
{
    QString risultato = testo;
    // The symbol needs both options and then wins over "file".
    if (m_link && m_symbol) {
        risultato = QStringLiteral(">>");
    } else if (m_file) {
        // Stored paths may come from any platform: both separators count.
        const int separatore = std::max(testo.lastIndexOf(QLatin1Char('/')),
                                        testo.lastIndexOf(QLatin1Char('\\')));
        // Without a separator the index is -1, so mid(0) keeps the whole text.
        risultato = testo.mid(separatore + 1);
    }

    if (!m_hasLength || m_length == 0)
        return risultato;

    const int massimo = m_length < 0 ? -m_length : m_length;
    int tenuti = std::min(massimo, int(risultato.size()));
    // Both ends compare the kept count with the text being cut (the file name with "file"),
    // so a text that fits whole is never marked as cut.
    const bool tagliato = m_ellipsisOn && tenuti < risultato.size();
    // The dots take their room from the kept text: "abcdefghij" with "ellipsis:6" keeps 6 - 3 = 3
    // characters and gives "abc...", with "ellipsis:-6" it gives "...hij".
    if (tagliato)
        tenuti = std::max(tenuti - int(m_ellipsis.size()), 0);
    if (m_length > 0) {
        risultato = risultato.left(tenuti);
        if (tagliato)
            risultato += m_ellipsis;
    } else {
        risultato = risultato.right(tenuti);
        if (tagliato)
            risultato.prepend(m_ellipsis);
    }
    return risultato;
}
