// The balance by groups of an income and expense file and of a cash book,
// saved with the file writer and read back, from the item trees to the PDF.
#include "korapp/doppiaba/reportsezionisemplicegruppi.h"

#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/reportstyle/cssattributes.h"
#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/services/impostazionibase.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/report/calcolaserieperiodi.h"
#include "korapp/contbase/report/colonnareport.h"
#include "korapp/contbase/selection/crealistaserie_parametri.h"
#include "korapp/contbase/report/parametrireport.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/reportbilanciopergruppi_parametri.h"
#include "korapp/doppiaba/reportcalcolaserie.h"
#include "report/documentnode.h"
#include "report/nodetestvisitor.h"
#include "report/reportexportertool.h"
#include "report/virtualnode.h"
#include "system/carrotonda.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/korapp/doppiaba/contcassatestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/testenvironment.h"

#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using contbasetest::Riga;
using contbasetest::T;
using contcassatest::ImpostaRighe;

// Id of the column through which option codes reach the report's item builder. The options and the
// report must be given the same id, and the tree test reads this column back to check that nothing
// is left in it.
constexpr int kFlags = 24000;

// "T" title, "S" section, "R" row, then the item's description; children in brackets.
QString Disegna(const IReportItem *item)
{
    // Indexed by the item type, so the order of the letters matters: 1 gives T, 2 gives S, and 3
    // and 4 both give R. Position 0 is a filler, and a type outside 1 to 4 also prints "?" instead
    // of reading past the array.
    static const char kLettere[] = "?TSRR";
    const int tipo = item->GetTipoItem();
    // A "~" marks an item with a negative id. In the expected trees these are the sections that
    // take the name of the title above them, as in "S~ASSETS".
    QString testo = QLatin1Char(tipo >= 1 && tipo <= 4 ? kLettere[tipo] : '?')
                    + (item->GetId() < 0 ? QStringLiteral("~") : QString())
                    + item->GetDescrizione();
    QStringList figli;
    for (int i = 0; i < item->GetNumeroFigli(); ++i)
        figli.append(Disegna(item->GetFiglio(i)));
    // Brackets appear only when there are children, so a leaf is just its letter and text. An
    // empty row has no text and prints as a lone "R", as after "RLiquidity" in the expected
    // accounts tree.
    if (!figli.isEmpty())
        testo += QLatin1Char('(') + figli.join(QLatin1Char(' ')) + QLatin1Char(')');
    return testo;
}

// Draws the items below the root, not the root itself, so a tree with three first-level titles
// gives three drawings joined by a space.
QString DisegnaRadice(const IReportItem *root)
{
    QStringList figli;
    for (int i = 0; i < root->GetNumeroFigli(); ++i)
        figli.append(Disegna(root->GetFiglio(i)));
    return figli.join(QLatin1Char(' '));
}

// A document read back from its file; the document manager owns it.
struct DocLetto
{
    KDTabDati *Tab(int id) const { return cartella->GetDataUnit(id); }

    // Both pointers are plain references into the manager's document: deleting a DocLetto does not
    // release it. TearDown has to hand the folder back to the manager, and neither pointer may be
    // used after that.
    KorCartella *cartella = nullptr;
    ContCassa *app = nullptr;
};

// Shared ground of the tests. A test first calls one of the Crea functions for a document, then
// changes the options if it needs to, then calls Aggiorna to build the trees and figures, and only
// then reads the trees or calls CreaReport on the sections. The document is created by each test
// and not by SetUp, because its content differs between tests.
class ReportGruppiProva : public ::testing::Test
{
protected:
    // ToolMgr keeps a pointer to a member of this fixture, so TearDown must set it back to null
    // before the fixture is destroyed.
    void SetUp() override { ToolMgr::SetImpostazioniBase(&m_impostazioni); }
    void TearDown() override
    {
        // The order runs backwards through the dependencies: the report was built on the options
        // and the application, and the application belongs to the document. The document therefore
        // goes last, while the manager in `amb` is still alive. `doc` is null when creation failed
        // early, hence the check.
        sezioni.reset();
        opzioni.reset();
        if (doc)
            amb.mgr.RilasciaCartella(doc->cartella, false);
        doc.reset();
        ToolMgr::SetImpostazioniBase(nullptr);
    }

