// The time sheet as a user meets it: a new file from the main window's
// new-file dialog, a series created from the window's menu, times typed into
// the table, the recheck, today's colour, saved with the file writer and
// opened again from the File menu.
#include "base/document/korcartella.h"
#include "base/model/kortablemodel.h"
#include "base/table/basecolumns.h"
#include "base/table/kdtabdati.h"
#include "korapp/companions/flex/flexcolumns.h"
#include "korapp/companions/timesheet/ftimesheet.h"
#include "system/cdate.h"
#include "system/clock.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/korapp/companions/companionwindowstestsupport.h"
#include "ui/docwindow/kordatawindow.h"
#include "ui/korvelplugins/kortableview.h"
#include "ui/tablepage/tabdatiview.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using C = FlexColumns;
using B = BaseColumns;
using companiontest::ProgrammaCompanion;

// Drives the time sheet window through one pass from creation to reopening, with
// ProgrammaCompanion doing the clicking and typing. Menu actions are found by their text, input
// goes into the page, and results are read either as the page displays them or from the rows of
// the table behind it. Row numbers are looked up once, after the series is created, and serve the
// remaining steps, so nothing in between may insert, remove or reorder rows. The first document's
// window, page and table are plain pointers that end with its closing; after that the test works
// with the saved path, the kept row list and the reopened window.
class FinestraOrari : public ::testing::Test
{
protected:
    // The fixed time is set through static calls and outlives the test. Resetting it in the
    // destructor also covers a test body that an ASSERT left early; later tests in the process
    // would otherwise still run in January 2017.
    ~FinestraOrari() override { CClock::Reset(); }

    // Asks the window's menus in list order and takes the first hit. nullptr means that no menu
    // has the text, so callers assert the result before triggering it.
    static QAction *DalMenu(KorDataWindow *finestra, const QString &testo)
    {
        for (QMenu *menu : finestra->ListaMenu()) {
            if (QAction *azione = ProgrammaCompanion::Azione(menu, testo))
                return azione;
        }
        return nullptr;
    }
    static int Riga(const KDTabDati *tabella, int ncd, const QString &testo)
    {
        // Compares the stored field, not the displayed text, from the top down. The zero-based
        // index of the first match also serves as the row number for the page; -1 stands for no
        // match.
        const RigaList &righe = tabella->GetRighe();
        for (int i = 0; i < righe.Count(); ++i) {
            if (righe.At(i).CampoDatiGetRef(ncd) == testo)
                return i;
        }
        return -1;
    }

    ProgrammaCompanion programma;
};

