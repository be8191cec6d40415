/*
 * Feeds the records of a document file to a receiver: the header is read first, its version picks
 * the tree and is passed to the record reader, then records go out one at a time until the
 * receiver answers Fine or Rifiuta. Leggi clears the results of an earlier run before it starts,
 * so one object can read several files in turn. Failures pass through Fallisci, which leaves the
 * message id and text for the getters.
 */
#include "base/file/lettoreparsec.h"

#include "base/services/msgmgr.h"
#include "base/file/tipofileparsec.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "system/appmsg.h"

namespace {

QString VersioneTesto(const IntestazioneParsec &intestazione)
{
    return QStringLiteral("%1.%2")
        .arg(intestazione.versioneFormato)
        .arg(intestazione.sottoVersioneFormato);
}

void AggiungiMessaggio(const TextDef &testo)
{
    if (MsgMgr *msgMgr = ToolMgr::GetMsgMgr())
        msgMgr->AggiungiMsgCartella(testo);
}

} // namespace

// The sub-version weighs differently in each branch: 500.3 is read on with a message, 400.3 is
// read without one, 300.3 gives Nessuno. Version 0.0 is treated like 300.0.
LettoreParsec::Albero LettoreParsec::ScegliAlbero(const IntestazioneParsec &intestazione)
{
    const qint32 versione = intestazione.versioneFormato;
    const qint32 sottoVersione = intestazione.sottoVersioneFormato;
    if (versione == TipoFileParsec::kVersioneFormato) {
        if (sottoVersione != 0)
            AggiungiMessaggio(AppMsg(AppMsg::VERSIONEPIURECENTE).Arg(VersioneTesto(intestazione)));
        return Albero::Versione500;
    }
    // Compared as unsigned, -1 becomes 4294967295 and counts as newer, not as unknown. Leggi
    // repeats this comparison to choose between its two version failures, so both must change
    // together.
    if (quint32(versione) > quint32(TipoFileParsec::kVersioneFormato)) {
        AggiungiMessaggio(AppMsg(AppMsg::VERSIONEPIURECENTENUM).Arg(VersioneTesto(intestazione)));
        return Albero::Nessuno;
    }
    if (versione == 400)
        return Albero::Versione400;
    if ((versione == 300 || versione == 0) && sottoVersione == 0)
        return Albero::Versione300;
    return Albero::Nessuno;
}

LettoreParsec::Esito LettoreParsec::Fallisci(Esito esito, int idMessaggio)
{
    m_idMessaggio = idMessaggio;
    m_testoErrore = AppMsg(idMessaggio).GetTextProgramma();
    // This text has a place for the version, so it is built again from m_intestazione; the header
    // must be stored there before this id is used.
    if (idMessaggio == AppMsg::VERSIONEPIURECENTENUM)
        m_testoErrore = AppMsg(idMessaggio).Arg(VersioneTesto(m_intestazione)).GetTextProgramma();
    return esito;
}

LettoreParsec::Esito LettoreParsec::Leggi(QIODevice *device, IRicevitoreParsec &ricevitore)
{
    // Lives for this call only. Records are read ahead in blocks, so the device may afterwards
    // stand beyond the last record handed out.
    TipoFileParsec file(device);
    return Leggi(file, ricevitore);
}

LettoreParsec::Esito LettoreParsec::Leggi(TipoFileParsec &file, IRicevitoreParsec &ricevitore)
{
    m_intestazione = IntestazioneParsec();
    m_albero = Albero::Nessuno;
    m_recordLetti = 0;
    m_idMessaggio = -1;
    m_testoErrore.clear();

    // Read into a local, so that a header that fails leaves m_intestazione at its defaults.
    IntestazioneParsec intestazione;
    if (!intestazione.Leggi(file))
        return Fallisci(Esito::IntestazioneNonValida, AppMsg::ERR_FILENONVALIDO);
    m_intestazione = intestazione;
    m_albero = ScegliAlbero(intestazione);
    if (m_albero == Albero::Nessuno) {
        if (quint32(intestazione.versioneFormato) > quint32(TipoFileParsec::kVersioneFormato))
            return Fallisci(Esito::VersionePiuRecente, AppMsg::VERSIONEPIURECENTENUM);
        return Fallisci(Esito::VersioneNonSupportata, AppMsg::ERR_FILENONVALIDO);
    }
    // Must come before the first record: the version decides which record layout is read.
    file.SetVersioneFormato(intestazione.versioneFormato);

    // The loop has no exit of its own for the end of the file: a file that stops before the
    // receiver says Fine ends as RecordNonValido.
    WaitTool *wait = WaitTool::Instance();
    forever {
        if (!file.LeggiRecord())
            return Fallisci(Esito::RecordNonValido, AppMsg::ERR_FILENONVALIDO);
        ++m_recordLetti;
        if (wait && m_recordLetti % kIntervalloProgresso == 0)
            wait->SetActualCount(file.GetPosizione());
        switch (ricevitore.RecordLetto(file)) {
        case IRicevitoreParsec::Continua:
            break;
        case IRicevitoreParsec::Fine:
            return Esito::Ok;
        case IRicevitoreParsec::Rifiuta:
            return Fallisci(Esito::Rifiutato, AppMsg::ERR_FILENONVALIDO);
        }
    }
}
