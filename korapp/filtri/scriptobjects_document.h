#pragma once

#include "base/document/korcartella.h"

#include <QObject>
#include <QPointer>
#include <QScriptValue>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class FileProviderKorvel;
class ListaInfo;
class QScriptEngine;

namespace ScriptObjects {

class CursorPosition;

// Korvel.document: the open document of a run, its tables, cells, file
// information, messages and the app's own settings text. It holds one use of
// the document; a closed or freed document answers as none.
class Document : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isValid READ isValid)
    Q_PROPERTY(QString locale READ locale)
    Q_PROPERTY(QStringList tableNames READ tableNames)
    Q_PROPERTY(QVariantMap rounding READ rounding)
    Q_PROPERTY(QObject *cursor READ cursor)

public:
    Document(KorCartella *cartella, QScriptEngine *engine, QObject *parent = nullptr);
    Document(KorCartella *cartella,
             const QString &scriptId,
             QScriptEngine *engine,
             QObject *parent = nullptr);
    ~Document() override;

    KorCartella *GetCartella() const;
    QString GetScriptId() const { return m_scriptId; }
    void SetScriptId(const QString &id) { m_scriptId = id; }
    void SetFileProvider(const QSharedPointer<FileProviderKorvel> &provider)
    {
        m_provider = provider;
    }

    CursorPosition *GetCursore() const { return m_cursore; }
    QObject *cursor() const;

    bool isValid() const { return true; }
    QString locale() const;
    QStringList tableNames() const;
    QVariantMap rounding() const;

public slots:
    void addMessage(const QString &msg, const QString &idMsg);
    void addMessage(const QString &msg);
    void clearMessages();
    QScriptValue info(const QString &section, const QString &id);
    QScriptValue table(const QString &tableName);
    QScriptValue table(const QString &tableName, const QString &listName);
    QScriptValue value(const QString &tableName, int rowNr, const QString &colName);
    QString scriptReadSettings();
    // Marks the document modified when the text changes.
    void scriptSaveSettings(const QString &settings);

protected slots:
    void CartellaChanged();

protected:
    QScriptEngine *m_engine;

private:
    QPointer<KorCartella> m_cartella;
    // The document whose use this object holds, to give it back.
    KorCartella *m_uso = nullptr;
    QString m_scriptId;
    QSharedPointer<ListaInfo> m_info;
    bool m_infoValida = false;
    QSharedPointer<FileProviderKorvel> m_provider;
    CursorPosition *m_cursore;
};

} // namespace ScriptObjects
