#pragma once

#include "korapp/filtri/scriptdocumentocore.h"

#include <QJSValue>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class FileProviderKorvel;
class KorCartella;
class QJSEngine;

namespace JsScripts {

class JsCursorPosition;

// Korvel.document on the JavaScript engine: the document of a run, its
// tables, cells, file information, messages and the app's settings text.
class JsDocumentObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString locale READ locale)
    Q_PROPERTY(QStringList tableNames READ tableNames)
    Q_PROPERTY(QVariantMap rounding READ rounding)
    Q_PROPERTY(QObject *cursor READ cursor CONSTANT)

public:
    // Holds a use of the document. Parent: the given one, else the engine.
    JsDocumentObject(KorCartella *cartella,
                     const QString &scriptId,
                     QJSEngine *engine,
                     QObject *parent = nullptr);
    ~JsDocumentObject() override;

    KorCartella *GetCartella() const { return m_core.GetCartella(); }
    QString GetScriptId() const { return m_core.GetScriptId(); }
    void SetScriptId(const QString &id) { m_core.SetScriptId(id); }
    void SetFileProvider(const QSharedPointer<FileProviderKorvel> &provider)
    {
        m_core.SetFileProvider(provider);
    }

    QString locale() const { return m_core.Locale(); }
    QStringList tableNames() const { return m_core.NomiTabelle(); }
    QVariantMap rounding() const { return m_core.Arrotondamento(); }
    JsCursorPosition *GetCursore() const { return m_cursore; }
    QObject *cursor() const;

signals:
    void dataChanged();

public slots:
    void addMessage(const QString &msg, const QString &idMsg);
    void addMessage(const QString &msg);
    void clearMessages();
    QJSValue info(const QString &section, const QString &id);
    QJSValue table(const QString &tableName);
    QJSValue table(const QString &tableName, const QString &listName);
    QJSValue value(const QString &tableName, int rowNr, const QString &colName);
    QString scriptReadSettings();
    void scriptSaveSettings(const QString &settings);

protected:
    QJSEngine *m_engine;

private:
    ScriptDocumentoCore m_core;
    JsCursorPosition *m_cursore;
};

} // namespace JsScripts
