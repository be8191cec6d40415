/*
 * Offers the application, console, cursor and script header to the engines as thin QObject layers
 * over ScriptApplicationCore. Where a script needs a value of its own engine, such as a wrapped
 * object or undefined, a Valori makes it. The script id, provider, filter and document factory are
 * set after construction; until then the calls pass on empty or null ones.
 */
#include "korapp/filtri/scriptapi_application.h"

#include "base/document/korcartmgr.h"
#include "base/file/ifileprovider.h"
#include "base/services/toolmgr.h"
#include "korapp/filtri/ifilter.h"

namespace ScriptApi {

using namespace ScriptApplicationCore;

ProgressBar::ProgressBar(QObject *parent)
    : QObject(parent)
{}

Application::Application(QObject *parent, const Valori &progressi, const Valori &documenti)
    : QObject(parent)
    , m_documento(documenti)
    , m_progressi(new ProgressBar(parent))
{
    // Without an engine nothing can be wrapped, and progressBar then returns an invalid QVariant.
    if (progressi->Motore())
        m_valoreProgressi = progressi->Oggetto(m_progressi);
}

void Application::addMessage(const QString &msg, const QString &idMsg)
{
    AddMessage(m_scriptId, msg, idMsg);
}

void Application::clearMessages()
{
    ClearMessages();
}

void Application::showMessages(bool show)
{
    ShowMessages(show);
}

QVariant Application::openDocument(const QString &fileName, const QString &pw, const QString &title)
{
    KorCartella *cartella = m_documenti.Apri(m_provider.data(), fileName, pw, title);
    if (!cartella)
        return m_documento->Undefined();
    // The factory must run before the release below, so that its object takes a use of the
    // document while this one still holds. Without an engine or a factory the document has been
    // opened all the same, and it is released before undefined is returned.
    QObject *documento = m_documento->Motore() && m_fabbrica ? m_fabbrica(cartella) : nullptr;
    // The document object holds its own use now.
    if (ToolMgr::GetCartMgr())
        ToolMgr::GetCartMgr()->RilasciaCartella(cartella);
    if (!documento)
        return m_documento->Undefined();
    return m_documento->Oggetto(documento);
}

Console::Console(QObject *parent)
    : QObject(parent)
{}

void Console::cerr(const QString &msg)
{
    // Qualified, because inside this class Console alone names the class and not the function.
    ScriptApplicationCore::Console(LivelloConsole::Cerr, msg);
}

void Console::cout(const QString &msg)
{
    ScriptApplicationCore::Console(LivelloConsole::Cout, msg);
}

void Console::log(const QString &msg)
{
    ScriptApplicationCore::Console(LivelloConsole::Log, msg);
}

void Console::debug(const QString &msg)
{
    ScriptApplicationCore::Console(LivelloConsole::Debug, msg);
}

void Console::warn(const QString &msg)
{
    ScriptApplicationCore::Console(LivelloConsole::Warn, msg);
}

void Console::critical(const QString &msg)
{
    ScriptApplicationCore::Console(LivelloConsole::Critical, msg);
}

CursorPosition::CursorPosition(QObject *parent)
    : QObject(parent)
{}

Script::Script(QObject *parent)
    : QObject(parent)
{}

QString Script::getParamValue(const QString &paramName)
{
    return ParamValue(m_filtro, paramName);
}

QStringList Script::getParamValues(const QString &paramName)
{
    return ParamValues(m_filtro, paramName);
}

QString Script::getParamLocaleValue(const QString &paramName)
{
    return ParamLocaleValue(m_filtro, paramName);
}

} // namespace ScriptApi
