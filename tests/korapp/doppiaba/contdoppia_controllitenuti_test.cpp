#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/riferimentoconto.h"
#include "korapp/contbase/tipomovdoppia.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/lavoroparallelo.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/korapp/doppiaba/docduedivise.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <QScopeGuard>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using contbasetest::Riga;
using contbasetest::T;
using Campi = std::vector<std::pair<int, const char *>>;

constexpr int CONTI = ContBase::ID_TAB_CONTI;
constexpr int MOVIMENTI = ContBase::ID_TAB_MOVIMENTI;

// What the journal reads of a side of a check.
QString Lato(const RiferimentoConto &lato)
{
    // The cell text only where the complete code comes from it.
    const QString testo =
        lato.codiceCompleto.isEmpty() && !lato.codice.isEmpty() ? lato.testo : QString();
    return QStringList{lato.codice,
                       lato.codiceCompleto,
                       lato.codiceSenzaParentesi,
                       lato.testo5,
                       testo,
                       lato.importo,
                       lato.importoDivisa,
                       lato.importoRegistrato,
                       lato.importoDivisaRegistrato,
                       QString::number(lato.registra),
                       QString::number(lato.negativo)}
        .join(QLatin1Char('|'));
}

QString Check(const TipoMovDoppia &mov)
{
    return Lato(mov.contoDare) + QStringLiteral(" / ") + Lato(mov.contoAvere)
           + QStringLiteral(" / ") + mov.importo + QLatin1Char('|') + QString::number(mov.escluso);
}

struct CasoControlli
{
    const char *nome;
    // The document, not yet recalculated, with its transactions.
    std::function<std::unique_ptr<KorCartella>()> crea;
    bool unThread;
    // The rows checked again, with a cost centre.
    const char *nonTenuti;
};

// Accounts A, B and C, a segment, a cost centre and D, disabled.
std::unique_ptr<KorCartella> UnaDivisa()
{
    contdoppiatest::DocumentoDoppia doc(T(100, 100));
    doc.ImpostaDivisaBase(QStringLiteral("EUR"));
    for (const char *conto : {"A", "B", "C", ":S", ".C1"})
        doc.Aggiungi(CONTI, Riga({{1011, conto}, {1013, "1"}}));
    doc.Aggiungi(CONTI, Riga({{1011, "D"}, {1013, "2"}, {1021, "2"}}));
    doc.Tabella(MOVIMENTI)->SetRighe(RigaList());
    const std::vector<Campi> righe = {
        {{1010, "20260101"}, {1030, "01"}, {1350, "A"}, {1351, "B"}, {1352, "100.00"}},
        {{1010, "20260105"}, {1350, "A:S"}, {1351, "C"}, {1352, "-12.50"}},
        {{1010, "20260105"}, {1350, "[A]"}, {1351, "B"}, {1352, "7"}},
        {{1350, "B"}, {1351, "A"}, {1352, "3.00"}},
        {{1010, "20260106"}, {1351, "C"}, {1352, "40.00"}},
        {{1010, "20260106"}, {1350, "A"}, {1352, "40.00"}},
        {{1010, "20260107"}, {1350, "X"}, {1351, "B"}, {1352, "1.00"}},
        {{1010, "20260107"}, {1350, "D"}, {1351, "-A"}, {1352, "2.00"}},
        {{1010, "20260108"}, {1350, "A"}, {1351, "B"}},
        {{1010, "20260108"}, {1350, "C"}, {1351, "B"}, {1352, "5.00"}, {1020, "C1"}},
        {{1010, "20260109"}, {1350, "A"}, {1351, "A"}, {1352, "9.99"}},
        {{1010, "20260110"}, {1350, "B"}, {1351, "C"}, {1352, "-4.00"}},
    };
    for (const Campi &campi : righe)
        doc.Aggiungi(MOVIMENTI, Riga(campi));
    return std::move(doc.cartella);
}

