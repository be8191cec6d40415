#pragma once

#include "korapp/contbase/report/ireportitem.h"
#include "korapp/contbase/report/tristate.h"

#include <QList>

class ParametriReport;

// The plain report item: one row of the table (or none, id -1) with its
// options, its data provider and its children. The root of a tree and the
// base of titles, sections and rows.
class ReportItemBase : public IReportItem
{
    Q_OBJECT

public:
    // Id -1, own empty parameters, no data, no parent.
    ReportItemBase();
    // Takes ownership of `parametri` (may be null: the item then answers
    // every option as undefined); `dati` and `padre` are not owned.
    ReportItemBase(IReportDati *dati, int id, ParametriReport *parametri, IReportItem *padre);
    ReportItemBase(const ReportItemBase &) = delete;
    ReportItemBase &operator=(const ReportItemBase &) = delete;
    // Deletes the children and the parameters.
    ~ReportItemBase() override;

    void AggiungiFiglio(IReportItem *figlio) override;
    QString GetDescrizione() const override;
    QString GetTestoDati() const override;
    IReportItem *GetFiglio(int indice) const override;
    IReportItem *TrovaItem(int id) const override;
    bool IsSegnoInvertito(const IReportItem *figlio) const override;
    bool IsFiglioEscluso(const IReportItem *figlio) const override;
    IReportDati *GetDati() const override;
    bool IsIncluso() const override;
    void LeggiRigaTabella(const RigaList *righe, int colonna, int colonna2) override;
    bool RiservatoA() const override;
    int GetNumeroFigli() const override;
    ParametriReport *GetParametri() const override;
    IReportItem *GetPadre() const override;
    int GetId() const override;
    void AggiornaRigaTabella(RigaList *righe, int colonna, int colonna2) override;
    void ScriviGruppoTotale(RigaList *righe, int colonna) override;
    void ScriviSegnoInvertito(RigaList *righe, int colonna) override;
    void SegnaRigheUsate(RigaList *righe, int colonna) override;
    void SetDescrizione(const QString &testo) override;
    Report::BaseNode *CreaElementoReport(Report::BaseNode *nodo, int livello) override;
    int GetTipoItem() const override;
    bool IsVuoto() const override;
    void EliminaFigli() override;
    bool RiservatoB() const override;
    void SetDati(IReportDati *dati) override;

public slots:
    void notifyBeginResetItem() override;
    void notifyEndResetItem() override;

protected:
    using LettoreOpzione = TriStateBool (ParametriReport::*)() const;

    // True at the first item, from `item` up to the root, whose parameters
    // define the option as true; false when none does.
    static bool IsOpzioneAntenato(const IReportItem *item, LettoreOpzione lettore);
    // Defined and true in the item's own parameters (fallback included).
    static bool IsOpzioneVera(const IReportItem *item, LettoreOpzione lettore);
    // Whether the parent prints this item: the parent is included and does not
    // exclude it. True without a parent.
    bool IsInclusoDalPadre() const;
    // The section-like element with the included children, used by the base
    // and the titles.
    Report::BaseNode *CreaElementoSezioneFigli(Report::BaseNode *nodo, int livello);
    // The provider's section element of this item, with "page-break" under PB;
    // null without a provider or when it makes none.
    Report::BaseNode *CreaSezione(Report::BaseNode *nodo, int livello);
    // Writes `testo` into column `colonna` of row `id` when the row exists.
    static void ScriviCampo(RigaList *righe, int id, int colonna, const QString &testo);

    int m_id = -1;
    IReportDati *m_dati = nullptr;          // not owned
    ParametriReport *m_parametri = nullptr; // owned
    IReportItem *m_padre = nullptr;         // not owned
    QList<IReportItem *> m_figli;           // owned
};
