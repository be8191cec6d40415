#include "system/vocicampo.h"

#include "platform/memoriafinoauscita.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>

namespace {
// Ordinary blocks kept to the end of a run that ends after its commands
// (MemoriaFinoAUscita), once released, wait by capacity for the next block
// the thread makes: the room takes nothing back. A row read there is mostly
// replaced by a changed copy, whose block then takes the one released by
// the row before, as the heap would give it.
constexpr int kCapacitaRiprese = 64;
__thread void *t_ripresi[kCapacitaRiprese + 1];
} // namespace

VociCampo::Blocco *VociCampo::Alloca(int capacita)
{
    Q_ASSERT(capacita > 0);
    void *memoria = nullptr;
    if (capacita <= kCapacitaRiprese && t_ripresi[capacita]) {
        memoria = t_ripresi[capacita];
        std::memcpy(&t_ripresi[capacita], memoria, sizeof(void *));
    } else {
        // While a run that ends after its commands reads its documents, its
        // blocks come from memory kept to its end.
        memoria = korvel::MemoriaFinoAUscita::Prendi(Byte(capacita));
        if (!memoria)
            memoria = std::malloc(Byte(capacita));
    }
    if (!memoria)
        throw std::bad_alloc();
    Blocco *b = static_cast<Blocco *>(memoria);
    new (&b->ref) QAtomicInt(1);
    b->numero = 0;
    Coda *coda = reinterpret_cast<Coda *>(static_cast<char *>(memoria) + InizioCoda(capacita));
    coda->capacita = capacita;
    coda->segno = kSegnoProprio;
    std::memset(coda->posti, kPostoVuoto, kPosti);
    b->colonne = reinterpret_cast<const quint16 *>(coda + 1);
    return b;
}

void VociCampo::CalcolaPosti(quint8 *posti, const quint16 *colonne, int numero)
{
    std::memset(posti, kPostoVuoto, kPosti);
    for (int i = 0; i < numero; ++i)
        Segna(posti, colonne[i], i);
}

void VociCampo::RifaiPosti(Blocco *b)
{
    CalcolaPosti(PostiPropri(b), ColonneProprie(b), b->numero);
}

// In line in Libera, which frees every block.
Q_ALWAYS_INLINE void VociCampo::LiberaGuscio(Blocco *b)
{
    const int segno = SegnoDi(b);
    if (segno != kSegnoProprio) {
        if ((segno & kConSotto) != 0)
            reinterpret_cast<VociCampo *>(Testi(b) + b->numero)->~VociCampo();
        RilasciaForma(FormaDi(b));
    }
    if (!korvel::MemoriaFinoAUscita::Contiene(b)) {
        std::free(b);
    } else if (segno == kSegnoProprio) {
        const int capacita = CodaDi(b)->capacita;
        if (capacita <= kCapacitaRiprese) {
            std::memcpy(static_cast<void *>(b), &t_ripresi[capacita], sizeof(void *));
            t_ripresi[capacita] = b;
        }
    }
}

void VociCampo::Libera(Blocco *b)
{
    QString *testi = Testi(b);
    for (int i = 0; i < b->numero; ++i)
        testi[i].~QString();
    LiberaGuscio(b);
}

void VociCampo::RilasciaForma(const Forma *f)
{
    if (!f->ref.deref())
        std::free(const_cast<Forma *>(f));
}

