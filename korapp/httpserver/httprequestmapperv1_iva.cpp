// VAT cards, balances, descriptions and report; document information and
// the accounting report.
#include "base/document/korcartella.h"
#include "base/document/listainfo.h"
#include "base/table/kdtabdati.h"
#include "base/table/statisticscolumns.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/report/prospettoparam.h"
#include "korapp/contbase/report/riassuntoiva_parametri.h"
#include "korapp/contbase/selection/accountingcalc.h"
#include "korapp/contbase/selection/accountingcalcparam.h"
#include "korapp/doppiaba/accountingreportdoppia.h"
#include "korapp/httpserver/httprequestmapperv1.h"
#include "system/contcampo.h"

#include <QJsonDocument>

#include <array>
#include <memory>

namespace {

using M = HttpRequestMapperV1;

// Ties together the three faces of a VAT value: the id by which it is read from the calculated
// fields, the name used in URLs and JSON, and the label of the HTML table.
struct ValoreIva
{
    int id;
    const char *nome;
    const char *etichetta;
};

// Single source for the lookup, the JSON and the table, so a new value added here appears in all
// three. The size must be raised with it: one entry too many does not compile, and one too few
// leaves an entry with null texts. The order counts for the HTML table only, because QJsonObject
// sorts its keys. Clients use the names in URLs, so renaming one breaks their links.
constexpr std::array<ValoreIva, 5> kValoriIva = {{
    {AccountingCalc::VatTaxable, "taxable", "Vat Taxable"},
    {AccountingCalc::VatAmount, "amount", "Vat Amount"},
    {AccountingCalc::VatNotDeductible, "notdeductible", "Vat Not Deductible"},
    {AccountingCalc::VatPosted, "posted", "Vat Posted"},
    {AccountingCalc::VatRowCount, "rowcount", "Row Count"},
}};

void NonTrovato(HttpRispostaV1 &risposta,
                const QByteArray &motivo,
                const QString &nome,
                bool conPunto = false)
{
    // Reason and text are separate: the reason goes into the status line, while the name of what
    // was not found appears only in the body. The optional full stop is there for callers whose
    // message ends with one.
    risposta.setTesto(404,
                      motivo,
                      QByteArray(),
                      QStringLiteral("404 File not found: '%1'").arg(nome)
                          + (conPunto ? QStringLiteral(".") : QString()));
}

void ErroreFiltro(HttpRispostaV1 &risposta, const QString &errore)
{
    // Sent when the request's filter expression cannot be applied. It counts as an error of the
    // request, hence 400, and the message is passed on so that the sender can correct the
    // expression.
    risposta.setTesto(400,
                      "Bad Request",
                      HttpContentType::Testo,
                      QStringLiteral("400 Filter error: '%1'").arg(errore));
}

QString Parametro(const HttpRichiestaV1 &request, const char *nome)
{
    // The navigation forms get their current value from here, as the text written in the URL. The
    // parsed periods would not do, since the forms compare text: "Q1" has to match "Q1" and not a
    // pair of dates.
    return QString::fromUtf8(request.getParameter(QByteArray(nome)));
}

QString Json(const QJsonObject &oggetto)
{
    // toJson() without arguments gives indented UTF-8, which is why it is decoded as UTF-8 here.
    return QString::fromUtf8(QJsonDocument(oggetto).toJson());
}

// The VAT codes form over the current URL with its fourth segment as the code.
QString ModuloCodici(KorCartella *cartella, const QString &codice, const QString &url)
{
    // The placeholder is set as an ordinary path segment, and QUrl leaves "$" unencoded, so it
    // survives as text for the form to replace. "/doc/a/vatbalance/V1/amount?period=Q1" becomes
    // the template "/doc/a/vatbalance/$1?period=Q1": the value name is dropped and the query kept.
    return M::vatCodesNavigation(
        cartella, codice, M::urlReplacePathItem3(url, QStringLiteral("$1")));
}

} // namespace

bool HttpRequestMapperV1::vatValue(const ContCampo &valori, const QString &nome, QString &valore)
{
    // Cleared first so that an unknown name does not leave the caller with an earlier value. The
    // return value tells an unknown name (false) from a known one whose value is empty (true).
    // Names are compared with regard to case.
    valore.clear();
    for (const ValoreIva &v : kValoriIva) {
        if (nome == QLatin1String(v.nome)) {
            valore = valori.GetValore(v.id);
            return true;
        }
    }
    return false;
}

