#pragma once

#include "korapp/contbase/riferimentoconto.h"
#include "korapp/contbase/tipomovbase.h"

#include <QString>

// One row of the Transactions or Budget table of an income and expense
// document or a cash book as read and checked: the entered amounts, the
// account and the category with the amounts they post, and one flag per
// problem. TipoMovBase::importo holds the movement's balance, which is zero
// for a balanced row.
class TipoMovCassa : public TipoMovBase
{
public:
    TipoMovCassa() = default;
    TipoMovCassa(const TipoMovCassa &) = default;
    TipoMovCassa &operator=(const TipoMovCassa &) = default;
    ~TipoMovCassa() override;

    void Inizializza(int nrRiga) override;

    // The signed amount the account or the category posts; false, and an
    // empty text, when it is not posted, the row is excluded or it has no
    // amount.
    bool GetImportoConto(QString &importoRef) const;
    bool GetImportoCategoria(QString &importoRef) const;

    QString entrate;                 // Income (1351)
    QString uscite;                  // Expenses (1352)
    QString importoMovimento;        // 1359: income minus expenses, signed
    QString importoConto;            // 1354 without sign (the sign goes to conto.negativo)
    QString importoDivisa2;          // AmountCurrency2 (1360)
    QString importoDivisa2Calcolato; // the account amount in the second currency
    bool erroreSaldo = false;        // cash book: account, category and VAT do not balance
    bool erroreDivisa2 = false;      // the second-currency amount does not match
    RiferimentoConto conto;          // Account (1357), the cash account in a cash book
    RiferimentoConto categoria;      // Category (1350); tipoTabella 100 for a transfer

private:
    bool GetImporto(const RiferimentoConto &ref, QString &importoRef) const;
};
