/*
 * Checks the information rows that describe a document: rows added straight to a ListaInfo, rows
 * gathered from a whole KorCartella, and the work table made from them. The fixture gives the
 * document an application whose callback hands two small tables back to the document, so
 * GetInfoFile runs from the document to the application and back through AggiungiInfoTabella. The
 * table hashes feed a running total in the ListaInfo, so the order of the tables shows in the
 * result. Several tests expect rows at fixed positions, which a row inserted early in the list
 * would shift.
 */
#include "base/document/listainfo.h"

#include "base/table/kdtabdati.h"
#include "base/services/koraction.h"
#include "base/document/korcartella.h"
#include "base/table/listaviste.h"
#include "base/table/statisticscolumns.h"
#include "base/table/stileriga.h"
#include "system/apptext.h"
#include "system/carrotonda.h"
#include "system/hashcalcola.h"
#include "tests/support/qstringprinter.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace {

using S = StatisticsColumns;

QString Campo(const RigaList &righe, int riga, int ncd)
{
    return righe.At(riga).CampoDatiGetString(ncd);
}

// Index of the first row whose id (field 1001) is the text; -1 when none.
int RigaDiId(const RigaList &righe, const QString &id)
{
    int indice = -1;
    return righe.TrovaRiga(S::CD_STAT_ID, id, indice) ? indice : -1;
}

// An application that reports the given tables, hashed over fields 100 and 102.
class AppInfo : public KorAction
{
public:
    using KorAction::KorAction;
    // The tables are reported in vector order, and that order decides the total hash. GetCartella
    // leads back to the document, which adds the rows of each table to the same info object.
    void AggiungiInfoFile(ListaInfo &info) override
    {
        ContCampo campi;
        // Keys 1 and 2 are just positions; the values are the field numbers to hash. The test that
        // recomputes the total builds the same set, so a change here has to be made there too.
        campi.SetInt(1, 100);
        campi.SetInt(2, 102);
        // An empty ContCampo means no fields to hash: the table then gets no hash rows and adds
        // nothing to the total.
        for (KDTabDati *tabella : tabelle)
            GetCartella()->AggiungiInfoTabella(&info, tabella, conHash ? campi : ContCampo());
    }
    std::vector<KDTabDati *> tabelle;
    bool conHash = true;
};

KDTabDati *NuovaTabella(KorCartella &documento, int id, const char *nome, int righe)
{
    auto *tabella = new KDTabDati(&documento, id);
    tabella->SetNome(QString::fromUtf8(nome));
    tabella->SetNomeXml(QString::fromUtf8(nome));
    RigaList &lista = tabella->GetRigaList(RigaList::IdListaBase);
    // Values depend on the row index alone: three rows give 1000, 1001, 1002 in field 100 and Row
    // 0, Row 1, Row 2 in field 102. Two tables with the same row count would hold equal values,
    // and swapping them could then leave the total hash unchanged, so keep the counts different.
    for (int i = 0; i < righe; ++i) {
        TipoRiga riga;
        riga.CampoDatiSetString(100, QString::number(1000 + i));
        riga.CampoDatiSetString(102, QStringLiteral("Row %1").arg(i));
        lista.AppendRiga(riga, true);
    }
    documento.AggiungiDataUnit(tabella);
    return tabella;
}

class InfoDocumento : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_app = new AppInfo(&m_documento, nullptr);
        m_documento.SetApplicazione(m_app);
        m_documento.GetParametri().arrotonda = CArrotonda(2, 3);
        m_conti = NuovaTabella(m_documento, 100, "Accounts", 3);
        m_movimenti = NuovaTabella(m_documento, 101, "Transactions", 2);
        m_app->tabelle = {m_conti, m_movimenti};
    }

    // Every call starts from a new ListaInfo, so the hash chain begins empty and calls don't add
    // up. The total is kept in m_hashTotale as a side effect, because the ListaInfo that holds it
    // ends with this function; the next call overwrites it.
    RigaList Info()
    {
        ListaInfo info(&m_documento);
        m_documento.GetInfoFile(&info);
        m_hashTotale = info.GetHashTotale();
        return info.GetRighe();
    }

    KorCartella m_documento;
    AppInfo *m_app = nullptr;
    KDTabDati *m_conti = nullptr;
    KDTabDati *m_movimenti = nullptr;
    QString m_hashTotale;
};

