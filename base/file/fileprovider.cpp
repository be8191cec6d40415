#include "base/file/fileprovider.h"

#include "base/file/iprotocolprovider.h"
#include "base/file/protocoldataprovider.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString Testo(const char *testo)
{
    return QCoreApplication::translate("FileProvider", testo);
}

// Splits at the first separator; without one the first part is empty and the rest is whole.
void Dividi(const QString &testo, QChar separatore, QString &prima, QString &resto)
{
    const int pos = testo.indexOf(separatore);
    if (pos < 0) {
        prima.clear();
        resto = testo;
        return;
    }
    prima = testo.left(pos);
    resto = testo.mid(pos + 1);
}

// "host/path": without "/" the whole text is the host.
void DividiHost(const QString &resto, QString &host, QString &path)
{
    const int pos = resto.indexOf(QLatin1Char('/'));
    if (pos < 0) {
        host = resto;
        path.clear();
        return;
    }
    host = resto.left(pos);
    path = resto.mid(pos + 1);
}

bool Dentro(const QString &percorso, const QString &cartella)
{
    if (cartella.isEmpty())
        return false;
    if (percorso == cartella)
        return true;
    const QString prefisso =
        cartella.endsWith(QLatin1Char('/')) ? cartella : cartella + QLatin1Char('/');
    return percorso.startsWith(prefisso);
}

} // namespace

FileProvider::FileProvider(QObject *parent)
    : IFileProvider(parent)
{
    for (auto tipo : {QStandardPaths::AppLocalDataLocation, QStandardPaths::AppDataLocation}) {
        const QStringList cartelle = QStandardPaths::standardLocations(tipo);
        if (!cartelle.isEmpty())
            AddAllowedPath(cartelle.first());
    }
    m_protocols.insert(QStringLiteral("data"), new ProtocolDataProvider(this));
}

FileProvider::~FileProvider() = default;

QIODevice *FileProvider::NewBuffer(const QString &location)
{
    auto *buffer = new QBuffer(this);
    buffer->setData(m_cache.value(location));
    return buffer;
}

QIODevice *FileProvider::Cache(const QString &location, const QByteArray &bytes)
{
    m_cache.insert(location, bytes);
    return NewBuffer(location);
}

QIODevice *FileProvider::GetDevice(const QString &location)
{
    m_errore.clear();
    if (m_cache.contains(location))
        return NewBuffer(location);

    if (!QDir::isRelativePath(location)) {
        if (!QFileInfo::exists(location)) {
            m_errore = Testo("File not found '%1'").arg(location);
            return nullptr;
        }
        if (!IsPathAllowed(location)) {
            m_errore = Testo("Access denied '%1'").arg(location);
            return nullptr;
        }
        QFile file(location);
        if (!file.open(QIODevice::ReadOnly)) {
            m_errore = Testo("File open error '%1', %2").arg(location, file.errorString());
            return nullptr;
        }
        return Cache(location, file.readAll());
    }

    QString protocollo;
    QString resto;
    Dividi(location, QLatin1Char(':'), protocollo, resto);
    QByteArray bytes;
    if (protocollo == QLatin1String("file")) {
        QString host;
        QString path;
        DividiHost(resto, host, path);
        if (ReadLocalFile(host, path, bytes))
            return Cache(location, bytes);
        m_errore = Testo("Error reading device '%1', %2").arg(location, m_errore);
        return nullptr;
    }
    if (m_protocols.contains(protocollo)) {
        IProtocolProvider *lettore = m_protocols.value(protocollo);
        if (!lettore) {
            m_errore = Testo("Protocol '%1' not enabled").arg(protocollo);
            return nullptr;
        }
        if (lettore->ReadData(resto, bytes))
            return Cache(location, bytes);
        m_errore = Testo("Error reading device '%1', %2").arg(location, lettore->GetErrorString());
        return nullptr;
    }
    if (!protocollo.isEmpty()) {
        m_errore = Testo("Protocol unknown '%1'").arg(location);
        return nullptr;
    }
    if (ReadLocalFile(m_defaultHost, location, bytes))
        return Cache(location, bytes);
    return nullptr;
}

