// The page setup through its dialog entry, and the page numbering dialog.
#include "ui/structure/dlgdeftabstampa.h"

#include "base/document/idialoghitabelle.h"
#include "base/table/kdtabdati.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/dialoghitestsupport.h"
#include "tests/ui/korvelplugins/widgettestsupport.h"
#include "tests/ui/structure/strutturatestsupport.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using strutturatest::Figlio;

// GoogleTest builds a new fixture for each test, so no test sees a document or answers left by
// another.
struct PaginaTest : ::testing::Test
{
    widgettest::DocumentoWidget doc;
    dlgtest::Risponditori risponditori;
};

TEST_F(PaginaTest, ANewRecordShowsTheDefaults)
{
    ASSERT_TRUE(doc.IsValido());
    DefStruTabStampa definizione;
    // This choice travels beside the record and not in it. Starting it at true puts its box among
    // the ticked ones below and lets the test see that Cancel does not reset it.
    bool biancoNero = true;
    QStringList selezionate;
    QList<double> margini;
    int zoom = 0;
    QString titolo;
    // The guide is prepared before the dialog entry is called, because that call returns only once
    // the dialog is closed. Values are copied into locals for checking after the dialog has gone.
    dlgtest::GuidaDifferita guida({[&](QWidget *d) {
        titolo = d->windowTitle();
        // Controls are found by object name, so these strings must match the names in the dialog
        // letter for letter.
        for (const char *nome : {"marginLeftSpinBox", "marginRightSpinBox", "marginTopSpinBox", "marginBottonSpinBox"})
            margini << Figlio<QDoubleSpinBox>(d, nome)->value();
        zoom = Figlio<QSpinBox>(d, "zoomSpinBox")->value();
        // Collecting every ticked box, instead of asking for known ones, makes the test fail as
        // well when an unexpected box starts out ticked.
        for (QCheckBox *box : d->findChildren<QCheckBox *>()) {
            if (box->isChecked())
                selezionate << box->objectName();
        }
        strutturatest::Premi(d, QStringLiteral("Cancel"));
    }});
    EXPECT_FALSE(IDialoghiTabelle::Get()->DefTabStampa(definizione, biancoNero, QString(), nullptr));
    EXPECT_EQ(titolo, QStringLiteral("Page Setup"));
    EXPECT_EQ(margini, QList<double>({1.0, 1.0, 1.0, 1.0}));
    EXPECT_EQ(zoom, 100);
    // findChildren follows the widget tree, so sorting keeps the comparison independent of the
    // layout order.
    selezionate.sort();
    EXPECT_EQ(selezionate,
              QStringList({QStringLiteral("includeAutoTextCheckBox"),
                           QStringLiteral("includeColumnHeadersCheckBox"),
                           QStringLiteral("includeFileHeaderCheckBox"),
                           QStringLiteral("includePageBreakCheckBox"),
                           QStringLiteral("includePageNumbersCheckBox"),
                           QStringLiteral("includeTableHeadersCheckBox"),
                           QStringLiteral("printInBlackAndWhiteCheckBox"),
                           QStringLiteral("shrikToPrintableAreaCheckBox"),
                           QStringLiteral("shrinkToPageWidthCheckBox")}));
    // Cancel leaves the record and the choice.
    EXPECT_TRUE(definizione == DefStruTabStampa());
    EXPECT_TRUE(biancoNero);
}

