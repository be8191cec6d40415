// The customers and suppliers dialogs on the offscreen platform, over a
// double-entry file saved with the file writer and read back: the settings and
// the card from the Customers menu, the statements and invoice printing
// dialogs through the accounting answerer, with layout apps downloaded from a
// loopback portal.
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/document/storiaundo.h"
#include "base/services/idialoghi.h"
#include "base/services/impostazionibase.h"
#include "base/services/pr2app.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/listacontcampo.h"
#include "base/table/rigalist.h"
#include "korapp/contbase/contbase.h"
#include "korapp/filtri/addonslibrary.h"
#include "korapp/filtri/ifilter.h"
#include "korapp/invoices/clientifornitori_parametri.h"
#include "korapp/invoices/printing/stampeclienti_parametri.h"
#include "system/contcampo.h"
#include "system/impostazioniinternazionali.h"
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

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDate>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using korvel::GuidaModale;
using stampeclientiprova::Clicca;
using stampeclientiprova::Figlio;
using stampeclientiprova::GestoreApps;
using stampeclientiprova::Voci;

// Also records the boxes with an extra text, as "message|extra".
class Risposte : public stampeclientiprova::Risposte
{
public:
    // Writes into the same messaggi list as the other boxes, so a test that expects messaggi to be
    // empty also catches a box with extra text. A rounding of "abc" that is refused is recorded as
    // "Must be a numeric value|abc".
    void informationMsgTesto(const TextMsgBase &item, const QString &extra) override
    {
        messaggi << KorMessageBox::TestoMessaggio(item) + QLatin1Char('|') + extra;
    }
};

// SHA-256 as lower-case hex text, 64 characters, ready to be placed in the feed's XML.
QByteArray Sha(const QByteArray &dati)
{
    return QCryptographicHash::hash(dati, QCryptographicHash::Sha256).toHex();
}

// Builds the source of a small script app: a header of "// @" lines followed by an empty
// printDocument. The task decides which dialog offers the app, and the description is the text its
// combo shows. With tedesco null there is no German line, so only the plain description is
// available.
QByteArray
TestoApp(const char *id, const char *task, const char *descrizione, const char *tedesco = nullptr)
{
    // The literal is wrapped in a QByteArray because two char pointers cannot be added; with id
    // "invoice" the line becomes "// @id = ch.test.invoice".
    QByteArray testo = QByteArray("// @id = ch.test.") + id
                       + "\n// @api = 1.0\n// @description = " + descrizione + "\n";
    if (tedesco)
        testo += QByteArray("// @description.de = ") + tedesco + "\n";
    testo += QByteArray("// @task = ") + task + "\nfunction printDocument() {}\n";
    return testo;
}

// Today's local date in the same yyyyMMdd form as the dates in the records, so the two can be
// compared as strings.
QString Oggi()
{
    return QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
}

// Customers group CUST: 1100 directly, 1101 through the group CUSTSUB, cost
// centre .P1; 3000 and the supplier 2000 outside. Invoices F-1 of 1100, F-2
// of 1101 and F-3 of 1100 on the year's last day.
class ClientiFornitoriDialoghi : public stampeclientiprova::StampeClientiProva
{
protected:
    ClientiFornitoriDialoghi()
        : StampeClientiProva(QStringLiteral("clientifornitori"))
    {}

    // A fatal failure here makes gtest skip the test body but still run TearDown, so the tests can
    // use finestra without checking it again.
    void SetUp() override
    {
        PreparaArea(&risposte);
        // An ASSERT inside a helper only returns from that helper; the wrapper is what stops SetUp
        // as well when the preparation fails.
        ASSERT_NO_FATAL_FAILURE(PreparaAppsEPortale());
        finestra = Apri();
        ASSERT_NE(finestra, nullptr);
    }
    void TearDown() override
    {
        ChiudiArea();
        RipristinaAppsEPortale();
        // The default locale is global to the process. The test of the German app description
        // changes it, and without this line the tests run after it would inherit German.
        QLocale::setDefault(QLocale::c());
    }

    // Fills a new double-entry file in memory, then saves it and opens it again, so the tests work
    // on data that went through the file. Returns null if the file cannot be created or the window
    // is not a ContaBaseWindow; SetUp turns that into a failure.
    ContaBaseWindow *Apri()
    {
        KorCartella *nuovo = amb.Nuovo(TipoFileApp(100, 100, 100));
        if (!nuovo)
            return nullptr;
        using A = journaltest::AmbienteFile;
        const int conti = ContBase::ID_TAB_CONTI;
        // Field numbers belong to a table: 1010 holds the group name in the accounts table and the
        // date in the transactions table below. Field 1014 names the group a row belongs to.
        A::Aggiungi(nuovo, conti, {{1011, "1000"}, {1012, "Bank"}, {1013, "1"}});
        A::Aggiungi(
            nuovo, conti, {{1011, "1100"}, {1012, "Customer A"}, {1013, "1"}, {1014, "CUST"}});
        A::Aggiungi(
            nuovo, conti, {{1011, "1101"}, {1012, "Customer B"}, {1013, "1"}, {1014, "CUSTSUB"}});
        A::Aggiungi(nuovo, conti, {{1011, ".P1"}, {1012, "Project"}, {1014, "CUST"}});
        A::Aggiungi(
            nuovo, conti, {{1011, "2000"}, {1012, "Supplier"}, {1013, "2"}, {1014, "SUPP"}});
        A::Aggiungi(nuovo, conti, {{1011, "3000"}, {1012, "Sales"}, {1013, "4"}});
        // This row has both a group name and a parent group. It is the link that makes 1101 a
        // customer: 1101 is in CUSTSUB, and CUSTSUB is in CUST.
        A::Aggiungi(nuovo, conti, {{1010, "CUSTSUB"}, {1012, "Other customers"}, {1014, "CUST"}});
        A::Aggiungi(nuovo, conti, {{1010, "CUST"}, {1012, "Customers"}});
        A::Aggiungi(nuovo, conti, {{1010, "SUPP"}, {1012, "Suppliers"}});
        const int movimenti = ContBase::ID_TAB_MOVIMENTI;
        // Drops whatever rows the new file starts with, so that the four rows below are the only
        // transactions and 2024-12-31 is the last date. The statement date tests depend on that.
        nuovo->GetDataUnit(movimenti)->GetRigaList(RigaList::IdListaBase).ClearRighe();
        // The purchase P-7 touches only 3000 and 2000, so no customer account appears in it.
        struct
        {
            const char *data, *fattura, *descrizione, *dare, *avere, *importo;
        } const righe[] = {
            {"20240110", "F-1", "Sale 1", "1100", "3000", "100.00"},
            {"20240112", "F-2", "Sale 2", "1101", "3000", "80.00"},
            {"20240115", "P-7", "Purchase", "3000", "2000", "40.00"},
            {"20241231", "F-3", "Sale 3", "1100", "3000", "50.00"},
        };
        for (const auto &r : righe)
            A::Aggiungi(nuovo,
                        movimenti,
                        {{1010, r.data},
                         {1031, r.fattura},
                         {1012, r.descrizione},
                         {1350, r.dare},
                         {1351, r.avere},
                         {1352, r.importo}});
        auto *conta = qobject_cast<ContBase *>(nuovo->GetApplicazione());
        // Both groups are set before saving, so they reach the tests through the saved file. The
        // card and settings tests find their accounts through CUST.
        conta->datiBaseConta.parametriClienti.csGruppo = QStringLiteral("CUST");
        conta->datiBaseConta.parametriFornitori.csGruppo = QStringLiteral("SUPP");
        auto *w =
            qobject_cast<ContaBaseWindow *>(SalvaEApri(nuovo, QStringLiteral("clienti.ac2"), true));
        if (w) {
            // Recalculates once after reading, then clears the modified mark that this may leave.
            // The test of the refused rounding needs a file that starts unmodified to prove that
            // the dialog changed nothing.
            Conta()->Ricalcola();
            cartella->SetModificata(false);
        }
        return w;
    }
    // Asked of the current cartella at each call instead of being stored, so no pointer to the
    // accounting object is kept when a test closes and reopens the file.
    ContBase *Conta() const { return qobject_cast<ContBase *>(cartella->GetApplicazione()); }
    // A reference into the open file's own settings, not a copy: tests write through it to prepare
    // a state and read through it to see what a dialog stored.
    ClientiFornitori_Parametri &Clienti() const { return Conta()->datiBaseConta.parametriClienti; }

