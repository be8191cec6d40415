/*
 * Checks the store that carries copied rows from one table to another. CopiaDaTabella adds a range
 * of source rows to the store, and CreaRigaIncolla then builds one row for a destination table,
 * matching columns by XML name and leaving the table itself unchanged. Each test builds small
 * one-table documents with Documento, adding columns before filling rows. The fixture supplies the
 * message manager that rejected values are reported to.
 */
#include "base/table/righecopiate.h"

#include "base/document/korcartella.h"
#include "base/services/koraction.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Differs from 0, the style of a cleared row, so a test can tell a copied style from a missing
// one.
constexpr int kStile = 7;

// Refuses one value and upper-cases every other text it is offered.
class AppFiltro : public KorAction
{
public:
    explicit AppFiltro(KorCartella *cartella)
        : KorAction(cartella, nullptr)
    {}
    void CampoModificato(const PosizioneCella &, QString &testo) override
    {
        testo = testo.toUpper();
    }
    // Compares with the upper-case word while the test pastes "vietato", so the refusal depends on
    // CampoModificato having changed the text first.
    bool ConsentiRinominaCampo(const PosizioneCella &, const QString &testo) override
    {
        return testo != QStringLiteral("VIETATO");
    }
};

// Makes a column whose XML name, the key for matching on paste, is chosen independently of its
// field number ncd.
TipoColonna Colonna(const char *xml, int ncd, int tipo = TipoDefCampo::TESTO)
{
    TipoColonna colonna(QString::fromLatin1(xml), ncd, TipoDefCampo(tipo));
    colonna.SetNomeCampoXML(QString::fromLatin1(xml));
    return colonna;
}

// A document with one table; rows i hold "<prefix>i" in every text column.
struct Documento
{
    explicit Documento(int id, bool filtro = false)
    {
        // The application is installed before the table is created and added. Without the flag,
        // pasted values meet no filter.
        if (filtro)
            cartella.SetApplicazione(new AppFiltro(&cartella));
        tabella = new KDTabDati(&cartella, id);
        tabella->SetNome(QStringLiteral("Tab%1").arg(id));
        cartella.AggiungiDataUnit(tabella);
    }
    void Riempi(int righe)
    {
        // Reads the columns the table has now, so they must be added before this call; a column
        // added later stays empty in these rows.
        const Vista campi = tabella->GetListaViste().GetCampi();
        for (int i = 0; i < righe; ++i) {
            TipoRiga riga;
            riga.stile = kStile;
            for (const TipoColonna &c : campi.GetColonne())
                riga.CampoDatiSetString(c.GetNrCampoDati(),
                                        c.GetNomeCampoXML() + QString::number(i));
            tabella->GetRigaList(RigaList::IdListaBase).AppendRiga(riga, true);
        }
    }

    KorCartella cartella;
    // Points to the table handed to cartella, so it must not be used once the Documento is gone.
    KDTabDati *tabella = nullptr;
};

class RigheCopiateTest : public ::testing::Test
{
protected:
    RigheCopiateTest()
    {
        // An empty beep function keeps the tests silent when a rejected value is reported.
        msgMgr.SetFunzioneBeep([] {});
        ToolMgr::SetMsgMgr(&msgMgr);
    }
    // ToolMgr holds a plain pointer to the fixture's member, so it is reset before msgMgr is
    // destroyed.
    ~RigheCopiateTest() override { ToolMgr::SetMsgMgr(nullptr); }

    MsgMgr msgMgr;
    RigheCopiate store;
};

