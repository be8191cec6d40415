/*
 * Lays out documents and draws them into one libHaru PDF, which is then saved to a device or file.
 * Each Write appends a document: background walks gather its node count, its outline and whether
 * it uses the page total, while pages are drawn as the layout completes them. Saving finishes the
 * PDF once, and after that no further document is accepted. The first error is recorded and makes
 * the later steps refuse, while a cancel is kept apart from errors. Page size, numbering and font
 * options have to be set before Write.
 */
#include "report/reportpdfout.h"

#include "base/services/impostazionibase.h"
#include "base/reportstyle/csspagesize.h"
#include "base/reportstyle/reportunits.h"
#include "base/reportview/docrootview.h"
#include "base/reportview/layoutcontext.h"
#include "base/reportview/nestingdepth.h"
#include "base/reportview/pageview.h"
#include "base/reportview/tableview.h"
#include "base/services/toolmgr.h"
#include "report/documentdocview.h"
#include "report/documentnode.h"
#include "report/fontencoding.h"
#include "report/nodecounter.h"
#include "report/outlinebuilder.h"
#include "report/pdfdevice.h"
#include "report/pdfexception.h"
#include "report/pdfpagecompressor.h"
#include "report/virtualnode.h"
#include "system/lavoroparallelo.h"

#include <hpdf_pdfa.h>

#include <QIODevice>
#include <QSaveFile>

#include <cstdlib>
#include <optional>

