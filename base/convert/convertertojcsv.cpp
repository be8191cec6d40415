/*
 * Writes tables as lines of JSON, each ended by a carriage return and line feed. ScriviInizio
 * gives the version line; AggiungiTabella then writes, for each table, its id, the column names,
 * the column definitions if wanted, and one array per row. The descriptive lines are built with
 * Qt's JSON classes, while the rows are put together by hand in a buffer. There, numbers and texts
 * have a quick path for the ordinary case and fall back on a fuller conversion for the rest.
 */
#include "base/convert/convertertojcsv.h"

#include "base/table/kdtabdati.h"
#include "base/table/tipocolonna.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "system/cprogrversion.h"
#include "system/cstringconversione.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTextStream>

#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr int kPropPeriodoId = 1;
constexpr int kPropUnita = 10;
constexpr int kTipoDataOra = 7;
constexpr int kLunghezzaMaxDefault = 1024;
const QLatin1String kFineRiga("\r\n");

// The compact form holds no line breaks, as those within texts are escaped, so an object always
// takes one line. QTextStream reads the UTF-8 bytes of toJson back as UTF-8 before it encodes them
// itself.
void Riga(QTextStream &stream, const QJsonObject &oggetto)
{
    stream << QJsonDocument(oggetto).toJson(QJsonDocument::Compact) << kFineRiga;
}

// An unknown type gives an empty string, which DefinizioneColonna still writes as the data type.
QString NomeTipo(int tipo)
{
    switch (tipo) {
    case TipoDefCampo::TESTO:
        return QStringLiteral("string");
    case TipoDefCampo::NUMERO:
    case TipoDefCampo::IMPORTO:
        return QStringLiteral("number");
    case TipoDefCampo::DATA:
        return QStringLiteral("date");
    case TipoDefCampo::ORA:
        return QStringLiteral("time");
    case TipoDefCampo::VEROFALSO:
        return QStringLiteral("boolean");
    case kTipoDataOra:
        return QStringLiteral("timestamp");
    default:
        return QString();
    }
}

// The data type is a plain word, or an object when there is something to add: a text column of at
// most 40 characters gets maxLength 40 and base "string", while one with length 1024 and no other
// limit is just "string".
QJsonObject DefinizioneColonna(const TipoColonna &colonna)
{
    QJsonObject definizione;
    definizione.insert(QStringLiteral("name"), colonna.GetNomeCampoXML());
    const QString &titolo1 = colonna.GetIntestazione1();
    const QString &titolo2 = colonna.GetIntestazione2();
    // Two headings become an array and a single one a plain text; with none the key is left out.
    if (!titolo1.isEmpty() && !titolo2.isEmpty())
        definizione.insert(QStringLiteral("titles"), QJsonArray{titolo1, titolo2});
    else if (!titolo1.isEmpty() || !titolo2.isEmpty())
        definizione.insert(QStringLiteral("titles"), titolo1.isEmpty() ? titolo2 : titolo1);
    if (!colonna.GetDescrizione().isEmpty())
        definizione.insert(QStringLiteral("dc:description"), colonna.GetDescrizione());

    const TipoDefCampo &def = colonna.GetDefCampo();
    QJsonObject vincoli;
    if (def.tipo == TipoDefCampo::TESTO) {
        // A length of 0 or the default one is not stated as a limit.
        if (def.lunghezzaMax != 0 && def.lunghezzaMax != kLunghezzaMaxDefault)
            vincoli.insert(QStringLiteral("maxLength"), def.lunghezzaMax);
        if (def.lunghezzaMinima != 0)
            vincoli.insert(QStringLiteral("minLength"), def.lunghezzaMinima);
    } else if (def.IsNumerico()) {
        // Written for every numeric column, so these always have the object form. The limits below
        // are inserted as the texts they are stored as, not as JSON numbers.
        vincoli.insert(QStringLiteral("scale"), def.arrotondamento.GetDecimals());
        if (!def.valoreMin.isEmpty())
            vincoli.insert(QStringLiteral("minimum"), def.valoreMin);
        if (!def.valoreMax.isEmpty())
            vincoli.insert(QStringLiteral("maximum"), def.valoreMax);
    }
    if (!colonna.GetFormato().isEmpty())
        vincoli.insert(QStringLiteral("format"), colonna.GetFormato());
    const QString base = NomeTipo(def.tipo);
    // The test has to come before base is inserted, since vincoli would not be empty afterwards.
    if (vincoli.isEmpty()) {
        definizione.insert(QStringLiteral("datatype"), base);
    } else {
        vincoli.insert(QStringLiteral("base"), base);
        definizione.insert(QStringLiteral("datatype"), vincoli);
    }
    return definizione;
}

