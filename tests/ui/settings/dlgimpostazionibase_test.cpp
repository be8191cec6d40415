// The program options and the system information page, opened through the
// dialog answerer and driven as a user does.
#include "ui/settings/dlgimpostazionibase.h"

#include "base/httpserver/httpserver.h"
#include "base/services/impostazionibase.h"
#include "base/services/korhelp.h"
#include "base/services/languagedll.h"
#include "base/services/statisticheuso.h"
#include "base/services/toolmgr.h"
#include "system/langmodule.h"
#include "tests/support/controllograb.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "ui/mainwindow/dialoghifinestra.h"
#include "ui/settings/tabsysteminfo.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using korvel::GuidaModale;

// The settings object, the usage statistics and the dialog answerer set on
// the program's tools while the fixture lives; no printer, a fixed command line.
class Opzioni : public ::testing::Test
{
protected:
    // ToolMgr and the answerer receive the addresses of fixture members, and the callbacks capture
    // this. Nothing set here may therefore outlive the fixture, which is why TearDown undoes it
    // all before the members are destroyed.
    void SetUp() override
    {
        ToolMgr::SetImpostazioniBase(&impostazioni);
        ToolMgr::SetAppUsageStats(&uso);
        // Read before the next line replaces it, so that TearDown can put the same answerer back.
        m_prima = IDialoghiTabelle::Get();
        IDialoghiTabelle::Set(&tabelle);
        // The callbacks read the members when they are called, so a test may still change
        // argomenti or stampanti after SetUp and see the change on the page.
        TabSystemInfo::Fonti fonti;
        fonti.argomenti = [this] { return argomenti; };
        fonti.stampantePredefinita = [] { return QString(); };
        fonti.stampanti = [this] { return stampanti; };
        TabSystemInfo::SetFonti(fonti);
        // Starts and stops are written down in server instead of reaching a real server.
        DlgImpostazioniBase::SetServerWeb([this](bool avvia) {
            server << (avvia ? QStringLiteral("start") : QStringLiteral("stop"));
        });
    }
    void TearDown() override
    {
        // An empty function removes the recorder, which would otherwise keep a pointer to a
        // destroyed fixture.
        DlgImpostazioniBase::SetServerWeb({});
        TabSystemInfo::SetFonti(TabSystemInfo::FontiSistema());
        IDialoghiTabelle::Set(m_prima);
        ToolMgr::SetAppUsageStats(nullptr);
        ToolMgr::SetImpostazioniBase(nullptr);
    }

    // Opens the dialog through the answerer; the steps run while it is shown.
    bool Apri(const QList<GuidaModale::Passo> &passi, bool sviluppatori = false)
    {
        // The guide has to be in place before the dialog opens, since the call returns only after
        // the dialog is closed. The steps must close it themselves, so each list ends by pressing
        // OK or Cancel.
        GuidaModale guida(passi);
        const bool accettato = IDialoghiTabelle::Get()->ImpostazioniProgramma(impostazioni,
                                                                              sviluppatori,
                                                                              nullptr);
        // A step still waiting means that some of the test's checks never ran.
        EXPECT_EQ(guida.Rimasti(), 0);
        return accettato;
    }

    // Turns the window given to a step into the dialog under test. A window of another type is
    // reported with EXPECT_NE, since ASSERT_ macros cannot be used in a function that returns a
    // value.
    static DlgImpostazioniBase *Dialogo(QWidget *modale)
    {
        auto *dialogo = qobject_cast<DlgImpostazioniBase *>(modale);
        EXPECT_NE(dialogo, nullptr);
        return dialogo;
    }

    // Clicks a button by its standard role, so the tests do not depend on its label or on the
    // language.
    static void Premi(QWidget *modale, QDialogButtonBox::StandardButton quale)
    {
        QTest::mouseClick(Dialogo(modale)->ButtonBox()->button(quale), Qt::LeftButton);
    }

