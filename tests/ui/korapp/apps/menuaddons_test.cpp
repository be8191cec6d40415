// The main window's "&Apps" menu on the offscreen platform, over double-entry
// and income-and-expense files saved with the file writer, with apps in a
// temporary user catalogue: listing, import runs with undo, exports.
#include "ui/korapp/apps/menuaddons.h"

#include "base/document/idialoghitabelle.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/services/idialoghi.h"
#include "base/services/idialoghiscript.h"
#include "base/services/impostazionibase.h"
#include "base/services/pr2app.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/table/kdtabdati.h"
#include "korapp/contbase/contbase.h"
#include "korapp/filtri/addonslibrary.h"
#include "korapp/filtri/filtercontext.h"
#include "korapp/filtri/scriptfilter.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/qstringprinter.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/docwindow/kordatawindow.h"
#include "ui/korapp/accounting/finestreapplicazioni.h"
#include "ui/korapp/apps/filtertools.h"
#include "ui/korvelplugins/kortableview.h"
#include "ui/mainwindow/dialoghiprincipale.h"
#include "ui/mainwindow/kor80.h"
#include "ui/tablepage/tabdatiview.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QQuickView>
#include <QTimer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using journaltest::AmbienteFile;

constexpr int kCartelle[] = {Pr2App::PATH_APPS, Pr2App::PATH_APPS_COMUNI, Pr2App::PATH_APPS_UTENTE};

// Answers Yes, records the critical boxes.
class Risposte : public DialoghiNulli
{
public:
    QMessageBox::StandardButton questionYesNoCancel(const QString &testo) override
    {
        domande << testo;
        return QMessageBox::Yes;
    }
    void critical(const QString &testo) override { critiche << testo; }
    QString getOpenFileName(const QString &titolo,
                            const QString &cartella,
                            const QString &filtro) override
    {
        scelte << QStringList{titolo, cartella, filtro};
        return daAprire;
    }
    QStringList domande;
    QStringList critiche;
    QString daAprire;
    QList<QStringList> scelte;
};

// The save box: the given file, without showing it.
class Salvataggio : public DialoghiTabelleNulli
{
public:
    bool DlgSaveAndDisplay(QString &nomeFile,
                           bool &visualizza,
                           const QString &filtro,
                           const QString &,
                           QWidget *) override
    {
        proposto = nomeFile;
        filtroVisto = filtro;
        nomeFile = destinazione;
        visualizza = false;
        return true;
    }
    QString destinazione;
    QString proposto;
    QString filtroVisto;
};

QStringList FileTemporanei()
{
    return QDir(QDir::tempPath()).entryList({QStringLiteral("kortemp*")}, QDir::Files);
}

