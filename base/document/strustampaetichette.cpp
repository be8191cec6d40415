/*
 * Holds the set-up of a label print and turns table rows into label texts. The set-up travels
 * between memory and two stored forms, a numbered container and an XML record. The template exists
 * twice: campiLabel holds field numbers, and AggiornaTestoLabel rebuilds testoLabel from them.
 * Printing works from testoLabel alone, so AggiornaTestoLabel must follow a change of campiLabel
 * for that change to show. CreaListaEtichette extracts the rows, passes each one with data to
 * TrasformaRiga and adds the finished label copie times. Without a template or a table it gives up
 * before a row is read.
 */
#include "base/document/strustampaetichette.h"

#include "base/document/campietichette.h"
#include "base/document/formatoetichette.h"
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/document/printoutetichette.h"
#include "base/services/flexmsg.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/document/estrairighe_motore.h"
#include "base/table/kdtabdati.h"
#include "base/table/listacontcampo.h"
#include "base/table/tipocolonna.h"
#include "base/table/tiporiga.h"
#include "system/xmlserialiser.h"

using namespace CampiEtichette;

namespace {
// Offsets of the container form from the caller's base.
enum : int {
    // Both container methods use these numbers, so a changed offset moves reading and writing
    // together but no longer fits containers filled before. With base 100, nrLabelOriz is field
    // 118 and warnError field 130. Offsets 20 to 23 are used by neither method, and
    // direzioneDiStampa has no offset: of the two stored forms, the XML record alone carries it.
    OffMargineFoglioDx = 10,
    OffMargineFoglioSx = 11,
    OffMargineFoglioAlto = 12,
    OffMargineFoglioBasso = 13,
    OffMargineLabelDx = 14,
    OffMargineLabelSx = 15,
    OffMargineLabelAlto = 16,
    OffMargineLabelBasso = 17,
    OffNrLabelOriz = 18,
    OffNrLabelVert = 19,
    OffCenterTextOriz = 24,
    OffCenterTextVert = 25,
    OffCorpoAuto = 26,
    OffDefaultFontSize = 27,
    OffMinFontSize = 28,
    OffLandscape = 29,
    OffWarnError = 30,
};

// Element names shared by ScriviXml and LeggiXml. Changing one makes LeggiXml pass over that part
// in records already written.
const QString kCampiLabel = QStringLiteral("campiLabel");
const QString kParamEstraiRighe = QStringLiteral("paramEstraiRighe");

// One finished template line goes into the label at the next line number.
void ChiudiRiga(QString &riga, bool preservaLineFeeds, ContCampo &etichetta, int &ncd)
{
    // Trimmed before the empty test, so a line of blanks counts as empty too. It is dropped
    // without using up a number: "A", a blank line and "B" end up as two neighbouring label lines.
    if (!preservaLineFeeds)
        riga = riga.trimmed();
    if (riga.isEmpty()) {
        if (!preservaLineFeeds)
            return;
        // With line feeds kept, an empty line still needs its own number to hold its place, and a
        // single blank gives that field a content.
        riga = QStringLiteral(" ");
    }
    // ncd is the caller's counter and moves on only when a line is stored. riga is the caller's
    // string as well and must be empty before the next line is collected.
    etichetta.SetValore(ncd++, riga);
    riga.clear();
}
} // namespace

StruStampaEtichette::StruStampaEtichette()
{
    // During construction this call resolves to this class's own Inizializza, even when the object
    // being built is of a derived class.
    Inizializza();
}

StruStampaEtichette::~StruStampaEtichette() = default;

