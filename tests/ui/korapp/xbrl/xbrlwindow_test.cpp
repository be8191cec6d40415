// The XBRL prospectus window on the offscreen platform over a document saved
// with the file writer: its "&Xbrl" menu loads the fixture taxonomy, converts
// the calculation tables into an accounting file and writes the export script
// with its resource package.
#include "base/document/fabbricaapplicazioni.h"
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/services/idialoghi.h"
#include "base/services/korhelp.h"
#include "base/services/msgmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/rigalist.h"
#include "base/table/tipocolonna.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/xbrl/contxbrlprosp.h"
#include "korapp/xbrl/xbrldocumentparam.h"
#include "system/cdate.h"
#include "tests/korapp/xbrl/xbrlfixture.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/korapp/accounting/finestrecontaprova.h"
#include "ui/korapp/xbrl/dlgxbrlprosp.h"
#include "ui/korapp/xbrl/messagehandler.h"
#include "ui/korapp/xbrl/xbrlprospbasewindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QXmlQuery>

#include <gtest/gtest.h>

namespace {

using C = ContXbrlProsp;

using xbrltest::Lancia;
using xbrltest::LanciaNode;

// The file and text questions of the window, answered from queues; an
// empty queue cancels.
class DialoghiXbrl : public DialoghiNulli
{
public:
    // The question is logged before the queue is looked at, so a cancelled question is logged too.
    // nomeFile arrives as the proposed name and ends up in the middle of the entry; it is
    // overwritten only when an answer is queued. With nothing proposed the entry has two bars in a
    // row, as in "Taxonomy schema file||Xsd...".
    bool getFile(const QString &etichetta,
                 QString &nomeFile,
                 const QString &filtro,
                 const QString &) override
    {
        domande << etichetta + QLatin1Char('|') + nomeFile + QLatin1Char('|') + filtro;
        if (file.isEmpty())
            return false;
        nomeFile = file.takeFirst();
        return true;
    }
    // On a cancel testo keeps the caller's proposal, so a caller that ignores the result goes on
    // with its own default.
    bool getText(const QString &etichetta, QString &testo) override
    {
        domande << etichetta + QLatin1Char('|') + testo;
        if (testi.isEmpty())
            return false;
        testo = testi.takeFirst();
        return true;
    }
    // There is no bool here: a cancel is told by the empty name. The "save|" prefix stands where
    // the other two questions log their label, since the three share one log.
    QString
    getSaveFileName(const QString &, const QString &percorso, const QString &filtro) override
    {
        domande << QStringLiteral("save|") + percorso + QLatin1Char('|') + filtro;
        return salva.isEmpty() ? QString() : salva.takeFirst();
    }
    QStringList file;
    QStringList testi;
    QStringList salva;
    // Entries stay in the order of asking and are not removed by the answers. Tests clear the list
    // before a step whose questions they count.
    QStringList domande;
};

// Test fixture that lends its own members to the program: the dialogs, the help callback and the
// taxonomy server. They must stay alive until TearDown has closed the area.
class FinestraXbrl : public FinestreContaProva
{
protected:
    FinestraXbrl()
        : FinestreContaProva(QStringLiteral("xbrlwindow"))
    {}
    void SetUp() override
    {
        // Registra may return false when the type is already known, which the next line accepts.
        // The flag then stays false, and TearDown leaves alone a registration this fixture did not
        // make.
        registrato = C::Registra();
        ASSERT_TRUE(registrato || FabbricaApplicazioni::IsRegistrato(C::TIPOFILE));
        PreparaArea(&dialoghi);
        xbrltest::ServiTassonomia(server, tassonomia);
        HelpPortale portale;
        // The callback records the topic and returns true, so no real help has to open. It
        // captures this fixture, which is why TearDown puts an empty portal in its place.
        portale.showHelpTopic = [this](const QString &topic, const QString &, const QString &) {
            aiuti << topic;
            return true;
        };
        SetHelpPortale(portale);
    }
    void TearDown() override
    {
        // The area is closed first, while the help portal and the application type are still
        // installed; the type goes last, once no document of the area needs it.
        ChiudiArea();
        SetHelpPortale(HelpPortale());
        if (registrato)
            FabbricaApplicazioni::Rimuovi(C::TIPOFILE);
    }

