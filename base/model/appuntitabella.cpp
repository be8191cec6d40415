/*
 * Collects a copied block of cells row by row, writes it in five clipboard formats and reads
 * clipboard data back into rows of text. Riserva, IniziaRiga and AggiungiCella fill m_righe; the
 * writers then only read it, which lets CreaMimeData run them in parallel. Text, HTML and RTF take
 * testoVisualizzato, the internal format testoModifica and JSON valore. The HTML, RTF and internal
 * writers have a short path for plain cells beside the per-cell functions, and the two must give
 * the same output. ContenutoAppunti::Leggi goes the other way, moving to the next format while no
 * rows are found.
 */
#include "base/model/appuntitabella.h"

#include "base/table/tipodefcampo.h"
#include "system/cdate.h"
#include "system/cstringconversione.h"
#include "system/ctime.h"
#include "system/jsontesto.h"
#include "system/lavoroparallelo.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

const QChar kTab = QLatin1Char('\t');
const QChar kLf = QLatin1Char('\n');
const QChar kCr = QLatin1Char('\r');
const QChar kQuote = QLatin1Char('"');

bool IsGrassetto(const QFont &font)
{
    // On Qt's 0 to 99 weight scale medium is 57, so medium text stays normal while demi-bold (63)
    // already counts as bold.
    return font.weight() > 57;
}

int PuntiFont(const QFont &font)
{
    return font.pointSize() > 0 ? font.pointSize() : qRound(font.pointSizeF());
}

// Line breaks as one line feed each: CR LF, a lone CR and a lone LF.
QString UnificaFineRiga(QString testo)
{
    // The pair must go first: "a\r\nb" becomes "a\nb", whereas replacing lone CRs first would turn
    // it into two line feeds.
    testo.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    testo.replace(kCr, kLf);
    return testo;
}

// Text that the HTML and internal writers carry as it stands: no markup
// characters, no control characters, no blank at either end or beside another
// and no other kind of white space. Most cells are such text; the writers
// escape the rest character by character.
bool IsTestoHtmlSemplice(const QString &testo)
{
    const int n = testo.size();
    if (n == 0)
        return true;
    const QChar *c = testo.constData();
    if (c[0] == QLatin1Char(' ') || c[n - 1] == QLatin1Char(' '))
        return false;
    for (int i = 0; i < n; ++i) {
        const ushort u = c[i].unicode();
        if (u < 0x80) {
            if (u < 0x20 || u == '&' || u == '<' || u == '>' || u == 0x7F)
                return false;
            // The last character is not a blank, as checked before the loop, so c[i + 1] is still
            // inside the text here.
            if (u == ' ' && c[i + 1] == QLatin1Char(' '))
                return false;
        } else if (c[i].isSpace()) {
            // This includes the no-break space, so amounts that contain one take the slower path,
            // where the importo flag is passed on.
            return false;
        }
    }
    return true;
}

// Text that the RTF writer carries as it stands (Latin-1 without RTF syntax).
bool IsTestoRtfSemplice(const QString &testo)
{
    for (const QChar c : testo) {
        const ushort u = c.unicode();
        // Every character that TestoRtf would change fails this test, including tabs and line
        // breaks, so text that passes can be copied byte for byte.
        if (u < 0x20 || u == '\\' || u == '{' || u == '}' || (u >= 0x80 && u < 0xA0) || u > 0xFF)
            return false;
    }
    return true;
}

void AggiungiLatin1(std::string &destinazione, const QString &testo)
{
    // Each character is cut to one byte, so the text must hold nothing above U+00FF. GetRtf
    // ensures this by passing either text that IsTestoRtfSemplice accepted or the output of
    // TestoRtf and CellaRtf.
    for (const QChar c : testo)
        destinazione += char(c.unicode());
}

void AggiungiNumero(std::string &destinazione, int numero)
{
    // The longest 32-bit value, -2147483648, takes 11 characters, so the conversion cannot run out
    // of room.
    char cifre[16];
    const auto fine = std::to_chars(cifre, cifre + sizeof cifre, numero).ptr;
    destinazione.append(cifre, size_t(fine - cifre));
}