// No document is needed to add single rows. One label gives the id FileSize in both its forms and
// the separate description File size, while the section comes from the SetSezione call made
// beforehand.
TEST(ListaInfo, label_gives_ids_from_translation_and_source_and_description)
{
    ListaInfo info(nullptr);
    info.SetSezione(AppText(AppText::STAT_SECTION_BASE));
    info.AggiungiTesto(AppText(AppText::STAT_CARTELLA_FILESIZE), QStringLiteral("12"));
    info.AggiungiTitolo(AppText(AppText::STAT_TITOLO), QString());

    const RigaList &righe = info.GetRighe();
    ASSERT_EQ(righe.Count(), 2);
    EXPECT_EQ(Campo(righe, 0, S::CD_STAT_SECTION_TEXT), QStringLiteral("Base"));
    EXPECT_EQ(Campo(righe, 0, S::CD_STAT_SECTION_XML), QStringLiteral("Base"));
    EXPECT_EQ(Campo(righe, 0, S::CD_STAT_ID), QStringLiteral("FileSize"));
    EXPECT_EQ(Campo(righe, 0, S::CD_STAT_ID_XML), QStringLiteral("FileSize"));
    EXPECT_EQ(Campo(righe, 0, S::CD_STAT_DESCRIPTION), QStringLiteral("File size"));
    EXPECT_EQ(Campo(righe, 0, S::CD_STAT_VALUE), QStringLiteral("12"));
    EXPECT_EQ(Campo(righe, 0, S::CD_STAT_VALUE_XML), QStringLiteral("12"));
    EXPECT_EQ(righe.At(0).stile, 0);
    // A one-part label is its own description; the title is bold and has no value.
    EXPECT_EQ(Campo(righe, 1, S::CD_STAT_DESCRIPTION), QStringLiteral("File info"));
    // The title was added with an empty string, and the field is left unset rather than set to
    // empty text.
    EXPECT_FALSE(righe.At(1).campiDati.HasValore(S::CD_STAT_VALUE));
    EXPECT_TRUE(StileRiga::IsGrassetto(righe.At(1).stile));
}

TEST(ListaInfo, values_by_kind)
{
    ListaInfo info(nullptr);
    info.AggiungiDataOra(
        AppText(AppText::STAT_DATE), QStringLiteral("20240301"), ListaInfo::TipoData);
    // The compact time reads as 08, 05, 09 and three more digits, which gives 08:05:09 on display.
    // The XML form may go on after the seconds, hence the prefix check further down.
    info.AggiungiDataOra(
        AppText(AppText::STAT_TIME), QStringLiteral("080509000"), ListaInfo::TipoOra);
    // A zero leaves the value field unset here, but the row itself is still added, so the rows
    // after it keep their positions.
    info.AggiungiNumero(AppText(AppText::STAT_CREAZIONE_GR), 0);
    info.AggiungiSiNo(AppText(AppText::STAT_CARTELLA_FILEPWDPROTECTED), true);
    // With free text instead of a label, the id is derived from the text: Closing date loses its
    // space and becomes ClosingDate.
    info.AggiungiDataOraTesto(
        QStringLiteral("Closing date"), QStringLiteral("20241231"), ListaInfo::TipoData);

    const RigaList &righe = info.GetRighe();
    EXPECT_EQ(Campo(righe, 0, S::CD_STAT_VALUE_XML), QStringLiteral("2024-03-01"));
    EXPECT_TRUE(Campo(righe, 0, S::CD_STAT_VALUE).contains(QStringLiteral("2024")));
    EXPECT_EQ(Campo(righe, 1, S::CD_STAT_VALUE), QStringLiteral("08:05:09"));
    EXPECT_TRUE(Campo(righe, 1, S::CD_STAT_VALUE_XML).startsWith(QStringLiteral("08:05:09")));
    EXPECT_FALSE(righe.At(2).campiDati.HasValore(S::CD_STAT_VALUE));
    EXPECT_EQ(Campo(righe, 3, S::CD_STAT_VALUE), QStringLiteral("Yes"));
    EXPECT_EQ(Campo(righe, 3, S::CD_STAT_VALUE_XML), QStringLiteral("Yes"));
    EXPECT_EQ(Campo(righe, 4, S::CD_STAT_DESCRIPTION), QStringLiteral("Closing date"));
    EXPECT_EQ(Campo(righe, 4, S::CD_STAT_ID), QStringLiteral("ClosingDate"));
    EXPECT_EQ(Campo(righe, 4, S::CD_STAT_ID_XML), QStringLiteral("ClosingDate"));
    EXPECT_EQ(Campo(righe, 4, S::CD_STAT_VALUE_XML), QStringLiteral("2024-12-31"));
}

