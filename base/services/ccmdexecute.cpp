/*
 * Runs one text command against a document: Esegui finds or opens the document named in the
 * parameters, hands the command to EseguiComando, writes the log if asked, then handles closing.
 * Results go back through the same parameter record, and a copy of it is kept so that a later
 * get_lasterror can report the last outcome. Documents to be shown are only collected in a list,
 * which is emptied at the start of every call.
 */
#include "base/services/ccmdexecute.h"

#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/file/tipofile.h"
#include "base/services/koraction.h"
#include "base/services/languagedll.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"

#include <QScopeGuard>

namespace {
bool E(const QString &testo, const char *nome)
{
    return testo == QLatin1String(nome);
}
} // namespace

void CCmdExecute::Mostra(KorCartella *cartella)
{
    if (cartella && !m_daMostrare.contains(cartella))
        m_daMostrare.append(cartella);
}

void CCmdExecute::Esegui(CmdExecute_param &r)
{
    m_daMostrare.clear();
    if (E(r.cmd, "get_lasterror")) {
        r.risposta = QString::number(m_ultimo.codiceErrore) + QLatin1Char('\t')
                     + m_ultimo.testoErrore + QStringLiteral("\t\t");
        // Returns before m_ultimo is replaced, so asking again gives the same answer.
        r.gestito = true;
        return;
    }
    if (E(r.cmd, "set_language"))
        LanguageDll::Instance()->SetLinguaProgramma(r.cmd_p1);

    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    if (r.daRigaComando && messaggi) {
        messaggi->ClearList();
        messaggi->SetLogContinuo(true);
    }

    KorCartMgr *documenti = ToolMgr::GetCartMgr();
    KorCartella *cartella = nullptr;
    // A document found by name carries one use for this command only.
    KorCartella *usoTrovato = nullptr;
    // Runs on every exit from here on and reads usoTrovato at that time, so clearing the pointer
    // cancels the release.
    const auto rilasciaUso = qScopeGuard([&] {
        if (usoTrovato && documenti)
            documenti->RilasciaCartella(usoTrovato, false);
    });
    const bool noShow = E(r.cmd_p1, "noshow");
    if (!r.cmd_file.isEmpty() && documenti) {
        cartella = documenti->TrovaCartella(r.cmd_file, false);
        if (cartella && !noShow)
            Mostra(cartella);
        if (!cartella && !E(r.cmd, "file_open"))
            cartella = documenti->TrovaCartella(r.cmd_file, true);
        // Set before the file is read below: a document opened by LeggiDaFile is not released at
        // the end of the command.
        usoTrovato = cartella;
        if (!cartella && E(r.cmd, "file_open")) {
            cartella = documenti->LeggiDaFile(
                r.cmd_file, r.cmd_pw, true, !r.daRigaComando, false, true, true);
            r.gestito = true;
            // noshow hides a newly read document only together with esci.
            if (cartella && !(r.esci && noShow))
                Mostra(cartella);
        }
    }
    if (!r.cmd_file.isEmpty() && !cartella)
        r.SetErrore(5, r.cmd_file);

    if (cartella && !r.gestito)
        r.gestito = EseguiComando(r, cartella);

    // Written before file_close runs, so messages from the release are not in this log.
    if (!r.log_file.isEmpty())
        ScriviLog(r);

    if (cartella && E(r.cmd, "file_close")) {
        // The command's own use first, then the use that keeps it open.
        if (usoTrovato == cartella) {
            documenti->RilasciaCartella(usoTrovato, false);
            // Keeps the scope guard from releasing this use a second time.
            usoTrovato = nullptr;
        }
        // The list must not keep a document that is about to be released.
        m_daMostrare.removeAll(cartella);
        documenti->RilasciaCartella(cartella);
        r.gestito = true;
    }

    if (r.daRigaComando && messaggi)
        messaggi->SetLogContinuo(false);
    // Copied last, when the error and gestito have their final values.
    m_ultimo = r;
}

bool CCmdExecute::EseguiComando(CmdExecute_param &r, KorCartella *cartella)
{
    if (E(r.cmd, "file_show")) {
        Mostra(cartella);
        return true;
    }
    KorAction *applicazione = cartella ? cartella->GetApplicazione() : nullptr;
    if (applicazione && E(r.cmd, "calc_simple")) {
        applicazione->AggiornaDopoComando();
        return true;
    }
    if (applicazione && E(r.cmd, "calc_all")) {
        applicazione->Ricalcola();
        return true;
    }
    return false;
}

void CCmdExecute::ScriviLog(const CmdExecute_param &r)
{
    QString testo;
    if (!r.testoErrore.isEmpty())
        testo = r.testoErrore + QStringLiteral("\r\n");
    if (const MsgMgr *messaggi = ToolMgr::GetMsgMgr())
        testo += messaggi->GetTestoMessaggi();
    TipoFile::ScriviFileTesto(r.log_file, testo, true);
}