// The two-currency document with more transactions: in currency with and
// without rate, an amount the recalculation computes, a side in another
// currency, undated and opening rows.
std::unique_ptr<KorCartella> DueDivise()
{
    std::unique_ptr<KorCartella> cartella = contdoppiatest::CreaDocDueDivise();
    const std::vector<Campi> righe = {
        {{1010, "20260101"},
         {1030, "01"},
         {1350, "1000"},
         {1351, "2000"},
         {1370, "EUR"},
         {1371, "50.00"}},
        {{1010, "20260201"},
         {1350, "1010"},
         {1351, "4000"},
         {1370, "GBP"},
         {1371, "-30.00"},
         {1372, "1.25"}},
        {{1010, "20260202"}, {1350, "3000"}, {1351, "1010"}, {1370, "GBP"}, {1371, "12.00"}},
        {{1350, "1000"}, {1351, "4000"}, {1370, "EUR"}, {1371, "10.00"}},
        {{1010, "20260203"}, {1350, "1000"}, {1351, "1010"}, {1370, "EUR"}, {1371, "8.00"}},
        {{1010, "20260204"}, {1350, "[1000]"}, {1351, "2000"}, {1370, "EUR"}, {1371, "1.00"}},
        {{1010, "20260205"}, {1350, "9999"}, {1351, "2000"}, {1370, "EUR"}, {1371, "2.00"}},
        {{1010, "20260206"}, {1351, "2000"}, {1370, "GBP"}, {1371, "6.00"}, {1372, "1.20"}},
        {{1010, "20260207"}, {1350, "1010"}, {1351, "1000"}, {1370, "USD"}, {1371, "3.00"}},
        {{1010, "20260208"},
         {1350, "3000"},
         {1351, "4000"},
         {1370, "EUR"},
         {1371, "4.00"},
         {1352, "5.00"}},
    };
    for (const Campi &campi : righe)
        contbasetest::Aggiungi(cartella.get(), MOVIMENTI, Riga(campi));
    return cartella;
}

class ControlliTenuti : public ::testing::TestWithParam<CasoControlli>
{};

// The checks a full recalculation keeps for the journal, in one thread and
// checked side by side in parts of one row (readings gathered per part and
// joined in the rows' order), read back as each row's own check gives them:
// accounts found, bracketed and not, amounts and posted amounts of both
// signs, in currency, rows with errors, undated and opening rows, rows the
// recalculation changed. Rows with cost centres are checked again.
TEST_P(ControlliTenuti, each_kept_check_reads_back_as_the_row_own_check)
{
    const CasoControlli &caso = GetParam();
    contdoppiatest::StrumentiProva strumenti;
    std::unique_ptr<KorCartella> cartella = caso.crea();
    auto *app = qobject_cast<ContDoppia *>(cartella->GetApplicazione());
    ASSERT_NE(app, nullptr);
    const auto ripristina = qScopeGuard([app] {
        ContDoppia::threadRicalcoloMassimi = 0;
        LavoroParallelo::threadDiProva = 0;
        LavoroParallelo::minimoDiProva = 0;
        app->SetTieniControlli(false);
    });
    ContDoppia::threadRicalcoloMassimi = caso.unThread ? 1 : 0;
    LavoroParallelo::threadDiProva = caso.unThread ? 1 : 4;
    LavoroParallelo::minimoDiProva = caso.unThread ? 0 : 1;
    // A first recalculation completes the rows; the second keeps its checks
    // of rows it changes no more, as an export does after a load.
    app->Ricalcola();
    const RigaList prima = cartella->GetDataUnit(MOVIMENTI)->GetRighe();
    app->SetTieniControlli(true);
    app->Ricalcola();
    // Kept from the rows as the recalculation left them.
    const RigaList &righe = cartella->GetDataUnit(MOVIMENTI)->GetRighe();
    ASSERT_EQ(righe.Count(), prima.Count());
    QStringList nonTenuti;
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        TipoMovDoppia tenuto;
        tenuto.Inizializza(i);
        if (!app->LeggiControlloTenuto(i, riga, tenuto)) {
            nonTenuti << QString::number(i);
            continue;
        }
        TipoMovDoppia proprio;
        const PosizioneCella posizione(MOVIMENTI, RigaList::IdListaBase, i, 0, 0);
        app->ControllaRegistrazioniMovimento(posizione, riga, proprio);
        EXPECT_EQ(Check(tenuto), Check(proprio)) << "row " << i;
    }
    EXPECT_EQ(nonTenuti.join(QLatin1Char(' ')), QString::fromLatin1(caso.nonTenuti));
    // Another row at the same index is not read as the kept one.
    TipoRiga altra = righe.At(0);
    altra.id = righe.At(0).id + 1000;
    TipoMovDoppia letto;
    letto.Inizializza(0);
    EXPECT_FALSE(app->LeggiControlloTenuto(0, altra, letto));
}

INSTANTIATE_TEST_SUITE_P(
    Documenti,
    ControlliTenuti,
    ::testing::Values(CasoControlli{"one_currency_one_thread", UnaDivisa, true, "9"},
                      CasoControlli{"one_currency_side_by_side", UnaDivisa, false, "9"},
                      CasoControlli{"two_currencies_one_thread", DueDivise, true, ""},
                      CasoControlli{"two_currencies_side_by_side", DueDivise, false, ""}),
    korvel::NomiCasi(&CasoControlli::nome));

} // namespace
