/*
 * Maps style attribute names to ids and back, and breaks shorthand attributes into longhand pairs.
 * Both lookup directions rest on one name array in which the position is the id. ExpandShorthand
 * splits the text at spaces and hands the words to a helper: box values are assigned by position,
 * while border and font words are sorted by which value class accepts them. The resulting pairs
 * carry the words as written, not parsed values.
 */
#include "base/reportstyle/cssattributes.h"

#include "base/reportstyle/cssborderstyle.h"
#include "base/reportstyle/cssborderwidth.h"
#include "base/reportstyle/csscolor.h"
#include "base/reportstyle/cssfontsize.h"
#include "base/reportstyle/cssfontstyle.h"
#include "base/reportstyle/cssfontweigth.h"

#include <QHash>
#include <QStringList>
#include <QtDebug>

namespace Report {

namespace {

// Indexed by id; entry 0 is the "no attribute" slot.
const char *const kAttributeNames[CssAttributeCount + 1] = {
    "",
    "font",
    "font-family",
    "font-size",
    "font-style",
    "font-weight",
    "margin",
    "margin-top",
    "margin-bottom",
    "margin-left",
    "margin-right",
    "padding",
    "padding-top",
    "padding-bottom",
    "padding-left",
    "padding-right",
    "text-indent",
    "text-align",
    "text-decoration",
    "text-ellipsis",
    "vertical-align",
    "color",
    "background-color",
    "border",
    "border-style",
    "border-color",
    "border-width",
    "border-top",
    "border-top-style",
    "border-top-color",
    "border-top-width",
    "border-bottom",
    "border-bottom-style",
    "border-bottom-color",
    "border-bottom-width",
    "border-left",
    "border-left-style",
    "border-left-color",
    "border-left-width",
    "border-right",
    "border-right-style",
    "border-right-color",
    "border-right-width",
    "display",
    "overflow",
    "overflow-shrink-max",
    "float",
    "width",
    "max-width",
    "min-width",
    "flexible-width",
    "width-sym",
    "layout-sym",
    "height",
    "page-break-after",
    "column-break-after",
    "line-break-after",
    "page-break-before",
    "column-break-before",
    "line-break-before",
    "page-break-inside",
    "line-break-inside",
    "size",
    "content",
    "move-to",
    "copy-to",
    "clear-content",
    "page-classes",
    "counter-reset",
    "position",
    "left",
    "top",
    "right",
    "bottom",
    "transform",
    "transform-origin",
    "orphans",
    "fill-empty-area",
};

// Reverse of kAttributeNames, built on the first call and shared by later ones. The array order
// has to match CssAttributeId: entry 6 is "margin" because CssAttrMargin is 6. An entry put in the
// wrong place would shift the ids of the names after it.
const QHash<QString, int> &NameTable()
{
    static const QHash<QString, int> table = [] {
        QHash<QString, int> t;
        // Starting at 1 keeps the empty name of slot 0 out of the table.
        for (int id = 1; id <= CssAttributeCount; ++id)
            t.insert(QLatin1String(kAttributeNames[id]), id);
        return t;
    }();
    return table;
}

// Filled by position in the order top, right, bottom, left. The enum runs top, bottom, left, right
// instead, so the ids cannot be derived by counting up from the top one.
struct BoxIds
{
    int top, right, bottom, left;
};

// Plain ints filled by position: two swapped ids in the constants below would still compile and
// send a colour to a style attribute.
struct SideIds
{
    int color, style, width;
};

// Spreads one to four words over the sides. With "1mm 2mm 3mm" the top gets 1mm, right and left
// get 2mm and the bottom gets 3mm; a fourth word would set the left side apart from the right.
CssAttributeValues ExpandBox(const QStringList &words, const BoxIds &ids)
{
    QString top, right, bottom, left;
    switch (words.size()) {
    case 1:
        top = right = bottom = left = words.at(0);
        break;
    case 2:
        top = bottom = words.at(0);
        right = left = words.at(1);
        break;
    case 3:
        top = words.at(0);
        right = left = words.at(1);
        bottom = words.at(2);
        break;
    case 4:
        top = words.at(0);
        right = words.at(1);
        bottom = words.at(2);
        left = words.at(3);
        break;
    default:
        // No words, or more than four, give no pairs at all rather than a partial box.
        return {};
    }
    return {{ids.top, top}, {ids.right, right}, {ids.bottom, bottom}, {ids.left, left}};
}

// The words may come in any order: each goes to the first class that accepts it, and one that no
// class accepts is dropped. For the top side "solid red" gives a border-top-style pair, then a
// border-top-color pair. Pairs are appended, so one list can collect several sides.
void ExpandSide(const QStringList &words, const SideIds &ids, CssAttributeValues *out)
{
    for (const QString &word : words) {
        if (CssColor(&word).Valid())
            out->append({ids.color, word});
        else if (CssBorderStyle(&word).Valid())
            out->append({ids.style, word});
        else if (CssBorderWidth(&word).Valid())
            out->append({ids.width, word});
    }
}

// Tests weight, style and size before family, because the family branch takes whatever is left and
// would otherwise swallow the other words.
CssAttributeValues ExpandFont(const QStringList &words)
{
    CssAttributeValues out;
    for (const QString &word : words) {
        // "normal" is taken as a weight first, so it never reaches the style.
        if (CssFontWeigth(&word).Valid())
            out.append({CssAttrFontWeight, word});
        else if (CssFontStyle(&word).Valid())
            out.append({CssAttrFontStyle, word});
        else if (CssFontSize(&word).Valid())
            out.append({CssAttrFontSize, word});
        else
            out.append({CssAttrFontFamily, word});
    }
    return out;
}

// Each constant lists colour, style, width, the member order of SideIds.
constexpr SideIds kTopSide{CssAttrBorderTopColor, CssAttrBorderTopStyle, CssAttrBorderTopWidth};
constexpr SideIds kBottomSide{
    CssAttrBorderBottomColor, CssAttrBorderBottomStyle, CssAttrBorderBottomWidth};
constexpr SideIds kLeftSide{CssAttrBorderLeftColor, CssAttrBorderLeftStyle, CssAttrBorderLeftWidth};
constexpr SideIds kRightSide{
    CssAttrBorderRightColor, CssAttrBorderRightStyle, CssAttrBorderRightWidth};

} // namespace

int AttributeIdFromName(const QString &name)
{
    // Real ids start at 1, so the default 0 cannot be mistaken for a found attribute.
    const int id = NameTable().value(name, 0);
    if (id == 0)
        qWarning().nospace() << "Report style: unknow attribute name: " << name;
    return id;
}

QString AttributeNameFromId(int id)
{
    // Guards the array index below; 0 is refused as well, although the array has a slot for it.
    if (id < 1 || id > CssAttributeCount) {
        qWarning().nospace() << "Report style: unknow attribute id: " << id;
        return QString();
    }
    return QLatin1String(kAttributeNames[id]);
}

// Has to agree with the switch in ExpandShorthand: an id listed here without a case there would
// expand to an empty list, and one handled only there would be returned unexpanded.
bool IsShorthandAttribute(int id)
{
    switch (id) {
    case CssAttrFont:
    case CssAttrMargin:
    case CssAttrPadding:
    case CssAttrBorder:
    case CssAttrBorderStyle:
    case CssAttrBorderColor:
    case CssAttrBorderWidth:
    case CssAttrBorderTop:
    case CssAttrBorderBottom:
    case CssAttrBorderLeft:
    case CssAttrBorderRight:
        return true;
    default:
        return false;
    }
}

CssAttributeValues ExpandShorthand(int id, const QString &text)
{
    if (!IsShorthandAttribute(id))
        return {{id, text}};
    // Runs of spaces count as one separator, so they do not produce empty words that would change
    // the count ExpandBox goes by. Only the space character splits; a tab stays inside its word.
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    CssAttributeValues out;
    switch (id) {
    case CssAttrFont:
        return ExpandFont(words);
    case CssAttrMargin:
        return ExpandBox(
            words, {CssAttrMarginTop, CssAttrMarginRight, CssAttrMarginBottom, CssAttrMarginLeft});
    case CssAttrPadding:
        return ExpandBox(
            words,
            {CssAttrPaddingTop, CssAttrPaddingRight, CssAttrPaddingBottom, CssAttrPaddingLeft});
    case CssAttrBorderStyle:
        return ExpandBox(words,
                         {CssAttrBorderTopStyle,
                          CssAttrBorderRightStyle,
                          CssAttrBorderBottomStyle,
                          CssAttrBorderLeftStyle});
    case CssAttrBorderColor:
        return ExpandBox(words,
                         {CssAttrBorderTopColor,
                          CssAttrBorderRightColor,
                          CssAttrBorderBottomColor,
                          CssAttrBorderLeftColor});
    case CssAttrBorderWidth:
        return ExpandBox(words,
                         {CssAttrBorderTopWidth,
                          CssAttrBorderRightWidth,
                          CssAttrBorderBottomWidth,
                          CssAttrBorderLeftWidth});
    case CssAttrBorderTop:
        ExpandSide(words, kTopSide, &out);
        break;
    case CssAttrBorderBottom:
        ExpandSide(words, kBottomSide, &out);
        break;
    case CssAttrBorderLeft:
        ExpandSide(words, kLeftSide, &out);
        break;
    case CssAttrBorderRight:
        ExpandSide(words, kRightSide, &out);
        break;
    // Goes straight to the longhands of the four sides, not through border-top and the like.
    // "solid red" becomes eight pairs, a style and a colour for each side; the sides share no ids,
    // so their order does not change the outcome.
    case CssAttrBorder:
        ExpandSide(words, kLeftSide, &out);
        ExpandSide(words, kTopSide, &out);
        ExpandSide(words, kRightSide, &out);
        ExpandSide(words, kBottomSide, &out);
        break;
    }
    return out;
}

QString FormatMarginsMm(double a, double b, double c, double d)
{
    QStringList parts;
    // QString::number ignores the locale, so the decimal separator is a point everywhere. Six
    // significant digits without trailing zeros turn 20.0 into "20mm" and 12.34567 into
    // "12.3457mm".
    for (double mm : {a, b, c, d})
        parts << QString::number(mm, 'g', 6) + QLatin1String("mm");
    return parts.join(QLatin1Char(' '));
}

} // namespace Report
