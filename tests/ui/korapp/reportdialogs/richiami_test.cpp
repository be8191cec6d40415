// The payment reminder dialogs on the offscreen platform, over a double-entry
// file saved with the file writer and read back: the letters' settings and
// the three-page print wizard, opened through the accounting answerer as the
// report creators open them, with layout apps from a loopback portal.
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/services/idialoghi.h"
#include "base/services/impostazionibase.h"
#include "base/services/korhelp.h"
#include "base/services/pr2app.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/listacontcampo.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "korapp/filtri/addonslibrary.h"
#include "korapp/invoices/clientifornitori_parametri.h"
#include "korapp/invoices/reminders/richiami_parametri.h"
#include "korapp/invoices/reminders/stamparichiami.h"
#include "korapp/invoices/reminders/stamparichiami_parametri.h"
#include "system/contcampo.h"
#include "system/cstringnumero.h"
#include "system/xmlserialiser.h"
#include "tests/base/portal/loopbackserver.h"
#include "tests/support/controllograb.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/korapp/accounting/finestrecontaprova.h"
#include "tests/ui/korapp/reportdialogs/stampeclientiprova.h"
#include "ui/boxes/kormessagebox.h"
#include "ui/korapp/accounting/contabasewindow.h"
#include "ui/korapp/accounting/idialoghiconta.h"
#include "ui/korapp/apps/idialoghiaddons.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWizard>

#include <gtest/gtest.h>

namespace {

using korvel::GuidaModale;
using stampeclientiprova::Clicca;
using stampeclientiprova::Figlio;
using stampeclientiprova::GestoreApps;
using stampeclientiprova::Risposte;
using stampeclientiprova::Voci;

// Stands in for the help portal while it lives and notes the topics asked for. The portal is set
// globally, so an instance has to be created before the dialog whose Help button is pressed and
// has to outlast it.
class HelpRegistrato
{
public:
    HelpRegistrato()
    {
        HelpPortale portale;
        // The closure keeps a pointer to this object, so the object must stay where it is while
        // installed. Just the topic is recorded; the two other arguments are dropped.
        portale.showHelpTopic = [this](const QString &topic, const QString &, const QString &) {
            topics << topic;
            return true;
        };
        SetHelpPortale(portale);
    }
    // Installs an empty portal again, since the closure would otherwise point to a destroyed
    // object. Whatever portal was set before the constructor ran is not put back.
    ~HelpRegistrato() { SetHelpPortale(HelpPortale()); }
    QStringList topics;
};

// Builds the smallest layout app the wizard can list: header lines with id, API, description and
// the reminder task, then an empty print function. TestoApp("a", "Layout A") carries the id
// ch.test.a, and "Layout A" is the text the tests look for in templateComboBox. The strings go in
// unescaped, so a line break in the description would cut the header.
QByteArray TestoApp(const char *id, const char *descrizione)
{
    return QByteArray("// @id = ch.test.") + id + "\n// @api = 1.0\n// @description = "
           + descrizione + "\n// @task = report.customer.reminder\nfunction printDocument() {}\n";
}

// Gives the day so many days before today in the form the tables store. On 15 March 2024
// GiorniFa(40) gives 20240204; a negative count lies ahead, so GiorniFa(-200) is 200 days from
// now. All dates of the fixture hang on today, which keeps the days past due constant whenever the
// tests run.
QString GiorniFa(int giorni)
{
    return QDate::currentDate().addDays(-giorni).toString(QStringLiteral("yyyyMMdd"));
}

// Turns a stored date into the text expected on screen. Expectations go through this conversion
// instead of spelling a date out, so they do not depend on one fixed date format.
QString Mostrata(const QString &data)
{
    return CStringNumero::ConvSNumToDateLongYear(data);
}

// The reminders' table of the wizard's second page, as shown.
struct Tabella
{
    // Looks the view up and keeps its model from then on. modello is initialised from vista, so
    // vista must stay declared before it. The tests build this after the first Next and go on
    // using it after Back and Next, which relies on the page keeping the same model object.
    explicit Tabella(QWidget *wizard)
        : vista(Figlio<QTableView>(wizard, "tableView"))
        , modello(vista ? vista->model() : nullptr)
    {}
    // A missing view or model counts as no rows, so loops over the rows end at once and the
    // comparison after them reports the empty list.
    int Righe() const { return modello ? modello->rowCount() : 0; }
    // Reads the displayed text at the view's current row, which after sorting differs from the
    // record's row. The columns the tests use: 1 invoice, 3 account, 4 customer name, 7 days past
    // due.
    QString Testo(int r, int c) const { return modello->index(r, c).data().toString(); }
    // The row of an invoice, -1 when not listed.
    int Riga(const QString &fattura) const
    {
        for (int r = 0; r < Righe(); ++r) {
            if (Testo(r, 1) == fattura)
                return r;
        }
        return -1;
    }
    bool Spuntata(int r) const
    {
        // A cell without a check state yields 0, which equals Qt::Unchecked, so it counts as not
        // ticked, as would a partial tick.
        return modello->index(r, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
    }
    // A click on the check box of the row, as a user ticks it.
    void Spunta(int r) const
    {
        const QModelIndex indice = modello->index(r, 0);
        // visualRect gives viewport coordinates, so a row scrolled out of sight would have its
        // click land outside the visible area.
        vista->scrollTo(indice);
        QStyleOptionViewItem opzione;
        opzione.initFrom(vista);
        opzione.rect = vista->visualRect(indice);
        // The style lays out a check box just when the option announces one; without this flag
        // there would be no proper rectangle to aim at.
        opzione.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect casella =
            vista->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opzione, vista);
        // The click goes to the viewport, which is the widget that gets an item view's mouse
        // events and whose coordinates the rectangle uses. It toggles: the rows the wizard lists
        // start ticked, so a first click takes the tick away.
        QTest::mouseClick(vista->viewport(), Qt::LeftButton, Qt::NoModifier, casella.center());
    }
    // Sorts by clicking the column's header. The middle of the section is aimed at because a press
    // near its edge would grab the resize handle. A second click on the same column reverses the
    // order.
    void OrdinaPer(int colonna) const
    {
        QHeaderView *testata = vista->horizontalHeader();
        const int x = testata->sectionViewportPosition(colonna) + testata->sectionSize(colonna) / 2;
        QTest::mouseClick(testata->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, 5));
    }
    QTableView *vista;
    QAbstractItemModel *modello;
};

