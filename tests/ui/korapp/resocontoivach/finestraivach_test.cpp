// The Swiss VAT returns reached from the accounting window's "Swiss VAT
// reports" menu of a double-entry file with VAT saved with the file writer
// and read back: the dialog, the stored composition, the preview and the PDF.
#include "base/document/idialoghitabelle.h"
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/document/tipofileapp.h"
#include "base/reportstyle/inode.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "korapp/resocontoivach/resocontoivachasaldoparam.h"
#include "report/documentnode.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/system/fixedinternationalsettings.h"
#include "tests/ui/dialoghitestsupport.h"
#include "tests/ui/korapp/accounting/finestrecontaprova.h"
#include "tests/ui/korapp/reportpages/paginereport.h"
#include "ui/korapp/accounting/contabasewindow.h"
#include "ui/korapp/accounting/idialoghiconta.h"
#include "ui/preview/dlgprintpreview2.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <vector>

namespace {

// Stands in for the save box: it answers with the path in file and turns off the display of the
// result. An empty path acts as a cancelled box, since the method then returns false.
class SalvaIn : public DialoghiTabelleNulli
{
public:
    bool DlgSaveAndDisplay(
        QString &nomeFile, bool &visualizza, const QString &, const QString &, QWidget *) override
    {
        nomeFile = file;
        visualizza = false;
        return !file.isEmpty();
    }
    QString file;
};

// Walks the report tree depth first and maps each "data-test-node" attribute to the text of its
// node, so the figures can be looked up by name whatever their place in the layout. If an id
// occurs twice, the node visited last wins, because insert() replaces the value.
void Raccogli(Report::INode *nodo, QMap<QString, QString> &celle)
{
    if (!nodo)
        return;
    // GetAttribute() gives null for a node without the attribute; such a node is passed over, but
    // its children are still visited.
    if (const QString *id = nodo->GetAttribute(QStringLiteral("data-test-node")))
        celle.insert(*id, nodo->GetText());
    for (Report::INode *figlio : nodo->GetChildren())
        Raccogli(figlio, celle);
}

// Each test builds its own accounting file through Apri(), opens a dialog through the menu entry
// found by Voce() and answers it with a GuidaModale step. The fixture owns the dialog objects that
// are installed globally, so SetUp() and TearDown() must stay matched.
class FinestraIvaCh : public FinestreContaProva
{
protected:
    FinestraIvaCh()
        : FinestreContaProva(QStringLiteral("resocontoivach"))
    {}
    void SetUp() override
    {
        internazionali.SetFixed();
        // The expected amounts are written as "13,000.00", so the comma is set on top of the fixed
        // settings; without it the comparisons would depend on their default separator.
        internazionali.Settings().SetGroupSeparator(QLatin1Char(','));
        PreparaArea(&dialoghi);
        // Comes after PreparaArea(), so that reali is the object in place when a test opens a
        // dialog from the menu, whatever that call has set up with dialoghi.
        IDialoghiConta::Set(&reali);
    }
    void TearDown() override
    {
        // The preview goes first, before the area with the document it was opened from is closed.
        DlgPrintPreview2::closePreview();
        ChiudiArea();
        // reali is a member of the fixture and dies with it, so the global pointer must not
        // outlive the test.
        IDialoghiConta::Set(nullptr);
    }
    // Codes tied by Gr1 and the sales of 2024, saved and opened.
    ContaBaseWindow *Apri(bool conCodici, bool saldoSuCodici = false)
    {
        // The two flags choose the VAT codes: conCodici fills Gr1 on the three basic codes,
        // saldoSuCodici adds a further code with a flat rate. With (true) the effective method has
        // its figures, with (false) no code has any, and with (false, true) S61 alone has them.
        // Returns null when the document cannot be created or the window is not a ContaBaseWindow.
        KorCartella *nuovo = amb.Nuovo(TipoFileApp(100, 110, 100));
        if (!nuovo)
            return nullptr;
        using journaltest::AmbienteFile;
        const char *const conti[][3] = {{"1020", "Bank", "1"},
                                        {"1170", "VAT recoverable", "1"},
                                        {"2200", "VAT due", "2"},
                                        {"4000", "Purchases", "3"},
                                        {"3000", "Sales", "4"}};
        for (const auto &c : conti)
            AmbienteFile::Aggiungi(
                nuovo, ContBase::ID_TAB_CONTI, {{1011, c[0]}, {1012, c[1]}, {1013, c[2]}});
        // The last column lists the figures a code feeds, separated by semicolons. V80 goes to 200
        // and 301, E0 to 200 and 220, so both sales count as turnover while the exempt one is also
        // deducted; M80 feeds 400, the recoverable tax.
        const char *const codici[][5] = {{"V80", "8", "1", "2200", "200;301"},
                                         {"E0", "0", "1", "2200", "200;220"},
                                         {"M80", "8", "", "1170", "400"}};
        for (const auto &c : codici)
            AmbienteFile::Aggiungi(nuovo,
                                   ContBase::ID_TAB_CODICIIVA,
                                   {{CampiCodIva::VatCode, c[0]},
                                    {CampiCodIva::VatRate, c[1]},
                                    {CampiCodIva::IsDue, c[2]},
                                    {CampiCodIva::VatAccount, c[3]},
                                    {CampiCodIva::Gr1, conCodici ? c[4] : ""}});
        // A flat rate of 6.1 computed on the gross amount. No transaction uses this code; it is
        // there for the rate that the dialog reads from the codes.
        if (saldoSuCodici)
            AmbienteFile::Aggiungi(nuovo,
                                   ContBase::ID_TAB_CODICIIVA,
                                   {{CampiCodIva::VatCode, "S61"},
                                    {CampiCodIva::VatRate, "6.1"},
                                    {CampiCodIva::IsDue, "1"},
                                    {CampiCodIva::VatRateOnGross, "1"},
                                    {CampiCodIva::VatAccount, "2200"},
                                    {CampiCodIva::Gr1, "200;321"}});
        // Amounts include the tax. At 8 per cent 10800.00 splits into 10000.00 and 800.00, and
        // 2160.00 into 2000.00 and 160.00; the 3000.00 at rate 0 has no tax.
        const char *const movimenti[][4] = {{"1020", "3000", "10800.00", "V80"},
                                            {"1020", "3000", "3000.00", "E0"},
                                            {"4000", "1020", "2160.00", "M80"}};
        for (const auto &m : movimenti)
            AmbienteFile::Aggiungi(nuovo,
                                   ContBase::ID_TAB_MOVIMENTI,
                                   {{1010, "20240115"},
                                    {1012, "Transaction"},
                                    {1350, m[0]},
                                    {1351, m[1]},
                                    {1352, m[2]},
                                    {1111, m[3]}});
        auto *finestra =
            qobject_cast<ContaBaseWindow *>(SalvaEApri(nuovo, QStringLiteral("ivach.ac2"), true));
        // The rows were written as raw fields, so the tax amounts and balances have to be
        // calculated before a report can read them. Conta() relies on the folder opened just
        // above.
        if (finestra)
            Conta()->Ricalcola();
        return finestra;
    }
    ContBase *Conta() const { return qobject_cast<ContBase *>(cartella->GetApplicazione()); }
    // Finds an entry by its exact text in the "&Swiss VAT reports" submenu, ampersand included,
    // and returns null when the submenu or the entry is missing.
    static QAction *Voce(ContaBaseWindow *finestra, const QString &testo)
    {
        QMenu *menu = finestra->GetMenuAccount1();
        // Emitted by hand because the menu is never popped up here; entries that are filled in or
        // updated on opening would otherwise not be in place.
        emit menu->aboutToShow();
        for (QAction *a : menu->actions()) {
            if (a->menu() && a->text() == QStringLiteral("&Swiss VAT reports")) {
                for (QAction *b : a->menu()->actions())
                    if (b->text() == testo)
                        return b;
            }
        }
        return nullptr;
    }

