/*
 * Exercises the undo and redo history of a document. A step collects operations together with the
 * rows as they were before a change; the change is made on the table and the step goes to
 * AggiungiPasso. Annulla then takes the newest step to the redo side and Ripeti brings it back,
 * while the tests compare rows, modified flags, captions, hook calls and signal counts. Most tests
 * share a fixture with two filled tables in one document, so effects on one table can be told from
 * effects on the other. The last ones use bare histories with steps that name no table.
 */
#include "base/document/storiaundo.h"

#include "base/services/impostazionibase.h"
#include "base/table/kdtabdati.h"
#include "base/services/koraction.h"
#include "base/document/korcartella.h"
#include "base/document/listaoperazioniundo.h"
#include "base/document/operazioneundo.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "system/apptext.h"

#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include "tests/support/casename.h"

namespace {

// Field numbers of the two columns. The column definitions and the cell calls have to use the same
// numbers, or values would be written to one field and read from another.
constexpr int kTesto = 1;
constexpr int kNumero = 2;

// Records the row hooks with their operation codes.
class AppRegistra : public KorAction
{
public:
    explicit AppRegistra(KorCartella *cartella)
        : KorAction(cartella, nullptr)
    {}

    // The table argument is not logged, so entries from different tables look alike. Both hooks
    // answer false, and undo is still expected to bring the rows back in full.
    bool ControllaModificaRigaTabella(int, int riga, int operazione) override
    {
        log << QStringLiteral("Controlla(%1,%2)").arg(riga).arg(operazione);
        return false;
    }
    bool RicalcolaRigaTabella(int, int riga, int operazione) override
    {
        log << QStringLiteral("Ricalcola(%1,%2)").arg(riga).arg(operazione);
        return false;
    }

    // Kept in call order. The mixed-step test clears it before each undo, so entries from
    // recording or from the previous redo cannot satisfy its checks.
    QStringList log;
};

// Everything a row carries that undo must give back.
QString Firma(const TipoRiga &riga)
{
    // The row id is part of the signature, so a row recreated with the same texts but a new id
    // counts as different. A row with id 7, texts r1 and 10 and style 1 gives 7:r1/10/s1, with a w
    // at the end when aCapo is set.
    return QStringLiteral("%1:%2/%3/s%4%5")
        .arg(riga.id)
        .arg(riga.CampoDatiGetString(kTesto), riga.CampoDatiGetString(kNumero))
        .arg(riga.stile)
        .arg(riga.aCapo ? QStringLiteral("w") : QString());
}

// Turns the rows into plain strings, so a snapshot keeps its content while the table changes, and
// two states can be compared as lists in which order counts too.
QStringList Righe(const KDTabDati &tabella)
{
    QStringList righe;
    const RigaList &lista = tabella.GetRighe();
    for (int i = 0; i < lista.Count(); ++i)
        righe << Firma(lista.At(i));
    return righe;
}

// Gives a step with a caption and no operations. The history refuses a step in that state, so a
// caller that wants it accepted has to add at least one operation first.
std::unique_ptr<ListaOperazioniUndo> NuovoPasso(int idTesto)
{
    return std::make_unique<ListaOperazioniUndo>(AppText(idTesto));
}

// Two tables with equal content in one document, which also has the recording application. Tests
// change one table and use the other to show that a step is tied to its own table.
class StoriaUndoTest : public ::testing::Test
{
protected:
    StoriaUndoTest()
    {
        app = new AppRegistra(&documento);
        documento.SetApplicazione(app);
        tabella = NuovaTabella(101);
        altra = NuovaTabella(102);
        // Row i holds the text r followed by i, the number i * 10 and the style i, so row 3 is r3,
        // 30, style 3. As the values differ, a row restored at the wrong index shows up in the
        // comparison.
        for (int i = 0; i < 5; ++i) {
            TipoRiga riga;
            riga.CampoDatiSetString(kTesto, QStringLiteral("r%1").arg(i));
            riga.CampoDatiSetString(kNumero, QString::number(i * 10));
            riga.stile = i;
            tabella->GetRigaList(RigaList::IdListaBase).AppendRiga(riga, true);
            altra->GetRigaList(RigaList::IdListaBase).AppendRiga(riga, true);
        }
        // Filling the tables is preparation, not a change under test, so the document flag is
        // cleared after it. The depth of 20 is set explicitly because the refused depth requests
        // are expected to leave exactly this value.
        documento.SetModificata(false);
        storia().SetMassimoPassi(20);
    }

