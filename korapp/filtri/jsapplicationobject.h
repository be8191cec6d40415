#pragma once

#include "korapp/filtri/jsgui.h"
#include "korapp/filtri/scriptapi_application.h"

#include <QJSValue>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <functional>

class IFileProvider;
class IFilter;
class KorCartella;
class QJSEngine;

namespace ScriptApi {
class DataConvertionFunctions;
}

namespace JsScripts {

// Korvel.application, console and script of the JavaScript engine; opened
// documents are children of the engine.
using JsApplicationObject = ScriptApi::Application;
using JsConsole = ScriptApi::Console;
using JsScript = ScriptApi::Script;


// The objects of this folder's JavaScript side, installed on a root object.
struct JsOggettiRun
{
    JsGui *ui = nullptr;
    ScriptApi::DataConvertionFunctions *converter = nullptr;
    JsApplicationObject *application = nullptr;
    JsConsole *console = nullptr;
    JsScript *script = nullptr;
};

// Makes Ui, Converter, application, console and script as properties of the
// root (children of the engine) and hands them the run's app, id and provider.
class JsKorvelObject;

// The same objects as children of the JavaScript root: its setters hand
// them the provider, the app and its id; documents opened by
// Korvel.application get the root's document objects.
JsOggettiRun InstallaOggettiJs(JsKorvelObject *korvel);

JsOggettiRun InstallaOggettiJs(QJSEngine *engine,
                               QJSValue radice,
                               const IFilter *filtro,
                               const QString &scriptId,
                               const QSharedPointer<IFileProvider> &provider);

} // namespace JsScripts
