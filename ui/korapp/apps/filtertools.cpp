#include "ui/korapp/filtertools.h"

#include "korapp/filtri/scriptfilter.h"
#include "ui/kordatawindow.h"

bool FilterTools::EseguiTask(ScriptFilter *filtro, KorDataWindow *finestra)
{
    if (!filtro || !finestra || !finestra->GetCartella())
        return false;
    return filtro->Esegui(finestra->GetCartella());
}