    // The item of the Customers menu with that text.
    QAction *VoceClienti(const QString &testo) const
    {
        // Looks through every menu below the window, at any depth. Titles and item texts are
        // compared in full, with the ampersand of the shortcut and the final dots.
        for (QMenu *menu : finestra->findChildren<QMenu *>()) {
            if (menu->title() != QStringLiteral("&Customers"))
                continue;
            // The menu is never really shown here, so the signal is sent by hand; anything that
            // fills or updates the items when the menu opens then runs before they are read.
            emit menu->aboutToShow();
            for (QAction *a : menu->actions()) {
                if (a->text() == testo)
                    return a;
            }
        }
        // Not fatal by itself: the null returned here is stopped by the ASSERT at the start of
        // Esegui, so the action is never triggered.
        ADD_FAILURE() << "no Customers item " << testo.toStdString();
        return nullptr;
    }
    // Runs the passo on the modal dialog the action opens.
    void Esegui(QAction *azione, const GuidaModale::Passo &passo, int attesi = 1)
    {
        // The ASSERT leaves only this method. The calling test goes on with its own checks, which
        // then fail on the values the step never filled in.
        ASSERT_NE(azione, nullptr);
        // The guide must exist before the action is triggered: trigger() returns only after the
        // modal dialog has closed, so nothing placed after it could drive the dialog.
        GuidaModale guida({passo});
        azione->trigger();
        // Shows that the step really ran. Without this check a dialog that never opened would skip
        // every expectation written inside the step.
        EXPECT_EQ(guida.Eseguiti(), attesi);
        EXPECT_EQ(guida.Inattesi(), 0);
    }

    // The feed of the portal's apps list: each file with its sha256.
    void ServiApps(const QList<QPair<QString, QByteArray>> &files)
    {
        // Each pair is a file name and its content. The name goes only into the guid, while the
        // link is numbered: the second of two files is served at /portal/apps/file1 whatever its
        // name. The installed file name therefore has to come from the guid. Names are inserted
        // without escaping, so they must not contain XML special characters.
        QByteArray xml = "<rss version=\"2.0\"><channel><title>apps</title>";
        for (int i = 0; i < files.size(); ++i) {
            const QString path = QStringLiteral("/portal/apps/file%1").arg(i);
            // The hash is taken from the same bytes that are served below, so link, content and
            // checksum of an item agree.
            xml += "<item><link>" + (server.base() + path).toUtf8() + "</link><guid>"
                   + files.at(i).first.toUtf8() + "</guid><sha256>" + Sha(files.at(i).second)
                   + "</sha256></item>";
            LoopbackServer::Answer file;
            file.body = files.at(i).second;
            server.setAnswer(path, file);
        }
        xml += "</channel></rss>";
        LoopbackServer::Answer lista;
        lista.body = xml;
        // Registered last, under the path of the list itself. A test that wants another answer for
        // the list must set it after calling ServiApps, otherwise this call replaces it.
        server.setAnswer(QStringLiteral("/portal/apps/apps"), lista);
    }
    // An app installed in the user's apps folder, enabled or not.
    static bool Abilitata(const QString &percorso)
    {
        // A new catalogue is loaded at each call, so the answer reflects the stored state and not
        // what a dialog still holds in memory.
        SystemAddonsLibrary catalogo;
        catalogo.Load();
        return catalogo.IsEnabled(percorso);
    }

    // The dialogs as the report creators open them.
    bool ApriEstratti(StampaEstratti_Parametri &record, const GuidaModale::Passo &passo)
    {
        // The customers are passed in by the caller here, not searched by the dialog through the
        // group. Returns whether the dialog was accepted.
        ListaContCampo clienti;
        for (const char *conto : {"1100", "1101"}) {
            ContCampo voce;
            // Value 1 is the account and value 3 the text to show. The text "1101 Customer"
            // differs on purpose from the account's own "Customer B", so a test can tell that the
            // combo shows this list.
            voce.SetValore(1, QLatin1String(conto));
            voce.SetValore(3, QLatin1String(conto) + QStringLiteral(" Customer"));
            clienti.Aggiungi(voce);
        }
        GuidaModale guida({passo});
        const bool accettato =
            IDialoghiConta::Get()->StampaEstratti(Conta(), record, clienti, finestra);
        EXPECT_EQ(guida.Eseguiti(), 1);
        EXPECT_EQ(guida.Inattesi(), 0);
        return accettato;
    }
    bool ApriFatture(StampaFatture_Parametri &record, const GuidaModale::Passo &passo)
    {
        // Same scheme as ApriEstratti, without a customer list. The record is both input and
        // output: after an accepted dialog it holds the choices, and a test can pass it on to the
        // next opening.
        GuidaModale guida({passo});
        const bool accettato = IDialoghiConta::Get()->StampaFatture(Conta(), record, finestra);
        EXPECT_EQ(guida.Eseguiti(), 1);
        EXPECT_EQ(guida.Inattesi(), 0);
        return accettato;
    }
    static void Ok(QWidget *d)
    {
        // Finds the button by its role, so it does not depend on the button's text. If the dialog
        // refuses the OK it stays open and control comes back to the step, which must then close
        // it in another way.
        Clicca(Figlio<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok));
    }
    // Processes events until the condition holds.
    static bool Attendi(const std::function<bool()> &condizione)
    {
        // Returns as soon as the condition holds, or false after ten seconds. Events keep running
        // meanwhile, which is what lets a download advance while the step of a modal dialog is
        // waiting.
        return QTest::qWaitFor(condizione, 10000);
    }

    // Given by address to PreparaArea in SetUp. It holds both the answers a test prepares, such as
    // scaricare, and what was recorded, such as messaggi and domande.
    Risposte risposte;
    // Parent of the dialogs opened directly. It must be assigned again after the file is closed
    // and reread, because the old window is then gone.
    ContaBaseWindow *finestra = nullptr;
};

