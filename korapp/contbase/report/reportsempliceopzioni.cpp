/*
 * Resets the report options and carries them to and from two stores, a numbered one and XML. The
 * tables pair each member with its offset and its XML name, and the same loops serve reading and
 * writing, so both directions stay in step and a member added to a table joins both stores.
 * Labels, margins and style travel only in XML, by separate calls. The constructor runs the reset,
 * so a new object starts with its labels filled.
 */
#include "korapp/contbase/report/reportsempliceopzioni.h"

#include "base/document/korcartella.h"
#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "korapp/contbase/report/reportsemplicetext.h"
#include "korapp/contbase/report/xmlopzionireport.h"
#include "system/xmlserialiser.h"

namespace {

// Numbered fields relative to the base.
struct CampoTesto
{
    // Zero means that the text has no place in the numbered store; only XML carries it.
    int offset;
    const char *nome;
    QString ReportSempliceOpzioni::*membro;
};

struct CampoFlag
{
    // Zero has no special meaning here: each flag is read and written at its offset.
    int offset;
    const char *nome;
    bool ReportSempliceOpzioni::*membro;
};

using O = ReportSempliceOpzioni;

// In the order of the XML element.
// clang-format off
const CampoTesto kTesti[] = {
    {0, "csFontName", &O::csFontName},
    {16, "csInt_Cat_Prec", &O::csInt_Cat_Prec},
    {14, "csInt_Conti_Importo1", &O::csInt_Conti_Importo1},
    {18, "csInt_Conti_Importo1Periodo", &O::csInt_Conti_Importo1Periodo},
    {15, "csInt_Conti_Importo2", &O::csInt_Conti_Importo2},
    {19, "csInt_Conti_Importo2Periodo", &O::csInt_Conti_Importo2Periodo},
    {10, "csIntestazione1", &O::csIntestazione1},
    {11, "csIntestazione2", &O::csIntestazione2},
    {12, "csIntestazione3", &O::csIntestazione3},
    {13, "csIntestazione4", &O::csIntestazione4},
    {17, "csIntestazione4Periodo", &O::csIntestazione4Periodo},
};

// The reset turns every flag of this table off, so a flag added here starts as false.
const CampoFlag kFlagColonne[] = {
    {37, "conBudget", &O::conBudget},
    {38, "conData", &O::conData},
    {36, "conMovimentoConto", &O::conMovimentoConto},
    {30, "conNumeriConto", &O::conNumeriConto},
    {39, "conNumeriPagina", &O::conNumeriPagina},
    {34, "conPaginaIniziale", &O::conPaginaIniziale},
    {32, "conPercentuali", &O::conPercentuali},
    {35, "conSaldiAZero", &O::conSaldiAZero},
    {31, "conSaldoPrecedente", &O::conSaldoPrecedente},
};

// Kept apart from the column flags because these follow the texts in the XML and do not share one
// default: the two print flags start on, the page break off.
const CampoFlag kFlagSezioni[] = {
    {22, "finePaginaDopoConti", &O::finePaginaDopoConti},
    {21, "stampaCategorie", &O::stampaCategorie},
    {20, "stampaConti", &O::stampaConti},
};
// clang-format on

// Label id -> ReportSempliceText id.
constexpr int kTestoEtichetta[] = {-1, 0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 6, 13, 11, 12};

const QString kMargini = QStringLiteral("ccMargini");
// The trailing underscore tells this element name from the kTesti table.
const QString kTesti_ = QStringLiteral("ccTesti");
const QString kTestiOri = QStringLiteral("ccTestiOri");
const QString kStile = QStringLiteral("parametriStile");
const QString kPeriodo = QStringLiteral("periodo");

using XmlOpzioniReport::Incorpora;
using XmlOpzioniReport::LeggiContCampo;
using XmlOpzioniReport::ScriviContCampo;

} // namespace

// The table is indexed by label id and its entry 0 is only a filler. The order differs from that
// of the texts: label 11 gives text 6 and label 12 gives text 13. A new label needs both a new
// entry and a higher NumeroEtichette.
int ReportSempliceOpzioni::IdTestoEtichetta(int etichetta)
{
    return etichetta >= 1 && etichetta <= NumeroEtichette ? kTestoEtichetta[etichetta] : -1;
}

ReportSempliceOpzioni::ReportSempliceOpzioni(KorCartella *documento)
    : documento(documento)
{
    // The document is already set at this point, so the first labels are asked for in its
    // language.
    Inizializza();
}

ReportSempliceOpzioni::~ReportSempliceOpzioni() = default;

void ReportSempliceOpzioni::CreaStili()
{
    parametriStile.CreaStiliStandard();
}