void StruStampaEtichette::Inizializza()
{
    ParametriDlgXML::Inizializza();
    // Taken before anything is reset and put back further down, so the label text outlives a reset
    // while campiLabel is emptied. The two templates then differ until one of them is set again.
    const QString testo = testoLabel;
    margineLabelDx = margineLabelSx = margineLabelAlto = margineLabelBasso = 10.0;
    margineFoglioDx = margineFoglioSx = margineFoglioAlto = margineFoglioBasso = 0.0;
    defaultFontSize = FormatoEtichette::DefaultFontSize;
    direzioneDiStampa = 0;
    minFontSize = FormatoEtichette::DefaultMinFontSize;
    nrLabelOriz = FormatoEtichette::DefaultNrLabelOriz;
    nrLabelVert = FormatoEtichette::DefaultNrLabelVert;
    isCenterTextOriz = true;
    isCenterTextVert = true;
    isCorpoAuto = true;
    isLandscape = false;
    rigaInizio = 0;
    etichettaInizio = 0;
    copie = 1;
    usaIntervallo = false;
    daRiga = -1;
    aRiga = -1;
    warnError = true;
    campiLabel.Svuota();
    testoLabel = testo;
    preservaLineFeeds = false;
    nomeFormatoSelezionato.clear();
    tabDatiIdEtichette = -1;
    paramEstraiRighe = EstraiRighe_Parametri();
}

void StruStampaEtichette::LeggiDaContCampo(const ContCampo &campi, int base)
{
    ParametriDlgXML::LeggiDaContCampo(campi, base);
    margineFoglioDx = campi.GetDouble(base + OffMargineFoglioDx);
    margineFoglioSx = campi.GetDouble(base + OffMargineFoglioSx);
    margineFoglioAlto = campi.GetDouble(base + OffMargineFoglioAlto);
    margineFoglioBasso = campi.GetDouble(base + OffMargineFoglioBasso);
    margineLabelDx = campi.GetDouble(base + OffMargineLabelDx);
    margineLabelSx = campi.GetDouble(base + OffMargineLabelSx);
    margineLabelAlto = campi.GetDouble(base + OffMargineLabelAlto);
    margineLabelBasso = campi.GetDouble(base + OffMargineLabelBasso);
    nrLabelOriz = campi.GetInt(base + OffNrLabelOriz);
    nrLabelVert = campi.GetInt(base + OffNrLabelVert);
    isCenterTextOriz = campi.GetInt(base + OffCenterTextOriz) != 0;
    isCenterTextVert = campi.GetInt(base + OffCenterTextVert) != 0;
    isCorpoAuto = campi.GetInt(base + OffCorpoAuto) != 0;
    defaultFontSize = campi.GetInt(base + OffDefaultFontSize);
    minFontSize = campi.GetInt(base + OffMinFontSize);
    isLandscape = campi.GetInt(base + OffLandscape) != 0;
    warnError = campi.GetInt(base + OffWarnError) != 0;
    // The font sizes and label counts go through Correggi with their FormatoEtichette defaults;
    // the margins are taken as they come. LeggiXml ends with the same four calls, and a new field
    // with such a limit needs the call in both readers.
    Correggi(defaultFontSize, FormatoEtichette::DefaultFontSize);
    Correggi(minFontSize, FormatoEtichette::DefaultMinFontSize);
    Correggi(nrLabelOriz, FormatoEtichette::DefaultNrLabelOriz);
    Correggi(nrLabelVert, FormatoEtichette::DefaultNrLabelVert);
}

// The margins are doubles in memory but whole numbers in the container: int() cuts the fraction,
// so 12.7 is stored as 12. ScriviXml hands the doubles on unchanged. The template, the chosen
// format and the extraction parameters are not part of this form.
void StruStampaEtichette::ScriviInContCampo(ContCampo &campi, int base) const
{
    ParametriDlgXML::ScriviInContCampo(campi, base);
    campi.SetInt(base + OffMargineFoglioDx, int(margineFoglioDx));
    campi.SetInt(base + OffMargineFoglioSx, int(margineFoglioSx));
    campi.SetInt(base + OffMargineFoglioAlto, int(margineFoglioAlto));
    campi.SetInt(base + OffMargineFoglioBasso, int(margineFoglioBasso));
    campi.SetInt(base + OffMargineLabelDx, int(margineLabelDx));
    campi.SetInt(base + OffMargineLabelSx, int(margineLabelSx));
    campi.SetInt(base + OffMargineLabelAlto, int(margineLabelAlto));
    campi.SetInt(base + OffMargineLabelBasso, int(margineLabelBasso));
    campi.SetInt(base + OffNrLabelOriz, nrLabelOriz);
    campi.SetInt(base + OffNrLabelVert, nrLabelVert);
    campi.SetBool(base + OffCenterTextOriz, isCenterTextOriz);
    campi.SetBool(base + OffCenterTextVert, isCenterTextVert);
    campi.SetBool(base + OffCorpoAuto, isCorpoAuto);
    campi.SetInt(base + OffDefaultFontSize, defaultFontSize);
    campi.SetInt(base + OffMinFontSize, minFontSize);
    campi.SetBool(base + OffLandscape, isLandscape);
    campi.SetBool(base + OffWarnError, warnError);
}

