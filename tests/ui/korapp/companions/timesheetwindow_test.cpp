// The time sheet as a user meets it: a new file made through the new-file
// dialog, shown in its window, a series created from the window's menu,
// times typed into the table, the recheck, saved with the file writer and
// read back.
#include "base/document/fabbricaapplicazioni.h"
#include "base/document/korcartella.h"
#include "base/document/tipofileapp.h"
#include "base/model/kortablemodel.h"
#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/table/basecolumns.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "korapp/rubrica/flexcolumns.h"
#include "korapp/rubrica/ftimesheet.h"
#include "system/cdate.h"
#include "system/clock.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiprogramma.h"
#include "tests/ui/dialoghitestsupport.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/korapp/accounting/finestreapplicazioni.h"
#include "ui/korapp/companions/flexbasewindow.h"
#include "ui/korvelplugins/kortableview.h"
#include "ui/korvelplugins/kortabwidget.h"
#include "ui/settings/dlgkorcartellacreanuova.h"
#include "ui/settings/dlgkorcartellaimpostazioninuova.h"
#include "ui/tablepage/tabdatiview.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QImage>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using C = FlexColumns;
using B = BaseColumns;

// Takes a time sheet through the two new-file dialogs, its window, the table editor, the recheck
// and the file reader, with the fixture's own members installed as the program's global services.
// The constructor registers the file type and the windows and hands out pointers to those members;
// the destructor closes windows and documents first and then withdraws the pointers.
// NuovoDalDialogo supplies the document, the window manager shows it, and the lookup helpers find
// the action, page or row to work on. This type value ties the steps together: it removes the
// registration from the factory and is compared with what the dialog reports as chosen.
const TipoFileApp kOrari(400, 600, TipoFileApp::VERSIONE_CORRENTE);

class FinestraOrari : public ::testing::Test
{
protected:
    // Old registrations of the type and of the windows are dropped before the new ones are made,
    // so what an earlier test in the process registered has no influence. The services receive
    // addresses of members, which binds them to the life of this fixture.
    FinestraOrari()
    {
        FabbricaApplicazioni::Rimuovi(kOrari);
        FTimesheet::Registra();
        KDWindowMangager::AzzeraRegistro();
        RegistraFinestreApplicazioni();
        WaitTool::SetInstance(&attesa);
        ToolMgr::SetWaitTool(&attesa);
        ToolMgr::SetImpostazioniBase(&impostazioni);
        ToolMgr::SetWindowManager(&finestre);
        // The area is given a size and shown because mouse clicks, focus and the grabbed image
        // further on need widgets that are laid out and visible.
        area.resize(1400, 800);
        area.show();
    }
    // Runs while the members still exist. Subwindows go before the documents they display, and the
    // global pointers are set to null before the objects behind them are destroyed; leaving one
    // set would give the next test a dangling service.
    ~FinestraOrari() override
    {
        qDeleteAll(area.findChildren<QMdiSubWindow *>());
        strumenti.ChiudiCartelle();
        CClock::Reset();
        KorCartMgr::SetDialogoCreaNuovaCartella(nullptr);
        KorCartMgr::SetDialogoNuovaCartella(nullptr);
        ToolMgr::SetWindowManager(nullptr);
        ToolMgr::SetImpostazioniBase(nullptr);
        ToolMgr::SetWaitTool(nullptr);
        WaitTool::SetInstance(nullptr);
        KDWindowMangager::AzzeraRegistro();
        FabbricaApplicazioni::Rimuovi(kOrari);
    }

    // Finds the entry by the text in column 1 and clicks the middle of its rectangle. Scrolling
    // comes first, since an entry outside the viewport has no point there to click. A missing text
    // records a failure but doesn't stop the caller.
    static void Clicca(QListView *vista, const QString &testo)
    {
        for (int r = 0; r < vista->model()->rowCount(); ++r) {
            const QModelIndex indice = vista->model()->index(r, 1);
            if (indice.data().toString() != testo)
                continue;
            vista->scrollTo(indice);
            QTest::mouseClick(
                vista->viewport(), Qt::LeftButton, {}, vista->visualRect(indice).center());
            return;
        }
        ADD_FAILURE() << "no entry " << testo.toStdString();
    }

