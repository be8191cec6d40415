// Transactions imported into real documents: statement columns completed
// into transactions, the options dialog, duplicates, numbering, undo and the
// saved file.
#include "korapp/doppiaba/import/cd_importamovimenti.h"

#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/storiaundo.h"
#include "base/table/kdtabdati.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/import/idialoghiconta.h"
#include "tests/korapp/doppiaba/import/estrattitestsupport.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/filetestsupport.h"
#include "tests/support/qstringprinter.h"

#include <QFile>
#include <QRegularExpression>

#include <functional>

#include <gtest/gtest.h>

using estrattitest::Dati;
using journaltest::AmbienteFile;

namespace {

// Field numbers of the transactions table. The first four are read in both kinds of accounting.
constexpr int kData = 1010, kDoc = 1011, kDescrizione = 1012, kRif = 1032;
// These three are for double-entry documents.
constexpr int kDare = 1350, kAvere = 1351, kImporto = 1352;
// For income and expense documents. 1350 to 1352 appear above with other meanings, such as 1350
// for the debit account there and the category here, so the set used has to match the kind of the
// document being read.
constexpr int kCategoria = 1350, kEntrate = 1351, kUscite = 1352, kConto = 1357;

// Answers the transactions import dialog with the options a test sets.
class DialoghiImporta : public DialoghiContaNulli
{
public:
    // Installs itself for as long as it lives. An instance has to be created before the import
    // under test and outlive it.
    DialoghiImporta() { IDialoghiConta::Set(this); }
    ~DialoghiImporta() override { IDialoghiConta::Set(nullptr); }
    bool ImportaMovimenti(ContBase *,
                          ImportaMov_Parametri &parametri,
                          bool mostraConto,
                          bool,
                          bool escludiAbilitato,
                          QWidget *) override
    {
        // The flags are recorded before the answer runs, so they show what the importer asked for.
        // The answer runs even when the dialog is then cancelled.
        ++domande;
        contoMostrato = mostraConto;
        escludiPossibile = escludiAbilitato;
        if (risposta)
            risposta(parametri);
        return accetta;
    }
    // Stays in force for later imports of the same test until it is replaced; when empty, the
    // offered options come back unchanged.
    std::function<void(ImportaMov_Parametri &)> risposta;
    bool accetta = true;
    int domande = 0;
    bool contoMostrato = false;
    bool escludiPossibile = false;
};

// Gives empty bytes when the file cannot be opened. The callers therefore assert the save, or look
// for known text, before relying on the content.
QByteArray Leggi(const QString &percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

KDTabDati *Movimenti(KorCartella *documento)
{
    return documento->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
}

// The fields of every transaction that is not empty, joined by "|".
QStringList Righe(KorCartella *documento, std::initializer_list<int> campi)
{
    // Since empty rows are skipped, an index in the result is not necessarily a row number in the
    // table. The values appear in the order in which the caller lists the fields.
    QStringList testi;
    const RigaList &righe = Movimenti(documento)->GetRigaList(RigaList::IdListaBase);
    for (int i = 0; i < righe.Count(); ++i) {
        if (righe.At(i).IsVuota())
            continue; // the empty row of a new document
        QStringList valori;
        for (int ncd : campi)
            valori.append(righe.At(i).CampoDatiGetString(ncd));
        testi.append(valori.join(QLatin1Char('|')));
    }
    return testi;
}

// Returns the first match. The marker for an unknown account keeps it apart from an account whose
// balance is blank. The balance is that of the last recalculation, so callers run Ricalcola first.
QString SaldoConto(KorCartella *documento, const QString &conto)
{
    const RigaList &righe = documento->GetDataUnit(ContBase::ID_TAB_CONTI)->GetRigaList(RigaList::IdListaBase);
    for (int i = 0; i < righe.Count(); ++i)
        if (righe.At(i).CampoDatiGetString(CampiConti::Account) == conto)
            return righe.At(i).CampoDatiGetString(CampiConti::Balance);
    return QStringLiteral("<none>");
}

class ImportaDoppia : public ::testing::Test
{
protected:
    // A failed ASSERT here keeps the test body from running, so the tests can use documento
    // without checking it.
    void SetUp() override
    {
        documento = amb.Nuovo();
        ASSERT_TRUE(documento);
        AmbienteFile::Aggiungi(documento, ContBase::ID_TAB_CONTI,
                               {{CampiConti::Account, "1020"}, {CampiConti::Description, "Bank"}, {CampiConti::BClass, "1"}});
        AmbienteFile::Aggiungi(documento, ContBase::ID_TAB_CONTI,
                               {{CampiConti::Account, "3000"}, {CampiConti::Description, "Sales"}, {CampiConti::BClass, "4"}});
        // Recalculated and then saved, so that originale can be compared with a save made after
        // undo and another recalculation.
        App()->Ricalcola();
        ASSERT_TRUE(amb.Salva(documento, QStringLiteral("vuoto.ac2")));
        originale = Leggi(amb.Percorso(QStringLiteral("vuoto.ac2")));
        // The default answer books to 1020. Tests that assign another answer lose this one and
        // have to name the account again if they need it.
        dialoghi.risposta = [](ImportaMov_Parametri &p) { p.csContoDestinazione = "1020"; };
    }
    void TearDown() override
    {
        if (documento)
            amb.mgr.RilasciaCartella(documento, false);
    }
    ContBase *App() const { return AmbienteFile::App(documento); }
    // Creates a new importer for each call, so nothing but the document and the stored options
    // connects two imports. The true lets the dialog be asked.
    bool ImportaCamt(const QString &file)
    {
        CD_ImportaMovimenti importa(App(), file, false);
        return importa.ImportaCamt(true);
    }

    // Declared before dialoghi and so destroyed after it: the registered dialogs are withdrawn
    // while the environment is still there.
    AmbienteFile amb;
    DialoghiImporta dialoghi;
    KorCartella *documento = nullptr;
    QByteArray originale;
};

TEST_F(ImportaDoppia, CamtStatementIntoBankAccountEndToEnd)
{
    ASSERT_TRUE(ImportaCamt(Dati(QStringLiteral("camt053_v02.xml")))) << amb.Messaggi().join('\n').toStdString();
    EXPECT_EQ(dialoghi.domande, 1);
    EXPECT_TRUE(dialoghi.contoMostrato);
    EXPECT_TRUE(dialoghi.escludiPossibile);
    // The rows come out by date. The 300.00 paid out on 2 March is a collective entry: its own row
    // credits 1020 and leaves the debit empty, and three details of 100.00 carry the placeholder
    // [CA] for the contra account still to be chosen. Money received debits 1020, as on 5 March,
    // and money paid credits it, as on 20 March.
    EXPECT_EQ(Righe(documento, {kData, kDare, kAvere, kImporto, kRif}),
              (QStringList{"20240302||1020|300.00|REF-2", "20240302|[CA]||100.00|REF-2a",
                           "20240302|[CA]||100.00|REF-2b", "20240302|[CA]||100.00|REF-2c",
                           "20240305|1020|[CA]|100.00|REF-1", "20240320|[CA]|1020|100.00|REF-3"}));
    StoriaUndo *storia = documento->GetStoriaUndo();
    ASSERT_EQ(storia->GetNumeroUndo(), 1);
    EXPECT_EQ(storia->GetTestoUndo(), QStringLiteral("Import transactions"));

    App()->Ricalcola();
    // 100.00 received less 300.00 and 100.00 paid gives -300.00. The placeholders do not keep the
    // bank balance from being calculated.
    EXPECT_EQ(SaldoConto(documento, QStringLiteral("1020")), QStringLiteral("-300.00"));

    ASSERT_TRUE(amb.Salva(documento, QStringLiteral("importato.ac2")));
    KorCartella *riletto = amb.Apri(QStringLiteral("importato.ac2"));
    ASSERT_TRUE(riletto);
    // The descriptions are not spelled out in the expected rows above; here they are compared
    // between the document and its reread copy.
    EXPECT_EQ(Righe(riletto, {kData, kDare, kAvere, kImporto, kRif, kDescrizione}),
              Righe(documento, {kData, kDare, kAvere, kImporto, kRif, kDescrizione}));
    ASSERT_TRUE(amb.Salva(riletto, QStringLiteral("riletto.ac2")));
    EXPECT_EQ(Leggi(amb.Percorso(QStringLiteral("riletto.ac2"))),
              Leggi(amb.Percorso(QStringLiteral("importato.ac2"))));
    amb.mgr.RilasciaCartella(riletto, false);

    ASSERT_TRUE(storia->Annulla());
    // originale was saved after a recalculation, so the undone document is brought to the same
    // state before the bytes are compared.
    App()->Ricalcola();
    ASSERT_TRUE(amb.Salva(documento, QStringLiteral("annullato.ac2")));
    EXPECT_EQ(Leggi(amb.Percorso(QStringLiteral("annullato.ac2"))), originale);
}

// Undo leaves the document as before the import: no recalculation pending,
// and an import again gives the rows the ids of the first one.
TEST_F(ImportaDoppia, UndoRestoresTheRecalculationFlagAndTheRowIds)
{
    // Confirms the starting point: with a recalculation already pending, the check after undo
    // would prove nothing.
    ASSERT_FALSE(App()->IsRicalcoloPendente());
    ASSERT_TRUE(ImportaCamt(Dati(QStringLiteral("camt053_v02.xml"))));
    // Collects the ids of the table's rows in order, without skipping empty ones.
    const auto id = [this] {
        QList<int> id;
        const RigaList &righe = Movimenti(documento)->GetRighe();
        for (int i = 0; i < righe.Count(); ++i)
            id << righe.At(i).id;
        return id;
    };
    const QList<int> prime = id();
    // The value after an import is noted, not presumed; what matters is that redo brings back the
    // same one.
    const bool pendente = App()->IsRicalcoloPendente();
    StoriaUndo *storia = documento->GetStoriaUndo();
    ASSERT_TRUE(storia->Annulla());
    EXPECT_FALSE(App()->IsRicalcoloPendente());
    ASSERT_TRUE(storia->Ripeti());
    EXPECT_EQ(App()->IsRicalcoloPendente(), pendente);
    // Undone once more so that the second import starts from the same table as the first. If undo
    // kept the used ids reserved, the new rows would get higher ones and the last comparison would
    // fail.
    ASSERT_TRUE(storia->Annulla());
    ASSERT_TRUE(ImportaCamt(Dati(QStringLiteral("camt053_v02.xml"))));
    EXPECT_EQ(id(), prime);
}

TEST_F(ImportaDoppia, SameStatementAgainExcludingDuplicatesAddsNothing)
{
    ASSERT_TRUE(ImportaCamt(Dati(QStringLiteral("camt053_v02.xml"))));
    const QStringList prima = Righe(documento, {kData, kDare, kAvere, kImporto, kRif});
    // The messages are counted below, so those of the first import have to go.
    amb.msgMgr.ClearList();
    // Sets just the exclusion. The destination 1020 is no longer given here; it comes from the
    // options the first import stored for this source file.
    dialoghi.risposta = [](ImportaMov_Parametri &p) { p.escludiCopie = true; };
    ASSERT_TRUE(ImportaCamt(Dati(QStringLiteral("camt053_v02.xml"))));
    EXPECT_EQ(Righe(documento, {kData, kDare, kAvere, kImporto, kRif}), prima);
    // Still the step of the first import: a run that adds no row leaves none of its own.
    EXPECT_EQ(documento->GetStoriaUndo()->GetNumeroUndo(), 1);
    // One message per row already present, then one that sums them up.
    QStringList messaggi = amb.Messaggi();
    // The statement gives six rows, so seven messages are expected.
    ASSERT_EQ(messaggi.size(), prima.size() + 1) << messaggi.join('\n').toStdString();
    // takeLast removes the summary, leaving the messages about single rows for the loop.
    EXPECT_EQ(messaggi.takeLast(),
              QStringLiteral("%1 transactions not imported: already present").arg(prima.size()));
    for (const QString &m : messaggi)
        EXPECT_TRUE(m.startsWith(QLatin1String("Transactions with same values"))) << m.toStdString();
}

// An amount with more decimals than the accounting keeps is booked rounded,
// and a message names it.
TEST_F(ImportaDoppia, AnAmountWithMoreDecimalsIsBookedRoundedWithAMessage)
{
    QByteArray dati = Leggi(Dati(QStringLiteral("camt053_v02.xml")));
    // The date is part of the searched text so that one entry is picked among several with 100.00.
    // Line breaks and indentation have to match the sample file exactly, and the ASSERT below
    // fails if they no longer do.
    const QByteArray voce = "<Amt Ccy=\"CHF\">100.00</Amt>\n        <CdtDbtInd>DBIT</CdtDbtInd>\n"
                            "        <BookgDt><Dt>2024-03-20";
    ASSERT_TRUE(dati.contains(voce));
    // The amount is changed in a copy of the fragment, which then replaces the original, so the
    // other amounts of 100.00 in the statement stay as they are.
    dati.replace(voce, QByteArray(voce).replace("100.00", "100.004"));
    const QString percorso = amb.Percorso(QStringLiteral("tredecimali.xml"));
    ASSERT_TRUE(korvel::ScriviFile(percorso, dati));
    ASSERT_TRUE(ImportaCamt(percorso)) << amb.Messaggi().join('\n').toStdString();
    const QStringList arrotondati = amb.Messaggi().filter(QStringLiteral("100.004"));
    // Exactly one message may mention the amount, so it is not reported twice on its way from the
    // statement to the booked row.
    ASSERT_EQ(arrotondati.size(), 1) << amb.Messaggi().join('\n').toStdString();
    EXPECT_TRUE(arrotondati.at(0).contains(QLatin1String("booked as 100.00")))
        << arrotondati.at(0).toStdString();
}

// Past the limit of every import, amounts rounded on the way in are no longer
// named one by one; one message says how many more there were.
struct CasoArrotondati
{
    const char *nome;
    int decimali;         // the accounting's
    const char *importo;  // of each of the statement's amounts
    const char *chiusura; // the statement's closing balance
    const char *prefisso; // of the message naming one
    const char *tenuto;   // as booked, a pattern
};

class ImportaArrotondati : public ImportaDoppia, public ::testing::WithParamInterface<CasoArrotondati>
{};

TEST_P(ImportaArrotondati, RoundedAmountsAreNamedUpToTheLimitThenCounted)
{
    const CasoArrotondati &caso = GetParam();
    // Replaces the rounding of the document made by SetUp. This has to happen before the import,
    // which rounds to these decimals.
    documento->GetParametri().arrotonda = CArrotonda(caso.decimali, CArrotonda::ARROT_HALF_UP);
    // Three more than the 20 values that are named one by one.
    constexpr int kImporti = 23;
    QByteArray dati = ":20:STARTUMSE\n:25:10020030/1234567\n:28C:00012/001\n:60F:C240301EUR0,00\n";
    // The arg with two strings fills %1 and %2 together, and the second arg then puts the number
    // in both places marked %3. Each payment thus has its own reference and text, while date and
    // amount repeat.
    for (int i = 1; i <= kImporti; ++i)
        dati += QStringLiteral(":61:240305%1C%2NTRFNONREF//REF-%3\n:86:Payment %3\n")
                    .arg(QStringLiteral("0305"), QLatin1String(caso.importo))
                    .arg(i)
                    .toLatin1();
    dati += QByteArray(":62F:C240331EUR") + caso.chiusura + '\n';
    const QString percorso = amb.Percorso(QStringLiteral("arrotondati.sta"));
    ASSERT_TRUE(korvel::ScriviFile(percorso, dati));
    {
        CD_ImportaMovimenti importa(App(), percorso, false);
        ASSERT_TRUE(importa.ImportaMT940(true)) << amb.Messaggi().join('\n').toStdString();
    }
    const QStringList importi = Righe(documento, {kImporto});
    EXPECT_EQ(importi.size(), kImporti);
    // Filtering with a pattern anchored at both ends and getting the whole list back proves that
    // each booked amount has the expected form.
    EXPECT_EQ(importi.filter(QRegularExpression(QStringLiteral("^%1$").arg(QLatin1String(caso.tenuto)))), importi);
    const QStringList messaggi = amb.Messaggi();
    const QStringList nominati = messaggi.filter(QRegularExpression(QLatin1String(caso.prefisso)));
    // 20 of the 23 rounded amounts are named, and the remaining 3 appear in the single closing
    // message checked next.
    ASSERT_EQ(nominati.size(), 20) << messaggi.join('\n').toStdString();
    EXPECT_EQ(messaggi.filter(QStringLiteral("more values were rounded")),
              QStringList{QStringLiteral("3 more values were rounded to their column's decimals")})
        << messaggi.join('\n').toStdString();
}

// The cases round at different points. 1,004 has a third decimal, so the message names the
// statement line and 1.00 is booked. 1,50 is a normal statement amount, but an accounting without
// decimals rounds it half up to 2 and the message names the row. The closing balances are 23 times
// the amount at two decimals: 23 x 1.00 = 23.00 and 23 x 1.50 = 34.50.
const CasoArrotondati kArrotondati[] = {
    {"third_decimal_of_the_statement", 2, "1,004", "23,00",
     "^Line \\d+: the amount 1\\.004 has more than two decimals and is booked as 1\\.00$", "1\\.00"},
    {"decimals_the_accounting_does_not_keep", 0, "1,50", "34,50",
     "^Row \\d+: the amount 1\\.50 has more decimals than the accounting keeps and is booked as 2$",
     "2(\\.00)?"},
};

// The case name becomes part of the test name, so it has to be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Casi, ImportaArrotondati, ::testing::ValuesIn(kArrotondati),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(ImportaDoppia, RefusedStatementLeavesTheDocumentAsSaved)
{
    QByteArray dati = Leggi(Dati(QStringLiteral("camt053_v02.xml")));
    // 12,x cannot be read as a number, so one bad amount is enough to refuse the whole statement,
    // including its valid entries.
    dati.replace("<Amt Ccy=\"CHF\">300.00</Amt>", "<Amt Ccy=\"CHF\">12,x</Amt>");
    const QString percorso = amb.Percorso(QStringLiteral("rotto.xml"));
    ASSERT_TRUE(korvel::ScriviFile(percorso, dati));
    EXPECT_FALSE(ImportaCamt(percorso));
    // The refusal comes before the options are asked for.
    EXPECT_EQ(dialoghi.domande, 0);
    // No recalculation before this save: a refused import has to leave the document exactly as it
    // was, pending work included.
    ASSERT_TRUE(amb.Salva(documento, QStringLiteral("dopo.ac2")));
    EXPECT_EQ(Leggi(amb.Percorso(QStringLiteral("dopo.ac2"))), originale);
    EXPECT_EQ(documento->GetStoriaUndo()->GetNumeroUndo(), 0);
}

TEST_F(ImportaDoppia, CancelledDialogImportsNothingAndKeepsStoredOptions)
{
    dialoghi.accetta = false;
    // The answer does change the parameters before the dialog is cancelled, which gives the
    // importer something it must not store.
    dialoghi.risposta = [](ImportaMov_Parametri &p) { p.csContoDestinazione = "9999"; };
    EXPECT_FALSE(ImportaCamt(Dati(QStringLiteral("camt053_v02.xml"))));
    EXPECT_EQ(Righe(documento, {kData}), QStringList());
    // A new importer loads the options stored for its file when it is constructed. An empty
    // account shows that 9999 was dropped.
    CD_ImportaMovimenti importa(App(), Dati(QStringLiteral("camt053_v02.xml")), false);
    EXPECT_EQ(importa.parametri.csContoDestinazione, QString());
}

TEST_F(ImportaDoppia, AcceptedOptionsAreStoredPerSourceFile)
{
    ASSERT_TRUE(ImportaCamt(Dati(QStringLiteral("camt052.xml"))));
    // No import is run here; constructing the importer is enough to get the accepted 1020 back for
    // the same file.
    CD_ImportaMovimenti stesso(App(), Dati(QStringLiteral("camt052.xml")), false);
    EXPECT_EQ(stesso.parametri.csContoDestinazione, QStringLiteral("1020"));
    // Another file from the same folder starts without an account, so the options belong to the
    // file.
    CD_ImportaMovimenti altro(App(), Dati(QStringLiteral("camt054.xml")), false);
    EXPECT_EQ(altro.parametri.csContoDestinazione, QString());
}

struct CasoTesto
{
    const char *nome;
    const char *testo;
    // Becomes the dialog's answer in place of the one SetUp assigns, so each case has to state its
    // destination account itself.
    std::function<void(ImportaMov_Parametri &)> opzioni;
    QStringList righe; // date|doc|debit|credit|amount
};

class StatementText : public ImportaDoppia, public ::testing::WithParamInterface<CasoTesto>
{};

TEST_P(StatementText, CompletedIntoTransactions)
{
    const QString percorso = amb.Percorso(QStringLiteral("estratto.txt"));
    ASSERT_TRUE(korvel::ScriviFile(percorso, QByteArray(GetParam().testo)));
    dialoghi.risposta = GetParam().opzioni;
    CD_ImportaMovimenti importa(App(), percorso, false);
    // The result is not asserted, as one case expects no rows at all; the resulting table decides.
    importa.ImportaTxtEstratto();
    EXPECT_EQ(Righe(documento, {kData, kDoc, kDare, kAvere, kImporto}), GetParam().righe)
        << amb.Messaggi().join('\n').toStdString();
}

// The same answer as in SetUp, given a name because the cases replace that one.
const auto kConto1020 = [](ImportaMov_Parametri &p) { p.csContoDestinazione = "1020"; };

// Income debits the destination account and expenses credit it. The other side takes the given
// contra account, or [CA] without one; a missing destination becomes [A], and [] asks for an empty
// field. A text without a Date header is read in the standard column order, and its dates
// 2024-01-07 and 2024-01-06 come out sorted as 20240106 and 20240107. In a collective entry the S
// row fills just the bank side and the D rows just the contra side.
INSTANTIATE_TEST_SUITE_P(
    Cases,
    StatementText,
    ::testing::Values(
        CasoTesto{"IncomeGoesToDebitOfTheBank",
                  "Date\tDescription\tIncome\tExpenses\n20240105\tIn\t100\t\n", kConto1020,
                  {"20240105||1020|[CA]|100.00"}},
        CasoTesto{"ExpensesGoToCredit",
                  "Date\tDescription\tIncome\tExpenses\n20240105\tOut\t\t100\n", kConto1020,
                  {"20240105||[CA]|1020|100.00"}},
        CasoTesto{"NoDestinationAccountGivesPlaceholder",
                  "Date\tIncome\n20240105\t5\n", [](ImportaMov_Parametri &) {},
                  {"20240105||[A]|[CA]|5.00"}},
        CasoTesto{"EmptyMarkerLeavesAccountEmpty",
                  "Date\tIncome\tContraAccount\n20240105\t5\t[]\n",
                  [](ImportaMov_Parametri &p) { p.csContoDestinazione = "[]"; },
                  {"20240105||||5.00"}},
        CasoTesto{"ContraAccountGiven",
                  "Date\tIncome\tContraAccount\n20240105\t5\t3000\n", kConto1020,
                  {"20240105||1020|3000|5.00"}},
        CasoTesto{"NoDateHeaderIsStandardOrder",
                  "2024-01-07\tRent\t\t50\n2024-01-06\tSale\t70\t\n", kConto1020,
                  {"20240106||1020|[CA]|70.00", "20240107||[CA]|1020|50.00"}},
        CasoTesto{"DateColumnNotFirst",
                  "Description\tDate\tIncome\n2024-01-01\t2024-01-09\t1\n", kConto1020,
                  {"20240109||1020|[CA]|1.00"}},
        CasoTesto{"CollectiveWithTwoDetails",
                  "Date\tIncome\tIsDetail\n20240105\t30\tS\n20240105\t10\tD\n20240105\t20\tD\n",
                  kConto1020,
                  {"20240105||1020||30.00", "20240105|||[CA]|10.00", "20240105|||[CA]|20.00"}},
        CasoTesto{"InitialDocumentNumberSkipsRowsWithDoc",
                  "Date\tDoc\tIncome\n20240101\t\t1\n20240102\tX\t1\n20240103\t\t1\n20240104\t\t1\n",
                  [](ImportaMov_Parametri &p) {
                      p.csContoDestinazione = "1020";
                      // The number given is used for the first row without one, and the counter
                      // advances on such rows alone, keeping its leading zeros: A-009 on 1
                      // January, X left as it is on the 2nd, then A-010 and A-011.
                      p.csNumeroDocIniziale = "A-009";
                  },
                  {"20240101|A-009|1020|[CA]|1.00", "20240102|X|1020|[CA]|1.00",
                   "20240103|A-010|1020|[CA]|1.00", "20240104|A-011|1020|[CA]|1.00"}},
        CasoTesto{"StartDateAfterAllRows",
                  "Date\tIncome\n20240101\t1\n",
                  [](ImportaMov_Parametri &p) { p.csDataInizio = "20250101"; },
                  {}}),
    [](const ::testing::TestParamInfo<CasoTesto> &info) { return std::string(info.param.nome); });

TEST_F(ImportaDoppia, ColumnHeaderTextWithOldAccountNames)
{
    const QString percorso = amb.Percorso(QStringLiteral("righe.txt"));
    // AcctDebit and AcctCredit are the old names; their values have to arrive in the debit and
    // credit account columns.
    ASSERT_TRUE(korvel::ScriviFile(percorso, "Date\tAcctDebit\tAcctCredit\tAmount\n"
                                             "20240110\t1020\t3000\t12.50\n"));
    CD_ImportaMovimenti importa(App(), percorso, false);
    ASSERT_TRUE(importa.ImportaTxtColHeader(false));
    EXPECT_EQ(Righe(documento, {kData, kDare, kAvere, kImporto}),
              QStringList{"20240110|1020|3000|12.50"});
    // The old headers are accepted without a word, so not even a notice may appear.
    EXPECT_EQ(amb.Messaggi(), QStringList());
}

// Rows of one invoice, date, accounts and VAT code become one; a group of
// one invoice and date that does not balance gets its rounding row.
TEST_F(ImportaDoppia, GroupedInvoicesWithRoundingRow)
{
    const QString percorso = amb.Percorso(QStringLiteral("fatture.txt"));
    // The rows of both invoices are mixed and out of date order, so grouping cannot depend on
    // neighbouring lines. Invoice 17 has the same accounts three times and becomes one row of 10 +
    // 20 + 30.05 = 60.05. Invoice 18 has different accounts on its two rows, so they stay apart.
    ASSERT_TRUE(korvel::ScriviFile(percorso, "Date\tDocInvoice\tAccountDebit\tAccountCredit\tAmount\n"
                                             "20240111\t18\t1020\t\t100.05\n"
                                             "20240110\t17\t1020\t3000\t10\n"
                                             "20240110\t17\t1020\t3000\t20\n"
                                             "20240111\t18\t\t3000\t100.00\n"
                                             "20240110\t17\t1020\t3000\t30.05\n"));
    dialoghi.risposta = [](ImportaMov_Parametri &p) {
        p.raggruppaPerFattura = true;
        p.csContoArrotondamento = "4900";
    };
    CD_ImportaMovimenti importa(App(), percorso, false);
    ASSERT_TRUE(importa.ImportaTxtColHeader(true));
    // Column 1031 shows the invoice number. For invoice 18 the debit of 100.05 exceeds the credit
    // of 100.00, so 0.05 is credited to 4900, the rounding account from the dialog. Invoice 17 has
    // both accounts on its row, balances by itself and gets no extra row.
    EXPECT_EQ(Righe(documento, {kData, 1031, kDare, kAvere, kImporto, kDescrizione}),
              (QStringList{"20240110|17|1020|3000|60.05|", "20240111|18|1020||100.05|",
                           "20240111|18||3000|100.00|", "20240111|18||4900|0.05|Rounding difference"}));
    // Merged rows and rounding row belong to one step.
    EXPECT_EQ(documento->GetStoriaUndo()->GetNumeroUndo(), 1);
}

TEST_F(ImportaDoppia, TransactionsOfAnotherDoubleEntryFile)
{
    KorCartella *altro = amb.Nuovo();
    ASSERT_TRUE(altro);
    // The later transaction is entered first, so that the sorted result below differs from the
    // order in the source.
    AmbienteFile::Aggiungi(altro, ContBase::ID_TAB_MOVIMENTI,
                           {{kData, "20240301"}, {kDare, "1020"}, {kAvere, "3000"}, {kImporto, "15.00"}});
    AmbienteFile::Aggiungi(altro, ContBase::ID_TAB_MOVIMENTI,
                           {{kData, "20240201"}, {kDescrizione, "Earlier"}, {kDare, "3000"},
                            {kAvere, "1020"}, {kImporto, "5.00"}});
    ASSERT_TRUE(amb.Salva(altro, QStringLiteral("altro.ac2")));
    // Closed before the import, which has to open the saved file itself.
    amb.mgr.RilasciaCartella(altro, false);

    CD_ImportaMovimenti importa(App(), amb.Percorso(QStringLiteral("altro.ac2")), false);
    ASSERT_TRUE(importa.ImportaDaDoppia(false));
    EXPECT_EQ(importa.parametri.csDataInizio, QStringLiteral("20240201")); // empty rows not looked at
    EXPECT_EQ(importa.parametri.csDataFine, QStringLiteral("20240301"));
    // Both accounts of each row come from the source, so no placeholder appears.
    EXPECT_EQ(Righe(documento, {kData, kDescrizione, kDare, kAvere, kImporto}),
              (QStringList{"20240201|Earlier|3000|1020|5.00", "20240301||1020|3000|15.00"}));

    // The same double-entry file is now passed to the import meant for income and expense files,
    // which has to refuse it.
    CD_ImportaMovimenti sbagliato(App(), amb.Percorso(QStringLiteral("altro.ac2")), false);
    amb.msgMgr.ClearList();
    EXPECT_FALSE(sbagliato.ImportaDaEntrateUscite(false));
    const QList<qulonglong> ids = amb.msgMgr.GetListaMessaggi();
    ASSERT_EQ(ids.size(), 1);
    EXPECT_EQ(amb.msgMgr.GetMessaggio(ids[0]).testo,
              QStringLiteral("This file is not an income & expense accounting"));
    // The path travels in the message's extra text, apart from the sentence itself, which is why
    // the message is fetched by its id here.
    EXPECT_EQ(amb.msgMgr.GetMessaggio(ids[0]).testoExtra, amb.Percorso(QStringLiteral("altro.ac2")));
}

// A new income and expense document (period 2024, two decimals).
KorCartella *NuovoEntrateUscite(AmbienteFile &amb)
{
    // Returns null if the document cannot be created. Otherwise the caller has to release it
    // through amb.mgr.
    ParametriNuovaCartella nuova(contbasetest::T(110, 100));
    nuova.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
    KorCartella *documento = amb.mgr.CreaNuovaCartellaDialogo(nuova, false);
    if (!documento)
        return nullptr;
    // Rounding and period are set explicitly so that the expected amounts and dates do not depend
    // on the defaults of a new document.
    documento->GetParametri().arrotonda = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    ContBase *app = qobject_cast<ContBase *>(documento->GetApplicazione());
    app->datiBaseConta.dataInizio = QStringLiteral("20240101");
    app->datiBaseConta.dataFine = QStringLiteral("20241231");
    return documento;
}

// Bank 1020, categories 3000 and 4000; an income, an expense, a text row and
// a transfer without category, saved as "entrateuscite.ac2".
bool SalvaEntrateUscite(AmbienteFile &amb)
{
    KorCartella *sorgente = NuovoEntrateUscite(amb);
    if (!sorgente)
        return false;
    AmbienteFile::Aggiungi(sorgente, ContBase::ID_TAB_CONTI,
                           {{CampiConti::Account, "1020"}, {CampiConti::Description, "Bank"}});
    AmbienteFile::Aggiungi(sorgente, ContBase::ID_TAB_CATEGORIE,
                           {{CampiConti::Account, "3000"}, {CampiConti::Description, "Sales"}});
    AmbienteFile::Aggiungi(sorgente, ContBase::ID_TAB_CATEGORIE,
                           {{CampiConti::Account, "4000"}, {CampiConti::Description, "Rent"}});
    // Entered before the sale of 5 January, so a sorted import can be told from one that keeps the
    // source's order. The cost centre is P1 without a sign.
    AmbienteFile::Aggiungi(sorgente, ContBase::ID_TAB_MOVIMENTI,
                           {{kData, "20240110"}, {kDoc, "7"}, {kDescrizione, "Rent"}, {kConto, "1020"},
                            {kCategoria, "4000"}, {kUscite, "50.50"}, {CampiMov::Cc1, "P1"}});
    // An income with two cost centres, one of them in square brackets, which the import has to
    // carry over unchanged.
    AmbienteFile::Aggiungi(sorgente, ContBase::ID_TAB_MOVIMENTI,
                           {{kData, "20240105"}, {kDescrizione, "Sale"}, {kConto, "1020"},
                            {kCategoria, "3000"}, {kEntrate, "100.00"}, {CampiMov::Cc1, "P1"},
                            {CampiMov::Cc2, "[Q]"}});
    AmbienteFile::Aggiungi(sorgente, ContBase::ID_TAB_MOVIMENTI, {{kData, "20240111"}, {kDescrizione, "Note"}});
    AmbienteFile::Aggiungi(sorgente, ContBase::ID_TAB_MOVIMENTI,
                           {{kData, "20240112"}, {kDescrizione, "Deposit"}, {kConto, "1020"},
                            {kEntrate, "20.00"}, {kRif, "R-1"}});
    qobject_cast<ContBase *>(sorgente->GetApplicazione())->Ricalcola();
    // The result is kept and returned later so that the source is released even when saving fails.
    const bool salvato = amb.Salva(sorgente, QStringLiteral("entrateuscite.ac2"));
    amb.mgr.RilasciaCartella(sorgente, false);
    return salvato;
}

TEST_F(ImportaDoppia, IncomeAndExpenseFileBecomesDebitAndCredit)
{
    ASSERT_TRUE(SalvaEntrateUscite(amb));
    const QString sorgente = amb.Percorso(QStringLiteral("entrateuscite.ac2"));
    dialoghi.accetta = false;
    {
        CD_ImportaMovimenti importa(App(), sorgente, false);
        EXPECT_FALSE(importa.ImportaEntrateUsciteInDoppia(true));
    }
    EXPECT_EQ(dialoghi.domande, 1);
    // Each source row names its own account, so the dialog does not offer a destination account.
    EXPECT_FALSE(dialoghi.contoMostrato);
    EXPECT_EQ(Righe(documento, {kData}), QStringList());

    dialoghi.accetta = true;
    // Replaces the answer from SetUp, so the 1020 in the result can come from the source rows
    // alone.
    dialoghi.risposta = [](ImportaMov_Parametri &p) { p.ordinaPerData = true; };
    {
        CD_ImportaMovimenti importa(App(), sorgente, false);
        ASSERT_TRUE(importa.ImportaEntrateUsciteInDoppia(true)) << amb.Messaggi().join('\n').toStdString();
        // The range runs from the earliest to the latest transaction in the source, not over the
        // whole accounting year.
        EXPECT_EQ(importa.parametri.csDataInizio, QStringLiteral("20240105"));
        EXPECT_EQ(importa.parametri.csDataFine, QStringLiteral("20240112"));
    }
    // An expense credits the bank and, its cost centres signed by the amount
    // in the source, the cost centres.
    const QStringList attese = {"20240105||Sale|1020|3000|100.00|P1|[Q]|",
                                "20240110|7|Rent|4000|1020|50.50|-P1||",
                                "20240111||Note||||||",
                                "20240112||Deposit|1020||20.00|||R-1"};
    // Naming the list keeps its values alive for both calls below, one on the document and one on
    // the reread copy.
    const std::initializer_list<int> campi = {kData, kDoc, kDescrizione, kDare, kAvere, kImporto,
                                              CampiMov::Cc1, CampiMov::Cc2, kRif};
    // The sale of 100.00 debits 1020 and credits its category 3000. The rent of 50.50 debits
    // category 4000 and credits 1020, and its P1 turns into -P1. The deposit has no category, so
    // its credit side stays empty instead of getting a placeholder, and the note passes through
    // with neither accounts nor amount.
    EXPECT_EQ(Righe(documento, campi), attese);
    StoriaUndo *storia = documento->GetStoriaUndo();
    ASSERT_EQ(storia->GetNumeroUndo(), 1);
    EXPECT_EQ(storia->GetTestoUndo(), QStringLiteral("Import transactions"));

    App()->Ricalcola();
    // 100.00 - 50.50 + 20.00 = 69.50; the deposit counts although its other side is empty.
    EXPECT_EQ(SaldoConto(documento, QStringLiteral("1020")), QStringLiteral("69.50"));
    // The category from the source matches the target's own account 3000, where an income is a
    // credit and so negative.
    EXPECT_EQ(SaldoConto(documento, QStringLiteral("3000")), QStringLiteral("-100.00"));

    ASSERT_TRUE(amb.Salva(documento, QStringLiteral("importato.ac2")));
    KorCartella *riletto = amb.Apri(QStringLiteral("importato.ac2"));
    ASSERT_TRUE(riletto);
    EXPECT_EQ(Righe(riletto, campi), attese);
    amb.mgr.RilasciaCartella(riletto, false);

    ASSERT_TRUE(storia->Annulla());
    App()->Ricalcola();
    ASSERT_TRUE(amb.Salva(documento, QStringLiteral("annullato.ac2")));
    EXPECT_EQ(Leggi(amb.Percorso(QStringLiteral("annullato.ac2"))), originale);
}

// A source or a target of the wrong kind, or no source: nothing imported,
// the message names the file.
TEST_F(ImportaDoppia, IncomeAndExpenseImportRefusesOtherKindsOfFile)
{
    ASSERT_TRUE(SalvaEntrateUscite(amb));
    // The target itself is saved to serve as the source of the wrong kind in the first case.
    ASSERT_TRUE(amb.Salva(documento, QStringLiteral("doppia.ac2")));
    KorCartella *entrateUscite = NuovoEntrateUscite(amb);
    ASSERT_TRUE(entrateUscite);
    // The saved name is needed by the second case, whose message has to name the target.
    ASSERT_TRUE(amb.Salva(entrateUscite, QStringLiteral("destinazione.ac2")));
    const struct
    {
        const char *caso;
        KorCartella *destinazione;
        const char *sorgente;
        const char *messaggio; // empty: "File not found" or none
        const char *file;
    } casi[] = {
        {"double-entry source", documento, "doppia.ac2",
         "This file is not an income & expense accounting", "doppia.ac2"},
        {"income and expense target", entrateUscite, "entrateuscite.ac2",
         "This file is not a double-entry accounting", "destinazione.ac2"},
        {"no source file", documento, "nosuch.ac2", "", ""},
    };
    for (const auto &c : casi) {
        // Cleared for each case, as the number of messages is checked below.
        amb.msgMgr.ClearList();
        ContBase *app = qobject_cast<ContBase *>(c.destinazione->GetApplicazione());
        // Counts empty rows as well, so a refused import cannot add even a blank one unnoticed.
        const int righe = Movimenti(c.destinazione)->GetNumeroRighe();
        CD_ImportaMovimenti importa(app, amb.Percorso(QLatin1String(c.sorgente)), false);
        EXPECT_FALSE(importa.ImportaEntrateUsciteInDoppia(false)) << c.caso;
        EXPECT_EQ(Movimenti(c.destinazione)->GetNumeroRighe(), righe) << c.caso;
        EXPECT_EQ(c.destinazione->GetStoriaUndo()->GetNumeroUndo(), 0) << c.caso;
        if (*c.messaggio) {
            const QList<qulonglong> ids = amb.msgMgr.GetListaMessaggi();
            ASSERT_EQ(ids.size(), 1) << c.caso;
            // The file named is the one of the wrong kind: the source in the first case, the
            // target in the second.
            EXPECT_EQ(amb.msgMgr.GetMessaggio(ids[0]).testo, QLatin1String(c.messaggio)) << c.caso;
            EXPECT_EQ(amb.msgMgr.GetMessaggio(ids[0]).testoExtra, amb.Percorso(QLatin1String(c.file)))
                << c.caso;
        }
    }
    // TearDown knows only documento, so the second document is released here.
    amb.mgr.RilasciaCartella(entrateUscite, false);
}

// Needs an income and expense document instead of the one the double-entry fixture creates, so it
// does its own setup and has to release the document at the end.
TEST(ImportaEntrateUscite, Mt940IntoIncomeAndExpenseThenDuplicatesExcluded)
{
    AmbienteFile amb;
    // Declared after amb, so it is withdrawn before the environment is destroyed.
    DialoghiImporta dialoghi;
    dialoghi.risposta = [](ImportaMov_Parametri &p) { p.csContoDestinazione = "1020"; };
    ParametriNuovaCartella nuova(contbasetest::T(110, 100));
    nuova.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
    KorCartella *documento = amb.mgr.CreaNuovaCartellaDialogo(nuova, false);
    ASSERT_TRUE(documento);
    documento->GetParametri().arrotonda = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    ContBase *app = qobject_cast<ContBase *>(documento->GetApplicazione());
    ASSERT_TRUE(app);
    {
        CD_ImportaMovimenti importa(app, Dati(QStringLiteral("mt940_a.sta")), false);
        ASSERT_TRUE(importa.ImportaMT940(true)) << amb.Messaggi().join('\n').toStdString();
    }
    EXPECT_TRUE(dialoghi.escludiPossibile);
    // One row per entry, with the bank as the account and the amount in either the income or the
    // expense column. The category is left empty; no [CA] placeholder is put in as in
    // double-entry.
    EXPECT_EQ(Righe(documento, {kData, kConto, kCategoria, kEntrate, kUscite, kRif}),
              (QStringList{"20240305|1020|||123.45|BANK-0001", "20240306|1020||23.45||OWN-REF-9"}));
    EXPECT_EQ(documento->GetStoriaUndo()->GetTestoUndo(), QStringLiteral("Import transactions"));

    amb.msgMgr.ClearList();
    // The account is not set again; the options stored for this statement supply it.
    dialoghi.risposta = [](ImportaMov_Parametri &p) { p.escludiCopie = true; };
    {
        CD_ImportaMovimenti importa(app, Dati(QStringLiteral("mt940_a.sta")), false);
        ASSERT_TRUE(importa.ImportaMT940(true));
    }
    EXPECT_EQ(Righe(documento, {kData}).size(), 2);
    // Two rows already present give one message each, and the summary is the third.
    EXPECT_EQ(amb.Messaggi().size(), 3) << amb.Messaggi().join('\n').toStdString();
    EXPECT_EQ(amb.Messaggi().value(2), QStringLiteral("2 transactions not imported: already present"));
    amb.mgr.RilasciaCartella(documento, false);
}

} // namespace
