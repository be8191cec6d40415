#include "base/reportview/cssviewfont.h"

#include "base/reportstyle/cssattributes.h"
#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/ibasedevice.h"
#include "base/reportview/iview.h"

namespace Report {

CssViewFont::CssViewFont(IBaseDevice *device, IView *view)
{
    if (!device || !view)
        return;
    const CssStyle *style = view->GetComputedStyle();
    if (!style)
        return;

    // Case-sensitive on purpose: "Italic" is not italic.
    const QString *weight = style->GetAttribute(CssAttrFontWeight);
    const bool bold = weight && weight->contains(QLatin1String("bold"));
    const QString *fontStyle = style->GetAttribute(CssAttrFontStyle);
    const bool italic = fontStyle && fontStyle->contains(QLatin1String("italic"));
    const double size = style->GetFontSize().Value();

    if (const QString *family = style->GetAttribute(CssAttrFontFamily)) {
        // Names as written: blanks around them stay.
        const QStringList names = family->split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString &name : names) {
            m_font = device->GetFont(name, size, bold, italic);
            if (!m_font)
                continue;
            const QString found = m_font->GetName();
            if (found.startsWith(name, Qt::CaseInsensitive)
                || name.startsWith(found, Qt::CaseInsensitive))
                break;
        }
    }
    if (!m_font)
        m_font = device->GetFont(QString(), size, bold, italic);
}

QString CssViewFont::GetName() const
{
    return m_font ? m_font->GetName() : QString();
}

void *CssViewFont::GetNativeFont() const
{
    return m_font ? m_font->GetNativeFont() : nullptr;
}

double CssViewFont::GetSize() const
{
    return m_font ? m_font->GetSize() : 0.0;
}

bool CssViewFont::IsBold() const
{
    return m_font && m_font->IsBold();
}

bool CssViewFont::IsItalic() const
{
    return m_font && m_font->IsItalic();
}

bool CssViewFont::IsValid() const
{
    return m_font && m_font->IsValid();
}

} // namespace Report
