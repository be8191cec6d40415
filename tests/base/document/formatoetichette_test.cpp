#include "base/document/formatoetichette.h"

#include "tests/support/qstringprinter.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

QDomElement Elemento(const QString &xml)
{
    static QDomDocument doc; // keeps the nodes alive for the test
    doc.setContent(xml);
    return doc.documentElement();
}

QStringList Figli(const QDomElement &elemento)
{
    QStringList nomi;
    for (QDomElement e = elemento.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        nomi << e.tagName();
    return nomi;
}

TEST(FormatoEtichette, WritesItsFieldsInOrderWithTheBaseLast)
{
    const FormatoEtichette f;
    const QDomElement xml = f.ScriviXml();
    EXPECT_EQ(xml.tagName(), QStringLiteral("FormatoEtichette"));
    EXPECT_EQ(Figli(xml),
              QStringList({"bordoLabelDx", "bordoLabelSx", "bordoLabelAlto", "bordoLabelBasso",
                           "margineFoglioDx", "margineFoglioSx", "margineFoglioAlto",
                           "margineFoglioBasso", "defaultFontSize", "flowPrint", "minFontSize",
                           "nrLabelOriz", "nrLabelVert", "isCenterTextOriz", "isCenterTextVert",
                           "isCorpoAuto", "isLandscape", "ParametriDlgCC_default"}));
    EXPECT_EQ(xml.firstChildElement(QStringLiteral("bordoLabelDx")).text(), QStringLiteral("10"));
    EXPECT_EQ(xml.firstChildElement(QStringLiteral("isCorpoAuto")).text(), QStringLiteral("1"));
    EXPECT_TRUE(xml.firstChildElement(QStringLiteral("isLandscape")).text().isEmpty());
}

TEST(FormatoEtichette, RoundTripsEveryField)
{
    FormatoEtichette f;
    f.bordoLabelDx = 12.5;
    f.bordoLabelSx = 0.0;
    f.bordoLabelAlto = 3.25;
    f.bordoLabelBasso = 7;
    f.margineFoglioDx = 45;
    f.margineFoglioSx = 1.5;
    f.margineFoglioAlto = 150;
    f.margineFoglioBasso = 2;
    f.defaultFontSize = 10;
    f.flowPrint = 1;
    f.minFontSize = 6;
    f.nrLabelOriz = 2;
    f.nrLabelVert = 7;
    f.isCenterTextOriz = false;
    f.isCenterTextVert = false;
    f.isCorpoAuto = false;
    f.isLandscape = true;
    f.csDescrizioneParametri = QStringLiteral("Avery");
    f.lastPage = 2;

    FormatoEtichette letto;
    letto.LeggiXml(f.ScriviXml());
    EXPECT_EQ(letto.bordoLabelDx, 12.5);
    EXPECT_EQ(letto.bordoLabelSx, 0.0);
    EXPECT_EQ(letto.bordoLabelAlto, 3.25);
    EXPECT_EQ(letto.bordoLabelBasso, 7.0);
    EXPECT_EQ(letto.margineFoglioDx, 45.0);
    EXPECT_EQ(letto.margineFoglioSx, 1.5);
    EXPECT_EQ(letto.margineFoglioAlto, 150.0);
    EXPECT_EQ(letto.margineFoglioBasso, 2.0);
    EXPECT_EQ(letto.defaultFontSize, 10);
    EXPECT_EQ(letto.flowPrint, 1);
    EXPECT_EQ(letto.minFontSize, 6);
    EXPECT_EQ(letto.nrLabelOriz, 2);
    EXPECT_EQ(letto.nrLabelVert, 7);
    EXPECT_FALSE(letto.isCenterTextOriz || letto.isCenterTextVert || letto.isCorpoAuto);
    EXPECT_TRUE(letto.isLandscape);
    EXPECT_EQ(letto.csDescrizioneParametri, QStringLiteral("Avery"));
    EXPECT_EQ(letto.lastPage, 2);
}

TEST(FormatoEtichette, ValuesThatCannotLayOutASheetTakeTheDefaults)
{
    FormatoEtichette f;
    f.minFontSize = 6;
    f.bordoLabelDx = 4;
    // Inside a parent: the record is the child of its name.
    f.LeggiXml(Elemento(QStringLiteral("<root><FormatoEtichette>"
                                       "<defaultFontSize>0</defaultFontSize>"
                                       "<nrLabelOriz>0</nrLabelOriz>"
                                       "<nrLabelVert>-2</nrLabelVert>"
                                       "<bordoLabelSx>abc</bordoLabelSx>"
                                       "</FormatoEtichette></root>")));
    EXPECT_EQ(f.defaultFontSize, 12);
    EXPECT_EQ(f.minFontSize, 6); // no element: kept
    EXPECT_EQ(f.nrLabelOriz, 3);
    EXPECT_EQ(f.nrLabelVert, 8);
    EXPECT_EQ(f.bordoLabelDx, 4.0);
    EXPECT_EQ(f.bordoLabelSx, 10.0); // not a number: kept
}

TEST(FormatoEtichette, InitialiseResetsTheBaseOnly)
{
    FormatoEtichette f;
    f.nrLabelOriz = 4;
    f.lastPage = 3;
    f.soloLettura = true;
    f.Inizializza();
    EXPECT_EQ(f.nrLabelOriz, 4);
    EXPECT_EQ(f.lastPage, 0);
    EXPECT_FALSE(f.soloLettura);
}

} // namespace
