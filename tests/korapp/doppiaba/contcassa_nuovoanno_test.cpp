/*
 * Checks how AggiornaNuovoAnno carries stored report compositions and the accounting period into
 * the following year. Documento builds a document with a settings table and a start date,
 * Memorizza stores one composition under two names, and Testo reads a text back after the update.
 * The year to replace comes from the start date, so the cases vary that date and keep the stored
 * texts fixed.
 */
#include "base/document/korcartella.h"
#include "base/document/listapreferiti.h"
#include "korapp/doppiaba/contcassa.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/contcassatestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <QDomDocument>
#include <QDomElement>

#include <gtest/gtest.h>

namespace {

using contbasetest::T;
using contcassatest::DocCassa;

const QString kId = QStringLiteral("ReportEnhancedSemplice");

// The digits 2016 stand in headings that must move, in csFontName where they must stay, and in a
// period date that is dropped.
const char kComposizione[] =
    "<ReportSempliceOpzioni>"
    "<csFontName>F2016</csFontName>"
    "<csInt_Cat_Prec>Year 2015</csInt_Cat_Prec>"
    "<csInt_Conti_Importo1>Opening 2016</csInt_Conti_Importo1>"
    "<csIntestazione1>Report 2016</csIntestazione1>"
    "<csIntestazione4Periodo>2016 - 2016</csIntestazione4Periodo>"
    "<csIntestazione3>Code 201600</csIntestazione3>"
    "<periodo><DatiSelezionaPeriodo><csPeriodo_DataInizio>20160301</csPeriodo_DataInizio>"
    "<periodoSpecificato>1</periodoSpecificato></DatiSelezionaPeriodo></periodo>"
    "</ReportSempliceOpzioni>";

QDomElement Elemento(const char *xml)
{
    // Static, so the tree outlives the call; the next call replaces its content, so use the
    // element before calling Elemento again.
    static QDomDocument doc;
    EXPECT_TRUE(doc.setContent(QByteArray(xml)));
    return doc.documentElement();
}

struct Documento : DocCassa
{
    explicit Documento(const char *dataInizio)
        : DocCassa(T(110, 100))
    {
        cartella->SetTabellaImpostazioni(
            contbasetest::AggiungiTabella(cartella.get(), KorCartella::IdTabellaSyskey));
        app->datiBaseConta.dataInizio = QString::fromUtf8(dataInizio);
    }

    void Memorizza()
    {
        ListaPreferiti lista;
        lista.SalvaXml(QStringLiteral("A"), Elemento(kComposizione));
        lista.SalvaXml(QStringLiteral("B"), Elemento(kComposizione));
        ASSERT_TRUE(lista.ScriviInCartella(cartella.get(), kId));
        // Cleared after the write, so that a later IsModificata() speaks for the update alone.
        cartella->SetModificata(false);
    }

    // Builds a new list from the document, so it sees what was written there. A missing element
    // gives an empty string.
    QString Testo(const char *nome, const char *elemento) const
    {
        ListaPreferiti lista(cartella.get(), kId);
        return lista.GetParametri(QString::fromUtf8(nome))
            .toElement()
            .firstChildElement(QString::fromUtf8(elemento))
            .text();
    }
};

struct CasoAnno
{
    const char *nome;
    const char *dataInizio;
    const char *intestazione1;
    const char *intestazione4Periodo;
    const char *intestazione3;
    const char *importo1;
};

class ContCassaAggiornaNuovoAnno : public ::testing::TestWithParam<CasoAnno>
{};

TEST_P(ContCassaAggiornaNuovoAnno, moves_the_year_of_every_composition_text)
{
    const CasoAnno &c = GetParam();
    Documento doc(c.dataInizio);
    doc.Memorizza();
    doc.app->AggiornaNuovoAnno();
    // Expected even where no heading changes, since the period is reset in those cases too.
    EXPECT_TRUE(doc.cartella->IsModificata());
    for (const char *nome : {"A", "B"}) {
        EXPECT_EQ(doc.Testo(nome, "csIntestazione1"), QString::fromUtf8(c.intestazione1));
        EXPECT_EQ(doc.Testo(nome, "csIntestazione4Periodo"),
                  QString::fromUtf8(c.intestazione4Periodo));
        EXPECT_EQ(doc.Testo(nome, "csIntestazione3"), QString::fromUtf8(c.intestazione3));
        EXPECT_EQ(doc.Testo(nome, "csInt_Conti_Importo1"), QString::fromUtf8(c.importo1));
        // Texts of another year and other options stay; the period is reset.
        EXPECT_EQ(doc.Testo(nome, "csInt_Cat_Prec"), QStringLiteral("Year 2015"));
        EXPECT_EQ(doc.Testo(nome, "csFontName"), QStringLiteral("F2016"));
        // text() joins the text of nested elements, so before the update periodo reads 201603011.
        EXPECT_FALSE(doc.Testo(nome, "periodo").contains(QStringLiteral("20160301")));
    }
}

// With 20160101 the year 2016 becomes 2017, also inside a longer number: 201600 gives 201700. With
// 20200101 the year is 2020, which no text contains. 20161340 has month 13, so its leading 2016 is
// not used.
INSTANTIATE_TEST_SUITE_P(
    Casi,
    ContCassaAggiornaNuovoAnno,
    ::testing::Values(
        CasoAnno{"start_in_2016",
                 "20160101",
                 "Report 2017",
                 "2017 - 2017",
                 "Code 201700",
                 "Opening 2017"},
        CasoAnno{"other_year_changes_no_text",
                 "20200101",
                 "Report 2016",
                 "2016 - 2016",
                 "Code 201600",
                 "Opening 2016"},
        // Without a valid start date the texts stay.
        CasoAnno{"no_start_date", "", "Report 2016", "2016 - 2016", "Code 201600", "Opening 2016"},
        CasoAnno{"invalid_start_date",
                 "20161340",
                 "Report 2016",
                 "2016 - 2016",
                 "Code 201600",
                 "Opening 2016"}),
    korvel::NomiCasi(&CasoAnno::nome));

TEST(ContCassaAggiornaNuovoAnnoVuoto, without_compositions_no_store_is_written)
{
    Documento doc("20160101");
    doc.app->AggiornaNuovoAnno();
    EXPECT_TRUE(ListaPreferiti::LeggiTestoCartella(doc.cartella.get(), kId).isEmpty());
}

} // namespace

namespace {

// The headings follow the year the period had before the move: a search made with the new start
// date, 20170101, would look for 2017 and miss "Report 2016".
TEST(ContCassaAggiornaNuovoAnnoBase, the_accounting_period_moves_one_year_too)
{
    Documento doc("20160101");
    doc.app->datiBaseConta.dataFine = QStringLiteral("20161231");
    doc.Memorizza();
    doc.app->AggiornaNuovoAnno();
    EXPECT_EQ(doc.app->datiBaseConta.dataInizio, QStringLiteral("20170101"));
    EXPECT_EQ(doc.app->datiBaseConta.dataFine, QStringLiteral("20171231"));
    EXPECT_EQ(doc.Testo("A", "csIntestazione1"), QStringLiteral("Report 2017"));
}

} // namespace
