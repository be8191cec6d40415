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
// engine.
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
    ~Table() override;

    // The object as scripts see it, owned by the script. Its value(row,
    // column) answers a column read often from that column's values, fetched
    // once into the script and dropped on any change of the documents (their
    // change count) or of the table; any other call goes to the slot.
    static QScriptValue Avvolgi(Table *tabella);

    // Replaces a row of the object's list; false, changing nothing, without
    // table or list or out of range.
    bool SetRiga(int indice, const TipoRiga &riga);
    KDTabDati *GetTabDati() const { return m_core.GetTabDati(); }
    int GetIdLista() const { return m_core.GetIdLista(); }

    // How the extraction table is shown in its document window; set by the
    // program's windows, none without them.
    static void SetMostraTabella(std::function<void(KDTabDati *)> mostra)
    {
        ScriptTabellaCore::SetMostraTabella(std::move(mostra));
    }

    QString name() const;
    QStringList headers() const;
    QString listName() const;
    QStringList listNames() const;
    bool isValid() const { return true; }
    int rowCount() const { return m_core.Conta(); }
    QScriptValue rows();

public slots:
    void addMessage(const QString &msg, int rowNr, const QString &colName, const QString &idMsg);
    void addMessage(const QString &msg, int rowNr, const QString &colName);
    void addMessage(const QString &msg, int rowNr);
    void extractRows(const QScriptValue &callback, const QString &tableHeader);
    QScriptValue findRows(const QScriptValue &callback);
    QScriptValue findRowByValue(const QString &colName, const QString &findValue);
    QScriptValue list(const QString &listName);
    QVariant value(int rowNr, const QString &colName);
    QScriptValue row(int rowNr);
    QString toLatex(const QStringList &colXmlNames);
    QString toLatex();
    QString toHtml(const QStringList &colXmlNames, bool formatValues);
    QString toHtml(const QStringList &colXmlNames);
    QString toHtml();
    QString toTsv(const QStringList &colXmlNames);
    QString toTsv();
    QString toJSON(const QStringList &colXmlNames, bool includeEmptyValues);
    QString toJSON(const QStringList &colXmlNames);
    QString toJSON();

private:
    QVector<int> Seleziona(const QScriptValue &callback);
    QScriptValue NuovaRiga(int indice);

    // The native halves of the script's value(): the core's version of the
    // values and the array of a column's values (null for no such column).
    static QScriptValue
    VersioneValori(QScriptContext *context, QScriptEngine *engine, void *tabella);
    static QScriptValue ColonnaValori(QScriptContext *context, QScriptEngine *engine);

    QScriptEngine *m_engine;
    ScriptTabellaCore m_core;
    ScriptApi::TabellaMotore m_motore;
    bool m_propria = false;
};

} // namespace ScriptObjects
