#pragma once

// The system's font configuration, as the platform's font list takes it.
namespace korvel {

// For a run that ends without having shown a window: called before the
// application object goes. The platform's font list, where it is built on
// the system's font configuration, drops the current configuration on its
// way out, and a run that never laid out text would first read the whole
// configuration (its files and the font folders' caches) only to drop it.
// An empty configuration is made current in its place, so that the font
// list drops that one; a configuration already read goes now instead of a
// moment later. Nothing is done when the process has not loaded the font
// configuration library, or has loaded the web engine, whose threads may
// still read the configuration. Returns whether the empty one is current.
bool LasciaCaratteriDelSistemaAllUscita();

} // namespace korvel
