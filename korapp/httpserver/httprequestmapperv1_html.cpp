// Page template, links, URL builders, navigation forms and the web-app data page.
#include "base/document/korcartella.h"
#include "base/document/tipofilecartella.h"
#include "base/portal/korvelportal.h"
#include "base/table/kdtabdati.h"
#include "base/table/listacontcampo.h"
#include "base/table/vista.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/selection/listaconti.h"
#include "korapp/filtri/scriptobjects_table.h"
#include "korapp/filtri/scripttabellacore.h"
#include "korapp/httpserver/httprequestmapperv1.h"
#include "system/cdate.h"
#include "system/cstringtesto.h"

#include <QJsonDocument>
#include <QMutex>
#include <QSettings>
#include <QUrl>
#include <QUrlQuery>

#include <functional>

namespace {

// Put between links as finished HTML, so it is appended without escaping. The bar has no special
// meaning in HTML text.
const QString kBarra = QStringLiteral(" | ");

// One entry of a navigation form. The label is plain text, escaped when the form is written; the
// value is what goes into the URL and what is compared with the current value. An empty value
// means "leave the query item out" in the forms that build their links with ConQuery.
struct Scelta
{
    QString etichetta;
    QString valore;
};

// Where the bars go. For label L and choices a and b, Incorniciato gives "L | a | b | ", Iniziale
// gives "L | a | b" and Finale gives "La | b | ". With no choices, Incorniciato still leaves the
// bar after the label, while the other two leave the label alone.
enum class Separatori { Incorniciato, Iniziale, Finale };

// One form: the label (HTML), then the choices; the current one as its
// plain label, the others as links.
QString Modulo(const QString &etichetta,
               const QVector<Scelta> &scelte,
               const std::function<bool(const Scelta &)> &corrente,
               const std::function<QString(const Scelta &)> &url,
               Separatori separatori)
{
    // The label is taken as HTML and has to open the paragraph itself, since this function closes
    // it at the end. Text from a document must not be passed here unescaped.
    QString testo = etichetta;
    if (separatori == Separatori::Incorniciato)
        testo += kBarra;
    for (const Scelta &scelta : scelte) {
        if (separatori == Separatori::Iniziale)
            testo += kBarra;
        // Both branches escape the label exactly once: the current choice here, the others inside
        // link(). The URL from the callback must start with "/" and leave out the API version,
        // because link() puts the version in front.
        testo += corrente(scelta) ? HttpRequestMapperV1::escapeHtml(scelta.etichetta)
                                  : HttpRequestMapperV1::link(url(scelta), scelta.etichetta);
        if (separatori != Separatori::Iniziale)
            testo += kBarra;
    }
    return testo + QStringLiteral("</p>");
}

// A form whose current choice is the one of that value.
QString ModuloValore(const QString &etichetta,
                     const QVector<Scelta> &scelte,
                     const QString &corrente,
                     const std::function<QString(const QString &valore)> &url,
                     Separatori separatori)
{
    // The lambdas hold references to the arguments. That works because Modulo calls them before it
    // returns and keeps neither of them. Two choices with the same value would both appear as
    // current, and a current value that matches no choice leaves them all as links.
    return Modulo(
        etichetta,
        scelte,
        [&corrente](const Scelta &scelta) { return scelta.valore == corrente; },
        [&url](const Scelta &scelta) { return url(scelta.valore); },
        separatori);
}

// Links by a template whose "$1" stands for the value.
std::function<QString(const QString &)> DaModello(const QString &modello)
{
    // The template is captured by value because the returned function is used after this call has
    // ended. QString::replace changes its own string, hence the copy for each link; otherwise the
    // second link would find no "$1" left. Each occurrence of "$1" is replaced.
    return [modello](const QString &valore) {
        return QString(modello).replace(QLatin1String("$1"), valore);
    };
}

// Links that set the query item to the value, or remove it for an empty value.
std::function<QString(const QString &)> ConQuery(const QString &url, const QString &nome)
{
    // URL and name are copied into the lambda, so the function may outlive the arguments. With
    // name "period", the value "Q1" gives "?period=Q1", while the empty value of an "All" choice
    // drops the item instead of leaving "period=".
    return [url, nome](const QString &valore) {
        return valore.isEmpty() ? HttpRequestMapperV1::urlRemoveQueryItem(url, nome)
                                : HttpRequestMapperV1::urlSetQueryItem(url, nome, valore);
    };
}

QString ConNavigazione(const QString &url)
{
    // Marks the link so that the target page shows its navigation forms again. Handlers such as
    // vatCard and info write the forms only when this parameter is set, so a link without it leads
    // to the bare content.
    return HttpRequestMapperV1::urlSetQueryItem(
        url, QStringLiteral("navigation"), QStringLiteral("true"));
}

// The path segments after the leading "/".
QStringList Segmenti(const QUrl &url)
{
    // The path is split in decoded form, so callers compare and replace plain text. "/doc/a/table"
    // gives doc, a, table with indexes 0, 1, 2, and these are the indexes the URL builders below
    // use. A trailing slash adds an empty last segment.
    QString percorso = url.path(QUrl::FullyDecoded);
    if (percorso.startsWith(QLatin1Char('/')))
        percorso.remove(0, 1);
    // Splitting an empty string would give a list with one empty segment. Returning an empty list
    // makes "" and "/" count as zero segments, which the padding in urlSetPathItem relies on.
    if (percorso.isEmpty())
        return {};
    return percorso.split(QLatin1Char('/'));
}

void SetSegmenti(QUrl &url, const QStringList &segmenti)
{
    // Counterpart of Segmenti: the segments are decoded text, so DecodedMode is needed. A "%" in a
    // segment then stands for itself and is encoded again on output, instead of being read as the
    // start of an escape.
    url.setPath(QLatin1Char('/') + segmenti.join(QLatin1Char('/')), QUrl::DecodedMode);
}

QUrl Url(const QString &testo)
{
    // Tolerant parsing accepts URLs typed by hand, for example with a space or a lone "%", and
    // corrects them rather than giving an invalid URL.
    return QUrl(testo, QUrl::TolerantMode);
}

QString Testo(const QUrl &url)
{
    // Fully encoded output can be parsed again by Url(), so the builders can be chained, each
    // taking the result of the one before.
    return url.toString(QUrl::FullyEncoded);
}

QVector<Scelta> Elenco(const ListaContCampo &lista)
{
    // Turns a selection list into choices whose label and value are the same text. The string is
    // declared inside the loop so that an entry for which nothing is read cannot inherit the text
    // of the entry before it.
    QVector<Scelta> scelte;
    for (int i = 0; i < lista.Count(); ++i) {
        QString id;
        lista.At(i).LeggiValore(1, id);
        scelte.append({id, id});
    }
    return scelte;
}

QString IsoOggi()
{
    // Computed at each call and not stored, so a server left running past midnight offers the new
    // date in its links.
    return CDate::ToIsoDate(CDate::Oggi());
}

} // namespace

