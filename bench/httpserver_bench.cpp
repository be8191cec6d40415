// The web server over the generated 100,000-transaction document: 1,000
// requests from 8 keep-alive clients on their own threads, mixing the
// Accounts table as JSON, a balance value and the card of the account whose
// journal rows come nearest to 1,000, through the real listener, the request
// mapper and the GUI bridge. One iteration; the latencies per kind of request
// are the counters (p50 and p99 in milliseconds), with the failures and the
// machine load.
#include "base/document/korcartella.h"
#include "base/httpserver/httpguibridge.h"
#include "base/httpserver/httplistener.h"
#include "base/services/pr2app.h"
#include "base/services/tipofile.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "korapp/contbase/contbase.h"
#include "korapp/doppiaba/journal/journaltransactions.h"
#include "korapp/httpserver/httprequestmapper.h"
#include "korapp/httpserver/httprequestmapperv1.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QSettings>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <fstream>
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

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkGui(argc, argv);
}
