/*
 * Hands the key and parent columns to the base class, whose chain building must succeed and leave
 * no error reported.
 */
#include "korapp/contbase/strutturapianocontisemplice.h"

#include "base/table/rigalist.h"

StrutturaPianoContiSemplice::StrutturaPianoContiSemplice(int ncdChiave, int ncdPadre, int ncdConto)
    : m_ncdConto(ncdConto)
{
    m_ncdChiave = ncdChiave;
    m_ncdPadre = ncdPadre;
}

bool StrutturaPianoContiSemplice::AnalizzaPianoConti(const RigaList &righe)
{
    return Costruisci(righe, m_ncdChiave, m_ncdPadre) && !HasErrori();
}
