// Query parameters, periods, column lists, table writers and content types.
#include "base/services/languagedll.h"
#include "base/table/kdtabdati.h"
#include "base/table/tipocolonna.h"
#include "base/table/vista.h"
#include "korapp/contbase/contbase.h"
#include "korapp/filtri/scriptobjects_table.h"
#include "korapp/httpserver/httprequestmapperv1.h"
#include "system/cdate.h"
#include "system/cperiod.h"

#include <QJsonDocument>
#include <QScriptEngine>

#include <array>
#include <utility>

namespace {

QString Parametro(const HttpRichiestaV1 &request, const char *nome)
{
    return QString::fromUtf8(request.getParameter(QByteArray(nome)));
}

// "navigation", "recheck" and "format" come from the parameter map.
QString DallaMappa(const HttpRichiestaV1 &request, const char *nome)
{
    return QString::fromUtf8(request.getParameterMap().value(QByteArray(nome), QByteArray()));
}

} // namespace

QString HttpRequestMapperV1::formatParam(const HttpRichiestaV1 &request)
{
    return DallaMappa(request, "format");
}

bool HttpRequestMapperV1::navigationParam(const HttpRichiestaV1 &request)
{
    return DallaMappa(request, "navigation") == QLatin1String("true");
}

bool HttpRequestMapperV1::recheckParam(const HttpRichiestaV1 &request)
{
    return DallaMappa(request, "recheck") == QLatin1String("true");
}

QString HttpRequestMapperV1::filterParam(const HttpRichiestaV1 &request)
{
    return Parametro(request, "filter");
}

QString HttpRequestMapperV1::rateParam(const HttpRichiestaV1 &request)
{
    return Parametro(request, "rate");
}

HttpRequestMapperV1::Periodo HttpRequestMapperV1::resolvePeriod(const QString &testo,
                                                                const ContBase *conta)
{
    Periodo periodo;
    if (testo.isEmpty())
        return periodo;
    if (testo.compare(QLatin1String("all"), Qt::CaseInsensitive) == 0) {
        if (!conta)
            return periodo;
        periodo.testo = testo;
        periodo.inizio = conta->GetInizioPeriodo(QString());
        periodo.fine = conta->GetFinePeriodo(QString());
        return periodo;
    }
    if (testo.contains(QLatin1Char('/'))) {
        const QStringList parti = testo.split(QLatin1Char('/'));
        periodo.testo = testo;
        periodo.inizio = CDate::FromIsoDate(parti.at(0));
        if (parti.size() > 1)
            periodo.fine = CDate::FromIsoDate(parti.at(1));
        return periodo;
    }
    if (!conta)
        return periodo;
    periodo.testo = testo;
    periodo.inizio = conta->GetInizioPeriodo(testo);
    periodo.fine = conta->GetFinePeriodo(testo);
    return periodo;
}

HttpRequestMapperV1::Periodo HttpRequestMapperV1::periodParam(const HttpRichiestaV1 &request,
                                                              const ContBase *conta)
{
    return resolvePeriod(Parametro(request, "period"), conta);
}

QVector<HttpRequestMapperV1::Periodo>
HttpRequestMapperV1::periodsParam(const HttpRichiestaV1 &request, const ContBase *conta)
{
    QString valore = Parametro(request, "period");
    if (valore.isEmpty())
        return {Periodo()};
    if (!valore.contains(QLatin1Char('[')) && !valore.contains(QLatin1Char(',')))
        return {resolvePeriod(valore, conta)};
    valore.remove(QLatin1Char('[')).remove(QLatin1Char(']')).remove(QLatin1Char(' '));
    QVector<Periodo> periodi;
    for (const QString &parte : valore.split(QLatin1Char(',')))
        periodi.append(resolvePeriod(parte, conta));
    return periodi;
}

QString HttpRequestMapperV1::projectionStartParam(const HttpRichiestaV1 &request,
                                                  const ContBase *conta)
{
    const QString valore = Parametro(request, "projectionstart");
    if (valore.isEmpty() || !conta)
        return QString();
    if (valore.at(0).isDigit())
        return CDate::FromIsoDate(valore);
    return conta->GetInizioPeriodo(valore);
}

