// Application information, the JavaScript API file, journal, messages,
// previous years, the web-app data store, files, scripts, help and settings.
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/httpserver/httpguibridge.h"
#include "base/httpserver/httpserver.h"
#include "base/portal/korvelportal.h"
#include "base/services/msgmgr.h"
#include "base/services/pr2app.h"
#include "base/services/toolmgr.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/filtri/filtercontext.h"
#include "korapp/filtri/scriptfilter.h"
#include "korapp/httpserver/httprequestmapperv1.h"
#include "system/cprogrversion.h"
#include "system/cprogrversionnum.h"
#include "system/systeminfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QPointer>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace {

using M = HttpRequestMapperV1;

// The journal's rows per piece of its page: a piece takes the GUI thread for
// a few milliseconds.
constexpr int kRighePerPezzo = 400;

// The rows of the journal's table element or JSON array, piece by piece:
// the held journal is the one of the request's time, whatever the document
// becomes meanwhile, so the pieces make one consistent table. Each piece is
// written on the GUI thread, which owns the document, and sent by the
// worker, which asks for the next piece once the client took the last one.
struct PezziGiornale
{
    QPointer<KorCartella> cartella;
    QSharedPointer<JournalTransactions> giornale;
    QStringList colonne;
    bool json = false;
    int prossima = 0;
    bool finito = false;
    bool conRighe = false; // a JSON row went out: the next is joined with ","
    QByteArray coda;       // what follows the last row

    // The table element or array of the rows [da, da + quante), in its
    // three parts. A JSON part's rows lack the line break after the last.
    static void Tabella(KorCartella *cartella,
                        const JournalTransactions &giornale,
                        const QStringList &colonne,
                        bool json,
                        int da,
                        int quante,
                        QString *testa,
                        QString &righe,
                        QString *piede)
    {
        const RigaList &tutte = giornale.GetRighe();
        RigaList parte;
        for (int r = da; r < da + quante && r < tutte.Count(); ++r)
            parte.AppendRiga(tutte.At(r), false);
        const QString nome = QStringLiteral("Journal");
        if (json) {
            // "[\n", the rows each ended by "},\n" but the last by "}\n", "]\n".
            const QString testo = M::tableViewToJson(
                cartella, nome, giornale.GetColonne(), parte, colonne, false);
            righe = parte.Count() > 0 ? testo.mid(2, testo.size() - 5) : QString();
            if (testa)
                *testa = testo.left(2);
            if (piede)
                *piede = testo.right(2);
            return;
        }
        const QString tabella = M::htmlTableElement(
            M::tableViewToHtml(cartella, nome, giornale.GetColonne(), parte, colonne));
        static const QString kCorpo = QStringLiteral("<tbody>");
        static const QString kFineCorpo = QStringLiteral("</tbody>");
        const int inizio = tabella.indexOf(kCorpo) + kCorpo.size();
        const int fine = tabella.lastIndexOf(kFineCorpo);
        righe = tabella.mid(inizio, fine - inizio);
        if (testa)
            *testa = tabella.left(inizio);
        if (piede)
            *piede = tabella.mid(fine);
    }

    bool Prossimo(QByteArray &pezzo, bool &fallito)
    {
        if (finito)
            return false;
        bool senzaDocumento = false;
        QString righe;
        const bool eseguito = HttpGuiBridge::Esegui([&] {
            if (!cartella) {
                senzaDocumento = true;
                return;
            }
            Tabella(cartella,
                    *giornale,
                    colonne,
                    json,
                    prossima,
                    kRighePerPezzo,
                    nullptr,
                    righe,
                    nullptr);
        });
        if (!eseguito || senzaDocumento) {
            fallito = true;
            return false;
        }
        prossima += kRighePerPezzo;
        pezzo = Righe(righe);
        if (prossima >= giornale->GetRighe().Count()) {
            pezzo += Coda();
            finito = true;
        }
        return true;
    }

    // A piece's rows as they go out.
    QByteArray Righe(const QString &righe)
    {
        if (!json || righe.isEmpty())
            return righe.toUtf8();
        const QByteArray testo = (conRighe ? QStringLiteral(",\n") + righe : righe).toUtf8();
        conRighe = true;
        return testo;
    }
    QByteArray Coda() const { return json && conRighe ? "\n" + coda : coda; }
};

const char kRisorsaApi[] = ":/korvel/korapp/httpserver/korvelapiv1.js";

