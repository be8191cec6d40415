// The balance-sheet dialogs of double-entry files reached through their
// report creators and the accounting answerer, over files saved with the
// file writer: the pages they build and couple, the section report's
// unchanged-columns flag, Cancel, and the report build.
#include "ui/korapp/reportdialogs/dlgdoppiabasestampa.h"

#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/report/reportbilancioopzioni.h"
#include "korapp/doppiaba/reportbilanciopergruppi_parametri.h"
#include "korapp/doppiaba/reportcalcolaserie.h"
#include "korapp/doppiaba/reportsezionidoppiagruppi.h"
#include "report/documentnode.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/xmltestsupport.h"
#include "tests/ui/dialoghitestsupport.h"
#include "tests/ui/korapp/reportpages/bilanciogruppiprova.h"
#include "tests/ui/korapp/reportpages/paginereport.h"
#include "tests/ui/korapp/reportpages/stampaprova.h"
#include "ui/dialog/tabtesti.h"
#include "ui/korapp/accounting/idialoghiconta.h"
#include "ui/korapp/reportdialogs/dlgdoppiabasestampa_2jc.h"
#include "ui/korapp/reportpages/doppiabasestampa2jccreator.h"
#include "ui/korapp/reportpages/doppiabasestampacreator.h"
#include "ui/korapp/reportpages/reportsemplicecreator.h"
#include "ui/korapp/reportpages/reportsemplicegruppicreator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

#include <memory>

