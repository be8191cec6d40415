/*
 * Runs KorCartMgr against real files and checks how documents are created, read, found, shared,
 * closed and freed. The fixture registers a small application type, writes documents through the
 * manager into a temporary folder, and then reads the results from three places: the manager's
 * list, each document's use count and the message queue. A use comes from creating, reading or
 * finding a document and goes back through RilasciaCartella, while a document that never entered
 * the list is deleted directly. Hooks for dialogs and for the reading permission are static, so
 * they outlast a single manager and have to be cleared after each test.
 */
#include "base/document/korcartmgr.h"

#include "base/document/appsystem.h"
#include "base/file/cartellaparsec.h"
#include "base/document/fabbricaapplicazioni.h"
#include "base/services/idialoghi.h"
#include "base/document/ipreferiti.h"
#include "base/file/protocoldocumentsprovider.h"
#include "base/services/impostazionibase.h"
#include "base/table/kdtabdati.h"
#include "base/services/koraction.h"
#include "base/document/korcartella.h"
#include "base/table/listacontcampo.h"
#include "base/services/msgmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/storiaundo.h"
#include "base/document/tipofileapp.h"
#include "base/file/tipofileparsec.h"
#include "base/services/toolmgr.h"
#include "system/appmsg.h"
#include "tests/support/testenvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <thread>
#include <vector>
#include "tests/support/casename.h"
#include "tests/support/strumentiprogramma.h"

namespace {

// This type exists for the manager once the fixture has registered it with FabbricaApplicazioni.
// kTipoSistema is not registered here and is expected to produce an AppSystem.
constexpr TipoFileApp kTipoProva(900, 100, TipoFileApp::VERSIONE_CORRENTE);
constexpr TipoFileApp kTipoSistema(600, 100, TipoFileApp::VERSIONE_CORRENTE);
constexpr int kIdTabellaProva = 20000;

// A small application: one table of its own, and a reading permission the
// test can refuse or use to re-enter the manager.
class AppProva : public KorAction
{
public:
    using KorAction::KorAction;

    // Runs for a new document. The table is marked for saving because the tests that read a file
    // back look it up by kIdTabellaProva.
    bool CreaTabelle(const ParametriNuovaCartella &) override
    {
        auto *tabella = new KDTabDati(GetCartella(), kIdTabellaProva);
        tabella->SetSalvaDati(true);
        return GetCartella()->AggiungiDataUnit(tabella);
    }
    bool CollegaTabelle() override
    {
        // Fails when the document has no table with this id, so a file read without its table does
        // not pass as linked.
        return GetCartella()->GetDataUnit(kIdTabellaProva) != nullptr;
    }
    bool ConsentiLettura(bool) override { return !s_consenti || s_consenti(); }

    // Static because the manager builds the application object itself while it creates or reads a
    // document, which leaves a test no instance to configure beforehand. An empty function grants
    // the permission.
    static std::function<bool()> s_consenti;
};
std::function<bool()> AppProva::s_consenti;

// Answers the password box from a script; an exhausted script cancels.
class DialoghiScript : public DialoghiNulli
{
public:
    bool getPassword(QString &password) override
    {
        // Counted before the script is consulted, so a box that ends up cancelled counts as well.
        ++domande;
        if (risposte.empty())
            return false;
        password = risposte.front();
        risposte.pop_front();
        return true;
    }
    std::deque<QString> risposte;
    int domande = 0;
};

// The build folder, or the home folder when the checkout itself lies in the
// temporary folder.
QString CartellaFuoriTemp()
{
    const QString corrente = QDir::currentPath();
    const QString temp = QDir::tempPath();
    // The slash keeps sibling folders apart: with a temporary folder of /tmp, /tmp/build counts as
    // inside it and /tmp2/build does not.
    if (corrente == temp || corrente.startsWith(temp + QLatin1Char('/')))
        return QDir::homePath();
    return corrente;
}

class KorCartMgrTest : public ::testing::Test
{
protected:
    KorCartMgrTest()
        // Outside the system's temporary folder, where files open as untitled copies.
        : cartella(CartellaFuoriTemp() + QStringLiteral("/cartmgr-XXXXXX"))
    {
        // The factory is shared by the whole program, so this registration lasts until the
        // destructor takes it out. Without it the manager refuses kTipoProva as an incompatible
        // type.
        FabbricaApplicazioni::Registra(
            {kTipoProva},
            [](KorCartella *c, const ParametriNuovaCartella &p) { return new AppProva(c, &p); });
    }
    // Runs even when an ASSERT has ended the test early. The hooks may hold references to locals
    // of the finished test, so they must be gone before anything calls them again. In the "type
    // without application" case the type has already been removed, and Rimuovi runs a second time
    // for it.
    ~KorCartMgrTest() override
    {
        AppProva::s_consenti = nullptr;
        KorCartMgr::SetDialogoNuovaCartella(nullptr);
        KorCartMgr::SetDialogoCreaNuovaCartella(nullptr);
        FabbricaApplicazioni::Rimuovi(kTipoProva);
    }

    QString Percorso(const QString &nome) const { return cartella.filePath(nome); }