void NonTrovato(HttpRispostaV1 &risposta, const QString &nome)
{
    risposta.setTesto(
        404, "not found", QByteArray(), QStringLiteral("404 File not found: '%1'").arg(nome));
}

void Vietato(HttpRispostaV1 &risposta, const QString &testo)
{
    risposta.setTesto(403, "forbidden", QByteArray(), testo);
}

QString Parametro(const HttpRichiestaV1 &request, const char *nome)
{
    return QString::fromUtf8(request.getParameter(QByteArray(nome)));
}

bool HaParametro(const HttpRichiestaV1 &request, const char *nome)
{
    return request.getParameterMap().contains(QByteArray(nome));
}

// The plain-text form of a JSON value.
QString TestoValore(const QJsonValue &valore)
{
    switch (valore.type()) {
    case QJsonValue::String:
        return valore.toString();
    case QJsonValue::Bool:
        return valore.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        return QString::number(valore.toDouble(), 'g', 6);
    case QJsonValue::Null:
        return QStringLiteral("null");
    default:
        return QStringLiteral("undefined");
    }
}

QJsonObject InfoApplicazione()
{
    QJsonObject info;
    info.insert(QStringLiteral("version"),
                CProgrVersion::GetProgramVersionNum().GetVersionString());
    info.insert(QStringLiteral("serial"), CProgrVersion::GetProgramBuild());
    info.insert(QStringLiteral("name"), CProgrVersion::GetProgramBaseName());
    info.insert(QStringLiteral("isbeta"), CProgrVersion::IsBeta());
    info.insert(QStringLiteral("isexperimental"), CProgrVersion::IsExperimental());
    info.insert(QStringLiteral("qtversion"), QString::fromLatin1(qVersion()));
    info.insert(QStringLiteral("osname"), SystemInfo::GetWindowsVersionName());
    info.insert(QStringLiteral("osdetails"), SystemInfo::GetOsName());
    return info;
}

// The reply of the API file: the block as its first part, then the file.
HttpRispostaV1 FileApi(const QString &nomeDocumento)
{
    HttpRispostaV1 risposta;
    const QString nome = QString::fromLatin1(kRisorsaApi);
    QFile file(nome);
    if (!file.exists()) {
        NonTrovato(risposta, nome);
        return risposta;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        Vietato(risposta, QStringLiteral("403 Forbidden path '%1'.").arg(nome));
        return risposta;
    }
    risposta.setStatus(200, "ok");
    M::setContentTypeForFile(risposta, nome);
    risposta.body = M::apiScriptBlock(nomeDocumento).toUtf8();
    risposta.file = nome;
    return risposta;
}

QString Cartella(int tipo)
{
    QString cartella = QDir::cleanPath(Pr2App::GetPath(tipo));
    if (!cartella.endsWith(QLatin1Char('/')))
        cartella += QLatin1Char('/');
    return cartella;
}

// Inside by the cleaned text, compared case-sensitively.
bool DentroTesto(const QString &cartella, const QString &percorso)
{
    QString base = QDir::cleanPath(cartella);
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return QDir::cleanPath(percorso).startsWith(base, Qt::CaseSensitive);
}

} // namespace

bool HttpRequestMapperV1::isInside(const QString &cartella, const QString &percorso)
{
    QString base = QFileInfo(cartella).canonicalFilePath();
    const QString vero = QFileInfo(percorso).canonicalFilePath();
    if (base.isEmpty() || vero.isEmpty())
        return false;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return vero.startsWith(base, Qt::CaseSensitive);
}

QString HttpRequestMapperV1::scriptFolder()
{
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::HomeLocation));
}

int HttpRequestMapperV1::serverPort()
{
    const HttpServer *server = HttpServer::Esistente();
    if (server && server->IsListening() && server->Listener())
        return server->Listener()->serverPort();
    if (server && server->Settings()) {
        bool ok = false;
        const int porta = server->Settings()->value(QStringLiteral("port")).toInt(&ok);
        if (ok && porta > 0)
            return porta;
    }
    return 8081;
}