// Customers group CUST: 1100 directly, 1101 through CUSTSUB, the cost
// centre .P1; 1200 hangs under two groups that point at each other. Invoices
// with a 30-day term: F-10 of 1100 past due by 10 days, F-45 of 1101 by 45,
// F-90 of 1100 by 90 and reminded 40 days ago ("16.1"). Terms 30/30/30.
class RichiamiDialoghi : public stampeclientiprova::StampeClientiProva
{
protected:
    RichiamiDialoghi()
        : StampeClientiProva(QStringLiteral("richiami"))
    {}

    // Work area, then apps and portal, then the file: the window is opened last, when the prepared
    // answers and the loopback server are in place. Either assertion ends the set-up early, and
    // the test body is then not run.
    void SetUp() override
    {
        PreparaArea(&risposte);
        ASSERT_NO_FATAL_FAILURE(PreparaAppsEPortale());
        // Lets the recorded answers ask how many requests have reached the server, which is how a
        // test can tell that a question came before any download.
        risposte.richieste = [this] {
            return server.requests().size();
        };
        finestra = Apri();
        ASSERT_NE(finestra, nullptr);
    }
    // Closes the work area before the apps and the portal are put back, the reverse of the set-up.
    // The framework calls this even when the set-up failed halfway.
    void TearDown() override
    {
        ChiudiArea();
        RipristinaAppsEPortale();
    }

    // Builds the file in memory, saves it and reads it back, so the dialogs work on what the file
    // format keeps. Returns null when the document can't be made or the window isn't the expected
    // one; the set-up asserts on that.
    ContaBaseWindow *Apri()
    {
        KorCartella *nuovo = amb.Nuovo(TipoFileApp(100, 100, 100));
        if (!nuovo)
            return nullptr;
        using A = journaltest::AmbienteFile;
        const int conti = ContBase::ID_TAB_CONTI;
        // In the accounts table 1011 is the account, 1012 its description, 1010 the id of a group
        // and 1014 the group a row belongs to. In the transactions below, 1010 is the date
        // instead, so a column number has to be read together with its table.
        A::Aggiungi(nuovo, conti, {{1011, "1000"}, {1012, "Bank"}, {1013, "1"}});
        A::Aggiungi(
            nuovo, conti, {{1011, "1100"}, {1012, "Customer A"}, {1013, "1"}, {1014, "CUST"}});
        A::Aggiungi(
            nuovo, conti, {{1011, "1101"}, {1012, "Customer B"}, {1013, "1"}, {1014, "CUSTSUB"}});
        A::Aggiungi(
            nuovo, conti, {{1011, "1200"}, {1012, "Looping"}, {1013, "1"}, {1014, "LOOPA"}});
        A::Aggiungi(nuovo, conti, {{1011, ".P1"}, {1012, "Project"}, {1014, "CUST"}});
        A::Aggiungi(nuovo, conti, {{1011, "3000"}, {1012, "Sales"}, {1013, "4"}});
        A::Aggiungi(nuovo, conti, {{1010, "CUSTSUB"}, {1012, "Other customers"}, {1014, "CUST"}});
        A::Aggiungi(nuovo, conti, {{1010, "CUST"}, {1012, "Customers"}});
        // The two groups name each other as parent. A walk up from account 1200 comes back to
        // where it began without meeting CUST, so the search for customers has to end by itself
        // and leave 1200 out.
        A::Aggiungi(nuovo, conti, {{1010, "LOOPA"}, {1012, "Loop A"}, {1014, "LOOPB"}});
        A::Aggiungi(nuovo, conti, {{1010, "LOOPB"}, {1012, "Loop B"}, {1014, "LOOPA"}});
        const int movimenti = ContBase::ID_TAB_MOVIMENTI;
        // Drops the rows a new document may bring along, so the transactions are exactly those
        // added here.
        nuovo->GetDataUnit(movimenti)->GetRigaList(RigaList::IdListaBase).ClearRighe();
        struct
        {
            int giorni;
            const char *fattura, *descrizione, *dare, *avere, *importo;
        } const righe[] = {
            {40, "F-10", "Sale 10", "1100", "3000", "100.00"},
            {75, "F-45", "Sale 45", "1101", "3000", "200.00"},
            {120, "F-90", "Sale 90", "1100", "3000", "300.00"},
        };
        // The invoice date lies as many days back as the row says. With the 30-day term that
        // leaves 40 - 30 = 10, 75 - 30 = 45 and 120 - 30 = 90 days past due, the numbers in the
        // invoices' names.
        for (const auto &r : righe)
            A::Aggiungi(nuovo,
                        movimenti,
                        {{1010, GiorniFa(r.giorni).toLatin1().constData()},
                         {1031, r.fattura},
                         {1012, r.descrizione},
                         {1350, r.dare},
                         {1351, r.avere},
                         {1352, r.importo}});
        // F-90 has had its first reminder 40 days ago, more than the 30 days of the next term, so
        // its second one is due today. F-45 has had none and gets its first; F-10, 10 days late,
        // is below the first term.
        AggiungiRichiamo(nuovo, GiorniFa(40), "F-90", "1100");
        auto *conta = qobject_cast<ContBase *>(nuovo->GetApplicazione());
        // The period reaches 200 days to each side of today, wide enough for the oldest invoice at
        // 120 days.
        conta->datiBaseConta.dataInizio = GiorniFa(200);
        conta->datiBaseConta.dataFine = GiorniFa(-200);
        Clienti_Parametri &clienti = conta->datiBaseConta.parametriClienti;
        clienti.csGruppo = QStringLiteral("CUST");
        clienti.csScadenzaFattureInGiorni = 30;
        clienti.csPrimoTermineRichiamoInGiorni = 30;
        clienti.csSecondoTermineRichiamoInGiorni = 30;
        clienti.csTerzoTermineRichiamoInGiorni = 30;
        auto *w = qobject_cast<ContaBaseWindow *>(
            SalvaEApri(nuovo, QStringLiteral("richiami.ac2"), true));
        if (w) {
            // The balances are worked out before any dialog reads them. Clearing the flag
            // afterwards keeps the preparation from counting as a user's change to the file.
            Conta()->Ricalcola();
            cartella->SetModificata(false);
        }
        return w;
    }
    // A reminder transaction of level 1, without amount.
    static void AggiungiRichiamo(KorCartella *documento,
                                 const QString &data,
                                 const char *fattura,
                                 const char *conto)
    {
        // Column 1030 marks the row as a reminder, the digit after the dot being its level, and
        // 1031 ties it to the invoice. Only the debit account 1350 is given. When called on the
        // open file, Ricalcola has to follow, as the tests do, before the wizard is opened.
        journaltest::AmbienteFile::Aggiungi(documento,
                                            ContBase::ID_TAB_MOVIMENTI,
                                            {{1010, data.toLatin1().constData()},
                                             {1031, fattura},
                                             {1030, "16.1"},
                                             {1012, "1. reminder"},
                                             {1350, conto}});
    }
    // Fetched from cartella at each call, because some tests save, close and reread the file
    // halfway; a pointer kept from before would belong to the closed document.
    ContBase *Conta() const { return qobject_cast<ContBase *>(cartella->GetApplicazione()); }