namespace {

using gruppitest::ApriPagina;
using korvel::GuidaModale;
using korvel::PulsanteConTesto;

// The column number given to the ReportBilancioPerGruppi_Parametri records built here and read
// back from the rows of the accounts table, where the test expects empty cells.
constexpr int kColonnaOpzioni = 24000;

// The tests share one pattern: open a file, build a report creator on it, set up a GuidaModale
// whose step works the dialog, then call ModificaParametriConNome. The step captures local
// variables by reference and the checks run after the call returns, so a value that changes when
// the dialog closes must be copied inside the step.
class StampaBilancio : public gruppitest::DialoghiStampa
{
protected:
    // The section unticked in the sections tree of the dialog.
    static void NascondiSezione(QWidget *d, const QString &sezione)
    {
        // The ASSERT macros return from this function only, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE; otherwise the step would go on and press OK with the section
        // still shown.
        auto *albero = d->findChild<QTreeView *>(QStringLiteral("sectionListtreeView"));
        ASSERT_NE(albero, nullptr);
        const QModelIndex indice = gruppitest::Trova(albero, sezione);
        ASSERT_TRUE(indice.isValid()) << sezione.toStdString();
        ASSERT_NO_FATAL_FAILURE(gruppitest::SpuntaIndice(albero, indice));
        // SpuntaIndice acts as a click on the check mark, so a section that began unticked would
        // end up ticked. Checking the final state catches that.
        ASSERT_EQ(indice.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    }
};

// One row per kind of file. The name becomes the suffix of the test name, so it must be unique and
// made of letters, digits and underscores; dueDivise selects the file and is also the expected
// visibility of the foreign currency check box.
struct CasoValuta
{
    const char *nome;
    bool dueDivise;
};

// WithParamInterface adds the parameter to a fixture that already descends from a gtest Test;
// TestWithParam would bring in a second Test base.
class StampaBilancioValuta : public StampaBilancio, public ::testing::WithParamInterface<CasoValuta>
{};

TEST_P(StampaBilancioValuta, the_tabs_follow_the_file_and_a_new_period_refills_the_base_headers)
{
    ContBase *conta = GetParam().dueDivise ? ApriDueDivise() : ApriSezioni();
    ASSERT_NE(conta, nullptr);
    DoppiaBaseStampaCreator creatore(conta, conta->GetCartella());
    IPreferiti preferiti = Composizioni(conta, ReportBilancioOpzioni::IdComposizione());
    QStringList schede;
    QString titolo;
    bool divisa = false;
    // Both start as true while the test expects false, so a step that never reads the buttons
    // cannot satisfy the checks.
    bool aggiungi = true;
    bool rimuovi = true;
    QString prima;
    QString dopo;
    GuidaModale guida({[&](QWidget *d) {
        titolo = d->windowTitle();
        auto *tab = d->findChild<QTabWidget *>();
        for (int i = 0; i < tab->count(); ++i)
            schede << tab->tabText(i);
        // isVisible is true only when the parents are visible too. The box is therefore read while
        // the page the dialog opened with is still in front, before the change to page 1.
        divisa =
            d->findChild<QCheckBox *>(QStringLiteral("conImportiInDivisaCheckBox"))->isVisible();
        auto *intestazione = d->findChild<QLineEdit *>(QStringLiteral("intest4LineEdit"));
        prima = intestazione->text();
        // Page 1 holds the period. The header is read again after the return to page 0, so the
        // test accepts a refill done either by the choice of the quarter or by the change of page.
        tab->setCurrentIndex(1);
        PrimoTrimestre(d);
        tab->setCurrentIndex(0);
        dopo = intestazione->text();
        // The buttons are searched inside TabTesti, not in the whole dialog, because findChild
        // returns the first match and another page may use the same object names.
        auto *testi = d->findChild<TabTesti *>();
        aggiungi = testi->findChild<QPushButton *>(QStringLiteral("addButton"))->isEnabled();
        rimuovi = testi->findChild<QPushButton *>(QStringLiteral("removeButton"))->isEnabled();
        PulsanteConTesto(d, QStringLiteral("OK"))->click();
    }});
    QString nome;
    ASSERT_TRUE(creatore.ModificaParametriConNome(preferiti, nome, nullptr));
    ASSERT_EQ(guida.Eseguiti(), 1);
    EXPECT_EQ(titolo, QStringLiteral("Enhanced balance sheet"));
    // Fatal, because the at(5) below needs the entries to exist; the joined tab names show what
    // was found instead.
    ASSERT_EQ(schede.size(), 7) << schede.join('|').toStdString();
    EXPECT_EQ(schede.at(0), QStringLiteral("Base"));
    EXPECT_EQ(schede.at(5), QStringLiteral("Attachments"));
    EXPECT_EQ(divisa, GetParam().dueDivise);
    EXPECT_FALSE(aggiungi);
    EXPECT_FALSE(rimuovi);
    const DatiSelezionaPeriodo periodo = creatore.GetPeriodo();
    ASSERT_TRUE(periodo.periodoSpecificato);
    // The comparison covers the month and day alone, 31 March, and so does not depend on the year
    // of the file.
    EXPECT_TRUE(periodo.csPeriodo_DataFine.endsWith(QStringLiteral("0331")));
    EXPECT_NE(dopo, prima);
    // The expected text comes from the stored period itself, so the header and the record must
    // agree whatever the wording or date format.
    EXPECT_EQ(dopo, periodo.GetTestoPeriodo());
}

const CasoValuta kCasiValuta[] = {{"one_currency", false}, {"two_currencies", true}};

INSTANTIATE_TEST_SUITE_P(Casi,
                         StampaBilancioValuta,
                         ::testing::ValuesIn(kCasiValuta),
                         [](const auto &info) { return std::string(info.param.nome); });

// Three builds are compared: right after an unchanged OK, again without a dialog, and after an OK
// with changes. The mark survives the first alone, which shows that an unchanged accept spares one
// computation and not the later ones.
TEST_F(StampaBilancio, an_unchanged_groups_dialog_spares_the_series_and_a_new_period_does_not)
{
    ContBase *conta = ApriSezioni();
    ASSERT_NE(conta, nullptr);
    DoppiaBaseStampa2JCCreator creatore(conta);
    ReportSezioniDoppiaGruppi *sezioni = creatore.GetSezioni();
    IPreferiti preferiti = Composizioni(conta, ReportBilancioPerGruppi_Parametri::IdComposizione());
    // A mark in the working table: kept by a build that skips the series,
    // gone with a new computation.
    const auto segna = [&] {
        // The table is looked up again at every call, so no pointer is carried across a build that
        // may compute it anew. The fatal assertion leaves just the lambda, hence the
        // ASSERT_NO_FATAL_FAILURE around its calls.
        KDTabDati *tabella = sezioni->GetCalcolo()->GetTabellaConti();
        ASSERT_NE(tabella, nullptr);
        tabella->GetRigaList(RigaList::IdListaBase).CampoDatiSet(0, 24999, QStringLiteral("mark"));
    };
    const auto segnato = [&] {
        const KDTabDati *tabella = sezioni->GetCalcolo()->GetTabellaConti();
        // A missing table counts as unmarked, and the column number must match the one written by
        // segna.
        return tabella && tabella->GetRighe().At(0).CampoDatiGetString(24999) == "mark";
    };
    const auto costruisci = [&] {
        // Each build gets an empty document and sheet, so nothing of an earlier report can
        // influence the next one.
        Report::DocumentNode documento;
        Report::CssStyleSheet sheet;
        EXPECT_TRUE(creatore.CreaReport(&documento, &sheet, QSizeF(), QMarginsF()));
    };

    QStringList radici;
    QString nome;
    {
        GuidaModale invariato({[&](QWidget *d) {
            auto *dialogo = qobject_cast<DlgTreeTabBase *>(d);
            // Top-level nodes alone are collected: a page such as "Sections", which lies under
            // "Chart of accounts", does not appear in the list.
            for (int i = 0; i < dialogo->GetTreeModel()->rowCount(); ++i)
                radici << dialogo->GetTreeModel()->index(i, 0).data().toString();
            PulsanteConTesto(d, QStringLiteral("OK"))->click();
        }});
        ASSERT_TRUE(creatore.ModificaParametriConNome(preferiti, nome, nullptr));
    }
    EXPECT_EQ(radici,
              QStringList({"Page",
                           "Chart of accounts",
                           "Columns",
                           "Subdivision",
                           "Period",
                           "Style",
                           "Texts",
                           "Attachments",
                           "Composition"}));
    EXPECT_TRUE(sezioni->IsColonneInvariate());
    // The mark goes in after the dialog and before the build. The dialog must already have left a
    // computed table, or the assertion in segna fails.
    ASSERT_NO_FATAL_FAILURE(segna());
    costruisci();
    EXPECT_TRUE(segnato());
    // The next build without the dialog (the preview's Refresh, perhaps after
    // an edit) computes the series again.
    ASSERT_NO_FATAL_FAILURE(segna());
    // The mark was written again just before, so its loss can come from this build alone and not
    // from the one that should have kept it.
    costruisci();
    EXPECT_FALSE(segnato());

    // A section hidden and a quarter chosen: the series again, and the
    // hidden section kept only in the record's custom rows.
    GuidaModale trimestre({[&](QWidget *d) {
        auto *dialogo = qobject_cast<DlgTreeTabBase *>(d);
        ASSERT_NO_FATAL_FAILURE(
            ApriPagina(dialogo, QStringLiteral("Chart of accounts"), "Sections"));
        ASSERT_NO_FATAL_FAILURE(NascondiSezione(d, QStringLiteral("Liabilities")));
        // "Period" is itself a top-level node, as the list above shows, so no parent name is
        // passed.
        ASSERT_NO_FATAL_FAILURE(ApriPagina(dialogo, QString(), QStringLiteral("Period")));
        PrimoTrimestre(d);
        PulsanteConTesto(d, QStringLiteral("OK"))->click();
    }});
    ASSERT_TRUE(creatore.ModificaParametriConNome(preferiti, nome, nullptr));
    ASSERT_EQ(trimestre.Eseguiti(), 1);
    EXPECT_FALSE(sezioni->IsColonneInvariate());
    const KDTabDati *tabella = sezioni->GetCalcolo()->GetTabellaConti();
    ASSERT_NE(tabella, nullptr);
    // Hiding "Liabilities" must not leave a trace in the options column of the working rows; the
    // choice is looked for in customRigaList below. The row number is printed on failure.
    for (int r = 0; r < tabella->GetRighe().Count(); ++r)
        EXPECT_TRUE(tabella->GetRighe().At(r).CampoDatiGetString(kColonnaOpzioni).isEmpty()) << r;
    EXPECT_TRUE(creatore.GetParametri()->customRigaList.toString().contains("Liabilities"))
        << creatore.GetParametri()->customRigaList.toString().toStdString();
    ASSERT_NO_FATAL_FAILURE(segna());
    // Same sequence as the first build after the dialog, but with the flag false: here the mark
    // must go.
    costruisci();
    EXPECT_FALSE(segnato());
    EXPECT_TRUE(creatore.GetPeriodo().periodoSpecificato);
}

// Both dialogs of double-entry files are changed and cancelled: the tree dialog starting from a
// stored composition, the tabbed one from the defaults. Comparing the XML of the records covers
// fields that the step did not touch as well.
TEST_F(StampaBilancio, cancel_leaves_the_record_as_the_composition_loaded_it)
{
    ContBase *conta = ApriSezioni();
    ASSERT_NE(conta, nullptr);
    IPreferiti gruppi = Composizioni(conta, ReportBilancioPerGruppi_Parametri::IdComposizione());
    {
        ReportBilancioPerGruppi_Parametri salvato(conta, kColonnaOpzioni);
        salvato.Inizializza();
        // A header that differs from the default tells the two possible outcomes apart: a record
        // set back to the defaults would not match the composition "Club".
        salvato.csIntestazione1 = QStringLiteral("Loaded");
        ASSERT_TRUE(gruppi.SalvaPreferito(QStringLiteral("Club"), salvato));
    }
    DoppiaBaseStampa2JCCreator creatore(conta);
    QString nome = QStringLiteral("Club");
    {
        GuidaModale annulla({[&](QWidget *d) {
            auto *dialogo = qobject_cast<DlgTreeTabBase *>(d);
            ASSERT_NO_FATAL_FAILURE(
                ApriPagina(dialogo, QStringLiteral("Chart of accounts"), "Sections"));
            ASSERT_NO_FATAL_FAILURE(NascondiSezione(d, QStringLiteral("Liabilities")));
            ASSERT_NO_FATAL_FAILURE(ApriPagina(dialogo, QString(), QStringLiteral("Period")));
            PrimoTrimestre(d);
            PulsanteConTesto(d, QStringLiteral("Cancel"))->click();
        }});
        EXPECT_FALSE(creatore.ModificaParametriConNome(gruppi, nome, nullptr));
        ASSERT_EQ(annulla.Eseguiti(), 1);
    }
    // The name is passed by reference and an accepted dialog may change it; after Cancel it must
    // be the one passed in.
    EXPECT_EQ(nome, QStringLiteral("Club"));
    // The reference is read back from the composition instead of reusing salvato, so it has gone
    // through the stored form as well.
    ReportBilancioPerGruppi_Parametri caricato(conta, kColonnaOpzioni);
    ASSERT_TRUE(gruppi.LeggiPreferito(QStringLiteral("Club"), caricato));
    EXPECT_EQ(Xml(*creatore.GetParametri()), Xml(caricato));
    EXPECT_FALSE(creatore.GetParametri()->paramContiPeriodo.periodo.periodoSpecificato);
    // The next build computes the sections again, from the record.
    EXPECT_FALSE(creatore.GetSezioni()->IsColonneInvariate());

    IPreferiti semplice = Composizioni(conta, ReportBilancioOpzioni::IdComposizione());
    DoppiaBaseStampaCreator bilancio(conta, conta->GetCartella());
    QString nomeBilancio;
    GuidaModale annullaBilancio({[&](QWidget *d) {
        d->findChild<QTabWidget *>()->setCurrentIndex(1);
        PrimoTrimestre(d);
        PulsanteConTesto(d, QStringLiteral("Cancel"))->click();
    }});
    EXPECT_FALSE(bilancio.ModificaParametriConNome(semplice, nomeBilancio, nullptr));
    ASSERT_EQ(annullaBilancio.Eseguiti(), 1);
    EXPECT_FALSE(bilancio.GetPeriodo().periodoSpecificato);
    // No composition was named for this dialog, so a freshly initialized record is the reference.
    ReportBilancioOpzioni predefinito(conta->GetCartella());
    predefinito.Inizializza();
    EXPECT_EQ(Xml(*bilancio.GetParametri()), Xml(predefinito));
}

TEST_F(StampaBilancio, an_unknown_composition_opens_on_the_defaults)
{
    ContBase *conta = ApriSezioni();
    ASSERT_NE(conta, nullptr);
    IPreferiti preferiti = Composizioni(conta, ReportBilancioPerGruppi_Parametri::IdComposizione());
    DoppiaBaseStampa2JCCreator creatore(conta);
    // The record is spoiled on purpose, with a foreign header and no columns. The defaults seen in
    // the dialog can then come only from a reset, not from what the constructor had left.
    creatore.GetParametri()->csIntestazione1 = QStringLiteral("Left over");
    creatore.GetParametri()->parametriColonne.listaColonne.clear();
    ReportBilancioPerGruppi_Parametri predefinito(conta, kColonnaOpzioni);
    predefinito.Inizializza();
    QString intestazione = QStringLiteral("?");
    int colonne = -1;
    GuidaModale guida({[&](QWidget *d) {
        // Read while the dialog is open and before OK, since accepting may write the pages back to
        // the record.
        intestazione = creatore.GetParametri()->csIntestazione1;
        colonne = creatore.GetParametri()->parametriColonne.listaColonne.size();
        PulsanteConTesto(d, QStringLiteral("OK"))->click();
    }});
    QString nome = QStringLiteral("No such composition");
    ASSERT_TRUE(creatore.ModificaParametriConNome(preferiti, nome, nullptr));
    EXPECT_EQ(intestazione, predefinito.csIntestazione1);
    // Needed beside the equality: if the defaults had no columns, the list cleared above would
    // match them too.
    EXPECT_GT(colonne, 0);
    EXPECT_EQ(colonne, predefinito.parametriColonne.listaColonne.size());
}

TEST_F(StampaBilancio, the_plain_dialogs_and_a_file_without_accounts_show_nothing)
{
    ContBase *doppia = ApriSezioni();
    ContBase *cassa = ApriEntrateUscite();
    ASSERT_TRUE(doppia && cassa);
    // Created without steps and before the calls, so it is in place if a dialog opens; both its
    // counters must still be 0 at the end.
    GuidaModale nessuno;
    DoppiaBaseStampaCreator bilancio(doppia, doppia->GetCartella());
    DoppiaBaseStampa2JCCreator gruppi(doppia);
    ReportSempliceCreator semplice(cassa, cassa->GetCartella());
    ReportSempliceGruppiCreator sempliceGruppi(cassa);
    // The four creators are called through their common interface, with the method that takes no
    // compositions; for each of them it must return false.
    for (IParametriEditor *editor :
         std::initializer_list<IParametriEditor *>{&bilancio, &gruppi, &semplice, &sempliceGruppi})
        EXPECT_FALSE(editor->ModificaParametri(nullptr));

    // No accounting: no dialog either.
    IPreferiti preferiti =
        Composizioni(doppia, ReportBilancioPerGruppi_Parametri::IdComposizione());
    QString nome;
    DoppiaBaseStampa2JCCreator senzaConta(nullptr);
    EXPECT_FALSE(senzaConta.ModificaParametriConNome(preferiti, nome, nullptr));
    EXPECT_EQ(nessuno.Inattesi(), 0);
    EXPECT_EQ(nessuno.Eseguiti(), 0);
}

struct CasoOrientamento
{
    const char *orientamento;
    const char *automatico;
    int tipo;
};

class StampaBilancioOrientamento : public StampaBilancio,
                                   public ::testing::WithParamInterface<CasoOrientamento>
{};

// The orientation set in the style decides, and the automatic one counts only when the style says
// "auto": "auto" with "landscape" gives 1, while "portrait" with "landscape" gives 2.
TEST_P(StampaBilancioOrientamento, the_report_kind_follows_the_style_orientation)
{
    const CasoOrientamento &c = GetParam();
    ContBase *conta = ApriSezioni();
    ASSERT_NE(conta, nullptr);
    DoppiaBaseStampa2JCCreator gruppi(conta);
    ReportSempliceGruppiCreator semplice(conta);
    for (ReportBilancioPerGruppi_Parametri *p : {gruppi.GetParametri(), semplice.GetParametri()}) {
        p->parametriStile.csOrientamento = QLatin1String(c.orientamento);
        p->parametriStile.csOrientamentoAuto = QLatin1String(c.automatico);
    }
    EXPECT_EQ(gruppi.GetTipoReport(), c.tipo);
    EXPECT_EQ(semplice.GetTipoReport(), c.tipo);
    DoppiaBaseStampaCreator bilancio(conta, conta->GetCartella());
    // This creator gets no style from the case, and 2 is expected in every one of them.
    EXPECT_EQ(bilancio.GetTipoReport(), 2);
}

const CasoOrientamento kCasiOrientamento[] = {
    {"auto", "landscape", 1},
    {"auto", "portrait", 2},
    {"landscape", "portrait", 1},
    {"portrait", "landscape", 2},
};

INSTANTIATE_TEST_SUITE_P(
    Casi, StampaBilancioOrientamento, ::testing::ValuesIn(kCasiOrientamento), [](const auto &info) {
        // Both fields are needed in the name: "auto" occurs twice in the table, and gtest requires
        // unique names.
        return std::string(info.param.orientamento) + "_" + info.param.automatico;
    });

TEST_F(StampaBilancio, section_errors_go_to_the_message_pane_and_the_report_is_built)
{
    // Two currencies, a chart without sections: the structure has errors.
    ContBase *conta = ApriDueDivise();
    ASSERT_NE(conta, nullptr);
    DoppiaBaseStampa2JCCreator creatore(conta);
    // Opening the file may already have written messages; counting them first lets mid(prima) keep
    // those of the build alone.
    const int prima = amb.Messaggi().size();
    Report::DocumentNode documento;
    Report::CssStyleSheet sheet;
    EXPECT_TRUE(creatore.CreaReport(&documento, &sheet, QSizeF(), QMarginsF()));
    ASSERT_TRUE(creatore.GetSezioni()->Errori());
    const QStringList messaggi = amb.Messaggi().mid(prima);
    QStringList attesi;
    // The expected texts are taken from the errors of the sections, so the test fixes their number
    // and order in the pane but not their wording.
    for (const MsgItem &msg : creatore.GetSezioni()->GetErrori())
        attesi << msg.testo;
    // Without this check two empty lists would compare equal.
    EXPECT_FALSE(attesi.isEmpty());
    EXPECT_EQ(messaggi, attesi);
    EXPECT_TRUE(creatore.GetLista().isEmpty());
    EXPECT_FALSE(documento.GetChildren().isEmpty());
}

} // namespace
