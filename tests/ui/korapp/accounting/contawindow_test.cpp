// The accounting windows in a document area on the offscreen platform, over
// accounting files saved with the file writer and read back: a two-currency
// double-entry file, income and expense files and a cash book.
#include "base/convert/convertertobase.h"
#include "base/convert/convertto_parametri.h"
#include "base/services/idialoghi.h"
#include "base/document/idialoghitabelle.h"
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/storiaundo.h"
#include "base/document/tipofileapp.h"
#include "base/model/kortablemodel.h"
#include "base/services/korhelp.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/rigalist.h"
#include "system/cstringnumero.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/convertto_parametri_contabase.h"
#include "korapp/contbase/parametri_controllaconta.h"
#include "korapp/contbase/report/prospettoparam.h"
#include "korapp/contbase/report/riassuntoiva_parametri.h"
#include "korapp/contbase/selection/schedaconto_parametri.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/contdoppia.h"
#include "tests/korapp/doppiaba/contcassatestsupport.h"
#include "tests/korapp/doppiaba/docduedivise.h"
#include "tests/korapp/doppiaba/dociva.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/formatoprova.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/testenvironment.h"
#include "tests/ui/dialoghitestsupport.h"
#include "tests/ui/korapp/accounting/finestrecontaprova.h"
#include "tests/ui/korvelplugins/widgettestsupport.h"
#include "ui/dialog/actionpreferiti.h"
#include "ui/dialog/iparametrieditor.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/korapp/accounting/cassabasewindow.h"
#include "ui/korapp/accounting/contaeditori.h"
#include "ui/korapp/reportdialogs/dlgcontrollaconta.h"
#include "ui/korapp/accounting/doppiabasewindow.h"
#include "ui/korapp/accounting/finestreapplicazioni.h"
#include "ui/korapp/accounting/idialoghiconta.h"
#include "korapp/filtri/addonslibrary.h"
#include "ui/docwindow/finestreapp.h"
#include "ui/korvelplugins/korlineedit.h"
#include "ui/korvelplugins/kortableview.h"
#include "ui/tablepage/tabdatiview.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDomDocument>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using journaltest::Campi;

// These numbers name data fields of a table's rows, not positions on the page. A view may place or
// hide columns differently, so code that touches the page first turns the number into a column
// with GetPosByNcd, while stored rows are read by the number itself.
constexpr int kAccountDebit = 1350;
// Field of the account card that holds the balance. It is read as text, and rows that carry no
// balance leave it empty, so a reader has to skip the empty ones.
constexpr int kSaldoScheda = 1362;

// Answers the questions and boxes from prepared values and keeps them.
class DialoghiCopione : public DialoghiNulli
{
public:
    // The extra text goes in front of the message, separated by a line break, so a test can search
    // either part in one string. The answer is okMsg, which the export test sets to false to
    // refuse the overwriting of a file.
    bool questionMsgTesto(const TextMsgBase &item, const QString &testoExtra) override
    {
        domande << testoExtra + QLatin1Char('\n') + item.GetTextProgramma();
        return okMsg;
    }
    // Shares the list of questions with questionMsgTesto, so the size of domande counts both kinds
    // of question together.
    QMessageBox::StandardButton questionYesNoCancelMsg(const TextMsgBase &item) override
    {
        domande << item.GetTextProgramma();
        return risposta;
    }
    void informationMsg(const TextMsgBase &item) override { informazioni << item.GetTextProgramma(); }
    // The proposed path is recorded before the answer is chosen, so proposti also counts requests
    // that end as a cancel. Answers are used up from the front: with one name prepared, the first
    // request gets it and the second gets a null string, which stands for Cancel.
    QString getSaveFileName(const QString &, const QString &percorso, const QString &) override
    {
        proposti << percorso;
        return nomi.isEmpty() ? QString() : nomi.takeFirst();
    }

    QStringList domande;
    QStringList informazioni;
    QStringList proposti;
    QStringList nomi;
    bool okMsg = true;
    // No is the default, so an unexpected question does not agree to a change by itself. A test
    // that wants the change sets Yes first.
    QMessageBox::StandardButton risposta = QMessageBox::No;
};

// The list box: keeps what it offered and what was preselected; cancels.
class TabelleCopione : public DialoghiTabelleNulli
{
public:
    // Returning false makes the caller behave as after Cancel, so ConvertiFile can be asked for
    // its list without converting anything. The captured values remain until the next call
    // overwrites them.
    bool SceltaLista(const QString &,
                     const QString &helpId,
                     const QList<QPair<QString, QString>> &valori,
                     bool,
                     QStringList &selezionati) override
    {
        help = helpId;
        // The list is emptied on each call because one test asks two windows in turn; without this
        // the second list would be appended to the first.
        offerti.clear();
        for (const auto &v : valori)
            offerti << v.first;
        // The last argument carries the preselection in and the choice out. It is copied here as
        // it came in and left untouched.
        preselezionati = selezionati;
        return false;
    }

    QString help;
    QStringList offerti;
    QStringList preselezionati;
};

// Writes one line per table; fails when asked.
class ScrittoreProva : public ConverterToBase
{
public:
    // The outcome is copied into the writer when it is built. A writer that already exists does
    // not notice a later change of the test's variable; the next one made does.
    ScrittoreProva(const ConvertTo_Parametri &parametri, bool riesce)
        : ConverterToBase(parametri)
        , m_riesce(riesce)
    {}
    // The line is written before the result is returned, so a failing writer has already produced
    // output when it reports the failure. That is what gives weight to the check that the old
    // target file stays as it was.
    bool AggiungiTabella(QTextStream &stream, KDTabDati *tabella, int) override
    {
        stream << "table " << tabella->GetId() << "\n";
        return m_riesce;
    }

private:
    bool m_riesce;
};

// The report dialog of the accounting: sets the shown table and accepts.
class DialoghiContaProva : public IDialoghiConta
{
public:
    // Plays a user who picks a table and presses OK. The choice travels back through parametri,
    // and the window then decides from tabIdVisibile which result table to show.
    bool Prospetto(ContBase *,
                   ProspettoParam &parametri,
                   IPreferiti *,
                   QString &,
                   IParametriEditor *,
                   QWidget *) override
    {
        ++prospetti;
        parametri.tabIdVisibile = tabIdVisibile;
        return true;
    }
    // Plays the period dialog. With accettaPeriodo false it returns before touching periodo or
    // testoOrdine, as Cancel would. When it accepts, it fills in the end date if one is prepared
    // and hands back a sort field.
    bool GiornalePerPeriodo(ContBase *, DatiSelezionaPeriodo &periodo, QString &testoOrdine, QWidget *) override
    {
        // The incoming order is kept before the cancel test, so a cancelled call still shows what
        // the window offered.
        ordineOfferto = testoOrdine;
        if (!accettaPeriodo)
            return false;
        if (!fine.isEmpty()) {
            periodo.periodoSpecificato = true;
            periodo.csPeriodo_DataFine = fine;
        }
        // The sort field comes back as text. The journal test expects to find it stored as the
        // number 1012 in ncdCampoPerSort, so the window has to convert it.
        testoOrdine = QStringLiteral("1012");
        return true;
    }
    bool SchedaConto(ContBase *,
                     SchedaConto_Parametri &parametri,
                     int,
                     IPreferiti *preferiti,
                     QString &,
                     IParametriEditor *,
                     QWidget *) override
    {
        // Cleared first so that the list describes the latest call alone. The accounts are then
        // taken in list order with repetitions kept, which is what the selection test compares.
        contiScheda.clear();
        for (int i = 0; i < parametri.listaConti.lista.Count(); ++i)
            contiScheda << parametri.listaConti.lista.At(i).GetValore(1);
        // A non-null pointer shows that the caller passed its stored compositions along; the
        // object itself is not used.
        conComposizioni = preferiti != nullptr;
        return true;
    }
    int tabIdVisibile = ContBase::ID_TAB_CONTI;
    int prospetti = 0;
    QStringList contiScheda;
    bool conComposizioni = false;
    bool accettaPeriodo = false;
    QString fine;
    QString ordineOfferto;
};

// Gives the texts as the menu holds them, mnemonic ampersands included. Separators are left out so
// that first() and last() are real entries and size() counts entries alone. Entries of submenus
// are not followed, just the title of the submenu.
QStringList Testi(const QMenu *menu)
{
    QStringList testi;
    for (const QAction *a : menu->actions()) {
        if (!a->isSeparator())
            testi << a->text();
    }
    return testi;
}

// Compares the whole text with its ampersand and looks at the top level of this menu alone. An
// entry in a submenu needs a call on that submenu, as the unlock test does. Gives null when
// nothing matches.
QAction *Azione(const QMenu *menu, const QString &testo)
{
    for (QAction *a : menu->actions()) {
        if (a->text() == testo)
            return a;
    }
    return nullptr;
}

