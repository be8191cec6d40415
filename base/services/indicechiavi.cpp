/*
 * Fills and empties the two maps that set up a totals pass, rounding per summed column and
 * condition column per summed column. Both are keyed by the total column, so a repeated insert
 * replaces the earlier entry.
 */
#include "base/services/indicechiavi.h"

#include "base/services/segnocodice.h"

IndiceChiavi::IndiceChiavi(const CArrotonda &arrotondaDefault)
    : arrotondaDefault(arrotondaDefault)
{}

void IndiceChiavi::Aggiungi(int colonna)
{
    colonneTotali.insert(colonna, arrotondaDefault);
}

void IndiceChiavi::AggiungiValori(int colonna, int decimali, int modoArrotonda)
{
    colonneTotali.insert(colonna, CArrotonda(decimali, modoArrotonda));
}

void IndiceChiavi::AggiungiCondizione(int colonnaTotale, int colonnaCondizione)
{
    condizioni.insert(colonnaTotale, colonnaCondizione);
}

void IndiceChiavi::Unisci(const QMap<int, CArrotonda> &altre)
{
    for (auto it = altre.cbegin(); it != altre.cend(); ++it)
        colonneTotali.insert(it.key(), it.value());
}

void IndiceChiavi::Rimuovi(int colonna)
{
    colonneTotali.remove(colonna);
}

void IndiceChiavi::Svuota()
{
    colonneTotali.clear();
    condizioni.clear();
}

bool IndiceChiavi::LeggiCodice(QString &codice) const
{
    // The flag is tested first: with normalizzaCodici off, codice stays untouched and the answer
    // is false.
    return normalizzaCodici && NormalizzaSegnoCodice(codice);
}