class MenuApps : public ::testing::Test
{
protected:
    void SetUp() override
    {
        amb.msgMgr.SetMsgDisplay(false);
        impostazioni.CheckForProgramUpdate = false;
        impostazioni.DownloadNews = false;
        ToolMgr::SetImpostazioniBase(&impostazioni);
        ToolMgr::SetWaitTool(&attesa);
        for (int tipo : kCartelle) {
            const QString cartella = cataloghi.filePath(QString::number(tipo)) + QLatin1Char('/');
            QDir().mkpath(cartella);
            AddonsLibrary::SetCartella(tipo, cartella);
        }
        RegistraFinestreApplicazioni();
        MenuAddons::Installa();
        finestra = std::make_unique<kor80>();
        ToolMgr::SetDialoghi(&risposte);
        IDialoghiTabelle::Set(&salvataggio);
        finestra->initMainWindow();
        finestra->resize(1000, 700);
        finestra->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra.get()));
    }
    void TearDown() override
    {
        finestra.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MenuAppsFinestra::SetFabbrica(nullptr);
        KDWindowMangager::AzzeraRegistro();
        IDialoghiTabelle::Set(nullptr);
        ToolMgr::SetDialoghi(&amb.dialoghi);
        ToolMgr::SetWaitTool(nullptr);
        ToolMgr::SetImpostazioniBase(nullptr);
        for (int tipo : kCartelle)
            AddonsLibrary::SetCartella(tipo, QString());
    }

    // An app in the user folder, enabled in the user catalogue.
    QString App(const QString &nome, const QByteArray &testo)
    {
        const QString percorso =
            cataloghi.filePath(QString::number(Pr2App::PATH_APPS_UTENTE)) + QLatin1Char('/') + nome;
        QFile file(percorso);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(testo);
        file.close();
        abilitate << percorso;
        QFile cfg(QFileInfo(percorso).absolutePath() + QStringLiteral("/apps.cfg"));
        EXPECT_TRUE(cfg.open(QIODevice::WriteOnly));
        QByteArray voci;
        for (const QString &p : qAsConst(abilitate))
            voci +=
                (voci.isEmpty() ? "" : ",") + QByteArray("{\"filterpath\":\"") + p.toUtf8() + "\"}";
        cfg.write("{\"apps\":[" + voci + "]}");
        return percorso;
    }

    // A saved file of the type, opened in the main window on its Transactions.
    KorDataWindow *Apri(const TipoFileApp &tipo, const QString &nome)
    {
        KorCartella *doc = amb.Nuovo(tipo);
        if (!doc)
            return nullptr;
        if (doc->GetDataUnit(ContBase::ID_TAB_MOVIMENTI))
            AmbienteFile::Aggiungi(
                doc, ContBase::ID_TAB_MOVIMENTI, {{1010, "20240105"}, {1012, "Sale"}});
        const bool salvato = amb.Salva(doc, nome);
        amb.mgr.RilasciaCartella(doc, false);
        const QString percorso = documenti.filePath(nome);
        if (!salvato || !QFile::copy(amb.Percorso(nome), percorso) || !finestra->open(percorso))
            return nullptr;
        KorDataWindow *kdw = finestra->GetWindowManager()->korWindowList().value(0);
        if (kdw)
            kdw->ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI);
        QCoreApplication::processEvents();
        return kdw;
    }

    QMenu *MenuAppsBarra() const
    {
        for (QAction *a : finestra->menuBar()->actions())
            if (a->text() == QLatin1String("&Apps"))
                return a->menu();
        return nullptr;
    }

    QStringList Voci() const
    {
        QMenu *menu = MenuAppsBarra();
        if (!menu)
            return {QStringLiteral("no Apps menu")};
        emit menu->aboutToShow();
        QStringList voci;
        for (QAction *a : menu->actions())
            if (!a->isSeparator() && a->isVisible())
                voci << a->text();
        return voci;
    }

    void Esegui(const QString &voce)
    {
        QMenu *menu = MenuAppsBarra();
        ASSERT_NE(menu, nullptr);
        emit menu->aboutToShow();
        for (QAction *a : menu->actions()) {
            if (a->text() == voce) {
                a->trigger();
                QCoreApplication::processEvents();
                return;
            }
        }
        FAIL() << voce.toStdString();
    }

    static QStringList Descrizioni(const KDTabDati *tabella)
    {
        QStringList testi;
        for (int i = 0; i < tabella->GetRighe().Count(); ++i)
            testi << tabella->GetRighe().At(i).CampoDatiGetString(1012);
        return testi;
    }

    AmbienteFile amb;
    QTemporaryDir cataloghi;
    QTemporaryDir documenti{QDir::currentPath() + QStringLiteral("/apps-XXXXXX")};
    ImpostazioniBase impostazioni;
    WaitTool attesa;
    Risposte risposte;
    Salvataggio salvataggio;
    QStringList abilitate;
    std::unique_ptr<kor80> finestra;
};

const QByteArray kImporta =
    "// @id = test.import\n"
    "// @description = Import two rows\n"
    "// @task = import.rows\n"
    "// @doctype = 100.*\n"
    "// @inputdatasource = none\n"
    "function exec(inData) {\n"
    "  return 'Description\\tDoc\\nImported one\\t7\\nImported two\\t8\\n';\n"
    "}\n";

