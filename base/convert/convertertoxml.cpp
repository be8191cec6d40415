/*
 * Writes tables as an XML document into a text stream. ScriviInizio opens the root element,
 * AggiungiTabella adds one table per call and ScriviFine closes the root, so they have to be
 * called in that order. A table consists of its properties, the field and view lists and then the
 * rows; the parameters decide which of these parts appear. AggiungiTabella also sets the row
 * interval in the shared parameters, from which ScriviRowList reads it. Headers go to the stream
 * element by element, while rows are first put together as text by the local Aggiungi helpers.
 */
#include "base/convert/convertertoxml.h"

#include "base/convert/nomirighetemporanei.h"

#include "base/document/korcartella.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/kdtabdati.h"
#include "base/table/stileriga.h"
#include "base/table/tipocolonna.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "system/apptext.h"
#include "system/cprogrversion.h"
#include "system/cstringconversione.h"
#include "system/impostazioniinternazionali.h"

#include <QScopeGuard>
#include <QTextStream>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// Table properties.
constexpr int kPropPeriodoId = 1;
constexpr int kPropPeriodoInizio = 4;
constexpr int kPropPeriodoFine = 5;
constexpr int kPropPeriodoFreq = 6;
constexpr int kPropPeriodoTesto = 8;
constexpr int kPropUnita = 10;
// Column attributes.
constexpr int kAttrPeriodoId = 101;
constexpr int kAttrPeriodoInizio = 103;
constexpr int kAttrPeriodoFine = 104;
constexpr int kAttrPeriodoFreq = 105;
constexpr int kNcdTipoSezione = 3;

// Goes through a temporary date field, so that period limits get the same form as the date cells
// of the rows.
QString DataXml(const QString &valore)
{
    return TipoDefCampo(TipoDefCampo::DATA).ValoreInTestoXml(valore);
}

// The result can be empty: ScriviStile then puts a name of its own, while a row leaves its Style
// element out.
QString NomeStile(int codice)
{
    return StileRiga::GetCodiceTesto(codice);
}

QString TipoDati(int tipo)
{
    // The position in the list is the type code, so the order must not change: 3 gives Date, and 6
    // or -1 gives Error.
    static const char *const kNomi[] = {"String", "Number", "Amount", "Date", "Time", "Bool"};
    return tipo >= 0 && tipo <= 5 ? QLatin1String(kNomi[tipo]) : QStringLiteral("Error");
}

void Flag(QTextStream &stream, const QString &nome, bool valore)
{
    // False is passed as empty text without forcing it, not as 0.
    ConverterToBase::ScriviElemento(stream, nome, valore ? QStringLiteral("1") : QString(), false);
}

void AggiungiNumero(QString &uscita, qint64 numero)
{
    // The digits are filled in from the end of the buffer backwards. A qint64 takes at most 19
    // digits and a sign, so 24 places are enough.
    char cifre[24];
    int n = sizeof(cifre);
    const bool negativo = numero < 0;
    // Adding 1 before changing the sign keeps the smallest qint64 from overflowing, as its
    // positive counterpart does not fit the type. For -5: -(-5 + 1) is 4, plus 1 is 5.
    quint64 resto = negativo ? quint64(-(numero + 1)) + 1 : quint64(numero);
    // The test comes last so that 0 still yields one digit.
    do {
        cifre[--n] = char('0' + resto % 10);
        resto /= 10;
    } while (resto != 0);
    if (negativo)
        cifre[--n] = '-';
    // The length is given because the buffer has no terminating zero.
    uscita += QLatin1String(cifre + n, int(sizeof(cifre)) - n);
}

// One element as ScriviElemento writes it: "<name>" + content + "</name>".
template<typename Contenuto>
void AggiungiElementoCon(QString &uscita, QLatin1String nome, Contenuto contenuto)
{
    uscita += QLatin1Char('<');
    uscita += nome;
    uscita += QLatin1Char('>');
    // The callback appends to the same output string, so the content needs no string of its own.
    // The name is written as it is, without escaping.
    contenuto();
    uscita += QLatin1String("</");
    uscita += nome;
    uscita += QLatin1String(">\n");
}

