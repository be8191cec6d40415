// The web server over the generated 100,000-transaction document: 1,000
// requests from 8 keep-alive clients on their own threads, mixing the
// Accounts table as JSON, a balance value and the card of the account whose
// journal rows come nearest to 1,000, through the real listener, the request
// mapper and the GUI bridge. One iteration; the latencies per kind of request
// are the counters (p50 and p99 in milliseconds), with the failures and the
// machine load. Then the rates of one and of eight clients asking a balance
// with the document's window open, the clients in a process of their own, and
// the window's input latency meanwhile.
#include "base/document/korcartella.h"
#include "base/httpserver/httpguibridge.h"
#include "base/httpserver/httplistener.h"
#include "base/services/pr2app.h"
#include "base/services/tipofile.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "bench/finestracontabench.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/httpserver/httprequestmapper.h"
#include "korapp/httpserver/httprequestmapperv1.h"
#include "platform/registromessaggi.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QEventLoop>
#include <QHash>
#include <QKeyEvent>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <arpa/inet.h>
#include <sched.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using J = JournalTransactions;

constexpr int kClienti = 8;
constexpr int kRichieste = 1000;

// One request on a keep-alive connection; the status, or 0 on failure.
int Richiedi(QTcpSocket &socket, const QByteArray &percorso)
{
    socket.write("GET " + percorso
                 + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: keep-alive\r\n\r\n");
    if (!socket.waitForBytesWritten(30000))
        return 0;
    QByteArray dati;
    int fineTesta = -1;
    while ((fineTesta = dati.indexOf("\r\n\r\n")) < 0) {
        if (!socket.waitForReadyRead(30000))
            return 0;
        dati += socket.readAll();
    }
    const QByteArray testa = dati.left(fineTesta).toLower();
    const int inizio = testa.indexOf("content-length:");
    const qint64 lunghezza = inizio < 0
                                 ? 0
                                 : testa.mid(inizio + 15, testa.indexOf('\r', inizio) - inizio - 15)
                                       .trimmed()
                                       .toLongLong();
    QByteArray corpo = dati.mid(fineTesta + 4);
    while (corpo.size() < lunghezza) {
        if (!socket.waitForReadyRead(30000))
            return 0;
        corpo += socket.readAll();
    }
    const QList<QByteArray> prima = dati.left(dati.indexOf("\r\n")).split(' ');
    return prima.size() > 1 ? prima.at(1).toInt() : 0;
}

// One request read to its end without keeping the body (plain or chunked);
// the status, or 0 on failure. corpo receives the body's length.
int RichiediSenzaTenere(QTcpSocket &socket, const QByteArray &percorso, qint64 &corpo)
{
    corpo = 0;
    socket.write("GET " + percorso
                 + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: keep-alive\r\n\r\n");
    if (!socket.waitForBytesWritten(30000))
        return 0;
    QByteArray dati;
    int fineTesta = -1;
    while ((fineTesta = dati.indexOf("\r\n\r\n")) < 0) {
        if (!socket.waitForReadyRead(30000))
            return 0;
        dati += socket.readAll();
    }
    const QByteArray testa = dati.left(fineTesta).toLower();
    const QList<QByteArray> prima = dati.left(dati.indexOf("\r\n")).split(' ');
    const int status = prima.size() > 1 ? prima.at(1).toInt() : 0;
    QByteArray resto = dati.mid(fineTesta + 4);
    if (!testa.contains("transfer-encoding: chunked")) {
        const int inizio = testa.indexOf("content-length:");
        const qint64 lunghezza =
            inizio < 0 ? 0
                       : testa.mid(inizio + 15, testa.indexOf('\r', inizio) - inizio - 15)
                             .trimmed()
                             .toLongLong();
        qint64 letti = resto.size();
        while (letti < lunghezza) {
            if (!socket.waitForReadyRead(30000))
                return 0;
            letti += socket.readAll().size();
        }
        corpo = letti;
        return status;
    }
    // Chunks: size line, data, CRLF; a zero size ends the body.
    for (;;) {
        int fineRiga;
        while ((fineRiga = resto.indexOf("\r\n")) < 0) {
            if (!socket.waitForReadyRead(30000))
                return 0;
            resto += socket.readAll();
        }
        const qint64 dimensione = resto.left(fineRiga).toLongLong(nullptr, 16);
        resto.remove(0, fineRiga + 2);
        qint64 daSaltare = dimensione + 2;
        while (daSaltare > 0) {
            if (resto.isEmpty()) {
                if (!socket.waitForReadyRead(30000))
                    return 0;
                resto = socket.readAll();
            }
            const qint64 parte = std::min<qint64>(daSaltare, resto.size());
            resto.remove(0, int(parte));
            daSaltare -= parte;
        }
        if (dimensione == 0)
            return status;
        corpo += dimensione;
    }
}

// The resident memory of the process now, in MB.
double RssMb()
{
    std::ifstream stato("/proc/self/status");
    std::string riga;
    while (std::getline(stato, riga)) {
        if (riga.rfind("VmRSS:", 0) == 0)
            return std::stod(riga.substr(6)) / 1024.0;
    }
    return 0;
}

double Percentile(std::vector<double> valori, double p)
{
    if (valori.empty())
        return 0;
    std::sort(valori.begin(), valori.end());
    const size_t indice = size_t(std::ceil(p * double(valori.size()))) - 1;
    return valori[std::min(indice, valori.size() - 1)];
}

// The account whose journal rows come nearest to the count.
QString ContoVicino(const J &journal, int righe, int &trovate)
{
    QHash<QString, int> conteggi;
    const RigaList &lista = journal.GetRighe();
    for (int i = 0; i < lista.Count(); ++i)
        ++conteggi[lista.At(i).CampoDatiGetRef(J::J_ACCOUNT)];
    conteggi.remove(QString());
    QString migliore;
    trovate = 0;
    for (auto it = conteggi.cbegin(); it != conteggi.cend(); ++it) {
        if (migliore.isEmpty() || std::abs(it.value() - righe) < std::abs(trovate - righe)) {
            migliore = it.key();
            trovate = it.value();
        }
    }
    return migliore;
}

void BM_ServerWeb(benchmark::State &state)
{
    korvelbench::DocumentoBench documento(state, int(state.range(0)));
    if (!documento.cartella)
        return;
    auto *conta = qobject_cast<ContBase *>(documento.cartella->GetApplicazione());
    const QSharedPointer<J> journal = HttpRequestMapperV1::journal(conta);
    if (!journal) {
        state.SkipWithError("no journal");
        return;
    }
    int righeConto = 0;
    const QString conto = ContoVicino(*journal, 1000, righeConto);
    // Read from the temporary folder the document is untitled: the server
    // finds it by file name once it is saved elsewhere.
    QTemporaryDir copia(QDir::currentPath() + QStringLiteral("/httpbench-XXXXXX"));
    if (!documento.cartella->SalvaFile(
            copia.filePath(QStringLiteral("httpbench.ac2")), false, false)) {
        state.SkipWithError("the document is not saved");
        return;
    }
    const QByteArray nome = TipoFile::EstraiNomeFile(documento.cartella->GetNomeFile()).toUtf8();
    const QByteArray contoUrl = QUrl::toPercentEncoding(conto);
    const QByteArray percorsi[3] = {
        "/v1/doc/" + nome + "/table/Accounts?format=json",
        "/v1/doc/" + nome + "/balance/" + contoUrl + "/balance?period=Q1",
        "/v1/doc/" + nome + "/accountcard/" + contoUrl + "?format=json",
    };

    QTemporaryDir cartella;
    QSettings impostazioni(cartella.filePath(QStringLiteral("httpconfig.ini")),
                           QSettings::IniFormat);
    impostazioni.setValue(QStringLiteral("host"), QStringLiteral("127.0.0.1"));
    impostazioni.setValue(QStringLiteral("port"), 0);
    impostazioni.setValue(QStringLiteral("minThreads"), 1);
    impostazioni.setValue(QStringLiteral("maxThreads"), 20);
    auto *gestore = new HttpRequestMapper;
    HttpListener listener(&impostazioni, gestore);
    gestore->setParent(&listener);
    if (!listener.isListening() && !listener.listen()) {
        state.SkipWithError("the listener does not listen");
        return;
    }
    HttpGuiBridge::Apri();
    const quint16 porta = listener.serverPort();

    std::vector<double> tempi[3];
    std::mutex mutex;
    std::atomic<int> prossima{0};
    std::atomic<int> fallite{0};
    std::atomic<int> finiti{0};
    for (auto _ : state) {
        std::vector<std::thread> clienti;
        for (int c = 0; c < kClienti; ++c) {
            clienti.emplace_back([&] {
                QTcpSocket socket;
                socket.connectToHost(QStringLiteral("127.0.0.1"), porta);
                if (!socket.waitForConnected(30000)) {
                    fallite += kRichieste;
                    ++finiti;
                    return;
                }
                for (int i = prossima++; i < kRichieste; i = prossima++) {
                    const int tipo = i % 3;
                    QElapsedTimer tempo;
                    tempo.start();
                    const int status = Richiedi(socket, percorsi[tipo]);
                    const double ms = double(tempo.nsecsElapsed()) / 1e6;
                    if (status != 200)
                        ++fallite;
                    std::lock_guard<std::mutex> guardia(mutex);
                    tempi[tipo].push_back(ms);
                }
                ++finiti;
            });
        }
        // The GUI thread serves the bridge meanwhile.
        while (finiti < kClienti)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        for (std::thread &t : clienti)
            t.join();
    }
    listener.close();

    const char *nomi[3] = {"table", "balance", "card"};
    for (int t = 0; t < 3; ++t) {
        state.counters[std::string(nomi[t]) + "_p50_ms"] = Percentile(tempi[t], 0.50);
        state.counters[std::string(nomi[t]) + "_p99_ms"] = Percentile(tempi[t], 0.99);
    }
    state.counters["failures"] = fallite.load();
    state.counters["card_journal_rows"] = righeConto;
    state.counters["load"] = CaricoMacchina();
}

BENCHMARK(BM_ServerWeb)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

// The journal of a small document (about 1,000 journal rows) as JSON from 8
// keep-alive clients, 1,000 requests, every 64th of them a 10 MB file of the
// user's web folder instead; the latencies per kind, the failures, the
// resident memory's rise to its peak and its change from the first quarter of
// the requests to the end (flat when nothing piles up per request).
void BM_ServerWebGiornaleFile(benchmark::State &state)
{
    korvelbench::DocumentoBench documento(state, int(state.range(0)));
    if (!documento.cartella)
        return;
    auto *conta = qobject_cast<ContBase *>(documento.cartella->GetApplicazione());
    const QSharedPointer<J> journal = HttpRequestMapperV1::journal(conta);
    if (!journal) {
        state.SkipWithError("no journal");
        return;
    }
    QTemporaryDir copia(QDir::currentPath() + QStringLiteral("/httpbench-XXXXXX"));
    if (!documento.cartella->SalvaFile(
            copia.filePath(QStringLiteral("httpbenchjournal.ac2")), false, false)) {
        state.SkipWithError("the document is not saved");
        return;
    }
    const QString www = Pr2App::GetPath(Pr2App::PATH_WWW_UTENTE);
    QDir().mkpath(www);
    const QString nomeGrande = QStringLiteral("httpbench-10mb.bin");
    constexpr qint64 kDimensione = 10 * 1024 * 1024;
    {
        QFile grande(www + nomeGrande);
        if (!grande.open(QIODevice::WriteOnly)) {
            state.SkipWithError("no web folder");
            return;
        }
        const QByteArray blocco(1 << 20, 'x');
        for (int i = 0; i < 10; ++i)
            grande.write(blocco);
    }
    const QByteArray nome = TipoFile::EstraiNomeFile(documento.cartella->GetNomeFile()).toUtf8();
    const QByteArray percorsi[2] = {"/v1/doc/" + nome + "/journal?format=json",
                                    "/v1/files/" + nomeGrande.toUtf8()};

    QTemporaryDir cartella;
    QSettings impostazioni(cartella.filePath(QStringLiteral("httpconfig.ini")),
                           QSettings::IniFormat);
    impostazioni.setValue(QStringLiteral("host"), QStringLiteral("127.0.0.1"));
    impostazioni.setValue(QStringLiteral("port"), 0);
    impostazioni.setValue(QStringLiteral("minThreads"), 1);
    impostazioni.setValue(QStringLiteral("maxThreads"), 20);
    auto *gestore = new HttpRequestMapper;
    HttpListener listener(&impostazioni, gestore);
    gestore->setParent(&listener);
    if (!listener.isListening() && !listener.listen()) {
        state.SkipWithError("the listener does not listen");
        return;
    }
    HttpGuiBridge::Apri();
    const quint16 porta = listener.serverPort();

    std::vector<double> tempi[2];
    std::mutex mutex;
    std::atomic<int> prossima{0};
    std::atomic<int> fallite{0};
    std::atomic<int> finiti{0};
    double rssPrima = 0;
    double rssMassimo = 0;
    double rssQuarto = 0;
    double rssFine = 0;
    for (auto _ : state) {
        rssPrima = RssMb();
        std::vector<std::thread> clienti;
        for (int c = 0; c < kClienti; ++c) {
            clienti.emplace_back([&] {
                QTcpSocket socket;
                socket.connectToHost(QStringLiteral("127.0.0.1"), porta);
                if (!socket.waitForConnected(30000)) {
                    fallite += kRichieste;
                    ++finiti;
                    return;
                }
                for (int i = prossima++; i < kRichieste; i = prossima++) {
                    const int tipo = i % 64 == 63 ? 1 : 0;
                    QElapsedTimer tempo;
                    tempo.start();
                    qint64 corpo = 0;
                    const int status = RichiediSenzaTenere(socket, percorsi[tipo], corpo);
                    const double ms = double(tempo.nsecsElapsed()) / 1e6;
                    if (status != 200 || (tipo == 1 && corpo != kDimensione))
                        ++fallite;
                    std::lock_guard<std::mutex> guardia(mutex);
                    tempi[tipo].push_back(ms);
                }
                ++finiti;
            });
        }
        while (finiti < kClienti) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            const double rss = RssMb();
            rssMassimo = std::max(rssMassimo, rss);
            if (rssQuarto == 0 && prossima >= kRichieste / 4)
                rssQuarto = rss;
        }
        for (std::thread &t : clienti)
            t.join();
        rssFine = RssMb();
    }
    listener.close();
    QFile::remove(www + nomeGrande);

    const char *nomi[2] = {"journal", "file10mb"};
    for (int t = 0; t < 2; ++t) {
        state.counters[std::string(nomi[t]) + "_p50_ms"] = Percentile(tempi[t], 0.50);
        state.counters[std::string(nomi[t]) + "_p99_ms"] = Percentile(tempi[t], 0.99);
        state.counters[std::string(nomi[t]) + "_requests"] = double(tempi[t].size());
    }
    state.counters["failures"] = fallite.load();
    state.counters["journal_rows"] = journal->GetRighe().Count();
    state.counters["rss_peak_rise_mb"] = rssMassimo - rssPrima;
    state.counters["rss_quarter_to_end_mb"] = rssFine - rssQuarto;
    state.counters["load"] = CaricoMacchina();
}

BENCHMARK(BM_ServerWebGiornaleFile)->Arg(450)->Iterations(1)->Unit(benchmark::kMillisecond);

// Clients side by side with the window of the document open, as a user works
// while a web front end reads the same journal.
namespace clienti {

// Key events posted to the window from another thread every 20 ms; the delay
// until the window's thread handles each one is its input latency.
class SondaLatenza : public QObject
{
public:
    static constexpr int kTasto = Qt::Key_F35;

    explicit SondaLatenza(QWidget *finestra)
        : m_finestra(finestra)
    {
        finestra->installEventFilter(this);
        m_thread = std::thread([this] {
            while (!m_fine) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                if (m_fine)
                    break;
                {
                    std::lock_guard<std::mutex> guardia(m_mutex);
                    m_inviati.push_back(std::chrono::steady_clock::now());
                }
                QCoreApplication::postEvent(
                    m_finestra, new QKeyEvent(QEvent::KeyPress, kTasto, Qt::NoModifier));
            }
        });
    }
    ~SondaLatenza() override
    {
        m_fine = true;
        m_thread.join();
        QCoreApplication::removePostedEvents(m_finestra, QEvent::KeyPress);
        m_finestra->removeEventFilter(this);
    }
    // The delays so far in milliseconds, and a fresh start.
    std::vector<double> Prendi()
    {
        std::lock_guard<std::mutex> guardia(m_mutex);
        std::vector<double> ritardi;
        ritardi.swap(m_ritardi);
        return ritardi;
    }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        if (evento->type() != QEvent::KeyPress
            || static_cast<QKeyEvent *>(evento)->key() != kTasto)
            return QObject::eventFilter(oggetto, evento);
        const auto adesso = std::chrono::steady_clock::now();
        std::lock_guard<std::mutex> guardia(m_mutex);
        if (!m_inviati.empty()) {
            m_ritardi.push_back(
                std::chrono::duration<double, std::milli>(adesso - m_inviati.front()).count());
            m_inviati.pop_front();
        }
        return true;
    }

private:
    QWidget *m_finestra;
    std::mutex m_mutex;
    std::deque<std::chrono::steady_clock::time_point> m_inviati;
    std::vector<double> m_ritardi;
    std::atomic<bool> m_fine{false};
    std::thread m_thread;
};