// Settings -------------------------------------------------------------------

TEST_F(ClientiFornitoriDialoghi, settings_store_the_years_flag_and_the_rounding_in_one_undo_step)
{
    // The international settings are shared by the whole process. If nobody has created them yet,
    // this test creates them and has to free them; otherwise it only borrows them and has to put
    // the old values back.
    const bool creati = ImpostazioniInternazionali::Shared() == nullptr;
    if (creati)
        InitSystemGlobals();
    ImpostazioniInternazionali *internazionali = ImpostazioniInternazionali::Shared();
    ASSERT_NE(internazionali, nullptr);
    // A copy by value, taken before any change, as the object behind the pointer is modified in
    // place below.
    const ImpostazioniInternazionali prima = *internazionali;
    // A scope guard and not code at the end, because a failing ASSERT leaves the test early and
    // the changed separators would then reach the following tests.
    const auto ripristina = qScopeGuard([&] {
        if (creati)
            FreeSystemGlobals();
        else
            *internazionali = prima;
    });
    // de-CH: a point for decimals and an apostrophe between thousands.
    internazionali->SetFromLocale(QLocale(QLocale::German, QLocale::Switzerland));
    // Set explicitly after the locale: the locale data may use a typographic apostrophe, while the
    // text typed below has the plain one.
    internazionali->SetDecimalPoint(QLatin1Char('.'));
    internazionali->SetGroupSeparator(QLatin1Char('\''));

    // With 0 years the flag must be stored as false, with 3 as true. The rounding is stored
    // without the thousands separator: "1'234.50" typed becomes "1234.50".
    struct Caso
    {
        int anni;
        const char *arrotondamento;
        bool includi;
        const char *salvato;
    } const casi[] = {{0, "1'234.50", false, "1234.50"}, {3, "0.05", true, "0.05"}};
    // The order of the cases matters: the second dialog opens on what the first one stored, and
    // the undo at the end expects to return to the first case.
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.anni);
        QString titolo;
        QStringList conti;
        Esegui(VoceClienti(QStringLiteral("Se&ttings...")), [&](QWidget *d) {
            titolo = d->windowTitle();
            conti = Voci(Figlio<QComboBox>(d, "accountsComboBox"));
            auto *anni = Figlio<QSpinBox>(d, "includePreviousYearSpinBox");
            // Selects the number already shown so that the digits typed replace it; otherwise they
            // would be added next to it.
            anni->selectAll();
            QTest::keyClicks(anni, QString::number(caso.anni));
            Figlio<QTabWidget>(d, "")->setCurrentIndex(1);
            auto *arrotonda = Figlio<QLineEdit>(d, "invoiceTotalRoundingLineEdit");
            arrotonda->clear();
            QTest::keyClicks(arrotonda, QLatin1String(caso.arrotondamento));
            // Premi only builds a step; the second pair of parentheses runs it at once on this
            // dialog.
            GuidaModale::Premi(QStringLiteral("OK"))(d);
        });
        EXPECT_EQ(titolo, QStringLiteral("Customers Settings"));
        // Blank first and last entries around the accounts and groups.
        ASSERT_GE(conti.size(), 3);
        EXPECT_TRUE(conti.first().isEmpty());
        EXPECT_TRUE(conti.last().isEmpty());
        const ClientiFornitori_Parametri &clienti = Clienti();
        EXPECT_EQ(clienti.journalParam.includiAnnoPrecedente, caso.includi);
        EXPECT_EQ(clienti.journalParam.maxNrAnniPrecedenti, caso.anni);
        EXPECT_EQ(clienti.csArrotondamentoFatturaDivisaBase, QLatin1String(caso.salvato));
        // The group was not touched in the dialog, so the OK must leave it as it was.
        EXPECT_EQ(clienti.csGruppo, QStringLiteral("CUST"));
    }
    EXPECT_TRUE(risposte.messaggi.isEmpty()) << risposte.messaggi.join('\n').toStdString();
    // Each OK is one undo step: undoing the second brings the first back.
    StoriaUndo *storia = cartella->GetStoriaUndo();
    // Opening the file leaves no undo steps behind, so the two counted here come from the two OKs.
    // Fatal, because the undo below makes sense only with this history.
    ASSERT_EQ(storia->GetNumeroUndo(), 2);
    ASSERT_TRUE(storia->Annulla());
    // The settings are fetched again after the undo. The values are those of the case with 0
    // years: rounding 1234.50 and flag false.
    EXPECT_EQ(Clienti().csArrotondamentoFatturaDivisaBase, QStringLiteral("1234.50"));
    EXPECT_FALSE(Clienti().journalParam.includiAnnoPrecedente);
}

TEST_F(ClientiFornitoriDialoghi, settings_refuse_a_rounding_that_is_not_a_number_and_stay_open)
{
    bool apertoDopoOk = false;
    Esegui(VoceClienti(QStringLiteral("Se&ttings...")), [&](QWidget *d) {
        Figlio<QTabWidget>(d, "")->setCurrentIndex(1);
        // Typed without clearing first, because the saved file has no rounding; the message
        // therefore ends in exactly "abc".
        QTest::keyClicks(Figlio<QLineEdit>(d, "invoiceTotalRoundingLineEdit"),
                         QStringLiteral("abc"));
        GuidaModale::Premi(QStringLiteral("OK"))(d);
        // Read between OK and Cancel, the only moment that tells a refused OK from an accepted
        // one. The Cancel is then needed to end the modal dialog, or the test would never return.
        apertoDopoOk = d->isVisible();
        GuidaModale::Premi(QStringLiteral("Cancel"))(d);
    });
    EXPECT_TRUE(apertoDopoOk);
    EXPECT_EQ(risposte.messaggi, QStringList{QStringLiteral("Must be a numeric value|abc")});
    EXPECT_TRUE(Clienti().csArrotondamentoFatturaDivisaBase.isEmpty());
    // A refused value followed by Cancel leaves no trace at all: no stored rounding, no undo step
    // and no modified mark.
    EXPECT_EQ(cartella->GetStoriaUndo()->GetNumeroUndo(), 0);
    EXPECT_FALSE(cartella->IsModificata());
}