    // The customers as the report creator lists them.
    static ListaContCampo ListaClienti()
    {
        // Value 1 is the key stored in the record, value 3 the text shown. The text is "1100
        // Customer" and not "1100 Customer A" as in the file, so a combo box showing it must have
        // been filled from this list.
        ListaContCampo clienti;
        for (const char *conto : {"1100", "1101"}) {
            ContCampo voce;
            voce.SetValore(1, QLatin1String(conto));
            voce.SetValore(3, QLatin1String(conto) + QStringLiteral(" Customer"));
            clienti.Aggiungi(voce);
        }
        return clienti;
    }
    // Opens the settings and lets the step drive them. The guide must exist before the call, which
    // returns once the dialog is closed; the step therefore has to end with OK or Cancel. Exactly
    // one step must have run and no other dialog turned up. Returns whether the dialog was
    // accepted, with the choices in richiami and clienti.
    bool ApriRichiami(Richiami_Parametri &richiami,
                      ClientiFornitori_Parametri &clienti,
                      const GuidaModale::Passo &passo)
    {
        GuidaModale guida({passo});
        int pagina = -1;
        const bool accettato =
            IDialoghiConta::Get()->Richiami(Conta(), richiami, clienti, pagina, finestra);
        EXPECT_EQ(guida.Eseguiti(), 1);
        EXPECT_EQ(guida.Inattesi(), 0);
        return accettato;
    }
    // Same pattern for the print wizard: the step must finish or cancel it. The customers' list is
    // made anew for each opening, so nothing one run does to it reaches the next.
    bool ApriStampa(StampaRichiami_Parametri &record, const GuidaModale::Passo &passo)
    {
        ListaContCampo clienti = ListaClienti();
        GuidaModale guida({passo});
        const bool accettato =
            IDialoghiConta::Get()->StampaRichiami(Conta(), record, clienti, finestra);
        EXPECT_EQ(guida.Eseguiti(), 1);
        EXPECT_EQ(guida.Inattesi(), 0);
        return accettato;
    }
    static void Ok(QWidget *d) { GuidaModale::Premi(QStringLiteral("OK"))(d); }
    static QWizard *Wizard(QWidget *d)
    {
        // EXPECT is used because the ASSERT macros return without a value and don't compile in a
        // function that returns one.
        auto *wizard = qobject_cast<QWizard *>(d);
        EXPECT_NE(wizard, nullptr);
        return wizard;
    }
    // Buttons are fetched by their role, not by their caption, so these helpers do not depend on
    // the wizard's texts.
    static void Avanti(QWidget *d) { Clicca(Wizard(d)->button(QWizard::NextButton)); }
    static void Indietro(QWidget *d) { Clicca(Wizard(d)->button(QWizard::BackButton)); }
    static void Fine(QWidget *d) { Clicca(Wizard(d)->button(QWizard::FinishButton)); }

    // The record's reminder rows: invoice, mark.
    static QStringList Segni(const StampaRichiami_Parametri &record)
    {
        // Writes each row as invoice, colon and the mark of column 903: "F-90:1" is ticked,
        // "F-45:" is not. The order is the record's own, whatever sorting the view has, which lets
        // a test see whether the right row was changed.
        QStringList segni;
        const RigaList &righe = record.righeRichiami;
        for (int i = 0; i < righe.Count(); ++i)
            segni << righe.At(i).CampoDatiGetString(1031) + QLatin1Char(':')
                         + righe.At(i).CampoDatiGetString(903);
        return segni;
    }

    // The base fixture receives its address in the set-up, so it lives as a member for the whole
    // test. It gives the prepared answers and collects the questions and messages that came up.
    Risposte risposte;
    // Parent of the dialogs opened here. A test that saves and rereads the file must assign the
    // new window, since the old one went with the closed file.
    ContaBaseWindow *finestra = nullptr;
};

// Settings --------------------------------------------------------------------

TEST_F(RichiamiDialoghi, settings_offer_the_groups_accounts_and_store_one_print_choice)
{
    // Works on a copy of the file's settings; the dialog writes into this copy and the file keeps
    // its own until a test assigns them.
    Clienti_Parametri clienti = Conta()->datiBaseConta.parametriClienti;
    clienti.filtraSingoloConto = true;
    clienti.csSingoloConto = QStringLiteral("1101");
    // Both flags are set although the dialog has one choice among three. The balance detail has to
    // win, and OK has to store that one and clear the other.
    clienti.soloFattureScadute = true;
    clienti.stampaEstratto = true;
    Richiami_Parametri richiami;
    QStringList offerti;
    // The step fills these locals and most checks follow after the dialog has closed. A fatal
    // assertion inside the step would leave it early, before the button that closes the dialog.
    QString corrente, titolo, pagine;
    bool dettaglio = false;
    QStringList difetti;
    EXPECT_TRUE(ApriRichiami(richiami, clienti, [&](QWidget *d) {
        titolo = d->windowTitle();
        auto *tab = Figlio<QTabWidget>(d, "");
        for (int i = 0; i < tab->count(); ++i)
            pagine += tab->tabText(i) + QLatin1Char('|');
        auto *combo = Figlio<QComboBox>(d, "singleCustomerComboBox");
        offerti = Voci(combo);
        corrente = combo->currentText();
        dettaglio = Figlio<QRadioButton>(d, "balanceDetailRadioButton")->isChecked();
        difetti << korvel::ControllaGrab(d,
                                         {QStringLiteral("singleCustomerComboBox"),
                                          QStringLiteral("firstReminderSpinBox"),
                                          QStringLiteral("reminderTransactionsCheckBox")});
        // One click has to turn the heading off while the untouched summary table stays on, so the
        // two boxes can't be mixed up unnoticed.
        Clicca(Figlio<QCheckBox>(d, "pageHeadingCheckBox"));
        Ok(d);
    }));
    EXPECT_EQ(titolo, QStringLiteral("Payment Reminders"));
    EXPECT_EQ(pagine, QStringLiteral("Options|Margins|Texts|"));
    // Directly, through the subgroup and the cost centre; not the account
    // whose groups point at each other, nor 3000.
    EXPECT_EQ(offerti,
              (QStringList{QStringLiteral("1100 Customer A"),
                           QStringLiteral("1101 Customer B"),
                           QStringLiteral(".P1 Project")}));
    EXPECT_EQ(corrente, QStringLiteral("1101 Customer B"));
    EXPECT_TRUE(dettaglio);
    EXPECT_TRUE(difetti.isEmpty()) << difetti.join('\n').toStdString();
    EXPECT_TRUE(clienti.stampaEstratto);
    EXPECT_FALSE(clienti.soloFattureScadute);
    EXPECT_TRUE(clienti.filtraSingoloConto);
    EXPECT_EQ(clienti.csSingoloConto, QStringLiteral("1101"));
    EXPECT_FALSE(richiami.stampaIntestazionePagina);
    EXPECT_TRUE(richiami.stampaTabellaRiepilogo);
}