// A file that cannot be opened gives a marker text instead of an empty array, so a missing target
// cannot be taken for an empty one in a comparison.
QByteArray Leggi(const QString &nome)
{
    QFile file(nome);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// WriteOnly truncates, so the old contents are replaced whole. The data reaches the disk when the
// QFile goes out of scope at the end of the function. A failed ASSERT leaves this helper alone;
// the calling test goes on.
void Scrivi(const QString &nome, const QByteArray &dati)
{
    QFile file(nome);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(dati);
}

// Sets the accounting period in the document in memory, as year, month and day without separators.
// Call it before the document is saved, or the period will be missing from the copy read back. The
// application of the document must be a ContBase.
void Date(KorCartella *cartella, const char *inizio, const char *fine)
{
    auto *conta = qobject_cast<ContBase *>(cartella->GetApplicazione());
    conta->datiBaseConta.dataInizio = QLatin1String(inizio);
    conta->datiBaseConta.dataFine = QLatin1String(fine);
}

// Fixture of the window tests. It installs the scripted question and list boxes, saves a prepared
// document to disk and opens a window on the copy read back, so a test works on what the file
// format keeps and not on the objects that built it.
class ContaWindow : public FinestreContaProva
{
protected:
    ContaWindow() : FinestreContaProva(QStringLiteral("conta")) {}
    void SetUp() override
    {
        PreparaArea(&dialoghi);
        IDialoghiTabelle::Set(&tabelle);
    }
    // The area is closed while the fixture's boxes are still installed, so closing windows can
    // reach them. The handlers are shared through static setters, so they are cleared before the
    // fixture and its members go away, and the add-on catalogue is emptied for the next test.
    void TearDown() override
    {
        ChiudiArea();
        IDialoghiConta::Set(nullptr);
        IDialoghiTabelle::Set(nullptr);
        SystemAddonsLibrary::SetCatalogo({});
    }

    // Pass delGestore as true for a document made through the manager amb.mgr and leave it false
    // for one that the caller owns itself, as ApriDueDivise does. The result is null when the
    // window opened is not an accounting window, so callers test it first.
    ContaBaseWindow *Apri(KorCartella *documento, const QString &nome, bool delGestore = false)
    {
        return qobject_cast<ContaBaseWindow *>(SalvaEApri(documento, nome, delGestore));
    }
    ContaBaseWindow *ApriDueDivise(bool conCheckBalance = false)
    {
        // This document is held by a smart pointer and goes away at the end of the function. The
        // window does not depend on it, because it shows the copy read back from the file.
        const auto originale = contdoppiatest::CreaDocDueDivise();
        Date(originale.get(), "20260101", "20261231");
        // Adds a transaction row whose description asks for a balance check on account 4000. The
        // tests that pass true expect a single "Balance Check" message from it once the check
        // really runs.
        if (conCheckBalance)
            journaltest::AmbienteFile::Aggiungi(
                originale.get(),
                ContBase::ID_TAB_MOVIMENTI,
                Campi{{1010, "20261231"}, {1012, "#checkbalance 600.00"}, {kAccountDebit, "4000"}});
        ContaBaseWindow *finestra = Apri(originale.get(), QStringLiteral("duedivise.ac2"));
        // The fixture is saved before its first recalculation.
        if (finestra) {
            // The totals are computed on the opened copy, and the messages this gives are then
            // dropped. Later calls to Messaggi therefore see what the test itself caused.
            Conta()->Ricalcola();
            amb.msgMgr.ClearList(true);
        }
        return finestra;
    }
    // Builds a cash book for group 130 and an income and expense file for any other group, so the
    // caller must not pass a double-entry type. Gives null when the document cannot be created.
    // The document comes from the manager, hence the true passed to Apri.
    ContaBaseWindow *ApriCassa(const TipoFileApp &tipo, const QString &nome)
    {
        ParametriNuovaCartella parametri(tipo);
        parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
        KorCartella *nuovo = amb.mgr.CreaNuovaCartellaDialogo(parametri, false);
        if (!nuovo)
            return nullptr;
        if (tipo.gruppo == 130)
            contcassatest::FixtureLibroCassa(nuovo);
        else
            contcassatest::FixtureEntrateUscite(nuovo);
        Date(nuovo, "20260101", "20261231");
        return Apri(nuovo, nome, true);
    }
    // Reaches the accounting through cartella, the document read back, so call it after an open. A
    // pointer kept from the document that was built beforehand belongs to another object.
    ContBase *Conta() const { return qobject_cast<ContBase *>(cartella->GetApplicazione()); }
    // Gives -1 when no page is shown or the page has no table, so a comparison with a table number
    // fails with a readable message instead of following a null pointer.
    int IdPagina(const KorDataWindow *finestra) const
    {
        const TabDatiView *pagina = finestra->currentTabDatiView();
        return pagina && pagina->GetTabDati() ? pagina->GetTabDati()->GetId() : -1;
    }
    // Reads one value of the settings table by its first key, the two other keys being empty. The
    // check accounting test relies on an empty text for options that were not stored yet.
    QString ValoreSyskey(const QString &chiave) const
    {
        QString valore;
        cartella->TabellaImpostazioni()->GetRighe().GetValoreChiavi(valore, chiave, QString(), QString());
        return valore;
    }
    // Keeps the messages that contain the given part; the comparison is case-sensitive, as the
    // default of QStringList::filter is.
    QStringList Messaggi(const QString &parte) const { return amb.Messaggi().filter(parte); }

    DialoghiCopione dialoghi;
    TabelleCopione tabelle;
};

// Menus.

struct CasoMenu
{
    // Also becomes the last part of the test's name, so it must be unique in the table and hold
    // just letters, digits and underscores, as GoogleTest demands.
    const char *nome;
    TipoFileApp tipo;
    const char *testoSchede;
    // One flag stands for two entries, the general tax report and the Swiss submenu: in these
    // cases they appear or are absent together. The test with the catalogue is the one that
    // separates them.
    bool iva;
    bool clienti;
    bool cambi;
};

// Adds the parameter to the window fixture, so each case gets a fresh area, fresh boxes and its
// own file.
class ContaWindowMenu : public ContaWindow, public ::testing::WithParamInterface<CasoMenu>
{};

TEST_P(ContaWindowMenu, the_accounting_menus_follow_the_file_kind)
{
    const CasoMenu &c = GetParam();
    ContaBaseWindow *finestra = nullptr;
    // Double-entry files open from an empty new document, the other kinds through ApriCassa with
    // its fixture rows. The same split then decides which window class is expected, since the
    // class follows the group of the file type.
    if (c.tipo.gruppo == 100) {
        KorCartella *nuovo = amb.Nuovo(c.tipo);
        ASSERT_NE(nuovo, nullptr);
        finestra = Apri(nuovo, QStringLiteral("menu.ac2"), true);
    } else {
        finestra = ApriCassa(c.tipo, QStringLiteral("menu.ac2"));
    }
    ASSERT_NE(finestra, nullptr);
    if (c.tipo.gruppo == 100)
        EXPECT_TRUE(qobject_cast<DoppiaBaseWindow *>(finestra));
    else
        EXPECT_TRUE(qobject_cast<CassaBaseWindow *>(finestra));
    // The base window's own menu gives way to the two accounting menus.
    ASSERT_EQ(finestra->ListaMenu().size(), 2);
    EXPECT_EQ(finestra->ListaMenu().at(0)->title(), QStringLiteral("Account&1"));
    EXPECT_EQ(finestra->ListaMenu().at(1)->title(), QStringLiteral("Account&2"));

    // The signal is sent by hand because the menus are never put on screen here. Their entries are
    // brought up to date when they are about to show, so reading them without this step could give
    // an older state.
    emit finestra->GetMenuAccount1()->aboutToShow();
    emit finestra->GetMenuAccount2()->aboutToShow();
    const QStringList uno = Testi(finestra->GetMenuAccount1());
    const QStringList due = Testi(finestra->GetMenuAccount2());
    EXPECT_EQ(uno.first(), QLatin1String(c.testoSchede)) << uno.join('|').toStdString();
    EXPECT_EQ(uno.contains(QStringLiteral("&VAT/Sales tax report...")), c.iva);
    EXPECT_EQ(uno.contains(QStringLiteral("&Swiss VAT reports")), c.iva);
    EXPECT_EQ(uno.last(), QStringLiteral("&Import to accounting..."));
    EXPECT_EQ(due.contains(QStringLiteral("&Customers")), c.clienti) << due.join('|').toStdString();
    EXPECT_EQ(due.contains(QStringLiteral("&Suppliers")), c.clienti);
    EXPECT_EQ(due.contains(QStringLiteral("Create &transaction for exchange rate variation...")),
              c.cambi);
    EXPECT_EQ(due.last(), QStringLiteral("Updat&e opening balances..."));
}

// The second number of the type matters as much as the group. For group 100, value 100 expects no
// tax and no exchange entries while 130 expects both; the income and expense file 110.110 expects
// the tax entries but no exchange entry; the cash book 130.100 expects none of the three.
const CasoMenu kMenu[] = {
    {"double_entry", TipoFileApp(100, 100, 100), "Account &cards...", false, true, false},
    {"double_entry_currencies_vat", TipoFileApp(100, 130, 100), "Account &cards...", true, true, true},
    {"income_expense_vat", TipoFileApp(110, 110, 100), "Account/Category &cards...", true, true, false},
    {"cash_book", TipoFileApp(130, 100, 100), "Account/Category &cards...", false, false, false},
};
INSTANTIATE_TEST_SUITE_P(Tipi,
                         ContaWindowMenu,
                         ::testing::ValuesIn(kMenu),
                         [](const auto &info) { return std::string(info.param.nome); });

// Shows that the catalogue is read again each time the menu is about to show: the same menu loses
// the submenu and gets it back without the window being opened anew.
TEST_F(ContaWindow, a_disabled_swiss_vat_group_hides_only_the_swiss_submenu)
{
    KorCartella *nuovo = amb.Nuovo(TipoFileApp(100, 130, 100));
    ASSERT_NE(nuovo, nullptr);
    ContaBaseWindow *finestra = Apri(nuovo, QStringLiteral("iva.ac2"), true);
    ASSERT_NE(finestra, nullptr);
    QMenu *menu = finestra->GetMenuAccount1();
    emit menu->aboutToShow();
    EXPECT_TRUE(Testi(menu).contains(QStringLiteral("&Swiss VAT reports")));

    // An entry marked false switches the group off. With the catalogue empty, as at the start of
    // this test, the submenu is present, so a missing entry counts as enabled.
    SystemAddonsLibrary::SetCatalogo({{QStringLiteral(":/vatswitzerland"), false}});
    emit menu->aboutToShow();
    EXPECT_FALSE(Testi(menu).contains(QStringLiteral("&Swiss VAT reports")));
    EXPECT_TRUE(Testi(menu).contains(QStringLiteral("&VAT/Sales tax report...")));

    SystemAddonsLibrary::SetCatalogo({{QStringLiteral(":/vatswitzerland"), true}});
    emit menu->aboutToShow();
    EXPECT_TRUE(Testi(menu).contains(QStringLiteral("&Swiss VAT reports")));
}

// An action here depends on two conditions: no long operation is running, and the document allows
// it. Unlocking is the case where both matter, since it also needs a date up to which transactions
// are locked.
TEST_F(ContaWindow, accounting_actions_wait_for_a_long_operation_and_unlock_needs_a_lock_date)
{
    ContaBaseWindow *finestra = ApriDueDivise();
    ASSERT_NE(finestra, nullptr);
    emit finestra->GetMenuAccount2()->aboutToShow();
    QAction *controlla = finestra->GetAzioneControllaConta();
    QAction *sblocca = nullptr;
    // The entry sits in a submenu, which Azione does not search from above, so the submenu is
    // found by its title first.
    for (QAction *a : finestra->GetMenuAccount2()->actions()) {
        if (a->menu() && a->text() == QStringLiteral("L&ock transactions"))
            sblocca = Azione(a->menu(), QStringLiteral("&Unlock transactions..."));
    }
    ASSERT_NE(sblocca, nullptr);
    EXPECT_TRUE(controlla->isEnabled());
    EXPECT_FALSE(sblocca->isEnabled());
    {
        // The guard marks the long operation for as long as it lives. The closing brace ends it,
        // and the check after the block shows that the action comes back by itself.
        WaitToolGuard lungo(QStringLiteral("long"), 10);
        EXPECT_FALSE(controlla->isEnabled());
        EXPECT_FALSE(finestra->GetAzioneRicalcolaTotali()->isEnabled());
        EXPECT_FALSE(finestra->GetAzionePreferiti(QStringLiteral("SchedaConto"))->isEnabled());
    }
    EXPECT_TRUE(controlla->isEnabled());

    ASSERT_TRUE(Conta()->BloccaRegistrazioni(QStringLiteral("20260630"), QString()));
    // The lock was set directly on the accounting and not through a menu action, so the window is
    // asked to refresh its actions before the new state is read.
    finestra->AggiornaViewActions();
    EXPECT_TRUE(sblocca->isEnabled());
    {
        // With the lock date in place the action would be enabled, so this shows that a running
        // operation still overrides it.
        WaitToolGuard lungo(QStringLiteral("long"), 10);
        EXPECT_FALSE(sblocca->isEnabled());
    }
}

// Cards.

TEST_F(ContaWindow, alt_clicking_an_account_shows_its_card_which_ends_at_its_balance)
{
    ContaBaseWindow *finestra = ApriDueDivise();
    ASSERT_NE(finestra, nullptr);
    TabDatiView *pagina = finestra->ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI);
    ASSERT_NE(pagina, nullptr);
    int riga = -1;
    ASSERT_TRUE(pagina->GetTabDati()->TrovaRiga(kAccountDebit, QStringLiteral("1010"), riga));
    const KorTableModel *modello = pagina->GetModello();
    // The click needs a place on the page, so the field number is turned into a view column first.
    // If the view does not show that column the index is invalid, and the next check stops the
    // test.
    const QModelIndex cella = modello->index(riga, modello->GetVista().GetPosByNcd(kAccountDebit));
    ASSERT_TRUE(cella.isValid());
    // visualRect gives a usable point just for a cell that lies inside the visible part, so the
    // cell is scrolled into view before its centre is taken. The click goes to the viewport
    // because the rectangle is in the viewport's coordinates.
    pagina->GetTableView()->scrollTo(cella);
    QTest::mouseClick(pagina->GetTableView()->viewport(),
                      Qt::LeftButton,
                      Qt::AltModifier,
                      pagina->GetTableView()->visualRect(cella).center());
    QCoreApplication::processEvents();

    ASSERT_EQ(IdPagina(finestra), ContBase::ID_TAB_SCHEDACONTO);
    const KDTabDati *scheda = finestra->currentTabDatiView()->GetTabDati();
    ASSERT_GE(scheda->GetNumeroRighe(), 2);
    // The loop overwrites the value with each non-empty balance, so what remains is the balance of
    // the last row that has one. Rows without a balance, even at the end of the card, do not
    // disturb the result.
    QString saldo;
    for (int i = 0; i < scheda->GetNumeroRighe(); ++i) {
        if (!scheda->GetRighe().At(i).CampoDatiGetString(kSaldoScheda).isEmpty())
            saldo = scheda->GetRighe().At(i).CampoDatiGetString(kSaldoScheda);
    }
    // The text after the arrows dumps all the fields of the card as number=text. GoogleTest
    // evaluates it when the comparison fails, so a passing run pays nothing for it.
    EXPECT_EQ(saldo, QStringLiteral("1575.00")) << [&] {
        QStringList r;
        for (int i = 0; i < scheda->GetNumeroRighe(); ++i) {
            QStringList campi;
            for (const auto &v : scheda->GetRighe().At(i).campiDati.Voci())
                campi << QString::number(v.colonna) + "=" + v.testo;
            r << campi.join(' ');
        }
        return r.join('\n').toStdString();
    }();
    EXPECT_TRUE(scheda->RigheProtette(0, scheda->GetNumeroRighe() - 1));
    EXPECT_EQ(scheda->GetPreferitoCorrente(), QStringLiteral("SchedaConto"));

    // The composition in use now lists that account; Undo gives back its list.
    auto lista = [this] {
        // The compositions are loaded into a new object at each call, so the lambda reports what
        // the document stores at that moment. That is why the same lambda can be used before and
        // after Undo.
        IPreferiti preferiti;
        Conta()->CreaPreferiti(preferiti, QStringLiteral("SchedaConto"));
        SchedaConto_Parametri p;
        preferiti.LeggiPreferito(preferiti.GetNomeInUso(), p);
        QStringList ids;
        for (int i = 0; i < p.listaConti.lista.Count(); ++i)
            ids << p.listaConti.lista.At(i).GetValore(1);
        return QPair<QStringList, int>(ids, p.originType);
    };
    EXPECT_EQ(lista().first, QStringList{QStringLiteral("1010")});
    EXPECT_EQ(lista().second, SchedaConto_Parametri::OrigineMovimenti);
    const QString testoUndo = cartella->GetStoriaUndo()->GetTestoUndo();
    EXPECT_TRUE(testoUndo.startsWith(QStringLiteral("Edit parameters"))) << testoUndo.toStdString();
    ASSERT_TRUE(cartella->GetStoriaUndo()->Annulla());
    EXPECT_TRUE(lista().first.isEmpty()) << lista().first.join('|').toStdString();
}

