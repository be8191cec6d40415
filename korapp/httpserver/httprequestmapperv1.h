#pragma once

#include "korapp/httpserver/httpdocumentref.h"
#include "korapp/httpserver/httprequestv1.h"

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class AccountingCalc;
class AccountingCalcParam;
class ContBase;
class ContCampo;
class JournalTransactions;
class KDTabDati;
class KorCartella;
class ListaInfo;
class QMutex;
class QSettings;
class RigaList;
class QSignalMapper;
class Vista;

// The object of web API version 1: the ordered route table and what the
// handlers share (path items, document look-up by name with its previous-year
// forms, the file-information cache, journal access, parameters, table
// writers, page template, links and navigation forms).
//
// Every operation that touches documents runs on the GUI thread.
class HttpRequestMapperV1 : public QObject
{
    Q_OBJECT

public:
    static constexpr char ApiVersion[] = "v1";
    static constexpr char JsApiFile[] = "korvelapiv1.js";

    // Route numbers, in the order they are tried.
    enum Rotta : int {
        RottaIndice = 1,
        RottaApplicazione,
        RottaDocumenti,
        RottaConti,
        RottaJsApi,
        RottaGruppi,
        RottaSegmenti,
        RottaCodiciIva,
        RottaPeriodo,
        RottaAccReport,
        RottaNomiTabelle,
        RottaNumeroRighe,
        RottaNomiColonne,
        RottaCella,
        RottaNomiListe,
        RottaNumeroRigheLista,
        RottaCellaLista,
        RottaLista,
        RottaTabella,
        RottaInfos,
        RottaInfo,
        RottaSchedaConto,
        RottaSchedaBudget,
        RottaSchedaProiezione,
        RottaSaldo,
        RottaInteresse,
        RottaInteresseBudget,
        RottaBudget,
        RottaProiezione,
        RottaDescrizioneConto,
        RottaSchedaIva,
        RottaSaldoIva,
        RottaBudgetIva,
        RottaProiezioneIva,
        RottaDescrizioneIva,
        RottaReportIva,
        RottaJournal,
        RottaApps,
        RottaNumeroMessaggi,
        RottaMessaggi,
        RottaPrecedenti,
        RottaDocumento,
        RottaAppData,
        RottaAppDataForm,
        RottaScript,
        RottaFiles,
        RottaHelp,
        RottaSettings,
        RottaNonTrovata,
    };

    explicit HttpRequestMapperV1(QObject *parent = nullptr);
    ~HttpRequestMapperV1() override;

    // Serves a request of this API version: the route and its handler. Runs
    // where the documents live (the GUI thread; HttpRequestMapper sends it there).
    virtual HttpRispostaV1 service(const HttpRichiestaV1 &request);

    // The route of an api path (the path without "/v<n>"), 1 to 49.
    static int route(const QString &apiPath);

    // Path operations.
    static QString apiPath(const HttpRichiestaV1 &request);
    static QString apiPath(const QString &path);
    static QString pathItem(const HttpRichiestaV1 &request, int n);
    static QString docName(const HttpRichiestaV1 &request) { return pathItem(request, 2); }
    static QString pathItem4(const HttpRichiestaV1 &request) { return pathItem(request, 4); }
    static QString pathItem5(const HttpRichiestaV1 &request) { return pathItem(request, 5); }
    static QString requestUrl(const HttpRichiestaV1 &request);

    // Document operations (GUI thread).
    HttpDocumentRef findDocument(const QString &nome);
    // The document the request names; when none is open under that name the
    // reply becomes 404 "404 File not found: '<name>'" with the reason given.
    HttpDocumentRef requestDocument(const HttpRichiestaV1 &request,
                                    HttpRispostaV1 &risposta,
                                    const QByteArray &motivo = "404 not found");
    QSharedPointer<ListaInfo> infoFile(KorCartella *cartella);
    static QSharedPointer<JournalTransactions> journal(ContBase *contabilita);
    static ContBase *contabilita(const KorCartella *cartella);

    // Parameters.
    static QString formatParam(const HttpRichiestaV1 &request);
    static bool navigationParam(const HttpRichiestaV1 &request);
    static bool recheckParam(const HttpRichiestaV1 &request);
    static QString filterParam(const HttpRichiestaV1 &request);
    static QString rateParam(const HttpRichiestaV1 &request);

