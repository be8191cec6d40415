#pragma once

#include <functional>

class KorDataWindow;
class QString;

// How a document window runs an app by its script path; set by the
// extension system, none without it (the run then answers false).
using EsecutoreApps = std::function<bool(KorDataWindow *finestra, const QString &percorso)>;
void SetEsecutoreApps(EsecutoreApps esecutore);
