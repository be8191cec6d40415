#pragma once

#include <QHash>
#include <QString>

class RigaList;

// Value lookups on two columns of a row list. The list is not owned and must
// outlive the index; call Aggiorna after the list changes.
class IndiceRighe
{
public:
    IndiceRighe(const RigaList &lista, int ncd1, int ncd2);

    void Aggiorna();
    // The indexed columns give the last row holding the text; any other column
    // the first, through the list's own search.
    bool TrovaRiga(int ncd, const QString &testo, int &indice) const;

private:
    const RigaList &m_lista;
    int m_ncd1;
    QHash<QString, int> m_indice1;
    int m_ncd2;
    QHash<QString, int> m_indice2;
};
