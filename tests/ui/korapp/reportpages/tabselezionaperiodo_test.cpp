// The period page in a page dialog over a double-entry file saved with the
// file writer, driven with keys and clicks.
#include "ui/korapp/reportpages/tabselezionaperiodo.h"

#include "korapp/contbase/contbase.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/dialoghitestsupport.h"
#include "tests/ui/korapp/reportpages/paginereport.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

using paginetest::Data;
using paginetest::Digita;
using paginetest::Scegli;

// Gathers the controls of the page by object name, so that the actions in the table can work on
// them directly.
struct Widgets
{
    // A name that is not found gives a null pointer. The parameterised test checks all six before
    // using them.
    explicit Widgets(QWidget *p)
        : tutto(p->findChild<QRadioButton *>(QStringLiteral("periodAllRadioButton")))
        , periodo(p->findChild<QRadioButton *>(QStringLiteral("periodSelectionRadioButton")))
        , inizio(p->findChild<QLineEdit *>(QStringLiteral("startDateEdit")))
        , fine(p->findChild<QLineEdit *>(QStringLiteral("endDateEdit")))
        , mese(p->findChild<QComboBox *>(QStringLiteral("monthComboBox")))
        , anno(p->findChild<QComboBox *>(QStringLiteral("yearComboBox")))
    {}
    QRadioButton *tutto;
    QRadioButton *periodo;
    QLineEdit *inizio;
    QLineEdit *fine;
    QComboBox *mese;
    QComboBox *anno;
};

// One case: the record and limits before, an action on the page, and what the page and the record
// must show after OK. Dates are written as year, month and day without separators, and an empty
// text means no date.
struct CasoPeriodo
{
    const char *nome;
    // The record and the limits.
    bool specificato;
    const char *inizio;
    const char *fine;
    // An empty start here means that the document sets no limits, and the test derives the flag of
    // the limits from it.
    const char *limiteInizio;
    const char *limiteFine;
    // Runs after the page is shown and before OK. It may hold checks of its own, but an ASSERT
    // inside it ends only the action, not the test.
    std::function<void(Widgets &)> azione;
    // What the page shows and the record holds after OK.
    const char *meseAtteso;
    const char *annoAtteso;
    // False means "All" is chosen. The two dates that follow are then still compared, because the
    // record keeps them.
    bool specificatoAtteso;
    const char *inizioAtteso;
    const char *fineAtteso;
};

class PaginaPeriodo : public paginetest::DocumentoPagine,
                      public ::testing::WithParamInterface<CasoPeriodo>
{};

TEST_P(PaginaPeriodo, the_page_keeps_dates_and_choices_together)
{
    const CasoPeriodo &c = GetParam();
    ContBase *conta = Apri();
    ASSERT_NE(conta, nullptr);
    DatiSelezionaPeriodo limiti;
    limiti.periodoSpecificato = QLatin1String(c.limiteInizio) != QLatin1String("");
    limiti.csPeriodo_DataInizio = QLatin1String(c.limiteInizio);
    limiti.csPeriodo_DataFine = QLatin1String(c.limiteFine);
    // The page writes to this record through a pointer. It is declared before the dialog, so it is
    // destroyed after it.
    DatiSelezionaPeriodo periodo;
    periodo.periodoSpecificato = c.specificato;
    periodo.csPeriodo_DataInizio = QLatin1String(c.inizio);
    periodo.csPeriodo_DataFine = QLatin1String(c.fine);

    paginetest::Ospite ospite;
    auto *pagina = new TabSelezionaPeriodo(&periodo, limiti, &ospite);
    ospite.AggiungiTab(pagina);
    ospite.show();
    QSignalSpy cambi(pagina, &TabSelezionaPeriodo::periodoChanged);
    Widgets w(pagina);
    ASSERT_TRUE(w.tutto && w.periodo && w.inizio && w.fine && w.mese && w.anno);
    // The label of the "All" button spells out the period of the limits, so the user sees what
    // "All" covers.
    EXPECT_EQ(w.tutto->text(), QStringLiteral("&All ") + limiti.GetTestoPeriodo());
    c.azione(w);
    EXPECT_EQ(w.mese->currentText(), QLatin1String(c.meseAtteso));
    EXPECT_EQ(w.anno->currentText(), QLatin1String(c.annoAtteso));
    // The start date can be edited exactly when the period button is chosen, whatever the action
    // did.
    EXPECT_EQ(w.inizio->isEnabled(), w.periodo->isChecked());
    ospite.GetButtonBox()->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(ospite.result(), QDialog::Accepted);
    EXPECT_EQ(periodo.periodoSpecificato, c.specificatoAtteso);
    EXPECT_EQ(periodo.csPeriodo_DataInizio, QLatin1String(c.inizioAtteso));
    EXPECT_EQ(periodo.csPeriodo_DataFine, QLatin1String(c.fineAtteso));
}

