/*
 * Exercises the report style record: plain settings plus a map of style builders keyed by number.
 * The cases follow the data from CreaStiliStandard, which fills the map, through ScriviXml to an
 * XML element and its text form, and back through LeggiXml. The order matters: a record has to be
 * filled before it is read, because reading updates builders already in the map and creates none.
 * The last case checks that copying and assignment leave source and target with separate builders.
 */
#include "korapp/contbase/report/datistilereport.h"

#include "korapp/contbase/report/styleclassic1.h"
#include "korapp/contbase/report/stylecolor2.h"
#include "korapp/contbase/report/stylecolor4.h"
#include "korapp/contbase/report/styledefault.h"
#include "tests/support/xmltestsupport.h"
#include "tests/support/qstringprinter.h"

#include <QDomDocument>

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

// A missing child gives a null element, whose text is empty, so an empty answer alone does not
// tell an absent element from an empty one.
QString Figlio(const QDomElement &e, const char *nome)
{
    return e.firstChildElement(QLatin1String(nome)).text();
}

// Through the text of a document, as a composition stores it.
QDomDocument Testo(const QDomElement &e)
{
    QDomDocument doc;
    // EXPECT is used because the ASSERT macros return without a value and do not compile in a
    // function that returns one.
    EXPECT_TRUE(doc.setContent(xmltest::Testo(e)));
    return doc;
}

TEST(DatiStileReport, standard_set_is_written_with_every_builder)
{
    DatiStileReport stile;
    EXPECT_TRUE(stile.buildersList.empty());
    EXPECT_EQ(stile.GetStyleBuilder(), nullptr);
    stile.CreaStiliStandard();
    ASSERT_EQ(stile.stileSelezionato, 2);
    // Has to stop the test on failure: typeid on a dereferenced null pointer to a polymorphic type
    // throws.
    ASSERT_NE(stile.GetStyleBuilder(), nullptr);
    EXPECT_EQ(typeid(*stile.GetStyleBuilder()), typeid(StyleColor2));

    const QDomElement e = stile.ScriviXml();
    EXPECT_EQ(e.tagName(), QStringLiteral("datiStileReport"));
    QStringList nomi;
    for (QDomElement f = e.firstChildElement(); !f.isNull(); f = f.nextSiblingElement())
        nomi.append(f.tagName());
    // Comparing the whole list pins the order of the children too, so an added, dropped or moved
    // element fails here.
    EXPECT_EQ(nomi,
              QStringList({"stileSelezionato",
                           "csFileStileEsterno",
                           "rimuoviFormattazioneBase",
                           "rimuoviEsclusioneRighe",
                           "csOrientamento",
                           "csOrientamentoAuto",
                           "stampaMessaggiErrore",
                           "nZoom",
                           "visualizzaCentesimi",
                           "visualizzaImportiZero",
                           "visualizzaInRossoNegativi",
                           "dividiPerMille",
                           "csFormatoNumeroNegativo",
                           "csFormatoZero",
                           "visualizzaImportiDivisaBase",
                           "buildersList"}));
    EXPECT_EQ(Figlio(e, "stileSelezionato"), QStringLiteral("2"));
    EXPECT_EQ(Figlio(e, "csOrientamento"), QStringLiteral("auto"));
    EXPECT_EQ(Figlio(e, "nZoom"), QStringLiteral("100"));
    EXPECT_EQ(Figlio(e, "rimuoviFormattazioneBase"), QStringLiteral("1"));
    // The list above shows that this element is present, so a false flag is written as an empty
    // element, where a true one is written as 1.
    EXPECT_EQ(Figlio(e, "visualizzaInRossoNegativi"), QString());
    EXPECT_EQ(Figlio(e, "csFormatoNumeroNegativo"), QStringLiteral("-100.00"));
    EXPECT_EQ(Figlio(e, "csFormatoZero"), QStringLiteral("-.-"));

    QStringList builders;
    const QDomElement lista = e.firstChildElement(QStringLiteral("buildersList"));
    for (QDomElement b = lista.firstChildElement(QStringLiteral("builder")); !b.isNull();
         b = b.nextSiblingElement(QStringLiteral("builder"))) {
        // The parameters sit in a styleBuilder inside a styleBuilder.
        const QDomElement interno = b.firstChildElement(QStringLiteral("styleBuilder"))
                                        .firstChildElement(QStringLiteral("styleBuilder"));
        // Gives "id:count", for example "2:8" for builder 2 with eight style elements at any depth
        // below the inner styleBuilder.
        builders.append(
            Figlio(b, "id") + QLatin1Char(':')
            + QString::number(interno.elementsByTagName(QStringLiteral("style")).size()));
    }
    EXPECT_EQ(builders, QStringList({"0:6", "1:10", "2:8", "3:10", "4:8", "5:12"}));
}

