/*
 * Collects typed rows and renders them as one HTML table. The public adders all go through
 * Aggiungi, which appends a row and hands it back to be filled; those that take a TextDef pass
 * through AggiungiItem and so carry a help id too. GetHtml walks the rows once per type, and
 * RigaHtml picks the cell layout from the fields that are filled. Texts stay raw in m_righe and
 * are escaped only while rendering.
 */
#include "base/services/infomessages.h"

#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "system/apptext.h"
#include "system/cstringconversione.h"
#include "system/cstringnumero.h"
#include "system/textdef.h"

namespace {

// Row texts come from documents (account descriptions and the like), so each
// one is escaped before it enters the markup; attributes are double-quoted.
QString Html(const QString &testo)
{
    return CStringConversione::StringToXMLText(testo);
}

QString Stile(int tipo)
{
    switch (tipo) {
    case 1:
        return QStringLiteral("color:blue; text-decoration:none");
    case 2:
        return QStringLiteral("color:red; text-decoration:none");
    default:
        return QStringLiteral("color:black; text-decoration:none");
    }
}

QString CellaImporto(const QString &importo, bool negativiInRosso)
{
    // The sign is read from the internal number form, before the conversion to the local format.
    const bool rosso =
        negativiInRosso && !importo.isEmpty() && CStringNumero::ImportoGetSign(importo) < 0;
    // An empty amount still gives a cell, which keeps the following columns in place. Both values
    // go into one arg() call, so a percent marker inside the first is not replaced by the second.
    return QStringLiteral("<td class=\"amount\" style=\"%2\" align=\"right\" width=\"80\">%1</td>")
        .arg(Html(CStringNumero::ConvSNumToLocal(importo)),
             rosso ? QStringLiteral("color:red") : QString());
}

} // namespace

// The reference points into m_righe and holds only until the next append, when the vector may move
// its rows. Callers fill the row at once and do not keep it.
InfoRiga &InfoMessages::Aggiungi(int tipo)
{
    m_righe.emplace_back();
    m_righe.back().tipo = tipo;
    return m_righe.back();
}

InfoRiga &InfoMessages::AggiungiItem(int tipo, const TextDef &item)
{
    InfoRiga &riga = Aggiungi(tipo);
    riga.testo = item.GetText();
    riga.helpId = item.GetHelpIdErrore();
    return riga;
}

void InfoMessages::AggiungiBottone(const QString &testo, const QString &importo1)
{
    InfoRiga &riga = Aggiungi(0);
    riga.testo = testo;
    riga.importo1 = importo1;
}

void InfoMessages::AggiungiBottone1(const QString &testo, const QString &importo1)
{
    InfoRiga &riga = Aggiungi(1);
    riga.testo = testo;
    riga.importo1 = importo1;
}

void InfoMessages::AggiungiBottone2(const QString &testo, const QString &importo1)
{
    InfoRiga &riga = Aggiungi(2);
    riga.testo = testo;
    riga.importo1 = importo1;
}

void InfoMessages::AggiungiLink(const TextDef &item, const QString &importo1)
{
    AggiungiItem(0, item).importo1 = importo1;
}

void InfoMessages::AggiungiLink1(const TextDef &item, const QString &importo1)
{
    AggiungiItem(1, item).importo1 = importo1;
}

void InfoMessages::AggiungiLink2(const TextDef &item, const QString &importo1)
{
    AggiungiItem(2, item).importo1 = importo1;
}

// The currency and the last two amounts reach the pane only when valore is filled; without it
// RigaHtml shows at most importo1 and importo2.
void InfoMessages::AggiungiBottoneComando(const QString &valore,
                                          const QString &testo,
                                          const QString &importo1,
                                          const QString &importo2,
                                          const QString &valuta,
                                          const QString &importo3,
                                          const QString &importo4)
{
    InfoRiga &riga = Aggiungi(0);
    riga.valore = valore;
    riga.testo = testo;
    riga.importo1 = importo1;
    riga.importo2 = importo2;
    riga.valuta = valuta;
    riga.importo3 = importo3;
    riga.importo4 = importo4;
}

void InfoMessages::AggiungiValoreTesto1(const QString &valore, const QString &testo)
{
    InfoRiga &riga = Aggiungi(1);
    riga.valore = valore;
    riga.testo = testo;
}

void InfoMessages::AggiungiValoreTesto2(const QString &valore, const QString &testo)
{
    InfoRiga &riga = Aggiungi(2);
    riga.valore = valore;
    riga.testo = testo;
}

