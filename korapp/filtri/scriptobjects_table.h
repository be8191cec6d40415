#pragma once

#include "base/table/rigalist.h"
#include "base/table/vista.h"

#include <QObject>
#include <QScriptValue>
#include <QString>

class KorCartella;
class QScriptEngine;
class TipoRiga;

namespace ScriptObjects {

// A table for scripts over rows of its own: a name, a column set and a row
// list. A child of its engine.
class Table : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name)
    Q_PROPERTY(int rowCount READ rowCount)

public:
    Table(KorCartella *cartella,
          const QString &nome,
          const Vista &colonne,
          const RigaList &righe,
          QScriptEngine *engine);

    // False when the index is out of range.
    bool SetRiga(int indice, const TipoRiga &riga);
    const RigaList &GetRighe() const { return m_righe; }
    const Vista &GetColonne() const { return m_colonne; }
    // The field of a column XML name (any case); 0 when the table lacks it.
    int NcdDaNome(const QString &nomeXml) const;

    QString name() const { return m_nome; }
    int rowCount() const { return m_righe.Count(); }

public slots:
    // The row object, or undefined out of range.
    QScriptValue row(int indice);

private:
    KorCartella *m_cartella;
    QString m_nome;
    Vista m_colonne;
    RigaList m_righe;
    QScriptEngine *m_engine;
};

} // namespace ScriptObjects
