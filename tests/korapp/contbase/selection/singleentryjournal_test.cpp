// The single-entry journal of a double-entry file of 2024 saved with the
// file writer: the carried-forward and total rows, the progressive numbers,
// the running balance, and a cancel that leaves the table as it was.
#include "base/document/korcartella.h"
#include "base/services/waittool.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/selection/singleentryjournal_param.h"
#include "korapp/contbase/selection/singleentryjournalbuilder.h"
#include "korapp/doppiaba/contdoppia.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/qstringprinter.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

using journaltest::AmbienteFile;
using journaltest::Campi;

// Field numbers of the journal rows, used to read one column at a time. Rows without a value give
// an empty string, so positions in a column match the row numbers.
constexpr int kProgressivo = 2004;
constexpr int kConto = 2015;
constexpr int kEtichetta = 2018;
constexpr int kDare = 2030;
constexpr int kAvere = 2031;
constexpr int kSaldo = 2034;

// Writes a small file, closes it and opens it again, so the journal is built from data read back
// from disk. The tests then change only parametri and call Crea.
class LibroGiornale : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WaitTool::SetInstance(&attesa);
        KorCartella *nuovo = amb.Nuovo();
        ASSERT_NE(nuovo, nullptr);
        // The openings of 500.00 and -500.00 balance to zero. Only these two accounts have one,
        // which is why the opening lines are two.
        journaltest::ImpostaRighe(nuovo,
                                  ContBase::ID_TAB_CONTI,
                                  {{{1011, "1000"}, {1024, "500.00"}},
                                   {{1011, "2000"}, {1024, "-500.00"}},
                                   {{1011, "3000"}},
                                   {{1011, "4000"}},
                                   {{1011, ".C1"}}});
        // Each transaction names a debit account, a credit account and an amount. The second also
        // has a cost centre, which adds a third line to it: five lines before March and two in
        // March.
        journaltest::ImpostaRighe(
            nuovo,
            ContBase::ID_TAB_MOVIMENTI,
            {{{1010, "20240115"}, {1350, "1000"}, {1351, "3000"}, {1352, "100.00"}},
             {{1010, "20240210"}, {1350, "1000"}, {1351, "3000"}, {1352, "50.00"}, {1020, "C1"}},
             {{1010, "20240305"}, {1350, "4000"}, {1351, "1000"}, {1352, "30.00"}}});
        nuovo->GetApplicazione()->Ricalcola();
        ASSERT_TRUE(amb.Salva(nuovo, QStringLiteral("giornale.ac2")));
        amb.mgr.RilasciaCartella(nuovo, false);
        documento = amb.Apri(QStringLiteral("giornale.ac2"));
        ASSERT_NE(documento, nullptr);
        app = AmbienteFile::App(documento);
        ASSERT_NE(app, nullptr);
    }
    void TearDown() override
    {
        // A failed assertion in SetUp skips the test body but still runs TearDown, so the document
        // may not have been opened.
        if (documento)
            amb.mgr.RilasciaCartella(documento, false);
        // The shared instance points to a member of this fixture, so it is unset before that
        // member is destroyed.
        WaitTool::SetInstance(nullptr);
    }

    KDTabDati *Crea()
    {
        // The builder lives only for this call. The table it returns belongs to the document,
        // which hands out the same pointer through GetDataUnit, so it must not be deleted here.
        SingleEntryJournalBuilder builder(app, &parametri);
        return builder.CreaTabella();
    }
    static QStringList Colonna(const KDTabDati *t, int ncd)
    {
        return journaltest::Colonna(t->GetRighe(), ncd);
    }

    AmbienteFile amb;
    WaitTool attesa;
    KorCartella *documento = nullptr;
    ContDoppia *app = nullptr;
    SingleEntryJournal_Param parametri;
};

TEST_F(LibroGiornale, FromMarchCarriesTheEarlierRowsForward)
{
    parametri.periodo.ImpostaPeriodo(QStringLiteral("20240301"), QStringLiteral("20241231"));
    KDTabDati *tabella = Crea();
    ASSERT_NE(tabella, nullptr);
    EXPECT_EQ(tabella->GetId(), SingleEntryJournalBuilder::ID_TAB);
    EXPECT_TRUE(tabella->GetIntestazione().startsWith(QStringLiteral("Libro giornale ")));
    // The fixed part of the heading is 15 characters long with its final space, so a longer text
    // means the period was added after it.
    EXPECT_GT(tabella->GetIntestazione().size(), 15);
    const QStringList etichette = Colonna(tabella, kEtichetta);
    // The five rows are the amount carried forward, the debit and credit lines of March, the total
    // of the period and the overall total.
    ASSERT_EQ(etichette.size(), 5);
    EXPECT_EQ(etichette.first(), QStringLiteral("Riporto precedente"));
    EXPECT_EQ(etichette.at(3), QStringLiteral("Totale"));
    EXPECT_EQ(etichette.last(), QStringLiteral("Totale complessivo"));
    EXPECT_EQ(Colonna(tabella, kConto).mid(1, 2), QStringList({"4000", "1000"}));
    // Five account lines before March, the cost-centre line among them.
    EXPECT_EQ(Colonna(tabella, kProgressivo).mid(1, 2), QStringList({"6", "7"}));
    // Carried forward is 100.00 + 50.00 = 150.00. The cost-centre line is not summed, or this
    // would be 200.00. The period adds 30.00, and 150.00 + 30.00 gives the overall 180.00.
    EXPECT_EQ(Colonna(tabella, kDare), QStringList({"150.00", "30.00", "", "30.00", "180.00"}));
    EXPECT_EQ(Colonna(tabella, kAvere), QStringList({"150.00", "", "30.00", "30.00", "180.00"}));
    // The balance starts at the first line of the period: 30.00 after the debit, then zero after
    // the credit, which is shown as empty.
    EXPECT_EQ(Colonna(tabella, kSaldo), QStringList({"", "30.00", "", "", ""}));
    EXPECT_FALSE(Colonna(tabella, kConto).contains(QStringLiteral(".C1")));
}