TEST(DatiStileReport, parameters_come_back_in_another_record_only_under_keys_it_holds)
{
    DatiStileReport scritto;
    scritto.CreaStiliStandard();
    // Moves the parameter away from its standard #0066CC, so finding #FF0000 after reading proves
    // that it came from the XML and not from CreaStiliStandard.
    ASSERT_TRUE(scritto.buildersList.at(2)->setParameterValue(1, QStringLiteral("#FF0000")));
    scritto.nZoom = 150;
    scritto.csOrientamento = QStringLiteral("landscape");
    scritto.rimuoviFormattazioneBase = false;
    scritto.csFileStileEsterno = QStringLiteral("C:/styles/a.css");
    QDomDocument doc = Testo(scritto.ScriviXml());
    // A stored builder under a key no record fills is left alone.
    QDomElement sette = doc.createElement(QStringLiteral("builder"));
    QDomElement id = doc.createElement(QStringLiteral("id"));
    id.appendChild(doc.createTextNode(QStringLiteral("7")));
    sette.appendChild(id);
    // The deep clone gives key 7 a complete set of parameters, so it is skipped for its key and
    // not for lacking content. Appending the node without cloning would move it out of builder 0.
    sette.appendChild(doc.documentElement()
                          .firstChildElement(QStringLiteral("buildersList"))
                          .firstChildElement(QStringLiteral("builder"))
                          .firstChildElement(QStringLiteral("styleBuilder"))
                          .cloneNode(true));
    doc.documentElement().firstChildElement(QStringLiteral("buildersList")).appendChild(sette);

    DatiStileReport letto;
    letto.CreaStiliStandard();
    // The standard value is 2, the same as the stored one; without this change the check below
    // would pass even if the field were not read.
    letto.stileSelezionato = 0;
    // Read from the parent node as the options records do.
    QDomDocument contenitore;
    QDomElement padre = contenitore.createElement(QStringLiteral("parametriStile"));
    contenitore.appendChild(padre);
    // A node belongs to the document that made it, so it has to be imported before it can be
    // placed in another one.
    padre.appendChild(contenitore.importNode(doc.documentElement(), true));
    letto.LeggiXml(padre);

    EXPECT_EQ(letto.buildersList.size(), 6u);
    EXPECT_EQ(letto.buildersList.count(7), 0u);
    EXPECT_EQ(letto.buildersList.at(2)->parameterValue(1), QStringLiteral("#FF0000"));
    EXPECT_EQ(letto.buildersList.at(5)->parameterValue(StyleColor4::COLUMN_AMOUNT_COLOR_BACKGROUND),
              QStringLiteral("#FFFFCC"));
    EXPECT_EQ(letto.stileSelezionato, 2);
    EXPECT_EQ(letto.nZoom, 150);
    EXPECT_EQ(letto.csOrientamento, QStringLiteral("landscape"));
    EXPECT_FALSE(letto.rimuoviFormattazioneBase);
    EXPECT_EQ(letto.csFileStileEsterno, QStringLiteral("C:/styles/a.css"));

    // Reading never creates builders.
    DatiStileReport vuoto;
    // The document itself serves as the parent node here, since the root element is its child.
    vuoto.LeggiXml(doc);
    EXPECT_TRUE(vuoto.buildersList.empty());
    EXPECT_EQ(vuoto.GetStyleBuilder(), nullptr);
}

TEST(DatiStileReport, missing_elements_keep_their_fields_and_empty_ones_clear_them)
{
    DatiStileReport stile;
    stile.CreaStiliStandard();
    stile.nZoom = 80;
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(QStringLiteral(
        "<datiStileReport><csFormatoZero/><visualizzaCentesimi/></datiStileReport>")));
    // Two elements are present but empty, so their fields are cleared to an empty string and
    // false. The others are absent and keep what they held, such as nZoom at 80.
    stile.LeggiXml(doc);
    EXPECT_EQ(stile.nZoom, 80);
    EXPECT_EQ(stile.stileSelezionato, 2);
    EXPECT_EQ(stile.csFormatoZero, QString());
    EXPECT_FALSE(stile.visualizzaCentesimi);
    EXPECT_TRUE(stile.visualizzaImportiZero);
    // A null node changes nothing.
    stile.LeggiXml(QDomNode());
    EXPECT_EQ(stile.nZoom, 80);
}

TEST(DatiStileReport, a_copy_has_builders_of_its_own)
{
    DatiStileReport originale;
    originale.CreaStiliStandard();
    // A changed parameter shows that the copy takes over current values and does not just build a
    // fresh standard set.
    originale.buildersList.at(3)->setParameterValue(StyleClassic1::TOTALS_BORDER_BOTTOM,
                                                    QStringLiteral("dotted"));
    DatiStileReport copia(originale);
    ASSERT_EQ(copia.buildersList.size(), 6u);
    for (const auto &voce : originale.buildersList) {
        const IStyleBuilder *b = copia.buildersList.at(voce.first).get();
        EXPECT_NE(b, voce.second.get());
        // The copy must keep the concrete class behind each IStyleBuilder pointer, because the
        // parameter keys belong to that class.
        EXPECT_EQ(typeid(*b), typeid(*voce.second));
    }
    EXPECT_EQ(copia.buildersList.at(3)->parameterValue(StyleClassic1::TOTALS_BORDER_BOTTOM),
              QStringLiteral("dotted"));
    copia.buildersList.at(2)->setParameterValue(1, QStringLiteral("#FF0000"));
    EXPECT_EQ(originale.buildersList.at(2)->parameterValue(1), QStringLiteral("#0066CC"));

    DatiStileReport assegnato;
    // Key 9 exists just in the target, so its absence afterwards shows that assignment replaces
    // the map and does not merge into it.
    assegnato.ImpostaBuilder(9, std::make_unique<StyleDefault>());
    assegnato = copia;
    EXPECT_EQ(assegnato.buildersList.count(9), 0u);
    EXPECT_EQ(assegnato.buildersList.at(2)->parameterValue(1), QStringLiteral("#FF0000"));
    EXPECT_NE(assegnato.buildersList.at(2).get(), copia.buildersList.at(2).get());

    copia.CancellaBuilders();
    EXPECT_TRUE(copia.buildersList.empty());
    EXPECT_EQ(copia.GetStyleBuilder(), nullptr);
}

} // namespace