QString HttpRequestMapperV1::jsText(const QString &testo)
{
    QString risultato = QStringLiteral("'");
    risultato.reserve(testo.size() + 2);
    for (int i = 0; i < testo.size(); ++i) {
        const QChar c = testo.at(i);
        const ushort u = c.unicode();
        if (c == QLatin1Char('\\') || c == QLatin1Char('\'')) {
            risultato += QLatin1Char('\\');
            risultato += c;
        } else if (u == '\n') {
            risultato += QLatin1String("\\n");
        } else if (u == '\r') {
            risultato += QLatin1String("\\r");
        } else if (u == '\t') {
            risultato += QLatin1String("\\t");
        } else if (u < 0x20 || u == 0x7f || u == 0x2028 || u == 0x2029) {
            risultato += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
        } else if (c == QLatin1Char('/') && i > 0 && testo.at(i - 1) == QLatin1Char('<')) {
            // "</" would end an HTML script element around the text.
            risultato += QLatin1String("\\/");
        } else {
            risultato += c;
        }
    }
    risultato += QLatin1Char('\'');
    return risultato;
}

QString HttpRequestMapperV1::apiScriptBlock(const QString &nomeDocumento)
{
    QString blocco = QStringLiteral("// ***** Korvel API Predefined Variables *****\n"
                                    "\n"
                                    "var _KORVEL = {};\n");
    blocco +=
        QStringLiteral("_KORVEL['SERVER_API_VERSION'] = '%1';\n").arg(QLatin1String(ApiVersion));
    blocco += QStringLiteral("_KORVEL['APPLICATION_VERSION'] = %1;\n")
                  .arg(jsText(CProgrVersion::GetProgramVersionNum().GetVersionString()));
    if (!nomeDocumento.isEmpty())
        blocco +=
            QStringLiteral("_KORVEL['DOCUMENT_FILE_NAME'] = %1;\n").arg(jsText(nomeDocumento));
    blocco += QStringLiteral("\n// ***** Korvel API Predefined Objects *****\n\n");
    return blocco;
}

HttpRispostaV1 HttpRequestMapperV1::applicationInfo(const HttpRichiestaV1 &request)
{
    HttpRispostaV1 risposta;
    const QString chiave = pathItem(request, 2);
    const QJsonObject info = InfoApplicazione();
    if (!chiave.isEmpty()) {
        if (info.contains(chiave))
            risposta.setTesto(200, "ok", HttpContentType::Html, TestoValore(info.value(chiave)));
        else
            risposta.setTesto(
                404, "not found", QByteArray(), QStringLiteral("404 %1").arg(apiPath(request)));
        return risposta;
    }
    if (formatParam(request) == QLatin1String("json") || !navigationParam(request)) {
        risposta.setTesto(
            200, "ok", HttpContentType::Html, QString::fromUtf8(QJsonDocument(info).toJson()));
        return risposta;
    }
    QString corpo = QStringLiteral("<p><strong>Format:  </strong>")
                    + link(QStringLiteral("/application?navigation=true"), QStringLiteral("Html"))
                    + QStringLiteral(" | ")
                    + link(QStringLiteral("/application"), QStringLiteral("JSON"))
                    + QStringLiteral("</p>");
    corpo += QStringLiteral("<table><tr><th>Description</th><th>Value</th></tr>");
    for (const QString &k : info.keys())
        corpo += QStringLiteral("<tr><td>") + link(QStringLiteral("/application/") + k, k)
                 + QStringLiteral("</td><td>") + escapeHtml(TestoValore(info.value(k)))
                 + QStringLiteral("</td></tr>");
    corpo += QStringLiteral("</table>");
    risposta.setTesto(200,
                      "ok",
                      HttpContentType::Html,
                      htmlPage(QStringLiteral("Application Info"), corpo, true));
    return risposta;
}

HttpRispostaV1 HttpRequestMapperV1::apiScript(const HttpRichiestaV1 &)
{
    return FileApi(QString());
}

HttpRispostaV1 HttpRequestMapperV1::documentApiScript(const HttpRichiestaV1 &request)
{
    const QString nome = docName(request);
    const HttpDocumentRef documento = findDocument(nome);
    if (!documento) {
        HttpRispostaV1 risposta;
        NonTrovato(risposta, documento.fileName());
        return risposta;
    }
    // The name as the URL wrote it, previous-year forms included.
    return FileApi(nome);
}

