/*
 * Carries the account card options between the object and its three outside forms: command
 * arguments, the numbered store and an XML element. The XML form holds the class's whole set of
 * options, while the store and the command line hold a part, so reading from those two leaves the
 * remaining fields as they were. The store and XML methods let the base class handle its own
 * options in the same place, and periodo converts itself below a base or element of its own. A new
 * option needs its default, its reader and its writer changed together.
 */
#include "korapp/contbase/selection/schedaconto_parametri.h"

#include "base/services/cmdexecute_param.h"
#include "system/contcampo.h"
#include "system/cstringnumero.h"
#include "system/xmlserialiser.h"

namespace {

// The reader and the writer share these element names; after a rename, values stored under the old
// name are no longer found.
const QString kAncheSenzaMovimento = QStringLiteral("ancheSenzaMovimento");
const QString kConFinePagina = QStringLiteral("conFinePagina");
const QString kStIntColSez = QStringLiteral("stIntColSez");
const QString kOrdinaAlfabetico = QStringLiteral("ordinaAlfabetico");
const QString kLastIsConMovimento = QStringLiteral("lastIsConMovimento");
const QString kLineeMinSez = QStringLiteral("lineeMinSez");
const QString kTipoContiVisualizza = QStringLiteral("tipoContiVisualizza");
const QString kNrVistaSelezionata = QStringLiteral("nrVistaSelezionata");
const QString kOriginType = QStringLiteral("originType");
const QString kConto = QStringLiteral("csConto");
const QString kTestoInputConti = QStringLiteral("csTestoInputConti");
const QString kUsaTestoInputConti = QStringLiteral("usaTestoInputConti");
const QString kListaConti = QStringLiteral("listaConti");
const QString kPeriodo = QStringLiteral("periodo");
const QString kContCampo = QStringLiteral("ContCampo");

} // namespace

SchedaConto_Parametri::SchedaConto_Parametri()
{
    // Inside a constructor the call runs this class's version, even for a derived object. The two
    // text-input members get their start values from the header, not from here.
    Inizializza();
}

SchedaConto_Parametri::~SchedaConto_Parametri() = default;

void SchedaConto_Parametri::Inizializza()
{
    ParametriDlgXML::Inizializza();
    originType = OrigineMovimenti;
    ancheSenzaMovimento = false;
    conFinePagina = true;
    stIntColSez = true;
    lineeMinSez = 3;
    ordinaAlfabetico = false;
    lastIsConMovimento = false;
    // 31 = 1 + 2 + 4 + 8 + 16: accounts, the three cost centre kinds and segments are on; the bits
    // 32, 64 and 128 are off.
    tipoContiVisualizza = 31;
    nrVistaSelezionata = -1;
    listaConti.Svuota();
    csConto.clear();
    periodo.Inizializza();
}

void SchedaConto_Parametri::LeggiParametriComando(const QMap<QString, QString> &argomenti)
{
    const QString opzioni = argomenti.value(QStringLiteral("cmd_op"));
    LeggiFlagOpzione(opzioni, QLatin1Char('A'), ancheSenzaMovimento);
    LeggiFlagOpzione(opzioni, QLatin1Char('B'), conFinePagina);
    LeggiFlagOpzione(opzioni, QLatin1Char('C'), stIntColSez);

    // Looked up with constFind to tell a missing argument from an empty one: missing keeps
    // csConto, present but empty clears it.
    const auto conto = argomenti.constFind(QStringLiteral("cmd_p1"));
    if (conto != argomenti.constEnd())
        csConto = conto.value();

    // Here missing and empty count the same, and both keep the current lineeMinSez.
    const QString linee = argomenti.value(QStringLiteral("cmd_p2"));
    if (!linee.isEmpty())
        lineeMinSez = CStringNumero::ConvToi(linee);
}

void SchedaConto_Parametri::LeggiDaContCampo(const ContCampo &campi, int base)
{
    // With base 5000, lineeMinSez is field 5000 + 1004 = 6004. Each value read replaces the member
    // with no fallback to the default, which matters for conFinePagina: its default is true, but
    // false is stored by removing the field.
    ParametriDlgXML::LeggiDaContCampo(campi, base);
    ancheSenzaMovimento = campi.GetInt(base + OffsetAncheSenzaMovimento) != 0;
    conFinePagina = campi.GetInt(base + OffsetConFinePagina) != 0;
    stIntColSez = campi.GetInt(base + OffsetStIntColSez) != 0;
    lineeMinSez = campi.GetInt(base + OffsetLineeMinSez);
    ordinaAlfabetico = campi.GetInt(base + OffsetOrdinaAlfabetico) != 0;
    csConto = campi.GetValore(base + OffsetConto);
    // periodo works from its own base, here base + 1100, so new offsets of this class must stay
    // clear of the fields it uses.
    periodo.LeggiDaContCampo(campi, base + OffsetPeriodo);
}

