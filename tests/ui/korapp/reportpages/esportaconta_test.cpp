// The accounting export dialogs and their include page over double-entry
// files saved with the file writer, driven with keys and clicks.
#include "base/document/korcartella.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/convertto_parametri_contabase.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/dialoghitestsupport.h"
#include "tests/ui/korapp/reportpages/paginaiva.h"
#include "ui/korapp/accounting/idialoghiconta.h"
#include "ui/korapp/reportpages/dlgconverttocontabase.h"
#include "ui/korapp/reportpages/tabconverttoincludecontabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace {

using paginetest::Figlio;
using paginetest::PremiOk;
using paginetest::Scegli;

// Pairs each format with its dialog class and hands ownership to the caller. FORMATO_JCSV has no
// case of its own and takes the default branch, as would an unknown number. The record p must
// outlive the dialog.
std::unique_ptr<DlgConvertToContaBaseComune>
Dialogo(int formato, ContBase *conta, ConvertTo_Parametri_ContaBase *p)
{
    switch (formato) {
    case ConvertTo_Parametri::FORMATO_EXCEL:
        return std::make_unique<DlgConvertToExcelContaBase>(conta, p);
    case ConvertTo_Parametri::FORMATO_HTML:
        return std::make_unique<DlgConvertToHtmlContaBase>(conta, p);
    case ConvertTo_Parametri::FORMATO_PDF:
        return std::make_unique<DlgConvertToPdfContaBase>(conta, p);
    case ConvertTo_Parametri::FORMATO_XML:
        return std::make_unique<DlgConvertToXmlContaBase>(conta, p);
    default:
        return std::make_unique<DlgConvertToJCsvContaBase>(conta, p);
    }
}

// Titles come in tab order, which lets a test check the sequence of pages as well as their
// presence.
QStringList Schede(DlgTabBase *d)
{
    QStringList schede;
    for (int i = 0; i < d->GetTabWidget()->count(); ++i)
        schede << d->GetTabWidget()->tabText(i);
    return schede;
}

// The first item with at least two views; -1 without one.
int ItemConViste(ConvertTo_Parametri &p)
{
    for (int i = 0; i < p.GetNumeroItem(); ++i) {
        // Two views are the minimum because the tests pick the view at index 1 and need it to
        // differ from the first.
        if (p.GetItem(i)->GetListaViste().size() >= 2)
            return i;
    }
    return -1;
}

// Installs real dialogs behind IDialoghiConta for the length of a test, so code that calls
// IDialoghiConta::Get() opens actual windows that can be driven.
class EsportaConta : public paginetest::DocumentoIva
{
protected:
    void SetUp() override { IDialoghiConta::Set(&reali); }
    // Set keeps a pointer to a member of this fixture, so it is taken out again before the fixture
    // is destroyed.
    void TearDown() override { IDialoghiConta::Set(nullptr); }
    DialoghiContaFinestra reali;
};

struct CasoFormato
{
    int formato;
    const char *titolo;
    // Tells whether the row for choosing a view is visible and, with it, whether a list row ends
    // with the view title in brackets.
    bool viste;
    QStringList schede; // after the format page
};