// The invoices choice of the letters (balance detail, overdue, open) is kept in the
// file's customer settings and shown again after the file is saved and read.
TEST_F(RichiamiDialoghi, the_invoices_choice_survives_saving_and_reopening)
{
    // Three choices are kept in two flags. Balance detail sets stampaEstratto and overdue sets
    // soloFattureScadute; both together show the detail, as the test above checks, so open
    // invoices has to be stored with neither set.
    for (const char *scelta :
         {"balanceDetailRadioButton", "overdueInvoicesRadioButton", "openInvoicesRadioButton"}) {
        Clienti_Parametri clienti = Conta()->datiBaseConta.parametriClienti;
        Richiami_Parametri richiami;
        EXPECT_TRUE(ApriRichiami(richiami, clienti, [&](QWidget *d) {
            Clicca(Figlio<QRadioButton>(d, scelta));
            Ok(d);
        }));
        // As the letters' creator copies the choice back.
        Conta()->datiBaseConta.parametriClienti.soloFattureScadute = clienti.soloFattureScadute;
        Conta()->datiBaseConta.parametriClienti.stampaEstratto = clienti.stampaEstratto;
        // The flags were assigned straight into the settings, which tells the document nothing, so
        // it is marked as changed by hand before it is saved.
        cartella->SetModificata(true);
        finestra = SalvaChiudiERileggi(QStringLiteral("scelta.ac2"));
        ASSERT_NE(finestra, nullptr);
        // Taken from the reread file, not from the copy above, so a flag lost in the file shows up
        // as the wrong radio button.
        Clienti_Parametri letti = Conta()->datiBaseConta.parametriClienti;
        bool scelto = false;
        ApriRichiami(richiami, letti, [&](QWidget *d) {
            scelto = Figlio<QRadioButton>(d, scelta)->isChecked();
            GuidaModale::Premi(QStringLiteral("Cancel"))(d);
        });
        EXPECT_TRUE(scelto) << scelta;
    }
}

TEST_F(RichiamiDialoghi, settings_without_a_group_or_a_known_account_store_no_customer)
{
    struct Caso
    {
        // First no group at all, which offers no customers, then a valid group with an account
        // outside it, which offers the three of CUST but can't preselect 3000.
        const char *gruppo, *conto;
    } const casi[] = {{"", "1100"}, {"CUST", "3000"}};
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.gruppo);
        Clienti_Parametri clienti;
        clienti.csGruppo = QLatin1String(caso.gruppo);
        clienti.filtraSingoloConto = true;
        clienti.csSingoloConto = QLatin1String(caso.conto);
        Richiami_Parametri richiami;
        // Both start at values no case expects, so a step that did not run can't pass for a right
        // result.
        int voci = -1, corrente = 0;
        EXPECT_TRUE(ApriRichiami(richiami, clienti, [&](QWidget *d) {
            auto *combo = Figlio<QComboBox>(d, "singleCustomerComboBox");
            voci = combo->count();
            corrente = combo->currentIndex();
            Ok(d);
        }));
        // The first character is zero for the empty group, hence 0 entries there and 3 for "CUST".
        EXPECT_EQ(voci, caso.gruppo[0] ? 3 : 0);
        EXPECT_EQ(corrente, -1);
        // The filter flag survives OK while the account is emptied: a stored key that matches no
        // entry is not carried on.
        EXPECT_TRUE(clienti.filtraSingoloConto);
        EXPECT_TRUE(clienti.csSingoloConto.isEmpty());
    }
}

TEST_F(RichiamiDialoghi, settings_clamp_the_day_counts_to_the_spin_range)
{
    struct Caso
    {
        // The spin boxes go from 0 to 360, so 361 shows 360, -1 shows 0, and 45 passes unchanged.
        // OK writes back what is shown, so an out-of-range value is corrected in the settings
        // without the user touching the box.
        int salvato, mostrato;
    } const casi[] = {{361, 360}, {-1, 0}, {45, 45}};
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.salvato);
        Clienti_Parametri clienti;
        clienti.csPrimoTermineRichiamoInGiorni = caso.salvato;
        clienti.csSecondoTermineRichiamoInGiorni = caso.salvato;
        clienti.csTerzoTermineRichiamoInGiorni = caso.salvato;
        Richiami_Parametri richiami;
        QList<int> mostrati;
        EXPECT_TRUE(ApriRichiami(richiami, clienti, [&](QWidget *d) {
            for (const char *nome :
                 {"firstReminderSpinBox", "secondReminderSpinBox", "thirdReminderSpinBox"})
                mostrati << Figlio<QSpinBox>(d, nome)->value();
            Ok(d);
        }));
        EXPECT_EQ(mostrati, QList<int>({caso.mostrato, caso.mostrato, caso.mostrato}));
        EXPECT_EQ(clienti.csPrimoTermineRichiamoInGiorni, caso.mostrato);
        EXPECT_EQ(clienti.csSecondoTermineRichiamoInGiorni, caso.mostrato);
        EXPECT_EQ(clienti.csTerzoTermineRichiamoInGiorni, caso.mostrato);
    }
}