// The processors this process may run on.
cpu_set_t Insieme()
{
    cpu_set_t insieme;
    CPU_ZERO(&insieme);
    if (sched_getaffinity(0, sizeof(insieme), &insieme) != 0) {
        for (unsigned c = 0; c < std::thread::hardware_concurrency(); ++c)
            CPU_SET(c, &insieme);
    }
    return insieme;
}

// The machine's processors outside the set; the set itself when it has them all.
cpu_set_t Complemento(const cpu_set_t &insieme)
{
    cpu_set_t fuori;
    CPU_ZERO(&fuori);
    const long tutti = sysconf(_SC_NPROCESSORS_ONLN);
    for (long c = 0; c < tutti && c < CPU_SETSIZE; ++c) {
        if (!CPU_ISSET(c, &insieme))
            CPU_SET(c, &fuori);
    }
    return CPU_COUNT(&fuori) > 0 ? fuori : insieme;
}

std::string Elenco(const cpu_set_t &insieme)
{
    std::string testo;
    for (int c = 0; c < CPU_SETSIZE; ++c) {
        if (!CPU_ISSET(c, &insieme))
            continue;
        int fine = c;
        while (fine + 1 < CPU_SETSIZE && CPU_ISSET(fine + 1, &insieme))
            ++fine;
        if (!testo.empty())
            testo += ',';
        testo += std::to_string(c);
        if (fine > c)
            testo += '-' + std::to_string(fine);
        c = fine;
    }
    return testo;
}

