#include "testunit/system/registratestsistema.h"

#include "testunit/selftestcatalogue.h"
#include "testunit/system/carrotonda_test.h"
#include "testunit/system/cdecimal_test.h"
#include "testunit/system/cstringnumero_test.h"

void RegistraTestSistema()
{
    const QString suite = QStringLiteral("UNITTEST");
    SelfTestCatalogue::Register(
        QStringLiteral("TestCStringNumero"), suite, [] { return new TestCStringNumero; });
    SelfTestCatalogue::Register(
        QStringLiteral("TestCDecimal"), suite, [] { return new TestCDecimal; });
    SelfTestCatalogue::Register(
        QStringLiteral("TestCArrotonda"), suite, [] { return new TestCArrotonda; });
}
