/*
 * Builds the report engine on JavaScript values; its missing-file message names the first text it
 * gets and ignores the second.
 */
#include "korapp/filtri/jsreport.h"

#include "korapp/filtri/jsscriptmsg.h"

namespace ScriptApi {

namespace {

QString TestoFileMancante(const QString &file, const QString &)
{
    return JsScriptMsg(JsScriptMsg::Id::ERROR_SCRIPT_FILE_NOT_FOUND).Arg(file).GetText();
}

} // namespace

ReportEngine::ReportEngine(QJSEngine *engine, QObject *parent)
    : ReportEngine(parent, Valori(new ValoriJs(engine)), TestoFileMancante)
{}

} // namespace ScriptApi