// Set by the benchmark for the process it starts as its clients: the port,
// the number of clients, the seconds and the path, separated by spaces.
constexpr char kVariabileClienti[] = "KORVEL_BENCH_CLIENTI_HTTP";

// One keep-alive request with plain sockets, its reply read to the end of its
// body (Content-Length); false on failure or on a status other than 200.
bool RichiestaGrezza(int presa, const std::string &richiesta, std::string &buffer)
{
    for (size_t inviati = 0; inviati < richiesta.size();) {
        const ssize_t n = ::send(presa, richiesta.data() + inviati, richiesta.size() - inviati, 0);
        if (n <= 0)
            return false;
        inviati += size_t(n);
    }
    buffer.clear();
    char pezzo[16384];
    size_t fineTesta = std::string::npos;
    size_t totale = std::string::npos;
    for (;;) {
        if (fineTesta == std::string::npos) {
            fineTesta = buffer.find("\r\n\r\n");
            if (fineTesta != std::string::npos) {
                std::string testa = buffer.substr(0, fineTesta);
                std::transform(testa.begin(), testa.end(), testa.begin(), [](unsigned char c) {
                    return char(std::tolower(c));
                });
                if (testa.compare(0, 12, "http/1.1 200") != 0)
                    return false;
                const size_t campo = testa.find("content-length:");
                totale = fineTesta + 4
                         + (campo == std::string::npos
                                ? 0
                                : size_t(std::strtoull(testa.c_str() + campo + 15, nullptr, 10)));
            }
        }
        if (totale != std::string::npos && buffer.size() >= totale)
            return buffer.size() == totale;
        const ssize_t n = ::recv(presa, pezzo, sizeof(pezzo), 0);
        if (n <= 0)
            return false;
        buffer.append(pezzo, size_t(n));
    }
}

