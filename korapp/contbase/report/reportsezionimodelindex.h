#pragma once

#include <QAbstractItemModel>
#include <QHash>
#include <QString>

class IReportItem;
class ParametriReport;

// Tree model of a section report's items for the print options: two columns
// (description, options), one row for every item that stands for a table row.
// Items without a row (the root, synthetic sections) get no row of their own:
// their children take their place among their siblings.
//
// Edits go straight into the items' ParametriReport; the model announces the
// rows to repaint. The tree must change only between the root's
// beginResetItem and endResetItem, which reset the model.
class ReportSezioniModelIndex : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum Colonna { ColonnaDescrizione = 0, ColonnaOpzioni = 1, NumeroColonne = 2 };

    // Neither argument is owned; both may be null.
    ReportSezioniModelIndex(ParametriReport *parametriRadice,
                            IReportItem *radice,
                            QObject *parent = nullptr);
    ~ReportSezioniModelIndex() override;

    QModelIndex
    index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant
    headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Reads and writes of the item options for the dialog; an invalid index
    // does nothing and answers false, 0 or an empty text.
    virtual IReportItem *GetItem(const QModelIndex &index) const;
    virtual bool IsIncluso(const QModelIndex &index) const;
    virtual QString GetDescrizione(const QModelIndex &index) const;
    virtual bool GetEscludiFigli(const QModelIndex &index) const;
    virtual bool GetNuovaPagina(const QModelIndex &index) const;
    virtual QString GetFlags(const QModelIndex &index) const;
    virtual QString GetGruppoTotale(const QModelIndex &index) const;
    virtual int GetEscludiLivello(const QModelIndex &index) const;
    virtual bool IsLivelloUno(const QModelIndex &index) const;
    virtual bool GetGruppoComeConto(const QModelIndex &index) const;
    virtual void SetStampaRiga(const QModelIndex &index, bool stampa);
    virtual void SetDescrizione(const QModelIndex &index, const QString &testo);
    virtual void SetEscludiFigli(const QModelIndex &index, bool escludi);
    virtual void SetEscludiSezione(const QModelIndex &index, bool escludi);
    virtual void SetNuovaPagina(const QModelIndex &index, bool nuovaPagina);
    virtual void SetFlags(const QModelIndex &index, const QString &testo);
    // An empty text removes the option.
    virtual void SetGruppoTotale(const QModelIndex &index, const QString &testo);
    // A level below 1 removes the option.
    virtual void SetEscludiLivello(const QModelIndex &index, int livello);
    virtual void SetLivelloUno(const QModelIndex &index, bool livelloUno);
    virtual void SetGruppoComeConto(const QModelIndex &index, bool comeConto);

public slots:
    void notifyBeginResetModel();
    void notifyEndResetModel();
    void notifyItemChangeAll();
    // Repaints the item's row.
    void notifyItemChange(QModelIndex index);
    // Repaints the item's row and every row below it.
    void notifyItemChangeChildrens(QModelIndex index);
    // Repaints the rows under the item's parent; a top-level item resets all.
    void notifyItemChangeSiblings(QModelIndex index);

private:
    static bool IsTrasparente(const IReportItem *item);
    // Nearest ancestor that has a row of its own, or the root.
    const IReportItem *ContenitoreVisibile(const IReportItem *item) const;
    int ContaRighe(const IReportItem *item) const;
    IReportItem *ItemInRiga(const IReportItem *item, int riga) const;
    // Row of `cercato` among the visible rows of `contenitore`; -1 when absent.
    int RigaIn(const IReportItem *contenitore, const IReportItem *cercato) const;
    QModelIndex IndiceDi(const IReportItem *item, int colonna) const;
    bool EsclusoDaAntenato(const IReportItem *item) const;
    ParametriReport *Parametri(const QModelIndex &index) const;
    void AnnunciaSottoalbero(const QModelIndex &padre);

    ParametriReport *m_parametriRadice;
    IReportItem *m_radice;
    mutable QHash<const IReportItem *, int> m_conteggi;
};