    // A period text with its start and end dates (yyyymmdd); any may be empty.
    struct Periodo
    {
        QString testo;
        QString inizio;
        QString fine;
        bool operator==(const Periodo &altro) const
        {
            return testo == altro.testo && inizio == altro.inizio && fine == altro.fine;
        }
    };
    static Periodo periodParam(const HttpRichiestaV1 &request, const ContBase *contabilita);
    static QVector<Periodo> periodsParam(const HttpRichiestaV1 &request,
                                         const ContBase *contabilita);
    static Periodo resolvePeriod(const QString &testo, const ContBase *contabilita);
    static QString projectionStartParam(const HttpRichiestaV1 &request,
                                        const ContBase *contabilita);
    static QStringList columnsParam(const HttpRichiestaV1 &request, const KDTabDati *tabella);
    static QString periodDisplayText(const Periodo &periodo);
    // The values of each period in one JSON reply keyed by the period's text,
    // each with its dates and display text; with a value name that value
    // alone, 404 when a period lacks it. A calculation that fails has set
    // the reply itself.
    static void
    periodsValues(HttpRispostaV1 &risposta,
                  const QVector<Periodo> &periodi,
                  const QString &nome,
                  const std::function<bool(const Periodo &, ContCampo &)> &calcola,
                  const std::function<bool(const ContCampo &, const QString &, QString &)> &valore,
                  const std::function<QJsonObject(const ContCampo &)> &inJson);

    // Table writers (the script API's table object).
    static QString tableToHtml(KDTabDati *tabella, const QStringList &colonne);
    static QString tableToJson(KDTabDati *tabella, const QStringList &colonne, bool conVuoti);
    static QString tableViewToHtml(KorCartella *cartella,
                                   const QString &nomeXml,
                                   const Vista &vista,
                                   const RigaList &righe,
                                   const QStringList &colonne);
    static QString tableViewToJson(KorCartella *cartella,
                                   const QString &nomeXml,
                                   const Vista &vista,
                                   const RigaList &righe,
                                   const QStringList &colonne,
                                   bool conVuoti);
    static void setContentTypeForFile(HttpRispostaV1 &response, const QString &nomeFile);

    // Page pieces. Texts passed as "text" are plain and escaped here; body
    // and label arguments are HTML.
    static QString htmlPage(const QString &titolo, const QString &corpo, bool menu);
    static QString link(const QString &url, const QString &testo);
    static QString pathLink(const QString &url) { return link(url, url); }
    static QString anchorLink(const QString &url, const QString &ancora);
    static QString htmlLinkList(const QString &etichetta, const QStringList &testi);
    // Plain text to HTML text or attribute value; quotes too.
    static QString escapeHtml(const QString &testo);
    static QString helpUrl();

    // URL builders over relative API URLs ("/doc/x/y?a=b").
    static QString urlKeepPath(const QString &url, int n, bool conQuery);
    static QString urlSetPathItem(const QString &url, int n, const QString &valore);
    static QString urlWithoutQuery(const QString &url);
    static QString urlRemoveQueryItem(const QString &url, const QString &nome);
    static QString urlSetQueryItem(const QString &url, const QString &nome, const QString &valore);
    static QString urlKeepPath3(const QString &url, bool conQuery)
    {
        return urlKeepPath(url, 3, conQuery);
    }
    static QString urlReplacePathItem2(const QString &url, const QString &valore);
    static QString urlReplacePathItem3(const QString &url, const QString &valore);
    static QString urlSetPathItem4(const QString &url, const QString &valore)
    {
        return urlSetPathItem(url, 4, valore);
    }

    // Navigation forms; each gives one paragraph, or an empty text for a
    // document or table it does not cover.
    static QString
    contentNavigation(KorCartella *cartella, const QString &corrente, const QString &url);
    static QString
    tablesNavigation(KorCartella *cartella, const QString &corrente, const QString &modello);
    static QString
    accountsNavigation(KorCartella *cartella, const QString &corrente, const QString &modello);
    static QString
    groupsNavigation(KorCartella *cartella, const QString &corrente, const QString &modello);
    static QString
    bclassNavigation(KorCartella *cartella, const QString &corrente, const QString &modello);
    static QString
    segmentsNavigation(KorCartella *cartella, const QString &corrente, const QString &modello);
    static QString
    vatCodesNavigation(KorCartella *cartella, const QString &corrente, const QString &modello);
    static QString recheckNavigation(KorCartella *cartella, bool corrente, const QString &url);
    static QString rateNavigation(const QString &corrente, const QString &url);
    static QString
    periodNavigation(KorCartella *cartella, const QString &corrente, const QString &url);
    static QString
    periodsNavigation(KorCartella *cartella, const QString &corrente, const QString &url);
    static QString
    projectionStartNavigation(KorCartella *cartella, const QString &corrente, const QString &url);
    static QString
    subdivisionNavigation(KorCartella *cartella, const QString &corrente, const QString &url);
    static QString
    journalColumnsNavigation(KorCartella *cartella, const QString &corrente, const QString &url);
    static QString viewsNavigation(KDTabDati *tabella, const QString &corrente, const QString &url);
    static QString
    rowListsNavigation(KDTabDati *tabella, const QString &corrente, const QString &url);
    static QString formatNavigation(const QString &url);
    // The journal columns of the "Base" view of the journal form.
    static QStringList journalBaseColumns(KorCartella *cartella);

