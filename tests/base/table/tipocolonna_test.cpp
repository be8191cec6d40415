#include "base/table/tipocolonna.h"

#include "base/table/columntexts.h"
#include "system/langmodule.h"
#include "system/textdef.h"

#include <QDomDocument>
#include <QHash>
#include <QStringList>
#include <QTranslator>
#include <QVariant>

#include <gtest/gtest.h>

#include <functional>

namespace {

QString U(const char *text)
{
    return QString::fromUtf8(text);
}

TipoDefCampo Tipo(int tipo, int decimali = 0)
{
    TipoDefCampo t(tipo);
    t.arrotondamento.SetDecimals(decimali);
    return t;
}

TipoColonna RoundTrip(const TipoColonna &colonna)
{
    TipoColonna letta;
    letta.FromXml(colonna.ToXml());
    return letta;
}

QDomElement Parse(const char *xml)
{
    QDomDocument doc;
    EXPECT_TRUE(doc.setContent(U(xml)));
    return doc.documentElement();
}

class MapTranslator : public QTranslator
{
public:
    explicit MapTranslator(QHash<QString, QString> texts)
        : m_texts(std::move(texts))
    {}
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return m_texts.value(QString::fromUtf8(source));
    }

private:
    QHash<QString, QString> m_texts;
};

TextDef Definizione(const char *source)
{
    TextDef def;
    def.SetContext("ColonneTest");
    def.SetSource(source);
    def.SetKey("TEST");
    return def;
}

} // namespace

TEST(TipoColonna, DefaultsAndFailedLookupColumn)
{
    const TipoColonna c;
    EXPECT_TRUE(c.IsValid());
    EXPECT_TRUE(c.IsVisible());
    EXPECT_FALSE(c.IsExcludeFromPrint());
    EXPECT_FALSE(c.IsUserProtetto());
    EXPECT_EQ(c.GetTipoCampo(), TipoDefCampo::TESTO);
    EXPECT_EQ(c.GetDecimaliMemorizzati(), 2);
    EXPECT_EQ(c.GetAllineamento(), TipoColonna::SINISTRA);
    EXPECT_EQ(c.GetNrCampoDati(), 0);
    EXPECT_EQ(c.GetLarghezza(), 0);
    EXPECT_TRUE(c.GetNomeCampo().isEmpty());
    EXPECT_EQ(TipoColonna(true), c);

    const TipoColonna vuota(false);
    EXPECT_FALSE(vuota.IsValid());
    EXPECT_FALSE(vuota.IsVisible());
    EXPECT_TRUE(vuota.IsExcludeFromPrint());
    EXPECT_TRUE(vuota.IsUserProtetto());
    EXPECT_TRUE(vuota.IsDiSistema());
    EXPECT_TRUE(vuota.IsDiSistemaProtetto());
    EXPECT_EQ(vuota.GetNrCampoDati(), 0);
}

TEST(TipoColonna, WidthAndAlignmentFollowTheFieldType)
{
    struct Case
    {
        int tipo;
        int larghezza;
        int allineamento;
    };
    const Case cases[] = {
        {TipoDefCampo::TESTO, 400, TipoColonna::SINISTRA},
        {TipoDefCampo::NUMERO, 250, TipoColonna::DESTRA},
        {TipoDefCampo::IMPORTO, 250, TipoColonna::DESTRA},
        {TipoDefCampo::DATA, 200, TipoColonna::DESTRA},
        {TipoDefCampo::ORA, 120, TipoColonna::DESTRA},
        {TipoDefCampo::VEROFALSO, 100, TipoColonna::DESTRA},
        {TipoDefCampo::DATAORA, 400, TipoColonna::DESTRA},
        {TipoDefCampo::HTML, 400, TipoColonna::SINISTRA},
        {TipoDefCampo::MIME, 400, TipoColonna::SINISTRA},
        {20, 400, TipoColonna::DESTRA},
    };
    for (const Case &c : cases) {
        const TipoColonna colonna(U("Col"), 7, TipoDefCampo(c.tipo));
        EXPECT_EQ(colonna.GetLarghezza(), c.larghezza) << c.tipo;
        EXPECT_EQ(colonna.GetAllineamento(), c.allineamento) << c.tipo;
        EXPECT_EQ(colonna.GetTipoCampo(), c.tipo);
    }
    EXPECT_EQ(TipoColonna(U("Col"), 7, TipoDefCampo(TipoDefCampo::DATA), 333).GetLarghezza(), 333);
}

