// The subdivision page in a page dialog over double-entry files saved with
// the file writer, with and without segment levels.
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/selection/crealistaserie_parametri.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/dialoghitestsupport.h"
#include "tests/ui/korapp/reportpages/paginereport.h"
#include "ui/korapp/reportpages/tabselezionasuddivisioneperiodo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace {

using paginetest::Scegli;
using paginetest::Spunta;
using paginetest::Spunte;
using Segmenti = std::set<CreaListaSerie_Parametri::Segmento>;

// The page gets a pointer to parametri, and no test presses an OK button. A value read from
// parametri after a click was therefore written by the change itself, not by a later confirmation
// of the dialog.
class PaginaSuddivisione : public paginetest::DocumentoPagine
{
protected:
    // Must run before W(): the named widgets are found only once the page hangs under the host.
    TabSelezionaSuddivisionePeriodo *Crea(ContBase *conta)
    {
        auto *pagina = new TabSelezionaSuddivisionePeriodo(conta, &parametri, &ospite);
        ospite.AggiungiTab(pagina);
        ospite.show();
        return pagina;
    }
    // The search goes through all descendants by object name and type. A name or type that does
    // not match gives null and the callers use the result directly, so a widget renamed in the
    // page has to be renamed here too.
    template<typename T>
    T *W(const char *nome)
    {
        return ospite.findChild<T *>(QLatin1String(nome));
    }

    // Declared before ospite on purpose of lifetime: members are destroyed in reverse order, so
    // the host and the page under it go first and the page's pointer to the parameters stays valid
    // until then.
    CreaListaSerie_Parametri parametri;
    paginetest::Ospite ospite;
};

TEST_F(PaginaSuddivisione, without_segment_levels_the_segment_choice_is_disabled)
{
    ContBase *conta = Apri(QStringLiteral("senza.ac2"), false);
    ASSERT_NE(conta, nullptr);
    Crea(conta);
    EXPECT_FALSE(W<QRadioButton>("suddivisioneSegmentiRadioButton")->isEnabled());
    // isHidden() looks at the widget's own hide flag, so the result does not depend on the host
    // window really being on screen, as isVisible() would.
    EXPECT_TRUE(W<QListView>("segmentiListView")->isHidden());
    EXPECT_EQ(W<QComboBox>("singoloSegmentoComboBox")->count(), 1);
}

TEST_F(PaginaSuddivisione, the_ticks_of_each_level_stay_with_their_level)
{
    ContBase *conta = Apri();
    ASSERT_NE(conta, nullptr);
    auto *pagina = Crea(conta);
    // Connected after the page is built, so signals sent during construction are not counted.
    QSignalSpy cambi(pagina, &TabSelezionaSuddivisionePeriodo::suddivisioneChanged);
    auto *lista = W<QListView>("segmentiListView");
    auto *livelli = W<QComboBox>("titoliSegmentiComboBox");
    ASSERT_EQ(livelli->count(), 2);
    EXPECT_TRUE(lista->isHidden());

    // This one click sets the type, swaps the period combo for the list and fills the first level,
    // which is why everything below is checked without a further action.
    dlgtest::Spunta(W<QRadioButton>("suddivisioneSegmentiRadioButton"));
    EXPECT_EQ(parametri.tipoSuddivisione, CreaListaSerie_Parametri::SuddivisioneSegmenti);
    EXPECT_FALSE(lista->isHidden());
    EXPECT_TRUE(W<QComboBox>("suddivisionicomboBox")->isHidden());
    // A first level: every segment ticked, the level recorded as all.
    EXPECT_EQ(paginetest::Testi(lista),
              QStringList({QStringLiteral("(Select all)"),
                           QStringLiteral("NO North"),
                           QStringLiteral("SU South"),
                           QStringLiteral("WE West")}));
    EXPECT_EQ(Spunte(lista), QList<int>({Qt::Checked, Qt::Checked, Qt::Checked, Qt::Checked}));
    // A segment is stored as a pair of level and code. "(Select all)" is a row of the list but
    // never an element of the set: four ticks, three pairs.
    EXPECT_EQ(parametri.listaSegmenti, Segmenti({{"1", "NO"}, {"1", "SU"}, {"1", "WE"}}));
    EXPECT_TRUE(parametri.listaSelezionaTuttiSegmenti.at(1));

    // One untick: partial and false.
    Spunta(lista, 2);
    // Row 0 is "(Select all)", so row 2 is "SU South". Its untick leaves two of three segments,
    // which turns row 0 to partial.
    EXPECT_EQ(Spunte(lista),
              QList<int>({Qt::PartiallyChecked, Qt::Checked, Qt::Unchecked, Qt::Checked}));
    EXPECT_FALSE(parametri.listaSelezionaTuttiSegmenti.at(1));
    EXPECT_EQ(parametri.listaSegmenti, Segmenti({{"1", "NO"}, {"1", "WE"}}));

    // The other level and back: each level keeps its ticks.
    Scegli(livelli, livelli->itemText(1));
    EXPECT_EQ(parametri.nrLivelloSegmento, 2);
    // Level 2 has two segments, A and B, shown for the first time and so fully ticked; they are
    // added to the set beside NO and WE.
    EXPECT_EQ(Spunte(lista), QList<int>({Qt::Checked, Qt::Checked, Qt::Checked}));
    EXPECT_EQ(parametri.listaSegmenti,
              Segmenti({{"1", "NO"}, {"1", "WE"}, {"2", "A"}, {"2", "B"}}));
    Scegli(livelli, livelli->itemText(0));
    // The list is rebuilt from the stored pairs: SU is missing for level 1, so it comes back
    // unticked and row 0 partial.
    EXPECT_EQ(Spunte(lista),
              QList<int>({Qt::PartiallyChecked, Qt::Checked, Qt::Unchecked, Qt::Checked}));
    EXPECT_EQ(parametri.listaSegmenti,
              Segmenti({{"1", "NO"}, {"1", "WE"}, {"2", "A"}, {"2", "B"}}));

    // Ticking the last unticked segment checks "(Select all)" again.
    Spunta(lista, 2);
    EXPECT_EQ(Spunte(lista).first(), int(Qt::Checked));
    EXPECT_TRUE(parametri.listaSelezionaTuttiSegmenti.at(1));
    // Unticking "(Select all)" unticks the level.
    Spunta(lista, 0);
    // Clearing row 0 removes the three pairs of level 1 only; A and B belong to level 2, which is
    // not on show, and must survive.
    EXPECT_EQ(Spunte(lista),
              QList<int>({Qt::Unchecked, Qt::Unchecked, Qt::Unchecked, Qt::Unchecked}));
    EXPECT_EQ(parametri.listaSegmenti, Segmenti({{"2", "A"}, {"2", "B"}}));
    EXPECT_GT(cambi.count(), 0);
}

