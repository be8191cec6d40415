// The time-sheet application over documents made by the application factory
// and, where the stored form matters, saved with the document writer.
#include "korapp/companions/timesheet/ftimesheet.h"

#include "base/document/fabbricaapplicazioni.h"
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/storiaundo.h"
#include "base/document/tipofileapp.h"
#include "base/model/smartlistmodel.h"
#include "base/services/infomessages.h"
#include "base/table/basecolumns.h"
#include "base/table/formatotesto.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/marksdefinition.h"
#include "base/table/stileriga.h"
#include "base/table/strueseguimacro.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "korapp/companions/flex/flexcolumns.h"
#include "system/cdate.h"
#include "system/clock.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiprogramma.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using C = FlexColumns;
using B = BaseColumns;
using Campi = QList<QPair<int, QString>>;

// The document type under which the factory is told to build a time sheet. Registering, removing
// and creating must all use this same value, or the new document would not get the application
// under test.
const TipoFileApp kOrari(400, 600, TipoFileApp::VERSIONE_CORRENTE);

// Dates written into rows and dates expected from them go through the same conversion, so the
// tests do not depend on how a date cell is stored.
QString Data(int anno, int mese, int giorno)
{
    return CDate::FromQDate(QDate(anno, mese, giorno));
}

// Gives each test a new time-sheet document with its application and table. A typical test fills
// the table with Righe, calls Ricalcola on the application and reads the results with Cella; rows
// are named by their position in the base list.
class FoglioOre : public ::testing::Test
{
protected:
    FoglioOre()
    {
        // The register of applications is shared by the whole program, so an entry left under this
        // type is removed before the time sheet registers itself. It has to be registered before
        // the document is created, as the factory is asked at that moment.
        FabbricaApplicazioni::Rimuovi(kOrari);
        FTimesheet::Registra();
        documento = strumenti.mgr.CreaNuovaCartellaDialogo(ParametriNuovaCartella(kOrari), false);
        // A constructor cannot stop a test with a fatal assertion, so failures are kept as null
        // pointers. That is why the tests begin by asserting that app is not null.
        app = documento ? qobject_cast<FTimesheet *>(documento->GetApplicazione()) : nullptr;
        tabella = documento ? documento->GetDataUnit(FTimesheet::ID_TAB_TIMESHEET) : nullptr;
    }
    ~FoglioOre() override
    {
        // Documents are closed while their application type is still registered. The clock is put
        // back because several tests fix it, and a fixed time would otherwise pass on to the next
        // test.
        strumenti.ChiudiCartelle();
        CClock::Reset();
        FabbricaApplicazioni::Rimuovi(kOrari);
    }

    // The table's rows become these.
    void Righe(const QList<Campi> &righe)
    {
        // Works on the table's own list and replaces what the document started with, its one empty
        // row included. Only the given cells are stored: totals, rules and descriptions appear
        // when the test recalculates.
        RigaList &lista = tabella->GetRigaList(RigaList::IdListaBase);
        lista.Clear();
        for (const Campi &campi : righe) {
            TipoRiga riga;
            for (const auto &campo : campi)
                riga.CampoDatiSetString(campo.first, campo.second);
            lista.AppendRiga(riga, true);
        }
    }
    // The reference points into the table's own list, so it should be read again after rows have
    // been added, removed or undone.
    const TipoRiga &Riga(int indice) const
    {
        return tabella->GetRigaList(RigaList::IdListaBase).At(indice);
    }
    QString Cella(int riga, int ncd) const { return Riga(riga).CampoDatiGetString(ncd); }
    int Numero() const { return tabella->GetRigaList(RigaList::IdListaBase).Count(); }
    // An unknown name gives -1 and not 0, since 0 is what the tests expect of a row without a
    // mark. A misspelt or missing mark therefore fails instead of passing as unmarked.
    int Marca(const char *nome) const { return app->GetMarche().value(QLatin1String(nome), -1); }

    korvel::StrumentiProgramma<> strumenti;
    QTemporaryDir cartella;
    // These three pointers are not owned here: the document belongs to the manager in strumenti
    // and goes when that closes its documents. A test that closes and reopens the document has to
    // set all three again.
    KorCartella *documento = nullptr;
    FTimesheet *app = nullptr;
    KDTabDati *tabella = nullptr;
};

// Compares the two views with each other: every column of the base view must be visible in the
// complete one, while the base view hides eleven. A column added to the base view changes the
// count of 29, and perhaps the position of the last one checked.
TEST_F(FoglioOre, a_new_document_has_the_journal_table_with_its_two_views)
{
    ASSERT_NE(app, nullptr);
    ASSERT_NE(tabella, nullptr);
    EXPECT_EQ(documento->GetIdTabellaIniziale(), FTimesheet::ID_TAB_TIMESHEET);
    EXPECT_EQ(Numero(), 1);
    const Vista base = tabella->GetListaViste().GetVista(Flex::VISTA_BASE);
    const Vista completa = tabella->GetListaViste().GetVista(Flex::VISTA_COMPLETA);
    ASSERT_EQ(base.Count(), 29);
    EXPECT_EQ(base.GetColonna(0).GetNrCampoDati(), B::CD_BASE_SECTION);
    EXPECT_EQ(base.GetColonna(1).GetNrCampoDati(), C::CD_DATE);
    EXPECT_EQ(base.GetColonna(28).GetNrCampoDati(), C::CD_TIME_SPLIT_2);
    EXPECT_EQ(base.GetColonnaByNcd(C::CD_DATE).GetFormato(), QStringLiteral("dd mmm"));
    EXPECT_TRUE(completa.GetColonnaByNcd(C::CD_DATE).GetFormato().isEmpty());
    // Collects the hidden columns in the order of the view, so the expected list fixes their order
    // as well as their choice.
    QList<int> nascoste;
    for (const TipoColonna &colonna : base.GetColonne()) {
        if (!colonna.IsVisible())
            nascoste << colonna.GetNrCampoDati();
        EXPECT_TRUE(completa.GetColonnaByNcd(colonna.GetNrCampoDati()).IsVisible())
            << colonna.GetNrCampoDati();
    }
    EXPECT_EQ(nascoste,
              (QList<int>{B::CD_BASE_SECTION,
                          C::CD_TIME_WORK1,
                          C::CD_TIME_WORK2,
                          C::CD_TIME_START4,
                          C::CD_TIME_STOP4,
                          C::CD_TIME_START5,
                          C::CD_TIME_STOP5,
                          C::CD_TIME_WORKED_TOTAL,
                          C::CD_TIME_ABSENCE_TOTAL,
                          C::CD_TIME_SPLIT_1,
                          C::CD_TIME_SPLIT_2}));
    EXPECT_TRUE(base.GetColonnaByNcd(B::CD_BASE_SECTION).IsUserProtetto());
    EXPECT_TRUE(base.GetColonnaByNcd(B::CD_BASE_DESCRIPTION).IsDiSistemaProtetto());
}

