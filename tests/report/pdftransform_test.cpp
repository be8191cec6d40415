#include "report/pdftransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Report;

namespace {

// Affine matrices as the PDF device builds them, from their values: plain and fuzzy-zero
// moves, a linear part a hair off the identity, a negative zero, scales, turns and shears.
std::vector<QTransform> ValueBuiltMatrices()
{
    QTransform turned;
    turned.rotate(30);
    const QTransform t = turned;
    return {QTransform(1, 0, 0, 1, 0, 0),
            QTransform(1, -0.0, -0.0, 1, 0, -0.0),
            QTransform(1, 0, 0, 1, 1e-13, -1e-13),
            QTransform(1, 0, 0, 1, 12.5, -3.25),
            QTransform(1, 0, 0, 1, 0.1, 0.2),
            QTransform(1, 0, 0, 1, -12.5, 3.25),
            QTransform(1 + 1e-13, 0, 0, 1, 5, 5),
            QTransform(2, 0, 0, 0.5, 3, -4),
            QTransform(t.m11(), t.m12(), t.m21(), t.m22(), 7, 8),
            QTransform(1, 0.2, 0, 1, 3, 4)};
}

void ExpectSameMatrix(const QTransform &got, const QTransform &want, int pair)
{
    const double a[] = {got.m11(), got.m12(), got.m21(), got.m22(), got.dx(), got.dy()};
    const double b[] = {want.m11(), want.m12(), want.m21(), want.m22(), want.dx(), want.dy()};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(a[i], b[i]) << "pair " << pair << ", value " << i;
        EXPECT_EQ(std::signbit(a[i]), std::signbit(b[i])) << "pair " << pair << ", value " << i;
    }
    EXPECT_EQ(got.type(), want.type()) << "pair " << pair;
}

} // namespace

// Kept as offsets or as values, a transform composes, reads as the identity and moves to another
// exactly as the QTransforms of its values do.
TEST(PdfTransform, AnswersAsTheQTransformOfItsValues)
{
    const std::vector<QTransform> all = ValueBuiltMatrices();
    int pair = 0;
    for (const QTransform &first : all) {
        const PdfTransform kept(first);
        EXPECT_EQ(kept.IsIdentity(), first.isIdentity()) << pair;
        ExpectSameMatrix(kept.ToQTransform(), first, pair);
        for (const QTransform &second : all) {
            const QTransform want = PdfTransform::Compose(first, second);
            ExpectSameMatrix(
                PdfTransform::Compose(kept, PdfTransform(second)).ToQTransform(), want, pair);
            ExpectSameMatrix(want, first * second, pair);

            // The move from first to second, when their linear parts agree and are axis-aligned.
            const bool aligned = first.m11() == second.m11() && first.m12() == second.m12()
                                 && first.m21() == second.m21() && first.m22() == second.m22()
                                 && first.m12() == 0 && first.m21() == 0;
            QPointF offset(-1, -1);
            EXPECT_EQ(kept.TranslationTo(PdfTransform(second), &offset), aligned) << pair;
            if (aligned) {
                EXPECT_EQ(offset.x(), (second.dx() - first.dx()) / first.m11()) << pair;
                EXPECT_EQ(offset.y(), (second.dy() - first.dy()) / first.m22()) << pair;
            }
            ++pair;
        }
    }
}
