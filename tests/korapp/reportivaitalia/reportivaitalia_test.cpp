// The Italian report styles and the page frame and amount cell of the
// report base, over an in-memory double-entry document.
#include "korapp/reportivaitalia/reportivaitalia.h"

#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/cssstylesheet.h"
#include "korapp/reportivaitalia/daticontribuente.h"
#include "korapp/reportivaitalia/reportivaitalia_parametri.h"
#include "korapp/reportivaitalia/reportivaitalia_stile.h"
#include "report/documentnode.h"
#include "report/fieldnode.h"
#include "report/linebreaknode.h"
#include "report/tablecellnode.h"
#include "report/tablerownode.h"
#include "report/textnode.h"
#include "report/virtualnode.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/qstringprinter.h"
#include "tests/system/fixedinternationalsettings.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Compares the whole selector text, trimmed only at its ends, so case and inner spacing must match
// exactly. A rule that groups several selectors counts only when the complete group is asked for.
int ContaRegole(const Report::CssStyleSheet &stili, const QString &selettore)
{
    int n = 0;
    for (const auto &r : stili.AddedRules())
        n += r->GetSelectorText().trimmed() == selettore ? 1 : 0;
    return n;
}

// The totals fix the size of both sheets, so a rule added to or removed from either style must be
// followed here. The final sheet has one rule more, 57 against 56, and the "@page" counts of 0 and
// 1 show which one it is.
TEST(ReportIvaItaliaStile, NormalAndFinalPrintRules)
{
    Report::CssStyleSheet normale;
    ReportIvaItalia_Stile stile;
    stile.buildStyleSheet(&normale);
    EXPECT_EQ(normale.AddedRules().size(), 56u);
    EXPECT_EQ(ContaRegole(normale, QStringLiteral(".watermark")), 1);
    EXPECT_EQ(ContaRegole(normale, QStringLiteral("table.tableRegistri tr.odd td")), 1);
    EXPECT_EQ(ContaRegole(normale, QStringLiteral("@page")), 0);
    EXPECT_EQ(stile.styleName(), QStringLiteral("ReportIvaItalia_Stile"));

    Report::CssStyleSheet definitiva;
    ReportIvaItalia_StampaDefinitiva_Stile finale;
    finale.buildStyleSheet(&definitiva);
    EXPECT_EQ(definitiva.AddedRules().size(), 57u);
    EXPECT_EQ(ContaRegole(definitiva, QStringLiteral("@page")), 1);
    EXPECT_EQ(finale.styleName(), QStringLiteral("ReportIvaItalia_StampaDefinitiva_Stile"));
    // The copy has to report the name of the final style, which shows that cloning keeps the
    // concrete type.
    EXPECT_EQ(finale.clone()->styleName(), finale.styleName());
}

// A report object of the base, with the page-frame operations open to the test.
class Rapporto : public ReportIvaItalia
{
public:
    using ReportIvaItalia::ReportIvaItalia;
};

// Gives each test a complete taxpayer and a set of parameters. The report is handed the address of
// the parameters, and several tests change them after building the report and expect the next call
// to follow.
class ReportIvaItaliaTest : public FixedInternationalSettings
{
protected:
    ReportIvaItaliaTest()
    {
        // Comma and point are the reverse of the separators in the amounts passed in, so "1234.50"
        // has to come out as "1.234,50". A cell that merely copied its input would fail.
        Settings().SetDecimalPoint(QLatin1Char(','));
        Settings().SetGroupSeparator(QLatin1Char('.'));
        // With this value the header test expects the company name as the first line of the
        // heading.
        dati->tipoContribuente = 2;
        dati->societa = QStringLiteral("Rossi Srl");
        dati->comuneSedeLegale = QStringLiteral("Roma");
        dati->partitaIva = QStringLiteral("01234567890");
        // The default period crosses a new year on purpose: it yields the two-year form
        // "2016-2017".
        parametri.periodo.ImpostaPeriodo(QStringLiteral("20160701"), QStringLiteral("20170630"));
    }

    static QStringList Classi(Report::INode *nodo) { return nodo->GetClasses(); }

