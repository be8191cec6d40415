// The year-end commands and the copy options of the accounting windows, on
// the offscreen platform over accounting files saved with the file writer:
// the carry-forward dialog driven as a user drives it, the new year's window,
// the opening balances taken again from last year's file.
#include "base/services/idialoghi.h"
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/tipofileapp.h"
#include "base/table/korpairmodel.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "korapp/contbase/contbase.h"
#include "korapp/doppiaba/cd_riportasaldi_parametri.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/doppiaba/parametri_calcoladiffcambio.h"
#include "system/cdate.h"
#include "system/cstringnumero.h"
#include "tests/korapp/doppiaba/contcassatestsupport.h"
#include "tests/korapp/doppiaba/docduedivise.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/controllograb.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/testenvironment.h"
#include "tests/ui/dialoghitestsupport.h"
#include "tests/ui/korapp/accounting/finestrecontaprova.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/korapp/accounting/cassabasewindow.h"
#include "ui/korapp/reportdialogs/dlgcreadifferenzecambio.h"
#include "ui/korapp/accounting/dlgdoppiariportasaldi.h"
#include "ui/korapp/accounting/doppiabasewindow.h"
#include "ui/korapp/accounting/finestreapplicazioni.h"
#include "ui/korapp/accounting/idialoghiconta.h"
#include "ui/tablepage/tabdatiview.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using journaltest::Campi;

// Answers the questions and the file box from prepared values and keeps them.
class DialoghiAnno : public DialoghiNulli
{
public:
    // The question is recorded before the answer is given, so a test can count questions even when
    // it refuses them. One answer, ok, serves whatever is asked until the test changes it.
    bool questionMsg(const TextMsgBase &item) override
    {
        domande << item.GetTextProgramma();
        return ok;
    }
    // Plays the file box: a non-empty file is the user's choice, an empty one is Cancel. On Cancel
    // it returns false and leaves nomeFile as the caller passed it, while the arguments of the
    // call are recorded in both cases.
    bool getFile(const QString &etichetta,
                 QString &nomeFile,
                 const QString &filtro,
                 const QString &cartella) override
    {
        etichette << etichetta;
        // Must come before nomeFile is overwritten below: proposti keeps the name the window
        // suggested, not the one chosen here.
        proposti << nomeFile;
        filtri << filtro;
        cartelle << cartella;
        if (file.isEmpty())
            return false;
        nomeFile = file;
        return true;
    }

    QStringList domande;
    QStringList etichette;
    QStringList proposti;
    QStringList filtri;
    QStringList cartelle;
    // The tests put a bare name such as "semplice.ac2" here, without the folder the file was saved
    // in. Empty means Cancel.
    QString file;
    // Questions are agreed to unless a test sets this to false.
    bool ok = true;
};

// The real accounting dialogs; the file properties are only recorded and cancelled.
class DialoghiContaAnno : public DialoghiContaFinestra
{
public:
    // The new year's window asks for the file properties by itself. Returning false acts as
    // Cancel, so no modal box stops the test, and the recorded pair lets it check which accounting
    // and which page were asked for.
    bool ProprietaConta(ContBase *conta,
                        ParametriCartella &,
                        DatiBaseConta &,
                        int tabIndex,
                        int &,
                        QWidget *) override
    {
        proprieta << qMakePair(conta, tabIndex);
        return false;
    }
    QList<QPair<ContBase *, int>> proprieta;
};

// Reads field ncd of the row whose field 1011 equals conto. A null table or a missing row gives
// "<no row>" instead of an empty text, so a check for an empty field fails when the account itself
// has disappeared.
QString Campo(const KDTabDati *tabella, const QString &conto, int ncd)
{
    int riga = -1;
    if (!tabella || !tabella->GetRighe().TrovaRiga(1011, conto, riga))
        return QStringLiteral("<no row>");
    return tabella->GetRighe().At(riga).CampoDatiGetString(ncd);
}

// Returns the keys behind the entries, in list order, not the texts displayed. If the combo has
// another kind of model, the cast gives null, the loop doesn't run and the list is empty; that
// differs from a list with only the blank entry, which is {""}.
QStringList Chiavi(const QComboBox *combo)
{
    QStringList chiavi;
    const auto *modello = qobject_cast<const KorPairModel *>(combo->model());
    for (int i = 0; modello && i < modello->rowCount(); ++i)
        chiavi << modello->korGetKey(i);
    return chiavi;
}

// Pixels of the widget, as shown inside its window, that are clearly red.
int PixelRossi(QWidget *w)
{
    const QImage immagine = w->grab().toImage();
    int rossi = 0;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x) {
            const QColor c = immagine.pixelColor(x, y);
            // The limits leave room for shades from text smoothing: (200, 60, 60) counts as red,
            // while a pale (255, 120, 120) and black or grey text do not.
            if (c.red() > 150 && c.green() < 90 && c.blue() < 90)
                ++rossi;
        }
    return rossi;
}

// Fixture of the tests below. It installs the two recording dialog objects and opens documents
// through the base class; cartella is then the document under test, and stays the old year's file
// after a new year has been created, so the new document has to be reached through the pointer
// returned by CreaNuovoAnno.
class AnnoNuovo : public FinestreContaProva
{
protected:
    AnnoNuovo() : FinestreContaProva(QStringLiteral("annonuovo")) {}
    void SetUp() override
    {
        PreparaArea(&dialoghi);
        IDialoghiConta::Set(&conta);
    }
    void TearDown() override
    {
        // The windows are closed while IDialoghiConta still points to a live object. The pointer
        // is reset afterwards, because conta is a member and is destroyed with the fixture.
        ChiudiArea();
        IDialoghiConta::Set(nullptr);
    }

