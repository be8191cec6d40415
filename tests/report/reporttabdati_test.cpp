/*
 * Fills a small table in memory, has ReportTabDati turn it into a document tree and a style sheet,
 * and checks both, mostly as flattened text. The fixture holds the table, the view, the document
 * and the sheet, and its Crea builds one report into these shared members. Tests that need a
 * second variant use a ReportTabDati and a DocumentNode of their own, so results do not mix.
 * Changes to rows, settings or the print definition must come before the build they are meant for.
 * The last test carries the result on to a PDF and reads it back with the poppler tools.
 */
#include "report/reporttabdati.h"

#include "base/document/korcartella.h"
#include "base/reportstyle/cssattributes.h"
#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/services/impostazionibase.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/intervallotabella.h"
#include "base/table/kdtabdati.h"
#include "base/table/marksdefinition.h"
#include "base/table/stileriga.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "report/documentnode.h"
#include "report/reportexportertool.h"
#include "report/tablecolumnnode.h"
#include "report/tablenode.h"
#include "report/virtualnode.h"
#include "tests/report/devicetestsupport.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/testenvironment.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using namespace Report;


namespace {

// Failures show the texts, not their code units.
std::string S(const QString &testo)
{
    return testo.toStdString();
}
std::string S(const QStringList &testi)
{
    // One entry per line lets gtest show which line differs. An empty list and a list with one
    // empty text look the same here, so sizes are checked separately where they matter.
    return testi.join(QStringLiteral("\n")).toStdString();
}
// A macro, so that a failure names the line of the test. An argument with commas inside braces,
// such as a QStringList, needs its own parentheses.
#define EXPECT_TEXT(a, b) EXPECT_EQ(S(a), S(b))

// Field ids of the five columns. They must stay clear of the fields 3, 903, 904 and 905, through
// which the fixture describes sections and skipped rows.
constexpr int kDescrizione = 10;
constexpr int kImporto = 11;
constexpr int kNote = 12;
constexpr int kAllegato = 13;
constexpr int kLink = 14;

// A font size in tenths of a point combined with a flag bit. The value is 1144, which the report
// turns into the class rs1144 with 12pt and bold.
constexpr int kStileGrassetto = 120 | StileRiga::Grassetto;
// The id expected for the first mark added. In a row's class it sits above the lower 16 bits, so
// it appears as rs65536.
constexpr int kMarcatore = 1;

// Everything below a node as text, children joined by "|"; a field shows its name.
QString Testo(const INode *node)
{
    if (!node)
        return QString();
    // A container without children also ends here, so an empty cell or header gives its own text.
    if (node->GetChildren().isEmpty())
        return node->GetText();
    // An empty child keeps its place, so a header with an empty first cell starts with "|".
    QStringList parti;
    for (const INode *figlio : node->GetChildren())
        parti << Testo(figlio);
    return parti.join(QLatin1Char('|'));
}

// The cast is needed because GetClasses cannot be called on a const node. Classes keep their
// stored order, so expected texts such as "tablepagebreak empty" depend on it. Unlike Testo, this
// needs a node that is not null.
QString Classi(const INode *node)
{
    return const_cast<INode *>(node)->GetClasses().join(QLatin1Char(' '));
}

// Looks only at direct children of the document and keeps their order. The pointers belong to the
// document's tree and must not be used after it is gone.
std::vector<TableNode *> Tabelle(const DocumentNode &documento)
{
    std::vector<TableNode *> tabelle;
    for (INode *figlio : documento.GetChildren())
        if (auto *tabella = dynamic_cast<TableNode *>(figlio))
            tabelle.push_back(tabella);
    return tabelle;
}

// The row numbers printed in a table's body.
QStringList NumeriRiga(const TableNode *tabella)
{
    QStringList numeri;
    // The number is the first cell of a row. A row without cells would break first(), so this
    // relies on the number cell being in the tree even when the style sheet hides its column.
    for (const INode *riga : tabella->GetChildren())
        numeri << Testo(riga->GetChildren().first());
    return numeri;
}

// Gives one entry per column node, its classes, and stops at the first index without a column. The
// list size is therefore the number of column nodes.
QStringList ColonneTabella(const TableNode *tabella)
{
    QStringList colonne;
    for (quint16 i = 0; tabella->GetColumn(i); ++i)
        colonne << Classi(tabella->GetColumn(i));
    return colonne;
}

// The rules of a sheet whose selector reads as the text, in the sheet's order.
std::vector<const CssStyle *> Regole(const CssStyleSheet &stili, const QString &selettore)
{
    // The rules stay owned by the sheet; the result is valid only as long as the sheet is.
    std::vector<const CssStyle *> regole;
    for (const auto &regola : stili.AddedRules())
        if (regola->GetSelectorText().trimmed() == selettore)
            regole.push_back(regola.get());
    return regole;
}

// Takes the value from the last matching rule that sets the attribute, as a later rule overrides
// an earlier one. Selectors must match as text; inheritance and specificity play no part. An
// attribute that no rule sets gives an empty text, which the tables of expectations below use to
// say "not set".
QString Attributo(const CssStyleSheet &stili, const QString &selettore, const char *nome)
{
    QString valore;
    for (const CssStyle *regola : Regole(stili, selettore))
        if (const QString *testo = regola->GetAttribute(AttributeIdFromName(QLatin1String(nome))))
            valore = *testo;
    return valore;
}

// A small real table: three sections, the second with the page-break mark and without column
// headers; a skipped row; a negative amount and a negative number in a text column; a bold
// row and a coloured mark; a formatted file column and a link column.
class ReportTabDatiTest : public ::testing::Test
{
protected:
    ReportTabDatiTest()
    {
        // ToolMgr is global and is given the addresses of fixture members. They are set before the
        // table is built, and the destructor clears them again so that no later test finds
        // pointers to a dead fixture.
        ToolMgr::SetMsgMgr(&messaggi);
        ToolMgr::SetImpostazioniBase(&impostazioni);
        impostazioni.FontName = QStringLiteral("Helvetica");

        MarksDefinition marcatori;
        // An EXPECT, because gtest's ASSERT macros return from the function and cannot be used in
        // a constructor. The colours come back in the rule .rs65536: blue text on yellow.
        EXPECT_EQ(marcatori.addMark(
                      MarksDetails(QColor(Qt::blue), QColor(Qt::yellow), QStringLiteral("x"))),
                  kMarcatore);
        documento.SetMarksDefinition(marcatori);

        // The table is created here and handed to the document. The fixture keeps a plain pointer
        // for access and never deletes it.
        tabella = new KDTabDati(&documento, 101);
        documento.AggiungiDataUnit(tabella);
        tabella->SetNome(QStringLiteral("Costs"));
        // This text appears in brackets in the document title, "Costs [2026]", but not in the
        // caption made from the name.
        tabella->SetProprieta(8, QStringLiteral("2026"));

        TipoColonna descrizione(QStringLiteral("Description"), kDescrizione,
                                TipoDefCampo(TipoDefCampo::TESTO));
        // Two heading lines, which become the paragraphs hcol1 and hcol2 within one header cell.
        descrizione.SetIntestazione1(QStringLiteral("Description"));
        descrizione.SetIntestazione2(QStringLiteral("of the cost"));
        // In tenths of a millimetre. The test with a changed definition expects 45mm, so the
        // fraction is dropped; with the default definition no width is written.
        descrizione.SetLarghezza(456);
        descrizione.SetWordWrap(true);
        TipoDefCampo defImporto(TipoDefCampo::IMPORTO);
        // Two decimals: "-1250.50" is printed as "-1'250.50".
        defImporto.arrotondamento = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
        TipoColonna importo(QStringLiteral("Amount"), kImporto, defImporto);
        importo.SetIntestazione1(QStringLiteral("Amount"));
        importo.SetAllineamento(TipoColonna::DESTRA);
        // A column style coded like the row style: 80 gives 8pt, the flag gives italic. It is
        // expected on the body cells of the column.
        importo.SetStileNr(80 | StileRiga::Corsivo);
        TipoColonna note(QStringLiteral("Notes"), kNote, TipoDefCampo(TipoDefCampo::TESTO));
        note.SetIntestazione1(QStringLiteral("Notes"));
        note.SetAllineamento(TipoColonna::CENTRO);
        TipoColonna allegato(QStringLiteral("Attachment"), kAllegato,
                             TipoDefCampo(TipoDefCampo::TESTO));
        // Turns the path below into just "test.pdf". The cell has no link, unlike the next column,
        // which shows ">>" and keeps the full path as its target.
        allegato.SetFormato(QStringLiteral(":file:-8:ellipsis:"));
        TipoColonna link(QStringLiteral("Link"), kLink, TipoDefCampo(TipoDefCampo::TESTO));
        link.SetFormato(QStringLiteral(":link:symbol:"));
        // The order fixes the positions in the view, which the selection tests use: 0 Description,
        // 1 Amount, 2 Notes, 3 Attachment, 4 Link.
        for (const TipoColonna &colonna : {descrizione, importo, note, allegato, link})
            tabella->AggiungiCampo(colonna);

        // Creates rows 0 to 10. This has to come before the first riga(i), which only looks up
        // existing rows.
        tabella->InserisciRigheVuote(0, 11);
        Sezione(0, QStringLiteral("First part"), QString(), false);
        // On the first section row this field sets the orphans value of the common table rule,
        // expected as "3" in the style test.
        riga(0).CampoDatiSetString(905, QStringLiteral("3"));
        Dati(1, QStringLiteral("Rent"), QStringLiteral("-1250.50"));
        // A negative number in a text column must not get the class "negative"; the amount in the
        // same row must.
        riga(1).CampoDatiSetString(kNote, QStringLiteral("-5"));
        riga(1).CampoDatiSetString(kAllegato, QStringLiteral("C:/Documenti/test.pdf"));
        riga(1).CampoDatiSetString(kLink, QStringLiteral("C:/test"));
        riga(1).stile = kStileGrassetto;
        Dati(2, QStringLiteral("Hidden"), QStringLiteral("1"));
        // The row is left out of the report but keeps its number, so the rows around it print as 2
        // and 4.
        riga(2).CampoDatiSetString(3, QStringLiteral("NOPRINT"));
        Dati(3, QStringLiteral("Office"), QStringLiteral("300"));
        riga(3).SetMarkId(kMarcatore);
        // The option empties the column headers of this section's table, and the flag asks for a
        // page break before it.
        Sezione(4, QStringLiteral("Second part"), QStringLiteral("NO_INTCOLSEZ"), true);
        Dati(5, QStringLiteral("Travel"), QStringLiteral("45.10"));
        Dati(6, QStringLiteral("Food"), QStringLiteral("12"));
        Dati(7, QStringLiteral("Books"), QStringLiteral("99"));
        Sezione(8, QStringLiteral("Third part"), QString(), false);
        Dati(9, QStringLiteral("Misc"), QStringLiteral("1"));
        // Row 10 stays empty.

        vista = tabella->GetListaViste().GetCampi();
    }
    ~ReportTabDatiTest() override
    {
        ToolMgr::SetMsgMgr(nullptr);
        ToolMgr::SetImpostazioniBase(nullptr);
    }