namespace Report {

namespace {

const QSizeF kA4(A4_OUTPUT_WIDTH, A4_OUTPUT_HEIGHT);
constexpr int kStreamChunk = 4096;

// Header, footer and watermark are checked as trees of their own, next to the document. A depth
// equal to kMaxNestingDepth is still accepted; only a greater one is refused.
bool IsNestedTooDeep(const DocumentNode *document)
{
    const INode *parts[] = {
        document, document->GetHeader(), document->GetFooter(), document->GetWatermark()};
    for (const INode *part : parts) {
        if (NestingDepth(part) > kMaxNestingDepth)
            return true;
    }
    return false;
}

// The caption, header and footer rows of the drawn tables in view.
void ReleaseDrawnTables(IView *view, LayoutContext *context)
{
    if (!view)
        return;
    // The search ends at a table: its sections are released as a whole, and its children are not
    // searched further.
    if (auto *table = dynamic_cast<TableView *>(view)) {
        table->ReleaseDrawnSections(context);
        return;
    }
    const QList<IView *> children = view->GetChildViews();
    for (IView *child : children)
        ReleaseDrawnTables(child, context);
}

} // namespace

IReportPdfOut::IReportPdfOut(QObject *parent)
    : IReportOut(parent)
{}

IReportPdfOut::~IReportPdfOut() = default;

// The caller owns the returned object.
IReportPdfOut *CreateReportPdfOut()
{
    return new ReportPdfOut;
}

ReportPdfOut::ReportPdfOut(QObject *parent)
    : IReportPdfOut(parent)
    , m_pageSize(kA4)
{
    // A libHaru failure arrives as a PdfException and is recorded rather than thrown out of the
    // constructor. The device may then be missing, which is why the setters test m_device.
    try {
        m_document = HPDF_New(PdfErrorHandler, nullptr);
        if (m_document) {
            HPDF_SetCompressionMode(m_document, HPDF_COMP_ALL);
            HPDF_SetPageLayout(m_document, HPDF_PAGE_LAYOUT_ONE_COLUMN);
            // libHaru accepts this setting only while the document has no page, so it has to stay
            // ahead of the first AddPage.
            HPDF_SetPagesConfiguration(m_document, 16);
            m_device = new PdfDevice(m_document);
        }
    } catch (const PdfException &e) {
        RecordError(e.GetErrorNo(), e.GetDetailNo(), e.GetUserData());
    }
}

ReportPdfOut::~ReportPdfOut()
{
    if (m_document) {
        // An exception leaving a destructor would end the program, so an error while freeing is
        // swallowed.
        try {
            HPDF_Free(m_document);
        } catch (const PdfException &) {
        }
    }
    // Released with free, so the user data handed to RecordError must come from malloc.
    std::free(m_userData);
    delete m_device;
}

// A refusal by this class wins over the libHaru numbers. Otherwise error 4122 with detail 0 reads
// "HPDF Error 0x101A, 0x0".
QString ReportPdfOut::GetErrorString() const
{
    if (!HasError())
        return {};
    if (!m_refusal.isEmpty())
        return m_refusal;
    return QStringLiteral("HPDF Error 0x%1, 0x%2")
        .arg(QString::number(qulonglong(m_errorNo), 16).toUpper(),
             QString::number(qulonglong(m_detailNo), 16).toUpper());
}

// Put together anew on each call from the layout notes, the recorded error and the state of the
// device. Nothing is added to m_notes, so asking twice does not double an entry.
LayoutNotes ReportPdfOut::GetNotes() const
{
    LayoutNotes notes = m_notes;
    if (HasError()) {
        LayoutNote note;
        note.kind = LayoutNote::OutputError;
        note.text = GetErrorString();
        notes.append(note);
    }
    if (m_device) {
        const auto missing = m_device->GetMissingFonts();
        const auto replacements = m_device->GetFontReplacements();
        for (const QString &family : missing) {
            LayoutNote note;
            note.kind = LayoutNote::FontReplaced;
            note.text = family;
            note.replacement = replacements.value(family);
            notes.append(note);
        }
        const QString characters = m_device->GetMissingCharacters();
        if (!characters.isEmpty()) {
            LayoutNote note;
            note.kind = LayoutNote::CharactersMissing;
            note.text = characters;
            notes.append(note);
        }
    }
    return notes;
}

bool ReportPdfOut::HasError() const
{
    return m_errorNo != 0 || m_detailNo != 0 || m_userData != nullptr || !m_refusal.isEmpty();
}

// Keeps the first error only; whatever fails after it does not replace the cause.
void ReportPdfOut::RecordError(HPDF_STATUS error, HPDF_STATUS detail, void *userData)
{
    if (HasError())
        return;
    m_errorNo = error;
    m_detailNo = detail;
    m_userData = userData;
    // A libHaru failure without a number still counts as an error.
    if (!HasError())
        m_errorNo = HPDF_INVALID_DOCUMENT;
}

// May be called several times to put documents one after another into the same PDF. It refuses
// after an error, after Finish and while another Write is running, which a receiver of the
// progress signal could otherwise start.
bool ReportPdfOut::Write(DocumentNode *document, CssStyleSheet *styleSheet, IFileProvider *provider)
{
    if (HasError() || m_finished || m_writing)
        return false;
    // A null document adds no page and is not an error.
    if (!document || !m_device)
        return !HasError();
    // The layout recurses once per level; refused before it could run off the stack.
    if (IsNestedTooDeep(document)) {
        m_refusal = tr("The report is nested more than %1 levels deep and cannot be exported.")
                        .arg(kMaxNestingDepth);
        return false;
    }

    m_writing = true;
    // Walks of the whole document that only read it, as the layout does, go on beside it: the
    // page total's field, the nodes the progress counts and the outline.
    bool usesTotal = false;
    // The results are declared before the tasks that fill them and are therefore destroyed after
    // them. Each may be read only after Attendi on its task; until then another thread may be
    // writing it.
    int nodeCount = 0;
    OutlineBuilder builder;
    std::optional<LavoroParallelo::InCorso> findingTotal;
    std::optional<LavoroParallelo::InCorso> counting;
    std::optional<LavoroParallelo::InCorso> outlining;
    findingTotal.emplace(LavoroParallelo::Avvia(1, [&](int) {
        usesTotal = DocumentUsesField(document, QStringLiteral("total-pages"));
    }));
    counting.emplace(
        LavoroParallelo::Avvia(1, [&](int) { nodeCount = NodeCounter::Count(document); }));
    outlining.emplace(
        LavoroParallelo::Avvia(1, [&](int) { static_cast<INode *>(document)->Accept(&builder); }));
    try {
        LayoutContext context;
        connect(&context, &LayoutContext::LayoutProgressChanged,
                this, &ReportPdfOut::LayoutProgressChanged);
        // CancelTask only emits TaskCanceled; this connection is how the cancel reaches the
        // running layout.
        connect(this, &ReportPdfOut::TaskCanceled, &context, &LayoutContext::CancelLayouting);

        // Fixed before any page of this document is drawn, because m_pagesWritten grows with each
        // page. With a start of 1 and 12 pages already written it is 13 when numbering continues,
        // else 1.
        const int startNumber =
            m_startPageNumber + (m_continuePageNumbers ? m_pagesWritten : 0);
        // The counting layout and the real one both get their view here, with equal numbering, so
        // that they break into the same pages.
        const auto makeView = [&]() {
            std::unique_ptr<DocView> made = CreateDocumentDocView(document, styleSheet);
            made->SetStartNumber(startNumber);
            made->SetNumberingPrefix(m_pageNumberPrefix);
            // The document's count is the one made beside the layout.
            made->SetNodeCounter([&](INode *node) {
                if (node != document)
                    return NodeCounter::Count(node);
                // The count runs in another thread; nodeCount is valid only after this wait.
                counting->Attendi();
                return nodeCount;
            });
            return made;
        };
        m_device->SetFileProvider(provider);
        // The first page is added before the layout starts, as the layout measures through the
        // device. That is why drawPage only sets the size for page 1 and adds a page for the later
        // ones.
        m_device->AddPage(m_pageSize);

        // Pages are drawn as soon as they are laid out, so a long table never has the views of
        // all its rows at once. "Page n of total" needs the total first: a counting layout.
        QString totalPages;
        findingTotal->Attendi();
        if (usesTotal) {
            // This context hides the task of the same name inside the block; makeView still refers
            // to the task.
            LayoutContext counting;
            connect(&counting, &LayoutContext::LayoutProgressChanged,
                    this, &ReportPdfOut::LayoutProgressChanged);
            connect(this, &ReportPdfOut::TaskCanceled, &counting, &LayoutContext::CancelLayouting);
            std::unique_ptr<DocView> counter = makeView();
            // The empty PageDone means that nothing is drawn in this pass.
            counter->LayoutPages(m_device, &counting, m_pageSize, 0, DocView::PageDone());
            // A cancel during the counting pass must also stop the real layout, which has a
            // context of its own.
            if (counting.IsCancelled())
                context.CancelLayouting();
            // The block ends after this, freeing the counting view before the real one is built.
            totalPages = counter->GetRootView()->GetVariable(QStringLiteral("total-pages"));
        }

        std::unique_ptr<DocView> view = makeView();
        const auto firstPage = [&](const QSizeF &size) {
            QSizeF firstSize = size;
            if (firstSize.width() == 0 || firstSize.height() == 0)
                firstSize =
                    CssPageSize(CssPageSize::FormatA4, CssPageSize::OrientationPortrait).GetSize();
            m_device->SetPageSize(firstSize);
            // Gives each document an outline entry of its own, anchored at the top of its first
            // page: "_doc_0", then "_doc_1" and so on. m_currentOutline moves down to that entry,
            // so the headings added later land below it; the end of Write moves it up again.
            if (m_documentAnchors && m_currentOutline) {
                const QString name = QStringLiteral("_doc_%1").arg(m_documentAnchorCounter++);
                m_device->AddAnchor(name, QPointF(0, 0));
                m_currentOutline = m_currentOutline->Add(document->GetTitle(), name);
            }
        };
        // A finished page is compressed in another thread while the next one is drawn; its
        // content is replaced in this thread before the next page's is taken.
        struct Compression
        {
            // Null while no page waits for its compressed content.
            HPDF_Page page = nullptr;
            QByteArray plain;
            QByteArray packed;
            // Declared after the buffers and so destroyed before them, since its job reads plain
            // and fills packed.
            std::optional<LavoroParallelo::InCorso> running;
            void Finish()
            {
                if (!page)
                    return;
                // The wait has to come first: until the job ends, packed is incomplete and plain
                // is still being read.
                running->Attendi();
                running.reset();
                PdfPageCompressor::Put(page, plain.size(), packed);
                page = nullptr;
                plain.clear();
                packed.clear();
            }
            void Start(HPDF_Page finished)
            {
                // At most one job is pending, because the buffers are shared by all pages.
                Finish();
                // When Take gives nothing, the page keeps its content as it is and no job starts.
                if (!PdfPageCompressor::Take(finished, &plain))
                    return;
                page = finished;
                running.emplace(LavoroParallelo::Avvia(
                    1, [this](int) { packed = PdfPageCompressor::Pack(plain); }));
            }
        } compression;
        int drawn = 0;
        const auto drawPage = [&](int number, PageView *page) {
            if (number == 1) {
                firstPage(page->GetScaledSize());
            } else {
                // Nothing more goes onto the previous page, layout measuring included.
                HPDF_Page previous = HPDF_GetCurrentPage(m_document);
                // The previous page had to be fetched before this call, which makes the new page
                // the current one. Its compression starts only once drawing has moved on.
                m_device->AddPage(page->GetScaledSize());
                compression.Start(previous);
            }
            // Has to be set before Draw. The text is empty when the document does not use the
            // total, and then the variable is left alone.
            if (!totalPages.isEmpty())
                page->SetLocalVariable(QStringLiteral("total-pages"), totalPages);
            page->Draw(m_device);
            // A drawn page is never drawn again: its header, footer and watermark go.
            page->ReleaseAreas(&context);
            ReleaseDrawnTables(page->GetBodyView(), &context);
            ++drawn;
            // Counts over all documents, unlike drawn, so that the next Write can continue the
            // numbering.
            ++m_pagesWritten;
        };
        if (!context.IsCancelled())
            view->LayoutPages(m_device, &context, m_pageSize, 0, drawPage);
        // Completes the job still pending. The last page itself was never passed to Start, which
        // takes a page only when the next one begins.
        compression.Finish();
        // Kept in the object, so WriteToFile refuses to save the partial document.
        if (context.IsCancelled())
            m_canceled = true;
        // When no page was drawn, the first-page step runs here, so the outline entry exists and
        // the move up below has its counterpart.
        if (drawn == 0)
            firstPage(QSizeF());
        ++m_documentsWritten;

        if (view->GetDocumentNode()) {
            // The builder is filled in another thread and must be complete before its entries are
            // taken.
            outlining->Attendi();
            const QList<DocOutline *> entries = builder.GetOutline().GetChildren();
            if (!entries.isEmpty() && m_currentOutline)
                m_currentOutline->AddChildren(entries);
        }

        if (m_documentAnchors && m_currentOutline && m_currentOutline->GetParent())
            m_currentOutline = m_currentOutline->GetParent();

        m_notes += context.GetNotes();
    } catch (const PdfException &e) {
        RecordError(e.GetErrorNo(), e.GetDetailNo(), e.GetUserData());
    }
    // Reached after a PdfException as well, because the handler above does not return.
    m_writing = false;
    return !HasError() && !m_canceled;
}

// Runs once; a second save skips it. WriteToDevice calls it after checking m_document and inside
// its own try block, so libHaru errors are caught there.
void ReportPdfOut::Finish()
{
    if (m_finished)
        return;
    m_finished = true;
    HPDF_PDFA_SetPDFAConformance(m_document, HPDF_PDFA_1A);
    if (m_outlineEnabled) {
        HPDF_SetPageMode(m_document, HPDF_PAGE_MODE_USE_OUTLINE);
        // The root has no line of its own; its children become the top level of the PDF outline.
        WriteOutline(&m_outline, nullptr);
    }
    // Comes after the outline, which still asks the device for encodings and destinations.
    if (m_device)
        m_device->Finish();
}

// Writes the children of entry below parent and calls itself for each of them, so the depth of the
// outline becomes the depth of the recursion.
void ReportPdfOut::WriteOutline(const DocOutline *entry, HPDF_Outline parent)
{
    const QList<DocOutline *> children = entry->GetChildren();
    for (const DocOutline *child : children) {
        if (HasError())
            return;
        // With the device as target an East Asian code page gets its encoder loaded, also when
        // no drawn text needed it.
        const FontEncoding encoding = ChooseEncoding(child->GetTitle(), m_device);
        QByteArray bytes;
        EncodeText(child->GetTitle(), encoding.codec, &bytes);
        // Has to match the codec that produced the bytes, because libHaru uses the encoder to read
        // the title.
        HPDF_Encoder encoder = HPDF_GetEncoder(m_document, EncodingName(encoding.type));
        HPDF_Outline outline = HPDF_CreateOutline(m_document, parent, bytes.constData(), encoder);
        // Without an outline object there is no parent for the children, so the whole branch is
        // left out.
        if (!outline)
            continue;
        if (m_device) {
            // An entry whose id has no destination stays in the outline without a jump target.
            if (HPDF_Destination destination = m_device->GetDestination(child->GetId()))
                HPDF_Outline_SetDestination(outline, destination);
        }
        WriteOutline(child, outline);
    }
}

// Saves the PDF into libHaru's memory stream and copies it to the device in chunks. On false the
// device may already hold part of the data; WriteToFile discards it through its save file.
bool ReportPdfOut::WriteToDevice(QIODevice *device)
{
    if (!device || HasError() || !m_document)
        return false;
    try {
        Finish();
        if (HasError())
            return false;
        if (HPDF_SaveToStream(m_document) != HPDF_OK)
            return false;
        // Rewinds the stream so that reading starts at its first byte.
        HPDF_ResetStream(m_document);
        QByteArray buffer(kStreamChunk, Qt::Uninitialized);
        for (;;) {
            // Holds the buffer's capacity on the way in and the bytes read on the way out, so it
            // is set again each round. A PDF of 10000 bytes comes as 4096, 4096 and 1808, then 0
            // ends the loop.
            HPDF_UINT32 size = kStreamChunk;
            const HPDF_STATUS status = HPDF_ReadFromStream(
                m_document, reinterpret_cast<HPDF_BYTE *>(buffer.data()), &size);
            // The end-of-stream status can come together with the last bytes, so it must not stop
            // the loop before they are written.
            if (status != HPDF_OK && status != HPDF_STREAM_EOF)
                return false;
            if (size == 0)
                return true;
            // A short write is a failure as well, since the rest of the chunk is not sent again.
            if (device->write(buffer.constData(), qint64(size)) != qint64(size))
                return false;
        }
    } catch (const PdfException &e) {
        RecordError(e.GetErrorNo(), e.GetDetailNo(), e.GetUserData());
    }
    return false;
}

bool ReportPdfOut::WriteToFile(const QString &fileName)
{
    m_fileError.clear();
    // Checked apart from HasError, because a cancel is not recorded as an error. The reason for a
    // failure is left in m_fileError for the caller.
    if (m_canceled) {
        m_fileError = tr("The export was canceled.");
        return false;
    }
    if (HasError()) {
        m_fileError = GetErrorString();
        return false;
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_fileError = file.errorString();
        return false;
    }
    if (!WriteToDevice(&file)) {
        // Tells a PDF error from a file error: without a recorded libHaru error the cause is taken
        // from the file.
        m_fileError = HasError() ? GetErrorString() : file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        m_fileError = file.errorString();
        return false;
    }
    return true;
}

void ReportPdfOut::SetEmbedExternalFonts(bool embed)
{
    if (m_device)
        m_device->SetEmbedExternalFonts(embed);
}

void ReportPdfOut::SetUseFontFiles(bool use)
{
    if (m_device)
        m_device->SetUseFontFiles(use);
}

void ReportPdfOut::SetFontsFolder(const QString &folder)
{
    if (m_device)
        m_device->SetFontsFolder(folder);
}

void ReportPdfOut::SetPageSize(const QSizeF &size)
{
    // isValid refuses negative sides but accepts zero, hence the extra tests: a size of 0 by 842
    // falls back to A4.
    m_pageSize = size.isValid() && size.width() != 0 && size.height() != 0 ? size : kA4;
}

// Writes one text entry of the document information. An empty text leaves the entry out, and after
// an error nothing more is written.
void ReportPdfOut::SetInfo(HPDF_InfoType info, const QString &text)
{
    if (!m_document || text.isEmpty() || HasError())
        return;
    try {
        const FontEncoding encoding = ChooseEncoding(text, m_device);
        QByteArray bytes;
        EncodeText(text, encoding.codec, &bytes);
        // libHaru reads the attribute with the current encoder, so it has to be set before the
        // call and match the bytes just made.
        HPDF_SetCurrentEncoder(m_document, EncodingName(encoding.type));
        HPDF_SetInfoAttr(m_document, info, bytes.constData());
    } catch (const PdfException &e) {
        RecordError(e.GetErrorNo(), e.GetDetailNo(), e.GetUserData());
    }
}

void ReportPdfOut::SetAuthor(const QString &author)
{
    SetInfo(HPDF_INFO_AUTHOR, author);
}

void ReportPdfOut::SetCreator(const QString &creator)
{
    SetInfo(HPDF_INFO_CREATOR, creator);
}

void ReportPdfOut::SetTitle(const QString &title)
{
    SetInfo(HPDF_INFO_TITLE, title);
}

void ReportPdfOut::SetSubject(const QString &subject)
{
    SetInfo(HPDF_INFO_SUBJECT, subject);
}

void ReportPdfOut::SetKeywords(const QString &keywords)
{
    SetInfo(HPDF_INFO_KEYWORDS, keywords);
}

void ReportPdfOut::SetCreationDate(const QDateTime &dateTime)
{
    if (!m_document || !dateTime.isValid() || HasError())
        return;
    // The local time is written together with its own UTC offset, so the two always describe the
    // same moment.
    const QDateTime local = dateTime.toLocalTime();
    const int offset = local.offsetFromUtc(); // seconds ahead of UTC
    HPDF_Date date;
    date.year = local.date().year();
    date.month = local.date().month();
    date.day = local.date().day();
    date.hour = local.time().hour();
    date.minutes = local.time().minute();
    date.seconds = local.time().second();
    date.ind = offset >= 0 ? '+' : '-';
    // The sign is stored separately, so the parts come from the absolute value: an offset of
    // -12600 seconds gives '-', 3 hours and 30 minutes, and 19800 gives '+', 5 and 30.
    date.off_hour = qAbs(offset) / 3600;
    date.off_minutes = (qAbs(offset) % 3600) / 60;
    try {
        HPDF_SetInfoDateAttr(m_document, HPDF_INFO_CREATION_DATE, date);
    } catch (const PdfException &e) {
        RecordError(e.GetErrorNo(), e.GetDetailNo(), e.GetUserData());
    }
}

QString ReportPdfOut::OwnerPassword()
{
    const QString shipped = QStringLiteral("tovalk");
    const ImpostazioniBase *settings = ToolMgr::GetImpostazioniBase();
    if (!settings || settings->PdfOwnerPassword.isEmpty())
        return shipped;
    return settings->PdfOwnerPassword;
}

// With both flags false the call sets neither password nor permissions. Otherwise printing and
// copying are allowed, and each flag adds its own right.
void ReportPdfOut::SetPermissions(bool allowEditAll, bool allowEdit)
{
    if (!m_document || (!allowEditAll && !allowEdit) || HasError())
        return;
    try {
        const QByteArray owner = OwnerPassword().toUtf8();
        // Has to precede HPDF_SetPermission, which libHaru accepts only once a password has set up
        // the encryption.
        HPDF_SetPassword(m_document, owner.constData(), nullptr);
        HPDF_UINT permission = HPDF_ENABLE_PRINT | HPDF_ENABLE_COPY;
        if (allowEditAll)
            permission |= HPDF_ENABLE_EDIT_ALL;
        if (allowEdit)
            permission |= HPDF_ENABLE_EDIT;
        HPDF_SetPermission(m_document, permission);
    } catch (const PdfException &e) {
        RecordError(e.GetErrorNo(), e.GetDetailNo(), e.GetUserData());
    }
}

// Later documents and groups are added below the new entry until EndOutlineGroup moves up again,
// so the calls must be paired.
void ReportPdfOut::BeginOutlineGroup(const QString &title)
{
    if (m_currentOutline)
        m_currentOutline = m_currentOutline->Add(title, QStringLiteral("_none"));
}

void ReportPdfOut::EndOutlineGroup()
{
    // At the root there is no parent, so a surplus call changes nothing.
    if (m_currentOutline && m_currentOutline->GetParent())
        m_currentOutline = m_currentOutline->GetParent();
}

// The layout contexts that listen to this signal exist only during Write, so a cancel at another
// time stops nothing and leaves m_canceled unchanged.
void ReportPdfOut::CancelTask()
{
    emit TaskCanceled();
}

} // namespace Report
