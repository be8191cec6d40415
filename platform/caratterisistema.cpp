#include "platform/caratterisistema.h"

#if defined(__linux__)
#include <dlfcn.h>
#endif

namespace korvel {

bool LasciaCaratteriDelSistemaAllUscita()
{
#if defined(__linux__)
    // The web engine's threads may still read the configuration.
    if (void *motore = dlopen("libQt5WebEngineCore.so.5", RTLD_LAZY | RTLD_NOLOAD)) {
        dlclose(motore);
        return false;
    }
    // Only a library already in the process: the program does not link it.
    void *libreria = dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!libreria)
        return false;
    using Crea = void *(*)();
    using Imposta = int (*)(void *);
    using Distruggi = void (*)(void *);
    const auto crea = reinterpret_cast<Crea>(dlsym(libreria, "FcConfigCreate"));
    const auto imposta = reinterpret_cast<Imposta>(dlsym(libreria, "FcConfigSetCurrent"));
    const auto distruggi = reinterpret_cast<Distruggi>(dlsym(libreria, "FcConfigDestroy"));
    bool fatto = false;
    if (crea && imposta && distruggi) {
        if (void *vuota = crea()) {
            // Current, it holds a reference of its own: the one taken here goes.
            fatto = imposta(vuota) != 0;
            distruggi(vuota);
        }
    }
    // The handle taken here only; the library stays loaded.
    dlclose(libreria);
    return fatto;
#else
    return false;
#endif
}

} // namespace korvel
