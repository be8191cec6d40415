// The HTML editor on the web engine as a module the program loads on the
// first use of the editor, so that a run that never edits HTML does not
// start the engine's libraries.
#include "ui/htmleditor/editorehtmlweb.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT IEditoreHtml *KorvelEditoreHtml()
{
    static EditoreHtmlWeb editore;
    return &editore;
}