// Checks how the text of one cell becomes a search selector. Table and field number choose the
// form, and the cell's text gives the value.
TEST_F(ContaWindow, a_cell_gives_the_selector_of_its_column_kind)
{
    ContaBaseWindow *doppia = ApriDueDivise();
    ASSERT_NE(doppia, nullptr);
    struct Caso
    {
        int tabella;
        int ncd;
        const char *testo;
        const char *atteso;
    };
    // The cases cover a value with its prefix ("10" in the group column gives "Gr=10"), decoration
    // that is dropped ("[1000]" gives 1000, and "-P1" gives the same ".P1" as "P1"), and two that
    // must give nothing: an empty cell and a column without a selector, such as the description.
    const Caso casi[] = {
        {ContBase::ID_TAB_CONTI, 1010, "10", "Gr=10"},
        {ContBase::ID_TAB_CONTI, 1010, "", ""},
        {ContBase::ID_TAB_CONTI, 1013, "1", "BClass=1"},
        {ContBase::ID_TAB_CONTI, 1011, "[1000]", "1000"},
        {ContBase::ID_TAB_MOVIMENTI, 1020, "P1", ".P1"},
        {ContBase::ID_TAB_MOVIMENTI, 1020, "-P1", ".P1"},
        {ContBase::ID_TAB_MOVIMENTI, 1021, "P2", ",P2"},
        {ContBase::ID_TAB_MOVIMENTI, kAccountDebit, "1010", "1010"},
        {ContBase::ID_TAB_MOVIMENTI, 1012, "Sales", ""},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(doppia->SelettoreCella(c.tabella, c.ncd, QLatin1String(c.testo)), QLatin1String(c.atteso))
            << c.tabella << "/" << c.ncd << " " << c.testo;

    // The same field number 1010 gives "GrC=3" in the categories table and "Gr=3" in the accounts
    // table, so the table number cannot be left out of the decision.
    ContaBaseWindow *cassa = ApriCassa(TipoFileApp(110, 100, 100), QStringLiteral("eu.ac2"));
    ASSERT_NE(cassa, nullptr);
    EXPECT_EQ(cassa->SelettoreCella(ContBase::ID_TAB_CATEGORIE, 1010, QStringLiteral("3")),
              QStringLiteral("GrC=3"));
    EXPECT_EQ(cassa->SelettoreCella(ContBase::ID_TAB_CONTI, 1010, QStringLiteral("3")),
              QStringLiteral("Gr=3"));
}

TEST_F(ContaWindow, the_cards_of_the_selection_list_every_selected_account_in_order)
{
    DialoghiContaProva prova;
    // Installed before the command runs, so the card dialog is answered by prova, which accepts at
    // once and keeps the accounts it was offered.
    IDialoghiConta::Set(&prova);
    ContaBaseWindow *finestra = ApriDueDivise();
    ASSERT_NE(finestra, nullptr);
    TabDatiView *pagina = finestra->ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI);
    ASSERT_NE(pagina, nullptr);
    const KorTableModel *modello = pagina->GetModello();
    const int colonna = modello->GetVista().GetPosByNcd(kAccountDebit);
    QItemSelectionModel *selezione = pagina->GetTableView()->selectionModel();
    // Opening the page may leave a cell selected; that cell would add an account to the list, so
    // the selection starts empty.
    selezione->clearSelection();
    // Row 0 is empty: its cell adds nothing.
    for (int riga = 0; riga <= 3; ++riga)
        selezione->select(modello->index(riga, colonna), QItemSelectionModel::Select);
    ASSERT_TRUE(finestra->SchedaContoSelezioneVisualizza());
    EXPECT_TRUE(prova.conComposizioni);
    // Four cells are selected and three accounts arrive. Account 3000 appears twice because the
    // list follows the rows and does not merge duplicates.
    EXPECT_EQ(prova.contiScheda, QStringList({"3000", "1010", "3000"}));
    EXPECT_EQ(IdPagina(finestra), ContBase::ID_TAB_SCHEDACONTO);
}

TEST_F(ContaWindow, a_card_from_the_budget_page_shows_the_budget)
{
    ParametriNuovaCartella parametri(TipoFileApp(100, 100, 100));
    parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
    // The budget table exists in the new document because it is asked for here; the page shown
    // further down depends on it.
    parametri.tabBudget = true;
    KorCartella *nuovo = amb.mgr.CreaNuovaCartellaDialogo(parametri, false);
    ASSERT_NE(nuovo, nullptr);
    Date(nuovo, "20260101", "20261231");
    journaltest::AmbienteFile::Aggiungi(nuovo, ContBase::ID_TAB_CONTI, Campi{{1011, "1000"}});
    ContaBaseWindow *finestra = Apri(nuovo, QStringLiteral("budget.ac2"), true);
    ASSERT_NE(finestra, nullptr);
    ASSERT_NE(finestra->ShowKorDataUnit(ContBase::ID_TAB_BUDGET), nullptr);
    // Calls the command directly with the budget table as its origin, in place of a click. The
    // stored card parameters must then name the budget as their origin, where the alt-click test
    // gets the transactions.
    finestra->SchedaVisualizza(ContBase::ID_TAB_BUDGET, 0, kAccountDebit, QStringLiteral("1000"));

    IPreferiti preferiti;
    Conta()->CreaPreferiti(preferiti, QStringLiteral("SchedaConto"));
    SchedaConto_Parametri p;
    preferiti.LeggiPreferito(preferiti.GetNomeInUso(), p);
    EXPECT_EQ(p.originType, SchedaConto_Parametri::OrigineBudget);
    EXPECT_EQ(IdPagina(finestra), ContBase::ID_TAB_SCHEDACONTO);
}

TEST_F(ContaWindow, a_vat_code_shows_a_read_only_summary_of_that_code)
{
    KorCartella *nuovo = amb.Nuovo(TipoFileApp(100, 110, 100));
    ASSERT_NE(nuovo, nullptr);
    contdoppiatest::FixtureIva(nuovo);
    Date(nuovo, "20170101", "20171231");
    ContaBaseWindow *finestra = Apri(nuovo, QStringLiteral("iva.ac2"), true);
    ASSERT_NE(finestra, nullptr);
    Conta()->Ricalcola();
    // The code is passed with brackets, as a title cell writes it, and must be stored as plain
    // V80.
    finestra->SchedaVisualizza(ContBase::ID_TAB_CODICIIVA, 0, 1011, QStringLiteral("[V80]"));

    IPreferiti preferiti;
    Conta()->CreaPreferiti(preferiti, QStringLiteral("RiassuntoIva"));
    RiassuntoIva_Parametri p;
    preferiti.LeggiPreferito(preferiti.GetNomeInUso(), p);
    EXPECT_TRUE(p.singoloCodice);
    EXPECT_EQ(p.csSingoloCodice, QStringLiteral("V80"));
    ASSERT_EQ(IdPagina(finestra), ContBase::ID_TAB_RIASSUNTOIVA);
    const KDTabDati *riassunto = finestra->currentTabDatiView()->GetTabDati();
    EXPECT_TRUE(riassunto->IsSolaLettura());
    EXPECT_EQ(riassunto->GetPreferitoCorrente(), QStringLiteral("RiassuntoIva"));

    // No code: the whole summary, not the last code again.
    finestra->RiassuntoIvaVisualizza();
    // The object is replaced before it is loaded again, so the values come from what the document
    // stores now and not from the first read. The parameters p still hold V80's settings at this
    // point, so the read has to reset singoloCodice itself.
    preferiti = IPreferiti();
    Conta()->CreaPreferiti(preferiti, QStringLiteral("RiassuntoIva"));
    preferiti.LeggiPreferito(preferiti.GetNomeInUso(), p);
    EXPECT_FALSE(p.singoloCodice);
    EXPECT_EQ(IdPagina(finestra), ContBase::ID_TAB_RIASSUNTOIVA);
}

