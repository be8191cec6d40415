/*
 * Exports the document by turning the format name in the command's second parameter into a format
 * number and passing a converter for that format to EsportaFileCon.
 */
#include "base/document/korcartella.h"
#include "base/services/cmdexecute_param.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/converttocontabase.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"

bool ContBase::EsportaFile(const CmdExecute_param &comando)
{
    const int formato = ConvertTo_Parametri::GetTipoDaNome(comando.cmd_p2);
    // A name that gives no format ends the export with false before a converter is built.
    if (formato == ConvertTo_Parametri::FORMATO_NESSUNO)
        return false;
    // The converter lives on the stack, so it exists just for the duration of the call below.
    ConvertToContaBase convertitore(GetCartella(), formato);
    return EsportaFileCon(comando, convertitore);
}

void ContBase::SetTieniControlli(bool) {}

bool ContBase::CreaBilancioComposizione(const IPreferiti &,
                                        const QString &,
                                        int,
                                        Report::DocumentNode *,
                                        Report::CssStyleSheet *,
                                        QString &)
{
    return true;
}

bool ContBase::CalcolaContiPeriodi(const ProspettoParam &,
                                   bool,
                                   const std::function<bool(KDTabDati *, KDTabDati *)> &)
{
    return true;
}
