// The structure a double-entry file gets when it is read or copied into a
// new file: the case of its account codes and its settings.
#include "korapp/doppiaba/contdoppia.h"

#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/rigalist.h"
#include "base/table/tipocolonna.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/statoblocco.h"
#include "system/carrotonda.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <QLocale>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace {

using contbasetest::T;
using contbasetest::Valori;
using journaltest::AmbienteFile;
using journaltest::Campi;

constexpr int CONTI = ContBase::ID_TAB_CONTI;
constexpr int MOV = ContBase::ID_TAB_MOVIMENTI;

QString U(const char *testo)
{
    return QString::fromUtf8(testo);
}

// A registered double-entry document of 2024 with the account-case option,
// holding lower-case codes as an older program or an import leaves them:
// two accounts in group "liq", "cap" subtracted from "tot", and two
// transactions between them.
KorCartella *NuovoMinuscolo(AmbienteFile &amb, bool contiMinuscolo)
{
    ParametriNuovaCartella parametri(T(100, 100));
    parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
    parametri.contiMinuscolo = contiMinuscolo;
    KorCartella *documento = amb.mgr.CreaNuovaCartellaDialogo(parametri, false);
    if (!documento)
        return nullptr;
    documento->GetParametri().arrotonda = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    ContDoppia *app = AmbienteFile::App(documento);
    app->datiBaseConta.dataInizio = U("20240101");
    app->datiBaseConta.dataFine = U("20241231");
    app->ScriviImpostazioni();
    // Without the empty row a new document starts with.
    for (const int id : {CONTI, MOV})
        documento->GetDataUnit(id)->GetRigaList(RigaList::IdListaBase).ClearRighe();
    for (const Campi &campi : {Campi{{1011, "kas"}, {1014, "liq"}, {1024, "100.00"}},
                               Campi{{1011, "bank"}, {1014, "liq"}},
                               Campi{{1010, "liq"}, {1014, "tot"}},
                               Campi{{1011, "cap"}, {1014, "-tot"}, {1024, "-100.00"}},
                               Campi{{1010, "tot"}}})
        AmbienteFile::Aggiungi(documento, CONTI, campi);
    AmbienteFile::Aggiungi(
        documento,
        MOV,
        {{1010, "20240105"}, {1350, "bank"}, {1351, "kas"}, {1352, "40.00"}});
    AmbienteFile::Aggiungi(
        documento, MOV, {{1010, "20240110"}, {1350, "kas"}, {1351, "cap"}, {1352, "5.00"}});
    app->Ricalcola();
    return documento;
}

// The codes of the accounts and transactions tables, one text per column.
QStringList Codici(const KorCartella *documento)
{
    return {Valori(documento, CONTI, 1011).join(U(",")),
            Valori(documento, CONTI, 1010).join(U(",")),
            Valori(documento, CONTI, 1014).join(U(",")),
            Valori(documento, MOV, 1350).join(U(",")),
            Valori(documento, MOV, 1351).join(U(","))};
}

// Whether typed text in the column goes upper case.
bool Maiuscolo(const KorCartella *documento, int idTabella, int ncd)
{
    const KDTabDati *tabella = documento->GetDataUnit(idTabella);
    return tabella->GetListaViste().GetCampi().GetColonnaByNcd(ncd).GetDefCampo().maiuscolo;
}

// Puts the code columns in upper case without touching the setting or the
// codes, as a file whose columns were left so by an older program.
void ColonneMaiuscole(KorCartella *documento)
{
    for (const auto &[idTabella, ncd] : {std::pair{CONTI, 1011}, {CONTI, 1014}, {MOV, 1350}}) {
        KDTabDati *tabella = documento->GetDataUnit(idTabella);
        ListaViste viste = tabella->GetListaViste();
        viste.SetAttributoColonna(ncd, TipoColonna::ATTR_MAIUSCOLO, U("1"));
        tabella->SetListaViste(viste);
    }
}

// Balances of kas, bank, liq, cap and tot: "cap" is subtracted from "tot".
const QStringList kSaldi = {U("65.00"), U("40.00"), U("105.00"), U("-105.00"), U("210.00")};

const QStringList kMinuscoli = {U("kas,bank,,cap,"),
                                U(",,liq,,tot"),
                                U("liq,liq,tot,-tot,"),
                                U("bank,kas"),
                                U("kas,cap")};
const QStringList kMaiuscoli = {U("KAS,BANK,,CAP,"),
                                U(",,LIQ,,TOT"),
                                U("LIQ,LIQ,TOT,-TOT,"),
                                U("BANK,KAS"),
                                U("KAS,CAP")};

struct CasoLettura
{
    const char *nome;
    bool contiMinuscolo;
    void (*prepara)(KorCartella *); // before saving, or null
};

class ContDoppiaLettura : public ::testing::TestWithParam<CasoLettura>
{};

