#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tipocolonna.h"
#include "korapp/filtri/scriptobjects_table.h"
#include "korapp/filtri/scripttabellacore.h"
#include "korapp/httpserver/httprequestmapperv1.h"

#include <QStringList>

namespace {

void NonTrovato(HttpRispostaV1 &risposta, const QString &testo)
{
    risposta.setTesto(404, "not found", QByteArray(), testo);
}

QString NomiJson(const QStringList &nomi)
{
    QStringList testi;
    testi.reserve(nomi.size());
    for (const QString &nome : nomi)
        testi.append(HttpRequestMapperV1::jsonText(nome));
    return QLatin1Char('[') + testi.join(QLatin1Char(',')) + QLatin1Char(']');
}

// A row number as the address gives it: leading blanks and a sign, then
// digits up to the first other character; no digits read as 0.
int NumeroRiga(const QString &testo)
{
    int i = 0;
    while (i < testo.size() && testo.at(i).isSpace())
        ++i;
    bool negativo = false;
    if (i < testo.size() && (testo.at(i) == QLatin1Char('-') || testo.at(i) == QLatin1Char('+'))) {
        negativo = testo.at(i) == QLatin1Char('-');
        ++i;
    }
    qint64 valore = 0;
    for (; i < testo.size() && testo.at(i).isDigit(); ++i) {
        valore = valore * 10 + testo.at(i).digitValue();
        if (valore > std::numeric_limits<int>::max())
            valore = std::numeric_limits<int>::max();
    }
    return int(negativo ? -valore : valore);
}

// The table of the path item, null when the document holds no table of that
// XML name.
KDTabDati *Tabella(KorCartella *cartella, const QString &nome)
{
    return qobject_cast<KDTabDati *>(cartella->TrovaDataUnit(nome, false));
}

// What the table routes share: the document, the table and, for the row-list
// routes, the list, checked in that order.
struct Contesto
{
    HttpDocumentRef documento;
    KDTabDati *tabella = nullptr;
    int idLista = RigaList::IdListaBase;
};

bool Apri(HttpRequestMapperV1 &mapper,
          const HttpRichiestaV1 &request,
          bool conLista,
          Contesto &contesto,
          HttpRispostaV1 &risposta)
{
    contesto.documento = mapper.findDocument(HttpRequestMapperV1::docName(request));
    if (!contesto.documento) {
        NonTrovato(risposta,
                   QStringLiteral("404 File not found: '%1'").arg(contesto.documento.fileName()));
        return false;
    }
    const QString nomeTabella = HttpRequestMapperV1::pathItem(request, 4);
    contesto.tabella = Tabella(contesto.documento.cartella(), nomeTabella);
    if (!contesto.tabella) {
        NonTrovato(risposta, QStringLiteral("404 Table not found: '%1'").arg(nomeTabella));
        return false;
    }
    if (conLista) {
        const QString nomeLista = HttpRequestMapperV1::pathItem(request, 6);
        contesto.idLista = ScriptTabellaCore::IdLista(contesto.tabella, nomeLista);
        if (contesto.idLista <= 0 || !contesto.tabella->ListaEsiste(contesto.idLista)) {
            NonTrovato(risposta, QStringLiteral("404 Row list not found: '%1'").arg(nomeLista));
            return false;
        }
    }
    return true;
}

int TrovaInLista(const RigaList *righe,
                 KDTabDati *tabella,
                 bool principale,
                 const QString &indirizzo,
                 QString &errore)
{
    int indice = -1;
    if (!indirizzo.contains(QLatin1Char('='))) {
        indice = NumeroRiga(indirizzo) - 1;
    } else {
        const QStringList parti = indirizzo.split(QLatin1Char('='));
        const int ncd = tabella->TrovaNcdDaNomeXml(parti.at(0));
        const QString valore = parti.at(1);
        if (ncd >= 0) {
            int trovata = -1;
            // In the main list an empty value finds no row.
            if (principale) {
                if (!valore.isEmpty() && tabella->TrovaRiga(ncd, valore, trovata))
                    indice = trovata;
            } else if (righe->TrovaRiga(ncd, valore, trovata)) {
                indice = trovata;
            }
        }
    }
    if (indice < 0 || indice >= righe->Count()) {
        errore = QStringLiteral("Row not found: '%1'").arg(indirizzo);
        return -1;
    }
    return indice;
}

} // namespace

QString HttpRequestMapperV1::htmlTableElement(const QString &documento)
{
    static const QString kInizio = QStringLiteral("<table>");
    static const QString kFine = QStringLiteral("</table>");
    const int inizio = documento.indexOf(kInizio);
    const int fine = documento.lastIndexOf(kFine);
    if (inizio < 0 || fine < inizio)
        return documento;
    return documento.mid(inizio, fine + kFine.size() - inizio);
}

int HttpRequestMapperV1::findRow(KDTabDati *tabella, const QString &indirizzo, QString &errore)
{
    if (!tabella) {
        errore = QStringLiteral("Table not found");
        return -1;
    }
    return TrovaInLista(&tabella->GetRighe(), tabella, true, indirizzo, errore);
}

