/*
 * Writes a document as one HTML text in memory and hands it out later to a stream, device or file.
 * Write renders the style sheet first, because the head needs it, then counts the nodes and walks
 * the document through a wrapper that reports progress and watches for a cancel. The text is kept
 * only when the walk ran to its end; a cancel leaves an error string instead, and that string
 * makes the later writing calls refuse.
 */
#include "report/reporthtmlout.h"

#include "base/reportstyle/cssstylesheet.h"
#include "report/documentnode.h"
#include "report/htmlcssvisitor.h"
#include "report/htmlvisitor.h"
#include "report/nodecounter.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QScopeGuard>
#include <QTextCodec>
#include <QTextStream>

#include <functional>

namespace Report {

namespace {

// Forwards a walk to the writer, reports its progress in permille and, once canceled, skips
// everything still to come.
class ProgressVisitor : public IDocVisitor
{
public:
    // A total of 0 is raised to 1, since Step divides by it.
    ProgressVisitor(IDocVisitor *target,
                    int total,
                    std::function<void(int)> progress,
                    std::function<bool()> canceled)
        : m_target(target)
        , m_total(qMax(total, 1))
        , m_progress(std::move(progress))
        , m_canceled(std::move(canceled))
    {}

    bool VisitPageAreas() override { return m_target->VisitPageAreas(); }
    void VisitLeaf(INode *node) override
    {
        if (Step())
            m_target->VisitLeaf(node);
    }
    bool VisitEnter(INode *node) override { return Step() && m_target->VisitEnter(node); }
    void VisitLeave(INode *node) override
    {
        // Leaving a node is not counted as a step, so each node advances the progress once, when
        // it is entered or visited.
        if (!m_canceled())
            m_target->VisitLeave(node);
    }
    void VisitText(INode *node) override
    {
        if (Step())
            m_target->VisitText(node);
    }

    // The walk's content nodes are fewer than the counted ones (page areas are not written).
    void Finish()
    {
        // Sends the closing 1000 only if the steps did not reach it, so it is not reported twice.
        if (!m_canceled() && m_lastPermille != 1000) {
            m_lastPermille = 1000;
            m_progress(1000);
        }
    }

private:
    // False once canceled.
    bool Step()
    {
        if (m_canceled())
            return false;
        ++m_count;
        // With 3000 nodes, steps 1 and 2 give 0 and step 3 gives 1, so the callback runs only when
        // the value changes. The 64-bit product keeps large counts from overflowing, and the cap
        // holds if more nodes come than were counted.
        const int permille = int(qMin<qint64>(1000, qint64(m_count) * 1000 / m_total));
        if (permille != m_lastPermille) {
            m_lastPermille = permille;
            m_progress(permille);
        }
        // Asked again because a receiver of the progress signal may have canceled during the
        // callback.
        return !m_canceled();
    }

    IDocVisitor *m_target;
    int m_total;
    int m_count = 0;
    int m_lastPermille = -1;
    std::function<void(int)> m_progress;
    std::function<bool()> m_canceled;
};

} // namespace

ReportHtmlOut::ReportHtmlOut(QObject *parent)
    : IReportOut(parent)
{}

ReportHtmlOut::~ReportHtmlOut() = default;

void ReportHtmlOut::Configure(HtmlVisitor &) {}

bool ReportHtmlOut::Write(DocumentNode *document, CssStyleSheet *styleSheet, IFileProvider *)
{
    // Clearing all three lets the same object write again after a canceled run. A null document
    // then counts as success with an empty text.
    m_result.clear();
    m_errorString.clear();
    m_canceled = false;
    if (!document)
        return true;
    m_writing = true;
    // Resets the flag on every way out, so a later CancelTask does not mark a finished run.
    const auto writingEnds = qScopeGuard([this] { m_writing = false; });

    QString styleText;
    if (styleSheet) {
        QTextStream styleStream(&styleText);
        HtmlCssVisitor cssVisitor(&styleStream, 1, true, ICssVisitor::AddedRules);
        styleSheet->Accept(&cssVisitor);
        // The visitor started at depth 1; going back to 0 ends the sheet before its text is passed
        // to Begin.
        cssVisitor.SetDepth(0);
        styleStream << QLatin1Char('\n');
        styleStream.flush();
    }

    NodeCounter counter;
    document->Accept(&counter);

    QString result;
    QTextStream stream(&result);
    HtmlVisitor visitor(&stream);
    visitor.SetLanguage(QStringLiteral("en"));
    Configure(visitor);
    visitor.Begin(document->GetTitle(), styleText, true, false);
    ProgressVisitor walk(
        &visitor,
        counter.GetCount(),
        [this](int permille) { emit LayoutProgressChanged(permille); },
        [this] { return m_canceled; });
    document->Accept(&walk);
    walk.Finish();
    visitor.End();
    stream.flush();

    if (m_canceled) {
        m_errorString = QCoreApplication::translate("ReportHtmlOut", "Output canceled");
        return false;
    }
    // Assigned only here, so a partial text never reaches GetResult.
    m_result = result;
    return true;
}

void ReportHtmlOut::CancelTask()
{
    if (m_writing)
        m_canceled = true;
    emit TaskCanceled();
}

bool ReportHtmlOut::WriteTo(QTextStream &stream)
{
    if (HasError())
        return false;
    if (!m_result.isEmpty()) {
        stream << m_result;
        stream.flush();
    }
    return true;
}

bool ReportHtmlOut::WriteTo(QIODevice *device)
{
    if (HasError())
        return false;
    // Tested before the device: with nothing to write, even a null device is a success.
    if (m_result.isEmpty())
        return true;
    if (!device)
        return false;
    QTextStream stream(device);
    // Set explicitly, as the default codec of the stream would follow the system locale.
    stream.setCodec(QTextCodec::codecForName("UTF-8"));
    return WriteTo(stream);
}

bool ReportHtmlOut::SaveAs(const QString &fileName)
{
    // A canceled or failed output must not truncate an existing file.
    if (HasError())
        return false;
    // Through a save file, so a failed write leaves an existing file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    if (!WriteTo(&file)) {
        file.cancelWriting();
        return false;
    }
    // QSaveFile remembers a failed write, so commit also reports an error that occurred while the
    // stream was flushed.
    return file.commit();
}

} // namespace Report
