#pragma once

#include "base/table/columndef.h"

#include <QString>
#include <QVector>

class TipoColonna;

// The text columns of simple data tables. Their texts are translated in the
// context "StatisticsColumns", shared with the statistics table.
class DataColumns : public ColumnDef
{
public:
    enum Id : int {
        CD_TXT_TEXT = 510,
        CD_HTML_TEXT = 511,
    };

    // An unknown id leaves the data-field number at -1.
    explicit DataColumns(int id, int number = -1);

    static TipoColonna createDataColumn(int id,
                                        const ParametriColonne &parametri,
                                        int flagsExtra = 0,
                                        int larghezza = 0,
                                        const QString &argomento = QString());

    // The ids of the catalogue in ascending order.
    static QVector<int> ElencoId();
};