    // Returns a reference, so whatever a test sets goes straight into the table. The index must
    // lie between 0 and 10.
    TipoRiga &riga(int i) { return tabella->GetRigaList(1).At(i); }
    // Makes row i a section start. The mark in field 3 is what counts: a test that clears it turns
    // the row back into a data row, although title, options and page-break flag stay.
    void Sezione(int i, const QString &titolo, const QString &opzioni, bool interruzione)
    {
        riga(i).CampoDatiSetString(3, QStringLiteral("SECTION_HEADER"));
        riga(i).CampoDatiSetString(903, titolo);
        riga(i).CampoDatiSetString(904, opzioni);
        riga(i).interruzionePagina = interruzione;
    }
    void Dati(int i, const QString &descrizione, const QString &importo)
    {
        riga(i).CampoDatiSetString(kDescrizione, descrizione);
        riga(i).CampoDatiSetString(kImporto, importo);
    }

    // Builds the report of the whole table, or of a range printed as the selection.
    void Crea(const DefStruTabStampa &def,
              const IntervalloTabella &intervallo,
              bool soloSelezione = false,
              const QMarginsF &stampante = QMarginsF())
    {
        // The two texts are expected in the header box "hfile", left and right.
        ReportTabDati report(tabella, intervallo, QStringLiteral("Left file header"),
                             QStringLiteral("Right file header"), nullptr);
        report.SetDefStampa(def);
        report.SetSoloSelezione(soloSelezione);
        // Read after the definition is set, since the orientation follows from it: 1 for
        // landscape, 2 for portrait.
        orientamento = report.GetOrientamento();
        // The paper is A4 in points and is passed upright even when the definition asks for
        // landscape; the PDF test shows the sides exchanged. The margins are those of the printer,
        // zero unless a test gives some.
        EXPECT_TRUE(report.Crea(&doc, &stili, QSizeF(595, 842), stampante));
    }
    void Crea(const DefStruTabStampa &def = DefStruTabStampa())
    {
        // Fine as the upper limit stands for the last row and the last column, whatever the size
        // of the table.
        Crea(def, IntervalloTabella(vista, 0, IntervalloTabella::Fine, 0, IntervalloTabella::Fine));
    }

