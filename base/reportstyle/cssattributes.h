#pragma once

#include <QPair>
#include <QString>
#include <QVector>

namespace Report {

// Style attribute ids: 1..CssAttributeCount, 0 means "no attribute".
constexpr int CssAttributeCount = 77;

// clang-format off
enum CssAttributeId : int {
    CssAttrNone = 0,
    CssAttrFont = 1, CssAttrFontFamily, CssAttrFontSize, CssAttrFontStyle, CssAttrFontWeight,
    CssAttrMargin = 6, CssAttrMarginTop, CssAttrMarginBottom, CssAttrMarginLeft, CssAttrMarginRight,
    CssAttrPadding = 11, CssAttrPaddingTop, CssAttrPaddingBottom, CssAttrPaddingLeft,
    CssAttrPaddingRight,
    CssAttrTextIndent = 16, CssAttrTextAlign, CssAttrTextDecoration, CssAttrTextEllipsis,
    CssAttrVerticalAlign = 20, CssAttrColor, CssAttrBackgroundColor,
    CssAttrBorder = 23, CssAttrBorderStyle, CssAttrBorderColor, CssAttrBorderWidth,
    CssAttrBorderTop = 27, CssAttrBorderTopStyle, CssAttrBorderTopColor, CssAttrBorderTopWidth,
    CssAttrBorderBottom = 31, CssAttrBorderBottomStyle, CssAttrBorderBottomColor,
    CssAttrBorderBottomWidth,
    CssAttrBorderLeft = 35, CssAttrBorderLeftStyle, CssAttrBorderLeftColor, CssAttrBorderLeftWidth,
    CssAttrBorderRight = 39, CssAttrBorderRightStyle, CssAttrBorderRightColor,
    CssAttrBorderRightWidth,
    CssAttrDisplay = 43, CssAttrOverflow, CssAttrOverflowShrinkMax, CssAttrFloat,
    CssAttrWidth = 47, CssAttrMaxWidth, CssAttrMinWidth, CssAttrFlexibleWidth, CssAttrWidthSym,
    CssAttrLayoutSym = 52, CssAttrHeight,
    CssAttrPageBreakAfter = 54, CssAttrColumnBreakAfter, CssAttrLineBreakAfter,
    CssAttrPageBreakBefore = 57, CssAttrColumnBreakBefore, CssAttrLineBreakBefore,
    CssAttrPageBreakInside = 60, CssAttrLineBreakInside,
    CssAttrSize = 62, CssAttrContent, CssAttrMoveTo, CssAttrCopyTo, CssAttrClearContent,
    CssAttrPageClasses = 67, CssAttrCounterReset, CssAttrPosition,
    CssAttrLeft = 70, CssAttrTop, CssAttrRight, CssAttrBottom,
    CssAttrTransform = 74, CssAttrTransformOrigin, CssAttrOrphans, CssAttrFillEmptyArea
};
// clang-format on

// (attribute id, attribute text) pairs in the order they are to be set.
using CssAttributeValues = QVector<QPair<int, QString>>;

// Exact, case-sensitive lookup; 0 and a "Report style:" warning for an unknown name.
int AttributeIdFromName(const QString &name);
// Empty string and a "Report style:" warning for an id outside 1..77.
QString AttributeNameFromId(int id);
bool IsShorthandAttribute(int id);

// What setting attribute `id` to `text` amounts to; a later pair for one id replaces an earlier.
// Non-shorthand ids give the single pair (id, text).
CssAttributeValues ExpandShorthand(int id, const QString &text);

// Four millimetre lengths (top, right, bottom, left) as "20mm 15.5mm 20mm 10mm" ("%g" digits).
QString FormatMarginsMm(double a, double b, double c, double d);

} // namespace Report
