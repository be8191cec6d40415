// The XBRL prospectus document: its tables, the .ac2 round trip and a
// taxonomy load with one import served over loopback.
#include "korapp/xbrl/contxbrlprosp.h"

#include "base/document/fabbricaapplicazioni.h"
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/rigalist.h"
#include "base/table/tipocolonna.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "korapp/xbrl/xbrldocumentparam.h"
#include "tests/korapp/xbrl/xbrlfixture.h"
#include "tests/korapp/xbrl/xbrltestsupport.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiprogramma.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

using C = ContXbrlProsp;
using xbrltest::ScriviTassonomia;
using xbrltest::SchemaImportato;

// The rows of a table as text, one line per row, the fields in that order.
QStringList Righe(const KDTabDati *tabella, const QList<int> &campi)
{
    // An empty field leaves two bars side by side: in "BS|Balance sheet|||1.00" the third and
    // fourth fields are empty. Values follow the order of campi, so a field added to a call must
    // be added at the same place in its expected lines.
    QStringList righe;
    const RigaList &lista = tabella->GetRighe();
    for (int i = 0; i < lista.Count(); ++i) {
        QStringList valori;
        for (int ncd : campi)
            valori.append(lista.At(i).CampoDatiGetRef(ncd));
        righe.append(valori.join(QLatin1Char('|')));
    }
    return righe;
}

// Gives each test its own program environment, local HTTP server and working folder. Tests get
// plain pointers to documents opened through the manager in strumenti; these must not be used once
// ChiudiCartelle has run.
class XbrlProspetto : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The file type may already be registered, in which case Registra returns false and the
        // existing registration serves. The result is kept so that TearDown removes only what this
        // test added.
        registrato = C::Registra();
        ASSERT_TRUE(registrato || FabbricaApplicazioni::IsRegistrato(C::TIPOFILE));
        // Has to be in place before a load starts, because the entry schema written by the
        // taxonomy test imports this address. 200 is the HTTP status of the answer.
        server.risposte.insert(QStringLiteral("/ext/extra.xsd"),
                               {200, SchemaImportato(), {}, false});
    }
    void TearDown() override
    {
        // Documents are closed first, while their application type is still registered.
        strumenti.ChiudiCartelle();
        if (registrato)
            FabbricaApplicazioni::Rimuovi(C::TIPOFILE);
    }

    KorCartella *Nuovo()
    {
        ParametriNuovaCartella parametri(C::TIPOFILE);
        parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
        return strumenti.mgr.CreaNuovaCartellaDialogo(parametri, false);
    }
    // Returns null when the file cannot be turned into a complete document, which the last test
    // relies on.
    KorCartella *Apri(const QString &percorso)
    {
        return strumenti.mgr.LeggiDaFile(percorso, QString(), false, false, false, false, false);
    }
    static C *App(KorCartella *documento)
    {
        // Null both for a missing document and for one whose application is of another class, so a
        // caller has a single pointer to check.
        return documento ? qobject_cast<C *>(documento->GetApplicazione()) : nullptr;
    }
    bool Attendi(C *app)
    {
        QElapsedTimer tempo;
        tempo.start();
        // Downloads advance only while events are processed, so the wait has to run the event loop
        // instead of sleeping. It gives up after 20 seconds, and the return value tells a finished
        // load from a timeout.
        while (app->GetTemplate().IsDownloadPending() && tempo.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return !app->GetTemplate().IsDownloadPending();
    }
    QStringList Messaggi() const
    {
        QStringList testi;
        for (qulonglong id : strumenti.msgMgr.GetListaMessaggi())
            testi.append(strumenti.msgMgr.GetMessaggio(id).testo);
        return testi;
    }

    bool registrato = false;
    korvel::StrumentiProgramma<> strumenti;
    xbrltest::ServerProva server;
    xbrltest::Cartella cartella{QStringLiteral("xbrlprosp")};
};

