/*
 * Turns tables into the text of one XHTML page: a start with style and headings, one block per
 * table, an end. The index is drawn from entries gathered beforehand, so group titles and table
 * entries have to be recorded before ScriviInizio runs. Each table entry also fixes the element id
 * that its block then uses, and a flag keeps a table announced early from being entered twice.
 * Cells go through two helpers: PreparaColonna works out the fixed markup of a column once, and
 * Cella adds the value, reusing the last one. All text reaches the page through Testo or
 * TestoAttributo, save the lines of an embedded style sheet.
 */
#include "base/convert/convertertohtml.h"

#include "base/document/korcartella.h"
#include "base/services/languagedll.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/kdtabdati.h"
#include "base/table/tipocolonna.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "system/apptext.h"
#include "system/contcampo.h"
#include "system/cstringconversione.h"
#include "system/cstringtesto.h"
#include "system/langmodule.h"
#include "system/systemmsg.h"

#include <QFile>
#include <QTextStream>

#include <vector>

namespace {

constexpr int kPropPeriodoId = 1;
constexpr int kPropUnita = 10;
constexpr int kAttrIntestazioneExtra = 101;
constexpr int kNcdTipoSezione = 3;
// These two bits are added to the size code of a style: 1124 is 1024 + 100, size code 100 in bold.
// ClassiStile takes them off before it looks at the size.
constexpr int kBitGrassetto = 1 << 10;
constexpr int kBitCorsivo = 1 << 11;
// Rows counted before the wait tool is told, so that it is not called for each row.
constexpr int kPassiProgresso = 256;

// Control characters other than tab and line ends, and the two non-characters,
// cannot stand in an XML page, not even as references.
bool FuoriDaXml(QChar c)
{
    // The test sees one UTF-16 unit at a time. Surrogates pass it, so both halves of a character
    // beyond the basic plane are kept together.
    const ushort u = c.unicode();
    return (u < 0x20 && u != '\t' && u != '\n' && u != '\r') || u == 0xFFFE || u == 0xFFFF;
}

QString Testo(const QString &testo)
{
    // Most texts hold nothing to escape: no markup characters and no blank
    // at either end or next to another.
    bool semplice = !testo.startsWith(QLatin1Char(' ')) && !testo.endsWith(QLatin1Char(' '));
    // The look back at position i - 1 cannot fall before the start: a text that begins with a
    // blank has already cleared semplice, so at i = 0 the character is no blank and the second
    // test is not reached.
    for (int i = 0; semplice && i < testo.size(); ++i) {
        const QChar c = testo.at(i);
        semplice = c != QLatin1Char('&') && c != QLatin1Char('<') && c != QLatin1Char('>')
                   && !(c == QLatin1Char(' ') && testo.at(i - 1) == QLatin1Char(' '))
                   && !FuoriDaXml(c);
    }
    // Quotes do not count as markup here and come back untouched; TestoAttributo deals with them.
    if (semplice)
        return testo;
    // The slow way: "a  b" or "a & b" ends here. Characters XML cannot hold are dropped first,
    // since no escape could carry them, and the rest is left to StringToHTMLText.
    QString pulito;
    pulito.reserve(testo.size());
    for (const QChar c : testo) {
        if (!FuoriDaXml(c))
            pulito += c;
    }
    return CStringConversione::StringToHTMLText(pulito);
}

// A type without a class gives an empty string, which only leaves one more blank in the class
// list.
QString ClasseTipo(int tipo)
{
    switch (tipo) {
    case TipoDefCampo::TESTO:
        return QStringLiteral("STText");
    case TipoDefCampo::NUMERO:
        return QStringLiteral("STNumeric");
    case TipoDefCampo::IMPORTO:
        return QStringLiteral("STAmount");
    case TipoDefCampo::DATA:
        return QStringLiteral("STDate");
    case TipoDefCampo::ORA:
        return QStringLiteral("STTime");
    case TipoDefCampo::VEROFALSO:
        return QStringLiteral("STBool");
    default:
        return QString();
    }
}

QString ClasseAllineamento(int allineamento)
{
    switch (allineamento) {
    case TipoColonna::SINISTRA:
        return QStringLiteral("SALeft");
    case TipoColonna::DESTRA:
        return QStringLiteral("SARight");
    case TipoColonna::CENTRO:
        return QStringLiteral("SACenter");
    default:
        return QString();
    }
}

// The parts of a cell that depend only on its column, worked out once per table.
struct ColonnaHtml
{
    // Still needed after the markup is prepared: Cella takes the field definition and the format
    // from it, the row loop the number of the data field.
    TipoColonna colonna;
    QString vuota;  // the whole cell of an empty value
    QString inizio; // the cell up to the value, without " SMinus" and the closing quote
    QString fine;   // " SNoWrap" where it applies, then '">'
    // Only number and amount columns can get SMinus; a text such as "-abc" in a text column is not
    // marked.
    bool numerica = false;
    // The last value shown, its escaped text and sign: values often repeat
    // down a column (the date of a transaction's rows).
    QString ultimoValore;
    QString ultimoTesto;
    bool ultimoNegativo = false;
};

// For an amount column named Saldo with style 100, aligned right, inizio ends in the classes
// Saldo, Style100, SDefault, STAmount and SARight. The class attribute is left open there on
// purpose, so that Cella can still add SMinus before fine closes it.
ColonnaHtml PreparaColonna(const TipoColonna &colonna)
{
    ColonnaHtml c;
    c.colonna = colonna;
    const QString classe = ConverterToHtml::TestoAttributo(colonna.GetNomeCampoXML());
    const int tipo = colonna.GetTipoCampo();
    c.numerica = tipo == TipoDefCampo::NUMERO || tipo == TipoDefCampo::IMPORTO;
    c.vuota = QLatin1String("<td class=\"") + classe + QLatin1String("\">&nbsp;</td>\n");
    // Style 0 must not go to ClassiStile, which would answer " SDefault" for it. A column without
    // a style adds no style class, and the one of the row holds.
    const QString stile =
        colonna.GetStileNr() > 0 ? ConverterToHtml::ClassiStile(colonna.GetStileNr()) : QString();
    c.inizio = QLatin1String("<td> <div class=\"") + classe + QLatin1String("  ") + stile
               + QLatin1Char(' ') + ClasseTipo(tipo) + QLatin1Char(' ')
               + ClasseAllineamento(colonna.GetAllineamento());
    // In the cells only text columns get SNoWrap, whereas the column elements of
    // ScriviInizioTabella carry it for any type that does not wrap.
    if (tipo == TipoDefCampo::TESTO && !colonna.IsWordWrap())
        c.fine = QStringLiteral(" SNoWrap");
    c.fine += QLatin1String("\">");
    return c;
}

// Appends one cell to linea and updates the last value kept in c. The language is not part of what
// is compared, so one ColonnaHtml must be used with a single language.
void Cella(QString &linea, ColonnaHtml &c, const QString &valore, const LangModule *lingua)
{
    // This has to come before the comparison: ultimoValore starts empty, and an empty value would
    // otherwise count as a repeat and show an empty div.
    if (valore.isEmpty()) {
        linea += c.vuota;
        return;
    }
    if (valore != c.ultimoValore) {
        const QString testo =
            c.colonna.GetDefCampo().ValoreInTestoFormato(valore, c.colonna.GetFormato(), lingua);
        c.ultimoValore = valore;
        // The sign is read from the formatted text, before escaping, not from the stored value. A
        // format that shows negatives without a leading minus therefore gives no SMinus.
        c.ultimoNegativo = c.numerica && testo.startsWith(QLatin1Char('-'));
        c.ultimoTesto = Testo(testo);
    }
    linea += c.inizio;
    if (c.ultimoNegativo)
        linea += QLatin1String(" SMinus");
    linea += c.fine;
    linea += c.ultimoTesto;
    linea += QLatin1String("</div></td>\n");
}

} // namespace

