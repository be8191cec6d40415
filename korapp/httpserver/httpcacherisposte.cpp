#include "korapp/httpserver/httpcacherisposte.h"

#include "base/document/korcartmgr.h"
#include "base/document/versionedocumenti.h"
#include "base/services/toolmgr.h"
#include "korapp/httpserver/httprequestmapperv1.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <chrono>
#include <mutex>

namespace {

using M = HttpRequestMapperV1;

// Routes that only read the document and whose reply is made of it and the
// request alone.
constexpr std::array<int, 30> kRotteLettura = {{
    M::RottaConti,          M::RottaGruppi,          M::RottaSegmenti,
    M::RottaCodiciIva,      M::RottaPeriodo,         M::RottaNomiTabelle,
    M::RottaNumeroRighe,    M::RottaNomiColonne,     M::RottaCella,
    M::RottaNomiListe,      M::RottaNumeroRigheLista, M::RottaCellaLista,
    M::RottaLista,          M::RottaTabella,         M::RottaInfos,
    M::RottaInfo,           M::RottaSchedaConto,     M::RottaSchedaBudget,
    M::RottaSchedaProiezione, M::RottaSaldo,         M::RottaInteresse,
    M::RottaInteresseBudget, M::RottaBudget,         M::RottaProiezione,
    M::RottaDescrizioneConto, M::RottaSchedaIva,     M::RottaSaldoIva,
    M::RottaBudgetIva,      M::RottaProiezioneIva,   M::RottaDescrizioneIva,
}};

bool RottaLettura(int rotta)
{
    return std::find(kRotteLettura.cbegin(), kRotteLettura.cend(), rotta) != kRotteLettura.cend();
}

// A previous year ("_previous", "_p<n>") may be read from disk for the
// request, and its file can change without the count.
bool AnnoPrecedente(const QString &nome)
{
    static const QRegularExpression anni(
        QRegularExpression::anchoredPattern(QStringLiteral("(.+)_p(\\d+)")));
    return nome.endsWith(QLatin1String("_previous")) || anni.match(nome).hasMatch();
}

void AggiungiParte(QByteArray &chiave, const QByteArray &parte)
{
    chiave += QByteArray::number(parte.size());
    chiave += ':';
    chiave += parte;
}

qint64 Adesso()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The next local midnight, when the pages' "today" changes. Asked on the GUI
// thread only: reading the local time costs a look at the time zone's file.
qint64 ProssimaMezzanotte()
{
    return QDateTime(QDate::currentDate().addDays(1), QTime(0, 0)).toMSecsSinceEpoch();
}

} // namespace

QByteArray HttpCacheRisposte::Chiave(const HttpRichiestaV1 &request)
{
    if (request.method != "GET" || !request.body.isEmpty())
        return QByteArray();
    for (const char *nome : {"filter", "recheck", "save", "delete"}) {
        if (request.parametri.contains(nome))
            return QByteArray();
    }
    // The route is looked at before a reply is kept: a key that finds a
    // reply belongs to a reading route.
    // Each part with its length, so that no two requests share a key.
    QByteArray chiave;
    AggiungiParte(chiave, request.path);
    for (auto it = request.parametri.cbegin(); it != request.parametri.cend(); ++it) {
        AggiungiParte(chiave, it.key());
        AggiungiParte(chiave, it.value());
    }
    return chiave;
}

bool HttpCacheRisposte::Trova(const QByteArray &chiave, HttpRispostaV1 &risposta) const
{
    if (chiave.isEmpty())
        return false;
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    if (m_voci.isEmpty() || m_versione != VersioneDocumenti::Attuale() || Adesso() >= m_scadenza)
        return false;
    const auto trovata = m_voci.constFind(chiave);
    if (trovata == m_voci.cend())
        return false;
    risposta = trovata.value();
    return true;
}

void HttpCacheRisposte::Metti(const QByteArray &chiave,
                              std::uint64_t versione,
                              const HttpRichiestaV1 &request,
                              const HttpRispostaV1 &risposta)
{
    if (chiave.isEmpty() || versione != VersioneDocumenti::Attuale())
        return;
    if (risposta.status != 200 || !risposta.file.isEmpty() || risposta.pezzi
        || risposta.body.size() > kCorpoMassimo)
        return;
    if (!RottaLettura(M::route(M::apiPath(request))))
        return;
    // Only a document that stays open after the request: one opened for it
    // alone was closed again, and its file may change unseen.
    KorCartMgr *mgr = ToolMgr::GetCartMgr();
    const QString nome = M::docName(request);
    if (!mgr || nome.isEmpty() || AnnoPrecedente(nome)
        || (!mgr->TrovaCartella(nome, false) && !mgr->TrovaCartella(nome, true)))
        return;

    const qint64 dimensione = chiave.size() + risposta.body.size();
    std::unique_lock<std::shared_mutex> lock(m_mutex);
    if (m_versione != versione || Adesso() >= m_scadenza || m_voci.size() >= kVociMassime
        || m_byte + dimensione > kByteMassimi) {
        m_voci.clear();
        m_byte = 0;
        m_versione = versione;
        m_scadenza = ProssimaMezzanotte();
    }
    auto trovata = m_voci.find(chiave);
    if (trovata != m_voci.end())
        m_byte -= chiave.size() + trovata->body.size();
    m_voci.insert(chiave, risposta);
    m_byte += dimensione;
}