void StruStampaEtichette::LeggiXml(const QDomNode &node)
{
    // A null node leaves every field as it was. Nothing is reset for other nodes either, so a
    // caller reading into a used object must call Inizializza first if an old campiLabel or
    // paramEstraiRighe must not survive a record without them.
    if (node.isNull())
        return;
    const QDomNode record = TrovaElementoRecord(node, NomeElemento());
    ParametriDlgXML::LeggiXml(record);
    LeggiDouble(record, QStringLiteral("margineLabelDx"), margineLabelDx);
    LeggiDouble(record, QStringLiteral("margineLabelSx"), margineLabelSx);
    LeggiDouble(record, QStringLiteral("margineLabelAlto"), margineLabelAlto);
    LeggiDouble(record, QStringLiteral("margineLabelBasso"), margineLabelBasso);
    LeggiDouble(record, QStringLiteral("margineFoglioDx"), margineFoglioDx);
    LeggiDouble(record, QStringLiteral("margineFoglioSx"), margineFoglioSx);
    LeggiDouble(record, QStringLiteral("margineFoglioAlto"), margineFoglioAlto);
    LeggiDouble(record, QStringLiteral("margineFoglioBasso"), margineFoglioBasso);
    XmlSerialiser::XmlToi(record, QStringLiteral("defaultFontSize"), defaultFontSize);
    XmlSerialiser::XmlToi(record, QStringLiteral("direzioneDiStampa"), direzioneDiStampa);
    XmlSerialiser::XmlToi(record, QStringLiteral("minFontSize"), minFontSize);
    XmlSerialiser::XmlToi(record, QStringLiteral("nrLabelOriz"), nrLabelOriz);
    XmlSerialiser::XmlToi(record, QStringLiteral("nrLabelVert"), nrLabelVert);
    XmlSerialiser::XmlToBool(record, QStringLiteral("isCenterTextOriz"), isCenterTextOriz);
    XmlSerialiser::XmlToBool(record, QStringLiteral("isCenterTextVert"), isCenterTextVert);
    XmlSerialiser::XmlToBool(record, QStringLiteral("isCorpoAuto"), isCorpoAuto);
    XmlSerialiser::XmlToBool(record, QStringLiteral("isLandscape"), isLandscape);
    XmlSerialiser::XmlToBool(record, QStringLiteral("warnError"), warnError);
    const QDomElement campi = record.firstChildElement(kCampiLabel);
    if (!campi.isNull()) {
        // Emptied first, so that the tail of a longer earlier template cannot stay behind the
        // fields read now.
        campiLabel.Svuota();
        campiLabel.FromXml(campi);
    }
    XmlSerialiser::XmlToString(record, QStringLiteral("testoLabel"), testoLabel);
    XmlSerialiser::XmlToBool(record, QStringLiteral("preservaLineFeeds"), preservaLineFeeds);
    XmlSerialiser::XmlToString(record, QStringLiteral("nomeFormatoSelezionato"),
                               nomeFormatoSelezionato);
    XmlSerialiser::XmlToi(record, QStringLiteral("tabDatiIdEtichette"), tabDatiIdEtichette);
    const QDomElement estrai = record.firstChildElement(kParamEstraiRighe);
    if (!estrai.isNull()) {
        // Starts from fresh parameters, so values of an earlier set-up do not mix with those read.
        // LeggiXml receives the wrapping element here, not the record inside it.
        paramEstraiRighe = EstraiRighe_Parametri();
        paramEstraiRighe.LeggiXml(estrai);
    }
    Correggi(defaultFontSize, FormatoEtichette::DefaultFontSize);
    Correggi(minFontSize, FormatoEtichette::DefaultMinFontSize);
    Correggi(nrLabelOriz, FormatoEtichette::DefaultNrLabelOriz);
    Correggi(nrLabelVert, FormatoEtichette::DefaultNrLabelVert);
}

