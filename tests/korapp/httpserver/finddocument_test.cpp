/*
 * Checks how a document name, with or without a previous-year suffix, is turned into an open
 * document. The fixture writes a chain of three files and keeps just the newest open, so older
 * years have to be read from disk during a lookup. findDocument returns a reference that holds a
 * file opened for the request until the reference goes out of scope, and so the number of open
 * documents is the state that several tests compare before and after. The last tests use the same
 * open ledger for the document list, the index page and the cached file information.
 */
#include "base/document/korcartella.h"
#include "korapp/contbase/contbase.h"
#include "korapp/httpserver/httprequestmapperv1.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/testenvironment.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

using journaltest::AmbienteFile;

// ledger.ac2 names p1.ac2 as its previous year, p1.ac2 names p2.ac2; only
// ledger.ac2 stays open.
class CatenaAnni : public ::testing::Test
{
protected:
    // Writes the chain from the oldest file to the newest. Salva closes the two older ones again,
    // while ledger stays open and belongs to the fixture.
    void SetUp() override
    {
        // Files read from the temporary folder open untitled: keep them beside it.
        amb.cartella = QDir::cleanPath(QDir(TestEnvironment::TempFolder())
                                           .absoluteFilePath(QStringLiteral("../webserver-docs")));
        // Files left by an interrupted run could be found by name, so the folder starts empty.
        QDir(amb.cartella).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(amb.cartella));
        Salva(QStringLiteral("p2.ac2"), QString());
        Salva(QStringLiteral("p1.ac2"), QStringLiteral("p2.ac2"));
        ledger = amb.Nuovo();
        ASSERT_NE(ledger, nullptr);
        AmbienteFile::App(ledger)->datiBaseConta.nomeFileAnnoPrecedente = QStringLiteral("p1.ac2");
        ASSERT_TRUE(amb.Salva(ledger, QStringLiteral("ledger.ac2")));
    }
    void TearDown() override
    {
        if (ledger)
            amb.mgr.RilasciaCartella(ledger, false);
        QDir(amb.cartella).removeRecursively();
    }
    // An ASSERT that fails in here leaves only this helper; the calling test goes on with the
    // failure recorded.
    void Salva(const QString &nome, const QString &precedente)
    {
        KorCartella *doc = amb.Nuovo();
        ASSERT_NE(doc, nullptr);
        AmbienteFile::App(doc)->datiBaseConta.nomeFileAnnoPrecedente = precedente;
        ASSERT_TRUE(amb.Salva(doc, nome));
        // Closing the document makes later lookups read it from the file.
        amb.mgr.RilasciaCartella(doc, false);
    }
    // The file name of the document the name resolves to; empty for none.
    QString Trova(const QString &nome)
    {
        // The reference lives until the return, so the name is copied out before a file opened for
        // this lookup can close.
        const HttpDocumentRef ref = mapper.findDocument(nome);
        return ref ? ref.fileName() : QString();
    }

    // Members are destroyed in reverse order, so mapper goes before the environment whose
    // documents it looks up.
    AmbienteFile amb;
    HttpRequestMapperV1 mapper;
    // Null means that there is nothing left for TearDown to release.
    KorCartella *ledger = nullptr;
};

TEST_F(CatenaAnni, previous_year_forms)
{
    // The suffix counts steps back from the open document: _p1 is one step to p1.ac2 and _p2 two
    // steps to p2.ac2. Five steps stop at p2.ac2 as well, because it names no earlier file. Each
    // repeated _previous is one more step, and the .ac2 ending may be left out.
    const std::pair<const char *, const char *> casi[] = {
        {"ledger.ac2", "ledger.ac2"},
        {"ledger", "ledger.ac2"},
        {"ledger_p0", ""},
        {"ledger_p1", "p1.ac2"},
        {"ledger_previous", "p1.ac2"},
        {"ledger_p2", "p2.ac2"},
        {"ledger_p5", "p2.ac2"}, // the oldest of the chain
        {"ledger_previous_previous", "p2.ac2"},
        {"", ""},
        {"missing", ""},
        {"missing_p1", ""},
    };
    for (const auto &caso : casi)
        EXPECT_EQ(Trova(QLatin1String(caso.first)), QLatin1String(caso.second)) << caso.first;
}

