/*
 * Makes the QFont once, cutting the size to whole points: 9.5 becomes 9.
 */
#include "report/qtfont.h"

namespace Report {

QtFont::QtFont(const QString &name, double size, bool bold, bool italic)
    : DeviceFont(name, size, bold, italic)
    , m_font(std::make_unique<QFont>(name, int(size), bold ? QFont::Bold : QFont::Normal, italic))
{}

QtFont::~QtFont() = default;

} // namespace Report
