#pragma once

#include "base/table/rigalist.h"
#include "base/table/vista.h"

#include <QString>

class KDTabDati;
class TipoRiga;

// The program-wide store of rows copied from a table, pasted into any other
// table by column XML name. Rows and column definitions are copies, so the
// store outlives the document it was filled from.
class RigheCopiate
{
public:
    RigheCopiate() = default;

    void Azzera();
    // Appends the rows prima..ultima (both included) that the table has, each
    // with the next row id of the store; a null table empties the store.
    void CopiaDaTabella(KDTabDati *tabella, int prima, int ultima);

    int NumeroRighe() const { return m_righe.Count(); }
    bool IsVuoto() const { return m_righe.IsEmpty(); }

    // The stored row indice rebuilt for the destination table: its style, and
    // the value of every column whose XML name the source table had, when the
    // destination accepts it. Protected system columns are left out. riga is
    // reset first; false for a null table or an index without a row.
    bool CreaRigaIncolla(int indice, TipoRiga &riga, KDTabDati *destinazione) const;

    int GetIdTabella() const { return m_idTabella; }
    const QString &GetNomeTabella() const { return m_nomeTabella; }

private:
    int m_idTabella = 0;
    QString m_nomeTabella;
    Vista m_campi;
    RigaList m_righe;
};
