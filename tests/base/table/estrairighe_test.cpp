#include "base/table/estrairighe_condizione.h"
#include "base/document/estrairighe_motore.h"
#include "base/table/estrairighe_parametri.h"
#include "base/table/kdtabdati.h"
#include "base/document/korcartella.h"
#include "base/table/selezionetabella.h"
#include "base/table/strurigheestrai.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "system/xmlserialiser.h"
#include "tests/support/qstringprinter.h"

#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include "tests/support/casename.h"

namespace {

constexpr int kCodice = 100;  // text: the row's name
constexpr int kImporto = 200; // amount, two decimals
constexpr int kData = 300;    // date, yyyymmdd
constexpr int kNote = 400;    // text
constexpr int kTestoTotale = EstraiRighe_Motore::NcdTestoTotale;

struct RigaDati
{
    const char *codice;
    const char *importo;
    const char *data;
    const char *note;
};

// clang-format off
constexpr RigaDati kRighe[] = {
    {"r0", "10.00",  "20240105", "Office rent"},
    {"r1", "",       "20240131", "bank fees"},
    {"r2", "-12.50", "20240201", ""},
    {"r3", "0.00",   "20240215", "Rent deposit"},
    {"r4", "0.01",   "",         "RENT"},
    {"r5", "250",    "20231231", "Sales 2chf"},
};
// clang-format on

EstraiRighe_Condizione Condizione(int campo,
                                  int codice,
                                  const char *testo,
                                  int operatore = EstraiRighe_Condizione::OperatoreNessuno,
                                  bool numerico = false)
{
    EstraiRighe_Condizione c;
    c.campoChiave = campo;
    c.tipoConfronto = codice;
    c.testoConfronto = QString::fromUtf8(testo);
    c.tipoOperatore = operatore;
    c.confrontoNumerico = numerico;
    return c;
}

class EstraiRigheTest : public ::testing::Test
{
protected:
    EstraiRigheTest()
    {
        sorgente = new KDTabDati(&cartella, 100);
        sorgente->SetNome(QStringLiteral("Accounts"));
        sorgente->AggiungiCampo(
            TipoColonna(QStringLiteral("Code"), kCodice, TipoDefCampo(TipoDefCampo::TESTO)));
        TipoDefCampo importo(TipoDefCampo::IMPORTO);
        importo.arrotondamento = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
        sorgente->AggiungiCampo(TipoColonna(QStringLiteral("Amount"), kImporto, importo));
        sorgente->AggiungiCampo(
            TipoColonna(QStringLiteral("Date"), kData, TipoDefCampo(TipoDefCampo::DATA)));
        sorgente->AggiungiCampo(
            TipoColonna(QStringLiteral("Notes"), kNote, TipoDefCampo(TipoDefCampo::TESTO)));
        RigaList righe;
        righe.idLista = RigaList::IdListaBase;
        for (const RigaDati &r : kRighe) {
            TipoRiga riga;
            riga.CampoDatiSetString(kCodice, QString::fromUtf8(r.codice));
            riga.CampoDatiSetString(kImporto, QString::fromUtf8(r.importo));
            riga.CampoDatiSetString(kData, QString::fromUtf8(r.data));
            riga.CampoDatiSetString(kNote, QString::fromUtf8(r.note));
            righe.AppendRiga(riga, true);
        }
        sorgente->SetRighe(righe);
        cartella.AggiungiDataUnit(sorgente);
    }

    // The codes of the table's rows, in order, blank-separated; "T" for a total row.
    static std::string Codici(const KDTabDati *tabella)
    {
        std::string codici;
        if (!tabella)
            return "(none)";
        const RigaList &righe = tabella->GetRighe();
        for (int i = 0; i < righe.Count(); ++i) {
            if (!codici.empty())
                codici += ' ';
            const TipoRiga &riga = righe.At(i);
            codici += riga.CampoDatiGetString(EstraiRighe_Motore::NcdMarcaTotale)
                              == QLatin1String(EstraiRighe_Motore::MarcaTotale)
                          ? std::string("T")
                          : riga.CampoDatiGetString(kCodice).toStdString();
        }
        return codici;
    }

    KDTabDati *Esegui(std::initializer_list<EstraiRighe_Condizione> condizioni)
    {
        parametri.Inizializza();
        for (const EstraiRighe_Condizione &c : condizioni)
            parametri.AggiungiCondizione(c);
        EstraiRighe_Motore motore(&parametri);
        return motore.Esegui(sorgente);
    }

