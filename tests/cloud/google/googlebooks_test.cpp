// The book lookup against a loopback server.
#include "cloud/google/googlebooks.h"

#include "base/services/impostazionibase.h"
#include "cloud/google/impostazionigoogle.h"
#include "tests/cloud/cloudtestsupport.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

TEST(GoogleBooks, search_terms_build_the_query)
{
    const struct
    {
        QList<QPair<int, QString>> termini;
        const char *atteso;
    } casi[] = {
        {{{0, "A"}}, "A"},
        {{{0, "A"}, {0, "B"}}, "A+B"},
        {{{0, "A"}, {4, "B"}}, "A"},
        {{{0, ""}}, ""},
        {{{5, "9783161484100"}}, "isbn:9783161484100"},
        {{{1, "T"}}, "intitle:T"},
        {{{9, "X"}}, ""},
    };
    for (const auto &c : casi) {
        GoogleBooks libri;
        for (const auto &t : c.termini)
            libri.addSearchTerm(t.first, t.second);
        EXPECT_EQ(libri.getQuery().toStdString(), c.atteso);
    }
}

TEST(GoogleBooks, each_reply_brings_back_its_own_request_and_error)
{
    cloudtest::ServerTls tls;
    tls.Risposta(QStringLiteral("/books/v1/volumes"), R"({"totalItems":0})");
    ImpostazioniGoogle valori;
    valori.booksUrl = tls.server.base() + QStringLiteral("/");
    ImpostazioniGoogle::Imposta(valori);
    GoogleBooks libri;
    ImpostazioniGoogle::Ripristina();
    libri.setSslConfiguration(tls.fidato);
    QSignalSpy risposte(&libri, &GoogleBooks::sigResponse);

    // Nothing to ask: nothing sent.
    libri.sendQuery();
    QTest::qWait(100);
    EXPECT_TRUE(tls.server.requests().isEmpty());

    QList<QVariantList> visti;
    QObject::connect(&libri, &GoogleBooks::sigResponse, [&](const QString &) {
        visti << QVariantList{libri.property("nrRiga"),
                              libri.property("isbn"),
                              libri.property("error"),
                              libri.property("url")};
    });
    // A failing request first (an unknown path), then a good one, both in flight.
    libri.setVolumesUrl(tls.server.base() + QStringLiteral("/nothing"));
    libri.addSearchTerm(GoogleBooks::ISBN, QStringLiteral("111"));
    libri.setProperty("nrRiga", 1);
    libri.setProperty("isbn", QStringLiteral("111"));
    libri.sendQuery();
    const QString primo = libri.property("url").toString();
    libri.setVolumesUrl(tls.server.base() + QStringLiteral("/books/v1/volumes"));
    libri.clearQuery();
    libri.addSearchTerm(GoogleBooks::ISBN, QStringLiteral("222"));
    libri.setProperty("nrRiga", 2);
    libri.setProperty("isbn", QStringLiteral("222"));
    libri.sendQuery();
    ASSERT_TRUE(QTest::qWaitFor([&] { return risposte.size() == 2; }, 10000));
    ASSERT_EQ(visti.size(), 2);
    for (const QVariantList &v : visti) {
        if (v[0].toInt() == 1) {
            EXPECT_EQ(v[1].toString(), QStringLiteral("111"));
            EXPECT_NE(v[2].toInt(), 0);
            EXPECT_EQ(v[3].toString(), primo);
        } else {
            EXPECT_EQ(v[1].toString(), QStringLiteral("222"));
            EXPECT_EQ(v[2].toInt(), 0);
            EXPECT_TRUE(v[3].toString().contains(QLatin1String("q=isbn:222")));
        }
    }
    // The last reply was the good one or the bad one; a further good reply reads 0.
    libri.sendQuery();
    ASSERT_TRUE(QTest::qWaitFor([&] { return risposte.size() == 3; }, 10000));
    EXPECT_EQ(libri.property("error").toInt(), 0);
    EXPECT_EQ(risposte.last().first().toString(), QStringLiteral(R"({"totalItems":0})"));
    const auto &ultima = tls.server.requests().last();
    EXPECT_EQ(QUrlQuery(ultima.url).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded),
              QStringLiteral("isbn:222"));
}

// The service's address from the settings store: the public service when the
// store has none, the value given otherwise; given empty, the lookup is off
// and a query sends nothing.
TEST(GoogleBooks, the_settings_give_the_address_or_leave_the_lookup_off)
{
    const struct
    {
        const char *nome;
        bool imposta;
        const char *valore;
        const char *atteso;
    } casi[] = {
        {"absent", false, "", "https://www.googleapis.com/books/v1/volumes"},
        {"given", true, "http://127.0.0.1:9/", "http://127.0.0.1:9/books/v1/volumes"},
        {"empty", true, "", ""},
        {"blank", true, "  ", ""},
    };
    QTemporaryDir cartella;
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        QSettings store(cartella.filePath(QString::fromLatin1(c.nome) + QStringLiteral(".ini")),
                        QSettings::IniFormat);
        if (c.imposta)
            store.setValue(ImpostazioniBase::GetChiaveGruppo(ImpostazioniBase::GRUPPO_GOOGLE)
                               + QStringLiteral("/BooksUrl"),
                           QString::fromLatin1(c.valore));
        ImpostazioniGoogle::Imposta(ImpostazioniGoogle::Leggi(store));
        GoogleBooks libri;
        ImpostazioniGoogle::Ripristina();
        EXPECT_EQ(libri.getVolumesUrl().toStdString(), c.atteso);
        EXPECT_EQ(libri.IsConfigurato(), *c.atteso != 0);
        if (libri.IsConfigurato())
            continue;
        QSignalSpy risposte(&libri, &GoogleBooks::sigResponse);
        libri.addSearchTerm(GoogleBooks::ISBN, QStringLiteral("9783161484100"));
        libri.sendQuery();
        EXPECT_FALSE(risposte.wait(100));
        EXPECT_FALSE(libri.property("url").isValid());
    }
}

} // namespace
