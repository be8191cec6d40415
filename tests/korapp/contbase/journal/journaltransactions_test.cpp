/*
 * Builds journals from small accounting documents, some in memory and some saved to disk, and
 * checks the rows, the table made from them and the questions a finished journal answers.
 * Parameters are set first, then the build collects rows file by file under the labels C for the
 * current document and P1, P2 for the years before. Lookups of files, accounts, classes and
 * periods rest on what that build gathered. Several tests also verify that building leaves the
 * source documents and their files as they were.
 */
#include "korapp/contbase/journal/journaltransactions.h"

#include "base/document/parametrinuovacartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/journal/icalcolojournal.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <QFile>

#include <gtest/gtest.h>

#include <vector>

namespace {

using J = JournalTransactions;
using journaltest::AmbienteFile;
using journaltest::Colonna;
using journaltest::DocDoppia;

constexpr int CONTI = ContBase::ID_TAB_CONTI;

// A file that cannot be opened gives an empty array and no error.
QByteArray Contenuto(const QString &percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// "label description amount" of every row.
QStringList Righe(const J &journal)
{
    // The account stands between the description and the amount, as in "C Initial balance 1000
    // 30.00". The order of the rows is kept, so comparing the list also checks the order in which
    // the files were added.
    QStringList testi;
    const RigaList &righe = journal.GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &r = righe.At(i);
        testi.append(QStringLiteral("%1 %2 %3 %4")
                         .arg(r.CampoDatiGetString(J::J_ORIGIN_FILE),
                              r.CampoDatiGetString(J::J_DESCRIPTION),
                              r.CampoDatiGetString(J::J_ACCOUNT),
                              r.CampoDatiGetString(J::J_AMOUNT)));
    }
    return testi;
}

TEST(JournalTransactions, defaults_give_no_rows_and_a_table_with_one_empty_row)
{
    DocDoppia doc;
    doc.Aggiungi(CONTI, {{1011, "1000"}, {1024, "10.00"}});
    // Adding the account may have marked the document as modified. The mark is cleared here so
    // that the last check of the test speaks only about the journal.
    doc.cartella->SetModificata(false);
    // The account has an opening amount, but the default parameters do not ask for it, hence no
    // rows. The current file is registered all the same, while the previous year is not.
    const auto journal = doc.Journal(JournalTransactionsParam());
    EXPECT_EQ(journal->GetRighe().Count(), 0);
    ASSERT_NE(journal->GetInfoFile(QStringLiteral("C")), nullptr);
    EXPECT_EQ(journal->GetInfoFile(QStringLiteral("P1")), nullptr);

    KDTabDati *tabella = journal->CreaTabDati();
    ASSERT_NE(tabella, nullptr);
    EXPECT_EQ(doc.cartella->GetDataUnit(J::ID_TAB_JOURNAL), tabella);
    // The table is never left without rows: a journal with none still gives one blank row.
    ASSERT_EQ(tabella->GetNumeroRighe(), 1);
    EXPECT_TRUE(tabella->GetRighe().At(0).IsVuota());
    EXPECT_EQ(tabella->GetNome(), QStringLiteral("Journal"));
    EXPECT_EQ(tabella->GetTabellaOrigine(), ContBase::ID_TAB_MOVIMENTI);
    EXPECT_EQ(tabella->GetOrdine(), 97);
    // The views are compared as a list in their own order, so moving a view fails the test as much
    // as removing one.
    QList<int> viste;
    for (const Vista &v : tabella->GetListaViste().GetViste())
        viste.append(v.GetNrVista());
    EXPECT_EQ(viste, QList<int>({1, 14, 300, 15, 301, 302, 2}));
    const Vista &base = tabella->GetListaViste().GetVista();
    EXPECT_EQ(base.GetNrVista(), 1);
    EXPECT_EQ(base.GetPosByNcd(J::J_DATE), 0);
    EXPECT_EQ(base.GetPosByNcd(J::J_GROUP), 1);
    EXPECT_TRUE(base.GetColonnaByNcd(J::J_AMOUNT).IsVisible());
    EXPECT_FALSE(base.GetColonnaByNcd(J::J_SEGMENT1).IsVisible());

    // Rebuilt in place, with the rows protected; the document stays unmodified.
    JournalTransactionsParam aperture;
    aperture.addOpeningAmounts = true;
    // A second journal on the same document finds the table made by the first and fills it again,
    // so the pointer held here stays good. The count is still 1, but the row is now the opening
    // amount of account 1000 in place of the blank one.
    const auto conAperture = doc.Journal(aperture);
    EXPECT_EQ(conAperture->CreaTabDati(), tabella);
    ASSERT_EQ(tabella->GetNumeroRighe(), 1);
    EXPECT_EQ(tabella->GetRighe().At(0).protezione, 1);
    EXPECT_EQ(tabella->GetRighe().At(0).CampoDatiGetString(J::J_ACCOUNT), QStringLiteral("1000"));
    EXPECT_FALSE(doc.cartella->IsModificata());
}

// The stand-in application without the row builder of the applications that
// keep accounts: the base's.
class SenzaCostruttore : public contbasetest::ContProva
{
public:
    using ContProva::ContProva;
    // The call names ContBase explicitly to pass over the version that ContProva would supply.
    std::unique_ptr<ICalcoloJournal> CreaCalcoloJournal(JournalTransactions *journal,
                                                        const QString &etichetta) override
    {
        return ContBase::CreaCalcoloJournal(journal, etichetta);
    }
};

// The files whose rows were added: the current one and the previous year
// from the accounts, each by the application's builder; without a builder
// the journal is built, complete and empty.
TEST(JournalTransactions, files_are_added_by_the_applications_builder_and_none_without_one)
{
    for (const bool costruttore : {true, false}) {
        SCOPED_TRACE(costruttore ? "with the builder" : "without a builder");
        ParametriNuovaCartella parametri(contbasetest::T(100, 100));
        KorCartella cartella(parametri);
        // The application is created on the document and then set on it. Its tables must exist and
        // be linked before the account row is added, because the row goes into one of them.
        contbasetest::ContProva *app = costruttore
                                           ? new contbasetest::ContProva(&cartella, parametri)
                                           : new SenzaCostruttore(&cartella, parametri);
        cartella.SetApplicazione(app);
        app->CreaTabelle(parametri);
        app->CollegaTabelle();
        contbasetest::Aggiungi(&cartella, CONTI, contbasetest::Riga({{1011, "1000"}}));

        JournalTransactions journal(app);
        journal.param.addOpeningAmounts = true;
        journal.param.includiAnnoPrecedente = true;
        journal.Calcola();
        // A build without a builder still counts as complete. What shows the difference is the
        // file information, absent even for C, so a caller must expect null there after a finished
        // build.
        EXPECT_TRUE(journal.IsCompleto());
        EXPECT_EQ(journal.GetInfoFile(QStringLiteral("C")) != nullptr, costruttore);
        EXPECT_EQ(journal.GetInfoFile(QStringLiteral("P1")) != nullptr, costruttore);
        if (!costruttore) {
            EXPECT_EQ(journal.GetRighe().Count(), 0);
        }
    }
}

// The chain of previous years read from saved files.
struct AnniCase
{
    const char *nome;
    const char *fileCorrente; // the previous-year file the current document names
    bool p1NominaP2;
    int maxAnni;
    bool daConti;
    std::vector<const char *> righe;
};

// The amounts tell where a row came from. Opening amounts are 30.00, 20.00 and 10.00 for C, P1 and
// P2; 150.00 and 70.00 are the previous-year amounts in the accounts of the current file and of
// p1. So "P2 Previous year amount 1000 70.00" proves that p1 was opened and its own column used.
// Once P1 itself comes from the accounts there is no file to go on from, and the chain ends there
// even with two years allowed.
const AnniCase kAnni[] = {
    {"p2_from_the_file_p1_names",
     "p1.ac2",
     true,
     2,
     true,
     {"C Initial balance 1000 30.00",
      "P1 Initial balance 1000 20.00",
      "P2 Initial balance 1000 10.00"}},
    {"p2_from_the_prior_column_of_p1",
     "p1.ac2",
     false,
     2,
     true,
     {"C Initial balance 1000 30.00",
      "P1 Initial balance 1000 20.00",
      "P2 Previous year amount 1000 70.00"}},
    {"p2_neither_named_nor_from_accounts",
     "p1.ac2",
     false,
     2,
     false,
     {"C Initial balance 1000 30.00", "P1 Initial balance 1000 20.00"}},
    {"one_year_only",
     "p1.ac2",
     true,
     1,
     true,
     {"C Initial balance 1000 30.00", "P1 Initial balance 1000 20.00"}},
    {"no_years", "p1.ac2", true, 0, true, {"C Initial balance 1000 30.00"}},
    {"p1_from_the_current_accounts_has_no_p2",
     "",
     true,
     2,
     true,
     {"C Initial balance 1000 30.00", "P1 Previous year amount 1000 150.00"}},
    {"missing_file_from_the_accounts",
     "missing.ac2",
     true,
     2,
     true,
     {"C Initial balance 1000 30.00", "P1 Previous year amount 1000 150.00"}},
    {"missing_file_stops_the_chain",
     "missing.ac2",
     true,
     2,
     false,
     {"C Initial balance 1000 30.00"}},
};

class JournalTransactionsAnni : public ::testing::TestWithParam<AnniCase>
{};

TEST_P(JournalTransactionsAnni, previous_years_from_files_or_accounts)
{
    const AnniCase &c = GetParam();
    AmbienteFile amb;
    KorCartella *p2 = amb.Nuovo();
    AmbienteFile::Aggiungi(p2, CONTI, {{1011, "1000"}, {1024, "10.00"}});
    ASSERT_TRUE(amb.Salva(p2, QStringLiteral("p2.ac2")));
    // Each earlier year is released once it is saved, so the build can reach it only by opening
    // the file again.
    amb.mgr.RilasciaCartella(p2, false);

    KorCartella *p1 = amb.Nuovo();
    // Field 1024 is the opening amount and 1037 the previous-year amount that is used when no file
    // for the year before can be had.
    AmbienteFile::Aggiungi(p1, CONTI, {{1011, "1000"}, {1024, "20.00"}, {1037, "70.00"}});
    if (c.p1NominaP2)
        AmbienteFile::App(p1)->datiBaseConta.nomeFileAnnoPrecedente = QStringLiteral("p2.ac2");
    ASSERT_TRUE(amb.Salva(p1, QStringLiteral("p1.ac2")));
    amb.mgr.RilasciaCartella(p1, false);

    KorCartella *corrente = amb.Nuovo();
    AmbienteFile::Aggiungi(corrente, CONTI, {{1011, "1000"}, {1024, "30.00"}, {1037, "150.00"}});
    ContDoppia *app = AmbienteFile::App(corrente);
    app->datiBaseConta.nomeFileAnnoPrecedente = QString::fromUtf8(c.fileCorrente);
    ASSERT_TRUE(amb.Salva(corrente, QStringLiteral("c.ac2")));
    // Counted while only the current document should still be held, and compared after the build.
    // A previous year left open would raise the number.
    const int aperti = amb.mgr.GetNumeroCartelle();

    J journal(app);
    journal.param.addOpeningAmounts = true;
    journal.param.includiAnnoPrecedente = true;
    journal.param.maxNrAnniPrecedenti = c.maxAnni;
    journal.param.includiAnnoPrecedenteDaConti = c.daConti;
    journal.Calcola();

    QStringList attese;
    for (const char *riga : c.righe)
        attese.append(QString::fromUtf8(riga));
    EXPECT_EQ(Righe(journal), attese);
    EXPECT_TRUE(journal.IsCompleto());
    // Previous-year documents are given back before the build returns.
    EXPECT_EQ(amb.mgr.GetNumeroCartelle(), aperti);
    // The ids run on from 1 over the whole journal and do not start again with each file.
    for (int i = 0; i < journal.GetRighe().Count(); ++i)
        EXPECT_EQ(journal.GetRighe().At(i).id, i + 1);
    const auto *p1Info = journal.GetInfoFile(QStringLiteral("P1"));
    // The first expected row belongs to C, so more than one row means that a previous year was
    // found. Its level and field base are the same whether it came from a file or from the
    // accounts.
    if (attese.size() > 1) {
        ASSERT_NE(p1Info, nullptr);
        EXPECT_EQ(p1Info->livello, 1);
        EXPECT_EQ(p1Info->baseCampi, 24100);
    } else {
        EXPECT_EQ(p1Info, nullptr);
    }
    amb.mgr.RilasciaCartella(corrente, false);
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         JournalTransactionsAnni,
                         ::testing::ValuesIn(kAnni),
                         korvel::NomiCasi(&AnniCase::nome));

class JournalTransactionsFile : public ::testing::Test
{
protected:
    // A previous year (2023) saved as p1.ac2 and the current document naming it.
    void Prepara(const journaltest::Campi &contoP1, const journaltest::Campi &altroP1)
    {
        // The previous year is complete, saved and released before the current document names it.
        // Its period is set by hand, since entries made for that year are dated by it.
        KorCartella *p1 = amb.Nuovo();
        AmbienteFile::App(p1)->datiBaseConta.dataInizio = QStringLiteral("20230101");
        AmbienteFile::App(p1)->datiBaseConta.dataFine = QStringLiteral("20231231");
        AmbienteFile::Aggiungi(p1, CONTI, contoP1);
        // The second account is optional: an empty list of fields adds no row.
        if (!altroP1.empty())
            AmbienteFile::Aggiungi(p1, CONTI, altroP1);
        ASSERT_TRUE(amb.Salva(p1, QStringLiteral("p1.ac2")));
        amb.mgr.RilasciaCartella(p1, false);
        corrente = amb.Nuovo();
        app = AmbienteFile::App(corrente);
        app->datiBaseConta.nomeFileAnnoPrecedente = QStringLiteral("p1.ac2");
        ASSERT_TRUE(amb.Salva(corrente, QStringLiteral("c.ac2")));
    }
    ~JournalTransactionsFile() override
    {
        // The pointer is still null if the preparation stopped before the current document was
        // made, for instance because p1 could not be saved.
        if (corrente)
            amb.mgr.RilasciaCartella(corrente, false);
    }

