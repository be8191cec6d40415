#pragma once

#include "korapp/contbase/contbase.h"

#include <memory>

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

    // Joins the application factory for 100.100 to 100.150.
    static bool Registra();
    // Accounts, Transactions, Totals, then Budget and Items when chosen, VAT
    // codes and the VAT report with VAT, Exchange rates with currencies, the
    // account card; the DATEV columns when chosen.
    bool CreaTabelle(const ParametriNuovaCartella &parametri) override;
    // Empties the fields of the features the file type does not have.
    bool CompletaStruttura(KorCartella *cartella) override;
    // A payment from an open invoice: the row takes the account, the
    // description and, when it has none, the amount; one undo step.
    bool CompletaRigaDaTesto(const PosizioneCella &posizione,
                             const QString &testo,
                             const QString &testoPrecedente) override;
    // The currency fields of accounts, transactions and budget emptied; a
    // budget formula in currency becomes the formula in basic currency.
    void RimuoviDatiDivisa();

    // --- Tables and columns ---

    static constexpr int NUMERO_RIGHE_TOTALI = 12;
    // Column sets of the double-entry tables; account and group columns are
    // upper case unless the document allows lower-case accounts.
    void CreaColonneConti(Vista &vista) const;
    void CreaColonneMovimentiDoppia(Vista &vista) const;
    // New tables, not yet added to the document.
    std::unique_ptr<KDTabDati> CreaTabConti() const;
    std::unique_ptr<KDTabDati> CreaTabMovimenti() const;
    std::unique_ptr<KDTabDati> CreaTabBudget() const;
    std::unique_ptr<KDTabDati> CreaTabCambi() const;
    std::unique_ptr<KDTabDati> CreaTabTotali() const;
    std::unique_ptr<KDTabDati> CreaTabSchedaConto() const;
    // The base view of the VAT report table.
    Vista CreaVistaRiassuntoIva() const;
    Vista CreaVistaMovimenti(bool budget) const;

    // --- Row types ---

    // --- Accounts, balances and totals ---

    // --- Currencies and exchange rates ---

    // The rate and multiplier of currency 2 have been looked up.
    bool divisa2Pronta = false;
};
