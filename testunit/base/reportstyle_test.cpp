/*
 * Checks the CSS layer of the reports by parsing literal texts and comparing flags, values and
 * matrices with figures worked out by hand. Single values are read through one object that is
 * parsed again for case after case, so a parser has to replace everything the text before left in
 * it. Transforms go through a shared helper that takes a list of texts and expected matrices.
 * Border colours and node styles instead need a small document and a style sheet, from which the
 * computed style of a node is asked; borders are then drawn on a mock device that records its
 * calls.
 */
#include "testunit/base/reportstyle_test.h"

#include "base/reportstyle/cssangle.h"
#include "base/reportstyle/cssattributes.h"
#include "base/reportstyle/cssborder.h"
#include "base/reportstyle/csslength.h"
#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/reportstyle/csstransform.h"
#include "base/reportstyle/csstransformorigin.h"
#include "base/reportstyle/reportunits.h"
#include "report/documentnode.h"
#include "report/mockdevice.h"
#include "report/paragraphnode.h"
#include "report/sectionnode.h"
#include "report/tablecellnode.h"
#include "report/tablenode.h"
#include "report/tablerownode.h"
#include "testunit/comparewhere.h"

#include <QColor>
#include <QTextStream>
#include <QTransform>
#include <QtMath>

#include <initializer_list>
#include <string>
#include <vector>

using Report::MM_TO_POINTS;

// styleCmp acts as a strict "weighs less than": true only if the first style has the lower weight.
// The styles are declared in rising weight, and the pairs compared are neighbours in that order.
// As an example of the sum, "ul.red.bold" is 1 + 16 + 16 = 33, just above "ul.red li" with 1 + 16
// + 1 = 18.
void TestICssStyleCmp::testCompare()
{
    using Report::styleCmp;
    // Specificity: 256 an id, 16 a class, 1 a pseudo-class or pseudo-element and
    // 1 an element name other than "*", summed over the parts; 65536 "!important".
    const Report::CssStyle styleSelectorAll(QStringLiteral("*"));                      // 0
    const Report::CssStyle styleSelectorElement(QStringLiteral("p"));                  // 1
    const Report::CssStyle styleSelectorElementPseudoEl(QStringLiteral("p:first-line")); // 2
    const Report::CssStyle styleSelectorElementElement(QStringLiteral("ul li"));       // 2
    const Report::CssStyle styleSelectorClass(QStringLiteral(".red"));                 // 16
    const Report::CssStyle styleSelectorTagClass(QStringLiteral("p.red"));             // 17
    const Report::CssStyle styleSelectorTagChildClass(QStringLiteral("p .red"));       // 17
    const Report::CssStyle styleSelectorElementClassElement(QStringLiteral("ul.red li")); // 18
    const Report::CssStyle styleSelectorElementClassClass(QStringLiteral("ul.red.bold")); // 33
    const Report::CssStyle styleSelectorId(QStringLiteral("#id"));                     // 256
    const Report::CssStyle styleSelectorImportant(QStringLiteral("!important"));       // 65536

    // Equal weights are false both ways: a style with itself, a pseudo-element
    // against an element ("p:first-line", "ul li"), a descendant against a
    // compound ("p .red", "p.red").
    QCOMPARE(styleCmp(&styleSelectorAll, &styleSelectorAll), false);
    QCOMPARE(styleCmp(&styleSelectorClass, &styleSelectorClass), false);
    QCOMPARE(styleCmp(&styleSelectorImportant, &styleSelectorImportant), false);
    // Upward pass: the lighter or equal style comes first, so the result is true except for the
    // two pairs of equal weight, 2 against 2 and 17 against 17.
    QCOMPARE(styleCmp(&styleSelectorAll, &styleSelectorElement), true);
    QCOMPARE(styleCmp(&styleSelectorElement, &styleSelectorElementPseudoEl), true);
    QCOMPARE(styleCmp(&styleSelectorElementPseudoEl, &styleSelectorElementElement), false);
    QCOMPARE(styleCmp(&styleSelectorElementElement, &styleSelectorClass), true);
    QCOMPARE(styleCmp(&styleSelectorClass, &styleSelectorTagClass), true);
    QCOMPARE(styleCmp(&styleSelectorTagClass, &styleSelectorTagChildClass), false);
    QCOMPARE(styleCmp(&styleSelectorTagChildClass, &styleSelectorElementClassElement), true);
    QCOMPARE(styleCmp(&styleSelectorElementClassElement, &styleSelectorElementClassClass), true);
    QCOMPARE(styleCmp(&styleSelectorElementClassClass, &styleSelectorId), true);
    QCOMPARE(styleCmp(&styleSelectorId, &styleSelectorImportant), true);
    // The same neighbours with the arguments swapped. All are false, the equal pairs included; a
    // comparison that used "less or equal" would fail on those two pairs and on the self
    // comparisons above.
    QCOMPARE(styleCmp(&styleSelectorElement, &styleSelectorAll), false);
    QCOMPARE(styleCmp(&styleSelectorElementPseudoEl, &styleSelectorElement), false);
    QCOMPARE(styleCmp(&styleSelectorElementElement, &styleSelectorElementPseudoEl), false);
    QCOMPARE(styleCmp(&styleSelectorClass, &styleSelectorElementElement), false);
    QCOMPARE(styleCmp(&styleSelectorTagClass, &styleSelectorClass), false);
    QCOMPARE(styleCmp(&styleSelectorTagChildClass, &styleSelectorTagClass), false);
    QCOMPARE(styleCmp(&styleSelectorElementClassElement, &styleSelectorTagChildClass), false);
    QCOMPARE(styleCmp(&styleSelectorElementClassClass, &styleSelectorElementClassElement), false);
    QCOMPARE(styleCmp(&styleSelectorId, &styleSelectorElementClassClass), false);
    QCOMPARE(styleCmp(&styleSelectorImportant, &styleSelectorId), false);
}