    KorCartella cartella;
    KDTabDati *sorgente = nullptr;
    EstraiRighe_Parametri parametri;
};

// ---- Conditions on each field type ------------------------------------------

struct CondizioneCase
{
    int campo;
    int codice;
    bool numerico;
    bool ignoraMaiuscole;
    bool parola;
    const char *testo;
    const char *attese;
};

class EstraiRigheCondizioni : public EstraiRigheTest,
                              public ::testing::WithParamInterface<CondizioneCase>
{};

TEST_P(EstraiRigheCondizioni, keeps_the_rows_meeting_the_condition)
{
    const CondizioneCase &c = GetParam();
    EstraiRighe_Condizione condizione = Condizione(c.campo, c.codice, c.testo);
    condizione.confrontoNumerico = c.numerico;
    condizione.findCaseInsenstive = c.ignoraMaiuscole;
    condizione.findWord = c.parola;
    EXPECT_EQ(Codici(Esegui({condizione})), c.attese)
        << "field " << c.campo << " code " << c.codice << " text '" << c.testo << "'";
}

// clang-format off
constexpr CondizioneCase kCondizioni[] = {
    // Amounts compared as numbers: empty, "0.00" and zero are equal.
    {kImporto, 1, true, false, false, "0", "r1 r3"},
    {kImporto, 2, true, false, false, "0", "r0 r2 r4 r5"},
    {kImporto, 3, true, false, false, "0", "r0 r4 r5"},
    {kImporto, 4, true, false, false, "0", "r2"},
    {kImporto, 5, true, false, false, "10", "r0 r5"},
    {kImporto, 6, true, false, false, "0", "r1 r2 r3"},
    {kImporto, 9, true, false, false, "", "r1 r3"},
    {kImporto, 10, true, false, false, "", "r0 r2 r4 r5"},
    // The same column as text: only the empty value is empty.
    {kImporto, 9, false, false, false, "", "r1"},
    {kImporto, 1, false, false, false, "250", "r5"},
    // Dates in yyyymmdd compare by their digits.
    {kData, 3, false, false, false, "20240131", "r2 r3"},
    {kData, 4, false, false, false, "20240131", "r0 r4 r5"},
    {kData, 5, false, false, false, "20240131", "r1 r2 r3"},
    {kData, 6, false, false, false, "20240131", "r0 r1 r4 r5"},
    {kData, 11, false, false, false, "202402", "r2 r3"},
    {kData, 9, false, false, false, "", "r4"},
    // Texts.
    {kNote, 1, false, true, false, "rent", "r4"},
    {kNote, 1, false, false, false, "rent", ""},
    {kNote, 7, false, true, false, "rent", "r0 r3 r4"},
    {kNote, 7, false, false, false, "Rent", "r3"},
    {kNote, 8, false, true, false, "rent", "r1 r2 r5"},
    {kNote, 7, false, true, true, "fee", ""},
    {kNote, 7, false, true, true, "fees", "r1"},
    {kNote, 10, false, false, false, "", "r0 r1 r3 r4 r5"},
    {kNote, 11, false, true, false, "RENT", "r3 r4"},
    {kNote, 12, false, true, false, "RENT", "r0 r4"},
    {kNote, 12, false, false, false, "RENT", "r4"},
    {kNote, 4, false, true, false, "Sales 20chf", "r0 r1 r2 r3 r4 r5"},
    {kNote, 3, false, true, false, "Sales 20chf", ""},
    // Code 13 keeps everything, 0 and unknown codes nothing.
    {kNote, 13, false, false, false, "", "r0 r1 r2 r3 r4 r5"},
    {kNote, 0, false, false, false, "", ""},
    {kNote, 14, false, false, false, "", ""},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Tipi, EstraiRigheCondizioni, ::testing::ValuesIn(kCondizioni),
                         korvel::NomiCasi(&CondizioneCase::testo));

TEST(EstraiRighe_Condizione, defaults_texts_and_test)
{
    EstraiRighe_Condizione c;
    EXPECT_EQ(c.campoChiave, 0);
    EXPECT_EQ(c.tipoConfronto, 0);
    EXPECT_EQ(c.tipoOperatore, 0);
    EXPECT_TRUE(c.findCaseInsenstive);
    EXPECT_FALSE(c.invertResult || c.findWord || c.confrontoNumerico);
    EXPECT_FALSE(c.CondizioneVera(QString()));

    c.tipoConfronto = StruRigheEstrai::Contiene;
    c.testoConfronto = QStringLiteral("TAX");
    EXPECT_TRUE(c.CondizioneVera(QStringLiteral("sales tax")));
    c.invertResult = true;
    EXPECT_FALSE(c.CondizioneVera(QStringLiteral("sales tax")));

    EXPECT_EQ(EstraiRighe_Condizione::GetTestoConfronto(10), QStringLiteral("Not empty"));
    EXPECT_EQ(EstraiRighe_Condizione::GetTestoConfronto(5), QStringLiteral(">= Greater or equal"));
    EXPECT_TRUE(EstraiRighe_Condizione::GetTestoConfronto(13).isEmpty());
    EXPECT_TRUE(EstraiRighe_Condizione::GetTestoOperatore(0).isEmpty());
    EXPECT_EQ(EstraiRighe_Condizione::GetTestoOperatore(1), QStringLiteral("And"));
    EXPECT_EQ(EstraiRighe_Condizione::GetTestoOperatore(3), QStringLiteral("Not"));
    EXPECT_TRUE(EstraiRighe_Condizione::GetTestoOperatore(4).isEmpty());
}

// ---- Joining conditions -------------------------------------------------------

TEST_F(EstraiRigheTest, and_or_join_without_precedence)
{
    const auto rent = Condizione(kNote, 7, "rent");
    const auto positivo = Condizione(kImporto, 3, "0", EstraiRighe_Condizione::OperatoreAnd, true);
    // Condition 0's operator is not looked at.
    EXPECT_EQ(Codici(Esegui(
                  {Condizione(kNote, 7, "rent", EstraiRighe_Condizione::OperatoreAnd), positivo})),
              "r0 r4");
    // (A Or B) And C: rent or fees, then positive amount.
    EXPECT_EQ(
        Codici(Esegui(
            {rent, Condizione(kNote, 7, "fees", EstraiRighe_Condizione::OperatoreOr), positivo})),
        "r0 r4");
    // (A And C) Or B: the Or adds its own rows to the result.
    EXPECT_EQ(
        Codici(Esegui(
            {rent, positivo, Condizione(kNote, 7, "fees", EstraiRighe_Condizione::OperatoreOr)})),
        "r0 r1 r4");
    // Operator 0 after the first condition adds like Or.
    EXPECT_EQ(Codici(Esegui({rent, Condizione(kCodice, 1, "r5")})), "r0 r3 r4 r5");
}

TEST_F(EstraiRigheTest, not_operator_excludes_the_rows_of_its_condition)
{
    const auto rent = Condizione(kNote, 7, "rent");
    EXPECT_EQ(
        Codici(Esegui({rent, Condizione(kCodice, 1, "r3", EstraiRighe_Condizione::OperatoreNot)})),
        "r0 r4");
    // As the first condition it starts from the rows that fail it.
    EXPECT_EQ(Codici(Esegui({Condizione(kNote, 7, "rent", EstraiRighe_Condizione::OperatoreNot)})),
              "r1 r2 r5");
    // An unknown operator leaves the result as it is.
    EXPECT_EQ(Codici(Esegui({rent, Condizione(kCodice, 1, "r5", 7)})), "r0 r3 r4");
}

TEST_F(EstraiRigheTest, conditions_keep_order_index_and_leave_the_source_alone)
{
    KDTabDati *risultato = Esegui({Condizione(kNote, 7, "rent")});
    ASSERT_TRUE(risultato);
    EXPECT_EQ(risultato->GetId(), KorCartella::IdTabellaLavoro);
    EXPECT_EQ(risultato->GetTabellaOrigine(), 100);
    const RigaList &righe = risultato->GetRighe();
    ASSERT_EQ(righe.Count(), 3);
    EXPECT_EQ(righe.At(1).CampoDatiGetString(EstraiRighe_Motore::NcdIndiceRiga),
              QStringLiteral("3"));
    EXPECT_EQ(righe.At(0).CampoDatiGetString(EstraiRighe_Motore::NcdIndiceRiga),
              QStringLiteral("0"));
    EXPECT_NE(righe.At(0).id, righe.At(1).id);
    EXPECT_EQ(Codici(sorgente), "r0 r1 r2 r3 r4 r5");
    EXPECT_FALSE(sorgente->GetRighe().At(0).campiDati.HasValore(EstraiRighe_Motore::NcdIndiceRiga));

    // A second run replaces the work table's rows.
    EXPECT_EQ(Esegui({Condizione(kCodice, 1, "r1")}), risultato);
    EXPECT_EQ(Codici(risultato), "r1");
    EXPECT_EQ(Codici(Esegui({})), "r0 r1 r2 r3 r4 r5");
}

TEST_F(EstraiRigheTest, runs_on_the_work_table_itself)
{
    KDTabDati *lavoro = Esegui({Condizione(kNote, 7, "rent")});
    ASSERT_TRUE(lavoro);
    parametri.Inizializza();
    parametri.AggiungiCondizione(Condizione(kImporto, 3, "0", 0, true));
    EstraiRighe_Motore motore(&parametri);
    EXPECT_EQ(motore.Esegui(lavoro), lavoro);
    EXPECT_EQ(Codici(lavoro), "r0 r4");
}

TEST_F(EstraiRigheTest, no_source_or_no_document_gives_no_result)
{
    EstraiRighe_Motore motore(&parametri);
    EXPECT_EQ(motore.Esegui(nullptr), nullptr);
    KDTabDati fuori(nullptr, 7);
    EXPECT_EQ(motore.Esegui(&fuori), nullptr);
    KDTabDati sconosciuta(&cartella, 555);
    EXPECT_EQ(motore.Esegui(&sconosciuta), nullptr);
    EXPECT_EQ(cartella.GetDataUnit(KorCartella::IdTabellaLavoro), nullptr);
}

TEST_F(EstraiRigheTest, the_run_is_one_view_reset_of_the_work_table)
{
    KDTabDati *lavoro = Esegui({});
    ASSERT_TRUE(lavoro);
    QSignalSpy inizio(lavoro, &KDTabDati::BeginResetTable);
    QSignalSpy fine(lavoro, &KDTabDati::EndResetTable);
    QSignalSpy tutti(lavoro, &KDTabDati::AllDataChanged);
    Esegui({Condizione(kNote, 7, "rent")});
    EXPECT_EQ(inizio.count(), 1);
    EXPECT_EQ(fine.count(), 1);
    EXPECT_EQ(tutti.count(), 0);
    EXPECT_EQ(lavoro->GetLivelloNotifiche(), 0);
}

// ---- Sorting and totals -------------------------------------------------------

TEST_F(EstraiRigheTest, sorts_by_the_keys_even_when_partial_is_set)
{
    parametri.struSort.campoChiave[0] = kImporto;
    parametri.struSort.ascendente[0] = false;
    parametri.struSort.sortParziale = true;
    parametri.struSort.daRigaCompresa = 0;
    parametri.struSort.aRigaCompresa = 1;
    EstraiRighe_Motore motore(&parametri);
    KDTabDati *risultato = motore.Esegui(sorgente);
    // Empty and zero are equal amounts and keep their order.
    EXPECT_EQ(Codici(risultato), "r5 r0 r4 r1 r3 r2");
    EXPECT_TRUE(parametri.struSort.sortParziale);

    parametri.struSort = StruCampiChiaviSort();
    parametri.struSort.campoChiave[0] = kData;
    parametri.AggiungiCondizione(Condizione(kNote, 10, ""));
    EXPECT_EQ(Codici(motore.Esegui(sorgente)), "r4 r5 r0 r1 r3");
}

TEST_F(EstraiRigheTest, total_row_sums_amounts_and_replaces_an_earlier_total)
{
    sorgente->AggiungiCampo(TipoColonna(
        QStringLiteral("Description"), kTestoTotale, TipoDefCampo(TipoDefCampo::TESTO)));
    TipoDefCampo arrotondato(TipoDefCampo::IMPORTO);
    arrotondato.arrotondamento = CArrotonda(1, CArrotonda::ARROT_HALF_UP);
    sorgente->AggiungiCampo(TipoColonna(QStringLiteral("Rounded"), 500, arrotondato));
    sorgente->AggiungiCampo(
        TipoColonna(QStringLiteral("Zero"), 600, TipoDefCampo(TipoDefCampo::IMPORTO)));
    RigaList &righe = sorgente->GetRigaList(RigaList::IdListaBase);
    righe.At(0).CampoDatiSetString(500, QStringLiteral("0.04"));
    righe.At(1).CampoDatiSetString(500, QStringLiteral("0.02"));
    righe.At(0).CampoDatiSetString(600, QStringLiteral("5"));
    righe.At(2).CampoDatiSetString(600, QStringLiteral("-5"));
    righe.At(3).CampoDatiSetString(kImporto, QStringLiteral("not a number"));

    parametri.aggiungiRigaTotale = true;
    EstraiRighe_Motore motore(&parametri);
    KDTabDati *risultato = motore.Esegui(sorgente);
    ASSERT_TRUE(risultato);
    EXPECT_EQ(Codici(risultato), "r0 r1 r2 r3 r4 r5 T");
    const TipoRiga &totale = risultato->GetRighe().At(6);
    EXPECT_EQ(totale.CampoDatiGetString(kImporto), QStringLiteral("247.51"));
    EXPECT_EQ(totale.CampoDatiGetString(500), QStringLiteral("0.1"));
    EXPECT_FALSE(totale.campiDati.HasValore(600));
    EXPECT_FALSE(totale.campiDati.HasValore(kNote));
    EXPECT_EQ(totale.CampoDatiGetString(kTestoTotale), QStringLiteral("Total"));
    EXPECT_EQ(totale.protezione, 1);
    EXPECT_EQ(totale.stile, 1024);
    EXPECT_EQ(totale.tipoRiga, 2);

    // Running again on the result replaces its total instead of adding one.
    EXPECT_EQ(motore.Esegui(risultato), risultato);
    EXPECT_EQ(Codici(risultato), "r0 r1 r2 r3 r4 r5 T");
    EXPECT_EQ(risultato->GetRighe().At(6).CampoDatiGetString(kImporto), QStringLiteral("247.51"));

    parametri.aggiungiRigaTotale = false;
    motore.Esegui(risultato);
    EXPECT_EQ(Codici(risultato), "r0 r1 r2 r3 r4 r5");
}

TEST_F(EstraiRigheTest, total_without_text_column_and_after_conditions)
{
    parametri.aggiungiRigaTotale = true;
    parametri.AggiungiCondizione(Condizione(kNote, 7, "rent"));
    EstraiRighe_Motore motore(&parametri);
    KDTabDati *risultato = motore.Esegui(sorgente);
    EXPECT_EQ(Codici(risultato), "r0 r3 r4 T");
    const TipoRiga &totale = risultato->GetRighe().At(3);
    EXPECT_EQ(totale.CampoDatiGetString(kImporto), QStringLiteral("10.01"));
    EXPECT_FALSE(totale.campiDati.HasValore(kTestoTotale));
}

// ---- Selection and range ------------------------------------------------------

TEST_F(EstraiRigheTest, selection_keeps_the_selected_rows_only)
{
    QStandardItemModel modello(6, 4);
    QItemSelectionModel selezione(&modello);
    selezione.select(QItemSelection(modello.index(1, 0), modello.index(2, 1)),
                     QItemSelectionModel::Select);
    selezione.select(QItemSelection(modello.index(4, 2), modello.index(4, 2)),
                     QItemSelectionModel::Select);
    EstraiRighe_Motore motore(&parametri);
    KDTabDati *risultato = motore.EseguiSelezione(sorgente, SelezioneTabella(&selezione));
    EXPECT_EQ(Codici(risultato), "r1 r2 r4");
    ASSERT_TRUE(risultato);
    EXPECT_EQ(risultato->GetLivelloNotifiche(), 0);

    // Conditions apply to the selected rows.
    parametri.AggiungiCondizione(Condizione(kNote, 7, "rent"));
    EXPECT_EQ(Codici(motore.EseguiSelezione(sorgente, SelezioneTabella(&selezione))), "r4");
}

TEST_F(EstraiRigheTest, single_cell_selection_keeps_all_rows)
{
    QStandardItemModel modello(6, 4);
    QItemSelectionModel selezione(&modello);
    selezione.select(modello.index(3, 1), QItemSelectionModel::Select);
    EstraiRighe_Motore motore(&parametri);
    EXPECT_EQ(Codici(motore.EseguiSelezione(sorgente, SelezioneTabella(&selezione))),
              "r0 r1 r2 r3 r4 r5");
    EXPECT_EQ(Codici(motore.EseguiSelezione(sorgente, SelezioneTabella())), "r0 r1 r2 r3 r4 r5");
}

TEST_F(EstraiRigheTest, range_keeps_rows_between_both_indexes)
{
    EstraiRighe_Motore motore(&parametri);
    KDTabDati *risultato = motore.EseguiIntervallo(sorgente, 2, 4);
    EXPECT_EQ(Codici(risultato), "r2 r3 r4");
    ASSERT_TRUE(risultato);
    EXPECT_EQ(risultato->GetRighe().At(0).protezione, 1);
    EXPECT_EQ(risultato->GetRighe().At(0).GetOrigine().riga, 2);
    EXPECT_EQ(Codici(motore.EseguiIntervallo(sorgente, -3, 1)), "r0 r1");
    EXPECT_EQ(Codici(motore.EseguiIntervallo(sorgente, 4, 99)), "r4 r5");
    EXPECT_EQ(Codici(motore.EseguiIntervallo(sorgente, 3, 2)), "");
    // On the work table itself the range is taken from its current rows.
    motore.EseguiIntervallo(sorgente, 1, 4);
    EXPECT_EQ(Codici(motore.EseguiIntervallo(risultato, 1, 2)), "r2 r3");
    EXPECT_EQ(risultato->GetLivelloNotifiche(), 0);
}

// ---- Parameters ---------------------------------------------------------------

TEST(EstraiRighe_Parametri, condition_store_by_index)
{
    EstraiRighe_Parametri p;
    EXPECT_EQ(p.tabDatiId, -1);
    EXPECT_FALSE(p.copiaSelezione || p.aggiungiRigaTotale);
    EstraiRighe_Condizione c;
    EXPECT_FALSE(p.GetCondizione(0, c));

    EXPECT_TRUE(p.AggiungiCondizione(Condizione(1, 1, "a")));
    EXPECT_TRUE(p.AggiungiCondizione(Condizione(2, 2, "b")));
    EXPECT_TRUE(p.SetCondizione(1, Condizione(3, 3, "c")));
    EXPECT_EQ(p.NumeroCondizioni(), 2);
    ASSERT_TRUE(p.GetCondizione(1, c));
    EXPECT_EQ(c.campoChiave, 3);
    EXPECT_FALSE(p.GetCondizione(2, c));

    EXPECT_FALSE(p.RimuoviCondizione(5));
    EXPECT_TRUE(p.RimuoviCondizione(0));
    EXPECT_EQ(p.NumeroCondizioni(), 1);
    // Index 0 is empty now: a default condition; index 1 is beyond the count.
    ASSERT_TRUE(p.GetCondizione(0, c));
    EXPECT_EQ(c.campoChiave, 0);
    EXPECT_FALSE(p.GetCondizione(1, c));
    // Adding uses the count as index and replaces what is stored there.
    p.AggiungiCondizione(Condizione(4, 4, "d"));
    EXPECT_EQ(p.NumeroCondizioni(), 1);
    ASSERT_TRUE(p.GetCondizione(0, c));
    EXPECT_EQ(c.campoChiave, 0);
}

TEST(EstraiRighe_Parametri, maps_a_condition_to_the_row_list_record)
{
    EstraiRighe_Parametri p;
    p.copiaSelezione = true;
    EstraiRighe_Condizione c = Condizione(12, 7, "x", 2, true);
    c.invertResult = true;
    c.findCaseInsenstive = false;
    c.findWord = true;
    p.AggiungiCondizione(c);
    const StruRigheEstrai s = p.GetStruRigheEstrai(0);
    EXPECT_EQ(s.campoChiave, 12);
    EXPECT_EQ(s.tipoConfronto, 7);
    EXPECT_TRUE(s.invertResult && s.findWord && s.confrontoNumerico && s.copiaSelezione);
    EXPECT_FALSE(s.findCaseInsenstive || s.flagAggiuntivo || s.tutteLeRighe);
    EXPECT_EQ(s.testoConfronto, QStringLiteral("x"));
    EXPECT_TRUE(s.descrizione.isEmpty());
    const StruRigheEstrai vuota = p.GetStruRigheEstrai(1);
    EXPECT_EQ(vuota.tipoConfronto, 0);
    EXPECT_FALSE(vuota.copiaSelezione);
}

TEST(EstraiRighe_Parametri, initialise_clears_conditions_and_sort_only)
{
    EstraiRighe_Parametri p;
    p.tabDatiId = 7;
    p.copiaSelezione = true;
    p.aggiungiRigaTotale = true;
    p.lastPage = 2;
    p.soloLettura = true;
    p.AggiungiCondizione(Condizione(1, 1, "a"));
    p.struSort.campoChiave[0] = 5;
    p.struSort.sortParziale = true;
    p.Inizializza();
    EXPECT_EQ(p.NumeroCondizioni(), 0);
    EXPECT_EQ(p.struSort.campoChiave[0], StruCampiChiaviSort().campoChiave[0]);
    EXPECT_FALSE(p.struSort.sortParziale);
    EXPECT_EQ(p.tabDatiId, 7);
    EXPECT_TRUE(p.copiaSelezione && p.aggiungiRigaTotale && p.soloLettura);
    EXPECT_EQ(p.lastPage, 2);
}

QString Testo(const QDomElement &elemento)
{
    QDomDocument doc;
    doc.appendChild(doc.importNode(elemento, true));
    return doc.toString(1);
}

TEST(EstraiRighe_Condizione, writes_its_keys_in_order)
{
    EstraiRighe_Condizione c = Condizione(1012, 7, "Rent & co", 2);
    c.findWord = true;
    c.lastPage = 1;
    EXPECT_EQ(Testo(c.ScriviXml()),
              QStringLiteral("<EstraiRighe_Condizione>\n"
                             " <campoChiave>1012</campoChiave>\n"
                             " <tipoConfronto>7</tipoConfronto>\n"
                             " <tipoOperatore>2</tipoOperatore>\n"
                             " <invertResult/>\n"
                             " <testoConfronto>Rent &amp; co</testoConfronto>\n"
                             " <findCaseInsenstive>1</findCaseInsenstive>\n"
                             " <findWord>1</findWord>\n"
                             " <confrontoNumerico/>\n"
                             " <ParametriDlgCC_default>\n"
                             "  <lastPage>1</lastPage>\n"
                             "  <csDescrizioneParametri/>\n"
                             "  <apriDialogoImpostazioni>1</apriDialogoImpostazioni>\n"
                             "  <soloLettura/>\n"
                             "  <visualizzaNelMenu>1</visualizzaNelMenu>\n"
                             "  <aggiungiAiPreferiti/>\n"
                             " </ParametriDlgCC_default>\n"
                             "</EstraiRighe_Condizione>\n"));

    EstraiRighe_Condizione letta;
    letta.LeggiXml(c.ScriviXml());
    EXPECT_EQ(letta.campoChiave, 1012);
    EXPECT_EQ(letta.tipoOperatore, 2);
    EXPECT_EQ(letta.testoConfronto, QStringLiteral("Rent & co"));
    EXPECT_TRUE(letta.findWord && letta.findCaseInsenstive);
    EXPECT_EQ(letta.lastPage, 1);
}

TEST(EstraiRighe_Condizione, reads_from_a_parent_and_keeps_missing_keys)
{
    QDomDocument doc;
    ASSERT_TRUE(
        doc.setContent(QStringLiteral("<x><EstraiRighe_Condizione><tipoConfronto>9</tipoConfronto>"
                                      "<findCaseInsenstive/></EstraiRighe_Condizione></x>")));
    EstraiRighe_Condizione c = Condizione(5, 1, "keep");
    c.LeggiXml(doc.documentElement());
    EXPECT_EQ(c.tipoConfronto, 9);
    EXPECT_FALSE(c.findCaseInsenstive);
    EXPECT_EQ(c.campoChiave, 5);
    EXPECT_EQ(c.testoConfronto, QStringLiteral("keep"));
    c.LeggiXml(QDomNode());
    EXPECT_EQ(c.tipoConfronto, 9);
}

TEST(EstraiRighe_Parametri, xml_lists_every_sort_key_and_round_trips)
{
    EstraiRighe_Parametri p;
    p.tabDatiId = 103;
    p.aggiungiRigaTotale = true;
    p.AggiungiCondizione(Condizione(100, 1, "a"));
    p.AggiungiCondizione(Condizione(200, 3, "0", 1, true));
    p.struSort.campoChiave[0] = 300;
    p.struSort.ascendente[0] = false;
    p.struSort.stringNumeric[1] = true;
    p.struSort.tipoValoreCampo[0] = 3;
    p.struSort.daRigaCompresa = 2;

    const QDomElement xml = p.ScriviXml();
    EXPECT_EQ(xml.tagName(), QStringLiteral("EstraiRigheParametri"));
    QStringList figli;
    for (QDomElement e = xml.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        figli << e.tagName();
    EXPECT_EQ(figli,
              QStringList({QStringLiteral("tabDatiId"),
                           QStringLiteral("copiaSelezione"),
                           QStringLiteral("aggiungiRigaTotale"),
                           QStringLiteral("mapCondizioni"),
                           QStringLiteral("struSort"),
                           QStringLiteral("ParametriDlgCC_default")}));
    EXPECT_EQ(xml.firstChildElement(QStringLiteral("mapCondizioni")).childNodes().count(), 2);
    const QDomElement sort = xml.firstChildElement(QStringLiteral("struSort"));
    QStringList chiaviSort;
    for (QDomElement e = sort.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        chiaviSort << e.tagName();
    EXPECT_EQ(chiaviSort,
              QStringList({QStringLiteral("campoChiaveList"),
                           QStringLiteral("ascendenteList"),
                           QStringLiteral("stringNumericList"),
                           QStringLiteral("tipoValoreCampoList"),
                           QStringLiteral("sortParziale"),
                           QStringLiteral("daRigaCompresa"),
                           QStringLiteral("aRigaCompresa")}));
    for (const QString &lista : {QStringLiteral("campoChiaveList"),
                                 QStringLiteral("ascendenteList"),
                                 QStringLiteral("stringNumericList"),
                                 QStringLiteral("tipoValoreCampoList")})
        EXPECT_EQ(sort.firstChildElement(lista).childNodes().count(), 10) << lista.toStdString();
    EXPECT_EQ(sort.firstChildElement(QStringLiteral("campoChiaveList")).firstChildElement().text(),
              QStringLiteral("300"));

    EstraiRighe_Parametri letti;
    letti.AggiungiCondizione(Condizione(9, 9, "gone"));
    letti.LeggiXml(xml);
    EXPECT_EQ(Testo(letti.ScriviXml()), Testo(xml));
    EXPECT_EQ(letti.NumeroCondizioni(), 2);
    EXPECT_EQ(letti.struSort.campoChiave[0], 300);
    EXPECT_FALSE(letti.struSort.ascendente[0]);
    EXPECT_TRUE(letti.struSort.stringNumeric[1]);
    EXPECT_EQ(letti.struSort.daRigaCompresa, 2);
}

TEST(EstraiRighe_Parametri, reading_numbers_conditions_again_and_takes_partial_lists)
{
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(QStringLiteral(
        "<EstraiRigheParametri>"
        "<tabDatiId>5</tabDatiId>"
        "<mapCondizioni>"
        "<item7><campoChiave>30</campoChiave></item7>"
        "<EstraiRighe_Condizione><campoChiave>10</campoChiave></EstraiRighe_Condizione>"
        "<x><campoChiave>20</campoChiave></x>"
        "</mapCondizioni>"
        "<struSort><campoChiaveList><other>1</other><campoChiave>4</campoChiave><foo>6</foo>"
        "</campoChiaveList><ascendenteList><ascendente>0</ascendente></ascendenteList>"
        "<aRigaCompresa>8</aRigaCompresa></struSort>"
        "</EstraiRigheParametri>")));
    EstraiRighe_Parametri p;
    p.copiaSelezione = true;
    p.struSort.tipoValoreCampo[0] = 4;
    p.LeggiXml(doc);
    EXPECT_EQ(p.tabDatiId, 5);
    EXPECT_TRUE(p.copiaSelezione);
    ASSERT_EQ(p.NumeroCondizioni(), 3);
    EstraiRighe_Condizione c;
    const int attesi[] = {30, 10, 20};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(p.GetCondizione(i, c));
        EXPECT_EQ(c.campoChiave, attesi[i]);
        EXPECT_TRUE(c.findCaseInsenstive);
    }
    const StruCampiChiaviSort predefinito;
    EXPECT_EQ(p.struSort.campoChiave[0], 4);
    EXPECT_EQ(p.struSort.campoChiave[1], 6);
    EXPECT_EQ(p.struSort.campoChiave[2], predefinito.campoChiave[2]);
    EXPECT_FALSE(p.struSort.ascendente[0]);
    EXPECT_EQ(p.struSort.ascendente[1], predefinito.ascendente[1]);
    EXPECT_EQ(p.struSort.tipoValoreCampo[0], predefinito.tipoValoreCampo[0]);
    EXPECT_EQ(p.struSort.aRigaCompresa, 8);
    EXPECT_EQ(p.struSort.daRigaCompresa, predefinito.daRigaCompresa);

    // Without struSort the keys are back at their defaults.
    QDomDocument senza;
    ASSERT_TRUE(senza.setContent(QStringLiteral("<EstraiRigheParametri/>")));
    p.struSort.campoChiave[0] = 99;
    p.LeggiXml(senza.documentElement());
    EXPECT_EQ(p.struSort.campoChiave[0], predefinito.campoChiave[0]);
    EXPECT_EQ(p.NumeroCondizioni(), 0);
}

} // namespace

