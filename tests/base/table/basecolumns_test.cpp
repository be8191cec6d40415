/*
 * Pins the catalogue of predefined columns: for each known id, the definition held by BaseColumns
 * and the TipoColonna that createBaseColumn makes from it with the document's rounding and
 * language. An id outside the catalogue gives a default column. The last tests follow these
 * columns into view one of a list of views or of a table, where CreaVistaBase places them in the
 * order requested.
 */
#include "base/table/basecolumns.h"

#include "base/table/kdtabdati.h"
#include "base/document/korcartella.h"
#include "base/table/listaviste.h"
#include "base/table/tipocolonna.h"
#include "system/langmodule.h"
#include "tests/base/table/columncatalogue.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <iterator>

namespace {

QString U(const char *text)
{
    return QString::fromUtf8(text);
}

// No language module is given, so columns built with these parameters keep their English texts.
const ParametriColonne kDocumento(CArrotonda(2, CArrotonda::ARROT_HALF_UP));

constexpr int L = TipoColonna::SINISTRA;
constexpr int R = TipoColonna::DESTRA;
constexpr int C = TipoColonna::CENTRO;

// clang-format off
const ColonnaAttesa kAttese[] = {
    // id, name, header, description, type, width, alignment, visible, system protected, word wrap
    {1, "Index", "Index", "", TipoDefCampo::TESTO, 100, L, false, true, false},
    {2, "SysCod", "SysCod", "", TipoDefCampo::TESTO, 100, L, false, true, false},
    {4, "Section", "Section", "", TipoDefCampo::TESTO, 120, L, false, false, false},
    {100, "RowId", "Id", "Row Id", TipoDefCampo::TESTO, 250, C, true, false, false},
    {101, "RowType", "Type", "Row type", TipoDefCampo::TESTO, 100, C, true, false, false},
    {102, "Description", "Description", "", TipoDefCampo::TESTO, 600, L, true, false, false},
    {103, "Notes", "Notes", "Notes", TipoDefCampo::TESTO, 600, L, true, false, false},
    {104, "Links", "Links", "Links to external documents", TipoDefCampo::TESTO, 600, L, true, false, false},
    {105, "Attachments", "Attachments", "Attachments", TipoDefCampo::MIME, 600, L, true, false, false},
    {141, "RowUid", "Uid", "Row unique identifier", TipoDefCampo::VEROFALSO, 100, C, true, false, false},
    {142, "RowDeleted", "Deleted", "Row deleted", TipoDefCampo::VEROFALSO, 100, C, true, false, false},
    {143, "RowHidden", "Hidden", "Row hidden", TipoDefCampo::VEROFALSO, 100, C, true, false, false},
    {144, "RowSequence", "Sequence", "Row sequence", TipoDefCampo::NUMERO, 250, C, true, false, false},
    {146, "SystemDisable", "Disable", "Disable", TipoDefCampo::TESTO, 400, L, true, false, false},
    {200, "ArchivedDate", "Arch.Date", "Archived date", TipoDefCampo::DATA, 200, R, false, false, false},
    {201, "ArchivedNotes", "Archived Notes", "Archived notes", TipoDefCampo::TESTO, 600, L, false, false, false},
    {32010, "Key1", "Key1", "", TipoDefCampo::TESTO, 500, L, true, false, false},
    {32011, "Key2", "Key2", "", TipoDefCampo::TESTO, 500, L, true, false, false},
    {32012, "Key3", "Key3", "", TipoDefCampo::TESTO, 500, L, true, false, false},
    {32020, "Value", "Value", "", TipoDefCampo::TESTO, 600, L, true, false, false},
};
// clang-format on

} // namespace

TEST(BaseColumns, EveryEntryGivesItsColumn)
{
    QVector<int> ids;
    for (const ColonnaAttesa &atteso : kAttese) {
        ids.append(atteso.id);
        VerificaColonna(BaseColumns::createBaseColumn(atteso.id, kDocumento), atteso);
    }
    // The order of the table counts too: an entry added, removed or moved on one side only makes
    // the lists differ, even if each column checked above is right.
    EXPECT_EQ(ids, BaseColumns::ElencoId());
}

