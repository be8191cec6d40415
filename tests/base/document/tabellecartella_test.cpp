/*
 * Exercises the operations of TabelleCartella that add, copy, derive, edit and remove the tables
 * of a document, and the one that brings older files up to date. Tests in the suite run on a
 * fixture that holds an empty KorCartella and two scripted dialogs, which are registered globally
 * for the length of the test. A test loads the answers into the scripts, calls the operation, then
 * checks the returned pointer, the tables now in the document, the undo history and what the
 * dialogs recorded. Parameterised suites run the same body over a table of cases.
 */
#include "base/document/tabellecartella.h"

#include "base/table/basecolumns.h"
#include "base/services/idialoghi.h"
#include "base/document/idialoghitabelle.h"
#include "base/table/kdtabdati.h"
#include "base/services/koraction.h"
#include "base/document/korcartella.h"
#include "base/document/listaoperazioniundo.h"
#include "base/table/listaviste.h"
#include "base/document/operazioneundo.h"
#include "base/document/parametricartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/storiaundo.h"
#include "base/table/tipocolonna.h"
#include "base/services/toolmgr.h"
#include "base/table/vista.h"
#include "system/apptext.h"
#include "system/cstringtesto.h"

#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <deque>
#include <vector>
#include "tests/support/casename.h"

namespace {

// Answers the question and text boxes from a script: questions with one flag,
// text boxes with queued names (an exhausted queue cancels).
class DialoghiScript : public DialoghiNulli
{
public:
    // The count goes up whatever the answer, so a test can tell a refused question from one that
    // was not asked.
    bool questionMsg(const TextMsgBase &) override
    {
        ++domande;
        return conferma;
    }
    // Requests are counted before the queue is looked at, so a cancelled one counts too. On cancel
    // testo is left as the caller passed it.
    bool getText(const QString &, QString &testo) override
    {
        ++richiesteTesto;
        if (nomi.empty())
            return false;
        testo = nomi.front();
        nomi.pop_front();
        return true;
    }

    bool conferma = true;
    int domande = 0;
    int richiesteTesto = 0;
    std::deque<QString> nomi;
};

// Plays the two table dialogs: it records the arguments a test wants to check and hands back the
// prepared answer.
class DialoghiTabelleScript : public IDialoghiTabelle
{
public:
    bool SceltaLista(const QString &t,
                     const QString &h,
                     const QList<QPair<QString, QString>> &valori,
                     bool mostraTesto,
                     QStringList &selezionati) override
    {
        titolo = t;
        helpId = h;
        offerti = valori;
        testoMostrato = mostraTesto;
        // Filled even when accetta is false, so a caller that ignored the return value would act
        // on a cancelled choice and the refusal test would notice.
        selezionati = scelti;
        return accetta;
    }
    // Of the arguments, just the table id is recorded; the other inputs are ignored.
    bool ListaTabelle(KorAction *,
                      int idTabella,
                      int,
                      QWidget *,
                      QMap<int, StruTabelleModificate> &modificate) override
    {
        tabellaChiesta = idTabella;
        modificate = risposta;
        return accetta;
    }

    // Shared answer of both dialogs, true being OK and false Cancel.
    bool accetta = true;
    QStringList scelti;
    // Keyed by table id. Keys with no table in the document are allowed and used on purpose.
    QMap<int, StruTabelleModificate> risposta;
    QString titolo;
    QString helpId;
    QList<QPair<QString, QString>> offerti;
    // Starts as true so that a later false can only come from the argument of SceltaLista.
    bool testoMostrato = true;
    int tabellaChiesta = 0;
};

// Application object that logs the calls the table code makes to it and reports success.
class AppVersione : public KorAction
{
public:
    explicit AppVersione(KorCartella *cartella)
        : KorAction(cartella, nullptr)
    {}
    void SetVersioneDati(int versione) override { versioni.push_back(versione); }
    bool AggiornaDopoLettura() override { return true; }
    bool CreaTabelle(const ParametriNuovaCartella &) override
    {
        ++tabelleCreate;
        return true;
    }

