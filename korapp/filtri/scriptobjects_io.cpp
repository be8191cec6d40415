#include "korapp/filtri/scriptobjects_io.h"

#include "base/file/ifileprovider.h"
#include "korapp/filtri/scriptobjects_korvel.h"

#include <QScriptEngine>

namespace ScriptObjects {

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
        m_manager.data(), m_fileName, m_codecName, "ScriptObjects::LocalFile", m_errore);
}

bool LocalFile::write(const QString &data, bool append)
{
    return ScriptLocalFileCore::Scrivi(
        m_manager.data(),
        m_fileName,
        m_codecName,
        data,
        append,
        "ScriptObjects::LocalFile",
        QT_TRANSLATE_NOOP("ScriptObjects::LocalFile", "can't write to an unsecure file extention"),
        m_errore);
}

ScriptIO::ScriptIO(QScriptEngine *engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_manager(new LocalFileAccessManager)
{}

QString
ScriptIO::getOpenFileName(const QString &caption, const QString &path, const QString &filter)
{
    const QString scelto = ScriptLocalFileCore::ChiediApertura(
        caption, ScriptLocalFileCore::RisolviPercorso(m_provider, path), filter);
    m_manager->allowRead(scelto, true);
    return scelto;
}

QString
ScriptIO::getSaveFileName(const QString &caption, const QString &path, const QString &filter)
{
    const QString scelto = ScriptLocalFileCore::ChiediSalvataggio(
        caption, ScriptLocalFileCore::RisolviPercorso(m_provider, path), filter);
    m_manager->allowWrite(scelto, true);
    m_manager->allowRead(scelto, true);
    return scelto;
}

QScriptValue ScriptIO::getLocalFile(const QString &path)
{
    if (!m_engine)
        return QScriptValue();
    auto *file =
        new LocalFile(ScriptLocalFileCore::RisolviPercorso(m_provider, path), m_manager, m_engine);
    return m_engine->newQObject(file, QScriptEngine::QtOwnership, Korvel::OpzioniOggetti());
}

bool ScriptIO::openUrl(const QString &filePath)
{
    Q_UNUSED(filePath)
    return false;
}

bool ScriptIO::openPath(const QString &path)
{
    Q_UNUSED(path)
    return false;
}

} // namespace ScriptObjects
