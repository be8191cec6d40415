/*
 * Builds the resource paths of the two export scripts and registers the resources they point to;
 * asking for a path registers nothing by itself.
 */
#include "korapp/datev/datevapps.h"

#include <mutex>

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void InizializzaDatev()
{
    Q_INIT_RESOURCE(datev);
}

namespace DatevApps {

QString Cartella()
{
    return QStringLiteral(":/korvel/korapp/datev");
}

QString AppMovimenti()
{
    return Cartella() + QStringLiteral("/ch.korvel.filter.export.datev.buchungsstapel.js");
}

QString AppConti()
{
    return Cartella() + QStringLiteral("/ch.korvel.filter.export.datev.debitorenkreditoren.js");
}

void InizializzaRisorse()
{
    static std::once_flag fatto;
    // call_once also makes concurrent callers wait until the registration is done.
    std::call_once(fatto, InizializzaDatev);
}

} // namespace DatevApps
