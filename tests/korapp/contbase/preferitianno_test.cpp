/*
 * Applies a PreferitiAnno edit to compositions stored in a document and checks that it changes the
 * elements it names and nothing else. Each case saves its record as composition A beside a fixed
 * composition B, writes the list into the document, runs Applica and compares the stored text
 * before and after. An edit can reset a period, empty texts or replace a year. When it finds
 * nothing to change, the store must not be rewritten and the document must not become modified.
 */
#include "korapp/contbase/preferitianno.h"

#include "base/document/korcartella.h"
#include "base/document/listapreferiti.h"
#include "base/table/kdtabdati.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <QDomDocument>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

// The id under which the list is stored in the document; writing, editing and reading must use the
// same one.
const QString kId = QStringLiteral("Prova");

QDomElement Elemento(const char *xml)
{
    // A QDomElement shares its node by reference, so the returned root stays usable after this
    // local document is gone.
    QDomDocument doc;
    EXPECT_TRUE(doc.setContent(QByteArray(xml)));
    return doc.documentElement();
}

// Saves the node with its whole subtree, so that comparing two texts also covers attributes and
// nested elements.
QString Testo(const QDomNode &nodo)
{
    QString testo;
    QTextStream flusso(&testo);
    nodo.save(flusso, 1);
    return testo;
}

