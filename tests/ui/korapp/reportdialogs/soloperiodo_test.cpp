// The period-only dialog on the offscreen platform, over an accounting file
// saved with the file writer, run modally as its caller runs it.
#include "base/document/korcartella.h"
#include "base/services/idialoghi.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/korapp/accounting/finestrecontaprova.h"
#include "ui/korapp/reportdialogs/dlgsoloperiodo.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using korvel::GuidaModale;

// Opens a new accounting file in the test area for the dialog to take its limits from. Nothing
// else is prepared, since the dialog works on a record that the test itself creates.
class SoloPeriodo : public FinestreContaProva
{
protected:
    SoloPeriodo() : FinestreContaProva(QStringLiteral("soloperiodo")) {}
    void SetUp() override
    {
        PreparaArea(&dialoghi);
        KorCartella *nuovo = amb.Nuovo();
        ASSERT_NE(nuovo, nullptr);
        ASSERT_NE(SalvaEApri(nuovo, QStringLiteral("conta.ac2"), true), nullptr);
    }
    void TearDown() override { ChiudiArea(); }
    // Gives the open document's application as a ContBase, or null when it is of another class. It
    // is valid after SetUp has opened the file.
    ContBase *Conta() const { return qobject_cast<ContBase *>(cartella->GetApplicazione()); }

    DialoghiNulli dialoghi;
};

// Runs the same clicks twice and changes just the title and the final button. Cancel and OK must
// differ in the result of exec() and in nothing else that is checked here.
TEST_F(SoloPeriodo, the_title_is_the_callers_and_only_ok_hands_the_period_back)
{
    const DatiSelezionaPeriodo limiti = DatiSelezionaPeriodo::CreaDaDocumento(Conta());
    struct Caso
    {
        const char *titolo;
        QDialogButtonBox::StandardButton pulsante;
    };
    const Caso casi[] = {
        {"Journal by period", QDialogButtonBox::Cancel},
        {"Depreciation journal", QDialogButtonBox::Ok},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.titolo);
        DatiSelezionaPeriodo periodo;
        periodo.periodoSpecificato = false;
        // Copy of the record as it was before the dialog, against which the fields are compared
        // after exec().
        const DatiSelezionaPeriodo primo = periodo;
        DlgSoloPeriodo dialogo(periodo, limiti, QLatin1String(caso.titolo), &area);
        QStringList titoli, pagine;
        // The step is queued before exec(), which blocks until the dialog closes. It selects the
        // period option and then presses the button of the case.
        GuidaModale guida({[&](QWidget *d) {
            titoli << d->windowTitle();
            auto *schede = d->findChild<QTabWidget *>();
            for (int i = 0; i < schede->count(); ++i)
                pagine << schede->tabText(i);
            auto *selezione = d->findChild<QRadioButton *>(QStringLiteral("periodSelectionRadioButton"));
            // The click goes near the left edge, on the radio indicator, as the centre of a
            // stretched button can lie outside its clickable part.
            QTest::mouseClick(selezione, Qt::LeftButton, Qt::NoModifier, QPoint(6, selezione->height() / 2));
            QTest::mouseClick(d->findChild<QDialogButtonBox *>()->button(caso.pulsante), Qt::LeftButton);
        }});
        const int risultato = dialogo.exec();
        EXPECT_EQ(guida.Eseguiti(), 1);
        EXPECT_EQ(titoli, QStringList{QLatin1String(caso.titolo)});
        EXPECT_EQ(pagine.size(), 1);
        EXPECT_EQ(risultato == QDialog::Accepted, caso.pulsante == QDialogButtonBox::Ok);
        // The caller's record is never written; the copy holds what the page wrote.
        EXPECT_EQ(periodo.periodoSpecificato, primo.periodoSpecificato);
        EXPECT_EQ(periodo.csPeriodo_DataInizio, primo.csPeriodo_DataInizio);
        // This holds after Cancel too: GetPeriodo gives the edited copy whichever button was
        // pressed, so a caller must look at the result of exec() before using it.
        EXPECT_TRUE(dialogo.GetPeriodo().periodoSpecificato);
        // The start date comes from limiti, the document's own period, although the record passed
        // in had no period specified.
        EXPECT_EQ(dialogo.GetPeriodo().csPeriodo_DataInizio, limiti.csPeriodo_DataInizio);
    }
}

} // namespace
