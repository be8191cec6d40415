#pragma once

#include "korapp/filtri/scriptapi_valori.h"
#include "korapp/filtri/scriptlocalfilecore.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

class IFileProvider;

namespace ScriptApi {

using ScriptObjects::LocalFileAccessManager;

// Where one engine's local files differ: the context of their messages, the
// refusal of an insecure extension, the first codec, and whether a save
// dialog also grants reading.
struct RegoleFileLocale
{
    const char *contesto;
    const char *estensioneInsicura;
    QString codec;
    bool salvataggioLeggibile;
};

// A local file of a script, the same object for both engines: read only
// when a dialog of the run granted reading, written only when a save dialog
// returned it and with one of the secure extensions. Failures leave their
// message in errorString.
class LocalFile : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString codecName READ codecName WRITE setCodecName)
    Q_PROPERTY(QString errorString READ errorString)

public:
    // The manager is shared: a file object may outlive the IO object.
    LocalFile(const QString &fileName,
              const QSharedPointer<const LocalFileAccessManager> &manager,
              const RegoleFileLocale &regole,
              QObject *parent);

    QString codecName() const { return m_codecName; }
    void setCodecName(const QString &nome) { m_codecName = nome; }
    QString errorString() const { return m_errore; }

public slots:
    QString read();
    bool write(const QString &data, bool append = false);

private:
    QString m_fileName;
    RegoleFileLocale m_regole;
    QString m_codecName;
    QString m_errore;
    QSharedPointer<const LocalFileAccessManager> m_manager;
};

// Korvel.IO, the same object for both engines: the file dialogs that grant
// a run access to local files, and the local-file objects.
class IO : public QObject
{
    Q_OBJECT

public:
    IO(QObject *parent, const Valori &valori, const RegoleFileLocale &regole);
    // Each engine's own, next to that engine's objects.
    IO(QScriptEngine *engine, QObject *parent);
    IO(QJSEngine *engine, QObject *parent);

    void setFileProvider(const QSharedPointer<IFileProvider> &provider) { m_provider = provider; }
    const LocalFileAccessManager &GetAccessManager() const { return *m_manager; }

public slots:
    // The chosen path (readable from now on), empty when cancelled.
    QString getOpenFileName(const QString &caption = QString(),
                            const QString &path = QString(),
                            const QString &filter = QString());
    // The chosen path (writable from now on), empty when cancelled.
    QString getSaveFileName(const QString &caption = QString(),
                            const QString &path = QString(),
                            const QString &filter = QString());
    // A file object for the path resolved against the script's document;
    // it lives as long as the engine.
    QVariant getLocalFile(const QString &path);
    bool openUrl(const QString &filePath);
    bool openPath(const QString &path);

private:
    Valori m_valori;
    RegoleFileLocale m_regole;
    QSharedPointer<IFileProvider> m_provider;
    QSharedPointer<LocalFileAccessManager> m_manager;
};

} // namespace ScriptApi
