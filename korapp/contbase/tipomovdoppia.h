#pragma once

#include "korapp/contbase/riferimentoconto.h"
#include "korapp/contbase/tipomovbase.h"

#include <QString>

// One row of the Transactions or Budget table of a double-entry document as
// read and checked: the currency data, the debit and credit accounts with
// the amounts they post, and one flag per problem. TipoMovBase::importo
// holds the row's debit-minus-credit difference; the text importo here is
// the row's Amount.
class TipoMovDoppia : public TipoMovBase
{
public:
    TipoMovDoppia() = default;
    TipoMovDoppia(const TipoMovDoppia &) = default;
    TipoMovDoppia &operator=(const TipoMovDoppia &) = default;
    ~TipoMovDoppia() override;

    void Inizializza(int nrRiga) override;
    // Inizializza without the texts the double-entry check writes on every
    // road past a text row (the amount and the sides' texts, codes and
    // amounts): AzzeraLettura clears those. Nor the date and SysCod, which
    // LeggiRiga writes, nor the row's currency texts, which the currency
    // check writes: AzzeraDivisa clears those.
    void InizializzaTranneLettura(int nrRiga);
    void AzzeraLettura();
    // The amount in currency, the currency, the rate and the multiplier.
    void AzzeraDivisa();

    // The amounts one side posts: false, and both texts empty, when the side
    // is not posted or the row is excluded; credit amounts come negative.
    // True when either text is not empty.
    bool GetImportiContoDare(QString &importoRef, QString &importoDivisaRef) const;
    bool GetImportiContoAvere(QString &importoRef, QString &importoDivisaRef) const;

    // f(amount, subtract) for each side the row posts: the debit adds, the
    // credit subtracts, VAT as its side says.
    template<class F>
    void PerImportiRegistrati(F &&f) const
    {
        if (contoDare.registra)
            f(contoDare.importo, false);
        if (contoAvere.registra)
            f(contoAvere.importo, true);
        if (contoIva.registra)
            f(contoIva.importo, contoIva.negativo);
    }

    QString importoDivisa;            // AmountCurrency (1371)
    QString importo;                  // Amount (1352)
    QString importoInDivisaCalcolato; // importo at the row's rate, currency decimals
    QString importoBaseCalcolato;     // importoDivisa at the row's rate, document decimals
    QString divisa;                   // ExchangeCurrency (1370)
    QString cambio;                   // ExchangeRate (1372)
    QString moltiplicatore;           // ExchangeMultiplier (1373)
    QString cambioTabella;            // the currency's rate in the Exchange rates table
    QString moltiplicatoreTabella;
    QString cambioMinimo;
    QString cambioMassimo;
    QString cambioFisso; // not empty when the table's rate is fixed
    bool cambioSottoMinimo = false;
    bool cambioSopraMassimo = false;
    bool cambioInesatto = false;
    bool divisaNonTrovata = false;
    bool mancaImportoBase = false; // a message that leaves the state
    bool mancaImportoDivisa = false;
    bool importiBaseDiversi = false;
    bool cambioConImportiBase = false;
    bool cambioNonFisso = false;        // warning
    bool moltiplicatoreDiverso = false; // warning
    RiferimentoConto contoDare;         // AccountDebit (1350)
    RiferimentoConto contoAvere;        // AccountCredit (1351), posted negative
    bool ivaDareSenzaConto = false;
    bool ivaImponibileNonInBase = false;
    bool ivaAvereSenzaConto = false;

private:
    bool GetImportiConto(const RiferimentoConto &conto,
                         bool negativo,
                         QString &importoRef,
                         QString &importoDivisaRef) const;
};