// The clients' process: keep-alive clients on their own threads asking the
// path over and over for the seconds given; prints the requests answered, the
// failures and the seconds taken.
int ProcessoClienti(const char *parametri)
{
    unsigned porta = 0;
    int numero = 0;
    double secondi = 0;
    char percorso[4096] = {};
    if (std::sscanf(parametri, "%u %d %lf %4095s", &porta, &numero, &secondi, percorso) != 4)
        return 2;
    const std::string richiesta = std::string("GET ") + percorso
                                  + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: keep-alive\r\n\r\n";
    std::atomic<long> fatte{0};
    std::atomic<int> fallite{0};
    const auto inizio = std::chrono::steady_clock::now();
    const auto fine = inizio + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                   std::chrono::duration<double>(secondi));
    std::vector<std::thread> clienti;
    for (int c = 0; c < numero; ++c) {
        clienti.emplace_back([&] {
            const int presa = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in indirizzo{};
            indirizzo.sin_family = AF_INET;
            indirizzo.sin_port = htons(quint16(porta));
            indirizzo.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            const int uno = 1;
            ::setsockopt(presa, IPPROTO_TCP, TCP_NODELAY, &uno, sizeof(uno));
            if (presa < 0
                || ::connect(presa, reinterpret_cast<sockaddr *>(&indirizzo), sizeof(indirizzo))
                       != 0) {
                ++fallite;
            } else {
                std::string buffer;
                long mie = 0;
                while (std::chrono::steady_clock::now() < fine) {
                    if (!RichiestaGrezza(presa, richiesta, buffer)) {
                        ++fallite;
                        break;
                    }
                    ++mie;
                }
                fatte += mie;
            }
            if (presa >= 0)
                ::close(presa);
        });
    }
    if (numero == 0)
        std::this_thread::sleep_until(fine);
    for (std::thread &t : clienti)
        t.join();
    const double durata = korvelbench::Secondi(std::chrono::steady_clock::now() - inizio);
    std::printf("%ld %d %.6f %.6f\n", fatte.load(), fallite.load(), durata, SecondiCpu());
    return 0;
}