QJsonObject HttpRequestMapperV1::vatValuesToJson(const ContCampo &valori)
{
    // Uses the short names as keys, the same ones that can be put in the URL to get one value
    // alone.
    QJsonObject oggetto;
    for (const ValoreIva &v : kValoriIva)
        oggetto.insert(QLatin1String(v.nome), valori.GetValore(v.id));
    return oggetto;
}

void HttpRequestMapperV1::vatValuesToHtml(QString &corpo,
                                          const ContCampo &valori,
                                          const QString &url)
{
    // The links in the table lead to a single value, which vatBalance answers as plain text.
    // Navigation has no meaning there, so it is taken out of the address, while period and filter
    // remain and the linked value is the one shown.
    const QString base = urlRemoveQueryItem(url, QStringLiteral("navigation"));
    corpo += QStringLiteral("<table><tr><th>Description</td><th>Value</td></tr>");
    for (const ValoreIva &v : kValoriIva) {
        corpo += QStringLiteral("<tr><td>")
                 + link(urlSetPathItem4(base, QLatin1String(v.nome)), QLatin1String(v.etichetta))
                 + QStringLiteral("</td><td>") + escapeHtml(valori.GetValore(v.id))
                 + QStringLiteral("</td></tr>");
    }
    corpo += QStringLiteral("</table>");
}

HttpRispostaV1 HttpRequestMapperV1::vatBalance(const HttpRichiestaV1 &request, int modo)
{
    // Titles and path words are parallel to each other and ordered by mode: 1 current, 2 budget, 3
    // projection. The path words must equal the values in contentNavigation, or the form would not
    // show the current page as selected.
    static const std::array<const char *, 3> kTitoli = {
        "Document: %1 - Vat Current Balance - %2",
        "Document: %1 - Vat Budget Balance - %2",
        "Document: %1 - Vat Projection Balance - %2"};
    static const std::array<const char *, 3> kParole = {"vatbalance", "vatbudget", "vatprojection"};
    // Turns modes 1 to 3 into indexes 0 to 2. The limits protect the two arrays only; modo itself
    // goes on to the calculation unchanged.
    const size_t indice = size_t(qBound(1, modo, 3) - 1);

    HttpRispostaV1 risposta;
    // When no document is found, requestDocument has already written the reply, so it is returned
    // as it stands.
    const HttpDocumentRef documento = requestDocument(request, risposta);
    if (!documento)
        return risposta;
    KorCartella *cartella = documento.cartella();
    ContBase *conta = contabilita(cartella);
    // A document without accounting is not an error here: the answer is 200 with an empty body,
    // which a client can tell from the 404 of an unknown value name.
    if (!conta) {
        risposta.setTesto(200, "ok", QByteArray(), QString());
        return risposta;
    }
    const QString codice = pathItem4(request);
    const QString nome = pathItem5(request);
    const QString url = requestUrl(request);
    const QString filtro = filterParam(request);
    const QVector<Periodo> periodi = periodsParam(request, conta);
    // Read in projection mode only. In the other modes it stays empty, even if the URL still
    // carries the parameter from a projection page.
    const QString inizioProiezione = modo == 3 ? projectionStartParam(request, conta) : QString();

    // Calculates one period and is shared by the single-period and multi-period paths. On failure
    // it has already written the 400 reply into risposta, so a caller that gets false must return
    // that reply without overwriting it.
    auto calcola = [&](const Periodo &periodo, ContCampo &valori) {
        QString errore;
        if (calcVatBalance(valori,
                           conta,
                           modo,
                           codice,
                           periodo.inizio,
                           periodo.fine,
                           inizioProiezione,
                           filtro,
                           errore))
            return true;
        ErroreFiltro(risposta, errore);
        return false;
    };

    // Covers no period as well as one. For an empty list value(0) gives a default Periodo, where
    // at(0) would be out of range.
    if (periodi.size() < 2) {
        const Periodo periodo = periodi.value(0);
        ContCampo valori;
        if (!calcola(periodo, valori))
            return risposta;
        // A value name in the path takes precedence over the format: even with "format=json" the
        // reply is the bare value as text. An unknown name gives 404, so a misspelt name is not
        // mistaken for an empty value.
        if (!nome.isEmpty()) {
            QString valore;
            if (vatValue(valori, nome, valore))
                risposta.setTesto(200, "ok", HttpContentType::Testo, valore);
            else
                risposta.setTesto(404,
                                  "404 not found",
                                  QByteArray(),
                                  QStringLiteral("404 Vat value not found: '%1'").arg(nome));
            return risposta;
        }
        if (formatParam(request) == QLatin1String("json")) {
            risposta.setTesto(200, "ok", HttpContentType::Json, Json(vatValuesToJson(valori)));
            return risposta;
        }
        // The content form receives the URL without its query, so period and filter of this page
        // are not passed on to the other contents. The codes form in the next line gets the full
        // URL and keeps them.
        QString corpo =
            contentNavigation(cartella, QLatin1String(kParole[indice]), urlKeepPath3(url, false));
        corpo += ModuloCodici(cartella, codice, url);
        const QString testoPeriodo = Parametro(request, "period");
        // Without a VAT code the values are left out and the page serves for choosing a code.
        if (modo != 3) {
            if (!codice.isEmpty()) {
                corpo += periodsNavigation(cartella, testoPeriodo, url) + formatNavigation(url);
                vatValuesToHtml(corpo, valori, url);
            }
        } else {
            corpo += formatNavigation(url);
            if (!codice.isEmpty()) {
                corpo += periodsNavigation(cartella, testoPeriodo, url)
                         + projectionStartNavigation(
                             cartella, Parametro(request, "projectionstart"), url)
                         + formatNavigation(url);
                // A projection also needs its start date. Until one is given, the page shows the
                // form for choosing it and no table.
                if (!inizioProiezione.isEmpty())
                    vatValuesToHtml(corpo, valori, url);
            }
        }
        // File name and code go in unescaped, since htmlPage escapes the title. They are filled in
        // by one arg() call, so a "%2" in the file name is not taken for the second marker.
        risposta.setTesto(200,
                          "ok",
                          HttpContentType::Html,
                          htmlPage(QLatin1String(kTitoli[indice]).arg(documento.fileName(), codice),
                                   corpo,
                                   true));
        return risposta;
    }

    // Two or more periods, as chosen with "All Quartals", do not get the HTML page above. The
    // calculation and the two output functions are handed over so that each period is treated like
    // a single one, including the 400 reply if the filter fails.
    periodsValues(risposta, periodi, nome, calcola, vatValue, vatValuesToJson);
    return risposta;
}

