/*
 * Rows of a document's tables are inserted, appended, deleted, replaced and saved as snapshots
 * here, and each change is followed into the undo history. The fixture sets up a document with a
 * settings table and a table of ten rows, "r0" to "r9", plus an application object that logs every
 * row hook with its arguments. A test notes the rows, runs an operation, compares texts, hook log
 * and recorded step, and then undoes it to see whether the noted state returns. Refused operations
 * must leave rows, log and history as they were.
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
#include "system/appmsg.h"
#include "system/apptext.h"

#include <QSet>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

constexpr int kIdTabella = 101;
constexpr int kIdAltra = 102;
// Id of the text column. It is no row number, although the fixture's table happens to have ten
// rows as well.
constexpr int kTesto = 10;

// Logs the row hooks with the row and field they receive; refuses on demand.
class AppRighe : public KorAction
{
public:
    explicit AppRighe(KorCartella *cartella)
        : KorAction(cartella, nullptr)
    {}

    // Written as table, row, field and operation, so "C101:7:-1/0" is a check on row 7 of table
    // 101 with field -1 and operation 0. The answer comes from controlla, which lets a test refuse
    // the change.
    bool ControllaModificaRiga(const PosizioneCella &p) override
    {
        log << QStringLiteral("C%1:%2:%3/%4")
                   .arg(p.idTabella)
                   .arg(p.riga)
                   .arg(p.campo)
                   .arg(p.operazione);
        return controlla;
    }
    // Same format as the check, with the letter R, so one log shows how checks and recalculations
    // alternate.
    bool RicalcolaRiga(const PosizioneCella &p) override
    {
        log << QStringLiteral("R%1:%2:%3/%4")
                   .arg(p.idTabella)
                   .arg(p.riga)
                   .arg(p.campo)
                   .arg(p.operazione);
        return true;
    }
    // This hook gets no field. "T101:3/2" means table 101, row 3, operation 2.
    bool ControllaModificaRigaTabella(int idTabella, int riga, int operazione) override
    {
        log << QStringLiteral("T%1:%2/%3").arg(idTabella).arg(riga).arg(operazione);
        return true;
    }

    QStringList log;
    bool controlla = true;
};

// Makes rows that belong to no table yet, with just the text column filled, as input for the
// insert and append calls.
RigaList Righe(const QStringList &testi)
{
    RigaList righe;
    righe.idLista = RigaList::IdListaBase;
    for (const QString &testo : testi) {
        TipoRiga riga;
        riga.CampoDatiSetString(kTesto, testo);
        righe.AppendRiga(riga, true);
    }
    return righe;
}

class KorCartellaRighe : public ::testing::Test
{
protected:
    KorCartellaRighe()
    {
        // Registered before any operation runs, because refusals report their reason through the
        // message manager.
        ToolMgr::SetMsgMgr(&msgMgr);
        // Replaces the beep with an empty function, so refused operations stay silent during the
        // tests.
        msgMgr.SetFunzioneBeep([] {});
        app = new AppRighe(&documento);
        documento.SetApplicazione(app);
        syskey = NuovaTabella(KorCartella::IdTabellaSyskey, 0);
        documento.SetTabellaImpostazioni(syskey);
        tabella = NuovaTabella(kIdTabella, 10);
        // Building the tables is no change the tests want to see, so the flag is cleared last.
        documento.SetModificata(false);
    }
    // This body runs before the members are destroyed, so the global pointer is gone before msgMgr
    // is.
    ~KorCartellaRighe() override { ToolMgr::SetMsgMgr(nullptr); }

    KDTabDati *NuovaTabella(int id, int righe)
    {
        auto *nuova = new KDTabDati(&documento, id);
        nuova->SetSalvaDati(true);
        nuova->AggiungiCampo(
            TipoColonna(QStringLiteral("Text"), kTesto, TipoDefCampo(TipoDefCampo::TESTO)));
        documento.AggiungiDataUnit(nuova);
        QStringList testi;
        for (int i = 0; i < righe; ++i)
            testi << QStringLiteral("r%1").arg(i);
        // Appends straight to the row list and not through the document. No hook is logged and no
        // undo step is made, so each test starts with an empty log and history.
        nuova->GetRigaList(RigaList::IdListaBase).AppendRighe(Righe(testi), true);
        return nuova;
    }

    // Each row as "id:text", so a restore must bring back ids as well as values.
    static QStringList Stato(const KDTabDati *t)
    {
        QStringList stato;
        for (int i = 0; i < t->GetNumeroRighe(); ++i)
            stato << QStringLiteral("%1:%2")
                         .arg(t->GetRighe().At(i).id)
                         .arg(t->GetRighe().At(i).CampoDatiGetString(kTesto));
        return stato;
    }
    // Texts without ids, for comparisons where copied or new rows have ids of their own.
    static QStringList Testi(const KDTabDati *t)
    {
        QStringList testi;
        for (int i = 0; i < t->GetNumeroRighe(); ++i)
            testi << t->GetRighe().At(i).CampoDatiGetString(kTesto);
        return testi;
    }
    StoriaUndo *Storia() { return documento.GetStoriaUndo(); }
    QString UltimoMessaggio() const
    {
        const QList<qulonglong> ids = msgMgr.GetListaMessaggi();
        // last() must not be called on an empty list, so no message gives an empty text.
        return ids.isEmpty() ? QString() : msgMgr.GetMessaggio(ids.last()).testo;
    }

    // Declared before documento, so it is still there while the document is destroyed.
    MsgMgr msgMgr;
    KorCartella documento;
    AppRighe *app = nullptr;
    KDTabDati *syskey = nullptr;
    KDTabDati *tabella = nullptr;
};

TEST_F(KorCartellaRighe, scattered_rows_go_run_by_run_in_one_undo_step)
{
    const QStringList prima = Stato(tabella);
    QSignalSpy tutto(tabella, &KDTabDati::AllDataChanged);
    QSignalSpy rimosse(tabella, &KDTabDati::BeginRemoveRows);

    // The indexes come unsorted and form two runs, 7..9 and 2..3.
    ASSERT_TRUE(documento.EliminaRigheSelezionate(tabella, {7, 2, 3, 9, 8}, true));

    EXPECT_EQ(Testi(tabella),
              (QStringList{QStringLiteral("r0"),
                           QStringLiteral("r1"),
                           QStringLiteral("r4"),
                           QStringLiteral("r5"),
                           QStringLiteral("r6")}));
    // Run 7..9 first, so run 2..3 is still where it was; each row at its run's start.
    EXPECT_EQ(app->log,
              (QStringList{QStringLiteral("C101:7:-1/0"),
                           QStringLiteral("C101:7:-1/0"),
                           QStringLiteral("C101:7:-1/0"),
                           QStringLiteral("C101:2:-1/0"),
                           QStringLiteral("C101:2:-1/0")}));
    // Views get one general change signal for the whole deletion and no removal signal per run,
    // which would describe a state between two runs.
    EXPECT_EQ(tutto.count(), 1);
    EXPECT_EQ(rimosse.count(), 0);
    EXPECT_TRUE(tabella->IsModificato());
    ASSERT_EQ(Storia()->GetNumeroUndo(), 1);
    const ListaOperazioniUndo *passo = Storia()->GetPassoUndo(0);
    EXPECT_EQ(passo->GetDescrizione().GetTextProgramma(), QStringLiteral("Delete rows"));
    // One operation per run, not per row, in the order of deletion.
    ASSERT_EQ(passo->Count(), 2);
    EXPECT_EQ(passo->At(0).tipo, int(OperazioneUndo::RIGHE_RIMOSSE));
    EXPECT_EQ(passo->At(0).riga, 7);
    EXPECT_EQ(passo->At(0).righe->Count(), 3);
    EXPECT_EQ(passo->At(1).riga, 2);
    EXPECT_EQ(passo->At(1).righe->Count(), 2);
    const QStringList dopo = Stato(tabella);

    // Undo has to go backwards through the step. Five rows are left, so run 7..9 fits at row 7
    // just after 2..3 has returned and made them seven.
    ASSERT_TRUE(Storia()->Annulla());
    EXPECT_EQ(Stato(tabella), prima);
    ASSERT_TRUE(Storia()->Ripeti());
    EXPECT_EQ(Stato(tabella), dopo);
    // Undo after a redo shows that the redo leaves the step usable again, with the same rows and
    // ids.
    ASSERT_TRUE(Storia()->Annulla());
    EXPECT_EQ(Stato(tabella), prima);
}

TEST_F(KorCartellaRighe, scattered_rows_ignore_repeats_and_missing_indexes)
{
    // An empty selection counts as success, but must not leave an empty step in the history.
    EXPECT_TRUE(documento.EliminaRigheSelezionate(tabella, {}, true));
    EXPECT_EQ(Storia()->GetNumeroUndo(), 0);

    // Just row 4 is valid here. If the repeated 4 were deleted twice, "r5" would have moved up to
    // row 4 and gone too, and 40 and -1 don't exist.
    ASSERT_TRUE(documento.EliminaRigheSelezionate(tabella, {4, 4, 40, -1}, true));
    EXPECT_EQ(tabella->GetNumeroRighe(), 9);
    EXPECT_FALSE(Testi(tabella).contains(QStringLiteral("r4")));
    EXPECT_TRUE(Testi(tabella).contains(QStringLiteral("r5")));
}

TEST_F(KorCartellaRighe, scattered_rows_fill_a_given_step)
{
    // The caller's own step, for an action made of several parts such as a cut. Rows 1 and 5
    // aren't neighbours, so two operations go into it, and adding it to the history is left to the
    // caller.
    ListaOperazioniUndo passo{AppText(AppText::UNDO_TAGLIA)};
    ASSERT_TRUE(documento.EliminaRigheSelezionate(tabella, {1, 5}, true, &passo));
    EXPECT_EQ(passo.Count(), 2);
    EXPECT_EQ(Storia()->GetNumeroUndo(), 0);
}

TEST_F(KorCartellaRighe, inserted_rows_land_at_the_position_or_at_the_end)
{
    struct Caso
    {
        int posizione;
        int atteso;
    };
    // Negative positions and those past the last row mean the end: -1, 1000 and 10 all give row 10
    // in a table of ten, while 0 and 4 are taken as they are.
    for (const Caso c : {Caso{-1, 10}, Caso{1000, 10}, Caso{10, 10}, Caso{0, 0}, Caso{4, 4}}) {
        SCOPED_TRACE(c.posizione);
        // A new document per case, so each one starts with ten rows and no undo steps.
        KorCartella doc;
        auto *t = new KDTabDati(&doc, kIdTabella);
        doc.AggiungiDataUnit(t);
        QStringList dieci;
        for (int i = 0; i < 10; ++i)
            dieci << QStringLiteral("x");
        t->GetRigaList(1).AppendRighe(Righe(dieci), true);

        ASSERT_TRUE(doc.InserisciRighe(
            t, c.posizione, Righe({QStringLiteral("a"), QStringLiteral("b")}), true));

        EXPECT_EQ(t->GetRighe().At(c.atteso).CampoDatiGetString(kTesto), QStringLiteral("a"));
        EXPECT_EQ(t->GetRighe().At(c.atteso + 1).CampoDatiGetString(kTesto), QStringLiteral("b"));
        ASSERT_EQ(doc.GetStoriaUndo()->GetNumeroUndo(), 1);
        // The step stores the row actually used. For -1 it must say 10, otherwise undo would not
        // know which rows to take out.
        EXPECT_EQ(doc.GetStoriaUndo()->GetPassoUndo(0)->At(0).riga, c.atteso);
    }
}

TEST_F(KorCartellaRighe, inserted_rows_get_new_ids_are_recalculated_and_undone)
{
    const QStringList prima = Stato(tabella);
    RigaList nuove = Righe({QStringLiteral("a"), QStringLiteral("b")});
    QSignalSpy inserite(tabella, &KDTabDati::BeginInsertRows);

    ASSERT_TRUE(documento.InserisciRighe(tabella, 3, nuove, true));

    // Each new row is recalculated at its final index, 3 and then 4. No check entry appears, since
    // the rows are new.
    EXPECT_EQ(app->log,
              (QStringList{QStringLiteral("R101:3:-2/0"), QStringLiteral("R101:4:-2/0")}));
    ASSERT_EQ(inserite.count(), 1);
    // The signal carries first row and count, not first and last row: two rows from row 3 give 3
    // and 2, not 3 and 4.
    EXPECT_EQ(inserite.at(0).at(0).toInt(), 3);
    EXPECT_EQ(inserite.at(0).at(1).toInt(), 2);
    // Ids come from the table's counter, never from the source.
    QList<int> ids;
    for (int i = 0; i < tabella->GetNumeroRighe(); ++i)
        ids << tabella->GetRighe().At(i).id;
    // As many different ids as rows means that no id occurs twice. Undo and replacement find their
    // rows by id or place, so duplicates would mix them up.
    EXPECT_EQ(QSet<int>(ids.begin(), ids.end()).size(), ids.size());
    EXPECT_TRUE(tabella->IsModificato());
    ASSERT_EQ(Storia()->GetNumeroUndo(), 1);
    EXPECT_EQ(Storia()->GetTestoUndo(), QStringLiteral("Insert/Add rows"));

    ASSERT_TRUE(Storia()->Annulla());
    EXPECT_EQ(Stato(tabella), prima);
}

TEST_F(KorCartellaRighe, inserting_the_table_own_rows_copies_each_once)
{
    const QStringList prima = Testi(tabella);

    // Source and target are the same table. Rows added during the copy must not be copied again,
    // so ten rows become exactly twenty.
    ASSERT_TRUE(documento.InserisciRighe(tabella, 0, tabella->GetRighe(), true));

    EXPECT_EQ(Testi(tabella), prima + prima);
    ASSERT_TRUE(Storia()->Annulla());
    EXPECT_EQ(Testi(tabella), prima);
    // Appending has to pass the same check, as it is a separate call.
    ASSERT_TRUE(documento.AggiungiRighe(
        tabella, tabella->GetRighe(), true, AppText(AppText::UNDO_RIGHEINSERISCI)));
    EXPECT_EQ(Testi(tabella), prima + prima);
}

TEST_F(KorCartellaRighe, inserting_nothing_fails_without_a_step)
{
    // An empty list and a null table both return false, unlike the empty selection in a deletion,
    // which returns true.
    EXPECT_FALSE(documento.InserisciRighe(tabella, 0, RigaList(), true));
    EXPECT_FALSE(documento.InserisciRighe(nullptr, 0, Righe({QStringLiteral("a")}), true));
    EXPECT_FALSE(
        documento.AggiungiRighe(tabella, RigaList(), true, AppText(AppText::UNDO_INCOLLA)));
    EXPECT_EQ(Storia()->GetNumeroUndo(), 0);
    EXPECT_EQ(tabella->GetNumeroRighe(), 10);
}

TEST_F(KorCartellaRighe, appended_rows_form_one_step_with_the_given_text)
{
    ASSERT_TRUE(documento.AggiungiRighe(tabella,
                                        Righe({QStringLiteral("a"), QStringLiteral("b")}),
                                        true,
                                        AppText(AppText::UNDO_INCOLLA)));
    EXPECT_EQ(Testi(tabella).mid(10), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    ASSERT_EQ(Storia()->GetNumeroUndo(), 1);
    // The step takes the text of the caller, here "Paste", because the same call serves several
    // commands.
    EXPECT_EQ(Storia()->GetTestoUndo(), QStringLiteral("Paste"));
    ASSERT_TRUE(Storia()->Annulla());
    EXPECT_EQ(tabella->GetNumeroRighe(), 10);
}

TEST_F(KorCartellaRighe, appended_rows_without_undo_record_nothing)
{
    // A maximum of 0 steps switches undo off. The rows are added all the same.
    Storia()->SetMassimoPassi(0);
    ASSERT_TRUE(documento.AggiungiRighe(
        tabella, Righe({QStringLiteral("a")}), true, AppText(AppText::UNDO_INCOLLA)));
    EXPECT_EQ(tabella->GetNumeroRighe(), 11);
    EXPECT_EQ(Storia()->GetNumeroUndo(), 0);

    Storia()->SetMassimoPassi(10);
    // Undo is on again, but the false argument leaves this one call out of the history.
    ASSERT_TRUE(documento.AggiungiRighe(
        tabella, Righe({QStringLiteral("b")}), false, AppText(AppText::UNDO_INCOLLA)));
    EXPECT_EQ(tabella->GetNumeroRighe(), 12);
    EXPECT_EQ(Storia()->GetNumeroUndo(), 0);
}

TEST_F(KorCartellaRighe, empty_row_with_undo_becomes_one_history_step)
{
    QSignalSpy undo(Storia(), &StoriaUndo::undoChanged);
    // The refusal has to come before anything is recorded: no row, no step text and no signal.
    tabella->SetSolaLettura(true);
    EXPECT_FALSE(documento.AggiungiRigaVuotaConUndo(tabella, kTesto));
    EXPECT_EQ(tabella->GetNumeroRighe(), 10);
    EXPECT_TRUE(Storia()->GetTestoUndo().isEmpty());
    EXPECT_EQ(undo.count(), 0);

    tabella->SetSolaLettura(false);
    QSignalSpy inserite(tabella, &KDTabDati::BeginInsertRows);
    EXPECT_TRUE(documento.AggiungiRigaVuotaConUndo(tabella, kTesto));
    EXPECT_EQ(tabella->GetNumeroRighe(), 11);
    EXPECT_EQ(inserite.count(), 1);
    EXPECT_EQ(Storia()->GetTestoUndo(), AppText(AppText::UNDO_RIGHEINSERISCI).GetText());
    // One signal for the finished step, so menus showing the undo text update once.
    EXPECT_EQ(undo.count(), 1);
    ASSERT_TRUE(Storia()->Annulla());
    EXPECT_EQ(tabella->GetNumeroRighe(), 10);
}

TEST_F(KorCartellaRighe, row_for_a_write_past_the_end_is_recorded_in_the_step)
{
    ListaOperazioniUndo passo(AppText(AppText::UNDO_MODIFICA));
    ASSERT_TRUE(KorCartella::AggiungiRigaPerScrittura(tabella, &passo, kTesto));
    ASSERT_EQ(passo.Count(), 1);
    const OperazioneUndo &op = passo.At(0);
    EXPECT_EQ(op.tipo, OperazioneUndo::RIGHE_INSERITE);
    // The recorded row is the old row count, which is the index of the row just added.
    EXPECT_EQ(op.riga, 10);
    EXPECT_EQ(op.numero, 1);
    // The column is where the write was meant to go. It equals 10 as well, but as the id of the
    // text column.
    EXPECT_EQ(op.GetPosizione().colonna, kTesto);
    // Keeps the state before the change, so undo can tell that the table was unmodified.
    EXPECT_FALSE(op.modificatoPrima);
    EXPECT_EQ(op.documento, &documento);
    // Without a step the row is still added, just not recorded: 10 + 1 + 1 gives the 12 rows
    // below.
    EXPECT_TRUE(KorCartella::AggiungiRigaPerScrittura(tabella, nullptr, kTesto));
    EXPECT_EQ(tabella->GetNumeroRighe(), 12);
    EXPECT_FALSE(KorCartella::AggiungiRigaPerScrittura(nullptr, &passo, kTesto));
    EXPECT_EQ(passo.Count(), 1);
}

TEST_F(KorCartellaRighe, range_deletion_cuts_at_the_end_and_keeps_the_rows_for_undo)
{
    struct Caso
    {
        int prima;
        int numero;
        QStringList restano;
    };
    const QList<Caso> casi{
        {3, 0, {"r0", "r1", "r2", "r4", "r5", "r6", "r7", "r8", "r9"}},
        {3, 2, {"r0", "r1", "r2", "r5", "r6", "r7", "r8", "r9"}},
        {8, 50, {"r0", "r1", "r2", "r3", "r4", "r5", "r6", "r7"}},
    };
    for (const Caso &c : casi) {
        // Packs both inputs into one number for the failure text: first row 3 with count 2 shows
        // as 302.
        SCOPED_TRACE(c.prima * 100 + c.numero);
        const QStringList prima = Stato(tabella);
        app->log.clear();

        ASSERT_TRUE(documento.EliminaRighe(tabella, c.prima, c.numero, true));

        EXPECT_EQ(Testi(tabella), c.restano);
        const int cancellate = 10 - c.restano.size();
        QStringList attesi;
        // Hooks are told the index each row had before the deletion, so two rows from row 3 give 3
        // and 4, and not 3 twice.
        for (int i = 0; i < cancellate; ++i)
            attesi << QStringLiteral("T101:%1/2").arg(c.prima + i);
        EXPECT_EQ(app->log, attesi);
        // The history also gives direct access to the rows just deleted and to their table.
        EXPECT_EQ(Storia()->GetTabellaCancellazione(), tabella);
        EXPECT_EQ(Storia()->GetRigheCancellate().Count(), cancellate);
        EXPECT_EQ(Storia()->GetTestoUndo(), QStringLiteral("Delete rows"));
        // The undo is part of the check and also gives the next case its ten rows back.
        ASSERT_TRUE(Storia()->Annulla());
        EXPECT_EQ(Stato(tabella), prima);
    }
}

TEST_F(KorCartellaRighe, deleting_every_row_leaves_one_empty_row_that_undo_takes_away)
{
    const QStringList prima = Stato(tabella);
    ASSERT_TRUE(documento.EliminaRighe(tabella, 0, 10, true));
    // A table is not left without rows: after the last one is gone, an empty row is put in. That
    // makes two operations in one step, the removal and the added row, and undo must reverse both.
    ASSERT_EQ(tabella->GetNumeroRighe(), 1);
    EXPECT_TRUE(tabella->GetRighe().At(0).IsVuota());
    ASSERT_EQ(Storia()->GetPassoUndo(0)->Count(), 2);

    ASSERT_TRUE(Storia()->Annulla());
    EXPECT_EQ(Stato(tabella), prima);
}

TEST_F(KorCartellaRighe, refused_deletions_change_nothing_and_leave_no_step)
{
    const QStringList prima = Stato(tabella);
    // No table, a negative first row and row 10, one past the last, are refused.
    EXPECT_FALSE(documento.EliminaRighe(nullptr, 0, 1, true));
    EXPECT_FALSE(documento.EliminaRighe(tabella, -1, 1, true));
    EXPECT_FALSE(documento.EliminaRighe(tabella, 10, 1, true));

    // Protects one row in the middle of the range 4..6. The whole deletion must be refused, not
    // just row 5 skipped, and the message names row 5.
    tabella->GetRigaList(1).At(5).protezione = 1;
    EXPECT_FALSE(documento.EliminaRighe(tabella, 4, 3, true));
    EXPECT_EQ(UltimoMessaggio(), AppMsg(AppMsg::ERR_RIGHEPROT).GetTextProgramma());
    EXPECT_EQ(msgMgr.GetMessaggio(msgMgr.GetListaMessaggi().last()).riga, 5);
    // Neither 2 nor 8 is protected, but protected row 5 lies between them, and the selection is
    // refused.
    EXPECT_FALSE(documento.EliminaRigheSelezionate(tabella, {2, 8}, true));
    // Lifted again, so that the next refusals come from the read-only table and not from the row.
    tabella->GetRigaList(1).At(5).protezione = 0;

    tabella->SetSolaLettura(true);
    EXPECT_FALSE(documento.EliminaRighe(tabella, 0, 1, true));
    EXPECT_EQ(UltimoMessaggio(), AppMsg(AppMsg::ERR_TABPROT).GetTextProgramma());
    EXPECT_FALSE(documento.EliminaRigheSelezionate(tabella, {1}, true));

    EXPECT_EQ(Stato(tabella), prima);
    EXPECT_EQ(Storia()->GetNumeroUndo(), 0);
    // No hook was called in any of these attempts, so the tests for protection and range come
    // before the application is asked.
    EXPECT_TRUE(app->log.isEmpty());
    EXPECT_FALSE(tabella->IsModificato());
}

TEST_F(KorCartellaRighe, replaced_rows_are_matched_by_id_and_undone)
{
    const QStringList prima = Stato(tabella);
    RigaList sostitute;
    // A copy keeps the id of the original row, and this id, not the position in the list, says
    // which row it replaces.
    TipoRiga riga = tabella->GetRighe().At(6);
    riga.CampoDatiSetString(kTesto, QStringLiteral("six"));
    // The false argument keeps the row's id. A newly assigned id would match no row of the table.
    sostitute.AppendRiga(riga, false);
    TipoRiga estranea;
    // No row of the table has this id. Such an entry is passed over, and the call still succeeds.
    estranea.id = 999;
    estranea.CampoDatiSetString(kTesto, QStringLiteral("stranger"));
    sostitute.AppendRiga(estranea, false);
    riga = tabella->GetRighe().At(1);
    riga.CampoDatiSetString(kTesto, QStringLiteral("one"));
    sostitute.AppendRiga(riga, false);

    ASSERT_TRUE(documento.SostituisciRighe(tabella, sostitute, true, true));

    EXPECT_EQ(Testi(tabella).at(6), QStringLiteral("six"));
    EXPECT_EQ(Testi(tabella).at(1), QStringLiteral("one"));
    EXPECT_FALSE(Testi(tabella).contains(QStringLiteral("stranger")));
    // Rows are handled in the order of the given list, 6 before 1, each one checked and
    // recalculated before the next. The id 999 leaves no entry.
    EXPECT_EQ(app->log,
              (QStringList{QStringLiteral("C101:6:-1/0"),
                           QStringLiteral("R101:6:-1/0"),
                           QStringLiteral("C101:1:-1/0"),
                           QStringLiteral("R101:1:-1/0")}));
    ASSERT_EQ(Storia()->GetNumeroUndo(), 1);
    EXPECT_EQ(Storia()->GetTestoUndo(), QStringLiteral("Edit"));
    // One operation per replaced row, none for the stranger, all in a single step.
    EXPECT_EQ(Storia()->GetPassoUndo(0)->Count(), 2);

    ASSERT_TRUE(Storia()->Annulla());
    EXPECT_EQ(Stato(tabella), prima);
}

TEST_F(KorCartellaRighe, replacing_a_protected_row_is_refused_when_checked)
{
    tabella->GetRigaList(1).At(2).protezione = 1;
    RigaList sostitute;
    TipoRiga riga = tabella->GetRighe().At(2);
    riga.CampoDatiSetString(kTesto, QStringLiteral("two"));
    sostitute.AppendRiga(riga, false);

    // With checking on, the protected row stops the replacement and the user gets the reason as a
    // message.
    EXPECT_FALSE(documento.SostituisciRighe(tabella, sostitute, true, true));
    EXPECT_EQ(Testi(tabella).at(2), QStringLiteral("r2"));
    EXPECT_EQ(Storia()->GetNumeroUndo(), 0);
    EXPECT_EQ(UltimoMessaggio(), AppMsg(AppMsg::ERR_RIGHEPROT).GetTextProgramma());

    // The same call with checking off writes over the protected row, so a caller who passes false
    // must have decided on that beforehand.
    EXPECT_TRUE(documento.SostituisciRighe(tabella, sostitute, false, true));
    EXPECT_EQ(Testi(tabella).at(2), QStringLiteral("two"));
}

TEST_F(KorCartellaRighe, one_row_edit_is_one_step_and_a_refusal_leaves_none)
{
    TipoRiga nuova = tabella->GetRighe().At(4);
    nuova.CampoDatiSetString(kTesto, QStringLiteral("four"));
    const QStringList prima = Stato(tabella);

    // Row 10 is one past the end, and a single edit adds no row.
    EXPECT_FALSE(documento.ModificaRiga(tabella, 10, nuova));
    // The application says no in its check hook. The row must keep its old text, and no step may
    // remain that would undo nothing.
    app->controlla = false;
    EXPECT_FALSE(documento.ModificaRiga(tabella, 4, nuova));
    EXPECT_EQ(Stato(tabella), prima);
    EXPECT_EQ(Storia()->GetNumeroUndo(), 0);

    app->controlla = true;
    // The refused attempt has already logged its check, so the log is emptied before the accepted
    // one.
    app->log.clear();
    ASSERT_TRUE(documento.ModificaRiga(tabella, 4, nuova));
    EXPECT_EQ(Testi(tabella).at(4), QStringLiteral("four"));
    // The field passed here is -2, while SostituisciRighe passes -1, so a hook can tell the two
    // kinds of change apart.
    EXPECT_EQ(app->log,
              (QStringList{QStringLiteral("C101:4:-2/0"), QStringLiteral("R101:4:-2/0")}));
    EXPECT_EQ(Storia()->GetTestoUndo(), QStringLiteral("Edit"));
    ASSERT_TRUE(Storia()->Annulla());
    EXPECT_EQ(Stato(tabella), prima);
}

TEST_F(KorCartellaRighe, document_snapshot_undoes_rows_lists_views_and_settings)
{
    const QString s = QStringLiteral("CARTELLA"), t = QStringLiteral("VARIA");
    // Written before the snapshot, so this is the value that undo must bring back.
    ASSERT_TRUE(documento.ScriviImpostazione(QStringLiteral("before"), s, t, QStringLiteral("K")));
    KDTabDati *altra = NuovaTabella(kIdAltra, 2);
    altra->GetRigaList(3).AppendRighe(Righe({QStringLiteral("archived")}), true);
    const QStringList prima = Stato(tabella);
    const QStringList primaAltra = Stato(altra);

    // The snapshot has to be taken before the changes. It is put in the history at once, and the
    // returned pointer leads to that step, so more can be added to it.
    ListaOperazioniUndo *passo = documento.RegistraUndoDocumento(AppText(AppText::UNDO_MERGE));
    ASSERT_NE(passo, nullptr);
    EXPECT_EQ(Storia()->GetTestoUndo(), QStringLiteral("Merge files"));
    // Settings, then each table but the settings table with its further list.
    ASSERT_EQ(passo->Count(), 4);
    EXPECT_EQ(passo->At(0).tipo, int(OperazioneUndo::DOCUMENTO));
    EXPECT_EQ(passo->At(1).tabella, tabella);
    EXPECT_EQ(passo->At(2).tabella, altra);
    EXPECT_EQ(passo->At(3).tipo, int(OperazioneUndo::RIGALIST_SOSTITUITA));

    // These edits go straight to the lists and columns and record nothing themselves. Whatever
    // comes back on undo therefore comes from the snapshot.
    tabella->GetRigaList(1).AppendRighe(Righe({QStringLiteral("new")}), true);
    tabella->AggiungiCampo(
        TipoColonna(QStringLiteral("Extra"), 4096, TipoDefCampo(TipoDefCampo::TESTO)));
    altra->GetRigaList(1).RemoveAt(0);
    altra->GetRigaList(3).ClearRighe();
    ASSERT_TRUE(documento.ScriviImpostazione(QStringLiteral("after"), s, t, QStringLiteral("K")));

    ASSERT_TRUE(Storia()->Annulla());
    EXPECT_EQ(Stato(tabella), prima);
    // The added column must vanish too, so the saved table includes its columns and not just its
    // rows.
    EXPECT_FALSE(tabella->NcdExist(4096));
    EXPECT_EQ(Stato(altra), primaAltra);
    // The row count is asked for list 3, the further list that was emptied above, not for the base
    // list.
    EXPECT_EQ(altra->GetNumeroRighe(3), 1);
    QString valore;
    documento.LeggiImpostazione(&valore, s, t, QStringLiteral("K"));
    EXPECT_EQ(valore, QStringLiteral("before"));
}

TEST_F(KorCartellaRighe, snapshot_of_an_absent_list_removes_it_on_undo_and_redo_brings_it_back)
{
    ListaOperazioniUndo *passo = documento.RegistraUndoDocumento(AppText(AppText::UNDO_MERGE));
    ASSERT_NE(passo, nullptr);
    ASSERT_FALSE(tabella->ListaEsiste(5));
    // Saves a list that isn't there yet. What gets recorded is its absence, so undo has to remove
    // the list and not just empty it. This must happen before the next line fills it.
    passo->AggiungiCopiaLista(tabella, 5);
    tabella->GetRigaList(5).AppendRighe(Righe({QStringLiteral("recurring")}), true);

    ASSERT_TRUE(Storia()->Annulla());
    EXPECT_FALSE(tabella->ListaEsiste(5));
    // Just the base list is left, so no empty list 5 stays behind among the ids.
    EXPECT_EQ(tabella->GetListeIds(), QList<int>{RigaList::IdListaBase});
    ASSERT_TRUE(Storia()->Ripeti());
    // Redo needs the content that undo took away, so the list must have been kept when it was
    // removed.
    ASSERT_TRUE(tabella->ListaEsiste(5));
    ASSERT_EQ(tabella->GetNumeroRighe(5), 1);
    EXPECT_EQ(tabella->GetRigaList(5).At(0).CampoDatiGetString(kTesto), QStringLiteral("recurring"));
    ASSERT_TRUE(Storia()->Annulla());
    EXPECT_FALSE(tabella->ListaEsiste(5));
}

TEST_F(KorCartellaRighe, settings_snapshot_keeps_the_named_keys)
{
    const QString s = QStringLiteral("CARTELLA"), t = QStringLiteral("VARIA");
    ASSERT_TRUE(documento.ScriviImpostazione(QStringLiteral("a"), s, t, QStringLiteral("K")));
    ASSERT_TRUE(documento.ScriviImpostazione(QStringLiteral("b"), s, t, QStringLiteral("L")));

    // Naming the key limits the snapshot to K, and just one row is saved.
    ASSERT_TRUE(documento.RegistraUndoImpostazioni(
        AppText(AppText::UNDO_MODIFICA), s, t, QStringLiteral("K")));
    ASSERT_EQ(Storia()->GetNumeroUndo(), 1);
    EXPECT_EQ(Storia()->GetPassoUndo(0)->At(0).impostazioniSalvate->Count(), 1);
    documento.ScriviImpostazione(QStringLiteral("a2"), s, t, QStringLiteral("K"));
    documento.ScriviImpostazione(QStringLiteral("b2"), s, t, QStringLiteral("L"));

    ASSERT_TRUE(Storia()->Annulla());
    QString k, l;
    documento.LeggiImpostazione(&k, s, t, QStringLiteral("K"));
    documento.LeggiImpostazione(&l, s, t, QStringLiteral("L"));
    EXPECT_EQ(k, QStringLiteral("a"));
    // L was changed after the snapshot but isn't part of it, so undo must leave "b2" alone.
    EXPECT_EQ(l, QStringLiteral("b2"));
}

TEST_F(KorCartellaRighe, snapshots_record_nothing_while_undo_is_disabled)
{
    Storia()->SetMassimoPassi(0);
    // Callers must be ready for a null pointer here, since no step exists while undo is off.
    EXPECT_EQ(documento.RegistraUndoDocumento(AppText(AppText::UNDO_MERGE)), nullptr);
    EXPECT_FALSE(documento.RegistraUndoImpostazioni(
        AppText(AppText::UNDO_MODIFICA), QString(), QString(), QString()));
    ListaOperazioniUndo passo{AppText(AppText::UNDO_MODIFICA)};
    // The given step is returned unchanged and empty, so a caller can go on with it without asking
    // whether undo is on.
    EXPECT_EQ(documento.RegistraUndoTabella(&passo, tabella, true, true), &passo);
    EXPECT_TRUE(passo.IsVuota());

    Storia()->SetMassimoPassi(10);
    EXPECT_EQ(documento.RegistraUndoTabella(&passo, tabella, true, false), &passo);
    ASSERT_EQ(passo.Count(), 1);
    // The second flag asks for the settings along with the table, and they are stored in the same
    // single operation.
    EXPECT_NE(passo.At(0).impostazioniSalvate, nullptr);
    // With no step to fill, none is created, although undo is on again.
    EXPECT_EQ(documento.RegistraUndoTabella(nullptr, tabella, true, true), nullptr);
}

} // namespace

namespace {

// Ids in row order, so two lists are equal just when the same ids stand in the same places.
QList<int> Id(const KDTabDati *tabella)
{
    QList<int> id;
    for (int r = 0; r < tabella->GetNumeroRighe(); ++r)
        id << tabella->GetRighe().At(r).id;
    return id;
}

} // namespace

// After undo (and after undo, redo, undo) a new insertion gives the row ids
// a fresh insertion gives; a redo brings the undone rows back with their ids.
TEST_F(KorCartellaRighe, undo_of_appended_rows_gives_back_the_last_row_id)
{
    const RigaList nuove = Righe({QStringLiteral("a"), QStringLiteral("b")});
    ASSERT_TRUE(documento.AggiungiRighe(tabella, nuove, true, AppText(AppText::UNDO_INCOLLA)));
    const QList<int> fresche = Id(tabella);
    // Undo must also turn back the counter that hands out ids. Otherwise each undone insertion of
    // two rows would use up two ids, and the last insertion would get higher ones than the first.
    ASSERT_TRUE(Storia()->Annulla());
    ASSERT_TRUE(Storia()->Ripeti());
    EXPECT_EQ(Id(tabella), fresche);
    ASSERT_TRUE(Storia()->Annulla());
    ASSERT_TRUE(documento.AggiungiRighe(tabella, nuove, true, AppText(AppText::UNDO_INCOLLA)));
    EXPECT_EQ(Id(tabella), fresche);
}
