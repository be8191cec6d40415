#pragma once

#include <QJsonObject>
#include <QMap>
#include <QMutex>
#include <QString>

#include <vector>

namespace Report {

// The constraints and the solved length of one column, or of a span of columns. Lengths are
// points; -1 marks a content or fixed length as not set.
struct SolverSegment
{
    static constexpr double Unbounded = double(3.4e38f);

    quint16 segNr = 0; // first column of a span; the index of a column record
    quint16 span = 1;
    double length = 0.0;
    double minContentLength = -1.0;
    double maxContentLength = -1.0;
    double maxLength = Unbounded;
    double fixLength = -1.0;
    double fixPercLength = -1.0; // fraction of the total length
    QString symId;               // columns with the same non-empty id share their constraints
    bool flexible = false;       // may take extra room beyond its content

    bool IsFixed() const { return fixLength >= 0.0 || fixPercLength >= 0.0; }
};

// Column widths of the tables laid out with one layout key: per-column and per-span constraints
// turned into one length per column that fills the total length. Every operation holds the
// solver's mutex, taken once: what one operation does of another runs unlocked inside it. A
// copy gets a mutex of its own. Constraints only accumulate.
class ColumnWidthSolver
{
public:
    ColumnWidthSolver();
    explicit ColumnWidthSolver(double totalLength);
    ColumnWidthSolver(const ColumnWidthSolver &other);
    ColumnWidthSolver &operator=(const ColumnWidthSolver &other);

    void SetTotalLength(double length);
    // Negative lengths are ignored by every setter; a column past the end grows the array.
    void SetMinContentLength(quint16 column, double length);
    void SetMaxContentLength(quint16 column, double length);
    // SetMinContentLength then SetMaxContentLength, under one lock.
    void SetContentLengths(quint16 column, double minLength, double maxLength);
    void SetMaxLength(quint16 column, double length);
    void SetFixLength(quint16 column, double length);
    void SetFixPercLength(quint16 column, double fraction);
    void SetFlexible(quint16 column, bool flexible);
    void SetSymId(quint16 column, const QString &symId);
    // A cell covering count columns from first; the newest minimum of a span replaces the older.
    void SetSpanMinContentLength(quint16 first, quint16 count, double length);
    void SetSpanMaxContentLength(quint16 first, quint16 count, double length);

    void Solve();
    // Grows the lengths until they sum to total; never shrinks.
    void FitToTotal(double total, bool ignoreMaxContent = false);

    // Cut at the last column; 0 when first is past the end.
    double SumLength(quint16 first, quint16 count) const;
    // Sum over all columns of length + extra.
    double TotalLength(double extra) const;
    bool AllFixed() const;
    bool IsFixed(quint16 column) const;
    // SumLength(column, 1) and IsFixed(column), read under one lock.
    double ColumnLength(quint16 column, bool *fixed) const;
    bool IsChanged() const;
    void ClearChanged();
    double GetTotalLength() const;
    int SegmentCount() const;
    // A default record past the end.
    SolverSegment GetSegment(quint16 column) const;
    // "segments" per column and "spans" per span record; does not lock.
    QJsonObject ToJson() const;

private:
    SolverSegment &Segment(quint16 column);
    void Distribute(const std::vector<int> &columns, double total, bool ignoreMaxContent);
    bool ScaleSegments(const std::vector<int> &columns,
                       double target,
                       double current,
                       bool ignoreMaxContent);
    void SolveUnlocked();
    void FitToTotalUnlocked(double total, bool ignoreMaxContent);
    double SumLengthUnlocked(quint16 first, quint16 count) const;
    bool AllFixedUnlocked() const;
    double TotalLengthUnlocked() const;
    void SetMinContentLengthUnlocked(quint16 column, double length);
    void SetMaxContentLengthUnlocked(quint16 column, double length);
    SolverSegment *FindSpan(quint16 first, quint16 count);

    double m_totalLength = 0.0;
    std::vector<SolverSegment> m_segments;
    std::vector<SolverSegment> m_spans;
    QMap<QString, SolverSegment> m_symbols;
    bool m_changed = true;
    mutable QMutex m_mutex;
};

} // namespace Report