    KDTabDati *NuovaTabella(int id)
    {
        auto *t = new KDTabDati(&documento, id);
        t->AggiungiCampo(
            TipoColonna(QStringLiteral("Text"), kTesto, TipoDefCampo(TipoDefCampo::TESTO)));
        t->AggiungiCampo(
            TipoColonna(QStringLiteral("Number"), kNumero, TipoDefCampo(TipoDefCampo::NUMERO)));
        documento.AggiungiDataUnit(t);
        return t;
    }

    StoriaUndo &storia() { return *documento.GetStoriaUndo(); }

    // One recorded cell edit, as the table model records it.
    std::unique_ptr<ListaOperazioniUndo> Modifica(KDTabDati *t, int riga, const QString &testo)
    {
        // The row is copied before CampoDatiSet, since afterwards the old text could no longer be
        // read from the table. The operation stays in the step, so op is just a handle for
        // attaching the old row with its index. The edit is really made: a caller whose step is
        // then refused still has the new text in the table.
        auto passo = NuovoPasso(AppText::UNDO_MODIFICA);
        TipoRiga prima;
        t->GetRiga(riga, prima);
        OperazioneUndo *op =
            passo->AggiungiOperazioneCella(OperazioneUndo::RIGHE_MODIFICATE, t, riga, 0, kTesto);
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot be
        // used in a function that returns a step.
        EXPECT_TRUE(t->CampoDatiSet(riga, kTesto, testo));
        op->AggiungiRiga(prima, riga);
        return passo;
    }