// The rules behind the cases: a month, quarter or year is named only if the dates cover it fully,
// otherwise the month row is empty. A typed date that crosses the other pulls it along, so a start
// of 15 March 2024 over an end of 31 January gives 15 March for both. A new year keeps the day
// where it exists: 29 February 2016 becomes 28 February 2015, while 28 February 2015 stays the
// 28th in 2016 and is then only part of the month.
const CasoPeriodo kCasiPeriodo[] = {
    {"all_keeps_the_empty_dates",
     false,
     "",
     "",
     "20240101",
     "20241231",
     [](Widgets &w) {
         EXPECT_TRUE(w.tutto->isChecked());
         EXPECT_FALSE(w.inizio->isEnabled());
         // The page shows the limits as dates, but with "All" chosen they are not written, so the
         // record still has empty dates after OK.
         EXPECT_EQ(w.inizio->text(), Data("20240101"));
         EXPECT_EQ(w.fine->text(), Data("20241231"));
     },
     "Year",
     "2024",
     false,
     "",
     ""},
    {"second_quarter_takes_the_last_year_offered",
     true,
     "20150115",
     "20160310",
     "20150101",
     "20161231",
     [](Widgets &w) {
         // The period runs from 2015 into 2016, so no single year fits and the empty first row is
         // current. The three rows are that one, 2015 and 2016.
         EXPECT_EQ(w.anno->currentIndex(), 0);
         EXPECT_EQ(w.anno->count(), 3);
         // With no year chosen, the quarter falls in the last one offered, giving 1 April to 30
         // June 2016.
         Scegli(w.mese, QStringLiteral("2. Quarter"));
     },
     "2. Quarter",
     "2016",
     true,
     "20160401",
     "20160630"},
    {"a_year_over_the_empty_month_row_is_the_whole_year",
     true,
     "20240105",
     "20240310",
     "20240101",
     "20241231",
     [](Widgets &w) { Scegli(w.anno, QStringLiteral("2024")); },
     "Year",
     "2024",
     true,
     "20240101",
     "20241231"},
    {"whole_february_of_a_leap_year_is_february",
     true,
     "",
     "",
     "20160101",
     "20161231",
     [](Widgets &w) {
         // Both dates start empty in the record. Only when the end is typed too do they cover 1 to
         // 29 February and name the month.
         Digita(w.inizio, Data("20160201"));
         Digita(w.fine, Data("20160229"));
     },
     "February",
     "2016",
     true,
     "20160201",
     "20160229"},
    {"part_of_february_is_the_empty_row",
     true,
     "20160201",
     "20160229",
     "20160101",
     "20161231",
     [](Widgets &w) { Digita(w.inizio, Data("20160202")); },
     "",
     "2016",
     true,
     "20160202",
     "20160229"},
    {"a_start_after_the_end_moves_the_end",
     true,
     "20240101",
     "20240131",
     "20240101",
     "20241231",
     [](Widgets &w) { Digita(w.inizio, Data("20240315")); },
     "",
     "2024",
     true,
     "20240315",
     "20240315"},
    {"an_end_before_the_start_moves_the_start",
     true,
     "20240301",
     "20240331",
     "20240101",
     "20241231",
     [](Widgets &w) { Digita(w.fine, Data("20240210")); },
     "",
     "2024",
     true,
     "20240210",
     "20240210"},
    {"all_after_a_typed_period_restores_the_saved_dates",
     true,
     "20240201",
     "20240229",
     "20240101",
     "20241231",
     [](Widgets &w) {
         // The typed start has already changed the period when "All" is clicked. The record must
         // go back to 1 to 29 February, while the month row stays empty.
         Digita(w.inizio, Data("20240105"));
         dlgtest::Spunta(w.tutto);
         EXPECT_FALSE(w.inizio->isEnabled());
     },
     "",
     "2024",
     false,
     "20240201",
     "20240229"},
    {"the_29th_of_february_into_a_common_year_gives_the_28th",
     true,
     "20160201",
     "20160229",
     "20150101",
     "20161231",
     [](Widgets &w) { Scegli(w.anno, QStringLiteral("2015")); },
     "February",
     "2015",
     true,
     "20150201",
     "20150228"},
    {"the_28th_of_february_into_a_leap_year_is_not_the_whole_month",
     true,
     "20150201",
     "20150228",
     "20150101",
     "20161231",
     [](Widgets &w) { Scegli(w.anno, QStringLiteral("2016")); },
     "",
     "2016",
     true,
     "20160201",
     "20160228"},
    {"without_limits_the_years_follow_the_record",
     true,
     "20140301",
     "20160331",
     "",
     "",
     [](Widgets &w) {
         // The empty row plus 2014, 2015 and 2016, taken from the dates of the record since there
         // are no limits. The count is asserted first because the rows are then read by position.
         ASSERT_EQ(w.anno->count(), 4);
         EXPECT_EQ(w.anno->itemText(1), QStringLiteral("2014"));
         EXPECT_EQ(w.anno->itemText(3), QStringLiteral("2016"));
     },
     "",
     "",
     true,
     "20140301",
     "20160331"},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         PaginaPeriodo,
                         ::testing::ValuesIn(kCasiPeriodo),
                         [](const ::testing::TestParamInfo<CasoPeriodo> &info) {
                             // The case name ends up in the test name, so it may hold only
                             // letters, digits and underscores and must be unique.
                             return info.param.nome;
                         });

