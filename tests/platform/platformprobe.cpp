// A small program with the platform layer's start-up checks, for the tests:
// the COM switches end it with 1, "-mdump" installs the crash handler, and the
// argument "segv" or "abort" then makes it crash.
#include "platform/comserver.h"
#include "platform/crashdumper.h"

#include <cstdlib>
#include <cstring>
#include <sys/prctl.h>

int main(int argc, char *argv[])
{
    if (ComServer::refuseComSwitches(argc, argv))
        return 1;
    CrashDumper crashDumper("Korvel71");
    if (CrashDumper::SwitchPresente(argc, argv) && !crashDumper.Installa())
        return 3;
    // No core files from the crashes the tests ask for.
    prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "segv") == 0) {
            volatile int *nulla = nullptr;
            *nulla = 1;
        }
        if (std::strcmp(argv[i], "abort") == 0)
            std::abort();
    }
    return 0;
}
