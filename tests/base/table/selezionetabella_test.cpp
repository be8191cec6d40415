#include "base/table/selezionetabella.h"

#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

class SelezioneTabellaTest : public ::testing::Test
{
protected:
    SelezioneTabellaTest()
        : modello(6, 5)
        , selezione(&modello)
    {}

    void Seleziona(int alto, int sinistra, int basso, int destra)
    {
        selezione.select(
            QItemSelection(modello.index(alto, sinistra), modello.index(basso, destra)),
            QItemSelectionModel::Select);
    }

    QStandardItemModel modello;
    QItemSelectionModel selezione;
};

TEST_F(SelezioneTabellaTest, default_and_null_have_no_range)
{
    for (const SelezioneTabella &s : {SelezioneTabella(), SelezioneTabella(nullptr)}) {
        EXPECT_TRUE(s.IsVuota());
        EXPECT_TRUE(s.IsCellaSingola());
        EXPECT_FALSE(s.IsRigheIntere() || s.IsColonneIntere());
        EXPECT_EQ(s.GetRigaMin(), 2147483647);
        EXPECT_EQ(s.GetRigaMax(), 0);
        EXPECT_FALSE(s.GetIndiceInizio().isValid());
    }
    const SelezioneTabella vuota(&selezione);
    EXPECT_TRUE(vuota.IsCellaSingola());
    EXPECT_TRUE(vuota.IsRigheIntere() && vuota.IsColonneIntere());
}

TEST_F(SelezioneTabellaTest, single_cell)
{
    Seleziona(2, 3, 2, 3);
    selezione.setCurrentIndex(modello.index(2, 3), QItemSelectionModel::NoUpdate);
    const SelezioneTabella s(&selezione);
    EXPECT_TRUE(s.IsCellaSingola());
    EXPECT_TRUE(s.IsRettangolare());
    EXPECT_EQ(s.NumeroRighe(), 1);
    EXPECT_EQ(s.GetIndiceInizio(), modello.index(2, 3));
    EXPECT_EQ(s.GetIndiceFine(), modello.index(2, 3));
    EXPECT_EQ(s.GetIndiceCorrente(), modello.index(2, 3));
}

TEST_F(SelezioneTabellaTest, gap_row_is_not_rectangular)
{
    Seleziona(1, 2, 1, 2);
    Seleziona(3, 2, 3, 2);
    const SelezioneTabella s(&selezione);
    EXPECT_FALSE(s.IsCellaSingola());
    EXPECT_FALSE(s.IsRettangolare());
    EXPECT_EQ(s.NumeroRighe(), 3);
    EXPECT_TRUE(s.ContieneRiga(1));
    EXPECT_FALSE(s.ContieneRiga(2));
    EXPECT_TRUE(s.ContieneColonna(2));
    EXPECT_FALSE(s.ContieneColonna(1));
}

TEST_F(SelezioneTabellaTest, whole_rows_and_whole_columns)
{
    Seleziona(2, 0, 4, 4);
    const SelezioneTabella righe(&selezione);
    EXPECT_TRUE(righe.IsRigheIntere());
    EXPECT_FALSE(righe.IsColonneIntere());
    EXPECT_EQ(righe.NumeroRighe(), 3);

    selezione.clearSelection();
    Seleziona(0, 1, 5, 1);
    const SelezioneTabella colonna(&selezione);
    EXPECT_TRUE(colonna.IsColonneIntere());
    EXPECT_FALSE(colonna.IsRigheIntere());
}

TEST_F(SelezioneTabellaTest, adjacent_blocks_are_rectangular_and_snapshot_stays)
{
    Seleziona(1, 0, 2, 1);
    Seleziona(1, 2, 2, 3);
    const SelezioneTabella s(&selezione);
    EXPECT_TRUE(s.IsRettangolare());
    selezione.clearSelection();
    EXPECT_EQ(s.GetIndici().size(), 8);
    EXPECT_EQ(s.GetIndiceFine(), modello.index(2, 3));
}

TEST_F(SelezioneTabellaTest, visible_indexes_drop_hidden_columns_in_row_order)
{
    Seleziona(0, 0, 1, 2);
    QTableView view;
    view.setModel(&modello);
    view.setColumnHidden(1, true);
    const SelezioneTabella s(&selezione);
    const QModelIndexList tutti = s.GetIndici();
    ASSERT_EQ(tutti.size(), 6);
    EXPECT_EQ(tutti.at(1), modello.index(0, 1));
    const QModelIndexList visibili = s.GetIndiciVisibili(&view);
    ASSERT_EQ(visibili.size(), 4);
    EXPECT_EQ(visibili.at(0), modello.index(0, 0));
    EXPECT_EQ(visibili.at(1), modello.index(0, 2));
    EXPECT_EQ(visibili.at(2), modello.index(1, 0));
    EXPECT_EQ(visibili.at(3), modello.index(1, 2));
    EXPECT_EQ(s.GetIndiciVisibili(nullptr).size(), 6);
}

} // namespace