    // Values in call order; an empty vector means SetVersioneDati was not called.
    std::vector<int> versioni;
    int tabelleCreate = 0;
};

// Fixture for all the tests here. The helpers below put tables straight into cartella, without
// going through TabelleCartella, so that the code under test does not build its own starting
// state.
class TabelleCartellaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The registered pointers refer to members of this fixture, so they are valid only while
        // it lives.
        ToolMgr::SetDialoghi(&dialoghi);
        IDialoghiTabelle::Set(&dialoghiTabelle);
    }
    void TearDown() override
    {
        // The registrations are global and outlast the test. Clearing them here, before the
        // members are destroyed, keeps the next user from calling a dead dialog.
        ToolMgr::SetDialoghi(nullptr);
        IDialoghiTabelle::Set(nullptr);
    }

    // Adds a bare table with no view or row set. Without a name it takes one from the id, so
    // Tabella(100) is called "T100", and the XML name is the same text. The table is handed to
    // cartella, and the tests go on using the returned pointer without deleting it.
    KDTabDati *Tabella(int id, const QString &nome = QString())
    {
        auto *tabella = new KDTabDati(&cartella, id);
        tabella->SetNome(nome.isEmpty() ? QStringLiteral("T%1").arg(id) : nome);
        tabella->SetNomeXml(tabella->GetNome());
        cartella.AggiungiDataUnit(tabella);
        return tabella;
    }

    // A table with view 1 ("Base") of columns 1 and 2 and rows in lists 1 to 3.
    KDTabDati *TabellaConRighe(int id)
    {
        KDTabDati *tabella = Tabella(id);
        BaseColumns::CreaVistaBase(*tabella,
                                   {BaseColumns::CD_BASE_INDEX, BaseColumns::CD_BASE_SYSCOD},
                                   ParametriColonne(CArrotonda()));
        // Both the view set and the view are local copies, so the new name reaches the table only
        // through SetVista and then SetListaViste. The name matters: ModificaTabelle passes over
        // tables whose first view has none.
        ListaViste viste = tabella->GetListaViste();
        Vista base = viste.GetVista(1);
        base.SetNomeVista(QStringLiteral("Base"), false);
        viste.SetVista(base);
        tabella->SetListaViste(viste);
        tabella->SetNcdChiave1(BaseColumns::CD_BASE_SYSCOD);
        // List n gets n rows, so a row count alone tells which list was copied. List 3, for
        // example, holds L3R0, L3R1 and L3R2.
        for (int lista = 1; lista <= 3; ++lista) {
            RigaList righe;
            righe.idLista = lista;
            for (int i = 0; i < lista; ++i) {
                TipoRiga riga;
                riga.campiDati.SetValore(BaseColumns::CD_BASE_SYSCOD,
                                         QStringLiteral("L%1R%2").arg(lista).arg(i));
                righe.AppendRiga(riga, true);
            }
            tabella->SetRigaList(righe);
        }
        return tabella;
    }

    // Field numbers in column order, so comparing two results checks the order as well as the set.
    static QList<int> Ncd(const Vista &vista)
    {
        QList<int> ncd;
        for (const TipoColonna &colonna : vista.GetColonne())
            ncd << colonna.GetNrCampoDati();
        return ncd;
    }

    DialoghiScript dialoghi;
    DialoghiTabelleScript dialoghiTabelle;
    // Declared last and therefore destroyed first, while the dialog scripts still exist.
    KorCartella cartella;
};

// ---- User tables and copies --------------------------------------------------

struct IdUtenteCase
{
    // Ids put into the document before the call.
    std::vector<int> presenti;
    int atteso; // 0: refused
};

class TabelleCartellaIdUtente : public TabelleCartellaTest,
                                public ::testing::WithParamInterface<IdUtenteCase>
{};

TEST_P(TabelleCartellaIdUtente, takes_the_first_free_user_id)
{
    for (const int id : GetParam().presenti)
        Tabella(id);
    KDTabDati *nuova =
        TabelleCartella::AggiungiTabellaUtente(cartella, QStringLiteral("Nuova"), QString());
    ASSERT_TRUE(nuova);
    EXPECT_EQ(nuova->GetId(), GetParam().atteso);
}

// The second case shows that a gap is filled: with 20000 and 20002 taken the answer is 20001, not
// 20003. In the last one 22000 belongs to the range used for copies and does not push the new id
// upwards.
INSTANTIATE_TEST_SUITE_P(Id,
                         TabelleCartellaIdUtente,
                         ::testing::Values(IdUtenteCase{{}, 20000},
                                           IdUtenteCase{{20000, 20002}, 20001},
                                           IdUtenteCase{{20001}, 20000},
                                           IdUtenteCase{{20000, 22000}, 20001}),
                         korvel::NomiCasi(&IdUtenteCase::atteso));

// Fills the whole user range, both ends included, and expects a null result with nothing added.
TEST_F(TabelleCartellaTest, user_table_is_refused_when_every_user_id_is_taken)
{
    for (int id = KorCartella::IdPrimaTabellaUtente; id <= KorCartella::IdUltimaTabellaUtente; ++id)
        Tabella(id);
    const int numero = cartella.GetNumeroDataUnit();
    EXPECT_EQ(TabelleCartella::AggiungiTabellaUtente(cartella, QStringLiteral("X"), QString()),
              nullptr);
    EXPECT_EQ(cartella.GetNumeroDataUnit(), numero);
    // The loop reached IdUltimaTabellaUtente, so finding no 21999 proves that the user range stops
    // below it. Copies start at 22000.
    EXPECT_EQ(cartella.TrovaDataUnitId(21999), nullptr);
}

TEST_F(TabelleCartellaTest, user_table_has_base_view_one_empty_row_and_marks_document)
{
    KDTabDati *tabella = TabelleCartella::AggiungiTabellaUtente(
        cartella, QStringLiteral("My table"), QStringLiteral("My table"));
    ASSERT_TRUE(tabella);
    EXPECT_EQ(tabella->GetNome(), QStringLiteral("My table"));
    // Compared with the output of GetValidIdName instead of a literal, so the check follows the
    // rules of that function for a name with a space.
    EXPECT_EQ(tabella->GetNomeXml(), CStringTesto::GetValidIdName(QStringLiteral("My table")));
    EXPECT_EQ(tabella->GetNumeroRighe(), 1);
    EXPECT_TRUE(tabella->IsSalvaDati());
    EXPECT_TRUE(tabella->IsVisibile());
    EXPECT_EQ(tabella->GetOrdine(), 1000);
    const Vista base = tabella->GetListaViste().GetVista(1);
    EXPECT_TRUE(base.IsDiSistema());
    EXPECT_EQ(Ncd(base), (QList<int>{1, 2, 4, 100, 102}));
    EXPECT_TRUE(cartella.IsModificata());
}