    // Gives null when the window opened is not an accounting window; the callers check for it.
    // delGestore is false for a document owned by a smart pointer in the test and true for one
    // created through amb.mgr.
    ContaBaseWindow *Apri(KorCartella *documento, const QString &nome, bool delGestore)
    {
        return qobject_cast<ContaBaseWindow *>(SalvaEApri(documento, nome, delGestore));
    }
    DoppiaBaseWindow *ApriDueDivise()
    {
        // This document only serves to write the file and is destroyed on return. The tests work
        // on cartella, the document behind the opened window.
        const auto originale = contdoppiatest::CreaDocDueDivise();
        auto *finestra = qobject_cast<DoppiaBaseWindow *>(
            Apri(originale.get(), QStringLiteral("duedivise.ac2"), false));
        if (finestra) {
            // Recalculation goes first, then the message list and the modified flag are reset. In
            // the reverse order anything the recalculation reports or changes would be taken for
            // an effect of the command under test, for instance where a test expects IsModificata
            // to be false after Cancel.
            Doppia()->Ricalcola();
            amb.msgMgr.ClearList(true);
            cartella->SetModificata(false);
        }
        return finestra;
    }
    // A new English cash book with the income and expense fixture, saved and opened.
    CassaBaseWindow *ApriCassa()
    {
        ParametriNuovaCartella parametri(TipoFileApp(110, 100, 100));
        parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
        KorCartella *nuovo = amb.mgr.CreaNuovaCartellaDialogo(parametri, false);
        // Null is passed on to the test, whose ASSERT_NE stops it before the window is used.
        if (nuovo == nullptr)
            return nullptr;
        contcassatest::FixtureEntrateUscite(nuovo);
        return qobject_cast<CassaBaseWindow *>(Apri(nuovo, QStringLiteral("cassa.ac2"), true));
    }
    // Follows cartella, so it is the old year's accounting even after a new year exists. The cast
    // gives null when cartella holds a cash book.
    ContDoppia *Doppia() const { return qobject_cast<ContDoppia *>(cartella->GetApplicazione()); }
    // Reads one value of the "CONTA" section of the settings table. The result of the lookup is
    // not looked at: valore starts empty and the tests take an empty text as "nothing stored".
    QString Syskey(KorCartella *documento, const QString &chiave) const
    {
        QString valore;
        documento->TabellaImpostazioni()->GetRighe().GetValoreChiavi(
            valore, QStringLiteral("CONTA"), chiave, QString());
        return valore;
    }
    // Reads back a whole set of carry options. Two keys are in use: RIPORTASALDI in the file being
    // closed, RIPRENDISALDI in the file that receives the openings.
    CD_RiportaSaldi_Parametri Riporto(KorCartella *documento, const QString &chiave) const
    {
        CD_RiportaSaldi_Parametri p;
        p.LeggiDaDocumento(documento, QStringLiteral("CONTA"), chiave);
        return p;
    }
    // Compares document pointers, not titles or file names, so it also finds the window of a new
    // year that has not been saved yet. Subwindows that hold something else are passed over; null
    // means that no window shows the document.
    ContaBaseWindow *FinestraDi(const KorCartella *documento) const
    {
        for (QMdiSubWindow *s : area.subWindowList()) {
            auto *f = qobject_cast<ContaBaseWindow *>(s->widget());
            if (f && f->GetCartella() == documento)
                return f;
        }
        return nullptr;
    }
    // Keeps the messages that contain parte, with case respected. The tests check the size of the
    // list, so a message issued twice is noticed too.
    QStringList Messaggi(const QString &parte) const { return amb.Messaggi().filter(parte); }

    DialoghiAnno dialoghi;
    DialoghiContaAnno conta;
};

// Carry-forward dialog.

TEST_F(AnnoNuovo,
       the_allocation_follows_the_carry_choices_and_lists_basic_currency_balance_accounts)
{
    ASSERT_NE(ApriDueDivise(), nullptr);
    CD_RiportaSaldi_Parametri p;
    p.contiRipartizione[1] = QStringLiteral("3000"); // not of class 1 or 2
    // Counted when the dialog opens, even though its account is not in the list: 100.00 - 5.00
    // leaves the 95.00 expected below.
    p.importiRipartizione[1] = QStringLiteral("5.00");
    p.importiRipartizione[2] = QStringLiteral("7.00"); // an amount without account
    // The dialog is built but not executed, so its controls can be driven directly, without a
    // modal loop.
    DlgDoppiaRiportaSaldi dialogo(p, QStringLiteral("100.00"), Doppia(), &area);
    auto *conto1 = dlgtest::Figlio<QComboBox>(&dialogo, "accountToAllocate1Combobox");
    auto *conto2 = dlgtest::Figlio<QComboBox>(&dialogo, "accountToAllocate2Combobox");
    auto *importo1 = dlgtest::Figlio<QLineEdit>(&dialogo, "amountToAllocate1LineEdit");
    auto *resto = dlgtest::Figlio<QLineEdit>(&dialogo, "amountRemainingToAllocate");
    auto *totale = dlgtest::Figlio<QLineEdit>(&dialogo, "totalAmountToAllocateLineEdit");
    auto *gruppo = dlgtest::Figlio<QGroupBox>(&dialogo, "allocateGroupBox");
    auto *bilancio = dlgtest::Figlio<QCheckBox>(&dialogo, "carryBalanceSheetCheckBox");
    auto *economico = dlgtest::Figlio<QCheckBox>(&dialogo, "carryProfitLossStatementCheckBox");
    // A renamed control ends the test here instead of crashing it at the first use of a null
    // pointer.
    ASSERT_TRUE(conto1 && conto2 && importo1 && resto && totale && gruppo && bilancio && economico);

    // GBP account 1010 and the income statement accounts are not offered.
    EXPECT_EQ(Chiavi(conto1), QStringList({"", "1000", "2000"}));
    // The stored "3000" has no entry to select. It must not fall back to another account, which
    // would then receive the amount.
    EXPECT_EQ(conto2->currentIndex(), -1);
    EXPECT_EQ(totale->text(), QStringLiteral("100.00"));
    EXPECT_EQ(importo1->text(), QStringLiteral("100.00"));
    EXPECT_FALSE(totale->isEnabled());
    EXPECT_FALSE(resto->isEnabled());
    // Line 1 has no account: only the stored line 2 counts until the
    // controls are read.
    EXPECT_EQ(resto->text(), QStringLiteral("95.00"));

    struct Caso
    {
        bool bilancio;
        bool economico;
        bool abilitato;
    };
    // Allocation is open only when the balance sheet is carried and the income statement is not.
    // The order matters: the last case leaves the group enabled, and the typing further down needs
    // enabled controls.
    for (const Caso &c :
         {Caso{true, true, false}, Caso{false, false, false}, Caso{true, false, true}}) {
        bilancio->setChecked(c.bilancio);
        economico->setChecked(c.economico);
        EXPECT_EQ(gruppo->isEnabled(), c.abilitato) << c.bilancio << c.economico;
        EXPECT_EQ(conto1->isEnabled(), c.abilitato) << c.bilancio << c.economico;
        // The parameters have to agree with what the group shows, otherwise a disabled allocation
        // could still be carried out.
        EXPECT_EQ(dialogo.GetParametri().ripartisciUtile != 0, c.abilitato);
    }
    // The stored account the list lacks is emptied at the next reading.
    EXPECT_TRUE(dialogo.GetParametri().contiRipartizione[1].isEmpty());

    conto1->setCurrentIndex(2);
    EXPECT_TRUE(resto->text().isEmpty()) << resto->text().toStdString();
    importo1->clear();
    QTest::keyClicks(importo1, QStringLiteral("60.004"));
    // Return ends the editing, and only then is the amount brought to two decimals: 60.004 becomes
    // 60.00 and the remainder 100.00 - 60.00 = 40.00.
    QTest::keyClick(importo1, Qt::Key_Return);
    EXPECT_EQ(importo1->text(), QStringLiteral("60.00"));
    EXPECT_EQ(resto->text(), QStringLiteral("40.00"));
    EXPECT_EQ(dialogo.GetParametri().importiRipartizione[0], QStringLiteral("60.00"));
    // The amount without account takes nothing off.
    EXPECT_EQ(dialogo.GetParametri().importiRipartizione[2], QStringLiteral("7.00"));
}

