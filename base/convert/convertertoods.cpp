/*
 * Builds an OpenDocument spreadsheet: the content XML grows in one memory buffer and is finally
 * packed, with a media type entry and a manifest, into a zip archive. The first table that arrives
 * triggers the document head, whose styles have to be complete before the first sheet opens. A
 * sheet is eleven header rows followed by the data rows, with five leading cells before the column
 * cells. Header rows go through the XML stream writer, while data rows are normally composed as
 * text and appended to the same buffer, so the two paths must produce the same layout and be
 * flushed in order. Closing the document is guarded by a flag and must come before the buffer is
 * read, either as plain XML text or as the package content.
 */
#include "base/convert/convertertoods.h"

#include "base/convert/convertertoexcel.h"
#include "base/convert/nomirighetemporanei.h"
#include "base/document/korcartella.h"
#include "base/services/languagedll.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/kdtabdati.h"
#include "base/table/tipocolonna.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "system/apptext.h"
#include "system/cstringtesto.h"

#include <QIODevice>
#include <QTextStream>

#include <zip.h>

#include <algorithm>
#include <limits>

namespace {

// These URIs are bound to prefixes in ScriviIntestazioneDocumento. AggiungiRigaXml spells the
// table, office and text prefixes out literally, so a changed prefix there would leave the
// directly written rows outside their namespace.
const QString kOffice = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString kText = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString kStyle = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
const QString kFo = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
const QString kNumber = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0");
const QString kTable = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString kDraw = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:drawing:1.0");
const QString kXlink = QStringLiteral("http://www.w3.org/1999/xlink");
const QString kSvg = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0");

const char kMimeType[] = "application/vnd.oasis.opendocument.spreadsheet";

using E = ConverterToExcel;
// Period data is read through the Excel converter's own ids, so both spreadsheet formats look up
// the same properties and attributes.
constexpr int kPropPeriodoId = E::kPropPeriodoId;
constexpr int kPropPeriodoInizio = E::kPropPeriodoInizio;
constexpr int kPropPeriodoFine = E::kPropPeriodoFine;
constexpr int kAttrPeriodoId = E::kAttrPeriodoId;
constexpr int kAttrPeriodoInizio = E::kAttrPeriodoInizio;
constexpr int kAttrPeriodoFine = E::kAttrPeriodoFine;
constexpr int kAttrPeriodoFreq = E::kAttrPeriodoFreq;

QString DataXml(const QString &valore)
{
    return TipoDefCampo(TipoDefCampo::DATA).ValoreInTestoXml(valore);
}

// The name is the only link between a style and its users: ScriviStiliTabella defines it,
// ScriviRighe puts it on the data cells, and ScriviColonne uses it with "TS_" in front. A table
// "Ordini" with a column "Data" gives "Ordini_Data" and "TS_Ordini_Data".
QString NomeStileCella(const KDTabDati *tabella, const TipoColonna &colonna)
{
    return tabella->GetNomeXml() + QLatin1Char('_') + colonna.GetNomeCampoXML();
}

// The source refers to the caller's bytes without copying them (last argument 0), and libzip reads
// them during zip_close. The array passed as dati must therefore stay alive and unchanged until
// the archive is closed.
bool AggiungiFile(zip_t *zip, const char *nome, const QByteArray &dati, bool compresso)
{
    zip_source_t *sorgente = zip_source_buffer(zip, dati.constData(), zip_uint64_t(dati.size()), 0);
    if (!sorgente)
        return false;
    // On success the archive takes over the source. On failure it still belongs to this method,
    // which is why it is freed only in that branch.
    const zip_int64_t indice = zip_file_add(zip, nome, sorgente, ZIP_FL_ENC_UTF_8);
    if (indice < 0) {
        zip_source_free(sorgente);
        return false;
    }
    // zlib's own default level: the package library's default (the highest)
    // takes three times as long on a large sheet for a tenth less size.
    return zip_set_file_compression(
               zip, zip_uint64_t(indice), compresso ? ZIP_CM_DEFLATE : ZIP_CM_STORE,
               compresso ? 6 : 0)
           == 0;
}

// Text as the stream writer escapes it; false for a character it treats apart.
bool AggiungiTestoWriter(QString &uscita, const QString &testo)
{
    return ConverterToXml::AggiungiTestoXml(uscita, testo, true);
}

// The attribute of a cell's value, by its type; none for text.
QLatin1String AttributoValore(const QString &tipo)
{
    // The returned text starts with a blank and ends with the opening quote, so the caller appends
    // the escaped value and the closing quote. The type names are those of GetTipoCella, and the
    // choice has to agree with the one in ScriviCella.
    if (tipo == QLatin1String("float"))
        return QLatin1String(" office:value=\"");
    if (tipo == QLatin1String("date"))
        return QLatin1String(" office:date-value=\"");
    if (tipo == QLatin1String("time"))
        return QLatin1String(" office:time-value=\"");
    if (tipo == QLatin1String("boolean"))
        return QLatin1String(" office:boolean-value=\"");
    return QLatin1String();
}

} // namespace

