/*
 * Checks the three-part code that tells what kind of document a file is: its text form,
 * comparison, derived properties, display names and the lists built from it. The first tests work
 * on bare TipoFileApp values, the list tests read columns of a ListaContCampo through Campi, and
 * the last two store the code on a KorCartella before they read or compare it. Equality leaves out
 * versione, so a test that cares about the version has to look at that field or at the text form.
 */
#include "base/document/tipofileapp.h"

#include "base/document/korcartella.h"
#include "base/table/listacontcampo.h"
#include "base/document/tipofilecartella.h"
#include "system/contcampo.h"

#include <gtest/gtest.h>

#include <ostream>
#include "tests/support/casename.h"

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of TipoFileApp and not move into the unnamed one below. Zeros are printed too, so a code whose
// ToString() is "400..100" shows here as 400.0.100.
void PrintTo(const TipoFileApp &tipo, std::ostream *os)
{
    *os << tipo.gruppo << '.' << tipo.numero << '.' << tipo.versione;
}

namespace {

QString S(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

struct TestoCase
{
    // Input of the case and also the source of its name in the test report.
    const char *testo;
    int gruppo;
    int numero;
    int versione;
};

// A missing or empty section gives 0 and a fourth section is dropped. A section yields its leading
// number: "12x" gives 12, "abc" gives 0, "-3" keeps its sign and the spaces around " 130 " don't
// count.
constexpr TestoCase kDaTesto[] = {
    {"100.110.100", 100, 110, 100},
    {"110", 110, 0, 0},
    {"", 0, 0, 0},
    {"400..100", 400, 0, 100},
    {"100.110.", 100, 110, 0},
    {"100.110.100.7", 100, 110, 100},
    {"abc.12x.-3", 0, 12, -3},
    {" 130 .110", 130, 110, 0},
};

class TipoFileAppDaTesto : public ::testing::TestWithParam<TestoCase>
{};

TEST_P(TipoFileAppDaTesto, parses_each_section_separately)
{
    const TestoCase &c = GetParam();
    const TipoFileApp tipo = TipoFileApp::FromString(S(c.testo));
    // The parts are compared one by one because comparing whole codes would let a wrong versione
    // pass.
    EXPECT_EQ(tipo.gruppo, c.gruppo) << c.testo;
    EXPECT_EQ(tipo.numero, c.numero) << c.testo;
    EXPECT_EQ(tipo.versione, c.versione) << c.testo;
}

INSTANTIATE_TEST_SUITE_P(Testi, TipoFileAppDaTesto, ::testing::ValuesIn(kDaTesto),
                         korvel::NomiCasi(&TestoCase::testo));

TEST(TipoFileApp, text_form_leaves_zero_parts_empty)
{
    // A zero part loses its digits but keeps its dot, so the position still tells which part is
    // which: 400, 0, 100 becomes "400..100" and reads back with numero 0.
    EXPECT_EQ(TipoFileApp(100, 110, 100).ToString(), S("100.110.100"));
    EXPECT_EQ(TipoFileApp(100, 110, 0).ToString(), S("100.110."));
    EXPECT_EQ(TipoFileApp(400, 0, 100).ToString(), S("400..100"));
    EXPECT_EQ(TipoFileApp().ToString(), S(".."));
    const TipoFileApp tipo(130, 150, 100);
    const TipoFileApp letto = TipoFileApp::FromString(tipo.ToString());
    // The equality on the next line can't notice a lost version, so the version is checked by
    // itself.
    EXPECT_EQ(letto.versione, 100);
    EXPECT_EQ(letto, tipo);
}

TEST(TipoFileApp, equality_ignores_the_version)
{
    EXPECT_TRUE(TipoFileApp(100, 110, 100) == TipoFileApp(100, 110, 0));
    EXPECT_FALSE(TipoFileApp(100, 110, 100) != TipoFileApp(100, 110, 0));
    EXPECT_FALSE(TipoFileApp(100, 110, 100) == TipoFileApp(100, 120, 100));
    EXPECT_FALSE(TipoFileApp(110, 100, 100) == TipoFileApp(100, 100, 100));
    // This holds whatever version the constant carries. The next line compares the text instead
    // and so pins down all three parts.
    EXPECT_TRUE(TIPOFILE_APPSYSTEM == TipoFileApp(600, 100, 0));
    EXPECT_EQ(TIPOFILE_STORICOCAMBI.ToString(), S("100.200.100"));
}

TEST(TipoFileApp, code_properties)
{
    struct Caso
    {
        int gruppo, numero;
        // The last two flags differ for gruppo 130, which counts as accounting but not as
        // accounting with accounts.
        bool iva, valuta, contabilita, conConti;
    };
    // In the accounting rows numero decides the first two flags alike for each gruppo: 110 has
    // VAT, 120 and 140 have currencies, 130 and 150 have both, 100 has neither. Belonging to
    // gruppo 100 is not enough to be accounting: 200, 500 and 510 have no flag set.
    const Caso casi[] = {
        {100, 100, false, false, true, true},   {100, 110, true, false, true, true},
        {100, 120, false, true, true, true},    {100, 130, true, true, true, true},
        {100, 140, false, true, true, true},    {100, 150, true, true, true, true},
        {100, 200, false, false, false, false}, {100, 500, false, false, false, false},
        {100, 510, false, false, false, false}, {110, 100, false, false, true, true},
        {110, 110, true, false, true, true},    {110, 140, false, true, true, true},
        {110, 150, true, true, true, true},     {130, 100, false, false, true, false},
        {130, 110, true, false, true, false},   {130, 140, false, true, true, false},
        {130, 150, true, true, true, false},    {135, 100, false, false, false, false},
        {400, 100, false, false, false, false},
    };
    for (const Caso &c : casi) {
        const TipoFileApp tipo(c.gruppo, c.numero, 0);
        EXPECT_EQ(tipo.IsConIva(), c.iva) << c.gruppo << '.' << c.numero;
        EXPECT_EQ(tipo.IsConValuta(), c.valuta) << c.gruppo << '.' << c.numero;
        EXPECT_EQ(tipo.IsContabilita(), c.contabilita) << c.gruppo << '.' << c.numero;
        EXPECT_EQ(tipo.IsContabilitaConConti(), c.conConti) << c.gruppo << '.' << c.numero;
    }
}

TEST(TipoFileApp, names_of_codes_and_groups)
{
    EXPECT_EQ(TipoFileApp::GetNomeApplicazione(TipoFileApp(100, 130, 100)),
              S("Double-entry with foreign currencies and VAT/Sales tax"));
    // Version 7 still finds the name, so the lookup doesn't depend on the usual version 100.
    EXPECT_EQ(TipoFileApp::GetNomeApplicazione(TipoFileApp(400, 1100, 7)),
              S("File and directory list"));
    EXPECT_EQ(TipoFileApp::GetNomeApplicazione(TIPOFILE_APPSYSTEM), S("App System"));
    // Built by the factory but without a name of its own.
    EXPECT_TRUE(TipoFileApp::GetNomeApplicazione(TipoFileApp(100, 140, 100)).isEmpty());
    EXPECT_TRUE(TipoFileApp::GetNomeApplicazione(TipoFileApp(400, 130, 100)).isEmpty());
    EXPECT_TRUE(TipoFileApp::GetNomeApplicazione(TipoFileApp(999, 100, 100)).isEmpty());

    // The argument is a small group number such as 1 or 8, not the gruppo part of a code such as
    // 100 or 400. Numbers outside the known range, here 0, 9 and -1, give an empty text.
    EXPECT_EQ(TipoFileApp::GetNomeGruppo(1), S("Double-entry accounting"));
    EXPECT_EQ(TipoFileApp::GetNomeGruppo(8), S("Utilities"));
    EXPECT_TRUE(TipoFileApp::GetNomeGruppo(0).isEmpty());
    EXPECT_TRUE(TipoFileApp::GetNomeGruppo(9).isEmpty());
    EXPECT_TRUE(TipoFileApp::GetNomeGruppo(-1).isEmpty());
}

// Collects one column over all rows in list order, so a single comparison covers the content, the
// order and the number of entries.
QStringList Campi(const ListaContCampo &lista, int colonna)
{
    QStringList testi;
    for (int i = 0; i < lista.Count(); ++i)
        testi.append(lista.At(i).GetValore(colonna));
    return testi;
}

TEST(TipoFileApp, group_lists_in_dialog_order)
{
    ListaContCampo lista;
    TipoFileApp::AggiungiTipiGruppo(TipoFileApp::GRUPPO_UTILITA, lista);
    // Column 1 holds the code as text and column 3 its name. The order is not numeric: 400.120
    // comes before 400.100, and a sort added to the list would break this.
    EXPECT_EQ(Campi(lista, 1),
              (QStringList{S("400.120.100"),
                           S("400.140.100"),
                           S("400.100.100"),
                           S("400.200.100"),
                           S("400.400.100")}));
    EXPECT_EQ(Campi(lista, 3),
              (QStringList{S("Address book"),
                           S("Library and collections"),
                           S("Simple table"),
                           S("Payroll"),
                           S("Invoices")}));

    for (int gruppo : {4, 5, 6, 0, 99}) {
        ListaContCampo vuota;
        TipoFileApp::AggiungiTipiGruppo(gruppo, vuota);
        EXPECT_TRUE(vuota.IsEmpty()) << gruppo;
    }

    ListaContCampo gruppi;
    // An entry is put in beforehand to show that ListaGruppi replaces the list's content: three
    // groups come out, not four.
    gruppi.Aggiungi(ContCampo());
    TipoFileApp::ListaGruppi(gruppi);
    EXPECT_EQ(Campi(gruppi, 1), (QStringList{S("2"), S("1"), S("8")}));
    EXPECT_EQ(Campi(gruppi, 3),
              (QStringList{
                  S("Income & Expense accounting"), S("Double-entry accounting"), S("Utilities")}));

    // The full list follows the group order checked just above: the 110 and 130 codes first, then
    // the 100 codes, then the 400 codes in the same order as in their own list.
    ListaContCampo tutti;
    TipoFileApp::ListaTuttiTipi(tutti);
    EXPECT_EQ(Campi(tutti, 1),
              (QStringList{S("110.100.100"),
                           S("110.110.100"),
                           S("130.100.100"),
                           S("130.110.100"),
                           S("100.100.100"),
                           S("100.110.100"),
                           S("100.120.100"),
                           S("100.130.100"),
                           S("100.500.100"),
                           S("100.510.100"),
                           S("400.120.100"),
                           S("400.140.100"),
                           S("400.100.100"),
                           S("400.200.100"),
                           S("400.400.100")}));
}

TEST(TipoFileApp, compatible_documents)
{
    struct Caso
    {
        const char *a;
        const char *b;
        bool compatibili;
    };
    // The version plays no part, and a shared gruppo is not enough: 100.100 goes with 100.130 but
    // not with 100.140, and 100.500 doesn't go with 100.100. Different gruppo values such as 130
    // and 110 don't match even with the same numero.
    const Caso casi[] = {
        {"100.110.100", "100.110.0", true},
        {"130.100.100", "130.110.100", true},
        {"110.110.100", "110.100.100", true},
        {"100.100.100", "100.130.100", true},
        {"400.120.100", "400.140.100", true},
        {"100.200.100", "100.200.100", true},
        {"130.100.100", "110.100.100", false},
        {"100.100.100", "100.140.100", false},
        {"130.140.100", "130.100.100", false},
        {"100.500.100", "100.100.100", false},
    };
    for (const Caso &c : casi) {
        KorCartella a;
        KorCartella b;
        SetTipoFileCartella(&a, TipoFileApp::FromString(S(c.a)));
        SetTipoFileCartella(&b, TipoFileApp::FromString(S(c.b)));
        // Each pair is asked both ways round, since the answer must not depend on which document
        // comes first.
        EXPECT_EQ(TipoFileApp::CartelleCompatibili(&a, &b), c.compatibili) << c.a << " " << c.b;
        EXPECT_EQ(TipoFileApp::CartelleCompatibili(&b, &a), c.compatibili) << c.b << " " << c.a;
    }
    KorCartella documento;
    EXPECT_FALSE(TipoFileApp::CartelleCompatibili(&documento, nullptr));
    EXPECT_FALSE(TipoFileApp::CartelleCompatibili(nullptr, &documento));
}

TEST(TipoFileCartella, code_and_properties_live_on_the_document)
{
    KorCartella documento;
    // A new document has the code 0, 0, 0, which the text form shows as two bare dots.
    EXPECT_EQ(GetTipoFileCartella(&documento).ToString(), S(".."));
    SetTipoFileCartella(&documento, TipoFileApp(130, 110, 100));
    EXPECT_EQ(GetTipoFileCartella(&documento).versione, 100);
    EXPECT_EQ(GetTipoFileCartella(&documento), TipoFileApp(130, 110, 0));

    EXPECT_TRUE(GetProprietaCartella(&documento, 2000).isEmpty());
    SetProprietaCartella(&documento, 2000, S("DICHIVA"));
    EXPECT_EQ(GetProprietaCartella(&documento, 2000), S("DICHIVA"));
    EXPECT_TRUE(GetProprietaCartella(&documento, 2001).isEmpty());
    // Storing an empty text has the same visible result as never having set the property.
    SetProprietaCartella(&documento, 2000, QString());
    EXPECT_TRUE(GetProprietaCartella(&documento, 2000).isEmpty());

    // Both functions accept a null document: the write passes without effect and the read gives
    // the default code.
    SetTipoFileCartella(nullptr, TipoFileApp(1, 2, 3));
    EXPECT_EQ(GetTipoFileCartella(nullptr), TipoFileApp());
}

} // namespace