TEST_F(AnnoNuovo, a_new_profit_replaces_the_first_amount_only_while_the_user_left_it)
{
    ASSERT_NE(ApriDueDivise(), nullptr);
    // importo1 is the stored first amount, ultimo the profit stored with it at the last run,
    // atteso what the dialog must show when the profit is now 100.00.
    struct Caso
    {
        const char *importo1;
        const char *ultimo;
        const char *atteso;
    };
    // An empty amount takes the new profit. 80.00 equals the profit of the last run, so the user
    // had left it as proposed and it follows to 100.00. 70.00 differs from 80.00, so it was typed
    // by hand and stays.
    const Caso casi[] = {
        {"", "80.00", "100.00"},
        {"80.00", "80.00", "100.00"},
        {"70.00", "80.00", "70.00"},
    };
    for (const Caso &c : casi) {
        // Fresh parameters for each case, so nothing a dialog does to one set reaches the next.
        CD_RiportaSaldi_Parametri p;
        p.importiRipartizione[0] = QLatin1String(c.importo1);
        p.utileDaRipartire = QLatin1String(c.ultimo);
        DlgDoppiaRiportaSaldi dialogo(p, QStringLiteral("100.00"), Doppia(), &area);
        EXPECT_EQ(dlgtest::Figlio<QLineEdit>(&dialogo, "amountToAllocate1LineEdit")->text(),
                  QLatin1String(c.atteso))
            << c.importo1;
    }
}

TEST_F(AnnoNuovo, without_balance_sheet_accounts_the_pane_says_so_and_the_dialog_still_opens)
{
    // The only account row has "3" in field 1013, so no account qualifies for the allocation and
    // the list is left with its blank entry.
    KorCartella *nuovo = amb.Nuovo(TipoFileApp(100, 100, 100));
    journaltest::AmbienteFile::Aggiungi(
        nuovo, ContBase::ID_TAB_CONTI, Campi{{1011, "3000"}, {1013, "3"}});
    ASSERT_NE(Apri(nuovo, QStringLiteral("senzaconti.ac2"), true), nullptr);
    // Messages from opening the file are dropped, so the single message expected below comes from
    // building the dialog.
    amb.msgMgr.ClearList(true);
    CD_RiportaSaldi_Parametri p;
    // Doppia() reads cartella, which is why the file has to be opened first. The profit is passed
    // as an empty text, as there is none to allocate.
    DlgDoppiaRiportaSaldi dialogo(p, QString(), Doppia(), &area);
    EXPECT_EQ(Chiavi(dlgtest::Figlio<QComboBox>(&dialogo, "accountToAllocate1Combobox")),
              QStringList{""});
    EXPECT_EQ(
        Messaggi(QStringLiteral("Can't find valid accounts for profit/loss allocation")).size(), 1)
        << amb.Messaggi().join('\n').toStdString();
}

// New year, double entry.

TEST_F(AnnoNuovo, unbooked_exchange_differences_are_asked_about_first_and_cancel_does_nothing)
{
    DoppiaBaseWindow *finestra = ApriDueDivise();
    ASSERT_NE(finestra, nullptr);
    // Precondition of the whole test: without open differences the question would not come up and
    // the check on domande would fail for the wrong reason.
    ASSERT_TRUE(Doppia()->Verifica_CiSonoDifferenzeCambio());
    // Answers "Continue anyway?" with no, which must stop the command before the carry-forward
    // dialog appears.
    dialoghi.ok = false;
    const int finestre = area.subWindowList().size();
    // From the menu, as the user starts it.
    QMenu *menu = finestra->GetMenuAccount2();
    // The menu is never popped up here, so the signal is sent by hand; slots that prepare the
    // actions when the menu opens would not run otherwise.
    emit menu->aboutToShow();
    QAction *nuovoAnno = nullptr;
    // The text is compared with its "&" mnemonic and its dots, exactly as the action stores it. A
    // changed caption leaves nuovoAnno null and is caught by the assert.
    for (QAction *a : menu->actions())
        if (a->text() == QStringLiteral("Create &New Year..."))
            nuovoAnno = a;
    ASSERT_NE(nuovoAnno, nullptr);
    ASSERT_TRUE(nuovoAnno->isEnabled());
    {
        // No step is prepared, so a modal box that opens during the command is counted as
        // unexpected. The inner scope ends this guide before another one is set up below.
        korvel::GuidaModale guida;
        nuovoAnno->trigger();
        EXPECT_EQ(guida.Inattesi(), 0);
    }
    ASSERT_EQ(dialoghi.domande.size(), 1);
    EXPECT_EQ(dialoghi.domande.first(),
              QStringLiteral("There are exchange rate differences not entered.\nContinue anyway?"));
    EXPECT_EQ(area.subWindowList().size(), finestre);
    EXPECT_TRUE(Syskey(cartella, QStringLiteral("RIPORTASALDI")).isEmpty());
    EXPECT_FALSE(cartella->IsModificata());

    // Cancel in the carry-forward dialog: nothing stored either.
    dialoghi.ok = true;
    // Now the question is agreed to and the dialog does open; the single step rejects it. Checking
    // Eseguiti for 1 proves that the dialog appeared, as a null result alone could also come from
    // an earlier stop.
    korvel::GuidaModale annulla({korvel::GuidaModale::Rifiuta()});
    EXPECT_EQ(finestra->CreaNuovoAnno(), nullptr);
    EXPECT_EQ(annulla.Eseguiti(), 1);
    EXPECT_EQ(area.subWindowList().size(), finestre);
    EXPECT_TRUE(Syskey(cartella, QStringLiteral("RIPORTASALDI")).isEmpty());
    EXPECT_FALSE(cartella->IsModificata());
}

