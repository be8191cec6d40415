#pragma once

#include "system/cdecimal.h"

#include <QString>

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
    void Aggiungi(const QString &testo) { Applica(testo, false); }
    void Sottrai(const QString &testo) { Applica(testo, true); }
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
    void Applica(const QString &testo, bool sottrai);

    bool m_intera = true;
    qint64 m_unita = 0;
    int m_decimali = 0;
    CDecimal m_valore;
};
