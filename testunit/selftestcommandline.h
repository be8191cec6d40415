#pragma once

#include <QStringList>

// The self-test switches of the command line:
//   -selftest[=<filter>] -selftest_data=<dir> -selftest_out=<dir>
//   [-selftest_ref=<dir>] [-selftest_diff=<file>]
// The run is headless and never asks; it prints
// "<n> passed, <m> failed, <s> skipped, <k> differences" and ends.
class SelfTestCommandLine
{
public:
    // True when the arguments hold -selftest or -selftest=<filter>.
    static bool IsPresent(const QStringList &arguments);
    // 0 without failure, fatal error, duplicate key or difference; else 1,
    // with the cause on standard error.
    static int Run(const QStringList &arguments);
};
