#pragma once

#include "system/textdef.h"

// Messages of the Italian VAT reports: the results of the code checks, the
// error texts of the communications and the progress titles of the registers.
// Context "ReportIvaItaliaMsg"; every entry is flagged as an error, an id
// outside the table gives an empty item.
class ReportIvaItaliaMsg : public TextMsgBase
{
public:
    enum Id : int {
        CODICEATTIVITA_VALIDO = 0,
        CODICEATTIVITA_NULLO = 1,
        CODICEATTIVITA_LUNGHEZZA_NONVALIDA = 2,
        CODICEATTIVITA_CARATTERI_NONVALIDI = 3,
        CODICEFISCALE_VALIDO = 4,
        CODICEFISCALE_NULLO = 5,
        CODICEFISCALE_LUNGHEZZA_NONVALIDA = 6,
        CODICEFISCALE_CARATTERI_NONVALIDI = 7,
        PARTITAIVA_VALIDA = 8,
        PARTITAIVA_NULLA = 9,
        PARTITAIVA_LUNGHEZZA_NONVALIDA = 10,
        PARTITAIVA_CARATTERI_NONVALIDI = 11,
        errAnnoRiferimentoNonValido = 12,
        errAutofattura = 13,
        errAutofatturaPartitaIva = 14,
        errAutofatturaCodiceFiscale = 15,
        errContinuareEsportazione = 16,
        errContenutoCampoLungo = 17,
        errDataImpegnoObbligatoria = 18,
        errImportoInferioreLimite = 19,
        errIndirizziMancaCognome = 20,
        errIndirizziMancaNome = 21,
        errIndirizziMancaDataNascita = 22,
        errIndirizziMancaComuneNascita = 23,
        errIndirizziMancaProvincia = 24,
        errIndirizziMancaCodiceNazione = 25,
        errIndirizziMancaRagioneSociale = 26,
        errIndirizziMancaCittaSedeLegale = 27,
        errIndirizziMancaIndirizzoSedeLegale = 28,
        errMancaDataRegistrazione = 29,
        errMancanoCodici = 30,
        errMancaContoCliente = 31,
        errMancanoImporti = 32,
        errMancaNumeroDocumento = 33,
        errNoteVariazioneQuadriFN_SE = 34,
        errAcquistiSanMarino = 35,
        errRigaNonInclusa = 36,
        waitToolStampaRegistri = 37,
        waitToolStampaRegistriAnnuale = 38,
        waitToolStampaRegistriTrimestrale = 39,
        waitToolStampaRegistroLiquidazione = 40,
    };

    explicit ReportIvaItaliaMsg(int id, int number = -1);
};
