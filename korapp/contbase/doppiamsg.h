/*
 * Gives each accounting message a named number and a class that turns the number into a loaded
 * text item. Callers construct a DoppiaMsg from an enumerator; the constructor looks up the row
 * with that id, and the object is then used as a TextDef.
 */
#pragma once

#include "system/textdef.h"

// Messages of double-entry accounting: document checks, exchange-rate differences, year end,
// reports and row checks.
// Context "DoppiaMsg"; an id without a row gives an empty item.
class DoppiaMsg : public TextDef
{
public:
    // The values are written out because they are the keys of the message table: a number changed
    // here alone would name another row. They run from 0 to 52 without gaps, so the next free id
    // is 53. The enum is unscoped, so an enumerator converts to the constructor's int without a
    // cast.
    enum Id : int {
        DIFFDAREAVERE = 0,
        PROSPNONTROVATO = 1,
        DIFFERENZA_GRUPPO_00 = 2,
        CTUTILICNONTROVAT = 3,
        CTPERDCNONTROVAT = 4,
        CTDIFFCNONDIVBASE = 5,
        CONTOSENZARAGR = 6,
        NON_PROSPETTO = 7,
        NON_LIBROCASSA = 8,
        NON_DOPPIA = 9,
        NON_SEMPLICE = 10,
        NON_STORICOCAMBI = 11,
        NON_TABCAMBI = 12,
        UTILE_NONRIPARTITO = 13,
        MOLT_CAMBIODIVERSO = 14,
        CONTOCONDIVISEDIVERSE = 15,
        RIPRENDISALDICONMULTI = 16,
        CONVMULTI_MANCADIVISABASE = 17,
        CAMBI_NESSUNADIFFERENZA = 18,
        CAMBI_MANCANOCONTIUTILI = 19,
        CAMBI_CISONOSBILANCI = 20,
        CAMBI_INSERIREDATA = 21,
        CHIUSURA_WRNDIFFCAMBI = 22,
        APERTURA_WRNDIFFCAMBI_ARROT = 23,
        MANCANO_SEZIONI_AGGIUNGI = 24,
        REP_ERR_DIFFUTILEATTUALE = 25,
        REP_ERR_DIFFUTILEPREC = 26,
        REP_CONFIRM_TO_CONTINUE = 27,
        REP_ERR_DIFFUTILETOT = 28,
        ERR_RIPORTASALDI_MANCANOCONTI = 29,
        errDivisaContoNonTrovata = 30,
        errCambioNonTrovato = 31,
        errClasseNonTrovata = 32,
        errDivisaSenzaConto = 33,
        wrnContoNormaleSenzaClasse = 34,
        errContoDareNonTrovato = 35,
        errContoDareNonInDivisaReg = 36,
        errContoDareConIvaNonInDivisaBase = 37,
        wrnIvaBaseImponibileConImportoNonInDivisaBase = 38,
        wrnIvaInDareSenzaContoDare = 39,
        wrnContoDareSenzaClasse = 40,
        errContoAvereNonTrovato = 41,
        errContoAvereNonInDivisaReg = 42,
        errContoAvereConIvaNonInDivisaBase = 43,
        wrnIvaInAvereSenzaContoAvere = 44,
        wrnContoAvereSenzaClasse = 45,
        wrnReportBClasse1234SenzaGr = 46,
        errSezioneDoppia = 47,
        wrnPianoSenzaSezioni = 48,
        wrnPianoSenzaDiffZero = 49,
        wrnReportGruppo1234SenzaGr = 50,
        errRipartizioneContoDareNonTrovata = 51,
        errRipartizioneContoAvereNonTrovata = 52,
    };

    // Being explicit, it keeps a bare int from turning into a message unasked.
    explicit DoppiaMsg(int id, int number = -1);
};
