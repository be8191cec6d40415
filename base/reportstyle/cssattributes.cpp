#include "base/reportstyle/cssattributes.h"

#include <QHash>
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

const QHash<QString, int> &NameTable()
{
    static const QHash<QString, int> table = [] {
        QHash<QString, int> t;
        for (int id = 1; id <= CssAttributeCount; ++id)
            t.insert(QLatin1String(kAttributeNames[id]), id);
        return t;
    }();
    return table;
}

} // namespace

int AttributeIdFromName(const QString &name)
{
    const int id = NameTable().value(name, 0);
    if (id == 0)
        qWarning().nospace() << "Report style: unknow attribute name: " << name;
    return id;
}

QString AttributeNameFromId(int id)
{
    if (id < 1 || id > CssAttributeCount) {
        qWarning().nospace() << "Report style: unknow attribute id: " << id;
        return QString();
    }
    return QLatin1String(kAttributeNames[id]);
}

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

QString FormatMarginsMm(double a, double b, double c, double d)
{
    QStringList parts;
    for (double mm : {a, b, c, d})
        parts << QString::number(mm, 'g', 6) + QLatin1String("mm");
    return parts.join(QLatin1Char(' '));
}

} // namespace Report
