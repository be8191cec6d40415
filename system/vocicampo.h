#pragma once

#include <QAtomicInt>
#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <cstring>
#include <iterator>

// The entries of a field map, sorted by column: one implicitly shared block
// holding the texts right after its head, then the columns as 16-bit numbers
// side by side. A row of forty fields takes 10 bytes per field instead of 16,
// and a lookup reads the columns from one or two cache lines.
//
// The columns come after a table of the entries by the low bits of their
// column (kPosti slots): a slot names the only entry whose column falls
// there, or none, or says that more than one does. Reading a column is then
// one slot and one comparison; only columns sharing a slot are searched.
//
// A tight block (squeeze) keeps only its texts: its columns and slots go to
// a list shared by the tight blocks of the same columns that the thread made
// lately. Rows kept in large numbers mostly repeat a few sets of columns, and
// each then costs its texts alone. Such a list never changes; a change of
// the columns makes the block an ordinary one first.
//
// A tight block may also rest on another container (StrettaSu): it then
// holds that container, shared, after its texts. The block's own entries do
// not include it; ContCampo reads through to it (Sotto). Such a block is only
// read: a change makes it an ordinary one, without what lies below.
//
// Entries are handed out as views (Voce) of a column and a reference to the
// stored text; the reference stays valid until the container changes.
class VociCampo
{
public:
    struct Voce
    {
        int colonna;
        const QString &testo;
    };

    class const_iterator
    {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = Voce;
        using difference_type = std::ptrdiff_t;
        using reference = Voce;
        struct Freccia
        {
            Voce voce;
            const Voce *operator->() const { return &voce; }
        };
        using pointer = Freccia;

        const_iterator() = default;
        const_iterator(const quint16 *colonna, const QString *testo)
            : m_colonna(colonna)
            , m_testo(testo)
        {}

        Voce operator*() const { return Voce{*m_colonna, *m_testo}; }
        Freccia operator->() const { return Freccia{Voce{*m_colonna, *m_testo}}; }
        Voce operator[](difference_type n) const { return Voce{m_colonna[n], m_testo[n]}; }
        int Colonna() const { return *m_colonna; }
        const QString &Testo() const { return *m_testo; }

        const_iterator &operator++()
        {
            ++m_colonna;
            ++m_testo;
            return *this;
        }
        const_iterator operator++(int)
        {
            const const_iterator prima = *this;
            ++*this;
            return prima;
        }
        const_iterator &operator--()
        {
            --m_colonna;
            --m_testo;
            return *this;
        }
        const_iterator operator--(int)
        {
            const const_iterator prima = *this;
            --*this;
            return prima;
        }
        const_iterator &operator+=(difference_type n)
        {
            m_colonna += n;
            m_testo += n;
            return *this;
        }
        const_iterator &operator-=(difference_type n) { return *this += -n; }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const const_iterator &a, const const_iterator &b)
        {
            return a.m_colonna - b.m_colonna;
        }
        friend bool operator==(const const_iterator &a, const const_iterator &b)
        {
            return a.m_colonna == b.m_colonna;
        }
        friend bool operator!=(const const_iterator &a, const const_iterator &b)
        {
            return a.m_colonna != b.m_colonna;
        }
        friend bool operator<(const const_iterator &a, const const_iterator &b)
        {
            return a.m_colonna < b.m_colonna;
        }
        friend bool operator>(const const_iterator &a, const const_iterator &b) { return b < a; }
        friend bool operator<=(const const_iterator &a, const const_iterator &b)
        {
            return !(b < a);
        }
        friend bool operator>=(const const_iterator &a, const const_iterator &b)
        {
            return !(a < b);
        }

