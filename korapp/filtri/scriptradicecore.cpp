/*
 * Keeps the state needed to evaluate and include script texts, and passes run data on to the
 * root's child objects. PercorsoInclude resolves a name, EntraInclude pushes the folder of the
 * resolved path while the include runs, and EsciInclude pops it, so nested includes resolve
 * against the innermost folder.
 */
#include "korapp/filtri/scriptradicecore.h"

#include "korapp/filtri/scriptapi_application.h"
#include "korapp/filtri/scriptapi_document.h"
#include "korapp/filtri/scriptfilter.h"
#include "system/cprogrversionnum.h"

#include <QCryptographicHash>
#include <QIODevice>
#include <QTextStream>

bool ScriptRadiceCore::SegnaNuovo(const QString &testo)
{
    // Two bytes per UTF-16 unit: a text of 3 units is hashed as 6 bytes.
    const QByteArray unita(reinterpret_cast<const char *>(testo.utf16()), testo.size() * 2);
    const QString md5 =
        QString::fromLatin1(QCryptographicHash::hash(unita, QCryptographicHash::Md5).toHex());
    if (m_md5Valutati.contains(md5))
        return false;
    m_md5Valutati.insert(md5);
    return true;
}

QString ScriptRadiceCore::PercorsoInclude(const QString &jsFile) const
{
    if (!jsFile.contains(QLatin1Char(':')) && !m_cartelleInclude.isEmpty())
        return m_cartelleInclude.last() + QLatin1Char('/') + jsFile;
    return jsFile;
}

bool ScriptRadiceCore::EntraInclude(const QString &jsFile, const QString &percorso)
{
    if (!jsFile.contains(QLatin1Char('/')))
        return false;
    // For lib/a.js resolved to C:/app/lib/a.js this pushes C:/app/lib, and an include of b.js made
    // inside it becomes C:/app/lib/b.js.
    m_cartelleInclude.append(percorso.left(percorso.lastIndexOf(QLatin1Char('/'))));
    return true;
}

void ScriptRadiceCore::EsciInclude()
{
    // Call it only after an EntraInclude that returned true; otherwise it would drop the folder of
    // an outer include.
    if (!m_cartelleInclude.isEmpty())
        m_cartelleInclude.removeLast();
}

bool ScriptRadiceCore::LeggiTesto(QIODevice *device, QString &testo, QString &motivo)
{
    testo.clear();
    if (!device || (!device->isReadable() && !device->open(QIODevice::ReadOnly))) {
        motivo = device ? device->errorString() : QStringLiteral("device is undefined");
        return false;
    }
    QTextStream stream(device);
    stream.setCodec("UTF-8");
    testo = stream.readAll();
    return true;
}

int ScriptRadiceCore::CompareVersion(const QString &v1, const QString &v2)
{
    return CProgrVersionNum(v1.trimmed()).Confronta(CProgrVersionNum(v2.trimmed()));
}

void ScriptRadiceDati::setFilter(ScriptFilter *filtro)
{
    // Stored even when there is no script object yet; only an existing one is told.
    m_filtro = filtro;
    if (ScriptApi::Script *script = OggettoScript())
        script->setFilter(filtro);
}

void ScriptRadiceDati::setCursor(const QString &tableName,
                                 int rowNr,
                                 const QString &columnName,
                                 int selectionTop,
                                 int selectionBottom)
{
    ScriptRadiceCore::ImpostaCursore(
        OggettoDocumento(), tableName, rowNr, columnName, selectionTop, selectionBottom);
}