QString HttpRequestMapperV1::escapeHtml(const QString &testo)
{
    // toHtmlEscaped handles the angle brackets, the ampersand and the double quote but leaves the
    // single quote alone. It is replaced afterwards, because doing it first would turn the "&" of
    // "&#39;" into "&amp;". The result fits both element text and quoted attributes.
    QString risultato = testo.toHtmlEscaped();
    return risultato.replace(QLatin1Char('\''), QLatin1String("&#39;"));
}

QString HttpRequestMapperV1::helpUrl()
{
    // The topic name contains the API version, so each version of the interface opens its own help
    // page. The result is a complete URL and must not go through link(), which would put the local
    // version prefix in front of it.
    return KorvelPortal::topicUrl(QStringLiteral("webserver%1").arg(QLatin1String(ApiVersion)),
                                  QString())
        .toString(QUrl::FullyEncoded);
}

QString HttpRequestMapperV1::htmlPage(const QString &titolo, const QString &corpo, bool menu)
{
    // The title comes in as plain text and is escaped once, for use in both the title element and
    // the heading. The body is the opposite: it is inserted as it is, so callers must have escaped
    // whatever they put into it.
    const QString titoloHtml = escapeHtml(titolo);
    // Both values go into one arg() call, which fills the markers in a single pass. With two
    // chained calls, a document name containing "%2" would be taken for the second marker and
    // swallow the version.
    QString pagina =
        QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"en\"><head>"
                       "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\" />"
                       "<title>%1 | Korvel Webserver (API %2)</title>")
            .arg(titoloHtml, QLatin1String(ApiVersion));
    pagina += QStringLiteral("<style type=\"text/css\">"
                             "input, textarea {font-family: courier; font-size: inherit;} \n"
                             "table {border-collapse:collapse;} \n"
                             "table, th, td {border: 1px solid black;} \n"
                             "pre {background: #ddd; border: 1px solid #aaa; padding: 0.75em "
                             "1.5em;} \n"
                             "</style></head><body>");
    // Without the menu the heading is left out too, so a page asked for without navigation holds
    // nothing but the body. The title element is written in either case.
    if (menu) {
        pagina += QStringLiteral("<p>");
        // Paths relative to the API version, which link() adds. The application page carries
        // "navigation=true" so that it opens with its forms.
        const std::pair<const char *, const char *> voci[] = {
            {"/", "Documents"},
            {"/script", "Scripts"},
            {"/appdata", "WebApp Data"},
            {"/application?navigation=true", "Application Info"},
            {"/settings", "Settings"},
        };
        // Each entry ends with a bar, so the Help link that follows needs none of its own.
        for (const auto &voce : voci)
            pagina += link(QLatin1String(voce.first), QLatin1String(voce.second)) + kBarra;
        // Written by hand instead of with link(), because the help address is absolute. It still
        // has to be escaped for the attribute, as a query in it may contain "&".
        pagina += QStringLiteral("<a href=\"%1\">Help</a>").arg(escapeHtml(helpUrl()));
        pagina += QStringLiteral("</p><h1>") + titoloHtml + QStringLiteral("</h1>");
    }
    pagina += corpo;
    pagina += QStringLiteral("</body></html>");
    return pagina;
}

QString HttpRequestMapperV1::link(const QString &url, const QString &testo)
{
    // The three values must go in with one arg() call. Encoded URLs contain sequences such as
    // "%2F", and in chained calls the "%2" in it would be read as a marker, so that the link text
    // would end up inside the address. URL and text are escaped here, so callers pass both
    // unescaped.
    return QStringLiteral("<a href=\"/%1%2\">%3</a>")
        .arg(QLatin1String(ApiVersion), escapeHtml(url), escapeHtml(testo));
}