TEST_F(ClientiFornitoriDialoghi, suppliers_settings_carry_their_title)
{
    QString titolo;
    Fornitori_Parametri fornitori;
    GuidaModale guida({[&](QWidget *d) {
        titolo = d->windowTitle();
        GuidaModale::Premi(QStringLiteral("Cancel"))(d);
    }});
    // Opened through the accounting answerer with a local record. Cancel makes the call return
    // false.
    EXPECT_FALSE(IDialoghiConta::Get()->ImpostazioniClientiFornitori(Conta(), fornitori, finestra));
    EXPECT_EQ(guida.Eseguiti(), 1);
    EXPECT_EQ(titolo, QStringLiteral("Suppliers Settings"));
}

// Card -----------------------------------------------------------------------

TEST_F(ClientiFornitoriDialoghi,
       card_offers_the_groups_accounts_and_builds_the_chosen_customers_card)
{
    QStringList offerti;
    // Both flags start as true to show the difference after the OK: the dialog keeps
    // stampaEstratto and turns soloFattureScadute off.
    Clienti().stampaEstratto = true;
    Clienti().soloFattureScadute = true;
    bool tutte = false;
    Esegui(VoceClienti(QStringLiteral("&Issued invoices...")), [&](QWidget *d) {
        auto *combo = Figlio<QComboBox>(d, "singleCustomerComboBox");
        offerti = Voci(combo);
        tutte = Figlio<QRadioButton>(d, "allInvoicesRadioButton")->isChecked();
        Clicca(Figlio<QRadioButton>(d, "singleCustomerRadioButton"));
        // The entries hold account and description, so the search compares only the beginning:
        // "1101" finds "1101 Customer B".
        combo->setCurrentIndex(combo->findText(QStringLiteral("1101"), Qt::MatchStartsWith));
        Ok(d);
    });
    // Directly in the group, through its subgroup and the cost centre; not 3000.
    EXPECT_EQ(offerti,
              (QStringList{QStringLiteral("1100 Customer A"),
                           QStringLiteral("1101 Customer B"),
                           QStringLiteral(".P1 Project")}));
    EXPECT_TRUE(tutte);
    EXPECT_TRUE(Clienti().stampaEstratto);
    EXPECT_FALSE(Clienti().soloFattureScadute);
    // Only the account is stored, without the description shown in the combo.
    EXPECT_EQ(Clienti().csSingoloConto, QStringLiteral("1101"));
    const KDTabDati *fatture = cartella->GetDataUnit(ContBase::ID_TAB_FATTURE);
    ASSERT_NE(fatture, nullptr);
    QStringList descrizioni;
    // Collects the descriptions of the invoices table the accepted dialog has built. Sale 2 is the
    // invoice of 1101, while Sale 1 and Sale 3 belong to 1100 and must be left out.
    for (int i = 0; i < fatture->GetNumeroRighe(); ++i)
        descrizioni << fatture->GetRighe().At(i).CampoDatiGetString(1012);
    EXPECT_TRUE(descrizioni.contains(QStringLiteral("Sale 2")))
        << descrizioni.join('|').toStdString();
    EXPECT_FALSE(descrizioni.contains(QStringLiteral("Sale 1")))
        << descrizioni.join('|').toStdString();
    EXPECT_FALSE(descrizioni.contains(QStringLiteral("Sale 3")));
}

TEST_F(ClientiFornitoriDialoghi, card_without_a_group_offers_nothing_and_suppliers_get_their_texts)
{
    // A record with no group set, separate from the one of the file, whose group is CUST.
    Clienti_Parametri senzaGruppo;
    Fornitori_Parametri fornitori;
    fornitori.csGruppo = QStringLiteral("SUPP");
    // The pointers refer to the two records above, which outlive the loop. The supplier case
    // expects one entry, because 2000 is the only account in SUPP.
    struct Caso
    {
        ClientiFornitori_Parametri *record;
        int voci;
        const char *titolo, *gruppo, *singolo, *raggruppa;
    } const casi[] = {
        {&senzaGruppo,
         0,
         "Invoices issued to customers",
         "Customers",
         "&Only selected customer",
         "&Group by customer"},
        {&fornitori,
         1,
         "Invoices received from suppliers",
         "Suppliers",
         "&Only selected supplier",
         "&Group by supplier"},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.titolo);
        GuidaModale guida({[&](QWidget *d) {
            EXPECT_EQ(d->windowTitle(), QLatin1String(caso.titolo));
            EXPECT_EQ(Figlio<QComboBox>(d, "singleCustomerComboBox")->count(), caso.voci);
            EXPECT_EQ(Figlio<QGroupBox>(d, "customersGroupBox")->title(),
                      QLatin1String(caso.gruppo));
            EXPECT_EQ(Figlio<QRadioButton>(d, "singleCustomerRadioButton")->text(),
                      QLatin1String(caso.singolo));
            EXPECT_EQ(Figlio<QCheckBox>(d, "groupByAccountCheckBox")->text(),
                      QLatin1String(caso.raggruppa));
            // The OK is accepted in both cases, even when the combo has nothing to offer.
            Ok(d);
        }});
        EXPECT_TRUE(IDialoghiConta::Get()->SchedaClientiFornitori(Conta(), *caso.record, finestra));
        EXPECT_EQ(guida.Eseguiti(), 1);
    }
}

// Layout apps ----------------------------------------------------------------

