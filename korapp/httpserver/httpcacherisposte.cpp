#include "korapp/httpserver/httpcacherisposte.h"

#include "base/document/korcartmgr.h"
#include "base/document/versionedocumenti.h"
#include "base/services/toolmgr.h"
#include "korapp/httpserver/httprequestmapperv1.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>
#include <array>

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

qint64 Oggi()
{
    return QDate::currentDate().toJulianDay();
}

} // namespace

QByteArray HttpCacheRisposte::Chiave(const HttpRichiestaV1 &request)
{
    if (request.method != "GET" || !request.body.isEmpty())
        return QByteArray();
    if (!M::filterParam(request).isEmpty())
        return QByteArray();
    if (!RottaLettura(M::route(M::apiPath(request))))
        return QByteArray();
    const QString nome = M::docName(request);
    if (nome.isEmpty() || AnnoPrecedente(nome))
        return QByteArray();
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
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_voci.isEmpty() || m_versione != VersioneDocumenti::Attuale() || m_giorno != Oggi())
        return false;
    const auto trovata = m_voci.constFind(chiave);
    if (trovata == m_voci.cend())
        return false;
    risposta = trovata->risposta;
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
    // Only a document that stays open after the request: one opened for it
    // alone was closed again, and its file may change unseen.
    KorCartMgr *mgr = ToolMgr::GetCartMgr();
    const QString nome = M::docName(request);
    if (!mgr || (!mgr->TrovaCartella(nome, false) && !mgr->TrovaCartella(nome, true)))
        return;

    const qint64 giorno = Oggi();
    const qint64 dimensione = chiave.size() + risposta.body.size();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_versione != versione || m_giorno != giorno || m_voci.size() >= kVociMassime
        || m_byte + dimensione > kByteMassimi) {
        m_voci.clear();
        m_byte = 0;
        m_versione = versione;
        m_giorno = giorno;
    }
    auto trovata = m_voci.find(chiave);
    if (trovata != m_voci.end())
        m_byte -= chiave.size() + trovata->risposta.body.size();
    m_voci.insert(chiave, Voce{risposta});
    m_byte += dimensione;
}
