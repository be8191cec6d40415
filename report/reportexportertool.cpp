/*
 * Turns one document and its style sheet into a file, clipboard content or printed pages, with a
 * new output object for each call. PDF and printing take the layout size, start number and page
 * prefix, so these must be set before the call; the other formats do not use them. A PDF is laid
 * out, drawn and saved first, and only then do the collected notes become program messages. HTML
 * and Excel share one write-and-save path, while LaTeX streams the node walk straight into a save
 * file.
 */
#include "report/reportexportertool.h"

#include "base/services/impostazionibase.h"
#include "base/services/msgmgr.h"
#include "base/services/pr2app.h"
#include "base/services/toolmgr.h"
#include "report/documentnode.h"
#include "report/latexplainvisitor.h"
#include "report/reportclipboardout.h"
#include "report/reportexcelout.h"
#include "report/reporthtmlout.h"
#include "report/reportpdfout.h"
#include "report/reportqtout.h"
#include "report/waittoolreportout.h"
#include "system/appmsg.h"
#include "system/cprogrversion.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QSaveFile>
#include <QTextCodec>
#include <QTextStream>

#include <memory>

namespace Report {

// The size is read from the sheet once, here; a later change to the sheet does not reach
// m_layoutSize.
ReportExporterTool::ReportExporterTool(DocumentNode *document,
                                       CssStyleSheet *styles,
                                       IFileProvider *provider)
    : m_layoutSize(PageSizeFromStyleSheet(styles).GetSize())
    , m_document(document)
    , m_styles(styles)
    , m_provider(provider)
{}

ReportExporterTool::ReportExporterTool(DocumentNode *document,
                                       CssStyleSheet *styles,
                                       const QSizeF &layoutSize,
                                       IFileProvider *provider)
    : m_layoutSize(layoutSize)
    , m_document(document)
    , m_styles(styles)
    , m_provider(provider)
{}

ReportExporterTool::~ReportExporterTool() = default;

void ReportExporterTool::ReportFileError(const QString &reason)
{
    if (MsgMgr *messages = ToolMgr::GetMsgMgr())
        messages->AggiungiMsgCartella(AppMsg(AppMsg::ERR_ERRORECREAZIONEPDF).Arg(reason));
}

void ReportExporterTool::ReportNotes(const LayoutNotes &notes)
{
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    // Without a message manager the notes are dropped; the result of the export does not depend on
    // them.
    if (!messages)
        return;
    for (const LayoutNote &note : notes) {
        switch (note.kind) {
        case 3:
        case LayoutNote::NotPlaced:
            messages->AggiungiMsgCartellaTipo2(AppMsg(AppMsg::LAYOUT_TEXT_EXCEEDS_SIZE));
            break;
        case LayoutNote::FontReplaced: {
            // The file is written and readable: a line in the message pane, no box.
            AppMsg msg(AppMsg::ERR_FONTSOSTITUITOINPDF);
            msg.Arg(note.text);
            MsgItem item;
            item.riga = -1;
            item.tipo = 2;
            item.helpId = msg.GetHelpIdErrore();
            item.testo = msg.GetTextProgramma();
            // Only a known replacement adds the second sentence; otherwise the message names just
            // the font that was asked for.
            if (!note.replacement.isEmpty())
                item.testo +=
                    QLatin1Char(' ')
                    + QCoreApplication::translate("ReportExporterTool", "Font used instead: %1.")
                          .arg(note.replacement);
            messages->AggiungiMsgSoloPannello(item);
            break;
        }
        case LayoutNote::CharactersMissing:
            messages->AggiungiMsgCartellaTipo2(AppMsg(AppMsg::ERR_CARATTERINONINPDF).Arg(note.text));
            break;
        default:
            messages->AggiungiMsgCartella(AppMsg(AppMsg::ERR_ERRORECREAZIONEPDF).Arg(note.text));
            break;
        }
    }
}

bool ReportExporterTool::ExportPdf(QString fileName)
{
    std::unique_ptr<IReportPdfOut> out(CreateReportPdfOut());

    out->SetCreator(CProgrVersion::GetProgramName() + QLatin1Char(' ')
                    + CProgrVersion::GetProgramVersion());
    out->SetPageSize(m_layoutSize);
    if (m_document) {
        out->SetTitle(m_document->GetTitle());
        out->SetKeywords(m_document->GetKeywords());
        out->SetAuthor(m_document->GetAuthor());
        out->SetCreationDate(m_document->GetCreationTime());
    }
    out->SetStartPageNumber(m_startNumber);
    out->SetPageNumberPrefix(m_prefix);

    // Default settings stand in when the program has none, so the font options are set explicitly
    // either way.
    const ImpostazioniBase defaults;
    const ImpostazioniBase *settings = ToolMgr::GetImpostazioniBase();
    if (!settings)
        settings = &defaults;
    out->SetEmbedExternalFonts(settings->PdfEmbedExternalFonts);
    out->SetUseFontFiles(settings->PdfEnableExternalFonts);
    out->SetFontsFolder(Pr2App::GetPath(Pr2App::PATH_FONTS));

    bool result;
    {
        // The progress object lives only through layout and saving and is destroyed before any
        // message is added. The result of Write can be ignored because WriteToFile refuses after
        // an error or a cancel.
        WaitToolReportOut progress(out.get());
        out->Write(m_document, m_styles, m_provider);
        result = out->WriteToFile(fileName);
    }

    ReportNotes(out->GetNotes());
    // A libHaru error is already among the notes; a canceled export or a file that cannot be
    // written is not.
    if (!result && !out->HasError()) {
        // The file error is asked of the concrete class; an output of another type gives an empty
        // reason.
        auto *pdf = dynamic_cast<ReportPdfOut *>(out.get());
        ReportFileError(pdf ? pdf->GetFileError() : QString());
    }
    return result;
}

bool ReportExporterTool::ExportHtml(QString fileName)
{
    ReportHtmlOut out;
    if (!out.Write(m_document, m_styles, m_provider))
        return false;
    return out.SaveAs(fileName);
}

bool ReportExporterTool::ExportExcel(QString fileName)
{
    // Write calls the virtual Configure, so the same two steps as for HTML give the pruned text
    // here.
    ReportExcelOut out;
    if (!out.Write(m_document, m_styles, m_provider))
        return false;
    return out.SaveAs(fileName);
}

bool ReportExporterTool::ExportLatex(QString fileName)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    {
        // The inner block destroys the stream before commit, so nothing can still write through it
        // to a committed file.
        QTextStream stream(&file);
        stream.setCodec(QTextCodec::codecForName("UTF-8"));
        LatexPlainVisitor visitor(&stream);
        // A null document still gives a LaTeX frame, with an empty title and no body.
        visitor.Begin(m_document ? m_document->GetTitle() : QString());
        if (m_document)
            m_document->Accept(&visitor);
        visitor.End();
        // Write errors of text still in the buffer would not show in the status, so the flush has
        // to come before the check.
        stream.flush();
        if (stream.status() != QTextStream::Ok) {
            file.cancelWriting();
            return false;
        }
    }
    return file.commit();
}

bool ReportExporterTool::ExportClipboard()
{
    ReportClipboardOut out;
    const bool written = out.Write(m_document, m_styles, nullptr);
    // Runs even when Write failed; both results are needed for success.
    const bool copied = out.CopyToClipboard();
    return written && copied;
}

bool ReportExporterTool::Print(QPrinter *printer)
{
    if (!printer || !printer->isValid())
        return false;
    ReportQtOut out(m_document ? m_document->GetTitle() : QString(), m_layoutSize);
    out.SetStartPageNumber(m_startNumber);
    out.SetPageNumberPrefix(m_prefix);
    bool laidOut;
    {
        WaitToolReportOut progress(&out);
        laidOut = out.Layout(m_document, m_styles, printer, m_provider);
        out.PaintDocument(printer);
    }
    // A complete layout that painted no page counts as a failure too.
    return laidOut && out.GetPagesPainted() > 0;
}

} // namespace Report
