#pragma once

#include "korapp/filtri/scriptapi_scripttest.h"

class QTextStream;

namespace ScriptObjects {

// The logger of a test run on the QtScript engine: its tables are the
// QtScript table objects.
class ScriptTestLogger : public ScriptApi::TestLogger
{
public:
    explicit ScriptTestLogger(QObject *parent = nullptr);
    ScriptTestLogger(QTextStream *stream, QObject *parent = nullptr);
};

using ScriptTest = ScriptApi::Test;

} // namespace ScriptObjects