QDomElement StruStampaEtichette::ScriviXml() const
{
    QDomDocument doc;
    QDomElement record = CreaElementoRecord(doc, NomeElemento());
    ScriviDouble(QStringLiteral("margineLabelDx"), margineLabelDx, record);
    ScriviDouble(QStringLiteral("margineLabelSx"), margineLabelSx, record);
    ScriviDouble(QStringLiteral("margineLabelAlto"), margineLabelAlto, record);
    ScriviDouble(QStringLiteral("margineLabelBasso"), margineLabelBasso, record);
    ScriviDouble(QStringLiteral("margineFoglioDx"), margineFoglioDx, record);
    ScriviDouble(QStringLiteral("margineFoglioSx"), margineFoglioSx, record);
    ScriviDouble(QStringLiteral("margineFoglioAlto"), margineFoglioAlto, record);
    ScriviDouble(QStringLiteral("margineFoglioBasso"), margineFoglioBasso, record);
    XmlSerialiser::liToXml(QStringLiteral("defaultFontSize"), defaultFontSize, record);
    XmlSerialiser::liToXml(QStringLiteral("direzioneDiStampa"), direzioneDiStampa, record);
    XmlSerialiser::liToXml(QStringLiteral("minFontSize"), minFontSize, record);
    XmlSerialiser::liToXml(QStringLiteral("nrLabelOriz"), nrLabelOriz, record);
    XmlSerialiser::liToXml(QStringLiteral("nrLabelVert"), nrLabelVert, record);
    XmlSerialiser::BoolToXml(QStringLiteral("isCenterTextOriz"), isCenterTextOriz, record);
    XmlSerialiser::BoolToXml(QStringLiteral("isCenterTextVert"), isCenterTextVert, record);
    XmlSerialiser::BoolToXml(QStringLiteral("isCorpoAuto"), isCorpoAuto, record);
    XmlSerialiser::BoolToXml(QStringLiteral("isLandscape"), isLandscape, record);
    XmlSerialiser::BoolToXml(QStringLiteral("warnError"), warnError, record);
    QDomElement campi = doc.createElement(kCampiLabel);
    // Appended before it is filled: a QDomElement is a handle to a shared node, so what ToXml adds
    // afterwards still ends up in record. The same goes for estrai below.
    record.appendChild(campi);
    campiLabel.ToXml(campi);
    XmlSerialiser::StringToXml(QStringLiteral("testoLabel"), testoLabel, record);
    XmlSerialiser::BoolToXml(QStringLiteral("preservaLineFeeds"), preservaLineFeeds, record);
    XmlSerialiser::StringToXml(QStringLiteral("nomeFormatoSelezionato"), nomeFormatoSelezionato,
                               record);
    XmlSerialiser::liToXml(QStringLiteral("tabDatiIdEtichette"), tabDatiIdEtichette, record);
    QDomElement estrai = doc.createElement(kParamEstraiRighe);
    record.appendChild(estrai);
    const QDomElement estraiXml = paramEstraiRighe.ScriviXml();
    // The parameters build their XML without knowing doc, so importNode makes a deep copy that
    // belongs to it. If they give nothing, the wrapping element stays empty, and reading it back
    // still resets paramEstraiRighe.
    if (!estraiXml.isNull())
        estrai.appendChild(doc.importNode(estraiXml, true));
    AggiungiElementoBase(record);
    return record;
}

void StruStampaEtichette::AggiungiCampoLabel(int ncd)
{
    // Goes behind the highest field in use. testoLabel keeps its old text until AggiornaTestoLabel
    // is called, and so it does after a removal.
    campiLabel.SetInt(campiLabel.GetUltimaColonna() + 1, ncd);
}

