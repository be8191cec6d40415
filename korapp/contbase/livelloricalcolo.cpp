/*
 * Opens the progress level of a recalculation and advances it; with no progress tool, Passo always
 * lets the work go on.
 */
#include "korapp/contbase/livelloricalcolo.h"

#include "system/appmsg.h"

LivelloRicalcolo::LivelloRicalcolo(bool silenzioso, qlonglong massimo)
    : m_blocco(silenzioso ? std::make_unique<WaitToolBloccaSegnali>() : nullptr)
    , m_livello(AppMsg(AppMsg::RICALCOLOINCORSO), massimo)
{}

bool LivelloRicalcolo::Passo()
{
    WaitTool *tool = m_livello.GetWaitTool();
    return tool == nullptr || tool->Step();
}