TEST_F(PaginaSuddivisione, the_period_subdivision_writes_its_choices_at_once)
{
    ContBase *conta = Apri();
    ASSERT_NE(conta, nullptr);
    auto *pagina = Crea(conta);
    auto *anno = W<QCheckBox>("periodoAnnoCompletocheckBox");
    EXPECT_TRUE(anno->isHidden());
    dlgtest::Spunta(W<QRadioButton>("suddivisionePeriodoRadioButton"));
    EXPECT_EQ(parametri.tipoSuddivisione, CreaListaSerie_Parametri::SuddivisionePeriodi);
    EXPECT_FALSE(anno->isHidden());
    EXPECT_EQ(W<QComboBox>("suddivisionicomboBox")->currentText(),
              QStringLiteral("3 Months (Quarter)"));
    Scegli(W<QComboBox>("suddivisionicomboBox"), QStringLiteral("Yearly"));
    // The combo shows a name but the parameter holds months: "Yearly" is stored as 12.
    EXPECT_EQ(parametri.contiPeriodiNrMesi, 12);
    Scegli(W<QComboBox>("singoloSegmentoComboBox"), QStringLiteral(":SU South"));
    // Only the part before the space is kept, the code with its leading colon; the description
    // serves the display.
    EXPECT_EQ(parametri.csSegmentoPeriodi, QStringLiteral(":SU"));
    auto *massimo = W<QLineEdit>("maxNrPeriodiLineEdit");
    // With the whole text selected, the typed letter replaces it instead of being added to it.
    // Text that is no number is recorded as 0, and the Backspace empties the field so that "12" is
    // read as 12 and not as "x12".
    massimo->selectAll();
    QTest::keyClicks(massimo, QStringLiteral("x"));
    EXPECT_EQ(parametri.maxNrPeriodi, 0);
    QTest::keyClick(massimo, Qt::Key_Backspace);
    QTest::keyClicks(massimo, QStringLiteral("12"));
    EXPECT_EQ(parametri.maxNrPeriodi, 12);

    // With a period the whole-year box goes, with "All" it comes back.
    parametri.periodo.periodoSpecificato = true;
    // The flag was changed directly in the parameters, outside the page's widgets, so the page is
    // told to look at it again.
    pagina->AbilitaPeriodoAnnoCompleto();
    EXPECT_TRUE(anno->isHidden());
    parametri.periodo.periodoSpecificato = false;
    pagina->AbilitaPeriodoAnnoCompleto();
    EXPECT_FALSE(anno->isHidden());

    // The base header choices: Code and Description only.
    pagina->CreaListaTipiIntestazioneSegmentoBase();
    EXPECT_EQ(W<QComboBox>("intestazioneSegmentiComboBox")->count(), 2);
}

} // namespace