TEST_F(AnnoNuovo, the_new_year_carries_the_balances_into_its_own_window_and_remembers_the_options)
{
    DoppiaBaseWindow *finestra = ApriDueDivise();
    ASSERT_NE(finestra, nullptr);
    // Taken before the new year is made and compared later with the stored options. An empty
    // profit would leave nothing to allocate and make the red label checks pointless.
    const QString utile = Doppia()->GetUtileBilancio();
    ASSERT_FALSE(utile.isEmpty());
    const int finestre = area.subWindowList().size();

    // -1 marks a measurement that was not made. Starting from 0 would let the check on
    // rossiAllocato pass even if the step had never run.
    int rossiSenzaConto = -1;
    int rossiAllocato = -1;
    int rossiZero = -1;
    QStringList grab;
    QString titolo;
    // Runs inside CreaNuovoAnno while the dialog is modal. The results go into variables captured
    // by reference and most are checked after the command has returned.
    korvel::GuidaModale guida({[&](QWidget *d) {
        titolo = d->windowTitle();
        auto *conto1 = dlgtest::Figlio<QComboBox>(d, "accountToAllocate1Combobox");
        auto *importo1 = dlgtest::Figlio<QLineEdit>(d, "amountToAllocate1LineEdit");
        auto *resto = dlgtest::Figlio<QLabel>(d, "labelRemainingToAllocate");
        // The dialog has to be on screen before its pixels are read, or the grabs could show a
        // layout that isn't finished.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(d));
        grab = korvel::ControllaGrab(d,
                                     {"carryBalanceSheetCheckBox",
                                      "accountToAllocate1Combobox",
                                      "amountToAllocate1LineEdit",
                                      "totalAmountToAllocateLineEdit",
                                      "buttonBox"});
        // No account is chosen yet, so the whole profit is still to be allocated and the label
        // must be red. The next two measures follow the same label: full amount on account 2000,
        // no red; amount 0, red again.
        rossiSenzaConto = PixelRossi(resto);
        // The entries show more than the account number, hence the search by the start of the
        // text.
        conto1->setCurrentIndex(conto1->findText(QStringLiteral("2000"), Qt::MatchStartsWith));
        rossiAllocato = PixelRossi(resto);
        importo1->setFocus();
        importo1->selectAll();
        QTest::keyClicks(importo1, QStringLiteral("0"));
        // Leaving the field with Tab commits the typed "0". Since the old amount was selected, the
        // digit replaces it instead of being added to it.
        QTest::keyClick(importo1, Qt::Key_Tab);
        rossiZero = PixelRossi(resto);
        dlgtest::Spunta(dlgtest::Figlio<QCheckBox>(d, "carryCostCenters1CheckBox"));
        korvel::PulsanteConTesto(d, QStringLiteral("OK"))->click();
    }});
    KorCartella *nuova = finestra->CreaNuovoAnno();
    ASSERT_NE(nuova, nullptr) << amb.Messaggi().join('\n').toStdString();
    // One step done and nothing unexpected: the carry-forward dialog is the only modal box, the
    // properties having gone to the recording object.
    EXPECT_EQ(guida.Eseguiti(), 1);
    EXPECT_EQ(guida.Inattesi(), 0);
    EXPECT_EQ(titolo, QStringLiteral("Carry forward new balances"));
    EXPECT_TRUE(grab.isEmpty()) << grab.join('\n').toStdString();
    ASSERT_FALSE(dialoghi.domande.isEmpty());
    EXPECT_TRUE(
        dialoghi.domande.first().startsWith(QStringLiteral("There are exchange rate differences")));
    EXPECT_GT(rossiSenzaConto, 0);
    EXPECT_EQ(rossiAllocato, 0);
    EXPECT_GT(rossiZero, 0);

    // The options, stored in this file with the amount allocated; "0" is no amount.
    EXPECT_TRUE(cartella->IsModificata());
    const CD_RiportaSaldi_Parametri scritti = Riporto(cartella, QStringLiteral("RIPORTASALDI"));
    EXPECT_EQ(scritti.contiRipartizione[0], QStringLiteral("2000"));
    EXPECT_TRUE(scritti.importiRipartizione[0].isEmpty());
    EXPECT_TRUE(scritti.riportaCC1);
    // Stored with the sign opposite to that of GetUtileBilancio. A later dialog compares this
    // value with the first amount to tell whether the user had changed it, so both need the same
    // sign.
    EXPECT_EQ(scritti.utileDaRipartire, CStringNumero::ImportoInvertiSegno(utile));

    // The new document in its window, its properties opened on the first page.
    EXPECT_EQ(area.subWindowList().size(), finestre + 1);
    // The window is looked up by document, since the command returns the document and not its
    // window.
    ContaBaseWindow *nuovaFinestra = FinestraDi(nuova);
    ASSERT_TRUE(qobject_cast<DoppiaBaseWindow *>(nuovaFinestra));
    ASSERT_EQ(conta.proprieta.size(), 1);
    EXPECT_EQ(conta.proprieta.first().first, nuova->GetApplicazione());
    EXPECT_EQ(conta.proprieta.first().second, 0);
    // The new document has not been saved, but it already has the folder of last year's file.
    EXPECT_EQ(nuova->GetCartellaFile(), cartella->GetCartellaFile());
    KDTabDati *conti = nuova->GetDataUnit(ContBase::ID_TAB_CONTI);
    EXPECT_EQ(Campo(conti, QStringLiteral("1000"), 1051), QStringLiteral("1750.00"));
    EXPECT_EQ(Campo(conti, QStringLiteral("2000"), 1051), QStringLiteral("-3100.00"));
    // The same options are kept twice, under RIPORTASALDI in the old file and RIPRENDISALDI here,
    // so the new file can take its openings again without reading the old file's settings.
    EXPECT_EQ(Riporto(nuova, QStringLiteral("RIPRENDISALDI")).contiRipartizione[0],
              QStringLiteral("2000"));
    auto *nuovaDoppia = qobject_cast<ContDoppia *>(nuova->GetApplicazione());
    // This link to last year's file is what the opening balance command later proposes in its file
    // box.
    EXPECT_EQ(nuovaDoppia->GetDatiBaseConta().nomeFileAnnoPrecedente, cartella->GetNomeFile());

    // A second run proposes the options of the first; Cancel makes nothing.
    QString conto;
    bool cc1 = false;
    // The step is added to the same guide, whose count goes on: the second dialog brings Eseguiti
    // to 2.
    guida.Aggiungi([&](QWidget *d) {
        auto *c = dlgtest::Figlio<QComboBox>(d, "accountToAllocate1Combobox");
        conto = qobject_cast<const KorPairModel *>(c->model())->korGetKey(c->currentIndex());
        cc1 = dlgtest::Figlio<QCheckBox>(d, "carryCostCenters1CheckBox")->isChecked();
        korvel::PulsanteConTesto(d, QStringLiteral("Cancel"))->click();
    });
    EXPECT_EQ(finestra->CreaNuovoAnno(), nullptr);
    EXPECT_EQ(guida.Eseguiti(), 2);
    EXPECT_EQ(conto, QStringLiteral("2000"));
    EXPECT_TRUE(cc1);
    // Still one window more than at the start, the one from the first run; the cancelled run has
    // added none.
    EXPECT_EQ(area.subWindowList().size(), finestre + 1);
}

// Opening balances from last year's file.

