#include "base/model/appuntitabella.h"

#include "base/table/tipodefcampo.h"
#include "system/cdate.h"
#include "system/cstringconversione.h"
#include "system/ctime.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QRegularExpression>

namespace {

const QChar kTab = QLatin1Char('\t');
const QChar kLf = QLatin1Char('\n');
const QChar kCr = QLatin1Char('\r');
const QChar kQuote = QLatin1Char('"');

bool IsGrassetto(const QFont &font)
{
    return font.weight() > 57;
}

int PuntiFont(const QFont &font)
{
    return font.pointSize() > 0 ? font.pointSize() : qRound(font.pointSizeF());
}

// Line breaks as one line feed each: CR LF, a lone CR and a lone LF.
QString UnificaFineRiga(QString testo)
{
    testo.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    testo.replace(kCr, kLf);
    return testo;
}

} // namespace

QString AppuntiTabella::FormatoInterno()
{
    return QStringLiteral("korvelInternal");
}

QString AppuntiTabella::FormatoRtf()
{
    return QStringLiteral("text/rtf");
}

QString AppuntiTabella::FormatoJson()
{
    return QStringLiteral("application/json");
}

QString AppuntiTabella::FormatoApplicazione()
{
    return QStringLiteral("korAppName");
}

QString AppuntiTabella::FormatoPid()
{
    return QStringLiteral("korAppPid");
}

QString AppuntiTabella::FormatoTabella()
{
    return QStringLiteral("korTableId");
}

QString AppuntiTabella::FormatoColonneIntere()
{
    return QStringLiteral("FullColumns");
}

void AppuntiTabella::IniziaRiga(int idRiga)
{
    Riga riga;
    riga.id = idRiga;
    m_righe.push_back(std::move(riga));
}

void AppuntiTabella::AggiungiCella(const Cella &cella)
{
    if (m_righe.empty())
        IniziaRiga(0);
    m_righe.back().celle.push_back(cella);
}

QString AppuntiTabella::CellaTesto(const QString &testo, bool importo)
{
    QString cella = testo;
    if (importo)
        cella.replace(QChar(0x00A0), QLatin1Char(' '));
    // Quoted as spreadsheets do, so that the reader keeps tabs, line breaks
    // and quotes inside the cell.
    if (cella.contains(kTab) || cella.contains(kLf) || cella.contains(kCr)
        || cella.contains(kQuote)) {
        cella.replace(QLatin1String("\""), QLatin1String("\"\""));
        cella = kQuote + cella + kQuote;
    }
    return cella;
}

QString AppuntiTabella::CellaHtml(const QString &testo, bool importo, const QFont &font)
{
    QString stile = QLatin1String("font-family:") + font.family() + QLatin1String(";font-size:")
                    + QString::number(PuntiFont(font)) + QLatin1String("pt");
    if (IsGrassetto(font))
        stile += QLatin1String(";font-weight:bold;");
    if (font.italic())
        stile += QLatin1String(";font-style:italic;");

    QString contenuto = CStringConversione::StringToHTMLText(UnificaFineRiga(testo), importo);
    contenuto.replace(kLf, QLatin1String("<br>"));
    // A tab survives the rich-text reader only in preserved white space.
    if (contenuto.contains(kTab))
        contenuto = QLatin1String("<span style='white-space:pre-wrap'>") + contenuto
                    + QLatin1String("</span>");
    return QLatin1String("<td style='") + stile + QLatin1String("'>") + contenuto
           + QLatin1String("</td>");
}

QString AppuntiTabella::TestoRtf(const QString &testo)
{
    QString risultato;
    risultato.reserve(testo.size() + 8);
    const QString unificato = UnificaFineRiga(testo);
    for (const QChar c : unificato) {
        const ushort u = c.unicode();
        switch (u) {
        case '\\':
        case '{':
        case '}':
            risultato += QLatin1Char('\\');
            risultato += c;
            break;
        case '\n':
            risultato += QLatin1String("\\line ");
            break;
        case '\t':
            risultato += QLatin1String("\\tab ");
            break;
        default:
            if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
                risultato += c;
            } else {
                // RTF keeps \u values as signed 16-bit numbers; "?" is the
                // fallback for readers without Unicode.
                risultato += QLatin1String("\\u") + QString::number(qint16(u)) + QLatin1Char('?');
            }
        }
    }
    return risultato;
}

