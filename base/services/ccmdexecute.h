#pragma once

#include "base/services/cmdexecute_param.h"

#include <QList>

class KorCartella;

// Runs external commands: finds or opens the document a command names, runs
// the command, writes its result and log, and remembers it for
// "get_lasterror". The program runs its command-line command through it
// before any window exists.
class CCmdExecute
{
public:
    CCmdExecute() = default;

    void Esegui(CmdExecute_param &parametri);
    void EseguiComandi(CmdExecute_param &parametri) { Esegui(parametri); }

    // The documents the last command found or opened for showing, in order;
    // they stay open in the document manager.
    QList<KorCartella *> GetCartelleDaMostrare() const { return m_daMostrare; }
    const CmdExecute_param &GetUltimoComando() const { return m_ultimo; }

private:
    // The commands on a document; false when the name is not one of them.
    bool EseguiComando(CmdExecute_param &parametri, KorCartella *cartella);
    void Mostra(KorCartella *cartella);
    static void ScriviLog(const CmdExecute_param &parametri);

    CmdExecute_param m_ultimo;
    QList<KorCartella *> m_daMostrare; // not owned
};
