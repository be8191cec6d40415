#pragma once

#include "korapp/filtri/scriptlocalfilecore.h"

#include <QJSValue>
#include <QObject>
#include <QSharedPointer>
#include <QString>

class IFileProvider;
class QJSEngine;

namespace JsScripts {

using ScriptObjects::LocalFileAccessManager;

// A local file of a script: read only when an open dialog of the run
// returned it, written only when a save dialog returned it and with one of
// the secure extensions; Latin-1 unless codecName says otherwise. Failures
// leave their message in errorString.
class LocalFile : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString codecName READ codecName WRITE setCodecName)
    Q_PROPERTY(QString errorString READ errorString)

public:
    // The manager is shared: a file object may outlive the IO object.
    LocalFile(const QString &fileName,
              const QSharedPointer<const LocalFileAccessManager> &manager,
              QObject *parent);

    QString codecName() const { return m_codecName; }
    void setCodecName(const QString &nome) { m_codecName = nome; }
    QString errorString() const { return m_errore; }

public slots:
    QString read();
    bool write(const QString &data, bool append = false);

private:
    QString m_fileName;
    QString m_codecName = QStringLiteral("latin-1");
    QString m_errore;
    QSharedPointer<const LocalFileAccessManager> m_manager;
};

// Korvel.IO of the JavaScript engine, the twin of ScriptObjects::ScriptIO:
// the file dialogs that grant a run access to local files, and the
// local-file objects.
class JsIO : public QObject
{
    Q_OBJECT

public:
    JsIO(QJSEngine *engine, QObject *parent);

    void setFileProvider(const QSharedPointer<IFileProvider> &provider) { m_provider = provider; }
    const LocalFileAccessManager &GetAccessManager() const { return *m_manager; }

public slots:
    // The chosen path (readable from now on), empty when cancelled.
    QString getOpenFileName(const QString &caption = QString(),
                            const QString &path = QString(),
                            const QString &filter = QString());
    // The chosen path (writable, not readable, from now on), empty when cancelled.
    QString getSaveFileName(const QString &caption = QString(),
                            const QString &path = QString(),
                            const QString &filter = QString());
    // A file object for the path resolved against the script's document;
    // it lives as long as the engine.
    QJSValue getLocalFile(const QString &path);
    bool openUrl(const QString &filePath);
    bool openPath(const QString &path);

private:
    QJSEngine *m_engine;
    QSharedPointer<IFileProvider> m_provider;
    QSharedPointer<LocalFileAccessManager> m_manager;
};

} // namespace JsScripts
