#pragma once

#include <QString>

class LangModule;

namespace linguaprova {

// A language module of the locale ("de_CH") compiled for the test with
// lrelease in the folder and loaded; the .ts contexts, if any, are added to
// the one that names the locale. Null when lrelease is missing or fails.
LangModule *CaricaModuloLingua(const QString &cartella,
                               const QString &locale,
                               const QString &contesti = QString());

} // namespace linguaprova