// Left out when the text is empty.
void AggiungiElemento(QString &uscita, QLatin1String nome, const QString &testo)
{
    // The test is on the text before escaping: one made up only of forbidden characters still
    // gives an element, with nothing in it.
    if (!testo.isEmpty())
        AggiungiElementoCon(uscita, nome, [&] { ConverterToXml::AggiungiTestoXml(uscita, testo); });
}

// As ScriviElementoNumero without zero-as-text: nothing for 0.
void AggiungiElementoNumero(QString &uscita, QLatin1String nome, qint64 numero)
{
    if (numero != 0)
        AggiungiElementoCon(uscita, nome, [&] { AggiungiNumero(uscita, numero); });
}

} // namespace

// Copies the text in runs instead of character by character. inizio is the first character not yet
// copied, and an ordinary character only lengthens the run. With "a&b" the ampersand at 1 makes
// "a" go out, followed by its entity; inizio becomes 2 and the final append adds "b".
bool ConverterToXml::AggiungiTestoXml(QString &uscita, const QString &testo, bool soloSemplici)
{
    const QChar *dati = testo.constData();
    const int n = testo.size();
    int inizio = 0;
    for (int i = 0; i < n; ++i) {
        const ushort c = dati[i].unicode();
        const char *entita = nullptr;
        switch (c) {
        case '&':
            entita = "&amp;";
            break;
        case '<':
            entita = "&lt;";
            break;
        case '>':
            entita = "&gt;";
            break;
        case '"':
            entita = "&quot;";
            break;
        default:
            // With soloSemplici the text is given up at the first control character (tab and line
            // breaks included), surrogate, or code from 0xFFFE on. The runs before it may already
            // be in uscita, so a caller that gets false has to cut the output back to its earlier
            // length.
            if (soloSemplici && (c < 0x20 || (c >= 0xD800 && c <= 0xDFFF) || c >= 0xFFFE))
                return false;
            // The whole text and the position are passed, because a surrogate is valid in XML only
            // together with its other half.
            if (CStringConversione::CarattereXmlValido(dati, n, i))
                continue;
            break; // a character XML 1.0 forbids is dropped
        }
        // Reached for an escaped or a dropped character alike: the run before it goes out, and
        // moving inizio past it leaves the character itself behind.
        uscita.append(dati + inizio, i - inizio);
        if (entita)
            uscita += QLatin1String(entita);
        inizio = i + 1;
    }
    // For a text with nothing to escape or drop this is the only append, and it copies the whole
    // text at once.
    uscita.append(dati + inizio, n - inizio);
    return true;
}

ConverterToXml::ConverterToXml(const ConvertTo_Parametri &parametri)
    : ConverterToBase(parametri)
{}

ConverterToXml::~ConverterToXml() = default;

void ConverterToXml::ScriviAttributo(QTextStream &stream,
                                     const QString &nome,
                                     const QString &valore,
                                     bool forza)
{
    // An empty value is written only when forced, for attributes such as ID that must be there;
    // without a name nothing can be written at all.
    if (nome.isEmpty() || (valore.isEmpty() && !forza))
        return;
    // The blank comes first, so the caller writes the opening tag up to its name and closes it
    // after the last attribute.
    stream << QLatin1Char(' ') << nome << QLatin1String("=\"")
           << CStringConversione::StringToXMLText(valore) << QLatin1Char('"');
}

bool ConverterToXml::ScriviInizio(QTextStream &stream, KorCartella *cartella)
{
    const ConvertTo_Parametri &p = Parametri();
    // No encoding is declared, so an XML reader assumes UTF-8 unless a byte order mark tells it
    // otherwise; the encoding of the stream has to agree with that.
    stream << QLatin1String("<?xml version=\"1.0\"?>\n");
    if (!p.csFileNameStyleSheet.isEmpty())
        stream << QLatin1String("<?xml-stylesheet type=\"text/xsl\" href=")
               << UrlFile(p.csFileNameStyleSheet) << QLatin1String("?>\n");
    stream << QLatin1String("<AC2 version=\"1.0\">\n");
    // AggiungiTabella tests the same flag, so an export as data has neither these blocks nor the
    // description of the tables.
    if (!p.esportaComeDati) {
        if (p.includiFileInfo)
            ScriviDocumentProperties(stream, cartella);
        if (p.includiStyleList)
            ScriviStyles(stream);
    }
    return true;
}