TEST_F(FinestraOrari, a_new_time_sheet_gets_a_series_typed_times_and_reads_back_the_same)
{
    // Monday 2 January 2017 is today.
    CClock::SetFixed(QDateTime(QDate(2017, 1, 2), QTime(9, 0)));
    KorDataWindow *finestra = programma.NuovoDaMenu(QStringLiteral("Time sheet"));
    ASSERT_NE(finestra, nullptr);
    EXPECT_STREQ(finestra->metaObject()->className(), "FTimesheetWindow");
    KorCartella *documento = finestra->GetCartella();
    ASSERT_NE(qobject_cast<FTimesheet *>(documento->GetApplicazione()), nullptr);
    TabDatiView *pagina = ProgrammaCompanion::Pagina(finestra, FTimesheet::ID_TAB_TIMESHEET);
    ASSERT_NE(pagina, nullptr);
    KDTabDati *tabella = documento->GetDataUnit(FTimesheet::ID_TAB_TIMESHEET);

    QAction *serie = DalMenu(finestra, QStringLiteral("&Create time series..."));
    ASSERT_NE(serie, nullptr);
    ASSERT_TRUE(serie->isEnabled());
    serie->trigger();
    // Lets events queued by the action run before the table is inspected.
    QCoreApplication::processEvents();
    EXPECT_TRUE(documento->IsModificata());
    EXPECT_EQ(tabella->GetRighe().Count(), 404);
    // The search compares stored values, so the date is first brought into the table's own form by
    // CDate.
    const int lunedi = Riga(tabella, C::CD_DATE, CDate::FromQDate(QDate(2017, 1, 2)));
    const int gennaio = Riga(tabella, B::CD_BASE_SECTION, QStringLiteral("MonthTotal_201701"));
    const int anno = Riga(tabella, B::CD_BASE_SECTION, QStringLiteral("YearTotal_2017"));
    // Fixed exactly because neighbouring rows are addressed from it: lunedi + 1 is used below as
    // the day after Monday.
    ASSERT_EQ(lunedi, 4);
    ASSERT_GT(gennaio, lunedi);
    // Captures the page pointer by value, so the lambda is usable only until the document is
    // closed.
    const auto Cella = [pagina](int riga, int ncd) {
        return ProgrammaCompanion::Cella(pagina, riga, ncd);
    };
    EXPECT_EQ(Cella(1, B::CD_BASE_DESCRIPTION), QStringLiteral("Year 2017"));
    EXPECT_EQ(Cella(lunedi, B::CD_BASE_DESCRIPTION), QStringLiteral("Monday"));

    // Three of the inputs differ from what the cell shows afterwards: "8" becomes 8:00, 17:30:40
    // loses its seconds and "ds" turns into capitals.
    ProgrammaCompanion::Digita(pagina, lunedi, C::CD_TIME_START1, QStringLiteral("8"));
    ProgrammaCompanion::Digita(pagina, lunedi, C::CD_TIME_STOP1, QStringLiteral("12:00"));
    ProgrammaCompanion::Digita(pagina, lunedi, C::CD_TIME_START2, QStringLiteral("13:00"));
    ProgrammaCompanion::Digita(pagina, lunedi, C::CD_TIME_STOP2, QStringLiteral("17:30:40"));
    ProgrammaCompanion::Digita(pagina, lunedi, C::CD_TIME_DUEDAY_TYPE, QStringLiteral("ds"));
    ProgrammaCompanion::Digita(pagina, lunedi, C::CD_TIME_DUEDAY, QStringLiteral("8:00"));
    EXPECT_EQ(Cella(lunedi, C::CD_TIME_START1), QStringLiteral("8:00"));
    EXPECT_EQ(Cella(lunedi, C::CD_TIME_STOP2), QStringLiteral("17:30"));
    EXPECT_EQ(Cella(lunedi, C::CD_TIME_DUEDAY_TYPE), QStringLiteral("DS"));

    QAction *ricontrolla = DalMenu(finestra, QStringLiteral("&Recheck all..."));
    ASSERT_NE(ricontrolla, nullptr);
    ricontrolla->trigger();
    QCoreApplication::processEvents();
    // 8:00 to 12:00 gives 4:00 and 13:00 to 17:30 gives 4:30, together 8:30; less the 8:00 due,
    // 0:30 remains. Monday is the one day with times, so the January and year rows repeat its
    // figures, while the following day and the row at gennaio + 3 stay blank.
    const struct
    {
        int riga;
        int ncd;
        const char *testo;
    } celle[] = {
        {lunedi, C::CD_TIME_DAY_TOTAL, "8:30"},
        {lunedi, C::CD_TIME_DUE_DIFFERENCE, "0:30"},
        {lunedi, C::CD_TIME_DUE_DIFFERENCE_CUMULATED, "0:30"},
        {lunedi + 1, C::CD_TIME_DUE_DIFFERENCE_CUMULATED, ""},
        {gennaio, C::CD_TIME_DAY_TOTAL, "8:30"},
        {gennaio, C::CD_TIME_DUEDAY, "8:00"},
        {gennaio, C::CD_TIME_DUE_DIFFERENCE, "0:30"},
        {gennaio + 3, C::CD_TIME_DUE_DIFFERENCE, ""},
        {anno, C::CD_TIME_DUE_DIFFERENCE, "0:30"},
    };
    for (const auto &c : celle)
        EXPECT_EQ(Cella(c.riga, c.ncd), QLatin1String(c.testo)) << c.riga << " " << c.ncd;
    // Worked is shown by the complete view.
    ASSERT_TRUE(ProgrammaCompanion::ClicVista(pagina, Flex::VISTA_COMPLETA));
    EXPECT_EQ(Cella(lunedi, C::CD_TIME_WORKED_TOTAL), QStringLiteral("8:30"));
    EXPECT_EQ(Cella(gennaio, C::CD_TIME_WORKED_TOTAL), QStringLiteral("8:30"));
    // Back to the base view before the drawing check, because column positions depend on the view
    // in use.
    ASSERT_TRUE(ProgrammaCompanion::ClicVista(pagina, Flex::VISTA_BASE));

    // Today's row is drawn on yellow, the next day's not.
    KorTableView *vista = pagina->GetTableView();
    KorTableModel *modello = pagina->GetModello();
    // The model wants a position within the current view, which GetPosByNcd derives from the
    // column identifier.
    const auto indice = [modello](int riga, int ncd) {
        return modello->index(riga, modello->GetVista().GetPosByNcd(ncd));
    };
    // Moves the current cell to row 1, away from rows 4 and 5 whose colours are sampled, so that
    // the highlight of the current cell can't be taken for their background.
    vista->setCurrentIndex(indice(1, B::CD_BASE_NOTES));
    vista->scrollTo(indice(0, B::CD_BASE_NOTES));
    QCoreApplication::processEvents();
    const QImage immagine = vista->viewport()->grab().toImage();
    // visualRect answers in logical pixels while the grabbed image has device pixels. At a ratio
    // of 2, a centre at (100, 50) is read at (200, 100).
    const auto Sfondo = [&](int riga) {
        const QRect cella = vista->visualRect(indice(riga, B::CD_BASE_NOTES));
        return immagine.pixelColor(cella.center() * immagine.devicePixelRatio());
    };
    EXPECT_EQ(Sfondo(lunedi), QColor(Qt::yellow));
    EXPECT_NE(Sfondo(lunedi + 1), QColor(Qt::yellow));

    // Saved with the file writer and opened again: the same rows.
    const RigaList prima = tabella->GetRighe();
    const QString percorso = programma.Percorso(QStringLiteral("times.ac2"));
    ASSERT_TRUE(documento->SalvaFile(percorso, false, false));
    // tabella belongs to the document that ends here, which is why the rows to compare were put in
    // a list beforehand.
    programma.strumenti.mgr.ChiudiCartella(documento, false);
    QCoreApplication::processEvents();
    KorDataWindow *riaperta = programma.ApriDaMenu(percorso);
    ASSERT_NE(riaperta, nullptr);
    EXPECT_STREQ(riaperta->metaObject()->className(), "FTimesheetWindow");
    KDTabDati *rilette = riaperta->GetCartella()->GetDataUnit(FTimesheet::ID_TAB_TIMESHEET);
    ASSERT_NE(rilette, nullptr);
    // Fatal on purpose of the loop below, which uses one index for both lists and would run past
    // the shorter one.
    ASSERT_EQ(rilette->GetRighe().Count(), prima.Count());
    for (int i = 0; i < prima.Count(); ++i) {
        const TipoRiga &riga = rilette->GetRighe().At(i);
        EXPECT_TRUE(riga.GetCampiDati() == prima.At(i).GetCampiDati()) << i;
        EXPECT_EQ(riga.GetMarkId(), prima.At(i).GetMarkId()) << i;
        EXPECT_EQ(riga.protezione, prima.At(i).protezione) << i;
        EXPECT_EQ(riga.interruzionePagina, prima.At(i).interruzionePagina) << i;
    }
    TabDatiView *riletta = ProgrammaCompanion::Pagina(riaperta, FTimesheet::ID_TAB_TIMESHEET);
    ASSERT_NE(riletta, nullptr);
    // The difference is displayed without another recheck, so it comes back with the file. lunedi
    // still fits because the rows were just found equal.
    EXPECT_EQ(ProgrammaCompanion::Cella(riletta, lunedi, C::CD_TIME_DUE_DIFFERENCE),
              QStringLiteral("0:30"));
}

} // namespace
