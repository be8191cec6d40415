#include "base/table/statisticscolumns.h"

#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"

#include <iterator>

namespace {
constexpr const char *kContext = "StatisticsColumns";

// clang-format off
constexpr ColumnDefRow kRows[] = {
    {1000, "CD_STAT_SECTION_TEXT", QT_TRANSLATE_NOOP("StatisticsColumns", "SectionText;Section"), TipoDefCampo::TESTO, 0x25, 0},
    {1001, "CD_STAT_ID", QT_TRANSLATE_NOOP("StatisticsColumns", "Id;Id"), TipoDefCampo::TESTO, 0x25, 0},
    {1002, "CD_STAT_SECTION_XML", QT_TRANSLATE_NOOP("StatisticsColumns", "SectionXml;Section Xml"), TipoDefCampo::TESTO, 0x25, 0},
    {1003, "CD_STAT_ID_XML", QT_TRANSLATE_NOOP("StatisticsColumns", "IdXml;ID Xml"), TipoDefCampo::TESTO, 0x25, 0},
    {1004, "CD_STAT_DESCRIPTION", QT_TRANSLATE_NOOP("StatisticsColumns", "Description;Description"), TipoDefCampo::TESTO, 0x5, 800},
    {1005, "CD_STAT_VALUE", QT_TRANSLATE_NOOP("StatisticsColumns", "Value;Value"), TipoDefCampo::TESTO, 0x8005, 900},
    {1006, "CD_STAT_VALUE_XML", QT_TRANSLATE_NOOP("StatisticsColumns", "ValueXml;Value Xml"), TipoDefCampo::TESTO, 0x8025, 0},
    {1008, "CD_STAT_VALUE_TYPE", QT_TRANSLATE_NOOP("StatisticsColumns", "ValueType;Type;Value Type"), TipoDefCampo::TESTO, 0x21, 0},
};
// clang-format on
static_assert(ColumnDefRowsOrdinate(kRows), "catalogue rows must be sorted by id");
} // namespace

StatisticsColumns::StatisticsColumns(int id, int number)
{
    CaricaDefinizione(kContext, kRows, int(std::size(kRows)), id, number);
}

TipoColonna StatisticsColumns::createStatisticsColumn(int id,
                                                      const ParametriColonne &parametri,
                                                      int flagsExtra,
                                                      int larghezza,
                                                      const QString &argomento)
{
    return StatisticsColumns(id).createColumn(parametri, flagsExtra, larghezza, argomento);
}

QVector<int> StatisticsColumns::ElencoId()
{
    return ElencoIdRighe(kRows, int(std::size(kRows)));
}