    // Creates the document, then saves it as prosp.ac2 and opens it again, so tests work on what
    // was read from the file. The language is fixed to US English because tests compare menu and
    // dialog texts. The result is null when the window is of another type, so callers assert on it
    // first.
    XbrlProspBaseWindow *Apri()
    {
        ParametriNuovaCartella parametri(C::TIPOFILE);
        parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
        KorCartella *nuovo = amb.mgr.CreaNuovaCartellaDialogo(parametri, false);
        return qobject_cast<XbrlProspBaseWindow *>(
            SalvaEApri(nuovo, QStringLiteral("prosp.ac2"), true));
    }
    // Null before Apri has opened a document. Attendi and the tests use the result without a
    // check, so Apri must come first.
    C *App() const { return cartella ? qobject_cast<C *>(cartella->GetApplicazione()) : nullptr; }

    // The menu item picked as a user does: the menu opened, its accelerator typed.
    void Scegli(XbrlProspBaseWindow *finestra, Qt::Key tasto)
    {
        // The key is the letter after '&' in the item's text: T for "Load &taxonomy files...", G
        // for "&Generate js...", C for "&Convert...". Changing a menu text can therefore break the
        // tests that pick it.
        QMenu *menu = finestra->GetMenuXbrl();
        menu->popup(finestra->mapToGlobal(QPoint(10, 10)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QTest::keyClick(menu, tasto);
        QTRY_VERIFY_WITH_TIMEOUT(!menu->isVisible(), 2000);
    }
    bool Attendi()
    {
        // The loop has to process events, otherwise the download could not progress while the test
        // waits. It gives up after about 20 seconds; the return value tells a finished download
        // from a timeout, not whether the taxonomy was good.
        QElapsedTimer tempo;
        tempo.start();
        while (App()->GetTemplate().IsDownloadPending() && tempo.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return !App()->GetTemplate().IsDownloadPending();
    }
    // Reads the schema path stored in the document, not the one held by the template. The text
    // stays empty if nothing is written into it.
    QString Impostazione() const
    {
        QString valore;
        cartella->LeggiImpostazione(&valore,
                                    QStringLiteral("XBRL_TEMPLATE"),
                                    QStringLiteral("TAXONOMY_SCHEMA"),
                                    QStringLiteral("FILENAME"));
        return valore;
    }
    // Loads the fixture through the menu.
    void Carica(XbrlProspBaseWindow *finestra)
    {
        // The queue is replaced, not extended, so an answer left over from an earlier step cannot
        // be taken for this one. The questions are cleared at the end so that the caller counts
        // from zero.
        dialoghi.file = QStringList{tassonomia.Percorso(QStringLiteral("tax/entry.xsd"))};
        Scegli(finestra, Qt::Key_T);
        ASSERT_TRUE(Attendi());
        dialoghi.domande.clear();
    }
    void ImpostaParametri(const QList<QStringList> &righe)
    {
        xbrltest::ImpostaParametri(App(), righe);
    }

    DialoghiXbrl dialoghi;
    QStringList aiuti;
    bool registrato = false;
    xbrltest::ServerProva server;
    xbrltest::Cartella tassonomia{QStringLiteral("xbrlwindowtax")};
};

// Goes through four stages on one window: cancel, load, a file that does not exist, help. The
// later stages rely on the schema and the row counts left by the load.
TEST_F(FinestraXbrl, TheXbrlMenuLoadsATaxonomyAndRefusesAMissingFile)
{
    XbrlProspBaseWindow *finestra = Apri();
    ASSERT_NE(finestra, nullptr);
    ASSERT_EQ(finestra->ListaMenu().size(), 1);
    QMenu *menu = finestra->ListaMenu().first();
    EXPECT_EQ(menu->title(), QStringLiteral("&Xbrl"));
    QStringList testi;
    for (const QAction *a : menu->actions())
        testi << a->text();
    EXPECT_EQ(testi,
              (QStringList{"Load &taxonomy files...",
                           "&Generate js for instance creation...",
                           "&Convert calculation table to ac2 file..."}));

    // Cancel changes nothing.
    Scegli(finestra, Qt::Key_T);
    // The file queue is still empty, so the dialog cancels; the question was asked all the same
    // and counts as one.
    ASSERT_EQ(dialoghi.domande.size(), 1);
    EXPECT_EQ(dialoghi.domande.first(),
              QStringLiteral("Taxonomy schema file||Xsd (*.xsd );;All files (*.* )"));
    // One row is what the table has before a taxonomy is loaded, so the cancel added nothing.
    EXPECT_EQ(App()->GetConceptsTable()->GetNumeroRighe(), 1);

    Carica(finestra);
    const QString schema = tassonomia.Percorso(QStringLiteral("tax/entry.xsd"));
    EXPECT_EQ(Impostazione(), schema);
    // Both counts come from the fixture taxonomy and have to be adapted when its concepts or
    // calculation links change.
    EXPECT_EQ(App()->GetConceptsTable()->GetNumeroRighe(), 11);
    EXPECT_EQ(App()->GetCalculationTable()->GetNumeroRighe(), 8);

    // A missing file: the message tied to no document, tables and setting kept.
    dialoghi.domande.clear();
    dialoghi.file = QStringList{tassonomia.Percorso(QStringLiteral("tax/none.xsd"))};
    Scegli(finestra, Qt::Key_T);
    ASSERT_EQ(dialoghi.domande.size(), 1);
    // The dialog now proposes the schema stored by the load, where the first question proposed an
    // empty name. The setting is thus also the starting point of the next choice.
    EXPECT_TRUE(dialoghi.domande.first().startsWith(QStringLiteral("Taxonomy schema file|") + schema
                                                    + "|"));
    // The list is asked without a document here, because the message belongs to none and is
    // checked below to have a null cartella.
    const QList<qulonglong> ids = amb.msgMgr.GetListaMessaggi();
    ASSERT_FALSE(ids.isEmpty());
    EXPECT_EQ(amb.msgMgr.GetMessaggio(ids.last()).testo, QStringLiteral("Invalid file format"));
    EXPECT_EQ(amb.msgMgr.GetMessaggio(ids.last()).cartella, nullptr);
    EXPECT_EQ(Impostazione(), schema);
    EXPECT_EQ(App()->GetConceptsTable()->GetNumeroRighe(), 11);

    // Help on the calculation page.
    finestra->ShowKorDataUnit(C::ID_CALCULATION);
    // The topic follows the page shown, hence the switch to the calculation page just before. The
    // comparison with a one-entry list also proves that nothing earlier in the test asked for
    // help.
    EXPECT_TRUE(finestra->OpenHelp());
    EXPECT_EQ(aiuti, QStringList{QStringLiteral("xbrlreport::XbrlCalculation")});
}

// Converts twice from one window: first with a full set of parameters, reading the result back,
// then with an almost empty set to see the messages.
TEST_F(FinestraXbrl, ConvertWritesAnAccountingFileWithTheCalculationTrees)
{
    XbrlProspBaseWindow *finestra = Apri();
    ASSERT_NE(finestra, nullptr);
    Carica(finestra);
    xbrltest::AggiungiPassivi(App());
    // The two TAXONOMY_URL rows end in first.xsd and entry.xsd, so the proposed file name tells
    // which of them was used.
    ImpostaParametri({{"TAXONOMY_URL", "", "http://example.com/old/first.xsd"},
                      {"TAXONOMY_URL", "", "http://example.com/tax/entry.xsd"},
                      {"CALCULATION_ROLE", "balanceSheet", "BS"},
                      {"CALCULATION_ROLE", "incomeStatement", "IS"},
                      {"VARIABLE_NETINCOMELOSS", "IS", "t_NetIncome"}});

    // The language box cancelled gives "en"; the last URL proposes the name.
    const QString ac2 = Percorso(QStringLiteral("converted.ac2"));
    // No text answer is queued, so the language question is cancelled; only the save name is
    // given. Two questions are expected, the language before the file.
    dialoghi.salva = QStringList{ac2};
    Scegli(finestra, Qt::Key_C);
    ASSERT_EQ(dialoghi.domande.size(), 2);
    EXPECT_EQ(dialoghi.domande.at(0), QStringLiteral("Labels' language|en"));
    EXPECT_TRUE(dialoghi.domande.at(1).startsWith(QStringLiteral("save|entry|")))
        << dialoghi.domande.at(1).toStdString();
    ASSERT_TRUE(QFile::exists(ac2));

    // The written file is read as a document of its own, without a window. It belongs to the test
    // until RilasciaCartella below gives it back.
    KorCartella *convertito =
        amb.mgr.LeggiDaFile(ac2, QString(), false, false, false, false, false);
    ASSERT_NE(convertito, nullptr);
    auto *conta = qobject_cast<ContDoppia *>(convertito->GetApplicazione());
    ASSERT_NE(conta, nullptr);
    QStringList righe;
    const RigaList &lista = convertito->GetDataUnit(100)->GetRighe();
    for (int i = 0; i < lista.Count(); ++i) {
        const TipoRiga &r = lista.At(i);
        QStringList v;
        // Six columns and the row style are joined with bars, giving one comparable text per row.
        // An empty row has six empty values and style 0, which makes "||||||0".
        for (int ncd : {4, 1010, 1011, 1012, 1013, 1014})
            v << r.CampoDatiGetRef(ncd);
        v << QString::number(r.stile);
        righe << v.join(QLatin1Char('|'));
    }
    // The new file's own empty row comes first: the converter appends.
    EXPECT_EQ(righe, QStringList{QStringLiteral("||||||0")} + xbrltest::ContiAttesi());
    EXPECT_FALSE(conta->GetDatiBaseConta().usaSegnoMenoComeSeparatoreSegmenti);
    // The expected dates are worked out from today with CDate, as the new file takes the period
    // around the current date and not one from the taxonomy.
    EXPECT_EQ(conta->GetDatiBaseConta().dataInizio, CDate::GetPrimaDataPeriodo(CDate::Oggi(), 12));
    EXPECT_EQ(conta->GetDatiBaseConta().dataFine, CDate::GetUltimaDataPeriodo(CDate::Oggi(), 12));
    const Vista vista = convertito->GetDataUnit(100)->GetListaViste().GetVista();
    for (int i = 0; i < vista.Count(); ++i) {
        const int ncd = vista.GetColonna(i).GetNrCampoDati();
        if (ncd == 1010 || ncd == 1011 || ncd == 1014) {
            EXPECT_EQ(vista.GetColonna(i).GetAttributo(12), QString()) << ncd;
        }
    }
    amb.mgr.RilasciaCartella(convertito, false);

    // Default parameters: the file is still written, the missing ones named.
    ImpostaParametri({{"CALCULATION_ROLE", "", ""}});
    dialoghi.domande.clear();
    // Blanks around the language must not stop the conversion.
    dialoghi.testi = QStringList{QStringLiteral(" en ")};
    dialoghi.salva = QStringList{Percorso(QStringLiteral("defaults.ac2"))};
    Scegli(finestra, Qt::Key_C);
    EXPECT_TRUE(QFile::exists(Percorso(QStringLiteral("defaults.ac2"))));
    QStringList messaggi;
    // Here the messages are asked for the prospectus document, so those tied to no document are
    // not what is searched.
    for (qulonglong id : amb.msgMgr.GetListaMessaggi(cartella))
        messaggi << amb.msgMgr.GetMessaggio(id).testo;
    EXPECT_TRUE(messaggi.contains(QStringLiteral("Parameter missing: VARIABLE_NETINCOMELOSS")))
        << messaggi.join('\n').toStdString();
    EXPECT_TRUE(amb.msgMgr.IsMsgDisplay());
}

// Generates twice, to a folder that is missing and then to one that exists, and finally runs the
// result through node and rcc where they are installed.
TEST_F(FinestraXbrl, GenerateWritesAScriptAndAPackageThatRccBuilds)
{
    XbrlProspBaseWindow *finestra = Apri();
    ASSERT_NE(finestra, nullptr);
    Carica(finestra);
    // Of the two ID rows the first gives the proposed name, ch.test.xbrl, unlike TAXONOMY_URL in
    // the conversion, where the last one counts. The empty SCRIPT_FILE is there to cause the
    // "value is empty" message.
    ImpostaParametri({{"SCRIPT_PROPERTIES", "ID", "ch.test.xbrl"},
                      {"SCRIPT_PROPERTIES", "ID", "second"},
                      {"CALCULATION_ROLE", "balanceSheet", "BS"},
                      {"CALCULATION_ROLE", "incomeStatement", "IS"},
                      {"SCRIPT_FILE", "", ""},
                      {"LABEL_LANG", "", "en"}});
    KDTabDati *mappa = App()->GetMappingTable();
    // The rows the table starts with are removed so that the two added below are rows 0 and 1; the
    // check on the unknown element counts on this.
    mappa->SetRighe(RigaList());
    // The accounts 1000 to 1003 must become four entries of the script. The description has a
    // quote and a closing bracket, which would end the string and break the script if they were
    // written unescaped.
    xbrltest::Aggiungi(mappa,
                       {{C::CD_MAPPING_ACCOUNT_ID, "1000"},
                        {C::CD_MAPPING_ACCOUNT_ID_LAST, "1003"},
                        {C::CD_MAPPING_ACCOUNT_DES, "O'Brien'); x("},
                        {C::CD_MAPPING_ELEMENT_ID, "t_Cash"}});
    xbrltest::Aggiungi(
        mappa, {{C::CD_MAPPING_ACCOUNT_ID, "1100"}, {C::CD_MAPPING_ELEMENT_ID, "t_Unknown"}});

    // A script that cannot be written: its message and no package.
    const QString senzaCartella = Percorso(QStringLiteral("none/ch.test.xbrl.js"));
    dialoghi.salva = QStringList{senzaCartella};
    Scegli(finestra, Qt::Key_G);
    ASSERT_EQ(dialoghi.domande.size(), 1);
    EXPECT_TRUE(
        dialoghi.domande.first().startsWith(QStringLiteral("save|ch.test.xbrl|JavaScript (*.js )")))
        << dialoghi.domande.first().toStdString();
    QStringList messaggi;
    for (qulonglong id : amb.msgMgr.GetListaMessaggi(cartella))
        messaggi << amb.msgMgr.GetMessaggio(id).testo;
    ASSERT_FALSE(messaggi.isEmpty());
    // The message about the script is expected first and starts with the path in square brackets.
    EXPECT_TRUE(
        messaggi.first().startsWith(QLatin1Char('[') + senzaCartella + QStringLiteral("] ")))
        << messaggi.join('\n').toStdString();
    EXPECT_TRUE(messaggi.contains(QStringLiteral("Error loading external file : value is empty")));
    // The package files are written only after the script, so a script that fails leaves none of
    // them.
    EXPECT_FALSE(QFile::exists(Percorso(QStringLiteral("none/ch.test.xbrl.qrc"))));
    EXPECT_FALSE(QFile::exists(Percorso(QStringLiteral("none/qrc_compile.bat"))));

    const QString script = Percorso(QStringLiteral("ch.test.xbrl.js"));
    dialoghi.salva = QStringList{script};
    Scegli(finestra, Qt::Key_G);
    ASSERT_TRUE(QFile::exists(script));
    EXPECT_TRUE(QFile::exists(Percorso(QStringLiteral("ch.test.xbrl.qrc"))));
    EXPECT_TRUE(QFile::exists(Percorso(QStringLiteral("qrc_compile.bat"))));
    // The unknown element at its row and column.
    bool trovato = false;
    for (qulonglong id : amb.msgMgr.GetListaMessaggi(cartella)) {
        const MsgItem m = amb.msgMgr.GetMessaggio(id);
        if (m.testo == QStringLiteral("Xbrl element not found: t_Unknown")) {
            trovato = true;
            // Row 1 is the second mapping row, counted from 0. The unit must be the mapping table
            // itself, so that the message leads to the cell.
            EXPECT_EQ(m.riga, 1);
            EXPECT_EQ(m.colonna, 2740);
            EXPECT_EQ(m.dataUnit, mappa);
        }
    }
    EXPECT_TRUE(trovato);

    int uscita = 0;
    // Without node this part is skipped and the test still passes on the checks above.
    if (!QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty()) {
        QString errori;
        // With --check node parses the script without running it: no output and exit code 0 mean
        // that the syntax is right.
        EXPECT_EQ(LanciaNode({QStringLiteral("--check"), script}, &uscita, &errori), QString());
        EXPECT_EQ(uscita, 0) << errori.toStdString();
        // The test call is appended to a copy, since the script itself is packed by rcc further
        // down.
        QFile::copy(script, Percorso(QStringLiteral("prova.js")));
        QFile prova(Percorso(QStringLiteral("prova.js")));
        ASSERT_TRUE(prova.open(QIODevice::Append));
        // Calls the generated init_accounts and prints its entries. The description has to come
        // back letter for letter, and account 1100 with its unknown element must not be in the
        // list.
        prova.write("\nconsole.log(init_accounts().map(function (a) { return a.accountid + '=' + "
                    "a.description; }).join('|'));\n");
        prova.close();
        EXPECT_EQ(
            LanciaNode({Percorso(QStringLiteral("prova.js"))}, &uscita, &errori),
            QStringLiteral(
                "1000=O'Brien'); x(|1001=O'Brien'); x(|1002=O'Brien'); x(|1003=O'Brien'); x(\n"));
    }
    if (!QStandardPaths::findExecutable(QStringLiteral("rcc")).isEmpty()) {
        QString errori;
        const QString sh = Lancia(QStringLiteral("/bin/sh"),
                                  {Percorso(QStringLiteral("qrc_compile.sh"))},
                                  &uscita,
                                  Percorso(QString()),
                                  &errori);
        EXPECT_EQ(uscita, 0) << sh.toStdString() << errori.toStdString();
        ASSERT_TRUE(QFile::exists(Percorso(QStringLiteral("ch.test.xbrl.rcc"))));
        // With --list rcc prints the files a .qrc names. A single line with the script's path
        // means that the package holds that file and nothing else.
        const QString lista =
            Lancia(QStringLiteral("rcc"),
                   {QStringLiteral("--list"), Percorso(QStringLiteral("ch.test.xbrl.qrc"))},
                   &uscita);
        EXPECT_EQ(lista, script + QLatin1Char('\n'));
    }
}

TEST_F(FinestraXbrl, TheOptionsDialogHasThePeriodAndSubdivisionPages)
{
    XbrlProspBaseWindow *finestra = Apri();
    ASSERT_NE(finestra, nullptr);
    // The parameters are declared before the dialog that gets their address, so they are destroyed
    // after it. The dialog is built but not shown.
    XbrlDocumentParam parametri;
    DlgXbrlProsp dialogo(cartella, &parametri, finestra);
    EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("Options"));
    QTabWidget *schede = dialogo.findChild<QTabWidget *>();
    ASSERT_NE(schede, nullptr);
    EXPECT_EQ(schede->count(), 2);

    // The handler keeps the last message of a query.
    MessageHandler handler;
    QXmlQuery query;
    query.setMessageHandler(&handler);
    // An unfinished expression fails while it is compiled, inside setQuery, so the handler has to
    // be set before this line to get the message.
    query.setQuery(QStringLiteral("for $x in ("));
    EXPECT_FALSE(query.isValid());
    EXPECT_EQ(handler.GetType(), int(QtFatalMsg));
    EXPECT_FALSE(handler.GetDescription().isEmpty());
}

} // namespace
