#pragma once

class QModelIndex;

// A cell position in a table. Ordering is partial: a position is smaller only
// when both its row and its column are smaller.
class Posizione
{
public:
    Posizione() = default;
    Posizione(int colonna, int riga);
    // Column and row of a valid index, else 0 and 0.
    explicit Posizione(const QModelIndex &index);
    virtual void SetPosizione(int colonna, int riga);
    virtual ~Posizione() = default;

    Posizione(const Posizione &) = default;
    Posizione &operator=(const Posizione &) = default;

    bool operator==(const Posizione &o) const { return colonna == o.colonna && riga == o.riga; }
    bool operator!=(const Posizione &o) const { return !(*this == o); }
    bool operator<(const Posizione &o) const { return riga < o.riga && colonna < o.colonna; }
    bool operator>(const Posizione &o) const { return riga > o.riga && colonna > o.colonna; }

    int colonna = 0;
    int riga = 0;
};
