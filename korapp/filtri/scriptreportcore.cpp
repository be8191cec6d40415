/*
 * Builds report trees and style sheets for scripts through small handle objects. NewReport makes a
 * document and the handle of its root; the methods that add a node return the handle of the new
 * child, so a script builds the tree from handle to handle. A handle pairs a raw pointer with a
 * shared pointer to the document or sheet behind it. An empty handle, such as the result of a call
 * that does not fit the node, ignores setters and yields further empty handles. Preview passes the
 * finished tree and sheet to an installed function.
 */
#include "korapp/filtri/scriptreportcore.h"

#include "base/file/ifileprovider.h"
#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/cssstylesheet.h"
#include "report/documentnode.h"
#include "report/fieldnode.h"
#include "report/imagenode.h"
#include "report/latexplainvisitor.h"
#include "report/linebreaknode.h"
#include "report/paragraphnode.h"
#include "report/sectionnode.h"
#include "report/tablecellnode.h"
#include "report/tablecolumnnode.h"
#include "report/tablenode.h"
#include "report/tablerownode.h"
#include "report/textnode.h"
#include "report/virtualnode.h"

#include <QTextStream>

#include <memory>

namespace {

// One slot for the whole process, created on first use and empty until SetAnteprima fills it. It
// returns a reference so that the setter can assign through it.
ScriptReportCore::Anteprima &AnteprimaInstallata()
{
    static ScriptReportCore::Anteprima anteprima;
    return anteprima;
}

quint16 Span(int span)
{
    // The clamp comes before the cast, which would wrap: 70000 becomes 65535 and not 4464, and -1
    // becomes 0 and not 65535.
    return static_cast<quint16>(qBound(0, span, 0xFFFF));
}

} // namespace

// Elements

ScriptReportElementoCore::ScriptReportElementoCore(Report::INode *nodo,
                                                   QSharedPointer<Report::DocumentNode> documento)
    : m_nodo(nodo)
    , m_documento(std::move(documento))
{}

QSharedPointer<Report::DocumentNode> ScriptReportElementoCore::GetRadice() const
{
    // Only a handle whose node is the document itself counts as the root. A section's handle holds
    // the same m_documento and still gets null here.
    if (!m_nodo || m_nodo != m_documento.data())
        return QSharedPointer<Report::DocumentNode>();
    return m_documento;
}

ScriptReportElementoCore ScriptReportElementoCore::Stesso(Report::INode *nodo) const
{
    if (!nodo)
        return ScriptReportElementoCore();
    // Sharing m_documento keeps the document alive even while the script holds nothing but a
    // child's handle.
    return ScriptReportElementoCore(nodo, m_documento);
}

// Takes over figlio in either case: the callers pass a newly created node and keep no pointer to
// it, so a handle without a node has to delete it.
ScriptReportElementoCore ScriptReportElementoCore::Aggiungi(Report::INode *figlio)
{
    if (!m_nodo) {
        delete figlio;
        return ScriptReportElementoCore();
    }
    // A table puts what it is given into its body.
    m_nodo->AddChild(figlio);
    return Stesso(figlio);
}

void ScriptReportElementoCore::AddClass(const QString &classi)
{
    if (m_nodo)
        m_nodo->AddClasses(classi);
}

ScriptReportElementoCore ScriptReportElementoCore::AddSection(const QString &classi)
{
    return Aggiungi(new Report::SectionNode(classi));
}

ScriptReportElementoCore ScriptReportElementoCore::AddParagraph(const QString &testo,
                                                                const QString &classi)
{
    // A text child only for a non-empty text.
    return Aggiungi(new Report::ParagraphNode(testo, classi));
}

ScriptReportElementoCore ScriptReportElementoCore::AddText(const QString &testo,
                                                           const QString &classi)
{
    return Aggiungi(new Report::TextNode(testo, classi));
}

