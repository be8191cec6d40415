#include "base/file/cartellaparsec.h"
#include "base/services/impostazionibase.h"
#include "base/table/kdtabdati.h"
#include "base/document/korcartella.h"
#include "base/services/msgmgr.h"
#include "base/file/tipofileparsec.h"
#include "base/services/toolmgr.h"
#include "platform/filelock.h"
#include "tests/support/testenvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <memory>
#include <random>
#include <sys/resource.h>

namespace {

constexpr uid_t kNobody = 65534;
constexpr int kIdTabella = 20000;
constexpr int kNcdTesto = 4096;
const char *const kChildFile = "KORVEL_SAVE_CHILD_FILE";
const char *const kChildStart = "KORVEL_SAVE_CHILD_START";
// CPU time in microseconds after which the child kills itself.
const char *const kChildKillUs = "KORVEL_SAVE_CHILD_KILL_US";
// Optional: number of kills and random seed of KorCartellaSalvaCrash.
const char *const kCrashKills = "KORVEL_SAVE_CRASH_KILLS";
const char *const kCrashSeed = "KORVEL_SAVE_CRASH_SEED";

qint64 CpuMicrosecondi()
{
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

// SIGKILL once this process has used us more microseconds of CPU: the moment
// is set by work done, so a loaded machine stretches it in wall time only.
bool UccidiDopoCpu(qint64 us)
{
    sigevent evento{};
    evento.sigev_notify = SIGEV_SIGNAL;
    evento.sigev_signo = SIGKILL;
    timer_t timer{};
    if (::timer_create(CLOCK_PROCESS_CPUTIME_ID, &evento, &timer) != 0)
        return false;
    itimerspec scadenza{};
    us = qMax<qint64>(1, us);
    scadenza.it_value.tv_sec = time_t(us / 1000000);
    scadenza.it_value.tv_nsec = long(us % 1000000) * 1000;
    return ::timer_settime(timer, 0, &scadenza, nullptr) == 0;
}

int IntDaAmbiente(const char *nome, int predefinito)
{
    bool ok = false;
    const int valore = qEnvironmentVariableIntValue(nome, &ok);
    return ok ? valore : predefinito;
}

QByteArray Contenuto(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// A document whose one table has righe rows, every row carrying the text versione.
std::unique_ptr<KorCartella> CreaDocumento(int righe, const QString &versione)
{
    auto c = std::make_unique<KorCartella>();
    auto *impostazioni = new KDTabDati(c.get(), KorCartella::IdTabellaSyskey);
    impostazioni->SetSalvaDati(true);
    c->AggiungiDataUnit(impostazioni);
    c->SetTabellaImpostazioni(impostazioni);
    auto *t = new KDTabDati(c.get(), kIdTabella);
    t->SetNome(QStringLiteral("Rows"));
    t->SetSalvaDati(true);
    t->SetSalvaStruttura(true);
    for (int i = 1; i <= righe; ++i) {
        TipoRiga r;
        r.id = i;
        r.campiDati.SetValore(kNcdTesto, versione);
        r.campiDati.SetValore(kNcdTesto + 1, QString::number(i));
        t->GetRigaList(1).AppendRiga(r, false);
    }
    c->AggiungiDataUnit(t);
    return c;
}

void ImpostaVersione(KorCartella &c, const QString &versione)
{
    RigaList &righe = c.GetDataUnit(kIdTabella)->GetRigaList(1);
    for (int i = 0; i < righe.Count(); ++i)
        righe.At(i).campiDati.SetValore(kNcdTesto, versione);
    c.SetModificata(true);
}

// Reads a document file back; every row must carry the same version text,
// which is returned (empty when the file does not open or is inconsistent).
QString LeggiVersione(const QString &path, int righeAttese, QString *errore = nullptr)
{
    KorCartella letto;
    TipoFileParsec file(path);
    if (!file.ApriFile(false)) {
        if (errore)
            *errore = QStringLiteral("cannot open");
        return QString();
    }
    CartellaParsec lettore(file, &letto);
    if (!lettore.Leggi()) {
        if (errore)
            *errore = lettore.GetTestoErrore();
        return QString();
    }
    const KDTabDati *t = letto.GetDataUnit(kIdTabella);
    if (!t || t->GetNumeroRighe() != righeAttese) {
        if (errore)
            *errore = QStringLiteral("row count");
        return QString();
    }
    const RigaList &righe = t->GetRighe();
    const QString versione = righe.At(0).campiDati.GetValore(kNcdTesto);
    for (int i = 0; i < righe.Count(); ++i) {
        if (righe.At(i).campiDati.GetValore(kNcdTesto) != versione) {
            if (errore)
                *errore = QStringLiteral("mixed rows at %1").arg(i);
            return QString();
        }
    }
    return versione;
}

// Every message of the list, complete, one a line.
QString TestiMessaggi(const MsgMgr &msg)
{
    QStringList testi;
    for (const qulonglong id : msg.GetListaMessaggi())
        testi << msg.GetMessaggio(id).GetTestoCompleto(false, false);
    return testi.join(QLatin1Char('\n'));
}

// Runs the save under a file size limit of 64 KB, as a full disk stops a write.
template <typename F>
bool SottoLimiteDimensione(F salva)
{
    rlimit vecchio{};
    if (::getrlimit(RLIMIT_FSIZE, &vecchio) != 0)
        return false;
    const auto segnale = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite = vecchio;
    limite.rlim_cur = 64 * 1024;
    if (::setrlimit(RLIMIT_FSIZE, &limite) != 0)
        return false;
    const bool esito = salva();
    ::setrlimit(RLIMIT_FSIZE, &vecchio);
    std::signal(SIGXFSZ, segnale);
    return esito;
}

class KorCartellaSalva : public ::testing::Test
{
protected:
    KorCartellaSalva()
        : m_dir(TestEnvironment::TempFolder() + QStringLiteral("/salva-XXXXXX"))
    {
        ToolMgr::SetImpostazioniBase(&m_impostazioni);
        ToolMgr::SetMsgMgr(&m_msg);
        m_impostazioni.PulisciListaFile(ImpostazioniBase::LISTA_RECENTI);
        m_impostazioni.PulisciListaFile(ImpostazioniBase::LISTA_AUTOBACKUP);
        m_impostazioni.ScriviListaAutosave();
    }
    ~KorCartellaSalva() override
    {
        ToolMgr::SetMsgMgr(nullptr);
        ToolMgr::SetImpostazioniBase(nullptr);
    }

    QString Path(const char *nome) const { return m_dir.filePath(QString::fromLatin1(nome)); }

    QTemporaryDir m_dir;
    ImpostazioniBase m_impostazioni;
    MsgMgr m_msg;
};

TEST_F(KorCartellaSalva, SaveThenReopenGivesTheEditAndBackupOfThePreviousFile)
{
    auto c = CreaDocumento(20, QStringLiteral("v1"));
    const QString a = Path("a.ac2");
    ASSERT_TRUE(c->SalvaFile(a, true, true));
    EXPECT_FALSE(QFile::exists(TipoFile::NomeBackup(a))) << "untitled save makes no backup";
    EXPECT_TRUE(m_impostazioni.GetListaFile(ImpostazioniBase::LISTA_RECENTI).isEmpty());
    EXPECT_FALSE(c->IsModificata());
    EXPECT_TRUE(c->GetTipoFile().IsBloccato());
    const QByteArray primo = Contenuto(a);

    ImpostaVersione(*c, QStringLiteral("v2"));
    ASSERT_TRUE(c->Salva());
    EXPECT_EQ(LeggiVersione(a, 20), QStringLiteral("v2"));
    EXPECT_EQ(Contenuto(TipoFile::NomeBackup(a)), primo);
    EXPECT_EQ(m_msg.Count(), 0);

    // No backup when the caller or the program setting declines one.
    QFile::remove(TipoFile::NomeBackup(a));
    ASSERT_TRUE(c->SalvaFile(a, true, false));
    EXPECT_FALSE(QFile::exists(TipoFile::NomeBackup(a)));
    m_impostazioni.CreateBackup = false;
    ASSERT_TRUE(c->Salva());
    EXPECT_FALSE(QFile::exists(TipoFile::NomeBackup(a)));
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::Files).size() == 1)
        << QDir(m_dir.path()).entryList(QDir::Files).join(QLatin1Char(' ')).toStdString();
}

TEST_F(KorCartellaSalva, SaveAsMakesTheLeftFileRecent)
{
    auto c = CreaDocumento(3, QStringLiteral("v1"));
    const QString a = Path("a.ac2");
    const QString b = Path("b.ac2");
    m_impostazioni.AggiungiFileLista(ImpostazioniBase::LISTA_RECENTI, b);
    ASSERT_TRUE(c->SalvaFile(a, true, true));
    ASSERT_TRUE(c->SalvaFile(b, true, true));
    const QStringList recenti = m_impostazioni.GetListaFile(ImpostazioniBase::LISTA_RECENTI);
    EXPECT_TRUE(recenti.contains(a));
    EXPECT_FALSE(recenti.contains(b));
    EXPECT_EQ(c->GetNomeFile(), b);
    EXPECT_TRUE(c->GetTipoFile().IsBloccato());

    // The same path in another spelling is no save-as.
    m_impostazioni.PulisciListaFile(ImpostazioniBase::LISTA_RECENTI);
    ASSERT_TRUE(c->SalvaFile(QString(b).replace(QLatin1Char('/'), QLatin1Char('\\')), true, true));
    EXPECT_TRUE(m_impostazioni.GetListaFile(ImpostazioniBase::LISTA_RECENTI).isEmpty());
}

TEST_F(KorCartellaSalva, SecondSaveWhileOneRunsReturnsAtOnce)
{
    auto c = CreaDocumento(1, QStringLiteral("v1"));
    c->GetMutexSalvataggio().lock();
    EXPECT_FALSE(c->SalvaFile(Path("a.ac2"), true, true));
    c->GetMutexSalvataggio().unlock();
    EXPECT_FALSE(QFile::exists(Path("a.ac2")));
    EXPECT_EQ(m_msg.Count(), 0);
}

// A save into a folder the user cannot write: the previous file stays
// byte-identical, the document keeps its name and lock, the error is reported.
TEST_F(KorCartellaSalva, FailedSaveInReadOnlyFolderKeepsPreviousFile)
{
    // Below the system temporary folder, which "nobody" can reach.
    QTemporaryDir radice(QDir::tempPath() + QStringLiteral("/salva-ro-XXXXXX"));
    const QString cartella = radice.filePath(QStringLiteral("ro"));
    QDir().mkpath(cartella);
    const QString a = cartella + QStringLiteral("/a.ac2");
    const bool root = ::geteuid() == 0;
    if (root) {
        for (const QString &p : {radice.path(), cartella}) {
            const int esito = ::chown(QFile::encodeName(p).constData(), kNobody, kNobody);
            Q_UNUSED(esito);
        }
        QFile::setPermissions(radice.path(), QFile::Permissions(0x7755));
        if (::seteuid(kNobody) != 0)
            GTEST_SKIP() << "cannot drop privileges";
    }
    const auto ripristina = qScopeGuard([&] {
        QFile::setPermissions(cartella, QFile::Permissions(0x7755));
        if (root && ::seteuid(0) != 0)
            std::abort();
    });
    auto c = CreaDocumento(50, QStringLiteral("v1"));
    ASSERT_TRUE(c->SalvaFile(a, true, true));
    const QByteArray prima = Contenuto(a);
    QFile::setPermissions(cartella, QFile::Permissions(0x5555));

    ImpostaVersione(*c, QStringLiteral("v2"));
    const int messaggi = m_msg.Count();
    EXPECT_FALSE(c->Salva());
    EXPECT_EQ(Contenuto(a), prima);
    EXPECT_GT(m_msg.Count(), messaggi);
    EXPECT_TRUE(TestiMessaggi(m_msg).contains(QLatin1String("Permission denied")))
        << TestiMessaggi(m_msg).toStdString();
    EXPECT_TRUE(c->IsModificata());
    EXPECT_EQ(c->GetNomeFile(), a);
    EXPECT_TRUE(c->GetTipoFile().IsBloccato());
    EXPECT_EQ(QDir(cartella).entryList(QDir::Files), QStringList{QStringLiteral("a.ac2")});
}

// Writes that fail part way (file size limit): the save file is cancelled,
// so the previous version is neither deleted nor truncated.
TEST_F(KorCartellaSalva, FailedWriteKeepsPreviousFileByteIdentical)
{
    const QString a = Path("a.ac2");
    auto c = CreaDocumento(10000, QStringLiteral("v1"));
    ASSERT_TRUE(c->SalvaFile(a, true, true));
    const QByteArray prima = Contenuto(a);
    ASSERT_GT(prima.size(), 100000);

    ImpostaVersione(*c, QStringLiteral("v2"));
    // Without messages asked for too: the reason is all a caller can report.
    for (const bool mostraMessaggi : {true, false}) {
        m_msg.ClearList(true);
        EXPECT_FALSE(SottoLimiteDimensione([&] { return c->SalvaFile(a, mostraMessaggi, true); }));
        EXPECT_EQ(Contenuto(a), prima);
        EXPECT_TRUE(TestiMessaggi(m_msg).contains(QLatin1String("File too large")))
            << mostraMessaggi << ": " << TestiMessaggi(m_msg).toStdString();
        EXPECT_TRUE(c->IsModificata());
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.ac2")});
    }
    ASSERT_TRUE(c->Salva());
    EXPECT_EQ(LeggiVersione(a, 10000), QStringLiteral("v2"));
}

// Save files a killed save left beside the document go on its next save,
// whichever way the file system lets the writer go; the files of another
// document, other names and a save file another writer holds stay.
TEST_F(KorCartellaSalva, the_next_save_removes_what_a_killed_save_left)
{
    const auto ripristina = qScopeGuard([] { TipoFile::SetSoloFileConNome(false); });
    for (const bool soloConNome : {false, true}) {
        TipoFile::SetSoloFileConNome(soloConNome);
        QTemporaryDir cartella(m_dir.filePath(QStringLiteral("avanzi-XXXXXX")));
        const QString a = cartella.filePath(QStringLiteral("a.ac2"));
        auto c = CreaDocumento(20, QStringLiteral("v1"));
        ASSERT_TRUE(c->SalvaFile(a, false, false));
        const QStringList avanzi = {QStringLiteral("a.ac2.Ab12Cd"), QStringLiteral("a.ac2.x9Y8z7")};
        const QStringList restano = {QStringLiteral("a.ac2"),
                                     QStringLiteral("a.ac2.Held01"),
                                     QStringLiteral("a.ac2.Ab12C"),
                                     QStringLiteral("a.ac2.Ab12Cd7"),
                                     QStringLiteral("a.ac2.ab-12c"),
                                     QStringLiteral("b.ac2.Ab12Cd"),
                                     QStringLiteral("xa.ac2.Ab12Cd")};
        for (const QString &nome : avanzi + restano.mid(1)) {
            QFile file(cartella.filePath(nome));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("partial");
        }
        FileLock tenuto;
        ASSERT_TRUE(tenuto.Acquire(cartella.filePath(QStringLiteral("a.ac2.Held01"))));

        ImpostaVersione(*c, QStringLiteral("v2"));
        ASSERT_TRUE(c->SalvaFile(a, false, false)) << TestiMessaggi(m_msg).toStdString();
        QStringList attesi = restano;
        attesi.sort();
        EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), attesi)
            << soloConNome;
        EXPECT_EQ(LeggiVersione(a, 20), QStringLiteral("v2"));
    }
}