HttpRispostaV1 HttpRequestMapperV1::journalPage(const HttpRichiestaV1 &request)
{
    HttpRispostaV1 risposta;
    const HttpDocumentRef documento = requestDocument(request, risposta, "not found");
    if (!documento)
        return risposta;
    KorCartella *cartella = documento.cartella();
    Vista vista;
    QSharedPointer<JournalTransactions> giornale;
    if (ContBase *conta = contabilita(cartella)) {
        giornale = journal(conta);
        if (giornale)
            vista = giornale->GetColonne();
    }
    const QStringList colonne = columnsParam(request, nullptr);
    auto pezzi = std::make_shared<PezziGiornale>();
    pezzi->cartella = cartella;
    pezzi->giornale = giornale;
    pezzi->colonne = colonne;
    pezzi->json = formatParam(request) == QLatin1String("json");
    // What comes before the first row and after the last, then the rows in pieces.
    const auto inPezzi = [&](const QByteArray &tipo, const QString &prima, const QString &dopo) {
        QString testa;
        QString righe;
        QString piede;
        PezziGiornale::Tabella(
            cartella, *giornale, colonne, pezzi->json, 0, kRighePerPezzo, &testa, righe, &piede);
        pezzi->prossima = kRighePerPezzo;
        pezzi->coda = (piede + dopo).toUtf8();
        risposta.setTesto(200, "ok", tipo, prima + testa);
        risposta.body += pezzi->Righe(righe);
        if (pezzi->prossima >= giornale->GetRighe().Count()) {
            risposta.body += pezzi->Coda();
            return;
        }
        risposta.pezzi = [pezzi](QByteArray &pezzo, bool &fallito) {
            return pezzi->Prossimo(pezzo, fallito);
        };
    };
    if (pezzi->json) {
        if (vista.GetColonne().isEmpty())
            risposta.setTesto(200, "ok", HttpContentType::Json, QStringLiteral("[]"));
        else
            inPezzi(HttpContentType::Json, QString(), QString());
        return risposta;
    }
    const bool navigazione = navigationParam(request);
    const QString url = requestUrl(request);
    QString corpo;
    if (navigazione)
        corpo += contentNavigation(cartella, QStringLiteral("journal"), urlKeepPath3(url, false))
                 + journalColumnsNavigation(cartella, Parametro(request, "columns"), url)
                 + formatNavigation(url);
    const QString titolo = QStringLiteral("Document: %1 - Journal").arg(documento.fileName());
    if (vista.GetColonne().isEmpty()) {
        risposta.setTesto(200, "ok", HttpContentType::Html, htmlPage(titolo, corpo, navigazione));
        return risposta;
    }
    // The page around its table.
    static const QString kSegno = QStringLiteral("\x01journal rows\x01");
    const QString pagina = htmlPage(titolo, corpo + kSegno, navigazione);
    const int segno = pagina.indexOf(kSegno);
    inPezzi(HttpContentType::Html, pagina.left(segno), pagina.mid(segno + kSegno.size()));
    return risposta;
}

HttpRispostaV1 HttpRequestMapperV1::apps(const HttpRichiestaV1 &request)
{
    const QStringList parti = apiPath(request).split(QLatin1Char('/'));
    const QString relativo = parti.mid(4).join(QLatin1Char('/'));
    if (relativo.endsWith(QLatin1String(JsApiFile), Qt::CaseSensitive))
        return documentApiScript(request);
    return serveFile(Cartella(Pr2App::PATH_WWW), relativo);
}

namespace {

// The message ids of an accounting document, after a recalculation when
// asked; empty for any other document.
QList<qulonglong> Messaggi(KorCartella *cartella, bool ricalcola, bool &conta)
{
    ContBase *contabilita = M::contabilita(cartella);
    conta = contabilita != nullptr;
    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    if (!contabilita || !messaggi)
        return {};
    if (ricalcola) {
        // The recalculation switches the message boxes on; a recheck asked
        // from outside keeps the user's choice.
        const bool mostra = messaggi->IsMsgDisplay();
        contabilita->Ricalcola();
        if (messaggi->IsMsgDisplay() != mostra)
            messaggi->SetMsgDisplay(mostra);
    }
    return messaggi->GetListaMessaggi(cartella);
}

} // namespace

