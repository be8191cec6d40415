/*
 * Exercises the locking of transactions: a lock numbers the dated rows up to a date, stores a
 * running amount and links the rows through chained hashes, and VerificaBlocco recomputes that
 * chain to find the first row that no longer fits. The tests go from the hash of a single row to
 * whole locks, later locks, edits of locked rows, passwords, unlocking, undo, and saving and
 * reopening a file. DocBlocco supplies a small document with known amounts, DocFixture a
 * recalculated one that can be saved. The last tests repeat the lock and the error check on cash
 * and income and expense files, and check what a recalculation does to copied lock fields.
 */
#include "base/document/controllopassword.h"
#include "base/document/korcartella.h"
#include "base/document/listainfo.h"
#include "base/document/storiaundo.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/contbase.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/contdoppia.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/korapp/doppiaba/contcassatestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/korapp/doppiaba/docduedivise.h"
#include "tests/support/casename.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <vector>

namespace {

using journaltest::Campi;
using journaltest::DocDoppia;

constexpr int MOV = ContBase::ID_TAB_MOVIMENTI;
constexpr int DATA = 1010;
constexpr int DESCRIZIONE = 1012;
constexpr int IMPORTO = 1352;
// NUMERO, PROGRESSIVO, IMPORTO_BLOCCO and HASH_RIGA are the fields a lock writes and
// RimuoviBloccoRiga empties; the constants above them are ordinary transaction fields.
constexpr int NUMERO = 1050;
constexpr int PROGRESSIVO = 1051;
constexpr int IMPORTO_BLOCCO = 1052;
constexpr int HASH_RIGA = 1053;

// U("") gives an empty string, and QString treats empty and null as equal, so expected lists match
// an unset field in either form.
QString U(const char *testo)
{
    return QString::fromUtf8(testo);
}

// Reads the rows as they are at the time of the call. Tests that compare before and after
// therefore keep a RigaList copy and pass it to journaltest::Colonna.
QStringList Colonna(const KDTabDati *tabella, int ncd)
{
    return journaltest::Colonna(tabella->GetRighe(), ncd);
}

// The new document's empty transaction row goes, so that indexes are the rows added.
void SvuotaMovimenti(const DocDoppia &doc)
{
    RigaList &righe = doc.Tabella(MOV)->GetRigaList(RigaList::IdListaBase);
    while (righe.Count() > 0)
        righe.RemoveAt(righe.Count() - 1);
}

// A double-entry document hashing with MD5, with five transactions: three
// before the lock date, one after it in their middle and one without date.
struct DocBlocco : DocDoppia
{
    DocBlocco()
    {
        cartella->GetParametri().hashMethod = 1;
        SvuotaMovimenti(*this);
        // A lock up to 20240131 takes the rows at indexes 0, 1 and 4, with running amounts 100.00,
        // 150.50 and 130.50. Index 2 joins only with a lock up to 20240331, and index 3 has no
        // date and is taken by neither.
        Aggiungi(MOV, {{DATA, "20240105"}, {DESCRIZIONE, "One"}, {IMPORTO, "100.00"}});
        Aggiungi(MOV, {{DATA, "20240110"}, {DESCRIZIONE, "Two"}, {IMPORTO, "50.50"}});
        Aggiungi(MOV, {{DATA, "20240301"}, {DESCRIZIONE, "Later"}, {IMPORTO, "7.00"}});
        Aggiungi(MOV, {{DESCRIZIONE, "No date"}, {IMPORTO, "1.00"}});
        Aggiungi(MOV, {{DATA, "20240120"}, {DESCRIZIONE, "Three"}, {IMPORTO, "-20.00"}});
    }
    KDTabDati *Mov() const { return Tabella(MOV); }
    // Starts from a new StatoBlocco at each call, so nothing from an earlier check carries over.
    // The return value is dropped because the tests read bloccoValido from the status.
    StatoBlocco Verifica() const
    {
        StatoBlocco stato;
        app->VerificaBlocco(stato);
        return stato;
    }
    // Gives the tests the messages raised by the lock methods through Messaggi(). As a member it
    // is constructed after the DocDoppia base and destroyed before it.
    contdoppiatest::StrumentiProva strumenti;
};

// Pinned digests: the UTF-16LE bytes of the texts through md5sum and
// sha256sum (Base64 without "=" for Sha2-256), computed outside the program.
struct CasoHash
{
    const char *nome;
    // Codes 0 and 1 both give MD5 and 4 gives Sha2-256; 3 is the code the tests use for an
    // unsupported method.
    int metodo;
    // The row hash is the first 8 characters of its digest. The progressive keeps the whole
    // digest, with a dot after each of the first three groups of 8 and the remainder in the
    // fourth: 8 characters for MD5, 19 for the 43 of Sha2-256.
    const char *hashRiga;
    const char *progressivo;
};

class HashRigaTest : public ::testing::TestWithParam<CasoHash>
{};

TEST_P(HashRigaTest, DigestsOfTheRowAndOfTheChainArePinned)
{
    const CasoHash &c = GetParam();
    DocDoppia doc;
    doc.cartella->GetParametri().hashMethod = c.metodo;
    // Content "20260110Test"; then lock number "1", amount "250.00" and no
    // incoming chain. Field 0 and the lock fields never enter the content.
    const TipoRiga riga = journaltest::Riga({{DATA, "20260110"},
                                             {DESCRIZIONE, "Test"},
                                             {NUMERO, "1"},
                                             {IMPORTO_BLOCCO, "250.00"},
                                             {PROGRESSIVO, "stale"},
                                             {HASH_RIGA, "stale"}});
    // In and out: on entry it carries the progressive of the previous locked row, on return the
    // one of this row. Empty stands for the start of the chain.
    QString progressivo;
    QString hashRiga;
    ASSERT_TRUE(doc.app->CalcolaHashRiga(
        {0, DATA, DESCRIZIONE, NUMERO, PROGRESSIVO, IMPORTO_BLOCCO, HASH_RIGA},
        riga,
        progressivo,
        hashRiga));
    EXPECT_EQ(hashRiga, U(c.hashRiga));
    EXPECT_EQ(progressivo, U(c.progressivo));
}

INSTANTIATE_TEST_SUITE_P(
    Metodi,
    HashRigaTest,
    ::testing::Values(
        // md5("20260110Test") bb548f3b..., md5("20260110Test1250.00") a47d0abf8f78c63505a87a08ef9463b1
        CasoHash{"Md5", 1, "bb548f3b", "a47d0abf.8f78c635.05a87a08.ef9463b1"},
        CasoHash{"Md5AsCode0", 0, "bb548f3b", "a47d0abf.8f78c635.05a87a08.ef9463b1"},
        // sha256 EGAcoJzE..., ovcMTOZ3vsSj9zfNcXFMnQ+5tDFRaSb7eNXULQMIgu8
        CasoHash{"Sha2_256", 4, "EGAcoJzE", "ovcMTOZ3.vsSj9zfN.cXFMnQ+5.tDFRaSb7eNXULQMIgu8"}),
    korvel::NomiCasi(&CasoHash::nome));

TEST(HashRiga, ChainsOnTheIncomingProgressive)
{
    DocDoppia doc;
    doc.cartella->GetParametri().hashMethod = 1;
    const TipoRiga riga = journaltest::Riga(
        {{DATA, "20260115"}, {DESCRIZIONE, "Second"}, {NUMERO, "2"}, {IMPORTO_BLOCCO, "300.00"}});
    // The progressive that the Md5 case above yields, so the two rows form a chain of two. The
    // dots are part of the text that is hashed.
    QString progressivo = U("a47d0abf.8f78c635.05a87a08.ef9463b1");
    QString hashRiga;
    // NUMERO and IMPORTO_BLOCCO are not in the field list, yet "2" and "300.00" enter the chain
    // digest: they are taken from the row itself, after the content.
    ASSERT_TRUE(doc.app->CalcolaHashRiga({DATA, DESCRIZIONE}, riga, progressivo, hashRiga));
    // md5("20260115Second") and md5("20260115Second2300.00a47d0abf.8f78c635.05a87a08.ef9463b1")
    EXPECT_EQ(hashRiga, U("8b6cd65d"));
    EXPECT_EQ(progressivo, U("837b6aee.f2e9de3a.61a6cc25.37fb9baa"));
}

TEST(HashRiga, UnsupportedMethodEmptiesBothAndFails)
{
    DocDoppia doc;
    doc.cartella->GetParametri().hashMethod = 3;
    // Both strings start filled, so the test can tell emptied results from results that were never
    // touched.
    QString progressivo = U("x");
    QString hashRiga = U("y");
    EXPECT_FALSE(doc.app->CalcolaHashRiga(
        {DATA}, journaltest::Riga({{DATA, "20240101"}}), progressivo, hashRiga));
    EXPECT_TRUE(progressivo.isEmpty());
    EXPECT_TRUE(hashRiga.isEmpty());
}

TEST(HashRiga, BalanceColumnOfADoubleEntryFileStaysOut)
{
    DocDoppia doc;
    doc.cartella->GetParametri().hashMethod = 1;
    // Field 1362 is listed for hashing and differs between the two calls, 10.00 and then 99.00.
    // Equal results show that it is skipped even when asked for.
    TipoRiga riga = journaltest::Riga({{DATA, "20240101"}, {1362, "10.00"}});
    QString p1, h1, p2, h2;
    doc.app->CalcolaHashRiga({DATA, 1362}, riga, p1, h1);
    riga.CampoDatiSetString(1362, U("99.00"));
    // p2 is separate from p1 and still empty here; reusing p1 would chain the second hash on the
    // first and make the results differ.
    doc.app->CalcolaHashRiga({DATA, 1362}, riga, p2, h2);
    EXPECT_EQ(p1, p2);
    EXPECT_EQ(h1, h2);
}

TEST(BloccaRegistrazioni, LocksTheDatedRowsUpToTheDateInTableOrder)
{
    DocBlocco doc;
    ASSERT_TRUE(doc.app->EseguiBloccoRegistrazioni(U("20240131"), QString()));
    KDTabDati *mov = doc.Mov();
    // Numbers are given to the rows in range only, so index 4 gets 3 although two unlocked rows
    // stand before it.
    EXPECT_EQ(Colonna(mov, NUMERO), (QStringList{U("1"), U("2"), U(""), U(""), U("3")}));
    // 100.00, then 100.00 + 50.50 = 150.50, then 150.50 - 20.00 = 130.50. The 7.00 of the later
    // row must not enter the sum.
    EXPECT_EQ(Colonna(mov, IMPORTO_BLOCCO),
              (QStringList{U("100.00"), U("150.50"), U(""), U(""), U("130.50")}));
    const QRegularExpression riga(U("^[0-9a-f]{8}$"));
    const QRegularExpression progressivo(U("^[0-9a-f]{8}(\\.[0-9a-f]{8}){3}$"));
    for (int r : {0, 1, 4}) {
        const TipoRiga &t = mov->GetRighe().At(r);
        EXPECT_TRUE(riga.match(t.CampoDatiGetRef(HASH_RIGA)).hasMatch()) << r;
        // MD5 gives 32 hexadecimal digits; with three dots between the four groups that makes 35
        // characters.
        EXPECT_EQ(t.CampoDatiGetRef(PROGRESSIVO).size(), 35) << r;
        EXPECT_TRUE(progressivo.match(t.CampoDatiGetRef(PROGRESSIVO)).hasMatch()) << r;
        // protezione 2 marks a row as locked and 0 as free, and other methods rely on it:
        // RimuoviBloccoRiga refuses a row with 2.
        EXPECT_EQ(t.protezione, 2) << r;
    }
    EXPECT_EQ(mov->GetRighe().At(2).protezione, 0);
    EXPECT_EQ(mov->GetRighe().At(3).protezione, 0);
    EXPECT_EQ(doc.app->datiBaseConta.bloccoRegistrazioniData, U("20240131"));

    const StatoBlocco stato = doc.Verifica();
    EXPECT_TRUE(stato.bloccoUsato);
    EXPECT_TRUE(stato.bloccoValido);
    EXPECT_EQ(stato.ultimoNumero, 3);
    // The status reports the date of the last locked row, 20 January, while the document stores
    // the date that was asked for, 31 January.
    EXPECT_EQ(stato.ultimaData, U("20240120"));
    EXPECT_EQ(stato.ultimoImporto, U("130.50"));
    EXPECT_EQ(stato.ultimoHashProgressivo, mov->GetRighe().At(4).CampoDatiGetRef(PROGRESSIVO));
}

TEST(BloccaRegistrazioni, ALaterLockContinuesNumberAndChain)
{
    DocBlocco doc;
    ASSERT_TRUE(doc.app->BloccaRegistrazioni(U("20240131"), QString()));
    ASSERT_TRUE(doc.app->EseguiBloccoRegistrazioni(U("20240331"), QString()));
    // Numbers follow the order of locking, not the table: index 2 gets 4 although it stands above
    // the row with number 3.
    EXPECT_EQ(Colonna(doc.Mov(), NUMERO), (QStringList{U("1"), U("2"), U("4"), U(""), U("3")}));
    // Goes on from the last locked amount in number order: 130.50 + 7.00 = 137.50.
    EXPECT_EQ(doc.Mov()->GetRighe().At(2).CampoDatiGetRef(IMPORTO_BLOCCO), U("137.50"));
    const StatoBlocco stato = doc.Verifica();
    EXPECT_TRUE(stato.bloccoValido);
    EXPECT_EQ(stato.ultimoNumero, 4);
}

TEST(BloccaRegistrazioni, ZeroRunningAmountIsEmptyAndALongOneIsKept)
{
    DocDoppia doc;
    doc.cartella->GetParametri().hashMethod = 1;
    contdoppiatest::StrumentiProva strumenti;
    SvuotaMovimenti(doc);
    doc.Aggiungi(MOV, {{DATA, "20240105"}, {IMPORTO, "10.00"}});
    doc.Aggiungi(MOV, {{DATA, "20240106"}, {IMPORTO, "-10.00"}});
    // An odd whole number above 2 to the power of 53, which a double cannot hold exactly. The
    // expected amounts come out only if the running sum is kept with more precision than that.
    doc.Aggiungi(MOV, {{DATA, "20240107"}, {IMPORTO, "12345678901234567.00"}});
    ASSERT_TRUE(doc.app->BloccaRegistrazioni(U("20240131"), QString()));
    const KDTabDati *mov = doc.Tabella(MOV);
    // 10.00 - 10.00 leaves zero, stored as an empty field. The third row then starts again from
    // zero, so its running amount equals its own amount.
    EXPECT_EQ(Colonna(mov, IMPORTO_BLOCCO),
              (QStringList{U("10.00"), U(""), U("12345678901234567.00")}));
    // 20 characters: stored whole, so the next lock goes on from it.
    doc.Aggiungi(MOV, {{DATA, "20240201"}, {IMPORTO, "1.00"}});
    ASSERT_TRUE(doc.app->BloccaRegistrazioni(U("20240229"), QString()));
    EXPECT_EQ(mov->GetRighe().At(3).CampoDatiGetRef(IMPORTO_BLOCCO), U("12345678901234568.00"));
    StatoBlocco stato;
    // Verification has to treat the empty amount of the second row the way the lock did, or the
    // chain would break at number 2.
    EXPECT_TRUE(doc.app->VerificaBlocco(stato));
}

TEST(BloccaRegistrazioni, SameDateChangesNothingOrOnlyThePassword)
{
    DocBlocco doc;
    ASSERT_TRUE(doc.app->BloccaRegistrazioni(U("20240131"), QString()));
    const RigaList prima = doc.Mov()->GetRighe();
    // The undo count is the evidence that a repeated lock with the same date and no password
    // leaves no step behind.
    const int passi = doc.cartella->GetStoriaUndo()->GetNumeroUndo();

    // The two methods answer differently to an unchanged date: EseguiBloccoRegistrazioni counts it
    // as done, BloccaRegistrazioni returns false because there was nothing to lock.
    EXPECT_TRUE(doc.app->EseguiBloccoRegistrazioni(U("20240131"), QString()));
    EXPECT_FALSE(doc.app->BloccaRegistrazioni(U("20240131"), QString()));
    EXPECT_EQ(doc.cartella->GetStoriaUndo()->GetNumeroUndo(), passi);
    EXPECT_FALSE(doc.app->HasPasswordBlocco());

    EXPECT_TRUE(doc.app->EseguiBloccoRegistrazioni(U("20240131"), U("Segreto")));
    EXPECT_TRUE(doc.app->HasPasswordBlocco());
    // Adding a password to an existing lock leaves the chain as it was; the progressives must
    // equal those copied before.
    EXPECT_EQ(Colonna(doc.Mov(), PROGRESSIVO), journaltest::Colonna(prima, PROGRESSIVO));
    EXPECT_FALSE(doc.app->BloccaRegistrazioni(U("20240131"), U("Segreto")));
}

TEST(BloccaRegistrazioni, AnEarlierDateIsRefused)
{
    DocBlocco doc;
    ASSERT_TRUE(doc.app->BloccaRegistrazioni(U("20240131"), QString()));
    EXPECT_FALSE(doc.app->BloccaRegistrazioni(U("20240110"), QString()));
    // BloccaRegistrazioni refuses an earlier date without a message; it is
    // EseguiBloccoRegistrazioni that reports it. The order of the two calls matters, since
    // messages accumulate.
    EXPECT_TRUE(doc.strumenti.Messaggi().isEmpty());
    EXPECT_FALSE(doc.app->EseguiBloccoRegistrazioni(U("20240110"), QString()));
    EXPECT_EQ(doc.strumenti.Messaggi(),
              QStringList{ContaMsg(ContaMsg::BLOCCO_DATANONVALIDA).GetText()});
}

TEST(BloccaRegistrazioni, UnsupportedHashMethodRefusesWithAMessage)
{
    DocBlocco doc;
    doc.cartella->GetParametri().hashMethod = 3;
    EXPECT_FALSE(doc.app->BloccaRegistrazioni(U("20240131"), QString()));
    // Joining the column gives an empty string only if no row has a number, so the refusal came
    // before any row was written.
    EXPECT_EQ(Colonna(doc.Mov(), NUMERO).join(QString()), QString());
    EXPECT_EQ(doc.strumenti.Messaggi(),
              QStringList{ContaMsg(ContaMsg::BLOCCO_ALGORITMOHASHNONSUPPORTATO).GetText()});
}

TEST(BloccaRegistrazioni, TransactionErrorsRefuseTheLock)
{
    DocBlocco doc;
    // Dated inside the lock range, so the error check has to stop on it. It becomes index 5, after
    // the five rows of DocBlocco, and is the row that gets marker 2 below.
    doc.Aggiungi(MOV, {{DATA, "20240111"}, {1350, "9999"}, {IMPORTO, "5.00"}});
    EXPECT_FALSE(doc.app->EseguiBloccoRegistrazioni(U("20240131"), QString()));
    EXPECT_TRUE(
        doc.strumenti.Messaggi().contains(ContaMsg(ContaMsg::BLOCCO_TROVATIERRORI).GetText()));
    EXPECT_EQ(doc.Mov()->GetMarcatoreRiga(5), 2);
    EXPECT_TRUE(doc.app->datiBaseConta.bloccoRegistrazioniData.isEmpty());
}

TEST(BloccaRegistrazioni, ABrokenLockRefusesTheNextOne)
{
    DocBlocco doc;
    ASSERT_TRUE(doc.app->BloccaRegistrazioni(U("20240131"), QString()));
    // Writes straight to the stored row, past the protection. The next lock verifies the existing
    // chain first and refuses, because new rows would otherwise be linked to a chain that no
    // longer verifies.
    doc.Mov()->GetRigaList(RigaList::IdListaBase).At(0).CampoDatiSetString(DESCRIZIONE, U("x"));
    EXPECT_FALSE(doc.app->EseguiBloccoRegistrazioni(U("20240331"), QString()));
    EXPECT_TRUE(
        doc.strumenti.Messaggi().contains(ContaMsg(ContaMsg::BLOCCO_ULTIMONONVALIDO).GetText()));
}

// Edits of a locked row, straight in the stored rows.
struct CasoModifica
{
    const char *nome;
    int riga; // row index (table order)
    int ncd;  // field changed
    const char *valore;
    int ultimoNumero; // last number that still verifies
};

class ModificaBloccataTest : public ::testing::TestWithParam<CasoModifica>
{};

// A failing row leaves ultimoNumero at the number before it, with -1 when the first row itself
// fails. -2 means that the numbers are not an unbroken series from 1, so no row was counted as
// verified.
TEST_P(ModificaBloccataTest, BreaksTheChainAtTheRowsNumber)
{
    const CasoModifica &c = GetParam();
    DocBlocco doc;
    ASSERT_TRUE(doc.app->BloccaRegistrazioni(U("20240131"), QString()));
    doc.Mov()->GetRigaList(RigaList::IdListaBase).At(c.riga).CampoDatiSetString(c.ncd, U(c.valore));
    const StatoBlocco stato = doc.Verifica();
    EXPECT_TRUE(stato.bloccoUsato);
    EXPECT_FALSE(stato.bloccoValido);
    EXPECT_EQ(stato.ultimoNumero, c.ultimoNumero);
}

// NewFieldOnThird fills a field that was empty when the row was locked, and that alone changes the
// content. NumberDoubled leaves the numbers 1, 2 and 2, hence -2 instead of the last good number.
INSTANTIATE_TEST_SUITE_P(
    Campi,
    ModificaBloccataTest,
    ::testing::Values(CasoModifica{"DescriptionOfFirst", 0, DESCRIZIONE, "changed", -1},
                      CasoModifica{"AmountOfSecond", 1, IMPORTO, "50.51", 1},
                      CasoModifica{"NewFieldOnThird", 4, 1026, "note", 2},
                      CasoModifica{"RunningAmountOfSecond", 1, IMPORTO_BLOCCO, "150.51", 1},
                      CasoModifica{"LineHashOfThird", 4, HASH_RIGA, "00000000", 2},
                      CasoModifica{"NumberDoubled", 4, NUMERO, "2", -2}),
    korvel::NomiCasi(&CasoModifica::nome));

TEST(VerificaBlocco, DeletingALockedRowFailsBeforeAnyNumber)
{
    DocBlocco doc;
    ASSERT_TRUE(doc.app->BloccaRegistrazioni(U("20240131"), QString()));
    // Index 1 carries number 2, so 1 and 3 remain. The gap is found from the numbers, although the
    // first row on its own would still verify.
    doc.Mov()->GetRigaList(RigaList::IdListaBase).RemoveAt(1);
    const StatoBlocco stato = doc.Verifica();
    EXPECT_FALSE(stato.bloccoValido);
    EXPECT_EQ(stato.ultimoNumero, -2);
}

TEST(VerificaBlocco, WithoutLockLeavesTheStatusAlone)
{
    DocBlocco doc;
    // Without a lock these are the initial values of the status: valid, not used and -2. A caller
    // that needs to know whether a lock exists must look at bloccoUsato, since bloccoValido is
    // true here as well.
    StatoBlocco stato;
    EXPECT_TRUE(doc.app->VerificaBlocco(stato));
    EXPECT_FALSE(stato.bloccoUsato);
    EXPECT_TRUE(stato.bloccoValido);
    EXPECT_EQ(stato.ultimoNumero, -2);
}

TEST(PasswordBlocco, KeepsItsCaseAndIsStoredAsAVerifier)
{
    DocBlocco doc;
    ASSERT_TRUE(doc.app->BloccaRegistrazioni(U("20240131"), U("Segreto")));
    const QString &memorizzato = doc.app->datiBaseConta.bloccoRegistrazioniPw;
    EXPECT_TRUE(memorizzato.startsWith(U("pbkdf2-sha256$")));
    EXPECT_FALSE(memorizzato.contains(U("Segreto")));
    EXPECT_TRUE(doc.app->HasPasswordBlocco());
    EXPECT_TRUE(doc.app->VerificaPasswordBlocco(U("Segreto")));
    EXPECT_FALSE(doc.app->VerificaPasswordBlocco(U("SEGRETO")));
    // An empty password does not match once one has been set.
    EXPECT_FALSE(doc.app->VerificaPasswordBlocco(QString()));
}

TEST(PasswordBlocco, AnOlderPlainValueMatchesUnchangedAndIsConvertedOnWrite)
{
    const std::unique_ptr<KorCartella> cartella = contdoppiatest::CreaDocDueDivise();
    auto *app = static_cast<ContDoppia *>(cartella->GetApplicazione());
    // Puts the plain text directly in the member, as an older file would hold it; nothing converts
    // it until the base data are written.
    app->datiBaseConta.bloccoRegistrazioniPw = U("Vecchia");
    EXPECT_TRUE(app->VerificaPasswordBlocco(U("Vecchia")));
    EXPECT_FALSE(app->VerificaPasswordBlocco(U("VECCHIA")));
    cartella->ScriviDatiBase();
    QString scritto;
    ASSERT_TRUE(cartella->LeggiImpostazione(
        &scritto, U("CONTADATIBASE"), U("PERIODOCONTA"), U("BloccoRegistrazioni_Pw")));
    EXPECT_TRUE(ControlloPassword::IsValoreControllo(scritto));
    // Writing converts the member in memory too, so the document and its stored setting do not
    // drift apart.
    EXPECT_EQ(app->datiBaseConta.bloccoRegistrazioniPw, scritto);
    EXPECT_TRUE(app->VerificaPasswordBlocco(U("Vecchia")));
    EXPECT_FALSE(app->VerificaPasswordBlocco(U("VECCHIA")));
}

TEST(SbloccaRegistrazioni, MovesTheDateBackAndUnlocksTheLaterRows)
{
    DocBlocco doc;
    ASSERT_TRUE(doc.app->BloccaRegistrazioni(U("20240131"), QString()));
    ASSERT_TRUE(doc.app->BloccaRegistrazioni(U("20240331"), U("pw")));
    // The lock already ends on this date, so there is nothing after it to unlock and the call
    // returns false.
    EXPECT_FALSE(doc.app->SbloccaRegistrazioni(U("20240331"), true));
    ASSERT_TRUE(doc.app->SbloccaRegistrazioni(U("20240131"), true));
    // Only number 4, dated 1 March, is released. Numbers 1 to 3 stay as an unbroken series, and
    // the remaining chain still verifies.
    EXPECT_EQ(Colonna(doc.Mov(), NUMERO), (QStringList{U("1"), U("2"), U(""), U(""), U("3")}));
    EXPECT_EQ(doc.Mov()->GetRighe().At(2).protezione, 0);
    EXPECT_EQ(doc.app->datiBaseConta.bloccoRegistrazioniData, U("20240131"));
    EXPECT_TRUE(doc.app->HasPasswordBlocco());
    EXPECT_TRUE(doc.Verifica().bloccoValido);
}

TEST(SbloccaRegistrazioni, ADateOnOrBeforeTheOpeningRemovesTheWholeLock)
{
    // The first day of the period, a day before it and an empty date all remove the lock whole,
    // along with date and password. Each date gets its own document because the lock is gone
    // afterwards.
    for (const char *data : {"20240101", "20231231", ""}) {
        DocBlocco doc;
        ASSERT_TRUE(doc.app->BloccaRegistrazioni(U("20240131"), U("pw")));
        ASSERT_TRUE(doc.app->SbloccaRegistrazioni(U(data), false)) << data;
        EXPECT_EQ(Colonna(doc.Mov(), NUMERO).join(QString()), QString()) << data;
        EXPECT_TRUE(doc.app->datiBaseConta.bloccoRegistrazioniData.isEmpty());
        EXPECT_FALSE(doc.app->HasPasswordBlocco());
    }
}

TEST(SbloccaRegistrazioni, RefusesADateThatSplitsTheLockOrder)
{
    DocBlocco doc;
    ASSERT_TRUE(doc.app->BloccaRegistrazioni(U("20240131"), QString()));
    // Rows 1 (10 Jan) and 3 (20 Jan) stay, row 2 would go: numbers out of date order.
    doc.Mov()->GetRigaList(RigaList::IdListaBase).At(1).CampoDatiSetString(DATA, U("20240125"));
    // Cutting here would leave the numbers 1 and 3, the same gap that makes VerificaBlocco report
    // -2, so the call refuses and keeps the lock date.
    EXPECT_FALSE(doc.app->SbloccaRegistrazioni(U("20240122"), true));
    EXPECT_EQ(doc.app->datiBaseConta.bloccoRegistrazioniData, U("20240131"));
    ASSERT_EQ(doc.strumenti.Messaggi().size(), 1);
    // Only the beginning is compared, because the message may go on after the fixed text.
    EXPECT_TRUE(doc.strumenti.Messaggi().at(0).startsWith(
        ContaMsg(ContaMsg::SBLOCCO_DATANONVALIDA).GetText()));
}

TEST(RimuoviBloccoRiga, ClearsOnlyRowsThatAreNotLocked)
{
    DocDoppia doc;
    TipoRiga copia = journaltest::Riga({{DATA, "20240101"},
                                        {NUMERO, "4"},
                                        {IMPORTO_BLOCCO, "1.00"},
                                        {PROGRESSIVO, "p"},
                                        {HASH_RIGA, "h"}});
    // Copied before protezione changes, so both rows hold the same fields and differ only in their
    // protection.
    TipoRiga bloccata = copia;
    bloccata.protezione = 2;
    EXPECT_FALSE(doc.app->RimuoviBloccoRiga(bloccata));
    EXPECT_EQ(bloccata.CampoDatiGetRef(NUMERO), U("4"));
    EXPECT_TRUE(doc.app->RimuoviBloccoRiga(copia));
    for (int ncd : {NUMERO, IMPORTO_BLOCCO, PROGRESSIVO, HASH_RIGA})
        EXPECT_TRUE(copia.CampoDatiGetRef(ncd).isEmpty()) << ncd;
    EXPECT_EQ(copia.CampoDatiGetRef(DATA), U("20240101"));
    // The fields are already empty, so the second call returns false: the result tells whether
    // something was cleared.
    EXPECT_FALSE(doc.app->RimuoviBloccoRiga(copia));
}

TEST(AggiungiInfoBlocco, ShowsTheLockRowsOnlyWhenUsed)
{
    DocBlocco doc;
    ListaInfo senza(doc.cartella.get());
    doc.app->AggiungiInfoBlocco(&senza, doc.Verifica(), false);
    ASSERT_TRUE(doc.app->BloccaRegistrazioni(U("20240131"), U("pw")));
    ListaInfo con(doc.cartella.get());
    // Two things differ from the first list: the lock is now in use and the last argument is true.
    // Together they account for the 15 extra rows.
    doc.app->AggiungiInfoBlocco(&con, doc.Verifica(), true);
    // Empty row, title, "used"; then seven rows more, and eight of the base section.
    EXPECT_EQ(con.GetRighe().Count(), senza.GetRighe().Count() + 7 + 8);
}

// The recalculation fixture through the file road.
struct DocFixture
{
    DocFixture()
        : cartella(contdoppiatest::CreaDocDueDivise())
        , app(static_cast<ContDoppia *>(cartella->GetApplicazione()))
    {
        cartella->GetParametri().hashMethod = 4;
        app->Ricalcola();
    }
    // The order of the members matters: they are constructed as declared, so app can be taken from
    // cartella, and the environment outlives the document at destruction.
    journaltest::AmbienteFile ambiente;
    std::unique_ptr<KorCartella> cartella;
    ContDoppia *app;
};

TEST(BloccoFile, SurvivesSaveReopenAndRecalculation)
{
    DocFixture doc;
    ASSERT_TRUE(doc.app->EseguiBloccoRegistrazioni(U("20261231"), U("Chiave")));
    ASSERT_TRUE(doc.ambiente.Salva(doc.cartella.get(), U("blocco.ac2")));
    KorCartella *letto = doc.ambiente.Apri(U("blocco.ac2"));
    ASSERT_NE(letto, nullptr);
    ContDoppia *app = journaltest::AmbienteFile::App(letto);
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->datiBaseConta.bloccoRegistrazioniData, U("20261231"));
    EXPECT_TRUE(app->VerificaPasswordBlocco(U("Chiave")));
    // Recalculating the reopened document must not alter any hashed field, otherwise the
    // verification below would fail on untouched rows.
    app->Ricalcola();
    StatoBlocco stato;
    EXPECT_TRUE(app->VerificaBlocco(stato));
    EXPECT_EQ(stato.ultimoNumero, 3);
    EXPECT_EQ(letto->GetDataUnit(MOV)->GetRighe().At(1).protezione, 2);
}