// A separate fixture, because GoogleTest does not allow TEST_F on the suite that already uses
// TEST_P.
class PeriodoDiretto : public paginetest::DocumentoPagine
{};

TEST_F(PeriodoDiretto, every_choice_of_a_period_reaches_the_record_at_once)
{
    ContBase *conta = Apri();
    ASSERT_NE(conta, nullptr);
    DatiSelezionaPeriodo periodo;
    paginetest::Ospite ospite;
    auto *pagina =
        new TabSelezionaPeriodo(&periodo, DatiSelezionaPeriodo::CreaDaDocumento(conta), &ospite);
    ospite.AggiungiTab(pagina);
    ospite.show();
    // Placed after the page is shown, so signals sent while it is being built are not counted.
    QSignalSpy cambi(pagina, &TabSelezionaPeriodo::periodoChanged);
    Widgets w(pagina);
    dlgtest::Spunta(w.periodo);
    EXPECT_TRUE(periodo.periodoSpecificato);
    Scegli(w.mese, QStringLiteral("March"));
    EXPECT_EQ(periodo.csPeriodo_DataInizio, QStringLiteral("20240301"));
    EXPECT_EQ(periodo.csPeriodo_DataFine, QStringLiteral("20240331"));
    // One signal for switching to a period and one for choosing March. Setting both dates of the
    // month counts as a single change.
    EXPECT_EQ(cambi.count(), 2);
    // Cancel: what the page wrote stays (the caller decides on a copy).
    ospite.GetButtonBox()->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(periodo.csPeriodo_DataInizio, QStringLiteral("20240301"));
}

} // namespace
