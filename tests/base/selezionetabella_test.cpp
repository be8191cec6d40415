#include "base/selezionetabella.h"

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

    void Seleziona(int r1, int c1, int r2, int c2)
    {
        selezione.select(QItemSelection(modello.index(r1, c1), modello.index(r2, c2)),
                         QItemSelectionModel::Select);
    }

    QStandardItemModel modello;
    QItemSelectionModel selezione;
};

TEST(SelezioneTabella, default_record_has_no_range)
{
    const SelezioneTabella vuota;
    EXPECT_TRUE(vuota.IsVuota());
    EXPECT_TRUE(vuota.IsCellaSingola());
    EXPECT_GT(vuota.GetRigaMin(), vuota.GetRigaMax());
    EXPECT_FALSE(vuota.GetIndiceInizio().isValid());
    EXPECT_FALSE(vuota.IsRigheIntere());
    EXPECT_EQ(SelezioneTabella(nullptr).modello, nullptr);
}

TEST_F(SelezioneTabellaTest, single_cell)
{
    Seleziona(2, 1, 2, 1);
    const SelezioneTabella s(&selezione);
    EXPECT_TRUE(s.IsCellaSingola());
    EXPECT_TRUE(s.IsRettangolare());
    EXPECT_EQ(s.NumeroRighe(), 1);
    EXPECT_EQ(s.GetIndiceInizio(), modello.index(2, 1));
}

TEST_F(SelezioneTabellaTest, gap_row_is_not_rectangular)
{
    Seleziona(1, 0, 1, 0);
    Seleziona(3, 0, 3, 0);
    const SelezioneTabella s(&selezione);
    EXPECT_FALSE(s.IsRettangolare());
    EXPECT_TRUE(s.ContieneRiga(3));
    EXPECT_FALSE(s.ContieneRiga(2));
    EXPECT_EQ(s.NumeroRighe(), 3);
}

TEST_F(SelezioneTabellaTest, whole_rows_and_columns)
{
    Seleziona(2, 0, 4, 4);
    SelezioneTabella righe(&selezione);
    EXPECT_TRUE(righe.IsRigheIntere());
    EXPECT_FALSE(righe.IsColonneIntere());
    EXPECT_EQ(righe.NumeroRighe(), 3);
    selezione.clearSelection();
    Seleziona(0, 1, 5, 1);
    const SelezioneTabella colonna(&selezione);
    EXPECT_TRUE(colonna.IsColonneIntere());
    EXPECT_FALSE(colonna.IsRigheIntere());
}

TEST_F(SelezioneTabellaTest, side_by_side_blocks_are_rectangular)
{
    Seleziona(1, 0, 2, 1);
    Seleziona(1, 2, 2, 3);
    const SelezioneTabella s(&selezione);
    EXPECT_TRUE(s.IsRettangolare());
    EXPECT_TRUE(s.ContieneColonna(3));
    EXPECT_FALSE(s.ContieneColonna(4));
}

TEST_F(SelezioneTabellaTest, visible_indexes_drop_hidden_columns_in_row_order)
{
    Seleziona(0, 0, 1, 2);
    QTableView view;
    view.setModel(&modello);
    view.setColumnHidden(1, true);
    const SelezioneTabella s(&selezione);
    const QModelIndexList indici = s.GetIndiciVisibili(&view);
    const QModelIndexList attesi{
        modello.index(0, 0), modello.index(0, 2), modello.index(1, 0), modello.index(1, 2)};
    EXPECT_EQ(indici, attesi);
    EXPECT_EQ(s.GetIndici().size(), 6);
}

} // namespace
