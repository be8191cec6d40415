#include "korapp/filtri/scriptobjects_application.h"

#include "base/document/korcartmgr.h"
#include "base/file/ifileprovider.h"
#include "base/services/toolmgr.h"
#include "korapp/filtri/ifilter.h"
#include "korapp/filtri/scriptobjects_korvel.h"

#include <QScriptEngine>

namespace ScriptObjects {

using namespace ScriptApplicationCore;

ProgressBar::ProgressBar(QScriptEngine *engine)
    : QObject(engine)
{}

Application::Application(QScriptEngine *engine, Korvel *radice)
    : QObject(engine)
    , m_engine(engine)
    , m_radice(radice)
    , m_progressi(new ProgressBar(engine))
{
    if (m_engine)
        m_valoreProgressi =
            m_engine->newQObject(m_progressi, QScriptEngine::QtOwnership, Korvel::OpzioniOggetti());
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

QScriptValue
Application::openDocument(const QString &fileName, const QString &pw, const QString &title)
{
    KorCartella *cartella = m_documenti.Apri(m_provider.data(), fileName, pw, title);
    if (!cartella || !m_engine || !m_radice) {
        if (cartella && ToolMgr::GetCartMgr())
            ToolMgr::GetCartMgr()->RilasciaCartella(cartella);
        return QScriptValue(QScriptValue::UndefinedValue);
    }
    QObject *documento = m_radice->documentObject(cartella);
    // The document object holds its own use now.
    ToolMgr::GetCartMgr()->RilasciaCartella(cartella);
    if (!documento)
        return QScriptValue(QScriptValue::UndefinedValue);
    documento->setParent(nullptr);
    return m_engine->newQObject(
        documento,
        QScriptEngine::ScriptOwnership,
        Korvel::OpzioniOggetti()
            & ~QScriptEngine::QObjectWrapOptions(QScriptEngine::ExcludeSuperClassContents));
}

ScriptConsole::ScriptConsole(QScriptEngine *engine)
    : QObject(engine)
{}

void ScriptConsole::cerr(const QString &msg)
{
    Console(LivelloConsole::Cerr, msg);
}

void ScriptConsole::cout(const QString &msg)
{
    Console(LivelloConsole::Cout, msg);
}

void ScriptConsole::log(const QString &msg)
{
    Console(LivelloConsole::Log, msg);
}

void ScriptConsole::debug(const QString &msg)
{
    Console(LivelloConsole::Debug, msg);
}

void ScriptConsole::warn(const QString &msg)
{
    Console(LivelloConsole::Warn, msg);
}

void ScriptConsole::critical(const QString &msg)
{
    Console(LivelloConsole::Critical, msg);
}

CursorPosition::CursorPosition(QObject *parent)
    : QObject(parent)
{}

Script::Script(QScriptEngine *engine)
    : QObject(engine)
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

} // namespace ScriptObjects
