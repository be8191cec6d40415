/*
 * Does the work behind the application object of the scripts: program data, messages, documents,
 * progress, console output and filter parameters. The free functions keep no state and tolerate a
 * missing service or filter by doing nothing or giving a plain fallback. DocumentiAperti remembers
 * each document under the name the script asked for, and Progressi keeps a stack of wait guards in
 * which a finished inner task advances the outer one.
 */
#include "korapp/filtri/scriptapplicationcore.h"

#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/file/fileprovider.h"
#include "base/services/appcommonfileext.h"
#include "base/services/languagedll.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittoolguard.h"
#include "korapp/filtri/ifilter.h"
#include "korapp/filtri/scriptuicore.h"
#include "system/apptext.h"
#include "system/cprogrversion.h"
#include "system/langmodule.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

#include <cstdio>

namespace ScriptApplicationCore {

QString Versione()
{
    return CProgrVersion::GetProgramVersion();
}

QString Serial()
{
    return CProgrVersion::GetProgramBuild();
}

QString Locale()
{
    // The program's language module goes first; the system locale serves only when there is no
    // LanguageDll or no module.
    if (LanguageDll *lingue = LanguageDll::Instance())
        if (const LangModule *modulo = lingue->GetLangModuleProgramma())
            return modulo->LocaleName();
    return QLocale::system().name();
}

bool IsBeta()
{
    return CProgrVersion::IsBeta();
}

bool IsExperimental()
{
    return CProgrVersion::IsExperimental();
}

void AddMessage(const QString &scriptId, const QString &msg, const QString &idMsg)
{
    // The id joins both parts, so "abc" and "rate" give "abc::rate". The two-argument arg replaces
    // in one pass, so a "%2" inside scriptId stays as it is.
    if (MsgMgr *msgMgr = ToolMgr::GetMsgMgr())
        msgMgr->AggiungiMsgScript(
            nullptr, nullptr, -1, 0, QString(), msg, QStringLiteral("%1::%2").arg(scriptId, idMsg));
}

void ClearMessages()
{
    if (MsgMgr *msgMgr = ToolMgr::GetMsgMgr())
        msgMgr->ClearList(false);
}

void ShowMessages(bool show)
{
    if (MsgMgr *msgMgr = ToolMgr::GetMsgMgr())
        msgMgr->SetMsgDisplay(show);
}

KorCartella *DocumentiAperti::Apri(IFileProvider *provider,
                                   const QString &fileName,
                                   const QString &password,
                                   const QString &title)
{
    KorCartMgr *cartMgr = ToolMgr::GetCartMgr();
    if (!cartMgr)
        return nullptr;
    // A closed document is never handed out again: it is opened anew.
    if (m_aperti.contains(fileName)) {
        KorCartella *aperta = m_aperti.value(fileName);
        if (aperta && !aperta->IsChiusa()) {
            aperta->AddRef();
            return aperta;
        }
        m_aperti.remove(fileName);
    }

    QString percorso;
    // An empty name or a wildcard means that the user chooses: "*.txt" opens the dialog, "a.txt"
    // does not.
    const bool scelta = fileName.isEmpty() || fileName.contains(QLatin1Char('*'))
                        || fileName.contains(QLatin1Char('?'));
    if (!scelta) {
        // Only what the run may read: the provider's allowed folders and
        // hosts, with links resolved; without a provider nothing qualifies.
        auto *regole = qobject_cast<FileProvider *>(provider);
        // The cast also gives null for a provider of another class, which is refused like a
        // missing one.
        if (!regole)
            return nullptr;
        percorso = regole->ToLocalFile(fileName, QStringLiteral("file:document"));
        if (percorso.isEmpty() || !regole->IsPathAllowed(percorso))
            return nullptr;
        percorso = QFileInfo(percorso).canonicalFilePath();
    } else {
        const QString titolo =
            title.isEmpty() ? AppText(AppText::CAPTION_APRI_FILE).GetTextProgramma() : title;
        QString cartella;
        if (provider)
            cartella = provider->ToLocalFile(QString(), QStringLiteral("file:document"));
        else
            cartella =
                QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0);
        const QString filtro = fileName.isEmpty()
                                   ? AppCommonFileExt(AppCommonFileExt::PROGRAMMA).GetFiltro(true)
                                   : AppCommonFileExt::ListaEstensioni(fileName).GetFiltro(true);
        percorso = ScriptUiCore::OpenFileDialog(titolo, cartella, filtro);
    }
    // Empty after a dialog without a choice, and also for a named file that does not exist, since
    // canonicalFilePath then returns an empty text.
    if (percorso.isEmpty())
        return nullptr;
    const QString assoluto = QFileInfo(percorso).absoluteFilePath();
    // The manager is asked first, so a document it already holds is not read from disk a second
    // time.
    KorCartella *cartella = cartMgr->TrovaCartella(assoluto);
    if (!cartella)
        cartella = cartMgr->LeggiDaFile(assoluto, password, false);
    if (!cartella)
        return nullptr;
    // Only a success is remembered, so a failed name is tried afresh on the next call.
    m_aperti.insert(fileName, cartella);
    return cartella;
}

