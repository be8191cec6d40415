// The payroll application as a user meets it: made from the new-file
// dialog, its lines and runs typed, the runs computed from the window's menu;
// the same file received from elsewhere, and a formula script that loops.
#include "base/document/korcartella.h"
#include "base/document/scripthtmlammessi.h"
#include "base/model/kortablemodel.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "korapp/invoices/payroll/payroll.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/korapp/companions/companionwindowstestsupport.h"
#include "ui/docwindow/kordatawindow.h"
#include "ui/korapp/invoices/invoicesbasewindow.h"
#include "ui/korvelplugins/kortableview.h"
#include "ui/korvelplugins/kortabwidget.h"
#include "ui/tablepage/tabdatiview.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using P = Payroll;
using companiontest::ProgrammaCompanion;

// View numbers handed to ClicVista before typing: 10 for the formula table, 14 for the
// transactions table.
constexpr int kVistaScript = 10;
constexpr int kVistaCompleta = 14;

// Group, run, id, description and total of every line of table 112.
QStringList Risultati(KorCartella *documento)
{
    KDTabDati *completo = documento->GetDataUnit(P::ID_TAB_CALC_COMPLETO);
    QStringList righe;
    const RigaList &lista = completo->GetRigaList(RigaList::IdListaBase);
    for (int i = 0; i < lista.Count(); ++i) {
        const TipoRiga &riga = lista.At(i);
        // Rows without an id are left out, so blank rows do not count as results and the list can
        // be compared whole.
        if (riga.CampoDatiGetRef(P::CD_ID).isEmpty())
            continue;
        // An empty field still gets its separator. A line with no description therefore has two
        // spaces before the total, as in "A 1 AHV  265.00", and one with no total either ends in
        // two spaces.
        righe << QStringList({riga.CampoDatiGetString(P::CD_GROUP_ID),
                              riga.CampoDatiGetString(P::CD_PROGRESSIVE_ID),
                              riga.CampoDatiGetString(P::CD_ID),
                              riga.CampoDatiGetString(P::CD_DESCRIPTION),
                              riga.CampoDatiGetString(P::CD_TOTAL_AMOUNT)})
                     .join(QLatin1Char(' '));
    }
    return righe;
}

// Gives the chosen columns of every row, joined by a bar. Unlike Risultati it keeps blank rows, so
// callers that expect a fixed number of rows cut the list with mid.
QStringList Righe(KDTabDati *tabella, const QList<int> &colonne)
{
    QStringList righe;
    const RigaList &lista = tabella->GetRigaList(RigaList::IdListaBase);
    for (int i = 0; i < lista.Count(); ++i) {
        QStringList campi;
        for (int ncd : colonne)
            campi << lista.At(i).CampoDatiGetString(ncd);
        righe << campi.join(QLatin1Char('|'));
    }
    return righe;
}

// Googletest builds a new fixture for each test, so the program, its recorded questions and its
// list of paths start afresh each time.
class PayrollWindow : public ::testing::Test
{
protected:
    // Withdraws the script permission of each path a test has listed. It also runs after a failed
    // ASSERT, which leaves only the test body.
    void TearDown() override
    {
        for (const QString &percorso : ammessi)
            ScriptHtmlAmmessi::Ammetti(percorso, false);
    }

