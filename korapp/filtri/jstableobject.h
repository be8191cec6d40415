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
    // The shared table's own table, for this engine.
    JsTableObject(KorCartella *cartella,
                  const QString &nomeXml,
                  const Vista &colonne,
                  const RigaList &righe,
                  QJSEngine *engine);

    // What scripts get: an object with the wrapper's members in the
    // wrapper's order, each read through it, and a value() that reads copies
    // of the columns read often, dropped on every change (ScriptTabellaCore).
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

    // For each name the column's values (joined or as an array) in at most
    // `quante` rows from `da` (all for a negative count), or null.
    Q_INVOKABLE QJSValue leggi(const QStringList &nomi, int da, int quante);

private:
    JsTableObject *m_tabella;
    QJSEngine *m_engine;
};

} // namespace JsScripts