TEST_F(AnnoNuovo, last_years_file_must_be_another_double_entry_file_of_the_same_currency_kind)
{
    KorCartella *semplice = amb.Nuovo(TipoFileApp(100, 100, 100));
    ASSERT_TRUE(semplice->SalvaFile(Percorso(QStringLiteral("semplice.ac2")), false, false));
    // Released once saved, so the command has to load it from disk like a file the user picks.
    amb.mgr.RilasciaCartella(semplice, false);
    DoppiaBaseWindow *finestra = ApriDueDivise();
    ASSERT_NE(finestra, nullptr);
    // Kept for comparison: a refused file must leave the openings as they were.
    const QString apertura =
        Campo(cartella->GetDataUnit(ContBase::ID_TAB_CONTI), QStringLiteral("1000"), 1051);

    struct Caso
    {
        const char *file;
        const char *messaggio;
    };
    // Both files are refused with a message and without a dialog. The first is the file in use
    // itself, the second opens correctly but lacks the currencies of this one.
    const Caso casi[] = {
        {"duedivise.ac2", "Last year's file cannot be the current one"},
        {"semplice.ac2",
         "Accounting file not of multi-currency type: cannot recover opening balances"},
    };
    for (const Caso &c : casi) {
        amb.msgMgr.ClearList(true);
        dialoghi.file = QLatin1String(c.file);
        korvel::GuidaModale guida;
        finestra->AggiornaSaldiApertura();
        EXPECT_EQ(guida.Inattesi(), 0) << c.file;
        EXPECT_EQ(Messaggi(QLatin1String(c.messaggio)).size(), 1)
            << amb.Messaggi().join('\n').toStdString();
        // The opened file is given back: the manager holds it no more.
        KorCartella *aperta = amb.mgr.TrovaCartella(Percorso(QLatin1String(c.file)));
        // In the first case the file found is cartella itself, which is rightly still held because
        // its window is open. In the second case nothing may be found.
        EXPECT_TRUE(aperta == nullptr || aperta == cartella) << c.file;
        // Pairs the lookup above with a release, so the loop doesn't keep a hold on the document.
        if (aperta)
            amb.mgr.RilasciaCartella(aperta, false);
    }
    EXPECT_EQ(dialoghi.etichette.first(), QStringLiteral("File from previous year"));
    // Both paths are normalised first, so a trailing or doubled separator makes no difference.
    EXPECT_EQ(QDir::cleanPath(dialoghi.cartelle.first()), QDir::cleanPath(m_file.percorso));
    EXPECT_TRUE(dialoghi.filtri.first().contains(QStringLiteral("*.ac2")))
        << dialoghi.filtri.first().toStdString();
    EXPECT_EQ(Campo(cartella->GetDataUnit(ContBase::ID_TAB_CONTI), QStringLiteral("1000"), 1051),
              apertura);
    // A refusal must not store the options either; otherwise the next run would propose choices
    // that were never confirmed.
    EXPECT_TRUE(Syskey(cartella, QStringLiteral("RIPRENDISALDI")).isEmpty());

    // Cancel in the file box: nothing asked further.
    dialoghi.file.clear();
    korvel::GuidaModale guida;
    finestra->AggiornaSaldiApertura();
    EXPECT_EQ(guida.Inattesi(), 0);
}

TEST_F(AnnoNuovo, the_new_years_file_takes_its_openings_again_with_the_options_it_was_made_with)
{
    DoppiaBaseWindow *finestra = ApriDueDivise();
    ASSERT_NE(finestra, nullptr);
    // Only the account is chosen. The amount stays as proposed, the whole profit, so account 2000
    // takes it up in its opening.
    korvel::GuidaModale guida({[&](QWidget *d) {
        auto *c = dlgtest::Figlio<QComboBox>(d, "accountToAllocate1Combobox");
        c->setCurrentIndex(c->findText(QStringLiteral("2000"), Qt::MatchStartsWith));
        korvel::PulsanteConTesto(d, QStringLiteral("OK"))->click();
    }});
    KorCartella *nuova = finestra->CreaNuovoAnno();
    ASSERT_NE(nuova, nullptr);
    auto *nuovaFinestra = qobject_cast<DoppiaBaseWindow *>(FinestraDi(nuova));
    ASSERT_NE(nuovaFinestra, nullptr);
    ASSERT_TRUE(nuova->SalvaFile(Percorso(QStringLiteral("nuovo.ac2")), false, false));
    KDTabDati *conti = nuova->GetDataUnit(ContBase::ID_TAB_CONTI);
    // Remembered before last year's file changes, to see that the second run really writes a new
    // amount.
    const QString allocato = Campo(conti, QStringLiteral("2000"), 1051);

    // Last year's file changes: account 1000 gets another transaction.
    journaltest::AmbienteFile::Aggiungi(
        cartella,
        ContBase::ID_TAB_MOVIMENTI,
        Campi{{1010, "20261230"}, {1350, "1000"}, {1351, "2000"}, {1370, "EUR"}, {1371, "50.00"}});
    // The new transaction has to be in the balances before the file is saved, as the command reads
    // them from the saved file.
    Doppia()->Ricalcola();
    ASSERT_TRUE(cartella->SalvaFile(Percorso(QStringLiteral("duedivise.ac2")), false, false));

    QString proposto;
    dialoghi.file = QStringLiteral("duedivise.ac2");
    // Emptied so that the first entry below is the proposal of this command and of no earlier one.
    dialoghi.proposti.clear();
    guida.Aggiungi([&](QWidget *d) {
        auto *c = dlgtest::Figlio<QComboBox>(d, "accountToAllocate1Combobox");
        proposto = qobject_cast<const KorPairModel *>(c->model())->korGetKey(c->currentIndex());
        korvel::PulsanteConTesto(d, QStringLiteral("OK"))->click();
    });
    // Called on the new year's window; finestra still belongs to last year's file.
    nuovaFinestra->AggiornaSaldiApertura();
    EXPECT_EQ(guida.Eseguiti(), 2);
    EXPECT_EQ(proposto, QStringLiteral("2000"));
    ASSERT_EQ(dialoghi.proposti.size(), 1);
    // Only the name is compared, so the proposal may come with or without its folder.
    EXPECT_EQ(QFileInfo(dialoghi.proposti.first()).fileName(), QStringLiteral("duedivise.ac2"));
    // The opening was 1750.00 and the added transaction brings 50.00 to account 1000: 1750.00 +
    // 50.00 = 1800.00.
    EXPECT_EQ(Campo(conti, QStringLiteral("1000"), 1051), QStringLiteral("1800.00"));
    // Account 2000 is on the other side of the same transaction, so its opening has to move as
    // well.
    EXPECT_NE(Campo(conti, QStringLiteral("2000"), 1051), allocato);
    auto *doppiaNuova = qobject_cast<ContDoppia *>(nuova->GetApplicazione());
    EXPECT_EQ(doppiaNuova->GetDatiBaseConta().nomeFileAnnoPrecedente,
              QStringLiteral("duedivise.ac2"));
}

// New year, cash book.

