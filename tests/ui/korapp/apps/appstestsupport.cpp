/*
 * Runs the real main window for tests, with its app folders and settings replaced by temporary
 * ones. SetUp installs the shared program state and Avvia then builds the window, which has to
 * exist before the menu helpers or ApriNuovo are called. App writes scripts into the user folder
 * and lists them in the catalogue, while ApriNuovo carries a prepared document through a saved
 * file into the window. The menu helpers find the "&Apps" menu in the menu bar and announce its
 * opening before they read it. TearDown takes the window down before the state it depends on.
 */
#include "tests/ui/korapp/apps/appstestsupport.h"

#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/services/idialoghi.h"
#include "base/services/pr2app.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "korapp/contbase/contbase.h"
#include "korapp/filtri/addonslibrary.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/docwindow/kordatawindow.h"
#include "ui/korapp/accounting/finestreapplicazioni.h"
#include "ui/korapp/apps/menuaddons.h"
#include "ui/korvelplugins/kortableview.h"
#include "ui/tablepage/tabdatiview.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace appstest {

namespace {

// SetUp and TearDown walk the same list, so a folder type added here is both redirected and put
// back.
constexpr int kCartelle[] = {Pr2App::PATH_APPS, Pr2App::PATH_APPS_COMUNI, Pr2App::PATH_APPS_UTENTE};

} // namespace

void FinestraApps::SetUp()
{
    amb.msgMgr.SetMsgDisplay(false);
    impostazioni.CheckForProgramUpdate = false;
    impostazioni.DownloadNews = false;
    ToolMgr::SetImpostazioniBase(&impostazioni);
    ToolMgr::SetWaitTool(&attesa);
    for (int tipo : kCartelle) {
        // Each type gets a subfolder named by its number. The library receives the path with a
        // closing slash; CartellaUtente returns the same folder without it.
        const QString cartella = cataloghi.filePath(QString::number(tipo)) + QLatin1Char('/');
        QDir().mkpath(cartella);
        AddonsLibrary::SetCartella(tipo, cartella);
    }
    RegistraFinestreApplicazioni();
    MenuAddons::Installa();
}

void FinestraApps::TearDown()
{
    // The window goes first, and deferred deletions are carried out at once, so that no window
    // object is left when the pointers below are cleared.
    finestra.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MenuAppsFinestra::SetFabbrica(nullptr);
    KDWindowMangager::AzzeraRegistro();
    ToolMgr::SetDialoghi(&amb.dialoghi);
    ToolMgr::SetWaitTool(nullptr);
    ToolMgr::SetImpostazioniBase(nullptr);
    for (int tipo : kCartelle)
        AddonsLibrary::SetCartella(tipo, QString());
}

void FinestraApps::Avvia(IDialoghi *risposte, const std::function<void()> &creata)
{
    // A second call replaces the window: the old one and its deferred deletions are finished
    // before the new one is made. Pointers to the old document windows are invalid afterwards.
    finestra.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    finestra = std::make_unique<kor80>();
    ToolMgr::SetDialoghi(risposte);
    if (creata)
        creata();
    finestra->initMainWindow();
    finestra->resize(1000, 700);
    finestra->show();
    // A failed assertion ends this method but not the calling test.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra.get()));
}

QString FinestraApps::CartellaUtente() const
{
    return cataloghi.filePath(QString::number(Pr2App::PATH_APPS_UTENTE));
}

QString FinestraApps::Catalogo() const
{
    return CartellaUtente() + QStringLiteral("/apps.cfg");
}

void FinestraApps::Scrivi(const QString &percorso, const QByteArray &testo)
{
    QFile file(percorso);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << percorso.toStdString();
    file.write(testo);
}

QString FinestraApps::App(const QString &nome, const QByteArray &testo)
{
    const QString percorso = CartellaUtente() + QLatin1Char('/') + nome;
    Scrivi(percorso, testo);
    abilitate << percorso;
    // The catalogue is written anew from the full list on each call. After apps A and B it reads
    // {"apps":[{"filterpath":"A"},{"filterpath":"B"}]}, with the full paths in place of A and B.
    QByteArray voci;
    for (const QString &p : qAsConst(abilitate))
        voci += (voci.isEmpty() ? "" : ",") + QByteArray("{\"filterpath\":\"") + p.toUtf8() + "\"}";
    Scrivi(Catalogo(), "{\"apps\":[" + voci + "]}");
    return percorso;
}

KorDataWindow *FinestraApps::ApriNuovo(const TipoFileApp &tipo,
                                       const QString &percorso,
                                       const std::function<void(KorCartella *)> &prepara)
{
    KorCartella *doc = amb.Nuovo(tipo);
    if (!doc)
        return nullptr;
    if (prepara)
        prepara(doc);
    const QString nome = QFileInfo(percorso).fileName();
    const bool salvato = amb.Salva(doc, nome);
    // Released before the result is looked at, so a failed save gives the document back too.
    // QFile::copy does not overwrite: an existing percorso ends in nullptr.
    amb.mgr.RilasciaCartella(doc, false);
    if (!salvato || !QFile::copy(amb.Percorso(nome), percorso) || !finestra->open(percorso))
        return nullptr;
    KorDataWindow *kdw = finestra->GetWindowManager()->korWindowList().value(0);
    if (kdw)
        kdw->ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI);
    QCoreApplication::processEvents();
    return kdw;
}

QMenu *FinestraApps::MenuAppsBarra() const
{
    for (QAction *a : finestra->menuBar()->actions())
        if (a->text() == QLatin1String("&Apps"))
            return a->menu();
    return nullptr;
}

QStringList FinestraApps::Voci() const
{
    QMenu *menu = MenuAppsBarra();
    if (!menu)
        return {QStringLiteral("no Apps menu")};
    // Emitted by hand, so that whatever fills the menu on opening runs without a popup.
    emit menu->aboutToShow();
    QStringList voci;
    for (QAction *a : menu->actions())
        if (!a->isSeparator() && a->isVisible())
            voci << a->text();
    return voci;
}

QAction *FinestraApps::Voce(const QString &testo) const
{
    QMenu *menu = MenuAppsBarra();
    if (!menu)
        return nullptr;
    emit menu->aboutToShow();
    for (QAction *a : menu->actions())
        if (a->text() == testo && a->isVisible())
            return a;
    return nullptr;
}

void FinestraApps::Esegui(const QString &voce)
{
    QMenu *menu = MenuAppsBarra();
    ASSERT_NE(menu, nullptr);
    emit menu->aboutToShow();
    for (QAction *a : menu->actions()) {
        if (a->text() == voce) {
            // Returns straight after the trigger, because the action may change the list being
            // walked. A disabled entry is found as well, but QAction does not trigger it.
            a->trigger();
            QCoreApplication::processEvents();
            return;
        }
    }
    FAIL() << voce.toStdString();
}

void FinestraApps::Annulla(KorDataWindow *kdw, int idTabella)
{
    TabDatiView *pagina = kdw->ShowKorDataUnit(idTabella);
    ASSERT_NE(pagina, nullptr);
    // Qt matches shortcuts against the active window and the focus, so both are set before the key
    // is sent.
    QApplication::setActiveWindow(finestra.get());
    pagina->GetTableView()->setFocus();
    QTest::keyClick(pagina->GetTableView(), Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
}

QStringList FinestraApps::Descrizioni(const KDTabDati *tabella)
{
    QStringList testi;
    for (int i = 0; i < tabella->GetRighe().Count(); ++i)
        testi << tabella->GetRighe().At(i).CampoDatiGetString(1012);
    return testi;
}

} // namespace appstest
