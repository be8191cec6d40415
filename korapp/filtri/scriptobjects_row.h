#pragma once

#include "base/table/kdtabdati.h"

#include <QObject>
#include <QPointer>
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

    bool isEmpty() const;
    bool isValid() const { return true; }
    int rowNr() const { return m_indice; }
    int uniqueId() const;

public slots:
    void addMessage(const QString &msg, const QString &colName, const QString &idMsg);
    void addMessage(const QString &msg, const QString &colName);
    void addMessage(const QString &msg);
    QScriptValue value(const QString &colName);
    QString toJSON(const QStringList &colXmlNames);
    QString toJSON();

private:
    QScriptEngine *m_engine;
    QPointer<KDTabDati> m_tabella;
    int m_idLista;
    int m_indice;
};

// Posts a script message on a cell of the table (row -1 and column 0 without
// table or for a negative row).
void MessaggioCella(
    KDTabDati *tabella, int riga, const QString &colonna, const QString &msg, const QString &idMsg);

} // namespace ScriptObjects
