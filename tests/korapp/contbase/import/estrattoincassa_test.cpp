// Bank statements opened through the document manager as new cash books.
#include "korapp/contbase/import/estrattoincassa.h"

#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/contbase.h"
#include "korapp/doppiaba/contcassa.h"
#include "tests/korapp/contbase/import/estrattitestsupport.h"
#include "tests/korapp/rubrica/fileesternitestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using fileesternitest::Ambiente;
using fileesternitest::Istantanea;

// An empty titolare or iban is an expectation too: the test compares it like the other texts, so
// the mt940 row asserts that both headings stay empty.
struct CasoEstratto
{
    const char *nome;
    const char *file;
    const char *copia; // the fixture under this name
    const char *titolare, *iban, *divisa, *apertura, *chiusura;
    int movimenti;
};

class EstrattoInCassaFile : public ::testing::TestWithParam<CasoEstratto>
{};

TEST_P(EstrattoInCassaFile, opens_as_a_cash_book_with_the_statement_balances)
{
    const CasoEstratto &c = GetParam();
    Ambiente amb;
    // The fixture is copied before it is opened, so that the document manager meets it under the
    // new name. For mt940 the copy turns mt940_a.sta into march.txt, which leaves the extension
    // with nothing to say about the format.
    const QString percorso = amb.Percorso(QString::fromUtf8(c.copia));
    ASSERT_TRUE(QFile::copy(estrattitest::Dati(QString::fromUtf8(c.file)), percorso));
    KorCartella *documento = amb.Apri(percorso);
    ASSERT_NE(documento, nullptr) << amb.Messaggi().join(QLatin1Char('\n')).toStdString();
    auto *cassa = qobject_cast<ContCassa *>(documento->GetApplicazione());
    ASSERT_NE(cassa, nullptr);
    EXPECT_TRUE(cassa->IsLibroCassa());
    EXPECT_EQ(documento->GetParametri().Intestazione1, QString::fromUtf8(c.titolare));
    EXPECT_EQ(documento->GetParametri().Intestazione2, QLatin1String(c.iban));
    EXPECT_EQ(cassa->GetDatiBaseConta().divisaBase, QLatin1String(c.divisa));
    const RigaList &righe = documento->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)->GetRighe();
    // The table may hold blank rows besides the imported ones, so only rows with content are
    // counted. For camt053 exactly 6 must remain.
    int movimenti = 0;
    for (int r = 0; r < righe.Count(); ++r)
        movimenti += righe.At(r).IsVuota() ? 0 : 1;
    EXPECT_EQ(movimenti, c.movimenti);
    EXPECT_EQ(cassa->GetCampoContoCassa(CampiConti::Opening), QLatin1String(c.apertura));
    EXPECT_EQ(cassa->GetCampoContoCassa(CampiConti::Balance), QLatin1String(c.chiusura));
    const Vista vista =
        documento->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)->GetListaViste().GetVista(1);
    // A view is not obliged to have these two columns. Where it has them they must be hidden, and
    // a view without them passes.
    for (const int ncd : {1350, 1356}) {
        if (vista.NcdExist(ncd)) {
            EXPECT_FALSE(vista.GetColonnaByNcd(ncd).IsVisible()) << ncd;
        }
    }
    // The import leaves just the new cash book open in the manager, with no second document beside
    // it.
    EXPECT_EQ(amb.mgr.GetNumeroCartelle(), 1);

    const QList<int> tabelle = {ContBase::ID_TAB_CONTI, ContBase::ID_TAB_MOVIMENTI};
    // The snapshot is taken before saving, so the reopened copy is measured against what the
    // import built in memory. It must not be empty, because two empty snapshots would compare
    // equal and prove nothing.
    const QStringList prima = Istantanea(documento, tabelle);
    ASSERT_FALSE(prima.isEmpty());
    KorCartella *riaperto = amb.SalvaERiapri(documento, QStringLiteral("statement.ac2"));
    ASSERT_NE(riaperto, nullptr);
    EXPECT_EQ(Istantanea(riaperto, tabelle), prima);
    // The application is asked for again, because the one held in cassa belongs to the document
    // from before the save.
    auto *cassaRiaperta = qobject_cast<ContCassa *>(riaperto->GetApplicazione());
    ASSERT_NE(cassaRiaperta, nullptr);
    EXPECT_EQ(cassaRiaperta->GetCampoContoCassa(CampiConti::Balance), QLatin1String(c.chiusura));
    EXPECT_EQ(riaperto->GetParametri().Intestazione1, QString::fromUtf8(c.titolare));
    EXPECT_EQ(riaperto->GetParametri().Intestazione2, QLatin1String(c.iban));
    EXPECT_EQ(cassaRiaperta->GetDatiBaseConta().divisaBase, QLatin1String(c.divisa));
}

const CasoEstratto kEstratti[] = {
    // Whatever the extension: the statement is recognised by its content.
    {"camt053",
     "camt053_v02.xml",
     "march.xml",
     "Korvel Test AG",
     "CH9300762011623852957",
     "CHF",
     "1000.00",
     "700.00",
     6},
    {"mt940", "mt940_a.sta", "march.txt", "", "", "EUR", "1000.00", "900.00", 2},
};

INSTANTIATE_TEST_SUITE_P(Statements,
                         EstrattoInCassaFile,
                         ::testing::ValuesIn(kEstratti),
                         korvel::NomiCasi(&CasoEstratto::nome));

// Without the hook a statement is no table; a text that is no statement
// passes on silently to the readings by extension.
TEST(EstrattoInCassa, other_files_pass_on_without_a_message)
{
    // The extension is right but the content is no statement. The null result has to come without
    // an opened document and without a message, or a reader tried later would start with a
    // complaint already listed.
    Ambiente amb;
    EXPECT_EQ(EstrattoInCassa::Leggi(amb.Scrivi(QStringLiteral("a.xml"), "<a/>")), nullptr);
    EXPECT_EQ(amb.mgr.GetNumeroCartelle(), 0);
    EXPECT_EQ(amb.Messaggi(), QStringList());
}

} // namespace