    ImpostazioniBase impostazioni;
    StatisticheUso uso;
    DialoghiTabelleFinestra tabelle;
    // The first entry is the program itself and is not listed on the page: with the entries added
    // by the tests, the "Arguments" row starts at the second one.
    QStringList argomenti{QStringLiteral("korvel")};
    // Empty unless a test fills it, which gives the "No printer available" heading.
    QList<InfoStampante> stampanti;
    // The web server requests in the order they were made, as "start" or "stop".
    QStringList server;

private:
    IDialoghiTabelle *m_prima = nullptr;
};

// The rows of one heading of the system-information tree, as "name=value".
QStringList Sezione(QStandardItemModel *modello, const QString &titolo)
{
    QStringList righe;
    // findItems looks for an exact match among the top-level items only, so a nested row with the
    // same text is not found.
    const QList<QStandardItem *> trovati = modello->findItems(titolo);
    // A heading that is absent gives a marker, to tell it from a heading that is there but has no
    // rows.
    if (trovati.isEmpty())
        return {QStringLiteral("<missing>")};
    QStandardItem *gruppo = trovati.first();
    // Column 0 holds the name and column 1 the value. Just the direct children are read, not what
    // is nested below them.
    for (int r = 0; r < gruppo->rowCount(); ++r)
        righe << gruppo->child(r, 0)->text() + QLatin1Char('=') + gruppo->child(r, 1)->text();
    return righe;
}

// The top-level headings in the order they are shown, so that a comparison also checks the order.
QStringList Titoli(QStandardItemModel *modello)
{
    QStringList titoli;
    for (int r = 0; r < modello->rowCount(); ++r)
        titoli << modello->item(r, 0)->text();
    return titoli;
}

TEST_F(Opzioni, a_language_no_row_has_shows_the_default_language_entry)
{
    // The built-in language does have a row of its own, so it serves as the counterexample to the
    // two other cases.
    const QString builtin = LanguageDll::Instance()->GetLangModuleDefault()->LocaleName();
    struct Caso
    {
        QString lingua;
        bool predefinita;
    };
    for (const Caso &caso : {Caso{QStringLiteral("C"), true},
                             Caso{QStringLiteral("tlh_XX"), true},
                             Caso{builtin, false}}) {
        // Set before the dialog is built, because the constructor is what fills the box and picks
        // the entry.
        impostazioni.LangProgram = QLocale(caso.lingua);
        DlgImpostazioniBase dialogo(&impostazioni);
        const QString mostrato = dialogo.ProgramLanguageComboBox()->currentText();
        // Comparing the two booleans checks both directions: the prefix must be there for the
        // first two cases and must not be there for the built-in language.
        EXPECT_EQ(mostrato.startsWith(QStringLiteral("Default language [")), caso.predefinita)
            << qPrintable(caso.lingua) << " shows " << qPrintable(mostrato);
        // Filling the box does not switch the language.
        EXPECT_EQ(impostazioni.LangProgram, QLocale(caso.lingua));
    }
}

