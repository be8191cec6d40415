// The statement dialogs of income and expense files and cash books reached
// through their report creators, and the cash-book accounting report dialog
// through the accounting answerer, over files saved with the file writer.
#include "ui/korapp/reportdialogs/dlgreportsemplice.h"

#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/document/parametricartella.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/report/parametrireport.h"
#include "korapp/contbase/report/prospettoparam.h"
#include "korapp/contbase/report/reportsempliceopzioni.h"
#include "korapp/doppiaba/reportbilanciopergruppi_parametri.h"
#include "korapp/doppiaba/reportcalcolaserie.h"
#include "korapp/doppiaba/reportsezionisemplicegruppi.h"
#include "report/documentnode.h"
#include "system/cstringnumero.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/xmltestsupport.h"
#include "tests/ui/dialoghitestsupport.h"
#include "tests/ui/korapp/reportpages/bilanciogruppiprova.h"
#include "tests/ui/korapp/reportpages/paginereport.h"
#include "tests/ui/korapp/reportpages/stampaprova.h"
#include "ui/korapp/accounting/idialoghiconta.h"
#include "ui/korapp/reportdialogs/dlgcontcassaprospetto.h"
#include "ui/korapp/reportpages/reportsemplicecreator.h"
#include "ui/korapp/reportpages/reportsemplicegruppicreator.h"
#include "ui/korapp/reportpages/tabselezionaperiodo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDomDocument>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