TEST(BloccoFile, EditingALockedRowBreaksTheChainAtItsNumber)
{
    DocFixture doc;
    ASSERT_TRUE(doc.app->BloccaRegistrazioni(U("20261231"), QString()));
    RigaList &righe = doc.cartella->GetDataUnit(MOV)->GetRigaList(RigaList::IdListaBase);
    int riga = -1;
    for (int i = 0; i < righe.Count(); ++i) {
        if (righe.At(i).CampoDatiGetRef(NUMERO) == U("2"))
            riga = i;
    }
    // Stops the test if no row has number 2, before -1 could be used as an index.
    ASSERT_GE(riga, 0);
    righe.At(riga).CampoDatiSetString(1371, U("501.00"));
    StatoBlocco stato;
    EXPECT_FALSE(doc.app->VerificaBlocco(stato));
    EXPECT_EQ(stato.ultimoNumero, 1);
}

TEST(BloccoFile, UndoRestoresTheRowsAndBothSettings)
{
    DocFixture doc;
    ASSERT_TRUE(doc.app->BloccaRegistrazioni(U("20260112"), U("Prima")));
    const RigaList prima = doc.cartella->GetDataUnit(MOV)->GetRighe();
    // A copy, not a reference: the next lock replaces the member, and the old text is needed for
    // the comparison after the undo.
    const QString pwPrima = doc.app->datiBaseConta.bloccoRegistrazioniPw;

    ASSERT_TRUE(doc.app->BloccaRegistrazioni(U("20261231"), U("Dopo")));
    // A single step takes back rows, date and password together. If they were separate steps, one
    // Annulla would leave rows and settings out of agreement.
    ASSERT_TRUE(doc.cartella->GetStoriaUndo()->Annulla());
    const KDTabDati *mov = doc.cartella->GetDataUnit(MOV);
    for (int ncd : {NUMERO, IMPORTO_BLOCCO, PROGRESSIVO, HASH_RIGA})
        EXPECT_EQ(Colonna(mov, ncd), journaltest::Colonna(prima, ncd)) << ncd;
    EXPECT_EQ(mov->GetRighe().At(2).protezione, 0);
    EXPECT_EQ(doc.app->datiBaseConta.bloccoRegistrazioniData, U("20260112"));
    EXPECT_EQ(doc.app->datiBaseConta.bloccoRegistrazioniPw, pwPrima);

    // A null date removes the whole lock, so this undo has to bring back numbers, protection, date
    // and password from nothing.
    ASSERT_TRUE(doc.app->SbloccaRegistrazioni(QString(), true));
    ASSERT_TRUE(doc.cartella->GetStoriaUndo()->Annulla());
    EXPECT_EQ(Colonna(mov, NUMERO), journaltest::Colonna(prima, NUMERO));
    EXPECT_EQ(mov->GetRighe().At(1).protezione, 2);
    EXPECT_EQ(doc.app->datiBaseConta.bloccoRegistrazioniData, U("20260112"));
    EXPECT_TRUE(doc.app->VerificaPasswordBlocco(U("Prima")));
    StatoBlocco stato;
    EXPECT_TRUE(doc.app->VerificaBlocco(stato));
}

