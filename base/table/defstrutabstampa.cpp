/*
 * Writes a print definition to XML, reads it back and compares two of them. Tables of names and
 * member pointers drive ScriviXml and LeggiXml alike, with stOrizzontale handled by hand between
 * two of them. Writing creates all three groups, while reading skips a group that is absent.
 * Equality goes through Membri, a separate list, so a new stored member needs an entry both there
 * and in a table.
 */
#include "base/table/defstrutabstampa.h"

#include "system/xmlserialiser.h"

#include <cmath>
#include <tuple>

namespace {
// These names are both written and looked up, so changing one makes LeggiXml pass over that part
// of XML stored earlier.
const QString kRadice = QStringLiteral("defStruTabStampa");
const QString kPagina = QStringLiteral("pagina");
const QString kStampa = QStringLiteral("stampa");
const QString kTesti = QStringLiteral("testi");

// The tables drive both writing and reading, in the XML order.
struct CampoInt
{
    const char *nome;
    // A pointer to member is bound to no object: the same row serves whichever object is being
    // written or read, through this->*campo.membro.
    int DefStruTabStampa::*membro;
};
struct CampoBool
{
    const char *nome;
    bool DefStruTabStampa::*membro;
};
struct CampoTesto
{
    const char *nome;
    QString DefStruTabStampa::*membro;
};

// clang-format off
const CampoInt kFormato[] = {
    {"pagLarg", &DefStruTabStampa::pagLarg},
    {"pagAlt", &DefStruTabStampa::pagAlt},
};
// "stOrizzontale" (a bool) comes between the two tables.
const CampoInt kZoomMargini[] = {
    {"percZoom", &DefStruTabStampa::percZoom},
    {"margineSin", &DefStruTabStampa::margineSin},
    {"margineDes", &DefStruTabStampa::margineDes},
    {"margineAlto", &DefStruTabStampa::margineAlto},
    {"margineBasso", &DefStruTabStampa::margineBasso},
};
const CampoBool kOpzioni[] = {
    {"stIntApp", &DefStruTabStampa::stIntApp},
    {"stIntTab", &DefStruTabStampa::stIntTab},
    {"stIntTestoTab", &DefStruTabStampa::stIntTestoTab},
    {"stIntCol", &DefStruTabStampa::stIntCol},
    {"stIntNumPagina", &DefStruTabStampa::stIntNumPagina},
    {"stIntOra", &DefStruTabStampa::stIntOra},
    {"stIntData", &DefStruTabStampa::stIntData},
    {"stNumRiga", &DefStruTabStampa::stNumRiga},
    {"stGriglia", &DefStruTabStampa::stGriglia},
    {"largeFont", &DefStruTabStampa::largeFont},
    {"pageBreak", &DefStruTabStampa::pageBreak},
    {"stAsScreen", &DefStruTabStampa::stAsScreen},
};
const CampoTesto kTestiCampi[] = {
    {"csIntestTab1", &DefStruTabStampa::csIntestTab1},
    {"csIntestTab2", &DefStruTabStampa::csIntestTab2},
    {"csIntestCartella1", &DefStruTabStampa::csIntestCartella1},
    {"csIntestCartella2", &DefStruTabStampa::csIntestCartella2},
    {"csTestoProgr1", &DefStruTabStampa::csTestoProgr1},
    {"csTestoProgr2", &DefStruTabStampa::csTestoProgr2},
};
// clang-format on

const QString kOrizzontale = QStringLiteral("stOrizzontale");

// QDom nodes are handles to shared data, so appending to a parent passed by value still changes
// the caller's tree. The new element has to be created by the document it will live in.
QDomElement NuovoElemento(const QString &nome, QDomNode parent)
{
    QDomDocument doc = parent.isDocument() ? parent.toDocument() : parent.ownerDocument();
    QDomElement elemento = doc.createElement(nome);
    parent.appendChild(elemento);
    return elemento;
}
} // namespace

QDomElement DefStruTabStampa::ScriviXml(const QDomNode &parent) const
{
    if (parent.isNull())
        return QDomElement();
    QDomElement radice = NuovoElemento(kRadice, parent);

    QDomElement pagina = NuovoElemento(kPagina, radice);
    for (const CampoInt &campo : kFormato)
        XmlSerialiser::liToXml(QLatin1String(campo.nome), this->*campo.membro, pagina);
    XmlSerialiser::BoolToXml(kOrizzontale, stOrizzontale, pagina);
    for (const CampoInt &campo : kZoomMargini)
        XmlSerialiser::liToXml(QLatin1String(campo.nome), this->*campo.membro, pagina);

    QDomElement stampa = NuovoElemento(kStampa, radice);
    for (const CampoBool &campo : kOpzioni)
        XmlSerialiser::BoolToXml(QLatin1String(campo.nome), this->*campo.membro, stampa);

    QDomElement testi = NuovoElemento(kTesti, radice);
    for (const CampoTesto &campo : kTestiCampi)
        XmlSerialiser::StringToXml(QLatin1String(campo.nome), this->*campo.membro, testi);
    return radice;
}