// Check accounting and recalculation.

TEST_F(ContaWindow, check_accounting_from_the_menu_stores_its_options_and_reports_its_findings)
{
    // This test uses the real dialogs, not the scripted ones, because the options and the way they
    // enable each other are part of what is checked.
    DialoghiContaFinestra reali;
    IDialoghiConta::Set(&reali);
    ContaBaseWindow *finestra = ApriDueDivise(true);
    ASSERT_NE(finestra, nullptr);
    QMenu *menu = finestra->GetMenuAccount1();
    emit menu->aboutToShow();
    QAction *azione = Azione(menu, QStringLiteral("&Check accounting..."));
    ASSERT_NE(azione, nullptr);

    // Cancel stores nothing and checks nothing.
    {
        // trigger() does not return while the modal dialog is open, so the steps are prepared
        // beforehand and run on the dialog once it appears. A count of 1 afterwards proves that
        // the dialog really opened.
        korvel::GuidaModale guida({korvel::GuidaModale::Premi(QStringLiteral("Cancel"))});
        azione->trigger();
        EXPECT_EQ(guida.Eseguiti(), 1);
    }
    EXPECT_TRUE(ValoreSyskey(QStringLiteral("CONTROLLACONTA")).isEmpty());
    EXPECT_TRUE(Messaggi(QStringLiteral("Balance Check")).isEmpty());

    // Both start with the value that makes the later checks fail. If the step does not run or
    // stops early, the test cannot pass by accident.
    bool inizialiTransazioni = true;
    bool cambiVisibile = false;
    korvel::GuidaModale guida({[&](QWidget *dialogo) {
        auto *movimenti = dlgtest::Figlio<QCheckBox>(dialogo, "checkTransactions");
        auto *saldi = dlgtest::Figlio<QCheckBox>(dialogo, "checkTransactions_CheckBalance");
        auto *cambi = dlgtest::Figlio<QCheckBox>(dialogo, "checkAccounts_DifferenzaCambi");
        ASSERT_TRUE(movimenti && saldi && cambi);
        // Expected false as a whole: the transactions check starts unticked, and the balance check
        // below it is greyed while its parent is unticked.
        inizialiTransazioni = movimenti->isChecked() || saldi->isEnabled();
        cambiVisibile = cambi->isVisibleTo(dialogo);
        // Ticking the parent must enable the dependent box at once, without closing the dialog.
        dlgtest::Spunta(movimenti);
        EXPECT_TRUE(saldi->isEnabled());
        korvel::PulsanteConTesto(dialogo, QStringLiteral("OK"))->click();
    }});
    azione->trigger();
    EXPECT_EQ(guida.Eseguiti(), 1);
    EXPECT_FALSE(inizialiTransazioni);
    EXPECT_TRUE(cambiVisibile);

    QDomDocument xml;
    ASSERT_TRUE(xml.setContent(ValoreSyskey(QStringLiteral("CONTROLLACONTA"))));
    EXPECT_EQ(xml.documentElement().tagName(), QStringLiteral("Parametri_ControllaConta"));
    // The element name is spelled as the stored format has it. Files already saved use this
    // spelling, so a corrected name would not find their value.
    EXPECT_EQ(xml.documentElement().firstChildElement(QStringLiteral("checkTansactions")).text(),
              QStringLiteral("1"));
    EXPECT_EQ(Messaggi(QStringLiteral("Balance Check")).size(), 1) << amb.Messaggi().join('\n').toStdString();
}

TEST_F(ContaWindow, recalculation_and_recheck_show_their_progress_text)
{
    ContaBaseWindow *finestra = ApriDueDivise(true);
    ASSERT_NE(finestra, nullptr);
    QStringList testi;
    // Collects the text of each finished operation. The user sees it just while the work runs, so
    // the signal is the way to read it afterwards.
    QObject::connect(&attesa, &WaitTool::finished, [&testi](const QString &t) { testi << t; });
    EXPECT_EQ(finestra->GetAzioneRicalcolaTotali()->shortcut(), QKeySequence(Qt::Key_F9));

    finestra->GetAzioneRicalcolaTotali()->trigger();
    EXPECT_TRUE(testi.contains(QStringLiteral("Recalculate totals"))) << testi.join('|').toStdString();
    testi.clear();
    finestra->RicontrollaContabilita();
    EXPECT_TRUE(testi.contains(QStringLiteral("Check accounting"))) << testi.join('|').toStdString();
    // With no stored options the recheck does not reach the balance check, although the file has a
    // row for it. The message list is not cleared after this, so this empty result is also the
    // starting point for the single message expected at the end.
    EXPECT_TRUE(Messaggi(QStringLiteral("Balance Check")).isEmpty());

    // With the extended option the recheck runs the stored check.
    Parametri_ControllaConta p;
    // Both options are needed in this record: one turns on the check of transactions, the other
    // tells the recheck to use the stored options. They are written straight to the settings
    // table, as if the dialog had saved them.
    p.checkTansactions = true;
    p.controlloEstesoConShiftF9 = true;
    cartella->TabellaImpostazioni()->GetRigaList(RigaList::IdListaBase).ScriviValoreChiaviXml(
        p.ScriviXml(), QStringLiteral("CONTROLLACONTA"), QString(), QString());
    finestra->RicontrollaContabilita();
    EXPECT_EQ(Messaggi(QStringLiteral("Balance Check")).size(), 1);
}

TEST_F(ContaWindow, the_check_dialog_clears_what_the_file_cannot_check_and_keeps_greyed_options)
{
    ContaBaseWindow *finestra = ApriDueDivise();
    ASSERT_NE(finestra, nullptr);
    struct Caso
    {
        const char *nome;
        ContBase *conta;
        bool cambiVisibile;
    };
    // The dialog must also work without an accounting. That case expects the exchange difference
    // box hidden and the add-on list empty, while the two-currency file expects the box visible
    // and one entry.
    const Caso casi[] = {{"no_accounting", nullptr, false}, {"two_currencies", Conta(), true}};
    for (const Caso &c : casi) {
        Parametri_ControllaConta p;
        // Leaves the parent check off, so the dependent option on the next line is greyed while
        // still ticked. Greyed is not the same as impossible: its value must come back true.
        p.checkTansactions = false;
        p.checkTansactions_DocConDataDiversa = true; // greyed, kept
        p.checkAccounts_DifferenzaCambi = true;
        p.checkAccounts_DiffSaldiAperturaChiusura = true; // no previous year's file
        p.nomeFileCodiceJavascript = QStringLiteral("gone.js");
        DlgControllaConta dialogo(c.conta, p, finestra);
        auto *doc = dlgtest::Figlio<QCheckBox>(&dialogo, "checkTansactions_DocConDataDiversa");
        auto *cambi = dlgtest::Figlio<QCheckBox>(&dialogo, "checkAccounts_DifferenzaCambi");
        auto *combo = dlgtest::Figlio<QComboBox>(&dialogo, "addonComboBox");
        ASSERT_TRUE(doc && cambi && combo) << c.nome;
        // Opposite starting values again, so that each comparison depends on the step having run.
        bool abilitato = true;
        bool visibile = false;
        int voci = -1;
        korvel::GuidaModale guida({[&](QWidget *d) {
            abilitato = doc->isEnabled();
            visibile = cambi->isVisibleTo(d);
            voci = combo->count();
            korvel::PulsanteConTesto(d, QStringLiteral("OK"))->click();
        }});
        EXPECT_EQ(dialogo.exec(), 1) << c.nome;
        EXPECT_FALSE(abilitato) << c.nome;
        EXPECT_EQ(visibile, c.cambiVisibile) << c.nome;
        EXPECT_EQ(voci, c.conta ? 1 : 0) << c.nome;
        const Parametri_ControllaConta &letto = dialogo.GetParametri();
        EXPECT_TRUE(letto.checkTansactions_DocConDataDiversa) << c.nome;
        EXPECT_EQ(letto.checkAccounts_DifferenzaCambi, c.cambiVisibile) << c.nome;
        // The comparison with a null accounting traces to two results. With the two-currency file
        // there is no previous year to compare, so the option comes back false; without an
        // accounting nothing can be decided and the true set above is kept.
        EXPECT_EQ(letto.checkAccounts_DiffSaldiAperturaChiusura, c.conta == nullptr) << c.nome;
        // The stored script is not among the entries of the list, so its name is dropped instead
        // of being carried on.
        EXPECT_TRUE(letto.nomeFileCodiceJavascript.isEmpty()) << c.nome;
    }
}

TEST_F(ContaWindow, the_journal_by_period_marks_the_file_only_for_a_new_period)
{
    DialoghiContaProva prova;
    IDialoghiConta::Set(&prova);
    ContaBaseWindow *finestra = ApriDueDivise();
    ASSERT_NE(finestra, nullptr);
    // Opening and recalculating may have marked the document, so the flag is cleared to give each
    // step a known start.
    cartella->SetModificata(false);
    // Kept as a copy, since the accepted dialog changes the settings in the document; the
    // comparison below needs the old sort field.
    const DatiSelezionaPeriodo prima = Conta()->GetDatiBaseConta().parametriGiornale;

    // prova does not accept yet, so this is the cancelled case: no change mark and no journal
    // table created.
    finestra->GiornaleVisualizza();
    EXPECT_FALSE(cartella->IsModificata());
    EXPECT_EQ(cartella->GetDataUnit(ContBase::ID_TAB_GIORNALE), nullptr);
    EXPECT_EQ(prova.ordineOfferto, QString::number(prima.ncdCampoPerSort));

    prova.accettaPeriodo = true;
    prova.fine = QStringLiteral("20260131");
    finestra->GiornaleVisualizza();
    EXPECT_TRUE(cartella->IsModificata());
    EXPECT_EQ(Conta()->GetDatiBaseConta().parametriGiornale.csPeriodo_DataFine, QStringLiteral("20260131"));
    EXPECT_EQ(Conta()->GetDatiBaseConta().parametriGiornale.ncdCampoPerSort, 1012);
    EXPECT_EQ(IdPagina(finestra), ContBase::ID_TAB_GIORNALE);

    // The same period again leaves the file unmodified.
    cartella->SetModificata(false);
    // The dialog answers with the same end date and the same sort field 1012 that are already
    // stored. The journal is shown again, but nothing differs, so the document must not count as
    // changed.
    finestra->GiornaleVisualizza();
    EXPECT_FALSE(cartella->IsModificata());
}

