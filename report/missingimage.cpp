#include "report/missingimage.h"

#include "base/reportstyle/ibasedevice.h"
#include "base/reportstyle/ibaseimage.h"

namespace Report {

void DrawMissingImage(IBaseDevice *device, IBaseImage *image, const QRectF &rect)
{
    if (!device)
        return;
    const QColor frame(QStringLiteral("gray"));
    device->DrawLine(frame, 1, 0, rect.topLeft(), rect.topRight());
    device->DrawLine(frame, 1, 0, rect.topRight(), rect.bottomRight());
    device->DrawLine(frame, 1, 0, rect.bottomRight(), rect.bottomLeft());
    device->DrawLine(frame, 1, 0, rect.bottomLeft(), rect.topLeft());
    IBaseFont *font = device->GetFont(QString(), 9, false, false);
    const QString name = image ? image->GetName() : QString();
    const QString text = image && image->IsFound()
                             ? QStringLiteral("Image not valid: '%1'").arg(name)
                             : QStringLiteral("Image not found: '%1'").arg(name);
    device->DrawText(text, rect, font, QColor(Qt::gray), false);
}

} // namespace Report
