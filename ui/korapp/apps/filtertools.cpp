#include "ui/korapp/apps/filtertools.h"

#include "korapp/filtri/filtercontext.h"
#include "korapp/filtri/scriptfilter.h"
#include "ui/docwindow/kordatawindow.h"

bool FilterTools::EseguiTask(ScriptFilter *filtro, KorDataWindow *finestra)
{
    if (!filtro || !finestra || !finestra->GetCartella())
        return false;
    FilterContext contesto(finestra->GetCartella());
    return filtro->Esegui(contesto);
}
