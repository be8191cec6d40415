/*
 * Checks label printing from table rows through to the finished PDF. The fixture builds a document
 * with one address table and registers the services globally; a test fills the table with Righe(),
 * changes the settings, and then has Crea() prepare the labels and write the report into doc and
 * stili. The checks read that result back as a compact text of the sheets, as single cells or as
 * style values. Rows and settings must be in place before Crea(), which hands the settings over
 * and keeps the label references for later checks.
 */
#include "report/stampaetichette.h"

#include "base/document/formatoetichette.h"
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/reportstyle/cssattributes.h"
#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/services/impostazionibase.h"
#include "base/services/koraction.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "report/documentnode.h"
#include "report/reportexportertool.h"
#include "report/tablenode.h"
#include "tests/report/devicetestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/testenvironment.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Report;

namespace {

// Column ids, which double as placeholders in the label template: <1001> stands for the value in
// column kNome.
constexpr int kNome = 1001;
constexpr int kCognome = 1002;
constexpr int kData = 1003;
constexpr int kIdTabella = 2000;
// Page size in points: 595.276 / 72 * 25.4 gives 210 mm and 841.89 gives 297 mm, the figures
// behind the millimetre values expected below.
const QSizeF kA4(595.276, 841.89);

class StampaEtichetteTest : public ::testing::Test
{
protected:
    // The members already exist when this body runs, so ToolMgr can be given their addresses.
    // documento itself was constructed before these two calls.
    StampaEtichetteTest()
    {
        ToolMgr::SetMsgMgr(&messaggi);
        ToolMgr::SetImpostazioniBase(&impostazioni);
        // Fixes how dates appear in labels whatever the machine's own locale; the PDF test relies
        // on it when it looks for 02.01.24.
        documento.GetParametri().SetLocale(QLocale(QStringLiteral("de_CH")));
        documento.AggiungiDataUnit(new KDTabDati(&documento, KorCartella::IdTabellaSyskey));
        documento.SetApplicazione(new KorAction(&documento, nullptr));
        tabella = new KDTabDati(&documento, kIdTabella);
        tabella->SetNome(QStringLiteral("Addresses"));
        tabella->AggiungiCampo(
            TipoColonna(QStringLiteral("Name"), kNome, TipoDefCampo(TipoDefCampo::TESTO)));
        tabella->AggiungiCampo(
            TipoColonna(QStringLiteral("Family"), kCognome, TipoDefCampo(TipoDefCampo::TESTO)));
        tabella->AggiungiCampo(
            TipoColonna(QStringLiteral("Born"), kData, TipoDefCampo(TipoDefCampo::DATA)));
        documento.AggiungiDataUnit(tabella);
        // With this template row 1 gives the label "L1", short enough for the layout texts. Tests
        // that need more fields replace it before calling Crea().
        impostazioniEtichette.testoLabel = QStringLiteral("L<1001>");
    }
    // Runs before the members are destroyed, so ToolMgr never keeps pointers to dead objects.
    // documento is then destroyed with both services already unset.
    ~StampaEtichetteTest() override
    {
        ToolMgr::SetMsgMgr(nullptr);
        ToolMgr::SetImpostazioniBase(nullptr);
    }

    // Rows "1" ... "n" in the name column; the family name and a date in January 2024.
    void Righe(int n)
    {
        RigaList lista;
        lista.idLista = RigaList::IdListaBase;
        for (int i = 1; i <= n; ++i) {
            TipoRiga riga;
            riga.CampoDatiSetString(kNome, QString::number(i));
            riga.CampoDatiSetString(kCognome, QStringLiteral("Muster%1").arg(i));
            // i % 28 + 1 keeps the day between 1 and 28, so the date is valid for any row: row 1
            // gives 20240102, row 28 gives 20240101 and row 30 gives 20240103. The day is padded
            // to two digits with a zero.
            riga.CampoDatiSetString(kData, QStringLiteral("202401%1").arg(i % 28 + 1, 2, 10,
                                                                          QLatin1Char('0')));
            lista.AppendRiga(riga, true);
        }
        tabella->SetRighe(lista);
    }