// Four nodes cover the ways a border can get its colour: border style alone, border style with a
// text colour, border style with its own colour, and no rule for the node at all. The test does
// not delete the node pointers it gets from the Add calls and uses them only while the document is
// alive.
void TestCssBorder::testBorderColor()
{
    Report::DocumentNode documento;
    Report::ParagraphNode *paragrafo = documento.AddParagraph(QString(), QStringLiteral("pstyle"));
    Report::TableNode *tabella = documento.AddTable();
    Report::TableCellNode *cella =
        tabella->AddRow()->AddCell(QString(), QStringLiteral("pstyle2"), 1);
    Report::SectionNode *sezione = documento.AddSection(QStringLiteral("pstyle3"));
    Report::ParagraphNode *senzaClasse = documento.AddParagraph(QString(), QString());

    // Attributes are set through the pointer AddStyle returns, when the rule is already in the
    // sheet. All rules are complete before the first computed style is requested.
    Report::CssStyleSheet styleSheet;
    styleSheet.AddStyle(QStringLiteral(".pstyle"))
        ->SetAttributeByName(QStringLiteral("border-style"), QStringLiteral("solid"));
    Report::CssStyle *stile2 = styleSheet.AddStyle(QStringLiteral(".pstyle2"));
    stile2->SetAttributeByName(QStringLiteral("border-style"), QStringLiteral("solid"));
    stile2->SetAttributeByName(QStringLiteral("color"), QStringLiteral("red"));
    Report::CssStyle *stile3 = styleSheet.AddStyle(QStringLiteral(".pstyle3"));
    stile3->SetAttributeByName(QStringLiteral("border-style"), QStringLiteral("dotted"));
    stile3->SetAttributeByName(QStringLiteral("border-color"), QStringLiteral("green"));

    Report::MockDevice testDevice;
    // Computes the style of the node afresh and draws only its bottom side. The device is captured
    // by reference, so its record grows with the draws, and LastCall has to be read before the
    // next one.
    const auto disegnaSotto = [&](Report::INode *nodo) {
        const Report::CssBorder bordo(styleSheet.GetComputedStyle(nodo), Report::CssBorder::SideBottom);
        bordo.Draw(&testDevice, QPointF(0, 0), QPointF(10, 10), Report::CssBorder::DrawBeside);
    };

    // Without a border colour the border takes the element's colour: black by default,
    // red from the cell's rule; a border colour wins over the colour.
    disegnaSotto(paragrafo);
    // A default QColor is invalid and differs from black, so a recorded call without a usable
    // colour does not pass as the black default.
    QCOMPARE(testDevice.LastCall().value("color").value<QColor>(), QColor("#000000"));
    disegnaSotto(cella);
    QCOMPARE(testDevice.LastCall().value("color").value<QColor>(), QColor("#FF0000"));
    disegnaSotto(sezione);
    // The CSS name "green" is the half-bright 0, 128, 0, hence #008000 and not #00FF00.
    QCOMPARE(testDevice.LastCall().value("color").value<QColor>(), QColor("#008000"));

    // No border style: no drawing call at all.
    testDevice.ClearCalls();
    disegnaSotto(senzaClasse);
    // Clearing the record first is what gives this check its meaning: the calls left by the three
    // draws above would make the list non-empty.
    QVERIFY(testDevice.GetCalls().isEmpty());
}

