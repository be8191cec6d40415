/*
 * Exercises a set of option codes kept as one text with semicolons between them, plus a section
 * text and an optional base set, which may have a base of its own. Getter rows build such a chain
 * with Catena, call one getter and compare its answer as text. Setter rows change the top set,
 * then check the codes written, the answer read back, the number of change signals and that the
 * base stayed as it was. Most answers have three states, so false, which a code states, differs
 * from undefined, where nothing applies. The closing tests cover section kinds, the life of base
 * sets, deep copies and the choice lists.
 */
#include "korapp/contbase/report/parametrireport.h"

#include "system/contcampo.h"
#include "tests/korapp/contbase/report/parametrireporttestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <ostream>

using korvel::ContaDataChanged;
using korvel::TestoOpzione;

namespace {

QString S(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// A set with its own codes, a base set and a base set of that base set.
std::unique_ptr<ParametriReport> Catena(const char *propri, const char *base, const char *base2)
{
    auto p = std::make_unique<ParametriReport>(S(propri));
    // GetBase creates a base on first use, so it is called just when there is text for one. A
    // base2 without base gives an empty middle set, which the rows use to check that a lookup
    // passes through a level that says nothing.
    if (*base || *base2)
        p->GetBase()->SetParametri(S(base), S(base2));
    return p;
}

// --- Every getter: own value, fallback, undefined and the special rules -----

struct CasoGetter
{
    // NomiCasi gets a pointer to this member to name the tests, so it has to differ from row to
    // row.
    const char *nome;
    const char *propri;
    const char *base;
    const char *base2;
    // The getters return different types; wrapping each in a function that returns text lets one
    // table hold them all.
    QString (*leggi)(const ParametriReport &);
    const char *atteso;
};

void PrintTo(const CasoGetter &c, std::ostream *os)
{
    *os << '"' << c.nome << '"';
}

// Text is shown in quotes, so a defined empty text appears as '' and cannot be mistaken for undef.
// A bare DES counts as not set and lets the base answer.
QString Des(const ParametriReport &p)
{
    return TestoOpzione(p.GetDescrizione());
}
// The own codes decide first, XS for true and ZS for false, and after them the base sets in turn.
// NOXL has no effect here, unlike on XA, XL, XE and XC.
QString Xs(const ParametriReport &p)
{
    return TestoOpzione(p.GetOpzioneXS());
}
// NOXL at any level of the chain forces false, even over an own XA: "XA" with NOXL in the base of
// the base gives false.
QString Xa(const ParametriReport &p)
{
    return TestoOpzione(p.GetOpzioneXA());
}
QString Xl(const ParametriReport &p)
{
    return TestoOpzione(p.GetOpzioneXL());
}
// The base is not asked for a value, so a base "XE" leaves the answer undefined, but a NOXL in the
// base still turns an own XE to false.
QString Xe(const ParametriReport &p)
{
    return TestoOpzione(p.GetOpzioneXE());
}
// An own GA counts as true, ranked after an own ZC and before the base: "GA" over a base "ZC"
// gives true, while "ZC;GA" gives false.
QString Xc(const ParametriReport &p)
{
    return TestoOpzione(p.GetOpzioneXC());
}
// Looks at the own codes alone; a GA in the base gives undef.
QString Ga(const ParametriReport &p)
{
    return TestoOpzione(p.GetOpzioneGA());
}
// The letters work the other way round from XS and ZS: ZB0 means true and XB0 false. The D0 and M0
// codes follow the same pattern.
QString B0(const ParametriReport &p)
{
    return TestoOpzione(p.GetOpzioneB0());
}
QString D0(const ParametriReport &p)
{
    return TestoOpzione(p.GetOpzioneD0());
}
QString M0(const ParametriReport &p)
{
    return TestoOpzione(p.GetOpzioneM0());
}
QString Pb(const ParametriReport &p)
{
    return TestoOpzione(p.GetOpzionePB());
}
// PN means false here as it does for PB, but with no code at any level this answers false where PB
// answers undef.
QString Pa(const ParametriReport &p)
{
    return TestoOpzione(p.GetOpzionePA());
}
QString Linvert(const ParametriReport &p)
{
    return TestoOpzione(p.GetOpzioneLINVERT());
}
// A plain bool without an undefined state. The levels combine by exclusive or, so an own SINVERT
// reverses the inherited answer: one level gives true, two give false, three give true.
QString Sinvert(const ParametriReport &p)
{
    return p.GetOpzioneSINVERT() ? S("true") : S("false");
}
// Both "XG=3" and "XG4" are accepted. ZG stops the search and hides any XG further down the chain,
// but an XG in the same set wins: "XG=4;ZG" gives 4.
QString Xg(const ParametriReport &p)
{
    return TestoOpzione(p.GetOpzioneXG());
}
// Other codes begin with the same letter and must not be taken for this one: "GA;GPB" over a base
// "G3" gives 3.
QString G(const ParametriReport &p)
{
    return TestoOpzione(p.GetOpzioneG());
}
// Stays undefined even with GPB or GPI in the text, and its setter writes no code and sends no
// signal.
QString Gp(const ParametriReport &p)
{
    return TestoOpzione(p.GetOpzioneGP());
}
// A bare % is a defined empty text and hides the base, unlike a bare DES: "%" over "%=B" gives ''.
QString Perc(const ParametriReport &p)
{
    return TestoOpzione(p.GetPercentuale());
}
// Shows the number of the enum value. With several codes in one set that number decides and not
// the position in the text: "VNOTES;VBALANCE" gives 2, not 4.
QString Vis(const ParametriReport &p)
{
    return TestoOpzione(p.GetVisualizzazione());
}
// The code is found in lower case too, and at any level of the chain.
QString Noxl(const ParametriReport &p)
{
    return p.IsNOXL() ? S("true") : S("false");
}
// Works in reverse: the code XFORMAT anywhere in the chain switches it off, and with no code the
// answer is true.
QString Formato(const ParametriReport &p)
{
    return p.IsFormato() ? S("true") : S("false");
}

class ParametriReportGetter : public ::testing::TestWithParam<CasoGetter>
{};

TEST_P(ParametriReportGetter, Answers)
{
    const CasoGetter &c = GetParam();
    const auto p = Catena(c.propri, c.base, c.base2);
    // Prints the three texts of the chain, because the row name alone does not show what was
    // looked up.
    EXPECT_EQ(c.leggi(*p), S(c.atteso)) << "own \"" << c.propri << "\", base \"" << c.base
                                        << "\", base of base \"" << c.base2 << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Opzioni,
    ParametriReportGetter,
    ::testing::Values(
        CasoGetter{"DES_own", "DES=Titolo", "DES=Base", "", Des, "'Titolo'"},
        CasoGetter{"DES_fallback", "", "DES=Base", "", Des, "'Base'"},
        CasoGetter{"DES_bare_is_not_set", "DES", "DES=Base", "", Des, "'Base'"},
        CasoGetter{"DES_undefined", "", "", "", Des, "undef"},
        CasoGetter{"XS_own", "XS", "ZS", "", Xs, "true"},
        CasoGetter{"ZS_own", "ZS", "XS", "", Xs, "false"},
        CasoGetter{"XS_fallback", "", "", "XS", Xs, "true"},
        CasoGetter{"XS_undefined", "", "", "", Xs, "undef"},
        CasoGetter{"XS_ignores_NOXL", "XS;NOXL", "", "", Xs, "true"},
        CasoGetter{"XA_own", "XA", "", "", Xa, "true"},
        CasoGetter{"ZA_fallback", "", "ZA", "", Xa, "false"},
        CasoGetter{"XA_undefined", "", "", "", Xa, "undef"},
        CasoGetter{"XA_NOXL_down_the_chain", "XA", "", "NOXL", Xa, "false"},
        CasoGetter{"ZL_own_over_base_XL", "ZL", "XL", "", Xl, "false"},
        CasoGetter{"XL_fallback", "", "XL", "", Xl, "true"},
        CasoGetter{"XL_undefined", "", "", "", Xl, "undef"},
        CasoGetter{"XL_NOXL_own", "XL;NOXL", "", "", Xl, "false"},
        CasoGetter{"XL_NOXL_in_base", "XL", "NOXL", "", Xl, "false"},
        CasoGetter{"XE_own", "XE", "", "", Xe, "true"},
        CasoGetter{"ZE_own", "ZE", "XE", "", Xe, "false"},
        CasoGetter{"XE_without_fallback", "", "XE", "", Xe, "undef"},
        CasoGetter{"XE_NOXL_in_base", "XE", "NOXL", "", Xe, "false"},
        CasoGetter{"XC_own", "XC", "", "", Xc, "true"},
        CasoGetter{"ZC_own", "ZC", "XC", "", Xc, "false"},
        CasoGetter{"XC_from_GA", "GA", "ZC", "", Xc, "true"},
        CasoGetter{"ZC_over_GA", "ZC;GA", "", "", Xc, "false"},
        CasoGetter{"XC_fallback", "", "XC", "", Xc, "true"},
        CasoGetter{"XC_undefined", "", "", "", Xc, "undef"},
        CasoGetter{"XC_GA_under_NOXL", "GA", "NOXL", "", Xc, "false"},
        CasoGetter{"GA_own", "GA", "", "", Ga, "true"},
        CasoGetter{"GA_without_fallback", "", "GA", "", Ga, "undef"},
        CasoGetter{"ZB0_own", "ZB0", "XB0", "", B0, "true"},
        CasoGetter{"XB0_own", "XB0", "ZB0", "", B0, "false"},
        CasoGetter{"ZB0_fallback", "", "", "ZB0", B0, "true"},
        CasoGetter{"B0_undefined", "", "", "", B0, "undef"},
        CasoGetter{"ZD0_own", "ZD0", "", "", D0, "true"},
        CasoGetter{"XD0_fallback", "", "XD0", "", D0, "false"},
        CasoGetter{"D0_undefined", "ZB0;ZM0", "", "", D0, "undef"},
        CasoGetter{"ZM0_own", "ZM0", "", "", M0, "true"},
        CasoGetter{"XM0_fallback", "", "XM0", "", M0, "false"},
        CasoGetter{"M0_undefined", "", "", "", M0, "undef"},
        CasoGetter{"PB_own", "PB", "PN", "", Pb, "true"},
        CasoGetter{"PN_own", "PN", "PB", "", Pb, "false"},
        CasoGetter{"PB_fallback", "", "PB", "", Pb, "true"},
        CasoGetter{"PB_undefined", "", "", "", Pb, "undef"},
        CasoGetter{"PA_own", "PA", "", "", Pa, "true"},
        CasoGetter{"PA_PN_own", "PN", "PA", "", Pa, "false"},
        CasoGetter{"PA_fallback", "", "PA", "", Pa, "true"},
        CasoGetter{"PA_never_undefined", "", "", "", Pa, "false"},
        CasoGetter{"LINVERT_own", "LINVERT", "LNINVERT", "", Linvert, "true"},
        CasoGetter{"LNINVERT_own", "LNINVERT", "LINVERT", "", Linvert, "false"},
        CasoGetter{"LINVERT_fallback", "", "LINVERT", "", Linvert, "true"},
        CasoGetter{"LINVERT_undefined", "", "", "", Linvert, "undef"},
        CasoGetter{"SINVERT_own", "SINVERT", "", "", Sinvert, "true"},
        CasoGetter{"SINVERT_fallback", "", "SINVERT", "", Sinvert, "true"},
        CasoGetter{"SINVERT_xor_two_levels", "SINVERT", "SINVERT", "", Sinvert, "false"},
        CasoGetter{"SINVERT_xor_three_levels", "SINVERT", "SINVERT", "SINVERT", Sinvert, "true"},
        CasoGetter{"SINVERT_absent", "", "", "", Sinvert, "false"},
        CasoGetter{"XG_own", "XG=3", "XG=5", "", Xg, "3"},
        CasoGetter{"XG_digit_form", "XG4", "", "", Xg, "4"},
        CasoGetter{"XG_fallback", "", "", "XG=2", Xg, "2"},
        CasoGetter{"ZG_hides_XG", "ZG", "XG=2", "", Xg, "undef"},
        CasoGetter{"ZG_in_base_hides_deeper_XG", "", "ZG", "XG=2", Xg, "undef"},
        CasoGetter{"XG_over_ZG", "XG=4;ZG", "XG=2", "", Xg, "4"},
        CasoGetter{"XG_undefined", "", "", "", Xg, "undef"},
        CasoGetter{"G_digit_form", "G1", "G=3", "", G, "1"},
        CasoGetter{"G_with_equals", "G=2", "", "", G, "2"},
        CasoGetter{"G_fallback", "GA;GPB", "G3", "", G, "3"},
        CasoGetter{"G_undefined", "GA", "", "", G, "undef"},
        CasoGetter{"GP_always_undefined", "GPB", "GPI", "", Gp, "undef"},
        CasoGetter{"Perc_own", "%=Tot", "%=B", "", Perc, "'Tot'"},
        CasoGetter{"Perc_own_empty", "%", "%=B", "", Perc, "''"},
        CasoGetter{"Perc_fallback", "", "%=B", "", Perc, "'B'"},
        CasoGetter{"Perc_undefined", "", "", "", Perc, "undef"},
        CasoGetter{"V_own", "VINCOME", "VNOTES", "", Vis, "3"},
        CasoGetter{"V_enum_order", "VNOTES;VBALANCE", "", "", Vis, "2"},
        CasoGetter{"V_fallback", "", "VHEADER", "", Vis, "5"},
        CasoGetter{"V_undefined", "", "", "", Vis, "undef"},
        CasoGetter{"NOXL_own", "noxl", "", "", Noxl, "true"},
        CasoGetter{"NOXL_down_the_chain", "", "", "NOXL", Noxl, "true"},
        CasoGetter{"NOXL_absent", "", "", "", Noxl, "false"},
        CasoGetter{"XFORMAT_own", "XFORMAT", "", "", Formato, "false"},
        CasoGetter{"XFORMAT_down_the_chain", "", "", "XFORMAT", Formato, "false"},
        CasoGetter{"XFORMAT_absent", "", "", "", Formato, "true"}),
    korvel::NomiCasi(&CasoGetter::nome));

// --- Setters: codes written, answers read back, signals -----------------

struct CasoSetter
{
    const char *nome;
    const char *propri;
    const char *base;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*imposta)(ParametriReport &);
    // Compared as exact text, which also pins the order of the codes: setting XA on "NOXL" gives
    // "XA;NOXL".
    const char *flagsAttesi;
    QString (*leggi)(const ParametriReport &);
    const char *letto;
    // Usually 1, even in rows where the text ends up unchanged, such as SINVERT_unchanged. XC set
    // to the value it already has gives 0.
    int segnali;
};

void PrintTo(const CasoSetter &c, std::ostream *os)
{
    *os << '"' << c.nome << '"';
}

class ParametriReportSetter : public ::testing::TestWithParam<CasoSetter>
{};

// The value read back can differ from the one set, because the getter still applies the whole
// chain: XA set to true beside NOXL is written but reads false.
TEST_P(ParametriReportSetter, WritesCodesAndSignals)
{
    const CasoSetter &c = GetParam();
    auto p = Catena(c.propri, c.base, "");
    // Taken before the setter runs. HaBase is asked first because GetBase would create a base
    // where the row wants none.
    const QString baseTesto = p->HaBase() ? p->GetBase()->GetFlags() : QString();
    // Has to be set up after Catena and before the setter, so that it counts the signals of that
    // one call.
    ContaDataChanged segnali(*p);
    c.imposta(*p);
    EXPECT_EQ(p->GetFlags(), S(c.flagsAttesi));
    EXPECT_EQ(c.leggi(*p), S(c.letto));
    EXPECT_EQ(segnali.Conteggio(), c.segnali);
    if (p->HaBase()) {
        // A setter must express its value through the own codes alone, since the base was not the
        // set it was called on.
        EXPECT_EQ(p->GetBase()->GetFlags(), baseTesto);
    }
}

// At namespace scope so that lambdas without captures can use it.
const TriStateBool vero(true);
const TriStateBool falso(false);

// Many setters write as little as the chain allows. XS set to false over a base "ZS" leaves no own
// code, but with nothing inherited it writes ZS, as undefined is not false. Undefined XG over
// "XG=3" needs ZG, because removing the own code would let 3 through. SINVERT set to false over a
// base SINVERT adds an own one, since the two cancel out. LINVERT is written even when the base
// already agrees.
INSTANTIATE_TEST_SUITE_P(
    Opzioni, ParametriReportSetter,
    ::testing::Values(
        CasoSetter{"XS_true_empty", "", "", [](ParametriReport &p) { p.SetOpzioneXS(vero); }, "XS",
                   Xs, "true", 1},
        // A defined false over an undefined answer is written, so it reads back false.
        CasoSetter{"XS_false_empty_writes_ZS", "", "",
                   [](ParametriReport &p) { p.SetOpzioneXS(falso); }, "ZS", Xs, "false", 1},
        CasoSetter{"XS_false_as_inherited", "", "ZS",
                   [](ParametriReport &p) { p.SetOpzioneXS(falso); }, "", Xs, "false", 1},
        CasoSetter{"XS_false_over_base", "XS", "XS",
                   [](ParametriReport &p) { p.SetOpzioneXS(falso); }, "ZS", Xs, "false", 1},
        CasoSetter{"XS_true_as_inherited", "ZS", "XS",
                   [](ParametriReport &p) { p.SetOpzioneXS(vero); }, "", Xs, "true", 1},
        CasoSetter{"XS_undefined_removes", "XS;A", "",
                   [](ParametriReport &p) { p.SetOpzioneXS(TriStateBool()); }, "A", Xs, "undef",
                   1},
        CasoSetter{"XA_under_NOXL_still_written", "NOXL", "",
                   [](ParametriReport &p) { p.SetOpzioneXA(vero); }, "XA;NOXL", Xa, "false", 1},
        CasoSetter{"XL_false_over_base", "", "XL",
                   [](ParametriReport &p) { p.SetOpzioneXL(falso); }, "ZL", Xl, "false", 1},
        CasoSetter{"XE_true_not_inherited", "", "XE",
                   [](ParametriReport &p) { p.SetOpzioneXE(vero); }, "XE", Xe, "true", 1},
        CasoSetter{"XC_false_over_GA", "GA", "",
                   [](ParametriReport &p) { p.SetOpzioneXC(falso); }, "ZC;GA", Xc, "false", 1},
        CasoSetter{"XC_unchanged_no_signal", "XC", "",
                   [](ParametriReport &p) { p.SetOpzioneXC(vero); }, "XC", Xc, "true", 0},
        CasoSetter{"XC_undefined_removes", "XC", "",
                   [](ParametriReport &p) { p.SetOpzioneXC(TriStateBool()); }, "", Xc, "undef",
                   1},
        CasoSetter{"XG_undefined_over_base_writes_ZG", "", "XG=3",
                   [](ParametriReport &p) { p.SetOpzioneXG(TriStateInt()); }, "ZG", Xg, "undef",
                   1},
        CasoSetter{"XG_undefined_nothing_inherited", "XG=2", "",
                   [](ParametriReport &p) { p.SetOpzioneXG(TriStateInt()); }, "", Xg, "undef", 1},
        CasoSetter{"XG_defined_replaces_ZG", "ZG", "XG=3",
                   [](ParametriReport &p) { p.SetOpzioneXG(TriStateInt(2)); }, "XG=2", Xg, "2",
                   1},
        CasoSetter{"XG_as_inherited", "XG=2", "XG=3",
                   [](ParametriReport &p) { p.SetOpzioneXG(TriStateInt(3)); }, "", Xg, "3", 1},
        CasoSetter{"G_defined", "GA", "", [](ParametriReport &p) { p.SetOpzioneG(TriStateInt(2)); },
                   "G2;GA", G, "2", 1},
        CasoSetter{"G_as_inherited", "G=1", "G3",
                   [](ParametriReport &p) { p.SetOpzioneG(TriStateInt(3)); }, "", G, "3", 1},
        CasoSetter{"G_undefined_removes", "G1;A", "",
                   [](ParametriReport &p) { p.SetOpzioneG(TriStateInt()); }, "A", G, "undef", 1},
        CasoSetter{"B0_true", "XB0", "", [](ParametriReport &p) { p.SetOpzioneB0(vero); }, "ZB0",
                   B0, "true", 1},
        CasoSetter{"B0_undefined_false_value_counts", "", "ZB0",
                   [](ParametriReport &p) { p.SetOpzioneB0(TriStateBool()); }, "XB0", B0, "false",
                   1},
        CasoSetter{"D0_false", "", "", [](ParametriReport &p) { p.SetOpzioneD0(falso); }, "", D0,
                   "undef", 1},
        CasoSetter{"M0_true", "", "", [](ParametriReport &p) { p.SetOpzioneM0(vero); }, "ZM0", M0,
                   "true", 1},
        CasoSetter{"PB_true_clears_PN", "PA;PN", "",
                   [](ParametriReport &p) { p.SetOpzionePB(vero); }, "PB;PA", Pb, "true", 1},
        CasoSetter{"PA_true_clears_PN", "PN", "",
                   [](ParametriReport &p) { p.SetOpzionePA(vero); }, "PA", Pa, "true", 1},
        CasoSetter{"PA_false_over_base", "", "PA",
                   [](ParametriReport &p) { p.SetOpzionePA(falso); }, "PN", Pa, "false", 1},
        CasoSetter{"LINVERT_written_even_as_inherited", "", "LINVERT",
                   [](ParametriReport &p) { p.SetOpzioneLINVERT(vero); }, "LINVERT", Linvert,
                   "true", 1},
        CasoSetter{"LNINVERT", "LINVERT", "",
                   [](ParametriReport &p) { p.SetOpzioneLINVERT(falso); }, "LNINVERT", Linvert,
                   "false", 1},
        CasoSetter{"SINVERT_false_over_base_toggles", "", "SINVERT",
                   [](ParametriReport &p) { p.SetOpzioneSINVERT(false); }, "SINVERT", Sinvert,
                   "false", 1},
        CasoSetter{"SINVERT_unchanged", "SINVERT", "",
                   [](ParametriReport &p) { p.SetOpzioneSINVERT(true); }, "SINVERT", Sinvert,
                   "true", 1},
        CasoSetter{"SINVERT_off", "SINVERT;A", "",
                   [](ParametriReport &p) { p.SetOpzioneSINVERT(false); }, "A", Sinvert, "false",
                   1},
        CasoSetter{"DES_empty_leaves_base", "DES=X", "DES=B",
                   [](ParametriReport &p) { p.SetDescrizione(TriStateQString(QString())); }, "DES",
                   Des, "'B'", 1},
        CasoSetter{"DES_text", "", "",
                   [](ParametriReport &p) { p.SetDescrizione(TriStateQString(S("Totale"))); },
                   "DES=Totale", Des, "'Totale'", 1},
        CasoSetter{"DES_undefined_removes", "DES=X", "",
                   [](ParametriReport &p) { p.SetDescrizione(TriStateQString()); }, "", Des,
                   "undef", 1},
        CasoSetter{"Perc_empty_is_defined", "%=A", "%=B",
                   [](ParametriReport &p) { p.SetPercentuale(TriStateQString(QString())); }, "%",
                   Perc, "''", 1},
        CasoSetter{"Perc_undefined_removes", "%=A", "%=B",
                   [](ParametriReport &p) { p.SetPercentuale(TriStateQString()); }, "", Perc,
                   "'B'", 1},
        CasoSetter{"GA_false_removes", "GA", "",
                   [](ParametriReport &p) { p.SetOpzioneGA(falso); }, "", Ga, "undef", 1},
        CasoSetter{"GA_true", "", "", [](ParametriReport &p) { p.SetOpzioneGA(vero); }, "GA", Ga,
                   "true", 1},
        CasoSetter{"V_replaces",
                   "VBALANCE", "",
                   [](ParametriReport &p) {
                       // The new code has to replace VBALANCE and not join it: with both present
                       // the lower enum value would win and the answer would be 2 instead of 4.
                       p.SetVisualizzazione(TriState<ElementiReport::Visualizzazione>(
                           ElementiReport::VisualizzazioneNote));
                   },
                   "VNOTES", Vis, "4", 1},
        CasoSetter{"V_undefined_removes", "VFIRSTP;VHEADER", "VINCOME",
                   [](ParametriReport &p) {
                       // Both own V codes go, not just the one that was in effect, so the base
                       // answers with VINCOME, which is 3.
                       p.SetVisualizzazione(TriState<ElementiReport::Visualizzazione>());
                   },
                   "", Vis, "3", 1},
        CasoSetter{"NOXL_on", "", "", [](ParametriReport &p) { p.SetNOXL(true); }, "NOXL", Noxl,
                   "true", 1},
        CasoSetter{"NOXL_off", "NOXL", "", [](ParametriReport &p) { p.SetNOXL(false); }, "", Noxl,
                   "false", 1},
        CasoSetter{"Formato_off", "", "", [](ParametriReport &p) { p.SetFormato(false); },
                   "XFORMAT", Formato, "false", 1},
        CasoSetter{"Formato_on", "XFORMAT", "", [](ParametriReport &p) { p.SetFormato(true); }, "",
                   Formato, "true", 1},
        CasoSetter{"GP_does_nothing", "", "",
                   [](ParametriReport &p) { p.SetOpzioneGP(TriStateInt(1)); }, "", Gp, "undef",
                   0}),
    korvel::NomiCasi(&CasoSetter::nome));

// --- Section text and kinds --------------------------------------------

struct CasoSezione
{
    // Serves as the input and as the source of the test name, so NomiCasi has to make usable names
    // from texts such as "**" and the empty one.
    const char *sezione;
    const char *tipo;
    // INT_MAX stands for a text that is no heading, and so compares greater than any real level.
    int livello;
};

void PrintTo(const CasoSezione &c, std::ostream *os)
{
    *os << '"' << c.sezione << '"';
}

class ParametriReportSezione : public ::testing::TestWithParam<CasoSezione>
{};

// One to three stars give kinds 4 to 6 and heading levels 1 to 3. "#" is 3 and "#X" is 2, an empty
// text has no kind, and the other texts tried give 1. Case matters: "#x" is not "#X" and falls
// under 1.
TEST_P(ParametriReportSezione, KindAndHeadingLevel)
{
    const CasoSezione &c = GetParam();
    ParametriReport p(QString(), S(c.sezione));
    EXPECT_EQ(TestoOpzione(p.GetTipoSezione()), S(c.tipo));
    EXPECT_EQ(p.GetLivelloTitolo(), c.livello);
    EXPECT_EQ(p.HasSezione(), *c.sezione != 0);
}

INSTANTIATE_TEST_SUITE_P(Testi,
                         ParametriReportSezione,
                         ::testing::Values(CasoSezione{"", "undef", INT_MAX},
                                           CasoSezione{"*", "4", 1},
                                           CasoSezione{"**", "5", 2},
                                           CasoSezione{"***", "6", 3},
                                           CasoSezione{"#X", "2", INT_MAX},
                                           CasoSezione{"#", "3", INT_MAX},
                                           CasoSezione{"x", "1", INT_MAX},
                                           CasoSezione{"#x", "1", INT_MAX},
                                           CasoSezione{"1", "1", INT_MAX}),
                         korvel::NomiCasi(&CasoSezione::sezione));

TEST(ParametriReport, TipoSezioneReadsOnlyTheOwnText)
{
    ParametriReport p;
    // Unlike most option codes, the kind is not inherited: the base gets "*", while the set above
    // it has no text of its own and stays undefined.
    p.GetBase()->SetTipoSezione(TriStateInt(4));
    EXPECT_EQ(p.GetBase()->GetSezione(), S("*"));
    EXPECT_TRUE(p.GetTipoSezione().IsIndefinito());
}

TEST(ParametriReport, SetTipoSezioneWritesTheCanonicalTextAndAlwaysSignals)
{
    ParametriReport p(QString(), S("Sezione A"));
    ContaDataChanged segnali(p);
    // Many texts share kind 1, so setting it again must keep "Sezione A" and not overwrite it with
    // a standard text.
    p.SetTipoSezione(TriStateInt(1)); // already kind 1: unchanged
    EXPECT_EQ(p.GetSezione(), S("Sezione A"));
    p.SetTipoSezione(TriStateInt(6));
    EXPECT_EQ(p.GetSezione(), S("***"));
    p.SetTipoSezione(TriStateInt(9)); // no text for it here
    EXPECT_EQ(p.GetSezione(), S("***"));
    p.SetTipoSezione(TriStateInt(1));
    // Coming from "***" there is no text of kind 1 to keep, so a question mark is written in its
    // place.
    EXPECT_EQ(p.GetSezione(), S("?"));
    // One signal for each of the four calls, including the two that left the text as it was.
    EXPECT_EQ(segnali.Conteggio(), 4);
    p.CancellaSezione();
    EXPECT_FALSE(p.HasSezione());
    // CancellaSezione clears the text without a signal, so the count stays at 4.
    EXPECT_EQ(segnali.Conteggio(), 4);
}

// --- Texts, base sets and copies -----------------------------------------

TEST(ParametriReport, SetParametriReplacesOwnCodesAndBaseSet)
{
    ParametriReport p(S("XL"));
    p.GetBase()->SetParametri(S("XS"));
    ContaDataChanged segnali(p);

    // The first text replaces the own codes and the second those of the base: XL and the old XS
    // are gone, and PB is answered through the new base.
    p.SetParametri(S("ZL;GA"), S("XS;PB"));
    EXPECT_EQ(p.GetFlags(), S("ZL;GA"));
    ASSERT_TRUE(p.HaBase());
    EXPECT_EQ(p.GetBase()->GetFlags(), S("XS;PB"));
    EXPECT_EQ(TestoOpzione(p.GetOpzionePB()), S("true"));

    // An empty second text removes the base set altogether and does not leave an empty one behind.
    p.SetParametri(S("A"), QString());
    EXPECT_FALSE(p.HaBase());
    // Puts a base back, so that the next call shows the form with one argument dropping it as
    // well.
    p.GetBase()->SetParametri(S("XS"));
    p.SetParametri(S("B"));
    EXPECT_FALSE(p.HaBase());
    // Counts the three SetParametri calls on p. The change made directly on its base in between
    // does not reach this counter.
    EXPECT_EQ(segnali.Conteggio(), 3);
    EXPECT_TRUE(p.GetVariabileFlags().IsModificato());
}

TEST(ParametriReport, GetBaseCreatesOnceAndKeeps)
{
    ParametriReport p;
    // Has to come before GetBase, which creates the set on demand. HaBase and GetBasePresente look
    // without creating.
    EXPECT_FALSE(p.HaBase());
    EXPECT_EQ(p.GetBasePresente(), nullptr);
    ParametriReport *base = p.GetBase();
    ASSERT_NE(base, nullptr);
    // A second call returns the same object, so pointers and codes set through the first stay
    // good.
    EXPECT_EQ(p.GetBase(), base);
    EXPECT_TRUE(base->GetFlags().isEmpty());
}

TEST(ParametriReport, ConstructorsTakeTextsAndModifiedFlag)
{
    const ParametriReport p(S("XS;DES=Titolo"), S("*"));
    EXPECT_EQ(p.GetFlags(), S("XS;DES=Titolo"));
    EXPECT_EQ(p.GetSezione(), S("*"));
    EXPECT_TRUE(p.GetVariabileFlags().IsModificato());
    // Codes given to the constructor count as a modification, while a default set starts
    // unmodified.
    EXPECT_FALSE(ParametriReport().GetVariabileFlags().IsModificato());
    // The cast selects the constructor that takes a pointer; a null pointer gives an empty set
    // without a base.
    const ParametriReport daNull(static_cast<const ParametriReport *>(nullptr));
    EXPECT_TRUE(daNull.GetFlags().isEmpty());
    EXPECT_FALSE(daNull.HaBase());
}

TEST(ParametriReport, CopiesAreDeep)
{
    // Builds three levels, XL over XS over PB, so that a copy of just the first base would be
    // noticed.
    ParametriReport originale(S("XL"), S("#"));
    originale.GetBase()->SetParametri(S("XS"), S("PB"));

    // Clona returns a raw pointer that the caller owns, hence the unique_ptr.
    std::unique_ptr<ParametriReport> clone(originale.Clona());
    const ParametriReport copia(originale);
    const ParametriReport daPuntatore(&originale);
    // The cast gives the braced list a single element type: clone.get() points to a non-const
    // object and the other two to const ones, and mixed types could not be deduced.
    for (const ParametriReport *c :
         {static_cast<const ParametriReport *>(clone.get()), &copia, &daPuntatore}) {
        EXPECT_EQ(c->GetFlags(), S("XL"));
        EXPECT_EQ(c->GetSezione(), S("#"));
        ASSERT_TRUE(c->HaBase());
        // PB sits two levels down, so a true answer shows that the whole chain was copied.
        EXPECT_EQ(TestoOpzione(c->GetOpzionePB()), S("true"));
    }

    // Changes the clone at each level; the source must then read the same at each level, which
    // rules out a shared base anywhere in the chain.
    clone->SetOpzioneXL(falso);
    clone->GetBase()->SetOpzioneXS(falso);
    clone->GetBase()->GetBase()->SetOpzionePB(falso);
    EXPECT_EQ(originale.GetFlags(), S("XL"));
    EXPECT_EQ(originale.GetBase()->GetFlags(), S("XS"));
    EXPECT_EQ(originale.GetBase()->GetBase()->GetFlags(), S("PB"));
    EXPECT_NE(clone->GetBase(), originale.GetBase());

    ParametriReport assegnato;
    assegnato = originale;
    // Tests the other direction: the source changes after the assignment, and the target must
    // still find XS in a base of its own.
    originale.GetBase()->SetOpzioneXS(falso);
    EXPECT_EQ(TestoOpzione(assegnato.GetOpzioneXS()), S("true"));
}

TEST(ParametriReport, SectionKindLists)
{
    const ParametriReport p;
    const ListaContCampo tipi = p.GetTipiSezione();
    // Stops the test on a wrong count, because the loop below reads four entries by index.
    ASSERT_EQ(tipi.Count(), 4);
    const char *testi[] = {"*", "**", "#", "#X"};
    const int numeri[] = {4, 5, 3, 2};
    for (int i = 0; i < 4; ++i) {
        // Column 1 holds the kind, column 2 the section text that gives this kind and column 3
        // some text that must not be empty. The order is that of the list and not numeric: 4, 5,
        // 3, 2. Kinds 1 and 6 exist as well but are not offered here.
        EXPECT_EQ(tipi.At(i).GetInt(1), numeri[i]);
        EXPECT_EQ(tipi.At(i).GetValore(2), S(testi[i]));
        EXPECT_FALSE(tipi.At(i).GetValore(3).isEmpty());
    }
    EXPECT_TRUE(p.GetElencoAggiuntivo1().IsEmpty());
    EXPECT_TRUE(p.GetElencoAggiuntivo2().IsEmpty());
}

} // namespace
