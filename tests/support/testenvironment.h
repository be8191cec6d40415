#pragma once

#include <QString>

// Facts the test main fixed before any test runs.
namespace TestEnvironment {
// Folder that holds the program settings store during the tests.
QString SettingsFolder();
// A scratch folder, removed when the test binary ends.
QString TempFolder();
} // namespace TestEnvironment