TEST_F(XbrlProspetto, ANewDocumentHasItsSevenTables)
{
    KorCartella *documento = Nuovo();
    C *app = App(documento);
    ASSERT_NE(app, nullptr);
    // Compares pointers: the document's data unit and the application's table are one object, so a
    // change through either is seen by both.
    EXPECT_EQ(documento->GetDataUnit(C::ID_CONCEPTS), app->GetConceptsTable());
    for (KDTabDati *t : {app->GetConceptsTable(),
                         app->GetCalculationTable(),
                         app->GetPresentationTable(),
                         app->GetDimensionTable(),
                         app->GetMappingTable(),
                         app->GetInfoTable()}) {
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->GetNumeroRighe(), 1) << t->GetId();
    }
    KDTabDati *parametri = app->GetScriptParamTable();
    // An ASSERT, because rows 23 and 27 are read next and exist only if all 28 are there. The
    // other six tables start with a single row.
    ASSERT_EQ(parametri->GetNumeroRighe(), 28);
    EXPECT_EQ(parametri->GetRighe().At(0).CampoDatiGetRef(C::CD_SCRIPTPARAM_KEY1),
              QStringLiteral("SCRIPT_PROPERTIES"));
    EXPECT_EQ(parametri->GetRighe().At(23).CampoDatiGetRef(C::CD_SCRIPTPARAM_VALUE),
              QStringLiteral("http://www.xbrl.org/2003/iso4217"));
    EXPECT_EQ(parametri->GetRighe().At(27).CampoDatiGetRef(C::CD_SCRIPTPARAM_KEY1),
              QStringLiteral("VARIABLE_LIABILITIES"));
    EXPECT_EQ(app->GetConceptsTable()->GetNomeXml(), QStringLiteral("XbrlConcepts"));

    // The view: Index, SysCod and Section, then the columns of the table.
    const Vista vista = app->GetConceptsTable()->GetListaViste().GetVista();
    EXPECT_EQ(app->GetConceptsTable()->GetListaViste().GetNrVistaCorrente(), 1);
    QStringList nomi;
    for (int i = 0; i < vista.Count(); ++i)
        nomi.append(vista.GetColonna(i).GetNomeCampoXML());
    // Three leading columns and 13 of the table make 16. The ASSERT also protects the access to
    // column 15 below, the last valid index, and mid(3, 3) skips the leading three.
    ASSERT_EQ(nomi.size(), 16);
    EXPECT_EQ(nomi.mid(3, 3),
              (QStringList{QStringLiteral("XbrlId"),
                           QStringLiteral("XbrlName"),
                           QStringLiteral("XbrlPrefixedName")}));
    EXPECT_EQ(nomi.last(), QStringLiteral("XbrlBalance"));
    EXPECT_TRUE(vista.GetColonna(15).IsDiSistema());
}

