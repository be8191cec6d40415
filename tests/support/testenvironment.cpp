/*
 * Storage for two paths, empty until the test main assigns them.
 */
#include "tests/support/testenvironment.h"

namespace TestEnvironment {
QString g_settingsFolder;
QString g_tempFolder;

QString SettingsFolder()
{
    return g_settingsFolder;
}

QString TempFolder()
{
    return g_tempFolder;
}
} // namespace TestEnvironment