ConverterToOds::ConverterToOds(const ConvertTo_Parametri &parametri)
    : ConverterToXml(parametri)
{
    // The buffer is opened before the writer gets it. Data rows are also appended to it behind the
    // writer's back, so both must add to the same end of the same bytes.
    m_buffer.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    m_writer.setDevice(&m_buffer);
    m_writer.setAutoFormatting(true);
    // The two-blank step is repeated as literal blanks in AggiungiRigaXml; a change here needs the
    // same change there, or the two kinds of rows are indented differently.
    m_writer.setAutoFormattingIndent(2);
}

ConverterToOds::~ConverterToOds() = default;

QString ConverterToOds::ConvertiNomeCampo(const QString &testo) const
{
    return CStringTesto::GetValidIdName(testo);
}

QString ConverterToOds::GetTipoCella(const TipoColonna &colonna)
{
    // The cell kind is used directly as an index, so it has to stay within 0 to 4 and the names
    // must keep its order: 0 is text, 1 a number, 4 a boolean.
    static const char *const kNomi[] = {"string", "float", "date", "time", "boolean"};
    return QLatin1String(kNomi[ConverterToExcel::GetGenereCella(colonna)]);
}

// Cuts the fixed positions out of the XML time: "08:30:15.250" has 12 characters and becomes
// "PT08H30M15,250S". A shorter text, such as one without milliseconds, gives an empty string, and
// the cell is then written with its style but no value.
QString ConverterToOds::DurataOra(const QString &ora)
{
    // hh:mm:ss.zzz
    const QString xml = TipoDefCampo(TipoDefCampo::ORA).ValoreInTestoXml(ora);
    if (xml.size() < 12)
        return QString();
    return QLatin1String("PT") + xml.midRef(0, 2) + QLatin1Char('H') + xml.midRef(3, 2)
           + QLatin1Char('M') + xml.midRef(6, 2) + QLatin1Char(',') + xml.midRef(9, 3)
           + QLatin1Char('S');
}

// Widths are held in hundredths of a centimetre: 254 gives "2.54cm" and 300 gives "3cm", since the
// 'g' format drops trailing zeros. QString::number ignores the locale, so the separator is a point
// as XML needs.
QString ConverterToOds::LarghezzaCm(int larghezza)
{
    return QString::number(larghezza / 100.0, 'g', 6) + QLatin1String("cm");
}

void ConverterToOds::ApriElemento(const QString &ns, const QString &nome)
{
    m_writer.writeStartElement(ns, nome);
}

// Applies to the element opened last, empty elements included, because the writer keeps the start
// tag open until something else is written. It must therefore be called before any text or child
// element.
void ConverterToOds::Attributo(const QString &ns, const QString &nome, const QString &valore)
{
    m_writer.writeAttribute(ns, nome, valore);
}

// Writes nothing yet: the document head is left to the first table, which also supplies the folder
// whose tables need styles.
bool ConverterToOds::ScriviInizio(QTextStream &, KorCartella *)
{
    return true;
}

// Namespaces declared before any element is open are held by the writer and placed on the next
// one, here the root. The body and spreadsheet elements are left open on purpose, so that tables
// can be appended until ChiudiDocumento closes them.
void ConverterToOds::ScriviIntestazioneDocumento(KorCartella *cartella)
{
    m_writer.writeNamespace(kOffice, QStringLiteral("office"));
    m_writer.writeNamespace(kText, QStringLiteral("text"));
    m_writer.writeNamespace(kStyle, QStringLiteral("style"));
    m_writer.writeNamespace(kFo, QStringLiteral("fo"));
    m_writer.writeNamespace(kTable, QStringLiteral("table"));
    m_writer.writeNamespace(kDraw, QStringLiteral("draw"));
    m_writer.writeNamespace(kXlink, QStringLiteral("xlink"));
    m_writer.writeNamespace(kSvg, QStringLiteral("svg"));
    m_writer.writeNamespace(kNumber, QStringLiteral("number"));
    m_writer.writeStartDocument();
    ApriElemento(kOffice, QStringLiteral("document-content"));
    Attributo(kOffice, QStringLiteral("version"), QStringLiteral("1.2"));
    ScriviStiliAutomatici(cartella);
    ApriElemento(kOffice, QStringLiteral("body"));
    ApriElemento(kOffice, QStringLiteral("spreadsheet"));
    m_documentoIniziato = true;
}