    // A new payroll document from File > New, its three lines and three
    // transactions typed; the question about its scripts answered Yes.
    PayrollBaseWindow *NuovoConRighe()
    {
        // The answer is set before the document is made, so that it is ready whenever the question
        // comes up.
        programma.strumenti.dialoghi.risposta = QMessageBox::Yes;
        auto *finestra =
            qobject_cast<PayrollBaseWindow *>(programma.NuovoDaMenu(QStringLiteral("Payroll")));
        // ASSERT macros need a function that returns void, so failures here are reported by EXPECT
        // or by a null result, which the caller has to test.
        if (!finestra)
            return nullptr;
        TabDatiView *formula = ProgrammaCompanion::Pagina(finestra, P::ID_TAB_FORMULA);
        EXPECT_TRUE(formula && ProgrammaCompanion::ClicVista(formula, kVistaScript));
        if (!formula)
            return nullptr;
        // Each total is base, then quantity, then factor. SALARY is 5000.00 * 1 * 1; AHV takes the
        // SALARY total at 5.3 %, which is 265.00; NET is 5000.00 - 265.00 = 4735.00. The two
        // scripts read totals of lines above them, so the order of the lines matters.
        const QList<QList<QPair<int, QString>>> linee = {
            {{P::CD_ID, "SALARY"},
             {P::CD_BASE_AMOUNT, "5000.00"},
             {P::CD_QUANTITY_OPERATOR, "*"},
             {P::CD_QUANTITY_NUMBER, "1"},
             {P::CD_FACTOR_OPERATOR, "*"},
             {P::CD_FACTOR_NUMBER, "1"}},
            {{P::CD_ID, "AHV"},
             {P::CD_BASE_SCRIPT, "SumById(\"SALARY\",\"TotalAmount\")"},
             {P::CD_QUANTITY_OPERATOR, "*"},
             {P::CD_QUANTITY_NUMBER, "1"},
             {P::CD_FACTOR_OPERATOR, "%"},
             {P::CD_FACTOR_NUMBER, "5.3"}},
            {{P::CD_ID, "NET"},
             {P::CD_BASE_SCRIPT, "SumById('SALARY','TotalAmount') - SumById('AHV','TotalAmount')"},
             {P::CD_QUANTITY_OPERATOR, "*"},
             {P::CD_QUANTITY_NUMBER, "1"},
             {P::CD_FACTOR_OPERATOR, "*"},
             {P::CD_FACTOR_NUMBER, "1"}},
        };
        // Cells are typed one at a time in the order listed, with the position in the list as the
        // table row.
        for (int r = 0; r < linee.size(); ++r)
            for (const auto &[ncd, testo] : linee.at(r))
                ProgrammaCompanion::Digita(formula, r, ncd, testo);
        TabDatiView *movimenti = ProgrammaCompanion::Pagina(finestra, P::ID_TAB_MOVIMENTI);
        EXPECT_TRUE(movimenti && ProgrammaCompanion::ClicVista(movimenti, kVistaCompleta));
        if (!movimenti)
            return nullptr;
        // Two runs, 1 and 2, are created in group A, and then the description of SALARY is set to
        // Monthly, naming run 1 only.
        const QList<QList<QPair<int, QString>>> transazioni = {
            {{P::CD_COMMAND, "Create"}, {P::CD_GROUP_ID, "A"}, {P::CD_PROGRESSIVE_ID, "1"}},
            {{P::CD_COMMAND, "Create"}, {P::CD_GROUP_ID, "A"}, {P::CD_PROGRESSIVE_ID, "2"}},
            {{P::CD_COMMAND, "Set"},
             {P::CD_GROUP_ID, "A"},
             {P::CD_PROGRESSIVE_ID, "1"},
             {P::CD_ID, "SALARY"},
             {P::CD_COLUMN, "Description"},
             {P::CD_VARIABLE_VALUE, "Monthly"}},
        };
        for (int r = 0; r < transazioni.size(); ++r)
            for (const auto &[ncd, testo] : transazioni.at(r))
                ProgrammaCompanion::Digita(movimenti, r, ncd, testo);
        // Row 2 is the Set transaction. Marked permanent, it also holds for the later run, which
        // is why run 2 is expected to show Monthly although the transaction names run 1.
        ProgrammaCompanion::Digita(movimenti, 2, P::CD_COMMAND_PERMANENT, QStringLiteral("1"));
        return finestra;
    }

    // Finds the window's action by its text and triggers it. The slots run inside trigger(), and
    // the events they leave behind are processed before returning; false means there is no such
    // action.
    static bool Ricalcola(KorDataWindow *finestra, const char *testo)
    {
        QAction *azione = ProgrammaCompanion::AzioneFinestra(finestra, QLatin1String(testo));
        if (!azione)
            return false;
        azione->trigger();
        QCoreApplication::processEvents();
        return true;
    }

    ProgrammaCompanion programma;
    // A test adds a path here once its file is saved, and TearDown goes through the list.
    QStringList ammessi;
};

// Both runs give the same amounts because the formula lines are shared and no transaction changes
// a number.
const QStringList kRisultati = {"A 1 SALARY Monthly 5000.00",
                                "A 1 AHV  265.00",
                                "A 1 NET  4735.00",
                                "A 2 SALARY Monthly 5000.00",
                                "A 2 AHV  265.00",
                                "A 2 NET  4735.00"};