HttpRispostaV1 HttpRequestMapperV1::vatCard(const HttpRichiestaV1 &request)
{
    HttpRispostaV1 risposta;
    const HttpDocumentRef documento = requestDocument(request, risposta);
    if (!documento)
        return risposta;
    KorCartella *cartella = documento.cartella();
    ContBase *conta = contabilita(cartella);
    const QString codice = pathItem4(request);
    const QString url = requestUrl(request);
    const bool navigazione = navigationParam(request);

    // These stay empty when there is no code or no accounting. The output below tests the columns
    // and not the journal, so an empty Vista is what means "no card".
    Vista colonneCard;
    RigaList righeCard;
    // The journal is fetched only when there is a code and the document has accounting; otherwise
    // the pointer is null and the whole calculation is skipped, without an error.
    const QSharedPointer<JournalTransactions> giornale =
        !codice.isEmpty() && conta ? journal(conta) : QSharedPointer<JournalTransactions>();
    if (giornale) {
        const AccountingCalc calcolo(giornale);
        AccountingCalcParam param;
        const Periodo periodo = periodParam(request, conta);
        // One bound is enough for the period to be set, the other then being empty. With neither,
        // the parameter object keeps its own default instead of receiving two empty dates.
        if (!periodo.inizio.isEmpty() || !periodo.fine.isEmpty())
            param.setPeriod(periodo.inizio, periodo.fine);
        param.originType = 1;
        // This filter is the VAT code itself. The expression from the request is something else
        // and goes separately into selectJournalRows.
        param.filter = codice;
        param.addTotals = true;
        QVector<int> righe;
        QString errore;
        // Fills righe with the journal rows that belong to the card, so it must come before
        // vatCard(), which works on that selection. If it fails, the reply is the 400 with the
        // error text and no partial card is sent.
        if (!selectJournalRows(
                conta, calcolo, param, Righe::CodiciIva, righe, filterParam(request), errore)) {
            ErroreFiltro(risposta, errore);
            return risposta;
        }
        righeCard = calcolo.vatCard(param, righe);
        colonneCard = giornale->GetColonne();
    }
    const QString nomeCard = QStringLiteral("VatCard");
    // There is no table object behind the card, hence the null pointer; the columns come from the
    // request alone.
    const QStringList colonne = columnsParam(request, nullptr);

    // Without a card the reply is "[]", so that clients always receive JSON they can parse, even
    // when the code is missing.
    if (formatParam(request) == QLatin1String("json")) {
        risposta.setTesto(
            200,
            "ok",
            HttpContentType::Json,
            colonneCard.GetColonne().isEmpty()
                ? QStringLiteral("[]")
                : tableViewToJson(cartella, nomeCard, colonneCard, righeCard, colonne, false));
        return risposta;
    }
    QString corpo;
    // The forms appear only on request. Without navigation the page is reduced to the table, which
    // suits embedding it or importing it elsewhere.
    if (navigazione) {
        corpo += contentNavigation(cartella, QStringLiteral("vatcard"), urlKeepPath3(url, false));
        corpo += ModuloCodici(cartella, codice, url);
    }
    if (!codice.isEmpty()) {
        // Period and columns make sense only for a card, so these forms wait until a code has been
        // chosen.
        if (navigazione)
            corpo += periodNavigation(cartella, Parametro(request, "period"), url)
                     + journalColumnsNavigation(cartella, Parametro(request, "columns"), url)
                     + formatNavigation(url);
        if (!colonneCard.GetColonne().isEmpty())
            corpo += htmlTableElement(
                tableViewToHtml(cartella, nomeCard, colonneCard, righeCard, colonne));
    }
    risposta.setTesto(
        200,
        "ok",
        HttpContentType::Html,
        htmlPage(QStringLiteral("Document: %1 - Vat Card - %2").arg(documento.fileName(), codice),
                 corpo,
                 navigazione));
    return risposta;
}

