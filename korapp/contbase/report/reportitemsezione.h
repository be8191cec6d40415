#pragma once

#include "korapp/contbase/report/reportitembase.h"
#include "korapp/contbase/strutturagruppi.h"

#include <QSet>

// A section of the tree. Its children are rows printed in one block; it keeps
// their group chains (row, group code, Gr code) to decide exclusions, levels,
// total groups and sign inversion.
class ReportItemSezione : public ReportItemBase
{
    Q_OBJECT

public:
    ReportItemSezione();
    ReportItemSezione(IReportDati *dati, int id, ParametriReport *parametri, IReportItem *padre);
    ~ReportItemSezione() override;

    // Appends and registers the child in the group structure.
    void AggiungiFiglio(IReportItem *figlio) override;
    bool IsSegnoInvertito(const IReportItem *figlio) const override;
    bool IsFiglioEscluso(const IReportItem *figlio) const override;
    bool IsIncluso() const override;
    void ScriviGruppoTotale(RigaList *righe, int colonna) override;
    void ScriviSegnoInvertito(RigaList *righe, int colonna) override;
    void SegnaRigheUsate(RigaList *righe, int colonna) override;
    Report::BaseNode *CreaElementoReport(Report::BaseNode *nodo, int livello) override;
    int GetTipoItem() const override;

    // True when the group structure knows a group with that code.
    bool HaGruppo(const QString &codice) const;
    // Row id of the group the child's amounts total into; -1 when none.
    int GetGruppoTotale(const IReportItem *figlio) const;
    // True when XG=n is defined and the child's level is n or more.
    bool IsEsclusoPerLivello(const IReportItem *figlio) const;
    // True when a group the child belongs to hides its members.
    bool IsEsclusoDalGruppo(const IReportItem *figlio) const;
    // The child's level inside the section, from 1.
    int GetLivello(const IReportItem *figlio) const;

    const StrutturaGruppi &GetGruppi() const { return m_gruppi; }

protected:
    // The walks remember the items seen, so that a circular chain ends.
    int GetGruppoTotale(const IReportItem *figlio, QSet<const IReportItem *> &visti) const;
    bool IsEsclusoDalGruppo(const IReportItem *figlio, QSet<const IReportItem *> &visti) const;
    int GetLivello(const IReportItem *figlio, QSet<const IReportItem *> &visti) const;
    // The item registered for the group row the child belongs to; null when none.
    IReportItem *GetItemGruppo(const IReportItem *figlio) const;

    StrutturaGruppi m_gruppi;
};