ConverterToHtml::ConverterToHtml(const ConvertTo_Parametri &parametri)
    : ConverterToBase(parametri)
{}

ConverterToHtml::~ConverterToHtml() = default;

QString ConverterToHtml::TestoAttributo(const QString &testo)
{
    // Quotes are replaced after Testo. The other way round, Testo would meet the ampersand of the
    // new entity and escape it a second time.
    QString risultato = Testo(testo);
    risultato.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return risultato;
}

QString ConverterToHtml::CodiceLingua(const QString &codice3)
{
    // The code is cut, not looked up: "ITA" gives "it". An empty code stays empty, and
    // ScriviInizio then writes no lang attribute.
    return codice3.toLower().left(2);
}

QString ConverterToHtml::IdUnico(const QString &id)
{
    // The first free name is taken and recorded too, so suffixed names are protected as well:
    // after "T" twice, an id that is "T_2" by itself becomes "T_2_2". Recorded names stay for the
    // life of the converter.
    QString risultato = id;
    for (int n = 2; m_idUsati.contains(risultato); ++n)
        risultato = id + QLatin1Char('_') + QString::number(n);
    m_idUsati.insert(risultato);
    return risultato;
}

QString ConverterToHtml::IdTabella(const KDTabDati *tabella)
{
    QString id = tabella->GetNomeXml();
    // The order decides the id: a table named Conti with property 10 "X" and property 1 "Y" gives
    // "Conti_X_Y". Empty properties leave no underscore behind. The JCSV converter joins the same
    // two the other way round.
    for (const int proprieta : {kPropUnita, kPropPeriodoId}) {
        const QString valore = tabella->GetProprieta(proprieta);
        if (!valore.isEmpty())
            id += QLatin1Char('_') + valore;
    }
    return id;
}