HttpRispostaV1 HttpRequestMapperV1::vatDescription(const HttpRichiestaV1 &request)
{
    HttpRispostaV1 risposta;
    const HttpDocumentRef documento = requestDocument(request, risposta, "not found");
    if (!documento)
        return risposta;
    KorCartella *cartella = documento.cartella();
    const QString codice = pathItem4(request);
    // With a code the reply is plain text meant for direct use by a client; without one it is a
    // page for choosing the code.
    if (!codice.isEmpty()) {
        constexpr int kColonnaCodice = 1011;
        // The fifth path item names the column by its XML name. "/doc/a/vatdescription/V1" reads
        // "Description", while a further segment after the code selects another column.
        QString colonna = pathItem5(request);
        if (colonna.isEmpty())
            colonna = QStringLiteral("Description");
        QString testo;
        // Null both when the document has no accounting and when it has no VAT codes table. Either
        // case, like an unknown code or an unknown column, ends in a 200 reply with empty text and
        // not in a 404.
        KDTabDati *codici =
            contabilita(cartella) ? cartella->GetDataUnit(ContBase::ID_TAB_CODICIIVA) : nullptr;
        int riga = -1;
        if (codici && codici->TrovaRiga(kColonnaCodice, codice, riga)) {
            // A negative number means that no column has this XML name; it must not be used to
            // read the row.
            const int ncd = codici->TrovaNcdDaNomeXml(colonna);
            if (ncd >= 0)
                testo = codici->GetRighe().At(riga).CampoDatiGetString(ncd);
        }
        risposta.setTesto(200, "ok", HttpContentType::Testo, testo);
        return risposta;
    }
    const QString url = requestUrl(request);
    QString corpo =
        contentNavigation(cartella, QStringLiteral("vatdescription"), urlKeepPath3(url, false));
    // Navigation is removed before the template is made, because the links of this form lead to
    // the plain text reply above, which has no forms.
    corpo +=
        ModuloCodici(cartella, QString(), urlRemoveQueryItem(url, QStringLiteral("navigation")));
    risposta.setTesto(200,
                      "ok",
                      HttpContentType::Html,
                      htmlPage(QStringLiteral("Document: %1 - Vat description - %2")
                                   .arg(documento.fileName(), QString()),
                               corpo,
                               true));
    return risposta;
}