TEST_F(EsportaConta, each_format_has_its_title_pages_and_views_row)
{
    ContBase *conta = ApriIva();
    ASSERT_NE(conta, nullptr);
    const CasoFormato casi[] = {
        {ConvertTo_Parametri::FORMATO_EXCEL,
         "Export file to Excel",
         false,
         {"Include", "Period", "VAT/Sales tax"}},
        {ConvertTo_Parametri::FORMATO_HTML,
         "Export file to Html",
         true,
         {"Include", "Period", "Html Options", "VAT/Sales tax"}},
        {ConvertTo_Parametri::FORMATO_PDF,
         "Create Pdf dossier",
         true,
         {"Include", "Period", "VAT/Sales tax"}},
        {ConvertTo_Parametri::FORMATO_XML,
         "Export file to Xml",
         true,
         {"Include", "Period", "VAT/Sales tax"}},
        {ConvertTo_Parametri::FORMATO_JCSV,
         "Export file to JCsv",
         true,
         {"Include", "Period", "VAT/Sales tax"}},
    };
    for (const CasoFormato &c : casi) {
        // A new record for each format, declared before the dialog so that the dialog is destroyed
        // first.
        ConvertTo_Parametri_ContaBase p(c.formato, conta->GetCartella());
        p.Inizializza();
        auto dialogo = Dialogo(c.formato, conta, &p);
        dialogo->show();
        EXPECT_EQ(dialogo->windowTitle(), QLatin1String(c.titolo));
        QStringList schede = Schede(dialogo.get());
        // Guards removeFirst, which needs a non-empty list. The first tab is the format page,
        // whose title is not compared.
        ASSERT_FALSE(schede.isEmpty());
        schede.removeFirst();
        EXPECT_EQ(schede, c.schede) << c.titolo;
        auto *soloSelezione = dialogo->PaginaFormato()->findChild<QCheckBox *>(
            QStringLiteral("exportSelectionOnlyCheckBox"));
        ASSERT_NE(soloSelezione, nullptr);
        // Checked while the format page is still in front; on a page behind another, isVisible
        // would be false whatever the check box's own state.
        EXPECT_FALSE(soloSelezione->isVisible());
        // The include page has to come to the front, or its combo box and label would count as
        // invisible even in the formats that show them.
        dialogo->GetTabWidget()->setCurrentIndex(1);
        auto *include = dialogo->PaginaInclude();
        EXPECT_EQ(Figlio<QComboBox>(include, "tablesViewComboBox")->isVisible(), c.viste)
            << c.titolo;
        EXPECT_EQ(Figlio<QLabel>(include, "tablesViewLabel")->isVisible(), c.viste) << c.titolo;
        // The first row of the views mode ends with a view in brackets.
        const int conViste = ItemConViste(p);
        ASSERT_GE(conViste, 0);
        // The item's index serves as its list row, since the list shows the items in record order.
        const QString testo =
            paginetest::Testi(Figlio<QListView>(include, "tablesList")).at(conViste);
        EXPECT_EQ(testo.endsWith(QLatin1Char(']')), c.viste) << testo.toStdString();
    }
}

TEST_F(EsportaConta, the_periods_the_ticks_and_a_stale_view_are_read_back_on_ok)
{
    ContBase *conta = ApriIva();
    ASSERT_NE(conta, nullptr);
    ConvertTo_Parametri_ContaBase p(ConvertTo_Parametri::FORMATO_HTML, conta->GetCartella());
    p.Inizializza();
    // Zero is followed through three stages: opening the dialog turns it into 1000 in the record,
    // the spin box shows 36, and OK stores 36.
    p.maxNrPeriodi = 0;
    p.contiPeriodiNrMesi = 5; // in no list
    p.ivaPeriodiNrMesi = 6;
    const int conViste = ItemConViste(p);
    ASSERT_GE(conViste, 0);
    ConvertTo_Parametri::Item *item = p.GetItem(conViste);
    // A name that matches none of the item's views. The page falls back to the first view, but the
    // record keeps this name until OK.
    item->SetVistaSelezionata(QStringLiteral("no such view"));
    // Value 1 of a view is what the record stores as the selected view, value 3 is the title shown
    // in the list and the combo box.
    const QString primaVista = item->GetListaViste().first().GetValore(1);
    const QString titoloPrima = item->GetListaViste().first().GetValore(3);
    // Two items ticked, the first with views unticked later.
    const int altro = conViste == 0 ? 1 : 0;
    p.GetItem(conViste)->SetPrint(true);
    p.GetItem(altro)->SetPrint(true);
    // Copy of the print flags before the dialog opens, the reference for the comparison at the
    // end.
    QList<bool> stampa;
    for (int i = 0; i < p.GetNumeroItem(); ++i)
        stampa << p.GetItem(i)->IsPrint();

    DlgConvertToHtmlContaBase dialogo(conta, &p);
    dialogo.show();
    EXPECT_EQ(p.maxNrPeriodi, 1000);
    dialogo.GetTabWidget()->setCurrentIndex(1);
    auto *include = dialogo.PaginaInclude();
    auto *lista = Figlio<QListView>(include, "tablesList");
    EXPECT_TRUE(paginetest::Testi(lista).at(conViste).endsWith(QStringLiteral(" [") + titoloPrima
                                                               + QLatin1Char(']')));
    EXPECT_EQ(Figlio<QSpinBox>(include, "maxPeriodsSpinBox")->value(), 36);
    // Five months is not on offer, so the page shows "Daily", which OK stores as -1.
    EXPECT_EQ(Figlio<QComboBox>(include, "accountsPeriodComboBox")->currentText(),
              QStringLiteral("Daily"));
    auto *periodiIva = Figlio<QComboBox>(include, "vatPeriodComboBox");
    EXPECT_EQ(periodiIva->currentText(), QStringLiteral("6 Months (Semester)"));
    // The VAT periods have no daily entry, unlike those of the accounts.
    EXPECT_EQ(periodiIva->findText(QStringLiteral("Daily")), -1);
    Scegli(periodiIva, QStringLiteral("1 Month"));
    // The item was ticked above, so this click unticks it.
    paginetest::Spunta(lista, conViste);
    // A view picked, then the first again: neither the correction nor the
    // picks reach the record before OK.
    auto *combo = Figlio<QComboBox>(include, "tablesViewComboBox");
    // The combo box follows the row just clicked and stays usable even though that row is now
    // unticked.
    ASSERT_TRUE(combo->isEnabled());
    Scegli(combo, item->GetListaViste().at(1).GetValore(3));
    EXPECT_EQ(item->GetVistaSelezionata(), QStringLiteral("no such view"));
    Scegli(combo, titoloPrima);
    EXPECT_EQ(item->GetVistaSelezionata(), QStringLiteral("no such view"));
    PremiOk(dialogo);
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    EXPECT_EQ(p.maxNrPeriodi, 36);
    EXPECT_EQ(p.contiPeriodiNrMesi, -1);
    EXPECT_EQ(p.ivaPeriodiNrMesi, 1);
    // The first view is stored although it was already the one displayed: OK writes what the page
    // shows and so replaces the unknown name.
    EXPECT_EQ(item->GetVistaSelezionata(), primaVista);
    // Only the clicked item loses its flag; the rest must equal the copy, including the second
    // item ticked above.
    for (int i = 0; i < p.GetNumeroItem(); ++i)
        EXPECT_EQ(p.GetItem(i)->IsPrint(), i == conViste ? false : stampa.at(i)) << i;
}

