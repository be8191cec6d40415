#pragma once

#include "base/table/tiporigabase.h"

#include <QString>

// One row of the VAT codes table as read and checked by the application.
// Any check flag set makes the row marker 2.
class TipoRigaCodIva : public TipoRigaBase
{
public:
    TipoRigaCodIva() = default;
    ~TipoRigaCodIva() override;

    void Azzera() override;

    QString codiceIva;     // VatCode (1011)
    QString gruppo;        // Group (1010)
    QString gr;            // Gr (1013)
    QString contoIva;      // the account looked up: first part of a text that is not bracketed
    QString contoIvaTesto; // VatAccount (1017) as written
    QString contoIvaSenzaParentesi; // first part of the text without brackets
    QString contoIvaCompleto;       // the text unless bracketed
    QString divisaConto;            // currency of the found account
    int tabellaConto = 0;           // 100 accounts, 101 categories
    int rigaConto = -1;
    int rigaGr = -1;

    bool contoNonTrovato = false;
    bool contoDisabilitato = false;
    bool codiceDoppio = false;
    bool gruppoECodice = false;
    bool gruppoDoppio = false;
    bool grNonTrovato = false;
    bool grUgualeGruppo = false;
    bool contoNonInDivisaBase = false;
};
