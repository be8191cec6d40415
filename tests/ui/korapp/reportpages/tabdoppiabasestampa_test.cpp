// The base page of the enhanced balance sheet beside the period page in a
// page dialog, over double-entry files saved with the file writer: the two
// sets of header texts by the period, what the user typed across a change
// of period and a reopening, and the foreign-currency box.
#include "ui/korapp/reportpages/tabdoppiabasestampa.h"

#include "base/document/korcartella.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/report/reportbilancioopzioni.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "system/cstringnumero.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/dialoghitestsupport.h"
#include "tests/ui/korapp/reportpages/bilanciogruppiprova.h"
#include "tests/ui/korapp/reportpages/paginereport.h"
#include "ui/korapp/reportpages/tabselezionaperiodo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace {

using paginetest::Scegli;

// Types the text over the field's text; no Return, which would accept the dialog.
void Digita(QLineEdit *campo, const QString &testo)
{
    campo->setFocus();
    campo->selectAll();
    QTest::keyClick(campo, Qt::Key_Backspace);
    QTest::keyClicks(campo, testo);
}

// Keeps the record, the host and the two pages together, so a test can close the dialog and call
// Mostra again on the same or a reread record.
class PaginaBase : public gruppitest::DocumentiBilancio
{
protected:
    // The host with the base page and the period page, coupled as the
    // balance dialog couples them.
    void Mostra(ContBase *conta)
    {
        // A record the test has prepared, or one left from an earlier showing, is kept; only a
        // missing one is made new.
        if (!opzioni)
            opzioni = std::make_unique<ReportBilancioOpzioni>(conta->GetCartella());
        // Replaces an earlier host, which takes its pages with it; base and periodo are set again
        // below.
        ospite = std::make_unique<paginetest::Ospite>();
        base = new TabDoppiabaseStampa(
            opzioni.get(), conta->datiBaseConta.conMultiDivisa, ospite.get());
        ospite->AggiungiTab(base);
        // The period page works on the period inside the same record that the base page reads, so
        // a choice made here is there when the base page refills.
        periodo = new TabSelezionaPeriodo(
            &opzioni->periodo, DatiSelezionaPeriodo::CreaDaDocumento(conta), ospite.get());
        ospite->AggiungiTab(periodo);
        // Without this connection the header texts would not follow a change of period while the
        // dialog is open.
        QObject::connect(periodo,
                         &TabSelezionaPeriodo::periodoChanged,
                         base,
                         &TabDoppiabaseStampa::AggiornaDatiDialog);
        ospite->show();
    }
    template<typename T>
    T *W(const char *nome)
    {
        // Null when no widget has this name and type; the helpers below use the result unchecked,
        // so their names must exist.
        return ospite->findChild<T *>(QLatin1String(nome));
    }
    QString Testo(const char *nome) { return W<QLineEdit>(nome)->text(); }
    void Pagina(int indice) { ospite->GetTabWidget()->setCurrentIndex(indice); }
    // "Period selected", then the month of 2024.
    void ScegliMese(const QString &mese)
    {
        // The index follows the order in which Mostra adds the pages: 0 base, 1 period. The period
        // page comes to the front for its controls, then the base page for the typing that
        // follows.
        Pagina(1);
        dlgtest::Spunta(W<QRadioButton>("periodSelectionRadioButton"));
        Scegli(W<QComboBox>("monthComboBox"), mese);
        Pagina(0);
    }
    void Ok()
    {
        // A dialog already accepted by a stray Return would also report Accepted; this shows it is
        // still open before OK. Callers wrap the call in ASSERT_NO_FATAL_FAILURE, as the failure
        // would end only this method.
        ASSERT_TRUE(ospite->isVisible());
        ospite->GetButtonBox()->button(QDialogButtonBox::Ok)->click();
    }
    bool AnnoPrecedenteAttivo()
    {
        // True needs all three fields enabled; one disabled field is enough for false.
        return W<QLineEdit>("intPrecBilLineEdit")->isEnabled()
               && W<QLineEdit>("intPrecCeLineEdit")->isEnabled()
               && W<QCheckBox>("conSaldoPrecedenteCheckBox")->isEnabled();
    }