HttpRispostaV1 HttpRequestMapperV1::messages(const HttpRichiestaV1 &request)
{
    HttpRispostaV1 risposta;
    const HttpDocumentRef documento = requestDocument(request, risposta, "not found");
    if (!documento)
        return risposta;
    KorCartella *cartella = documento.cartella();
    const bool ricalcola = recheckParam(request);
    bool conta = false;
    const QList<qulonglong> ids = Messaggi(cartella, ricalcola, conta);
    QStringList testi;
    if (MsgMgr *messaggi = ToolMgr::GetMsgMgr()) {
        for (qulonglong id : ids)
            testi.append(messaggi->GetMessaggio(id).GetTestoCompleto(false, false));
    }
    if (formatParam(request) == QLatin1String("json")) {
        QStringList voci;
        for (const QString &testo : qAsConst(testi))
            voci.append(QStringLiteral("{\"text_formatted\": ") + jsonText(testo)
                        + QLatin1Char('}'));
        risposta.setTesto(200,
                          "ok",
                          HttpContentType::Json,
                          QLatin1Char('[') + voci.join(QLatin1Char(',')) + QLatin1Char(']'));
        return risposta;
    }
    const bool navigazione = navigationParam(request);
    const QString url = requestUrl(request);
    QString corpo;
    if (navigazione) {
        corpo += contentNavigation(cartella, QStringLiteral("messages"), urlKeepPath3(url, false))
                 + recheckNavigation(cartella, ricalcola, url) + formatNavigation(url);
        const QString conteggio = urlRemoveQueryItem(
            urlSetPathItem(url, 3, QStringLiteral("count")), QStringLiteral("navigation"));
        corpo += QStringLiteral("<p>Message count: %1</p>")
                     .arg(link(conteggio, QString::number(testi.size())));
    }
    corpo += QStringLiteral("<table>");
    for (const QString &testo : qAsConst(testi))
        corpo += QStringLiteral("<tr><td>") + escapeHtml(testo) + QStringLiteral("</td></tr>");
    corpo += QStringLiteral("</table>");
    risposta.setTesto(200,
                      "ok",
                      HttpContentType::Html,
                      htmlPage(QStringLiteral("Document: %1 - Messages").arg(documento.fileName()),
                               corpo,
                               navigazione));
    return risposta;
}

HttpRispostaV1 HttpRequestMapperV1::messagesCount(const HttpRichiestaV1 &request)
{
    HttpRispostaV1 risposta;
    const HttpDocumentRef documento = requestDocument(request, risposta, "not found");
    if (!documento)
        return risposta;
    bool conta = false;
    const QList<qulonglong> ids = Messaggi(documento.cartella(), recheckParam(request), conta);
    risposta.setTesto(
        200, "ok", HttpContentType::Testo, conta ? QString::number(ids.size()) : QString());
    return risposta;
}

HttpRispostaV1 HttpRequestMapperV1::previousYears(const HttpRichiestaV1 &request)
{
    HttpRispostaV1 risposta;
    const QString nome = docName(request);
    HttpDocumentRef corrente = findDocument(nome);
    if (!corrente) {
        NonTrovato(risposta, corrente.fileName());
        return risposta;
    }
    struct Voce
    {
        QString codice;
        QString nomeFile;
        QString inizio;
        QString fine;
        QString link;
    };
    QVector<Voce> voci;
    QSet<QString> visti{corrente.cartella()->GetNomeFile()};
    if (contabilita(corrente.cartella())) {
        // Each step holds one use of its document and gives back the former one.
        for (int n = 1;; ++n) {
            ContBase *conta = contabilita(corrente.cartella());
            if (!conta || conta->GetDatiBaseConta().nomeFileAnnoPrecedente.isEmpty())
                break;
            HttpDocumentRef precedente(nome);
            precedente.reset(conta->GetCartellaAnnoPrecedente(false, false));
            if (!precedente)
                break;
            const QString nomeFile = precedente.cartella()->GetNomeFile();
            if (visti.contains(nomeFile))
                break;
            visti.insert(nomeFile);
            ContBase *anno = contabilita(precedente.cartella());
            if (!anno)
                break;
            voci.append({QStringLiteral("p%1").arg(n),
                         nomeFile,
                         anno->GetInizioPeriodo(QString()),
                         anno->GetFinePeriodo(QString()),
                         QStringLiteral("/v1/doc/%1_p%2").arg(nome).arg(n)});
            corrente = std::move(precedente);
        }
    }

    if (!navigationParam(request) || formatParam(request) == QLatin1String("json")) {
        QJsonArray elenco;
        for (const Voce &v : qAsConst(voci))
            elenco.append(QJsonObject{{QStringLiteral("previousCode"), v.codice},
                                      {QStringLiteral("fileName"), v.nomeFile},
                                      {QStringLiteral("periodStart"), v.inizio},
                                      {QStringLiteral("periodEnd"), v.fine},
                                      {QStringLiteral("urlDocLink"), v.link}});
        risposta.setTesto(
            200, "ok", HttpContentType::Json, QString::fromUtf8(QJsonDocument(elenco).toJson()));
        return risposta;
    }
    const QString url = requestUrl(request);
    const HttpDocumentRef documento = findDocument(nome);
    QString corpo = contentNavigation(
                        documento.cartella(), QStringLiteral("previous"), urlKeepPath3(url, false))
                    + formatNavigation(url);
    corpo += QStringLiteral("<table><tr><th>Period</th><th>File name</th><th>Link</th></tr>");
    for (const Voce &v : qAsConst(voci))
        corpo += QStringLiteral("<tr><td>") + escapeHtml(v.inizio + QStringLiteral(" / ") + v.fine)
                 + QStringLiteral("</td><td>") + escapeHtml(v.nomeFile)
                 + QStringLiteral("</td><td><a href=\"%1\">%2</a></td></tr>")
                       .arg(escapeHtml(v.link), escapeHtml(v.codice));
    corpo += QStringLiteral("</table>");
    risposta.setTesto(
        200,
        "ok",
        HttpContentType::Html,
        htmlPage(QStringLiteral("Document: %1 - Previous Years").arg(documento.fileName()),
                 corpo,
                 true));
    return risposta;
}