    // Runs both steps with a printer that lives for this call; the report stays in the members doc
    // and stili. If preparation fails, the report step is skipped and riferimenti keeps its former
    // content. The margins are the printer's, in points, and default to zero.
    bool Crea(const QMarginsF &stampante = QMarginsF())
    {
        StampaEtichette stampa(documento.GetApplicazione(), tabella);
        if (!stampa.PreparaEtichette(impostazioniEtichette))
            return false;
        const bool ok = stampa.CreaReport(&doc, &stili, kA4, stampante);
        // Fetched before stampa goes out of scope, and also when CreaReport failed, so a test
        // should look at the return value first.
        riferimenti = stampa.GetListaInfo();
        return ok;
    }

    // Each table on one line, its rows separated by " / ", cells by blanks: the
    // label text, "-" for an empty cell; tables after the first start with "+".
    std::string Schema() const
    {
        std::string testo;
        for (INode *nodo : doc.GetChildren()) {
            if (!testo.empty())
                testo += '\n';
            // The plus depends on the class of the table, not on its position. A missing page
            // break on a later sheet, or a stray one on the first, therefore changes the text.
            if (nodo->GetClasses().contains(QStringLiteral("pagebreakbefore")))
                testo += '+';
            bool primaRiga = true;
            for (INode *riga : nodo->GetChildren()) {
                if (!primaRiga)
                    testo += " / ";
                primaRiga = false;
                bool primaCella = true;
                for (INode *cella : riga->GetChildren()) {
                    if (!primaCella)
                        testo += ' ';
                    primaCella = false;
                    const QString t = cella->GetText();
                    testo += t.isEmpty() ? std::string("-") : t.toStdString();
                }
            }
        }
        return testo;
    }

    // All three indexes count from 0 and are not checked here, so a test has to know that the cell
    // exists, for instance by asserting the number of tables first. The parameter tabella hides
    // the member of the same name.
    INode *Cella(int tabella, int riga, int colonna) const
    {
        return doc.GetChildren().at(tabella)->GetChildren().at(riga)->GetChildren().at(colonna);
    }

    // The value of an attribute in the rules for a selector, last rule winning; "" when unset.
    QString Valore(const QString &selettore, int attributo) const
    {
        // Selectors are compared whole, so "td" does not find the rule for
        // "td.left-printer-margin". No matching rule and a rule without the attribute both give an
        // empty string, which lets a test join several values and compare them with QString()
        // once.
        QString valore;
        for (const auto &regola : stili.AddedRules()) {
            if (regola->GetSelectorText().trimmed() != selettore)
                continue;
            if (const QString *testo = regola->GetAttribute(attributo))
                valore = *testo;
        }
        return valore;
    }

