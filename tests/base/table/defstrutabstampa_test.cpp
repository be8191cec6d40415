#include "base/table/defstrutabstampa.h"

#include <QDomDocument>
#include <QStringList>

#include <gtest/gtest.h>

namespace {
QStringList NomiFigli(const QDomElement &elemento)
{
    QStringList nomi;
    for (QDomElement e = elemento.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        nomi << e.tagName();
    return nomi;
}

// Every member away from its default, the unwritten ones included.
DefStruTabStampa Compilata()
{
    DefStruTabStampa d;
    d.pagLarg = 2100;
    d.pagAlt = 2970;
    d.pagIntero3 = 33;
    d.stOrizzontale = true;
    d.percZoom = 85;
    d.pagIntero6 = -6;
    d.margineSin = 151;
    d.margineDes = 152;
    d.margineAlto = 153;
    d.margineBasso = 0;
    d.stAreaStampabile = false;
    d.stIntApp = false;
    d.stIntTab = false;
    d.stIntTestoTab = false;
    d.stIntCol = false;
    d.stIntNumPagina = false;
    d.stIntOra = true;
    d.stIntData = true;
    d.stNumRiga = true;
    d.stGriglia = true;
    d.largeFont = true;
    d.pageBreak = false;
    d.stAsScreen = true;
    d.csIntestTab1 = QStringLiteral("Accounts");
    d.csIntestTab2 = QStringLiteral("right <&> \"text\"");
    d.csIntestCartella1 = QStringLiteral("Company Ltd.");
    d.csIntestCartella2 = QStringLiteral("2026");
    d.csTestoProgr1 = QStringLiteral("Title");
    d.csTestoProgr2 = QStringLiteral("Subdivision  with  blanks");
    d.csTesto7 = QStringLiteral("seventh");
    return d;
}

QDomElement ElementoVista(QDomDocument &doc)
{
    QDomElement vista = doc.createElement(QStringLiteral("vista"));
    doc.appendChild(vista);
    vista.appendChild(doc.createElement(QStringLiteral("sequenzaVisualizza")));
    return vista;
}

TEST(DefStruTabStampa, FreshDefinitionDefaults)
{
    const DefStruTabStampa d;
    EXPECT_EQ(d.pagLarg, 0);
    EXPECT_EQ(d.pagAlt, 0);
    EXPECT_EQ(d.pagIntero3, 0);
    EXPECT_FALSE(d.stOrizzontale);
    EXPECT_EQ(d.percZoom, -100);
    EXPECT_EQ(d.pagIntero6, 0);
    EXPECT_EQ(d.GetMarginiMm(), QMarginsF(10, 10, 10, 10));
    EXPECT_TRUE(d.stAreaStampabile);
    EXPECT_TRUE(d.stIntApp);
    EXPECT_TRUE(d.stIntTab);
    EXPECT_TRUE(d.stIntTestoTab);
    EXPECT_TRUE(d.stIntCol);
    EXPECT_TRUE(d.stIntNumPagina);
    EXPECT_FALSE(d.stIntOra);
    EXPECT_FALSE(d.stIntData);
    EXPECT_FALSE(d.stNumRiga);
    EXPECT_FALSE(d.stGriglia);
    EXPECT_FALSE(d.largeFont);
    EXPECT_TRUE(d.pageBreak);
    EXPECT_FALSE(d.stAsScreen);
    for (const QString *testo : {&d.csIntestTab1,
                                 &d.csIntestTab2,
                                 &d.csIntestCartella1,
                                 &d.csIntestCartella2,
                                 &d.csTestoProgr1,
                                 &d.csTestoProgr2,
                                 &d.csTesto7})
        EXPECT_TRUE(testo->isEmpty());
}

TEST(DefStruTabStampa, WritesTheGroupsInOrderInsideTheView)
{
    QDomDocument doc;
    QDomElement vista = ElementoVista(doc);
    const QDomElement radice = Compilata().ScriviXml(vista);

    EXPECT_EQ(radice.tagName(), QStringLiteral("defStruTabStampa"));
    EXPECT_EQ(radice.parentNode(), vista);
    EXPECT_EQ(
        NomiFigli(vista),
        QStringList({QStringLiteral("sequenzaVisualizza"), QStringLiteral("defStruTabStampa")}));
    EXPECT_EQ(
        NomiFigli(radice),
        QStringList({QStringLiteral("pagina"), QStringLiteral("stampa"), QStringLiteral("testi")}));
    EXPECT_EQ(NomiFigli(radice.firstChildElement(QStringLiteral("pagina"))).join(QLatin1Char(',')),
              QStringLiteral("pagLarg,pagAlt,stOrizzontale,percZoom,margineSin,margineDes,"
                             "margineAlto,margineBasso"));
    EXPECT_EQ(NomiFigli(radice.firstChildElement(QStringLiteral("stampa"))).join(QLatin1Char(',')),
              QStringLiteral("stIntApp,stIntTab,stIntTestoTab,stIntCol,stIntNumPagina,stIntOra,"
                             "stIntData,stNumRiga,stGriglia,largeFont,pageBreak,stAsScreen"));
    EXPECT_EQ(NomiFigli(radice.firstChildElement(QStringLiteral("testi"))).join(QLatin1Char(',')),
              QStringLiteral("csIntestTab1,csIntestTab2,csIntestCartella1,csIntestCartella2,"
                             "csTestoProgr1,csTestoProgr2"));

    const QDomElement pagina = radice.firstChildElement(QStringLiteral("pagina"));
    EXPECT_EQ(pagina.firstChildElement(QStringLiteral("percZoom")).text(), QStringLiteral("85"));
    EXPECT_EQ(pagina.firstChildElement(QStringLiteral("stOrizzontale")).text(),
              QStringLiteral("1"));
    EXPECT_EQ(pagina.firstChildElement(QStringLiteral("margineBasso")).text(), QStringLiteral("0"));
    const QDomElement stampa = radice.firstChildElement(QStringLiteral("stampa"));
    EXPECT_TRUE(stampa.firstChildElement(QStringLiteral("stIntApp")).text().isEmpty());
    EXPECT_FALSE(stampa.firstChildElement(QStringLiteral("stIntApp")).hasChildNodes());
}

TEST(DefStruTabStampa, StandaloneDocumentHoldsOnlyTheRecord)
{
    const QDomDocument doc = DefStruTabStampa().ScriviXml();
    EXPECT_EQ(doc.doctype().name(), QStringLiteral("defStruTabStampa"));
    EXPECT_EQ(doc.documentElement().tagName(), QStringLiteral("defStruTabStampa"));
    EXPECT_EQ(NomiFigli(doc.documentElement()).size(), 3);

    DefStruTabStampa letta = Compilata();
    letta.LeggiXml(doc);
    letta.pagIntero3 = 0;
    letta.pagIntero6 = 0;
    letta.csTesto7.clear();
    letta.stAreaStampabile = true;
    EXPECT_EQ(letta, DefStruTabStampa());
}

// The XML carries the written members only; the unwritten ones come from the
// document file, so a read must leave them as they stand.
TEST(DefStruTabStampa, RoundTripThroughTextRestoresEveryStoredMember)
{
    const DefStruTabStampa originale = Compilata();
    QDomDocument doc;
    originale.ScriviXml(ElementoVista(doc));

    QDomDocument riletto;
    ASSERT_TRUE(riletto.setContent(doc.toString(1)));

    DefStruTabStampa letta;
    letta.pagIntero3 = originale.pagIntero3;
    letta.pagIntero6 = originale.pagIntero6;
    letta.csTesto7 = originale.csTesto7;
    letta.stAreaStampabile = originale.stAreaStampabile;
    letta.LeggiXml(riletto.documentElement());
    EXPECT_EQ(letta, originale);
}

TEST(DefStruTabStampa, ReadingKeepsTheUnwrittenMembers)
{
    QDomDocument doc;
    QDomElement vista = ElementoVista(doc);
    DefStruTabStampa().ScriviXml(vista);

    DefStruTabStampa letta = Compilata();
    letta.LeggiXml(vista);
    EXPECT_EQ(letta.pagIntero3, 33);
    EXPECT_EQ(letta.pagIntero6, -6);
    EXPECT_EQ(letta.csTesto7, QStringLiteral("seventh"));
    EXPECT_FALSE(letta.stAreaStampabile);
    EXPECT_EQ(letta.percZoom, -100);
    EXPECT_TRUE(letta.csIntestTab1.isEmpty());
}

TEST(DefStruTabStampa, CopyKeepsEveryMember)
{
    const DefStruTabStampa originale = Compilata();
    DefStruTabStampa copia;
    EXPECT_NE(copia, originale);
    copia = originale;
    EXPECT_EQ(copia, originale);
    EXPECT_EQ(DefStruTabStampa(originale), originale);
}

TEST(DefStruTabStampa, MissingGroupOrValueKeepsTheCurrentValue)
{
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(
        QStringLiteral("<vista><defStruTabStampa>"
                       "<pagina><percZoom>120</percZoom><margineSin></margineSin></pagina>"
                       "<testi><csTestoProgr1>Only title</csTestoProgr1></testi>"
                       "</defStruTabStampa></vista>")));

    DefStruTabStampa letta = Compilata();
    letta.LeggiXml(doc.documentElement());

    DefStruTabStampa attesa = Compilata();
    attesa.percZoom = 120;
    attesa.margineSin = 0;
    attesa.csTestoProgr1 = QStringLiteral("Only title");
    EXPECT_EQ(letta, attesa);
}

TEST(DefStruTabStampa, ReadsTheNodeItselfWhenItHasNoRecordChild)
{
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(
        QStringLiteral("<defStruTabStampa><stampa><stIntApp>0</stIntApp><stGriglia>1</stGriglia>"
                       "<stIntCol/></stampa></defStruTabStampa>")));

