#include "korapp/doppiaba/parametrireportsezionidoppia.h"

#include "korapp/contbase/contatext.h"
#include "korapp/doppiaba/doppiatext.h"
#include "system/contcampo.h"

ParametriReportSezioniDoppia::~ParametriReportSezioniDoppia() = default;

ListaContCampo ParametriReportSezioniDoppia::GetTipiSezione(const LangModule *lingua) const
{
    const struct
    {
        int tipo;
        const char *testo;
        int idDescrizione;
        bool doppia; // a DoppiaText item, else ContaText
    } tipi[] = {
        {4, "*", ContaText::REP_SEC_TITOLO, false},
        {5, "**", ContaText::REP_SEC_TITOLO2, false},
        {7, "1", DoppiaText::REP_SEC_ATTIVI, true},
        {8, "2", DoppiaText::REP_SEC_PASSIVI, true},
        {9, "3", DoppiaText::REP_SEC_COSTI, true},
        {10, "4", DoppiaText::REP_SEC_RICAVI, true},
        {11, "01", DoppiaText::REP_SEC_VISTA_ATTIVI, true},
        {12, "02", DoppiaText::REP_SEC_VISTA_PASSIVI, true},
        {13, "03", DoppiaText::REP_SEC_VISTA_COSTI, true},
        {14, "04", DoppiaText::REP_SEC_VISTA_RICAVI, true},
        {3, "#", ContaText::REP_SEC_NOTE, false},
        {2, "#X", ContaText::REP_SEC_NASCOSTA, false},
    };
    ListaContCampo lista;
    for (const auto &t : tipi) {
        ContCampo voce;
        voce.SetInt(1, t.tipo);
        voce.SetValore(2, QLatin1String(t.testo));
        voce.SetValore(3,
                       t.doppia ? DoppiaText(t.idDescrizione).GetText(lingua)
                                : ContaText(t.idDescrizione).GetText(lingua));
        lista.Aggiungi(voce);
    }
    return lista;
}