void ReportSempliceOpzioni::Inizializza()
{
    ParametriDlgXML::Inizializza();
    stampaConti = true;
    stampaCategorie = true;
    for (const CampoFlag &f : kFlagColonne)
        this->*f.membro = false;
    finePaginaDopoConti = false;
    periodo.Inizializza();
    CreaStili();
    ccTesti.Svuota();
    const LangModule *lingua = documento ? documento->GetLangModule() : nullptr;
    for (int etichetta = 1; etichetta <= NumeroEtichette; ++etichetta)
        ccTesti.SetValore(etichetta,
                          ReportSempliceText(IdTestoEtichetta(etichetta)).GetText(lingua));
    // Copied after the loop, so that it holds the new defaults and later changes to ccTesti can be
    // told from them.
    ccTestiOri = ccTesti;
    ccMargini = MarginiPagina();
    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    csFontName = impostazioni ? impostazioni->FontName : QString();
}

void ReportSempliceOpzioni::LeggiDaContCampo(const ContCampo &campi, int base)
{
    ParametriDlgCC::LeggiDaContCampo(campi, base);
    // With base 500, csIntestazione1 is read from 510. The font name has offset 0 and keeps its
    // present value.
    for (const CampoTesto &t : kTesti)
        if (t.offset > 0)
            this->*t.membro = campi.GetValore(base + t.offset);
    for (const CampoFlag &f : kFlagColonne)
        this->*f.membro = campi.GetInt(base + f.offset) != 0;
    for (const CampoFlag &f : kFlagSezioni)
        this->*f.membro = campi.GetInt(base + f.offset) != 0;
    // The period has its own numbering from base+1100, so the offsets in the tables must stay
    // clear of that range.
    periodo.LeggiDaContCampo(campi, base + OffsetPeriodo);
}

void ReportSempliceOpzioni::ScriviInContCampo(ContCampo &campi, int base) const
{
    ParametriDlgCC::ScriviInContCampo(campi, base);
    for (const CampoTesto &t : kTesti)
        if (t.offset > 0)
            campi.SetValore(base + t.offset, this->*t.membro);
    for (const CampoFlag &f : kFlagColonne)
        campi.SetBool(base + f.offset, this->*f.membro);
    for (const CampoFlag &f : kFlagSezioni)
        campi.SetBool(base + f.offset, this->*f.membro);
    periodo.ScriviInContCampo(campi, base + OffsetPeriodo);
}

QDomElement ReportSempliceOpzioni::ScriviXml() const
{
    QDomDocument doc;
    QDomElement e = CreaElementoRecord(doc, NomeElemento());
    for (const CampoFlag &f : kFlagColonne)
        XmlSerialiser::BoolToXml(QLatin1String(f.nome), this->*f.membro, e);
    // The offset is not tested here, so the font name is saved too.
    for (const CampoTesto &t : kTesti)
        XmlSerialiser::StringToXml(QLatin1String(t.nome), this->*t.membro, e);
    for (const CampoFlag &f : kFlagSezioni)
        XmlSerialiser::BoolToXml(QLatin1String(f.nome), this->*f.membro, e);
    ScriviContCampo(doc, e, kMargini, ccMargini);
    ScriviContCampo(doc, e, kTesti_, ccTesti);
    ScriviContCampo(doc, e, kTestiOri, ccTestiOri);
    // Style and period write their own records, which are embedded under a fixed name; LeggiXml
    // looks for the same names.
    Incorpora(doc, e, kStile, parametriStile.ScriviXml());
    Incorpora(doc, e, kPeriodo, periodo.ScriviXml());
    AggiungiElementoBase(e);
    return e;
}

void ReportSempliceOpzioni::LeggiXml(const QDomNode &node)
{
    // A null node changes nothing, not even the base's part.
    if (node.isNull())
        return;
    const QDomNode e = TrovaElementoRecord(node, NomeElemento());
    ParametriDlgXML::LeggiXml(e);
    for (const CampoFlag &f : kFlagColonne)
        XmlSerialiser::XmlToBool(e, QLatin1String(f.nome), this->*f.membro);
    for (const CampoTesto &t : kTesti)
        XmlSerialiser::XmlToString(e, QLatin1String(t.nome), this->*t.membro);
    for (const CampoFlag &f : kFlagSezioni)
        XmlSerialiser::XmlToBool(e, QLatin1String(f.nome), this->*f.membro);
    LeggiContCampo(e, kMargini, ccMargini);
    LeggiContCampo(e, kTesti_, ccTesti);
    LeggiContCampo(e, kTestiOri, ccTestiOri);
    const QDomElement stile = e.firstChildElement(kStile);
    // Without this test a missing element would hand a null node to the style's reader.
    if (!stile.isNull())
        parametriStile.LeggiXml(stile);
    const QDomElement elementoPeriodo = e.firstChildElement(kPeriodo);
    if (!elementoPeriodo.isNull())
        periodo.LeggiXml(elementoPeriodo);
}
