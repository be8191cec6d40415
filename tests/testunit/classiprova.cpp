/*
 * Gives the runner's tests small classes with known outcomes: a pass, a skip, a failed comparison,
 * announced values, an exception and a long wait. RegistraClassiProva must run before a filter can
 * find them; it stores a factory for each, so the objects are created on demand. The classes that
 * read a document share the path from FileSaldi, and ProvaFallita uses it in its second slot to
 * look for what its first one left open.
 */
#include "tests/testunit/classiprova.h"

#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/contbase.h"
#include "system/impostazioniinternazionali.h"
#include "testunit/scopedcartella.h"
#include "testunit/selftestcatalogue.h"
#include "testunit/testsuite.h"

#include <QtTest/QTest>

#include <stdexcept>

QString FileSaldi()
{
    return TestSuite::UnitTest()->GetTestDir() + QStringLiteral("unittest/test_saldi.ac2");
}

void ProvaSuperata::somma()
{
    // The runner's fixed settings are in place.
    QCOMPARE(ImpostazioniInternazionali::GetDecimalPoint(), QLatin1Char('.'));
    QCOMPARE(QLocale().name(), QStringLiteral("en_US"));
    emit addResult(QStringLiteral("42"), QStringLiteral("somma"), QStringLiteral("risultato"));
    QCOMPARE(40 + 2, 42);
}

void ProvaSuperata::saltata()
{
    QSKIP("not on this system");
}

void ProvaFallita::confronto()
{
    ScopedCartella cartella;
    KorCartella *korCartella = cartella.Open(FileSaldi(), QString(), false);
    // Logs the reason for the refusal first, since the QVERIFY below leaves the slot at once when
    // the document is null.
    if (!korCartella)
        qWarning("%s", qUtf8Printable(ToolMgr::GetCartMgr()->GetMotivoRifiuto()));
    QVERIFY(korCartella);
    // Fails by design. QCOMPARE returns from the slot, so the cartella object goes out of scope by
    // the same early exit a real failing test would take.
    QCOMPARE(QStringLiteral("uno"), QStringLiteral("due"));
}

void ProvaFallita::documentoRilasciato()
{
    // Qt Test calls the slots in the order of their declaration, so this one runs after confronto
    // has failed. A document still found here is released before the check, or it would stay open
    // for the classes that follow; afterwards the pointer is just tested for null.
    KorCartella *aperta = ToolMgr::GetCartMgr()->TrovaCartella(FileSaldi());
    if (aperta)
        ToolMgr::GetCartMgr()->RilasciaCartella(aperta, false);
    QVERIFY(!aperta);
}

void ProvaSaldi::saldi()
{
    ScopedCartella cartella;
    KorCartella *korCartella = cartella.Open(FileSaldi(), QString(), false);
    QVERIFY(korCartella);
    KDTabDati *conti = korCartella->GetDataUnit(ContBase::ID_TAB_CONTI);
    QVERIFY(conti);
    const RigaList &righe = conti->GetRigaList(RigaList::IdListaBase);
    int annunciati = 0;
    for (int i = 0; i < righe.Count(); ++i) {
        // Rows without an account have no key to announce under and don't count.
        const QString &conto = righe.At(i).CampoDatiGetRef(CampiConti::Account);
        if (conto.isEmpty())
            continue;
        emit addResult(righe.At(i).CampoDatiGetRef(CampiConti::Opening), QStringLiteral("balance"), conto);
        ++annunciati;
    }
    // Without this a table with no usable row would pass without having announced anything.
    QVERIFY(annunciati > 0);
}

void ProvaInterrotta::prima() {}

void ProvaInterrotta::interrotta()
{
    throw std::runtime_error("interrupted");
}

void ProvaInterrotta::dopo() {}

void ProvaLenta::prima() {}

void ProvaLenta::lenta()
{
    // qWait goes on processing events during the 60000 ms, unlike a plain sleep.
    QTest::qWait(60000);
}

void ProvaLenta::dopo() {}

void RegistraClassiProva()
{
    SelfTestCatalogue::Register(QStringLiteral("ProvaSuperata"), QStringLiteral("UNITTEST"),
                                [] { return new ProvaSuperata; });
    SelfTestCatalogue::Register(QStringLiteral("ProvaFallita"), QStringLiteral("UNITTEST"),
                                [] { return new ProvaFallita; });
    SelfTestCatalogue::Register(QStringLiteral("ProvaSaldi"), QStringLiteral("UNITTEST"),
                                [] { return new ProvaSaldi; });
    // This class and ProvaLenta are run only when named, so a run of the whole set neither breaks
    // off nor waits a minute.
    SelfTestCatalogue::Register(QStringLiteral("ProvaInterrotta"), QStringLiteral("UNITTEST"),
                                [] { return new ProvaInterrotta; }, SelfTestCatalogue::SU_RICHIESTA);
    SelfTestCatalogue::Register(QStringLiteral("ProvaLenta"), QStringLiteral("UNITTEST"),
                                [] { return new ProvaLenta; }, SelfTestCatalogue::SU_RICHIESTA);
}
