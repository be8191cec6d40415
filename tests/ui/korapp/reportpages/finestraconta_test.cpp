// The account cards and the accounting report reached from the accounting
// window of a double-entry file saved with the file writer and read back.
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/rigalist.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/report/prospettoparam.h"
#include "korapp/contbase/selection/schedaconto_parametri.h"
#include "tests/korapp/doppiaba/docduedivise.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/xmltestsupport.h"
#include "tests/ui/dialoghitestsupport.h"
#include "tests/ui/korapp/accounting/finestrecontaprova.h"
#include "tests/ui/korapp/reportpages/paginereport.h"
#include "ui/dialog/actionpreferiti.h"
#include "ui/korapp/accounting/contabasewindow.h"
#include "ui/korapp/accounting/idialoghiconta.h"
#include "ui/tablepage/tabdatiview.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

namespace {

// Makes the account cards and the accounting report from the menu of a reopened double-entry
// document and judges them by the table that the window shows afterwards. Each case calls Apri,
// gets the action through Azione, prepares a guide for the modal dialog and only then triggers the
// action. The options behind a report are read back as a record through IPreferiti and compared as
// XML text. In this way the cases check both that a composition survives a save and that a refused
// date leaves the stored one as it was.
class FinestraReport : public FinestreContaProva
{
protected:
    FinestraReport()
        : FinestreContaProva(QStringLiteral("reportpages"))
    {}
    void SetUp() override
    {
        PreparaArea(&dialoghi);
        IDialoghiConta::Set(&reali);
    }
    void TearDown() override
    {
        // The area is closed while the dialog provider is still installed, so anything the closing
        // does still finds it. The pointer must be cleared all the same, since it refers to a
        // member of this fixture.
        ChiudiArea();
        IDialoghiConta::Set(nullptr);
    }
    ContaBaseWindow *Apri()
    {
        // The source document is held by a local owner and ends with this function. The cases work
        // on the one opened from the saved file, which Conta reaches.
        const auto originale = contdoppiatest::CreaDocDueDivise();
        auto *finestra = qobject_cast<ContaBaseWindow *>(
            SalvaEApri(originale.get(), QStringLiteral("conti.ac2"), false));
        if (finestra)
            Conta()->Ricalcola();
        return finestra;
    }
    ContBase *Conta() const { return qobject_cast<ContBase *>(cartella->GetApplicazione()); }
    QAction *Azione(ContaBaseWindow *finestra, const QString &id)
    {
        QMenu *menu = finestra->GetMenuAccount1();
        // Emitted by hand because the menu is not popped up. Any update tied to its opening then
        // happens before the entry is looked for.
        emit menu->aboutToShow();
        QAction *azione = finestra->GetAzionePreferiti(id);
        // Null stands for an entry that the menu does not list, even if the window knows the
        // action.
        return menu->actions().contains(azione) ? azione : nullptr;
    }