    // A document of the type written to a file and closed again.
    QString ScriviDocumento(const QString &nome,
                            const TipoFileApp &tipo = kTipoProva,
                            const QString &password = QString())
    {
        // The path is handed back even when no document could be made; the failed expectation
        // marks the test and the caller carries on with a file that does not exist.
        const QString percorso = Percorso(nome);
        // The last argument allows system types, which lets the same helper write kTipoSistema
        // files.
        KorCartella *documento =
            mgr.CreaNuovaCartellaDialogo(ParametriNuovaCartella(tipo), false, true);
        EXPECT_NE(documento, nullptr);
        if (!documento)
            return percorso;
        // Has to be set before the writing, since the file is what the later opens check the
        // password against.
        if (!password.isEmpty())
            documento->GetParametri().SetPassword(password);
        TipoFileParsec file(percorso);
        EXPECT_TRUE(file.ApriFile(true));
        CartellaParsec scrittore(file, documento);
        EXPECT_TRUE(scrittore.Scrivi());
        EXPECT_TRUE(file.ChiudiFile());
        // Gives back the creator's use, so the document leaves the list and a later open really
        // reads the file instead of returning this object.
        mgr.RilasciaCartella(documento, false);
        // Messages from the preparation must not count in tests that expect an empty list.
        msgMgr.ClearList();
        return percorso;
    }

    // Copies the texts in list order, so the result stays valid after the message list is cleared.
    QStringList Messaggi() const
    {
        QStringList testi;
        for (qulonglong id : msgMgr.GetListaMessaggi())
            testi.append(msgMgr.GetMessaggio(id).testo);
        return testi;
    }

