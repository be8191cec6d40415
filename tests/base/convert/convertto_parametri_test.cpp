/*
 * Checks the export parameter record in four areas: command options, format lookup by name, the
 * reset from a document, and the round trip through XML. Options and names are table-driven, with
 * one test body running over an array of cases. The remaining tests share a fixture document, and
 * call Inizializza before they look at items, because the reset is what lists the document's
 * tables. Changes made to that document between two resets show which state belongs to a record
 * and which is read afresh.
 */
#include "base/convert/convertto_parametri.h"

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "system/contcampo.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <QMap>

#include <gtest/gtest.h>

namespace {

using P = ConvertTo_Parametri;

// One command option and its effect on one flag. The flag is preset to prima before parsing, so a
// case can tell "left alone" from "set to the value it already had".
struct OpzioneCase
{
    const char *chiave;
    const char *valore;
    // A pointer to member, so that a single test body can preset and read whichever bool the case
    // names.
    bool P::*flag;
    bool prima;
    bool atteso;
};
class ConvertToParametriOpzioni : public ::testing::TestWithParam<OpzioneCase>
{};

TEST_P(ConvertToParametriOpzioni, UpperCaseSetsLowerCaseClearsAndWins)
{
    const OpzioneCase &c = GetParam();
    // Parsing the options needs no document, hence the null pointer.
    P parametri(P::FORMATO_HTML, nullptr);
    parametri.*c.flag = c.prima;
    parametri.LeggiParametriComando({{QLatin1String(c.chiave), QLatin1String(c.valore)}});
    EXPECT_EQ(parametri.*c.flag, c.atteso);
}

// A letter counts only together with its key: "a" under export_include clears ricalcolaTutto,
// while "A" under export_op_txt sets soloColonneVisibili. "Ah" is listed twice because it changes
// two flags, A switching one on and h switching another off. In "aA" the capital comes last and
// the flag still ends false, so lower case wins whatever the order. The empty value leaves a flag
// at true.
const OpzioneCase kOpzioni[] = {
    {"export_op_html", "Ah", &P::useStyleSheet, false, true},
    {"export_op_html", "Ah", &P::esportaComeDati, true, false},
    {"export_op_html", "aA", &P::useStyleSheet, true, false},
    {"export_op_html", "", &P::useStyleSheet, true, true},
    {"export_include", "a", &P::ricalcolaTutto, true, false},
    {"export_include", "B", &P::includiStat, false, true},
    {"export_op_excel", "D", &P::proteggiTabelle, false, true},
    {"export_op_xml", "b", &P::includiViewList, true, false},
    {"export_op_txt", "A", &P::soloColonneVisibili, false, true},
};
// GoogleTest requires unique case names, and "Ah" occurs twice, so a name cannot consist of the
// value alone.
INSTANTIATE_TEST_SUITE_P(Casi,
                         ConvertToParametriOpzioni,
                         ::testing::ValuesIn(kOpzioni),
                         korvel::NomiCasi(&OpzioneCase::valore));

TEST(ConvertToParametri, LaterGroupsWinAndAbsentKeysChangeNothing)
{
    P parametri(P::FORMATO_HTML, nullptr);
    parametri.csFileName = QStringLiteral("kept.html");
    // Two groups address the same flag here: D under export_op_html sets soloColonneVisibili and a
    // under export_op_txt clears it. The text group is applied later, so false remains.
    parametri.LeggiParametriComando({{QStringLiteral("export_op_html"), QStringLiteral("D")},
                                     {QStringLiteral("export_op_txt"), QStringLiteral("a")},
                                     {QStringLiteral("export_ss"), QStringLiteral("my.css")}});
    EXPECT_FALSE(parametri.soloColonneVisibili);
    EXPECT_EQ(parametri.csFileNameStyleSheet, QStringLiteral("my.css"));
    // The first call had no cmd_p1, so the name assigned beforehand survives. The second call
    // passes only that key and replaces it.
    EXPECT_EQ(parametri.csFileName, QStringLiteral("kept.html"));
    parametri.LeggiParametriComando({{QStringLiteral("cmd_p1"), QStringLiteral("new.html")}});
    EXPECT_EQ(parametri.csFileName, QStringLiteral("new.html"));
}

struct NomeCase
{
    const char *nome;
    // The number GetTipoDaNome must return, with 0 for a name it does not accept.
    int formato;
};
class ConvertToParametriNomi : public ::testing::TestWithParam<NomeCase>
{};

TEST_P(ConvertToParametriNomi, ExactNamesOnly)
{
    EXPECT_EQ(P::GetTipoDaNome(QLatin1String(GetParam().nome)), GetParam().formato);
}

// Matching is case-sensitive: "excel" gives 3 but "Excel" gives 0, as does the empty name.
constexpr NomeCase kNomi[] = {
    {"html", 1},
    {"xml", 2},
    {"excel", 3},
    {"pdf", 5},
    {"jcsv", 9},
    {"Excel", 0},
    {"ods", 0},
    {"txt", 0},
    {"", 0},
};
INSTANTIATE_TEST_SUITE_P(Casi,
                         ConvertToParametriNomi,
                         ::testing::ValuesIn(kNomi),
                         korvel::NomiCasi(&NomeCase::nome));

// A document with a file path, one heading and three tables, chosen because the reset treats each
// table differently.
class ConvertToParametriDocumento : public ::testing::Test
{
protected:
    ConvertToParametriDocumento()
    {
        documento.GetTipoFile().SetNomeFile(QStringLiteral("/data/books.ac2"));
        documento.GetParametri().Intestazione1 = QStringLiteral("Company");
        for (const int id : {KorCartella::IdTabellaSyskey, KorCartella::IdTabellaDocumenti, 103}) {
            // The tables are handed to documento, and the fixture keeps no pointer to them.
            auto *tabella = new KDTabDati(&documento, id);
            tabella->SetNome(QStringLiteral("T%1").arg(id));
            documento.AggiungiDataUnit(tabella);
        }
    }
    KorCartella documento;
};

TEST_F(ConvertToParametriDocumento, ResetListsTablesAndProposesTheFileName)
{
    P excel(P::FORMATO_EXCEL, &documento);
    excel.Inizializza();
    // The proposal is built from the document's own name: /data/books.ac2 becomes books.excel.xls,
    // and the absolute form puts it in the document's folder.
    EXPECT_EQ(excel.csFileName, QStringLiteral("books.excel.xls"));
    EXPECT_EQ(excel.GetNomeFileAssoluto(&documento), QStringLiteral("/data/books.excel.xls"));
    EXPECT_EQ(excel.csIntestazione1, QStringLiteral("Company"));
    EXPECT_FALSE(excel.shellExecute);
    EXPECT_TRUE(excel.includiFieldList);
    // Three outcomes for three tables: the Syskey table is not listed at all, the Documenti table
    // is listed but unticked, and 103 is listed and ticked.
    EXPECT_EQ(excel.TrovaItem(KorCartella::IdTabellaSyskey), nullptr);
    ASSERT_NE(excel.TrovaItem(KorCartella::IdTabellaDocumenti), nullptr);
    EXPECT_FALSE(excel.IsItemPrint(KorCartella::IdTabellaDocumenti));
    EXPECT_TRUE(excel.IsItemPrint(103));

    P testo(P::FORMATO_TESTO, &documento);
    testo.Inizializza();
    EXPECT_EQ(testo.csFileName, QStringLiteral("books.html"));
    EXPECT_TRUE(testo.esportaComeDati);
    // shellExecute starts true for HTML but false for Excel above, so this default depends on the
    // format.
    P html(P::FORMATO_HTML, &documento);
    html.Inizializza();
    EXPECT_TRUE(html.shellExecute);
    EXPECT_TRUE(html.conIndice);
}

TEST_F(ConvertToParametriDocumento, StoredItemsOnlyTickItemsTheRecordHas)
{
    P salvato(P::FORMATO_HTML, &documento);
    salvato.Inizializza();
    salvato.SetItemPrint(103, false);
    salvato.csIntestazione3 = QStringLiteral("third");
    salvato.maxNrPeriodi = 4;
    salvato.shellExecute = false;
    salvato.formatoPagina = QStringLiteral("A4");

    // The document changes after salvato was reset: 104 is new and the Documenti table is gone,
    // while salvato still carries the older list.
    auto *nuova = new KDTabDati(&documento, 104);
    documento.AggiungiDataUnit(nuova);
    documento.RimuoviDataUnitId(KorCartella::IdTabellaDocumenti, false);
    P letto(P::FORMATO_HTML, &documento);
    // The reset has to come before LeggiXml, because reading only adjusts items already listed.
    // Item 103 is stored as off and becomes unticked, 104 is unknown to the XML and keeps its
    // tick, and the stored Documenti item finds no partner and is not added.
    letto.Inizializza();
    const QDomElement xml = salvato.ScriviXml();
    EXPECT_EQ(xml.tagName(), QStringLiteral("ArchiviaOpzioni"));
    letto.LeggiXml(xml);

    EXPECT_FALSE(letto.IsItemPrint(103));
    EXPECT_TRUE(letto.IsItemPrint(104));
    EXPECT_EQ(letto.TrovaItem(KorCartella::IdTabellaDocumenti), nullptr);
    EXPECT_EQ(letto.GetNumeroItem(), 3); // the two tables and the file information
    EXPECT_EQ(letto.csIntestazione3, QStringLiteral("third"));
    EXPECT_EQ(letto.maxNrPeriodi, 4);
    EXPECT_FALSE(letto.shellExecute);
    EXPECT_EQ(letto.formatoPagina, QStringLiteral("A4"));

    // The parent of the element reads alike; a reset clears the page format.
    P dalPadre(P::FORMATO_HTML, &documento);
    dalPadre.Inizializza();
    QDomDocument doc;
    QDomElement padre = doc.createElement(QStringLiteral("root"));
    // xml belongs to another QDomDocument, so a deep copy is imported into doc before it is
    // attached.
    padre.appendChild(doc.importNode(xml, true));
    dalPadre.LeggiXml(padre);
    EXPECT_EQ(dalPadre.csIntestazione3, QStringLiteral("third"));
    dalPadre.Inizializza();
    EXPECT_TRUE(dalPadre.formatoPagina.isEmpty());
}

TEST_F(ConvertToParametriDocumento, FileInformationIsListedWithoutComputingItsRows)
{
    P html(P::FORMATO_HTML, &documento);
    html.Inizializza();
    const P::Item *info = html.TrovaItem(P::ID_ITEM_INFO_FILE);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->IsPrint());
    // The work table is there for the exports that list the document's tables,
    // with the information's views but no rows yet.
    const KDTabDati *lavoro = documento.GetDataUnit(KorCartella::IdTabellaLavoro);
    ASSERT_NE(lavoro, nullptr);
    EXPECT_EQ(lavoro->GetNumeroRighe(), 0);
    EXPECT_TRUE(lavoro->IsSolaLettura());
    // The work table does not appear under its own id; ID_ITEM_INFO_FILE stands for it in the
    // list.
    EXPECT_EQ(html.TrovaItem(KorCartella::IdTabellaLavoro), nullptr);