TEST_F(EsportaConta, cancel_leaves_the_record_and_a_view_picked_stays_in_the_page_until_ok)
{
    ContBase *conta = ApriIva();
    ASSERT_NE(conta, nullptr);
    ConvertTo_Parametri_ContaBase p(ConvertTo_Parametri::FORMATO_XML, conta->GetCartella());
    p.Inizializza();
    const int conViste = ItemConViste(p);
    ASSERT_GE(conViste, 0);
    const QList<ContCampo> viste = p.GetItem(conViste)->GetListaViste();
    // Starts from the first view, so that picking the one at index 1 is a real change.
    p.GetItem(conViste)->SetVistaSelezionata(viste.first().GetValore(1));
    const bool stampa = p.GetItem(conViste)->IsPrint();
    // The same edits serve the cancelled and the accepted run, so the two outcomes differ only by
    // the button pressed. It runs inside the modal dialog, which it receives as a plain widget.
    const auto scegli = [&](QWidget *w) {
        auto *dialogo = qobject_cast<DlgConvertToContaBaseComune *>(w);
        ASSERT_NE(dialogo, nullptr);
        dialogo->GetTabWidget()->setCurrentIndex(1);
        auto *lista = Figlio<QListView>(dialogo->PaginaInclude(), "tablesList");
        paginetest::Spunta(lista, conViste);
        auto *combo = Figlio<QComboBox>(dialogo->PaginaInclude(), "tablesViewComboBox");
        ASSERT_TRUE(combo->isEnabled());
        Scegli(combo, viste.at(1).GetValore(3));
        EXPECT_TRUE(paginetest::Testi(lista).at(conViste).endsWith(
            QStringLiteral(" [") + viste.at(1).GetValore(3) + QLatin1Char(']')));
        // The period page writes at once, into the dialog's copy.
        dialogo->GetTabWidget()->setCurrentIndex(2);
        // The period is chosen through this button first, then the quarter is picked in the combo
        // box.
        dlgtest::Spunta(Figlio<QRadioButton>(dialogo, "periodSelectionRadioButton"));
        Scegli(Figlio<QComboBox>(dialogo, "monthComboBox"), QStringLiteral("2. Quarter"));
    };
    QString nome;
    {
        // Lives in its own block, so it is gone before the second guide is created.
        korvel::GuidaModale guida({[&](QWidget *w) {
            scegli(w);
            QTest::mouseClick(w->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel),
                              Qt::LeftButton);
        }});
        // Returns only after the guided step has pressed Cancel; false means the caller's record
        // was left alone.
        EXPECT_FALSE(IDialoghiConta::Get()->OpzioniEsporta(conta, p, nullptr, nome, nullptr));
        EXPECT_EQ(guida.Eseguiti(), 1);
    }
    EXPECT_EQ(p.GetItem(conViste)->GetVistaSelezionata(), viste.first().GetValore(1));
    EXPECT_EQ(p.GetItem(conViste)->IsPrint(), stampa);
    // The period page had already written its choice, but into the dialog's copy, which Cancel
    // throws away.
    EXPECT_FALSE(p.periodo.periodoSpecificato);
    korvel::GuidaModale guida({[&](QWidget *w) {
        scegli(w);
        PremiOk(*qobject_cast<QDialog *>(w));
    }});
    EXPECT_TRUE(IDialoghiConta::Get()->OpzioniEsporta(conta, p, nullptr, nome, nullptr));
    EXPECT_EQ(p.GetItem(conViste)->GetVistaSelezionata(), viste.at(1).GetValore(1));
    // Inverted exactly once: had the cancelled run leaked its tick, the second click would have
    // restored the original value.
    EXPECT_EQ(p.GetItem(conViste)->IsPrint(), !stampa);
    EXPECT_TRUE(p.periodo.periodoSpecificato);
    // The period chosen for the export reaches the VAT options too, though the VAT page was never
    // opened.
    EXPECT_TRUE(p.parametriIva.periodo.periodoSpecificato);
}

