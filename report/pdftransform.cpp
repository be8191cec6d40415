/*
 * Composes, compares and converts affine transforms, with a short path for pure translations. The
 * six-value constructor settles which path applies by exact comparison, and the other methods
 * trust that flag. When either operand has another linear part, composition goes through
 * QTransform and back, so both paths must give the same values.
 */
#include "report/pdftransform.h"

#include <QtGlobal>

namespace Report {

namespace {

// What QTransform::type() finds of a plain translation: none while both offsets are fuzzy zeros.
bool MovesNothing(double dx, double dy)
{
    return qFuzzyIsNull(dx) && qFuzzyIsNull(dy);
}

} // namespace

PdfTransform::PdfTransform(double m11, double m12, double m21, double m22, double dx, double dy)
    : m_plain(m11 == 1.0 && m12 == 0.0 && m21 == 0.0 && m22 == 1.0)
    , m_m11(m11)
    , m_m12(m12)
    , m_m21(m21)
    , m_m22(m22)
    , m_dx(dx)
    , m_dy(dy)
{}

PdfTransform::PdfTransform(const QTransform &matrix)
    : PdfTransform(
        matrix.m11(), matrix.m12(), matrix.m21(), matrix.m22(), matrix.dx(), matrix.dy())
{}

QTransform PdfTransform::ToQTransform() const
{
    return QTransform(m_m11, m_m12, m_m21, m_m22, m_dx, m_dy);
}

bool PdfTransform::IsIdentity() const
{
    return m_plain ? MovesNothing(m_dx, m_dy) : ToQTransform().isIdentity();
}

PdfTransform PdfTransform::Compose(const PdfTransform &first, const PdfTransform &second)
{
    if (!first.m_plain || !second.m_plain)
        return PdfTransform(Compose(first.ToQTransform(), second.ToQTransform()));
    // The branches of the QTransform composition below, for the types of two plain ones.
    if (MovesNothing(second.m_dx, second.m_dy))
        return first;
    // Returning the other operand untouched drops an offset below the fuzzy zero instead of adding
    // it, as the QTransform overload does.
    if (MovesNothing(first.m_dx, first.m_dy))
        return second;
    // Offsets (10, 5) and (3, -2) give (13, 3).
    return PdfTransform(1, 0, 0, 1, first.m_dx + second.m_dx, first.m_dy + second.m_dy);
}

QTransform PdfTransform::Compose(const QTransform &first, const QTransform &second)
{
    // QTransform's product by the same types, with the sum of two translations written here.
    const QTransform::TransformationType secondType = second.type();
    if (secondType == QTransform::TxNone)
        return first;
    const QTransform::TransformationType firstType = first.type();
    if (firstType == QTransform::TxNone)
        return second;
    if (firstType == QTransform::TxTranslate && secondType == QTransform::TxTranslate)
        return QTransform(1, 0, 0, 1, first.dx() + second.dx(), first.dy() + second.dy());
    return first * second;
}

bool PdfTransform::TranslationTo(const PdfTransform &to, QPointF *offset) const
{
    if (m_plain && to.m_plain) {
        *offset = QPointF(to.m_dx - m_dx, to.m_dy - m_dy);
        return true;
    }
    // The linear parts must match exactly, without rotation or shear, and a zero scale is refused
    // before the divisions below. With a scale of 2, going from dx 10 to dx 30 gives an offset of
    // 10, since the scale doubles it again when drawn.
    if (M11() != to.M11() || M12() != to.M12() || M21() != to.M21() || M22() != to.M22()
        || M12() != 0 || M21() != 0 || M11() == 0 || M22() == 0)
        return false;
    *offset = QPointF((to.m_dx - m_dx) / M11(), (to.m_dy - m_dy) / M22());
    return true;
}

} // namespace Report
