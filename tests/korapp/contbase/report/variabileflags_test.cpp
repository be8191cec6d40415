/*
 * Checks how VariabileFlags parses, looks up and edits a semicolon-separated text of flags. Two
 * table-driven suites query a const object by name, one for presence and one for text and integer
 * values; the plain tests edit an object and compare its whole text, so entry order, spelling and
 * blanks count as results too. Several tests also watch the modified mark: IsModificato(true)
 * reads and clears it, IsModificato(false) only reads it, so the order of those calls matters.
 */
#include "korapp/contbase/report/variabileflags.h"

#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

QString S(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Empty parts are dropped, so "No|Si" gives two entries and an expected list holding an empty
// entry cannot be written this way.
QStringList L(const char *elenco)
{
    return S(elenco).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

// --- Presence test -------------------------------------------------------

struct CasoPresenza
{
    const char *nome;
    bool atteso;
};

void PrintTo(const CasoPresenza &c, std::ostream *os)
{
    *os << '"' << c.nome << '"';
}

class VariabileFlagsPresenza : public ::testing::TestWithParam<CasoPresenza>
{};

TEST_P(VariabileFlagsPresenza, KeepsDigitsAndIgnoresValue)
{
    // A bare entry is matched here with its digits: GR22 is present and GR is not. TETTO=No is
    // present as well, because a presence test does not read the value.
    const VariabileFlags flags(S("CASA;TETTO=No;Ufficio;GR22"));
    EXPECT_EQ(flags.GetBooleanFlag(GetParam().nome), GetParam().atteso);
}

INSTANTIATE_TEST_SUITE_P(Nomi,
                         VariabileFlagsPresenza,
                         ::testing::Values(CasoPresenza{"CASA", true},
                                           CasoPresenza{"casa", true},
                                           CasoPresenza{"UFFICIO", true},
                                           CasoPresenza{"TETTO", true},
                                           CasoPresenza{"GR22", true},
                                           CasoPresenza{"GR", false},
                                           CasoPresenza{"CAS", false},
                                           CasoPresenza{"CASAX", false},
                                           CasoPresenza{"HOTEL", false},
                                           CasoPresenza{"u", false}),
                         korvel::NomiCasi(&CasoPresenza::nome));

// --- Text and integer values --------------------------------------------

struct CasoValore
{
    const char *nome;
    bool trovato;
    const char *testo;
    int numero; // -999 stands for the untouched out value
};

void PrintTo(const CasoValore &c, std::ostream *os)
{
    *os << '"' << c.nome << '"';
}

class VariabileFlagsValore : public ::testing::TestWithParam<CasoValore>
{};

TEST_P(VariabileFlagsValore, ReadsByNameAndDigitRule)
{
    const CasoValore &c = GetParam();
    // For values, a bare entry ending in digits is split into name and number, so gr finds 22 and
    // GR22 finds nothing, the reverse of the presence test. Blanks around the name and value of "
    // Spazi = a b " are ignored on lookup, while the one inside stays.
    const VariabileFlags flags(S("CASA;TETTO=-5;GR22;Ufficio=1; Spazi = a b ;X=No"));
    // Starting from a known text shows that a failed lookup leaves the out argument alone.
    QString testo = S("prima");
    EXPECT_EQ(flags.GetStringFlag(c.nome, testo), c.trovato);
    EXPECT_EQ(testo, c.trovato ? S(c.testo) : S("prima"));
    EXPECT_EQ(flags.GetStringFlag(c.nome), S(c.testo));
    int numero = -999;
    // Found means the name exists, not that its text is a number: X=No returns true and stores 0.
    EXPECT_EQ(flags.GetIntFlag(c.nome, numero), c.trovato);
    EXPECT_EQ(numero, c.numero);
}

INSTANTIATE_TEST_SUITE_P(Nomi,
                         VariabileFlagsValore,
                         ::testing::Values(CasoValore{"CASA", true, "", 0},
                                           CasoValore{"UFFICIO", true, "1", 1},
                                           CasoValore{"tetto", true, "-5", -5},
                                           CasoValore{"gr", true, "22", 22},
                                           CasoValore{"GR22", false, "", -999},
                                           CasoValore{"GRS", false, "", -999},
                                           CasoValore{"tett", false, "", -999},
                                           CasoValore{"tetton", false, "", -999},
                                           CasoValore{"spazi", true, "a b", 0},
                                           CasoValore{"x", true, "No", 0}),
                         korvel::NomiCasi(&CasoValore::nome));

TEST(VariabileFlags, ParsingDropsEmptyPartsAndKeepsEntriesUntrimmed)
{
    // Empty parts vanish when parsing, but the blanks around TETTO=No stay in the stored text and
    // are skipped only when the value is read.
    const VariabileFlags flags(S(";;CASA; TETTO=No ;;"));
    EXPECT_EQ(flags.GetFlags(), S("CASA; TETTO=No "));
    EXPECT_EQ(flags.GetStringFlag("TETTO"), S("No"));
    EXPECT_TRUE(VariabileFlags(S(";;")).GetFlags().isEmpty());
}

TEST(VariabileFlags, EqualsSignFirstFallsBackToTheDigitRule)
{
    // An equals sign at position 0 has no name before it, so the entry counts as a bare one: =A1
    // for presence, and =A with value 1 for values.
    const VariabileFlags flags(S("=A1"));
    EXPECT_TRUE(flags.GetBooleanFlag("=A1"));
    EXPECT_EQ(flags.GetStringFlag("=A"), S("1"));
}

// --- List flags -----------------------------------------------------------

TEST(VariabileFlags, ListFlags)
{
    VariabileFlags flags(S("CASA;TETTO=No,Si,Forse;Ufficio=1"));
    QStringList lista = L("prima");
    EXPECT_FALSE(flags.GetListFlag("NIENTE", lista));
    EXPECT_EQ(lista, L("prima"));
    ASSERT_TRUE(flags.GetListFlag("TETTO", lista));
    EXPECT_EQ(lista, L("No|Si|Forse"));

    flags.ListFlagAdd("tetto", S("Parziale"));
    flags.ListFlagAdd("tetto", S("Si"));
    flags.GetListFlag("TETTO", lista);
    EXPECT_EQ(lista, L("No|Si|Forse|Parziale"));
    EXPECT_TRUE(flags.ListFlagContains("TETTO", S("Forse")));
    // This comparison respects case, whereas ListFlagRemove below does not: "no" removes "No".
    EXPECT_FALSE(flags.ListFlagContains("TETTO", S("forse")));

    flags.ListFlagRemove("tetto", S("no"));
    flags.GetListFlag("TETTO", lista);
    EXPECT_EQ(lista, L("Si|Forse|Parziale"));
    flags.ListFlagRemove("tetto", S("si"));
    flags.ListFlagRemove("tetto", S("forse"));
    flags.ListFlagRemove("tetto", S("PARZIALE"));
    // Removing the last value keeps the flag itself: it is still found, with an empty list.
    ASSERT_TRUE(flags.GetListFlag("TETTO", lista));
    EXPECT_TRUE(lista.isEmpty());
    EXPECT_TRUE(flags.GetBooleanFlag("TETTO"));

    flags.SetFlags(S("CASA;TETTO=Si"), false);
    flags.GetListFlag("TETTO", lista);
    EXPECT_EQ(lista, L("Si"));

    VariabileFlags vuota;
    vuota.ListFlagAdd("vuoto", S("non-più"));
    EXPECT_EQ(vuota.GetFlags(), S("vuoto=non-più"));
}

TEST(VariabileFlags, ListFlagRemoveWithoutMatchChangesNothing)
{
    VariabileFlags flags(S("TETTO=No,Si"));
    flags.ListFlagRemove("TETTO", S("Forse"));
    flags.ListFlagRemove("ALTRO", S("No"));
    EXPECT_EQ(flags.GetFlags(), S("TETTO=No,Si"));
    EXPECT_FALSE(flags.IsModificato(false));
}

// --- Setters -------------------------------------------------------------

TEST(VariabileFlags, BooleanSettersAddAtTheFrontAndRemove)
{
    VariabileFlags flags;
    // Switching off an absent flag is no change, so the mark stays clear.
    flags.SetBooleanFlag("CASA", false);
    EXPECT_TRUE(flags.GetFlags().isEmpty());
    EXPECT_FALSE(flags.IsModificato(false));
    flags.SetBooleanFlag("CASA", true);
    flags.SetBooleanFlag("UFFICIO", true);
    EXPECT_EQ(flags.GetFlags(), S("UFFICIO;CASA"));
    flags.SetBooleanFlag("CASA", false);
    EXPECT_EQ(flags.GetFlags(), S("UFFICIO"));
    EXPECT_TRUE(flags.IsModificato(true));
    EXPECT_FALSE(flags.IsModificato(false));
}

TEST(VariabileFlags, IntegerAndStringSetters)
{
    VariabileFlags flags;
    flags.SetIntegerFlag("AZ", 999);
    int n = 0;
    ASSERT_TRUE(flags.GetIntFlag("AZ", n));
    EXPECT_EQ(n, 999);
    flags.SetIntegerFlag("tetto", -45);
    // AZ exists by now, so it is replaced where it stands, behind the newer tetto.
    flags.SetIntegerFlag("AZ", 33);
    flags.GetIntFlag("TETTO", n);
    EXPECT_EQ(n, -45);
    flags.GetIntFlag("AZ", n);
    EXPECT_EQ(n, 33);
    EXPECT_EQ(flags.GetFlags(), S("tetto=-45;AZ=33"));

    flags.SetStringFlag("TESTO", S("aBc"));
    EXPECT_EQ(flags.GetStringFlag("testo"), S("aBc"));
    flags.SetStringFlag("tetto", S("-4 5"));
    EXPECT_EQ(flags.GetStringFlag("TETTO"), S("-4 5"));
    flags.SetStringFlag("AZ", S("33"));
    EXPECT_EQ(flags.GetStringFlag("AZ"), S("33"));

    // Writes the bare entry G1 rather than G=1, so it reads as the presence flag G1 and, by the
    // digit rule, as G with value 1. n held 33 before, so the 1 comes from this flag.
    flags.SetIntegerSuffixFlag("G", 1);
    EXPECT_TRUE(flags.GetBooleanFlag("G1"));
    flags.GetIntFlag("G", n);
    EXPECT_EQ(n, 1);
}

TEST(VariabileFlags, SetFlagReplacesInPlaceOnlyWhenTheValueDiffers)
{
    VariabileFlags flags(S("A=1;x2;B;X=3"));
    flags.SetFlag(S("X1"));
    // The first entry named X ("x2") is replaced in place; the later one stays.
    EXPECT_EQ(flags.GetFlags(), S("A=1;X1;B;X=3"));
    EXPECT_TRUE(flags.IsModificato(true));
    // Name and value already match X1, so neither the text nor its spelling changes.
    flags.SetFlag(S("x=1"));
    EXPECT_EQ(flags.GetFlags(), S("A=1;X1;B;X=3"));
    EXPECT_FALSE(flags.IsModificato(false));
    flags.SetFlag(S("a=1 "));
    EXPECT_FALSE(flags.IsModificato(false));
    // A value differing only in case is a new value.
    flags.SetStringFlag("B", S("b"));
    flags.SetStringFlag("B", S("B"));
    EXPECT_EQ(flags.GetFlags(), S("A=1;X1;B=B;X=3"));
}

TEST(VariabileFlags, EmptyValueTurnsAValuedFlagIntoABareOne)
{
    VariabileFlags flags(S("CASA=1;TETTO"));
    // The entry keeps its place but takes the spelling passed in, without an equals sign.
    flags.SetStringFlag("casa", QString());
    EXPECT_EQ(flags.GetFlags(), S("casa;TETTO"));
}

TEST(VariabileFlags, CancellaFlagByWholeTextOrName)
{
    VariabileFlags flags(S("CASA;TETTO=No;Ufficio;GR22;GR3"));
    flags.CancellaFlag("CASA");
    EXPECT_EQ(flags.GetFlags(), S("TETTO=No;Ufficio;GR22;GR3"));
    flags.CancellaFlag("ufficio");
    // By name, one call removes both entries it fits, GR22 and GR3.
    flags.CancellaFlag("gr");
    EXPECT_EQ(flags.GetFlags(), S("TETTO=No"));
    EXPECT_TRUE(flags.IsModificato(true));
    flags.CancellaFlag("HOTEL");
    EXPECT_FALSE(flags.IsModificato(false));
}

TEST(VariabileFlags, ClearAndSetFlagsTakeTheModifiedFlag)
{
    VariabileFlags flags(S("A;B"));
    EXPECT_FALSE(flags.IsModificato(false));
    flags.SetFlags(S("C"), true);
    EXPECT_TRUE(flags.IsModificato(false));
    flags.ClearFlags(false);
    EXPECT_TRUE(flags.GetFlags().isEmpty());
    EXPECT_FALSE(flags.IsModificato(false));
    // Building the object in a lambda lets it be const and already marked, so the call without an
    // argument is exercised on a const object.
    const VariabileFlags copia = [] {
        VariabileFlags f(S("A"));
        f.SetModificato(true);
        return f;
    }();
    EXPECT_TRUE(copia.IsModificato());
}

TEST(VariabileFlags, SeparatorsInsideValuesSplitOnTheNextRead)
{
    VariabileFlags flags;
    // Nothing is escaped: this object still holds one entry, but its text "T=a;b" parses as T=a
    // and a bare b.
    flags.SetStringFlag("T", S("a;b"));
    EXPECT_EQ(flags.GetStringFlag("T"), S("a;b"));
    const VariabileFlags riletta(flags.GetFlags());
    EXPECT_EQ(riletta.GetStringFlag("T"), S("a"));
    EXPECT_TRUE(riletta.GetBooleanFlag("b"));

    VariabileFlags lista;
    // A comma splits sooner than a semicolon does: the same object already reads the one added
    // value back as two.
    lista.ListFlagAdd("L", S("x,y"));
    QStringList valori;
    lista.GetListFlag("L", valori);
    EXPECT_EQ(valori, L("x|y"));
}

} // namespace
