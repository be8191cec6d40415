#pragma once

#include "base/reportstyle/ibasefont.h"

namespace Report {

class IBaseDevice;
class IView;

// The device font matching a view's computed "font-family", "font-size", "font-weight" and
// "font-style"; a short-lived value that forwards every question to that font.
class CssViewFont : public IBaseFont
{
public:
    // Either may be null; then, or without a computed style, there is no device font.
    CssViewFont(IBaseDevice *device, IView *view);

    QString GetName() const override;
    void *GetNativeFont() const override;
    double GetSize() const override;
    bool IsBold() const override;
    bool IsItalic() const override;
    bool IsValid() const override;

    // Owned by the device; null when none was found.
    IBaseFont *GetDeviceFont() const { return m_font; }

private:
    IBaseFont *m_font = nullptr;
};

} // namespace Report