Progressi::Progressi() = default;

Progressi::~Progressi()
{
    // Ends the pause first, then the tasks from the innermost outwards; the container's own
    // destructor would not promise that order.
    m_pausa.reset();
    while (!m_livelli.empty())
        m_livelli.pop_back();
}

void Progressi::pause()
{
    // Pauses do not nest: a second call changes nothing, and one resume ends the pause.
    if (!m_pausa)
        m_pausa = std::make_unique<WaitToolPausa>();
}

void Progressi::resume()
{
    m_pausa.reset();
}

void Progressi::start(int stepsMax)
{
    m_livelli.push_back(std::make_unique<WaitToolGuard>(qlonglong(stepsMax)));
}

bool Progressi::step(int steps)
{
    // Only the innermost task advances. Without a task or tool there is nothing to advance and the
    // answer is true.
    if (m_livelli.empty())
        return true;
    WaitTool *tool = m_livelli.back()->GetWaitTool();
    return tool ? tool->Step(qlonglong(steps)) : true;
}

void Progressi::finish()
{
    if (m_livelli.empty())
        return;
    // Removed before the step below, so that step reaches the outer task. After start(3),
    // start(10) and finish, the outer task has advanced by 1 of 3, however far the inner one got.
    m_livelli.pop_back();
    // A finished inner task counts as one step of the outer one.
    if (!m_livelli.empty())
        step(1);
}

void Console(LivelloConsole livello, const QString &msg)
{
    switch (livello) {
    case LivelloConsole::Log:
    case LivelloConsole::Debug:
        // Streaming a QString to the Qt log puts it in quotes and escapes special characters; the
        // Cout and Cerr cases write the bare text.
        qDebug() << msg;
        break;
    case LivelloConsole::Warn:
        qWarning() << msg;
        break;
    case LivelloConsole::Critical:
        qCritical() << msg;
        break;
    case LivelloConsole::Cout:
    case LivelloConsole::Cerr: {
        FILE *uscita = livello == LivelloConsole::Cout ? stdout : stderr;
        // Characters outside Latin-1 are lost in this conversion.
        const QByteArray testo = msg.toLatin1();
        std::fwrite(testo.constData(), 1, size_t(testo.size()), uscita);
        std::fputc('\n', uscita);
        // Flushed at once, so the line does not wait in the buffer when the output goes to a pipe
        // or file.
        std::fflush(uscita);
        break;
    }
    }
}

QString ParamValue(const IFilter *filtro, const QString &nome)
{
    // A null filter gives an empty answer, here and in the two functions below, so the result
    // alone does not tell a missing filter from an empty attribute.
    return filtro ? filtro->GetAttributo(nome) : QString();
}

QStringList ParamValues(const IFilter *filtro, const QString &nome)
{
    return filtro ? filtro->GetAttributoList(nome) : QStringList();
}

QString ParamLocaleValue(const IFilter *filtro, const QString &nome)
{
    return filtro ? filtro->GetAttributoLingua(nome) : QString();
}

} // namespace ScriptApplicationCore