// Loads a taxonomy whose entry schema imports a second one over HTTP, then saves, closes and
// reopens the document before comparing the tables. The expected rows therefore cover the build as
// well as the file format. A concept without a label in some language shows its prefixed name
// there: t_Cash has no French label, so its third label column holds t:Cash.
TEST_F(XbrlProspetto, ATaxonomyLoadFillsTheFiveTablesAndSurvivesTheFile)
{
    ScriviTassonomia(cartella, server.Url(QStringLiteral("/ext/extra.xsd")));
    KorCartella *documento = Nuovo();
    C *app = App(documento);
    ASSERT_NE(app, nullptr);
    // A mapping row as a user would enter it, which the load must not touch. Both snapshots below
    // are taken before the load for comparison at the end.
    TipoRiga mappa;
    mappa.CampoDatiSetString(C::CD_MAPPING_ACCOUNT_ID, QStringLiteral("1000"));
    mappa.CampoDatiSetString(C::CD_MAPPING_ELEMENT_ID, QStringLiteral("t_Cash"));
    app->GetMappingTable()->GetRigaList(RigaList::IdListaBase).AppendRiga(mappa, true);
    const QStringList mappaPrima =
        Righe(app->GetMappingTable(), {C::CD_MAPPING_ACCOUNT_ID, C::CD_MAPPING_ELEMENT_ID});
    const QStringList parametriPrima =
        Righe(app->GetScriptParamTable(), {C::CD_SCRIPTPARAM_KEY1, C::CD_SCRIPTPARAM_VALUE});

    XbrlDocumentParam parametri;
    parametri.schema_path = cartella.Percorso(QStringLiteral("tax/entry.xsd"));
    parametri.schema2_path = parametri.schema_path; // the same text loads once
    app->LoadTaxonomy(parametri);
    // LoadTaxonomy returns while the import is still being fetched, and nothing has been built by
    // then. The tables are built once, after the download, so the count goes from 0 to exactly 1.
    EXPECT_TRUE(app->GetTemplate().IsDownloadPending());
    EXPECT_EQ(app->GetTemplate().GetBuildCount(), 0);
    ASSERT_TRUE(Attendi(app));
    EXPECT_EQ(app->GetTemplate().GetBuildCount(), 1);
    // The entry schema and its import; loading the repeated path a second time would give 3.
    EXPECT_EQ(app->GetTemplate().GetSchemas().size(), 2);

    const QString sorgente = cartella.Percorso(QStringLiteral("prosp.ac2"));
    ASSERT_TRUE(documento->SalvaFile(sorgente, false, false));
    // Closing invalidates both documento and app, so each is assigned again from the reopened file
    // before its next use.
    strumenti.ChiudiCartelle();
    documento = Apri(sorgente);
    app = App(documento);
    ASSERT_NE(app, nullptr);

    // Each row names its parent in CD_GR, and two columns accumulate from the root down. For
    // BS_t_Cash the path is BS/BS_t_Assets/BS_t_Cash/ and the sort key 1.00/0.00/1.00/, the orders
    // of the three rows joined, which keeps children below their parent. The last field is 1 only
    // on rows with children. The weights 1.0 and -1.0 under t:NetIncome mean revenue less
    // expenses.
    EXPECT_EQ(Righe(app->GetCalculationTable(),
                    {C::CD_GROUP,
                     C::CD_DES,
                     C::CD_GR,
                     C::CD_CALCULATION_LEVEL,
                     C::CD_CALCULATION_ORDER,
                     C::CD_CALCULATION_WEIGHT,
                     C::CD_CALCULATION_BALANCE,
                     C::CD_CALCULATION_GRPATH,
                     C::CD_CALCULATION_INTERNAL_SORT,
                     C::CD_CALCULATION_GROUP_HASCHILDREN}),
              (QStringList{
                  "BS|Balance sheet|||1.00|||BS/|1.00/|1",
                  "BS_t_Assets|t:Assets|BS|1|0.00||debit|BS/BS_t_Assets/|1.00/0.00/|1",
                  "BS_t_Cash|t:Cash|BS_t_Assets|2|1.00|1.0|debit|BS/BS_t_Assets/BS_t_Cash/|1.00/"
                  "0.00/1.00/|",
                  "BS_t_Receivables|t:Receivables|BS_t_Assets|2|2.00|1.0|debit|BS/BS_t_Assets/"
                  "BS_t_Receivables/|1.00/0.00/2.00/|",
                  "IS|Income statement|||2.00|||IS/|2.00/|1",
                  "IS_t_NetIncome|t:NetIncome|IS|1|0.00||credit|IS/IS_t_NetIncome/|2.00/0.00/|1",
                  "IS_t_Revenue|t:Revenue|IS_t_NetIncome|2|1.00|1.0|credit|IS/IS_t_NetIncome/"
                  "IS_t_Revenue/|2.00/0.00/1.00/|",
                  "IS_t_Expenses|t:Expenses|IS_t_NetIncome|2|2.00|-1.0|debit|IS/IS_t_NetIncome/"
                  "IS_t_Expenses/|2.00/0.00/2.00/|",
              }));
    // Order 10 sorts after order 9.
    EXPECT_EQ(Righe(app->GetPresentationTable(),
                    {C::CD_GROUP,
                     C::CD_GR,
                     C::CD_PRESENTATION_ORDER,
                     C::CD_PRESENTATION_PREFERREDLABEL,
                     C::CD_PRESENTATION_TYPE,
                     C::CD_PRESENTATION_INTERNAL_SORT}),
              (QStringList{
                  "BS||1.00|||1.00/",
                  "BS_t_Assets|BS|0.00||Monetary|1.00/0.00/",
                  "BS_t_Receivables|BS_t_Assets|9.00||Monetary|1.00/0.00/9.00/",
                  "BS_t_Cash|BS_t_Assets|10.00|http://www.xbrl.org/2003/role/"
                  "terseLabel|Monetary|1.00/0.00/10.00/",
              }));
    // The re-sort on its own brings rows put out of order back.
    {
        const QStringList ordinate = Righe(app->GetPresentationTable(), {C::CD_GROUP});
        // A reference to the table's own base list, so the assignment further down replaces the
        // rows of the table itself. The reversed list is built separately, since the source is
        // still being read.
        RigaList &righe = app->GetPresentationTable()->GetRigaList(RigaList::IdListaBase);
        RigaList rovesciate;
        for (int i = righe.Count() - 1; i >= 0; --i)
            rovesciate.AppendRiga(righe.At(i), false);
        righe = rovesciate;
        // Must turn Cash, Receivables, Assets, BS back into the order checked before. Compared as
        // text, 1.00/0.00/10.00/ would come before 1.00/0.00/9.00/, so the orders have to be
        // compared as numbers.
        app->GetTemplate().SortPresentationTable();
        EXPECT_EQ(Righe(app->GetPresentationTable(), {C::CD_GROUP}), ordinate);
    }
    // The general-special arc gives no row.
    EXPECT_EQ(Righe(app->GetDimensionTable(),
                    {C::CD_GROUP,
                     C::CD_GR,
                     C::CD_DIMENSION_LEVEL,
                     C::CD_DIMENSION_ARCROLE,
                     C::CD_DIMENSION_CONTEXT,
                     C::CD_DIMENSION_CLOSED,
                     C::CD_DIMENSION_USABLE}),
              (QStringList{
                  "DIM||||||",
                  "DIM_t_StatementLineItems|DIM|1||||",
                  "DIM_t_StatementTable|DIM_t_StatementLineItems|2|all|segment|true|",
                  "DIM_t_SegmentAxis|DIM_t_StatementTable|3|hypercube-dimension|||",
                  "DIM_t_SegmentDomain|DIM_t_SegmentAxis|4|dimension-domain|||false",
              }));
    // Languages in ascending text: de, en, fr, it; rm is left out.
    EXPECT_EQ(
        Righe(app->GetConceptsTable(),
              {C::CD_CONCEPTS_ID,
               C::CD_CONCEPTS_PREFIXEDNAME,
               C::CD_CONCEPTS_LABEL_LANG1,
               C::CD_CONCEPTS_LABEL_LANG2,
               C::CD_CONCEPTS_LABEL_LANG3,
               C::CD_CONCEPTS_LABEL_LANG4,
               C::CD_CONCEPTS_ABSTRACT,
               C::CD_CONCEPTS_NILLABLE,
               C::CD_CONCEPTS_SUBSTITUTIONGROUP,
               C::CD_CONCEPTS_TYPE,
               C::CD_CONCEPTS_PERIODTYPE,
               C::CD_CONCEPTS_BALANCE}),
        (QStringList{
            "e_Extra|e:Extra|e:Extra|e:Extra|e:Extra|e:Extra|||xbrli:item|xbrli:sharesItemType||",
            "t_Assets|t:Assets|Aktiven|Assets|Actifs|Attivi|||xbrli:item|xbrli:monetaryItemType|"
            "instant|debit",
            "t_Cash|t:Cash|Kasse|Cash|t:Cash|Cassa||1|xbrli:item|xbrli:monetaryItemType|instant|"
            "debit",
            "t_Expenses|t:Expenses|t:Expenses|t:Expenses|t:Expenses|t:Expenses|||xbrli:item|xbrli:"
            "monetaryItemType|duration|debit",
            "t_NetIncome|t:NetIncome|Gewinn|Net "
            "income|Bénéfice|Utile|||xbrli:item|xbrli:monetaryItemType|duration|credit",
            "t_Receivables|t:Receivables|t:Receivables|t:Receivables|t:Receivables|t:Receivables|||"
            "xbrli:item|xbrli:monetaryItemType|instant|debit",
            "t_Revenue|t:Revenue|t:Revenue|t:Revenue|t:Revenue|t:Revenue|||xbrli:item|xbrli:"
            "monetaryItemType|duration|credit",
            "t_SegmentAxis|t:SegmentAxis|t:SegmentAxis|t:SegmentAxis|t:SegmentAxis|t:SegmentAxis|1|"
            "|xbrldt:dimensionItem|xbrli:stringItemType||",
            "t_SegmentDomain|t:SegmentDomain|t:SegmentDomain|t:SegmentDomain|t:SegmentDomain|t:"
            "SegmentDomain|1||xbrli:item|nonnum:domainItemType||",
            "t_StatementLineItems|t:StatementLineItems|t:StatementLineItems|t:StatementLineItems|t:"
            "StatementLineItems|t:StatementLineItems|1||xbrli:item|xbrli:stringItemType||",
            "t_StatementTable|t:StatementTable|t:StatementTable|t:StatementTable|t:StatementTable|"
            "t:StatementTable|1||xbrldt:hypercubeItem|xbrli:stringItemType||",
        }));
    // The local schema is recorded under its file path, the imported one under the address it was
    // fetched from.
    const QString entry = cartella.Percorso(QStringLiteral("tax/entry.xsd"));
    const QString extra = server.Url(QStringLiteral("/ext/extra.xsd"));
    // Four language rows come first, then a block of three rows per schema, each block preceded by
    // an empty row. The third key numbers the schemas: 1 is the entry schema, 2 its import.
    EXPECT_EQ(Righe(app->GetInfoTable(),
                    {C::CD_INFO_KEY1, C::CD_INFO_KEY2, C::CD_INFO_KEY3, C::CD_INFO_VALUE}),
              (QStringList{
                  "TAXONOMY|LANGCOL1||de",
                  "TAXONOMY|LANGCOL2||en",
                  "TAXONOMY|LANGCOL3||fr",
                  "TAXONOMY|LANGCOL4||it",
                  "|||",
                  "TAXONOMY|PREFIX|1|t",
                  "TAXONOMY|TARGETNAMESPACE|1|http://example.com/t",
                  "TAXONOMY|PATH|1|" + entry,
                  "|||",
                  "TAXONOMY|PREFIX|2|e",
                  "TAXONOMY|TARGETNAMESPACE|2|http://example.com/e",
                  "TAXONOMY|PATH|2|" + extra,
              }));
    // The user's tables are left as they were.
    EXPECT_EQ(Righe(app->GetMappingTable(), {C::CD_MAPPING_ACCOUNT_ID, C::CD_MAPPING_ELEMENT_ID}),
              mappaPrima);
    // The snapshot dates from before the load, so equality here covers the load and the file round
    // trip together.
    EXPECT_EQ(Righe(app->GetScriptParamTable(), {C::CD_SCRIPTPARAM_KEY1, C::CD_SCRIPTPARAM_VALUE}),
              parametriPrima);
}

