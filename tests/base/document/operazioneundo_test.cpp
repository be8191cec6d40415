/*
 * Runs single undo operations against a live document holding one table with rows a, b and c, and
 * checks both the state they restore and the inverse they leave behind. A round trip records the
 * earlier state in an operation, changes the table, calls Esegui, and then calls Esegui on the
 * result of GetOperazioneInversa to reach the changed state again. Recording has to come before
 * the change, because the operation gives back whatever it was handed. Signal spies are attached
 * just before Esegui, so their counts cover the undo alone and not the preparation.
 */
#include "base/document/operazioneundo.h"

#include "base/table/kdtabdati.h"
#include "base/services/koraction.h"
#include "base/document/korcartella.h"
#include "base/document/listaoperazioniundo.h"
#include "base/table/listaviste.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "system/apptext.h"

#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Column id shared by the field definition in the fixture and by both helpers; rows written under
// another id would read back as empty text.
constexpr int kTesto = 1;

QStringList Valori(const RigaList &lista)
{
    QStringList valori;
    for (int i = 0; i < lista.Count(); ++i)
        valori << lista.At(i).CampoDatiGetString(kTesto);
    return valori;
}

// The list id matters to callers that pass the result to SetRigaList, which takes no separate id:
// the list itself says which of the table's lists it replaces.
RigaList Lista(const QStringList &valori, int idLista = RigaList::IdListaBase)
{
    RigaList lista;
    lista.idLista = idLista;
    for (const QString &v : valori) {
        TipoRiga riga;
        riga.CampoDatiSetString(kTesto, v);
        lista.AppendRiga(riga, true);
    }
    return lista;
}

