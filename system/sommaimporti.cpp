#include "system/sommaimporti.h"

#include "system/stradeprecedenti.h"

#include <algorithm>

namespace {

constexpr int kMaxCifre = SommaImporti::kMaxCifre;

// Units of 10^-da as units of 10^-a (a >= da); false when they would need
// more than 17 digits.
bool Scala(qint64 unita, int da, int a, qint64 &risultato)
{
    if (a == da) {
        risultato = unita;
        return true;
    }
    return !__builtin_mul_overflow(unita, SommaImporti::Potenza10(a - da), &risultato)
           && SommaImporti::EntroCifre(risultato);
}

} // namespace

qint64 SommaImporti::Potenza10(int n)
{
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

SommaImporti::SommaImporti(const CDecimal &inizio)
{
    if (!inizio.LeggiUnita(m_unita, m_decimali)) {
        m_intera = false;
        m_valore = inizio;
    }
}

void SommaImporti::AggiungiZero()
{
    // A zero of exponent 0 keeps both the value and the exponent of a sum in units.
    if (!m_intera)
        m_valore += CDecimal();
}

CDecimal SommaImporti::Valore() const
{
    return m_intera ? CDecimal::DaUnita(m_unita, m_decimali) : m_valore;
}

bool SommaImporti::Unisci(const SommaImporti &altra)
{
    if (!m_intera || !altra.m_intera || StradePrecedenti::attive)
        return false;
    const int scala = std::max(m_decimali, altra.m_decimali);
    qint64 a = 0;
    qint64 b = 0;
    qint64 r = 0;
    if (!Scala(m_unita, m_decimali, scala, a) || !Scala(altra.m_unita, altra.m_decimali, scala, b)
        || __builtin_add_overflow(a, b, &r) || !EntroCifre(r))
        return false;
    m_unita = r;
    m_decimali = scala;
    return true;
}

LetturaImporto LetturaImporto::Di(const QString &testo)
{
    // The forms the decimal road reads as a plain number: an optional minus,
    // digits, at most one point after a digit and followed by one; at most
    // kMaxCifre digits. One pass of one test per unit.
    LetturaImporto letta;
    if (StradePrecedenti::attive)
        return letta;
    const ushort *c = reinterpret_cast<const ushort *>(testo.constData());
    const int n = testo.size();
    const bool negativo = n > 0 && c[0] == '-';
    int i = negativo ? 1 : 0;
    const int primaCifra = i;
    // Wrapping is harmless: more than kMaxCifre digits are refused below.
    quint64 valore = 0;
    for (; i < n && unsigned(c[i] - '0') <= 9; ++i)
        valore = valore * 10 + unsigned(c[i] - '0');
    if (i == primaCifra)
        return letta;
    int decimali = 0;
    if (i < n) {
        if (c[i] != '.')
            return letta;
        const int primoDecimale = ++i;
        for (; i < n && unsigned(c[i] - '0') <= 9; ++i)
            valore = valore * 10 + unsigned(c[i] - '0');
        decimali = i - primoDecimale;
        if (i < n || decimali == 0)
            return letta;
    }
    const int cifre = n - primaCifra - (decimali > 0 ? 1 : 0);
    if (cifre > kMaxCifre)
        return letta;
    letta.m_semplice = true;
    letta.m_unita = negativo ? -qint64(valore) : qint64(valore);
    letta.m_decimali = decimali;
    letta.m_cifre = cifre;
    return letta;
}

void SommaImporti::Applica(const QString &testo, bool sottrai, const LetturaImporto *letta)
{
    if (testo.isEmpty())
        return;
    if (m_intera && StradePrecedenti::attive) {
        m_valore = CDecimal::DaUnita(m_unita, m_decimali);
        m_intera = false;
    }
    if (m_intera) {
        const LetturaImporto lettura = letta != nullptr ? *letta : LetturaImporto::Di(testo);
        if (lettura.IsSemplice()) {
            const qint64 unita = lettura.UnitaProprie();
            const int decimali = lettura.Decimali();
            // The exponent of an exact sum is the smaller of the two.
            const int scala = std::max(m_decimali, decimali);
            qint64 a = 0;
            qint64 b = 0;
            qint64 r = 0;
            if (Scala(m_unita, m_decimali, scala, a) && Scala(unita, decimali, scala, b)
                && !(sottrai ? __builtin_sub_overflow(a, b, &r) : __builtin_add_overflow(a, b, &r))
                && EntroCifre(r)) {
                m_unita = r;
                m_decimali = scala;
                return;
            }
        }
        m_valore = CDecimal::DaUnita(m_unita, m_decimali);
        m_intera = false;
    }
    if (sottrai)
        m_valore.ImportoSottrai(testo);
    else
        m_valore.ImportoAddiziona(testo);
}