TEST_F(EsportaConta, without_vat_no_vat_page_and_the_period_is_copied_into_the_vat_options)
{
    for (bool conIva : {false, true}) {
        for (int formato :
             {int(ConvertTo_Parametri::FORMATO_EXCEL), int(ConvertTo_Parametri::FORMATO_PDF)}) {
            // The format number is part of the file name, so the four combinations of VAT and
            // format each use a file of their own.
            ContBase *conta = conIva ? ApriIva(QStringLiteral("iva%1.ac2").arg(formato))
                                     : Apri(QStringLiteral("pagine%1.ac2").arg(formato));
            ASSERT_NE(conta, nullptr);
            ConvertTo_Parametri_ContaBase p(formato, conta->GetCartella());
            p.Inizializza();
            auto dialogo = Dialogo(formato, conta, &p);
            dialogo->show();
            // Without VAT the page is not created at all, so PaginaIva() returns null and callers
            // must allow for that.
            EXPECT_EQ(dialogo->PaginaIva() != nullptr, conIva);
            EXPECT_EQ(Schede(dialogo.get()).contains(QStringLiteral("VAT/Sales tax")), conIva);
            // Index 2 is the period page in all four runs: the VAT page comes last, so its absence
            // does not shift the others.
            dialogo->GetTabWidget()->setCurrentIndex(2);
            dlgtest::Spunta(Figlio<QRadioButton>(dialogo.get(), "periodSelectionRadioButton"));
            Scegli(Figlio<QComboBox>(dialogo.get(), "monthComboBox"), QStringLiteral("2. Quarter"));
            PremiOk(*dialogo);
            EXPECT_EQ(dialogo->result(), QDialog::Accepted);
            EXPECT_TRUE(p.periodo.periodoSpecificato);
            // Also required when conIva is false, where no VAT page exists that could have filled
            // these options; the copy must come from the dialog's general period.
            EXPECT_TRUE(p.parametriIva.periodo.periodoSpecificato) << conIva << " " << formato;
            EXPECT_EQ(p.parametriIva.periodo.csPeriodo_DataInizio, p.periodo.csPeriodo_DataInizio);
            EXPECT_EQ(p.parametriIva.periodo.csPeriodo_DataFine, p.periodo.csPeriodo_DataFine);
        }
    }
}

} // namespace
