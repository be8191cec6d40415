/*
 * Holds the parameters of a report style by id and supplies the small CSS rules for hiding parts
 * and setting the page orientation, plus the zoom. Derived classes can declare parameters with
 * DichiaraParametro and copy them with CopiaParametri; values are then edited by id or restored
 * from XML. The map owns its records and must hold no null pointer, as lookups, copying and
 * writing dereference them directly.
 */
#include "korapp/contbase/report/istylebuilder.h"

#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/cssstylesheet.h"
#include "korapp/contbase/report/styletext.h"
#include "system/xmlserialiser.h"

#include <QDomDocument>

namespace {

const QString kStyleBuilder = QStringLiteral("styleBuilder");
const QString kStyle = QStringLiteral("style");
const QString kId = QStringLiteral("id");
const QString kParameter = QStringLiteral("parameter");
const QString kParamStyle = QStringLiteral("paramStyle");

} // namespace

IStyleBuilder::IStyleBuilder() = default;

IStyleBuilder::~IStyleBuilder() = default;

// An empty result has two meanings, an undeclared id or a declared parameter with no value set;
// defaultValue is not substituted.
QString IStyleBuilder::parameterValue(int id) const
{
    const auto it = m_parametri.find(id);
    return it == m_parametri.end() ? QString() : it->second->value;
}

bool IStyleBuilder::setParameterValue(int id, const QString &value)
{
    const auto it = m_parametri.find(id);
    if (it == m_parametri.end())
        return false;
    it->second->value = value;
    return true;
}

void IStyleBuilder::hideEmptyRows(Report::CssStyleSheet *sheet)
{
    AggiungiRegola(sheet, QStringLiteral(".empty"), QStringLiteral("display: none"));
}

void IStyleBuilder::hidePageHeader(Report::CssStyleSheet *sheet)
{
    AggiungiRegola(sheet, QStringLiteral("phead"), QStringLiteral("display: none"));
}

void IStyleBuilder::hidePageFooter(Report::CssStyleSheet *sheet)
{
    AggiungiRegola(sheet, QStringLiteral("pfoot"), QStringLiteral("display: none"));
}

void IStyleBuilder::hideColumn(Report::CssStyleSheet *sheet, const QString &colonna)
{
    // The name is used as a class on the col element: "amount" gives the selector "col.amount".
    // Without the check an empty name would leave the incomplete selector "col.".
    if (!colonna.isEmpty())
        AggiungiRegola(sheet, QStringLiteral("col.") + colonna, QStringLiteral("display: none"));
}

void IStyleBuilder::hideTableHeaders(Report::CssStyleSheet *sheet)
{
    for (const char *selettore : {".theader1", ".theader2", ".theader3"})
        AggiungiRegola(sheet, QLatin1String(selettore), QStringLiteral("display: none"));
}

void IStyleBuilder::addPageRule(Report::CssStyleSheet *sheet)
{
    AggiungiRegola(sheet, QStringLiteral("@page"), QStringLiteral("size: landscape"));
}

void IStyleBuilder::addPageRuleAlt(Report::CssStyleSheet *sheet)
{
    AggiungiRegola(sheet, QStringLiteral("@page"), QStringLiteral("size: portrait"));
}

void IStyleBuilder::setZoom(Report::CssStyleSheet *sheet, int percento)
{
    // Dividing by 100.0 keeps the fraction: 75 becomes 0.75, where integer division would give 0.
    if (sheet != nullptr && percento >= 1 && percento <= 999)
        sheet->SetScale(percento / 100.0); // 10 % stays at the sheet's lower bound
}

std::map<int, ParamStyle *> IStyleBuilder::parameters() const
{
    std::map<int, ParamStyle *> copia;
    for (const auto &voce : m_parametri)
        copia.emplace(voce.first, voce.second.get());
    return copia;
}

