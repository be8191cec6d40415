// The balance sheets and statements from the accounting window's menu, over
// files saved with the file writer: the dialog driven with keys and clicks,
// the preview it opens, its PDF read back with the poppler tools.
#include "base/document/idialoghitabelle.h"
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/tipofileapp.h"
#include "base/services/impostazionibase.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/report/reportbilancioopzioni.h"
#include "korapp/doppiaba/contcassa.h"
#include "system/carrotonda.h"
#include "tests/korapp/doppiaba/reporttestsupport.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/dialoghitestsupport.h"
#include "tests/ui/korapp/accounting/finestrecontaprova.h"
#include "tests/ui/korapp/reportpages/bilanciogruppiprova.h"
#include "tests/ui/korapp/reportpages/paginereport.h"
#include "ui/dialog/actionpreferiti.h"
#include "ui/dialog/dlgtreetabbase.h"
#include "ui/korapp/accounting/contabasewindow.h"
#include "ui/korapp/accounting/idialoghiconta.h"
#include "ui/mainwindow/dialoghifinestra.h"
#include "ui/preview/dlgprintpreview2.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

namespace {

using journaltest::Campi;
using korvel::GuidaModale;
using korvel::PulsanteConTesto;

// Runs the balance sheet and statement reports end to end: a document is filled in memory, saved
// and opened in the accounting window, the report's menu item is triggered, and the shown preview
// is exported to a PDF whose text is searched. The report dialogs are modal, so each case sets up
// a guide with its callback before triggering the action and checks afterwards how many callbacks
// ran. Apri has to come first, because Conta works on the opened document and Azione on the
// returned window. The preview is found through a static accessor, so Pdf exports whichever one is
// open at that moment.
class FinestraBilancio : public FinestreContaProva
{
protected:
    FinestraBilancio()
        : FinestreContaProva(QStringLiteral("bilanci"))
    {}
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp at once and the test body is not run, so a machine without
        // pdftotext reports a skip and not a failure.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "the poppler tools are not installed";
        PreparaArea(&dialoghi);
        ToolMgr::SetImpostazioniBase(&impostazioni);
        // The table dialogs already installed are remembered, because TearDown puts them back. The
        // other two globals set here are simply reset to null.
        primaTabelle = IDialoghiTabelle::Get();
        IDialoghiTabelle::Set(&tabelle);
        IDialoghiConta::Set(&reali);
    }
    void TearDown() override
    {
        // The preview belongs to no fixture member and is reached through a static function.
        // Closing it here keeps the next case from finding the report of this one.
        DlgPrintPreview2::closePreview();
        // The globals hold addresses of members of this fixture, and each test gets a new fixture
        // object. They must be taken back before it is destroyed, or they would dangle.
        IDialoghiConta::Set(nullptr);
        IDialoghiTabelle::Set(primaTabelle);
        ToolMgr::SetImpostazioniBase(nullptr);
        ChiudiArea();
    }
    // The cast gives null when the document's application is not a ContBase. Callers use the
    // result without a check, so this is for use after Apri has succeeded.
    ContBase *Conta() const { return qobject_cast<ContBase *>(cartella->GetApplicazione()); }
    // Returns null if what opens is not an accounting window, which the cases assert on. The
    // recalculation is done on the opened document, so the reports start from computed balances.
    ContaBaseWindow *Apri(KorCartella *nuovo, const QString &nome)
    {
        auto *finestra = qobject_cast<ContaBaseWindow *>(SalvaEApri(nuovo, nome, true));
        if (finestra)
            Conta()->Ricalcola();
        return finestra;
    }
    // The menu item of the composition, as the accounting menu shows it.
    QAction *Azione(ContaBaseWindow *finestra, const QString &id)
    {
        QMenu *menu = finestra->GetMenuAccount1();
        // The menu is never popped up, so the signal that Qt sends just before showing a menu is
        // emitted by hand. Handlers that fill or update the entries then run as they would for a
        // user.
        emit menu->aboutToShow();
        QAction *azione = finestra->GetAzionePreferiti(id);
        // An action can exist in the window without being in this menu. Returning null in that
        // case makes the caller's assertion fail when the entry is not offered.
        return menu->actions().contains(azione) ? azione : nullptr;
    }
    // The shown report exported with the preview's PDF button, as text.
    QString Pdf(const QString &nome)
    {
        DlgPrintPreview2 *anteprima = DlgPrintPreview2::previewWindow();
        if (!anteprima) {
            ADD_FAILURE() << "no preview";
            return QString();
        }
        EXPECT_TRUE(anteprima->isVisible());
        // The layout may still be running when the preview appears. The wait keeps the event loop
        // going for up to 20 seconds, so that the page count and the export refer to a finished
        // report.
        EXPECT_TRUE(QTest::qWaitFor([anteprima] { return anteprima->IsLayoutComplete(); }, 20000));
        EXPECT_GT(anteprima->GetNumeroPagine(), 0);
        const QString file = Percorso(nome);
        // The guide must exist before the export is triggered further down, since its callback is
        // what fills in and accepts the save dialog.
        dlgtest::GuidaDifferita guida({[&](QWidget *d) {
            dlgtest::Figlio<QLineEdit>(d, "fileNameEdit")->setText(file);
            auto *mostra = dlgtest::Figlio<QAbstractButton>(d, "displayAfterSaveCheckBox");
            // Spunta is called only on a ticked box, so the option ends up off and the export does
            // not go on to display the file.
            if (mostra && mostra->isChecked())
                dlgtest::Spunta(mostra);
            QTest::mouseClick(PulsanteConTesto(d, QStringLiteral("OK")), Qt::LeftButton);
        }});
        anteprima->pdfAction()->trigger();
        EXPECT_EQ(guida.Eseguiti(), 1);
        EXPECT_TRUE(QFile::exists(file));
        // With -layout the columns are kept apart by runs of spaces, and "-" sends the text to
        // standard output. Runs are squeezed to one space so that a phrase can be searched: "Total
        // liabilities" becomes "Total liabilities". Without this, a check that a phrase is absent
        // could pass just because of the spacing.
        return reporttest::Esegui(QStringLiteral("pdftotext"), {"-layout", file, "-"})
            .replace(QRegularExpression(QStringLiteral("[ ]+")), QStringLiteral(" "));
    }
    // Needs the page with the period controls to be current. The radio button comes first, because
    // it switches the dialog from the whole period to the one picked in the combo box.
    static void PrimoTrimestre(QWidget *d)
    {
        dlgtest::Spunta(d->findChild<QRadioButton *>(QStringLiteral("periodSelectionRadioButton")));
        paginetest::Scegli(d->findChild<QComboBox *>(QStringLiteral("monthComboBox")),
                           QStringLiteral("1. Quarter"));
    }
    // The assertion returns from this helper only, not from the callback that called it. The
    // failure is still recorded, with the name of the field.
    static void Scrivi(QWidget *d, const char *campo, const QString &testo)
    {
        auto *riga = d->findChild<QLineEdit *>(QLatin1String(campo));
        ASSERT_NE(riga, nullptr) << campo;
        riga->setFocus();
        riga->selectAll();
        // The old content is selected and deleted first, so the typed text replaces it. Key events
        // are sent, and not setText, so that the field reacts as it does to a user's edit.
        QTest::keyClick(riga, Qt::Key_Backspace);
        QTest::keyClicks(riga, testo);
    }
    static void NascondiSezione(QWidget *d, const QString &sezione)
    {
        auto *albero = d->findChild<QTreeView *>(QStringLiteral("sectionListtreeView"));
        ASSERT_NE(albero, nullptr);
        const QModelIndex indice = gruppitest::Trova(albero, sezione);
        ASSERT_TRUE(indice.isValid()) << sezione.toStdString();
        // The section is expected to be ticked at the start, so acting once on its check box hides
        // it.
        ASSERT_NO_FATAL_FAILURE(gruppitest::SpuntaIndice(albero, indice));
    }
    // Looks for plain substrings: "300.00" is also found inside "1300.00", so amounts have to be
    // picked with the whole report in mind. The checks do not stop at the first miss, and each one
    // prints the full text.
    static void
    Contiene(const QString &testo, const QStringList &attesi, const QStringList &assenti)
    {
        for (const QString &a : attesi)
            EXPECT_TRUE(testo.contains(a)) << a.toStdString() << "\n" << testo.toStdString();
        for (const QString &a : assenti)
            EXPECT_FALSE(testo.contains(a)) << a.toStdString() << "\n" << testo.toStdString();
    }

