/*
 * Runs the find and replace of KorTableModel over a small table with six "ap" cells and checks the
 * counts, the cells and the undo history. The fixture registers the managers, then builds
 * document, table and model and presets a find that turns "ap" into "AP". TrovaTutti replaces its
 * matches or lists them in the find manager, while TrovaSuccessivo moves on from find.start and
 * stores the hit in find.found. Model columns count from 0 but the table is read by ncd from 1, so
 * ncd 3 is model column 2.
 */
#include "base/table/findmgr.h"
#include "base/table/kdtabdati.h"
#include "base/services/koraction.h"
#include "base/document/korcartella.h"
#include "base/model/kortablemodel.h"
#include "base/document/listaoperazioniundo.h"
#include "base/services/msgmgr.h"
#include "base/table/selezionetabella.h"
#include "base/document/storiaundo.h"
#include "base/table/strufindreplace.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/services/toolmgr.h"
#include "tests/support/qstringprinter.h"

#include <QItemSelectionModel>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Row of "cap". AppRifiuta refuses its changes, so the cell is found but not replaced.
constexpr int kRigaRifiutata = 3;
constexpr int kRigaProtetta = 2;
constexpr int kNcdProtetto = 3;

QString S(const char *testo)
{
    return QString::fromUtf8(testo);
}

// Refuses every change of one row, as an application's row check does.
class AppRifiuta : public KorAction
{
public:
    explicit AppRifiuta(KorCartella *cartella)
        : KorAction(cartella, nullptr)
    {}
    // Returning false refuses the change. The column is not looked at, so a match anywhere in row
    // 3 is refused.
    bool ControllaModificaRiga(const PosizioneCella &p) override
    {
        return p.riga != kRigaRifiutata;
    }
};

// Takes zero-based model rows and columns with both corners included: 0, 0, 1, 0 selects the first
// cells of rows 0 and 1.
SelezioneTabella Selezione(KorTableModel &modello, int r1, int c1, int r2, int c2)
{
    QItemSelectionModel selezione(&modello);
    selezione.select(QItemSelection(modello.index(r1, c1), modello.index(r2, c2)),
                     QItemSelectionModel::Select);
    // The result has to carry the ranges itself, since the local QItemSelectionModel is destroyed
    // on return.
    return SelezioneTabella(&selezione);
}

// Rows 0 to 4 of three text columns (ncd 1 to 3) and a number column (ncd 4);
// "ap" is in six cells, one in a protected row, one in a protected column
// and one in a row whose changes the application refuses.
class TrovaModelloTest : public ::testing::Test
{
protected:
    TrovaModelloTest()
    {
        ToolMgr::SetMsgMgr(&msgMgr);
        ToolMgr::SetFindMgr(&findMgr);
        msgMgr.SetFunzioneBeep([] {});
        documento.SetApplicazione(new AppRifiuta(&documento));
        tabella = new KDTabDati(&documento, 101);
        tabella->SetSalvaDati(true);
        documento.AggiungiDataUnit(tabella);
        for (int c = 1; c <= 3; ++c) {
            TipoColonna colonna(QStringLiteral("T%1").arg(c), c, TipoDefCampo(TipoDefCampo::TESTO));
            colonna.SetUserProtetto(c == kNcdProtetto);
            tabella->AggiungiCampo(colonna);
        }
        tabella->AggiungiCampo(
            TipoColonna(QStringLiteral("N"), 4, TipoDefCampo(TipoDefCampo::NUMERO)));
        const char *valori[5][4] = {
            {"apple", "grape", "", "1"},
            {"map", "pear", "", "2"},
            {"apex", "", "", ""},
            {"cap", "", "", ""},
            {"", "", "ape", "3"},
        };
        tabella->InserisciRigheVuote(0, 5);
        // c counts from 0 in valori and the ncd from 1: valori[4][2], "ape", goes to ncd 3, the
        // protected column.
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 4; ++c)
                tabella->GetRigaList(1).CampoDatiSet(r, c + 1, S(valori[r][c]));
        }
        tabella->GetRigaList(1).At(kRigaProtetta).protezione = 1;
        modello = std::make_unique<KorTableModel>(tabella);
        find.searchText = QStringLiteral("ap");
        find.replaceWith = QStringLiteral("AP");
        find.textForm = StruFindReplace::TESTO_VISUALIZZATO;
    }
    ~TrovaModelloTest() override
    {
        // The managers are members of this fixture and are destroyed after this body. Clearing the
        // global pointers first keeps them from dangling into the next test.
        ToolMgr::SetFindMgr(nullptr);
        ToolMgr::SetMsgMgr(nullptr);
    }

    QString Cella(int riga, int ncd) const
    {
        QString testo;
        tabella->CampoDatiGet(riga, ncd, testo);
        return testo;
    }

    // Members are destroyed in reverse order: the model goes before the document holding its
    // table, and both go before the managers.
    MsgMgr msgMgr;
    FindMgr findMgr;
    KorCartella documento;
    KDTabDati *tabella = nullptr;
    std::unique_ptr<KorTableModel> modello;
    StruFindReplace find;
};

