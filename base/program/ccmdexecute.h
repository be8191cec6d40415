#pragma once

#include "base/services/cmdexecute_param.h"

#include <QList>
#include <QPointer>

class DefStrutDatiExport;
class KorCartella;

// Runs external commands: finds or opens the document a command names, runs
// the command, writes its result and log, and remembers it for
// "get_lasterror". The program runs its command-line command through it
// before any window exists.
class CCmdExecute
{
public:
    // The result code of a command that succeeded (CmdExecute_param::codiceErrore).
    enum : int { ERR_NONE = 0 };

    CCmdExecute() = default;

    void Esegui(CmdExecute_param &parametri);
    void EseguiComandi(CmdExecute_param &parametri) { Esegui(parametri); }

    // Reads the rows of the structure's delimited text and inserts them into
    // the record's table at cmd_p2 (from 1; empty, 0 or beyond the end
    // appends), as one undo step when conUndo is set. False with error 5 when
    // the file cannot be read.
    static bool ImportaRighe(CmdExecute_param &parametri, DefStrutDatiExport &struttura);
    // The row cmd_row names: 0 the header, a number from 1, or
    // "column=value" for the first row holding the value; -1 with error 9
    // (column) or 8 (row).
    static int TrovaRiga(CmdExecute_param &parametri);
    // Whether the command name is one the dispatcher knows.
    static bool IsComandoNoto(const QString &comando);

    // The documents the last command found or opened for showing, in order;
    // they stay open in the document manager.
    // The documents to show that are still open (a document closed meanwhile is left out).
    QList<KorCartella *> GetCartelleDaMostrare() const;
    // Without the password the command was given.
    const CmdExecute_param &GetUltimoComando() const { return m_ultimo; }

private:
    // The commands on a document; false when the name is not one of them.
    bool EseguiComando(CmdExecute_param &parametri, KorCartella *cartella);
    bool EseguiComandoTabella(CmdExecute_param &parametri, KorCartella *cartella);
    void Mostra(KorCartella *cartella);
    static void ScriviLog(CmdExecute_param &parametri, const KorCartella *cartella);

    CmdExecute_param m_ultimo;
    QList<QPointer<KorCartella>> m_daMostrare; // not owned
};