TEST_F(PaginaTest, ValuesGoBetweenTheControlsAndTheRecord)
{
    ASSERT_TRUE(doc.IsValido());
    struct Caso
    {
        // The record holds margins as whole hundredths of the unit shown: 255 appears as 2.55.
        int margineIniziale;
        double margineMostrato;
        double margineScritto;
        int margineAtteso;
        int zoom;
        bool restringi;
        int percZoomAtteso;
    };
    // Several margins are chosen for rounding: 0.29 * 100 is slightly below 29 in binary floating
    // point, and cutting it off would store 28. The zoom is stored as a negative number when
    // shrinking to the page width is on, so 80 becomes -80, and 80 without it stays 80.
    const Caso casi[] = {
        {255, 2.55, 2.55, 255, 80, true, -80},
        {100, 1.0, 1.13, 113, 80, false, 80},
        {0, 0.0, 99.99, 9999, 400, false, 400},
        {1, 0.01, 0.29, 29, 20, true, -20},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.margineScritto);
        DefStruTabStampa definizione;
        definizione.margineSin = caso.margineIniziale;
        definizione.csIntestTab1 = QStringLiteral("Left text");
        // Starts at false so that ticking the box must turn it true through the reference.
        bool biancoNero = false;
        double mostrato = -1;
        QString titolo, intestazione;
        dlgtest::GuidaDifferita guida({[&](QWidget *d) {
            titolo = d->windowTitle();
            intestazione = Figlio<QLineEdit>(d, "headerLeftEdit")->text();
            auto *sinistro = Figlio<QDoubleSpinBox>(d, "marginLeftSpinBox");
            // The value shown is read before the next line overwrites it, so both directions are
            // tested in one opening.
            mostrato = sinistro->value();
            sinistro->setValue(caso.margineScritto);
            Figlio<QDoubleSpinBox>(d, "marginBottonSpinBox")->setValue(caso.margineScritto);
            Figlio<QSpinBox>(d, "zoomSpinBox")->setValue(caso.zoom);
            Figlio<QCheckBox>(d, "shrinkToPageWidthCheckBox")->setChecked(caso.restringi);
            Figlio<QCheckBox>(d, "includeGridCheckBox")->setChecked(true);
            Figlio<QCheckBox>(d, "printInBlackAndWhiteCheckBox")->setChecked(true);
            Figlio<QLineEdit>(d, "headerRightEdit")->setText(QStringLiteral("Right text"));
            strutturatest::Premi(d, QStringLiteral("OK"));
        }});
        ASSERT_TRUE(IDialoghiTabelle::Get()->DefTabStampa(
            definizione, biancoNero, QStringLiteral("Base"), nullptr));
        EXPECT_EQ(titolo, QStringLiteral("Page Setup [Base]"));
        EXPECT_EQ(intestazione, QStringLiteral("Left text"));
        EXPECT_DOUBLE_EQ(mostrato, caso.margineMostrato);
        EXPECT_EQ(definizione.margineSin, caso.margineAtteso);
        EXPECT_EQ(definizione.margineBasso, caso.margineAtteso);
        // The right margin is not touched in the dialog and must keep its default of 100, that is
        // 1.00. A control tied to the wrong field would show up here.
        EXPECT_EQ(definizione.margineDes, 100);
        EXPECT_EQ(definizione.percZoom, caso.percZoomAtteso);
        EXPECT_TRUE(definizione.stGriglia);
        EXPECT_EQ(definizione.csIntestTab2, QStringLiteral("Right text"));
        EXPECT_TRUE(biancoNero);
    }
}

TEST_F(PaginaTest, PageNumberingTakesZeroAndStopsAtNineNines)
{
    ASSERT_TRUE(doc.IsValido());
    DlgNumerazionePagina dialogo;
    dialogo.show();
    EXPECT_EQ(dialogo.GetNumeroIniziale(), 1);
    auto *inizio = Figlio<QSpinBox>(&dialogo, "startPageNumberingSpinBox");
    // Selecting everything makes the typed digits replace the old number instead of being added to
    // it.
    inizio->selectAll();
    QTest::keyClicks(inizio, QStringLiteral("0"));
    EXPECT_EQ(dialogo.GetNumeroIniziale(), 0);
    inizio->selectAll();
    // The first nine digits give 123456789. The tenth would make 1234567890, above 999999999, so
    // the spin box refuses that key and keeps the nine digits.
    QTest::keyClicks(inizio, QStringLiteral("1234567890"));
    EXPECT_LE(dialogo.GetNumeroIniziale(), 999999999);
    EXPECT_EQ(dialogo.GetNumeroIniziale(), 123456789);
    // The space at the end must survive, since it separates the prefix from the number.
    dialogo.SetPrefisso(QStringLiteral("Page "));
    EXPECT_EQ(Figlio<QLineEdit>(&dialogo, "prefixPageNumberLineEdit")->text(), QStringLiteral("Page "));
    EXPECT_EQ(dialogo.GetPrefisso(), QStringLiteral("Page "));
}

} // namespace