TEST(BloccoFile, ALockedFileSavedAsAnOlderVersionStillVerifies)
{
    DocFixture doc;
    ASSERT_TRUE(doc.app->BloccaRegistrazioni(U("20261231"), QString()));
    // The versions change after the rows were locked. Neither saving under the older version nor
    // recalculating after reopening may touch what the hashes cover.
    doc.cartella->SetVersioneCreazione(U("5.0.0"));
    doc.cartella->SetVersioneUltimoSalvataggio(U("5.0.0"));
    ASSERT_TRUE(doc.ambiente.Salva(doc.cartella.get(), U("vecchio.ac2")));
    KorCartella *letto = doc.ambiente.Apri(U("vecchio.ac2"));
    ASSERT_NE(letto, nullptr);
    EXPECT_EQ(letto->GetVersioneCreazione(), U("5.0.0"));
    ContDoppia *app = journaltest::AmbienteFile::App(letto);
    ASSERT_NE(app, nullptr);
    app->Ricalcola();
    StatoBlocco stato;
    EXPECT_TRUE(app->VerificaBlocco(stato));
    EXPECT_EQ(stato.ultimoNumero, 3);
}

// Extra amount columns by kind of file.
struct CasoExtra
{
    const char *nome;
    int gruppo;
    int numero;
    bool iva;
    bool divise;
    std::vector<int> colonne;
};

