#pragma once

#include <QString>

#include <memory>
#include <string>
#include <vector>

// Sort keys of texts in the order of CStringTesto::compareStringAlphaNumeric.
// A text is collated once, when its key is added: the key is the sequence of
// its runs, each a collation key (letter runs and single other characters) or
// its value (digit runs), so two keys compare by their bytes. A text holding a
// character that collates among the digits without being one (superscripts,
// fractions, circled numbers) cannot be ordered by bytes against digit runs;
// its key keeps the text and compares with compareStringAlphaNumeric.
// Not for sharing between threads.
class ChiaviSortTesto
{
public:
    explicit ChiaviSortTesto(bool caseSensitive = true);
    ~ChiaviSortTesto();
    ChiaviSortTesto(const ChiaviSortTesto &) = delete;
    ChiaviSortTesto &operator=(const ChiaviSortTesto &) = delete;

    void Reserve(int testi);
    // The index of the new key, counted from 0.
    int Aggiungi(const QString &testo);
    int Count() const { return int(m_voci.size()); }
    // The sign of compareStringAlphaNumeric of the two keys' texts.
    int Confronta(int a, int b) const;
    // The rank of each key in the given direction (equal keys share one, the
    // first rank is 0) into ranghi; returns the number of ranks.
    int Ranghi(bool ascendente, std::vector<int> &ranghi) const;
    // True when the key falls back to comparing its text.
    bool IsConfrontoTesto(int indice) const { return m_voci[size_t(indice)].testo; }

    struct Collatore;

private:
    struct Voce
    {
        size_t inizio = 0;
        int lunghezza = 0;
        bool testo = false;
    };

    // Runs already collated in this set, found by their text.
    struct Run
    {
        uint hash = 0;
        const QChar *testo = nullptr;
        int lunghezza = 0;
        size_t chiave = 0;
        int lunghezzaChiave = 0;
        bool traLeCifre = false;
    };

    void AggiungiRunCifre(const QChar *cifre, int lunghezza);
    // False when the run collates among the digits.
    bool AggiungiRunCollato(const QChar *testo, int lunghezza);
    bool Collata(const QChar *testo, int lunghezza);
    const Run *TrovaRun(uint hash, const QChar *testo, int lunghezza) const;
    void RicordaRun(const Run &run);

    std::shared_ptr<Collatore> m_collatore;
    bool m_caseSensitive;
    std::string m_byte;
    std::vector<Voce> m_voci;
    std::vector<QString> m_testi;
    std::vector<Run> m_run;
    std::vector<int> m_slotRun;
    int m_ricercheRun = 0;
    int m_runTrovate = 0;
    bool m_cercaRun = true;
};
