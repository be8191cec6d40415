#pragma once

#include <QString>

class QWidget;

// An editor window's place and size kept as "x y width height " in a text
// of the program settings.
namespace geometriafinestra {

QString Testo(const QWidget *finestra);

// Without a stored text the window takes its parent's size less a twentieth;
// a stored place that lies off every screen is not used.
void Ripristina(QWidget *finestra, const QString &testo);

} // namespace geometriafinestra