// The total is a chain: each step hashes the previous total followed by the new hash. The first
// hash has no previous total and is joined to itself, so aaa gives the MD5 of aaaaaa, and bbb then
// gives the MD5 of that digest followed by bbb.
TEST(ListaInfo, total_hash_chains_in_order)
{
    const QString a = QStringLiteral("aaa");
    const QString b = QStringLiteral("bbb");
    ListaInfo ab(nullptr);
    // An empty hash is skipped and does not start the chain; the next one, aaa, still counts as
    // the first.
    ab.AggiungiHash(QString());
    EXPECT_TRUE(ab.GetHashTotale().isEmpty());
    ab.AggiungiHash(a);
    const QString primo = HashCalcola::HashString(a + a, HashCalcola::MetodoMd5);
    EXPECT_EQ(ab.GetHashTotale(), primo);
    ab.AggiungiHash(b);
    EXPECT_EQ(ab.GetHashTotale(), HashCalcola::HashString(primo + b, HashCalcola::MetodoMd5));
    EXPECT_EQ(ab.GetHashTotale().size(), 32);
    EXPECT_EQ(ab.GetHashTotale(), ab.GetHashTotale().toLower());

    ListaInfo ba(nullptr);
    ba.AggiungiHash(b);
    ba.AggiungiHash(a);
    EXPECT_NE(ab.GetHashTotale(), ba.GetHashTotale());
}

// Positions are part of the expectation: rows 0 to 5 are the base section, row 6 is a separator
// and the file rows start at 7.
TEST_F(InfoDocumento, base_rows_in_order)
{
    const RigaList righe = Info();
    QStringList ids;
    for (int i = 0; i < 7; ++i)
        ids << Campo(righe, i, S::CD_STAT_ID_XML);
    EXPECT_EQ(ids,
              (QStringList{QStringLiteral("FileInfo"),
                           QStringLiteral("Date"),
                           QStringLiteral("Time"),
                           QStringLiteral("ProgramVersion"),
                           QStringLiteral("HashAlgorithm"),
                           QStringLiteral("HashTotal"),
                           QString()}));
    EXPECT_TRUE(righe.At(6).IsVuota());
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Campo(righe, i, S::CD_STAT_SECTION_XML), QStringLiteral("Base")) << i;

    const QStringList seguito{QStringLiteral("File"),
                              QStringLiteral("FileName"),
                              QStringLiteral("DateLastSaved"),
                              QStringLiteral("TimeLastSaved"),
                              QStringLiteral("FileSize"),
                              QStringLiteral("FilePwdProtected"),
                              QStringLiteral("HeaderLeft"),
                              QStringLiteral("HeaderRight"),
                              QStringLiteral("DecimalsAmounts"),
                              QStringLiteral("RoundingType"),
                              QStringLiteral("Language"),
                              QStringLiteral("LanguageCreation"),
                              QStringLiteral("CreateProgramVersion"),
                              QStringLiteral("LastSavedProgramVersion"),
                              QStringLiteral("MaxSavedProgramVersion"),
                              QStringLiteral("SavedProgramVersionCompatibility"),
                              QStringLiteral("FileType"),
                              QStringLiteral("FileTypeGroup"),
                              QStringLiteral("FileTypeNumber"),
                              QStringLiteral("FileTypeVersion"),
                              QStringLiteral("Company")};
    for (int i = 0; i < seguito.size(); ++i)
        EXPECT_EQ(Campo(righe, 7 + i, S::CD_STAT_ID_XML), seguito.at(i)) << i;
    // Row 7 + 21 - 1 = 27 is Company, which already belongs to the next section; no separator row
    // comes before it.
    EXPECT_EQ(Campo(righe, 7 + seguito.size() - 1, S::CD_STAT_SECTION_XML),
              QStringLiteral("AccountingDataBase"));
}

