#pragma once

#include "system/carrotonda.h"
#include "system/cdecimal.h"
#include "system/sommaimporti.h"

#include <QString>

#include <unordered_map>
#include <utility>
#include <vector>

class KDTabDati;
class RigaList;

// The postings of a full recalculation, summed per cell and written once.
// Each cell starts from its stored value at its first posting and, as the
// stepwise road does, is rounded by the posting's rule after every addition
// and goes back to zero when a result is not a number. Amounts with no more
// decimals than the rule are added as scaled integers, exactly; any other
// amount switches the cell to decimal arithmetic.
class SommeRegistrazioni
{
public:
    static constexpr int kSomma = 1;
    static constexpr int kSottrai = 2;

    // operazione: kSomma or kSottrai. The amount is a number text in the internal form.
    void Registra(KDTabDati *tabella,
                  int riga,
                  int ncd,
                  const QString &importo,
                  const CArrotonda &arrotonda,
                  int operazione);
    // One cell of a table a posting goes into: the row, the column, kSomma or kSottrai.
    struct Posta
    {
        int riga;
        int ncd;
        int operazione;
    };
    // As Registra of the amount into each cell in turn, by the same rule:
    // the table is found once for them. letta, when given, is the reading
    // of the very text importo.
    void Registra(KDTabDati *tabella,
                  const Posta *poste,
                  int quante,
                  const QString &importo,
                  const CArrotonda &arrotonda,
                  const LetturaImporto *letta = nullptr);
    // Writes every sum into its cell (a zero empties it) without the row
    // hooks, marks the tables modified and tells their views once per column.
    // The sums are emptied.
    void Scrivi();
    bool IsVuota() const { return m_somme.empty() && m_decimali.empty(); }

    // The cells of one call are posted together as a group while every
    // amount reads as units of the group's rule and the sums cannot outgrow
    // the units: the amount is added to the group once, and to its cells
    // when their figures are next needed. A group holds at most this many.
    static constexpr int kMaxPoste = 4;

    // Postings into a decimal outside the tables (a document's running
    // difference), summed exactly as adding them one by one would and written
    // into it by Scrivi. Only while RimandaDecimali is set, as the full
    // recalculation sets it: nothing reads such a decimal while it runs.
    void SetRimandaDecimali(bool rimanda) { m_rimandaDecimali = rimanda; }
    bool RimandaDecimali() const { return m_rimandaDecimali; }
    void RegistraDecimale(CDecimal &destinazione,
                          const QString &importo,
                          int operazione,
                          const LetturaImporto *letta = nullptr);

    // A number per cell, by table, field and row: a cell is found by direct
    // indexing, with no hashing and no walk. Fields as the rows hold them,
    // 0 to 65535.
    class IndiceCelle
    {
    public:
        static constexpr int kMaxCampo = 0xffff;

        // The cells of one table: a number per field and row. While they
        // fit kCelleDirette, the rows of each field side by side in one
        // block, so that a cell takes one read; beyond (a large table, rows
        // far apart down one), hashed, so that only the cells used take
        // room.
        class Tabella
        {
        public:
            static constexpr size_t kCelleDirette = 8192;

            // The number kept for the cell, -1 while it has none.
            Q_ALWAYS_INLINE int &Cella(int riga, int ncd)
            {
                Q_ASSERT(riga >= 0 && ncd >= 0 && ncd <= kMaxCampo);
                if (size_t(ncd) >= m_colonnaDi.size())
                    m_colonnaDi.resize(size_t(ncd) + 1, -1);
                int &colonna = m_colonnaDi[size_t(ncd)];
                if (colonna < 0)
                    colonna = NuovaColonna();
                if (Q_LIKELY(size_t(riga) < m_passo))
                    return m_celle[size_t(colonna) * m_passo + size_t(riga)];
                return CellaFuori(riga, colonna);
            }
            // The same, adding nothing.
            int Cerca(int riga, int ncd) const
            {
                if (ncd < 0 || size_t(ncd) >= m_colonnaDi.size() || riga < 0)
                    return -1;
                const int colonna = m_colonnaDi[size_t(ncd)];
                if (colonna < 0)
                    return -1;
                if (!m_hashata) {
                    return size_t(riga) < m_passo
                               ? m_celle[size_t(colonna) * m_passo + size_t(riga)]
                               : -1;
                }
                const auto voce = m_hash.find(Chiave(riga, colonna));
                return voce != m_hash.end() ? voce->second : -1;
            }
            bool IsHashata() const { return m_hashata; }
            // The cells hashed, none while in one block.
            size_t CelleHashate() const { return m_hash.size(); }