TEST_F(RigheCopiateTest, copies_the_rows_in_range_and_skips_missing_ones)
{
    Documento sorgente(20000);
    sorgente.tabella->AggiungiCampo(Colonna("Nome", 1));
    sorgente.Riempi(7);

    struct Caso
    {
        const char *nome;
        int prima, ultima, righe;
    };
    // The source has rows 0 to 6. The range 5 to 12 therefore yields rows 5 and 6, and -2 to 0
    // yields row 0 alone.
    const Caso casi[] = {
        {"rows 3 to 5", 3, 5, 3},
        {"first after last", 5, 3, 0},
        {"range past the end", 5, 12, 2},
        {"negative start", -2, 0, 1},
    };
    for (const Caso &c : casi) {
        // Copying adds to what is stored, so without this the counts would run on from one case to
        // the next.
        store.Azzera();
        store.CopiaDaTabella(sorgente.tabella, c.prima, c.ultima);
        EXPECT_EQ(store.NumeroRighe(), c.righe) << c.nome;
        EXPECT_EQ(store.IsVuoto(), c.righe == 0) << c.nome;
        // The source table's id is recorded even when the range gave no rows.
        EXPECT_EQ(store.GetIdTabella(), 20000) << c.nome;
    }

    store.Azzera();
    store.CopiaDaTabella(sorgente.tabella, 3, 5);
    TipoRiga riga;
    Documento destinazione(20001);
    destinazione.tabella->AggiungiCampo(Colonna("Nome", 4));
    // The index counts stored rows and not source rows: 0 is source row 3. Its value moves from
    // field 1 to field 4 because the names match.
    ASSERT_TRUE(store.CreaRigaIncolla(0, riga, destinazione.tabella));
    EXPECT_EQ(riga.CampoDatiGetString(4), QStringLiteral("Nome3"));
    ASSERT_TRUE(store.CreaRigaIncolla(2, riga, destinazione.tabella));
    EXPECT_EQ(riga.CampoDatiGetString(4), QStringLiteral("Nome5"));

    // Rows already stored stay; a null table empties the store.
    store.CopiaDaTabella(sorgente.tabella, 0, 0);
    EXPECT_EQ(store.NumeroRighe(), 4);
    store.CopiaDaTabella(nullptr, 0, 3);
    EXPECT_TRUE(store.IsVuoto());
    EXPECT_EQ(store.GetIdTabella(), 0);
    EXPECT_TRUE(store.GetNomeTabella().isEmpty());
}

// The field numbers overlap while the names differ, so a paste by number would show at once:
// "Nome" goes from 1 to 2 and "Citta" from 2 to 9.
TEST_F(RigheCopiateTest, paste_matches_columns_by_xml_name_only)
{
    Documento sorgente(20000);
    sorgente.tabella->AggiungiCampo(Colonna("Nome", 1));
    sorgente.tabella->AggiungiCampo(Colonna("Citta", 2));
    sorgente.tabella->AggiungiCampo(Colonna("Codice", 3));
    sorgente.Riempi(1);
    store.CopiaDaTabella(sorgente.tabella, 0, 0);

    Documento destinazione(20001);
    // Same numbers, other names: nothing may land by position.
    destinazione.tabella->AggiungiCampo(Colonna("Altro", 1));
    destinazione.tabella->AggiungiCampo(Colonna("Nome", 2));
    TipoColonna protetta = Colonna("Codice", 3);
    // This column matches by name and by number, yet a protected system column receives no value.
    protetta.SetDiSistemaProtetto(true);
    destinazione.tabella->AggiungiCampo(protetta);
    destinazione.tabella->AggiungiCampo(Colonna("Citta", 9));

    TipoRiga riga;
    // Field 5 matches no column of either table, so its absence afterwards shows that the row is
    // cleared before it is filled.
    riga.CampoDatiSetString(5, QStringLiteral("stale"));
    ASSERT_TRUE(store.CreaRigaIncolla(0, riga, destinazione.tabella));
    EXPECT_EQ(riga.stile, kStile);
    EXPECT_TRUE(riga.CampoDatiGetString(1).isEmpty());
    EXPECT_EQ(riga.CampoDatiGetString(2), QStringLiteral("Nome0"));
    EXPECT_TRUE(riga.CampoDatiGetString(3).isEmpty());
    EXPECT_EQ(riga.CampoDatiGetString(9), QStringLiteral("Citta0"));
    EXPECT_TRUE(riga.CampoDatiGetString(5).isEmpty());

    // No matching name at all: only the style comes across.
    Documento estranea(20002);
    estranea.tabella->AggiungiCampo(Colonna("Diverso", 1));
    // Still returns true, since a stored row and a table are enough for success even if no column
    // matches.
    ASSERT_TRUE(store.CreaRigaIncolla(0, riga, estranea.tabella));
    EXPECT_EQ(riga.stile, kStile);
    EXPECT_TRUE(riga.GetCampiDati().IsEmpty());
}

