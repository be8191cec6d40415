/*
 * Turns tables into worksheets of an Excel XML workbook. For each table, AggiungiTabella reserves
 * a sheet name, records the workbook names through CreaNomi, then writes columns, header rows and
 * data rows. ScriviInizio writes what stands before the sheets: properties, styles and the
 * recorded names. It reads m_nomi and m_conDate, which are filled only while tables are added, so
 * the tables must be converted first, into a stream of their own, and the result placed after the
 * output of ScriviInizio. The names, the document properties, the header rows and the data rows
 * share one fixed grid, so a change to a row or column position must reach all of them.
 */
#include "base/convert/convertertoexcel.h"

#include "base/convert/nomirighetemporanei.h"
#include "base/services/languagedll.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/kdtabdati.h"
#include "base/table/stileriga.h"
#include "base/table/tipocolonna.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "system/appmsg.h"
#include "system/apptext.h"
#include "system/cprogrversion.h"
#include "system/cstringconversione.h"
#include "system/cstringtesto.h"
#include "system/langmodule.h"

#include <QCoreApplication>
#include <QSet>
#include <QRegularExpression>
#include <QTextStream>

namespace {

// Translation context of the labels. It has to equal the first argument of the QT_TRANSLATE_NOOP
// entries below, because a lookup under another context would not find their translations.
constexpr char kContesto[] = "ConverterToExcel";
// Number of the column attribute whose value ScriviColonne puts into ss:Hidden.
constexpr int kAttrNascosta = 200;

// A null module is a normal argument: it selects the translators installed in the application,
// that is, the program language.
QString Traduci(const char *testo, const LangModule *lang, const char *contesto = kContesto)
{
    return lang ? lang->Translate(contesto, testo) : QCoreApplication::translate(contesto, testo);
}

const LangModule *LangDefault()
{
    return LanguageDll::Instance()->GetLangModuleDefault();
}

QString Testo(const QString &valore)
{
    return CStringConversione::StringToXMLText(valore);
}

// Width in the sheet's units: width × 0.3, two decimals, exact.
QString Larghezza(int larghezza)
{
    // Works in hundredths, in 64 bits so that the product cannot overflow. A width of 85 gives
    // 2550 and so "25.50"; a width of 7 gives 210 and so "2.10".
    const qlonglong centesimi = qlonglong(larghezza) * 30;
    // The sign is kept apart because integer division would lose it for small values: -1 gives -30
    // hundredths, and -30 / 100 is 0, yet the text must be "-0.30".
    const qlonglong assoluto = centesimi < 0 ? -centesimi : centesimi;
    return QStringLiteral("%1%2.%3")
        .arg(centesimi < 0 ? QStringLiteral("-") : QString())
        .arg(assoluto / 100)
        .arg(assoluto % 100, 2, 10, QLatin1Char('0'));
}

// A header or data cell of a date: DateTime from 1900, else the plain date
// as text, so that no date is lost.
void CellaData(QTextStream &stream,
               int colonna,
               const QString &data,
               const QString &stile,
               void (*scrivi)(QTextStream &, int, const QString &, const QString &, const QString &))
{
    // The writer comes in as a function pointer because ScriviCella is a protected member that
    // this free function cannot name; the calling members pass its address. Default arguments do
    // not work through a pointer, so the style is always given.
    const QString dataOra = ConverterToExcel::ConvertiData(data);
    if (!dataOra.isEmpty()) {
        scrivi(stream, colonna, QStringLiteral("DateTime"), dataOra, stile);
        return;
    }
    // Reached for years before 1900 and for values that are no date. A date in 1850 is written as
    // a String cell with the same style; a value without any text form writes no cell.
    const QString xml = TipoDefCampo(TipoDefCampo::DATA).ValoreInTestoXml(data);
    if (!xml.isEmpty())
        scrivi(stream, colonna, QStringLiteral("String"), xml, stile);
}

} // namespace

ConverterToExcel::ConverterToExcel(const ConvertTo_Parametri &parametri)
    : ConverterToXml(parametri)
{}

ConverterToExcel::~ConverterToExcel() = default;

// The order of the replacements matters. "A_.B" becomes "A_CC1_B", but "A=.B" becomes "A_.B" only
// in the last replacement, after "_." has been looked for, so it does not get the _CC1_ mark. The
// marks keep fields that differ only in the sign after the underscore distinct when GetValidIdName
// runs.
QString ConverterToExcel::ConvertiNomeCampo(const QString &testo) const
{
    QString nome = testo;
    nome.replace(QLatin1String("_."), QLatin1String("_CC1_"));
    nome.replace(QLatin1String("_,"), QLatin1String("_CC2_"));
    nome.replace(QLatin1String("_;"), QLatin1String("_CC3_"));
    nome.replace(QLatin1Char('='), QLatin1Char('_'));
    return CStringTesto::GetValidIdName(nome);
}