int HttpRequestMapperV1::findRowListRow(KDTabDati *tabella,
                                        int idLista,
                                        const QString &indirizzo,
                                        QString &errore)
{
    if (!tabella) {
        errore = QStringLiteral("Table not found");
        return -1;
    }
    if (!tabella->ListaEsiste(idLista)) {
        errore = QStringLiteral("Row list not found: '%1'").arg(idLista);
        return -1;
    }
    if (idLista == RigaList::IdListaBase)
        return findRow(tabella, indirizzo, errore);
    return TrovaInLista(&tabella->GetRigaList(idLista), tabella, false, indirizzo, errore);
}

HttpRispostaV1 HttpRequestMapperV1::tableNames(const HttpRichiestaV1 &request)
{
    HttpRispostaV1 risposta;
    const HttpDocumentRef documento = requestDocument(request, risposta, "not found");
    if (!documento)
        return risposta;
    QStringList nomi;
    for (KDTabDati *tabella : documento.cartella()->GetListaDataUnit(false, false)) {
        if (tabella->IsVisibile())
            nomi.append(tabella->GetNomeXml());
    }
    risposta.setTesto(200, "ok", HttpContentType::Json, NomiJson(nomi));
    return risposta;
}

HttpRispostaV1 HttpRequestMapperV1::tableRowCount(const HttpRichiestaV1 &request)
{
    HttpRispostaV1 risposta;
    Contesto c;
    if (Apri(*this, request, false, c, risposta))
        risposta.setTesto(200,
                          "ok",
                          HttpContentType::Json,
                          QString::number(c.tabella->GetNumeroRighe(RigaList::IdListaBase)));
    return risposta;
}

HttpRispostaV1 HttpRequestMapperV1::rowListRowCount(const HttpRichiestaV1 &request)
{
    HttpRispostaV1 risposta;
    Contesto c;
    if (Apri(*this, request, true, c, risposta))
        risposta.setTesto(200,
                          "ok",
                          HttpContentType::Json,
                          QString::number(c.tabella->GetNumeroRighe(c.idLista)));
    return risposta;
}

HttpRispostaV1 HttpRequestMapperV1::tableColumnNames(const HttpRichiestaV1 &request)
{
    HttpRispostaV1 risposta;
    Contesto c;
    if (!Apri(*this, request, false, c, risposta))
        return risposta;
    QStringList nomi;
    for (const TipoColonna &colonna : c.tabella->GetListaViste().GetCampi().GetColonne())
        nomi.append(colonna.GetNomeCampoXML());
    risposta.setTesto(200, "ok", HttpContentType::Json, NomiJson(nomi));
    return risposta;
}

HttpRispostaV1 HttpRequestMapperV1::rowListNames(const HttpRichiestaV1 &request)
{
    HttpRispostaV1 risposta;
    Contesto c;
    if (!Apri(*this, request, false, c, risposta))
        return risposta;
    QList<int> ids = c.tabella->GetListeIds();
    std::sort(ids.begin(), ids.end());
    QStringList nomi{ScriptTabellaCore::NomeLista(c.tabella, RigaList::IdListaBase)};
    for (int id : ids) {
        if (id != RigaList::IdListaBase)
            nomi.append(ScriptTabellaCore::NomeLista(c.tabella, id));
    }
    risposta.setTesto(200, "ok", HttpContentType::Json, NomiJson(nomi));
    return risposta;
}

namespace {

HttpRispostaV1 Cella(HttpRequestMapperV1 &mapper, const HttpRichiestaV1 &request, bool conLista)
{
    HttpRispostaV1 risposta;
    Contesto c;
    if (!Apri(mapper, request, conLista, c, risposta))
        return risposta;
    const QString colonna = HttpRequestMapperV1::pathItem(request, conLista ? 10 : 8);
    const int ncd = c.tabella->TrovaNcdDaNomeXml(colonna);
    if (ncd < 0) {
        NonTrovato(risposta, QStringLiteral("404 Column not found: '%1'").arg(colonna));
        return risposta;
    }
    const QString indirizzo = HttpRequestMapperV1::pathItem(request, conLista ? 8 : 6);
    QString errore;
    const int riga = HttpRequestMapperV1::findRowListRow(c.tabella, c.idLista, indirizzo, errore);
    if (riga < 0) {
        NonTrovato(risposta, QStringLiteral("404 %1").arg(errore));
        return risposta;
    }
    QString testo;
    ScriptTabellaCore::TestoCella(c.tabella, c.idLista, riga, ncd, true, testo);
    risposta.setTesto(200, "ok", HttpContentType::Testo, testo);
    return risposta;
}

} // namespace

HttpRispostaV1 HttpRequestMapperV1::tableCell(const HttpRichiestaV1 &request)
{
    return Cella(*this, request, false);
}

HttpRispostaV1 HttpRequestMapperV1::rowListCell(const HttpRichiestaV1 &request)
{
    return Cella(*this, request, true);
}