    // A time sheet chosen in the new-file dialog, as a blank file.
    KorCartella *NuovoDalDialogo()
    {
        // Installed as the way to ask for a new file. The dialog is a local object, so its choice
        // can still be read after exec has returned; the values are copied out on Cancel too, and
        // the returned flag tells the two cases apart.
        KorCartMgr::SetDialogoCreaNuovaCartella(
            [](const ListaContCampo &, KorCartMgr::SceltaNuovaCartella &scelta) {
                DlgKorCartellaCreaNuova dialogo{ListaContCampo()};
                const bool accettato = dialogo.exec() == QDialog::Accepted;
                scelta.modello = dialogo.FileEsempio();
                scelta.tipo = dialogo.TipoFile();
                scelta.locale = dialogo.LocalePaese();
                return accettato;
            });
        DlgKorCartellaImpostazioniNuova::Installa();
        // Has to exist before the creation call, which blocks inside the modal dialogs. The two
        // steps are run in this order, first for the choice of file and then for its settings.
        korvel::GuidaModale guida(
            {[](QWidget *modale) {
                 auto *d = qobject_cast<DlgKorCartellaCreaNuova *>(modale);
                 // An ASSERT inside a step leaves that step alone; the surrounding method goes on.
                 ASSERT_NE(d, nullptr);
                 // The group comes first, because the file is looked up in the list as it stands
                 // after this click.
                 Clicca(d->GroupsListView(), QStringLiteral("Utilities"));
                 Clicca(d->FileListView(), QStringLiteral("Time sheet"));
                 // Checked while the dialog is still open, before OK turns the choice into a
                 // document.
                 EXPECT_EQ(d->TipoFile(), kOrari);
                 QTest::mouseClick(d->ButtonBox()->button(QDialogButtonBox::Ok), Qt::LeftButton);
             },
             [](QWidget *modale) {
                 auto *d = qobject_cast<DlgKorCartellaImpostazioniNuova *>(modale);
                 ASSERT_NE(d, nullptr);
                 QTest::mouseClick(d->ButtonBox()->button(QDialogButtonBox::Ok), Qt::LeftButton);
             }});
        // Returns once the dialogs are closed, so the steps given to guida have had their chance
        // to run by then.
        KorCartella *nuovo = strumenti.mgr.CreaNuovaKorCartella();
        // Zero steps left shows that both dialogs really appeared. A creation that skipped the
        // settings dialog would leave one.
        EXPECT_EQ(guida.Rimasti(), 0);
        return nuovo;
    }

    // The comparison is exact, so the text has to include the ampersand of the shortcut and the
    // trailing dots. It looks at the direct entries of the listed menus and doesn't descend into
    // submenus.
    static QAction *Azione(KorDataWindow *finestra, const QString &testo)
    {
        for (QMenu *menu : finestra->ListaMenu()) {
            for (QAction *voce : menu->actions()) {
                if (voce->text() == testo)
                    return voce;
            }
        }
        return nullptr;
    }

    // Returns the page only after clicking its tab, so that it is the one in front when keys and
    // mouse events follow. Tabs holding another kind of widget fail the cast and are passed over
    // before their table is touched; nullptr means that no tab shows the table.
    static TabDatiView *Pagina(KorDataWindow *finestra, int idTabella)
    {
        for (int i = 0; i < finestra->GetTabWidget()->count(); ++i) {
            auto *pagina = qobject_cast<TabDatiView *>(finestra->GetTabWidget()->widget(i));
            if (!pagina || pagina->GetTabDati()->GetId() != idTabella)
                continue;
            QTabBar *barra = finestra->GetTabWidget()->tabBar();
            QTest::mouseClick(barra, Qt::LeftButton, Qt::NoModifier, barra->tabRect(i).center());
            QCoreApplication::processEvents();
            return pagina;
        }
        return nullptr;
    }

    // Gives the zero-based index of the first row with this section, or -1. Month totals are found
    // this way because their position depends on how many rows come before them.
    static int RigaSezione(const KDTabDati *tabella, const QString &sezione)
    {
        const RigaList &righe = tabella->GetRighe();
        for (int i = 0; i < righe.Count(); ++i) {
            if (righe.At(i).CampoDatiGetRef(B::CD_BASE_SECTION) == sezione)
                return i;
        }
        return -1;
    }
    // Converts the date to its stored form for the comparison and returns the first match, or -1.
    static int RigaData(const KDTabDati *tabella, const QDate &data)
    {
        const RigaList &righe = tabella->GetRighe();
        for (int i = 0; i < righe.Count(); ++i) {
            if (righe.At(i).CampoDatiGetRef(C::CD_DATE) == CDate::FromQDate(data))
                return i;
        }
        return -1;
    }

