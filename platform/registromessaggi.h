#pragma once

#include <QtGlobal>

class QMessageLogContext;
class QString;

// The program's message handler on standard error, in Qt's own format. A
// debug or info line is formatted by the thread that logs it, without a lock,
// and handed to a writer thread that writes what has piled up with one
// write(2): many threads logging at once wait neither for one another nor for
// the file. A warning or worse is written at once, after every line before it.
// Lines keep the order in which they were logged.
namespace RegistroMessaggi {

// Installs the handler, once; what is still queued is written at exit.
void Installa();

// Writes the queued lines now.
void Svuota();

void Gestore(QtMsgType tipo, const QMessageLogContext &contesto, const QString &testo);

} // namespace RegistroMessaggi