bool ConverterToXml::ScriviFine(QTextStream &stream)
{
    stream << QLatin1String("</AC2>");
    return true;
}

void ConverterToXml::ScriviDocumentProperties(QTextStream &stream, const KorCartella *cartella)
{
    const QString nome = QStringLiteral("DocumentProperties");
    ApriElemento(stream, nome);
    ScriviElemento(stream, QStringLiteral("Version"), CProgrVersion::GetProgramVersion(), true);
    // The folder may be null: the element is then forced out with empty text.
    ScriviElemento(stream,
                   QStringLiteral("VersionCreated"),
                   cartella ? cartella->GetVersioneCreazione() : QString(),
                   true);
    ChiudiElemento(stream, nome);
}

void ConverterToXml::ScriviStyles(QTextStream &stream)
{
    const QString nome = QStringLiteral("Styles");
    ApriElemento(stream, nome);
    // Five sizes with four combinations of bold and italic give 20 styles. Their IDs come from
    // NomeStile, as do the style names in rows and fields, so that these can refer to them.
    for (const int dimensione : {0, 80, 100, 120, 140}) {
        ScriviStile(stream, StileRiga::Componi(dimensione, false, false));
        ScriviStile(stream, StileRiga::Componi(dimensione, true, false));
        ScriviStile(stream, StileRiga::Componi(dimensione, false, true));
        ScriviStile(stream, StileRiga::Componi(dimensione, true, true));
    }
    ChiudiElemento(stream, nome);
}

void ConverterToXml::ScriviStile(QTextStream &stream, int codice)
{
    QString id = NomeStile(codice);
    // The ID attribute needs a value, so the style whose code has no text gets a fixed name.
    if (id.isEmpty())
        id = QStringLiteral("Default");
    stream << QLatin1String("<Style");
    ScriviAttributo(stream, QStringLiteral("ID"), id, true);
    stream << QLatin1String(">\n");
    ScriviElementoNumero(stream, QStringLiteral("Size"), StileRiga::GetPunti(codice), true);
    Flag(stream, QStringLiteral("Bold"), StileRiga::IsGrassetto(codice));
    Flag(stream, QStringLiteral("Italic"), StileRiga::IsCorsivo(codice));
    ChiudiElemento(stream, QStringLiteral("Style"));
}

QString ConverterToXml::ConvertiNomeCampo(const QString &testo) const
{
    // Names stay as they are in this format. A derived converter with stricter rules overrides
    // this, and GetNomeEsportazione passes its finished name through it.
    return testo;
}

Vista ConverterToXml::GetColonneEsportazione(const KDTabDati *tabella, int nrVista) const
{
    if (!tabella)
        return Vista();
    const ListaViste &viste = tabella->GetListaViste();
    // With visible columns only, the view asked for counts. Otherwise nrVista is ignored: the
    // columns are the table's whole field list, with the headings taken from view 0.
    if (Parametri().soloColonneVisibili) {
        // A copy, so that removing the hidden columns does not touch the table's own view.
        Vista vista = viste.GetVista(nrVista);
        vista.RimuoviColonneNascoste();
        return vista;
    }
    Vista campi = viste.GetCampi();
    campi.CopiaIntestazioni(viste.GetVista(0));
    return campi;
}

QChar ConverterToXml::CarattereRiempimento()
{
    // The settings are asked only when their shared object exists; without it, or when they give a
    // null character, an underscore is used.
    const QChar riempimento = ImpostazioniInternazionali::Shared()
                                  ? ImpostazioniInternazionali::GetCarattereRiempimento()
                                  : QChar();
    return riempimento.isNull() ? QLatin1Char('_') : riempimento;
}