TEST_F(FoglioOre, section_keys_pair_the_calendar_year_with_the_period)
{
    ASSERT_NE(app, nullptr);
    // A key is the code, an underscore and the period in digits: 5 March 2017 gives 2017, 201703
    // or 20170305. Weeks take the calendar year with the ISO week number, so 1 January and 31
    // December 2017 both give 201752. A code without a period comes back unchanged, and an invalid
    // date gives an empty key for every code tried, even for AllTotal, which needs no date.
    const struct
    {
        const char *codice;
        QDate data;
        const char *chiave;
    } casi[] = {
        {"YearStart", QDate(2017, 3, 5), "YearStart_2017"},
        {"MonthTotal", QDate(2017, 3, 5), "MonthTotal_201703"},
        {"DayTotal", QDate(2017, 3, 5), "DayTotal_20170305"},
        {"WeekTotal", QDate(2017, 5, 17), "WeekTotal_201720"},
        // ISO week 52 of 2016, but the calendar year's key.
        {"WeekTotal", QDate(2017, 1, 1), "WeekTotal_201752"},
        {"WeekTotal", QDate(2017, 12, 31), "WeekTotal_201752"},
        {"AllTotal", QDate(2017, 3, 5), "AllTotal"},
        {"Other", QDate(2017, 3, 5), "Other"},
        {"YearStart", QDate(), ""},
        {"AllTotal", QDate(), ""},
    };
    for (const auto &c : casi)
        EXPECT_EQ(app->ChiaveSezione(QLatin1String(c.codice), c.data), QLatin1String(c.chiave))
            << c.codice << " " << c.data.toString().toStdString();
}

TEST_F(FoglioOre, typed_times_are_normalised_by_column)
{
    ASSERT_NE(app, nullptr);
    // Fixes the present time for the point, which stands for now in a clock column: 10:17:42 must
    // be stored as 10:17, with the seconds dropped and not rounded up.
    CClock::SetFixed(QDateTime(QDate(2017, 5, 2), QTime(10, 17, 42)));
    // Durations and clock times follow different rules. A duration may be negative, and a bare 8
    // means 8:00; a clock time beyond a day wraps, 25:30 becoming 1:30, but 24:00 itself stays.
    // Codes are put in capitals, an empty text stays empty, and notes are not touched. The last
    // case uses the same column number in table 100 and must come back unchanged, so the table id
    // has to be checked before the column.
    const struct
    {
        int idTabella;
        int ncd;
        const char *scritto;
        const char *salvato;
    } casi[] = {
        {111, C::CD_TIME_WORK1, "7:45:30", "7:45"},
        {111, C::CD_TIME_DUEDAY, "-1:30", "-1:30"},
        {111, C::CD_TIME_ABSENCE_VACATION, "8", "8:00"},
        {111, C::CD_TIME_START1, "8:00", "8:00"},
        {111, C::CD_TIME_STOP2, "25:30", "1:30"},
        {111, C::CD_TIME_START1, "24:00", "24:00"},
        {111, C::CD_TIME_SPLIT_1, "12:59:59", "12:59"},
        {111, C::CD_TIME_START1, ".", "10:17"},
        // A point is a time only in the clock columns.
        {111, C::CD_TIME_WORK1, ".", "0:00"},
        {111, C::CD_TIME_DAYTYPE, "w3", "W3"},
        {111, C::CD_TIME_DUEDAY_TYPE, "gs", "GS"},
        {111, C::CD_TIME_START1, "", ""},
        {111, B::CD_BASE_NOTES, "8:00:30 w", "8:00:30 w"},
        {100, C::CD_TIME_WORK1, "7:45:30", "7:45:30"},
    };
    for (const auto &c : casi) {
        // Passed on as a variable because the application writes the corrected text back into it;
        // nothing is stored in the table by this test.
        QString testo = QLatin1String(c.scritto);
        app->CampoModificato(
            PosizioneCella(
                c.idTabella, RigaList::IdListaBase, 0, c.ncd, PosizioneCella::OP_MODIFICA_CELLA),
            testo);
        EXPECT_EQ(testo, QLatin1String(c.salvato)) << c.ncd << " " << c.scritto;
    }
}