    dlgtest::DialoghiProva dialoghi;
    DialoghiTabelleFinestra tabelle;
    // Holds the provider that was active before SetUp. The fixture does not own it.
    IDialoghiTabelle *primaTabelle = nullptr;
    DialoghiContaFinestra reali;
    ImpostazioniBase impostazioni;
};

// The report is triggered twice. The first run accepts a quarter and a header line and follows
// them into the stored options and the PDF; the second only opens the dialog to see whether it
// starts from those choices.
TEST_F(FinestraBilancio, the_enhanced_balance_sheet_of_a_quarter_reaches_the_pdf_and_comes_back)
{
    KorCartella *nuovo = amb.Nuovo();
    ASSERT_NE(nuovo, nullptr);
    // The rows go in before Apri, which saves the document and works from then on with the opened
    // one.
    gruppitest::RiempiSezioni(nuovo);
    ContaBaseWindow *finestra = Apri(nuovo, QStringLiteral("bilancio.ac2"));
    ASSERT_NE(finestra, nullptr);
    QAction *bilancio = Azione(finestra, QStringLiteral("ReportEnhancedSemplice"));
    ASSERT_NE(bilancio, nullptr);
    EXPECT_EQ(bilancio->text(), QStringLiteral("&Enhanced balance sheet..."));
    {
        // The guide lives in its own block, so it is gone before Pdf and the later reopening set
        // up guides of their own.
        GuidaModale guida({[&](QWidget *d) {
            auto *tab = d->findChild<QTabWidget *>();
            // Each page is made current before its controls are used: the period on page 1, then
            // back to page 0 for the header line.
            tab->setCurrentIndex(1);
            PrimoTrimestre(d);
            tab->setCurrentIndex(0);
            Scrivi(d, "intest1LineEdit", QStringLiteral("Korvel Club"));
            PulsanteConTesto(d, QStringLiteral("OK"))->click();
        }});
        bilancio->trigger();
        // One run proves that the dialog appeared and was answered. A count of zero would mean
        // that the lines below look at something other than these choices.
        ASSERT_EQ(guida.Eseguiti(), 1);
        EXPECT_EQ(guida.Inattesi(), 0);
    }
    // The choices as the composition stores them.
    IPreferiti preferiti;
    Conta()->CreaPreferiti(preferiti, ReportBilancioOpzioni::IdComposizione());
    ReportBilancioOpzioni salvato(cartella);
    // The options are read into a fresh object, so what is compared comes from the document and
    // not from the dialog.
    ASSERT_TRUE(preferiti.LeggiUltimoSelezionato(salvato));
    ASSERT_TRUE(salvato.periodo.periodoSpecificato);
    // Dates are stored as year, month and day without separators, so a first quarter in 2024 ends
    // on "20240331".
    EXPECT_EQ(salvato.periodo.csPeriodo_DataFine, QStringLiteral("20240331"));

    // Up to March: the sale of January, not the rent of April or the goods of August.
    const QString testo = Pdf(QStringLiteral("bilancio.pdf"));
    // The period's wording is taken from the stored options, so the expected text follows whatever
    // form the program gives to the dates.
    Contiene(testo,
             {QStringLiteral("Korvel Club"),
              salvato.periodo.GetTestoPeriodo(),
              QStringLiteral("Cash"),
              QStringLiteral("Sales"),
              QStringLiteral("500.00")},
             {QStringLiteral("120.00"), QStringLiteral("300.00")});

    // Reopened from the menu: the header and the quarter are there.
    QString intestazione;
    // Starts as false, so a callback that never ran could not pass for a selected period.
    bool periodo = false;
    // The values are copied out inside the callback, because the dialog has been closed by the
    // time the trigger returns. Cancel ends this run without accepting anything.
    GuidaModale riapri({[&](QWidget *d) {
        intestazione = d->findChild<QLineEdit *>(QStringLiteral("intest1LineEdit"))->text();
        periodo =
            d->findChild<QRadioButton *>(QStringLiteral("periodSelectionRadioButton"))->isChecked();
        PulsanteConTesto(d, QStringLiteral("Cancel"))->click();
    }});
    bilancio->trigger();
    ASSERT_EQ(riapri.Eseguiti(), 1);
    EXPECT_EQ(intestazione, QStringLiteral("Korvel Club"));
    EXPECT_TRUE(periodo);
}