TEST(TipoColonna, NameTextGivesIdentifiersHeaderAndDescription)
{
    const TipoColonna c(U("Due date"), 4100, TipoDefCampo(TipoDefCampo::DATA));
    EXPECT_EQ(c.GetNomeCampo(), U("DueDate"));
    EXPECT_EQ(c.GetNomeCampoXML(), U("DueDate"));
    EXPECT_EQ(c.GetIntestazione1(), U("Due date"));
    EXPECT_EQ(c.GetDescrizione(), U("Due date"));
    EXPECT_EQ(c.GetNrCampoDati(), 4100);

    TipoColonna nomi;
    nomi.SetNomeCampo(U("Account number"));
    nomi.SetNomeCampoXML(U("account id"));
    EXPECT_EQ(nomi.GetNomeCampo(), U("AccountNumber"));
    EXPECT_EQ(nomi.GetNomeCampoXML(), U("AccountId"));
}

TEST(ColumnTexts, SplitsTheDefinitionAndKeepsTheXmlNameUntranslated)
{
    const ColumnTexts inglese(Definizione("RowId;Id;Row Id"), nullptr);
    EXPECT_EQ(inglese.nome, U("RowId"));
    EXPECT_EQ(inglese.nomeXML, U("RowId"));
    EXPECT_EQ(inglese.intestazione, U("Id"));
    EXPECT_EQ(inglese.descrizione, U("Row Id"));

    const ColumnTexts senzaIntestazione(Definizione("Name;;Description"), nullptr);
    EXPECT_EQ(senzaIntestazione.intestazione, U("Name"));
    EXPECT_EQ(senzaIntestazione.descrizione, U("Description"));

    const ColumnTexts soloNome(Definizione("Amount"), nullptr);
    EXPECT_EQ(soloNome.intestazione, U("Amount"));
    EXPECT_TRUE(soloNome.descrizione.isEmpty());

    const LangModule italiano(
        new MapTranslator({{U("Due date;Due;Date of payment"), U("Data scadenza;Scad.;")}}),
        U("test_it.qm"));
    const ColumnTexts tradotto(Definizione("Due date;Due;Date of payment"), &italiano);
    EXPECT_EQ(tradotto.nome, U("DataScadenza"));
    EXPECT_EQ(tradotto.nomeXML, U("DueDate"));
    EXPECT_EQ(tradotto.intestazione, U("Scad."));
    EXPECT_TRUE(tradotto.descrizione.isEmpty());

    const TipoColonna colonna(tradotto, 4096, TipoDefCampo(TipoDefCampo::DATA));
    EXPECT_EQ(colonna.GetNomeCampo(), U("DataScadenza"));
    EXPECT_EQ(colonna.GetNomeCampoXML(), U("DueDate"));
    EXPECT_EQ(colonna.GetIntestazione1(), U("Scad."));
    EXPECT_EQ(colonna.GetLarghezza(), 200);
    EXPECT_EQ(colonna.GetAllineamento(), TipoColonna::DESTRA);
}