TEST_F(FoglioOre, the_2017_series_is_appended_as_one_undo_step)
{
    ASSERT_NE(app, nullptr);
    // Cleared first, so that the flag found after the call can only come from the series.
    documento->SetModificata(false);
    ASSERT_TRUE(app->CreaSerieTemporale());
    EXPECT_TRUE(documento->IsModificata());
    // The empty row the table had, 365 days, 12 month openings and totals,
    // 11 empty rows before the months after January, a year opening and
    // total, the grand total.
    ASSERT_EQ(Numero(), 1 + 365 + 24 + 11 + 2 + 1);
    // The rows that follow can be counted out: 0 is the old empty row, 1 opens the year, 2 opens
    // January, 3 to 33 are its 31 days, 34 is its total, 35 is empty and 36 opens February. From
    // the end, the last four are 31 December and the totals of month, year and everything.
    const auto Sezione = [this](int i) {
        return Cella(i, B::CD_BASE_SECTION);
    };
    EXPECT_TRUE(Riga(0).IsVuota());
    EXPECT_EQ(Sezione(1), QStringLiteral("YearStart_2017"));
    EXPECT_EQ(Cella(1, B::CD_BASE_DESCRIPTION), QStringLiteral("Year 2017"));
    EXPECT_EQ(Sezione(2), QStringLiteral("MonthStart_201701"));
    EXPECT_EQ(Cella(2, B::CD_BASE_DESCRIPTION), QStringLiteral("January"));
    EXPECT_FALSE(Riga(2).interruzionePagina);
    EXPECT_EQ(Cella(3, C::CD_DATE), Data(2017, 1, 1));
    EXPECT_EQ(Cella(3, B::CD_BASE_DESCRIPTION), QStringLiteral("Sunday"));
    EXPECT_TRUE(Sezione(3).isEmpty());
    EXPECT_EQ(Cella(33, C::CD_DATE), Data(2017, 1, 31));
    EXPECT_EQ(Sezione(34), QStringLiteral("MonthTotal_201701"));
    EXPECT_EQ(Cella(34, B::CD_BASE_DESCRIPTION), QStringLiteral("Total January"));
    EXPECT_TRUE(Riga(35).IsVuota());
    EXPECT_EQ(Sezione(36), QStringLiteral("MonthStart_201702"));
    // Months after January begin on a new page; January does not, as it follows the opening of the
    // year directly.
    EXPECT_TRUE(Riga(36).interruzionePagina);
    EXPECT_EQ(Cella(37, C::CD_DATE), Data(2017, 2, 1));
    const int n = Numero();
    EXPECT_EQ(Cella(n - 4, C::CD_DATE), Data(2017, 12, 31));
    EXPECT_EQ(Sezione(n - 3), QStringLiteral("MonthTotal_201712"));
    EXPECT_EQ(Sezione(n - 2), QStringLiteral("YearTotal_2017"));
    EXPECT_EQ(Cella(n - 2, B::CD_BASE_DESCRIPTION), QStringLiteral("Total 2017"));
    EXPECT_EQ(Sezione(n - 1), QStringLiteral("AllTotal"));
    EXPECT_EQ(Cella(n - 1, B::CD_BASE_DESCRIPTION), QStringLiteral("Total all"));
    // Starts at 1 to leave out the empty row that was there before. A row has a section code
    // exactly when it is protected and bold, so days and empty rows between months must be
    // neither.
    for (int i = 1; i < n; ++i) {
        const bool sezione = !Sezione(i).isEmpty();
        EXPECT_EQ(Riga(i).protezione, sezione ? 1 : 0) << i;
        EXPECT_EQ((Riga(i).stile & StileRiga::Grassetto) != 0, sezione) << i;
    }
    // Empty totals show zero in every summed column.
    for (int ncd : app->GetColonneSommate())
        EXPECT_EQ(Cella(n - 1, ncd), QStringLiteral("0:00")) << ncd;

    StoriaUndo *storia = documento->GetStoriaUndo();
    ASSERT_NE(storia, nullptr);
    // The 403 new rows count as one step, so a single undo must take them all away and leave the
    // one row of the start.
    EXPECT_EQ(storia->GetNumeroUndo(), 1);
    EXPECT_EQ(storia->GetTestoUndo(), QStringLiteral("Insert/Add rows"));
    ASSERT_TRUE(storia->Annulla());
    EXPECT_EQ(Numero(), 1);

    // A second run appends a second series after the first.
    ASSERT_TRUE(app->CreaSerieTemporale());
    ASSERT_TRUE(app->CreaSerieTemporale());
    // The first series was undone, so two runs give 1 + 2 * 403 = 807 rows. Rows 1 to 403 are the
    // first series and row 404 opens the second; a repeated year is neither merged nor refused.
    EXPECT_EQ(Numero(), 1 + 2 * 403);
    EXPECT_EQ(Cella(404, B::CD_BASE_SECTION), QStringLiteral("YearStart_2017"));
}

