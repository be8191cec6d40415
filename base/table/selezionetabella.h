#pragma once

#include <QItemSelection>
#include <QList>
#include <QModelIndex>

class QAbstractItemModel;
class QItemSelectionModel;
class QTableView;

// A snapshot of a table view's selection, taken when a command starts, so that
// later changes of the live selection do not reach a running command. Rows and
// columns are those of the item model the view shows.
class SelezioneTabella
{
public:
    SelezioneTabella() = default;
    // A null selection model gives the same as the default.
    explicit SelezioneTabella(const QItemSelectionModel *selectionModel);

    // No range, or the first range begins where the last one ends.
    bool IsCellaSingola() const;
    // The ranges fill their bounding rectangle (cells are counted, not placed).
    bool IsRettangolare() const;
    bool IsRigheIntere() const { return righeIntere; }
    bool IsColonneIntere() const { return colonneIntere; }
    bool IsVuota() const { return selezione.isEmpty(); }
    // Meaningless for a selection without ranges.
    int NumeroRighe() const { return rigaMax - rigaMin + 1; }
    bool ContieneRiga(int riga) const;
    bool ContieneColonna(int colonna) const;

    const QItemSelection &GetSelezione() const { return selezione; }
    const QAbstractItemModel *GetModello() const { return modello; }
    QModelIndex GetIndiceCorrente() const { return indiceCorrente; }
    // Bounds of all ranges (see the members).
    int GetRigaMin() const { return rigaMin; }
    int GetRigaMax() const { return rigaMax; }
    int GetColonnaMin() const { return colonnaMin; }
    int GetColonnaMax() const { return colonnaMax; }

    // Every selected cell, by row then column.
    QModelIndexList GetIndici() const;
    // The same without the columns hidden in the view (null: all of them).
    QModelIndexList GetIndiciVisibili(const QTableView *view) const;
    // Corners of the bounding rectangle; invalid without a model.
    QModelIndex GetIndiceInizio() const;
    QModelIndex GetIndiceFine() const;

private:
    QItemSelection selezione;
    const QAbstractItemModel *modello = nullptr;
    int rigaMin = 2147483647;
    int colonnaMin = 2147483647;
    int rigaMax = 0;
    int colonnaMax = 0;
    bool righeIntere = false;
    bool colonneIntere = false;
    QPersistentModelIndex indiceCorrente;
};
