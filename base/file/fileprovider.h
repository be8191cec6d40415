#pragma once

#include "base/file/ifileprovider.h"

#include <QByteArray>
#include <QMap>
#include <QSet>
#include <QString>

class IProtocolProvider;

// Resolves script locations: absolute paths, "file:host/path" over named host folders,
// registered protocols ("data:" built in) and paths relative to the default host. Local files
// are read only inside the allowed folders or a host folder. Successful reads are cached by
// the location text for the provider's life.
class FileProvider : public IFileProvider
{
    Q_OBJECT

public:
    explicit FileProvider(QObject *parent = nullptr);
    ~FileProvider() override;

    QString GetErrorString() override { return m_errore; }
    QIODevice *GetDevice(const QString &location) override;
    QString ToLocalFile(const QString &location, const QString &baseLocation) override;

    bool SetHostPath(const QString &alias, const QString &path);
    bool RemoveHostPath(const QString &alias);
    QString GetHostPath(const QString &alias) const { return m_hostPaths.value(alias.toLower()); }

    // "file" and "data" are reserved. The provider does not own the reader; a null reader
    // keeps the protocol known but disabled.
    bool RegisterProtocol(const QString &name, IProtocolProvider *reader);
    bool UnregisterProtocol(const QString &name);

    void AddAllowedPath(const QString &directory);
    void RemoveAllowedPath(const QString &directory);
    bool IsPathAllowed(const QString &path) const;

protected:
    void SetDefaultHostAlias(const QString &alias) { m_defaultHost = alias; }

private:
    bool ReadLocalFile(const QString &host, const QString &path, QByteArray &bytes);
    QIODevice *Cache(const QString &location, const QByteArray &bytes);
    QIODevice *NewBuffer(const QString &location);
    bool IsReserved(const QString &name);

    QString m_defaultHost;
    QMap<QString, QString> m_hostPaths;
    QMap<QString, IProtocolProvider *> m_protocols;
    QSet<QString> m_allowedPaths;
    QMap<QString, QByteArray> m_cache;
    QString m_errore;
};
