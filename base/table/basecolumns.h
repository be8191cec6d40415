#pragma once

#include "base/table/columndef.h"

#include <QString>
#include <QVector>

class KDTabDati;
class ListaViste;
class TipoColonna;

// The system and common columns of every table, in the translation context
// "BaseColumns". The id is also the data-field number of the column.
class BaseColumns : public ColumnDef
{
public:
    enum Id : int {
        CD_BASE_INDEX = 1,
        CD_BASE_SYSCOD = 2,
        CD_BASE_SECTION = 4,
        CD_BASE_ROW_ID = 100,
        CD_BASE_TYPE = 101,
        CD_BASE_DESCRIPTION = 102,
        CD_BASE_NOTES = 103,
        CD_BASE_LINKS = 104,
        CD_BASE_ATTACHEMENTS = 105,
        CD_SYSTEM_UID = 141,
        CD_SYSTEM_DELETED = 142,
        CD_SYSTEM_HIDDEN = 143,
        CD_SYSTEM_SEQUENCE = 144,
        CD_SYSTEM_DISABLE = 146,
        CD_BASE_ARCHIVED_DATE = 200,
        CD_BASE_ARCHIVED_NOTES = 201,
        CD_SYSKEY_ID_KEY1 = 32010,
        CD_SYSKEY_ID_KEY2 = 32011,
        CD_SYSKEY_ID_KEY3 = 32012,
        CD_SYSKEY_ID_VALUE1 = 32020,
    };

    // An unknown id leaves the data-field number at -1.
    explicit BaseColumns(int id, int number = -1);

    static TipoColonna createBaseColumn(int id,
                                        const ParametriColonne &parametri,
                                        int flagsExtra = 0,
                                        int larghezza = 0,
                                        const QString &argomento = QString());

    // View 1 made of the base columns of the ids, each once and in list order
    // (ids outside the catalogue are skipped), handed to ListaViste::SetVista:
    // it becomes the field list and replaces or adds the stored view 1.
    static void
    CreaVistaBase(ListaViste &viste, const QVector<int> &ids, const ParametriColonne &parametri);
    // The same on the table's view set, which the table then announces as reset.
    static void
    CreaVistaBase(KDTabDati &tabella, const QVector<int> &ids, const ParametriColonne &parametri);

    // The ids of the catalogue in ascending order.
    static QVector<int> ElencoId();
};