HttpRispostaV1 HttpRequestMapperV1::table(const HttpRichiestaV1 &request)
{
    HttpRispostaV1 risposta;
    const QString nomeTabella = pathItem(request, 4);
    Contesto c;
    if (nomeTabella.isEmpty()) {
        // The bare table route: no table, no error.
        c.documento = findDocument(docName(request));
        if (!c.documento) {
            NonTrovato(risposta,
                       QStringLiteral("404 File not found: '%1'").arg(c.documento.fileName()));
            return risposta;
        }
    } else if (!Apri(*this, request, false, c, risposta)) {
        return risposta;
    }

    if (formatParam(request) == QLatin1String("json")) {
        risposta.setTesto(200,
                          "ok",
                          HttpContentType::Json,
                          c.tabella
                              ? tableToJson(c.tabella, columnsParam(request, c.tabella), false)
                              : QString());
        return risposta;
    }

    KorCartella *cartella = c.documento.cartella();
    const bool navigazione = navigationParam(request);
    const QString url = requestUrl(request);
    QString corpo;
    if (navigazione) {
        corpo += contentNavigation(cartella, QStringLiteral("table"), urlKeepPath3(url, false));
        corpo += tablesNavigation(cartella,
                                  c.tabella ? c.tabella->GetNomeXml() : QString(),
                                  urlReplacePathItem3(url, QStringLiteral("$1")));
    }
    if (c.tabella) {
        if (navigazione) {
            const QString base = urlKeepPath(url, 4, true);
            const QString senzaQuery = urlWithoutQuery(url);
            corpo += rowListsNavigation(c.tabella, QStringLiteral("Base"), base);
            corpo +=
                viewsNavigation(c.tabella, QString::fromUtf8(request.getParameter("view")), base);
            corpo += htmlLinkList(
                QStringLiteral("Columns"),
                {link(senzaQuery + QStringLiteral("/columnnames"), QStringLiteral("json"))});
            corpo += formatNavigation(url);
            corpo += QStringLiteral("<p><b>Example for direct links to values:</b><br />")
                     + pathLink(senzaQuery + QStringLiteral("/row/5/column/Description"))
                     + QStringLiteral("<br />")
                     + pathLink(senzaQuery + QStringLiteral("/row/Account=1000/column/Description"))
                     + QStringLiteral("<br /></p>");
        }
        corpo += htmlTableElement(tableToHtml(c.tabella, columnsParam(request, c.tabella)));
    }
    risposta.setTesto(
        200,
        "ok",
        HttpContentType::Html,
        htmlPage(QStringLiteral("Document: %1").arg(c.documento.fileName()), corpo, navigazione));
    return risposta;
}

HttpRispostaV1 HttpRequestMapperV1::rowList(const HttpRichiestaV1 &request)
{
    HttpRispostaV1 risposta;
    Contesto c;
    if (!Apri(*this, request, true, c, risposta))
        return risposta;
    KorCartella *cartella = c.documento.cartella();
    const QStringList colonne = columnsParam(request, c.tabella);
    const bool principale = c.idLista == RigaList::IdListaBase;
    const Vista &vista = c.tabella->GetListaViste().GetCampi();

    if (formatParam(request) == QLatin1String("json")) {
        const QString testo = principale ? tableToJson(c.tabella, colonne, false)
                                         : tableViewToJson(cartella,
                                                           c.tabella->GetNomeXml(),
                                                           vista,
                                                           c.tabella->GetRigaList(c.idLista),
                                                           colonne,
                                                           false);
        risposta.setTesto(200, "ok", HttpContentType::Json, testo);
        return risposta;
    }

    const bool navigazione = navigationParam(request);
    const QString url = requestUrl(request);
    QString corpo;
    if (navigazione) {
        corpo += contentNavigation(cartella, QStringLiteral("table"), urlKeepPath3(url, false));
        corpo += tablesNavigation(
            cartella, c.tabella->GetNomeXml(), urlReplacePathItem3(url, QStringLiteral("$1")));
        const QString base = urlKeepPath(url, 6, true);
        const QString senzaQuery = urlWithoutQuery(url);
        corpo += rowListsNavigation(c.tabella, pathItem(request, 6), base);
        corpo += viewsNavigation(c.tabella, QString::fromUtf8(request.getParameter("view")), base);
        corpo += htmlLinkList(
            QStringLiteral("Columns"),
            {link(senzaQuery + QStringLiteral("/columnnames"), QStringLiteral("json"))});
        corpo += formatNavigation(url);
        corpo += QStringLiteral("<p><b>Example for direct links to values:</b><br />")
                 + pathLink(senzaQuery + QStringLiteral("/row/5/column/Description"))
                 + QStringLiteral("<br />")
                 + pathLink(senzaQuery + QStringLiteral("/row/Account=1000/column/Description"))
                 + QStringLiteral("<br /></p>");
    }
    corpo += htmlTableElement(principale ? tableToHtml(c.tabella, colonne)
                                         : tableViewToHtml(cartella,
                                                           c.tabella->GetNomeXml(),
                                                           vista,
                                                           c.tabella->GetRigaList(c.idLista),
                                                           colonne));
    risposta.setTesto(
        200,
        "ok",
        HttpContentType::Html,
        htmlPage(QStringLiteral("Document: %1").arg(c.documento.fileName()), corpo, navigazione));
    return risposta;
}
