#pragma once

#include <QString>

namespace Report {

// A font handed out by a device, which owns and caches it. Sizes in points.
class IBaseFont
{
public:
    virtual ~IBaseFont() = default;

    // The family the font was requested under.
    virtual QString GetName() const = 0;
    // The device's own handle (libHaru font, QFont*); opaque to callers.
    virtual void *GetNativeFont() const = 0;
    virtual double GetSize() const = 0;
    virtual bool IsBold() const = 0;
    virtual bool IsItalic() const = 0;
    // The native handle is not null.
    virtual bool IsValid() const = 0;
};

} // namespace Report
