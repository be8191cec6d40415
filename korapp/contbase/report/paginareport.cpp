/*
 * Builds the page parts shared by the report builders, and none of these functions keeps state
 * between calls. Most write into a document node or a style sheet that the caller supplies; the
 * margin and period functions only return a value. The same four header lines serve the running
 * header, the cover page and the style step, which hides the page header when they are all empty,
 * so a caller should pass one array to all of them. Attachments go at the end of what the document
 * holds at that moment, so the call order sets the print order.
 */
#include "korapp/contbase/report/paginareport.h"

#include "base/document/korcartella.h"
#include "base/table/campomimetype.h"
#include "base/table/kdtabdati.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/report/datistilereport.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "report/documentnode.h"
#include "report/fieldnode.h"
#include "report/htmltoreport.h"
#include "report/paragraphnode.h"
#include "report/sectionnode.h"
#include "system/cdate.h"
#include "system/cstringnumero.h"

#include <algorithm>

namespace {

// Millimetres per point.
constexpr double kMmPerPunto = 0.35277777777777775;

// Columns of the Documents table.
constexpr int kNcdIdDocumento = 100;
// Holds JSON that CampoMimeType parses into a content type and a text.
constexpr int kNcdContenuto = 105;

} // namespace

namespace PaginaReport {

// Margins are in millimetres and the device minimum in points, so each side is converted before
// comparing. A minimum of 18 points is 6.35 mm: a left margin of 5 becomes 6.35, one of 10 stays
// 10. Margins are never reduced.
MarginiPagina MarginiStampabili(MarginiPagina margini, const QMarginsF &minimiPunti)
{
    if (!margini.IsOpzione11())
        return margini;
    margini.SetSinistro(std::max<double>(margini.GetSinistro(), minimiPunti.left() * kMmPerPunto));
    margini.SetSopra(std::max<double>(margini.GetSopra(), minimiPunti.top() * kMmPerPunto));
    margini.SetDestro(std::max<double>(margini.GetDestro(), minimiPunti.right() * kMmPerPunto));
    margini.SetSotto(std::max<double>(margini.GetSotto(), minimiPunti.bottom() * kMmPerPunto));
    return margini;
}

// All three boxes are added in the same order whatever the flags say; a flag that is off leaves
// its box empty instead of dropping it.
void CreaPiePagina(Report::DocumentNode *documento, bool conData, bool conNumeriPagina)
{
    documento->AddToFooter(new Report::ParagraphNode(QString(), QStringLiteral("leftbox")));
    const QString data = conData ? CStringNumero::ConvSNumToDateLongYear(CDate::Oggi()) : QString();
    documento->AddToFooter(new Report::ParagraphNode(data, QStringLiteral("printdate")));
    auto *numero = new Report::ParagraphNode(QString(), QStringLiteral("pagenr"));
    // The number is a field between two text pieces, so page 5 reads "-5-". The dashes belong
    // inside this test, or an unnumbered page would still show them.
    if (conNumeriPagina) {
        numero->AddText(QStringLiteral("-"));
        numero->AddChild(new Report::FieldNode(QStringLiteral("page-nr")));
        numero->AddText(QStringLiteral("-"));
    }
    documento->AddToFooter(numero);
}

void ApplicaStileBuilder(Report::CssStyleSheet *sheet,
                         const MarginiPagina &margini,
                         const DatiStileReport &stile,
                         const std::array<QString, 4> &intestazioni,
                         bool conPiePagina,
                         const QStringList &colonneNascoste,
                         bool autoVerticale)
{
    // Without a builder the sheet stays exactly as the caller passed it, hidden columns included.
    IStyleBuilder *builder = stile.GetStyleBuilder();
    if (builder == nullptr)
        return;
    builder->buildPageStyle(sheet, margini);
    builder->buildStyleSheet(sheet);
    // Landscape is tested first, so autoVerticale cannot override it. With autoVerticale true, any
    // other text, even an empty one, gets the alternative rule.
    if (stile.csOrientamento == QLatin1String("landscape"))
        builder->addPageRule(sheet);
    else if (autoVerticale || stile.csOrientamento == QLatin1String("portrait"))
        builder->addPageRuleAlt(sheet);
    builder->setZoom(sheet, stile.nZoom);
    // One filled line is enough to keep the header, which matches CreaIntestazionePagina, where
    // only the empty lines are skipped.
    if (std::all_of(
            intestazioni.begin(), intestazioni.end(), [](const QString &t) { return t.isEmpty(); }))
        builder->hidePageHeader(sheet);
    if (!conPiePagina)
        builder->hidePageFooter(sheet);
    for (const QString &colonna : colonneNascoste)
        builder->hideColumn(sheet, colonna);
}

void CreaIntestazionePagina(Report::DocumentNode *documento, const std::array<QString, 4> &testi)
{
    for (int i = 0; i < 4; ++i) {
        if (testi[i].isEmpty())
            continue;
        const QString n = QString::number(i + 1);
        auto *paragrafo = new Report::ParagraphNode(testi[i], QStringLiteral("header") + n);
        paragrafo->SetTestNode(QStringLiteral("page_header") + n);
        documento->AddToHeader(paragrafo);
    }
}

void CreaPaginaIniziale(Report::DocumentNode *documento, const std::array<QString, 4> &testi)
{
    Report::SectionNode *copertina = documento->AddSection(QStringLiteral("title cover-page"));
    for (int i = 0; i < 4; ++i)
        if (i < 2 || !testi[i].isEmpty())
            copertina->AddParagraph(testi[i], QStringLiteral("header") + QString::number(i + 1));
    documento->AddPageBreak();
}

QString TestoPeriodo(ContBase *applicazione, const QString &testoSerie)
{
    // A null application ends here too and gives an empty text, so the code below can use the
    // pointer freely.
    if (!testoSerie.isEmpty() || applicazione == nullptr)
        return testoSerie;
    const DatiSelezionaPeriodo periodo = DatiSelezionaPeriodo::CreaDaDocumento(applicazione);
    const KorCartella *cartella = applicazione->GetCartella();
    const QString descrizione =
        periodo.DescrizionePeriodo(false, cartella ? cartella->GetLangModule() : nullptr);
    return descrizione.isEmpty() ? periodo.GetTestoPeriodo() : descrizione;
}

void AggiungiAllegati(Report::DocumentNode *documento,
                      Report::CssStyleSheet *sheet,
                      KorCartella *cartella,
                      const QStringList &idRighe)
{
    // A null folder and an absent table both end as a null pointer, so the one test below covers
    // them.
    KDTabDati *documenti =
        cartella ? cartella->GetDataUnit(KorCartella::IdTabellaDocumenti) : nullptr;
    if (idRighe.isEmpty() || documenti == nullptr)
        return;
    // Attachments follow the order of the id list, and an id listed twice is printed twice.
    for (const QString &id : idRighe) {
        int r = -1;
        if (!documenti->TrovaRiga(kNcdIdDocumento, id, r) || r < 0)
            continue;
        QString json;
        documenti->CampoDatiGet(r, kNcdContenuto, json);
        CampoMimeType contenuto;
        contenuto.FromJson(json);
        const CampoMimeType::ContentType tipo = contenuto.GetContentType();
        const QString testo = contenuto.GetTesto();
        // This test must come before the page break, or a skipped attachment would leave a blank
        // page.
        if ((tipo != CampoMimeType::CT_TEXT_HTML && tipo != CampoMimeType::CT_TEXT_PLAIN)
            || testo.isEmpty())
            continue;
        documento->AddPageBreak();
        // Scripts stay off: a document's attachment never runs code when printed.
        Report::HtmlToReport convertitore(cartella);
        convertitore.AddDefaultStyles(sheet);
        if (tipo == CampoMimeType::CT_TEXT_HTML)
            convertitore.Convert(testo, documento, sheet);
        else
            convertitore.ConvertPlainText(testo, documento, sheet);
    }
}

} // namespace PaginaReport
