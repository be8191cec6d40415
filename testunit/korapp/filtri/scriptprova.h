#pragma once

#include <QString>

#include <memory>

class FilterContext;
class ScriptFilter;

// What the object-model self-tests share: the path of a test script or its
// data below "unittest/scripts/", a filter of either engine over it, and
// one run whose failure fails the current test function with the filter's
// message. Check QTest::currentTestFailed() after a call.
namespace scriptprova {

QString File(const QString &nome);
// The file must exist; null, with the check failed, otherwise.
std::unique_ptr<ScriptFilter> Filtro(bool js, const QString &scriptFileName);
void Esegui(ScriptFilter &filtro, FilterContext &filterContext);

} // namespace scriptprova
