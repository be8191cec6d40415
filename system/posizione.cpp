/*
 * Fills a column and row pair, column first, from two integers or from a valid Qt model index.
 */
#include "system/posizione.h"

#include <QModelIndex>

Posizione::Posizione(int colonna, int riga)
    : colonna(colonna)
    , riga(riga)
{}

Posizione::Posizione(const QModelIndex &index)
{
    if (index.isValid()) {
        colonna = index.column();
        riga = index.row();
    }
}

void Posizione::SetPosizione(int colonna, int riga)
{
    this->colonna = colonna;
    this->riga = riga;
}