TEST_F(XbrlProspetto, ReadingProblemsReachTheMessageListWithTheDocument)
{
    KorCartella *documento = Nuovo();
    C *app = App(documento);
    ASSERT_NE(app, nullptr);
    // Switched off beforehand so that the check below can show that the load turns the message
    // display on.
    strumenti.msgMgr.SetMsgDisplay(false);
    XbrlDocumentParam parametri;
    parametri.schema_path = cartella.Percorso(QStringLiteral("missing.xsd"));
    app->LoadTaxonomy(parametri);
    // No waiting is needed: a missing local file is reported before LoadTaxonomy returns.
    const QStringList messaggi = Messaggi();
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi.first().startsWith(QStringLiteral("[") + parametri.schema_path
                                            + QStringLiteral("] ")));
    EXPECT_TRUE(strumenti.msgMgr.IsMsgDisplay());
    const QList<qulonglong> ids = strumenti.msgMgr.GetListaMessaggi();
    // The message must carry the document it came from, so that it can be told apart from messages
    // of other open documents.
    EXPECT_EQ(strumenti.msgMgr.GetMessaggio(ids.first()).cartella, documento);
    // The tables were emptied and rebuilt from nothing: only the language rows.
    EXPECT_EQ(app->GetConceptsTable()->GetNumeroRighe(), 0);
    // Here and in the concepts table a new document has one row. The counts 4 and 0 show that
    // those rows were cleared and that no schema block follows the languages.
    EXPECT_EQ(app->GetInfoTable()->GetNumeroRighe(), 4);
}

