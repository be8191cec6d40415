/*
 * Turns an API request into a reply value. service strips the version from the path, finds the
 * route number in an ordered table and calls the handler for it; handlers about a document get it
 * through requestDocument, which also resolves names of previous years by following the chain of
 * files. File information is cached per document and dropped by the document's own signals. The
 * code works directly on open documents, so it belongs on the GUI thread. HttpCacheRisposte
 * chooses the replies it keeps by the same route numbers, so a route that changes anything must
 * stay out of its list.
 */
#include "korapp/httpserver/httprequestmapperv1.h"

#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/listainfo.h"
#include "base/document/rilasciousocartella.h"
#include "base/services/pr2app.h"
#include "base/services/tipofile.h"
#include "base/services/toolmgr.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/journal/journaltransactionsparam.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QSignalMapper>
#include <QUrl>
#include <QUrlQuery>

#include <array>

namespace {

// How a route tests the api path.
enum class Prova { Vuoto, Uguale, Espressione, Prefisso, Sempre };

// One row of the route table: the kind of test and the text it works with.
struct DefRotta
{
    // Decides how testo is read: as literal text, as a prefix or as a pattern.
    Prova prova;
    // Latin-1 text; a Sempre row does not look at it.
    const char *testo;
};

// In the order they are tried; the index plus one is the route number.
constexpr std::array<DefRotta, 49> kRotte = {{
    {Prova::Vuoto, "/"},
    {Prova::Espressione, "/application($|/.*)"},
    {Prova::Uguale, "/docs"},
    {Prova::Espressione, "/doc/[^/]*/accounts"},
    {Prova::Espressione, "/doc/[^/]*/korvelapiv1.js"},
    {Prova::Espressione, "/doc/[^/]*/groups"},
    {Prova::Espressione, "/doc/[^/]*/segments"},
    {Prova::Espressione, "/doc/[^/]*/vatcodes"},
    {Prova::Espressione, "/doc/[^/]*/(period|startperiod|endperiod)($|/.*)"},
    {Prova::Espressione, "/doc/[^/]*/accreport"},
    {Prova::Espressione, "/doc/([^/]*)/tablenames"},
    {Prova::Espressione, "/doc/([^/]*)/table/([^/]*)/rowcount"},
    {Prova::Espressione, "/doc/([^/]*)/table/([^/]*)/columnnames"},
    {Prova::Espressione, "/doc/([^/]*)/table/([^/]*)/row/([^/]*)/column/([^/]*)"},
    {Prova::Espressione, "/doc/([^/]*)/table/([^/]*)/rowlistnames"},
    {Prova::Espressione, "/doc/([^/]*)/table/([^/]*)/rowlist/([^/]*)/rowcount"},
    {Prova::Espressione, "/doc/([^/]*)/table/([^/]*)/rowlist/([^/]*)/row/([^/]*)/column/([^/]*)"},
    {Prova::Espressione, "/doc/([^/]*)/table/([^/]*)/rowlist($|/.*)"},
    {Prova::Espressione, "/doc/([^/]*)/table($|/.*)"},
    {Prova::Espressione, "/doc/([^/]*)/infos"},
    {Prova::Espressione, "/doc/([^/]*)/info($|/.*)"},
    {Prova::Espressione, "/doc/[^/]*/accountcard($|/.*)"},
    {Prova::Espressione, "/doc/[^/]*/budgetcard($|/.*)"},
    {Prova::Espressione, "/doc/[^/]*/projectioncard($|/.*)"},
    {Prova::Espressione, "/doc/[^/]*/balance($|/.*)"},
    {Prova::Espressione, "/doc/[^/]*/interest($|/.*)"},
    {Prova::Espressione, "/doc/[^/]*/budgetinterest($|/.*)"},
    {Prova::Espressione, "/doc/[^/]*/budget($|/.*)"},
    {Prova::Espressione, "/doc/[^/]*/projection($|/.*)"},
    {Prova::Espressione, "/doc/[^/]*/accountdescription($|/.*)"},
    {Prova::Espressione, "/doc/[^/]*/vatcard($|/.*)"},
    {Prova::Espressione, "/doc/[^/]*/vatbalance($|/.*)"},
    {Prova::Espressione, "/doc/[^/]*/vatbudget($|/.*)"},
    {Prova::Espressione, "/doc/[^/]*/vatprojection($|/.*)"},
    {Prova::Espressione, "/doc/[^/]*/vatdescription($|/.*)"},
    {Prova::Espressione, "/doc/[^/]*/vatreport"},
    {Prova::Espressione, "/doc/[^/]*/journal"},
    {Prova::Espressione, "/doc/[^/]*/apps/(.*)"},
    {Prova::Espressione, "/doc/[^/]*/messages/count"},
    {Prova::Espressione, "/doc/[^/]*/messages"},
    {Prova::Espressione, "/doc/[^/]*/previous"},
    {Prova::Espressione, "/doc/[^/]*"},
    {Prova::Espressione, "/appdata($|/.*)"},
    {Prova::Espressione, "/appdataform($|/.*)"},
    {Prova::Prefisso, "/script"},
    {Prova::Espressione, "/files($|/.*)"},
    {Prova::Uguale, "/help"},
    {Prova::Uguale, "/settings"},
    {Prova::Sempre, ""},
}};

// The route patterns, anchored to the whole path, compiled once for all
// threads (QRegularExpression is reentrant and safe to share for matching).
const std::array<QRegularExpression, 49> &Espressioni()
{
    // Built on first use; the language makes this safe when several threads arrive together. The
    // array has the same size and indexes as kRotte, so a new route must raise both sizes.
    static const std::array<QRegularExpression, 49> espressioni = [] {
        std::array<QRegularExpression, 49> risultato;
        for (size_t i = 0; i < kRotte.size(); ++i) {
            // Rows with another test keep an empty expression as a placeholder. An empty pattern
            // would match any path, so route must look at prova before it uses an entry.
            if (kRotte[i].prova != Prova::Espressione)
                continue;
            // Anchoring makes "/doc/[^/]*" take "/doc/a" but not "/doc/a/b", which would otherwise
            // match by its beginning.
            risultato[i].setPattern(
                QRegularExpression::anchoredPattern(QString::fromLatin1(kRotte[i].testo)));
            // Compiles the pattern now instead of during the first requests.
            risultato[i].optimize();
        }
        return risultato;
    }();
    return espressioni;
}

const QRegularExpression &EspressioneVersione()
{
    // Bound to the start of the path, so a later "/v2" inside it is left alone.
    static const QRegularExpression espressione(QStringLiteral("^/v[0-9]+"));
    return espressione;
}

const QRegularExpression &EspressioneAnni()
{
    // The first group is greedy and leaves only the last suffix to the second: "a_p1_p2" splits
    // into "a_p1" and "2". A bare "_p2" does not match, as the first group needs at least one
    // character.
    static const QRegularExpression espressione(
        QRegularExpression::anchoredPattern(QStringLiteral("(.+)_p(\\d+)")));
    return espressione;
}

// The pointer must not be null; DocumentiAperti delivers none that is.
QString NomeFile(const KorCartella *cartella)
{
    return TipoFile::EstraiNomeFile(cartella->GetNomeFile());
}

// The open documents in the document manager's order (0, 1, 2 ...).
QList<KorCartella *> DocumentiAperti()
{
    QList<KorCartella *> documenti;
    if (KorCartMgr *mgr = ToolMgr::GetCartMgr()) {
        // The manager is asked for one index after another, and the first null ends the list.
        // Without a manager the list is empty.
        for (int i = 0;; ++i) {
            KorCartella *cartella = mgr->GetCartella(i);
            if (!cartella)
                break;
            documenti.append(cartella);
        }
    }
    return documenti;
}

} // namespace

