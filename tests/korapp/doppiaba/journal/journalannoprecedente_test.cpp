/*
 * Covers how a current document finds, opens and refuses the file it names as its previous year.
 * The fixture saves p1.ac2 and then c.ac2 naming it; the tests vary the name, the file type or the
 * password and ask the accounting document for the earlier one. Outcomes show in the returned
 * pointer, the collected messages, the number of password questions and the digest kept in the
 * current document. A document that was handed back must be released through the manager, and the
 * count of open documents reveals one left behind.
 */
#include "base/document/korcartella.h"
#include "korapp/contbase/contbase.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/qstringprinter.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using journaltest::AmbienteFile;

const QString kNonTrovato = QStringLiteral("Previous year file not available or not valid");

class AnnoPrecedente : public ::testing::Test
{
protected:
    // p1.ac2, with a password when given, and the current document naming it.
    void Prepara(const QString &password = QString(),
                 const TipoFileApp &tipoP1 = contbasetest::T(100, 100))
    {
        // p1 is released after saving, so a later request has to open the file again and the
        // manager counts corrente alone.
        KorCartella *p1 = amb.Nuovo(tipoP1);
        ASSERT_NE(p1, nullptr);
        AmbienteFile::Aggiungi(p1, ContBase::ID_TAB_CONTI, {{1011, "1000"}});
        if (!password.isEmpty())
            p1->GetParametri().SetPassword(password);
        ASSERT_TRUE(amb.Salva(p1, QStringLiteral("p1.ac2")));
        amb.mgr.RilasciaCartella(p1, false);
        corrente = amb.Nuovo();
        app = AmbienteFile::App(corrente);
        app->datiBaseConta.nomeFileAnnoPrecedente = QStringLiteral("p1.ac2");
        ASSERT_TRUE(amb.Salva(corrente, QStringLiteral("c.ac2")));
    }
    ~AnnoPrecedente() override
    {
        // corrente is still null when an assertion stops Prepara early, because a fatal assertion
        // leaves only the function it stands in.
        if (corrente)
            amb.mgr.RilasciaCartella(corrente, false);
    }
    // Opens and gives back the previous year's document; true when it opened.
    bool Apre(bool segnala = false)
    {
        // segnala decides whether a failure leaves a message: the self-reference test gets none
        // with false and one with true.
        KorCartella *precedente = app->GetCartellaAnnoPrecedente(segnala, false);
        if (!precedente)
            return false;
        amb.mgr.RilasciaCartella(precedente, false);
        return true;
    }

    AmbienteFile amb;
    KorCartella *corrente = nullptr;
    ContDoppia *app = nullptr;
};

TEST_F(AnnoPrecedente, opens_the_named_file_as_an_accounting_document)
{
    Prepara();
    // One document, corrente, is open here; the request raises the count to 2 and the release
    // brings it back to 1.
    const int aperti = amb.mgr.GetNumeroCartelle();
    ContBase *precedente = app->GetContBaseAnnoPrecedente(true, false);
    ASSERT_NE(precedente, nullptr);
    EXPECT_NE(precedente, app);
    EXPECT_TRUE(precedente->IsContDoppia());
    EXPECT_EQ(amb.mgr.GetNumeroCartelle(), aperti + 1);
    amb.mgr.RilasciaCartella(precedente->GetCartella(), false);
    EXPECT_EQ(amb.mgr.GetNumeroCartelle(), aperti);
    EXPECT_TRUE(amb.Messaggi().isEmpty());
    EXPECT_EQ(amb.dialoghi.domande, 0);
}

TEST_F(AnnoPrecedente, self_reference_gives_null)
{
    Prepara();
    app->datiBaseConta.nomeFileAnnoPrecedente = QStringLiteral("c.ac2");
    EXPECT_FALSE(Apre(false));
    EXPECT_TRUE(amb.Messaggi().isEmpty());
    EXPECT_FALSE(Apre(true));
    EXPECT_EQ(amb.Messaggi(), QStringList({kNonTrovato}));
}

TEST_F(AnnoPrecedente, only_regular_document_files_open)
{
    Prepara();
    // p1.txt has the same content as the valid p1.ac2, so its extension is the reason for the
    // refusal. The link likewise leads to a good document and is refused for being a link.
    ASSERT_TRUE(QFile::copy(amb.Percorso(QStringLiteral("p1.ac2")),
                            amb.Percorso(QStringLiteral("p1.txt"))));
    ASSERT_TRUE(QDir().mkpath(amb.Percorso(QStringLiteral("folder.ac2"))));
    ASSERT_TRUE(QFile::link(amb.Percorso(QStringLiteral("p1.ac2")),
                            amb.Percorso(QStringLiteral("link.ac2"))));
    // Five names with segnala set give one message each, hence the 5 below. The empty name counts
    // as a failure like the others.
    for (const char *nome : {"p1.txt", "folder.ac2", "link.ac2", "missing.ac2", ""}) {
        app->datiBaseConta.nomeFileAnnoPrecedente = QString::fromUtf8(nome);
        EXPECT_FALSE(Apre(true)) << nome;
    }
    EXPECT_EQ(amb.Messaggi().size(), 5);
    // The absolute path of the same p1.ac2 opens, which shows that the file itself stayed usable
    // and that a path is accepted as well as a bare name.
    app->datiBaseConta.nomeFileAnnoPrecedente = amb.Percorso(QStringLiteral("p1.ac2"));
    EXPECT_TRUE(Apre(true));
}