TEST_F(XbrlProspetto, AFileWithoutTheDimensionTableFailsToLinkAt160)
{
    KorCartella *documento = Nuovo();
    ASSERT_NE(App(documento), nullptr);
    // The table is taken out of the open document before saving, so the gap can be tried in two
    // ways: by linking directly and by reading the file.
    ASSERT_TRUE(documento->RimuoviDataUnitId(C::ID_DIMENSION, false));
    const QString percorso = cartella.Percorso(QStringLiteral("senza160.ac2"));
    ASSERT_TRUE(documento->SalvaFile(percorso, false, false));

    // An application linking that document sets 100, 140 and 120, then stops.
    ParametriNuovaCartella parametri(C::TIPOFILE);
    // A second application over the same document, separate from the document's own. It allows
    // CollegaTabelle to be called by hand and its partial result to be inspected.
    C collegata(documento, parametri);
    EXPECT_FALSE(collegata.CollegaTabelle());
    EXPECT_NE(collegata.GetConceptsTable(), nullptr);
    EXPECT_NE(collegata.GetCalculationTable(), nullptr);
    EXPECT_NE(collegata.GetPresentationTable(), nullptr);
    // Linking ends at the first missing table. The mapping table is still in the document, but its
    // turn comes later, so its pointer stays null too.
    EXPECT_EQ(collegata.GetDimensionTable(), nullptr);
    EXPECT_EQ(collegata.GetMappingTable(), nullptr);

    strumenti.ChiudiCartelle();
    // Reading refuses the file as a whole: the caller gets null, not a document with some tables
    // unlinked.
    EXPECT_EQ(Apri(percorso), nullptr);
}

} // namespace