TEST_F(RigheCopiateTest, paste_needs_a_table_and_a_stored_row)
{
    Documento sorgente(20000);
    sorgente.tabella->AggiungiCampo(Colonna("Nome", 1));
    sorgente.Riempi(2);
    store.CopiaDaTabella(sorgente.tabella, 0, 1);

    TipoRiga riga;
    // Dirties the row before each failing call, because an untouched empty row could not show that
    // a failure clears both fields and style.
    const auto sporca = [&riga] {
        riga.stile = 3;
        riga.CampoDatiSetString(1, QStringLiteral("x"));
    };
    sporca();
    EXPECT_FALSE(store.CreaRigaIncolla(0, riga, nullptr));
    EXPECT_TRUE(riga.IsVuota());
    EXPECT_EQ(riga.stile, 0);
    // Two rows are stored, so -1 and 2 are the nearest invalid indexes.
    for (int indice : {-1, 2}) {
        sporca();
        EXPECT_FALSE(store.CreaRigaIncolla(indice, riga, sorgente.tabella)) << indice;
        EXPECT_TRUE(riga.IsVuota()) << indice;
        EXPECT_EQ(riga.stile, 0) << indice;
    }
}

TEST_F(RigheCopiateTest, rejected_value_is_left_out_and_the_rest_pasted)
{
    Documento sorgente(20000);
    sorgente.tabella->AggiungiCampo(Colonna("Nome", 1));
    sorgente.tabella->AggiungiCampo(Colonna("Importo", 2));
    sorgente.tabella->AggiungiCampo(Colonna("Nota", 3));
    TipoRiga origine;
    origine.CampoDatiSetString(1, QStringLiteral("anna"));
    // Accepted by the source's text column but not by the number column of the same name in the
    // destination.
    origine.CampoDatiSetString(2, QStringLiteral("12abc"));
    origine.CampoDatiSetString(3, QStringLiteral("vietato"));
    sorgente.tabella->GetRigaList(RigaList::IdListaBase).AppendRiga(origine, true);
    store.CopiaDaTabella(sorgente.tabella, 0, 0);

    // True installs the filter in the destination, whose application is the one asked about pasted
    // values.
    Documento destinazione(20001, true);
    destinazione.tabella->AggiungiCampo(Colonna("Nome", 1));
    destinazione.tabella->AggiungiCampo(Colonna("Importo", 2, TipoDefCampo::NUMERO));
    destinazione.tabella->AggiungiCampo(Colonna("Nota", 3));

    TipoRiga riga;
    ASSERT_TRUE(store.CreaRigaIncolla(0, riga, destinazione.tabella));
    // The destination's application adjusts what it accepts.
    EXPECT_EQ(riga.CampoDatiGetString(1), QStringLiteral("ANNA"));
    // Invalid for a number column: reported and left out.
    EXPECT_TRUE(riga.CampoDatiGetString(2).isEmpty());
    // Exactly one message: the bad number is reported, and the refused "vietato" adds none.
    EXPECT_EQ(msgMgr.Count(), 1);
    // Refused by the application: left out without a message.
    EXPECT_TRUE(riga.CampoDatiGetString(3).isEmpty());
    // Nothing was written into the destination table.
    EXPECT_EQ(destinazione.tabella->GetNumeroRighe(), 0);
}

TEST_F(RigheCopiateTest, store_still_pastes_after_the_source_document_closed)
{
    {
        // The document is destroyed at the end of the inner block, so the paste works only if the
        // store keeps its own copy of the rows, the column names and the table name.
        auto sorgente = std::make_unique<Documento>(20000);
        sorgente->tabella->AggiungiCampo(Colonna("Nome", 1));
        sorgente->Riempi(2);
        store.CopiaDaTabella(sorgente->tabella, 0, 1);
    }
    Documento destinazione(20001);
    destinazione.tabella->AggiungiCampo(Colonna("Nome", 6));
    TipoRiga riga;
    ASSERT_TRUE(store.CreaRigaIncolla(1, riga, destinazione.tabella));
    EXPECT_EQ(riga.CampoDatiGetString(6), QStringLiteral("Nome1"));
    EXPECT_EQ(store.GetNomeTabella(), QStringLiteral("Tab20000"));
}

} // namespace