TEST_F(AnnoNuovo, the_cash_books_new_year_starts_from_the_balances_without_transactions)
{
    CassaBaseWindow *finestra = ApriCassa();
    ASSERT_NE(finestra, nullptr);
    auto *cassa = qobject_cast<ContCassa *>(cartella->GetApplicazione());
    cassa->Ricalcola();
    KDTabDati *contiVecchi = cartella->GetDataUnit(ContBase::ID_TAB_CONTI);
    QString conto;
    QString saldo;
    // Looks for the first row with both an account and a balance in field 1025. The loop stops as
    // soon as saldo is filled, so conto and saldo come from the same row; rows without an account
    // give an empty saldo and the search goes on.
    for (int i = 0; i < contiVecchi->GetNumeroRighe() && saldo.isEmpty(); ++i) {
        conto = contiVecchi->GetRighe().At(i).CampoDatiGetString(1011);
        saldo =
            conto.isEmpty() ? QString() : contiVecchi->GetRighe().At(i).CampoDatiGetString(1025);
    }
    // Without a balance the comparisons below would set one empty text against another and prove
    // nothing.
    ASSERT_FALSE(saldo.isEmpty());

    KorCartella *anno = finestra->CreaNuovoAnno();
    ASSERT_NE(anno, nullptr);
    // Unlike double entry, the cash book asks nothing, and no guide is set up here because no
    // carry-forward dialog is expected.
    EXPECT_TRUE(dialoghi.domande.isEmpty());
    EXPECT_TRUE(qobject_cast<CassaBaseWindow *>(FinestraDi(anno)));
    ASSERT_EQ(conta.proprieta.size(), 1);
    EXPECT_EQ(conta.proprieta.first().second, 0);
    KDTabDati *conti = anno->GetDataUnit(ContBase::ID_TAB_CONTI);
    // The closing balance of the old file goes into two fields of the new one, 1024 and 1037, and
    // both must hold the same text.
    EXPECT_EQ(Campo(conti, conto, 1024), saldo);
    EXPECT_EQ(Campo(conti, conto, 1037), saldo);
    KDTabDati *movimenti = anno->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    // The table isn't left without rows: one blank row remains.
    ASSERT_EQ(movimenti->GetNumeroRighe(), 1);
    EXPECT_TRUE(movimenti->GetRighe().At(0).IsVuota());
    EXPECT_EQ(qobject_cast<ContCassa *>(anno->GetApplicazione())
                  ->GetDatiBaseConta()
                  .nomeFileAnnoPrecedente,
              cartella->GetNomeFile());
    // The old file keeps its transactions; the emptying concerns only the new document.
    EXPECT_GT(cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)->GetNumeroRighe(), 1);
}

TEST_F(AnnoNuovo, the_cash_book_takes_its_openings_again_only_from_another_cash_book)
{
    // Only needed as a file on disk, to be refused later. It is never opened in a window, so
    // cartella will be the cash book.
    const auto doppia = contdoppiatest::CreaDocDueDivise();
    ASSERT_TRUE(doppia->SalvaFile(Percorso(QStringLiteral("doppia.ac2")), false, false));
    CassaBaseWindow *finestra = ApriCassa();
    ASSERT_NE(finestra, nullptr);
    KorCartella *vecchia = cartella;
    // The balances must be up to date before the new year is made from them.
    qobject_cast<ContCassa *>(vecchia->GetApplicazione())->Ricalcola();
    KorCartella *anno = finestra->CreaNuovoAnno();
    ASSERT_NE(anno, nullptr);
    auto *nuovaFinestra = qobject_cast<CassaBaseWindow *>(FinestraDi(anno));
    ASSERT_NE(nuovaFinestra, nullptr);
    // Gives the new document a name of its own, which the first case below needs in order to pick
    // the current file.
    ASSERT_TRUE(anno->SalvaFile(Percorso(QStringLiteral("cassa2.ac2")), false, false));
    KDTabDati *conti = anno->GetDataUnit(ContBase::ID_TAB_CONTI);
    // The opening is emptied to see it taken again.
    int riga = -1;
    ASSERT_TRUE(conti->GetRighe().TrovaRiga(1011, QStringLiteral("1000"), riga));
    // Asserted as filled before it is removed. The field then stays empty after a refusal and
    // returns to this value when the openings are really taken.
    const QString apertura = conti->GetRighe().At(riga).CampoDatiGetString(1024);
    ASSERT_FALSE(apertura.isEmpty());
    conti->CampoDatiSet(riga, 1024, QString());

    struct Caso
    {
        const char *file;
        const char *messaggio;
    };
    // The refusals come before the valid file on purpose: the field is still empty then, so an
    // opening written in spite of the message would show.
    const Caso casi[] = {
        {"cassa2.ac2", "Last year's file cannot be the current one"},
        {"doppia.ac2", "Applications incompatible: impossible to proceed with import or merge."},
    };
    for (const Caso &c : casi) {
        amb.msgMgr.ClearList(true);
        dialoghi.file = QLatin1String(c.file);
        nuovaFinestra->AggiornaSaldiApertura();
        EXPECT_EQ(Messaggi(QLatin1String(c.messaggio)).size(), 1)
            << amb.Messaggi().join('\n').toStdString();
        EXPECT_TRUE(Campo(conti, QStringLiteral("1000"), 1024).isEmpty()) << c.file;
    }
    // The file the new year was made from, so the same opening as before must come back.
    dialoghi.file = QStringLiteral("cassa.ac2");
    nuovaFinestra->AggiornaSaldiApertura();
    EXPECT_EQ(Campo(conti, QStringLiteral("1000"), 1024), apertura);
    EXPECT_EQ(qobject_cast<ContCassa *>(anno->GetApplicazione())
                  ->GetDatiBaseConta()
                  .nomeFileAnnoPrecedente,
              QStringLiteral("cassa.ac2"));
    // Covers the whole test: neither the new year nor the three later runs asked a question.
    EXPECT_TRUE(dialoghi.domande.isEmpty());
}

// Copy options.

