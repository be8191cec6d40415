#include "platform/versionesistema.h"

#include <QOperatingSystemVersion>

namespace PlatformVersioneSistema {

int CodiceVersioneWindows()
{
#ifdef Q_OS_WIN
    // Major version in the high byte, minor version in the low byte.
    const QOperatingSystemVersion v = QOperatingSystemVersion::current();
    return (v.majorVersion() << 8) | (v.minorVersion() & 0xFF);
#else
    return 0;
#endif
}

} // namespace PlatformVersioneSistema
