/*
 * Runs the simple-table, inventory, CSV and file-listing applications on real documents and checks
 * the tables, views and texts they leave. A test that needs a document owns an Ambiente, asks its
 * Nuovo for a document with one application, and casts GetApplicazione to the class under test.
 * The document manager inside the Ambiente keeps the documents, so these pointers hold only until
 * the document is closed or the Ambiente goes. The file-listing tests share a fixture that first
 * builds a small tree on disk; ReadDirectory turns it into rows, and CalculateHash then works on
 * those rows.
 */
#include "base/services/flextext.h"
#include "korapp/companions/tables/fcsveditor.h"
#include "korapp/companions/tables/ffilelisting.h"
#include "korapp/companions/tables/fgeneral.h"
#include "korapp/companions/tables/finventory.h"
#include "tests/korapp/companions/flex/flextestsupport.h"
#include "tests/support/qstringprinter.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace flextest;

namespace {

using C = FlexColumns;
using B = BaseColumns;

// Source literals are read as UTF-8, and the QString result lets them be compared directly with
// what the tables answer.
QString U(const char *testo)
{
    return QString::fromUtf8(testo);
}

// Gives the column numbers of view nr in the view's own order, so comparing the list checks order
// as well as presence. With soloVisibili false, hidden columns are listed too.
QList<int> Colonne(const KDTabDati *tabella, int nr, bool soloVisibili)
{
    QList<int> ncd;
    // GetVista answers a copy: keep it alive while its columns are walked.
    const Vista vista = tabella->GetListaViste().GetVista(nr);
    for (const TipoColonna &colonna : vista.GetColonne()) {
        if (!soloVisibili || colonna.IsVisible())
            ncd << colonna.GetNrCampoDati();
    }
    return ncd;
}

// Simple table

TEST(FGeneral, a_new_document_gets_one_table1_and_keeps_it)
{
    // Ambiente comes first in each test that needs a document: it registers the test file type
    // that Nuovo asks the manager for.
    Ambiente ambiente;
    KorCartella *documento = ambiente.Nuovo(Crea<FGeneral>());
    ASSERT_NE(documento, nullptr);
    auto *app = qobject_cast<FGeneral *>(documento->GetApplicazione());
    ASSERT_NE(app, nullptr);
    KDTabDati *tabella = documento->GetDataUnit(FGeneral::ID_TAB_DATI);
    ASSERT_NE(tabella, nullptr);
    EXPECT_EQ(tabella->GetNome(), U("Table1"));
    EXPECT_TRUE(tabella->NcdExist(B::CD_BASE_ROW_ID));
    EXPECT_EQ(documento->GetIdTabellaIniziale(), FGeneral::ID_TAB_INIZIALE);

    // A second creation finds the table by its name.
    const int tabelle = documento->GetNumeroDataUnit();
    EXPECT_TRUE(app->CreaTabelle(ParametriNuovaCartella(kTipoProva)));
    EXPECT_EQ(documento->GetNumeroDataUnit(), tabelle);

    // With 20000 taken by another table, the next free id.
    tabella->SetNome(U("Other"));
    tabella->SetNomeXml(U("Other"));
    EXPECT_TRUE(app->CreaTabelle(ParametriNuovaCartella(kTipoProva)));
    KDTabDati *nuova = documento->GetDataUnit(FGeneral::ID_TAB_DATI + 1);
    ASSERT_NE(nuova, nullptr);
    EXPECT_EQ(nuova->GetNome(), U("Table1"));
}

// Numbered columns from 1000 up are renumbered in both the views and the rows: 1000 and 1001
// become the two selection codes, 1010 and 1011 become 4096 and 4097, and 1050 becomes 140. The
// presence of the Code1 column is what marks a table as already moved.
TEST(FGeneral, old_numbered_fields_move_to_the_catalogue_once)
{
    Ambiente ambiente;
    KorCartella *documento = ambiente.Nuovo(Crea<FGeneral>());
    ASSERT_NE(documento, nullptr);
    auto *app = qobject_cast<FGeneral *>(documento->GetApplicazione());
    KDTabDati *contatti =
        AggiungiTabella(*documento, Flex::ID_TAB_CONTATTI, U("Contacts"), {B::CD_BASE_ROW_ID});
    // This is a copy: the columns added in the loop reach the table only through SetListaViste
    // below.
    ListaViste viste = contatti->GetListaViste();
    for (int ncd : {1000, 1001, 1010, 1011, 1050}) {
        TipoColonna colonna;
        colonna.SetNrCampoDati(ncd);
        colonna.SetNomeCampoXML(QStringLiteral("F%1").arg(ncd));
        viste.InserisciCampo(colonna, 0);
    }
    contatti->SetListaViste(viste);
    // One distinct text per old number, so a value that landed in the wrong new column would show.
    AggiungiRiga(
        contatti,
        {{1000, U("c1")}, {1001, U("c2")}, {1010, U("u0")}, {1011, U("u1")}, {1050, U("x")}});

    // Called by hand, because the contacts table was added after the document had been made.
    EXPECT_TRUE(app->AggiornaDopoLettura());
    const TipoRiga &riga = contatti->GetRighe().At(0);
    EXPECT_EQ(riga.CampoDatiGetString(C::CD_SELECTION_CODE1), U("c1"));
    EXPECT_EQ(riga.CampoDatiGetString(C::CD_SELECTION_CODE2), U("c2"));
    EXPECT_EQ(riga.CampoDatiGetString(4096), U("u0"));
    EXPECT_EQ(riga.CampoDatiGetString(4097), U("u1"));
    EXPECT_EQ(riga.CampoDatiGetString(140), U("x"));
    // The value is moved, not copied: the old field must be empty afterwards, and the old column
    // must be gone from the views.
    EXPECT_TRUE(riga.CampoDatiGetString(1000).isEmpty());
    EXPECT_TRUE(contatti->NcdExist(C::CD_SELECTION_CODE1));
    EXPECT_FALSE(contatti->NcdExist(1010));

    // A second reading changes nothing, nor does a table that had Code1 already.
    const ListaViste dopo = contatti->GetListaViste();
    // This row holds a value under 1000 while the table already has Code1. It must stay under
    // 1000, which proves that the second call leaves rows alone as well as views.
    AggiungiRiga(contatti, {{1000, U("again")}});
    EXPECT_TRUE(app->AggiornaDopoLettura());
    EXPECT_EQ(contatti->GetListaViste(), dopo);
    EXPECT_EQ(contatti->GetRighe().At(1).CampoDatiGetString(1000), U("again"));
}

TEST(FGeneral, a_saved_document_reopens_with_its_rules)
{
    Ambiente ambiente;
    KorCartella *documento = ambiente.Nuovo(Crea<FGeneral>());
    ASSERT_NE(documento, nullptr);
    documento->GetDataUnit(FGeneral::ID_TAB_DATI)
        ->GetRigaList(1)
        .CampoDatiSet(0, B::CD_BASE_ROW_ID, U("a"));
    // SalvaERiapri closes the first document, so from here on only letto and what is reached
    // through it may be used.
    KorCartella *letto = ambiente.SalvaERiapri(documento, U("general.ac2"));
    ASSERT_NE(letto, nullptr);
    auto *app = qobject_cast<FGeneral *>(letto->GetApplicazione());
    ASSERT_NE(app, nullptr);
    // The rule is looked up in the application made for the reopened document, so finding it shows
    // that reading a file sets up the rules as creating a document does.
    RegolaCampo regola;
    EXPECT_TRUE(
        app->GetRegole().TrovaRegolaCampo(FGeneral::ID_TAB_DATI, B::CD_BASE_ROW_ID, regola));
}

// Inventory

TEST(FInventory, a_new_document_has_items_and_a_journal_linked_to_them)
{
    // Follows one document from its first tables to a working link: column layout, then a journal
    // row that takes its description from the items, then an id typed by hand, and last the loss
    // of the journal.
    Ambiente ambiente;
    KorCartella *documento = ambiente.Nuovo(Crea<FInventory>());
    ASSERT_NE(documento, nullptr);
    auto *app = qobject_cast<FInventory *>(documento->GetApplicazione());
    ASSERT_NE(app, nullptr);
    KDTabDati *articoli = app->GetTabellaArticoli();
    KDTabDati *giornale = app->GetTabellaGiornale();
    ASSERT_TRUE(articoli && giornale);
    EXPECT_EQ(articoli->GetId(), int(Flex::ID_TAB_ARTICOLI));
    EXPECT_EQ(articoli->GetNomeXml(), U("Items"));
    EXPECT_EQ(giornale->GetNomeXml(), U("Journal"));
    EXPECT_EQ(articoli->GetOrdine(), 1);
    EXPECT_EQ(documento->GetIdTabellaIniziale(), KorCartella::IdPrimaTabellaUtente);
    // View 1 is read with its hidden columns, so this is the full set of the items table; the next
    // check on VISTA_BASE asks only for the visible ones.
    EXPECT_EQ(Colonne(articoli, 1, false),
              QList<int>({B::CD_BASE_ROW_ID,
                          C::CD_ROW_KIND,
                          C::CD_GROUPING_BELONGTO1,
                          B::CD_BASE_DESCRIPTION,
                          B::CD_BASE_NOTES,
                          C::CD_OPERA_SUBTITLE,
                          C::CD_GENERAL_LANGUAGE,
                          C::CD_PRODUCT_DATE_ENTRY,
                          C::CD_PRODUCT_DATE_RETURN,
                          B::CD_BASE_ARCHIVED_DATE,
                          B::CD_BASE_ARCHIVED_NOTES}));
    // Columns the items table lacks have no effect on its views.
    EXPECT_EQ(Colonne(articoli, Flex::VISTA_BASE, true),
              QList<int>({B::CD_BASE_ROW_ID,
                          B::CD_BASE_NOTES,
                          C::CD_PRODUCT_DATE_ENTRY,
                          C::CD_PRODUCT_DATE_RETURN}));
    EXPECT_FALSE(
        giornale->GetListaViste().GetVista(1).GetColonnaByNcd(B::CD_BASE_TYPE).IsVisible());
    EXPECT_TRUE(giornale->GetColonnaByNcd(C::CD_JOIN_ITEM_DESCRIPTION).IsDiSistemaProtetto());

    // The journal's item id links to the items; a structure change recalculates.
    articoli->GetRigaList(1).CampoDatiSet(0, B::CD_BASE_ROW_ID, U("I1"));
    articoli->GetRigaList(1).CampoDatiSet(0, B::CD_BASE_DESCRIPTION, U("Hammer"));
    giornale->GetRigaList(1).CampoDatiSet(0, C::CD_JOIN_ITEM_ID, U("I1"));
    app->AggiornaApplicazione(true);
    QString descrizione;
    giornale->CampoDatiGet(0, C::CD_JOIN_ITEM_DESCRIPTION, descrizione);
    EXPECT_EQ(descrizione, U("Hammer"));
    // CampoModificato corrects the text in place: " i1 " loses its spaces and comes back in the
    // item's own case, as "I1". That is why it needs a variable and not a literal.
    QString normalizzato = U(" i1 ");
    app->CampoModificato(
        PosizioneCella(Flex::ID_TAB_GIORNALE_ARTICOLI, 1, 0, C::CD_JOIN_ITEM_ID, 0), normalizzato);
    EXPECT_EQ(normalizzato, U("I1"));

    // Without the journal the document does not link.
    documento->RimuoviDataUnit(giornale, false);
    EXPECT_FALSE(app->CollegaTabelle());
}

// CSV editor

TEST(FCsvEditor, a_new_document_has_one_table_with_the_base_system_columns)
{
    // A new document gets a single table with one empty row and three columns, under a system view
    // named "Base".
    Ambiente ambiente;
    KorCartella *documento = ambiente.Nuovo(Crea<FCsvEditor>());
    ASSERT_NE(documento, nullptr);
    KDTabDati *tabella = documento->GetDataUnit(KorCartella::IdPrimaTabellaUtente);
    ASSERT_NE(tabella, nullptr);
    EXPECT_EQ(tabella->GetNomeXml(), U("Table1"));
    EXPECT_EQ(tabella->GetNumeroRighe(), 1);
    EXPECT_TRUE(tabella->GetRighe().At(0).IsVuota());
    EXPECT_EQ(tabella->GetOrdine(), FCsvEditor::OrdineTabella);
    EXPECT_EQ(Colonne(tabella, 1, false),
              QList<int>({B::CD_BASE_INDEX, B::CD_BASE_SYSCOD, B::CD_BASE_SECTION}));
    EXPECT_TRUE(tabella->GetListaViste().GetVista(1).IsDiSistema());
    EXPECT_EQ(tabella->GetListaViste().GetVista(1).GetNomeVista(), U("Base"));

    // With 20000 and 20001 taken, the table takes 20002.
    auto *app = qobject_cast<FCsvEditor *>(documento->GetApplicazione());
    AggiungiTabella(*documento, 20001, U("Other"), {B::CD_BASE_ROW_ID});
    // Unlike the simple table, a repeated CreaTabelle does not settle for the existing Table1: it
    // adds another table at the first id that is free.
    EXPECT_TRUE(app->CreaTabelle(ParametriNuovaCartella(kTipoProva)));
    EXPECT_NE(documento->GetDataUnit(20002), nullptr);
    // Import and export are not built and say so.
    EXPECT_FALSE(app->Importa());
    EXPECT_FALSE(app->Esporta());
}

// The counterpart of the inventory, which refuses to link without its journal: here CollegaTabelle
// must answer true even with the table removed.
TEST(FCsvEditor, a_document_without_its_table_still_links)
{
    Ambiente ambiente;
    KorCartella *documento = ambiente.Nuovo(Crea<FCsvEditor>());
    ASSERT_NE(documento, nullptr);
    documento->RimuoviDataUnitId(KorCartella::IdPrimaTabellaUtente, false);
    EXPECT_TRUE(documento->GetApplicazione()->CollegaTabelle());
}

// File listing

class FFileListingTest : public ::testing::Test
{
protected:
    // Makes the document and then the tree: one file and two directories in the base, and below
    // "sub" two files and a directory holding only a link. A failed ASSERT here keeps the test
    // body from running.
    void SetUp() override
    {
        documento = ambiente.Nuovo(Crea<FFileListing>());
        ASSERT_NE(documento, nullptr);
        app = qobject_cast<FFileListing *>(documento->GetApplicazione());
        ASSERT_NE(app, nullptr);
        ASSERT_TRUE(albero.isValid());
        base = albero.path() + U("/base");
        QDir().mkpath(base + U("/empty"));
        QDir().mkpath(base + U("/sub/loop"));
        // The upper-case suffix is deliberate input: the listing must keep it in the name and
        // lower it in the suffix column.
        Scrivi(base + U("/one.TXT"), "hello");
        // An empty file separates count from size: it adds 1 to the counts and 0 to the sizes, and
        // it still has a hash.
        Scrivi(base + U("/sub/zero.dat"), "");
        Scrivi(base + U("/sub/two.bin"), "12");
        // A link back to the tree's top: a walk that followed it never ended.
        ASSERT_TRUE(QFile::link(base, base + U("/sub/loop/up")));
    }