// Most texts need no escape: they are appended as they are.
void AggiungiTestoJson(QString &linea, const QString &testo)
{
    for (const QChar c : testo) {
        // The first character that needs an escape sends the whole text to StringToJSONText.
        // Nothing has been appended by then, so no part is written twice. The quotes around the
        // text are left to the caller.
        if (c.unicode() < 0x20 || c == QLatin1Char('"') || c == QLatin1Char('\\')) {
            linea += CStringConversione::StringToJSONText(testo);
            return;
        }
    }
    linea += testo;
}

bool CifraAscii(QChar c)
{
    // QChar::isDigit would also accept the digits of other scripts, which a JSON number cannot
    // hold.
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// NumeroJson appended, without the texts in between for plain decimal text.
void AggiungiNumeroJson(QString &linea, const QString &valore)
{
    // Works on positions in the text and must give what NumeroJson gives. For "-007.50" the
    // integer part is 1 to 4 and the decimals end at 7; the zeros are skipped by moving the bounds
    // to 3 and 6, and "-7.5" is appended.
    const QChar *d = valore.constData();
    const int n = valore.size();
    int i = 0;
    const bool negativo = n > 0 && d[0] == QLatin1Char('-');
    if (negativo)
        ++i;
    const int inizioIntero = i;
    while (i < n && CifraAscii(d[i]))
        ++i;
    const int fineIntero = i;
    int fineDecimali = i;
    if (i < n && d[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && CifraAscii(d[i]))
            ++i;
        fineDecimali = i;
    }
    // Whatever is not plain goes to NumeroJson: text left over, as in "1.5e1", or no digit at all,
    // as in "", "-" or ".". Both ".5" and "5." stay on the quick path.
    if (i != n || (fineIntero == inizioIntero && fineDecimali <= fineIntero + 1)) {
        linea += ConverterToJCsv::NumeroJson(valore);
        return;
    }
    int inizio = inizioIntero;
    // One digit is always left, so "000" becomes "0".
    while (fineIntero - inizio > 1 && d[inizio] == QLatin1Char('0'))
        ++inizio;
    int fine = fineDecimali;
    // Stops right after the point. For "12.00" nothing but the point remains, decimali is false
    // and "12" is written without it.
    while (fine > fineIntero + 1 && d[fine - 1] == QLatin1Char('0'))
        --fine;
    const bool decimali = fine > fineIntero + 1;
    // Spares a minus in front of zero: "-0.00" becomes "0".
    const bool zero =
        (fineIntero == inizio || (fineIntero - inizio == 1 && d[inizio] == QLatin1Char('0')))
        && !decimali;
    if (negativo && !zero)
        linea += QLatin1Char('-');
    // JSON wants a digit before the point, so ".5" becomes "0.5".
    if (fineIntero == inizio)
        linea += QLatin1Char('0');
    else
        linea.append(d + inizio, fineIntero - inizio);
    // Starts at fineIntero, so the point is copied along with the decimals.
    if (decimali)
        linea.append(d + fineIntero, fine - fineIntero);
}

} // namespace

ConverterToJCsv::ConverterToJCsv(const ConvertTo_Parametri &parametri)
    : ConverterToBase(parametri)
{}

ConverterToJCsv::~ConverterToJCsv() = default;

