#include "base/table/rigalist.h"
#include "system/contcampo.h"
#include "tests/support/qstringprinter.h"

#include <QDomDocument>

#include <gtest/gtest.h>

#include <ostream>
#include "tests/support/casename.h"

namespace {

QString S(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QString Valore(const RigaList &lista, const char *k1, const char *k2, const char *k3)
{
    QString valore;
    lista.GetValoreChiavi(valore, S(k1), S(k2), S(k3));
    return valore;
}

TEST(RigaListChiavi, same_value_twice_appends_once)
{
    RigaList lista;
    EXPECT_TRUE(lista.ScriviValoreChiavi(S("10"), S("Base"), S("Print"), S("Margin")));
    EXPECT_FALSE(lista.ScriviValoreChiavi(S("10"), S("Base"), S("Print"), S("Margin")));
    ASSERT_EQ(lista.Count(), 1);
    EXPECT_EQ(lista.At(0).id, 1);
    EXPECT_EQ(Valore(lista, "Base", "Print", "Margin"), S("10"));

    EXPECT_TRUE(lista.ScriviValoreChiavi(S("12"), S("Base"), S("Print"), S("Margin")));
    EXPECT_EQ(lista.Count(), 1);
    EXPECT_EQ(Valore(lista, "Base", "Print", "Margin"), S("12"));
}

TEST(RigaListChiavi, sub_keys_address_separate_rows)
{
    RigaList lista;
    lista.ScriviValoreChiavi(S("a"), S("S"), QString(), QString());
    lista.ScriviValoreChiavi(S("b"), S("S"), S("T"), QString());
    lista.ScriviValoreChiavi(S("c"), S("S"), S("T"), S("K"));
    lista.ScriviValoreChiavi(S("d"), S("S"), S("U"), S("K"));
    EXPECT_EQ(lista.Count(), 4);

    EXPECT_EQ(Valore(lista, "S", "", ""), S("a"));
    EXPECT_EQ(Valore(lista, "S", "T", ""), S("b"));
    EXPECT_EQ(Valore(lista, "S", "T", "K"), S("c"));
    EXPECT_EQ(Valore(lista, "S", "U", "K"), S("d"));
    EXPECT_TRUE(lista.EsisteChiavi(S("S"), S("T"), S("K"), QString()));
    EXPECT_FALSE(lista.EsisteChiavi(S("S"), S("T"), S("K"), S("x")));
    EXPECT_FALSE(lista.EsisteChiavi(S("S"), S("V"), QString(), QString()));
}

TEST(RigaListChiavi, missing_keys_read_as_defaults)
{
    RigaList lista;
    lista.ScriviValoreChiavi(S("7"), S("S"), S("T"), S("K"));

    QString testo = S("stale");
    EXPECT_FALSE(lista.GetValoreChiavi(testo, S("S"), S("T"), S("missing")));
    EXPECT_TRUE(testo.isEmpty());
    testo = S("stale");
    EXPECT_FALSE(lista.GetValoreChiavi(testo, QString(), S("T"), S("K")));
    EXPECT_TRUE(testo.isEmpty());

    int intero = 5;
    EXPECT_FALSE(lista.GetValoreChiaviInt(intero, S("S"), S("T"), S("missing")));
    EXPECT_EQ(intero, 0);
    long lungo = 5;
    EXPECT_FALSE(lista.GetValoreChiaviLong(lungo, S("S"), S("T"), S("missing")));
    EXPECT_EQ(lungo, 0);
    bool vero = true;
    EXPECT_FALSE(lista.GetValoreChiaviBool(vero, S("S"), S("T"), S("missing")));
    EXPECT_FALSE(vero);
}

TEST(RigaListChiavi, typed_values)
{
    RigaList lista;
    EXPECT_TRUE(lista.ScriviValoreChiaviInt(-42, S("S"), S("T"), S("Int")));
    EXPECT_TRUE(lista.ScriviValoreChiavi(S("0"), S("S"), S("T"), S("Zero")));

    int intero = 0;
    EXPECT_TRUE(lista.GetValoreChiaviInt(intero, S("S"), S("T"), S("Int")));
    EXPECT_EQ(intero, -42);
    long lungo = 0;
    EXPECT_TRUE(lista.GetValoreChiaviLong(lungo, S("S"), S("T"), S("Int")));
    EXPECT_EQ(lungo, -42L);
    bool vero = false;
    EXPECT_TRUE(lista.GetValoreChiaviBool(vero, S("S"), S("T"), S("Zero")));
    EXPECT_TRUE(vero);
}

TEST(RigaListChiavi, empty_value_drops_the_value_but_keeps_the_row)
{
    RigaList lista;
    lista.ScriviValoreChiavi(S("on"), S("S"), S("T"), S("Flag"));

    EXPECT_TRUE(lista.ScriviValoreChiavi(QString(), S("S"), S("T"), S("Flag")));

    ASSERT_EQ(lista.Count(), 1);
    EXPECT_FALSE(lista.At(0).campiDati.HasValore(RigaList::NcdValoreChiavi));
    QString testo;
    EXPECT_TRUE(lista.GetValoreChiavi(testo, S("S"), S("T"), S("Flag")));
    EXPECT_TRUE(testo.isEmpty());
    bool vero = true;
    EXPECT_TRUE(lista.GetValoreChiaviBool(vero, S("S"), S("T"), S("Flag")));
    EXPECT_FALSE(vero);
}

TEST(RigaListChiavi, empty_key1_is_refused)
{
    RigaList lista;
    EXPECT_FALSE(lista.ScriviValoreChiavi(S("v"), QString(), S("T"), S("K")));
    ContCampo campi;
    campi.SetValore(5, S("payload"));
    EXPECT_FALSE(lista.ScriviContCampoChiavi(campi));
    EXPECT_FALSE(lista.ScriviContCampoChiavi(campi, QString(), S("T"), S("K")));
    EXPECT_FALSE(lista.EsisteChiavi(QString(), QString(), QString(), QString()));
    EXPECT_EQ(lista.Count(), 0);
}

TEST(RigaListChiavi, row_with_key4_is_invisible_to_value_operations)
{
    RigaList lista;
    ContCampo campi;
    campi.SetValore(RigaList::NcdChiave4, S("extra"));
    campi.SetValore(RigaList::NcdValoreChiavi, S("hidden"));
    ASSERT_TRUE(lista.ScriviContCampoChiavi(campi, S("S"), S("T"), S("K")));

    QString testo;
    EXPECT_FALSE(lista.GetValoreChiavi(testo, S("S"), S("T"), S("K")));
    EXPECT_TRUE(lista.EsisteChiavi(S("S"), S("T"), S("K"), S("extra")));

    EXPECT_TRUE(lista.ScriviValoreChiavi(S("plain"), S("S"), S("T"), S("K")));
    EXPECT_EQ(lista.Count(), 2);
    EXPECT_EQ(Valore(lista, "S", "T", "K"), S("plain"));
}

TEST(RigaListChiavi, record_form_round_trip_returns_payload_only)
{
    RigaList lista;
    ContCampo record;
    record.SetValore(1, S("Cash"));
    record.SetValore(7, S("12.50"));
    ASSERT_TRUE(lista.ScriviContCampoChiavi(record, S("PREFERITI"), S("Report"), S("Mine")));
    EXPECT_FALSE(lista.ScriviContCampoChiavi(record, S("PREFERITI"), S("Report"), S("Mine")));

    ContCampo letto;
    letto.SetValore(99, S("stale"));
    ASSERT_TRUE(lista.GetContCampoChiavi(letto, S("PREFERITI"), S("Report"), S("Mine")));
    EXPECT_EQ(letto, record);

    ContCampo conChiavi;
    conChiavi.SetValore(RigaList::NcdChiave1, S("PREFERITI"));
    conChiavi.SetValore(RigaList::NcdChiave2, S("Report"));
    conChiavi.SetValore(RigaList::NcdChiave3, S("Mine"));
    conChiavi.SetValore(3, S("dropped before the lookup"));
    ASSERT_TRUE(lista.LeggiRigaChiavi(conChiavi));
    EXPECT_EQ(conChiavi.GetValore(RigaList::NcdChiave1), S("PREFERITI"));
    EXPECT_EQ(conChiavi.GetValore(7), S("12.50"));
    EXPECT_FALSE(conChiavi.HasValore(3));

    EXPECT_FALSE(lista.GetContCampoChiavi(letto, S("PREFERITI"), S("Report"), S("Other")));
    EXPECT_TRUE(letto.IsEmpty());
}

struct RimuoviCase
{
    const char *k1;
    const char *k2;
    const char *k3;
    bool risultato;
    int righeRimaste;
};

void PrintTo(const RimuoviCase &c, std::ostream *os)
{
    *os << '"' << c.k1 << "\" \"" << c.k2 << "\" \"" << c.k3 << '"';
}

class RigaListRimuoviChiavi : public ::testing::TestWithParam<RimuoviCase>
{};

TEST_P(RigaListRimuoviChiavi, removes_matching_rows)
{
    const RimuoviCase &c = GetParam();
    RigaList lista;
    lista.ScriviValoreChiavi(S("1"), S("A"), QString(), QString());
    lista.ScriviValoreChiavi(S("2"), S("A"), S("X"), S("K"));
    lista.ScriviValoreChiavi(S("3"), S("A"), S("X"), S("L"));
    lista.ScriviValoreChiavi(S("4"), S("A"), S("Y"), S("K"));
    lista.ScriviValoreChiavi(S("5"), S("B"), S("X"), S("K"));

    EXPECT_EQ(lista.RimuoviChiavi(S(c.k1), S(c.k2), S(c.k3)), c.risultato);
    EXPECT_EQ(lista.Count(), c.righeRimaste);
}

constexpr RimuoviCase kRimuovi[] = {
    {"A", "", "", true, 1},
    {"A", "X", "", true, 3},
    {"A", "X", "K", true, 4},
    {"C", "", "", true, 5},
    {"A", "", "K", false, 5},
    {"", "X", "K", false, 5},
};
INSTANTIATE_TEST_SUITE_P(Chiavi, RigaListRimuoviChiavi, ::testing::ValuesIn(kRimuovi),
                         korvel::NomiValori());

TEST(RigaListChiavi, set_from_other_list_copies_matching_rows)
{
    RigaList sorgente;
    sorgente.ScriviValoreChiavi(S("1"), S("A"), S("X"), S("K"));
    sorgente.ScriviValoreChiavi(S("2"), S("A"), S("Y"), S("K"));
    sorgente.ScriviValoreChiavi(S("3"), S("B"), S("X"), S("K"));

    RigaList lista;
    lista.ScriviValoreChiavi(S("old"), S("A"), S("X"), S("K"));
    EXPECT_TRUE(lista.SetValoreChiavi(sorgente, S("A"), S("X"), QString()));
    EXPECT_EQ(lista.Count(), 1);
    EXPECT_EQ(Valore(lista, "A", "X", "K"), S("1"));
    EXPECT_FALSE(lista.SetValoreChiavi(sorgente, S("A"), S("X"), QString()));

    EXPECT_FALSE(lista.SetValoreChiavi(sorgente, QString(), S("X"), QString()));
    EXPECT_FALSE(lista.SetValoreChiavi(sorgente, S("A"), QString(), S("K")));

    EXPECT_TRUE(lista.SetValoreChiavi(sorgente, QString(), QString(), QString()));
    EXPECT_EQ(lista.Count(), 3);
    EXPECT_EQ(Valore(lista, "B", "X", "K"), S("3"));
}

TEST(RigaListChiavi, update_takes_changed_rows_and_adds_none)
{
    RigaList lista;
    lista.ScriviValoreChiavi(S("1"), S("A"), S("X"), S("K"));
    lista.ScriviValoreChiavi(S("2"), S("A"), S("Y"), S("K"));
    RigaList altra;
    altra.ScriviValoreChiavi(S("2"), S("A"), S("Y"), S("K"));
    altra.ScriviValoreChiavi(S("new"), S("A"), S("X"), S("K"));
    altra.ScriviValoreChiavi(S("only there"), S("Z"), QString(), QString());

    EXPECT_TRUE(lista.AggiornaDaChiavi(altra));
    EXPECT_EQ(lista.Count(), 2);
    EXPECT_EQ(Valore(lista, "A", "X", "K"), S("new"));
    EXPECT_EQ(Valore(lista, "A", "Y", "K"), S("2"));
    EXPECT_FALSE(lista.AggiornaDaChiavi(altra));
}

TEST(RigaListChiavi, xml_value_round_trip)
{
    QDomDocument scritto;
    QDomElement radice = scritto.createElement(S("vista"));
    radice.setAttribute(S("n"), 3);
    radice.appendChild(scritto.createElement(S("colonna")));
    scritto.appendChild(radice);

    RigaList lista;
    ASSERT_TRUE(lista.ScriviValoreChiaviXml(scritto, S("S"), S("T"), S("Xml")));
    EXPECT_TRUE(Valore(lista, "S", "T", "Xml").contains(S("\n   <colonna/>")));

    QDomDocument letto;
    ASSERT_TRUE(lista.GetValoreChiaviXml(letto, S("S"), S("T"), S("Xml")));
    EXPECT_EQ(letto.documentElement().tagName(), S("vista"));
    EXPECT_EQ(letto.documentElement().attribute(S("n")), S("3"));
    EXPECT_FALSE(letto.documentElement().firstChildElement(S("colonna")).isNull());

    EXPECT_FALSE(lista.GetValoreChiaviXml(letto, S("S"), S("T"), S("Missing")));
    EXPECT_TRUE(letto.documentElement().isNull());
}

} // namespace