TEST_F(KorCartellaSalva, AutosaveWritesACopyAndLeavesTheDocumentModified)
{
    auto c = CreaDocumento(5, QStringLiteral("v1"));
    EXPECT_TRUE(c->SalvaFileAutomatico()) << "untitled: nothing to write";
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 0);

    const QString a = Path("a.ac2");
    ASSERT_TRUE(c->SalvaFile(a, true, true));
    ImpostaVersione(*c, QStringLiteral("v2"));
    ASSERT_TRUE(c->SalvaFileAutomatico());
    EXPECT_EQ(c->GetFileAutosave(), a + QStringLiteral(".autosave"));
    EXPECT_EQ(LeggiVersione(c->GetFileAutosave(), 5), QStringLiteral("v2"));
    EXPECT_TRUE(c->IsModificata());
    EXPECT_TRUE(m_impostazioni.GetListaFile(ImpostazioniBase::LISTA_AUTOBACKUP).contains(a));

    // The next copy is written before the previous one goes.
    ImpostaVersione(*c, QStringLiteral("v3"));
    ASSERT_TRUE(c->SalvaFileAutomatico());
    EXPECT_EQ(c->GetFileAutosave(), a + QStringLiteral(".autosave2"));
    EXPECT_FALSE(QFile::exists(a + QStringLiteral(".autosave")));
    EXPECT_EQ(LeggiVersione(c->GetFileAutosave(), 5), QStringLiteral("v3"));

    ASSERT_TRUE(c->Salva());
    EXPECT_FALSE(QFile::exists(a + QStringLiteral(".autosave2")));
    EXPECT_TRUE(c->GetFileAutosave().isEmpty());
    m_impostazioni.LeggiListaAutosave();
    EXPECT_FALSE(m_impostazioni.GetListaFile(ImpostazioniBase::LISTA_AUTOBACKUP).contains(a));
}

