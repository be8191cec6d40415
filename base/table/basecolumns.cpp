/*
 * Holds the catalogue of base columns and builds columns and views from it. A BaseColumns object
 * loads its row by id through CaricaDefinizione, and createColumn, inherited from ColumnDef, turns
 * it into a TipoColonna. CreaVistaBase repeats this for a list of ids and stores the result as
 * view 1. The row ids repeat the Id enum of the header, so a new column needs an entry in both
 * places.
 */
#include "base/table/basecolumns.h"

#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"

#include <iterator>

namespace {
// Must stay equal to the context written in the rows below: QT_TRANSLATE_NOOP only marks a literal
// for extraction and returns it untranslated, so a later lookup under another context would not
// find the translation. The rows must also stay in ascending id order, or the static_assert after
// them stops the build.
constexpr const char *kContext = "BaseColumns";

// clang-format off
constexpr ColumnDefRow kRows[] = {
    {1, "CD_BASE_INDEX", QT_TRANSLATE_NOOP("BaseColumns", "Index;Index"), TipoDefCampo::TESTO, 0x25, 100},
    {2, "CD_BASE_SYSCOD", QT_TRANSLATE_NOOP("BaseColumns", "SysCod;SysCod"), TipoDefCampo::TESTO, 0x25, 100},
    {4, "CD_BASE_SECTION", QT_TRANSLATE_NOOP("BaseColumns", "Section;Section"), TipoDefCampo::TESTO, 0x21, 120},
    {100, "CD_BASE_ROW_ID", QT_TRANSLATE_NOOP("BaseColumns", "RowId;Id;Row Id"), TipoDefCampo::TESTO, 0x20001, 250},
    {101, "CD_BASE_TYPE", QT_TRANSLATE_NOOP("BaseColumns", "RowType;Type;Row type"), TipoDefCampo::TESTO, 0x20001, 100},
    {102, "CD_BASE_DESCRIPTION", QT_TRANSLATE_NOOP("BaseColumns", "Description;Description"), TipoDefCampo::TESTO, 0x1, 600},
    {103, "CD_BASE_NOTES", QT_TRANSLATE_NOOP("BaseColumns", "Notes;Notes;Notes"), TipoDefCampo::TESTO, 0x10000, 600},
    {104, "CD_BASE_LINKS", QT_TRANSLATE_NOOP("BaseColumns", "Links;Links;Links to external documents"), TipoDefCampo::TESTO, 0x10000, 600},
    {105, "CD_BASE_ATTACHEMENTS", QT_TRANSLATE_NOOP("BaseColumns", "Attachments;Attachments;Attachments"), TipoDefCampo::MIME, 0, 600},
    {141, "CD_SYSTEM_UID", QT_TRANSLATE_NOOP("BaseColumns", "RowUid;Uid;Row unique identifier"), TipoDefCampo::VEROFALSO, 0x20000, 0},
    {142, "CD_SYSTEM_DELETED", QT_TRANSLATE_NOOP("BaseColumns", "RowDeleted;Deleted;Row deleted"), TipoDefCampo::VEROFALSO, 0x20000, 0},
    {143, "CD_SYSTEM_HIDDEN", QT_TRANSLATE_NOOP("BaseColumns", "RowHidden;Hidden;Row hidden"), TipoDefCampo::VEROFALSO, 0x20000, 0},
    {144, "CD_SYSTEM_SEQUENCE", QT_TRANSLATE_NOOP("BaseColumns", "RowSequence;Sequence;Row sequence"), TipoDefCampo::NUMERO, 0x20100, 0},
    {146, "CD_SYSTEM_DISABLE", QT_TRANSLATE_NOOP("BaseColumns", "SystemDisable;Disable;Disable"), TipoDefCampo::TESTO, 0, 0},
    {200, "CD_BASE_ARCHIVED_DATE", QT_TRANSLATE_NOOP("BaseColumns", "ArchivedDate;Arch.Date;Archived date"), TipoDefCampo::DATA, 0x21, 0},
    {201, "CD_BASE_ARCHIVED_NOTES", QT_TRANSLATE_NOOP("BaseColumns", "ArchivedNotes;Archived Notes;Archived notes"), TipoDefCampo::TESTO, 0x21, 600},
    {32010, "CD_SYSKEY_ID_KEY1", QT_TRANSLATE_NOOP("BaseColumns", "Key1"), TipoDefCampo::TESTO, 0, 500},
    {32011, "CD_SYSKEY_ID_KEY2", QT_TRANSLATE_NOOP("BaseColumns", "Key2"), TipoDefCampo::TESTO, 0, 500},
    {32012, "CD_SYSKEY_ID_KEY3", QT_TRANSLATE_NOOP("BaseColumns", "Key3"), TipoDefCampo::TESTO, 0, 500},
    {32020, "CD_SYSKEY_ID_VALUE1", QT_TRANSLATE_NOOP("BaseColumns", "Value"), TipoDefCampo::TESTO, 0, 600},
};
// clang-format on
static_assert(ColumnDefRowsOrdinate(kRows), "catalogue rows must be sorted by id");
} // namespace

BaseColumns::BaseColumns(int id, int number)
{
    // The row count travels separately because the array is passed as a pointer, which does not
    // carry its size.
    CaricaDefinizione(kContext, kRows, int(std::size(kRows)), id, number);
}

TipoColonna BaseColumns::createBaseColumn(int id,
                                          const ParametriColonne &parametri,
                                          int flagsExtra,
                                          int larghezza,
                                          const QString &argomento)
{
    // The definition is a temporary that lives only until the column is built. The id is not
    // tested here, whereas CreaVistaBase tests it before building a column.
    return BaseColumns(id).createColumn(parametri, flagsExtra, larghezza, argomento);
}

void BaseColumns::CreaVistaBase(ListaViste &viste,
                                const QVector<int> &ids,
                                const ParametriColonne &parametri)
{
    Vista vista;
    vista.SetNrVista(1);
    for (int id : ids) {
        const BaseColumns definizione(id);
        // A negative data-field number marks an id that has no row: the list 1, 3, 102 yields
        // columns for 1 and 102 only, because 3 is not in the catalogue.
        if (definizione.GetNrCampoDati() < 0)
            continue;
        vista.AggiungiColonna(definizione.createColumn(parametri));
    }
    viste.SetVista(vista);
}

void BaseColumns::CreaVistaBase(KDTabDati &tabella,
                                const QVector<int> &ids,
                                const ParametriColonne &parametri)
{
    // The view is added to a local object, and it is the SetListaViste call that hands the changed
    // set to the table.
    ListaViste viste = tabella.GetListaViste();
    CreaVistaBase(viste, ids, parametri);
    tabella.SetListaViste(viste);
}

QVector<int> BaseColumns::ElencoId()
{
    return ElencoIdRighe(kRows, int(std::size(kRows)));
}
