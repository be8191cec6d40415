#include "testunit/ui/registratestfinestre.h"

#include "testunit/selftestcatalogue.h"
#include "testunit/ui/base/bigdata_test.h"
#include "testunit/ui/base/kortablemodel_test.h"
#include "testunit/ui/korapp/contbase/tabdatiview_findandreplace_test.h"
#include "testunit/ui/korvelplugins/korlineedit_test.h"

void RegistraTestFinestre()
{
    const QString suite = QStringLiteral("UNITTEST");
    // Find and replace in a window.
    SelfTestCatalogue::Register(QStringLiteral("TestTabDatiViewFindAndReplace"), suite, [] {
        return new TestTabDatiViewFindAndReplace;
    });
    // A table's clipboard through its view.
    SelfTestCatalogue::Register(
        QStringLiteral("TestKorTableModel"), suite, [] { return new TestKorTableModel; });
    // Thousands of dates typed into a table: run when named (nightly).
    SelfTestCatalogue::Register(
        QStringLiteral("TestKorLineEdit"),
        QStringLiteral("GUITEST"),
        [] { return new TestKorLineEdit; },
        SelfTestCatalogue::SU_RICHIESTA);
    // Timings of a large document: they hold on the reference machine only.
    SelfTestCatalogue::Register(
        QStringLiteral("TestBigData"), suite, [] { return new TestBigData; },
        SelfTestCatalogue::SU_RICHIESTA);
}