TEST_F(ClientiFornitoriDialoghi, no_app_asks_and_no_leaves_the_dialog_idle_with_the_record_shown)
{
    StampaFatture_Parametri record;
    record.tipoSelezione = StampaFatture_Parametri::SelezioneDate;
    record.aggiornaColonnaStampato = true;
    // Answers no to the question whether to download the apps.
    risposte.scaricare = false;
    ApriFatture(record, [&](QWidget *d) {
        auto *combo = Figlio<QComboBox>(d, "templateComboBox");
        // With no update running the combo stays enabled although it is empty; other tests rely on
        // this state to recognise the end of an update.
        EXPECT_TRUE(combo->isEnabled());
        EXPECT_EQ(combo->count(), 0);
        EXPECT_EQ(Figlio<QPushButton>(d, "manageTemplatesButton")->text(),
                  QStringLiteral("&Manage apps..."));
        EXPECT_TRUE(Figlio<QRadioButton>(d, "invoiceDateRadioButton")->isChecked());
        EXPECT_TRUE(Figlio<QCheckBox>(d, "updatePrintedCheckBox")->isChecked());
        GuidaModale::Premi(QStringLiteral("Cancel"))(d);
    });
    // The question is asked exactly once, and after a no the portal receives no request.
    EXPECT_EQ(risposte.domande.size(), 1);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(ClientiFornitoriDialoghi, yes_downloads_the_apps_and_an_abort_fills_the_dialog_silently)
{
    const QByteArray fattura =
        TestoApp("invoice", "report.customer.invoice", "Invoice layout", "Rechnungslayout");
    ServiApps({{QStringLiteral("invoice.js"), fattura}});
    // The list is held until the abort.
    LoopbackServer::Answer trattenuta;
    trattenuta.hold = true;
    // Must come after ServiApps, because it replaces the list answer set there. With the answer
    // held back the update cannot finish, so the abort always meets a running one.
    server.setAnswer(QStringLiteral("/portal/apps/apps"), trattenuta);
    risposte.scaricare = true;
    StampaFatture_Parametri record;
    record.tipoSelezione = StampaFatture_Parametri::SelezioneNonStampate;
    bool disabilitato = false;
    QString testo, dopo;
    ApriFatture(record, [&](QWidget *d) {
        auto *combo = Figlio<QComboBox>(d, "templateComboBox");
        auto *pulsante = Figlio<QPushButton>(d, "manageTemplatesButton");
        // While the update runs the combo is disabled and the button under it has another text and
        // task: it aborts instead of opening the apps manager.
        disabilitato = !combo->isEnabled();
        testo = pulsante->text();
        // Waits until the request has reached the portal, so that the click interrupts a transfer
        // and not a start still pending.
        EXPECT_TRUE(Attendi([&] { return !server.requests().isEmpty(); }));
        Clicca(pulsante);
        // Lets the events that follow the abort run before the button's text is read again.
        QTest::qWait(100);
        dopo = pulsante->text();
        EXPECT_TRUE(combo->isEnabled());
        EXPECT_TRUE(Figlio<QRadioButton>(d, "invoiceUnprintedRadioButton")->isChecked());
        GuidaModale::Premi(QStringLiteral("Cancel"))(d);
    });
    EXPECT_TRUE(disabilitato);
    EXPECT_EQ(testo, QStringLiteral("A&bort update"));
    EXPECT_EQ(dopo, QStringLiteral("&Manage apps..."));
    // The click on the button aborted the update and did not open the apps manager as well.
    EXPECT_EQ(gestoreApps.aperture, 0);
    EXPECT_TRUE(risposte.messaggi.isEmpty()) << risposte.messaggi.join('\n').toStdString();
}

TEST_F(ClientiFornitoriDialoghi,
       a_finished_download_offers_the_new_app_in_the_ui_language_and_keeps_edits)
{
    // Must be set before the dialog opens, since the app's description is chosen by this locale.
    // TearDown puts the default back.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ServiApps(
        {{QStringLiteral("invoice.js"),
          TestoApp("invoice", "report.customer.invoice", "Invoice layout", "Rechnungslayout")},
         {QStringLiteral("statement.js"),
          TestoApp("statement", "report.customer.statement", "Statement layout")}});
    risposte.scaricare = true;
    StampaFatture_Parametri record;
    QStringList offerti;
    QString numeri;
    ApriFatture(record, [&](QWidget *d) {
        auto *combo = Figlio<QComboBox>(d, "templateComboBox");
        // Typed while the download runs.
        QTest::keyClicks(Figlio<QLineEdit>(d, "invoicesLineEdit"), QStringLiteral("7"));
        // The combo is enabled again when the update ends, so from here on the new app is listed
        // and the dialog has been refilled.
        EXPECT_TRUE(Attendi([&] { return combo->isEnabled(); }));
        offerti = Voci(combo);
        numeri = Figlio<QLineEdit>(d, "invoicesLineEdit")->text();
        Ok(d);
    });
    // Only the invoice app: the statement one belongs to another task.
    EXPECT_EQ(offerti, QStringList{QStringLiteral("Rechnungslayout")});
    // The 7 typed during the download is still there after the refill and is not replaced by the
    // record's empty text.
    EXPECT_EQ(numeri, QStringLiteral("7"));
    // The file was served under a numbered link but is installed under the name given in the guid.
    EXPECT_EQ(record.scriptFile,
              AddonsLibrary::Cartella(Pr2App::PATH_APPS_UTENTE) + QStringLiteral("invoice.js"));
    EXPECT_TRUE(risposte.messaggi.isEmpty()) << risposte.messaggi.join('\n').toStdString();
}

TEST_F(ClientiFornitoriDialoghi, the_apps_manager_preselects_the_app_and_its_refill_keeps_edits)
{
    // Two apps for the same task, one enabled and one not: only the enabled one may appear in the
    // combo, before and after the visit to the manager.
    const QString accesa =
        Installa("accesa.js", TestoApp("accesa", "report.customer.statement", "Enabled"), true);
    const QString spenta =
        Installa("spenta.js", TestoApp("spenta", "report.customer.statement", "Disabled"), false);
    StampaEstratti_Parametri record;
    QStringList prima, dopo;
    bool scaduteDopo = false;
    ApriEstratti(record, [&](QWidget *d) {
        auto *combo = Figlio<QComboBox>(d, "templateComboBox");
        prima = Voci(combo);
        // Not yet read when the manager is accepted.
        Clicca(Figlio<QCheckBox>(d, "onlyOverdueInvoicesCheckBox"));
        // The record still has the overdue flag off at this point, because the dialog writes to it
        // only on OK. A refill that simply showed the record again would lose the tick just made.
        Clicca(Figlio<QPushButton>(d, "manageTemplatesButton"));
        scaduteDopo = Figlio<QCheckBox>(d, "onlyOverdueInvoicesCheckBox")->isChecked();
        dopo = Voci(combo);
        Ok(d);
    });
    EXPECT_EQ(gestoreApps.aperture, 1);
    // The manager is opened for statement apps only, with the app now chosen in the combo already
    // selected.
    EXPECT_EQ(gestoreApps.maschera, IFilter::TASK_REPORT_CUSTOMER_STATEMENT);
    EXPECT_EQ(gestoreApps.selezionata, accesa);
    EXPECT_EQ(prima, QStringList{QStringLiteral("Enabled")});
    EXPECT_EQ(dopo, QStringList{QStringLiteral("Enabled")});
    EXPECT_TRUE(scaduteDopo);
    EXPECT_TRUE(record.includiSoloFattureScadute);
    EXPECT_EQ(record.scriptFile, accesa);
    // Accepting the manager without changes must not enable the other app as a side effect.
    EXPECT_FALSE(Abilitata(spenta));
    // An enabled app for the task was already there, so the dialog did not offer a download.
    EXPECT_TRUE(risposte.domande.isEmpty());
}

