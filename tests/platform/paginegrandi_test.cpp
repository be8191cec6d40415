#include "platform/paginegrandi.h"
#include "platform/processori.h"
#include "tests/platform/memoriamarcata.h"
#include "tests/platform/riempiepagine.h"

#include "tests/support/qstringprinter.h"
#include "tests/support/processoproprio.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// This process asks huge pages for its regions also where free memory goes
// back to the host, before any test reads the choice (once per process); the
// probe's runs take the variable out and set their own.
const bool kRegioniChieste = [] {
    if (!qEnvironmentVariableIsSet("KORVEL_HUGEPAGES"))
        qputenv("KORVEL_HUGEPAGES", "regions");
    return true;
}();

struct TunablesCase
{
    const char *nome;
    const char *attuale; // nullptr: not set
    const char *atteso;  // "" when nothing changes
};

class Tunables : public ::testing::TestWithParam<TunablesCase>
{};

TEST_P(Tunables, huge_pages_are_added_once_and_a_choice_is_kept)
{
    const TunablesCase &c = GetParam();
    EXPECT_EQ(korvel::TunablesConPagineGrandi(c.attuale), std::string(c.atteso));
}

const TunablesCase kTunables[] = {
    {"not_set", nullptr, "glibc.malloc.hugetlb=1"},
    {"empty", "", "glibc.malloc.hugetlb=1"},
    {"others_kept", "glibc.malloc.arena_max=2", "glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1"},
    {"switched_off_stays", "glibc.malloc.hugetlb=0", ""},
    {"chosen_among_others", "glibc.malloc.arena_max=2:glibc.malloc.hugetlb=2", ""},
    {"longer_name_is_another", "glibc.malloc.hugetlbx=1", "glibc.malloc.hugetlbx=1:glibc.malloc.hugetlb=1"},
};

INSTANTIATE_TEST_SUITE_P(Casi, Tunables, ::testing::ValuesIn(kTunables),
                         [](const ::testing::TestParamInfo<TunablesCase> &info) {
                             return std::string(info.param.nome);
                         });

struct OspiteCase
{
    const char *nome;
    bool virtio; // the system has the virtio bus
    // Each device as "name type features"; features may be left out.
    std::vector<const char *> dispositivi;
    bool resa;
};

class Ospite : public ::testing::TestWithParam<OspiteCase>
{};

void Scrivi(const QString &percorso, const QByteArray &testo)
{
    QFile file(percorso);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << percorso.toStdString();
    file.write(testo);
}

// A system tree with the virtio devices of the case: the memory balloon
// (type 0x0005) gives free memory back to the host with feature bit 5.
TEST_P(Ospite, free_memory_goes_back_to_the_host_only_through_a_balloon_that_reports_it)
{
    const OspiteCase &c = GetParam();
    QTemporaryDir sysfs;
    ASSERT_TRUE(sysfs.isValid());
    if (c.virtio) {
        ASSERT_TRUE(QDir().mkpath(sysfs.filePath(QStringLiteral("bus/virtio/devices"))));
    }
    for (const char *descrizione : c.dispositivi) {
        const QStringList parti = QString::fromLatin1(descrizione).split(QLatin1Char(' '));
        ASSERT_GE(parti.size(), 2);
        const QString cartella = sysfs.filePath(QStringLiteral("bus/virtio/devices/") + parti[0]);
        ASSERT_TRUE(QDir().mkpath(cartella));
        Scrivi(cartella + QStringLiteral("/device"), parti[1].toLatin1() + '\n');
        if (parti.size() > 2)
            Scrivi(cartella + QStringLiteral("/features"), parti[2].toLatin1() + '\n');
    }
    EXPECT_EQ(korvel::MemoriaLiberaResaAllOspite(sysfs.path().toStdString()), c.resa);
}

