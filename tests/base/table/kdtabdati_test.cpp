/*
 * Pins down what a single KDTabDati does when its cells, rows, lists and fields change, and what
 * it tells the outside world. The fixture puts everything into one log: AppRegistra writes a line
 * for each hook it overrides and the signals of table and document add theirs, so a test can
 * compare the exact order with a list. A text write passes the rewriting of the text, the value
 * check, the row check, the store, the recalculation, the modified marks and the signal, and
 * switches in AppRegistra make chosen steps refuse. Other tests count signals with QSignalSpy,
 * inside and outside the nested brackets that hold them back. Messages are read from the fixture's
 * own MsgMgr, which ToolMgr points to while a test runs.
 */
#include "base/table/kdtabdati.h"

#include "base/services/koraction.h"
#include "base/document/korcartella.h"
#include "base/document/listaoperazioniundo.h"
#include "base/services/msgmgr.h"
#include "base/document/operazioneundo.h"
#include "base/document/storiaundo.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "base/services/toolmgr.h"
#include "system/apptext.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"
#include "system/struccampichiavisort.h"

#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <limits>

namespace {

// Positions carry this id, and a write whose position names another table is refused.
constexpr int kIdTabella = 101;
// The field numbers also appear as the column in signals and messages: FieldDataChanged(2,1) means
// row 2, field kTesto.
constexpr int kTesto = 1;
constexpr int kNumero = 2;
constexpr int kChiave = 3;

// Records every hook of the write road, with the cell value the hook sees, and
// refuses on demand.
class AppRegistra : public KorAction
{
public:
    explicit AppRegistra(KorCartella *cartella)
        : KorAction(cartella, nullptr)
    {}

    // Can change the text through the reference; what it leaves is what the later checks see and
    // the table stores. The log line is written first, so it shows the text as the caller gave it.
    void CampoModificato(const PosizioneCella &p, QString &testo) override
    {
        log << QStringLiteral("CampoModificato(%1)=%2").arg(testo, Valore(p));
        if (maiuscolo)
            testo = testo.trimmed().toUpper();
    }
    // Logs under the name AccettaValoreCampo, which is the one to look for in the expected lists.
    bool ConsentiRinominaCampo(const PosizioneCella &p, const QString &testo) override
    {
        log << QStringLiteral("AccettaValoreCampo(%1)=%2").arg(testo, Valore(p));
        return accetta;
    }
    // Runs before the store, so the value it logs is still the old one.
    bool ControllaModificaRiga(const PosizioneCella &p) override
    {
        log << QStringLiteral("ControllaModificaRiga=%1").arg(Valore(p));
        return controlla;
    }
    // Runs after the store, so it logs the new value. Answering false makes the write return false
    // but does not take the value back.
    bool RicalcolaRiga(const PosizioneCella &p) override
    {
        log << QStringLiteral("RicalcolaRiga=%1").arg(Valore(p));
        return ricalcola;
    }
    // Logs the row and the operation for each row to be deleted. It returns false, and the
    // deletion test shows that the rows go all the same.
    bool ControllaModificaRigaTabella(int, int riga, int operazione) override
    {
        log << QStringLiteral("ControllaModificaRigaTabella(%1,%2)").arg(riga).arg(operazione);
        return false;
    }

    // Reads the cell as it is at the moment of the hook, which shows whether the store has
    // happened yet. "-" marks a position that cannot be read, such as row 5 of a table with three
    // rows, while an empty cell gives an empty string.
    QString Valore(const PosizioneCella &p) const
    {
        QString testo;
        if (tabella && !tabella->CampoDatiGet(p, testo))
            return QStringLiteral("-");
        return testo;
    }

