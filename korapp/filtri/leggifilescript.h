#pragma once

#include <QString>

class KorCartella;

// Reads the text of a script for the document, UTF-8 unless a byte-order
// mark says otherwise. "documents:name" is the attachment of the Documents
// row whose RowId is name. Any other name is a file, relative to the
// document's folder, read only when its real path (links followed) lies in
// the document's folder or in the user's extensions folder. False, with an
// empty text, when nothing is read.
bool LeggiFileScript(const KorCartella *cartella, const QString &nomeFile, QString &testo);
