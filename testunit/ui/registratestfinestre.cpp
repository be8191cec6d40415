#include "testunit/ui/registratestfinestre.h"

#include "testunit/selftestcatalogue.h"
#include "testunit/ui/korapp/contbase/tabdatiview_findandreplace_test.h"

void RegistraTestFinestre()
{
    const QString suite = QStringLiteral("UNITTEST");
    // Find and replace in a window.
    SelfTestCatalogue::Register(QStringLiteral("TestTabDatiViewFindAndReplace"), suite, [] {
        return new TestTabDatiViewFindAndReplace;
    });
}
