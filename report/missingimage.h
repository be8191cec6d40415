#pragma once

#include <QRectF>

namespace Report {

class IBaseDevice;
class IBaseImage;

// The placeholder a device draws for a null or undecodable image: a gray frame and the text
// "Image not found: '...'" or "Image not valid: '...'" in a 9-point font.
void DrawMissingImage(IBaseDevice *device, IBaseImage *image, const QRectF &rect);

} // namespace Report