void InfoMessages::AggiungiLinkTesto1(const QString &valore, const TextDef &item)
{
    AggiungiItem(1, item).valore = valore;
}

// The name without a digit means a red row here, whereas AggiungiLink without a digit adds a black
// one.
void InfoMessages::AggiungiLinkTesto(const QString &valore, const TextDef &item)
{
    AggiungiItem(2, item).valore = valore;
}

QString InfoMessages::GetHtml() const
{
    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    // Without the program settings the setting's default (on) holds.
    const bool negativiInRosso = impostazioni ? impostazioni->ShowNegativeNumbersInRed : true;
    QString html = QStringLiteral("<html><head></head><body><table>");
    // One pass per type groups the rows without sorting m_righe. Rows added with types 0, 2, 1, 2
    // come out as the second, fourth, third and first.
    for (const int tipo : {2, 1, 0}) {
        for (const InfoRiga &riga : m_righe) {
            if (riga.tipo == tipo)
                html += RigaHtml(riga, negativiInRosso);
        }
    }
    html += QStringLiteral("</table></body></html>");
    return html;
}

QString InfoMessages::GetHelpIdPrioritario() const
{
    // A red row without a help id does not end the search; a later red row, then the blue ones,
    // can still supply it.
    for (const int tipo : {2, 1}) {
        for (const InfoRiga &riga : m_righe) {
            if (riga.tipo == tipo && !riga.helpId.isEmpty())
                return riga.helpId;
        }
    }
    return QString();
}

// Each layout fills seven table columns, so rows of different kinds line up: value, description
// and five further cells; value and a text over 6; text over 2, two amounts and three empty cells;
// or a text over all 7. A change to one layout has to keep that sum.
QString InfoMessages::RigaHtml(const InfoRiga &riga, bool negativiInRosso) const
{
    // A row with neither value nor text gives no markup, even when it has amounts or a help id.
    if (riga.valore.isEmpty() && riga.testo.isEmpty())
        return QString();
    const QString stile = Stile(riga.tipo);

    QString testo = Html(riga.testo);
    // From here testo is finished markup, with its parts already escaped. The cells below insert
    // it as it is, since a second pass through Html would show the tags as text.
    if (!riga.helpId.isEmpty()) {
        testo = QStringLiteral("<span style=\"%2\">%1 </span>").arg(testo, stile)
                + QStringLiteral("<a href=\"%2\" title=\"%1\"><img src=\"mydata://help.png\" "
                                 "width=\"12\" height=\"12\"/></a>")
                      .arg(Html(AppText(AppText::APRI_GUIDA_UTENTE).GetText()), Html(riga.helpId));
    }

    QString html = QStringLiteral("<tr>");
    if (!riga.valore.isEmpty()) {
        html += QStringLiteral("<td class=\"value\" style=\"%2\" width=\"80\">%1</td>")
                    .arg(Html(riga.valore), stile);
        // One filled field among the five is enough for the full layout; the others then become
        // empty cells.
        if (!riga.importo1.isEmpty() || !riga.importo2.isEmpty() || !riga.valuta.isEmpty()
            || !riga.importo3.isEmpty() || !riga.importo4.isEmpty()) {
            html += QStringLiteral("<td class=\"descr\" style=\"%2\" width=\"150\">%1</td>")
                        .arg(testo, stile);
            html += CellaImporto(riga.importo1, negativiInRosso);
            html += CellaImporto(riga.importo2, negativiInRosso);
            html += QStringLiteral(
                        "<td class=\"currency\" align=\"right\" style=\"padding-left:20\">%1</td>")
                        .arg(Html(riga.valuta));
            html += CellaImporto(riga.importo3, negativiInRosso);
            html += CellaImporto(riga.importo4, negativiInRosso);
        } else {
            html += QStringLiteral("<td style=\"%2\" colspan=\"6\">%1</td>").arg(testo, stile);
        }
    } else if (!riga.importo1.isEmpty() || !riga.importo2.isEmpty()) {
        html +=
            QStringLiteral("<td class=\"desr\" style=\"%2;\" colspan=\"2\" width=\"150\">%1</td>")
                .arg(testo, stile);
        html += CellaImporto(riga.importo1, negativiInRosso);
        html += CellaImporto(riga.importo2, negativiInRosso);
        html += QStringLiteral("<td></td><td></td><td></td>");
    } else {
        html += QStringLiteral("<td style=\"%2\" colspan=\"7\">%1</td>").arg(testo, stile);
    }
    html += QStringLiteral("</tr>");
    return html;
}