// The number is the sheet column, from 2 to 5, that the label heads; the array starts at column 2,
// so 3 reads entry 1, "Error". The array holds source texts, and the translation happens at each
// call, so a change of language takes effect.
QString ConverterToExcel::GetEtichettaRiga(int numero, const LangModule *lang, const char *contesto)
{
    static const char *const kEtichette[] = {QT_TRANSLATE_NOOP("ConverterToExcel", "Row"),
                                             QT_TRANSLATE_NOOP("ConverterToExcel", "Error"),
                                             QT_TRANSLATE_NOOP("ConverterToExcel", "Unique"),
                                             QT_TRANSLATE_NOOP("ConverterToExcel", "Base Row")};
    return numero >= 2 && numero <= 5 ? Traduci(kEtichette[numero - 2], lang, contesto)
                                    : QString();
}

// The number is the header row, from 2 to 10, and must follow the row order of
// ScriviRigheIntestazione: 5 reads entry 3, "FieldName", and row 5 holds the field names. CreaNomi
// uses these labels as the last part of the header cell names.
QString ConverterToExcel::GetEtichettaIntestazione(int numero, const LangModule *lang)
{
    static const char *const kEtichette[] = {
        QT_TRANSLATE_NOOP("ConverterToExcel", "Description"),
        QT_TRANSLATE_NOOP("ConverterToExcel", "Header1"),
        QT_TRANSLATE_NOOP("ConverterToExcel", "Header2"),
        QT_TRANSLATE_NOOP("ConverterToExcel", "FieldName"),
        QT_TRANSLATE_NOOP("ConverterToExcel", "FieldNameXml"),
        QT_TRANSLATE_NOOP("ConverterToExcel", "PeriodNumber"),
        QT_TRANSLATE_NOOP("ConverterToExcel", "PeriodBegin"),
        QT_TRANSLATE_NOOP("ConverterToExcel", "PeriodEnd"),
        QT_TRANSLATE_NOOP("ConverterToExcel", "PeriodFrequency")};
    return numero >= 2 && numero <= 10 ? Traduci(kEtichette[numero - 2], lang) : QString();
}

// The result is also the index into the type names of GetTipoCella, so a new kind needs an entry
// there at the same position. Field types without a case count as text.
int ConverterToExcel::GetGenereCella(const TipoColonna &colonna)
{
    switch (colonna.GetDefCampo().tipo) {
    case TipoDefCampo::NUMERO:
    case TipoDefCampo::IMPORTO:
        return 1;
    case TipoDefCampo::DATA:
        return 2;
    case TipoDefCampo::ORA:
        return 3;
    case TipoDefCampo::VEROFALSO:
        return 4;
    default:
        return 0;
    }
}

QString ConverterToExcel::GetTipoCella(const TipoColonna &colonna)
{
    // Indexed by GetGenereCella. Date and time share DateTime because the format has no separate
    // type for a time of day.
    static const char *const kNomi[] = {"String", "Number", "DateTime", "DateTime", "Boolean"};
    return QLatin1String(kNomi[GetGenereCella(colonna)]);
}

QString ConverterToExcel::ConvertiData(const QString &data)
{
    const QString xml = TipoDefCampo(TipoDefCampo::DATA).ValoreInTestoXml(data);
    // The length test also catches the empty text of an invalid date. toInt returns 0 when the
    // first four characters are not a number, so such a text is refused together with the years
    // before 1900.
    if (xml.size() < 10 || xml.leftRef(4).toInt() < 1900)
        return QString();
    return xml + QLatin1String("T00:00:00.000");
}

QString ConverterToExcel::GetNomeCampoEsportazione(const TipoColonna &colonna, bool nomeXml) const
{
    return ConvertiNomeCampo(nomeXml ? colonna.GetNomeCampoXML() : colonna.GetNomeCampo());
}

// Both ends are clamped before counting, so a negative start or an end past the table does no harm
// to the count. For a range 0 to 69999 in a table of 70000 rows, the last row is 69999, the first
// lost row is 65536, and the result is 4464. An empty table gives 0.
int ConverterToExcel::RigheOltreLimite(int primaRiga, int ultimaRiga, int numeroRighe)
{
    const int ultima = std::min(ultimaRiga, numeroRighe - 1);
    const int inizio = std::max(std::max(0, primaRiga), kUltimaRigaFoglio + 1);
    return ultima >= inizio ? ultima - inizio + 1 : 0;
}

// Static and independent of the stream, it only compares the range with the limit. It adds no
// message when nothing was lost or when there is no message manager.
void ConverterToExcel::SegnalaRigheOltreLimite(const ConvertTo_Parametri &p, KDTabDati *tabella)
{
    const int oltre = RigheOltreLimite(p.primaRiga, p.ultimaRiga, tabella->GetNumeroRighe());
    MsgMgr *msgMgr = ToolMgr::GetMsgMgr();
    if (oltre <= 0 || !msgMgr)
        return;
    msgMgr->SetMsgDisplay(true);
    // The limit is a zero-based index, so one is added to show the row number as a user counts it,
    // 65536.
    msgMgr->AggiungiMsgTestoCartella(QCoreApplication::translate(kContesto,
                                                                 "Spreadsheet export: %1 rows past "
                                                                 "row %2 of the table were not "
                                                                 "written (the sheet ends there)")
                                         .arg(oltre)
                                         .arg(kUltimaRigaFoglio + 1),
                                     tabella);
}

