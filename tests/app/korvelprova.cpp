// The program with the test document kind registered, so that a real document
// can be opened by the command line before the accounting applications exist.
#include "app/korvelmain.h"
#include "tests/base/services/documentoprova.h"

int main(int argc, char *argv[])
{
    DocumentoProva::Registra();
    return KorvelMain(argc, argv);
}