// No period is chosen here, so the amounts of April and August, absent from the quarter's report,
// count towards the balances.
TEST_F(FinestraBilancio, a_section_hidden_in_the_balance_with_groups_is_absent_from_the_pdf)
{
    KorCartella *nuovo = amb.Nuovo();
    ASSERT_NE(nuovo, nullptr);
    gruppitest::RiempiSezioni(nuovo);
    ContaBaseWindow *finestra = Apri(nuovo, QStringLiteral("gruppi.ac2"));
    ASSERT_NE(finestra, nullptr);
    QAction *gruppi = Azione(finestra, QStringLiteral("ReportEnhancedGruppiJC"));
    ASSERT_NE(gruppi, nullptr);
    {
        GuidaModale guida({[&](QWidget *d) {
            auto *dialogo = qobject_cast<DlgTreeTabBase *>(d);
            // The sections tree sits on a nested page, which has to be opened before the tree can
            // be used.
            ASSERT_NO_FATAL_FAILURE(gruppitest::ApriPagina(
                dialogo, QStringLiteral("Chart of accounts"), QStringLiteral("Sections")));
            ASSERT_NO_FATAL_FAILURE(NascondiSezione(d, QStringLiteral("Liabilities")));
            PulsanteConTesto(d, QStringLiteral("OK"))->click();
        }});
        gruppi->trigger();
        ASSERT_EQ(guida.Eseguiti(), 1);
        EXPECT_EQ(guida.Inattesi(), 0);
    }
    // The whole year: cash 500.00, bank 300.00 - 120.00 = 180.00, rent 120.00.
    const QString testo = Pdf(QStringLiteral("gruppi.pdf"));
    // Hiding the Liabilities section must remove both its account, Suppliers, and its total line.
    // The other sections must stay, which the cash, bank and rent figures show.
    Contiene(testo,
             {QStringLiteral("Cash"),
              QStringLiteral("500.00"),
              QStringLiteral("180.00"),
              QStringLiteral("Rent"),
              QStringLiteral("120.00")},
             {QStringLiteral("Suppliers"), QStringLiteral("Total liabilities")});
}