TEST_F(AnnoNuovo, a_copy_with_no_box_checked_keeps_the_accounts_without_transactions_or_openings)
{
    ASSERT_NE(ApriDueDivise(), nullptr);
    // Compared with the copy later on: the accounts have to survive with the same number of rows.
    const int righeConti = cartella->GetDataUnit(ContBase::ID_TAB_CONTI)->GetNumeroRighe();
    // The three answers start as true, so finding them false after OK proves that the dialog wrote
    // them.
    bool a = true;
    bool r = true;
    bool ric = true;
    QStringList spuntate;
    QStringList grab;
    korvel::GuidaModale guida({[&](QWidget *d) {
        // Goes through whatever check boxes the dialog has and keeps the names of the checked
        // ones, so a failure tells which box was on.
        for (QCheckBox *c : d->findChildren<QCheckBox *>())
            if (c->isChecked())
                spuntate << c->objectName();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(d));
        grab = korvel::ControllaGrab(d,
                                     {"keepOpeningBalancesCheckBox",
                                      "keepTransactionsCheckBox",
                                      "keepRecurringTransactionsCheckBox",
                                      "buttonBox"});
        korvel::PulsanteConTesto(d, QStringLiteral("OK"))->click();
    }});
    // conta doesn't override this call, so the real dialog opens and the guide has to answer it.
    ASSERT_TRUE(IDialoghiConta::Get()->ContaCopia(Doppia(), a, r, ric, &area));
    EXPECT_TRUE(spuntate.isEmpty()) << spuntate.join('|').toStdString();
    EXPECT_TRUE(grab.isEmpty()) << grab.join('\n').toStdString();
    EXPECT_FALSE(a || r || ric);

    // Uses the answers just read, all false: no openings, no transactions, no recurring ones.
    KorCartella *copia = cartella->CreaCartellaSimileAzzera(a, r, ric);
    ASSERT_NE(copia, nullptr);
    KDTabDati *conti = copia->GetDataUnit(ContBase::ID_TAB_CONTI);
    EXPECT_EQ(conti->GetNumeroRighe(), righeConti);
    // A field of the account row besides its key is checked as well, to show that the rows were
    // copied and not merely counted.
    EXPECT_EQ(Campo(conti, QStringLiteral("1010"), 1012), QStringLiteral("1010"));
    EXPECT_TRUE(Campo(conti, QStringLiteral("1000"), 1051).isEmpty());
    EXPECT_TRUE(Campo(conti, QStringLiteral("2000"), 1051).isEmpty());
    KDTabDati *movimenti = copia->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    ASSERT_EQ(movimenti->GetNumeroRighe(), 1);
    EXPECT_TRUE(movimenti->GetRighe().At(0).IsVuota());
    // The copy has no window that would close it, so the test gives it back itself.
    amb.mgr.RilasciaCartella(copia, false);

    // Cancel: false, the answers untouched.
    a = true;
    guida.Aggiungi(korvel::GuidaModale::Rifiuta());
    EXPECT_FALSE(IDialoghiConta::Get()->ContaCopia(Doppia(), a, r, ric, &area));
    EXPECT_EQ(guida.Eseguiti(), 2);
    // a was set to true before the call, while the unchecked box would have given false. Still
    // true means that Cancel wrote nothing back.
    EXPECT_TRUE(a);
}

// Exchange-rate differences.

TEST_F(AnnoNuovo, the_first_difference_run_proposes_the_month_end_of_the_latest_transaction)
{
    DoppiaBaseWindow *finestra = ApriDueDivise();
    ASSERT_NE(finestra, nullptr);
    Parametri_CalcolaDiffCambio proposto;
    QStringList grab;
    // The proposed values are read before anything is typed, so they are those the dialog opened
    // with.
    korvel::GuidaModale guida({[&](QWidget *d) {
        auto *data = dlgtest::Figlio<QDateEdit>(d, "exchangeRatesDateEdit");
        proposto.csData = CDate::FromQDate(data->date());
        proposto.csDocNumber = dlgtest::Figlio<QLineEdit>(d, "docNumTextEdit")->text();
        // No dated rate rows: historical rates cannot be chosen.
        proposto.usaCambiStorici =
            dlgtest::Figlio<QCheckBox>(d, "historicalExchangeRatesCheckBox")->isEnabled();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(d));
        grab = korvel::ControllaGrab(d, {"exchangeRatesDateEdit", "docNumTextEdit", "buttonBox"});
        // Typed and then cancelled, so the check on the settings at the end has a real change that
        // could have been stored by mistake.
        QTest::keyClicks(dlgtest::Figlio<QLineEdit>(d, "docNumTextEdit"), QStringLiteral("D9"));
        korvel::PulsanteConTesto(d, QStringLiteral("Cancel"))->click();
    }});
    finestra->CreaMovimentiDifferenzeCambio();
    EXPECT_EQ(guida.Eseguiti(), 1);
    // The latest transaction in this file is dated 20260120, and the proposal is the last day of
    // that month.
    EXPECT_EQ(proposto.csData, QStringLiteral("20260131"));
    EXPECT_TRUE(proposto.csDocNumber.isEmpty());
    EXPECT_FALSE(proposto.usaCambiStorici);
    EXPECT_TRUE(grab.isEmpty()) << grab.join('\n').toStdString();
    // Cancel stores nothing.
    QString xml;
    cartella->TabellaImpostazioni()->GetRighe().GetValoreChiavi(
        xml, QStringLiteral("CREADIFFERENZECAMBIO"), QString(), QString());
    EXPECT_TRUE(xml.isEmpty());
}

TEST_F(AnnoNuovo,
       an_accepted_difference_run_books_at_the_end_and_the_next_run_keeps_the_stored_date)
{
    DoppiaBaseWindow *finestra = ApriDueDivise();
    ASSERT_NE(finestra, nullptr);
    // Another table is put in front first; otherwise the check that the transactions are shown
    // after the run would prove nothing.
    finestra->ShowKorDataUnit(ContBase::ID_TAB_CONTI);
    KDTabDati *movimenti = cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    // The count before the run is also the index of the first row added at the end: with n rows,
    // the old ones are 0 to n - 1 and the first new one is n.
    const int righe = movimenti->GetNumeroRighe();
    QString proposta;
    korvel::GuidaModale guida({[&](QWidget *d) {
        QTest::keyClicks(dlgtest::Figlio<QLineEdit>(d, "docNumTextEdit"), QStringLiteral("D9"));
        korvel::PulsanteConTesto(d, QStringLiteral("OK"))->click();
    }});
    finestra->CreaMovimentiDifferenzeCambio();
    EXPECT_EQ(guida.Eseguiti(), 1);
    EXPECT_GT(movimenti->GetNumeroRighe(), righe) << amb.Messaggi().join('\n').toStdString();
    // Booked after the existing rows, on the chosen date, and shown.
    EXPECT_EQ(movimenti->GetRighe().At(righe).CampoDatiGetString(1010), QStringLiteral("20260131"));
    EXPECT_EQ(finestra->currentTabDatiView()->GetTabDati()->GetId(), ContBase::ID_TAB_MOVIMENTI);
    QDomDocument xml(QStringLiteral("xmldata"));
    // The options are stored as one XML block, read back here through the same class that the
    // dialog works with.
    ASSERT_TRUE(cartella->TabellaImpostazioni()->GetRighe().GetValoreChiaviXml(
        xml, QStringLiteral("CREADIFFERENZECAMBIO"), QString(), QString()));
    Parametri_CalcolaDiffCambio letti;
    letti.LeggiXml(xml.documentElement());
    EXPECT_EQ(letti.csData, QStringLiteral("20260131"));
    EXPECT_EQ(letti.csDocNumber, QStringLiteral("D9"));
    // The latest transaction as it was before the run. The rows booked by the run itself, dated
    // 20260131, don't count.
    EXPECT_EQ(letti.csDataTransactionMax, QStringLiteral("20260120"));

    // A later transaction: the stored date and number are proposed again.
    journaltest::AmbienteFile::Aggiungi(
        cartella,
        ContBase::ID_TAB_MOVIMENTI,
        Campi{{1010, "20260305"}, {1350, "1000"}, {1351, "2000"}, {1370, "EUR"}, {1371, "5.00"}});
    QString numero;
    guida.Aggiungi([&](QWidget *d) {
        proposta = CDate::FromQDate(dlgtest::Figlio<QDateEdit>(d, "exchangeRatesDateEdit")->date());
        numero = dlgtest::Figlio<QLineEdit>(d, "docNumTextEdit")->text();
        korvel::PulsanteConTesto(d, QStringLiteral("Cancel"))->click();
    });
    finestra->CreaMovimentiDifferenzeCambio();
    EXPECT_EQ(guida.Eseguiti(), 2);
    // The added transaction of 20260305 would give 20260331 by the month-end rule. The stored date
    // comes first, so the rule only serves a file without a previous run.
    EXPECT_EQ(proposta, QStringLiteral("20260131"));
    EXPECT_EQ(numero, QStringLiteral("D9"));
}