TEST_F(TrovaModelloTest, ReplaceAllCountsTheChangedCellsAsOneUndoStep)
{
    // Three of the six matches are left alone: "apex" in the protected row, "cap" in the refused
    // row and "ape" in the protected column. 6 - 3 = 3, two of them in row 0.
    EXPECT_EQ(modello->TrovaTutti(find, SelezioneTabella(), true), 3);
    EXPECT_EQ(Cella(0, 1), S("APple"));
    EXPECT_EQ(Cella(0, 2), S("grAPe"));
    EXPECT_EQ(Cella(1, 1), S("mAP"));
    EXPECT_EQ(Cella(kRigaProtetta, 1), S("apex"));
    EXPECT_EQ(Cella(kRigaRifiutata, 1), S("cap"));
    EXPECT_EQ(Cella(4, kNcdProtetto), S("ape"));
    EXPECT_TRUE(findMgr.GetIdRisultati().isEmpty());

    StoriaUndo &storia = *documento.GetStoriaUndo();
    // The three changed cells share one step, so a single Annulla brings back the three texts and
    // leaves the history empty.
    ASSERT_EQ(storia.GetNumeroUndo(), 1);
    EXPECT_EQ(storia.GetPassoUndo(0)->GetDescrizione().GetSourceText(), S("Replace"));
    ASSERT_TRUE(storia.Annulla());
    EXPECT_EQ(Cella(0, 1), S("apple"));
    EXPECT_EQ(Cella(0, 2), S("grape"));
    EXPECT_EQ(Cella(1, 1), S("map"));
    EXPECT_EQ(storia.GetNumeroUndo(), 0);
}

// Nothing is written or undone; a replacement equal to the found text still
// counts the cells it may replace (not the protected or refused ones).
TEST_F(TrovaModelloTest, ReplaceAllWithoutARealChangeWritesNothing)
{
    struct Caso
    {
        const char *nome;
        int textForm;
        const char *sostituto;
        int conteggio;
    };
    const Caso casi[] = {
        {"formatted text is never written back", StruFindReplace::TESTO_FORMATTATO, "AP", 0},
        {"the replacement equals the found text", StruFindReplace::TESTO_VISUALIZZATO, "ap", 3},
    };
    for (const Caso &c : casi) {
        find.textForm = c.textForm;
        find.replaceWith = S(c.sostituto);
        EXPECT_EQ(modello->TrovaTutti(find, SelezioneTabella(), true), c.conteggio) << c.nome;
        EXPECT_EQ(Cella(0, 1), S("apple")) << c.nome;
        EXPECT_EQ(documento.GetStoriaUndo()->GetNumeroUndo(), 0) << c.nome;
    }
}

// The stored value the find matched is replaced in, whatever the display shows:
// a number column's stored "1" matches while its display reads "1.00".
TEST_F(TrovaModelloTest, ReplaceAllInTheStoredValue)
{
    find.textForm = StruFindReplace::TESTO_VALORE;
    EXPECT_EQ(modello->TrovaTutti(find, SelezioneTabella(), true), 3);
    EXPECT_EQ(Cella(0, 1), S("APple"));
    EXPECT_EQ(Cella(1, 1), S("mAP"));
    EXPECT_EQ(Cella(kRigaProtetta, 1), S("apex"));
    find.searchText = S("2");
    find.replaceWith = S("7");
    // The stored "2" is in one cell, row 1 of the number column, so one replacement is counted.
    EXPECT_EQ(modello->TrovaTutti(find, SelezioneTabella(), true), 1);
    EXPECT_EQ(Cella(1, 4), S("7"));
}

