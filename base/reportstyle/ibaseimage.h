#pragma once

#include <QSizeF>
#include <QString>

namespace Report {

// An image handed out by a device, which owns and caches it.
class IBaseImage
{
public:
    virtual ~IBaseImage() = default;

    // The image's source could be opened.
    virtual bool IsFound() const = 0;
    // The device's own handle (libHaru image, QImage*); opaque to callers.
    virtual void *GetNativeImage() const = 0;
    // The name the image was requested under.
    virtual QString GetName() const = 0;
    // In the image's own pixels; 18 x 20 when there is no image.
    virtual QSizeF GetSize() const = 0;
    // An image was decoded and has a non-zero size.
    virtual bool IsValid() const = 0;
};

} // namespace Report