// A chart of accounts and groups without any title row can get no sections:
// the report opens without asking to add them and one box says why.
TEST_F(FinestraBilancio, a_chart_without_title_rows_is_not_asked_for_sections_and_says_why)
{
    KorCartella *nuovo = amb.Nuovo();
    ASSERT_NE(nuovo, nullptr);
    // The value in 1014 names the total row, by its 1010, that a row adds up into: account 1000
    // goes to 10, then to 1, then to BS, while 4000 goes to 3 and then to PL. No row sets field 4,
    // which marks the section rows in the income and expense case below.
    journaltest::ImpostaRighe(nuovo,
                              ContBase::ID_TAB_CONTI,
                              {Campi{{1011, "1000"}, {1012, "Cash"}, {1013, "1"}, {1014, "10"}},
                               Campi{{1011, "1020"}, {1012, "Bank"}, {1013, "1"}, {1014, "10"}},
                               Campi{{1010, "10"}, {1012, "Liquidity"}, {1014, "1"}},
                               Campi{{1010, "1"}, {1012, "Total assets"}, {1014, "BS"}},
                               Campi{{1011, "2000"}, {1012, "Suppliers"}, {1013, "2"}, {1014, "2"}},
                               Campi{{1010, "2"}, {1012, "Total liabilities"}, {1014, "BS"}},
                               Campi{{1010, "BS"}, {1012, "Balance result"}},
                               Campi{{1011, "4000"}, {1012, "Rent"}, {1013, "3"}, {1014, "3"}},
                               Campi{{1010, "3"}, {1012, "Total expenses"}, {1014, "PL"}},
                               Campi{{1011, "3000"}, {1012, "Sales"}, {1013, "4"}, {1014, "4"}},
                               Campi{{1010, "4"}, {1012, "Total revenue"}, {1014, "PL"}},
                               Campi{{1010, "PL"}, {1012, "P&L result"}}});
    journaltest::ImpostaRighe(
        nuovo,
        ContBase::ID_TAB_MOVIMENTI,
        {Campi{
            {1010, "20240110"}, {1012, "Sale"}, {1350, "1000"}, {1351, "3000"}, {1352, "500.00"}}});
    ContaBaseWindow *finestra = Apri(nuovo, QStringLiteral("senzatitoli.ac2"));
    ASSERT_NE(finestra, nullptr);
    QStringList caselle;
    // Each message is recorded by its text in the order it arrives, and the function always
    // returns false. The list is compared as a whole at the end, so an extra message fails the
    // case too.
    amb.msgMgr.SetFunzioneDialogo([&caselle](const MsgItem &msg) {
        caselle << msg.testo;
        return false;
    });
    // The message function refers to the local list by reference. The guard is declared after the
    // list and so runs before it is destroyed, also when an assertion leaves the test early.
    const auto ripristina = qScopeGuard([this] { amb.msgMgr.SetFunzioneDialogo(nullptr); });
    amb.msgMgr.SetMsgDisplay(true);
    // Cleared after the document was opened and recalculated, so messages from those steps do not
    // count in the comparison at the end.
    amb.msgMgr.ClearList(true);

    QAction *gruppi = Azione(finestra, QStringLiteral("ReportEnhancedGruppiJC"));
    ASSERT_NE(gruppi, nullptr);
    {
        // The report's dialog comes first and alone: no question about sections.
        GuidaModale guida({[&](QWidget *d) {
            EXPECT_TRUE(qobject_cast<DlgTreeTabBase *>(d)) << d->metaObject()->className();
            PulsanteConTesto(d, QStringLiteral("OK"))->click();
        }});
        gruppi->trigger();
        ASSERT_EQ(guida.Eseguiti(), 1);
        EXPECT_EQ(guida.Inattesi(), 0);
    }
    DlgPrintPreview2 *anteprima = DlgPrintPreview2::previewWindow();
    ASSERT_NE(anteprima, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([anteprima] { return anteprima->IsLayoutComplete(); }, 20000));
    // The table was filled with twelve rows, so the same count now shows that the report added no
    // section rows to it.
    EXPECT_EQ(Conta()->GetTabellaConti(ContBase::ID_TAB_CONTI)->GetRighe().Count(), 12);
    // The one box says why the report has no sections.
    EXPECT_EQ(caselle,
              QStringList{QStringLiteral("The chart of accounts doesn't have any section")})
        << caselle.join('\n').toStdString();
    // Equal counts mean that no message was put in the list without also reaching the dialog
    // function.
    EXPECT_EQ(amb.msgMgr.Count(), caselle.size()) << amb.msgMgr.GetTestoMessaggi().toStdString();
}