    private:
        const quint16 *m_colonna = nullptr;
        const QString *m_testo = nullptr;
    };

    VociCampo() = default;
    VociCampo(const VociCampo &altra)
        : d(altra.d)
    {
        if (d)
            d->ref.ref();
    }
    VociCampo(VociCampo &&altra) noexcept
        : d(altra.d)
    {
        altra.d = nullptr;
    }
    VociCampo &operator=(const VociCampo &altra)
    {
        VociCampo copia(altra);
        swap(copia);
        return *this;
    }
    VociCampo &operator=(VociCampo &&altra) noexcept
    {
        VociCampo spostata(std::move(altra));
        swap(spostata);
        return *this;
    }
    ~VociCampo()
    {
        if (d && !d->ref.deref())
            Libera(d);
    }
    void swap(VociCampo &altra) noexcept { qSwap(d, altra.d); }

    // An empty container of its own with room for that many entries, to be
    // filled with AggiungiInFondo.
    static VociCampo ConCapacita(int capacita);
    // A tight container of those entries (columns ascending, each once),
    // its columns shared as squeeze shares them.
    static VociCampo Stretta(const quint16 *colonne, const QString *const *testi, int numero);
    // The same resting on sotto, which it holds; numero at least 1 and sotto
    // not resting on another.
    static VociCampo
    StrettaSu(const VociCampo &sotto, const quint16 *colonne, const QString *const *testi, int numero);
    // The container this one rests on; null for most.
    const VociCampo *Sotto() const { return d ? SottoDi(d) : nullptr; }

    int size() const { return d ? d->numero : 0; }
    bool isEmpty() const { return size() == 0; }
    int capacity() const { return d ? Capacita(d) : 0; }
    bool isDetached() const { return !d || d->ref.loadRelaxed() == 1; }
    // The block's identity: equal for containers that share their entries.
    const void *constData() const { return d; }
    // The columns' identity: equal for containers that share their entries
    // or, tight, their list of columns.
    const void *IdColonne() const { return d ? static_cast<const void *>(Colonne(d)) : nullptr; }

    int Colonna(int i) const
    {
        Q_ASSERT(i >= 0 && i < size());
        return Colonne(d)[i];
    }
    const QString &Testo(int i) const
    {
        Q_ASSERT(i >= 0 && i < size());
        return Testi(d)[i];
    }
    // The text of entry i, writable; a shared block is copied first. The
    // columns stay as they are.
    QString &TestoMod(int i)
    {
        Q_ASSERT(i >= 0 && i < size());
        if (d->ref.loadRelaxed() != 1)
            Stacca(capacity());
        return Testi(d)[i];
    }
    Voce at(int i) const { return Voce{Colonna(i), Testo(i)}; }

    const_iterator cbegin() const
    {
        return d ? const_iterator(Colonne(d), Testi(d)) : const_iterator();
    }
    const_iterator cend() const
    {
        return d ? const_iterator(Colonne(d) + d->numero, Testi(d) + d->numero) : const_iterator();
    }
    const_iterator begin() const { return cbegin(); }
    const_iterator end() const { return cend(); }

    // The index of the first entry whose column is not below the given one.
    int PrimaNonMinore(int colonna) const
    {
        if (isEmpty())
            return 0;
        const quint16 *colonne = Colonne(d);
        const quint16 *p = Dimezza<false>(colonne, d->numero, colonna);
        return int(p - colonne) + (int(*p) < colonna ? 1 : 0);
    }
    // Ask the memory ahead of a read for the block's head and first texts,
    // then, once the head is there, for the slots of its columns or for the
    // columns themselves.
    void Precarica() const
    {
        if (d)
            __builtin_prefetch(d);
    }
    void PrecaricaPosti() const
    {
        if (d)
            __builtin_prefetch(Posti(d));
    }
    void PrecaricaColonne() const
    {
        if (d)
            __builtin_prefetch(Colonne(d));
    }
    // The index of the column's entry, -1 when missing.
    int Cerca(int colonna) const
    {
        if (!d)
            return -1;
        const quint16 *colonne = d->colonne;
        const quint8 *posti = Posti(d);
        const int posto = posti[colonna & (kPosti - 1)];
        if (posto == kPostoVuoto)
            return -1;
        if (posto != kPostoCondiviso)
            return colonne[posto - 1] == colonna ? posto - 1 : -1;
        const quint16 *p = Dimezza<true>(colonne, d->numero, colonna);
        return int(*p) == colonna ? int(p - colonne) : -1;
    }

    void Aggiungi(int colonna, const QString &testo)
    {
        // A block on a shared list is always full: it takes the growth too.
        if (!d || d->ref.loadRelaxed() != 1 || d->numero == Capacita(d))
            AggiungiCrescendo(colonna, testo);
        else
            AggiungiInFondo(colonna, testo);
    }
    // Appends without growing: the container is its own, ordinary and has room.
    void AggiungiInFondo(int colonna, const QString &testo)
    {
        Q_ASSERT(d && d->numero < Capacita(d) && Modificabile());
        const int i = d->numero;
        ColonneProprie(d)[i] = quint16(colonna);
        new (Testi(d) + i) QString(testo);
        d->numero = i + 1;
        Segna(d, colonna, i);
    }
    void Inserisci(int indice, int colonna, const QString &testo);
    // Inserts those entries (columns ascending, none held already) in one
    // pass, as Inserisci of each would leave the container: a shared block
    // is copied once with them in place. The texts may be entries.
    void InserisciOrdinate(const quint16 *colonne, const QString *const *testi, int numero);
    // At most this many entries at once for InserisciOrdinate.
    static constexpr int kInsiemeMax = 16;
    void Rimuovi(int indice, int quante = 1);
    void reserve(int capacita)
    {
        if (capacita > capacity() || (d && !Modificabile()))
            Stacca(qMax(capacita, capacity()));
    }
    // Gives back the spare capacity and takes the columns' list of the
    // thread's last tight blocks of the same columns, or starts one. A
    // tight block stays as it is, shared or not.
    void squeeze();
    void clear();

    // The capacity this container has after that many appends from empty.
    static int CapacitaCrescita(int voci);

