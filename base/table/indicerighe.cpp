/*
 * Keeps a hash from text to row for up to two columns and sends lookups on other columns to the
 * list itself. A column number of 0 or below switches its index off.
 */
#include "base/table/indicerighe.h"

#include "base/table/rigalist.h"

IndiceRighe::IndiceRighe(const RigaList &lista, int ncd1, int ncd2)
    : m_lista(lista)
    , m_ncd1(ncd1)
    , m_ncd2(ncd2)
{
    Aggiorna();
}

void IndiceRighe::Aggiorna()
{
    m_indice1.clear();
    m_indice2.clear();
    if (m_ncd1 > 0)
        m_lista.IndicizzaCampo(m_indice1, m_ncd1);
    if (m_ncd2 > 0)
        m_lista.IndicizzaCampo(m_indice2, m_ncd2);
}

bool IndiceRighe::TrovaRiga(int ncd, const QString &testo, int &indice) const
{
    const QHash<QString, int> *mappa = nullptr;
    if (ncd > 0 && ncd == m_ncd1)
        mappa = &m_indice1;
    else if (ncd > 0 && ncd == m_ncd2)
        mappa = &m_indice2;
    if (!mappa)
        return m_lista.TrovaRiga(ncd, testo, indice);
    // Rows count from 0, so -1 marks a missing text.
    indice = mappa->value(testo, -1);
    return indice >= 0;
}
