#include "base/reportview/cssviewfont.h"

#include "base/reportstyle/cssattributes.h"
#include "base/reportstyle/cssbasevalue.h"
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
    // The same attributes find the same font on a device: it is looked up once per style.
    const quint64 deviceSerial = device->GetDeviceSerial();
    m_font = style->GetKeptDeviceFont(deviceSerial);
    if (m_font)
        return;

    // Case-sensitive on purpose: "Italic" is not italic. "normal", the common value, is told
    // apart without a search.
    const auto holds = [](const QString *text, QLatin1String word) {
        return text && !IsKeyword(*text, QLatin1String("normal"))
               && (IsKeyword(*text, word) || text->contains(word));
    };
    const QString *weight = style->GetAttribute(CssAttrFontWeight);
    const bool bold = holds(weight, QLatin1String("bold"));
    const QString *fontStyle = style->GetAttribute(CssAttrFontStyle);
    const bool italic = holds(fontStyle, QLatin1String("italic"));
    const double size = style->GetFontSize().Value();

    if (const QString *family = style->GetAttribute(CssAttrFontFamily)) {
        // Names as written: blanks around them stay, empty ones between commas are skipped. A
        // family of one name is passed as it is, without a copy.
        const int length = family->size();
        for (int from = 0; from < length;) {
            int comma = family->indexOf(QLatin1Char(','), from);
            if (comma < 0)
                comma = length;
            if (comma > from) {
                const QString name = family->mid(from, comma - from);
                m_font = device->GetFont(name, size, bold, italic);
                if (m_font) {
                    const QString found = m_font->GetName();
                    // Equal names, the common case, start with each other.
                    if (found == name || found.startsWith(name, Qt::CaseInsensitive)
                        || name.startsWith(found, Qt::CaseInsensitive))
                        break;
                }
            }
            from = comma + 1;
        }
    }
    if (!m_font)
        m_font = device->GetFont(QString(), size, bold, italic);
    if (m_font)
        style->KeepDeviceFont(deviceSerial, m_font);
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