    // Returns void because ASSERT_TRUE leaves the function with a plain return. A failure ends
    // only this call, not SetUp, but it is recorded as fatal and the test body is skipped.
    static void Scrivi(const QString &percorso, const QByteArray &contenuto)
    {
        QFile file(percorso);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contenuto);
    }

    // Rows by path relative to the base's parent: kind, level, count, size, tree count, tree size.
    QMap<QString, QString> Righe() const
    {
        // A map keyed by path makes the comparison independent of the order in which the disk
        // lists its entries.
        QMap<QString, QString> righe;
        const RigaList &lista = app->GetTabella()->GetRighe();
        for (int i = 0; i < lista.Count(); ++i) {
            const TipoRiga &r = lista.At(i);
            QStringList campi;
            for (int ncd : {C::CD_FILE_TYPE,
                            C::CD_FILE_LEVEL,
                            C::CD_FILE_COUNT,
                            C::CD_FILE_SIZE,
                            C::CD_FILE_COUNT_SUB,
                            C::CD_FILE_SIZE_SUB})
                campi << r.CampoDatiGetString(ncd);
            // Cutting the length of the temporary folder's path turns "<folder>/base/one.TXT" into
            // "/base/one.TXT", so the expected keys are the same on every run.
            righe.insert(r.CampoDatiGetString(B::CD_BASE_ROW_ID).mid(albero.path().size()),
                         campi.join(QLatin1Char(' ')));
        }
        return righe;
    }