    // Heading and views as the computed information table has them.
    const QString descrizione = info->GetDescr();
    // Heading and views are taken before CreaTabellaInfoFile runs, so they describe the table
    // while it had no rows.
    const QList<ContCampo> viste = info->GetListaViste();
    KDTabDati *calcolata = documento.CreaTabellaInfoFile();
    ASSERT_NE(calcolata, nullptr);
    EXPECT_GT(calcolata->GetNumeroRighe(), 0);
    EXPECT_EQ(descrizione, calcolata->GetIntestazioneONome());
    // The third argument hands the computed table to the record, whose item must then offer the
    // same views as the one listed without rows.
    P dopo(P::FORMATO_HTML, &documento, calcolata);
    dopo.Inizializza();
    ASSERT_NE(dopo.TrovaItem(P::ID_ITEM_INFO_FILE), nullptr);
    EXPECT_EQ(dopo.TrovaItem(P::ID_ITEM_INFO_FILE)->GetListaViste().size(), viste.size());
    for (int i = 0; i < viste.size(); ++i)
        EXPECT_EQ(dopo.TrovaItem(P::ID_ITEM_INFO_FILE)->GetListaViste().at(i).GetValore(1),
                  viste.at(i).GetValore(1));

    // Rows the work table holds (extracted rows) stay as they are.
    KDTabDati *estratte = documento.GetDataUnit(KorCartella::IdTabellaLavoro);
    RigaList righe;
    righe.idLista = RigaList::IdListaBase;
    TipoRiga riga;
    riga.CampoDatiSetString(1, QStringLiteral("kept"));
    righe.AppendRiga(riga, true);
    estratte->SetRighe(righe);
    P ancora(P::FORMATO_HTML, &documento);
    ancora.Inizializza();
    ASSERT_EQ(estratte->GetNumeroRighe(), 1);
    EXPECT_EQ(estratte->GetRighe().At(0).CampoDatiGetString(1), QStringLiteral("kept"));
    ASSERT_NE(ancora.TrovaItem(P::ID_ITEM_INFO_FILE), nullptr);
    // The heading still equals the one read at the start, although the work table now holds an
    // unrelated row.
    EXPECT_EQ(ancora.TrovaItem(P::ID_ITEM_INFO_FILE)->GetDescr(), descrizione);
}

} // namespace