// The style block is closed before the body starts, so nothing can be added once the first sheet
// is being written. That is why the styles of all the folder's listed tables are made here in
// advance, not table by table. Without a folder just the shared styles are written.
void ConverterToOds::ScriviStiliAutomatici(KorCartella *cartella)
{
    const QString stile = QStringLiteral("style");
    const QString nome = QStringLiteral("name");
    const QString famiglia = QStringLiteral("family");
    const QString numero = QStringLiteral("number");
    ApriElemento(kOffice, QStringLiteral("automatic-styles"));

    ApriElemento(kStyle, stile);
    Attributo(kStyle, nome, QStringLiteral("Default1"));
    Attributo(kStyle, famiglia, QStringLiteral("table-cell"));
    m_writer.writeEmptyElement(kStyle, QStringLiteral("table-cell-properties"));
    Attributo(kStyle, QStringLiteral("text-align-source"), QStringLiteral("fix"));
    Attributo(kStyle, QStringLiteral("repeat-content"), QStringLiteral("false"));
    m_writer.writeEmptyElement(kStyle, QStringLiteral("paragraph-properties"));
    Attributo(kFo, QStringLiteral("margin-left"), QStringLiteral("0cm"));
    m_writer.writeEndElement();

    // The narrow column used by ScriviColonne for the leading columns, which hold row numbers and
    // ids rather than table data.
    ApriElemento(kStyle, stile);
    Attributo(kStyle, nome, QStringLiteral("stileColonna1"));
    Attributo(kStyle, famiglia, QStringLiteral("table-column"));
    m_writer.writeEmptyElement(kStyle, QStringLiteral("table-column-properties"));
    Attributo(kFo, QStringLiteral("break-before"), QStringLiteral("auto"));
    Attributo(kStyle, QStringLiteral("column-width"), QStringLiteral("1cm"));
    m_writer.writeEndElement();

    ApriElemento(kStyle, stile);
    Attributo(kStyle, nome, QStringLiteral("stileTabella1"));
    Attributo(kStyle, famiglia, QStringLiteral("table"));
    Attributo(kStyle, QStringLiteral("master-page-name"), QStringLiteral("Default1"));
    m_writer.writeEmptyElement(kStyle, QStringLiteral("table-properties"));
    Attributo(kTable, QStringLiteral("display"), QStringLiteral("true"));
    Attributo(kStyle, QStringLiteral("writing-mode"), QStringLiteral("lr-tb"));
    m_writer.writeEndElement();

    // The date cells of the header rows (periods).
    ApriElemento(kStyle, stile);
    Attributo(kStyle, nome, QStringLiteral("sHeaderDate"));
    Attributo(kStyle, famiglia, QStringLiteral("table-cell"));
    Attributo(kStyle, QStringLiteral("parent-style-name"), QStringLiteral("Default1"));
    // Refers to the date format by a name defined further down in this same block. Such references
    // are matched as plain text, so the definition and its users have to be renamed together.
    Attributo(kStyle, QStringLiteral("data-style-name"), QStringLiteral("data-style-data"));
    m_writer.writeEndElement();

    // The two number formats differ in grouping and decimals: this one groups thousands and leaves
    // the decimal places unset, while the next shows no decimals and no grouping, so 1234 stays
    // 1234.
    ApriElemento(kNumber, QStringLiteral("number-style"));
    Attributo(kStyle, nome, QStringLiteral("data-style-importo"));
    m_writer.writeEmptyElement(kNumber, numero);
    Attributo(kNumber, QStringLiteral("min-integer-digits"), QStringLiteral("1"));
    Attributo(kNumber, QStringLiteral("grouping"), QStringLiteral("true"));
    m_writer.writeEndElement();

    ApriElemento(kNumber, QStringLiteral("number-style"));
    Attributo(kStyle, nome, QStringLiteral("data-style-numero"));
    m_writer.writeEmptyElement(kNumber, numero);
    Attributo(kNumber, QStringLiteral("decimal-places"), QStringLiteral("0"));
    Attributo(kNumber, QStringLiteral("min-integer-digits"), QStringLiteral("1"));
    Attributo(kNumber, QStringLiteral("grouping"), QStringLiteral("false"));
    m_writer.writeEndElement();

    ApriElemento(kNumber, QStringLiteral("boolean-style"));
    Attributo(kStyle, nome, QStringLiteral("data-style-boolean"));
    m_writer.writeEmptyElement(kNumber, QStringLiteral("boolean"));
    m_writer.writeEndElement();

    const QString lungo = QStringLiteral("long");
    // Here stile serves as the attribute name "style" in the number namespace, not as an element
    // name. The long form asks for padded parts, such as 08 for eight hours.
    const auto parte = [&](const char *elemento) {
        m_writer.writeEmptyElement(kNumber, QLatin1String(elemento));
        Attributo(kNumber, stile, lungo);
    };
    ApriElemento(kNumber, QStringLiteral("date-style"));
    Attributo(kStyle, nome, QStringLiteral("data-style-data"));
    Attributo(kNumber, QStringLiteral("automatic-order"), QStringLiteral("true"));
    parte("day");
    parte("month");
    parte("year");
    m_writer.writeEndElement();

    ApriElemento(kNumber, QStringLiteral("time-style"));
    Attributo(kStyle, nome, QStringLiteral("data-style-ora"));
    Attributo(kNumber, QStringLiteral("automatic-order"), QStringLiteral("true"));
    parte("hours");
    m_writer.writeTextElement(kNumber, QStringLiteral("text"), QStringLiteral(":"));
    parte("minutes");
    m_writer.writeTextElement(kNumber, QStringLiteral("text"), QStringLiteral(":"));
    parte("seconds");
    m_writer.writeEndElement();

    if (cartella) {
        for (KDTabDati *tabella : cartella->GetListaDataUnit(false, false))
            ScriviStiliTabella(tabella, GetColonneEsportazione(tabella, 0));
    }
    m_writer.writeEndElement();
}