// An existing name is not an error: the caller gets the table that has it, even one outside the
// user range such as 30. A match through either argument is enough, and with both of them empty
// there is nothing to create, so the result is null.
TEST_F(TabelleCartellaTest, user_table_with_a_known_name_returns_that_table)
{
    KDTabDati *esistente = Tabella(30, QStringLiteral("Clienti"));
    const int numero = cartella.GetNumeroDataUnit();
    EXPECT_EQ(
        TabelleCartella::AggiungiTabellaUtente(cartella, QStringLiteral("Clienti"), QString()),
        esistente);
    EXPECT_EQ(
        TabelleCartella::AggiungiTabellaUtente(cartella, QString(), QStringLiteral("Clienti")),
        esistente);
    EXPECT_EQ(TabelleCartella::AggiungiTabellaUtente(cartella, QString(), QString()), nullptr);
    EXPECT_EQ(cartella.GetNumeroDataUnit(), numero);
}

// A copy takes the structure and leaves the data: views and key column match the source, while the
// rows stay behind. With 22000 occupied the next id is 22001. An unknown source id, 555 here,
// gives null.
TEST_F(TabelleCartellaTest, copy_takes_first_free_id_from_22000_with_views_and_keys_no_rows)
{
    KDTabDati *sorgente = TabellaConRighe(100);
    Tabella(22000);
    KDTabDati *copia = TabelleCartella::AggiungiTabDati(cartella, 100);
    ASSERT_TRUE(copia);
    EXPECT_EQ(copia->GetId(), 22001);
    EXPECT_EQ(copia->GetListaViste(), sorgente->GetListaViste());
    EXPECT_EQ(copia->GetNcdChiave1(), BaseColumns::CD_BASE_SYSCOD);
    EXPECT_EQ(copia->GetNumeroRighe(), 0);
    EXPECT_EQ(TabelleCartella::AggiungiTabDati(cartella, 555), nullptr);
}

// The first name is taken by table 30, so the text box comes up a second time, while the yes/no
// question is asked once for the whole operation.
TEST_F(TabelleCartellaTest, insert_asks_again_for_a_used_name_and_cancel_gives_null)
{
    Tabella(30, QStringLiteral("Used"));
    dialoghi.nomi = {QStringLiteral("Used"), QStringLiteral("Fresh")};
    KDTabDati *tabella = TabelleCartella::InserisciTabellaUtente(cartella, true);
    ASSERT_TRUE(tabella);
    EXPECT_EQ(tabella->GetNome(), QStringLiteral("Fresh"));
    EXPECT_EQ(dialoghi.richiesteTesto, 2);
    EXPECT_EQ(dialoghi.domande, 1);

    // The queue is used up by now, so the text box cancels.
    EXPECT_EQ(TabelleCartella::InserisciTabellaUtente(cartella, false), nullptr);
    dialoghi.conferma = false;
    dialoghi.nomi = {QStringLiteral("Other")};
    EXPECT_EQ(TabelleCartella::InserisciTabellaUtente(cartella, true), nullptr);
    // The name is still queued, which shows that the question comes before the text box and that a
    // refusal ends the operation there.
    EXPECT_EQ(dialoghi.nomi.size(), 1u);
}

TEST_F(TabelleCartellaTest, remove_user_tables_takes_the_chosen_ones_out)
{
    Tabella(20000, QStringLiteral("A"));
    KDTabDati *b = Tabella(20001, QStringLiteral("B"));
    // With a header set, the table is offered under the header; table A is offered under its name.
    b->SetIntestazione(QStringLiteral("Header B"));
    Tabella(60);
    dialoghiTabelle.scelti = QStringList{QStringLiteral("20001"), QStringLiteral("60")};

    ASSERT_TRUE(TabelleCartella::RimuoviTabelleUtente(cartella));
    EXPECT_EQ(dialoghiTabelle.titolo, QStringLiteral("Remove table"));
    EXPECT_EQ(dialoghiTabelle.helpId, QStringLiteral("dlgaggiunginuovafunzionalita"));
    EXPECT_FALSE(dialoghiTabelle.testoMostrato);
    const QList<QPair<QString, QString>> attesi{
        {QStringLiteral("20000"), QStringLiteral("A")},
        {QStringLiteral("20001"), QStringLiteral("Header B")}};
    EXPECT_EQ(dialoghiTabelle.offerti, attesi);
    EXPECT_TRUE(cartella.TrovaDataUnitId(20000));
    EXPECT_FALSE(cartella.TrovaDataUnitId(20001));
    // Only offered user tables go, whatever the dialog returns.
    EXPECT_TRUE(cartella.TrovaDataUnitId(60));
    EXPECT_TRUE(cartella.IsModificata());
}

// Goes through the reasons for a refusal one at a time. With no user table there is nothing to
// offer, and the user is not even asked to confirm.
TEST_F(TabelleCartellaTest, remove_user_tables_refusals)
{
    EXPECT_FALSE(TabelleCartella::RimuoviTabelleUtente(cartella));
    EXPECT_EQ(dialoghi.domande, 0);

    Tabella(20000);
    dialoghiTabelle.scelti = QStringList{QStringLiteral("20000")};
    dialoghiTabelle.accetta = false;
    EXPECT_FALSE(TabelleCartella::RimuoviTabelleUtente(cartella));
    // Accepting the choice again leaves the question as the one step that can refuse.
    dialoghiTabelle.accetta = true;
    dialoghi.conferma = false;
    EXPECT_FALSE(TabelleCartella::RimuoviTabelleUtente(cartella));
    EXPECT_TRUE(cartella.TrovaDataUnitId(20000));

    IDialoghiTabelle::Set(nullptr);
    // The answer goes back to yes so that the missing dialog is the only reason left for the false
    // result.
    dialoghi.conferma = true;
    EXPECT_FALSE(TabelleCartella::RimuoviTabelleUtente(cartella));
}

