#pragma once

#include "system/carrotonda.h"

#include <QString>
#include <QtGlobal>

class CDecimal;

// An amount text of the plain form -?(0|[1-9][0-9]*)(\.[0-9]+)? with at most
// 18 digits and 9 decimals, held as a count of units of 10^-decimali. Two
// valid values are equal exactly when their texts are. Sums of such values are
// exact, so they give the same results as CDecimal; any other text is not
// valid and is left to CDecimal.
struct ImportoFisso
{
    static constexpr int MaxDecimali = 9;
    // Decimals of a rounding rule the fixed sums can print; -1 when they cannot.
    static int DecimaliStampabili(const CArrotonda &arrotonda);

    static ImportoFisso Leggi(const QString &testo);

    // -1, 0 or 1, as CDecimal::GetSign.
    int Segno() const { return mantissa < 0 ? -1 : (mantissa > 0 ? 1 : 0); }
    bool operator==(const ImportoFisso &altro) const
    {
        return valido && altro.valido && mantissa == altro.mantissa && decimali == altro.decimali
               && negativo == altro.negativo && vuoto == altro.vuoto;
    }

    qint64 mantissa = 0;
    qint8 decimali = 0;
    bool valido = false;
    bool negativo = false; // the text starts with '-' (also "-0")
    bool vuoto = false;    // the empty text, zero
};

// An exact sum of valid ImportoFisso values, in units of 10^-9; no longer
// valid once a value is not, or the sum could leave CDecimal's 34 digits.
class SommaFissa
{
public:
    void Aggiungi(const ImportoFisso &importo)
    {
        if (!importo.valido) {
            valida = false;
            return;
        }
        const __int128 unita = __int128(importo.mantissa) * Scala(importo.decimali);
        valore += unita;
        assoluto += unita < 0 ? -unita : unita;
    }
    void Sottrai(const ImportoFisso &importo)
    {
        ImportoFisso opposto = importo;
        opposto.mantissa = -opposto.mantissa;
        Aggiungi(opposto);
    }
    // The amounts of another sum, as if each had been added here.
    void Aggiungi(const SommaFissa &altra)
    {
        valore += altra.valore;
        assoluto += altra.assoluto;
        valida = valida && altra.valida;
    }
    bool IsValida() const;
    int Segno() const { return valore < 0 ? -1 : (valore > 0 ? 1 : 0); }
    // The sum printed as CDecimal::GetAsQString(arrotonda) prints the exact
    // sum; decimali from DecimaliStampabili, the sum holding no more.
    QString Testo(int decimali) const;
    // False when the sum has more decimals than that.
    bool HaAlPiuDecimali(int decimali) const;
    CDecimal Decimale() const;

private:
    static qint64 Scala(int decimali);

    __int128 valore = 0;
    __int128 assoluto = 0;
    bool valida = true;
};
