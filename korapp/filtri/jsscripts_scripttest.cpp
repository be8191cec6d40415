#include "korapp/filtri/jsscripts_scripttest.h"

#include <QJSEngine>
#include <QMetaObject>

namespace JsScripts {

namespace {

// The table object of the JavaScript tree answers toLatex(colXmlNames); no
// other object is a table.
bool LatexTabella(QObject *oggetto, const QStringList &colonne, QString &testo)
{
    if (!oggetto || qstrcmp(oggetto->metaObject()->className(), "JsScripts::JsTableObject") != 0)
        return false;
    return QMetaObject::invokeMethod(oggetto,
                                     "toLatex",
                                     Qt::DirectConnection,
                                     Q_RETURN_ARG(QString, testo),
                                     Q_ARG(QStringList, colonne));
}

} // namespace

JsTestLogger::JsTestLogger(QObject *parent)
    : ScriptApi::TestLogger(nullptr, LatexTabella, parent)
{}

JsTestLogger::JsTestLogger(QTextStream *stream, QObject *parent)
    : ScriptApi::TestLogger(stream, LatexTabella, parent)
{}

} // namespace JsScripts

namespace ScriptApi {

Test::Test(QJSEngine *engine)
    : Test(engine, Valori(new ValoriJs(engine, true)), new JsScripts::JsTestLogger)
{}

} // namespace ScriptApi