// One dated row per case, each on its own day, the due time kept as typed (DS).
TEST_F(FoglioOre, each_day_gets_its_worked_absence_total_and_difference)
{
    ASSERT_NE(app, nullptr);
    const QString ds = QStringLiteral("DS");
    // Worked time is the sum of the pairs: 8:00 to 12:00 and 13:00 to 17:30 make 8:30, which
    // against 8:00 due leaves 0:30. A stop without a start counts from midnight. A start before
    // the stop of the pair just before it is an error, but an empty pair in between lifts that
    // rule, so 10:00 may follow 12:00. In an error the worked time stays empty while the due time
    // still counts, giving -8:00.
    const struct
    {
        const char *nome;
        Campi campi;
        // Empty and "0:00" are different results here: a start without a stop has worked 0:00 but
        // an empty total, and a day with nothing entered stays empty throughout.
        const char *lavorato;
        const char *assenza;
        const char *totale;
        const char *differenza;
        // Expected as 2 on the rows whose times are out of sequence and as 0 on the others.
        int marcatore;
    } casi[] = {
        {"two pairs",
         {{C::CD_TIME_START1, "8:00"},
          {C::CD_TIME_STOP1, "12:00"},
          {C::CD_TIME_START2, "13:00"},
          {C::CD_TIME_STOP2, "17:30"},
          {C::CD_TIME_DUEDAY, "8:00"}},
         "8:30",
         "",
         "8:30",
         "0:30",
         0},
        {"stop before start",
         {{C::CD_TIME_START1, "8:00"}, {C::CD_TIME_STOP1, "7:00"}, {C::CD_TIME_DUEDAY, "8:00"}},
         "",
         "",
         "",
         "-8:00",
         2},
        {"overlapping pairs",
         {{C::CD_TIME_START1, "8:00"},
          {C::CD_TIME_STOP1, "12:00"},
          {C::CD_TIME_START2, "11:00"},
          {C::CD_TIME_STOP2, "13:00"}},
         "",
         "",
         "",
         "",
         2},
        {"start without stop", {{C::CD_TIME_START1, "8:00"}}, "0:00", "", "", "", 0},
        {"stop without start", {{C::CD_TIME_STOP1, "4:00"}}, "4:00", "", "4:00", "4:00", 0},
        {"an empty pair resets the previous stop",
         {{C::CD_TIME_START1, "8:00"},
          {C::CD_TIME_STOP1, "12:00"},
          {C::CD_TIME_START3, "10:00"},
          {C::CD_TIME_STOP3, "11:00"}},
         "5:00",
         "",
         "5:00",
         "5:00",
         0},
        {"holiday only",
         {{C::CD_TIME_ABSENCE_VACATION, "8:00"}, {C::CD_TIME_DUEDAY, "8:00"}},
         "",
         "8:00",
         "8:00",
         "0:00",
         0},
        {"work and absences",
         {{C::CD_TIME_WORK1, "2:00"},
          {C::CD_TIME_WORK2, "1:15"},
          {C::CD_TIME_ABSENCE_DISEASE, "1:00"},
          {C::CD_TIME_ABSENCE_OTHER, "0:30"}},
         "3:15",
         "1:30",
         "4:45",
         "4:45",
         0},
        {"nothing", {}, "", "", "", "", 0},
    };
    QList<Campi> righe;
    int giorno = 1;
    for (const auto &c : casi) {
        Campi campi = c.campi;
        // The column constants are cast to int so that the pair has the type held by Campi. The
        // day goes up with each case, so the nine rows fall on 1 to 9 May.
        campi << qMakePair(int(C::CD_DATE), Data(2017, 5, giorno++))
              << qMakePair(int(C::CD_TIME_DUEDAY_TYPE), ds);
        righe << campi;
    }
    Righe(righe);
    app->Ricalcola();
    // The row number is also the case number, since the rows were appended in the order of the
    // array and recalculating adds none.
    for (int i = 0; i < int(std::size(casi)); ++i) {
        const auto &c = casi[i];
        EXPECT_EQ(Cella(i, C::CD_TIME_WORKED_TOTAL), QLatin1String(c.lavorato)) << c.nome;
        EXPECT_EQ(Cella(i, C::CD_TIME_ABSENCE_TOTAL), QLatin1String(c.assenza)) << c.nome;
        EXPECT_EQ(Cella(i, C::CD_TIME_DAY_TOTAL), QLatin1String(c.totale)) << c.nome;
        EXPECT_EQ(Cella(i, C::CD_TIME_DUE_DIFFERENCE), QLatin1String(c.differenza)) << c.nome;
        EXPECT_EQ(Riga(i).marcatore, c.marcatore) << c.nome;
    }
}

TEST_F(FoglioOre, the_progressive_runs_over_every_dated_row_and_shows_on_rows_with_work)
{
    ASSERT_NE(app, nullptr);
    const QString ds = QStringLiteral("DS");
    // The balance runs 1:00, then -7:00 after the day without work, and ends at -6:30 with the
    // half hour of the last day. The 5:00 on the undated row must stay out; counted in, they would
    // give -1:30.
    Righe({
        {{C::CD_DATE, Data(2017, 5, 1)},
         {C::CD_TIME_WORK1, "9:00"},
         {C::CD_TIME_DUEDAY_TYPE, ds},
         {C::CD_TIME_DUEDAY, "8:00"}},
        // No work: the balance falls by the due time but is not shown.
        {{C::CD_DATE, Data(2017, 5, 2)}, {C::CD_TIME_DUEDAY_TYPE, ds}, {C::CD_TIME_DUEDAY, "8:00"}},
        {{B::CD_BASE_SECTION, "Note"}, {C::CD_TIME_WORK1, "5:00"}},
        {{C::CD_DATE, Data(2017, 5, 3)},
         {C::CD_TIME_WORK1, "8:30"},
         {C::CD_TIME_DUEDAY_TYPE, ds},
         {C::CD_TIME_DUEDAY, "8:00"}},
    });
    app->Ricalcola();
    EXPECT_EQ(Cella(0, C::CD_TIME_DUE_DIFFERENCE_CUMULATED), QStringLiteral("1:00"));
    EXPECT_EQ(Cella(1, C::CD_TIME_DUE_DIFFERENCE), QStringLiteral("-8:00"));
    // The cell is empty though the balance has changed. The next row with work shows the sum, so
    // the balance cannot be carried by reading the cell of the row above.
    EXPECT_EQ(Cella(1, C::CD_TIME_DUE_DIFFERENCE_CUMULATED), QString());
    // An undated row is left as it is and counts nowhere.
    EXPECT_EQ(Cella(2, C::CD_TIME_WORKED_TOTAL), QString());
    EXPECT_EQ(Cella(3, C::CD_TIME_DUE_DIFFERENCE_CUMULATED), QStringLiteral("-6:30"));
}

