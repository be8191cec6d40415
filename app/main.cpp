#include "app/korvelmain.h"

int main(int argc, char *argv[])
{
    return KorvelMain(argc, argv);
}
