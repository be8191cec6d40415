#pragma once

#include <QString>

// The built-in DATEV export apps: scripts and their forms compiled into the
// program under one resource folder.
namespace DatevApps {

// ":/korvel/korapp/datev", the folder the Datev menu lists.
QString Cartella();
// The script paths of the posting-batch and the master-data export.
QString AppMovimenti();
QString AppConti();

// Registers the folder's resources; the library is static, so the program
// calls this before the folder is listed. Repeated calls do nothing.
void InizializzaRisorse();

} // namespace DatevApps