namespace {

// QSettings reads "/" and "\" in a key as groups.
bool IdValido(const QString &id)
{
    return !id.contains(QLatin1Char('/')) && !id.contains(QLatin1Char('\\'));
}

void IdNonValido(HttpRispostaV1 &risposta, const QString &id)
{
    risposta.setTesto(400,
                      "bad request",
                      QByteArray(),
                      QStringLiteral("400 Application id is not valid: '%1'").arg(id));
}

} // namespace

HttpRispostaV1 HttpRequestMapperV1::appData(const HttpRichiestaV1 &request)
{
    HttpRispostaV1 risposta;
    const QString chiave = pathItem(request, 2);
    if (chiave.isEmpty()) {
        risposta.setTesto(200,
                          "ok",
                          HttpContentType::Html,
                          htmlPage(QStringLiteral("Web application data"), appDataTable(), true));
        return risposta;
    }
    if (!IdValido(chiave)) {
        IdNonValido(risposta, chiave);
        return risposta;
    }
    const QMutexLocker blocco(m_appDataMutex);
    QString testo;
    if (request.method == "PUT") {
        m_appDataSettings->setValue(chiave, QString::fromUtf8(request.body));
        testo = m_appDataSettings->value(chiave).toString();
    } else if (request.method == "DELETE") {
        m_appDataSettings->remove(chiave);
    } else {
        testo = m_appDataSettings->value(chiave).toString();
    }
    risposta.setTesto(200, "ok", HttpContentType::Testo, testo);
    return risposta;
}

HttpRispostaV1 HttpRequestMapperV1::appDataForm(const HttpRichiestaV1 &request)
{
    HttpRispostaV1 risposta;
    const QString id = Parametro(request, "appid");
    const QString dati = Parametro(request, "appdata");
    const bool elimina = HaParametro(request, "delete");
    const bool salva = HaParametro(request, "save");
    if ((elimina || salva) && id.isEmpty()) {
        risposta.setTesto(
            400, "bad request", QByteArray(), QStringLiteral("400 Application id is empty"));
        return risposta;
    }
    if (!id.isEmpty() && !IdValido(id)) {
        IdNonValido(risposta, id);
        return risposta;
    }
    const QString versione = QLatin1String(ApiVersion);
    if (elimina || salva) {
        QString destinazione = QStringLiteral("/%1/appdata").arg(versione);
        {
            const QMutexLocker blocco(m_appDataMutex);
            if (elimina || dati.isEmpty())
                m_appDataSettings->remove(id);
            else
                m_appDataSettings->setValue(id, dati);
        }
        if (!elimina)
            destinazione += QLatin1Char('#') + QString::fromLatin1(QUrl::toPercentEncoding(id));
        risposta.setStatus(303, "see other");
        risposta.setHeader("Location", destinazione.toUtf8());
        return risposta;
    }
    QString attuale;
    if (!id.isEmpty()) {
        const QMutexLocker blocco(m_appDataMutex);
        attuale = m_appDataSettings->value(id).toString();
    }
    const QString idHtml = escapeHtml(id);
    const QString idUrl = escapeHtml(QString::fromLatin1(QUrl::toPercentEncoding(id)));
    QString corpo = QStringLiteral("<form id=\"%1/appdataform\" method=\"post\">").arg(versione);
    corpo += QStringLiteral("Application's id:<br />");
    corpo += QStringLiteral(
                 "<input type=\"text\" name=\"appid\"\" size=\"80\" value=\"%1\"><br /><br />")
                 .arg(idHtml);
    corpo += QStringLiteral("Application's data:<br />");
    corpo += QStringLiteral("<textarea name=\"appdata\"\" rows=\"4\" cols=\"80\"\">")
             + escapeHtml(attuale) + QStringLiteral("</textarea><br />");
    corpo += QStringLiteral("<br />");
    corpo +=
        QStringLiteral("<input type=\"submit\" formaction=\"#%1\" name=\"save\", value=\"Save\">")
            .arg(idUrl);
    corpo += QStringLiteral("<input type=\"submit\" name=\"delete\", value=\"Delete\">");
    corpo +=
        QStringLiteral("<input type=\"submit\" formaction=\"/%1/appdata#%2\", value=\"Cancel\">")
            .arg(versione, idUrl);
    corpo += QStringLiteral("</form>");
    risposta.setTesto(200,
                      "ok",
                      HttpContentType::Html,
                      htmlPage(QStringLiteral("Edit application's data"), corpo, true));
    return risposta;
}

