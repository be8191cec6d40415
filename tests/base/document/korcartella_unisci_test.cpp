/*
 * Exercises merging one KorCartella into another through UnisciCartella, and the related
 * operations that copy settings or tables, create a similar document and compare two documents.
 * The fixture registers a small application for its file types and opens two documents, qui as the
 * target and altra as the source. AppUnisci writes the hooks it receives to s_log, while
 * DialoghiRisposte answers questions with preset values and keeps their text. The tests then check
 * rows, parameters, hook order, undo history and, for undone or cancelled merges, the bytes of
 * saved files. The log and the factory registrations outlive a single test, so the fixture resets
 * both.
 */
#include "base/document/fabbricaapplicazioni.h"
#include "base/services/idialoghi.h"
#include "base/table/kdtabdati.h"
#include "base/services/koraction.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/listaoperazioniundo.h"
#include "base/table/marksdefinition.h"
#include "base/services/msgmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/storiaundo.h"
#include "base/document/tabellecartella.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/services/toolmgr.h"
#include "system/appmsg.h"
#include "system/hashcalcola.h"
#include "tests/support/strumentiprogramma.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Two codes of one group: compatible, but not of exactly the same type.
constexpr TipoFileApp kTipo(400, 100, TipoFileApp::VERSIONE_CORRENTE);
constexpr TipoFileApp kTipoVicino(400, 120, TipoFileApp::VERSIONE_CORRENTE);
// Neither code matches the other two types, so UnisciCartella and ConfrontaCartella refuse it with
// ERR_KORAPPDIVERSE instead of asking whether to go on.
constexpr TipoFileApp kTipoEstraneo(900, 300, TipoFileApp::VERSIONE_CORRENTE);
constexpr int kIdApp = 101;
// Id of the text column that Testi reads. The tests put it in user tables too, so one helper
// serves them all.
constexpr int kTesto = 4096;

// File-level because the factory creates the AppUnisci objects and the tests hold no pointer to
// them. All documents write to the same list, so an entry does not tell which document caused it.
QStringList s_log;

// One table of its own; logs the hooks the document calls.
class AppUnisci : public KorAction
{
public:
    using KorAction::KorAction;

    // Each document gets the table under the same id and with the same text column, so
    // GetDataUnit(kIdApp) finds the counterpart on both sides of a merge.
    bool CreaTabelle(const ParametriNuovaCartella &) override
    {
        auto *tabella = new KDTabDati(GetCartella(), kIdApp);
        // The byte comparisons depend on the table being part of the saved file: content that is
        // not written could not show up as a difference.
        tabella->SetSalvaDati(true);
        tabella->SetSalvaStruttura(true);
        tabella->SetNomeXml(QStringLiteral("Rows"));
        tabella->AggiungiCampo(
            TipoColonna(QStringLiteral("Text"), kTesto, TipoDefCampo(TipoDefCampo::TESTO)));
        return GetCartella()->AggiungiDataUnit(tabella);
    }
    // Logs the option number, so a test can see that the value given to UnisciCartella arrives
    // here unchanged, for example 5 becomes "CopiaImpostazioniDa(5)".
    void CopiaImpostazioniDa(KorCartella *, int opzione) override
    {
        s_log << QStringLiteral("CopiaImpostazioniDa(%1)").arg(opzione);
    }
    bool CompletaStruttura(KorCartella *) override
    {
        s_log << QStringLiteral("CompletaStruttura");
        return true;
    }
    void Ricalcola() override { s_log << QStringLiteral("Ricalcola"); }
    void AggiornaApplicazione(bool struttura) override
    {
        // arg() formats the bool as a number, so true is logged as 1 and false as 0. The expected
        // strings rely on this.
        s_log << QStringLiteral("AggiornaApplicazione(%1)").arg(struttura);
    }
    bool AzzeraDatiCalcolati(bool a, bool b, bool c) override
    {
        s_log << QStringLiteral("AzzeraDatiCalcolati(%1,%2,%3)").arg(a).arg(b).arg(c);
        return true;
    }
};

