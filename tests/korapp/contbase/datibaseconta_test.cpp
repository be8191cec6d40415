/*
 * Pins the row format of DatiBaseConta in a RigaList, where each value is addressed by section,
 * subsection and key. ScriviImpostazioni is checked for the keys it emits, their order and the
 * text of the values, and LeggiImpostazioni for what it does with present, missing and odd rows.
 * Two kinds of row behave differently: a scalar key that is absent resets its field to the empty
 * value, while a record row that is absent leaves the record as it was. The tests share only two
 * helpers and the section name, and each fills its own list.
 */
#include "korapp/contbase/datibaseconta.h"

#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

namespace {

// Used for lookups only. The expected list in the order test spells the section out in full, so a
// change here cannot hide a change in the stored text.
const QString kSezione = QStringLiteral("CONTADATIBASE");

// Flattens each row to its three key columns in list order and drops the value. A row with an
// empty third key ends in a slash, as in "CONTADATIBASE/GIORNALE/", which is how the record rows
// show up.
QStringList ChiaviScritte(const RigaList &righe)
{
    QStringList chiavi;
    for (int i = 0; i < righe.Count(); ++i) {
        const ContCampo &c = righe.At(i).campiDati;
        chiavi.append(c.GetValore(RigaList::NcdChiave1) + QLatin1Char('/')
                      + c.GetValore(RigaList::NcdChiave2) + QLatin1Char('/')
                      + c.GetValore(RigaList::NcdChiave3));
    }
    return chiavi;
}

// The stored format: every key in this order, written also when empty.
TEST(DatiBaseConta, writes_every_key_in_the_stored_order)
{
    RigaList righe;
    // A default-constructed object is enough because only keys are compared. A writer that skipped
    // rows for unset fields would shorten the list and fail here.
    DatiBaseConta().ScriviImpostazioni(righe);
    const QStringList attese = {
        QStringLiteral("CONTADATIBASE/CREAZIONE/ConIndirizziInTabConti"),
        QStringLiteral("CONTADATIBASE/CREAZIONE/ConCentriDiCosto"),
        QStringLiteral("CONTADATIBASE/CREAZIONE/ConColonneDatev"),
        QStringLiteral("CONTADATIBASE/CREAZIONE/ConDivisa2"),
        QStringLiteral("CONTADATIBASE/CREAZIONE/ConTabBudget"),
        QStringLiteral("CONTADATIBASE/CREAZIONE/ConContiMinuscolo"),
        QStringLiteral("CONTADATIBASE/CREAZIONE/ConColonneQuantita"),
        QStringLiteral("CONTADATIBASE/PERIODOCONTA/DataInizio"),
        QStringLiteral("CONTADATIBASE/PERIODOCONTA/DataFine"),
        QStringLiteral("CONTADATIBASE/PERIODOCONTA/BloccoRegistrazioni_ActualDate"),
        QStringLiteral("CONTADATIBASE/PERIODOCONTA/BloccoRegistrazioni_Pw"),
        QStringLiteral("CONTADATIBASE/PERIODOCONTA/DataRegistrazioneObbligatoria"),
        QStringLiteral("CONTADATIBASE/PERIODOCONTA/segnoCCisSegnoImporto"),
        QStringLiteral("CONTADATIBASE/DIVISA/DivisaBase"),
        QStringLiteral("CONTADATIBASE/DIVISA/Divisa2"),
        QStringLiteral("CONTADATIBASE/DIVISA/DecimaliImportiDivisa"),
        QStringLiteral("CONTADATIBASE/DIVISA/DecimaliImportiDivisa2"),
        QStringLiteral("CONTADATIBASE/DIVISA/ContoUtiliDiCambio"),
        QStringLiteral("CONTADATIBASE/DIVISA/ContoPerditeDiCambio"),
        QStringLiteral("CONTADATIBASE/DIVISA/Divisa2_Molt"),
        QStringLiteral("CONTADATIBASE/DIVISA/Divisa2_Cambio"),
        QStringLiteral("CONTADATIBASE/DIVISA/CambioValidoDivisaBase"),
        QStringLiteral("CONTADATIBASE/CONTAVALORI/DifferenzaSaldiIniziali"),
        QStringLiteral("CONTADATIBASE/CONTAVALORI/DifferenzaDareAvere"),
        QStringLiteral("CONTADATIBASE/CONTAVALORI/BudgetDifferenzaDareAvere"),
        QStringLiteral("CONTADATIBASE/CONTAVALORI/DifferenzaMovimenti"),
        QStringLiteral("CONTADATIBASE/CONTAVALORI/DeveRicalcolareTotali"),
        QStringLiteral("CONTADATIBASE/CONTAVALORI/DeveRicalcolareTutto"),
        QStringLiteral("CONTADATIBASE/CONTAVALORI/DeveRicalcolareBudget"),
        QStringLiteral("CONTADATIBASE/CONTAVALORI/RicalcoloManuale"),
        QStringLiteral("CONTADATIBASE/VARIA/NomeFileAnnoPrecedente"),
        QStringLiteral("CONTADATIBASE/VARIA/HashFileAnnoPrecedente"),
        QStringLiteral("CONTADATIBASE/VARIA/RiprendiDesMovAnnoPrec"),
        QStringLiteral("CONTADATIBASE/VARIA/ContoIva"),
        QStringLiteral("CONTADATIBASE/VARIA/RoundingIva"),
        QStringLiteral("CONTADATIBASE/VARIA/CC1_RegIva_usaImporto"),
        QStringLiteral("CONTADATIBASE/VARIA/CC2_RegIva_usaImporto"),
        QStringLiteral("CONTADATIBASE/VARIA/CC3_RegIva_usaImporto"),
        QStringLiteral("CONTADATIBASE/VARIA/usaSegnoMenoComeSeparatoreSegmenti"),
        QStringLiteral("CONTADATIBASE/VARIA/utenteModificaIvaImportoBaseIs"),
        QStringLiteral("CONTADATIBASE/SCHEDACONTOTUTTE/"),
        QStringLiteral("CONTADATIBASE/GIORNALE/"),
        QStringLiteral("CONTADATIBASE/CLIENTI/"),
        QStringLiteral("CONTADATIBASE/FORNITORI/"),
    };
    // Comparing whole lists makes a missing, added, repeated or moved key fail alike, so a new
    // setting has to be entered above at its exact position.
    EXPECT_EQ(ChiaviScritte(righe), attese);
}

// Gives no sign of whether the row was found, so an empty result does not prove that the key was
// written; the order test covers that. Null and empty QString compare equal, so either one matches
// QString().
QString Valore(const RigaList &righe, const char *sottosezione, const char *chiave)
{
    QString valore;
    righe.GetValoreChiavi(valore, kSezione, QLatin1String(sottosezione), QLatin1String(chiave));
    return valore;
}

// Zero amounts, zero integers and false all become empty text, whereas true becomes "1". The scale
// of a zero does not matter: "0.00" is written as empty, while -1.5 stays "-1.5".
TEST(DatiBaseConta, zero_and_false_are_written_as_empty_values)
{
    DatiBaseConta d;
    d.differenzaSaldiIniziali = CDecimal(QStringLiteral("0.00"));
    d.differenzaDareAvere = CDecimal(QStringLiteral("-1.5"));
    d.cc1RegIvaUsaImporto = 0;
    d.cc2RegIvaUsaImporto = 2;
    // Zero decimals is a real setting, yet it shares the empty text with an unset one. This works
    // because an empty count is read as 0.
    d.arrotondaDivisaBase.SetDecimals(0);
    d.dataRegistrazioneObbligatoria = false;
    d.conTabBudget = true;
    RigaList righe;
    d.ScriviImpostazioni(righe);
    EXPECT_EQ(Valore(righe, "CONTAVALORI", "DifferenzaSaldiIniziali"), QString());
    EXPECT_EQ(Valore(righe, "CONTAVALORI", "DifferenzaDareAvere"), QStringLiteral("-1.5"));
    EXPECT_EQ(Valore(righe, "VARIA", "CC1_RegIva_usaImporto"), QString());
    EXPECT_EQ(Valore(righe, "VARIA", "CC2_RegIva_usaImporto"), QStringLiteral("2"));
    EXPECT_EQ(Valore(righe, "DIVISA", "DecimaliImportiDivisa"), QString());
    EXPECT_EQ(Valore(righe, "PERIODOCONTA", "DataRegistrazioneObbligatoria"), QString());
    EXPECT_EQ(Valore(righe, "CREAZIONE", "ConTabBudget"), QStringLiteral("1"));

    DatiBaseConta letto;
    // Seeded with 7 so that the zero check below can pass only if the reader overwrites the field
    // when it meets empty text.
    letto.differenzaSaldiIniziali = CDecimal(7);
    letto.LeggiImpostazioni(righe);
    EXPECT_TRUE(letto.differenzaSaldiIniziali.IsZero());
    EXPECT_EQ(letto.differenzaDareAvere, CDecimal(QStringLiteral("-1.5")));
    EXPECT_EQ(letto.cc2RegIvaUsaImporto, 2);
    EXPECT_FALSE(letto.dataRegistrazioneObbligatoria);
}

// Rows written by other versions or tools: a missing key reads as the empty
// value of its encoding, never as the constructor's default.
TEST(DatiBaseConta, missing_keys_read_as_empty_values_and_any_text_is_a_true_flag)
{
    RigaList righe;
    // A flag is judged by whether its text is empty, not by its number, so "0" must read as true.
    // The row feeds aggiornamentoSospeso, whose name differs from the key.
    righe.ScriviValoreChiavi(QStringLiteral("0"),
                             kSezione,
                             QStringLiteral("CONTAVALORI"),
                             QStringLiteral("RicalcoloManuale"));
    // Text that is no number must read as 0 and replace the 5 set below, instead of leaving the
    // old value.
    righe.ScriviValoreChiavi(QStringLiteral("abc"),
                             kSezione,
                             QStringLiteral("VARIA"),
                             QStringLiteral("CC3_RegIva_usaImporto"));
    DatiBaseConta d;
    // These fields get non-empty values first, since their keys are absent from the rows. If the
    // reader skipped missing keys, the old values would survive and the checks would fail.
    d.dataRegistrazioneObbligatoria = true;
    d.utenteModificaIvaImportoBaseIs = true;
    d.arrotondaDivisaBase = CArrotonda(2, CArrotonda::ARROT_HALF_EVEN);
    d.divisaBase = QStringLiteral("CHF");
    d.cc3RegIvaUsaImporto = 5;
    d.LeggiImpostazioni(righe);
    EXPECT_FALSE(d.dataRegistrazioneObbligatoria);
    EXPECT_FALSE(d.utenteModificaIvaImportoBaseIs);
    // The stored key carries just the number of decimals: the count drops from 2 to 0, while
    // half-even rounding is still expected.
    EXPECT_EQ(d.arrotondaDivisaBase, CArrotonda(0, CArrotonda::ARROT_HALF_EVEN));
    EXPECT_TRUE(d.divisaBase.isEmpty());
    EXPECT_TRUE(d.aggiornamentoSospeso);
    EXPECT_EQ(d.cc3RegIvaUsaImporto, 0);
}

// Record rows hold a whole ContCampo under an empty third key. Reading picks fields out of it by
// number, and a subsection without a row must not clear the matching record.
TEST(DatiBaseConta, records_keep_their_fields_and_a_missing_row_keeps_the_record)
{
    RigaList righe;
    ContCampo scheda;
    scheda.SetValore(SchedaConto_Parametri::OffsetConto, QStringLiteral("1000"));
    scheda.SetValore(SchedaConto_Parametri::OffsetLineeMinSez, QStringLiteral("5"));
    righe.ScriviContCampoChiavi(scheda, kSezione, QStringLiteral("SCHEDACONTOTUTTE"), QString());
    ContCampo giornale;
    // Fields 20 and 22 are the start date and the period switch. The period tests find the same
    // two at 120 and 122 when they pass a base of 100.
    giornale.SetValore(20, QStringLiteral("20240101"));
    giornale.SetValore(22, QStringLiteral("1"));
    righe.ScriviContCampoChiavi(giornale, kSezione, QStringLiteral("GIORNALE"), QString());

    DatiBaseConta d;
    // No FORNITORI row is put in the list, so this text must outlive the read.
    d.parametriFornitori.csGruppo = QStringLiteral("kept");
    d.LeggiImpostazioni(righe);
    EXPECT_EQ(d.parametriSchedaConto.csConto, QStringLiteral("1000"));
    EXPECT_EQ(d.parametriSchedaConto.lineeMinSez, 5);
    EXPECT_TRUE(d.parametriGiornale.periodoSpecificato);
    EXPECT_EQ(d.parametriGiornale.GetDataInizio(), QStringLiteral("20240101"));
    EXPECT_EQ(d.parametriFornitori.csGruppo, QStringLiteral("kept"));

    // Writing to a fresh list ensures that the values checked below come from the object and not
    // from the input rows.
    RigaList scritte;
    d.ScriviImpostazioni(scritte);
    ContCampo riletta;
    // An assertion that stops the test, because the field checks after it mean nothing if the row
    // was not found.
    ASSERT_TRUE(scritte.GetContCampoChiavi(
        riletta, kSezione, QStringLiteral("SCHEDACONTOTUTTE"), QString()));
    EXPECT_EQ(riletta.GetValore(SchedaConto_Parametri::OffsetConto), QStringLiteral("1000"));
    EXPECT_EQ(riletta.GetValore(SchedaConto_Parametri::OffsetLineeMinSez), QStringLiteral("5"));
}

} // namespace