// Gives a column two styles: one for its cells, carrying format and alignment, and one for the
// sheet column, carrying the width. Both table lookups use stored numbers as indexes, so the
// arrays must follow the numbering of the field types and alignments.
void ConverterToOds::ScriviStiliTabella(const KDTabDati *tabella, const Vista &colonne)
{
    static const char *const kStiliDati[] = {nullptr,
                                             "data-style-numero",
                                             "data-style-importo",
                                             "data-style-data",
                                             "data-style-ora",
                                             "data-style-boolean"};
    static const char *const kAllineamenti[] = {"left", "right", "center"};
    const QString stile = QStringLiteral("style");
    for (const TipoColonna &colonna : colonne.GetColonne()) {
        const QString nomeCella = NomeStileCella(tabella, colonna);
        ApriElemento(kStyle, stile);
        Attributo(kStyle, QStringLiteral("name"), nomeCella);
        Attributo(kStyle, QStringLiteral("family"), QStringLiteral("table-cell"));
        Attributo(kStyle, QStringLiteral("parent-style-name"), QStringLiteral("Default1"));
        const int tipo = colonna.GetDefCampo().tipo;
        // Type 0 has no data format and its slot is null, so it must not reach the lookup. Type 2,
        // for instance, picks "data-style-importo"; a number outside 1 to 5 leaves the cell with
        // what it inherits from Default1.
        if (tipo >= 1 && tipo <= 5)
            Attributo(kStyle, QStringLiteral("data-style-name"), QLatin1String(kStiliDati[tipo]));
        const int allineamento = colonna.GetAllineamento();
        // 0 is left, 1 right and 2 centre. Another value writes no paragraph properties, so the
        // parent style decides.
        if (allineamento >= 0 && allineamento <= 2) {
            m_writer.writeEmptyElement(kStyle, QStringLiteral("paragraph-properties"));
            Attributo(kFo, QStringLiteral("text-align"), QLatin1String(kAllineamenti[allineamento]));
        }
        m_writer.writeEndElement();

        ApriElemento(kStyle, stile);
        Attributo(kStyle, QStringLiteral("name"), QLatin1String("TS_") + nomeCella);
        Attributo(kStyle, QStringLiteral("family"), QStringLiteral("table-column"));
        m_writer.writeEmptyElement(kStyle, QStringLiteral("table-column-properties"));
        Attributo(kFo, QStringLiteral("break-before"), QStringLiteral("auto"));
        Attributo(kStyle, QStringLiteral("column-width"), LarghezzaCm(colonna.GetLarghezza()));
        m_writer.writeEndElement();
    }
}

// A null table counts as success and writes nothing, not even the document head. The head is made
// once, from the document of the first real table, and the flag it sets keeps later tables from
// repeating it.
bool ConverterToOds::AggiungiTabella(QTextStream &, KDTabDati *tabella, int nrVista)
{
    if (!tabella)
        return true;
    if (!m_documentoIniziato)
        ScriviIntestazioneDocumento(tabella->GetDocumento());
    return ScriviTabella(tabella, nrVista);
}

bool ConverterToOds::ScriviTabella(KDTabDati *tabella, int nrVista)
{
    ConvertTo_Parametri &p = Parametri();
    // p refers to the shared parameters, so the range set here is the one ScriviRighe reads
    // afterwards. An empty table gives 0 to -1, which makes its row loop end at once; with a
    // selection the caller's range is left alone.
    if (!p.soloSelezione) {
        p.primaRiga = 0;
        p.ultimaRiga = tabella->GetNumeroRighe() - 1;
    }
    const QString nomeFoglio = GetNomeEsportazione(tabella, p.usaNomiXML);
    const NomiRigheTemporanei nomiRighe(tabella, nomeFoglio);
    const Vista colonne = GetColonneEsportazione(tabella, nrVista);

    ApriElemento(kTable, QStringLiteral("table"));
    Attributo(kTable, QStringLiteral("name"), nomeFoglio);
    if (p.proteggiTabelle)
        Attributo(kTable, QStringLiteral("protected"), QStringLiteral("true"));
    Attributo(kTable, QStringLiteral("style-name"), QStringLiteral("stileTabella1"));
    if (p.includiFieldList)
        ScriviColonne(tabella, colonne);
    ScriviRigheIntestazione(tabella, colonne);
    // The result is kept instead of returned at once, because the table element has to be closed
    // even when the user stops the export; otherwise the writer's nesting would be wrong for what
    // follows. The notice about rows beyond the sheet limit is raised just for a finished table.
    const bool completa = ScriviRighe(tabella, colonne);
    m_writer.writeEndElement();
    if (completa)
        ConverterToExcel::SegnalaRigheOltreLimite(p, tabella);
    return completa;
}