// An undo step recorded for a table must go with it, otherwise undo would work on a table that is
// no longer in the document.
TEST_F(TabelleCartellaTest, removing_a_table_drops_its_undo_steps)
{
    KDTabDati *documenti = TabelleCartella::CreaTabellaDocumenti(cartella);
    auto passo = std::make_unique<ListaOperazioniUndo>(&cartella, AppText(AppText::UNDO_MODIFICA));
    passo->AggiungiOperazione(OperazioneUndo::DOCUMENTO, documenti);
    // The history takes ownership of the step, so passo is empty after this line.
    ASSERT_TRUE(cartella.GetStoriaUndo()->AggiungiPasso(std::move(passo)));

    dialoghi.conferma = false;
    EXPECT_FALSE(TabelleCartella::RimuoviTabellaDocumenti(cartella));
    // A declined question leaves both the table and its undo step in place.
    EXPECT_EQ(cartella.GetStoriaUndo()->GetNumeroUndo(), 1);
    dialoghi.conferma = true;
    EXPECT_TRUE(TabelleCartella::RimuoviTabellaDocumenti(cartella));
    EXPECT_FALSE(cartella.TrovaDataUnitId(60));
    EXPECT_EQ(cartella.GetStoriaUndo()->GetNumeroUndo(), 0);
    // Table 60 is gone, so a second removal has nothing to do and reports false.
    EXPECT_FALSE(TabelleCartella::RimuoviTabellaDocumenti(cartella));
}

// ---- The document's own tables -----------------------------------------------

TEST_F(TabelleCartellaTest, settings_table_made_once_hidden_with_key_columns)
{
    TabelleCartella::CreaTabellaSyskey(cartella);
    // The table is reached through the document, which shows that creating it also linked it as
    // the settings table.
    KDTabDati *syskey = cartella.GetTabellaImpostazioni();
    ASSERT_TRUE(syskey);
    EXPECT_EQ(syskey->GetId(), 50);
    EXPECT_EQ(syskey->GetNome(), QStringLiteral("Syskey"));
    EXPECT_FALSE(syskey->IsVisibile());
    EXPECT_TRUE(syskey->IsSalvaDati());
    EXPECT_EQ(syskey->GetOrdine(), 900);
    const ListaViste &viste = syskey->GetListaViste();
    EXPECT_EQ(viste.Count(), 1);
    EXPECT_EQ(viste.GetNrVistaCorrente(), 1);
    EXPECT_TRUE(viste.GetVista(1).IsDiSistema());
    EXPECT_EQ(Ncd(viste.GetVista(1)), (QList<int>{32010, 32011, 32012, 32020}));

    // Calling again is harmless: the count stays at 1 because the existing table is kept.
    TabelleCartella::CreaTabellaSyskey(cartella);
    EXPECT_EQ(cartella.GetNumeroDataUnit(), 1);
}

// A table 50 that is already in the document is adopted as the settings table instead of being
// replaced or doubled.
TEST_F(TabelleCartellaTest, settings_table_links_an_existing_table_50)
{
    KDTabDati *letta = Tabella(50);
    TabelleCartella::CreaTabellaSyskey(cartella);
    EXPECT_EQ(cartella.GetTabellaImpostazioni(), letta);
    EXPECT_EQ(cartella.GetNumeroDataUnit(), 1);
}

// One of the document's own tables. The id also picks the function to call: 60 makes the documents
// table, any other value the parameters table.
struct TabellaPropriaCase
{
    int id;
    const char *nome;
    QList<int> colonne;
    // Expected system flag of view 1; view 2 is not checked for it.
    bool vistaDiSistema;
};

class TabelleCartellaProprie : public TabelleCartellaTest,
                               public ::testing::WithParamInterface<TabellaPropriaCase>
{};

TEST_P(TabelleCartellaProprie, made_with_base_and_complete_views_and_one_row)
{
    const TabellaPropriaCase &c = GetParam();
    // Must be attached before the table is made, or the signal sent during creation would be
    // missed.
    QSignalSpy modificata(&cartella, &KorCartella::CartellaModified);
    KDTabDati *tabella = c.id == 60 ? TabelleCartella::CreaTabellaDocumenti(cartella)
                                    : TabelleCartella::CreaTabellaParametri(cartella);
    ASSERT_TRUE(tabella);
    EXPECT_EQ(tabella->GetId(), c.id);
    EXPECT_EQ(tabella->GetNome(), QString::fromLatin1(c.nome));
    EXPECT_EQ(tabella->GetOrdine(), 800);
    EXPECT_TRUE(tabella->IsVisibile());
    EXPECT_TRUE(tabella->IsSalvaDati());
    EXPECT_EQ(tabella->GetNumeroRighe(), 1);
    const ListaViste &viste = tabella->GetListaViste();
    ASSERT_EQ(viste.Count(), 2);
    EXPECT_EQ(viste.GetNrVistaCorrente(), 1);
    const Vista base = viste.GetVista(1);
    const Vista completa = viste.GetVista(2);
    EXPECT_EQ(base.GetNomeVista(), QStringLiteral("Base"));
    EXPECT_EQ(completa.GetNomeVista(), QStringLiteral("Complete"));
    EXPECT_EQ(base.IsDiSistema(), c.vistaDiSistema);
    EXPECT_EQ(Ncd(base), c.colonne);
    EXPECT_EQ(Ncd(completa), c.colonne);
    // The second view repeats the columns of the first, and here every one of them has to be
    // visible.
    for (const TipoColonna &colonna : completa.GetColonne())
        EXPECT_TRUE(colonna.IsVisible()) << colonna.GetNrCampoDati();
    EXPECT_TRUE(cartella.IsModificata());
    ASSERT_FALSE(modificata.isEmpty());
    // Only the last signal counts: whatever was sent on the way, the document must end up reported
    // as modified.
    EXPECT_TRUE(modificata.last().at(0).toBool());

    // A second call finds the table by now present and returns the same pointer.
    EXPECT_EQ(c.id == 60 ? TabelleCartella::CreaTabellaDocumenti(cartella)
                         : TabelleCartella::CreaTabellaParametri(cartella),
              tabella);
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle,
    TabelleCartellaProprie,
    ::testing::Values(TabellaPropriaCase{60, "Documents", {100, 102, 105, 200, 201}, true},
                      TabellaPropriaCase{
                          61, "Parameters", {32010, 32011, 32012, 102, 32020}, false}),
    korvel::NomiCasi(&TabellaPropriaCase::nome));