// The document has never been saved: the name, date and time rows are present but without a value,
// whereas the file size is written as 0 and the password row as No.
TEST_F(InfoDocumento, untitled_document_file_rows)
{
    const RigaList righe = Info();
    const int nome = RigaDiId(righe, QStringLiteral("FileName"));
    ASSERT_GE(nome, 0);
    EXPECT_FALSE(righe.At(nome).campiDati.HasValore(S::CD_STAT_VALUE));
    EXPECT_FALSE(righe.At(RigaDiId(righe, QStringLiteral("DateLastSaved")))
                     .campiDati.HasValore(S::CD_STAT_VALUE));
    EXPECT_FALSE(righe.At(RigaDiId(righe, QStringLiteral("TimeLastSaved")))
                     .campiDati.HasValore(S::CD_STAT_VALUE));
    EXPECT_EQ(Campo(righe, RigaDiId(righe, QStringLiteral("FileSize")), S::CD_STAT_VALUE),
              QStringLiteral("0"));
    const int password = RigaDiId(righe, QStringLiteral("FilePwdProtected"));
    EXPECT_EQ(Campo(righe, password, S::CD_STAT_VALUE_XML), QStringLiteral("No"));
    EXPECT_EQ(Campo(righe, RigaDiId(righe, QStringLiteral("DecimalsAmounts")), S::CD_STAT_VALUE),
              QStringLiteral("2"));
}

// The value is the mode number, a colon and the mode's text. The XML value has the same prefix 3:,
// but what follows is checked just for not being empty.
TEST_F(InfoDocumento, rounding_row_names_the_mode)
{
    const RigaList righe = Info();
    const int riga = RigaDiId(righe, QStringLiteral("RoundingType"));
    ASSERT_GE(riga, 0);
    EXPECT_EQ(Campo(righe, riga, S::CD_STAT_VALUE),
              QStringLiteral("3:") + CArrotonda::GetModeText(3));
    EXPECT_EQ(Campo(righe, riga, S::CD_STAT_VALUE_XML).left(2), QStringLiteral("3:"));
    EXPECT_GT(Campo(righe, riga, S::CD_STAT_VALUE_XML).size(), 2);
}

// Keys and values are paired by index. With indexes 1 and 3 in use, the row for index n is titolo
// + n, and the unused index 2 still takes a row.
TEST_F(InfoDocumento, free_variables_with_a_gap)
{
    ParametriCartella &base = m_documento.GetParametri();
    base.ccVarLibereChiave.SetValore(1, QStringLiteral("Project code"));
    base.ccVarLibereValore.SetValore(1, QStringLiteral("P-17"));
    base.ccVarLibereChiave.SetValore(3, QStringLiteral("Region"));
    base.ccVarLibereValore.SetValore(3, QStringLiteral("North"));

    const RigaList righe = Info();
    int titolo = -1;
    ASSERT_TRUE(righe.TrovaRiga(S::CD_STAT_ID_XML, QStringLiteral("FreeTexts"), titolo));
    EXPECT_TRUE(righe.At(titolo - 1).IsVuota());
    EXPECT_TRUE(StileRiga::IsGrassetto(righe.At(titolo).stile));
    EXPECT_EQ(Campo(righe, titolo + 1, S::CD_STAT_ID), QStringLiteral("ProjectCode"));
    EXPECT_EQ(Campo(righe, titolo + 1, S::CD_STAT_DESCRIPTION), QStringLiteral("Project code"));
    EXPECT_EQ(Campo(righe, titolo + 1, S::CD_STAT_VALUE_XML), QStringLiteral("P-17"));
    EXPECT_EQ(righe.At(titolo + 1).stile, 0);
    // Index 2 has neither key nor value. Its row keeps the section name, so it isn't a blank
    // separator, and Region stays at titolo + 3.
    EXPECT_FALSE(righe.At(titolo + 2).campiDati.HasValore(S::CD_STAT_ID));
    EXPECT_FALSE(righe.At(titolo + 2).campiDati.HasValore(S::CD_STAT_VALUE));
    EXPECT_EQ(Campo(righe, titolo + 2, S::CD_STAT_SECTION_XML), QStringLiteral("FreeTexts"));
    EXPECT_EQ(Campo(righe, titolo + 3, S::CD_STAT_ID), QStringLiteral("Region"));
    EXPECT_TRUE(righe.At(titolo + 4).IsVuota());
}