class OperazioneUndoTest : public ::testing::Test
{
protected:
    // The table id 101 reappears in the hook log of the last test. The document flag is cleared
    // last, so that the setup does not count as a change when a test starts.
    OperazioneUndoTest()
    {
        tabella = new KDTabDati(&documento, 101);
        tabella->AggiungiCampo(
            TipoColonna(QStringLiteral("Text"), kTesto, TipoDefCampo(TipoDefCampo::TESTO)));
        documento.AggiungiDataUnit(tabella);
        tabella->SetRighe(Lista({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
        documento.SetModificata(false);
    }

    // The leading :: is required: inside the class this member hides the free function of the same
    // name.
    QStringList Valori() const { return ::Valori(tabella->GetRighe()); }

    KorCartella documento;
    KDTabDati *tabella = nullptr;
};

TEST_F(OperazioneUndoTest, construction_takes_document_flag_and_position)
{
    tabella->SetModificato(false);
    OperazioneUndo cella(OperazioneUndo::RIGHE_MODIFICATE, tabella, 2, 1, 7);
    EXPECT_EQ(cella.documento, &documento);
    EXPECT_FALSE(cella.modificatoPrima);
    // Posizione takes the column first and the row second, the reverse of the constructor above:
    // row 2, count 1, column 7 gives (7, 2). Without a column the result is 0, and an operation on
    // the whole document has no cell, hence (-1, -1).
    EXPECT_EQ(cella.GetPosizione(), Posizione(7, 2));
    EXPECT_EQ(OperazioneUndo(OperazioneUndo::RIGHE_INSERITE, tabella, 4, 2).GetPosizione(),
              Posizione(0, 4));
    EXPECT_EQ(OperazioneUndo(OperazioneUndo::DOCUMENTO, tabella).GetPosizione(), Posizione(-1, -1));

    // Built from the document alone, the operation has no table, and modificatoPrima is expected
    // to be true although the fixture cleared the document's flag.
    OperazioneUndo documentale(OperazioneUndo::DOCUMENTO, &documento);
    EXPECT_EQ(documentale.tabella, nullptr);
    EXPECT_EQ(documentale.documento, &documento);
    EXPECT_TRUE(documentale.modificatoPrima);
    EXPECT_EQ(documentale.righe, nullptr);
}

TEST_F(OperazioneUndoTest, kinds_without_their_material_do_nothing)
{
    struct Caso
    {
        int tipo;
        bool conTabella;
    };
    // The first case lacks the table, while the others have a table but were never given rows. The
    // bare numbers 8 and 42 must be refused in the same way.
    const Caso casi[] = {{OperazioneUndo::RIGHE_RIMOSSE, false},
                         {OperazioneUndo::RIGHE_MODIFICATE, true},
                         {OperazioneUndo::LISTA_SOSTITUITA, true},
                         {OperazioneUndo::RIGALIST_SOSTITUITA, true},
                         {OperazioneUndo::STILE_RIGHE, true},
                         {8, true},
                         {42, true}};
    for (const Caso &c : casi) {
        OperazioneUndo op(c.tipo, c.conTabella ? tabella : nullptr);
        EXPECT_FALSE(op.Esegui()) << c.tipo;
        // A refused operation must not offer an inverse, otherwise a redo could be recorded for
        // something that never happened.
        EXPECT_EQ(op.GetOperazioneInversa(), nullptr) << c.tipo;
        EXPECT_EQ(Valori(), QStringList({"a", "b", "c"})) << c.tipo;
    }
}

TEST_F(OperazioneUndoTest, removed_rows_past_the_end_come_back_at_the_end)
{
    // Row 9 lies beyond the three existing rows, so the insertion is clamped to index 3. The row
    // keeps its own id, 77, instead of receiving a new one.
    OperazioneUndo op(OperazioneUndo::RIGHE_RIMOSSE, tabella, 9, 2);
    TipoRiga x;
    x.CampoDatiSetString(kTesto, QStringLiteral("x"));
    x.id = 77;
    op.AggiungiRiga(x, 9);
    QSignalSpy inserite(tabella, &KDTabDati::BeginInsertRows);
    ASSERT_TRUE(op.Esegui());
    EXPECT_EQ(Valori(), QStringList({"a", "b", "c", "x"}));
    EXPECT_EQ(tabella->GetRighe().At(3).id, 77);
    ASSERT_EQ(inserite.count(), 1);
    EXPECT_EQ(inserite.at(0).at(0).toInt(), 3);

    OperazioneUndo *inversa = op.GetOperazioneInversa();
    ASSERT_NE(inversa, nullptr);
    EXPECT_TRUE(inversa->inversa);
    EXPECT_EQ(inversa->tipo, OperazioneUndo::RIGHE_INSERITE);
    // The inverse stores the clamped index 3, not the requested 9; with 9 it would not find the
    // row that was just inserted.
    EXPECT_EQ(inversa->riga, 3);
    EXPECT_EQ(inversa->numero, 1);
    ASSERT_TRUE(inversa->Esegui());
    EXPECT_EQ(Valori(), QStringList({"a", "b", "c"}));
    // Inverses do not chain: running one leaves no further inverse.
    EXPECT_EQ(inversa->GetOperazioneInversa(), nullptr);
}

TEST_F(OperazioneUndoTest, inserted_count_past_the_end_removes_only_existing_rows)
{
    // Five rows from row 1 would reach row 5, but the table ends at row 2, so just b and c are
    // removed and the announced range stops at 2.
    OperazioneUndo op(OperazioneUndo::RIGHE_INSERITE, tabella, 1, 5);
    QSignalSpy rimosse(tabella, &KDTabDati::BeginRemoveRows);
    ASSERT_TRUE(op.Esegui());
    EXPECT_EQ(Valori(), QStringList({"a"}));
    ASSERT_EQ(rimosse.count(), 1);
    EXPECT_EQ(rimosse.at(0).at(1).toInt(), 2);
    ASSERT_NE(op.GetOperazioneInversa(), nullptr);
    // The removed rows move into the inverse, which is what lets it put them back with their
    // content.
    EXPECT_EQ(::Valori(*op.GetOperazioneInversa()->righe), QStringList({"b", "c"}));

    ASSERT_TRUE(op.GetOperazioneInversa()->Esegui());
    EXPECT_EQ(Valori(), QStringList({"a", "b", "c"}));
}

TEST_F(OperazioneUndoTest, list_replacement_round_trip)
{
    OperazioneUndo op(OperazioneUndo::LISTA_SOSTITUITA, tabella);
    op.SetRighe(tabella->GetRighe());
    tabella->SetRighe(Lista({QStringLiteral("z")}));
    // Both spies start after the replacement by z, which would otherwise be counted too.
    QSignalSpy reset(tabella, &KDTabDati::EndResetTable);
    QSignalSpy inserite(tabella, &KDTabDati::BeginInsertRows);

    ASSERT_TRUE(op.Esegui());
    EXPECT_EQ(Valori(), QStringList({"a", "b", "c"}));
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(inserite.count(), 0); // inside the reset bracket
    ASSERT_TRUE(op.GetOperazioneInversa()->Esegui());
    EXPECT_EQ(Valori(), QStringList({"z"}));
}

TEST_F(OperazioneUndoTest, row_list_replacement_refreshes_its_derived_view)
{
    tabella->SetRigaList(Lista({QStringLiteral("old")}, RigaList::IdListaArchivio));
    auto *vista = new KDTabDati(&documento, KorCartella::IdTabellaArchivio);
    // These two attributes tie the view to its source: the id of the table and the id of the list
    // it shows. The view's rows then follow that list without being set here.
    vista->SetAttributo23(tabella->GetId());
    vista->SetAttributoNonSalvato(RigaList::IdListaArchivio);
    documento.AggiungiDataUnit(vista);

    ListaOperazioniUndo passo{AppText(AppText::UNDO_RIGHEESTRAI)};
    OperazioneUndo *op = passo.AggiungiCopiaLista(tabella, RigaList::IdListaArchivio);
    // The table has no list 9, yet the copy is an empty list carrying that id and not a null
    // pointer.
    OperazioneUndo *nuova = passo.AggiungiCopiaLista(tabella, 9);
    EXPECT_EQ(op->righe->idLista, RigaList::IdListaArchivio);
    EXPECT_EQ(nuova->righe->idLista, 9);
    EXPECT_TRUE(nuova->righe->IsEmpty());

    // Replaces the archive list alone; the base rows a, b, c must stay untouched through the undo
    // as well.
    tabella->SetRigaList(Lista({QStringLiteral("new")}, RigaList::IdListaArchivio));
    ASSERT_TRUE(op->Esegui());
    EXPECT_EQ(::Valori(tabella->GetRigaList(RigaList::IdListaArchivio)), QStringList({"old"}));
    EXPECT_EQ(Valori(), QStringList({"a", "b", "c"}));
    EXPECT_EQ(::Valori(vista->GetRighe()), QStringList({"old"}));
    // Refreshing derived rows is not an edit of the view, so its modified flag stays clear.
    EXPECT_FALSE(vista->IsModificato());

    ASSERT_TRUE(op->GetOperazioneInversa()->Esegui());
    EXPECT_EQ(::Valori(tabella->GetRigaList(RigaList::IdListaArchivio)), QStringList({"new"}));
    EXPECT_EQ(::Valori(vista->GetRighe()), QStringList({"new"}));
}

TEST_F(OperazioneUndoTest, style_undo_keeps_content_and_restores_style_and_wrap)
{
    OperazioneUndo op(OperazioneUndo::STILE_RIGHE, tabella);
    // Captures row 1 while its style is still 0 and its wrap flag is off.
    op.AggiungiRiga(tabella->GetRighe().At(1), 1);
    op.AggiungiRiga(tabella->GetRighe().At(0), 7); // index past the end: skipped
    // The reference is read again after both Esegui calls, which works because a style undo writes
    // into the existing row instead of replacing it.
    TipoRiga &riga = tabella->GetRigaList(RigaList::IdListaBase).At(1);
    riga.stile = 1100;
    riga.aCapo = true;
    // Text changed after the capture shows that the undo leaves content alone: B survives while
    // style 1100 goes back to 0.
    riga.CampoDatiSetString(kTesto, QStringLiteral("B"));
    QSignalSpy intestazioni(tabella, &KDTabDati::HeaderDataChanged);

    ASSERT_TRUE(op.Esegui());
    EXPECT_EQ(riga.stile, 0);
    EXPECT_FALSE(riga.aCapo);
    EXPECT_EQ(riga.CampoDatiGetString(kTesto), QStringLiteral("B"));
    EXPECT_EQ(intestazioni.count(), 1);

    ASSERT_TRUE(op.GetOperazioneInversa()->Esegui());
    EXPECT_EQ(riga.stile, 1100);
    EXPECT_TRUE(riga.aCapo);
}

TEST_F(OperazioneUndoTest, document_step_restores_header_views_and_settings_rows)
{
    auto *syskey = new KDTabDati(&documento, KorCartella::IdTabellaSyskey);
    documento.AggiungiDataUnit(syskey);
    // A reference to the live settings rows, so later reads through it see what the undo wrote.
    RigaList &impostazioni = syskey->GetRigaList(RigaList::IdListaBase);
    impostazioni.ScriviValoreChiavi(
        QStringLiteral("1"), QStringLiteral("S"), QString(), QStringLiteral("K"));
    tabella->SetIntestazione(QStringLiteral("Before"));

    OperazioneUndo op(OperazioneUndo::DOCUMENTO, tabella);
    // Header, views and settings are handed over one by one, and before the edits below.
    op.SetIntestazioneSalvata(tabella->GetIntestazione());
    op.SetListaVisteSalvata(tabella->GetListaViste());
    op.SetImpostazioniSalvate(impostazioni);
    const ListaViste vistePrima = tabella->GetListaViste();

    tabella->SetIntestazione(QStringLiteral("After"));
    tabella->AggiungiCampo(
        TipoColonna(QStringLiteral("More"), 5, TipoDefCampo(TipoDefCampo::TESTO)));
    impostazioni.ScriviValoreChiavi(
        QStringLiteral("2"), QStringLiteral("S"), QString(), QStringLiteral("K"));
    const ListaViste visteDopo = tabella->GetListaViste();
    // Guards the later comparison: if adding a field left the views equal, the check after the
    // undo would pass without proving anything.
    ASSERT_FALSE(vistePrima == visteDopo);

    QSignalSpy preferiti(&documento, &KorCartella::PreferitiChanged);
    ASSERT_TRUE(op.Esegui());
    QString valore;
    impostazioni.GetValoreChiavi(valore, QStringLiteral("S"), QString(), QStringLiteral("K"));
    EXPECT_EQ(valore, QStringLiteral("1"));
    EXPECT_EQ(tabella->GetIntestazione(), QStringLiteral("Before"));
    EXPECT_TRUE(tabella->GetListaViste() == vistePrima);
    ASSERT_EQ(preferiti.count(), 1);
    EXPECT_TRUE(preferiti.at(0).at(0).toString().isEmpty());
    EXPECT_TRUE(documento.IsModificata());

    ASSERT_TRUE(op.GetOperazioneInversa()->Esegui());
    impostazioni.GetValoreChiavi(valore, QStringLiteral("S"), QString(), QStringLiteral("K"));
    EXPECT_EQ(valore, QStringLiteral("2"));
    EXPECT_EQ(tabella->GetIntestazione(), QStringLiteral("After"));
    EXPECT_TRUE(tabella->GetListaViste() == visteDopo);
}

TEST_F(OperazioneUndoTest, list_replacement_with_hooks_checks_old_rows_and_recalculates_new_ones)
{
    // Logs each hook call as letter, table id, row and operation code, so C101:2:9 is the check of
    // row 2 in table 101.
    class AppRegistra : public KorAction
    {
    public:
        using KorAction::KorAction;
        bool ControllaModificaRigaTabella(int id, int riga, int op) override
        {
            log << QStringLiteral("C%1:%2:%3").arg(id).arg(riga).arg(op);
            return false;
        }
        bool RicalcolaRigaTabella(int id, int riga, int op) override
        {
            log << QStringLiteral("R%1:%2:%3").arg(id).arg(riga).arg(op);
            return false;
        }
        QStringList log;
    };
    auto *app = new AppRegistra(&documento, nullptr);
    documento.SetApplicazione(app);

    // The operation holds the two new rows while the table still has three, so the log shows which
    // list each hook saw: three checks on the old rows, then two recalculations on the new ones.
    OperazioneUndo op(OperazioneUndo::LISTA_SOSTITUITA_CON_CONTROLLI, tabella);
    op.SetRighe(Lista({QStringLiteral("p"), QStringLiteral("q")}));
    ASSERT_TRUE(op.Esegui());
    EXPECT_EQ(Valori(), QStringList({"p", "q"}));
    // Refusals are ignored: every hook runs and the list is replaced anyway.
    EXPECT_EQ(app->log, QStringList({"C101:0:9", "C101:1:9", "C101:2:9", "R101:0:9", "R101:1:9"}));
}

} // namespace
