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

// The write was refused because another holder has the file (or replaced it meanwhile).
bool IsBloccatoDaAltri(const TipoFile &file)
{
    return file.GetTestoErrore() == QLatin1String(TipoFile::TestoBloccatoDaAltri);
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
    const QString vecchioNome = m_tipoFile.GetNomeFile();
    const QString nuovoNome = TipoFile::GetFilePath(nomeFile);
    ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();

    // What a killed save of this file left goes, unless another holder has
    // the file and may be saving it now.
    if ((m_tipoFile.IsBloccato() && TipoFile::GetFilePath(vecchioNome) == nuovoNome)
        || !TipoFile::IsFileBloccato(nuovoNome))
        TipoFile::RimuoviTemporaneiAbbandonati(nuovoNome);

    QString copia;
    const bool creaBackup = impostazioni ? impostazioni->CreateBackup : true;
    // The document's own lock does not keep it from copying its file.
    if (backup && creaBackup && !vecchioNome.isEmpty()
        && (m_tipoFile.IsBloccato() || !TipoFile::IsFileBloccato(vecchioNome))) {
        copia = TipoFile::CopiaBackup(vecchioNome, !m_tipoFile.IsBloccato());
        if (copia.isNull() && mostraMessaggi)
            Messaggio(AppMsg::ERR_IMPOSSIBILECREAREBILEBAK, TipoFile::NomeBackup(nuovoNome), this);
    }

    // The document's lock stays held through the write and the rename: the
    // writer takes it over and gives back the lock on the new file, or the
    // old one when the save fails. A file another holder has is refused.
    TipoFileParsec file(nuovoNome);
    file.PrendiBlocco(m_tipoFile);
    m_tipoFile.SetNomeFile(nomeFile);
    const auto ripristinaBlocco = [this, &file] {
        m_tipoFile.PrendiBlocco(file);
        if (!m_solaLettura && !m_tipoFile.IsBloccato())
            m_tipoFile.BloccaFile();
    };
    const auto ripristinaNome = [this, &vecchioNome, &ripristinaBlocco] {
        m_tipoFile.SetNomeFile(vecchioNome);
        ripristinaBlocco();
    };
    if (!file.ApriFile(true)) {
        // A refused save is always said: the document stays unsaved.
        if (IsBloccatoDaAltri(file))
            Messaggio(AppMsg::ERR_FILENONAPRE_LOCKED, nuovoNome, this);
        else
            Messaggio(AppMsg::ERR_FILENONSCRIVE,
                      file.GetTestoErrore().isEmpty()
                          ? nuovoNome
                          : TestoErrore("%2: %1", file.GetTestoErrore(), nuovoNome),
                      this);
        ScartaCopia(copia);
        ripristinaNome();
        return false;
    }

    CartellaParsec scrittore(file, this);
    if (!scrittore.Scrivi()) {
        // Said also when messages are not asked for: the reason (disk full,
        // no permission) is all a caller can report.
        Messaggio(AppMsg::ERR_FILENONSCRIVE,
                  TestoErrore("Error %1 writing file: %2", file.GetTestoErrore(), nuovoNome),
                  this);
        // Only the save file goes: the file on disk is the previous version.
        file.AnnullaScrittura();
        ScartaCopia(copia);
        ripristinaNome();
        return false;
    }

    const bool salvato = file.ChiudiFile();
    if (salvato) {
        // The lock on the file left behind goes; the new file's comes back below.
        m_tipoFile.SbloccaFile();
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
        if (IsBloccatoDaAltri(file))
            Messaggio(AppMsg::ERR_FILENONAPRE_LOCKED, nuovoNome, this);
        else
            Messaggio(AppMsg::ERR_FILENONSCRIVE,
                      TestoErrore("Error %1 saving file: %2", file.GetTestoErrore(), nuovoNome),
                      this);
        ScartaCopia(copia);
        m_tipoFile.SetNomeFile(vecchioNome);
    }

    ripristinaBlocco();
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
                  TestoErrore("Error %1 saving temp file: %2", file.GetTestoErrore(), percorso),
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