TEST(TipoColonna, SetAttributoSetsTheNumberedField)
{
    using Lettore = std::function<QString(const TipoColonna &)>;
    auto b = [](bool v) {
        return v ? U("1") : QString();
    };
    auto n = [](int v) {
        return QString::number(v);
    };
    struct Case
    {
        int nr;
        const char *testo;
        Lettore lettore;
        const char *atteso;
    };
    const Case cases[] = {
        {1, "Head", [](const TipoColonna &c) { return c.GetIntestazione1(); }, "Head"},
        {2, "Line 2", [](const TipoColonna &c) { return c.GetIntestazione2(); }, "Line 2"},
        {3, "Longer", [](const TipoColonna &c) { return c.GetDescrizione(); }, "Longer"},
        {4, "my field", [](const TipoColonna &c) { return c.GetNomeCampo(); }, "MyField"},
        {5, "xml name", [](const TipoColonna &c) { return c.GetNomeCampoXML(); }, "XmlName"},
        {6, "", [b](const TipoColonna &c) { return b(c.IsVisible()); }, ""},
        {6, "0", [b](const TipoColonna &c) { return b(c.IsVisible()); }, "1"},
        {7, "x", [b](const TipoColonna &c) { return b(c.IsWordWrap()); }, "1"},
        {8, "1124", [n](const TipoColonna &c) { return n(c.GetStileNr()); }, "1124"},
        {10, "1", [b](const TipoColonna &c) { return b(c.IsDiSistemaProtetto()); }, "1"},
        {10, "0", [b](const TipoColonna &c) { return b(c.IsDiSistemaProtetto()); }, ""},
        {11, "2", [b](const TipoColonna &c) { return b(c.IsVersionProtetto()); }, "1"},
        {12, "0", [b](const TipoColonna &c) { return b(c.GetDefCampo().maiuscolo); }, "1"},
        {13, "A", [](const TipoColonna &c) { return c.GetDefCampo().valoreMin; }, "A"},
        {14, "Z", [](const TipoColonna &c) { return c.GetDefCampo().valoreMax; }, "Z"},
        {15, "1", [b](const TipoColonna &c) { return b(c.IsExcludeFromPrint()); }, "1"},
        {16, "3", [n](const TipoColonna &c) { return n(c.GetDefCampo().lunghezzaMinima); }, "3"},
        {17, "12", [n](const TipoColonna &c) { return n(c.GetDefCampo().lunghezzaMax); }, "12"},
        {18, "#,##0.00", [](const TipoColonna &c) { return c.GetFormato(); }, "#,##0.00"},
        {19, "321", [n](const TipoColonna &c) { return n(c.GetLarghezza()); }, "321"},
        {101, "x", [](const TipoColonna &c) { return c.GetAttributo(101); }, "x"},
        {32700, "y", [](const TipoColonna &c) { return c.GetAttributo(32700); }, "y"},
    };
    for (const Case &c : cases) {
        TipoColonna colonna(U("Col"), 10, TipoDefCampo(TipoDefCampo::TESTO));
        colonna.SetAttributo(c.nr, U(c.testo));
        EXPECT_EQ(c.lettore(colonna), U(c.atteso)) << c.nr << " " << c.testo;
    }
}

TEST(TipoColonna, SetAttributoIgnoresUnknownNumbersAndRemovesEmptyAttributes)
{
    const TipoColonna originale(U("Col"), 10, Tipo(TipoDefCampo::IMPORTO, 2));
    for (int nr : {-1, 0, 9, 20, 50, 100, 32701}) {
        TipoColonna colonna = originale;
        colonna.SetAttributo(nr, U("5"));
        EXPECT_EQ(colonna, originale) << nr;
    }
    TipoColonna colonna = originale;
    colonna.SetAttributo(101, U("x"));
    EXPECT_NE(colonna, originale);
    colonna.SetAttributo(101, QString());
    EXPECT_TRUE(colonna.GetAttributo(101).isEmpty());
    EXPECT_TRUE(colonna.GetAttributi().IsEmpty());
}

TEST(TipoColonna, CopiaAttributiPresentazioneKeepsNamesNcdAndType)
{
    TipoColonna sorgente(U("Source"), 20, TipoDefCampo(TipoDefCampo::DATA), 111);
    sorgente.SetIntestazione2(U("h2"));
    sorgente.SetFormato(U("dd.MM"));
    sorgente.SetStileNr(1100);
    sorgente.SetAttributo(150, U("a"));
    sorgente.SetAllineamento(TipoColonna::CENTRO);
    sorgente.SetLarghezzaPercentuale(12);
    sorgente.SetUserProtetto(true);
    sorgente.SetVisible(false);
    sorgente.SetWordWrap(true);

    const TipoColonna bersaglio(U("Target"), 30, Tipo(TipoDefCampo::IMPORTO, 2));
    for (bool conVisibilita : {false, true}) {
        TipoColonna c = bersaglio;
        c.CopiaAttributiPresentazione(sorgente, conVisibilita);
        EXPECT_EQ(c.GetIntestazione1(), U("Source"));
        EXPECT_EQ(c.GetIntestazione2(), U("h2"));
        EXPECT_EQ(c.GetDescrizione(), U("Source"));
        EXPECT_EQ(c.GetFormato(), U("dd.MM"));
        EXPECT_EQ(c.GetStileNr(), 1100);
        EXPECT_EQ(c.GetAttributo(150), U("a"));
        EXPECT_EQ(c.GetAllineamento(), TipoColonna::CENTRO);
        EXPECT_EQ(c.GetLarghezzaPercentuale(), 12.0);
        EXPECT_EQ(c.GetLarghezza(), 111);
        EXPECT_TRUE(c.IsUserProtetto());
        EXPECT_EQ(c.IsVisible(), !conVisibilita);
        EXPECT_FALSE(c.IsWordWrap());
        EXPECT_EQ(c.GetNomeCampo(), U("Target"));
        EXPECT_EQ(c.GetNrCampoDati(), 30);
        EXPECT_EQ(c.GetTipoCampo(), TipoDefCampo::IMPORTO);
    }
}

