/*
 * Turns the constraints collected per column and per span into lengths: SolveUnlocked gives each
 * column a starting length, merges columns that share a symId, widens the columns under spans and
 * then grows all of them towards the total. Content lengths, caps and spans solve again as soon as
 * they change something, while the total, fixed lengths, flexible flags and symIds wait for the
 * next solve. The setters and getters take the mutex, which is not recursive, so code already
 * holding it must call the Unlocked variants. Lengths are rebuilt by each solve; constraints and
 * span records persist.
 */
#include "base/reportview/columnwidthsolver.h"

#include <QJsonArray>
#include <QMutexLocker>

#include <algorithm>

namespace Report {

namespace {

// Room taken up front, so that the first sixteen columns are added without moving the records
// already there.
constexpr size_t kReservedSegments = 16;
// A pass that grows no column by more than this ends the distribution.
constexpr double kGrowthThreshold = 1.0;

// Zero counts as set: a fixed length of 0 is a real constraint, unlike the -1 default.
bool IsSet(double length)
{
    return length >= 0.0;
}

// Writes segNr and length in every case and the other members just where they differ from their
// defaults, so a missing key stands for the default.
QJsonObject SegmentJson(const SolverSegment &segment)
{
    QJsonObject object;
    object.insert(QStringLiteral("segNr"), int(segment.segNr));
    if (segment.span != 1)
        object.insert(QStringLiteral("span"), int(segment.span));
    object.insert(QStringLiteral("length"), segment.length);
    if (IsSet(segment.fixLength))
        object.insert(QStringLiteral("fixLength"), segment.fixLength);
    if (IsSet(segment.fixPercLength))
        object.insert(QStringLiteral("fixPercLength"), segment.fixPercLength);
    if (IsSet(segment.minContentLength))
        object.insert(QStringLiteral("minContentLength"), segment.minContentLength);
    if (IsSet(segment.maxContentLength))
        object.insert(QStringLiteral("maxContentLength"), segment.maxContentLength);
    if (segment.maxLength != SolverSegment::Unbounded)
        object.insert(QStringLiteral("maxLength"), segment.maxLength);
    if (!segment.symId.isEmpty())
        object.insert(QStringLiteral("symId"), segment.symId);
    if (segment.flexible)
        object.insert(QStringLiteral("flexible"), true);
    return object;
}

} // namespace

ColumnWidthSolver::ColumnWidthSolver()
{
    m_segments.reserve(kReservedSegments);
}

ColumnWidthSolver::ColumnWidthSolver(double totalLength)
    : m_totalLength(totalLength)
{
    m_segments.reserve(kReservedSegments);
}

ColumnWidthSolver::ColumnWidthSolver(const ColumnWidthSolver &other)
{
    // The new object is not shared yet, so locking the source is enough.
    QMutexLocker locker(&other.m_mutex);
    m_totalLength = other.m_totalLength;
    m_segments = other.m_segments;
    // After the copy, because assigning the vector need not leave spare room beyond the copied
    // records.
    m_segments.reserve(kReservedSegments);
    m_spans = other.m_spans;
    m_symbols = other.m_symbols;
    m_changed = other.m_changed;
}

ColumnWidthSolver &ColumnWidthSolver::operator=(const ColumnWidthSolver &other)
{
    // Assigning to itself would lock the same non-recursive mutex twice below and never return.
    if (this == &other)
        return *this;
    QMutexLocker own(&m_mutex);
    QMutexLocker locker(&other.m_mutex);
    m_totalLength = other.m_totalLength;
    m_segments = other.m_segments;
    m_spans = other.m_spans;
    m_symbols = other.m_symbols;
    m_changed = other.m_changed;
    return *this;
}

// Appends default records until the column exists and numbers each by its index: asking for column
// 4 of an array of two adds 2, 3 and 4. The reference lasts until the next growth, which may move
// the records.
SolverSegment &ColumnWidthSolver::Segment(quint16 column)
{
    while (m_segments.size() <= column) {
        SolverSegment segment;
        segment.segNr = quint16(m_segments.size());
        m_segments.push_back(segment);
    }
    return m_segments[column];
}

// Solves nothing: percentage columns and the fill follow the new total at the next solve.
void ColumnWidthSolver::SetTotalLength(double length)
{
    QMutexLocker locker(&m_mutex);
    if (length != m_totalLength)
        m_changed = true;
    m_totalLength = length;
}

void ColumnWidthSolver::SetMinContentLength(quint16 column, double length)
{
    QMutexLocker locker(&m_mutex);
    SetMinContentLengthUnlocked(column, length);
}

void ColumnWidthSolver::SetMaxContentLength(quint16 column, double length)
{
    QMutexLocker locker(&m_mutex);
    SetMaxContentLengthUnlocked(column, length);
}

void ColumnWidthSolver::SetContentLengths(quint16 column, double minLength, double maxLength)
{
    QMutexLocker locker(&m_mutex);
    SetMinContentLengthUnlocked(column, minLength);
    SetMaxContentLengthUnlocked(column, maxLength);
}

// The largest minimum reported wins: after 40, a 30 changes nothing, while a 55 replaces it and
// solves at once. A negative length returns before Segment, so it does not grow the array either.
void ColumnWidthSolver::SetMinContentLengthUnlocked(quint16 column, double length)
{
    if (length < 0.0)
        return;
    SolverSegment &segment = Segment(column);
    if (length > segment.minContentLength) {
        m_changed = true;
        segment.minContentLength = length;
        SolveUnlocked();
    }
}

// The maximum steers growth in Distribute and can cap it in ScaleSegments; the starting length
// does not use it.
void ColumnWidthSolver::SetMaxContentLengthUnlocked(quint16 column, double length)
{
    if (length < 0.0)
        return;
    SolverSegment &segment = Segment(column);
    if (length > segment.maxContentLength) {
        m_changed = true;
        segment.maxContentLength = length;
        SolveUnlocked();
    }
}

// Caps only tighten: the first one replaces Unbounded, and a larger one later is ignored. A cap
// bounds a content-based starting length and further growth, but not a fixed length.
void ColumnWidthSolver::SetMaxLength(quint16 column, double length)
{
    QMutexLocker locker(&m_mutex);
    if (length < 0.0)
        return;
    SolverSegment &segment = Segment(column);
    if (length < segment.maxLength) {
        m_changed = true;
        segment.maxLength = length;
        SolveUnlocked();
    }
}

// Unlike a content length, a new value replaces the old one even when smaller, and nothing is
// solved here.
void ColumnWidthSolver::SetFixLength(quint16 column, double length)
{
    QMutexLocker locker(&m_mutex);
    if (length < 0.0)
        return;
    SolverSegment &segment = Segment(column);
    if (segment.fixLength != length)
        m_changed = true;
    segment.fixLength = length;
}

// The fraction is applied at solve time: 0.25 of a total of 400 gives 100. A fixed length on the
// same column wins over it.
void ColumnWidthSolver::SetFixPercLength(quint16 column, double fraction)
{
    QMutexLocker locker(&m_mutex);
    if (fraction < 0.0)
        return;
    SolverSegment &segment = Segment(column);
    if (segment.fixPercLength != fraction)
        m_changed = true;
    segment.fixPercLength = fraction;
}

void ColumnWidthSolver::SetFlexible(quint16 column, bool flexible)
{
    QMutexLocker locker(&m_mutex);
    Segment(column).flexible = flexible;
}

void ColumnWidthSolver::SetSymId(quint16 column, const QString &symId)
{
    QMutexLocker locker(&m_mutex);
    SolverSegment &segment = Segment(column);
    if (segment.symId != symId)
        m_changed = true;
    segment.symId = symId;
    // The keys of the map drive the sharing in SolveUnlocked, so one entry per id is enough for
    // all its columns.
    if (!m_symbols.contains(symId)) {
        SolverSegment symbol;
        symbol.symId = symId;
        m_symbols.insert(symId, symbol);
    }
}

// Matches the exact pair of first column and count, so overlapping spans keep separate records.
// The pointer lasts until a record is next added to m_spans.
SolverSegment *ColumnWidthSolver::FindSpan(quint16 first, quint16 count)
{
    const auto found = std::find_if(m_spans.begin(), m_spans.end(), [&](const SolverSegment &s) {
        return s.segNr == first && s.span == count;
    });
    return found == m_spans.end() ? nullptr : &*found;
}

void ColumnWidthSolver::SetSpanMinContentLength(quint16 first, quint16 count, double length)
{
    QMutexLocker locker(&m_mutex);
    if (length < 0.0 || count == 0)
        return;
    if (first >= m_segments.size())
        Segment(quint16(first + count - 1));
    // Unset minima of -1 count as 0. With column minima of 30 and 50, a span needing 70 is already
    // covered and dropped, while one needing 100 is recorded.
    double covered = 0.0;
    for (int i = first; i < first + count && i < int(m_segments.size()); ++i)
        covered += std::max(0.0, m_segments[size_t(i)].minContentLength);
    if (length <= covered)
        return;
    m_changed = true;
    if (SolverSegment *existing = FindSpan(first, count)) {
        existing->minContentLength = length;
    } else {
        SolverSegment span;
        span.segNr = first;
        span.span = count;
        span.minContentLength = length;
        m_spans.push_back(span);
    }
    SolveUnlocked();
}

void ColumnWidthSolver::SetSpanMaxContentLength(quint16 first, quint16 count, double length)
{
    QMutexLocker locker(&m_mutex);
    if (length < 0.0 || count == 0)
        return;
    if (first >= m_segments.size())
        Segment(first);
    double covered = 0.0;
    for (int i = first; i < first + count && i < int(m_segments.size()); ++i)
        covered += std::max(0.0, m_segments[size_t(i)].maxContentLength);
    if (length <= covered)
        return;
    if (SolverSegment *existing = FindSpan(first, count)) {
        // Keeps the largest value seen, where the minimum above takes the newest.
        existing->maxContentLength = std::max(existing->maxContentLength, length);
    } else {
        SolverSegment span;
        span.segNr = first;
        span.span = count;
        span.maxContentLength = length;
        m_spans.push_back(span);
    }
    SolveUnlocked();
}

void ColumnWidthSolver::Solve()
{
    QMutexLocker locker(&m_mutex);
    SolveUnlocked();
}

// The order matters: starting lengths come first because spans and the final fit only add to them,
// and spans come before the fit so that they get their room even past a column's maximum content.
void ColumnWidthSolver::SolveUnlocked()
{
    // Starts over from the constraints, so growth from an earlier solve or FitToTotal is dropped.
    // A fixed length wins over a percentage, and both win over content; a minimum of 120 under a
    // cap of 80 starts at 80.
    for (SolverSegment &segment : m_segments) {
        if (IsSet(segment.fixLength))
            segment.length = segment.fixLength;
        else if (IsSet(segment.fixPercLength))
            segment.length = segment.fixPercLength * m_totalLength;
        else if (!IsSet(segment.minContentLength))
            segment.length = 0.0;
        else
            segment.length = std::min(segment.minContentLength, segment.maxLength);
    }
    // Also true with no columns at all. When all are fixed they keep their exact lengths, even if
    // they sum to less than the total or a span needs more.
    if (AllFixedUnlocked())
        return;

    // The combined values act from the next solve on: starting lengths are not recomputed.
    for (auto symbol = m_symbols.cbegin(); symbol != m_symbols.cend(); ++symbol) {
        // -1 lies below every set value, so the maxima pass over columns lacking a constraint and
        // stay -1 when no column with the id has it.
        double fix = -1.0;
        double fixPerc = -1.0;
        double minContent = -1.0;
        double maxContent = -1.0;
        for (const SolverSegment &segment : m_segments) {
            if (segment.symId != symbol.key())
                continue;
            fix = std::max(fix, segment.fixLength);
            fixPerc = std::max(fixPerc, segment.fixPercLength);
            minContent = std::max(minContent, segment.minContentLength);
            maxContent = std::max(maxContent, segment.maxContentLength);
        }
        // A second loop, since the maxima are complete only after the first. A fixed 60 on one
        // column and none on the other gives both 60; the growth below already reads the shared
        // maximum content and fixed state.
        for (SolverSegment &segment : m_segments) {
            if (segment.symId != symbol.key())
                continue;
            segment.fixLength = fix;
            segment.fixPercLength = fixPerc;
            segment.minContentLength = minContent;
            segment.maxContentLength = maxContent;
        }
    }

    for (const SolverSegment &span : m_spans) {
        // Reads the current lengths, so a span sees what earlier spans in the list have already
        // widened.
        const double covered = SumLengthUnlocked(span.segNr, span.span);
        if (span.minContentLength > covered) {
            std::vector<int> columns;
            for (int i = span.segNr; i < span.segNr + span.span; ++i)
                columns.push_back(i);
            // Maximum content is ignored here: the minimum of the spanning cell has to fit even
            // where its columns' own content needs less.
            Distribute(columns, span.minContentLength, true);
        }
    }
    // Here maximum content does cap the growth, so the sum may stay below the total: starting at
    // 40 and 45 with maxima of 80 and 90, two columns stop at 170 of a total of 300.
    FitToTotalUnlocked(m_totalLength, false);
}

// Adds to the lengths as they stand, without solving first. The next solve, also one set off by a
// setter, loses this growth, so call it after the constraints are in.
void ColumnWidthSolver::FitToTotal(double total, bool ignoreMaxContent)
{
    QMutexLocker locker(&m_mutex);
    FitToTotalUnlocked(total, ignoreMaxContent);
}

void ColumnWidthSolver::FitToTotalUnlocked(double total, bool ignoreMaxContent)
{
    if (TotalLengthUnlocked() >= total)
        return;
    std::vector<int> columns(m_segments.size());
    for (size_t i = 0; i < columns.size(); ++i)
        columns[i] = int(i);
    Distribute(columns, total, ignoreMaxContent);
}

// Hands the missing length to one group per pass: columns below their maximum content, else
// flexible ones, else unfixed ones, else all. Later passes give out what the caps held back. With
// maximum content honoured, lengths of 50 and 50, maxima of 60 and 200 and a total of 200, the
// first pass gives 60 (capped) and 100, and the second raises the latter to 140.
void ColumnWidthSolver::Distribute(const std::vector<int> &columns,
                                   double total,
                                   bool ignoreMaxContent)
{
    // Bounds the loop at one pass per column; reaching the total or a pass without real growth
    // ends it earlier.
    const size_t passes = m_segments.size();
    std::vector<int> belowContent;
    std::vector<int> flexible;
    std::vector<int> free;
    for (size_t pass = 0; pass < passes; ++pass) {
        belowContent.clear();
        flexible.clear();
        free.clear();
        double sum = 0.0;
        double sumBelowContent = 0.0;
        double sumFlexible = 0.0;
        double sumFree = 0.0;
        for (int index : columns) {
            // A span may reach past the last column; such indexes take no share.
            if (index < 0 || size_t(index) >= m_segments.size())
                continue;
            const SolverSegment &segment = m_segments[size_t(index)];
            sum += segment.length;
            const bool belowMax = segment.maxLength > segment.length;
            // A column can enter more than one group; just the first non-empty group is used
            // below.
            if (segment.maxContentLength > segment.length && belowMax) {
                belowContent.push_back(index);
                sumBelowContent += segment.length;
            }
            if (segment.flexible && belowMax) {
                flexible.push_back(index);
                sumFlexible += segment.length;
            }
            if (!segment.flexible && !segment.IsFixed() && belowMax) {
                free.push_back(index);
                sumFree += segment.length;
            }
        }
        if (sum >= total)
            return;
        // A group's target is its own sum plus the rest: a group at 100 with 40 missing is scaled
        // to 140, and the columns outside it stay as they are.
        const double rest = total - sum;
        bool grew;
        if (!belowContent.empty()) {
            grew = ScaleSegments(
                belowContent, rest + sumBelowContent, sumBelowContent, ignoreMaxContent);
        } else if (!flexible.empty()) {
            grew = ScaleSegments(flexible, rest + sumFlexible, sumFlexible, ignoreMaxContent);
        } else if (!free.empty()) {
            grew = ScaleSegments(free, rest + sumFree, sumFree, ignoreMaxContent);
        } else {
            // Reached when every listed column is fixed or at its maxLength: fixed ones can still
            // widen here, capped ones cannot.
            const double current = TotalLengthUnlocked();
            grew = ScaleSegments(columns, current + rest, current, ignoreMaxContent);
        }
        if (!grew)
            return;
    }
}

// Scales the listed columns from a joint length of current to target and keeps their proportions:
// 30 and 60 with a target of 180 become 60 and 120. The result tells whether a column grew by more
// than the threshold; smaller growth is stored all the same.
bool ColumnWidthSolver::ScaleSegments(const std::vector<int> &columns,
                                      double target,
                                      double current,
                                      bool ignoreMaxContent)
{
    // The share below divides by the number of columns, so an empty list must not get there.
    if (columns.empty() || target <= 0.0)
        return false;
    bool grew = false;
    const double share = (target - current) / double(columns.size());
    for (int index : columns) {
        if (index < 0 || size_t(index) >= m_segments.size())
            continue;
        SolverSegment &segment = m_segments[size_t(index)];
        // Zero lengths have no proportions to keep, so the target is then split evenly: two
        // columns at 0 with a target of 100 get 50 each.
        double length = current > 0.0 ? segment.length * target / current : segment.length + share;
        if (!ignoreMaxContent && IsSet(segment.maxContentLength))
            length = std::min(length, segment.maxContentLength);
        length = std::min(length, segment.maxLength);
        // A cap below the current length must not undo an earlier widening (a span's).
        length = std::max(length, segment.length);
        if (length > segment.length + kGrowthThreshold)
            grew = true;
        segment.length = length;
    }
    return grew;
}

double ColumnWidthSolver::SumLength(quint16 first, quint16 count) const
{
    QMutexLocker locker(&m_mutex);
    return SumLengthUnlocked(first, count);
}

// The end is computed as size_t, so a span near the top of the quint16 range does not wrap.
double ColumnWidthSolver::SumLengthUnlocked(quint16 first, quint16 count) const
{
    double sum = 0.0;
    const size_t end = std::min(m_segments.size(), size_t(first) + count);
    for (size_t i = first; i < end; ++i)
        sum += m_segments[i].length;
    return sum;
}

double ColumnWidthSolver::TotalLengthUnlocked() const
{
    double sum = 0.0;
    for (const SolverSegment &segment : m_segments)
        sum += segment.length;
    return sum;
}

double ColumnWidthSolver::TotalLength(double extra) const
{
    QMutexLocker locker(&m_mutex);
    return TotalLengthUnlocked() + extra * double(m_segments.size());
}

bool ColumnWidthSolver::AllFixed() const
{
    QMutexLocker locker(&m_mutex);
    return AllFixedUnlocked();
}

bool ColumnWidthSolver::AllFixedUnlocked() const
{
    return std::all_of(
        m_segments.cbegin(), m_segments.cend(), [](const SolverSegment &s) { return s.IsFixed(); });
}

bool ColumnWidthSolver::IsFixed(quint16 column) const
{
    QMutexLocker locker(&m_mutex);
    return column < m_segments.size() && m_segments[column].IsFixed();
}

// The caller must pass a valid pointer: fixed is written for an unknown column too, as false
// beside a length of 0.
double ColumnWidthSolver::ColumnLength(quint16 column, bool *fixed) const
{
    QMutexLocker locker(&m_mutex);
    const bool known = column < m_segments.size();
    *fixed = known && m_segments[column].IsFixed();
    return known ? m_segments[column].length : 0.0;
}

bool ColumnWidthSolver::IsChanged() const
{
    QMutexLocker locker(&m_mutex);
    return m_changed;
}

// Solving does not reset the flag; clearing it is up to the caller.
void ColumnWidthSolver::ClearChanged()
{
    QMutexLocker locker(&m_mutex);
    m_changed = false;
}

double ColumnWidthSolver::GetTotalLength() const
{
    QMutexLocker locker(&m_mutex);
    return m_totalLength;
}

int ColumnWidthSolver::SegmentCount() const
{
    QMutexLocker locker(&m_mutex);
    return int(m_segments.size());
}

// Returns a copy, so the caller can read it after the lock is released; a default record still
// carries the number asked for.
SolverSegment ColumnWidthSolver::GetSegment(quint16 column) const
{
    QMutexLocker locker(&m_mutex);
    if (column < m_segments.size())
        return m_segments[column];
    SolverSegment segment;
    segment.segNr = column;
    return segment;
}

QJsonObject ColumnWidthSolver::ToJson() const
{
    QJsonArray segments;
    for (const SolverSegment &segment : m_segments)
        segments.append(SegmentJson(segment));
    QJsonArray spans;
    for (const SolverSegment &span : m_spans)
        spans.append(SegmentJson(span));
    QJsonObject object;
    object.insert(QStringLiteral("segments"), segments);
    object.insert(QStringLiteral("spans"), spans);
    return object;
}

} // namespace Report