    // Declared first and so destroyed last: documento and app point to objects kept by it and stay
    // valid for the whole test.
    Ambiente ambiente;
    KorCartella *documento = nullptr;
    FFileListing *app = nullptr;
    QTemporaryDir albero;
    QString base;
};

TEST_F(FFileListingTest, the_table_has_its_columns_and_views)
{
    KDTabDati *tabella = app->GetTabella();
    ASSERT_NE(tabella, nullptr);
    EXPECT_EQ(tabella->GetId(), FFileListing::ID_TAB_FILE);
    EXPECT_EQ(tabella->GetNomeXml(), U("FileList"));
    EXPECT_EQ(tabella->GetNcdChiave1(), int(B::CD_BASE_ROW_ID));
    EXPECT_EQ(Colonne(tabella, 1, false).size(), 20);
    EXPECT_EQ(tabella->GetColonnaByNcd(B::CD_BASE_ROW_ID).GetLarghezza(), 1400);
    // Only the visible columns of view 4 are compared: nine of the twenty, in display order. View
    // 2 shows all twenty.
    EXPECT_EQ(Colonne(tabella, 4, true),
              QList<int>({C::CD_FILE_TYPE,
                          C::CD_FILE_LEVEL,
                          B::CD_BASE_ROW_ID,
                          C::CD_FILE_NAME,
                          C::CD_FILE_SUFFIX,
                          C::CD_FILE_SIZE,
                          C::CD_FILE_CREATED,
                          C::CD_FILE_LASTMODIFIED,
                          C::CD_FILE_HASH}));
    EXPECT_EQ(Colonne(tabella, 2, true).size(), 20);
    QList<int> numeri;
    for (const Vista &vista : tabella->GetListaViste().GetViste())
        numeri << vista.GetNrVista();
    // The views keep the order in which they are listed, not that of their numbers: 4 stands
    // before 2.
    EXPECT_EQ(numeri, QList<int>({1, 4, 2}));
    EXPECT_EQ(documento->GetIdTabellaIniziale(), FFileListing::ID_TAB_FILE);
}

