/*
 * Answers the account side of the web API: the document page, JSON lists of accounts, segments,
 * groups and VAT codes, period dates, cards, balances, interest and account descriptions. A
 * handler first finds the document, then the accounting inside it, then reads path items and
 * parameters, and fills one reply with plain text, JSON or an HTML page. Figures follow one path:
 * a calculation parameter is built, selectJournalRows picks the journal rows and thins them with
 * the request's filter script, and AccountingCalc computes from the rows that remain. The card
 * handler runs that selection itself because it shows rows, not totals alone. One table of value
 * ids, keys and labels drives look-up by name, JSON and HTML, so the three stay in step.
 */
#include "base/document/korcartella.h"
#include "base/httpserver/httpserver.h"
#include "base/services/interrompiscriptengine.h"
#include "base/table/kdtabdati.h"
#include "base/table/listacontcampo.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/selection/accountingcalc.h"
#include "korapp/contbase/selection/accountingcalcparam.h"
#include "korapp/contbase/selection/listaconti.h"
#include "korapp/filtri/scriptobjects_korvel.h"
#include "korapp/filtri/scriptobjects_table.h"
#include "korapp/httpserver/httprequestmapperv1.h"
#include "system/cdate.h"
#include "system/contcampo.h"
#include "system/cstringnumero.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QScriptEngine>
#include <QSettings>

#include <array>
#include <memory>

