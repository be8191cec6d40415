#pragma once

#include "system/carrotonda.h"
#include "system/cdecimal.h"
#include "system/sommaimporti.h"

#include <QString>

#include <unordered_map>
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
    void RegistraDecimale(CDecimal &destinazione, const QString &importo, int operazione);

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

    Somma &Trova(KDTabDati *tabella, int riga, int ncd, const CArrotonda &arrotonda);
    static void InDecimale(Somma &somma);

    bool m_rimandaDecimali = false;
    std::vector<std::pair<CDecimal *, SommaImporti>> m_decimali;
    std::vector<KDTabDati *> m_tabelle;
    std::unordered_map<quint64, size_t> m_indice;
    std::vector<Somma> m_somme;
    quint64 m_ordine = 0;
    // The last amount read as units: a posting goes to several cells with the
    // same text. The text is held, so its data stay what was read.
    QString m_ultimoImporto;
    int m_ultimiDecimali = -1;
    bool m_ultimoLetto = false;
    qint64 m_ultimeUnita = 0;
};
