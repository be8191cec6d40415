/*
 * Renders a window to an image and reports named controls that are missing, hidden, outside the
 * picture or painted in a single colour. Each control stops at its first fault, and the loop goes
 * on to the next.
 */
#include "tests/support/controllograb.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace korvel {

QStringList ControllaGrab(QWidget *finestra, const QStringList &nomiControlli)
{
    QStringList errori;
    if (!finestra)
        return {QStringLiteral("no window")};
    const QImage immagine = finestra->grab().toImage();
    const qreal scala = immagine.devicePixelRatio();
    for (const QString &nome : nomiControlli) {
        QWidget *controllo = finestra->findChild<QWidget *>(nome);
        if (!controllo) {
            errori << nome + QStringLiteral(": missing");
            continue;
        }
        if (!controllo->isVisibleTo(finestra)) {
            errori << nome + QStringLiteral(": hidden");
            continue;
        }
        // The image is in device pixels while widget geometry is logical: at a ratio of 2, a
        // control at (10, 20) is read from (20, 40).
        const QRect area(controllo->mapTo(finestra, QPoint(0, 0)) * scala,
                         controllo->size() * scala);
        const QRect dentro = area.intersected(immagine.rect());
        if (dentro.isEmpty()) {
            errori << nome + QStringLiteral(": outside the window");
            continue;
        }
        const QRgb primo = immagine.pixel(dentro.topLeft());
        bool vario = false;
        // The inner break leaves just the current line, so the outer condition also tests the flag
        // to end the scan.
        for (int y = dentro.top(); y <= dentro.bottom() && !vario; ++y) {
            for (int x = dentro.left(); x <= dentro.right(); ++x) {
                if (immagine.pixel(x, y) != primo) {
                    vario = true;
                    break;
                }
            }
        }
        if (!vario)
            errori << nome + QStringLiteral(": one flat colour");
    }
    return errori;
}

} // namespace korvel
