#pragma once

#include <QString>

class ContBase;
class IFilter;
class SystemAddonsLibrary;

// The check apps of "Check accounting": what the installed-apps catalogue
// offers for a document, and the runner the recheck calls.
namespace AppControllo {

// The installed app of that file (canonical paths compared); null for none.
IFilter *Trova(const SystemAddonsLibrary &catalogo, const QString &fileName);

// Runs the check app only when the catalogue holds it, enabled and offered
// for the document; else a message says why. The app's result or error goes
// to the messages.
bool Esegui(ContBase *conta, const QString &percorso);

// Makes Esegui the accounting's check extension.
void Installa();

} // namespace AppControllo