    // A text as a JSON string, quotes included: quotes, backslashes and
    // control characters escaped.
    static QString jsonText(const QString &testo);
    // The table element of a table writer's HTML document, to stand inside a
    // page; the text unchanged when it holds none.
    static QString htmlTableElement(const QString &documento);

    // Row lookups: the index of a row address ("5" or "Column=value") in the
    // main list or in a row list; -1 with the error text set when none.
    static int findRow(KDTabDati *tabella, const QString &indirizzo, QString &errore);
    static int
    findRowListRow(KDTabDati *tabella, int idLista, const QString &indirizzo, QString &errore);

    // The journal rows of the request (account or VAT-code rows) kept by the
    // filter script; false without journal or when the filter fails.
    enum class Righe { Conti, CodiciIva };
    static bool selectJournalRows(ContBase *contabilita,
                                  const AccountingCalc &calcolo,
                                  AccountingCalcParam &param,
                                  Righe tipo,
                                  QVector<int> &righe,
                                  const QString &filtro,
                                  QString &errore);
    // The longest run of a filter script over all rows, in milliseconds: the
    // web server setting "filterTimeout", 5000 unless set.
    static int filterTimeout();

    static bool calcBalance(ContCampo &valori,
                            ContBase *contabilita,
                            int modo,
                            const QString &conto,
                            const QString &inizio,
                            const QString &fine,
                            const QString &inizioProiezione,
                            const QString &filtro,
                            QString &errore);
    static bool calcInterest(QString &interesse,
                             ContBase *contabilita,
                             int modo,
                             const QString &conto,
                             const QString &inizio,
                             const QString &fine,
                             const QString &tasso,
                             const QString &filtro,
                             QString &errore);
    static bool calcVatBalance(ContCampo &valori,
                               ContBase *contabilita,
                               int modo,
                               const QString &codiceIva,
                               const QString &inizio,
                               const QString &fine,
                               const QString &inizioProiezione,
                               const QString &filtro,
                               QString &errore);
    static bool balanceValue(const ContCampo &valori, const QString &chiave, QString &valore);
    static QJsonObject balanceToJson(const ContCampo &valori);
    static void balanceToHtml(QString &corpo, const ContCampo &valori, const QString &url);

    // The VAT values by name ("taxable" ... "rowcount"); false for any other name.
    static bool vatValue(const ContCampo &valori, const QString &nome, QString &valore);
    static QJsonObject vatValuesToJson(const ContCampo &valori);
    static void vatValuesToHtml(QString &corpo, const ContCampo &valori, const QString &url);

    // The text that goes before the JavaScript API file: the predefined
    // variables, with the document's name when it is not empty.
    static QString apiScriptBlock(const QString &nomeDocumento);
    // A text as a single-quoted JavaScript string literal, quotes included,
    // safe inside an HTML script element.
    static QString jsText(const QString &testo);

    // The reply of one file of a folder (the user's or the program's web
    // folder): checked here, its bytes read where the reply is written.
    static HttpRispostaV1 serveFile(const QString &cartella, const QString &nome);
    // A path inside a folder by their canonical paths (links resolved),
    // compared case-sensitively; the folder itself is not inside.
    static bool isInside(const QString &cartella, const QString &percorso);
    // The folder of /script: the user's home, cleaned.
    static QString scriptFolder();
    // The port the web server listens on, else its "port" setting, else 8081.
    static int serverPort();

    // The body of the web-app data page.
    QString appDataTable() const;
    QSettings *GetAppDataSettings() const { return m_appDataSettings; }

protected:
    // The reply of a route whose handler is not part of this build yet.
    static HttpRispostaV1 nonDisponibile(const HttpRichiestaV1 &request);
    HttpRispostaV1 indexPage(const HttpRichiestaV1 &request);
    HttpRispostaV1 docsList(const HttpRichiestaV1 &request);
    static HttpRispostaV1 notFound(const HttpRichiestaV1 &request);

