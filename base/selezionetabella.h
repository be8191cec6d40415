#pragma once

#include <QItemSelection>
#include <QModelIndex>
#include <QModelIndexList>

#include <climits>

class QAbstractItemModel;
class QItemSelectionModel;
class QTableView;

// A value snapshot of a table view's selection, taken when a command starts, so
// that later changes of the live selection do not reach a running command.
// Rows and columns are those of the model the view shows. Without ranges the
// bounds stay at their start values (rigaMin > rigaMax): nothing is selected.
class SelezioneTabella
{
public:
    SelezioneTabella() = default;
    // Null gives the default record.
    explicit SelezioneTabella(const QItemSelectionModel *selectionModel);

    bool IsVuota() const { return selezione.isEmpty(); }
    bool IsCellaSingola() const;
    // Compares cell counts with the bounding area; overlapping ranges count twice.
    bool IsRettangolare() const;
    bool IsRigheIntere() const { return righeIntere; }
    bool IsColonneIntere() const { return colonneIntere; }
    int NumeroRighe() const { return rigaMax - rigaMin + 1; }
    bool ContieneRiga(int riga) const;
    bool ContieneColonna(int colonna) const;
    // Every selected cell, by row, then column.
    QModelIndexList GetIndici() const;
    // As GetIndici, without the cells of columns the view hides (view may be null).
    QModelIndexList GetIndiciVisibili(const QTableView *view) const;
    QModelIndex GetIndiceInizio() const;
    QModelIndex GetIndiceFine() const;
    // The index the view's selection model had as current when the record was made.
    QModelIndex GetIndiceCorrente() const { return indiceCorrente; }

    int GetRigaMin() const { return rigaMin; }
    int GetRigaMax() const { return rigaMax; }
    int GetColonnaMin() const { return colonnaMin; }
    int GetColonnaMax() const { return colonnaMax; }
    const QItemSelection &GetSelezione() const { return selezione; }

    QItemSelection selezione;
    const QAbstractItemModel *modello = nullptr;
    int rigaMin = INT_MAX;
    int colonnaMin = INT_MAX;
    int rigaMax = 0;
    int colonnaMax = 0;
    bool righeIntere = false;
    bool colonneIntere = false;
    QModelIndex indiceCorrente;
};
