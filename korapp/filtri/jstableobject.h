#pragma once

#include "base/table/rigalist.h"
#include "base/table/vista.h"
#include "korapp/filtri/scriptapi_table.h"
#include "korapp/filtri/scripttabellacore.h"

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class KDTabDati;
class KorCartella;
class QJSEngine;
class TipoRiga;

namespace JsScripts {

// One row list of one table on the JavaScript engine. A child of its engine,
// as are the table objects it hands out; its row objects belong to the
// engine's collector.
class JsTableObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name)
    Q_PROPERTY(QStringList headers READ headers)
    Q_PROPERTY(QStringList columnNames READ headers)
    Q_PROPERTY(QString listName READ listName)
    Q_PROPERTY(QStringList listNames READ listNames)
    Q_PROPERTY(int rowCount READ rowCount)
    Q_PROPERTY(QJSValue rows READ rows)

public:
    JsTableObject(KDTabDati *tabella, QJSEngine *engine);
    JsTableObject(KDTabDati *tabella, int idLista, QJSEngine *engine);
    // A table of its own, deleted with the object: table id 0 of the document
    // with that XML name, the view's columns and copies of the rows.
    JsTableObject(KorCartella *cartella,
                  const QString &nomeXml,
                  const Vista &colonne,
                  const RigaList &righe,
                  QJSEngine *engine);
    ~JsTableObject() override;

    bool SetRiga(int indice, const TipoRiga &riga) { return m_core.SetRiga(indice, riga); }
    KDTabDati *GetTabDati() const { return m_core.GetTabDati(); }
    int GetIdLista() const { return m_core.GetIdLista(); }

    QString name() const { return m_core.Nome(); }
    QStringList headers() const { return m_core.Colonne(); }
    QString listName() const { return m_core.NomeLista(); }
    QStringList listNames() const { return m_core.NomiListe(true); }
    int rowCount() const { return m_core.Conta(); }
    QJSValue rows();

signals:
    void dataChanged();

public slots:
    void addMessage(const QString &msg, int rowNr, const QString &colName, const QString &idMsg);
    void addMessage(const QString &msg, int rowNr, const QString &colName);
    void addMessage(const QString &msg, int rowNr);
    void extractRows(const QJSValue &callback, const QString &tableHeader);
    QJSValue findRows(const QJSValue &callback);
    QJSValue findRowByValue(const QString &colName, const QString &findValue);
    QJSValue list(const QString &listName);
    QVariant value(int rowNr, const QString &colName);
    QJSValue row(int rowNr);
    QString toLatex(const QStringList &colXmlNames);
    QString toLatex();
    QString toJSON(const QStringList &colXmlNames, bool includeEmptyValues);
    QString toJSON(const QStringList &colXmlNames);
    QString toJSON();
    QString toHtml(const QStringList &colXmlNames, bool formatValues);
    QString toHtml(const QStringList &colXmlNames);
    QString toHtml();
    QString toTsv(const QStringList &colXmlNames);
    QString toTsv();

private:
    QVector<int> Seleziona(const QJSValue &callback);
    QJSValue NuovaRiga(int indice);

    QJSEngine *m_engine;
    ScriptTabellaCore m_core;
    ScriptApi::TabellaMotore m_motore = ScriptApi::TabellaJs();
    bool m_propria = false;
};

} // namespace JsScripts
