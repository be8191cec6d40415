#include "base/table/parametridlgcc.h"

#include "base/table/kdtabdati.h"
#include "base/document/korcartella.h"
#include "base/table/rigalist.h"
#include "system/contcampo.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

namespace {

QString S(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// A record with a value of its own at B + 20 and an embedded record at B + 1100,
// the way derived records lay out their fields.
class RecordConFiglio : public ParametriDlgCC
{
public:
    void Inizializza() override
    {
        ParametriDlgCC::Inizializza();
        colonna = 0;
        figlio.Inizializza();
    }
    void LeggiDaContCampo(const ContCampo &campi, int base) override
    {
        ParametriDlgCC::LeggiDaContCampo(campi, base);
        colonna = campi.GetInt(base + 20);
        figlio.LeggiDaContCampo(campi, base + 1100);
    }
    void ScriviInContCampo(ContCampo &campi, int base) const override
    {
        ParametriDlgCC::ScriviInContCampo(campi, base);
        campi.SetInt(base + 20, colonna);
        figlio.ScriviInContCampo(campi, base + 1100);
    }

    int colonna = 0;
    ParametriDlgCC figlio;
};

RecordConFiglio Esempio()
{
    RecordConFiglio record;
    record.lastPage = 2;
    record.colonna = 7;
    record.figlio.lastPage = 5;
    return record;
}

void AttesoUguale(const RecordConFiglio &letto, const RecordConFiglio &atteso)
{
    EXPECT_EQ(letto.lastPage, atteso.lastPage);
    EXPECT_EQ(letto.colonna, atteso.colonna);
    EXPECT_EQ(letto.figlio.lastPage, atteso.figlio.lastPage);
}

class DocumentoConImpostazioni : public ::testing::Test
{
protected:
    void SetUp() override
    {
        documento.AggiungiDataUnit(new KDTabDati(&documento, KorCartella::IdTabellaSyskey));
    }
    KorCartella documento;
};

TEST(ParametriDlgCC, zero_page_is_not_stored_and_reads_back_as_zero)
{
    ParametriDlgCC record;
    ContCampo campi;
    record.ScriviInContCampo(campi, 40);
    EXPECT_TRUE(campi.IsEmpty());

    record.lastPage = 4;
    record.ScriviInContCampo(campi, 40);
    EXPECT_EQ(campi.GetValore(41), S("4"));

    ParametriDlgCC letto;
    letto.lastPage = 9;
    letto.LeggiDaContCampo(ContCampo(), 40);
    EXPECT_EQ(letto.lastPage, 0);
}

TEST(ParametriDlgCC, embedded_records_round_trip_at_their_own_offsets)
{
    const RecordConFiglio record = Esempio();
    ContCampo campi;
    record.ScriviInContCampo(campi, 100);
    EXPECT_EQ(campi.GetValore(101), S("2"));
    EXPECT_EQ(campi.GetValore(120), S("7"));
    EXPECT_EQ(campi.GetValore(1201), S("5"));
    EXPECT_EQ(campi.Count(), 3);

    RecordConFiglio letto;
    letto.LeggiDaContCampo(campi, 100);
    AttesoUguale(letto, record);

    // Another base reads other fields: nothing there.
    RecordConFiglio altrove = Esempio();
    altrove.LeggiDaContCampo(campi, 0);
    EXPECT_EQ(altrove.lastPage, 0);
    EXPECT_EQ(altrove.figlio.lastPage, 0);
}

TEST(ParametriDlgCC, unreadable_number_reads_as_zero)
{
    ContCampo campi;
    campi.SetValore(1, S("abc"));
    ParametriDlgCC record;
    record.lastPage = 3;
    record.LeggiDaContCampo(campi, 0);
    EXPECT_EQ(record.lastPage, 0);
}

TEST(ParametriDlgCC, row_list_write_reports_change_once)
{
    RigaList lista;
    const RecordConFiglio record = Esempio();
    EXPECT_TRUE(record.ScriviInRigaList(lista, S("Report"), S("Balance"), S("")));
    EXPECT_FALSE(record.ScriviInRigaList(lista, S("Report"), S("Balance"), S("")));
    EXPECT_EQ(lista.Count(), 1);

    RecordConFiglio cambiato = record;
    cambiato.colonna = 8;
    EXPECT_TRUE(cambiato.ScriviInRigaList(lista, S("Report"), S("Balance"), S("")));
    EXPECT_EQ(lista.Count(), 1);
    EXPECT_TRUE(record.ScriviInRigaList(lista, S("Report"), S("Other"), S("")));
    EXPECT_EQ(lista.Count(), 2);

    RecordConFiglio letto;
    ASSERT_TRUE(letto.LeggiDaRigaList(lista, S("Report"), S("Balance"), S("")));
    AttesoUguale(letto, cambiato);
}

TEST(ParametriDlgCC, row_list_with_empty_or_unknown_key_keeps_record)
{
    RigaList lista;
    const RecordConFiglio record = Esempio();
    EXPECT_FALSE(record.ScriviInRigaList(lista, QString(), S("Balance"), S("")));
    EXPECT_TRUE(lista.IsEmpty());

    ASSERT_TRUE(record.ScriviInRigaList(lista, S("Report"), S("Balance"), S("")));
    RecordConFiglio letto = Esempio();
    letto.colonna = 99;
    EXPECT_FALSE(letto.LeggiDaRigaList(lista, S("Report"), S("Unknown"), S("")));
    EXPECT_FALSE(letto.LeggiDaRigaList(lista, QString(), S("Balance"), S("")));
    EXPECT_EQ(letto.colonna, 99);
}

TEST_F(DocumentoConImpostazioni, document_round_trip_under_two_keys)
{
    const RecordConFiglio record = Esempio();
    EXPECT_TRUE(record.ScriviInDocumento(&documento, S("Export"), S("Excel")));
    EXPECT_FALSE(record.ScriviInDocumento(&documento, S("Export"), S("Excel")));

    const RigaList &righe = documento.GetDataUnit(KorCartella::IdTabellaSyskey)->GetRighe();
    ASSERT_EQ(righe.Count(), 1);
    EXPECT_EQ(righe.At(0).campiDati.GetValore(RigaList::NcdChiave1), S("Export"));
    EXPECT_EQ(righe.At(0).campiDati.GetValore(RigaList::NcdChiave2), S("Excel"));
    EXPECT_FALSE(righe.At(0).campiDati.HasValore(RigaList::NcdChiave3));

    RecordConFiglio letto;
    ASSERT_TRUE(letto.LeggiDaDocumento(&documento, S("Export"), S("Excel")));
    AttesoUguale(letto, record);

    RecordConFiglio sconosciuto = Esempio();
    EXPECT_FALSE(sconosciuto.LeggiDaDocumento(&documento, S("Export"), S("Unknown")));
    AttesoUguale(sconosciuto, record);
}

TEST(ParametriDlgCC, document_without_settings_table_reads_and_writes_nothing)
{
    KorCartella vuoto;
    RecordConFiglio record = Esempio();
    EXPECT_FALSE(record.ScriviInDocumento(&vuoto, S("Export"), S("Excel")));
    EXPECT_FALSE(record.LeggiDaDocumento(&vuoto, S("Export"), S("Excel")));
    EXPECT_FALSE(record.ScriviInDocumento(nullptr, S("Export"), S("Excel")));
    EXPECT_FALSE(record.LeggiDaDocumento(nullptr, S("Export"), S("Excel")));
    AttesoUguale(record, Esempio());
}

TEST(ParametriDlgCC, reset_and_command_arguments)
{
    RecordConFiglio record = Esempio();
    record.LeggiParametriComando({{S("cmd_p1"), S("3")}});
    AttesoUguale(record, Esempio());
    record.Inizializza();
    AttesoUguale(record, RecordConFiglio());
}

} // namespace