TEST(TipoColonna, SpecialTypes)
{
    for (int tipo : {0, 1, 2, 3, 4, 5, 6, 8, 19, 22, 24})
        EXPECT_FALSE(TipoColonna(U("c"), 1, TipoDefCampo(tipo)).IsTipoSpeciale()) << tipo;
    for (int tipo : {7, 20, 21, 23})
        EXPECT_TRUE(TipoColonna(U("c"), 1, TipoDefCampo(tipo)).IsTipoSpeciale()) << tipo;
}

TEST(TipoColonna, TravelsInAQVariant)
{
    EXPECT_NE(QMetaType::type("TipoColonna"), 0);
    const TipoColonna c(U("Col"), 12, TipoDefCampo(TipoDefCampo::NUMERO));
    const QVariant v = QVariant::fromValue(c);
    EXPECT_EQ(v.userType(), QMetaType::type("TipoColonna"));
    EXPECT_EQ(v.value<TipoColonna>(), c);
}

// Each case changes one field written in the column element.
struct XmlCase
{
    const char *nome;
    std::function<void(TipoColonna &)> cambia;
};

class TipoColonnaXml : public ::testing::TestWithParam<XmlCase>
{};

TEST_P(TipoColonnaXml, RoundTripKeepsTheField)
{
    TipoColonna colonna(U("Base"), 4096, TipoDefCampo(TipoDefCampo::TESTO));
    GetParam().cambia(colonna);
    const TipoColonna letta = RoundTrip(colonna);
    EXPECT_EQ(letta, colonna) << GetParam().nome;
    EXPECT_NE(colonna, TipoColonna(U("Base"), 4096, TipoDefCampo(TipoDefCampo::TESTO)))
        << GetParam().nome << " changes nothing";
}

