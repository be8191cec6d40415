#pragma once

#include <QPointF>
#include <QTransform>

namespace Report {

// An affine transform as the PDF device keeps it: a translation whose linear part is exactly the
// identity is held as its two offsets, any other as its six values. It stands for the QTransform
// of those values, fuzzy type included, and gives the same answers without making one: views
// move the origin several times for every cell.
class PdfTransform
{
public:
    PdfTransform() = default;
    // The affine part of the matrix.
    explicit PdfTransform(const QTransform &matrix);
    PdfTransform(double m11, double m12, double m21, double m22, double dx, double dy);

    QTransform ToQTransform() const;
    // QTransform::isIdentity: translations below Qt's fuzzy zero count as none.
    bool IsIdentity() const;
    // first * second, with the values and type QTransform's product gives.
    static PdfTransform Compose(const PdfTransform &first, const PdfTransform &second);
    // The same for QTransforms; two translations are added here.
    static QTransform Compose(const QTransform &first, const QTransform &second);
    // Whether to is this moved by a translation that can be drawn in this space (same
    // axis-aligned linear part); offset is then that move in this space.
    bool TranslationTo(const PdfTransform &to, QPointF *offset) const;

    double M11() const { return m_m11; }
    double M12() const { return m_m12; }
    double M21() const { return m_m21; }
    double M22() const { return m_m22; }
    double Dx() const { return m_dx; }
    double Dy() const { return m_dy; }

private:
    bool m_plain = true; // a translation with the identity's linear part, exactly
    double m_m11 = 1.0;
    double m_m12 = 0.0;
    double m_m21 = 0.0;
    double m_m22 = 1.0;
    double m_dx = 0.0;
    double m_dy = 0.0;
};

} // namespace Report