    // Income and expense file of 2026: a chart with leading empty rows, three
    // first-level titles and a second-level one, and a categories chart with
    // a closed section. One transaction has no category: the accounts and the
    // categories differ by 50.00. `modifica` changes the document before it
    // is saved.
    void CreaEntrateUscite(const std::function<void(KorCartella *)> &modifica = {})
    {
        // The income and expense file and the cash book differ here by the type number, 110
        // against 130; the rest of the setup in Nuovo is the same.
        KorCartella *nuovo = Nuovo(T(110, 100));
        ASSERT_NE(nuovo, nullptr);
        // Other tests address these rows by index, so inserting or moving one breaks them: 8 is
        // Deposit, 10 is Loan and 12 is Reserve, the three accounts without a group in column
        // 1014. The opening balances add up to 500 + 1000 + 70 - 300 = 1270.
        ImpostaRighe(nuovo->GetDataUnit(ContBase::ID_TAB_CONTI),
                     {TipoRiga(),
                      TipoRiga(),
                      Riga({{4, "*"}, {1012, "ASSETS"}}),
                      Riga({{1011, "1000"}, {1012, "Cash"}, {1014, "LQ"}, {1024, "500.00"}}),
                      Riga({{1011, "1020"}, {1012, "Bank"}, {1014, "LQ"}, {1024, "1000.00"}}),
                      Riga({{1010, "LQ"}, {1012, "Liquidity"}}),
                      TipoRiga(),
                      Riga({{4, "**"}, {1012, "Other assets"}}),
                      Riga({{1011, "1090"}, {1012, "Deposit"}, {1024, "70.00"}}),
                      Riga({{4, "*"}, {1012, "LIABILITIES"}}),
                      Riga({{1011, "2000"}, {1012, "Loan"}, {1024, "-300.00"}}),
                      Riga({{4, "*"}, {1012, "RESERVES"}}),
                      Riga({{1011, "2900"}, {1012, "Reserve"}})});
        // Row 5, account 4900, stands after "#X" and has no group. It must stay out of the tree
        // and the printed report, yet the chart check still warns about it, so the row serves two
        // tests.
        ImpostaRighe(nuovo->GetDataUnit(ContBase::ID_TAB_CATEGORIE),
                     {Riga({{4, "*"}, {1012, "RESULT"}}),
                      Riga({{1011, "3000"}, {1012, "Sales"}, {1014, "R"}}),
                      Riga({{1011, "4000"}, {1012, "Rent"}, {1014, "R"}}),
                      Riga({{1010, "R"}, {1012, "Result"}}),
                      Riga({{4, "#X"}}),
                      Riga({{1011, "4900"}, {1012, "Left out"}})});
        // The first two rows give the categories 300 - 120 = 180. The third has an account in the
        // category column and only moves 200 from Cash to Bank. The fourth, row 3, adds 50 to Cash
        // alone, so the accounts change by 230 and the difference of 50.00 appears.
        ImpostaRighe(nuovo->GetDataUnit(ContBase::ID_TAB_MOVIMENTI),
                     {Riga({{1010, "20260105"}, {1351, "300.00"}, {1357, "1000"}, {1350, "3000"}}),
                      Riga({{1010, "20260106"}, {1352, "120.00"}, {1357, "1020"}, {1350, "4000"}}),
                      Riga({{1010, "20260107"}, {1351, "200.00"}, {1357, "1020"}, {1350, "1000"}}),
                      Riga({{1010, "20260108"}, {1351, "50.00"}, {1357, "1000"}})});
        // Runs before the save, so whatever it changes also has to pass through the file. It sees
        // the rows exactly as set above and may address them by index.
        if (modifica)
            modifica(nuovo);
        // A failed ASSERT in a helper returns from that helper only. The wrapper stops this
        // function too, otherwise CreaReport would go on with a null `doc`.
        ASSERT_NO_FATAL_FAILURE(SalvaERileggi(nuovo));
        CreaReport();
    }

    void CreaLibroCassa()
    {
        KorCartella *nuovo = Nuovo(T(130, 100));
        ASSERT_NE(nuovo, nullptr);
        contcassatest::FixtureLibroCassa(nuovo);
        KDTabDati *conti = nuovo->GetDataUnit(ContBase::ID_TAB_CONTI);
        // Taken by value before the chart is set again, because the same row is put back under a
        // new title with the content the fixture gave it.
        TipoRiga cassa = conti->GetRighe().At(1);
        ImpostaRighe(conti, {Riga({{4, "*"}, {1012, "Cash and bank"}}), cassa});
        ImpostaRighe(nuovo->GetDataUnit(ContBase::ID_TAB_CATEGORIE),
                     {Riga({{4, "*"}, {1012, "Operating"}}),
                      Riga({{1011, "3000"}, {1012, "Sales"}}),
                      Riga({{1011, "4000"}, {1012, "Rent"}})});
        ASSERT_NO_FATAL_FAILURE(SalvaERileggi(nuovo));
        CreaReport();
    }

    // A new document of the manager, period 2026, amounts with 2 decimals.
    KorCartella *Nuovo(const TipoFileApp &tipo)
    {
        ParametriNuovaCartella parametri(tipo);
        parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
        KorCartella *nuovo = amb.mgr.CreaNuovaCartellaDialogo(parametri, false);
        // The cast gives null when the application is of another kind. Both cases, no document and
        // wrong application, come back as a null pointer, which the callers check with ASSERT_NE
        // before touching any table.
        auto *app = nuovo ? qobject_cast<ContCassa *>(nuovo->GetApplicazione()) : nullptr;
        if (app == nullptr)
            return nullptr;
        // Amounts are rounded to two decimals, half up. The period set below matters for the
        // headers as well: the expected balance columns read 31.12.2026 and the category columns
        // 2026.
        nuovo->GetParametri().arrotonda = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
        app->datiBaseConta.dataInizio = QStringLiteral("20260101");
        app->datiBaseConta.dataFine = QStringLiteral("20261231");
        return nuovo;
    }

    // Writes the new document with the file writer, gives it back to the
    // manager and reads the file again: the report runs on what was read.
    void SalvaERileggi(KorCartella *nuovo)
    {
        const QString nome = QStringLiteral("gruppi.ac2");
        const std::initializer_list<int> tabelle = {
            ContBase::ID_TAB_CONTI, ContBase::ID_TAB_CATEGORIE, ContBase::ID_TAB_MOVIMENTI};
        // Read back as written, the computed columns with it.
        nuovo->GetApplicazione()->Ricalcola();
        // The cells are copied as text now, after the recalculation and before the release,
        // because `nuovo` can no longer be read when the comparison is made.
        const QStringList celle = contcassatest::Celle(nuovo, tabelle);
        // The result is kept and checked only after the release. An ASSERT directly on the save
        // would return early and leave the new document with the manager.
        const bool salvato = amb.Salva(nuovo, nome);
        amb.mgr.RilasciaCartella(nuovo, false);
        ASSERT_TRUE(salvato) << amb.Messaggi().join(QLatin1Char('\n')).toStdString();
        KorCartella *letto = amb.Apri(nome);
        ASSERT_NE(letto, nullptr) << amb.Messaggi().join(QLatin1Char('\n')).toStdString();
        // `doc` is filled with the folder before the application is checked, so that TearDown
        // releases the document even when the cast fails and the function returns at the ASSERT.
        doc = std::make_unique<DocLetto>();
        doc->cartella = letto;
        doc->app = qobject_cast<ContCassa *>(letto->GetApplicazione());
        ASSERT_NE(doc->app, nullptr);
        // Compares the three tables cell by cell with what was written. A difference here points
        // to the file writer or reader, before any report figure is looked at.
        EXPECT_EQ(contcassatest::Celle(letto, tabelle), celle);
    }