ScriptReportElementoCore ScriptReportElementoCore::AddTable(const QString &classi)
{
    return Aggiungi(new Report::TableNode(classi));
}

ScriptReportElementoCore ScriptReportElementoCore::AddColumn(const QString &classi)
{
    // The table creates its columns itself, so this does not go through Aggiungi; on a node that
    // is not a table nothing is created.
    auto *tabella = dynamic_cast<Report::TableNode *>(m_nodo);
    if (!tabella)
        return ScriptReportElementoCore();
    return Stesso(tabella->AddColumnNode(classi));
}

ScriptReportElementoCore ScriptReportElementoCore::AddRow(const QString &classi)
{
    return Aggiungi(new Report::TableRowNode(classi));
}

ScriptReportElementoCore ScriptReportElementoCore::AddCell(int span)
{
    return Aggiungi(new Report::TableCellNode(Span(span)));
}

ScriptReportElementoCore
ScriptReportElementoCore::AddCell(const QString &testo, const QString &classi, int span)
{
    return Aggiungi(new Report::TableCellNode(testo, classi, Span(span)));
}

ScriptReportElementoCore ScriptReportElementoCore::AddLineBreak()
{
    return Aggiungi(new Report::LineBreakNode());
}

ScriptReportElementoCore ScriptReportElementoCore::AddPageBreak()
{
    // A page break is a new section carrying the same class that SetPageBreakBefore puts on an
    // existing node.
    return Aggiungi(new Report::SectionNode(QStringLiteral("pagebreakbefore")));
}

ScriptReportElementoCore ScriptReportElementoCore::AddImage(const QString &percorso,
                                                            const QString &larghezza,
                                                            const QString &altezza,
                                                            const QString &classi)
{
    auto *immagine = new Report::ImageNode(percorso, classi);
    // One given side is enough: with a width of 5cm and an empty height SetSize still runs, and
    // with both empty it is not called.
    if (!larghezza.isEmpty() || !altezza.isEmpty())
        immagine->SetSize(larghezza, altezza);
    return Aggiungi(immagine);
}

ScriptReportElementoCore ScriptReportElementoCore::AddFieldPageNr(const QString &classi)
{
    return Aggiungi(new Report::FieldNode(QStringLiteral("page-nr"), classi));
}

ScriptReportElementoCore ScriptReportElementoCore::GetWatermark()
{
    auto *documento = dynamic_cast<Report::DocumentNode *>(m_nodo);
    if (!documento)
        return ScriptReportElementoCore();
    // Made on first request, so asking for the watermark can change the document; later calls find
    // the section already there.
    if (!documento->GetWatermark())
        documento->SetWatermark(new Report::SectionNode(QStringLiteral("watermark")));
    return Stesso(documento->GetWatermark());
}

ScriptReportElementoCore ScriptReportElementoCore::GetHeader() const
{
    // Documents and tables both have a header, told apart by the node's real type. Stesso turns a
    // null header into an empty handle.
    if (auto *documento = dynamic_cast<Report::DocumentNode *>(m_nodo))
        return Stesso(documento->GetHeader());
    if (auto *tabella = dynamic_cast<Report::TableNode *>(m_nodo))
        return Stesso(tabella->GetHeader());
    return ScriptReportElementoCore();
}

ScriptReportElementoCore ScriptReportElementoCore::GetFooter() const
{
    if (auto *documento = dynamic_cast<Report::DocumentNode *>(m_nodo))
        return Stesso(documento->GetFooter());
    if (auto *tabella = dynamic_cast<Report::TableNode *>(m_nodo))
        return Stesso(tabella->GetFooter());
    return ScriptReportElementoCore();
}

ScriptReportElementoCore ScriptReportElementoCore::GetCaption() const
{
    if (auto *tabella = dynamic_cast<Report::TableNode *>(m_nodo))
        return Stesso(tabella->GetCaption());
    return ScriptReportElementoCore();
}