// The flags tell the kinds of length apart: in this table a valid length is exactly one of
// automatic, percentage, relative to the font or absolute, and an invalid one is none of them.
void TestCssLength::testParse()
{
    const struct
    {
        const char *testo;
        bool valid, automatico, percentuale, font, assoluto;
        // Expected number without its unit: "0.5 em" gives 0.5 and leaves the font size to be
        // applied later, while "20%" gives 20 / 100 = 0.2. "auto" is valid but carries 0.
        double valore;
    } casi[] = {
        {"", false, false, false, false, false, 0.0},
        {"a", false, false, false, false, false, 0.0},
        {"auto", true, true, false, false, false, 0.0},
        {"50", true, false, false, false, true, 50.0},
        // A blank between the number and the unit.
        {"0.5 em", true, false, false, true, false, 0.5},
        // A percentage is kept as its fraction.
        {"20%", true, false, true, false, false, 0.2},
    };
    // One object serves all rows, so each Parse must also clear old flags: "50" follows "auto" and
    // may not stay automatic, "20%" follows "0.5 em" and may not stay relative to the font.
    Report::CssLength cssLength;
    for (const auto &c : casi) {
        const QString testo = QLatin1String(c.testo);
        cssLength.Parse(&testo);
        const QByteArray dove = '"' + QByteArray(c.testo) + '"';
        QCOMPARE_AT(dove, cssLength.Valid(), c.valid);
        QCOMPARE_AT(dove, cssLength.Auto(), c.automatico);
        QCOMPARE_AT(dove, cssLength.Percentage(), c.percentuale);
        QCOMPARE_AT(dove, cssLength.RelativeToFont(), c.font);
        QCOMPARE_AT(dove, cssLength.Absolute(), c.assoluto);
        QCOMPARE_AT(dove, cssLength.Value(), c.valore);
    }

    // The texts are built outside the benchmark so that the timed block holds only the parsing of
    // the three of them.
    const QString vuoto;
    const QString cinquanta = QStringLiteral("50");
    const QString millimetri = QStringLiteral("12.50mm");
    QBENCHMARK {
        cssLength.Parse(&vuoto);
        cssLength.Parse(&cinquanta);
        cssLength.Parse(&millimetri);
    }
}

// CssAngle gives its value in radians whatever the unit of the text. A text that gives no angle
// leaves it invalid with the value 0.
void TestCssAngle::testParse()
{
    Report::CssAngle cssAngle;
    const QString vuoto;
    cssAngle.Parse(&vuoto);
    QVERIFY(!cssAngle.Valid());
    QCOMPARE(cssAngle.Value(), 0.0);

    // One angle in the four units lands in the same micro-radian: rounded down
    // when positive, up when negative.
    const struct
    {
        // Spellings of one and the same angle. An initializer_list does not own its elements; the
        // array behind it lives here as long as casi does, but a copy of the struct taken out of
        // this function would refer to a dead array.
        std::initializer_list<const char *> testi;
        int microRadianti;
    } casi[] = {
        {{"0deg", "0grad", "0rad", "0turns"}, 0},
        {{"90deg", "100grad", "1.570796326794897rad", "0.25turns"}, 1570796},
        {{"-90deg", "-100grad", "-1.570796326794897rad", "-0.25turns"}, -1570796},
        {{"144deg", "160grad", "2.513274122871835rad", "0.4turns"}, 2513274},
        {{"-1deg", "-1.111111111111111grad", "-0.017453292519943rad", "-0.002777777777778turns"},
         -17453},
    };
    for (const auto &c : casi) {
        for (const char *t : c.testi) {
            const QString testo = QLatin1String(t);
            cssAngle.Parse(&testo);
            const QByteArray dove = '"' + QByteArray(t) + '"';
            QVERIFY_AT(dove, cssAngle.Valid());
            // Both roundings go towards zero, which hides the tiny differences between units.
            // 144deg is 2.5132741 rad, so 2513274.12 becomes 2513274; -1deg gives -17453.29, which
            // qCeil turns into -17453 where qFloor would give -17454.
            if (c.microRadianti >= 0)
                QCOMPARE_AT(dove, qFloor(cssAngle.Value() * 1000000), c.microRadianti);
            else
                QCOMPARE_AT(dove, qCeil(cssAngle.Value() * 1000000), c.microRadianti);
        }
    }
}