void StruStampaEtichette::RimuoviUltimoCampoLabel()
{
    const int ultima = campiLabel.GetUltimaColonna();
    if (ultima > 0)
        campiLabel.Rimuovi(ultima);
}

void StruStampaEtichette::AggiornaTestoLabel()
{
    QString testo;
    const int ultima = campiLabel.GetUltimaColonna();
    for (int i = 1; i <= ultima; ++i) {
        const int ncd = campiLabel.GetInt(i);
        // The first field holding 0 ends the template, even if later ones are set. The numbers 7,
        // 1300, 9, 1310, 12 give placeholder 7, a blank, placeholder 9, a line break and
        // placeholder 12.
        if (ncd == 0)
            break;
        if (ncd == CampoSpazio)
            testo += QLatin1Char(' ');
        else if (ncd == CampoACapo1 || ncd == CampoACapo2)
            testo += QLatin1Char('\n');
        else
            testo += QLatin1Char('<') + QString::number(ncd) + QLatin1Char('>');
    }
    testoLabel = testo;
}

// Some names differ: the bordoLabel fields go to margineLabel, flowPrint to direzioneDiStampa.
// Template, rows, copies and warnError are left alone, so changing the format does not cost the
// user the label text.
void StruStampaEtichette::CopiaFormato(const FormatoEtichette &formato)
{
    margineLabelDx = formato.bordoLabelDx;
    margineLabelSx = formato.bordoLabelSx;
    margineLabelAlto = formato.bordoLabelAlto;
    margineLabelBasso = formato.bordoLabelBasso;
    margineFoglioDx = formato.margineFoglioDx;
    margineFoglioSx = formato.margineFoglioSx;
    margineFoglioAlto = formato.margineFoglioAlto;
    margineFoglioBasso = formato.margineFoglioBasso;
    defaultFontSize = formato.defaultFontSize;
    direzioneDiStampa = formato.flowPrint;
    minFontSize = formato.minFontSize;
    nrLabelOriz = formato.nrLabelOriz;
    nrLabelVert = formato.nrLabelVert;
    isCenterTextOriz = formato.isCenterTextOriz;
    isCenterTextVert = formato.isCenterTextVert;
    isCorpoAuto = formato.isCorpoAuto;
    isLandscape = formato.isLandscape;
}

bool StruStampaEtichette::ApplicaFormato(const IPreferiti &formati)
{
    if (nomeFormatoSelezionato.isEmpty())
        return false;
    // Read into a local format, so a failed lookup cannot leave the sheet half changed.
    FormatoEtichette formato;
    if (!formati.LeggiPreferito(nomeFormatoSelezionato, formato))
        return false;
    CopiaFormato(formato);
    return true;
}

bool StruStampaEtichette::CreaListaEtichette(KDTabDati *tabella, ListaContCampo &etichette) const
{
    // TrasformaRiga makes the same test, but here it comes before the extraction and gives one
    // message for the whole run instead of one per row.
    if (testoLabel.isEmpty()) {
        if (MsgMgr *msgMgr = ToolMgr::GetMsgMgr())
            msgMgr->AggiungiMsgRecord(FlexMsg(FlexMsg::STAMPAE_CAMPILABELVUOTO), tabella);
        return false;
    }
    if (!tabella)
        return false;
    // One flag for the whole run: TrasformaRiga clears it after the first row with an unknown
    // placeholder, so a thousand rows do not repeat the same message.
    bool primoMessaggio = true;
    EstraiRighe_Motore motore(&paramEstraiRighe);
    KDTabDati *risultato = usaIntervallo ? motore.EseguiIntervallo(tabella, daRiga, aRiga)
                                         : motore.Esegui(tabella);
    if (!risultato)
        return false;
    const RigaList &righe = risultato->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        if (riga.IsVuota())
            continue;
        ContCampo etichetta;
        if (!TrasformaRiga(risultato, riga, etichetta, primoMessaggio))
            continue;
        // i counts the rows of the extracted result, including the empty ones passed over: if row
        // 1 is empty, the labels carry 0 and 2. It has to be set after TrasformaRiga, which
        // empties the label first.
        etichetta.SetInt(PrintoutEtichette::NCD_INDICE_RIGA, i);
        // The copies of a row follow one another in the list; with copie at 0 or below the row
        // gives none. Labels already in etichette stay in front.
        for (int c = 0; c < copie; ++c)
            etichette.Aggiungi(etichetta);
    }
    return true;
}

