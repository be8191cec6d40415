/*
 * Checks how AutosaveMgr names, finds, recovers and writes autosave copies, using real files in a
 * temporary folder. The LISTA_AUTOBACKUP list in the settings links the steps: a document's copies
 * are looked for only while it is listed, and a recovery drops or keeps the entry depending on the
 * answer and the outcome. The fixture puts its own settings and a scripted dialog object into
 * ToolMgr. The timed pass gets the current time as an argument, so ten minutes can go by without
 * waiting.
 */
#include "base/document/autosavemgr.h"

#include "base/services/idialoghi.h"
#include "base/services/impostazionibase.h"
#include "base/table/kdtabdati.h"
#include "base/document/korcartella.h"
#include "base/services/secondidaavvio.h"
#include "base/services/toolmgr.h"
#include "tests/support/testenvironment.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// Replaces the content of an existing file. The file is closed when f goes out of scope, so the
// data is written by the time the function returns. A failed ASSERT leaves only this helper and
// the calling test goes on.
void Scrivi(const QString &path, const QByteArray &dati)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dati);
}

// A file that can't be opened reads as empty, the same as an empty file, so the tests compare with
// content that isn't empty.
QByteArray Contenuto(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// ReadWrite keeps the content, whereas WriteOnly alone would cut the file to nothing. The file has
// to be open for its time to be set.
void ImpostaModifica(const QString &path, const QDateTime &quando)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(quando, QFileDevice::FileModificationTime));
}

// Answers the recovery question as told and records what was asked.
class DialoghiScritti : public DialoghiNulli
{
public:
    // Answers are used up from the front of risposte: 2 recovers, 1 declines and 0 cancels. Once
    // the list is empty the answer is 0, so an unexpected question changes no file but still shows
    // in domande.
    int questionRecover(const QString &domanda,
                        const QString &informativo,
                        const QString &helpId) override
    {
        domande << domanda;
        informativi << informativo;
        this->helpId = helpId;
        return risposte.isEmpty() ? 0 : risposte.takeFirst();
    }
    void critical(const QString &testo) override { critici << testo; }

    QList<int> risposte;
    QStringList domande;
    QStringList informativi;
    QStringList critici;
    QString helpId;
};

class AutosaveMgrTest : public ::testing::Test
{
protected:
    AutosaveMgrTest()
        : m_dir(TestEnvironment::TempFolder() + QStringLiteral("/autosave-XXXXXX"))
    {
        ToolMgr::SetImpostazioniBase(&m_impostazioni);
        ToolMgr::SetDialoghi(&m_dialoghi);
        // The list is emptied and written out as well, so entries stored by an earlier test can't
        // come back when it is read again.
        m_impostazioni.PulisciListaFile(ImpostazioniBase::LISTA_AUTOBACKUP);
        m_impostazioni.ScriviListaAutosave();
        m_doc = m_dir.filePath(QStringLiteral("x.ac2"));
    }
    ~AutosaveMgrTest() override
    {
        // Both objects are members of the fixture, so ToolMgr has to let go of them before they
        // are destroyed.
        ToolMgr::SetDialoghi(nullptr);
        ToolMgr::SetImpostazioniBase(nullptr);
    }

    void Elenca(const QString &path)
    {
        m_impostazioni.AggiungiFileLista(ImpostazioniBase::LISTA_AUTOBACKUP, path);
        m_impostazioni.ScriviListaAutosave();
    }
    // Reads the stored list before returning it, so a test sees what was really written and not
    // just what is in memory. Elenca writes the list for the same reason.
    QStringList Lista()
    {
        m_impostazioni.LeggiListaAutosave();
        return m_impostazioni.GetListaFile(ImpostazioniBase::LISTA_AUTOBACKUP);
    }
    // Document file an hour older than its autosave copy.
    QString CreaCoppia()
    {
        Scrivi(m_doc, "original");
        // The time has to be set after the writing, as writing would move it back to now.
        ImpostaModifica(m_doc, QDateTime::currentDateTime().addSecs(-3600));
        const QString autosave = m_doc + QStringLiteral(".autosave");
        Scrivi(autosave, "unsaved work");
        Elenca(m_doc);
        return autosave;
    }

    QTemporaryDir m_dir;
    ImpostazioniBase m_impostazioni;
    DialoghiScritti m_dialoghi;
    QString m_doc;
};

struct NomiCase
{
    std::initializer_list<const char *> presenti;
    const char *atteso;
};

