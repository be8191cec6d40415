#include "korapp/filtri/scriptobjects_table.h"

#include "base/table/tiporiga.h"
#include "korapp/filtri/scriptobjects_korvel.h"
#include "korapp/filtri/scriptobjects_row.h"

#include <QScriptEngine>

namespace ScriptObjects {

Table::Table(KorCartella *cartella,
             const QString &nome,
             const Vista &colonne,
             const RigaList &righe,
             QScriptEngine *engine)
    : QObject(engine)
    , m_cartella(cartella)
    , m_nome(nome)
    , m_colonne(colonne)
    , m_righe(righe)
    , m_engine(engine)
{}

bool Table::SetRiga(int indice, const TipoRiga &riga)
{
    return m_righe.SetRiga(indice, riga);
}

int Table::NcdDaNome(const QString &nomeXml) const
{
    int ncd = 0;
    if (!m_colonne.TrovaNcdDaNomeCampoXML(nomeXml, ncd, false))
        return 0;
    return ncd;
}

QScriptValue Table::row(int indice)
{
    if (!m_engine || !m_righe.IsIndiceValido(indice))
        return QScriptValue();
    return m_engine->newQObject(
        new Row(this, indice), QScriptEngine::ScriptOwnership, Korvel::OpzioniOggetti());
}

} // namespace ScriptObjects
