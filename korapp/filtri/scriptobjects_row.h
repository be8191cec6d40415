#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

namespace ScriptObjects {

class Table;

// One row of a script table, read through the table; owned by the script.
class Row : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int rowNr READ rowNr)

public:
    Row(Table *tabella, int indice);

    int rowNr() const { return m_indice; }

public slots:
    // The text of the column with that XML name; empty for an unknown column.
    QString value(const QString &nomeXml) const;

private:
    QPointer<Table> m_tabella;
    int m_indice;
};

} // namespace ScriptObjects
