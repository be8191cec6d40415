/*
 * Holds the fixed Italian messages of the VAT reports and loads one of them into an object at
 * construction. The rows lie in a constexpr table local to this source, where a number identifies
 * the row and a text key and the marked source string follow it. A compile-time check guards the
 * row order, and the constructor hands the table and the requested id to CaricaRiga. The ids
 * repeat the Id enumeration of the class, so a message is added or renumbered in both places
 * together.
 */
#include "korapp/reportivaitalia/reportivaitaliamsg.h"

#include <QtGlobal>

namespace {
// Sorted by id.
// clang-format off
constexpr TextTableRow kRows[] = {
    {0, "CODICEATTIVITA_VALIDO", {QT_TRANSLATE_NOOP("ReportIvaItaliaMsg", "Il codice attività '%1' è valido.")}, true},
    {1, "CODICEATTIVITA_NULLO", {QT_TRANSLATE_NOOP("ReportIvaItaliaMsg", "Codice attività  - campo assente.")}, true},
    {2, "CODICEATTIVITA_LUNGHEZZA_NONVALIDA", {QT_TRANSLATE_NOOP("ReportIvaItaliaMsg", "Il codice attività  '%1' non è della lunghezza esatta.")}, true},
    {3, "CODICEATTIVITA_CARATTERI_NONVALIDI", {QT_TRANSLATE_NOOP("ReportIvaItaliaMsg", "Il codice attività  '%1' contiene caratteri non validi.")}, true},
    {4, "CODICEFISCALE_VALIDO", {QT_TRANSLATE_NOOP("ReportIvaItaliaMsg", "Il codice fiscale '%1' è valido.")}, true},
    {5, "CODICEFISCALE_NULLO", {QT_TRANSLATE_NOOP("ReportIvaItaliaMsg", "Codice fiscale - campo assente.")}, true},
    {6, "CODICEFISCALE_LUNGHEZZA_NONVALIDA", {QT_TRANSLATE_NOOP("ReportIvaItaliaMsg", "Il codice fiscale '%1' non è della lunghezza esatta.")}, true},
    {7, "CODICEFISCALE_CARATTERI_NONVALIDI", {QT_TRANSLATE_NOOP("ReportIvaItaliaMsg", "Il codice fiscale '%1' contiene caratteri non validi.")}, true},
    {8, "PARTITAIVA_VALIDA", {QT_TRANSLATE_NOOP("ReportIvaItaliaMsg", "La partita IVA '%1' è valida.")}, true},
    {9, "PARTITAIVA_NULLA", {QT_TRANSLATE_NOOP("ReportIvaItaliaMsg", "Partita IVA - campo assente.")}, true},
    {10, "PARTITAIVA_LUNGHEZZA_NONVALIDA", {QT_TRANSLATE_NOOP("ReportIvaItaliaMsg", "La partita IVA '%1' non è della lunghezza esatta.")}, true},
    {11, "PARTITAIVA_CARATTERI_NONVALIDI", {QT_TRANSLATE_NOOP("ReportIvaItaliaMsg", "La partita IVA '%1' contiene caratteri non validi.")}, true},
    {12, "errAnnoRiferimentoNonValido", {QT_TRANSLATE_NOOP("ReportIvaItaliaMsg", "L'anno di riferimento '%1' non è valido.")}, true},
    {13, "errAutofattura", {QT_TRANSLATE_NOOP("ReportIvaItaliaMsg", "La partita IVA/codice fiscale della registrazione non corrisponde alla partita IVA/codice fiscale del soggetto cui si riferisce la comunicazione.")}, true},
    {14, "errAutofatturaPartitaIva", {QT_TRANSLATE_NOOP("ReportIvaItaliaMsg", "La partita IVA della registrazione non corrisponde alla partita IVA del soggetto cui si riferisce la comunicazione.")}, true},
    {15, "errAutofatturaCodiceFiscale", {QT_TRANSLATE_NOOP("ReportIvaItaliaMsg", "Il codice fiscale della registrazione non corrisponde al codice fiscale del soggetto cui si riferisce la comunicazione.")}, true},
    {16, "errContinuareEsportazione", {QT_TRANSLATE_NOOP("ReportIvaItaliaMsg", "Continuare con l'esportazione?")}, true},
    {17, "errContenutoCampoLungo", {QT_TRANSLATE_NOOP("ReportIvaItaliaMsg", "Il contenuto del campo '%1' è troppo lungo. Il contenuto originale '%2' è stato modificato in '%3'.")}, true},
    {18, "errDataImpegnoObbligatoria", {QT_TRANSLATE_NOOP("ReportIvaItaliaMsg", "Data dell'impegno alla trasmissione telematica - campo assente.")}, true},
    {19, "errImportoInferioreLimite", {QT_TRANSLATE_NOOP("ReportIvaItaliaMsg", "L'importo deve essere uguale o superiore a %1 euro.")}, true},
    {20, "errIndirizziMancaCognome", {QT_TRANSLATE_NOOP("ReportIvaItaliaMsg", "Manca cognome cliente %1.")}, true},
    {21, "errIndirizziMancaNome", {QT_TRANSLATE_NOOP("ReportIvaItaliaMsg", "Manca nome cliente %1.")}, true},
    {22, "errIndirizziMancaDataNascita", {QT_TRANSLATE_NOOP("ReportIvaItaliaMsg", "Manca data nascita cliente %1.")}, true},
    {23, "errIndirizziMancaComuneNascita", {QT_TRANSLATE_NOOP("ReportIvaItaliaMsg", "Manca comune o stato estero di nascita cliente %1.")}, true},
    {24, "errIndirizziMancaProvincia", {QT_TRANSLATE_NOOP("ReportIvaItaliaMsg", "Manca provincia cliente %1.")}, true},
    {25, "errIndirizziMancaCodiceNazione", {QT_TRANSLATE_NOOP("ReportIvaItaliaMsg", "Manca codice nazione cliente %1.")}, true},
    {26, "errIndirizziMancaRagioneSociale", {QT_TRANSLATE_NOOP("ReportIvaItaliaMsg", "Manca Denominazione/ragione sociale ditta cliente  %1.")}, true},
    {27, "errIndirizziMancaCittaSedeLegale", {QT_TRANSLATE_NOOP("ReportIvaItaliaMsg", "Manca Città  estera della sede legale cliente  %1.")}, true},
    {28, "errIndirizziMancaIndirizzoSedeLegale", {QT_TRANSLATE_NOOP("ReportIvaItaliaMsg", "Manca indirizzo della sede legale cliente  %1.")}, true},
    {29, "errMancaDataRegistrazione", {QT_TRANSLATE_NOOP("ReportIvaItaliaMsg", "È obbligatorio indicare la data di registrazione.")}, true},
    {30, "errMancanoCodici", {QT_TRANSLATE_NOOP("ReportIvaItaliaMsg", "Partita IVA del cliente o Codice Fiscale obbligatori.")}, true},
    {31, "errMancaContoCliente", {QT_TRANSLATE_NOOP("ReportIvaItaliaMsg", "Manca numero conto cliente.")}, true},
    {32, "errMancanoImporti", {QT_TRANSLATE_NOOP("ReportIvaItaliaMsg", "È obbligatorio indicare almeno un valore tra: Imponibile/Importo e Imposta.")}, true},
    {33, "errMancaNumeroDocumento", {QT_TRANSLATE_NOOP("ReportIvaItaliaMsg", "N. fattura/Documento è obbligatorio.")}, true},
    {34, "errNoteVariazioneQuadriFN_SE", {QT_TRANSLATE_NOOP("ReportIvaItaliaMsg", "Le Note di Variazione per i non residenti non sono oggetto di comunicazione. Registrazione esclusa.")}, true},
    {35, "errAcquistiSanMarino", {QT_TRANSLATE_NOOP("ReportIvaItaliaMsg", "Acquisti di San Marino non supportati. Registrazione esclusa.")}, true},
    {36, "errRigaNonInclusa", {QT_TRANSLATE_NOOP("ReportIvaItaliaMsg", "Nessun valore imponibile e/o imposta. Registrazione esclusa.")}, true},
    {37, "waitToolStampaRegistri", {QT_TRANSLATE_NOOP("ReportIvaItaliaMsg", "Stampa registri")}, true},
    {38, "waitToolStampaRegistriAnnuale", {QT_TRANSLATE_NOOP("ReportIvaItaliaMsg", "Stampa registro annuale")}, true},
    {39, "waitToolStampaRegistriTrimestrale", {QT_TRANSLATE_NOOP("ReportIvaItaliaMsg", "Stampa registro trimestrale")}, true},
    {40, "waitToolStampaRegistroLiquidazione", {QT_TRANSLATE_NOOP("ReportIvaItaliaMsg", "Stampa registro liquidazione")}, true},
};
// clang-format on
} // namespace

// Evaluated while compiling, which is why kRows has to be constexpr. With the ids 12, 41, 13 one
// after the other, for instance, the order is broken and compilation stops with the text given
// here. The check sees kRows and nothing else, so the agreement between ids, text keys and Id
// constants is kept by hand. A new message goes after row 40 with the next number, 41.
static_assert(TextTableOrdinata(kRows), "rows must be sorted by id");

// Builds the message for one Id value. The parameter is a plain int, so a number that is no Id
// constant also compiles. Texts with place markers, such as row 17 with %1 for the field, %2 for
// the old content and %3 for the new one, get no values here, since the constructor receives none.
// The number argument goes on to CaricaRiga unchanged and is -1 when the caller gives none.
ReportIvaItaliaMsg::ReportIvaItaliaMsg(int id, int number)
{
    // The first argument repeats the context written in the QT_TRANSLATE_NOOP entries. Qt finds a
    // translation by context and source text together, so renaming one side alone cuts the table
    // off from its translations. The row count comes from sizeof and follows the table by itself:
    // ids 0 to 40 give 41. The division works because kRows is a real array here and not a
    // pointer.
    CaricaRiga("ReportIvaItaliaMsg", kRows, int(sizeof(kRows) / sizeof(kRows[0])), id, number);
}
