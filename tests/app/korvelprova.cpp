// The program with the test document kind registered, so that a real document
// can be opened by the command line before the accounting applications exist.
// KORVEL_PROVA_ATTESA_COMMIT=ms makes every file write wait that long while it
// holds its target's lock, just before the commit, so that tests can overlap
// two writers for certain.
#include "app/korvelmain.h"
#include "base/services/tipofile.h"
#include "tests/base/services/documentoprova.h"

#include <QThread>

#include <cstdlib>

int main(int argc, char *argv[])
{
    DocumentoProva::Registra();
    if (const char *attesa = std::getenv("KORVEL_PROVA_ATTESA_COMMIT")) {
        const unsigned long ms = std::strtoul(attesa, nullptr, 10);
        TipoFile::SetAttesaPrimaDelCommit([ms](const QString &) { QThread::msleep(ms); });
    }
    return KorvelMain(argc, argv);
}
