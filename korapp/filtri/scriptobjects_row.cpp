#include "korapp/filtri/scriptobjects_row.h"

#include "base/table/tiporiga.h"
#include "korapp/filtri/scriptobjects_table.h"

namespace ScriptObjects {

Row::Row(Table *tabella, int indice)
    : m_tabella(tabella)
    , m_indice(indice)
{}

QString Row::value(const QString &nomeXml) const
{
    if (!m_tabella || !m_tabella->GetRighe().IsIndiceValido(m_indice))
        return QString();
    const int ncd = m_tabella->NcdDaNome(nomeXml);
    if (ncd <= 0)
        return QString();
    return m_tabella->GetRighe().At(m_indice).CampoDatiGetString(ncd);
}

} // namespace ScriptObjects