    journaltest::DocDoppia doc;
    QSharedPointer<DatiContribuente> dati = QSharedPointer<DatiContribuente>::create();
    ReportIvaItalia_Parametri parametri;
};

// The header is checked by position: first the page numbering, then the taxpayer block.
TEST_F(ReportIvaItaliaTest, PageHeaderCarriesYearsPageFieldAndTaxpayerHeading)
{
    parametri.inizioNumerazionePagine = 5;
    Rapporto rapporto(doc.app, dati, &parametri);
    Report::DocumentNode documento;
    rapporto.AggiungiIntestazionePagina(&documento);
    // The first page number travels from the parameters to the document itself, not into the
    // header text.
    EXPECT_EQ(documento.GetStartNumbering(), 5);
    const auto &intestazione = documento.GetHeader()->GetChildren();
    ASSERT_EQ(intestazione.size(), 2u);

    Report::INode *numeri = intestazione.at(0);
    EXPECT_EQ(*numeri->GetAttribute(QStringLiteral("data-test-node")),
              QStringLiteral("page_header_numerazionepagine"));
    // The numbering is split in two children, since the years are fixed text while the page number
    // has to be a field that can differ from page to page. The field's own text is just its name,
    // "page-nr".
    ASSERT_EQ(numeri->GetChildren().size(), 2u);
    EXPECT_EQ(numeri->GetChildren().at(0)->GetText(), QStringLiteral("pag. 2016-2017 / "));
    EXPECT_NE(dynamic_cast<Report::FieldNode *>(numeri->GetChildren().at(1)), nullptr);
    EXPECT_EQ(numeri->GetChildren().at(1)->GetText(), QStringLiteral("page-nr"));

    Report::INode *contribuente = intestazione.at(1);
    EXPECT_EQ(Classi(contribuente), QStringList{QStringLiteral("customerHeader")});
    const auto &righe = contribuente->GetChildren();
    // Three lines, each followed by its own line break, make six children: text sits at the even
    // positions 2 * i and the break at 2 * i + 1. The last line, at 4, also has its break, at 5.
    ASSERT_EQ(righe.size(), 6u);
    const QStringList testi{
        QStringLiteral("Rossi Srl"), QStringLiteral("Roma"), QStringLiteral("P.I.: 01234567890")};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(righe.at(2 * i)->GetText(), testi.at(i));
        EXPECT_NE(dynamic_cast<Report::LineBreakNode *>(righe.at(2 * i + 1)), nullptr);
    }
}

// A period inside one year prints that year once. An empty period leaves the fixed parts standing,
// hence the two blanks in "pag.  / ", one from each side of the absent year.
TEST_F(ReportIvaItaliaTest, YearTextOfOneYearAndOfAnEmptyPeriod)
{
    Rapporto rapporto(doc.app, dati, &parametri);
    // Set after the report was constructed: the header must read the period when it is added, not
    // keep an earlier one.
    parametri.periodo.ImpostaPeriodo(QStringLiteral("20170101"), QStringLiteral("20171231"));
    Report::DocumentNode unAnno;
    rapporto.AggiungiIntestazionePagina(&unAnno);
    EXPECT_EQ(unAnno.GetHeader()->GetChildren().at(0)->GetChildren().at(0)->GetText(),
              QStringLiteral("pag. 2017 / "));
    parametri.periodo.ImpostaPeriodo(QString(), QString());
    Report::DocumentNode vuoto;
    rapporto.AggiungiIntestazionePagina(&vuoto);
    EXPECT_EQ(vuoto.GetHeader()->GetChildren().at(0)->GetChildren().at(0)->GetText(),
              QStringLiteral("pag.  / "));
}

// A null taxpayer pointer is an accepted input: the header call does nothing and both creation
// methods return false.
TEST_F(ReportIvaItaliaTest, NoTaxpayerDataNoHeader)
{
    parametri.inizioNumerazionePagine = 5;
    Rapporto rapporto(doc.app, QSharedPointer<DatiContribuente>(), &parametri);
    Report::DocumentNode documento;
    rapporto.AggiungiIntestazionePagina(&documento);
    EXPECT_TRUE(documento.GetHeader()->GetChildren().isEmpty());
    // The parameters ask for 5, but the document keeps 1, so the start number must not be set when
    // the heading is left out.
    EXPECT_EQ(documento.GetStartNumbering(), 1);
    Report::CssStyleSheet stili;
    EXPECT_FALSE(rapporto.Crea(&documento, &stili, QMarginsF()));
    EXPECT_FALSE(rapporto.CreaConMarginiDefault(&documento, &stili));
}

