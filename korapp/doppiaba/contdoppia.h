#pragma once

#include "korapp/contbase/contbase.h"

class KorCartella;
class ParametriNuovaCartella;

// The application object of a double-entry document (file group 100).
class ContDoppia : public ContBase
{
    Q_OBJECT

public:
    ContDoppia(KorCartella *cartella, const ParametriNuovaCartella &parametri);
    ~ContDoppia() override;

    // --- Application class: tables, structure, payment completion ---

    // --- Tables and columns ---

    // --- Row types ---

    // --- Accounts, balances and totals ---

    // --- Currencies and exchange rates ---

    // The rate row of a transaction currency against the basic currency from
    // the document's Exchange rates table: the current one, or the one valid
    // at a date (yyyymmdd).
    bool CambioTrovaRiga(const QString &divisa, TipoRiga &rigaCambio) const;
    bool
    CambioStoricoTrovaRiga(const QString &divisa, const QString &data, TipoRiga &rigaCambio) const;
    // An amount in currency to the basic currency, in the document's amount
    // rounding; false for a zero rate.
    bool CambioConverti(const TipoRiga &rigaCambio,
                        const QString &importoDivisa,
                        QString &risultato) const;
    // The same at the row's opening rate. The caller's row keeps its Rate.
    bool CambioConvertiApertura(const TipoRiga &rigaCambio,
                                const QString &importoDivisa,
                                QString &risultato) const;
    // An amount in basic currency to the currency, in the rounding of amounts
    // in currency.
    bool CambioConvertiInDivisa(const TipoRiga &rigaCambio,
                                const QString &importoBase,
                                QString &risultato) const;
    // The basic-currency amount of an amount in currency, for an account or
    // transaction in the basic currency. Always true.
    bool ImportoBaseDaDivisa(const QString &importoDivisa, QString &risultato) const;
    // The rate turning the amount in currency into the amount in basic
    // currency, 12 decimals in the document's rounding mode; false and an
    // empty rate when either amount is zero.
    bool CalcolaCambio(const QString &moltiplicatore,
                       QString &cambio,
                       const QString &importoDivisa,
                       const QString &importo) const;

    // The rate and multiplier of currency 2 have been looked up.
    bool divisa2Pronta = false;
};
