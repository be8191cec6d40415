#pragma once

#include "base/services/idialoghi.h"
#include "base/document/korcartmgr.h"
#include "base/services/impostazionibase.h"
#include "base/services/msgmgr.h"

#include <QString>

#include <chrono>
#include <initializer_list>

class KDTabDati;
class KorCartella;

namespace benchmark {
class State;
}

namespace korvelbench {

// The program's message list, silent dialogs and document manager while it
// lives, with the double-entry application registered.
struct StrumentiBench
{
    StrumentiBench();
    ~StrumentiBench();
    StrumentiBench(const StrumentiBench &) = delete;
    StrumentiBench &operator=(const StrumentiBench &) = delete;

    MsgMgr msgMgr;
    DialoghiNulli dialoghi;
    KorCartMgr mgr;
};

// Path of the journal generator: $KORVEL_GEN_JOURNAL, else the one next to
// the source tree.
QString PercorsoGenJournal();

// Generates a journal of that many transactions in two currencies (divise 1:
// the base currency alone, the journal the comparison with other programs
// reads) and saves it in the folder as a double-entry document with
// currencies (100.120):
// one account per journal account (Assets class 1, Liabilities and Equity 2,
// Expenses 3, Income 4; the EUR account in EUR), basic currency CHF with one
// EUR rate row, one transaction row per posting with the amount on the debit
// or credit side by its sign. Returns the file's path, empty on failure.
// An existing file of the same size is reused.
QString CreaFileDoppiaBench(int transazioni, const QString &cartella, int divise = 2);

// The file of that many transactions in the benchmarks' temporary folder;
// empty, with the benchmark skipped, when the generator fails.
QString FileDoppiaBench(benchmark::State &state, int transazioni, int divise = 2);

// The saved benchmark document read through the manager (one use); null
// when it does not open.
KorCartella *ApriFileDoppiaBench(KorCartMgr &mgr, const QString &percorso);

// The tools, program settings and the opened benchmark document of that many
// transactions while it lives; cartella is null, with the benchmark skipped
// or failed, when the document is missing or does not open.
class DocumentoBench
{
public:
    DocumentoBench(benchmark::State &state, int transazioni);
    ~DocumentoBench();
    DocumentoBench(const DocumentoBench &) = delete;
    DocumentoBench &operator=(const DocumentoBench &) = delete;

    StrumentiBench strumenti;
    ImpostazioniBase impostazioni;
    KorCartella *cartella = nullptr;

private:
    ImpostazioniBase *m_impostazioniPrima = nullptr;
};

// For a program that writes benchmark data, after its QApplication: the
// system's globals, the tools and program settings while it lives, and the
// document it opened, released at its end.
class ProgrammaDati
{
public:
    ProgrammaDati();
    ~ProgrammaDati();
    ProgrammaDati(const ProgrammaDati &) = delete;
    ProgrammaDati &operator=(const ProgrammaDati &) = delete;

    // The saved document at percorso, kept as cartella; null when it does
    // not open.
    KorCartella *Apri(const QString &percorso);

private:
    struct Globali
    {
        Globali();
        ~Globali();
    };
    Globali m_globali;

public:
    StrumentiBench strumenti;
    ImpostazioniBase impostazioni;
    KorCartella *cartella = nullptr;
};

// The tables marked changed and the document recalculated, as after a
// user's edits.
void RicalcolaModificate(KorCartella *cartella, std::initializer_list<KDTabDati *> tabelle);

inline double Secondi(std::chrono::steady_clock::duration durata)
{
    return std::chrono::duration<double>(durata).count();
}

} // namespace korvelbench