// Four years behind the newest, none held but the newest: each year read on
// the way is released before the next is read.
TEST(CatenaLunga, every_year_of_a_long_chain_is_reached)
{
    AmbienteFile amb;
    amb.cartella = QDir::cleanPath(
        QDir(TestEnvironment::TempFolder()).absoluteFilePath(QStringLiteral("../webserver-chain")));
    QDir(amb.cartella).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(amb.cartella));
    // Each file names the year before it, so y2014.ac2 points to y2013.ac2. The first one gets no
    // name and ends the chain.
    for (int anno = 2013; anno <= 2017; ++anno) {
        KorCartella *doc = amb.Nuovo();
        ASSERT_NE(doc, nullptr);
        if (anno > 2013)
            AmbienteFile::App(doc)->datiBaseConta.nomeFileAnnoPrecedente =
                QStringLiteral("y%1.ac2").arg(anno - 1);
        ASSERT_TRUE(amb.Salva(doc, QStringLiteral("y%1.ac2").arg(anno)));
        amb.mgr.RilasciaCartella(doc, false);
    }
    KorCartella *ultimo = amb.Apri(QStringLiteral("y2017.ac2"));
    ASSERT_NE(ultimo, nullptr);
    HttpRequestMapperV1 mapper;
    // n runs one past the four older years: _p4 gives 2017 - 4 = 2013, while _p5 would give 2012,
    // so qMax holds the expected name at y2013.ac2.
    for (int n = 1; n <= 5; ++n) {
        const HttpDocumentRef ref = mapper.findDocument(QStringLiteral("y2017_p%1").arg(n));
        ASSERT_TRUE(ref) << n;
        EXPECT_EQ(ref.fileName(), QStringLiteral("y%1.ac2").arg(qMax(2013, 2017 - n))) << n;
    }
    amb.mgr.RilasciaCartella(ultimo, false);
    QDir(amb.cartella).removeRecursively();
}

// A document naming itself as its previous year answers itself for "_p1" and
// "_previous": the open document is found by the name before any file is read.
TEST_F(CatenaAnni, a_document_that_is_its_own_previous_year_answers_itself)
{
    Salva(QStringLiteral("self.ac2"), QStringLiteral("self.ac2"));
    KorCartella *se = amb.Apri(QStringLiteral("self.ac2"));
    ASSERT_NE(se, nullptr);
    for (const char *nome : {"self_p1", "self_previous", "self_p3"}) {
        const HttpDocumentRef ref = mapper.findDocument(QLatin1String(nome));
        // Comparing the pointers, not the names, shows that no second copy was read from the file.
        EXPECT_EQ(ref.cartella(), se) << nome;
    }
    amb.mgr.RilasciaCartella(se, false);
}

TEST_F(CatenaAnni, files_opened_for_a_request_close_after_it)
{
    const int aperti = amb.mgr.GetNumeroCartelle();
    {
        // The inner scope ends the reference, which is what closes p2.ac2 before the documents are
        // counted again.
        const HttpDocumentRef ref = mapper.findDocument(QStringLiteral("ledger_p2"));
        ASSERT_TRUE(ref);
        // p1.ac2 was used on the way and is closed already; p2.ac2 is held.
        EXPECT_EQ(amb.mgr.GetNumeroCartelle(), aperti + 1);
    }
    EXPECT_EQ(amb.mgr.GetNumeroCartelle(), aperti);

    // A previous year that was open already keeps its own use.
    KorCartella *p1 = amb.Apri(QStringLiteral("p1.ac2"));
    ASSERT_NE(p1, nullptr);
    {
        const HttpDocumentRef ref = mapper.findDocument(QStringLiteral("ledger_previous"));
        EXPECT_EQ(ref.cartella(), p1);
    }
    // The lookup's reference is gone by now, yet the document stays open through the use that Apri
    // took; the release below gives that one up.
    EXPECT_TRUE(amb.mgr.EsisteCartella(p1));
    amb.mgr.RilasciaCartella(p1, false);
    EXPECT_EQ(amb.mgr.GetNumeroCartelle(), aperti);
}