        private:
            friend class IndiceCelle;
            static quint64 Chiave(int riga, int colonna)
            {
                return (quint64(quint32(riga)) << 32) | quint32(colonna);
            }
            int NuovaColonna();
            // A row beyond the block: the block grown, or the hash.
            int &CellaFuori(int riga, int colonna);
            // The block's cells moved into the hash.
            void Hasha();

            const KDTabDati *m_tabella = nullptr;
            std::vector<int> m_colonnaDi; // by field: its column, -1 for none
            int m_colonne = 0;
            bool m_hashata = false;
            // In one block: rows per column; 0 when hashed.
            size_t m_passo = 0;
            std::vector<int> m_celle; // by column, then by row
            std::unordered_map<quint64, int> m_hash; // by row and column
        };

        // The table's cells, made if new.
        Q_ALWAYS_INLINE Tabella &DellaTabella(const KDTabDati *tabella)
        {
            for (Tabella &t : m_tabelle) {
                if (t.m_tabella == tabella)
                    return t;
            }
            return Aggiungi(tabella);
        }
        const Tabella *Cerca(const KDTabDati *tabella) const
        {
            for (const Tabella &t : m_tabelle) {
                if (t.m_tabella == tabella)
                    return &t;
            }
            return nullptr;
        }
        int Cerca(const KDTabDati *tabella, int riga, int ncd) const
        {
            const Tabella *t = Cerca(tabella);
            return t != nullptr ? t->Cerca(riga, ncd) : -1;
        }
        void Svuota() { m_tabelle.clear(); }
        // Drops the hashed tables, keeps those in one block.
        void TogliHashate();
        // The cells hashed in all tables.
        size_t CelleHashate() const
        {
            size_t celle = 0;
            for (const Tabella &t : m_tabelle)
                celle += t.CelleHashate();
            return celle;
        }

    private:
        Tabella &Aggiungi(const KDTabDati *tabella);

        std::vector<Tabella> m_tabelle;
    };

private:
    // The postings of one call's cells, found by the cells and the rule. The
    // amounts are summed once for all of them: `unita` goes to each cell by
    // its operation, the postings count in each, the last one in the order
    // of its cells from `ultima` + 1.
    struct Gruppo
    {
        KDTabDati *tabella = nullptr;
        CArrotonda arrotonda;
        int quante = 0;
        Posta poste[kMaxPoste] = {};
        // The cells posted, in order: the sums' or the run's numbers.
        int valide = 0;
        int celle[kMaxPoste] = {};
        int operazioni[kMaxPoste] = {};
        int righeTabella = 0; // the table's rows when it was made
        int prossimo = -1;    // another group of the same first cell
        qint64 unita = 0;
        qint64 assoluto = 0; // the amounts without their sign, summed (in a run)
        int registrazioni = 0;
        quint64 ultima = 0;
        bool inAttesa = false; // holds postings not yet in its cells

        bool Stesso(const KDTabDati *t, const Posta *p, int n, const CArrotonda &a) const
        {
            if (t != tabella || n != quante || a != arrotonda)
                return false;
            // Compared whole, with no branch per field.
            int diversi = 0;
            for (int i = 0; i < n; ++i)
                diversi |= (p[i].riga ^ poste[i].riga) | (p[i].ncd ^ poste[i].ncd)
                           | (p[i].operazione ^ poste[i].operazione);
            return diversi == 0;
        }
    };