// Must run after the last AggiungiTabella, although its text comes first in the document: names
// and the need for date styles are known only then.
bool ConverterToExcel::ScriviInizio(QTextStream &stream, KorCartella *cartella)
{
    const ConvertTo_Parametri &p = Parametri();
    stream << QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<?mso-application progid=\"Excel.Sheet\"?>\n"
                            "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\"\n"
                            " xmlns:o=\"urn:schemas-microsoft-com:office:office\"\n"
                            " xmlns:x=\"urn:schemas-microsoft-com:office:excel\"\n"
                            " xmlns:dt=\"uuid:C2F41010-65B3-11d1-A29F-00AA00C14882\"\n"
                            " xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\"\n"
                            " xmlns:html=\"HTTP://WWW.W3.ORG/TR/REC-HTML40\">\n");
    if (p.includiFileInfo)
        ScriviDocumentProperties(stream);
    // The full style list already contains sDate and sHeaderDate. The short list is an alternative
    // to it and never an addition, since a workbook may hold only one Styles element and no style
    // ID twice.
    if (p.includiStyleList)
        ScriviStyles(stream);
    else if (m_conDate)
        // Without a style a reader shows a date as its day number.
        stream << QLatin1String(
            "<Styles>\n"
            "<Style ss:ID=\"sDate\">\n<NumberFormat ss:Format=\"Short Date\" />\n</Style>\n"
            "<Style ss:ID=\"sHeaderDate\">\n<NumberFormat ss:Format=\"Short Date\" />\n</Style>\n"
            "</Styles>\n");
    ScriviNames(stream, cartella);
    return true;
}

bool ConverterToExcel::ScriviFine(QTextStream &stream)
{
    stream << QLatin1String("</Workbook>");
    return true;
}

void ConverterToExcel::ScriviDocumentProperties(QTextStream &stream)
{
    stream << QLatin1String(
        "<DocumentProperties xmlns=\"urn:schemas-microsoft-com:office:office\">\n"
        "<Author></Author>\n<Created></Created>\n<Company></Company>\n<Version></Version>\n"
        "</DocumentProperties>\n"
        "<CustomDocumentProperties xmlns=\"urn:schemas-microsoft-com:office:office\">\n");
    stream << QLatin1String("<ProgramVersion dt:dt=\"string\">")
           << Testo(CProgrVersion::GetProgramVersion()) << QLatin1String("</ProgramVersion>\n");
    // Tells a reader of the workbook where to find each kind of information in the sheets. The row
    // numbers repeat the cases of ScriviRigheIntestazione (5 field name, 6 XML name, 11 data
    // type), so moving a header row means changing both places.
    static const struct
    {
        const char *nome;
        int valore;
    } kProprieta[] = {{"RowFieldName", 5},
                      {"RowFieldNameXml", 6},
                      {"RowFieldHeader1", 3},
                      {"RowFieldHeader2", 4},
                      {"RowFieldDescription", 2},
                      {"RowPeriodId", 7},
                      {"RowPeriodBegin", 8},
                      {"RowPeriodEnd", 9},
                      {"RowPeriodFrequence", 10},
                      {"RowFieldDataType", 11},
                      {"RowDataBegin", kRigaDati},
                      {"ColumnDataBegin", kColonnaDati},
                      {"ColumnTableInfo", 1}};
    for (const auto &proprieta : kProprieta)
        stream << '<' << proprieta.nome << QLatin1String(" dt:dt=\"float\">") << proprieta.valore
               << QLatin1String("</") << proprieta.nome << QLatin1String(">\n");
    // Says which set of names row 1 of the sheets carries; rows 5 and 6 hold both sets whatever
    // this flag is.
    stream << QLatin1String("<UseNameXml dt:dt=\"boolean\">") << (Parametri().usaNomiXML ? 1 : 0)
           << QLatin1String("</UseNameXml>\n</CustomDocumentProperties>\n");
}

