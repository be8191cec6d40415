// A new user installs an app package from the offscreen main window: the
// package is compiled by rcc, opened in the main window, agreed to and
// confirmed in "Manage apps"; the app then shows in "&Apps" for its file
// type, imports its rows in one undo step and stays enabled after a restart.
#include "base/document/idialoghitabelle.h"
#include "base/document/korcartella.h"
#include "base/services/idialoghi.h"
#include "base/services/impostazionibase.h"
#include "base/services/pr2app.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/table/kdtabdati.h"
#include "korapp/contbase/contbase.h"
#include "korapp/filtri/addonslibrary.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/korapp/apps/appstestsupport.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/docwindow/kordatawindow.h"
#include "ui/korapp/accounting/finestreapplicazioni.h"
#include "ui/korapp/apps/dlggestiscifiltri.h"
#include "ui/korapp/apps/menuaddons.h"
#include "ui/korvelplugins/kortableview.h"
#include "ui/mainwindow/kor80.h"
#include "ui/tablepage/tabdatiview.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using journaltest::AmbienteFile;

// Agrees to every question, records them and the critical boxes.
class Risposte : public appstest::RisposteSi
{
public:
    bool questionOkCancel(const QString &testo) override
    {
        domande << testo;
        return true;
    }
    void informationMsg(const TextMsgBase &item) override { critiche << item.GetSourceText(); }
};

const QByteArray kImporta = "// @id = pkg.import\n"
                            "// @description = Import package rows\n"
                            "// @task = import.rows\n"
                            "// @doctype = 100.100\n"
                            "// @inputdatasource = none\n"
                            "function exec(inData) {\n"
                            "  return 'Description\\tDoc\\nFrom package one\\t1\\n"
                            "From package two\\t2\\n';\n"
                            "}\n";

class InstallaApp : public appstest::FinestraApps
{
protected:
    void SetUp() override
    {
        appstest::FinestraApps::SetUp();
        DlgGestisciFiltri::Installa();
        Avvia();
    }
    void TearDown() override
    {
        appstest::FinestraApps::TearDown();
        kor80::SetInstallatoreApps(nullptr);
    }

    // The program started again on the same settings and catalogue folders.
    void Avvia() { FinestraApps::Avvia(&risposte); }

    QString Pacchetto()
    {
        const QString src = pacchetti.filePath(QStringLiteral("src"));
        QDir().mkpath(src);
        QFile main(src + QStringLiteral("/main.js"));
        EXPECT_TRUE(main.open(QIODevice::WriteOnly));
        main.write(kImporta);
        main.close();
        QFile qrc(src + QStringLiteral("/app.qrc"));
        EXPECT_TRUE(qrc.open(QIODevice::WriteOnly));
        qrc.write("<!DOCTYPE RCC><RCC version=\"1.0\"><qresource>"
                  "<file>main.js</file></qresource></RCC>\n");
        qrc.close();
        const QString pacchetto = pacchetti.filePath(QStringLiteral("importer.xkpa"));
        QProcess rcc;
        rcc.start(QLibraryInfo::location(QLibraryInfo::BinariesPath) + QStringLiteral("/rcc"),
                  {QStringLiteral("-binary"), qrc.fileName(), QStringLiteral("-o"), pacchetto});
        EXPECT_TRUE(rcc.waitForFinished(30000));
        EXPECT_EQ(rcc.exitCode(), 0) << rcc.readAllStandardError().toStdString();
        return pacchetto;
    }

    static DlgGestisciFiltri *Finestra()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<DlgGestisciFiltri *>(w))
                if (d->isVisible())
                    return d;
        return nullptr;
    }

    KorDataWindow *Apri(const TipoFileApp &tipo, const QString &nome)
    {
        const QString percorso = documenti.filePath(nome);
        if (!QFileInfo::exists(percorso)) {
            KorCartella *doc = amb.Nuovo(tipo);
            if (!doc)
                return nullptr;
            const bool salvato = amb.Salva(doc, nome);
            amb.mgr.RilasciaCartella(doc, false);
            if (!salvato || !QFile::copy(amb.Percorso(nome), percorso))
                return nullptr;
        }
        if (!finestra->open(percorso))
            return nullptr;
        for (KorDataWindow *kdw : finestra->GetWindowManager()->korWindowList()) {
            if (kdw->GetCartella()->GetNomeFile() == percorso) {
                kdw->ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI);
                QCoreApplication::processEvents();
                return kdw;
            }
        }
        return nullptr;
    }

    QTemporaryDir pacchetti;
    QTemporaryDir documenti{QDir::currentPath() + QStringLiteral("/install-XXXXXX")};
    Risposte risposte;
};

