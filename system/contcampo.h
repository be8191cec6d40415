#pragma once

#include "system/vocicampo.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class CArrotonda;
class CDecimal;
class QByteArray;
class QDomElement;
class QDomNode;

// The general row of values: column number (1..32700) -> text in the internal
// forms. Setters keep empty texts out; SetFromText and SpostaValore are the
// only ways an empty text can be stored.
//
// The entries live in one implicitly shared block sorted by column (VociCampo):
// a row of ten fields is a single allocation, copies share it until one
// changes, and the "own order" of the map (GetColonnaSuccessiva,
// ToUShortArray) is ascending.
//
// A map may also rest on the entries of another (SuBase): it then holds only
// the entries it sets itself, over the shared ones, and reads fall through to
// them; a removed shared entry is hidden by a null own text. Lookups, setting
// and removing keep that form; anything else (walking the entries, comparing,
// writing out) first merges both into one vector, once. A map resting on
// another is for one thread: even its const walks may merge.
//
// The shared entries may themselves rest on a third set (UnioneSu: journal
// rows on their transaction rows' entries), a null text there hiding the
// entry below too. SuBase never changes the map it is given: threads may
// share such a map for lookups, copies and SuBase, but not for walks.
class ContCampo
{
public:
    static constexpr int ColonnaMin = 1;
    static constexpr int ColonnaMax = 32700;

    // A view of one entry: its column and the stored text.
    using Voce = VociCampo::Voce;

    // A column and the text to set there, for Unione.
    struct Modifica
    {
        int colonna;
        const QString *testo;
    };

    ContCampo() = default;

    static bool IsColonnaValida(int colonna)
    {
        return colonna >= ColonnaMin && colonna <= ColonnaMax;
    }

    // Position in a list being sorted; the last key of StruCampiChiaviSort. -1 when new.
    int GetPosizione() const { return m_posizione; }
    void SetPosizione(int posizione) { m_posizione = posizione; }

    // The entries of altra, shared, under an empty set of own entries. Where
    // altra has own entries over a base, they join its base's in a block of
    // the copy's; altra stays as it is.
    static ContCampo SuBase(const ContCampo &altra);
    // True while the map rests on another's entries.
    bool HasBase() const { return !m_base.isEmpty(); }

    int Count() const;
    bool IsEmpty() const { return m_voci.isEmpty() && m_base.isEmpty(); }
    const VociCampo &Voci() const
    {
        Appiattisci();
        return m_voci;
    }

    QString GetValore(int colonna) const { return GetValoreRef(colonna); }
    // As GetValore without a copy; valid until this container changes.
    const QString &GetValoreRef(int colonna) const
    {
        int indice = m_voci.Cerca(colonna);
        if (indice >= 0)
            return m_voci.Testo(indice);
        if (!m_base.isEmpty()) {
            indice = m_base.Cerca(colonna);
            if (indice >= 0)
                return m_base.Testo(indice);
            return TestoSotto(colonna);
        }
        return TestoVuoto();
    }
    // Ask the memory for the own entries' block ahead of reads: its head
    // first, its column slots once the head has come.
    void Precarica() const { m_voci.Precarica(); }
    void PrecaricaPosti() const { m_voci.PrecaricaPosti(); }
    void PrecaricaColonne() const { m_voci.PrecaricaColonne(); }
    bool LeggiValore(int colonna, QString &testo) const;
    bool HasValore(int colonna) const;
    bool HasAnyValore(int colonna1, int colonna2, int colonna3) const;
    // False only when surely no entry lies in the columns prima..ultima: one
    // search of a map of its own instead of a lookup per column. A map on a
    // base answers true.
    bool ForseVociTra(int prima, int ultima) const
    {
        if (!m_base.isEmpty())
            return true;
        const int indice = m_voci.PrimaNonMinore(prima);
        return indice < m_voci.size() && m_voci.Colonna(indice) <= ultima;
    }
    bool IsValoreUguale(int colonna, const QString &testo) const;
    double GetDouble(int colonna) const;
    int GetInt(int colonna) const;
    CDecimal GetDecimal(int colonna) const;

