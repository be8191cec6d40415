#pragma once

#include "korapp/contbase/strutturagruppi.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <map>

class RigaList;

// The chart of accounts of a double-entry file on top of its group chains: the
// groups that every account of a base class (1 to 4) reaches, those shared by
// classes 1 and 2 and by classes 3 and 4, the group common to all four classes,
// and warnings for accounts without class or group and for chains ending in an
// unexpected group.
class StrutturaPianoConti : public StrutturaGruppi
{
public:
    StrutturaPianoConti();
    StrutturaPianoConti(int ncdChiave, int ncdPadre, int ncdClasse, int ncdConto);

    // True when a common group was found and nothing was reported.
    virtual bool AnalizzaPianoConti(const RigaList &righe);

    QList<int> GetRigheGruppiClassi12() const { return m_righeClassi12; }
    QList<int> GetRigheGruppiClassi34() const { return m_righeClassi34; }
    // The common group's row, or nothing without a common group.
    QList<int> GetRigheGruppoComune() const;

    QString GetGruppoComune() const { return m_gruppoComune; }

private:
    // The first row defining the group; -1 when none.
    int GetPrimaRigaGruppo(const QString &gruppo) const;
    QString CercaGruppoRadice(const RigaList &righe, int riga) const;
    QStringList CalcolaCatena(const RigaList &righe, int riga) const;
    QList<int> RigheDiGruppi(const QStringList &gruppi) const;

    int m_ncdClasse = 0;
    int m_ncdConto = 0;
    QString m_gruppoComune;
    int m_rigaGruppoComune = -1;
    QList<int> m_righeClassi12;
    QList<int> m_righeClassi34;
    std::map<QString, int> m_primeRigheGruppi; // group id -> first defining row
};