QString AppuntiTabella::CellaRtf(const QString &testo, const QFont &font)
{
    QString cella = QLatin1String("\\intbl ");
    if (!testo.isEmpty()) {
        const bool grassetto = IsGrassetto(font);
        cella += QLatin1String("\\fs") + QString::number(2 * PuntiFont(font)) + QLatin1Char(' ');
        if (grassetto)
            cella += QLatin1String("\\b ");
        if (font.italic())
            cella += QLatin1String("\\i ");
        cella += TestoRtf(testo) + QLatin1Char(' ');
        if (grassetto)
            cella += QLatin1String("\\b0 ");
        if (font.italic())
            cella += QLatin1String("\\i0 ");
    }
    cella += QLatin1String("\\cell \n");
    return cella;
}

QString AppuntiTabella::CellaInterno(int ncd, const QString &testo, bool importo)
{
    QString contenuto = CStringConversione::StringToHTMLText(testo, importo);
    // The internal rows stay on one line.
    contenuto.replace(kTab, QLatin1String("&#9;"));
    contenuto.replace(kLf, QLatin1String("&#10;"));
    contenuto.replace(kCr, QLatin1String("&#13;"));
    return QStringLiteral("<td x:%1>%2</td>").arg(ncd).arg(contenuto);
}

QString AppuntiTabella::GetTesto() const
{
    QString testo;
    for (const Riga &riga : m_righe) {
        QStringList celle;
        for (const Cella &cella : riga.celle)
            celle.append(
                CellaTesto(cella.testoVisualizzato, cella.tipoCampo == TipoDefCampo::IMPORTO));
        testo += celle.join(kTab);
        testo += kLf;
    }
    if (!testo.isEmpty())
        testo.chop(1);
    return testo;
}

QString AppuntiTabella::GetHtml() const
{
    QString html;
    for (const Riga &riga : m_righe) {
        html += QLatin1String("<tr>");
        for (const Cella &cella : riga.celle)
            html += CellaHtml(
                cella.testoVisualizzato, cella.tipoCampo == TipoDefCampo::IMPORTO, cella.font);
        html += QLatin1String("</tr>");
    }
    if (html.isEmpty())
        return html;
    return QLatin1String("<html><body><table>") + html + QLatin1String("</table></body></html>");
}

QByteArray AppuntiTabella::GetRtf(const QString &famigliaFont) const
{
    QString rtf;
    for (const Riga &riga : m_righe) {
        rtf += QLatin1String("\\trowd \n");
        for (const Cella &cella : riga.celle)
            rtf += CellaRtf(cella.testoVisualizzato, cella.font);
        rtf += QLatin1String("\\row \n");
    }
    if (rtf.isEmpty())
        return QByteArray();
    rtf = QLatin1String("{\\rtf1 \\ansi {\\fonttbl {\\f0 ") + TestoRtf(famigliaFont)
          + QLatin1String(";}}\n") + rtf + QLatin1Char('}');
    return rtf.toLatin1();
}

QByteArray AppuntiTabella::GetJson() const
{
    QJsonArray righe;
    for (const Riga &riga : m_righe) {
        QJsonObject oggetto;
        oggetto.insert(QStringLiteral("_id"), riga.id);
        for (const Cella &cella : riga.celle) {
            if (cella.valore.isEmpty())
                continue;
            switch (cella.tipoCampo) {
            case TipoDefCampo::DATA:
                oggetto.insert(cella.nomeXml, CDate::ToIsoDate(cella.valore));
                break;
            case TipoDefCampo::ORA:
                oggetto.insert(cella.nomeXml, CTime::ToIsoTime(cella.valore));
                break;
            case TipoDefCampo::VEROFALSO:
                oggetto.insert(cella.nomeXml, true);
                break;
            default:
                oggetto.insert(cella.nomeXml, cella.valore);
            }
        }
        righe.append(oggetto);
    }
    return QJsonDocument(righe).toJson(QJsonDocument::Indented);
}