TEST_F(ClientiFornitoriDialoghi, an_update_enables_only_apps_new_to_the_catalogue)
{
    // Disabled by the user, its file since gone: the catalogue still lists it.
    const QString vecchia = Installa(
        "vecchia.js", TestoApp("vecchia", "report.customer.invoice", "Old invoice"), false);
    // Fatal, because with the file still present the test would no longer cover an app that is
    // known to the catalogue but absent from the folder.
    ASSERT_TRUE(QFile::remove(vecchia));
    // Both files are downloaded, but only nuova.js is unknown to the catalogue and gets enabled.
    // The downloaded vecchia.js keeps the user's choice and stays disabled, so the combo offers
    // just "New invoice".
    ServiApps({{QStringLiteral("vecchia.js"),
                TestoApp("vecchia", "report.customer.invoice", "Old invoice")},
               {QStringLiteral("nuova.js"),
                TestoApp("nuova", "report.customer.invoice", "New invoice")}});
    risposte.scaricare = true;
    StampaFatture_Parametri record;
    QStringList offerti;
    ApriFatture(record, [&](QWidget *d) {
        auto *combo = Figlio<QComboBox>(d, "templateComboBox");
        EXPECT_TRUE(Attendi([&] { return combo->isEnabled(); }));
        offerti = Voci(combo);
        Ok(d);
    });
    EXPECT_EQ(offerti, QStringList{QStringLiteral("New invoice")});
    EXPECT_FALSE(Abilitata(vecchia));
    EXPECT_TRUE(
        Abilitata(AddonsLibrary::Cartella(Pr2App::PATH_APPS_UTENTE) + QStringLiteral("nuova.js")));
    EXPECT_TRUE(risposte.messaggi.isEmpty()) << risposte.messaggi.join('\n').toStdString();
}

TEST_F(ClientiFornitoriDialoghi, an_apps_folder_that_cannot_be_written_reports_the_folder)
{
    // The target's parent is a file.
    const QString file = radice.filePath(QStringLiteral("ostacolo"));
    QFile ostacolo(file);
    ASSERT_TRUE(ostacolo.open(QIODevice::WriteOnly));
    ostacolo.close();
    // A path that hides the fixture's member of the same name for the rest of this test.
    const QString cartella = file + QStringLiteral("/Apps/");
    AddonsLibrary::SetCartella(Pr2App::PATH_APPS_UTENTE, cartella);
    ServiApps({{QStringLiteral("invoice.js"),
                TestoApp("invoice", "report.customer.invoice", "Invoice layout")}});
    risposte.scaricare = true;
    StampaFatture_Parametri record;
    ApriFatture(record, [&](QWidget *d) {
        // The combo is enabled again after a failed update too, so waiting for it works here as
        // well.
        EXPECT_TRUE(Attendi([&] { return Figlio<QComboBox>(d, "templateComboBox")->isEnabled(); }));
        GuidaModale::Premi(QStringLiteral("Cancel"))(d);
    });
    ASSERT_EQ(risposte.messaggi.size(), 1) << risposte.messaggi.join('\n').toStdString();
    // The folder appears in the message exactly as it was set, with its final slash.
    EXPECT_EQ(risposte.messaggi.first(),
              QStringLiteral("Update failed. Unable to save reports to '%1', check the access "
                             "rights to the folder.")
                  .arg(cartella));
}

// Statements -----------------------------------------------------------------

TEST_F(ClientiFornitoriDialoghi,
       statement_date_opens_on_today_or_the_last_transaction_and_warns_once)
{
    // With an enabled app for statements the dialog opens without the download question.
    Installa("estratto.js", TestoApp("estratto", "report.customer.statement", "Statement"), true);
    const QString futura = QDate::currentDate().addDays(10).toString(QStringLiteral("yyyyMMdd"));
    struct Caso
    {
        QString ultima; // a later transaction, or none
        QString attesa;
    } const casi[] = {{QString(), Oggi()}, {futura, futura}};
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.attesa.toStdString());
        // The temporary byte array behind constData() lives until the end of the whole call, long
        // enough for the row to be added.
        if (!caso.ultima.isEmpty())
            journaltest::AmbienteFile::Aggiungi(cartella,
                                                ContBase::ID_TAB_MOVIMENTI,
                                                {{1010, caso.ultima.toLatin1().constData()},
                                                 {1012, "Later"},
                                                 {1350, "1000"},
                                                 {1351, "3000"},
                                                 {1352, "1.00"}});
        StampaEstratti_Parametri record;
        QDate mostrata;
        ApriEstratti(record, [&](QWidget *d) {
            mostrata = Figlio<QDateEdit>(d, "dateEdit")->date();
            GuidaModale::Premi(QStringLiteral("Cancel"))(d);
        });
        EXPECT_EQ(mostrata.toString(QStringLiteral("yyyyMMdd")), caso.attesa);
    }
    EXPECT_TRUE(risposte.messaggi.isEmpty());
}

TEST_F(ClientiFornitoriDialoghi, statement_date_before_the_last_transaction_warns_once_on_ok)
{
    Installa("estratto.js", TestoApp("estratto", "report.customer.statement", "Statement"), true);
    StampaEstratti_Parametri record;
    // Earlier than the last transaction, so the dialog does not open on this date but on
    // 2024-12-31.
    record.csDataEstratto = QStringLiteral("20240630");
    // The file's last transaction is 2024-12-31; the user picks 2024-06-30.
    EXPECT_TRUE(ApriEstratti(record, [&](QWidget *d) {
        auto *data = Figlio<QDateEdit>(d, "dateEdit");
        EXPECT_EQ(data->date(), QDate(2024, 12, 31));
        data->setDate(QDate(2024, 6, 30));
        Ok(d);
    }));
    // The OK warns but is accepted: the date stored is that of the last transaction, 2024-12-31,
    // not the 2024-06-30 that was picked.
    EXPECT_EQ(record.csDataEstratto, QStringLiteral("20241231"));
    EXPECT_EQ(risposte.messaggi,
              QStringList{QStringLiteral("Transaction's date after statement's date")});
}