// Plays the user. Both defaults accept, so a test sets only the answer that should stop or limit
// the merge. Questions of both kinds go into one list, in the order they are asked.
class DialoghiRisposte : public DialoghiNulli
{
public:
    bool questionMsg(const TextMsgBase &item) override
    {
        domande << item.GetTextProgramma();
        return ok;
    }
    QMessageBox::StandardButton questionYesNoCancelMsg(const TextMsgBase &item) override
    {
        domande << item.GetTextProgramma();
        return risposta;
    }
    bool ok = true;
    QMessageBox::StandardButton risposta = QMessageBox::Yes;
    QStringList domande;
};

// A file that cannot be opened gives an empty array, and two of those compare equal. The tests
// therefore assert that SalvaFile succeeded before they compare contents.
QByteArray Contenuto(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class KorCartellaUnisci : public ::testing::Test
{
protected:
    // Registration has to come before Nuovo, because the manager needs a factory entry to build
    // the application of a new document.
    KorCartellaUnisci()
    {
        s_log.clear();
        for (const TipoFileApp &tipo : {kTipo, kTipoVicino, kTipoEstraneo}) {
            // Only types for which Registra returned true are remembered, so the destructor
            // removes no registration that this fixture did not add.
            if (FabbricaApplicazioni::Registra({tipo},
                                               [](KorCartella *c, const ParametriNuovaCartella &p) {
                                                   return new AppUnisci(c, &p);
                                               }))
                registrati << tipo;
        }
        // The target has two rows and the source one, so three rows mean a completed merge and two
        // mean an untouched or undone one.
        qui = Nuovo(kTipo, {QStringLiteral("q1"), QStringLiteral("q2")});
        altra = Nuovo(kTipo, {QStringLiteral("a1")});
        qui->GetParametri().Intestazione1 = QStringLiteral("Here");
        altra->GetParametri().Intestazione1 = QStringLiteral("There");
        // The city is set only in the source. After a merge it must appear in qui, and after undo
        // it must be empty again, not merely different.
        altra->GetParametri().csAddressCity = QStringLiteral("Lugano");
        // Drops the hook calls made while the two documents were created, so the log holds only
        // what the test itself triggers.
        s_log.clear();
    }
    // The body runs before the members are destroyed, so the types are removed while the manager
    // in strumenti still exists.
    ~KorCartellaUnisci() override
    {
        for (const TipoFileApp &tipo : qAsConst(registrati))
            FabbricaApplicazioni::Rimuovi(tipo);
    }

    // Uses EXPECT_NE and returns null on failure because the ASSERT macros work only in functions
    // returning void. The given texts become rows of list 1.
    KorCartella *Nuovo(const TipoFileApp &tipo, const QStringList &testi)
    {
        KorCartella *documento = mgr.CreaNuovaCartellaDialogo(ParametriNuovaCartella(tipo), false);
        EXPECT_NE(documento, nullptr);
        if (documento) {
            RigaList &righe = documento->GetDataUnit(kIdApp)->GetRigaList(1);
            for (const QString &testo : testi) {
                TipoRiga riga;
                riga.CampoDatiSetString(kTesto, testo);
                righe.AppendRiga(riga, true);
            }
        }
        return documento;
    }
    // A null table gives an empty list, so a missing table shows up as a failed comparison instead
    // of a crash.
    static QStringList Testi(const KDTabDati *tabella)
    {
        QStringList testi;
        if (tabella) {
            for (int i = 0; i < tabella->GetNumeroRighe(); ++i)
                testi << tabella->GetRighe().At(i).CampoDatiGetString(kTesto);
        }
        return testi;
    }
    // Turns the message ids into their texts in list order, which lets a test check both which
    // messages were issued and in what sequence.
    QStringList Messaggi() const
    {
        QStringList testi;
        for (const qulonglong id : msgMgr.GetListaMessaggi())
            testi << msgMgr.GetMessaggio(id).testo;
        return testi;
    }

    // Must stay declared before the references below: members are initialised in declaration
    // order, and msgMgr, dialoghi and mgr bind to parts of this object.
    korvel::StrumentiProgramma<DialoghiRisposte> strumenti;
    MsgMgr &msgMgr = strumenti.msgMgr;
    DialoghiRisposte &dialoghi = strumenti.dialoghi;
    KorCartMgr &mgr = strumenti.mgr;
    QList<TipoFileApp> registrati;
    // Obtained from mgr and not deleted by the fixture.
    KorCartella *qui = nullptr;
    KorCartella *altra = nullptr;
};

TEST_F(KorCartellaUnisci, merge_takes_rows_and_base_data_as_one_undo_step)
{
    const QString marks = QStringLiteral(
        R"({"tags":[{"description":"","id":0},{"foreColor":"#ff0000","description":"","id":1}]})");
    altra->GetParametri().marksDefinition = marks;

    // The third argument is false, so the base data are taken without a question. The 5 reaches
    // the settings hook, and the final true is what brings Ricalcola into the log below.
    ASSERT_TRUE(qui->UnisciCartella(altra, 0, false, 5, true));

    EXPECT_EQ(Testi(qui->GetDataUnit(kIdApp)),
              (QStringList{QStringLiteral("q1"), QStringLiteral("q2"), QStringLiteral("a1")}));
    EXPECT_EQ(qui->GetParametri().Intestazione1, QStringLiteral("There"));
    EXPECT_EQ(qui->GetParametri().csAddressCity, QStringLiteral("Lugano"));
    EXPECT_EQ(qui->GetParametri().marksDefinition, marks);
    // Comparing the whole list fixes the order and rules out extra calls: settings first, then
    // structure, then recalculation, and the refresh last with its structure flag set.
    EXPECT_EQ(s_log,
              (QStringList{QStringLiteral("CopiaImpostazioniDa(5)"),
                           QStringLiteral("CompletaStruttura"),
                           QStringLiteral("Ricalcola"),
                           QStringLiteral("AggiornaApplicazione(1)")}));
    EXPECT_TRUE(dialoghi.domande.isEmpty());
    EXPECT_TRUE(qui->IsModificata());
    // The source is only read; its single row must still be there and unchanged.
    EXPECT_EQ(Testi(altra->GetDataUnit(kIdApp)), (QStringList{QStringLiteral("a1")}));

    StoriaUndo *storia = qui->GetStoriaUndo();
    // Rows, headers and address all belong to one step, so a single Annulla must bring every one
    // of them back.
    ASSERT_EQ(storia->GetNumeroUndo(), 1);
    EXPECT_EQ(storia->GetTestoUndo(), QStringLiteral("Merge files"));
    ASSERT_TRUE(storia->Annulla());
    EXPECT_EQ(Testi(qui->GetDataUnit(kIdApp)),
              (QStringList{QStringLiteral("q1"), QStringLiteral("q2")}));
    EXPECT_EQ(qui->GetParametri().Intestazione1, QStringLiteral("Here"));
    EXPECT_TRUE(qui->GetParametri().csAddressCity.isEmpty());
}

TEST_F(KorCartellaUnisci, undone_merge_saves_byte_identical)
{
    // A column that only the source has makes the merge change the structure of the target table
    // as well as its rows. Undo must take the column away again or the saved files would differ.
    altra->GetDataUnit(kIdApp)->AggiungiCampo(
        TipoColonna(QStringLiteral("Amount"), 4097, TipoDefCampo(TipoDefCampo::NUMERO)));
    altra->GetDataUnit(kIdApp)->GetRigaList(1).At(0).CampoDatiSetString(4097, QStringLiteral("5"));
    TipoRiga archiviata;
    archiviata.CampoDatiSetString(kTesto, QStringLiteral("archived"));
    // Both sides get a row in list 3, so the merge must handle more than the main list: 1 + 1
    // gives the 2 rows asserted below.
    qui->GetDataUnit(kIdApp)->GetRigaList(3).AppendRiga(archiviata, true);
    altra->GetDataUnit(kIdApp)->GetRigaList(3).AppendRiga(archiviata, true);

    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const QString prima = cartella.filePath(QStringLiteral("before.ac2"));
    const QString dopo = cartella.filePath(QStringLiteral("after.ac2"));
    ASSERT_TRUE(qui->SalvaFile(prima, false, false));

    ASSERT_TRUE(qui->UnisciCartella(altra, 0, false, 0, false));
    // These checks prove that the merge really changed the column set and list 3. Without them, a
    // merge that did nothing would also pass the byte comparison.
    ASSERT_TRUE(qui->GetDataUnit(kIdApp)->NcdExist(4097));
    ASSERT_EQ(qui->GetDataUnit(kIdApp)->GetNumeroRighe(3), 2);
    ASSERT_TRUE(qui->GetStoriaUndo()->Annulla());

    ASSERT_TRUE(qui->SalvaFile(dopo, false, false));
    EXPECT_EQ(Contenuto(prima), Contenuto(dopo));
}

TEST_F(KorCartellaUnisci, undone_merge_takes_away_a_list_it_brought)
{
    TipoRiga riga;
    riga.CampoDatiSetString(kTesto, QStringLiteral("templ"));
    // Only the source has a list 4, so the merge has to create it in the target.
    altra->GetDataUnit(kIdApp)->GetRigaList(4).AppendRiga(riga, true);

    ASSERT_TRUE(qui->UnisciCartella(altra, 0, false, 0, false));
    ASSERT_EQ(qui->GetDataUnit(kIdApp)->GetNumeroRighe(4), 1);
    ASSERT_TRUE(qui->GetStoriaUndo()->Annulla());
    EXPECT_EQ(qui->GetDataUnit(kIdApp)->GetNumeroRighe(4), 0);
    // Zero rows is not enough: an emptied list left behind would pass the previous check but not
    // this one.
    EXPECT_FALSE(qui->GetDataUnit(kIdApp)->ListaEsiste(4));
}

TEST_F(KorCartellaUnisci, merge_answered_yes_to_the_base_data_question_takes_them)
{
    ASSERT_TRUE(qui->UnisciCartella(altra, 0, true, 0, false));

    // Exactly one question is expected. The two types are equal, so the question about different
    // types must not appear.
    EXPECT_EQ(dialoghi.domande,
              (QStringList{AppMsg(AppMsg::UINIONECOPIADATIBASE).GetTextProgramma()}));
    EXPECT_EQ(Testi(qui->GetDataUnit(kIdApp)).size(), 3);
    EXPECT_EQ(qui->GetParametri().Intestazione1, QStringLiteral("There"));
    // The last argument of the merge was false, so no recalculation may run.
    EXPECT_FALSE(s_log.contains(QStringLiteral("Ricalcola")));
}

// No is not a cancel: the merge goes on and returns true, but leaves out the headers, the address
// and the settings hook. Marks still come over because merged rows may refer to them.
TEST_F(KorCartellaUnisci, merge_answered_no_takes_rows_and_marks_but_not_the_headers)
{
    altra->GetParametri().marksDefinition = QStringLiteral(
        R"({"tags":[{"description":"","id":0},{"backgroundColor":"#00ff00","description":"","id":4}]})");
    dialoghi.risposta = QMessageBox::No;

    ASSERT_TRUE(qui->UnisciCartella(altra, 0, true, 0, false));

    EXPECT_EQ(Testi(qui->GetDataUnit(kIdApp)).size(), 3);
    EXPECT_EQ(qui->GetParametri().Intestazione1, QStringLiteral("Here"));
    EXPECT_TRUE(qui->GetParametri().csAddressCity.isEmpty());
    MarksDefinition marks;
    marks.loadFromJson(qui->GetParametri().marksDefinition);
    EXPECT_TRUE(marks.getMark(4).hasColor());
    EXPECT_FALSE(s_log.contains(QStringLiteral("CopiaImpostazioniDa(0)")));
    // The marks must be part of the same undo step as the rows, even when the base data were
    // declined.
    ASSERT_EQ(qui->GetStoriaUndo()->GetNumeroUndo(), 1);
    ASSERT_TRUE(qui->GetStoriaUndo()->Annulla());
    EXPECT_EQ(Testi(qui->GetDataUnit(kIdApp)).size(), 2);
    marks.loadFromJson(qui->GetParametri().marksDefinition);
    EXPECT_FALSE(marks.getMark(4).hasColor());
}

TEST_F(KorCartellaUnisci, merge_keeps_the_marks_this_document_uses)
{
    // Both documents define mark 1, blue here and red in the source, so the two definitions
    // collide on the id.
    qui->GetParametri().marksDefinition = QStringLiteral(
        R"({"tags":[{"description":"","id":0},{"foreColor":"#0000ff","description":"","id":1}]})");
    altra->GetParametri().marksDefinition = QStringLiteral(
        R"({"tags":[{"description":"","id":0},{"foreColor":"#ff0000","description":"","id":1}]})");
    altra->GetDataUnit(kIdApp)->GetRigaList(1).At(0).SetMarkId(1);

    ASSERT_TRUE(qui->UnisciCartella(altra, 0, false, 0, false));

    MarksDefinition marks;
    marks.loadFromJson(qui->GetParametri().marksDefinition);
    EXPECT_TRUE(marks.getMark(1).hasColor());
    EXPECT_TRUE(marks.getMark(2).hasColor());
    // The target keeps blue as 1, red is added as 2, and the copied row must follow its mark from
    // 1 to 2. Row index 2 is that row, after q1 and q2 at 0 and 1.
    EXPECT_EQ(qui->GetDataUnit(kIdApp)->GetRighe().At(2).GetMarkId(), 2);
    EXPECT_TRUE(qui->GetParametri().marksDefinition.contains(QStringLiteral("#0000ff")));
}

TEST_F(KorCartellaUnisci, merge_leaves_the_settings_table_alone)
{
    ASSERT_TRUE(altra->ScriviImpostazione(QStringLiteral("x"),
                                          QStringLiteral("CARTELLA"),
                                          QStringLiteral("VARIA"),
                                          QStringLiteral("Only")));
    // The base data are taken in this merge, yet a free entry in the source's settings must not
    // come along with them.
    ASSERT_TRUE(qui->UnisciCartella(altra, 0, false, 0, false));
    QString valore;
    EXPECT_FALSE(qui->LeggiImpostazione(
        &valore, QStringLiteral("CARTELLA"), QStringLiteral("VARIA"), QStringLiteral("Only")));
}

// One way of stopping a merge. ok answers the question about different types and risposta the one
// about base data. nome becomes part of the test name, so it must be unique and hold only letters,
// digits and underscores.
struct CasoAnnulla
{
    const char *nome;
    bool tipoVicino;
    bool chiediDatiBase;
    bool ok;
    QMessageBox::StandardButton risposta;
};

class KorCartellaUnisciAnnulla : public KorCartellaUnisci,
                                 public ::testing::WithParamInterface<CasoAnnulla>
{};

TEST_P(KorCartellaUnisciAnnulla, cancelled_merge_saves_byte_identical)
{
    const CasoAnnulla &c = GetParam();
    // Changing the type after creation keeps the table and rows of altra and alters only what the
    // type check sees.
    if (c.tipoVicino)
        altra->GetParametri().SetTipoFile(kTipoVicino);
    dialoghi.ok = c.ok;
    dialoghi.risposta = c.risposta;
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const QString prima = cartella.filePath(QStringLiteral("before.ac2"));
    const QString dopo = cartella.filePath(QStringLiteral("after.ac2"));
    ASSERT_TRUE(qui->SalvaFile(prima, false, false));
    // Saves the unchanged state twice to show that saving is repeatable. Otherwise a difference at
    // the end could come from saving itself and not from the cancelled merge.
    ASSERT_TRUE(qui->SalvaFile(dopo, false, false));
    ASSERT_EQ(Contenuto(prima), Contenuto(dopo)) << "two saves of one state must match";
    // Clears the flag after the setup, so that a true value later can only come from the merge.
    qui->SetModificata(false);

    EXPECT_FALSE(qui->UnisciCartella(altra, 0, c.chiediDatiBase, 0, true));

    EXPECT_FALSE(dialoghi.domande.isEmpty());
    EXPECT_FALSE(qui->IsModificata());
    EXPECT_EQ(qui->GetStoriaUndo()->GetNumeroUndo(), 0);
    // An empty log shows that the merge stops before the first hook, although recalculation was
    // requested with the last argument.
    EXPECT_TRUE(s_log.isEmpty());
    ASSERT_TRUE(qui->SalvaFile(dopo, false, false));
    EXPECT_EQ(Contenuto(prima), Contenuto(dopo));
}

// The first case stops at the type question, so its Yes is never used. The third passes that
// question and stops at the next one. NoButton, for a box closed without a choice, must count as
// Cancel and not as No.
const CasoAnnulla kCasiAnnulla[] = {
    {"different_type_cancel", true, false, false, QMessageBox::Yes},
    {"base_data_cancel", false, true, true, QMessageBox::Cancel},
    {"different_type_ok_then_base_data_cancel", true, true, true, QMessageBox::Cancel},
    {"base_data_box_closed", false, true, true, QMessageBox::NoButton},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         KorCartellaUnisciAnnulla,
                         ::testing::ValuesIn(kCasiAnnulla),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(KorCartellaUnisci, merge_of_a_different_type_goes_on_after_ok)
{
    altra->GetParametri().SetTipoFile(kTipoVicino);
    ASSERT_TRUE(qui->UnisciCartella(altra, 0, false, 0, false));
    // The default ok lets the merge continue. With the base data question turned off, this is the
    // only one asked.
    EXPECT_EQ(dialoghi.domande,
              (QStringList{AppMsg(AppMsg::UINIONELIVELLIDIVERSI).GetTextProgramma()}));
    EXPECT_EQ(Testi(qui->GetDataUnit(kIdApp)).size(), 3);
}

TEST_F(KorCartellaUnisci, merge_refuses_itself_incompatible_files_and_null)
{
    EXPECT_FALSE(qui->UnisciCartella(nullptr, 0, false, 0, false));
    EXPECT_FALSE(qui->UnisciCartella(qui, 0, false, 0, false));
    KorCartella *estraneo = Nuovo(kTipoEstraneo, {QStringLiteral("e")});
    EXPECT_FALSE(qui->UnisciCartella(estraneo, 0, false, 0, false));
    // Three refusals but two messages: the null document is turned down silently. The order
    // follows the calls, first the merge with itself and then the foreign type.
    EXPECT_EQ(Messaggi(),
              (QStringList{AppMsg(AppMsg::NONUNIONESESTESSA).GetTextProgramma(),
                           AppMsg(AppMsg::ERR_KORAPPDIVERSE).GetTextProgramma()}));
    EXPECT_EQ(Testi(qui->GetDataUnit(kIdApp)).size(), 2);
    EXPECT_EQ(qui->GetStoriaUndo()->GetNumeroUndo(), 0);
}

TEST_F(KorCartellaUnisci, merge_finds_user_tables_by_xml_name)
{
    KDTabDati *mia = TabelleCartella::AggiungiTabellaUtente(
        *qui, QStringLiteral("Items"), QStringLiteral("Items"));
    // Added before "items" so that the two matching tables end up with different ids, which the
    // ASSERT_NE below confirms. With equal ids, a match by id would hide a broken match by name.
    TabelleCartella::AggiungiTabellaUtente(
        *altra, QStringLiteral("Other"), QStringLiteral("Other"));
    KDTabDati *sua = TabelleCartella::AggiungiTabellaUtente(
        *altra, QStringLiteral("items"), QStringLiteral("items"));
    ASSERT_TRUE(mia && sua);
    ASSERT_NE(mia->GetId(), sua->GetId());
    TipoRiga riga;
    riga.CampoDatiSetString(kTesto, QStringLiteral("item"));
    // Empties the list first, so the row appended next is the only one the source table brings.
    sua->GetRigaList(1).ClearRighe();
    sua->GetRigaList(1).AppendRiga(riga, true);
    sua->AggiungiCampo(
        TipoColonna(QStringLiteral("Text"), kTesto, TipoDefCampo(TipoDefCampo::TESTO)));

    ASSERT_TRUE(qui->UnisciCartella(altra, 0, false, 0, false));
    // "Items" and "items" differ only in case and must still be treated as the same table.
    EXPECT_TRUE(Testi(mia).contains(QStringLiteral("item")));
}

TEST_F(KorCartellaUnisci, free_variables_new_by_name_are_added_after_the_last)
{
    ParametriCartella &da = altra->GetParametri();
    // The source holds A and B, the target only B. A is new and goes after the last entry, to
    // position 2, while B keeps its position 1 and its own value "vb-here", giving a count of 2.
    da.ccVarLibereChiave.SetValore(1, QStringLiteral("A"));
    da.ccVarLibereValore.SetValore(1, QStringLiteral("va"));
    da.ccVarLibereChiave.SetValore(2, QStringLiteral("B"));
    da.ccVarLibereValore.SetValore(2, QStringLiteral("vb-there"));
    ParametriCartella &a = qui->GetParametri();
    a.ccVarLibereChiave.SetValore(1, QStringLiteral("B"));
    a.ccVarLibereValore.SetValore(1, QStringLiteral("vb-here"));
    a.SetPassword(QStringLiteral("secret"));
    // Gives the source 0 decimals, so the 2 expected below shows that the target keeps its own
    // rounding, as it keeps its password.
    da.arrotonda = CArrotonda(0, CArrotonda::ARROT_HALF_UP);

    // Calls the document's own copy directly, without a merge around it, so the log must hold the
    // settings hook and nothing else.
    qui->CopiaImpostazioniDa(altra, 3);

    const ParametriCartella &dopo = qui->GetParametri();
    EXPECT_EQ(dopo.ccVarLibereChiave.GetValore(1), QStringLiteral("B"));
    EXPECT_EQ(dopo.ccVarLibereValore.GetValore(1), QStringLiteral("vb-here"));
    EXPECT_EQ(dopo.ccVarLibereChiave.GetValore(2), QStringLiteral("A"));
    EXPECT_EQ(dopo.ccVarLibereValore.GetValore(2), QStringLiteral("va"));
    EXPECT_EQ(dopo.ccVarLibereChiave.Count(), 2);
    EXPECT_EQ(dopo.Intestazione1, QStringLiteral("There"));
    EXPECT_TRUE(dopo.VerificaPassword(QStringLiteral("secret")));
    EXPECT_EQ(dopo.arrotonda.GetDecimals(), 2);
    EXPECT_EQ(s_log, (QStringList{QStringLiteral("CopiaImpostazioniDa(3)")}));
}

TEST_F(KorCartellaUnisci, copied_tables_skip_xml_names_that_differ_only_in_case)
{
    TabelleCartella::AggiungiTabellaUtente(*qui, QStringLiteral("Items"), QStringLiteral("Items"));
    TabelleCartella::AggiungiTabellaUtente(
        *altra, QStringLiteral("items"), QStringLiteral("items"));
    TabelleCartella::AggiungiTabellaUtente(
        *altra, QStringLiteral("Other"), QStringLiteral("Other"));
    TabelleCartella::CreaTabellaDocumenti(*altra);
    const int prima = qui->GetNumeroDataUnit();

    qui->CopiaTabelleDa(altra);

    // Of the three tables set up in the source, "items" is skipped because "Items" is already
    // here. "Other" and the documents table are added, hence 2.
    EXPECT_EQ(qui->GetNumeroDataUnit(), prima + 2);
    EXPECT_NE(qui->TrovaDataUnit(QStringLiteral("Other"), false), nullptr);
    EXPECT_NE(qui->GetDataUnit(KorCartella::IdTabellaDocumenti), nullptr);
    // The settings table must not be created as a side effect of copying the others.
    EXPECT_EQ(qui->GetDataUnit(KorCartella::IdTabellaParametri), nullptr);
}

TEST_F(KorCartellaUnisci, new_document_like_another_copies_base_data_tables_and_rows)
{
    TabelleCartella::AggiungiTabellaUtente(*qui, QStringLiteral("Gap"), QStringLiteral("Gap"));
    KDTabDati *utente = TabelleCartella::AggiungiTabellaUtente(
        *qui, QStringLiteral("Items"), QStringLiteral("Items"));
    // Removing the first user table leaves a hole before "Items", so its id is no longer the first
    // one. The copy is later looked up by name for that reason.
    ASSERT_TRUE(qui->RimuoviDataUnitId(20000, false));
    utente->AggiungiCampo(
        TipoColonna(QStringLiteral("Text"), kTesto, TipoDefCampo(TipoDefCampo::TESTO)));
    TipoRiga riga;
    riga.CampoDatiSetString(kTesto, QStringLiteral("item"));
    utente->GetRigaList(1).AppendRiga(riga, true);
    qui->GetParametri().hashMethod = 0;
    qui->GetParametri().SetPassword(QStringLiteral("secret"));
    // Writes the parameters, password included, into the settings rows. That gives the copy a
    // chance to carry the password over, which the last checks rule out.
    qui->ScriviDatiBase();
    const int documenti = mgr.GetNumeroCartelle();

    KorCartella *nuova = qui->CreaCartellaSimileAzzera(true, false, true);

    ASSERT_NE(nuova, nullptr);
    EXPECT_NE(nuova, qui);
    // The new document must also be registered with the manager, not just returned.
    EXPECT_EQ(mgr.GetNumeroCartelle(), documenti + 1);
    EXPECT_EQ(nuova->GetParametri().GetTipoFile(), kTipo);
    EXPECT_EQ(nuova->GetParametri().Intestazione1, QStringLiteral("Here"));
    // The copy does not keep the raw 0 but the method that NormalizeMethod gives for it.
    EXPECT_EQ(nuova->GetParametri().hashMethod, HashCalcola::NormalizeMethod(0));
    EXPECT_EQ(Testi(nuova->GetDataUnit(kIdApp)), Testi(qui->GetDataUnit(kIdApp)));
    auto *copia = qobject_cast<KDTabDati *>(nuova->TrovaDataUnit(QStringLiteral("Items"), false));
    ASSERT_NE(copia, nullptr);
    EXPECT_TRUE(Testi(copia).contains(QStringLiteral("item")));
    EXPECT_TRUE(s_log.contains(QStringLiteral("AzzeraDatiCalcolati(0,1,0)")));
    // The copied settings rows must not bring the password back on the next read.
    nuova->LeggiDatiBase();
    EXPECT_FALSE(nuova->GetParametri().HasPassword());
    // The header surviving the reread shows that the settings rows were copied and that only the
    // password was left out.
    EXPECT_EQ(nuova->GetParametri().Intestazione1, QStringLiteral("Here"));
}

TEST_F(KorCartellaUnisci, comparison_records_the_file_and_gives_the_use_back)
{
    altra->GetTipoFile().SetNomeFile(QStringLiteral("/data/other.ac2"));
    const QString s = QStringLiteral("CARTELLA"), t = QStringLiteral("VARIA");
    const QString k = QStringLiteral("NomeFileConfronto");

    // ConfrontaCartella gives back one use of the document it receives, so the caller adds one
    // beforehand. The count read here includes it and must be one lower after the call.
    altra->AddRef();
    const int usi = altra->GetRef();
    KDTabDati *differenze = qui->ConfrontaCartella(altra);
    ASSERT_NE(differenze, nullptr);
    // The differences are returned in the work table.
    EXPECT_EQ(differenze->GetId(), KorCartella::IdTabellaLavoro);
    EXPECT_EQ(altra->GetRef(), usi - 1);
    QString valore;
    qui->LeggiImpostazione(&valore, s, t, k);
    EXPECT_EQ(valore, QStringLiteral("/data/other.ac2"));

    KorCartella *estraneo = Nuovo(kTipoEstraneo, {});
    estraneo->GetTipoFile().SetNomeFile(QStringLiteral("/data/foreign.ac2"));
    estraneo->AddRef();
    EXPECT_EQ(qui->ConfrontaCartella(estraneo), nullptr);
    qui->LeggiImpostazione(&valore, s, t, k);
    // The file name is recorded even when the comparison is refused, so it has to be written
    // before the type check ends the call.
    EXPECT_EQ(valore, QStringLiteral("/data/foreign.ac2"));
    EXPECT_EQ(Messaggi().last(), AppMsg(AppMsg::ERR_KORAPPDIVERSE).GetTextProgramma());
    // A null document must give a null result, with no use to give back.
    EXPECT_EQ(qui->ConfrontaCartella(nullptr), nullptr);
}

} // namespace
