#pragma once

#include "base/table/tiporigabase.h"
#include "korapp/contbase/riferimentoconto.h"

#include <QString>

// One row of the items table as read and checked by the application.
class TipoRigaItems : public TipoRigaBase
{
public:
    TipoRigaItems() = default;
    ~TipoRigaItems() override;

    void Azzera() override;

    QString itemId;         // ItemsId (1011)
    QString gruppo;         // Group (1010)
    QString gr;             // Gr (1013)
    RiferimentoConto conto; // the item's account (1015)
    QString codiceIva;      // VatCode (1016)
    int rigaCodiceIva = -1; // its row in the VAT codes table

    bool itemDoppio = false;
    bool gruppoDoppio = false;
    bool grNonTrovato = false;
    bool grUgualeGruppo = false;
    bool codiceIvaNonTrovato = false;
    bool gruppoEItem = false; // group and item id on one row
};
