/*
 * Collects the style parts a caller sets and applies only those to a style code; a part set to
 * false still counts as given.
 */
#include "base/table/modificastileriga.h"

#include "base/table/stileriga.h"

void ModificaStileRiga::SetGrassetto(bool grassetto)
{
    m_grassetto = grassetto;
    m_grassettoDato = true;
}

void ModificaStileRiga::SetCorsivo(bool corsivo)
{
    m_corsivo = corsivo;
    m_corsivoDato = true;
}

void ModificaStileRiga::SetDimensione(int dimensione)
{
    m_dimensione = dimensione;
    m_dimensioneData = true;
}

void ModificaStileRiga::SetStile(int codice)
{
    m_stile = codice;
    m_stileDato = true;
}

int ModificaStileRiga::Applica(int codiceCorrente) const
{
    // A complete style replaces the current code first, so the single parts below win over it: a
    // style plus bold ends up bold.
    int codice = m_stile != 0 ? m_stile : codiceCorrente;
    if (m_dimensioneData)
        codice = StileRiga::SetDimensione(codice, m_dimensione);
    if (m_corsivoDato)
        codice = StileRiga::SetCorsivo(codice, m_corsivo);
    if (m_grassettoDato)
        codice = StileRiga::SetGrassetto(codice, m_grassetto);
    return codice;
}
