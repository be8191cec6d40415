#pragma once

#include "korapp/contbase/strutturagruppi.h"

class RigaList;

// The chart of accounts of an income-and-expense or cash-book file: its
// group chains without base classes. Reports the chains that run in a circle.
class StrutturaPianoContiSemplice : public StrutturaGruppi
{
public:
    StrutturaPianoContiSemplice(int ncdChiave, int ncdPadre, int ncdConto);

    // True when nothing was reported.
    virtual bool AnalizzaPianoConti(const RigaList &righe);

    int GetNcdConto() const { return m_ncdConto; }

private:
    int m_ncdConto = 0;
};
