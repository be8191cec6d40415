#include "ui/korvelplugins/geometriafinestra.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QStringList>
#include <QWidget>

#include <cmath>

namespace geometriafinestra {

QString Testo(const QWidget *finestra)
{
    const QRect r = finestra->geometry();
    return QStringLiteral("%1 %2 %3 %4 ").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

void Ripristina(QWidget *finestra, const QString &testo)
{
    if (testo.isEmpty()) {
        if (QWidget *genitore = finestra->parentWidget()) {
            const QSize dimensione = genitore->size();
            finestra->resize(dimensione.width() - int(std::lround(dimensione.width() / 20.0)),
                             dimensione.height() - int(std::lround(dimensione.height() / 20.0)));
        }
        return;
    }
    const QStringList numeri = testo.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (numeri.size() < 4)
        return;
    const QRect r(
        numeri.at(0).toInt(), numeri.at(1).toInt(), numeri.at(2).toInt(), numeri.at(3).toInt());
    QRect desktop;
    for (const QScreen *schermo : QGuiApplication::screens())
        desktop = desktop.united(schermo->geometry());
    if (!r.intersects(desktop))
        return;
    finestra->resize(r.size());
    finestra->move(r.topLeft());
}

} // namespace geometriafinestra
