#pragma once

#include <QString>

class KorCartella;

// Files a document names in its settings (the previous year, a report file)
// are opened only as regular document files.

// A regular file with the document extension; not a link, not a folder.
bool IsFileDocumento(const QString &percorso);
// The path of a document file that a stored name refers to: an absolute name
// as it is, a relative name inside the folder of the document (never in the
// working folder, never climbing out of the document's folder). Empty when
// that is no document file or it is the document itself.
QString PercorsoFileCollegato(const KorCartella &cartella, const QString &nome);
// The file the document was read from; for a document read from the
// temporary folder, its source name.
QString NomeFileDocumento(const KorCartella &cartella);