namespace {

// XML name characters (fifth edition), without ':' which an id should not hold.
bool InizioNomeXml(uint c)
{
    // Takes whole code points, not UTF-16 units, for the last range lies beyond the basic plane.
    // The gaps are meant: 0xD7 and 0xF7 are the multiplication and division signs, 0x37E the Greek
    // question mark.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'
           || (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF)
           || (c >= 0x370 && c <= 0x37D) || (c >= 0x37F && c <= 0x1FFF)
           || (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F)
           || (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF)
           || (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFFD)
           || (c >= 0x10000 && c <= 0xEFFFF);
}

bool CarattereNomeXml(uint c)
{
    // Digits, hyphen, point, middle dot and combining marks may follow in a name but not begin
    // one, hence the two separate tests.
    return InizioNomeXml(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7
           || (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

} // namespace

QString ConverterToHtml::IdXhtml(const QString &nome)
{
    // An answer of GetValidIdName that is already an XML name is returned unchanged; the repair
    // below runs only for the others. If it were "2024 A", the blank would become '_' and the
    // leading digit would bring the prefix: "T_2024_A".
    QString id = CStringTesto::GetValidIdName(nome);
    bool valido = !id.isEmpty();
    // Code points are needed because a surrogate half taken alone is no name character and would
    // be replaced by '_'.
    const QVector<uint> caratteri = id.toUcs4();
    for (int i = 0; valido && i < caratteri.size(); ++i)
        valido = i == 0 ? InizioNomeXml(caratteri.at(i)) : CarattereNomeXml(caratteri.at(i));
    if (valido)
        return id;
    // An id must be a name: characters it cannot hold become '_', and one
    // that starts otherwise than with a letter or '_' gets a prefix.
    QString risultato;
    for (const uint c : caratteri) {
        if (CarattereNomeXml(c))
            risultato += QString::fromUcs4(&c, 1);
        else
            risultato += QLatin1Char('_');
    }
    // The test looks at the original first character, not at its replacement: "?a" becomes "_a"
    // and then "T__a". An empty id ends as "T_", so the result is never empty.
    if (caratteri.isEmpty() || !InizioNomeXml(caratteri.first()))
        risultato.prepend(QLatin1String("T_"));
    return risultato;
}

QString ConverterToHtml::ClassiStile(int codiceStile)
{
    QString classi;
    // With the two bits masked off, 1124 is matched as 100 and gives "Style100 SDefault SBold".
    // Any further bit in the code leads to the default case.
    switch (codiceStile & ~(kBitGrassetto | kBitCorsivo)) {
    case 80:
        classi = QStringLiteral("Style80 SDefault");
        break;
    case 100:
        classi = QStringLiteral("Style100 SDefault");
        break;
    case 120:
        classi = QStringLiteral("Style120");
        break;
    case 140:
        classi = QStringLiteral("Style140");
        break;
    default:
        // Covers code 0 and every size not listed. The leading blank does no harm within a class
        // list.
        classi = QStringLiteral(" SDefault");
        break;
    }
    if (codiceStile & kBitGrassetto)
        classi += QLatin1String(" SBold");
    if (codiceStile & kBitCorsivo)
        classi += QLatin1String(" SItalic");
    return classi;
}

// The id is escaped here but testo is put in as it is, so the caller has to hand over text that is
// already escaped, as ScriviIndice does.
QString ConverterToHtml::CreaLink(const QString &id, const QString &testo)
{
    return QLatin1String("<a href=\"#") + TestoAttributo(id) + QLatin1String("\">") + testo
           + QLatin1String("</a>");
}

bool ConverterToHtml::IniziaGruppo(const QString &titolo)
{
    // Only field 1 is filled. The missing id in field 2 is what makes ScriviIndice show the entry
    // as a heading and not as a link.
    ContCampo voce;
    voce.SetValore(1, titolo);
    m_indice.Aggiungi(voce);
    return true;
}

// Leaves the body and the mainContent block open; the tables go inside them and ScriviFine closes
// both.
bool ConverterToHtml::ScriviInizio(QTextStream &stream, KorCartella *cartella)
{
    const ConvertTo_Parametri &p = Parametri();
    stream << "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
              "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n";
    const LangModule *modulo = LanguageDll::Instance()->GetLangModuleLocaleCorrente();
    // Without a language module the code stays empty and the page simply has no lang attribute.
    const QString lingua = modulo ? CodiceLingua(modulo->LanguageCode3()) : QString();
    stream << "<html";
    if (!lingua.isEmpty())
        stream << " lang=\"" << TestoAttributo(lingua) << '"';
    stream << ">\n<head>\n";
    // This only states the encoding in the page; the codec of the stream is not touched here.
    if (p.dichiaraUtf8)
        stream << "<meta content=\"text/html; charset=UTF-8\" http-equiv=\"content-type\"/>\n";
    else
        stream << "<meta content=\"text/html; \" http-equiv=\"content-type\"/>\n";

    QString titolo = p.csTitolo;
    // Without a title of its own the page takes the first two headings: "Bilancio" and "2024" give
    // "Bilancio - 2024", and one alone stands without the dash. The third heading is not used.
    if (titolo.isEmpty()) {
        titolo = p.csIntestazione1;
        if (!p.csIntestazione1.isEmpty() && !p.csIntestazione2.isEmpty())
            titolo += QLatin1String(" - ");
        titolo += p.csIntestazione2;
    }
    stream << "<title>" << Testo(titolo) << "</title>\n";

    // An export as data leaves out style, headings and index, here and in the two conditions
    // below.
    if (!p.esportaComeDati && p.useStyleSheet) {
        if (p.useInternalStyleSheet)
            ScriviStileInterno(stream);
        else
            ScriviStileEsterno(stream);
    }
    stream << "</head>\n<body>\n";

    if (!p.esportaComeDati) {
        // The gototop anchor is the target of the links that ScriviInizioTabella puts before each
        // table. Those are written only when esportaComeDati is off, which is also when this
        // anchor exists.
        stream << "<div id=\"header\">\n<a id=\"gototop\"></a>\n<h1>\n";
        const QString *intestazioni[] = {&p.csIntestazione1, &p.csIntestazione2, &p.csIntestazione3};
        for (int i = 0; i < 3; ++i) {
            if (!intestazioni[i]->isEmpty())
                stream << "<span class=\"heading" << (i + 1) << "\">" << Testo(*intestazioni[i])
                       << "</span>\n";
        }
        stream << "</h1>\n</div>\n";
    }
    stream << "<div id=\"mainContent\">\n";
    // The index shows what m_indice holds at this moment; an entry added later would not appear in
    // the page.
    if (!p.esportaComeDati && p.conIndice)
        ScriviIndice(stream, cartella);
    return true;
}

// Walks the entries once and switches between headings and lists. Heading G, tables A and B,
// heading H give: heading G, a list with A and B, the end of the list, heading H. A group without
// tables is thus a heading with no list.
void ConverterToHtml::ScriviIndice(QTextStream &stream, KorCartella *cartella)
{
    const AppText titolo(AppText::EXPORT_HTML_INDEX);
    stream << "<h2>" << Testo(cartella ? cartella->GetTesto(titolo) : titolo.GetText()) << "</h2>";
    // A list is opened only before its first entry: an empty one is no XHTML.
    bool listaAperta = false;
    // The two openings differ only in the line end that follows once a heading has been written.
    const char *apertura = "<ul>";
    for (int i = 0; i < m_indice.Count(); ++i) {
        const ContCampo &voce = m_indice.At(i);
        const QString testo = Testo(voce.GetValore(1));
        const QString id = voce.GetValore(2);
        // The stored id has been through IdXhtml before and goes through it again for the link.
        // The link meets its block only as long as that second pass leaves a valid id unchanged.
        if (!id.isEmpty()) {
            if (!listaAperta)
                stream << apertura;
            listaAperta = true;
            stream << "<li>" << CreaLink(IdXhtml(id), testo) << "</li>\n";
        } else {
            // A heading may not stand directly inside a list, so an open list is closed first.
            if (listaAperta)
                stream << "</ul>";
            listaAperta = false;
            stream << "<h2>" << testo << "</h2>";
            apertura = "<ul>\n";
        }
    }
    stream << (listaAperta ? "</ul>\n" : "\n");
}

bool ConverterToHtml::ScriviFine(QTextStream &stream)
{
    stream << "<!-- end mainContent -->\n</div>\n<div id=\"footer\">\n</div>\n</body></html>";
    return true;
}

// Writes everything of a table up to its body and leaves the block and the table element open for
// AggiungiTabella to fill and close. It runs once per part of a table, so each part repeats
// caption, columns and headings.
void ConverterToHtml::ScriviInizioTabella(QTextStream &stream,
                                          const KDTabDati *tabella,
                                          const Vista &vista,
                                          const QString &idBlocco)
{
    const ConvertTo_Parametri &p = Parametri();
    if (!p.esportaComeDati && p.conIndice)
        stream << "<div class=\"top\">" << "<a href=\"#gototop\">^</a>" << "</div>";
    stream << "<div id=\"" << TestoAttributo(idBlocco) << "\">\n\n\n";

    const QString nomeTabella = tabella->GetIntestazioneONome();
    const QString *intestazioni[] = {&p.csIntestazione1, &p.csIntestazione2, &p.csIntestazione3};
    // The table's name is part of this caption, so it too is left out when all three headings are
    // empty.
    if (!p.esportaComeDati
        && (!p.csIntestazione1.isEmpty() || !p.csIntestazione2.isEmpty()
            || !p.csIntestazione3.isEmpty())) {
        stream << "<p class=\"STable_caption\">\n";
        for (int i = 0; i < 3; ++i) {
            if (!intestazioni[i]->isEmpty())
                stream << "<span class=\"heading" << (i + 1) << "\">" << Testo(*intestazioni[i])
                       << "</span>\n";
        }
        if (!nomeTabella.isEmpty())
            stream << "<span class=\"h_tableheader\">" << Testo(nomeTabella) << "</span>\n";
        stream << "</p>\n";
    }

    // The summary joins the headings that are not empty and the table's name with blanks:
    // "Bilancio", "" and "2024" with the name Conti give "Bilancio 2024 Conti". The pieces go
    // through Testo one by one, and the quotes are replaced once at the end.
    QString sommario = Testo(p.csIntestazione1);
    for (int i = 1; i < 3; ++i) {
        if (intestazioni[i]->isEmpty())
            continue;
        if (!sommario.isEmpty())
            sommario += QLatin1Char(' ');
        sommario += Testo(*intestazioni[i]);
    }
    sommario += QLatin1Char(' ') + Testo(nomeTabella);
    sommario.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    // The prefix keeps the table's id apart from that of the block around it, since both are made
    // from idBlocco.
    stream << "<table id=\"Table_" << TestoAttributo(idBlocco) << "\" summary=\"" << sommario
           << "\" class=\"STable\"";
    if (p.conTableBorder)
        stream << " border=\"1\"";
    stream << ">\n";

    stream << "<colgroup>\n";
    // The range is cut to the columns the view has. AggiungiTabella and the heading row below use
    // the same bounds; they must stay alike or the cells no longer stand under their headings.
    for (int c = std::max(0, p.primaColonna); c <= p.ultimaColonna && c < vista.Count(); ++c) {
        const TipoColonna colonna = vista.GetColonna(c);
        stream << "<col class=\"" << TestoAttributo(colonna.GetNomeCampoXML());
        if (!colonna.IsWordWrap())
            stream << " SNoWrap";
        // The percentage is ready only after CalcolaLarghezzePercentuali has run on the view. Six
        // significant digits are written, so a third gives 33.3333%.
        stream << "\" width=\"" << QString::number(colonna.GetLarghezzaPercentuale(), 'g', 6)
               << "%\"" << "/>\n";
    }
    stream << "</colgroup>\n";

    // A heading row holds at least one cell.
    if (p.conTitoliColonne && std::max(0, p.primaColonna) <= p.ultimaColonna
        && std::max(0, p.primaColonna) < vista.Count()) {
        stream << "<thead>\n<tr class=\"SHeading\">";
        for (int c = std::max(0, p.primaColonna); c <= p.ultimaColonna && c < vista.Count(); ++c) {
            const TipoColonna colonna = vista.GetColonna(c);
            stream << "<th scope=\"col\" class=\"" << TestoAttributo(colonna.GetNomeCampoXML())
                   << "\">" << Testo(colonna.GetIntestazione1());
            // The extra heading text follows the first heading directly, without a blank, while
            // the second heading starts a new line.
            const QString extra = colonna.GetAttributo(kAttrIntestazioneExtra);
            if (!extra.isEmpty())
                stream << Testo(extra);
            if (!colonna.GetIntestazione2().isEmpty())
                stream << "<br/>" << Testo(colonna.GetIntestazione2());
            stream << "</th>\n";
        }
        stream << "</tr>\n</thead>\n";
    }
}

// For a single cell: the column's markup is worked out anew at each call, so nothing is reused
// from one cell to the next.
void ConverterToHtml::ScriviCella(QTextStream &stream,
                                  const TipoColonna &colonna,
                                  const QString &valore)
{
    QString linea;
    ColonnaHtml c = PreparaColonna(colonna);
    Cella(linea, c, valore, Parametri().langModule);
    stream << linea;
}

// Call it once for each table written: every call takes a fresh id, and a second one for the same
// table would move its block to an id with a suffix. The title is stored unescaped, as
// ScriviIndice escapes it.
void ConverterToHtml::AggiungiVoceIndice(const KDTabDati *tabella)
{
    ContCampo voce;
    voce.SetValore(1, tabella->GetIntestazioneONome());
    // A table written again (the VAT report of each period) gets an id of its own.
    m_idBlocco = IdUnico(IdXhtml(IdTabella(tabella)));
    voce.SetValore(2, m_idBlocco);
    m_indice.Aggiungi(voce);
}

bool ConverterToHtml::ConvertiTabella(QIODevice &device,
                                      KorCartella *cartella,
                                      KDTabDati *tabella,
                                      int vista)
{
    // The direct way serves only a single table with no blocks gathered; anything else, a null
    // table included, is left to the base class.
    if (HaBlocchi() || !tabella)
        return ConverterToBase::ConvertiTabella(device, cartella, tabella, vista);
    // The index at the start lists the table before its rows are written.
    AggiungiVoceIndice(tabella);
    m_voceIndiceFatta = true;
    return ScriviTabellaDiretta(device, cartella, tabella, vista);
}

bool ConverterToHtml::AggiungiTabella(QTextStream &stream, KDTabDati *tabella, int nrVista)
{
    if (!tabella)
        return true;
    ConvertTo_Parametri &p = Parametri();
    // The flag holds for one table only. It is cleared in either case, so the table after it makes
    // its own entry again.
    if (!m_voceIndiceFatta)
        AggiungiVoceIndice(tabella);
    m_voceIndiceFatta = false;

    Vista vista = VistaEsportazione(tabella, nrVista, false);
    // Must come before ScriviInizioTabella, which reads the widths.
    vista.CalcolaLarghezzePercentuali();

    std::vector<ColonnaHtml> colonne;
    for (int c = std::max(0, p.primaColonna); c <= p.ultimaColonna && c < vista.Count(); ++c)
        colonne.push_back(PreparaColonna(vista.GetColonna(c)));

    // The id of the first part and the stem of the others: "T" is followed by "T_1" and "T_2",
    // each passed through IdUnico.
    const QString idBlocco = m_idBlocco;
    ScriviInizioTabella(stream, tabella, vista, idBlocco);
    stream << "<tbody>\n";

    WaitToolGuard attesa(AppText(AppText::WAIT_OPERAZIONEINCORSO), p.ultimaRiga - p.primaRiga);
    // The tool may be null, which is why each use of it is tested.
    WaitTool *tool = attesa.GetWaitTool();
    const RigaList &righe = tabella->GetRighe();
    const LangModule *lingua = p.langModule;
    bool primaSezione = true;
    int interruzioni = 0;
    int righeParte = 0;
    int passi = 0;
    // Rows are put together in a piece of text, handed to the stream when full.
    constexpr int kPezzo = 1 << 14;
    QString pezzo;
    // The text is handed over only after a whole row and so may pass the limit; the extra room
    // keeps an ordinary last row from making the buffer grow.
    pezzo.reserve(kPezzo + 4096);
    // The class list of the last row style, which most rows share.
    int stileUltimo = 0;
    // Must match the starting value of stileUltimo, or leading rows with style 0 would get the
    // wrong classes.
    QString classiUltime = ClassiStile(0);
    // The last row is included. A range that reaches beyond the table ends at the first index that
    // is not valid.
    for (int r = std::max(0, p.primaRiga); r <= p.ultimaRiga && righe.IsIndiceValido(r); ++r) {
        const TipoRiga &riga = righe.At(r);
        if (p.conSaltoPagina) {
            bool salto = riga.interruzionePagina;
            // A section header breaks the page unless it is the first one. With headers at rows 0
            // and 10 the second part starts at row 10. Rows before the first header stay together
            // with it, unless its own interruzionePagina asks for a break.
            if (riga.CampoDatiGetRef(kNcdTipoSezione) == QLatin1String("SECTION_HEADER")) {
                salto = salto || !primaSezione;
                primaSezione = false;
            }
            // A break before any row of the part would leave an empty body.
            if (salto && righeParte > 0) {
                // Each part is a table of its own, under an id of its own.
                pezzo += QLatin1String("</tbody>\n</table>\n</div>\n<hr/>");
                // The gathered rows must reach the stream first, because ScriviInizioTabella
                // writes to it directly and would otherwise put the new table ahead of them.
                stream << pezzo;
                // Unlike clear, resize(0) keeps the reserved buffer for the next rows.
                pezzo.resize(0);
                ScriviInizioTabella(stream,
                                    tabella,
                                    vista,
                                    IdUnico(idBlocco + QLatin1Char('_')
                                            + QString::number(++interruzioni)));
                stream << "<tbody>\n";
                // The row that caused the break is written right after this, so the count is 0
                // after the loop only when no row at all was in range.
                righeParte = 0;
            }
        }
        ++righeParte;
        if (riga.GetChiaveStile() != stileUltimo) {
            stileUltimo = riga.GetChiaveStile();
            classiUltime = ClassiStile(stileUltimo);
        }
        pezzo += QLatin1String("<tr class=\"");
        pezzo += classiUltime;
        pezzo += QLatin1String("\">\n");
        // By reference, because Cella stores the last value in the column; with a copy nothing
        // would be remembered from row to row.
        for (ColonnaHtml &c : colonne) {
            // The value is found by the number of its data field, not by the column's position in
            // the view.
            Cella(pezzo, c, riga.CampoDatiGetRef(c.colonna.GetNrCampoDati()), lingua);
        }
        pezzo += QLatin1String("</tr>\n");
        if (pezzo.size() >= kPezzo) {
            stream << pezzo;
            pezzo.resize(0);
        }
        // The progress moves by one per row, told in batches.
        if (tool && ++passi == kPassiProgresso) {
            tool->Step(passi);
            passi = 0;
        }
    }
    // What is left in the buffer has to go out before the closing elements.
    stream << pezzo;
    if (tool && passi > 0)
        tool->Step(passi);
    // A body holds at least one row: a table without rows in range shows one
    // empty cell across its columns.
    if (righeParte == 0)
        stream << "<tr><td colspan=\"" << std::max(1, static_cast<int>(colonne.size())) << "\"></td></tr>\n";
    stream << "</tbody>\n</table>\n</div>\n";
    return true;
}

// The selectors must stay in step with the class names written by ClassiStile, ClasseAllineamento,
// Cella and ScriviInizioTabella. Order counts too: SDefault and the size classes weigh the same,
// so in "Style80 SDefault" the size of 80% wins only because its rule comes later.
void ConverterToHtml::ScriviStileInterno(QTextStream &stream)
{
    static const char *const kRighe[] = {
        "<style type=\"text/css\">",
        "@media screen, print{",
        "/* General Structure */",
        "body {",
        "font-size: small;",
        "font-family: arial, verdana, sans-serif;",
        "margin: 0 auto;",
        "padding: 1em;",
        "}",
        "h2, h3, h4, h5, h6 {",
        "border-bottom: 1px solid #ccc;",
        "margin: 1em 0 0.2em 0;",
        "}",
        ".top {",
        "margin: 10px 0 20px 0; /*top right bottom left*/",
        "}",
        ".heading1, .heading2, .heading3 {",
        "display:block;",
        "}",
        "thead {",
        "display:table-header-Group;",
        "}",
        "/* General Table Formatting */",
        "table {",
        "width: 100%;",
        "}",
        ".STable_caption {",
        "padding: 5px;",
        "text-align: left;",
        "font-size: 120%;",
        "font-weight: bold;",
        "}",
        ".STable {",
        "border: 2px solid black;",
        "border-collapse: collapse;",
        "color: black;",
        "}",
        ".SDefault",
        "{",
        "font-size: 10pt;",
        "vertical-align: top;",
        "}",
        ".SHeading",
        "{",
        "background:#808080;",
        "color:white;",
        "font-weight: bold;",
        "text-align: center;",
        "vertical-align: top;",
        "}",
        ".SBold",
        "{",
        "font-weight: bold;",
        "}",
        ".SItalic",
        "{",
        "font-style: italic;",
        "}",
        ".SNoWrap",
        "{",
        "overflow: hidden;",
        "}",
        ".Style80",
        "{",
        "font-size: 80%;",
        "}",
        ".Style100",
        "{",
        "font-size: 100%;",
        "}",
        ".Style120",
        "{",
        "font-size: 120%;",
        "}",
        ".Style140",
        "{",
        "font-size: 140%;",
        "}",
        ".SALeft",
        "{text-align: left;}",
        ".SARight",
        "{text-align: right;}",
        ".SACenter",
        "{text-align: center;}",
        ".SMinus",
        "{color: red;}",
        "}",
        "@media print{",
        "body {",
        "font-size: 10pt;",
        "font-family: serif, sans-serif, arial, verdana;",
        "}",
        ".top",
        "{display: none;}",
        ".t1_header",
        "{margin-top: 5%;}",
        "}",
        "</style>",
    };
    for (const char *riga : kRighe)
        stream << riga << '\n';
}

void ConverterToHtml::ScriviStileEsterno(QTextStream &stream)
{
    const ConvertTo_Parametri &p = Parametri();
    // Without a file name the page gets no style at all.
    if (p.csFileNameStyleSheet.isEmpty())
        return;
    if (!p.embedStyleSheet) {
        QString url = UrlFile(p.csFileNameStyleSheet);
        // The first and last characters of what UrlFile returns are taken as its quotes: they are
        // removed, the inside is escaped and new quotes are put around it. Escaped together with
        // the rest, they would become entities and no longer delimit the attribute.
        url = QLatin1Char('"') + TestoAttributo(url.mid(1, url.size() - 2)) + QLatin1Char('"');
        stream << "<link rel=\"stylesheet\" type=\"text/css\" href=" << url << "/>\n";
        return;
    }
    QFile file(p.csFileNameStyleSheet);
    // A style sheet that cannot be opened does not stop the export: a message with the file name
    // is added, if there is a message manager, and the page goes on without style.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (MsgMgr *messaggi = ToolMgr::GetMsgMgr()) {
            messaggi->SetMsgDisplay(true);
            messaggi->AggiungiMsgTestoExtra(SystemMsg(SystemMsg::ERR_FILENONTROVATO),
                                            p.csFileNameStyleSheet);
        }
        return;
    }
    QTextStream lettura(&file);
    // The file is read as UTF-8 whatever the page declares. Its lines go into the head as they
    // are, with no escaping and no element written around them.
    lettura.setCodec("UTF-8");
    while (!lettura.atEnd())
        stream << lettura.readLine() << '\n';
}