TEST_F(InfoDocumento, table_rows_and_total_hash)
{
    // Locks one row of three. It has to happen before Info so that the count of locked rows and
    // their own hash show up in the block.
    m_conti->GetRigaList(RigaList::IdListaBase).At(1).protezione = 2;
    const RigaList righe = Info();

    int nome = -1;
    // The ids are the same for both tables, so the block is found by the value of its name row.
    // The ten rows from there on belong to Accounts.
    ASSERT_TRUE(righe.TrovaRiga(S::CD_STAT_VALUE, QStringLiteral("Accounts"), nome));
    EXPECT_EQ(Campo(righe, nome, S::CD_STAT_ID_XML), QStringLiteral("TableName"));
    EXPECT_EQ(Campo(righe, nome, S::CD_STAT_SECTION_XML), QStringLiteral("Accounts"));
    EXPECT_TRUE(righe.At(nome - 1).IsVuota());
    QStringList ids;
    QStringList valori;
    for (int i = nome; i < nome + 10; ++i) {
        ids << Campo(righe, i, S::CD_STAT_ID_XML);
        valori << Campo(righe, i, S::CD_STAT_VALUE);
    }
    EXPECT_EQ(ids,
              (QStringList{QStringLiteral("TableName"),
                           QStringLiteral("TableNameXml"),
                           QStringLiteral("TableHeader"),
                           QStringLiteral("CountRows"),
                           QStringLiteral("HashComplete"),
                           QStringLiteral("CountRowsError"),
                           QStringLiteral("CountRowsWarning"),
                           QStringLiteral("CountRowsProtected"),
                           QStringLiteral("CountRowsLocked"),
                           QStringLiteral("HashRowsLocked")}));
    EXPECT_EQ(valori.at(3), QStringLiteral("3"));
    EXPECT_EQ(valori.at(4).size(), 32);
    EXPECT_EQ(valori.at(5), QStringLiteral("0"));
    EXPECT_EQ(valori.at(8), QStringLiteral("1"));

    // The total row carries the chain of the tables' hashes, in the order they were added.
    ContCampo campi;
    campi.SetInt(1, 100);
    campi.SetInt(2, 102);
    const int metodo = m_documento.GetParametri().hashMethod;
    ListaInfo atteso(nullptr);
    // Accounts adds two links, first the hash taken with false and then the one with true for its
    // locked row; Transactions has no locked row and adds one. Leaving out or moving the middle
    // link would change the final digest.
    atteso.AggiungiHash(m_conti->GetRighe().CalcolaHashCampi(campi, false, metodo));
    atteso.AggiungiHash(m_conti->GetRighe().CalcolaHashCampi(campi, true, metodo));
    atteso.AggiungiHash(m_movimenti->GetRighe().CalcolaHashCampi(campi, false, metodo));
    // Without this check two empty totals would compare equal and the test would prove nothing.
    ASSERT_FALSE(atteso.GetHashTotale().isEmpty());
    EXPECT_EQ(m_hashTotale, atteso.GetHashTotale());
    const int totale = RigaDiId(righe, QStringLiteral("HashTotal"));
    EXPECT_EQ(Campo(righe, totale, S::CD_STAT_VALUE), atteso.GetHashTotale());
    EXPECT_EQ(Campo(righe, totale, S::CD_STAT_VALUE_XML), atteso.GetHashTotale());
}

TEST_F(InfoDocumento, total_hash_is_stable_and_depends_on_table_order)
{
    Info();
    const QString primo = m_hashTotale;
    Info();
    EXPECT_EQ(m_hashTotale, primo);
    ASSERT_EQ(m_hashTotale.size(), 32);

    m_app->tabelle = {m_movimenti, m_conti};
    Info();
    EXPECT_NE(m_hashTotale, primo);
}

// With no fields to hash, the hash rows of the tables disappear altogether, while the HashTotal
// row stays in place without a value. A reader of the list has to tell a missing row, index -1,
// from an unset value.
TEST_F(InfoDocumento, tables_without_hash_fields_leave_the_total_empty)
{
    m_app->conHash = false;
    const RigaList righe = Info();
    EXPECT_TRUE(m_hashTotale.isEmpty());
    EXPECT_EQ(RigaDiId(righe, QStringLiteral("HashComplete")), -1);
    EXPECT_EQ(RigaDiId(righe, QStringLiteral("HashRowsLocked")), -1);
    EXPECT_FALSE(righe.At(RigaDiId(righe, QStringLiteral("HashTotal")))
                     .campiDati.HasValore(S::CD_STAT_VALUE));
}

