/*
 * Enters 43 self-test classes in SelfTestCatalogue, each as a name, the common suite and a small
 * factory. Nothing is tested or constructed here: the catalogue keeps the factories, and a test
 * object comes into being when one of them is called. The includes supply the class definitions
 * that the factories need.
 */
#include "testunit/registratestprogramma.h"

#include "testunit/base/apptool_test.h"
#include "testunit/base/cmdline_test.h"
#include "testunit/base/httpcontroller_test.h"
#include "testunit/base/reportstyle_test.h"
#include "testunit/base/reporttab_test.h"
#include "testunit/base/reportview_test.h"
#include "testunit/base/services/rss2file_test.h"
#include "testunit/base/smartfill_test.h"
#include "testunit/base/strurigheestrai_test.h"
#include "testunit/cloud/google/gcontactstest.h"
#include "testunit/korapp/companions/assets/fassets_test.h"
#include "testunit/korapp/contbase/cb_calciva_test.h"
#include "testunit/korapp/contbase/cb_mov_test.h"
#include "testunit/korapp/contbase/cb_report_test.h"
#include "testunit/korapp/contbase/datiselezionaperiodo_test.h"
#include "testunit/korapp/doppiaba/cd_report1_test.h"
#include "testunit/korapp/doppiaba/cd_report3_test.h"
#include "testunit/korapp/filtri/scriptfilter_test.h"
#include "testunit/korapp/filtri/scriptui_test.h"
#include "testunit/korapp/invoices/jsoninvoice_test.h"
#include "testunit/selftestcatalogue.h"
// Pair models, compositions, columns, file provider, labels,
// invalid files, openings and exchange rates.
#include "testunit/base/cartmgr_test.h"
#include "testunit/base/colonne_test.h"
#include "testunit/base/fileprovider_test.h"
#include "testunit/base/korpairmodel_test.h"
#include "testunit/base/preferiti_test.h"
#include "testunit/korapp/cambi/cam_static_test.h"
#include "testunit/korapp/companions/addressbook/stampae_test.h"
#include "testunit/korapp/contbase/cb_archiviato_test.h"
#include "testunit/korapp/doppiaba/cb_base_test.h"
#include "testunit/korapp/filtri/scriptconverter_test.h"
#include "testunit/korapp/filtri/scriptobjects_cb_test.h"
#include "testunit/korapp/filtri/scriptobjects_test.h"
#include "testunit/korapp/filtri/scriptsdecimal_test.h"
#include "testunit/korapp/filtri/scriptxml_test.h"