    // The setters return false for a column outside 1..32700 and change nothing then.
    bool SetValore(int colonna, const QString &testo);
    bool CambiaValore(int colonna, const QString &testo);
    // As CambiaValore of each in turn (columns ascending, each once); true
    // when any changed. The new entries of a map of its own go in with one
    // pass over it.
    bool CambiaValori(const Modifica *modifiche, int quante);
    bool SetBool(int colonna, bool valore);
    bool SetInt(int colonna, int valore);
    // operazione: 0 set, 1 add, 2 subtract, 3 remove, other: round the stored value again.
    bool
    SetDecimal(int colonna, const QString &numero, const CArrotonda &arrotonda, int operazione);
    bool CopiaValore(int colonna, const ContCampo &altro);
    bool SpostaValore(int daColonna, int aColonna);
    bool Rimuovi(int colonna);
    // Columns to remove, as one bit each from the first: whether an entry is
    // one of them is a single test, whatever their number. Made once for a
    // pass over many maps.
    class ColonneDaRimuovere
    {
    public:
        ColonneDaRimuovere(const int *colonne, int quanti);
        bool Contiene(int colonna) const
        {
            const unsigned d = unsigned(colonna - m_prima);
            return d < m_ampiezza && ((m_bit[d / 64] >> (d % 64)) & 1);
        }

    private:
        int m_prima = 0;
        unsigned m_ampiezza = 0;
        std::vector<quint64> m_bit;
    };
    // As Rimuovi for each column, in one pass; the columns in any order. A
    // map holding none of them is left untouched (not even detached).
    void RimuoviOrdinate(const int *colonne, int quanti);
    void RimuoviOrdinate(const ColonneDaRimuovere &colonne);
    void RimuoviColonne(int primaColonna, int ultimaColonna);
    // The entries of base with the modifiche set over them, as SetValore of
    // each would leave them (an empty text removes its column), made in one
    // step into a tight vector of their own, whose columns are shared as
    // squeeze shares them. Columns ascending, each once.
    static ContCampo Unione(const ContCampo &base, const Modifica *modifiche, int quante);
    // What Unione makes, resting on the entries of sotto (a map of its own,
    // which base mostly copies): the result holds no own entries, and its
    // base only those that differ from sotto's, reading through to them.
    // Where sotto rests on another, as Unione.
    static ContCampo
    UnioneSu(const ContCampo &sotto, const ContCampo &base, const Modifica *modifiche, int quante);
    void Svuota();
    // Gives back the spare capacity and shares the list of columns with the
    // thread's last tight maps of the same columns (VociCampo::squeeze). For
    // rows kept in large numbers.
    void Compatta() { m_voci.squeeze(); }
    // As Compatta; a map on a base instead moves its own entries into a
    // tight base of its own over the lowest layer, so that SuBase shares it
    // whole. For rows changed after UnioneSu made them.
    void CompattaSuBase();
    // Room for that many entries without growing; on a base, for that many
    // own entries.
    void Riserva(int voci) { m_voci.reserve(voci); }

    int TrovaColonna(const QString &testo) const;
    int TrovaColonnaNoCase(const QString &testo) const;
    int GetUltimaColonna() const;
    int GetColonnaSuccessiva(int colonna) const;
    void GetListaValori(QStringList &lista) const;

    bool operator==(const ContCampo &altro) const;
    bool operator!=(const ContCampo &altro) const { return !(*this == altro); }