TEST(BaseColumns, EntryCarriesKeyContextAndNumber)
{
    const BaseColumns rowId(BaseColumns::CD_BASE_ROW_ID);
    EXPECT_EQ(rowId.GetNrCampoDati(), 100);
    EXPECT_EQ(rowId.GetTipoCampo(), TipoDefCampo::TESTO);
    EXPECT_EQ(rowId.GetFlags(), 0x20001);
    EXPECT_EQ(rowId.GetLarghezza(), 250);
    // Without a second constructor argument the number is -1; the last check passes 7 and reads it
    // back.
    EXPECT_EQ(rowId.GetNumber(), -1);
    // Name, header and description are joined by semicolons, and this whole string is also what a
    // translation is looked up by.
    EXPECT_EQ(rowId.GetSourceText(), U("RowId;Id;Row Id"));
    EXPECT_EQ(rowId.GetHelpId(), U("BaseColumns::CD_BASE_ROW_ID"));
    EXPECT_EQ(BaseColumns(105).GetHelpId(), U("BaseColumns::CD_BASE_ATTACHEMENTS"));
    EXPECT_EQ(BaseColumns(32020).GetHelpId(), U("BaseColumns::CD_SYSKEY_ID_VALUE1"));
    EXPECT_EQ(BaseColumns(144, 7).GetNumber(), 7);
}

TEST(BaseColumns, RowIdIsACentredSystemColumn)
{
    const TipoColonna colonna = BaseColumns::createBaseColumn(100, kDocumento);
    EXPECT_TRUE(colonna.IsDiSistema());
    EXPECT_EQ(colonna.GetNrCampoDati(), 100);
    EXPECT_EQ(colonna.GetNomeCampo(), U("RowId"));
    EXPECT_EQ(colonna.GetNomeCampoXML(), U("RowId"));
    EXPECT_EQ(colonna.GetIntestazione1(), U("Id"));
    EXPECT_EQ(colonna.GetDescrizione(), U("Row Id"));
    EXPECT_EQ(colonna.GetAllineamento(), TipoColonna::CENTRO);
    EXPECT_EQ(colonna.GetLarghezza(), 250);
}

TEST(BaseColumns, SequenceHasNoDecimalsWhateverTheDocument)
{
    for (int decimali : {0, 2, 4}) {
        const ParametriColonne documento(CArrotonda(decimali, CArrotonda::ARROT_HALF_EVEN));
        const TipoColonna colonna = BaseColumns::createBaseColumn(144, documento);
        EXPECT_EQ(colonna.GetTipoCampo(), TipoDefCampo::NUMERO);
        // Only the number of decimals is replaced. With a document of 4 decimals and half-even
        // rounding, the column gets 0 decimals and still rounds half-even.
        EXPECT_EQ(colonna.GetDefCampo().arrotondamento, CArrotonda(0, CArrotonda::ARROT_HALF_EVEN))
            << decimali;
        EXPECT_EQ(colonna.GetDecimaliMemorizzati(), 0);
    }
}

TEST(BaseColumns, NotesAndLinksHaveNoMaximumLength)
{
    EXPECT_EQ(BaseColumns::createBaseColumn(103, kDocumento).GetDefCampo().lunghezzaMax, 0);
    EXPECT_EQ(BaseColumns::createBaseColumn(104, kDocumento).GetDefCampo().lunghezzaMax, 0);
    // Description has the same type as Notes and Links but keeps the default limit of that type,
    // so the 0 belongs to those two entries and not to text columns in general.
    EXPECT_EQ(BaseColumns::createBaseColumn(102, kDocumento).GetDefCampo().lunghezzaMax,
              TipoDefCampo::LunghezzaMaxDefault(TipoDefCampo::TESTO));
}

TEST(BaseColumns, UnknownIdsGiveADefaultColumn)
{
    // Several ids sit in gaps or just past a run of the catalogue: 3 lies between 2 and 4, 145
    // between 144 and 146, and 32013 follows 32012.
    for (int id : {-1, 0, 3, 99, 145, 147, 202, 1000, 32013, 32021}) {
        const BaseColumns definizione(id);
        EXPECT_EQ(definizione.GetNrCampoDati(), -1) << id;
        EXPECT_TRUE(definizione.GetSourceText().isEmpty()) << id;
        EXPECT_STREQ(definizione.GetContext(), "BaseColumns");

        const TipoColonna colonna = BaseColumns::createBaseColumn(id, kDocumento, 0x10, 300);
        // The 0x10 and 300 passed above have no effect for an unknown id. The column reports field
        // 0, while the definition reports -1.
        EXPECT_EQ(colonna, TipoColonna()) << id;
        EXPECT_EQ(colonna.GetNrCampoDati(), 0);
        EXPECT_TRUE(colonna.IsValid());
        EXPECT_EQ(colonna.GetTipoCampo(), TipoDefCampo::TESTO);
    }
}