// The plain name counts as number 1, so the next one is .autosave2. Gaps are not filled: with 1
// and 7 present the result is 8, and with only 2 present it is 3, although .autosave is free.
TEST_F(AutosaveMgrTest, AutosaveNamesCountOnFromTheHighestPresent)
{
    const NomiCase casi[] = {
        {{}, "x.ac2.autosave"},
        {{"x.ac2.autosave"}, "x.ac2.autosave2"},
        {{"x.ac2.autosave", "x.ac2.autosave7"}, "x.ac2.autosave8"},
        {{"x.ac2.autosave2"}, "x.ac2.autosave3"},
        // Other documents' copies and non-numeric tails do not count.
        {{"yx.ac2.autosave5", "x.ac2.autosave9x", "xxac2.autosave4"}, "x.ac2.autosave"},
    };
    for (const NomiCase &c : casi) {
        // Each case gets a folder of its own, as files left by the case before would raise the
        // number.
        QTemporaryDir dir(TestEnvironment::TempFolder() + QStringLiteral("/nomi-XXXXXX"));
        for (const char *nome : c.presenti)
            Scrivi(dir.filePath(QString::fromLatin1(nome)), "a");
        EXPECT_EQ(AutosaveMgr::GetNomeFileAutosave(dir.filePath(QStringLiteral("x.ac2"))),
                  dir.filePath(QString::fromLatin1(c.atteso)))
            << c.atteso;
    }
}

TEST_F(AutosaveMgrTest, PatternCharactersInTheFileNameStandForThemselves)
{
    const QString doc = m_dir.filePath(QStringLiteral("a+b (1).ac2"));
    // Read as a regular expression, a+b would match aab and the dot would match the x, and these
    // files would push the number to 5 or 7. In the last check r[1]*.ac2, read as a wildcard,
    // would match r1x.ac2 in the same way.
    Scrivi(m_dir.filePath(QStringLiteral("aab (1).ac2.autosave4")), "a");
    Scrivi(m_dir.filePath(QStringLiteral("a+b (1)xac2.autosave6")), "a");
    EXPECT_EQ(AutosaveMgr::GetNomeFileAutosave(doc), doc + QStringLiteral(".autosave"));
    Scrivi(doc + QStringLiteral(".autosave"), "a");
    EXPECT_EQ(AutosaveMgr::GetNomeFileAutosave(doc), doc + QStringLiteral(".autosave2"));
    const QString pattern = m_dir.filePath(QStringLiteral("r[1]*.ac2"));
    Scrivi(m_dir.filePath(QStringLiteral("r1x.ac2.autosave3")), "a");
    EXPECT_EQ(AutosaveMgr::GetNomeFileAutosave(pattern), pattern + QStringLiteral(".autosave"));
}

TEST_F(AutosaveMgrTest, OnlyListedNewerCopiesAreFound)
{
    const QString autosave = CreaCoppia();
    Scrivi(m_doc + QStringLiteral(".autosave3"), "newest");
    // Both copies are newer than the document; the later one, which also has the higher number, is
    // the one returned.
    EXPECT_EQ(AutosaveMgr::TrovaAutosave(m_doc), m_doc + QStringLiteral(".autosave3"));

    m_impostazioni.PulisciListaFile(ImpostazioniBase::LISTA_AUTOBACKUP);
    EXPECT_TRUE(AutosaveMgr::TrovaAutosave(m_doc).isEmpty()) << "not in the list";

    Elenca(m_doc);
    // Moving the document an hour ahead makes both copies older without touching them. Once the
    // document is deleted there is no date to compare with, and the copy is found again, so a lost
    // document can still be recovered.
    ImpostaModifica(m_doc, QDateTime::currentDateTime().addSecs(3600));
    EXPECT_TRUE(AutosaveMgr::TrovaAutosave(m_doc).isEmpty()) << "older than the document";

    QFile::remove(m_doc);
    EXPECT_EQ(AutosaveMgr::TrovaAutosave(m_doc), m_doc + QStringLiteral(".autosave3"));
    Q_UNUSED(autosave);
}

TEST_F(AutosaveMgrTest, RecoverReplacesTheDocumentAndKeepsACopy)
{
    const QString autosave = CreaCoppia();
    // The name of the kept copy comes from the document's modification time and has to be worked
    // out before the recovery, which puts another file in its place. A time of 10:05 on 1 January
    // 2026 gives x.ac2.202601011005.bak.
    const QString copia = m_doc + QLatin1Char('.')
                          + QFileInfo(m_doc).lastModified().toString(QStringLiteral("yyyyMMddHHmm"))
                          + QStringLiteral(".bak");
    m_dialoghi.risposte = {2};
    AutosaveMgr::RecuperaAutosave();
    ASSERT_EQ(m_dialoghi.domande.size(), 1);
    EXPECT_TRUE(m_dialoghi.domande.first().startsWith(m_doc + QStringLiteral("\n\n")));
    EXPECT_TRUE(m_dialoghi.informativi.first().contains(QFileInfo(copia).fileName()));
    EXPECT_EQ(m_dialoghi.helpId, QStringLiteral("dlgrecuperaautosave"));
    EXPECT_EQ(Contenuto(m_doc), QByteArray("unsaved work"));
    EXPECT_EQ(Contenuto(copia), QByteArray("original"));
    EXPECT_FALSE(QFile::exists(autosave));
    EXPECT_FALSE(Lista().contains(m_doc));
}

