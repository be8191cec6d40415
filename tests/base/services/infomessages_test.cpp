/*
 * Checks the HTML that InfoMessages builds for its pane and the help id it puts forward. Tests add
 * rows through the Aggiungi methods, read the result back through GetHtml() or
 * GetHelpIdPrioritario() and compare fragments. The suffix of the method picks the row's colour:
 * none gives black, 1 gives blue, 2 gives red. Expected markup is spelled out character by
 * character, so a changed attribute, space or semicolon in the generator has to be changed here
 * too. The fixture publishes the settings through ToolMgr for the length of a test.
 */
#include "base/services/infomessages.h"

#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "system/appmsg.h"
#include "system/apptext.h"
#include "system/cstringnumero.h"
#include "tests/support/qstringprinter.h"

#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

const QString kApre = QStringLiteral("<html><head></head><body><table>");
const QString kChiude = QStringLiteral("</table></body></html>");

class InfoMessagesTest : public ::testing::Test
{
protected:
    // ToolMgr is given the address of a member, which is already constructed when this body runs.
    // The destructor body takes the pointer back before the member is destroyed, so no later test
    // sees a dead object.
    InfoMessagesTest() { ToolMgr::SetImpostazioniBase(&impostazioni); }
    ~InfoMessagesTest() override { ToolMgr::SetImpostazioniBase(nullptr); }

    ImpostazioniBase impostazioni;
};

TEST_F(InfoMessagesTest, EmptyPaneIsTheBareTable)
{
    EXPECT_EQ(InfoMessages().GetHtml(), kApre + kChiude);
}

TEST_F(InfoMessagesTest, RowsRenderRedThenBlueThenBlack)
{
    InfoMessages info;
    // The rows go in as black, red1, blue, red2 and come out as red1, red2, blue, black: colour
    // decides first, and rows of one colour keep the order in which they were added.
    info.AggiungiBottone(QStringLiteral("black"));
    info.AggiungiBottone2(QStringLiteral("red1"));
    info.AggiungiBottone1(QStringLiteral("blue"));
    info.AggiungiValoreTesto2(QStringLiteral("V"), QStringLiteral("red2"));
    info.AggiungiBottone(QString()); // neither value nor text: skipped

    const QString html = info.GetHtml();
    const int red1 = html.indexOf(QStringLiteral("red1"));
    const int red2 = html.indexOf(QStringLiteral("red2"));
    // The angle brackets are needed because the colour names also occur in the style attributes; a
    // bare "blue" would match there before the cell's text.
    const int blue = html.indexOf(QStringLiteral(">blue<"));
    const int black = html.indexOf(QStringLiteral(">black<"));
    // indexOf gives -1 for a missing text. Checking red1 is enough, since the chain of comparisons
    // below then forces the other positions above zero as well.
    ASSERT_GE(red1, 0);
    EXPECT_LT(red1, red2);
    EXPECT_LT(red2, blue);
    EXPECT_LT(blue, black);
    EXPECT_EQ(html.count(QStringLiteral("<tr>")), 4);
    EXPECT_TRUE(html.contains(QStringLiteral(
        "<tr><td style=\"color:black; text-decoration:none\" colspan=\"7\">black</td></tr>")));
    EXPECT_TRUE(html.contains(QStringLiteral(
        "<tr><td class=\"value\" style=\"color:red; text-decoration:none\" width=\"80\">V</td>"
        "<td style=\"color:red; text-decoration:none\" colspan=\"6\">red2</td></tr>")));
}

TEST_F(InfoMessagesTest, NegativeAmountRedOnlyWithTheSetting)
{
    const QString importo = QStringLiteral("-12.50");
    const QString locale = CStringNumero::ConvSNumToLocal(importo);
    for (const bool rosso : {true, false}) {
        impostazioni.ShowNegativeNumbersInRed = rosso;
        InfoMessages info;
        info.AggiungiBottoneComando(QStringLiteral("1000"), QStringLiteral("Cash"), importo);
        const QString html = info.GetHtml();
        // The two-argument arg() fills both places in one pass, so the formatted amount is not
        // searched for further place markers.
        const QString cella = QStringLiteral("<td class=\"amount\" style=\"%1\" align=\"right\" "
                                             "width=\"80\">%2</td>")
                                  .arg(rosso ? QStringLiteral("color:red") : QString(), locale);
        EXPECT_TRUE(html.contains(cella)) << rosso << html.toStdString();
        // The value and the description keep the row's colour; empty amounts stay uncoloured.
        EXPECT_TRUE(html.contains(QStringLiteral(
            "<td class=\"value\" style=\"color:black; text-decoration:none\" width=\"80\">1000</td>"
            "<td class=\"descr\" style=\"color:black; text-decoration:none\" "
            "width=\"150\">Cash</td>")));
        // The closing quote is part of the search text, so it matches only a style that ends right
        // after the colour, which is the amount cell's, and not a row style that goes on with
        // text-decoration.
        EXPECT_EQ(html.count(QStringLiteral("color:red\"")), rosso ? 1 : 0);
        EXPECT_EQ(html.count(QStringLiteral("<td")), 7);
    }
}

