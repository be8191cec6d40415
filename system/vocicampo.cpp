#include "system/vocicampo.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>

VociCampo::Blocco *VociCampo::Alloca(int capacita)
{
    Q_ASSERT(capacita > 0);
    void *memoria = std::malloc(Byte(capacita));
    if (!memoria)
        throw std::bad_alloc();
    Blocco *b = static_cast<Blocco *>(memoria);
    new (&b->ref) QAtomicInt(1);
    b->numero = 0;
    b->capacita = capacita;
    b->scartoTesti = int(SpazioColonne(capacita));
    std::memset(b->posti, kPostoVuoto, sizeof b->posti);
    return b;
}

void VociCampo::RifaiPosti(Blocco *b)
{
    std::memset(b->posti, kPostoVuoto, sizeof b->posti);
    const quint16 *colonne = Colonne(b);
    for (int i = 0; i < b->numero; ++i)
        Segna(b, colonne[i], i);
}

void VociCampo::Libera(Blocco *b)
{
    QString *testi = Testi(b);
    for (int i = 0; i < b->numero; ++i)
        testi[i].~QString();
    std::free(b);
}

VociCampo VociCampo::ConCapacita(int capacita)
{
    VociCampo voci;
    if (capacita > 0)
        voci.d = Alloca(capacita);
    return voci;
}

int VociCampo::CapacitaCrescita(int voci)
{
    int capacita = 0;
    while (capacita < voci)
        capacita = capacita < 4 ? 4 : capacita * 2;
    return capacita;
}

void VociCampo::Stacca(int capacita)
{
    const int numero = size();
    if (d && d->ref.loadRelaxed() == 1 && capacita == d->capacita)
        return;
    if (capacita < numero)
        capacita = numero;
    if (capacita == 0) {
        VociCampo vuota;
        swap(vuota);
        return;
    }
    if (d && d->ref.loadRelaxed() == 1) {
        // A block of its own is resized in place where the heap allows (a
        // row being filled is often the last allocation), and its texts
        // move to where the new capacity puts them: QString is relocatable.
        const int scartoVecchio = d->scartoTesti;
        const int scartoNuovo = int(SpazioColonne(capacita));
        const auto sposta = [numero](Blocco *b, int da, int a) {
            char *inizio = reinterpret_cast<char *>(b + 1);
            std::memmove(inizio + a, inizio + da, size_t(numero) * sizeof(QString));
        };
        // Shrinking: the texts move down while the block is still whole.
        if (scartoNuovo < scartoVecchio)
            sposta(d, scartoVecchio, scartoNuovo);
        // The header holds plain counts and an atomic int, which moves as its bytes.
        void *memoria = std::realloc(static_cast<void *>(d), Byte(capacita));
        if (!memoria) {
            // The old block stays: its texts go back where they were.
            if (scartoNuovo < scartoVecchio)
                sposta(d, scartoNuovo, scartoVecchio);
            throw std::bad_alloc();
        }
        Blocco *b = static_cast<Blocco *>(memoria);
        if (scartoNuovo > scartoVecchio)
            sposta(b, scartoVecchio, scartoNuovo);
        b->capacita = capacita;
        b->scartoTesti = scartoNuovo;
        d = b;
        return;
    }
    Blocco *nuovo = Alloca(capacita);
    if (numero > 0) {
        std::memcpy(Colonne(nuovo), Colonne(d), size_t(numero) * sizeof(quint16));
        std::memcpy(nuovo->posti, d->posti, sizeof nuovo->posti);
        // Shared: the texts are copied, and the other holders keep the block.
        QString *testi = Testi(nuovo);
        const QString *vecchi = Testi(d);
        for (int i = 0; i < numero; ++i)
            new (testi + i) QString(vecchi[i]);
        if (!d->ref.deref())
            Libera(d);
        nuovo->numero = numero;
    } else if (d && !d->ref.deref()) {
        Libera(d);
    }
    d = nuovo;
}

void VociCampo::AggiungiCrescendo(int colonna, const QString &testo)
{
    // testo may be one of the entries, which the growth moves.
    const QString copia(testo);
    Stacca(Crescita());
    AggiungiInFondo(colonna, copia);
}

void VociCampo::Inserisci(int indice, int colonna, const QString &testo)
{
    Q_ASSERT(indice >= 0 && indice <= size());
    if (!d || d->numero == d->capacita || d->ref.loadRelaxed() != 1) {
        // testo may be one of the entries, which the growth moves.
        const QString copia(testo);
        Stacca(Crescita());
        Inserisci(indice, colonna, copia);
        return;
    }
    const int dopo = d->numero - indice;
    quint16 *colonne = Colonne(d);
    QString *testi = Testi(d);
    std::memmove(colonne + indice + 1, colonne + indice, size_t(dopo) * sizeof(quint16));
    std::memmove(static_cast<void *>(testi + indice + 1),
                 static_cast<const void *>(testi + indice),
                 size_t(dopo) * sizeof(QString));
    colonne[indice] = quint16(colonna);
    // An entry at or after the index has moved up by one.
    const QString *sorgente = &testo;
    const std::less<const QString *> prima;
    if (!prima(sorgente, testi + indice) && prima(sorgente, testi + d->numero))
        ++sorgente;
    new (testi + indice) QString(*sorgente);
    ++d->numero;
    if (dopo == 0)
        Segna(d, colonna, indice);
    else
        RifaiPosti(d);
}

void VociCampo::Rimuovi(int indice, int quante)
{
    Q_ASSERT(indice >= 0 && quante >= 0 && indice + quante <= size());
    if (quante == 0)
        return;
    if (d->ref.loadRelaxed() != 1)
        Stacca(capacity());
    quint16 *colonne = Colonne(d);
    QString *testi = Testi(d);
    for (int i = indice; i < indice + quante; ++i)
        testi[i].~QString();
    const int dopo = d->numero - indice - quante;
    std::memmove(colonne + indice, colonne + indice + quante, size_t(dopo) * sizeof(quint16));
    std::memmove(static_cast<void *>(testi + indice),
                 static_cast<const void *>(testi + indice + quante),
                 size_t(dopo) * sizeof(QString));
    d->numero -= quante;
    RifaiPosti(d);
}

void VociCampo::squeeze()
{
    if (d && (d->capacita > d->numero || d->ref.loadRelaxed() != 1))
        Stacca(d->numero);
}

void VociCampo::clear()
{
    if (!d)
        return;
    if (d->ref.loadRelaxed() != 1) {
        VociCampo vuota;
        swap(vuota);
        return;
    }
    QString *testi = Testi(d);
    for (int i = 0; i < d->numero; ++i)
        testi[i].~QString();
    d->numero = 0;
    std::memset(d->posti, kPostoVuoto, sizeof d->posti);
}