const XmlCase kXmlCases[] = {
    {"nomeCampo",
     [](TipoColonna &c) {
         c.SetNomeCampo(U("Other"));
     }},
    {"csNomeCampoXML",
     [](TipoColonna &c) {
         c.SetNomeCampoXML(U("OtherXml"));
     }},
    {"intestazione1",
     [](TipoColonna &c) {
         c.SetIntestazione1(U("H <1> & \"x\""));
     }},
    {"intestazione2",
     [](TipoColonna &c) {
         c.SetIntestazione2(U("H2"));
     }},
    {"descrizione",
     [](TipoColonna &c) {
         c.SetDescrizione(U("Desc\u00e8"));
     }},
    {"formato",
     [](TipoColonna &c) {
         c.SetFormato(U("#,##0.00"));
     }},
    {"allineamento",
     [](TipoColonna &c) {
         c.SetAllineamento(TipoColonna::CENTRO);
     }},
    {"cancellata",
     [](TipoColonna &c) {
         c.SetCancellata(true);
     }},
    {"defCampo",
     [](TipoColonna &c) {
         c.SetDefCampo(Tipo(TipoDefCampo::ORA));
     }},
    {"defCampo Amount 4",
     [](TipoColonna &c) {
         c.SetDefCampo(Tipo(TipoDefCampo::IMPORTO, 4));
     }},
    {"defCampo Html",
     [](TipoColonna &c) {
         c.SetDefCampo(Tipo(TipoDefCampo::HTML));
     }},
    {"defCampoDecimali",
     [](TipoColonna &c) {
         c.SetDefCampo(Tipo(TipoDefCampo::NUMERO, 0));
     }},
    {"diSistema",
     [](TipoColonna &c) {
         c.SetDiSistema(true);
     }},
    {"diSistemaProtetto",
     [](TipoColonna &c) {
         c.SetDiSistemaProtetto(true);
     }},
    {"largUnit",
     [](TipoColonna &c) {
         c.SetLarghezza(1234);
     }},
    {"nrCampoDati",
     [](TipoColonna &c) {
         c.SetNrCampoDati(32700);
     }},
    {"userProtetto",
     [](TipoColonna &c) {
         c.SetUserProtetto(true);
     }},
    {"versionProtetto",
     [](TipoColonna &c) {
         c.SetVersionProtetto(true);
     }},
    {"visibile",
     [](TipoColonna &c) {
         c.SetVisible(false);
     }},
    {"wordWrap",
     [](TipoColonna &c) {
         c.SetWordWrap(true);
     }},
    {"stileNr",
     [](TipoColonna &c) {
         c.SetStileNr(1024 + 120);
     }},
    {"excludeFromPrint",
     [](TipoColonna &c) {
         c.SetExcludeFromPrint(true);
     }},
    {"valid",
     [](TipoColonna &c) {
         c.SetValid(false);
     }},
    {"largPercentuale",
     [](TipoColonna &c) {
         c.SetLarghezzaPercentuale(33);
     }},
    {"largPercentuale fraction",
     [](TipoColonna &c) {
         c.SetLarghezzaPercentuale(12.5);
     }},
    {"ContCampo",
     [](TipoColonna &c) {
         c.SetAttributo(101, U("a"));
         c.SetAttributo(4000, U("b;c"));
     }},
};

INSTANTIATE_TEST_SUITE_P(
    Attributi,
    TipoColonnaXml,
    ::testing::ValuesIn(kXmlCases),
    [](const ::testing::TestParamInfo<XmlCase> &info) {
        return QString::fromUtf8(info.param.nome).remove(QLatin1Char(' ')).toStdString();
    });