    void CreaReport()
    {
        // The report receives a raw pointer to the options, so they are created first and must
        // outlive it. Nothing is computed yet: tests can still change `opzioni` and the report
        // picks the values up in Aggiorna or CreaReport.
        opzioni = std::make_unique<ReportBilancioPerGruppi_Parametri>(doc->app, kFlags);
        sezioni = std::make_unique<ReportSezioniSempliceGruppi>(doc->app, opzioni.get(), kFlags);
    }

    // One line per message, the text followed by its extra text in square brackets, for example
    // "Warning: Account without GR [1090]". Comparing the whole list checks the order and the
    // number of messages too.
    QStringList Messaggi() const
    {
        QStringList testi;
        for (const MsgItem &msg : sezioni->GetMessaggi())
            testi.append(msg.testo + QStringLiteral(" [") + msg.testoExtra + QLatin1Char(']'));
        return testi;
    }

    // Registered first, so that the file reader finds the applications.
    contdoppiatest::ApplicazioniRegistrate m_applicazioni;
    // The message list, the dialogs and the document manager of the test.
    journaltest::AmbienteFile amb;
    ImpostazioniBase m_impostazioni;
    std::unique_ptr<DocLetto> doc;
    std::unique_ptr<ReportBilancioPerGruppi_Parametri> opzioni;
    std::unique_ptr<ReportSezioniSempliceGruppi> sezioni;
};

TEST_F(ReportGruppiProva, trees_of_accounts_and_categories)
{
    ASSERT_NO_FATAL_FAILURE(CreaEntrateUscite());
    // The report must call itself ready before the first Aggiorna, on nothing more than the
    // document and the options.
    ASSERT_TRUE(sezioni->IsPronto());
    sezioni->Aggiorna();

    // Leading empty rows are skipped, a later one is an empty row; rows after
    // a title get a section named after it; "#X" leaves out what follows.
    EXPECT_EQ(
        DisegnaRadice(sezioni->GetRootA()),
        QStringLiteral(
            "TASSETS(S~ASSETS(RCash RBank RLiquidity R) TOther assets(S~Other assets(RDeposit))) "
            "TLIABILITIES(S~LIABILITIES(RLoan)) TRESERVES(S~RESERVES(RReserve))"));
    // The tree stops at the group row: "#X" is not drawn, nor is "Left out" after it.
    EXPECT_EQ(DisegnaRadice(sezioni->GetRootB()),
              QStringLiteral("TRESULT(S~RESULT(RSales RRent RResult))"));

    // Later first-level titles start a new page through their fallback flags.
    const IReportItem *root = sezioni->GetRootA();
    // The page break option has three states. The first title leaves it undefined, which is not
    // the same as false: an explicit false is what the code "PN" produces in the next test.
    EXPECT_TRUE(root->GetFiglio(0)->GetParametri()->GetOpzionePB().IsIndefinito());
    EXPECT_TRUE(root->GetFiglio(1)->GetParametri()->GetOpzionePB().GetValore());
    EXPECT_TRUE(root->GetFiglio(2)->GetParametri()->GetOpzionePB().GetValore());
    // The report-level codes of the options are the root's own.
    EXPECT_EQ(sezioni->GetRootA()->GetParametri()->GetFlags(), opzioni->GetParametriReport());
    // The options column is emptied again after the build.
    for (int r = 0; r < doc->Tab(ContBase::ID_TAB_CONTI)->GetRighe().Count(); ++r)
        EXPECT_TRUE(doc->Tab(ContBase::ID_TAB_CONTI)
                        ->GetRighe()
                        .At(r)
                        .CampoDatiGetString(kFlags)
                        .isEmpty());
}

// A title with its own codes must keep them instead of receiving the fallback ones. RESERVES is
// the right title to test with, since as a later first-level title it would otherwise start a new
// page.
TEST_F(ReportGruppiProva, own_PN_overrides_the_page_break_of_the_fallback)
{
    ASSERT_NO_FATAL_FAILURE(CreaEntrateUscite());
    QDomDocument lista(QStringLiteral("customRigaList"));
    lista.setContent(QStringLiteral("<customRigaList><customRiga><opzioni>PN</opzioni>"
                                    "<sezione>*</sezione><descrizione>RESERVES</descrizione>"
                                    "</customRiga></customRigaList>"));
    // The list names its title by section "*" and description "RESERVES". It has to be in place
    // before Aggiorna, which builds the items and gives them their codes.
    opzioni->customRigaList = lista;
    sezioni->Aggiorna();

    const IReportItem *riserve = sezioni->GetRootA()->GetFiglio(2);
    ASSERT_EQ(riserve->GetDescrizione(), QStringLiteral("RESERVES"));
    EXPECT_EQ(riserve->GetParametri()->GetFlags(), QStringLiteral("PN"));
    // Both checks are needed: an undefined option could also read as false, so only the first one
    // proves that "PN" set the value.
    EXPECT_FALSE(riserve->GetParametri()->GetOpzionePB().IsIndefinito());
    EXPECT_FALSE(riserve->GetParametri()->GetOpzionePB().GetValore());

    Report::DocumentNode documento;
    Report::CssStyleSheet sheet;
    ASSERT_TRUE(sezioni->CreaReport(&documento, &sheet));
    // Without a page break the title gets room above instead.
    const Report::INode *conti = documento.GetChildren().at(0);
    // The accounts node has one child for each first-level title: ASSETS, LIABILITIES, RESERVES.
    // LIABILITIES at 1 still breaks the page and gets no extra space; RESERVES at 2 no longer
    // breaks it and does.
    ASSERT_EQ(conti->GetChildren().size(), 3);
    EXPECT_FALSE(
        conti->GetChildren().at(1)->GetClasses().contains(QStringLiteral("sectionAddSpaces")));
    EXPECT_TRUE(
        conti->GetChildren().at(2)->GetClasses().contains(QStringLiteral("sectionAddSpaces")));
}