TEST_F(FoglioOre, due_times_follow_the_general_and_week_day_rules)
{
    ASSERT_NE(app, nullptr);
    // 1 May 2017 is a Monday, 6 May a Saturday.
    Righe({
        {{C::CD_DATE, Data(2017, 5, 1)},
         {C::CD_TIME_DUEDAY_TYPE, "GS"},
         {C::CD_TIME_DUEDAY, "8:00"}},
        {{C::CD_DATE, Data(2017, 5, 2)}},
        {{C::CD_DATE, Data(2017, 5, 2)}},
        {{C::CD_DATE, Data(2017, 5, 3)}, {C::CD_TIME_DAYTYPE, "0"}},
        {{C::CD_DATE, Data(2017, 5, 5)},
         {C::CD_TIME_DUEDAY_TYPE, "WS"},
         {C::CD_TIME_DUEDAY, "6:00"}},
        {{C::CD_DATE, Data(2017, 5, 6)}, {C::CD_TIME_DUEDAY_TYPE, "WS"}},
        {{C::CD_DATE, Data(2017, 5, 12)}},
        {{C::CD_DATE, Data(2017, 5, 13)}, {C::CD_TIME_DUEDAY, "3:00"}},
        {{C::CD_DATE, Data(2017, 5, 19)}, {C::CD_TIME_DUEDAY_TYPE, "WR"}},
        {{B::CD_BASE_SECTION, "Reset"}, {C::CD_TIME_DUEDAY_TYPE, "GR"}},
        {{C::CD_DATE, Data(2017, 5, 22)}},
    });
    app->Ricalcola();
    // GS on row 0 sets 8:00 for the days that follow. WS on Friday 5 May sets 6:00 for Fridays,
    // which goes before the general rule on 12 May; WS with an empty time leaves Saturdays without
    // any. WR on the 19th drops the rule for Fridays, and 8:00 applies again on that same row. The
    // undated row with GR ends the general rule too, so 22 May has nothing.
    const struct
    {
        int riga;
        // A time typed without a code does not count as a choice: the 3:00 of 13 May is expected
        // to be emptied by the rule for Saturdays.
        const char *dovuto;
        // Names the rule that supplied the time. It is empty when the row keeps a time it set
        // itself and when there is no due time at all.
        const char *regola;
    } attesi[] = {
        {0, "8:00", ""}, // the row that sets the rule keeps its own value
        {1, "8:00", "GS"},
        {2, "", ""}, // the same date a second time
        {3, "", ""}, // not a working day
        {4, "6:00", ""},
        {5, "", ""},
        {6, "6:00", "WS"},
        {7, "", ""},       // a Saturday after an empty week-day rule
        {8, "8:00", "GS"}, // the week-day rule reset on a Friday
        {10, "", ""},
    };
    for (const auto &a : attesi) {
        EXPECT_EQ(Cella(a.riga, C::CD_TIME_DUEDAY), QLatin1String(a.dovuto)) << a.riga;
        EXPECT_EQ(Cella(a.riga, FTimesheet::CD_TIME_DUE_RULE), QLatin1String(a.regola)) << a.riga;
    }
}

TEST_F(FoglioOre, total_rows_sum_their_period_and_describe_it)
{
    ASSERT_NE(app, nullptr);
    const QString ds = QStringLiteral("DS");
    // 14 May 2017 is the Sunday of ISO week 19, 15 May the Monday of week 20.
    Righe({
        {{B::CD_BASE_SECTION, "WeekStart_201720"}},
        {{C::CD_DATE, Data(2017, 5, 14)},
         {C::CD_TIME_WORK1, "4:00"},
         {C::CD_TIME_DUEDAY_TYPE, ds},
         {C::CD_TIME_DUEDAY, "5:00"}},
        {{B::CD_BASE_SECTION, "WeekTotal_201719"}},
        {{B::CD_BASE_SECTION, "WeekStart_201720"}},
        {{C::CD_DATE, Data(2017, 5, 15)},
         {C::CD_TIME_START1, "8:00"},
         {C::CD_TIME_STOP1, "10:00"},
         {C::CD_TIME_ABSENCE_VACATION, "1:30"},
         {C::CD_TIME_SPLIT_1, "9:00"}},
        {{C::CD_DATE, Data(2017, 6, 1)}, {C::CD_TIME_WORK2, "1:00"}},
        {{B::CD_BASE_SECTION, "WeekTotal_201720"}},
        {{B::CD_BASE_SECTION, "MonthTotal_201705"}},
        {{B::CD_BASE_SECTION, "MonthTotal_201704"}},
        {{B::CD_BASE_SECTION, "YearTotal_2017"}},
    });
    app->Ricalcola();
    // Descriptions follow the dates around the row and not its key. An opening row looks at the
    // next dated row, so the first one says week 19 in spite of its key for week 20; a total looks
    // at the last dated row before it, here 1 June, and so says week 22 and June.
    EXPECT_EQ(Cella(0, B::CD_BASE_DESCRIPTION), QStringLiteral("Week 19"));
    EXPECT_EQ(Cella(1, B::CD_BASE_DESCRIPTION), QStringLiteral("Sunday"));
    EXPECT_EQ(Cella(2, B::CD_BASE_DESCRIPTION), QStringLiteral("Total week 19"));
    EXPECT_EQ(Cella(3, B::CD_BASE_DESCRIPTION), QStringLiteral("Week 20"));
    EXPECT_EQ(Cella(6, B::CD_BASE_DESCRIPTION), QStringLiteral("Total week 22"));
    EXPECT_EQ(Cella(7, B::CD_BASE_DESCRIPTION), QStringLiteral("Total June"));

    // The sums, unlike the descriptions, do follow the key: this total takes in 14 May alone, with
    // 4:00 worked against 5:00 due.
    EXPECT_EQ(Cella(2, C::CD_TIME_WORKED_TOTAL), QStringLiteral("4:00"));
    EXPECT_EQ(Cella(2, C::CD_TIME_DUE_DIFFERENCE), QStringLiteral("-1:00"));
    // The key is of 15 May: the June row belongs to another week.
    EXPECT_EQ(Cella(6, C::CD_TIME_WORKED_TOTAL), QStringLiteral("2:00"));
    // The May column takes 14 and 15 May, the year column 1 June as well. Worked time is 4:00 +
    // 2:00 = 6:00 and 7:00 with June; the difference is -1:00 + 3:30 = 2:30, then 3:30. The second
    // work column has only the hour of June, so May must show 0:00 and not an empty cell.
    const struct
    {
        int ncd;
        const char *maggio;
        const char *anno;
    } colonne[] = {
        {C::CD_TIME_WORK1, "4:00", "4:00"},
        {C::CD_TIME_WORK2, "0:00", "1:00"},
        {C::CD_TIME_WORKED_TOTAL, "6:00", "7:00"},
        {C::CD_TIME_ABSENCE_VACATION, "1:30", "1:30"},
        {C::CD_TIME_ABSENCE_TOTAL, "1:30", "1:30"},
        {C::CD_TIME_DAY_TOTAL, "7:30", "8:30"},
        {C::CD_TIME_DUEDAY, "5:00", "5:00"},
        {C::CD_TIME_DUE_DIFFERENCE, "2:30", "3:30"},
        {C::CD_TIME_SPLIT_1, "9:00", "9:00"},
        {C::CD_TIME_SPLIT_2, "0:00", "0:00"},
    };
    for (const auto &c : colonne) {
        EXPECT_EQ(Cella(7, c.ncd), QLatin1String(c.maggio)) << c.ncd;
        EXPECT_EQ(Cella(9, c.ncd), QLatin1String(c.anno)) << c.ncd;
    }
    // A month without rows: zero in all twelve summed columns.
    ASSERT_EQ(app->GetColonneSommate().size(), 12);
    for (int ncd : app->GetColonneSommate())
        EXPECT_EQ(Cella(8, ncd), QStringLiteral("0:00")) << ncd;
    // Start and stop times and the progressive are not summed.
    EXPECT_EQ(Cella(7, C::CD_TIME_START1), QString());
    EXPECT_EQ(Cella(7, C::CD_TIME_DUE_DIFFERENCE_CUMULATED), QString());
}

