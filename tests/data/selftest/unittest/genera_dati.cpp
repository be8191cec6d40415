// Writes the generated test data of the self-test package once; the files are
// committed. Built on demand (target korvel_selftest_genera_dati) and run with
// the package's unittest folder as its argument:
//   - base/file_calcola_md5.ac2: a double-entry document saved with the .ac2
//     writer; the MD5 self-test holds its digest;
//   - system/*_expectedresult.*: what XmlToJson makes of the inputs beside them.
#include "base/convert/convertertobase.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/tipofileapp.h"
#include "base/table/kdtabdati.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/contbase.h"
#include "system/xmltojson.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/strumentiprogramma.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The environment variable, read at run time, wins over the folder compiled in through the macro
// of the same name.
QString Cartella()
{
    const char *cartella = std::getenv("KORVEL_UNITTEST_DATI");
    return QString::fromLocal8Bit(cartella ? cartella : KORVEL_UNITTEST_DATI);
}

// A file that can't be opened and an empty one both give an empty string, so callers assert that
// the text is not empty.
QString Leggi(const QString &percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Replaces what the file held. False when it can't be opened or the write reports an error; the
// folder must already exist.
bool Scrivi(const QString &percorso, const QString &testo)
{
    QFile file(percorso);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(testo.toUtf8()) >= 0;
}

} // namespace

// Builds a small accounting in memory, saves it and prints the MD5 of the saved bytes. The digest
// is only printed: after a new run the value held by the self-test has to be brought into line
// with the new file.
TEST(GeneraDati, documento_md5)
{
    RegistraConvertitoriProgramma();
    korvel::StrumentiProgramma<> strumenti;
    contdoppiatest::ApplicazioniRegistrate applicazioni;
    ParametriNuovaCartella parametri(TipoFileApp(100, 100, TipoFileApp::VERSIONE_CORRENTE));
    // A fixed locale, so the document's language does not follow the machine it is generated on.
    parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
    KorCartella *documento = strumenti.mgr.CreaNuovaCartellaDialogo(parametri, false);
    ASSERT_NE(documento, nullptr);
    KDTabDati *conti = documento->GetDataUnit(ContBase::ID_TAB_CONTI);
    conti->RigheCancella(0, 0);
    // The opening balances add up to zero: 150.00 + 2500.00 = 2650.00 against -650.00 - 2000.00 =
    // -2650.00. Changing one amount needs a counterpart in another row.
    const struct
    {
        const char *conto;
        const char *descrizione;
        const char *apertura;
    } righe[] = {{"1000", "Cash", "150.00"},
                 {"1020", "Bank", "2500.00"},
                 {"2000", "Suppliers", "-650.00"},
                 {"2800", "Own capital", "-2000.00"}};
    for (const auto &r : righe) {
        TipoRiga riga;
        riga.CampoDatiSetString(CampiConti::Account, QLatin1String(r.conto));
        riga.CampoDatiSetString(CampiConti::Description, QLatin1String(r.descrizione));
        riga.CampoDatiSetString(CampiConti::Opening, QLatin1String(r.apertura));
        conti->GetRigaList(RigaList::IdListaBase).AppendRiga(riga, true);
    }
    const QString percorso = Cartella() + QStringLiteral("/base/file_calcola_md5.ac2");
    // Must come before SalvaFile, which is given a path inside this folder.
    QDir().mkpath(Cartella() + QStringLiteral("/base"));
    ASSERT_TRUE(documento->SalvaFile(percorso, false, false));
    strumenti.mgr.RilasciaCartella(documento, false);

    // Read back from disk after the document is released, so the digest covers exactly the bytes
    // that get committed.
    QFile file(percorso);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::printf("MD5 %s\n",
                QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5)
                    .toHex()
                    .toUpper()
                    .constData());
}

// Records what the converter produces now, in both directions, for input pairs 1 and 2. A changed
// conversion therefore changes the expected files on the next run, and the differences need
// reading before they are committed.
TEST(GeneraDati, risultati_xml_json)
{
    const QString cartella = Cartella() + QStringLiteral("/system/");
    for (int caso = 1; caso <= 2; ++caso) {
        const QString json =
            Leggi(cartella + QStringLiteral("test_jsontoxml%1_input.txt").arg(caso));
        // A missing input stops the run here, before an expected result is overwritten with the
        // conversion of nothing.
        ASSERT_FALSE(json.isEmpty());
        XmlToJson convertitore;
        // The seed the self-test sets, for the same attribute order.
        qSetGlobalQHashSeed(0);
        const QString xml = convertitore.jsonToXml(json);
        // -1 hands the seed back to Qt, so the fixed value applies to this one conversion only.
        qSetGlobalQHashSeed(-1);
        ASSERT_TRUE(Scrivi(
            cartella + QStringLiteral("test_jsontoxml%1_expectedresult.txt").arg(caso), xml));

        const QString ingresso =
            Leggi(cartella + QStringLiteral("test_xmltojson%1_input.xml").arg(caso));
        ASSERT_FALSE(ingresso.isEmpty());
        XmlToJson inverso;
        ASSERT_TRUE(
            Scrivi(cartella + QStringLiteral("test_xmltojson%1_expectedresult.xml").arg(caso),
                   inverso.xmlToJson(ingresso, QJsonDocument::Indented)));
    }
}
