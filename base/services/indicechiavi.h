#pragma once

#include "system/carrotonda.h"

#include <QList>
#include <QMap>
#include <QString>

#include <functional>

// Settings of one group-totals pass over a tree table: the summed columns with
// their rounding, the condition columns and the columns holding the codes.
class IndiceChiavi
{
public:
    // Normalises a sums-into code in place; true when the row is subtracted.
    using FunzioneNormalizza = std::function<bool(QString &)>;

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

    // The rule applied when normalising codes; the default is NormalizzaSegno.
    void SetFunzioneNormalizza(FunzioneNormalizza funzione) { normalizza = std::move(funzione); }
    // Reads a sums-into code as the pass does; true for a subtracted row.
    bool LeggiCodice(QString &codice) const;
    // Removes "[" and "]" and a leading "-"; true when a "-" was removed.
    static bool NormalizzaSegno(QString &codice);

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
    FunzioneNormalizza normalizza;
};