TEST_F(FoglioOre, week_day_rules_carry_day_types_and_colour_marks_down_the_table)
{
    ASSERT_NE(app, nullptr);
    // The colour marks depend on today. With today fixed on 20 April, rows 7 to 9 are today and
    // rows 10 to 12 tomorrow, with the same three day types, so each pair shows what today
    // changes.
    CClock::SetFixed(QDate(2017, 4, 20));
    // 1, 8, 15, 22 April 2017 are Saturdays.
    Righe({
        {{C::CD_DATE, Data(2017, 4, 1)}, {C::CD_TIME_DAYTYPE, "W0"}},
        {{C::CD_DATE, Data(2017, 4, 3)}},
        {{C::CD_DATE, Data(2017, 4, 8)}},
        {{C::CD_DATE, Data(2017, 4, 15)}, {C::CD_TIME_DAYTYPE, "W"}},
        {{C::CD_DATE, Data(2017, 4, 22)}, {C::CD_TIME_DAYTYPE, "(0)"}},
        {{C::CD_DATE, Data(2017, 4, 29)}, {C::CD_TIME_DAYTYPE, "(0)"}},
        {{B::CD_BASE_SECTION, "Note"}, {C::CD_TIME_DAYTYPE, "0"}},
        {{C::CD_DATE, Data(2017, 4, 20)}, {C::CD_TIME_DAYTYPE, "0"}},
        {{C::CD_DATE, Data(2017, 4, 20)}, {C::CD_TIME_DAYTYPE, "01"}},
        {{C::CD_DATE, Data(2017, 4, 20)}, {C::CD_TIME_DAYTYPE, "4:00"}},
        {{C::CD_DATE, Data(2017, 4, 21)}, {C::CD_TIME_DAYTYPE, "0"}},
        {{C::CD_DATE, Data(2017, 4, 21)}, {C::CD_TIME_DAYTYPE, "01"}},
        {{C::CD_DATE, Data(2017, 4, 21)}, {C::CD_TIME_DAYTYPE, "4:00"}},
    });
    app->Ricalcola();
    // W0 on Saturday 1 April makes the later Saturdays non-working, and 8 April gets the type in
    // parentheses, the form used for a value that was filled in. W alone on the 15th ends that.
    // The "(0)" already standing on the 22nd and 29th must then be emptied: such a value is worked
    // out anew on each pass and not taken as typed. The undated row keeps its 0 and still gets a
    // colour.
    const struct
    {
        int riga;
        const char *tipo;
        const char *marca; // null: no mark
    } attesi[] = {
        {0, "W0", "ColorFestive"},
        {1, "", nullptr},
        {2, "(0)", "ColorFestive"},
        {3, "W", nullptr},
        {4, "", nullptr},
        {5, "", nullptr},
        {6, "0", "ColorFestive"},
        {7, "0", "ColorTodayFestive"},
        {8, "01", "ColorTodayNoWork"},
        {9, "4:00", "ColorToday"},
        {10, "0", "ColorFestive"},
        {11, "01", "ColorNoWork"},
        {12, "4:00", nullptr},
    };
    for (const auto &a : attesi) {
        EXPECT_EQ(Cella(a.riga, C::CD_TIME_DAYTYPE), QLatin1String(a.tipo)) << a.riga;
        // Zero stands for no mark. The other ids are looked up by name, because they are given out
        // by the document and not fixed.
        EXPECT_EQ(Riga(a.riga).GetMarkId(), a.marca ? Marca(a.marca) : 0) << a.riga;
    }
    const MarksDefinition &marche = documento->GetMarksDefinition();
    const MarksDetails oggiFestivo = marche.getMark(Marca("ColorTodayFestive"));
    EXPECT_EQ(oggiFestivo.getColor(MarksDetails::foreColor), QColor(Qt::red));
    EXPECT_EQ(oggiFestivo.getColor(MarksDetails::backgroundColor), QColor(Qt::yellow));
    EXPECT_EQ(oggiFestivo.description, QStringLiteral("ColorTodayFestive"));
    EXPECT_FALSE(
        marche.getMark(Marca("ColorNoWork")).getColor(MarksDetails::backgroundColor).isValid());
    EXPECT_EQ(marche.getMark(Marca("ColorToday")).getColor(MarksDetails::backgroundColor),
              QColor(Qt::yellow));

    // The marks are found again on the next pass.
    const QMap<QString, int> prima = app->GetMarche();
    const int numero = marche.getMarks().size();
    app->Ricalcola();
    EXPECT_EQ(app->GetMarche(), prima);
    EXPECT_EQ(documento->GetMarksDefinition().getMarks().size(), numero);
    EXPECT_EQ(prima.size(), 5);
    // A set drops repeated values, so five entries left mean that the five names have five
    // different ids.
    EXPECT_EQ(QSet<int>(prima.begin(), prima.end()).size(), 5);
}

// A day type filled in by a week-day rule has to weigh as much as a typed 0. Friday 7 April gets
// the general 8:00, but Saturday the 8th gets neither a due time nor a difference, so the type of
// a row must be known before its due time is worked out.
TEST_F(FoglioOre, a_default_non_working_day_gets_no_computed_due_time)
{
    ASSERT_NE(app, nullptr);
    Righe({
        {{C::CD_DATE, Data(2017, 4, 1)},
         {C::CD_TIME_DAYTYPE, "W0"},
         {C::CD_TIME_DUEDAY_TYPE, "GS"},
         {C::CD_TIME_DUEDAY, "8:00"}},
        {{C::CD_DATE, Data(2017, 4, 7)}},
        {{C::CD_DATE, Data(2017, 4, 8)}},
    });
    app->Ricalcola();
    EXPECT_EQ(Cella(1, C::CD_TIME_DUEDAY), QStringLiteral("8:00"));
    EXPECT_EQ(Cella(2, C::CD_TIME_DAYTYPE), QStringLiteral("(0)"));
    EXPECT_EQ(Cella(2, C::CD_TIME_DUEDAY), QString());
    EXPECT_EQ(Cella(2, C::CD_TIME_DUE_DIFFERENCE), QString());
}

