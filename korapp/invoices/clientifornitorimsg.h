#pragma once

#include "system/textdef.h"

// Messages of the customers and suppliers feature, every one a warning or
// error. Context "ClientiFornitoriMsg"; an id without a row gives an empty item.
class ClientiFornitoriMsg : public TextDef
{
public:
    enum Id : int {
        wrnContoNonAppartieneAlGruppo = 0,
        wrnFatturaConArrotondamenti = 1,
        wrnFatturaNonCreata = 2,
        wrnIvaIncassatoMancanoGruppi = 3,
        wrnMancaGruppoClienti = 4,
        wrnMancaGruppoFornitori = 5,
        wrnMancanoGruppi = 6,
        wrnNessunRichiamoCreato = 7,
        wrnSaldoEstrattoDiversoSaldoCliente = 8,
        ERRORE_FATTURA_APPARTIENE_DIVERSI_CLIENTI = 9,
        ERRORE_FATTURA_DIVERSE_MONETE = 10,
        ERRORE_FATTURA_SALDI_CALCOLATI_DIVERSI = 11,
    };

    explicit ClientiFornitoriMsg(int id, int number = -1);
};
