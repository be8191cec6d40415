#pragma once

#include "korapp/filtri/scripttabellacore.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

class KDTabDati;
class QJSEngine;
class QScriptEngine;

namespace ScriptApi {

// What the row and table objects ask of the engine that runs them.
class ITabellaMotore
{
public:
    virtual ~ITabellaMotore() = default;

    // Whether a Mime cell reads as its text attachment's text.
    virtual bool Mime() const = 0;
    // True, with the script's error raised, where the engine refuses a write.
    virtual bool RifiutaScrittura(const char *operazione) const = 0;
};

using TabellaMotore = QSharedPointer<const ITabellaMotore>;

// QtScript: Mime cells as stored, writes refused in a read-only run. Row
// objects show isValid, which only this engine has, from their prototype.
TabellaMotore TabellaQtScript(QScriptEngine *engine);
// The JavaScript engine: Mime cells as their text, every write allowed.
TabellaMotore TabellaJs();

// One index of one row list of a table, the same object for both engines.
// It keeps that index when rows move, and answers as for a missing row once
// the table is gone. Without parent: the engine's collector deletes it.
class Row : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isEmpty READ isEmpty)
    Q_PROPERTY(int rowNr READ rowNr)
    Q_PROPERTY(int uniqueId READ uniqueId)

public:
    Row(KDTabDati *tabella, int idLista, int indice, const TabellaMotore &motore);

    bool isEmpty() const { return m_core.IsVuota(); }
    int rowNr() const { return m_core.GetIndice(); }
    int uniqueId() const { return m_core.UniqueId(); }

public slots:
    void addMessage(const QString &msg, const QString &colName, const QString &idMsg);
    void addMessage(const QString &msg, const QString &colName);
    void addMessage(const QString &msg);
    // The cell's text, undefined for no table, column or row.
    QVariant value(const QString &colName);
    QString toJSON(const QStringList &colXmlNames);
    QString toJSON();

private:
    ScriptRigaCore m_core;
    TabellaMotore m_motore;
};

} // namespace ScriptApi