    KDTabDati *tabella = nullptr;
    QStringList log;
    // Makes CampoModificato trim the text and turn it to upper case.
    bool maiuscolo = false;
    // Answers of the value check, the row check and the recalculation. All start as true, so a
    // write goes through unless a test turns one off.
    bool accetta = true;
    bool controlla = true;
    bool ricalcola = true;
};

class KDTabDatiTest : public ::testing::Test
{
protected:
    // Builds the table with three fields and three filled rows, then starts to listen. The order
    // counts: tests compare the whole log, so nothing done here may leave a line in it.
    KDTabDatiTest()
    {
        ToolMgr::SetMsgMgr(&msgMgr);
        // An empty function takes the place of the beep, so the tests make no sound.
        msgMgr.SetFunzioneBeep([] {});
        app = new AppRegistra(&documento);
        documento.SetApplicazione(app);
        tabella = new KDTabDati(&documento, kIdTabella);
        tabella->SetSalvaDati(true);
        documento.AggiungiDataUnit(tabella);
        // Without this pointer the hooks would log an empty value for each cell.
        app->tabella = tabella;
        tabella->AggiungiCampo(
            TipoColonna(QStringLiteral("Text"), kTesto, TipoDefCampo(TipoDefCampo::TESTO)));
        tabella->AggiungiCampo(
            TipoColonna(QStringLiteral("Number"), kNumero, TipoDefCampo(TipoDefCampo::NUMERO)));
        tabella->AggiungiCampo(
            TipoColonna(QStringLiteral("Key"), kChiave, TipoDefCampo(TipoDefCampo::TESTO)));
        // Rows 0 to 2 exist from here on; tests use 5, 7 and 9 for rows past the end.
        tabella->InserisciRigheVuote(0, 3);
        for (int i = 0; i < 3; ++i) {
            // Written to the row list and not through the table's own CampoDatiSet, so no hook
            // runs and the log stays empty.
            tabella->GetRigaList(1).CampoDatiSet(i, kTesto, QStringLiteral("old"));
            // The secondary value shows later whether a write went through: an accepted one clears
            // it, a refused one leaves it.
            tabella->GetRigaList(1).CampoSecondarioSet(i, kTesto, QStringLiteral("second"));
        }
        // Removes the mark that the setup left on the document. It comes before the connections
        // below, so neither this change nor the filling of the table reaches the log.
        documento.SetModificata(false);
        // The modified marks and the change signal land in the same log as the hooks.
        QObject::connect(tabella, &KorDataUnit::DataModified, [this] {
            app->log << QStringLiteral("DataModified");
        });
        QObject::connect(&documento, &KorCartella::CartellaModified, [this](bool m) {
            app->log << QStringLiteral("CartellaModified(%1)").arg(m);
        });
        QObject::connect(tabella, &KDTabDati::FieldDataChanged, [this](int r, int c) {
            app->log << QStringLiteral("FieldDataChanged(%1,%2)").arg(r).arg(c);
        });
    }
    // ToolMgr would otherwise keep pointing at msgMgr, a member that is destroyed once this body
    // has run.
    ~KDTabDatiTest() override { ToolMgr::SetMsgMgr(nullptr); }

    QString Cella(int riga, int ncd) const
    {
        QString testo;
        tabella->CampoDatiGet(riga, ncd, testo);
        return testo;
    }
    QString Secondario(int riga, int ncd) const
    {
        return tabella->GetRighe().At(riga).CampiSecondari().GetValore(ncd);
    }