TEST_F(FoglioOre, the_code_columns_offer_their_lists_whatever_is_typed)
{
    ASSERT_NE(app, nullptr);
    // The separator is set to a mark of its own beforehand, so the check on the notes column shows
    // that a column without a list keeps the format it was given.
    const auto Formato = [this](int idTabella, int ncd) {
        FormatoTesto formato(idTabella, 0, ncd);
        formato.separatore = QLatin1Char('|');
        app->CompletaFormatoTesto(formato.Posizione(), formato);
        return formato;
    };
    EXPECT_TRUE(Formato(111, C::CD_TIME_DAYTYPE).completamento);
    EXPECT_TRUE(Formato(111, C::CD_TIME_DUEDAY_TYPE).completamento);
    const FormatoTesto note = Formato(111, B::CD_BASE_NOTES);
    EXPECT_FALSE(note.completamento);
    EXPECT_EQ(note.separatore, QLatin1Char('|'));

    // Uses a new model for each call, so that no entry of an earlier list can be counted, and
    // writes each entry as key=text in the order offered.
    const auto Lista = [this](int ncd, const QString &scritto) {
        SmartListModel modello;
        app->AggiornaRigaModificata(
            FormatoTesto(111, 0, ncd), scritto, scritto.size(), 1, &modello);
        QStringList voci;
        for (int i = 0; i < modello.rowCount(); ++i)
            voci << modello.korGetKey(i) + QLatin1Char('=') + modello.korGetValue(i);
        return voci;
    };
    const QStringList dovuti = {QStringLiteral("GS=Set for all"),
                                QStringLiteral("GR=Reset for all"),
                                QStringLiteral("WS=Week day set"),
                                QStringLiteral("WR=Week day reset"),
                                QStringLiteral("WRA=Week days reset all"),
                                QStringLiteral("DS=Day set")};
    EXPECT_EQ(Lista(C::CD_TIME_DUEDAY_TYPE, QStringLiteral("gs")), dovuti);
    // An unknown text gets the same six entries as a valid code in small letters: the list is not
    // narrowed here by what has been typed.
    EXPECT_EQ(Lista(C::CD_TIME_DUEDAY_TYPE, QStringLiteral("xyz")), dovuti);
    EXPECT_EQ(Lista(C::CD_TIME_DAYTYPE, QString()),
              (QStringList{QStringLiteral("W0=Week day not a working day"),
                           QStringLiteral("W=Set week day to value after the W "),
                           QStringLiteral("0=Not a working day")}));
    EXPECT_TRUE(Lista(B::CD_BASE_NOTES, QString()).isEmpty());
}

TEST_F(FoglioOre, the_absence_macro_fills_the_time_missing_to_the_due_time)
{
    ASSERT_NE(app, nullptr);
    Righe({
        {{C::CD_DATE, Data(2017, 5, 2)},
         {C::CD_TIME_WORK1, "6:00"},
         {C::CD_TIME_ABSENCE_VACATION, "1:00"},
         {C::CD_TIME_DUEDAY_TYPE, "DS"},
         {C::CD_TIME_DUEDAY, "8:00"}},
        {{C::CD_DATE, Data(2017, 5, 3)},
         {C::CD_TIME_WORK1, "9:15"},
         {C::CD_TIME_DUEDAY_TYPE, "DS"},
         {C::CD_TIME_DUEDAY, "8:00"}},
    });
    // The same object goes through both calls. The first answers whether the macro applies to this
    // cell and puts in the text of the command; the second carries it out.
    StruEseguiMacro macro(111, 0, C::CD_TIME_ABSENCE_VACATION, QString());
    ASSERT_TRUE(app->EseguiMacroEnabled(macro));
    EXPECT_EQ(macro.testoComando, QStringLiteral("F6 Total difference day"));
    // The count is taken first because only the increase matters, not how many steps the history
    // already holds.
    const int passi = documento->GetStoriaUndo()->GetNumeroUndo();
    ASSERT_TRUE(app->EseguiMacro(macro));
    // The cell is replaced and not added to. The 1:00 it held is part of what is missing: 6:00
    // worked leaves 2:00 up to the 8:00 due, so the new value is 2:00 and not 3:00 or 1:00.
    EXPECT_EQ(Cella(0, C::CD_TIME_ABSENCE_VACATION), QStringLiteral("2:00"));
    EXPECT_EQ(documento->GetStoriaUndo()->GetNumeroUndo(), passi + 1);
    // More work than due: the excess, as a positive time.
    StruEseguiMacro altra(111, 1, C::CD_TIME_ABSENCE_OTHER, QString());
    ASSERT_TRUE(app->EseguiMacro(altra));
    // With 9:15 worked against 8:00 due the gap is -1:15, and the macro writes its size without
    // the sign.
    EXPECT_EQ(Cella(1, C::CD_TIME_ABSENCE_OTHER), QStringLiteral("1:15"));
    // Takes back the second macro, whose cell was empty before, so undoing has to leave it empty
    // and not at zero.
    ASSERT_TRUE(documento->GetStoriaUndo()->Annulla());
    EXPECT_EQ(Cella(1, C::CD_TIME_ABSENCE_OTHER), QString());
}

