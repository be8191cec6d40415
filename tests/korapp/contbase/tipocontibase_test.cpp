/*
 * Checks how three row records come back to their empty state and how an account code is turned
 * into one kind flag. A TipoContiBase gets its code first and its flags from ImpostaTipoDaCodice;
 * GetTipoConto then gives the kind as a number. The reset tests fill a record, call Azzera and
 * compare the fields with their empty values: -1 for row indices, 0 for numbers, empty texts and
 * false flags. TipoContiBase takes its new row as an argument of Azzera, while the two others are
 * reset without one.
 */
#include "korapp/contbase/tipocontibase.h"

#include "korapp/contbase/tiporigacodiva.h"
#include "korapp/contbase/tiporigaitems.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

namespace {

struct FlagCase
{
    const char *conto;
    bool conto_, cc1, cc2, cc3, segmento;
};

class TipoContiBaseKind : public ::testing::TestWithParam<FlagCase>
{};

TEST_P(TipoContiBaseKind, one_kind_flag_from_the_account_code)
{
    const FlagCase &c = GetParam();
    TipoContiBase record;
    record.conto = QString::fromUtf8(c.conto);
    // conto is a plain text field, so assigning it changes no flag; the flags are derived by this
    // call, which has to come after the assignment.
    record.ImpostaTipoDaCodice();
    EXPECT_EQ(record.isConto, c.conto_);
    EXPECT_EQ(record.isCentroCosto1, c.cc1);
    EXPECT_EQ(record.isCentroCosto2, c.cc2);
    EXPECT_EQ(record.isCentroCosto3, c.cc3);
    EXPECT_EQ(record.isSegmento, c.segmento);
}

// The first character decides the kind: a dot, comma or semicolon gives cost centre 1, 2 or 3, a
// colon gives a segment, and the digit of 1000 an ordinary account. An empty code is no kind at
// all, not an account. In :{} and :: the characters after the colon do not change the result.
const FlagCase kFlag[] = {
    {"", false, false, false, false, false},
    {"1000", true, false, false, false, false},
    {".P1", false, true, false, false, false},
    {",P2", false, false, true, false, false},
    {";P3", false, false, false, true, false},
    {":A", false, false, false, false, true},
    {":{}", false, false, false, false, true},
    {"::", false, false, false, false, true},
};

INSTANTIATE_TEST_SUITE_P(Codici,
                         TipoContiBaseKind,
                         ::testing::ValuesIn(kFlag),
                         korvel::NomiCasi(&FlagCase::conto));

TEST(TipoContiBase, reset_empties_the_record_for_the_row)
{
    TipoContiBase record;
    EXPECT_EQ(record.riga, -1);
    EXPECT_EQ(record.rigaGr, -1);
    record.testoApplicazione1 = record.testoApplicazione2 = record.testoApplicazione3 = "x";
    record.gruppo = record.sezione = record.gr = record.apertura = record.saldo = "x";
    record.conto = QStringLiteral(".P1");
    record.valoreApplicazione = 5;
    record.rigaGr = 3;
    // The code .P1 raises isCentroCosto1 here, which GetTipoConto reports as 2 below; the reset
    // has to bring both back.
    record.ImpostaTipoDaCodice();
    record.contoDoppio = record.gruppoEConto = record.gruppoDoppio = record.grNonTrovato = true;
    record.grUgualeGruppo = record.aperturaSenzaConto = record.contoConJolly = true;
    record.gruppoConJolly = true;
    EXPECT_EQ(record.GetTipoConto(), 2);

    // The argument becomes the new riga, so 7 is expected there, while rigaGr falls back from 3 to
    // -1, the value a new record starts with.
    record.Azzera(7);
    EXPECT_EQ(record.riga, 7);
    EXPECT_EQ(record.rigaGr, -1);
    EXPECT_EQ(record.valoreApplicazione, 0);
    EXPECT_EQ(record.GetTipoConto(), 0);
    // The list holds pointers because an initializer list of QString would hold copies of the
    // texts. A new text field of the record has to be added both here and to the assignments
    // above, or its reset stays unchecked.
    for (const QString *testo : {&record.testoApplicazione1,
                                 &record.testoApplicazione2,
                                 &record.gruppo,
                                 &record.testoApplicazione3,
                                 &record.sezione,
                                 &record.conto,
                                 &record.gr,
                                 &record.apertura,
                                 &record.saldo})
        EXPECT_TRUE(testo->isEmpty());
    for (const bool flag : {record.isConto,
                            record.isCentroCosto1,
                            record.isCentroCosto2,
                            record.isCentroCosto3,
                            record.isSegmento,
                            record.contoDoppio,
                            record.gruppoEConto,
                            record.gruppoDoppio,
                            record.grNonTrovato,
                            record.grUgualeGruppo,
                            record.aperturaSenzaConto,
                            record.contoConJolly,
                            record.gruppoConJolly})
        EXPECT_FALSE(flag);
}

TEST(TipoRigaCodIva, reset_clears_base_texts_rows_and_flags)
{
    TipoRigaCodIva record;
    record.stato = 2;
    record.riga = 4;
    record.codice = record.codiceIva = record.gruppo = record.gr = "x";
    record.contoIva = record.contoIvaTesto = record.contoIvaSenzaParentesi = "x";
    record.contoIvaCompleto = record.divisaConto = "x";
    record.tabellaConto = 100;
    record.rigaConto = record.rigaGr = 3;
    record.contoNonTrovato = record.contoDisabilitato = record.codiceDoppio = true;
    record.gruppoECodice = record.gruppoDoppio = record.grNonTrovato = true;
    record.grUgualeGruppo = record.contoNonInDivisaBase = true;

    // Calling through the base reference checks that Azzera is dispatched to the derived record:
    // the texts, rows and flags of the VAT code are emptied although the caller knows just a
    // TipoRigaBase.
    TipoRigaBase &base = record;
    base.Azzera();
    EXPECT_EQ(record.stato, 0);
    EXPECT_EQ(record.riga, -1);
    EXPECT_EQ(record.tabellaConto, 0);
    EXPECT_EQ(record.rigaConto, -1);
    EXPECT_EQ(record.rigaGr, -1);
    for (const QString *testo : {&record.codice,
                                 &record.codiceIva,
                                 &record.gruppo,
                                 &record.gr,
                                 &record.contoIva,
                                 &record.contoIvaTesto,
                                 &record.contoIvaSenzaParentesi,
                                 &record.contoIvaCompleto,
                                 &record.divisaConto})
        EXPECT_TRUE(testo->isEmpty());
    for (const bool flag : {record.contoNonTrovato,
                            record.contoDisabilitato,
                            record.codiceDoppio,
                            record.gruppoECodice,
                            record.gruppoDoppio,
                            record.grNonTrovato,
                            record.grUgualeGruppo,
                            record.contoNonInDivisaBase})
        EXPECT_FALSE(flag);
}

TEST(TipoRigaItems, reset_also_resets_the_account_reference)
{
    TipoRigaItems record;
    record.stato = 2;
    record.riga = 4;
    record.itemId = record.gruppo = record.gr = record.codiceIva = "x";
    // conto is a record inside the record, with its own row, table and flags. Non-empty values are
    // set here so that the reset has to reach into it and not stop at the fields of the item row.
    record.conto.testo = record.conto.codice = "1000";
    record.conto.riga = 2;
    record.conto.tipoTabella = 100;
    record.conto.nonTrovato = record.conto.disabilitato = true;
    record.rigaCodiceIva = 1;
    record.itemDoppio = record.gruppoDoppio = record.grNonTrovato = true;
    record.grUgualeGruppo = record.codiceIvaNonTrovato = true;

    TipoRigaBase &base = record;
    base.Azzera();
    EXPECT_EQ(record.stato, 0);
    EXPECT_EQ(record.riga, -1);
    EXPECT_EQ(record.rigaCodiceIva, -1);
    EXPECT_TRUE(record.itemId.isEmpty() && record.gruppo.isEmpty() && record.gr.isEmpty()
                && record.codiceIva.isEmpty());
    EXPECT_TRUE(record.conto.testo.isEmpty());
    EXPECT_TRUE(record.conto.codice.isEmpty());
    EXPECT_EQ(record.conto.riga, -1);
    EXPECT_EQ(record.conto.tipoTabella, 0);
    EXPECT_FALSE(record.conto.nonTrovato);
    EXPECT_FALSE(record.conto.disabilitato);
    for (const bool flag : {record.itemDoppio,
                            record.gruppoDoppio,
                            record.grNonTrovato,
                            record.grUgualeGruppo,
                            record.codiceIvaNonTrovato})
        EXPECT_FALSE(flag);
}

} // namespace
