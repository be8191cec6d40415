#pragma once

#include "system/carrotonda.h"

#include <QList>
#include <QMap>
#include <QString>

// Settings of one group-totals pass over a tree table: the summed columns with
// their rounding, the condition columns and the columns holding the codes.
class IndiceChiavi
{
public:
    explicit IndiceChiavi(const CArrotonda &arrotondaDefault = CArrotonda());

    void Aggiungi(int colonna);
    // Overwrites an existing entry.
    void AggiungiValori(int colonna, int decimali, int modoArrotonda);
    void AggiungiCondizione(int colonnaTotale, int colonnaCondizione);
    void Unisci(const QMap<int, CArrotonda> &altre);
    void SetArrotondaDefault(const CArrotonda &arrotonda) { arrotondaDefault = arrotonda; }
    const CArrotonda &GetArrotondaDefault() const { return arrotondaDefault; }
    void Rimuovi(int colonna);
    // Empties the total and the condition columns.
    void Svuota();

    // Total column ids, ascending.
    QList<int> GetListaChiavi() const { return colonneTotali.keys(); }
    const QMap<int, CArrotonda> &GetColonneTotali() const { return colonneTotali; }
    const QMap<int, int> &GetCondizioni() const { return condizioni; }

    // Reads a sums-into code as the pass does: with normalizzaCodici, by the
    // sign rule of the codes (NormalizzaSegnoCodice); true for a subtracted row.
    bool LeggiCodice(QString &codice) const;

    QMap<QString, int> indiceGruppi; // group code -> row index, built by the pass
    int colonnaGruppo = 0;           // the row's own group code
    int colonnaSommaIn = 0;          // the group the row sums into
    bool normalizzaCodici = false;
    bool segnalaGruppiMancanti = false;
    int colonnaFlags = 0;
    bool ordinaAlbero = false;
    bool impostaStili = false;
    bool marcaRigheDettaglio = true;

private:
    QMap<int, CArrotonda> colonneTotali;
    QMap<int, int> condizioni; // total column -> condition column
    CArrotonda arrotondaDefault;
};
