#include "korapp/filtri/jsio.h"

#include "base/file/ifileprovider.h"

#include <QJSEngine>

namespace JsScripts {

LocalFile::LocalFile(const QString &fileName,
                     const QSharedPointer<const LocalFileAccessManager> &manager,
                     QObject *parent)
    : QObject(parent)
    , m_fileName(fileName)
    , m_manager(manager)
{}

QString LocalFile::read()
{
    return ScriptLocalFileCore::Leggi(
        m_manager.data(), m_fileName, m_codecName, "JsScripts::LocalFile", m_errore);
}

bool LocalFile::write(const QString &data, bool append)
{
    return ScriptLocalFileCore::Scrivi(
        m_manager.data(),
        m_fileName,
        m_codecName,
        data,
        append,
        "JsScripts::LocalFile",
        QT_TRANSLATE_NOOP("JsScripts::LocalFile", "can't write to an insecure file extention"),
        m_errore);
}

JsIO::JsIO(QJSEngine *engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_manager(new LocalFileAccessManager)
{}

QString JsIO::getOpenFileName(const QString &caption, const QString &path, const QString &filter)
{
    const QString scelto = ScriptLocalFileCore::ChiediApertura(
        caption, ScriptLocalFileCore::RisolviPercorso(m_provider, path), filter);
    m_manager->allowRead(scelto, true);
    return scelto;
}

QString JsIO::getSaveFileName(const QString &caption, const QString &path, const QString &filter)
{
    const QString scelto = ScriptLocalFileCore::ChiediSalvataggio(
        caption, ScriptLocalFileCore::RisolviPercorso(m_provider, path), filter);
    m_manager->allowWrite(scelto, true);
    return scelto;
}

QJSValue JsIO::getLocalFile(const QString &path)
{
    if (!m_engine)
        return QJSValue();
    auto *file =
        new LocalFile(ScriptLocalFileCore::RisolviPercorso(m_provider, path), m_manager, m_engine);
    // The engine stays the parent: the garbage collector leaves it alone.
    return m_engine->newQObject(file);
}

bool JsIO::openUrl(const QString &filePath)
{
    Q_UNUSED(filePath)
    return false;
}

bool JsIO::openPath(const QString &path)
{
    Q_UNUSED(path)
    return false;
}

} // namespace JsScripts