TEST_F(FFileListingTest, a_tree_is_listed_with_levels_and_totals_and_links_are_not_followed)
{
    // Parametri answers the application's own record, so the directory set here is also what
    // ScriviImpostazioni and later calls see.
    app->Parametri().baseDirectory = base;
    app->ReadDirectory(app->Parametri());
    // Count and size cover a directory's own files, the last two fields its whole tree. "/base"
    // holds one.TXT directly, so 1 and 5; the tree adds zero.dat, two.bin and the link, so 4 files
    // and 5 + 0 + 2 + 0 = 7 bytes. The link "up" is a file row of size 0 with nothing below it.
    const QMap<QString, QString> attese = {
        {U("/base"), U("2 0 1 5 4 7")},
        {U("/base/one.TXT"), U("1 1 1 5 1 5")},
        {U("/base/empty"), U("2 1 0 0 0 0")},
        {U("/base/sub"), U("2 1 2 2 3 2")},
        {U("/base/sub/zero.dat"), U("1 2 1 0 1 0")},
        {U("/base/sub/two.bin"), U("1 2 1 2 1 2")},
        {U("/base/sub/loop"), U("2 2 1 0 1 0")},
        {U("/base/sub/loop/up"), U("1 3 1 0 1 0")},
    };
    EXPECT_EQ(Righe(), attese);
    // The parent is worked out by ReadDirectory; the test sets only the base directory.
    EXPECT_EQ(app->Parametri().parentDirectory, albero.path());

    const RigaList &lista = app->GetTabella()->GetRighe();
    // Anchored at the start only, so fractions of a second or a time zone may follow the seconds.
    const QRegularExpression iso(U("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d"));
    for (int i = 0; i < lista.Count(); ++i) {
        const TipoRiga &r = lista.At(i);
        // Adds the row's path to any failure message of this turn of the loop.
        SCOPED_TRACE(r.CampoDatiGetString(B::CD_BASE_ROW_ID).toStdString());
        EXPECT_TRUE(iso.match(r.CampoDatiGetString(C::CD_FILE_LASTMODIFIED)).hasMatch());
        EXPECT_FALSE(r.CampoDatiGetString(C::CD_FILE_NAME).isEmpty());
        // Listing alone leaves the hash empty; it is filled by a separate call to CalculateHash.
        EXPECT_TRUE(r.CampoDatiGetString(C::CD_FILE_HASH).isEmpty());
        if (r.CampoDatiGetString(C::CD_FILE_NAME) == U("one.TXT")) {
            EXPECT_EQ(r.CampoDatiGetString(C::CD_FILE_SUFFIX), U("txt"));
            EXPECT_EQ(r.CampoDatiGetString(C::CD_FILE_DIRECTORY), base);
        }
    }
}