void ConverterToExcel::ScriviStyles(QTextStream &stream)
{
    stream << QLatin1String("<Styles>\n");
    // Five sizes in four combinations of bold and italic give twenty row styles. ScriviRighe
    // refers to a style by the text code of the row, so a row whose code is not composed here
    // would point to a style that is not defined.
    for (const int dimensione : {0, 80, 100, 120, 140}) {
        ScriviStile(stream, StileRiga::Componi(dimensione, false, false));
        ScriviStile(stream, StileRiga::Componi(dimensione, true, false));
        ScriviStile(stream, StileRiga::Componi(dimensione, false, true));
        ScriviStile(stream, StileRiga::Componi(dimensione, true, true));
    }
    // Shared by sHeader and sHeaderDate, so that a date in the header rows looks like its
    // neighbours and differs only in its number format.
    static const char kIntestazione[] =
        "<Alignment ss:Vertical=\"Bottom\" ss:WrapText=\"1\" />\n"
        "<Borders>\n"
        "<Border ss:Position=\"Bottom\" ss:LineStyle=\"Continuous\" ss:Weight=\"1\" "
        "ss:Color=\"#FFFFFF\" />\n"
        "<Border ss:Position=\"Left\" ss:LineStyle=\"Continuous\" ss:Weight=\"1\" "
        "ss:Color=\"#FFFFFF\" />\n"
        "<Border ss:Position=\"Right\" ss:LineStyle=\"Continuous\" ss:Weight=\"1\" "
        "ss:Color=\"#FFFFFF\" />\n"
        "</Borders>\n"
        "<Font ss:Size=\"10\" ss:Italic=\"1\" />\n"
        "<Interior ss:Color=\"#CCCCCC\" ss:Pattern=\"Solid\" />\n";
    stream << QLatin1String(
        "<Style ss:ID=\"Default\" ss:Name=\"Normal\">\n"
        "<Alignment ss:Vertical=\"Bottom\" />\n"
        "<Borders /> <Interior /> <NumberFormat />\n"
        "<Protection /><Font ss:Size=\"10\" />\n"
        "</Style>\n"
        "<Style ss:ID=\"sAmount\">\n<NumberFormat ss:Format=\"Standard\" />\n</Style>\n"
        "<Style ss:ID=\"sDate\">\n<NumberFormat ss:Format=\"Short Date\" />\n</Style>\n"
        "<Style ss:ID=\"sNumber\">\n<NumberFormat ss:Format=\"0.00000\" />\n</Style>\n"
        "<Style ss:ID=\"sHeader\">\n")
           << QLatin1String(kIntestazione)
           << QLatin1String("</Style>\n<Style ss:ID=\"sHeaderDate\">\n"
                            "<NumberFormat ss:Format=\"Short Date\" />\n")
           << QLatin1String(kIntestazione) << QLatin1String("</Style>\n</Styles>\n");
}

// The ID comes from StileRiga::GetCodiceTesto, the same function ScriviRighe uses for the StyleID
// of a row; the two must stay the same for the styles to be found. A code without a text form gets
// no style.
void ConverterToExcel::ScriviStile(QTextStream &stream, int codice)
{
    const QString id = StileRiga::GetCodiceTesto(codice);
    if (id.isEmpty())
        return;
    stream << QLatin1String("<Style");
    ScriviAttributo(stream, QStringLiteral("ss:ID"), id, true);
    stream << QLatin1String(">\n<Font ss:Size=\"") << StileRiga::GetPunti(codice) << '"';
    if (StileRiga::IsGrassetto(codice))
        stream << QLatin1String(" ss:Bold=\"1\"");
    if (StileRiga::IsCorsivo(codice))
        stream << QLatin1String(" ss:Italic=\"1\"");
    stream << QLatin1String(" />\n</Style>\n");
}

void ConverterToExcel::ScriviNames(QTextStream &stream, KorCartella *cartella)
{
    const ConvertTo_Parametri &p = Parametri();
    if (!p.creaNomiCelle && !p.creaNomiTabelle)
        return;
    // The total is the count of recorded names, and each one takes a step before the duplicate
    // check, so skipped names move the progress as well.
    WaitToolGuard attesa(AppText(AppText::WAIT_OPERAZIONEINCORSO), qlonglong(m_nomi.size()));
    WaitTool *tool = attesa.GetWaitTool();
    stream << QLatin1String("<Names>\n");
    // Names past the limit are not recorded, so their number is unknown here. A full list is the
    // only sign that some may be missing, and the user is told once per workbook instead of once
    // per name.
    if (NomiPieni()) {
        if (MsgMgr *msgMgr = ToolMgr::GetMsgMgr()) {
            msgMgr->SetMsgDisplay(true);
            msgMgr->AggiungiMsgCartella(AppMsg(AppMsg::CONVTOEXCEL_RAGGIUNTOLIMITENAMEDRANGE),
                                        cartella);
        }
    }
    // A name may be defined once in a workbook. The first recording wins, and later ones with the
    // same text are dropped even if they refer to another cell.
    QSet<QString> scritti;
    const size_t n = std::min(m_nomi.size(), size_t(kMaxNomi));
    for (size_t i = 0; i < n; ++i) {
        // Cancelling here only shortens the list: the loop ends, the Names element is still
        // closed, and ScriviInizio goes on to return true.
        if (tool && !tool->Step())
            break;
        const Nome &nome = m_nomi[i];
        if (scritti.contains(nome.nome))
            continue;
        scritti.insert(nome.nome);
        stream << QLatin1String("<NamedRange");
        ScriviAttributo(stream, QStringLiteral("ss:Name"), nome.nome, true);
        ScriviAttributo(stream, QStringLiteral("ss:RefersTo"), nome.riferimento, true);
        stream << QLatin1String("/>\n");
    }
    stream << QLatin1String("</Names>\n");
}

// Builds references such as 'Sales'!R12C6, with row and column counted from 1. The sheet part is
// the same for thousands of cells of one table, so it is built once and kept until another table
// pointer comes in. It takes the name from m_nomeFoglio, not from the table, so that name must be
// set first.
QString ConverterToExcel::RiferimentoCella(const KDTabDati *tabella, int riga, int colonna)
{
    if (tabella != m_tabellaRiferimento || m_prefissoRiferimento.isEmpty()) {
        m_tabellaRiferimento = tabella;
        m_prefissoRiferimento = QLatin1Char('\'') + m_nomeFoglio + QLatin1String("'!R");
    }
    return m_prefissoRiferimento + QString::number(riga) + QLatin1Char('C')
           + QString::number(colonna);
}