    // The last amount read as units: a posting's text goes to several cells
    // and is read once for them. The text is held, so its data stay what was
    // read.
    struct UltimoImporto
    {
        // The text as units of that many decimals (none when more than the
        // sums hold); riusa: the last reading may answer.
        bool Leggi(const QString &importo, int decimali, bool riusa, qint64 &unita);
        void Svuota()
        {
            testo.clear();
            decimali = -1;
        }

        QString testo;
        int decimali = -1;
        bool letto = false;
        qint64 unita = 0;
    };

public:
    // The postings of a run of rows summed by the thread that checks them,
    // each cell from zero, while every amount reads as units of its rule;
    // Unisci gives them to the sums at once.
    class Parziale
    {
    public:
        void Svuota();
        // The cells its index holds hashed.
        size_t CelleHashate() const { return m_indice.CelleHashate(); }
        // Gives the groups' sums to their cells: done by Unisci if not
        // before, best by the thread that summed the run.
        void Chiudi();

    private:
        friend class SommeRegistrazioni;
        struct Cella
        {
            KDTabDati *tabella = nullptr;
            int riga = 0;
            int ncd = 0;
            CArrotonda arrotonda;
            qint64 unita = 0;
            qint64 assoluto = 0; // the amounts posted without their sign, summed
            int registrazioni = 0;
            quint64 ultima = 0; // of the run's postings into cells, from 1
        };
        // The group of the call, made if new; -1 when the run cannot sum it.
        int TrovaGruppo(KDTabDati *tabella,
                        const Posta *poste,
                        int quante,
                        const CArrotonda &arrotonda);
        int NuovoGruppo(int &primo,
                        KDTabDati *tabella,
                        const Posta *poste,
                        int quante,
                        const CArrotonda &arrotonda);
        // The number of the run's cell, made if new; -1 for another rule.
        int TrovaCella(IndiceCelle::Tabella &celle,
                       KDTabDati *tabella,
                       const Posta &posta,
                       const CArrotonda &arrotonda);
        void Aggiungi(KDTabDati *tabella,
                      const Posta *poste,
                      int quante,
                      const QString &importo,
                      const CArrotonda &arrotonda,
                      const LetturaImporto *letta);
        void AggiungiDecimale(CDecimal *destinazione,
                              const QString &importo,
                              int operazione,
                              const LetturaImporto *letta);
        // The amount as units of the rule, as LeggiUnitaRegola reads it; a
        // posting's text goes to several cells and is read once for them.
        bool LeggiImporto(const QString &importo,
                          const CArrotonda &arrotonda,
                          const LetturaImporto *letta,
                          qint64 &unita);

        bool m_valido = true;
        UltimoImporto m_ultimo;
        quint64 m_registrazioni = 0;
        bool m_chiuso = true;
        // Its tables kept from run to run, their cells unnumbered.
        IndiceCelle m_indice;
        std::vector<Cella> m_celle;
        // By the first cell of a call, the first of its groups.
        IndiceCelle m_primiGruppi;
        std::vector<Gruppo> m_gruppi;
        std::vector<std::pair<CDecimal *, SommaImporti>> m_decimali;
    };

    // While it lives, this thread's Registra and RegistraDecimale calls (on
    // any instance) go into `parziale` instead. Nothing of the sums is read
    // or written then, so other threads may sum their runs while one sums.
    class Rimanda
    {
    public:
        explicit Rimanda(Parziale &parziale);
        ~Rimanda();
        Rimanda(const Rimanda &) = delete;
        Rimanda &operator=(const Rimanda &) = delete;

    private:
        Parziale *m_prima;
    };
    // Gives a run's summed postings, with the figures the same calls in the
    // same order would leave; false, and nothing changed, when the run or a
    // cell it posts into is not all in units of one rule or the sum would not
    // fit: then the caller makes those calls.
    bool Unisci(Parziale &parziale);