// Column definitions apply by position, so the number of narrow columns written first has to equal
// the number of leading cells in the rows; otherwise the widths shift onto the wrong data. With
// fewer than two columns no definitions are written at all.
void ConverterToOds::ScriviColonne(const KDTabDati *tabella, const Vista &colonne)
{
    if (colonne.Count() < 2)
        return;
    const QString colonna = QStringLiteral("table-column");
    const QString predefinito = QStringLiteral("Default1");
    for (int i = 1; i < ConverterToExcel::kColonnaDati; ++i) {
        m_writer.writeEmptyElement(kTable, colonna);
        Attributo(kTable, QStringLiteral("style-name"), QStringLiteral("stileColonna1"));
        Attributo(kTable, QStringLiteral("default-cell-style-name"), predefinito);
    }
    for (const TipoColonna &c : colonne.GetColonne()) {
        m_writer.writeEmptyElement(kTable, colonna);
        Attributo(kTable, QStringLiteral("style-name"), QLatin1String("TS_") + NomeStileCella(tabella, c));
        Attributo(kTable, QStringLiteral("default-cell-style-name"), predefinito);
    }
}

// Writes one of three forms: no value and no style gives a cell marked void, a style alone gives
// an empty styled cell, and a value gives its type, the typed attribute and a paragraph.
// AggiungiRigaXml repeats these forms and the attribute order as text, so both need the same
// changes.
void ConverterToOds::ScriviCella(const QString &valore, const QString &tipo, const QString &stile)
{
    m_writer.writeStartElement(kTable, QStringLiteral("table-cell"));
    if (valore.isEmpty() && stile.isEmpty()) {
        Attributo(kOffice, QStringLiteral("value-type"), QStringLiteral("void"));
        m_writer.writeEndElement();
        return;
    }
    if (!stile.isEmpty())
        Attributo(kTable, QStringLiteral("style-name"), stile);
    if (!valore.isEmpty()) {
        Attributo(kOffice, QStringLiteral("value-type"), tipo);
        if (tipo == QLatin1String("float"))
            Attributo(kOffice, QStringLiteral("value"), valore);
        else if (tipo == QLatin1String("date"))
            Attributo(kOffice, QStringLiteral("date-value"), valore);
        else if (tipo == QLatin1String("time"))
            Attributo(kOffice, QStringLiteral("time-value"), valore);
        else if (tipo == QLatin1String("boolean"))
            Attributo(kOffice, QStringLiteral("boolean-value"), valore);
        m_writer.writeTextElement(kText, QStringLiteral("p"), valore);
    }
    m_writer.writeEndElement();
}

// Lays out the fixed block above the data, so the first data row is sheet row 12. A row first gets
// exactly five leading cells and then one cell per column. ScriviRighe relies on this width, and
// the last row's end tag leaves the writer with no half-written start tag when text is appended
// directly.
void ConverterToOds::ScriviRigheIntestazione(const KDTabDati *tabella, const Vista &colonne)
{
    const ConvertTo_Parametri &p = Parametri();
    const QString stringa = QStringLiteral("string");
    const QString numero = QStringLiteral("float");
    const QString data = QStringLiteral("date");
    const QString stileData = QStringLiteral("sHeaderDate");
    const LangModule *langDefault = LanguageDll::Instance()->GetLangModuleDefault();

    for (int riga = 1; riga <= 11; ++riga) {
        ApriElemento(kTable, QStringLiteral("table-row"));
        int celle = 0;
        // Counts just the leading cells, for the padding below. The column cells further down call
        // ScriviCella directly and are not counted.
        const auto cella = [&](const QString &valore, const QString &tipo, const QString &stile) {
            ScriviCella(valore, tipo, stile);
            ++celle;
        };
        switch (riga) {
        case 1:
            cella(QStringLiteral("TableInfo"), stringa, QString());
            break;
        case 3:
            // The position of the last sheet column: the five leading cells plus the table's
            // columns, so 8 columns give 13. Row 4 does the same for rows with the eleven header
            // rows, so 200 rows give 211.
            cella(QString::number(colonne.Count() + 5), numero, QString());
            break;
        case 4:
            cella(QString::number(tabella->GetNumeroRighe() + 11), numero, QString());
            break;
        case 5:
            cella(GetNomeEsportazione(tabella, false), stringa, QString());
            break;
        case 6:
            cella(GetNomeEsportazione(tabella, true), stringa, QString());
            break;
        case 7:
            cella(tabella->GetProprieta(kPropPeriodoId), numero, QString());
            break;
        case 8:
        case 9:
            // The date style is passed even when the period has no date, so an empty result
            // becomes a styled empty cell and not a void one.
            cella(DataXml(tabella->GetProprieta(riga == 8 ? kPropPeriodoInizio : kPropPeriodoFine)),
                  data,
                  stileData);
            break;
        default:
            break;
        }
        // The switch has already written leading cell 1 of these rows, so the labels fill cells 2
        // to 5 and nothing is left to pad. Row 6, the row of XML names, takes its labels from the
        // default language module.
        if (riga == 1 || riga == 5 || riga == 6)
            for (int c = 2; c <= 5; ++c)
                cella(riga == 6 ? ConverterToExcel::GetEtichettaRiga(c, langDefault, "ConverterToOds")
                                : ConverterToExcel::GetEtichettaRiga(c, nullptr),
                      stringa,
                      QString());
        // Brings the row to five cells: row 2 has none yet and gets five, row 7 has one and gets
        // four. Without this the column cells would slide left and no longer stand above their
        // data.
        while (celle < 5)
            cella(QString(), QString(), QString());

        for (const TipoColonna &colonna : colonne.GetColonne()) {
            switch (riga) {
            case 1:
                // The name in row 1 depends on the parameter, while rows 5 and 6 hold both the
                // plain and the XML name whatever it says.
                ScriviCella(ConvertiNomeCampo(p.usaNomiXML ? colonna.GetNomeCampoXML()
                                                           : colonna.GetNomeCampo()),
                            stringa,
                            QString());
                break;
            case 2:
                ScriviCella(colonna.GetDescrizione(), stringa, QString());
                break;
            case 3:
                ScriviCella(colonna.GetIntestazione1(), stringa, QString());
                break;
            case 4:
                ScriviCella(colonna.GetIntestazione2(), stringa, QString());
                break;
            case 5:
                ScriviCella(ConvertiNomeCampo(colonna.GetNomeCampo()), stringa, QString());
                break;
            case 6:
                ScriviCella(ConvertiNomeCampo(colonna.GetNomeCampoXML()), stringa, QString());
                break;
            case 7:
                ScriviCella(colonna.GetAttributo(kAttrPeriodoId), stringa, QString());
                break;
            case 8:
            case 9:
                ScriviCella(
                    DataXml(colonna.GetAttributo(riga == 8 ? kAttrPeriodoInizio : kAttrPeriodoFine)),
                    data,
                    stileData);
                break;
            case 10:
                ScriviCella(colonna.GetAttributo(kAttrPeriodoFreq), stringa, QString());
                break;
            default:
                // Reached by row 11 alone, which names the same value type that the column's data
                // cells carry.
                ScriviCella(GetTipoCella(colonna), stringa, QString());
                break;
            }
        }
        m_writer.writeEndElement();
    }
}

