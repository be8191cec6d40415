/*
 * Turns bytes into typeable text and back by passing bits through a small accumulator: new bits
 * enter above the pending ones, and finished groups leave at the low end. Both directions must
 * keep this order, or toByteArray would not return the encoded bytes. The constructor for typed
 * text filters its input, while append and padTo take any character, so toByteArray checks the
 * characters again.
 */
#include "system/base32.h"

#include "system/cstringtesto.h"

namespace {

constexpr char kAlfabeto[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
constexpr int kBitCarattere = 5;
constexpr quint32 kMaschera = 31;

} // namespace

Base32::Base32(const char *dati, int lunghezza)
{
    if (!dati || lunghezza <= 0)
        return;
    // Rounds up: 2 bytes are 16 bits, and (16 + 4) / 5 = 4 characters.
    m_testo.reserve((lunghezza * 8 + kBitCarattere - 1) / kBitCarattere);
    quint32 acc = 0; // never more than 12 bits pending
    int n = 0;
    for (int i = 0; i < lunghezza; ++i) {
        // The cast to quint8 keeps a negative char from setting the upper bits. Example: the
        // single byte 65 gives 65 & 31 = 1, "B", then the remaining 65 >> 5 = 2, "C".
        acc |= quint32(static_cast<quint8>(dati[i])) << n;
        n += 8;
        while (n >= kBitCarattere) {
            m_testo.append(QLatin1Char(kAlfabeto[acc & kMaschera]));
            acc >>= kBitCarattere;
            n -= kBitCarattere;
        }
    }
    if (n > 0)
        m_testo.append(QLatin1Char(kAlfabeto[acc & kMaschera]));
}

Base32::Base32(const QString &testo)
{
    QString t = testo.toUpper();
    // Both replacements come before the filter, which would otherwise drop the digits 1 and 0.
    t.replace(QLatin1Char('1'), QLatin1Char('I'));
    t.replace(QLatin1Char('0'), QLatin1Char('O'));
    m_testo = Valida(CStringTesto::KeepChars(t, QLatin1String(kAlfabeto)));
}

QByteArray Base32::toByteArray() const
{
    QByteArray bytes;
    bytes.reserve(m_testo.size() * kBitCarattere / 8);
    quint32 acc = 0;
    int n = 0;
    for (const QChar c : m_testo) {
        const int v = ValoreDiCarattere(c);
        if (v < 0)
            return QByteArray();
        acc |= quint32(v) << n;
        n += kBitCarattere;
        if (n >= 8) {
            bytes.append(static_cast<char>(acc & 0xFFu));
            acc >>= 8;
            n -= 8;
        }
    }
    return bytes;
}

QString Base32::Valida(const QString &testo)
{
    for (const QChar c : testo) {
        if (ValoreDiCarattere(c) < 0)
            return QString();
    }
    return testo;
}

int Base32::ValoreDiCarattere(QChar c)
{
    const ushort u = c.unicode();
    if (u >= 'A' && u <= 'Z')
        return u - 'A';
    if (u >= '2' && u <= '7')
        return u - '2' + 26;
    return -1;
}

QChar Base32::CarattereDiValore(int valore)
{
    if (valore < 0 || valore > int(kMaschera))
        return QLatin1Char(' ');
    return QLatin1Char(kAlfabeto[valore]);
}

QString Base32::append(const QString &testo)
{
    m_testo.append(testo);
    return m_testo;
}

QString Base32::appendValida(const QString &testo)
{
    m_testo.append(Valida(testo));
    return m_testo;
}

QString Base32::append(QChar c)
{
    m_testo.append(c);
    return m_testo;
}

QString Base32::padTo(QChar c, int lunghezza)
{
    // A text that is already long enough stays as it is; nothing is cut.
    while (m_testo.size() < lunghezza)
        m_testo.append(c);
    return m_testo;
}

QString Base32::mid(int posizione, int lunghezza) const
{
    return m_testo.mid(posizione, lunghezza);
}