    struct RigaRegistrata
    {
        int riga = 0;
        int registrazioni = 0; // postings into the row's cells
        quint64 ultima = 0;    // order of its last posting
    };
    // The rows of the table that received postings since the last Scrivi,
    // in the order of their last posting.
    std::vector<RigaRegistrata> RigheRegistrate(const KDTabDati *tabella);

private:
    struct Somma
    {
        KDTabDati *tabella = nullptr;
        int riga = 0;
        int ncd = 0;
        CArrotonda arrotonda;
        int decimali = 0;   // of the scaled integer
        bool intera = true; // the sum is in unita, else in valore
        qint64 unita = 0;
        CDecimal valore;
        int registrazioni = 0;
        quint64 ultima = 0;
    };
    // The call posted cell by cell.
    void RegistraCelle(KDTabDati *tabella,
                       const Posta *poste,
                       int quante,
                       const QString &importo,
                       const CArrotonda &arrotonda,
                       const LetturaImporto *letta);
    // The call posted as a group; false when it must go cell by cell.
    bool RegistraInGruppo(KDTabDati *tabella,
                          const Posta *poste,
                          int quante,
                          const QString &importo,
                          const CArrotonda &arrotonda,
                          const LetturaImporto *letta);
    // The group of the call, made if new; -1 where its cells are not all
    // sums of units by its rule.
    int TrovaGruppo(KDTabDati *tabella,
                    const RigaList &righe,
                    const Posta *poste,
                    int quante,
                    const CArrotonda &arrotonda);
    int NuovoGruppo(int &primo,
                    KDTabDati *tabella,
                    const RigaList &righe,
                    const Posta *poste,
                    int quante,
                    const CArrotonda &arrotonda);
    // The groups' postings into their cells.
    void SvuotaGruppi();
    // The same, and the groups go: the next postings go cell by cell or
    // make them again. After a few times no more are made in this run.
    void DimenticaGruppi();
    void SegnaMassimo(qint64 unita)
    {
        const qint64 assoluto = unita < 0 ? -unita : unita;
        if (assoluto > m_massimo)
            m_massimo = assoluto;
    }
    Somma &Trova(KDTabDati *tabella, int riga, int ncd, const CArrotonda &arrotonda);
    // The same among the table's cells.
    Somma &TrovaInTabella(IndiceCelle::Tabella &celle,
                          KDTabDati *tabella,
                          int riga,
                          int ncd,
                          const CArrotonda &arrotonda);
    // The sum of the cell, or null; adds nothing.
    const Somma *Cerca(KDTabDati *tabella, int riga, int ncd) const;
    // Adds or subtracts the amount; letto when the text was read as `unita`
    // in the cell's decimals.
    static void Aggiungi(Somma &somma,
                         const QString &importo,
                         const CArrotonda &arrotonda,
                         int operazione,
                         bool letto,
                         qint64 unita);
    static void InDecimale(Somma &somma);

    bool m_rimandaDecimali = false;
    std::vector<std::pair<CDecimal *, SommaImporti>> m_decimali;
    // Each sum's number by its cell.
    IndiceCelle m_indice;
    std::vector<Somma> m_somme;
    quint64 m_ordine = 0;
    UltimoImporto m_ultimo;
    // By the first cell of a call, the first of its groups.
    IndiceCelle m_primiGruppi;
    std::vector<Gruppo> m_gruppi;
    std::vector<int> m_gruppiInAttesa;
    // No sum in units is beyond m_massimo from its cell's figure, nor the
    // groups' postings beyond m_inAttesa from it: while both add up to less
    // than the units hold, no addition of theirs can outgrow them.
    qint64 m_massimo = 0;
    qint64 m_inAttesa = 0;
    int m_gruppiDimenticati = 0;
    bool m_senzaGruppi = false;
};