// ---------------------------------------------------------------------------

namespace {

// One transform text and the matrix it must give; the identity is checked as such.
struct CasoTrasformazione
{
    // A std::string and not a literal pointer, because CasiInclinazione puts its texts together at
    // run time and the case has to own the result.
    std::string testo;
    QTransform attesa;
};

// The comparison comes in as a callable because fuzzyCompareMatrix is a private, non-static member
// of the test class. A failed check leaves only this helper, so a caller with more work to do must
// ask QTest::currentTestFailed() afterwards.
template<typename Confronto>
void VerificaTrasformazioni(const std::vector<CasoTrasformazione> &casi, Confronto fuzzyCompareMatrix)
{
    // Shared by all cases of a list: the matrix of each text must replace the previous one, not
    // multiply it.
    Report::CssTransform cssTransform;
    for (const CasoTrasformazione &c : casi) {
        const QString testo = QString::fromStdString(c.testo);
        cssTransform.Parse(&testo);
        const QByteArray dove = '"' + QByteArray::fromStdString(c.testo) + '"';
        QVERIFY_AT(dove, cssTransform.Valid());
        // With an expected identity the transform has to report it through IsIdentity, and its
        // matrix is not compared component by component.
        if (c.attesa.isIdentity())
            QVERIFY_AT(dove, cssTransform.IsIdentity());
        else
            QVERIFY_AT(dove, fuzzyCompareMatrix(cssTransform.Matrix(), c.attesa));
    }
}

// Starting from the identity, translate sets just dx and dy, so the result is a pure shift by x
// and y in points.
QTransform Traslazione(double x, double y)
{
    return QTransform().translate(x, y);
}

// Takes radians and gives m11 = m22 = cos, m12 = sin and m21 = -sin, the layout the parsed
// rotation has to match.
QTransform Rotazione(double radianti)
{
    return QTransform().rotateRadians(radianti);
}

// Takes tangents, not angles: x lands in m21 and y in m12. Inclinazione(1, 0) therefore moves the
// point (0, 10) to (10, 10).
QTransform Inclinazione(double x, double y)
{
    return QTransform().shear(x, y);
}

// One skew function with no angle, then 45 degrees and -45 degrees in the four units:
// each shears by the tangent, 1 or -1, along its axis.
std::vector<CasoTrasformazione> CasiInclinazione(const std::string &funzione, bool asseX)
{
    // The list holds nine cases: the zero one, which must give the identity, and two signs times
    // four units.
    std::vector<CasoTrasformazione> casi{{funzione + "(0)", QTransform()}};
    for (const char *segno : {"", "-"}) {
        // The expected tangent follows the sign put before the angle: -1 with the minus, otherwise
        // 1. The radian text is cut after 15 decimals, which the fuzzy comparison absorbs.
        const double t = *segno ? -1 : 1;
        for (const char *angolo : {"45deg", "0.785398163397448rad", "50grad", "0.125turns"})
            casi.push_back({funzione + "(" + segno + angolo + ")",
                            asseX ? Inclinazione(t, 0) : Inclinazione(0, t)});
    }
    return casi;
}

} // namespace

bool TestCssTransform2D::fuzzyCompareMatrix(const QTransform &actual, const QTransform &expected)
{
    // qFuzzyCompare on doubles is relative, with a tolerance of about one part in 10^12. An
    // expected 0 is thus matched by 0 alone, and even 1e-17 counts as different.
    if (qFuzzyCompare(actual, expected))
        return true;
    QString testo;
    QTextStream flusso(&testo);
    // Writes the six components in the argument order of the CSS matrix() function, so the line
    // can be held against the text of the case. QTextStream shows six significant digits by
    // default; matrices that differ further down look the same here.
    const auto scrivi = [&](const QTransform &m) {
        flusso << "matrix(" << m.m11() << ", " << m.m12() << ", " << m.m21() << ", " << m.m22()
               << ", " << m.dx() << ", " << m.dy() << ")";
    };
    flusso << "actual: ";
    scrivi(actual);
    flusso << ", expected: ";
    scrivi(expected);
    flusso.flush();
    qDebug().noquote() << testo;
    return false;
}