QByteArray InByteArray(const std::string &testo)
{
    return QByteArray(testo.data(), int(testo.size()));
}

// The style of the HTML cells of one font, made again only when the font
// changes from one cell to the next.
class StileHtml
{
public:
    // Compares only the font properties that reach the markup, so fonts that differ in something
    // else share one string. The reference is to m_inizio, which the next call may rewrite, so the
    // caller must use it at once. The style text has to match the one CellaHtml builds, or plain
    // and escaped cells of one font would look different.
    const QString &Di(const QFont &font)
    {
        const QString famiglia = font.family();
        const int punti = PuntiFont(font);
        const bool grassetto = IsGrassetto(font);
        const bool corsivo = font.italic();
        if (!m_pronto || famiglia != m_famiglia || punti != m_punti || grassetto != m_grassetto
            || corsivo != m_corsivo) {
            m_famiglia = famiglia;
            m_punti = punti;
            m_grassetto = grassetto;
            m_corsivo = corsivo;
            m_pronto = true;
            m_inizio = QLatin1String("<td style='font-family:") + famiglia
                       + QLatin1String(";font-size:") + QString::number(punti)
                       + QLatin1String("pt");
            if (grassetto)
                m_inizio += QLatin1String(";font-weight:bold;");
            if (corsivo)
                m_inizio += QLatin1String(";font-style:italic;");
            m_inizio += QLatin1String("'>");
        }
        return m_inizio;
    }

private:
    QString m_famiglia;
    QString m_inizio;
    int m_punti = 0;
    bool m_grassetto = false;
    bool m_corsivo = false;
    bool m_pronto = false;
};

} // namespace

// CreaMimeData and Leggi both take the name from here. Two builds with different names would no
// longer find each other's internal rows and would fall back to HTML or text.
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

void AppuntiTabella::Riserva(int righe, int celleRiga)
{
    // Negative counts are raised to zero, since the cast to size_t would turn them into huge
    // requests.
    m_righe.reserve(size_t(std::max(righe, 0)));
    m_celleRiga = std::max(celleRiga, 0);
}

void AppuntiTabella::IniziaRiga(int idRiga)
{
    Riga riga;
    riga.id = idRiga;
    // Uses the count from the last Riserva, so that call has to come first to have an effect. It
    // is only a capacity: a row may hold more or fewer cells.
    riga.celle.reserve(size_t(m_celleRiga));
    m_righe.push_back(std::move(riga));
}