HttpRispostaV1 HttpRequestMapperV1::vatReport(const HttpRichiestaV1 &request)
{
    HttpRispostaV1 risposta;
    const HttpDocumentRef documento = findDocument(docName(request));
    if (!documento) {
        NonTrovato(risposta, "not found", documento.fileName(), true);
        return risposta;
    }
    KorCartella *cartella = documento.cartella();
    ContBase *conta = contabilita(cartella);
    const QString url = requestUrl(request);
    const bool navigazione = navigationParam(request);

    // The summary is the application's own table, computed again here (the
    // handler runs on the GUI thread, so no two requests build it at once).
    KDTabDati *riassunto = nullptr;
    if (conta) {
        RiassuntoIva_Parametri param;
        // The report is calculated without this option, and the period is passed on only if at
        // least one bound is given; otherwise the object's default period applies.
        param.includiMov = false;
        const Periodo periodo = periodParam(request, conta);
        if (!periodo.inizio.isEmpty() || !periodo.fine.isEmpty())
            param.periodo.ImpostaPeriodo(periodo.inizio, periodo.fine);
        // Not deleted here, since the table belongs to the application. It stays null for a
        // document without accounting, and the code below must test for that.
        riassunto = conta->CreaDataUnitSpeciale(&param);
    }
    // With no summary the JSON reply has an empty body. When there is one, the columns are chosen
    // with the table at hand, so that the choice can refer to it.
    if (formatParam(request) == QLatin1String("json")) {
        risposta.setTesto(200,
                          "ok",
                          HttpContentType::Json,
                          riassunto
                              ? tableToJson(riassunto, columnsParam(request, riassunto), false)
                              : QString());
        return risposta;
    }
    QString corpo;
    // Here the query is kept, unlike on the VAT card, so a period chosen for the report carries
    // over to the next content.
    if (navigazione)
        corpo += contentNavigation(cartella, QStringLiteral("vatreport"), urlKeepPath3(url, true));
    if (riassunto) {
        if (navigazione)
            corpo += periodNavigation(cartella, Parametro(request, "period"), url)
                     + viewsNavigation(riassunto, Parametro(request, "view"), url)
                     + formatNavigation(url);
        corpo += htmlTableElement(tableToHtml(riassunto, columnsParam(request, riassunto)));
    }
    // The menu and heading are shown even without navigation; that parameter governs only the
    // forms in the body.
    risposta.setTesto(
        200,
        "ok",
        HttpContentType::Html,
        htmlPage(
            QStringLiteral("Document: %1 - Vat Report").arg(documento.fileName()), corpo, true));
    return risposta;
}

namespace {

// The work table of the document showing the information rows, filled from
// the cached rows (the work table is shared with other lists).
KDTabDati *TabellaInfo(KorCartella *cartella, const QSharedPointer<ListaInfo> &info)
{
    // Nothing to show: callers then leave the table out or send an empty body. Checking first also
    // avoids refilling the shared work table for nothing.
    if (!info || info->GetRighe().Count() == 0)
        return nullptr;
    // The work table has to be filled just before it is read, because another list may have used
    // it since the last request. For the same reason the returned pointer should be used within
    // the current request and not stored.
    cartella->AggiornaTabellaInfo(info.data());
    return info->GetTabella();
}

} // namespace

