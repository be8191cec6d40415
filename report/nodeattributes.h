#pragma once

#include <QString>

// Attribute names that node operations read and write by name.
namespace Report::NodeAttributes {

inline QString Id()
{
    return QStringLiteral("__id");
}
inline QString Bookmark()
{
    return QStringLiteral("__bookmark");
}
inline QString Link()
{
    return QStringLiteral("__link");
}
inline QString UrlLink()
{
    return QStringLiteral("__urllink");
}
inline QString TestExclude()
{
    return QStringLiteral("data-test-exclude");
}
inline QString TestSection()
{
    return QStringLiteral("data-test-section");
}
inline QString TestNode()
{
    return QStringLiteral("data-test-node");
}
// Followed by a hyphen and the value's name.
inline QString TestValuePrefix()
{
    return QStringLiteral("data-test-value");
}

} // namespace Report::NodeAttributes