TEST_F(MenuApps, an_import_app_is_offered_for_its_file_type_and_its_rows_land_with_one_undo_step)
{
    App(QStringLiteral("import.js"), kImporta);
    const QStringList primaTemp = FileTemporanei();
    KorDataWindow *kdw = Apri(contbasetest::T(100, 100), QStringLiteral("Doppia.ac2"));
    ASSERT_NE(kdw, nullptr);
    EXPECT_TRUE(Voci().contains(QStringLiteral("Import two rows")))
        << Voci().join('|').toStdString();

    KorCartella *doc = kdw->GetCartella();
    KDTabDati *movimenti = doc->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    const QStringList prima = Descrizioni(movimenti);
    Esegui(QStringLiteral("Import two rows"));
    EXPECT_EQ(risposte.critiche, QStringList());
    ASSERT_EQ(risposte.domande.size(), 1);
    EXPECT_TRUE(risposte.domande.at(0).startsWith(QStringLiteral("Import rows in table ")));
    const QStringList importate = prima + QStringList{"Imported one", "Imported two"};
    EXPECT_EQ(Descrizioni(movimenti), importate);
    EXPECT_EQ(FileTemporanei(), primaTemp);

    ASSERT_TRUE(amb.Salva(doc, QStringLiteral("Riletto.ac2")));
    KorCartella *riletto = amb.Apri(QStringLiteral("Riletto.ac2"));
    ASSERT_NE(riletto, nullptr);
    EXPECT_EQ(Descrizioni(riletto->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)), importate);
    amb.mgr.RilasciaCartella(riletto, false);

    TabDatiView *pagina = kdw->ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI);
    ASSERT_NE(pagina, nullptr);
    QApplication::setActiveWindow(finestra.get());
    pagina->GetTableView()->setFocus();
    QTest::keyClick(pagina->GetTableView(), Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(Descrizioni(movimenti), prima);
}

// Tells the engine it runs on: only the JavaScript root has retValue.
const QByteArray kImportaJs =
    "// @id = test.js.import\n"
    "// @task = import.rows\n"
    "// @inputdatasource = none\n"
    "function exec(inData) {\n"
    "  var motore = typeof Korvel.retValue === 'string' ? 'JavaScript' : 'QtScript';\n"
    "  var righe = Korvel.document.table('Transactions').rowCount;\n"
    "  return 'Description\\tDoc\\nFrom ' + motore + ' after ' + righe + ' rows\\t9\\n';\n"
    "}\n";

TEST_F(MenuApps, a_js_file_chosen_from_the_menu_runs_on_the_javascript_engine)
{
    KorDataWindow *kdw = Apri(contbasetest::T(100, 100), QStringLiteral("Doppia.ac2"));
    ASSERT_NE(kdw, nullptr);
    KDTabDati *movimenti = kdw->GetCartella()->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    const QStringList prima = Descrizioni(movimenti);

    // Cancelled: nothing runs, nothing is remembered.
    impostazioni.ScriptExecutedLast = QStringLiteral("/start");
    Esegui(QStringLiteral("Run JavaScript file..."));
    ASSERT_EQ(risposte.scelte.size(), 1);
    EXPECT_EQ(risposte.scelte.at(0).at(0), "Select js");
    EXPECT_EQ(risposte.scelte.at(0).at(1), "/start");
    EXPECT_TRUE(risposte.scelte.at(0).at(2).contains(QLatin1String("*.js")))
        << risposte.scelte.at(0).at(2).toStdString();
    EXPECT_EQ(Descrizioni(movimenti), prima);
    EXPECT_EQ(impostazioni.ScriptExecutedLast, "/start");

    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("importa.js"));
    QFile file(percorso);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kImportaJs);
    file.close();
    risposte.daAprire = percorso;
    Esegui(QStringLiteral("Run JavaScript file..."));
    EXPECT_EQ(risposte.critiche, QStringList());
    EXPECT_EQ(Descrizioni(movimenti),
              prima + QStringList{QStringLiteral("From JavaScript after %1 rows").arg(prima.size())});
    EXPECT_EQ(impostazioni.ScriptExecutedLast, percorso);
}