// Walks through the template one character at a time, collecting text in linea and closing it at
// each line feed and at the end. Only an empty template gives false. A null table is accepted: its
// placeholders then count as not found.
bool StruStampaEtichette::TrasformaRiga(KDTabDati *tabella,
                                        const TipoRiga &riga,
                                        ContCampo &etichetta,
                                        bool &primoMessaggio) const
{
    etichetta.Svuota();
    if (testoLabel.isEmpty()) {
        if (MsgMgr *msgMgr = ToolMgr::GetMsgMgr())
            msgMgr->AggiungiMsgRecord(FlexMsg(FlexMsg::STAMPAE_CAMPILABELVUOTO), tabella);
        return false;
    }
    const LangModule *lang = tabella && tabella->GetDocumento()
                                 ? tabella->GetDocumento()->GetLangModule()
                                 : nullptr;
    bool nonTrovato = false;
    QString linea;
    int ncdLinea = PrintoutEtichette::NCD_BEGIN_TEXT;
    const int n = testoLabel.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = testoLabel.at(i);
        if (c == QLatin1Char('\\')) {
            // A backslash makes a following angle bracket or backslash plain text. Before another
            // character, or at the end, the backslash itself is dropped and the next character is
            // treated as usual.
            if (i + 1 < n) {
                const QChar dopo = testoLabel.at(i + 1);
                if (dopo == QLatin1Char('<') || dopo == QLatin1Char('>')
                    || dopo == QLatin1Char('\\')) {
                    linea += dopo;
                    ++i;
                }
            }
        } else if (c == QLatin1Char('<')) {
            // Without a closing bracket the opening one is dropped and the rest is read as
            // ordinary text.
            const int fine = testoLabel.indexOf(QLatin1Char('>'), i + 1);
            if (fine < 0)
                continue;
            const QString segnaposto = testoLabel.mid(i + 1, fine - i - 1);
            bool ok = false;
            const int ncd = segnaposto.toInt(&ok, 10);
            if (ok && ncd > 0 && tabella && tabella->NcdExist(ncd)) {
                QString valore;
                // A known field that is empty in this row adds nothing and gives no message; a
                // line made up of such fields alone disappears unless line feeds are kept.
                if (riga.CampoDatiGet(ncd, valore) && !valore.isEmpty()) {
                    linea += tabella->GetColonnaByNcd(ncd).GetDefCampo().ValoreInTestoFormato(
                        valore, QString(), lang);
                }
            } else {
                if (primoMessaggio) {
                    if (MsgMgr *msgMgr = ToolMgr::GetMsgMgr())
                        msgMgr->AggiungiMsgRecord(
                            FlexMsg(FlexMsg::ERR_CAMPONONTROVATO).Arg(segnaposto), tabella);
                }
                // Only noted here: primoMessaggio is cleared after the whole template, so the
                // first row concerned reports each of its unknown placeholders and not just the
                // first.
                nonTrovato = true;
                linea += QLatin1Char('<') + segnaposto + QLatin1Char('>');
            }
            // Jumps to the closing bracket; the loop's own step then moves past it.
            i = fine;
        } else if (c == QLatin1Char('>')) {
            continue;
        } else if (c == QLatin1Char('\n')) {
            ChiudiRiga(linea, preservaLineFeeds, etichetta, ncdLinea);
        } else if (c == QLatin1Char('\r') && i + 1 < n && testoLabel.at(i + 1) == QLatin1Char('\n')) {
            // The carriage return of a CR LF pair is skipped and the line feed closes the line.
            // One standing alone is kept as text.
            continue;
        } else {
            linea += c;
        }
    }
    // The last line has no line feed behind it. With line feeds kept, a template ending in one
    // therefore gives a further line holding a blank.
    ChiudiRiga(linea, preservaLineFeeds, etichetta, ncdLinea);
    if (nonTrovato)
        primoMessaggio = false;
    return true;
}
