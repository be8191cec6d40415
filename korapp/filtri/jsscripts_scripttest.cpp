/*
 * Gives a test object JavaScript values and a new logger.
 */
#include "korapp/filtri/jsscripts_scripttest.h"

#include <QJSEngine>

namespace ScriptApi {

Test::Test(QJSEngine *engine)
    : Test(engine, Valori(new ValoriJs(engine, true)), new TestLogger)
{}

} // namespace ScriptApi