QString ConverterToXml::GetNomeEsportazione(const KDTabDati *tabella, bool nomeXml) const
{
    if (!tabella)
        return QString();
    const QChar filler = CarattereRiempimento();
    QString nome = nomeXml ? tabella->GetNomeXml() : tabella->GetNome();
    // The period comes before the unit, each after a filler and only if set. With an underscore as
    // filler, name Journal, period P1 and no unit give Journal_P1.
    for (const int numero : {kPropPeriodoId, kPropUnita}) {
        const QString parte = tabella->GetProprieta(numero);
        if (!parte.isEmpty())
            nome += filler + parte;
    }
    // Conversion comes last, so an override also sees the fillers and the added parts.
    return ConvertiNomeCampo(nome);
}

bool ConverterToXml::AggiungiTabella(QTextStream &stream, KDTabDati *tabella, int nrVista)
{
    // Having no table to write is not an error; false is kept for rows cancelled by the user.
    if (!tabella)
        return true;
    ConvertTo_Parametri &p = Parametri();
    // It needs a name to last until the method returns; an unnamed temporary would be destroyed at
    // the end of this line, before the rows are written.
    const NomiRigheTemporanei nomiRighe(tabella, GetNomeEsportazione(tabella, p.usaNomiXML));

    // Without a selection the interval becomes the whole table, and it stays in the parameters
    // after the call. An empty table gives 0 to -1, for which the row loop does not run.
    if (!p.soloSelezione) {
        p.primaRiga = 0;
        p.ultimaRiga = tabella->GetNumeroRighe() - 1;
    }
    const Vista colonne = GetColonneEsportazione(tabella, nrVista);

    stream << QLatin1String("<Table");
    // A table written again (the VAT report of each period) gets an id of its own.
    QString id = tabella->GetNomeXml();
    // The first free number is taken: if VatReport and VatReport_2 are in the set, the next one is
    // VatReport_3. The set belongs to the converter, so ids differ across its calls.
    for (int n = 2; m_idTabelle.contains(id); ++n)
        id = tabella->GetNomeXml() + QLatin1Char('_') + QString::number(n);
    m_idTabelle.insert(id);
    ScriviAttributo(stream, QStringLiteral("ID"), id, true);
    ScriviAttributo(stream, QStringLiteral("Unit"), tabella->GetProprieta(kPropUnita), false);
    ScriviAttributo(stream, QStringLiteral("Period"), tabella->GetProprieta(kPropPeriodoId), false);
    stream << QLatin1String(">\n");
    if (!p.esportaComeDati) {
        ScriviElemento(stream, QStringLiteral("Name"), tabella->GetNome(), true);
        ScriviElementoNumero(stream, QStringLiteral("IDNumber"), tabella->GetId(), true);
        ScriviElemento(stream, QStringLiteral("Header"), tabella->GetIntestazioneONome(), false);
        ScriviElemento(stream, QStringLiteral("Description"), tabella->GetDescrizione(), false);
        ScriviElemento(stream,
                       QStringLiteral("PeriodBegin"),
                       DataXml(tabella->GetProprieta(kPropPeriodoInizio)),
                       false);
        ScriviElemento(stream,
                       QStringLiteral("PeriodEnd"),
                       DataXml(tabella->GetProprieta(kPropPeriodoFine)),
                       false);
        ScriviElemento(
            stream, QStringLiteral("PeriodTxt"), tabella->GetProprieta(kPropPeriodoTesto), false);
        ScriviElemento(
            stream, QStringLiteral("PeriodFreq"), tabella->GetProprieta(kPropPeriodoFreq), false);
        ScriviStruttura(stream, tabella, colonne);
    }
    // The result is kept until the table is closed, so that a cancelled export still has matching
    // tags.
    const bool completa = ScriviRowList(stream, tabella, colonne);
    ChiudiElemento(stream, QStringLiteral("Table"));
    return completa;
}