TEST_F(AnnoNuovo, the_historical_rate_hint_shows_the_latest_rate_date_up_to_the_chosen_day)
{
    ASSERT_NE(ApriDueDivise(), nullptr);
    // One date is entered twice on purpose: it must appear once in the list of dates.
    for (const char *data : {"20260301", "20260601", "20260601"})
        journaltest::AmbienteFile::Aggiungi(
            cartella, ContBase::ID_TAB_CAMBI, Campi{{1010, "GBP"}, {1011, "EUR"}, {1019, data}});
    // Has a date but no currency, so it isn't a usable rate and must not appear, although it is
    // the latest of the four.
    journaltest::AmbienteFile::Aggiungi(
        cartella, ContBase::ID_TAB_CAMBI, Campi{{1019, "20260901"}});
    Parametri_CalcolaDiffCambio p;
    p.csData = QStringLiteral("20260215");
    DlgCreaDifferenzeCambio dialogo(p, Doppia(), &area);
    // Newest first and without repetition. The hint then needs the first date in the list that is
    // not after the chosen day.
    EXPECT_EQ(dialogo.GetDateStoriche(), QStringList({"20260601", "20260301"}));
    auto *storici = dlgtest::Figlio<QCheckBox>(&dialogo, "historicalExchangeRatesCheckBox");
    auto *data = dlgtest::Figlio<QDateEdit>(&dialogo, "exchangeRatesDateEdit");
    auto *suggerimento = dlgtest::Figlio<QLabel>(&dialogo, "historicalExchangeRatesDate");
    ASSERT_TRUE(storici && data && suggerimento);
    EXPECT_TRUE(storici->isEnabled());
    storici->setChecked(true);

    struct Caso
    {
        const char *giorno;
        const char *mostrata;
        const char *colore;
    };
    // Before the first rate there is nothing to show, in blue. On a rate's own day no colour is
    // used. On 20260420 the rate of 20260301 is older than the day, hence blue. 20261231, the end
    // of the period, takes 20260601 and is red, as the year would close on an older rate.
    const Caso casi[] = {
        {"20260215", "", "color: blue;"},
        {"20260301", "20260301", ""},
        {"20260420", "20260301", "color: blue;"},
        {"20261231", "20260601", "color: red;"},
    };
    for (const Caso &c : casi) {
        data->setDate(CDate::ToQDate(QLatin1String(c.giorno)));
        // The expected text goes through the same conversion as dates elsewhere in the program, so
        // no date format is written into the test.
        const QString attesa =
            *c.mostrata ? CStringNumero::ConvSNumToDateLongYear(QLatin1String(c.mostrata))
                        : QString();
        EXPECT_EQ(suggerimento->text(), attesa) << c.giorno;
        EXPECT_EQ(suggerimento->styleSheet(), QLatin1String(c.colore)) << c.giorno;
    }
    // With the option off the hint must disappear, even though the last case had left a date in
    // it.
    storici->setChecked(false);
    EXPECT_TRUE(suggerimento->text().isEmpty());
}


// No dated row with a currency: the box is disabled and OK stores it off;
// rates only after the period end leave the hint empty, red on the end date.
TEST_F(AnnoNuovo, historical_rates_need_a_dated_row_with_currency_and_an_empty_hint_is_red_on_the_end_date)
{
    ASSERT_NE(ApriDueDivise(), nullptr);
    journaltest::AmbienteFile::Aggiungi(cartella, ContBase::ID_TAB_CAMBI, Campi{{1019, "20260301"}});
    Parametri_CalcolaDiffCambio p;
    // The stored choice asks for historical rates, which the file cannot offer at first. It must
    // be dropped in the first dialog and honoured in the second.
    p.usaCambiStorici = true;
    p.csData = QStringLiteral("20261231");
    {
        // The scope destroys this dialog before the rate row is added. The second one is built
        // anew from p, where the choice is still on.
        DlgCreaDifferenzeCambio dialogo(p, Doppia(), &area);
        dialogo.show();
        auto *storici = dlgtest::Figlio<QCheckBox>(&dialogo, "historicalExchangeRatesCheckBox");
        ASSERT_NE(storici, nullptr);
        EXPECT_FALSE(storici->isEnabled());
        EXPECT_FALSE(storici->isChecked());
        // A real click on OK, to see that accepting with the box disabled returns the option as
        // off and doesn't pass on the stored true.
        QTest::mouseClick(korvel::PulsanteConTesto(&dialogo, QStringLiteral("OK")), Qt::LeftButton);
        EXPECT_EQ(dialogo.result(), QDialog::Accepted);
        EXPECT_FALSE(dialogo.GetParametri().usaCambiStorici);
    }
    // A row with currency makes the option available again, but 20270115 is after the chosen
    // 20261231, so no rate date applies to that day.
    journaltest::AmbienteFile::Aggiungi(
        cartella, ContBase::ID_TAB_CAMBI, Campi{{1010, "GBP"}, {1011, "EUR"}, {1019, "20270115"}});
    DlgCreaDifferenzeCambio dialogo(p, Doppia(), &area);
    auto *suggerimento = dlgtest::Figlio<QLabel>(&dialogo, "historicalExchangeRatesDate");
    ASSERT_NE(suggerimento, nullptr);
    EXPECT_TRUE(dlgtest::Figlio<QCheckBox>(&dialogo, "historicalExchangeRatesCheckBox")->isChecked());
    EXPECT_EQ(suggerimento->text(), QString());
    // Red although there is no date to show: on the last day of the period the colour warns in
    // this case too, while the same empty hint on an earlier day is blue.
    EXPECT_EQ(suggerimento->styleSheet(), QStringLiteral("color: red;"));
}

} // namespace