QString HttpRequestMapperV1::anchorLink(const QString &url, const QString &ancora)
{
    // The escaped text serves three times: as the id of the element, as the fragment of its own
    // address and as the visible text. Clicking the link therefore leaves the page positioned on
    // this entry, and other links can jump to it by the same name.
    const QString testo = escapeHtml(ancora);
    return QStringLiteral("<a id=\"%3\" href=\"/%1%2#%3\">%3</a>")
        .arg(QLatin1String(ApiVersion), escapeHtml(url), testo);
}

QString HttpRequestMapperV1::htmlLinkList(const QString &etichetta, const QStringList &testi)
{
    // Label and entries are joined as HTML without escaping, so an entry may be a finished link,
    // as in info(). An empty list gives the label followed by a single bar.
    QString testo =
        QStringLiteral("<p><strong>") + etichetta + QStringLiteral(": </strong>") + kBarra;
    for (const QString &voce : testi)
        testo += voce + kBarra;
    return testo + QStringLiteral("</p>");
}

QString HttpRequestMapperV1::urlKeepPath(const QString &url, int n, bool conQuery)
{
    // Keeps the first n path segments. "/doc/a/table/T?view=v" with n = 2 becomes "/doc/a?view=v"
    // with the query and "/doc/a" without it. A path with fewer segments stays whole. The fragment
    // is dropped in both cases, since it named a place on the old page.
    QUrl risultato = Url(url);
    SetSegmenti(risultato, Segmenti(risultato).mid(0, n));
    // A null string removes the query altogether, whereas an empty one that is not null would
    // leave a bare "?" at the end of the URL. The same goes for the fragment below.
    if (!conQuery)
        risultato.setQuery(QString());
    risultato.setFragment(QString());
    return Testo(risultato.adjusted(conQuery ? QUrl::None : QUrl::RemoveQuery));
}

QString HttpRequestMapperV1::urlSetPathItem(const QString &url, int n, const QString &valore)
{
    // n counts from zero, so in "/doc/a/table/T" the table name has index 3. Segments after n, the
    // query and the fragment stay as they were; callers that want the rest of the path gone cut it
    // with urlKeepPath first. n must not be negative.
    QUrl risultato = Url(url);
    QStringList segmenti = Segmenti(risultato);
    // A path that is too short is filled with empty segments up to index n, so the assignment
    // below stays within the list. Setting index 3 of "/doc/a" to "X" gives "/doc/a//X".
    while (segmenti.size() <= n)
        segmenti.append(QString());
    segmenti[n] = valore;
    SetSegmenti(risultato, segmenti);
    return Testo(risultato);
}

QString HttpRequestMapperV1::urlWithoutQuery(const QString &url)
{
    // Leaves the path as the base to which further segments can be appended, as the example link
    // in info() does. With a query still present, the appended text would become part of the
    // query.
    return Testo(Url(url).adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment));
}

QString HttpRequestMapperV1::urlRemoveQueryItem(const QString &url, const QString &nome)
{
    // When no item has this name, the other items stay as they are. QUrlQuery::removeQueryItem
    // takes away the first item of that name, so a second one with the same name remains.
    QUrl risultato = Url(url);
    QUrlQuery query(risultato);
    query.removeQueryItem(nome);
    // Once the last item is gone the query itself is removed, so "/doc/a?view=v" without "view"
    // becomes "/doc/a" and not "/doc/a?".
    if (query.isEmpty())
        risultato.setQuery(QString());
    else
        risultato.setQuery(query);
    return Testo(risultato.adjusted(query.isEmpty() ? QUrl::RemoveQuery : QUrl::None));
}

QString
HttpRequestMapperV1::urlSetQueryItem(const QString &url, const QString &nome, const QString &valore)
{
    QUrl risultato = Url(url);
    QUrlQuery query(risultato);
    // Removing the old item first makes this a replacement and not an addition. The new item goes
    // to the end: setting "period" to "Q2" in "?period=Q1&view=v" gives "?view=v&period=Q2".
    query.removeQueryItem(nome);
    // QUrlQuery takes "%" followed by two hex digits as text that is already encoded. Encoding the
    // sign beforehand keeps it literal: the value "a%20b" travels as "a%2520b" and is read back as
    // "a%20b", not as "a b". Callers must therefore pass plain, unencoded values.
    query.addQueryItem(nome, QString(valore).replace(QLatin1Char('%'), QLatin1String("%25")));
    risultato.setQuery(query);
    return Testo(risultato);
}

QString HttpRequestMapperV1::urlReplacePathItem2(const QString &url, const QString &valore)
{
    // The path is cut before the segment is set, so whatever followed the old content word
    // disappears while the query stays. "/doc/a/vatcard/V1?period=Q1" with "journal" becomes
    // "/doc/a/journal?period=Q1".
    return urlSetPathItem(urlKeepPath(url, 2, true), 2, valore);
}

QString HttpRequestMapperV1::urlReplacePathItem3(const QString &url, const QString &valore)
{
    // Same scheme one level deeper: "/doc/a/vatbalance/V1/amount" with "V2" becomes
    // "/doc/a/vatbalance/V2". The value name after the code is dropped, so the link leads to the
    // page of the new code.
    return urlSetPathItem(urlKeepPath(url, 3, true), 3, valore);
}