void ConverterToXml::ScriviStruttura(QTextStream &stream,
                                     const KDTabDati *tabella,
                                     const Vista &colonne)
{
    const ConvertTo_Parametri &p = Parametri();
    if (p.senzaStruttura)
        return;
    // ScriviFieldList answers false for fewer than two columns, and the view list is then left out
    // too. When no field list is wanted it is not called, and the views are still written.
    if (p.includiFieldList && !ScriviFieldList(stream, colonne, true))
        return;
    if (p.includiViewList)
        ScriviViewList(stream, tabella);
}

bool ConverterToXml::ScriviFieldList(QTextStream &stream, const Vista &colonne, bool conTipo)
{
    if (colonne.Count() < 2)
        return false;
    const QString nome = QStringLiteral("FieldList");
    ApriElemento(stream, nome);
    // The sequence counts from 1 in the order of the view; the field's Number, written beside it,
    // is its data index.
    for (int i = 0; i < colonne.Count(); ++i)
        ScriviField(stream, colonne.GetColonna(i), i + 1, conTipo);
    ChiudiElemento(stream, nome);
    return true;
}

void ConverterToXml::ScriviField(QTextStream &stream,
                                 const TipoColonna &colonna,
                                 int sequenza,
                                 bool conTipo)
{
    stream << QLatin1String("<Field");
    ScriviAttributo(stream, QStringLiteral("ID"), colonna.GetNomeCampoXML(), true);
    ScriviAttributo(stream, QStringLiteral("Period"), colonna.GetAttributo(kAttrPeriodoId), false);
    stream << QLatin1String(">\n");
    ScriviElementoNumero(stream, QStringLiteral("Sequence"), sequenza, true);
    ScriviElementoNumero(stream, QStringLiteral("Number"), colonna.GetNrCampoDati(), true);
    ScriviElemento(stream, QStringLiteral("Name"), colonna.GetNomeCampo(), true);
    // Type, limits and protection are written in the table's field list only; the lists inside the
    // views pass false and keep to names and layout.
    if (conTipo) {
        const TipoDefCampo &def = colonna.GetDefCampo();
        ScriviElemento(stream, QStringLiteral("Datatype"), TipoDati(def.tipo), true);
        ScriviElementoNumero(stream, QStringLiteral("MaxLength"), def.lunghezzaMax, false);
        ScriviElementoNumero(stream, QStringLiteral("MinLength"), def.lunghezzaMinima, false);
        ScriviElementoNumero(
            stream, QStringLiteral("Decimals"), colonna.GetDecimaliMemorizzati(), false);
        ScriviElemento(stream, QStringLiteral("MaxValue"), def.valoreMax, false);
        ScriviElemento(stream, QStringLiteral("MinValue"), def.valoreMin, false);
        Flag(stream, QStringLiteral("System"), colonna.IsDiSistema());
        Flag(stream, QStringLiteral("SystemProtected"), colonna.IsDiSistemaProtetto());
        // Sums up the three kinds of protection, so a column protected by the system has both this
        // flag and the one before it.
        Flag(stream,
             QStringLiteral("Protected"),
             colonna.IsUserProtetto() || colonna.IsDiSistemaProtetto()
                 || colonna.IsVersionProtetto());
    }
    ScriviElemento(stream, QStringLiteral("Header1"), colonna.GetIntestazione1(), true);
    ScriviElemento(stream, QStringLiteral("Header2"), colonna.GetIntestazione2(), false);
    ScriviElemento(stream, QStringLiteral("Description"), colonna.GetDescrizione(), true);
    ScriviElemento(stream, QStringLiteral("Format"), colonna.GetFormato(), false);
    ScriviElementoNumero(stream, QStringLiteral("Width"), colonna.GetLarghezza(), false);
    ScriviElemento(stream, QStringLiteral("Style"), NomeStile(colonna.GetStileNr()), false);
    // Only 1 and 2 are passed on; any other alignment becomes 0, which is not written.
    const int allineamento = colonna.GetAllineamento();
    ScriviElementoNumero(stream,
                         QStringLiteral("Alignment"),
                         allineamento == 1 || allineamento == 2 ? allineamento : 0,
                         false);
    Flag(stream, QStringLiteral("Visible"), colonna.IsVisible());
    Flag(stream, QStringLiteral("ExcludeFromPrint"), colonna.IsExcludeFromPrint());
    Flag(stream, QStringLiteral("WrapText"), colonna.IsWordWrap());
    ScriviElemento(stream,
                   QStringLiteral("PeriodBegin"),
                   DataXml(colonna.GetAttributo(kAttrPeriodoInizio)),
                   false);
    ScriviElemento(
        stream, QStringLiteral("PeriodEnd"), DataXml(colonna.GetAttributo(kAttrPeriodoFine)), false);
    ScriviElemento(
        stream, QStringLiteral("PeriodFreq"), colonna.GetAttributo(kAttrPeriodoFreq), false);
    ChiudiElemento(stream, QStringLiteral("Field"));
}

