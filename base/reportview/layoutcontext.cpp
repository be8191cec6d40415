/*
 * Holds what the views of one layout run share: a step counter, the notes, the solvers and a
 * cancel flag. Changes to the steps or the maximum end in UpdateProgress, which emits only when
 * the per-mille value differs from the last one. Cancelling only sets the flag, which the layout
 * code has to poll. Notes point at views they do not own, so a view must be forgotten here before
 * it is destroyed.
 */
#include "base/reportview/layoutcontext.h"

#include "base/reportview/columnwidthsolver.h"
#include "base/reportview/iview.h"

#include <algorithm>

namespace Report {

LayoutContext::LayoutContext(QObject *parent)
    : QObject(parent)
{}

LayoutContext::~LayoutContext() = default;

void LayoutContext::AddNote(const LayoutNote &note)
{
    m_notes.push_back(std::make_unique<LayoutNote>(note));
}

void LayoutContext::TruncateNotes(int count)
{
    // Only shrinks: a count that is negative or not below the current one changes nothing.
    if (count >= 0 && count < int(m_notes.size()))
        m_notes.resize(size_t(count));
}

void LayoutContext::ForgetView(IView *view)
{
    if (!view)
        return;
    for (const auto &note : m_notes) {
        if (note->view == view)
            note->view = nullptr;
    }
}

void LayoutContext::ForgetViewTree(IView *view)
{
    if (!view || m_notes.empty())
        return;
    ForgetView(view);
    // The walk goes through the child views, so it has to run while the tree is still whole.
    const QList<IView *> children = view->GetChildViews();
    for (IView *child : children)
        ForgetViewTree(child);
}

LayoutNotes LayoutContext::GetNotes() const
{
    LayoutNotes notes;
    notes.reserve(int(m_notes.size()));
    for (const auto &note : m_notes)
        notes.append(*note);
    return notes;
}

void LayoutContext::RemoveNotes(IView *view)
{
    m_notes.erase(std::remove_if(m_notes.begin(),
                                 m_notes.end(),
                                 [view](const std::unique_ptr<LayoutNote> &note) {
                                     return note->view == view;
                                 }),
                  m_notes.end());
}

ColumnWidthSolver *LayoutContext::GetSolverState(const QString &key, double totalLength)
{
    // A new key inserts an empty pointer, filled below. Later calls ignore the length: 300 and
    // then 500 under one key both get the solver made with 300.
    std::unique_ptr<ColumnWidthSolver> &solver = m_solvers[key];
    if (!solver)
        solver = std::make_unique<ColumnWidthSolver>(totalLength);
    return solver.get();
}

int LayoutContext::ComputeProgress(int pos, int maxSteps)
{
    if (maxSteps == 0)
        return pos != 0 ? 1000 : 0;
    // Computed in 64 bits because pos * 1000 leaves the int range above about 2.1 million steps. 1
    // of 3000 gives 0 and is raised to 1; 5 of 4 gives 1250 and is cut to 1000.
    const qint64 permille = qint64(pos) * 1000 / maxSteps;
    return int(std::max<qint64>(1, std::min<qint64>(1000, permille)));
}

int LayoutContext::GetProgress() const
{
    return ComputeProgress(m_stepPos, m_maxSteps);
}

void LayoutContext::IncrLayoutMaxStep(int incr)
{
    SetLayoutMaxSteps(m_maxSteps + incr);
}

void LayoutContext::IncrLayoutMaxStep()
{
    IncrLayoutMaxStep(1);
}

void LayoutContext::IncrLayoutStep(int incr)
{
    // Raised directly and not through SetLayoutMaxSteps, so that no progress is emitted for the
    // new maximum with the old position.
    if (m_incrMaxWithPos)
        m_maxSteps += incr;
    SetLayoutStepPos(m_stepPos + incr);
}

void LayoutContext::IncrLayoutStep()
{
    IncrLayoutStep(1);
}

void LayoutContext::Reset(int)
{
    m_stepPos = 0;
    m_maxSteps = 0;
    m_progress = 0;
    // Emitted even when the progress was 0 already. The cancel flag, notes and solvers are left as
    // they are.
    emit LayoutProgressChanged(0);
}

void LayoutContext::Reset()
{
    Reset(0);
}

void LayoutContext::SetIncrementMaxWithPos(bool incrMaxWithPos)
{
    m_incrMaxWithPos = incrMaxWithPos;
}

void LayoutContext::SetLayoutStepPos(int pos)
{
    m_stepPos = pos;
    UpdateProgress();
}

void LayoutContext::SetLayoutMaxSteps(int steps)
{
    m_maxSteps = steps;
    UpdateProgress();
}

void LayoutContext::CancelLayouting()
{
    m_cancelled = true;
}

void LayoutContext::UpdateProgress()
{
    const int progress = GetProgress();
    if (progress == m_progress)
        return;
    m_progress = progress;
    emit LayoutProgressChanged(progress);
}

} // namespace Report
