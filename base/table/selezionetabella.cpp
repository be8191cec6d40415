#include "base/table/selezionetabella.h"

#include <QItemSelectionModel>
#include <QTableView>

#include <algorithm>

SelezioneTabella::SelezioneTabella(const QItemSelectionModel *selectionModel)
{
    if (!selectionModel || !selectionModel->model())
        return;
    modello = selectionModel->model();
    selezione = selectionModel->selection();
    indiceCorrente = selectionModel->currentIndex();
    righeIntere = true;
    colonneIntere = true;
    const int righe = modello->rowCount();
    const int colonne = modello->columnCount();
    for (const QItemSelectionRange &range : qAsConst(selezione)) {
        rigaMin = std::min(rigaMin, range.top());
        colonnaMin = std::min(colonnaMin, range.left());
        rigaMax = std::max(rigaMax, range.bottom());
        colonnaMax = std::max(colonnaMax, range.right());
        if (range.left() != 0 || range.right() + 1 < colonne)
            righeIntere = false;
        if (range.top() != 0 || range.bottom() + 1 < righe)
            colonneIntere = false;
    }
}

bool SelezioneTabella::IsCellaSingola() const
{
    if (selezione.isEmpty())
        return true;
    return selezione.first().topLeft() == selezione.last().bottomRight();
}

bool SelezioneTabella::IsRettangolare() const
{
    if (selezione.size() <= 1)
        return true;
    qint64 celle = 0;
    int alto = 2147483647;
    int sinistra = 2147483647;
    int basso = -1;
    int destra = -1;
    for (const QItemSelectionRange &range : selezione) {
        celle += qint64(range.height()) * range.width();
        alto = std::min(alto, range.top());
        sinistra = std::min(sinistra, range.left());
        basso = std::max(basso, range.bottom());
        destra = std::max(destra, range.right());
    }
    return celle == qint64(basso - alto + 1) * (destra - sinistra + 1);
}

bool SelezioneTabella::ContieneRiga(int riga) const
{
    return std::any_of(selezione.cbegin(), selezione.cend(), [riga](const QItemSelectionRange &r) {
        return r.top() <= riga && riga <= r.bottom();
    });
}

bool SelezioneTabella::ContieneColonna(int colonna) const
{
    return std::any_of(
        selezione.cbegin(), selezione.cend(), [colonna](const QItemSelectionRange &r) {
            return r.left() <= colonna && colonna <= r.right();
        });
}

QModelIndexList SelezioneTabella::GetIndici() const
{
    QModelIndexList indici = selezione.indexes();
    std::sort(indici.begin(), indici.end(), [](const QModelIndex &a, const QModelIndex &b) {
        return a.row() != b.row() ? a.row() < b.row() : a.column() < b.column();
    });
    return indici;
}

QModelIndexList SelezioneTabella::GetIndiciVisibili(const QTableView *view) const
{
    QModelIndexList indici = GetIndici();
    if (view) {
        indici.erase(std::remove_if(indici.begin(),
                                    indici.end(),
                                    [view](const QModelIndex &indice) {
                                        return view->isColumnHidden(indice.column());
                                    }),
                     indici.end());
    }
    return indici;
}

QModelIndex SelezioneTabella::GetIndiceInizio() const
{
    return modello ? modello->index(rigaMin, colonnaMin) : QModelIndex();
}

QModelIndex SelezioneTabella::GetIndiceFine() const
{
    return modello ? modello->index(rigaMax, colonnaMax) : QModelIndex();
}
