/*
 * Exercises the double-entry parameter set, which holds option codes as one semicolon-separated
 * text beside a section text and can fall back on a base set. Parameterised cases read a kind, a
 * view or a total group from such texts; the other tests call setters and compare the texts that
 * result. Answers are compared through TestoOpzione, which keeps a defined zero apart from an
 * undefined value. ContaDataChanged is attached after the set is built, so it counts just the
 * signals of the calls that follow.
 */
#include "korapp/contbase/report/parametrireportsezionidoppia.h"

#include "system/contcampo.h"
#include "tests/korapp/contbase/report/parametrireporttestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

using korvel::ContaDataChanged;
using korvel::TestoOpzione;

namespace {

QString S(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

using Vis = TriState<ElementiReport::Visualizzazione>;

// --- Section kinds and the part of the report they give ------------------

struct CasoSezioneDoppia
{
    const char *sezione;
    // Expected answers are in the form TestoOpzione gives, so a case can ask for "undef" as well
    // as for a number.
    const char *tipo;
    const char *visualizzazione;
};

// GoogleTest finds this by argument type and uses it in failure messages; the quotes keep the
// empty section visible.
void PrintTo(const CasoSezioneDoppia &c, std::ostream *os)
{
    *os << '"' << c.sezione << '"';
}

class ParametriReportSezioniDoppiaSezione : public ::testing::TestWithParam<CasoSezioneDoppia>
{};

TEST_P(ParametriReportSezioniDoppiaSezione, KindAndPartOfTheReport)
{
    const CasoSezioneDoppia &c = GetParam();
    // The codes are left empty so that the section text alone decides both answers.
    const ParametriReportSezioniDoppia p(QString(), S(c.sezione));
    EXPECT_EQ(TestoOpzione(p.GetTipoSezioneDoppia()), S(c.tipo));
    EXPECT_EQ(TestoOpzione(p.GetVisualizzazione()), S(c.visualizzazione));
}

// The section is matched as text, not as a number: "3" gives kind 9, "03" gives kind 13, and "001"
// falls to kind 1 just as the unknown "5" does. Both digit forms of one section share the same
// part of the report, here 3. Only the empty section leaves both answers undefined.
INSTANTIATE_TEST_SUITE_P(Testi,
                         ParametriReportSezioniDoppiaSezione,
                         ::testing::Values(CasoSezioneDoppia{"1", "7", "2"},
                                           CasoSezioneDoppia{"2", "8", "2"},
                                           CasoSezioneDoppia{"3", "9", "3"},
                                           CasoSezioneDoppia{"4", "10", "3"},
                                           CasoSezioneDoppia{"01", "11", "2"},
                                           CasoSezioneDoppia{"02", "12", "2"},
                                           CasoSezioneDoppia{"03", "13", "3"},
                                           CasoSezioneDoppia{"04", "14", "3"},
                                           CasoSezioneDoppia{"#", "3", "4"},
                                           CasoSezioneDoppia{"*", "4", "5"},
                                           CasoSezioneDoppia{"**", "5", "5"},
                                           CasoSezioneDoppia{"***", "6", "5"},
                                           CasoSezioneDoppia{"#X", "2", "2"},
                                           CasoSezioneDoppia{"5", "1", "2"},
                                           CasoSezioneDoppia{"001", "1", "2"},
                                           CasoSezioneDoppia{"", "undef", "undef"}),
                         korvel::NomiCasi(&CasoSezioneDoppia::sezione));

TEST(ParametriReportSezioniDoppia, OwnCodeOverridesTheKind)
{
    // Section "1" alone would give view 2, as in the table above; the set's own view code must win
    // over it.
    ParametriReportSezioniDoppia p(S("VNOTES"), S("1"));
    EXPECT_EQ(p.GetVisualizzazione().GetValore(), ElementiReport::VisualizzazioneNote);
}

TEST(ParametriReportSezioniDoppia, VisualizzazioneFallsBackOnlyWithoutAKind)
{
    ParametriReportSezioniDoppia p;
    p.GetBase()->SetVisualizzazione(Vis(ElementiReport::VisualizzazioneIntestazione));
    EXPECT_EQ(TestoOpzione(p.GetVisualizzazione()), S("5"));
    // Kind 9 stands for section "3", whose view is 3. From here on the base's view 5 must no
    // longer show through.
    p.SetTipoSezione(TriStateInt(9));
    EXPECT_EQ(TestoOpzione(p.GetVisualizzazione()), S("3"));
}

TEST(ParametriReportSezioniDoppia, TipoSezioneFallsBackToTheBaseThenZero)
{
    ParametriReportSezioniDoppia p;
    // With neither an own nor a base kind the answer is a defined 0; an undefined one would print
    // as "undef".
    EXPECT_EQ(TestoOpzione(p.GetTipoSezione()), S("0"));
    p.GetBase()->SetTipoSezione(TriStateInt(8));
    EXPECT_EQ(TestoOpzione(p.GetTipoSezione()), S("8"));
    // The double-entry kind looks at the set's own section only, so the 8 in the base does not
    // reach it, while GetTipoSezione does return it.
    EXPECT_EQ(TestoOpzione(p.GetTipoSezioneDoppia()), S("undef"));
    p.SetTipoSezione(TriStateInt(4));
    EXPECT_EQ(TestoOpzione(p.GetTipoSezione()), S("4"));
    // Kind 4 is section "*", the first title level.
    EXPECT_EQ(p.GetLivelloTitolo(), 1);
}

TEST(ParametriReportSezioniDoppia, SetTipoSezioneSignalsOnlyForThePlainKinds)
{
    ParametriReportSezioniDoppia p;
    ContaDataChanged segnali(p);
    // The setter stores the kind as its section text, 12 becoming "02", and stays silent for this
    // double-entry kind.
    p.SetTipoSezione(TriStateInt(12));
    EXPECT_EQ(p.GetSezione(), S("02"));
    EXPECT_EQ(segnali.Conteggio(), 0);
    p.SetTipoSezione(TriStateInt(12)); // unchanged
    EXPECT_EQ(segnali.Conteggio(), 0);
    // Kind 3 is one of the plain kinds and raises the count to 1; the move to 14 afterwards must
    // leave it there, although the section changes again.
    p.SetTipoSezione(TriStateInt(3));
    EXPECT_EQ(p.GetSezione(), S("#"));
    EXPECT_EQ(segnali.Conteggio(), 1);
    p.SetTipoSezione(TriStateInt(14));
    EXPECT_EQ(p.GetSezione(), S("04"));
    EXPECT_EQ(segnali.Conteggio(), 1);
}

TEST(ParametriReportSezioniDoppia, SetVisualizzazioneDropsSnolistWithoutSignal)
{
    ParametriReportSezioniDoppia p(S("SNOLIST;VBALANCE;A"));
    ContaDataChanged segnali(p);
    // The new view code takes the place of VBALANCE and SNOLIST goes away, while the unrelated
    // code A survives.
    p.SetVisualizzazione(Vis(ElementiReport::VisualizzazioneContoEconomico));
    EXPECT_EQ(p.GetFlags(), S("VINCOME;A"));
    // An undefined view removes the view code altogether instead of writing a default one.
    p.SetVisualizzazione(Vis());
    EXPECT_EQ(p.GetFlags(), S("A"));
    EXPECT_EQ(segnali.Conteggio(), 0);
}

// --- Total-group codes ------------------------------------------------------

struct CasoGruppo
{
    const char *nome;
    // The codes of the set itself; the next field holds those of its base, where an empty text
    // means the base is not touched.
    const char *propri;
    const char *base;
    const char *atteso;
};

void PrintTo(const CasoGruppo &c, std::ostream *os)
{
    *os << '"' << c.nome << '"';
}

class ParametriReportSezioniDoppiaGP : public ::testing::TestWithParam<CasoGruppo>
{};

TEST_P(ParametriReportSezioniDoppiaGP, Reads)
{
    const CasoGruppo &c = GetParam();
    ParametriReportSezioniDoppia p(S(c.propri));
    if (*c.base)
        p.GetBase()->SetParametri(S(c.base));
    EXPECT_EQ(TestoOpzione(p.GetOpzioneGP()), S(c.atteso));
}

// The own code wins over the base: "GPB" over "GP0" gives 1. In "order" the answer is 2 although
// GP0 stands first, so position in the text does not decide. In "fallback" the own G1 is no
// total-group code, and the base's GPI answers with 2.
INSTANTIATE_TEST_SUITE_P(Codici,
                         ParametriReportSezioniDoppiaGP,
                         ::testing::Values(CasoGruppo{"GPB", "GPB", "GP0", "1"},
                                           CasoGruppo{"GPI", "GPI", "", "2"},
                                           CasoGruppo{"GP0", "GP0", "", "3"},
                                           CasoGruppo{"order", "GP0;GPI", "", "2"},
                                           CasoGruppo{"fallback", "G1", "GPI", "2"},
                                           CasoGruppo{"undefined", "", "", "undef"}),
                         korvel::NomiCasi(&CasoGruppo::nome));

TEST(ParametriReportSezioniDoppia, SetOpzioneGPIgnoresDefinednessAndSignals)
{
    ParametriReportSezioniDoppia p(S("GPB;G1"));
    ContaDataChanged segnali(p);
    // Only the value counts here: 3 is written as GP0 even from a TriStateInt marked undefined. G1
    // is a separate option and must not be taken for a total-group code when GPB is replaced.
    p.SetOpzioneGP(TriStateInt(3, true));
    EXPECT_EQ(p.GetFlags(), S("GP0;G1"));
    EXPECT_EQ(TestoOpzione(p.GetOpzioneG()), S("1"));
    // No code belongs to 7, so the old total-group code is removed and nothing replaces it.
    p.SetOpzioneGP(TriStateInt(7));
    EXPECT_EQ(p.GetFlags(), S("G1"));
    EXPECT_EQ(segnali.Conteggio(), 0);
}

// --- Base sets and copies -------------------------------------------------

TEST(ParametriReportSezioniDoppia, BaseSetKinds)
{
    ParametriReportSezioniDoppia p;
    EXPECT_NE(dynamic_cast<ParametriReportSezioniDoppia *>(p.GetBase()), nullptr);
    // The second text gives the base its codes, and this call leaves a base of the plain type.
    // That is why GPB is present there and yet the total group below reads as undefined.
    p.SetParametri(S("A"), S("GPB"));
    EXPECT_EQ(dynamic_cast<ParametriReportSezioniDoppia *>(p.GetBase()), nullptr);
    // A plain base set does not carry total groups.
    EXPECT_TRUE(p.GetOpzioneGP().IsIndefinito());
}

TEST(ParametriReportSezioniDoppia, CopyTurnsTheBaseChainDoubleEntry)
{
    ParametriReport plain(S("XL"), S("1"));
    // Builds a plain chain of three sets: XL with section "1", then XS, then GPI at the bottom.
    plain.GetBase()->SetParametri(S("XS"), S("GPI"));
    const ParametriReportSezioniDoppia copia(&plain);
    EXPECT_EQ(copia.GetFlags(), S("XL"));
    EXPECT_EQ(copia.GetSezione(), S("1"));
    EXPECT_TRUE(copia.GetVariabileFlags().IsModificato());
    ASSERT_TRUE(copia.HaBase());
    const ParametriReport *base = copia.GetBasePresente();
    EXPECT_NE(dynamic_cast<const ParametriReportSezioniDoppia *>(base), nullptr);
    ASSERT_NE(base->GetBasePresente(), nullptr);
    // The conversion has to reach the last level, because GPI sits there and a plain set would not
    // answer for it.
    EXPECT_NE(dynamic_cast<const ParametriReportSezioniDoppia *>(base->GetBasePresente()), nullptr);
    EXPECT_EQ(TestoOpzione(copia.GetOpzioneGP()), S("2"));
    EXPECT_EQ(TestoOpzione(copia.GetOpzioneXS()), S("true"));

    // Clona hands over ownership, so the result goes straight into a unique_ptr.
    std::unique_ptr<ParametriReport> clone(copia.Clona());
    EXPECT_NE(dynamic_cast<ParametriReportSezioniDoppia *>(clone.get()), nullptr);
    // Switching XS off in the clone's base must leave the copied set and the plain source as they
    // were, which holds only if the bases are duplicated and not shared.
    clone->GetBase()->SetOpzioneXS(TriStateBool(false));
    EXPECT_EQ(TestoOpzione(copia.GetOpzioneXS()), S("true"));
    EXPECT_EQ(plain.GetBase()->GetFlags(), S("XS"));

    ParametriReportSezioniDoppia assegnato;
    ContaDataChanged segnali(assegnato);
    // Assignment signals once for the whole change and gives the target a base object of its own.
    assegnato = copia;
    EXPECT_EQ(segnali.Conteggio(), 1);
    EXPECT_EQ(TestoOpzione(assegnato.GetOpzioneGP()), S("2"));
    EXPECT_NE(assegnato.GetBasePresente(), copia.GetBasePresente());

    // The cast names the pointer type and so selects the converting constructor; a null source
    // gives an empty set without a base.
    const ParametriReportSezioniDoppia daNull(static_cast<const ParametriReport *>(nullptr));
    EXPECT_TRUE(daNull.GetFlags().isEmpty());
    EXPECT_FALSE(daNull.HaBase());
}

TEST(ParametriReportSezioniDoppia, InheritedOptionsWorkAsInThePlainSet)
{
    ParametriReportSezioniDoppia p(S("ZE"));
    p.GetBase()->SetParametri(S("XA;XE;NOXL"));
    EXPECT_EQ(TestoOpzione(p.GetOpzioneXA()), S("false"));
    EXPECT_EQ(TestoOpzione(p.GetOpzioneXE()), S("false"));
    // Dropping NOXL from the base brings XA back. XE stays false both times, so the base's XE does
    // not count while the set itself holds ZE.
    p.GetBase()->SetParametri(S("XA;XE"));
    EXPECT_EQ(TestoOpzione(p.GetOpzioneXA()), S("true"));
    EXPECT_EQ(TestoOpzione(p.GetOpzioneXE()), S("false"));
}

TEST(ParametriReportSezioniDoppia, SectionKindList)
{
    const ListaContCampo tipi = ParametriReportSezioniDoppia().GetTipiSezione();
    // The two arrays run in parallel and fix the list order, which is not numeric: "*" with 4
    // comes first and "#X" with 2 last. Kind 6, section "***", is readable but not offered in the
    // list.
    const char *testi[] = {"*", "**", "1", "2", "3", "4", "01", "02", "03", "04", "#", "#X"};
    const int numeri[] = {4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 3, 2};
    // Stops the test on a wrong length, before the loop indexes the list.
    ASSERT_EQ(tipi.Count(), 12);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(tipi.At(i).GetInt(1), numeri[i]);
        EXPECT_EQ(tipi.At(i).GetValore(2), S(testi[i]));
        EXPECT_FALSE(tipi.At(i).GetValore(3).isEmpty());
    }
    EXPECT_TRUE(ParametriReportSezioniDoppia().GetElencoAggiuntivo1().IsEmpty());
}

} // namespace
