#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace korvel {

// Checks what a user would see of a window: the window rendered with
// QWidget::grab, and for each named control that it is visible and that its
// rectangle in the picture is not one flat colour. Returns one line per
// fault (empty when all is shown).
QStringList ControllaGrab(QWidget *finestra, const QStringList &nomiControlli);

} // namespace korvel