const VociCampo::Forma *VociCampo::TrovaForma(const quint16 *colonne, int numero, bool conSotto)
{
    // The lists this thread made lately; each holds a reference.
    struct Ricordate
    {
        Forma *forme[kFormeRicordate] = {};
        int prossima = 0;
        // The one found or made last.
        int ultima = 0;
        ~Ricordate()
        {
            for (Forma *&f : forme) {
                if (f)
                    RilasciaForma(f);
                f = nullptr;
            }
        }
    };
    thread_local Ricordate ricordate;
    const size_t byte = size_t(numero) * sizeof(quint16);
    const int segno = numero | (conSotto ? kConSotto : 0);
    const auto uguale = [segno, colonne, byte](const Forma *f) {
        return f && f->numero == segno && std::memcmp(ColonneForma(f), colonne, byte) == 0;
    };
    // Rows made one after another mostly repeat the columns of the last.
    if (Forma *f = ricordate.forme[ricordate.ultima]; uguale(f)) {
        f->ref.ref();
        return f;
    }
    for (int i = 0; i < kFormeRicordate; ++i) {
        Forma *f = ricordate.forme[i];
        if (uguale(f)) {
            ricordate.ultima = i;
            f->ref.ref();
            return f;
        }
    }
    void *memoria = std::malloc(sizeof(Forma) + byte);
    if (!memoria)
        throw std::bad_alloc();
    Forma *f = static_cast<Forma *>(memoria);
    // The caller's reference and the thread's.
    f->ref.storeRelaxed(2);
    f->numero = segno;
    std::memcpy(reinterpret_cast<quint16 *>(f + 1), colonne, byte);
    CalcolaPosti(f->posti, colonne, numero);
    ricordate.ultima = ricordate.prossima;
    Forma *&posto = ricordate.forme[ricordate.prossima];
    ricordate.prossima = (ricordate.prossima + 1) % kFormeRicordate;
    if (posto)
        RilasciaForma(posto);
    posto = f;
    return f;
}

VociCampo::Blocco *VociCampo::AllocaSuForma(const Forma *forma, int numero, bool conSotto)
{
    void *memoria = std::malloc(ByteSuForma(numero, conSotto));
    if (!memoria) {
        RilasciaForma(forma);
        throw std::bad_alloc();
    }
    Blocco *b = static_cast<Blocco *>(memoria);
    new (&b->ref) QAtomicInt(1);
    b->numero = 0;
    b->colonne = ColonneForma(forma);
    return b;
}

VociCampo VociCampo::Stretta(const quint16 *colonne, const QString *const *testi, int numero)
{
    VociCampo voci;
    if (numero <= 0)
        return voci;
    Blocco *b = AllocaSuForma(TrovaForma(colonne, numero), numero);
    QString *propri = Testi(b);
    for (int i = 0; i < numero; ++i)
        new (propri + i) QString(*testi[i]);
    b->numero = numero;
    voci.d = b;
    return voci;
}

VociCampo VociCampo::StrettaSu(const VociCampo &sotto,
                               const quint16 *colonne,
                               const QString *const *testi,
                               int numero)
{
    Q_ASSERT(numero > 0 && !sotto.Sotto());
    VociCampo voci;
    Blocco *b = AllocaSuForma(TrovaForma(colonne, numero, true), numero, true);
    QString *propri = Testi(b);
    for (int i = 0; i < numero; ++i)
        new (propri + i) QString(*testi[i]);
    new (propri + numero) VociCampo(sotto);
    b->numero = numero;
    voci.d = b;
    return voci;
}