// The flag is read at each call, so one report gives an empty footer first and a dated one later.
TEST_F(ReportIvaItaliaTest, PrintDateOnlyWhenAsked)
{
    Rapporto rapporto(doc.app, dati, &parametri);
    Report::DocumentNode senza;
    rapporto.AggiungiDataOra(&senza);
    EXPECT_TRUE(senza.GetFooter()->GetChildren().isEmpty());
    parametri.visualizzaDataOra = true;
    Report::DocumentNode con;
    rapporto.AggiungiDataOra(&con);
    ASSERT_EQ(con.GetFooter()->GetChildren().size(), 1u);
    Report::INode *data = con.GetFooter()->GetChildren().at(0);
    EXPECT_EQ(Classi(data), QStringList{QStringLiteral("printdate")});
    // Only the fixed words are compared, because the date and time change with each run.
    EXPECT_TRUE(data->GetText().startsWith(QStringLiteral("Data: ")))
        << data->GetText().toStdString();
    EXPECT_TRUE(data->GetText().contains(QStringLiteral(" Ora: ")))
        << data->GetText().toStdString();
}

// Amounts come in as text with a decimal point. The class follows the sign: "negative" is added
// below zero, "zero" for nothing, and a positive amount has "amount" alone. A null string counts
// as zero and still prints "0,00", not an empty cell.
TEST_F(ReportIvaItaliaTest, AmountCellShowsLocalNumberSignAndZero)
{
    Rapporto rapporto(doc.app, dati, &parametri);
    Report::TableRowNode riga;
    Report::TableCellNode *negativo =
        rapporto.AggiungiCellaImporto(&riga, QStringLiteral("-12.50"));
    Report::TableCellNode *grande = rapporto.AggiungiCellaImporto(&riga, QStringLiteral("1234.50"));
    Report::TableCellNode *zero = rapporto.AggiungiCellaImporto(&riga, QString());
    ASSERT_EQ(riga.GetChildren().size(), 3u);
    EXPECT_EQ(negativo->GetText(), QStringLiteral("-12,50"));
    EXPECT_EQ(Classi(negativo), (QStringList{"amount", "negative"}));
    EXPECT_EQ(grande->GetText(), QStringLiteral("1.234,50"));
    EXPECT_EQ(Classi(grande), QStringList{QStringLiteral("amount")});
    EXPECT_EQ(zero->GetText(), QStringLiteral("0,00"));
    EXPECT_EQ(Classi(zero), (QStringList{"amount", "zero"}));
    QString testo;
    // The number of decimals comes from the rounding passed in: with 0 decimals the text is "0",
    // without a separator.
    ReportIvaItalia::GetTestoZero(testo, CArrotonda(0, CArrotonda::ARROT_HALF_UP));
    EXPECT_EQ(testo, QStringLiteral("0"));
}

// The same report object serves both sheets, so the choice of style must be made inside the call
// and not at construction.
TEST_F(ReportIvaItaliaTest, StyleFollowsFinalPrint)
{
    Rapporto rapporto(doc.app, dati, &parametri);
    Report::CssStyleSheet normale;
    rapporto.ImpostaStile(&normale, parametri.ccMargini);
    parametri.stampaDefinitiva = true;
    Report::CssStyleSheet definitiva;
    rapporto.ImpostaStile(&definitiva, parametri.ccMargini);
    // Compared as differences, not as fixed totals, so the test holds whatever number of rules the
    // report adds around the style. It still demands that the final print brings exactly one more
    // rule and that this is "@page".
    EXPECT_EQ(definitiva.AddedRules().size(), normale.AddedRules().size() + 1);
    EXPECT_EQ(ContaRegole(definitiva, QStringLiteral("@page")),
              ContaRegole(normale, QStringLiteral("@page")) + 1);
    EXPECT_GE(ContaRegole(normale, QStringLiteral("phead")), 1);
}

} // namespace