TEST_F(TabelleCartellaTest, documents_row_id_column_is_400_wide)
{
    KDTabDati *tabella = TabelleCartella::CreaTabellaDocumenti(cartella);
    EXPECT_EQ(tabella->GetListaViste().GetVista(1).GetColonnaByNcd(100).GetLarghezza(), 400);
}

// The flag decides whether the user is asked. The scripted answer stays at no throughout, so the
// table made by the second call proves that false skips the question.
TEST_F(TabelleCartellaTest, add_documents_table_asks_first_and_cancel_gives_null)
{
    dialoghi.conferma = false;
    EXPECT_EQ(TabelleCartella::AggiungiTabellaDocumenti(cartella, true), nullptr);
    EXPECT_FALSE(cartella.TrovaDataUnitId(60));
    EXPECT_TRUE(TabelleCartella::AggiungiTabellaDocumenti(cartella, false));
}

// A new document needs both parts: the settings table made by TabelleCartella and the tables of
// the application, which is asked exactly once.
TEST_F(TabelleCartellaTest, new_document_makes_settings_then_application_tables)
{
    auto *app = new AppVersione(&cartella);
    cartella.SetApplicazione(app);
    ParametriNuovaCartella parametri;
    EXPECT_TRUE(TabelleCartella::CreaTabelle(cartella, &parametri));
    EXPECT_TRUE(cartella.GetTabellaImpostazioni());
    EXPECT_EQ(app->tabelleCreate, 1);
}

// The new columns follow the base columns 1, 2 and 4. The id 1000 is also the one that
// CreaTabellaEstrai gives its table, so the id alone does not tell the two apart.
TEST_F(TabelleCartellaTest, differences_table_has_three_text_columns)
{
    KDTabDati *tabella = TabelleCartella::CreaTabellaDifferenze(cartella);
    ASSERT_TRUE(tabella);
    EXPECT_EQ(tabella->GetId(), 1000);
    EXPECT_EQ(tabella->GetNome(), QStringLiteral("Differences"));
    EXPECT_EQ(tabella->GetOrdine(), 990);
    const Vista vista = tabella->GetListaViste().GetVista(1);
    EXPECT_EQ(Ncd(vista), (QList<int>{1, 2, 4, 1000, 1001, 1002}));
    struct Atteso
    {
        int ncd;
        const char *nome;
        int larghezza;
    };
    // The field number is added to the failure text, since the checks are the same for the three
    // columns.
    for (const Atteso &a : {Atteso{1000, "Description", 800},
                            Atteso{1001, "Actual", 900},
                            Atteso{1002, "Previous", 900}}) {
        const TipoColonna colonna = vista.GetColonnaByNcd(a.ncd);
        EXPECT_EQ(colonna.GetTipoCampo(), 0) << a.ncd;
        EXPECT_EQ(colonna.GetLarghezza(), a.larghezza) << a.ncd;
        EXPECT_EQ(colonna.GetNomeCampoXML(), QString::fromLatin1(a.nome)) << a.ncd;
        EXPECT_TRUE(colonna.IsVisible()) << a.ncd;
    }
    EXPECT_EQ(TabelleCartella::CreaTabellaDifferenze(cartella), tabella);
}

// ---- Work table and derived views ----------------------------------------------

TEST_F(TabelleCartellaTest, extract_copies_a_list_protected_with_origin)
{
    KDTabDati *sorgente = TabellaConRighe(100);
    sorgente->SetIntestazione(QStringLiteral("Accounts"));
    // List 3 is asked for, so three rows are expected; the base list would give one.
    KDTabDati *estratto = TabelleCartella::CreaTabellaEstrai(cartella, 100, 3);
    ASSERT_TRUE(estratto);
    EXPECT_EQ(estratto->GetId(), 1000);
    EXPECT_EQ(estratto->GetTabellaOrigine(), 100);
    EXPECT_EQ(estratto->GetIntestazione(), QStringLiteral("Extract (Accounts)"));
    EXPECT_EQ(estratto->GetListaViste(), sorgente->GetListaViste());
    ASSERT_EQ(estratto->GetNumeroRighe(), 3);
    const RigaList &righe = estratto->GetRighe();
    // Each extracted row is protected and remembers the table and the position it came from. The
    // position counts from 0 within the list, so row i of the extract points to row i of list 3.
    for (int i = 0; i < righe.Count(); ++i) {
        EXPECT_EQ(righe.At(i).protezione, 1);
        EXPECT_EQ(righe.At(i).GetOrigine().idTabella, 100);
        EXPECT_EQ(righe.At(i).GetOrigine().riga, i);
    }
    EXPECT_FALSE(estratto->IsSalvaDati());

    // Extracting from the work table itself returns it untouched. The three rows are still there,
    // so it was not emptied and refilled from itself.
    EXPECT_EQ(TabelleCartella::CreaTabellaEstrai(cartella, 1000), estratto);
    EXPECT_EQ(estratto->GetNumeroRighe(), 3);
    EXPECT_EQ(TabelleCartella::CreaTabellaEstrai(cartella, 555), nullptr);
}

