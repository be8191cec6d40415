/*
 * Turns a fixed table of four section kinds into a list of three-field entries, looking up the
 * descriptions through ContaText on each call.
 */
#include "korapp/contbase/parametrireport.h"

#include "korapp/contbase/contatext.h"
#include "system/contcampo.h"

ParametriReport::~ParametriReport() = default;

ListaContCampo ParametriReport::GetTipiSezione(const LangModule *lingua) const
{
    // Entries are returned in this order, which does not follow the kind numbers: 4, 5, 3, 2.
    const struct
    {
        int tipo;
        const char *testo;
        int idDescrizione;
    } tipi[] = {
        {4, "*", ContaText::REP_SEC_TITOLO},
        {5, "**", ContaText::REP_SEC_TITOLO2},
        {3, "#", ContaText::REP_SEC_NOTE},
        {2, "#X", ContaText::REP_SEC_NASCOSTA},
    };
    ListaContCampo lista;
    for (const auto &t : tipi) {
        ContCampo voce;
        voce.SetInt(1, t.tipo);
        voce.SetValore(2, QLatin1String(t.testo));
        voce.SetValore(3, ContaText(t.idDescrizione).GetText(lingua));
        lista.Aggiungi(voce);
    }
    return lista;
}