// Each call reserves the name it returns, so a second call for the same table gives a different
// one. AggiungiTabella therefore calls it once and keeps the result in m_nomeFoglio.
QString ConverterToExcel::NomeFoglioUnico(const KDTabDati *tabella)
{
    constexpr int kMaxNomeFoglio = 31;
    QString base = GetNomeEsportazione(tabella, Parametri().usaNomiXML);
    for (QChar &c : base) {
        if (QStringLiteral(":\\/?*[]").contains(c))
            c = CarattereRiempimento();
    }
    // Cuts the base, not the suffix, so that the part that makes the name unique survives the
    // limit: with a suffix of two characters, 29 characters of the base remain. An empty result
    // means that the name is taken; an empty base also gives an empty result and so moves on to
    // the suffixes.
    const auto prova = [this](const QString &nome, const QString &aggiunta) {
        const QString intero = nome.left(kMaxNomeFoglio - aggiunta.size()) + aggiunta;
        return m_nomiFogli.contains(intero.toLower()) ? QString() : intero;
    };
    QString nome = prova(base, QString());
    QString periodo = tabella->GetProprieta(kPropPeriodoInizio);
    // Only the digits are kept, so a property such as 2024-01-01 would add 20240101, which holds
    // no character forbidden in a sheet name.
    periodo.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    if (nome.isEmpty() && !periodo.isEmpty())
        nome = prova(base, CarattereRiempimento() + periodo);
    // Counting starts at 2 because the sheet that already has the plain name is the first. Each
    // number gives a new suffix, so the loop ends as soon as a free name comes up.
    for (int n = 2; nome.isEmpty(); ++n)
        nome = prova(base, CarattereRiempimento() + QString::number(n));
    m_nomiFogli.insert(nome.toLower());
    return nome;
}

void ConverterToExcel::AggiungiNomeCella(const KDTabDati *tabella,
                                         int riga,
                                         int colonna,
                                         const QString &nome)
{
    // Once the list is full, the name is dropped without notice; ScriviNames tells the user later.
    if (!NomiPieni())
        m_nomi.push_back({nome, RiferimentoCella(tabella, riga, colonna)});
}

void ConverterToExcel::AggiungiNomeArea(const KDTabDati *tabella,
                                        int primaRiga,
                                        int primaColonna,
                                        int ultimaRiga,
                                        int ultimaColonna,
                                        const QString &nome)
{
    // Only the first corner carries the sheet name, as in 'Sales'!R1C2:R112C14; the second corner
    // belongs to the same sheet.
    if (!NomiPieni())
        m_nomi.push_back({nome,
                          RiferimentoCella(tabella, primaRiga, primaColonna) + QLatin1String(":R")
                              + QString::number(ultimaRiga) + QLatin1Char('C')
                              + QString::number(ultimaColonna)});
}

// Needs m_nomeFoglio to be set, since both the names and their references contain it. It writes
// nothing to the stream: the names wait in m_nomi until ScriviInizio.
void ConverterToExcel::CreaNomi(const KDTabDati *tabella, const Vista &colonne)
{
    const ConvertTo_Parametri &p = Parametri();
    const QString &nomeTabella = m_nomeFoglio;
    const QChar f = CarattereRiempimento();
    // Drops the cached sheet part. The same table added twice has the same pointer but a new sheet
    // name, and without this its references would lead to the earlier sheet.
    m_tabellaRiferimento = nullptr;
    // The area starts at the names in row 1 and leaves out column 1, which holds the table
    // information. For a whole table of 100 rows and 8 columns it is R1C2:R112C14, while the last
    // data cell is R111C13, so it reaches one row and one column further.
    if (p.creaNomiTabelle)
        AggiungiNomeArea(tabella,
                         1,
                         2,
                         tabella->GetNumeroRighe() + kRigaDati,
                         colonne.Count() + kColonnaDati,
                         QLatin1String("DB") + f + nomeTabella);
    // Without structure, the names of header and data cells are left out, but the area name above
    // is still recorded.
    if (!p.creaNomiCelle || p.senzaStruttura)
        return;

    const RigaList &righe = tabella->GetRighe();
    WaitToolGuard attesa(AppText(AppText::WAIT_OPERAZIONEINCORSO), righe.Count());
    WaitTool *tool = attesa.GetWaitTool();
    // With XML names, the labels come from the default language module, so the cell names do not
    // change with the program language; otherwise they follow it.
    const LangModule *lang = p.usaNomiXML ? LangDefault() : nullptr;
    QStringList campi;
    for (int j = 0; j < colonne.Count(); ++j) {
        // Kept in a list because the row loop below needs the same field names again for each
        // named row.
        campi.append(GetNomeCampoEsportazione(colonne.GetColonna(j), p.usaNomiXML));
        for (int k = 2; k <= 10; ++k)
            AggiungiNomeCella(tabella,
                              k,
                              j + kColonnaDati,
                              nomeTabella + f + campi.last() + f
                                  + GetEtichettaIntestazione(k, lang));
    }
    // Must cover the same rows as the loop in ScriviRighe and place them by the same formula, or
    // the names would refer to the wrong cells.
    for (int r = std::max(0, p.primaRiga);
         r <= p.ultimaRiga && righe.IsIndiceValido(r) && r <= kUltimaRigaFoglio;
         ++r) {
        // Cancelling here gives up only the remaining names. AggiungiTabella still writes the
        // sheet, and its rows can be cancelled on their own.
        if (tool && !tool->Step())
            return;
        // Names past the limit are never written.
        if (NomiPieni())
            return;
        const QString nomeRiga =
            ConvertiNomeCampo(righe.At(r).CampoDatiGetString(NomiRigheTemporanei::kNcdNomeRiga));
        // A row without a name gets no cell names, but it still takes its place in the sheet,
        // because the row number comes from r and not from a count of named rows.
        if (nomeRiga.isEmpty())
            continue;
        for (int j = 0; j < colonne.Count(); ++j)
            AggiungiNomeCella(tabella,
                              r - p.primaRiga + kRigaDati,
                              j + kColonnaDati,
                              nomeRiga + f + campi[j]);
    }
}

