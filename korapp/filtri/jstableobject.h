#pragma once

#include "base/table/rigalist.h"
#include "base/table/vista.h"
#include "korapp/filtri/scriptapi_table.h"

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QVector>

class KDTabDati;
class KorCartella;
class QJSEngine;

namespace JsScripts {

// One row list of one table on the JavaScript engine: the members both
// engines share, and those that hand out this engine's row objects or call
// back into its functions. A child of its engine, as are the table objects
// it hands out; its row objects belong to the engine's collector.
class JsTableObject : public ScriptApi::Table
{
    Q_OBJECT
    Q_PROPERTY(QJSValue rows READ rows)

public:
    JsTableObject(KDTabDati *tabella, QJSEngine *engine, int idLista = RigaList::IdListaBase);
    // A table of its own, deleted with the object: table id 0 of the document
    // with that XML name, the view's columns and copies of the rows.
    JsTableObject(KorCartella *cartella,
                  const QString &nomeXml,
                  const Vista &colonne,
                  const RigaList &righe,
                  QJSEngine *engine);

    // The object as scripts see it: in front of the object's wrapper, it
    // shows the wrapper's members, in its order, each read from the wrapper,
    // but value(row, column), which answers a column read often from that
    // column's values, fetched once into the script and dropped by the
    // object on any change of the documents (their change count) or of the
    // table; any other call goes to the slot.
    static QJSValue Fronte(JsTableObject *tabella);

    QJSValue rows();

signals:
    void dataChanged();

public slots:
    void extractRows(const QJSValue &callback, const QString &tableHeader);
    QJSValue findRows(const QJSValue &callback);
    QJSValue findRowByValue(const QString &colName, const QString &findValue);
    QJSValue list(const QString &listName);
    QJSValue row(int rowNr);

private:
    QVector<int> Seleziona(const QJSValue &callback);
    QJSValue NuovaRiga(int indice);

    QJSEngine *m_engine;
};

// The native half of a table object's value(): the values of the named
// columns for the script's copy. Not among the table's members.
class LettoreColonne : public QObject
{
    Q_OBJECT

public:
    LettoreColonne(JsTableObject *tabella, QJSEngine *engine);

    // For each name the column's values (joined or as an array), or null.
    Q_INVOKABLE QJSValue leggi(const QStringList &nomi);

private:
    JsTableObject *m_tabella;
    QJSEngine *m_engine;
};

} // namespace JsScripts