QString ScriptReportElementoCore::GetTag() const
{
    return m_nodo ? m_nodo->TagName() : QString();
}

QString ScriptReportElementoCore::GetTitle() const
{
    auto *documento = dynamic_cast<Report::DocumentNode *>(m_nodo);
    return documento ? documento->GetTitle() : QString();
}

void ScriptReportElementoCore::SetTitle(const QString &titolo)
{
    if (auto *documento = dynamic_cast<Report::DocumentNode *>(m_nodo))
        documento->SetTitle(titolo);
}

void ScriptReportElementoCore::SetOutline(int livello)
{
    if (m_nodo)
        m_nodo->SetOutlineLevel(livello);
}

void ScriptReportElementoCore::SetBookmark(const QString &segnalibro)
{
    if (m_nodo)
        m_nodo->SetBookmark(segnalibro);
}

void ScriptReportElementoCore::SetLink(const QString &link)
{
    if (!m_nodo)
        return;
    m_nodo->SetLink(link);
    // The class marks the node, so a sheet can style links through the selector .link.
    m_nodo->AddClasses(QStringLiteral("link"));
}

void ScriptReportElementoCore::SetUrlLink(const QString &link)
{
    // An absolute local path becomes a "file:///" address.
    if (m_nodo)
        m_nodo->SetUrlLink(link);
}

void ScriptReportElementoCore::SetPageBreakBefore()
{
    if (m_nodo)
        m_nodo->AddClasses(QStringLiteral("pagebreakbefore"));
}

void ScriptReportElementoCore::SetSize(const QString &larghezza, const QString &altezza)
{
    // Only image nodes take a size; on other nodes the call has no effect.
    if (auto *immagine = dynamic_cast<Report::ImageNode *>(m_nodo))
        immagine->SetSize(larghezza, altezza);
}

void ScriptReportElementoCore::SetStyleAttribute(const QString &nome, const QString &valore)
{
    // Unknown and empty names are ignored by the style itself.
    if (m_nodo)
        m_nodo->SetStyleAttributeByName(nome, valore);
}

void ScriptReportElementoCore::SetStyleAttributes(const QString &attributi)
{
    if (m_nodo)
        m_nodo->SetStyleAttributes(attributi);
}

void ScriptReportElementoCore::ExcludeFromTest(bool escludi)
{
    if (m_nodo)
        m_nodo->ExcludeFromTest(escludi);
}

bool ScriptReportElementoCore::TestoLatex(QString &testo) const
{
    // Cleared before the check, so a false return leaves no old text with the caller.
    testo.clear();
    const QSharedPointer<Report::DocumentNode> documento = GetRadice();
    if (!documento)
        return false;
    QTextStream stream(&testo);
    {
        // The visitor writes through the stream into testo, and the block ends it while that
        // stream still exists.
        Report::LatexPlainVisitor visitatore(&stream);
        documento->Accept(&visitatore);
    }
    return true;
}

// Styles and sheets

ScriptReportStileCore::ScriptReportStileCore(Report::CssStyle *stile,
                                             QSharedPointer<Report::CssStyleSheet> foglio)
    : m_stile(stile)
    , m_foglio(std::move(foglio))
{}

void ScriptReportStileCore::SetAttribute(const QString &nome, const QString &valore)
{
    if (m_stile)
        m_stile->SetAttributeByName(nome, valore);
}

void ScriptReportStileCore::SetAttributes(const QString &attributi)
{
    if (m_stile)
        m_stile->SetAttributes(attributi);
}

ScriptReportFoglioCore::ScriptReportFoglioCore(QSharedPointer<Report::CssStyleSheet> foglio)
    : m_foglio(std::move(foglio))
{}

ScriptReportStileCore ScriptReportFoglioCore::AddStyle(const QString &selettore)
{
    if (!m_foglio)
        return ScriptReportStileCore();
    // The style pointer comes from the sheet, so the handle holds the sheet too and stays usable
    // after the script drops its own sheet handle.
    return ScriptReportStileCore(m_foglio->AddStyle(selettore), m_foglio);
}