TEST(EstraiRighe_Parametri, copy_keeps_both_maps_move_empties_the_source)
{
    EstraiRighe_Parametri sorgente;
    sorgente.tabDatiId = 12;
    sorgente.aggiungiRigaTotale = true;
    sorgente.csDescrizioneParametri = QStringLiteral("Open items");
    sorgente.struSort.campoChiave[0] = 100;
    sorgente.AggiungiCondizione(Condizione(100, 1, "a"));
    sorgente.AggiungiCondizione(Condizione(200, 3, "b"));

    EstraiRighe_Parametri copia;
    copia = sorgente;
    copia.SetCondizione(0, Condizione(300, 2, "c"));
    EXPECT_EQ(sorgente.GetCondizioni().at(0).campoChiave, 100);
    EXPECT_EQ(copia.NumeroCondizioni(), 2);

    EstraiRighe_Parametri spostato;
    spostato = std::move(sorgente);
    EXPECT_EQ(spostato.NumeroCondizioni(), 2);
    EXPECT_EQ(spostato.GetCondizioni().at(1).campoChiave, 200);
    EXPECT_EQ(spostato.tabDatiId, 12);
    EXPECT_TRUE(spostato.aggiungiRigaTotale);
    EXPECT_EQ(spostato.struSort.campoChiave[0], 100);
    EXPECT_EQ(spostato.csDescrizioneParametri, QStringLiteral("Open items"));
    // NOLINTNEXTLINE(bugprone-use-after-move): the moved-from state is part of the contract.
    EXPECT_EQ(sorgente.NumeroCondizioni(), 0);
    EXPECT_EQ(sorgente.tabDatiId, 12);
    EXPECT_EQ(sorgente.csDescrizioneParametri, QStringLiteral("Open items"));

    EstraiRighe_Parametri costruito(std::move(spostato));
    EXPECT_EQ(costruito.NumeroCondizioni(), 2);
    EXPECT_EQ(spostato.NumeroCondizioni(), 0);
}