bool ConverterToExcel::AggiungiTabella(QTextStream &stream, KDTabDati *tabella, int nrVista)
{
    // No table means nothing to write, which counts as success, so the caller does not take it for
    // a cancellation.
    if (!tabella)
        return true;
    ConvertTo_Parametri &p = Parametri();
    // The range is stored in the shared parameters, where CreaNomi and ScriviRighe read it, and it
    // stays there after the call; the next table sets its own. An empty table gets -1 as its last
    // row, so the row loops do not run and the sheet has only its header. For a selection, the
    // caller's range stays as it is.
    if (!p.soloSelezione) {
        p.primaRiga = 0;
        p.ultimaRiga = tabella->GetNumeroRighe() - 1;
    }
    m_nomeFoglio = NomeFoglioUnico(tabella);
    const QString &nomeFoglio = m_nomeFoglio;
    // Has to exist before CreaNomi, which reads the row names from the field kNcdNomeRiga, and it
    // lives until the method returns, so it also covers the writing of the rows.
    const NomiRigheTemporanei nomiRighe(tabella, nomeFoglio);
    const Vista colonne = GetColonneEsportazione(tabella, nrVista);
    CreaNomi(tabella, colonne);

    stream << QLatin1String("<Worksheet");
    if (p.proteggiTabelle)
        stream << QLatin1String(" ss:Protected=\"1\"");
    ScriviAttributo(stream, QStringLiteral("ss:Name"), nomeFoglio, true);
    stream << QLatin1String(">\n<Table>\n\n");
    if (p.includiFieldList)
        ScriviColonne(stream, colonne);
    ScriviRigheIntestazione(stream, tabella, colonne);
    // The result is kept instead of returned at once: after a cancellation the open elements are
    // still closed, so the stream holds a complete Worksheet element with the rows written so far.
    const bool completa = ScriviRighe(stream, tabella, colonne);
    stream << QLatin1String("</Table>\n\n");
    ScriviWorksheetOptions(stream);
    stream << QLatin1String("</Worksheet>\n\n");

    // After a cancellation, rows are missing for another reason, and a message about the sheet
    // limit would mislead.
    if (completa)
        SegnalaRigheOltreLimite(p, tabella);
    return completa;
}

void ConverterToExcel::ScriviColonne(QTextStream &stream, const Vista &colonne)
{
    if (colonne.Count() < 2)
        return;
    // Hides the five leading columns, which serve programs that read the sheet back more than
    // people.
    for (int i = 1; i < kColonnaDati; ++i)
        stream << QLatin1String("<Column ss:Index=\"") << i << QLatin1String("\" ss:Hidden=\"1\"/>\n");
    for (int j = 0; j < colonne.Count(); ++j) {
        const TipoColonna &colonna = colonne.GetColonna(j);
        stream << QLatin1String("<Column ss:Index=\"") << (j + kColonnaDati) << '"';
        QString nascosta = colonna.GetAttributo(kAttrNascosta);
        // The columns of data fields 1 and 2 are hidden whatever their own attribute says.
        if (colonna.GetNrCampoDati() == 1 || colonna.GetNrCampoDati() == 2)
            nascosta = QStringLiteral("1");
        ScriviAttributo(stream, QStringLiteral("ss:Hidden"), nascosta, false);
        switch (colonna.GetDefCampo().tipo) {
        case TipoDefCampo::DATA:
        case TipoDefCampo::ORA:
            stream << QLatin1String(" ss:StyleID=\"sDate\"");
            break;
        case TipoDefCampo::NUMERO:
        case TipoDefCampo::IMPORTO:
            stream << QLatin1String(" ss:StyleID=\"sAmount\"");
            break;
        default:
            break;
        }
        stream << QLatin1String(" ss:Width=\"") << Larghezza(colonna.GetLarghezza())
               << QLatin1String("\"/>\n");
    }
}