void ConverterToXml::ScriviViewList(QTextStream &stream, const KDTabDati *tabella)
{
    const QString nome = QStringLiteral("ViewList");
    ApriElemento(stream, nome);
    int sequenza = 0;
    for (const Vista &vista : tabella->GetListaViste().GetViste()) {
        // A view numbered 0 ends the list: it is not written, and neither are those after it.
        if (vista.GetNrVista() == 0)
            break;
        stream << QLatin1String("<View");
        ScriviAttributo(stream, QStringLiteral("ID"), vista.GetNomeVistaXML(), true);
        stream << QLatin1String(">\n");
        ScriviElementoNumero(stream, QStringLiteral("Sequence"), ++sequenza, true);
        ScriviElemento(stream, QStringLiteral("Name"), vista.GetNomeVista(), true);
        ScriviElementoNumero(stream, QStringLiteral("Number"), vista.GetNrVista(), true);
        ScriviElementoNumero(stream, QStringLiteral("Visible"), vista.IsVisible() ? 1 : 0, true);
        ScriviElementoNumero(stream, QStringLiteral("System"), vista.IsDiSistema() ? 1 : 0, true);
        // The result is not needed here: a view with fewer than two columns is still written, just
        // without a field list.
        ScriviFieldList(stream, vista, false);
        ChiudiElemento(stream, QStringLiteral("View"));
    }
    ChiudiElemento(stream, nome);
}

