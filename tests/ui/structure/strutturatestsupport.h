#pragma once

#include "tests/support/guidamodale.h"

#include <QString>
#include <QStringList>

class EstraiRighe_Parametri;
class KorCartella;
class QWidget;
class Vista;

namespace widgettest {
class DocumentoWidget;
}

// Helpers of the table-structure dialog tests.
namespace strutturatest {

// The list row of the column in the columns setup: its place among the
// columns not marked deleted; -1 when the view lacks it.
int PosizioneElenco(const Vista &vista, int ncd);

// The user column that ConColonnaNote adds.
constexpr int kNcdNote = 4096;

// The fixture's document with a user text column "UserNotes" (kNcdNote) after
// the description in the field list and every view, holding "Note <row>" in
// every row, saved and read back; null on failure. The fixture owns it.
KorCartella *ConColonnaNote(widgettest::DocumentoWidget &doc);

// The child of the dialog with that object name, or null.
template<class W>
W *Figlio(QWidget *dialogo, const char *nome)
{
    return dialogo->findChild<W *>(QLatin1String(nome));
}

// The record as its XML text, to compare two records whole.
QString TestoXml(const EstraiRighe_Parametri &parametri);

// Clicks the button of the dialog's button box with the text (no '&').
void Premi(QWidget *dialogo, const QString &testo);


} // namespace strutturatest
