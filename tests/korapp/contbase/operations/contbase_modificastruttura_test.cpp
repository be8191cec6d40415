/*
 * Runs the structure commands of ContBase by name through EseguiModificaStruttura and checks the
 * tables, views, flags, undo steps and recalculations they leave behind. Most checks compare whole
 * saved files byte for byte, so a change anywhere in the document is noticed. Documento supplies a
 * small double-entry file whose app counts its recalculations, while RisposteInstallate answers
 * the questions the commands ask. Commands that can be undone go through a save, undo, redo cycle;
 * those that warn they cannot be cancelled are also tried with the answer no. The later tests call
 * the budget conversion, the DATEV columns and the row functions directly, with small tables of
 * expected values.
 */
#include "base/document/korcartella.h"
#include "base/document/storiaundo.h"
#include "base/document/tabellecartella.h"
#include "base/services/idialoghi.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/contbase/contbase.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/appmsg.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/contcassatestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/casename.h"

#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using contbasetest::Riga;
using contbasetest::T;
using contdoppiatest::DocumentoDoppia;
using contdoppiatest::StrumentiProva;

namespace {

constexpr TipoFileApp kDoppia = T(100, 100);
constexpr TipoFileApp kDoppiaIva = T(100, 110);
constexpr TipoFileApp kDoppiaDivise = T(100, 120);
constexpr TipoFileApp kEntrateUscite = T(110, 100);

// Counts the full recalculations.
class DoppiaContata : public ContDoppia
{
public:
    using ContDoppia::ContDoppia;
    // The override counts and then passes the call on, so the amounts are still calculated. Only
    // calls that reach the virtual method on this object are counted.
    void Ricalcola() override
    {
        ++ricalcoli;
        ContDoppia::Ricalcola();
    }
    // Documento sets this back to 0 after its own first recalculation, so a test reads only what
    // happened afterwards.
    int ricalcoli = 0;
};

// Answers the questions with a fixed answer and keeps them.
class Risposte : public DialoghiNulli
{
public:
    explicit Risposte(bool si)
        : ok(si)
    {}
    // The text is stored before the answer is given, so the size of domande is the number of
    // questions asked, whatever the answer was.
    bool questionMsg(const TextMsgBase &item) override
    {
        domande << item.GetTextProgramma();
        return ok;
    }
    bool ok;
    QStringList domande;
};

// Installs the answers for the length of a scope. ToolMgr is given the address of a member, so
// this object must stay where it is while commands run. The destructor sets the dialogs to null
// rather than restoring earlier ones, so two of these must not overlap in one test.
struct RisposteInstallate
{
    explicit RisposteInstallate(bool si)
        : risposte(si)
    {
        ToolMgr::SetDialoghi(&risposte);
    }
    ~RisposteInstallate() { ToolMgr::SetDialoghi(nullptr); }
    Risposte risposte;
};

// A double-entry document with the settings table, some accounts and a
// transaction, recalculated once.
struct Documento
{
    // The factory makes the document create a DoppiaContata in place of a plain ContDoppia. This
    // is what makes the static_cast in the body valid.
    explicit Documento(const TipoFileApp &tipo, bool budget = false)
        : doc(tipo, budget, false, [](KorCartella *c, const ParametriNuovaCartella &p) {
            return new DoppiaContata(c, p);
        })
    {
        TabelleCartella::CreaTabellaSyskey(*doc.cartella);
        app = static_cast<DoppiaContata *>(doc.app);
        // The period must be set before the recalculation and before any budget conversion: the
        // budget rows take dataInizio as their date.
        app->datiBaseConta.dataInizio = QStringLiteral("20260101");
        app->datiBaseConta.dataFine = QStringLiteral("20261231");
        // The list is cleared first so that the row numbers are fixed: 0 is Cash with 500 in field
        // 1024, 1 is bank, 2 is Sales. Tests address the accounts by these numbers, so a new row
        // belongs at the end.
        RigaList &conti = doc.Tabella(ContBase::ID_TAB_CONTI)->GetRigaList(RigaList::IdListaBase);
        conti.Clear();
        conti.AppendRiga(Riga({{1011, "1000"}, {1012, "Cash"}, {1014, "10"}, {1024, "500"}}), true);
        // This code is in small letters on purpose. It is the one account code that the upper case
        // command can visibly change; 1000 and 3000 look the same either way.
        conti.AppendRiga(Riga({{1011, "bank"}, {1012, "Bank"}, {1014, "10"}}), true);
        conti.AppendRiga(Riga({{1011, "3000"}, {1012, "Sales"}, {1014, "30"}}), true);
        RigaList &mov = doc.Tabella(ContBase::ID_TAB_MOVIMENTI)->GetRigaList(RigaList::IdListaBase);
        mov.Clear();
        // One transaction of 100.00 with bank in 1350 and 3000 in 1351. After a recalculation the
        // bank row carries 100.00 in 1025, which shows whether transaction and account still match
        // after a renaming.
        mov.AppendRiga(Riga({{1010, "20260105"},
                             {1012, "Sale"},
                             {1350, "bank"},
                             {1351, "3000"},
                             {1352, "100.00"}}),
                       true);
        app->Ricalcola();
        app->ricalcoli = 0;
    }

