#pragma once

#include "base/document/korcartella.h"
#include "korapp/filtri/scriptdocumentocore.h"

#include <QObject>
#include <QScriptValue>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class FileProviderKorvel;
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

    KorCartella *GetCartella() const { return m_core.GetCartella(); }
    QString GetScriptId() const { return m_core.GetScriptId(); }
    void SetScriptId(const QString &id) { m_core.SetScriptId(id); }
    void SetFileProvider(const QSharedPointer<FileProviderKorvel> &provider)
    {
        m_core.SetFileProvider(provider);
    }

    CursorPosition *GetCursore() const { return m_cursore; }
    QObject *cursor() const;

    bool isValid() const { return true; }
    QString locale() const { return m_core.Locale(); }
    QStringList tableNames() const { return m_core.NomiTabelle(); }
    QVariantMap rounding() const { return m_core.Arrotondamento(); }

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
    ScriptDocumentoCore m_core;
    CursorPosition *m_cursore;
};

} // namespace ScriptObjects