TEST_F(ContaWindow, a_cancelled_sections_question_leaves_the_chart_as_it_is)
{
    KorCartella *nuovo = amb.Nuovo(TipoFileApp(100, 100, 100));
    ASSERT_NE(nuovo, nullptr);
    // A title row, which can take a section.
    journaltest::AmbienteFile::Aggiungi(nuovo, ContBase::ID_TAB_CONTI, Campi{{1012, "Assets"}});
    journaltest::AmbienteFile::Aggiungi(nuovo, ContBase::ID_TAB_CONTI, Campi{{1011, "1000"}, {1013, "1"}});
    ContaBaseWindow *finestra = Apri(nuovo, QStringLiteral("sezioni.ac2"), true);
    ASSERT_NE(finestra, nullptr);
    // Steps of Undo measure whether the document was changed. The number is taken after opening,
    // so the rows added above do not matter.
    const int passi = cartella->GetStoriaUndo()->GetNumeroUndo();
    // Cancel and No must both leave the chart alone. The count of two questions afterwards shows
    // that the refusal is not remembered and the question returns the next time.
    for (QMessageBox::StandardButton risposta : {QMessageBox::Cancel, QMessageBox::No}) {
        dialoghi.risposta = risposta;
        finestra->PreferitiVisualizza(QStringLiteral("ReportEnhancedGruppiJC"), QString(), 2);
    }
    EXPECT_EQ(dialoghi.domande.size(), 2);
    EXPECT_EQ(cartella->GetStoriaUndo()->GetNumeroUndo(), passi);
    dialoghi.risposta = QMessageBox::Yes;
    finestra->PreferitiVisualizza(QStringLiteral("ReportEnhancedGruppiJC"), QString(), 2);
    // All the changes to the chart form a single step, so one Undo takes them back together.
    EXPECT_EQ(cartella->GetStoriaUndo()->GetNumeroUndo(), passi + 1);
}

// Accounting report.

TEST_F(ContaWindow, the_cash_book_report_shows_the_table_its_record_names)
{
    DialoghiContaProva prova;
    IDialoghiConta::Set(&prova);
    ContaBaseWindow *finestra = ApriCassa(TipoFileApp(130, 100, 100), QStringLiteral("cassa.ac2"));
    ASSERT_NE(finestra, nullptr);
    // With 3 the report passes through its dialog, where prova sets the table to show; the tests
    // that pass 2 run it without the dialog. The result depends on that table: the accounts go to
    // table 151, the categories to 152.
    ASSERT_TRUE(finestra->PreferitiVisualizza(QStringLiteral("AccountingReport"), QString(), 3));
    ASSERT_EQ(IdPagina(finestra), 151);
    // The pointer is kept to compare it later. If the table were replaced by a new one, a page
    // still open on the old one would lose its data.
    KDTabDati *conti = cartella->GetDataUnit(151);
    ASSERT_NE(conti, nullptr);
    EXPECT_TRUE(conti->IsSolaLettura());

    prova.tabIdVisibile = ContBase::ID_TAB_CATEGORIE;
    ASSERT_TRUE(finestra->PreferitiVisualizza(QStringLiteral("AccountingReport"), QString(), 3));
    ASSERT_EQ(IdPagina(finestra), 152);
    KDTabDati *categorie = cartella->GetDataUnit(152);
    ASSERT_NE(categorie, nullptr);
    const int righe = categorie->GetNumeroRighe();
    EXPECT_GT(righe, 0);
    EXPECT_TRUE(categorie->IsSolaLettura());
    EXPECT_TRUE(categorie->RigheProtette(0, righe - 1));
    EXPECT_EQ(categorie->GetPreferitoCorrente(), QStringLiteral("AccountingReport"));
    // The accounts page stays open and shows the same table, refilled.
    EXPECT_EQ(cartella->GetDataUnit(151), conti);
    EXPECT_GT(conti->GetNumeroRighe(), 0);

    ASSERT_TRUE(finestra->PreferitiVisualizza(QStringLiteral("AccountingReport"), QString(), 3));
    EXPECT_EQ(cartella->GetDataUnit(152), categorie);
    // The same number of rows after a second run shows that the table is emptied before it is
    // filled; appending would double it.
    EXPECT_EQ(categorie->GetNumeroRighe(), righe);

    // A shown table that is neither: nothing shown.
    prova.tabIdVisibile = 103;
    EXPECT_FALSE(finestra->PreferitiVisualizza(QStringLiteral("AccountingReport"), QString(), 3));
}

TEST_F(ContaWindow, the_double_entry_report_refills_one_read_only_table)
{
    ContaBaseWindow *finestra = ApriDueDivise();
    ASSERT_NE(finestra, nullptr);
    // Runs with the value that skips the dialog, so the table comes from the stored settings
    // alone. As with the cash book, the second run must fill the same object again with the same
    // number of rows, since the open page holds it.
    ASSERT_TRUE(finestra->PreferitiVisualizza(QStringLiteral("AccountingReport"), QString(), 2));
    ASSERT_EQ(IdPagina(finestra), 151);
    KDTabDati *conti = cartella->GetDataUnit(151);
    const int righe = conti->GetNumeroRighe();
    ASSERT_GT(righe, 0);
    ASSERT_TRUE(finestra->PreferitiVisualizza(QStringLiteral("AccountingReport"), QString(), 2));
    EXPECT_EQ(cartella->GetDataUnit(151), conti);
    EXPECT_EQ(conti->GetNumeroRighe(), righe);
    EXPECT_TRUE(conti->IsSolaLettura());
    EXPECT_TRUE(conti->RigheProtette(0, righe - 1));
}

TEST_F(ContaWindow, the_reports_need_both_dates)
{
    ContaBaseWindow *finestra = ApriCassa(TipoFileApp(110, 100, 100), QStringLiteral("eu.ac2"));
    ASSERT_NE(finestra, nullptr);
    // Cleared in the opened copy after loading, so the file itself is still complete and the
    // missing date is met by the reports alone.
    Conta()->datiBaseConta.dataFine.clear();
    EXPECT_FALSE(finestra->PreferitiVisualizza(QStringLiteral("AccountingReport"), QString(), 2));
    EXPECT_FALSE(finestra->PreferitiVisualizza(QStringLiteral("ReportEnhancedSemplice"), QString(), 2));
    // Two commands gave two messages: each report checks the dates for itself and explains why it
    // shows nothing. No report table may be left behind by the failed attempts.
    ASSERT_EQ(dialoghi.informazioni.size(), 2);
    EXPECT_TRUE(dialoghi.informazioni.first().startsWith(QStringLiteral("Opening date and/or closing date")));
    EXPECT_EQ(cartella->GetDataUnit(151), nullptr);
}

// Exports.

class ContaWindowEsporta : public ContaWindow
{
protected:
    // Stores under the name "Prova" an export setup that writes to nomeFile. The target is set
    // after Inizializza, so the defaults cannot overwrite it. Calling it again with another name
    // redirects the same composition, which the last part of the export test uses. A failed ASSERT
    // ends this helper, not the test.
    void Composizione(const QString &nomeFile)
    {
        IPreferiti preferiti;
        Conta()->InitPreferitiEsporta(preferiti, ConvertTo_Parametri::FORMATO_JCSV);
        ConvertTo_Parametri_ContaBase parametri(ConvertTo_Parametri::FORMATO_JCSV, cartella);
        parametri.Inizializza();
        parametri.csFileName = nomeFile;
        parametri.shellExecute = false;
        ASSERT_TRUE(preferiti.SalvaPreferito(QStringLiteral("Prova"), parametri));
        // SalvaPreferito puts the composition in the list in memory; Salva hands the list back to
        // the document, where the export later looks it up by name.
        ASSERT_TRUE(preferiti.Salva(false));
    }
};

TEST_F(ContaWindowEsporta, the_jcsv_editor_keeps_its_format_and_exports_keep_a_target_they_cannot_replace)
{
    ContaBaseWindow *finestra = ApriDueDivise();
    ASSERT_NE(finestra, nullptr);
    // The caller owns the editor it gets, hence the unique_ptr. The exact class is checked because
    // it is the one tied to this format.
    std::unique_ptr<IParametriEditor> editor(finestra->PreferitiGetEditor(QStringLiteral("ArchiviaJCsv")));
    ASSERT_TRUE(dynamic_cast<ContaBaseCovertToJCsvEditor *>(editor.get()));
    // Reads the format from the editor each time, so the same check can be repeated after the
    // settings dialog has run. Both reads must give 9: a dialog shared with other formats must not
    // change it.
    auto formato = [&editor] {
        return static_cast<ConvertTo_Parametri *>(editor->GetParametri())->tipoEsportazione;
    };
    EXPECT_EQ(formato(), 9);
    IPreferiti store;
    Conta()->InitPreferitiEsporta(store, ConvertTo_Parametri::FORMATO_JCSV);
    QString nome = QStringLiteral("Prova");
    EXPECT_FALSE(editor->ModificaParametriConNome(store, nome, finestra));
    EXPECT_EQ(formato(), 9);

    // The lambda below holds this variable by reference and reads it when an export makes its
    // writer. Setting it to false later therefore makes the next export fail without registering
    // the format again.
    bool riesce = true;
    FormatoProva scrittore(ConvertTo_Parametri::FORMATO_JCSV, [&riesce](const ConvertTo_Parametri &p) {
        return std::make_unique<ScrittoreProva>(p, riesce);
    });
    // The name is relative, and the result is then looked for in the test's own directory, so the
    // export has to complete the path itself.
    Composizione(QStringLiteral("out.jcsv"));
    const QString uscita = Percorso(QStringLiteral("out.jcsv"));

    // Flag 0: no dialog, the composition's target is written.
    EXPECT_TRUE(finestra->PreferitiVisualizza(QStringLiteral("ArchiviaJCsv"), QStringLiteral("Prova"), 2))
        << amb.Messaggi().join('\n').toStdString() << dialoghi.proposti.join('|').toStdString()
        << " doc " << finestra->GetCartella()->GetNomeFile().toStdString() << " " << cartella->GetNomeFile().toStdString();
    const QByteArray scritto = Leggi(uscita);
    // The first line of the writer carries the number of the first table exported, so its presence
    // shows that the scripted writer produced the file.
    EXPECT_TRUE(scritto.startsWith("table 100")) << scritto.constData();
    EXPECT_TRUE(dialoghi.domande.isEmpty());

    // The rewrite question refused, the settings dialog cancelled, a failing
    // writer: the target stays byte for byte.
    const QByteArray vecchio("old contents");
    Scrivi(uscita, vecchio);
    // Each of the three refusals below stops at a later point than the one before: the question
    // about the existing file, the settings dialog, and the writer itself. okMsg goes back to true
    // after the first so that the question does not hide the later ones.
    dialoghi.okMsg = false;
    EXPECT_FALSE(finestra->PreferitiVisualizza(QStringLiteral("ArchiviaJCsv"), QStringLiteral("Prova"), 2));
    EXPECT_EQ(Leggi(uscita), vecchio);
    ASSERT_EQ(dialoghi.domande.size(), 1);
    EXPECT_TRUE(dialoghi.domande.first().contains(QStringLiteral("File already exists")));
    dialoghi.okMsg = true;
    EXPECT_FALSE(finestra->PreferitiVisualizza(QStringLiteral("ArchiviaJCsv"), QStringLiteral("Prova"), 3));
    EXPECT_EQ(Leggi(uscita), vecchio);
    // Here the overwriting is agreed to and the writer has already written a line when it fails.
    // The old contents survive just if the output does not go straight into the target.
    riesce = false;
    EXPECT_FALSE(finestra->PreferitiVisualizza(QStringLiteral("ArchiviaJCsv"), QStringLiteral("Prova"), 2));
    EXPECT_EQ(Leggi(uscita), vecchio);

    // A target that cannot be written: the message with its path.
    riesce = true;
    // Under /proc new files are refused even to root. A directory closed by permissions would not
    // stop a test run as root.
    const QString chiuso = QStringLiteral("/proc/korvel-conta-test.jcsv");
    Composizione(chiuso);
    // The save box answers with the same closed path, so the second attempt fails as well and the
    // error is reported. A single entry in proposti shows that the earlier exports did not ask for
    // a name.
    dialoghi.nomi = QStringList{chiuso};
    EXPECT_FALSE(finestra->PreferitiVisualizza(QStringLiteral("ArchiviaJCsv"), QStringLiteral("Prova"), 2));
    EXPECT_EQ(dialoghi.proposti.size(), 1);
    const QStringList errori = Messaggi(QStringLiteral("Error: saving to disk not possible"));
    ASSERT_FALSE(errori.isEmpty()) << amb.Messaggi().join('\n').toStdString();
}