// Plain decimal text is trimmed as text and never turned into a double, so "12345678901234567.10"
// keeps all its digits and only loses the last zero.
QString ConverterToJCsv::NumeroJson(const QString &valore)
{
    // Plain decimal text: sign, digits, one point, digits.
    int i = 0;
    const int n = valore.size();
    const bool negativo = n > 0 && valore.at(0) == QLatin1Char('-');
    if (negativo)
        ++i;
    const int inizioIntero = i;
    while (i < n && valore.at(i).isDigit() && valore.at(i).unicode() < 128)
        ++i;
    const int fineIntero = i;
    int fineDecimali = i;
    if (i < n && valore.at(i) == QLatin1Char('.')) {
        ++i;
        while (i < n && valore.at(i).isDigit() && valore.at(i).unicode() < 128)
            ++i;
        fineDecimali = i;
    }
    const bool semplice = i == n && (fineIntero > inizioIntero || fineDecimali > fineIntero + 1);
    if (!semplice) {
        // Other notations go through a double: "1.5e1" gives "15". Text that is no number, the
        // empty one included, gives "0", and so do infinity and NaN, for which JSON has no form.
        bool ok = false;
        const double numero = valore.toDouble(&ok);
        if (!ok || !std::isfinite(numero))
            return QStringLiteral("0");
        return QString::number(numero, 'g', QLocale::FloatingPointShortest);
    }
    QString intero = valore.mid(inizioIntero, fineIntero - inizioIntero);
    while (intero.size() > 1 && intero.startsWith(QLatin1Char('0')))
        intero.remove(0, 1);
    if (intero.isEmpty())
        intero = QStringLiteral("0");
    QString decimali =
        fineDecimali > fineIntero ? valore.mid(fineIntero + 1, fineDecimali - fineIntero - 1) : QString();
    while (decimali.endsWith(QLatin1Char('0')))
        decimali.chop(1);
    QString numero = intero;
    if (!decimali.isEmpty())
        numero += QLatin1Char('.') + decimali;
    // Compared after trimming, so that "-0.00" is caught as well.
    if (negativo && numero != QLatin1String("0"))
        numero.prepend(QLatin1Char('-'));
    return numero;
}

QString ConverterToJCsv::IdTabella(const KDTabDati *tabella)
{
    QString id = tabella->GetNomeXml();
    // Property 1 comes before property 10, the reverse of the HTML converter, so the two ids of a
    // table differ when both are set.
    for (const int proprieta : {kPropPeriodoId, kPropUnita}) {
        const QString valore = tabella->GetProprieta(proprieta);
        if (!valore.isEmpty())
            id += QLatin1Char('_') + valore;
    }
    return id;
}

bool ConverterToJCsv::ScriviInizio(QTextStream &stream, KorCartella *)
{
    // Written as fixed text because QJsonObject would sort the keys, putting the encoding first,
    // and drop the blanks.
    stream << "{\"jcsv\" : {\"version\" : \"1.0\", \"encoding\":\"UTF-8\"}}";
    if (Parametri().includiFileInfo) {
        stream << kFineRiga;
        QJsonObject info;
        info.insert(QStringLiteral("Application"), QStringLiteral("Korvel"));
        info.insert(QStringLiteral("Application version"), CProgrVersion::GetProgramVersion());
        stream << QJsonDocument(QJsonObject{{QStringLiteral("fileinfo"), info}})
                      .toJson(QJsonDocument::Compact);
    }
    // Ends whichever line came last, the version line or the file information.
    stream << kFineRiga;
    return true;
}

bool ConverterToJCsv::ConvertiTabella(QIODevice &device,
                                      KorCartella *cartella,
                                      KDTabDati *tabella,
                                      int vista)
{
    // The direct way needs a table and no gathered blocks; otherwise the base class takes over.
    if (HaBlocchi() || !tabella)
        return ConverterToBase::ConvertiTabella(device, cartella, tabella, vista);
    return ScriviTabellaDiretta(device, cartella, tabella, vista);
}