const OspiteCase kOspite[] = {
    {"no_virtio", false, {}, false},
    {"no_devices", true, {}, false},
    {"reporting_balloon", true, {"virtio0 0x0005 0110010100000000"}, true},
    {"balloon_without_reporting", true, {"virtio0 0x0005 0110000100000000"}, false},
    {"balloon_without_features", true, {"virtio0 0x0005"}, false},
    {"features_too_short", true, {"virtio0 0x0005 01100"}, false},
    {"other_device_with_bit_5", true, {"virtio0 0x0001 0000010000000000"}, false},
    {"balloon_among_others",
     true,
     {"virtio0 0x0001 1111111111111111",
      "virtio1 0x0002 0000000000000000",
      "virtio2 0x0005 0000010000000000"},
     true},
};

INSTANTIATE_TEST_SUITE_P(Casi, Ospite, ::testing::ValuesIn(kOspite),
                         [](const ::testing::TestParamInfo<OspiteCase> &info) {
                             return std::string(info.param.nome);
                         });

struct CostoCase
{
    const char *nome;
    double grande; // microseconds of a huge page's first touch
    double piccole; // of its small pages' first touches, in all
    bool costanoMeno;
};

class CostoPagine : public ::testing::TestWithParam<CostoCase>
{};

// Measures that failed or were cut short keep small pages.
TEST_P(CostoPagine, huge_pages_are_chosen_only_when_measured_clearly_cheaper)
{
    const CostoCase &c = GetParam();
    EXPECT_EQ(korvel::PagineGrandiCostanoMeno(c.grande, c.piccole), c.costanoMeno);
}

const CostoCase kCosto[] = {
    {"a_fraction_of_the_small_pages", 220, 800, true},
    {"as_dear_as_the_small_pages", 800, 800, false},
    {"dearer_as_over_a_host_that_gives_memory_back", 3000, 800, false},
    {"little_cheaper", 700, 800, false},
    {"huge_page_not_measured", -1, 800, false},
    {"small_pages_not_measured", 220, -1, false},
    {"nothing_measured", 0, 0, false},
};

INSTANTIATE_TEST_SUITE_P(Casi, CostoPagine, ::testing::ValuesIn(kCosto),
                         [](const ::testing::TestParamInfo<CostoCase> &info) {
                             return std::string(info.param.nome);
                         });

bool ResaAllOspiteQui()
{
    return korvel::MemoriaLiberaResaAllOspite("/sys");
}

long PageFaultDelThread()
{
    rusage uso{};
    getrusage(RUSAGE_THREAD, &uso);
    return uso.ru_minflt;
}

TEST(PagineGrandi, a_heap_prepared_with_its_pages_is_filled_without_page_faults)
{
    // The heap as a process has it at its start, not as earlier cases left it.
    if (!korvel::NelProcessoProprio())
        return;
    if (!RiempiePagineSuRichiesta())
        GTEST_SKIP() << "this kernel does not fill pages on request";
    constexpr size_t kByte = size_t(8) << 20;
    constexpr int kBlocchi = 4096;
    constexpr size_t kBloccoByte = 1000;
    std::vector<std::unique_ptr<char[]>> blocchi;
    blocchi.reserve(kBlocchi);
    korvel::PreparaHeapConPagine(kByte);
    const long prima = PageFaultDelThread();
    // About 4 MiB, a thousand pages, each touched first here.
    for (int i = 0; i < kBlocchi; ++i) {
        blocchi.emplace_back(new char[kBloccoByte]);
        std::memset(blocchi.back().get(), 1, kBloccoByte);
    }
    EXPECT_LT(PageFaultDelThread() - prima, 64);
}