// Names are compared without regard to case, so setting "content-type" after "Content-Type"
// replaces the value and keeps the first spelling. A name set this way appears once, in the order
// of first setting.
void HttpRispostaV1::setHeader(const QByteArray &nome, const QByteArray &valore)
{
    for (auto &coppia : headers) {
        if (coppia.first.compare(nome, Qt::CaseInsensitive) == 0) {
            coppia.second = valore;
            return;
        }
    }
    headers.append({nome, valore});
}

// An absent header and one with an empty value both come back empty.
QByteArray HttpRispostaV1::header(const QByteArray &nome) const
{
    for (const auto &coppia : headers) {
        if (coppia.first.compare(nome, Qt::CaseInsensitive) == 0)
            return coppia.second;
    }
    return QByteArray();
}

void HttpRispostaV1::setTesto(int codice,
                              const QByteArray &motivo,
                              const QByteArray &contentType,
                              const QString &testo)
{
    setStatus(codice, motivo);
    // An empty type leaves the headers as they are, including a Content-Type set earlier.
    if (!contentType.isEmpty())
        setHeader("Content-Type", contentType);
    body = testo.toUtf8();
}

// The resources of a static library are registered by hand, outside any namespace.
static void RegistraRisorseHttp()
{
    Q_INIT_RESOURCE(httpserver);
}