    dlgtest::DialoghiProva dialoghi;
    DialoghiContaFinestra reali;
};

// Account 1010 is ticked and the period ends on 16 January. A transaction on the 20th and the
// other accounts are therefore what must not show up.
TEST_F(FinestraReport, the_account_cards_show_only_the_ticked_account_and_the_typed_period)
{
    ContaBaseWindow *finestra = Apri();
    ASSERT_NE(finestra, nullptr);
    QAction *schede = Azione(finestra, QStringLiteral("SchedaConto"));
    ASSERT_NE(schede, nullptr);
    QStringList schedeTab;
    korvel::GuidaModale guida({[&](QWidget *d) {
        auto *tab = d->findChild<QTabWidget *>();
        for (int i = 0; i < tab->count(); ++i)
            schedeTab << tab->tabText(i);
        auto *lista = d->findChild<QListView *>(QStringLiteral("accountsListView"));
        // The whole row text has to match, number and description together, so an account that
        // merely begins with 1010 is not picked. With no match the index is -1 and the assertion
        // prints the rows that were there.
        const int riga = int(paginetest::Testi(lista).indexOf(QStringLiteral("1010 1010")));
        ASSERT_GE(riga, 0) << paginetest::Testi(lista).join('|').toStdString();
        paginetest::Spunta(lista, riga);
        tab->setCurrentIndex(1);
        // The custom period is selected before the dates are typed, as a user would have to do.
        // The dates pass through Data, which turns the stored form into the one used for typing.
        dlgtest::Spunta(d->findChild<QRadioButton *>(QStringLiteral("periodSelectionRadioButton")));
        paginetest::Digita(d->findChild<QLineEdit *>(QStringLiteral("startDateEdit")),
                           paginetest::Data("20260101"));
        paginetest::Digita(d->findChild<QLineEdit *>(QStringLiteral("endDateEdit")),
                           paginetest::Data("20260116"));
        korvel::PulsanteConTesto(d, QStringLiteral("OK"))->click();
    }});
    schede->trigger();
    ASSERT_EQ(guida.Eseguiti(), 1);
    EXPECT_EQ(guida.Inattesi(), 0);
    // Only the first three pages are compared, so pages after them can change without breaking
    // this case.
    EXPECT_EQ(
        schedeTab.mid(0, 3),
        QStringList(
            {QStringLiteral("Accounts"), QStringLiteral("Period"), QStringLiteral("Options")}));
    ASSERT_NE(finestra->currentTabDatiView(), nullptr);
    const KDTabDati *scheda = finestra->currentTabDatiView()->GetTabDati();
    // Makes sure that the current page really is the cards table before its fields are read.
    ASSERT_EQ(scheda->GetId(), ContBase::ID_TAB_SCHEDACONTO);
    QStringList date;
    QStringList conti;
    for (int i = 0; i < scheda->GetNumeroRighe(); ++i) {
        const TipoRiga &r = scheda->GetRighe().At(i);
        // Rows without a date are passed over. Dates are neither sorted nor reduced, so the
        // comparison below also fails on a wrong order or a repeated row.
        if (!r.CampoDatiGetString(1010).isEmpty())
            date << r.CampoDatiGetString(1010);
        // The card's account.
        for (const int ncd : {2015}) {
            const QString conto = r.CampoDatiGetString(ncd);
            // Accounts are gathered without repeats, so the expected list has one entry however
            // many rows the card has.
            if (!conto.isEmpty() && !conti.contains(conto))
                conti << conto;
        }
    }
    // The two transactions of 1010 up to the 16th; the one of the 20th is past the period.
    // The opening, the transaction of the 15th and the period's total; the
    // transaction of the 20th is past the period.
    EXPECT_EQ(
        date,
        QStringList(
            {QStringLiteral("20260101"), QStringLiteral("20260115"), QStringLiteral("20260116")}));
    EXPECT_EQ(conti, QStringList({QStringLiteral("1010")}));
}

TEST_F(FinestraReport,
       the_accounting_report_by_quarter_has_four_period_columns_and_its_composition_survives_a_save)
{
    ContaBaseWindow *finestra = Apri();
    ASSERT_NE(finestra, nullptr);
    QAction *resoconto = Azione(finestra, QStringLiteral("AccountingReport"));
    ASSERT_NE(resoconto, nullptr);
    korvel::GuidaModale guida({[&](QWidget *d) {
        auto *tab = d->findChild<QTabWidget *>();
        // The subdivision is on the third page, which is made current before its radio button is
        // used.
        tab->setCurrentIndex(2);
        dlgtest::Spunta(
            d->findChild<QRadioButton *>(QStringLiteral("suddivisionePeriodoRadioButton")));
        korvel::PulsanteConTesto(d, QStringLiteral("OK"))->click();
    }});
    resoconto->trigger();
    ASSERT_EQ(guida.Eseguiti(), 1);
    ASSERT_NE(finestra->currentTabDatiView(), nullptr);
    const KDTabDati *tabella = finestra->currentTabDatiView()->GetTabDati();
    ASSERT_EQ(tabella->GetId(), 151);
    // One balance column per series; the first is the whole period's.
    QStringList saldi;
    QStringList tutte;
    // The anchors let through only the plain balance columns: "Balance_2" matches, while a name
    // with anything before it or after the digits does not.
    const QRegularExpression saldo(QStringLiteral("^Balance_\\d+$"));
    for (const TipoColonna &c : tabella->GetListaViste().GetCampi().GetColonne()) {
        tutte << c.GetNomeCampo();
        if (saldo.match(c.GetNomeCampo()).hasMatch())
            saldi << c.GetNomeCampo();
    }
    // One series for the whole period plus one for each quarter makes five. On failure all column
    // names are printed, not only the matching ones.
    EXPECT_EQ(saldi.size(), 1 + 4) << tutte.join('|').toStdString();

    // The composition, saved with the file and read back, is the same record.
    IPreferiti preferiti;
    Conta()->GetPreferitoReport(preferiti);
    ProspettoParam prima;
    // The record is read under the name marked as in use, the one the report was just made with.
    ASSERT_TRUE(preferiti.LeggiPreferito(preferiti.GetNomeInUso(), prima));
    EXPECT_EQ(prima.paramContiPeriodo.tipoSuddivisione,
              CreaListaSerie_Parametri::SuddivisionePeriodi);
    // The text is taken before the save, so it cannot be affected by what the saving or the
    // reading does.
    const QString xmlPrima = xmltest::Testo(prima.ScriviXml());
    const QString file = Percorso(QStringLiteral("conti.ac2"));
    ASSERT_TRUE(cartella->SalvaFile(file, false, false));
    // A second, independent document is read from the same path while the first stays open. It has
    // to be released separately below.
    KorCartella *riletto = amb.mgr.LeggiDaFile(file, QString(), false, false, false, false, false);
    ASSERT_NE(riletto, nullptr);
    IPreferiti rilette;
    qobject_cast<ContBase *>(riletto->GetApplicazione())->GetPreferitoReport(rilette);
    ProspettoParam dopo;
    ASSERT_TRUE(rilette.LeggiPreferito(rilette.GetNomeInUso(), dopo));
    EXPECT_EQ(xmltest::Testo(dopo.ScriviXml()), xmlPrima);
    // The record was read into a local object, which is still used below after the document has
    // been released.
    amb.mgr.RilasciaCartella(riletto, false);

    // The record's XML as the composition stores it is well formed.
    const QString xmlFile = Percorso(QStringLiteral("prospetto.xml"));
    {
        // The inner block closes the file before xmllint starts, so the tool reads the complete
        // text and not a part still in the buffer.
        QFile uscita(xmlFile);
        ASSERT_TRUE(uscita.open(QIODevice::WriteOnly));
        uscita.write(xmltest::Testo(dopo.ScriviXml()).toUtf8());
    }
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    // A machine without xmllint fails here. This check is not skipped.
    ASSERT_FALSE(xmllint.isEmpty());
    QProcess lint;
    lint.start(xmllint, {QStringLiteral("--noout"), xmlFile});
    ASSERT_TRUE(lint.waitForFinished(30000));
    EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString();
}

// A typed period date that does not read is told on OK and the dialog stays
// open: an emptied date would drop that side of the period from the cards.
TEST_F(FinestraReport, an_unreadable_typed_period_date_is_told_and_makes_no_cards)
{
    ContaBaseWindow *finestra = Apri();
    ASSERT_NE(finestra, nullptr);
    QAction *schede = Azione(finestra, QStringLiteral("SchedaConto"));
    ASSERT_NE(schede, nullptr);
    // The record the cards were last made with.
    const auto ultima = [this] {
        IPreferiti preferiti;
        Conta()->GetPreferitoSchedaConto(preferiti);
        SchedaConto_Parametri record;
        // The result is not checked: the same reading is done before and after the dialog, and
        // only the equality of the two texts matters.
        preferiti.LeggiUltimoSelezionato(record);
        return xmltest::Testo(record.ScriviXml());
    };
    const QString prima = ultima();
    // Each end of the period gets its own run of the dialog, with the other date left alone. The
    // trace names the field in any failure.
    for (const char *campo : {"startDateEdit", "endDateEdit"}) {
        SCOPED_TRACE(campo);
        QString mostrato;
        QString messaggio;
        bool aperto = false;
        // The three callbacks are used in order: the dialog is filled in and accepted, the message
        // box is closed, and then the same dialog is met again and cancelled. Without the last
        // step the trigger would not return.
        dlgtest::GuidaDifferita guida(
            {[&](QWidget *d) {
                 auto *lista = d->findChild<QListView *>(QStringLiteral("accountsListView"));
                 const int riga = int(paginetest::Testi(lista).indexOf(QStringLiteral("1010 1010")));
                 ASSERT_GE(riga, 0) << paginetest::Testi(lista).join('|').toStdString();
                 paginetest::Spunta(lista, riga);
                 d->findChild<QTabWidget *>()->setCurrentIndex(1);
                 dlgtest::Spunta(
                     d->findChild<QRadioButton *>(QStringLiteral("periodSelectionRadioButton")));
                 // The text is read back after leaving the field, to show that the bad date is
                 // kept as typed and is neither emptied nor corrected.
                 mostrato = dlgtest::DigitaEEsci(d->findChild<QLineEdit *>(QLatin1String(campo)),
                                                 QStringLiteral("2032024"));
                 korvel::PulsanteConTesto(d, QStringLiteral("OK"))->click();
             },
             [&](QWidget *box) {
                 if (auto *scatola = qobject_cast<QMessageBox *>(box))
                     messaggio = scatola->text();
                 // Any other box is closed too, so that the case fails instead of waiting.
                 if (QAbstractButton *chiudi = korvel::PulsanteConTesto(box, QStringLiteral("Close")))
                     chiudi->click();
                 else
                     box->close();
             },
             [&](QWidget *d) {
                 aperto = d->isVisible();
                 korvel::PulsanteConTesto(d, QStringLiteral("Cancel"))->click();
             }});
        schede->trigger();
        EXPECT_EQ(guida.Eseguiti(), 3);
        EXPECT_EQ(guida.Inattesi(), 0);
        EXPECT_EQ(mostrato, QStringLiteral("2032024"));
        EXPECT_EQ(messaggio, QStringLiteral("2032024\nInvalid date"));
        EXPECT_TRUE(aperto);
        // No table page at all is as good as a page with another table. The null test comes first
        // because the second half uses the view.
        EXPECT_TRUE(finestra->currentTabDatiView() == nullptr
                    || finestra->currentTabDatiView()->GetTabDati()->GetId()
                           != ContBase::ID_TAB_SCHEDACONTO);
        // The refused attempt must not have been stored either, so the last record still gives the
        // text taken before the loop.
        EXPECT_EQ(ultima(), prima);
    }
}

} // namespace