TEST_F(CatenaAnni, a_chain_back_to_a_file_already_seen_ends_there)
{
    // p2.ac2 names ledger.ac2: ledger -> p1 -> p2 -> ledger ...
    KorCartella *p2 = amb.Apri(QStringLiteral("p2.ac2"));
    ASSERT_NE(p2, nullptr);
    AmbienteFile::App(p2)->datiBaseConta.nomeFileAnnoPrecedente = QStringLiteral("ledger.ac2");
    ASSERT_TRUE(amb.Salva(p2, QStringLiteral("p2.ac2")));
    // Released so that the lookups read the changed file and meet the loop.
    amb.mgr.RilasciaCartella(p2, false);
    const int aperti = amb.mgr.GetNumeroCartelle();

    // Going round the loop, three steps would end at ledger.ac2, so _p3 tells stopping from
    // cycling. Fifty steps would reach p2.ac2 either way, as 50 = 16 * 3 + 2.
    EXPECT_EQ(Trova(QStringLiteral("ledger_p3")), QStringLiteral("p2.ac2"));
    EXPECT_EQ(Trova(QStringLiteral("ledger_p50")), QStringLiteral("p2.ac2"));
    EXPECT_EQ(amb.mgr.GetNumeroCartelle(), aperti);
    // Meeting ledger.ac2 again must not leave a further use on it; the one left is the fixture's
    // own.
    EXPECT_EQ(ledger->GetRef(), 1);
}

TEST_F(CatenaAnni, documents_list_and_index_page)
{
    HttpRichiestaV1 docs;
    docs.path = "/v1/docs";
    const HttpRispostaV1 lista = mapper.service(docs);
    EXPECT_EQ(lista.status, 200);
    EXPECT_EQ(lista.header("Content-Type"), QByteArray("application/json; charset=utf-8"));
    // The older years lie in the same folder but are not open, so they are not listed.
    EXPECT_EQ(lista.body, QByteArray("[\"ledger.ac2\"]"));

    HttpRichiestaV1 indice;
    indice.path = "/v1/";
    const QString pagina = QString::fromUtf8(mapper.service(indice).body);
    EXPECT_TRUE(
        pagina.contains(QStringLiteral("<li><a href=\"/v1/doc/ledger.ac2\">ledger.ac2</a></li>")))
        << qPrintable(pagina);
    EXPECT_TRUE(pagina.contains(QStringLiteral("<a href=\"/v1/docs\">json</a>")));

    // A name with a quote stays one JSON string and one attribute value.
    ASSERT_TRUE(amb.Salva(ledger, QStringLiteral("le\"dger.ac2")));
    // Parsing the reply proves the escaping: a bare quote would end the string early and fromJson
    // would not return an array.
    const QJsonDocument json = QJsonDocument::fromJson(mapper.service(docs).body);
    ASSERT_TRUE(json.isArray());
    EXPECT_EQ(json.array().at(0).toString(), QStringLiteral("le\"dger.ac2"));
    const QString escapata = QString::fromUtf8(mapper.service(indice).body);
    EXPECT_TRUE(escapata.contains(QStringLiteral("href=\"/v1/doc/le&quot;dger.ac2\"")))
        << qPrintable(escapata);

    // With no document open, the list is an empty array and the index shows a message. The pointer
    // is cleared because TearDown releases whatever it still holds.
    amb.mgr.RilasciaCartella(ledger, false);
    ledger = nullptr;
    EXPECT_EQ(mapper.service(docs).body, QByteArray("[]"));
    EXPECT_TRUE(QString::fromUtf8(mapper.service(indice).body)
                    .contains(QStringLiteral("<p>No file is open in Korvel Accounting (<a "
                                             "href=\"/v1/\">refresh</a>).</p>")));
}

TEST_F(CatenaAnni, file_information_is_rebuilt_after_an_edit)
{
    const QSharedPointer<ListaInfo> prima = mapper.infoFile(ledger);
    ASSERT_TRUE(prima);
    // QSharedPointer compares addresses, so this asks for the same cached object and not just for
    // equal content.
    EXPECT_EQ(mapper.infoFile(ledger), prima);
    ledger->SetModificata(true);
    const QSharedPointer<ListaInfo> dopo = mapper.infoFile(ledger);
    ASSERT_TRUE(dopo);
    // prima still holds the old object, so its address cannot have been reused and a different
    // pointer means a rebuilt one.
    EXPECT_NE(dopo, prima);
    EXPECT_FALSE(mapper.infoFile(nullptr));
}

} // namespace