TEST_F(FFileListingTest, hashes_are_sha256_in_base64_without_padding)
{
    // The trailing "/" could count as one more path step; the level of one.TXT, second of the
    // joined fields, must still be 1.
    app->Parametri().baseDirectory = base + U("/");
    app->ReadDirectory(app->Parametri());
    // With a trailing "/" the base's direct entries still have level 1.
    EXPECT_EQ(Righe().value(U("/base/one.TXT")).section(QLatin1Char(' '), 1, 1), U("1"));

    // Takes every permission away after the listing, so the row for two.bin exists but its content
    // may not be readable when the hashes are made.
    QFile::setPermissions(base + U("/sub/two.bin"), QFileDevice::Permissions());
    // Tries the file instead of asking who the user is; the result decides whether the checks on
    // the unreadable file apply.
    const bool leggibile = QFile(base + U("/sub/two.bin")).open(QIODevice::ReadOnly);
    // The answer is true in both cases: one unreadable file costs its own hash and a message, not
    // the whole run.
    EXPECT_TRUE(app->CalculateHash());
    // File names can serve as keys because no name occurs twice in this tree.
    QMap<QString, QString> hash;
    const RigaList &lista = app->GetTabella()->GetRighe();
    for (int i = 0; i < lista.Count(); ++i)
        hash.insert(lista.At(i).CampoDatiGetString(C::CD_FILE_NAME),
                    lista.At(i).CampoDatiGetString(C::CD_FILE_HASH));
    // The digest of zero bytes is a real value, not an empty cell. A SHA-256 digest has 32 bytes,
    // which base64 writes as 44 characters with one "=" at the end, so 43 are left here.
    EXPECT_EQ(hash.value(U("zero.dat")), U("47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU"));
    EXPECT_EQ(hash.value(U("one.TXT")),
              QString::fromLatin1(QCryptographicHash::hash("hello", QCryptographicHash::Sha256)
                                      .toBase64(QByteArray::OmitTrailingEquals)));
    // Directories and links get no hash, and neither causes a message.
    EXPECT_TRUE(hash.value(U("sub")).isEmpty());
    EXPECT_TRUE(hash.value(U("up")).isEmpty());
    if (!leggibile) {
        // Root reads every file: the unreadable case needs an ordinary user.
        EXPECT_TRUE(hash.value(U("two.bin")).isEmpty());
        EXPECT_EQ(ambiente.Messaggi().size(), 1);
        EXPECT_TRUE(ambiente.Messaggi().value(0).contains(base + U("/sub/two.bin")));
    }
}