namespace {

constexpr int kFilterTimeoutPredefinito = 5000;

// Ties the id under which a ContCampo holds a balance value to the key used in URLs and JSON and
// to the label of the HTML table. A new balance value needs one more row in kValori and a larger
// array size.
struct Valore
{
    int id;
    const char *chiave;
    const char *etichetta;
};

// The balance values in the order of the HTML table.
constexpr std::array<Valore, 15> kValori = {{
    {AccountingCalc::BalOpening, "opening", "Opening"},
    {AccountingCalc::BalDebit, "debit", "Debit"},
    {AccountingCalc::BalCredit, "credit", "Credit"},
    {AccountingCalc::BalTotal, "total", "Total"},
    {AccountingCalc::BalBalance, "balance", "Balance"},
    {AccountingCalc::BalAmount, "amount", "Amount"},
    {AccountingCalc::BalOpeningCurrency, "openingcurrency", "Opening Currency"},
    {AccountingCalc::BalDebitCurrency, "debitcurrency", "Debit Currency"},
    {AccountingCalc::BalCreditCurrency, "creditcurrency", "Credit Currency"},
    {AccountingCalc::BalTotalCurrency, "totalcurrency", "Total Currency"},
    {AccountingCalc::BalBalanceCurrency, "balancecurrency", "Balance Currency"},
    {AccountingCalc::BalAmountCurrency, "amountcurrency", "Amount Currency"},
    {AccountingCalc::BalRowCount, "rowcount", "Row Count"},
    {AccountingCalc::BalBClass, "bclass", "BClass"},
    {AccountingCalc::BalProjectionStart, "projectionstart", "Projection Start"},
}};

// The reason phrase comes from the caller because routes differ in it ("not found" here, "404 not
// found" as the default of requestDocument). The body quotes the name that was looked up.
void NonTrovato(HttpRispostaV1 &risposta, const QByteArray &motivo, const QString &nome)
{
    risposta.setTesto(
        404, motivo, QByteArray(), QStringLiteral("404 File not found: '%1'").arg(nome));
}

// A failing filter is answered with 400, since the script came with the request. The message goes
// out as plain text, so script text inside it needs no HTML escaping.
void ErroreFiltro(HttpRispostaV1 &risposta, const QString &errore)
{
    risposta.setTesto(400,
                      "Bad Request",
                      HttpContentType::Testo,
                      QStringLiteral("400 Filter error: '%1'").arg(errore));
}

// An id and description list written by hand: [{"id":"..", "descr":".."},...].
QString ListaJson(const ListaContCampo &lista)
{
    // An empty list skips the loop and gives "[]", which is still valid JSON.
    QString testo = QStringLiteral("[");
    for (int i = 0; i < lista.Count(); ++i) {
        const ContCampo &voce = lista.At(i);
        if (i > 0)
            testo += QLatin1Char(',');
        // Value 1 of an entry is the id and value 2 the description. jsonText adds the surrounding
        // quotes itself, so none are written here; adding them would break the JSON.
        testo += QStringLiteral("{\"id\":") + HttpRequestMapperV1::jsonText(voce.GetValore(1))
                 + QStringLiteral(", \"descr\":") + HttpRequestMapperV1::jsonText(voce.GetValore(2))
                 + QLatin1Char('}');
    }
    return testo + QLatin1Char(']');
}

// With prefix "Gr=", "Gr=10" gives "10" while "1000" gives an empty text. The group and BClass
// forms therefore show a current choice only when the request names one of their own kind. The
// comparison is case-sensitive.
QString SenzaPrefisso(const QString &conto, const QString &prefisso)
{
    return conto.startsWith(prefisso) ? conto.mid(prefisso.size()) : QString();
}

// The account, segment, group and BClass forms of the card, balance and
// interest pages.
QString ModuliConti(KorCartella *cartella, const QString &conto, const QString &url)
{
    using M = HttpRequestMapperV1;
    // The $1 marks the place of the chosen entry in the URL. The URL helpers count path items one
    // lower than pathItem does: item 3 here is the account that pathItem4 reads from the request.
    // Mixing the two counts would replace the wrong part of the path.
    const QString modello = M::urlReplacePathItem3(url, QStringLiteral("$1"));
    return M::accountsNavigation(cartella, conto, modello)
           + M::segmentsNavigation(cartella, conto, modello)
           + M::groupsNavigation(cartella,
                                 SenzaPrefisso(conto, QStringLiteral("Gr=")),
                                 M::urlReplacePathItem3(url, QStringLiteral("Gr=$1")))
           + M::bclassNavigation(cartella,
                                 SenzaPrefisso(conto, QStringLiteral("BClass=")),
                                 M::urlReplacePathItem3(url, QStringLiteral("BClass=$1")));
}

// Empty parts are dropped, so "Date,,Amount" gives two names and an empty parameter gives an empty
// list. Names are not trimmed: "Date, Amount" yields " Amount" with its leading space.
QStringList ColonneScelte(const HttpRichiestaV1 &request)
{
    return QString::fromUtf8(request.getParameter("columns"))
        .split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// Builds the parameter shared by the balance, interest and VAT calculations. The filter field
// carries whatever the path named: an account, a prefixed form such as "Gr=10", or a VAT code. The
// period is set even when both dates are empty, unlike in card, which then leaves the parameter's
// own default.
AccountingCalcParam Richiesta(int modo,
                              const QString &conto,
                              const QString &inizio,
                              const QString &fine,
                              const QString &inizioProiezione)
{
    AccountingCalcParam param;
    param.originType = modo;
    param.filter = conto;
    param.setPeriod(inizio, fine);
    param.projectionStart = inizioProiezione;
    return param;
}

} // namespace

int HttpRequestMapperV1::filterTimeout()
{
    // The server object and its settings may both be absent; the default limit then applies.
    const HttpServer *server = HttpServer::Esistente();
    const QSettings *impostazioni = server ? server->Settings() : nullptr;
    if (!impostazioni)
        return kFilterTimeoutPredefinito;
    bool ok = false;
    // toInt clears ok for a missing or non-numeric setting. So "abc", 0 and -1 all give 5000,
    // while "200" gives 200; a zero or negative limit would make filters time out at once.
    const int limite = impostazioni->value(QStringLiteral("filterTimeout")).toInt(&ok);
    return ok && limite > 0 ? limite : kFilterTimeoutPredefinito;
}

// Works in two stages: AccountingCalc selects the rows that match param, then the filter script
// runs once per selected row and decides whether it stays. param is not const because the
// selection may write into it, and callers pass the same object on to the calculation. When a
// filter fails, righe is emptied, so a partly filtered list never reaches a caller.
bool HttpRequestMapperV1::selectJournalRows(ContBase *conta,
                                            const AccountingCalc &calcolo,
                                            AccountingCalcParam &param,
                                            Righe tipo,
                                            QVector<int> &righe,
                                            const QString &filtro,
                                            QString &errore)
{
    // Cleared first so that the result can be read from both outputs: false with an empty error
    // means there is no accounting or no journal, false with a text means the filter failed.
    errore.clear();
    righe.clear();
    const QSharedPointer<JournalTransactions> &giornale = calcolo.GetJournal();
    if (!conta || !giornale)
        return false;
    if (tipo == Righe::Conti)
        calcolo.selectRows(param, righe);
    else
        calcolo.selectVatRows(param, righe);
    // Without a filter the selected rows are the result, and the cost of building a script engine
    // is avoided.
    if (filtro.isEmpty())
        return true;

    // The filter sees the document read-only: no file provider, and every
    // writing operation of the script objects refuses.
    QScriptEngine engine;
    const int limite = filterTimeout();
    // Declared after the engine, so it is destroyed before the engine it points to. Keep this
    // order.
    InterrompiScriptEngine guardia(&engine, limite);
    guardia.ControllaOgniPasso();
    // With an interval set, the engine processes Qt events about every 50 ms during an evaluation,
    // which keeps the GUI thread's event loop alive. It also means that other slots can run in the
    // middle of a filter.
    engine.setProcessEventsInterval(50);
    auto *korvel = new ScriptObjects::Korvel(&engine);
    korvel->setSolaLettura();
    korvel->setDocument(conta->GetCartella());
    auto *tabella = new ScriptObjects::Table(conta->GetCartella(),
                                             QStringLiteral("jornalcalc"),
                                             giornale->GetColonne(),
                                             giornale->GetRighe(),
                                             &engine);
    // The engine becomes the parent and the script value is created with QtOwnership, so the
    // script garbage collector leaves the table alone and it is deleted together with the engine.
    // The raw pointer therefore stays valid for the whole row loop.
    tabella->setParent(&engine);
    const QScriptValue valoreTabella = engine.newQObject(
        tabella, QScriptEngine::QtOwnership, ScriptObjects::Korvel::OpzioniOggetti());
    engine.globalObject().setProperty(QStringLiteral("table"), valoreTabella);

    // Checked before the loop so that a malformed filter is reported even when no row was selected
    // and the loop would not run. Incomplete text, such as an unclosed bracket, is not Valid
    // either and is refused here too.
    const QScriptSyntaxCheckResult sintassi = QScriptEngine::checkSyntax(filtro);
    if (sintassi.state() != QScriptSyntaxCheckResult::Valid) {
        // The engine's own text of the error.
        engine.evaluate(filtro);
        // The evaluation just above is made for its exception text alone. If it raises none, the
        // message of the syntax check is used instead.
        errore = engine.hasUncaughtException() ? engine.uncaughtException().toString()
                                               : sintassi.errorMessage();
        righe.clear();
        return false;
    }
    // Wrapping the text in a program lets the engine keep its compiled form, so the filter need
    // not be parsed again for each row.
    const QScriptProgram programma(filtro);
    // One clock covers the whole loop, not a single row. With a limit of 5000 ms, 20000 rows at
    // 0.3 ms each take 6000 ms and end in a timeout although each evaluation is short.
    QElapsedTimer tempo;
    tempo.start();
    // Kept rows are collected apart because righe is being iterated; they keep the order of the
    // selection.
    QVector<int> tenute;
    tenute.reserve(righe.size());
    for (int riga : qAsConst(righe)) {
        // Both globals are replaced before each evaluation, so the script sees the current row as
        // "row" and its journal index as "rowNr". Variables that the script sets itself persist
        // from row to row, since the engine is shared.
        engine.globalObject().setProperty(QStringLiteral("row"), tabella->row(riga));
        engine.globalObject().setProperty(QStringLiteral("rowNr"), riga);
        const QScriptValue risultato = engine.evaluate(programma);
        // Tested before the exception, so that a run which was cut off is reported as a timeout
        // and not by whatever error the interruption left in the engine. The elapsed time is also
        // checked after the last row, so a filter that finishes late is still refused.
        if (guardia.IsInterrotto() || tempo.elapsed() > limite) {
            errore = QStringLiteral("Script timeout");
            righe.clear();
            return false;
        }
        if (engine.hasUncaughtException()) {
            errore = engine.uncaughtException().toString();
            engine.clearExceptions();
            righe.clear();
            return false;
        }
        // Only a boolean false drops a row. A filter ending in 0, an empty string or undefined
        // keeps it, so a script has to end in a real comparison such as x > 0 to exclude anything.
        if (!risultato.isBool() || risultato.toBool())
            tenute.append(riga);
    }
    // Replaced only after the last row has passed, so success means that the filter has seen every
    // selected row.
    righe = tenute;
    return true;
}

bool HttpRequestMapperV1::calcBalance(ContCampo &valori,
                                      ContBase *conta,
                                      int modo,
                                      const QString &conto,
                                      const QString &inizio,
                                      const QString &fine,
                                      const QString &inizioProiezione,
                                      const QString &filtro,
                                      QString &errore)
{
    // Reset first, so that a failed call leaves blank values and not those of an earlier period.
    valori = ContCampo();
    const AccountingCalc calcolo(journal(conta));
    AccountingCalcParam param = Richiesta(modo, conto, inizio, fine, inizioProiezione);
    // The selection gives the balance class, which the amount follows.
    param.bClass = 0;
    QVector<int> righe;
    if (!selectJournalRows(conta, calcolo, param, Righe::Conti, righe, filtro, errore))
        return false;
    // param has been through the selection by now. Computing from a freshly built parameter would
    // lose the balance class mentioned above.
    valori = calcolo.balance(param, righe);
    return true;
}

bool HttpRequestMapperV1::calcInterest(QString &interesse,
                                       ContBase *conta,
                                       int modo,
                                       const QString &conto,
                                       const QString &inizio,
                                       const QString &fine,
                                       const QString &tasso,
                                       const QString &filtro,
                                       QString &errore)
{
    interesse.clear();
    const AccountingCalc calcolo(journal(conta));
    // The route table has interest for current and budget amounts only, so no projection start is
    // passed on.
    AccountingCalcParam param = Richiesta(modo, conto, inizio, fine, QString());
    QVector<int> righe;
    if (!selectJournalRows(conta, calcolo, param, Righe::Conti, righe, filtro, errore))
        return false;
    // The rate goes on as the text of the request; this method neither checks nor converts it.
    interesse = calcolo.interest(param, righe, tasso);
    return true;
}

bool HttpRequestMapperV1::calcVatBalance(ContCampo &valori,
                                         ContBase *conta,
                                         int modo,
                                         const QString &codiceIva,
                                         const QString &inizio,
                                         const QString &fine,
                                         const QString &inizioProiezione,
                                         const QString &filtro,
                                         QString &errore)
{
    valori = ContCampo();
    const AccountingCalc calcolo(journal(conta));
    // The VAT code travels in the same field as an account would. What makes it a VAT code is
    // Righe::CodiciIva below, which sends the selection through selectVatRows.
    AccountingCalcParam param = Richiesta(modo, codiceIva, inizio, fine, inizioProiezione);
    QVector<int> righe;
    if (!selectJournalRows(conta, calcolo, param, Righe::CodiciIva, righe, filtro, errore))
        return false;
    valori = calcolo.vatBalance(param, righe);
    return true;
}

// Looks the key up in kValori, case-sensitively: "total" is found, "Total" is not. The return
// value tells whether the name exists, so true with an empty text means a known value that is
// blank. balance turns false into a 404, and the reply for several periods uses this same
// function.
bool HttpRequestMapperV1::balanceValue(const ContCampo &valori,
                                       const QString &chiave,
                                       QString &valore)
{
    valore.clear();
    for (const Valore &v : kValori) {
        if (chiave != QLatin1String(v.chiave))
            continue;
        valore = valori.GetValore(v.id);
        // The projection start is held as a number-style date and is the one entry that needs
        // converting to the XML date form before it is shown.
        if (v.id == AccountingCalc::BalProjectionStart)
            valore = CStringNumero::ConvSNumToDateXml(valore);
        return true;
    }
    return false;
}

// The values go in as strings, so amounts reach the client quoted. QJsonObject sorts its keys, so
// the order of kValori does not show in the output.
QJsonObject HttpRequestMapperV1::balanceToJson(const ContCampo &valori)
{
    QJsonObject oggetto;
    for (const Valore &v : kValori) {
        // The projection start is left out here, though it can be asked for by its key and appears
        // in the HTML table.
        if (v.id != AccountingCalc::BalProjectionStart)
            oggetto.insert(QLatin1String(v.chiave), valori.GetValore(v.id));
    }
    return oggetto;
}

void HttpRequestMapperV1::balanceToHtml(QString &corpo, const ContCampo &valori, const QString &url)
{
    // The links built from this base lead to single values, which are answered as plain text, so
    // the navigation switch has no use in them.
    const QString base = urlRemoveQueryItem(url, QStringLiteral("navigation"));
    corpo += QStringLiteral("<table><tr><th>Description</th><th>Value</th></tr>");
    for (const Valore &v : kValori) {
        QString testo = valori.GetValore(v.id);
        if (v.id == AccountingCalc::BalProjectionStart) {
            // The projection start gets a row only when it is set, so a balance without one shows
            // no blank line. The other values are listed even when empty.
            if (testo.isEmpty())
                continue;
            testo = CStringNumero::ConvSNumToDateXml(testo);
        }
        // Each label links to the same URL with its key as the next path item: from
        // ".../balance/1000" the Opening row leads to ".../balance/1000/opening". Item 4 for the
        // URL helper is the item that pathItem5 reads back.
        corpo += QStringLiteral("<tr><td>")
                 + link(urlSetPathItem(base, 4, QLatin1String(v.chiave)),
                        escapeHtml(QLatin1String(v.etichetta)))
                 + QStringLiteral("</td><td>") + escapeHtml(testo) + QStringLiteral("</td></tr>");
    }
    corpo += QStringLiteral("</table>");
}

HttpRispostaV1 HttpRequestMapperV1::documentPage(const HttpRichiestaV1 &request)
{
    HttpRispostaV1 risposta;
    // When no document is found, requestDocument has already written the 404 into risposta, which
    // is why this and the other handlers return it untouched.
    const HttpDocumentRef documento = requestDocument(request, risposta);
    if (!documento)
        return risposta;
    // The empty second argument means that no entry is the current one, since this is the
    // document's start page.
    const QString corpo = contentNavigation(
        documento.cartella(), QString(), urlKeepPath3(requestUrl(request), false));
    risposta.setTesto(
        200,
        "ok",
        HttpContentType::Html,
        htmlPage(QStringLiteral("Document: %1").arg(documento.fileName()), corpo, true));
    return risposta;
}

namespace {

// Shared by accountList and segmentList, which differ only in the filter. A document that is open
// but holds no accounting gives an empty array with status 200, not an error.
HttpRispostaV1
ElencoConti(HttpRequestMapperV1 &mapper, const HttpRichiestaV1 &request, bool segmenti)
{
    HttpRispostaV1 risposta;
    const HttpDocumentRef documento = mapper.findDocument(HttpRequestMapperV1::docName(request));
    if (!documento) {
        NonTrovato(risposta, "not found", documento.fileName());
        return risposta;
    }
    ListaConti lista;
    if (ContBase *conta = HttpRequestMapperV1::contabilita(documento.cartella())) {
        FiltroListaConti filtro;
        // Segments are selected by account type alone. The account list takes in cost centres next
        // to the ordinary accounts.
        if (segmenti) {
            filtro.tipiConto = {5};
        } else {
            filtro.IncludiConti();
            filtro.IncludiCentriCosto();
        }
        // Both tables fill the same list, accounts first and categories after them, whereas
        // groupList uses a separate list for each table.
        lista.CreaListaConti(conta->GetTabellaConti(ContBase::ID_TAB_CONTI), filtro);
        lista.CreaListaConti(conta->GetTabellaConti(ContBase::ID_TAB_CATEGORIE), filtro);
    }
    risposta.setTesto(200, "ok", HttpContentType::Json, ListaJson(lista.lista));
    return risposta;
}

} // namespace

HttpRispostaV1 HttpRequestMapperV1::accountList(const HttpRichiestaV1 &request)
{
    return ElencoConti(*this, request, false);
}

HttpRispostaV1 HttpRequestMapperV1::segmentList(const HttpRichiestaV1 &request)
{
    return ElencoConti(*this, request, true);
}

HttpRispostaV1 HttpRequestMapperV1::groupList(const HttpRichiestaV1 &request)
{
    HttpRispostaV1 risposta;
    const HttpDocumentRef documento = requestDocument(request, risposta, "not found");
    if (!documento)
        return risposta;
    ListaContCampo voci;
    if (ContBase *conta = contabilita(documento.cartella())) {
        // Each table on its own list, so that a group in both is listed twice.
        FiltroListaConti flags;
        // This order also sets the order of the reply: the groups of the accounts table come
        // before those of the categories table.
        for (int idTabella : {ContBase::ID_TAB_CONTI, ContBase::ID_TAB_CATEGORIE}) {
            ListaConti lista;
            lista.CreaListaGruppi(
                conta->GetTabellaConti(idTabella), flags, idTabella == ContBase::ID_TAB_CATEGORIE);
            for (int i = 0; i < lista.lista.Count(); ++i)
                voci.Aggiungi(lista.lista.At(i));
        }
    }
    // Without accounting the list is still empty here and the reply is "[]".
    risposta.setTesto(200, "ok", HttpContentType::Json, ListaJson(voci));
    return risposta;
}

HttpRispostaV1 HttpRequestMapperV1::vatCodeList(const HttpRichiestaV1 &request)
{
    HttpRispostaV1 risposta;
    const HttpDocumentRef documento = requestDocument(request, risposta, "not found");
    if (!documento)
        return risposta;
    ListaCodiciTabella lista;
    // The table is looked up only in a document that is an accounting; otherwise the pointer stays
    // null and the reply is "[]".
    KDTabDati *codici = contabilita(documento.cartella())
                            ? documento.cartella()->GetDataUnit(ContBase::ID_TAB_CODICIIVA)
                            : nullptr;
    if (codici) {
        constexpr int kColonnaCodice = 1011;
        constexpr int kColonnaDescrizione = 1012;
        // The list opens with a blank entry, so the reply starts with {"id":"", "descr":""}. A
        // client that wants real codes only has to skip it.
        lista.Aggiungi(QString(), QString(), QString());
        lista.CreaDaTabella(codici, kColonnaCodice, kColonnaDescrizione, QString());
    }
    risposta.setTesto(200, "ok", HttpContentType::Json, ListaJson(lista.lista));
    return risposta;
}

// One handler for three words of the path: "startperiod" and "endperiod" answer with the bare date
// as plain text, and other words get a page showing both.
HttpRispostaV1 HttpRequestMapperV1::periodDates(const HttpRichiestaV1 &request)
{
    HttpRispostaV1 risposta;
    const HttpDocumentRef documento = requestDocument(request, risposta, "not found");
    if (!documento)
        return risposta;
    ContBase *conta = contabilita(documento.cartella());
    if (!conta) {
        // Without accounting a period has no dates, so the reply is empty but still 200.
        risposta.setTesto(200, "ok", QByteArray(), QString());
        return risposta;
    }
    const QString codice = QString::fromUtf8(request.getParameter("period"));
    const QString inizio = CDate::ToIsoDate(conta->GetInizioPeriodo(codice));
    const QString fine = CDate::ToIsoDate(conta->GetFinePeriodo(codice));
    const QString parola = pathItem(request, 3);
    if (parola == QLatin1String("startperiod")) {
        risposta.setTesto(200, "ok", HttpContentType::Testo, inizio);
        return risposta;
    }
    if (parola == QLatin1String("endperiod")) {
        risposta.setTesto(200, "ok", HttpContentType::Testo, fine);
        return risposta;
    }
    const bool navigazione = navigationParam(request);
    const QString url = requestUrl(request);
    QString corpo;
    // The forms appear only when the request asks for navigation; without them the page is just
    // the table, which suits embedding.
    if (navigazione) {
        corpo += contentNavigation(
            documento.cartella(), QStringLiteral("period"), urlKeepPath3(url, false));
        corpo += periodNavigation(documento.cartella(), codice, url);
    }
    const QString senzaNavigazione = urlRemoveQueryItem(url, QStringLiteral("navigation"));
    // The links swap the word in the path, turning ".../period" into ".../startperiod". Only the
    // navigation item was taken out of the query beforehand, so the period stays in the URL.
    corpo += QStringLiteral("<table><tr><th>Description</td><th>Value</td></tr><tr><td>")
             + link(urlReplacePathItem2(senzaNavigazione, QStringLiteral("startperiod")),
                    QStringLiteral("Start date"))
             + QStringLiteral("</td><td>") + inizio + QStringLiteral("</td></tr><tr><td>")
             + link(urlReplacePathItem2(senzaNavigazione, QStringLiteral("endperiod")),
                    QStringLiteral("End date"))
             + QStringLiteral("</td><td>") + fine + QStringLiteral("</td></tr></table>");
    risposta.setTesto(200,
                      "ok",
                      HttpContentType::Html,
                      htmlPage(QStringLiteral("Document - %1 - Period").arg(documento.fileName()),
                               corpo,
                               navigazione));
    return risposta;
}

// Runs in three parts: compute the card rows if the request names enough to do so, then answer
// JSON, or else build the page. Input that is still missing is no error: JSON gives an empty array
// and HTML shows the forms for choosing it.
HttpRispostaV1 HttpRequestMapperV1::card(const HttpRichiestaV1 &request, int modo)
{
    static const std::array<const char *, 3> kNomi = {
        "AccountCard", "BudgetCard", "ProjectionCard"};
    static const std::array<const char *, 3> kTitoli = {"Document: %1 - Account Card - %2",
                                                        "Document: %1 - Budget Card : %2",
                                                        "Document: %1 - Projection Card : %2"};
    static const std::array<const char *, 3> kParole = {
        "accountcard", "budgetcard", "projectioncard"};
    // Turns modo 1 to 3 into an array index: 2 gives 1, the budget texts. The clamp only keeps the
    // index in range; originType and the tests against 3 use modo as it was passed.
    const size_t indice = size_t(qBound(1, modo, 3) - 1);

    HttpRispostaV1 risposta;
    const HttpDocumentRef documento = requestDocument(request, risposta);
    if (!documento)
        return risposta;
    KorCartella *cartella = documento.cartella();
    const QString conto = pathItem4(request);
    const QString url = requestUrl(request);
    const bool navigazione = navigationParam(request);
    const bool json = formatParam(request) == QLatin1String("json");
    ContBase *conta = contabilita(cartella);
    const QString inizioProiezione = modo == 3 ? projectionStartParam(request, conta) : QString();

    // The card table: the journal's columns and the card rows.
    Vista colonneCard;
    RigaList righeCard;
    // The journal is fetched only when there is an account to show, so opening the bare page does
    // not need it.
    const QSharedPointer<JournalTransactions> giornale =
        !conto.isEmpty() && conta ? journal(conta) : QSharedPointer<JournalTransactions>();
    // A projection card also needs its start date. Without it the columns and rows stay empty, and
    // the code below reads that as "no card".
    if (giornale && (modo != 3 || !inizioProiezione.isEmpty())) {
        const AccountingCalc calcolo(giornale);
        AccountingCalcParam param;
        const Periodo periodo = periodParam(request, conta);
        // One date is enough, so a period may be open on one side. With neither date the parameter
        // keeps its default period.
        if (!periodo.inizio.isEmpty() || !periodo.fine.isEmpty())
            param.setPeriod(periodo.inizio, periodo.fine);
        param.originType = modo;
        param.filter = conto;
        param.projectionStart = inizioProiezione;
        // The opening and the totals are asked for here and not in the shared parameter helper,
        // because they belong to the printed card and not to a computed balance.
        param.addOpening = true;
        param.addTotals = true;
        QVector<int> righe;
        QString errore;
        if (!selectJournalRows(
                conta, calcolo, param, Righe::Conti, righe, filterParam(request), errore)) {
            ErroreFiltro(risposta, errore);
            return risposta;
        }
        righeCard = calcolo.accountCard(param, righe);
        // Set last, after the selection has succeeded. The JSON branch takes empty columns as the
        // sign that no card was computed, so they must not be filled earlier.
        colonneCard = giornale->GetColonne();
    }
    const QString nomeCard = QLatin1String(kNomi[indice]);
    const QStringList colonne = ColonneScelte(request);

    if (json) {
        // No card computed: the empty array.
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
    if (navigazione) {
        corpo +=
            contentNavigation(cartella, QLatin1String(kParole[indice]), urlKeepPath3(url, false));
        corpo += ModuliConti(cartella, conto, url);
    }
    // The forms get the texts as the client wrote them, not the resolved dates, so a period given
    // by a code is shown again as that code.
    const QString testoPeriodo = QString::fromUtf8(request.getParameter("period"));
    const QString testoColonne = QString::fromUtf8(request.getParameter("columns"));
    // Current and budget cards need just an account. The projection page grows in steps: first the
    // account forms, then period and projection start once an account is chosen, and the table
    // once the start is known.
    if (modo != 3) {
        if (!conto.isEmpty()) {
            if (navigazione)
                corpo += periodNavigation(cartella, testoPeriodo, url)
                         + journalColumnsNavigation(cartella, testoColonne, url)
                         + formatNavigation(url);
            corpo += htmlTableElement(
                tableViewToHtml(cartella, nomeCard, colonneCard, righeCard, colonne));
        }
    } else {
        if (!conto.isEmpty() && navigazione)
            corpo += periodNavigation(cartella, testoPeriodo, url)
                     + projectionStartNavigation(
                         cartella, QString::fromUtf8(request.getParameter("projectionstart")), url);
        if (!inizioProiezione.isEmpty()) {
            if (navigazione)
                corpo +=
                    journalColumnsNavigation(cartella, testoColonne, url) + formatNavigation(url);
            corpo += htmlTableElement(
                tableViewToHtml(cartella, nomeCard, colonneCard, righeCard, colonne));
        }
    }
    // The two-argument form of arg() fills both places in one pass, so a file name that itself
    // contains "%2" is not replaced by the account.
    risposta.setTesto(200,
                      "ok",
                      HttpContentType::Html,
                      htmlPage(QLatin1String(kTitoli[indice]).arg(documento.fileName(), conto),
                               corpo,
                               navigazione));
    return risposta;
}

// The number of periods decides the form of the reply. A single period can give one value, a JSON
// object or a page; otherwise periodsValues writes one JSON reply for them all. Both ways go
// through calcBalance, balanceValue and balanceToJson, so names and figures agree.
HttpRispostaV1 HttpRequestMapperV1::balance(const HttpRichiestaV1 &request, int modo)
{
    static const std::array<const char *, 3> kTitoli = {"Document: %1 - Current Balance - %2",
                                                        "Document: %1 - Budget Balance - %2",
                                                        "Document: %1 - Projection Balance - %2"};
    static const std::array<const char *, 3> kParole = {"balance", "budget", "projection"};
    const size_t indice = size_t(qBound(1, modo, 3) - 1);

    HttpRispostaV1 risposta;
    const HttpDocumentRef documento = requestDocument(request, risposta);
    if (!documento)
        return risposta;
    KorCartella *cartella = documento.cartella();
    ContBase *conta = contabilita(cartella);
    if (!conta) {
        // Nothing to compute: an empty reply.
        risposta.setTesto(200, "ok", QByteArray(), QString());
        return risposta;
    }
    const QString conto = pathItem4(request);
    const QString chiave = pathItem5(request);
    const QString url = requestUrl(request);
    const QString filtro = filterParam(request);
    const QVector<Periodo> periodi = periodsParam(request, conta);
    // Read for projections only; in the other modes a projectionstart parameter in the URL has no
    // effect.
    const QString inizioProiezione = modo == 3 ? projectionStartParam(request, conta) : QString();

    // Adds the dates to the balance values in the same object. The three keys must stay different
    // from those in kValori, since insert replaces an existing key.
    auto aggiungiPeriodo = [](QJsonObject &oggetto, const Periodo &periodo) {
        oggetto.insert(QStringLiteral("startdate"), periodo.inizio);
        oggetto.insert(QStringLiteral("enddate"), periodo.fine);
        oggetto.insert(QStringLiteral("periodstring"), periodDisplayText(periodo));
    };

    if (periodi.size() == 1) {
        const Periodo &periodo = periodi.first();
        ContCampo valori;
        QString errore;
        if (!calcBalance(valori,
                         conta,
                         modo,
                         conto,
                         periodo.inizio,
                         periodo.fine,
                         inizioProiezione,
                         filtro,
                         errore)) {
            ErroreFiltro(risposta, errore);
            return risposta;
        }
        // A value name goes before the format: ".../balance/1000/total" answers with plain text
        // even when JSON is asked for. A name that does not exist gives 404, while a known value
        // that is blank gives 200 with an empty body.
        if (!chiave.isEmpty()) {
            QString valore;
            if (balanceValue(valori, chiave, valore))
                risposta.setTesto(200, "ok", HttpContentType::Testo, valore);
            else
                risposta.setTesto(404,
                                  "404 not found",
                                  QByteArray(),
                                  QStringLiteral("404 Value not found: '%1'").arg(chiave));
            return risposta;
        }
        if (formatParam(request) == QLatin1String("json")) {
            QJsonObject oggetto = balanceToJson(valori);
            aggiungiPeriodo(oggetto, periodo);
            risposta.setTesto(200,
                              "ok",
                              HttpContentType::Json,
                              QString::fromUtf8(QJsonDocument(oggetto).toJson()));
            return risposta;
        }
        // The balance page shows its navigation without being asked, unlike the card page, where
        // it depends on a parameter.
        QString corpo =
            contentNavigation(cartella, QLatin1String(kParole[indice]), urlKeepPath3(url, false));
        corpo += ModuliConti(cartella, conto, url);
        // Without an account there are just the forms for choosing one; a table of values would
        // belong to nothing.
        if (!conto.isEmpty()) {
            corpo +=
                periodsNavigation(cartella, QString::fromUtf8(request.getParameter("period")), url);
            if (modo == 3)
                corpo += projectionStartNavigation(
                    cartella, QString::fromUtf8(request.getParameter("projectionstart")), url);
            corpo += formatNavigation(url);
            balanceToHtml(corpo, valori, url);
        }
        risposta.setTesto(
            200,
            "ok",
            HttpContentType::Html,
            htmlPage(QLatin1String(kTitoli[indice]).arg(documento.fileName(), conto), corpo, true));
        return risposta;
    }

    // Writes the 400 reply itself before returning false, as periodsValues expects of a failed
    // calculation. It captures the local variables by reference, so it must not be kept beyond
    // this call.
    const auto calcola = [&](const Periodo &periodo, ContCampo &valori) {
        QString errore;
        if (calcBalance(valori,
                        conta,
                        modo,
                        conto,
                        periodo.inizio,
                        periodo.fine,
                        inizioProiezione,
                        filtro,
                        errore))
            return true;
        ErroreFiltro(risposta, errore);
        return false;
    };
    periodsValues(risposta, periodi, chiave, calcola, balanceValue, balanceToJson);
    return risposta;
}

HttpRispostaV1 HttpRequestMapperV1::interest(const HttpRichiestaV1 &request, int modo)
{
    HttpRispostaV1 risposta;
    const HttpDocumentRef documento = requestDocument(request, risposta);
    if (!documento)
        return risposta;
    KorCartella *cartella = documento.cartella();
    ContBase *conta = contabilita(cartella);
    if (!conta) {
        risposta.setTesto(200, "ok", QByteArray(), QString());
        return risposta;
    }
    const QString conto = pathItem4(request);
    const QString url = requestUrl(request);
    // Interest takes a single period, unlike balance, which accepts several.
    const Periodo periodo = periodParam(request, conta);
    const QString tasso = rateParam(request);
    QString testo;
    QString errore;
    if (!calcInterest(testo,
                      conta,
                      modo,
                      conto,
                      periodo.inizio,
                      periodo.fine,
                      tasso,
                      filterParam(request),
                      errore)) {
        ErroreFiltro(risposta, errore);
        return risposta;
    }
    // The bare number is sent only when both rate and account are given. With either one missing
    // the request falls through to a page whose forms let the user supply it.
    if (!tasso.isEmpty() && !conto.isEmpty()) {
        risposta.setTesto(200, "ok", HttpContentType::Testo, testo);
        return risposta;
    }
    QString corpo =
        contentNavigation(cartella,
                          modo == 2 ? QStringLiteral("budgetinterest") : QStringLiteral("interest"),
                          urlKeepPath3(url, false));
    corpo += ModuliConti(cartella, conto, url);
    // The period form waits for an account, while the rate form below is shown in either case.
    if (!conto.isEmpty())
        corpo += periodNavigation(cartella, QString::fromUtf8(request.getParameter("period")), url);
    corpo += rateNavigation(tasso, urlRemoveQueryItem(url, QStringLiteral("navigation")));
    risposta.setTesto(
        200,
        "ok",
        HttpContentType::Html,
        htmlPage(
            QStringLiteral("Document: %1 - Current Balance - %2").arg(documento.fileName(), conto),
            corpo,
            true));
    return risposta;
}

HttpRispostaV1 HttpRequestMapperV1::accountDescription(const HttpRichiestaV1 &request)
{
    HttpRispostaV1 risposta;
    const HttpDocumentRef documento = requestDocument(request, risposta, "not found");
    if (!documento)
        return risposta;
    KorCartella *cartella = documento.cartella();
    ContBase *conta = contabilita(cartella);
    if (!conta) {
        risposta.setTesto(200, "ok", QByteArray(), QString());
        return risposta;
    }
    const QString conto = pathItem4(request);
    if (!conto.isEmpty()) {
        // The next path item may name another column of the account, so
        // ".../accountdescription/1000" reads Description and a further item reads the column of
        // that name.
        QString colonna = pathItem5(request);
        if (colonna.isEmpty())
            colonna = QStringLiteral("Description");
        // Without a journal the text is empty and the status is still 200, so a client cannot tell
        // this case from a blank description.
        const QString testo =
            journal(conta) ? AccountingCalc::accountDescription(conta, conto, colonna) : QString();
        risposta.setTesto(200, "ok", HttpContentType::Testo, testo);
        return risposta;
    }
    // From here on the account is empty, so the forms below have no current choice. Navigation is
    // removed from the URL behind them, because the page they lead to is a plain text reply.
    const QString url = urlRemoveQueryItem(requestUrl(request), QStringLiteral("navigation"));
    QString corpo = contentNavigation(
        cartella, QStringLiteral("accountdescription"), urlKeepPath3(requestUrl(request), false));
    corpo += accountsNavigation(cartella, conto, urlReplacePathItem3(url, QStringLiteral("$1")));
    corpo += groupsNavigation(cartella,
                              SenzaPrefisso(conto, QStringLiteral("Gr=")),
                              urlReplacePathItem3(url, QStringLiteral("Gr=$1")));
    risposta.setTesto(200,
                      "ok",
                      HttpContentType::Html,
                      htmlPage(QStringLiteral("Document: %1 - Account description - %2")
                                   .arg(documento.fileName(), conto),
                               corpo,
                               true));
    return risposta;
}