void VociCampo::Condensa()
{
    Q_ASSERT(d && d->numero > 0 && !SuForma(d));
    const int numero = d->numero;
    const Forma *forma = TrovaForma(Colonne(d), numero);
    if (d->ref.loadRelaxed() == 1) {
        // Its own block shrinks in place: the texts stay where they are,
        // and the heap takes back the room after them.
        d->colonne = ColonneForma(forma);
        // Should the heap refuse, the larger block holds the tight one, as
        // one kept to the run's end does.
        if (korvel::MemoriaFinoAUscita::Contiene(d))
            return;
        if (void *memoria = std::realloc(static_cast<void *>(d), ByteSuForma(numero)))
            d = static_cast<Blocco *>(memoria);
        return;
    }
    Blocco *b = AllocaSuForma(forma, numero);
    QString *testi = Testi(b);
    const QString *vecchi = Testi(d);
    for (int i = 0; i < numero; ++i)
        new (testi + i) QString(vecchi[i]);
    b->numero = numero;
    if (!d->ref.deref())
        Libera(d);
    d = b;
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
    const bool modificabile = Modificabile();
    if (modificabile && capacita == Capacita(d))
        return;
    if (capacita < numero)
        capacita = numero;
    if (capacita == 0) {
        VociCampo vuota;
        swap(vuota);
        return;
    }
    if (modificabile && !korvel::MemoriaFinoAUscita::Contiene(d)) {
        // A block of its own is resized in place where the heap allows (a
        // row being filled is often the last allocation): its texts stay at
        // the front, and its tail and columns move to where the new
        // capacity puts them.
        const size_t daVecchio = InizioCoda(Capacita(d));
        const size_t daNuovo = InizioCoda(capacita);
        const size_t coda = sizeof(Coda) + size_t(numero) * sizeof(quint16);
        const auto sposta = [coda](Blocco *b, size_t da, size_t a) {
            char *inizio = reinterpret_cast<char *>(b);
            std::memmove(inizio + a, inizio + da, coda);
        };
        // Shrinking: the tail moves down while the block is still whole.
        if (daNuovo < daVecchio)
            sposta(d, daVecchio, daNuovo);
        // The head holds plain counts, a pointer reset below and an atomic
        // int, which moves as its bytes.
        void *memoria = std::realloc(static_cast<void *>(d), Byte(capacita));
        if (!memoria) {
            // The old block stays: its tail goes back where it was.
            if (daNuovo < daVecchio)
                sposta(d, daNuovo, daVecchio);
            throw std::bad_alloc();
        }
        Blocco *b = static_cast<Blocco *>(memoria);
        if (daNuovo > daVecchio)
            sposta(b, daVecchio, daNuovo);
        Coda *nuova = reinterpret_cast<Coda *>(static_cast<char *>(memoria) + daNuovo);
        nuova->capacita = capacita;
        b->colonne = reinterpret_cast<const quint16 *>(nuova + 1);
        d = b;
        return;
    }
    Blocco *nuovo = Alloca(capacita);
    if (numero > 0) {
        std::memcpy(ColonneProprie(nuovo), Colonne(d), size_t(numero) * sizeof(quint16));
        std::memcpy(PostiPropri(nuovo), Posti(d), kPosti);
        QString *testi = Testi(nuovo);
        if (d->ref.loadRelaxed() == 1) {
            // Its own block on a shared list of columns, or one kept to the
            // run's end: the texts move over.
            std::memcpy(static_cast<void *>(testi),
                        static_cast<const void *>(Testi(d)),
                        size_t(numero) * sizeof(QString));
            LiberaGuscio(d);
        } else {
            // Shared: the texts are copied, and the other holders keep the block.
            const QString *vecchi = Testi(d);
            for (int i = 0; i < numero; ++i)
                new (testi + i) QString(vecchi[i]);
            if (!d->ref.deref())
                Libera(d);
        }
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
    if (!d || d->ref.loadRelaxed() != 1 || d->numero == Capacita(d)) {
        // testo may be one of the entries, which the growth moves.
        const QString copia(testo);
        Stacca(Crescita());
        Inserisci(indice, colonna, copia);
        return;
    }
    const int dopo = d->numero - indice;
    quint16 *colonne = ColonneProprie(d);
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
    if (dopo > 0)
        SpostaPosti(PostiPropri(d), indice);
    Segna(d, colonna, indice);
}

void VociCampo::SpostaPosti(quint8 *posti, int indice)
{
    // An index past the slots' range becomes a shared slot. A slot moves
    // when it holds indice + 1 .. kPostoCondiviso - 1: one unsigned
    // comparison of bytes, which the compiler does 16 slots at a time.
    if (indice >= kPostoCondiviso - 1)
        return;
    const quint8 primo = quint8(indice + 1);
    const quint8 quanti = quint8(kPostoCondiviso - 1 - indice);
    for (int s = 0; s < kPosti; ++s) {
        const quint8 posto = posti[s];
        posti[s] = quint8(posto + (quint8(posto - primo) < quanti ? 1 : 0));
    }
}

// In line in InserisciOrdinate, its only caller.
Q_ALWAYS_INLINE void VociCampo::SegnaInseriti(
    Blocco *b, const quint16 *colonne, const int *prima, int numero, int vecchie)
{
    quint8 *posti = PostiPropri(b);
    if (b->numero >= kPostoCondiviso - 1) {
        // Entries past the slots' range: the table made again.
        RifaiPosti(b);
        return;
    }
    // As the insertions one by one, in ascending order, would move them:
    // each run of new entries between the same two old ones moves the
    // entries after it up by its length. No index reaches the shared
    // slot's value, so the sums need no bound: the compiler does them 16
    // slots at a time.
    for (int j = 0; j < numero;) {
        int fine = j + 1;
        while (fine < numero && prima[fine] == prima[j])
            ++fine;
        if (prima[j] < vecchie) {
            const quint8 primo = quint8(prima[j] + j + 1);
            const quint8 quanti = quint8(kPostoCondiviso - primo);
            const quint8 passo = quint8(fine - j);
            for (int s = 0; s < kPosti; ++s) {
                const quint8 posto = posti[s];
                posti[s] = quint8(posto + (quint8(posto - primo) < quanti ? passo : 0));
            }
        }
        for (; j < fine; ++j)
            Segna(posti, colonne[j], prima[j] + j);
    }
}

void VociCampo::InserisciOrdinate(const quint16 *colonne, const QString *const *testi, int numero)
{
    Q_ASSERT(numero >= 0 && numero <= kInsiemeMax);
    if (numero <= 0)
        return;
    const int vecchie = size();
    const bool inFondo = vecchie == 0 || Colonne(d)[vecchie - 1] < colonne[0];
    if (numero == 1) {
        if (inFondo)
            Aggiungi(colonne[0], *testi[0]);
        else
            Inserisci(PrimaNonMinore(colonne[0]), colonne[0], *testi[0]);
        return;
    }
    const int totale = vecchie + numero;
    const bool inPosto = Modificabile() && totale <= Capacita(d);
    if (inPosto && inFondo) {
        // Appended where there is room: nothing moves.
        for (int j = 0; j < numero; ++j)
            AggiungiInFondo(colonne[j], *testi[j]);
        return;
    }
    // The new texts are copied first: those that are entries move.
    alignas(QString) unsigned char spazio[kInsiemeMax * sizeof(QString)];
    QString *copie = reinterpret_cast<QString *>(spazio);
    for (int j = 0; j < numero; ++j)
        new (copie + j) QString(*testi[j]);
    if (!inPosto)
        Stacca(totale <= capacity() ? capacity() : CapacitaCrescita(totale));
    quint16 *proprie = ColonneProprie(d);
    QString *propri = Testi(d);
    d->numero = totale;
    if (inFondo) {
        // All after the last entry: appended.
        std::memcpy(proprie + vecchie, colonne, size_t(numero) * sizeof(quint16));
        std::memcpy(static_cast<void *>(propri + vecchie),
                    static_cast<const void *>(copie),
                    size_t(numero) * sizeof(QString));
        for (int j = 0; j < numero; ++j)
            Segna(d, colonne[j], vecchie + j);
        return;
    }
    // In place, from the end, one run of old entries at a time, each new
    // text moved in from its copy.
    int prima[kInsiemeMax];
    int fine = vecchie;
    for (int j = numero - 1; j >= 0; --j) {
        int inizio = fine;
        while (inizio > 0 && proprie[inizio - 1] > colonne[j])
            --inizio;
        Q_ASSERT(inizio == 0 || proprie[inizio - 1] < colonne[j]);
        if (fine > inizio) {
            std::memmove(proprie + inizio + j + 1,
                         proprie + inizio,
                         size_t(fine - inizio) * sizeof(quint16));
            std::memmove(static_cast<void *>(propri + inizio + j + 1),
                         static_cast<const void *>(propri + inizio),
                         size_t(fine - inizio) * sizeof(QString));
        }
        proprie[inizio + j] = colonne[j];
        std::memcpy(static_cast<void *>(propri + inizio + j),
                    static_cast<const void *>(copie + j),
                    sizeof(QString));
        prima[j] = inizio;
        fine = inizio;
    }
    SegnaInseriti(d, colonne, prima, numero, vecchie);
}

void VociCampo::Rimuovi(int indice, int quante)
{
    Q_ASSERT(indice >= 0 && quante >= 0 && indice + quante <= size());
    if (quante == 0)
        return;
    if (!Modificabile())
        Stacca(capacity());
    quint16 *colonne = ColonneProprie(d);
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
    if (!d || SuForma(d))
        return;
    if (d->numero == 0) {
        VociCampo vuota;
        swap(vuota);
        return;
    }
    Condensa();
}

void VociCampo::clear()
{
    if (!d)
        return;
    if (!Modificabile()) {
        VociCampo vuota;
        swap(vuota);
        return;
    }
    QString *testi = Testi(d);
    for (int i = 0; i < d->numero; ++i)
        testi[i].~QString();
    d->numero = 0;
    std::memset(PostiPropri(d), kPostoVuoto, kPosti);
}