QString AppuntiTabella::GetInterno() const
{
    QString interno;
    for (const Riga &riga : m_righe) {
        interno += QLatin1String("<tr>");
        for (const Cella &cella : riga.celle)
            interno += CellaInterno(
                cella.ncd, cella.testoModifica, cella.tipoCampo == TipoDefCampo::IMPORTO);
        interno += QLatin1String("</tr>");
    }
    return interno;
}

QMimeData *AppuntiTabella::CreaMimeData(const QString &famigliaFont,
                                        qulonglong idTabella,
                                        bool colonneIntere) const
{
    auto *dati = new QMimeData;
    dati->setData(FormatoApplicazione(), QCoreApplication::applicationName().toLatin1());
    dati->setData(FormatoPid(), QByteArray::number(QCoreApplication::applicationPid()));
    dati->setData(FormatoTabella(), QByteArray::number(idTabella));
    if (colonneIntere)
        dati->setData(FormatoColonneIntere(), QByteArrayLiteral("1"));
    dati->setData(FormatoInterno(), GetInterno().toUtf8());
    dati->setText(GetTesto());
    dati->setHtml(GetHtml());
    dati->setData(FormatoRtf(), GetRtf(famigliaFont));
    dati->setData(FormatoJson(), GetJson());
    return dati;
}

QList<QStringList> AppuntiTabella::parseTabText(const QString &testo)
{
    QList<QStringList> righe;
    QStringList riga;
    QString cella;
    bool cellaQuotata = false;
    const int n = testo.size();
    int i = 0;
    while (i < n) {
        const QChar c = testo.at(i);
        if (c == kQuote && cella.isEmpty() && !cellaQuotata) {
            QString quotato;
            int j = i + 1;
            bool chiuso = false;
            while (j < n) {
                if (testo.at(j) == kQuote) {
                    if (j + 1 < n && testo.at(j + 1) == kQuote) {
                        quotato += kQuote;
                        j += 2;
                        continue;
                    }
                    chiuso = true;
                    break;
                }
                quotato += testo.at(j);
                ++j;
            }
            if (chiuso) {
                // Anything between the closing quote and the next tab or line
                // break is kept as it stands.
                cella = quotato;
                cellaQuotata = true;
                i = j + 1;
                continue;
            }
            // An opening quote without its closing one is an ordinary character.
            cella += c;
            ++i;
            continue;
        }
        if (c == kTab) {
            riga.append(cella);
            cella.clear();
            cellaQuotata = false;
            ++i;
            if (i == n)
                righe.append(riga);
            continue;
        }
        if (c == kLf || (c == kCr && i + 1 < n && testo.at(i + 1) == kLf)) {
            riga.append(cella);
            righe.append(riga);
            riga.clear();
            cella.clear();
            cellaQuotata = false;
            i += c == kCr ? 2 : 1;
            continue;
        }
        cella += c;
        ++i;
    }
    if (n > 0 && testo.at(n - 1) != kTab && testo.at(n - 1) != kLf) {
        riga.append(cella);
        righe.append(riga);
    }
    return righe;
}

namespace {

QList<QStringList> LeggiRigheHtml(const QString &testo, QString (*converti)(const QString &))
{
    const auto opzioni =
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption;
    static const QRegularExpression reRiga(QStringLiteral("<tr.*?>(.*?)</tr>"), opzioni);
    static const QRegularExpression reCella(QStringLiteral("<td.*?>(.*?)</td>"), opzioni);

    const auto celle = [&](const QString &interno) {
        QStringList risultato;
        auto it = reCella.globalMatch(interno);
        while (it.hasNext())
            risultato.append(converti(it.next().captured(1)));
        return risultato;
    };

    QList<QStringList> righe;
    auto itRighe = reRiga.globalMatch(testo);
    if (!itRighe.hasNext()) {
        const QStringList unica = celle(testo);
        if (!unica.isEmpty())
            righe.append(unica);
        return righe;
    }
    while (itRighe.hasNext())
        righe.append(celle(itRighe.next().captured(1)));
    return righe;
}

} // namespace