    InternationalSettingsScope internazionali;
    dlgtest::DialoghiProva dialoghi;
    DialoghiContaFinestra reali;
};

TEST_F(FinestraIvaCh, effective_method_from_the_menu_to_the_preview_and_the_pdf)
{
    ContaBaseWindow *finestra = Apri(true);
    ASSERT_NE(finestra, nullptr);
    QAction *azione = Voce(finestra, QStringLiteral("Effective method..."));
    ASSERT_NE(azione, nullptr);
    QString titolo;
    // The step is registered before the trigger, since the dialog is modal and has to be answered
    // while it is open. The title is copied out because the dialog may be gone when the
    // expectations run.
    korvel::GuidaModale guida({[&](QWidget *d) {
        titolo = d->windowTitle();
        // The radio button comes first, so that the quarter picked next applies to a period
        // selection and not to the whole year.
        dlgtest::Spunta(d->findChild<QRadioButton *>(QStringLiteral("periodSelectionRadioButton")));
        paginetest::Scegli(d->findChild<QComboBox *>(QStringLiteral("monthComboBox")),
                           QStringLiteral("1. Quarter"));
        korvel::PulsanteConTesto(d, QStringLiteral("OK"))->click();
    }});
    azione->trigger();
    QCoreApplication::processEvents();
    // Shows that the dialog did appear and was answered; without it, a menu entry that does
    // nothing would only be noticed further on.
    ASSERT_EQ(guida.Eseguiti(), 1);
    EXPECT_EQ(titolo, QStringLiteral("Swiss VAT tax report - effective method"));

    DlgPrintPreview2 *anteprima = DlgPrintPreview2::previewWindow();
    ASSERT_TRUE(anteprima);
    // The preview lays out its pages after it has opened. Both conditions are needed: a page count
    // above zero may be reached while later pages are still being laid out.
    ASSERT_TRUE(QTest::qWaitFor(
        [anteprima] { return anteprima->GetNumeroPagine() > 0 && anteprima->IsLayoutComplete(); },
        10000));
    QMap<QString, QString> celle;
    Raccogli(anteprima->GetShownDocument(), celle);
    // From the three transactions: 10000.00 + 3000.00 = 13,000.00 turnover, less 3,000.00 exempt
    // gives 10,000.00 taxable. Tax due 800.00 less 160.00 recoverable leaves 640.00 to pay, shown
    // as -640.00 in the total taken from the accounts, so the difference between report and
    // accounts is 0.00.
    const std::pair<const char *, const char *> attesi[] = {{"TVA_200", "13,000.00"},
                                                            {"TVA_289", "3,000.00"},
                                                            {"TVA_299", "10,000.00"},
                                                            {"TVA_301_POST", "800.00"},
                                                            {"TVA_399", "800.00"},
                                                            {"TVA_479", "160.00"},
                                                            {"TVA_500", "640.00"},
                                                            {"TVA_KOR_TOT", "-640.00"},
                                                            {"TVA_AMOUNT_TOT", "640.00"},
                                                            {"TVA_KOR_REP_DIF", "0.00"}};
    for (const auto &a : attesi)
        EXPECT_EQ(celle.value(QLatin1String(a.first)), QLatin1String(a.second)) << a.first;

    // Read back from the document itself: OK must have stored the composition under this key, with
    // the first quarter turned into its first and last day.
    IPreferiti preferiti(cartella, QStringLiteral("RESOCONTOIVACH2011"), QString());
    DatiSelezionaPeriodo periodo;
    ASSERT_TRUE(preferiti.LeggiPreferito(QStringLiteral("__default__"), periodo));
    EXPECT_EQ(periodo.GetDataInizio(), QStringLiteral("20240101"));
    EXPECT_EQ(periodo.GetDataFine(), QStringLiteral("20240331"));

    SalvaIn salva;
    salva.file = Percorso(QStringLiteral("ivach.pdf"));
    // salva is local to the test, so the previous object is put back as soon as the PDF is written
    // and the global pointer never refers to a destroyed one.
    IDialoghiTabelle *prima = IDialoghiTabelle::Get();
    IDialoghiTabelle::Set(&salva);
    anteprima->pdfAction()->trigger();
    IDialoghiTabelle::Set(prima);
    ASSERT_TRUE(QFile::exists(salva.file));
    QProcess controllo;
    controllo.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), salva.file});
    // Also false when the program could not be started, so qpdf and, below, pdftotext have to be
    // installed for this test to pass.
    ASSERT_TRUE(controllo.waitForFinished(30000));
    EXPECT_EQ(controllo.exitCode(), 0);
    QProcess testo;
    // The final "-" sends the text to standard output, from where it is read without a second
    // file.
    testo.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-raw"), salva.file, QStringLiteral("-")});
    ASSERT_TRUE(testo.waitForFinished(30000));
    const QString pdf = QString::fromUtf8(testo.readAllStandardOutput());
    for (const char *t : {"MWST-Abrechnung (effektive Methode)",
                          "13,000.00",
                          "10,000.00",
                          "-640.00",
                          "640.00",
                          "Abrechnungsperiode: "})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(t))) << t;
}