class ColonneExtraTest : public ::testing::TestWithParam<CasoExtra>
{};

TEST_P(ColonneExtraTest, AddsTheColumnsOfTheKindInOrder)
{
    const CasoExtra &c = GetParam();
    contbasetest::DocumentoProva doc(contbasetest::T(c.gruppo, c.numero), {MOV});
    ContBase *app = doc.app;
    app->datiBaseConta.conIva = c.iva;
    app->datiBaseConta.conMultiDivisa = c.divise;
    Vista colonne;
    std::vector<int> ncd;
    for (const TipoColonna &colonna : app->GetColonneExtra(colonne).GetColonne()) {
        ncd.push_back(colonna.GetNrCampoDati());
        EXPECT_EQ(colonna.GetLarghezza(), 220);
    }
    // Compares order as well as content, so a column added in the wrong place fails too.
    EXPECT_EQ(ncd, c.colonne);
}

// 1205 and 1123 appear in both cases with conIva, and 1208, 1210 and 1212 only with
// conMultiDivisa. 1401 follows 1400 directly in the income and expense file even without
// currencies, so the last columns also depend on the kind of file.
INSTANTIATE_TEST_SUITE_P(
    Tipi,
    ColonneExtraTest,
    ::testing::Values(
        CasoExtra{"DoubleEntryPlain", 100, 100, false, false, {1200, 1207, 1209, 1211, 1400, 1402}},
        CasoExtra{"DoubleEntryVatCurrencies",
                  100,
                  100,
                  true,
                  true,
                  {1200, 1205, 1123, 1207, 1209, 1211, 1208, 1210, 1212, 1400, 1402, 1401, 1403}},
        CasoExtra{"IncomeExpense",
                  110,
                  100,
                  true,
                  false,
                  {1200, 1205, 1123, 1207, 1209, 1211, 1400, 1401}}),
    korvel::NomiCasi(&CasoExtra::nome));

} // namespace

