#include "report/ihtmlscript.h"

namespace Report {

IHtmlScript::~IHtmlScript() = default;

} // namespace Report