// The saved form of every child of the composition's record but the named ones.
QStringList AltriFigli(const QString &memorizzato, const QString &nome, const QStringList &esclusi)
{
    ListaPreferiti lista;
    lista.LeggiXml(memorizzato);
    // The list keeps document order, so a child that moved counts as a difference just like one
    // that changed.
    QStringList figli;
    const QDomElement record = lista.GetParametri(nome).toElement();
    for (QDomElement e = record.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (!esclusi.contains(e.tagName()))
            figli << Testo(e);
    return figli;
}

QDomElement Record(const QString &memorizzato, const QString &nome)
{
    // The list is static so that it still exists when the caller uses the returned element. The
    // next call loads other content into the same list.
    static ListaPreferiti lista;
    lista.LeggiXml(memorizzato);
    return lista.GetParametri(nome).toElement();
}

// A period with its fields filled in, so that a reset has something to change in it: frequency 3,
// id 2, the dates of March 2016 and a sort column.
const char kPeriodoMarzo[] = "<periodo><DatiSelezionaPeriodo><intFrequency>3</intFrequency>"
                             "<csPeriodID>2</csPeriodID><csPeriodo_DataFine>20160331</"
                             "csPeriodo_DataFine><csPeriodo_DataInizio>20160301</"
                             "csPeriodo_DataInizio><ncdCampoPerSort>1010</ncdCampoPerSort>"
                             "<periodoSpecificato>1</periodoSpecificato></DatiSelezionaPeriodo>"
                             "</periodo>";

// One edit and its expected effect. When scritto is false the stored text must be identical, and
// toccati, testi and periodoDefault are not looked at.
struct Caso
{
    const char *nome;
    QString xml; // the record of the composition "A"
    PreferitiAnno modifica;
    bool scritto;        // the store is written back
    QStringList toccati; // children of the record that may change
    // child, expected text after the edit
    QList<QPair<QString, QString>> testi;
    bool periodoDefault; // the "periodo" child holds the default period
};

// Resets the period found at the given path to its default. A period that is already the default
// does not count as a change, and a missing one is not created.
PreferitiAnno Periodo(const QString &percorso)
{
    PreferitiAnno m;
    m.periodi << percorso;
    return m;
}

// Empties the two named date texts. Another element with the same content, such as altro with
// 20160101, is kept, and dates that are already empty do not count as a change.
PreferitiAnno Date()
{
    PreferitiAnno m;
    m.testiDaSvuotare << QStringLiteral("csFromDate") << QStringLiteral("csToDate");
    return m;
}

// Replaces the first occurrence of the old year in each of the two named texts: "Balance sheet
// 2016 (2016)" becomes "Balance sheet 2017 (2016)". The 2016 in csIntestazione2 stays, as that
// element is not named. An empty old year must do nothing, because an empty search text would
// match in any string.
PreferitiAnno Anno(const char *vecchio, const char *nuovo)
{
    PreferitiAnno m;
    m.testiAnno << QStringLiteral("csIntestazione1") << QStringLiteral("csInt_CurrentCE");
    m.annoVecchio = QString::fromLatin1(vecchio);
    m.annoNuovo = QString::fromLatin1(nuovo);
    return m;
}

class PreferitiAnnoCasi : public ::testing::TestWithParam<Caso>
{};

TEST_P(PreferitiAnnoCasi, edits_only_the_named_elements)
{
    const Caso &c = GetParam();
    KorCartella documento;
    documento.AggiungiDataUnit(new KDTabDati(&documento, KorCartella::IdTabellaSyskey));
    ListaPreferiti lista;
    lista.SalvaXml(QStringLiteral("A"), Elemento(c.xml.toUtf8().constData()));
    // The names in B come close to those being edited, such as periodo2 and csIntestazione9 with
    // the text 2016. An edit that matched by prefix would change them.
    lista.SalvaXml(
        QStringLiteral("B"),
        Elemento("<Altro><csIntestazione9>2016</csIntestazione9><periodo2>x</periodo2></Altro>"));
    // The selection is on B while the edit concerns A, so a rewrite that lost or moved the
    // selection is noticed below.
    lista.ultimoSelezionato = QStringLiteral("B");
    ASSERT_TRUE(lista.ScriviInCartella(&documento, kId));
    // Storing the list is part of the setup. The flag is cleared afterwards so that it reports on
    // Applica alone.
    documento.SetModificata(false);
    const QString prima = ListaPreferiti::LeggiTestoCartella(&documento, kId);

    // The return value, the modified flag and the stored text have to agree on whether something
    // was written.
    EXPECT_EQ(c.modifica.Applica(&documento, kId), c.scritto);
    const QString dopo = ListaPreferiti::LeggiTestoCartella(&documento, kId);
    EXPECT_EQ(documento.IsModificata(), c.scritto);
    if (!c.scritto) {
        EXPECT_EQ(dopo, prima);
        return;
    }
    // Children listed in toccati are left out on both sides; the others must have the same saved
    // form as before.
    EXPECT_EQ(AltriFigli(dopo, QStringLiteral("A"), c.toccati),
              AltriFigli(prima, QStringLiteral("A"), c.toccati));
    EXPECT_EQ(AltriFigli(dopo, QStringLiteral("B"), {}),
              AltriFigli(prima, QStringLiteral("B"), {}));
    ListaPreferiti letta;
    letta.LeggiXml(dopo);
    EXPECT_EQ(letta.ultimoSelezionato, QStringLiteral("B"));
    const QDomElement record = Record(dopo, QStringLiteral("A"));
    for (const auto &testo : c.testi)
        EXPECT_EQ(record.firstChildElement(testo.first).text(), testo.second)
            << testo.first.toStdString();
    if (c.periodoDefault) {
        DatiSelezionaPeriodo letto;
        letto.LeggiXml(record.firstChildElement(QStringLiteral("periodo")));
        EXPECT_EQ(letto, DatiSelezionaPeriodo());
        // These were 1, 3 and 2 in kPeriodoMarzo.
        EXPECT_FALSE(letto.periodoSpecificato);
        EXPECT_EQ(letto.intFrequency, 0);
        EXPECT_EQ(letto.csPeriodID, QString());
    }
}

// Content that the edits do not name, including an unknown element with an attribute and a nested
// child. It must come through a rewrite unchanged.
const QString kExtra =
    QStringLiteral("<includiMov>1</includiMov><csSingoloCodice>V8;V2</csSingoloCodice>"
                   "<ignoto a=\"x\"><b>1</b></ignoto>");

// The comparison of untouched children works at the top level of the record. The nested case
// therefore lists the whole paramContiPeriodo as touched, although the period lies two levels
// further down, and checks tipoProspetto by its text.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    PreferitiAnnoCasi,
    ::testing::Values(
        Caso{"period_reset_rest_kept",
             QStringLiteral("<RiassuntoIvaParametri>") + kExtra + QLatin1String(kPeriodoMarzo)
                 + QStringLiteral("<tieniGruppiVuoti/></RiassuntoIvaParametri>"),
             Periodo(PreferitiAnno::PercorsoPeriodo()),
             true,
             {QStringLiteral("periodo")},
             {},
             true},
        Caso{"default_period_not_written",
             QStringLiteral("<SchedaContoParametri>") + kExtra + QStringLiteral("<periodo>")
                 + Testo(DatiSelezionaPeriodo().ScriviXml())
                 + QStringLiteral("</periodo></SchedaContoParametri>"),
             Periodo(PreferitiAnno::PercorsoPeriodo()),
             false,
             {},
             {},
             false},
        Caso{"missing_period_stays_missing",
             QStringLiteral("<SchedaContoParametri>") + kExtra
                 + QStringLiteral("</SchedaContoParametri>"),
             Periodo(PreferitiAnno::PercorsoPeriodo()),
             false,
             {},
             {},
             false},
        Caso{"nested_series_period_reset",
             QStringLiteral("<ProspettoParam><tipoProspetto>1</tipoProspetto><paramContiPeriodo>"
                            "<SuddivisioneSerie_Parametri><tipoSuddivisione>1</tipoSuddivisione>")
                 + QLatin1String(kPeriodoMarzo)
                 + QStringLiteral(
                     "</SuddivisioneSerie_Parametri></paramContiPeriodo></ProspettoParam>"),
             Periodo(PreferitiAnno::PercorsoPeriodoSerie()),
             true,
             {QStringLiteral("paramContiPeriodo")},
             {{QStringLiteral("tipoProspetto"), QStringLiteral("1")}},
             false},
        Caso{"invoice_dates_emptied",
             QStringLiteral(
                 "<StampaFatture><StampeClienti><scriptFile>f.js</scriptFile></StampeClienti>"
                 "<csFromDate>20160101</csFromDate><csToDate>20161231</csToDate>"
                 "<altro>20160101</altro></StampaFatture>"),
             Date(),
             true,
             {QStringLiteral("csFromDate"), QStringLiteral("csToDate")},
             {{QStringLiteral("csFromDate"), QString()},
              {QStringLiteral("csToDate"), QString()},
              {QStringLiteral("altro"), QStringLiteral("20160101")}},
             false},
        Caso{"empty_invoice_dates_not_written",
             QStringLiteral("<StampaFatture><csFromDate/><csToDate/></StampaFatture>"),
             Date(),
             false,
             {},
             {},
             false},
        Caso{"first_year_replaced",
             QStringLiteral("<ReportBilancioOpzioni><csIntestazione1>Balance sheet 2016 (2016)"
                            "</csIntestazione1><csInt_CurrentCE>2016</csInt_CurrentCE>"
                            "<csIntestazione2>2016</csIntestazione2></ReportBilancioOpzioni>"),
             Anno("2016", "2017"),
             true,
             {QStringLiteral("csIntestazione1"), QStringLiteral("csInt_CurrentCE")},
             {{QStringLiteral("csIntestazione1"), QStringLiteral("Balance sheet 2017 (2016)")},
              {QStringLiteral("csInt_CurrentCE"), QStringLiteral("2017")},
              {QStringLiteral("csIntestazione2"), QStringLiteral("2016")}},
             false},
        Caso{"no_old_year_keeps_texts",
             QStringLiteral("<ReportBilancioOpzioni><csIntestazione1>Year 0</csIntestazione1>"
                            "</ReportBilancioOpzioni>"),
             Anno("", "1"),
             false,
             {},
             {},
             false},
        Caso{"year_absent_not_written",
             QStringLiteral("<ReportBilancioOpzioni><csIntestazione1>Balance</csIntestazione1>"
                            "</ReportBilancioOpzioni>"),
             Anno("2016", "2017"),
             false,
             {},
             {},
             false}),
    korvel::NomiCasi(&Caso::nome));

TEST(PreferitiAnno, document_without_compositions_is_not_written)
{
    KorCartella documento;
    documento.AggiungiDataUnit(new KDTabDati(&documento, KorCartella::IdTabellaSyskey));
    documento.SetModificata(false);
    // Without a stored list the edit returns false and does not create an empty one, so the text
    // read back is still empty. A null document gives false as well.
    EXPECT_FALSE(Date().Applica(&documento, kId));
    EXPECT_FALSE(documento.IsModificata());
    EXPECT_EQ(ListaPreferiti::LeggiTestoCartella(&documento, kId), QString());
    EXPECT_FALSE(Date().Applica(nullptr, kId));
}

} // namespace
