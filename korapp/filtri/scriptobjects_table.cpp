#include "korapp/filtri/scriptobjects_table.h"

#include "base/document/korcartella.h"
#include "base/document/tabellecartella.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/campomimetype.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "korapp/filtri/scriptobjects_korvel.h"
#include "korapp/filtri/scriptobjects_row.h"
#include "system/cdate.h"
#include "system/cstringconversione.h"
#include "system/cstringnumero.h"
#include "system/ctime.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QScriptEngine>
#include <QSet>

#include <algorithm>

namespace ScriptObjects {

namespace {

const char *ClasseTipo(int tipo)
{
    switch (tipo) {
    case TipoDefCampo::TESTO:
        return "text";
    case TipoDefCampo::NUMERO:
        return "number";
    case TipoDefCampo::IMPORTO:
        return "amount";
    case TipoDefCampo::DATA:
        return "date";
    case TipoDefCampo::ORA:
        return "time";
    case 5:
        return "boolean";
    default:
        return nullptr;
    }
}

QString Allineamento(int allineamento)
{
    switch (allineamento) {
    case TipoColonna::DESTRA:
        return QStringLiteral("right");
    case TipoColonna::CENTRO:
        return QStringLiteral("center");
    default:
        return QStringLiteral("left");
    }
}

// Appends a text as the JSON writer escapes it.
void AggiungiTestoJson(QString &uscita, const QString &testo)
{
    const QChar *dati = testo.constData();
    const int n = testo.size();
    int inizio = 0;
    for (int i = 0; i < n; ++i) {
        const ushort u = dati[i].unicode();
        if (u >= 0x20 && u != '"' && u != '\\')
            continue;
        uscita.append(dati + inizio, i - inizio);
        inizio = i + 1;
        switch (u) {
        case '"':
            uscita += QLatin1String("\\\"");
            break;
        case '\\':
            uscita += QLatin1String("\\\\");
            break;
        case '\b':
            uscita += QLatin1String("\\b");
            break;
        case '\f':
            uscita += QLatin1String("\\f");
            break;
        case '\n':
            uscita += QLatin1String("\\n");
            break;
        case '\r':
            uscita += QLatin1String("\\r");
            break;
        case '\t':
            uscita += QLatin1String("\\t");
            break;
        default:
            uscita += QLatin1String("\\u00");
            uscita += QLatin1Char("0123456789abcdef"[u >> 4]);
            uscita += QLatin1Char("0123456789abcdef"[u & 0xf]);
        }
    }
    uscita.append(dati + inizio, n - inizio);
}

// A cell of a row as the writers read it, the column known: dates and times
// in ISO form, a Mime cell's main text attachment as its text.
void TestoCella(const TipoRiga &riga, const TipoColonna &colonna, QString &testo)
{
    testo = riga.CampoDatiGetString(colonna.GetNrCampoDati());
    switch (colonna.GetDefCampo().tipo) {
    case TipoDefCampo::DATA:
        testo = testo.size() == 8 ? testo.left(4) + QLatin1Char('-') + testo.mid(4, 2)
                                        + QLatin1Char('-') + testo.mid(6, 2)
                                  : QString();
        break;
    case TipoDefCampo::ORA:
        testo = CTime::ToIsoTime(testo);
        break;
    case TipoDefCampo::MIME:
        if (!testo.isEmpty()) {
            CampoMimeType mime;
            if (mime.FromJson(testo)) {
                const int tipo = mime.GetContentType();
                if (tipo == CampoMimeType::CT_TEXT_HTML || tipo == CampoMimeType::CT_TEXT_PLAIN
                    || tipo == CampoMimeType::CT_TEXT_CSS
                    || tipo == CampoMimeType::CT_TEXT_JAVASCRIPT)
                    testo = mime.GetTesto();
            }
        }
        break;
    default:
        break;
    }
}

} // namespace

bool CellTextMime(
    const KDTabDati *tabella, int idLista, int riga, const TipoColonna &colonna, QString &testo)
{
    testo.clear();
    if (!tabella || !tabella->ListaEsiste(idLista))
        return false;
    const RigaList &righe = const_cast<KDTabDati *>(tabella)->GetRigaList(idLista);
    if (!righe.IsIndiceValido(riga))
        return false;
    TestoCella(righe.At(riga), colonna, testo);
    return true;
}

QJsonObject RigaJson(const KDTabDati *tabella,
                     int idLista,
                     int riga,
                     const QVector<TipoColonna> &colonne,
                     bool conVuoti)
{
    QJsonObject oggetto;
    QString testo;
    for (const TipoColonna &colonna : colonne) {
        CellTextMime(tabella, idLista, riga, colonna, testo);
        if (conVuoti || !testo.isEmpty())
            oggetto.insert(colonna.GetNomeCampoXML(), testo);
    }
    return oggetto;
}

Table::Table(KDTabDati *tabella, QScriptEngine *engine)
    : Table(tabella, RigaList::IdListaBase, engine)
{}

Table::Table(KDTabDati *tabella, int idLista, QScriptEngine *engine)
    : QObject(engine)
    , m_engine(engine)
    , m_tabella(tabella)
    , m_idLista(idLista)
{}

Table::Table(KorCartella *cartella,
             const QString &nomeXml,
             const Vista &colonne,
             const RigaList &righe,
             QScriptEngine *engine)
    : QObject(engine)
    , m_engine(engine)
    , m_idLista(RigaList::IdListaBase)
    , m_propria(true)
{
    auto *tabella = new KDTabDati(cartella, 0);
    tabella->SetNomeXml(nomeXml);
    ListaViste viste;
    viste.SetVista(colonne);
    tabella->SetListaViste(viste);
    tabella->SetRighe(righe);
    m_tabella = tabella;
}

Table::~Table()
{
    if (m_propria)
        delete m_tabella.data();
}

const RigaList *Table::Righe() const
{
    KDTabDati *tabella = m_tabella.data();
    if (!tabella || !tabella->ListaEsiste(m_idLista))
        return nullptr;
    return &tabella->GetRigaList(m_idLista);
}

bool Table::SetRiga(int indice, const TipoRiga &riga)
{
    const RigaList *righe = Righe();
    if (!righe || !righe->IsIndiceValido(indice))
        return false;
    return m_tabella->GetRigaList(m_idLista).SetRiga(indice, riga);
}

QString Table::NomeLista(const KDTabDati *tabella, int idLista)
{
    if (tabella && tabella->ListaEsiste(idLista)) {
        const QString nome = const_cast<KDTabDati *>(tabella)->GetRigaList(idLista).nomeXml;
        if (!nome.isEmpty())
            return nome;
    }
    switch (idLista) {
    case RigaList::IdListaBase:
        return QStringLiteral("Base");
    case RigaList::IdListaTemplates:
        return QStringLiteral("Templates");
    case RigaList::IdListaArchivio:
        return QStringLiteral("Archive");
    default:
        return QLatin1Char('_') + QString::number(idLista);
    }
}

int Table::IdLista(const KDTabDati *tabella, const QString &nome)
{
    if (tabella) {
        for (int id : tabella->GetListeIds()) {
            const QString &salvato = const_cast<KDTabDati *>(tabella)->GetRigaList(id).nomeXml;
            if (!salvato.isEmpty() && salvato == nome)
                return id;
        }
    }
    if (nome == QLatin1String("Base"))
        return RigaList::IdListaBase;
    if (nome == QLatin1String("Templates"))
        return RigaList::IdListaTemplates;
    if (nome == QLatin1String("Archive"))
        return RigaList::IdListaArchivio;
    if (nome.startsWith(QLatin1Char('_'))) {
        bool ok = false;
        const int id = nome.mid(1).toInt(&ok);
        if (ok && id > 0)
            return id;
    }
    return 0;
}

QVector<TipoColonna> Table::ColonneScelte(const KDTabDati *tabella, const QStringList &nomi)
{
    QVector<TipoColonna> scelte;
    if (!tabella)
        return scelte;
    const Vista &campi = tabella->GetListaViste().GetCampi();
    if (nomi.isEmpty())
        return campi.GetColonne();
    QSet<QString> prese;
    for (const QString &nome : nomi) {
        if (prese.contains(nome))
            continue;
        for (const TipoColonna &colonna : campi.GetColonne()) {
            if (colonna.GetNomeCampoXML() == nome) {
                scelte.append(colonna);
                prese.insert(nome);
                break;
            }
        }
    }
    return scelte;
}

QString Table::name() const
{
    return m_tabella ? m_tabella->GetNomeXml() : QString();
}

QStringList Table::headers() const
{
    QStringList nomi;
    if (m_tabella)
        for (const TipoColonna &colonna : m_tabella->GetListaViste().GetCampi().GetColonne())
            nomi.append(colonna.GetNomeCampoXML());
    return nomi;
}

QString Table::listName() const
{
    return NomeLista(m_tabella.data(), m_idLista);
}

QStringList Table::listNames() const
{
    QStringList nomi;
    if (m_tabella)
        for (int id : m_tabella->GetListeIds())
            nomi.append(NomeLista(m_tabella.data(), id));
    return nomi;
}

int Table::rowCount() const
{
    const RigaList *righe = Righe();
    return righe ? righe->Count() : 0;
}

QScriptValue Table::NuovaRiga(int indice)
{
    // Owned by the script alone: the collector deletes it, also when the
    // engine ends; without a Qt parent a row costs no child bookkeeping.
    auto *riga = new Row(m_tabella.data(), m_idLista, indice, m_engine);
    riga->setParent(nullptr);
    return m_engine->newQObject(riga, QScriptEngine::ScriptOwnership, Korvel::OpzioniOggetti());
}

QScriptValue Table::rows()
{
    if (!m_engine)
        return QScriptValue();
    const int quante = rowCount();
    QScriptValue array = m_engine->newArray(quint32(quante));
    for (int i = 0; i < quante; ++i)
        array.setProperty(quint32(i), NuovaRiga(i));
    return array;
}

void Table::addMessage(const QString &msg, int rowNr, const QString &colName, const QString &idMsg)
{
    if (RifiutaScrittura(m_engine, "addMessage"))
        return;
    MessaggioCella(m_tabella.data(), rowNr, colName, msg, idMsg);
}

void Table::addMessage(const QString &msg, int rowNr, const QString &colName)
{
    addMessage(msg, rowNr, colName, QString());
}

void Table::addMessage(const QString &msg, int rowNr)
{
    addMessage(msg, rowNr, QString(), QString());
}

QVector<int> Table::Seleziona(const QScriptValue &callback)
{
    QVector<int> scelte;
    if (!m_engine || !Righe() || !callback.isFunction())
        return scelte;
    const QScriptValue questa =
        m_engine->newQObject(this, QScriptEngine::QtOwnership, Korvel::OpzioniOggetti());
    QScriptValue funzione = callback;
    const int quante = rowCount();
    for (int i = 0; i < quante; ++i) {
        const QScriptValue esito =
            funzione.call(m_engine->globalObject(),
                          QScriptValueList() << NuovaRiga(i) << QScriptValue(i) << questa);
        if (m_engine->hasUncaughtException())
            m_engine->clearExceptions();
        if (esito.isBool() && esito.toBool())
            scelte.append(i);
    }
    return scelte;
}

void Table::extractRows(const QScriptValue &callback, const QString &tableHeader)
{
    if (RifiutaScrittura(m_engine, "extractRows"))
        return;
    KDTabDati *tabella = m_tabella.data();
    if (!tabella || !callback.isFunction() || !tabella->GetDocumento())
        return;
    const QVector<int> scelte = Seleziona(callback);
    if (!m_tabella)
        return;
    KorCartella *cartella = tabella->GetDocumento();
    KDTabDati *estratta =
        TabelleCartella::CreaTabellaEstrai(*cartella, tabella->GetId(), m_idLista);
    if (!estratta)
        return;
    const QSet<int> tenute(scelte.cbegin(), scelte.cend());
    estratta->NotifyViewBeginResetTable();
    RigaList &righe = estratta->GetRigaList(RigaList::IdListaBase);
    for (int i = righe.Count() - 1; i >= 0; --i)
        if (!tenute.contains(i))
            righe.RemoveAt(i);
    estratta->NotifyViewEndResetTable();
    if (!tableHeader.isEmpty())
        estratta->SetIntestazione(tableHeader);
    if (s_mostraTabella)
        s_mostraTabella(estratta);
}

QScriptValue Table::findRows(const QScriptValue &callback)
{
    if (!m_engine)
        return QScriptValue();
    const QVector<int> scelte = Seleziona(callback);
    QScriptValue array = m_engine->newArray(quint32(scelte.size()));
    for (int i = 0; i < scelte.size(); ++i)
        array.setProperty(quint32(i), NuovaRiga(scelte.at(i)));
    return array;
}

QScriptValue Table::findRowByValue(const QString &colName, const QString &findValue)
{
    KDTabDati *tabella = m_tabella.data();
    if (!tabella || !m_engine)
        return QScriptValue();
    const int ncd = tabella->TrovaNcdDaNomeXml(colName);
    if (ncd < 0)
        return QScriptValue();
    QString cerca = findValue;
    const int tipo = tabella->GetColonnaByNcd(ncd).GetDefCampo().tipo;
    if (tipo == TipoDefCampo::DATA)
        cerca = CDate::FromIsoDate(findValue);
    else if (tipo == TipoDefCampo::ORA)
        cerca = CTime::FromIsoTime(findValue);
    int indice = -1;
    bool trovata = false;
    if (m_idLista == RigaList::IdListaBase)
        trovata = tabella->TrovaRiga(ncd, cerca, indice);
    else if (tabella->ListaEsiste(m_idLista))
        trovata = tabella->GetRigaList(m_idLista).TrovaRiga(ncd, cerca, indice);
    if (!trovata || indice < 0)
        return QScriptValue();
    return NuovaRiga(indice);
}

QScriptValue Table::list(const QString &listName)
{
    KDTabDati *tabella = m_tabella.data();
    if (!tabella || !m_engine)
        return QScriptValue();
    const int id = IdLista(tabella, listName);
    if (id <= 0 || !tabella->ListaEsiste(id))
        return QScriptValue();
    return m_engine->newQObject(
        new Table(tabella, id, m_engine), QScriptEngine::QtOwnership, Korvel::OpzioniOggetti());
}

QScriptValue Table::value(int rowNr, const QString &colName)
{
    KDTabDati *tabella = m_tabella.data();
    QString testo;
    if (!tabella || !tabella->EsisteNomeXml(colName)
        || !CellText(tabella, m_idLista, rowNr, colName, testo))
        return QScriptValue();
    return QScriptValue(testo);
}

QScriptValue Table::row(int rowNr)
{
    if (!m_engine || !Righe() || rowNr >= rowCount())
        return QScriptValue();
    return NuovaRiga(rowNr);
}

QString Table::toLatex(const QStringList &colXmlNames)
{
    const RigaList *righe = Righe();
    if (!righe)
        return QString();
    const QVector<TipoColonna> colonne = ColonneScelte(m_tabella.data(), colXmlNames);
    QString testo = QStringLiteral("\\begin{tabular}{");
    QStringList celle;
    for (const TipoColonna &colonna : colonne) {
        testo += QStringLiteral(" l ");
        celle.append(CStringConversione::StringToLatexText(colonna.GetNomeCampoXML()));
    }
    testo += QStringLiteral("}\n") + celle.join(QStringLiteral(" & ")) + QStringLiteral("\\\\\n");
    QString cella;
    for (int r = 0; r < righe->Count(); ++r) {
        celle.clear();
        for (const TipoColonna &colonna : colonne) {
            TestoCella(righe->At(r), colonna, cella);
            celle.append(CStringConversione::StringToLatexText(cella));
        }
        testo += celle.join(QStringLiteral(" & ")) + QStringLiteral("\\\\\n");
    }
    testo += QStringLiteral("\\end{tabular}\n");
    return testo;
}

QString Table::toLatex()
{
    return toLatex(QStringList());
}

QString Table::toHtml(const QStringList &colXmlNames, bool formatValues)
{
    const RigaList *righe = Righe();
    if (!righe)
        return QString();
    KDTabDati *tabella = m_tabella.data();
    const QVector<TipoColonna> colonne = ColonneScelte(tabella, colXmlNames);
    const auto esc = [](const QString &t) {
        return CStringConversione::StringToHTMLText(t);
    };
    const QString titolo = formatValues ? tabella->GetIntestazioneONome() : tabella->GetNomeXml();
    QString html = QStringLiteral("<html>\n<head>\n<title>") + esc(titolo)
                   + QStringLiteral("</title>\n<style>\ntd {padding-right:5px;}\n");
    if (formatValues)
        html += QStringLiteral(".negative {color:red;}\n");
    html += QStringLiteral("</style>\n</head>\n<body>\n<table>\n<thead><tr>");
    for (const TipoColonna &colonna : colonne) {
        QString intestazione = colonna.GetNomeCampoXML();
        if (formatValues) {
            intestazione = esc(colonna.GetIntestazione1());
            if (!colonna.GetIntestazione2().isEmpty())
                intestazione += QStringLiteral("<br />") + esc(colonna.GetIntestazione2());
        } else {
            intestazione = esc(intestazione);
        }
        html += QStringLiteral("<th>") + intestazione + QStringLiteral("</th>");
    }
    html += QStringLiteral("</tr>");
    if (!formatValues) {
        html += QStringLiteral("<tr>");
        for (const TipoColonna &colonna : colonne)
            html +=
                QStringLiteral("<th>") + esc(colonna.GetAttributo(102)) + QStringLiteral("</th>");
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</thead>\n<tbody>");
    const LangModule *lingua =
        tabella->GetDocumento() ? tabella->GetDocumento()->GetLangModule() : nullptr;
    WaitToolGuard attesa(righe->Count());
    QString cella;
    for (int r = 0; r < righe->Count(); ++r) {
        if (WaitTool *tool = attesa.GetWaitTool()) {
            if (tool->IsCanceled())
                break;
            tool->Step();
        }
        html += QStringLiteral("<tr>");
        for (const TipoColonna &colonna : colonne) {
            TestoCella(righe->At(r), colonna, cella);
            if (!formatValues) {
                html += QStringLiteral("<td>") + esc(cella) + QStringLiteral("</td>");
                continue;
            }
            const int tipo = colonna.GetDefCampo().tipo;
            QStringList classi;
            if (const char *classe = ClasseTipo(tipo))
                classi.append(QString::fromLatin1(classe));
            const QString salvato = righe->At(r).CampoDatiGetString(colonna.GetNrCampoDati());
            if ((tipo == TipoDefCampo::NUMERO || tipo == TipoDefCampo::IMPORTO)
                && CStringNumero::ImportoGetSign(salvato) < 0)
                classi.append(QStringLiteral("negative"));
            const QString mostrato = tipo == TipoDefCampo::MIME
                                         ? cella
                                         : colonna.GetDefCampo().ValoreInTestoFormato(
                                             salvato, colonna.GetFormato(), lingua);
            html += QStringLiteral("<td class=\"%2\" align=\"%1\">")
                        .arg(Allineamento(colonna.GetAllineamento()), classi.join(QLatin1Char(' ')))
                    + esc(mostrato) + QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</tbody></table>\n</body>\n</html>\n");
    return html;
}

QString Table::toHtml(const QStringList &colXmlNames)
{
    return toHtml(colXmlNames, false);
}

QString Table::toHtml()
{
    return toHtml(QStringList(), false);
}

QString Table::toTsv(const QStringList &colXmlNames)
{
    const RigaList *righe = Righe();
    if (!righe)
        return QString();
    const QVector<TipoColonna> colonne = ColonneScelte(m_tabella.data(), colXmlNames);
    QString testo;
    QStringList celle;
    for (const TipoColonna &colonna : colonne)
        celle.append(colonna.GetNomeCampoXML());
    testo += celle.join(QLatin1Char('\t')) + QLatin1Char('\n');
    QString cella;
    for (int r = 0; r < righe->Count(); ++r) {
        for (int c = 0; c < colonne.size(); ++c) {
            if (c > 0)
                testo += QLatin1Char('\t');
            TestoCella(righe->At(r), colonne.at(c), cella);
            cella.replace(QLatin1Char('\t'), QLatin1Char(' '));
            testo += cella;
        }
        testo += QLatin1Char('\n');
    }
    return testo;
}

QString Table::toTsv()
{
    return toTsv(QStringList());
}

QString Table::toJSON(const QStringList &colXmlNames, bool includeEmptyValues)
{
    const RigaList *righe = Righe();
    if (!righe)
        return QString();
    QVector<TipoColonna> colonne = ColonneScelte(m_tabella.data(), colXmlNames);
    // Written as the JSON document writer writes its indented form, members
    // in the order of their names, without building the document.
    std::sort(colonne.begin(), colonne.end(), [](const TipoColonna &a, const TipoColonna &b) {
        return a.GetNomeCampoXML() < b.GetNomeCampoXML();
    });
    QVector<QString> chiavi;
    chiavi.reserve(colonne.size());
    for (const TipoColonna &colonna : qAsConst(colonne)) {
        QString chiave = QStringLiteral("        \"");
        AggiungiTestoJson(chiave, colonna.GetNomeCampoXML());
        chiave += QLatin1String("\": \"");
        chiavi.append(chiave);
    }
    QString json = QStringLiteral("[\n");
    QString cella;
    for (int r = 0; r < righe->Count(); ++r) {
        json += QLatin1String("    {\n");
        bool primo = true;
        for (int c = 0; c < colonne.size(); ++c) {
            TestoCella(righe->At(r), colonne.at(c), cella);
            if (!includeEmptyValues && cella.isEmpty())
                continue;
            if (!primo)
                json += QLatin1String(",\n");
            primo = false;
            json += chiavi.at(c);
            AggiungiTestoJson(json, cella);
            json += QLatin1Char('"');
        }
        if (!primo)
            json += QLatin1Char('\n');
        json += r + 1 < righe->Count() ? QLatin1String("    },\n") : QLatin1String("    }\n");
        // The first row tells about how long the text grows.
        if (r == 0)
            json.reserve(int(qMin<qint64>(qint64(json.size()) * righe->Count() * 5 / 4, 1 << 29)));
    }
    json += QLatin1String("]\n");
    return json;
}

QString Table::toJSON(const QStringList &colXmlNames)
{
    return toJSON(colXmlNames, true);
}

QString Table::toJSON()
{
    return toJSON(QStringList(), true);
}

std::function<void(KDTabDati *)> Table::s_mostraTabella;

void Table::SetMostraTabella(std::function<void(KDTabDati *)> mostra)
{
    s_mostraTabella = std::move(mostra);
}

} // namespace ScriptObjects
