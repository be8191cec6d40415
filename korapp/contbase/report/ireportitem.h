#pragma once

#include <QObject>
#include <QString>

class IReportDati;
class ParametriReport;
class RigaList;

namespace Report {
class BaseNode;
}

// One node of a report's item tree: a title, a section or a row, standing for
// one row of the source table (its id) or for none (id -1). It carries the
// row's print options and the data provider that answers for the row.
//
// Kinds (GetTipoItem): 1 title, 2 section, 3 group row, 4 any other row.
class IReportItem : public QObject
{
    Q_OBJECT

public:
    IReportItem() = default;
    ~IReportItem() override = default;

    // Appends a child; the item owns it from then on. A null child is ignored.
    virtual void AggiungiFiglio(IReportItem *figlio) = 0;
    // The "DES" option when defined, else the data's description of the row.
    virtual QString GetDescrizione() const = 0;
    // Account number or group code, a space, then the description.
    virtual QString GetTestoDati() const = 0;
    virtual IReportItem *GetFiglio(int indice) const = 0;
    // Itself when its id matches, else the first hit depth-first.
    virtual IReportItem *TrovaItem(int id) const = 0;
    virtual bool IsSegnoInvertito(const IReportItem *figlio) const = 0;
    virtual bool IsFiglioEscluso(const IReportItem *figlio) const = 0;
    virtual IReportDati *GetDati() const = 0;
    // Whether the item is printed: its own options, then its ancestors'.
    virtual bool IsIncluso() const = 0;
    // Reads the options of the subtree from the columns of the rows (0 skips
    // a column): `colonna` the own flags, `colonna2` the fallback flags.
    virtual void LeggiRigaTabella(const RigaList *righe, int colonna, int colonna2) = 0;
    virtual bool RiservatoA() const = 0;
    virtual int GetNumeroFigli() const = 0;
    // Owned by the item; null when the item was built without parameters.
    virtual ParametriReport *GetParametri() const = 0;
    virtual IReportItem *GetPadre() const = 0;
    virtual int GetId() const = 0;
    // Writes the options of the subtree back into the rows.
    virtual void AggiornaRigaTabella(RigaList *righe, int colonna, int colonna2) = 0;
    // Sections write the row id of each child's total group ("0" for row 0).
    virtual void ScriviGruppoTotale(RigaList *righe, int colonna) = 0;
    // Sections write "-1" for each account or group child printed inverted.
    virtual void ScriviSegnoInvertito(RigaList *righe, int colonna) = 0;
    // Writes "1" into the rows that are printed.
    virtual void SegnaRigheUsate(RigaList *righe, int colonna) = 0;
    // An empty text removes the "DES" option.
    virtual void SetDescrizione(const QString &testo) = 0;
    // Appends the item's report element to `nodo` and returns it (null for none).
    virtual Report::BaseNode *CreaElementoReport(Report::BaseNode *nodo, int livello) = 0;
    virtual int GetTipoItem() const = 0;
    virtual bool IsVuoto() const = 0;
    // Deletes every child and its subtree.
    virtual void EliminaFigli() = 0;
    virtual bool RiservatoB() const = 0;
    // Not owned.
    virtual void SetDati(IReportDati *dati) = 0;

public slots:
    virtual void notifyBeginResetItem() = 0;
    virtual void notifyEndResetItem() = 0;

signals:
    // Around a rebuild of the item's children.
    void beginResetItem();
    void endResetItem();
};