// Conversion, help and the menu on screen.

TEST_F(ContaWindow, convert_lists_the_types_in_order_with_the_current_one_chosen)
{
    ContaBaseWindow *doppia = ApriDueDivise();
    ASSERT_NE(doppia, nullptr);
    // tabelle cancels the list, so no converted document comes back; what was offered is read from
    // the captured fields.
    EXPECT_EQ(doppia->ConvertiFile(), nullptr);
    EXPECT_EQ(tabelle.help, QStringLiteral("DlgConvertiFile"));
    // A double-entry file is offered the income and expense and the double-entry types, without
    // the cash book ones. The cash book further down gets its own two types in front of these six.
    EXPECT_EQ(tabelle.offerti,
              QStringList({"110.100.100", "110.110.100", "100.100.100", "100.110.100", "100.120.100",
                           "100.130.100"}));
    EXPECT_EQ(tabelle.preselezionati, QStringList{"100.120.100"});

    ContaBaseWindow *cassa = ApriCassa(TipoFileApp(130, 100, 100), QStringLiteral("cassa.ac2"));
    ASSERT_NE(cassa, nullptr);
    EXPECT_EQ(cassa->ConvertiFile(), nullptr);
    EXPECT_EQ(tabelle.offerti,
              QStringList({"130.100.100", "130.110.100", "110.100.100", "110.110.100", "100.100.100",
                           "100.110.100", "100.120.100", "100.130.100"}));
    EXPECT_EQ(tabelle.preselezionati, QStringList{"130.100.100"});
}

TEST_F(ContaWindow, help_opens_the_topic_of_the_current_table_with_the_file_kind)
{
    QStringList aperti;
    HelpPortale portale;
    // Takes the place of the help viewer: it keeps the topic and reports success, so OpenHelp
    // returns true with nothing shown.
    portale.showHelpTopic = [&aperti](const QString &topic, const QString &, const QString &) {
        aperti << topic;
        return true;
    };
    SetHelpPortale(portale);
    KorCartella *nuovo = amb.Nuovo(TipoFileApp(100, 110, 100));
    ContaBaseWindow *doppia = Apri(nuovo, QStringLiteral("iva.ac2"), true);
    ASSERT_NE(doppia, nullptr);
    doppia->ShowKorDataUnit(ContBase::ID_TAB_CONTI);
    EXPECT_TRUE(doppia->OpenHelp());
    ContaBaseWindow *divise = ApriDueDivise();
    ASSERT_NE(divise, nullptr);
    divise->ShowKorDataUnit(ContBase::ID_TAB_CONTI);
    EXPECT_TRUE(divise->OpenHelp());
    ContaBaseWindow *cassa = ApriCassa(TipoFileApp(130, 100, 100), QStringLiteral("cassa.ac2"));
    ASSERT_NE(cassa, nullptr);
    cassa->ShowKorDataUnit(ContBase::ID_TAB_CONTI);
    EXPECT_TRUE(cassa->OpenHelp());
    // The portal is shared and its function refers to the local list, so it is put back before the
    // test ends.
    SetHelpPortale(HelpPortale());
    // The prefix follows the file kind: double entry, double entry with currencies, and the cash
    // book, which shares the topics of income and expense. The part after the colons names the
    // current table, which is why the accounts page is shown before each call.
    EXPECT_EQ(aperti,
              QStringList({"doubleentry::Accounts", "multicurrency::Accounts", "incomeexpense::Accounts"}));
}