TEST_F(ReportGruppiProva, chart_warnings_then_the_difference_between_accounts_and_categories)
{
    ASSERT_NO_FATAL_FAILURE(CreaEntrateUscite());
    // A second run reports the same, once.
    sezioni->Aggiorna();
    // Run twice on purpose: messages left over from the first run would double the list compared
    // below.
    sezioni->Aggiorna();
    EXPECT_TRUE(sezioni->HaErrori());
    // The accounts chart, the categories chart, then the report's own.
    EXPECT_EQ(Messaggi(),
              QStringList({"Warning: Account without GR [1090]",
                           "Warning: Account without GR [2000]",
                           "Warning: Account without GR [2900]",
                           "Warning: Account without GR [4900]",
                           "Difference between accounts and categories [50.00]"}));
    const QList<MsgItem> messaggi = sezioni->GetMessaggi();
    // Each message leads back to its origin. Index 0 is the first from the accounts chart and
    // index 3 the one from the categories chart, while the difference at 4 concerns no single
    // table and carries the document instead.
    EXPECT_EQ(messaggi.at(0).dataUnit, doc->Tab(ContBase::ID_TAB_CONTI));
    EXPECT_EQ(messaggi.at(3).dataUnit, doc->Tab(ContBase::ID_TAB_CATEGORIE));
    EXPECT_EQ(messaggi.at(4).cartella, doc->cartella);

    // Every account in a group and the transaction with its category: nothing to report.
    RigaList &conti = doc->Tab(ContBase::ID_TAB_CONTI)->GetRigaList(RigaList::IdListaBase);
    // Rows 8, 10 and 12 are the accounts 1090, 2000 and 2900 of the warnings above; 4900 follows
    // as row 5 of the categories. With category 3000 on the 50.00 transaction both sides come to
    // 230 and the difference disappears.
    for (int riga : {8, 10, 12})
        conti.CampoDatiSet(riga, 1014, QStringLiteral("LQ"));
    doc->Tab(ContBase::ID_TAB_CATEGORIE)
        ->GetRigaList(RigaList::IdListaBase)
        .CampoDatiSet(5, 1014, QStringLiteral("R"));
    doc->Tab(ContBase::ID_TAB_MOVIMENTI)
        ->GetRigaList(RigaList::IdListaBase)
        .CampoDatiSet(3, 1350, QStringLiteral("3000"));
    // The same report object is used after the cells have changed, so Aggiorna must read the
    // document again and drop the earlier errors and messages.
    sezioni->Aggiorna();
    EXPECT_FALSE(sezioni->HaErrori());
    EXPECT_TRUE(Messaggi().isEmpty()) << Messaggi().join(QLatin1Char('\n')).toStdString();
}

// Every account in a group and every transaction with its category: the
// chart and the difference have nothing to report.
void SenzaErroriPiano(KorCartella *documento)
{
    // The indexes are those of the rows laid out in CreaEntrateUscite. This version works on a
    // document not yet saved, so it can be called from the `modifica` callback, where the
    // fixture's `doc` is still null.
    RigaList &conti =
        documento->GetDataUnit(ContBase::ID_TAB_CONTI)->GetRigaList(RigaList::IdListaBase);
    for (int riga : {8, 10, 12})
        conti.CampoDatiSet(riga, 1014, QStringLiteral("LQ"));
    documento->GetDataUnit(ContBase::ID_TAB_CATEGORIE)
        ->GetRigaList(RigaList::IdListaBase)
        .CampoDatiSet(5, 1014, QStringLiteral("R"));
    documento->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)
        ->GetRigaList(RigaList::IdListaBase)
        .CampoDatiSet(3, 1350, QStringLiteral("3000"));
}

// One run of the undated transaction test: the date given to an extra income, whether the document
// demands a date, and whether the warning is expected.
struct CasoSenzaData
{
    const char *nome;
    const char *data; // of one more income of 25.00 on the cash account
    // Copied into the document before the save, so the setting has to survive the file for the two
    // undated cases to differ.
    bool dataObbligatoria;
    bool avviso;
};

// Joins the shared fixture with the parameter, so every case gets its own document, options and
// report.
class ReportGruppiSenzaData : public ReportGruppiProva,
                              public ::testing::WithParamInterface<CasoSenzaData>
{};