HttpRispostaV1 HttpRequestMapperV1::info(const HttpRichiestaV1 &request)
{
    HttpRispostaV1 risposta;
    const HttpDocumentRef documento = requestDocument(request, risposta, "not found");
    if (!documento)
        return risposta;
    KorCartella *cartella = documento.cartella();
    const QString sezione = pathItem(request, 4);
    const QString id = pathItem(request, 5);
    const QString url = requestUrl(request);
    const bool navigazione = navigationParam(request);
    const QSharedPointer<ListaInfo> lista = infoFile(cartella);

    // Both section and id are needed for a single value. With only a section in the path, the
    // request falls through to the complete table.
    if (!sezione.isEmpty() && !id.isEmpty()) {
        if (lista) {
            const RigaList &righe = lista->GetRighe();
            // Searches the cached rows in order and stops at the first match, so with duplicates
            // the earlier row wins. The comparison is exact, including case. The shared work table
            // is not touched for this, so the lookup does not disturb its contents.
            for (int i = 0; i < righe.Count(); ++i) {
                const TipoRiga &riga = righe.At(i);
                if (riga.CampoDatiGetString(StatisticsColumns::CD_STAT_SECTION_XML) == sezione
                    && riga.CampoDatiGetString(StatisticsColumns::CD_STAT_ID_XML) == id) {
                    risposta.setTesto(
                        200,
                        "ok",
                        HttpContentType::Testo,
                        riga.CampoDatiGetString(StatisticsColumns::CD_STAT_VALUE_XML));
                    return risposta;
                }
            }
        }
        // Reached when no row matches and also when the document has no information at all, so for
        // a client both look the same.
        risposta.setTesto(404,
                          "not found",
                          QByteArray(),
                          QStringLiteral("404 Section '%1' or id '%2' not found").arg(sezione, id));
        return risposta;
    }

    KDTabDati *tabella = TabellaInfo(cartella, lista);
    if (formatParam(request) == QLatin1String("json")) {
        risposta.setTesto(200,
                          "ok",
                          HttpContentType::Json,
                          tabella ? tableToJson(tabella, columnsParam(request, tabella), false)
                                  : QString());
        return risposta;
    }
    QString corpo;
    if (navigazione)
        corpo += contentNavigation(cartella, QStringLiteral("info"), urlKeepPath3(url, true));
    if (tabella) {
        if (navigazione) {
            // Points to the short list from infos(), which holds section, id and value only. The
            // JSON link of formatNavigation below gives the whole table with its columns instead.
            corpo += htmlLinkList(QStringLiteral("Formats"),
                                  {QStringLiteral("html"),
                                   link(QStringLiteral("/doc/%1/%2")
                                            .arg(documento.fileName(), QStringLiteral("infos")),
                                        QStringLiteral("json"))});
            corpo += viewsNavigation(tabella, Parametro(request, "view"), url);
            corpo += formatNavigation(url);
            // Shows how a value is addressed: on "/doc/a/info?navigation=true" the query is
            // removed and the two segments are appended, giving
            // "/doc/a/info/AccountingDataBase/BasicCurrency". That is the section and id pair
            // answered at the top of this method.
            corpo += QStringLiteral("<p><b>Example for direct links to values:</b><br />")
                     + pathLink(urlWithoutQuery(url)
                                + QStringLiteral("/AccountingDataBase/BasicCurrency"))
                     + QStringLiteral("<br /></p>");
        }
        corpo += htmlTableElement(tableToHtml(tabella, columnsParam(request, tabella)));
    }
    risposta.setTesto(200,
                      "ok",
                      HttpContentType::Html,
                      htmlPage(QStringLiteral("Document: %1 - Info").arg(documento.fileName()),
                               corpo,
                               navigazione));
    return risposta;
}

HttpRispostaV1 HttpRequestMapperV1::infos(const HttpRichiestaV1 &request)
{
    HttpRispostaV1 risposta;
    const HttpDocumentRef documento = requestDocument(request, risposta, "not found");
    if (!documento)
        return risposta;
    const QSharedPointer<ListaInfo> lista = infoFile(documento.cartella());
    // Each entry is written by hand so that the keys keep the order section, id, value; a
    // QJsonObject would sort them and put id first. The quotes around the texts come from
    // jsonText, so none are added here.
    QStringList voci;
    if (lista) {
        const RigaList &righe = lista->GetRighe();
        for (int i = 0; i < righe.Count(); ++i) {
            const TipoRiga &riga = righe.At(i);
            const QString sezione = riga.CampoDatiGetString(StatisticsColumns::CD_STAT_SECTION_XML);
            const QString id = riga.CampoDatiGetString(StatisticsColumns::CD_STAT_ID_XML);
            // Rows lacking either key could not be addressed through info(), so they are left out
            // of the list.
            if (sezione.isEmpty() || id.isEmpty())
                continue;
            voci.append(QStringLiteral("{\"section\":") + jsonText(sezione)
                        + QStringLiteral(", \"id\":") + jsonText(id)
                        + QStringLiteral(", \"value\":")
                        + jsonText(riga.CampoDatiGetString(StatisticsColumns::CD_STAT_VALUE_XML))
                        + QLatin1Char('}'));
        }
    }
    // With no information the join gives an empty string and the reply is "[]", still valid JSON.
    risposta.setTesto(200,
                      "ok",
                      HttpContentType::Json,
                      QLatin1Char('[') + voci.join(QLatin1Char(',')) + QLatin1Char(']'));
    return risposta;
}