void AppuntiTabella::AggiungiCella(const Cella &cella)
{
    // A cell added before any row opens a row with id 0, so back() always has a row to return.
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
        // Quotes inside are doubled before the outer pair is added, or the outer pair would be
        // doubled too. The text 5" x becomes "5"" x", which parseTabText turns back into 5" x.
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

    // Line breaks are unified first so that CR LF gives one break tag, and the tags are inserted
    // after the conversion so that it cannot treat them as cell text.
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
            // A backslash makes the next syntax character literal; without it a brace in a cell
            // would open or close an RTF group.
            risultato += QLatin1Char('\\');
            risultato += c;
            break;
        case '\n':
            // The blank ends the control word and is swallowed by the reader. Without it, letters
            // that follow would be read as part of the word.
            risultato += QLatin1String("\\line ");
            break;
        case '\t':
            risultato += QLatin1String("\\tab ");
            break;
        default:
            // The range 0x80 to 0x9F is left out because the ANSI code page of RTF has other
            // characters there than Latin-1. Those code units are written as numbers instead.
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
    // An empty cell skips the formatting but still gets its end mark below, so the cells after it
    // keep their columns.
    if (!testo.isEmpty()) {
        const bool grassetto = IsGrassetto(font);
        // RTF gives font sizes in half points, so a 10 point font is written as 20.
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
    // CR and LF get separate entities, so unlike in the HTML format a CR LF pair comes back as it
    // was. All three replacements follow the conversion, which therefore cannot alter their
    // ampersands.
    contenuto.replace(kLf, QLatin1String("&#10;"));
    contenuto.replace(kCr, QLatin1String("&#13;"));
    // The text is inserted last, so a "%1" inside a cell is not taken for a placeholder.
    return QStringLiteral("<td x:%1>%2</td>").arg(ncd).arg(contenuto);
}

QString AppuntiTabella::GetTesto() const
{
    QString testo;
    testo.reserve(DimensioneTesti(&Cella::testoVisualizzato) + 2 * NumeroCelle());
    for (const Riga &riga : m_righe) {
        // A flag is needed because an empty first cell adds no text: the cells "" and "b" must
        // give a tab and then b, so testing for empty output would lose a column.
        bool prima = true;
        for (const Cella &cella : riga.celle) {
            if (!prima)
                testo += kTab;
            prima = false;
            testo += CellaTesto(cella.testoVisualizzato, cella.tipoCampo == TipoDefCampo::IMPORTO);
        }
        testo += kLf;
    }
    // Removes the line feed after the last row; the rows (a, b) and (c) give "a\tb\nc". Without
    // rows there is nothing to remove.
    if (!testo.isEmpty())
        testo.chop(1);
    return testo;
}

QString AppuntiTabella::GetHtml() const
{
    if (m_righe.empty())
        return QString();
    StileHtml stile;
    QString html;
    // An estimate that spares reallocations; the string still grows if long font names or escaped
    // text need more.
    html.reserve(DimensioneTesti(&Cella::testoVisualizzato) + 80 * NumeroCelle()
                 + 9 * NumeroRighe() + 64);
    html += QLatin1String("<html><body><table>");
    for (const Riga &riga : m_righe) {
        html += QLatin1String("<tr>");
        for (const Cella &cella : riga.celle) {
            const bool importo = cella.tipoCampo == TipoDefCampo::IMPORTO;
            if (!IsTestoHtmlSemplice(cella.testoVisualizzato)) {
                html += CellaHtml(cella.testoVisualizzato, importo, cella.font);
                continue;
            }
            html += stile.Di(cella.font);
            html += cella.testoVisualizzato;
            html += QLatin1String("</td>");
        }
        html += QLatin1String("</tr>");
    }
    html += QLatin1String("</table></body></html>");
    return html;
}

QByteArray AppuntiTabella::GetRtf(const QString &famigliaFont) const
{
    if (m_righe.empty())
        return QByteArray();
    std::string rtf;
    rtf.reserve(size_t(DimensioneTesti(&Cella::testoVisualizzato)) + 24 * size_t(NumeroCelle())
                + 16 * m_righe.size() + 64);
    // The font table has one entry for the whole block. Cells contribute their size, bold and
    // italic, but not their own font family.
    rtf += "{\\rtf1 \\ansi {\\fonttbl {\\f0 ";
    AggiungiLatin1(rtf, TestoRtf(famigliaFont));
    rtf += ";}}\n";
    for (const Riga &riga : m_righe) {
        rtf += "\\trowd \n";
        for (const Cella &cella : riga.celle) {
            const QString &testo = cella.testoVisualizzato;
            // The short path below writes no bold or italic codes, so such cells go through
            // CellaRtf even when their text is plain.
            if (!IsTestoRtfSemplice(testo) || IsGrassetto(cella.font) || cella.font.italic()) {
                AggiungiLatin1(rtf, CellaRtf(testo, cella.font));
                continue;
            }
            rtf += "\\intbl ";
            if (!testo.isEmpty()) {
                rtf += "\\fs";
                AggiungiNumero(rtf, 2 * PuntiFont(cella.font));
                rtf += ' ';
                AggiungiLatin1(rtf, testo);
                rtf += ' ';
            }
            rtf += "\\cell \n";
        }
        rtf += "\\row \n";
    }
    rtf += '}';
    return InByteArray(rtf);
}

QByteArray AppuntiTabella::GetJson() const
{
    // Written as QJsonDocument writes an indented array of objects, whose
    // members come sorted by name, a later one of the same name in the place
    // of the earlier: building the objects for a whole table took most of a
    // copy's time and memory.
    std::string json;
    json.reserve(size_t(DimensioneTesti(&Cella::valore)) + 24 * size_t(NumeroCelle())
                 + 32 * m_righe.size() + 8);
    json += "[\n";
    std::vector<std::pair<QString, const Cella *>> membri;
    bool primaRiga = true;
    for (const Riga &riga : m_righe) {
        membri.clear();
        for (const Cella &cella : riga.celle) {
            // Empty values are left out, so a row of empty cells is written with its id alone.
            if (!cella.valore.isEmpty())
                membri.emplace_back(cella.nomeXml, &cella);
        }
        // The null pointer marks the row id, which is later written as a number. It is appended
        // behind the cells and then rotated to the front.
        membri.emplace_back(QStringLiteral("_id"), nullptr);
        // The row id is inserted first, so any cell of the same name replaces it.
        std::rotate(membri.rbegin(), membri.rbegin() + 1, membri.rend());
        // Insertion sort: stable, and a row has a few members at the most.
        for (size_t i = 1; i < membri.size(); ++i) {
            // Only a strictly smaller name moves forward, so equal names keep their insertion
            // order, which the choice of the last one below depends on. The members _id, Nome,
            // Data end up as Data, Nome, _id, because capitals sort before the underscore.
            for (size_t j = i; j > 0 && membri[j].first < membri[j - 1].first; --j)
                std::swap(membri[j], membri[j - 1]);
        }

        if (!primaRiga)
            json += ",\n";
        primaRiga = false;
        json += "    {\n";
        // The index cannot tell whether a comma is due, because member 0 may be skipped as a
        // duplicate.
        bool primo = true;
        for (size_t i = 0; i < membri.size(); ++i) {
            // Of the members of one name the last one inserted stands.
            if (i + 1 < membri.size() && membri[i + 1].first == membri[i].first)
                continue;
            if (!primo)
                json += ",\n";
            primo = false;
            json += "        ";
            JsonTesto::AggiungiStringaUtf8(json, membri[i].first);
            json += ": ";
            const Cella *cella = membri[i].second;
            if (cella == nullptr) {
                AggiungiNumero(json, riga.id);
                continue;
            }
            switch (cella->tipoCampo) {
            case TipoDefCampo::DATA:
                JsonTesto::AggiungiStringaUtf8(json, CDate::ToIsoDate(cella->valore));
                break;
            case TipoDefCampo::ORA:
                JsonTesto::AggiungiStringaUtf8(json, CTime::ToIsoTime(cella->valore));
                break;
            case TipoDefCampo::VEROFALSO:
                // Empty values were dropped above, so a field of this type is either true or
                // absent.
                json += "true";
                break;
            default:
                JsonTesto::AggiungiStringaUtf8(json, cella->valore);
            }
        }
        json += "\n    }";
    }
    // Ends the line of the last object. Without rows the result is just the two brackets, each on
    // its own line.
    if (!primaRiga)
        json += '\n';
    json += "]\n";
    return InByteArray(json);
}

QString AppuntiTabella::GetInterno() const
{
    QString interno;
    interno.reserve(DimensioneTesti(&Cella::testoModifica) + 16 * NumeroCelle()
                    + 9 * NumeroRighe());
    QString apertura;
    int ncdUltimo = 0;
    for (const Riga &riga : m_righe) {
        interno += QLatin1String("<tr>");
        for (const Cella &cella : riga.celle) {
            // Escaping is decided on the edit text, the one this format carries, and not on the
            // display text.
            if (!IsTestoHtmlSemplice(cella.testoModifica)) {
                interno += CellaInterno(
                    cella.ncd, cella.testoModifica, cella.tipoCampo == TipoDefCampo::IMPORTO);
                continue;
            }
            // The opening tag is rebuilt only when ncd changes. The check for an empty string
            // covers the first plain cell, whose ncd may equal the initial 0.
            if (cella.ncd != ncdUltimo || apertura.isEmpty()) {
                ncdUltimo = cella.ncd;
                apertura = QLatin1String("<td x:") + QString::number(cella.ncd) + QLatin1Char('>');
            }
            interno += apertura;
            interno += cella.testoModifica;
            interno += QLatin1String("</td>");
        }
        interno += QLatin1String("</tr>");
    }
    return interno;
}

int AppuntiTabella::NumeroCelle() const
{
    int n = 0;
    for (const Riga &riga : m_righe)
        n += int(riga.celle.size());
    return n;
}

int AppuntiTabella::DimensioneTesti(QString Cella::*testo) const
{
    qsizetype n = 0;
    for (const Riga &riga : m_righe) {
        for (const Cella &cella : riga.celle)
            n += (cella.*testo).size();
    }
    // Capped at a quarter of the int range so that callers can add their allowance per cell with
    // less risk of overflow. A value that is too small only costs reallocations.
    return int(std::min<qsizetype>(n, std::numeric_limits<int>::max() / 4));
}

QMimeData *AppuntiTabella::CreaMimeData(const QString &famigliaFont,
                                        qulonglong idTabella,
                                        bool colonneIntere) const
{
    auto *dati = new QMimeData;
    dati->setData(FormatoApplicazione(), QCoreApplication::applicationName().toLatin1());
    dati->setData(FormatoPid(), QByteArray::number(QCoreApplication::applicationPid()));
    dati->setData(FormatoTabella(), QByteArray::number(idTabella));
    // Absent rather than "0" when false, because Leggi tests only whether the data is empty.
    if (colonneIntere)
        dati->setData(FormatoColonneIntere(), QByteArrayLiteral("1"));
    // The five writers only read the block: side by side on a large one.
    QByteArray interno;
    QString testo;
    QString html;
    QByteArray rtf;
    QByteArray json;
    // Each format fills its own local variable, so parallel calls share no output. The mime data
    // itself is touched only by the calling thread, once all the writers are done.
    const std::function<void(int)> scrivi = [&](int formato) {
        switch (formato) {
        case 0:
            json = GetJson();
            break;
        case 1:
            html = GetHtml();
            break;
        case 2:
            interno = GetInterno().toUtf8();
            break;
        case 3:
            rtf = GetRtf(famigliaFont);
            break;
        default:
            testo = GetTesto();
        }
    };
    constexpr int kFormati = 5;
    constexpr int kCelleInParallelo = 20000;
    if (NumeroCelle() >= kCelleInParallelo) {
        LavoroParallelo::Esegui(LavoroParallelo::ThreadPer(kFormati), [&](int parte) {
            // Each part takes every threads-th format: with two threads, part 0 writes 0, 2 and 4
            // and part 1 writes 1 and 3. The number must equal the one passed to Esegui, or
            // formats would be missed or written twice.
            const int threads = LavoroParallelo::ThreadPer(kFormati);
            for (int formato = parte; formato < kFormati; formato += threads)
                scrivi(formato);
        });
    } else {
        for (int formato = 0; formato < kFormati; ++formato)
            scrivi(formato);
    }
    dati->setData(FormatoInterno(), interno);
    dati->setText(testo);
    dati->setHtml(html);
    dati->setData(FormatoRtf(), rtf);
    dati->setData(FormatoJson(), json);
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
        // A quote opens a quoted cell only at its start; in 5" it is an ordinary character.
        if (c == kQuote && cella.isEmpty() && !cellaQuotata) {
            QString quotato;
            int j = i + 1;
            bool chiuso = false;
            while (j < n) {
                if (testo.at(j) == kQuote) {
                    // Two quotes in a row stand for one and do not close the cell: "a""b" reads as
                    // a"b.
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
            // Only the quote is consumed. Tabs and line feeds passed while looking for the closing
            // one are read again as separators, so "a, tab, b gives the cells "a and b.
            ++i;
            continue;
        }
        if (c == kTab) {
            riga.append(cella);
            cella.clear();
            cellaQuotata = false;
            ++i;
            // A final tab has to store the row here, since the code after the loop skips text that
            // ends in a tab. "a\tb\t" gives one row with a and b.
            if (i == n)
                righe.append(riga);
            continue;
        }
        // A CR counts as a row end only together with the LF after it; a lone CR stays in the
        // cell.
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
    // Stores a last row that no separator has ended, such as b in "a\nb". After a final tab or
    // line feed the loop has already stored it.
    if (n > 0 && testo.at(n - 1) != kTab && testo.at(n - 1) != kLf) {
        riga.append(cella);
        righe.append(riga);
    }
    return righe;
}

namespace {

QList<QStringList> LeggiRigheHtml(const QString &testo, QString (*converti)(const QString &))
{
    // The dot must also match line breaks, since rows and cells in foreign HTML often span several
    // lines. The lazy patterns stop at the first closing tag.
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
    // Without row tags the whole text is read as a single row. If it has no cells either, the list
    // stays empty and Leggi tries the next format.
    if (!itRighe.hasNext()) {
        const QStringList unica = celle(testo);
        if (!unica.isEmpty())
            righe.append(unica);
        return righe;
    }
    // A row without td cells is kept as an empty list, so the rows after it keep their positions.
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
        // For "&lt;" at position 0 the semicolon is at offset 2 of the part searched, so fine is 3
        // and the name is the two characters between.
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
            // Zero, values beyond the last Unicode code point and unreadable digits leave
            // sostituto empty, so the entity stays as text. Both "&#9;" and "&#x9;" give a tab.
            if (ok && codice > 0 && codice <= 0x10FFFF)
                sostituto = QString::fromUcs4(&codice, 1);
        }
        // Only the ampersand is copied for an unknown entity; the loop then reads the rest of it
        // as ordinary text.
        if (sostituto.isEmpty()) {
            risultato += c;
            continue;
        }
        risultato += sostituto;
        // Continues behind the semicolon, so decoded text is not decoded again: "&amp;lt;" gives
        // "&lt;" and not a less-than sign.
        i = fine;
    }
    return risultato;
}

ContenutoAppunti ContenutoAppunti::Leggi(const QMimeData *dati)
{
    ContenutoAppunti contenuto;
    // The defaults describe an empty clipboard: no rows, vuoto true and no known source.
    if (dati == nullptr)
        return contenuto;

    contenuto.stessaApplicazione =
        QString::fromLatin1(dati->data(AppuntiTabella::FormatoApplicazione()))
        == QCoreApplication::applicationName();
    contenuto.stessoProcesso = dati->data(AppuntiTabella::FormatoPid())
                               == QByteArray::number(QCoreApplication::applicationPid());
    // Depends on stessaApplicazione, which must be set first; a marker left by another program is
    // ignored.
    contenuto.colonneIntere = contenuto.stessaApplicazione
                              && !dati->data(AppuntiTabella::FormatoColonneIntere()).isEmpty();
    contenuto.idTabella = QString::fromLatin1(dati->data(AppuntiTabella::FormatoTabella()));

    const QString testo = dati->hasText() ? dati->text() : QString();
    QString html = dati->hasHtml() ? dati->html() : QString();
    // A cell that holds only this entity reaches the parser empty.
    html.remove(QLatin1String("&nbsp;"));
    const QString interno = QString::fromUtf8(dati->data(AppuntiTabella::FormatoInterno()));
    // Tells an empty clipboard from one whose data yields no rows. The source fields above are
    // filled in either case.
    contenuto.vuoto = testo.isEmpty() && html.isEmpty() && interno.isEmpty();
    if (contenuto.vuoto)
        return contenuto;

    if (!interno.isEmpty())
        contenuto.righe = AppuntiTabella::parseInterno(interno);
    // HTML without table cells, such as a copied paragraph, gives no rows here, so the plain text
    // is used instead.
    if (contenuto.righe.isEmpty() && !html.isEmpty())
        contenuto.righe = AppuntiTabella::parseHtmlTable(html);
    if (contenuto.righe.isEmpty())
        contenuto.righe = AppuntiTabella::parseTabText(testo);
    return contenuto;
}