TEST_F(InfoMessagesTest, AmountWithoutValueSpansTwoColumns)
{
    InfoMessages info;
    info.AggiungiBottone1(QStringLiteral("Total"), QStringLiteral("1234.5"));
    const QString html = info.GetHtml();
    EXPECT_TRUE(html.contains(QStringLiteral(
        "<td class=\"desr\" style=\"color:blue; text-decoration:none;\" colspan=\"2\" "
        "width=\"150\">Total</td>")));
    EXPECT_TRUE(html.contains(CStringNumero::ConvSNumToLocal(QStringLiteral("1234.5"))))
        << html.toStdString();
    // The row ends in blank cells without any style, and the closing tags must follow at once, so
    // this also proves that no other row comes after it.
    EXPECT_TRUE(html.endsWith(QStringLiteral("<td></td><td></td><td></td></tr>") + kChiude));
}

TEST_F(InfoMessagesTest, HelpIdGivesTheHelpIconLink)
{
    InfoMessages info;
    const AppMsg messaggio(AppMsg::ERR_FILENONVALIDO);
    // Stops here if the message has no help id, because the link expected below would then be
    // built around an empty href.
    ASSERT_FALSE(messaggio.GetHelpIdErrore().isEmpty());
    info.AggiungiLink2(messaggio);
    const QString html = info.GetHtml();
    const QString atteso =
        QStringLiteral("<span style=\"color:red; text-decoration:none\">%1 </span>"
                       "<a href=\"%2\" title=\"%3\"><img src=\"mydata://help.png\" width=\"12\" "
                       "height=\"12\"/></a>")
            .arg(messaggio.GetText(),
                 messaggio.GetHelpIdErrore(),
                 AppText(AppText::APRI_GUIDA_UTENTE).GetText());
    EXPECT_TRUE(html.contains(atteso)) << html.toStdString();
}

TEST_F(InfoMessagesTest, DocumentTextsAreEscaped)
{
    InfoMessages info;
    info.AggiungiBottoneComando(QStringLiteral("<i>1</i>"),
                                QStringLiteral("<b>x</b>"),
                                QStringLiteral("1"),
                                QString(),
                                QStringLiteral("<u>CHF</u>"));
    info.AggiungiBottone1(QStringLiteral("<b>x</b>"));
    const QString html = info.GetHtml();
    EXPECT_FALSE(html.contains(QStringLiteral("<b>")));
    EXPECT_FALSE(html.contains(QStringLiteral("<i>")));
    EXPECT_FALSE(html.contains(QStringLiteral("<u>")));
    // One match comes from the description of the black row and one from the text of the blue row,
    // so both ways of adding a text are covered.
    EXPECT_EQ(html.count(QStringLiteral("&lt;b&gt;x&lt;/b&gt;")), 2);
    // The pane shows the text as written.
    QTextDocument pane;
    // Parsing the HTML turns the entities back into characters, so the tags must show up as plain
    // text; escaping twice would leave visible entities and fail here.
    pane.setHtml(html);
    EXPECT_EQ(pane.toPlainText().count(QStringLiteral("<b>x</b>")), 2);
    EXPECT_TRUE(pane.toPlainText().contains(QStringLiteral("<u>CHF</u>")));
}

// A help id that carries a quote cannot leave the attribute.
class TestoConHelp : public TextDef
{
public:
    TestoConHelp()
    {
        SetContext("Ctx");
        // The href expected below shows that the help id is the context, two colons and the key.
        // The quotes in this key would end the attribute if they were not written as entities.
        SetKey("K\" onclick=\"x");
        SetSource("text");
        SetErrore(true);
    }
};

TEST_F(InfoMessagesTest, HelpIdStaysInsideItsAttribute)
{
    InfoMessages info;
    info.AggiungiLinkTesto(QStringLiteral("v"), TestoConHelp());
    const QString html = info.GetHtml();
    EXPECT_FALSE(html.contains(QStringLiteral("\" onclick=\""))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("href=\"Ctx::K&quot; onclick=&quot;x\"")));
}

TEST_F(InfoMessagesTest, PriorityHelpIdPrefersRedThenBlueNeverBlack)
{
    const AppMsg primo(AppMsg::ERR_FILENONVALIDO);
    const AppMsg secondo(AppMsg::ERR_FILENONSCRIVE);
    InfoMessages soloNeri;
    soloNeri.AggiungiLink(primo);
    EXPECT_EQ(soloNeri.GetHelpIdPrioritario(), QString());

    InfoMessages info;
    info.AggiungiLink(primo);
    // A red row comes first in priority but has no help id, so the search has to pass over it and
    // reach the blue row. Once a red row with an id is added further down, that one wins although
    // it was added last.
    info.AggiungiBottone2(QStringLiteral("red without help"));
    info.AggiungiLinkTesto1(QStringLiteral("v"), primo);
    EXPECT_EQ(info.GetHelpIdPrioritario(), primo.GetHelpIdErrore());
    info.AggiungiLink2(secondo);
    EXPECT_EQ(info.GetHelpIdPrioritario(), secondo.GetHelpIdErrore());
}

TEST_F(InfoMessagesTest, StatusTexts)
{
    InfoMessages info;
    info.SetStatusText(QStringLiteral("status"));
    info.SetLabelText(QStringLiteral("label"));
    EXPECT_EQ(info.GetStatusText(), QStringLiteral("status"));
    EXPECT_EQ(info.GetLabelText(), QStringLiteral("label"));
}

} // namespace
