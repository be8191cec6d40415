#pragma once

#include <QList>
#include <QString>

class RigaList;

// Fills a row list in tests: first the column ids, then rows whose values go
// to those columns in order; values past the last column are dropped.
class RigaListFiller
{
public:
    explicit RigaListFiller(RigaList *rows);

    void ResetColumns();
    void NewRow();
    void Add(int value);
    void Add(const QString &value);

private:
    RigaList *m_rows = nullptr;
    QList<int> m_columnIds;
    bool m_columnMode = true;
    int m_position = 0;
};