QByteArray ModoDelSistema()
{
    QFile file(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A thread that decodes batch after batch prepares its heap with its pages
// before each: past the first batches, which find the allocator's
// thresholds still low, what it takes lies in memory marked for huge pages.
TEST(PagineGrandi, a_thread_heap_prepared_batch_after_batch_stays_marked_for_huge_pages)
{
    if (!RiempiePagineSuRichiesta() || !ModoDelSistema().contains("[madvise]")
        || qgetenv("KORVEL_HUGEPAGES") == "0" || qEnvironmentVariableIsSet("GLIBC_TUNABLES"))
        GTEST_SKIP() << "huge pages are not asked for by regions here";
    if (!korvel::PagineGrandiSuRichiesta())
        GTEST_SKIP() << "the choice was made otherwise in this process";
    constexpr int kLotti = 10;
    constexpr size_t kByteLotto = 2200000;
    constexpr int kBlocchi = 2000;
    constexpr size_t kBloccoByte = 1000;
    std::vector<bool> marcati;
    std::thread([&marcati] {
        std::vector<std::unique_ptr<char[]>> blocchi;
        for (int lotto = 0; lotto < kLotti; ++lotto) {
            korvel::PreparaHeapConPagine(kByteLotto);
            for (int i = 0; i < kBlocchi; ++i) {
                blocchi.emplace_back(new char[kBloccoByte]);
                std::memset(blocchi.back().get(), 1, kBloccoByte);
            }
            marcati.push_back(MemoriaMarcata(blocchi.back().get()));
        }
    }).join();
    ASSERT_EQ(marcati.size(), size_t(kLotti));
    for (int lotto = 2; lotto < kLotti; ++lotto)
        EXPECT_TRUE(marcati[size_t(lotto)]) << "batch " << lotto;
}

bool SistemaLeOffre()
{
    const QByteArray modo = ModoDelSistema();
    return !modo.isEmpty() && !modo.contains("[never]");
}

// The probe's output lines, run with `ambiente` over this process's own.
QStringList Esegui(const QStringList &argomenti,
                   const QList<QPair<QString, QString>> &ambiente,
                   const QStringList &togli = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &nome : togli)
        env.remove(nome);
    for (const auto &[nome, valore] : ambiente)
        env.insert(nome, valore);
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(KORVEL_PAGINEGRANDI_PROBE), argomenti);
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
        return {QStringLiteral("(failed)")};
    return QString::fromLocal8Bit(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

const QStringList kTogli{QStringLiteral("GLIBC_TUNABLES"), QStringLiteral("KORVEL_HUGEPAGES"),
                         QStringLiteral("LD_PRELOAD")};

const QPair<QString, QString> kChieste{QStringLiteral("KORVEL_HUGEPAGES"), QStringLiteral("1")};

TEST(PagineGrandi, a_program_asked_to_starts_again_with_them_and_keeps_its_arguments)
{
    if (!SistemaLeOffre())
        GTEST_SKIP() << "the system offers no transparent huge pages";
    const QStringList argomenti{QStringLiteral("a b"), QStringLiteral("-x"), QString::fromUtf8("ü")};
    EXPECT_EQ(Esegui(argomenti, {kChieste}, kTogli),
              QStringList({QStringLiteral("glibc.malloc.hugetlb=1"), QStringLiteral("exec")})
                  + argomenti);
    EXPECT_EQ(Esegui({},
                     {kChieste,
                      {QStringLiteral("GLIBC_TUNABLES"), QStringLiteral("glibc.malloc.arena_max=2")}},
                     kTogli),
              QStringList({QStringLiteral("glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1"),
                           QStringLiteral("exec")}));
}

TEST(PagineGrandi, without_the_switch_or_with_a_choice_of_the_user_the_start_is_left_alone)
{
    EXPECT_EQ(Esegui({}, {}, kTogli), QStringList{QStringLiteral("(none)")});
    for (const char *valore : {"0", "yes", ""})
        EXPECT_EQ(Esegui({}, {{QStringLiteral("KORVEL_HUGEPAGES"), QString::fromLatin1(valore)}}, kTogli),
                  QStringList{QStringLiteral("(none)")})
            << valore;
    EXPECT_EQ(Esegui({},
                     {kChieste,
                      {QStringLiteral("GLIBC_TUNABLES"), QStringLiteral("glibc.malloc.hugetlb=0")}},
                     kTogli),
              QStringList{QStringLiteral("glibc.malloc.hugetlb=0")});
}

struct RiservaCase
{
    const char *nome;
    int processori;
    const char *variabile; // nullptr: none set
    const char *valore;
    bool marcata;
};

class RiservaHeap : public ::testing::TestWithParam<RiservaCase>
{};

// The probe takes 300 MiB from its heap, returns it and takes it again,
// saying each time whether its last block lies in memory marked for huge
// pages: the room is marked from the start and kept once returned. Where
// free memory goes back to the host it is marked only when asked for or when
// the probe's own start measured huge pages cheaper, as it says last.
TEST_P(RiservaHeap, a_program_on_one_or_two_processors_has_its_heap_marked_for_huge_pages)
{
    const RiservaCase &c = GetParam();
    if (c.marcata && !ModoDelSistema().contains("[madvise]"))
        GTEST_SKIP() << "the system gives huge pages to every region or none";
    const korvel::SuPrimiProcessori processori(c.processori);
    if (!processori.Pronti())
        GTEST_SKIP() << "not so many processors";
    QList<QPair<QString, QString>> ambiente;
    if (c.variabile)
        ambiente.append({QString::fromLatin1(c.variabile), QString::fromLatin1(c.valore)});
    const bool chieste = c.valore && std::strcmp(c.valore, "regions") == 0;
    const QStringList righe = Esegui({QStringLiteral("--heap")}, ambiente, kTogli);
    ASSERT_EQ(righe.size(), 3) << righe.join(QLatin1Char('|')).toStdString();
    const bool scelte = righe[2] == QStringLiteral("chosen");
    // Neither switched off nor decided by the tunables.
    const bool libera = c.variabile == nullptr;
    if (chieste || !libera || !ResaAllOspiteQui()) {
        EXPECT_EQ(scelte, ModoDelSistema().contains("[madvise]") && (chieste || libera));
    }
    const bool marcata = c.marcata && scelte;
    const QString atteso = marcata ? QStringLiteral("hg") : QStringLiteral("4k");
    EXPECT_EQ(righe.mid(0, 2), QStringList({atteso, atteso}));
}

const RiservaCase kRiserva[] = {
    {"one_processor", 1, nullptr, nullptr, true},
    {"two_processors", 2, nullptr, nullptr, true},
    {"three_processors", 3, nullptr, nullptr, false},
    {"asked_for_on_one", 1, "KORVEL_HUGEPAGES", "regions", true},
    {"asked_for_on_two", 2, "KORVEL_HUGEPAGES", "regions", true},
    {"asked_for_on_three", 3, "KORVEL_HUGEPAGES", "regions", false},
    {"switched_off", 1, "KORVEL_HUGEPAGES", "0", false},
    {"decided_by_the_tunables", 1, "GLIBC_TUNABLES", "glibc.malloc.hugetlb=0", false},
};

INSTANTIATE_TEST_SUITE_P(Casi, RiservaHeap, ::testing::ValuesIn(kRiserva),
                         [](const ::testing::TestParamInfo<RiservaCase> &info) {
                             return std::string(info.param.nome);
                         });

// Taking the room writes into it before it is marked; small pages left there
// may be filled up to huge ones by the system at any later time, memory that
// nobody uses.
TEST(PagineGrandi, the_marked_heap_room_holds_no_small_pages)
{
    if (!ModoDelSistema().contains("[madvise]"))
        GTEST_SKIP() << "the system gives huge pages to every region or none";
    const korvel::SuPrimiProcessori processori(1);
    if (!processori.Pronti())
        GTEST_SKIP() << "not so many processors";
    // Before, the room's pieces left about 31 small pages in it (124 KiB).
    // Taking the block writes the heap's new top inside the room: a huge page
    // where the system has one free, else one small page.
    const QStringList righe =
        Esegui({QStringLiteral("--piccole")},
               {{QStringLiteral("KORVEL_HUGEPAGES"), QStringLiteral("regions")}},
               kTogli);
    ASSERT_EQ(righe.size(), 1) << righe.join(QLatin1Char('|')).toStdString();
    const QStringList parti = righe.first().split(QLatin1Char(' '));
    ASSERT_EQ(parti.size(), 2) << righe.first().toStdString();
    EXPECT_EQ(parti[0], QStringLiteral("hg"));
    bool numero = false;
    const int piccole = parti[1].toInt(&numero);
    EXPECT_TRUE(numero && piccole >= 0 && piccole <= 8) << righe.first().toStdString();
}

} // namespace