    void SetFromText(const QString &testo, QChar separatore, bool virgolette);
    // With quotes, an entry holding the separator, a quote or a line break is written as
    // delimited-text readers expect it: enclosed in quotes, every quote inside doubled.
    QString ToText(QChar separatore, bool virgolette, int minColonne = 0) const;
    // Appends one entry to a delimited line, quoted as ToText quotes it.
    static void AggiungiVoceDelimitata(QString &riga, const QString &testo, QChar separatore);

    // Appends the element "ContCampo" to the parent and returns it.
    QDomElement ToXml(const QDomNode &parent) const;
    // Reads the node, or its first child element "ContCampo"; adds to the entries.
    void FromXml(const QDomNode &node);

    // Entries (column, 32-bit length, UTF-16 units) then one 0 unit; nUnits
    // receives the count before that terminator.
    std::unique_ptr<ushort[]> ToUShortArray(int &nUnits) const;
    // The header of the entry at pos of such units: pos moves to its text;
    // false when the header or the text runs past nUnits.
    static bool LeggiIntestazioneVoce(
        const ushort *units, int nUnits, int &pos, int &colonna, quint32 &lunghezza)
    {
        if (nUnits - pos < 3)
            return false;
        colonna = units[pos];
        lunghezza = quint32(units[pos + 1]) | (quint32(units[pos + 2]) << 16);
        pos += 3;
        return lunghezza <= quint32(nUnits - pos);
    }
    bool FromUShortArray(const ushort *units, int nUnits);
    bool FromByteArray(const QByteArray &bytes);

private:
    // Inline: most reads of a transaction's fields find none.
    static const QString &TestoVuoto()
    {
        static const QString vuoto;
        return vuoto;
    }
    // The text of what the base rests on at the column; out of line, so
    // that the lookups of maps of their own stay as short as they were.
    const QString &TestoSotto(int colonna) const;
    // Index in m_voci; -1 when missing.
    int IndiceDi(int colonna) const;
    // Stores the text as it is, also an empty one, among the own entries;
    // false when an equal non-empty text was already there and is kept.
    bool Memorizza(int colonna, const QString &testo);
    // Merges the base into the own entries and drops it.
    void Appiattisci() const;
    // The text the base shows at the column, through what it rests on; null
    // when none or hidden.
    const QString *InBase(int colonna) const;
    // True when a map on a base surely shows an entry still, as a quick
    // answer before counting them.
    bool RestaQualcosa() const;
    // A base that shows what this map on a base shows: the own entries and
    // those of the base over the lowest layer, in a tight block on it.
    VociCampo StratoUnito() const;

    // With a base: the own entries, which hide base entries of their columns.
    mutable VociCampo m_voci;
    // Shared entries of another map; empty for a map of its own.
    mutable VociCampo m_base;
    int m_posizione = -1;
};

Q_DECLARE_TYPEINFO(ContCampo, Q_MOVABLE_TYPE);

// The three field maps of a row that most rows leave empty (secondary,
// system, extra), held behind one pointer: a row without them takes 8 bytes
// for the three instead of 8 each. Reads of an absent map see the empty map;
// the first change of any makes the three. Copies copy the maps, which share
// their entries as any map copy does.
class CampiFacoltativi
{
public:
    enum Quale : int { Secondari = 0, Sistema = 1, Extra = 2 };

    // One of the maps, to be read and changed as a map of its own; valid
    // while the row is.
    class Mappa
    {
    public:
        Mappa(CampiFacoltativi &campi, Quale quale)
            : m_campi(campi)
            , m_quale(quale)
        {}
        Mappa(const Mappa &) = default;
        // Assigns the maps, not the view.
        Mappa &operator=(const Mappa &altra) { return *this = altra.Campi(); }
        Mappa &operator=(const ContCampo &campi)
        {
            m_campi.Assegna(m_quale, campi);
            return *this;
        }

