/*
 * Starts the main window with test services and operates it by menu commands, mouse clicks and
 * keys, as a user would. The constructor registers the applications and their windows and sets the
 * global services before it creates the main window, and the destructor takes this down again,
 * window first. Opening or creating a document triggers a File menu command with the dialog
 * answers prepared beforehand, then looks for a new entry in the window manager's list. The
 * remaining helpers work on the window or page obtained that way.
 */
#include "tests/ui/korapp/companions/companionwindowstestsupport.h"

#include "base/document/fabbricaapplicazioni.h"
#include "base/document/korcartmgr.h"
#include "base/document/tipofileapp.h"
#include "base/model/kortablemodel.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "korapp/companions/timesheet/ftimesheet.h"
#include "korapp/invoices/invoices.h"
#include "korapp/invoices/payroll/payroll.h"
#include "tests/ui/finestradatitestsupport.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/docwindow/kordatawindow.h"
#include "ui/korapp/accounting/finestreapplicazioni.h"
#include "ui/korvelplugins/korlabel.h"
#include "ui/korvelplugins/kortableview.h"
#include "ui/korvelplugins/kortabwidget.h"
#include "ui/mainwindow/dialoghiprincipale.h"
#include "ui/settings/dlgkorcartellacreanuova.h"
#include "ui/settings/dlgkorcartellaimpostazioninuova.h"
#include "ui/tablepage/tabdatiview.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace companiontest {

namespace {

// Kept at file level because its address is handed to a global setter, so it outlives each test
// program object.
DialoghiPrincipaleNulli g_principale;

// Looks for the exact text in column 1 and clicks the first match. A missing entry is recorded as
// a failure, but the caller goes on.
void Clicca(QListView *vista, const QString &testo)
{
    for (int r = 0; r < vista->model()->rowCount(); ++r) {
        const QModelIndex indice = vista->model()->index(r, 1);
        if (indice.data().toString() != testo)
            continue;
        // The click goes to a position in the viewport, so the entry has to be scrolled into sight
        // first.
        vista->scrollTo(indice);
        QTest::mouseClick(
            vista->viewport(), Qt::LeftButton, {}, vista->visualRect(indice).center());
        return;
    }
    ADD_FAILURE() << "no entry " << testo.toStdString();
}

} // namespace

ProgrammaCompanion::ProgrammaCompanion()
{
    // Earlier registrations of these types are removed, so that the constructor can run again for
    // the next test in the same process.
    for (const TipoFileApp &tipo : {TipoFileApp(400, 200, TipoFileApp::VERSIONE_CORRENTE),
                                    TipoFileApp(400, 400, TipoFileApp::VERSIONE_CORRENTE),
                                    TipoFileApp(400, 600, TipoFileApp::VERSIONE_CORRENTE)})
        FabbricaApplicazioni::Rimuovi(tipo);
    Payroll::Registra();
    Invoices::Registra();
    FTimesheet::Registra();
    // The window registry is emptied before it is filled, for the same reason.
    KDWindowMangager::AzzeraRegistro();
    RegistraFinestreApplicazioni();
    strumenti.msgMgr.SetMsgDisplay(false);
    // Set before the main window is created, so that it starts without an update check or news
    // download and at a fixed zoom.
    impostazioni.CheckForProgramUpdate = false;
    impostazioni.DownloadNews = false;
    impostazioni.Zoom = 100;
    ToolMgr::SetImpostazioniBase(&impostazioni);
    ToolMgr::SetWaitTool(&attesa);
    WaitTool::SetInstance(&attesa);
    IDialoghiPrincipale::Set(&g_principale);
    DlgKorCartellaCreaNuova::Installa();
    DlgKorCartellaImpostazioniNuova::Installa();
    principale = std::make_unique<kor80>();
    principale->initMainWindow();
    // The main window installs the program's dialogs; the test answers instead.
    ToolMgr::SetDialoghi(&strumenti.dialoghi);
    principale->resize(1100, 800);
    principale->show();
    // Clicks and focus need a window that is really on screen.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(principale.get()));
}

// The window goes first, while the documents and services it uses still exist. The global pointers
// are cleared last, because they lead to members of this object.
ProgrammaCompanion::~ProgrammaCompanion()
{
    principale.reset();
    // Objects released with deleteLater wait for an event loop, which does not run here. They are
    // deleted now, before their documents are closed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    strumenti.ChiudiCartelle();
    KorCartMgr::SetDialogoCreaNuovaCartella(nullptr);
    KorCartMgr::SetDialogoNuovaCartella(nullptr);
    IDialoghiPrincipale::Set(nullptr);
    WaitTool::SetInstance(nullptr);
    ToolMgr::SetWaitTool(nullptr);
    ToolMgr::SetImpostazioniBase(nullptr);
}

// The menu is found by its title without the ampersand and the command by its shortcut, so the
// wording of the command does not matter. Null if either is missing.
QAction *ProgrammaCompanion::AzioneFile(QKeySequence::StandardKey tasto) const
{
    for (QAction *voce : principale->menuBar()->actions()) {
        if (!voce->menu() || voce->text().remove(QLatin1Char('&')) != QLatin1String("File"))
            continue;
        for (QAction *comando : voce->menu()->actions()) {
            if (comando->shortcut() == QKeySequence(tasto))
                return comando;
        }
    }
    return nullptr;
}