TEST_F(PayrollWindow, a_new_document_typed_in_the_window_computes_both_runs_and_reads_back_the_same)
{
    PayrollBaseWindow *finestra = NuovoConRighe();
    ASSERT_NE(finestra, nullptr);
    EXPECT_EQ(programma.guida.Rimasti(), 0);
    KorCartella *documento = finestra->GetCartella();
    // The run number is typed as 1 and stored as 1.000, so the expected text has the decimals.
    // Only the three typed rows are compared, since Righe returns blank ones too.
    EXPECT_EQ(Righe(documento->GetDataUnit(P::ID_TAB_MOVIMENTI),
                    {P::CD_COMMAND,
                     P::CD_GROUP_ID,
                     P::CD_PROGRESSIVE_ID,
                     P::CD_ID,
                     P::CD_COMMAND_PERMANENT})
                  .mid(0, 3),
              (QStringList{"Create|A|1.000||", "Create|A|2.000||", "Set|A|1.000|SALARY|1"}));

    ASSERT_TRUE(Ricalcola(finestra, "Recalculate Movimenti"));
    EXPECT_EQ(Risultati(documento), kRisultati);
    // One question about the scripts or none at all is accepted, but not a second one for the
    // recalculation.
    EXPECT_LE(programma.strumenti.dialoghi.domande.size(), 1);

    const QString percorso = programma.Percorso(QStringLiteral("payroll.ac2"));
    ASSERT_TRUE(documento->SalvaFile(percorso, false, false));
    ammessi << percorso;
    const QList<int> colonne = {P::CD_GROUP_ID,
                                P::CD_PROGRESSIVE_ID,
                                P::CD_ID,
                                P::CD_DESCRIPTION,
                                P::CD_BASE_AMOUNT,
                                P::CD_BASE_SCRIPT,
                                P::CD_TOTAL_AMOUNT,
                                P::CD_COMMAND,
                                P::CD_COMMAND_PERMANENT,
                                P::CD_VARIABLE_VALUE};
    QMap<int, QStringList> prima;
    // The rows are copied before the file is read, for the formula, the transactions and the
    // computed lines alike, so the results themselves are compared and not computed again.
    for (int id : {P::ID_TAB_FORMULA, P::ID_TAB_MOVIMENTI, P::ID_TAB_CALC_COMPLETO})
        prima[id] = Righe(documento->GetDataUnit(id), colonne);
    KorCartella *letto =
        programma.strumenti.mgr.LeggiDaFile(percorso, QString(), false, false, false, false, false);
    ASSERT_NE(letto, nullptr);
    // The table id is added to the failure text, because the same check runs for three tables.
    for (int id : {P::ID_TAB_FORMULA, P::ID_TAB_MOVIMENTI, P::ID_TAB_CALC_COMPLETO})
        EXPECT_EQ(Righe(letto->GetDataUnit(id), colonne), prima[id]) << id;
    programma.strumenti.mgr.RilasciaCartella(letto, false);
}

// The file as received: not allowed yet, with a library beside it.
TEST_F(PayrollWindow, a_received_document_asks_and_on_no_computes_only_the_number_lines)
{
    PayrollBaseWindow *nuova = NuovoConRighe();
    ASSERT_NE(nuova, nullptr);
    // A folder of its own keeps the document and the script library side by side, as they would
    // arrive together.
    QDir(programma.cartella.path()).mkpath(QStringLiteral("received"));
    const QString percorso = programma.Percorso(QStringLiteral("received/payroll.ac2"));
    ASSERT_TRUE(nuova->GetCartella()->SalvaFile(percorso, false, false));
    // Set to false after the save, so that the file is opened below without permission whatever
    // the steps before it granted.
    ScriptHtmlAmmessi::Ammetti(percorso, false);
    ammessi << percorso;
    QFile libreria(programma.Percorso(QStringLiteral("received/payroll.js")));
    ASSERT_TRUE(libreria.open(QIODevice::WriteOnly));
    // The library throws as soon as it is run, so running it would leave its error text among the
    // messages.
    libreria.write("var ran = 1;\nthrow new Error('the library ran');\n");
    // Closing writes out the buffered text, so the library is complete on disk before the document
    // is opened.
    libreria.close();
    // The window and the documents are closed and the pending events processed first, so the path
    // is opened anew and not found among the open documents.
    nuova->close();
    programma.strumenti.ChiudiCartelle();
    QCoreApplication::processEvents();

    // From here on the answer is No, and the questions and messages left from building the file
    // are dropped, so the counts below belong to the reopened document alone.
    programma.strumenti.dialoghi.risposta = QMessageBox::No;
    programma.strumenti.dialoghi.domande.clear();
    programma.strumenti.msgMgr.ClearList();
    auto *finestra = qobject_cast<PayrollBaseWindow *>(programma.ApriDaMenu(percorso));
    ASSERT_NE(finestra, nullptr);
    ASSERT_TRUE(Ricalcola(finestra, "Recalculate Movimenti"));
    // The second recalculation checks that the refusal is remembered: two runs, but still one
    // question.
    ASSERT_TRUE(Ricalcola(finestra, "Recalculate Movimenti"));
    EXPECT_EQ(programma.strumenti.dialoghi.domande.size(), 1);
    EXPECT_TRUE(programma.strumenti.dialoghi.domande.value(0).contains(QStringLiteral("Allow")));
    // SALARY has a typed amount and needs no script, so it is computed in both runs. AHV and NET
    // take their base from a script, so their lines are there with empty totals.
    EXPECT_EQ(Risultati(finestra->GetCartella()),
              (QStringList{"A 1 SALARY Monthly 5000.00",
                           "A 1 AHV  ",
                           "A 1 NET  ",
                           "A 2 SALARY Monthly 5000.00",
                           "A 2 AHV  ",
                           "A 2 NET  "}));
    const QString messaggi = programma.Messaggi().join(QLatin1Char('\n'));
    EXPECT_TRUE(messaggi.contains(QStringLiteral("not allowed to run"))) << messaggi.toStdString();
    // Neither the library's file name nor its error text may appear, as either would show that it
    // had been reached.
    EXPECT_FALSE(messaggi.contains(QStringLiteral("payroll.js"))) << messaggi.toStdString();
    EXPECT_FALSE(messaggi.contains(QStringLiteral("the library ran"))) << messaggi.toStdString();
}