QString HttpRequestMapperV1::contentNavigation(KorCartella *cartella,
                                               const QString &corrente,
                                               const QString &url)
{
    // Navigation forms are concatenated straight into the page body, so a form that does not apply
    // is an empty string and callers need no test of their own.
    if (!cartella)
        return QString();
    const ContBase *conta = contabilita(cartella);
    // A document may have accounting without a VAT codes table. The flag is true only when both
    // are present, so testing it alone is enough further down.
    const bool iva = conta && cartella->GetDataUnit(ContBase::ID_TAB_CODICIIVA);
    // The values are the words that follow the document name in the path, and handlers pass the
    // same words as the current choice. "apps/charts.html" contains a slash, so it takes up two
    // path levels although it is set as one segment.
    QVector<Scelta> scelte = {{QStringLiteral("Charts"), QStringLiteral("apps/charts.html")},
                              {QStringLiteral("Dashboard"), QStringLiteral("apps/dashboard.html")},
                              {QStringLiteral("Info"), QStringLiteral("info")},
                              {QStringLiteral("Tables"), QStringLiteral("table")}};
    if (conta) {
        scelte += {{QStringLiteral("Account Card"), QStringLiteral("accountcard")},
                   {QStringLiteral("Budget Card"), QStringLiteral("budgetcard")},
                   {QStringLiteral("Projection Card"), QStringLiteral("projectioncard")},
                   {QStringLiteral("Balances"), QStringLiteral("balance")},
                   {QStringLiteral("Budget"), QStringLiteral("budget")},
                   {QStringLiteral("Projection"), QStringLiteral("projection")}};
        // The VAT entries stand between the projection and the journal, so the list is built in
        // steps: the order of the choices is the order on the page.
        if (iva)
            scelte += {{QStringLiteral("Vat Card"), QStringLiteral("vatcard")},
                       {QStringLiteral("Vat Balances"), QStringLiteral("vatbalance")},
                       {QStringLiteral("Vat Budget"), QStringLiteral("vatbudget")},
                       {QStringLiteral("Vat Projection"), QStringLiteral("vatprojection")}};
        scelte += {{QStringLiteral("Journal"), QStringLiteral("journal")},
                   {QStringLiteral("Report"), QStringLiteral("accreport")}};
    }
    if (iva)
        scelte += {QStringLiteral("Vat Report"), QStringLiteral("vatreport")};
    if (conta) {
        scelte += {{QStringLiteral("Period"), QStringLiteral("period")},
                   {QStringLiteral("Account Description"), QStringLiteral("accountdescription")},
                   {QStringLiteral("Vat Description"), QStringLiteral("vatdescription")},
                   {QStringLiteral("Account interest"), QStringLiteral("interest")},
                   {QStringLiteral("Budget interest"), QStringLiteral("budgetinterest")},
                   {QStringLiteral("Tables list"), QStringLiteral("tablenames")},
                   {QStringLiteral("Accounts list"), QStringLiteral("accounts")},
                   {QStringLiteral("Groups list"), QStringLiteral("groups")},
                   {QStringLiteral("Segments list"), QStringLiteral("segments")}};
        if (iva)
            scelte += {QStringLiteral("Vat codes list"), QStringLiteral("vatcodes")};
    }
    scelte += {{QStringLiteral("Previous Years"), QStringLiteral("previous")},
               {QStringLiteral("Messages"), QStringLiteral("messages")}};
    // The links keep the query of the URL they are given. A caller that does not want the current
    // parameters carried over to other contents passes a URL already cut without its query, as
    // vatBalance does.
    return ModuloValore(
        QStringLiteral("<p><strong>Content: </strong>"),
        scelte,
        corrente,
        [&url](const QString &valore) { return ConNavigazione(urlReplacePathItem2(url, valore)); },
        Separatori::Incorniciato);
}

QString HttpRequestMapperV1::tablesNavigation(KorCartella *cartella,
                                              const QString &corrente,
                                              const QString &modello)
{
    if (!cartella)
        return QString();
    QVector<Scelta> scelte;
    // Hidden tables are skipped. The label is the table's display name, while the link and the
    // comparison use the XML name, so the current table has to be given by its XML name.
    for (KDTabDati *tabella : cartella->GetListaDataUnit(false, false)) {
        if (tabella->IsVisibile())
            scelte.append({tabella->GetNome(), tabella->GetNomeXml()});
    }
    const auto url = DaModello(modello);
    // The query is cut after the table name has been filled in, so the view or column choice of
    // one table is not applied to the next. Navigation is then added back, as it was part of the
    // query just removed.
    return ModuloValore(
        QStringLiteral("<p><strong>Tables: </strong>"),
        scelte,
        corrente,
        [&url](const QString &valore) { return ConNavigazione(urlWithoutQuery(url(valore))); },
        Separatori::Incorniciato);
}

QString HttpRequestMapperV1::accountsNavigation(KorCartella *cartella,
                                                const QString &corrente,
                                                const QString &modello)
{
    ContBase *conta = contabilita(cartella);
    if (!conta)
        return QString();
    // Accounts and cost centres are switched on explicitly; the other settings of the filter keep
    // their defaults. The same filter and the same list object serve both tables, so the form
    // below is built from a single list.
    FiltroListaConti filtro;
    filtro.IncludiConti();
    filtro.IncludiCentriCosto();
    ListaConti lista;
    lista.CreaListaConti(conta->GetTabellaConti(ContBase::ID_TAB_CONTI), filtro);
    lista.CreaListaConti(conta->GetTabellaConti(ContBase::ID_TAB_CATEGORIE), filtro);
    return ModuloValore(QStringLiteral("<p><strong>Accounts: </strong>"),
                        Elenco(lista.lista),
                        corrente,
                        DaModello(modello),
                        Separatori::Finale);
}