private:
    // Slots of the header's table; a power of two.
    static constexpr int kPosti = 32;
    // A slot's value: no entry, more than one (or one past the slots' range
    // of indices), else the entry's index plus one.
    static constexpr int kPostoVuoto = 0;
    static constexpr int kPostoCondiviso = 255;
    // The column lists each thread remembers, to be taken by the next tight
    // blocks of the same columns.
    static constexpr int kFormeRicordate = 16;

    // The head of a block, 16 bytes, the texts right after it. An
    // ordinary block goes on with its tail (Coda) and its columns; a tight
    // block has its texts alone, its columns on a shared list (Forma).
    struct Blocco
    {
        QAtomicInt ref;
        int numero;
        // The columns, the slots just before them: the block's own, after
        // its tail, or its Forma's.
        const quint16 *colonne;
    };
    // The slots and columns of tight blocks, shared; never changed once made.
    struct Forma
    {
        mutable QBasicAtomicInt ref;
        int numero;
        quint8 posti[kPosti];
        // numero columns follow.
    };
    // What an ordinary block holds after its texts, then its columns: laid
    // out as a Forma, with kSegnoProprio where a Forma has its number of
    // columns (never below 1), which tells the two apart.
    struct Coda
    {
        int capacita;
        int segno;
        quint8 posti[kPosti];
        // capacita columns follow.
    };
    static constexpr int kSegnoProprio = -1;
    // In a Forma's number of columns: its blocks rest on another container,
    // held right after their texts.
    static constexpr int kConSotto = 1 << 30;
    static_assert(sizeof(Blocco) == 16, "the texts start 16 bytes in");
    static_assert(sizeof(Forma) % 8 == 0, "the columns start 8-aligned");
    static_assert(sizeof(Forma) == sizeof(QBasicAtomicInt) + sizeof(int) + kPosti,
                  "the columns follow the slots");
    static_assert(sizeof(Coda) == sizeof(Forma) && offsetof(Coda, segno) == offsetof(Forma, numero)
                      && offsetof(Coda, posti) == offsetof(Forma, posti),
                  "a tail is laid out as a list of columns");

    // The bytes before an ordinary block's columns that hold its tail.
    static size_t InizioCoda(int capacita)
    {
        return sizeof(Blocco) + size_t(capacita) * sizeof(QString);
    }
    static const Coda *CodaDi(const Blocco *b)
    {
        return reinterpret_cast<const Coda *>(b->colonne) - 1;
    }
    static Coda *CodaPropria(Blocco *b)
    {
        Q_ASSERT(!SuForma(b));
        return reinterpret_cast<Coda *>(const_cast<quint16 *>(b->colonne)) - 1;
    }
    // A tail's mark or a Forma's number of columns, read as bytes.
    static int SegnoDi(const Blocco *b)
    {
        int segno;
        std::memcpy(&segno,
                    reinterpret_cast<const char *>(b->colonne) - sizeof(Coda)
                        + offsetof(Coda, segno),
                    sizeof segno);
        return segno;
    }
    static bool SuForma(const Blocco *b) { return SegnoDi(b) != kSegnoProprio; }
    static const VociCampo *SottoDi(const Blocco *b)
    {
        const int segno = SegnoDi(b);
        return segno != kSegnoProprio && (segno & kConSotto) != 0
                   ? reinterpret_cast<const VociCampo *>(Testi(b) + b->numero)
                   : nullptr;
    }
    // A block on a Forma is full: its capacity is its number of entries.
    static int Capacita(const Blocco *b) { return SuForma(b) ? b->numero : CodaDi(b)->capacita; }
    static const Forma *FormaDi(const Blocco *b)
    {
        return reinterpret_cast<const Forma *>(b->colonne) - 1;
    }
    static const quint16 *ColonneForma(const Forma *f)
    {
        return reinterpret_cast<const quint16 *>(f + 1);
    }
    // Own, ordinary and so free to change in place. A block on a Forma has
    // no spare room (its capacity is its number of entries), so a check for
    // room also sends it to the growth.
    bool Modificabile() const { return d && d->ref.loadRelaxed() == 1 && !SuForma(d); }

    // The slots after filling them in order with those columns.
    static void CalcolaPosti(quint8 *posti, const quint16 *colonne, int numero);
    // Notes the entry i of that column in the slots.
    static void Segna(quint8 *posti, int colonna, int i)
    {
        quint8 &posto = posti[colonna & (kPosti - 1)];
        posto = posto == kPostoVuoto && i + 1 < kPostoCondiviso ? quint8(i + 1)
                                                                : quint8(kPostoCondiviso);
    }
    // The same in the slots of an ordinary block.
    static void Segna(Blocco *b, int colonna, int i) { Segna(PostiPropri(b), colonna, i); }
    // The slots of the entries from indice on moved up by one, as a new
    // table of the entries would have them.
    static void SpostaPosti(quint8 *posti, int indice);
    // The slots after InserisciOrdinate put those columns (ascending) in,
    // prima[j] of the block's vecchie old entries below the new j.
    static void
    SegnaInseriti(Blocco *b, const quint16 *colonne, const int *prima, int numero, int vecchie);
    // The slots made again from the entries, after they moved.
    static void RifaiPosti(Blocco *b);

    static size_t SpazioColonne(int capacita) { return (size_t(capacita) * 2 + 7) & ~size_t(7); }
    static size_t Byte(int capacita)
    {
        return InizioCoda(capacita) + sizeof(Coda) + SpazioColonne(capacita);
    }
    static const quint8 *Posti(const Blocco *b)
    {
        return reinterpret_cast<const quint8 *>(b->colonne) - kPosti;
    }
    static quint8 *PostiPropri(Blocco *b) { return CodaPropria(b)->posti; }
    static const quint16 *Colonne(const Blocco *b) { return b->colonne; }
    static quint16 *ColonneProprie(Blocco *b)
    {
        Q_ASSERT(!SuForma(b));
        return const_cast<quint16 *>(b->colonne);
    }
    static QString *Testi(Blocco *b) { return reinterpret_cast<QString *>(b + 1); }
    static const QString *Testi(const Blocco *b)
    {
        return reinterpret_cast<const QString *>(b + 1);
    }
    // Halves the entries (at least one) down to one: the last whose column is
    // below the given one (or not above it, with Uguale), else the first. No
    // branch on the comparison: rows are short and looked up often.
    template<bool Uguale>
    static const quint16 *Dimezza(const quint16 *p, int n, int colonna)
    {
        while (n > 1) {
            const int meta = n / 2;
            const int c = p[meta];
            p = (Uguale ? c <= colonna : c < colonna) ? p + meta : p;
            n -= meta;
        }
        return p;
    }
    // The capacity for one more entry: the same when there is room, else the
    // next step of growth.
    int Crescita() const { return size() < capacity() ? capacity() : CapacitaCrescita(size() + 1); }
    static Blocco *Alloca(int capacita);
    static void Libera(Blocco *b);
    // Frees the block but not its texts, which have moved elsewhere.
    static void LiberaGuscio(Blocco *b);
    static void RilasciaForma(const Forma *f);
    // A list of those columns, with a reference for the caller: one the
    // thread made lately, else a new one it remembers from now on.
    // With conSotto, a list for blocks resting on another container.
    static const Forma *TrovaForma(const quint16 *colonne, int numero, bool conSotto = false);
    // An empty block on the list, which it takes over, with room for
    // exactly that many texts (and, with conSotto, the container below).
    static Blocco *AllocaSuForma(const Forma *forma, int numero, bool conSotto = false);
    static size_t ByteSuForma(int numero, bool conSotto = false)
    {
        return sizeof(Blocco) + size_t(numero) * sizeof(QString)
               + (conSotto ? sizeof(VociCampo) : 0);
    }
    // The block made tight on a shared list of columns; not empty.
    void Condensa();
    // Makes the block this container's own with at least that capacity,
    // keeping the entries.
    void Stacca(int capacita);
    void AggiungiCrescendo(int colonna, const QString &testo);

    Blocco *d = nullptr;
};

Q_DECLARE_TYPEINFO(VociCampo, Q_MOVABLE_TYPE);
