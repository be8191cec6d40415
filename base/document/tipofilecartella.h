#pragma once

#include "base/document/tipofileapp.h"

#include <QString>

class KorCartella;

// The document's file-type code (kept in its base data, so the file header
// carries it) and its numbered property texts. A document without a code gives
// 0.0.0; a missing property gives an empty text. Null documents are ignored.
TipoFileApp GetTipoFileCartella(const KorCartella *cartella);
void SetTipoFileCartella(KorCartella *cartella, const TipoFileApp &tipo);
QString GetProprietaCartella(const KorCartella *cartella, int numero);
// An empty text removes the property.
void SetProprietaCartella(KorCartella *cartella, int numero, const QString &testo);
