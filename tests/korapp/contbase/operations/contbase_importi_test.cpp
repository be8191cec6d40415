/*
 * Checks how ScriviImportiExtra copies the VAT and cost centre amounts of a posting into a
 * transaction row, and how amounts become text. The method writes or empties columns according to
 * the features of the document and to which parts of the posting register, and it returns whether
 * the row changed. The tests therefore look at the return value and the columns together.
 */
#include "base/table/tiporiga.h"
#include "korapp/contbase/tipomovbase.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using namespace contbasetest;

// A posting in which VAT, cc1 and cc3 register and cc2 does not. Only cc1 has a currency amount,
// and cc3 is negative, so its 5.00 has to arrive in the row as -5.00.
TipoMovBase Movimento()
{
    TipoMovBase mov;
    mov.contoIva.registra = true;
    mov.contoIva.importo = QStringLiteral("8.00");
    mov.cc1.registra = true;
    mov.cc1.importo = QStringLiteral("100.00");
    mov.cc1.importoDivisa = QStringLiteral("90.00");
    mov.cc3.registra = true;
    mov.cc3.negativo = true;
    mov.cc3.importo = QStringLiteral("5.00");
    return mov;
}

TEST(ContBaseImporti, extra_amounts_are_written_once_and_follow_the_features)
{
    // Double entry with VAT and currencies.
    DocumentoProva doc(T(100, 130), {});
    doc.app->datiBaseConta.conIva = true;
    doc.app->datiBaseConta.conMultiDivisa = true;
    // The row starts with an old cc2 amount, to show that a cost centre which no longer posts
    // loses its column.
    TipoRiga riga = Riga({{1209, "1.00"}});
    const TipoMovBase mov = Movimento();

    EXPECT_TRUE(doc.app->ScriviImportiExtra(riga, mov));
    EXPECT_EQ(riga.CampoDatiGetString(1205), QStringLiteral("8.00"));
    EXPECT_EQ(riga.CampoDatiGetString(1207), QStringLiteral("100.00"));
    EXPECT_EQ(riga.CampoDatiGetString(1208), QStringLiteral("90.00"));
    EXPECT_EQ(riga.CampoDatiGetString(1209), QString()); // cc2 posts nothing now
    EXPECT_EQ(riga.CampoDatiGetString(1211), QStringLiteral("-5.00"));
    // The same posting again finds each column already as it should be, so nothing changes and the
    // result is false.
    EXPECT_FALSE(doc.app->ScriviImportiExtra(riga, mov));

    // Without VAT or currencies those fields are left alone.
    doc.app->datiBaseConta.conIva = false;
    doc.app->datiBaseConta.conMultiDivisa = false;
    TipoRiga altra = Riga({{1205, "x"}, {1208, "y"}});
    // The result is true because the cost centre amounts are new to this row; x and y only mark
    // columns that must stay untouched.
    EXPECT_TRUE(doc.app->ScriviImportiExtra(altra, mov));
    EXPECT_EQ(altra.CampoDatiGetString(1205), QStringLiteral("x"));
    EXPECT_EQ(altra.CampoDatiGetString(1208), QStringLiteral("y"));

    // An excluded row posts nothing.
    TipoMovBase escluso = mov;
    escluso.escluso = true;
    EXPECT_TRUE(doc.app->ScriviImportiExtra(altra, escluso));
    EXPECT_EQ(altra.CampoDatiGetString(1207), QString());
}

// Columns 1206 and 1213 lie just outside the amount columns and guard both ends of the range.
// cambiato is the expected return value: false when no column had to be emptied.
struct CentriVuotiCase
{
    const char *nome;
    bool divise;
    bool escluso; // else no cost centre posts
    std::vector<std::pair<int, const char *>> prima;
    std::vector<int> dopo; // the columns 1206..1213 left
    bool cambiato;
};

// Cost centres that post nothing empty the amount columns a row still holds
// (1207..1212, those in currency only with currencies) and change nothing else.
TEST(ContBaseImporti, cost_centres_posting_nothing_empty_only_the_columns_a_row_holds)
{
    const CentriVuotiCase casi[] = {
        {"first_column", true, false, {{1207, "1.00"}}, {}, true},
        {"last_column", true, false, {{1212, "2.00"}}, {}, true},
        {"last_column_without_currencies", false, false, {{1212, "2.00"}}, {1212}, false},
        {"middle_column", false, false, {{1209, "3.00"}}, {}, true},
        {"neighbours_only", true, false, {{1206, "a"}, {1213, "b"}}, {1206, 1213}, false},
        {"no_fields", true, false, {}, {}, false},
        {"excluded_row", true, true, {{1206, "a"}, {1211, "4.00"}}, {1206}, true},
    };
    for (const CentriVuotiCase &caso : casi) {
        // A new document for each case keeps the currency setting of one case out of the next.
        DocumentoProva doc(T(100, 130), {});
        doc.app->datiBaseConta.conMultiDivisa = caso.divise;
        TipoRiga riga;
        for (const auto &[ncd, testo] : caso.prima)
            riga.CampoDatiSetString(ncd, QString::fromLatin1(testo));
        TipoMovBase mov;
        if (caso.escluso) {
            mov = Movimento();
            mov.escluso = true;
        }
        EXPECT_EQ(doc.app->ScriviImportiExtra(riga, mov), caso.cambiato) << caso.nome;
        std::vector<int> rimaste;
        for (int ncd = 1206; ncd <= 1213; ++ncd) {
            if (!riga.CampoDatiGetRef(ncd).isEmpty())
                rimaste.push_back(ncd);
        }
        EXPECT_EQ(rimaste, caso.dopo) << caso.nome;
    }
}

TEST(ContBaseImporti, amount_texts_use_the_document_and_currency_roundings)
{
    DocumentoProva doc(T(100, 130), {});
    doc.cartella->GetParametri().arrotonda = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    doc.app->datiBaseConta.arrotondaDivisaBase = CArrotonda(3, CArrotonda::ARROT_HALF_UP);
    // Half up at two decimals turns 12.345 into 12.35, and at three decimals 12.3455 into 12.346.
    // An amount that rounds to zero, such as 0.001, gives an empty text and not 0.00.
    EXPECT_EQ(doc.app->ImportoToString(CDecimal(QStringLiteral("12.345"))),
              QStringLiteral("12.35"));
    EXPECT_EQ(doc.app->ImportoDivisaToString(CDecimal(QStringLiteral("12.3455"))),
              QStringLiteral("12.346"));
    EXPECT_EQ(doc.app->ImportoToString(CDecimal(QStringLiteral("0.001"))), QString());
}

} // namespace