TEST_F(FinestraBilancio, the_enhanced_statement_with_groups_of_an_income_and_expense_file)
{
    // This type must give an application that casts to ContCassa, with a categories table besides
    // the accounts. The assertion below stops the case if it does not.
    ParametriNuovaCartella parametri(TipoFileApp(110, 100, 100));
    parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
    KorCartella *nuovo = amb.mgr.CreaNuovaCartellaDialogo(parametri, false);
    ASSERT_NE(nuovo, nullptr);
    auto *cassa = qobject_cast<ContCassa *>(nuovo->GetApplicazione());
    ASSERT_NE(cassa, nullptr);
    nuovo->GetParametri().arrotonda = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    // The accounting year is set by hand to 2026, so that both January transactions fall inside
    // it.
    cassa->datiBaseConta.dataInizio = QStringLiteral("20260101");
    cassa->datiBaseConta.dataFine = QStringLiteral("20261231");
    // Both charts with their sections: no question before the dialog.
    journaltest::ImpostaRighe(nuovo,
                              ContBase::ID_TAB_CONTI,
                              {Campi{{4, "1"}, {1012, "Liquidity"}},
                               Campi{{1011, "1000"}, {1012, "Cash"}, {1024, "500.00"}},
                               Campi{{1011, "1020"}, {1012, "Bank"}, {1024, "1000.00"}}});
    journaltest::ImpostaRighe(nuovo,
                              ContBase::ID_TAB_CATEGORIE,
                              {Campi{{4, "3"}, {1012, "Income"}},
                               Campi{{1011, "3000"}, {1012, "Sales"}},
                               Campi{{4, "4"}, {1012, "Expenses"}},
                               Campi{{1011, "4000"}, {1012, "Rent"}}});
    // The field numbers are used differently from the double-entry case above: 1351 and 1352 hold
    // the income and expense amounts, 1357 the account and 1350 the category. There, 1350 and 1351
    // held the two accounts and 1352 the amount.
    journaltest::ImpostaRighe(
        nuovo,
        ContBase::ID_TAB_MOVIMENTI,
        {Campi{{1010, "20260105"}, {1351, "300.00"}, {1357, "1000"}, {1350, "3000"}},
         Campi{{1010, "20260106"}, {1352, "120.00"}, {1357, "1020"}, {1350, "4000"}}});
    cassa->Ricalcola();
    ContaBaseWindow *finestra = Apri(nuovo, QStringLiteral("eu.ac2"));
    ASSERT_NE(finestra, nullptr);
    QAction *gruppi = Azione(finestra, QStringLiteral("ReportEnhancedSempliceGruppiJC"));
    ASSERT_NE(gruppi, nullptr);
    EXPECT_EQ(gruppi->text(), QStringLiteral("E&nhanced statement with groups..."));
    {
        GuidaModale guida({[&](QWidget *d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Enhanced statement with groups"));
            PulsanteConTesto(d, QStringLiteral("OK"))->click();
        }});
        gruppi->trigger();
        ASSERT_EQ(guida.Eseguiti(), 1);
        EXPECT_EQ(guida.Inattesi(), 0);
    }
    // Cash 500.00 + 300.00, bank 1000.00 - 120.00; sales 300.00, rent 120.00.
    const QString testo = Pdf(QStringLiteral("eu.pdf"));
    // Neither 800.00 nor 880.00 was entered anywhere. They can only come from joining the opening
    // amounts in 1024 with the transactions, so they test the calculation and not just the copying
    // of input.
    Contiene(testo,
             {QStringLiteral("Sales"),
              QStringLiteral("300.00"),
              QStringLiteral("Rent"),
              QStringLiteral("120.00"),
              QStringLiteral("800.00"),
              QStringLiteral("880.00")},
             {});
}

} // namespace