bool ConverterToJCsv::AggiungiTabella(QTextStream &stream, KDTabDati *tabella, int nrVista)
{
    // A missing table is answered with false here, whereas the HTML converter answers true.
    if (!tabella)
        return false;
    ConvertTo_Parametri &p = Parametri();
    const Vista vista = VistaEsportazione(tabella, nrVista, true);
    std::vector<TipoColonna> colonne;
    // Bounds outside the view are cut off. If no column is left, the two column lines are omitted
    // and each row is written as an empty array.
    for (int c = std::max(0, p.primaColonna); c <= p.ultimaColonna && c < vista.Count(); ++c)
        colonne.push_back(vista.GetColonna(c));

    Riga(stream, QJsonObject{{QStringLiteral("table"), IdTabella(tabella)}});
    if (!colonne.empty()) {
        QJsonArray nomi;
        for (const TipoColonna &colonna : colonne)
            nomi.append(colonna.GetNomeCampoXML());
        Riga(stream, QJsonObject{{QStringLiteral("column-names"), nomi}});
        if (p.includiFieldList) {
            QJsonArray definizioni;
            for (const TipoColonna &colonna : colonne)
                definizioni.append(DefinizioneColonna(colonna));
            Riga(stream, QJsonObject{{QStringLiteral("columns"), definizioni}});
        }
    }

    const RigaList &righe = tabella->GetRighe();
    // Rows are put together in a piece of text, handed to the stream when full.
    constexpr int kPezzo = 1 << 14;
    QString linea;
    linea.reserve(kPezzo + 4096);
    // The last value and its converted text for each column, at the same index as in colonne. Both
    // start empty, so an empty value at the top matches and is written as empty text without a
    // conversion.
    std::vector<std::pair<QString, QString>> ultimi(colonne.size());
    for (int r = std::max(0, p.primaRiga); r <= p.ultimaRiga && righe.IsIndiceValido(r); ++r) {
        const TipoRiga &riga = righe.At(r);
        p.includiRowAttributes = true;
        // Only the low 16 bits of the style are exported; bold and italic lie within them, so 1124
        // is written as it is. The attributes line goes before the row it belongs to, and a style
        // of 0 writes none.
        const int stile = riga.GetChiaveStile() & 0xFFFF;
        if (stile != 0) {
            linea += QLatin1String("{\"row-attributes\":{\"styleNumber\":");
            linea += QString::number(stile);
            linea += QLatin1String("}}");
            linea += kFineRiga;
        }
        linea += QLatin1Char('[');
        for (size_t c = 0; c < colonne.size(); ++c) {
            if (c > 0)
                linea += QLatin1Char(',');
            const TipoDefCampo &def = colonne[c].GetDefCampo();
            // Looked up by data field number, so the array follows the order of the columns in the
            // view.
            const QString &valore = riga.CampoDatiGetRef(colonne[c].GetNrCampoDati());
            if (def.IsNumerico()) {
                AggiungiNumeroJson(linea, valore);
            } else if (def.tipo == TipoDefCampo::VEROFALSO) {
                // Text that is not a whole number reads as 0, so an empty value is written as
                // false.
                linea += valore.toInt() != 0 ? QLatin1String("true") : QLatin1String("false");
            } else if (def.tipo == TipoDefCampo::TESTO) {
                linea += QLatin1Char('"');
                AggiungiTestoJson(linea, valore);
                linea += QLatin1Char('"');
            } else {
                // Dates and times repeat down a column: the last one is kept.
                auto &ultimo = ultimi[c];
                if (valore != ultimo.first) {
                    ultimo.first = valore;
                    ultimo.second = def.ValoreInTestoXml(valore);
                }
                linea += QLatin1Char('"');
                // The kept text is not yet escaped, so it passes through the escape each time it
                // is used.
                AggiungiTestoJson(linea, ultimo.second);
                linea += QLatin1Char('"');
            }
        }
        linea += QLatin1Char(']');
        linea += kFineRiga;
        // Checked only between rows, so the buffer may exceed the limit by one row. resize(0)
        // keeps its reserved memory.
        if (linea.size() >= kPezzo) {
            stream << linea;
            linea.resize(0);
        }
    }
    // Hands over the rows gathered since the buffer was last emptied; without this the end of the
    // table would be lost.
    stream << linea;
    return true;
}