        const ContCampo &Campi() const { return m_campi.Legge(m_quale); }
        operator const ContCampo &() const { return Campi(); }
        bool operator==(const Mappa &altra) const { return Campi() == altra.Campi(); }
        bool operator!=(const Mappa &altra) const { return !(*this == altra); }
        bool operator==(const ContCampo &campi) const { return Campi() == campi; }
        bool operator!=(const ContCampo &campi) const { return !(Campi() == campi); }

        bool IsEmpty() const { return Campi().IsEmpty(); }
        int Count() const { return Campi().Count(); }
        QString GetValore(int colonna) const { return Campi().GetValore(colonna); }
        const QString &GetValoreRef(int colonna) const { return Campi().GetValoreRef(colonna); }
        bool HasValore(int colonna) const { return Campi().HasValore(colonna); }
        bool HasAnyValore(int colonna1, int colonna2, int colonna3) const
        {
            return Campi().HasAnyValore(colonna1, colonna2, colonna3);
        }
        int GetInt(int colonna) const { return Campi().GetInt(colonna); }
        const VociCampo &Voci() const { return Campi().Voci(); }

        bool SetValore(int colonna, const QString &testo)
        {
            // An invalid column, or an empty text on absent maps, makes none.
            if (!ContCampo::IsColonnaValida(colonna))
                return false;
            if (testo.isEmpty() && IsEmpty())
                return true;
            return m_campi.Crea(m_quale).SetValore(colonna, testo);
        }
        bool Rimuovi(int colonna)
        {
            return !IsEmpty() && m_campi.Crea(m_quale).Rimuovi(colonna);
        }
        bool SpostaValore(int daColonna, int aColonna)
        {
            return !IsEmpty() && m_campi.Crea(m_quale).SpostaValore(daColonna, aColonna);
        }
        void RimuoviOrdinate(const int *colonne, int quanti)
        {
            if (!IsEmpty())
                m_campi.Crea(m_quale).RimuoviOrdinate(colonne, quanti);
        }
        void RimuoviOrdinate(const ContCampo::ColonneDaRimuovere &colonne)
        {
            if (!IsEmpty())
                m_campi.Crea(m_quale).RimuoviOrdinate(colonne);
        }
        void Svuota() { m_campi.Assegna(m_quale, ContCampo()); }

    private:
        CampiFacoltativi &m_campi;
        Quale m_quale;
    };

    CampiFacoltativi() = default;
    CampiFacoltativi(const CampiFacoltativi &altra) { *this = altra; }
    CampiFacoltativi(CampiFacoltativi &&) noexcept = default;
    CampiFacoltativi &operator=(const CampiFacoltativi &altra)
    {
        if (this == &altra)
            return *this;
        if (!altra.m_mappe)
            m_mappe.reset();
        else if (m_mappe)
            *m_mappe = *altra.m_mappe;
        else
            m_mappe.reset(new Mappe(*altra.m_mappe));
        return *this;
    }
    CampiFacoltativi &operator=(CampiFacoltativi &&) noexcept = default;
    void swap(CampiFacoltativi &altra) noexcept { m_mappe.swap(altra.m_mappe); }

    const ContCampo &Legge(Quale quale) const
    {
        return m_mappe ? m_mappe->campi[quale] : Vuota();
    }
    // Empties the three.
    void Svuota() { m_mappe.reset(); }

private:
    struct Mappe
    {
        ContCampo campi[3];
    };
    ContCampo &Crea(Quale quale)
    {
        if (!m_mappe)
            m_mappe.reset(new Mappe);
        return m_mappe->campi[quale];
    }
    // The map set to campi; the three go once all are empty.
    void Assegna(Quale quale, const ContCampo &campi)
    {
        if (campi.IsEmpty() && !m_mappe)
            return;
        Crea(quale) = campi;
        if (m_mappe->campi[0].IsEmpty() && m_mappe->campi[1].IsEmpty()
            && m_mappe->campi[2].IsEmpty())
            m_mappe.reset();
    }

    static const ContCampo &Vuota();

    std::unique_ptr<Mappe> m_mappe;
};