TEST_F(FoglioOre, the_information_panel_shows_the_period_figures_of_the_row)
{
    ASSERT_NE(app, nullptr);
    Righe({
        {{C::CD_DATE, Data(2017, 5, 15)},
         {C::CD_TIME_WORK1, "9:00"},
         {C::CD_TIME_ABSENCE_VACATION, "1:00"},
         {C::CD_TIME_DUEDAY_TYPE, "GS"},
         {C::CD_TIME_DUEDAY, "8:00"}},
        {{C::CD_DATE, Data(2017, 5, 16)}, {C::CD_TIME_START1, "9:00"}, {C::CD_TIME_STOP1, "8:00"}},
        {{B::CD_BASE_SECTION, "MonthTotal_201705"}},
    });
    app->Ricalcola();
    // Entries without a value give their text alone, as the warning about the sequence does; the
    // others are written as value=text. The order of the entries is part of the comparison.
    const auto Info = [this](int riga) {
        InfoMessages info;
        app->RecuperaInfo(info, PosizioneCella(111, RigaList::IdListaBase, riga, C::CD_DATE, 0));
        QStringList voci;
        for (const InfoRiga &r : info.GetRighe())
            voci << (r.valore.isEmpty() ? r.testo : r.valore + QLatin1Char('=') + r.testo);
        return voci;
    };
    // The first day has 9:00 + 1:00 - 8:00 = 2:00. The second has times out of order, so nothing
    // is worked while the rule still asks for 8:00, and the month comes to 2:00 - 8:00 = -6:00.
    EXPECT_EQ(Info(0),
              (QStringList{QStringLiteral("Last difference=2:00"),
                           QStringLiteral("Month holiday=1:00"),
                           QStringLiteral("Month difference=-6:00")}));
    // The last difference is still the 2:00 of the row above, as this day shows no progressive of
    // its own. The rule is named here because the due time came from GS; row 0 set its time itself
    // and has no such entry.
    EXPECT_EQ(Info(1),
              (QStringList{QStringLiteral("Time start or end our of sequence"),
                           QStringLiteral("Last difference=2:00"),
                           QStringLiteral("Month holiday=1:00"),
                           QStringLiteral("Month difference=-6:00"),
                           QStringLiteral("Due type used=GS")}));
}

TEST_F(FoglioOre, a_saved_time_sheet_reads_back_with_its_rows_and_marks)
{
    ASSERT_NE(app, nullptr);
    // Today is set inside the year of the series, so the marks that depend on it are the same
    // before saving and after reading, on whatever day the test runs.
    CClock::SetFixed(QDate(2017, 3, 6));
    ASSERT_TRUE(app->CreaSerieTemporale());
    // A copy of the list and not a reference, since the document that holds the original is closed
    // before the comparison.
    const RigaList prima = tabella->GetRigaList(RigaList::IdListaBase);
    const QString percorso = QDir(cartella.path()).filePath(QStringLiteral("times.ac2"));
    ASSERT_TRUE(documento->SalvaFile(percorso, false, false));
    strumenti.mgr.ChiudiCartella(documento, false);
    // The fixture's pointer to the document just closed is replaced here, and the application and
    // table are fetched again below. Riga, Cella and Numero read through these members, so a
    // forgotten one would still lead to the closed document.
    documento = strumenti.mgr.LeggiDaFile(percorso, QString(), false, false, false, false, false);
    ASSERT_NE(documento, nullptr);
    app = qobject_cast<FTimesheet *>(documento->GetApplicazione());
    ASSERT_NE(app, nullptr);
    tabella = documento->GetDataUnit(FTimesheet::ID_TAB_TIMESHEET);
    // The application must have been tied to the table of the document just read, otherwise its
    // rules would work on another one than the rows compared here.
    ASSERT_EQ(app->GetTabella(), tabella);
    ASSERT_EQ(Numero(), prima.Count());
    for (int i = 0; i < prima.Count(); ++i) {
        // Cells, marks, protection and page breaks are checked separately, as each is a property
        // of its own on the row, and the row number in the output tells where the first loss is.
        EXPECT_TRUE(Riga(i).GetCampiDati() == prima.At(i).GetCampiDati()) << i;
        EXPECT_EQ(Riga(i).GetMarkId(), prima.At(i).GetMarkId()) << i;
        EXPECT_EQ(Riga(i).protezione, prima.At(i).protezione) << i;
        EXPECT_EQ(Riga(i).interruzionePagina, prima.At(i).interruzionePagina) << i;
    }
}

// The time sheet that counts how often its rules are refreshed.
class FoglioOreContato : public FTimesheet
{
public:
    using FTimesheet::FTimesheet;
    // Counts and then hands on to the real method, so the rules are refreshed as usual and the
    // recalculation under test behaves as in the program.
    void AggiornaRegole() override
    {
        ++aggiornamentiRegole;
        FTimesheet::AggiornaRegole();
    }
    int aggiornamentiRegole = 0;
};

// Updating the application after a change of structure recalculates with the
// rules refreshed once.
TEST_F(FoglioOre, updating_the_application_refreshes_the_rules_once)
{
    // The fixture has already registered the plain time sheet for this type, so that entry is
    // removed before the counting one takes its place. The fixture's destructor removes whatever
    // is registered under the type, this one included.
    FabbricaApplicazioni::Rimuovi(kOrari);
    FabbricaApplicazioni::Registra(
        {kOrari}, [](KorCartella *cartella, const ParametriNuovaCartella &parametri) {
            return new FoglioOreContato(cartella, &parametri);
        });
    // A second document beside the one of the fixture, which was made earlier and keeps its plain
    // application.
    KorCartella *contato =
        strumenti.mgr.CreaNuovaCartellaDialogo(ParametriNuovaCartella(kOrari), false);
    ASSERT_NE(contato, nullptr);
    // The counting class has no Q_OBJECT macro, so qobject_cast cannot be used for it and the
    // plain C++ cast does the check.
    auto *applicazione = dynamic_cast<FoglioOreContato *>(contato->GetApplicazione());
    ASSERT_NE(applicazione, nullptr);
    // Creating the document may already have refreshed the rules, so the count starts again from
    // zero right before the call that is measured.
    applicazione->aggiornamentiRegole = 0;
    contato->AggiornaApplicazione();
    // Exactly one: zero would mean a recalculation with rules from before the change, two would
    // mean the work is done twice for one update.
    EXPECT_EQ(applicazione->aggiornamentiRegole, 1);
}

} // namespace
