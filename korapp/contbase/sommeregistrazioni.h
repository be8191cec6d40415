#pragma once

#include "system/carrotonda.h"
#include "system/cdecimal.h"
#include "system/sommaimporti.h"

#include <QString>

#include <utility>
#include <vector>

class KDTabDati;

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

    // Open addressing on 64-bit keys, at most half full.
    class IndiceCelle
    {
    public:
        // The value kept for the key; nuova tells it was added, as 0.
        size_t &Cella(quint64 chiave, bool &nuova);
        // Empty, its room kept for as many keys again.
        void Azzera();

    private:
        std::vector<std::pair<quint64, size_t>> m_voci; // key + 1 (0 is free)
        size_t m_occupate = 0;
    };

private:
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

    private:
        friend class SommeRegistrazioni;
        struct Cella
        {
            KDTabDati *tabella = nullptr;
            int riga = 0;
            int ncd = 0;
            CArrotonda arrotonda;
            qint64 unita = 0;
            int registrazioni = 0;
            quint64 ultima = 0; // of the run's postings into cells, from 1
        };
        void Aggiungi(KDTabDati *tabella,
                      int riga,
                      int ncd,
                      const QString &importo,
                      const CArrotonda &arrotonda,
                      int operazione,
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
        std::vector<KDTabDati *> m_tabelle;
        IndiceCelle m_indice;
        std::vector<Cella> m_celle;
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
    bool Unisci(const Parziale &parziale);

    struct RigaRegistrata
    {
        int riga = 0;
        int registrazioni = 0; // postings into the row's cells
        quint64 ultima = 0;    // order of its last posting
    };
    // The rows of the table that received postings since the last Scrivi,
    // in the order of their last posting.
    std::vector<RigaRegistrata> RigheRegistrate(const KDTabDati *tabella) const;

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
    // A sum's column and the next sum of the same row (-1 for none), apart
    // from the sums: a row's walk reads only these, a few in one cache line.
    struct Anello
    {
        int ncd;
        int prossima;
    };

    Somma &Trova(KDTabDati *tabella, int riga, int ncd, const CArrotonda &arrotonda);
    // The same among the sums of the table's rows.
    Somma &TrovaInRighe(std::vector<int> &ultime,
                        KDTabDati *tabella,
                        int riga,
                        int ncd,
                        const CArrotonda &arrotonda);
    // The sum of the cell, or null; adds nothing.
    const Somma *Cerca(KDTabDati *tabella, int riga, int ncd) const;
    // The table's place among those summed into, their count if absent.
    size_t PostoTabella(const KDTabDati *tabella) const;
    // The table's number among those summed into, which it becomes if new.
    size_t NumeroTabella(KDTabDati *tabella);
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
    std::vector<KDTabDati *> m_tabelle;
    static quint64 Chiave(std::vector<KDTabDati *> &tabelle, KDTabDati *tabella, int riga, int ncd);

    // The sums by cell: per table, in the order of m_tabelle, the last sum
    // made of each row (-1 for none), which links to the row's others. A
    // row's few fields are told apart by a short walk, with no hashing: each
    // posting finds its cells so.
    std::vector<std::vector<int>> m_ultimaDellaRiga;
    std::vector<Somma> m_somme;
    std::vector<Anello> m_catena; // one per sum, at its index
    quint64 m_ordine = 0;
    UltimoImporto m_ultimo;
};