TEST_F(AutosaveMgrTest, DontRecoverAndCancelKeepTheFiles)
{
    const QString autosave = CreaCoppia();
    m_dialoghi.risposte = {0};
    AutosaveMgr::RecuperaAutosave();
    EXPECT_TRUE(Lista().contains(m_doc)) << "cancel offers it again";
    EXPECT_EQ(Contenuto(m_doc), QByteArray("original"));
    EXPECT_TRUE(QFile::exists(autosave));

    // The second round asks again only because the cancel left the entry in the list. Declining
    // removes the entry but leaves both files on disk, so the copy can still be opened by hand.
    m_dialoghi.risposte = {1};
    AutosaveMgr::RecuperaAutosave();
    EXPECT_FALSE(Lista().contains(m_doc));
    EXPECT_EQ(Contenuto(m_doc), QByteArray("original"));
    EXPECT_TRUE(QFile::exists(autosave));
    EXPECT_EQ(m_dialoghi.domande.size(), 2);
}

TEST_F(AutosaveMgrTest, ExistingCopyBlocksRecovery)
{
    const QString autosave = CreaCoppia();
    const QString copia = m_doc + QLatin1Char('.')
                          + QFileInfo(m_doc).lastModified().toString(QStringLiteral("yyyyMMddHHmm"))
                          + QStringLiteral(".bak");
    // The name of the kept copy is already taken, as it goes down only to the minute. Recovery
    // then stops with an error that names the file and changes neither the document nor the
    // autosave copy, but the entry is dropped all the same.
    Scrivi(copia, "older copy");
    m_dialoghi.risposte = {2};
    AutosaveMgr::RecuperaAutosave();
    ASSERT_EQ(m_dialoghi.critici.size(), 1);
    EXPECT_TRUE(m_dialoghi.critici.first().contains(copia));
    EXPECT_EQ(Contenuto(m_doc), QByteArray("original"));
    EXPECT_TRUE(QFile::exists(autosave));
    EXPECT_FALSE(Lista().contains(m_doc));
}

// Renames of the autosave copy fail; the document is moved back.
bool RinominaSenzaAutosave(const QString &da, const QString &a)
{
    // Only the source name is tested. Moving the document to its .bak name and back again works,
    // while moving the autosave copy into place fails, so the failure comes in the middle of the
    // recovery.
    return !da.endsWith(QStringLiteral(".autosave")) && QFile::rename(da, a);
}

TEST_F(AutosaveMgrTest, FailedRenameKeepsTheEntry)
{
    const QString autosave = CreaCoppia();
    AutosaveMgr::SetRinomina(&RinominaSenzaAutosave);
    m_dialoghi.risposte = {2};
    AutosaveMgr::RecuperaAutosave();
    // The replacement is set on the class and not on an object, so it is removed before the checks
    // and can't reach later tests.
    AutosaveMgr::SetRinomina(nullptr);
    EXPECT_EQ(m_dialoghi.domande.size(), 1);
    EXPECT_TRUE(Lista().contains(m_doc)) << "the unsaved work is offered again";
    EXPECT_EQ(Contenuto(m_doc), QByteArray("original"));
    EXPECT_EQ(Contenuto(autosave), QByteArray("unsaved work"));
    // Two files, the document and its autosave copy, mean that no .bak file was left behind when
    // the document was moved back.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(AutosaveMgrTest, TimerPassAutosavesOnlyDueChangedNamedDocuments)
{
    KorCartella c;
    auto *t = new KDTabDati(&c, 20000);
    t->SetSalvaDati(true);
    c.AggiungiDataUnit(t);
    // Named but never saved: the interval runs from the last change.
    ASSERT_TRUE(c.GetTipoFile().SetNomeFile(m_doc));
    // Waits for the first full second since the start, so that the change made next doesn't fall
    // in second 0.
    while (SecondiDaAvvio() < 1)
        QThread::msleep(20);
    c.SetModificata(true);
    const int modifica = c.GetOraModifica();

    // Ten minutes are 600 seconds: at modifica + 599 nothing is written yet, at modifica + 600 the
    // copy is due. The document stays modified, as the autosave doesn't replace a real save.
    m_impostazioni.SaveInterval = 0; // counts as 10 minutes
    AutosaveMgr::SalvaAutomatico({&c}, modifica + 599);
    EXPECT_TRUE(c.GetFileAutosave().isEmpty());
    AutosaveMgr::SalvaAutomatico({&c}, modifica + 600);
    ASSERT_EQ(c.GetFileAutosave(), m_doc + QStringLiteral(".autosave"));
    EXPECT_TRUE(c.IsModificata());

    // Nothing changed since: no new copy, whatever the time.
    AutosaveMgr::SalvaAutomatico({&c}, modifica + 100000);
    EXPECT_EQ(c.GetFileAutosave(), m_doc + QStringLiteral(".autosave"));

    m_impostazioni.SaveAutomatically = false;
    // The new change has to be later than the last save time, which counts in whole seconds.
    // Otherwise the document could pass as unchanged, and the check would not show that switching
    // off SaveAutomatically is what prevents the copy.
    while (SecondiDaAvvio() <= c.GetOraSalvataggio())
        QThread::msleep(20);
    c.SetModificata(true);
    AutosaveMgr::SalvaAutomatico({&c}, c.GetOraModifica() + 100000);
    EXPECT_EQ(c.GetFileAutosave(), m_doc + QStringLiteral(".autosave"));
}

} // namespace