// Reading never changes the codes: the file reopens as it was saved, with
// the same balances. A file that allows lower-case codes has its code
// columns out of upper case; one that does not keeps them upper case.
TEST_P(ContDoppiaLettura, account_case_applied_on_reading)
{
    const CasoLettura &c = GetParam();
    AmbienteFile amb;
    KorCartella *documento = NuovoMinuscolo(amb, c.contiMinuscolo);
    ASSERT_NE(documento, nullptr);
    const QStringList saldi = Valori(documento, CONTI, 1025);
    ASSERT_EQ(saldi, kSaldi);
    if (c.prepara)
        c.prepara(documento);
    ASSERT_TRUE(amb.Salva(documento, U("minuscolo.ac2")));
    amb.mgr.RilasciaCartella(documento, false);

    KorCartella *letto = amb.Apri(U("minuscolo.ac2"));
    ASSERT_NE(letto, nullptr);
    ContDoppia *app = AmbienteFile::App(letto);
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(Codici(letto), kMinuscoli);
    EXPECT_EQ(app->datiBaseConta.conContiMinuscolo, c.contiMinuscolo);
    // A new file has only its account and group columns in upper case.
    EXPECT_EQ(Maiuscolo(letto, CONTI, 1011), !c.contiMinuscolo);
    EXPECT_EQ(Maiuscolo(letto, CONTI, 1014), !c.contiMinuscolo);
    EXPECT_FALSE(Maiuscolo(letto, MOV, 1350));

    // The settings rows hold what the application holds.
    app->datiBaseConta.conContiMinuscolo = !c.contiMinuscolo;
    app->LeggiImpostazioni();
    EXPECT_EQ(app->datiBaseConta.conContiMinuscolo, c.contiMinuscolo);

    app->Ricalcola();
    EXPECT_EQ(Valori(letto, CONTI, 1025), saldi);
    EXPECT_EQ(Codici(letto), kMinuscoli);
}

const CasoLettura kCasiLettura[] = {
    {"upper_case_file_keeps_its_codes", false, nullptr},
    {"lower_case_file", true, nullptr},
    {"lower_case_file_with_upper_case_columns", true, &ColonneMaiuscole},
};

INSTANTIATE_TEST_SUITE_P(Casi, ContDoppiaLettura, ::testing::ValuesIn(kCasiLettura),
                         korvel::NomiCasi(&CasoLettura::nome));

// A locked file keeps its codes and its lock.
TEST(ContDoppiaLetturaBloccata, locked_file_keeps_its_codes)
{
    AmbienteFile amb;
    KorCartella *documento = NuovoMinuscolo(amb, false);
    ASSERT_NE(documento, nullptr);
    ContDoppia *app = AmbienteFile::App(documento);
    ASSERT_TRUE(app->EseguiBloccoRegistrazioni(U("20241231"), U("Chiave")));
    ASSERT_TRUE(amb.Salva(documento, U("bloccato.ac2")));
    amb.mgr.RilasciaCartella(documento, false);

    KorCartella *letto = amb.Apri(U("bloccato.ac2"));
    ASSERT_NE(letto, nullptr);
    EXPECT_EQ(Codici(letto), kMinuscoli);
    StatoBlocco stato;
    EXPECT_TRUE(AmbienteFile::App(letto)->VerificaBlocco(stato));
    EXPECT_TRUE(stato.bloccoValido);
}

struct CasoSimile
{
    const char *nome;
    bool sorgenteMinuscolo;
    bool nuovoMinuscolo; // as the new-document dialog leaves it
    QStringList codici;
};

class ContDoppiaSimile : public ::testing::TestWithParam<CasoSimile>
{};

// A new file made from a lower-case one takes the source's option unless
// the new-document dialog changes it; lower-case codes then go upper case.
TEST_P(ContDoppiaSimile, new_file_carries_the_account_case)
{
    const CasoSimile &c = GetParam();
    AmbienteFile amb;
    const bool nuovoMinuscolo = c.nuovoMinuscolo;
    KorCartMgr::SetDialogoNuovaCartella([nuovoMinuscolo](ParametriNuovaCartella &parametri) {
        parametri.contiMinuscolo = nuovoMinuscolo;
        return true;
    });
    const auto ripristina = qScopeGuard([] { KorCartMgr::SetDialogoNuovaCartella({}); });
    KorCartella *documento = NuovoMinuscolo(amb, c.sorgenteMinuscolo);
    ASSERT_NE(documento, nullptr);

    KorCartella *nuovo =
        AmbienteFile::App(documento)->CreaNuovaCartellaSimile(ParametriNuovaCartella(T(100, 110)));
    ASSERT_NE(nuovo, nullptr);
    ContDoppia *app = AmbienteFile::App(nuovo);
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->datiBaseConta.conContiMinuscolo, c.nuovoMinuscolo);
    EXPECT_EQ(Codici(nuovo), c.codici);
    EXPECT_EQ(Maiuscolo(nuovo, CONTI, 1011), !c.nuovoMinuscolo);
    EXPECT_EQ(Maiuscolo(nuovo, MOV, 1350), !c.nuovoMinuscolo);
    EXPECT_EQ(Valori(nuovo, CONTI, 1025), kSaldi);
}

const CasoSimile kCasiSimile[] = {
    {"lower_case_source_keeps_its_option", true, true, kMinuscoli},
    {"option_switched_off_in_the_dialog", true, false, kMaiuscoli},
};

INSTANTIATE_TEST_SUITE_P(Casi, ContDoppiaSimile, ::testing::ValuesIn(kCasiSimile),
                         korvel::NomiCasi(&CasoSimile::nome));

} // namespace