HttpRispostaV1 HttpRequestMapperV1::serveFile(const QString &cartella, const QString &nome)
{
    HttpRispostaV1 risposta;
    if (nome.isEmpty()) {
        risposta.setTesto(
            400, "bad request", QByteArray(), QStringLiteral("400 Requested filename is empty"));
        return risposta;
    }
    if (nome.contains(QLatin1String(".."))) {
        Vietato(risposta, QStringLiteral("403 Relative paths are forbidden."));
        return risposta;
    }
    const QString percorso = QDir::cleanPath(QDir(cartella).absoluteFilePath(nome));
    if (QDir::isAbsolutePath(nome) || nome.startsWith(QLatin1Char('\\'))
        || !DentroTesto(cartella, percorso)) {
        Vietato(risposta, QStringLiteral("403 Forbidden path '%1'.").arg(percorso));
        return risposta;
    }
    const QFileInfo info(percorso);
    if (!info.exists()) {
        NonTrovato(risposta, percorso);
        return risposta;
    }
    // Links are followed: the file itself must lie inside the folder.
    if (!isInside(cartella, percorso)) {
        Vietato(risposta, QStringLiteral("403 Forbidden path '%1'.").arg(percorso));
        return risposta;
    }
    const QString vero = info.canonicalFilePath();
    QFile file(vero);
    if (!QFileInfo(vero).isFile() || !file.open(QIODevice::ReadOnly)) {
        Vietato(risposta, QStringLiteral("403 Forbidden path '%1'.").arg(percorso));
        return risposta;
    }
    risposta.setStatus(200, "ok");
    setContentTypeForFile(risposta, percorso);
    risposta.file = vero;
    return risposta;
}

HttpRispostaV1 HttpRequestMapperV1::files(const HttpRichiestaV1 &request)
{
    const QStringList parti = apiPath(request).split(QLatin1Char('/'));
    return serveFile(Cartella(Pr2App::PATH_WWW_UTENTE), parti.mid(2).join(QLatin1Char('/')));
}

