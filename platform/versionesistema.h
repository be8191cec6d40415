#pragma once

// The host system's version code that document file headers record. Windows
// stores its own version code there; every other system writes 0.
namespace PlatformVersioneSistema {
int CodiceVersioneWindows();
} // namespace PlatformVersioneSistema