// A formula script that never ends is stopped at the engine's time-out; the
// window answers meanwhile.
TEST_F(PayrollWindow, a_looping_formula_script_ends_at_the_time_out_while_the_window_answers)
{
    programma.strumenti.dialoghi.risposta = QMessageBox::Yes;
    auto *finestra =
        qobject_cast<PayrollBaseWindow *>(programma.NuovoDaMenu(QStringLiteral("Payroll")));
    ASSERT_NE(finestra, nullptr);
    TabDatiView *formula = ProgrammaCompanion::Pagina(finestra, P::ID_TAB_FORMULA);
    ASSERT_NE(formula, nullptr);
    ASSERT_TRUE(ProgrammaCompanion::ClicVista(formula, kVistaScript));
    ProgrammaCompanion::Digita(formula, 0, P::CD_ID, QStringLiteral("SALARY"));
    for (const auto &[ncd, testo] : QList<QPair<int, QString>>{{P::CD_BASE_AMOUNT, "5000.00"},
                                                               {P::CD_QUANTITY_OPERATOR, "*"},
                                                               {P::CD_QUANTITY_NUMBER, "1"},
                                                               {P::CD_FACTOR_OPERATOR, "*"},
                                                               {P::CD_FACTOR_NUMBER, "1"}})
        ProgrammaCompanion::Digita(formula, 0, ncd, testo);
    ProgrammaCompanion::Digita(formula, 1, P::CD_ID, QStringLiteral("LOOP"));
    // Typed without the script, which goes in last: typing it would run it.
    KDTabDati *tabella = finestra->GetCartella()->GetDataUnit(P::ID_TAB_FORMULA);
    // GetRiga fills a separate row object, so the script is set on that and the row put back with
    // SetRiga. This writes to the list directly and goes round the cell editing that would start
    // the script.
    TipoRiga loop;
    ASSERT_TRUE(tabella->GetRiga(1, loop));
    loop.CampoDatiSetString(P::CD_BASE_SCRIPT, QStringLiteral("while (true) {}"));
    tabella->GetRigaList(RigaList::IdListaBase).SetRiga(1, loop);
    // Cleared last, so that any time-out message found later comes from the recalculation below.
    programma.strumenti.msgMgr.ClearList();

    // A click on the tab bar and a paint of the window during the run.
    bool cliccato = false;
    bool dipinto = false;
    bool inCorso = false;
    // 700 ms falls well inside the 2000 ms limit. The timer can fire only if events are handled
    // during the run, and the flags are held by reference, so it has to fire before the test ends.
    QTimer::singleShot(700, finestra, [&] {
        // The looping script is still running: its stop is not told yet.
        inCorso = programma.Messaggi().filter(QStringLiteral("stopped after")).isEmpty();
        QTabBar *barra = finestra->GetTabWidget()->tabBar();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(0).center());
        cliccato = true;
        // grab() paints the window into a pixmap, and a null one would mean that nothing could be
        // drawn.
        dipinto = !finestra->grab().isNull();
    });
    // Returns only when the recalculation has ended, so the three flags can be read straight after
    // it.
    ASSERT_TRUE(Ricalcola(finestra, "Recalculate Formula (F9)"));
    EXPECT_TRUE(cliccato);
    EXPECT_TRUE(dipinto);
    // This tells a live window from a late one: had the click waited until the script was stopped,
    // the message would already be there and the flag false.
    EXPECT_TRUE(inCorso);
    // The stopped script costs only its own line: SALARY still gets 5000.00 and LOOP stays without
    // a total.
    EXPECT_EQ(Righe(tabella, {P::CD_ID, P::CD_TOTAL_AMOUNT}).mid(0, 2),
              (QStringList{"SALARY|5000.00", "LOOP|"}));
    // Exactly one message is expected, so the script is run into its time-out once per
    // recalculation and not tried again.
    EXPECT_EQ(programma.Messaggi().filter(QStringLiteral("stopped after 2000 ms")).size(), 1)
        << programma.Messaggi().join(QLatin1Char('\n')).toStdString();
}

} // namespace