TEST_F(TrovaModelloTest, FindAllListsEveryMatchingCell)
{
    find.textForm = StruFindReplace::TESTO_VALORE;
    // Listing writes nothing, so the protected and refused cells count as well: 3 + 3 = 6.
    EXPECT_EQ(modello->TrovaTutti(find, SelezioneTabella(), false), 6);
    const QList<qulonglong> ids = findMgr.GetIdRisultati(&documento);
    ASSERT_EQ(ids.size(), 6);
    QStringList trovate;
    for (const qulonglong id : ids) {
        const InfoMessaggio risultato = findMgr.GetRisultato(id);
        EXPECT_EQ(risultato.tabella, tabella);
        EXPECT_EQ(risultato.cartella, &documento);
        // risultato.colonna holds the ncd, not the model column: "ape" in model column 2 is
        // reported as 4:3. The ids come row by row, left to right.
        trovate << QStringLiteral("%1:%2=%3")
                       .arg(risultato.riga)
                       .arg(risultato.colonna)
                       .arg(risultato.messaggio);
    }
    EXPECT_EQ(trovate,
              QStringList({S("0:1=apple"),
                           S("0:2=grape"),
                           S("1:1=map"),
                           S("2:1=apex"),
                           S("3:1=cap"),
                           S("4:3=ape")}));
    EXPECT_EQ(Cella(0, 1), S("apple"));
    EXPECT_EQ(documento.GetStoriaUndo()->GetNumeroUndo(), 0);
}

TEST_F(TrovaModelloTest, FindAllInsideTheSelectionOnlyWhenItIsMoreThanOneCell)
{
    find.selectedAreaOnly = true;
    EXPECT_EQ(modello->TrovaTutti(find, Selezione(*modello, 0, 0, 1, 0), false), 2);
    // A single selected cell counts as no area. This one is "pear", which has no "ap", yet the 6
    // matches of the whole table are found.
    EXPECT_EQ(modello->TrovaTutti(find, Selezione(*modello, 1, 1, 1, 1), false), 6);
}

TEST_F(TrovaModelloTest, FindNextWalksRowsAndWraps)
{
    struct Caso
    {
        const char *nome;
        int riga, colonna;
        bool indietro;
        int rigaTrovata, colonnaTrovata;
    };
    // The matches in walking order, as row and column, are 0,0 then 0,1 then 1,0 then 2,0 then 3,0
    // then 4,2. Forwards from 4,2 wraps to 0,0 and backwards from 0,0 wraps to 4,2. Row 5 is one
    // past the last row. Posizione takes the column first, unlike this table.
    const Caso casi[] = {
        {"next column of the same row", 0, 0, false, 0, 1},
        {"next row from its first column", 0, 1, false, 1, 0},
        {"from the last match back to the first", 4, 2, false, 0, 0},
        {"backwards from the first cell to the last row", 0, 0, true, 4, 2},
        {"backwards on the same row", 0, 1, true, 0, 0},
        {"from the append row starts at the first cell", 5, 0, false, 0, 0},
    };
    for (const Caso &c : casi) {
        find.start = Posizione(c.colonna, c.riga);
        ASSERT_TRUE(modello->TrovaSuccessivo(find, SelezioneTabella(), c.indietro)) << c.nome;
        EXPECT_EQ(find.found, Posizione(c.colonnaTrovata, c.rigaTrovata)) << c.nome;
    }
}

TEST_F(TrovaModelloTest, FindNextWithoutAMatchLeavesTheFoundCell)
{
    find.searchText = QStringLiteral("kiwi");
    find.found = Posizione(2, 1);
    find.start = Posizione(0, 1);
    EXPECT_FALSE(modello->TrovaSuccessivo(find, SelezioneTabella(), false));
    EXPECT_FALSE(modello->TrovaSuccessivo(find, SelezioneTabella(), true));
    EXPECT_EQ(find.found, Posizione(2, 1));

    // The start cell is the one cell a cycle does not test again.
    find.searchText = QStringLiteral("pear");
    find.start = Posizione(1, 1);
    EXPECT_FALSE(modello->TrovaSuccessivo(find, SelezioneTabella(), false));
}

TEST_F(TrovaModelloTest, FindNextStaysInsideTheSelection)
{
    find.selectedAreaOnly = true;
    find.start = Posizione(0, 0);
    const SelezioneTabella selezione = Selezione(*modello, 0, 0, 1, 0);
    // From "apple" the walk passes over "grape" in column 1, which is not selected, and reaches
    // "map" in row 1.
    ASSERT_TRUE(modello->TrovaSuccessivo(find, selezione, false));
    EXPECT_EQ(find.found, Posizione(0, 1));
    find.start = find.found;
    // Going on from that hit it wraps at the end of the selection, not of the table: "apex" in row
    // 2 is skipped and "apple" comes again.
    ASSERT_TRUE(modello->TrovaSuccessivo(find, selezione, false));
    EXPECT_EQ(find.found, Posizione(0, 0));
}

} // namespace