TEST_F(RichiamiDialoghi, the_texts_page_shows_the_letters_texts_and_refuses_edits)
{
    HelpRegistrato help;
    Clienti_Parametri clienti = Conta()->datiBaseConta.parametriClienti;
    Richiami_Parametri richiami;
    // Kept for the comparison at the end: pressing OK must hand the texts back as they were.
    const ContCampo testiPrima = richiami.ccTesti;
    int righe = 0;
    QString valore, dopo;
    // Set to true beforehand, so each has to be turned to false by what the step finds.
    bool aggiungi = true, rimuovi = true, modifica = true;
    EXPECT_TRUE(ApriRichiami(richiami, clienti, [&](QWidget *d) {
        auto *tab = Figlio<QTabWidget>(d, "");
        // Help is pressed on the margins page on purpose. The recorded topic names that page's
        // tab, so it has to follow the page in front and not the dialog as a whole.
        tab->setCurrentIndex(1);
        Clicca(korvel::PulsanteConTesto(d, QStringLiteral("Help")));
        tab->setCurrentIndex(2);
        auto *tabella = Figlio<QTableWidget>(d, "textTable");
        righe = tabella->rowCount();
        valore = tabella->item(6, 1)->text();
        aggiungi = Figlio<QPushButton>(d, "addButton")->isEnabled();
        rimuovi = Figlio<QPushButton>(d, "removeButton")->isEnabled();
        // A user's double-click and typing on a text.
        const QRect cella = tabella->visualItemRect(tabella->item(6, 1));
        QTest::mouseDClick(tabella->viewport(), Qt::LeftButton, Qt::NoModifier, cella.center());
        QTest::keyClick(tabella->viewport(), Qt::Key_F2);
        // An item view makes its cell editor as a child of the viewport, so finding a line edit
        // there means that the double-click or F2 started editing.
        auto *editor = tabella->viewport()->findChild<QLineEdit *>();
        modifica = editor != nullptr;
        // If an editor did open, the typing is carried through, so the later comparison also shows
        // whether the text could really be changed.
        if (editor) {
            QTest::keyClicks(editor, QStringLiteral("xyz"));
            QTest::keyClick(editor, Qt::Key_Return);
        }
        dopo = tabella->item(6, 1)->text();
        Ok(d);
    }));
    EXPECT_EQ(help.topics, QStringList{QStringLiteral("DlgRichiami::TabMargini")});
    EXPECT_EQ(righe, 8);
    EXPECT_EQ(valore, QStringLiteral("Cordiali saluti."));
    EXPECT_FALSE(aggiungi);
    EXPECT_FALSE(rimuovi);
    EXPECT_FALSE(modifica);
    EXPECT_EQ(dopo, valore);
    EXPECT_EQ(richiami.ccTesti, testiPrima);
}

// Print wizard: transactions and customers -------------------------------------

TEST_F(RichiamiDialoghi, without_reminder_transactions_only_new_reminders_can_be_chosen)
{
    RigaList &righe =
        cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)->GetRigaList(RigaList::IdListaBase);
    // Runs from the last row to the first, because removing a row moves the following ones up and
    // a forward loop would skip the next one. The prefix "16" matches the "16.1" of the prepared
    // reminder.
    for (int i = righe.Count() - 1; i >= 0; --i) {
        if (righe.At(i).CampoDatiGetRef(1030).startsWith(QLatin1String("16")))
            righe.RemoveAt(i);
    }
    // The rows were removed behind the accounting's back; the wizard has to see the file as it is
    // now.
    Conta()->Ricalcola();
    StampaRichiami_Parametri record;
    // Asks for existing reminders although none are left, so the wizard has to overrule the
    // record.
    record.creaNuoviMovRichiami = false;
    record.filtraSingoloCliente = true; // without an account: all customers
    bool esistentiAbilitato = true, nuovi = false, tutti = false;
    QString testoNuovi;
    ApriStampa(record, [&](QWidget *d) {
        esistentiAbilitato =
            Figlio<QRadioButton>(d, "transactionsExistingRadioButton")->isEnabled();
        auto *nuoviPulsante = Figlio<QRadioButton>(d, "transactionsNewRadioButton");
        nuovi = nuoviPulsante->isChecked();
        testoNuovi = nuoviPulsante->text();
        tutti = Figlio<QRadioButton>(d, "allCustomersRadioButton")->isChecked();
        GuidaModale::Premi(QStringLiteral("Cancel"))(d);
    });
    EXPECT_FALSE(esistentiAbilitato);
    EXPECT_TRUE(nuovi);
    EXPECT_TRUE(tutti);
    EXPECT_EQ(testoNuovi,
              QStringLiteral("Create new payment reminders on ") + Mostrata(GiorniFa(0)));
    // The wizard was cancelled, and still the record holds the corrected choice and the dates. A
    // caller must not expect a cancelled record to be unchanged in these fields.
    EXPECT_TRUE(record.creaNuoviMovRichiami);
    EXPECT_TRUE(record.csDataMovRichiamiEsistenti.isEmpty());
    EXPECT_EQ(record.csDataNuoviMovRichiami, GiorniFa(0));
}

TEST_F(RichiamiDialoghi, reminders_of_today_are_printed_again_and_alike_rows_keep_apart)
{
    // Two reminders of F-45 today: the list shows both.
    AggiungiRichiamo(cartella, GiorniFa(0), "F-45", "1101");
    // Equal in date, invoice and account, so neither of these can tell the two rows apart when one
    // is unticked.
    AggiungiRichiamo(cartella, GiorniFa(0), "F-45", "1101");
    Conta()->Ricalcola();
    StampaRichiami_Parametri record;
    // The record starts out wanting new reminders. Those dated today must turn the choice to the
    // existing ones, so that the same day's letters are printed again.
    ASSERT_TRUE(record.creaNuoviMovRichiami);
    bool esistenti = false;
    QString testo;
    QStringList fatture;
    EXPECT_TRUE(ApriStampa(record, [&](QWidget *d) {
        auto *pulsante = Figlio<QRadioButton>(d, "transactionsExistingRadioButton");
        esistenti = pulsante->isChecked();
        testo = pulsante->text();
        Avanti(d);
        // Created after the step to the second page, where the table is filled. Invoice and
        // account are put together as "F-45/1101"; the F-90 reminder of 40 days ago must not
        // appear, as just the last date's reminders are used.
        Tabella tabella(d);
        for (int r = 0; r < tabella.Righe(); ++r)
            fatture << tabella.Testo(r, 1) + QLatin1Char('/') + tabella.Testo(r, 3);
        tabella.Spunta(1);
        Avanti(d);
        Fine(d);
    }));
    EXPECT_TRUE(esistenti);
    EXPECT_EQ(testo, QStringLiteral("Use last payment reminders of ") + Mostrata(GiorniFa(0)));
    EXPECT_FALSE(record.creaNuoviMovRichiami);
    EXPECT_EQ(record.csDataMovRichiamiEsistenti, GiorniFa(0));
    EXPECT_EQ(fatture, (QStringList{QStringLiteral("F-45/1101"), QStringLiteral("F-45/1101")}));
    // The second one lost its mark, not the first.
    EXPECT_EQ(Segni(record), (QStringList{QStringLiteral("F-45:1"), QStringLiteral("F-45:")}));
}