QString HttpRequestMapperV1::groupsNavigation(KorCartella *cartella,
                                              const QString &corrente,
                                              const QString &modello)
{
    ContBase *conta = contabilita(cartella);
    if (!conta)
        return QString();
    // The filter is left at its defaults, and both group tables go through the same list object
    // before the form is built.
    FiltroListaConti flags;
    ListaConti lista;
    lista.CreaListaGruppi(conta->GetTabellaConti(ContBase::ID_TAB_CONTI), flags, false);
    lista.CreaListaGruppi(conta->GetTabellaConti(ContBase::ID_TAB_CATEGORIE), flags, true);
    return ModuloValore(QStringLiteral("<p><strong>Groups: </strong>"),
                        Elenco(lista.lista),
                        corrente,
                        DaModello(modello),
                        Separatori::Finale);
}

QString HttpRequestMapperV1::bclassNavigation(KorCartella *cartella,
                                              const QString &corrente,
                                              const QString &modello)
{
    if (!contabilita(cartella))
        return QString();
    // Fixed choices that do not depend on the contents of the document. A bar joins several
    // classes into one value, and the comparison is on the text: "1|2" marks "A+L" as current,
    // while "2|1" selects no choice and leaves them all as links.
    const QVector<Scelta> scelte = {
        {QStringLiteral("Assets"), QStringLiteral("1")},
        {QStringLiteral("Liabilities"), QStringLiteral("2")},
        {QStringLiteral("A+L"), QStringLiteral("1|2")},
        {QStringLiteral("Expenses"), QStringLiteral("3")},
        {QStringLiteral("Revenues"), QStringLiteral("4")},
        {QStringLiteral("E+R"), QStringLiteral("3|4")},
        {QStringLiteral("A+L+E+R"), QStringLiteral("1|2|3|4")},
        {QStringLiteral("Off Bal. Assets"), QStringLiteral("5")},
        {QStringLiteral("Off Bal. Liabilities"), QStringLiteral("6")},
        {QStringLiteral("7"), QStringLiteral("7")},
        {QStringLiteral("8"), QStringLiteral("8")},
        {QStringLiteral("9"), QStringLiteral("9")},
    };
    return ModuloValore(QStringLiteral("<p><strong>BClass: </strong>"),
                        scelte,
                        corrente,
                        DaModello(modello),
                        Separatori::Iniziale);
}

QString HttpRequestMapperV1::segmentsNavigation(KorCartella *cartella,
                                                const QString &corrente,
                                                const QString &modello)
{
    ContBase *conta = contabilita(cartella);
    if (!conta)
        return QString();
    FiltroListaConti filtro;
    // Limits the list to this one account type, in place of the two calls by which
    // accountsNavigation selects accounts and cost centres. The rest follows the same steps as
    // there.
    filtro.tipiConto = {5};
    ListaConti lista;
    lista.CreaListaConti(conta->GetTabellaConti(ContBase::ID_TAB_CONTI), filtro);
    lista.CreaListaConti(conta->GetTabellaConti(ContBase::ID_TAB_CATEGORIE), filtro);
    return ModuloValore(QStringLiteral("<p><strong>Segments: </strong>"),
                        Elenco(lista.lista),
                        corrente,
                        DaModello(modello),
                        Separatori::Finale);
}

QString HttpRequestMapperV1::vatCodesNavigation(KorCartella *cartella,
                                                const QString &corrente,
                                                const QString &modello)
{
    if (!contabilita(cartella))
        return QString();
    // The same column number by which vatDescription looks up a code. The two must stay equal,
    // otherwise the form would offer codes that the lookup does not find.
    constexpr int kColonnaCodice = 1011;
    constexpr int kColonnaDescrizione = 1012;
    ListaCodiciTabella lista;
    lista.CreaDaTabella(cartella->GetDataUnit(ContBase::ID_TAB_CODICIIVA),
                        kColonnaCodice,
                        kColonnaDescrizione,
                        QString());
    return ModuloValore(QStringLiteral("<p><strong>Vat codes: </strong>"),
                        Elenco(lista.lista),
                        corrente,
                        DaModello(modello),
                        Separatori::Finale);
}

QString
HttpRequestMapperV1::recheckNavigation(KorCartella *cartella, bool corrente, const QString &url)
{
    if (!contabilita(cartella))
        return QString();
    const QVector<Scelta> scelte = {{QStringLiteral("No"), QString()},
                                    {QStringLiteral("Yes"), QStringLiteral("true")}};
    // Uses Modulo directly because the current state is a bool and not a value. The comparison
    // works as an exclusive or: with corrente false, "No" has an empty value and true != false
    // marks it; with corrente true, "No" gives true != true and "Yes" gives false != true, so
    // "Yes" is marked.
    return Modulo(
        QStringLiteral("<p><strong>Recheck accounting: </strong>"),
        scelte,
        [corrente](const Scelta &scelta) { return scelta.valore.isEmpty() != corrente; },
        [&url](const Scelta &scelta) {
            // "No" has an empty value, so its link removes "recheck" from the query instead of
            // setting it to some false value.
            return ConQuery(url, QStringLiteral("recheck"))(scelta.valore);
        },
        Separatori::Incorniciato);
}