QStringList HttpRequestMapperV1::columnsParam(const HttpRichiestaV1 &request,
                                              const KDTabDati *tabella)
{
    const QString colonne = Parametro(request, "columns");
    if (!colonne.isEmpty())
        return colonne.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (!tabella)
        return {};
    QStringList nomi;
    const QString vista = Parametro(request, "view");
    if (!vista.isEmpty()) {
        for (const Vista &stored : tabella->GetListaViste().GetViste()) {
            if (!stored.IsVisible() || stored.GetNomeVistaXML() != vista)
                continue;
            for (const TipoColonna &colonna : stored.GetColonne()) {
                if (colonna.IsVisible())
                    nomi.append(colonna.GetNomeCampoXML());
            }
            return nomi;
        }
        return nomi;
    }
    for (const TipoColonna &colonna : tabella->GetListaViste().GetCampi().GetColonne())
        nomi.append(colonna.GetNomeCampoXML());
    return nomi;
}

void HttpRequestMapperV1::periodsValues(
    HttpRispostaV1 &risposta,
    const QVector<Periodo> &periodi,
    const QString &nome,
    const std::function<bool(const Periodo &, ContCampo &)> &calcola,
    const std::function<bool(const ContCampo &, const QString &, QString &)> &valore,
    const std::function<QJsonObject(const ContCampo &)> &inJson)
{
    QJsonObject esterno;
    for (const Periodo &periodo : periodi) {
        ContCampo valori;
        if (!calcola(periodo, valori))
            return;
        QJsonObject oggetto;
        if (!nome.isEmpty()) {
            QString testo;
            if (!valore(valori, nome, testo)) {
                risposta.setTesto(404,
                                  "404 not found",
                                  QByteArray(),
                                  QStringLiteral("404 Value not found: '%1'").arg(nome));
                return;
            }
            oggetto.insert(nome, testo);
        } else {
            oggetto = inJson(valori);
        }
        oggetto.insert(QStringLiteral("startdate"), periodo.inizio);
        oggetto.insert(QStringLiteral("enddate"), periodo.fine);
        oggetto.insert(QStringLiteral("periodstring"), periodDisplayText(periodo));
        esterno.insert(periodo.testo, oggetto);
    }
    risposta.setTesto(
        200, "ok", HttpContentType::Json, QString::fromUtf8(QJsonDocument(esterno).toJson()));
}

QString HttpRequestMapperV1::periodDisplayText(const Periodo &periodo)
{
    const LanguageDll *lingue = LanguageDll::Instance();
    return CPeriod::GetDescription(
        periodo.inizio, periodo.fine, true, lingue ? lingue->GetLangModuleDefault() : nullptr);
}

QString HttpRequestMapperV1::tableToHtml(KDTabDati *tabella, const QStringList &colonne)
{
    if (!tabella)
        return QString();
    QScriptEngine engine;
    ScriptObjects::Table oggetto(tabella, &engine);
    return oggetto.toHtml(colonne, false);
}

QString
HttpRequestMapperV1::tableToJson(KDTabDati *tabella, const QStringList &colonne, bool conVuoti)
{
    if (!tabella)
        return QStringLiteral("[]");
    QScriptEngine engine;
    ScriptObjects::Table oggetto(tabella, &engine);
    return oggetto.toJSON(colonne, conVuoti);
}

QString HttpRequestMapperV1::tableViewToHtml(KorCartella *cartella,
                                             const QString &nomeXml,
                                             const Vista &vista,
                                             const RigaList &righe,
                                             const QStringList &colonne)
{
    QScriptEngine engine;
    ScriptObjects::Table oggetto(cartella, nomeXml, vista, righe, &engine);
    return oggetto.toHtml(colonne, false);
}

QString HttpRequestMapperV1::tableViewToJson(KorCartella *cartella,
                                             const QString &nomeXml,
                                             const Vista &vista,
                                             const RigaList &righe,
                                             const QStringList &colonne,
                                             bool conVuoti)
{
    QScriptEngine engine;
    ScriptObjects::Table oggetto(cartella, nomeXml, vista, righe, &engine);
    return oggetto.toJSON(colonne, conVuoti);
}

void HttpRequestMapperV1::setContentTypeForFile(HttpRispostaV1 &response, const QString &nomeFile)
{
    static const std::array<std::pair<const char *, const char *>, 9> kTipi = {{
        {".png", "image/png"},
        {".jpg", "image/jpeg"},
        {".gif", "image/gif"},
        {".pdf", "application/pdf"},
        {".txt", "text/plain; charset=UTF-8"},
        {".html", "text/html; charset=UTF-8"},
        {".htm", "text/html; charset=UTF-8"},
        {".css", "text/css; charset=UTF-8"},
        {".js", "text/javascript; charset=UTF-8"},
    }};
    for (const auto &tipo : kTipi) {
        if (nomeFile.endsWith(QLatin1String(tipo.first))) {
            response.setHeader("Content-Type", tipo.second);
            return;
        }
    }
}