TEST(TipoColonnaXmlForm, ElementNamesOrderAndValueForms)
{
    TipoColonna c(U("Col"), 42, Tipo(TipoDefCampo::IMPORTO, 2));
    c.SetWordWrap(true);
    const QDomDocument doc = c.ToXml();
    const QDomElement el = doc.documentElement();
    EXPECT_EQ(el.tagName(), U("tipoColonna"));
    EXPECT_TRUE(doc.doctype().name().isEmpty());
    EXPECT_EQ(el.attribute(U("nrCampoDati")), U("42"));

    QStringList nomi;
    for (QDomElement e = el.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        nomi << e.tagName();
    const QStringList attesi = U("nomeCampo csNomeCampoXML intestazione1 intestazione2 "
                                 "descrizione formato allineamento cancellata defCampo "
                                 "defCampoDecimali diSistema diSistemaProtetto largUnit "
                                 "userProtetto versionProtetto visibile wordWrap stileNr "
                                 "excludeFromPrint valid largPercentuale ContCampo")
                                   .split(QLatin1Char(' '));
    EXPECT_EQ(nomi, attesi);

    EXPECT_EQ(el.firstChildElement(U("wordWrap")).text(), U("1"));
    EXPECT_FALSE(el.firstChildElement(U("cancellata")).hasChildNodes());
    EXPECT_FALSE(el.firstChildElement(U("largPercentuale")).hasChildNodes());
    EXPECT_EQ(el.firstChildElement(U("defCampo")).text(), U("2"));
    EXPECT_EQ(el.firstChildElement(U("defCampoDecimali")).text(), U("2"));
    EXPECT_EQ(el.firstChildElement(U("allineamento")).text(), U("1"));
}

TEST(TipoColonnaXmlForm, FurtherTextsAreNotWritten)
{
    TipoColonna c(U("Col"), 42, Tipo(TipoDefCampo::TESTO));
    c.SetTestoExtra(0, U("a"));
    c.SetTestoExtra(3, U("d"));
    EXPECT_EQ(c.GetTestoExtra(3), U("d"));
    EXPECT_TRUE(c.GetTestoExtra(4).isEmpty());
    const TipoColonna letta = RoundTrip(c);
    EXPECT_TRUE(letta.GetTestoExtra(0).isEmpty());
    EXPECT_TRUE(letta.GetTestoExtra(3).isEmpty());
    c.SetTestoExtra(0, QString());
    c.SetTestoExtra(3, QString());
    EXPECT_EQ(letta, c);
}

TEST(TipoColonnaXmlForm, MissingElementsKeepValuesButTheFieldTypeIsRebuilt)
{
    TipoColonna c(U("Col"), 42, Tipo(TipoDefCampo::IMPORTO, 3));
    c.SetAttributo(TipoColonna::ATTR_VALOREMAX, U("100"));
    c.SetIntestazione2(U("keep"));
    c.SetVisible(false);
    c.SetAttributo(200, U("kept"));
    c.FromXml(Parse("<tipoColonna nrCampoDati='7'><nomeCampo>New</nomeCampo>"
                    "<unknown>x</unknown></tipoColonna>"));
    EXPECT_EQ(c.GetNrCampoDati(), 7);
    EXPECT_EQ(c.GetNomeCampo(), U("New"));
    EXPECT_EQ(c.GetIntestazione2(), U("keep"));
    EXPECT_FALSE(c.IsVisible());
    EXPECT_EQ(c.GetAttributo(200), U("kept"));
    // No "defCampo": a Text type with default bounds and the stored decimals.
    EXPECT_EQ(c.GetTipoCampo(), TipoDefCampo::TESTO);
    EXPECT_TRUE(c.GetDefCampo().valoreMax.isEmpty());
    EXPECT_EQ(c.GetDefCampo().arrotondamento.GetDecimals(), 3);
}

TEST(TipoColonnaXmlForm, ReadsTypesDecimalsAndChildElements)
{
    TipoColonna zero;
    zero.FromXml(Parse("<tipoColonna nrCampoDati='5'><defCampo>2</defCampo>"
                       "<defCampoDecimali>0</defCampoDecimali></tipoColonna>"));
    EXPECT_EQ(zero.GetTipoCampo(), TipoDefCampo::IMPORTO);
    EXPECT_EQ(zero.GetDefCampo().arrotondamento.GetDecimals(), 0);
    EXPECT_EQ(zero.GetDefCampo().arrotondamento.GetMode(), CArrotonda::ARROT_HALF_UP);

    TipoColonna vuoto;
    vuoto.FromXml(Parse("<tipoColonna nrCampoDati='5'><defCampoDecimali/></tipoColonna>"));
    EXPECT_EQ(vuoto.GetDefCampo().arrotondamento.GetDecimals(), 0);

    TipoColonna figlio;
    figlio.FromXml(Parse("<wrapper><tipoColonna nrCampoDati='9'><visibile/>"
                         "<ContCampo><cc><nrColonna>300</nrColonna><valore>v</valore></cc>"
                         "</ContCampo></tipoColonna></wrapper>"));
    EXPECT_EQ(figlio.GetNrCampoDati(), 9);
    EXPECT_FALSE(figlio.IsVisible());
    EXPECT_EQ(figlio.GetAttributo(300), U("v"));

    TipoColonna nulla(U("Col"), 3, Tipo(TipoDefCampo::DATA));
    const TipoColonna prima = nulla;
    nulla.FromXml(QDomNode());
    EXPECT_EQ(nulla, prima);
}

TEST(TipoColonna, CopyAndCompare)
{
    TipoColonna a(U("Col"), 3, Tipo(TipoDefCampo::IMPORTO, 2));
    a.SetAttributo(120, U("z"));
    TipoColonna b = a;
    EXPECT_EQ(a, b);
    b.SetTestoExtra(2, U("t"));
    EXPECT_NE(a, b);
    b = a;
    b.SetAttributo(TipoColonna::ATTR_LUNGHEZZAMAX, U("9"));
    EXPECT_NE(a, b);
    b = a;
    b.SetAttributo(120, U("y"));
    EXPECT_NE(a, b);
}
