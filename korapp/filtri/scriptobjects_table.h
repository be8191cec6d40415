#pragma once

#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/vista.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QScriptValue>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class KorCartella;
class QScriptEngine;
class TipoColonna;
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

    // Replaces a row of the object's list; false, changing nothing, without
    // table or list or out of range.
    bool SetRiga(int indice, const TipoRiga &riga);
    KDTabDati *GetTabDati() const { return m_tabella.data(); }
    int GetIdLista() const { return m_idLista; }

    // The name of a row list: its stored name, else "Base", "Templates",
    // "Archive" or "_<id>".
    static QString NomeLista(const KDTabDati *tabella, int idLista);
    // The id of a list name; 0 for none.
    static int IdLista(const KDTabDati *tabella, const QString &nome);
    // The columns a writer selects: all of the field list for an empty list,
    // else those named, in order, once each.
    static QVector<TipoColonna> ColonneScelte(const KDTabDati *tabella, const QStringList &nomi);

    // How the extraction table is shown in its document window; set by the
    // program's windows, none without them.
    static void SetMostraTabella(std::function<void(KDTabDati *)> mostra);

    QString name() const;
    QStringList headers() const;
    QString listName() const;
    QStringList listNames() const;
    bool isValid() const { return true; }
    int rowCount() const;
    QScriptValue rows();

public slots:
    void addMessage(const QString &msg, int rowNr, const QString &colName, const QString &idMsg);
    void addMessage(const QString &msg, int rowNr, const QString &colName);
    void addMessage(const QString &msg, int rowNr);
    void extractRows(const QScriptValue &callback, const QString &tableHeader);
    QScriptValue findRows(const QScriptValue &callback);
    QScriptValue findRowByValue(const QString &colName, const QString &findValue);
    QScriptValue list(const QString &listName);
    QScriptValue value(int rowNr, const QString &colName);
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
    // The object's list, or null without table or list.
    const RigaList *Righe() const;
    QVector<int> Seleziona(const QScriptValue &callback);
    QScriptValue NuovaRiga(int indice);

    QScriptEngine *m_engine;
    QPointer<KDTabDati> m_tabella;
    int m_idLista;
    bool m_propria = false;
    static std::function<void(KDTabDati *)> s_mostraTabella;
};

// A cell as the writers read it: a Mime cell whose main attachment is a text
// gives that text. False, with an empty text, where CellText gives none.
bool CellTextMime(
    const KDTabDati *tabella, int idLista, int riga, const TipoColonna &colonna, QString &testo);
// The JSON object of one row over the columns; empty values only when asked.
QJsonObject RigaJson(const KDTabDati *tabella,
                     int idLista,
                     int riga,
                     const QVector<TipoColonna> &colonne,
                     bool conVuoti);

} // namespace ScriptObjects