    // Order matters: members are destroyed in reverse, so the two services declared before
    // documento outlive it, and riferimenti, whose entries point to documento and tabella, goes
    // first.
    MsgMgr messaggi;
    ImpostazioniBase impostazioni;
    KorCartella documento;
    KDTabDati *tabella = nullptr;
    StruStampaEtichette impostazioniEtichette;
    DocumentNode doc;
    CssStyleSheet stili;
    QList<InfoMessaggio> riferimenti;
};

// One row of the layout table: the settings to apply and the text expected from Schema(). The
// start positions count from 0, so 2 and 1 mean third row, second column. A direzione of 1 fills
// the rows from right to left.
struct LayoutCase
{
    const char *nome;
    int etichette;
    int colonne;
    int righe;
    int rigaInizio;
    int etichettaInizio;
    int copie;
    int direzione;
    const char *schema;
};

class LayoutEtichette : public StampaEtichetteTest,
                        public ::testing::WithParamInterface<LayoutCase>
{};

// Labels fill a row before the next one starts, and the last row is padded to full width; rows
// after it are not created. With 3 columns, start row 2 and start column 1, two empty rows and one
// empty cell precede L1. Two copies of two labels give L1 L1 L2 / L2 - -, copies side by side. A
// start row of 5 on a sheet of 2 rows is ignored, and no labels at all still give one empty row.
TEST_P(LayoutEtichette, CellsOnTheSheets)
{
    const LayoutCase &c = GetParam();
    Righe(c.etichette);
    impostazioniEtichette.nrLabelOriz = c.colonne;
    impostazioniEtichette.nrLabelVert = c.righe;
    impostazioniEtichette.rigaInizio = c.rigaInizio;
    impostazioniEtichette.etichettaInizio = c.etichettaInizio;
    impostazioniEtichette.copie = c.copie;
    impostazioniEtichette.direzioneDiStampa = c.direzione;
    ASSERT_TRUE(Crea());
    // Schema() returns a std::string, so this compares the characters and not the pointers.
    EXPECT_EQ(Schema(), c.schema);
}

// clang-format off
constexpr LayoutCase kLayout[] = {
    {"five_across_three",   5, 3, 8, 0, 0, 1, 0, "L1 L2 L3 / L4 L5 -"},
    {"start_row_3_col_2",   2, 3, 8, 2, 1, 1, 0, "- - - / - - - / - L1 L2"},
    {"right_to_left",       5, 3, 8, 0, 0, 1, 1, "L3 L2 L1 / - L5 L4"},
    {"two_copies",          2, 3, 8, 0, 0, 2, 0, "L1 L1 L2 / L2 - -"},
    {"new_sheet_after_4",   5, 2, 2, 0, 0, 1, 0, "L1 L2 / L3 L4\n+L5 -"},
    {"no_labels",           0, 2, 2, 0, 0, 1, 0, "- -"},
    {"zero_counts_3_by_8",  4, 0, 0, 0, 0, 1, 0, "L1 L2 L3 / L4 - -"},
    {"start_beyond_sheet",  1, 3, 2, 5, 0, 1, 0, "L1 - -"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Casi, LayoutEtichette, ::testing::ValuesIn(kLayout),
                         korvel::NomiCasi(&LayoutCase::nome));

// The counts stay at their defaults of 3 across and 8 down, so 24 labels fill the first sheet and
// label 25 stands alone on the second.
TEST_F(StampaEtichetteTest, TheTwentyFifthLabelOpensANewSheetWithItsEdgeClasses)
{
    Righe(25);
    ASSERT_TRUE(Crea());
    ASSERT_EQ(doc.GetChildren().size(), 2);
    EXPECT_FALSE(doc.GetChildren().at(0)->GetClasses().contains(QStringLiteral("pagebreakbefore")));
    EXPECT_TRUE(doc.GetChildren().at(1)->GetClasses().contains(QStringLiteral("pagebreakbefore")));
    EXPECT_EQ(Cella(1, 0, 0)->GetText(), QStringLiteral("L25"));

    // Joins the classes in their stored order, so the expected texts also fix that order: top or
    // bottom first, then left or right.
    auto classi = [&](int t, int r, int c) { return Cella(t, r, c)->GetClasses().join(' '); };
    EXPECT_EQ(classi(0, 0, 0), QStringLiteral("top-printer-margin left-printer-margin"));
    EXPECT_EQ(classi(0, 0, 2), QStringLiteral("top-printer-margin right-printer-margin"));
    // Row 3, column 1 touches no edge of the sheet and so has no class.
    EXPECT_EQ(classi(0, 3, 1), QString());
    EXPECT_EQ(classi(0, 7, 0), QStringLiteral("bottom-printer-margin left-printer-margin"));
    EXPECT_EQ(classi(0, 7, 2), QStringLiteral("bottom-printer-margin right-printer-margin"));
    // This is the last row created on the second sheet but not the eighth, so it gets no bottom
    // class.
    EXPECT_EQ(classi(1, 0, 0), QStringLiteral("top-printer-margin left-printer-margin"));
    EXPECT_EQ(classi(1, 0, 1), QString()); // padding cell

    // Each label cell points at its reference; the section and paragraph carry the classes.
    ASSERT_EQ(riferimenti.size(), 25);
    // The cell's value is an index into riferimenti: label 25 has index 24, which here is also its
    // row in the table.
    EXPECT_EQ(Cella(1, 0, 0)->GetInheritedValue(), 24);
    EXPECT_EQ(riferimenti.at(24).riga, 24);
    EXPECT_EQ(riferimenti.at(24).tabella, tabella);
    EXPECT_EQ(riferimenti.at(24).cartella, &documento);
    INode *sezione = Cella(0, 0, 0)->GetChildren().at(0);
    EXPECT_EQ(sezione->GetClasses(), QStringList({QStringLiteral("label")}));
    EXPECT_EQ(sezione->GetChildren().at(0)->GetClasses(), QStringList({QStringLiteral("labeltext")}));
    // Padding cells have -1, so they cannot be mistaken for index 0, the first label.
    EXPECT_EQ(Cella(1, 0, 1)->GetInheritedValue(), -1);
}

// L3 is the last label but stands in column 0, so it gets the left class; L1, the first, gets the
// right one. The middle cell touches the top edge alone.
TEST_F(StampaEtichetteTest, RightToLeftEdgeClassesFollowThePlaceOnTheSheet)
{
    Righe(3);
    impostazioniEtichette.direzioneDiStampa = 1;
    ASSERT_TRUE(Crea());
    ASSERT_EQ(Schema(), "L3 L2 L1");
    EXPECT_EQ(Cella(0, 0, 0)->GetClasses().join(' '),
              QStringLiteral("top-printer-margin left-printer-margin"));
    EXPECT_EQ(Cella(0, 0, 1)->GetClasses().join(' '), QStringLiteral("top-printer-margin"));
    EXPECT_EQ(Cella(0, 0, 2)->GetClasses().join(' '),
              QStringLiteral("top-printer-margin right-printer-margin"));
}

TEST_F(StampaEtichetteTest, StyleSheetOfAnA4SheetWithoutSheetMargins)
{
    Righe(1);
    ASSERT_TRUE(Crea());
    // Without sheet margins the table takes the full 210 mm; three columns give 70 mm each and
    // eight rows 297 / 8 = 37.125 mm.
    EXPECT_EQ(Valore("table", CssAttrWidth), QStringLiteral("210mm"));
    EXPECT_EQ(Valore("td", CssAttrWidth), QStringLiteral("70mm"));
    EXPECT_EQ(Valore("col", CssAttrWidth), QStringLiteral("70mm"));
    EXPECT_EQ(Valore("tr", CssAttrHeight), QStringLiteral("37.125mm"));
    EXPECT_EQ(Valore("table", CssAttrPageBreakInside), QStringLiteral("avoid"));
    EXPECT_EQ(Valore(".labeltext", CssAttrOverflowShrinkMax), QStringLiteral("0.666667"));
    EXPECT_EQ(Valore(".labeltext", CssAttrFontSize), QStringLiteral("12pt"));
    EXPECT_EQ(Valore(".labeltext", CssAttrOverflow), QStringLiteral("shrink"));
    EXPECT_EQ(Valore(".labeltext", CssAttrDisplay), QStringLiteral("inline"));
    EXPECT_EQ(Valore("td", CssAttrVerticalAlign), QStringLiteral("middle"));
    EXPECT_EQ(Valore("td", CssAttrTextAlign), QStringLiteral("center"));
    EXPECT_EQ(Valore(".label", CssAttrMarginTop), QStringLiteral("1mm"));
    EXPECT_EQ(Valore(".label", CssAttrMarginLeft), QStringLiteral("1mm"));
    // Printer margins of zero: the inner margins exceed them, so no padding rule.
    for (const char *selettore : {"td.left-printer-margin", "td.top-printer-margin",
                                  "td.right-printer-margin", "td.bottom-printer-margin"})
        EXPECT_EQ(Valore(selettore, CssAttrPaddingLeft) + Valore(selettore, CssAttrPaddingTop)
                      + Valore(selettore, CssAttrPaddingRight)
                      + Valore(selettore, CssAttrPaddingBottom),
                  QString())
            << selettore;
}

// Three units meet here: the settings are in tenths of a millimetre, the printer margins in points
// and the style values in millimetres.
TEST_F(StampaEtichetteTest, SheetMarginsAndPrinterMarginsInPoints)
{
    Righe(1);
    impostazioniEtichette.margineFoglioSx = 50;   // 5 mm
    impostazioniEtichette.margineFoglioDx = 50;
    impostazioniEtichette.margineFoglioAlto = 85; // 8.5 mm
    impostazioniEtichette.margineFoglioBasso = 0;
    impostazioniEtichette.margineLabelSx = 0;
    impostazioniEtichette.margineLabelAlto = 0;
    impostazioniEtichette.isCenterTextOriz = false;
    impostazioniEtichette.isCorpoAuto = false;
    // 36 pt = 12.7 mm on every side.
    ASSERT_TRUE(Crea(QMarginsF(36, 36, 36, 36)));
    EXPECT_EQ(Valore("@page", CssAttrMarginLeft), QStringLiteral("5mm"));
    EXPECT_EQ(Valore("@page", CssAttrMarginTop), QStringLiteral("8.5mm"));
    // 210 less 5 on each side leaves 200 mm, and a third of that is 66.6667. The height is (297 -
    // 8.5 - 0) / 8 = 36.0625 mm.
    EXPECT_EQ(Valore("table", CssAttrWidth), QStringLiteral("200mm"));
    EXPECT_EQ(Valore("td", CssAttrWidth), QStringLiteral("66.6667mm"));
    EXPECT_EQ(Valore("tr", CssAttrHeight), QStringLiteral("36.0625mm"));
    // Padding makes up what the sheet and label margins leave uncovered of the printer margin.
    // Left is 12.7 - 5 - 0 = 7.7 and top 12.7 - 8.5 - 0 = 4.2. The right and bottom label margins
    // keep their default of 1 mm, hence 12.7 - 5 - 1 = 6.7 and 12.7 - 0 - 1 = 11.7.
    EXPECT_EQ(Valore("td.left-printer-margin", CssAttrPaddingLeft), QStringLiteral("7.7mm"));
    EXPECT_EQ(Valore("td.top-printer-margin", CssAttrPaddingTop), QStringLiteral("4.2mm"));
    EXPECT_EQ(Valore("td.right-printer-margin", CssAttrPaddingRight), QStringLiteral("6.7mm"));
    EXPECT_EQ(Valore("td.bottom-printer-margin", CssAttrPaddingBottom), QStringLiteral("11.7mm"));
    // With isCorpoAuto off the text is cut at the label's edge instead of shrunk, and the inline
    // display rule is absent.
    EXPECT_EQ(Valore(".labeltext", CssAttrDisplay), QString());
    EXPECT_EQ(Valore(".labeltext", CssAttrOverflow), QStringLiteral("hidden"));
    EXPECT_EQ(Valore("td", CssAttrTextAlign), QStringLiteral("left"));
}

TEST_F(StampaEtichetteTest, FailsWithoutApplicationTableOrTemplate)
{
    Righe(3);
    StampaEtichette senzaApp(nullptr, tabella);
    EXPECT_FALSE(senzaApp.PreparaEtichette(impostazioniEtichette));
    EXPECT_FALSE(senzaApp.CreaReport(&doc, &stili, kA4, QMarginsF()));

    StampaEtichette stampa(documento.GetApplicazione(), tabella);
    EXPECT_FALSE(stampa.CreaReport(&doc, nullptr, kA4, QMarginsF()));
    // A copy, so the changes below leave the fixture's settings as they are.
    StruStampaEtichette altra = impostazioniEtichette;
    altra.tabDatiIdEtichette = 4711; // no such table
    EXPECT_FALSE(stampa.PreparaEtichette(altra));
    altra.tabDatiIdEtichette = kIdTabella;
    EXPECT_TRUE(stampa.PreparaEtichette(altra));
    EXPECT_EQ(stampa.GetEtichette().Count(), 3);
    altra.testoLabel.clear();
    EXPECT_FALSE(stampa.PreparaEtichette(altra));
    // A failed preparation also drops the three labels of the successful one before it, so no old
    // labels remain to be printed.
    EXPECT_EQ(stampa.GetEtichette().Count(), 0);
    // Five of the calls above fail, yet a single message is counted for all of them.
    EXPECT_EQ(messaggi.Count(), 1);
}

TEST_F(StampaEtichetteTest, SavedFormatNamedByTheSettingsIsApplied)
{
    Righe(3);
    {
        // The block ends the life of formati before the label printer looks the format up by name,
        // so the format has to come from what Salva() stored.
        IPreferiti formati;
        documento.GetApplicazione()->InitPreferitiFormatiEtichette(formati);
        FormatoEtichette formato;
        formato.nrLabelOriz = 2;
        ASSERT_TRUE(formati.SalvaPreferito(QStringLiteral("Two"), formato));
        ASSERT_TRUE(formati.Salva(false));
    }
    impostazioniEtichette.nomeFormatoSelezionato = QStringLiteral("Two");
    StampaEtichette stampa(documento.GetApplicazione(), tabella);
    ASSERT_TRUE(stampa.PreparaEtichette(impostazioniEtichette));
    // The saved format replaces the default of 3 across. Crea() is not used here because its
    // printer, and with it these settings, would already be gone.
    EXPECT_EQ(stampa.GetImpostazioni().nrLabelOriz, 2);
    ASSERT_TRUE(stampa.CreaReport(&doc, &stili, kA4, QMarginsF()));
    EXPECT_EQ(Schema(), "L1 L2 / L3 -");
}

// Thirty labels need two sheets, 24 and 6, so page 2 starts with Muster25. The template puts a
// line break between the names and the date.
TEST_F(StampaEtichetteTest, PdfOfThirtyAddressLabels)
{
    if (!HasTool(QStringLiteral("pdfinfo")) || !HasTool(QStringLiteral("pdftotext")))
        GTEST_SKIP() << "poppler tools are not installed";
    Righe(30);
    impostazioniEtichette.testoLabel = QStringLiteral("<1001> <1002>\n<1003>");
    ASSERT_TRUE(Crea());
    ASSERT_EQ(riferimenti.size(), 30);
    EXPECT_EQ(riferimenti.last().riga, 29);
    EXPECT_TRUE(doc.GetTitle().endsWith(QStringLiteral(" Flex"))) << doc.GetTitle().toStdString();

    // The directory is removed together with its content when cartella goes out of scope; the X
    // characters are replaced to make the name unique.
    QTemporaryDir cartella(TestEnvironment::TempFolder() + QStringLiteral("/labels-XXXXXX"));
    ASSERT_TRUE(cartella.isValid());
    const QString file = cartella.filePath(QStringLiteral("labels.pdf"));
    ReportExporterTool exporter(&doc, &stili, nullptr);
    ASSERT_TRUE(exporter.ExportPdf(file));

    const QString info = RunTool(QStringLiteral("pdfinfo"), {file});
    EXPECT_TRUE(info.contains(QStringLiteral("595.276 x 841.89 pts (A4)"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))))
        << info.toStdString();
    // Equal values for -f and -l limit pdftotext to one page, and the final "-" sends the text to
    // standard output instead of a file.
    auto pagina = [&](int n) {
        return RunTool(QStringLiteral("pdftotext"),
                       {QStringLiteral("-f"), QString::number(n), QStringLiteral("-l"),
                        QString::number(n), file, QStringLiteral("-")});
    };
    const QString prima = pagina(1);
    const QString seconda = pagina(2);
    EXPECT_TRUE(prima.contains(QStringLiteral("1 Muster1"))) << prima.toStdString();
    EXPECT_TRUE(prima.contains(QStringLiteral("02.01.24"))) << prima.toStdString();
    EXPECT_FALSE(prima.contains(QStringLiteral("Muster25")));
    EXPECT_TRUE(seconda.contains(QStringLiteral("30 Muster30"))) << seconda.toStdString();
    // Row 30 has the day 30 % 28 + 1 = 3.
    EXPECT_TRUE(seconda.contains(QStringLiteral("03.01.24"))) << seconda.toStdString();
}

} // namespace