    // Members are destroyed in reverse order, so the document and its table go before the message
    // manager and the settings.
    MsgMgr messaggi;
    ImpostazioniBase impostazioni;
    KorCartella documento;
    KDTabDati *tabella = nullptr;
    Vista vista;
    DocumentNode doc;
    CssStyleSheet stili;
    int orientamento = 0;
};

TEST_F(ReportTabDatiTest, TitleHeaderBoxesAndFooter)
{
    DefStruTabStampa def;
    // Each box gets only one of its two texts, to show what happens to the other side: a missing
    // left text still gives an empty paragraph, a missing right one gives none.
    def.csIntestTab1 = QStringLiteral("Table left");
    def.csIntestCartella2 = QStringLiteral("Document right");
    def.stOrizzontale = true;
    Crea(def);

    EXPECT_TEXT(doc.GetTitle(), QStringLiteral("Costs [2026]"));
    EXPECT_EQ(orientamento, 1);
    // Each box becomes one text, its class followed by its paragraphs as class=text in brackets,
    // so a single comparison covers structure, order and content.
    QStringList riquadri;
    for (INode *riquadro : doc.GetHeader()->GetChildren()) {
        QStringList paragrafi;
        for (INode *p : riquadro->GetChildren())
            paragrafi << Classi(p) + QLatin1Char('=') + Testo(p);
        riquadri << Classi(riquadro) + QLatin1Char('[') + paragrafi.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    // The left paragraph is there whenever either text is: it keeps the right one right.
    EXPECT_TEXT(riquadri, (QStringList{
                            QStringLiteral("hfile[hfile1=Left file header,hfile2=Right file header]"),
                            QStringLiteral("hcart[hcart1=,hcart2=Document right]"),
                            QStringLiteral("htab[htab1=Table left]"),
                        }));

    const QList<INode *> &piede = doc.GetFooter()->GetChildren();
    // An ASSERT, because the lines below index into the list.
    ASSERT_EQ(piede.size(), 3);
    EXPECT_TEXT(Classi(piede[0]), QStringLiteral("leftbox"));
    EXPECT_TEXT(Classi(piede[1]), QStringLiteral("printdate"));
    // With the default definition the date paragraph exists but is empty; it still holds its place
    // between the left box and the page number.
    EXPECT_TEXT(Testo(piede[1]), QString());
    EXPECT_TEXT(Classi(piede[2]), QStringLiteral("pagenr"));
    EXPECT_TEXT(Testo(piede[2]), QStringLiteral("-|page-nr|-"));
    // The number itself must be a field, not fixed text, since its value differs from page to
    // page.
    EXPECT_EQ(piede[2]->GetChildren().at(1)->TagName(), QStringLiteral("field"));

    DocumentNode senzaBox;
    DefStruTabStampa nessuno;
    // Turns off the header boxes, the captions and the page number. The footer keeps its three
    // paragraphs even so; only the last one loses its content.
    nessuno.stIntApp = nessuno.stIntTab = nessuno.stIntTestoTab = nessuno.stIntNumPagina = false;
    ReportTabDati report(tabella, IntervalloTabella(), QString(), QString(), nullptr);
    report.SetDefStampa(nessuno);
    EXPECT_EQ(report.GetOrientamento(), 2);
    // Without a style sheet only the document tree is built, which is enough when a test looks at
    // nodes alone.
    report.Crea(&senzaBox, nullptr, QSizeF(), QMarginsF());
    EXPECT_TRUE(senzaBox.GetHeader()->GetChildren().isEmpty());
    EXPECT_EQ(senzaBox.GetFooter()->GetChildren().size(), 3);
    EXPECT_TRUE(senzaBox.GetFooter()->GetChildren().at(2)->GetChildren().isEmpty());
    // Without the caption option the tables have no caption.
    EXPECT_TRUE(Tabelle(senzaBox).front()->GetCaption()->GetChildren().isEmpty());
}

TEST_F(ReportTabDatiTest, OneTablePerSectionWithCaptionsHeadersAndPageBreaks)
{
    // This property adds a second line to the caption of each table, below the section title.
    tabella->SetProprieta(17, QStringLiteral("Subdivision"));
    Crea();
    const std::vector<TableNode *> tabelle = Tabelle(doc);
    ASSERT_EQ(tabelle.size(), 3u);

    QStringList riassunto;
    // One line per table: its class, the caption with class, text and outline level, and the
    // header. An empty first field means the table has no class, as for the first and third
    // section.
    for (TableNode *t : tabelle) {
        INode *caption = t->GetCaption()->GetChildren().value(0);
        riassunto << QStringLiteral("%1 | %2 %3 level %4 | header %5")
                         .arg(Classi(t), Classi(caption), Testo(caption))
                         .arg(caption->GetOutlineLevel())
                         .arg(Testo(t->GetHeader()));
    }
    // The header texts start with "|" because the cell above the row numbers is empty. The second
    // table still has a header node, but with nothing in it.
    EXPECT_TEXT(riassunto,
              (QStringList{
                  QStringLiteral(" | tablecaption First part|Subdivision level 1"
                                 " | header |Description|of the cost|Amount|Notes|Attachment|Link"),
                  QStringLiteral("tablepagebreak | tablecaption Second part|Subdivision level 1"
                                 " | header "),
                  QStringLiteral(" | tablecaption Third part|Subdivision level 1"
                                 " | header |Description|of the cost|Amount|Notes|Attachment|Link"),
              }));
    EXPECT_TEXT(Classi(tabelle[0]->GetHeader()->GetChildren().first()), QStringLiteral("colheader"));
    // Position 0 is the cell above the row numbers, so Description is at 1.
    const INode *cellaDescrizione = tabelle[0]->GetHeader()->GetChildren().first()->GetChildren().at(1);
    EXPECT_TEXT(Classi(cellaDescrizione), QStringLiteral("Description"));
    EXPECT_TEXT(Classi(cellaDescrizione->GetChildren().at(0)), QStringLiteral("hcol1"));
    EXPECT_TEXT(Classi(cellaDescrizione->GetChildren().at(1)), QStringLiteral("hcol2"));

    EXPECT_TEXT(ColonneTabella(tabelle[0]),
              (QStringList{QStringLiteral("rownr"), QStringLiteral("Description"),
                           QStringLiteral("Amount"), QStringLiteral("Notes"),
                           QStringLiteral("Attachment"), QStringLiteral("Link")}));

    // The skipped row still counts: the rows show their own index + 1.
    EXPECT_TEXT(NumeriRiga(tabelle[0]), (QStringList{QStringLiteral("2"), QStringLiteral("4")}));
    EXPECT_TEXT(NumeriRiga(tabelle[1]),
              (QStringList{QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")}));
    // Row 10 holds no data but is printed all the same, with number 11.
    EXPECT_TEXT(NumeriRiga(tabelle[2]), (QStringList{QStringLiteral("10"), QStringLiteral("11")}));
}

TEST_F(ReportTabDatiTest, WithoutSectionsOneTableCaptionedByTheTitle)
{
    // Without the mark in field 3 these are ordinary rows. Their section titles are in a field no
    // column shows, so they print as empty rows.
    for (int i : {0, 4, 8})
        riga(i).CampoDatiSetString(3, QString());
    DefStruTabStampa def;
    Crea(def);
    std::vector<TableNode *> tabelle = Tabelle(doc);
    ASSERT_EQ(tabelle.size(), 1u);
    INode *caption = tabelle[0]->GetCaption()->GetChildren().first();
    // The caption is the bare table name, without the year the document title adds, and its
    // outline level is 0 where section captions have 1.
    EXPECT_TEXT(Testo(caption), QStringLiteral("Costs"));
    EXPECT_EQ(caption->GetOutlineLevel(), 0);
    // Eleven rows less the skipped one.
    EXPECT_EQ(NumeriRiga(tabelle[0]).size(), 10);
    // Row 5 had the page-break mark as a section row; as a data row it carries the class.
    EXPECT_TEXT(Classi(tabelle[0]->GetChildren().at(3)), QStringLiteral("tablepagebreak empty"));
    // The orphans value came from the section row 0, which no longer is one.
    EXPECT_TEXT(Attributo(stili, QStringLiteral("table"), "orphans"), QString());

    DocumentNode titolato;
    // A title in the definition replaces the table name in the caption.
    def.csTestoProgr1 = QStringLiteral("Printed title");
    ReportTabDati report(tabella, IntervalloTabella(), QString(), QString(), nullptr);
    report.SetDefStampa(def);
    report.Crea(&titolato, nullptr, QSizeF(), QMarginsF());
    EXPECT_TEXT(Testo(Tabelle(titolato)[0]->GetCaption()), QStringLiteral("Printed title"));
}

TEST_F(ReportTabDatiTest, CellsAreFormattedAndClassed)
{
    Crea();
    const TableNode *prima = Tabelle(doc).front();
    // The section row has become the caption and row 2 is skipped, so the first two body rows are
    // table rows 1 and 3.
    const INode *affitto = prima->GetChildren().at(0);
    const INode *ufficio = prima->GetChildren().at(1);
    EXPECT_TEXT(Classi(affitto),
              QStringLiteral("rs%1").arg(kStileGrassetto));
    // The mark id is shifted above the row style: 1 << 16 is 65536. This row has no style of its
    // own, so nothing is added in the lower bits.
    EXPECT_TEXT(Classi(ufficio), QStringLiteral("rs%1").arg(kMarcatore << 16));

    QStringList celle;
    for (INode *cella : affitto->GetChildren())
        celle << Classi(cella) + QLatin1Char('=') + Testo(cella);
    EXPECT_TEXT(celle, (QStringList{
                         QStringLiteral("rownr=2"),
                         QStringLiteral("Description=Rent"),
                         QStringLiteral("Amount negative=-1'250.50"),
                         QStringLiteral("Notes=-5"),
                         QStringLiteral("Attachment=test.pdf"),
                         QStringLiteral("Link=>>"),
                     }));
    // Cell 5 is the link column, as cell 0 holds the row number. The link is a child node of the
    // cell with its own class.
    const INode *link = affitto->GetChildren().at(5)->GetChildren().first();
    EXPECT_TEXT(Classi(link), QStringLiteral("urllink"));
    // Must hold before the next line dereferences the result.
    ASSERT_TRUE(link->GetUrlLink());
    EXPECT_TEXT(*link->GetUrlLink(), QStringLiteral("C:/test"));
    const INode *allegato = affitto->GetChildren().at(4)->GetChildren().first();
    EXPECT_FALSE(allegato->GetUrlLink());

    // A row without data, and a row whose data lies only in unprinted columns, are "empty".
    const TableNode *terza = Tabelle(doc).back();
    EXPECT_TEXT(Classi(terza->GetChildren().at(1)), QStringLiteral("empty"));
    EXPECT_TRUE(terza->GetChildren().at(1)->GetChildren().at(1)->GetChildren().isEmpty());
    // The report built above is already finished, so these changes show only in the second one
    // below. Field 500 has a value but no column in the view, which is not enough to make the row
    // count as filled.
    riga(9).CampoDatiSetString(kDescrizione, QString());
    riga(9).CampoDatiSetString(kImporto, QString());
    riga(9).CampoDatiSetString(500, QStringLiteral("not in the view"));
    DocumentNode altro;
    ReportTabDati report(tabella, IntervalloTabella(vista, 0, IntervalloTabella::Fine, 0,
                                                    IntervalloTabella::Fine),
                         QString(), QString(), nullptr);
    report.Crea(&altro, nullptr, QSizeF(), QMarginsF());
    EXPECT_TEXT(Classi(Tabelle(altro).back()->GetChildren().at(0)), QStringLiteral("empty"));
}

TEST_F(ReportTabDatiTest, SelectionPrintsItsRowsAndColumns)
{
    // Rows 5 to 7, columns Amount and Notes; the section row before row 5 gives the caption.
    Crea(DefStruTabStampa(), IntervalloTabella(vista, 5, 7, 1, 2), true);
    std::vector<TableNode *> tabelle = Tabelle(doc);
    ASSERT_EQ(tabelle.size(), 1u);
    INode *caption = tabelle[0]->GetCaption()->GetChildren().first();
    // The section row 4 lies outside the selected rows. Its title is still used, so a selection
    // keeps the caption it would have in the full report.
    EXPECT_TEXT(Testo(caption), QStringLiteral("Second part"));
    EXPECT_EQ(caption->GetOutlineLevel(), 1);
    // The first table of the report never breaks the page.
    EXPECT_TEXT(Classi(tabelle[0]), QString());
    EXPECT_TEXT(NumeriRiga(tabelle[0]),
              (QStringList{QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")}));
    EXPECT_TEXT(ColonneTabella(tabelle[0]),
              (QStringList{QStringLiteral("rownr"), QStringLiteral("Amount"), QStringLiteral("Notes")}));
    // The row number and the two selected columns.
    EXPECT_EQ(tabelle[0]->GetChildren().first()->GetChildren().size(), 3);
}

TEST_F(ReportTabDatiTest, ColumnNodesFollowThePrintedColumns)
{
    // A block printed as the whole table, and a block past the view's end printed as the
    // selection: column nodes and cells always describe the same columns.
    struct Caso
    {
        bool soloSelezione;
        int primaColonna;
        int ultimaColonna;
        int colonneAttese;
    };
    // The first case ignores the column limits because it is no selection: five columns plus the
    // row number make 6. The second is cut at the end of the view, leaving columns 3 and 4 plus
    // the number. In the third the last column lies before the first, so only the row number
    // remains.
    for (const Caso &caso : {Caso{false, 1, 2, 6}, Caso{true, 3, 99, 3}, Caso{true, 3, 2, 1}}) {
        DocumentNode documentoCaso;
        ReportTabDati report(tabella, IntervalloTabella(vista, 1, 3, caso.primaColonna,
                                                        caso.ultimaColonna),
                             QString(), QString(), nullptr);
        report.SetSoloSelezione(caso.soloSelezione);
        report.Crea(&documentoCaso, nullptr, QSizeF(), QMarginsF());
        // Column nodes and cells are counted separately; if they disagreed, widths and styles
        // would land on the wrong columns.
        for (TableNode *t : Tabelle(documentoCaso)) {
            EXPECT_EQ(ColonneTabella(t).size(), caso.colonneAttese) << caso.primaColonna;
            for (INode *r : t->GetChildren())
                EXPECT_EQ(r->GetChildren().size(), caso.colonneAttese) << caso.primaColonna;
        }
    }
}

TEST_F(ReportTabDatiTest, StyleRulesOfTheDefaultDefinition)
{
    // The margins are left, top, right, bottom in points. The left one, 36 pt, is 12.7 mm and
    // exceeds the default of 10 mm, so it wins; 10 pt is about 3.5 mm, so the top margin stays at
    // 10 mm.
    Crea(DefStruTabStampa(), IntervalloTabella(vista, 0, IntervalloTabella::Fine, 0,
                                               IntervalloTabella::Fine),
         false, QMarginsF(36, 10, 10, 10));
    EXPECT_DOUBLE_EQ(stili.GetScale(), 1.0);
    // Zoom -100: the table shrinks to the page, before the common table rule.
    const std::vector<const CssStyle *> tabelle = Regole(stili, QStringLiteral("table"));
    // The order matters: the rule that limits the width comes first and the common one second.
    // Attributo would merge the two, so the first is looked at directly.
    ASSERT_EQ(tabelle.size(), 2u);
    EXPECT_TEXT(*tabelle[0]->GetAttribute(AttributeIdFromName(QStringLiteral("max-width"))),
              QStringLiteral("100%"));
    EXPECT_TEXT(Attributo(stili, QStringLiteral("table"), "layout-sym"), QStringLiteral("card"));
    EXPECT_TEXT(Attributo(stili, QStringLiteral("table"), "orphans"), QStringLiteral("3"));

    struct Atteso
    {
        const char *selettore;
        const char *attributo;
        const char *valore;
    };
    // An empty value means that no rule sets the attribute. The entry for col.rownr explains why
    // number cells are in the tree throughout: by default the column is hidden by style, not left
    // out.
    const Atteso attesi[] = {
        {"body", "font-family", "Helvetica"},
        {"body", "font-size", ""},
        // The left margin rises to the printer's 36 pt.
        {"@page", "margin-left", "12.7mm"},
        {"@page", "margin-top", "10mm"},
        {"@page", "size", "portrait"},
        {".hcart .hcart1", "font-weight", "bold"},
        {".htab .htab2", "text-align", "right"},
        {"pfoot .printdate", "width", "34%"},
        {"thead .colheader", "padding-bottom", "0.6em"},
        {"col.Description", "flexible-width", "always"},
        {"td.rownr", "font-size", "small"},
        {".negative", "color", "red"},
        {".empty", "height", "1em"},
        {".tablepagebreak", "page-break-before", "always"},
        {"br", "display", ""},
        {"* !important", "color", ""},
        {"td", "border-top-style", ""},
        {"col.rownr", "display", "none"},
        {".rs1144", "font-size", "12pt"},
        {".rs1144", "font-weight", "bold"},
        {".rs65536", "background-color", "#ffff00"},
        {".rs65536", "color", "#0000ff"},
        {".rs65536", "font-weight", ""},
        {"col.Description", "width", ""},
        {"td.Amount", "text-align", "right"},
        {"td.Notes", "text-align", "center"},
        {"tbody td.Description", "flexible-width", "always"},
        {"tbody td.Amount", "line-break-inside", "avoid"},
        {"tbody td.Amount", "font-size", "8pt"},
        {"tbody td.Amount", "font-style", "italic"},
        {"tbody td.Amount", "font-weight", "normal"},
        {"tbody td.Notes", "line-break-inside", ""},
    };
    // Expectations rather than assertions, so one run lists each wrong attribute, with selector
    // and name in the message.
    for (const Atteso &a : attesi)
        EXPECT_TEXT(Attributo(stili, QString::fromLatin1(a.selettore), a.attributo),
                  QString::fromLatin1(a.valore))
            << a.selettore << " " << a.attributo;
}

TEST_F(ReportTabDatiTest, StyleRulesFollowTheDefinitionAndSettings)
{
    DefStruTabStampa def;
    // A negative zoom scales and also limits the table to the page width; the positive 100 at the
    // end of this test adds no such rule.
    def.percZoom = -80;
    def.largeFont = true;
    def.stOrizzontale = true;
    def.stAreaStampabile = false;
    // In tenths of a millimetre: 155 becomes 15.5mm.
    def.margineSin = 155;
    def.stNumRiga = true;
    def.pageBreak = false;
    def.stGriglia = true;
    def.stAsScreen = true;
    // Shows up as the rule "* !important" with the colour black, which overrides the colours of
    // marks and negative amounts.
    impostazioni.PrintAllBW = true;
    // Tenths of a point again: the body gets 14pt, where the default definition sets no size.
    documento.GetParametri().StileDefault = 140;
    Crea(def, IntervalloTabella(vista, 0, IntervalloTabella::Fine, 0, IntervalloTabella::Fine),
         false, QMarginsF(36, 36, 36, 36));

    // The scale 1.04 equals 0.8 times 1.3, the zoom together with the large font. It is a
    // floating-point result, hence the tolerance.
    EXPECT_NEAR(stili.GetScale(), 1.04, 1e-9);
    EXPECT_TEXT(*Regole(stili, QStringLiteral("table")).front()->GetAttribute(
                  AttributeIdFromName(QStringLiteral("max-width"))),
              QStringLiteral("100%"));
    struct Atteso
    {
        const char *selettore;
        const char *attributo;
        const char *valore;
    };
    // With the printable area switched off, the right margin stays at 10mm although the printer's
    // 36 pt would be 12.7 mm. Grid, row numbers and column widths are now set, while the
    // page-break rule is gone.
    const Atteso attesi[] = {
        {"body", "font-size", "14pt"},
        // Printer margins are not consulted.
        {"@page", "margin-left", "15.5mm"},
        {"@page", "margin-right", "10mm"},
        {"@page", "size", "landscape"},
        {".empty", "height", ""},
        {".tablepagebreak", "page-break-before", ""},
        {"br", "display", "none"},
        {"* !important", "color", "black"},
        {"td", "border-top-width", "0.25pt"},
        {"col.rownr", "display", ""},
        {"col.Description", "width", "45mm"},
        {"tbody td.Notes", "line-break-inside", "avoid"},
        {"tbody td.Notes", "overflow", "hidden"},
        {"tbody td.Description", "overflow", ""},
    };
    for (const Atteso &a : attesi)
        EXPECT_TEXT(Attributo(stili, QString::fromLatin1(a.selettore), a.attributo),
                  QString::fromLatin1(a.valore))
            << a.selettore << " " << a.attributo;

    CssStyleSheet senzaZoom;
    // The same definition with only zoom and font size put back, so the scale of 1.0 and the
    // missing width rule depend on these two alone.
    def.percZoom = 100;
    def.largeFont = false;
    DocumentNode altro;
    ReportTabDati report(tabella, IntervalloTabella(), QString(), QString(), nullptr);
    report.SetDefStampa(def);
    report.Crea(&altro, &senzaZoom, QSizeF(), QMarginsF());
    EXPECT_DOUBLE_EQ(senzaZoom.GetScale(), 1.0);
    EXPECT_EQ(Regole(senzaZoom, QStringLiteral("table")).size(), 1u);
}

TEST_F(ReportTabDatiTest, PdfOfTheTable)
{
    if (!HasTool(QStringLiteral("pdfinfo")) || !HasTool(QStringLiteral("pdftotext")))
        GTEST_SKIP() << "poppler tools are not installed";
    DefStruTabStampa def;
    def.stOrizzontale = true;
    def.csIntestTab1 = QStringLiteral("Cost report");
    Crea(def);

    QTemporaryDir cartella(TestEnvironment::TempFolder() + QStringLiteral("/tabreport-XXXXXX"));
    ASSERT_TRUE(cartella.isValid());
    const QString file = cartella.filePath(QStringLiteral("costs.pdf"));
    // The exporter gets pointers to the fixture's document and sheet, so Crea must have filled
    // them before.
    ReportExporterTool exporter(&doc, &stili, nullptr);
    ASSERT_TRUE(exporter.ExportPdf(file));

    const QString info = RunTool(QStringLiteral("pdfinfo"), {file});
    // A4 lying on its side, although Crea passes the paper upright: the orientation comes from the
    // sheet.
    EXPECT_TRUE(info.contains(QStringLiteral("841.89 x 595.276 pts (A4)"))) << info.toStdString();
    // The line break in the pattern ends the number, so 20 pages would not match.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))))
        << info.toStdString();

    // Extracts a single page, so the checks below can tell on which page a text stands.
    auto pagina = [&](int n) {
        return RunTool(QStringLiteral("pdftotext"),
                       {QStringLiteral("-f"), QString::number(n), QStringLiteral("-l"),
                        QString::number(n), file, QStringLiteral("-")});
    };
    const QString prima = pagina(1);
    const QString seconda = pagina(2);
    for (const char *atteso : {"First part", "Left file header", "Right file header",
                               "Cost report", "Description", "of the cost", "-1'250.50",
                               "test.pdf", ">>"})
        EXPECT_TRUE(prima.contains(QString::fromUtf8(atteso))) << atteso << "\n"
                                                               << prima.toStdString();
    EXPECT_FALSE(prima.contains(QStringLiteral("Hidden")));
    // The page number is a field between two texts; the extractor may see a gap beside it.
    EXPECT_TRUE(QString(prima).remove(QLatin1Char(' ')).contains(QStringLiteral("-1-")));
    EXPECT_TRUE(QString(seconda).remove(QLatin1Char(' ')).contains(QStringLiteral("-2-")));
    // The marked section starts the second page; the third section follows on it.
    EXPECT_FALSE(prima.contains(QStringLiteral("Second part")));
    // The third section has no page-break mark, so it shares the page with the second.
    for (const char *atteso : {"Second part", "45.10", "Third part"})
        EXPECT_TRUE(seconda.contains(QString::fromUtf8(atteso))) << atteso << "\n"
                                                                 << seconda.toStdString();
}

} // namespace
