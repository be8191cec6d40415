/*
 * Switches between two modes: after ResetColumns, Add collects column ids; after NewRow, it writes
 * values into the last row, moving one column on per call.
 */
#include "testunit/rigalistfiller.h"

#include "base/table/rigalist.h"
#include "system/cstringnumero.h"

RigaListFiller::RigaListFiller(RigaList *rows)
    : m_rows(rows)
{}

void RigaListFiller::ResetColumns()
{
    m_columnIds.clear();
    m_columnMode = true;
    m_position = 0;
}

void RigaListFiller::NewRow()
{
    if (m_rows)
        m_rows->AppendRiga(TipoRiga(), false);
    m_columnMode = false;
    m_position = 0;
}

void RigaListFiller::Add(int value)
{
    if (m_columnMode) {
        m_columnIds.append(value);
        return;
    }
    // With ids 4 and 9, the first value goes to column 4, the second to 9, and a third only
    // advances m_position.
    if (m_rows && !m_rows->IsEmpty() && m_position < m_columnIds.size())
        m_rows->CampoDatiSet(m_rows->Count() - 1, m_columnIds.at(m_position),
                             CStringNumero::ConvFromli(value));
    ++m_position;
}

void RigaListFiller::Add(const QString &value)
{
    if (m_columnMode) {
        // Text that is not a number gives column id 0.
        m_columnIds.append(value.toInt());
        return;
    }
    if (m_rows && m_position < m_columnIds.size())
        m_rows->CampoDatiSet(m_rows->Count() - 1, m_columnIds.at(m_position), value);
    ++m_position;
}
