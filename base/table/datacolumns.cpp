/*
 * Holds a small catalogue of text columns and builds columns from it. The constructor loads one
 * row through CaricaDefinizione, and createDataColumn uses such an entry just long enough to call
 * createColumn.
 */
#include "base/table/datacolumns.h"

#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"

#include <iterator>

namespace {
// Must match the context literal in the rows below, because a translation is found only under the
// context it was extracted with.
constexpr const char *kContext = "StatisticsColumns";

// clang-format off
constexpr ColumnDefRow kRows[] = {
    {510, "CD_TXT_TEXT", QT_TRANSLATE_NOOP("StatisticsColumns", "SimpleText;Simple Text"), TipoDefCampo::TESTO, 0x28001, 0},
    {511, "CD_HTML_TEXT", QT_TRANSLATE_NOOP("StatisticsColumns", "FormattedText;Formatted Text"), TipoDefCampo::HTML, 0x20001, 0},
};
// clang-format on
static_assert(ColumnDefRowsOrdinate(kRows), "catalogue rows must be sorted by id");
} // namespace

DataColumns::DataColumns(int id, int number)
{
    CaricaDefinizione(kContext, kRows, int(std::size(kRows)), id, number);
}

TipoColonna DataColumns::createDataColumn(int id,
                                          const ParametriColonne &parametri,
                                          int flagsExtra,
                                          int larghezza,
                                          const QString &argomento)
{
    return DataColumns(id).createColumn(parametri, flagsExtra, larghezza, argomento);
}

QVector<int> DataColumns::ElencoId()
{
    return ElencoIdRighe(kRows, int(std::size(kRows)));
}
