#pragma once

#include <QString>

#include <memory>

class JournalTransactions;
class KorCartella;
class RigaList;
class TipoRiga;
class Vista;

// The script engine the formulas of the Budget table run in, as the journal
// build sees it. The scripting layer installs it at start; without one the
// budget rows keep the amounts stored in them.
class IFormuleBudget
{
public:
    // What a script gave back.
    struct Risultato
    {
        enum Tipo { Nessuno, Numero, Testo, Altro };
        Tipo tipo = Nessuno; // Nessuno: nothing ran
        QString testo;       // the value as text
    };

    // One build's engine, with the budget functions loaded and the document
    // and its journal as Korvel.document.
    class Motore
    {
    public:
        virtual ~Motore() = default;
        // Runs the script under the journal's time limit; errore gets the
        // message of an uncaught error or of the interruption, else is empty.
        virtual Risultato Valuta(const QString &script, QString &errore) = 0;
        // A script the document names, read as the document's apps read theirs.
        virtual bool LeggiScript(const QString &nome, QString &testo) = 0;
        // The rows the formulas see, as the table "budgetCurrent"; copies.
        virtual void IniziaRighe(const Vista &colonne, const RigaList &righe) = 0;
        // Makes row i of that table the script's "row".
        virtual void ImpostaRigaCorrente(int i) = 0;
        virtual void AggiornaRiga(int i, const TipoRiga &riga) = 0;
        // Drops "row" and the table.
        virtual void FineRighe() = 0;
        // The scripts set DEBUG to a true value.
        virtual bool IsDebug() = 0;
    };

    virtual ~IFormuleBudget() = default;

    // The engine for the formulas of the document's budget; the journal the
    // formulas read stays the caller's.
    virtual std::unique_ptr<Motore> Crea(KorCartella *cartella, JournalTransactions *journal) = 0;

    // Null while none is installed; not owned.
    static IFormuleBudget *Get();
    static void Set(IFormuleBudget *formule);
};