// Transactions without a date stay out of the report's figures, balance sheet
// and income alike, as its warning says. Where the document asks for a date
// they are errors of the document and take no part at all; otherwise they are
// in the journal and reported once for their year, also when nothing else is
// wrong.
TEST_P(ReportGruppiSenzaData, undated_transactions_are_reported_and_left_out)
{
    const CasoSenzaData &c = GetParam();
    // The chart errors are removed first, so that the undated transaction is the only thing left
    // that could be reported. Capturing `c` by reference is fine because the callback runs before
    // CreaEntrateUscite returns.
    ASSERT_NO_FATAL_FAILURE(CreaEntrateUscite([&c](KorCartella *documento) {
        SenzaErroriPiano(documento);
        qobject_cast<ContCassa *>(documento->GetApplicazione())
            ->datiBaseConta.dataRegistrazioneObbligatoria = c.dataObbligatoria;
        contbasetest::Aggiungi(
            documento,
            ContBase::ID_TAB_MOVIMENTI,
            Riga({{1010, c.data}, {1351, "25.00"}, {1357, "1000"}, {1350, "3000"}}));
    }));
    sezioni->Aggiorna();
    const QString avviso =
        QStringLiteral("Warning: Transactions without date will not be included in the balances "
                       "of the Balance Sheet and the Profit & Loss Statement [C]");
    // The complete list is compared, so the warning must come exactly once and nothing may come
    // with it.
    EXPECT_EQ(Messaggi(), c.avviso ? QStringList({avviso}) : QStringList())
        << Messaggi().join(QLatin1Char('\n')).toStdString();
    // The report creator shows the messages only when there are errors.
    EXPECT_EQ(sezioni->HaErrori(), c.avviso);
    if (c.avviso) {
        const MsgItem msg = sezioni->GetMessaggi().constLast();
        EXPECT_EQ(msg.cartella, doc->cartella);
        EXPECT_EQ(msg.testoExtra, QStringLiteral("C"));
    }

    Report::DocumentNode documento;
    Report::CssStyleSheet sheet;
    ASSERT_TRUE(sezioni->CreaReport(&documento, &sheet));
    Report::NodeTestVisitor visitatore;
    documento.Accept(&visitatore);
    // Neither the income of the year nor the cash account's closing balance
    // holds an undated transaction, so the balance sheet still agrees with
    // its result: 500 + 1000 + 70 - 300 opening and 230 profit give 1500.
    const bool datata = *c.data != '\0';
    const QStringList righe = visitatore.GetResult().split(QLatin1Char('\n'));
    // Sales are 300 + 50 = 350, or 375 with the dated 25.00, and less the rent of 120 the result
    // is 230 or 255. Cash is 650 or 675. LQ now also holds Deposit, Loan and Reserve: 650 + 1080 +
    // 70 - 300 = 1500, or 1525. Whole lines are compared, so "350.00" cannot match inside a longer
    // amount.
    for (const char *riga :
         {datata ? "CATEGORIES_0_0_CONTO_3000 ACTUAL_1 375.00" : "CATEGORIES_0_0_CONTO_3000 ACTUAL_1 350.00",
          datata ? "ACCOUNTS_0_0_CONTO_1000 ACTUAL_1 675.00" : "ACCOUNTS_0_0_CONTO_1000 ACTUAL_1 650.00",
          datata ? "ACCOUNTS_0_0_GRUPPO_LQ ACTUAL_1 1'525.00" : "ACCOUNTS_0_0_GRUPPO_LQ ACTUAL_1 1'500.00",
          datata ? "CATEGORIES_0_0_GRUPPO_R ACTUAL_1 255.00" : "CATEGORIES_0_0_GRUPPO_R ACTUAL_1 230.00"})
        EXPECT_TRUE(righe.contains(QString::fromUtf8(riga)))
            << riga << "\n" << visitatore.GetResult().toStdString();
}

// The dated case is the control: it proves that the extra income does count when it has a date.
// The two undated ones give the same figures and differ only in the warning.
const CasoSenzaData kSenzaData[] = {
    {"dated", "20260109", true, false},
    {"undated_where_a_date_is_required", "", true, false},
    {"undated_where_a_date_is_optional", "", false, true},
};

// The test names come from the `nome` field, so they must be unique and made of characters that
// are valid in a test name.
INSTANTIATE_TEST_SUITE_P(Casi,
                         ReportGruppiSenzaData,
                         ::testing::ValuesIn(kSenzaData),
                         korvel::NomiCasi(&CasoSenzaData::nome));

// The segment of each balance and profit and loss column subdivided by
// segments, with its two header texts ("-" for none): "A" segment, "Shop"
// description, "Shop floor" alternative text.
QStringList IntestazioniSegmenti(CalcolaSeriePeriodi *calcolo)
{
    QStringList testi;
    for (const QList<ColonnaReport> *lista :
         {&calcolo->GetColonneBilancio(), &calcolo->GetColonneEconomico()}) {
        for (const ColonnaReport &colonna : *lista) {
            // A column without a series, or whose series is not split by segment, is left out.
            // What remains is the segment columns, balance first and then profit and loss, in the
            // order of the calculation.
            const auto serie = calcolo->GetSerie().constFind(colonna.idSerie);
            if (serie == calcolo->GetSerie().constEnd() || serie->livelloSegmento <= 0)
                continue;
            const auto testo = [](const QString &t) {
                return t.isEmpty() ? QStringLiteral("-") : t;
            };
            // Gives for example "BALANCE A Shop/Shop floor". A total column lists its segments
            // joined by commas, as in "BALANCE {},A,B,C Total/-", where "{}" stands for the rows
            // without a segment.
            testi.append(colonna.grColonna + QLatin1Char(' ')
                         + serie->segmentiSelezionati.join(QLatin1Char(',')) + QLatin1Char(' ')
                         + testo(colonna.intestazioneExtra1) + QLatin1Char('/')
                         + testo(colonna.intestazioneExtra2));
        }
    }
    return testi;
}