TEST(BaseColumns, TranslatesThroughTheLanguageModule)
{
    // A catalogue key is the context, a bar and the source text, and the translation is split at
    // the semicolons like the source. The entry for Notes sits under StatisticsColumns, so it must
    // not match here.
    const LangModule italiano(
        new CatalogueTranslator(
            {{U("BaseColumns|RowId;Id;Row Id"), U("IdRiga;Id;Id della riga")},
             {U("BaseColumns|Description;Description"), U("Descrizione;Descrizione")},
             {U("StatisticsColumns|Notes;Notes;Notes"), U("Wrong;Wrong")}}),
        U("test_it.qm"));
    const ParametriColonne documento(CArrotonda(2, CArrotonda::ARROT_HALF_UP), &italiano);

    const TipoColonna rowId = BaseColumns::createBaseColumn(100, documento);
    EXPECT_EQ(rowId.GetNomeCampo(), U("IdRiga"));
    // The XML name keeps the source text while the displayed name is translated.
    EXPECT_EQ(rowId.GetNomeCampoXML(), U("RowId"));
    EXPECT_EQ(rowId.GetIntestazione1(), U("Id"));
    EXPECT_EQ(rowId.GetDescrizione(), U("Id della riga"));

    // The last argument is a pattern for the header: %1 is replaced by the translated header,
    // giving Descrizione (CHF). The field name does not take the pattern.
    const TipoColonna descrizione =
        BaseColumns::createBaseColumn(102, documento, 0, 0, U("%1 (CHF)"));
    EXPECT_EQ(descrizione.GetNomeCampo(), U("Descrizione"));
    EXPECT_EQ(descrizione.GetNomeCampoXML(), U("Description"));
    EXPECT_EQ(descrizione.GetIntestazione1(), U("Descrizione (CHF)"));

    // A text of another context is not taken; no translation keeps the English text.
    const TipoColonna note = BaseColumns::createBaseColumn(103, documento);
    EXPECT_EQ(note.GetNomeCampo(), U("Notes"));
    EXPECT_EQ(note.GetIntestazione1(), U("Notes"));
}

namespace {
// Lists the field numbers in column order, so comparing two results checks the sequence as well as
// the content.
QVector<int> Ncd(const Vista &vista)
{
    QVector<int> ncd;
    for (const TipoColonna &colonna : vista.GetColonne())
        ncd.append(colonna.GetNrCampoDati());
    return ncd;
}
} // namespace

TEST(BaseColumns, CreaVistaBaseReplacesViewOne)
{
    ListaViste viste;
    Vista vecchia;
    vecchia.SetNrVista(1);
    vecchia.AggiungiColonna(BaseColumns::createBaseColumn(201, kDocumento));
    viste.AggiungiVista(vecchia);
    Vista seconda;
    seconda.SetNrVista(2);
    seconda.AggiungiColonna(BaseColumns::createBaseColumn(103, kDocumento));
    viste.AggiungiVista(seconda);

    // Six ids give four columns: the second 100 is a duplicate and 3 is unknown, so both are
    // skipped and the rest keep their order. Column 201 of the old view one goes, while view two
    // stays as it was.
    BaseColumns::CreaVistaBase(viste, {100, 102, 100, 3, 1, 144}, kDocumento);

    ASSERT_EQ(viste.Count(), 2);
    const Vista uno = viste.GetVista(1);
    EXPECT_EQ(uno.GetNrVista(), 1);
    EXPECT_EQ(Ncd(uno), (QVector<int>{100, 102, 1, 144}));
    EXPECT_EQ(uno.GetColonnaByNcd(144), BaseColumns::createBaseColumn(144, kDocumento));
    // The list's own fields follow view one; column 103, present only in view two, is not among
    // them.
    EXPECT_EQ(Ncd(viste.GetCampi()), Ncd(uno));
    EXPECT_EQ(Ncd(viste.GetVista(2)), (QVector<int>{103}));
}

TEST(BaseColumns, CreaVistaBaseAddsViewOneWhenMissing)
{
    ListaViste viste;
    BaseColumns::CreaVistaBase(viste, {4}, kDocumento);
    ASSERT_EQ(viste.Count(), 1);
    EXPECT_EQ(viste.GetNrVistaAt(0), 1);
    EXPECT_EQ(Ncd(viste.GetVista(1)), (QVector<int>{4}));

    // An empty request still replaces the view, which stays in the list with no columns instead of
    // being removed.
    BaseColumns::CreaVistaBase(viste, {}, kDocumento);
    ASSERT_EQ(viste.Count(), 1);
    EXPECT_EQ(viste.GetVista(1).Count(), 0);
}

TEST(BaseColumns, CreaVistaBaseOnATableAnnouncesTheReset)
{
    KorCartella documento;
    KDTabDati tabella(&documento, 20000);
    // The spy must be attached before the call, or it would miss the signal. Three columns cause
    // one reset, not one each.
    QSignalSpy reset(&tabella, &KDTabDati::ResetTable);

    BaseColumns::CreaVistaBase(tabella, {100, 101, 102}, kDocumento);

    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(Ncd(tabella.GetListaViste().GetVista(1)), (QVector<int>{100, 101, 102}));
    EXPECT_TRUE(tabella.NcdExist(101));
}
