#pragma once

#include <QString>

class KorCartella;

// Reads the text of a script for the document through a file provider of its
// own: "documents:name" is the attachment of the Documents row whose RowId is
// name; relative names and "file:document/..." resolve against the folder of
// a saved document; absolute paths are read only inside the provider's
// allowed folders, the document's folder and the user's apps folder. The
// bytes are decoded as a byte-order mark says, UTF-8 without one. False,
// with an empty text, when nothing is read.
bool LeggiFileScript(const KorCartella *cartella, const QString &nomeFile, QString &testo);

// The built-in app template, the text a new JavaScript attachment starts
// with; empty when the resource cannot be read.
QString LeggiScriptTemplate();
