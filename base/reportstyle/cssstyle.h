#pragma once

#include "base/reportstyle/cssborderwidth.h"
#include "base/reportstyle/cssdisplay.h"
#include "base/reportstyle/cssfontsize.h"
#include "base/reportstyle/csslength.h"
#include "base/reportstyle/cssposition.h"
#include "base/reportstyle/cssselector.h"
#include "base/reportstyle/icssstyle.h"

#include <QString>

#include <array>

namespace Report {

class CssStyleSheet;
class IBaseFont;

// One style rule (selector plus attributes), also used for inline and computed styles with an
// empty selector. Attribute texts sit in direct slots by id; the 17 most read attributes are
// parsed once, when set, so layout readers never parse text.
class CssStyle : public ICssStyle
{
public:
    CssStyle();
    // A null or empty text gives an empty selector.
    explicit CssStyle(const QString &selectorText);
    explicit CssStyle(const CssSelector &selector);
    ~CssStyle() override;

    int Accept(ICssVisitor *visitor) const override;
    const QString *GetAttribute(int id) const override;
    QList<int> GetAttributeIds() const override;
    bool Matches(ICssNode *node) const override;
    int GetSpecificity() const override;
    QString GetSelectorText() const override;

    const CssDisplay &GetDisplay() const override { return m_display; }
    const CssFontSize &GetFontSize() const override { return m_fontSize; }
    const CssLength &GetHeight() const override { return m_height; }
    const CssLength &GetWidth() const override { return m_width; }
    const CssPosition &GetPosition() const override { return m_position; }
    const CssLength &GetMarginLeft() const override { return m_marginLeft; }
    const CssLength &GetMarginTop() const override { return m_marginTop; }
    const CssLength &GetMarginRight() const override { return m_marginRight; }
    const CssLength &GetMarginBottom() const override { return m_marginBottom; }
    const CssBorderWidth &GetBorderLeftWidth() const override { return m_borderLeftWidth; }
    const CssBorderWidth &GetBorderTopWidth() const override { return m_borderTopWidth; }
    const CssBorderWidth &GetBorderRightWidth() const override { return m_borderRightWidth; }
    const CssBorderWidth &GetBorderBottomWidth() const override { return m_borderBottomWidth; }
    const CssLength &GetPaddingLeft() const override { return m_paddingLeft; }
    const CssLength &GetPaddingTop() const override { return m_paddingTop; }
    const CssLength &GetPaddingRight() const override { return m_paddingRight; }
    const CssLength &GetPaddingBottom() const override { return m_paddingBottom; }

    // Ids outside 1..77 are ignored; shorthands are stored as their components; an empty text
    // unsets. Any text is stored, also one its value class rejects.
    void SetAttribute(int id, const QString &text);
    // Ignores an empty name and names the catalogue lacks (after its warning).
    void SetAttributeByName(const QString &name, const QString &text);
    // Declarations "name: value" separated by ";".
    void SetAttributes(const QString &text);
    void SetDeclaration(const QString &text);
    // "selector { declarations }"; a text without "{" changes nothing.
    void ParseRule(const QString &text);
    // A null text leaves the selector unchanged.
    void SetSelector(const QString &text);

    const CssSelector &GetSelector() const { return m_selector; }
    // For builders that assemble the selector in place; re-sorting is the sheet's business.
    CssSelector &Selector();

    // Program-wide unique number, drawn anew at construction and at every attribute change and
    // never reused: the sheet keys inline styles by it, so a changed or re-allocated inline
    // style never meets a stale computed style.
    quint64 GetSerial() const { return m_serial; }

    // The device font of this style's font attributes, kept by the view font for one device;
    // null when another device or an attribute change came since.
    IBaseFont *GetKeptDeviceFont(quint64 deviceSerial) const
    {
        return m_fontDevice == deviceSerial && m_fontStyle == m_serial ? m_deviceFont : nullptr;
    }
    void KeepDeviceFont(quint64 deviceSerial, IBaseFont *font) const
    {
        m_fontDevice = deviceSerial;
        m_fontStyle = m_serial;
        m_deviceFont = font;
    }
    // Flags a drawing layer derives from this style's attributes alone, kept until an
    // attribute changes; false when none are kept.
    bool GetKeptPaintFlags(int *flags) const
    {
        if (m_paintStyle != m_serial)
            return false;
        *flags = m_paintFlags;
        return true;
    }
    void KeepPaintFlags(int flags) const
    {
        m_paintStyle = m_serial;
        m_paintFlags = flags;
    }

    // False only when no style of the program holds the attribute, so no computed style can
    // give it; told for "clear-content" and "page-classes", true for any other id.
    static bool AttributeInUse(int id);

    static constexpr int SlotCount = 78; // attribute ids 0..77; id 0 is never set

private:
    Q_DISABLE_COPY(CssStyle)

    friend class CssStyleSheet;

    void StoreAttribute(int id, const QString &text);
    void NoteRuleEdit();
    void ParseTypedValue(int id);

    CssSelector m_selector;
    std::array<QString, SlotCount> m_texts; // an empty slot is an unset attribute
    CssDisplay m_display;
    CssFontSize m_fontSize;
    CssLength m_height;
    CssLength m_width;
    CssPosition m_position;
    CssLength m_marginLeft;
    CssLength m_marginTop;
    CssLength m_marginRight;
    CssLength m_marginBottom;
    CssBorderWidth m_borderLeftWidth;
    CssBorderWidth m_borderTopWidth;
    CssBorderWidth m_borderRightWidth;
    CssBorderWidth m_borderBottomWidth;
    CssLength m_paddingLeft;
    CssLength m_paddingTop;
    CssLength m_paddingRight;
    CssLength m_paddingBottom;
    quint64 m_serial;
    mutable quint64 m_fontDevice = 0;
    mutable quint64 m_fontStyle = 0;
    mutable IBaseFont *m_deviceFont = nullptr;
    mutable quint64 m_paintStyle = 0;
    mutable int m_paintFlags = 0;
    CssStyleSheet *m_sheet = nullptr; // the sheet holding this style as a rule, told of edits
};

// Orders by ascending specificity; a null style sorts before any other.
bool styleCmp(const ICssStyle *a, const ICssStyle *b);

} // namespace Report