// The lambda captures this, so the macro works only inside non-static members of
// TestCssTransform2D; it is undefined after the last of them.
#define MATRICI [this](const QTransform &a, const QTransform &e) { return fuzzyCompareMatrix(a, e); }

void TestCssTransform2D::testParse()
{
    // Nothing to read: not valid, and still the identity.
    Report::CssTransform cssTransform;
    const QString vuoto;
    cssTransform.Parse(&vuoto);
    QVERIFY(!cssTransform.Valid());
    QVERIFY(cssTransform.IsIdentity());
}

// The arguments of matrix() come in the order of QTransform's six-value constructor: m11, m12,
// m21, m22, dx, dy. The second and third cases have opposite signs throughout, so a lost minus
// shows in any position.
void TestCssTransform2D::testParseMatrix()
{
    VerificaTrasformazioni(
        {{"matrix(1,0,0,1,0,0)", QTransform()},
         {"matrix(1.2,-2.3,-3.4,4.5,-5.6,6.7)", QTransform(1.2, -2.3, -3.4, 4.5, -5.6, 6.7)},
         {"matrix(-1.2,2.3,3.4,-4.5,5.6,-6.7)", QTransform(-1.2, 2.3, 3.4, -4.5, 5.6, -6.7)},
         // dx and dy are lengths; a to d plain numbers.
         {"matrix(1,0,0,1,10.2mm,-5.9mm)",
          QTransform(1, 0, 0, 1, 10.2 * MM_TO_POINTS, -5.9 * MM_TO_POINTS)}},
        MATRICI);
    // The helper's failure returned only from the helper; without this check the test would go on
    // with the texts below.
    if (QTest::currentTestFailed())
        return;
    // Six arguments or none: four or five are too few.
    Report::CssTransform cssTransform;
    for (const char *t : {"matrix(1,0,0,1)", "matrix(1,0,0,1,0)"}) {
        const QString testo = QLatin1String(t);
        cssTransform.Parse(&testo);
        QVERIFY_AT(t, !cssTransform.Valid());
    }
}

// A number without a unit goes into the matrix as points, unchanged, while millimetres are
// multiplied by MM_TO_POINTS: 1.5 stays 1.5, and 100mm becomes 100 * MM_TO_POINTS.
void TestCssTransform2D::testParseTranslate()
{
    VerificaTrasformazioni({{"translate(0,0)", QTransform()},
                            {"translate(0.00,0.00)", QTransform()},
                            {"translate(1.5,-3.4)", Traslazione(1.5, -3.4)},
                            {"translate(-9.99,10.99)", Traslazione(-9.99, 10.99)},
                            {"translate(100mm,-200mm)",
                             Traslazione(100 * MM_TO_POINTS, -200 * MM_TO_POINTS)}},
                           MATRICI);
}

// The single argument moves x only; the expected dy is 0 and, the comparison being relative, must
// come out as exactly 0.
void TestCssTransform2D::testParseTranslateX()
{
    VerificaTrasformazioni({{"translateX(0)", QTransform()},
                            {"translateX(0.00)", QTransform()},
                            {"translateX(-3.4)", Traslazione(-3.4, 0.0)},
                            {"translateX(10.99)", Traslazione(10.99, 0.0)},
                            {"translateX(-200mm)", Traslazione(-200 * MM_TO_POINTS, 0.0)}},
                           MATRICI);
}

// Counterpart of translateX: the argument must reach dy, and dx has to stay exactly 0.
void TestCssTransform2D::testParseTranslateY()
{
    VerificaTrasformazioni({{"translateY(0)", QTransform()},
                            {"translateY(0.00)", QTransform()},
                            {"translateY(1.5)", Traslazione(0.0, 1.5)},
                            {"translateY(-9.99)", Traslazione(0.0, -9.99)},
                            {"translateY(100mm)", Traslazione(0.0, 100 * MM_TO_POINTS)}},
                           MATRICI);
}