TEST_F(Opzioni, ok_stores_what_the_user_changed_in_the_normalised_form)
{
    // Automatic saving starts switched on so that the interval box is enabled, and 10 is the value
    // the key press below counts from.
    impostazioni.SaveAutomatically = true;
    impostazioni.SaveInterval = 10;
    const bool accettato = Apri({[](QWidget *modale) {
        DlgImpostazioniBase *d = Dialogo(modale);
        // The page must be the current one before its controls are given focus, keys and clicks.
        d->TabWidget()->setCurrentIndex(2);
        EXPECT_TRUE(d->AutoSaveSpinBox()->isEnabled());
        d->AutoSaveSpinBox()->setFocus();
        // One key press moves the interval by 5, from 10 to 15.
        QTest::keyClick(d->AutoSaveSpinBox(), Qt::Key_Up);
        EXPECT_EQ(d->AutoSaveSpinBox()->value(), 15);
        d->AutoSaveSpinBox()->setValue(1440);
        // 1440 is the upper limit: a further step up neither passes it nor wraps round.
        QTest::keyClick(d->AutoSaveSpinBox(), Qt::Key_Up);
        EXPECT_EQ(d->AutoSaveSpinBox()->value(), 1440);
        // The click is aimed near the left edge, where the box itself is drawn. The default is the
        // middle of the widget, which may lie beyond the end of the label and then toggles
        // nothing.
        QTest::mouseClick(d->AutoSaveCheckBox(), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_FALSE(d->AutoSaveSpinBox()->isEnabled());
        d->SecureExtentionsLineEdit()->clear();
        // Typed with dots and mixed case on purpose: ".PDF .Txt" is stored as " pdf txt", in lower
        // case, without dots and with a space before each extension.
        QTest::keyClicks(d->SecureExtentionsLineEdit(), QStringLiteral(".PDF .Txt"));
        d->TabWidget()->setCurrentIndex(0);
        // The spin box cuts the value to its maximum, so 1000 becomes 400, and 400 is what OK
        // stores.
        d->ZoomSpinBox()->setValue(1000);
        EXPECT_EQ(d->ZoomSpinBox()->value(), 400);
        Premi(modale, QDialogButtonBox::Ok);
    }});
    EXPECT_TRUE(accettato);
    EXPECT_FALSE(impostazioni.SaveAutomatically);
    // The interval is stored even though automatic saving has just been switched off and its box
    // is disabled.
    EXPECT_EQ(impostazioni.SaveInterval, 1440);
    EXPECT_EQ(impostazioni.SecureFileExt, QStringLiteral(" pdf txt"));
    EXPECT_EQ(impostazioni.Zoom, 400);
    // The stored form has to suit the lookup too: "a.pdf" is matched against the list that was
    // typed as ".PDF".
    EXPECT_TRUE(impostazioni.IsEstensioneSicura(QStringLiteral("a.pdf")));
}

TEST_F(Opzioni, cancel_leaves_the_options_read_on_ok_unchanged)
{
    impostazioni.Zoom = 120;
    EXPECT_FALSE(Apri({[](QWidget *modale) {
        // The new zoom stays in the control until OK, so after Cancel the options still hold 120.
        Dialogo(modale)->ZoomSpinBox()->setValue(300);
        Premi(modale, QDialogButtonBox::Cancel);
    }}));
    EXPECT_EQ(impostazioni.Zoom, 120);
}

TEST_F(Opzioni, restore_defaults_then_cancel_keeps_the_defaults_and_the_stored_usage_reset)
{
    // These values differ from what is expected after the reset, for instance 150 against 100 for
    // the zoom and 3 against 20 for the undo limit, so the checks at the end can tell that a reset
    // took place.
    impostazioni.Zoom = 150;
    impostazioni.MaxUndo = 3;
    impostazioni.EnableDeveloperOptions = true;
    impostazioni.EnableScreenshot = true;
    impostazioni.PdfEnableExternalFonts = false;
    uso.appStartCount = 7;
    uso.usageTimeTotal = 900;
    // Written to storage first, so that the reset can be checked there and not just in memory.
    uso.Scrivi();
    EXPECT_FALSE(Apri({[this](QWidget *modale) {
        DlgImpostazioniBase *d = Dialogo(modale);
        TabSviluppatori *sviluppo = d->PaginaSviluppatori();
        d->TabWidget()->setCurrentWidget(sviluppo);
        EXPECT_TRUE(sviluppo->DeveloperOptionsGroupBox()->isChecked());
        // Restore Defaults acts on the options at once, without waiting for OK. That is why the
        // Cancel further down does not bring back the zoom of 150.
        QTest::mouseClick(d->ButtonBox()->button(QDialogButtonBox::RestoreDefaults), Qt::LeftButton);
        EXPECT_EQ(d->ZoomSpinBox()->value(), 100);
        // The developer page shows the cleared flags ...
        EXPECT_FALSE(sviluppo->DeveloperOptionsGroupBox()->isChecked());
        EXPECT_FALSE(sviluppo->EnableScreeshotCheckBox()->isChecked());
        // ... so that ticking the screenshot box alone does not bring them back.
        sviluppo->DeveloperOptionsGroupBox()->setChecked(true);
        // The developer boxes also write straight to the options: the flag is already true while
        // the dialog is still open. The screenshot flag must stay false, or ticking the group
        // would have revived the value from before the reset.
        EXPECT_TRUE(impostazioni.EnableDeveloperOptions);
        EXPECT_FALSE(impostazioni.EnableScreenshot);
        // Unticked again so that the flag ends up false, as checked after the dialog has closed.
        sviluppo->DeveloperOptionsGroupBox()->setChecked(false);
        Premi(modale, QDialogButtonBox::Cancel);
    }}));
    EXPECT_EQ(impostazioni.Zoom, 100);
    EXPECT_EQ(impostazioni.MaxUndo, 20);
    EXPECT_FALSE(impostazioni.EnableDeveloperOptions);
    // Still the value set at the start of the test, after both Restore Defaults and Cancel.
    EXPECT_FALSE(impostazioni.PdfEnableExternalFonts);
    // A separate object reads the statistics back from storage, so the check does not rely on the
    // counters held in uso.
    StatisticheUso salvate;
    salvate.Leggi();
    EXPECT_EQ(salvate.appStartCount, 0);
    EXPECT_EQ(salvate.usageTimeTotal, 0);
    // The instance count is 1 after the reset, not 0 like the other two counters.
    EXPECT_EQ(salvate.instanceCount, 1);
}

TEST_F(Opzioni, the_web_server_box_starts_and_stops_the_server_at_once)
{
    // The box starts unticked, so the three clicks mean start, stop and start, and the restore
    // adds the final stop.
    impostazioni.StartWebServer = false;
    EXPECT_FALSE(Apri({[](QWidget *modale) {
        DlgImpostazioniBase *d = Dialogo(modale);
        QTest::mouseClick(d->StartWebServerCheckBox(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(d->StartWebServerCheckBox(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(d->StartWebServerCheckBox(), Qt::LeftButton, {}, QPoint(5, 5));
        // Restore Defaults unchecks it, which stops the server.
        QTest::mouseClick(d->ButtonBox()->button(QDialogButtonBox::RestoreDefaults), Qt::LeftButton);
        Premi(modale, QDialogButtonBox::Cancel);
    }}));
    // The whole list is compared, so a missing, doubled or misplaced request fails. Cancel adds
    // nothing and takes nothing back.
    EXPECT_EQ(server,
              (QStringList{QStringLiteral("start"),
                           QStringLiteral("stop"),
                           QStringLiteral("start"),
                           QStringLiteral("stop")}));
    EXPECT_FALSE(impostazioni.StartWebServer);
}

TEST_F(Opzioni, unchecking_the_web_server_box_stops_the_real_server_and_keeps_its_listener)
{
    // Removes the recorder set in SetUp; with an empty function the dialog drives the real
    // HttpServer.
    DlgImpostazioniBase::SetServerWeb({});
    // An instance left from earlier could already have its settings, so it goes before the file is
    // written. Deleting a null pointer does nothing, so it does not matter if there is none.
    delete HttpServer::Esistente();
    {
        // A free port, so the test never meets another server.
        QSettings file(HttpServer::PercorsoFileImpostazioni(), QSettings::IniFormat);
        file.clear();
        // Port 0 lets the system pick one. QSettings writes its changes out at the latest when it
        // is destroyed, so the enclosing block has to end before the server is started.
        file.setValue(QStringLiteral("port"), 0);
    }
    impostazioni.StartWebServer = false;
    // The three flags start at the opposite of what is expected, so the test also fails if the
    // step never fills them in.
    bool inAscolto = false;
    bool dopoStop = true;
    bool listenerTenuto = false;
    EXPECT_FALSE(Apri({[&](QWidget *modale) {
        DlgImpostazioniBase *d = Dialogo(modale);
        QTest::mouseClick(d->StartWebServerCheckBox(), Qt::LeftButton, {}, QPoint(5, 5));
        // The instance is tested for null first, as it may not exist if the start did not work.
        inAscolto = HttpServer::Esistente() && HttpServer::Esistente()->IsListening();
        QTest::mouseClick(d->StartWebServerCheckBox(), Qt::LeftButton, {}, QPoint(5, 5));
        // Read after the second click: the server object stays in place with its listener, and
        // just the listening has ended.
        dopoStop = HttpServer::Esistente()->IsListening();
        listenerTenuto = HttpServer::Esistente()->Listener() != nullptr;
        Premi(modale, QDialogButtonBox::Cancel);
    }}));
    EXPECT_TRUE(inAscolto);
    EXPECT_FALSE(dopoStop);
    EXPECT_TRUE(listenerTenuto);
    // The server is ended first and then deleted, and the settings file is removed, so that later
    // tests find neither the instance nor its port setting.
    HttpServer::TerminateInstance();
    delete HttpServer::Esistente();
    QFile::remove(HttpServer::PercorsoFileImpostazioni());
}

TEST_F(Opzioni, the_developer_page_opens_on_request_and_its_help_names_the_page)
{
    // Filled by the portal's callback through a reference, so the portal must be replaced before
    // this list goes out of scope.
    QStringList argomentiHelp;
    HelpPortale portale;
    portale.showHelpTopic = [&argomentiHelp](const QString &topic, const QString &, const QString &) {
        argomentiHelp << topic;
        return true;
    };
    SetHelpPortale(portale);
    EXPECT_FALSE(Apri({[](QWidget *modale) {
                          DlgImpostazioniBase *d = Dialogo(modale);
                          // The true passed to Apri makes the dialog open on the developer page
                          // instead of leaving the choice to the step.
                          EXPECT_EQ(d->TabWidget()->currentWidget(), d->PaginaSviluppatori());
                          EXPECT_EQ(d->TabWidget()->tabText(d->TabWidget()->currentIndex()),
                                    QStringLiteral("Developer"));
                          // Help does not close the dialog, so the step can change page, ask again
                          // and then cancel.
                          Premi(modale, QDialogButtonBox::Help);
                          d->TabWidget()->setCurrentIndex(0);
                          Premi(modale, QDialogButtonBox::Help);
                          Premi(modale, QDialogButtonBox::Cancel);
                      }},
                      true));
    SetHelpPortale(HelpPortale());
    // The developer page asks for a topic of its own, whereas the first page falls back to the one
    // of the dialog.
    EXPECT_EQ(argomentiHelp,
              (QStringList{QStringLiteral("TabSviluppatori"), QStringLiteral("DlgImpostazioniBase")}));
}

TEST_F(Opzioni, each_page_of_the_dialog_shows_its_key_controls)
{
    DlgImpostazioniBase dialogo(&impostazioni);
    // Shown without a modal loop, so the test itself can switch pages and look at each one.
    dialogo.show();
    // Each entry pairs a tab index with the object names of controls on that page. A change in the
    // order of the tabs has to be followed here.
    const QList<QPair<int, QStringList>> pagine = {
        {0, {"programLanguageComboBox", "fontComboBox", "zoomSpinBox", "startWebServerCheckBox"}},
        {1, {"tableEditWithSingleClick", "maxUndoOperationsSpinBox", "smartFillRowsLimitSpinBox"}},
        {2, {"autoSaveCheckBox", "autoSaveSpinBox", "secureExtentionsLineEdit"}},
        {3, {"developerOptionsGroupBox", "enableScreeshotCheckBox"}},
        {4, {"treeView", "copyToClipboardPushButton", "refreshPushButton"}},
    };
    for (const auto &pagina : pagine) {
        dialogo.TabWidget()->setCurrentIndex(pagina.first);
        // Comparing with an empty list, instead of testing for emptiness, makes a failure print
        // the entries that were returned.
        EXPECT_EQ(korvel::ControllaGrab(&dialogo, pagina.second), QStringList()) << pagina.first;
    }
    EXPECT_FALSE(dialogo.PaginaSviluppatori()->ShowTestMenuButton()->isVisible());
    // isHidden reports the widget's own hidden state, so the answer does not depend on which page
    // is current.
    EXPECT_TRUE(dialogo.PaginaSviluppatori()->InternalOptionsGroupBox()->isHidden());
}

TEST_F(Opzioni, system_info_is_collected_when_its_page_is_shown)
{
    impostazioni.EnableDeveloperOptions = false;
    // The cases around the password: an ordinary value, an upper-case name with an empty value,
    // and a longer name that merely begins the same way. The first two are shown as "***" whatever
    // they hold, while "-cmd_pwx=shown" stays readable.
    argomenti << QStringLiteral("-cmd_pw=geheim") << QStringLiteral("file.ac2")
              << QStringLiteral("-CMD_PW=") << QStringLiteral("-cmd_pwx=shown");
    uso.appStartCount = 4;
    uso.appStartStopTimes = QStringList{QStringLiteral("Start@2026-01-01T10:00:00")};
    DlgImpostazioniBase dialogo(&impostazioni);
    // The same model is used for the whole test, so a refresh must refill it and not put another
    // in its place.
    QStandardItemModel *modello = dialogo.PaginaSystemInfo()->Modello();
    // Building the dialog collects nothing; the rows appear when the page becomes current, even
    // though the dialog is never shown here.
    EXPECT_EQ(modello->rowCount(), 0);
    dialogo.TabWidget()->setCurrentWidget(dialogo.PaginaSystemInfo());
    // With no printers, "No printer available" is a heading of its own after "Printers", not a row
    // below it.
    EXPECT_EQ(Titoli(modello),
              (QStringList{"Application",
                           "International Setup",
                           "Operating system",
                           "Libraries",
                           "Translations",
                           "Display",
                           "Printers",
                           "No printer available",
                           "Application usage"}));
    // The default printer comes from the fixture as an empty name, so the row is there with
    // nothing after the equals sign.
    EXPECT_EQ(Sezione(modello, QStringLiteral("Printers")),
              QStringList{QStringLiteral("Default printer=")});
    const QStringList applicazione = Sezione(modello, QStringLiteral("Application"));
    EXPECT_TRUE(applicazione.contains(
        QStringLiteral("Arguments=-cmd_pw=***;file.ac2;-CMD_PW=***;-cmd_pwx=shown")))
        << qPrintable(applicazione.join(QLatin1Char('\n')));
    EXPECT_TRUE(applicazione.contains(QStringLiteral("Word size=%1 bit").arg(QSysInfo::WordSize)));
    // The separator is followed by its character code in hexadecimal, 2e for the full stop.
    EXPECT_TRUE(Sezione(modello, QStringLiteral("International Setup"))
                    .contains(QStringLiteral("Decimal separator=. (0x2e)")));
    const QStringList usoMostrato = Sezione(modello, QStringLiteral("Application usage"));
    EXPECT_TRUE(usoMostrato.contains(QStringLiteral("Application start count=4")));
    // The start and stop times were set above but are left out while the developer options are
    // off.
    EXPECT_FALSE(usoMostrato.join(QLatin1Char('\n')).contains(QStringLiteral("start/stop")));

    impostazioni.EnableDeveloperOptions = true;
    // The page does not follow the options by itself, so it has to be refreshed. Sezione reads the
    // first heading of that name, so old rows left in front of the new ones would make this check
    // fail.
    QTest::mouseClick(dialogo.PaginaSystemInfo()->RefreshPushButton(), Qt::LeftButton);
    EXPECT_TRUE(Sezione(modello, QStringLiteral("Application usage"))
                    .contains(QStringLiteral(
                        "Application start/stop times=Start@2026-01-01T10:00:00")));
}

TEST_F(Opzioni, the_clipboard_text_has_the_sections_of_the_tree_without_the_password)
{
    argomenti << QStringLiteral("-cmd_pw=geheim");
    InfoStampante stampante;
    stampante.nome = QStringLiteral("Office");
    stampante.valida = true;
    stampante.dpiX = 96;
    stampante.dpiY = 96;
    // The values are chosen for their text: format 1 is written as "PdfFormat", while state 9
    // comes out as "Unknow".
    stampante.formato = 1;
    stampante.stato = 9;
    stampanti = {stampante};
    // The page stands alone and is never shown, so the click on the copy button has to bring in
    // the data itself.
    TabSystemInfo pagina;
    QTest::mouseClick(pagina.CopyToClipboardPushButton(), Qt::LeftButton);
    const QString testo = QApplication::clipboard()->text();
    EXPECT_FALSE(testo.contains(QStringLiteral("geheim")));
    EXPECT_TRUE(testo.contains(QStringLiteral("\n   Arguments:\t-cmd_pw=***\n"))) << qPrintable(testo);
    // Each level is indented by three more spaces, and a tab separates name and value. The empty
    // default printer still leaves its tab, and each printer is a group below "Printers".
    EXPECT_TRUE(testo.contains(QStringLiteral("Printers\n   Default printer:\t\n   Printer\n"
                                              "      Name:\tOffice\n      Valid:\ttrue\n")))
        << qPrintable(testo);
    EXPECT_TRUE(testo.contains(QStringLiteral("      Output format:\tPdfFormat\n"
                                              "      State:\tUnknow\n")));
    EXPECT_FALSE(testo.contains(QStringLiteral("No printer available")));
    // Headings are the lines that do not begin with a space, so collecting those gives the
    // sections of the text in order.
    QStringList titoli;
    for (const QString &riga : testo.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!riga.startsWith(QLatin1Char(' ')))
            titoli << riga;
    // The tree is filled now, from the same sources, so that its headings can be compared with
    // those of the text.
    pagina.AggiornaDatiDialog();
    EXPECT_EQ(titoli, Titoli(pagina.Modello()));
}

TEST(InfoLogger, values_are_written_in_their_text_forms)
{
    QString testo;
    QTextStream stream(&testo);
    {
        // The inner block ends the logger's life before the text is read, so anything it writes on
        // destruction is included.
        InfoLoggerString logger(&stream, 0);
        IInfoLogger *g = logger.AddGroup(QStringLiteral("G"));
        // The real number is written with six significant digits, so one third becomes 0.333333.
        g->AddInfo(QStringLiteral("real"), 1.0 / 3.0);
        g->AddInfo(QStringLiteral("int"), -12);
        g->AddInfo(QStringLiteral("bool"), false);
        // A plain char string is read as Latin-1: each byte e9 must become one character, which
        // the same bytes read as UTF-8 would not give.
        g->AddInfo(QStringLiteral("latin1"), "\xe9t\xe9");
    }
    // The stream may still hold text in its buffer, so it is flushed before testo is compared.
    stream.flush();
    EXPECT_EQ(testo,
              QStringLiteral("G\n   real:\t0.333333\n   int:\t-12\n   bool:\tfalse\n   latin1:\t")
                  + QString::fromLatin1("\xe9t\xe9") + QLatin1Char('\n'));
}

} // namespace
