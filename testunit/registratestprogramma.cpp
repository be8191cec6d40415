#include "testunit/registratestprogramma.h"

#include "testunit/base/apptool_test.h"
#include "testunit/base/cmdline_test.h"
#include "testunit/base/httpcontroller_test.h"
#include "testunit/base/smartfill_test.h"
#include "testunit/base/strurigheestrai_test.h"
#include "testunit/cloud/google/gcontactstest.h"
#include "testunit/korapp/contbase/cb_calciva_test.h"
#include "testunit/korapp/contbase/cb_mov_test.h"
#include "testunit/korapp/contbase/cb_report_test.h"
#include "testunit/korapp/contbase/datiselezionaperiodo_test.h"
#include "testunit/korapp/doppiaba/cd_report1_test.h"
#include "testunit/korapp/doppiaba/cd_report3_test.h"
#include "testunit/korapp/filtri/scriptfilter_test.h"
#include "testunit/korapp/filtri/scriptui_test.h"
#include "testunit/korapp/rubrica/fassets_test.h"
#include "testunit/selftestcatalogue.h"

void RegistraTestProgramma()
{
    const QString suite = QStringLiteral("UNITTEST");
    SelfTestCatalogue::Register(
        QStringLiteral("TestStruRigheEstrai"), suite, [] { return new TestStruRigheEstrai; });
    SelfTestCatalogue::Register(QStringLiteral("TestDatiSelezionaPeriodo"), suite, [] {
        return new TestDatiSelezionaPeriodo;
    });
    SelfTestCatalogue::Register(
        QStringLiteral("TestVariabileFlags"), suite, [] { return new TestVariabileFlags; });
    SelfTestCatalogue::Register(
        QStringLiteral("TestTipoCalcIva"), suite, [] { return new TestTipoCalcIva; });
    SelfTestCatalogue::Register(
        QStringLiteral("TestSmartFillBase"), suite, [] { return new TestSmartFillBase; });
    SelfTestCatalogue::Register(
        QStringLiteral("TestTipoConPartiInfo"), suite, [] { return new TestTipoConPartiInfo; });
    SelfTestCatalogue::Register(
        QStringLiteral("TestFAssets"), suite, [] { return new TestFAssets; });
    SelfTestCatalogue::Register(
        QStringLiteral("TestScriptFilter"), suite, [] { return new TestScriptFilter; });
    SelfTestCatalogue::Register(
        QStringLiteral("TestScriptUi"), suite, [] { return new TestScriptUi; });
    SelfTestCatalogue::Register(
        QStringLiteral("TestGContacts"), suite, [] { return new TestGContacts; });
    SelfTestCatalogue::Register(
        QStringLiteral("TestHttpController"), suite, [] { return new TestHttpController; });
    // Balance-report errors, command line, workplace.
    SelfTestCatalogue::Register(
        QStringLiteral("TestReportBilancio"), suite, [] { return new TestReportBilancio; });
    SelfTestCatalogue::Register(QStringLiteral("TestReportSezioniDoppiaJC"), suite, [] {
        return new TestReportSezioniDoppiaJC;
    });
    SelfTestCatalogue::Register(
        QStringLiteral("TestCmdLine"), suite, [] { return new TestCmdLine; });
    SelfTestCatalogue::Register(
        QStringLiteral("TestAppTool"), suite, [] { return new TestAppTool; });
}