// Searches all descendants of the window, so an action that sits in no menu is found too. The text
// must match exactly, ampersand included.
QAction *ProgrammaCompanion::AzioneFinestra(KorDataWindow *finestra, const QString &testo)
{
    for (QAction *azione : finestra->findChildren<QAction *>()) {
        if (azione->text() == testo)
            return azione;
    }
    return nullptr;
}

// A label without the property counts as number 0. True means that the model really shows the view
// after the click, not just that a label was found.
bool ProgrammaCompanion::ClicVista(TabDatiView *pagina, int nrVista)
{
    for (KorLabel *etichetta : pagina->GetLabelViste()) {
        if (etichetta->property("nrVista").toInt() != nrVista)
            continue;
        QTest::mouseClick(etichetta, Qt::LeftButton, {}, etichetta->rect().center());
        QCoreApplication::processEvents();
        return pagina->GetModello()->GetVista().GetNrVista() == nrVista;
    }
    return false;
}

KorDataWindow *ProgrammaCompanion::ApriDaMenu(const QString &percorso)
{
    QAction *apri = AzioneFile(QKeySequence::Open);
    if (!apri)
        return nullptr;
    // A new window is recognised by the longer list, for example 2 entries before and 3 after. If
    // the count does not grow, the result is null.
    const int prima = principale->GetWindowManager()->korWindowList().size();
    strumenti.dialoghi.rispostaApri = percorso;
    apri->trigger();
    QCoreApplication::processEvents();
    const QList<KorDataWindow *> finestre = principale->GetWindowManager()->korWindowList();
    return finestre.size() > prima ? finestre.last() : nullptr;
}

KorDataWindow *ProgrammaCompanion::NuovoDaMenu(const QString &tipo)
{
    QAction *nuovo = AzioneFile(QKeySequence::New);
    if (!nuovo)
        return nullptr;
    const int prima = principale->GetWindowManager()->korWindowList().size();
    // The command does not return while its dialogs are open, so the answers are queued before it
    // is triggered, in the order in which the dialogs appear.
    guida.Aggiungi([tipo](QWidget *modale) {
        auto *d = qobject_cast<DlgKorCartellaCreaNuova *>(modale);
        // In here a failed assertion leaves just this function, not the calling test.
        ASSERT_NE(d, nullptr);
        Clicca(d->GroupsListView(), QStringLiteral("Utilities"));
        Clicca(d->FileListView(), tipo);
        // The blank file is the last entry: with 4 rows it is row 3.
        const int bianco = d->ExamplesListView()->model()->rowCount() - 1;
        const QModelIndex indice = d->ExamplesListView()->model()->index(bianco, 1);
        QTest::mouseClick(d->ExamplesListView()->viewport(),
                          Qt::LeftButton,
                          {},
                          d->ExamplesListView()->visualRect(indice).center());
        QTest::mouseClick(d->ButtonBox()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    guida.Aggiungi([](QWidget *modale) {
        auto *d = qobject_cast<DlgKorCartellaImpostazioniNuova *>(modale);
        ASSERT_NE(d, nullptr);
        QTest::mouseClick(d->ButtonBox()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    nuovo->trigger();
    QCoreApplication::processEvents();
    const QList<KorDataWindow *> finestre = principale->GetWindowManager()->korWindowList();
    return finestre.size() > prima ? finestre.last() : nullptr;
}

TabDatiView *ProgrammaCompanion::Pagina(KorDataWindow *finestra, int idTabella)
{
    return finestratest::ClicTab(finestra, idTabella);
}

// Types as a user does. For "12.50" the view gets "1" and the editor that opens gets "2.50". An
// empty text sends no first key, so no editor opens and the check on the focus fails.
void ProgrammaCompanion::Digita(TabDatiView *pagina, int riga, int ncd, const QString &testo)
{
    KorTableView *vista = pagina->GetTableView();
    KorTableModel *modello = pagina->GetModello();
    // The position depends on the view now shown, so the column must be part of it.
    const int colonna = modello->GetVista().GetPosByNcd(ncd);
    ASSERT_GE(colonna, 0) << ncd;
    // Without an active window the view gets no keyboard focus, and the editor could not be found
    // through the focus widget below.
    QApplication::setActiveWindow(vista->window());
    vista->setFocus();
    vista->setCurrentIndex(modello->index(riga, colonna));
    // The first key opens the editor, which takes the rest.
    QTest::keyClicks(vista, testo.left(1));
    QCoreApplication::processEvents();
    QWidget *editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor, vista) << "no editor opened";
    QTest::keyClicks(editor, testo.mid(1));
    // Return confirms the entry, and the events are then processed so that the caller can read the
    // result.
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
}

// Returns the text as the table displays it, looked up by the column's position in the current
// view.
QString ProgrammaCompanion::Cella(TabDatiView *pagina, int riga, int ncd)
{
    KorTableModel *modello = pagina->GetModello();
    return modello->index(riga, modello->GetVista().GetPosByNcd(ncd)).data().toString();
}

QAction *ProgrammaCompanion::Azione(QMenu *menu, const QString &testo)
{
    return finestratest::Azione(menu, testo);
}

QString ProgrammaCompanion::Percorso(const QString &nome) const
{
    return QDir(cartella.path()).filePath(nome);
}

QStringList ProgrammaCompanion::Messaggi() const
{
    return strumenti.Messaggi();
}

} // namespace companiontest