// Can be called again without harm to the list: Register finds each name and overwrites its entry
// in place, so an empty catalogue holds 43 entries after one call and still 43 after two.
void RegistraTestProgramma()
{
    // Register stores this text as it stands and compares it with nothing, so a misspelt suite
    // would be accepted silently and the entries would sit under a suite of that name.
    const QString suite = QStringLiteral("UNITTEST");
    // The factory builds a new object at each call and passes it no parent, so the caller has to
    // see to its deletion. It captures nothing, hence it stays valid after this function has
    // returned and can be copied along with its entry.
    SelfTestCatalogue::Register(
        QStringLiteral("TestStruRigheEstrai"), suite, [] { return new TestStruRigheEstrai; });
    // The lambda returns a pointer to the test class, which std::function converts to QObject
    // pointer. That needs the full class definition and public derivation from QObject; a forward
    // declaration would not compile.
    SelfTestCatalogue::Register(QStringLiteral("TestDatiSelezionaPeriodo"), suite, [] {
        return new TestDatiSelezionaPeriodo;
    });
    SelfTestCatalogue::Register(
        QStringLiteral("TestVariabileFlags"), suite, [] { return new TestVariabileFlags; });
    // The name is typed by hand, and nothing ties it to the class. Here the two agree in every
    // entry, so after renaming a class its text must be changed as well.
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
    // Without a fourth argument the entry gets SEMPRE. A class that should run only when named
    // needs SU_RICHIESTA after its factory.
    SelfTestCatalogue::Register(
        QStringLiteral("TestHttpController"), suite, [] { return new TestHttpController; });
    // Report styles and invoices.
    SelfTestCatalogue::Register(
        QStringLiteral("TestJSonInvoice"), suite, [] { return new TestJSonInvoice; });
    // Entries keeps the order of these calls: on an empty catalogue this one is the thirteenth and
    // lands at index 12. A call inserted above moves it and all later ones down by one.
    SelfTestCatalogue::Register(
        QStringLiteral("TestICssStyleCmp"), suite, [] { return new TestICssStyleCmp; });
    SelfTestCatalogue::Register(
        QStringLiteral("TestCssBorder"), suite, [] { return new TestCssBorder; });
    SelfTestCatalogue::Register(
        QStringLiteral("TestCssLength"), suite, [] { return new TestCssLength; });
    SelfTestCatalogue::Register(
        QStringLiteral("TestCssAngle"), suite, [] { return new TestCssAngle; });
    SelfTestCatalogue::Register(
        QStringLiteral("TestCssTransform2D"), suite, [] { return new TestCssTransform2D; });
    SelfTestCatalogue::Register(QStringLiteral("TestCssTransformOrigin2D"), suite, [] {
        return new TestCssTransformOrigin2D;
    });
    SelfTestCatalogue::Register(
        QStringLiteral("TestCssStyleSheet"), suite, [] { return new TestCssStyleSheet; });
    SelfTestCatalogue::Register(
        QStringLiteral("TestTextFormat"), suite, [] { return new TestTextFormat; });
    SelfTestCatalogue::Register(
        QStringLiteral("TestTextView"), suite, [] { return new TestTextView; });
    // Each class of a related group has its own entry, so Unregister can take out one of them and
    // leave its neighbours in the catalogue.
    SelfTestCatalogue::Register(
        QStringLiteral("TestRss2Enclosure"), suite, [] { return new TestRss2Enclosure; });
    SelfTestCatalogue::Register(
        QStringLiteral("TestRss2Item"), suite, [] { return new TestRss2Item; });
    SelfTestCatalogue::Register(
        QStringLiteral("TestRss2Channel"), suite, [] { return new TestRss2Channel; });
    SelfTestCatalogue::Register(
        QStringLiteral("TestRss2File"), suite, [] { return new TestRss2File; });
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
    // Pair models, compositions, columns, file provider, labels,
    // invalid files, openings and exchange rates.
    SelfTestCatalogue::Register(
        QStringLiteral("TestKorPairModel"), suite, [] { return new TestKorPairModel; });
    SelfTestCatalogue::Register(
        QStringLiteral("TestCartMgr"), suite, [] { return new TestCartMgr; });
    // Names are compared with case and underscores intact. Unregister given a different spelling
    // of this one would remove nothing and report nothing.
    SelfTestCatalogue::Register(QStringLiteral("TestCB_ArchiviaTo_parametri"), suite, [] {
        return new TestCB_ArchiviaTo_parametri;
    });
    SelfTestCatalogue::Register(
        QStringLiteral("TestContDoppia"), suite, [] { return new TestContDoppia; });
    SelfTestCatalogue::Register(
        QStringLiteral("TestStoricoCambi"), suite, [] { return new TestStoricoCambi; });
    SelfTestCatalogue::Register(
        QStringLiteral("TestColonne"), suite, [] { return new TestColonne; });
    SelfTestCatalogue::Register(
        QStringLiteral("TestFileProvider"), suite, [] { return new TestFileProvider; });
    SelfTestCatalogue::Register(
        QStringLiteral("TestPreferiti"), suite, [] { return new TestPreferiti; });
    SelfTestCatalogue::Register(
        QStringLiteral("TestScriptConverter"), suite, [] { return new TestScriptConverter; });
    SelfTestCatalogue::Register(
        QStringLiteral("TestScriptObjects"), suite, [] { return new TestScriptObjects; });
    // This name begins with the whole of the previous one, yet both entries survive, since
    // Register compares complete names and not beginnings.
    SelfTestCatalogue::Register(QStringLiteral("TestScriptObjectsContaBase"), suite, [] {
        return new TestScriptObjectsContaBase;
    });
    SelfTestCatalogue::Register(
        QStringLiteral("TestScriptSDecimal"), suite, [] { return new TestScriptSDecimal; });
    SelfTestCatalogue::Register(
        QStringLiteral("TestScriptXml"), suite, [] { return new TestScriptXml; });
    // A further class can follow here, with its header included above and a name not used so far;
    // a name already taken would replace the earlier entry instead of adding one.
    SelfTestCatalogue::Register(QStringLiteral("TestStruStampaEtichette"), suite, [] {
        return new TestStruStampaEtichette;
    });
}