QString HttpRequestMapperV1::rateNavigation(const QString &corrente, const QString &url)
{
    // Needs no document, since the choices are fixed. The comparison is on text, so "10" is marked
    // as current but "10.0" is not, and with no rate given both choices are links.
    const QVector<Scelta> scelte = {{QStringLiteral("Debit 10%"), QStringLiteral("10")},
                                    {QStringLiteral("Credit -10%"), QStringLiteral("-10")}};
    return ModuloValore(QStringLiteral("<p><strong>Interest rate: </strong>"),
                        scelte,
                        corrente,
                        ConQuery(url, QStringLiteral("rate")),
                        Separatori::Iniziale);
}

namespace {

// The label for May is a parameter because the forms differ in it; the values M1 to M12 are the
// same for all of them, and it is the values that go into the URL.
QVector<Scelta> Mesi(const char *maggio)
{
    return {{QStringLiteral("Jan"), QStringLiteral("M1")},
            {QStringLiteral("Feb"), QStringLiteral("M2")},
            {QStringLiteral("Mar"), QStringLiteral("M3")},
            {QStringLiteral("Apr"), QStringLiteral("M4")},
            {QLatin1String(maggio), QStringLiteral("M5")},
            {QStringLiteral("Jun"), QStringLiteral("M6")},
            {QStringLiteral("Jul"), QStringLiteral("M7")},
            {QStringLiteral("Aug"), QStringLiteral("M8")},
            {QStringLiteral("Sep"), QStringLiteral("M9")},
            {QStringLiteral("Oct"), QStringLiteral("M10")},
            {QStringLiteral("Nov"), QStringLiteral("M11")},
            {QStringLiteral("Dic"), QStringLiteral("M12")}};
}

// Shared by the three period forms below, so a change to a value here alters the links of all of
// them.
const QVector<Scelta> kTrimestri = {{QStringLiteral("1.Quartal"), QStringLiteral("Q1")},
                                    {QStringLiteral("2.Quartal"), QStringLiteral("Q2")},
                                    {QStringLiteral("3.Quartal"), QStringLiteral("Q3")},
                                    {QStringLiteral("4.Quartal"), QStringLiteral("Q4")}};
const QVector<Scelta> kSemestri = {{QStringLiteral("1.Semester"), QStringLiteral("S1")},
                                   {QStringLiteral("2.Semester"), QStringLiteral("S2")}};

QString Ytd(const ContBase *conta)
{
    // Start of the accounting period up to today, as two ISO dates joined by a slash, for example
    // "2024-01-01/2024-05-15". Since today's date is part of the value, a link followed the day
    // before still selects its own dates but no longer matches this choice as the current one. The
    // pointer must not be null.
    return CDate::ToIsoDate(conta->GetInizioPeriodo(QString())) + QLatin1Char('/') + IsoOggi();
}

} // namespace

QString HttpRequestMapperV1::periodNavigation(KorCartella *cartella,
                                              const QString &corrente,
                                              const QString &url)
{
    const ContBase *conta = contabilita(cartella);
    if (!conta)
        return QString();
    // The empty value makes "All" remove the period from the query, and it is also what marks
    // "All" as current when the request has no period.
    QVector<Scelta> scelte = {{QStringLiteral("All"), QString()}};
    scelte += Mesi("Maj");
    scelte += kTrimestri;
    scelte += kSemestri;
    scelte += {QStringLiteral("YTD"), Ytd(conta)};
    return ModuloValore(QStringLiteral("<p><strong>Period: </strong>"),
                        scelte,
                        corrente,
                        ConQuery(url, QStringLiteral("period")),
                        Separatori::Incorniciato);
}

QString HttpRequestMapperV1::periodsNavigation(KorCartella *cartella,
                                               const QString &corrente,
                                               const QString &url)
{
    const ContBase *conta = contabilita(cartella);
    if (!conta)
        return QString();
    // Form for pages that accept several periods at once, such as vatBalance. It adds the combined
    // choices to those of periodNavigation, which serves the pages that read a single period.
    QVector<Scelta> scelte = {{QStringLiteral("All"), QString()}};
    scelte += Mesi("Maj");
    // The combined choices are comma-separated lists: here twelve months plus "ALL", thirteen
    // entries in one parameter. The comparison is with the whole text, so "M1,M2" typed by hand
    // matches no choice.
    scelte += {QStringLiteral("All Months"),
               QStringLiteral("M1,M2,M3,M4,M5,M6,M7,M8,M9,M10,M11,M12,ALL")};
    scelte += kTrimestri;
    scelte += {QStringLiteral("All Quartals"), QStringLiteral("Q1,Q2,Q3,Q4,ALL")};
    scelte += kSemestri;
    scelte += {QStringLiteral("All Semesters"), QStringLiteral("S1,S2,ALL")};
    scelte += {QStringLiteral("YTD"), Ytd(conta)};
    return ModuloValore(QStringLiteral("<p><strong>Period: </strong>"),
                        scelte,
                        corrente,
                        ConQuery(url, QStringLiteral("period")),
                        Separatori::Incorniciato);
}

