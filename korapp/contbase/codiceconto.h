#pragma once

#include "base/services/segnocodice.h"

#include <QChar>
#include <QString>

// Rules on the codes of the accounts table and of account references. The
// first character of a code tells its kind; a leading "-" reverses the
// operation and a code in square brackets is a text that is not looked up.

// Kinds of GetTipoContoDaCodice.
enum TipoCodiceConto : int {
    CODICE_VUOTO = 0,
    CODICE_CONTO = 1,
    CODICE_CENTRO_COSTO1 = 2,          // "."
    CODICE_CENTRO_COSTO2 = 3,          // ","
    CODICE_CENTRO_COSTO3 = 4,          // ";"
    CODICE_SEGMENTO = 5,               // ":"
    CODICE_SEGMENTO_VUOTO = 6,         // ":" holding "{}"
    CODICE_SEGMENTO_NON_ASSEGNATO = 7, // ":" only
};

// The kind of a code, by its first character (case-sensitive).
int GetTipoContoDaCodice(const QString &codice);
// The number of leading ":".
int GetLivelloSegmento(const QString &codice);
// A cost-centre code as a transaction's cost-centre column holds it: no
// brackets, no leading ".,;-", and "-" in front when negative and not empty.
QString TogliPrefissoCodice(const QString &codice, bool negativo);
// Empty for a code that begins with "[".
QString GetCodiceValido(const QString &codice);
// A code beginning with "[" without its leading "[" and trailing "]".
QString TogliParentesi(const QString &codice);
// A non-empty code enclosed in square brackets, each added only when missing.
QString AggiungiParentesi(const QString &codice);
// "[*]": no particular code.
QString GetCodiceTutti();
// Empty for "[*]", otherwise TogliParentesi.
QString TogliParentesiTutti(const QString &codice);
// "*", "|", "?" or "&&"; with menoConta also "-".
bool ContieneCaratteriJolly(const QString &codice, bool menoConta);
// Empty for "[*]"; otherwise every "[" and "]" removed, wherever they stand.
QString TogliParentesiOvunque(const QString &codice);
// True when the first character is '.', ',' or ';'.
bool IsCodiceCentroCosto(const QString &codice);
