/*
 * Drives one PDF writer, m_out, through a whole conversion: the constructor sets its options and
 * may lay out a cover, later calls add documents, and Converti writes the result to the device.
 * Cover, tables and ready-made documents all pass through Stampa, which sets the page size anew
 * for each. The documents and sheets built here are locals that end with their call, while m_out
 * lives as long as the converter. Converti therefore has to follow the calls whose pages it should
 * save.
 */
#include "report/convertertopdf.h"

#include "base/document/korcartella.h"
#include "base/reportstyle/csspagesize.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/services/impostazionibase.h"
#include "base/services/pr2app.h"
#include "base/services/toolmgr.h"
#include "base/table/intervallotabella.h"
#include "base/table/kdtabdati.h"
#include "base/table/vista.h"
#include "report/documentnode.h"
#include "report/paragraphnode.h"
#include "report/reportexportertool.h"
#include "report/reportpdfout.h"
#include "report/reportqtout.h"
#include "report/reporttabdati.h"
#include "report/sectionnode.h"
#include "report/waittoolreportout.h"
#include "system/cprogrversion.h"

#include <QCoreApplication>
#include <QDateTime>

namespace {

constexpr int kPropPeriodoTesto = 8;

// An empty format counts as A4, so an empty format with orizzontale true gives A4 landscape.
Report::CssPageSize DimensionePagina(const QString &formato, bool orizzontale)
{
    const QString testo = formato.isEmpty() ? QStringLiteral("A4") : formato;
    Report::CssPageSize pagina(&testo);
    if (orizzontale)
        pagina.SetOrientation(Report::CssPageSize::OrientationLandscape);
    return pagina;
}

} // namespace

ConverterToPdf::ConverterToPdf(const ConvertTo_Parametri &parametri)
    : ConverterToBase(parametri)
    , m_out(std::make_unique<Report::ReportPdfOut>())
{
    const ConvertTo_Parametri &p = Parametri();
    m_out->SetOutline(p.mostraSegnalibri);
    m_out->SetCreator(CProgrVersion::GetProgramName() + QLatin1Char(' ')
                      + CProgrVersion::GetProgramVersion());
    m_out->SetCreationDate(QDateTime::currentDateTime());
    // Joined with fixed blanks: an empty heading keeps its blank, so "A", "" and "C" give two
    // blanks between A and C.
    m_out->SetTitle(p.csIntestazione1 + QLatin1Char(' ') + p.csIntestazione2 + QLatin1Char(' ')
                    + p.csIntestazione3);
    m_out->SetDocumentAnchors(true);
    m_out->SetContinuePageNumbers(p.numerazionePagineProgressiva);
    // Declared at constructor scope because impostazioni may point to it: it supplies
    // default-constructed settings when ToolMgr has none.
    const ImpostazioniBase predefinite;
    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    if (!impostazioni)
        impostazioni = &predefinite;
    m_out->SetEmbedExternalFonts(impostazioni->PdfEmbedExternalFonts);
    m_out->SetUseFontFiles(impostazioni->PdfEnableExternalFonts);
    m_out->SetFontsFolder(Pr2App::GetPath(Pr2App::PATH_FONTS));
    // Comes last because CreaCopertina already writes to m_out: the options above are set by then,
    // and the cover precedes every table.
    if (p.conCopertina)
        CreaCopertina();
}

// Defined here, where ReportPdfOut is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
ConverterToPdf::~ConverterToPdf() = default;

bool ConverterToPdf::Stampa(Report::DocumentNode *documento,
                            Report::CssStyleSheet *stile,
                            bool orizzontale)
{
    // Set before each Write, since portrait and landscape documents can follow one another in the
    // same file.
    m_out->SetPageSize(DimensionePagina(Parametri().formatoPagina, orizzontale).GetSize());
    // Must stay a named local, so that it lives until Write has returned.
    Report::WaitToolReportOut progresso(m_out.get());
    return m_out->Write(documento, stile, nullptr);
}

void ConverterToPdf::CreaCopertina()
{
    const ConvertTo_Parametri &p = Parametri();
    Report::DocumentNode documento(QCoreApplication::translate("ConverterToPdf", "Cover"));
    Report::SectionNode *sezione = documento.AddSection(QStringLiteral("title"));
    sezione->AddParagraph(p.csTitolo, QStringLiteral("header1"));
    sezione->AddParagraph(p.csIntestazione1, QStringLiteral("header2"));
    sezione->AddParagraph(p.csIntestazione2, QStringLiteral("header3"));
    sezione->AddParagraph(p.csIntestazione3, QStringLiteral("header4"));
    Report::CssStyleSheet stile;
    stile.Parse(QStringLiteral("@page { margin: 10mm 20mm 10mm 25mm; }\n"
                               "phead { margin-bottom: 30%; }\n"
                               "div.title .header1 { font-size: 18pt; }\n"
                               "div.title .header2 { font-size: 16pt; }\n"
                               "div.title .header3 { font-size: 14pt; }\n"
                               "div.title .header4 { font-size: 14pt; }\n"));
    // The cover is portrait, whatever orientation the tables use.
    Stampa(&documento, &stile, false);
}

