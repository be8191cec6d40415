#include "base/document/controllopassword.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>
#include "tests/support/casename.h"

namespace {

struct VettorePbkdf2
{
    const char *password;
    const char *sale;
    int iterazioni;
    const char *digestHex;
};

// Published PBKDF2-HMAC-SHA256 vectors; the 64-byte one spans two blocks.
constexpr VettorePbkdf2 kVettori[] = {
    {"password", "salt", 1, "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b"},
    {"password", "salt", 2, "ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43"},
    {"password", "salt", 4096, "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a"},
    {"passwd",
     "salt",
     1,
     "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
     "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"},
};

class Pbkdf2Vettori : public ::testing::TestWithParam<VettorePbkdf2>
{};

TEST_P(Pbkdf2Vettori, MatchesPublishedDigest)
{
    const VettorePbkdf2 &v = GetParam();
    const QByteArray atteso = QByteArray::fromHex(v.digestHex);
    EXPECT_EQ(
        ControlloPassword::Pbkdf2Sha256(v.password, v.sale, v.iterazioni, atteso.size()).toHex(),
        atteso.toHex());
}

INSTANTIATE_TEST_SUITE_P(Rfc, Pbkdf2Vettori, ::testing::ValuesIn(kVettori),
                         korvel::NomiCasi(&VettorePbkdf2::password));

TEST(ControlloPassword, CheckValueHidesPasswordAndIsSalted)
{
    const QString primo = ControlloPassword::Crea(QStringLiteral("Segreto1"));
    const QString secondo = ControlloPassword::Crea(QStringLiteral("Segreto1"));
    EXPECT_TRUE(ControlloPassword::IsValoreControllo(primo));
    EXPECT_FALSE(primo.contains(QStringLiteral("SEGRETO1"), Qt::CaseInsensitive));
    EXPECT_TRUE(
        primo.startsWith(QStringLiteral("pbkdf2-sha256$%1$").arg(ControlloPassword::Iterazioni)));
    EXPECT_NE(primo, secondo);
    EXPECT_TRUE(ControlloPassword::Verifica(QStringLiteral("Segreto1"), secondo));
}

TEST(ControlloPassword, EmptyPasswordIsNoPassword)
{
    EXPECT_TRUE(ControlloPassword::Crea(QString()).isEmpty());
    EXPECT_TRUE(ControlloPassword::Verifica(QString(), QString()));
    EXPECT_FALSE(ControlloPassword::Verifica(QStringLiteral("x"), QString()));
    EXPECT_FALSE(
        ControlloPassword::Verifica(QString(), ControlloPassword::Crea(QStringLiteral("x"))));
}

TEST(ControlloPassword, VerifiesUpperCasedEntry)
{
    const QString valore = ControlloPassword::Crea(QStringLiteral("Chiave"));
    EXPECT_TRUE(ControlloPassword::Verifica(QStringLiteral("chiave"), valore));
    EXPECT_TRUE(ControlloPassword::Verifica(QStringLiteral("CHIAVE"), valore));
    EXPECT_FALSE(ControlloPassword::Verifica(QStringLiteral("chiave "), valore));
    EXPECT_FALSE(ControlloPassword::Verifica(QStringLiteral("altra"), valore));
}

TEST(ControlloPassword, OlderPlainValueAcceptedAndConverted)
{
    const QString vecchio = QStringLiteral("VECCHIA");
    EXPECT_FALSE(ControlloPassword::IsValoreControllo(vecchio));
    EXPECT_TRUE(ControlloPassword::Verifica(QStringLiteral("vecchia"), vecchio));
    EXPECT_FALSE(ControlloPassword::Verifica(QStringLiteral("nuova"), vecchio));

    const QString convertito = ControlloPassword::Converti(vecchio);
    EXPECT_TRUE(ControlloPassword::IsValoreControllo(convertito));
    EXPECT_FALSE(convertito.contains(vecchio));
    EXPECT_TRUE(ControlloPassword::Verifica(QStringLiteral("vecchia"), convertito));
    EXPECT_EQ(ControlloPassword::Converti(convertito), convertito);
    EXPECT_TRUE(ControlloPassword::Converti(QString()).isEmpty());
}

TEST(ControlloPassword, ExactFormKeepsCaseForNewAndOlderValues)
{
    const QString valore = ControlloPassword::CreaEsatta(QStringLiteral("Chiave"));
    EXPECT_TRUE(ControlloPassword::IsValoreControllo(valore));
    EXPECT_TRUE(ControlloPassword::VerificaEsatta(QStringLiteral("Chiave"), valore));
    EXPECT_FALSE(ControlloPassword::VerificaEsatta(QStringLiteral("CHIAVE"), valore));
    EXPECT_FALSE(ControlloPassword::Verifica(QStringLiteral("Chiave"), valore));
    EXPECT_TRUE(ControlloPassword::CreaEsatta(QString()).isEmpty());

    const QString vecchio = QStringLiteral("Vecchia");
    EXPECT_TRUE(ControlloPassword::VerificaEsatta(vecchio, vecchio));
    EXPECT_FALSE(ControlloPassword::VerificaEsatta(QStringLiteral("VECCHIA"), vecchio));
    const QString convertito = ControlloPassword::ConvertiEsatta(vecchio);
    EXPECT_TRUE(ControlloPassword::IsValoreControllo(convertito));
    EXPECT_TRUE(ControlloPassword::VerificaEsatta(vecchio, convertito));
    EXPECT_FALSE(ControlloPassword::VerificaEsatta(QStringLiteral("VECCHIA"), convertito));
    EXPECT_EQ(ControlloPassword::ConvertiEsatta(convertito), convertito);
}

TEST(ControlloPassword, MalformedCheckValuesNeverMatch)
{
    const QString sale = QString::fromLatin1(QByteArray(16, 's').toBase64());
    const QString digest = QString::fromLatin1(QByteArray(32, 'd').toBase64());
    const QString casi[] = {
        QStringLiteral("pbkdf2-sha256$"),
        QStringLiteral("pbkdf2-sha256$0$%1$%2").arg(sale, digest),
        QStringLiteral("pbkdf2-sha256$-5$%1$%2").arg(sale, digest),
        QStringLiteral("pbkdf2-sha256$999999999$%1$%2").arg(sale, digest),
        QStringLiteral("pbkdf2-sha256$abc$%1$%2").arg(sale, digest),
        QStringLiteral("pbkdf2-sha256$10$$%1").arg(digest),
        QStringLiteral("pbkdf2-sha256$10$%1$").arg(sale),
        QStringLiteral("pbkdf2-sha256$10$%1$%2$x").arg(sale, digest),
    };
    for (const QString &caso : casi)
        EXPECT_FALSE(ControlloPassword::Verifica(QString(), caso)) << caso.toStdString();
}

TEST(ControlloPassword, ConstantTimeCompare)
{
    EXPECT_TRUE(ControlloPassword::UgualiTempoCostante("abc", "abc"));
    EXPECT_FALSE(ControlloPassword::UgualiTempoCostante("abc", "abd"));
    EXPECT_FALSE(ControlloPassword::UgualiTempoCostante("abc", "ab"));
    EXPECT_TRUE(ControlloPassword::UgualiTempoCostante(QByteArray(), QByteArray()));
}

} // namespace