TEST_F(InfoDocumento, work_table_is_reused_read_only_with_two_views)
{
    KDTabDati *tabella = m_documento.CreaTabellaInfoFile();
    ASSERT_NE(tabella, nullptr);
    EXPECT_EQ(tabella->GetId(), KorCartella::IdTabellaLavoro);
    const int righe = tabella->GetNumeroRighe();
    EXPECT_GT(righe, 40);
    EXPECT_TRUE(tabella->IsSolaLettura());
    EXPECT_EQ(tabella->GetNomeXml(), QStringLiteral("FileInfo"));
    EXPECT_EQ(tabella->GetOrdine(), 990);

    // A second call must return the same table, without a new data unit and without appending: an
    // equal row count shows that the old rows were replaced, not added to.
    const int unita = m_documento.GetNumeroDataUnit();
    EXPECT_EQ(m_documento.CreaTabellaInfoFile(), tabella);
    EXPECT_EQ(m_documento.GetNumeroDataUnit(), unita);
    EXPECT_EQ(tabella->GetNumeroRighe(), righe);

    const ListaViste &viste = tabella->GetListaViste();
    ASSERT_EQ(viste.Count(), 2);
    const Vista base = viste.GetVista(1);
    const Vista completa = viste.GetVista(2);
    EXPECT_EQ(base.GetNomeVistaXML(), QStringLiteral("Base"));
    EXPECT_EQ(completa.GetNomeVistaXML(), QStringLiteral("Complete"));
    QList<int> ordine;
    for (const TipoColonna &c : base.GetColonne())
        ordine << c.GetNrCampoDati();
    // The base view lists all ten columns, including the ones it hides; the loops below show that
    // 1002, 1003 and 1006 are visible in the complete view alone.
    EXPECT_EQ(ordine, (QList<int>{1, 2, 4, 1000, 1001, 1004, 1005, 1002, 1003, 1006}));
    for (int ncd : {1002, 1003, 1006}) {
        EXPECT_FALSE(base.GetColonnaByNcd(ncd).IsVisible()) << ncd;
        EXPECT_TRUE(completa.GetColonnaByNcd(ncd).IsVisible()) << ncd;
    }
    for (int ncd : {1000, 1001, 1004, 1005})
        EXPECT_TRUE(base.GetColonnaByNcd(ncd).IsVisible()) << ncd;
}

TEST_F(InfoDocumento, export_ids_come_from_section_and_row_id)
{
    KDTabDati *tabella = m_documento.CreaTabellaInfoFile();
    ASSERT_NE(tabella, nullptr);
    // Fills field 1 of the rows with prefix, section and row id joined by underscores, as in
    // P_Base_FileInfo. The section keeps the TableName rows of the two tables apart.
    tabella->CreaIdRighe(QStringLiteral("P"));
    const RigaList &righe = tabella->GetRighe();
    const auto id = [&righe](int riga) {
        return righe.At(riga).CampoDatiGetString(1);
    };
    EXPECT_EQ(id(0), QStringLiteral("P_Base_FileInfo"));
    EXPECT_EQ(id(1), QStringLiteral("P_Base_Date"));
    // Separator rows carry nothing to name.
    EXPECT_TRUE(id(6).isEmpty());
    QStringList tabelle;
    QStringList tutti;
    for (int i = 0; i < righe.Count(); ++i) {
        if (Campo(righe, i, S::CD_STAT_ID_XML) == QLatin1String("TableName"))
            tabelle << id(i);
        if (!id(i).isEmpty())
            tutti << id(i);
    }
    EXPECT_EQ(tabelle,
              (QStringList{QStringLiteral("P_Accounts_TableName"),
                           QStringLiteral("P_Transactions_TableName")}));
    // removeDuplicates returns how many entries it removed, so 0 means that all ids are distinct.
    EXPECT_EQ(tutti.removeDuplicates(), 0);
}

TEST_F(InfoDocumento, title_names_the_work_table)
{
    ListaInfo info(&m_documento);
    // Title and visibility are set before GetInfoFile, and the table found in the list afterwards
    // carries both: its XML name comes from the title instead of being FileInfo, and it is hidden.
    info.SetTitolo(AppText(AppText::STAT_VARIA_LOCK_SECTION));
    info.SetVisibile(false);
    m_documento.GetInfoFile(&info);
    ASSERT_NE(info.GetTabella(), nullptr);
    EXPECT_EQ(info.GetTabella()->GetNomeXml(), QStringLiteral("LockTransactions"));
    EXPECT_FALSE(info.GetTabella()->IsVisibile());
}

} // namespace