// An archive shows a list other than the base one of a source table, and a table derived in this
// way cannot be the source of another.
TEST_F(TabelleCartellaTest, archive_views_a_further_list_and_refuses_chains)
{
    KDTabDati *sorgente = TabellaConRighe(100);
    KDTabDati *archivio = TabelleCartella::CreaTabellaArchivio(cartella, 100, 3);
    ASSERT_TRUE(archivio);
    EXPECT_EQ(archivio->GetId(), 1002);
    EXPECT_EQ(archivio->GetNome(), QStringLiteral("Archive"));
    // The archive keeps the source id in attribute 23 and the number of the list shown in the
    // unsaved attribute.
    EXPECT_EQ(archivio->GetAttributo23(), 100);
    EXPECT_EQ(archivio->GetAttributoNonSalvato(), 3);
    EXPECT_EQ(archivio->GetNumeroRighe(), 3);
    EXPECT_EQ(archivio->GetOrdine(), 992);
    EXPECT_EQ(archivio->GetIntestazione(), QStringLiteral("Archive (T100)"));

    // List 1 holds the table's ordinary rows, so there is no archive of it.
    EXPECT_EQ(TabelleCartella::CreaTabellaArchivio(cartella, 100, 1), nullptr);
    EXPECT_EQ(TabelleCartella::CreaTabellaArchivio(cartella, 1002, 3), nullptr);
    // The memorized texts are list 2 of the source, hence two rows, and they have a table of their
    // own, 1001.
    KDTabDati *testi = TabelleCartella::CreaTabellaTestiMemorizzati(cartella, 100);
    ASSERT_TRUE(testi);
    EXPECT_EQ(testi->GetId(), 1001);
    EXPECT_EQ(testi->GetNome(), QStringLiteral("MemorizedText"));
    EXPECT_EQ(testi->GetNumeroRighe(), 2);
    EXPECT_EQ(TabelleCartella::CreaTabellaArchivio(cartella, 1001, 3), nullptr);
    EXPECT_EQ(TabelleCartella::CreaTabellaTestiMemorizzati(cartella, 1001), nullptr);
    // Makes table 1000 exist, so that the null below is a refusal of the work table as a source
    // and not a failed lookup.
    TabelleCartella::CreaTabellaEstrai(cartella, 100);
    EXPECT_EQ(TabelleCartella::CreaTabellaTestiMemorizzati(cartella, 1000), nullptr);
    EXPECT_EQ(sorgente->GetNumeroRighe(3), 3);
}

// Id and name follow the function called, not the list: list 2 opened as an archive becomes 1002,
// while CreaTabellaTestiMemorizzati shows the same list as 1001.
TEST_F(TabelleCartellaTest, archive_of_list_2_is_table_1002_with_archive_texts)
{
    TabellaConRighe(100);
    KDTabDati *archivio = TabelleCartella::CreaTabellaArchivio(cartella, 100, 2);
    ASSERT_TRUE(archivio);
    EXPECT_EQ(archivio->GetId(), 1002);
    EXPECT_EQ(archivio->GetNome(), QStringLiteral("Archive"));
    EXPECT_EQ(archivio->GetNumeroRighe(), 2);
    EXPECT_FALSE(cartella.TrovaDataUnitId(1001));
}

TEST_F(TabelleCartellaTest, archive_of_an_empty_list_has_one_empty_row)
{
    TabellaConRighe(100);
    // TabellaConRighe fills lists 1 to 3, so list 7 has no rows. The result still gets one blank
    // row.
    KDTabDati *archivio = TabelleCartella::CreaTabellaArchivio(cartella, 100, 7);
    ASSERT_TRUE(archivio);
    ASSERT_EQ(archivio->GetNumeroRighe(), 1);
    EXPECT_TRUE(archivio->GetRighe().At(0).IsVuota());
}

// ---- Tables dialog and column changes ------------------------------------------