TEST_F(ContaWindow, the_open_account1_menu_shows_its_entries)
{
    ContaBaseWindow *finestra = ApriDueDivise();
    ASSERT_NE(finestra, nullptr);
    QMenu *menu = finestra->GetMenuAccount1();
    // popup() returns at once, where exec() would wait for a choice and block the test. The wait
    // that follows makes sure the menu is on screen before its picture is taken.
    menu->popup(area.mapToGlobal(QPoint(20, 20)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    const QImage immagine = menu->grab().toImage();
    menu->hide();
    const QAction *schede = finestra->GetAzionePreferiti(QStringLiteral("SchedaConto"));
    const QAction *import = Azione(menu, QStringLiteral("&Import to accounting..."));
    ASSERT_TRUE(schede && import);
    // Each entry's row holds drawn text: pixels of more than one colour.
    for (const QAction *a : {schede, import}) {
        // The cast is needed because QMenu::actionGeometry takes a non-const pointer; the action
        // is not changed.
        const QRect r = menu->actionGeometry(const_cast<QAction *>(a));
        ASSERT_TRUE(immagine.rect().contains(r)) << a->text().toStdString();
        QSet<QRgb> colori;
        // Reads the pixels along the middle of the row. An entry with no text would show a plain
        // background with at most a border colour, so more than two colours are asked for as a
        // sign of drawn letters.
        for (int x = r.left(); x <= r.right(); ++x)
            colori.insert(immagine.pixel(x, r.center().y()));
        EXPECT_GT(colori.size(), 2) << a->text().toStdString();
    }
    EXPECT_EQ(Testi(menu).size(), 8);
}

// Typing in the table pages.

constexpr int kData = 1010;
// Used for the description in both the accounts and the transactions, since the two tables give it
// the same field number.
constexpr int kDescrizione = 1012;
constexpr int kAccountCredit = 1351;
constexpr int kImporto = 1352;

// The key as a keyboard sends it: QTest::keyClick maps ASCII only.
void Tasto(QWidget *destinazione, QChar c)
{
    // Characters below 0x80 go through the normal key function. Others, such as the minus sign
    // U+2212 that some locales use, are sent as an event with an unknown key whose text is the
    // character, which is what a line editor reads.
    if (c.unicode() < 0x80) {
        QTest::keyClick(destinazione, c.toLatin1());
        return;
    }
    QKeyEvent giu(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QKeyEvent su(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(destinazione, &giu);
    QApplication::sendEvent(destinazione, &su);
}

// Fixture for tests that type as a user does. It starts from a small file with known rows, moves
// the cursor to a cell, sends the keys to whichever widget has the focus and lets the test compare
// the editor's text with the stored row. Its Apri without arguments hides the one of ContaWindow,
// so a test with its own document calls that one by its full name.
class ContaDigita : public ContaWindow
{
protected:
    // Accounts 1000, 2000 and 3000, one transaction of 2024; saved, read
    // back and shown.
    ContaBaseWindow *Apri()
    {
        KorCartella *doc = amb.Nuovo();
        if (!doc)
            return nullptr;
        using journaltest::AmbienteFile;
        for (int id : {ContBase::ID_TAB_CONTI, ContBase::ID_TAB_MOVIMENTI}) {
            // A new document may already contain rows. They are removed so that the single
            // transaction below is row 0 and the row after it is the append row. Going from the
            // last index down keeps the remaining indexes valid.
            RigaList &righe = doc->GetDataUnit(id)->GetRigaList(RigaList::IdListaBase);
            for (int i = righe.Count() - 1; i >= 0; --i)
                righe.RemoveAt(i);
        }
        AmbienteFile::Aggiungi(doc, ContBase::ID_TAB_CONTI, Campi{{1011, "1000"}, {1012, "Bank"}, {1013, "1"}});
        AmbienteFile::Aggiungi(doc, ContBase::ID_TAB_CONTI, Campi{{1011, "2000"}, {1012, "Equity"}, {1013, "2"}});
        AmbienteFile::Aggiungi(doc, ContBase::ID_TAB_CONTI, Campi{{1011, "3000"}, {1012, "Sales"}, {1013, "4"}});
        AmbienteFile::Aggiungi(doc, ContBase::ID_TAB_MOVIMENTI, Campi{{kData, "20240115"}, {kDescrizione, "Sale A"}, {kAccountDebit, "1000"}, {kAccountCredit, "3000"}, {kImporto, "100.00"}});
        ContaBaseWindow *finestra = ContaWindow::Apri(doc, QStringLiteral("digita.ac2"), true);
        if (finestra) {
            // Leaves the test a calm start: totals computed, no change mark and no old messages.
            Conta()->Ricalcola();
            cartella->SetModificata(false);
            amb.msgMgr.ClearList(true);
        }
        return finestra;
    }
    KDTabDati *Tabella(int id) const { return cartella->GetDataUnit(id); }
    // Depends on the view of the page, so a column must be looked up on the page where it is used.
    static int Colonna(TabDatiView *pagina, int ncd)
    {
        return pagina->GetModello()->GetVista().GetPosByNcd(ncd);
    }
    static int NcdCorrente(TabDatiView *pagina)
    {
        const QModelIndex i = pagina->GetTableView()->currentIndex();
        const TipoColonna colonna = pagina->GetModello()->GetColonna(i.column());
        return i.isValid() ? colonna.GetNrCampoDati() : -1;
    }
    // Puts the cursor on the cell, the table having the focus.
    static void VaiA(TabDatiView *pagina, int riga, int ncd)
    {
        KorTableView *vista = pagina->GetTableView();
        // Without a window manager no window becomes active by itself, and
        // QApplication::focusWidget gives the editor just inside the active window. The helpers
        // that find the editor by focus depend on this step and on setFocus.
        QApplication::setActiveWindow(vista->window());
        vista->setFocus();
        vista->setCurrentIndex(vista->model()->index(riga, Colonna(pagina, ncd)));
    }
    // Types at the current cell as a user does: the first key goes to the
    // table and opens the editor, the others to the editor, then the key
    // that leaves it. Gives what the editor held before that key.
    static QString Scrivi(TabDatiView *pagina, const QString &testo, Qt::Key fine = Qt::Key_Tab)
    {
        KorTableView *vista = pagina->GetTableView();
        // The text must hold at least one character, since the first one is taken separately to
        // open the editor.
        Tasto(vista, testo.at(0));
        QCoreApplication::processEvents();
        // The editor is found by the focus because it does not exist before the first key. If the
        // key opened none, the failure is reported here and an empty text is returned, so the
        // caller's comparison fails too.
        auto *editor = qobject_cast<KorLineEdit *>(QApplication::focusWidget());
        EXPECT_NE(editor, nullptr) << testo.toStdString();
        if (!editor)
            return QString();
        for (const QChar c : testo.mid(1))
            Tasto(editor, c);
        // Read before the closing key, because that key ends the edit and the editor may be gone
        // afterwards.
        const QString scritto = editor->text();
        QTest::keyClick(editor, fine);
        QCoreApplication::processEvents();
        return scritto;
    }
    // Tab on the table until the cursor is on the column; false when it
    // leaves the row or never gets there.
    static bool TabFino(TabDatiView *pagina, int riga, int ncd)
    {
        // When the cursor is already on the column no key is sent. The limit of 40 ends the search
        // if Tab keeps moving within the row without reaching the column.
        for (int i = 0; i < 40 && NcdCorrente(pagina) != ncd; ++i) {
            QTest::keyClick(pagina->GetTableView(), Qt::Key_Tab);
            QCoreApplication::processEvents();
            if (pagina->GetTableView()->currentIndex().row() != riga)
                return false;
        }
        return NcdCorrente(pagina) == ncd;
    }
};

// One page with the cells to type in its append row. The same texts serve twice, first as keys and
// then as the values expected in the stored row.
struct CasoRigaNuova
{
    const char *nome;
    int tabella;
    std::vector<std::pair<int, const char *>> celle; // in the view's order; "D:" a date
};

// Gives the typing fixture one parameter per page, so the transactions and the accounts are tested
// with the same steps.
class ContaRigaNuova : public ContaDigita, public ::testing::WithParamInterface<CasoRigaNuova>
{};

TEST_P(ContaRigaNuova, tab_in_the_append_row_stays_in_the_row_just_created)
{
    const CasoRigaNuova &caso = GetParam();
    ContaBaseWindow *finestra = Apri();
    ASSERT_NE(finestra, nullptr);
    TabDatiView *pagina = finestra->ShowKorDataUnit(caso.tabella);
    ASSERT_NE(pagina, nullptr);
    KDTabDati *tabella = Tabella(caso.tabella);
    // The number of rows is also the index of the empty row shown after the last one. When the
    // first cell is typed this row becomes a real one and keeps the same index, so nuova stays
    // valid for the whole test.
    const int nuova = tabella->GetNumeroRighe();
    ASSERT_TRUE(pagina->GetModello()->IsRigaNuova(nuova));
    VaiA(pagina, nuova, caso.celle.front().first);
    for (const auto &cella : caso.celle) {
        ASSERT_TRUE(TabFino(pagina, nuova, cella.first))
            << cella.first << " row " << pagina->GetTableView()->currentIndex().row();
        QString testo = QString::fromUtf8(cella.second);
        // A date is kept in the table in its stored form but typed in the local one. For
        // "D:20240120" the mark is cut, 20240120 is converted to the local date for typing, and
        // the stored field is compared with 20240120 again.
        if (testo.startsWith(QLatin1String("D:")))
            testo = CStringNumero::ConvSNumToDateEx(testo.mid(2));
        // The editor must hold exactly what was typed, so a character that is refused or changed
        // on the way is noticed here and not as a wrong stored value.
        EXPECT_EQ(Scrivi(pagina, testo), testo);
        // One column on, in the row just created; after the last cell typed,
        // Tab goes on as from any row's.
        if (&cella == &caso.celle.back())
            continue;
        EXPECT_EQ(pagina->GetTableView()->currentIndex().row(), nuova) << cella.first;
        EXPECT_GT(pagina->GetTableView()->currentIndex().column(), Colonna(pagina, cella.first)) << cella.first;
    }
    // One row for all the cells: had a Tab moved to a further append row, there would be more rows
    // than this.
    ASSERT_EQ(tabella->GetNumeroRighe(), nuova + 1);
    const TipoRiga &riga = tabella->GetRighe().At(nuova);
    for (const auto &cella : caso.celle) {
        const QString atteso = QString::fromUtf8(cella.second);
        EXPECT_EQ(riga.CampoDatiGetRef(cella.first), atteso.startsWith(QLatin1String("D:")) ? atteso.mid(2) : atteso)
            << cella.first;
    }
}

const CasoRigaNuova kCasiRigaNuova[] = {
    {"transactions",
     ContBase::ID_TAB_MOVIMENTI,
     {{kData, "D:20240120"}, {kDescrizione, "Sale B"}, {kAccountDebit, "1000"}, {kAccountCredit, "3000"}, {kImporto, "20.40"}}},
    {"accounts", ContBase::ID_TAB_CONTI, {{1011, "1100"}, {1012, "Receivables"}}},
};

INSTANTIATE_TEST_SUITE_P(Pagine,
                         ContaRigaNuova,
                         ::testing::ValuesIn(kCasiRigaNuova),
                         [](const auto &info) { return std::string(info.param.nome); });

// The movement after Return is not fixed in the test. It is first measured on an existing row and
// then required to be the same in the append row, so it holds for whichever direction the page
// uses.
TEST_F(ContaDigita, enter_in_the_append_row_moves_as_in_an_existing_row)
{
    ContaBaseWindow *finestra = Apri();
    ASSERT_NE(finestra, nullptr);
    TabDatiView *pagina = finestra->ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI);
    ASSERT_NE(pagina, nullptr);
    VaiA(pagina, 0, kDescrizione);
    Scrivi(pagina, QStringLiteral("Sale A2"), Qt::Key_Return);
    // Row and column stay readable in this index after the table grows, and nothing else of it is
    // used. The first edit starts in row 0, so its row is also the distance moved: if Return leads
    // to row 1 there, it must lead to nuova + 1 below.
    const QModelIndex dopoEsistente = pagina->GetTableView()->currentIndex();
    ASSERT_EQ(Tabella(ContBase::ID_TAB_MOVIMENTI)->GetRighe().At(0).CampoDatiGetRef(kDescrizione),
              QStringLiteral("Sale A2"));

    const int nuova = Tabella(ContBase::ID_TAB_MOVIMENTI)->GetNumeroRighe();
    VaiA(pagina, nuova, kDescrizione);
    Scrivi(pagina, QStringLiteral("Sale B"), Qt::Key_Return);
    ASSERT_EQ(Tabella(ContBase::ID_TAB_MOVIMENTI)->GetNumeroRighe(), nuova + 1);
    EXPECT_EQ(Tabella(ContBase::ID_TAB_MOVIMENTI)->GetRighe().At(nuova).CampoDatiGetRef(kDescrizione),
              QStringLiteral("Sale B"));
    EXPECT_EQ(pagina->GetTableView()->currentIndex().row() - nuova, dopoEsistente.row());
    EXPECT_EQ(pagina->GetTableView()->currentIndex().column(), dopoEsistente.column());
}

TEST_F(ContaDigita, a_typed_negative_amount_keeps_its_sign)
{
    ContaBaseWindow *finestra = Apri();
    ASSERT_NE(finestra, nullptr);
    TabDatiView *pagina = finestra->ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI);
    ASSERT_NE(pagina, nullptr);
    // Typed in the local form, while the stored field is expected in the internal form with a
    // point.
    const QString negativo = CStringNumero::ConvSNumToLocal(QStringLiteral("-20.40"));
    VaiA(pagina, 0, kImporto);
    EXPECT_EQ(Scrivi(pagina, negativo), negativo);
    const TipoRiga &riga = Tabella(ContBase::ID_TAB_MOVIMENTI)->GetRighe().At(0);
    EXPECT_EQ(riga.CampoDatiGetRef(kImporto), QStringLiteral("-20.40"));
    // The sign must stay in the amount. Turning it into a positive one by exchanging the debit and
    // credit accounts would be another transaction, so both accounts are checked as well.
    EXPECT_EQ(riga.CampoDatiGetRef(kAccountDebit), QStringLiteral("1000"));
    EXPECT_EQ(riga.CampoDatiGetRef(kAccountCredit), QStringLiteral("3000"));
    EXPECT_EQ(pagina->GetModello()->index(0, Colonna(pagina, kImporto)).data().toString(), negativo);
}

// A value the column refuses is said and stays in the editor, to be
// corrected; the stored amount is the old one, and Escape leaves it so.
TEST_F(ContaDigita, a_refused_value_stays_in_its_editor)
{
    ContaBaseWindow *finestra = Apri();
    ASSERT_NE(finestra, nullptr);
    KDTabDati *movimenti = Tabella(ContBase::ID_TAB_MOVIMENTI);
    // Column, definition and list of views are each changed as a copy, so the new minimum takes
    // effect just when the views are set back on the table. This is done before the page is shown,
    // so the page starts with the limit in place.
    TipoColonna importo = movimenti->GetColonnaByNcd(kImporto);
    TipoDefCampo definizione = importo.GetDefCampo();
    definizione.valoreMin = QStringLiteral("0");
    importo.SetDefCampo(definizione);
    ListaViste viste = movimenti->GetListaViste();
    viste.SetColonna(importo, true);
    movimenti->SetListaViste(viste);
    TabDatiView *pagina = finestra->ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI);
    ASSERT_NE(pagina, nullptr);
    const QString negativo = CStringNumero::ConvSNumToLocal(QStringLiteral("-20.40"));
    VaiA(pagina, 0, kImporto);
    // The first pass types the value and presses Return. The editor is then still open with the
    // refused text, so the second pass just presses Tab in it: both keys must be refused on the
    // same edit.
    for (const Qt::Key fine : {Qt::Key_Return, Qt::Key_Tab}) {
        // Emptied in each pass, so the message counted below belongs to this key and not to the
        // one before.
        amb.msgMgr.ClearList(true);
        if (!qobject_cast<KorLineEdit *>(QApplication::focusWidget()))
            EXPECT_EQ(Scrivi(pagina, negativo, fine), negativo);
        else
            QTest::keyClick(QApplication::focusWidget(), fine);
        QCoreApplication::processEvents();
        auto *editor = qobject_cast<KorLineEdit *>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr) << int(fine);
        EXPECT_EQ(editor->text(), negativo);
        EXPECT_EQ(NcdCorrente(pagina), kImporto);
        EXPECT_GE(amb.msgMgr.Count(), 1);
        EXPECT_EQ(movimenti->GetRighe().At(0).CampoDatiGetRef(kImporto), QStringLiteral("100.00"));
    }
    // Escape is the way out of a refused value. It must close the editor and leave the stored
    // 100.00, with no further attempt to store -20.40.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(qobject_cast<KorLineEdit *>(QApplication::focusWidget()), nullptr);
    EXPECT_EQ(movimenti->GetRighe().At(0).CampoDatiGetRef(kImporto), QStringLiteral("100.00"));
}

// Ctrl+Z on the page undoes the typed cell; the cell shows the old text again.
TEST_F(ContaDigita, ctrl_z_undoes_a_typed_cell)
{
    ContaBaseWindow *finestra = Apri();
    ASSERT_NE(finestra, nullptr);
    TabDatiView *pagina = finestra->ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI);
    ASSERT_NE(pagina, nullptr);
    VaiA(pagina, 0, kDescrizione);
    Scrivi(pagina, QStringLiteral("Refund"), Qt::Key_Return);
    const TipoRiga &riga = Tabella(ContBase::ID_TAB_MOVIMENTI)->GetRighe().At(0);
    ASSERT_EQ(riga.CampoDatiGetRef(kDescrizione), QStringLiteral("Refund"));
    // The shortcut belongs to the page, so the focus is put back on the table; inside a line
    // editor Ctrl+Z would undo the typing there.
    QApplication::setActiveWindow(pagina->window());
    pagina->GetTableView()->setFocus();
    QTest::keyClick(pagina->GetTableView(), Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    // The row is fetched again after Undo instead of using the earlier reference, since Undo may
    // replace the stored row.
    EXPECT_EQ(Tabella(ContBase::ID_TAB_MOVIMENTI)->GetRighe().At(0).CampoDatiGetRef(kDescrizione),
              QStringLiteral("Sale A"));
    EXPECT_EQ(pagina->GetModello()->index(0, Colonna(pagina, kDescrizione)).data().toString(),
              QStringLiteral("Sale A"));
}