HttpRispostaV1 HttpRequestMapperV1::accReport(const HttpRichiestaV1 &request)
{
    HttpRispostaV1 risposta;
    const HttpDocumentRef documento = requestDocument(request, risposta);
    if (!documento)
        return risposta;
    KorCartella *cartella = documento.cartella();
    ContBase *conta = contabilita(cartella);
    const QString suddivisione = Parametro(request, "subdivision");
    const QString url = requestUrl(request);
    const bool navigazione = navigationParam(request);

    // Built for this request and destroyed after the reply is written.
    std::unique_ptr<AccountingReportDoppia> report;
    // Stays null if the document has no suitable accounting or the calculation fails. It is taken
    // from the report, which is therefore declared outside the block below, so that it still
    // exists while the table is being written.
    KDTabDati *tabella = nullptr;
    if (conta && conta->GetContDoppia()) {
        ProspettoParam param;
        param.opzioneSaldoZero = true;
        const Periodo periodo = periodParam(request, conta);
        if (!periodo.inizio.isEmpty() || !periodo.fine.isEmpty())
            param.paramContiPeriodo.periodo.ImpostaPeriodo(periodo.inizio, periodo.fine);
        // Without the parameter the subdivision settings keep their defaults and the report is not
        // split into periods by this code.
        if (!suddivisione.isEmpty()) {
            param.paramContiPeriodo.tipoSuddivisione =
                CreaListaSerie_Parametri::SuddivisionePeriodi;
            // Months per period: over a full year "M" gives 12 periods, "Q" 4, "S" 2 and "Y" 1.
            // Any other text counts as a quarter, so "X" gives 3 months and not an error.
            const int mesi = suddivisione == QLatin1String("M")   ? 1
                             : suddivisione == QLatin1String("Q") ? 3
                             : suddivisione == QLatin1String("S") ? 6
                             : suddivisione == QLatin1String("Y") ? 12
                                                                  : 3;
            param.paramContiPeriodo.contiPeriodiNrMesi = mesi;
        }
        report = std::make_unique<AccountingReportDoppia>(conta, param);
        // The result table is requested only after a successful calculation. A failure is not
        // reported as an error: the reply is still 200, with an empty JSON body or a page without
        // a table.
        if (report->Calcola())
            tabella = report->GetCalcolo().CreaTabellaRisultato();
    }
    if (formatParam(request) == QLatin1String("json")) {
        risposta.setTesto(200,
                          "ok",
                          HttpContentType::Json,
                          tabella ? tableToJson(tabella, columnsParam(request, tabella), false)
                                  : QString());
        return risposta;
    }
    QString corpo;
    if (navigazione)
        corpo += contentNavigation(cartella, QStringLiteral("accreport"), urlKeepPath3(url, true));
    // The period, subdivision, view and format forms depend on the table, so without one only the
    // content form remains. Views are offered for this table because it is a full table object,
    // unlike the VAT card.
    if (tabella) {
        if (navigazione)
            corpo += periodNavigation(cartella, Parametro(request, "period"), url)
                     + subdivisionNavigation(cartella, suddivisione, url)
                     + viewsNavigation(tabella, Parametro(request, "view"), url)
                     + formatNavigation(url);
        corpo += htmlTableElement(tableToHtml(tabella, columnsParam(request, tabella)));
    }
    risposta.setTesto(
        200,
        "ok",
        HttpContentType::Html,
        htmlPage(QStringLiteral("Document: %1 - Accounting Report").arg(documento.fileName()),
                 corpo,
                 navigazione));
    return risposta;
}