namespace {

TEST(BloccoCassa, RunningAmountIsIncomeLessExpensesAndTheBalanceStaysOut)
{
    contcassatest::DocCassa doc(contbasetest::T(130, 100));
    contcassatest::FixtureLibroCassa(doc.cartella.get());
    doc.cartella->GetParametri().hashMethod = 1;
    contdoppiatest::StrumentiProva strumenti;
    ASSERT_TRUE(doc.app->EseguiBloccoRegistrazioni(U("99991231"), QString()));
    KDTabDati *mov = doc.Tab(MOV);
    QStringList numeri = Colonna(mov, NUMERO);
    // Rows outside the lock give empty strings; dropping them leaves the locked rows in table
    // order, whatever else the fixture contains.
    numeri.removeAll(QString());
    EXPECT_EQ(numeri, (QStringList{U("1"), U("2")}));
    QStringList importi = Colonna(mov, IMPORTO_BLOCCO);
    importi.removeAll(QString());
    // The first locked row brings the sum to 250.00 and the second lowers it by 80.00 to 170.00,
    // since expenses are subtracted.
    EXPECT_EQ(importi, (QStringList{U("250.00"), U("170.00")}));
    RigaList &righe = mov->GetRigaList(RigaList::IdListaBase);
    // Overwrites field 1353 in every row after the lock. The chain still has to verify, because
    // the balance is not part of the hashed content.
    for (int i = 0; i < righe.Count(); ++i)
        righe.At(i).CampoDatiSetString(1353, U("12345.00"));
    StatoBlocco stato;
    EXPECT_TRUE(doc.app->VerificaBlocco(stato));
    EXPECT_EQ(stato.ultimoNumero, 2);
}

TEST(BloccoCassa, TransactionCheckMarksRowsInError)
{
    contcassatest::DocCassa doc(contbasetest::T(110, 100));
    contcassatest::FixtureEntrateUscite(doc.cartella.get());
    contdoppiatest::StrumentiProva strumenti;
    StatoBlocco stato;
    // True means that errors were found, the same sense as erroriTrovati, so false is the good
    // result here.
    EXPECT_FALSE(doc.app->ControllaErroriRegistrazioni(stato));
    EXPECT_FALSE(stato.erroriTrovati);
    KDTabDati *mov = doc.Tab(MOV);
    contbasetest::Aggiungi(
        doc.cartella.get(),
        MOV,
        contbasetest::Riga({{DATA, "20260301"}, {1351, "5.00"}, {1350, "9999"}}));
    EXPECT_TRUE(doc.app->ControllaErroriRegistrazioni(stato));
    EXPECT_TRUE(stato.erroriTrovati);
    EXPECT_EQ(mov->GetMarcatoreRiga(mov->GetNumeroRighe() - 1), 2);
}

} // namespace

namespace {

TEST(BloccoRicalcolo, RecalculationClearsStaleLockFieldsOfUnlockedRowsOnly)
{
    DocFixture doc;
    ASSERT_TRUE(doc.app->BloccaRegistrazioni(U("20260112"), QString()));
    RigaList &righe = doc.cartella->GetDataUnit(MOV)->GetRigaList(RigaList::IdListaBase);
    // A copy of the locked row, unprotected, as a paste leaves it.
    righe.At(2).campiDati = righe.At(1).campiDati;
    righe.At(2).CampoDatiSetString(DATA, U("20260115"));
    // Without this clearing two rows would carry number 1, and verification would fail as it does
    // for a doubled number.
    doc.app->Ricalcola();
    EXPECT_TRUE(righe.At(2).CampoDatiGetRef(NUMERO).isEmpty());
    EXPECT_TRUE(righe.At(2).CampoDatiGetRef(PROGRESSIVO).isEmpty());
    EXPECT_EQ(righe.At(1).CampoDatiGetRef(NUMERO), U("1"));
    StatoBlocco stato;
    EXPECT_TRUE(doc.app->VerificaBlocco(stato));
}

} // namespace