// A path that does not exist is treated as nothing to list: no rows, not even one for the base,
// and no message to the user.
TEST_F(FFileListingTest, a_missing_base_directory_leaves_an_empty_table)
{
    app->Parametri().baseDirectory = base + U("/none");
    app->ReadDirectory(app->Parametri());
    EXPECT_EQ(app->GetTabella()->GetNumeroRighe(), 0);
    EXPECT_TRUE(ambiente.Messaggi().isEmpty());
}

TEST(FFileListing_Parametri, the_base_directory_goes_through_its_element)
{
    FFileListing_Parametri scritti;
    scritti.baseDirectory = U("/data/tree");
    const QDomElement elemento = scritti.ScriviXml();
    EXPECT_EQ(elemento.tagName(), U("FFileListing_Parametri"));
    EXPECT_EQ(elemento.firstChildElement(U("baseDirectory")).text(), U("/data/tree"));
    FFileListing_Parametri letti;
    // Read into a fresh object, so the value can only have come from the element.
    letti.LeggiXml(elemento);
    EXPECT_EQ(letti.baseDirectory, U("/data/tree"));
    // A record without the element keeps its value.
    QDomDocument vuoto;
    letti.LeggiXml(vuoto.createElement(U("other")));
    EXPECT_EQ(letti.baseDirectory, U("/data/tree"));
}

} // namespace