void SchedaConto_Parametri::ScriviInContCampo(ContCampo &campi, int base) const
{
    // The account list, the typed account text and its flag, originType, tipoContiVisualizza,
    // nrVistaSelezionata and lastIsConMovimento are not written here; they persist through the XML
    // form alone.
    ParametriDlgXML::ScriviInContCampo(campi, base);
    // An empty text, false and 0 remove the field.
    campi.SetBool(base + OffsetAncheSenzaMovimento, ancheSenzaMovimento);
    campi.SetBool(base + OffsetConFinePagina, conFinePagina);
    campi.SetBool(base + OffsetStIntColSez, stIntColSez);
    campi.SetInt(base + OffsetLineeMinSez, lineeMinSez);
    campi.SetBool(base + OffsetOrdinaAlfabetico, ordinaAlfabetico);
    campi.SetValore(base + OffsetConto, csConto);
    periodo.ScriviInContCampo(campi, base + OffsetPeriodo);
}

void SchedaConto_Parametri::LeggiXml(const QDomNode &node)
{
    // A null node changes nothing, not even listaConti.
    if (node.isNull())
        return;
    const QDomNode elemento = TrovaElementoRecord(node, NomeElemento());
    ParametriDlgXML::LeggiXml(elemento);

    XmlSerialiser::XmlToBool(elemento, kAncheSenzaMovimento, ancheSenzaMovimento);
    XmlSerialiser::XmlToBool(elemento, kConFinePagina, conFinePagina);
    XmlSerialiser::XmlToBool(elemento, kStIntColSez, stIntColSez);
    XmlSerialiser::XmlToBool(elemento, kOrdinaAlfabetico, ordinaAlfabetico);
    XmlSerialiser::XmlToBool(elemento, kLastIsConMovimento, lastIsConMovimento);
    XmlSerialiser::XmlToi(elemento, kLineeMinSez, lineeMinSez);
    XmlSerialiser::XmlToi(elemento, kTipoContiVisualizza, tipoContiVisualizza);
    XmlSerialiser::XmlToi(elemento, kNrVistaSelezionata, nrVistaSelezionata);
    XmlSerialiser::XmlToi(elemento, kOriginType, originType);
    XmlSerialiser::XmlToString(elemento, kConto, csConto);
    XmlSerialiser::XmlToString(elemento, kTestoInputConti, csTestoInputConti);
    XmlSerialiser::XmlToBool(elemento, kUsaTestoInputConti, usaTestoInputConti);

    // The entries are replaced even when the element has no list.
    listaConti.Svuota();
    // On a missing list both lookups give null elements, so the loop does not run and listaConti
    // stays empty.
    const QDomElement lista = elemento.firstChildElement(kListaConti);
    const QDomElement primo = lista.firstChildElement(kContCampo);
    for (QDomNode voce = primo; !voce.isNull(); voce = voce.nextSibling()) {
        // Text and comment nodes between the entries are siblings too and must be passed over.
        if (!voce.isElement())
            continue;
        ContCampo campi;
        campi.FromXml(voce);
        listaConti.lista.Aggiungi(campi);
    }

    const QDomElement elementoPeriodo = elemento.firstChildElement(kPeriodo);
    if (!elementoPeriodo.isNull())
        periodo.LeggiXml(elementoPeriodo);
}

QDomElement SchedaConto_Parametri::ScriviXml() const
{
    QDomDocument doc;
    QDomElement elemento = CreaElementoRecord(doc, NomeElemento());
    XmlSerialiser::BoolToXml(kAncheSenzaMovimento, ancheSenzaMovimento, elemento);
    XmlSerialiser::BoolToXml(kConFinePagina, conFinePagina, elemento);
    XmlSerialiser::BoolToXml(kStIntColSez, stIntColSez, elemento);
    XmlSerialiser::BoolToXml(kOrdinaAlfabetico, ordinaAlfabetico, elemento);
    XmlSerialiser::BoolToXml(kLastIsConMovimento, lastIsConMovimento, elemento);
    XmlSerialiser::liToXml(kLineeMinSez, lineeMinSez, elemento);
    XmlSerialiser::liToXml(kTipoContiVisualizza, tipoContiVisualizza, elemento);
    XmlSerialiser::liToXml(kNrVistaSelezionata, nrVistaSelezionata, elemento);
    XmlSerialiser::liToXml(kOriginType, originType, elemento);
    XmlSerialiser::StringToXml(kConto, csConto, elemento);
    XmlSerialiser::StringToXml(kTestoInputConti, csTestoInputConti, elemento);
    XmlSerialiser::BoolToXml(kUsaTestoInputConti, usaTestoInputConti, elemento);

    QDomElement lista = doc.createElement(kListaConti);
    elemento.appendChild(lista);
    for (int i = 0; i < listaConti.lista.Count(); ++i)
        listaConti.lista.At(i).ToXml(lista);

    QDomElement elementoPeriodo = doc.createElement(kPeriodo);
    elemento.appendChild(elementoPeriodo);
    // The data was not created by doc, so a deep copy is imported before it is attached. Without
    // data the wrapper stays empty, and LeggiXml then hands periodo that empty element.
    const QDomElement datiPeriodo = periodo.ScriviXml();
    if (!datiPeriodo.isNull())
        elementoPeriodo.appendChild(doc.importNode(datiPeriodo, true));

    // The base options go into the same element that LeggiXml passes to the base class.
    AggiungiElementoBase(elemento);
    return elemento;
}