TEST_F(MenuApps, not_offered_for_another_file_type)
{
    App(QStringLiteral("import.js"), kImporta);
    KorDataWindow *kdw = Apri(contbasetest::T(100, 100), QStringLiteral("Cassa.ac2"));
    ASSERT_NE(kdw, nullptr);
    ASSERT_TRUE(Voci().contains(QStringLiteral("Import two rows")));
    // The file type the catalogue reads, as a 110.100 file carries it.
    kdw->GetCartella()->GetParametri().tipoFileGruppo = 110;
    EXPECT_FALSE(Voci().contains(QStringLiteral("Import two rows")));
}

// A failing app says why; an app whose target table is missing says that.
TEST_F(MenuApps, failures_are_shown_and_leave_no_temporary_file)
{
    App(QStringLiteral("fails.js"),
        "// @id = test.fails\n// @description = Fails\n// @task = import.rows\n"
        "// @doctype = 100.*\n// @inputdatasource = none\n"
        "function exec() { throw 'broken'; }\n");
    const QStringList primaTemp = FileTemporanei();
    KorDataWindow *kdw = Apri(contbasetest::T(100, 100), QStringLiteral("Errori.ac2"));
    ASSERT_NE(kdw, nullptr);
    Esegui(QStringLiteral("Fails"));
    ASSERT_EQ(risposte.critiche.size(), 1);
    EXPECT_TRUE(risposte.critiche.at(0).contains(QStringLiteral("broken")))
        << risposte.critiche.at(0).toStdString();
    EXPECT_EQ(FileTemporanei(), primaTemp);

    // A result for a table the document does not have.
    const QString notable = App(QStringLiteral("notable.js"),
                                "// @id = test.notable\n// @task = import.rows\n"
                                "function exec() { return 'Description\\nx\\n'; }\n");
    ScriptFilter filtro(notable);
    FilterContext contesto(kdw->GetCartella(), QStringLiteral("Missing"));
    contesto.outData = QStringLiteral("Description\nx\n");
    EXPECT_TRUE(FilterTools::ImportaRisultato(&filtro, contesto));
    QStringList messaggi;
    for (qulonglong id : amb.msgMgr.GetListaMessaggi())
        messaggi << amb.msgMgr.GetMessaggio(id).testo;
    EXPECT_TRUE(messaggi.contains(QStringLiteral("Table not found: Missing")))
        << messaggi.join('|').toStdString();
    EXPECT_TRUE(risposte.domande.isEmpty());
    EXPECT_EQ(FileTemporanei(), primaTemp);
}

struct CasoEsportazione
{
    const char *nome;
    const char *codifica;
    QByteArray attesi;
};

class Esportazione : public MenuApps, public ::testing::WithParamInterface<CasoEsportazione>
{};