namespace {

// The directories travel in the document's settings and the rows in its table; the tree is not
// listed again after reopening.
TEST_F(FFileListingTest, the_directories_are_kept_in_the_document_settings)
{
    app->Parametri().baseDirectory = base;
    app->ReadDirectory(app->Parametri());
    // Must come before saving: it puts the parameters into the document, and SalvaERiapri writes
    // the file from there.
    app->ScriviImpostazioni();
    KorCartella *letto = ambiente.SalvaERiapri(documento, U("listing.ac2"));
    ASSERT_NE(letto, nullptr);
    auto *riletto = qobject_cast<FFileListing *>(letto->GetApplicazione());
    ASSERT_NE(riletto, nullptr);
    // The new application object takes its directories from the settings only through this call,
    // the reverse of ScriviImpostazioni.
    riletto->LeggiImpostazioni();
    EXPECT_EQ(riletto->Parametri().baseDirectory, base);
    EXPECT_EQ(riletto->Parametri().parentDirectory, albero.path());
    ASSERT_NE(riletto->GetTabella(), nullptr);
    // Eight rows, one for each path in the tree: the base, three directories, three files and the
    // link.
    EXPECT_EQ(riletto->GetTabella()->GetNumeroRighe(), 8);
    QString valore;
    // The base directory is stored under the key "currentDirectory", which differs from the
    // member's name and must stay as it is for saved documents to be read.
    EXPECT_TRUE(letto->LeggiImpostazione(&valore, U("FILELISTING"), U("PARAM"), U("currentDirectory")));
    EXPECT_EQ(valore, base);
}

} // namespace