// A process that runs on the processors outside this one's.
class ProcessoAltrove : public QProcess
{
protected:
    void setupChildProcess() override
    {
        const cpu_set_t altrove = Complemento(Insieme());
        sched_setaffinity(0, sizeof(altrove), &altrove);
    }
};

struct Misura
{
    double richiesteAlSecondo = 0;
    // Processor time of this process (the server) per request.
    double cpuServerMs = 0;
    // The clients' processors busy, on average.
    double processoriClienti = 0;
    int fallite = 0;
};

// That many keep-alive clients asking the path over and over for the time
// given, from a process of their own on the processors outside this one's,
// while this thread runs the event loop (it serves the listener, the GUI
// bridge and the window).
Misura Carica(quint16 porta, const QByteArray &percorso, int numeroClienti, double secondi)
{
    Misura misura;
    const double cpuPrima = SecondiCpu();
    ProcessoAltrove clienti;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QString::fromLatin1(kVariabileClienti),
                    QStringLiteral("%1 %2 %3 %4")
                        .arg(porta)
                        .arg(numeroClienti)
                        .arg(secondi)
                        .arg(QString::fromLatin1(percorso)));
    clienti.setProcessEnvironment(ambiente);
    QEventLoop ciclo;
    QObject::connect(&clienti,
                     QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished),
                     &ciclo,
                     &QEventLoop::quit);
    QObject::connect(&clienti, &QProcess::errorOccurred, &ciclo, &QEventLoop::quit);
    clienti.start(QCoreApplication::applicationFilePath(), QStringList());
    ciclo.exec();
    clienti.waitForFinished(30000);
    long fatte = 0;
    double durata = 0;
    double cpuClienti = 0;
    if (std::sscanf(clienti.readAllStandardOutput().constData(),
                    "%ld %d %lf %lf",
                    &fatte,
                    &misura.fallite,
                    &durata,
                    &cpuClienti)
        != 4) {
        misura.fallite = std::max(misura.fallite, 1);
        return misura;
    }
    if (fatte > 0 && durata > 0) {
        misura.richiesteAlSecondo = double(fatte) / durata;
        misura.cpuServerMs = (SecondiCpu() - cpuPrima) * 1000.0 / double(fatte);
        misura.processoriClienti = cpuClienti / durata;
    }
    return misura;
}