    KDTabDati *Tabella(int id) const { return doc.Tabella(id); }
    StoriaUndo *Storia() const { return doc.cartella->GetStoriaUndo(); }
    // Saves the document and returns the bytes of the file. Each call writes a new name, doc1.ac2,
    // then doc2.ac2, so no save reads or overwrites an earlier one. EXPECT is used because the
    // ASSERT macros need a function that returns void.
    QByteArray Salvato()
    {
        const QString nome = dir.filePath(QStringLiteral("doc%1.ac2").arg(++salvataggi));
        EXPECT_TRUE(doc.cartella->SalvaFile(nome, false, false));
        QFile file(nome);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // The order of the members matters: strumenti and dir are built before doc and destroyed after
    // it, so the tools exist for the whole life of the document.
    StrumentiProva strumenti;
    QTemporaryDir dir;
    int salvataggi = 0;
    DocumentoDoppia doc;
    // Points to the same object as doc.app, with the type that has the counter. It owns nothing
    // and must not be used after doc is gone.
    DoppiaContata *app = nullptr;
};

// ---------------------------------------------------------------- dispatch

struct ComandoCase
{
    const char *nome;
    const char *comando;
    TipoFileApp tipo;
    bool budget;
    bool vatTipoFisso; // the VAT amount type is not yet open to the user
};

// The budget column is true only for budget_remove, which needs a table to remove. The items table
// has no such switch, so the test adds it by command before items_remove.
const ComandoCase kComandi[] = {
    {"addresses", "indirizziInTabContiAdd", kDoppia, false, false},
    {"budget_add", "tabBudgetAdd", kDoppia, false, false},
    {"budget_remove", "tabBudgetRimuovi", kDoppia, true, false},
    {"items_add", "tabItemsAggiungi", kDoppia, false, false},
    {"items_remove", "tabItemsRimuovi", kDoppia, false, false},
    {"vat_amount_type", "utenteModificaIvaImportoBaseIs", kDoppiaIva, false, true},
    {"datev", "addColDatev", kDoppia, false, false},
    {"upper_case", "conContiMaiuscolo", kDoppia, false, false},
    {"lower_case", "conContiMinuscolo", kDoppia, false, false},
    {"quantity", "colonnaQuantitaAggiungi", kDoppia, false, false},
};

class ModificaStrutturaComandi : public ::testing::TestWithParam<ComandoCase>
{};

// Repeating a command must be harmless: the second run still gives true, but it saves the same
// bytes, adds no undo step and asks no further question.
TEST_P(ModificaStrutturaComandi, runs_once_and_a_second_run_changes_nothing)
{
    const ComandoCase &c = GetParam();
    RisposteInstallate si(true);
    Documento d(c.tipo, c.budget);
    // The command turns this flag on. It is cleared first so that the first run has something to
    // change and the two saves can differ.
    if (c.vatTipoFisso)
        d.app->datiBaseConta.utenteModificaIvaImportoBaseIs = false;
    // The QByteArray makes this a comparison of the text. Comparing the const char pointer with
    // the literal would compare addresses.
    if (QByteArray(c.comando) == "tabItemsRimuovi") {
        ASSERT_TRUE(d.app->EseguiModificaStruttura(QStringLiteral("tabItemsAggiungi")));
    }
    const QByteArray prima = d.Salvato();

    ASSERT_TRUE(d.app->EseguiModificaStruttura(QString::fromLatin1(c.comando)));
    const QByteArray dopo = d.Salvato();
    EXPECT_NE(prima, dopo);
    // Steps and questions are counted after the first run and compared after the second, so
    // commands that leave no undo step or ask nothing fit the same check.
    const int passi = d.Storia()->GetNumeroUndo();
    const int domande = si.risposte.domande.size();

    ASSERT_TRUE(d.app->EseguiModificaStruttura(QString::fromLatin1(c.comando)));
    EXPECT_EQ(d.Salvato(), dopo);
    EXPECT_EQ(d.Storia()->GetNumeroUndo(), passi);
    EXPECT_EQ(si.risposte.domande.size(), domande);
}

INSTANTIATE_TEST_SUITE_P(Comandi,
                         ModificaStrutturaComandi,
                         ::testing::ValuesIn(kComandi),
                         korvel::NomiCasi(&ComandoCase::nome));

// Names are matched with their exact case: TABBUDGETADD is refused although tabBudgetAdd is a
// command. A refused name gives false and causes no recalculation, undo step or question.
TEST(ModificaStruttura, unknown_or_differently_cased_names_give_false_and_change_nothing)
{
    RisposteInstallate si(true);
    Documento d(kDoppia);
    const QByteArray prima = d.Salvato();
    for (const char *nome : {"conticontimaiuscolo", "ConContiMaiuscolo", "TABBUDGETADD", "", "x"})
        EXPECT_FALSE(d.app->EseguiModificaStruttura(QString::fromLatin1(nome))) << nome;
    EXPECT_EQ(d.Salvato(), prima);
    EXPECT_EQ(d.app->ricalcoli, 0);
    EXPECT_EQ(d.Storia()->GetNumeroUndo(), 0);
    EXPECT_TRUE(si.risposte.domande.isEmpty());
}

// Going to lower case only lifts the restriction: the flag is set, the capitals attribute goes and
// bank stays bank. Going to upper case rewrites the codes, so bank becomes BANK in the account and
// in the transaction, and a recalculation must follow.
TEST(ModificaStruttura, upper_case_recalculates_and_converts_lower_case_does_neither)
{
    Documento d(kDoppia);
    ASSERT_TRUE(d.app->EseguiModificaStruttura(QStringLiteral("conContiMinuscolo")));
    EXPECT_EQ(d.app->ricalcoli, 0);
    EXPECT_TRUE(d.app->datiBaseConta.conContiMinuscolo);
    EXPECT_EQ(d.doc.Campo(ContBase::ID_TAB_CONTI, 1, 1011), QStringLiteral("bank"));
    // The capitals setting is checked in two places, as an attribute of the column in the view
    // list and as maiuscolo in the field definition. Both must be off, or codes could still be
    // forced to capitals.
    EXPECT_TRUE(d.Tabella(ContBase::ID_TAB_CONTI)
                    ->GetListaViste()
                    .GetColonnaByNcd(1011)
                    .GetAttributo(TipoColonna::ATTR_MAIUSCOLO)
                    .isEmpty());
    EXPECT_FALSE(d.Tabella(ContBase::ID_TAB_CONTI)->GetColonnaByNcd(1011).GetDefCampo().maiuscolo);

    ASSERT_TRUE(d.app->EseguiModificaStruttura(QStringLiteral("conContiMaiuscolo")));
    EXPECT_EQ(d.app->ricalcoli, 1);
    EXPECT_FALSE(d.app->datiBaseConta.conContiMinuscolo);
    EXPECT_EQ(d.doc.Campo(ContBase::ID_TAB_CONTI, 1, 1011), QStringLiteral("BANK"));
    EXPECT_EQ(d.doc.Campo(ContBase::ID_TAB_MOVIMENTI, 0, 1350), QStringLiteral("BANK"));
    // Only code fields are converted. The description in 1012 keeps its small letters.
    EXPECT_EQ(d.doc.Campo(ContBase::ID_TAB_MOVIMENTI, 0, 1012), QStringLiteral("Sale"));
    EXPECT_TRUE(
        d.Tabella(ContBase::ID_TAB_MOVIMENTI)->GetColonnaByNcd(1350).GetDefCampo().maiuscolo);
    // The recalculation posted the transaction on the renamed account.
    EXPECT_EQ(d.doc.Campo(ContBase::ID_TAB_CONTI, 1, 1025), QStringLiteral("100.00"));
}

// The transaction of 20260105 lies before the lock date 20260131, so its codes may not be
// rewritten. The command still gives true and recalculates once, but bank stays bank and no undo
// step appears.
TEST(ModificaStruttura, upper_case_with_a_lock_date_changes_nothing_but_recalculates)
{
    Documento d(kDoppia);
    d.app->datiBaseConta.bloccoRegistrazioniData = QStringLiteral("20260131");
    // Recalculating with the lock date in place before the first save leaves the later
    // recalculation by the command nothing to alter in the bytes.
    d.app->Ricalcola();
    d.app->ricalcoli = 0;
    const QByteArray prima = d.Salvato();
    ASSERT_TRUE(d.app->EseguiModificaStruttura(QStringLiteral("conContiMaiuscolo")));
    EXPECT_EQ(d.app->ricalcoli, 1);
    EXPECT_EQ(d.Storia()->GetNumeroUndo(), 0);
    EXPECT_EQ(d.doc.Campo(ContBase::ID_TAB_CONTI, 1, 1011), QStringLiteral("bank"));
    EXPECT_EQ(d.Salvato(), prima);
}

// ---------------------------------------------------------------- undo

struct UndoCase
{
    const char *nome;
    const char *comando;
    TipoFileApp tipo;
};

// Holds the commands that leave an undo step. Adding and removing the budget and items tables is
// absent here because those commands warn that they cannot be cancelled; they are in kDomande.
const UndoCase kUndo[] = {
    {"addresses", "indirizziInTabContiAdd", kDoppia},
    {"vat_amount_type", "utenteModificaIvaImportoBaseIs", kDoppiaIva},
    {"datev", "addColDatev", kDoppia},
    {"upper_case", "conContiMaiuscolo", kDoppia},
    {"upper_case_vat_currencies", "conContiMaiuscolo", T(100, 130)},
    {"lower_case", "conContiMinuscolo", kDoppia},
    {"quantity", "colonnaQuantitaAggiungi", kDoppia},
    {"quantity_income_expense", "colonnaQuantitaAggiungi", kEntrateUscite},
};

class ModificaStrutturaUndo : public ::testing::TestWithParam<UndoCase>
{};

// One command must be exactly one undo step. Undoing it has to bring back rows, columns, views and
// saved flags together, since a single difference changes the bytes; redoing it has to give the
// same file as the command did.
TEST_P(ModificaStrutturaUndo, undo_saves_byte_identical_and_redo_repeats)
{
    const UndoCase &c = GetParam();
    std::unique_ptr<Documento> doppia;
    std::unique_ptr<contcassatest::DocCassa> cassa;
    StrumentiProva strumenti;
    QTemporaryDir dir;
    int n = 0;
    // These two pointers own nothing. They let the rest of the test work through ContBase
    // whichever of the two documents was built above.
    KorCartella *cartella = nullptr;
    ContBase *app = nullptr;
    // Group 100 gets the double-entry document. Any other group in kUndo is an income and expense
    // file, built by DocCassa.
    if (c.tipo.gruppo == 100) {
        doppia = std::make_unique<Documento>(c.tipo);
        cartella = doppia->doc.cartella.get();
        app = doppia->app;
    } else {
        cassa = std::make_unique<contcassatest::DocCassa>(c.tipo);
        cartella = cassa->cartella.get();
        app = cassa->app;
        // Documento does these steps in its constructor; for DocCassa they are done here, with the
        // recalculation last so that it sees the rows.
        TabelleCartella::CreaTabellaSyskey(*cartella);
        contcassatest::FixtureEntrateUscite(cartella);
        app->Ricalcola();
    }
    // Cleared for each case before the first save, so that the VAT command has something to turn
    // on and the undo is compared with the same starting state.
    app->datiBaseConta.utenteModificaIvaImportoBaseIs = false;
    const auto salvato = [&] {
        const QString nome = dir.filePath(QStringLiteral("u%1.ac2").arg(++n));
        EXPECT_TRUE(cartella->SalvaFile(nome, false, false));
        QFile file(nome);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    };
    const QByteArray prima = salvato();

    ASSERT_TRUE(app->EseguiModificaStruttura(QString::fromLatin1(c.comando)));
    const QByteArray dopo = salvato();
    ASSERT_NE(dopo, prima);
    ASSERT_EQ(cartella->GetStoriaUndo()->GetNumeroUndo(), 1);

    ASSERT_TRUE(cartella->GetStoriaUndo()->Annulla());
    EXPECT_EQ(salvato(), prima);
    ASSERT_TRUE(cartella->GetStoriaUndo()->Ripeti());
    EXPECT_EQ(salvato(), dopo);
}

INSTANTIATE_TEST_SUITE_P(Undo,
                         ModificaStrutturaUndo,
                         ::testing::ValuesIn(kUndo),
                         korvel::NomiCasi(&UndoCase::nome));

class ModificaStrutturaRifiuto : public ::testing::TestWithParam<ComandoCase>
{};

// A declined command still gives true: the result says that the name was known, not that something
// was changed. The question must come exactly once and before any change to the document.
TEST_P(ModificaStrutturaRifiuto, a_declined_question_leaves_the_save_byte_identical)
{
    const ComandoCase &c = GetParam();
    Documento d(c.tipo, c.budget);
    if (QByteArray(c.comando) == "tabItemsRimuovi") {
        // The yes answers live only in this block. Their destructor sets the dialogs to null, so
        // it has to run before the no answers are installed below, or it would remove those.
        RisposteInstallate si(true);
        ASSERT_TRUE(d.app->EseguiModificaStruttura(QStringLiteral("tabItemsAggiungi")));
    }
    RisposteInstallate no(false);
    const QByteArray prima = d.Salvato();
    ASSERT_TRUE(d.app->EseguiModificaStruttura(QString::fromLatin1(c.comando)));
    EXPECT_EQ(no.risposte.domande,
              QStringList{QStringLiteral(
                  "Warning: this operation cannot be cancelled. Still want to continue?")});
    EXPECT_EQ(d.Salvato(), prima);
    // The counter is not reset after the items table is added above, so for items_remove this also
    // requires that adding that table causes no recalculation.
    EXPECT_EQ(d.app->ricalcoli, 0);
}

const ComandoCase kDomande[] = {
    {"budget_add", "tabBudgetAdd", kDoppia, false, false},
    {"budget_remove", "tabBudgetRimuovi", kDoppia, true, false},
    {"items_add", "tabItemsAggiungi", kDoppia, false, false},
    {"items_remove", "tabItemsRimuovi", kDoppia, false, false},
};

INSTANTIATE_TEST_SUITE_P(Domande,
                         ModificaStrutturaRifiuto,
                         ::testing::ValuesIn(kDomande),
                         korvel::NomiCasi(&ComandoCase::nome));

// An undo step that refers to a removed table could no longer be applied. The test gives the
// budget one step, removes the table and expects the history to be empty. The budget pointer is
// not used after the command, as the table has left the document.
TEST(ModificaStruttura, removing_the_budget_forgets_its_undo_steps)
{
    RisposteInstallate si(true);
    Documento d(kDoppia, true);
    KDTabDati *budget = d.Tabella(ContBase::ID_TAB_BUDGET);
    ASSERT_NE(budget, nullptr);
    TipoRiga riga = Riga({{1012, "x"}});
    RigaList righe;
    righe.AppendRiga(riga, true);
    ASSERT_TRUE(d.doc.cartella->AggiungiRighe(budget, righe, true, AppMsg(AppMsg::NESSUNUNDODOPO)));
    // Makes sure that there is a step to forget. Without it the count of 0 below would prove
    // nothing.
    ASSERT_TRUE(d.Storia()->IsUndoTabella(budget));
    ASSERT_TRUE(d.app->EseguiModificaStruttura(QStringLiteral("tabBudgetRimuovi")));
    EXPECT_EQ(d.doc.cartella->GetDataUnit(ContBase::ID_TAB_BUDGET), nullptr);
    EXPECT_EQ(d.Storia()->GetNumeroUndo(), 0);
    EXPECT_FALSE(d.app->datiBaseConta.conTabBudget);
    EXPECT_EQ(d.app->ricalcoli, 1);
}

// ---------------------------------------------------------------- window

class FinestraRegistra : public QWidget
{
    Q_OBJECT

public:
    // Q_INVOKABLE enters the method in the meta-object, so it can be called by name without
    // knowing this class. Changing the name or the parameters would break such a call without a
    // compile error.
    Q_INVOKABLE void ShowKorDataUnit(KDTabDati *tabella, int riga, int colonna)
    {
        // Table number, row and column are joined into one text, so that a single comparison
        // covers the call and its arguments.
        mostrate << QStringLiteral("%1/%2/%3").arg(tabella->GetId()).arg(riga).arg(colonna);
    }
    QStringList mostrate;
};

class FinestreRegistra : public QObject
{
    Q_OBJECT

public:
    // Hands out its own member window, which stays owned by this object. The caller must not
    // delete it.
    Q_INVOKABLE QWidget *showKorWindow(KorCartella *cartella)
    {
        documenti << cartella;
        return &finestra;
    }
    QList<KorCartella *> documenti;
    FinestraRegistra finestra;
};

// Two commands run with a window manager, but only one window call is expected: tabBudgetAdd makes
// a new table, while indirizziInTabContiAdd only adds columns. The table is shown as 106/-1/0,
// that is table 106, row -1, column 0.
TEST(ModificaStruttura, a_new_table_is_shown_in_the_document_window)
{
    RisposteInstallate si(true);
    Documento d(kDoppia);
    // Without a window manager the command still runs.
    ASSERT_TRUE(d.app->EseguiModificaStruttura(QStringLiteral("tabItemsAggiungi")));
    ASSERT_NE(d.Tabella(ContBase::ID_TAB_ITEMS), nullptr);

    FinestreRegistra finestre;
    ToolMgr::SetWindowManager(&finestre);
    ASSERT_TRUE(d.app->EseguiModificaStruttura(QStringLiteral("tabBudgetAdd")));
    ASSERT_TRUE(d.app->EseguiModificaStruttura(QStringLiteral("indirizziInTabContiAdd")));
    // The manager is a local object, so it has to be taken out of ToolMgr before the test ends, or
    // a pointer to a destroyed object would remain.
    ToolMgr::SetWindowManager(nullptr);
    EXPECT_EQ(finestre.documenti, QList<KorCartella *>{d.doc.cartella.get()});
    EXPECT_EQ(finestre.finestra.mostrate, QStringList{QStringLiteral("106/-1/0")});
    EXPECT_TRUE(d.app->datiBaseConta.conTabBudget);
}

// ---------------------------------------------------------------- budget conversion

struct BudgetCase
{
    const char *nome;
    const char *conto;
    // Goes into field 1024 of the account. The amount of the budget row is the budget less this
    // value; an empty text counts as zero.
    const char *apertura;
    const char *budget;
    int campo;          // where the code goes; 0: no row
    const char *codice; // as written there
    const char *importo;
};

// The sign of budget less opening decides where the code goes. For 1000, 800 - 1000 = -200 gives
// 1351 with 200.00, and 800 - 100 = 700 gives 1350 with 700.00. A cost centre keeps its one field
// and takes a minus instead: for ,20 the sum 50 - 70 = -20 gives -20 in 1021. The amount is
// written without sign.
const BudgetCase kBudget[] = {
    {"account_below_opening", "1000", "1000", "800", 1351, "1000", "200.00"},
    {"account_above_opening", "1000", "100", "800", 1350, "1000", "700.00"},
    {"cost_centre_2_above", ",20", "", "50", 1021, "20", "50.00"},
    {"cost_centre_2_below", ",20", "70", "50", 1021, "-20", "20.00"},
    {"cost_centre_1_below", ".7", "", "-5", 1020, "-7", "5.00"},
    {"no_budget", "1000", "1000", "", 0, "", ""},
    {"segment", ":a", "", "50", 0, "", ""},
};

class ConvertiBudgetContiCasi : public ::testing::TestWithParam<BudgetCase>
{};

TEST_P(ConvertiBudgetContiCasi, a_budget_becomes_a_budget_row)
{
    const BudgetCase &c = GetParam();
    Documento d(kDoppia, true);
    KDTabDati *budget = d.Tabella(ContBase::ID_TAB_BUDGET);
    // The new row is added at the end, so the old number of rows is also its index.
    const int righePrima = budget->GetNumeroRighe();
    RigaList conti;
    conti.AppendRiga(Riga({{1011, c.conto}, {1012, "Desc"}, {1024, c.apertura}, {1035, c.budget}}),
                     true);
    d.app->ConvertiBudgetConti(conti, false);
    // An account without a budget and a segment (:a) add no row, so there is nothing more to read.
    if (c.campo == 0) {
        EXPECT_EQ(budget->GetNumeroRighe(), righePrima);
        return;
    }
    ASSERT_EQ(budget->GetNumeroRighe(), righePrima + 1);
    const TipoRiga riga = d.doc.RigaDi(ContBase::ID_TAB_BUDGET, righePrima);
    EXPECT_EQ(riga.CampoDatiGetString(c.campo), QString::fromLatin1(c.codice));
    EXPECT_EQ(riga.CampoDatiGetString(1352), QString::fromLatin1(c.importo));
    EXPECT_EQ(riga.CampoDatiGetString(1010), QStringLiteral("20260101"));
    // The description starts with the code as it stands in the account table, prefix included: ,20
    // Desc, although 1021 holds only 20.
    EXPECT_EQ(riga.CampoDatiGetString(1012),
              QString::fromLatin1(c.conto) + QStringLiteral(" Desc"));
    // The code may stand in one field only. A second one would book the same budget twice. 1022 is
    // in the list although no case expects it to be filled.
    for (int altro : {1350, 1351, 1020, 1021, 1022}) {
        if (altro != c.campo) {
            EXPECT_TRUE(riga.CampoDatiGetString(altro).isEmpty()) << altro;
        }
    }
    // The conversion leaves no undo step of its own. It runs as part of tabBudgetAdd, which warns
    // that it cannot be cancelled.
    EXPECT_EQ(d.Storia()->GetNumeroUndo(), 0);
}

INSTANTIATE_TEST_SUITE_P(Budget,
                         ConvertiBudgetContiCasi,
                         ::testing::ValuesIn(kBudget),
                         korvel::NomiCasi(&BudgetCase::nome));

TEST(ConvertiBudgetConti, without_a_budget_table_nothing_happens)
{
    Documento d(kDoppia);
    RigaList conti;
    conti.AppendRiga(Riga({{1011, "1000"}, {1035, "800"}}), true);
    d.app->ConvertiBudgetConti(conti, false);
    EXPECT_EQ(d.Tabella(ContBase::ID_TAB_BUDGET), nullptr);
}

TEST(ConvertiBudgetConti, income_and_expense_rows_use_income_expenses_and_category)
{
    StrumentiProva strumenti;
    contcassatest::DocCassa doc(kEntrateUscite, true);
    doc.app->datiBaseConta.dataInizio = QStringLiteral("20260101");
    KDTabDati *budget = doc.Tab(ContBase::ID_TAB_BUDGET);
    ASSERT_NE(budget, nullptr);
    const int prima = budget->GetNumeroRighe();
    RigaList righe;
    righe.AppendRiga(Riga({{1011, "4000"}, {1012, "Rent"}, {1035, "-300"}}), true);
    righe.AppendRiga(Riga({{1011, ".5"}, {1012, "Project"}, {1035, "40"}}), true);
    // The second argument is true for the rows of an income and expense file; the double-entry
    // tests pass false.
    doc.app->ConvertiBudgetConti(righe, true);
    ASSERT_EQ(budget->GetNumeroRighe(), prima + 2);
    TipoRiga r;
    budget->GetRiga(prima, r);
    EXPECT_EQ(r.CampoDatiGetString(1350), QStringLiteral("4000"));
    EXPECT_EQ(r.CampoDatiGetString(1352), QStringLiteral("300.00"));
    EXPECT_TRUE(r.CampoDatiGetString(1351).isEmpty());
    budget->GetRiga(prima + 1, r);
    EXPECT_EQ(r.CampoDatiGetString(1020), QStringLiteral(".5"));
    EXPECT_EQ(r.CampoDatiGetString(1351), QStringLiteral("40.00"));
}

// The two rates differ so that the result shows which was used: 500 x 1.25 = 625.00 at the opening
// rate, while the current rate 1.10 would give 550.00. The account in the basic currency keeps its
// amount, 80.00 in both.
TEST(ConvertiBudgetConti, a_foreign_currency_account_converts_at_the_opening_rate)
{
    Documento d(kDoppiaDivise, true);
    d.doc.ImpostaDivisaBase(QStringLiteral("CHF"));
    KDTabDati *cambi = d.Tabella(ContBase::ID_TAB_CAMBI);
    ASSERT_NE(cambi, nullptr);
    RigaList &righeCambi = cambi->GetRigaList(RigaList::IdListaBase);
    righeCambi.Clear();
    righeCambi.AppendRiga(Riga({{StoricoCambi::CD_CAMBI_ID_SIGLA_DIVISA, "EUR"},
                                {StoricoCambi::CD_CAMBI_MOLT, "1"},
                                {StoricoCambi::CD_CAMBI_CAMBIO, "1.10"},
                                {StoricoCambi::CD_CAMBI_APER, "1.25"}}),
                          true);
    KDTabDati *budget = d.Tabella(ContBase::ID_TAB_BUDGET);
    const int prima = budget->GetNumeroRighe();
    RigaList conti;
    conti.AppendRiga(Riga({{1011, "1020"}, {1012, "Euro bank"}, {1050, "EUR"}, {1035, "500"}}),
                     true);
    conti.AppendRiga(Riga({{1011, "1000"}, {1012, "Cash"}, {1050, "CHF"}, {1035, "80"}}), true);
    d.app->ConvertiBudgetConti(conti, false);
    ASSERT_EQ(budget->GetNumeroRighe(), prima + 2);
    TipoRiga r;
    budget->GetRiga(prima, r);
    EXPECT_EQ(r.CampoDatiGetString(1352), QStringLiteral("500.00"));
    EXPECT_EQ(r.CampoDatiGetString(1370), QStringLiteral("EUR"));
    // Basic to currency at the opening rate, as the exchange rates convert.
    EXPECT_EQ(r.CampoDatiGetString(1371), QStringLiteral("625.00"));
    // Compared as a number, so the count of decimals in the text does not matter. 1.25 has an
    // exact binary form, which makes the equality reliable.
    EXPECT_EQ(r.CampoDatiGetString(1372).toDouble(), 1.25);
    budget->GetRiga(prima + 1, r);
    EXPECT_EQ(r.CampoDatiGetString(1370), QStringLiteral("CHF"));
    EXPECT_EQ(r.CampoDatiGetString(1371), QStringLiteral("80.00"));
}

// Follows a budget through the whole command. Cash opens with 500 and gets a budget of 800, so 800
// - 500 = 300.00 is placed on 1000 in field 1350.
TEST(ModificaStruttura, adding_the_budget_table_converts_the_account_budgets)
{
    RisposteInstallate si(true);
    Documento d(kDoppia);
    d.Tabella(ContBase::ID_TAB_CONTI)->CampoDatiSet(0, 1035, QStringLiteral("800"));
    ASSERT_TRUE(d.app->EseguiModificaStruttura(QStringLiteral("tabBudgetAdd")));
    KDTabDati *budget = d.Tabella(ContBase::ID_TAB_BUDGET);
    ASSERT_NE(budget, nullptr);
    ASSERT_EQ(budget->GetNumeroRighe(), 2); // the empty row of the new table, then the budget
    EXPECT_EQ(d.doc.Campo(ContBase::ID_TAB_BUDGET, 1, 1350), QStringLiteral("1000"));
    EXPECT_EQ(d.doc.Campo(ContBase::ID_TAB_BUDGET, 1, 1352), QStringLiteral("300.00"));
    // Once the table exists the budget comes from its rows, so column 1035 of the accounts is
    // closed to the user. Removing the table has to open it again, as checked at the end.
    EXPECT_TRUE(d.Tabella(ContBase::ID_TAB_CONTI)->GetColonnaByNcd(1035).IsDiSistemaProtetto());
    for (const Vista &vista : d.Tabella(ContBase::ID_TAB_CONTI)->GetListaViste().GetViste()) {
        // The protection must reach the column in each view as well. Views without 1035 are passed
        // over.
        if (vista.NcdExist(1035)) {
            EXPECT_TRUE(vista.GetColonnaByNcd(1035).IsDiSistemaProtetto()) << vista.GetNrVista();
        }
    }
    EXPECT_TRUE(d.app->datiBaseConta.conTabBudget);
    EXPECT_EQ(d.app->ricalcoli, 1);

    ASSERT_TRUE(d.app->EseguiModificaStruttura(QStringLiteral("tabBudgetRimuovi")));
    EXPECT_FALSE(d.Tabella(ContBase::ID_TAB_CONTI)->GetColonnaByNcd(1035).IsDiSistemaProtetto());
    EXPECT_EQ(d.app->ricalcoli, 2);
}

TEST(ModificaStruttura, an_income_and_expense_file_gets_its_own_budget_table)
{
    RisposteInstallate si(true);
    StrumentiProva strumenti;
    contcassatest::DocCassa doc(kEntrateUscite);
    TabelleCartella::CreaTabellaSyskey(*doc.cartella);
    contcassatest::FixtureEntrateUscite(doc.cartella.get());
    doc.app->datiBaseConta.dataInizio = QStringLiteral("20260101");
    // A budget of 250 on the first category is positive, so it is expected in 1351 of the last
    // budget row, with the code of the category in 1350.
    doc.Tab(ContBase::ID_TAB_CATEGORIE)->CampoDatiSet(0, 1035, QStringLiteral("250"));
    const QString categoria =
        doc.Tab(ContBase::ID_TAB_CATEGORIE)->GetRighe().At(0).CampoDatiGetString(1011);
    // An empty code would match budget rows that have no code, and the search below would prove
    // nothing.
    ASSERT_FALSE(categoria.isEmpty());
    ASSERT_TRUE(doc.app->EseguiModificaStruttura(QStringLiteral("tabBudgetAdd")));
    KDTabDati *budget = doc.Tab(ContBase::ID_TAB_BUDGET);
    ASSERT_NE(budget, nullptr);
    EXPECT_TRUE(budget->NcdExist(1350));
    EXPECT_TRUE(doc.app->datiBaseConta.conTabBudget);
    EXPECT_EQ(budget->GetRighe().TrovaRigaDa(1350, categoria, 0), budget->GetNumeroRighe() - 1);
    EXPECT_EQ(budget->GetRighe().At(budget->GetNumeroRighe() - 1).CampoDatiGetString(1351),
              QStringLiteral("250.00"));
}

// View 21 must exist under the name Address and show the account, its description and the address
// fields, but not the opening amount in 1024.
TEST(ModificaStruttura, the_address_view_shows_the_address_columns)
{
    Documento d(kDoppia);
    ASSERT_TRUE(d.app->EseguiModificaStruttura(QStringLiteral("indirizziInTabContiAdd")));
    EXPECT_TRUE(d.app->datiBaseConta.conIndirizziInTabConti);
    const ListaViste &viste = d.Tabella(ContBase::ID_TAB_CONTI)->GetListaViste();
    ASSERT_TRUE(viste.EsisteVista(21));
    const Vista vista = viste.GetVista(21);
    EXPECT_EQ(vista.GetNomeVista(), QStringLiteral("Address"));
    for (int ncd : {1011, 1012, 1100, 1101, 1107, 1110})
        EXPECT_TRUE(vista.GetColonnaByNcd(ncd).IsVisible()) << ncd;
    EXPECT_FALSE(vista.GetColonnaByNcd(1024).IsVisible());
    // The other views keep the address columns hidden.
    EXPECT_FALSE(viste.GetVista(1).GetColonnaByNcd(1100).IsVisible());
}

TEST(ModificaStruttura, quantity_columns_follow_their_columns_in_both_kinds)
{
    const auto ordine = [](const KDTabDati *t) {
        QList<int> ncd;
        // Kept in a local variable so that the view lives through the loop over its columns.
        const Vista vista = t->GetListaViste().GetVista(1);
        for (const TipoColonna &c : vista.GetColonne())
            ncd << c.GetNrCampoDati();
        return ncd;
    };
    // True when ncd comes directly after precedente in view 1. An index above 0 is required
    // because -1 means that the column is missing and 0 that nothing stands before it; at() would
    // be out of range in both cases.
    const auto dopo = [&](const KDTabDati *t, int ncd, int precedente) {
        const QList<int> o = ordine(t);
        return o.indexOf(ncd) > 0 && o.at(o.indexOf(ncd) - 1) == precedente;
    };
    Documento d(kDoppia);
    ASSERT_TRUE(d.app->EseguiModificaStruttura(QStringLiteral("colonnaQuantitaAggiungi")));
    EXPECT_TRUE(d.app->datiBaseConta.conColonneQuantita);
    // The columns form a chain, 1357, 1035, 1036, 1037, with 1038 apart after 1032. The account
    // card needs the same order as the transactions.
    for (int id : {ContBase::ID_TAB_MOVIMENTI, ContBase::ID_TAB_SCHEDACONTO}) {
        const KDTabDati *t = d.Tabella(id);
        EXPECT_TRUE(dopo(t, 1038, 1032)) << id;
        EXPECT_TRUE(dopo(t, 1035, 1357)) << id;
        EXPECT_TRUE(dopo(t, 1036, 1035)) << id;
        EXPECT_TRUE(dopo(t, 1037, 1036)) << id;
    }

    StrumentiProva strumenti;
    contcassatest::DocCassa cassa(kEntrateUscite);
    ASSERT_TRUE(cassa.app->EseguiModificaStruttura(QStringLiteral("colonnaQuantitaAggiungi")));
    EXPECT_TRUE(dopo(cassa.Tab(ContBase::ID_TAB_MOVIMENTI), 1035, 1026));
}

// A file whose quantity flag is on without the columns (made before new files
// got them) gets them from the command all the same.
TEST(ModificaStruttura, the_quantity_command_adds_the_missing_columns_whatever_the_flag)
{
    Documento d(kDoppia);
    d.app->datiBaseConta.conColonneQuantita = true;
    // Confirms the contradiction between flag and columns that the test is about. If new documents
    // came with 1035, the test would pass without the command doing anything.
    ASSERT_FALSE(d.Tabella(ContBase::ID_TAB_MOVIMENTI)->NcdExist(1035));
    ASSERT_TRUE(d.app->EseguiModificaStruttura(QStringLiteral("colonnaQuantitaAggiungi")));
    for (int id : {ContBase::ID_TAB_MOVIMENTI, ContBase::ID_TAB_SCHEDACONTO})
        for (int ncd : {1038, 1035, 1036, 1037})
            EXPECT_TRUE(d.Tabella(id)->NcdExist(ncd)) << id << " " << ncd;
}

TEST(ModificaStruttura, upper_case_converts_every_row_list_and_undo_gives_them_back)
{
    Documento d(kDoppia);
    KDTabDati *movimenti = d.Tabella(ContBase::ID_TAB_MOVIMENTI);
    // List 3 is a second row list of the same table, beside the base list. Its codes must be
    // converted too, or the rows would refer to an account that no longer exists under that name.
    movimenti->GetRigaList(3).AppendRiga(Riga({{1350, "bank"}, {1012, "archived"}}), true);
    d.app->datiBaseConta.conContiMinuscolo = true;
    ASSERT_TRUE(d.app->EseguiModificaStruttura(QStringLiteral("conContiMaiuscolo")));
    EXPECT_EQ(movimenti->GetRigaList(3).At(0).CampoDatiGetString(1350), QStringLiteral("BANK"));
    EXPECT_EQ(movimenti->GetRigaList(3).At(0).CampoDatiGetString(1012), QStringLiteral("archived"));
    ASSERT_TRUE(d.Storia()->Annulla());
    EXPECT_EQ(movimenti->GetRigaList(3).At(0).CampoDatiGetString(1350), QStringLiteral("bank"));
    EXPECT_EQ(d.doc.Campo(ContBase::ID_TAB_CONTI, 1, 1011), QStringLiteral("bank"));
    // The undo step covers the flag as well as the rows. Otherwise the file would hold small
    // letters while claiming capitals.
    EXPECT_TRUE(d.app->datiBaseConta.conContiMinuscolo);
}

// Covers the case where column 1131 is absent and not merely closed. It has to be inserted right
// after 1111 in view 1 of the three tables, open to the user, and undo has to take it out again.
TEST(ModificaStruttura, a_missing_vat_amount_type_column_is_inserted_open_to_the_user)
{
    Documento d(kDoppiaIva);
    d.app->datiBaseConta.utenteModificaIvaImportoBaseIs = false;
    const std::initializer_list<int> tabelle = {
        ContBase::ID_TAB_MOVIMENTI, ContBase::ID_TAB_RIASSUNTOIVA, ContBase::ID_TAB_SCHEDACONTO};
    for (int id : tabelle) {
        // The view list is copied, changed and set back, which leaves the tables without the
        // column before the reference save is made.
        ListaViste viste = d.Tabella(id)->GetListaViste();
        viste.RimuoviCampo(1131);
        d.Tabella(id)->SetListaViste(viste);
    }
    const QByteArray prima = d.Salvato();
    ASSERT_TRUE(d.app->EseguiModificaStruttura(QStringLiteral("utenteModificaIvaImportoBaseIs")));
    EXPECT_TRUE(d.app->datiBaseConta.utenteModificaIvaImportoBaseIs);
    for (int id : tabelle) {
        const ListaViste &viste = d.Tabella(id)->GetListaViste();
        ASSERT_TRUE(viste.NcdExist(1131)) << id;
        EXPECT_FALSE(viste.GetColonnaByNcd(1131).IsDiSistemaProtetto()) << id;
        const Vista vista = viste.GetVista(1);
        EXPECT_EQ(vista.GetPosByNcd(1131), vista.GetPosByNcd(1111) + 1) << id;
    }
    EXPECT_TRUE(d.Tabella(ContBase::ID_TAB_MOVIMENTI)
                    ->GetListaViste()
                    .GetVista(14)
                    .GetColonnaByNcd(1131)
                    .IsVisible());
    ASSERT_TRUE(d.Storia()->Annulla());
    EXPECT_EQ(d.Salvato(), prima);
}

// ---------------------------------------------------------------- DATEV

TEST(ModificaStrutturaDatev, with_both_fields_nothing_is_added_and_the_views_stay)
{
    Documento d(kDoppia);
    // The result is 1 when the columns are added and also when they are already there, so it
    // cannot be used to tell whether something changed. The undo count and the views show that.
    ASSERT_EQ(d.app->AggiungiColonneDatev(), 1);
    ASSERT_EQ(d.Storia()->GetNumeroUndo(), 1);
    KDTabDati *conti = d.Tabella(ContBase::ID_TAB_CONTI);
    // A copy and not a reference: a reference would follow later changes and the comparisons below
    // would always hold.
    const ListaViste viste = conti->GetListaViste();
    // Also with the flag cleared: the columns are there, the views stay.
    d.app->datiBaseConta.conColonneDatev = false;
    EXPECT_TRUE(d.app->EseguiModificaStruttura(QStringLiteral("addColDatev")));
    EXPECT_EQ(conti->GetListaViste(), viste);
    EXPECT_TRUE(d.app->datiBaseConta.conColonneDatev);
    d.app->datiBaseConta.conColonneDatev = true;
    EXPECT_EQ(d.app->AggiungiColonneDatev(), 1);
    EXPECT_EQ(conti->GetListaViste(), viste);
}

// Starts from a file with one of the two fields, hidden and under the number 5000. The command
// must recognise it by its XML name and show it in view 18, and add only DatevAuto.
TEST(ModificaStrutturaDatev, only_the_account_field_there_is_shown_and_the_other_added)
{
    Documento d(kDoppia);
    KDTabDati *conti = d.Tabella(ContBase::ID_TAB_CONTI);
    TipoColonna account(QStringLiteral("DatevAccount"), 5000, TipoDefCampo(TipoDefCampo::TESTO));
    account.SetVisible(false);
    conti->AggiungiCampo(account);
    ASSERT_TRUE(conti->EsisteNomeXml(QStringLiteral("DatevAccount")));
    ASSERT_FALSE(d.app->HasColonneDatev());

    ASSERT_TRUE(d.app->EseguiModificaStruttura(QStringLiteral("addColDatev")));
    EXPECT_TRUE(d.app->HasColonneDatev());
    EXPECT_TRUE(d.app->datiBaseConta.conColonneDatev);
    const Vista vista = conti->GetListaViste().GetVista(18);
    EXPECT_TRUE(vista.GetColonnaByNcd(5000).IsVisible());
    // The command chooses the number of the new field, so it is looked up by name. It must be at
    // least 4096 and must not collide with the 5000 already taken.
    const int automatico = conti->TrovaNcdDaNomeXml(QStringLiteral("DatevAuto"));
    EXPECT_GE(automatico, 4096);
    EXPECT_NE(automatico, 5000);
    EXPECT_TRUE(vista.GetColonnaByNcd(automatico).IsVisible());
    // One field of that name each.
    int nomi = 0;
    for (const TipoColonna &colonna : conti->GetListaViste().GetCampi().GetColonne())
        nomi += colonna.GetNomeCampoXML() == QLatin1String("DatevAccount");
    EXPECT_EQ(nomi, 1);
}

// ---------------------------------------------------------------- row operations

TEST(ModificaStrutturaRighe, calculated_fields_leave_the_row)
{
    // The values sit at the edges of the cleared range: 1350 and 1499 are the first and last
    // fields emptied, 1349 and 1500 are the neighbours that must survive.
    TipoRiga riga = Riga({{1349, "a"}, {1350, "b"}, {1420, "c"}, {1499, "d"}, {1500, "e"}});
    ContBase::AzzeraCampiCalcolati(riga);
    EXPECT_EQ(riga.CampoDatiGetString(1349), QStringLiteral("a"));
    EXPECT_TRUE(riga.CampoDatiGetString(1350).isEmpty());
    EXPECT_TRUE(riga.CampoDatiGetString(1420).isEmpty());
    EXPECT_TRUE(riga.CampoDatiGetString(1499).isEmpty());
    EXPECT_EQ(riga.CampoDatiGetString(1500), QStringLiteral("e"));
}

TEST(ModificaStrutturaRighe, sections_after_a_marker_row_are_removed_the_others_starred)
{
    contbasetest::DocumentoProva doc(kDoppia, {ContBase::ID_TAB_CONTI});
    KDTabDati *conti = doc.cartella->GetDataUnit(ContBase::ID_TAB_CONTI);
    // Only positive numbers change. 1 follows * and 4 follows **, so both are emptied; 2, 3 and 5
    // do not follow a marker and become *. The empty section, 0, -1 and the markers themselves
    // stay as they are.
    for (const char *sezione : {"*", "1", "2", "", "3", "0", "**", "4", "-1", "5"})
        contbasetest::Aggiungi(doc.cartella.get(), ContBase::ID_TAB_CONTI, Riga({{4, sezione}}));
    ContBase::SegnaSezioniAsterisco(conti);
    // A missing table is accepted and does nothing, so callers need not check for it first.
    ContBase::SegnaSezioniAsterisco(nullptr);
    EXPECT_EQ(contbasetest::Valori(doc.cartella.get(), ContBase::ID_TAB_CONTI, 4),
              (QStringList{QStringLiteral("*"),
                           QString(),
                           QStringLiteral("*"),
                           QString(),
                           QStringLiteral("*"),
                           QStringLiteral("0"),
                           QStringLiteral("**"),
                           QString(),
                           QStringLiteral("-1"),
                           QStringLiteral("*")}));
}

} // namespace

#include "contbase_modificastruttura_test.moc"