    // Declared before strumenti and so destroyed after it: the folder is removed once the manager
    // and its documents are gone.
    QTemporaryDir cartella;
    // Owns the objects the next three references point into, so it has to stay declared ahead of
    // them.
    korvel::StrumentiProgramma<DialoghiScript> strumenti;
    MsgMgr &msgMgr = strumenti.msgMgr;
    DialoghiScript &dialoghi = strumenti.dialoghi;
    KorCartMgr &mgr = strumenti.mgr;
};

// Looks for a part of the text, because messages such as "Error: cannot open file due to" go on
// with a reason that can differ between systems.
bool Contiene(const QStringList &testi, const QString &atteso)
{
    for (const QString &t : testi) {
        if (t.contains(atteso))
            return true;
    }
    return false;
}

TEST_F(KorCartMgrTest, new_system_document_only_when_allowed)
{
    // Without the second argument a system type is refused, and the refusal leaves a message.
    EXPECT_EQ(mgr.CreaCartella(ParametriNuovaCartella(kTipoSistema)), nullptr);
    EXPECT_TRUE(
        Contiene(Messaggi(), QStringLiteral("Cannot open file: incompatible type or version")));

    KorCartella *documento = mgr.CreaCartella(ParametriNuovaCartella(kTipoSistema), true);
    ASSERT_NE(documento, nullptr);
    EXPECT_NE(dynamic_cast<AppSystem *>(documento->GetApplicazione()), nullptr);
    // A document from CreaCartella starts with one use but is not in the list. The test therefore
    // owns it and deletes it itself instead of giving it back to the manager.
    EXPECT_EQ(documento->GetRef(), 1);
    EXPECT_FALSE(mgr.EsisteCartella(documento));
    delete documento;

    EXPECT_EQ(mgr.CreaNuovaCartellaDialogo(ParametriNuovaCartella(kTipoSistema), false), nullptr);
    EXPECT_EQ(mgr.GetNumeroCartelle(), 0);
    documento = mgr.CreaNuovaCartellaDialogo(ParametriNuovaCartella(kTipoSistema), false, true);
    ASSERT_NE(documento, nullptr);
    EXPECT_TRUE(mgr.EsisteCartella(documento));
    EXPECT_EQ(documento->GetRef(), 1);
    EXPECT_FALSE(documento->IsModificata());
    EXPECT_NE(documento->GetTabellaImpostazioni(), nullptr);
    EXPECT_NE(documento->GetDataUnit(AppSystem::ID_TABELLA_DATI), nullptr);
    // Unlike TrovaCartella, this search takes no use: the count is still 1 on the next line, so a
    // single release is enough to empty the list.
    EXPECT_EQ(mgr.TrovaCartellaSpeciale(KorCartella::TipoSpecialeInfoSistema), documento);
    EXPECT_EQ(documento->GetRef(), 1);

    mgr.RilasciaCartella(documento);
    EXPECT_EQ(mgr.GetNumeroCartelle(), 0);
}

TEST_F(KorCartMgrTest, new_document_dialog_not_accepted_gives_nothing)
{
    const ParametriNuovaCartella parametri(kTipoProva);
    // Asks for the dialog while none is installed, which gives the same result as a dialog that is
    // cancelled. Neither counts as an error, so the message list stays empty.
    EXPECT_EQ(mgr.CreaNuovaCartellaDialogo(parametri, true), nullptr);
    KorCartMgr::SetDialogoNuovaCartella([](ParametriNuovaCartella &) { return false; });
    EXPECT_EQ(mgr.CreaNuovaCartellaDialogo(parametri, true), nullptr);
    EXPECT_EQ(mgr.GetNumeroCartelle(), 0);
    EXPECT_TRUE(Messaggi().isEmpty());
}

TEST_F(KorCartMgrTest, unknown_type_is_refused)
{
    // The type is well formed but belongs to no registered application, so the refusal comes from
    // the lookup of the type.
    EXPECT_EQ(mgr.CreaCartella(ParametriNuovaCartella(TipoFileApp(901, 1, 100))), nullptr);
    EXPECT_TRUE(
        Contiene(Messaggi(), QStringLiteral("Cannot open file: incompatible type or version")));
}

TEST_F(KorCartMgrTest, opens_a_written_file_and_hands_it_out_again)
{
    const QString nome = ScriviDocumento(QStringLiteral("prova.ac2"));

    // The arguments that matter across these tests are the fourth, which makes the open
    // interactive, the fifth, which allows system files, and the last, which asks for the password
    // check.
    KorCartella *documento = mgr.LeggiDaFile(nome, QString(), true, true, false, false, true);
    ASSERT_NE(documento, nullptr) << Messaggi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(documento->GetNomeFile(), nome);
    EXPECT_EQ(documento->GetRef(), 1);
    EXPECT_FALSE(documento->IsModificata());
    EXPECT_FALSE(documento->IsSolaLettura());
    EXPECT_TRUE(documento->GetTipoFile().IsBloccato());
    EXPECT_NE(documento->GetDataUnit(kIdTabellaProva), nullptr);
    EXPECT_NE(dynamic_cast<AppProva *>(documento->GetApplicazione()), nullptr);
    EXPECT_FALSE(KorCartMgr::IsLetturaInCorso());

    // A path that is already open gives the same object and one more use. The count then runs 1, 2
    // after this call, 3 after the search in capitals, still 3 after the search that finds
    // nothing, and 4 after the last one.
    EXPECT_EQ(mgr.LeggiDaFile(nome, QString(), false), documento);
    EXPECT_EQ(documento->GetRef(), 2);
    // The search ignores case, so the whole path in capitals still finds the document.
    EXPECT_EQ(mgr.TrovaCartella(nome.toUpper()), documento);
    EXPECT_EQ(documento->GetRef(), 3);
    // A bare name without its folder does not match. The next search gives the full path without
    // the extension and succeeds because its second argument is true.
    EXPECT_EQ(mgr.TrovaCartella(QStringLiteral("PROVA"), false), nullptr);
    EXPECT_EQ(mgr.TrovaCartella(Percorso(QStringLiteral("prova")), true), documento);
    EXPECT_EQ(documento->GetRef(), 4);

    // Three of the four uses go back and the document stays listed with one. The fourth release,
    // below, is the one that closes it.
    for (int i = 0; i < 3; ++i)
        mgr.RilasciaCartella(documento, false);
    ASSERT_TRUE(mgr.EsisteCartella(documento));
    EXPECT_EQ(documento->GetRef(), 1);
    mgr.RilasciaCartella(documento, false);
    EXPECT_FALSE(mgr.EsisteCartella(documento));
    EXPECT_EQ(mgr.TrovaCartella(nome), nullptr);
}

TEST_F(KorCartMgrTest, a_copy_in_the_temporary_folder_opens_untitled)
{
    const QString nome = ScriviDocumento(QStringLiteral("copia.ac2"));
    const QString copia = TestEnvironment::TempFolder() + QStringLiteral("/copia-temp.ac2");
    // QFile::copy does not overwrite, so a copy left by an earlier run would make the next step
    // fail.
    QFile::remove(copia);
    ASSERT_TRUE(QFile::copy(nome, copia));

    KorCartella *documento = mgr.LeggiDaFile(copia, QString(), false, false, false, false, true);
    ASSERT_NE(documento, nullptr);
    // The document has no file name of its own, so it counts as untitled, yet it still remembers
    // the path it was read from.
    EXPECT_TRUE(documento->GetNomeFile().isEmpty());
    EXPECT_EQ(documento->GetNomeFileOrigine(), copia);
    mgr.RilasciaCartella(documento, false);
    QFile::remove(copia);
}

TEST_F(KorCartMgrTest, a_folder_whose_name_begins_like_the_temporary_folder_is_not_in_it)
{
    const QString nome = ScriviDocumento(QStringLiteral("vicino.ac2"));
    // Adding "2" gives a folder whose path starts with the same characters as the temporary one
    // but lies beside it. A comparison of bare prefixes would take it for the temporary folder and
    // open the file untitled.
    const QString cartella = TestEnvironment::TempFolder() + QStringLiteral("2");
    ASSERT_TRUE(QDir().mkpath(cartella));
    const QString vicino = cartella + QStringLiteral("/vicino.ac2");
    QFile::remove(vicino);
    ASSERT_TRUE(QFile::copy(nome, vicino));

    KorCartella *documento = mgr.LeggiDaFile(vicino, QString(), false, false, false, false, true);
    ASSERT_NE(documento, nullptr);
    // An untitled document would give an empty name here. Comparing the last part of the path is
    // enough to tell the two apart, whatever form the folder takes.
    EXPECT_EQ(QFileInfo(documento->GetNomeFile()).fileName(), QStringLiteral("vicino.ac2"));
    mgr.RilasciaCartella(documento, false);
    QFile::remove(vicino);
}

struct RifiutoCase
{
    // Also the key that Prepara compares. A description changed in the table but not there falls
    // through to an undamaged file, and the case then no longer tests a refusal.
    const char *descrizione;
    const char *atteso; // message with interattivo; empty: none at all
    // True when the refusal leaves a message even though the open is not interactive.
    bool messaggioAncheNonInterattivo;
    bool apreNonInterattivo; // only an interactive open asks the application
};

class KorCartMgrRifiuto : public KorCartMgrTest, public ::testing::WithParamInterface<RifiutoCase>
{
protected:
    // Turns a description into a file or a program state that leads to the refusal, and returns
    // the path to open.
    QString Prepara(const QString &descrizione)
    {
        if (descrizione == QLatin1String("missing file"))
            return Percorso(QStringLiteral("missing.ac2"));
        if (descrizione == QLatin1String("damaged header")) {
            const QString nome = Percorso(QStringLiteral("damaged.ac2"));
            QFile f(nome);
            f.open(QIODevice::WriteOnly);
            // Filler in place of a header. The file is closed, and its content written out, when f
            // goes out of scope on return.
            f.write(QByteArray(300, 'x'));
            return nome;
        }
        // The intact file has to be written before the steps below, because creating the document
        // needs the type still registered.
        const QString nome = ScriviDocumento(QStringLiteral("valid.ac2"));
        if (descrizione == QLatin1String("cut tree")) {
            QFile f(nome);
            // ReadWrite keeps the existing content, where WriteOnly would empty the file. Cutting
            // it to half leaves the beginning intact and breaks the part that follows, so a
            // 1000-byte file ends at byte 500.
            f.open(QIODevice::ReadWrite);
            f.resize(f.size() / 2);
        } else if (descrizione == QLatin1String("type without application")) {
            FabbricaApplicazioni::Rimuovi(kTipoProva);
        } else if (descrizione == QLatin1String("application refuses reading")) {
            AppProva::s_consenti = [] {
                return false;
            };
        }
        return nome;
    }
};

// Opens the same file twice, first interactively and then not, and compares the message list after
// each attempt.
TEST_P(KorCartMgrRifiuto, gives_nothing_and_reports_only_when_interactive)
{
    const RifiutoCase &c = GetParam();
    const QString descrizione = QString::fromUtf8(c.descrizione);
    const QString nome = Prepara(descrizione);
    const QString atteso = QString::fromUtf8(c.atteso);

    EXPECT_EQ(mgr.LeggiDaFile(nome, QString(), true, true, false, false, true), nullptr)
        << c.descrizione;
    if (atteso.isEmpty()) {
        EXPECT_TRUE(Messaggi().isEmpty()) << c.descrizione;
    } else {
        EXPECT_TRUE(Contiene(Messaggi(), atteso))
            << c.descrizione << Messaggi().join(QLatin1Char('|')).toStdString();
    }
    // Without this the messages of the interactive open would still be there when the second half
    // looks for its own.
    msgMgr.ClearList();

    KorCartella *documento = mgr.LeggiDaFile(nome, QString(), true, false, false, false, false);
    EXPECT_EQ(documento != nullptr, c.apreNonInterattivo) << c.descrizione;
    EXPECT_EQ(Messaggi().isEmpty(), !c.messaggioAncheNonInterattivo) << c.descrizione;
    // For the refused cases documento is null here, so the test also relies on RilasciaCartella
    // accepting null.
    mgr.RilasciaCartella(documento, false);
    EXPECT_EQ(mgr.GetNumeroCartelle(), 0) << c.descrizione;
    // A refusal has to end the reading state too, because an open attempted during a reading gives
    // nothing.
    EXPECT_FALSE(KorCartMgr::IsLetturaInCorso()) << c.descrizione;
}

// Two rows differ from the rest. "type without application" leaves its message in both runs, while
// "application refuses reading" leaves none in either and opens when not interactive, as the
// application is not asked then.
const RifiutoCase kRifiuti[] = {
    {"missing file", "Error: cannot open file due to", false, false},
    {"damaged header", "Invalid file format", false, false},
    {"cut tree", "Invalid file format", false, false},
    {"type without application", "Cannot open file: incompatible type or version", true, false},
    {"application refuses reading", "", false, true},
};
INSTANTIATE_TEST_SUITE_P(Casi, KorCartMgrRifiuto, ::testing::ValuesIn(kRifiuti),
                         korvel::NomiCasi(&RifiutoCase::descrizione));

TEST_F(KorCartMgrTest, system_file_opens_only_when_allowed)
{
    const QString nome = ScriviDocumento(QStringLiteral("system.ac2"), kTipoSistema);
    // The silent refusal comes first, so the message found after the next, interactive call can
    // only come from that call.
    EXPECT_EQ(mgr.LeggiDaFile(nome, QString(), false, false, false, false, true), nullptr);
    EXPECT_TRUE(Messaggi().isEmpty());
    EXPECT_EQ(mgr.LeggiDaFile(nome, QString(), false, true, false, false, true), nullptr);
    EXPECT_TRUE(
        Contiene(Messaggi(), QStringLiteral("The system or language files cannot be opened.")));
    KorCartella *documento = mgr.LeggiDaFile(nome, QString(), false, false, true, false, true);
    ASSERT_NE(documento, nullptr);
    EXPECT_EQ(documento->GetTipoSpeciale(), KorCartella::TipoSpecialeInfoSistema);
    mgr.RilasciaCartella(documento, false);
}

TEST_F(KorCartMgrTest, open_while_reading_gives_nothing)
{
    const QString primo = ScriviDocumento(QStringLiteral("primo.ac2"));
    const QString secondo = ScriviDocumento(QStringLiteral("secondo.ac2"));
    // A value no call returns. If the nested open never ran, annidato would keep it and the
    // comparison with nullptr below would fail instead of passing by chance.
    KorCartella *annidato = reinterpret_cast<KorCartella *>(1);
    // The permission is asked in the middle of the outer reading, which makes it the place to try
    // a second open. It returns true so that the outer one can finish.
    AppProva::s_consenti = [&] {
        annidato = mgr.LeggiDaFile(secondo, QString(), false, false, false, false, false);
        return true;
    };
    // Interactive on purpose: otherwise the application is not asked and the nested open would not
    // run.
    KorCartella *documento = mgr.LeggiDaFile(primo, QString(), false, true, false, false, false);
    ASSERT_NE(documento, nullptr);
    EXPECT_EQ(annidato, nullptr);
    mgr.RilasciaCartella(documento, false);
}

struct PasswordCase
{
    const char *descrizione;
    const char *password;
    // Answers given to the password box in order. When they run out, the box is cancelled.
    std::vector<const char *> risposte;
    bool controlla;
    bool atteso;
};

class KorCartMgrPassword : public KorCartMgrTest, public ::testing::WithParamInterface<PasswordCase>
{};

// The same check guards a fresh open and the hand-out of an open document.
TEST_P(KorCartMgrPassword, already_open_document_needs_the_password_too)
{
    const PasswordCase &c = GetParam();
    const QString nome =
        ScriviDocumento(QStringLiteral("secret.ac2"), kTipoProva, QStringLiteral("secret"));
    // Refills the script on each call, because the first open uses up answers the second one needs
    // again.
    const auto apri = [&] {
        dialoghi.risposte.clear();
        for (const char *r : c.risposte)
            dialoghi.risposte.push_back(QString::fromUtf8(r));
        return mgr.LeggiDaFile(
            nome, QString::fromUtf8(c.password), false, false, false, false, c.controlla);
    };

    // First half: the file is not open, so the document has to be read. A refusal must leave the
    // list empty.
    KorCartella *fresco = apri();
    EXPECT_EQ(fresco != nullptr, c.atteso) << c.descrizione;
    EXPECT_EQ(mgr.GetNumeroCartelle(), c.atteso ? 1 : 0) << c.descrizione;
    if (fresco)
        mgr.RilasciaCartella(fresco, false);

    // Second half: the document is opened with the right password and held, so the next apri can
    // only be handed the object already in memory.
    KorCartella *aperto =
        mgr.LeggiDaFile(nome, QStringLiteral("secret"), false, false, false, false, true);
    ASSERT_NE(aperto, nullptr);
    EXPECT_EQ(aperto->GetRef(), 1);
    KorCartella *secondo = apri();
    EXPECT_EQ(secondo != nullptr, c.atteso) << c.descrizione;
    if (secondo) {
        EXPECT_EQ(secondo, aperto);
    }
    // A refused request must not leave a use behind, or the document would stay open after its
    // real holder let go.
    EXPECT_EQ(aperto->GetRef(), c.atteso ? 2 : 1) << c.descrizione;
    ASSERT_TRUE(mgr.EsisteCartella(aperto));
    if (secondo)
        mgr.RilasciaCartella(secondo, false);
    mgr.RilasciaCartella(aperto, false);
}

// "Secret" opens a file protected with "secret", so the comparison ignores case. An empty password
// brings up the box: "no" is rejected, the box comes back and "secret" is accepted. With no
// answers left the open is given up. The last row opens with a wrong password because the check is
// turned off.
const PasswordCase kPassword[] = {
    {"given and right", "Secret", {}, true, true},
    {"given and wrong", "wrong", {}, true, false},
    {"asked, right the second time", "", {"no", "secret"}, true, true},
    {"asked, cancelled", "", {}, true, false},
    {"not checked", "wrong", {}, false, true},
};
INSTANTIATE_TEST_SUITE_P(Casi, KorCartMgrPassword, ::testing::ValuesIn(kPassword),
                         korvel::NomiCasi(&PasswordCase::descrizione));

TEST_F(KorCartMgrTest, list_order_registration_and_closing)
{
    KorCartella *primo = mgr.CreaNuovaCartellaDialogo(ParametriNuovaCartella(kTipoProva), false);
    KorCartella *secondo = mgr.CreaNuovaCartellaDialogo(ParametriNuovaCartella(kTipoProva), false);
    ASSERT_TRUE(primo && secondo);
    // The newest document stands first, so secondo has index 0 and primo index 1. Indexes outside
    // 0 and 1 give null.
    EXPECT_EQ(mgr.GetCartella(0), secondo);
    EXPECT_EQ(mgr.GetCartella(1), primo);
    EXPECT_EQ(mgr.GetCartella(-1), nullptr);
    EXPECT_EQ(mgr.GetCartella(2), nullptr);
    // A document already in the list is not added a second time.
    EXPECT_FALSE(mgr.AggiungiCartella(primo));
    EXPECT_TRUE(mgr.EsisteDataUnit(primo->GetDataUnit(kIdTabellaProva)));
    EXPECT_FALSE(mgr.EsisteCartellaModificata());
    primo->SetModificata(true);
    EXPECT_TRUE(mgr.EsisteCartellaModificata());

    KorCartella *libero = mgr.CreaCartella(ParametriNuovaCartella(kTipoProva));
    ASSERT_NE(libero, nullptr);
    // ChiudiCartella refuses a document that is not in the list and does not free it, which leaves
    // the deletion to the test.
    EXPECT_FALSE(mgr.ChiudiCartella(libero));
    EXPECT_FALSE(mgr.EsisteCartella(libero));
    delete libero;

    // Untitled documents match an empty name.
    EXPECT_EQ(mgr.TrovaCartella(QString()), primo);
    // Both documents are untitled, and the search returned primo although secondo stands first in
    // the list. It also took a use, which goes back here. The creator's use remains, and
    // ChiudiCartella still takes the document off the list.
    mgr.RilasciaCartella(primo);
    EXPECT_TRUE(mgr.ChiudiCartella(primo));
    EXPECT_EQ(mgr.GetNumeroCartelle(), 1);
}

// Closing a document that still has users: it leaves the list at once, every
// holder finds it alive and closed, and the last use given back frees it, also
// when that use goes back in another thread (a command of a worker thread).
TEST_F(KorCartMgrTest, a_closed_document_lives_until_its_last_holder_lets_go)
{
    KorCartella *documento =
        mgr.CreaNuovaCartellaDialogo(ParametriNuovaCartella(kTipoProva), false);
    ASSERT_NE(documento, nullptr);
    // Becomes null when the document is destroyed, so it tells alive from freed without touching
    // freed memory.
    const QPointer<KorCartella> vivo(documento);
    int chiusure = 0;
    QObject::connect(documento, &KorCartella::CartellaChiusa, [&chiusure] { ++chiusure; });
    // The compositions of an open report, the picture source of a report, a command's use.
    auto composizioni = std::make_unique<IPreferiti>(documento, QStringLiteral("Report"),
                                                     QStringLiteral("Report"));
    ProtocolDocumentsProvider immagini;
    immagini.SetDocument(documento);
    KorCartella *comando = mgr.TrovaCartella(QString());
    ASSERT_EQ(comando, documento);
    // Three holders are left after this: composizioni, immagini and comando.
    mgr.RilasciaCartella(documento, false); // the creator's use

    EXPECT_TRUE(mgr.ChiudiCartella(documento, false));
    EXPECT_FALSE(mgr.EsisteCartella(documento));
    EXPECT_EQ(mgr.GetNumeroCartelle(), 0);
    EXPECT_EQ(mgr.GetNumeroCartelleChiuse(), 1);
    EXPECT_EQ(chiusure, 1);
    // A second close finds the document no longer in the list and reports false.
    EXPECT_FALSE(mgr.ChiudiCartella(documento, false));

    ASSERT_FALSE(vivo.isNull());
    // Each holder meets the closed document in its own way: the compositions refuse to save, the
    // picture source reports an invalid reference, and the command can still reach the tables.
    EXPECT_TRUE(composizioni->GetCartella()->IsChiusa());
    EXPECT_FALSE(composizioni->Salva(false));
    QByteArray dati;
    EXPECT_FALSE(immagini.ReadData(QStringLiteral("1"), dati));
    EXPECT_EQ(immagini.GetErrorString(), QStringLiteral("Reference not valid"));
    EXPECT_NE(comando->GetDataUnit(kIdTabellaProva), nullptr);
    // Two of the three holders let go here, in the manager's thread, and the document stays alive
    // for comando.
    composizioni.reset();
    immagini.SetDocument(nullptr);
    EXPECT_FALSE(vivo.isNull());

    std::thread([this, comando] { mgr.RilasciaCartella(comando, false); }).join();
    // The last use has gone back, yet the document still exists, because it is not freed in the
    // worker. Delivering the events posted to the manager completes the release.
    EXPECT_FALSE(vivo.isNull());
    QCoreApplication::sendPostedEvents(&mgr);
    EXPECT_TRUE(vivo.isNull());
    EXPECT_EQ(mgr.GetNumeroCartelleChiuse(), 0);
}

TEST_F(KorCartMgrTest, concurrent_find_and_release_keep_the_count)
{
    const QString nome = ScriviDocumento(QStringLiteral("threads.ac2"));
    KorCartella *documento = mgr.LeggiDaFile(nome, QString(), false, false, false, false, false);
    // This first use is held throughout, so the count cannot fall to zero and close the document
    // while the threads are running.
    ASSERT_NE(documento, nullptr);

    // Collected in an atomic and checked after the join, so the threads share no plain counter.
    std::atomic_int mancati{0};
    std::vector<std::thread> lavoratori;
    for (int t = 0; t < 4; ++t) {
        lavoratori.emplace_back([&] {
            // Four threads of 2000 rounds make 8000 pairs of find and release. One lost or doubled
            // update would leave a final count other than 1.
            for (int i = 0; i < 2000; ++i) {
                KorCartella *trovato = mgr.TrovaCartella(nome);
                if (trovato != documento)
                    ++mancati;
                // These two calls walk the list while the other threads change the counts. Their
                // results do not matter, and GetCartella takes no use, or the count would not
                // return to 1.
                mgr.EsisteCartella(trovato);
                mgr.GetCartella(0);
                mgr.RilasciaCartella(trovato, false);
            }
        });
    }
    for (std::thread &t : lavoratori)
        t.join();

    EXPECT_EQ(mancati.load(), 0);
    EXPECT_EQ(documento->GetRef(), 1);
    mgr.RilasciaCartella(documento, false);
    EXPECT_EQ(mgr.GetNumeroCartelle(), 0);
}

TEST_F(KorCartMgrTest, new_file_road_gives_an_untitled_document_or_nothing)
{
    // No dialog is installed yet, so there is no choice to act on.
    EXPECT_EQ(mgr.CreaNuovaKorCartella(), nullptr);

    const QString modello = ScriviDocumento(QStringLiteral("template.ac2"));
    KorCartMgr::SetDialogoCreaNuovaCartella(
        [&](const ListaContCampo &, KorCartMgr::SceltaNuovaCartella &scelta) {
            scelta.modello = modello;
            return true;
        });
    KorCartella *daModello = mgr.CreaNuovaKorCartella();
    ASSERT_NE(daModello, nullptr);
    // Unlike a copy opened from the temporary folder, a document made from a template does not
    // remember the file it came from either.
    EXPECT_TRUE(daModello->GetNomeFile().isEmpty());
    EXPECT_TRUE(daModello->GetNomeFileOrigine().isEmpty());
    EXPECT_NE(daModello->GetDataUnit(kIdTabellaProva), nullptr);
    mgr.RilasciaCartella(daModello, false);

    // Choosing a type instead of a template leads on to the new document dialog, which is not
    // installed at the first attempt, so that one gives nothing.
    KorCartMgr::SetDialogoCreaNuovaCartella(
        [](const ListaContCampo &, KorCartMgr::SceltaNuovaCartella &scelta) {
            scelta.tipo = kTipoProva;
            scelta.locale = QLocale(QStringLiteral("de_CH"));
            return true;
        });
    EXPECT_EQ(mgr.CreaNuovaKorCartella(), nullptr);
    QLocale vista;
    KorCartMgr::SetDialogoNuovaCartella([&](ParametriNuovaCartella &p) {
        // Records the language the second dialog receives, which shows that the locale chosen in
        // the first one is passed on through the parameters.
        vista = p.lingua;
        return true;
    });
    KorCartella *vuota = mgr.CreaNuovaKorCartella();
    ASSERT_NE(vuota, nullptr);
    EXPECT_EQ(vista, QLocale(QStringLiteral("de_CH")));
    EXPECT_TRUE(mgr.EsisteCartella(vuota));
    EXPECT_GT(vuota->GetNumeroSenzaNome(), 0);
    mgr.RilasciaCartella(vuota, false);
    EXPECT_EQ(mgr.GetNumeroCartelle(), 0);
}

TEST_F(KorCartMgrTest, settings_reach_the_documents_and_closing_fills_the_recent_files)
{
    ImpostazioniBase impostazioni;
    // The pointer refers to a local object and is cleared at the end, before that object goes out
    // of scope.
    ToolMgr::SetImpostazioniBase(&impostazioni);
    const QString nome = ScriviDocumento(QStringLiteral("recent.ac2"));
    // Puts the file in the recent list first, so its absence after the open shows that opening
    // removed it.
    impostazioni.ImpostaListaFile(0, {nome});

    KorCartella *documento = mgr.LeggiDaFile(nome, QString(), false, false, false, true, true);
    ASSERT_NE(documento, nullptr);
    EXPECT_FALSE(impostazioni.GetListaFile(0).contains(nome));
    // Changing the field alone does not notify the manager; the call that follows passes the new
    // limit on to the open documents.
    impostazioni.MaxUndo = 7;
    mgr.UpdateImpostazioniBaseChange();
    EXPECT_EQ(documento->GetStoriaUndo()->GetMassimoPassi(), 7);
    // The last use goes back with true, and closing then returns the file to the recent list.
    mgr.RilasciaCartella(documento, true);
    EXPECT_TRUE(impostazioni.GetListaFile(0).contains(nome));
    ToolMgr::SetImpostazioniBase(nullptr);
}

// A document still open when the manager goes joins the recent files. The
// main window wrote the settings at its end, before the manager: the list is
// written again. A run that wrote no settings (a command line that exits)
// leaves the store as it was.
TEST_F(KorCartMgrTest, documents_still_open_at_shutdown_reach_the_stored_recent_files)
{
    struct Caso
    {
        const char *file;
        bool impostazioniScritte;
    };
    for (const Caso &c : {Caso{"shutdown.ac2", true}, Caso{"exiting-command.ac2", false}}) {
        SCOPED_TRACE(c.file);
        ImpostazioniBase impostazioni;
        ToolMgr::SetImpostazioniBase(&impostazioni);
        const QString nome = ScriviDocumento(QString::fromLatin1(c.file));
        // Clears whatever writing the file may have put in the list, so a name found later comes
        // from the shutdown.
        impostazioni.ImpostaListaFile(0, {});
        if (c.impostazioniScritte)
            impostazioni.SalvaImpostazioni();
        {
            // A separate manager in its own block, because the fixture's one outlives the test
            // body. Its destruction at the closing brace, with the document still open, is the
            // step under test.
            KorCartMgr gestore;
            ASSERT_NE(gestore.LeggiDaFile(nome, QString(), false, false, false, true, true), nullptr);
        }
        // The list in memory gains the name in both cases; the two differ in what reaches the
        // store.
        EXPECT_TRUE(impostazioni.GetListaFile(0).contains(nome));
        ToolMgr::SetImpostazioniBase(nullptr);

        // A fresh object reads the store, so the list in memory cannot hide a missing write. The
        // two cases use different file names, so an entry stored by the first cannot be taken for
        // one of the second.
        ImpostazioniBase letta;
        letta.LeggiImpostazioni();
        EXPECT_EQ(letta.GetListaFile(0).contains(nome), c.impostazioniScritte)
            << letta.GetListaFile(0).join(' ').toStdString();
    }
}

// While the manager holds documents it answers the message list: a message
// given a table names the table's document, so the row's clearing finds it.
TEST_F(KorCartMgrTest, messages_of_a_table_name_its_document_while_it_is_open)
{
    KorCartella *documento = mgr.LeggiDaFile(
        ScriviDocumento(QStringLiteral("messages.ac2")), QString(), false, false, false, false, true);
    ASSERT_NE(documento, nullptr);
    KDTabDati *tabella = documento->GetDataUnit(kIdTabellaProva);
    ASSERT_NE(tabella, nullptr);
    tabella->SetNome(QStringLiteral("Rows"));
    // The context exists while the manager holds a document and is gone again after the release at
    // the end.
    ASSERT_NE(MsgContesto::Corrente(), nullptr);

    msgMgr.AggiungiMsgTestoRiga(QStringLiteral("Wrong"), QStringLiteral("x"), tabella, 2);
    // The call above was given the table but not the document, so finding the message under the
    // document proves that the manager supplied the link.
    ASSERT_EQ(msgMgr.GetListaMessaggi(documento).size(), 1);
    const MsgItem msg = msgMgr.GetMessaggio(msgMgr.GetListaMessaggi().first());
    EXPECT_EQ(msg.cartella, documento);
    const QString testo = msg.GetTestoCompleto(true, false);
    EXPECT_TRUE(testo.contains(QStringLiteral("messages"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("Rows"))) << testo.toStdString();
    // The corrected row loses its message.
    msgMgr.ClearList(documento, tabella, 2);
    // The clearing names the same document, table and row 2 that the message was given, so nothing
    // remains.
    EXPECT_EQ(msgMgr.Count(), 0);

    mgr.RilasciaCartella(documento, false);
    EXPECT_EQ(MsgContesto::Corrente(), nullptr);
}

TEST_F(KorCartMgrTest, last_use_given_back_in_a_worker_closes_in_the_manager_thread)
{
    const QString nome = ScriviDocumento(QStringLiteral("worker.ac2"));
    KorCartella *documento = mgr.LeggiDaFile(nome, QString(), false, false, false, false, false);
    ASSERT_NE(documento, nullptr);

    std::thread([&] { mgr.RilasciaCartella(documento, false); }).join();
    // The worker has finished, but the close is still waiting in the queue of the manager's
    // thread, so the document remains listed until events are processed.
    EXPECT_TRUE(mgr.EsisteCartella(documento));
    QCoreApplication::processEvents();
    EXPECT_FALSE(mgr.EsisteCartella(documento));

    // A use taken again before the queued close keeps the document.
    documento = mgr.LeggiDaFile(nome, QString(), false, false, false, false, false);
    ASSERT_NE(documento, nullptr);
    std::thread([&] { mgr.RilasciaCartella(documento, false); }).join();
    // The search takes a new use while the close is still queued. When the close runs it has to
    // look at the count again, or it would take the document away from this holder.
    EXPECT_EQ(mgr.TrovaCartella(nome), documento);
    QCoreApplication::processEvents();
    EXPECT_TRUE(mgr.EsisteCartella(documento));
    // Released in the manager's own thread, so the close happens at once and needs no event
    // processing.
    mgr.RilasciaCartella(documento, false);
    EXPECT_FALSE(mgr.EsisteCartella(documento));
}

TEST_F(KorCartMgrTest, empty_name_gives_nothing_and_shows_nothing)
{
    EXPECT_EQ(mgr.LeggiDaFile(QString(), QString(), true), nullptr);
    EXPECT_TRUE(Messaggi().isEmpty());
}

} // namespace
