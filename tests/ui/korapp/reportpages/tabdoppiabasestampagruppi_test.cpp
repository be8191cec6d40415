// The "Rows" and "Header And Footer" pages of the balance by groups in a
// page dialog, over a double-entry file saved with the file writer and its
// section report: the root item's inclusion codes at each click and the
// header texts across a change of period.
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/report/parametrireport.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "korapp/doppiaba/reportbilanciopergruppi_parametri.h"
#include "korapp/doppiaba/reportsezionidoppiagruppi.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/dialoghitestsupport.h"
#include "tests/ui/korapp/reportpages/bilanciogruppiprova.h"
#include "tests/ui/korapp/reportpages/paginereport.h"
#include "ui/korapp/reportpages/tabdoppiabasestampaincludi.h"
#include "ui/korapp/reportpages/tabdoppiabasestampapagina.h"
#include "ui/korapp/reportpages/tabselezionaperiodo.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace {

// The tests keep hold of the same options and root parameters that the page is given, so each
// click can be checked on those objects without closing the dialog.
class PagineGruppi : public gruppitest::DocumentiBilancio
{
protected:
    // The report must exist before this call when its root parameters are passed. A null radice is
    // allowed and gives a page with no item options behind it. The host is made first because the
    // page takes it as parent.
    void Mostra(ParametriReport *radice)
    {
        ospite = std::make_unique<paginetest::Ospite>();
        righe = new TabDoppiabaseStampaIncludi(opzioni.get(), radice, ospite.get());
        ospite->AggiungiTabConTitolo(righe, QStringLiteral("Rows"));
        ospite->show();
    }
    // The lookup goes by object name, so the names used in these tests have to match those set in
    // the page's form.
    QCheckBox *Box(const char *nome) { return ospite->findChild<QCheckBox *>(QLatin1String(nome)); }
    // The enabled states come back in the order of the names below, which is the order of every
    // expected list. For example {true, false, false, true, true} means that only the two boxes
    // depending on "Accounts" are locked.
    QList<bool> Attivi()
    {
        QList<bool> attivi;
        for (const char *nome : {"accountsCheckBox",
                                 "accountsZeroCheckBox",
                                 "accountsWithTransCheckBox",
                                 "groupsZeroCheckBox",
                                 "emptyRowsCheckBox"})
            attivi << Box(nome)->isEnabled();
        return attivi;
    }

    std::unique_ptr<paginetest::Ospite> ospite;
    TabDoppiabaseStampaIncludi *righe = nullptr;
};

TEST_F(PagineGruppi, unticking_accounts_writes_xa_and_locks_the_account_boxes)
{
    ContBase *conta = ApriSezioni();
    ASSERT_NE(conta, nullptr);
    CreaReport(conta);
    ParametriReport *radice = report->GetRoot()->GetParametri();
    ASSERT_NE(radice, nullptr);
    Mostra(radice);
    // The builder's codes: accounts shown, empty rows left out, the three
    // includes off.
    EXPECT_TRUE(Box("accountsCheckBox")->isChecked());
    EXPECT_FALSE(Box("emptyRowsCheckBox")->isChecked());
    // The code and its box are opposites: XE set means that empty rows are left out, so the box
    // for them is unticked.
    EXPECT_TRUE(radice->GetOpzioneXE().GetValore());
    EXPECT_FALSE(Box("groupsZeroCheckBox")->isChecked());
    EXPECT_EQ(Attivi(), QList<bool>({true, true, true, true, true}));

    // This click unticks the box, and XA is the code for accounts left out. It appears in the
    // flags at once, without an OK.
    dlgtest::Spunta(Box("accountsCheckBox"));
    EXPECT_TRUE(radice->GetFlags().contains(QStringLiteral("XA")))
        << radice->GetFlags().toStdString();
    EXPECT_EQ(Attivi(), QList<bool>({true, false, false, true, true}));
    // These two boxes stay usable while accounts are off. The first sets D0, while the second
    // clears XE because of the inverted meaning.
    dlgtest::Spunta(Box("groupsZeroCheckBox"));
    dlgtest::Spunta(Box("emptyRowsCheckBox"));
    EXPECT_TRUE(radice->GetOpzioneD0().GetValore());
    EXPECT_FALSE(radice->GetOpzioneXE().GetValore());
    EXPECT_TRUE(Box("emptyRowsCheckBox")->isChecked());

    // The second click has to take XA out again and unlock the two account boxes. Only then can
    // the click on the zero accounts box below take effect.
    dlgtest::Spunta(Box("accountsCheckBox"));
    EXPECT_FALSE(radice->GetFlags().contains(QStringLiteral("XA")))
        << radice->GetFlags().toStdString();
    EXPECT_EQ(Attivi(), QList<bool>({true, true, true, true, true}));
    dlgtest::Spunta(Box("accountsZeroCheckBox"));
    EXPECT_TRUE(radice->GetFlags().contains(QStringLiteral("ZB0")))
        << radice->GetFlags().toStdString();
}