// Two segments of level 1 in the accounts chart, "A" with a text of its own
// among the options, and a third one only in the categories chart.
TEST_F(ReportGruppiProva, segment_columns_take_the_texts_of_their_segment)
{
    // Segments are rows whose account starts with a colon, and a transaction uses one by adding it
    // to the account, as in "1000:A". The transaction in row 3 keeps its plain account, so there
    // are also amounts for the column without a segment.
    ASSERT_NO_FATAL_FAILURE(CreaEntrateUscite([](KorCartella *documento) {
        contbasetest::Aggiungi(
            documento, ContBase::ID_TAB_CONTI, Riga({{1011, ":A"}, {1012, "Shop"}}));
        contbasetest::Aggiungi(
            documento, ContBase::ID_TAB_CONTI, Riga({{1011, ":B"}, {1012, "Online"}}));
        contbasetest::Aggiungi(
            documento, ContBase::ID_TAB_CATEGORIE, Riga({{1011, ":C"}, {1012, "Wholesale"}}));
        RigaList &movimenti =
            documento->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)->GetRigaList(RigaList::IdListaBase);
        movimenti.CampoDatiSet(0, 1357, QStringLiteral("1000:A"));
        movimenti.CampoDatiSet(1, 1357, QStringLiteral("1020:B"));
        movimenti.CampoDatiSet(2, 1350, QStringLiteral("1000:C"));
    }));
    QDomDocument lista(QStringLiteral("customRigaList"));
    lista.setContent(QStringLiteral("<customRigaList><customRiga><opzioni>DES=Shop floor</opzioni>"
                                    "<parametro1>:A</parametro1></customRiga></customRigaList>"));
    // The entry is matched by ":A" in `parametro1`, and "DES=" supplies the alternative text. "B"
    // has no entry of its own, so its description serves as both texts: "Online/Online".
    opzioni->customRigaList = lista;
    // A reference into the options and not a copy: the header setting changed in the loop further
    // down must reach the report.
    CreaListaSerie_Parametri &suddivisione = opzioni->paramContiPeriodo;
    suddivisione.tipoSuddivisione = CreaListaSerie_Parametri::SuddivisioneSegmenti;
    suddivisione.nrLivelloSegmento = 1;
    sezioni->Aggiorna();

    // Rows without a segment get one column, also with segments in both
    // charts. "C" has no item (it follows "#X"): no alternative text. "A"
    // keeps its own when the categories, where it is missing, are completed.
    EXPECT_EQ(IntestazioniSegmenti(sezioni->GetCalcolo()->GetCalcolo()),
              QStringList({"BALANCE {} Void/-",
                           "BALANCE A Shop/Shop floor",
                           "BALANCE B Online/Online",
                           "BALANCE C Wholesale/-",
                           "BALANCE {},A,B,C Total/-",
                           "PL {} Void/-",
                           "PL A Shop/Shop floor",
                           "PL B Online/Online",
                           "PL C Wholesale/-",
                           "PL {},A,B,C Total/-"}));

    // The header cells of the accounts print the texts the settings choose:
    // the descriptions (with "Void" and "Total"), or the alternative texts.
    const QStringList descrizioni = {"VIRTUAL_DESCRIPTION_-1",
                                     "ACTUAL_1 31.12.2026Void",
                                     "ACTUAL_2 31.12.2026Shop",
                                     "ACTUAL_3 31.12.2026Online",
                                     "ACTUAL_4 31.12.2026Wholesale",
                                     "ACTUAL_5 31.12.2026Total"};
    // A column without an alternative text shows the date alone. This concerns "C" as well as the
    // "Void" and "Total" columns, whose names exist only as descriptions.
    const QStringList alternativi = {"VIRTUAL_DESCRIPTION_-1",
                                     "ACTUAL_1 31.12.2026",
                                     "ACTUAL_2 31.12.2026Shop floor",
                                     "ACTUAL_3 31.12.2026Online",
                                     "ACTUAL_4 31.12.2026",
                                     "ACTUAL_5 31.12.2026"};
    for (const int intestazione : {1, 2}) {
        // Value 1 prints the descriptions and 2 the alternative texts. There is no new Aggiorna in
        // the loop: both texts are already in the columns, and the choice is made when the
        // document is created.
        suddivisione.intestazioneSegmenti = intestazione;
        Report::DocumentNode documento;
        Report::CssStyleSheet sheet;
        ASSERT_TRUE(sezioni->CreaReport(&documento, &sheet));
        Report::NodeTestVisitor visitatore;
        documento.Accept(&visitatore);
        // The visitor prints one line per marker; the filter keeps the header cells of the first
        // accounts table, and the prefix is then cut to leave only column and text.
        QStringList intestazioni = visitatore.GetResult().split('\n').filter("ACCOUNTS_0_0_th ");
        intestazioni.replaceInStrings(QStringLiteral("ACCOUNTS_0_0_th "), QString());
        EXPECT_EQ(intestazioni, intestazione == 1 ? descrizioni : alternativi) << intestazione;
    }
}

// In the cash book the title "Cash and bank" given to the accounts is replaced in the tree, while
// the categories keep their own "Operating". The children are counted first, because GetFiglio(0)
// needs at least one.
TEST_F(ReportGruppiProva, cash_book_titles_of_the_accounts_read_estate)
{
    ASSERT_NO_FATAL_FAILURE(CreaLibroCassa());
    sezioni->Aggiorna();
    ASSERT_EQ(sezioni->GetRootA()->GetNumeroFigli(), 1);
    EXPECT_EQ(sezioni->GetRootA()->GetFiglio(0)->GetDescrizione(), QStringLiteral("ESTATE"));
    ASSERT_EQ(sezioni->GetRootB()->GetNumeroFigli(), 1);
    EXPECT_EQ(sezioni->GetRootB()->GetFiglio(0)->GetDescrizione(), QStringLiteral("Operating"));
}

// Looks an attribute up by its CSS name, trying the ids from 1 up to and including the count. Null
// means that the name is unknown or the rule does not set it; otherwise the pointer belongs to the
// rule and is valid as long as the sheet is.
const QString *Attributo(const Report::CssStyle &regola, const char *nome)
{
    for (int id = 1; id <= Report::CssAttributeCount; ++id)
        if (Report::AttributeNameFromId(id) == QLatin1String(nome))
            return regola.GetAttribute(id);
    return nullptr;
}

// The values of the attribute in the rules of the selector, in the sheet's order.
QStringList Valori(const Report::CssStyleSheet &sheet, const char *selettore, const char *nome)
{
    // Every rule with exactly this selector adds a value, so comparing with a list of one also
    // proves that the attribute is set only once. An empty list means that no such rule sets it. A
    // selector grouped with others by commas does not match.
    QStringList valori;
    for (const auto &regola : sheet.AddedRules())
        if (regola->GetSelectorText().trimmed() == QLatin1String(selettore))
            if (const QString *valore = Attributo(*regola, nome))
                valori.append(*valore);
    return valori;
}

// The option value to try and the page size expected in the "@page" rule; the first also names the
// test.
struct CasoOrientamento
{
    const char *orientamento;
    const char *pagina;
};

class ReportGruppiOrientamento : public ReportGruppiProva,
                                 public ::testing::WithParamInterface<CasoOrientamento>
{};

