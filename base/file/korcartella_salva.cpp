// Saving and autosave of an open document.
#include "base/document/autosavemgr.h"
#include "base/file/cartellaparsec.h"
#include "base/services/impostazionibase.h"
#include "base/document/korcartella.h"
#include "base/services/msgmgr.h"
#include "base/file/tipofileparsec.h"
#include "base/services/toolmgr.h"
#include "base/services/waittoolguard.h"
#include "system/appmsg.h"

#include <QCoreApplication>
#include <QFile>
#include <QScopeGuard>

namespace {

void Messaggio(int id, const QString &testoExtra, KorCartella *cartella)
{
    MsgMgr *msg = ToolMgr::GetMsgMgr();
    if (!msg)
        return;
    msg->SetMsgDisplay(true);
    msg->AggiungiMsgTestoExtra(AppMsg(id), testoExtra, cartella);
}

QString TestoErrore(const char *formato, const QString &errore, const QString &file)
{
    return QString::fromLatin1(formato).arg(errore, file);
}

// The backup copy of a save that did not commit is of no use.
void ScartaCopia(const QString &copia)
{
    if (!copia.isEmpty())
        QFile::remove(copia);
}

} // namespace

void KorCartella::PreparaSalvataggio()
{
    GetTabelleModificate();
    ScriviDatiBase();
}

bool KorCartella::Salva()
{
    return SalvaFile(GetNomeFile(), true, true);
}

bool KorCartella::SalvaFile(const QString &nomeFile, bool mostraMessaggi, bool backup)
{
    if (!m_mutexSalvataggio.tryLock(0))
        return false;
    const auto sblocca = qScopeGuard([this] { m_mutexSalvataggio.unlock(); });
    WaitToolGuard progresso(AppMsg(AppMsg::SALVAFILE).GetTextProgramma().arg(nomeFile), 0);

    PreparaSalvataggio();

    m_tipoFile.ResetErrore();
    m_tipoFile.SbloccaFile();
    const QString vecchioNome = m_tipoFile.GetNomeFile();
    m_tipoFile.SetNomeFile(nomeFile);
    const QString nuovoNome = m_tipoFile.GetNomeFile();
    ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();

    QString copia;
    const bool creaBackup = impostazioni ? impostazioni->CreateBackup : true;
    if (backup && creaBackup && !vecchioNome.isEmpty() && !TipoFile::IsFileBloccato(vecchioNome)) {
        copia = TipoFile::CopiaBackup(vecchioNome);
        if (copia.isNull() && mostraMessaggi)
            Messaggio(AppMsg::ERR_IMPOSSIBILECREAREBILEBAK, TipoFile::NomeBackup(nuovoNome), this);
    }

    const auto ripristinaNome = [this, &vecchioNome] {
        m_tipoFile.SetNomeFile(vecchioNome);
        if (!m_solaLettura)
            m_tipoFile.BloccaFile();
    };

    TipoFileParsec file(nuovoNome);
    if (!file.ApriFile(true)) {
        if (mostraMessaggi)
            Messaggio(AppMsg::ERR_FILENONSCRIVE, nuovoNome, this);
        ScartaCopia(copia);
        ripristinaNome();
        return false;
    }

    CartellaParsec scrittore(file, this);
    if (!scrittore.Scrivi()) {
        if (mostraMessaggi)
            Messaggio(AppMsg::ERR_FILENONSCRIVE,
                      TestoErrore("Error %1 writing file: %2)", file.GetTestoErrore(), nuovoNome),
                      this);
        // Only the save file goes: the file on disk is the previous version.
        file.AnnullaScrittura();
        ScartaCopia(copia);
        ripristinaNome();
        return false;
    }

    const bool salvato = file.ChiudiFile();
    if (salvato) {
        if (impostazioni && !vecchioNome.isEmpty()
            && TipoFile::GetFilePath(vecchioNome) != TipoFile::GetFilePath(nuovoNome)) {
            impostazioni->AggiornaListaFile(ImpostazioniBase::LISTA_RECENTI, nuovoNome);
            impostazioni->AggiungiFileLista(ImpostazioniBase::LISTA_RECENTI, vecchioNome);
        }
        SetModificata(false);
        m_solaLettura = false;
        m_convertita = false;
        SetOraSalvataggio();
        CancellaFileAutosave();
        // After a save-as the copy belonged to the file left behind.
        if (impostazioni && !vecchioNome.isEmpty()
            && TipoFile::GetFilePath(vecchioNome) != TipoFile::GetFilePath(nuovoNome)) {
            impostazioni->LeggiListaAutosave();
            impostazioni->AggiornaListaFile(ImpostazioniBase::LISTA_AUTOBACKUP, vecchioNome);
            impostazioni->ScriviListaAutosave();
        }
        TipoFile::RinominaBackup(copia, vecchioNome);
    } else {
        Messaggio(AppMsg::ERR_FILENONSCRIVE,
                  TestoErrore("Error %1 saving file: %2)", file.GetTestoErrore(), nuovoNome),
                  this);
        ScartaCopia(copia);
    }

    m_tipoFile.BloccaFile();
    m_nomeFileOrigine.clear();
    emit CartellaModified(m_modificata);
    return salvato;
}

bool KorCartella::SalvaFileAutomatico()
{
    const QString nomeFile = GetNomeFile();
    if (nomeFile.isEmpty())
        return true;
    PreparaSalvataggio();

    // The new copy is complete on disk before the previous one goes, so a
    // failed autosave still leaves the last good copy.
    const QString percorso = AutosaveMgr::GetNomeFileAutosave(nomeFile);
    TipoFileParsec file(percorso);
    if (!file.ApriFile(true))
        return false;
    CartellaParsec scrittore(file, this);
    const bool scritto = scrittore.Scrivi();
    if (!scritto)
        file.AnnullaScrittura();
    if (!scritto || !file.ChiudiFile()) {
        Messaggio(AppMsg::ERR_FILENONSCRIVE,
                  TestoErrore("Error %1 saving temp file: %2)", file.GetTestoErrore(), percorso),
                  this);
        return false;
    }

    const QString precedente = m_fileAutosave;
    if (!precedente.isEmpty()
        && TipoFile::GetFilePath(precedente) != TipoFile::GetFilePath(percorso))
        QFile::remove(precedente);
    m_fileAutosave = percorso;
    SetOraSalvataggio();
    if (ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase()) {
        impostazioni->LeggiListaAutosave();
        impostazioni->AggiungiFileLista(ImpostazioniBase::LISTA_AUTOBACKUP, nomeFile);
        impostazioni->ScriviListaAutosave();
    }
    return true;
}

bool KorCartella::CancellaFileAutosave()
{
    if (m_fileAutosave.isEmpty())
        return true;
    if (QFile::exists(m_fileAutosave) && !QFile::remove(m_fileAutosave))
        return false;
    if (ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase()) {
        impostazioni->LeggiListaAutosave();
        impostazioni->AggiornaListaFile(ImpostazioniBase::LISTA_AUTOBACKUP, GetNomeFile());
        impostazioni->ScriviListaAutosave();
    }
    m_fileAutosave.clear();
    return true;
}