bool ConverterToXml::ScriviRowList(QTextStream &stream,
                                   const KDTabDati *tabella,
                                   const Vista &colonne)
{
    const ConvertTo_Parametri &p = Parametri();
    const RigaList &righe = tabella->GetRighe();
    // The progress runs over the row count of the table, even when only part of it is exported.
    WaitToolGuard attesa(AppText(AppText::WAIT_OPERAZIONEINCORSO), righe.Count());
    WaitTool *tool = attesa.GetWaitTool();

    // Element names and period attributes, worked out once per table.
    struct Colonna
    {
        int ncd;
        TipoDefCampo def;
        QString apertura;
        QString chiusura;
    };
    std::vector<Colonna> campi;
    campi.reserve(size_t(colonne.Count()));
    for (const TipoColonna &colonna : colonne.GetColonne()) {
        const QString nome = colonna.GetNomeCampoXML();
        // A column without an XML name has no tag to be written under, so its values are left out
        // of the rows.
        if (nome.isEmpty())
            continue;
        // Both tags are made here once, with the period already escaped, so that a cell costs only
        // two appends besides its value.
        QString apertura = QLatin1Char('<') + nome;
        const QString periodo = colonna.GetAttributo(kAttrPeriodoId);
        if (!periodo.isEmpty())
            apertura += QLatin1String(" Period=\"") + CStringConversione::StringToXMLText(periodo)
                        + QLatin1Char('"');
        apertura += QLatin1Char('>');
        campi.push_back({colonna.GetNrCampoDati(),
                         colonna.GetDefCampo(),
                         apertura,
                         QLatin1String("</") + nome + QLatin1String(">\n")});
    }

    bool annullato = false;
    ApriElemento(stream, QStringLiteral("RowList"));
    // These limits serve the estimate of the size; the loop has its own test of the index.
    const int prima = std::max(0, p.primaRiga);
    const int ultima = std::min(p.ultimaRiga, righe.Count() - 1);
    // Rows are put together in a piece of text, written when it is full.
    // Into a text in memory: once a few rows are made, room for the rest by
    // their average, instead of growing the text as it fills.
    constexpr int kPezzo = 1 << 16;
    constexpr int kRigheCampione = 64;
    // Null when the stream writes to a device; the reservation below is then skipped.
    QString *testo = stream.string();
    QString testoRiga;
    // The piece is tested only between rows, so the last one can run past the limit; the extra
    // room usually spares a reallocation.
    testoRiga.reserve(kPezzo + 4096);
    qint64 caratteriRighe = 0;
    for (int r = prima; r <= p.ultimaRiga && righe.IsIndiceValido(r); ++r) {
        // True at most once, after 64 rows, and only if more than 64 follow the current one.
        if (testo && r - prima == kRigheCampione && ultima - r > kRigheCampione) {
            const qint64 perRiga = caratteriRighe / kRigheCampione + 1;
            // A tenth is added to the average. If 64 rows took 19200 characters, perRiga is 301,
            // and 1000 rows still to come add 331100 to what is there already. The sum is in 64
            // bits, as it may exceed an int.
            const qint64 previsto =
                qint64(testo->size()) + testoRiga.size() + perRiga * (ultima - r + 1) * 11 / 10;
            // A larger estimate is not reserved; the text then grows as it fills.
            if (previsto < std::numeric_limits<int>::max() / 2)
                testo->reserve(int(previsto));
        }
        // Cancelling stops between two rows, so no row is left half written.
        if (tool && !tool->Step()) {
            annullato = true;
            break;
        }
        const TipoRiga &riga = righe.At(r);
        if (testoRiga.size() >= kPezzo) {
            stream << testoRiga;
            // Resizing to 0 keeps the reserved memory, which clear() would release.
            testoRiga.resize(0);
        }
        // Taken after the piece may have been emptied; taken earlier, the length added to
        // caratteriRighe would be wrong.
        const int inizioRiga = testoRiga.size();
        testoRiga += QLatin1String("<Row ID=\"");
        // The ID is the position in the table counted from 1, not in the selection: a selection
        // starting at index 4 begins with ID 5.
        AggiungiNumero(testoRiga, qint64(r) + 1);
        testoRiga += QLatin1String("\">\n");
        AggiungiElementoNumero(testoRiga, QLatin1String("Unique"), riga.id);
        // The row this one was derived from; row 0 and none (-1) are not written.
        AggiungiElementoNumero(
            testoRiga, QLatin1String("BaseRow"), std::max(0, riga.GetOrigine().riga));
        if (riga.interruzionePagina)
            testoRiga += QLatin1String("<NewPage>1</NewPage>\n");
        AggiungiElemento(testoRiga, QLatin1String("Style"), NomeStile(riga.stile));
        if (riga.CampoDatiGetRef(kNcdTipoSezione) == QLatin1String("SECTION_HEADER"))
            testoRiga += QLatin1String("<SectionHeader>1</SectionHeader>\n");
        for (const Colonna &campo : campi) {
            const QString &valore = riga.CampoDatiGetRef(campo.ncd);
            if (valore.isEmpty())
                continue;
            // A stored value can still have no XML form, so the result is tested again before the
            // tags are written.
            const QString xml = campo.def.ValoreInTestoXml(valore);
            if (xml.isEmpty())
                continue;
            testoRiga += campo.apertura;
            AggiungiTestoXml(testoRiga, xml);
            testoRiga += campo.chiusura;
        }
        testoRiga += QLatin1String("</Row>\n");
        caratteriRighe += testoRiga.size() - inizioRiga;
    }
    // Writes the last piece, which the loop leaves pending, including the rows made before a
    // cancellation.
    stream << testoRiga;
    ChiudiElemento(stream, QStringLiteral("RowList"));
    return !annullato;
}