namespace {

using gruppitest::ApriPagina;
using korvel::GuidaModale;
using korvel::PulsanteConTesto;

// The column number given to the record that the last check of the rows test loads, and read in
// the rows of both working tables, where the cells must be empty.
constexpr int kColonnaOpzioni = 24000;

// Adds to the shared fixture a way to reach a check box in the tree dialogs. The tests on the
// tabbed statement dialog find their widgets by object name in the whole dialog.
class StampaSemplice : public gruppitest::DialoghiStampa
{
protected:
    // The check box of the page in front of the tree dialog.
    static QCheckBox *Casella(DlgTreeTabBase *dialogo, const char *nome)
    {
        // The search is limited to the page in front because the rows pages of accounts and
        // categories use the same object name; a search in the whole dialog could return the box
        // of the other page. ApriPagina must come first, and the result is null when the page has
        // no such box.
        return dialogo->GetStack()->currentWidget()->findChild<QCheckBox *>(QLatin1String(nome));
    }
};

// An input row holds the first header of the stored record and the opening date of the file; the
// other fields are the texts expected in the dialog. The name ends up in the test name and must be
// unique.
struct CasoIntestazioni
{
    const char *nome;
    const char *intestazione1; // the record's before the dialog
    const char *apertura;      // the file's opening date
    const char *attese1;       // headers 1 and 2 and the previous year shown
    const char *attese2;
    const char *precedente;
};

class StampaSempliceIntestazioni : public StampaSemplice,
                                   public ::testing::WithParamInterface<CasoIntestazioni>
{};

// The stored first header decides for all three fields. If it is empty, both headers come from the
// document and the previous year from the opening date; if it is filled, the stored values stay as
// they are.
TEST_P(StampaSempliceIntestazioni, an_empty_first_header_takes_the_document_headers)
{
    const CasoIntestazioni &c = GetParam();
    ContBase *conta = ApriEntrateUscite();
    ASSERT_NE(conta, nullptr);
    KorCartella *cartella = conta->GetCartella();
    // The document's headers and opening date are set before the dialog opens, since the values
    // under test are read as soon as it is shown.
    cartella->GetParametri().Intestazione1 = QStringLiteral("Korvel Club");
    cartella->GetParametri().Intestazione2 = QStringLiteral("Main Street");
    conta->datiBaseConta.dataInizio = QLatin1String(c.apertura);
    IPreferiti preferiti = Composizioni(conta, ReportSempliceOpzioni::IdComposizione());
    {
        ReportSempliceOpzioni salvato(cartella);
        salvato.Inizializza();
        salvato.csIntestazione1 = QLatin1String(c.intestazione1);
        // The second row and the previous year get recognizable values, so the test can tell a
        // replaced field from a kept one.
        salvato.csIntestazione2 = QStringLiteral("Old second row");
        salvato.csInt_Cat_Prec = QStringLiteral("Kept");
        ASSERT_TRUE(preferiti.SalvaPreferito(QStringLiteral("Stored"), salvato));
    }
    ReportSempliceCreator creatore(conta, cartella);
    QString titolo;
    QString mostrate[3];
    QString dataFinale;
    QString dataFinalePeriodo;
    GuidaModale guida({[&](QWidget *d) {
        titolo = d->windowTitle();
        int i = 0;
        // The order of the names matches the indexes 0, 1 and 2 checked after the dialog.
        for (const char *campo : {"intest1LineEdit", "intest2LineEdit", "annoPrecedenteLineEdit"})
            mostrate[i++] = d->findChild<QLineEdit *>(QLatin1String(campo))->text();
        auto *data = d->findChild<QLineEdit *>(QStringLiteral("dataFinaleLineEdit"));
        // The final date is read before and after the quarter is chosen. The test requires the two
        // texts to differ, without fixing the format of the date.
        dataFinale = data->text();
        auto *tab = d->findChild<QTabWidget *>();
        tab->setCurrentIndex(1);
        PrimoTrimestre(d);
        tab->setCurrentIndex(0);
        dataFinalePeriodo = data->text();
        PulsanteConTesto(d, QStringLiteral("OK"))->click();
    }});
    QString nome = QStringLiteral("Stored");
    ASSERT_TRUE(creatore.ModificaParametriConNome(preferiti, nome, nullptr));
    ASSERT_EQ(guida.Eseguiti(), 1);
    EXPECT_EQ(titolo, QStringLiteral("Enhanced statement"));
    EXPECT_EQ(mostrate[0], QLatin1String(c.attese1));
    EXPECT_EQ(mostrate[1], QLatin1String(c.attese2));
    EXPECT_EQ(mostrate[2], QLatin1String(c.precedente));
    // The options page follows the period at once.
    EXPECT_NE(dataFinalePeriodo, dataFinale);
    // After OK the record holds the header that was shown, including one taken from the document.
    EXPECT_EQ(creatore.GetParametri()->csIntestazione1, QLatin1String(c.attese1));
}

// With an empty header and the opening date 20160101 the previous year is 2016 - 1 = 2015. With
// "Own" even "Kept" survives. Without an opening date no year can be derived, and the field is
// emptied instead of keeping "Kept".
const CasoIntestazioni kCasiIntestazioni[] = {
    {"empty_first_header", "", "20160101", "Korvel Club", "Main Street", "2015"},
    {"own_first_header", "Own", "20160101", "Own", "Old second row", "Kept"},
    {"no_opening_date", "", "", "Korvel Club", "Main Street", ""},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         StampaSempliceIntestazioni,
                         ::testing::ValuesIn(kCasiIntestazioni),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(StampaSemplice, cancel_of_the_statement_leaves_the_record_as_loaded)
{
    ContBase *conta = ApriEntrateUscite();
    ASSERT_NE(conta, nullptr);
    IPreferiti preferiti = Composizioni(conta, ReportSempliceOpzioni::IdComposizione());
    ReportSempliceCreator creatore(conta, conta->GetCartella());
    // No composition is named in the call below, so the initialized defaults stand for the record
    // as loaded.
    ReportSempliceOpzioni caricato(conta->GetCartella());
    caricato.Inizializza();
    GuidaModale guida({[&](QWidget *d) {
        d->findChild<QTabWidget *>()->setCurrentIndex(1);
        PrimoTrimestre(d);
        PulsanteConTesto(d, QStringLiteral("Cancel"))->click();
    }});
    QString nome;
    EXPECT_FALSE(creatore.ModificaParametriConNome(preferiti, nome, nullptr));
    ASSERT_EQ(guida.Eseguiti(), 1);
    EXPECT_FALSE(creatore.GetParametri()->periodo.periodoSpecificato);
    EXPECT_EQ(Xml(*creatore.GetParametri()), Xml(caricato));
}

// Three dialogs run in a row on one creator, and each starts from the state left by the one
// before: an accept that changes a rows option, an accept that changes the period, and a Cancel.
// The order matters, because the last part relies on the composition and the quarter stored by the
// first two.
TEST_F(StampaSemplice, both_rows_pages_edit_one_set_and_an_unchanged_accept_keeps_the_series)
{
    ContBase *conta = ApriEntrateUscite();
    ASSERT_NE(conta, nullptr);
    IPreferiti preferiti = Composizioni(conta, QStringLiteral("ReportEnhancedSempliceGruppiJC"));
    ReportSempliceGruppiCreator creatore(conta);
    ReportSezioniSempliceGruppi *sezioni = creatore.GetSezioni();
    QString nome = QStringLiteral("Mine");
    bool categorieDopo = true;
    bool contiPrima = false;
    {
        GuidaModale righe({[&](QWidget *d) {
            auto *dialogo = qobject_cast<DlgTreeTabBase *>(d);
            ASSERT_NO_FATAL_FAILURE(ApriPagina(dialogo, "Accounts", QStringLiteral("Rows")));
            QCheckBox *vuote = Casella(dialogo, "emptyRowsCheckBox");
            ASSERT_NE(vuote, nullptr);
            // The starting state is recorded instead of assumed, and the later expectations are
            // written relative to it.
            contiPrima = vuote->isChecked();
            dlgtest::Spunta(vuote);
            ASSERT_NO_FATAL_FAILURE(ApriPagina(dialogo, "Categories", QStringLiteral("Rows")));
            // The box was clicked on the accounts page; reading the one on the categories page
            // shows whether both pages edit the same set.
            categorieDopo = Casella(dialogo, "emptyRowsCheckBox")->isChecked();
            PulsanteConTesto(d, QStringLiteral("OK"))->click();
        }});
        ASSERT_TRUE(creatore.ModificaParametriConNome(preferiti, nome, nullptr));
        ASSERT_EQ(righe.Eseguiti(), 1);
    }
    // The click on the accounts' page shows on the categories' page and
    // reaches the record: the categories' codes no longer replace it.
    EXPECT_EQ(categorieDopo, !contiPrima);
    // The option is read from the record's code string through a separate ParametriReport.
    ParametriReport letto;
    letto.SetParametri(creatore.GetParametri()->GetParametriReport());
    // The option is the opposite of the box. If the box began unticked, contiPrima is false, the
    // click ticks it and the option must be false; so the stored value equals the state before the
    // click.
    EXPECT_EQ(letto.GetOpzioneXE().GetValore(), contiPrima)
        << creatore.GetParametri()->GetParametriReport().toStdString();
    // Showing or hiding empty rows does not touch the computed columns, so the flag stays true
    // although the record has changed.
    EXPECT_TRUE(sezioni->IsColonneInvariate());
    // Accounts and categories have separate working tables, and both must be free of entries in
    // the options column.
    for (const KDTabDati *tabella :
         {sezioni->GetCalcolo()->GetTabellaConti(), sezioni->GetCalcolo()->GetTabellaCategorie()}) {
        ASSERT_NE(tabella, nullptr);
        for (int r = 0; r < tabella->GetRighe().Count(); ++r)
            EXPECT_TRUE(tabella->GetRighe().At(r).CampoDatiGetString(kColonnaOpzioni).isEmpty())
                << tabella->GetId() << "/" << r;
    }
    // The build right after the dialog keeps the last one; a later build
    // (the preview's Refresh, perhaps after an edit) computes again.
    {
        Report::DocumentNode documento;
        Report::CssStyleSheet sheet;
        EXPECT_TRUE(creatore.CreaReport(&documento, &sheet, QSizeF(), QMarginsF()));
    }
    EXPECT_FALSE(sezioni->IsColonneInvariate());

    // Reopened: both pages show the stored choice; a new period computes again.
    bool contiRiaperto = true;
    {
        GuidaModale periodo({[&](QWidget *d) {
            auto *dialogo = qobject_cast<DlgTreeTabBase *>(d);
            ASSERT_NO_FATAL_FAILURE(ApriPagina(dialogo, "Accounts", QStringLiteral("Rows")));
            contiRiaperto = Casella(dialogo, "emptyRowsCheckBox")->isChecked();
            ASSERT_NO_FATAL_FAILURE(ApriPagina(dialogo, QString(), QStringLiteral("Period")));
            PrimoTrimestre(d);
            PulsanteConTesto(d, QStringLiteral("OK"))->click();
        }});
        ASSERT_TRUE(creatore.ModificaParametriConNome(preferiti, nome, nullptr));
        ASSERT_EQ(periodo.Eseguiti(), 1);
    }
    // The first accept left the box opposite to its starting state, and reopening must show it
    // that way.
    EXPECT_EQ(contiRiaperto, !contiPrima);
    // The same dialog without a new period left the flag true, so here it is the quarter that
    // requires the computation.
    EXPECT_FALSE(sezioni->IsColonneInvariate());

    // Cancel: the record as the composition loaded it, the series again.
    const QString salvato = nome;
    ASSERT_TRUE(preferiti.EsistePreferito(salvato)) << salvato.toStdString();
    {
        GuidaModale annulla({[&](QWidget *d) {
            auto *dialogo = qobject_cast<DlgTreeTabBase *>(d);
            ASSERT_NO_FATAL_FAILURE(ApriPagina(dialogo, "Categories", QStringLiteral("Rows")));
            // Two changes are made before Cancel, one in the rows options and one in the period,
            // so the restore is tested on two different pages.
            dlgtest::Spunta(Casella(dialogo, "emptyRowsCheckBox"));
            ASSERT_NO_FATAL_FAILURE(ApriPagina(dialogo, QString(), QStringLiteral("Period")));
            dlgtest::Spunta(d->findChild<QRadioButton *>(QStringLiteral("periodAllRadioButton")));
            PulsanteConTesto(d, QStringLiteral("Cancel"))->click();
        }});
        EXPECT_FALSE(creatore.ModificaParametriConNome(preferiti, nome, nullptr));
        ASSERT_EQ(annulla.Eseguiti(), 1);
    }
    ReportBilancioPerGruppi_Parametri caricato(conta, kColonnaOpzioni);
    ASSERT_TRUE(preferiti.LeggiPreferito(salvato, caricato));
    EXPECT_EQ(Xml(*creatore.GetParametri()), Xml(caricato));
    // The quarter came from the previous accept and the cancelled step had chosen the whole
    // period. A true value here shows that Cancel went back to the stored composition and not to
    // the defaults.
    EXPECT_TRUE(creatore.GetParametri()->paramContiPeriodo.periodo.periodoSpecificato);
    EXPECT_FALSE(sezioni->IsColonneInvariate());
}

// Choosing a subdivision clears the views in the dialog's own copy of the parameters while it is
// still open. The caller's record must not notice, since the dialog is then cancelled.
TEST_F(StampaSemplice, the_cash_book_report_resets_the_views_at_once_and_cancel_gives_them_back)
{
    ContBase *conta = ApriLibroCassa();
    ASSERT_NE(conta, nullptr);
    ProspettoParam parametri;
    QDomDocument viste;
    viste.setContent(QStringLiteral("<ParametriVisteXML tabId=\"151\"/>"));
    // A QDomNode is a handle, and its copies refer to the same data in the tree. The dialog's copy
    // can drop its handle without touching this one, but an edit of the tree would be visible here
    // too.
    parametri.parametriViste.node = viste.documentElement();
    parametri.paramContiPeriodo.intestazioneSegmenti = 2; // the alternate text
    const QString prima = Xml(parametri);
    // Both flags start at the opposite of the expected result, so they must be set by the step for
    // the test to pass.
    bool visteCopia = false;
    bool visteDopoSuddivisione = true;
    QString intestazione;
    QString aiuto;
    GuidaModale guida({[&](QWidget *d) {
        // The cast to the concrete class gives access to GetParametri, the working copy that is
        // compared with the caller's record.
        auto *dialogo = qobject_cast<DlgContCassaProspetto *>(d);
        ASSERT_NE(dialogo, nullptr);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Accounting report"));
        auto *tab = d->findChild<QTabWidget *>();
        tab->setCurrentIndex(1);
        // The help id is read while page 1 is in front, because currentWidget changes with the
        // next setCurrentIndex.
        aiuto = dlgtab::HelpId(d, tab->currentWidget());
        tab->setCurrentIndex(2);
        intestazione = d->findChild<QComboBox *>(QStringLiteral("intestazioneSegmentiComboBox"))
                           ->currentText();
        // Taken before the click as a baseline: without views in the copy at this point, finding
        // none afterwards would prove nothing.
        visteCopia = !dialogo->GetParametri()->parametriViste.node.isNull();
        dlgtest::Spunta(
            d->findChild<QRadioButton *>(QStringLiteral("suddivisionePeriodoRadioButton")));
        // Read right after the click and before Cancel, to show that the reset does not wait for
        // the dialog to be accepted.
        visteDopoSuddivisione = !dialogo->GetParametri()->parametriViste.node.isNull();
        PulsanteConTesto(d, QStringLiteral("Cancel"))->click();
    }});
    QString nome;
    EXPECT_FALSE(reali.Prospetto(conta, parametri, nullptr, nome, nullptr, nullptr));
    ASSERT_EQ(guida.Eseguiti(), 1);
    EXPECT_EQ(aiuto, QStringLiteral("DlgContCassaProspetto::TabSelezionaPeriodo"));
    // The text that the combo box shows for the stored value 2 in a cash book.
    EXPECT_EQ(intestazione, QStringLiteral("Code"));
    EXPECT_TRUE(visteCopia);
    EXPECT_FALSE(visteDopoSuddivisione);
    // The caller's handle is checked by itself, and the XML comparison that follows covers the
    // rest of the record, including the subdivision chosen in the dialog.
    EXPECT_FALSE(parametri.parametriViste.node.isNull());
    EXPECT_EQ(Xml(parametri), prima);
}

} // namespace
