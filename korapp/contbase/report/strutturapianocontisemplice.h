#pragma once

#include "korapp/contbase/strutturagruppi.h"

#include <QList>
#include <QString>

#include <map>

class RigaList;

// The chart of accounts of an income-and-expense or cash-book file: its
// group chains without base classes. Reports the chains that run in a circle,
// and finds the chain of groups that every ordinary account totals into.
class StrutturaPianoContiSemplice : public StrutturaGruppi
{
public:
    // Group 1010, Gr 1014, no account column.
    StrutturaPianoContiSemplice();
    StrutturaPianoContiSemplice(int ncdChiave, int ncdPadre, int ncdConto);

    // True when nothing was reported.
    virtual bool AnalizzaPianoConti(const RigaList &righe);
    // Rebuilds the structure and the shared chain of the ordinary accounts;
    // warns about accounts without Gr and about more than one top group.
    // True when a shared group was found and nothing was reported.
    virtual bool Verifica(const RigaList &righe);

    int GetNcdConto() const { return m_ncdConto; }
    // Rows of the groups of the shared chain, lowest first; -1 for a code
    // without a row.
    QList<int> GetRigheComuni() const { return righeComuni; }
    // The row of the top-most shared group, or nothing without a shared group.
    QList<int> GetRigaComune() const;
    // The lowest group shared by every ordinary account; empty when none.
    QString GetCodiceComune() const { return codiceComune; }

private:
    // The first row of the code, -1 when no row has it.
    int RigaPerCodice(const QString &codice) const;

    int m_ncdConto = 0;
    QString codiceComune;
    int rigaComune = -1;
    QList<int> righeComuni;
    std::map<QString, int> righePerCodice; // group code -> first row with it
};