QList<QStringList> AppuntiTabella::parseHtmlTable(const QString &testo)
{
    return LeggiRigheHtml(testo, &CStringConversione::HTMLTextToString);
}

QList<QStringList> AppuntiTabella::parseInterno(const QString &testo)
{
    return LeggiRigheHtml(testo, &AppuntiTabella::DecodificaEntita);
}

QString AppuntiTabella::DecodificaEntita(const QString &testo)
{
    QString risultato;
    risultato.reserve(testo.size());
    const int n = testo.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = testo.at(i);
        if (c != QLatin1Char('&')) {
            risultato += c;
            continue;
        }
        // An entity is at most ten characters long: looking further would make
        // a run of lone ampersands quadratic.
        const int distanza = testo.midRef(i + 1, 10).indexOf(QLatin1Char(';'));
        const int fine = distanza < 0 ? -1 : i + 1 + distanza;
        if (fine < 0) {
            risultato += c;
            continue;
        }
        const QString nome = testo.mid(i + 1, fine - i - 1);
        QString sostituto;
        if (nome == QLatin1String("amp"))
            sostituto = QStringLiteral("&");
        else if (nome == QLatin1String("lt"))
            sostituto = QStringLiteral("<");
        else if (nome == QLatin1String("gt"))
            sostituto = QStringLiteral(">");
        else if (nome == QLatin1String("quot"))
            sostituto = QStringLiteral("\"");
        else if (nome == QLatin1String("apos"))
            sostituto = QStringLiteral("'");
        else if (nome == QLatin1String("nbsp"))
            sostituto = QStringLiteral(" ");
        else if (nome.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const uint codice = nome.startsWith(QLatin1String("#x"), Qt::CaseInsensitive)
                                    ? nome.mid(2).toUInt(&ok, 16)
                                    : nome.mid(1).toUInt(&ok, 10);
            if (ok && codice > 0 && codice <= 0x10FFFF)
                sostituto = QString::fromUcs4(&codice, 1);
        }
        if (sostituto.isEmpty()) {
            risultato += c;
            continue;
        }
        risultato += sostituto;
        i = fine;
    }
    return risultato;
}

ContenutoAppunti ContenutoAppunti::Leggi(const QMimeData *dati)
{
    ContenutoAppunti contenuto;
    if (dati == nullptr)
        return contenuto;

    contenuto.stessaApplicazione =
        QString::fromLatin1(dati->data(AppuntiTabella::FormatoApplicazione()))
        == QCoreApplication::applicationName();
    contenuto.stessoProcesso = dati->data(AppuntiTabella::FormatoPid())
                               == QByteArray::number(QCoreApplication::applicationPid());
    contenuto.colonneIntere = contenuto.stessaApplicazione
                              && !dati->data(AppuntiTabella::FormatoColonneIntere()).isEmpty();
    contenuto.idTabella = QString::fromLatin1(dati->data(AppuntiTabella::FormatoTabella()));

    const QString testo = dati->hasText() ? dati->text() : QString();
    QString html = dati->hasHtml() ? dati->html() : QString();
    html.remove(QLatin1String("&nbsp;"));
    const QString interno = QString::fromUtf8(dati->data(AppuntiTabella::FormatoInterno()));
    contenuto.vuoto = testo.isEmpty() && html.isEmpty() && interno.isEmpty();
    if (contenuto.vuoto)
        return contenuto;

    if (!interno.isEmpty())
        contenuto.righe = AppuntiTabella::parseInterno(interno);
    if (contenuto.righe.isEmpty() && !html.isEmpty())
        contenuto.righe = AppuntiTabella::parseHtmlTable(html);
    if (contenuto.righe.isEmpty())
        contenuto.righe = AppuntiTabella::parseTabText(testo);
    return contenuto;
}