    KorCartella documento;
    // Plain pointers set by the constructor; the fixture itself never deletes them.
    AppRegistra *app = nullptr;
    KDTabDati *tabella = nullptr;
    KDTabDati *altra = nullptr;
};

TEST_F(StoriaUndoTest, depth_three_drops_the_oldest_step)
{
    storia().SetMassimoPassi(3);
    const int testi[] = {AppText::UNDO_RIGHEINSERISCI,
                         AppText::UNDO_RIGHECANCELLA,
                         AppText::UNDO_RIGHECOPIA,
                         AppText::UNDO_RIGHEINCOLLA};
    for (const int id : testi) {
        auto passo = NuovoPasso(id);
        passo->AggiungiOperazione(OperazioneUndo::DOCUMENTO, tabella);
        ASSERT_TRUE(storia().AggiungiPasso(std::move(passo)));
    }
    // Four steps went in with room for three, so the insertion, the oldest, is gone. Index 0 is
    // the newest step and index 2 the oldest left: paste, copy, delete.
    ASSERT_EQ(storia().GetNumeroUndo(), 3);
    EXPECT_EQ(storia().GetTestoUndo(), QStringLiteral("Paste rows"));
    EXPECT_EQ(storia().GetPassoUndo(2)->GetDescrizione().GetTextProgramma(),
              QStringLiteral("Delete rows"));
}

// One requested depth and the state expected after it, starting from three undo steps, one redo
// step and a depth of 20.
struct ProfonditaCase
{
    int richiesta;
    int attesa;  // depth afterwards
    int passi;   // undo steps left of the four
    int segnali; // undoChanged emissions
};

class StoriaUndoProfondita : public StoriaUndoTest,
                             public ::testing::WithParamInterface<ProfonditaCase>
{};

TEST_P(StoriaUndoProfondita, depth_outside_range_is_refused)
{
    const ProfonditaCase &c = GetParam();
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(storia().AggiungiPasso(Modifica(tabella, i, QStringLiteral("x"))));
    // Moves one of the four steps to the redo side, so each case shows what the new depth does to
    // both lists.
    ASSERT_TRUE(storia().Annulla());
    ASSERT_EQ(storia().GetNumeroRedo(), 1);

    // Created after the preparation, so only signals from the depth change itself are counted.
    QSignalSpy segnali(&storia(), &StoriaUndo::undoChanged);
    storia().SetMassimoPassi(c.richiesta);
    EXPECT_EQ(storia().GetMassimoPassi(), c.attesa) << c.richiesta;
    EXPECT_EQ(storia().GetNumeroUndo(), c.passi) << c.richiesta;
    // A smaller depth trims the undo side but leaves the single redo step alone; depth 0 switches
    // the history off and empties both sides.
    EXPECT_EQ(storia().GetNumeroRedo(), c.attesa == 0 ? 0 : 1) << c.richiesta;
    EXPECT_EQ(storia().IsAbilitato(), c.attesa != 0) << c.richiesta;
    EXPECT_EQ(segnali.count(), c.segnali) << c.richiesta;
}

// 31 and -1 lie outside the range and change nothing, without a signal. 30 is the highest accepted
// value and signals although no step is lost. 2 cuts three undo steps to two, and 0 removes them
// all with a single signal.
constexpr ProfonditaCase kProfondita[] = {
    {31, 20, 3, 0}, {-1, 20, 3, 0}, {30, 30, 3, 1}, {2, 2, 2, 1}, {0, 0, 0, 1}};
INSTANTIATE_TEST_SUITE_P(Valori, StoriaUndoProfondita, ::testing::ValuesIn(kProfondita),
                         korvel::NomiCasi(&ProfonditaCase::richiesta));

TEST_F(StoriaUndoTest, new_history_takes_the_setting_within_range)
{
    ImpostazioniBase impostazioni;
    ToolMgr::SetImpostazioniBase(&impostazioni);
    // A new history treats the setting differently from SetMassimoPassi: 31 is lowered to 30 here,
    // whereas SetMassimoPassi(31) is refused and keeps the old depth.
    impostazioni.MaxUndo = 3;
    EXPECT_EQ(StoriaUndo().GetMassimoPassi(), 3);
    impostazioni.MaxUndo = 31;
    EXPECT_EQ(StoriaUndo().GetMassimoPassi(), 30);
    // The settings object is local, so ToolMgr must let go of it before the test ends. Without
    // settings a new history falls back to 20 steps.
    ToolMgr::SetImpostazioniBase(nullptr);
    EXPECT_EQ(StoriaUndo().GetMassimoPassi(), 20);
}

TEST_F(StoriaUndoTest, disabled_or_empty_steps_are_refused_and_keep_redo)
{
    ASSERT_TRUE(storia().AggiungiPasso(Modifica(tabella, 0, QStringLiteral("x"))));
    ASSERT_TRUE(storia().Annulla());
    // A refused step must leave the redo side as it was; otherwise a command that changed nothing
    // would cost the user the redo.
    EXPECT_FALSE(storia().AggiungiPasso(NuovoPasso(AppText::UNDO_MODIFICA)));
    EXPECT_FALSE(storia().AggiungiPasso(nullptr));
    EXPECT_EQ(storia().GetNumeroRedo(), 1);
    EXPECT_EQ(storia().GetNumeroUndo(), 0);

    storia().SetMassimoPassi(0);
    // Modifica runs before the history sees the step, so the text becomes y even though nothing is
    // recorded for it.
    EXPECT_FALSE(storia().AggiungiPasso(Modifica(tabella, 0, QStringLiteral("y"))));
    EXPECT_EQ(storia().GetNumeroUndo(), 0);
}

TEST_F(StoriaUndoTest, mixed_step_undo_and_redo_restore_the_exact_rows)
{
    // Both flags start cleared, so the later checks can tell the state before the step from the
    // state after it.
    tabella->SetModificato(false);
    documento.SetModificata(false);
    const QStringList prima = Righe(*tabella);

    auto passo = NuovoPasso(AppText::UNDO_RIGHECANCELLA);
    OperazioneUndo *rimosse =
        passo->AggiungiOperazioneRiga(OperazioneUndo::RIGHE_RIMOSSE, tabella, 1, 2);
    // The rows are saved before the removal and with their old indexes, because afterwards index 1
    // already belongs to r3.
    rimosse->AggiungiRiga(tabella->GetRighe().At(1), 1);
    rimosse->AggiungiRiga(tabella->GetRighe().At(2), 2);
    ASSERT_TRUE(tabella->RigheCancella(1, 2));

    // The removal left r0, r3, r4. With two blank rows in front the table is blank, blank, r0, r3,
    // r4, so index 1 is a fresh row and index 3 in the next operation means r3.
    passo->AggiungiOperazioneRiga(OperazioneUndo::RIGHE_INSERITE, tabella, 0, 2);
    ASSERT_TRUE(tabella->InserisciRigheVuote(0, 2));
    ASSERT_TRUE(tabella->CampoDatiSet(1, kTesto, QStringLiteral("new")));

    OperazioneUndo *modifica =
        passo->AggiungiOperazioneCella(OperazioneUndo::RIGHE_MODIFICATE, tabella, 3, 0, kTesto);
    modifica->AggiungiRiga(tabella->GetRighe().At(3), 3);
    ASSERT_TRUE(tabella->CampoDatiSet(3, kTesto, QStringLiteral("edited")));
    // When this edit was recorded, the table had already been changed by the removal and the
    // insertion. The flag of this operation must not decide the final state: after the whole undo
    // the table is expected to be unmodified.
    modifica->modificatoPrima = true;
    const QStringList dopo = Righe(*tabella);
    ASSERT_NE(prima, dopo);
    ASSERT_TRUE(storia().AggiungiPasso(std::move(passo)));
    ASSERT_FALSE(documento.IsModificata()); // the table is not saved, so it did not mark it

    // The second round uses the step that came back from redo, so a loss of rows, ids or flags in
    // the first conversion would show up here.
    for (int giro = 0; giro < 2; ++giro) {
        app->log.clear();
        ASSERT_TRUE(storia().Annulla());
        // This works only if the operations are undone from last to first: index 3 means r3 just
        // as long as the two blank rows are still in front, and the removed rows fit at 1 and 2
        // only once those are gone.
        EXPECT_EQ(Righe(*tabella), prima) << giro;
        EXPECT_FALSE(tabella->IsModificato()) << giro;
        // Undo marks the document as modified even though the table itself returns to its
        // unmodified state.
        EXPECT_TRUE(documento.IsModificata()) << giro;
        EXPECT_EQ(storia().GetUltimaTabella(), tabella);
        // The 1 matches the row of the removal, which was recorded first and is therefore undone
        // last.
        EXPECT_EQ(storia().GetUltimaPosizione(), Posizione(0, 1));
        // Each hook call made during undo is expected to carry operation code 9, so an application
        // can tell it from normal editing.
        for (const QString &voce : qAsConst(app->log))
            EXPECT_TRUE(voce.endsWith(QLatin1String(",9)"))) << voce.toStdString();
        // The appended rows are checked before they go; the restored ones recalculated.
        EXPECT_TRUE(app->log.contains(QStringLiteral("Controlla(0,9)")));
        EXPECT_TRUE(app->log.contains(QStringLiteral("Ricalcola(2,9)")));

        ASSERT_TRUE(storia().Ripeti());
        EXPECT_EQ(Righe(*tabella), dopo) << giro;
        EXPECT_TRUE(tabella->IsModificato()) << giro;
        EXPECT_EQ(storia().GetNumeroUndo(), 1);
        EXPECT_EQ(storia().GetNumeroRedo(), 0);
    }
}

TEST_F(StoriaUndoTest, edit_on_appended_row_undoes_value_then_row)
{
    auto passo = NuovoPasso(AppText::UNDO_MODIFICA);
    // The table has five rows, so n is 5: the index of the row about to be appended and the row
    // count expected after undo.
    const int n = tabella->GetNumeroRighe();
    passo->AggiungiOperazioneRiga(OperazioneUndo::RIGHE_INSERITE, tabella, n, 1);
    ASSERT_TRUE(tabella->AggiungiRigaVuota());
    OperazioneUndo *op =
        passo->AggiungiOperazioneCella(OperazioneUndo::RIGHE_MODIFICATE, tabella, n, 0, kTesto);
    // Saved after the append and before the edit, so the old state of the row is a blank row.
    op->AggiungiRiga(tabella->GetRighe().At(n), n);
    ASSERT_TRUE(tabella->CampoDatiSet(n, kTesto, QStringLiteral("v")));
    ASSERT_TRUE(storia().AggiungiPasso(std::move(passo)));

    QStringList ordine;
    // Connected after the step was recorded, so the list holds what undo emits and not the append
    // and edit above.
    QObject::connect(tabella, &KDTabDati::RowDataChanged, [&](int r, int) {
        ordine << QStringLiteral("value %1").arg(r);
    });
    QObject::connect(tabella, &KDTabDati::BeginRemoveRows, [&](int r, int c) {
        ordine << QStringLiteral("remove %1+%2").arg(r).arg(c);
    });
    ASSERT_TRUE(storia().Annulla());
    // The value has to be restored while row 5 still exists; with the row removed first, the saved
    // cell would have no place to go. Redo runs the other way round, adding the row before it
    // writes v.
    EXPECT_EQ(ordine, QStringList({QStringLiteral("value 5"), QStringLiteral("remove 5+1")}));
    EXPECT_EQ(tabella->GetNumeroRighe(), n);

    ASSERT_TRUE(storia().Ripeti());
    QString valore;
    ASSERT_TRUE(tabella->CampoDatiGet(n, kTesto, valore));
    EXPECT_EQ(valore, QStringLiteral("v"));
}

TEST_F(StoriaUndoTest, removing_a_table_keeps_the_newer_steps_of_other_tables)
{
    // Oldest to newest: other, table, other, other, table, other.
    ASSERT_TRUE(storia().AggiungiPasso(Modifica(altra, 0, QStringLiteral("a"))));
    ASSERT_TRUE(storia().AggiungiPasso(Modifica(tabella, 0, QStringLiteral("b"))));
    ASSERT_TRUE(storia().AggiungiPasso(Modifica(altra, 1, QStringLiteral("c"))));
    ASSERT_TRUE(storia().AggiungiPasso(Modifica(altra, 2, QStringLiteral("d"))));
    ASSERT_TRUE(storia().AggiungiPasso(Modifica(tabella, 1, QStringLiteral("e"))));
    ASSERT_TRUE(storia().AggiungiPasso(Modifica(altra, 3, QStringLiteral("f"))));
    ASSERT_TRUE(storia().Annulla());
    ASSERT_TRUE(storia().Annulla());
    // Redo, newest first: table (e), other (f). Undo: other, other, table, other.
    ASSERT_EQ(storia().GetNumeroRedo(), 2);
    ASSERT_EQ(storia().GetNumeroUndo(), 4);
    // Stands for a deletion in progress on the table, so the test can check that the removal also
    // drops this pointer and the saved rows.
    storia().ImpostaTabellaCancellazione(tabella);
    storia().GetRigheCancellate().AppendRiga(TipoRiga(), true);

    QSignalSpy segnali(&storia(), &StoriaUndo::undoChanged);
    storia().RimuoviDataUnit(tabella);
    EXPECT_EQ(segnali.count(), 0);
    // The undo side was d, c, b, a from newest to oldest. Step b belongs to the removed table, so
    // it goes together with the older a, while d and c stay. On the redo side the newest, e,
    // belongs to the table, so f behind it goes too.
    EXPECT_EQ(storia().GetNumeroUndo(), 2);
    EXPECT_EQ(storia().GetNumeroRedo(), 0);
    EXPECT_EQ(storia().GetTabellaCancellazione(), nullptr);
    EXPECT_TRUE(storia().GetRigheCancellate().IsEmpty());
    for (int i = 0; i < storia().GetNumeroUndo(); ++i)
        EXPECT_FALSE(storia().GetPassoUndo(i)->ContieneTabella(tabella));
    EXPECT_FALSE(storia().IsUndoTabella(tabella));
    EXPECT_TRUE(storia().IsUndoTabella(altra));

    // The kept steps still work on their own table.
    ASSERT_TRUE(storia().Annulla());
    QString valore;
    altra->CampoDatiGet(2, kTesto, valore);
    EXPECT_EQ(valore, QStringLiteral("r2"));
}

TEST_F(StoriaUndoTest, redo_step_of_the_removed_table_goes_with_older_ones)
{
    ASSERT_TRUE(storia().AggiungiPasso(Modifica(tabella, 0, QStringLiteral("a"))));
    ASSERT_TRUE(storia().AggiungiPasso(Modifica(altra, 0, QStringLiteral("b"))));
    ASSERT_TRUE(storia().Annulla());
    ASSERT_TRUE(storia().Annulla());
    // Redo, newest first: table (a), other (b): the table's step is newest.
    storia().RimuoviDataUnit(tabella);
    // Step b of the other table could be redone only after a, and a has lost its table, so neither
    // can stay. The last undo had touched the removed table, hence the remembered table is cleared
    // as well.
    EXPECT_EQ(storia().GetNumeroRedo(), 0);
    EXPECT_EQ(storia().GetUltimaTabella(), nullptr);
}

TEST_F(StoriaUndoTest, step_ownership_by_document_and_by_table)
{
    EXPECT_FALSE(storia().IsUndoTabella(nullptr));
    EXPECT_FALSE(storia().IsUndoTabella(tabella));

    // A step of the document counts only for the tables it changed.
    auto passo = std::make_unique<ListaOperazioniUndo>(&documento, AppText(AppText::UNDO_MERGE));
    // The step is created with the document, but its operation names the other table, and the
    // operation decides which table it counts for.
    passo->AggiungiOperazione(OperazioneUndo::DOCUMENTO, altra);
    ASSERT_TRUE(storia().AggiungiPasso(std::move(passo)));
    EXPECT_FALSE(storia().IsUndoTabella(tabella));
    EXPECT_TRUE(storia().IsUndoTabella(altra));
    EXPECT_FALSE(storia().IsRedoTabella(tabella));

    ASSERT_TRUE(storia().AggiungiPasso(Modifica(altra, 0, QStringLiteral("x"))));
    EXPECT_FALSE(storia().IsUndoTabella(tabella));
    EXPECT_TRUE(storia().IsUndoTabella(altra));
    ASSERT_TRUE(storia().Annulla());
    EXPECT_TRUE(storia().IsRedoTabella(altra));
    EXPECT_FALSE(storia().IsRedoTabella(tabella));
    EXPECT_FALSE(storia().IsRedoTabella(nullptr));

    // A change of the document itself is every table's.
    auto impostazioni =
        std::make_unique<ListaOperazioniUndo>(&documento, AppText(AppText::UNDO_MERGE));
    // Here the operation has the document as its target and no table, so the answer is true for
    // both tables.
    impostazioni->AggiungiOperazioneDocumento(OperazioneUndo::DOCUMENTO, &documento);
    ASSERT_TRUE(storia().AggiungiPasso(std::move(impostazioni)));
    EXPECT_TRUE(storia().IsUndoTabella(tabella));
    EXPECT_TRUE(storia().IsUndoTabella(altra));
}

TEST_F(StoriaUndoTest, captions_name_the_newest_steps)
{
    EXPECT_TRUE(storia().GetTestoUndo().isEmpty());
    EXPECT_TRUE(storia().GetTestoRedo().isEmpty());
    ASSERT_TRUE(storia().AggiungiPasso(Modifica(tabella, 0, QStringLiteral("x"))));
    auto passo = NuovoPasso(AppText::UNDO_RIGHESTILE);
    OperazioneUndo *op = passo->AggiungiOperazione(OperazioneUndo::STILE_RIGHE, tabella);
    // The style is never changed in this test; the saved row gives the step something to restore,
    // so it can move on to the redo side and keep its caption there.
    op->AggiungiRiga(tabella->GetRighe().At(0), 0);
    ASSERT_TRUE(storia().AggiungiPasso(std::move(passo)));

    EXPECT_EQ(storia().GetTestoUndo(), QStringLiteral("Change row style"));
    ASSERT_TRUE(storia().Annulla());
    EXPECT_EQ(storia().GetTestoUndo(), QStringLiteral("Edit"));
    EXPECT_EQ(storia().GetTestoRedo(), QStringLiteral("Change row style"));
    ASSERT_TRUE(storia().Annulla());
    EXPECT_TRUE(storia().GetTestoUndo().isEmpty());
    EXPECT_EQ(storia().GetTestoRedo(), QStringLiteral("Edit"));
}

TEST_F(StoriaUndoTest, progress_caption_is_undo_while_undoing_and_redo_while_redoing)
{
    WaitTool tool;
    // The progress tool is a global instance, so the local object is registered for this test and
    // unregistered before it goes out of scope.
    WaitTool::SetInstance(&tool);
    QStringList operazioni;
    QObject::connect(&tool, &WaitTool::finished, [&](const QString &op) { operazioni << op; });
    ASSERT_TRUE(storia().AggiungiPasso(Modifica(tabella, 0, QStringLiteral("x"))));
    ASSERT_TRUE(storia().Annulla());
    ASSERT_TRUE(storia().Ripeti());
    WaitTool::SetInstance(nullptr);
    EXPECT_EQ(operazioni, QStringList({QStringLiteral("Undo"), QStringLiteral("Redo")}));
}

TEST_F(StoriaUndoTest, undo_changed_is_emitted_once_per_change_of_the_lists)
{
    QSignalSpy segnali(&storia(), &StoriaUndo::undoChanged);
    struct Passo
    {
        const char *nome;
        std::function<bool()> azione;
        bool risultato;
        int segnali;
    };
    // The actions run in this order on one history, and each relies on the state left by those
    // before it: undo needs the added step, and redo needs the undo. Calls without a result return
    // true to fit the table. Removing a table, clearing redo and clearing the history are expected
    // to send no signal.
    const Passo passi[] = {
        {"undo on empty", [&] { return storia().Annulla(); }, false, 0},
        {"redo on empty", [&] { return storia().Ripeti(); }, false, 0},
        {"add",
         [&] { return storia().AggiungiPasso(Modifica(tabella, 0, QStringLiteral("x"))); },
         true,
         1},
        {"add empty",
         [&] { return storia().AggiungiPasso(NuovoPasso(AppText::UNDO_MODIFICA)); },
         false,
         0},
        {"undo", [&] { return storia().Annulla(); }, true, 1},
        {"redo", [&] { return storia().Ripeti(); }, true, 1},
        {"depth 5",
         [&] {
             storia().SetMassimoPassi(5);
             return true;
         },
         true,
         1},
        {"depth 31",
         [&] {
             storia().SetMassimoPassi(31);
             return true;
         },
         true,
         0},
        {"remove table",
         [&] {
             storia().RimuoviDataUnit(altra);
             return true;
         },
         true,
         0},
        {"clear redo",
         [&] {
             storia().SvuotaRedo();
             return true;
         },
         true,
         0},
        {"clear",
         [&] {
             storia().Azzera();
             return true;
         },
         true,
         0},
    };
    for (const Passo &p : passi) {
        // Resets the count, so each number belongs to one action and not to the sum so far.
        segnali.clear();
        EXPECT_EQ(p.azione(), p.risultato) << p.nome;
        EXPECT_EQ(segnali.count(), p.segnali) << p.nome;
    }
    EXPECT_EQ(storia().GetNumeroUndo(), 0);
}

TEST_F(StoriaUndoTest, step_without_an_inverse_is_not_offered_for_redo)
{
    auto passo = NuovoPasso(AppText::UNDO_MODIFICA);
    passo->AggiungiOperazione(OperazioneUndo::RIGHE_MODIFICATE, tabella); // no saved rows
    ASSERT_TRUE(storia().AggiungiPasso(std::move(passo)));
    // Undo reports success and uses up the step, but with no saved rows there is nothing to build
    // a redo from, so both sides end up empty.
    ASSERT_TRUE(storia().Annulla());
    EXPECT_EQ(storia().GetNumeroUndo(), 0);
    EXPECT_EQ(storia().GetNumeroRedo(), 0);
}

TEST_F(StoriaUndoTest, oldest_step_and_clear)
{
    ASSERT_TRUE(storia().AggiungiPasso(Modifica(tabella, 0, QStringLiteral("a"))));
    ASSERT_TRUE(storia().AggiungiPasso(Modifica(tabella, 1, QStringLiteral("b"))));
    storia().RimuoviPassoPiuVecchio();
    ASSERT_EQ(storia().GetNumeroUndo(), 1);
    // The remaining step is the edit of row 1, which shows that the older edit of row 0 was
    // dropped.
    EXPECT_EQ(storia().GetPassoUndo(0)->GetOperazione(0)->riga, 1);

    ASSERT_TRUE(storia().Annulla());
    storia().ImpostaTabellaCancellazione(tabella);
    storia().Azzera();
    EXPECT_EQ(storia().GetNumeroRedo(), 0);
    EXPECT_EQ(storia().GetTabellaCancellazione(), nullptr);
    // On an empty history the call has no effect.
    storia().RimuoviPassoPiuVecchio();
    EXPECT_EQ(storia().GetNumeroUndo(), 0);
}

std::unique_ptr<ListaOperazioniUndo> PassoSenzaTabella(int testo, int operazioni)
{
    // The operations have no table, which is enough here because these steps are added and never
    // undone. A count of 0 gives an empty step.
    auto passo = std::make_unique<ListaOperazioniUndo>(AppText(testo));
    for (int i = 0; i < operazioni; ++i)
        passo->AggiungiOperazioneCella(2, nullptr, i, 1, 0);
    return passo;
}

TEST(StoriaUndo, empty_or_missing_step_is_refused)
{
    StoriaUndo storia;
    QSignalSpy undo(&storia, &StoriaUndo::undoChanged);
    EXPECT_FALSE(storia.AggiungiPasso(nullptr));
    EXPECT_FALSE(storia.AggiungiPasso(PassoSenzaTabella(77, 0)));
    EXPECT_TRUE(storia.GetTestoUndo().isEmpty());
    EXPECT_EQ(undo.count(), 0);
    EXPECT_TRUE(storia.AggiungiPasso(PassoSenzaTabella(77, 1)));
    // Compared with the text looked up by the same number, so the check does not depend on the
    // wording.
    EXPECT_EQ(storia.GetTestoUndo(), AppText(77).GetText());
    EXPECT_EQ(undo.count(), 1);
}

TEST(StoriaUndo, zero_steps_in_the_settings_disable_undo)
{
    ImpostazioniBase impostazioni;
    ImpostazioniBase *prima = ToolMgr::GetImpostazioniBase();
    ToolMgr::SetImpostazioniBase(&impostazioni);
    // The depth is read when a history is built: the first one stays disabled although the setting
    // is 99 right afterwards. The previous settings are put back before the histories are used, so
    // neither depends on them later.
    impostazioni.MaxUndo = 0;
    StoriaUndo spenta;
    impostazioni.MaxUndo = 99;
    StoriaUndo limitata;
    ToolMgr::SetImpostazioniBase(prima);

    EXPECT_FALSE(spenta.IsAbilitato());
    EXPECT_FALSE(spenta.AggiungiPasso(PassoSenzaTabella(77, 1)));
    EXPECT_TRUE(limitata.IsAbilitato());
    // Past the limit the oldest step goes and the newest is still taken.
    for (int i = 0; i < StoriaUndo::MassimoPassiLimite + 5; ++i)
        EXPECT_TRUE(limitata.AggiungiPasso(PassoSenzaTabella(77, 1)));
    EXPECT_TRUE(limitata.AggiungiPasso(PassoSenzaTabella(64, 1)));
    EXPECT_EQ(limitata.GetTestoUndo(), AppText(64).GetText());
}

} // namespace
