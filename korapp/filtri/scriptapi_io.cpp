/*
 * Lets scripts pick files in dialogs and read or write local text files, leaving the work itself
 * to ScriptLocalFileCore. Each dialog records the chosen name in the one access manager that IO
 * creates. The file objects IO hands out share that manager and pass it along with every read and
 * write, so a choice made later also reaches objects handed out earlier.
 */
#include "korapp/filtri/scriptapi_io.h"

#include "base/file/ifileprovider.h"

namespace ScriptApi {

// The codec starts as the one in the rules but is kept in a member of its own, which read() and
// write() use.
LocalFile::LocalFile(const QString &fileName,
                     const QSharedPointer<const LocalFileAccessManager> &manager,
                     const RegoleFileLocale &regole,
                     QObject *parent)
    : QObject(parent)
    , m_fileName(fileName)
    , m_regole(regole)
    , m_codecName(regole.codec)
    , m_manager(manager)
{}

QString LocalFile::read()
{
    return ScriptLocalFileCore::Leggi(
        m_manager.data(), m_fileName, m_codecName, m_regole.contesto, m_errore);
}

bool LocalFile::write(const QString &data, bool append)
{
    return ScriptLocalFileCore::Scrivi(m_manager.data(),
                                       m_fileName,
                                       m_codecName,
                                       data,
                                       append,
                                       m_regole.contesto,
                                       m_regole.estensioneInsicura,
                                       m_errore);
}

IO::IO(QObject *parent, const Valori &valori, const RegoleFileLocale &regole)
    : QObject(parent)
    , m_valori(valori)
    , m_regole(regole)
    , m_manager(new LocalFileAccessManager)
{}

QString IO::getOpenFileName(const QString &caption, const QString &path, const QString &filter)
{
    const QString scelto = ScriptLocalFileCore::ChiediApertura(
        caption, ScriptLocalFileCore::RisolviPercorso(m_provider, path), filter);
    m_manager->allowRead(scelto, true);
    return scelto;
}

QString IO::getSaveFileName(const QString &caption, const QString &path, const QString &filter)
{
    const QString scelto = ScriptLocalFileCore::ChiediSalvataggio(
        caption, ScriptLocalFileCore::RisolviPercorso(m_provider, path), filter);
    m_manager->allowWrite(scelto, true);
    // A name chosen for saving gets read access only where the rules say so; otherwise this call
    // grants writing alone.
    if (m_regole.salvataggioLeggibile)
        m_manager->allowRead(scelto, true);
    return scelto;
}

QVariant IO::getLocalFile(const QString &path)
{
    // The engine, not this object, becomes the parent, so the file object can outlive IO and goes
    // with the engine at the latest. No access is granted here.
    QObject *motore = m_valori->Motore();
    if (!motore)
        return m_valori->Nessuno();
    return m_valori->Oggetto(new LocalFile(
        ScriptLocalFileCore::RisolviPercorso(m_provider, path), m_manager, m_regole, motore));
}

bool IO::openUrl(const QString &filePath)
{
    Q_UNUSED(filePath)
    return false;
}

bool IO::openPath(const QString &path)
{
    Q_UNUSED(path)
    return false;
}

} // namespace ScriptApi
