#pragma once

#include <QString>

class QTextStream;

// Runs the test app at the path with a test logger on out: the log's header,
// what the app logs and, on success, the trailer. The shared international
// settings are fixed and the message display is off for the run, and both are
// restored afterwards. On failure the app's error text follows the log, with
// no line end, and the result is false; a missing file writes
// "Test failed, File not found: %1".
bool RunScriptTest(const QString &testFilePath, QTextStream *out);