// The saved benchmark document of that many transactions, copied where it
// opens under its name, in its window, behind a listener on a free port.
struct ServerConFinestra
{
    ServerConFinestra(benchmark::State &state, int transazioni)
        : ambiente(state, transazioni)
        , impostazioni(cartella.filePath(QStringLiteral("httpconfig.ini")), QSettings::IniFormat)
    {
        if (ambiente.percorso.isEmpty())
            return;
        const QString nome = QStringLiteral("httpclienti%1.ac2").arg(transazioni);
        QFile::remove(copia.filePath(nome));
        if (!QFile::copy(ambiente.percorso, copia.filePath(nome))) {
            state.SkipWithError("the document is not copied");
            return;
        }
        ambiente.percorso = copia.filePath(nome);
        if (!ambiente.Apri()) {
            state.SkipWithError("the window does not open");
            return;
        }
        auto *conta = qobject_cast<ContBase *>(ambiente.finestra->GetCartella()->GetApplicazione());
        const QSharedPointer<J> journal = HttpRequestMapperV1::journal(conta);
        if (!journal) {
            state.SkipWithError("no journal");
            return;
        }
        int righe = 0;
        const QByteArray conto = QUrl::toPercentEncoding(ContoVicino(*journal, 1000, righe));
        saldo = "/v1/doc/" + nome.toUtf8() + "/balance/" + conto + "/balance";

        impostazioni.setValue(QStringLiteral("host"), QStringLiteral("127.0.0.1"));
        impostazioni.setValue(QStringLiteral("port"), 0);
        impostazioni.setValue(QStringLiteral("minThreads"), 1);
        impostazioni.setValue(QStringLiteral("maxThreads"), 20);
        auto *gestore = new HttpRequestMapper;
        listener = std::make_unique<HttpListener>(&impostazioni, gestore);
        gestore->setParent(listener.get());
        if (!listener->isListening() && !listener->listen()) {
            state.SkipWithError("the listener does not listen");
            listener.reset();
            return;
        }
        HttpGuiBridge::Apri();
    }
    ~ServerConFinestra()
    {
        if (listener)
            listener->close();
    }
    bool Pronto() const { return listener != nullptr; }
    quint16 Porta() const { return listener->serverPort(); }