QString ConverterToPdf::TitoloTabella(const KDTabDati *tabella)
{
    QString titolo = tabella->GetIntestazioneONome();
    const QString periodo = tabella->GetProprieta(kPropPeriodoTesto);
    if (!periodo.isEmpty())
        titolo += QLatin1String(" [") + periodo + QLatin1Char(']');
    return titolo;
}

bool ConverterToPdf::AggiungiTabella(QTextStream &, KDTabDati *tabella, int nrVista)
{
    // A null table counts as success and adds no document, so a caller that stops on false goes
    // on.
    if (!tabella)
        return true;
    const ConvertTo_Parametri &p = Parametri();
    // Columns are removed before the interval is built, so the interval is made from the reduced
    // view.
    Vista vista = tabella->GetListaViste().GetVista(nrVista);
    if (p.soloColonneVisibili)
        vista.RimuoviColonneNonStampabili();
    const IntervalloTabella intervallo =
        p.soloSelezione
            ? IntervalloTabella(vista, p.primaRiga, p.ultimaRiga, p.primaColonna, p.ultimaColonna)
            : IntervalloTabella(
                  vista, 0, IntervalloTabella::Fine, 0, IntervalloTabella::Fine);
    KorCartella *cartella = tabella->GetDocumento();
    Report::ReportTabDati report(tabella,
                                 intervallo,
                                 p.csIntestazione1,
                                 p.csIntestazione2,
                                 cartella ? cartella->GetLangModule() : nullptr);
    // Starts from the view's print definition and replaces only the page number and date switches;
    // stOrizzontale stays as the view has it and decides the orientation below.
    DefStruTabStampa defStampa = vista.GetDefStampa();
    defStampa.stIntNumPagina = p.conNumeroPagina;
    defStampa.stIntData = p.conData;
    report.SetDefStampa(defStampa);
    report.SetSoloSelezione(p.soloSelezione);

    // Portrait in any case: the orientation travels in defStampa, which the report already holds
    // and which Stampa's last argument is read from.
    const Report::CssPageSize pagina = DimensionePagina(p.formatoPagina, false);
    Report::DocumentNode documento(TitoloTabella(tabella));
    Report::CssStyleSheet stile;
    // Nothing of this table has reached m_out yet, so a failed build adds no pages.
    if (!report.Crea(&documento, &stile, pagina.GetSize(), QMarginsF()))
        return false;
    // Parsed after Crea so that this margin stands later in the sheet; in CSS the later of two
    // equal rules wins.
    stile.Parse(QStringLiteral("@page { margin-left: 20mm; }"));
    return Stampa(&documento, &stile, defStampa.stOrizzontale);
}

bool ConverterToPdf::ImpostaPagina(Report::DocumentNode *documento,
                                   const Report::CssStyleSheet *stile)
{
    if (!documento)
        return true;
    auto *foglio = const_cast<Report::CssStyleSheet *>(stile);
    // Only the orientation comes from the sheet, the format from the parameters: an A3 landscape
    // sheet with an empty format prints as A4 landscape. Without a sheet the page is portrait.
    const bool orizzontale = foglio && Report::PageSizeFromStyleSheet(foglio).IsLandscape();
    return Stampa(documento, foglio, orizzontale);
}

bool ConverterToPdf::Converti(QIODevice &device, KorCartella *)
{
    const bool riuscito = m_out->WriteToDevice(&device);
    Report::ReportExporterTool::ReportNotes(m_out->GetNotes());
    return riuscito;
}

bool ConverterToPdf::IniziaGruppo(const QString &titolo)
{
    m_out->BeginOutlineGroup(titolo);
    return true;
}

bool ConverterToPdf::ChiudiGruppo()
{
    m_out->EndOutlineGroup();
    return true;
}

QString ConverterToPdf::GetTestoErrore() const
{
    return m_out->GetErrorString();
}

void RegistraConvertitorePdf()
{
    // Each call of the factory makes a new converter, so every conversion has its own writer and
    // cover.
    ConverterToBase::RegistraFormato(ConvertTo_Parametri::FORMATO_PDF,
                                     [](const ConvertTo_Parametri &parametri) {
                                         return std::make_unique<ConverterToPdf>(parametri);
                                     });
}