TEST_F(LibroGiornale, WithoutPeriodEveryRowAndOnlyTheTotal)
{
    KDTabDati *tabella = Crea();
    ASSERT_NE(tabella, nullptr);
    EXPECT_EQ(tabella->GetIntestazione(), QStringLiteral("Libro giornale "));
    const QStringList etichette = Colonna(tabella, kEtichetta);
    EXPECT_EQ(etichette.count(QStringLiteral("Totale")), 1);
    EXPECT_FALSE(etichette.contains(QStringLiteral("Riporto precedente")));
    // Two rows for each of the three transactions and one total. The cost-centre line has no row
    // of its own, although it takes a progressive number.
    EXPECT_EQ(Colonna(tabella, kConto).size(), 7);
    // Index 6 is the total row; it carries the date of the last transaction.
    EXPECT_EQ(tabella->GetRighe().At(6).CampoDatiGetString(1010), QStringLiteral("20240305"));
    EXPECT_EQ(tabella->GetRighe().At(6).stile, SingleEntryJournalBuilder::StileTotali);

    parametri.includiApertura = true;
    tabella = Crea();
    ASSERT_NE(tabella, nullptr);
    // The two opening lines come first and take the first numbers.
    EXPECT_EQ(Colonna(tabella, kProgressivo).mid(0, 3), QStringList({"1", "2", "3"}));
    // One line for each account with an opening amount, here 1000 and 2000; accounts 3000 and 4000
    // add none.
    EXPECT_EQ(Colonna(tabella, 1012).count(QStringLiteral("Opening amount")), 2);
}

TEST_F(LibroGiornale, CancelLeavesTheTableAsItWas)
{
    parametri.periodo.ImpostaPeriodo(QStringLiteral("20240301"), QStringLiteral("20241231"));
    KDTabDati *tabella = Crea();
    ASSERT_NE(tabella, nullptr);
    // The labels are copied before the second run, because the table has to be compared with its
    // own earlier content.
    const QStringList prima = Colonna(tabella, kEtichetta);
    // Without a period a completed run would give other rows and labels, so unchanged labels show
    // that the cancelled run wrote nothing.
    parametri.periodo = DatiSelezionaPeriodo();
    // Cancels as soon as the wait tool reports its start, that is, from inside the call to Crea.
    const auto connessione =
        QObject::connect(&attesa, &WaitTool::started, &attesa, [this] { attesa.Cancel(); });
    EXPECT_EQ(Crea(), nullptr);
    QObject::disconnect(connessione);
    // The document still returns the first table, so the null result means only that no new table
    // was made.
    EXPECT_EQ(documento->GetDataUnit(SingleEntryJournalBuilder::ID_TAB), tabella);
    EXPECT_EQ(Colonna(tabella, kEtichetta), prima);
}

TEST(SingleEntryJournalParam, XmlRoundTrip)
{
    SingleEntryJournal_Param parametri;
    parametri.includiApertura = true;
    parametri.periodo.ImpostaPeriodo(QStringLiteral("20240301"), QStringLiteral("20240331"));
    const QDomElement elemento = parametri.ScriviXml();
    EXPECT_EQ(elemento.tagName(), QStringLiteral("SingleEntryJournalParam"));
    EXPECT_EQ(elemento.firstChildElement(QStringLiteral("includiApertura")).text(),
              QStringLiteral("1"));
    SingleEntryJournal_Param letto;
    letto.LeggiXml(elemento);
    EXPECT_TRUE(letto.includiApertura);
    EXPECT_FALSE(letto.includiChiusura);
    EXPECT_EQ(letto.periodo.GetDataInizio(), QStringLiteral("20240301"));
    // Also works on a record filled from XML: the flag read as true goes back to false.
    letto.Inizializza();
    EXPECT_FALSE(letto.includiApertura);
}

} // namespace