TEST_F(TabelleCartellaTest, tables_dialog_applies_changes_in_one_undo_step)
{
    KDTabDati *utente = TabellaConRighe(20000);
    KDTabDati *altra = TabellaConRighe(100);
    utente->SetModificato(false);
    altra->SetModificato(false);
    QSignalSpy visibilita(&cartella, &KorCartella::TabVisibilityChanged);

    StruTabelleModificate modifica;
    modifica.intestazione = QStringLiteral("New header");
    modifica.nome = QStringLiteral("NewName");
    modifica.nomeXml = QStringLiteral("NewXml");
    modifica.visibile = false;
    dialoghiTabelle.risposta[20000] = modifica;
    dialoghiTabelle.risposta[100] = modifica;
    // Empty record: still recorded and marked.
    KDTabDati *vuota = TabellaConRighe(200);
    // Cleared so that the mark checked after the call can only come from ModificaTabelle.
    vuota->SetModificato(false);
    dialoghiTabelle.risposta[200] = StruTabelleModificate();
    // There is no table 555. The entry must be skipped without failing the others, which is why
    // three operations are expected from four entries.
    dialoghiTabelle.risposta[555] = modifica;

    ASSERT_TRUE(TabelleCartella::ModificaTabelle(cartella, 100, 1, nullptr));
    EXPECT_EQ(dialoghiTabelle.tabellaChiesta, 100);
    EXPECT_EQ(utente->GetIntestazione(), QStringLiteral("New header"));
    EXPECT_EQ(utente->GetNome(), QStringLiteral("NewName"));
    EXPECT_EQ(utente->GetNomeXml(), QStringLiteral("NewXml"));
    EXPECT_FALSE(utente->IsVisibile());
    EXPECT_EQ(altra->GetNome(), QStringLiteral("NewName"));
    // The same record was given to both tables, but the XML name changes only in user table 20000;
    // table 100 keeps its own.
    EXPECT_EQ(altra->GetNomeXml(), QStringLiteral("T100"));
    EXPECT_TRUE(vuota->IsModificato());
    // Two tables were hidden, yet the signal is sent once for the whole change.
    EXPECT_EQ(visibilita.count(), 1);

    StoriaUndo *storia = cartella.GetStoriaUndo();
    ASSERT_EQ(storia->GetNumeroUndo(), 1);
    EXPECT_EQ(storia->GetPassoUndo(0)->GetNumeroOperazioni(), 3);
    EXPECT_EQ(storia->GetTestoUndo(), QStringLiteral("Edit view"));
    // All the tables were changed in a single step, so one undo is enough to bring the old header
    // back.
    ASSERT_TRUE(storia->Annulla());
    EXPECT_EQ(utente->GetIntestazione(), QStringLiteral("T20000"));
}

TEST_F(TabelleCartellaTest, tables_dialog_view_set_replaced_and_undone)
{
    KDTabDati *tabella = TabellaConRighe(100);
    // A copy taken before the change, needed to compare the whole view set after the undo.
    const ListaViste prima = tabella->GetListaViste();
    StruTabelleModificate modifica;
    modifica.viste = prima;
    Vista seconda = prima.GetVista(1);
    // The view was copied from view 1 and still has its number, so it needs one of its own before
    // it joins the set.
    seconda.SetNrVista(2);
    seconda.SetNomeVista(QStringLiteral("Second"), false);
    modifica.viste.AggiungiVista(seconda);
    dialoghiTabelle.risposta[100] = modifica;

    ASSERT_TRUE(TabelleCartella::ModificaTabelle(cartella, 100, 1, nullptr));
    EXPECT_EQ(tabella->GetListaViste().Count(), 2);
    ASSERT_TRUE(cartella.GetStoriaUndo()->Annulla());
    EXPECT_EQ(tabella->GetListaViste(), prima);
}

// Tabella sets no view, so the first view has no name and the table is passed over. The call still
// returns true because the dialog was accepted, but nothing is marked and no empty step enters the
// undo history.
TEST_F(TabelleCartellaTest, tables_dialog_skips_tables_whose_first_view_has_no_name)
{
    KDTabDati *senzaNome = Tabella(100);
    senzaNome->SetModificato(false);
    StruTabelleModificate modifica;
    modifica.intestazione = QStringLiteral("H");
    dialoghiTabelle.risposta[100] = modifica;
    ASSERT_TRUE(TabelleCartella::ModificaTabelle(cartella, 100, 1, nullptr));
    EXPECT_EQ(senzaNome->GetIntestazione(), QString());
    EXPECT_FALSE(senzaNome->IsModificato());
    EXPECT_EQ(cartella.GetStoriaUndo()->GetNumeroUndo(), 0);

    // Cancelling the dialog is what makes the call return false.
    dialoghiTabelle.accetta = false;
    EXPECT_FALSE(TabelleCartella::ModificaTabelle(cartella, 100, 1, nullptr));
}

// Attribute 21 holds the kind of a table. Tables a and b share kind 5 and get the change, while c
// is left without that kind and must keep its views.
TEST_F(TabelleCartellaTest, column_change_reaches_every_table_of_the_kind)
{
    KDTabDati *a = TabellaConRighe(100);
    KDTabDati *b = TabellaConRighe(101);
    KDTabDati *c = TabellaConRighe(102);
    a->SetAttributo21(5);
    b->SetAttributo21(5);
    // The save flag is set differently on the two tables because the undo operations recorded for
    // them differ too: one replaces a list, the other is a document operation that holds the saved
    // view set.
    a->SetSalvaDati(true);
    b->SetSalvaDati(false);
    const ListaViste primaC = c->GetListaViste();

    Vista colonne = a->GetListaViste().GetCampi();
    TipoColonna cancellata = colonne.GetColonnaByNcd(BaseColumns::CD_BASE_SYSCOD);
    // The column is not taken out of the view but flagged as deleted, and the flag is what tells
    // ApplicaModificaColonne to remove it from the tables of the kind.
    cancellata.SetCancellata(true);
    colonne.SetColonna(cancellata, true);
    // A local step: the operations are collected in it and checked there, without entering the
    // document's undo history.
    ListaOperazioniUndo passo(&cartella, AppText(AppText::UNDO_MODIFICAVISTA));
    TabelleCartella::ApplicaModificaColonne(cartella, 5, colonne, &passo);

    ASSERT_EQ(passo.GetNumeroOperazioni(), 2);
    EXPECT_EQ(passo.GetOperazione(0)->tipo, int(OperazioneUndo::LISTA_SOSTITUITA));
    EXPECT_EQ(passo.GetOperazione(1)->tipo, int(OperazioneUndo::DOCUMENTO));
    EXPECT_TRUE(passo.GetOperazione(1)->listaVisteSalvata);
    EXPECT_FALSE(a->NcdExist(BaseColumns::CD_BASE_SYSCOD));
    EXPECT_FALSE(b->NcdExist(BaseColumns::CD_BASE_SYSCOD));
    EXPECT_EQ(c->GetListaViste(), primaC);
}

