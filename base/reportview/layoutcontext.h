#pragma once

#include "base/reportstyle/layoutnote.h"

#include <QObject>
#include <QString>

#include <map>
#include <memory>
#include <vector>

namespace Report {

class ColumnWidthSolver;
class IView;

// Progress, cancellation and layout notes of one layout run.
class LayoutContext : public QObject
{
    Q_OBJECT

public:
    explicit LayoutContext(QObject *parent = nullptr);
    ~LayoutContext() override;

    void AddNote(const LayoutNote &note);
    // A copy: it outlives the context.
    LayoutNotes GetNotes() const;
    // Removes the notes of the view; a null view removes the notes without a view.
    void RemoveNotes(IView *view);
    int GetNoteCount() const { return int(m_notes.size()); }
    // Removes the notes added after the first count.
    void TruncateNotes(int count);
    // The view's notes stay but no longer name it: the view is about to be destroyed.
    void ForgetView(IView *view);
    // ForgetView for the view and all its descendants; nothing to walk while no note is held.
    void ForgetViewTree(IView *view);
    bool IsCancelled() const { return m_cancelled; }
    // 0..1000; 1 at least while a layout with a maximum runs.
    int GetProgress() const;
    int GetLayoutStepPos() const { return m_stepPos; }
    int GetLayoutMaxSteps() const { return m_maxSteps; }

    static int ComputeProgress(int pos, int maxSteps);

    // The column-width solver of the tables laid out with the key; made with the total length
    // on first use. Owned by the context, so it lives for the whole layout run.
    ColumnWidthSolver *GetSolverState(const QString &key, double totalLength);

signals:
    void LayoutProgressChanged(int pos);

public slots:
    void IncrLayoutMaxStep(int incr);
    void IncrLayoutMaxStep();
    void IncrLayoutStep(int incr);
    void IncrLayoutStep();
    // The argument is not used: the maximum becomes 0.
    void Reset(int maxSteps);
    void Reset();
    void SetIncrementMaxWithPos(bool incrMaxWithPos);
    void SetLayoutStepPos(int pos);
    void SetLayoutMaxSteps(int steps);
    void CancelLayouting();

private:
    void UpdateProgress();

    bool m_cancelled = false;
    qint32 m_stepPos = 0;
    qint32 m_maxSteps = 0;
    qint32 m_progress = 0;
    bool m_incrMaxWithPos = false;
    std::vector<std::unique_ptr<LayoutNote>> m_notes;
    // Declared after the notes: destroyed before them.
    std::map<QString, std::unique_ptr<ColumnWidthSolver>> m_solvers;
};

} // namespace Report