TEST_P(ReportGruppiOrientamento, landscape_only_when_asked_by_name)
{
    const CasoOrientamento &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(CreaEntrateUscite());
    opzioni->parametriStile.csOrientamento = QString::fromUtf8(c.orientamento);
    sezioni->Aggiorna();
    Report::DocumentNode documento;
    Report::CssStyleSheet sheet;
    ASSERT_TRUE(sezioni->CreaReport(&documento, &sheet));
    EXPECT_EQ(Valori(sheet, "@page", "size"), QStringList({QString::fromUtf8(c.pagina)}));
}

// The match is exact and case-sensitive: "Landscape" with a capital gives portrait, as does any
// value other than "landscape" listed here.
const CasoOrientamento kOrientamenti[] = {
    {"landscape", "landscape"},
    {"portrait", "portrait"},
    {"auto", "portrait"},
    {"Landscape", "portrait"},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         ReportGruppiOrientamento,
                         ::testing::ValuesIn(kOrientamenti),
                         korvel::NomiCasi(&CasoOrientamento::orientamento));

// Both ways of hiding are checked: the header node has no children, and the style rule sets its
// display to none.
TEST_F(ReportGruppiProva, no_header_texts_and_no_period_hide_the_page_header)
{
    ASSERT_NO_FATAL_FAILURE(CreaEntrateUscite());
    opzioni->csIntestazione1.clear();
    opzioni->csIntestazione2.clear();
    opzioni->conIntestazionePeriodo = false;
    sezioni->Aggiorna();
    Report::DocumentNode documento;
    Report::CssStyleSheet sheet;
    ASSERT_TRUE(sezioni->CreaReport(&documento, &sheet));
    EXPECT_TRUE(documento.GetHeader()->GetChildren().isEmpty());
    EXPECT_EQ(Valori(sheet, "phead", "display"), QStringList({"none"}));
    // No date and no page numbers: the footer is hidden too, its boxes stay.
    EXPECT_EQ(Valori(sheet, "pfoot", "display"), QStringList({"none"}));
    EXPECT_EQ(documento.GetFooter()->GetChildren().size(), 3);

    // One text is enough to bring the header back. It is set after Aggiorna, so CreaReport has to
    // read it from the options each time.
    opzioni->csIntestazione3 = QStringLiteral("Third");
    Report::DocumentNode conTesto;
    // A second sheet is needed, since the first already holds the "none" rule for the header and
    // would make the check for its absence fail.
    Report::CssStyleSheet sheet2;
    ASSERT_TRUE(sezioni->CreaReport(&conTesto, &sheet2));
    EXPECT_TRUE(Valori(sheet2, "phead", "display").isEmpty());
    ASSERT_EQ(conTesto.GetHeader()->GetChildren().size(), 1);
    EXPECT_EQ(conTesto.GetHeader()->GetChildren().at(0)->GetClasses(), QStringList({"header3"}));
}

TEST_F(ReportGruppiProva, margins_rise_to_the_printer_minimum_only_when_asked)
{
    ASSERT_NO_FATAL_FAILURE(CreaEntrateUscite());
    sezioni->Aggiorna();
    // Default margins: left 25 mm; 100 points are 35.28 mm, 10 points 3.53 mm.
    const QMarginsF minimi(100, 10, 10, 10);
    for (const bool opzione11 : {true, false}) {
        // With the option on, the left margin takes the larger value, 35.28 mm printed as 35.3mm;
        // with it off it stays at 25mm although the printer needs more. The top margin stays at
        // 25mm either way, because 3.53 mm is below it.
        opzioni->ccMargini.SetOpzione11(opzione11);
        Report::DocumentNode documento;
        Report::CssStyleSheet sheet;
        ASSERT_TRUE(sezioni->CreaReport(&documento, &sheet, minimi));
        EXPECT_EQ(Valori(sheet, "@page", "margin-left"),
                  QStringList({opzione11 ? "35.3mm" : "25mm"}))
            << opzione11;
        EXPECT_EQ(Valori(sheet, "@page", "margin-top"), QStringList({"25mm"})) << opzione11;
    }
}

// Runs a program and returns its standard output. A failed start, more than 30 seconds or a
// non-zero exit code give an empty string, so the checks for expected text fail, while a check
// that a text is absent would pass on its own.
QString Esegui(const QString &programma, const QStringList &argomenti)
{
    QProcess processo;
    processo.start(programma, argomenti);
    if (!processo.waitForFinished(30000) || processo.exitCode() != 0)
        return QString();
    return QString::fromUtf8(processo.readAllStandardOutput());
}

