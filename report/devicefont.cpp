/*
 * Stores the four request values as given, without checking or adjusting them.
 */
#include "report/devicefont.h"

namespace Report {

DeviceFont::DeviceFont(const QString &name, double size, bool bold, bool italic)
    : m_name(name)
    , m_size(size)
    , m_bold(bold)
    , m_italic(italic)
{}

} // namespace Report