// 200grad is half a turn, so it must equal a rotation by pi, and 0.4turns is 0.4 * 2 * pi, about
// 2.513 rad. The last bit matters for the quarter and half turns, where a sine or cosine is nearly
// 0; at 0.4 turns both are far from 0 and the tolerance covers it.
void TestCssTransform2D::testParseRotate()
{
    // The cosine of a right angle is about 6.1e-17, not 0: the comparison is
    // relative, so the angle must reach rotateRadians as the very same double.
    VerificaTrasformazioni({{"rotate(0deg)", QTransform()},
                            {"rotate(90deg)", Rotazione(M_PI / 2)},
                            {"rotate(-90deg)", Rotazione(-M_PI / 2)},
                            {"rotate(200grad)", Rotazione(M_PI)},
                            {"rotate(-200grad)", Rotazione(-M_PI)},
                            {"rotate(0.4turns)", Rotazione(M_PI * 2 * 0.4)},
                            {"rotate(-0.4turns)", Rotazione(-M_PI * 2 * 0.4)}},
                           MATRICI);
}

// The factors are plain numbers and may be negative: -0.8 goes into m11 with its sign, which
// mirrors the x axis.
void TestCssTransform2D::testParseScale()
{
    VerificaTrasformazioni({{"scale(1,1)", QTransform()},
                            {"scale(2,4)", QTransform().scale(2, 4)},
                            {"scale(-0.8,1.2)", QTransform().scale(-0.8, 1.2)}},
                           MATRICI);
}

// Both axes are sheared in one step, not one after the other. skew(45deg, 45deg) gives matrix(1,
// 1, 1, 1, 0, 0), which has no inverse, and the text must count as valid all the same.
void TestCssTransform2D::testParseSkew()
{
    // An angle shears by its tangent: 45 degrees by 1.
    VerificaTrasformazioni({{"skew(0, 0)", QTransform()},
                            {"skew(45deg, 45deg)", Inclinazione(1, 1)},
                            {"skew(45deg, -45deg)", Inclinazione(1, -1)},
                            {"skew(-45deg, 45deg)", Inclinazione(-1, 1)},
                            {"skew(-45deg, -45deg)", Inclinazione(-1, -1)}},
                           MATRICI);
}

// The tangent is expected in m21, with m12 left at 0.
void TestCssTransform2D::testParseSkewX()
{
    VerificaTrasformazioni(CasiInclinazione("skewX", true), MATRICI);
}

// The tangent is expected in m12, with m21 left at 0; a mix-up of the two axes fails here and in
// testParseSkewX.
void TestCssTransform2D::testParseSkewY()
{
    VerificaTrasformazioni(CasiInclinazione("skewY", false), MATRICI);
}

// Functions of the same kind add up: 30mm - 20mm = 10mm, -12.5mm + 4mm = -8.5mm, and 30 - 60 = -30
// degrees. With the scale first, the shift becomes 2 * 0.9 = 1.8mm and -1.5 * 1.1 = -1.65mm; with
// the scale last it stays 2mm and -1.5mm.
void TestCssTransform2D::testParseCombinations()
{
    // Functions compose in text order like QTransform calls: a scale written before
    // a translation scales it, one written after does not.
    VerificaTrasformazioni(
        {{"translate(30mm,-12.5mm) translate(-20mm, 4mm)",
          Traslazione(10 * MM_TO_POINTS, -8.5 * MM_TO_POINTS)},
         {"rotate(30deg) rotate(-60deg)", Rotazione(-2 * M_PI * 30 / 360)},
         {"scale(0.9, 1.1) translate(2mm, -1.5mm)",
          QTransform(0.9, 0, 0, 1.1, 2 * 0.9 * MM_TO_POINTS, -1.5 * 1.1 * MM_TO_POINTS)},
         {"translate(2mm, -1.5mm) scale(0.9, 1.1)",
          QTransform(0.9, 0, 0, 1.1, 2 * MM_TO_POINTS, -1.5 * MM_TO_POINTS)}},
        MATRICI);
}

#undef MATRICI