    // Declared before the host and so destroyed after it: the pages hold pointers into this
    // record.
    std::unique_ptr<ReportBilancioOpzioni> opzioni;
    std::unique_ptr<paginetest::Ospite> ospite;
    TabDoppiabaseStampa *base = nullptr;
    TabSelezionaPeriodo *periodo = nullptr;
};

// The record has two sets of header texts, one for the whole period and one for a chosen period.
// The test goes from the first to the second and back, and checks that neither overwrites the
// other.
TEST_F(PaginaBase, a_period_fills_its_texts_and_the_whole_period_keeps_its_own)
{
    ContBase *conta = ApriSezioni();
    ASSERT_NE(conta, nullptr);
    opzioni = std::make_unique<ReportBilancioOpzioni>(conta->GetCartella());
    opzioni->csIntestazione4 = QStringLiteral("Year 2024");
    opzioni->csInt_CurrentBil = QStringLiteral("31.12.2024");
    opzioni->csInt_CurrentCE = QStringLiteral("2024");
    opzioni->csInt_PrecBil = QStringLiteral("31.12.2023");
    Mostra(conta);
    EXPECT_EQ(ospite->GetTabWidget()->tabText(0), QStringLiteral("Base"));
    EXPECT_EQ(Testo("intest4LineEdit"), QStringLiteral("Year 2024"));
    EXPECT_EQ(Testo("intCurrentBilLineEdit"), QStringLiteral("31.12.2024"));
    EXPECT_TRUE(AnnoPrecedenteAttivo());

    // Typed and not yet accepted: kept over the refresh of the period.
    Digita(W<QLineEdit>("intest1LineEdit"), QStringLiteral("Korvel Shop"));
    ScegliMese(QStringLiteral("March"));
    ASSERT_TRUE(opzioni->periodo.periodoSpecificato);
    const QString testoPeriodo = opzioni->periodo.GetTestoPeriodo();
    EXPECT_FALSE(testoPeriodo.isEmpty());
    EXPECT_EQ(Testo("intest4LineEdit"), testoPeriodo);
    // The balance date is the last day of the chosen period, so March gives 31 March 2024.
    EXPECT_EQ(Testo("intCurrentBilLineEdit"), CStringNumero::ConvSNumToDate("20240331"));
    EXPECT_EQ(Testo("intCurrentCeLineEdit"), testoPeriodo);
    // The text for the previous year has no period version: it stays as it was and its field is
    // only disabled.
    EXPECT_EQ(Testo("intPrecBilLineEdit"), QStringLiteral("31.12.2023"));
    EXPECT_FALSE(AnnoPrecedenteAttivo());
    EXPECT_EQ(Testo("intest1LineEdit"), QStringLiteral("Korvel Shop"));

    // A header typed for the period goes into the period set.
    Digita(W<QLineEdit>("intest4LineEdit"), QStringLiteral("First quarter"));
    Pagina(1);
    dlgtest::Spunta(W<QRadioButton>("periodAllRadioButton"));
    Pagina(0);
    EXPECT_EQ(Testo("intest4LineEdit"), QStringLiteral("Year 2024"));
    EXPECT_EQ(Testo("intCurrentBilLineEdit"), QStringLiteral("31.12.2024"));
    EXPECT_EQ(Testo("intCurrentCeLineEdit"), QStringLiteral("2024"));
    EXPECT_TRUE(AnnoPrecedenteAttivo());

    ASSERT_NO_FATAL_FAILURE(Ok());
    ASSERT_EQ(ospite->result(), QDialog::Accepted);
    EXPECT_FALSE(opzioni->periodo.periodoSpecificato);
    EXPECT_EQ(opzioni->csIntestazione1, QStringLiteral("Korvel Shop"));
    EXPECT_EQ(opzioni->csIntestazione4, QStringLiteral("Year 2024"));
    // The period set is stored too, although the whole period is selected at OK, so the typed
    // header is not lost.
    EXPECT_EQ(opzioni->csIntestazione4Periodo, QStringLiteral("First quarter"));
    EXPECT_EQ(opzioni->csInt_CurrentBilPeriodo, CStringNumero::ConvSNumToDate("20240331"));
}