// When set, ScriviRighe sends all data rows through the stream writer and never composes them as
// text.
void ConverterToOds::SetRigheConWriter(bool conWriter)
{
    m_righeConWriter = conWriter;
}

// On false uscita may already hold part of the row, because the text is added piece by piece. The
// caller has to remember the earlier length and cut back to it. The tipo and stile pointers of the
// cells are followed without a test, so they must be set.
bool ConverterToOds::AggiungiRigaXml(QString &uscita, const std::vector<CellaRiga> &celle)
{
    // A data row sits in the table, four elements deep: the writer indents it
    // by four steps of two blanks, its cells by five and their paragraphs by six.
    uscita += QLatin1String("\n        <table:table-row>");
    for (const CellaRiga &cella : celle) {
        uscita += QLatin1String("\n          <table:table-cell");
        if (cella.valore.isEmpty() && cella.stile->isEmpty()) {
            uscita += QLatin1String(" office:value-type=\"void\"/>");
            continue;
        }
        if (!cella.stile->isEmpty()) {
            uscita += QLatin1String(" table:style-name=\"");
            if (!AggiungiTestoWriter(uscita, *cella.stile))
                return false;
            uscita += QLatin1Char('"');
        }
        if (cella.valore.isEmpty()) {
            uscita += QLatin1String("/>");
            continue;
        }
        uscita += QLatin1String(" office:value-type=\"");
        if (!AggiungiTestoWriter(uscita, *cella.tipo))
            return false;
        uscita += QLatin1Char('"');
        const QLatin1String attributo = AttributoValore(*cella.tipo);
        if (attributo.size() > 0) {
            uscita += attributo;
            if (!AggiungiTestoWriter(uscita, cella.valore))
                return false;
            uscita += QLatin1Char('"');
        }
        uscita += QLatin1String(">\n            <text:p>");
        if (!AggiungiTestoWriter(uscita, cella.valore))
            return false;
        uscita += QLatin1String("</text:p>\n          </table:table-cell>");
    }
    uscita += QLatin1String("\n        </table:table-row>");
    return true;
}

