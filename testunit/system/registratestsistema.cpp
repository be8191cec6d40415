#include "testunit/system/registratestsistema.h"

#include "testunit/lib/libhpdf_test.h"
#include "testunit/qtrelated/qttararchive_test.h"
#include "testunit/selftestcatalogue.h"
#include "testunit/system/base32_test.h"
#include "testunit/system/carrotonda_test.h"
#include "testunit/system/ccampo_test.h"
#include "testunit/system/cdate_test.h"
#include "testunit/system/cdecimal_test.h"
#include "testunit/system/cfile_test.h"
#include "testunit/system/cstringconversione_test.h"
#include "testunit/system/cstringnumero_test.h"
#include "testunit/system/ctime_test.h"
#include "testunit/system/cversion_test.h"
#include "testunit/system/langdll_test.h"
#include "testunit/system/md5_test.h"
#include "testunit/system/xmlserialiser_test.h"

void RegistraTestSistema()
{
    const QString suite = QStringLiteral("UNITTEST");
    SelfTestCatalogue::Register(
        QStringLiteral("TestCStringNumero"), suite, [] { return new TestCStringNumero; });
    SelfTestCatalogue::Register(
        QStringLiteral("TestCDecimal"), suite, [] { return new TestCDecimal; });
    SelfTestCatalogue::Register(
        QStringLiteral("TestCArrotonda"), suite, [] { return new TestCArrotonda; });
    SelfTestCatalogue::Register(QStringLiteral("TestCDate"), suite, [] { return new TestCDate; });
    SelfTestCatalogue::Register(QStringLiteral("TestCTime"), suite, [] { return new TestCTime; });
    SelfTestCatalogue::Register(
        QStringLiteral("TestCTimeCounter"), suite, [] { return new TestCTimeCounter; });
    SelfTestCatalogue::Register(QStringLiteral("TestCFile"), suite, [] { return new TestCFile; });
    SelfTestCatalogue::Register(
        QStringLiteral("TestCStringConversione"), suite, [] { return new TestCStringConversione; });
    SelfTestCatalogue::Register(
        QStringLiteral("TestXmlToJson"), suite, [] { return new TestXmlToJson; });
    SelfTestCatalogue::Register(
        QStringLiteral("TestXmlSerialiser"), suite, [] { return new TestXmlSerialiser; });
    SelfTestCatalogue::Register(
        QStringLiteral("TestCProgrVersion"), suite, [] { return new TestCProgrVersion; });
    SelfTestCatalogue::Register(
        QStringLiteral("TestCProgrVersionNum"), suite, [] { return new TestCProgrVersionNum; });
    SelfTestCatalogue::Register(QStringLiteral("TestBase32"), suite, [] { return new TestBase32; });
    SelfTestCatalogue::Register(
        QStringLiteral("TestHashCalcola"), suite, [] { return new TestHashCalcola; });
    SelfTestCatalogue::Register(QStringLiteral("TestMd5"), suite, [] { return new TestMd5; });
    SelfTestCatalogue::Register(
        QStringLiteral("TestContCampo"), suite, [] { return new TestContCampo; });
    SelfTestCatalogue::Register(
        QStringLiteral("TestCryptString"), suite, [] { return new TestCryptString; });
    SelfTestCatalogue::Register(
        QStringLiteral("TestLangDll"), suite, [] { return new TestLangDll; });
    SelfTestCatalogue::Register(
        QStringLiteral("TestQtTarArchive"), suite, [] { return new TestQtTarArchive; });
    SelfTestCatalogue::Register(
        QStringLiteral("TestLibHpdf"), suite, [] { return new TestLibHpdf; });
}