TEST_F(RichiamiDialoghi, next_back_next_keeps_the_ticks_and_a_new_customer_choice_rebuilds)
{
    HelpRegistrato help;
    StampaRichiami_Parametri record;
    QList<bool> spunte;
    QStringList dopoCliente, dopoTutti;
    EXPECT_TRUE(ApriStampa(record, [&](QWidget *d) {
        Avanti(d);
        Clicca(Wizard(d)->button(QWizard::HelpButton));
        Tabella tabella(d);
        // Row 0 is F-90. Going back and forth without changing anything must leave it unticked; a
        // list built again would show it ticked.
        tabella.Spunta(0);
        Indietro(d);
        Avanti(d);
        spunte << tabella.Spuntata(0) << tabella.Spuntata(1);
        Indietro(d);
        Clicca(Figlio<QRadioButton>(d, "singleCustomerRadioButton"));
        auto *combo = Figlio<QComboBox>(d, "singleCustomerComboBox");
        // The entries read "1101 Customer", so the account is matched as the beginning of the
        // text.
        combo->setCurrentIndex(combo->findText(QStringLiteral("1101"), Qt::MatchStartsWith));
        Avanti(d);
        for (int r = 0; r < tabella.Righe(); ++r)
            dopoCliente << tabella.Testo(r, 1);
        Indietro(d);
        // Returning to all customers is again a changed choice, so the list is rebuilt with fresh
        // ticks: F-90 comes back as "F-90+" although it was unticked at the start.
        Clicca(Figlio<QRadioButton>(d, "allCustomersRadioButton"));
        Avanti(d);
        for (int r = 0; r < tabella.Righe(); ++r)
            dopoTutti << tabella.Testo(r, 1) + (tabella.Spuntata(r) ? "+" : "-");
        Avanti(d);
        Fine(d);
    }));
    EXPECT_EQ(help.topics, QStringList{QStringLiteral("DlgStampaRichiami::TabStampaRichiami2")});
    EXPECT_EQ(spunte, QList<bool>({false, true}));
    EXPECT_EQ(dopoCliente, QStringList{QStringLiteral("F-45")});
    EXPECT_EQ(dopoTutti.size(), 2);
    // Checked by content and not by position, since the order of the rows is the matter of another
    // test.
    EXPECT_TRUE(dopoTutti.contains(QStringLiteral("F-45+")));
    EXPECT_TRUE(dopoTutti.contains(QStringLiteral("F-90+")));
    EXPECT_FALSE(record.filtraSingoloCliente);
    // The key stays stored while all customers are chosen.
    EXPECT_EQ(record.csSingoloCliente, QStringLiteral("1101"));
}

// Print wizard: the list ------------------------------------------------------

TEST_F(RichiamiDialoghi, the_list_shows_the_due_levels_and_unticks_the_right_row_after_sorting)
{
    StampaRichiami_Parametri record;
    QStringList righe;
    int selezionate = -1;
    QString primaDopoOrdine;
    EXPECT_TRUE(ApriStampa(record, [&](QWidget *d) {
        Avanti(d);
        Tabella tabella(d);
        for (int r = 0; r < tabella.Righe(); ++r) {
            // All ten cells of a row are joined with bars, so one comparison covers the whole
            // table, including the empty cells of an invoice not yet reminded.
            QStringList celle;
            for (int c = 0; c < 10; ++c)
                celle << tabella.Testo(r, c);
            righe << celle.join(QLatin1Char('|'));
        }
        // No cell takes a selection, whatever is clicked.
        const QModelIndex cella = tabella.modello->index(0, 4);
        QTest::mouseClick(tabella.vista->viewport(),
                          Qt::LeftButton,
                          Qt::NoModifier,
                          tabella.vista->visualRect(cella).center());
        selezionate = tabella.vista->selectionModel()->selectedIndexes().size();
        for (int r = 0; r < tabella.Righe(); ++r) {
            for (int c = 0; c < 10; ++c) {
                const Qt::ItemFlags flags = tabella.modello->index(r, c).flags();
                EXPECT_FALSE(flags & (Qt::ItemIsSelectable | Qt::ItemIsEditable)) << r << c;
            }
        }
        // Ascending days past due puts F-45, the record's second row, first.
        tabella.OrdinaPer(7);
        // The first click may sort either way. With 45 and 90 days, F-45 on top means ascending;
        // if F-90 is there, a second click turns the order round.
        if (tabella.Testo(0, 1) != QLatin1String("F-45"))
            tabella.OrdinaPer(7);
        primaDopoOrdine = tabella.Testo(0, 1);
        // After sorting, the view's row 0 is the record's row 1. Taking the view's row for the
        // record's would remove the mark from F-90 instead of F-45.
        tabella.Spunta(0);
        Avanti(d);
        Fine(d);
    }));
    const QString oggi = Mostrata(GiorniFa(0));
    // By account, then invoice; F-10 is not due yet.
    EXPECT_EQ(righe,
              (QStringList{oggi + QStringLiteral(" 16.2|F-90|") + Mostrata(GiorniFa(120))
                               + QStringLiteral("|1100|Customer A|300.00|") + Mostrata(GiorniFa(90))
                               + QStringLiteral("|90|1|") + Mostrata(GiorniFa(40)),
                           oggi + QStringLiteral(" 16.1|F-45|") + Mostrata(GiorniFa(75))
                               + QStringLiteral("|1101|Customer B|200.00|") + Mostrata(GiorniFa(45))
                               + QStringLiteral("|45||")}));
    EXPECT_EQ(selezionate, 0);
    EXPECT_EQ(primaDopoOrdine, QStringLiteral("F-45"));
    // The wizard hands the reminders over in the record's order, with the sorting of the view left
    // out.
    EXPECT_EQ(Segni(record), (QStringList{QStringLiteral("F-90:1"), QStringLiteral("F-45:")}));
    EXPECT_TRUE(risposte.messaggi.isEmpty()) << risposte.messaggi.join('\n').toStdString();
}

TEST_F(RichiamiDialoghi, a_row_without_its_invoice_keeps_its_mark)
{
    StampaRichiami_Parametri record;
    EXPECT_TRUE(ApriStampa(record, [&](QWidget *d) {
        Avanti(d);
        Tabella tabella(d);
        // The invoice the row was listed with is gone from the table.
        tabella.modello->setData(tabella.modello->index(0, 1), QString(), Qt::UserRole);
        // Both rows are clicked, yet only F-45 loses its mark. A row that can't be traced must
        // change nothing, rather than hit some other reminder.
        tabella.Spunta(0);
        tabella.Spunta(1);
        Avanti(d);
        Fine(d);
    }));
    EXPECT_EQ(Segni(record), (QStringList{QStringLiteral("F-90:1"), QStringLiteral("F-45:")}));
}

// Print wizard: the layout ----------------------------------------------------