TEST_F(ClientiFornitoriDialoghi, statement_details_alternate_and_disabled_choices_are_still_stored)
{
    Installa("estratto.js", TestoApp("estratto", "report.customer.statement", "Statement"), true);
    StampaEstratti_Parametri record;
    record.filtraSingoloCliente = true; // without an account: all customers
    record.includiSoloFattureScadute = true;
    record.csGiorniFattureScadute = QStringLiteral("20");
    QStringList testi;
    QStringList difetti;
    ApriEstratti(record, [&](QWidget *d) {
        EXPECT_TRUE(Figlio<QRadioButton>(d, "allCustomersRadioButton")->isChecked());
        auto *dettagli = Figlio<QPushButton>(d, "moreOptionsButton");
        auto *opzioni = Figlio<QGroupBox>(d, "optionsGroupBox");
        // The options start hidden. The step then needs an odd number of clicks to leave them
        // visible for the checks that follow.
        EXPECT_FALSE(opzioni->isVisible());
        difetti << korvel::ControllaGrab(d,
                                         {QStringLiteral("dateEdit"),
                                          QStringLiteral("templateComboBox"),
                                          QStringLiteral("moreOptionsButton")});
        // Reads the text before each of the three clicks and once more after the loop, which gives
        // four texts: show, hide, show, hide.
        for (int i = 0; i < 3; ++i) {
            testi << dettagli->text();
            Clicca(dettagli);
        }
        testi << dettagli->text();
        EXPECT_TRUE(opzioni->isVisible());
        difetti << korvel::ControllaGrab(
            d, {QStringLiteral("zeroBalanceCheckBox"), QStringLiteral("balanceLessThanLineEdit")});
        // Choosing all invoices disables the overdue box and its days, but does not empty them.
        // The OK still stores true and "20", so the choices are back when the option is used
        // again.
        Clicca(Figlio<QRadioButton>(d, "allInvoicesRadioButton"));
        EXPECT_FALSE(Figlio<QCheckBox>(d, "onlyOverdueInvoicesCheckBox")->isEnabled());
        EXPECT_FALSE(Figlio<QLineEdit>(d, "dueDaysLineEdit")->isEnabled());
        Ok(d);
    });
    EXPECT_TRUE(difetti.isEmpty()) << difetti.join('\n').toStdString();
    EXPECT_EQ(testi,
              (QStringList{QStringLiteral("&Show more details >>"),
                           QStringLiteral("&Hide more details <<"),
                           QStringLiteral("&Show more details >>"),
                           QStringLiteral("&Hide more details <<")}));
    // The record asked for a single customer without naming one. The dialog opened on all
    // customers, and the OK stores what was shown.
    EXPECT_FALSE(record.filtraSingoloCliente);
    EXPECT_FALSE(record.includiSoloFattureAperte);
    EXPECT_TRUE(record.includiSoloFattureScadute);
    EXPECT_EQ(record.csGiorniFattureScadute, QStringLiteral("20"));
}

// Invoices -------------------------------------------------------------------

TEST_F(ClientiFornitoriDialoghi, invoice_selection_opens_stores_and_checks_the_range)
{
    Installa("fattura.js", TestoApp("fattura", "report.customer.invoice", "Invoice"), true);
    StampaFatture_Parametri record;
    record.tipoSelezione = 2; // not a selection: by numbers
    record.csFromDate = QStringLiteral("20240101");
    record.csToDate = QStringLiteral("20241231");
    EXPECT_TRUE(ApriFatture(record, [&](QWidget *d) {
        EXPECT_TRUE(Figlio<QRadioButton>(d, "invoiceNoRadioButton")->isChecked());
        QTest::keyClicks(Figlio<QLineEdit>(d, "invoicesLineEdit"),
                         QStringLiteral("1, 3, 5-12, {A-1}-{A-9}"));
        Ok(d);
    }));
    // The value 2 matches no choice in the dialog, which falls back to selection by numbers and
    // stores 0.
    EXPECT_EQ(record.tipoSelezione, 0);
    EXPECT_EQ(record.csNumeriFatture, QStringLiteral("1, 3, 5-12, {A-1}-{A-9}"));
    QStringList attesi{QStringLiteral("1"), QStringLiteral("3")};
    // The range 5-12 gives eight numbers and {A-1}-{A-9} nine; with 1 and 3 the list has 19
    // entries, in the order they were typed.
    for (int i = 5; i <= 12; ++i)
        attesi << QString::number(i);
    for (int i = 1; i <= 9; ++i)
        attesi << QStringLiteral("A-%1").arg(i);
    EXPECT_EQ(record.GetListaNumeriFatture(), attesi);

    // Unprinted: the three fields disabled, still stored; the text reopens.
    bool abilitati = true;
    QString riaperto;
    // The same record is used again: this opening has to show what the previous OK stored.
    EXPECT_TRUE(ApriFatture(record, [&](QWidget *d) {
        riaperto = Figlio<QLineEdit>(d, "invoicesLineEdit")->text();
        Clicca(Figlio<QRadioButton>(d, "invoiceUnprintedRadioButton"));
        // One field still enabled is enough to make the result true, so the check below covers all
        // three.
        abilitati = Figlio<QLineEdit>(d, "invoicesLineEdit")->isEnabled()
                    || Figlio<QDateEdit>(d, "fromDateEdit")->isEnabled()
                    || Figlio<QDateEdit>(d, "toDateEdit")->isEnabled();
        // A disabled field can still be changed from code. This proves that the OK stores the
        // dates even when the selection does not use them.
        Figlio<QDateEdit>(d, "toDateEdit")->setDate(QDate(2024, 3, 31));
        Ok(d);
    }));
    EXPECT_EQ(riaperto, QStringLiteral("1, 3, 5-12, {A-1}-{A-9}"));
    EXPECT_FALSE(abilitati);
    EXPECT_EQ(record.tipoSelezione, 3);
    EXPECT_EQ(record.csNumeriFatture, QStringLiteral("1, 3, 5-12, {A-1}-{A-9}"));
    EXPECT_EQ(record.csFromDate, QStringLiteral("20240101"));
    EXPECT_EQ(record.csToDate, QStringLiteral("20240331"));
    EXPECT_TRUE(risposte.messaggi.isEmpty()) << risposte.messaggi.join('\n').toStdString();

    // By date: a to date before the from date keeps the dialog open.
    bool aperto = false;
    EXPECT_TRUE(ApriFatture(record, [&](QWidget *d) {
        Clicca(Figlio<QRadioButton>(d, "invoiceDateRadioButton"));
        Figlio<QDateEdit>(d, "fromDateEdit")->setDate(QDate(2024, 6, 1));
        // The first of May lies before the first of June, so the first OK is refused. The step
        // then corrects the date to 30 June, and the second OK closes the dialog without another
        // message.
        Figlio<QDateEdit>(d, "toDateEdit")->setDate(QDate(2024, 5, 1));
        Ok(d);
        aperto = d->isVisible();
        Figlio<QDateEdit>(d, "toDateEdit")->setDate(QDate(2024, 6, 30));
        Ok(d);
    }));
    EXPECT_TRUE(aperto);
    // Exactly one message: the refused OK gives it, the accepted one adds none.
    EXPECT_EQ(risposte.messaggi, QStringList{QStringLiteral("From date greater than to date")});
    EXPECT_EQ(record.tipoSelezione, 1);
    EXPECT_EQ(record.csFromDate, QStringLiteral("20240601"));
    EXPECT_EQ(record.csToDate, QStringLiteral("20240630"));
}

