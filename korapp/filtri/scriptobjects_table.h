#pragma once

#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/vista.h"
#include "korapp/filtri/scriptapi_table.h"
#include "korapp/filtri/scripttabellacore.h"

#include <QObject>
#include <QPointer>
#include <QScriptValue>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>

class KorCartella;
class QScriptContext;
class QScriptEngine;
class TipoRiga;

namespace ScriptObjects {

// One row list of one table, as scripts see it. The table is held by a weak
// pointer: once it is gone the object answers as for no table. A child of its
// engine. It shows no inherited member, so it declares each of its own and
// answers those both engines share through the shared table object.
class Table : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name)
    Q_PROPERTY(QStringList headers READ headers)
    Q_PROPERTY(QStringList columnNames READ headers)
    Q_PROPERTY(QString listName READ listName)
    Q_PROPERTY(QStringList listNames READ listNames)
    Q_PROPERTY(bool isValid READ isValid)
    Q_PROPERTY(int rowCount READ rowCount)
    Q_PROPERTY(QScriptValue rows READ rows)

public:
    Table(KDTabDati *tabella, QScriptEngine *engine);
    Table(KDTabDati *tabella, int idLista, QScriptEngine *engine);
    // A table of its own, deleted with the object: table id 0 of the document
    // with that XML name, the view's columns and copies of the rows.
    Table(KorCartella *cartella,
          const QString &nomeXml,
          const Vista &colonne,
          const RigaList &righe,
          QScriptEngine *engine);

    // The object as scripts see it, owned by the script. Its value(row,
    // column) answers a column read often from that column's values, fetched
    // once into the script and dropped by the object on any change of the
    // documents (their change count) or of the table; any other call goes to
    // the slot.
    static QScriptValue Avvolgi(Table *tabella);

    // Replaces a row of the object's list; false, changing nothing, without
    // table or list or out of range.
    bool SetRiga(int indice, const TipoRiga &riga) { return m_comune.SetRiga(indice, riga); }
    KDTabDati *GetTabDati() const { return m_comune.GetTabDati(); }
    int GetIdLista() const { return m_comune.GetIdLista(); }

    // How the extraction table is shown in its document window; set by the
    // program's windows, none without them.
    static void SetMostraTabella(std::function<void(KDTabDati *)> mostra)
    {
        ScriptTabellaCore::SetMostraTabella(std::move(mostra));
    }

    QString name() const { return m_comune.name(); }
    QStringList headers() const { return m_comune.headers(); }
    QString listName() const { return m_comune.listName(); }
    QStringList listNames() const { return m_comune.listNames(); }
    bool isValid() const { return true; }
    int rowCount() const { return m_comune.rowCount(); }
    QScriptValue rows();

public slots:
    void addMessage(const QString &msg,
                    int rowNr,
                    const QString &colName = QString(),
                    const QString &idMsg = QString())
    {
        m_comune.addMessage(msg, rowNr, colName, idMsg);
    }
    void extractRows(const QScriptValue &callback, const QString &tableHeader);
    QScriptValue findRows(const QScriptValue &callback);
    QScriptValue findRowByValue(const QString &colName, const QString &findValue);
    QScriptValue list(const QString &listName);
    QVariant value(int rowNr, const QString &colName) { return m_comune.value(rowNr, colName); }
    QScriptValue row(int rowNr);
    QString toLatex(const QStringList &colXmlNames = QStringList())
    {
        return m_comune.toLatex(colXmlNames);
    }
    QString toHtml(const QStringList &colXmlNames = QStringList(), bool formatValues = false)
    {
        return m_comune.toHtml(colXmlNames, formatValues);
    }
    QString toTsv(const QStringList &colXmlNames = QStringList())
    {
        return m_comune.toTsv(colXmlNames);
    }
    QString toJSON(const QStringList &colXmlNames = QStringList(), bool includeEmptyValues = true)
    {
        return m_comune.toJSON(colXmlNames, includeEmptyValues);
    }

private:
    QVector<int> Seleziona(const QScriptValue &callback);
    QScriptValue NuovaRiga(int indice);

    // The native half of the script's value(): for an array of column
    // names, the array of each column's values (null for no such column),
    // all rows or, given a first row and a count, at most that many from it.
    static QScriptValue ColonnaValori(QScriptContext *context, QScriptEngine *engine);

    QScriptEngine *m_engine;
    ScriptApi::Table m_comune;
};

} // namespace ScriptObjects