TEST_F(KorCartellaSalva, FailedAutosaveLeavesThePreviousCopy)
{
    auto c = CreaDocumento(10000, QStringLiteral("v1"));
    const QString a = Path("a.ac2");
    ASSERT_TRUE(c->SalvaFile(a, true, true));
    ImpostaVersione(*c, QStringLiteral("v2"));
    ASSERT_TRUE(c->SalvaFileAutomatico());
    const QString copia = c->GetFileAutosave();
    const QByteArray prima = Contenuto(copia);

    ImpostaVersione(*c, QStringLiteral("v3"));
    rlimit vecchio{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &vecchio), 0);
    const auto segnale = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite = vecchio;
    limite.rlim_cur = 64 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limite), 0);
    const bool salvato = c->SalvaFileAutomatico();
    ::setrlimit(RLIMIT_FSIZE, &vecchio);
    std::signal(SIGXFSZ, segnale);

    EXPECT_FALSE(salvato);
    EXPECT_EQ(c->GetFileAutosave(), copia);
    EXPECT_EQ(Contenuto(copia), prima);
    EXPECT_TRUE(m_impostazioni.GetListaFile(ImpostazioniBase::LISTA_AUTOBACKUP).contains(a));
    EXPECT_GT(m_msg.Count(), 0);
}

