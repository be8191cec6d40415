#pragma once

#include "korapp/contbase/tipocontibase.h"
#include "system/cdecimal.h"

#include <QString>

class TipoRiga;

// One row of the Accounts table of a double-entry document as read and
// checked: its class, its currency amounts and their values in the basic
// currency, and one flag per problem. The state is valoreApplicazione
// (0 none, 1 warning, 2 error).
class TipoContiDoppia : public TipoContiBase
{
public:
    TipoContiDoppia() = default;
    TipoContiDoppia(const TipoContiDoppia &) = default;
    TipoContiDoppia &operator=(const TipoContiDoppia &) = default;
    ~TipoContiDoppia() override;

    // Empties the record, the base part included, for the row.
    void Azzera(int nrRiga) override;

    // Assets, liabilities and the two off-balance-sheet classes: 1, 2, 5, 6.
    static bool IsClasseBilancio(int classe);
    // An ordinary account of a balance-sheet class.
    bool IsContoBilancio() const;
    // Whether the account takes part in the exchange-rate revaluation; the
    // row gives AccountExchangeDifference (1062).
    bool DaRivalutare(const QString &divisaBase, const TipoRiga &riga) const;
    bool HaSaldi() const;
    // An opening or a movement (Debit or Credit of the row).
    bool HaMovimenti(const TipoRiga &riga) const;
    // A class of the balance sheet or the profit and loss statement (1 to 4).
    bool IsClasseValida() const;

    QString classe;          // BClass (1013)
    QString divisa;          // Currency (1050), multi-currency documents only
    QString aperturaBase;    // the opening in currency, in the basic currency
    QString aperturaDivisa;  // OpeningCurrency (1051)
    QString saldoDivisa;     // BalanceCurrency (1052)
    QString saldoBase;       // the balance in currency at the current rate, or the balance
    CDecimal saldoCalcolato; // exchange-rate difference: balance minus saldoBase
    QString cambio;          // current rate of the currency
    QString cambioApertura;  // opening rate; the current one when fixed
    QString moltiplicatore;
    bool cambioFisso = false;
    int rigaClasse = -1; // row of the BClass in the Totals table
    int classeNumero = 0;
    bool divisaNonTrovata = false;
    bool classeNonTrovata = false;
    bool divisaSenzaConto = false;
    bool cambioNonTrovato = false;
    bool senzaClasse = false; // warning
};
