#pragma once

#include "system/cdecimal.h"

#include <QString>

class LetturaImporto;

// A running sum of amount texts that gives, value and exponent, what adding
// and subtracting them one by one to a CDecimal gives (ImportoAddiziona,
// ImportoSottrai), without a decimal operation per text: plain texts of up
// to 17 digits are summed as scaled integers. Any other text, or a sum that
// would outgrow them, goes on in decimal arithmetic from the exact state
// reached, as do all texts while the replaced roads are on.
class SommaImporti
{
public:
    // From the CDecimal zero.
    SommaImporti() = default;
    explicit SommaImporti(const CDecimal &inizio);

    // As CDecimal::ImportoAddiziona and ImportoSottrai: an empty text does nothing.
    void Aggiungi(const QString &testo) { Applica(testo, false, nullptr); }
    void Sottrai(const QString &testo) { Applica(testo, true, nullptr); }
    // The same with the text already read (a reading of that very text).
    void Aggiungi(const QString &testo, const LetturaImporto &letta) { Applica(testo, false, &letta); }
    void Sottrai(const QString &testo, const LetturaImporto &letta) { Applica(testo, true, &letta); }
    // As adding CDecimal(): the zero of exponent 0.
    void AggiungiZero();

    CDecimal Valore() const;
    // Adds a sum made from zero, as adding its texts one by one here would;
    // false, and nothing changed, unless both are in units and the sum fits.
    bool Unisci(const SommaImporti &altra);

    // Sums kept as scaled integers hold at most this many digits, so that an
    // addition cannot overflow before a check sees it.
    static constexpr int kMaxCifre = 17;
    static qint64 Potenza10(int n);
    // True while the units need at most kMaxCifre digits.
    static bool EntroCifre(qint64 unita)
    {
        constexpr qint64 kLimite = 100000000000000000LL; // 10^kMaxCifre
        static_assert(kMaxCifre == 17, "the limit is 10^kMaxCifre");
        return unita < kLimite && unita > -kLimite;
    }

private:
    void Applica(const QString &testo, bool sottrai, const LetturaImporto *letta);

    bool m_intera = true;
    qint64 m_unita = 0;
    int m_decimali = 0;
    CDecimal m_valore;
};

// An amount text read once for the sums and cells a posting takes it to: a
// plain "-?digits[.digits]" of at most SommaImporti::kMaxCifre digits, as
// signed units of its own decimals. Any other text, and every text while the
// replaced roads are on, reads as not plain: its readers then read the text.
class LetturaImporto
{
public:
    static LetturaImporto Di(const QString &testo);

    bool IsSemplice() const { return m_semplice; }
    // As CStringNumero::ImportoGetSign of the text; only for a plain one.
    int Segno() const { return m_unita < 0 ? -1 : (m_unita > 0 ? 1 : 0); }
    // The reading of the text without its minus sign.
    LetturaImporto Assoluta() const
    {
        LetturaImporto assoluta = *this;
        if (assoluta.m_unita < 0)
            assoluta.m_unita = -assoluta.m_unita;
        return assoluta;
    }
    // As units of that many decimals, with at most kMaxCifre digits once
    // padded; false for a text with more decimals, or not plain.
    bool Unita(int decimali, qint64 &unita) const
    {
        if (!m_semplice || m_decimali > decimali
            || m_cifre + (decimali - m_decimali) > SommaImporti::kMaxCifre)
            return false;
        unita = m_unita * SommaImporti::Potenza10(decimali - m_decimali);
        return true;
    }
    // The units at the text's own decimals, and those decimals.
    qint64 UnitaProprie() const { return m_unita; }
    int Decimali() const { return m_decimali; }

private:
    bool m_semplice = false;
    qint64 m_unita = 0;
    int m_decimali = 0;
    int m_cifre = 0;
};