void TestCssTransformOrigin2D::testParse()
{
    Report::CssTransformOrigin cssTransformOrigin;
    // The QString dies when the lambda returns, so what is read from the origin afterwards must
    // not depend on the text still being there.
    const auto leggi = [&](const char *t) {
        const QString testo = QLatin1String(t);
        cssTransformOrigin.Parse(&testo);
    };

    // The default origin is absolute, and an empty text leaves it so.
    leggi("");
    QVERIFY(!cssTransformOrigin.Valid());
    QVERIFY(cssTransformOrigin.Absolute());
    QVERIFY(cssTransformOrigin.IsNull());
    // Negative zero is a null point too.
    for (const char *t : {"0, 0", "0.0, -0.0"}) {
        leggi(t);
        QVERIFY_AT(t, cssTransformOrigin.Valid());
        QVERIFY_AT(t, cssTransformOrigin.Absolute());
        QVERIFY_AT(t, cssTransformOrigin.IsNull());
    }
    leggi("-10mm, 4mm");
    QVERIFY(cssTransformOrigin.Valid());
    QVERIFY(cssTransformOrigin.Absolute());
    QCOMPARE(cssTransformOrigin.Value(), QPointF(-10 * MM_TO_POINTS, 4 * MM_TO_POINTS));

    // A percentage waits for the reference size: x of the width, y of the height.
    const struct
    {
        const char *testo;
        QPointF attesa;
    } relative[] = {{"10%, -5", QPointF(10, -5)}, {"5, 21%", QPointF(5, 21)}};
    for (const auto &r : relative) {
        leggi(r.testo);
        QVERIFY_AT(r.testo, cssTransformOrigin.Valid());
        // One percentage is enough to make the whole point relative. The second row also shows
        // that Parse takes back the absolute state which Resolve gave the first.
        QVERIFY_AT(r.testo, !cssTransformOrigin.Absolute());
        // Resolve changes the object itself: only the percentage side is computed, 10% of 100 =
        // 10, while the length beside it keeps its -5.
        cssTransformOrigin.Resolve(100, 100);
        QVERIFY_AT(r.testo, cssTransformOrigin.Absolute());
        QCOMPARE_AT(r.testo, cssTransformOrigin.Value(), r.attesa);
    }
    // Width and height are told apart.
    leggi("10%, 20%");
    // The square reference above cannot reveal swapped sides. Here 10% of 200 is 20 and 20% of 50
    // is 10; swapped, the result would be (5, 40).
    cssTransformOrigin.Resolve(200, 50);
    QCOMPARE(cssTransformOrigin.Value(), QPointF(20, 10));
}

// One cell and one paragraph are asked for their colour in three independent sheets. The nodes
// have no colour of their own, so the answer depends on the sheet alone.
void TestCssStyleSheet::testGetCurrentStyle()
{
    Report::DocumentNode documento;
    Report::TableCellNode *cella =
        documento.AddTable()->AddRow()->AddCell(QString(), QStringLiteral("cellClass"), 1);
    Report::ParagraphNode *paragrafo = documento.AddParagraph(QString(), QString());

    // GetAttribute returns a null pointer for an attribute that is not set. The lambda turns that
    // into a readable text, so such a case ends as a failed comparison and not as a null access.
    const auto colore = [](Report::CssStyleSheet &foglio, Report::INode *nodo) {
        const QString *nodeAttr = foglio.GetComputedStyle(nodo)->GetAttribute(Report::CssAttrColor);
        return nodeAttr ? *nodeAttr : QStringLiteral("(not set)");
    };

    // The built-in rules make every node black.
    Report::CssStyleSheet predefinito;
    QCOMPARE(colore(predefinito, cella), QString("black"));

    Report::CssStyleSheet tutti;
    // Even "*", with its weight of 0, is enough to replace the built-in black.
    tutti.AddStyle(QStringLiteral("*"))->SetAttributeByName(QStringLiteral("color"), QStringLiteral("red"));
    QCOMPARE(colore(tutti, cella), QString("red"));

    // "td" outranks "*" although "*" came later.
    Report::CssStyleSheet specificita;
    specificita.AddStyle(QStringLiteral("td"))
        ->SetAttributeByName(QStringLiteral("color"), QStringLiteral("green"));
    specificita.AddStyle(QStringLiteral("*"))
        ->SetAttributeByName(QStringLiteral("color"), QStringLiteral("red"));
    // Added last, yet without effect on the cell, because "p" does not match it. The paragraph
    // gets white since "p" weighs 1 against 0 for "*".
    specificita.AddStyle(QStringLiteral("p"))
        ->SetAttributeByName(QStringLiteral("color"), QStringLiteral("white"));
    QCOMPARE(colore(specificita, cella), QString("green"));
    QCOMPARE(colore(specificita, paragrafo), QString("white"));
    // The sheets side by side keep their own answers.
    QCOMPARE(colore(predefinito, paragrafo), QString("black"));
    // The same paragraph was white in specificita a moment ago, so a computed style may not stick
    // to the node where another sheet would find it.
    QCOMPARE(colore(tutti, paragrafo), QString("red"));
}