TEST_F(InstallaApp, a_package_opened_in_the_main_window_is_installed_and_runs_from_the_apps_menu)
{
    const QString pacchetto = Pacchetto();
    ASSERT_TRUE(finestra->open(pacchetto));
    ASSERT_EQ(risposte.domande.size(), 1);
    EXPECT_EQ(risposte.domande.at(0),
              QStringLiteral("Do you want to install the app '%1'?")
                  .arg(QUrl::fromLocalFile(pacchetto).toString()));
    DlgGestisciFiltri *gestione = Finestra();
    ASSERT_NE(gestione, nullptr);
    EXPECT_EQ(gestione->windowTitle(), QStringLiteral("Manage apps"));
    EXPECT_FALSE(gestione->isModal());
    auto *lista = gestione->findChild<QListWidget *>("filtersListWidget");
    ASSERT_EQ(lista->count(), 1);
    EXPECT_EQ(lista->item(0)->text(), QStringLiteral("Import package rows"));
    EXPECT_EQ(lista->item(0)->data(Qt::UserRole).toString(),
              pacchetto + QStringLiteral("/main.js"));
    const QPointer<DlgGestisciFiltri> guardia(gestione);
    QTest::mouseClick(
        gestione->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok),
        Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guardia.isNull());
    EXPECT_EQ(risposte.critiche, QStringList());

    // Offered on a double-entry file, not on an income-and-expense one.
    KorDataWindow *cassa = Apri(contbasetest::T(100, 110), QStringLiteral("Cassa.ac2"));
    ASSERT_NE(cassa, nullptr);
    EXPECT_FALSE(Voci().contains(QStringLiteral("Import package rows")))
        << Voci().join('|').toStdString();
    KorDataWindow *kdw = Apri(contbasetest::T(100, 100), QStringLiteral("Doppia.ac2"));
    ASSERT_NE(kdw, nullptr);
    finestra->GetWindowManager()->showKorWindow(kdw->GetCartella());
    ASSERT_TRUE(Voci().contains(QStringLiteral("Import package rows")))
        << Voci().join('|').toStdString();

    KorCartella *doc = kdw->GetCartella();
    KDTabDati *movimenti = doc->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    const QStringList prima = Descrizioni(movimenti);
    Esegui(QStringLiteral("Import package rows"));
    EXPECT_EQ(risposte.critiche, QStringList());
    const QStringList importate = prima + QStringList{"From package one", "From package two"};
    EXPECT_EQ(Descrizioni(movimenti), importate);

    ASSERT_TRUE(amb.Salva(doc, QStringLiteral("Riletto.ac2")));
    KorCartella *riletto = amb.Apri(QStringLiteral("Riletto.ac2"));
    ASSERT_NE(riletto, nullptr);
    EXPECT_EQ(Descrizioni(riletto->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)), importate);
    amb.mgr.RilasciaCartella(riletto, false);

    Annulla(kdw, ContBase::ID_TAB_MOVIMENTI);
    EXPECT_EQ(Descrizioni(movimenti), prima);

    // After a restart the app is still installed and enabled.
    Avvia();
    const SystemAddonsLibrary catalogo;
    IFilter *app = catalogo.TrovaFiltro(pacchetto + QStringLiteral("/main.js"));
    ASSERT_NE(app, nullptr);
    EXPECT_TRUE(catalogo.IsFilterEnabled(app));
    ASSERT_NE(Apri(contbasetest::T(100, 100), QStringLiteral("Doppia.ac2")), nullptr);
    EXPECT_TRUE(Voci().contains(QStringLiteral("Import package rows")))
        << Voci().join('|').toStdString();
}

} // namespace