// The signal mapper and the settings are children of this object and go with it; the mutex is not
// a QObject and is deleted in the destructor.
HttpRequestMapperV1::HttpRequestMapperV1(QObject *parent)
    : QObject(parent)
    , m_signalMapper(new QSignalMapper(this))
    , m_appDataMutex(new QMutex)
{
    RegistraRisorseHttp();
    connect(
        m_signalMapper, &QSignalMapper::mappedObject, this, &HttpRequestMapperV1::cartellaChanged);
    // The version is part of the file name, so data stored under another API version would go to a
    // file of its own.
    const QString file = Pr2App::GetPath(Pr2App::PATH_CONFIG_UTENTE)
                         + QStringLiteral("httpwebappdata_%1.ini").arg(QLatin1String(ApiVersion));
    m_appDataSettings = new QSettings(file, QSettings::IniFormat, this);
}

HttpRequestMapperV1::~HttpRequestMapperV1()
{
    m_infoCache.clear();
    delete m_appDataMutex;
}

HttpRispostaV1 HttpRequestMapperV1::service(const HttpRichiestaV1 &request)
{
    // For "/v1/docs" this is "/docs"; the handlers get the whole request and take the path apart
    // again themselves.
    const QString percorso = apiPath(request);
    // The API file without a document, right under the version.
    if (percorso == QLatin1Char('/') + QLatin1String(JsApiFile))
        return apiScript(request);
    switch (route(percorso)) {
    case RottaIndice:
        return indexPage(request);
    case RottaApplicazione:
        return applicationInfo(request);
    case RottaJsApi:
        return documentApiScript(request);
    case RottaAccReport:
        return accReport(request);
    case RottaInfos:
        return infos(request);
    case RottaInfo:
        return info(request);
    case RottaSchedaIva:
        return vatCard(request);
    case RottaSaldoIva:
        // The number tells the shared handler which figures are asked for: 1 for the balance, 2
        // for the budget, 3 for the projection. card and balance below use the same numbering, and
        // interest its first two values.
        return vatBalance(request, 1);
    case RottaBudgetIva:
        return vatBalance(request, 2);
    case RottaProiezioneIva:
        return vatBalance(request, 3);
    case RottaDescrizioneIva:
        return vatDescription(request);
    case RottaReportIva:
        return vatReport(request);
    case RottaJournal:
        return journalPage(request);
    case RottaApps:
        return apps(request);
    case RottaNumeroMessaggi:
        return messagesCount(request);
    case RottaMessaggi:
        return messages(request);
    case RottaPrecedenti:
        return previousYears(request);
    case RottaAppData:
        return appData(request);
    case RottaAppDataForm:
        return appDataForm(request);
    case RottaScript:
        return runScript(request);
    case RottaFiles:
        return files(request);
    case RottaHelp:
        return helpRedirect(request);
    case RottaSettings:
        return settingsPage(request);
    case RottaDocumenti:
        return docsList(request);
    case RottaConti:
        return accountList(request);
    case RottaGruppi:
        return groupList(request);
    case RottaSegmenti:
        return segmentList(request);
    case RottaCodiciIva:
        return vatCodeList(request);
    case RottaPeriodo:
        return periodDates(request);
    case RottaNomiTabelle:
        return tableNames(request);
    case RottaNumeroRighe:
        return tableRowCount(request);
    case RottaNomiColonne:
        return tableColumnNames(request);
    case RottaCella:
        return tableCell(request);
    case RottaNomiListe:
        return rowListNames(request);
    case RottaNumeroRigheLista:
        return rowListRowCount(request);
    case RottaCellaLista:
        return rowListCell(request);
    case RottaLista:
        return rowList(request);
    case RottaTabella:
        return table(request);
    case RottaSchedaConto:
        return card(request, 1);
    case RottaSchedaBudget:
        return card(request, 2);
    case RottaSchedaProiezione:
        return card(request, 3);
    case RottaSaldo:
        return balance(request, 1);
    case RottaBudget:
        return balance(request, 2);
    case RottaProiezione:
        return balance(request, 3);
    case RottaInteresse:
        return interest(request, 1);
    case RottaInteresseBudget:
        return interest(request, 2);
    case RottaDescrizioneConto:
        return accountDescription(request);
    case RottaDocumento:
        return documentPage(request);
    case RottaNonTrovata:
        return notFound(request);
    default:
        // A route number without a case of its own is answered with 501, so a known path is not
        // reported as 404.
        return nonDisponibile(request);
    }
}