ScriptReportStileCore ScriptReportFoglioCore::AddStyle(const QString &selettore,
                                                       const QString &attributi)
{
    // Works without a sheet as well: the style handle is then empty and SetAttributes does
    // nothing.
    ScriptReportStileCore stile = AddStyle(selettore);
    stile.SetAttributes(attributi);
    return stile;
}

void ScriptReportFoglioCore::Parse(const QString &testo)
{
    if (m_foglio)
        m_foglio->Parse(testo);
}

// The engine

void ScriptReportCore::SetAnteprima(const Anteprima &anteprima)
{
    // Replaces the previous function for every ScriptReportCore, since the slot is shared.
    AnteprimaInstallata() = anteprima;
}

ScriptReportElementoCore ScriptReportCore::NewReport(const QString &titolo)
{
    auto documento = QSharedPointer<Report::DocumentNode>::create(titolo);
    // Node and document are the same object here, which is what GetRadice tests for.
    return ScriptReportElementoCore(documento.data(), documento);
}

ScriptReportFoglioCore ScriptReportCore::NewStyleSheet()
{
    ScriptReportFoglioCore foglio(QSharedPointer<Report::CssStyleSheet>::create());
    // These defaults are in the sheet before a script or a file adds its own rules.
    foglio.AddStyle(QStringLiteral("@page"))
        .SetAttribute(QStringLiteral("margin"), QStringLiteral("20mm"));
    ScriptReportStileCore filigrana = foglio.AddStyle(QStringLiteral(".watermark"));
    filigrana.SetAttribute(QStringLiteral("font-size"), QStringLiteral("16"));
    filigrana.SetAttribute(QStringLiteral("font-weight"), QStringLiteral("bold"));
    filigrana.SetAttribute(QStringLiteral("color"), QStringLiteral("#DDDDDD"));
    filigrana.SetAttribute(QStringLiteral("text-align"), QStringLiteral("center"));
    filigrana.SetAttribute(QStringLiteral("display"), QStringLiteral("inline"));
    return foglio;
}

bool ScriptReportCore::NewStyleSheet(const QString &file,
                                     ScriptReportFoglioCore &foglio,
                                     QString &errore) const
{
    errore.clear();
    // The defaults go in first: foglio holds a sheet on every return path, also on failure, and
    // the file's rules are parsed after them.
    foglio = NewStyleSheet();
    // A missing provider is not an error: the caller gets the defaults alone, and true.
    if (!m_provider)
        return true;
    // The unique_ptr deletes the device on each return; the stream is declared after it and so is
    // destroyed before it.
    std::unique_ptr<QIODevice> device(m_provider->GetDevice(file));
    if (!device || (!device->isOpen() && !device->open(QIODevice::ReadOnly))) {
        errore = m_provider->GetErrorString();
        return false;
    }
    QTextStream stream(device.get());
    // UTF-8 unless a byte-order mark says otherwise.
    stream.setCodec("UTF-8");
    stream.setAutoDetectUnicode(true);
    foglio.Parse(stream.readAll());
    return true;
}

void ScriptReportCore::Preview(const ScriptReportElementoCore &documento,
                               const ScriptReportFoglioCore &foglio) const
{
    const QSharedPointer<Report::DocumentNode> radice = documento.GetRadice();
    // A child element's handle has no root to show, so passing one does nothing, as does an empty
    // sheet handle or a preview not installed.
    if (!radice || !foglio.GetFoglio() || !AnteprimaInstallata())
        return;
    // The document goes over as a shared pointer, so the receiver can keep the report after the
    // script has dropped its handles.
    AnteprimaInstallata()(radice, foglio.GetFoglio(), m_percorsoScript, m_provider);
}