QString HttpRequestMapperV1::projectionStartNavigation(KorCartella *cartella,
                                                       const QString &corrente,
                                                       const QString &url)
{
    const ContBase *conta = contabilita(cartella);
    if (!conta)
        return QString();
    // Unlike the other period forms, this one has no choice with a fixed empty value for taking
    // the parameter out. "Today" carries the actual date, so the link keeps its meaning when
    // opened on a later day.
    QVector<Scelta> scelte = {{QStringLiteral("Today"), IsoOggi()}};
    scelte += Mesi("May");
    scelte += kTrimestri;
    scelte += kSemestri;
    scelte += {{QStringLiteral("Start"), conta->GetInizioPeriodo(QString())},
               {QStringLiteral("End"), conta->GetFinePeriodo(QString())}};
    return ModuloValore(QStringLiteral("<p><strong>Projection start: </strong>"),
                        scelte,
                        corrente,
                        ConQuery(url, QStringLiteral("projectionstart")),
                        Separatori::Incorniciato);
}

QString HttpRequestMapperV1::subdivisionNavigation(KorCartella *cartella,
                                                   const QString &corrente,
                                                   const QString &url)
{
    if (!contabilita(cartella))
        return QString();
    // accReport turns these letters into the number of months per column: M is 1, Q is 3, S is 6
    // and Y is 12. A letter added here needs its own case there, otherwise it falls into the
    // default of 3. "None" removes the parameter.
    const QVector<Scelta> scelte = {{QStringLiteral("None"), QString()},
                                    {QStringLiteral("Month"), QStringLiteral("M")},
                                    {QStringLiteral("Quarter"), QStringLiteral("Q")},
                                    {QStringLiteral("Semester"), QStringLiteral("S")},
                                    {QStringLiteral("Year"), QStringLiteral("Y")}};
    return ModuloValore(QStringLiteral("<p><strong>Subdivision: </strong>"),
                        scelte,
                        corrente,
                        ConQuery(url, QStringLiteral("subdivision")),
                        Separatori::Incorniciato);
}

QStringList HttpRequestMapperV1::journalBaseColumns(KorCartella *cartella)
{
    // Columns by XML name, in the order they are to appear. A document without currencies and VAT
    // gets 10 columns, currencies insert 4 before the amounts, and VAT appends 2, so with both
    // there are 16.
    QStringList colonne = {QStringLiteral("Date"),
                           QStringLiteral("Doc"),
                           QStringLiteral("Description"),
                           QStringLiteral("JAccountID"),
                           QStringLiteral("JContraAccount"),
                           QStringLiteral("JValueOrigin"),
                           QStringLiteral("JOperationType")};
    // A null document is allowed and gives the ten basic columns. The file type is asked of a real
    // document only, and the tests below repeat the check so that a default-constructed type adds
    // no columns.
    const TipoFileApp tipo = cartella ? GetTipoFileCartella(cartella) : TipoFileApp();
    if (cartella && tipo.IsConValuta())
        colonne += {QStringLiteral("JAccountCurrency"),
                    QStringLiteral("JDebitCurrency"),
                    QStringLiteral("JCreditCurrency"),
                    QStringLiteral("JBalanceCurrency")};
    colonne += {QStringLiteral("JDebit"), QStringLiteral("JCredit"), QStringLiteral("JBalance")};
    if (cartella && tipo.IsConIva())
        colonne += {QStringLiteral("JVatCodeWithoutSign"), QStringLiteral("JVatTaxable")};
    return colonne;
}

QString HttpRequestMapperV1::journalColumnsNavigation(KorCartella *cartella,
                                                      const QString &corrente,
                                                      const QString &url)
{
    // There is no test for a null document because journalBaseColumns copes with one. "Base"
    // carries the complete column list, joined with commas, as its value; it shows as current only
    // if the request has the same columns in the same order.
    const QVector<Scelta> scelte = {
        {QStringLiteral("All"), QString()},
        {QStringLiteral("Base"), journalBaseColumns(cartella).join(QLatin1Char(','))}};
    return ModuloValore(QStringLiteral("<p><strong>View: </strong>"),
                        scelte,
                        corrente,
                        ConQuery(url, QStringLiteral("columns")),
                        Separatori::Incorniciato);
}

QString HttpRequestMapperV1::viewsNavigation(KDTabDati *tabella,
                                             const QString &corrente,
                                             const QString &url)
{
    if (!tabella)
        return QString();
    // "All columns" removes the "view" item. Hidden views are left out, and as with tables the
    // label is the display name while the link carries the XML name.
    QVector<Scelta> scelte = {{QStringLiteral("All columns"), QString()}};
    for (const Vista &vista : tabella->GetListaViste().GetViste()) {
        if (vista.IsVisible())
            scelte.append({vista.GetNomeVista(), vista.GetNomeVistaXML()});
    }
    return ModuloValore(
        QStringLiteral("<p><strong>Views: </strong>"),
        scelte,
        corrente,
        [&url](const QString &valore) {
            // Two steps on the query: first the view is set or removed, then "navigation" is put
            // in again, so the forms are still there on the page of the new view.
            return ConNavigazione(ConQuery(url, QStringLiteral("view"))(valore));
        },
        Separatori::Incorniciato);
}

