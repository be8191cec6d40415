#pragma once

#include "base/table/rigalist.h"
#include "korapp/filtri/scripttabellacore.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

class KDTabDati;
class KorCartella;
class QJSEngine;
class QScriptEngine;
class TipoRiga;
class Vista;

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
    // Whether listNames names only lists 1 to 3.
    virtual bool SoloPrimeTreListe() const = 0;
    // Called with a text about to be returned to the script.
    virtual void PrimaDiRendere(const QString &testo) const { Q_UNUSED(testo) }
};

using TabellaMotore = QSharedPointer<const ITabellaMotore>;

// QtScript: Mime cells as stored, writes refused in a read-only run, every
// list named. Row objects show isValid, which only this engine has, from
// their prototype.
TabellaMotore TabellaQtScript(QScriptEngine *engine);
// The JavaScript engine: Mime cells as their text, every write allowed,
// lists 1 to 3 named.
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

// A script array of count row objects, the i-th made by riga(i), for
// either engine; undefined without engine.
template<class Engine, class Fa>
auto SchieraRighe(Engine *engine, int quante, Fa riga) -> decltype(riga(0))
{
    if (!engine)
        return decltype(riga(0))();
    auto schiera = engine->newArray(quint32(quante));
    for (int i = 0; i < quante; ++i)
        schiera.setProperty(quint32(i), riga(i));
    return schiera;
}

// What a table object answers alike on both engines: one row list of one
// table, or a table of its own. The JavaScript engine's object derives from
// it; the QtScript one, which shows no inherited member, holds one and
// answers through it.
class Table : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name)
    Q_PROPERTY(int rowCount READ rowCount)
    Q_PROPERTY(QStringList headers READ headers)
    Q_PROPERTY(QStringList columnNames READ headers)
    Q_PROPERTY(QString listName READ listName)
    Q_PROPERTY(QStringList listNames READ listNames)

public:
    Table(KDTabDati *tabella, int idLista, const TabellaMotore &motore, QObject *parent);
    // A table of its own, deleted with the object: table id 0 of the document
    // with that XML name, the view's columns and copies of the rows.
    Table(KorCartella *cartella,
          const QString &nomeXml,
          const Vista &colonne,
          const RigaList &righe,
          const TabellaMotore &motore,
          QObject *parent);
    ~Table() override;

    // Replaces a row of the object's list; false, changing nothing, without
    // table or list or out of range.
    bool SetRiga(int indice, const TipoRiga &riga) { return m_core.SetRiga(indice, riga); }
    KDTabDati *GetTabDati() const { return m_core.GetTabDati(); }
    int GetIdLista() const { return m_core.GetIdLista(); }
    ScriptTabellaCore &GetCore() { return m_core; }
    const ScriptTabellaCore &GetCore() const { return m_core; }
    const TabellaMotore &GetMotore() const { return m_motore; }

    // Whether row() hands out a row object for that number: the list has
    // rows and the number is below their count (a negative one is a row
    // object that answers as missing).
    bool HaRiga(int rowNr) const { return m_core.Righe() && rowNr < rowCount(); }
    // Whether extractRows may run: the engine allows the write (else its
    // error is raised) and the table belongs to a document.
    bool PuoEstrarre() const;

    QString name() const { return m_core.Nome(); }
    QStringList headers() const { return m_core.Colonne(); }
    QString listName() const { return m_core.NomeLista(); }
    QStringList listNames() const { return m_core.NomiListe(m_motore->SoloPrimeTreListe()); }
    int rowCount() const { return m_core.Conta(); }

public slots:
    void addMessage(const QString &msg,
                    int rowNr,
                    const QString &colName = QString(),
                    const QString &idMsg = QString());
    // The cell's text, undefined for no table, column or row.
    QVariant value(int rowNr, const QString &colName);
    QString toLatex(const QStringList &colXmlNames = QStringList());
    QString toJSON(const QStringList &colXmlNames = QStringList(), bool includeEmptyValues = true);
    QString toHtml(const QStringList &colXmlNames = QStringList(), bool formatValues = false);
    QString toTsv(const QStringList &colXmlNames = QStringList());

private:
    ScriptTabellaCore m_core;
    TabellaMotore m_motore;
    bool m_propria = false;
};

} // namespace ScriptApi