    korvel::StrumentiProgramma<dlgtest::DialoghiProva> strumenti;
    ImpostazioniBase impostazioni;
    WaitTool attesa;
    QMdiArea area;
    // Takes the address of area, so it is declared after it: members are built in this order and
    // destroyed in reverse, and the manager goes before the area it points to.
    KDWindowMangager finestre{&area};
    // Removes the directory with the saved file when the fixture ends.
    QTemporaryDir cartella;
};

TEST_F(FinestraOrari, a_new_time_sheet_gets_a_series_typed_times_and_reads_back_the_same)
{
    // Monday 2 January 2017 is today.
    CClock::SetFixed(QDateTime(QDate(2017, 1, 2), QTime(9, 0)));
    KorCartella *documento = NuovoDalDialogo();
    ASSERT_NE(documento, nullptr);
    auto *app = qobject_cast<FTimesheet *>(documento->GetApplicazione());
    ASSERT_NE(app, nullptr);
    // The document was created without a window here, so the test asks the window manager for one.
    // The class name checked next shows that the registry picked the time sheet's own window.
    auto *finestra = qobject_cast<KorDataWindow *>(finestre.showKorWindow(documento));
    ASSERT_NE(finestra, nullptr);
    EXPECT_STREQ(finestra->metaObject()->className(), "FTimesheetWindow");
    finestra->resize(1400, 800);
    TabDatiView *pagina = Pagina(finestra, FTimesheet::ID_TAB_TIMESHEET);
    ASSERT_NE(pagina, nullptr);
    KDTabDati *tabella = documento->GetDataUnit(FTimesheet::ID_TAB_TIMESHEET);

    QAction *serie = Azione(finestra, QStringLiteral("&Create time series..."));
    ASSERT_NE(serie, nullptr);
    ASSERT_TRUE(serie->isEnabled());
    serie->trigger();
    QCoreApplication::processEvents();
    const int lunedi = RigaData(tabella, QDate(2017, 1, 2));
    const int gennaio = RigaSezione(tabella, QStringLiteral("MonthTotal_201701"));
    // An exact position, since the row serves as the target of the typing and its successor as the
    // counterpart in the colour check.
    ASSERT_EQ(lunedi, 4);
    ASSERT_GT(gennaio, lunedi);
    EXPECT_EQ(tabella->GetRighe().Count(), 404);

    KorTableView *vista = pagina->GetTableView();
    KorTableModel *modello = pagina->GetModello();
    // Translates a column identifier into its position in the model's current view; the row number
    // is the same in table and model.
    const auto indice = [modello](int riga, int ncd) {
        return modello->index(riga, modello->GetVista().GetPosByNcd(ncd));
    };
    EXPECT_EQ(indice(lunedi, B::CD_BASE_DESCRIPTION).data().toString(), QStringLiteral("Monday"));
    EXPECT_EQ(indice(1, B::CD_BASE_DESCRIPTION).data().toString(), QStringLiteral("Year 2017"));

    QApplication::setActiveWindow(vista->window());
    // Without an active window QApplication reports no focus widget, and the editor couldn't be
    // found after typing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(vista->window()));
    vista->setFocus();
    // Makes the cell current, sends the text to the table and then treats whichever widget has the
    // focus as the editor; Return in it commits the value. The row is fixed to Monday. The ASSERT
    // ends this call alone, and the checks after the typing would show the missing value.
    const auto Scrivi = [&](int ncd, const QString &testo) {
        vista->setCurrentIndex(indice(lunedi, ncd));
        QTest::keyClicks(vista, testo);
        QCoreApplication::processEvents();
        QWidget *editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    };
    Scrivi(C::CD_TIME_START1, QStringLiteral("8"));
    Scrivi(C::CD_TIME_STOP1, QStringLiteral("12:00"));
    Scrivi(C::CD_TIME_START2, QStringLiteral("13:00"));
    Scrivi(C::CD_TIME_STOP2, QStringLiteral("17:30:40"));
    Scrivi(C::CD_TIME_DUEDAY_TYPE, QStringLiteral("ds"));
    Scrivi(C::CD_TIME_DUEDAY, QStringLiteral("8:00"));
    // The display is normalised: "8" reads 8:00, 17:30:40 reads 17:30 and "ds" reads DS.
    EXPECT_EQ(indice(lunedi, C::CD_TIME_START1).data().toString(), QStringLiteral("8:00"));
    EXPECT_EQ(indice(lunedi, C::CD_TIME_STOP2).data().toString(), QStringLiteral("17:30"));
    EXPECT_EQ(indice(lunedi, C::CD_TIME_DUEDAY_TYPE).data().toString(), QStringLiteral("DS"));

    QAction *ricontrolla = Azione(finestra, QStringLiteral("&Recheck all..."));
    ASSERT_NE(ricontrolla, nullptr);
    ricontrolla->trigger();
    QCoreApplication::processEvents();
    // Monday's spans of 4:00 and 4:30 add up to 8:30, which is 0:30 above the 8:00 due. No other
    // day has times, so January shows the same three figures, and the row at gennaio + 2 shows a
    // difference of 0:00 rather than a blank.
    const struct
    {
        int riga;
        int ncd;
        const char *testo;
    } celle[] = {
        {lunedi, C::CD_TIME_DAY_TOTAL, "8:30"},
        {lunedi, C::CD_TIME_DUE_DIFFERENCE, "0:30"},
        {lunedi, C::CD_TIME_DUE_DIFFERENCE_CUMULATED, "0:30"},
        {gennaio, C::CD_TIME_DAY_TOTAL, "8:30"},
        {gennaio, C::CD_TIME_DUEDAY, "8:00"},
        {gennaio, C::CD_TIME_DUE_DIFFERENCE, "0:30"},
        {gennaio + 2, C::CD_TIME_DUE_DIFFERENCE, "0:00"},
    };
    for (const auto &c : celle)
        EXPECT_EQ(indice(c.riga, c.ncd).data().toString(), QLatin1String(c.testo))
            << c.riga << " " << c.ncd;
    // Worked is a column of the complete view.
    EXPECT_EQ(tabella->GetRighe().At(lunedi).CampoDatiGetString(C::CD_TIME_WORKED_TOTAL),
              QStringLiteral("8:30"));

    // Today's row is drawn on yellow, the next day's not.
    vista->setCurrentIndex(indice(1, B::CD_BASE_NOTES));
    // The current cell was set to row 1 and the table is scrolled to its top, so Monday and the
    // day after are in the picture without the highlight of the current cell on them.
    vista->scrollTo(indice(0, B::CD_BASE_NOTES));
    QCoreApplication::processEvents();
    const QImage immagine = vista->viewport()->grab().toImage();
    // Scales the centre of the cell by the device pixel ratio, because the image may have more
    // pixels than the widget has logical units: with 1.5, (100, 40) becomes (150, 60).
    const auto Sfondo = [&](int riga) {
        const QRect cella = vista->visualRect(indice(riga, B::CD_BASE_NOTES));
        return immagine.pixelColor(cella.center() * immagine.devicePixelRatio());
    };
    EXPECT_EQ(Sfondo(lunedi), QColor(Qt::yellow));
    EXPECT_NE(Sfondo(lunedi + 1), QColor(Qt::yellow));

    // Saved with the file writer and read back: the same rows, shown again.
    const RigaList prima = tabella->GetRighe();
    const QString percorso = QDir(cartella.path()).filePath(QStringLiteral("times.ac2"));
    ASSERT_TRUE(documento->SalvaFile(percorso, false, false));
    // The windows are deleted before their document is closed. From here on pagina, vista, modello
    // and the lambdas that use them must not be touched.
    qDeleteAll(area.findChildren<QMdiSubWindow *>());
    strumenti.mgr.ChiudiCartella(documento, false);
    KorCartella *riletto =
        strumenti.mgr.LeggiDaFile(percorso, QString(), false, false, false, false, false);
    ASSERT_NE(riletto, nullptr);
    auto *riaperta = qobject_cast<KorDataWindow *>(finestre.showKorWindow(riletto));
    ASSERT_NE(riaperta, nullptr);
    EXPECT_STREQ(riaperta->metaObject()->className(), "FTimesheetWindow");
    KDTabDati *rilette = riletto->GetDataUnit(FTimesheet::ID_TAB_TIMESHEET);
    ASSERT_NE(rilette, nullptr);
    // Stops the test on a different count, since the loop reads both lists with the same index.
    ASSERT_EQ(rilette->GetRighe().Count(), prima.Count());
    for (int i = 0; i < prima.Count(); ++i) {
        const TipoRiga &riga = rilette->GetRighe().At(i);
        // Beyond the fields, a row carries a mark and a protection that the file must keep as
        // well, so they are compared separately.
        EXPECT_TRUE(riga.GetCampiDati() == prima.At(i).GetCampiDati()) << i;
        EXPECT_EQ(riga.GetMarkId(), prima.At(i).GetMarkId()) << i;
        EXPECT_EQ(riga.protezione, prima.At(i).protezione) << i;
    }
}

} // namespace