// ---- Structure update of older files --------------------------------------------

struct VersioneCase
{
    const char *massima;
    const char *ultima;
    // Tells whether the update runs for this pair of versions; the call to the application is
    // expected in the same cases.
    bool colonnaAggiunta;
};

class TabelleCartellaVersione : public TabelleCartellaTest,
                                public ::testing::WithParamInterface<VersioneCase>
{};

TEST_P(TabelleCartellaVersione, section_column_added_for_files_before_7)
{
    const VersioneCase &c = GetParam();
    auto *app = new AppVersione(&cartella);
    cartella.SetApplicazione(app);
    KDTabDati *senza = TabellaConRighe(100);
    // Already has the section column, so the update must leave its views exactly as they are,
    // whatever the version.
    KDTabDati *con = TabellaConRighe(101);
    ListaViste viste = con->GetListaViste();
    viste.InserisciCampo(
        BaseColumns::createBaseColumn(BaseColumns::CD_BASE_SECTION, ParametriColonne(CArrotonda())),
        BaseColumns::CD_BASE_INDEX);
    con->SetListaViste(viste);
    const ListaViste conPrima = con->GetListaViste();
    // The mode is set here because it is the value the application is expected to receive through
    // SetVersioneDati.
    cartella.GetParametri().arrotonda.SetMode(CArrotonda::ARROT_HALF_EVEN);
    cartella.SetVersioneMassimaSalvataggio(QString::fromLatin1(c.massima));
    cartella.SetVersioneUltimoSalvataggio(QString::fromLatin1(c.ultima));

    EXPECT_TRUE(TabelleCartella::AggiornaStrutturaVersione(cartella));

    EXPECT_EQ(senza->NcdExist(BaseColumns::CD_BASE_SECTION), c.colonnaAggiunta);
    EXPECT_EQ(con->GetListaViste(), conPrima);
    if (c.colonnaAggiunta) {
        // The added column, number 4, comes after the two that were there.
        EXPECT_EQ(Ncd(senza->GetListaViste().GetVista(1)), (QList<int>{1, 2, 4}));
        EXPECT_TRUE(senza->GetColonnaByNcd(BaseColumns::CD_BASE_SECTION).IsVisible());
        // One element: the application is told once for the document, not once for each table.
        EXPECT_EQ(app->versioni, std::vector<int>{CArrotonda::ARROT_HALF_EVEN});
    } else {
        EXPECT_TRUE(app->versioni.empty());
    }
}

// The highest version that saved the file decides, not the last one: 7.0.0 with a last save by
// 6.0.0 gets no column. On the other side of the limit, 6.9.9 still does.
INSTANTIATE_TEST_SUITE_P(Versioni,
                         TabelleCartellaVersione,
                         ::testing::Values(VersioneCase{"6.0.0", "6.0.0", true},
                                           VersioneCase{"6.9.9", "6.9.9", true},
                                           VersioneCase{"7.0.0", "6.0.0", false},
                                           VersioneCase{"8.0.5", "8.0.5", false}),
                         korvel::NomiCasi(&VersioneCase::massima));

TEST_F(TabelleCartellaTest, settings_value_length_limit_removed_for_old_files)
{
    TabelleCartella::CreaTabellaSyskey(cartella);
    KDTabDati *syskey = cartella.GetTabellaImpostazioni();
    ListaViste viste = syskey->GetListaViste();
    // Puts a limit of 250 on the value column, as attribute 17. The change is made on a copy of
    // the view set and written back; after the update the limit must be gone.
    viste.SetAttributoColonna(BaseColumns::CD_SYSKEY_ID_VALUE1, 17, QStringLiteral("250"));
    syskey->SetListaViste(viste);
    cartella.SetVersioneMassimaSalvataggio(QStringLiteral("6.0.0"));
    cartella.SetVersioneUltimoSalvataggio(QStringLiteral("6.0.0"));
    TabelleCartella::AggiornaStrutturaVersione(cartella);
    EXPECT_EQ(syskey->GetColonnaByNcd(BaseColumns::CD_SYSKEY_ID_VALUE1).GetAttributo(17),
              QString());
}

TEST_F(TabelleCartellaTest, list_texts_filled_for_files_before_8_0_5)
{
    KDTabDati *tabella = TabellaConRighe(100);
    // Cleared on the table's own base list, the same one GetRighe reads below.
    tabella->GetRigaList(RigaList::IdListaBase).nomeXml.clear();
    cartella.SetVersioneMassimaSalvataggio(QStringLiteral("8.0.4"));
    cartella.SetVersioneUltimoSalvataggio(QStringLiteral("8.0.4"));
    TabelleCartella::AggiornaStrutturaVersione(cartella);
    EXPECT_FALSE(tabella->GetRighe().nomeXml.isEmpty());

    // The first update has filled the text, so it must be cleared again; otherwise the last check
    // would see the earlier result. Version 8.0.5 itself is past the limit, and the text stays
    // empty.
    tabella->GetRigaList(RigaList::IdListaBase).nomeXml.clear();
    cartella.SetVersioneMassimaSalvataggio(QStringLiteral("8.0.5"));
    cartella.SetVersioneUltimoSalvataggio(QStringLiteral("8.0.5"));
    TabelleCartella::AggiornaStrutturaVersione(cartella);
    EXPECT_TRUE(tabella->GetRighe().nomeXml.isEmpty());
}

} // namespace