// Escapes the value and the style itself, so callers pass plain text; the type is written as it is
// and must be one of the fixed type names. The explicit index lets callers leave out empty cells
// without moving the later ones, but cells of a row must come in ascending column order.
void ConverterToExcel::ScriviCella(QTextStream &stream,
                                   int colonna,
                                   const QString &tipo,
                                   const QString &valore,
                                   const QString &stile)
{
    stream << QLatin1String("<Cell ss:Index=\"") << colonna << '"';
    if (!stile.isEmpty())
        stream << QLatin1String(" ss:StyleID=\"") << Testo(stile) << '"';
    stream << QLatin1String("><Data ss:Type=\"") << tipo << QLatin1String("\">") << Testo(valore)
           << QLatin1String("</Data>\n</Cell>\n");
}

void ConverterToExcel::ScriviRigheIntestazione(QTextStream &stream,
                                               const KDTabDati *tabella,
                                               const Vista &colonne)
{
    const ConvertTo_Parametri &p = Parametri();
    // A single column with a period number, begin or end is enough to make rows 7 to 9 visible for
    // the whole sheet.
    bool conPeriodi = false;
    for (const TipoColonna &colonna : colonne.GetColonne())
        for (const int attr : {kAttrPeriodoId, kAttrPeriodoInizio, kAttrPeriodoFine})
            conPeriodi = conPeriodi || !colonna.GetAttributo(attr).isEmpty();
    const QString stringa = QStringLiteral("String");
    const QString numero = QStringLiteral("Number");
    const QString stileData = QStringLiteral("sHeaderDate");

    for (int riga = 1; riga <= 11; ++riga) {
        // Without periods, rows 1, 3, 4 and 6 are visible. The hidden rows are still written in
        // full, since the document properties refer to them by number.
        bool nascosta = riga == 2 || riga == 5 || riga >= 7;
        if (conPeriodi && riga >= 7 && riga <= 9)
            nascosta = false;
        stream << QLatin1String("<Row ss:Index=\"") << riga << '"';
        if (nascosta)
            stream << QLatin1String(" ss:Hidden=\"1\"");
        stream << QLatin1String(" ss:StyleID=\"sHeader\" ss:AutoFitHeight=\"0\">\n");

        const auto cella = [&](int c, const QString &tipo, const QString &valore) {
            if (!valore.isEmpty())
                ScriviCella(stream, c, tipo, valore);
        };
        const LangModule *langEtichette = nullptr;
        switch (riga) {
        case 1:
            cella(1, stringa, QStringLiteral("TableInfo"));
            break;
        case 3:
            // The last used column: with 8 fields, 5 leading columns give 13.
            cella(1, numero, QString::number(colonne.Count() + 5));
            break;
        case 4:
            // The last data row when the whole table is written: 100 rows after 11 header rows end
            // at row 111.
            cella(1, numero, QString::number(tabella->GetNumeroRighe() + 11));
            break;
        case 5:
            cella(1, stringa, GetNomeEsportazione(tabella, false));
            break;
        case 6:
            cella(1, stringa, GetNomeEsportazione(tabella, true));
            // Row 6 belongs to the XML names, so its labels use the default language; rows 1 and 5
            // keep the null module and follow the program language.
            langEtichette = LangDefault();
            break;
        case 7:
            cella(1, numero, tabella->GetProprieta(kPropPeriodoId));
            break;
        case 8:
        case 9:
            CellaData(stream,
                      1,
                      tabella->GetProprieta(riga == 8 ? kPropPeriodoInizio : kPropPeriodoFine),
                      stileData,
                      &ScriviCella);
            break;
        default:
            break;
        }
        if (riga == 1 || riga == 5 || riga == 6)
            for (int c = 2; c <= 5; ++c)
                cella(c, stringa, GetEtichettaRiga(c, langEtichette));

        for (int j = 0; j < colonne.Count(); ++j) {
            const TipoColonna &colonna = colonne.GetColonna(j);
            const int c = j + kColonnaDati;
            switch (riga) {
            case 1:
                cella(c, stringa, GetNomeCampoEsportazione(colonna, p.usaNomiXML));
                break;
            case 2:
                cella(c, stringa, colonna.GetDescrizione());
                break;
            case 3:
                cella(c, stringa, colonna.GetIntestazione1());
                break;
            case 4:
                cella(c, stringa, colonna.GetIntestazione2());
                break;
            case 5:
                cella(c, stringa, ConvertiNomeCampo(colonna.GetNomeCampo()));
                break;
            case 6:
                cella(c, stringa, ConvertiNomeCampo(colonna.GetNomeCampoXML()));
                break;
            case 7:
                cella(c, stringa, colonna.GetAttributo(kAttrPeriodoId));
                break;
            case 8:
            case 9:
                CellaData(
                    stream,
                    c,
                    colonna.GetAttributo(riga == 8 ? kAttrPeriodoInizio : kAttrPeriodoFine),
                    stileData,
                    &ScriviCella);
                break;
            case 10:
                cella(c, stringa, colonna.GetAttributo(kAttrPeriodoFreq));
                break;
            default:
                cella(c, stringa, GetTipoCella(colonna));
                break;
            }
        }
        stream << QLatin1String("</Row>\n");
    }
}

