#include "korapp/filtri/jsapplicationobject.h"

#include "base/document/korcartmgr.h"
#include "base/file/ifileprovider.h"
#include "base/services/toolmgr.h"
#include "korapp/filtri/ifilter.h"
#include "korapp/filtri/jsdataconvertionfunctions.h"
#include "korapp/filtri/jsdocumentobject.h"
#include "korapp/filtri/jsgui.h"
#include "korapp/filtri/jskorvelobject.h"

#include <QJSEngine>

namespace JsScripts {

using namespace ScriptApplicationCore;

JsProgressBarObject::JsProgressBarObject(QJSEngine *engine)
    : QObject(engine)
{}

JsApplicationObject::JsApplicationObject(QJSEngine *engine)
    : QObject(engine)
    , m_engine(engine)
    , m_progressi(new JsProgressBarObject(engine))
{
    if (m_engine)
        m_valoreProgressi = m_engine->newQObject(m_progressi);
}

void JsApplicationObject::addMessage(const QString &msg, const QString &idMsg)
{
    AddMessage(m_scriptId, msg, idMsg);
}

void JsApplicationObject::clearMessages()
{
    ClearMessages();
}

void JsApplicationObject::showMessages(bool show)
{
    ShowMessages(show);
}

QJSValue
JsApplicationObject::openDocument(const QString &fileName, const QString &pw, const QString &title)
{
    KorCartella *cartella = m_documenti.Apri(m_provider.data(), fileName, pw, title);
    if (!cartella)
        return QJSValue();
    QObject *documento = m_engine && m_fabbrica ? m_fabbrica(cartella) : nullptr;
    // The document object holds its own use now.
    ToolMgr::GetCartMgr()->RilasciaCartella(cartella);
    if (!documento)
        return QJSValue();
    // With the engine as Qt parent the collector leaves it alone.
    return m_engine->newQObject(documento);
}

JsConsole::JsConsole(QJSEngine *engine)
    : QObject(engine)
{}

void JsConsole::cerr(const QString &msg)
{
    Console(LivelloConsole::Cerr, msg);
}

void JsConsole::cout(const QString &msg)
{
    Console(LivelloConsole::Cout, msg);
}

void JsConsole::log(const QString &msg)
{
    Console(LivelloConsole::Log, msg);
}

void JsConsole::debug(const QString &msg)
{
    Console(LivelloConsole::Debug, msg);
}

void JsConsole::warn(const QString &msg)
{
    Console(LivelloConsole::Warn, msg);
}

void JsConsole::critical(const QString &msg)
{
    Console(LivelloConsole::Critical, msg);
}

JsCursorPosition::JsCursorPosition(QObject *parent)
    : QObject(parent)
{}

JsScript::JsScript(QJSEngine *engine)
    : QObject(engine)
{}

QString JsScript::getParamValue(const QString &paramName)
{
    return ParamValue(m_filtro, paramName);
}

QStringList JsScript::getParamValues(const QString &paramName)
{
    return ParamValues(m_filtro, paramName);
}

QString JsScript::getParamLocaleValue(const QString &paramName)
{
    return ParamLocaleValue(m_filtro, paramName);
}

JsOggettiRun InstallaOggettiJs(QJSEngine *engine,
                               QJSValue radice,
                               const IFilter *filtro,
                               const QString &scriptId,
                               const QSharedPointer<IFileProvider> &provider)
{
    JsOggettiRun oggetti;
    if (!engine)
        return oggetti;
    oggetti.ui = new JsGui(engine);
    oggetti.ui->setFileProvider(provider);
    oggetti.converter = new JsDataConvertionFunctions(engine);
    oggetti.application = new JsApplicationObject(engine);
    oggetti.application->setScriptId(scriptId);
    oggetti.application->setFileProvider(provider);
    oggetti.console = new JsConsole(engine);
    oggetti.script = new JsScript(engine);
    oggetti.script->setFilter(filtro);
    oggetti.script->setFileProvider(provider);
    radice.setProperty(QStringLiteral("Ui"), engine->newQObject(oggetti.ui));
    radice.setProperty(QStringLiteral("Converter"), engine->newQObject(oggetti.converter));
    radice.setProperty(QStringLiteral("application"), engine->newQObject(oggetti.application));
    radice.setProperty(QStringLiteral("console"), engine->newQObject(oggetti.console));
    radice.setProperty(QStringLiteral("script"), engine->newQObject(oggetti.script));
    return oggetti;
}

JsOggettiRun InstallaOggettiJs(JsKorvelObject *korvel)
{
    JsOggettiRun oggetti;
    QJSEngine *engine = korvel ? korvel->GetEngine() : nullptr;
    if (!engine)
        return oggetti;
    oggetti.ui = new JsGui(engine);
    oggetti.converter = new JsDataConvertionFunctions(engine);
    oggetti.application = new JsApplicationObject(engine);
    oggetti.application->setFabbricaDocumento(
        [korvel](KorCartella *cartella) -> QObject * { return korvel->documentObject(cartella); });
    oggetti.console = new JsConsole(engine);
    oggetti.script = new JsScript(engine);
    korvel->SetFiglio(QStringLiteral("Ui"), oggetti.ui);
    korvel->SetFiglio(QStringLiteral("Converter"), oggetti.converter);
    korvel->SetFiglio(QStringLiteral("application"), oggetti.application);
    korvel->SetFiglio(QStringLiteral("console"), oggetti.console);
    korvel->SetFiglio(QStringLiteral("script"), oggetti.script);
    return oggetti;
}

} // namespace JsScripts
