#pragma once

#include "base/table/columndef.h"

#include <QString>
#include <QVector>

class TipoColonna;

// The columns of the statistics table, all Text, in the translation context
// "StatisticsColumns". There is no column 1007.
class StatisticsColumns : public ColumnDef
{
public:
    enum Id : int {
        CD_STAT_SECTION_TEXT = 1000,
        CD_STAT_ID = 1001,
        CD_STAT_SECTION_XML = 1002,
        CD_STAT_ID_XML = 1003,
        CD_STAT_DESCRIPTION = 1004,
        CD_STAT_VALUE = 1005,
        CD_STAT_VALUE_XML = 1006,
        CD_STAT_VALUE_TYPE = 1008,
    };

    // An unknown id leaves the data-field number at -1.
    explicit StatisticsColumns(int id, int number = -1);

    static TipoColonna createStatisticsColumn(int id,
                                              const ParametriColonne &parametri,
                                              int flagsExtra = 0,
                                              int larghezza = 0,
                                              const QString &argomento = QString());

    // The ids of the catalogue in ascending order.
    static QVector<int> ElencoId();
};