TEST(ListaNumeriFatture, items_and_ranges)
{
    // Spaces around an item are dropped, and an empty item between two commas is kept as an empty
    // string. A range keeps its prefix and leading zeros, so R007-R009 gives R007, R008 and R009.
    // Braces mark where each end begins and stops when the number itself contains a hyphen, as in
    // {2024-1}-{2024-3}.
    struct Caso
    {
        const char *testo;
        QStringList numeri;
    } const casi[] = {
        {"", {}},
        {" 4 ,, 2 ", {"4", "", "2"}},
        {"8-10", {"8", "9", "10"}},
        {"R007-R009", {"R007", "R008", "R009"}},
        {"{2024-1}-{2024-3}", {"2024-1", "2024-2", "2024-3"}},
        {"B-A", {"B-A"}}, // not numeric: kept whole
        {"9-7", {"9-7"}}, // reversed: kept whole
    };
    for (const Caso &caso : casi) {
        StampaFatture_Parametri record;
        record.csNumeriFatture = QLatin1String(caso.testo);
        EXPECT_EQ(record.GetListaNumeriFatture(), caso.numeri) << caso.testo;
    }
}

// Compositions ---------------------------------------------------------------

TEST_F(ClientiFornitoriDialoghi, records_saved_as_compositions_reopen_with_the_same_choices)
{
    const QString app =
        Installa("fattura.js", TestoApp("fattura", "report.customer.invoice", "Invoice"), true);
    Installa("estratto.js", TestoApp("estratto", "report.customer.statement", "Statement"), true);
    StampaEstratti_Parametri estratti;
    // Later than the file's last transaction, so the dialog can show it unchanged when the
    // composition is opened again.
    estratti.csDataEstratto = QStringLiteral("20250115");
    estratti.filtraSingoloCliente = true;
    estratti.csSingoloCliente = QStringLiteral("1101");
    estratti.includiAperture = true;
    estratti.csImportoMinimoSaldo = QStringLiteral("5.00");
    StampaFatture_Parametri fatture;
    fatture.tipoSelezione = 1;
    fatture.csFromDate = QStringLiteral("20240201");
    fatture.csToDate = QStringLiteral("20240229");
    fatture.aggiornaColonnaStampato = true;
    fatture.scriptFile = app;
    {
        // The block ends the life of both objects before the file they refer to is closed below.
        IPreferiti preferitiE(
            cartella, QStringLiteral("STAMPAESTRATTI"), QStringLiteral("Statements"));
        // The first name selects the kind of composition and the second the single record. The
        // reading part below has to use the same pair.
        ASSERT_TRUE(preferitiE.SalvaPreferito(QStringLiteral("S1"), estratti));
        preferitiE.Salva(false);
        IPreferiti preferitiF(
            cartella, QStringLiteral("STAMPAFATTURE"), QStringLiteral("Invoices"));
        ASSERT_TRUE(preferitiF.SalvaPreferito(QStringLiteral("F1"), fatture));
        preferitiF.Salva(false);
    }
    // Saves, closes and rereads the file, so what is read below comes from disk. The returned
    // window replaces the old one, which the dialogs may no longer use as parent.
    finestra = SalvaChiudiERileggi(QStringLiteral("clienti.ac2"));
    ASSERT_NE(finestra, nullptr);

    // New records with default values: a field that was not saved or not read would show its
    // default and fail the checks in the dialogs.
    StampaEstratti_Parametri estrattiLetti;
    StampaFatture_Parametri fattureLette;
    {
        IPreferiti preferitiE(cartella, QStringLiteral("STAMPAESTRATTI"), QString());
        ASSERT_TRUE(preferitiE.LeggiPreferito(QStringLiteral("S1"), estrattiLetti));
        IPreferiti preferitiF(cartella, QStringLiteral("STAMPAFATTURE"), QString());
        ASSERT_TRUE(preferitiF.LeggiPreferito(QStringLiteral("F1"), fattureLette));
    }
    ApriEstratti(estrattiLetti, [&](QWidget *d) {
        EXPECT_EQ(Figlio<QDateEdit>(d, "dateEdit")->date(), QDate(2025, 1, 15));
        EXPECT_TRUE(Figlio<QRadioButton>(d, "singleCustomerRadioButton")->isChecked());
        // Only the account 1101 was saved; its text comes from the customer list that ApriEstratti
        // passes in.
        EXPECT_EQ(Figlio<QComboBox>(d, "singleCustomerComboBox")->currentText(),
                  QStringLiteral("1101 Customer"));
        EXPECT_TRUE(Figlio<QCheckBox>(d, "includeOpeningCheckBox")->isChecked());
        EXPECT_EQ(Figlio<QLineEdit>(d, "balanceLessThanLineEdit")->text(), QStringLiteral("5.00"));
        // Never set in this test: 10 is the value a statement record starts with, and it survives
        // saving and reading.
        EXPECT_EQ(Figlio<QLineEdit>(d, "dueDaysLineEdit")->text(), QStringLiteral("10"));
        GuidaModale::Premi(QStringLiteral("Cancel"))(d);
    });
    ApriFatture(fattureLette, [&](QWidget *d) {
        EXPECT_TRUE(Figlio<QRadioButton>(d, "invoiceDateRadioButton")->isChecked());
        EXPECT_EQ(Figlio<QDateEdit>(d, "fromDateEdit")->date(), QDate(2024, 2, 1));
        EXPECT_EQ(Figlio<QDateEdit>(d, "toDateEdit")->date(), QDate(2024, 2, 29));
        EXPECT_TRUE(Figlio<QCheckBox>(d, "updatePrintedCheckBox")->isChecked());
        // The record holds the path of the script, and the combo shows the description of the app
        // found there.
        EXPECT_EQ(Figlio<QComboBox>(d, "templateComboBox")->currentText(),
                  QStringLiteral("Invoice"));
        GuidaModale::Premi(QStringLiteral("Cancel"))(d);
    });

    // Each record's XML is well formed.
    const ParametriDlgXML *records[] = {&estrattiLetti, &fattureLette, &Clienti()};
    for (const ParametriDlgXML *r : records)
        VerificaXml(*r);
}

} // namespace