// The child: saves its document in a loop until killed, printing each
// version once it is committed.
TEST(KorCartellaSalvaChild, SaveLoop)
{
    const QString path = qEnvironmentVariable(kChildFile);
    if (path.isEmpty())
        GTEST_SKIP() << "run by KorCartellaSalvaCrash";
    const int righe = 10000;
    int versione = qEnvironmentVariableIntValue(kChildStart);
    auto c = CreaDocumento(righe, QString::number(versione));
    c->GetTipoFile().SetNomeFile(path);
    // "ready" goes out before the kill is armed. Armed first, a kill could come before the
    // write: the child then ended without it, and the parent failed a run where nothing was
    // wrong.
    std::printf("ready\n");
    std::fflush(stdout);
    if (!UccidiDopoCpu(qEnvironmentVariableIntValue(kChildKillUs))) {
        std::printf("no timer\n");
        std::fflush(stdout);
        std::abort();
    }
    for (;;) {
        ImpostaVersione(*c, QString::number(versione));
        if (!c->SalvaFile(path, false, true))
            std::abort();
        std::printf("%d\n", versione);
        std::fflush(stdout);
        ++versione;
    }
}

// Kills the saving child at random moments; the file on disk always opens
// and holds either the last committed version or the one being written. The
// child dies at a random amount of its own CPU time, so the kills spread over
// the save the same way on an idle or a loaded machine, and nothing here waits
// on a wall-clock deadline. KORVEL_SAVE_CRASH_KILLS and KORVEL_SAVE_CRASH_SEED
// change the number of kills (200) and the seed. Without a number given, a
// loaded machine stops after the first 40 kills once two minutes have gone,
// so the case ends well within the suite's time limit at any load.
TEST(KorCartellaSalvaCrash, KillDuringSaveLeavesOldOrNewVersion)
{
    QTemporaryDir dir(TestEnvironment::TempFolder() + QStringLiteral("/crash-XXXXXX"));
    const QString path = dir.filePath(QStringLiteral("doc.ac2"));
    const int righe = 10000;
    {
        auto c = CreaDocumento(righe, QStringLiteral("0"));
        ASSERT_TRUE(c->SalvaFile(path, false, false));
    }
    // CPU time of one save, to spread the kills over a few saves.
    qint64 usSalvataggio = 0;
    {
        auto c = CreaDocumento(righe, QStringLiteral("0"));
        const QString prova = dir.filePath(QStringLiteral("probe.ac2"));
        ASSERT_TRUE(c->SalvaFile(prova, false, false));
        // As the child saves: over the file, with a backup copy.
        ImpostaVersione(*c, QStringLiteral("1"));
        const qint64 inizio = CpuMicrosecondi();
        ASSERT_TRUE(c->SalvaFile(prova, false, true));
        usSalvataggio = qMax<qint64>(1, CpuMicrosecondi() - inizio);
    }
    QFile::remove(dir.filePath(QStringLiteral("probe.ac2")));
    QFile::remove(TipoFile::NomeBackup(dir.filePath(QStringLiteral("probe.ac2"))));

    const int seme = IntDaAmbiente(kCrashSeed, 20261215);
    const bool numeroDato = !qEnvironmentVariableIsEmpty(kCrashKills);
    const int uccisioni = IntDaAmbiente(kCrashKills, 200);
    const int minimoUccisioni = qMin(uccisioni, 40);
    const qint64 budgetMs = 120000;
    std::mt19937 caso{quint32(seme)};
    std::uniform_int_distribution<qint64> ritardo(0, 3 * usSalvataggio);
    // The file and backup bytes last read whole: the same bytes need no second read.
    QByteArray verificato;
    QByteArray backupVerificato;
    int ultima = 0;
    int avanzi = 0;
    int nuove = 0;
    int vecchie = 0;
    QElapsedTimer totale;
    totale.start();
    int fatte = 0;
    for (int k = 0; k < uccisioni; ++k) {
        if (!numeroDato && k >= minimoUccisioni && totale.elapsed() > budgetMs)
            break;
        ++fatte;
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kChildFile), path);
        env.insert(QString::fromLatin1(kChildStart), QString::number(ultima + 1));
        env.insert(QString::fromLatin1(kChildKillUs), QString::number(ritardo(caso)));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=KorCartellaSalvaChild.*")});
        ASSERT_TRUE(child.waitForStarted(10000));
        QByteArray uscita;
        while (!uscita.contains("ready\n") && child.state() == QProcess::Running) {
            child.waitForReadyRead(5000);
            uscita += child.readAllStandardOutput();
        }
        ASSERT_TRUE(uscita.contains("ready\n"))
            << "kill " << k << ", exit status " << int(child.exitStatus()) << ", code "
            << child.exitCode() << ": " << uscita.constData();
        // Only a safety net: the child ends by its own CPU-time kill.
        if (!child.waitForFinished(300000)) {
            child.kill();
            child.waitForFinished();
            FAIL() << "kill " << k << ": the child did not end";
        }
        uscita += child.readAllStandardOutput();
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << "kill " << k;
        // The CPU-time kill, not an abort or another crash of the child.
        ASSERT_EQ(child.exitCode(), SIGKILL) << "kill " << k << ": the child ended by signal "
                                             << child.exitCode() << ": " << uscita.constData();
        ASSERT_FALSE(uscita.contains("no timer\n")) << "kill " << k;

        int confermata = ultima;
        for (const QByteArray &riga : uscita.split('\n')) {
            bool ok = false;
            const int v = riga.toInt(&ok);
            if (ok)
                confermata = v;
        }
        int v = ultima;
        const QByteArray file = Contenuto(path);
        if (file != verificato) {
            QString errore;
            const QString letta = LeggiVersione(path, righe, &errore);
            ASSERT_FALSE(letta.isEmpty()) << "kill " << k << ": " << errore.toStdString();
            v = letta.toInt();
            verificato = file;
        }
        ASSERT_TRUE(v == confermata || v == confermata + 1)
            << "kill " << k << ": file has " << v << ", last confirmed " << confermata;
        // The backup is a whole earlier version too.
        if (QFile::exists(TipoFile::NomeBackup(path))) {
            const QByteArray backup = Contenuto(TipoFile::NomeBackup(path));
            if (backup != backupVerificato) {
                ASSERT_FALSE(LeggiVersione(TipoFile::NomeBackup(path), righe).isEmpty())
                    << "kill " << k;
                backupVerificato = backup;
            }
        }
        if (v == confermata + 1)
            ++nuove;
        else
            ++vecchie;
        ultima = v;
        // Files cut short by the kill (a backup copy, a save file named just
        // before its rename): the next save removes those an earlier kill
        // left, so at most the two of one kill can be there.
        int qui = 0;
        for (const QString &nome : QDir(dir.path()).entryList(QDir::Files)) {
            if (nome != QStringLiteral("doc.ac2") && nome != QStringLiteral("doc.ac2.bak"))
                ++qui;
        }
        avanzi += qui;
        ASSERT_LE(qui, 2) << "kill " << k << ": "
                          << QDir(dir.path()).entryList(QDir::Files).join(' ').toStdString();
    }
    std::printf(
        "[ figures ] %d kills (seed %d), %d rows, one save %lld us of CPU, last version %d, "
        "%d kills after an unreported commit, %d with the previous version, "
        "%d leftover temporary files, %lld ms total\n",
        fatte,
        seme,
        righe,
        usSalvataggio,
        ultima,
        nuove,
        vecchie,
        avanzi,
        totale.elapsed());
}

} // namespace