HttpRispostaV1 HttpRequestMapperV1::runScript(const HttpRichiestaV1 &request)
{
    HttpRispostaV1 risposta;
    const QString nomeScript = Parametro(request, "scriptfile");
    const QString datiIngresso = Parametro(request, "indata");
    const QString nomeDocumento = Parametro(request, "ac2file");
    const HttpDocumentRef documento = findDocument(nomeDocumento);

    if (nomeScript.isEmpty()) {
        QString corpo = QStringLiteral("<h2>Execute script file</h2>");
        // The route lies under the version prefix.
        corpo += QStringLiteral("<form action=\"/%1/script\" id=\"scriptfileform\" method=\"get\">")
                     .arg(QLatin1String(ApiVersion));
        corpo += QStringLiteral("Script file:<br />");
        corpo +=
            QStringLiteral("<input type=\"text\" name=\"scriptfile\"\" size=\"80\"><br /><br />");
        corpo += QStringLiteral("Ac2 file:<br />");
        corpo += QStringLiteral("<input type=\"text\" name=\"ac2file\"\" size=\"80\"><br /><br />");
        corpo += QStringLiteral("Input data:<br />");
        corpo += QStringLiteral("<input type=\"text\" name=\"indata\"\" size=\"80\"><br /><br />");
        corpo += QStringLiteral("<input type=\"submit\" value=\"Execute\">");
        corpo += QStringLiteral("</form>");
        risposta.setTesto(
            200, "ok", HttpContentType::Html, htmlPage(QStringLiteral("Scripts"), corpo, true));
        return risposta;
    }

    const QString cartella = scriptFolder();
    const QString percorso = QDir::cleanPath(
        QDir::isAbsolutePath(nomeScript) ? nomeScript : cartella + QLatin1Char('/') + nomeScript);
    const QString suffisso = QFileInfo(percorso).suffix();
    if (suffisso != QLatin1String("js") && suffisso != QLatin1String("rcc")) {
        Vietato(risposta,
                QStringLiteral("403 Forbidden file extesion '%1'. Allowed file extentions for "
                               "scripts are 'js' or 'rcc'.")
                    .arg(suffisso));
        return risposta;
    }
    const QString fuori =
        QStringLiteral("403 Forbidden path '%1'. The script have to reside under the user "
                       "document directory '%2'.")
            .arg(percorso, cartella);
    if (!DentroTesto(cartella, percorso)) {
        Vietato(risposta, fuori);
        return risposta;
    }
    if (!nomeDocumento.isEmpty() && !documento) {
        risposta.setTesto(404,
                          "not found",
                          QByteArray(),
                          QStringLiteral("404 File not found: '%1'.").arg(nomeDocumento));
        return risposta;
    }
    if (!QFileInfo::exists(percorso)) {
        risposta.setTesto(404,
                          "not found",
                          QByteArray(),
                          QStringLiteral("404 File not found: '%1'.").arg(percorso));
        return risposta;
    }
    // Links are followed: the script itself must lie inside the folder.
    if (!isInside(cartella, percorso) || !QFileInfo(percorso).isFile()) {
        Vietato(risposta, fuori);
        return risposta;
    }

    // On the GUI thread, under the script's own time-out.
    ScriptFilter filtro(QFileInfo(percorso).canonicalFilePath());
    FilterContext contesto(documento.cartella());
    contesto.inData = datiIngresso;
    if (!filtro.Esegui(contesto)) {
        risposta.setTesto(400,
                          "bad request",
                          QByteArray(),
                          QStringLiteral("400 Script error: '%1'.").arg(filtro.GetErrorMsg()));
        return risposta;
    }
    risposta.setTesto(200, "ok", HttpContentType::Html, contesto.outData);
    return risposta;
}

HttpRispostaV1 HttpRequestMapperV1::helpRedirect(const HttpRichiestaV1 &)
{
    HttpRispostaV1 risposta;
    risposta.setStatus(301, "permanent redirect");
    risposta.setHeader("Location",
                       KorvelPortal::topicUrl(QStringLiteral("webserver"), QString())
                           .toString(QUrl::FullyEncoded)
                           .toUtf8());
    return risposta;
}

HttpRispostaV1 HttpRequestMapperV1::settingsPage(const HttpRichiestaV1 &)
{
    const QString impostazioni = HttpServer::PercorsoFileImpostazioni();
    QString contenuto;
    QFile file(impostazioni);
    if (file.open(QIODevice::ReadOnly))
        contenuto = QString::fromUtf8(file.readAll());
    QString corpo =
        QStringLiteral("<p>Api version: <p><pre>%1</pre>").arg(QLatin1String(ApiVersion));
    corpo += QStringLiteral("<p>Settings file: <p><pre>") + escapeHtml(impostazioni)
             + QStringLiteral("</pre>");
    corpo += QStringLiteral("<p>Settings content:</p> <pre>") + escapeHtml(contenuto)
             + QStringLiteral("</pre>");
    corpo += QStringLiteral("<p>File server: <p><pre>Url: localhost:%1/v1/files/{filename}\n")
                 .arg(serverPort());
    corpo += QStringLiteral("Local path: ") + escapeHtml(Cartella(Pr2App::PATH_WWW_UTENTE))
             + QStringLiteral("{filename}</pre>");
    HttpRispostaV1 risposta;
    risposta.setTesto(
        200, "ok", HttpContentType::Html, htmlPage(QStringLiteral("Settings"), corpo, true));
    return risposta;
}