QDomDocument DefStruTabStampa::ScriviXml() const
{
    QDomDocument doc(kRadice);
    // The handle passed here shares its data with doc, so the record lands in this document and
    // not in a copy.
    ScriviXml(doc);
    return doc;
}

void DefStruTabStampa::LeggiXml(const QDomNode &node)
{
    if (node.isNull())
        return;
    // Only direct children are searched. A document or an enclosing element is read through its
    // child; a caller that already holds the record's own element gets the fallback to node.
    QDomNode radice = node.firstChildElement(kRadice);
    if (radice.isNull())
        radice = node;

    const QDomElement pagina = radice.firstChildElement(kPagina);
    // Values are laid over the current ones, not reset first: XML with only "testi" changes the
    // header texts and leaves page and options alone.
    if (!pagina.isNull()) {
        for (const CampoInt &campo : kFormato)
            XmlSerialiser::XmlToi(pagina, QLatin1String(campo.nome), this->*campo.membro);
        XmlSerialiser::XmlToBool(pagina, kOrizzontale, stOrizzontale);
        for (const CampoInt &campo : kZoomMargini)
            XmlSerialiser::XmlToi(pagina, QLatin1String(campo.nome), this->*campo.membro);
    }

    const QDomElement stampa = radice.firstChildElement(kStampa);
    if (!stampa.isNull()) {
        for (const CampoBool &campo : kOpzioni)
            XmlSerialiser::XmlToBool(stampa, QLatin1String(campo.nome), this->*campo.membro);
    }

    const QDomElement testi = radice.firstChildElement(kTesti);
    if (!testi.isNull()) {
        for (const CampoTesto &campo : kTestiCampi)
            XmlSerialiser::XmlToString(testi, QLatin1String(campo.nome), this->*campo.membro);
    }
}

void DefStruTabStampa::SetMargini(double sinistro, double alto, double destro, double basso)
{
    // A thousandth of a tenth below the next whole tenth is binary noise, not a margin.
    const auto perEccesso = [](double decimi) {
        // 100.0005 becomes ceil(99.9995) = 100, while 100.2 becomes ceil(100.199) = 101. Without
        // the small deduction the first would also grow to 101.
        return static_cast<int>(std::ceil(decimi - 1e-3));
    };
    margineSin = perEccesso(sinistro);
    margineAlto = perEccesso(alto);
    margineDes = perEccesso(destro);
    margineBasso = perEccesso(basso);
}

QMarginsF DefStruTabStampa::GetMarginiMm() const
{
    // Dividing by 10.0 keeps the tenths: 127 gives 12.7 mm, where integer division would give 12.
    return QMarginsF(margineSin / 10.0, margineAlto / 10.0, margineDes / 10.0, margineBasso / 10.0);
}

namespace {
// The tuple holds references, so it must not outlive d. It includes pagIntero3, pagIntero6,
// stAreaStampabile and csTesto7, which the XML lacks; an object read back into a fresh one can
// therefore differ from its source.
auto Membri(const DefStruTabStampa &d)
{
    return std::tie(d.pagLarg,
                    d.pagAlt,
                    d.pagIntero3,
                    d.stOrizzontale,
                    d.percZoom,
                    d.pagIntero6,
                    d.margineSin,
                    d.margineDes,
                    d.margineAlto,
                    d.margineBasso,
                    d.stAreaStampabile,
                    d.stIntApp,
                    d.stIntTab,
                    d.stIntTestoTab,
                    d.stIntCol,
                    d.stIntNumPagina,
                    d.stIntOra,
                    d.stIntData,
                    d.stNumRiga,
                    d.stGriglia,
                    d.largeFont,
                    d.pageBreak,
                    d.stAsScreen,
                    d.csIntestTab1,
                    d.csIntestTab2,
                    d.csIntestCartella1,
                    d.csIntestCartella2,
                    d.csTestoProgr1,
                    d.csTestoProgr2,
                    d.csTesto7);
}
} // namespace

bool operator==(const DefStruTabStampa &a, const DefStruTabStampa &b)
{
    // Members are compared in the order of the tuple. A null and an empty QString count as equal.
    return Membri(a) == Membri(b);
}