bool FileProvider::ReadLocalFile(const QString &host, const QString &path, QByteArray &bytes)
{
    bytes.clear();
    const QString cartella = m_hostPaths.value(host.isEmpty() ? m_defaultHost : host);
    if (cartella.isEmpty()) {
        m_errore = Testo("Host not found or host's path empty");
        return false;
    }
    const QString nome = cartella + QLatin1Char('/') + path;
    if (!QFileInfo::exists(nome)) {
        m_errore = Testo("File not found");
        return false;
    }
    if (!IsPathAllowed(nome)) {
        m_errore = Testo("Access denied");
        return false;
    }
    // A host's path stays inside the host's own folder: ".." or a link must
    // not reach another host's folder or an allowed one.
    const QString canonicoHost = QFileInfo(cartella).canonicalFilePath();
    const QString canonico = QFileInfo(nome).canonicalFilePath();
    if (!cartella.startsWith(QLatin1String(":"))
        && (canonicoHost.isEmpty() || !Dentro(QDir::cleanPath(canonico), QDir::cleanPath(canonicoHost)))) {
        m_errore = Testo("Access denied");
        return false;
    }
    QFile file(nome);
    if (!file.open(QIODevice::ReadOnly)) {
        m_errore = Testo("File open error '%1'").arg(file.errorString());
        return false;
    }
    bytes = file.readAll();
    return true;
}

QString FileProvider::ToLocalFile(const QString &location, const QString &baseLocation)
{
    if (!QDir::isRelativePath(location))
        return QFileInfo(location).absoluteFilePath();

    QString protocollo;
    QString resto;
    Dividi(location, QLatin1Char(':'), protocollo, resto);
    if (protocollo.isEmpty()) {
        const QString unita = baseLocation.contains(QLatin1Char(':'))
                                  ? baseLocation + QLatin1Char('/') + location
                                  : baseLocation + QLatin1Char(':') + location;
        Dividi(unita, QLatin1Char(':'), protocollo, resto);
    }
    if (protocollo == QLatin1String("file")) {
        QString host;
        QString path;
        DividiHost(resto, host, path);
        const QString cartella = m_hostPaths.value(host.isEmpty() ? m_defaultHost : host);
        if (cartella.isEmpty()) {
            m_errore = Testo("Host not found or host's path empty");
            return QString();
        }
        return path.isEmpty() ? cartella : cartella + QLatin1Char('/') + path;
    }
    if (protocollo == QLatin1String("documents")) {
        m_errore = Testo("Not a local file");
        return QString();
    }
    if (!protocollo.isEmpty()) {
        m_errore = Testo("Protocol unknown '%1'").arg(location);
        return QString();
    }
    const QString cartella = m_hostPaths.value(m_defaultHost);
    if (cartella.isEmpty()) {
        m_errore = Testo("Host not found or host's path empty");
        return QString();
    }
    return resto.isEmpty() ? cartella : cartella + QLatin1Char('/') + resto;
}

bool FileProvider::SetHostPath(const QString &alias, const QString &path)
{
    m_hostPaths.insert(alias.toLower(), path);
    return true;
}

bool FileProvider::RemoveHostPath(const QString &alias)
{
    m_hostPaths.remove(alias.toLower());
    return true;
}

bool FileProvider::IsReserved(const QString &name)
{
    if (name != QLatin1String("file") && name != QLatin1String("data"))
        return false;
    m_errore = Testo("Protocol '%1' is reserved").arg(name + QLatin1Char(':'));
    return true;
}

bool FileProvider::RegisterProtocol(const QString &name, IProtocolProvider *reader)
{
    const QString nome = name.toLower();
    if (IsReserved(nome))
        return false;
    m_protocols.insert(nome, reader);
    return true;
}

bool FileProvider::UnregisterProtocol(const QString &name)
{
    const QString nome = name.toLower();
    if (IsReserved(nome))
        return false;
    m_protocols.remove(nome);
    return true;
}

void FileProvider::AddAllowedPath(const QString &directory)
{
    const QString canonico = QDir(directory).canonicalPath();
    if (!canonico.isEmpty())
        m_allowedPaths.insert(canonico);
}

void FileProvider::RemoveAllowedPath(const QString &directory)
{
    m_allowedPaths.remove(QDir(directory).canonicalPath());
}

bool FileProvider::IsPathAllowed(const QString &path) const
{
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    // Resource paths (":/") have no links, but their ".." must not climb out
    // of a package root before the prefix test.
    const QString canonico = QDir::cleanPath(info.canonicalFilePath());
    if (canonico.isEmpty() || canonico == QLatin1String("."))
        return false;
    for (const QString &cartella : m_allowedPaths) {
        if (Dentro(canonico, cartella))
            return true;
    }
    for (const QString &cartella : m_hostPaths) {
        if (!cartella.isEmpty() && Dentro(canonico, QDir::cleanPath(cartella)))
            return true;
    }
    return false;
}