QString HttpRequestMapperV1::rowListsNavigation(KDTabDati *tabella,
                                                const QString &corrente,
                                                const QString &url)
{
    if (!tabella)
        return QString();
    const QList<int> liste = tabella->GetListeIds();
    // With a single list there is nothing to choose, so the form is left out.
    if (liste.size() <= 1)
        return QString();
    QVector<Scelta> scelte;
    for (int id : liste) {
        // The name is used as the value in the path just as it is; the camel-cased form is for
        // display only. Changing the value as well would break the comparison with the base list
        // below.
        const QString nome = ScriptTabellaCore::NomeLista(tabella, id);
        scelte.append({CStringTesto::GetCamelCasedString(nome), nome});
    }
    const QString base = ScriptTabellaCore::NomeLista(tabella, RigaList::IdListaBase);
    return ModuloValore(
        QStringLiteral("<p><strong>Row lists: </strong>"),
        scelte,
        corrente,
        [&url, &base](const QString &valore) {
            // The base list has no path of its own, so its link cuts back to the table:
            // "/doc/a/table/T/rowlist/L" becomes "/doc/a/table/T". Any other list sets index 4 to
            // "rowlist" and index 5 to its name. The query is kept in both cases.
            const QString destinazione =
                valore == base
                    ? urlKeepPath(url, 4, true)
                    : urlSetPathItem(urlSetPathItem(url, 4, QStringLiteral("rowlist")), 5, valore);
            return ConNavigazione(destinazione);
        },
        Separatori::Incorniciato);
}

QString HttpRequestMapperV1::formatNavigation(const QString &url)
{
    // Navigation is removed so that the links lead to the plain output, without forms around it.
    // JSON is requested on the same URL, so period, view and columns stay as chosen on the page.
    const QString senza = urlRemoveQueryItem(urlRemoveQueryItem(url, QStringLiteral("navigation")),
                                             QStringLiteral("dataformat"));
    return QStringLiteral("<p><strong>Format:  </strong>") + link(senza, QStringLiteral("Html"))
           + kBarra
           + link(urlSetQueryItem(senza, QStringLiteral("format"), QStringLiteral("json")),
                  QStringLiteral("JSON"))
           + QStringLiteral("</p>");
}

QString HttpRequestMapperV1::appDataTable() const
{
    // The lock is held until the table is complete, so file name, keys and values come from the
    // same state of the settings. A key cannot vanish between allKeys() and the reading of its
    // value through code that takes the same mutex.
    const QMutexLocker blocco(m_appDataMutex);
    QString testo = QStringLiteral("<p><b>Database file: </b>")
                    + escapeHtml(m_appDataSettings->fileName()) + QStringLiteral("</p>");
    testo += QStringLiteral("<table width=\"100%\"><tr><th>Id</td><th>Data</td><th></td></tr>");
    const QStringList chiavi = m_appDataSettings->allKeys();
    for (int i = 0; i < chiavi.size(); ++i) {
        const QString &chiave = chiavi.at(i);
        // The id of the following row becomes the fragment of this row's Delete link, since this
        // row's own anchor will be gone after the deletion. With keys a, b and c, deleting b
        // points to c and deleting c points to "__end__", the anchor in the closing row.
        const QString seguente =
            i + 1 < chiavi.size() ? chiavi.at(i + 1) : QStringLiteral("__end__");
        QString dati = m_appDataSettings->value(chiave, QString()).toString();
        // Only the display is affected: objects that parse are indented for reading, and the
        // stored text is not touched. Text that starts with a brace but does not parse is shown as
        // stored, and so are arrays, which start with a bracket.
        if (dati.trimmed().startsWith(QLatin1Char('{'))) {
            QJsonParseError errore;
            const QJsonDocument json = QJsonDocument::fromJson(dati.toUtf8(), &errore);
            if (errore.error == QJsonParseError::NoError)
                dati = QString::fromUtf8(json.toJson(QJsonDocument::Indented));
        }
        // Ids travel percent-encoded in paths and queries.
        const QString chiaveUrl = QString::fromLatin1(QUrl::toPercentEncoding(chiave));
        // QSettings keys may contain "/" for groups. Encoded, "grp/x" becomes "grp%2Fx" and stays
        // a single path segment; left as it is, it would be split into two. The following id gets
        // the same treatment because it is placed in a URL too.
        const QString seguenteUrl = QString::fromLatin1(QUrl::toPercentEncoding(seguente));
        // The anchor receives the encoded key for the address and the plain one as id and text.
        // Keys and data are escaped in anchorLink() and escapeHtml(), so markup inside a stored
        // value is shown as text.
        testo +=
            QStringLiteral("<tr><td>") + anchorLink(QStringLiteral("/appdata/") + chiaveUrl, chiave)
            + QStringLiteral("</td><td><pre>") + escapeHtml(dati)
            + QStringLiteral("</pre></td><td>")
            + link(QStringLiteral("/appdataform?appid=") + chiaveUrl, QStringLiteral("Edit"))
            + QStringLiteral("&nbsp&nbsp")
            + link(QStringLiteral("/appdataform?delete&appid=%1#%2").arg(chiaveUrl, seguenteUrl),
                   QStringLiteral("Delete"))
            + QStringLiteral("</td></tr>");
    }
    // Target of the Delete link of the last data row. With no keys stored, this is the one row
    // below the header, so new data can still be added.
    testo += QStringLiteral("<tr><td colspan=\"3\"><a id=\"__end__\"></a>")
             + link(QStringLiteral("/appdataform"), QStringLiteral("Add new"))
             + QStringLiteral("</td></tr></table>");
    return testo;
}
