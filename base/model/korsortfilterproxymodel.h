#pragma once

#include "system/cdecimal.h"

#include <QPointer>
#include <QSortFilterProxyModel>
#include <QString>

#include <vector>

class KorTableModel;
class TipoColonna;

// Sorts a table model by the field type of the clicked column and filters its
// rows by a wildcard text, without touching the order of the table's rows. The
// append row of the table model takes no part once a sort or filter is set.
class KorSortfilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit KorSortfilterProxyModel(QObject *parent = nullptr);
    ~KorSortfilterProxyModel() override;

    // Also the source model; filter on all columns, ignoring case, not dynamic.
    void SetSourceTableModel(KorTableModel *modello);
    KorTableModel *GetSourceTableModel() const { return m_modello; }

    bool IsSortedOrFiltered() const;
    // "*" any text, "?" one character; empty clears the filter.
    void SetFilterText(const QString &testo);
    void ResetFilter();
    int GetSourceRow(int rigaProxy) const;

    QVariant
    headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

signals:
    void sortAndFilterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool filterAcceptsColumn(int sourceColumn, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    // What one cell sorts by, read once per row for a whole sort.
    struct ChiaveSort
    {
        QString testo;     // Text: lower case
        QString cifre;     // Text of digits only (the empty text too): without leading zeros
        CDecimal numero;   // Number and Amount
        qint64 intero = 0; // date (Julian day, lowest for no date), time (ms), true/false
        bool soloCifre = false;
    };

    int NumeroRigheTabella() const;
    int TipoCampoOrdinato() const;
    ChiaveSort CreaChiave(int rigaSorgente, int colonnaSorgente, int tipoCampo) const;
    static bool Minore(const ChiaveSort &a, const ChiaveSort &b, int tipoCampo);

    QPointer<KorTableModel> m_modello;
    // Filled for the length of one sort, by source row; empty otherwise.
    std::vector<ChiaveSort> m_chiavi;
    int m_tipoChiavi = -1;
};
