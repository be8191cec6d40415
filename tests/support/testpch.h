// Added to the code base's precompiled headers for the test programs: GoogleTest
// and the Qt file classes most tests use. One copy serves every test target.
#pragma once

#ifdef __cplusplus
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#endif