TEST_F(PagineGruppi, with_an_external_report_only_empty_rows_can_change)
{
    ContBase *conta = ApriSezioni();
    ASSERT_NE(conta, nullptr);
    CreaReport(conta);
    // Set before the page is built, so that the page opens with the external report already
    // chosen.
    opzioni->usaReportContabile = true;
    ParametriReport *radice = report->GetRoot()->GetParametri();
    Mostra(radice);
    EXPECT_EQ(Attivi(), QList<bool>({false, false, false, false, true}));
    dlgtest::Spunta(Box("emptyRowsCheckBox"));
    EXPECT_FALSE(radice->GetOpzioneXE().GetValore());
    // Changing the one free box must not unlock the other four.
    EXPECT_EQ(Attivi(), QList<bool>({false, false, false, false, true}));
}

TEST_F(PagineGruppi, without_report_options_a_click_changes_nothing)
{
    ContBase *conta = ApriSezioni();
    ASSERT_NE(conta, nullptr);
    CreaReport(conta);
    // The flags are copied before the click. The report still has its root, but the page is given
    // null instead, so equal flags afterwards show that the page does not reach the root by
    // another way.
    const QString prima = report->GetRoot()->GetParametri()->GetFlags();
    Mostra(nullptr);
    dlgtest::Spunta(Box("groupsZeroCheckBox"));
    EXPECT_EQ(report->GetRoot()->GetParametri()->GetFlags(), prima);
    // Nothing filled the boxes: "Accounts" is off and locks its two boxes.
    EXPECT_EQ(Attivi(), QList<bool>({true, false, false, true, true}));
}

TEST_F(PagineGruppi, the_header_page_keeps_its_texts_over_a_change_of_period)
{
    ContBase *conta = ApriSezioni();
    ASSERT_NE(conta, nullptr);
    CreaReport(conta);
    opzioni->csIntestazione1 = QStringLiteral("Korvel Shop");
    opzioni->csIntestazione4 = QStringLiteral("Balance 2024");
    opzioni->conNumeriPagina = true;
    paginetest::Ospite ospite;
    auto *pagina = new TabDoppiabaseStampaPagina(opzioni.get(), &ospite);
    ospite.AggiungiTabConTitolo(pagina, QStringLiteral("Header And Footer"));
    // The period page writes straight into the period held by the options that the header page
    // also uses.
    auto *periodo = new TabSelezionaPeriodo(
        &opzioni->paramContiPeriodo.periodo, DatiSelezionaPeriodo::CreaDaDocumento(conta), &ospite);
    ospite.AggiungiTab(periodo);
    // Without this connection the header page would not hear of the new period, and the checks on
    // its texts would prove nothing.
    QObject::connect(periodo,
                     &TabSelezionaPeriodo::periodoChanged,
                     pagina,
                     &TabDoppiabaseStampaPagina::AggiornaDatiPeriodo);
    ospite.show();
    auto *riga2 = ospite.findChild<QLineEdit *>(QStringLiteral("intest2LineEdit"));
    riga2->setFocus();
    // The text is typed before the period changes, so a refresh that reloaded the line edits from
    // the options would lose it.
    QTest::keyClicks(riga2, QStringLiteral("By groups"));
    // Tabs are numbered in the order they were added: 0 is the header page and 1 the period page.
    ospite.GetTabWidget()->setCurrentIndex(1);
    dlgtest::Spunta(ospite.findChild<QRadioButton *>(QStringLiteral("periodSelectionRadioButton")));
    ASSERT_TRUE(opzioni->paramContiPeriodo.periodo.periodoSpecificato);
    ospite.GetTabWidget()->setCurrentIndex(0);
    EXPECT_EQ(ospite.findChild<QLineEdit *>(QStringLiteral("intest4LineEdit"))->text(),
              QStringLiteral("Balance 2024"));
    EXPECT_EQ(riga2->text(), QStringLiteral("By groups"));
    // The dialog must still be open here, so that the result read below comes from this OK.
    ASSERT_TRUE(ospite.isVisible());
    ospite.GetButtonBox()->button(QDialogButtonBox::Ok)->click();
    ASSERT_EQ(ospite.result(), QDialog::Accepted);
    EXPECT_EQ(opzioni->csIntestazione1, QStringLiteral("Korvel Shop"));
    EXPECT_EQ(opzioni->csIntestazione2, QStringLiteral("By groups"));
    EXPECT_EQ(opzioni->csIntestazione4, QStringLiteral("Balance 2024"));
    EXPECT_TRUE(opzioni->conNumeriPagina);
}

} // namespace
