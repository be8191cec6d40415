#pragma once

#include "base/table/kdtabdati.h"
#include "korapp/filtri/scripttabellacore.h"

#include <QObject>
#include <QScriptValue>
#include <QString>
#include <QStringList>

class QScriptEngine;

namespace ScriptObjects {

// One index of one row list of a table, as scripts see it. It keeps that
// index when rows move, and answers as for a missing row once the table is
// gone. A child of its engine.
class Row : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isEmpty READ isEmpty)
    Q_PROPERTY(bool isValid READ isValid)
    Q_PROPERTY(int rowNr READ rowNr)
    Q_PROPERTY(int uniqueId READ uniqueId)

public:
    Row(KDTabDati *tabella, int indice, QScriptEngine *engine);
    Row(KDTabDati *tabella, int idLista, int indice, QScriptEngine *engine);

    bool isEmpty() const { return m_core.IsVuota(); }
    bool isValid() const { return true; }
    int rowNr() const { return m_core.GetIndice(); }
    int uniqueId() const { return m_core.UniqueId(); }

public slots:
    void addMessage(const QString &msg, const QString &colName, const QString &idMsg);
    void addMessage(const QString &msg, const QString &colName);
    void addMessage(const QString &msg);
    QScriptValue value(const QString &colName);
    QString toJSON(const QStringList &colXmlNames);
    QString toJSON();

private:
    ScriptRigaCore m_core;
    QScriptEngine *m_engine;
};

} // namespace ScriptObjects