    MsgMgr msgMgr;
    KorCartella documento;
    AppRegistra *app = nullptr;
    KDTabDati *tabella = nullptr;
};

// One refused write: the answers of the three hooks, and the log lines expected up to and
// including the hook that says no.
struct CasoRefuso
{
    const char *nome;
    bool accetta, controlla, ricalcola;
    QStringList atteso;
};

TEST_F(KDTabDatiTest, accepted_write_runs_hooks_then_marks_then_signal)
{
    ASSERT_TRUE(tabella->CampoDatiSet(1, kTesto, QStringLiteral("new")));
    // The values after the equals signs show when the store happens: the row check still reads
    // "old", the recalculation already reads "new". Marks and signal come last, so whoever
    // receives the signal finds table and document already marked.
    const QStringList atteso{QStringLiteral("CampoModificato(new)=old"),
                             QStringLiteral("AccettaValoreCampo(new)=old"),
                             QStringLiteral("ControllaModificaRiga=old"),
                             QStringLiteral("RicalcolaRiga=new"),
                             QStringLiteral("DataModified"),
                             QStringLiteral("CartellaModified(1)"),
                             QStringLiteral("FieldDataChanged(1,1)")};
    EXPECT_EQ(app->log, atteso);
    EXPECT_EQ(Cella(1, kTesto), QStringLiteral("new"));
    // Only the written cell loses its secondary value; row 0 keeps its own.
    EXPECT_TRUE(Secondario(1, kTesto).isEmpty());
    EXPECT_EQ(Secondario(0, kTesto), QStringLiteral("second"));
    EXPECT_TRUE(tabella->IsModificato());
    EXPECT_TRUE(documento.IsModificata());
    EXPECT_EQ(msgMgr.Count(), 0);
}

TEST_F(KDTabDatiTest, campo_modificato_rewrites_the_text_before_validation_and_store)
{
    app->maiuscolo = true;
    ASSERT_TRUE(tabella->CampoDatiSet(0, kTesto, QStringLiteral("  abc ")));
    // The second line of the log shows the value check receiving "ABC", not "  abc ". If the log
    // were too short, value(1) would give an empty string and the check would fail without reading
    // past the end.
    EXPECT_EQ(app->log.value(1), QStringLiteral("AccettaValoreCampo(ABC)=old"));
    EXPECT_EQ(Cella(0, kTesto), QStringLiteral("ABC"));
}

TEST_F(KDTabDatiTest, refusals_stop_the_road_at_their_hook)
{
    const QString cm = QStringLiteral("CampoModificato(new)=old");
    const QString avc = QStringLiteral("AccettaValoreCampo(new)=old");
    const QString cmr = QStringLiteral("ControllaModificaRiga=old");
    // A refused recalculation is not among these cases: it comes after the store and leaves the
    // new value in place, as the next test shows.
    const CasoRefuso casi[] = {
        {"AccettaValoreCampo", false, true, true, {cm, avc}},
        {"ControllaModificaRiga", true, false, true, {cm, avc, cmr}},
    };
    for (const CasoRefuso &c : casi) {
        // Both cases run on the same table. That works only because a refused write leaves cell,
        // secondary value and marks as they were.
        app->log.clear();
        app->accetta = c.accetta;
        app->controlla = c.controlla;
        app->ricalcola = c.ricalcola;
        EXPECT_FALSE(tabella->CampoDatiSet(0, kTesto, QStringLiteral("new"))) << c.nome;
        EXPECT_EQ(app->log, c.atteso) << c.nome;
        EXPECT_EQ(Cella(0, kTesto), QStringLiteral("old")) << c.nome;
        EXPECT_EQ(Secondario(0, kTesto), QStringLiteral("second")) << c.nome;
        EXPECT_FALSE(tabella->IsModificato()) << c.nome;
        EXPECT_FALSE(documento.IsModificata()) << c.nome;
        // A refusal by the application posts no message; those come when the table itself rejects
        // a value, as with text in a number field.
        EXPECT_EQ(msgMgr.Count(), 0) << c.nome;
    }
}

TEST_F(KDTabDatiTest, refused_recalculation_keeps_value_marks_modified_and_fails)
{
    app->ricalcola = false;
    // The call returns false, yet the new value, both marks and the signal are all in place. A
    // caller must not take false to mean that nothing was written.
    EXPECT_FALSE(tabella->CampoDatiSet(2, kTesto, QStringLiteral("new")));
    const QStringList atteso{QStringLiteral("CampoModificato(new)=old"),
                             QStringLiteral("AccettaValoreCampo(new)=old"),
                             QStringLiteral("ControllaModificaRiga=old"),
                             QStringLiteral("RicalcolaRiga=new"),
                             QStringLiteral("DataModified"),
                             QStringLiteral("CartellaModified(1)"),
                             QStringLiteral("FieldDataChanged(2,1)")};
    EXPECT_EQ(app->log, atteso);
    EXPECT_EQ(Cella(2, kTesto), QStringLiteral("new"));
    EXPECT_TRUE(tabella->IsModificato());
    EXPECT_TRUE(documento.IsModificata());
}

TEST_F(KDTabDatiTest, refused_recalculation_on_key_field_leaves_index_current)
{
    tabella->SetNcdChiave1(kChiave);
    tabella->CampoDatiSet(0, kChiave, QStringLiteral("A"));
    int riga = -1;
    // This lookup comes before the write of "B", so an index kept from it unchanged would miss the
    // new key below.
    ASSERT_TRUE(tabella->TrovaRiga(kChiave, QStringLiteral("A"), riga));
    app->ricalcola = false;
    // The write reports failure but "B" stays in row 1, so the index has to follow the stored
    // value and not the result of the call.
    EXPECT_FALSE(tabella->CampoDatiSet(1, kChiave, QStringLiteral("B")));
    EXPECT_TRUE(tabella->TrovaRiga(kChiave, QStringLiteral("B"), riga));
    EXPECT_EQ(riga, 1);
}

TEST_F(KDTabDatiTest, garbage_in_number_cell_is_logged_and_old_value_kept)
{
    // Put straight into the list, so the log shows only the write under test.
    tabella->GetRigaList(1).CampoDatiSet(0, kNumero, QStringLiteral("12"));
    EXPECT_FALSE(tabella->CampoDatiSet(0, kNumero, QStringLiteral("twelve")));
    // The log ends after the first hook: the type check follows the rewriting of the text and
    // comes before the application is asked about the value.
    EXPECT_EQ(app->log, QStringList{QStringLiteral("CampoModificato(twelve)=12")});
    EXPECT_EQ(Cella(0, kNumero), QStringLiteral("12"));
    EXPECT_FALSE(tabella->IsModificato());
    // An ASSERT, because constFirst below needs a list that is not empty.
    ASSERT_EQ(msgMgr.Count(), 1);
    const MsgItem msg = msgMgr.GetMessaggio(msgMgr.GetListaMessaggi().constFirst());
    EXPECT_EQ(msg.dataUnit, tabella);
    EXPECT_EQ(msg.riga, 0);
    EXPECT_EQ(msg.colonna, kNumero);
    // The message carries the rejected text along with table, row and field, since the cell itself
    // still holds "12".
    EXPECT_EQ(msg.testoExtra, QStringLiteral("twelve"));
    EXPECT_EQ(msg.testo, TipoDefCampo::GetTestoErrore(TipoDefCampo::NON_NUMERICO).GetText());
}

TEST_F(KDTabDatiTest, unknown_field_is_logged_without_any_hook)
{
    // Field 77 does not exist. The field is looked up before the first hook, so the application
    // hears nothing and the only trace is the message.
    EXPECT_FALSE(tabella->CampoDatiSet(0, 77, QStringLiteral("x")));
    EXPECT_TRUE(app->log.isEmpty());
    ASSERT_EQ(msgMgr.Count(), 1);
    const MsgItem msg = msgMgr.GetMessaggio(msgMgr.GetListaMessaggi().constFirst());
    EXPECT_EQ(msg.colonna, 77);
    EXPECT_EQ(msg.testo, TipoDefCampo::GetTestoErrore(TipoDefCampo::COLONNA_NON_TROVATA).GetText());
}

// The value check of the write road on its own: the same answers, the text
// adjusted, nothing stored and no row hook asked, also for a row not yet there.
TEST_F(KDTabDatiTest, value_check_answers_like_the_write_road_without_storing)
{
    struct Caso
    {
        const char *nome;
        int riga, ncd;
        const char *testo;
        bool accetta;
        bool atteso;
        const char *dopo;
        int messaggi;
    };
    // The text is rewritten before the type check, so "twelve" is already "TWELVE" when it is
    // rejected as a number. With field 77 the missing field is noticed first and "x" stays as it
    // was. Row 9 passes, since the value check does not need the row to exist.
    const Caso casi[] = {
        {"accepted and upper-cased", 0, kTesto, " abc ", true, true, "ABC", 0},
        {"row not in the table", 9, kTesto, "new", true, true, "NEW", 0},
        {"refused by the application", 0, kTesto, "new", false, false, "NEW", 0},
        {"invalid number", 0, kNumero, "twelve", true, false, "TWELVE", 1},
        {"unknown column", 0, 77, "x", true, false, "x", 1},
    };
    app->maiuscolo = true;
    for (const Caso &c : casi) {
        // Log and messages are counted for each case, so both start empty.
        app->log.clear();
        msgMgr.ClearList();
        app->accetta = c.accetta;
        QString testo = QString::fromLatin1(c.testo);
        const PosizioneCella posizione(kIdTabella, 1, c.riga, c.ncd, PosizioneCella::OP_SCRITTURA);
        EXPECT_EQ(tabella->ControllaValoreCampo(posizione, testo), c.atteso) << c.nome;
        EXPECT_EQ(testo, QString::fromLatin1(c.dopo)) << c.nome;
        EXPECT_EQ(msgMgr.Count(), c.messaggi) << c.nome;
        // "Riga" is part of the name of each row hook and of neither value hook, so one search
        // rules out all of them.
        EXPECT_FALSE(app->log.join(QLatin1Char('|')).contains(QStringLiteral("Riga"))) << c.nome;
        EXPECT_EQ(Cella(0, kTesto), QStringLiteral("old")) << c.nome;
        EXPECT_EQ(tabella->GetNumeroRighe(), 3) << c.nome;
        EXPECT_FALSE(tabella->IsModificato()) << c.nome;
    }
}

TEST_F(KDTabDatiTest, position_outside_the_table_calls_nothing)
{
    // One position names another table, the other a list 7 that was never made. Both are turned
    // away before the first hook and, unlike an unknown field, without a message.
    const PosizioneCella altraTabella(kIdTabella + 1, 1, 0, kTesto, 0);
    const PosizioneCella listaMancante(kIdTabella, 7, 0, kTesto, 0);
    for (const PosizioneCella &p : {altraTabella, listaMancante}) {
        EXPECT_FALSE(tabella->CampoDatiSet(p, QStringLiteral("new")));
        EXPECT_TRUE(app->log.isEmpty());
        EXPECT_EQ(msgMgr.Count(), 0);
        EXPECT_FALSE(tabella->IsModificato());
    }
}

TEST_F(KDTabDatiTest, write_past_the_last_row_asks_hooks_and_fails_silently)
{
    EXPECT_FALSE(tabella->CampoDatiSet(5, kTesto, QStringLiteral("new")));
    // Each hook reads "-" because row 5 does not exist. Even the recalculation is asked, and only
    // then does the write fail: no marks, no signal, and no row added to make room.
    const QStringList atteso{QStringLiteral("CampoModificato(new)=-"),
                             QStringLiteral("AccettaValoreCampo(new)=-"),
                             QStringLiteral("ControllaModificaRiga=-"),
                             QStringLiteral("RicalcolaRiga=-")};
    EXPECT_EQ(app->log, atteso);
    EXPECT_EQ(tabella->GetNumeroRighe(), 3);
    EXPECT_FALSE(tabella->IsModificato());
}

TEST_F(KDTabDatiTest, write_into_a_further_list_reaches_that_list)
{
    // GetRigaList creates the archive list on demand, and the appended row gives the write a row 0
    // to land on.
    tabella->GetRigaList(RigaList::IdListaArchivio).AppendRiga(TipoRiga(), true);
    const PosizioneCella p(kIdTabella, RigaList::IdListaArchivio, 0, kTesto, 0);
    ASSERT_TRUE(tabella->CampoDatiSet(p, QStringLiteral("archived")));
    QString testo;
    EXPECT_TRUE(tabella->CampoDatiGet(p, testo));
    EXPECT_EQ(testo, QStringLiteral("archived"));
    // A read or write without a list id goes to the main list, whose row 0 must not have changed.
    EXPECT_EQ(Cella(0, kTesto), QStringLiteral("old"));
}

TEST_F(KDTabDatiTest, reset_brackets_hold_back_signals_until_the_outermost_end)
{
    QSignalSpy campo(tabella, &KDTabDati::FieldDataChanged);
    QSignalSpy inizio(tabella, &KDTabDati::BeginResetTable);
    QSignalSpy fine(tabella, &KDTabDati::EndResetTable);
    QSignalSpy inserite(tabella, &KDTabDati::BeginInsertRows);
    QSignalSpy righe(tabella, &KDTabDati::RowDataChanged);
    // Brackets nest: two begins send one BeginResetTable, and only the second end sends
    // EndResetTable.
    tabella->NotifyViewBeginResetTable();
    tabella->NotifyViewBeginResetTable();
    EXPECT_EQ(inizio.count(), 1);
    // Inside the brackets data still changes and the table is still marked; what is held back is
    // the signals of the single changes.
    EXPECT_TRUE(tabella->CampoDatiSet(0, kTesto, QStringLiteral("new")));
    tabella->AggiungiRigaVuota();
    TipoRiga riga;
    EXPECT_TRUE(tabella->SetRiga(0, riga));
    tabella->NotifyViewEndResetTable();
    EXPECT_EQ(fine.count(), 0);
    tabella->NotifyViewEndResetTable();
    EXPECT_EQ(fine.count(), 1);
    EXPECT_EQ(campo.count(), 0);
    EXPECT_EQ(inserite.count(), 0);
    EXPECT_EQ(righe.count(), 0);
    EXPECT_TRUE(tabella->IsModificato());

    // An end without a begin leaves the level at 0. If it went below, the next begin would only
    // bring it back to 0 and hold nothing back.
    tabella->NotifyViewEndResetTable();
    EXPECT_EQ(tabella->GetLivelloNotifiche(), 0);

    for (int i = 0; i < 3; ++i)
        tabella->NotifyViewBeginResetTable();
    // With true, one call closes all three open brackets. The count below runs from the start of
    // the test, so this end and the unmatched one above account for two of the three signals.
    tabella->NotifyViewEndResetTable(true);
    EXPECT_EQ(fine.count(), 3);
    EXPECT_EQ(tabella->GetLivelloNotifiche(), 0);
    // With the level back at 0, this is the first write whose signal gets out.
    EXPECT_TRUE(tabella->CampoDatiSet(0, kTesto, QStringLiteral("after")));
    EXPECT_EQ(campo.count(), 1);
}

TEST_F(KDTabDatiTest, all_data_bracket_replaces_row_signals_with_one_summary)
{
    QSignalSpy tutti(tabella, &KDTabDati::AllDataChanged);
    QSignalSpy inserite(tabella, &KDTabDati::BeginInsertRows);
    QSignalSpy rimosse(tabella, &KDTabDati::BeginRemoveRows);
    QSignalSpy campo(tabella, &KDTabDati::FieldDataChanged);
    tabella->NotifyViewBeginAllDataChange();
    tabella->NotifyViewBeginAllDataChange();
    // Two rows more and one less turn three rows into the four checked at the end, so the changes
    // do take place though their signals are held back.
    tabella->InserisciRigheVuote(0, 2);
    tabella->RigheCancella(0, 1);
    tabella->CampoDatiSet(0, kTesto, QStringLiteral("new"));
    // A direct announcement is held back as well and merges into the single AllDataChanged of the
    // outermost end.
    tabella->NotifyViewAllDataChanged();
    tabella->NotifyViewEndAllDataChange();
    EXPECT_EQ(tutti.count(), 0);
    tabella->NotifyViewEndAllDataChange();
    EXPECT_EQ(tutti.count(), 1);
    EXPECT_EQ(inserite.count() + rimosse.count() + campo.count(), 0);
    EXPECT_EQ(tabella->GetNumeroRighe(), 4);
}

TEST_F(KDTabDatiTest, row_changes_emit_their_signals_outside_brackets)
{
    QSignalSpy inserite(tabella, &KDTabDati::BeginInsertRows);
    QSignalSpy fineInserite(tabella, &KDTabDati::EndInsertRows);
    QSignalSpy rimosse(tabella, &KDTabDati::BeginRemoveRows);
    QSignalSpy fineRimosse(tabella, &KDTabDati::EndRemoveRows);
    QSignalSpy intestazione(tabella, &KDTabDati::HeaderDataChanged);
    QSignalSpy righe(tabella, &KDTabDati::RowDataChanged);
    QSignalSpy colonna(tabella, &KDTabDati::ColumnDataChanged);
    QSignalSpy reset(tabella, &KDTabDati::ResetTable);

    tabella->InserisciRigheVuote(1, 2);
    // Inserting 0 rows does nothing and sends no signal.
    tabella->InserisciRigheVuote(1, 0);
    ASSERT_EQ(inserite.count(), 1);
    // The arguments are the first row and the number of rows, not first and last as in Qt's own
    // model calls. The append below makes it plain: row 5, one row.
    EXPECT_EQ(inserite.at(0), (QList<QVariant>{1, 2}));
    EXPECT_EQ(fineInserite.count(), 1);
    ASSERT_EQ(tabella->GetNumeroRighe(), 5);
    // Past the end the row is appended, and the signal says where it went.
    tabella->RigaInserisci(99, TipoRiga(), true);
    ASSERT_EQ(inserite.count(), 2);
    EXPECT_EQ(inserite.at(1), (QList<QVariant>{5, 1}));
    // The count may exceed the rows that are left and is cut to them. Adding 5 to the largest int
    // would overflow, so the limit has to be found without that sum.
    EXPECT_TRUE(tabella->RigheCancella(5, std::numeric_limits<int>::max()));
    ASSERT_EQ(tabella->GetNumeroRighe(), 5);
    // Forgets the deletion above, so the counts below belong to the next three calls.
    rimosse.clear();
    fineRimosse.clear();
    app->log.clear();

    EXPECT_FALSE(tabella->RigheCancella(7, 1));
    EXPECT_FALSE(tabella->RigheCancella(-1, 1));
    // A count of 0 means up to the end of the table: from row 2 of five, rows 2, 3 and 4 go,
    // announced as start 2, count 3. Starts of 7 and -1 lie outside and are refused without a
    // signal.
    EXPECT_TRUE(tabella->RigheCancella(2, 0));
    ASSERT_EQ(rimosse.count(), 1);
    EXPECT_EQ(rimosse.at(0), (QList<QVariant>{2, 3}));
    EXPECT_EQ(fineRimosse.count(), 1);
    EXPECT_EQ(tabella->GetNumeroRighe(), 2);
    // The application is asked once for each row, by the number the row had before the deletion
    // began.
    EXPECT_EQ(app->log.filter(QStringLiteral("ControllaModificaRigaTabella")),
              (QStringList{QStringLiteral("ControllaModificaRigaTabella(2,2)"),
                           QStringLiteral("ControllaModificaRigaTabella(3,2)"),
                           QStringLiteral("ControllaModificaRigaTabella(4,2)")}));

    // The second call sets the marker that is already there: it returns true but sends no signal.
    EXPECT_TRUE(tabella->SetMarcatoreRiga(1, 2));
    EXPECT_TRUE(tabella->SetMarcatoreRiga(1, 2));
    ASSERT_EQ(intestazione.count(), 1);
    // A marker belongs to the row header, hence the vertical orientation with the row as its
    // section.
    EXPECT_EQ(intestazione.at(0).at(0).value<Qt::Orientation>(), Qt::Vertical);
    EXPECT_EQ(intestazione.at(0).at(1).toInt(), 1);
    EXPECT_TRUE(tabella->EsistonoRigheMarcate());

    EXPECT_TRUE(tabella->SetRiga(0, TipoRiga()));
    ASSERT_EQ(righe.count(), 1);
    EXPECT_EQ(righe.at(0), (QList<QVariant>{0, 1}));

    // Field 0 is ignored, so only the call for a real field is counted.
    tabella->NotifyViewColumnDataChanged(0);
    tabella->NotifyViewColumnDataChanged(kTesto);
    EXPECT_EQ(colonna.count(), 1);
    tabella->SetListaViste(tabella->GetListaViste());
    EXPECT_EQ(reset.count(), 1);
}

TEST_F(KDTabDatiTest, replaced_row_with_refused_recalculation_stays_modified_without_signal)
{
    QSignalSpy righe(tabella, &KDTabDati::RowDataChanged);
    app->ricalcola = false;
    TipoRiga riga;
    riga.CampoDatiSetString(kTesto, QStringLiteral("whole"));
    // The row is replaced and the table marked, but no RowDataChanged follows. This differs from a
    // cell write, which sends its signal even when the recalculation is refused.
    EXPECT_FALSE(tabella->SetRiga(0, riga));
    EXPECT_EQ(Cella(0, kTesto), QStringLiteral("whole"));
    EXPECT_TRUE(tabella->IsModificato());
    EXPECT_EQ(righe.count(), 0);
    EXPECT_FALSE(tabella->SetRiga(9, riga));
}

TEST_F(KDTabDatiTest, key_index_finds_last_duplicate_and_follows_writes)
{
    // Makes five rows. The two new ones are empty, and row 3 gets "old" below, so that text stands
    // in rows 0 to 3.
    tabella->InserisciRigheVuote(3, 2);
    tabella->SetNcdChiave1(kChiave);
    for (int r : {1, 4})
        ASSERT_TRUE(tabella->CampoDatiSet(r, kChiave, QStringLiteral("K")));
    ASSERT_TRUE(tabella->CampoDatiSet(3, kTesto, QStringLiteral("old")));
    int riga = -1;
    // With "K" in rows 1 and 4, a search on the key field gives the last one, 4. On an ordinary
    // field the first match counts, so "old" gives row 0.
    EXPECT_TRUE(tabella->TrovaRiga(kChiave, QStringLiteral("K"), riga));
    EXPECT_EQ(riga, 4);
    EXPECT_TRUE(tabella->TrovaRiga(kTesto, QStringLiteral("old"), riga));
    EXPECT_EQ(riga, 0);
    EXPECT_EQ(tabella->TrovaRighe(kChiave, QStringLiteral("k"), Qt::CaseInsensitive), 2);
    EXPECT_EQ(tabella->TrovaRighe(kTesto, QStringLiteral("old"), Qt::CaseSensitive), 4);
    // An empty text finds nothing, although row 4 has an empty cell in this field. A failed lookup
    // also sets riga to -1, so the 0 from before does not linger.
    EXPECT_EQ(tabella->TrovaRighe(kTesto, QString(), Qt::CaseSensitive), 0);
    EXPECT_FALSE(tabella->TrovaRiga(kChiave, QString(), riga));
    EXPECT_EQ(riga, -1);

    ASSERT_TRUE(tabella->CampoDatiSet(2, kChiave, QStringLiteral("N")));
    // The write only marks the index as out of date; the lookup that follows must still find the
    // new key in row 2.
    EXPECT_TRUE(tabella->IsChiave1DaAggiornare());
    EXPECT_TRUE(tabella->TrovaRiga(kChiave, QStringLiteral("N"), riga));
    EXPECT_EQ(riga, 2);
    QString testo;
    // Finds the row by its key, then reads another field of that row.
    EXPECT_TRUE(tabella->CampoDatiGetDaChiave(kChiave, QStringLiteral("N"), kTesto, testo));
    EXPECT_EQ(testo, QStringLiteral("old"));
}

TEST_F(KDTabDatiTest, further_lists_are_created_on_demand)
{
    EXPECT_FALSE(tabella->ListaEsiste(5));
    // Asking whether a list exists or how many rows it has does not create it; GetRigaList does.
    EXPECT_EQ(tabella->GetNumeroRighe(5), 0);
    EXPECT_EQ(tabella->GetRigaList(5).idLista, 5);
    EXPECT_TRUE(tabella->ListaEsiste(5));
    tabella->GetRigaList(2);
    // The ids come back in ascending order, although list 5 was made before list 2.
    EXPECT_EQ(tabella->GetListeIds(), (QList<int>{1, 2, 5}));

    RigaList vuota;
    // A list with id 0 is not taken into the table.
    vuota.idLista = 0;
    tabella->SetRigaList(vuota);
    EXPECT_FALSE(tabella->ListaEsiste(0));
    EXPECT_TRUE(tabella->IsModificato());

    // The copy constructor brings the further lists along with the three rows of the main one.
    KDTabDati copia(*tabella);
    EXPECT_EQ(copia.GetListeIds(), (QList<int>{1, 2, 5}));
    EXPECT_EQ(copia.GetNumeroRighe(), 3);
    EXPECT_TRUE(copia.IsPreferitoDefault());
}

TEST_F(KDTabDatiTest, compositions_announce_changes)
{
    QSignalSpy preferiti(tabella, &KDTabDati::PreferitiChanged);
    tabella->SetPreferitoCorrente(QStringLiteral("Year"), QStringLiteral("p=1"), false);
    EXPECT_EQ(tabella->GetPreferitoCorrente(), QStringLiteral("Year"));
    EXPECT_FALSE(tabella->IsPreferitoDefault());
    tabella->AzzeraPreferito();
    EXPECT_TRUE(tabella->GetParametriPreferito().isEmpty());
    EXPECT_TRUE(tabella->IsPreferitoDefault());
    // One signal for choosing the composition and one for clearing it.
    EXPECT_EQ(preferiti.count(), 2);
}

TEST_F(KDTabDatiTest, row_deletion_tells_the_history_which_table)
{
    StoriaUndo *storia = documento.GetStoriaUndo();
    // Plants a row as if left from an earlier deletion. RigheCancella empties that list and
    // records its own table, and the row it removes is not in the list afterwards either.
    storia->GetRigheCancellate().AppendRiga(TipoRiga(), true);
    ASSERT_TRUE(tabella->RigheCancella(0, 1));
    EXPECT_EQ(storia->GetTabellaCancellazione(), tabella);
    EXPECT_TRUE(storia->GetRigheCancellate().IsEmpty());
}

TEST_F(KDTabDatiTest, decimal_write_skips_the_text_hooks)
{
    const CArrotonda dueDecimali(2, CArrotonda::ARROT_HALF_UP);
    // The value arrives as a number, so the rewriting of text and the value check are skipped. Row
    // check, recalculation, marks and signal keep the order of a text write.
    ASSERT_TRUE(tabella->CampoDatiOperazione(0, kNumero, CDecimal(5), dueDecimali, 0));
    // Nothing follows the first equals sign because the cell was empty. The rounding also sets the
    // stored form: with two decimals, 5 becomes "5.00".
    EXPECT_EQ(app->log,
              (QStringList{QStringLiteral("ControllaModificaRiga="),
                           QStringLiteral("RicalcolaRiga=5.00"),
                           QStringLiteral("DataModified"),
                           QStringLiteral("CartellaModified(1)"),
                           QStringLiteral("FieldDataChanged(0,2)")}));

    app->log.clear();
    app->controlla = false;
    // Refused at the row check, so the write stops before the store and the cell stays empty.
    EXPECT_FALSE(tabella->CampoDatiOperazione(1, kNumero, CDecimal(5), dueDecimali, 0));
    EXPECT_EQ(app->log, QStringList{QStringLiteral("ControllaModificaRiga=")});
    EXPECT_TRUE(Cella(1, kNumero).isEmpty());

    app->controlla = true;
    app->ricalcola = false;
    // The first write marked the document. Without this line the check below would pass even if
    // the refused recalculation set no mark.
    documento.SetModificata(false);
    EXPECT_FALSE(tabella->CampoDatiOperazione(2, kNumero, CDecimal(7), dueDecimali, 0));
    EXPECT_EQ(Cella(2, kNumero), QStringLiteral("7.00"));
    EXPECT_TRUE(documento.IsModificata());
    EXPECT_FALSE(tabella->CampoDatiOperazione(9, kNumero, CDecimal(7), dueDecimali, 0));
}

TEST_F(KDTabDatiTest, replacing_the_main_list_announces_the_size_change)
{
    QSignalSpy inserite(tabella, &KDTabDati::BeginInsertRows);
    QSignalSpy rimosse(tabella, &KDTabDati::BeginRemoveRows);
    QSignalSpy tutti(tabella, &KDTabDati::AllDataChanged);
    RigaList lista;
    // The id of the list passed in does not count: SetRighe fills the main list, which keeps id 1.
    lista.idLista = 9;
    for (int i = 0; i < 5; ++i)
        lista.AppendRiga(TipoRiga(), true);
    tabella->SetRighe(lista);
    ASSERT_EQ(inserite.count(), 1);
    // Going from three rows to five is announced as growth at the end: start 3, count 2. The rows
    // that were replaced are covered by AllDataChanged.
    EXPECT_EQ(inserite.at(0), (QList<QVariant>{3, 2}));
    EXPECT_EQ(tabella->GetRighe().idLista, 1);
    lista.RemoveAt(0);
    lista.RemoveAt(0);
    lista.RemoveAt(0);
    tabella->SetRighe(lista);
    ASSERT_EQ(rimosse.count(), 1);
    // Going from five rows to two gives start 2, count 3.
    EXPECT_EQ(rimosse.at(0), (QList<QVariant>{2, 3}));
    // With the size unchanged no rows are announced, but AllDataChanged still goes out, once for
    // each of the three calls.
    tabella->SetRighe(lista);
    EXPECT_EQ(inserite.count() + rimosse.count(), 2);
    EXPECT_EQ(tutti.count(), 3);
    EXPECT_TRUE(tabella->IsModificato());
}

TEST_F(KDTabDatiTest, sort_compares_by_the_column_type)
{
    // Sorted as text these would come out as 10, 100, 9. By number, 9 comes first and 100 last.
    const char *numeri[] = {"10", "9", "100"};
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(tabella->CampoDatiSet(i, kNumero, QString::fromUtf8(numeri[i])));
    QSignalSpy tutti(tabella, &KDTabDati::AllDataChanged);
    StruCampiChiaviSort chiavi;
    chiavi.campoChiave[0] = kNumero;
    tabella->RigheSort(chiavi);
    EXPECT_EQ(Cella(0, kNumero), QStringLiteral("9"));
    EXPECT_EQ(Cella(2, kNumero), QStringLiteral("100"));
    EXPECT_EQ(tutti.count(), 1);
}

TEST_F(KDTabDatiTest, renumbered_key_field_keeps_its_index_and_values)
{
    tabella->SetNcdChiave1(kChiave);
    ASSERT_TRUE(tabella->CampoDatiSet(1, kChiave, QStringLiteral("K")));
    // There is no field 55, so nothing is renumbered and the call fails.
    EXPECT_FALSE(tabella->CambiaNcd(55, 56));
    // The number changes from 3 to 40 in the field list, in the key setting and in the rows, so
    // "K" is found under 40 without being written again.
    ASSERT_TRUE(tabella->CambiaNcd(kChiave, 40));
    EXPECT_EQ(tabella->GetNcdChiave1(), 40);
    EXPECT_TRUE(tabella->NcdExist(40));
    EXPECT_FALSE(tabella->NcdExist(kChiave));
    int riga = -1;
    EXPECT_TRUE(tabella->TrovaRiga(40, QStringLiteral("K"), riga));
    EXPECT_EQ(riga, 1);
}

TEST_F(KDTabDatiTest, page_texts_go_to_every_stored_view)
{
    ListaViste viste;
    for (int nr : {1, 2, 3}) {
        Vista v;
        v.SetNrVista(nr);
        // A heading set beforehand shows whether the call leaves the other print settings of a
        // view alone.
        v.DefStampa().csIntestTab1 = QStringLiteral("title");
        viste.AggiungiVista(v);
    }
    tabella->SetListaViste(viste);
    // With three views stored, a call that reached only one of them would fail in the loop below.
    tabella->SetTestiStampaViste(QStringLiteral("one"), QStringLiteral("two"));
    ASSERT_EQ(tabella->GetListaViste().Count(), 3);
    for (const Vista &v : tabella->GetListaViste().GetViste()) {
        EXPECT_EQ(v.GetDefStampa().csTestoProgr1, QStringLiteral("one"));
        EXPECT_EQ(v.GetDefStampa().csTestoProgr2, QStringLiteral("two"));
        EXPECT_EQ(v.GetDefStampa().csIntestTab1, QStringLiteral("title"));
    }
}

} // namespace