bool ConverterToExcel::ScriviRighe(QTextStream &stream, KDTabDati *tabella, const Vista &colonne)
{
    const ConvertTo_Parametri &p = Parametri();
    const RigaList &righe = tabella->GetRighe();
    WaitToolGuard attesa(AppText(AppText::WAIT_OPERAZIONEINCORSO), righe.Count());
    WaitTool *tool = attesa.GetWaitTool();
    const QString numero = QStringLiteral("Number");

    // Holds what each cell needs from its column, so that the definition and the type name are
    // looked up once per column and not once per cell.
    struct Campo
    {
        int ncd;
        TipoDefCampo def;
        QString tipo;
    };
    std::vector<Campo> campi;
    campi.reserve(size_t(colonne.Count()));
    for (const TipoColonna &colonna : colonne.GetColonne())
        campi.push_back({colonna.GetNrCampoDati(), colonna.GetDefCampo(), GetTipoCella(colonna)});

    for (int r = std::max(0, p.primaRiga);
         r <= p.ultimaRiga && righe.IsIndiceValido(r) && r <= kUltimaRigaFoglio;
         ++r) {
        // Returning here leaves no row half written, because the check comes before the Row
        // element is opened.
        if (tool && !tool->Step())
            return false;
        const TipoRiga &riga = righe.At(r);
        // Rows are placed relative to the start of the range, while column 2 shows the position in
        // the table. In a selection from index 20, the first row lands in sheet row 12 and its
        // column 2 holds 21.
        stream << QLatin1String("<Row ss:Index=\"") << (r - p.primaRiga + kRigaDati)
               << QLatin1String("\" ss:StyleID=\"") << Testo(StileRiga::GetCodiceTesto(riga.stile))
               << QLatin1String("\">\n");
        // The rows carry no error code and no base row: both cells hold 0.
        ScriviCella(stream, 2, numero, QString::number(r + 1));
        ScriviCella(stream, 3, numero, QStringLiteral("0"));
        ScriviCella(stream, 4, numero, QString::number(riga.id));
        ScriviCella(stream, 5, numero, QStringLiteral("0"));
        for (size_t j = 0; j < campi.size(); ++j) {
            const Campo &campo = campi[j];
            const QString &valore = riga.CampoDatiGetRef(campo.ncd);
            // An empty field writes no cell; the index of the next cell keeps the columns in
            // place.
            if (valore.isEmpty())
                continue;
            const int c = int(j) + kColonnaDati;
            switch (campo.def.tipo) {
            case TipoDefCampo::IMPORTO: {
                // Works on a copy, since the value is a reference into the table. Any kind of
                // space, such as a no-break space between groups of digits, becomes a plain one.
                QString importo = valore;
                for (QChar &ch : importo)
                    if (ch.isSpace())
                        ch = QLatin1Char(' ');
                ScriviCella(stream, c, campo.tipo, importo);
                break;
            }
            case TipoDefCampo::DATA:
                CellaData(stream, c, valore, QStringLiteral("sDate"), &ScriviCella);
                // Makes ScriviInizio define the date styles when the full style list is not
                // requested. The flag is never reset, because one such cell in any table is enough
                // for the whole workbook.
                m_conDate = true;
                break;
            case TipoDefCampo::ORA: {
                const QString ora = campo.def.ValoreInTestoXml(valore);
                // A DateTime cell needs a day, so a time gets the fixed day 1899-12-31: 08:30:00
                // becomes 1899-12-31T08:30:00. A value without a valid time writes no cell.
                if (!ora.isEmpty())
                    ScriviCella(stream, c, campo.tipo, QLatin1String("1899-12-31T") + ora);
                break;
            }
            case TipoDefCampo::NUMERO:
            case TipoDefCampo::VEROFALSO:
                ScriviCella(stream, c, campo.tipo, valore);
                break;
            default:
                ScriviCella(stream, c, campo.tipo, campo.def.ValoreInTestoXml(valore));
                break;
            }
        }
        stream << QLatin1String("</Row>\n");
    }
    return true;
}

// Freezes the header rows so that they stay in view while the data scrolls. The 11 in the split is
// kRigaDati - 1 written out, so it must be changed by hand if the number of header rows changes.
void ConverterToExcel::ScriviWorksheetOptions(QTextStream &stream)
{
    stream << QLatin1String("<WorksheetOptions xmlns=\"urn:schemas-microsoft-com:office:excel\">\n"
                            "<Selected/>\n<FreezePanes/>\n<FrozenNoSplit/>\n"
                            "<SplitHorizontal>11</SplitHorizontal>\n"
                            "<TopRowBottomPane>11</TopRowBottomPane>\n"
                            "<ActivePane>2</ActivePane>\n"
                            "<Panes>\n"
                            "<Pane>\n<Number>3</Number>\n<ActiveCol>2</ActiveCol>\n</Pane>\n"
                            "<Pane>\n<Number>2</Number>\n<ActiveRow>12</ActiveRow>\n"
                            "<ActiveCol>2</ActiveCol>\n</Pane>\n"
                            "</Panes>\n"
                            "<ProtectObjects>True</ProtectObjects>\n"
                            "<ProtectScenarios>True</ProtectScenarios>\n"
                            "<AllowFormatCells/>\n<AllowSizeCols/>\n<AllowSizeRows/>\n"
                            "<AllowFilter/>\n<AllowUsePivotTables/>\n"
                            "</WorksheetOptions>\n");
}