    // The environment outlives the destructor's body, which needs its manager to release the
    // document.
    AmbienteFile amb;
    KorCartella *corrente = nullptr;
    // Borrowed from the current document, and good only until that is released.
    ContDoppia *app = nullptr;
};

TEST_F(JournalTransactionsFile, negative_closing_entry_of_the_previous_year)
{
    // Account 1000 starts the previous year at 20.00 and the current one at 5.00, with no
    // movements between, so closing the year takes 5.00 - 20.00 = -15.00. Account 2000 has -8.00
    // in both years and needs no entry, which is why a single row is expected.
    Prepara({{1011, "1000"}, {1013, "1"}, {1024, "20.00"}},
            {{1011, "2000"}, {1013, "2"}, {1024, "-8.00"}});
    AmbienteFile::Aggiungi(corrente, CONTI, {{1011, "1000"}, {1013, "1"}, {1024, "5.00"}});
    AmbienteFile::Aggiungi(corrente, CONTI, {{1011, "2000"}, {1013, "2"}, {1024, "-8.00"}});

    J journal(app);
    journal.param.addOpeningAmounts = true;
    journal.param.includiAnnoPrecedente = true;
    journal.param.addClosingEntries = true;
    journal.Calcola();

    const RigaList chiusure =
        journaltest::Filtra(journal.GetRighe(), J::J_OPERATION_TYPE, QStringLiteral("20"));
    ASSERT_EQ(chiusure.Count(), 1);
    const TipoRiga &r = chiusure.At(0);
    EXPECT_EQ(r.CampoDatiGetString(J::J_ACCOUNT), QStringLiteral("1000"));
    EXPECT_EQ(r.CampoDatiGetString(J::J_ORIGIN_FILE), QStringLiteral("P1"));
    EXPECT_EQ(r.CampoDatiGetString(J::J_DESCRIPTION), QStringLiteral("Closing entry"));
    EXPECT_EQ(r.CampoDatiGetString(J::J_AMOUNT), QStringLiteral("-15.00"));
    // A negative amount is shown without its sign on the credit side, and the debit side stays
    // empty instead of holding a zero.
    EXPECT_EQ(r.CampoDatiGetString(J::J_CREDIT_AMOUNT), QStringLiteral("15.00"));
    EXPECT_EQ(r.CampoDatiGetString(J::J_CREDIT_AMOUNT_ACCOUNT_CURRENCY), QStringLiteral("15.00"));
    EXPECT_TRUE(r.CampoDatiGetString(J::J_DEBIT_AMOUNT).isEmpty());
    EXPECT_EQ(r.CampoDatiGetString(1010), QStringLiteral("20231231"));
    // The entry is dated on the last day of the year it closes, not on the first day of the
    // current one.
    EXPECT_EQ(r.CampoDatiGetString(J::J_DATE), QStringLiteral("20231231"));
    // The journal's copies of the accounts hold the work sums, the document not.
    int riga = -1;
    ASSERT_TRUE(journal.GetRigheConti().TrovaRiga(1011, QStringLiteral("1000"), riga));
    // The two work fields keep the years apart: 24050 has the 5.00 of the current file, and 24103,
    // three above the field base 24100 of P1, has the 20.00 of the previous year.
    EXPECT_EQ(journal.GetRigheConti().At(riga).CampoDatiGetString(24050), QStringLiteral("5.00"));
    EXPECT_EQ(journal.GetRigheConti().At(riga).CampoDatiGetString(24103), QStringLiteral("20.00"));
    // The row number found in the journal's copies is used on the document's own table too. That
    // works because both accounts exist in the current document, so the previous year inserts none
    // and the positions agree.
    EXPECT_TRUE(
        app->GetTabellaConti(CONTI)->GetRighe().At(riga).CampoDatiGetString(24050).isEmpty());
}

TEST_F(JournalTransactionsFile, account_only_the_previous_year_has_joins_without_amounts)
{
    // Account 1099 exists only in the previous year. Its description and both of its amounts are
    // filled in, so that what is carried over can be told from what is left behind.
    Prepara({{1011, "1000"}, {1024, "20.00"}},
            {{1011, "1099"}, {1012, "Old"}, {1024, "30.00"}, {1037, "5.00"}});
    AmbienteFile::Aggiungi(corrente, CONTI, {{1011, "1000"}, {1024, "5.00"}});
    // Account 3000 gives the new account something to be placed before. Without it, appending at
    // the end would look the same as inserting after 1000.
    AmbienteFile::Aggiungi(corrente, CONTI, {{1011, "3000"}});
    // The bytes of the file are kept from before the build, to show afterwards that reading the
    // previous year does not write to it.
    const QByteArray prima = Contenuto(amb.Percorso(QStringLiteral("p1.ac2")));

    J journal(app);
    journal.param.addOpeningAmounts = true;
    journal.param.includiAnnoPrecedente = true;
    journal.param.addAccountInfo = true;
    journal.Calcola();

    const QStringList conti = Colonna(journal.GetRigheConti(), 1011);
    const int i1000 = conti.indexOf(QStringLiteral("1000"));
    const int i1099 = conti.indexOf(QStringLiteral("1099"));
    ASSERT_GE(i1099, 0);
    EXPECT_EQ(i1099, i1000 + 1);
    const TipoRiga &nuovo = journal.GetRigheConti().At(i1099);
    // The 30.00 and 5.00 belong to the previous year. Copied into the current account they would
    // pass for amounts of this year, so only descriptive fields such as the text come along.
    EXPECT_TRUE(nuovo.CampoDatiGetString(1024).isEmpty());
    EXPECT_TRUE(nuovo.CampoDatiGetString(1037).isEmpty());
    EXPECT_EQ(nuovo.CampoDatiGetString(1012), QStringLiteral("Old"));
    // Its P1 rows get the account information of the added account.
    const RigaList righe1099 =
        journaltest::Filtra(journal.GetRighe(), J::J_ACCOUNT, QStringLiteral("1099"));
    ASSERT_EQ(righe1099.Count(), 1);
    EXPECT_EQ(righe1099.At(0).CampoDatiGetString(J::J_ACCOUNT_DESCRIPTION), QStringLiteral("Old"));
    EXPECT_EQ(Contenuto(amb.Percorso(QStringLiteral("p1.ac2"))), prima);
    // The account joins the journal's copies only, and the chart of accounts in the document must
    // not gain a row.
    EXPECT_FALSE(
        Colonna(app->GetTabellaConti(CONTI)->GetRighe(), 1011).contains(QStringLiteral("1099")));
}

// Account information, sections and classes.
class JournalTransactionsInfo : public ::testing::Test
{
protected:
    // A small chart with each kind of relation. Account 1000 belongs to group 10, and that to
    // group 1. The row with field 4 opens section 2, so it applies to account 2000 below it and
    // not to 1000 above. Account 3000 has no class of its own, but its group 30 has class 4.
    JournalTransactionsInfo()
    {
        doc.Aggiungi(CONTI,
                     {{1011, "1000"}, {1012, "Cash"}, {1013, "1"}, {1014, "10"}, {1024, "10.00"}});
        doc.Aggiungi(CONTI, {{1010, "10"}, {1012, "Liquidity"}, {1013, "1"}, {1014, "1"}});
        doc.Aggiungi(CONTI, {{1010, "1"}, {1012, "Assets"}});
        doc.Aggiungi(CONTI, {{4, "2"}, {1012, "Liabilities"}});
        doc.Aggiungi(CONTI, {{1011, "2000"}, {1012, "Loan"}, {1013, "2"}, {1024, "-50.00"}});
        doc.Aggiungi(CONTI, {{1011, "3000"}, {1012, "Sales"}, {1014, "30"}});
        doc.Aggiungi(CONTI, {{1010, "30"}, {1012, "Revenue"}, {1013, "4"}});
        JournalTransactionsParam param;
        param.addOpeningAmounts = true;
        param.addAccountInfo = true;
        param.includiAnnoPrecedente = true;
        // The budget period reaches two years past 2024. The period tests need this to find a file
        // for dates in 2025 and none for 2027.
        param.periodoBudget.ImpostaPeriodo(QStringLiteral("20240101"), QStringLiteral("20261231"));
        journal = doc.Journal(param);
    }
    // The document is declared before the journal, so the journal is destroyed first, while the
    // document it was built from still exists.
    DocDoppia doc;
    std::unique_ptr<J> journal;
};

TEST_F(JournalTransactionsInfo, rows_carry_the_account_information)
{
    const RigaList cassa =
        journaltest::Filtra(journal->GetRighe(), J::J_ACCOUNT, QStringLiteral("1000"));
    ASSERT_EQ(cassa.Count(), 1);
    const TipoRiga &r = cassa.At(0);
    EXPECT_EQ(r.CampoDatiGetString(J::J_ACCOUNT_DESCRIPTION), QStringLiteral("Cash"));
    EXPECT_EQ(r.CampoDatiGetString(J::J_ACCOUNT_CLASS), QStringLiteral("1"));
    EXPECT_EQ(r.CampoDatiGetString(J::J_ACCOUNT_GR), QStringLiteral("10"));
    EXPECT_EQ(r.CampoDatiGetString(J::J_ACCOUNT_GR_DESCRIPTION), QStringLiteral("Liquidity"));
    // The path runs from the outermost group inwards and ends each step with a slash: group 10
    // lies in group 1, which gives "1/10/".
    EXPECT_EQ(r.CampoDatiGetString(J::J_ACCOUNT_GR_PATH), QStringLiteral("1/10/"));
    EXPECT_EQ(r.CampoDatiGetString(J::J_AMOUNT_SECTION), QStringLiteral("10.00"));
    EXPECT_TRUE(r.CampoDatiGetString(J::J_ACCOUNT_SECTION).isEmpty());

    const RigaList prestito =
        journaltest::Filtra(journal->GetRighe(), J::J_ACCOUNT, QStringLiteral("2000"));
    ASSERT_EQ(prestito.Count(), 1);
    EXPECT_EQ(prestito.At(0).CampoDatiGetString(J::J_ACCOUNT_SECTION), QStringLiteral("2"));
    EXPECT_EQ(prestito.At(0).CampoDatiGetString(J::J_AMOUNT), QStringLiteral("-50.00"));
    // The amount keeps its sign, and only the section amount is turned round: -50.00 becomes 50.00
    // for the loan, while the 10.00 of the cash account stays as it is.
    EXPECT_EQ(prestito.At(0).CampoDatiGetString(J::J_AMOUNT_SECTION), QStringLiteral("50.00"));
    // The class comes from group 30, because the account leaves its own empty.
    EXPECT_EQ(journal->GetInfoConti().value(QStringLiteral("3000")).classeBase,
              QStringLiteral("4"));
}

// The same text can mean different things, so the kind goes with it: 1 looks up an account, 2 a
// group, and 4 takes the text as the class number itself. A class of 0 means that none was found.
struct ClasseCase
{
    const char *testo;
    int tipo;
    int classe;
};

// Account 3000 gives 4 through its group. Texts with wildcards or brackets give 0 even where they
// would match account 1000, as only an exact account counts. "3" as a number is accepted although
// no account here has that class, whereas 0 and 5 lie outside 1 to 4. Kinds 3 and 7 give 0 even
// for a group or an account that exists.
const ClasseCase kClassi[] = {
    {"1000", 1, 1},
    {"3000", 1, 4},
    {"1*", 1, 0},
    {"[1000]", 1, 0},
    {"10?", 1, 0},
    {"9999", 1, 0},
    {"10", 2, 1},
    {"99", 2, 0},
    {"30", 3, 0},
    {"3", 4, 3},
    {"5", 4, 0},
    {"0", 4, 0},
    {"1000", 7, 0},
};

// The fixture already derives from the test class, so only the parameter interface is added.
// TestWithParam would bring in the test class a second time.
class JournalTransactionsClasse : public JournalTransactionsInfo,
                                  public ::testing::WithParamInterface<ClasseCase>
{};

TEST_P(JournalTransactionsClasse, class_of_an_account_group_or_number)
{
    const ClasseCase &c = GetParam();
    EXPECT_EQ(journal->GetClasseConto(QString::fromUtf8(c.testo), c.tipo), c.classe);
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         JournalTransactionsClasse,
                         ::testing::ValuesIn(kClassi),
                         [](const ::testing::TestParamInfo<ClasseCase> &info) {
                             // The kind is part of the name because the text alone repeats: "1000"
                             // is asked for as kind 1 and as kind 7.
                             return korvel::NomeCaso(info.index,
                                                     QStringLiteral("%1_kind_%2")
                                                         .arg(QString::fromUtf8(info.param.testo))
                                                         .arg(info.param.tipo));
                         });

// An empty file label means that no file is expected to cover the range.
struct PeriodoCase
{
    const char *da;
    const char *a;
    const char *file;
};

// A range across the turn of the year, from 15 December 2023 to 10 January 2024, goes to the
// current file and not to P1, although it begins in the period of P1.
const PeriodoCase kPeriodi[] = {
    {"20240315", "20240320", "C"},
    {"20230515", "20230520", "P1"},
    {"20231215", "20240110", "C"},
    {"20250301", "20250331", "C"}, // after the year's end, inside the budget period
    {"20220101", "20220131", ""},  // before every file
    {"20270101", "20270131", ""},  // after the budget period
};

class JournalTransactionsPeriodo : public JournalTransactionsInfo,
                                   public ::testing::WithParamInterface<PeriodoCase>
{};

TEST_P(JournalTransactionsPeriodo, file_whose_period_covers_the_range)
{
    // An uncovered range gives an empty text, so callers have to test for that before they use the
    // label to look up a file.
    const PeriodoCase &c = GetParam();
    EXPECT_EQ(journal->GetFileDelPeriodo(QString::fromUtf8(c.da), QString::fromUtf8(c.a)),
              QString::fromUtf8(c.file));
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         JournalTransactionsPeriodo,
                         ::testing::ValuesIn(kPeriodi),
                         [](const ::testing::TestParamInfo<PeriodoCase> &info) {
                             // The start dates are all different, so the date is enough to tell
                             // the cases apart in the test output.
                             return korvel::NomeCaso(info.index, QString::fromUtf8(info.param.da));
                         });

} // namespace