// A period text typed by hand outlives closing, storing and reopening, but a new period replaces
// it.
TEST_F(PaginaBase, a_typed_period_header_survives_a_reopening_until_the_period_changes)
{
    ContBase *conta = ApriSezioni();
    ASSERT_NE(conta, nullptr);
    Mostra(conta);
    ScegliMese(QStringLiteral("March"));
    Digita(W<QLineEdit>("intCurrentBilLineEdit"), QStringLiteral("End of March"));
    ASSERT_NO_FATAL_FAILURE(Ok());
    ASSERT_EQ(ospite->result(), QDialog::Accepted);
    EXPECT_EQ(opzioni->csInt_CurrentBilPeriodo, QStringLiteral("End of March"));

    // The record as a composition stores it, read into a new record.
    auto riletto = std::make_unique<ReportBilancioOpzioni>(conta->GetCartella());
    // Goes through XML into a record that shares nothing with the first, so the text found below
    // must have been written out and read in.
    riletto->LeggiXml(opzioni->ScriviXml());
    opzioni = std::move(riletto);
    Mostra(conta);
    // Opening the page must not fill in the date of March over the typed text; only a change of
    // period does that, as April shows below.
    EXPECT_EQ(Testo("intCurrentBilLineEdit"), QStringLiteral("End of March"));
    EXPECT_FALSE(AnnoPrecedenteAttivo());

    ScegliMese(QStringLiteral("April"));
    EXPECT_EQ(Testo("intCurrentBilLineEdit"), CStringNumero::ConvSNumToDate("20240430"));
}

struct CasoDivisa
{
    const char *nome;
    // Chooses the file to open and is also the expected visibility of the box.
    bool dueDivise;
    bool valore;
};

class PaginaBaseDivisa : public PaginaBase, public ::testing::WithParamInterface<CasoDivisa>
{};

TEST_P(PaginaBaseDivisa, the_foreign_currency_box_shows_only_with_two_currencies)
{
    const CasoDivisa &c = GetParam();
    ContBase *conta = c.dueDivise ? ApriDueDivise() : ApriSezioni();
    ASSERT_NE(conta, nullptr);
    // Makes sure the file is of the kind the case needs; otherwise the visibility check would test
    // the wrong thing.
    ASSERT_EQ(conta->datiBaseConta.conMultiDivisa, c.dueDivise);
    opzioni = std::make_unique<ReportBilancioOpzioni>(conta->GetCartella());
    opzioni->conImportiInDivisa = c.valore;
    Mostra(conta);
    auto *divisa = W<QCheckBox>("conImportiInDivisaCheckBox");
    EXPECT_EQ(divisa->isVisible(), c.dueDivise);
    // The box carries the stored value even when hidden, so OK cannot reset an option the user
    // never saw.
    EXPECT_EQ(divisa->isChecked(), c.valore);
    ASSERT_NO_FATAL_FAILURE(Ok());
    ASSERT_EQ(ospite->result(), QDialog::Accepted);
    EXPECT_EQ(opzioni->conImportiInDivisa, c.valore);
}

const CasoDivisa kCasiDivisa[] = {
    {"one_currency_hidden_on", false, true},
    {"one_currency_hidden_off", false, false},
    {"two_currencies_shown", true, true},
};

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Casi,
                         PaginaBaseDivisa,
                         ::testing::ValuesIn(kCasiDivisa),
                         [](const auto &info) { return std::string(info.param.nome); });

} // namespace