    // Removed after the window that holds its document has closed.
    QTemporaryDir copia{QDir::currentPath() + QStringLiteral("/httpclienti-XXXXXX")};
    korvelbench::AmbienteFinestraConta ambiente;
    QTemporaryDir cartella;
    QSettings impostazioni;
    std::unique_ptr<HttpListener> listener;
    QByteArray saldo;
};

} // namespace clienti

// One balance value asked by one and by eight keep-alive clients of the
// 100,000-transaction document with its window open, 5 s each, side by side;
// the processor time of one balance at 10,000 and at 100,000 transactions;
// the window's input latency under the eight clients. Printed, and kept as
// counters. The clients run in a process of their own, as another program
// would, on the machine's processors outside this process's: run it pinned
// (taskset -c 0-7) for the server on 8 processors and the clients on the rest.
void BM_ServerWebClienti(benchmark::State &state)
{
    constexpr double kSecondi = 5.0;
    double cpu[2] = {0, 0};
    clienti::Misura uno;
    clienti::Misura otto;
    std::vector<double> latenzaCarico;
    std::vector<double> latenzaQuieta;
    int fallite = 0;
    for (auto _ : state) {
        const int dimensioni[2] = {10000, 100000};
        for (int d = 0; d < 2; ++d) {
            clienti::ServerConFinestra server(state, dimensioni[d]);
            if (!server.Pronto())
                return;
            // The first request of a document makes its journal and the
            // reply; what follows is the steady state.
            clienti::Carica(server.Porta(), server.saldo, 1, 0.5);
            const clienti::Misura cpuUno = clienti::Carica(server.Porta(), server.saldo, 1, 2.0);
            cpu[d] = cpuUno.cpuServerMs;
            fallite += cpuUno.fallite;
            if (d == 0)
                continue;
            clienti::SondaLatenza sonda(server.ambiente.finestra);
            clienti::Carica(server.Porta(), server.saldo, 0, 1.0);
            latenzaQuieta = sonda.Prendi();
            uno = clienti::Carica(server.Porta(), server.saldo, 1, kSecondi);
            sonda.Prendi();
            otto = clienti::Carica(server.Porta(), server.saldo, kClienti, kSecondi);
            latenzaCarico = sonda.Prendi();
            fallite += uno.fallite + otto.fallite;
        }
    }
    const cpu_set_t server = clienti::Insieme();
    const int processori = CPU_COUNT(&server);
    const double rapporto = uno.richiesteAlSecondo > 0
                                ? otto.richiesteAlSecondo / uno.richiesteAlSecondo
                                : 0;
    const double rapportoCpu = cpu[0] > 0 ? cpu[1] / cpu[0] : 0;
    std::printf("processors: server %d (%s), clients' process %s, load: %.1f\n",
                processori,
                clienti::Elenco(server).c_str(),
                clienti::Elenco(clienti::Complemento(server)).c_str(),
                CaricoMacchina());
    std::printf("balance, 100,000 transactions, window open: 1 client %.0f/s, %d clients "
                "%.0f/s, ratio %.2f\n",
                uno.richiesteAlSecondo,
                kClienti,
                otto.richiesteAlSecondo,
                rapporto);
    // The server's processors busy meanwhile: what it had left to use shows
    // whether the rate is the server's or the machine's.
    const double occupati1 = uno.cpuServerMs * uno.richiesteAlSecondo / 1000.0;
    const double occupati8 = otto.cpuServerMs * otto.richiesteAlSecondo / 1000.0;
    std::printf("server's processors busy: %.2f under 1 client, %.2f under %d clients "
                "(%.3f and %.3f ms per balance); clients' processors busy: %.2f and %.2f\n",
                occupati1,
                occupati8,
                kClienti,
                uno.cpuServerMs,
                otto.cpuServerMs,
                uno.processoriClienti,
                otto.processoriClienti);
    std::printf("balance processor time: %.3f ms at 10,000, %.3f ms at 100,000 transactions, "
                "ratio %.2f\n",
                cpu[0],
                cpu[1],
                rapportoCpu);
    std::printf("window input latency: idle p50 %.2f ms max %.2f ms; under %d clients p50 %.2f "
                "ms p99 %.2f ms max %.2f ms (%zu events)\n",
                Percentile(latenzaQuieta, 0.5),
                Percentile(latenzaQuieta, 1.0),
                kClienti,
                Percentile(latenzaCarico, 0.5),
                Percentile(latenzaCarico, 0.99),
                Percentile(latenzaCarico, 1.0),
                latenzaCarico.size());
    std::fflush(stdout);
    state.counters["processors"] = processori;
    state.counters["rate_1_client"] = uno.richiesteAlSecondo;
    state.counters["rate_8_clients"] = otto.richiesteAlSecondo;
    state.counters["rate_ratio"] = rapporto;
    state.counters["cpu_ms_10000"] = cpu[0];
    state.counters["cpu_ms_100000"] = cpu[1];
    state.counters["cpu_ratio"] = rapportoCpu;
    state.counters["busy_1_client"] = occupati1;
    state.counters["busy_8_clients"] = occupati8;
    state.counters["latency_p99_ms"] = Percentile(latenzaCarico, 0.99);
    state.counters["latency_max_ms"] = Percentile(latenzaCarico, 1.0);
    state.counters["failures"] = fallite;
    state.counters["load"] = CaricoMacchina();
}

BENCHMARK(BM_ServerWebClienti)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (const char *clienti = std::getenv(clienti::kVariabileClienti))
        return clienti::ProcessoClienti(clienti);
    RegistroMessaggi::Installa();
    return EseguiBenchmarkWidget(argc, argv);
}
