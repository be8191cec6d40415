#pragma once

#include "korapp/cambi/impostazionicambi.h"
#include "korapp/contbase/clientifornitori_parametri.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "korapp/contbase/selection/schedaconto_parametri.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"
#include "system/contcampo.h"

#include <QString>

class ParametriNuovaCartella;
class RigaList;

// The accounting settings of a document: features, period, currencies,
// totals, options and the saved report settings. Kept in the settings rows of
// section "CONTADATIBASE" as single values and whole-record rows.
//
// Encodings: a flag is "1" or empty and reads true for any non-empty text; an
// integer and a decimal are written with zero as an empty text. Every key is
// written on every save; a missing key reads as the empty value of its
// encoding, not as the default below, which files rely on. The currency
// settings the rate lookup reads come from ImpostazioniCambi.
class DatiBaseConta : public ImpostazioniCambi
{
public:
    static QString Sezione() { return QStringLiteral("CONTADATIBASE"); }

    DatiBaseConta() = default;
    // The defaults, then the features of the new document.
    explicit DatiBaseConta(const ParametriNuovaCartella &parametri);

    void LeggiImpostazioni(const RigaList &impostazioni);
    void ScriviImpostazioni(RigaList &impostazioni) const;

    // Not saved: set by the application from the file type.
    bool conIva = false;
    int tipoContabilita = 0; // 1 double entry, 2 income and expense or cash book
    bool conEntrateUscite = false;

    bool conIndirizziInTabConti = false;
    bool conCentriDiCosto = false;
    bool conColonneDatev = false;
    bool conDivisa2 = false;
    bool conTabBudget = false;
    bool conContiMinuscolo = false; // account ids and codes may hold lower case
    bool conColonneQuantita = false;
    bool gruppiDaRicalcolare = false;
    bool codiciIvaModificati = false; // the whole accounting must be rechecked
    bool budgetDaRicalcolare = false;
    bool aggiornamentoSospeso = false; // manual recalculation
    QString dataInizio;                // yyyymmdd
    QString dataFine;
    QString contoIva;
    QString roundingIva;
    int cc1RegIvaUsaImporto = 0;
    int cc2RegIvaUsaImporto = 0;
    int cc3RegIvaUsaImporto = 0;
    bool utenteModificaIvaImportoBaseIs = true;
    QString bloccoRegistrazioniData; // transactions locked up to this date; empty: no lock
    QString bloccoRegistrazioniPw;
    bool dataRegistrazioneObbligatoria = true; // a transaction without date is ignored
    bool segnoCCisSegnoImporto = false;
    QString nomeFileAnnoPrecedente;
    bool riprendiDesMovAnnoPrec = false;
    QString hashFileAnnoPrecedente;
    CDecimal differenzaSaldiIniziali;
    CDecimal differenzaDareAvere;
    CDecimal budgetDifferenzaDareAvere;
    // divisaBase and divisa2: see ImpostazioniCambi.
    // Only the decimals are saved; the mode is the document's rounding mode.
    CArrotonda arrotondaDivisa2;
    QString contoUtiliDiCambio;
    QString contoPerditeDiCambio;
    // arrotondaDivisaBase, divisa2Molt and divisa2Cambio: see ImpostazioniCambi.
    QString testoAggiuntivo; // not saved; copied with the settings
    bool usaSegnoMenoComeSeparatoreSegmenti = false;
    CDecimal differenzaContiCategorie;
    DatiSelezionaPeriodo parametriGiornale;
    // Settings of the account cards, the customers and the suppliers, each
    // one whole-record row.
    SchedaConto_Parametri parametriSchedaConto;
    Clienti_Parametri parametriClienti;
    Fornitori_Parametri parametriFornitori;
};