TEST_F(RichiamiDialoghi, grouping_per_invoice_disables_the_boxes_and_keeps_their_values)
{
    // With a reminder app installed the third page has a layout to offer, which spares these cases
    // the question about downloading one.
    Installa("richiamo.js", TestoApp("richiamo", "Reminder layout"));
    struct Caso
    {
        // 0 groups per invoice and 1 per customer. 2 is a value the combo box does not have: it is
        // shown as invoice and stored as 0.
        int raggruppamento;
        const char *mostrato;
        bool abilitate;
        int salvato;
    } const casi[] = {{0, "invoice", false, 0}, {2, "invoice", false, 0}, {1, "customer", true, 1}};
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.raggruppamento);
        StampaRichiami_Parametri record;
        record.raggruppamentoRichiami = caso.raggruppamento;
        // Two boxes on, the summary off, and the paid invoices left at their default, which is
        // off. With mixed values, a box cleared or set by being disabled shows in the record.
        record.includiFattureAperte = true;
        record.includiAperture = true;
        record.stampaSommario = false;
        QString mostrato;
        QList<bool> abilitate;
        EXPECT_TRUE(ApriStampa(record, [&](QWidget *d) {
            // Two steps lead to the third page, where the layout and the grouping are.
            Avanti(d);
            Avanti(d);
            mostrato = Figlio<QComboBox>(d, "groupStatementComboBox")->currentText();
            for (const char *nome : {"includeOpenInvoiceCheckBox",
                                     "includePayedInvoiceCheckBox",
                                     "includeOpeningBalanceCheckBox",
                                     "summaryCheckBox"})
                abilitate << Figlio<QCheckBox>(d, nome)->isEnabled();
            Fine(d);
        }));
        EXPECT_EQ(mostrato, QLatin1String(caso.mostrato));
        EXPECT_EQ(abilitate,
                  QList<bool>({caso.abilitate, caso.abilitate, caso.abilitate, caso.abilitate}));
        EXPECT_EQ(record.raggruppamentoRichiami, caso.salvato);
        // The same four values are expected in every case: being disabled takes a box out of use
        // but must not rewrite what the record holds.
        EXPECT_TRUE(record.includiFattureAperte);
        EXPECT_FALSE(record.includiFatturePagate);
        EXPECT_TRUE(record.includiAperture);
        EXPECT_FALSE(record.stampaSommario);
    }
}

TEST_F(RichiamiDialoghi, ticks_and_the_app_survive_a_grouping_change)
{
    Installa("a.js", TestoApp("a", "Layout A"));
    // Installa returns the path that the record must contain in the end. Layout A is there so that
    // a selection lost on the way could fall on another app.
    const QString b = Installa("b.js", TestoApp("b", "Layout B"));
    StampaRichiami_Parametri record;
    record.raggruppamentoRichiami = 1;
    QString app;
    bool aperte = false;
    EXPECT_TRUE(ApriStampa(record, [&](QWidget *d) {
        Avanti(d);
        Avanti(d);
        auto *modelli = Figlio<QComboBox>(d, "templateComboBox");
        modelli->setCurrentIndex(modelli->findText(QStringLiteral("Layout B")));
        Clicca(Figlio<QCheckBox>(d, "includeOpenInvoiceCheckBox"));
        auto *raggruppa = Figlio<QComboBox>(d, "groupStatementComboBox");
        // To invoice and back to customer: the boxes are disabled and enabled again. Both the tick
        // set just before and the selected app must come through.
        raggruppa->setCurrentIndex(0);
        raggruppa->setCurrentIndex(1);
        app = modelli->currentText();
        aperte = Figlio<QCheckBox>(d, "includeOpenInvoiceCheckBox")->isChecked();
        Fine(d);
    }));
    EXPECT_EQ(app, QStringLiteral("Layout B"));
    EXPECT_TRUE(aperte);
    EXPECT_TRUE(record.includiFattureAperte);
    EXPECT_EQ(record.raggruppamentoRichiami, 1);
    EXPECT_EQ(record.scriptFile, b);
}

TEST_F(RichiamiDialoghi, without_a_reminder_app_the_question_comes_first_and_finish_stores_none)
{
    // The portal's list is held: the update keeps running.
    LoopbackServer::Answer trattenuta;
    trattenuta.hold = true;
    server.setAnswer(QStringLiteral("/portal/apps/apps"), trattenuta);
    // The question whether to download is answered with yes, which starts the update that the held
    // answer then keeps from ending.
    risposte.scaricare = true;
    StampaRichiami_Parametri record;
    // Points to an app that is not installed. Finishing without any layout has to clear the path
    // and not pass the old one on.
    record.scriptFile = QStringLiteral("/gone/reminder.js");
    bool disabilitato = false;
    int voci = -1;
    QString testo, dopoAbort;
    EXPECT_TRUE(ApriStampa(record, [&](QWidget *d) {
        Avanti(d);
        Avanti(d);
        auto *combo = Figlio<QComboBox>(d, "templateComboBox");
        disabilitato = !combo->isEnabled();
        voci = combo->count();
        testo = Figlio<QPushButton>(d, "manageTemplatesButton")->text();
        // The request leaves on its own time, so up to ten seconds are allowed for it to arrive.
        // It shows that the update really began before the wizard is finished in the middle of it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !server.requests().isEmpty(); }, 10000));
        Fine(d);
    }));
    // Checked before the wizard is opened again below, so the count belongs to the first run
    // alone.
    EXPECT_EQ(risposte.domande.size(), 1);
    // No request had reached the portal when the question came up: nothing is fetched until the
    // user has agreed.
    EXPECT_EQ(risposte.richiesteAllaDomanda, 0);
    EXPECT_TRUE(disabilitato);
    EXPECT_EQ(voci, 0);
    EXPECT_EQ(testo, QStringLiteral("A&bort update"));
    EXPECT_TRUE(record.scriptFile.isEmpty());

    // The button aborts a running update; the apps manager does not open.
    StampaRichiami_Parametri altro;
    EXPECT_FALSE(ApriStampa(altro, [&](QWidget *d) {
        Avanti(d);
        Avanti(d);
        auto *pulsante = Figlio<QPushButton>(d, "manageTemplatesButton");
        // The same button serves two ends. During an update the click has to stop it, give the
        // combo box back and restore the caption "&Manage apps...", and must not go on to open the
        // manager as well.
        Clicca(pulsante);
        dopoAbort = pulsante->text();
        EXPECT_TRUE(Figlio<QComboBox>(d, "templateComboBox")->isEnabled());
        GuidaModale::Premi(QStringLiteral("Cancel"))(d);
    }));
    EXPECT_EQ(dopoAbort, QStringLiteral("&Manage apps..."));
    EXPECT_EQ(gestoreApps.aperture, 0);
    EXPECT_TRUE(risposte.messaggi.isEmpty()) << risposte.messaggi.join('\n').toStdString();
}