// Returns false only when the wait tool reports a stop; rows beyond the sheet limit are left out
// and the result is still true. Rows composed as text collect in pezzo, and these must reach
// m_buffer before the writer adds anything, or the rows would change order.
bool ConverterToOds::ScriviRighe(const KDTabDati *tabella, const Vista &colonne)
{
    const ConvertTo_Parametri &p = Parametri();
    const RigaList &righe = tabella->GetRighe();
    WaitToolGuard attesa(AppText(AppText::WAIT_OPERAZIONEINCORSO), righe.Count());
    WaitTool *tool = attesa.GetWaitTool();
    const QString numero = QStringLiteral("float");
    const QString nessuno;
    // Zero becomes an empty text, so a row whose id is 0 gets a void cell in place of a 0.
    const auto intero = [](int valore) {
        return valore ? QString::number(valore) : QString();
    };

    struct Campo
    {
        int ncd;
        TipoDefCampo def;
        QString tipo;
        QString stile;
    };
    // Holds what is the same for all rows, worked out once per column. The cells below keep
    // pointers to tipo and stile in these elements, so campi must not grow or be reordered after
    // they are set.
    std::vector<Campo> campi;
    campi.reserve(size_t(colonne.Count()));
    for (const TipoColonna &colonna : colonne.GetColonne())
        campi.push_back({colonna.GetNrCampoDati(),
                         colonna.GetDefCampo(),
                         GetTipoCella(colonna),
                         NomeStileCella(tabella, colonna)});

    // The leading cells: none, the row number, no error code, the unique
    // id, no base row.
    constexpr size_t kIniziali = 5;
    // One set of cells serves all rows; just the values change. Pointers to nessuno and numero are
    // stored here too, which is why those strings are locals that last as long as the cells.
    std::vector<CellaRiga> celle(kIniziali + campi.size(),
                                 CellaRiga{QString(), &nessuno, &nessuno});
    for (size_t c = 1; c < kIniziali; ++c)
        celle[c].tipo = &numero;
    for (size_t j = 0; j < campi.size(); ++j) {
        celle[kIniziali + j].tipo = &campi[j].tipo;
        celle[kIniziali + j].stile = &campi[j].stile;
    }
    // Each column's last value and its text: dates and times repeat.
    std::vector<QString> ultimi(campi.size());
    std::vector<QString> testiUltimi(campi.size());

    // The rows are written as the stream writer would write them, gathered in
    // pieces; a row with a character the writer treats apart goes through it.
    constexpr int kPezzo = 1 << 16;
    QString pezzo;
    // The extra 8192 characters take the row that crosses the limit, since the size is checked
    // after a row has been added.
    pezzo.reserve(kPezzo + 8192);
    const auto scriviPezzo = [&] {
        if (!pezzo.isEmpty())
            m_buffer.AggiungiUtf8(pezzo);
        // resize(0) keeps the reserved room for the next piece, whereas clear would give it up and
        // force a new allocation.
        pezzo.resize(0);
    };
    // Once a few rows are made, room for the rest by their average, instead
    // of growing the document as it fills.
    constexpr int kRigheCampione = 64;
    const int prima = std::max(0, p.primaRiga);
    // Used just for the size estimate; the loop applies the same limits itself.
    const int ultima =
        std::min({p.ultimaRiga, righe.Count() - 1, int(ConverterToExcel::kUltimaRigaFoglio)});
    const qint64 inizioRighe = m_buffer.Dati().size();
    for (int r = prima;
         r <= p.ultimaRiga && righe.IsIndiceValido(r) && r <= ConverterToExcel::kUltimaRigaFoglio;
         ++r) {
        if (tool && !tool->Step()) {
            scriviPezzo();
            return false;
        }
        // Runs once, after 64 rows, and only if more than 64 follow. If those took 64000
        // characters and 10000 rows remain, the room added is (1000 + 1) * 10000 * 11 / 10 =
        // 11011000, a tenth above the average.
        if (r - prima == kRigheCampione && ultima - r > kRigheCampione) {
            const qint64 fatti = m_buffer.Dati().size() - inizioRighe + pezzo.size();
            const qint64 previsto = m_buffer.Dati().size() + pezzo.size()
                                    + (fatti / kRigheCampione + 1) * (ultima - r + 1) * 11 / 10;
            // Riserva takes an int. An estimate at or above half its range skips the reservation,
            // and the buffer then grows as it is filled.
            if (previsto < std::numeric_limits<int>::max() / 2)
                m_buffer.Riserva(int(previsto));
        }
        const TipoRiga &riga = righe.At(r);
        celle[1].valore = intero(r + 1);
        celle[3].valore = intero(riga.id);
        for (size_t j = 0; j < campi.size(); ++j) {
            const Campo &campo = campi[j];
            const QString &valore = riga.CampoDatiGetRef(campo.ncd);
            QString &testo = celle[kIniziali + j].valore;
            switch (campo.def.tipo) {
            case TipoDefCampo::NUMERO:
            case TipoDefCampo::IMPORTO:
                testo = valore;
                break;
            case TipoDefCampo::VEROFALSO:
                // Here an empty text means false and any other text true, so a boolean cell has a
                // value in all rows and is never left empty.
                testo = valore.isEmpty() ? QStringLiteral("false") : QStringLiteral("true");
                break;
            case TipoDefCampo::ORA:
            case TipoDefCampo::DATA:
                // ultimi starts out empty, so an empty first value would look like a repeat
                // although nothing has been converted yet. Empty values are therefore converted
                // anew, while a date repeated over 1000 consecutive rows is converted once.
                if (valore != ultimi[j] || valore.isEmpty()) {
                    ultimi[j] = valore;
                    testiUltimi[j] = campo.def.tipo == TipoDefCampo::ORA
                                         ? DurataOra(valore)
                                         : campo.def.ValoreInTestoXml(valore);
                }
                testo = testiUltimi[j];
                break;
            default:
                testo = campo.def.ValoreInTestoXml(valore);
                break;
            }
        }
        const int inizio = pezzo.size();
        if (!m_righeConWriter && AggiungiRigaXml(pezzo, celle)) {
            if (pezzo.size() >= kPezzo)
                scriviPezzo();
            continue;
        }
        // Either the row was not tried as text or it failed halfway: the partial text is cut off,
        // the complete rows before it are flushed, and then the writer produces the whole row.
        // Flushing after the writer would put the earlier rows behind this one.
        pezzo.truncate(inizio);
        scriviPezzo();
        ApriElemento(kTable, QStringLiteral("table-row"));
        for (const CellaRiga &cella : celle)
            ScriviCella(cella.valore, *cella.tipo, *cella.stile);
        m_writer.writeEndElement();
    }
    scriviPezzo();
    return true;
}