// F2 and Return on a cell confirm its own text: every numeric cell a user can
// edit, in every table of a double-entry file with currencies and VAT, keeps
// its value, and the file saved afterwards is the file saved before. Runs
// itself again under de_DE.UTF-8, whose editor shows "1,23456".
TEST_F(ContaDigita, f2_and_return_on_every_numeric_cell_save_the_file_unchanged)
{
    using journaltest::AmbienteFile;
    ParametriNuovaCartella parametri(contbasetest::T(100, 130));
    parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
    parametri.tabBudget = true;
    KorCartella *doc = amb.mgr.CreaNuovaCartellaDialogo(parametri, false);
    ASSERT_NE(doc, nullptr);
    contdoppiatest::FixtureIva(doc);
    ContBase *conta = qobject_cast<ContBase *>(doc->GetApplicazione());
    // The test is worth running just if these optional tables exist. Stopping here is clearer than
    // a visit that silently passes over them.
    for (int id : {ContBase::ID_TAB_CAMBI, ContBase::ID_TAB_BUDGET, ContBase::ID_TAB_CODICIIVA})
        ASSERT_NE(doc->GetDataUnit(id), nullptr) << id;
    AmbienteFile::Aggiungi(doc, ContBase::ID_TAB_CAMBI, Campi{{1010, "EUR"}, {1018, "CHF"}, {1013, "1"}, {1014, "1.23456"}, {1015, "1.2"}});
    AmbienteFile::Aggiungi(doc, ContBase::ID_TAB_CONTI, Campi{{1011, "1030"}, {1012, "Bank EUR"}, {1013, "1"}, {1050, "EUR"}, {1051, "500.00"}});
    // The same fields serve for a transaction and for a budget row, so the rate 1.23456 appears in
    // both, and a third time in the rates table above.
    const Campi inEuro{{1010, "20170301"}, {1012, "Sale in EUR"}, {1350, "1030"}, {1351, "3000"}, {1370, "EUR"}, {1371, "656.10"}, {1372, "1.23456"}, {1373, "1"}, {1111, "V80"}};
    AmbienteFile::Aggiungi(doc, ContBase::ID_TAB_MOVIMENTI, inEuro);
    AmbienteFile::Aggiungi(doc, ContBase::ID_TAB_BUDGET, inEuro);
    conta->Ricalcola();
    ContaBaseWindow *finestra = ContaWindow::Apri(doc, QStringLiteral("invariato.ac2"), true);
    ASSERT_NE(finestra, nullptr);
    // Recalculated and saved once more after reading, so the bytes taken as the starting point
    // come from the same window and the same save command as the ones taken at the end.
    Conta()->Ricalcola();
    ASSERT_TRUE(finestra->SalvaFile());
    const QString percorso = Percorso(QStringLiteral("invariato.ac2"));
    const auto leggi = [&percorso] {
        QFile file(percorso);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray prima = leggi();
    ASSERT_FALSE(prima.isEmpty());
    // Looks for the row by its description and returns a copy, so the values can be compared after
    // the visit even if rows have moved. An empty row comes back when it is not found, and the
    // check on the rate then fails.
    const auto rigaEuro = [this] {
        const RigaList &righe = Tabella(ContBase::ID_TAB_MOVIMENTI)->GetRighe();
        for (int i = 0; i < righe.Count(); ++i) {
            if (righe.At(i).CampoDatiGetRef(kDescrizione) == QLatin1String("Sale in EUR"))
                return righe.At(i);
        }
        return TipoRiga();
    };
    ASSERT_EQ(rigaEuro().CampoDatiGetRef(1372), QStringLiteral("1.23456"));
    const QString importo = rigaEuro().CampoDatiGetRef(kImporto);
    ASSERT_FALSE(importo.isEmpty());

    const QChar punto = QLocale::system().decimalPoint();
    int celle = 0;
    QStringList mostrati;
    for (KDTabDati *tabella : cartella->GetListaDataUnit(true, false)) {
        TabDatiView *pagina = finestra->ShowKorDataUnit(tabella->GetId());
        // Some tables have no page in the window; they cannot be edited there and are passed over.
        if (!pagina)
            continue;
        KorTableView *vista = pagina->GetTableView();
        KorTableModel *modello = pagina->GetModello();
        for (int colonna = 0; colonna < modello->columnCount(); ++colonna) {
            if (vista->isColumnHidden(colonna)
                || !modello->GetColonna(colonna).GetDefCampo().IsNumerico())
                continue;
            // Return on the empty last row appends one, as it should: that
            // row holds nothing to keep.
            const int righe = modello->rowCount();
            for (int riga = 0; riga < righe; ++riga) {
                if (riga >= tabella->GetNumeroRighe() || tabella->GetRighe().At(riga).IsVuota())
                    continue;
                const QModelIndex indice = modello->index(riga, colonna);
                // A cell must pass two tests: the item flag, and an empty text under the role that
                // marks it as not editable. Cells refused by either one are not open to a user and
                // are left out.
                if (!(modello->flags(indice) & Qt::ItemIsEditable)
                    || !indice.data(KorTableModel::RuoloNonEditabile).toString().isEmpty())
                    continue;
                const QString dove = tabella->GetNome() + QLatin1Char(' ') + QString::number(riga)
                                     + QLatin1Char(' ')
                                     + QString::number(modello->GetColonna(colonna).GetNrCampoDati());
                // The internal text is compared, not the displayed one, so the check does not
                // depend on the local decimal sign.
                const QString valore = indice.data(KorTableModel::RuoloTestoInterno).toString();
                QApplication::setActiveWindow(vista->window());
                vista->setFocus();
                vista->setCurrentIndex(indice);
                QTest::keyClick(vista, Qt::Key_F2);
                QCoreApplication::processEvents();
                auto *editor = qobject_cast<KorLineEdit *>(QApplication::focusWidget());
                EXPECT_NE(editor, nullptr) << dove.toStdString();
                if (!editor)
                    continue;
                // Keeps what the editor shows for the rate, to prove further down that all five
                // decimals are offered. A shortened "1,23" confirmed with Return would be stored
                // as a different rate.
                if (indice.data(KorTableModel::RuoloTestoInterno).toString() == QLatin1String("1.23456"))
                    mostrati << editor->text();
                QTest::keyClick(editor, Qt::Key_Return);
                QCoreApplication::processEvents();
                EXPECT_EQ(qobject_cast<KorLineEdit *>(QApplication::focusWidget()), nullptr)
                    << dove.toStdString();
                // An editor left open by a refused value would take the keys meant for the next
                // cell. It is closed so that one failure does not cause a row of others.
                if (auto *aperto = qobject_cast<KorLineEdit *>(QApplication::focusWidget()))
                    QTest::keyClick(aperto, Qt::Key_Escape);
                EXPECT_EQ(modello->index(riga, colonna).data(KorTableModel::RuoloTestoInterno).toString(),
                          valore)
                    << dove.toStdString();
                ++celle;
            }
        }
    }
    // Guards against a visit that skips nearly everything: without it the test would pass even if
    // no cell could be edited.
    EXPECT_GT(celle, 50);
    // The exchange rate of the transaction, of the budget row and of the rates table.
    const QString tasso = QStringLiteral("1") + punto + QStringLiteral("23456");
    EXPECT_EQ(mostrati, (QStringList{tasso, tasso, tasso}));
    EXPECT_EQ(rigaEuro().CampoDatiGetRef(1372), QStringLiteral("1.23456"));
    EXPECT_EQ(rigaEuro().CampoDatiGetRef(kImporto), importo);
    EXPECT_TRUE(finestra->SalvaFile());
    // Every table of the file read back, row by row with all its fields;
    // the pages' cursor places, which the visit moves, left out.
    const auto contenuto = [this](const QByteArray &byte, const QString &nome) {
        QStringList testo;
        QFile copia(Percorso(nome));
        if (!copia.open(QIODevice::WriteOnly) || copia.write(byte) != byte.size())
            return QStringList{QStringLiteral("not written")};
        // Closed before the manager opens it, so that buffered data is on the disk.
        copia.close();
        KorCartella *letto =
            amb.mgr.LeggiDaFile(Percorso(nome), QString(), false, true, false, false, false);
        if (!letto)
            return QStringList{QStringLiteral("not read")};
        for (KDTabDati *t : letto->GetListaDataUnit(true, false)) {
            QStringList righe = journaltest::TestoRighe(t->GetRighe());
            righe.erase(std::remove_if(righe.begin(),
                                       righe.end(),
                                       [](const QString &r) {
                                           return r.contains(QLatin1String("PARAMSHOWDATAUNIT"));
                                       }),
                        righe.end());
            testo << t->GetNome() + QLatin1Char(':') + righe.join(QLatin1Char('\n'));
        }
        // The document read for the comparison is given back at once; otherwise both copies would
        // stay open in the manager beside the one on test.
        amb.mgr.RilasciaCartella(letto, false);
        return testo;
    };
    const QByteArray dopo = leggi();
    EXPECT_EQ(contenuto(dopo, QStringLiteral("dopo.ac2")), contenuto(prima, QStringLiteral("prima.ac2")));

    // The variable marks the second process. It has done the same checks under the other locale
    // and stops here; without this return each run would start a further one.
    if (qEnvironmentVariableIsSet("KORVEL_TEST_CHILD"))
        return;
    widgettest::EseguiSottoDeDe(
        "ContaDigita.f2_and_return_on_every_numeric_cell_save_the_file_unchanged");
}

// A rate typed into a transaction keeps its decimals (12, as the rates the
// program computes) and the amount follows the whole rate.
TEST_F(ContaDigita, a_typed_exchange_rate_keeps_its_decimals)
{
    ContaBaseWindow *finestra = ApriDueDivise();
    ASSERT_NE(finestra, nullptr);
    TabDatiView *pagina = finestra->ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI);
    ASSERT_NE(pagina, nullptr);
    // The row of GBP 500.00.
    const int r = 2;
    // Confirms that the fixture still has the expected row at this place before anything is typed
    // into it.
    ASSERT_EQ(Tabella(ContBase::ID_TAB_MOVIMENTI)->GetRighe().At(r).CampoDatiGetRef(1371),
              QStringLiteral("500.00"));
    VaiA(pagina, r, 1372);
    const QChar punto = QLocale::system().decimalPoint();
    // The rate is typed with the decimal sign of the system, as the editor expects it. The stored
    // value uses the point in any locale.
    Scrivi(pagina, QStringLiteral("1") + punto + QStringLiteral("23456"), Qt::Key_Return);
    const TipoRiga &riga = Tabella(ContBase::ID_TAB_MOVIMENTI)->GetRighe().At(r);
    // Five decimals are typed and seven zeros added, which makes twelve. The amount shows that the
    // whole rate was used: 500.00 times 1.23456 is 617.28, while a rate cut to 1.23 would give
    // 615.00 and one rounded to 1.2346 would give 617.30.
    EXPECT_EQ(riga.CampoDatiGetRef(1372), QStringLiteral("1.234560000000"));
    EXPECT_EQ(riga.CampoDatiGetRef(kImporto), QStringLiteral("617.28"));
}

} // namespace
