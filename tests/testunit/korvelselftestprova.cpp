// The program with the self-test classes of the runner's tests registered.
#include "app/korvelmain.h"
#include "tests/testunit/classiprova.h"

int main(int argc, char *argv[])
{
    RegistraClassiProva();
    return KorvelMain(argc, argv);
}
