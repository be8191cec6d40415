#include "base/convert/converttofilecompleto.h"

#include "base/convert/convertertobase.h"
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/document/listapreferiti.h"
#include "base/services/koraction.h"
#include "base/table/kdtabdati.h"
#include "tests/support/formatoprova.h"
#include "tests/support/qstringprinter.h"

#include <QBuffer>
#include <QTextStream>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kFormato = ConvertTo_Parametri::FORMATO_XML;

// Writes each table's XML name; refuses the table named "Bad".
class ScrittoreNomi : public ConverterToBase
{
public:
    using ConverterToBase::ConverterToBase;
    bool ScriviInizio(QTextStream &stream, KorCartella *) override
    {
        stream << "<doc>";
        return true;
    }
    bool AggiungiTabella(QTextStream &stream, KDTabDati *tabella, int vista) override
    {
        // Returning false is how a writer refuses a table, which makes the whole export fail.
        if (tabella->GetNomeXml() == QStringLiteral("Bad"))
            return false;
        // The view number follows the name directly, so Transactions through view 0 gives
        // "Transactions0;".
        stream << tabella->GetNomeXml() << vista << ';';
        return true;
    }
    bool ScriviFine(QTextStream &stream) override
    {
        stream << "</doc>";
        return true;
    }
};

// Counts the calls to Ricalcola and does nothing else, so a test can see whether an export asked
// for a recalculation.
class AppConta : public KorAction
{
public:
    using KorAction::KorAction;
    void Ricalcola() override { ++ricalcoli; }
    int ricalcoli = 0;
};

class ConvertToFileCompletoTest : public ::testing::Test
{
protected:
    ConvertToFileCompletoTest()
    {
        documento.AggiungiDataUnit(new KDTabDati(&documento, KorCartella::IdTabellaSyskey));
        for (const auto &t : {std::make_pair(100, "Accounts"), std::make_pair(103, "Transactions")})
            Tabella(t.first, t.second);
        // app is kept only to read the counter; the fixture does not delete it.
        app = new AppConta(&documento, nullptr);
        documento.SetApplicazione(app);
    }
    ~ConvertToFileCompletoTest() override = default;

    // Provides the writer for kFormato during each test. The lambda builds a new ScrittoreNomi
    // from the parameters of the export.
    FormatoProva formato{kFormato, [](const ConvertTo_Parametri &p) {
                             return std::make_unique<ScrittoreNomi>(p);
                         }};

    void Tabella(int id, const char *nomeXml)
    {
        auto *tabella = new KDTabDati(&documento, id);
        tabella->SetNomeXml(QLatin1String(nomeXml));
        documento.AggiungiDataUnit(tabella);
    }

    // Returns what reached the device. The outcome of Esegui is reported only if the caller passes
    // a pointer for it.
    QByteArray Esporta(ConvertToFileCompleto &convertitore, bool *riuscito = nullptr)
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        const bool esito = convertitore.Esegui(buffer);
        if (riuscito)
            *riuscito = esito;
        return buffer.data();
    }

    KorCartella documento;
    AppConta *app = nullptr;
};

TEST_F(ConvertToFileCompletoTest, WritesTheTickedTablesThroughTheirCurrentView)
{
    ConvertToFileCompleto convertitore(&documento, kFormato);
    convertitore.GetParametri()->Inizializza();
    convertitore.GetParametri()->SetItemPrint(100, false);
    bool riuscito = false;
    // Table 100 is unticked and the Syskey table is left out by the reset, so 103 alone stands
    // between start and end.
    EXPECT_EQ(Esporta(convertitore, &riuscito), QByteArray("<doc>Transactions0;</doc>"));
    EXPECT_TRUE(riuscito);
    EXPECT_EQ(app->ricalcoli, 1);
}

TEST_F(ConvertToFileCompletoTest, NoTickedTableWritesStartAndEndWithoutRecalculation)
{
    ConvertToFileCompleto convertitore(&documento, kFormato);
    convertitore.GetParametri()->Inizializza();
    convertitore.GetParametri()->SetPrintTutti(false);
    // Without this the export would recalculate, as the previous test shows with its count of 1.
    convertitore.GetParametri()->ricalcolaTutto = false;
    EXPECT_EQ(Esporta(convertitore), QByteArray("<doc></doc>"));
    EXPECT_EQ(app->ricalcoli, 0);
}

TEST_F(ConvertToFileCompletoTest, ARefusedTableStopsBeforeAnythingIsWritten)
{
    Tabella(105, "Bad");
    ConvertToFileCompleto convertitore(&documento, kFormato);
    convertitore.GetParametri()->Inizializza();
    // Starts as true so that the false expected below can only come from Esegui.
    bool riuscito = true;
    // The writer has put "<doc>" and the accepted tables in its stream by the time "Bad" is
    // refused. The empty buffer shows that text goes to the device only once every table has been
    // accepted.
    EXPECT_TRUE(Esporta(convertitore, &riuscito).isEmpty());
    EXPECT_FALSE(riuscito);
}

TEST_F(ConvertToFileCompletoTest, AFormatWithoutWriterFails)
{
    // The fixture provides a writer for kFormato alone, so this format has none and nothing is
    // written.
    ConvertToFileCompleto convertitore(&documento, ConvertTo_Parametri::FORMATO_LATEX);
    convertitore.GetParametri()->Inizializza();
    bool riuscito = true;
    EXPECT_TRUE(Esporta(convertitore, &riuscito).isEmpty());
    EXPECT_FALSE(riuscito);
}

TEST_F(ConvertToFileCompletoTest, LastUsedParametersOverTheResetRecord)
{
    ConvertToFileCompleto convertitore(&documento, kFormato);
    EXPECT_EQ(convertitore.GetChiavePreferiti(), QStringLiteral("ArchiviaXml"));
    ConvertTo_Parametri *parametri = convertitore.GetParametri();
    // A marker that must vanish: CaricaParametriUsati starts from a reset and does not build on
    // edits made in the record.
    parametri->csIntestazione3 = QStringLiteral("edited");

    // No stored composition: the freshly reset record.
    ASSERT_TRUE(convertitore.CaricaParametriUsati());
    EXPECT_TRUE(parametri->csIntestazione3.isEmpty());
    EXPECT_EQ(parametri->GetNumeroItem(), 3); // two tables and the file information

    // A copy, so that preparing the stored composition leaves the converter's own record
    // unchanged.
    ConvertTo_Parametri salvato = *parametri;
    salvato.csIntestazione3 = QStringLiteral("stored");
    salvato.SetItemPrint(103, false);
    // The key equals the one GetChiavePreferiti returned above, and the reserved name used below
    // marks the composition that CaricaParametriUsati looks for.
    IPreferiti preferiti(&documento, QStringLiteral("ArchiviaXml"), QStringLiteral("xml"));
    ASSERT_TRUE(preferiti.SalvaPreferito(ListaPreferiti::NomeRiservato(), salvato));
    ASSERT_TRUE(preferiti.Salva(false));

    parametri->csIntestazione3 = QStringLiteral("edited");
    ASSERT_TRUE(convertitore.CaricaParametriUsati());
    // The stored values now lie over the reset: the heading and the cleared tick of 103 come back,
    // and 100 stays ticked.
    EXPECT_EQ(parametri->csIntestazione3, QStringLiteral("stored"));
    EXPECT_FALSE(parametri->IsItemPrint(103));
    EXPECT_TRUE(parametri->IsItemPrint(100));
}

} // namespace