QString HttpRequestMapperV1::jsonText(const QString &testo)
{
    // A JSON string of one value: the array's brackets are cut off.
    const QByteArray array =
        QJsonDocument(QJsonArray{QJsonValue(testo)}).toJson(QJsonDocument::Compact);
    // For the text a"b the array is ["a\"b"], 8 bytes long; the 6 bytes from position 1 are the
    // quoted and escaped string.
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// Returns the number of the first row that fits, so narrow patterns must stand before wide ones.
// "/doc/a/table/Accounts/rowcount" fits the row at index 11 and gives 12; the general table row at
// index 18 would take it too and give 19.
int HttpRequestMapperV1::route(const QString &percorso)
{
    const auto &espressioni = Espressioni();
    for (size_t i = 0; i < kRotte.size(); ++i) {
        const DefRotta &rotta = kRotte[i];
        const QLatin1String testo(rotta.testo);
        bool preso = false;
        switch (rotta.prova) {
        case Prova::Vuoto:
            // A request for "/v1" leaves an empty path and "/v1/" leaves "/"; both mean the index
            // page.
            preso = percorso.isEmpty() || percorso == testo;
            break;
        case Prova::Uguale:
            preso = percorso == testo;
            break;
        case Prova::Prefisso:
            // Only the beginning counts, with no slash required after it: "/script", "/script/x"
            // and "/scripts" are all taken.
            preso = percorso.startsWith(testo);
            break;
        case Prova::Espressione:
            preso = espressioni[i].match(percorso).hasMatch();
            break;
        // Takes whatever is left, so its row must stay last; a row below it would never be tried.
        case Prova::Sempre:
            preso = true;
            break;
        }
        if (preso)
            return int(i) + 1;
    }
    return RottaNonTrovata;
}

QString HttpRequestMapperV1::apiPath(const QString &path)
{
    // remove works in place, hence the copy. A path without a version comes back unchanged.
    QString percorso = path;
    return percorso.remove(EspressioneVersione());
}

QString HttpRequestMapperV1::apiPath(const HttpRichiestaV1 &request)
{
    return apiPath(QString::fromUtf8(request.path));
}

QString HttpRequestMapperV1::pathItem(const HttpRichiestaV1 &request, int n)
{
    // The leading slash makes item 0 empty: "/doc/a.ac2/table" splits into "", "doc", "a.ac2" and
    // "table", so the document name is item 2. An index outside the list gives a null string.
    const QStringList parti = apiPath(request).split(QLatin1Char('/'));
    return n >= 0 && n < parti.size() ? parti.at(n) : QString();
}

// Rebuilds the address from the decoded parts, without version and host, with the parameters in
// the order of the map.
QString HttpRequestMapperV1::requestUrl(const HttpRichiestaV1 &request)
{
    QUrl url;
    url.setPath(apiPath(request), QUrl::DecodedMode);
    if (!request.parametri.isEmpty()) {
        QUrlQuery query;
        for (auto it = request.parametri.cbegin(); it != request.parametri.cend(); ++it) {
            // addQueryItem reads a percent sign with two hex digits as an encoded character, so
            // literal percent signs are encoded first: "%41" goes in as "%2541" and does not turn
            // into "A".
            query.addQueryItem(
                QString::fromUtf8(it.key()).replace(QLatin1Char('%'), QLatin1String("%25")),
                QString::fromUtf8(it.value()).replace(QLatin1Char('%'), QLatin1String("%25")));
        }
        url.setQuery(query);
    }
    return url.toString();
}

// Null both for no document and for a document whose application is not an accounting one; callers
// test the one result for both cases.
ContBase *HttpRequestMapperV1::contabilita(const KorCartella *cartella)
{
    return cartella ? qobject_cast<ContBase *>(cartella->GetApplicazione()) : nullptr;
}

namespace {

// The previous year of the accounting with one use for the request: an open
// document of that name first (by its path beside the document, then by the
// name), else the file read from disk.
KorCartella *AnnoPrecedente(ContBase *conta)
{
    const QString nome = conta->GetDatiBaseConta().nomeFileAnnoPrecedente;
    if (KorCartMgr *mgr = ToolMgr::GetCartMgr()) {
        const KorCartella *cartella = conta->GetCartella();
        KorCartella *aperta =
            cartella ? mgr->TrovaCartella(cartella->GetPercorsoAssoluto(nome), false) : nullptr;
        if (!aperta)
            aperta = mgr->TrovaCartella(nome, false);
        if (!aperta)
            aperta = mgr->TrovaCartella(nome, true);
        if (aperta)
            return aperta;
    }
    return conta->GetCartellaAnnoPrecedente(false, false);
}

} // namespace

// Goes back exactly one year and leaves the reference empty when there is no accounting or no
// previous file is named. findDocument uses it for the "_previous" suffix.
void HttpRequestMapperV1::passoPrecedente(HttpDocumentRef &corrente)
{
    ContBase *conta = contabilita(corrente.cartella());
    if (!conta || conta->GetDatiBaseConta().nomeFileAnnoPrecedente.isEmpty()) {
        corrente.reset(nullptr);
        return;
    }
    // The argument is worked out before reset runs, so conta is still alive while its previous
    // year is looked up; the current document is released only afterwards.
    corrente.reset(AnnoPrecedente(conta));
}

// On failure the 404 is already written into risposta: the caller tests the returned reference
// and, if it is empty, returns risposta as it is. The reference must stay in scope while the
// document is used, because its end releases it.
HttpDocumentRef HttpRequestMapperV1::requestDocument(const HttpRichiestaV1 &request,
                                                     HttpRispostaV1 &risposta,
                                                     const QByteArray &motivo)
{
    HttpDocumentRef documento = findDocument(docName(request));
    if (!documento)
        risposta.setTesto(404,
                          motivo,
                          QByteArray(),
                          QStringLiteral("404 File not found: '%1'").arg(documento.fileName()));
    return documento;
}

// Tries three forms of a name in turn: a "_p<n>" suffix, a "_previous" suffix, then a plain name.
// The suffix forms call this method again for the part before the suffix, so they combine:
// "a_previous_p2" starts from the year before a and goes back two more.
HttpDocumentRef HttpRequestMapperV1::findDocument(const QString &nome)
{
    HttpDocumentRef risultato(nome);
    if (nome.isEmpty())
        return risultato;

    const QRegularExpressionMatch anni = EspressioneAnni().match(nome);
    if (anni.hasMatch()) {
        HttpDocumentRef corrente = findDocument(anni.captured(1));
        bool ok = false;
        const int numero = anni.captured(2).toInt(&ok);
        // "_p0" and a number too large for an int give no document, rather than the current year.
        if (!ok || numero == 0)
            return risultato;
        // Seen by file name: a year released on the way may leave its address
        // to the next one read.
        QSet<QString> visti;
        // The starting file counts as seen, so a chain that returns to it also stops.
        if (corrente)
            visti.insert(corrente.cartella()->GetNomeFile());
        // With 2024 naming 2023 and 2023 naming 2022, which names none, "_p2" reaches 2022 in two
        // steps and "_p5" stays there too. The accounting is fetched anew at each step, because
        // the one before belongs to a document that may be closed by then.
        for (int passo = 0; passo < numero && corrente; ++passo) {
            ContBase *conta = contabilita(corrente.cartella());
            if (!conta || conta->GetDatiBaseConta().nomeFileAnnoPrecedente.isEmpty()) {
                // The chain ends: the oldest document stays, none at the first step.
                if (passo == 0)
                    corrente.reset(nullptr);
                break;
            }
            KorCartella *precedente = AnnoPrecedente(conta);
            // If 2024 names 2023 and 2023 names 2024 again, "_p2" ends at 2023.
            if (precedente && visti.contains(precedente->GetNomeFile())) {
                // A chain that leads back to a file already seen ends there.
                RilasciaUsoCartella(precedente, false);
                break;
            }
            // A named previous year that could not be obtained makes the reference empty and ends
            // the loop, so the result is no document; a chain that simply ends keeps the oldest
            // year.
            corrente.reset(precedente);
            if (precedente)
                visti.insert(precedente->GetNomeFile());
        }
        risultato.reset(nullptr);
        if (corrente) {
            KorCartella *cartella = corrente.cartella();
            // corrente releases its use when this block ends, so the result needs one of its own,
            // taken before that; otherwise a document opened just for the request would close
            // here. The reference is not moved over, because corrente carries the shortened name
            // and risultato must keep the name that was asked for.
            cartella->AddRef();
            risultato.reset(cartella);
        }
        return risultato;
    }

    static const QString kPrevious = QStringLiteral("_previous");
    if (nome.endsWith(kPrevious)) {
        HttpDocumentRef corrente = findDocument(nome.left(nome.size() - kPrevious.size()));
        // An empty corrente is accepted and stays empty, so an unknown base name ends as not
        // found.
        passoPrecedente(corrente);
        if (corrente) {
            KorCartella *cartella = corrente.cartella();
            // A second use for the result, for the same reason as in the "_p<n>" case above.
            cartella->AddRef();
            risultato.reset(cartella);
        }
        return risultato;
    }

    if (KorCartMgr *mgr = ToolMgr::GetCartMgr()) {
        KorCartella *cartella = mgr->TrovaCartella(nome, false);
        if (!cartella)
            cartella = mgr->TrovaCartella(nome, true);
        risultato.reset(cartella);
    }
    return risultato;
}

// Builds the list once per document and returns the same one until the document signals a change.
// The shared pointer keeps a list alive for a caller that still holds it after the cache has
// dropped it.
QSharedPointer<ListaInfo> HttpRequestMapperV1::infoFile(KorCartella *cartella)
{
    if (!cartella)
        return {};
    // The key is the bare address, so an entry must go when its document does; a later document
    // could be created at the same address and would get the old list.
    const auto trovato = m_infoCache.constFind(cartella);
    if (trovato != m_infoCache.cend())
        return trovato.value();
    auto info = QSharedPointer<ListaInfo>::create(cartella);
    info->chiediRicalcolo = false;
    info->ricalcola = false;
    info->SetVisibile(false);
    cartella->GetInfoFile(info.data());
    m_infoCache.insert(cartella, info);
    m_signalMapper->removeMappings(cartella);
    // The connections outlast the cache entry. When the list is built again after a change they
    // already exist, and UniqueConnection refuses a second one, so each signal reaches the mapper
    // once.
    connect(cartella,
            &KorCartella::CartellaModified,
            m_signalMapper,
            qOverload<>(&QSignalMapper::map),
            Qt::UniqueConnection);
    connect(cartella,
            &KorCartella::CartellaDeleted,
            m_signalMapper,
            qOverload<>(&QSignalMapper::map),
            Qt::UniqueConnection);
    // The document is both sender and mapped object, so cartellaChanged receives the very pointer
    // that is the cache key. Without a mapping the mapper would pass nothing on.
    m_signalMapper->setMapping(cartella, cartella);
    return info;
}

// Serves change and deletion alike: the entry is dropped and the next infoFile call builds a new
// one. A document without an entry is ignored.
void HttpRequestMapperV1::cartellaChanged(QObject *oggetto)
{
    // The object may be half destroyed: compare its address only.
    m_infoCache.remove(static_cast<KorCartella *>(oggetto));
}

QSharedPointer<JournalTransactions> HttpRequestMapperV1::journal(ContBase *conta)
{
    // Without an accounting the result is a null pointer, which callers have to test.
    if (!conta)
        return {};
    // The parameters are the same for every caller. Nothing is kept here, unlike in infoFile: each
    // call asks the accounting again.
    JournalTransactionsParam param;
    param.addOpeningAmounts = true;
    param.addTransactions = true;
    param.addVatInfo = true;
    param.addSegmenti = true;
    param.addSeparateLineForCostCenters = true;
    param.addBudget = true;
    param.addAccountInfo = true;
    param.maxNrAnniPrecedenti = 0;
    return conta->GetJournal(param);
}

HttpRispostaV1 HttpRequestMapperV1::indexPage(const HttpRichiestaV1 &)
{
    QString corpo = htmlLinkList(QStringLiteral("Documents list"),
                                 {link(QStringLiteral("/docs"), QStringLiteral("json"))});
    const QList<KorCartella *> documenti = DocumentiAperti();
    if (!documenti.isEmpty()) {
        corpo += QStringLiteral("<ul>");
        for (KorCartella *cartella : documenti) {
            const QString nome = NomeFile(cartella);
            // The address uses the file name without its folder, because the document part of the
            // route patterns takes no slash.
            corpo += QStringLiteral("<li>") + link(QStringLiteral("/doc/") + nome, nome)
                     + QStringLiteral("</li>");
        }
        corpo += QStringLiteral("</ul>");
    } else {
        corpo += QStringLiteral("<p>No file is open in Korvel Accounting (%1).</p>")
                     .arg(link(QStringLiteral("/"), QStringLiteral("refresh")));
    }
    HttpRispostaV1 risposta;
    risposta.setTesto(
        200, "ok", HttpContentType::Html, htmlPage(QStringLiteral("Documents"), corpo, true));
    return risposta;
}

// The array is joined by hand from strings that jsonText has already quoted and escaped: two
// documents give ["a.ac2","b.ac2"], none gives [].
HttpRispostaV1 HttpRequestMapperV1::docsList(const HttpRichiestaV1 &)
{
    QStringList nomi;
    for (KorCartella *cartella : DocumentiAperti())
        nomi.append(jsonText(NomeFile(cartella)));
    HttpRispostaV1 risposta;
    risposta.setTesto(200,
                      "ok",
                      HttpContentType::Json,
                      QLatin1Char('[') + nomi.join(QLatin1Char(',')) + QLatin1Char(']'));
    return risposta;
}

HttpRispostaV1 HttpRequestMapperV1::notFound(const HttpRichiestaV1 &)
{
    HttpRispostaV1 risposta;
    risposta.setTesto(404, "not Found", QByteArray(), QStringLiteral("404 Not Found"));
    return risposta;
}

HttpRispostaV1 HttpRequestMapperV1::nonDisponibile(const HttpRichiestaV1 &request)
{
    // Routed, but its handler is not part of this build yet.
    HttpRispostaV1 risposta;
    // The path is shown without its version: "/v1/x" appears as '/x'.
    risposta.setTesto(501,
                      "not implemented",
                      HttpContentType::Testo,
                      QStringLiteral("501 Not implemented yet: '%1'").arg(apiPath(request)));
    return risposta;
}