TEST_P(Esportazione, writes_the_encoded_bytes)
{
    App(QStringLiteral("export.js"),
        QByteArray("// @id = test.export\n// @description = Export: a/b\n// @task = export.file\n"
                   "// @doctype = 100.*\n// @exportfiletype = txt\n// @outputencoding = ")
            + GetParam().codifica + "\nfunction exec() { return '\\u00e0\\u00e9x'; }\n");
    ASSERT_NE(Apri(contbasetest::T(100, 100), QStringLiteral("Esporta.ac2")), nullptr);
    salvataggio.destinazione = documenti.filePath(QStringLiteral("out.txt"));
    Esegui(QStringLiteral("Export: a/b"));
    EXPECT_EQ(salvataggio.proposto, QStringLiteral("Export- a-b.txt"));
    EXPECT_EQ(salvataggio.filtroVisto, QStringLiteral("Txt (*.txt)"));
    const QString atteso = documenti.filePath(QStringLiteral("expected.txt"));
    QFile file(atteso);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().attesi);
    file.close();
    EXPECT_EQ(QProcess::execute(QStringLiteral("cmp"), {atteso, salvataggio.destinazione}), 0);
    EXPECT_TRUE(risposte.critiche.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(MenuApps,
                         Esportazione,
                         ::testing::Values(CasoEsportazione{"latin1", "latin1", "\xe0\xe9x"},
                                           CasoEsportazione{"utf8", "utf-8", "\xc3\xa0\xc3\xa9x"}),
                         [](const auto &info) { return std::string(info.param.nome); });

// A target that cannot be written: the box says so and nothing is written.
TEST_F(MenuApps, an_export_that_cannot_be_written_says_so)
{
    App(QStringLiteral("export.js"),
        "// @id = test.export\n// @description = Export\n// @task = export.file\n"
        "// @doctype = 100.*\n// @exportfiletype = txt\n"
        "function exec() { return 'new'; }\n");
    ASSERT_NE(Apri(contbasetest::T(100, 100), QStringLiteral("Esporta.ac2")), nullptr);
    salvataggio.destinazione = documenti.filePath(QStringLiteral("missing/folder/out.txt"));
    Esegui(QStringLiteral("Export"));
    ASSERT_EQ(risposte.critiche.size(), 1);
    EXPECT_TRUE(
        risposte.critiche.at(0).startsWith(QStringLiteral("Error: saving to disk not possible")))
        << risposte.critiche.at(0).toStdString();
    EXPECT_FALSE(QFile::exists(salvataggio.destinazione));
}

} // namespace

namespace {

// Picks the given file in the script's open dialog.
class SceltaQml : public IDialoghiScript
{
public:
    QString OpenFileDialog(const QString &titolo, const QString &cartella, const QString &filtro) override
    {
        titoli << titolo;
        cartelle << cartella;
        filtri << filtro;
        return scelto;
    }
    QString scelto;
    QStringList titoli;
    QStringList cartelle;
    QStringList filtri;
};

TEST_F(MenuApps, run_qml_shows_the_picked_view_and_remembers_it)
{
    const QString qml = QDir(documenti.path()).filePath(QStringLiteral("panel.qml"));
    QFile file(qml);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("import QtQuick 2.0\nItem { width: 120; height: 40 }\n");
    file.close();
    SceltaQml scelta;
    scelta.scelto = qml;
    IDialoghiScript::Set(&scelta);
    const auto ripristino = qScopeGuard([] { IDialoghiScript::Set(nullptr); });
    impostazioni.ScriptExecutedLast = QStringLiteral("/earlier/view.qml");

    QString titoloVisto;
    auto *chiusura = new QTimer;
    QObject::connect(chiusura, &QTimer::timeout, [&] {
        for (QWindow *w : QGuiApplication::topLevelWindows()) {
            auto *vista = qobject_cast<QQuickView *>(w);
            if (vista && vista->isVisible()) {
                titoloVisto = vista->title();
                vista->close();
            }
        }
    });
    chiusura->start(50);
    Esegui(QStringLiteral("Run &QML file..."));
    delete chiusura;
    EXPECT_EQ(titoloVisto, QStringLiteral("panel.qml"));
    EXPECT_EQ(scelta.titoli, QStringList{QStringLiteral("Select qml")});
    EXPECT_EQ(scelta.cartelle, QStringList{QStringLiteral("/earlier/view.qml")});
    ASSERT_EQ(scelta.filtri.size(), 1);
    EXPECT_TRUE(scelta.filtri.at(0).contains(QStringLiteral("*.qml"))) << scelta.filtri.at(0).toStdString();
    EXPECT_EQ(impostazioni.ScriptExecutedLast, qml);

    // Nothing picked: nothing shown, nothing remembered.
    scelta.scelto.clear();
    impostazioni.ScriptExecutedLast = QStringLiteral("/kept.qml");
    Esegui(QStringLiteral("Run &QML file..."));
    EXPECT_EQ(impostazioni.ScriptExecutedLast, QStringLiteral("/kept.qml"));
}

} // namespace