void IStyleBuilder::readParameters(const QDomNode &node)
{
    if (node.isNull())
        return;
    // Accepts both a wrapper holding a styleBuilder element and that element itself.
    // DatiStileReport passes its own styleBuilder wrapper, so the search steps one level down to
    // the element writeParameters made.
    QDomElement elemento = node.firstChildElement(kStyleBuilder);
    if (elemento.isNull())
        elemento = node.toElement();
    for (QDomElement stile = elemento.firstChildElement(kStyle); !stile.isNull();
         stile = stile.nextSiblingElement(kStyle)) {
        // Without an id the record would land under 0, the starting value of id, and could replace
        // a parameter declared there.
        if (stile.firstChildElement(kId).isNull() || stile.firstChildElement(kParameter).isNull())
            continue;
        int id = 0;
        XmlSerialiser::XmlToi(stile, kId, id);
        const QDomElement parametro = stile.firstChildElement(kParameter);
        QDomElement dati = parametro.firstChildElement(kParamStyle);
        if (dati.isNull())
            dati = parametro;
        // A fresh record is filled, not the existing one, so nothing of the old record survives: a
        // style giving only a value ends with an empty name and type 0.
        auto letto = std::make_unique<ParamStyle>();
        XmlSerialiser::XmlToString(dati, QStringLiteral("name"), letto->name);
        XmlSerialiser::XmlToString(dati, QStringLiteral("value"), letto->value);
        XmlSerialiser::XmlToi(dati, QStringLiteral("type"), letto->type);
        XmlSerialiser::XmlToString(dati, QStringLiteral("defaultValue"), letto->defaultValue);
        // Frees the previous record, so pointers to it from parameters() dangle, whereas
        // setParameterValue edits in place and keeps them valid. If an id occurs twice in the XML,
        // the last one wins.
        m_parametri[id] = std::move(letto);
    }
}

QDomElement IStyleBuilder::writeParameters() const
{
    QDomDocument doc(kStyleBuilder);
    QDomElement elemento = doc.createElement(kStyleBuilder);
    doc.appendChild(elemento);
    for (const auto &voce : m_parametri) {
        QDomElement stile = doc.createElement(kStyle);
        elemento.appendChild(stile);
        XmlSerialiser::liToXml(kId, voce.first, stile);
        QDomElement parametro = doc.createElement(kParameter);
        stile.appendChild(parametro);
        QDomElement dati = doc.createElement(kParamStyle);
        parametro.appendChild(dati);
        const ParamStyle &p = *voce.second;
        XmlSerialiser::StringToXml(QStringLiteral("name"), p.name, dati);
        XmlSerialiser::StringToXml(QStringLiteral("value"), p.value, dati);
        XmlSerialiser::liToXml(QStringLiteral("type"), p.type, dati);
        XmlSerialiser::StringToXml(QStringLiteral("defaultValue"), p.defaultValue, dati);
    }
    return elemento;
}

void IStyleBuilder::CopiaParametri(const IStyleBuilder &altro)
{
    // The source must be another builder: with this one, the clearing would leave nothing to copy.
    m_parametri.clear();
    for (const auto &voce : altro.m_parametri)
        m_parametri.emplace(voce.first, std::make_unique<ParamStyle>(*voce.second));
}

// Declaring an id again discards its record, including a value already set, and starts over from
// valore.
void IStyleBuilder::DichiaraParametro(int id, int testo, const QString &valore, int tipo)
{
    auto parametro = std::make_unique<ParamStyle>();
    parametro->name = StyleText(testo).GetTextProgramma();
    parametro->value = valore;
    parametro->defaultValue = valore;
    parametro->type = tipo;
    m_parametri[id] = std::move(parametro);
}

void IStyleBuilder::AggiungiRegola(Report::CssStyleSheet *sheet,
                                   const QString &selettore,
                                   const QString &dichiarazioni)
{
    // The hiding and page rule helpers pass their sheet on unchecked and rely on this test to do
    // nothing for a null one.
    if (sheet == nullptr)
        return;
    Report::CssStyle *regola = sheet->AddStyle(selettore);
    if (regola != nullptr && !dichiarazioni.isEmpty())
        regola->SetAttributes(dichiarazioni);
}