// Checks the finished report twice: first the marker lines of the node tree, in full and in order,
// then the text extracted from the exported PDF. The first half needs no external program.
TEST_F(ReportGruppiProva, report_document_markers_and_pdf)
{
    ASSERT_NO_FATAL_FAILURE(CreaEntrateUscite());
    opzioni->csIntestazione1 = QStringLiteral("Korvel Test Company");
    opzioni->csIntestazione2 = QStringLiteral("Balance by groups");
    opzioni->conPaginaIniziale = true;
    opzioni->conNumeriPagina = true;
    sezioni->Aggiorna();
    Report::DocumentNode documento;
    Report::CssStyleSheet sheet;
    ASSERT_TRUE(sezioni->CreaReport(&documento, &sheet, QMarginsF(10, 10, 10, 10)));

    Report::NodeTestVisitor visitatore;
    documento.Accept(&visitatore);
    // Cash 500 + 300 - 200 + 50, Bank 1000 - 120 + 200; the reserve without
    // amounts and the account after "#X" are left out.
    const QStringList atteso = {
        "ACCOUNTS NR_ITEMS 1",
        "ACCOUNTS_0 NR_ITEMS 1",
        "ACCOUNTS_0 title ASSETS",
        "ACCOUNTS_0_0_header descr ASSETS",
        "ACCOUNTS_0_0_th VIRTUAL_DESCRIPTION_-1",
        "ACCOUNTS_0_0_th ACTUAL_1 31.12.2026",
        "ACCOUNTS_0_0_CONTO_1000 VIRTUAL_DESCRIPTION Cash",
        "ACCOUNTS_0_0_CONTO_1000 ACTUAL_1 650.00",
        "ACCOUNTS_0_0_CONTO_1020 VIRTUAL_DESCRIPTION Bank",
        "ACCOUNTS_0_0_CONTO_1020 ACTUAL_1 1'080.00",
        "ACCOUNTS_0_0_GRUPPO_LQ VIRTUAL_DESCRIPTION Liquidity",
        "ACCOUNTS_0_0_GRUPPO_LQ ACTUAL_1 1'730.00",
        "ACCOUNTS_0_1 NR_ITEMS 1",
        "ACCOUNTS_0_1 title Other assets",
        "ACCOUNTS_0_1_0_header descr Other assets",
        "ACCOUNTS_0_1_0_th VIRTUAL_DESCRIPTION_-1",
        "ACCOUNTS_0_1_0_th ACTUAL_1 31.12.2026",
        "ACCOUNTS_0_1_0_CONTO_1090 VIRTUAL_DESCRIPTION Deposit",
        "ACCOUNTS_0_1_0_CONTO_1090 ACTUAL_1 70.00",
        "ACCOUNTS_1 NR_ITEMS 1",
        "ACCOUNTS_1 title LIABILITIES",
        "ACCOUNTS_1_0_header descr LIABILITIES",
        "ACCOUNTS_1_0_th VIRTUAL_DESCRIPTION_-1",
        "ACCOUNTS_1_0_th ACTUAL_1 31.12.2026",
        "ACCOUNTS_1_0_CONTO_2000 VIRTUAL_DESCRIPTION Loan",
        "ACCOUNTS_1_0_CONTO_2000 ACTUAL_1 -300.00",
        "ACCOUNTS_2 NR_ITEMS 0",
        "ACCOUNTS_2 title RESERVES",
        "ACCOUNTS_2_0_header descr RESERVES",
        "ACCOUNTS_2_0_th VIRTUAL_DESCRIPTION_-1",
        "ACCOUNTS_2_0_th ACTUAL_1 31.12.2026",
        "CATEGORIES NR_ITEMS 1",
        "CATEGORIES_0 NR_ITEMS 3",
        "CATEGORIES_0 title RESULT",
        "CATEGORIES_0_0_header descr RESULT",
        "CATEGORIES_0_0_th VIRTUAL_DESCRIPTION_-1",
        "CATEGORIES_0_0_th ACTUAL_1 2026",
        "CATEGORIES_0_0_CONTO_3000 VIRTUAL_DESCRIPTION Sales",
        "CATEGORIES_0_0_CONTO_3000 ACTUAL_1 300.00",
        "CATEGORIES_0_0_CONTO_4000 VIRTUAL_DESCRIPTION Rent",
        "CATEGORIES_0_0_CONTO_4000 ACTUAL_1 -120.00",
        "CATEGORIES_0_0_GRUPPO_R VIRTUAL_DESCRIPTION Result",
        "CATEGORIES_0_0_GRUPPO_R ACTUAL_1 180.00",
    };
    // Empty parts are dropped because the visitor's result may end with a line break. Order and
    // count must match too, so any new marker in the report has to be added to the list.
    EXPECT_EQ(visitatore.GetResult().split(QLatin1Char('\n'), Qt::SkipEmptyParts), atteso);

    // The skip comes after the marker checks, so these still run and can fail on a machine without
    // the tool; only the PDF part is left out.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    // The folder is removed with its content when the test ends, including when an ASSERT returns
    // early. The PDF must therefore be read within this scope.
    QTemporaryDir cartella(TestEnvironment::TempFolder() + QStringLiteral("/gruppi-XXXXXX"));
    ASSERT_TRUE(cartella.isValid());
    const QString file = cartella.filePath(QStringLiteral("gruppi.pdf"));
    // The exporter works on the same document and sheet through pointers, so both have to outlive
    // it.
    Report::ReportExporterTool esportatore(&documento, &sheet, nullptr);
    ASSERT_TRUE(esportatore.ExportPdf(file));

    // First and last page are both 1, which limits the text to the opening page; the final "-"
    // sends it to standard output, where Esegui reads it.
    const QString copertina = Esegui(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-f"),
                                      QStringLiteral("1"),
                                      QStringLiteral("-l"),
                                      QStringLiteral("1"),
                                      file,
                                      QStringLiteral("-")});
    EXPECT_TRUE(copertina.contains(QStringLiteral("Korvel Test Company")))
        << copertina.toStdString();
    EXPECT_TRUE(copertina.contains(QStringLiteral("Balance by groups"))) << copertina.toStdString();
    // The cover must stand alone: the first title of the accounts belongs on a later page.
    EXPECT_FALSE(copertina.contains(QStringLiteral("ASSETS"))) << copertina.toStdString();

    // Raw order keeps the page number "-", field, "-" on one word.
    const QString testo =
        Esegui(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), file, QStringLiteral("-")});
    // The amounts are those of the marker list. The page numbers "-2-" and "-4-" show that the
    // numbering runs on across the page breaks before the later titles.
    for (const char *atteso : {"ASSETS",
                               "Other assets",
                               "LIABILITIES",
                               "RESERVES",
                               "RESULT",
                               "Cash",
                               "Sales",
                               "650.00",
                               "1'080.00",
                               "-120.00",
                               "-2-",
                               "-4-"})
        EXPECT_TRUE(testo.contains(QLatin1String(atteso))) << atteso << "\n" << testo.toStdString();
    // Account 4900 after "#X" must not come back in the PDF either. The positive checks above
    // guard this one, since an empty extraction would already have failed there.
    EXPECT_FALSE(testo.contains(QStringLiteral("Left out"))) << testo.toStdString();
}

} // namespace