TEST_F(AnnoPrecedente, unsuitable_file_type_gives_null)
{
    Prepara(QString(), contbasetest::T(100, 140));
    EXPECT_FALSE(Apre(true));
    EXPECT_EQ(amb.Messaggi(), QStringList({kNonTrovato}));
    // Only corrente remains open: a document refused for its type is not left in the manager.
    EXPECT_EQ(amb.mgr.GetNumeroCartelle(), 1);
}

TEST_F(AnnoPrecedente, protected_file_asks_once_per_binding)
{
    Prepara(QStringLiteral("secret"));
    // The password was set as "secret"; accepting "SECRET" shows that the case of the letters does
    // not matter.
    amb.dialoghi.risposta = QStringLiteral("SECRET");
    EXPECT_TRUE(Apre());
    EXPECT_EQ(amb.dialoghi.domande, 1);
    // A successful opening stores a salted digest form in the current document. The check ignores
    // case because the password must not appear in it in either spelling.
    const QString controllo = app->datiBaseConta.hashFileAnnoPrecedente;
    EXPECT_TRUE(controllo.startsWith(QStringLiteral("pbkdf2-sha256$")));
    EXPECT_FALSE(controllo.contains(QStringLiteral("SECRET"), Qt::CaseInsensitive));

    // While the binding holds, no question.
    EXPECT_TRUE(Apre());
    EXPECT_EQ(amb.dialoghi.domande, 1);

    // The current document under another name asks again.
    ASSERT_TRUE(amb.Salva(corrente, QStringLiteral("renamed.ac2")));
    EXPECT_TRUE(Apre());
    EXPECT_EQ(amb.dialoghi.domande, 2);
    EXPECT_TRUE(Apre());
    EXPECT_EQ(amb.dialoghi.domande, 2);

    // A new password of the previous year asks again.
    KorCartella *p1 = amb.Apri(QStringLiteral("p1.ac2"));
    ASSERT_NE(p1, nullptr);
    p1->GetParametri().SetPassword(QStringLiteral("other"));
    ASSERT_TRUE(amb.Salva(p1, QStringLiteral("p1.ac2")));
    amb.mgr.RilasciaCartella(p1, false);
    amb.dialoghi.risposta = QStringLiteral("other");
    EXPECT_TRUE(Apre());
    EXPECT_EQ(amb.dialoghi.domande, 3);
}

TEST_F(AnnoPrecedente, refused_password_gives_null)
{
    Prepara(QStringLiteral("secret"));
    amb.dialoghi.risposta = QStringLiteral("wrong");
    EXPECT_FALSE(Apre(true));
    // The question is repeated up to the limit of attempts before null comes back. The failed
    // opening stores no digest, so nothing is bound by a wrong password.
    EXPECT_EQ(amb.dialoghi.domande, KorCartella::TentativiPassword);
    EXPECT_TRUE(amb.Messaggi().contains(kNonTrovato));
    EXPECT_TRUE(app->datiBaseConta.hashFileAnnoPrecedente.isEmpty());
    EXPECT_EQ(amb.mgr.GetNumeroCartelle(), 1);
}

TEST_F(AnnoPrecedente, older_digest_is_asked_once_then_replaced)
{
    Prepara(QStringLiteral("secret"));
    // A stored value without the pbkdf2-sha256$ prefix does not spare the question. One right
    // answer rewrites the field in the new form, and the second opening leaves the count at 1.
    app->datiBaseConta.hashFileAnnoPrecedente = QStringLiteral("0cc175b9c0f1b6a831c399e269772661");
    amb.dialoghi.risposta = QStringLiteral("secret");
    EXPECT_TRUE(Apre());
    EXPECT_EQ(amb.dialoghi.domande, 1);
    EXPECT_TRUE(
        app->datiBaseConta.hashFileAnnoPrecedente.startsWith(QStringLiteral("pbkdf2-sha256$")));
    EXPECT_TRUE(Apre());
    EXPECT_EQ(amb.dialoghi.domande, 1);
}

} // namespace