    // Tables and row lists.
    HttpRispostaV1 tableNames(const HttpRichiestaV1 &request);
    HttpRispostaV1 tableRowCount(const HttpRichiestaV1 &request);
    HttpRispostaV1 tableColumnNames(const HttpRichiestaV1 &request);
    HttpRispostaV1 tableCell(const HttpRichiestaV1 &request);
    HttpRispostaV1 rowListNames(const HttpRichiestaV1 &request);
    HttpRispostaV1 rowListRowCount(const HttpRichiestaV1 &request);
    HttpRispostaV1 rowListCell(const HttpRichiestaV1 &request);
    HttpRispostaV1 rowList(const HttpRichiestaV1 &request);
    HttpRispostaV1 table(const HttpRichiestaV1 &request);

    // Document page, accounts, segments, groups, VAT codes and periods.
    HttpRispostaV1 documentPage(const HttpRichiestaV1 &request);
    HttpRispostaV1 accountList(const HttpRichiestaV1 &request);
    HttpRispostaV1 segmentList(const HttpRichiestaV1 &request);
    HttpRispostaV1 groupList(const HttpRichiestaV1 &request);
    HttpRispostaV1 vatCodeList(const HttpRichiestaV1 &request);
    HttpRispostaV1 periodDates(const HttpRichiestaV1 &request);

    // Cards, balances, interest and account description; modo is 1
    // (current), 2 (budget) or 3 (projection).
    HttpRispostaV1 card(const HttpRichiestaV1 &request, int modo);
    HttpRispostaV1 balance(const HttpRichiestaV1 &request, int modo);
    HttpRispostaV1 interest(const HttpRichiestaV1 &request, int modo);
    HttpRispostaV1 accountDescription(const HttpRichiestaV1 &request);

    // VAT cards, balances (modo as above), descriptions and the VAT report.
    HttpRispostaV1 vatCard(const HttpRichiestaV1 &request);
    HttpRispostaV1 vatBalance(const HttpRichiestaV1 &request, int modo);
    HttpRispostaV1 vatDescription(const HttpRichiestaV1 &request);
    HttpRispostaV1 vatReport(const HttpRichiestaV1 &request);

    // Document information and the accounting report.
    HttpRispostaV1 info(const HttpRichiestaV1 &request);
    HttpRispostaV1 infos(const HttpRichiestaV1 &request);
    HttpRispostaV1 accReport(const HttpRichiestaV1 &request);

    // Application information and the JavaScript API file.
    static HttpRispostaV1 applicationInfo(const HttpRichiestaV1 &request);
    static HttpRispostaV1 apiScript(const HttpRichiestaV1 &request);
    HttpRispostaV1 documentApiScript(const HttpRichiestaV1 &request);

    // Journal, document web apps, messages and previous years.
    HttpRispostaV1 journalPage(const HttpRichiestaV1 &request);
    HttpRispostaV1 apps(const HttpRichiestaV1 &request);
    HttpRispostaV1 messages(const HttpRichiestaV1 &request);
    HttpRispostaV1 messagesCount(const HttpRichiestaV1 &request);
    HttpRispostaV1 previousYears(const HttpRichiestaV1 &request);

    // The web-app data store.
    HttpRispostaV1 appData(const HttpRichiestaV1 &request);
    HttpRispostaV1 appDataForm(const HttpRichiestaV1 &request);

    // Files, scripts, help and settings.
    static HttpRispostaV1 files(const HttpRichiestaV1 &request);
    HttpRispostaV1 runScript(const HttpRichiestaV1 &request);
    static HttpRispostaV1 helpRedirect(const HttpRichiestaV1 &request);
    static HttpRispostaV1 settingsPage(const HttpRichiestaV1 &request);

protected slots:
    void cartellaChanged(QObject *oggetto);

private:
    // One previous-year step from the held document; none when it is not an
    // accounting or names no previous year.
    void passoPrecedente(HttpDocumentRef &corrente);

    QSignalMapper *m_signalMapper = nullptr;
    QHash<KorCartella *, QSharedPointer<ListaInfo>> m_infoCache;
    QSettings *m_appDataSettings = nullptr;
    // Held for every use of m_appDataSettings.
    QMutex *m_appDataMutex = nullptr;
};