// The flag lets both output paths call this without closing twice. The three end tags match the
// elements left open by ScriviIntestazioneDocumento; if no table arrived they were never opened
// and are skipped.
void ConverterToOds::ChiudiDocumento()
{
    if (m_documentoChiuso)
        return;
    if (m_documentoIniziato) {
        m_writer.writeEndElement(); // spreadsheet
        m_writer.writeEndElement(); // body
        m_writer.writeEndElement(); // document-content
    }
    m_writer.writeEndDocument();
    m_documentoChiuso = true;
}

// Hands out the bare content XML as text, not a package. Converti does not come through here,
// which spares it the way from UTF-8 to a string and back.
bool ConverterToOds::ScriviFine(QTextStream &stream)
{
    ChiudiDocumento();
    stream << QString::fromUtf8(m_buffer.Dati());
    return true;
}

// Builds the archive in a libzip memory source and reads the finished bytes back from it. An empty
// array means failure, and errore may be null when the caller does not want the message.
QByteArray ConverterToOds::CreaPacchetto(const QByteArray &contenuto, QString *errore)
{
    static const QByteArray kManifest =
        QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<manifest:manifest "
                          "xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
                          "manifest:version=\"1.2\">\n"
                          " <manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\" "
                          "manifest:media-type=\"")
        + kMimeType
        + QByteArrayLiteral("\"/>\n"
                            " <manifest:file-entry manifest:full-path=\"content.xml\" "
                            "manifest:media-type=\"text/xml\"/>\n"
                            "</manifest:manifest>\n");
    const QByteArray mime(kMimeType);

    zip_error_t zipErrore;
    zip_error_init(&zipErrore);
    zip_source_t *memoria = zip_source_buffer_create(nullptr, 0, 0, &zipErrore);
    zip_t *zip = memoria ? zip_open_from_source(memoria, ZIP_TRUNCATE, &zipErrore) : nullptr;
    // Copies the message at once, so it has to run before the error is finalised or the archive
    // discarded, as both branches below do.
    const auto fallito = [&](zip_error_t *e) {
        if (errore)
            *errore = QString::fromUtf8(zip_error_strerror(e));
        return QByteArray();
    };
    if (!zip) {
        if (memoria)
            zip_source_free(memoria);
        QByteArray vuoto = fallito(&zipErrore);
        zip_error_fini(&zipErrore);
        return vuoto;
    }
    zip_error_fini(&zipErrore);
    // The open archive owns the source and releases it on closing. This extra reference keeps the
    // bytes readable after zip_close, and is the one given back by zip_source_free on both ways
    // out.
    zip_source_keep(memoria);
    // The format wants the media type as the first entry and uncompressed, so that a reader finds
    // it at a fixed place; the order of these calls matters. zip_close does the actual compressing
    // and writing. If it or an earlier step fails, the archive is still open and has to be
    // discarded.
    if (!AggiungiFile(zip, "mimetype", mime, false)
        || !AggiungiFile(zip, "META-INF/manifest.xml", kManifest, true)
        || !AggiungiFile(zip, "content.xml", contenuto, true) || zip_close(zip) != 0) {
        QByteArray vuoto = fallito(zip_get_error(zip));
        zip_discard(zip);
        zip_source_free(memoria);
        return vuoto;
    }

    QByteArray pacchetto;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(memoria, &stat) == 0 && zip_source_open(memoria) == 0) {
        pacchetto.resize(int(stat.size));
        const zip_int64_t letti =
            zip_source_read(memoria, pacchetto.data(), zip_uint64_t(pacchetto.size()));
        zip_source_close(memoria);
        // A short read would leave a truncated archive, so the result is emptied and Converti sees
        // a failure.
        if (letti != zip_int64_t(stat.size)) {
            pacchetto.clear();
            if (errore)
                *errore = QString::fromUtf8(zip_error_strerror(zip_source_error(memoria)));
        }
    }
    zip_source_free(memoria);
    return pacchetto;
}

bool ConverterToOds::Converti(QIODevice &device, KorCartella *cartella)
{
    // The content document is already UTF-8 in the buffer: it is packed as it
    // is, after whatever the blocks hold, instead of going through a string.
    QString testo;
    QTextStream stream(&testo);
    if (!ScriviInizio(stream, cartella) || !ScriviBlocchi(stream))
        return false;
    // Pushes what the text stream still holds into testo; without it the test for emptiness below
    // could miss text and drop it from the package.
    stream.flush();
    ChiudiDocumento();
    QByteArray pacchetto;
    if (testo.isEmpty()) {
        pacchetto = CreaPacchetto(m_buffer.Dati());
    } else {
        QByteArray contenuto = testo.toUtf8();
        // Frees the string before the package is built, so that it does not take up memory
        // alongside the UTF-8 copy and the archive.
        testo.clear();
        contenuto += m_buffer.Dati();
        pacchetto = CreaPacchetto(contenuto);
    }
    // The device receives the package in one write, after everything else has succeeded. An empty
    // package or a partial write gives false.
    return !pacchetto.isEmpty() && device.write(pacchetto) == pacchetto.size();
}