// Compositions ------------------------------------------------------------------

TEST_F(RichiamiDialoghi, records_saved_as_compositions_reopen_with_the_same_choices)
{
    // Two layouts are installed, so finding the right one selected after rereading is no matter of
    // course.
    const QString app = Installa("richiamo.js", TestoApp("richiamo", "Reminder layout"));
    Installa("altro.js", TestoApp("altro", "Other layout"));
    Clienti_Parametri clienti = Conta()->datiBaseConta.parametriClienti;
    Richiami_Parametri richiami;
    EXPECT_TRUE(ApriRichiami(richiami, clienti, [&](QWidget *d) {
        Clicca(Figlio<QRadioButton>(d, "overdueInvoicesRadioButton"));
        Clicca(Figlio<QCheckBox>(d, "summaryTableCheckBox"));
        auto *primo = Figlio<QSpinBox>(d, "firstReminderSpinBox");
        // The typed digits replace the stored 30 only when the old text is selected; otherwise
        // they would be added to it.
        primo->selectAll();
        QTest::keyClicks(primo, QStringLiteral("14"));
        Ok(d);
    }));
    // Fatal, because the rest of the test would compare values that were never set.
    ASSERT_TRUE(clienti.soloFattureScadute);
    ASSERT_EQ(clienti.csPrimoTermineRichiamoInGiorni, 14);
    StampaRichiami_Parametri stampa;
    QStringList difetti;
    EXPECT_TRUE(ApriStampa(stampa, [&](QWidget *d) {
        Clicca(Figlio<QRadioButton>(d, "singleCustomerRadioButton"));
        auto *combo = Figlio<QComboBox>(d, "singleCustomerComboBox");
        combo->setCurrentIndex(combo->findText(QStringLiteral("1100"), Qt::MatchStartsWith));
        difetti << korvel::ControllaGrab(d,
                                         {QStringLiteral("transactionsNewRadioButton"),
                                          QStringLiteral("singleCustomerComboBox")});
        Avanti(d);
        difetti << korvel::ControllaGrab(d, {QStringLiteral("tableView")});
        Avanti(d);
        auto *raggruppa = Figlio<QComboBox>(d, "groupStatementComboBox");
        // Customer grouping comes first, since the box for paid invoices clicked next is disabled
        // when grouping per invoice.
        raggruppa->setCurrentIndex(1);
        Clicca(Figlio<QCheckBox>(d, "includePayedInvoiceCheckBox"));
        auto *modelli = Figlio<QComboBox>(d, "templateComboBox");
        modelli->setCurrentIndex(modelli->findText(QStringLiteral("Reminder layout")));
        difetti << korvel::ControllaGrab(d,
                                         {QStringLiteral("templateComboBox"),
                                          QStringLiteral("groupStatementComboBox"),
                                          QStringLiteral("summaryCheckBox")});
        Fine(d);
    }));
    EXPECT_TRUE(difetti.isEmpty()) << difetti.join('\n').toStdString();
    ASSERT_EQ(stampa.scriptFile, app);
    {
        // The block ends the life of both objects, which were given the open document, before that
        // document is closed and reread.
        IPreferiti preferitiR(cartella, QStringLiteral("RICHIAMI"), QStringLiteral("Reminders"));
        ASSERT_TRUE(preferitiR.SalvaPreferito(QStringLiteral("R1"), richiami));
        preferitiR.Salva(false);
        IPreferiti preferitiS(
            cartella, QStringLiteral("STAMPARICHIAMI"), QStringLiteral("Print reminders"));
        ASSERT_TRUE(preferitiS.SalvaPreferito(QStringLiteral("S1"), stampa));
        preferitiS.Salva(false);
    }
    // As the letters' creator copies the day counts back.
    Conta()->datiBaseConta.parametriClienti.csPrimoTermineRichiamoInGiorni =
        clienti.csPrimoTermineRichiamoInGiorni;
    finestra = SalvaChiudiERileggi(QStringLiteral("richiami.ac2"));
    ASSERT_NE(finestra, nullptr);

    Richiami_Parametri richiamiLetti;
    StampaRichiami_Parametri stampaLetta;
    {
        // The key has to be the same one used for saving, as it tells the reminder settings from
        // the print settings in the file.
        IPreferiti preferitiR(cartella, QStringLiteral("RICHIAMI"), QString());
        ASSERT_TRUE(preferitiR.LeggiPreferito(QStringLiteral("R1"), richiamiLetti));
        IPreferiti preferitiS(cartella, QStringLiteral("STAMPARICHIAMI"), QString());
        ASSERT_TRUE(preferitiS.LeggiPreferito(QStringLiteral("S1"), stampaLetta));
    }
    Clienti_Parametri clientiLetti = Conta()->datiBaseConta.parametriClienti;
    ApriRichiami(richiamiLetti, clientiLetti, [&](QWidget *d) {
        // The summary box was switched off and the heading left alone, so one changed and one
        // default value are both followed through the file.
        EXPECT_FALSE(Figlio<QCheckBox>(d, "summaryTableCheckBox")->isChecked());
        EXPECT_TRUE(Figlio<QCheckBox>(d, "pageHeadingCheckBox")->isChecked());
        EXPECT_EQ(Figlio<QSpinBox>(d, "firstReminderSpinBox")->value(), 14);
        GuidaModale::Premi(QStringLiteral("Cancel"))(d);
    });
    ApriStampa(stampaLetta, [&](QWidget *d) {
        EXPECT_TRUE(Figlio<QRadioButton>(d, "singleCustomerRadioButton")->isChecked());
        // Only the account is kept in the record; the text next to it comes from the list handed
        // to the wizard in this opening.
        EXPECT_EQ(Figlio<QComboBox>(d, "singleCustomerComboBox")->currentText(),
                  QStringLiteral("1100 Customer"));
        Avanti(d);
        Avanti(d);
        EXPECT_EQ(Figlio<QComboBox>(d, "groupStatementComboBox")->currentText(),
                  QStringLiteral("customer"));
        EXPECT_TRUE(Figlio<QCheckBox>(d, "includePayedInvoiceCheckBox")->isChecked());
        EXPECT_EQ(Figlio<QComboBox>(d, "templateComboBox")->currentText(),
                  QStringLiteral("Reminder layout"));
        GuidaModale::Premi(QStringLiteral("Cancel"))(d);
    });

    // Each record's XML is well formed.
    const ParametriDlgXML *records[] = {&richiamiLetti, &stampaLetta};
    for (const ParametriDlgXML *r : records)
        VerificaXml(*r);
}

} // namespace
