/*
 * Registers the korvelui resources on the first call; the function-local static keeps later calls
 * from repeating it.
 */
#include "ui/korvelplugins/risorseui.h"

#include <QtGlobal>

// Stays outside the namespace, where Q_INIT_RESOURCE cannot be used.
static void RegistraRisorseUi()
{
    Q_INIT_RESOURCE(korvelui);
}

namespace RisorseUi {

void Inizializza()
{
    static const bool registrate = (RegistraRisorseUi(), true);
    Q_UNUSED(registrate)
}

} // namespace RisorseUi