TEST_F(FinestraIvaCh, cancel_leaves_the_file_unchanged)
{
    ContaBaseWindow *finestra = Apri(true);
    ASSERT_NE(finestra, nullptr);
    // Saved once before the dialog, so that both byte arrays come from the same save path.
    // Comparing with the file as first written would also catch differences that the recalculation
    // in Apri() makes.
    ASSERT_TRUE(cartella->SalvaFile(Percorso(QStringLiteral("ivach.ac2")), false, false));
    QFile file(Percorso(QStringLiteral("ivach.ac2")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray prima = file.readAll();
    file.close();
    korvel::GuidaModale guida({[&](QWidget *d) {
        dlgtest::Spunta(d->findChild<QRadioButton *>(QStringLiteral("periodSelectionRadioButton")));
        // A choice is changed before Cancel, so there is something that could wrongly be stored.
        korvel::PulsanteConTesto(d, QStringLiteral("Cancel"))->click();
    }});
    Voce(finestra, QStringLiteral("Effective method..."))->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(guida.Eseguiti(), 1);
    EXPECT_EQ(DlgPrintPreview2::previewWindow(), nullptr);
    ASSERT_TRUE(cartella->SalvaFile(Percorso(QStringLiteral("ivach.ac2")), false, false));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both whole files on a failure.
    EXPECT_TRUE(file.readAll() == prima);
}

TEST_F(FinestraIvaCh, flat_rate_without_codes_of_the_figures_warns_and_disables_the_rates)
{
    // Without Gr1 on the codes the report has no figures to work from, which is the case the
    // warning is for.
    ContaBaseWindow *finestra = Apri(false);
    ASSERT_NE(finestra, nullptr);
    std::vector<bool> abilitate;
    QImage pagina;
    korvel::GuidaModale guida({[&](QWidget *d) {
        for (const char *nome :
             {"vatRate1SpinBox", "vatRate2SpinBox", "vatRate1_2010SpinBox", "vatRate2_2010SpinBox"})
            abilitate.push_back(d->findChild<QDoubleSpinBox *>(QLatin1String(nome))->isEnabled());
        // Renders the page on show into an image, so its painting code runs too; the later check
        // asks only that an image resulted.
        if (QWidget *w = d->findChild<QTabWidget *>()->currentWidget())
            pagina = w->grab().toImage();
        korvel::PulsanteConTesto(d, QStringLiteral("Cancel"))->click();
    }});
    Voce(finestra, QStringLiteral("Flat tax rate method..."))->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(guida.Eseguiti(), 1);
    // Compares the length as well as the values: four spin boxes, all disabled.
    EXPECT_EQ(abilitate, std::vector<bool>(4, false));
    EXPECT_FALSE(pagina.isNull());
    EXPECT_TRUE(ToolMgr::GetMsgMgr()->GetTestoMessaggi().contains(
        QStringLiteral("Flat tax rate: VAT codes are missing")))
        << ToolMgr::GetMsgMgr()->GetTestoMessaggi().toStdString();
}

TEST_F(FinestraIvaCh,
       flat_rate_with_rates_on_the_codes_shows_them_disabled_and_cancel_keeps_the_file)
{
    // S61 now carries both figures and a rate, so the rates are given by the codes: the boxes are
    // disabled again, but this time without a warning and with 6.1 in the first one.
    ContaBaseWindow *finestra = Apri(false, true);
    ASSERT_NE(finestra, nullptr);
    std::vector<bool> abilitate;
    double aliquota1 = 0;
    korvel::GuidaModale guida({[&](QWidget *d) {
        for (const char *nome :
             {"vatRate1SpinBox", "vatRate2SpinBox", "vatRate1_2010SpinBox", "vatRate2_2010SpinBox"})
            abilitate.push_back(d->findChild<QDoubleSpinBox *>(QLatin1String(nome))->isEnabled());
        aliquota1 = d->findChild<QDoubleSpinBox *>(QStringLiteral("vatRate1SpinBox"))->value();
        korvel::PulsanteConTesto(d, QStringLiteral("Cancel"))->click();
    }});
    Voce(finestra, QStringLiteral("Flat tax rate method..."))->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(guida.Eseguiti(), 1);
    EXPECT_EQ(abilitate, std::vector<bool>(4, false));
    EXPECT_DOUBLE_EQ(aliquota1, 6.1);
    EXPECT_FALSE(
        ToolMgr::GetMsgMgr()->GetTestoMessaggi().contains(QStringLiteral("Flat tax rate")));
    IPreferiti preferiti(cartella, QStringLiteral("RESOCONTOIVACHASALDO2011"), QString());
    ResocontoIvaChASaldoParam letto;
    // False means that nothing is stored under the default name: opening and cancelling the dialog
    // must not leave a composition behind.
    EXPECT_FALSE(preferiti.LeggiPreferito(QStringLiteral("__default__"), letto));
    EXPECT_EQ(DlgPrintPreview2::previewWindow(), nullptr);
}

} // namespace