    DefStruTabStampa letta;
    letta.LeggiXml(doc.documentElement());
    EXPECT_TRUE(letta.stIntApp); // any non-empty text is true
    EXPECT_TRUE(letta.stGriglia);
    EXPECT_FALSE(letta.stIntCol);
    EXPECT_TRUE(letta.stIntTab);

    DefStruTabStampa nulla = Compilata();
    nulla.LeggiXml(QDomNode());
    EXPECT_EQ(nulla, Compilata());
}

TEST(DefStruTabStampa, MarginsRoundUpToWholeTenths)
{
    DefStruTabStampa d;
    d.SetMargini(12.1, 100, 99.01, 0.5);
    EXPECT_EQ(d.margineSin, 13);
    EXPECT_EQ(d.margineAlto, 100);
    EXPECT_EQ(d.margineDes, 100);
    EXPECT_EQ(d.margineBasso, 1);
    EXPECT_EQ(d.GetMarginiMm(), QMarginsF(1.3, 10, 10, 0.1));

    d.SetMargini(123.00000000000001, 0, 0, 0);
    EXPECT_EQ(d.margineSin, 123);
}

TEST(DefStruTabStampa, PrintTitleIsTheFirstHeaderText)
{
    DefStruTabStampa d;
    d.SetTitoloStampa(QStringLiteral("Accounts"));
    EXPECT_EQ(d.csIntestTab1, QStringLiteral("Accounts"));
    EXPECT_TRUE(d.csTestoProgr1.isEmpty());
}
} // namespace
