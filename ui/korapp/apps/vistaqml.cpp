/*
 * Keeps one module object for the whole run and returns the views from its function, or null.
 */
#include "ui/korapp/apps/vistaqml.h"

#include "platform/moduli.h"

IVisteQml *IVisteQml::Get()
{
    static korvel::Modulo modulo("korvel-vistaqml.so", "KorvelVisteQml", "The QML views");
    using Viste = IVisteQml *(*)();
    const auto viste = reinterpret_cast<Viste>(modulo.Funzione());
    return viste ? viste() : nullptr;
}
