#pragma once

#include <QString>

// One row of the accounts or categories table as read and checked by the
// application; the double-entry and cash-book records derive from it.
class TipoContiBase
{
public:
    TipoContiBase() = default;
    TipoContiBase(const TipoContiBase &) = default;
    TipoContiBase &operator=(const TipoContiBase &) = default;
    virtual ~TipoContiBase();

    // Empties the record for the row.
    virtual void Azzera(int nrRiga);

    // GetTipoContoDaCodice of the account code.
    int GetTipoConto() const;
    // Sets the kind flag of a non-empty account code.
    void ImpostaTipoDaCodice();

    QString testoApplicazione1; // left to the subclasses
    QString testoApplicazione2;
    QString gruppo; // Group (1010)
    QString testoApplicazione3;
    QString sezione;  // Section (4)
    QString conto;    // Account (1011)
    QString gr;       // Gr (1014), the group the row belongs to
    QString apertura; // Opening (1024)
    QString saldo;    // Balance (1025)
    int valoreApplicazione = 0;
    int riga = -1;
    int rigaGr = -1; // row of the Gr group, -1 when not found

    bool isConto = false;
    bool isCentroCosto1 = false;
    bool isCentroCosto2 = false;
    bool isCentroCosto3 = false;
    bool isSegmento = false;

    bool contoDoppio = false;
    bool gruppoEConto = false;
    bool gruppoDoppio = false;
    bool grNonTrovato = false;
    bool grUgualeGruppo = false;
    bool aperturaSenzaConto = false; // neither account nor group, but an opening amount
    bool contoConJolly = false;
    bool gruppoConJolly = false;
};
